// The stand-ins of the packages that turn a purchase item into fixed assets and spread its
// CIAP credit into instalments. The asset rows are the company's: a code two items of one
// company would share is refused by the table's key.
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"

namespace StandIn {

namespace {
using EmbeddedSql::ProcedureCall;

void AridadeBem(const ProcedureCall& c, size_t n, const char* nome)
{
    if (c.args.size() != n)
        throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(QLatin1String(nome)));
}

double NumeroBem(const Variant& v) { return v.IsNullOrEmpty() ? 0 : v.ToDouble(); }

double ProximoIdBem(const ProcedureCall& c, const char* coluna, const char* tabela)
{
    const auto r = c.Query(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 P FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)));
    return r.front().value(QStringLiteral("P")).ToDouble();
}

// The item's unit rows: one per asset unit of its stock quantity, the surplus going from the
// last ones.
void AjustaUnidades(const ProcedureCall& c, const Variant& item, int quantidade)
{
    const BoundValues chave{{QStringLiteral("I"), item}};
    const auto linhas = c.Query(QStringLiteral("SELECT ID_ITEM_ENTRADA_BEM FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I "
                                               "ORDER BY ID_ITEM_ENTRADA_BEM"),
                                chave);
    for (size_t i = size_t(std::max(quantidade, 0)); i < linhas.size(); ++i)
        c.Exec(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE ID_ITEM_ENTRADA_BEM = :ID"),
               {{QStringLiteral("ID"), linhas[i].value(QStringLiteral("ID_ITEM_ENTRADA_BEM"))}});
    for (int i = int(linhas.size()); i < quantidade; ++i)
        c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA) VALUES (:ID, :I)"),
               {{QStringLiteral("ID"), Variant(ProximoIdBem(c, "ID_ITEM_ENTRADA_BEM", "NORVA_MAT.ITEM_ENTRADA_BEM"))}, {QStringLiteral("I"), item}});
}

// One asset per unit row still without one, numbered from `inicial` on, with the item's data.
void CriaBens(const ProcedureCall& c, const Variant& item, double inicial, const BoundValues& dados)
{
    const BoundValues chave{{QStringLiteral("I"), item}};
    const auto empresa = c.Query(QStringLiteral("SELECT N.CODIGO_EMPRESA FROM NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.NOTA_ENTRADA N "
                                                "WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"),
                                 chave);
    if (empresa.empty()) throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
    double codigo = inicial;
    for (const auto& u : c.Query(QStringLiteral("SELECT ID_ITEM_ENTRADA_BEM FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I "
                                                "AND ID_BEM IS NULL ORDER BY ID_ITEM_ENTRADA_BEM"),
                                 chave)) {
        const double id = ProximoIdBem(c, "ID_BEM", "NORVA_FIS.BEM");
        BoundValues v = dados;
        v.insert(QStringLiteral("ID"), Variant(id));
        v.insert(QStringLiteral("COD"), Variant(codigo++));
        v.insert(QStringLiteral("EMP"), empresa.front().value(QStringLiteral("CODIGO_EMPRESA")));
        v.insert(QStringLiteral("I"), item);
        c.Exec(QStringLiteral("INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA, DESCRICAO, COMPLEMENTO, ID_CATEGORIA, "
                              "ID_MARCA_BEM, ID_MODELO_BEM, VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO, VIDA_UTIL, TAXA_DEPRECIACAO, VALOR_DEPRECIACAO_ACUMULADA, "
                              "CODIGO_OBJETO_CUSTO, ID_LOCAL, RESPONSAVEL, OBSERVACAO_LOCAL, VALOR_BASE_CIAP, CREDITA_PIS, ALIQUOTA_PIS, CREDITA_COFINS, "
                              "ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP, VALOR_ORIGINAL_CIAP) "
                              "SELECT :ID, :COD, :EMP, :I, DESCRICAO_BEM, COMPLEMENTO_BEM, ID_CATEGORIA_BEM, ID_MARCA_BEM, ID_MODELO_BEM, VALOR_UNITARIO_ITEM, "
                              "VALOR_BASE_DEPRECIACAO_BEM, VIDA_UTIL_BEM, TAXA_DEPRECIACAO_BEM, VALOR_DEPRECIACAO_ACUMULADA, CODIGO_OBJETO_CUSTO_BEM, "
                              "ID_LOCAL_BEM, RESPONSAVEL_BEM, OBSERVACAO_LOCAL_BEM, VALOR_BASE_CIAP_BEM, CREDITA_PIS, ALIQUOTA_PIS, CREDITA_COFINS, "
                              "ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
               v);
        c.Exec(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = :ID WHERE ID_ITEM_ENTRADA_BEM = :U"),
               {{QStringLiteral("ID"), Variant(id)}, {QStringLiteral("U"), u.value(QStringLiteral("ID_ITEM_ENTRADA_BEM"))}});
    }
}
} // namespace

