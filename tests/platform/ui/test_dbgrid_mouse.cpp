// The classic grid's cell pictures and mouse release: a picture drawn by the cell
// handler shows in the rendered grid, and the release reports the cell under it.
#include "TestForm.h"
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTableView>
#include <gtest/gtest.h>

namespace {
struct DBGridMouse : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<TF_TesteTela>();
        f->Show();
        f->pgcPrincipal->ActivePage(f->tbsGrade);
    }
    std::unique_ptr<TF_TesteTela> f;
};
} // namespace

TEST_F(DBGridMouse, APictureDrawnInACellShowsInTheRenderedGrid)
{
    TDBGrid* g = f->DBGrid1;
    TBitmap mark;
    mark.Image = QImage(10, 10, QImage::Format_RGB32);
    mark.Image.fill(QColor(200, 0, 0));
    // The pending load list (row 1) gets the mark in its first column, after the default drawing.
    g->OnDrawColumnCell = [&](TObject*, const QRect& r, int, TColumn* column, TGridDrawState) {
        if (column->Index() == 0 && f->Q_Romaneio->FieldByName("TIPO_ROMANEIO").AsString() == "P") g->Canvas.Draw(r.left() + 2, r.top() + 2, mark);
    };
    Application->ProcessMessages();
    const QImage img = g->Widget()->grab().toImage();
    const auto pixelIn = [&](int row) {
        const QRect cell = g->CellRect(row, 0);
        return QColor(img.pixel(cell.left() + 6, cell.top() + 6));
    };
    EXPECT_EQ(pixelIn(1), QColor(200, 0, 0));
    for (int row : {0, 2, 3}) EXPECT_NE(pixelIn(row), QColor(200, 0, 0)) << row;
    // An empty picture draws nothing.
    TBitmap empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_THROW(empty.LoadFromFile("/nao/existe.bmp"), Exception);
}

TEST_F(DBGridMouse, MouseUpReportsTheCellUnderTheButton)
{
    TDBGrid* g = f->DBGrid1;
    std::vector<std::tuple<TMouseButton, int, int, int>> ups; // button, grid column, grid row, record
    g->OnMouseUp = [&](TObject* s, TMouseButton b, TShiftState, int x, int y) {
        EXPECT_EQ(s, g);
        const TGridCoord c = g->MouseCoord(x, y);
        ups.emplace_back(b, c.X, c.Y, f->Q_Romaneio->RecNo());
    };
    Application->ProcessMessages();
    g->MouseUpCell(2, 1);           // left: the cell becomes current first
    g->MouseUpCell(0, 3, mbRight);  // right: the current record stays
    // A real release over the viewport, on the fourth row's second column.
    QTableView* v = g->View();
    const QPoint at = v->visualRect(v->model()->index(3, 1)).center();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(v->viewport()->mapToGlobal(at)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(v->viewport(), &release);
    using Up = std::tuple<TMouseButton, int, int, int>;
    // Columns and rows count the indicator and the title row.
    EXPECT_EQ(ups, (std::vector<Up>{{mbLeft, 2, 3, 3}, {mbRight, 4, 1, 3}, {mbLeft, 2, 4, 3}}));
    EXPECT_EQ(g->MouseCoord(-5, -5).X, -1);
    EXPECT_THROW(g->MouseUpCell(9, 0), EListError);
}
