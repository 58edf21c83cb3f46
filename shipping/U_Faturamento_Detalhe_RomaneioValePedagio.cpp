/*
 * Edits the current row of the editor's DS_CteValePedagio through four text fields and two lookup
 * combos. The constructor binds the controls and prepares the list queries, and FormShow opens
 * them before handing over to the base class.
 */
#include "shipping/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"

namespace {
const char* const kDescricaoValePedagio =
#include "shipping/U_Faturamento_Detalhe_RomaneioValePedagio.dfm.inc"
    ;
const char* const kSqlTipoValePedagio =
    "SELECT X.CODIGO, X.CODIGO || ' - ' || X.DESCRICAO DESCRICAO FROM NORVA_FIS.V_TIPO_VALE_PEDAGIO X ORDER BY X.CODIGO";
const char* const kSqlCombinacaoVeicular =
    "SELECT X.CODIGO, X.CODIGO || ' - ' || X.DESCRICAO DESCRICAO FROM NORVA_FIS.V_COMBINACAO_VEICULAR X ORDER BY X.CODIGO";

// Sets up a combo in one go: the chosen CODIGO is written to campo in the edited row, and
// DESCRICAO is what the user sees. The SQL must return both names. The query is left closed, and
// both it and ds must outlive the combo's use of them, which is why they are form members.
void LigaListaValePedagio(TDBLookupComboBox* c, TDataSource* linha, const char* campo, TQuery& lista, TDataSource& ds, const char* sql)
{
    lista.SQL.Text(QString::fromUtf8(sql));
    ds.DataSet(&lista);
    c->DataSource(linha);
    c->DataField(QString::fromUtf8(campo));
    c->ListSource(&ds);
    c->KeyField(QStringLiteral("CODIGO"));
    c->ListField(QStringLiteral("DESCRICAO"));
}
} // namespace

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner, TF_Faturamento_Detalhe_Romaneio* editor)
    : TF_DetailGrid5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoValePedagio), QStringLiteral("shipping/U_Faturamento_Detalhe_RomaneioValePedagio.dfm"))
        .BIND_MEMBER(edtFornecedorCnpj)
        .BIND_MEMBER(edtNumComprovante)
        .BIND_MEMBER(edtResponsavelCnpj)
        .BIND_MEMBER(edtValor)
        .BIND_MEMBER(cmbTipo)
        .BIND_MEMBER(cmbCombinacao);
    // Without an editor this stays null and the controls are simply left unbound.
    TDataSource* linha = editor ? &editor->DS_CteValePedagio : nullptr;
    for (TDBEdit* e : {edtFornecedorCnpj, edtNumComprovante, edtResponsavelCnpj, edtValor}) e->DataSource(linha);
    // Both CNPJs take the configured mask.
    if (editor && !editor->MASK_CNPJ.isEmpty())
        for (TDBEdit* e : {edtFornecedorCnpj, edtResponsavelCnpj}) e->EditMask(editor->MASK_CNPJ);
    LigaListaValePedagio(cmbTipo, linha, "TIPO", Q_TipoValePedagio, DS_TipoValePedagio, kSqlTipoValePedagio);
    LigaListaValePedagio(cmbCombinacao, linha, "COMBINACAO_VEICULAR", Q_CombinacaoVeicular, DS_CombinacaoVeicular, kSqlCombinacaoVeicular);
    FirstTabField = edtFornecedorCnpj;
    DoCreate();
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TObject* Sender)
{
    // Reopening on every show picks up list changes made since the last time, and it happens
    // before the base class shows the form.
    for (TQuery* q : {&Q_TipoValePedagio, &Q_CombinacaoVeicular}) {
        q->Close();
        q->Open();
    }
    TF_DetailGrid5::FormShow(Sender);
}

QStringList TF_Faturamento_Detalhe_RomaneioValePedagio::Comandos()
{
    return {QString::fromUtf8(kSqlTipoValePedagio), QString::fromUtf8(kSqlCombinacaoVeicular)};
}
