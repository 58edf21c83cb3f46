#include "billing/U_DevolucaoDigitacaoPedido.h"

TFormSlot<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    Caption(QStringLiteral("Digitação Pedido"));
    DoCreate();
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() { BeforeDestruction(); }
