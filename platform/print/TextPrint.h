#pragma once
// Plain text-file printing: lines written to a file (CR LF, Latin-1), with the
// condensed on/off escapes of the duplicata forms, then sent unchanged to a port
// through the port service.
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

class TArquivoImpressao {
public:
    static QByteArray CondensadoLiga();    // escape, 0x0F
    static QByteArray CondensadoDesliga(); // escape, 0x12

    TArquivoImpressao() = default;
    ~TArquivoImpressao();
    TArquivoImpressao(const TArquivoImpressao&) = delete;
    TArquivoImpressao& operator=(const TArquivoImpressao&) = delete;

    // Creates (truncates) the file; raises EPrinterError when it cannot.
    void Abrir(const QString& caminho);
    // One line: the text, then CR LF. Characters outside Latin-1 become "?".
    void Linha(const QString& texto = QString());
    // A line holding raw bytes (escape sequences), then CR LF.
    void LinhaBytes(const QByteArray& bytes);
    void Fechar();
    bool Aberto() const { return f_.isOpen(); }
    QString Caminho() const { return f_.fileName(); }
    // Closes the file if open and sends it to the port.
    void Enviar(const QString& porta);

private:
    void Grava(const QByteArray& b);
    QFile f_;
};
