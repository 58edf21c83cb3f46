/*
 * Edits one bar-code type together with its layout lines. The constructor derives the insert and
 * update statements from one column list and hooks the line query's events; FormShow then loads
 * the lines of the type that is current in MainTable. Adding and changing go through EditaLinha,
 * which first settles the type record, hands the line query to F_Config_Boleto and then reads the
 * lines again. Deleting goes to F_Config_Boleto directly. The line query is shared by the grid and
 * the line editor, so its AfterInsert and BeforePost rules hold for both.
 */
#include "finance/payables/banks/U_TipoCodBar.h"
#include "finance/payables/banks/U_Config_Boleto.h"
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoTipoCodBar =
#include "finance/payables/banks/U_TipoCodBar.dfm.inc"
    ;
// The first column is the key. The constructor builds the INSERT list, its parameters and the
// UPDATE assignments from this list, so a column added here reaches both statements, and each name
// must exist in the table and as a field of the query.
const QStringList kColunasConfigBoleto{QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("CODIGO_BANCO"),
                                       QStringLiteral("ORDEM"), QStringLiteral("DESCRICAO"), QStringLiteral("NOME_CAMPO"),
                                       QStringLiteral("POSICAO"), QStringLiteral("TAMANHO"), QStringLiteral("TIPO")};
} // namespace

TF_TipoCodBar::TF_TipoCodBar(TComponent* owner, TDataSource& tipos) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTipoCodBar), QStringLiteral("finance/payables/banks/U_TipoCodBar.dfm"),
                 {{QStringLiteral("DS_Tipos"), &tipos}, {QStringLiteral("DS_ConfigBoleto"), &DS_ConfigBoleto}})
        .BIND_MEMBER(edtCodigo)
        .BIND_MEMBER(edtDescricao)
        .BIND_MEMBER(Chk_Padrao)
        .BIND_MEMBER(gridLinhas)
        .BIND_MEMBER(viewLinhas)
        .BIND_MEMBER(viewLinhasDESCRICAO_TIPO)
        .BIND_MEMBER(btnAdiciona)
        .BIND_MEMBER(btnModifica)
        .BIND_MEMBER(btnExclui);
    Name(QStringLiteral("F_TipoCodBar"));
    Chk_Padrao->ValueChecked = QStringLiteral("1");
    Chk_Padrao->ValueUnchecked = QStringLiteral("0");
    Q_ConfigBoleto.Name(QStringLiteral("Q_ConfigBoleto"));
    Q_ConfigBoleto.SQL.Text(QStringLiteral("SELECT * FROM NORVA_FIN.V_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR ORDER BY TIPO, ORDEM"));
    QStringList valores, sets;
    // For ORDEM this yields ":ORDEM" in valores and "ORDEM = :ORDEM" in sets. Both follow the
    // order of the column list, which keeps each value opposite its column in the INSERT.
    for (const QString& c : kColunasConfigBoleto) {
        valores << QLatin1Char(':') + c;
        sets << c + QStringLiteral(" = :") + c;
    }
    Upd_ConfigBoleto.Name(QStringLiteral("Upd_ConfigBoleto"));
    Upd_ConfigBoleto.InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.CONFIG_BOLETO (%1) VALUES (%2)")
                                        .arg(kColunasConfigBoleto.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The key is itself among the assigned columns, so the row is found by its value before the
    // edit, the OLD_ parameter.
    Upd_ConfigBoleto.ModifySQL.Text(QStringLiteral("UPDATE NORVA_FIN.CONFIG_BOLETO SET %1 WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")
                                        .arg(sets.join(QStringLiteral(", "))));
    Upd_ConfigBoleto.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"));
    Q_ConfigBoleto.CachedUpdates(true);
    Q_ConfigBoleto.UpdateObject(&Upd_ConfigBoleto);
    Q_ConfigBoleto.AfterInsert = [this](TDataSet* d) { Q_ConfigBoletoAfterInsert(d); };
    Q_ConfigBoleto.BeforePost = [this](TDataSet* d) { Q_ConfigBoletoBeforePost(d); };
    DS_ConfigBoleto.DataSet(&Q_ConfigBoleto);
    viewLinhasDESCRICAO_TIPO->GroupIndex(0);
    btnAdiciona->OnClick = [this](TObject* s) { btnAdicionaClick(s); };
    btnModifica->OnClick = [this](TObject* s) { btnModificaClick(s); };
    btnExclui->OnClick = [this](TObject* s) { btnExcluiClick(s); };
    FirstTabField = edtDescricao;
    F_Config_Boleto = new TF_Config_Boleto(this, DS_ConfigBoleto);
    DoCreate();
}

