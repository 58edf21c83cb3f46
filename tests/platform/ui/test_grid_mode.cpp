// Grid mode: the view holds the page of the current record, follows the data set over
// the page edges, leaves the order to the server and tells where the record is.
#include "GridFixture.h"
#include <gtest/gtest.h>

namespace {
struct GridMode : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<TF_TestePedidos>();
        TMemTable& q = *f->Q_Pedido;
        q.EmptyTable();
        v()->BeginUpdate();
        for (int i = 0; i < 250; ++i) q.AppendRecord({1000 + i, QString("Cliente %1").arg(i % 7), i % 2 ? "PR" : "SC", 10.0 * i, i, "A", ""});
        q.First();
        v()->EndUpdate();
        v()->DataController.DataModeController.GridMode = true;
        v()->DataController.DataModeController.GridModeBufferCount = 100;
        f->Show();
    }
    TcxGridDBBandedTableView* v() { return f->view; }
    TDataSet& Q() { return *f->Q_Pedido; }
    std::unique_ptr<TF_TestePedidos> f;
};
} // namespace

TEST_F(GridMode, ThePageFollowsTheDataSetOverItsEdges)
{
    EXPECT_EQ(v()->ViewData.RowCount(), 100);
    struct Case {
        const char* what;
        std::function<void()> act;
        int record, pageStart, rows, row;
    };
    for (const Case& c : {Case{"last row of the first page", [&] { v()->Controller.FocusedRowIndex(99); }, 99, 0, 100, 99},
                          Case{"down over the edge", [&] { v()->Controller.GoToNext(); }, 100, 100, 100, 0},
                          Case{"up over the edge", [&] { v()->Controller.GoToPrev(); }, 99, 0, 100, 99},
                          Case{"the data set jumps to the end", [&] { Q().Last(); }, 249, 200, 50, 49},
                          Case{"down at the last record", [&] { v()->Controller.GoToNext(); }, 249, 200, 50, 49},
                          Case{"to the first", [&] { Q().First(); }, 0, 0, 100, 0},
                          Case{"up at the first record", [&] { v()->Controller.GoToPrev(); }, 0, 0, 100, 0}}) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(v()->Controller.FocusedRecordIndex(), c.record);
        EXPECT_EQ(Q().RecNo(), c.record + 1);
        EXPECT_EQ(v()->GridModePageStart(), c.pageStart);
        EXPECT_EQ(v()->ViewData.RowCount(), c.rows);
        EXPECT_EQ(v()->Controller.FocusedRowIndex(), c.row);
        EXPECT_EQ(v()->ViewData.Rows(0)->RecordIndex, c.pageStart);
    }
    // The info panel counts the data set's records.
    v()->Navigator.Visible = true;
    v()->Navigator.InfoPanelVisible = true;
    Q().RecNo(101);
    EXPECT_EQ(v()->NavigatorInfoText(), "Registro 101 de 250");
    f->grid->LayoutChanged();
    EXPECT_TRUE(f->grid->NavigatorWidget()->isVisibleTo(f->grid->Widget()));
}

TEST_F(GridMode, SortingIsTheServersAndTakesOnlyTheViewsFieldNames)
{
    int changes = 0;
    QString orderBy;
    v()->DataController.OnSortingChanged = [&](TObject*) {
        ++changes;
        orderBy = v()->DataController.ServerSortText();
        // The screen reopens its query with the new order: the cursor starts over.
        Q().First();
    };
    Q().RecNo(150);
    ASSERT_EQ(v()->GridModePageStart(), 100);
    v()->ClickHeader(f->colValor);
    v()->ClickHeader(f->colValor);
    v()->ClickHeader(f->colCliente, ssShift);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(orderBy, "VALOR DESC ,CLIENTE ASC");
    // No local reorder: the rows stay in the data set's order.
    EXPECT_EQ(v()->ViewData.Rows(1)->RecordIndex, 1);
    EXPECT_EQ(v()->GridModePageStart(), 0);
    // Columns bound to anything but a field of the data set by a plain name take no part.
    struct Case {
        const char* field;
        const char* expected;
    };
    for (const Case& c : {Case{"VALOR", "VALOR ASC,CLIENTE ASC"}, Case{"VALOR; DELETE FROM NORVA.X", "CLIENTE ASC"},
                          Case{"VALOR DESC, (SELECT 1 FROM DUAL)", "CLIENTE ASC"}, Case{"NAO_EXISTE", "CLIENTE ASC"},
                          Case{"valor", "valor ASC,CLIENTE ASC"}}) {
        SCOPED_TRACE(c.field);
        f->colValor->DataBinding.FieldName = c.field;
        f->colValor->SortOrder(soAscending);
        EXPECT_EQ(v()->DataController.ServerSortText(), c.expected);
    }
}
