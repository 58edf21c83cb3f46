/*
 * Builds the reason dialog from the form text compiled into it and closes it with mrOk only once
 * the memo holds 20 characters or more. Each showing starts with an empty memo, and the typed text
 * can be read until the caller frees the form.
 */
#include "purchases/multicte/U_MultiCTeMotivoCancelamento.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

TFormSlot<TF_MultiCTeMotivoCancelamento> F_MultiCTeMotivoCancelamento;

namespace {
const char* const kDescricaoMotivoCancelamento =
#include "purchases/multicte/U_MultiCTeMotivoCancelamento.dfm.inc"
    ;
} // namespace

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_MultiCTeMotivoCancelamento"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMotivoCancelamento), QStringLiteral("purchases/multicte/U_MultiCTeMotivoCancelamento.dfm"))
        .BIND_MEMBER(B_Confirmar)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(edtMotivo);
    // The builder has to run first: B_Confirmar is null until it is bound.
    B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
    DoCreate();
}

// Called here, while the object is still a whole TF_MultiCTeMotivoCancelamento; in a base
// destructor, virtual calls no longer reach this class.
TF_MultiCTeMotivoCancelamento::~TF_MultiCTeMotivoCancelamento() { BeforeDestruction(); }

void TF_MultiCTeMotivoCancelamento::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    edtMotivo->Lines().Clear();
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TObject*)
{
    // The platform wants a reason of some substance; the line breaks count as the memo holds them.
    if (edtMotivo->Lines().Text().size() < 20) {
        // ModalResult stays untouched, so the dialog remains open with the text kept: 19
        // characters stop here, 20 pass. Nothing is trimmed, so spaces count too.
        MessageDlg(QStringLiteral("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."), mtError, mbOK);
        return;
    }
    ModalResult(mrOk);
}

void TF_MultiCTeMotivoCancelamento::B_SairClick(TObject* Sender)
{
    // The base form's exit, answered as Close: nothing is requested.
    TF_Single_Form5::B_SairClick(Sender);
    // Set after the base's exit so that mrClose is the final answer, which the caller's test for
    // mrOk turns down.
    ModalResult(mrClose);
}
