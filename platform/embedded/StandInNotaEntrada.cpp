// The stand-ins of the database routines the purchase-invoice browser calls.
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include "platform/core/Exceptions.h"
#include <map>

namespace StandIn {

namespace {
// The caption and colour the screens give each purchase-invoice status code.
struct TSituacaoTelaEntrada {
    const char* legenda;
    const char* cor;
};
const std::map<QString, TSituacaoTelaEntrada>& SituacoesTelasEntrada()
{
    static const std::map<QString, TSituacaoTelaEntrada> m{
        {QStringLiteral("D"), {"* Abertas", "clBlue"}},     {QStringLiteral("V"), {"* Advertências", "clOlive"}},
        {QStringLiteral("I"), {"* Divergentes", "clRed"}},  {QStringLiteral("C"), {"* Canceladas", "clGray"}},
        {QStringLiteral("R"), {"* Denegadas", "clMaroon"}}, {QStringLiteral("F"), {"* Fechadas", "clGreen"}},
        {QStringLiteral("O"), {"* Ag. Análise", "clPurple"}}, {QStringLiteral("L"), {"* Analisado", "clTeal"}}};
    return m;
}
} // namespace

void RegisterPurchaseInvoiceProcedures()
{
    using EmbeddedSql::ProcedureCall;
    // DESCRICAO_SITUACAO_TELAS(IN OUT situation, OUT colour): the code comes back as its
    // caption, with the name of its colour; an unknown code is refused.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_NFE.DESCRICAO_SITUACAO_TELAS"), [](ProcedureCall& c) {
        if (c.args.size() != 2) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'DESCRICAO_SITUACAO_TELAS'"));
        const QString codigo = c.args[0].IsNullOrEmpty() ? QString() : c.args[0].ToString().trimmed().toUpper();
        const auto it = SituacoesTelasEntrada().find(codigo);
        if (it == SituacoesTelasEntrada().end()) throw EDatabaseError(QStringLiteral("ORA-20001: Situação %1 não cadastrada.").arg(codigo));
        c.SetOut(0, Variant(QString::fromUtf8(it->second.legenda)));
        c.SetOut(1, Variant(QString::fromLatin1(it->second.cor)));
    });
    // SET_NOTA_SUPRIMENTO(1 | 0): the session's purchase-invoice mode; the stand-in keeps
    // no state of it but takes only the two values the package knows.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO"), [](ProcedureCall& c) {
        if (c.args.size() != 1) throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'SET_NOTA_SUPRIMENTO'"));
        const double v = c.args[0].IsNullOrEmpty() ? -1 : c.args[0].ToDouble();
        if (v != 0 && v != 1) throw EDatabaseError(QStringLiteral("ORA-20001: Modo de nota de suprimento inválido."));
    });
}

} // namespace StandIn
