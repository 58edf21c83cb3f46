#pragma once
// TF_Titulo_Pagar_Detalhe_Custo: "Distribuição Financeira", the dialog of the payable-title detail that edits one cost-allocation row of the title. The
// detail creates it with itself and keeps it in F_Titulo_Pagar_Detalhe_Custo; its fields and rules grow here.
#include "framework/bases/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Custo, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;
