#pragma once
// TF_DevolucaoDigitacaoPedido: "Digitação Pedido", the record editor of the order on
// which a re-billing return sells the returned goods again. It edits the goods-return
// wizard's Q_Pedido: the wizard opens it with NovoRegistro for a new order.
#include "framework/bases/C_DetailGrid2.h"

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    NF_CLASS(TF_DevolucaoDigitacaoPedido, TF_DetailGrid2)
public:
    explicit TF_DevolucaoDigitacaoPedido(TComponent* owner);
    ~TF_DevolucaoDigitacaoPedido() override;
};

extern TFormSlot<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;
