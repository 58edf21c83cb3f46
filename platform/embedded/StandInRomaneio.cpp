// The stand-ins of the database routines the load-list editor calls for its items,
// weights and freight: the gross weight of a product, the update of an item from its
// batches, the freight-table kind of a list and the manual and automatic freight
// calculations (the freight of each order spread by gross weight over the vehicle).
#include "platform/core/Exceptions.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"

namespace StandIn {
namespace {
using EmbeddedSql::ProcedureCall;

double ArgRomaneio(const ProcedureCall& c, const char* rotina)
{
    if (c.args.empty() || c.args[0].IsNullOrEmpty())
        throw EDatabaseError(QStringLiteral("ORA-20001: %1: argumento não informado.").arg(QString::fromUtf8(rotina)));
    return c.args[0].ToDouble();
}

// An item's gross weight: keyed, else what is billed plus the packing and production tare
// per unit billed (none for bone-in meat).
constexpr const char* kPesoBrutoItem =
    "NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0) + NVL((SELECT CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0 "
    "ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) + NVL((SELECT MAX(E.PESO) FROM NORVA_VEN.EMBALAGEM E "
    "WHERE E.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0) + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0) END "
    "FROM NORVA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0))";

// Every order's carrier freight: 0 without gross weight; rate x weight above the
// vehicle's capacity; else the full truck (rate x capacity) shared by weight; plus the
// order's extra cost; the list's freight is their sum.
void RateiaFreteRomaneio(ProcedureCall& c, double romaneio, const QString& taxa)
{
    const EmbeddedSql::BoundValues v{{QStringLiteral("R"), Variant(romaneio)}};
    c.Exec(QStringLiteral(
               "UPDATE NORVA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = (\n"
               "  SELECT CASE WHEN X.PB = 0 THEN 0 WHEN X.PBT > X.CAP THEN ROUND(X.TAXA * X.PB + X.DESP, 2)\n"
               "              ELSE ROUND(X.TAXA * X.CAP / X.PBT * X.PB + X.DESP, 2) END\n"
               "    FROM (SELECT NVL((SELECT SUM(%2) FROM NORVA_VEN.ITEM_PEDIDO IP\n"
               "                      WHERE IP.SEQUENCIAL_PEDIDO = NORVA_VEN.PEDIDO.SEQUENCIAL_PEDIDO), 0) PB,\n"
               "                 NVL((SELECT SUM(%2) FROM NORVA_VEN.ITEM_PEDIDO IP\n"
               "                       JOIN NORVA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
               "                      WHERE P2.SEQUENCIAL_ROMANEIO = :R), 0) PBT,\n"
               "                 NVL((SELECT E.CAPACIDADE_CARGA FROM NORVA_FRO.EQUIPAMENTO E, NORVA_VEN.ROMANEIO RO\n"
               "                      WHERE RO.SEQUENCIAL_ROMANEIO = :R AND E.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO), 0) CAP,\n"
               "                 %1 TAXA, NVL(NORVA_VEN.PEDIDO.DESPESA_ADICIONAL, 0) DESP FROM DUAL) X)\n"
               " WHERE SEQUENCIAL_ROMANEIO = :R")
               .arg(taxa, QLatin1String(kPesoBrutoItem)),
           v);
    c.Exec(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET VALOR_FRETE = (SELECT NVL(SUM(P.VALOR_FRETE_PAGAR), 0) FROM NORVA_VEN.PEDIDO P "
                          "WHERE P.SEQUENCIAL_ROMANEIO = :R) WHERE SEQUENCIAL_ROMANEIO = :R"),
           v);
}
} // namespace

void RegisterLoadListRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // PESO_BRUTO_PRODUTO(produto, peso, peças, caixas): the net weight plus each box's tare
    // (the product's gross less its net weight).
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PESO_BRUTO_PRODUTO"), 4, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = EmbeddedSql::QuerySql(h,
                                             OracleDialect::ToSqlite(QStringLiteral("SELECT GREATEST(NVL(PESO_BRUTO, 0) - NVL(PESO_LIQUIDO, 0), 0) T FROM NORVA_VEN.PRODUTO "
                                                            "WHERE SEQUENCIAL_PRODUTO = :P")),
                                             {{QStringLiteral("P"), a[0]}});
        const double tara = r.empty() || r.front().value(QStringLiteral("T")).IsNullOrEmpty() ? 0 : r.front().value(QStringLiteral("T")).ToDouble();
        const double peso = a[1].IsNullOrEmpty() ? 0 : a[1].ToDouble();
        const double caixas = a[3].IsNullOrEmpty() ? 0 : a[3].ToDouble();
        return Variant(peso + caixas * tara);
    });
    // The freight-table kind of the list's carrier calculation (0 by fleet, 1 by km bands).
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE"), 1,
                    [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
                        const auto r = EmbeddedSql::QuerySql(
                            h,
                            OracleDialect::ToSqlite(QStringLiteral("SELECT MAX(NVL(CF.TIPO_CALCULO_TABELA_FRETE, 0)) T FROM NORVA_VEN.ROMANEIO R "
                                           "JOIN NORVA_VEN.TRANSPORTADORA_FRETE_VENDA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA "
                                           "AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
                                           "JOIN NORVA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE "
                                           "WHERE R.SEQUENCIAL_ROMANEIO = :R")),
                            {{QStringLiteral("R"), a[0]}});
                        const Variant t = r.empty() ? Variant(Null) : r.front().value(QStringLiteral("T"));
                        return Variant(t.IsNullOrEmpty() ? 0.0 : t.ToDouble());
                    });
    // The stand-in keeps no km bands: a list priced by km bands has no band value.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO"), 1,
                    [](sqlite3*, const std::vector<Variant>&) -> Variant { return Variant(0.0); });
}

