/*
 * Lays out the form in steps: the common template, the tool bar, then the embedded description,
 * from which Panel_Separator_1 is bound.
 */
#include "framework/bases/C_Global_Form5.h"

namespace {
const char* const kDescricaoGlobalForm5 =
#include "framework/bases/C_Global_Form5.dfm.inc"
    ;
} // namespace

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_Global_Form5"));
    AplicaModeloTela(*this);
    MontaBarraFerramentasTela(*this);
    DescreveBase(*this, kDescricaoGlobalForm5, QStringLiteral("framework/bases/C_Global_Form5.dfm"))
        .BIND_MEMBER(Panel_Separator_1);
}
