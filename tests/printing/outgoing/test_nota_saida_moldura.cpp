// The outgoing-invoice frame through the Halderim and Pemblo forms: the golden pages,
// numbering in both modes, preview and cancel writing nothing, the item limit, the
// Suframa date, the freight rule, reprints and the text routines.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"
#include "platform/print/RDPreview.h"
#include <QtWidgets/QToolButton>
#include "support/SalvaTela.h"

namespace {

// Fixture for the invoice frame. A test adjusts the scripted data (Notas, plus Itens, Titulos and
// Remarks keyed by the invoice's sequence), calls Imprime with a form's routine, then checks two
// things: the text at a row and column through Em, and the statements logged by db. Em gives a
// null string where nothing was written. Without a job index it reads the latest job, so a loop
// can print repeatedly without clearing the recorder.
class MolduraNotaSaida : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        Notas = {NotaTeste{1, 100}};
        // One line for each case the item area treats differently: a product, a product whose
        // first quantity is 0, a description with a value, and a remark. ItemAreaRowsByClass
        // relies on this order, because the lines take rows 35 to 38 in turn.
        Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9),
                    ItemProduto(77, "ALCATRA", 0, 100, 30),
                    ItemDescricao("DESCONTO PROMOCIONAL.....:    2.00%", 25.5),
                    ItemObservacao(QStringLiteral("ENTREGAR NA DOCA 3"))};
        Titulos[1] = {{QStringLiteral("100-1"), EncodeDate(2027, 1, 15), 525.0},
                      {QStringLiteral("100-2"), EncodeDate(2027, 2, 15), 525.0}};
        Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
    }
};

} // namespace

TEST_F(MolduraNotaSaida, HalderimAndPemblo_GoldenPages)
{
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
    } casos[] = {{"halderim", &ImpressaoNotaSaidaHalderim}, {"pemblo", &ImpressaoNotaSaidaPemblo}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Printing advances the sequence, so it is set back for each form. Otherwise the second
        // form would print 000502 and miss both its golden page and the number checked below.
        Sequencia = 500;
        Imprime(c.rotina);
        // Jobs pile up across the loop: Halderim's is job 0 and Pemblo's is job 1, the indexes
        // used after it. The subtraction gives the position only because c is a reference into
        // casos; a copy would not lie in the array.
        ASSERT_EQ(gravador->trabalhos.size(), size_t(&c - casos + 1));
        ComparaComOuro(QString::fromLatin1(c.nome), Pagina());
    }
    // Halderim: the mark, the number expanded, the instalments 2 rows apart.
    EXPECT_EQ(Em(6, 108, 1, 0), "XX");
    EXPECT_EQ(Em(4, 106, 1, 0), "000501");
    EXPECT_TRUE(Trabalho(0).paginas[0].chamadas[1].fonte.Contains(expandido));
    EXPECT_EQ(Em(28, 59, 1, 0).trimmed(), "15/01/2027");
    // Pemblo: no mark; due date one row under the number.
    EXPECT_TRUE(Em(6, 108, 1, 1).isNull());
    EXPECT_EQ(Em(1, 127, 1, 1), "000501");
    EXPECT_EQ(Em(24, 59, 1, 1).trimmed(), "15/01/2027");
}

TEST_F(MolduraNotaSaida, ItemAreaRowsByClass)
{
    Imprime(&ImpressaoNotaSaidaHalderim);
    // product row
    EXPECT_EQ(Em(35, 11), "   1234");
    // The first quantity is padded with zeros to three digits, then right-aligned in seven
    // columns: 10 becomes 010 after four spaces.
    EXPECT_EQ(Em(35, 79), "    010");
    EXPECT_EQ(Em(35, 109), " 250,50");
    // The amount comes from the second quantity, not the first: 250.5 x 42.9 = 10746.45,
    // right-aligned in ten columns.
    EXPECT_EQ(Em(35, 145), " 10.746,45");
    EXPECT_EQ(Em(35, 157), "12,0");
    // a quantity of 0 leaves its column empty
    EXPECT_TRUE(Em(36, 79).isNull());
    EXPECT_EQ(Em(36, 20), "ALCATRA");
    // description row with its value, remark row through the text routine
    EXPECT_EQ(Em(37, 20), "DESCONTO PROMOCIONAL.....:    2.00%");
    EXPECT_EQ(Em(37, 145), "     25,50");
    EXPECT_EQ(Em(38, 20), "ENTREGAR NA DOCA 3");
    // the remarks directly below the last item line
    EXPECT_EQ(Em(39, 20), "ICMS DIFERIDO CONFORME REGULAMENTO");
}

