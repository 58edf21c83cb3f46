/*
 * Lists the single boxes that can be reserved for an order line and inserts one reservation per
 * marked box. The constructor gives the base its statement and a filter on the box number; the
 * base does the searching, the marking and the walk over the rows. B_GravaClick adds only the
 * question and the insert. A written reservation takes its box out of the next selection.
 */
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The included file supplies the string literal itself, which the constructor passes to Constroi.
const char* const kDescricaoReservaCaixa =
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.dfm.inc"
    ;
// The boxes of the product past its incubation time, main products in a chamber for sale of
// the sales parameters' company (not its separation chamber), on a closed or stocked pallet,
// neither shipped nor cancelled, their pallet without open separation occurrence or pallet
// reservation, the box without reservation.
const char* const kSqlCaixas = R"SQL(SELECT T.* FROM (
SELECT 0 SELECIONADO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.ID_PALLET_EXPEDICAO ID_PALLET, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,
       L.DATA_PRODUCAO, L.DATA_VALIDADE
  FROM NORVA_PCP.LOTE_ENTRADA L, NORVA_PCP.PALLET_EXPEDICAO PA, NORVA_MAT.ENDERECO E, NORVA_MAT.CAMARA C, NORVA_VEN.PRODUTO PR,
       NORVA_MAT.ALMOXARIFADO A
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24
   AND PR.PRINCIPAL = 1
   AND PA.ID_PALLET(+) = L.ID_PALLET_EXPEDICAO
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
 ORDER BY L.DATA_PRODUCAO, E.DESCRICAO) T)SQL";
} // namespace

// The filter uses the alias T of the outer select, because it is appended after the whole inner
// statement. Inside, the incubation time is in hours: 48 / 24 gives 2, so a box must be dated at
// least two days before now.
TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto& produto)
    : TF_DigitacaoPedidoDetalheReservaBase(produto, "F_DigitacaoPedidoDetalheReservaCaixa", QString::fromUtf8(kSqlCaixas),
                                           " WHERE T.NUMERO_CAIXA LIKE :PESQUISA")
{
    Constroi(QString::fromUtf8(kDescricaoReservaCaixa), QStringLiteral("orders/U_DigitacaoPedidoDetalheReservaCaixa.dfm"));
}

// Called here while the object is still of this class; in the base destructor its overrides would
// no longer be reached.
TF_DigitacaoPedidoDetalheReservaCaixa::~TF_DigitacaoPedidoDetalheReservaCaixa() { BeforeDestruction(); }

void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(TObject*)
{
    // Every chosen box is reserved, also past the line's quantity.
    ReservaMarcados(QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), [this](TQuery& q) {
        // Oracle fills in the time and the session's user. The cancellation date is not written,
        // and a row with that date null is what the last NOT EXISTS of kSqlCaixas looks for.
        Executa(QStringLiteral("insert into norva_ven.item_reserva_caixa (sequencial_item_pedido,id_lote_Entrada,data_reserva, usuario_reserva) "
                               "values  (:sequencial_item_pedido,:id_lote_Entrada,sysdate,user) "),
                {{"sequencial_item_pedido", Variant(ItemPedido())}, {"id_lote_Entrada", q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value()}});
    });
}
