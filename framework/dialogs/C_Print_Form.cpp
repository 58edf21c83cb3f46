/*
 * Builds the report prompt and wraps its view and print handlers in one guard. The constructor
 * wires the default handlers; FormCreate later stores whatever the buttons hold by then and
 * installs Guarda, which calls the stored handler.
 */
#include "framework/dialogs/C_Print_Form.h"
#include "platform/core/Application.h"
#include "framework/bases/C_BaseTela.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoPrintForm =
#include "framework/dialogs/C_Print_Form.dfm.inc"
    ;
} // namespace

TF_Print_Form::TF_Print_Form(TComponent* owner) : TForm(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoPrintForm), QStringLiteral("framework/dialogs/C_Print_Form.dfm"))
        .BIND_MEMBER(ToolBar1)
        .BIND_MEMBER(B_Visualiza)
        .BIND_MEMBER(B_Imprime)
        .BIND_MEMBER(B_Sair)
        .BIND_MEMBER(PrintDialog1)
        .BIND_MEMBER(PopupMenu1);
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_Print_Form::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{false, true, false});
}

void TF_Print_Form::FormShow(TObject*)
{
    // The right is looked up under the name the form has when shown.
    B_Imprime->Enabled(PermissaoAcao(QStringLiteral("print"), Name()));
    B_Visualiza->Enabled(PermissaoAcao(QStringLiteral("print"), Name()));
}

void TF_Print_Form::FormCreate(TObject*)
{
    // The screen behind gets repainted before this one goes on being built.
    Application->ProcessMessages();
    // Must run once: a second run would store the guard as its own inner handler, which would find
    // BotaoClicado set and return, leaving the click without effect.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](TObject* s) { Guarda(s, EventoVisualizaFilho); };
    B_Imprime->OnClick = [this](TObject* s) { Guarda(s, EventoImprimeFilho); };
}

void TF_Print_Form::Guarda(TObject* Sender, const TNotifyEvent& evento)
{
    ActiveControl(nullptr);
    // One flag serves both buttons, so a print click is also ignored while a view handler runs.
    if (BotaoClicado) return;
    BotaoClicado = true;
    try {
        if (evento) evento(Sender);
    } catch (...) {
        // Without this reset, a handler that throws would leave both buttons dead.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}
