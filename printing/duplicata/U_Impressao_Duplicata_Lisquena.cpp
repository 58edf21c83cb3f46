// Lisquena's duplicata form, printed cell by cell on the billed-invoice form's RDPrintDup,
// one job per duplicata, its value multiplied by the title's index on the invoice's
// issue date. It writes nothing to the database.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

// Reaches the issue date from the title through its order to the invoice of that order. The joins
// are inner ones, so a title without an order, an invoice or an index returns no row, and
// FatorIndiceLisquena then uses 1.
const QStringList& SqlIndiceDuplicataLisquena()
{
    static const QStringList sql = {
        "select norva_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice, i.mascara, i.descricao",
        "  from NORVA_FIN.TITULO_RECEBER t, NORVA_MAT.NOTA_SAIDA n, NORVA_VEN.PEDIDO p,",
        "       NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_FIN.INDICE i",
        " where r.sequencial_titulo_receber = t.sequencial_titulo_receber",
        "   and p.sequencial_pedido = r.sequencial_pedido",
        "   and n.sequencial_pedido = p.sequencial_pedido",
        "   and i.codigo_indice = t.codigo_indice",
        "   and t.sequencial_titulo_receber = :p_sequencial_titulo_receber"};
    return sql;
}

namespace {

// The factor of a title: its index's value; 1 for a title without index (or a duplicata
// made from payment terms, which has no title).
double FatorIndiceLisquena(TQuery& indice, double titulo)
{
    if (titulo <= 0) return 1;
    // The same query object serves all titles of the run, so it is closed before the parameter
    // changes and opened again to read the new title's index.
    indice.Close();
    indice.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(titulo);
    indice.Open();
    // No row, no such column and a null value all lead to factor 1, which leaves the amount as it
    // is.
    const TField* f = indice.IsEmpty() ? nullptr : indice.FindField(QStringLiteral("valor_indice"));
    return f && !f->IsNull() ? f->AsFloat() : 1;
}

// A column of the duplicata row, else another (the butcher rows lack the title's own).
double NumeroOuLisquena(const TDataSet& q, const char* coluna, const char* alternativa)
{
    // The test is whether the query has the column, not whether it holds a value: a title row
    // whose own column is null does not fall back to the alternative.
    return q.FindField(QString::fromLatin1(coluna)) ? NumeroCampo(q, QString::fromLatin1(coluna))
                                                     : NumeroCampo(q, QString::fromLatin1(alternativa));
}

// The text counterpart of NumeroOuLisquena, with the same rule on missing columns.
QString TextoOuLisquena(const TDataSet& q, const char* coluna, const char* alternativa)
{
    return q.FindField(QString::fromLatin1(coluna)) ? TextoCampo(q, QString::fromLatin1(coluna))
                                                     : TextoCampo(q, QString::fromLatin1(alternativa));
}

// Chooses the mask by Tipo_Pessoa when the query has that column. Otherwise the digits decide: 14
// digits are more than 11 and give J, while 11 digits or fewer give F. Punctuation is not counted,
// so a number stored with its marks is judged the same way.
QString CnpjOuCpfLisquena(const TDataSet& q)
{
    QString cgc = TextoCampo(q, QStringLiteral("CGC"));
    QString tipo = TextoCampo(q, QStringLiteral("Tipo_Pessoa"));
    if (!q.FindField(QStringLiteral("Tipo_Pessoa"))) {
        int digitos = 0;
        for (QChar c : cgc) digitos += c.isDigit() ? 1 : 0;
        tipo = digitos > 11 ? QStringLiteral("J") : QStringLiteral("F");
    }
    // The masks write their result back into the text they receive, hence the local variable
    // instead of the field's text.
    return tipo == QLatin1String("J") ? MascaraCNPJ(cgc) : MascaraCPF(cgc);
}

// Expects an open job and the amount in words already in texto1 to texto3. The valor received is
// the amount after the index factor, and the words must come from that same amount for the two to
// agree.
void ImprimeCelulasLisquena(TF_Nota_Faturada& form, TRDprint& rd, const TDataSet& q, double valor)
{
    auto campo = [&](const char* c) { return TextoCampo(q, QString::fromLatin1(c)); };
    const DataHoraDecomposta d = DecompoeDataHora(q.FieldByName(QStringLiteral("Data_Emissao")).AsDateTime());
    const QString dia = FormatFloat(QStringLiteral("00"), d.Dia);
    const QString ano = QString::number(d.Ano);
    rd.Imp(7, 39, DataPorExtensoDuplicata(d));
    rd.Imp(12, 3, QStringLiteral("R$"));
    // This cell shows the invoice's total as stored, without the index factor; the duplicata's own
    // amount follows on the same line.
    rd.Imp(12, 5, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), NumeroOuLisquena(q, "valor_nota_saida", "valor")), 10));
    rd.Imp(12, 16, campo("nota_saida"));
    rd.Imp(12, 28, QStringLiteral("R$"));
    rd.Imp(12, 30, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), valor), 10));
    rd.Imp(12, 41, campo("numero_titulo"));
    const QString vencimento = TextoData(q, QStringLiteral("data_vencimento"));
    // The dates are compared as text without their time part. When both are equal, the duplicata
    // is due on its issue date and the cell says C/Apresen. instead of a date.
    rd.ImpF(12, 53, vencimento != TextoData(q, QStringLiteral("data_emissao")) ? vencimento : QStringLiteral("C/Apresen."), comp12);
    rd.Imp(14, 28, campo("desconto"));
    rd.ImpF(14, 43, QStringLiteral("_"), comp12);
    const QString desconto = TextoData(q, QStringLiteral("data_desconto"));
    // A null discount date gives an empty text, and an underscore takes its place.
    if (!desconto.isEmpty())
        rd.Imp(14, 50, desconto);
    else
        rd.ImpF(14, 50, QStringLiteral("_"), comp12);
    rd.Imp(18, 27, campo("razao_social"));
    // From here on the billing address columns are preferred, and the customer's main ones serve
    // the rows of a query that lacks them.
    rd.Imp(19, 27, TextoOuLisquena(q, "endereco_cobranca", "endereco"));
    rd.Imp(20, 27, TextoOuLisquena(q, "praca_pagamento", "descricao"));
    rd.ImpF(20, 63, TextoOuLisquena(q, "UF_Cobranca", "uf") + QLatin1Char(' '), comp17);
    rd.Imp(21, 27, TextoOuLisquena(q, "praca_pagamento", "descricao"));
    rd.ImpF(21, 63, TextoOuLisquena(q, "CEP_Cobranca", "cep"), comp17);
    rd.ImpF(22, 27, CnpjOuCpfLisquena(q), comp17);
    rd.ImpF(22, 59, campo("inscricao_estadual"), comp17);
    rd.Imp(24, 28, ConverteTextoASCII(form.texto1).toUpper());
    rd.Imp(25, 28, ConverteTextoASCII(form.texto2).toUpper());
    rd.Imp(26, 28, ConverteTextoASCII(form.texto3).toUpper());
    rd.Imp(30, 27, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), NumeroCampo(q, QStringLiteral("mora_diaria"))), 5));
    // The issue date again, split over three cells: 16/12/2026 prints 16, 12 and 2026.
    rd.Imp(32, 23, dia);
    rd.Imp(32, 29, FormatFloat(QStringLiteral("00"), d.Mes));
    rd.Imp(32, 35, ano);
}

} // namespace

