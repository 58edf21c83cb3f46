#pragma once
// Plain text-file printing: lines written to a file (CR LF, Windows-1252), with raw
// escape lines for the printer (the condensed on/off of the duplicata forms), then
// sent unchanged to a port through the port service. The file always lies in the
// configured print-file folder under a name of its own (TPortService::PastaArquivos),
// never in the current directory nor at a fixed path, so two runs never share one.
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

    // Creates a new empty file named after nome ("Dup.txt" -> "Dup-XXXXXX.txt") in the
    // print-file folder; raises EPrinterError when it cannot, or when nome is not a
    // plain file name.
    void Abrir(const QString& nome);
    // One line: the text in Windows-1252 (what it lacks transliterated), then CR LF.
    void Linha(const QString& texto = QString());
    // A line holding raw bytes (escape sequences), then CR LF.
    void LinhaBytes(const QByteArray& bytes);
    void Fechar();
    bool Aberto() const { return f_.isOpen(); }
    QString Caminho() const { return f_.fileName(); }
    // Closes the file and sends it to the port. After a failed write it raises and
    // sends nothing: a half-written form never reaches the printer.
    void Enviar(const QString& porta);

private:
    void Grava(const QByteArray& b);
    QFile f_;
    QString nome_; // the name the form asked for: the job's title, not the unique file's

    bool falhou_ = false;
};
