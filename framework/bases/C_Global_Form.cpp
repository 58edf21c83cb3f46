/*
 * Both constructors build the tool-bar layout through Monta; a derived class's constructor then
 * runs on a form already laid out.
 */
#include "framework/bases/C_Global_Form.h"

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) { Monta(); }

TF_Global_Form::TF_Global_Form(TApplication* app) : TForm(app) { Monta(); }

void TF_Global_Form::Monta()
{
    Name(QStringLiteral("F_Global_Form"));
    AplicaModeloTela(*this);
    MontaBarraFerramentasTela(*this);
}

void TF_Global_Form::B_SairClick(TObject*)
{
    Close();
}
