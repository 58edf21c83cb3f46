#pragma once
// TF_Nota_Entrada_Detalhe_Anexos_Novo: "Detalhes Anexos", the dialog of one of the invoice's attachments. The purchase-invoice detail window creates it
// with itself, without owner, into F_Nota_Entrada_Detalhe_Anexos_Novo, and releases it when it goes. As yet it holds
// only its frame.
#include "framework/bases/C_DetailGrid5.h"

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Anexos_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Anexos_Novo() override;
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;
