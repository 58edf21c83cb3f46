/*
 * Lays out band reports over rows held in memory and checks the result in three ways: as the list
 * of texts on a page, as the text pdftotext reads back from a PDF, and as page images. Most tests
 * start from one sample report, sales grouped by region, and change a single property before the
 * layout. Prepare builds the pages and returns their number, and the page queries read what the
 * last Prepare built. The remaining tests set up small reports of their own for detail rows, bands
 * without data, paper sizes, value formats and growing memos. Positions and sizes are in
 * millimetres.
 */
#include "ReportTestUtil.h"
#include "platform/report/PPReport.h"
#include "platform/report/QuickRep.h"
#include "platform/core/Format.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <gtest/gtest.h>

namespace {
// Sales by region: a group per region, a sum per group and for the report.
std::shared_ptr<TRpMemoryData> vendas(int porRegiao = 2)
{
    // n runs on across the regions, so customers and values are unique. With two rows per region
    // the values are 1000.5 and 2000.5 for NORTE, 3000.5 and 4000.5 for SUL; the sums the tests
    // expect are therefore 3001, 7001 and 10002. The rows come out region by region, which gives
    // the group one unbroken run for each.
    auto d = std::make_shared<TRpMemoryData>(QStringList{"REGIAO", "CLIENTE", "VALOR"});
    const char* regioes[] = {"NORTE", "SUL"};
    int n = 0;
    for (const char* r : regioes)
        for (int i = 0; i < porRegiao; ++i, ++n)
            d->AddRow({Variant(QString::fromLatin1(r)), Variant(QStringLiteral("Cliente %1").arg(n + 1)),
                       Variant(1000.0 * (n + 1) + 0.5)});
    return d;
}

// The sample report. The raw pointers refer to bands and printables that belong to rep, so they
// are good only while this object lives; tests use them to change one property before calling
// Prepare.
struct Relatorio {
    TQuickRep rep;
    TQRGroup* grupo = nullptr;
    TQRExpr* somaGrupo = nullptr;
    TQRExpr* somaTotal = nullptr;
    TQRBand* detalhe = nullptr;

    explicit Relatorio(std::shared_ptr<TRpMemoryData> dados)
    {
        rep.ReportTitle = QStringLiteral("Vendas por Região");
        rep.SetDataSource(dados);
        TQRBand* cab = rep.AddBand(rbPageHeader);
        // The arguments are left, top, width and height. 190 mm is the full band width of an A4
        // page: 210 less a margin of 10 on either side.
        auto* titulo = cab->Create<TQRLabel>(0, 2, 190, 8);
        titulo->Caption = QStringLiteral("Vendas por Região");
        titulo->Font.Size = 14;
        auto* linha = cab->Create<TQRShape>(0, 10, 190, 1);
        linha->Shape = qrsHorLine;

        grupo = rep.AddGroup(QStringLiteral("REGIAO"));
        auto* g = grupo->Create<TQRDBText>(0, 1, 80, 5);
        g->DataField = QStringLiteral("REGIAO");
        g->Font.Bold = true;

        detalhe = rep.AddBand(rbDetail);
        detalhe->Height = 6;
        auto* cli = detalhe->Create<TQRDBText>(5, 0.5, 80, 5);
        cli->DataField = QStringLiteral("CLIENTE");
        auto* val = detalhe->Create<TQRDBText>(140, 0.5, 40, 5);
        val->DataField = QStringLiteral("VALOR");
        val->DisplayFormat = QStringLiteral("#,##0.00");
        val->Alignment = taRightJustify;

        TQRBand* rod = rep.AddBand(rbGroupFooter);
        // Ties the footer band to this group, so that it is printed when a region ends.
        grupo->FooterBand = rod;
        auto* lg = rod->Create<TQRLabel>(100, 1, 30, 5);
        lg->Caption = QStringLiteral("Total da região:");
        somaGrupo = rod->Create<TQRExpr>(140, 1, 40, 5);
        somaGrupo->Expression = QStringLiteral("SUM(VALOR)");
        somaGrupo->Mask = QStringLiteral("#,##0.00");
        // Restarts the sum once it is printed. Without this SUL would show 10.002,00, the running
        // total, and not its own 7.001,00.
        somaGrupo->ResetAfterPrint = true;
        somaGrupo->Alignment = taRightJustify;

        TQRBand* sum = rep.AddBand(rbSummary);
        auto* ls = sum->Create<TQRLabel>(100, 2, 30, 5);
        ls->Caption = QStringLiteral("Total geral:");
        somaTotal = sum->Create<TQRExpr>(140, 2, 40, 5);
        somaTotal->Expression = QStringLiteral("SUM(VALOR)");
        somaTotal->Mask = QStringLiteral("#,##0.00");
        // This sum has the same expression but is not reset, so it runs through both regions to
        // the 10.002,00 of the whole report.
        somaTotal->Alignment = taRightJustify;
        auto* cnt = sum->Create<TQRExpr>(60, 2, 30, 5);
        cnt->Expression = QStringLiteral("COUNT");
        // The quoted part of the mask is literal text: a count of 4 prints as "4 clientes".
        cnt->Mask = QStringLiteral("0 \"clientes\"");

        TQRBand* pe = rep.AddBand(rbPageFooter);
        auto* pg = pe->Create<TQRSysData>(150, 1, 40, 5);
        // Prints as "Página 1 de 2", so the text depends on the total number of pages, which is
        // known only once the whole report is laid out.
        pg->Data = qrsPageNoDesc;
        auto* em = pe->Create<TQRSysData>(0, 1, 60, 5);
        em->Data = qrsDate;
        em->Text = QStringLiteral("Emissão: ");
    }
};

// Makes pdftotext output comparable. The -layout option pads columns with blanks; simplified()
// shrinks a run of them to one, so a name and its amount read as "Cliente 2 2.000,50". Lines left
// empty are dropped.
QStringList linhasNaoVazias(const QByteArray& texto)
{
    QStringList out;
    for (const QString& l : QString::fromUtf8(texto).split(QLatin1Char('\n'))) {
        const QString s = l.simplified();
        if (!s.isEmpty()) out << s;
    }
    return out;
}
} // namespace

