#include "framework/dialogs/C_Print_Form.h"
#include "framework/dialogs/DialogToolBar.h"
#include "shell/routines/U_NORVA_BD.h"

TF_Print_Form::TF_Print_Form(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_Print_Form"));
    Position(poScreenCenter);
    SetBounds(0, 0, 480, 300);
    KeyPreview(true);
    ToolBar1 = new TToolBar(this);
    ToolBar1->Parent(this);
    ToolBar1->Height(38);
    ToolBar1->Align(alTop);
    ToolBar1->ShowCaptions(true);
    ToolBar1->ButtonHeight(36);
    ToolBar1->ButtonWidth(70);
    auto tool = [this](const QString& name, const QString& caption, const QString& hint, int left) {
        return CriaBotaoFerramenta(*this, ToolBar1, name, caption, hint, left, 70);
    };
    B_Visualiza = tool(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"), QStringLiteral("Exibe o relatório no vídeo"), 0);
    B_Imprime = tool(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprime o relatório"), 70);
    B_Sair = tool(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QString(), 140);
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    PrintDialog1 = new TPrintDialog(this);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->AddItem(QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"), QStringLiteral("Ctrl+L"));
    PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QStringLiteral("Ctrl+P"));
    PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"))->ShortCut(ShortCut(VK_ESCAPE, 0));
    OnCreate = [this](TObject* s) { FormCreate(s); };
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Print_Form::FormShow(TObject*)
{
    B_Imprime->Enabled(PermissaoAcao(QStringLiteral("print"), Name()));
    B_Visualiza->Enabled(PermissaoAcao(QStringLiteral("print"), Name()));
}

void TF_Print_Form::FormCreate(TObject*)
{
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](TObject* s) { Guarda(s, EventoVisualizaFilho); };
    B_Imprime->OnClick = [this](TObject* s) { Guarda(s, EventoImprimeFilho); };
}

void TF_Print_Form::Guarda(TObject* Sender, const TNotifyEvent& evento)
{
    ActiveControl(nullptr);
    if (BotaoClicado) return;
    BotaoClicado = true;
    try {
        if (evento) evento(Sender);
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}