void RegisterLoadListProcedures()
{
    using EmbeddedSql::RegisterProcedure;
    // ATUALIZA_ITEM_PEDIDO(item): the item's shipped quantity and weight from its batches.
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO"), [](ProcedureCall& c) {
        const double item = ArgRomaneio(c, "ATUALIZA_ITEM_PEDIDO");
        c.Exec(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET\n"
                              "  QUANTIDADE_EXPEDIDO = (SELECT NVL(SUM(L.QUANTIDADE), 0) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I),\n"
                              "  QUANTIDADE_PESO = (SELECT NVL(SUM(L.PESO), 0) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)\n"
                              " WHERE SEQUENCIAL_ITEM_PEDIDO = :I AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)"),
               {{QStringLiteral("I"), Variant(item)}});
    });
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL"), [](ProcedureCall& c) {
        const double romaneio = ArgRomaneio(c, "CALCULAR_FRETE_MANUAL");
        RateiaFreteRomaneio(c, romaneio,
                            QStringLiteral("NVL((SELECT RO.VALOR_FRETE_TABELA FROM NORVA_VEN.ROMANEIO RO WHERE RO.SEQUENCIAL_ROMANEIO = :R), 0)"));
    });
    // The automatic calculation takes the rate of the carrier's table for the vehicle's fleet.
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO"), [](ProcedureCall& c) {
        const double romaneio = ArgRomaneio(c, "CALCULAR_FRETE_AUTOMATICO");
        RateiaFreteRomaneio(c, romaneio,
                            QStringLiteral("NVL((SELECT MAX(F.VALOR) FROM NORVA_VEN.ROMANEIO RO\n"
                                           "  JOIN NORVA_VEN.TRANSPORTADORA_FRETE_VENDA T ON T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA\n"
                                           "   AND T.CODIGO_EMPRESA = RO.CODIGO_EMPRESA\n"
                                           "  JOIN NORVA_VEN.PRECO_FRETE_DESTINO_ITEM I ON I.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"
                                           "  JOIN NORVA_VEN.PRECO_FRETE_DESTINO_FROTA F ON F.ID_PRECO_FRETE_DESTINO_ITEM = I.ID_PRECO_FRETE_DESTINO_ITEM\n"
                                           "  JOIN NORVA_FRO.EQUIPAMENTO E ON E.ID_TIPO_FROTA = F.ID_TIPO_FROTA AND E.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO\n"
                                           " WHERE RO.SEQUENCIAL_ROMANEIO = :R), 0)"));
    });
}

} // namespace StandIn