TEST(Report, GroupAndSummaryLayOutInOrder)
{
    Relatorio r(vendas());
    ASSERT_EQ(r.rep.Prepare(), 1);
    const QStringList t = r.rep.PageAt(1).Texts();
    // Takes the date from the report itself and not from the clock, so a run across midnight still
    // compares equal.
    const QString hoje = DateToStr(r.rep.PrintDateTime());
    // Within a band the texts come in the order the printables were created, not from left to
    // right: the count sits at 60 mm but follows the total at 140 mm. The line shape in the header
    // adds no text.
    const QStringList esperado = {"Vendas por Região",  "NORTE", "Cliente 1", "1.000,50", "Cliente 2", "2.000,50",
                                  "Total da região:", "3.001,00", "SUL", "Cliente 3", "3.000,50", "Cliente 4",
                                  "4.000,50", "Total da região:", "7.001,00", "Total geral:", "10.002,00",
                                  "4 clientes", "Página 1 de 1", "Emissão: " + hoje};
    EXPECT_EQ(t, esperado);
}

TEST(Report, BandReportToPdfReadsBackItsTexts)
{
    QTemporaryDir dir;
    Relatorio r(vendas());
    const QString pdf = dir.filePath(QStringLiteral("vendas.pdf"));
    r.rep.ExportToPDF(pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    bool ok = false;
    const QByteArray txt = Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok);
    const QStringList l = linhasNaoVazias(txt);
    // Gives the first line that holds s, or -1. The first check below makes sure the title is
    // there; after that a missing later text gives -1 and fails its comparison too.
    auto idx = [&](const QString& s) {
        for (int i = 0; i < l.size(); ++i)
            if (l[i].contains(s)) return i;
        return -1;
    };
    ASSERT_GE(idx(QStringLiteral("Vendas por Região")), 0) << txt.constData();
    EXPECT_LT(idx(QStringLiteral("Vendas por Região")), idx(QStringLiteral("NORTE")));
    EXPECT_LT(idx(QStringLiteral("NORTE")), idx(QStringLiteral("Cliente 1")));
    EXPECT_TRUE(l.contains(QStringLiteral("Cliente 2 2.000,50")));
    EXPECT_TRUE(l.contains(QStringLiteral("Total da região: 3.001,00")));
    EXPECT_LT(idx(QStringLiteral("3.001,00")), idx(QStringLiteral("SUL")));
    EXPECT_TRUE(l.contains(QStringLiteral("Total da região: 7.001,00")));
    EXPECT_GE(idx(QStringLiteral("Total geral: 10.002,00")), 0);
    EXPECT_GT(idx(QStringLiteral("Página 1 de 1")), idx(QStringLiteral("Total geral")));

    // The first page as a picture, for a person to look at.
    const QString base = PastaTelas() + QStringLiteral("/relatorio_pdf_pagina");
    // With -singlefile pdftoppm adds no page number to the name, so the picture is base plus
    // ".png".
    Executa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-singlefile"), pdf, base},
            &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".png")));
    // A4 page: 210 x 297 mm.
    const QByteArray info = Executa(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains("(A4)")) << info.constData();
}

