// Copies of a record per page, the band's count on its page and the page counter,
// printables pushed by a stretching memo, text wrapped at a label's font and width,
// and printing on a chosen printer without a dialog.
#include "ReportTestUtil.h"
#include "platform/os/Printers.h"
#include "platform/report/PPReport.h"
#include "platform/report/QuickRep.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
std::shared_ptr<TRpMemoryData> PaginasCartas(int n)
{
    auto d = std::make_shared<TRpMemoryData>(QStringList{"CARTA", "VALOR"});
    for (int i = 1; i <= n; ++i) d->AddRow({Variant(QStringLiteral("CF-%1").arg(i)), Variant(100.0 * i)});
    return d;
}

// The (letter, copy) pairs printed on each page, read from the page texts "CF-1/2".
std::vector<QStringList> PaginasVias(const TRpReport& r)
{
    std::vector<QStringList> out;
    for (const TRpPage& p : r.Pages()) {
        QStringList l;
        for (const QString& t : p.Texts())
            if (t.startsWith("CF-")) l << t;
        out.push_back(l);
    }
    return out;
}

// A detail band printed three times per record, each print marked with its copy.
struct RelatorioVias {
    TppReport rep;
    TRpBand* detalhe;
    TRpExpr* soma;
    explicit RelatorioVias(int cartas, double alturaBanda)
    {
        rep.SetDataSource(PaginasCartas(cartas));
        detalhe = rep.AddDetailBand();
        detalhe->Height = alturaBanda;
        detalhe->BandsPerRecord = 3;
        auto* via = detalhe->Create<TppLabel>(0, 0, 40, 5);
        via->OnPrint = [this](TRpPrintable*, QString& v) {
            v = rep.DataSet->DisplayText("CARTA") + "/" + QString::number(detalhe->RecordPrintNo());
        };
        TRpBand* resumo = rep.AddSummaryBand();
        soma = resumo->Create<TppVariable>(0, 0, 40, 5);
        soma->Expression = "SUM(VALOR)";
        soma->Mask = "0.00";
    }
};
}  // namespace

TEST(ReportCopies, ThreeCopiesPerRecordFollowThePageBreak)
{
    struct Case {
        double altura;
        int cartas;
        std::vector<QStringList> paginas;
    };
    // A4 with 10 mm margins: 277 mm of body.
    const Case cases[] = {
        {88, 2, {{"CF-1/1", "CF-1/2", "CF-1/3"}, {"CF-2/1", "CF-2/2", "CF-2/3"}}},  // three to a page
        {130, 2, {{"CF-1/1", "CF-1/2"}, {"CF-1/3", "CF-2/1"}, {"CF-2/2", "CF-2/3"}}},  // the third copy turns the page
        {88, 1, {{"CF-1/1", "CF-1/2", "CF-1/3"}}},
    };
    for (const Case& c : cases) {
        RelatorioVias r(c.cartas, c.altura);
        r.rep.Prepare();
        EXPECT_EQ(PaginasVias(r.rep), c.paginas) << "band " << c.altura << " mm";
        // The record's values are summed once, whatever the copies.
        EXPECT_TRUE(r.rep.Pages().back().Texts().contains(c.cartas == 2 ? "300,00" : "100,00")) << c.altura;
    }
}

TEST(ReportCopies, BandCountOnThePageHidesTheThirdCuttingLine)
{
    TppReport rep;
    rep.SetDataSource(PaginasCartas(7));
    TRpBand* d = rep.AddDetailBand();
    d->Height = 90;  // three protocols a page
    auto* nome = d->Create<TppDBText>(0, 0, 40, 5);
    nome->DataField = "CARTA";
    auto* corte = d->Create<TppLine>(0, 88, 190, 1);
    corte->Shape = qrsHorLine;
    std::vector<int> contagens;
    d->BeforePrint = [&](TRpBand* b, bool&) {
        contagens.push_back(b->Count());
        corte->Enabled = b->Count() != 2;
    };
    ASSERT_EQ(rep.Prepare(), 3);
    EXPECT_EQ(contagens, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    const int linhas[] = {2, 2, 1};
    for (int p = 1; p <= 3; ++p) {
        int n = 0;
        for (const TRpItem& it : rep.PageAt(p).Items) n += it.kind == TRpItem::Line;
        EXPECT_EQ(n, linhas[p - 1]) << "page " << p;
    }
}

TEST(ReportCopies, PageCounterRestartsWhereTheCallerResetsIt)
{
    // Two invoices, pages numbered per invoice: by the group, and by the caller from an event.
    auto dados = std::make_shared<TRpMemoryData>(QStringList{"NOTA", "ITEM"});
    for (int i = 0; i < 5; ++i) dados->AddRow({Variant(i < 3 ? 1 : 2), Variant(i)});
    for (bool peloGrupo : {true, false}) {
        TppReport rep;
        rep.SetDataSource(dados);
        TRpGroupBand* g = rep.AddGroup("NOTA", true);
        g->ResetPageNo = peloGrupo;
        if (!peloGrupo) g->BeforePrint = [&](TRpBand*, bool&) { rep.ResetPageNo(); };
        // The page header shows the number the page ends with, even when it was reset after it printed.
        rep.AddHeaderBand()->Create<TppSystemVariable>(0, 0, 40, 5)->Data = qrsPageNoDesc;
        TRpBand* d = rep.AddDetailBand();
        d->Height = 200;  // one item a page
        TRpBand* pe = rep.AddFooterBand();
        auto* pg = pe->Create<TppSystemVariable>(0, 0, 40, 5);
        pg->Data = qrsPageNumber;
        pg->Text = "Pag. ";
        std::vector<std::pair<int, int>> vistos;  // (absolute, relative) as the footer prints
        pe->BeforePrint = [&](TRpBand*, bool&) { vistos.push_back({rep.AbsolutePageNo(), rep.PageNo()}); };
        ASSERT_EQ(rep.Prepare(), 5) << peloGrupo;
        QStringList numeros;
        for (const TRpPage& p : rep.Pages())
            for (const QString& t : p.Texts())
                if (t.startsWith("Pag. ")) numeros << t;
        EXPECT_EQ(numeros, (QStringList{"Pag. 1", "Pag. 2", "Pag. 3", "Pag. 1", "Pag. 2"})) << peloGrupo;
        // "de N" counts the pages of the invoice's own set.
        EXPECT_TRUE(rep.PageAt(3).Texts().contains("Página 3 de 3")) << peloGrupo;
        EXPECT_TRUE(rep.PageAt(4).Texts().contains("Página 1 de 2")) << peloGrupo;
        EXPECT_EQ(vistos, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}})) << peloGrupo;
    }
}

