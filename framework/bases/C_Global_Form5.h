#pragma once
// TF_Global_Form5: the "5" generation's plain base form (tool-bar layout and a
// one-pixel separator panel).
#include "framework/bases/C_BaseTela.h"

class TF_Global_Form5 : public TForm {
    NF_CLASS(TF_Global_Form5, TForm)
public:
    explicit TF_Global_Form5(TComponent* owner = nullptr);

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TPanel* Panel_Separator_1;
};
