#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia: "Detalhes Ocorrências", the dialog of the payable-title detail that edits one occurrence recorded on the title. The
// detail creates it with itself and keeps it in F_Titulo_Pagar_Detalhe_Ocorrencia; its fields and rules grow here.
#include "framework/bases/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;
