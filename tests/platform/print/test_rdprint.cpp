/*
 * Checks how TRDprint turns calls made by row and column into a finished job. Between Abrir and
 * Fechar the writes are only collected; Fechar hands the pages to the output, here a recorder that
 * keeps the jobs and a list of events the tests compare. The tests cover styles, alignment,
 * accents, odd positions, discarded jobs, the set-up dialog and the preview. They share one
 * fixture with a small page, and the recorder's text and font queries read the latest job.
 */
#include "platform/print/RDprint.h"
#include "platform/print/RecordingBackend.h"
#include <gtest/gtest.h>
#include <climits>

namespace {
// The recorder is shared between the fixture and rd, so a test can still read it after Fechar. The
// page is 10 lines by 20 columns, small enough to work out the expected cells by hand, and the
// hook accepts the set-up without a dialog.
struct Fixture : ::testing::Test {
    std::shared_ptr<TRDGravador> rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    void SetUp() override
    {
        rd.SetSaida(rec);
        rd.SetupHook = [](TRDprint&) { return true; };
        rd.TamanhoQteLinhas = 10;
        rd.TamanhoQteColunas = 20;
    }
};
} // namespace

using RDprintJob = Fixture;

// Two pages are written and the current page is already 2, yet the recorder holds no job until
// Fechar, which delivers both pages as one job.
TEST_F(RDprintJob, NothingLeavesBeforeFechar)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("NOTA"));
    rd.Novapagina();
    rd.Imp(2, 1, QStringLiteral("X"));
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
    rd.ImpD(2, 20, QStringLiteral("1.234,50"));
    rd.LinhaH(3, 1, 20);
    rd.Novapagina();
    rd.ImpF(1, 1, QStringLiteral("Continua"), expandido);
    rd.Fechar();

    EXPECT_EQ(rec->eventos, (QStringList{"Abrir", "Setup:ok", "Novapagina", "Fechar", "Impresso"}));
    const TPrintJob& j = rec->Ultimo();
    EXPECT_EQ(j.titulo, QStringLiteral("Notas"));
    ASSERT_EQ(rec->Paginas(), 2);
    // The arguments are page, row, first cell and length, counted from 1.
    EXPECT_EQ(rec->Texto(1, 1, 3, 9), QStringLiteral("PEDIDO 12"));
    // "TOTAL" in 17 cpi is 175/600" wide: nine blanks of 10 cpi bring the head to the
    // amount, which ends at column 20 (720/600" from the edge).
    EXPECT_EQ(rec->Texto(1, 2, 15, 8), QStringLiteral("1.234,50"));
    // Styles are kept per cell: TOTAL is bold and condensed, while the amount on the same row
    // stays plain.
    EXPECT_EQ(rec->Fonte(1, 2, 1), TFonte({negrito, comp17}));
    EXPECT_TRUE(rec->Fonte(1, 2, 15).Empty());
    // Positions are in 1/600 in, so a 10 cpi cell is 60 wide. The last cell starts at 1140 and
    // ends at 1200, which is the right edge of column 20.
    EXPECT_EQ(rec->Ultimo().paginas[0].lines.at(2).cells.back().x + 60, 20 * 60);
    const QStringList p1 = rec->PaginaComoTexto(1);
    // The page text has one string for each of the 10 rows of the form, with an empty one for a
    // row nobody wrote on, such as p1[3].
    ASSERT_EQ(p1.size(), 10);
    EXPECT_EQ(p1[0], QStringLiteral("  PEDIDO 12"));
    // TOTAL takes 5 cells and the blanks 9, so the amount starts at cell 15 although its left
    // edge, 720 / 60 = 12 columns in, is column 13. The string is 22 characters long on a
    // 20-column page for the same reason.
    EXPECT_EQ(p1[1], QStringLiteral("TOTAL         1.234,50"));
    EXPECT_EQ(p1[2], QString(20, QLatin1Char('-')));
    EXPECT_EQ(p1[3], QString());
    EXPECT_EQ(rec->PaginaComoTexto(2)[0], QStringLiteral("Continua"));
    EXPECT_EQ(rec->Fonte(2, 1, 8), TFonte(expandido));
    EXPECT_THROW(rec->Texto(3, 1, 1), EListError);
}

// The second text replaces only columns 3 and 4, text and style together; columns 5 and 6 keep the
// plain EF of the first.
TEST_F(RDprintJob, LaterWriteWinsPerCell)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("ABCDEF"));
    rd.ImpF(1, 3, QStringLiteral("xy"), negrito);
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("ABxyEF"));
    EXPECT_EQ(rec->Fonte(1, 1, 3), TFonte(negrito));
    EXPECT_TRUE(rec->Fonte(1, 1, 5).Empty());
}

