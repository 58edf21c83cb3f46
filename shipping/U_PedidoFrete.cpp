/*
 * Works out the ICMS retained on an order's freight from the rate and base the caller has put in
 * the object and, when asked, stores the result together with its inputs on that order's row.
 */
#include "shipping/U_PedidoFrete.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar)
{
    // The rate is a percentage: 12 on a base of 1000.55 gives 120.066, which becomes 120.07.
    const double valor = RoundTo(FAliquota / 100 * FBase, -2);
    if (pGravar) {
        // FBase fills both the base and the service value, so the two columns are equal after this
        // write.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO\n"
                               "   SET FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
                               "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
                               "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
                               "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,\n"
                               "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO\n"
                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"FRETE_BASE_ICMS_RETENCAO", Variant(FBase)},
                 {"FRETE_ALIQUOTA_ICMS_RETENCAO", Variant(FAliquota)},
                 {"FRETE_VALOR_ICMS_RETENCAO", Variant(valor)},
                 {"FRETE_CFOP_RETENCAO", Variant(FCFOP)},
                 {"FRETE_VALOR_SERVICO_RETENCAO", Variant(FBase)},
                 {"SEQUENCIAL_PEDIDO", Variant(FSeqPedido)}});
    }
    return Variant(valor);
}
