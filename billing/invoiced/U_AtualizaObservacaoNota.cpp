/*
 * Shows the body remarks of the current invoice in a memo and, on OK, passes the text and the
 * replace-or-append choice to AtualizaObservacaoNotas, which writes them to the invoices selected
 * in the grid.
 */
#include "billing/invoiced/U_AtualizaObservacaoNota.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoAtualizaObservacaoNota =
#include "billing/invoiced/U_AtualizaObservacaoNota.dfm.inc"
    ;
} // namespace

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent* owner) : TFilter(owner)
{
    Name(QStringLiteral("F_AtualizaObservacaoNota"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoAtualizaObservacaoNota), QStringLiteral("billing/invoiced/U_AtualizaObservacaoNota.dfm"))
        .BIND_MEMBER(GroupBox1)
        .BIND_MEMBER(Memo1)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(RadioButton1)
        .BIND_MEMBER(RadioButton2);
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

TF_AtualizaObservacaoNota::~TF_AtualizaObservacaoNota() { BeforeDestruction(); }

void TF_AtualizaObservacaoNota::FormShow(TObject*)
{
    // Needs F_Nota_Faturada to be open; a null remark leaves the memo as it was.
    const Variant obs = F_Nota_Faturada->Q_Nota_Fiscal.FieldValues(QStringLiteral("observacoes_corpo"));
    if (!obs.IsNull()) Memo1->Text(obs.ToString());
}

void TF_AtualizaObservacaoNota::B_OKClick(TObject* Sender)
{
    // With RadioButton2 unchecked the text is replaced. The base handler runs once the rows are
    // written.
    AtualizaObservacaoNotas(*F_Nota_Faturada, Memo1->Text(), RadioButton2->Checked());
    TFilter::B_OKClick(Sender);
}
