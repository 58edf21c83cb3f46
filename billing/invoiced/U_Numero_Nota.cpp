/*
 * Asks for a number in a dialog whose two buttons both set ok, so the caller reads ok after it
 * closes.
 */
#include "billing/invoiced/U_Numero_Nota.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoNumeroNota =
#include "billing/invoiced/U_Numero_Nota.dfm.inc"
    ;
} // namespace

TF_Numero_Nota::TF_Numero_Nota(TComponent* owner) : TFilter(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNumeroNota), QStringLiteral("billing/invoiced/U_Numero_Nota.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(CurrencyEdit1);
    DoCreate();
}

TF_Numero_Nota::~TF_Numero_Nota() { BeforeDestruction(); }

void TF_Numero_Nota::B_OKClick(TObject*)
{
    ok = true;
    ModalResult(mrOk);
}

void TF_Numero_Nota::B_CancelaClick(TObject*)
{
    // Set explicitly, because ok would stay true from an earlier OK if the same object were shown
    // again.
    ok = false;
    ModalResult(mrCancel);
}
