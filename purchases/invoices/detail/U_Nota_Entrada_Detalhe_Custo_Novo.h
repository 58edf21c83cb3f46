#pragma once
// TF_Nota_Entrada_Detalhe_Custo_Novo: "Detalhes Distribuição Financeira", the dialog of one row of the invoice's financial cost distribution. The purchase-invoice detail window creates it
// with itself, without owner, into F_Nota_Entrada_Detalhe_Custo_Novo, and releases it when it goes. As yet it holds
// only its frame.
#include "framework/bases/C_DetailGrid2.h"

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Custo_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Custo_Novo() override;
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;
