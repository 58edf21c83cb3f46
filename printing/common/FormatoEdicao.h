#pragma once
// The text formats every customer-form edition prints alike (outgoing, return and loose
// invoices): values, right alignment, the operation-nature code, a person's document and
// state registration, remarks broken into lines, the producer's text and the CIF freight
// clause. None reads an edition's own query: each is given what it formats.
#include "platform/core/Format.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class TDataSet;

struct TFormatoEdicao {
    // A column of the current row as the forms print it: a date in the short date format
    // (its time of day left out, as the form's date cell holds the day alone), anything
    // else as the field renders it; empty for Null, a missing column or no row.
    static QString TextoImpresso(const TDataSet& ds, const QString& campo);
    static QString Valor2(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }
    // The text right-aligned in largura columns (the billed-invoice screen's own alignment).
    static QString CompletaEspacos(const QString& texto, int largura);
    // The code as "5.101".
    static QString CodigoNatureza(const QString& codigo);
    // CNPJ/CPF by person kind; "00.000.000/0000-00" for a foreign client when estrangeiro.
    static QString DocumentoPessoa(const QString& numero, const QString& tipoPessoa, bool estrangeiro);
    // The state registration as the database formats it for printing.
    static QString InscricaoFormatada(const QString& inscricao, const QString& tipoPessoa, const QString& uf);
    // The text broken into lines of at most largura characters at blanks and tabs, never
    // inside single or double quotes; a longer word stays whole on a line of its own.
    static QStringList QuebraEmLinhas(const QString& texto, int largura);
    // "MERCADORIA PRODUZIDA POR " + the producer + " SIF " + the SIF, empty without a SIF.
    // Companies 2 and 6 print the producer names of the settings impressao/ProdutorEmpresa2
    // and impressao/ProdutorEmpresa6, any other its legal name.
    // junta: its lines joined into one (JuntaLinhas), else as they stand.
    static QString TextoProdutor(const QString& sif, double empresa, const QString& razaoSocialEmpresa, bool junta = true);
    // The sentence of the CIF freight clause with that freight.
    static QString ClausulaFreteCif(double frete);
};
