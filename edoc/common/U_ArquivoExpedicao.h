#pragma once
// The expedition file of an invoice: its expedition records (one row each, the columns
// in the layout's order and named by the fields' display names) written in the file
// type of the customer's layout. Fixed-width ("F"), separated by ";" ("P"), "|" ("I")
// or "," ("T"), CSV with a header ("E") or one JSON array ("J"); text in the Windows
// code page, every line ending in CR LF. Numbers, dates and padded texts are formatted
// by the database (Oracle's TO_CHAR, RPAD), as the layouts' formats are Oracle masks.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class TDataSet;
class TField;

class TArquivoExpedicao {
public:
    explicit TArquivoExpedicao(QString databaseName = QStringLiteral("Data_Base"));

    // ".txt", ".json" or ".csv" by the type letter (upper case only); empty for any other.
    static QString Extensao(const QString& tipo);
    // Writes every row of dados from the first; formatos holds each column's format, in
    // column order. False (and no file) for an unknown type letter.
    bool Escrever(TDataSet& dados, const QStringList& formatos, const QString& tipo, const QString& arquivo);
    // The text of the file, as Escrever writes it.
    QByteArray Conteudo(TDataSet& dados, const QStringList& formatos, const QString& tipo);

    QString formatarNumero(const QString& formato, double numero);
    QString formatarDataHora(const QString& valor, const QString& formato);
    QString completarTexto(const QString& formato, const QString& valor);

    // The column being written (position from 1 and display name), for the caller's
    // message when a format fails.
    int ColunaAtual = 0;
    QString NomeColunaAtual;

private:
    enum class TTipoColuna { TextoFixo, Data, Hora, Zeros, Numero, Texto };
    static TTipoColuna TipoColuna(const TField& f);
    static QString AplicaMascara(const QString& formato, const QString& valor);
    static bool ReformataData(const QString& valor, const QString& formato, QString& resultado);
    QString NumeroOuBranco(const TField& f, const QString& formato);
    QString ValorCompleto(const TField& f, const QString& formato);
    QString ValorSeparado(const TField& f, const QString& formato, QChar separador);
    QString ValorVirgula(const TField& f, const QString& formato, bool primeira);
    QString Consulta(const QString& sql, const std::vector<std::pair<QString, QString>>& textos, const std::vector<std::pair<QString, double>>& numeros);
    QString linhaJson(TDataSet& dados, const QStringList& formatos);

    QString databaseName_;
};
