#pragma once
// TF_MultiCTeMotivoCancelamento: the reason a user gives for cancelling a load on the shipper
// platform. "&Confirmar" closes it with OK once the reason holds at least 20 characters (line
// breaks counted); "&Sair" closes it without OK. The caller reads edtMotivo.
#include "framework/bases/C_Form5.h"

class TMemo;
class TLabel;

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
    NF_CLASS(TF_MultiCTeMotivoCancelamento, TF_Single_Form5)
public:
    explicit TF_MultiCTeMotivoCancelamento(TComponent* owner = nullptr);
    ~TF_MultiCTeMotivoCancelamento() override;

    TSpeedButton* B_Confirmar = nullptr;
    TLabel* Label1 = nullptr;
    TMemo* edtMotivo = nullptr;

    void FormShow(TObject* Sender) override;
    void B_ConfirmarClick(TObject* Sender);
    void B_SairClick(TObject* Sender) override;
};

extern TFormSlot<TF_MultiCTeMotivoCancelamento> F_MultiCTeMotivoCancelamento;