TEST_F(RDprintJob, AbsurdPositionsAreRefusedAndColumnsBelowOneStartAtOne)
{
    rd.Abrir();
    EXPECT_THROW(rd.Imp(INT_MAX, 1, QStringLiteral("Z")), EPrinterError);
    EXPECT_THROW(rd.Imp(1, INT_MAX, QStringLiteral("Z")), EPrinterError);
    EXPECT_THROW(rd.LinhaH(1, 1, kRDPosicaoMaxima + 1), EPrinterError);
    rd.Imp(2, -2, QStringLiteral("ABCDEF"));   // kept whole from column 1
    // Ending at column 3, five characters would start at 3 - 5 + 1 = -1; the text starts at column
    // 1 instead and runs on to column 5.
    rd.ImpD(3, 3, QStringLiteral("12345"));    // an amount wider than its column: not cut
    rd.ImpD(4, INT_MIN, QStringLiteral("Z"));
    rd.Imp(0, 5, QStringLiteral("zero"));      // row 0 goes on row 1
    rd.Imp(5, INT_MIN, QStringLiteral("W"));
    rd.ImpC(6, INT_MIN, QStringLiteral("V"));
    rd.LinhaH(7, 3, -2);                        // reversed and below 1: columns 1 to 3
    rd.Fechar();
    // Seven writes were accepted; the three refused ones above left no call behind.
    EXPECT_EQ(rec->Chamadas().size(), 7u);
    EXPECT_EQ(rec->Texto(1, 5, 1), QStringLiteral("W"));
    EXPECT_EQ(rec->Texto(1, 6, 1), QStringLiteral("V"));
    EXPECT_EQ(rec->PaginaComoTexto(1).at(6), QStringLiteral("---"));
    EXPECT_EQ(rec->Texto(1, 1, 5), QStringLiteral("zero"));
    EXPECT_EQ(rec->Texto(1, 2, 1), QStringLiteral("ABCDEF"));
    EXPECT_EQ(rec->Texto(1, 3, 1), QStringLiteral("12345"));
    EXPECT_EQ(rec->Texto(1, 4, 1), QStringLiteral("Z"));
}

TEST_F(RDprintJob, AccentsAreTransliteratedUnlessKept)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("Ação Nº 5 ÇÃO"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("Acao No 5 CAO"));

    // The same TRDprint is used for a second job, and the new setting applies to what is written
    // from here on.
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
    EXPECT_EQ(RDTranslitera(QStringLiteral("1ª “aspas” – ok…")), QStringLiteral("1a \"aspas\" - ok..."));
    // A character with no ASCII counterpart becomes one blank, so the text after it keeps its
    // column.
    EXPECT_EQ(RDTranslitera(QStringLiteral("中x")), QStringLiteral(" x")); // never "?"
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
    // The first job is reported as discarded before the second one opens, and its text never
    // becomes a job.
    EXPECT_EQ(rec->eventos.mid(0, 3), (QStringList{"Abrir", "Descartado", "Abrir"}));

    auto rec2 = std::make_shared<TRDGravador>();
    {
        // outro is destroyed at the end of this block with its job still open. rec2 is held
        // outside, so its events can be read afterwards.
        TRDprint outro;
        outro.SetSaida(rec2);
        outro.Abrir();
        outro.Imp(1, 1, QStringLiteral("X"));
    }
    EXPECT_TRUE(rec2->trabalhos.empty());
    EXPECT_EQ(rec2->eventos, (QStringList{"Abrir", "Descartado"}));
}

// A refused set-up dialog is the form's affair: the job keeps what was written before and
// after it and goes to the printer at Fechar; only the form's OnCancel hears of it.
TEST_F(RDprintJob, RefusedSetupLeavesTheJobAsItWasAndCallsOnCancel)
{
    int cancelados = 0;
    rd.OnCancel = [&](TRDprint&) { ++cancelados; };
    rd.SetupHook = [](TRDprint&) { return false; };
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("antes"));
    EXPECT_FALSE(rd.Setup());
    EXPECT_TRUE(rd.Aberto());
    rd.Imp(2, 1, QStringLiteral("depois"));
    rd.Novapagina();
    rd.Imp(1, 1, QStringLiteral("segunda"));
    rd.Fechar();
    EXPECT_EQ(cancelados, 1);
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_EQ(rec->trabalhos[0].paginas.size(), 2u);
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("antes"));
    EXPECT_EQ(rec->Texto(1, 2, 1), QStringLiteral("depois"));
    EXPECT_EQ(rec->Texto(2, 1, 1), QStringLiteral("segunda"));
    EXPECT_EQ(rec->eventos, (QStringList{"Abrir", "Setup:recusado", "Novapagina", "Fechar", "Impresso"}));
}

// The EAbort thrown in OnCancel passes through Setup to the caller, which is how a form stops its
// whole run from the handler.
TEST_F(RDprintJob, CancelHandlerMayAbortTheRun)
{
    rd.OnCancel = [](TRDprint&) { Abort(); };
    rd.SetupHook = [](TRDprint&) { return false; };
    rd.Abrir();
    EXPECT_THROW(rd.Setup(), EAbort);
}

// Writing with no job open raises EInvalidOperation, a different class from the EPrinterError of a
// bad position. Fechar alone is harmless.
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
    // With Preview on, Fechar calls this hook in place of the output, so the recorder is still
    // empty here. The job reaches the output only through EnviarParaSaida.
    rd.PreviewHook = [&](TRDprint& r, const TPrintJob& job) {
        ++previews;
        EXPECT_EQ(job.paginas.size(), 1u);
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
    // The literal is split because a hex escape takes in as many hex digits as follow: B and C
    // would become part of the codes. Each control character turns into one blank, so C stays in
    // column 5.
    rd.Imp(1, 1, QStringLiteral("A\x0c" "B\x1b" "C"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 1), QStringLiteral("A B C"));
}

TEST_F(RDprintJob, RightAndCentreAlignmentUseThePrintedText)
{
    rd.Abrir();
    // The start column comes from the transliterated text: 20 - 14 + 1 = 7. The 12 characters of
    // the source would give 9 and run past column 20.
    rd.ImpD(1, 20, QStringLiteral("Reticências…")); // "Reticencias..." is 14 characters
    // Four characters centred on column 10 start at 10 - 4 / 2 = 8 and cover columns 8 to 11.
    rd.ImpC(2, 10, QStringLiteral("ABCD"));
    rd.Fechar();
    EXPECT_EQ(rec->Texto(1, 1, 7), QStringLiteral("Reticencias..."));
    EXPECT_EQ(rec->Texto(1, 2, 8), QStringLiteral("ABCD"));
}
