/*
 * Edits one layout line of a bar-code type and ties its NOME_CAMPO to the columns of the payment
 * modality table. The look-up and the check on leaving the field use SqlCamposModalidade() and
 * CampoModalidadeValido(), which read the same dictionary view.
 */
#include "finance/payables/banks/U_Config_Boleto.h"
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoConfigBoleto =
#include "finance/payables/banks/U_Config_Boleto.dfm.inc"
    ;
} // namespace

TF_Config_Boleto::TF_Config_Boleto(TComponent* owner, TDataSource& linhas) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConfigBoleto), QStringLiteral("finance/payables/banks/U_Config_Boleto.dfm"), {{QStringLiteral("DS_Linhas"), &linhas}})
        .BIND_MEMBER(edtOrdem)
        .BIND_MEMBER(edtNomeCampo)
        .BIND_MEMBER(btnNomeCampo)
        .BIND_MEMBER(edtDescricao)
        .BIND_MEMBER(edtPosicao)
        .BIND_MEMBER(edtTamanho)
        .BIND_MEMBER(rgTipo);
    Name(QStringLiteral("F_Config_Boleto"));
    // Stored by button position; ProximaOrdemConfigBoleto counts only the lines saved with 0.
    rgTipo->Values().Assign(QStringList{QStringLiteral("0"), QStringLiteral("1")});
    edtNomeCampo->OnExit = [this](TObject* s) { edtNomeCampoExit(s); };
    btnNomeCampo->OnClick = [this](TObject* s) { btnNomeCampoClick(s); };
    edtNomeCampo->OnKeyDown = [this](TObject*, Word& k, TShiftState) { PressionaBotaoPesquisaF3(k, btnNomeCampo); };
    FirstTabField = edtNomeCampo;
    DoCreate();
}

void TF_Config_Boleto::edtNomeCampoExit(TObject*)
{
    TDataSet* linha = edtNomeCampo->DataSource() ? edtNomeCampo->DataSource()->DataSet() : nullptr;
    if (!linha || !linha->Active()) return;
    // Read from the row and not from the edit, so the edit must have passed its text to the field
    // before this handler runs.
    const QString campo = linha->FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
    if (campo.isEmpty()) return;
    if (!CampoModalidadeValido(campo)) {
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), mtError, mbOK);
        return;
    }
    // Only a line being inserted is filled in, and only while its description is blank, so a text
    // already entered is kept.
    if (linha->State() == dsInsert && linha->FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty())
        linha->FieldByName(QStringLiteral("DESCRICAO")).AsString(campo);
}

void TF_Config_Boleto::btnNomeCampoClick(TObject*)
{
    TDataSet* linha = edtNomeCampo->DataSource() ? edtNomeCampo->DataSource()->DataSet() : nullptr;
    if (!linha || !linha->Active()) return;
    const Variant campo = AbrePesquisaGlobal(SqlCamposModalidade(), 1, true);
    if (campo.IsNullOrEmpty()) return;
    // A field can be assigned only while its row is in edit or insert state; a row already in one
    // of them is left in it.
    if (linha->State() == dsBrowse) linha->Edit();
    linha->FieldByName(QStringLiteral("NOME_CAMPO")).AsString(campo.ToString());
}
