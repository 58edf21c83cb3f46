/*
 * Drives a TRDprint through whole print jobs and checks what reaches a recorder set as its output.
 * Tests open a job with Abrir, place text on a grid of rows and columns counted from 1, and close
 * it with Fechar. The recorder then answers from two sides: the finished pages, read by cell, and
 * the ordered list of events. Cases where no job finishes, such as a refused setup or an abandoned
 * job, rely on that event list and on the absence of finished jobs.
 */
#include "platform/print/RDprint.h"
#include "platform/print/RecordingBackend.h"
#include <gtest/gtest.h>
#include <climits>

namespace {
// Members are destroyed in reverse order, so rd goes first and rec is still there to receive the
// event a job left open produces.
struct Fixture : ::testing::Test {
    std::shared_ptr<TRDGravador> rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    void SetUp() override
    {
        rd.SetSaida(rec);
        rd.SetupHook = [](TRDprint&) { return true; };
        // On this small page, row 11 and column 21 are the first positions outside.
        rd.TamanhoQteLinhas = 10;
        rd.TamanhoQteColunas = 20;
    }
};
} // namespace

using RDprintJob = Fixture;

TEST_F(RDprintJob, NothingLeavesBeforeFechar)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("NOTA"));
    rd.Novapagina();
    rd.Imp(2, 1, QStringLiteral("X"));
    // Starting a second page does not flush the first; the job is handed over whole by Fechar.
    EXPECT_TRUE(rec->trabalhos.empty());
    EXPECT_EQ(rd.PaginaAtual(), 2);
    rd.Fechar();
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(rec->Paginas(), 2);
}

TEST_F(RDprintJob, TwoPageJobKeepsCellsStylesAndEvents)
{
    rd.TitulodoRelatorio = QStringLiteral("Notas");
    rd.Abrir();
    EXPECT_TRUE(rd.Setup());
    rd.Imp(1, 3, QStringLiteral("PEDIDO 12"));
    rd.ImpF(2, 1, QStringLiteral("TOTAL"), {negrito, comp17});
    // ImpD takes the column of the last character: 8 characters ending at 20 start at 13, where
    // the text is read back below.
    rd.ImpD(2, 20, QStringLiteral("1.234,50"));
    rd.LinhaH(3, 1, 20);
    rd.Novapagina();
    rd.ImpF(1, 1, QStringLiteral("Continua"), expandido);
    rd.Fechar();

    // Writing cells and lines adds no event, only the job steps do.
    EXPECT_EQ(rec->eventos, (QStringList{"Abrir", "Setup:ok", "Novapagina", "Fechar", "Impresso"}));
    const TPrintJob& j = rec->Ultimo();
    EXPECT_EQ(j.titulo, QStringLiteral("Notas"));
    ASSERT_EQ(rec->Paginas(), 2);
    EXPECT_EQ(rec->Texto(1, 1, 3, 9), QStringLiteral("PEDIDO 12"));
    EXPECT_EQ(rec->Texto(1, 2, 13, 8), QStringLiteral("1.234,50"));
    EXPECT_EQ(rec->Fonte(1, 2, 1), TFonte({negrito, comp17}));
    EXPECT_TRUE(rec->Fonte(1, 2, 13).Empty());
    const QStringList p1 = rec->PaginaComoTexto(1);
    ASSERT_EQ(p1.size(), 10);
    // Blanks after the last written cell are not returned, so this row has 11 characters rather
    // than 20.
    EXPECT_EQ(p1[0], QStringLiteral("  PEDIDO 12"));
    EXPECT_EQ(p1[1], QStringLiteral("TOTAL       1.234,50"));
    EXPECT_EQ(p1[2], QString(20, QLatin1Char('-')));
    EXPECT_EQ(p1[3], QString());
    EXPECT_EQ(rec->PaginaComoTexto(2)[0], QStringLiteral("Continua"));
    // Column 8 holds the final letter: expanded text still takes one grid cell per character.
    EXPECT_EQ(rec->Fonte(2, 1, 8), TFonte(expandido));
    EXPECT_THROW(rec->Texto(3, 1, 1), EListError);
}

