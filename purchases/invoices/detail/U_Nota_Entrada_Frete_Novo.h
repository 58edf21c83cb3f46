#pragma once
// TF_Nota_Entrada_Frete_Novo: "Rateio de Frete", the freight-apportioning dialog over the detail window's freight-invoice list. The purchase-invoice detail window creates it
// with itself, without owner, into F_Nota_Entrada_Frete_Novo, and releases it when it goes. As yet it holds
// only its frame.
#include "framework/bases/C_DetailGrid2.h"

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Frete_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Frete_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Frete_Novo() override;
};

extern TFormSlot<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;
