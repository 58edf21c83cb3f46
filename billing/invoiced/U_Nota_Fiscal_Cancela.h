#pragma once
// TF_Nota_Fiscal_Cancela: the cancellation of the billed-invoice screen's current
// (printed) invoice: the reason is stored, the database's cancellation runs where the
// branch or the billing method asks for it, distributed lots are freed and the order is
// marked cancelled, all in one transaction.
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Nota_Faturada;

class TF_Nota_Fiscal_Cancela : public TFilter {
    NF_CLASS(TF_Nota_Fiscal_Cancela, TFilter)
public:
    explicit TF_Nota_Fiscal_Cancela(TComponent* owner = nullptr);
    ~TF_Nota_Fiscal_Cancela() override;

    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TQuery Q_Nota{kDataBase};

    void FormShow(TObject* Sender);
    void B_OKClick(TObject* Sender) override;
    // The cancellation itself (after the confirmation).
    void Cancela();
};
