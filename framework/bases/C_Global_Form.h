#pragma once
// TF_Global_Form: the older generation's plain base form (tool-bar layout only).
#include "framework/bases/C_BaseTela.h"

class TF_Global_Form : public TForm {
    NF_CLASS(TF_Global_Form, TForm)
public:
    explicit TF_Global_Form(TComponent* owner = nullptr);
    // A screen owned by the application object.
    explicit TF_Global_Form(TApplication* app);

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;

    // Closes the form (a modal one ends with the cancel result).
    virtual void B_SairClick(TObject* Sender);

private:
    void Monta();
};
