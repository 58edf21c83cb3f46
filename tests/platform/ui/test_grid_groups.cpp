// Grouped views: group rows that read no record, group and footer sums over what the
// filter lets through, walks in view order through closed groups, and the focus when
// a group closes.
#include "GridFixture.h"
#include "TestForm.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>
#include <gtest/gtest.h>
#include <set>

namespace {
struct GridGroups : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<TF_TestePedidos>();
        f->Show();
    }
    TcxGridDBBandedTableView* v() { return f->view; }
    std::unique_ptr<TF_TestePedidos> f;
};
} // namespace

TEST_F(GridGroups, GroupRowsAreNeverReadAsRecords)
{
    f->colUF->GroupIndex(0);
    // Closed groups: two group rows, no data rows; every record still in view order.
    ASSERT_EQ(f->RowShape(), "GG");
    EXPECT_EQ(v()->RowRecords(), (std::vector<int>{0, 2, 3, 1, 4}));
    TcxGridRecord* pr = v()->ViewData.Rows(0);
    EXPECT_FALSE(pr->IsData());
    EXPECT_EQ(pr->RecordIndex, -1);
    EXPECT_EQ(pr->GroupValue, Variant("PR"));
    EXPECT_EQ(pr->GroupRecords, (std::vector<int>{0, 2, 3}));
    for (TcxGridColumn* c : {f->colPedido, f->colUF, f->colValor}) {
        EXPECT_TRUE(pr->Values(c->Index()).IsNull()) << c->Caption().toStdString();
        EXPECT_EQ(pr->DisplayTexts(c->Index()), "");
    }
    // A click focuses and opens the group: the data set stays, nothing is selected.
    v()->OptionsSelection.MultiSelect = true;
    f->Q_Pedido->RecNo(2);
    v()->ClickCell(0, f->colPedido);
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 0);
    EXPECT_EQ(v()->Controller.FocusedRecordIndex(), -1);
    EXPECT_TRUE(v()->Controller.FocusedRecord()->Focused());
    EXPECT_EQ(f->Q_Pedido->RecNo(), 2);
    EXPECT_EQ(v()->Controller.SelectedRecordCount(), 0);
    EXPECT_EQ(f->RowShape(), "GDDDG");
    // A Shift range over a group row takes only the data rows.
    v()->ClickCell(1, f->colPedido);
    v()->ExpandRow(4, true);
    v()->ClickCell(5, f->colPedido, ssShift);
    std::vector<int> sel;
    for (int i = 0; i < v()->Controller.SelectedRecordCount(); ++i) sel.push_back(v()->Controller.SelectedRecords(i)->RecordIndex);
    EXPECT_EQ(sel, (std::vector<int>{0, 2, 3, 1}));
    // Writing into a group row is refused; the records keep their values.
    EXPECT_THROW(v()->SetEditValue(0, f->colValor, Variant(1.0)), EInvalidOperation);
    EXPECT_DOUBLE_EQ(f->Q_Pedido->FieldByName("VALOR").AsFloat(), 250.0);
    // The footer counts records, not rows.
    v()->DataController.Summary.Add(f->colPedido, skCount);
    EXPECT_EQ(v()->DataController.Summary.FooterSummaryTexts(0), "5");
}

TEST_F(GridGroups, GroupAndFooterSumsFollowTheFilter)
{
    f->colUF->GroupIndex(0);
    auto& s = v()->DataController.Summary;
    s.Add(f->colValor, skSum, ",0.00");
    s.AddGroupItem(f->colValor, skSum, ",0.00");
    s.AddGroupItem(f->colPedido, skCount)->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool footer, QString& t) {
        EXPECT_FALSE(footer);
        t += " pedidos";
    };
    struct Case {
        bool filtered;
        const char* footer;
        const char* pr;
        const char* sc;
    };
    for (const Case& c : {Case{false, "430,00", "UF : PR (150,00, 3 pedidos)", "UF : SC (280,00, 2 pedidos)"},
                          Case{true, "400,00", "UF : PR (150,00, 2 pedidos)", "UF : SC (250,00, 1 pedidos)"}}) {
        v()->DataController.Filter.Clear();
        if (c.filtered) v()->DataController.Filter.AddItem(f->colValor, foGreater, Variant(40.0));
        v()->DataController.Filter.Active(c.filtered);
        EXPECT_EQ(s.FooterSummaryTexts(0), c.footer);
        ASSERT_EQ(f->RowShape(), "GG");
        EXPECT_EQ(v()->ViewData.Rows(0)->GroupText(), c.pr);
        EXPECT_EQ(v()->ViewData.Rows(1)->GroupText(), c.sc);
    }
    // A group summary needs a group row.
    v()->ExpandRow(0, true);
    EXPECT_THROW(s.GroupSummaryValues(v()->ViewData.Rows(1), 0), EInvalidOperation);
    // The screen writes its own group text; the sums follow it.
    v()->OnGetGroupRowText = [&](TcxCustomGridTableView*, TcxGridRecord* g, QString& t) {
        t = "Pedido: " + g->GroupValue.ToString() + " - " + v()->DataController.DisplayTexts(g->GroupRecords.front(), f->colCliente->Index());
    };
    EXPECT_EQ(v()->ViewData.Rows(0)->GroupText(), "Pedido: PR - Açougue Boi (150,00, 2 pedidos)");
    EXPECT_EQ(v()->CellStyle(0, f->colPedido).Text, v()->ViewData.Rows(0)->GroupText());
}

