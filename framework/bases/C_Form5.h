#pragma once
// TF_Single_Form5: the "5" generation's plain screen base. As TF_Single_Form, but
// Enter in a memo starts a new line.
#include "framework/bases/C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    NF_CLASS(TF_Single_Form5, TF_Global_Form5)
public:
    explicit TF_Single_Form5(TComponent* owner = nullptr);
    ~TF_Single_Form5() override;

    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;

    // Descendants that override these call the inherited handler first.
    virtual void B_SairClick(TObject* Sender);
    virtual void Sair1Click(TObject* Sender);
    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void FormDestroy(TObject* Sender);
    virtual void FormKeyPress(TObject* Sender, QChar& Key);
};
