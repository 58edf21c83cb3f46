#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_Login_Confirmacao> F_Login_Confirmacao;

TF_LoginBase::TF_LoginBase(TComponent* owner, const QString& name) : TForm(owner)
{
    Name(name);
    Caption(QStringLiteral("Login"));
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    SetBounds(0, 0, 300, 190);

    ToolBar1 = new TToolBar(this);
    ToolBar1->Parent(this);
    ToolBar1->Height(38);
    ToolBar1->Align(alTop);
    ToolBar1->ShowCaptions(true);
    ToolBar1->ButtonWidth(70);
    ToolBar1->ButtonHeight(36);
    B_OK = new TToolButton(this);
    B_OK->Name(QStringLiteral("B_OK"));
    B_OK->Caption(QStringLiteral("&OK"));
    B_OK->Parent(ToolBar1);
    B_OK->SetBounds(0, 0, 70, 36);
    B_Cancela = new TToolButton(this);
    B_Cancela->Name(QStringLiteral("B_Cancela"));
    B_Cancela->Caption(QStringLiteral("&Cancela"));
    B_Cancela->Parent(ToolBar1);
    B_Cancela->SetBounds(70, 0, 70, 36);
    B_OK->OnClick = [this](TObject*) { Confirma(); };
    B_Cancela->OnClick = [this](TObject*) { Cancela(); };

    Label1 = new TLabel(this);
    Label1->Parent(this);
    Label1->Caption(QStringLiteral("Digite o nome do usuário e a senha"));
    Label1->SetBounds(16, 48, 260, 16);
    LUsuario = new TLabel(this);
    LUsuario->Parent(this);
    LUsuario->Caption(QStringLiteral("Usuário"));
    LUsuario->SetBounds(16, 76, 60, 16);
    Usuario = new TEdit(this);
    Usuario->Name(QStringLiteral("Usuario"));
    Usuario->Parent(this);
    Usuario->CharCase(ecUpperCase);
    Usuario->SetBounds(80, 72, 190, 22);
    LSenha = new TLabel(this);
    LSenha->Parent(this);
    LSenha->Caption(QStringLiteral("Senha"));
    LSenha->SetBounds(16, 108, 60, 16);
    Senha = new TEdit(this);
    Senha->Name(QStringLiteral("Senha"));
    Senha->Parent(this);
    Senha->CharCase(ecLowerCase);
    Senha->PasswordChar(QLatin1Char('*'));
    Senha->SetBounds(80, 104, 190, 22);
    LUsuario->FocusControl(Usuario);
    LSenha->FocusControl(Senha);

    Query1 = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    Query1->SQL.Text(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));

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

void TF_LoginBase::Recusa()
{
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, mbOK);
    if (Senha->CanFocus()) Senha->SetFocus();
}

bool TF_LoginBase::Direito(const QString& sql) const
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(sql);
    q.ParamByName(QStringLiteral("USUARIO")).AsString(Usuario->Text());
    q.Open();
    if (q.IsEmpty()) throw EDatabaseError(QStringLiteral("Usuário %1 não encontrado no cadastro de funcionários").arg(Usuario->Text()));
    const Variant v = q.FieldByNumber(1).Value();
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
    conectou = false;
    Recusa();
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