TEST_F(GridGroups, WalksInViewOrderReachRecordsUnderClosedGroups)
{
    f->colUF->GroupIndex(0);
    f->colCliente->GroupIndex(1);
    f->colValor->SortOrder(soDescending);
    // PR: Açougue Boi (100, 50), Casa Carne (Null); SC: Mercado Sol (250, 30).
    const std::vector<int> order{0, 2, 3, 1, 4};
    EXPECT_EQ(v()->RowRecords(), order);
    ASSERT_EQ(v()->DataController.FilteredRecordCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v()->DataController.FilteredRecordIndex(i), order[static_cast<size_t>(i)]);
    // One group open at the first level only: its sub-groups show, closed.
    v()->ExpandRow(0, true);
    EXPECT_EQ(f->RowShape(), "GGGG");
    EXPECT_EQ(v()->ViewData.Rows(1)->Level, 1);
    EXPECT_TRUE(f->ShownRecords().empty());
    // Opening every group shows every record, in the same order, at the deepest level.
    v()->DataController.Groups.FullExpand();
    EXPECT_EQ(f->RowShape(), "GGDDGDGGDD");
    EXPECT_EQ(f->ShownRecords(), order);
    for (int i = 0; i < v()->ViewData.RowCount(); ++i)
        if (v()->ViewData.Rows(i)->IsData()) EXPECT_EQ(v()->ViewData.Rows(i)->Level, 2);
    // The tree on screen has the same rows, group rows spanning the columns.
    QTreeView* t = f->grid->Tree();
    ASSERT_EQ(t->model()->rowCount(), 10);
    EXPECT_TRUE(t->isFirstColumnSpanned(0, QModelIndex()));
    EXPECT_FALSE(t->isFirstColumnSpanned(2, QModelIndex()));
    EXPECT_EQ(t->model()->data(t->model()->index(2, f->colPedido->VisibleIndex())).toString(), "501");
    v()->DataController.Groups.FullCollapse();
    EXPECT_EQ(f->RowShape(), "GG");
}

TEST_F(GridGroups, ClosingAGroupMovesTheFocusToItsRow)
{
    f->colUF->GroupIndex(0);
    std::vector<QString> collapsed;
    v()->OnGroupRowCollapsed = [&](TcxCustomGridTableView*, TcxGridRecord* g) { collapsed.push_back(g->GroupValue.ToString()); };
    std::vector<std::pair<bool, bool>> moves; // (previous is data, current is data)
    v()->DataController.Groups.FullExpand();
    ASSERT_EQ(f->RowShape(), "GDDDGDD");
    v()->Controller.FocusedRowIndex(6); // record 4, under SC
    EXPECT_EQ(f->Q_Pedido->RecNo(), 5);
    v()->OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxGridRecord* p, TcxGridRecord* c, bool) {
        moves.emplace_back(p && p->IsData(), c && c->IsData());
    };
    v()->ExpandRow(4, false);
    EXPECT_EQ(collapsed, std::vector<QString>{"SC"});
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 4);
    EXPECT_FALSE(v()->Controller.FocusedRecord()->IsData());
    EXPECT_EQ(f->Q_Pedido->RecNo(), 5); // the data set stays on the record
    // Moving the data set to a record under the closed group: no row to focus, the group stays closed.
    f->Q_Pedido->RecNo(2);
    EXPECT_EQ(v()->Controller.FocusedRecordIndex(), 1);
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), -1);
    EXPECT_EQ(f->RowShape(), "GDDDG");
    // Closing an already closed group runs no handler; the keys open and close the focused group.
    v()->ExpandRow(4, false);
    EXPECT_EQ(collapsed.size(), 1u);
    v()->Controller.FocusedRowIndex(0);
    SendKey(f->grid, VK_LEFT);
    EXPECT_EQ(f->RowShape(), "GG");
    EXPECT_EQ(collapsed, (std::vector<QString>{"SC", "PR"}));
    SendKey(f->grid, VK_RIGHT);
    EXPECT_EQ(f->RowShape(), "GDDDG");
    // Focus onto a shown record again.
    f->Q_Pedido->RecNo(3);
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 2);
    // Closing moved the focus from the record to the group row; the move onto a hidden
    // record changed no row; focusing the first group row did (from no row), and so did
    // the move back onto a shown record.
    EXPECT_EQ(moves, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}, {false, true}}));
}