TEST_F(RDprintJob, LaterWriteWinsPerCell)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("ABCDEF"));
    rd.ImpF(1, 3, QStringLiteral("xy"), negrito);
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("ABxyEF"));
    EXPECT_EQ(rec->Fonte(1, 1, 3), TFonte(negrito));
    // Only columns 3 and 4 were overwritten, so the style must stop there.
    EXPECT_TRUE(rec->Fonte(1, 1, 5).Empty());
}

TEST_F(RDprintJob, PositionsPastThePageAreClipped)
{
    rd.Abrir();
    rd.Imp(0, 1, QStringLiteral("linha zero"));
    rd.Imp(11, 1, QStringLiteral("depois da última"));
    rd.Imp(-5, -5, QStringLiteral("x"));
    rd.Imp(1, 18, QStringLiteral("ABCDEF"));  // only ABC fit: 18, 19, 20
    rd.Imp(2, -2, QStringLiteral("ABCDEF"));  // columns -2..0 fall off the left
    // The extreme values check that adding or subtracting the text length cannot wrap round to a
    // visible column.
    rd.Imp(3, INT_MAX, QStringLiteral("Z"));
    rd.Imp(4, INT_MIN, QStringLiteral("Z"));
    rd.ImpD(5, INT_MIN, QStringLiteral("Z"));
    rd.ImpD(6, 3, QStringLiteral("12345"));  // right-aligned at 3: "345"
    rd.Imp(INT_MAX, INT_MAX, QStringLiteral("Z"));
    rd.Fechar();
    const TPrintPage& p = rec->Ultimo().paginas[0];
    // Only rows 1, 2 and 6 keep a cell; fully clipped writes leave no row entry behind.
    EXPECT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(rec->Texto(1, 1, 18), QStringLiteral("ABC"));
    EXPECT_FALSE(p.Escrita(1, 21));
    EXPECT_EQ(rec->Texto(1, 2, 1), QStringLiteral("DEF"));
    EXPECT_EQ(rec->Texto(1, 6, 1), QStringLiteral("345"));
}

TEST_F(RDprintJob, GeometryMayChangeWhileTheJobIsOpen)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("seis"));
    rd.TamanhoQteLPP = Oito;
    rd.Imp(2, 1, QStringLiteral("oito"));
    rd.TamanhoQteColunas = 30; // wider now
    rd.Imp(3, 25, QStringLiteral("largo"));
    rd.Fechar();
    const TPrintPage& p = rec->Ultimo().paginas[0];
    EXPECT_EQ(p.colunas, 30);
    // A row keeps the spacing in force when it was written, so the later change does not reach
    // back to row 1.
    EXPECT_EQ(p.EspacamentoApos(1), Seis);
    EXPECT_EQ(p.EspacamentoApos(2), Oito);
    EXPECT_EQ(p.EspacamentoApos(5), Oito); // unwritten rows keep the spacing above them
    EXPECT_EQ(rec->Texto(1, 3, 25), QStringLiteral("largo"));
}

TEST_F(RDprintJob, AccentsAreTransliteratedUnlessKept)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("Ação Nº 5 ÇÃO"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("Acao No 5 CAO"));

    rd.Acentuacao = ComAcento;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("Ação"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("Ação"));
}

TEST(RDTranslitera, MapsEveryPortugueseLetterToAscii)
{
    EXPECT_EQ(RDTranslitera(QStringLiteral("áàâãäéèêëíìîïóòôõöúùûüçñÁÀÂÃÉÊÍÓÔÕÚÜÇÑ")),
              QStringLiteral("aaaaaeeeeiiiiooooouuuucnAAAAEEIOOOUUCN"));
    // The ellipsis grows into three characters, so printed text can be longer than its source.
    EXPECT_EQ(RDTranslitera(QStringLiteral("1ª “aspas” – ok…")), QStringLiteral("1a \"aspas\" - ok..."));
    EXPECT_EQ(RDTranslitera(QStringLiteral("中")), QStringLiteral("?"));
}