TEST_F(MolduraNotaSaida, NumberingFromTheSequenceLocksThenTakesMaxPlusOnePerInvoice)
{
    NotasComLinhas({2, 2, 2});
    // With 0 the numbers come from the database sequence; with 1 they start from
    // numero_nota_inicial and no lock is taken.
    tela->controla_formulario = 0;
    Sequencia = 700;
    Imprime(&ImpressaoNotaSaidaHalderim);
    // Starting from 700, each invoice reads a maximum that already includes the closing update of
    // the one before, which gives 701, 702 and 703. Reading all the numbers up front would give
    // 701 three times.
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{701, 702, 703}));
    ASSERT_EQ(gravador->trabalhos.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Em(4, 106, 1, i), QString::number(701 + i).rightJustified(6, QLatin1Char('0')));
    // Each invoice: the lock before its Max + 1, and its work committed when its job closed.
    const auto travas = db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota"));
    const auto proximas = db->ByDataSet(QStringLiteral("Q_ProximaNota"));
    ASSERT_EQ(travas.size(), 3u);
    ASSERT_EQ(proximas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The lock must come first. If the maximum were read before it, two stations could read
        // the same value and print the same number.
        EXPECT_LT(travas[i]->Index, proximas[i]->Index);
        EXPECT_TRUE(travas[i]->InTransaction);
        EXPECT_EQ(proximas[i]->Param(QStringLiteral("empresa")), Variant(1.0));
    }
    for (const ExecutedStatement* s : Atualizacoes("Q_Atualiza_NotaC")) EXPECT_TRUE(s->Committed());
    // Two commits per invoice: the lock with the renumbered titles, then the closing update.
    for (const ExecutedStatement* s : Atualizacoes("Q_Atualiza_Titulo")) EXPECT_TRUE(s->Committed());
    EXPECT_EQ(db->TransactionLog().count(QStringLiteral("COMMIT")), 6);
    EXPECT_FALSE(db->TransactionLog().contains(QStringLiteral("ROLLBACK")));
}

TEST_F(MolduraNotaSaida, TypedNumberAdvancesAfterEachClosingUpdateWithoutLock)
{
    NotasComLinhas({1, 1, 1});
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 900;
    Imprime(&ImpressaoNotaSaidaPemblo);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{900, 901, 902}));
    // Three closing updates move the typed number from 900 to 903, leaving the next free number on
    // the screen for the following run.
    EXPECT_EQ(tela->numero_nota_inicial, 903);
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota")).empty());
    // The titles carry the number printed.
    const auto titulos = db->ByDataSet(QStringLiteral("Q_Atualiza_Titulo"));
    ASSERT_EQ(titulos.size(), 3u);
    EXPECT_EQ(titulos[1]->Param(QStringLiteral("nota")), Variant(901.0));
    EXPECT_EQ(titulos[1]->Param(QStringLiteral("sequencial_pedido")), Variant(20.0));
}