TEST_F(GridGroups, FixedBandsKeepTheirColumnsAtTheEdges)
{
    TcxGridBand* pedido = v()->AddBand("Pedido");
    TcxGridBand* cliente = v()->AddBand("Cliente");
    TcxGridBand* valores = v()->AddBand("Valores");
    struct Place {
        TcxGridColumn* column;
        int band, col;
    };
    for (const Place& p : {Place{f->colPedido, 0, 0}, Place{f->colSituacao, 0, 1}, Place{f->colCliente, 1, 0}, Place{f->colUF, 1, 1},
                           Place{f->colObs, 1, 2}, Place{f->colValor, 2, 0}, Place{f->colFornecedor, 2, 1}}) {
        p.column->Position.BandIndex = p.band;
        p.column->Position.ColIndex = p.col;
    }
    using Cols = std::vector<TcxGridColumn*>;
    struct Case {
        TcxGridBandFixedKind first, last;
        Cols order;
    };
    const Cols plain{f->colPedido, f->colSituacao, f->colCliente, f->colUF, f->colObs, f->colValor, f->colFornecedor};
    const Cols swapped{f->colValor, f->colFornecedor, f->colCliente, f->colUF, f->colObs, f->colPedido, f->colSituacao};
    for (const Case& c : {Case{fkNone, fkNone, plain}, Case{fkLeft, fkRight, plain}, Case{fkRight, fkLeft, swapped}}) {
        pedido->FixedKind = c.first;
        valores->FixedKind = c.last;
        EXPECT_EQ(v()->VisibleColumns(), c.order);
    }
    // A band in the middle fixed left comes first; a hidden band takes its columns along.
    pedido->FixedKind = fkNone;
    valores->FixedKind = fkNone;
    cliente->FixedKind = fkLeft;
    EXPECT_EQ(v()->VisibleColumns().front(), f->colCliente);
    cliente->Visible = false;
    EXPECT_EQ(v()->VisibleColumns(), (Cols{f->colPedido, f->colSituacao, f->colValor, f->colFornecedor}));
    // On a narrow grid scrolled to the right, the fixed bands stay at the edges.
    cliente->Visible = true;
    cliente->FixedKind = fkNone;
    pedido->FixedKind = fkLeft;
    valores->FixedKind = fkRight;
    f->grid->Align(alNone);
    f->grid->SetBounds(0, 0, 420, 300);
    f->grid->LayoutChanged();
    Application->ProcessMessages();
    QTreeView* t = f->grid->Tree();
    ASSERT_GT(t->header()->length(), t->viewport()->width());
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    Application->ProcessMessages();
    const int vw = t->viewport()->width();
    EXPECT_EQ(f->grid->ColumnViewportX(0), 0);                                   // Pedido
    EXPECT_EQ(f->grid->ColumnViewportX(1), f->colPedido->Width());               // Situação
    EXPECT_LT(f->grid->ColumnViewportX(2), 0);                                   // Cliente scrolled away
    EXPECT_EQ(f->grid->ColumnViewportX(6) + f->colFornecedor->Width(), vw);       // Fornecedor at the right edge
    ASSERT_NE(f->grid->FixedLeftView(), nullptr);
    ASSERT_NE(f->grid->FixedRightView(), nullptr);
    EXPECT_TRUE(f->grid->FixedLeftView()->isVisible());
    EXPECT_EQ(f->grid->FixedLeftView()->width(), f->colPedido->Width() + f->colSituacao->Width());
    EXPECT_EQ(f->grid->FixedRightView()->geometry().right(), t->viewport()->geometry().right());
    EXPECT_TRUE(f->grid->FixedLeftView()->isColumnHidden(2));
    EXPECT_FALSE(f->grid->FixedRightView()->isColumnHidden(5));
    // Wide enough for every column: nothing to pin.
    f->grid->SetBounds(0, 0, 1400, 300);
    Application->ProcessMessages();
    EXPECT_FALSE(f->grid->FixedLeftView()->isVisible());
    EXPECT_EQ(f->grid->ColumnViewportX(5), t->header()->sectionViewportPosition(5)); // Valor right after the others
}