TEST(ReportStretch, LabelsBelowAStretchingMemoMoveDownWithIt)
{
    for (int linhas : {1, 8}) {
        TQuickRep rep;
        TRpBand* d = rep.AddBand(rbDetail);
        d->Height = 30;
        auto* memo = d->Create<TQRMemo>(0, 2, 60, 6);
        memo->Stretch = true;
        for (int i = 0; i < linhas; ++i) memo->Lines << QStringLiteral("Observação linha %1").arg(i + 1);
        auto* abaixo = d->Create<TQRLabel>(0, 10, 60, 5);
        abaixo->Caption = "Assinatura";
        abaixo->ShiftRelativeTo = memo;
        auto* depois = d->Create<TQRLabel>(0, 16, 60, 5);
        depois->Caption = "Data";
        depois->ShiftRelativeTo = abaixo;  // follows the chain
        auto* fixo = d->Create<TQRLabel>(100, 10, 60, 5);
        fixo->Caption = "Fixo";
        TRpBand* resumo = rep.AddBand(rbSummary);
        resumo->Create<TQRLabel>(0, 0, 40, 5)->Caption = "Fim";
        rep.Prepare();
        auto topo = [&](const QString& t) {
            for (const TRpItem& it : rep.PageAt(1).Items)
                if (it.kind == TRpItem::Text && it.text.startsWith(t)) return it.r.top();
            ADD_FAILURE() << t.toStdString();
            return -1.0;
        };
        const double top0 = rep.Page.TopMargin;
        TRpContext ctx;
        ctx.report = &rep;
        const double cresce = memo->PrintHeight(ctx) - memo->Height;
        if (linhas == 1) {
            EXPECT_DOUBLE_EQ(cresce, 0);
        } else {
            EXPECT_GT(cresce, 20);
        }
        EXPECT_NEAR(topo("Assinatura"), top0 + 10 + cresce, 1e-6) << linhas;
        EXPECT_NEAR(topo("Data"), top0 + 16 + cresce, 1e-6) << linhas;
        EXPECT_NEAR(topo("Fixo"), top0 + 10, 1e-6) << linhas;
        // The band grew to hold the moved labels, so the next band starts under them.
        EXPECT_GE(topo("Fim"), topo("Data") + 5 - 1e-6) << linhas;
    }
}

TEST(ReportText, WrappedLinesFitTheWidthAtEachFont)
{
    const QString texto = "Vinte e três mil, quatrocentos e cinquenta e seis reais e setenta e oito centavos";
    struct Case {
        double tamanho;
        double largura;
    };
    const Case cases[] = {{8, 60}, {12, 60}, {8, 120}, {12, 120}};
    std::map<std::pair<double, double>, int> contagem;
    using Chave = std::pair<double, double>;
    for (const Case& c : cases) {
        TRpLabel l;
        l.Font.Size = c.tamanho;
        l.Width = c.largura;
        const QStringList linhas = l.WrapText(texto);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.join(' '), texto) << c.tamanho << " " << c.largura;  // no word lost or cut
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_LE(RpTextWidth(l.Font, linhas[i]), c.largura + 1e-6) << linhas[i].toStdString();
            // Each line is as full as it can be: the next word would not fit.
            if (i + 1 < linhas.size()) {
                EXPECT_GT(RpTextWidth(l.Font, linhas[i] + " " + linhas[i + 1].section(' ', 0, 0)), c.largura) << linhas[i].toStdString();
            }
        }
        contagem[{c.tamanho, c.largura}] = int(linhas.size());
    }
    EXPECT_GT(contagem[Chave(12, 60)], contagem[Chave(8, 60)]);
    EXPECT_GT(contagem[Chave(8, 60)], contagem[Chave(8, 120)]);
    EXPECT_EQ(RpWrapText(TRpFont{}, "primeira\n\nterceira", 100), (QStringList{"primeira", "", "terceira"}));
}

