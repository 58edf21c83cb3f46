#pragma once
// Consultation screen: a plain screen with details, print and chart buttons (the "5"
// generation is C_Consult_Form5).
#include "framework/bases/C_Form.h"
#include "platform/ui/Dialogs.h"

class TF_Consult_Form : public TF_Single_Form {
    NF_CLASS(TF_Consult_Form, TF_Single_Form)
public:
    explicit TF_Consult_Form(TComponent* owner = nullptr);
    TSpeedButton* b_legenda = nullptr;
    TSpeedButton* b_grafico = nullptr;
    TSpeedButton* b_detalhe = nullptr;
    TSpeedButton* b_imprime = nullptr;
    TPrintDialog* PrintDialog1 = nullptr;
};
