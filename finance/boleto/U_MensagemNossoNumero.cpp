#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/ui/StdCtrls.h"

TFormSlot<TF_MensagemNossoNumero> F_MensagemNossoNumero;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TApplication* app) : TForm(app) { Monta(); }

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner) : TForm(owner) { Monta(); }

TF_MensagemNossoNumero::~TF_MensagemNossoNumero()
{
    BeforeDestruction();
}

void TF_MensagemNossoNumero::Monta()
{
    Name(QStringLiteral("F_MensagemNossoNumero"));
    Caption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    BorderStyle(bsDialog);
    Position(poScreenCenter);
    SetBounds(0, 0, 480, 200);
    lblMensagem = new TLabel(this);
    lblMensagem->Name(QStringLiteral("lblMensagem"));
    lblMensagem->Parent(this);
    lblMensagem->SetBounds(16, 16, 448, 120);
    lblMensagem->WordWrap(true);
    btnOK = new TButton(this);
    btnOK->Name(QStringLiteral("btnOK"));
    btnOK->Parent(this);
    btnOK->Caption(QStringLiteral("&OK"));
    btnOK->SetBounds(200, 150, 80, 25);
    btnOK->OnClick = Handler(this, &TF_MensagemNossoNumero::btnOKClick);
    DoCreate();
}

void TF_MensagemNossoNumero::btnOKClick(TObject*) { ModalResult(mrOk); }
