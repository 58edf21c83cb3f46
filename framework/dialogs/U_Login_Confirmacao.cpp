/*
 * Asks for a database user and password and reports whether they connect. The base builds the
 * dialog, wires the keys and offers the credential check and the lookup of one right; the derived
 * dialog decides what confirming and cancelling mean. On success the proven user stays in
 * current_user and conectou turns true, and the caller can then ask for a right of the user in the
 * box.
 */
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Login_Confirmacao> F_Login_Confirmacao;

namespace {
const char* const kDescricaoLogin =
#include "framework/dialogs/U_Login_Confirmacao.dfm.inc"
    ;
} // namespace

TF_LoginBase::TF_LoginBase(TComponent* owner, const QString& name) : TFilter(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoLogin), QStringLiteral("framework/dialogs/U_Login_Confirmacao.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(LUsuario)
        .BIND_MEMBER(Usuario)
        .BIND_MEMBER(LSenha)
        .BIND_MEMBER(Senha);
    // One description serves every login dialog; each keeps its own name.
    Name(name);

    Query1 = std::make_unique<TQuery>(kDataBase);
    Query1->SQL.Text(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));

    // The prompt's Enter rule does not apply here: Enter only does what each box's own
    // keys say (confirm in the password; in the release dialog, move on from the user).
    OnKeyPress = nullptr;

    // The boxes exist only after the builder above has bound them, so the handlers come after it.
    Usuario->OnExit = [this](TObject*) { Usuario->Text(Usuario->Text().toUpper()); };
    Usuario->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_ESCAPE) {
            key = 0;
            Cancela();
        }
    };
    Senha->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_RETURN) {
            key = 0;
            Confirma();
        } else if (key == VK_ESCAPE) {
            key = 0;
            Cancela();
        }
    };
}

bool TF_LoginBase::ProvaCredenciais()
{
    bool ok = false;
    try {
        // Query1 is opened afresh so that its database is connected when VerifyCredentials
        // receives it. Closing the query and emptying the password stand after the catch, so they
        // also run when the check fails.
        Query1->Close();
        Query1->Open();
        ok = TDatabase::VerifyCredentials(Query1->Database(), Usuario->Text(), Senha->Text());
    } catch (const std::exception&) {
        ok = false; // only the outcome counts
    }
    Query1->Close();
    Senha->Text(QString());
    return ok;
}

void TF_LoginBase::AvisaCredenciaisRecusadas()
{
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, mbOK);
    if (Senha->CanFocus()) Senha->SetFocus();
}

bool TF_LoginBase::Direito(const QString& sql) const
{
    // The right is granted only by a first column equal to 1: null, 0 or 2 gives false, while a
    // user without a row raises an error.
    auto q = Consulta(sql, {{"USUARIO", Usuario->Text()}});
    if (q->IsEmpty()) throw EDatabaseError(QStringLiteral("Usuário %1 não encontrado no cadastro de funcionários").arg(Usuario->Text()));
    const Variant v = q->FieldByNumber(1).Value();
    return !v.IsNullOrEmpty() && v.ToDouble() == 1;
}

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* owner) : TF_LoginBase(owner, QStringLiteral("F_Login_Confirmacao"))
{
    OnActivate = [this](TObject*) { Usuario->Text(UsuarioAtual()); };
    OnShow = [this](TObject*) {
        Usuario->Text(UsuarioAtual());
        Query1->Open();
        ActiveControl(Senha);
    };
    OnClose = [this](TObject*, TCloseAction&) { Query1->Close(); };
}

void TF_Login_Confirmacao::Confirma()
{
    if (ProvaCredenciais()) {
        current_user = Usuario->Text();
        conectou = true;
        ModalResult(mrOk);
        return;
    }
    // No ModalResult is set here, so the dialog stays open; current_user keeps its earlier
    // content, so read it only when conectou is true.
    conectou = false;
    AvisaCredenciaisRecusadas();
}

void TF_Login_Confirmacao::Cancela()
{
    conectou = false;
    ModalResult(mrCancel);
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio() const
{
    return Direito(QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"));
}
