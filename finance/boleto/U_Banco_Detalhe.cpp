/*
 * Runs the form that lists the bar-code types of one bank and lets the user add, change, delete
 * and copy them. The constructor binds the buttons, prepares the query with its update statements
 * and creates the type editor on the same data source. AbreTipos loads the types for the bank row
 * in MainTable and runs again after a deletion or a copy. Adding and changing are handed to the
 * editor, while deletion runs its own statements in a transaction.
 */
#include "finance/boleto/U_Banco_Detalhe.h"
#include "finance/boleto/U_Copia_Config_Boleto.h"
#include "finance/boleto/U_TipoCodBar.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <memory>

namespace {
// The included file supplies the string literal that initialises this constant, hence the
// semicolon on its own line.
const char* const kDescricaoBancoDetalhe =
#include "finance/boleto/U_Banco_Detalhe.dfm.inc"
    ;
} // namespace

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* owner) : TF_DetailGrid2(owner)
{
    // Bind fills the button pointers, so it has to run before the OnClick assignments below use
    // them.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBancoDetalhe), QStringLiteral("finance/boleto/U_Banco_Detalhe.dfm"))
        .Bind(QStringLiteral("btnAdicionaTipo"), btnAdicionaTipo)
        .Bind(QStringLiteral("btnModificaTipo"), btnModificaTipo)
        .Bind(QStringLiteral("btnExcluiTipo"), btnExcluiTipo)
        .Bind(QStringLiteral("btnCopia"), btnCopia);
    Name(QStringLiteral("F_Banco_Detalhe"));
    Q_TipoCodBar.Name(QStringLiteral("Q_TipoCodBar"));
    Q_TipoCodBar.SQL.Text(QStringLiteral("SELECT * FROM NORVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY ID_TIPO_CODBAR"));
    Upd_TipoCodBar.Name(QStringLiteral("Upd_TipoCodBar"));
    Upd_TipoCodBar.InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
                                                 "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"));
    // The row is found by the key it had before editing. CODIGO_BANCO is not in the SET list, so a
    // change to it in the dataset would not be stored.
    Upd_TipoCodBar.ModifySQL.Text(QStringLiteral("UPDATE NORVA_FIN.TIPO_CODBAR SET DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO\n"
                                                 " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
    Upd_TipoCodBar.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
    // Edits stay in memory until they are applied, and are then written through the statements of
    // Upd_TipoCodBar.
    Q_TipoCodBar.CachedUpdates(true);
    Q_TipoCodBar.UpdateObject(&Upd_TipoCodBar);
    Q_TipoCodBar.AfterInsert = Handler(this, &TF_Banco_Detalhe::Q_TipoCodBarAfterInsert);
    DS_TipoCodBar.DataSet(&Q_TipoCodBar);
    btnAdicionaTipo->OnClick = Handler(this, &TF_Banco_Detalhe::btnAdicionaTipoClick);
    btnModificaTipo->OnClick = Handler(this, &TF_Banco_Detalhe::btnModificaTipoClick);
    btnExcluiTipo->OnClick = Handler(this, &TF_Banco_Detalhe::btnExcluiTipoClick);
    btnCopia->OnClick = Handler(this, &TF_Banco_Detalhe::btnCopiaClick);
    // The editor receives the data source, which is already linked to its query at this point.
    // DoCreate comes last so that whatever it triggers finds the buttons, query and editor ready.
    F_TipoCodBar = new TF_TipoCodBar(this, DS_TipoCodBar);
    DoCreate();
}

void TF_Banco_Detalhe::AbreTipos()
{
    // The query is closed and reopened so that the SELECT runs with the current bank code. A null
    // code matches no row.
    Q_TipoCodBar.Close();
    Q_TipoCodBar.ParamByName(QStringLiteral("CODIGO_BANCO")).Value(MainTable->FieldValues(QStringLiteral("CODIGO_BANCO")));
    Q_TipoCodBar.Open();
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TDataSet* DataSet)
{
    // The key is drawn from the sequence as soon as the row is inserted, so an abandoned insert
    // leaves a gap in the numbers. The bank code is what makes the new row appear in the SELECT of
    // AbreTipos.
    DataSet->FieldValues(QStringLiteral("ID_TIPO_CODBAR"), Variant(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TIPO_CODBAR"))));
    DataSet->FieldValues(QStringLiteral("CODIGO_BANCO"), MainTable->FieldValues(QStringLiteral("CODIGO_BANCO")));
    DataSet->FieldValues(QStringLiteral("CODIGO_BARRA_PADRAO"), Variant(0));
}

void TF_Banco_Detalhe::btnAdicionaTipoClick(TObject*) { F_TipoCodBar->NovoRegistro(Q_TipoCodBar); }

void TF_Banco_Detalhe::btnModificaTipoClick(TObject*)
{
    if (Q_TipoCodBar.Active() && !Q_TipoCodBar.IsEmpty()) F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

// A type goes with its layout lines, both at once.
void TF_Banco_Detalhe::btnExcluiTipoClick(TObject*)
{
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    const Variant tipo = Q_TipoCodBar.FieldValues(QStringLiteral("ID_TIPO_CODBAR"));
    // These queries delete directly instead of through the cached updates. Both use the same
    // database name, so the one transaction covers them.
    TQuery linhas(QStringLiteral("Data_Base")), tipoq(QStringLiteral("Data_Base"));
    linhas.SQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    tipoq.SQL.Text(QStringLiteral("DELETE FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    linhas.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).Value(tipo);
    tipoq.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).Value(tipo);
    TOwnTransaction tx(linhas.Database());
    try {
        // Layout lines go first, so no line is left pointing at a type that is already gone.
        linhas.ExecSQL();
        tipoq.ExecSQL();
        tx.Commit();
    } catch (...) {
        // The exception is passed on after the rollback, so the list is reloaded only when the
        // deletion succeeded.
        tx.Rollback();
        throw;
    }
    AbreTipos();
}

void TF_Banco_Detalhe::btnCopiaClick(TObject*)
{
    // The code below counts on MensagemEAborta not returning, since it reads the current type row.
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty())
        MensagemEAborta(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), mtWarning);
    const Variant tipo = Q_TipoCodBar.FieldValues(QStringLiteral("ID_TIPO_CODBAR"));
    auto copia = std::make_unique<TF_Copia_Config_Boleto>(this);
    // The source bank, type and captions must be set before ShowModal, which blocks until the
    // dialog is closed.
    copia->codigoBancoOrigem = NumeroCampo(*MainTable, QStringLiteral("CODIGO_BANCO"));
    copia->idTipoCodBarOrigem = tipo.ToDouble();
    copia->lbBancoOrigem->Caption(TextoCampo(*MainTable, QStringLiteral("CODIGO_BANCO")) + QStringLiteral(" - ") + TextoCampo(*MainTable, QStringLiteral("NOME")));
    copia->lbTipoCodBarOrigem->Caption(tipo.ToString() + QStringLiteral(" - ") + TextoCampo(Q_TipoCodBar, QStringLiteral("DESCRICAO")));
    copia->ShowModal();
    copia.reset();
    AbreTipos();
    // Reopening loses the current row, so the cursor goes back to the copied type by the key saved
    // before the dialog.
    Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), tipo);
}