TEST(Report, ManyRowsBreakPagesWithHeaderFooterAndPageCount)
{
    // 80 detail rows of 6 mm need 480 mm, more than the 277 mm between the margins of an A4 page,
    // so the report has to break.
    Relatorio r(vendas(40));
    const int n = r.rep.Prepare();
    ASSERT_GE(n, 2);
    for (int p = 1; p <= n; ++p) {
        const QStringList t = r.rep.PageAt(p).Texts();
        EXPECT_EQ(t.first(), QStringLiteral("Vendas por Região")) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de %2").arg(p).arg(n))) << p;
        // Nothing is drawn over the footer area.
        for (const TRpItem& it : r.rep.PageAt(p).Items)
            EXPECT_LE(it.r.bottom(), 297 - 10 + 1e-6);
    }
    EXPECT_TRUE(r.rep.PageAt(n).Texts().contains(QStringLiteral("Total geral:")));
    int clientes = 0;
    // The prefix with its capital and trailing blank matches detail rows only, not the "80
    // clientes" of the summary. A total of 80 means the page breaks changed the number of rows
    // neither way.
    for (int p = 1; p <= n; ++p)
        for (const QString& s : r.rep.PageAt(p).Texts()) clientes += s.startsWith(QStringLiteral("Cliente "));
    EXPECT_EQ(clientes, 80);
}

TEST(Report, GroupWithNewPageStartsEachGroupOnItsOwnPage)
{
    Relatorio r(vendas());
    r.grupo->ForceNewPage = true;
    // Two pages and not three: the first group does not push out an empty page before itself.
    ASSERT_EQ(r.rep.Prepare(), 2);
    EXPECT_TRUE(r.rep.PageAt(1).Texts().contains(QStringLiteral("NORTE")));
    EXPECT_FALSE(r.rep.PageAt(1).Texts().contains(QStringLiteral("SUL")));
    EXPECT_TRUE(r.rep.PageAt(2).Texts().contains(QStringLiteral("SUL")));
    EXPECT_TRUE(r.rep.PageAt(2).Texts().contains(QStringLiteral("Página 2 de 2")));
}

TEST(Report, BeforePrintMaySkipABandAndOnPrintChangesText)
{
    Relatorio r(vendas());
    int chamadas = 0;
    // Runs once for each record, before the band is laid out; setting imprime to false leaves the
    // band out for that record only. The count of 4 below shows that it is called for the skipped
    // record as well.
    r.detalhe->BeforePrint = [&](TRpBand*, bool& imprime) {
        ++chamadas;
        imprime = chamadas != 2; // the second customer is left out
    };
    // Printables keep their creation order, so entry 0 is the customer text. The static_cast
    // relies on that: a printable created before it in the detail band would make the cast wrong.
    auto* cli = static_cast<TQRDBText*>(r.detalhe->Printables()[0].get());
    cli->OnPrint = [](TRpPrintable*, QString& v) { v = v.toUpper(); };
    r.rep.Prepare();
    const QStringList t = r.rep.PageAt(1).Texts();
    EXPECT_EQ(chamadas, 4);
    EXPECT_TRUE(t.contains(QStringLiteral("CLIENTE 1")));
    EXPECT_FALSE(t.contains(QStringLiteral("CLIENTE 2")));
    // The skipped record still counts in the sums (it was read), as the bands saw it.
    EXPECT_TRUE(t.contains(QStringLiteral("10.002,00")));
}

