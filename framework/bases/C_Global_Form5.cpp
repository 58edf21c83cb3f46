#include "framework/bases/C_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_Global_Form5"));
    AplicaModeloTela(*this);
    const TBarraFerramentas b = MontaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Bevel_Panel = b.Bevel_Panel;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Panel_Separator_1 = new TPanel(this);
    Panel_Separator_1->Name(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->Parent(this);
    Panel_Separator_1->Align(alTop);
    Panel_Separator_1->Height(1);
    Panel_Separator_1->BevelOuter(bvNone);
    Panel_Separator_1->Caption(QString());
}
