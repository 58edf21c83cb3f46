// The stand-ins of the database routines the settlement of receivable titles calls: the
// fine and the interest of a title at a date, and the settlement-type permissions (the
// demo grants every type and every account to every user).
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"

namespace StandIn {
namespace {
// One number of the title at a date (0 when the title or the date is missing).
Variant ValorDoTitulo(sqlite3* h, const char* expressao, const std::vector<Variant>& a)
{
    if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(0.0);
    const auto r = EmbeddedSql::QuerySql(
        h,
        OracleDialect::ToSqlite(QStringLiteral("SELECT ") + QString::fromLatin1(expressao) +
                                QStringLiteral(" V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T AND DATA_BAIXA IS NULL")),
        {{QStringLiteral("T"), a[0]}, {QStringLiteral("D"), a[1]}});
    const Variant v = r.empty() ? Variant(Null) : r.front().value(QStringLiteral("V"));
    return Variant(v.IsNullOrEmpty() ? 0.0 : v.ToDouble());
}
} // namespace

void RegisterSettlementRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // The fine: its percentage of the value once the title is overdue at the date.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA"), 2, [](sqlite3* h, const std::vector<Variant>& a) {
        return ValorDoTitulo(h, "CASE WHEN TRUNC(:D) > DATA_VENCIMENTO THEN ROUND(VALOR * NVL(MULTA, 0) / 100, 2) ELSE 0 END", a);
    });
    // The interest: the daily amount for each day overdue at the date.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA"), 2, [](sqlite3* h, const std::vector<Variant>& a) {
        return ValorDoTitulo(h, "CASE WHEN TRUNC(:D) > DATA_VENCIMENTO THEN ROUND((TRUNC(:D) - DATA_VENCIMENTO) * NVL(MORA_DIARIA, 0), 2) ELSE 0 END", a);
    });
    // The updated value: the value with the fine and the interest due at the date.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"), 2, [](sqlite3* h, const std::vector<Variant>& a) {
        return ValorDoTitulo(h,
                             "VALOR + CASE WHEN TRUNC(:D) > DATA_VENCIMENTO THEN ROUND(VALOR * NVL(MULTA, 0) / 100, 2) + "
                             "ROUND((TRUNC(:D) - DATA_VENCIMENTO) * NVL(MORA_DIARIA, 0), 2) ELSE 0 END",
                             a);
    });
    // Charging instructions: the demo lets every user give every instruction; what is
    // open of a title is its value while it is not settled.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(0.0) : Variant(1.0);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"), 1, [](sqlite3* h, const std::vector<Variant>& a) {
        return ValorDoTitulo(h, "VALOR", {a[0], Variant(0.0)});
    });
    // ---- goods returns: the invoices of an order, their numbers in order, separated by
    // ", " (cancelled and refused ones left out).
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.NOTAS_PEDIDO"), 1, [](sqlite3* h, const std::vector<Variant>& a) {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const auto r = EmbeddedSql::QuerySql(
            h, OracleDialect::ToSqlite(QStringLiteral("SELECT NOTA_SAIDA N FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P "
                                                      "AND NVL(SITUACAO, ' ') NOT IN ('C', 'R') ORDER BY NOTA_SAIDA")),
            {{QStringLiteral("P"), a[0]}});
        QStringList notas;
        for (const auto& linha : r) notas << linha.value(QStringLiteral("N")).ToString();
        return notas.isEmpty() ? Variant(Null) : Variant(notas.join(QStringLiteral(", ")));
    });
    // What is open of a post-dated cheque at a date (its value while it
    // is not settled; the demo keeps no partial payments of cheques).
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO"), 2, [](sqlite3* h, const std::vector<Variant>& a) {
        if (a[0].IsNullOrEmpty()) return Variant(0.0);
        const auto r = EmbeddedSql::QuerySql(
            h, OracleDialect::ToSqlite(QStringLiteral("SELECT VALOR V FROM NORVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C AND DATA_BAIXA IS NULL")),
            {{QStringLiteral("C"), a[0]}});
        const Variant v = r.empty() ? Variant(Null) : r.front().value(QStringLiteral("V"));
        return Variant(v.IsNullOrEmpty() ? 0.0 : v.ToDouble());
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(0.0) : Variant(1.0);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE"), 2, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty() ? Variant(0.0) : Variant(1.0);
    });
}

void RegisterSettlementProcedures()
{
    using EmbeddedSql::ProcedureCall;
    // RELACIONA_INSTRUCAO(return, instruction): the suite ties the instruction to the goods
    // return; the demo keeps no return rows, so it only checks the instruction exists.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO"), [](ProcedureCall& c) {
        c.Exec(QStringLiteral("UPDATE NORVA_FIN.INSTRUCAO_TITULO SET SEQUENCIAL_INSTRUCAO_RECEBER = SEQUENCIAL_INSTRUCAO_RECEBER\n"
                              " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :I"),
               {{QStringLiteral("I"), c.args.size() > 1 ? c.args[1] : Variant(Null)}});
    });
    // EXCLUIR(cheque): the cheque goes with the settlement rows it carried (the titles
    // open again through their triggers).
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_CHEQUE_PRE.EXCLUIR"), [](ProcedureCall& c) {
        const EmbeddedSql::BoundValues v{{QStringLiteral("C"), c.args.empty() ? Variant(Null) : c.args[0]}};
        c.Exec(QStringLiteral("DELETE FROM NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE IN\n"
                              "  (SELECT ID_RECEBIMENTO_TITULO_CHEQUE FROM NORVA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :C)"),
               v);
        c.Exec(QStringLiteral("DELETE FROM NORVA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :C"), v);
        c.Exec(QStringLiteral("DELETE FROM NORVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C"), v);
    });
}

} // namespace StandIn
