/*
 * Builds the form from its embedded description and, when it is shown, writes the caller's load
 * list number into the one bound label.
 */
#include "purchases/U_MultiCTe.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoMultiCTe =
#include "purchases/U_MultiCTe.dfm.inc"
    ;
} // namespace

TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMultiCTe), QStringLiteral("purchases/U_MultiCTe.dfm"))
        .BIND_MEMBER(lblRomaneio);
    DoCreate();
}

TF_MultiCTe::~TF_MultiCTe() { BeforeDestruction(); }

void TF_MultiCTe::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // The number is a double; fixed notation without decimals prints 12345678 in full, not as
    // 1.23457e+07.
    lblRomaneio->Caption(QStringLiteral("Romaneio: ") + QString::number(FSequencialRomaneio, 'f', 0));
}
