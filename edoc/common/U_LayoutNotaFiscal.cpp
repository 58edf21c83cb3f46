/*
 * Lists the stored invoice layouts and hands each insertion, change and deletion to a detail form
 * that works on the same MainTable. The constructor sets up the statements and the grid,
 * FormCreate builds the detail form the button handlers depend on, and FormDestroy releases it.
 * SetCustomForm stands apart and only passes a paper size to the printer service.
 */
#include "edoc/common/U_LayoutNotaFiscal.h"
#include "edoc/common/U_LayoutNotaFiscalDetalhe.h"
#include "platform/db/Query.h"
#include "platform/os/Printers.h"
#include "platform/ui/DBGrids.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kSqlLayoutsNotaFiscal =
    "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM NORVA_FIS.LAYOUT_NOTA_FISCAL ORDER BY DESCRICAO";
// The OLD_ prefix asks the update object for the key as it was read, so the row is still found if
// the field was edited.
const char* const kSqlAlteraLayoutNotaFiscal =
    "UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL";
const char* const kSqlInsereLayoutNotaFiscal =
    "INSERT INTO NORVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)";
const char* const kSqlExcluiLayoutNotaFiscal =
    "DELETE FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL";
} // namespace

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* owner) : TF_EntryGrid5(owner)
{
    Name(QStringLiteral("F_LayoutNotaFiscal"));
    Caption(QStringLiteral("Layout Nota Fiscal"));
    MainTable->SQL.Text(QString::fromUtf8(kSqlLayoutsNotaFiscal));
    UPD_MainTable->ModifySQL.Text(QString::fromUtf8(kSqlAlteraLayoutNotaFiscal));
    UPD_MainTable->InsertSQL.Text(QString::fromUtf8(kSqlInsereLayoutNotaFiscal));
    UPD_MainTable->DeleteSQL.Text(QString::fromUtf8(kSqlExcluiLayoutNotaFiscal));
    MainTable->AfterInsert = [this](TDataSet* d) { MainTableAfterInsert(d); };
    B_Localiza->Visible(false);
    B_Print->Visible(false);
    B_Pesquisa_Principal->Visible(false);
    // The stored layouts, by description; a double click opens the one under the cursor.
    Grid = new TDBGrid(this);
    Grid->Name(QStringLiteral("Grid"));
    Grid->Parent(this);
    Grid->Align(alClient);
    Grid->DataSource(DS_MainTable.get());
    // Cells cannot be edited in place; changes go through the detail form.
    Grid->ReadOnly(true);
    Grid->Columns.Add(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), QStringLiteral("Código"), 70);
    Grid->Columns.Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
    Grid->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
    // Comes last, so that the statements, handlers and grid are in place when the creation code
    // runs.
    DoCreate();
}

void TF_LayoutNotaFiscal::FormCreate(TObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    Detalhe = new TF_LayoutNotaFiscalDetalhe(this);
}

void TF_LayoutNotaFiscal::FormDestroy(TObject* Sender)
{
    TF_EntryGrid5::FormDestroy(Sender);
    // The base handler has finished by now. Clearing the pointer makes a repeated delete harmless.
    delete Detalhe;
    Detalhe = nullptr;
}

void TF_LayoutNotaFiscal::FormShow(TObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    // Open on a dataset that is already open would not read again; closing it first brings in the
    // current rows.
    MainTable->Close();
    MainTable->Open();
}

// Unlike the change and delete handlers, this one does not call the base handler; the detail form
// alone starts the new record.
void TF_LayoutNotaFiscal::B_NovoClick(TObject*) { Detalhe->NovoRegistro(*MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(TObject* Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    Detalhe->AlteraRegistro(*MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TObject* Sender)
{
    TF_EntryGrid5::B_ExcluiClick(Sender);
    Detalhe->ExcluiRegistro(*MainTable, true);
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(TDataSet* DataSet)
{
    // The key is given on insertion, so the insert statement has it when the record is applied.
    DataSet->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int ax, int ay)
{
    PrinterService().SetCustomForm(FormName, ax, ay);
}
