#pragma once
// TFilter and TFilter5: the bases of the small modal prompts that ask for parameters
// before an action. TFilter's buttons only close the prompt (a descendant binds its
// own OK handler, checks its fields and sets the modal result itself); TFilter5's take
// the focus off the current control first, so an edit in progress reaches its field,
// and end the prompt with OK or Cancel.
#include "framework/bases/C_BaseTela.h"

class TFilter : public TForm {
    NF_CLASS(TFilter, TForm)
public:
    explicit TFilter(TComponent* owner = nullptr);
    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    virtual void B_OKClick(TObject* Sender) { Close(); }
    virtual void B_CancelaClick(TObject* Sender) { Close(); }
    virtual void FormKeyPress(TObject* Sender, QChar& Key);
};

class TFilter5 : public TForm {
    NF_CLASS(TFilter5, TForm)
public:
    explicit TFilter5(TComponent* owner = nullptr);
    TPanel* Panel_ToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* SpeedButton2; // OK
    TSpeedButton* SpeedButton1; // Cancel
    virtual void SpeedButton2Click(TObject* Sender);
    virtual void SpeedButton1Click(TObject* Sender);
    virtual void FormKeyPress(TObject* Sender, QChar& Key);
};
