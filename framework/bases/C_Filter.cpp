#include "framework/bases/C_Filter.h"

TFilter::TFilter(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("Filter"));
    AplicaModeloTela(*this);
    KeyPreview(true);
    const TBarraFerramentas b = MontaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    ToolBar1 = b.ToolBar1;
    B_OK = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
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
    const TBarraFerramentas b = MontaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    ToolBar1 = b.ToolBar1;
    SpeedButton2 = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), QString());
    SpeedButton1 = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), QString());
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TFilter5::SpeedButton2Click(TObject*)
{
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
    AplicaRegraEnter(*this, Key, TRegraEnter{false, true, true});
}