TEST_F(MolduraNotaSaida, PreviewRenumbersTheTitlesAndMarksNothing)
{
    NotasComLinhas({1, 1});
    // The prefix 102 differs from the number about to be shown, so the page check below can tell a
    // renumbered title from the scripted one.
    Titulos[2] = {{QStringLiteral("102-1"), EncodeDate(2027, 1, 15), 100.0}};
    tela->RDprint.OpcoesPreview.Preview = true;
    Sequencia = 40;
    Imprime(&ImpressaoNotaSaidaHalderim);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(gravador->trabalhos.empty());
    // the same next number on every invoice, nothing advancing it
    EXPECT_EQ(Em(4, 106, 1, 0), "000041");
    EXPECT_EQ(Em(4, 106, 1, 1), "000041");
    EXPECT_EQ(Em(26, 59, 1, 1).trimmed(), "41-1");
    EXPECT_EQ(tela->RDprint.OpcoesPreview.BotaoImprimir, Inativo);
    // Every invoice's titles take the number shown, committed; none is marked printed.
    const auto titulos = Atualizacoes("Q_Atualiza_Titulo");
    ASSERT_EQ(titulos.size(), 2u);
    for (const ExecutedStatement* t : titulos) {
        EXPECT_EQ(t->Param(QStringLiteral("nota")), Variant(41.0));
        EXPECT_TRUE(t->Committed());
    }
    for (const char* bloco : {"Q_Atualiza_NotaC", "Q_Atualiza_Nota"})
        EXPECT_TRUE(Atualizacoes(bloco).empty()) << bloco;
    // The invoice's preview offers no print button; a picture of it for a person to read.
    TRDPreviewWindow w(&tela->RDprint, previews[1], tela->RDprint.OpcoesPreview);
    w.show();
    EXPECT_FALSE(w.BotaoImprimir()->isEnabled());
    // Calling the print action directly must also be refused, not just the button disabled, and
    // the check after it confirms that no job reached the recorder.
    EXPECT_FALSE(w.Imprimir());
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_TRUE(SalvaTela(w.grab().toImage(), QStringLiteral("nota_saida_halderim_preview.png")));
}

TEST_F(MolduraNotaSaida, RefusedSetUpEndsTheRunWithNothingWrittenOrPrinted)
{
    NotasComLinhas({1, 1});
    // The hook answers in place of the printer set-up and refuses it. Since no title update is
    // logged either, the set-up has to run before the first invoice's titles are renumbered.
    tela->RDprint.SetupHook = [](TRDprint&) { return false; };
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaHalderim), EAbort);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_NotaC").empty());
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo").empty());
    EXPECT_FALSE(tela->RDprint.Aberto());
}

TEST_F(MolduraNotaSaida, LimitRefusesTheInvoiceAfterItsTitlesTookItsNumber)
{
    // 12 lines print; 18 item rows and three slices of remarks make 21.
    NotasComLinhas({12, 18, 3});
    // 300 characters cut at 133 make slices of 133, 133 and 34, hence the three extra lines.
    Remarks[2] = {QString(300, QLatin1Char('R'))};
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 300;
    // The expected message has to be registered before the run, because the dialog opens inside
    // Imprime.
    dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaHalderim), EAbort);
    // Invoices are completed one at a time, so a refusal on the second does not undo the first:
    // its job is already recorded and its closing update committed.
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{300}));
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_NotaC")[0]->Committed());
    // The refused invoice keeps its titles renumbered with its form number, but gets no
    // closing update; the third invoice is not read.
    const auto titulos = Atualizacoes("Q_Atualiza_Titulo");
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[1]->Param(QStringLiteral("sequencial_nota_saida")), Variant(2.0));
    EXPECT_EQ(titulos[1]->Param(QStringLiteral("nota")), Variant(301.0));
    EXPECT_TRUE(titulos[1]->Committed());
    // Only the first invoice's closing update advanced the number. The next run will therefore
    // offer 301 again, the number already written to the refused invoice's titles.
    EXPECT_EQ(tela->numero_nota_inicial, 301);
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_FALSE(db.Database().InTransaction());
}

// The line count starts again for each invoice. Carried over, it would reach 24 here, more than
// the 21 that the Halderim form refuses above.
TEST_F(MolduraNotaSaida, TwoInvoicesOfTwelveLinesBothPrint)
{
    NotasComLinhas({12, 12});
    Imprime(&ImpressaoNotaSaidaPemblo);
    EXPECT_EQ(gravador->trabalhos.size(), 2u);
    EXPECT_EQ(Atualizacoes("Q_Atualiza_NotaC").size(), 2u);
}

