#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos: "Título Pagar Detalhe Anexos", the dialog of the payable-title detail that edits one file attached to the title. The
// detail creates it with itself and keeps it in F_Titulo_Pagar_Detalhe_Anexos; its fields and rules grow here.
#include "framework/bases/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid2 {
    NF_CLASS(TF_Titulo_Pagar_Detalhe_Anexos, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;
};

extern TFormSlot<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;
