/*
 * Judges header data and compares totals as plain functions of their arguments, with no shared
 * state. ConfereDatasCategoria stops at the first failed check, and TotaisConferem rounds both
 * sides through ValorComparado before comparing.
 */
#include "purchases/import/RegrasImportacao.h"
#include "platform/core/Rounding.h"
#include <cmath>

namespace RegrasImportacao {

TRecusaCabecalho ConfereDatasCategoria(std::optional<double> entrada, std::optional<double> emissao, double categoria, double hoje)
{
    if (!entrada) return {TCampoCabecalho::DataEntrada, QStringLiteral("Operação não realizada! Data Entrada deve ser informada")};
    // The floor drops the time of day: an entry of 45000.75 passes when hoje is 45000, while 45001
    // is refused.
    if (std::floor(*entrada) > hoje)
        return {TCampoCabecalho::DataEntrada, QStringLiteral("Operação não realizada! Data Entrada não pode ser superior a data atual.")};
    if (!emissao || std::floor(*emissao) > hoje)
        return {TCampoCabecalho::DataEmissao,
                QStringLiteral("Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.")};
    if (categoria == 0) return {TCampoCabecalho::Categoria, QStringLiteral("Operação não realizada! Categoria de Entrada deve ser informada.")};
    return {};
}

double ValorComparado(double valor, bool aoCentavo) { return aoCentavo ? RoundTo(valor, -2) : RoundTo(valor, 0); }

bool TotaisConferem(double um, double outro, bool aoCentavo) { return ValorComparado(um, aoCentavo) == ValorComparado(outro, aoCentavo); }

QString DocumentoNaoEsperado(bool cte, const QString& formulario)
{
    const QString esperado = cte ? QStringLiteral("um CT-e autorizado (cteProc, o CT-e com o seu protocolo)")
                                 : QStringLiteral("uma NF-e autorizada (nfeProc, a NF-e com o seu protocolo)");
    return QStringLiteral("O XML informado não é ") + esperado + QStringLiteral(" do layout que esta importação lê (") + formulario.trimmed()
           + QStringLiteral("). Verifique o arquivo ou a chave informada.");
}

} // namespace RegrasImportacao