TEST(Report, EmptyDataPrintsNothingUnlessAsked)
{
    Relatorio r(std::make_shared<TRpMemoryData>(QStringList{"REGIAO", "CLIENTE", "VALOR"}));
    r.rep.PrintIfEmpty = false;
    // With no pages prepared the export below raises EReportError. With PrintIfEmpty on, the same
    // empty data gives one page with the summary but no group header.
    EXPECT_EQ(r.rep.Prepare(), 0);
    EXPECT_THROW(r.rep.ExportToPDF(QStringLiteral("/tmp/nunca.pdf")), EReportError);
    r.rep.PrintIfEmpty = true;
    ASSERT_EQ(r.rep.Prepare(), 1);
    EXPECT_TRUE(r.rep.PageAt(1).Texts().contains(QStringLiteral("Total geral:")));
    EXPECT_FALSE(r.rep.PageAt(1).Texts().contains(QStringLiteral("NORTE")));
}

TEST(Report, SubDetailPrintsItsOwnRowsPerMasterRecord)
{
    TQuickRep rep;
    auto notas = std::make_shared<TRpMemoryData>(QStringList{"NOTA"});
    notas->AddRow({Variant(10)});
    notas->AddRow({Variant(20)});
    rep.SetDataSource(notas);
    // The sub-detail keeps the address of this object, so the handler below replaces its contents
    // in place and never creates another one.
    TRpMemoryData titulos(QStringList{"TITULO", "VALOR"});
    TQRBand* det = rep.AddBand(rbDetail);
    auto* n = det->Create<TQRDBText>(0, 0, 30, 5);
    n->DataField = QStringLiteral("NOTA");
    n->DisplayFormat = QStringLiteral("000000");
    // The master's BeforePrint re-opens the detail rows, as the forms do.
    det->BeforePrint = [&](TRpBand*, bool&) {
        titulos = TRpMemoryData(QStringList{"TITULO", "VALOR"});
        const int nota = notas->Value(QStringLiteral("NOTA")).ToInt();
        if (nota == 10) {
            titulos.AddRow({Variant(QStringLiteral("10-1")), Variant(50.0)});
            titulos.AddRow({Variant(QStringLiteral("10-2")), Variant(25.0)});
        }
    };
    TQRSubDetail* sub = rep.AddSubDetail(&titulos);
    // Keeps the footer for a note without titles: note 20 prints "0,00". That zero also shows that
    // the 75,00 of note 10 was reset.
    sub->PrintIfEmpty = true;
    auto* t = sub->Create<TQRDBText>(10, 0, 30, 5);
    t->DataField = QStringLiteral("TITULO");
    TQRBand* rodape = rep.AddBand(rbGroupFooter);
    sub->FooterBand = rodape;
    auto* soma = rodape->Create<TQRExpr>(10, 0, 30, 5);
    soma->Expression = QStringLiteral("SUM(VALOR)");
    soma->Mask = QStringLiteral("#,##0.00");
    soma->ResetAfterPrint = true;
    ASSERT_EQ(rep.Prepare(), 1);
    EXPECT_EQ(rep.PageAt(1).Texts(), (QStringList{"000010", "10-1", "10-2", "75,00", "000020", "0,00"}));
}

// Neither the report nor its sub-details have rows to walk through, so an enabled band prints
// exactly once. The disabled one leaves no text.
TEST(Report, ReportWithoutDataPrintsEachBandOnce)
{
    TQuickRep rep;
    TQRSubDetail* a = rep.AddSubDetail();
    a->Create<TQRLabel>(0, 0)->Caption = QStringLiteral("Recibo do Pagador");
    TQRBand* s = rep.AddBand(rbSummary);
    s->Create<TQRLabel>(0, 0)->Caption = QStringLiteral("Ficha de Compensação");
    TQRSubDetail* b = rep.AddSubDetail();
    b->Enabled = false;
    b->Create<TQRLabel>(0, 0)->Caption = QStringLiteral("Ficha de Registro");
    ASSERT_EQ(rep.Prepare(), 1);
    EXPECT_EQ(rep.PageAt(1).Texts(), (QStringList{"Recibo do Pagador", "Ficha de Compensação"}));
}

