#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

TFormSlot<TF_MensagemNossoNumero> F_MensagemNossoNumero;

namespace {
const char* const kDescricaoMensagemNossoNumero =
#include "finance/boleto/U_MensagemNossoNumero.dfm.inc"
    ;
} // namespace

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TApplication* app) : TForm(app) { Monta(); }

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner) : TForm(owner) { Monta(); }

TF_MensagemNossoNumero::~TF_MensagemNossoNumero()
{
    BeforeDestruction();
}

void TF_MensagemNossoNumero::Monta()
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMensagemNossoNumero), QStringLiteral("finance/boleto/U_MensagemNossoNumero.dfm"))
        .Bind(QStringLiteral("lblMensagem"), lblMensagem)
        .Bind(QStringLiteral("btnOK"), btnOK);
    btnOK->OnClick = Handler(this, &TF_MensagemNossoNumero::btnOKClick);
    DoCreate();
}

void TF_MensagemNossoNumero::btnOKClick(TObject*) { ModalResult(mrOk); }
