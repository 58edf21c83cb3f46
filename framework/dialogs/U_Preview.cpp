#include "framework/dialogs/U_Preview.h"
#include "framework/dialogs/DialogToolBar.h"
#include <QtWidgets/QScrollBar>

TFormSlot<TF_Preview> F_Preview;

TF_Preview::TF_Preview(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_Preview"));
    Caption(QStringLiteral("Visualização"));
    SetBounds(0, 0, 900, 640);
    WindowState(wsMaximized);

    ToolBar1 = new TToolBar(this);
    ToolBar1->Parent(this);
    ToolBar1->Height(38);
    ToolBar1->Align(alTop);
    ToolBar1->ShowCaptions(true);
    ToolBar1->ButtonHeight(36);
    ToolBar1->ButtonWidth(64);
    auto tool = [this](const QString& name, const QString& caption, const QString& hint, int left) {
        return CriaBotaoFerramenta(*this, ToolBar1, name, caption, hint, left, 64, true);
    };
    B_Sair = tool(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), 0);
    B_Imprime = tool(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"), 64);
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };

    Panel2 = new TPanel(this);
    Panel2->Parent(this);
    Panel2->Height(34);
    Panel2->Align(alTop);
    Panel2->Caption(QString());
    auto speed = [this](const QString& name, const QString& caption, const QString& hint, int left) {
        auto* b = new TSpeedButton(this);
        b->Name(name);
        b->Caption(caption);
        b->Hint(hint);
        b->ShowHint(true);
        b->Parent(Panel2);
        b->SetBounds(left, 5, 28, 24);
        return b;
    };
    SpeedButton3 = speed(QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"), 8);
    SpeedButton4 = speed(QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"), 38);
    SpeedButton5 = speed(QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"), 188);
    SpeedButton6 = speed(QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"), 218);
    SpeedButton3->OnClick = [this](TObject*) { ppViewer1->FirstPage(); };
    SpeedButton4->OnClick = [this](TObject*) { ppViewer1->PriorPage(); };
    SpeedButton5->OnClick = [this](TObject*) { ppViewer1->NextPage(); };
    SpeedButton6->OnClick = [this](TObject*) { ppViewer1->LastPage(); };
    LPaginacao = new TLabel(this);
    LPaginacao->Parent(Panel2);
    LPaginacao->Caption(QStringLiteral("Paginação"));
    LPaginacao->SetBounds(70, 9, 64, 16);
    NumEdit1 = new TNumEdit(this);
    NumEdit1->Name(QStringLiteral("NumEdit1"));
    NumEdit1->Parent(Panel2);
    NumEdit1->SetBounds(136, 6, 48, 22);
    NumEdit1->Decimals(0);
    NumEdit1->Alignment(taCenter);
    NumEdit1->Hint(QStringLiteral("Ir para a página ..."));
    NumEdit1->TabOrder(0);
    LPaginacao->FocusControl(NumEdit1);
    LZoom = new TLabel(this);
    LZoom->Parent(Panel2);
    LZoom->Caption(QStringLiteral("Zoom"));
    LZoom->SetBounds(256, 9, 40, 16);
    AdrockComboBox1 = new TComboBox(this);
    AdrockComboBox1->Name(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->Parent(Panel2);
    AdrockComboBox1->Style(csDropDownList);
    AdrockComboBox1->Hint(QStringLiteral("Zoom"));
    AdrockComboBox1->SetBounds(300, 6, 150, 22);
    AdrockComboBox1->Items().Assign(QStringList{QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                                                QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                                                QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                                                QStringLiteral("150%")});
    LZoom->FocusControl(AdrockComboBox1);

    auto* bottom = new TPanel(this);
    bottom->Parent(this);
    bottom->Height(22);
    bottom->Align(alBottom);
    bottom->Caption(QString());
    L_Status = new TLabel(this);
    L_Status->Name(QStringLiteral("L_Status"));
    L_Status->Parent(bottom);
    L_Status->Caption(QStringLiteral("..."));
    L_Status->SetBounds(8, 3, 600, 16);

    ppViewer1 = new TRpViewer;
    ppViewer1->DeadSpace = 30;
    ViewerControl = new TWinControl(this, ppViewer1);
    ViewerControl->Name(QStringLiteral("ppViewer1"));
    ViewerControl->Parent(this);
    ViewerControl->Align(alClient);
    ppViewer1->OnPageChange = [this] { NumEdit1->Value(ppViewer1->AbsolutePageNo()); };
    ppViewer1->OnStatusChange = [this] { L_Status->Caption(ppViewer1->Status()); };

    PopupMenu1 = new TPopupMenu(this);
    Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QStringLiteral("Ctrl+P"),
                                   [this](TObject* s) { B_ImprimeClick(s); });
    Irparapgina1 = PopupMenu1->AddItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."), QStringLiteral("Ctrl+G"),
                                       [this](TObject*) { NumEdit1->SetFocus(); });
    Zoom1 = PopupMenu1->AddItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QStringLiteral("Ctrl+Z"),
                                [this](TObject*) { AdrockComboBox1->SetFocus(); });
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QString(), [this](TObject* s) { B_SairClick(s); });
    Sair1->ShortCut(ShortCut(VK_ESCAPE, 0));
    PopupMenu(PopupMenu1);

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