void ImpressaoDuplicataLisquena(TF_Nota_Faturada*& formulario)
{
    TF_Nota_Faturada& form = FormularioDuplicata(formulario);
    // The form's Lisquena duplicata query on its own SQL.
    TQuery& lisquena = form.Q_Impressao_Duplicata_Lisquena;
    // Closed first so that opening runs the query again instead of keeping the rows of an earlier
    // run.
    lisquena.Close();
    lisquena.Open();
    // The butcher branch reads the duplicatas without titles from a query of its own, so
    // the form's query keeps its SQL for the next run instead of the replacement.
    TQuery semTitulo(kDataBase);
    TQuery* fonte = &lisquena;
    // The other source is tried only when the first finds nothing. If the load list has no
    // butchers either, fonte stays on the empty query and the loop below prints nothing.
    if (lisquena.IsEmpty()) {
        form.Q_VerificaMarchant.Close();
        form.Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .AsFloat(NumeroCampo(form.Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_ROMANEIO")));
        form.Q_VerificaMarchant.Open();
        if (NumeroCampo(form.Q_VerificaMarchant, QStringLiteral("QUANTIDADE")) > 0) {
            // Key 0 must be renewed before the next call, which filters on it.
            RenovaChaveZeroDuplicatas();
            AbreDuplicatasChaveZero(semTitulo, form.Q_DuplicataSemTitulo.SQL.Text());
            // semTitulo is declared outside this branch because fonte points to it until the loop
            // ends.
            fonte = &semTitulo;
        }
    }
    TQuery& q = *fonte;
    TQuery indice(kDataBase);
    indice.SQL.Text(SqlIndiceDuplicataLisquena().join(QLatin1Char('\n')));
    TRDprint& rd = form.RDPrintDup;
    for (q.First(); !q.Eof(); q.Next()) {
        const double fator = FatorIndiceLisquena(indice, NumeroCampo(q, QStringLiteral("sequencial_titulo_receber")));
        // An amount of 100.00 with an index value of 2.5 prints as 250.00; the words are made from
        // this product too.
        const double valor = NumeroOuLisquena(q, "valor_duplicata", "valor") * fator;
        // Three slices of 43 hold 129 characters. The 135 asterisks exceed that, so whatever the
        // length of the amount in words, the rest of the three lines is filled and nothing can be
        // written after it.
        ExtensoEmFatias(form, valor, 43, QLatin1Char(' ') + RepeteCaractere(QLatin1Char('*'), 135));
        rd.Abrir();
        rd.Setup();
        ImprimeCelulasLisquena(form, rd, q, valor);
        rd.Fechar();
    }
}
