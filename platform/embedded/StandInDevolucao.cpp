// The stand-ins of the database routines the goods returns call.
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/db/Database.h"
#include "platform/embedded/StandInPackages.h"

namespace StandIn {

void RegisterReturnRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // The overprice premium of a commission type for a product line and payment
    // condition: the demo's commission types pay none, so a sale's discount over the
    // table price is its whole difference.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_COMISSAO.CALCULA_PREMIO_SOBRE_PRECO"), 3,
                    [](sqlite3*, const std::vector<Variant>&) { return Variant(0.0); });
    // The lot numbers of a returned item, NULL when it has none: the demo's lots are
    // known by their product-account movements, so their keys stand for the numbers.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE"), 1,
                    [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
                        const auto rows = EmbeddedSql::QuerySql(
                            h, OracleDialect::ToSqlite(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE S FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE "
                                                                      "WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :I ORDER BY SEQUENCIAL_CONTA_CORRENTE")),
                            {{QStringLiteral("I"), a[0]}});
                        QStringList lotes;
                        for (const auto& r : rows) lotes << QString::number(r.value(QStringLiteral("S")).ToDouble(), 'f', 0);
                        return lotes.isEmpty() ? Variant(Null) : Variant(lotes.join(QStringLiteral(", ")));
                    });
}

void RegisterReturnProcedures()
{
    using EmbeddedSql::ProcedureCall;
    // INCLUI_DEVOLUCAO(order, invoice, reason, kind, deduction order, OUT id): one return row.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO"), [](ProcedureCall& c) {
        const auto id = c.Query(QStringLiteral("SELECT NORVA_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL N FROM DUAL")).front().value(QStringLiteral("N"));
        c.Exec(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA,\n"
                              "  CODIGO_MOTIVO_DEVOLUCAO, TIPO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO) VALUES (:I, :P, :N, :M, :T, :A)"),
               {{QStringLiteral("I"), id}, {QStringLiteral("P"), c.args[0]}, {QStringLiteral("N"), c.args[1]}, {QStringLiteral("M"), c.args[2]},
                {QStringLiteral("T"), c.args[3]}, {QStringLiteral("A"), c.args[4]}});
        c.SetOut(5, id);
    });
    // ATUALIZA_PEDIDO(return, order, reason, product, kind, discount, quantity, deduction
    // order): the order item takes the returned quantity and discount; a product the
    // order does not hold is refused.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO"), [](ProcedureCall& c) {
        const EmbeddedSql::BoundValues v = {{QStringLiteral("P"), c.args[1]}, {QStringLiteral("PR"), c.args[3]}};
        if (c.Query(QStringLiteral("SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR"), v).empty())
            throw EDatabaseError(QStringLiteral("ORA-20001: Produto não pertence ao pedido devolvido."));
        c.Exec(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = NVL(QUANTIDADE_DEVOLVIDA, 0) + :Q,\n"
                              "  DESCONTO = NVL(DESCONTO, 0) + :D WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR"),
               {{QStringLiteral("Q"), c.args[6]}, {QStringLiteral("D"), c.args[5]}, {QStringLiteral("P"), c.args[1]}, {QStringLiteral("PR"), c.args[3]}});
        c.Exec(QStringLiteral("INSERT INTO NF_ITEM_DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA,\n"
                              "  DESCONTO, TIPO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO) VALUES (:I, :PR, :Q, :D, :T, :A)"),
               {{QStringLiteral("I"), c.args[0]}, {QStringLiteral("PR"), c.args[3]}, {QStringLiteral("Q"), c.args[6]},
                {QStringLiteral("D"), c.args[5]}, {QStringLiteral("T"), c.args[4]}, {QStringLiteral("A"), c.args[7]}});
    });
}

} // namespace StandIn
