#pragma once
// TF_AtualizaObservacaoNota: the remarks of the invoices selected on the billed-invoice
// screen, shown from its current invoice and replaced or appended to on OK.
#include "framework/bases/C_Filter.h"
#include "platform/ui/StdCtrls.h"

class TF_AtualizaObservacaoNota : public TFilter {
    NF_CLASS(TF_AtualizaObservacaoNota, TFilter)
public:
    explicit TF_AtualizaObservacaoNota(TComponent* owner = nullptr);
    ~TF_AtualizaObservacaoNota() override;

    TGroupBox* GroupBox1 = nullptr;
    TMemo* Memo1 = nullptr;
    TLabel* Label1 = nullptr;
    TRadioButton* RadioButton1 = nullptr; // "Sobrepor"
    TRadioButton* RadioButton2 = nullptr; // "Acrescentar"

    void FormShow(TObject* Sender);
    void B_OKClick(TObject* Sender) override;
};
