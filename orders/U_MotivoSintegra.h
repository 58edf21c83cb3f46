#pragma once
// TF_MotivoSintegra: the reason a user gives for releasing an order that the client's
// taxpayer-registration check holds back. `ok` is true only when "Ok" closed it with a
// reason; the caller then records the text of Memo1.
#include "framework/bases/C_Form5.h"

class TMemo;

class TF_MotivoSintegra : public TF_Single_Form5 {
    NF_CLASS(TF_MotivoSintegra, TF_Single_Form5)
public:
    explicit TF_MotivoSintegra(TComponent* owner = nullptr);
    ~TF_MotivoSintegra() override;

    TMemo* Memo1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    bool ok = false;

    void FormShow(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};
