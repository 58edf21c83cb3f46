/*
 * Asks for user and password again and reports through Conectou and the modal result whether they
 * were accepted; Confirma is reached from the OK button or from leaving the password box.
 */
#include "shipping/U_ExpedicaoLogin.h"
#include "shell/routines/U_NORVA_BD.h"

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent* owner) : TF_LoginBase(owner, QStringLiteral("F_ExpedicaoLogin"))
{
    Caption(QStringLiteral("Login"));
    LUsuario->Caption(QStringLiteral("&Usuário"));
    LSenha->Caption(QStringLiteral("&Senha"));
    Label1->Caption(QStringLiteral("Digite o nome do usuário e a senha"));
    OnShow = [this](TObject*) {
        Conectou = false;
        Usuario->Text(UsuarioAtual());
        ActiveControl(Senha);
    };
    // Leaving the password with something typed is the same as OK.
    Senha->OnExit = [this](TObject*) {
        // The mrNone test keeps an exit that follows a decided result from proving the credentials
        // a second time.
        if (!Senha->Text().isEmpty() && ModalResult() == mrNone) Confirma();
    };
    OnClose = [this](TObject*, TCloseAction&) {
        if (ModalResult() != mrOk) Conectou = false;
    };
    DoCreate();
}

void TF_ExpedicaoLogin::Confirma()
{
    if (ProvaCredenciais()) {
        Conectou = true;
        ModalResult(mrOk);
        return;
    }
    Conectou = false;
    AvisaCredenciaisRecusadas();
}

void TF_ExpedicaoLogin::Cancela()
{
    Conectou = false;
    ModalResult(mrCancel);
}
