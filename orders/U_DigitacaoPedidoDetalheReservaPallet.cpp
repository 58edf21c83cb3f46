/*
 * Lists pallets with their available amount and reserves the marked ones for an order line until
 * its open quantity is used up. The statement groups the free boxes by pallet, and the base shows,
 * searches and walks the rows. B_GravaClick keeps a running remainder that both of its callbacks
 * share: the writer lowers it and the condition stops the walk.
 */
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "orders/RegrasDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cmath>

namespace {
// The literal comes from the included file and goes to Constroi as the form's description.
const char* const kDescricaoReservaPallet =
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.dfm.inc"
    ;
// The boxes as the box selection takes them, by pallet, chamber and address, with the
// earliest dates and what is available: the boxes' quantities for a product moved by
// quantity ('L'), else the number of boxes.
const char* const kSqlPallets = R"SQL(SELECT TMP.* FROM (
SELECT 0 SELECIONADO, L.ID_PALLET_EXPEDICAO ID_PALLET, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,
       MIN(L.DATA_PRODUCAO) MENOR_DATA_PRODUCAO, MIN(L.DATA_VALIDADE) MENOR_DATA_VALIDADE,
       SUM(DECODE(PR.FORMA_MOVIMENTACAO, 'L', L.QUANTIDADE, 1)) DISPONIVEL
  FROM NORVA_PCP.LOTE_ENTRADA L, NORVA_PCP.PALLET_EXPEDICAO PA, NORVA_MAT.ENDERECO E, NORVA_MAT.CAMARA C, NORVA_VEN.PRODUTO PR,
       NORVA_MAT.ALMOXARIFADO A
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24
   AND PR.PRINCIPAL = 1
   AND PA.ID_PALLET = L.ID_PALLET_EXPEDICAO
   AND E.ID_ENDERECO = NVL(PA.ID_ENDERECO, L.ID_ENDERECO)
   AND C.ID_CAMARA = E.ID_CAMARA
   AND C.NAO_DISPONIVEL_VENDA = 0
   AND A.CODIGO_ALMOXARIFADO = C.CODIGO_ALMOXARIFADO
   AND EXISTS (SELECT 1 FROM NORVA_VEN.PARAMETROS PAR
                WHERE PAR.CODIGO_EMPRESA = A.CODIGO_EMPRESA AND C.ID_CAMARA <> NVL(PAR.ID_CAMARA_SEPARACAO, 0))
   AND PA.SITUACAO IN ('C', 'I')
   AND L.EXPEDIDO = 0
   AND L.CANCELADO = 0
   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.LOTE_SEPARACAO_OCORRENCIA O WHERE O.ID_PALLET = L.ID_PALLET_EXPEDICAO AND O.DATA_ESTORNO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_RESERVA_PALLET RP WHERE RP.ID_PALLET = L.ID_PALLET_EXPEDICAO AND RP.DATA_CANCELAMENTO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_RESERVA_CAIXA RC WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND RC.DATA_CANCELAMENTO IS NULL)
 GROUP BY L.ID_PALLET_EXPEDICAO, C.DESCRICAO, E.DESCRICAO
 ORDER BY MIN(L.DATA_PRODUCAO), E.DESCRICAO) TMP)SQL";
} // namespace

// Reserved boxes are left out one by one before the grouping: a pallet of 10 boxes with 1 reserved
// on its own is still listed, with 9 available if the product is counted by box. A reservation of
// the pallet itself removes it entirely.
TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto& produto)
    : TF_DigitacaoPedidoDetalheReservaBase(produto, "F_DigitacaoPedidoDetalheReservaPallet", QString::fromUtf8(kSqlPallets),
                                           " WHERE TMP.ID_PALLET LIKE :PESQUISA")
{
    Constroi(QString::fromUtf8(kDescricaoReservaPallet), QStringLiteral("orders/U_DigitacaoPedidoDetalheReservaPallet.dfm"));
}

// Runs here because the object is still of this class at this point.
TF_DigitacaoPedidoDetalheReservaPallet::~TF_DigitacaoPedidoDetalheReservaPallet() { BeforeDestruction(); }

void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(TObject*)
{
    // The chosen pallets are reserved until the line's quantity is covered.
    double faltam = Faltam();
    // Both callbacks hold `faltam` by reference, which is sound because ReservaMarcados finishes
    // before this method returns.
    ReservaMarcados(
        QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"),
        [this, &faltam](TQuery& q) {
            const double disponivel = NumeroCampo(q, QStringLiteral("DISPONIVEL"));
            // The pallets are handed over one at a time, so the list that comes back is read at
            // its first entry, this pallet's share of the remainder.
            const double reserva = subdialogo::DistribuiReservaPallet(faltam, {disponivel}).front();
            Executa(QStringLiteral("insert into norva_ven.item_reserva_pallet (sequencial_item_pedido,id_pallet,data_reserva, usuario_reserva, "
                                   "quantidade_reservada) values  (:sequencial_item_pedido,:id_pallet,sysdate,user,:quantidade_reservada) "),
                    {{"sequencial_item_pedido", Variant(ItemPedido())},
                     {"id_pallet", q.FieldByName(QStringLiteral("ID_PALLET")).Value()},
                     {"quantidade_reservada", Variant(reserva)}});
            // The whole rounded availability is taken off, not the reserved share. With 100 left
            // and pallets of 60, 60 and 30, the remainder goes 100, 40, -20, and the third pallet
            // is not written even if marked.
            faltam -= std::round(disponivel);
        },
        [&faltam] { return faltam > 0; });
}
