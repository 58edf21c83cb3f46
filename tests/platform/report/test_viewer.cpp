/*
 * Builds a delivery report in memory and drives the preview window over it. preencheRelatorio lays
 * out the bands and binds them to the rows; the dialog then exposes its viewer, whose page, zoom
 * and status are checked as a user would change them. The second test checks that Preview hands
 * the report to an installed hook. That hook belongs to the class and not to one report, so the
 * test has to remove it again.
 */
#include "ReportTestUtil.h"
#include "platform/report/QuickRep.h"
#include "platform/report/Viewer.h"
#include <gtest/gtest.h>

namespace {
void preencheRelatorio(TQuickRep& rep, std::shared_ptr<TRpMemoryData> d)
{
    rep.SetDataSource(d);
    rep.ReportTitle = QStringLiteral("Ordem de Entrega");
    TQRBand* cab = rep.AddBand(rbPageHeader);
    cab->Height = 20;
    auto* img = cab->Create<TQRImage>(0, 2, 30, 15);
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    img->Picture = logo;
    auto* t = cab->Create<TQRLabel>(40, 4, 150, 8);
    t->Caption = QStringLiteral("Ordem de Entrega");
    t->Alignment = taRightJustify;
    // Without automatic sizing the label keeps its width of 150, which gives the right alignment
    // an edge to work against.
    t->AutoSize = false;
    t->Font.Size = 14;
    t->Font.Bold = true;
    cab->Create<TQRShape>(0, 18, 190, 1)->Shape = qrsHorLine;
    TQRBand* ch = rep.AddBand(rbColumnHeader);
    ch->Color = QColor(192, 192, 192);
    ch->Create<TQRLabel>(2, 1)->Caption = QStringLiteral("Nota");
    ch->Create<TQRLabel>(30, 1)->Caption = QStringLiteral("Produto");
    TQRBand* det = rep.AddBand(rbDetail);
    auto* a = det->Create<TQRDBText>(2, 0.5, 25, 5);
    a->DataField = QStringLiteral("NOTA");
    auto* b = det->Create<TQRDBText>(30, 0.5, 100, 5);
    b->DataField = QStringLiteral("PRODUTO");
    auto* memo = det->Create<TQRMemo>(130, 0.5, 60, 5);
    memo->Lines = {QStringLiteral("Volumes conferidos na expedição")};
    memo->Stretch = true; // the band grows to the memo's two lines
    TQRBand* pe = rep.AddBand(rbPageFooter);
    pe->Create<TQRLabel>(0, 1)->Caption = QStringLiteral("NORVA - Sistemas Corporativos");
    auto* pg = pe->Create<TQRSysData>(150, 1, 40, 5);
    pg->Data = qrsPageNumber;
    // The text is put before the page number, so page 2 prints "Página: 2", as the viewer test
    // expects.
    pg->Text = QStringLiteral("Página: ");
}
} // namespace

TEST(RpViewer, PagesZoomAndStatus)
{
    auto d = std::make_shared<TRpMemoryData>(QStringList{"NOTA", "PRODUTO"});
    // Ninety rows are enough to spill onto a second page, which the navigation below needs.
    for (int i = 0; i < 90; ++i) d->AddRow({Variant(1000 + i), Variant(QStringLiteral("Produto %1").arg(i))});
    TQuickRep rep;
    preencheRelatorio(rep, d);

    TRpPreviewDialog dlg(rep);
    dlg.resize(900, 1000);
    // The window is sized and shown before the zoom checks, because the fitting zooms depend on
    // the space available.
    dlg.show();
    TRpViewer* v = dlg.Viewer();
    ASSERT_GE(v->PageCount(), 2);
    EXPECT_EQ(v->AbsolutePageNo(), 1);
    int mudancas = 0;
    // Connected after the first page is shown, so the count covers just the jumps below.
    v->OnPageChange = [&] { ++mudancas; };
    // Page numbers out of range are clamped: 999 goes to the last page and -3 to the first.
    v->GotoPage(999);
    EXPECT_EQ(v->AbsolutePageNo(), v->PageCount());
    v->GotoPage(-3);
    EXPECT_EQ(v->AbsolutePageNo(), 1);
    // Two jumps, two changes. With a single page neither would move.
    EXPECT_EQ(mudancas, 2);
    v->NextPage();
    EXPECT_EQ(v->Status(), QStringLiteral("Página 2 de %1").arg(v->PageCount()));
    v->FirstPage();
    v->SetZoomSetting(zs100Percent);
    EXPECT_EQ(v->ZoomPercentage(), 100);
    v->SetZoomPercentage(75);
    EXPECT_EQ(v->ZoomPercentage(), 75);
    v->SetZoomSetting(zsWholePage);
    const int inteira = v->ZoomPercentage();
    v->SetZoomSetting(zsPageWidth);
    // In a window of 900 by 1000 the page's height limits the whole-page zoom, so fitting the
    // width gives a larger one.
    EXPECT_GT(v->ZoomPercentage(), inteira);
    ASSERT_TRUE(dlg.grab().save(PastaTelas() + QStringLiteral("/relatorio_visualizacao.png")));
    // PageAt counts from 1.
    EXPECT_TRUE(rep.PageAt(2).Texts().contains(QStringLiteral("Página: 2")));
}

TEST(RpViewer, PreviewGoesThroughTheHook)
{
    int chamadas = 0;
    // The hook captures a local by reference, so it must not outlive this test.
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        ++chamadas;
        r.Prepare();
    });
    TQuickRep rep;
    rep.AddBand(rbTitle)->Create<TQRLabel>(0, 0)->Caption = QStringLiteral("x");
    rep.Preview();
    TRpReport::SetPreviewHook(nullptr);
    EXPECT_EQ(chamadas, 1);
    // A title band without a data source still makes one page, prepared by the hook.
    EXPECT_EQ(rep.PageCount(), 1);
}
