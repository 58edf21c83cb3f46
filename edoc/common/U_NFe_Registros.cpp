// The records of one invoice in the NF-e TXT interchange file: tag, then each field
// followed by "|", then a carriage return. A value the database does not have is a
// single blank; money and rates carry two decimals, quantities and unit values four,
// weights three (after rounding to the company's places), dates "YYYY-MM-DD".
#include "edoc/common/U_NFe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "shell/routines/Rotinas.h"
#include <cmath>
#include <initializer_list>

namespace {

// How Formata writes a column. Valor and Percentual give the same text; Quantidade also serves
// unit prices, which need four decimals.
enum class TFormatoNFeTxt { Texto, Valor, Percentual, Quantidade, Peso, Data, Inteiro };

// A value as it stands between two separators. A "|" inside a database text would end
// the field early and shift every later one, so it becomes a blank.
QString NFeTxtValor(const QString& valor)
{
    QString v = valor;
    v.replace(QLatin1Char('|'), QLatin1Char(' '));
    v.remove(QLatin1Char('\r'));
    v.remove(QLatin1Char('\n'));
    // The test comes after the removals, so a text made only of line breaks also ends as a blank.
    // "A|B" followed by a line break gives "A B". A carriage return left inside would end the
    // record early.
    return v.isEmpty() ? QStringLiteral(" ") : v;
}

QString NFeTxtNumero(double v, int casas)
{
    QString t = QString::number(v, 'f', casas);
    // A small negative that rounds to zero would print as "-0.00", so its sign is dropped: -0.001
    // with two places gives "0.00", while -0.01 stays "-0.01".
    if (t.startsWith(QLatin1Char('-')) && QString::number(-v, 'f', casas) == QString::number(0.0, 'f', casas))
        t.remove(0, 1);
    return t;
}

// One record line being written.
class TRegistroNFeTxt {
public:
    // Keeps a reference to the dataset, not a copy: Campo reads whatever row is current when it is
    // called. The dataset must outlive the record. casasPeso matters only to the Peso format, so
    // records without weights may pass 0.
    TRegistroNFeTxt(TDataSet& ds, const QString& tag, int casasPeso) : ds_(ds), casasPeso_(casasPeso)
    {
        linha_ = tag + QLatin1Char('|');
    }
    // Every value is closed by its own bar, and an empty one is written as a blank.
    // Texto(QString()) therefore holds the place of a field that has no source, and the fields
    // after it keep their position.
    TRegistroNFeTxt& Texto(const QString& valor)
    {
        linha_ += NFeTxtValor(valor) + QLatin1Char('|');
        return *this;
    }
    // A field left empty on purpose (nothing between the separators).
    TRegistroNFeTxt& Vazio()
    {
        linha_ += QLatin1Char('|');
        return *this;
    }
    // Fields come out in the order of the calls, so the order of a chain is the file layout.
    TRegistroNFeTxt& Campo(const char* alias, TFormatoNFeTxt formato = TFormatoNFeTxt::Texto)
    {
        return Texto(Formata(ds_.FieldByName(QString::fromLatin1(alias)), formato));
    }
    TRegistroNFeTxt& Campos(std::initializer_list<const char*> aliases, TFormatoNFeTxt formato = TFormatoNFeTxt::Texto)
    {
        for (const char* a : aliases) Campo(a, formato);
        return *this;
    }
    QString Formata(const TField& f, TFormatoNFeTxt formato) const
    {
        // A null leaves as empty text and becomes a blank in Texto; it is not written as "0.00".
        if (f.IsNull()) return QString();
        switch (formato) {
        case TFormatoNFeTxt::Texto: return f.AsString();
        case TFormatoNFeTxt::Valor:
        case TFormatoNFeTxt::Percentual: return NFeTxtNumero(f.AsFloat(), 2);
        case TFormatoNFeTxt::Quantidade: return NFeTxtNumero(f.AsFloat(), 4);
        case TFormatoNFeTxt::Peso: {
            // Rounds to the company's places first and then prints three: 12.3456 with two places
            // becomes 12.35 and is written "12.350".
            const double escala = std::pow(10.0, casasPeso_);
            return NFeTxtNumero(std::round(f.AsFloat() * escala) / escala, 3);
        }
        case TFormatoNFeTxt::Data: return f.AsDateTime().ToQDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives "3".
        case TFormatoNFeTxt::Inteiro: return QString::number(static_cast<qint64>(std::llround(f.AsFloat())));
        }
        return QString();
    }
    // Adds the closing carriage return to the returned text without storing it in the record.
    QString Linha() const { return linha_ + QLatin1Char('\r'); }

private:
    TDataSet& ds_;
    int casasPeso_;
    QString linha_;
};

// Trimmed, so the isEmpty tests below treat a column of blanks like an empty one.
QString NFeTxtTexto(TDataSet& ds, const char* alias) { return ds.FieldByName(QString::fromLatin1(alias)).AsString().trimmed(); }
double NFeTxtNum(TDataSet& ds, const char* alias) { return ds.FieldByName(QString::fromLatin1(alias)).AsFloat(); }

// The situation code as a number (-1 when it is not one).
int NFeTxtCodigo(const QString& cst)
{
    bool ok = false;
    // Leading zeros do not matter: "07" gives 7 and "00" gives 0, which is why -1 and not 0 marks
    // a text that is no number.
    const int n = cst.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// "02" for 01/02, "03" for 03, "05" for 99, "04" for the rest (04, 06 to 09 and any other).
QString NFeTxtTagPISCOFINS(int cst)
{
    if (cst == 1 || cst == 2) return QStringLiteral("02");
    if (cst == 3) return QStringLiteral("03");
    if (cst == 99) return QStringLiteral("05");
    return QStringLiteral("04");
}

// Amounts inside the additional text: comma decimals, point between thousands.
QString NFeTxtValorTexto(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// Limit in characters for the gathered text plus the reference text. RegistroAdicionais applies it
// to invoices that refer to documents, before putting infCpl in front.
const int kLimiteTextoAdicionalNFe = 4344;

} // namespace

// Q_NF must stand on the invoice to be written, since the record methods read its current row. The
// calls follow the record order of the file. An exception from one of the side queries leaves this
// method, so no half-built text is returned.
QString TF_NFe::MontaTextoNota(const QString& tpnf, double numeroNota, const QString& textoAdicional)
{
    QString prefixo;
    bool referenciadas = false;
    QString texto = RegistrosIdentificacao(tpnf, numeroNota);
    // Fills prefixo and referenciadas, which RegistroAdicionais needs at the end, so this call
    // must come before that one.
    texto += RegistrosReferenciadas(tpnf, prefixo, referenciadas);
    texto += RegistrosEmitenteDestinatario(tpnf);
    texto += RegistrosItens(tpnf);
    texto += RegistrosTotaisTransporte(tpnf);
    if (tpnf == QLatin1String("F") || tpnf == QLatin1String("A")) texto += RegistrosCobranca(numeroNota);
    texto += RegistroAdicionais(tpnf, textoAdicional, referenciadas, prefixo);
    // Converted once over the whole text, so the record methods can work with accented text.
    return ConverteTextoASCII(texto);
}

QString TF_NFe::RegistrosIdentificacao(const QString& tpnf, double numeroNota)
{
    TDataSet& n = *Q_NF;
    const int casas = parametros_.casasPeso;
    const QString chave = NFeTxtTexto(n, "CHAVE_ACESSO");
    // These four origins are incoming invoices; F, A and DE are outgoing.
    // RegistrosTotaisTransporte repeats the same list, so a new origin has to be entered in both.
    const bool entrada = tpnf == QLatin1String("DS") || tpnf == QLatin1String("FE") || tpnf == QLatin1String("ES") ||
                         tpnf == QLatin1String("EC");
    QString serie = NFeTxtTexto(n, "serie");
    // Keeps the digits of the series. Converting them to a number below also drops leading zeros:
    // "A01" becomes "1", and a series without digits is written as "1" too.
    serie.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    QString natOp = NFeTxtTexto(n, "natOp").left(60);
    TRegistroNFeTxt a(n, QStringLiteral("A"), casas);
    a.Texto(parametros_.versaoXml).Texto(QStringLiteral("NFe") + chave);
    TRegistroNFeTxt b(n, QStringLiteral("B"), casas);
    b.Campo("cUF");
    // Padded with zeros to nine digits: 1234 becomes "000001234".
    b.Texto(QStringLiteral("%1").arg(static_cast<qint64>(NFeTxtNum(n, "cNF")), 9, 10, QLatin1Char('0')));
    b.Texto(natOp);
    // Incoming invoices get "0" whatever the column holds; an outgoing one gets "0" only when the
    // column is null.
    b.Texto(entrada ? QStringLiteral("0") : (n.FieldByName(QStringLiteral("indPag")).IsNull() ? QStringLiteral("0") : NFeTxtTexto(n, "indPag")));
    b.Texto(NFeTxtTexto(n, "mod").isEmpty() ? QStringLiteral("55") : NFeTxtTexto(n, "mod"));
    b.Texto(serie.isEmpty() ? QStringLiteral("1") : QString::number(serie.toLongLong()));
    // The number comes from the caller and not from the row, because a run may assign its own
    // numbering. It travels as a double and is rounded to a whole number here.
    b.Texto(QString::number(static_cast<qint64>(std::llround(numeroNota))));
    b.Campo("dEmi", TFormatoNFeTxt::Data).Campo("dSaiEnt", TFormatoNFeTxt::Data);
    b.Texto(entrada ? QStringLiteral("0") : QStringLiteral("1"));
    b.Campo("cMunFG");
    b.Texto(QString::number(parametros_.formatoImpressaoDanfe));
    b.Texto(QStringLiteral("1"));
    // The last of the 44 digits of the access key is its check digit, at index 43. A shorter key
    // gives a blank.
    b.Texto(chave.size() >= 44 ? chave.mid(43, 1) : QString());
    b.Texto(QString::number(parametros_.ambiente));
    b.Texto(QStringLiteral("1")).Texto(QStringLiteral("3")).Texto(parametros_.versaoProcesso);
    return a.Linha() + b.Linha();
}

// B13 with the key when the referenced invoice has one, B14 with its data otherwise. The
// first row picks the prefix of the additional text; for DS and A every row's remark
// follows it. `referenciadas` tells whether the invoice refers to any document.
QString TF_NFe::RegistrosReferenciadas(const QString& tpnf, QString& prefixo, bool& referenciadas)
{
    // The other origins leave here without touching the query; prefixo stays empty and
    // referenciadas false, as MontaTextoNota set them.
    if (tpnf != QLatin1String("A") && tpnf != QLatin1String("DE") && tpnf != QLatin1String("DS")) return QString();
    try {
        ReabreConsulta(*Q_NF_Referenciadas, {{"SEQUENCIAL_NOTA", Q_NF->FieldByName(QStringLiteral("sequencial_nota")).AsVariant()}});
    } catch (const EAbort&) {
        // Caught ahead of Exception so that an abort goes on with its own type. Other errors are
        // replaced by one that names the failing step before the original message.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ") + QLatin1Char('\r') + e.Message());
    }
    TDataSet& r = *Q_NF_Referenciadas;
    QString texto;
    bool primeira = true;
    for (r.First(); !r.Eof(); r.Next()) {
        referenciadas = true;
        // DS takes its wording whatever the row's type is. A takes the return wording for type D,
        // and A or DE the complementary wording for type C. With another type the prefix stays
        // empty, but for A the remarks below are still added.
        if (primeira) {
            const QString tipo = NFeTxtTexto(r, "TIPO");
            if (tpnf == QLatin1String("DS"))
                prefixo = QStringLiteral("Entrada devolução referente a:");
            else if (tpnf == QLatin1String("A") && tipo == QLatin1String("D"))
                prefixo = QStringLiteral("Saída devolução referente a:");
            else if (tipo == QLatin1String("C"))
                prefixo = QStringLiteral("Nota Complementar referente a:");
            primeira = false;
        }
        // Remarks are joined with nothing between them and are read untrimmed, so spacing has to
        // come from the column itself.
        if (tpnf == QLatin1String("DS") || tpnf == QLatin1String("A")) prefixo += r.FieldByName(QStringLiteral("observacao")).AsString();
        if (!NFeTxtTexto(r, "refNFe").isEmpty()) {
            texto += TRegistroNFeTxt(r, QStringLiteral("B13"), 0).Texto(NFeTxtTexto(r, "refNFe")).Linha();
            continue;
        }
        QString serie = NFeTxtTexto(r, "serie");
        serie.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // Punctuation goes, digits stay: "12.345.678/0001-90" becomes "12345678000190".
        QString cnpj = NFeTxtTexto(r, "CNPJ");
        cnpj.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        TRegistroNFeTxt b14(r, QStringLiteral("B14"), 0);
        // This record takes year and month in two digits each: 15 March 2024 is written "2403".
        // The null test keeps a missing date a blank.
        b14.Campo("cUF").Texto(r.FieldByName(QStringLiteral("dEmi")).IsNull()
                                   ? QString()
                                   : r.FieldByName(QStringLiteral("dEmi")).AsDateTime().ToQDateTime().date().toString(QStringLiteral("yyMM")));
        b14.Texto(cnpj).Texto(QStringLiteral("01")).Texto(serie.isEmpty() ? QStringLiteral("1") : QString::number(serie.toLongLong()));
        b14.Campo("nNF", TFormatoNFeTxt::Inteiro);
        texto += b14.Linha();
    }
    return texto;
}

// Writes the issuer (C, C02, C05), then the recipient (E, its document record, E05) and, when
// there is one, the delivery place (G), all from the current row of Q_NF.
QString TF_NFe::RegistrosEmitenteDestinatario(const QString& tpnf)
{
    TDataSet& n = *Q_NF;
    const int casas = parametros_.casasPeso;
    QString texto;
    TRegistroNFeTxt c(n, QStringLiteral("C"), casas);
    // IEst blank.
    c.Texto(NFeTxtTexto(n, "xNome")).Campos({"xFant", "IE"}).Texto(QString()).Campo("IM");
    // The CNAE goes out only together with a municipal registration; without IM both fields are
    // blanks.
    c.Texto(NFeTxtTexto(n, "IM").isEmpty() ? QString() : NFeTxtTexto(n, "CNAE"));
    texto += c.Linha();
    texto += TRegistroNFeTxt(n, QStringLiteral("C02"), casas).Campo("CNPJ").Linha();
    TRegistroNFeTxt c05(n, QStringLiteral("C05"), casas);
    // An address without a number is written with "SN", here and for the recipient. The blank
    // after it holds the place of the address complement.
    c05.Campo("xLgr").Texto(NFeTxtTexto(n, "nro").isEmpty() ? QStringLiteral("SN") : NFeTxtTexto(n, "nro")).Texto(QString());
    c05.Campos({"xBairro", "cMun", "xMun", "UF", "CEP"}).Texto(QStringLiteral("1058")).Texto(QStringLiteral("BRASIL")).Campo("fone");
    texto += c05.Linha();

    TRegistroNFeTxt e(n, QStringLiteral("E"), casas);
    // Cut to the field lengths, 60 for the name and 9 for the SUFRAMA registration.
    e.Texto(NFeTxtTexto(n, "xNomedest").left(60)).Campo("IEdest").Texto(NFeTxtTexto(n, "ISUF").left(9));
    texto += e.Linha();
    // The column holds just the digits of the tag, so "02" gives record E02; when it is empty E03
    // is used. The document itself comes from CNPJdest in both cases.
    const QString tagE = NFeTxtTexto(n, "TAG_E02_03");
    texto += TRegistroNFeTxt(n, QStringLiteral("E") + (tagE.isEmpty() ? QStringLiteral("03") : tagE), casas).Campo("CNPJdest").Linha();
    TRegistroNFeTxt e05(n, QStringLiteral("E05"), casas);
    // xCpldest blank.
    e05.Campo("xLgrdest").Texto(NFeTxtTexto(n, "nrodest").isEmpty() ? QStringLiteral("SN") : NFeTxtTexto(n, "nrodest")).Texto(QString());
    e05.Campos({"xBairrodest", "cMundest", "xMundest", "UFdest", "CEPdest"});
    // -1 in the column stands for no country code and must not reach the file, so a blank is
    // written.
    e05.Texto(NFeTxtNum(n, "cPaisdest") == -1 ? QString() : NFeTxtTexto(n, "cPaisdest"));
    e05.Texto(NFeTxtTexto(n, "xPaisdest").toUpper()).Campo("fonedest");
    texto += e05.Linha();

    // Only billed invoices with a delivery place get this record; for the others the whole line is
    // absent, not written with blanks.
    if (tpnf == QLatin1String("F") && !n.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).IsNull()) {
        TRegistroNFeTxt g(n, QStringLiteral("G"), casas);
        // xCplentr blank.
        g.Campos({"CNPJentr", "xLgrentr", "nroentr"}).Texto(QString()).Campos({"xBairroentr", "cMunentr", "xMunentr", "UFentr"});
        texto += g.Linha();
    }
    return texto;
}

QString TF_NFe::RegistrosItens(const QString& tpnf)
{
    try {
        // Reopened for the invoice now current in Q_NF; RegistrosItem and the tax methods then
        // read the current row of Q_NFItem.
        ReabreConsulta(*Q_NFItem, {{"SEQUENCIAL_NOTA", Q_NF->FieldByName(QStringLiteral("sequencial_nota")).AsVariant()}});
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: ") + QLatin1Char('\r') + e.Message());
    }
    QString texto;
    int nItem = 0;
    // Items are numbered from 1 in the order of the query. An invoice without items adds no
    // records and raises no error.
    for (Q_NFItem->First(); !Q_NFItem->Eof(); Q_NFItem->Next()) texto += RegistrosItem(++nItem, tpnf);
    return texto;
}

QString TF_NFe::RegistrosItem(int nItem, const QString& tpnf)
{
    TDataSet& i = *Q_NFItem;
    const int casas = parametros_.casasPeso;
    QString infAdProd;
    const double pauta = NFeTxtNum(i, "VALOR_PAUTA");
    // The note is written when the unit price is below the minimum in VALOR_PAUTA: with 5 there, a
    // price of 4.50 brings it and a price of 5 does not. A minimum of zero means there is none.
    if (tpnf != QLatin1String("ES") && pauta > 0 && NFeTxtNum(i, "vUnCom") < pauta)
        infAdProd = QStringLiteral("Pauta Fiscal: Prod.: ") + NFeTxtTexto(i, "cProd") + QStringLiteral(" Valor Pauta: ") +
                    FormatFloat(QStringLiteral("0.00"), pauta) + QLatin1Char('.');
    QString texto = TRegistroNFeTxt(i, QStringLiteral("H"), casas).Texto(QString::number(nItem)).Texto(infAdProd).Linha();
    // Without its dots the code is filled with zeros on the left to eight digits: "201.30.00"
    // becomes "02013000". An empty code is left out of the padding, or it would be written as
    // eight zeros.
    QString ncm = NFeTxtTexto(i, "NCM");
    ncm.remove(QLatin1Char('.'));
    TRegistroNFeTxt r(i, QStringLiteral("I"), casas);
    r.Texto(NFeTxtTexto(i, "cProd")).Texto(QString());
    // For ES the description is trimmed and cut to 120 characters; the other origins take it as
    // the query returns it.
    r.Texto(tpnf == QLatin1String("ES") ? NFeTxtTexto(i, "xProd").left(120) : i.FieldByName(QStringLiteral("xProd")).AsString());
    // EX_TIPI and genero are written blank.
    r.Texto(ncm.isEmpty() ? QString() : ncm.rightJustified(8, QLatin1Char('0'))).Texto(QString()).Texto(QString());
    r.Campo("CFOP").Campo("uCom").Campo("qCom", TFormatoNFeTxt::Quantidade).Campo("vUnCom", TFormatoNFeTxt::Quantidade);
    // cEANtrib blank.
    r.Campo("vProd", TFormatoNFeTxt::Valor).Texto(QString()).Campo("uTrib").Campo("qTrib", TFormatoNFeTxt::Quantidade);
    r.Campo("vUnTrib", TFormatoNFeTxt::Quantidade).Texto(QString()).Texto(QString()).Texto(QString());
    texto += r.Linha();
    // Group records without fields. The ICMS record has to follow N directly.
    texto += QStringLiteral("M|\r") + QStringLiteral("N|\r");
    texto += RegistrosICMS();
    // IPI records depend on this column alone, and the comparison is exact: a text other than
    // "SIM" leaves them out.
    if (NFeTxtTexto(i, "CRIA_TAG_O") == QLatin1String("SIM")) texto += RegistrosIPI();
    // The last six arguments are column aliases of the item query and must match it letter by
    // letter, CST_CONFINS below included. PIS comes first, and its call also writes the R records
    // that stand before S.
    texto += RegistrosPISCOFINS("Q", "Q07", "CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd");
    texto += RegistrosPISCOFINS("S", "S07", "CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS", "qBCProd_COFINS", "vAliqProd_COFINS");
    return texto;
}

// The ICMS record: "N" + TAG_N, orig "0", then the fields the situation selects.
QString TF_NFe::RegistrosICMS()
{
    TDataSet& i = *Q_NFItem;
    const int casas = parametros_.casasPeso;
    const QString situacao = NFeTxtTexto(i, "CST_ICMS");
    // Keeps the last two digits, so "060" becomes "60", and a single "0" is filled up to "00". An
    // item without a situation counts as "40".
    const QString CST = situacao.isEmpty() ? QStringLiteral("40") : situacao.right(2).rightJustified(2, QLatin1Char('0'));
    const int numero = NFeTxtCodigo(CST);
    // Default for the situations not listed below, such as 40, 41 and 50. The record still carries
    // the item's own code: 41 gives "N06|0|41|".
    QString TAG_N = QStringLiteral("06");
    if (CST == QLatin1String("00")) TAG_N = QStringLiteral("02");
    else if (CST == QLatin1String("10")) TAG_N = QStringLiteral("03");
    else if (CST == QLatin1String("20")) TAG_N = QStringLiteral("04");
    else if (CST == QLatin1String("30")) TAG_N = QStringLiteral("05");
    else if (CST == QLatin1String("51")) TAG_N = QStringLiteral("07");
    else if (CST == QLatin1String("60")) TAG_N = QStringLiteral("08");
    else if (CST == QLatin1String("70")) TAG_N = QStringLiteral("09");
    else if (CST == QLatin1String("90")) TAG_N = QStringLiteral("10");

    TRegistroNFeTxt r(i, QStringLiteral("N") + TAG_N, casas);
    r.Texto(QStringLiteral("0")).Texto(CST);
    // N06 ends after the origin and the situation; none of the amounts below belong to it.
    if (TAG_N == QLatin1String("06")) return r.Linha();

    // Taken from the invoice header, not the item: when the invoice has no ICMS, the base of each
    // item is written as "0.00" whatever vBC holds.
    const bool semICMSNota = NFeTxtNum(*Q_NF, "vICMS") == 0;
    const QString modBC = NFeTxtTexto(i, "modBC");
    const bool semST = i.FieldByName(QStringLiteral("modBCST")).IsNull() || NFeTxtTexto(i, "modBCST").isEmpty();
    const double reducao = NFeTxtNum(i, "pRedBC");
    // A zero reduction becomes a blank in ambiente 2, and for CST 90 in either environment. With
    // CST 20 in ambiente 1 a stored zero is written "0.00".
    const bool reducaoEmBranco = reducao == 0 && (parametros_.ambiente == 2 || CST == QLatin1String("90"));
    // The fields of the operation's own ICMS: modality ("3" when missing, otherwise its first
    // character), reduction, base, rate and amount. N02 and N03 have no reduction field, so they
    // pass false; writing it there would shift the base and what follows.
    auto proprio = [&](bool comReducao) {
        r.Texto(modBC.isEmpty() ? QStringLiteral("3") : modBC.left(1));
        if (comReducao) r.Texto(reducaoEmBranco ? QString() : r.Formata(i.FieldByName(QStringLiteral("pRedBC")), TFormatoNFeTxt::Percentual));
        r.Texto(semICMSNota ? QStringLiteral("0.00") : r.Formata(i.FieldByName(QStringLiteral("vBC")), TFormatoNFeTxt::Valor));
        r.Campo("pICMS", TFormatoNFeTxt::Percentual).Campo("vICMS", TFormatoNFeTxt::Valor);
    };
    // The six substitution fields. Without a modality the last four are written as blanks, which
    // keeps the length of the record.
    auto st = [&] {
        // pMVast blank.
        r.Campo("modBCST").Texto(QString());
        if (semST) {
            r.Texto(QString()).Texto(QString()).Texto(QString()).Texto(QString());
            return;
        }
        const double redST = NFeTxtNum(i, "pRedBCST");
        // A zero reduction is a blank here in both environments, unlike the reduction of the
        // operation's own ICMS.
        r.Texto(redST == 0 ? QString() : NFeTxtNumero(redST, 2));
        r.Texto(NFeTxtNumero(NFeTxtNum(i, "vBCST"), 2)).Texto(NFeTxtNumero(NFeTxtNum(i, "pICMSST"), 2)).Texto(NFeTxtNumero(NFeTxtNum(i, "vICMSST"), 2));
    };
    (void)numero;
    // The tag decides the layout. The final else serves 09 and 10, since 06 has already returned.
    if (TAG_N == QLatin1String("02")) proprio(false);
    else if (TAG_N == QLatin1String("03")) { proprio(false); st(); }
    else if (TAG_N == QLatin1String("04") || TAG_N == QLatin1String("07")) proprio(true);
    else if (TAG_N == QLatin1String("05")) st();
    else if (TAG_N == QLatin1String("08")) r.Campo("vBCST", TFormatoNFeTxt::Valor).Campo("vICMSST", TFormatoNFeTxt::Valor);
    else { proprio(true); st(); }
    return r.Linha();
}

QString TF_NFe::RegistrosIPI()
{
    TDataSet& i = *Q_NFItem;
    const int casas = parametros_.casasPeso;
    QString CST_IPI = NFeTxtTexto(i, "CST_IPI");
    // An item with IPI records but no situation gets 52, which falls in the untaxed branch and so
    // needs no amounts.
    if (CST_IPI.isEmpty()) CST_IPI = QStringLiteral("52");
    const int codigo = NFeTxtCodigo(CST_IPI);
    // Codes 00, 49, 50 and 99 carry amounts, in O07 and O10. The others give O08 with the
    // situation alone: 52 is written "O08|52|".
    const bool tributado = codigo == 0 || codigo == 49 || codigo == 50 || codigo == 99;
    QString texto = TRegistroNFeTxt(i, QStringLiteral("O"), casas).Texto(QString()).Texto(QString()).Texto(QString()).Texto(QString())
                        .Texto(QStringLiteral("999")).Linha();
    const QString TAG_O07_O08 = tributado ? QStringLiteral("07") : QStringLiteral("08");
    TRegistroNFeTxt o(i, QStringLiteral("O") + TAG_O07_O08, casas);
    o.Texto(CST_IPI);
    if (!tributado) return texto + o.Linha();
    o.Campo("vIPI", TFormatoNFeTxt::Valor);
    texto += o.Linha();
    // Base and rate have a record of their own, which must come right after O07.
    texto += TRegistroNFeTxt(i, QStringLiteral("O10"), casas).Campo("vBCIPI", TFormatoNFeTxt::Valor).Campo("pIPI", TFormatoNFeTxt::Percentual).Linha();
    return texto;
}

// PIS ("Q") and COFINS ("S") share one scheme; only PIS has the "R" records, and only
// when its situation is not 07.
QString TF_NFe::RegistrosPISCOFINS(const char* grupo, const char* grupoST, const char* cst, const char* base,
                                   const char* aliquota, const char* valor, const char* qBC, const char* vAliq)
{
    TDataSet& i = *Q_NFItem;
    const int casas = parametros_.casasPeso;
    const QString g = QString::fromLatin1(grupo);
    QString situacao = NFeTxtTexto(i, cst);
    // A missing situation counts as 07: the record has tag 04 and just the code, and PIS gets no R
    // records.
    if (situacao.isEmpty()) situacao = QStringLiteral("07");
    const int codigo = NFeTxtCodigo(situacao);
    QString texto = g + QStringLiteral("|\r");
    // TAG_Q for PIS, TAG_S for COFINS.
    TRegistroNFeTxt r(i, g + NFeTxtTagPISCOFINS(codigo), casas);
    r.Texto(situacao);
    QString st;
    // These branches must agree with NFeTxtTagPISCOFINS, which chose the tag from the same code.
    // Codes 1 and 2 take base, rate and amount; 3 takes quantity, amount per unit and total; 99
    // takes the amount here and base and rate in the record grupoST names. For the rest the
    // situation stands alone.
    if (codigo == 1 || codigo == 2) {
        r.Campo(base, TFormatoNFeTxt::Valor).Campo(aliquota, TFormatoNFeTxt::Percentual).Campo(valor, TFormatoNFeTxt::Valor);
    } else if (codigo == 3) {
        r.Campo(qBC, TFormatoNFeTxt::Quantidade).Campo(vAliq, TFormatoNFeTxt::Quantidade).Campo(valor, TFormatoNFeTxt::Valor);
    } else if (codigo == 99) {
        r.Campo(valor, TFormatoNFeTxt::Valor);
        st = TRegistroNFeTxt(i, QString::fromLatin1(grupoST), casas).Campo(base, TFormatoNFeTxt::Valor).Campo(aliquota, TFormatoNFeTxt::Percentual).Linha();
    }
    // The 99 detail was kept in st because it has to follow its parent: Q05 and then Q07.
    texto += r.Linha() + st;
    // PIS with code 01 thus gives Q, Q02, R with the amount and R02 with base and rate.
    if (g == QLatin1String("Q") && codigo != 7) {
        texto += TRegistroNFeTxt(i, QStringLiteral("R"), casas).Campo(valor, TFormatoNFeTxt::Valor).Linha();
        texto += TRegistroNFeTxt(i, QStringLiteral("R02"), casas).Campo(base, TFormatoNFeTxt::Valor).Campo(aliquota, TFormatoNFeTxt::Percentual).Linha();
    }
    return texto;
}

QString TF_NFe::RegistrosTotaisTransporte(const QString& tpnf)
{
    TDataSet& n = *Q_NF;
    const int casas = parametros_.casasPeso;
    const bool entrada = tpnf == QLatin1String("DS") || tpnf == QLatin1String("FE") || tpnf == QLatin1String("ES") ||
                         tpnf == QLatin1String("EC");
    QString texto = QStringLiteral("W|\r");
    TRegistroNFeTxt w(n, QStringLiteral("W02"), casas);
    w.Campos({"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd"}, TFormatoNFeTxt::Valor);
    // With the parameter off the freight is a blank, so the discount and the totals after it stay
    // in their positions.
    if (parametros_.exibeValorFrete == 0) w.Texto(QString());
    else w.Campo("vFrete", TFormatoNFeTxt::Valor);
    w.Texto(QString()).Campo("vDesc", TFormatoNFeTxt::Valor).Texto(QString());
    w.Campos({"vIPI", "vPIS", "vCOFINS", "vOutro", "vNF"}, TFormatoNFeTxt::Valor);
    texto += w.Linha();
    // "C" gives 0; another value, or none, gives 1.
    texto += TRegistroNFeTxt(n, QStringLiteral("X"), casas).Texto(NFeTxtTexto(n, "TIPO_FRETE") == QLatin1String("C") ? QStringLiteral("0") : QStringLiteral("1")).Linha();
    TRegistroNFeTxt x03(n, QStringLiteral("X03"), casas);
    // "ISENTO" in upper or lower case is no registration number and is written as a blank.
    x03.Campo("xNome_TRANS").Texto(NFeTxtTexto(n, "IE_TRANS").toUpper() == QLatin1String("ISENTO") ? QString() : NFeTxtTexto(n, "IE_TRANS"));
    x03.Campos({"xEnder_TRANS", "UF_TRANS", "xMun_TRANS"});
    texto += x03.Linha();
    // The column already holds "X04|" + CNPJ or "X05|" + CPF: only the closing "|" is added.
    // Without a carrier the number is missing and stands as a blank like any other value.
    QString documento = NFeTxtTexto(n, "CPF_CNPJ_TRANS");
    // This value is added directly and not through Texto, which would turn the bar after its tag
    // into a blank. An empty column becomes "X05|", then "X05| ", and ends as "X05| |"; "X04|123"
    // ends as "X04|123|".
    if (!documento.contains(QLatin1Char('|'))) documento = QStringLiteral("X05|") + documento;
    if (documento.endsWith(QLatin1Char('|'))) documento += QLatin1Char(' ');
    texto += documento + QStringLiteral("|\r");
    QString placa = NFeTxtTexto(n, "placa");
    // "ABC-1234" is written "ABC1234".
    placa.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    texto += TRegistroNFeTxt(n, QStringLiteral("X18"), casas).Texto(placa).Campo("UF_placa").Texto(QString()).Linha();
    TRegistroNFeTxt x26(n, QStringLiteral("X26"), casas);
    x26.Campo("qVol", TFormatoNFeTxt::Inteiro).Campos({"esp", "marca"}).Texto(QString());
    // Incoming and outgoing invoices have separate switches for the weights. When the one that
    // applies is off, two blanks take the place of net and gross weight.
    if ((entrada ? parametros_.exibePesoEntrada : parametros_.exibePesoSaida) == 0) x26.Texto(QString()).Texto(QString());
    else x26.Campos({"pesoL", "pesoB"}, TFormatoNFeTxt::Peso);
    texto += x26.Linha();
    // Written for each billed invoice, with a blank when there is no seal.
    if (tpnf == QLatin1String("F")) texto += TRegistroNFeTxt(n, QStringLiteral("X33"), casas).Campo("nLacre").Linha();
    return texto;
}

// Y, Y02 and one Y07 per receivable instalment; without instalments Y02 has four empty
// fields and no Y07 follows.
QString TF_NFe::RegistrosCobranca(double numeroNota)
{
    try {
        // Instalments are looked up by the invoice key and by the same number that record B
        // carries.
        ReabreConsulta(*Q_Titulo, {{"SEQUENCIAL_NOTA", Q_NF->FieldByName(QStringLiteral("sequencial_nota")).AsVariant()},
                                   {"NFAT", Variant(numeroNota)}});
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Erro ao selecionar as informações do(s) título(s): ") + QLatin1Char('\r') + e.Message());
    }
    TDataSet& t = *Q_Titulo;
    const int casas = parametros_.casasPeso;
    QString texto = QStringLiteral("Y|\r");
    if (t.IsEmpty()) return texto + QStringLiteral("Y02|||||\r");
    double VOrig = 0;
    double percentuais = 0;
    QString duplicatas;
    for (t.First(); !t.Eof(); t.Next()) {
        VOrig += NFeTxtNum(t, "VDup");
        // The percentages of the rows are added up and applied to the sum of the instalments. For
        // 100 and 200 with percentages 2 and 0, VOrig is 300, VDesc 6 and VLiq 294.
        percentuais += NFeTxtNum(t, "PERCENTUAL_DESCONTO");
        // Held back in duplicatas, because Y02 stands before them in the file and needs the totals
        // of the whole loop.
        duplicatas += TRegistroNFeTxt(t, QStringLiteral("Y07"), casas).Campo("NDup").Campo("DVenc", TFormatoNFeTxt::Data)
                          .Campo("VDup", TFormatoNFeTxt::Valor).Linha();
    }
    const double VDesc = VOrig * percentuais / 100;
    const double VLiq = VOrig - VDesc;
    TRegistroNFeTxt y02(t, QStringLiteral("Y02"), casas);
    y02.Texto(QString::number(static_cast<qint64>(std::llround(numeroNota)))).Texto(NFeTxtNumero(VOrig, 2));
    // Compared after rounding, so a discount below half a cent also counts as none and leaves a
    // blank.
    y02.Texto(NFeTxtNumero(VDesc, 2) == QLatin1String("0.00") ? QString() : NFeTxtNumero(VDesc, 2)).Texto(NFeTxtNumero(VLiq, 2));
    return texto + y02.Linha() + duplicatas;
}

// An invoice that refers to documents has its gathered text trimmed and followed by the
// prefix text, even when no prefix applies to it.
QString TF_NFe::RegistroAdicionais(const QString& tpnf, const QString& textoAdicional, bool referenciadas, const QString& prefixo)
{
    TDataSet& n = *Q_NF;
    QString adicional = textoAdicional;
    if (referenciadas)
        adicional = (adicional.trimmed() + QLatin1Char(' ') + prefixo.trimmed()).trimmed().left(kLimiteTextoAdicionalNFe);
    QString fisco;
    if (tpnf != QLatin1String("ES")) {
        fisco = n.FieldByName(QStringLiteral("infAdFisco")).AsString();
        // Line breaks go before the cut, so they do not use up any of the 255 characters. For ES
        // the field stays empty and is written as a blank.
        fisco.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        fisco = fisco.left(255).trimmed();
    }
    // Only F has its text composed part by part; the other origins take the column of the header
    // query.
    const QString infCpl = tpnf == QLatin1String("F") ? InfCplFaturamento() : n.FieldByName(QStringLiteral("infCpl")).AsString();
    return TRegistroNFeTxt(n, QStringLiteral("Z"), 0).Texto(fisco).Texto(infCpl + adicional).Linha();
}

// The complementary information of a billed invoice, part by part in this order; a part
// whose value is missing is left out.
QString TF_NFe::InfCplFaturamento()
{
    TDataSet& n = *Q_NF;
    QString t;
    // Adds label, value and ". " for a filled column: ROMANEIO "55" gives "Romaneio: 55. ". Every
    // part has to end this way, as the next one follows without a separator.
    auto parte = [&](const char* coluna, const QString& antes) {
        const QString v = NFeTxtTexto(n, coluna);
        if (!v.isEmpty()) t += antes + v + QStringLiteral(". ");
    };
    const QString produtor = NFeTxtTexto(n, "PRODUTOR_NOME");
    const QString sif = NFeTxtTexto(n, "SIF_EMPRESA");
    // Needs both the producer and the SIF number; with one of them missing the sentence is
    // dropped.
    if (!produtor.isEmpty() && !sif.isEmpty()) t += QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif + QStringLiteral(". ");
    if (NFeTxtTexto(n, "TIPO_PESSOA_DEST") == QLatin1String("E")) parte("PAIS_DESTINO", QStringLiteral("País destino: "));
    parte("ROMANEIO", QStringLiteral("Romaneio: "));
    parte("NUMERO_PEDIDO", QStringLiteral("Nro pedido: "));
    parte("ORDEM_CARREGAMENTO", QStringLiteral("Seq.: "));
    parte("MOTORISTA", QStringLiteral("Motorista: "));
    const double frete = NFeTxtNum(n, "VALOR_FRETE");
    // Two separate switches: one shows the freight value, the other its ICMS, and either can be on
    // without the other. Without freight neither is written.
    if (frete > 0 && parametros_.exibeValorFrete == 1) t += QStringLiteral("Valor frete: ") + NFeTxtValorTexto(frete) + QStringLiteral(". ");
    if (frete > 0 && parametros_.imprimeIcmsFrete == 1) {
        const double aliquota = NFeTxtNum(n, "ALIQUOTA_FRETE");
        // A freight of 1000 at 12 percent gives an ICMS of 120.
        t += QStringLiteral(" Base Cálculo Frete: ") + NFeTxtValorTexto(frete) + QStringLiteral(" Valor ICMS frete: ") +
             NFeTxtValorTexto(frete * aliquota / 100) + QStringLiteral(" Aliq.: ") + NFeTxtValorTexto(aliquota) + QStringLiteral(". ");
    }
    parte("LACRE", QStringLiteral("Nro lacre: "));
    parte("OBSERVACAO_CORPO", QString());
    // SUFRAMA_VALIDO alone decides on this part; the validity label is written even when its date
    // is empty.
    if (!NFeTxtTexto(n, "SUFRAMA_VALIDO").isEmpty())
        t += QStringLiteral("Cadastro SUFRAMA nro: ") + NFeTxtTexto(n, "SUFRAMA_VALIDO") + QStringLiteral(" Validade: ") +
             NFeTxtTexto(n, "VALIDADE_SUFRAMA") + QStringLiteral(". ");
    if (parametros_.utilizaSeloFiscal == 1) parte("SELO_FISCAL", QStringLiteral("Esta NF-e acompanha selo fiscal nro. "));
    parte("OBSERVACAO_ADICIONAL", QString());
    // Line breaks inside the observations are removed with nothing in their place. The text keeps
    // its final space, which separates it from the additional text joined to it in record Z.
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return t;
}
