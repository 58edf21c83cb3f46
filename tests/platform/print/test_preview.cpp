/*
 * Checks the print preview and the graphic output with a two-page form, a recorder standing in for
 * the printer. A helper prints the form into a recorder of its own and returns the finished job;
 * the preview windows show that job and send it on through the same TRDprint, whose output the
 * test has replaced in between. The other tests check the page size arithmetic and read back the
 * text of a PDF drawn through QPrinter.
 */
#include "platform/print/RDPreview.h"
#include "platform/print/RecordingBackend.h"
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {

// Leaves rd changed: its output is the helper's own recorder and its page is 33 x 80. A caller
// that wants to catch later jobs has to call SetSaida again.
TPrintJob trabalhoDeDuasPaginas(TRDprint& rd)
{
    auto rec = std::make_shared<TRDGravador>();
    rd.SetSaida(rec);
    rd.TamanhoQteLinhas = 33;
    rd.TamanhoQteColunas = 80;
    rd.Abrir();
    rd.ImpF(1, 2, QStringLiteral("PEDIDO 4711"), {negrito});
    rd.ImpD(1, 80, QStringLiteral("DATA 16/12/2026"));
    rd.LinhaH(2, 1, 80);
    rd.Imp(3, 2, QStringLiteral("CLIENTE    102 - AÇOUGUE BOA CARNE LTDA"));
    rd.ImpF(4, 2, QStringLiteral("condensado 17 cpi: observações do pedido"), comp17);
    rd.ImpF(5, 2, QStringLiteral("EXPANDIDO"), expandido);
    rd.ImpF(6, 2, QStringLiteral("sublinhado e itálico"), {sublinhado, italico});
    rd.Novapagina();
    rd.ImpD(27, 80, QStringLiteral("**Continua**"));
    rd.Fechar();
    return rec->Ultimo();
}
} // namespace

TEST(RDPreview, ShowsPagesAndHonoursThePrintButtonState)
{
    TRDprint rd;
    const TPrintJob job = trabalhoDeDuasPaginas(rd);
    auto rec = std::make_shared<TRDGravador>();
    // What the windows print lands in this recorder, which starts empty; the helper's job went to
    // the other one.
    rd.SetSaida(rec);

    TOpcoesPreview op;
    op.BotaoImprimir = Inativo;
    TRDPreviewWindow w(&rd, job, op);
    w.show();
    EXPECT_EQ(w.Paginas(), 2);
    EXPECT_FALSE(w.BotaoImprimir()->isEnabled());
    EXPECT_FALSE(w.Imprimir());
    EXPECT_TRUE(rec->trabalhos.empty());
    w.Ultima();
    EXPECT_EQ(w.PaginaAtual(), 2);
    EXPECT_EQ(w.Status()->text(), QStringLiteral("Página 2 de 2"));
    // There is no page 99: the window stays on page 2, the last one.
    w.IrParaPagina(99);
    EXPECT_EQ(w.PaginaAtual(), 2);
    w.Primeira();
    w.SetZoom(1.25);

    const QString png = PastaTelas() + QStringLiteral("/rdprint_preview.png");
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(png));
    // The page is drawn: some dark pixels on the white paper.
    const QImage pag = RDImagemPagina(job.paginas[0], 96);
    int escuros = 0;
    for (int y = 0; y < pag.height(); ++y)
        for (int x = 0; x < pag.width(); ++x) escuros += qGray(pag.pixel(x, y)) < 100;
    EXPECT_GT(escuros, 200);
    ASSERT_TRUE(pag.save(PastaTelas() + QStringLiteral("/rdprint_pagina.png")));

    TOpcoesPreview ativo;
    TRDPreviewWindow w2(&rd, job, ativo);
    EXPECT_TRUE(w2.BotaoImprimir()->isEnabled());
    EXPECT_TRUE(w2.Imprimir());
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_EQ(rec->Paginas(), 2);

    TOpcoesPreview invisivel;
    invisivel.BotaoImprimir = Invisivel;
    invisivel.BotaoSetup = Invisivel;
    TRDPreviewWindow w3(&rd, job, invisivel);
    // A child widget reports isVisible() false until its window is shown, so without this call the
    // two checks below would pass for a visible button too.
    w3.show();
    EXPECT_FALSE(w3.BotaoImprimir()->isVisible());
    EXPECT_FALSE(w3.BotaoSetup()->isVisible());
}

TEST(RDPreview, PageSizeFollowsPitchAndSpacing)
{
    TPrintPage p;
    p.linhas = 66;
    p.colunas = 80;
    p.fontePadrao = S10cpp;
    const QSizeF in = RDTamanhoPaginaPolegadas(p);
    // 80 columns at 10 cpi make 8 in and 66 lines at 6 per inch make 11 in; half an inch is added
    // to both.
    EXPECT_NEAR(in.width(), 8.0 + 0.5, 1e-9);
    EXPECT_NEAR(in.height(), 66.0 / 6 + 0.5, 1e-9);
    p.lpp = Oito;
    p.fontePadrao = S20cpp;
    // Now 80 / 20 = 4 in by 66 / 8 = 8.25 in, so 4.5 x 8.75 in with the half inch.
    EXPECT_NEAR(RDTamanhoPaginaPolegadas(p).width(), 4.0 + 0.5, 1e-9);
    EXPECT_NEAR(RDTamanhoPaginaPolegadas(p).height(), 66.0 / 8 + 0.5, 1e-9);
}

TEST(RDSaidaGrafica, DrawsTheCharacterGridOnAPagePrinter)
{
    TRDprint rd;
    trabalhoDeDuasPaginas(rd); // page geometry of the form: 33 x 80
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString arq = dir.filePath(QStringLiteral("grafico.pdf"));
    printer.setOutputFileName(arq);
    auto saida = std::make_shared<TRDSaidaGrafica>(&printer);
    rd.SetSaida(saida);
    rd.Abrir();
    rd.Imp(1, 2, QStringLiteral("PEDIDO 4711"));
    rd.Novapagina();
    rd.Imp(1, 2, QStringLiteral("SEGUNDA"));
    rd.Fechar();
    // Needs pdftotext on the PATH: when it cannot start, waitForFinished returns false and the
    // test stops there.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {arq, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray txt = p.readAllStandardOutput();
    EXPECT_TRUE(txt.contains("PEDIDO 4711")) << txt.constData();
    EXPECT_TRUE(txt.contains("SEGUNDA"));
    EXPECT_TRUE(txt.contains("\f")); // two pages
}
