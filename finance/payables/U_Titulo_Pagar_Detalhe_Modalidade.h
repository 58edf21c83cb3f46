#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade: "Modalidade de Pagamento", the dialog of the payable-title detail that edits one payment modality of the title, on the page of its paying bank. The
// detail creates it with itself and keeps it in F_Titulo_Pagar_Detalhe_Modalidade; its fields and rules grow here.
#include "framework/bases/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Modalidade, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;