TEST_F(MolduraNotaSaida, ClosingUpdateFailingRollsItselfBackAfterTheLockWasReleased)
{
    NotasComLinhas({1, 1});
    db->OnDataSet(QStringLiteral("Q_Atualiza_NotaC")).Fails(QStringLiteral("ORA-00060: deadlock detected"));
    tela->controla_formulario = 0;
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaHalderim), EDatabaseError);
    EXPECT_TRUE(gravador->trabalhos.empty()); // the abandoned job prints nothing
    // The lock went with the commit of the renumbered titles; the failing update is undone.
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota"))[0]->Committed());
    // The titles were committed in an earlier transaction, so they keep the new number even though
    // the invoice never received its closing update.
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo")[0]->Committed());
    EXPECT_EQ(db->TransactionLog().last(), QStringLiteral("ROLLBACK"));
    EXPECT_FALSE(db.Database().InTransaction());
    EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_ProximaNota")).size(), 1u); // the second invoice is not numbered
}

TEST_F(MolduraNotaSaida, ReprintKeepsItsNumberAndTitles)
{
    Notas = {NotaTeste{1, 123, QStringLiteral("I")}};
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 900;
    Imprime(&ImpressaoNotaSaidaHalderim);
    EXPECT_EQ(Em(4, 106), "000123");
    EXPECT_EQ(Em(26, 59).trimmed(), "100-1");
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_NotaC").empty());
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo").empty());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota")).empty());
    EXPECT_EQ(tela->numero_nota_inicial, 900);
}

// The emission date is 16/12/2026 and the comparison is inclusive: a registration valid until that
// day still exempts the invoice, while one that ended on the 15th does not. The exemption changes
// three places together: the rate column empties, the registration line appears and the ICMS
// summary disappears.
TEST_F(MolduraNotaSaida, SuframaValidThroughItsDateRemovesRatesAndLowerArea)
{
    struct Caso {
        const char* nome;
        TDateTime validade;
        bool isento;
    } casos[] = {{"valid until the emission date", EncodeDate(2026, 12, 16), true},
                 {"valid after it", EncodeDate(2027, 6, 1), true},
                 {"expired the day before", EncodeDate(2026, 12, 15), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), 1,
                           {{"VALIDA_SUFRAMA", 1.0}, {"SUFRAMA", "200123456"}, {"DATA_VALIDADE_SUFRAMA", c.validade}}}};
        Imprime(&ImpressaoNotaSaidaHalderim);
        EXPECT_EQ(Em(35, 157).isNull(), c.isento);
        EXPECT_EQ(Em(79, 12) == QStringLiteral("CADASTRO SUFRAMA Nº 200123456"), c.isento);
        EXPECT_EQ(Em(78, 97).isNull(), c.isento); // the ICMS summary heading
    }
}

TEST_F(MolduraNotaSaida, FreightPrintsZeroOnlyWhenNotPrintedAndNotCif)
{
    struct Caso {
        double imprimeFrete, tipoFreteTabela;
        const char* esperado;
    } casos[] = {{0, 2, "0,00"}, {0, 1, "50,00"}, {1, 2, "50,00"}, {1, 1, "50,00"}};
    // The two products differ in their last argument, the freight type. Only with different values
    // can the check after the loop show that the last row's type, 2, is the one sent to the
    // freight query.
    Itens[1] = {ItemProduto(1, "PRODUTO", 1, 10, 10, 12, 1), ItemProduto(2, "PRODUTO", 1, 10, 10, 12, 2)};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        Parametros["IMPRIME_FRETE_NOTA"] = c.imprimeFrete;
        TipoFreteTabela = c.tipoFreteTabela;
        Imprime(&ImpressaoNotaSaidaHalderim);
        EXPECT_EQ(Em(64, 23), QString::fromLatin1(c.esperado));
    }
    // The freight price is asked for the freight type of the item query's last row.
    EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_Frete")).back()->Param(QStringLiteral("TIPO_FRETE")), Variant(2.0));
}

