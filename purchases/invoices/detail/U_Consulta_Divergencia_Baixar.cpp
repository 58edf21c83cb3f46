// The justification of a divergence write-off.
#include "purchases/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Consulta_Divergencia_Baixar> F_Consulta_Divergencia_Baixar;

namespace {
const char* const kDescricaoConsultaDivergenciaBaixar =
#include "purchases/invoices/detail/U_Consulta_Divergencia_Baixar.dfm.inc"
    ;
} // namespace

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* owner) : TFilter(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConsultaDivergenciaBaixar), QStringLiteral("purchases/invoices/detail/U_Consulta_Divergencia_Baixar.dfm"))
        .BIND_MEMBER(Memo1)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(Cancela1);
    Name(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    // Must follow the binding above, which gives Cancela1 its object. The menu item then closes
    // the window through the same path as the cancel button.
    Cancela1->OnClick = [this](TObject* s) { Cancela1Click(s); };
    DoCreate();
}

// Called from this destructor, while the class's own members still exist and virtual calls still
// reach its overrides; in the base destructor both would be gone.
TF_Consulta_Divergencia_Baixar::~TF_Consulta_Divergencia_Baixar() { BeforeDestruction(); }

// Only an empty text is refused: a justification of blanks is the user's own.
void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject*)
{
    if (Memo1->Text().isEmpty()) {
        MessageDlg(QString::fromUtf8("Justificativa inválida !"), mtError, mbOK);
        // Puts the cursor where the text is missing. The return below skips ModalResult, so the
        // modal loop goes on.
        FocaControle(*Memo1);
        return;
    }
    // Setting the result is what ends ShowModal; the text is still in Memo1 for the caller to
    // read.
    ModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject*) { ModalResult(mrCancel); }
