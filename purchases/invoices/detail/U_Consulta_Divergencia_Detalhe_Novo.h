#pragma once
// TF_Consulta_Divergencia_Detalhe_Novo: "Detalhes Divergências", the list of an invoice's divergences found at closing. The purchase-invoice detail window creates it
// with itself, without owner, into F_Consulta_Divergencia_Detalhe_Novo, and releases it when it goes. As yet it holds
// only its frame.
#include "framework/bases/C_Form.h"

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
    NF_CLASS(TF_Consulta_Divergencia_Detalhe_Novo, TF_Single_Form)
public:
    explicit TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner);
    ~TF_Consulta_Divergencia_Detalhe_Novo() override;
};

extern TFormSlot<TF_Consulta_Divergencia_Detalhe_Novo> F_Consulta_Divergencia_Detalhe_Novo;
