#pragma once
// TF_DigitacaoPedidoDetalheReservaCaixa ("Detalhe - Seleção de Caixas"): the boxes in stock
// of the line's product that may be reserved for it.
#include "orders/U_DigitacaoPedidoDetalheReserva.h"

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DigitacaoPedidoDetalheReservaBase {
    NF_CLASS(TF_DigitacaoPedidoDetalheReservaCaixa, TF_DigitacaoPedidoDetalheReservaBase)
public:
    explicit TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto& produto);
    ~TF_DigitacaoPedidoDetalheReservaCaixa() override;
    // Reserves the marked boxes, in order, up to what is left of the line.
    void B_GravaClick(TObject* Sender) override;
};
