#pragma once
// TF_eDocValidaNumeroNota ("Formulário de Confirmação"): before invoices are printed on
// paper forms the user types the number of the next form; OK closes only when it is the
// expected number.
#include "framework/bases/C_Filter.h"
#include "platform/ui/StdCtrls.h"

class TF_eDocValidaNumeroNota : public TFilter5 {
    NF_CLASS(TF_eDocValidaNumeroNota, TFilter5)
public:
    explicit TF_eDocValidaNumeroNota(TComponent* owner = nullptr);
    void SpeedButton2Click(TObject* Sender) override;

    double v_numero_nota = 0;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
};
