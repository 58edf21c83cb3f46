#pragma once
// TF_Numero_Nota: "Formulário Inicial", the first form number of an invoice print. It
// opens with the expected number; OK and Cancel both keep the typed value in the
// caller's text, and ok tells which one closed it.
#include "framework/bases/C_Filter.h"
#include "platform/ui/Editors.h"

class TF_Numero_Nota : public TFilter {
    NF_CLASS(TF_Numero_Nota, TFilter)
public:
    explicit TF_Numero_Nota(TComponent* owner = nullptr);
    ~TF_Numero_Nota() override;

    TLabel* Label1 = nullptr; // "Número do formulário Inicial:"
    TCurrencyEdit* CurrencyEdit1 = nullptr;
    bool ok = false;

    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;
};