void TF_TipoCodBar::AbreLinhas()
{
    Q_ConfigBoleto.Close();
    Q_ConfigBoleto.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).Value(MainTable->FieldValues(QStringLiteral("ID_TIPO_CODBAR")));
    Q_ConfigBoleto.Open();
}

void TF_TipoCodBar::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    AbreLinhas();
    if (!Q_ConfigBoleto.IsEmpty()) viewLinhas->DataController.Groups.FullExpand();
}

// A type being typed is stored before its lines; one in browse goes into edit.
void TF_TipoCodBar::PreparaTipo()
{
    // Both steps can run in one call: Grava stores a type being typed, and if that leaves it in
    // browse the next line puts it back into edit.
    if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) Grava();
    if (MainTable->State() == dsBrowse) MainTable->Edit();
}

void TF_TipoCodBar::EditaLinha(bool nova)
{
    PreparaTipo();
    // Taken before the editor opens, because AbreLinhas closes the query and loses the position.
    // After an addition the cursor thus returns to the line that was current before it, and with
    // an empty list there is nothing to look for.
    const Variant atual = Q_ConfigBoleto.Active() && !Q_ConfigBoleto.IsEmpty() ? Q_ConfigBoleto.FieldValues(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")) : Variant();
    if (nova) F_Config_Boleto->NovoRegistro(Q_ConfigBoleto);
    else F_Config_Boleto->AlteraRegistro(Q_ConfigBoleto);
    AbreLinhas();
    if (!atual.IsNullOrEmpty()) Q_ConfigBoleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

void TF_TipoCodBar::btnAdicionaClick(TObject*) { EditaLinha(true); }
void TF_TipoCodBar::btnModificaClick(TObject*)
{
    if (Q_ConfigBoleto.Active() && !Q_ConfigBoleto.IsEmpty()) EditaLinha(false);
}

void TF_TipoCodBar::btnExcluiClick(TObject*)
{
    if (!Q_ConfigBoleto.Active() || Q_ConfigBoleto.IsEmpty()) return;
    F_Config_Boleto->ExcluiRegistro(Q_ConfigBoleto);
    if (MainTable->State() == dsBrowse) MainTable->Edit();
}

void TF_TipoCodBar::Q_ConfigBoletoAfterInsert(TDataSet* DataSet)
{
    const Variant tipo = MainTable->FieldValues(QStringLiteral("ID_TIPO_CODBAR"));
    DataSet->FieldValues(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), Variant(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_CONFIG_BOLETO"))));
    DataSet->FieldValues(QStringLiteral("ID_TIPO_CODBAR"), tipo);
    DataSet->FieldValues(QStringLiteral("TIPO"), Variant(0));
    // The next order number is asked for by the type's id, so the type must be the current row of
    // MainTable when a line is inserted.
    DataSet->FieldValues(QStringLiteral("ORDEM"), Variant(ProximaOrdemConfigBoleto(tipo.ToDouble())));
}

void TF_TipoCodBar::Q_ConfigBoletoBeforePost(TDataSet* DataSet)
{
    // Placed in BeforePost, the check covers new and changed lines alike.
    if (!CampoModalidadeValido(DataSet->FieldByName(QStringLiteral("NOME_CAMPO")).AsString()))
        Recusa(QStringLiteral("Nome de Campo Inválido!"), mtError);
}