TEST(Report, RunTimePrintablesArePlacedAfterTheRightmostOne)
{
    TQuickRep rep;
    TQRBand* b = rep.AddBand(rbColumnHeader);
    auto* a = b->AddPrintable<TQRLabel>();
    EXPECT_DOUBLE_EQ(a->Left, 0);
    // The width has to be set before the next printable is added, because the new one is placed by
    // the right edge of this one.
    a->Width = 30;
    auto* c = b->AddPrintable<TQRLabel>();
    // The gap is 10 pixels at 96 per inch, about 2.65 mm, so the second label starts near 32.65
    // mm.
    EXPECT_NEAR(c->Left, 30 + 10 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(RpPixels(96), 25.4, 1e-12);
    b->Remove(a);
    EXPECT_EQ(b->Printables().size(), 1u);
    // Removing a printable the band no longer holds is an error, not a silent no-op.
    EXPECT_THROW(b->Remove(a), EListError);

    // The band width follows the page settings at once, with no Prepare: 210 - 20 = 190 upright
    // and 297 - 20 = 277 in landscape. Letter is 215.9 x 279.4 mm, so its landscape width is
    // 279.4.
    EXPECT_DOUBLE_EQ(b->Width(), 190);
    rep.Page.Orientation = poLandscape;
    EXPECT_DOUBLE_EQ(b->Width(), 277);
    rep.Page.PaperSize = Letter;
    EXPECT_NEAR(rep.Page.Width(), 279.4, 1e-9);
    ASSERT_EQ(rep.Prepare(), 1);
    EXPECT_NEAR(rep.PageAt(1).Width, 279.4, 1e-9);
    EXPECT_NEAR(rep.PageAt(1).Height, 215.9, 1e-9);
}

TEST(Report, FormatsOfDataTexts)
{
    // Masks are written with a point for decimals and a comma for thousands, but the text comes
    // out with the Brazilian separators.
    EXPECT_EQ(RpFormatValue(Variant(1234.5), QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    EXPECT_EQ(RpFormatValue(Variant(1234.5), QStringLiteral("R$,0.00")), QStringLiteral("R$1.234,50"));
    // The second section is for negative values and brings its own minus sign, so the result has
    // one sign and not two.
    EXPECT_EQ(RpFormatValue(Variant(-12.0), QStringLiteral("#,0;-#,0")), QStringLiteral("-12"));
    EXPECT_EQ(RpFormatValue(Variant(EncodeDate(2026, 12, 16)), QStringLiteral("dd/mm/yyyy")), QStringLiteral("16/12/2026"));
    // A text value is not run through a numeric mask, so codes keep their leading zeros. A null
    // gives an empty text and not a zero.
    EXPECT_EQ(RpFormatValue(Variant(QStringLiteral("00123")), QStringLiteral("#,##0")), QStringLiteral("00123"));
    EXPECT_EQ(RpFormatValue(Null, QStringLiteral("#,##0")), QString());
}

TEST(Report, PageImagesForRasterOutput)
{
    Relatorio r(vendas());
    r.rep.Prepare();
    const QImage img = r.rep.PageImage(1, 96);
    // Millimetres to pixels: 210 / 25.4 * 96 = 793.7, rounded to 794, and 297 mm gives 1123.
    EXPECT_EQ(img.width(), qRound(210 / 25.4 * 96));
    EXPECT_EQ(img.height(), qRound(297 / 25.4 * 96));
    const QImage mono = r.rep.PageImage(1, 96, true);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    int pretos = 0;
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x) pretos += qGray(mono.pixel(x, y)) < 128;
    EXPECT_GT(pretos, 500);
    EXPECT_THROW(r.rep.PageImage(2), EListError);
}

TEST(ppReport, DeviceTypePdfFileWritesTheFile)
{
    QTemporaryDir dir;
    TppReport rep;
    auto d = vendas();
    rep.SetDataSource(d);
    // This group comes with its footer band already made, which is why g->FooterBand is used below
    // without being assigned.
    TRpGroupBand* g = rep.AddGroup(QStringLiteral("REGIAO"), true);
    g->Create<TppDBText>(0, 0, 50, 5)->DataField = QStringLiteral("REGIAO");
    TppDBText* c = rep.AddDetailBand()->Create<TppDBText>(0, 0, 50, 5);
    c->DataField = QStringLiteral("CLIENTE");
    auto* calc = g->FooterBand->Create<TppDBCalc>(0, 0, 50, 5);
    calc->Expression = QStringLiteral("SUM(VALOR)");
    calc->Mask = QStringLiteral("#,##0.00");
    calc->ResetAfterPrint = true;
    // The device is chosen by name when Print runs. For PDFFile the output path is taken from
    // TextFileName; a name it does not know, such as Fax below, raises EReportError.
    rep.DeviceType = QStringLiteral("PDFFile");
    rep.TextFileName = dir.filePath(QStringLiteral("x.pdf"));
    rep.Print();
    bool ok = false;
    const QByteArray txt = Executa(QStringLiteral("pdftotext"), {rep.TextFileName, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(txt.contains("NORTE"));
    EXPECT_TRUE(txt.contains("7.001,00"));
    EXPECT_EQ(rep.PageCount(), 2);
    rep.DeviceType = QStringLiteral("Fax");
    EXPECT_THROW(rep.Print(), EReportError);
}

TEST(Report, StretchingMemoGrowsItsBand)
{
    TQuickRep rep;
    auto d = std::make_shared<TRpMemoryData>(QStringList{"OBS"});
    d->AddRow({Variant(QStringLiteral("linha 1\nlinha 2\nlinha 3"))});
    d->AddRow({Variant(QStringLiteral("curta"))});
    rep.SetDataSource(d);
    TQRBand* det = rep.AddBand(rbDetail);
    det->Height = 5;
    auto* m = det->Create<TQRDBMemo>(0, 0, 60, 5);
    m->DataField = QStringLiteral("OBS");
    m->Stretch = true;
    ASSERT_EQ(rep.Prepare(), 1);
    const auto& items = rep.PageAt(1).Items;
    ASSERT_EQ(items.size(), 2u);
    // The item is taller than the 5 mm it was created with, because the three lines of text do not
    // fit in that height.
    EXPECT_GT(items[0].r.height(), 5.0);
    // The next record starts below the grown band, not 5 mm down.
    EXPECT_GE(items[1].r.top(), items[0].r.top() + 3 * 10 * 25.4 / 72 * 0.9);
    // Without stretching, the three-line record takes the same 5 mm as the short one. The items
    // are fetched again after Prepare, since the pages are laid out anew.
    m->Stretch = false;
    rep.Prepare();
    EXPECT_NEAR(rep.PageAt(1).Items[1].r.top() - rep.PageAt(1).Items[0].r.top(), 5.0, 1e-9);
}

TEST(Report, RunningGroupRepeatsItsHeaderOnANewPageWhenAsked)
{
    // 60 rows of 6 mm make 360 mm, so NORTE alone runs past the first page.
    Relatorio r(vendas(60));
    r.grupo->ReprintOnNewPage = true;
    const int n = r.rep.Prepare();
    ASSERT_GE(n, 2);
    // Page 2 continues region NORTE (60 rows do not fit one page): its header is repeated.
    const QStringList p2 = r.rep.PageAt(2).Texts();
    // Index 1 is the text right after the report title, which heads the page. value() gives an
    // empty string when there is no such entry, so a short page fails the check without an
    // out-of-range access.
    EXPECT_EQ(p2.value(1), QStringLiteral("NORTE"));
    r.grupo->ReprintOnNewPage = false;
    r.rep.Prepare();
    EXPECT_NE(r.rep.PageAt(2).Texts().value(1), QStringLiteral("NORTE"));
}

TEST(Report, PrintsToAPrinterDevice)
{
    QTemporaryDir dir;
    Relatorio r(vendas());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString arq = dir.filePath(QStringLiteral("impresso.pdf"));
    printer.setOutputFileName(arq);
    // Print is called without a Prepare before it and lays the report out itself.
    r.rep.Print(&printer);
    bool ok = false;
    const QByteArray txt = Executa(QStringLiteral("pdftotext"), {arq, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(txt.contains("Total geral:"));
    EXPECT_TRUE(txt.contains("10.002,00"));
}
