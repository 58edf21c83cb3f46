// The read-only observation of a title's instruction.
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
// The included text becomes the initialiser of this constant, so it must be made of string
// literals and carry no semicolon.
const char* const kDescricaoObservacaoInstrucao =
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.dfm.inc"
    ;
// Longer observations than this get a vertical scroll bar.
constexpr int kObservacaoSemRolagem = 500;
} // namespace

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner, TDataSource& instrucoes)
    : TFilter(owner)
{
    // The form description names a data source belonging to another window; this pair links that
    // name to the object received. It is borrowed, so it must outlive this form.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoObservacaoInstrucao),
                 QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.dfm"),
                 {{QStringLiteral("DSQ_Instrucao_Titulo"), &instrucoes}})
        .BIND_MEMBER(DBMemo1);
    Name(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    B_OK->Caption(QStringLiteral("&Sair"));
    // Hidden because there is nothing to cancel, which leaves B_OK as the one way out offered by
    // the two.
    B_Cancela->Visible(false);
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TObject*)
{
    TDataSet* ds = DBMemo1->DataSource() ? DBMemo1->DataSource()->DataSet() : nullptr;
    // A missing or closed dataset counts as length 0. A text of 500 characters gets no bar, one of
    // 501 does.
    const int tamanho = ds && ds->Active() ? ds->FieldByName(QStringLiteral("OBSERVACAO")).AsString().size() : 0;
    DBMemo1->ScrollBars(tamanho > kObservacaoSemRolagem ? ssVertical : ssNone);
}
