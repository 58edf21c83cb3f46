#include "shipping/U_PedidoFrete.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar)
{
    const double valor = RoundTo(FAliquota / 100 * FBase, -2);
    if (pGravar) {
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.PEDIDO"));
        q.SQL.Add(QStringLiteral("   SET FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,"));
        q.SQL.Add(QStringLiteral("       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,"));
        q.SQL.Add(QStringLiteral("       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,"));
        q.SQL.Add(QStringLiteral("       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,"));
        q.SQL.Add(QStringLiteral("       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO"));
        q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        q.ParamByName(QStringLiteral("FRETE_BASE_ICMS_RETENCAO")).AsFloat(FBase);
        q.ParamByName(QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO")).AsFloat(FAliquota);
        q.ParamByName(QStringLiteral("FRETE_VALOR_ICMS_RETENCAO")).AsFloat(valor);
        q.ParamByName(QStringLiteral("FRETE_CFOP_RETENCAO")).AsFloat(FCFOP);
        q.ParamByName(QStringLiteral("FRETE_VALOR_SERVICO_RETENCAO")).AsFloat(FBase);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(FSeqPedido);
        q.ExecSQL();
    }
    return Variant(valor);
}
