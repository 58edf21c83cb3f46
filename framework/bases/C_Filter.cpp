/*
 * Builds two prompt forms from their embedded descriptions and routes button clicks and key
 * presses to virtual methods, so a descendant changes the behaviour by overriding them and needs
 * no rewiring.
 */
#include "framework/bases/C_Filter.h"

namespace {
const char* const kDescricaoFilter =
#include "framework/bases/C_Filter.dfm.inc"
    ;
const char* const kDescricaoFilter5 =
#include "framework/bases/C_Filter5.dfm.inc"
    ;
} // namespace

TFilter::TFilter(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("Filter"));
    AplicaModeloTela(*this);
    KeyPreview(true);
    MontaBarraFerramentasTela(*this);
    DescreveBase(*this, kDescricaoFilter, QStringLiteral("framework/bases/C_Filter.dfm"))
        .BIND_MEMBER(B_OK)
        .BIND_MEMBER(B_Cancela);
    // The lambda calls the method through the form, so an override in a descendant is what runs on
    // a click.
    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TFilter::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{true, true, false});
}

TFilter5::TFilter5(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("Filter5"));
    AplicaModeloTela(*this);
    KeyPreview(true);
    MontaBarraFerramentasTela(*this);
    DescreveBase(*this, kDescricaoFilter5, QStringLiteral("framework/bases/C_Filter5.dfm"))
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(SpeedButton1);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TFilter5::SpeedButton2Click(TObject*)
{
    // Focus must leave the control before the modal result is set; otherwise the prompt could end
    // with the last typed text not yet in its field.
    ActiveControl(nullptr);
    ModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject*)
{
    ActiveControl(nullptr);
    ModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TObject*, QChar& Key)
{
    // Key is passed by reference, so the shared rule can alter the key before the focused control
    // receives it.
    AplicaRegraEnter(*this, Key, TRegraEnter{false, true, true});
}
