#pragma once
// TF_DigitacaoPedidoDetalheReservaPallet ("Detalhe - Seleção de Pallet"): the whole pallets
// in stock of the line's product that may be reserved for it.
#include "orders/U_DigitacaoPedidoDetalheReserva.h"

class TF_DigitacaoPedidoDetalheReservaPallet : public TF_DigitacaoPedidoDetalheReservaBase {
    NF_CLASS(TF_DigitacaoPedidoDetalheReservaPallet, TF_DigitacaoPedidoDetalheReservaBase)
public:
    explicit TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto& produto);
    ~TF_DigitacaoPedidoDetalheReservaPallet() override;
    // Reserves the marked pallets, in order, while something is left of the line.
    void B_GravaClick(TObject* Sender) override;
};
