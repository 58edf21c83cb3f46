/*
 * Asks for a written reason and reports through ok whether it was confirmed. The Ok path sets the
 * flag before closing, the cancel path clears it, and the close handler reads it to decide whether
 * an empty memo may pass.
 */
#include "orders/U_MotivoSintegra.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoMotivoSintegra =
#include "orders/U_MotivoSintegra.dfm.inc"
    ;
} // namespace

TF_MotivoSintegra::TF_MotivoSintegra(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_MotivoSintegra"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMotivoSintegra), QStringLiteral("orders/U_MotivoSintegra.dfm"))
        .BIND_MEMBER(Memo1)
        .BIND_MEMBER(SpeedButton1);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    DoCreate();
}

TF_MotivoSintegra::~TF_MotivoSintegra() { BeforeDestruction(); }

void TF_MotivoSintegra::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Clears the answer of an earlier showing, so closing by another route does not count as
    // confirmed.
    ok = false;
}

void TF_MotivoSintegra::B_SairClick(TObject* Sender)
{
    // The base form's close, with the answer set: the close refuses an empty reason.
    ok = true;
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_MotivoSintegra::SpeedButton1Click(TObject*)
{
    // Must precede Close: with ok false the close handler lets an empty memo through.
    ok = false;
    Close();
}

void TF_MotivoSintegra::FormClose(TObject*, TCloseAction& Action)
{
    if (ok && Memo1->Lines().Text().isEmpty()) {
        MessageDlg(QStringLiteral("Informe um Motivo!"), mtWarning, mbOK);
        // Without this reset, closing the dialog by another route after the warning would still
        // count as Ok and be refused again.
        ok = false;
        Action = caNone;   // the dialog stays open for the reason
    }
}
