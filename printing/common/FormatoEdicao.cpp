/*
 * Turns the raw values of an invoice into the text a form prints, keeping no state between calls.
 * The state registration is formatted by a database query and the producer names of two companies
 * come from the settings; the other functions use only what they are given. A closed data set, a
 * blank code or a missing SIF comes back as an empty string, so the caller can print the result
 * without testing it.
 */
#include "printing/common/FormatoEdicao.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "platform/db/DataSet.h"

QString TFormatoEdicao::TextoImpresso(const TDataSet& ds, const QString& campo)
{
    if (!ds.Active() || ds.IsEmpty()) return QString();
    const TField* f = ds.FindField(campo);
    if (!f) return QString();
    // A Null date skips DateToStr and goes on to AsString, so no day is made up for it.
    if (!f->IsNull() && (f->DataType() == ftDate || f->DataType() == ftDateTime || f->DataType() == ftTimeStamp))
        return DateToStr(f->AsDateTime());
    return f->AsString();
}

QString TFormatoEdicao::CodigoNatureza(const QString& codigo)
{
    QString t = codigo.trimmed();
    if (t.isEmpty()) return QString();
    // A code that already carries its point after the first digit ("5.101") keeps it once.
    if (t.size() > 1 && t[1] == QLatin1Char('.')) t.remove(1, 1);
    // Both "5101" and "5.101" stand here as "5101" and leave as "5.101". At most 15 characters
    // follow the point.
    return t.left(1) + QLatin1Char('.') + t.mid(1, 15);
}

QString TFormatoEdicao::DocumentoPessoa(const QString& numero, const QString& tipoPessoa, bool estrangeiro)
{
    // Tested before the digits, so a foreign client of kind E gets the zero mask even without a
    // number.
    if (estrangeiro && tipoPessoa == QLatin1String("E")) return QStringLiteral("00.000.000/0000-00");
    bool temDigito = false;
    for (QChar c : numero) temDigito = temDigito || c.isDigit();
    if (!temDigito) return QString(); // a recipient without a number prints none
    QString copia = numero;
    // Any kind but J takes the CPF mask, E too when estrangeiro is false.
    return tipoPessoa == QLatin1String("J") ? FormataCNPJ(copia) : FormataCPF(copia);
}

QString TFormatoEdicao::InscricaoFormatada(const QString& inscricao, const QString& tipoPessoa, const QString& uf)
{
    // The values go in as parameters, so a quote inside one cannot break the statement. Each call
    // costs a query.
    auto q = ConsultaNomeada(
        QStringLiteral("Q_InscricaoEstadual"),
        QStringLiteral("Select norva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "),
        {{"inscricao", Variant(inscricao)},
         {"tipo_pessoa", Variant(tipoPessoa)},
         {"uf", Variant(uf)}});
    return q->FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).AsString();
}

// Cuts the text into words first, then fills each line with as many as fit. With largura 10, "AAAA
// BBBB CCCC" gives "AAAA BBBB" (4 + 1 + 4 = 9) and "CCCC", as 9 + 1 + 4 = 14 is too wide.
QStringList TFormatoEdicao::QuebraEmLinhas(const QString& texto, int largura)
{
    QStringList palavras;
    QString atual;
    QChar aspa;
    for (QChar c : texto) {
        // Blanks part words only while no quote is open; a run of them leaves no empty word.
        if (aspa.isNull() && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (!atual.isEmpty()) palavras << atual;
            atual.clear();
            continue;
        }
        // Only the character that opened a quotation closes it, so an apostrophe between double
        // quotes is plain text.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            if (aspa.isNull())
                aspa = c;
            else if (aspa == c)
                aspa = QChar();
        }
        atual += c;
    }
    if (!atual.isEmpty()) palavras << atual;
    QStringList linhas;
    QString linhaAtual;
    for (const QString& p : palavras) {
        if (linhaAtual.isEmpty())
            linhaAtual = p;
        else if (linhaAtual.size() + 1 + p.size() <= largura)
            linhaAtual += QLatin1Char(' ') + p;
        else {
            linhas << linhaAtual;
            linhaAtual = p;
        }
    }
    if (!linhaAtual.isEmpty()) linhas << linhaAtual;
    return linhas;
}

QString TFormatoEdicao::TextoProdutor(const QString& sif, double empresa, const QString& razaoSocialEmpresa, bool junta)
{
    if (sif.isEmpty()) return QString();
    QString produtor;
    if (empresa == 2)
        produtor = ModuleSettings::Value(QStringLiteral("impressao/ProdutorEmpresa2"), QString(), "NORVA_PRODUTOR_EMPRESA_2");
    else if (empresa == 6)
        produtor = ModuleSettings::Value(QStringLiteral("impressao/ProdutorEmpresa6"), QString(), "NORVA_PRODUTOR_EMPRESA_6");
    else
        produtor = razaoSocialEmpresa;
    const QString texto = QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif;
    return junta ? JuntaLinhas(texto) : texto;
}

QString TFormatoEdicao::ClausulaFreteCif(double frete)
{
    return QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
           FormatFloat(QStringLiteral("#,###,##0.00"), frete);
}

QString TFormatoEdicao::CompletaEspacos(const QString& texto, int largura)
{
    // The units' own name for the screen's right alignment.
    return TF_Nota_Faturada::RetRec(texto, largura);
}