void RegisterPurchaseItemAssetProcedures()
{
    // GERA_ITEM_ENTRADA_BEM(item, quantity): one unit row per asset unit of the item; the
    // units still without an asset get one numbered from the item's first asset code when
    // that run of codes is free in the company (else they wait for INCLUIR_BEM).
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM"), [](ProcedureCall& c) {
        AridadeBem(c, 2, "GERA_ITEM_ENTRADA_BEM");
        AjustaUnidades(c, c.args[0], int(NumeroBem(c.args[1])));
        const BoundValues chave{{QStringLiteral("I"), c.args[0]}};
        const auto item = c.Query(QStringLiteral("SELECT I.CODIGO_BEM_INICIAL, N.CODIGO_EMPRESA FROM NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.NOTA_ENTRADA N "
                                                 "WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"),
                                  chave);
        if (item.empty() || item.front().value(QStringLiteral("CODIGO_BEM_INICIAL")).IsNullOrEmpty()) return;
        const double inicial = item.front().value(QStringLiteral("CODIGO_BEM_INICIAL")).ToDouble();
        const auto ocupados = c.Query(QStringLiteral("SELECT COUNT(*) N FROM NORVA_FIS.BEM WHERE CODIGO_EMPRESA = :E AND CODIGO_BEM >= :C "
                                                     "AND CODIGO_BEM < :C + :Q AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :I"),
                                      {{QStringLiteral("E"), item.front().value(QStringLiteral("CODIGO_EMPRESA"))},
                                       {QStringLiteral("C"), Variant(inicial)},
                                       {QStringLiteral("Q"), Variant(NumeroBem(c.args[1]))},
                                       {QStringLiteral("I"), c.args[0]}});
        if (ocupados.front().value(QStringLiteral("N")).ToDouble() > 0) return;
        // The item's own assets that lost their unit row give their codes back first.
        c.Exec(QStringLiteral("DELETE FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I AND ID_BEM NOT IN "
                              "(SELECT NVL(ID_BEM, -1) FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I)"),
               chave);
        const auto ultimo = c.Query(QStringLiteral("SELECT NVL(MAX(B.CODIGO_BEM), :C - 1) + 1 P FROM NORVA_FIS.BEM B WHERE B.SEQUENCIAL_ITEM_ENTRADA = :I"),
                                    {{QStringLiteral("C"), Variant(inicial)}, {QStringLiteral("I"), c.args[0]}});
        CriaBens(c, c.args[0], ultimo.front().value(QStringLiteral("P")).ToDouble(), {});
    });
    // EXCLUIR_BEM(item): the item's assets that no unit row of it holds any more.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM"), [](ProcedureCall& c) {
        AridadeBem(c, 1, "EXCLUIR_BEM");
        c.Exec(QStringLiteral("DELETE FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I AND ID_BEM NOT IN "
                              "(SELECT NVL(ID_BEM, -1) FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I)"),
               {{QStringLiteral("I"), c.args[0]}});
    });
    // INCLUIR_BEM(nota, quantity, item, ..., first code (19th), ...): the item's assets anew,
    // numbered from the given first code.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM"), [](ProcedureCall& c) {
        AridadeBem(c, 27, "INCLUIR_BEM");
        const Variant item = c.args[2];
        const BoundValues chave{{QStringLiteral("I"), item}};
        c.Exec(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = NULL WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), chave);
        c.Exec(QStringLiteral("DELETE FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), chave);
        AjustaUnidades(c, item, int(NumeroBem(c.args[1])));
        CriaBens(c, item, NumeroBem(c.args[18]), {});
    });
    // GERAR_PARCELA_ITEM_ENTRADA(item, count, credit, instalment): the item's instalments
    // anew, each of the instalment value at four places; the last takes what is left of the
    // credit, so that they add up to it.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA"), [](ProcedureCall& c) {
        AridadeBem(c, 4, "GERAR_PARCELA_ITEM_ENTRADA");
        const int n = int(NumeroBem(c.args[1]));
        if (n < 1 || n > 48) throw EDatabaseError(QStringLiteral("ORA-20001: Número de parcelas do CIAP inválido."));
        const Decimal credito = Decimal::FromDouble(NumeroBem(c.args[2]));
        const Decimal parcela = Decimal::FromDouble(NumeroBem(c.args[3])).RoundHalfAway(4);
        c.Exec(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), {{QStringLiteral("I"), c.args[0]}});
        Decimal soma;
        for (int i = 1; i <= n; ++i) {
            const Decimal valor = i < n ? parcela : (credito - soma).RoundHalfAway(4);
            soma = soma + valor;
            c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) "
                                  "VALUES (:ID, :I, :N, :V)"),
                   {{QStringLiteral("ID"), Variant(ProximoIdBem(c, "ID_ITEM_ENTRADA_BEM_CIAP", "NORVA_MAT.ITEM_ENTRADA_BEM_CIAP"))},
                    {QStringLiteral("I"), c.args[0]},
                    {QStringLiteral("N"), Variant(double(i))},
                    {QStringLiteral("V"), Variant(valor.ToDouble())}});
        }
    });
}

