// Listing layout built from a grid: portrait while the columns fit, landscape once,
// then columns that still do not fit are left out; the logo is read once.
#include "framework/dialogs/U_Listagem.h"
#include "framework/dialogs/U_Listagem5.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include <gtest/gtest.h>

namespace {
// Shared setup for the listing tests: a one-row table with six text fields C1 to C6 and a float
// field VALOR, shown through a grid that starts without columns. A test adds the columns it needs
// with widths in pixels, and those widths decide which way the page turns.
struct Listagem : ::testing::Test {
    void SetUp() override
    {
        for (int i = 1; i <= 6; ++i) t.AddField(QStringLiteral("C%1").arg(i), ftString, fkData, 20);
        t.AddField(QStringLiteral("VALOR"), ftFloat);
        t.CreateDataSet();
        t.AppendRecord({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                        QStringLiteral("e"), QStringLiteral("f"), 1.5});
        ds.DataSet(&t);
        grid = new TDBGrid(&form);
        grid->DataSource(&ds);
    }
    // Unhooks the grid from ds while the data source and the table still exist; the members are
    // destroyed only after this.
    void TearDown() override { grid->DataSource(nullptr); }
    // Returns the field names in the order the detail band holds its items, so comparing the list
    // checks both the choice of columns and their order. The cast is unchecked: everything in the
    // band must be a TRpDBText.
    QStringList Campos(const TF_Listagem& l) const
    {
        QStringList out;
        for (const auto& p : l.DetailBand1->Printables()) out << static_cast<TRpDBText*>(p.get())->DataField;
        return out;
    }
    QStringList Campos5(const TF_Listagem5& l) const
    {
        QStringList out;
        for (const auto& p : l.DetailBand1->Printables()) out << static_cast<TRpDBText*>(p.get())->DataField;
        return out;
    }
    TMemTable t;
    TDataSource ds;
    TForm form;
    TDBGrid* grid = nullptr;
};
} // namespace

TEST_F(Listagem, ColumnsThatFitStayPortrait)
{
    grid->Columns.Add(QStringLiteral("C1"), QStringLiteral("Código"), 200);
    grid->Columns.Add(QStringLiteral("C2"), QStringLiteral("Nome"), 200);
    TColumn* v = grid->Columns.Add(QStringLiteral("VALOR"), QStringLiteral("Valor"), 200);
    // The column and its title get different alignments, so the checks below can tell that the
    // label follows the title and the detail text follows the column.
    v->Alignment = taRightJustify;
    v->Title.Alignment = taCenter;
    // Hidden, so it gives neither label nor text. The visible three take 3 x 200 pixels plus two
    // gaps of 10, ending at 620.
    grid->Columns.Add(QStringLiteral("C3"), QStringLiteral("Oculta"), 200)->Visible(false);
    TF_Listagem l;
    // Taken before the layout so that a footer shift can be detected; a listing that stays
    // portrait must leave it where it was.
    const double footer = l.QRLabel6->Left;
    l.CriaRelatorio(grid);
    EXPECT_EQ(l.QuickRep.Page.Orientation, poPortrait);
    EXPECT_EQ(Campos(l), (QStringList{"C1", "C2", "VALOR"}));
    const auto& labels = l.ColumnHeaderBand1->Printables();
    ASSERT_EQ(labels.size(), 3u);
    auto* lb = static_cast<TRpLabel*>(labels[2].get());
    EXPECT_EQ(lb->Caption, QStringLiteral("Valor"));
    EXPECT_TRUE(lb->Font.Bold);
    EXPECT_EQ(lb->Alignment, taCenter);
    EXPECT_EQ(l.DetailBand1->Printables()[2]->Alignment, taRightJustify);
    // Each column 10 pixels after the previous one, text under its label.
    EXPECT_NEAR(labels[1]->Left, RpPixels(210), 1e-6);
    EXPECT_NEAR(l.DetailBand1->Printables()[1]->Left, labels[1]->Left, 1e-9);
    EXPECT_DOUBLE_EQ(l.QRLabel6->Left, footer);
    EXPECT_GT(l.QuickRep.Prepare(), 0);
}