TEST_F(MolduraNotaSaida, ForeignClientShowsZeroNumberAndExemptRegistration)
{
    // A null document with person type E must still print the full mask filled with zeros. The
    // second invoice below uses type F, whose eleven digits take the shorter mask in the same
    // cell.
    Notas = {NotaTeste{1, 100, QStringLiteral("G"), 1, {{"TIPO_PESSOA", "E"}, {"CGC_CLIENTE", Variant(Null)}}}};
    Imprime(&ImpressaoNotaSaidaHalderim);
    EXPECT_EQ(Em(18, 110), "00.000.000/0000-00");
    EXPECT_EQ(Em(23, 104), "ISENTO");
    Notas = {NotaTeste{1, 100, QStringLiteral("G"), 1, {{"TIPO_PESSOA", "F"}, {"CGC_CLIENTE", "12345678909"}}}};
    Imprime(&ImpressaoNotaSaidaHalderim);
    EXPECT_EQ(Em(18, 110), "123.456.789-09");
}

TEST_F(MolduraNotaSaida, InstalmentsShowTheFirstFourTitles)
{
    Titulos[1].clear();
    for (int i = 1; i <= 5; ++i)
        Titulos[1].push_back({QStringLiteral("100-%1").arg(i), EncodeDate(2027, i, 10), 100.0 * i});
    Imprime(&ImpressaoNotaSaidaHalderim);
    const int colunas[] = {59, 85, 113, 139};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Em(26, colunas[i]), QStringLiteral("100-%1").arg(i + 1).rightJustified(20));
        EXPECT_EQ(Em(29, colunas[i]).trimmed(), FormatFloat(QStringLiteral("###,###,##0.00"), 100.0 * (i + 1)));
    }
    // The whole page is searched, so a fifth title printed at some unexpected position would fail
    // as well.
    EXPECT_EQ(Pagina().join(QLatin1Char('\n')).count(QStringLiteral("100-5")), 0);
}

TEST_F(MolduraNotaSaida, FiscalPriceListFillsSixRowsThenASecondColumn)
{
    Itens[1].clear();
    // Seven products are one more than a column holds: the first six fill rows 80 to 85, and the
    // seventh starts again on row 80 at column 36 under its own heading.
    for (int k = 1; k <= 7; ++k) Itens[1].push_back(ItemProduto(k, "PRODUTO", 1, 10, 10));
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Returns({Col("PRECO", ftFloat)}, {{15.0}});
    Imprime(&ImpressaoNotaSaidaHalderim);
    EXPECT_EQ(Em(78, 12), "Pauta Fiscal:");
    EXPECT_EQ(Em(79, 12), "Produto   Valor Pauta");
    EXPECT_EQ(Em(80, 12), "      1");
    EXPECT_EQ(Em(85, 21), "       15,00");
    EXPECT_EQ(Em(79, 36), "Produto   Valor Pauta");
    EXPECT_EQ(Em(80, 36), "      7");
    EXPECT_EQ(db->ByDataSet(QStringLiteral("Q_VerificaPauta")).back()->Param(QStringLiteral("Sequencial_Tabela_Preco")), Variant(9.0));
}

// ---------------------------------------------------------------- the text routines

TEST(RotinasTextoNotaSaida, CompletaEspacosRightAlignsWithoutCutting)
{
    // Text that already fills or exceeds the width comes back whole: nine characters in a width of
    // 7 stay nine, so an amount may overrun its column but never loses digits.
    struct Caso {
        const char* texto;
        int largura;
        const char* esperado;
    } casos[] = {{"12,50", 7, "  12,50"}, {"1234567", 7, "1234567"}, {"123456789", 7, "123456789"}, {"", 2, "  "}};
    for (const Caso& c : casos)
        EXPECT_EQ(TEdicaoNotaSaida::CompletaEspacos(QString::fromLatin1(c.texto), c.largura), QString::fromLatin1(c.esperado));
}

