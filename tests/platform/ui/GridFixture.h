/*
 * Gives the grid tests a form with known data: two memory tables, their data sources, and a grid
 * with one level showing a view over the orders. The constructor works from the data outwards,
 * tables first, then the view and its columns, then the level that puts the view into the grid.
 * ShownRecords and RowShape turn the rows of the view into plain values, so that a test can
 * compare order and grouping in one line.
 */
#pragma once
// A small order screen for the grid's editors and groups: one table view over orders
// and a lookup list of situations.
#include "platform/db/MemTable.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Forms.h"
#include <memory>

class TF_TestePedidos : public TForm {
    NF_CLASS(TF_TestePedidos, TForm)
public:
    TF_TestePedidos() : TForm(static_cast<TComponent*>(nullptr))
    {
        Name("F_TestePedidos");
        Caption("Pedidos");
        SetBounds(0, 0, 760, 420);
        Q_Pedido = std::make_unique<TMemTable>();
        Q_Pedido->FieldDefs.Add("PEDIDO", ftInteger);
        Q_Pedido->FieldDefs.Add("CLIENTE", ftString, 40);
        Q_Pedido->FieldDefs.Add("UF", ftString, 2);
        Q_Pedido->FieldDefs.Add("VALOR", ftFloat);
        Q_Pedido->FieldDefs.Add("FORNECEDOR", ftInteger);
        Q_Pedido->FieldDefs.Add("SITUACAO", ftString, 1);
        Q_Pedido->FieldDefs.Add("OBS", ftString, 200);
        Q_Pedido->CreateDataSet();
        // Customers and states repeat without being adjacent, so grouping has to move rows: PR has
        // 501, 503 and 504, SC has 502 and 505. Order 503 has no supplier and 504 no value, for
        // the null cases.
        Q_Pedido->AppendRecord({501, "Açougue Boi", "PR", 100.0, 7, "A", "entrega cedo"});
        Q_Pedido->AppendRecord({502, "Mercado Sol", "SC", 250.0, 8, "F", ""});
        Q_Pedido->AppendRecord({503, "Açougue Boi", "PR", 50.0, Null, "A", ""});
        Q_Pedido->AppendRecord({504, "Casa Carne", "PR", Null, 9, "P", ""});
        Q_Pedido->AppendRecord({505, "Mercado Sol", "SC", 30.0, 8, "P", ""});
        // Appending leaves the cursor on the last record; the tests start from order 501.
        Q_Pedido->First();
        DS_Pedido = std::make_unique<TDataSource>(Q_Pedido.get());

        // The codes match those in SITUACAO. The constructor doesn't tie this list to colSituacao,
        // which shows the bare code until a test sets up a lookup.
        Q_Situacao = std::make_unique<TMemTable>();
        Q_Situacao->FieldDefs.Add("CODIGO", ftString, 1);
        Q_Situacao->FieldDefs.Add("DESCRICAO", ftString, 30);
        Q_Situacao->CreateDataSet();
        Q_Situacao->AppendRecord({"A", "Aberto"});
        Q_Situacao->AppendRecord({"P", "Pendente"});
        Q_Situacao->AppendRecord({"F", "Faturado"});
        Q_Situacao->First();
        DS_Situacao = std::make_unique<TDataSource>(Q_Situacao.get());

        grid = new TcxGrid(this);
        grid->Name("grid");
        grid->Parent(this);
        grid->Align(alClient);
        view = new TcxGridDBBandedTableView(this);
        view->Name("view");
        view->DataController.DataSource(DS_Pedido.get());
        // The order number is unique, so it can identify a record.
        view->DataController.KeyFieldNames = "PEDIDO";
        // The arguments are component name, field, caption and width.
        colPedido = view->CreateColumn("colPedido", "PEDIDO", "Pedido", 60);
        colCliente = view->CreateColumn("colCliente", "CLIENTE", "Cliente", 150);
        colUF = view->CreateColumn("colUF", "UF", "UF", 40);
        colValor = view->CreateColumn("colValor", "VALOR", "Valor", 90);
        colValor->Properties.DisplayFormat = ",0.00";
        colFornecedor = view->CreateColumn("colFornecedor", "FORNECEDOR", "Fornecedor", 80);
        colSituacao = view->CreateColumn("colSituacao", "SITUACAO", "Situação", 90);
        colObs = view->CreateColumn("colObs", "OBS", "Observação", 160);
        level = grid->Levels()->Add();
        // The view is not visible by itself; the level places it in the grid.
        level->GridView(view);
        // Runs last, when the components and their data are in place.
        DoCreate();
    }
    // The records of the data rows the view shows, in row order.
    std::vector<int> ShownRecords() const
    {
        // Group rows are left out, so the result can be shorter than RowCount, and it is empty
        // when no data row is shown.
        std::vector<int> r;
        for (int i = 0; i < view->ViewData.RowCount(); ++i)
            if (view->ViewData.Rows(i)->IsData()) r.push_back(view->ViewData.Rows(i)->RecordIndex);
        return r;
    }
    // The kinds of the rows shown: 'G' group, 'D' data.
    QString RowShape() const
    {
        // With the orders grouped by UF and expanded, the PR group reads "GDDD": its heading and
        // three orders. A collapsed group leaves a lone "G".
        QString s;
        for (int i = 0; i < view->ViewData.RowCount(); ++i) s += view->ViewData.Rows(i)->IsData() ? 'D' : 'G';
        return s;
    }
    // The data sources are declared after the tables they point to, so they are destroyed before
    // them. Keep that order.
    std::unique_ptr<TMemTable> Q_Pedido, Q_Situacao;
    std::unique_ptr<TDataSource> DS_Pedido, DS_Situacao;
    // Plain pointers: the grid and the view are created with the form as owner, and the level and
    // the columns come from those two.
    TcxGrid* grid;
    TcxGridDBBandedTableView* view;
    TcxGridLevel* level;
    TcxGridColumn *colPedido, *colCliente, *colUF, *colValor, *colFornecedor, *colSituacao, *colObs;
};