TEST(ReportPrinter, NamedOrIndexedPrinterGetsThePagesWithoutADialog)
{
    ScopedPrinterService printers;
    printers->Installed = {"HP_Escritorio", "Epson_LX300"};
    printers->Default = "HP_Escritorio";
    struct Case {
        QString nome;
        int indice;
        int copias;
        QString esperada;
    };
    const Case cases[] = {{"Epson_LX300", -1, 2, "Epson_LX300"}, {"", 1, 1, "Epson_LX300"}, {"", -1, 3, "HP_Escritorio"}};
    for (const Case& c : cases) {
        printers->Jobs.clear();
        TppReport rep;
        rep.ReportTitle = "Comprovante";
        rep.Page.PaperSize = Custom;
        rep.Page.PaperWidth = rep.Page.PaperLength = 180;
        rep.AddDetailBand()->Create<TppLabel>(0, 0, 80, 6)->Caption = "Recebemos de Açougue Modelo";
        rep.DeviceType = "Printer";
        rep.ShowPrintDialog = c.nome.isEmpty() && c.indice < 0 ? false : true;  // a chosen printer never asks
        rep.PrinterName = c.nome;
        rep.PrinterIndex = c.indice;
        rep.Copies = c.copias;
        rep.Print();
        ASSERT_EQ(printers->Jobs.size(), 1u) << c.esperada.toStdString();
        const auto& job = printers->Jobs[0];
        EXPECT_EQ(job.Job.Printer, c.esperada);
        EXPECT_EQ(job.Job.Copies, c.copias);
        EXPECT_EQ(job.Job.Media, "Custom.180x180mm");
        EXPECT_EQ(job.Job.Title, "Comprovante");
        QTemporaryDir dir;
        QFile f(dir.filePath("job.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(job.Bytes);
        f.close();
        bool ok = false;
        const QString texto = QString::fromUtf8(Executa("pdftotext", {dir.filePath("job.pdf"), "-"}, &ok));
        ASSERT_TRUE(ok);
        EXPECT_TRUE(texto.contains("Recebemos de Açougue Modelo")) << texto.toStdString();
    }
}

// The preview printer (the demo's) is listed first and is the default: a report printed
// on it, by name or without one, shows in the preview and never reaches a queue; a real
// printer chosen by name still prints.
TEST(ReportPrinter, ThePreviewPrinterShowsTheReportInsteadOfPrintingIt)
{
    ScopedPrinterService printers;
    printers->Installed = {"HP_Escritorio"};
    printers->Default = "HP_Escritorio";
    InstallPreviewPrinter("Visualização");
    InstallPreviewPrinter("Visualização"); // once
    EXPECT_EQ(PrinterService().Printers(), (QStringList{"Visualização", "HP_Escritorio"}));
    EXPECT_EQ(PrinterService().CurrentPrinter(), "Visualização");
    QStringList previstos;
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        r.Prepare();
        previstos << r.ReportTitle;
    });
    struct Restaura {
        ~Restaura() { TRpReport::SetPreviewHook(nullptr); }
    } restaura;
    for (const QString& nome : {QString(), QStringLiteral("visualização"), QStringLiteral("HP_Escritorio")}) {
        TppReport rep;
        rep.ReportTitle = "DANFE " + nome;
        rep.AddDetailBand()->Create<TppLabel>(0, 0, 80, 6)->Caption = "x";
        rep.ShowPrintDialog = false;
        rep.PrinterName = nome;
        rep.TRpReport::Print();
    }
    EXPECT_EQ(previstos, (QStringList{"DANFE ", "DANFE visualização"}));
    ASSERT_EQ(printers->Jobs.size(), 1u);
    EXPECT_EQ(printers->Jobs[0].Job.Printer, "HP_Escritorio");
}

TEST(ReportPrinter, UnknownPrinterOrNoPrinterIsAnErrorNotASilentPrint)
{
    ScopedPrinterService printers;
    printers->Installed = {"HP_Escritorio"};
    TppReport rep;
    rep.AddDetailBand()->Create<TppLabel>(0, 0, 80, 6)->Caption = "x";
    rep.ShowPrintDialog = false;
    rep.PrinterName = "Outra";
    EXPECT_THROW(rep.TRpReport::Print(), EReportError);
    rep.PrinterName.clear();
    rep.PrinterIndex = 3;
    EXPECT_THROW(rep.TRpReport::Print(), EReportError);
    rep.PrinterIndex = -1;
    printers->RefuseWith = "fila parada";
    try {
        rep.TRpReport::Print();
        FAIL() << "a refused job passed for printed";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains("fila parada"));
    }
    printers->RefuseWith.clear();
    printers->Installed.clear();
    EXPECT_THROW(rep.TRpReport::Print(), EReportError);
    EXPECT_TRUE(printers->Jobs.empty());
}
