/*
 * Builds a column listing from a data grid or a grid table view and sends each column through
 * AdicionaColunaListagem, the helper the other listing uses. Alignment comes from the field's data
 * type instead of the grid's own settings, and heading and data share it. The constructor adds the
 * bands that both paths then fill.
 */
#include "framework/dialogs/U_Listagem5.h"
#include "framework/dialogs/U_Listagem.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"

namespace {
bool Listagem5Numerico(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftFloat || t == ftCurrency || t == ftBCD || t == ftLargeint;
}
bool Listagem5NumericoOuTexto(TFieldType t) { return Listagem5Numerico(t) || t == ftString || t == ftDateTime; }
} // namespace

TF_Listagem5::TF_Listagem5()
{
    QRShape1->Enabled = false;
    ShapeRodape->Enabled = false;
    CriaBandasListagem(QuickRep, ColumnHeaderBand1, DetailBand1);
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid)
{
    if (!Grid || !Grid->DataSet()) return;
    QuickRep.SetDataSet(Grid->DataSet());
    for (int i = 0; i < Grid->Columns.Count(); ++i) {
        TColumn* col = Grid->Columns[i];
        // A column without a field is still listed, left-justified and with whatever title it has.
        TField* f = col->Field();
        const TAlignment al = f && Listagem5Numerico(f->DataType()) ? taRightJustify : taLeftJustify;
        QString titulo = col->Title.Caption;
        if (titulo.isEmpty() && f) titulo = f->DisplayLabel();
        AdicionaColunaListagem({QuickRep, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}}, titulo,
                       col->Width(), col->FieldName(), al, al);
    }
}

namespace {
// Shared by the two view overloads; soVisiveis drops hidden columns, and the plain table view
// passes false. A view without a data set leaves the report as it was. A column whose field is not
// found is listed left-justified.
void Listagem5ColunasView(TcxGridTableView* View, bool soVisiveis, TF_Listagem5& l)
{
    TDataSet* ds = View->DataController.DataSet();
    if (!ds) return;
    l.QuickRep.SetDataSet(ds);
    for (int i = 0; i < View->ColumnCount(); ++i) {
        TcxGridColumn* col = View->Columns(i);
        if (soVisiveis && !col->Visible()) continue;
        TField* f = ds->FindField(col->DataBinding.FieldName);
        const TAlignment al = f && Listagem5NumericoOuTexto(f->DataType()) ? taRightJustify : taLeftJustify;
        AdicionaColunaListagem({l.QuickRep, l.ColumnHeaderBand1, l.DetailBand1, {l.QRLabel5, l.QRSysData1, l.QRLabel6, l.QRSysData2}},
                       col->Caption(), col->Width(), col->DataBinding.FieldName, al, al);
    }
}
} // namespace

void TF_Listagem5::CriaRelatorio(TcxGridTableView* View)
{
    if (View) Listagem5ColunasView(View, false, *this);
}

void TF_Listagem5::CriaRelatorio(TcxGridBandedTableView* View)
{
    if (View) Listagem5ColunasView(View, true, *this);
}