// The CFOP cell: the code as the suite keeps it gets its point after the first digit; a
// code that already has it keeps one point, and a detailed code keeps its decimals.
TEST(RotinasTextoNotaSaida, CodigoNaturezaPutsOnePointAfterTheFirstDigit)
{
    // Surrounding blanks are dropped first. A single digit still gets its point, while an empty or
    // blank code stays empty instead of printing a lone point.
    struct Caso {
        const char* codigo;
        const char* esperado;
    } casos[] = {{"5101", "5.101"}, {" 5101 ", "5.101"}, {"5.101", "5.101"}, {"5101.1", "5.101.1"},
                 {"5.101.1", "5.101.1"}, {"6", "6."}, {"", ""}, {"   ", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(TEdicaoNotaSaida::CodigoNatureza(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.esperado)) << c.codigo;
}

TEST_F(MolduraNotaSaida, ImprimeObservacoesSlicesAndImprimeTextoLinhasBreaksAtCarriageReturns)
{
    Itens[1] = {ItemObservacao(QStringLiteral("A\r\nB"))};
    QString longa;
    // The repeating alphabet exposes a slice taken at the wrong offset: position 133 holds d (133
    // mod 26 = 3) and position 266 holds g. A run of one letter would hide such an error.
    for (int i = 0; i < 300; ++i) longa += QChar(QLatin1Char('a' + i % 26));
    Remarks[1] = {longa};
    Imprime(&ImpressaoNotaSaidaHalderim);
    EXPECT_EQ(Em(35, 20), "A");
    EXPECT_EQ(Em(36, 20), "B");
    EXPECT_EQ(Em(37, 20), longa.mid(0, 133));
    EXPECT_EQ(Em(38, 20), longa.mid(133, 133));
    EXPECT_EQ(Em(39, 20), longa.mid(266));
    EXPECT_EQ(Em(39, 20).size(), 34);
}

TEST_F(MolduraNotaSaida, CompanyWithoutSequenceRowIsAClearErrorWithNothingWritten)
{
    // A maximum over no rows returns one row holding null, not an empty result. The null must be
    // caught, since converting it to a number would print an invoice with a false one.
    db->OnDataSet(QStringLiteral("Q_ProximaNota")).Returns({Col("PROXIMA_NOTA", ftFloat)}, {{Variant(Null)}});
    try {
        Imprime(&ImpressaoNotaSaidaHalderim);
        // Reaching this line means nothing was thrown. The try block is used because the message
        // text is checked too, which EXPECT_THROW cannot do.
        ADD_FAILURE() << "printed without a number";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Não há sequência de notas de saída para a empresa 1.");
    }
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo").empty());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_TravaSequenciaNota"))[0]->RolledBack());
}

// The count taken before anything is written is the count the page then uses.
TEST_F(MolduraNotaSaida, LinesCountedBeforeWritingAreTheLinesPrinted)
{
    // The item limit is decided from the early count, so a difference of one line could refuse a
    // good invoice or let one overrun its area. Remarks of 134 and 133 characters sit on either
    // side of the slice width: 300, 134 and 133 characters take 3 + 2 + 1 lines, 7 with the
    // product.
    struct Caso {
        const char* nome;
        ScriptRows itens;
        QStringList observacoes;
    } casos[] = {
        {"items only", {ItemProduto(1, "A", 1, 1, 1), ItemDescricao("B", 0)}, {}},
        {"body remark over three lines", {ItemProduto(1, "A", 1, 1, 1), ItemObservacao(QStringLiteral("L1\r\nL2\r\nL3"))}, {}},
        {"remarks of 300, 134 and 133 characters", {ItemProduto(1, "A", 1, 1, 1)},
         {QString(300, QLatin1Char('x')), QString(134, QLatin1Char('y')), QString(133, QLatin1Char('z'))}},
        {"remark longer than three slices", {}, {QString(500, QLatin1Char('w'))}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Itens[1] = c.itens;
        Remarks[1] = c.observacoes;
        // The frame is driven directly, without a form, so that the count and the writing can be
        // compared as separate steps. The query must be rebuilt and opened before either of them
        // can read it.
        TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{133, 20, 20});
        e.RecriaConsultaImpressao();
        e.m.Q_Imprime_Nota.Open();
        // Counting must leave the query usable from its first row, because AreaItens reads the
        // same rows again afterwards.
        const int contadas = e.ContaLinhasItens();
        e.rd.Abrir();
        e.AreaItens(TLayoutItens{35});
        e.Observacoes();
        // The job exists only to let the lines be written and counted, so it is abandoned instead
        // of closed.
        e.rd.Abortar();
        EXPECT_EQ(contadas, e.contaItens);
    }
}