TEST_F(GridGroups, GroupedBandedGridIsSavedForPeopleToLookAt)
{
    const QString dir = qEnvironmentVariable("NF_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    TcxGridBand* pedido = v()->AddBand("Pedido");
    v()->AddBand("Cliente");
    TcxGridBand* valores = v()->AddBand("Valores");
    pedido->FixedKind = fkLeft;
    valores->FixedKind = fkRight;
    f->colPedido->Position.BandIndex = 0;
    f->colSituacao->Position.BandIndex = 0;
    f->colSituacao->Position.ColIndex = 1;
    f->colCliente->Position.BandIndex = 1;
    f->colUF->Position.BandIndex = 1;
    f->colUF->Position.ColIndex = 1;
    f->colObs->Position.BandIndex = 1;
    f->colObs->Position.ColIndex = 2;
    f->colValor->Position.BandIndex = 2;
    f->colFornecedor->Position.BandIndex = 2;
    f->colFornecedor->Position.ColIndex = 1;
    f->colFornecedor->Properties.Kind = ceButtonEdit;
    f->colFornecedor->Options.ShowEditButtons = true;
    f->colPedido->Width(90);
    f->colSituacao->Properties.Kind = ceLookupComboBox;
    f->colSituacao->Properties.ListSource = f->DS_Situacao.get();
    f->colSituacao->Properties.KeyFieldNames = "CODIGO";
    f->colSituacao->Properties.ListFieldNames = "DESCRICAO";
    f->colObs->Properties.Kind = ceHyperLink;
    f->colUF->GroupIndex(0);
    v()->OptionsView.Footer = true;
    v()->DataController.Summary.Add(f->colValor, skSum, ",0.00");
    v()->DataController.Summary.Add(f->colPedido, skCount)->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& t) {
        t += " pedidos";
    };
    v()->DataController.Summary.AddGroupItem(f->colValor, skSum, ",0.00");
    v()->DataController.Groups.FullExpand();
    f->level->Caption = "Pedidos";
    f->grid->LayoutChanged();
    v()->Controller.FocusedRowIndex(2);
    v()->Controller.FocusedColumn(f->colSituacao);
    Application->ProcessMessages();
    EXPECT_TRUE(f->grid->BandWidget()->isVisible());
    EXPECT_TRUE(f->grid->FooterWidget()->isVisible());
    const QImage img = f->Widget()->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // The group rows are drawn across the row: the first group row's middle pixel
    // has the group row colour, unlike the data row under it.
    QTreeView* t = f->grid->Tree();
    const QRect groupRow = t->visualRect(t->model()->index(0, 0));
    const QRect dataRow = t->visualRect(t->model()->index(1, 3));
    const QPoint at = t->viewport()->mapTo(f->Widget(), QPoint(t->viewport()->width() / 2, groupRow.center().y()));
    const QPoint below = t->viewport()->mapTo(f->Widget(), QPoint(dataRow.center().x(), dataRow.center().y()));
    EXPECT_NE(img.pixel(at), img.pixel(below));
    EXPECT_TRUE(img.save(dir + "/ui_grid_grouped_banded.png"));
    // Narrow and scrolled to the right: the fixed bands stay at the edges.
    f->SetBounds(0, 0, 460, 300);
    Application->ProcessMessages();
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    Application->ProcessMessages();
    ASSERT_NE(f->grid->FixedLeftView(), nullptr);
    EXPECT_TRUE(f->grid->FixedLeftView()->isVisible());
    EXPECT_TRUE(f->Widget()->grab().toImage().save(dir + "/ui_grid_grouped_banded_scrolled.png"));
}

TEST(GridDetails, RowsOfADetailLevelAreDetailRows)
{
    TF_TesteTela t;
    t.Show();
    auto* master = t.viewRomaneio;
    auto* detail = t.viewItem;
    EXPECT_EQ(master->ViewData.Rows(0)->Kind, rkData);
    ASSERT_EQ(detail->ViewData.RowCount(), 3);
    TcxGridRecord* r = detail->ViewData.Rows(0);
    EXPECT_EQ(r->Kind, rkDetail);
    EXPECT_EQ(r->Level, 1);
    EXPECT_TRUE(r->IsData()); // a record all the same: values, selection, sums
    EXPECT_EQ(r->Values(t.colItemProduto->Index()), Variant("Costela"));
    // The rows drawn under an expanded master reach the handlers as detail rows.
    std::set<TcxGridRowKind> drawn;
    detail->OnCustomDrawCell = [&](TcxCustomGridTableView*, TCanvas&, TcxGridTableDataCellViewInfo& info, bool&) {
        drawn.insert(info.GridRecord->Kind);
    };
    master->DataController.Groups.FullExpand();
    t.pgcPrincipal->ActivePage(t.tbsCx);
    t.Widget()->grab();
    EXPECT_EQ(drawn, std::set<TcxGridRowKind>{rkDetail});
}
