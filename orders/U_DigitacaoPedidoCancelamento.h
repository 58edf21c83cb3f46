#pragma once
// TF_DigitacaoPedidoCancelamento ("Motivo Cancelamento Pedido"): the reason a user gives
// for cancelling an order. Confirming voids the order's card payment first (the card
// transaction and its payment link at the acquirer) and only then cancels the order in
// the database with the reason; a card void that fails cancels nothing.
#include "framework/bases/C_Form5.h"
#include <functional>
#include <memory>

class TQuery;
class TDataSource;
class TcxLookupComboBox;
class TCieloCheckout;

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoCancelamento, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoCancelamento(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoCancelamento() override;

    double pedido = 0;   // the order's key
    TLabel* lblMotivo = nullptr;
    TcxLookupComboBox* cmbMotivo = nullptr;
    TSpeedButton* btnConfirmar = nullptr;
    std::unique_ptr<TQuery> Q_Motivo;
    std::unique_ptr<TDataSource> DS_Motivo;
    std::unique_ptr<TQuery> Q_Pedido;

    void FormShow(TObject* Sender) override;
    void btnConfirmarClick(TObject* Sender);
    // True when the order may be cancelled: no card payment to void, or its void and the
    // deletion of its link were accepted. An acquirer failure raises its error.
    bool cancelaPagamentoCartao(const QString& ASequencialPedido);

    // Each acquirer call gets a checkout object of its own; a test hands in its own.
    static std::function<std::unique_ptr<TCieloCheckout>()> CriaCheckout;
};

extern TFormSlot<TF_DigitacaoPedidoCancelamento> F_DigitacaoPedidoCancelamento;
