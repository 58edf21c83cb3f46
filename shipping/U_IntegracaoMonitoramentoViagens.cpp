/*
 * Shows the company and load list set by the caller and lets the user cancel; FormShow fills the
 * label after the constructor has bound the controls.
 */
#include "shipping/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoMonitoramentoViagens =
#include "shipping/U_IntegracaoMonitoramentoViagens.dfm.inc"
    ;
} // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TApplication* app) : TF_Single_Form(app)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMonitoramentoViagens), QStringLiteral("shipping/U_IntegracaoMonitoramentoViagens.dfm"))
        .Bind(QStringLiteral("lblRomaneio"), lblRomaneio)
        .Bind(QStringLiteral("btnCorrige"), btnCorrige)
        .Bind(QStringLiteral("btnCancela"), btnCancela);
    btnCancela->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    DoCreate();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() { BeforeDestruction(); }

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Built on show because the caller sets both fields after construction. Format 'f' with no
    // decimals prints 1234567 in full, not as 1.23457e+06.
    lblRomaneio->Caption(QStringLiteral("Empresa: %1   Romaneio: %2").arg(vCodigoEmpresa).arg(QString::number(vSequencialRomaneio, 'f', 0)));
}
