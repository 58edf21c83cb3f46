#pragma once
// TF_Faturamento: the outgoing-billing screen, "Faturamento de Saída", the module's
// hub that executa_faturamento opens.
#include "platform/ui/Forms.h"

class TF_Faturamento : public TForm {
    NF_CLASS(TF_Faturamento, TForm)
public:
    explicit TF_Faturamento(TApplication* app);
    ~TF_Faturamento() override;
};

// Set while the screen is being created, so its own creation code may use it.
extern TF_Faturamento* F_Faturamento;