TEST_F(Listagem, AWiderListTurnsLandscapeOnceAndDropsWhatStillDoesNotFit)
{
    // The four columns start at 0, 210, 420 and 630 and end at 830 pixels, too wide for portrait.
    for (int i = 1; i <= 4; ++i) grid->Columns.Add(QStringLiteral("C%1").arg(i), QStringLiteral("Col %1").arg(i), 200);
    grid->Columns.Add(QStringLiteral("C5"), QStringLiteral("Larga"), 300);  // beyond the landscape width: left out
    // C5 would have run from 840 to 1140. Leaving it out must not use up its space: C6 takes the
    // same start and ends at 990. Had the position moved on, C6 would start at 1150, past the
    // point that was already too far.
    grid->Columns.Add(QStringLiteral("C6"), QStringLiteral("Estreita"), 150); // fits in the space left
    TF_Listagem l;
    // Both positions are read before the layout, because turning the page moves QRLabel5 but
    // leaves QRLabel4 in place.
    const double footer5 = l.QRLabel5->Left, footer4 = l.QRLabel4->Left;
    l.CriaRelatorio(grid);
    EXPECT_EQ(l.QuickRep.Page.Orientation, poLandscape);
    EXPECT_EQ(Campos(l), (QStringList{"C1", "C2", "C3", "C4", "C6"}));
    EXPECT_EQ(l.ColumnHeaderBand1->Printables().size(), 5u);
    EXPECT_NEAR(l.QRLabel5->Left, footer5 + RpPixels(328), 1e-9); // moved once
    EXPECT_DOUBLE_EQ(l.QRLabel4->Left, footer4);
    for (const auto& p : l.DetailBand1->Printables()) EXPECT_LE(p->Right(), l.DetailBand1->Width());
}

TEST_F(Listagem, NoDataSetGivesAnEmptyListingAndTheLogoIsReadOnce)
{
    // This grid has neither data source nor columns, so the layout has to cope with both missing.
    TDBGrid solto(&form);
    TF_Listagem l;
    l.CriaRelatorio(&solto);
    EXPECT_TRUE(l.DetailBand1->Printables().empty());
    EXPECT_TRUE(l.ColumnHeaderBand1->Printables().empty());
    // Replaces the logo reader with one that returns a small image, so the test needs no stored
    // logo.
    l.LeLogotipo = [] { QImage i(4, 4, QImage::Format_RGB32); i.fill(Qt::red); return i; };
    l.CarregaLogo();
    l.CarregaLogo();
    EXPECT_EQ(l.LogosLidos(), 1);
    EXPECT_FALSE(l.QRImage1->Picture.isNull());
}

TEST_F(Listagem, Listagem5TakesEveryColumnAndAlignsNumbersRight)
{
    grid->Columns.Add(QStringLiteral("C1"), QStringLiteral("Código"), 100);
    // Hidden, yet expected in the result: unlike TF_Listagem, this layout ignores visibility. No
    // alignment is set either, so the right alignment checked below for text and label has to come
    // from the numeric field.
    grid->Columns.Add(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100)->Visible(false);
    TF_Listagem5 l;
    l.CriaRelatorio(grid);
    EXPECT_EQ(Campos5(l), (QStringList{"C1", "VALOR"}));
    EXPECT_EQ(l.DetailBand1->Printables()[0]->Alignment, taLeftJustify);
    EXPECT_EQ(l.DetailBand1->Printables()[1]->Alignment, taRightJustify);
    EXPECT_EQ(l.ColumnHeaderBand1->Printables()[1]->Alignment, taRightJustify);
    EXPECT_TRUE(l.QuickRep.PrintIfEmpty);
    EXPECT_EQ(l.QuickRep.ReportTitle, QStringLiteral("Visualização"));
}

// Both generations read the logo from their before-print handlers when the report is
// laid out; the "5" base runs two (the report's and the page header's) and a second
// layout of the same instance, yet the logo is read once.
TEST_F(Listagem, PreparingTheBaseReportsTwiceReadsTheLogoOnce)
{
    auto logo = [] { QImage i(4, 4, QImage::Format_RGB32); i.fill(Qt::blue); return i; };
    TF_Relatorio_Default5 r5;
    r5.LeLogotipo = logo;
    r5.QuickRep.Prepare();
    r5.QuickRep.Prepare();
    EXPECT_EQ(r5.LogosLidos(), 1);
    EXPECT_EQ(r5.QRImage1->Tag, 1);
    EXPECT_FALSE(r5.QRImage1->Picture.isNull());

    TF_Relatorio_Default5 semLogo; // a disabled image is never filled
    semLogo.LeLogotipo = logo;
    semLogo.QRImage1->Enabled = false;
    bool imprime = true;
    // The handlers are called directly, page header first and report second, so both paths are
    // checked against the disabled image without a layout.
    semLogo.QRBand2BeforePrint(semLogo.PageHeaderBand1, imprime);
    semLogo.QuickRepBeforePrint(&semLogo.QuickRep, imprime);
    EXPECT_EQ(semLogo.LogosLidos(), 0);
    EXPECT_TRUE(semLogo.QRImage1->Picture.isNull());

    TF_Relatorio_Default r; // a failing read leaves the report printable, tried once
    r.LeLogotipo = []() -> QImage { throw Exception(QStringLiteral("sem logotipo")); };
    // The first attempt throws inside the reader, and the exception must not leave the handler.
    // The layout that follows must not try again: the failed attempt already counts as the one
    // read.
    r.F_Relatorio_DefaultBeforePrint(&r.QuickRep, imprime);
    r.QuickRep.Prepare();
    EXPECT_EQ(r.LogosLidos(), 1);
    EXPECT_TRUE(r.QRImage1->Picture.isNull());
}