TEST_F(RDprintJob, AnOpenJobIsDiscardedByTheNextAbrirAndByTheDestructor)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("ABANDONADO"));
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("NOVO"));
    rd.Fechar();
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("NOVO"));
    EXPECT_EQ(rec->eventos.mid(0, 3), (QStringList{"Abrir", "Descartado", "Abrir"}));

    auto rec2 = std::make_shared<TRDGravador>();
    {
        TRDprint outro;
        outro.SetSaida(rec2);
        outro.Abrir();
        outro.Imp(1, 1, QStringLiteral("X"));
    }
    EXPECT_TRUE(rec2->trabalhos.empty());
    EXPECT_EQ(rec2->eventos, (QStringList{"Abrir", "Descartado"}));
}

TEST_F(RDprintJob, RefusedSetupCancelsTheJobAndCallsOnCancel)
{
    int cancelados = 0;
    rd.OnCancel = [&](TRDprint&) { ++cancelados; };
    rd.SetupHook = [](TRDprint&) { return false; };
    rd.Abrir();
    EXPECT_FALSE(rd.Setup());
    // After a refusal, writes and page breaks are silently ignored instead of throwing, so report
    // code can run on to Fechar.
    rd.Imp(1, 1, QStringLiteral("não sai"));
    rd.Novapagina();
    rd.Fechar();
    EXPECT_EQ(cancelados, 1);
    EXPECT_TRUE(rec->trabalhos.empty());
    EXPECT_EQ(rec->eventos, (QStringList{"Abrir", "Setup:recusado", "Cancelado"}));
}

TEST_F(RDprintJob, CancelHandlerMayAbortTheRun)
{
    rd.OnCancel = [](TRDprint&) { Abort(); };
    rd.SetupHook = [](TRDprint&) { return false; };
    rd.Abrir();
    // The EAbort raised in the handler must pass through Setup to the caller.
    EXPECT_THROW(rd.Setup(), EAbort);
}

TEST_F(RDprintJob, WritingWithoutAnOpenJobIsAClearError)
{
    EXPECT_THROW(rd.Imp(1, 1, QStringLiteral("x")), EInvalidOperation);
    EXPECT_THROW(rd.Novapagina(), EInvalidOperation);
    rd.Fechar(); // nothing to close: no effect
    EXPECT_TRUE(rec->trabalhos.empty());
}

TEST_F(RDprintJob, PreviewGoesToThePreviewHookAndItsPrintReachesTheOutput)
{
    int previews = 0;
    rd.OpcoesPreview.Preview = true;
    rd.PreviewHook = [&](TRDprint& r, const TPrintJob& job) {
        ++previews;
        EXPECT_EQ(job.paginas.size(), 1u);
        // Fechar has called the hook but sent nothing to the output yet; the call below does that.
        EXPECT_TRUE(rec->trabalhos.empty());
        r.EnviarParaSaida(job); // the user pressed print
    };
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("prévia"));
    rd.Fechar();
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("previa"));
}

TEST_F(RDprintJob, ControlCharactersNeverReachTheGrid)
{
    rd.Abrir();
    // The literal is split because a hex escape would otherwise take the following B or C as
    // another digit.
    rd.Imp(1, 1, QStringLiteral("A\x0c" "B\x1b" "C"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("A B C"));
}

TEST_F(RDprintJob, RightAndCentreAlignmentUseThePrintedText)
{
    rd.Abrir();
    // Starts at 20 - 14 + 1 = 7; measuring the 12 source characters would give 9 and push the end
    // off the page.
    rd.ImpD(1, 20, QStringLiteral("Reticências…")); // "Reticencias..." is 14 characters
    // Four characters centred on 10 fill columns 8 to 11, with the extra one on the left.
    rd.ImpC(2, 10, QStringLiteral("ABCD"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 7), QStringLiteral("Reticencias..."));
    EXPECT_EQ(rec->Texto(1, 2, 8), QStringLiteral("ABCD"));
}
