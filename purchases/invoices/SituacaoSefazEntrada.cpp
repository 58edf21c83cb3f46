/*
 * Maps SEFAZ status codes to a letter and a letter to its text, and looks up a state by its body
 * code in the database.
 */
#include "purchases/invoices/SituacaoSefazEntrada.h"
#include "shell/routines/U_NORVA_Consulta.h"

QString LetraSituacaoSefaz(int cStat)
{
    switch (cStat) {
    case 100:
    case 150:
        return QStringLiteral("A");
    case 101:
    case 135:
    case 151:
    case 653:
        return QStringLiteral("C");
    case 110:
    case 301:
    case 302:
        return QStringLiteral("G");
    default:
        return QString();
    }
}

QString DescricaoSituacaoSefaz(const QString& letra)
{
    if (letra == QLatin1String("A")) return QStringLiteral("AUTORIZADA");
    if (letra == QLatin1String("C")) return QStringLiteral("CANCELADA");
    // An empty letter also ends up here, so callers need to test LetraSituacaoSefaz's result for
    // empty first.
    return QStringLiteral("DENEGADA");
}

QString BuscaUFOrgaoSefaz(const QString& codigo)
{
    // Text that is not a number converts to 0 and is looked up as 0.
    auto q = Consulta(QStringLiteral("select uf from norva_mat.estado where codigo_orgao_sefaz = :pcodigo_orgao_sefaz"),
                      {{"pcodigo_orgao_sefaz", Variant(codigo.trimmed().toDouble())}});
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("UF")).AsString();
}
