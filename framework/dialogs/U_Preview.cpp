#include "framework/dialogs/U_Preview.h"
#include "platform/ui/FormReader.h"
#include <QtWidgets/QScrollBar>

TFormSlot<TF_Preview> F_Preview;

namespace {
const char* const kDescricaoPreview =
#include "framework/dialogs/U_Preview.dfm.inc"
    ;
} // namespace

TF_Preview::TF_Preview(TComponent* owner) : TForm(owner)
{
    Monta();
}

TF_Preview::TF_Preview(TApplication* app) : TForm(app)
{
    Monta();
}

void VisualizaRelatorio(TRpReport* Report)
{
    F_Preview = new TF_Preview(Application);
    try {
        F_Preview->Execute(Report);
    } catch (...) {
        FreeAndNil(F_Preview);
        throw;
    }
    FreeAndNil(F_Preview);
}

void TF_Preview::Monta()
{
    RegistraNumEditDescricoes();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoPreview), QStringLiteral("framework/dialogs/U_Preview.dfm"))
        .BIND_MEMBER(ToolBar1)
        .BIND_MEMBER(B_Sair)
        .BIND_MEMBER(B_Imprime)
        .BIND_MEMBER(Panel2)
        .BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(SpeedButton4)
        .BIND_MEMBER(SpeedButton5)
        .BIND_MEMBER(SpeedButton6)
        .BIND_MEMBER(LPaginacao)
        .BIND_MEMBER(NumEdit1)
        .BIND_MEMBER(LZoom)
        .BIND_MEMBER(AdrockComboBox1)
        .BIND_MEMBER(L_Status)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(Imprime1)
        .BIND_MEMBER(Irparapgina1)
        .BIND_MEMBER(Zoom1)
        .BIND_MEMBER(Sair1);
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    SpeedButton3->OnClick = [this](TObject*) { ppViewer1->FirstPage(); };
    SpeedButton4->OnClick = [this](TObject*) { ppViewer1->PriorPage(); };
    SpeedButton5->OnClick = [this](TObject*) { ppViewer1->NextPage(); };
    SpeedButton6->OnClick = [this](TObject*) { ppViewer1->LastPage(); };
    Imprime1->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    Irparapgina1->OnClick = [this](TObject*) { NumEdit1->SetFocus(); };
    Zoom1->OnClick = [this](TObject*) { AdrockComboBox1->SetFocus(); };
    Sair1->OnClick = [this](TObject* s) { B_SairClick(s); };

    ppViewer1 = new TRpViewer;
    ppViewer1->DeadSpace = 30;
    ViewerControl = new TWinControl(this, ppViewer1);
    ViewerControl->Name(QStringLiteral("ppViewer1"));
    ViewerControl->Parent(this);
    ViewerControl->Align(alClient);
    ppViewer1->OnPageChange = [this] { NumEdit1->Value(ppViewer1->AbsolutePageNo()); };
    ppViewer1->OnStatusChange = [this] { L_Status->Caption(ppViewer1->Status()); };

    OnShow = [this](TObject* s) { FormShow(s); };
    NumEdit1->OnEnter = [this](TObject* s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    AdrockComboBox1->OnChange = [this](TObject* s) { AdrockComboBox1Change(s); };
}

void TF_Preview::Execute(TRpReport* Report)
{
    ppViewer1->SetReport(Report);
    ShowModal();
}

void TF_Preview::FormShow(TObject*)
{
    Executed = false;
    AdrockComboBox1->ItemIndex(0);
    ppViewer1->SetZoomSetting(zsPageWidth);
    ActiveControl(NumEdit1);
}

void TF_Preview::NumEdit1Enter(TObject*)
{
    if (Executed) return;
    ppViewer1->Generate();
    Executed = true;
}

void TF_Preview::VaiParaPagina() { ppViewer1->GotoPage(static_cast<int>(NumEdit1->Value())); }

void TF_Preview::NumEdit1Exit(TObject*) { VaiParaPagina(); }

void TF_Preview::AdrockComboBox1Change(TObject*)
{
    const int i = AdrockComboBox1->ItemIndex();
    if (i < 0) return;
    const QString z = AdrockComboBox1->Items()[i];
    if (z == QStringLiteral("Largura da Página")) ppViewer1->SetZoomSetting(zsPageWidth);
    else if (z == QStringLiteral("Página Inteira")) ppViewer1->SetZoomSetting(zsWholePage);
    else if (z == QLatin1String("Tamanho Normal")) ppViewer1->SetZoomSetting(zs100Percent);
    else ppViewer1->SetZoomPercentage(QString(z).remove(QLatin1Char('%')).toInt());
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_Preview::NumEdit1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    const bool ctrlAlone = (Shift & (ssCtrl | ssShift | ssAlt)) == ssCtrl;
    const bool atBottom = v->value() >= v->maximum();
    switch (Key) {
    case VK_RETURN: VaiParaPagina(); break;
    case VK_PRIOR:
        if (v->value() > v->minimum()) v->setValue(v->value() - 10 * v->singleStep());
        else {
            ppViewer1->PriorPage();
            v->setValue(v->maximum());
        }
        break;
    case VK_NEXT:
        if (!atBottom) v->setValue(v->value() + 10 * v->singleStep());
        else {
            ppViewer1->NextPage();
            v->setValue(v->minimum());
        }
        break;
    case VK_HOME:
        if (ctrlAlone) ppViewer1->FirstPage();
        else v->setValue(v->minimum());
        break;
    case VK_END:
        if (ctrlAlone) ppViewer1->LastPage();
        else v->setValue(v->maximum());
        break;
    case VK_UP: v->setValue(v->value() - v->singleStep()); break;
    case VK_DOWN: v->setValue(v->value() + v->singleStep()); break;
    case VK_LEFT: h->setValue(h->value() - h->singleStep()); break;
    case VK_RIGHT: h->setValue(h->value() + h->singleStep()); break;
    default: return;
    }
    Key = 0;
}