void RegisterPurchaseItemBatchRoutines(sqlite3* db)
{
    // PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(product, quantity): the quantity of the
    // product in its material's stock unit: as it is in the material's own unit, else by the
    // material's conversion of the product's unit (1 when it has none).
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA"), 2,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT CASE WHEN P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA THEN 1 ELSE NVL((SELECT C.FATOR FROM NORVA_MAT.CONVERSAO_UNIDADE C "
            "WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = P.CODIGO_UNIDADE_MEDIDA), 1) END FATOR "
            "FROM NORVA_VEN.PRODUTO P, NORVA_MAT.MATERIAL M WHERE P.SEQUENCIAL_PRODUTO = :P AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("P"), a[0]}});
        const double fator = r.empty() || r.front().first().IsNullOrEmpty() ? 1 : r.front().first().ToDouble();
        return Variant((Decimal::FromDouble(a[1].ToDouble()) * Decimal::FromDouble(fator)).ToDouble());
    });
}

void RegisterPurchaseItemStockRoutines(sqlite3* db)
{
    // PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(material, quantity, unit): the quantity in
    // the material's stock unit: as it is in the material's own unit, else by the material's
    // conversion of that unit; null for a unit the material does not convert.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA"), 3,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        static const QString sql = OracleDialect::ToSqlite(QStringLiteral(
            "SELECT CASE WHEN :U IS NULL OR :U = M.CODIGO_UNIDADE_MEDIDA OR :U = M.UNIDADE_ESTOQUE THEN 1 ELSE (SELECT C.FATOR FROM NORVA_MAT.CONVERSAO_UNIDADE C "
            "WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = :U) END FATOR "
            "FROM NORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :M"));
        const auto r = EmbeddedSql::QuerySql(h, sql, {{QStringLiteral("M"), a[0]}, {QStringLiteral("U"), a[2]}});
        if (r.empty() || r.front().first().IsNullOrEmpty()) return Variant(Null);
        return Variant((Decimal::FromDouble(a[1].ToDouble()) * Decimal::FromDouble(r.front().first().ToDouble())).ToDouble());
    });
}

void RegisterPurchaseItemBatchProcedures()
{
    // pkg_lote_validade.gera_lote_validade(item, material): an item without batches is
    // proposed one batch of its material's first product in the material's own unit, with
    // the item's stock quantity, its validity and maker's number left to the user.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE"), [](ProcedureCall& c) {
        AridadeBem(c, 2, "GERA_LOTE_VALIDADE");
        const BoundValues chave{{QStringLiteral("I"), c.args[0]}, {QStringLiteral("M"), c.args[1]}};
        if (!c.Query(QStringLiteral("SELECT 1 FROM NORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), {{QStringLiteral("I"), c.args[0]}}).empty()) return;
        const auto p = c.Query(QStringLiteral("SELECT MIN(P.SEQUENCIAL_PRODUTO) P FROM NORVA_VEN.PRODUTO P, NORVA_MAT.MATERIAL M WHERE P.CODIGO_MATERIAL = :M "
                                              "AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"),
                               chave);
        if (p.empty() || p.front().value(QStringLiteral("P")).IsNullOrEmpty()) return;
        c.Exec(QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                              "SELECT NORVA_MAT.SQ_LOTE_VALIDADE.NEXTVAL, I.SEQUENCIAL_ITEM_ENTRADA, :P, I.QUANTIDADE_UND FROM NORVA_MAT.ITEM_ENTRADA I "
                              "WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I"),
               {{QStringLiteral("I"), c.args[0]}, {QStringLiteral("P"), p.front().value(QStringLiteral("P"))}});
    });
}

} // namespace StandIn
