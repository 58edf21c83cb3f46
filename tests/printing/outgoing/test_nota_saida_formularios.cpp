// The Dovrena, Ulmatro, Fenwulo, Rudelva and Gorlanta forms on the scripted database:
// golden pages, the line limits and page breaks of every form as one table, and what each
// form does differently from the frame.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"

namespace {

// Prints scripted invoices through the form routines and checks the recorded jobs text by text, by
// row and column, beside golden pages for whole layouts. The base fixture supplies the scripted
// database, the screen and the recorders; this one adds an example invoice, and a derived fixture
// per form adds the queries, dialogs or second printer that form needs. A test adjusts the shared
// invoice data first, then prints, then reads the last job and the statement log. Both the log and
// the recorders keep growing over repeated prints, so tests clear them or read from the end.
class FormulariosNotaSaida : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        NotaExemplo(2, 525.0);
    }
};

} // namespace

TEST_F(FormulariosNotaSaida, DovrenaGoldenPage)
{
    // The sequence holds the last number used, so the invoice printed next takes 501 and shows it
    // padded to six digits.
    Sequencia = 500;
    Imprime(&ImpressaoNotaSaidaDovrena);
    ComparaComOuro(QStringLiteral("dovrena"), Pagina());
    EXPECT_EQ(Em(4, 128), "000501");
    EXPECT_EQ(Em(22, 1), " 1234");
    EXPECT_EQ(Em(22, 127), " 10.746,45");
    EXPECT_EQ(Em(24, 135), "     25,50");
    // Fewer than 12 lines: a free row before the freight clause.
    EXPECT_EQ(Em(26, 11), "ICMS DIFERIDO CONFORME REGULAMENTO");
    EXPECT_EQ(Em(28, 11), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
    EXPECT_EQ(tela->RDprint.TamanhoQteLPP, Seis);
}

// Each title is printed as number, due date and value with two spaces between them: 8 + 2 + 10 + 2
// + 8 = 30 characters. Entries start 40 columns apart, so a fourth one would start at 121 and end
// at 150; it goes to column 1 of row 19 instead.
TEST_F(FormulariosNotaSaida, DovrenaTitlesFlowAlongTheRows)
{
    // Entries of 30 characters: 1, 41, 81 fit; the fourth would end past 146.
    Titulos[1].clear();
    for (int i = 1; i <= 5; ++i)
        Titulos[1].push_back({QStringLiteral("100-%1").arg(i).leftJustified(8, QLatin1Char('X')), EncodeDate(2027, i, 15), 1000.0});
    Imprime(&ImpressaoNotaSaidaDovrena);
    const QString entrada = QStringLiteral("100-1XXX  15/01/2027  1.000,00");
    ASSERT_EQ(entrada.size(), 30);
    EXPECT_EQ(Em(18, 1), entrada);
    EXPECT_EQ(Em(18, 41), QStringLiteral("100-2XXX  15/02/2027  1.000,00"));
    EXPECT_EQ(Em(18, 81), QStringLiteral("100-3XXX  15/03/2027  1.000,00"));
    EXPECT_EQ(Em(19, 1), QStringLiteral("100-4XXX  15/04/2027  1.000,00"));
    EXPECT_EQ(Em(19, 41), QStringLiteral("100-5XXX  15/05/2027  1.000,00"));
}

// ---------------------------------------------------------------- Ulmatro

namespace {

// Supplies the service invoice's own data component. This routine takes a source and a printer
// instead of the screen, so the three queries of the source get their text here and their answers
// are scripted by data set name.
class UlmatroNotaServico : public FormulariosNotaSaida {
protected:
    void SetUp() override
    {
        FormulariosNotaSaida::SetUp();
        fonte.Nota.SQL.Text(QStringLiteral("SELECT * FROM NORVA_MAT.NOTA_SAIDA WHERE ORIGEM = 'S'"));
        fonte.Itens.SQL.Text(QStringLiteral("SELECT * FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
        fonte.Impostos.SQL.Text(QStringLiteral("SELECT * FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"));
        // The answer is built when the query runs, not when it is registered, so a test can change
        // NotasServico or Corpo after SetUp and still be served. The values in each row must stay
        // in the order of the column list below, since nothing but position ties them together.
        db->OnDataSet(QStringLiteral("Nota")).Do([this](const ExecutedStatement&) {
            ScriptRows rows;
            for (double seq : NotasServico)
                rows.push_back({seq, 300 + seq, EncodeDate(2026, 12, 16), QStringLiteral("5933"), QStringLiteral("PRESTACAO DE SERVICO DE ABATE"),
                                QStringLiteral("101 - FRIGOMAR LTDA"), QStringLiteral("RUA DAS FLORES, 10"), QStringLiteral("SAO PAULO"),
                                QStringLiteral("SP"), QStringLiteral("J"), QStringLiteral("12345678000195"), QStringLiteral("123456789"),
                                Corpo.isNull() ? Variant(Null) : Variant(Corpo), 1500.0});
            return ScriptAnswer::MakeRows({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftFloat), Col("DATA_EMISSAO", ftDateTime),
                                           Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("DESCRICAO_NATUREZA_OPERACAO", ftString, 60),
                                           Col("NOME_CLIENTE", ftString, 80), Col("ENDERECO_CLIENTE", ftString, 60),
                                           Col("CIDADE_CLIENTE", ftString, 40), Col("UF_CLIENTE", ftString, 2), Col("TIPO_PESSOA", ftString, 1),
                                           Col("CNPJ_CLIENTE", ftString, 18), Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20),
                                           Col("OBSERVACOES_CORPO", ftString, 2000), Col("VALOR_TOTAL", ftFloat)},
                                          rows);
        });
        // The answer ignores which invoice is asked for: with several invoices in NotasServico,
        // each one gets the same items.
        db->OnDataSet(QStringLiteral("Itens")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CODIGO_PRODUTO", ftFloat), Col("QUANTIDADE", ftFloat), Col("DESCRICAO", ftString, 400),
                                           Col("VALOR_UNITARIO", ftFloat), Col("VALOR_TOTAL", ftFloat)},
                                          ItensServico);
        });
        db->OnDataSet(QStringLiteral("Impostos"))
            .Returns({Col("BASE_CALCULO", ftFloat), Col("ALIQUOTA", ftFloat), Col("IMPOSTO_DEBITADO", ftFloat)}, {{1500.0, 5.0, 75.0}});
        db->OnDataSet(QStringLiteral("Q_AtualizaNotaFiscalServico")).Affects(1);
        // The first item is long enough to wrap and the second has quantity zero; their totals,
        // 1000 and 500, add up to the 1500 of the invoice.
        ItensServico = {{10.0, 2.0, QString(200, QLatin1Char('D')), 500.0, 1000.0}, {11.0, 0.0, QStringLiteral("DESOSSA"), 500.0, 500.0}};
    }
    // Called directly and not through Imprime, because this routine's arguments differ from those
    // of the screen's forms.
    void ImprimeServico() { ImpressaoNotaSaidaAvulsaServicoUlmatro(&fonte, &tela->RDprint); }

    TFonteNotaServico fonte;
    std::vector<double> NotasServico = {1};
    ScriptRows ItensServico;
    QString Corpo = QStringLiteral("SERVICO PRESTADO CONFORME CONTRATO");
};

} // namespace

TEST_F(UlmatroNotaServico, GoldenPageAndItsRows)
{
    ImprimeServico();
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    ComparaComOuro(QStringLiteral("ulmatro"), Pagina());
    // A 200-character description on three rows, its values on the third; a zero quantity.
    EXPECT_EQ(Em(22, 31).size(), 84);
    EXPECT_EQ(Em(24, 31).size(), 32);
    EXPECT_EQ(Em(24, 150), "  1.000,00");
    // The quantity stands on the first row of the item while its values stand on the last, so a
    // change to the wrapping moves one and not the other.
    EXPECT_EQ(Em(22, 20), "    002");
    // The first item fills rows 22 to 24, so the second starts on 25. Null means that no text at
    // all was sent to that position, not that a blank was printed.
    EXPECT_TRUE(Em(25, 20).isNull());
    EXPECT_EQ(Em(47, 2), "SERVICO PRESTADO CONFORME CONTRATO");
    EXPECT_EQ(Em(54, 79), "     75,00");
    EXPECT_EQ(Em(54, 150), "  1.500,00");
    // The database gives the 14 digits bare; the form adds the punctuation.
    EXPECT_EQ(Em(18, 13), "12.345.678/0001-95");
    // Printed: its electronic document marked once the invoice is printed, committed after
    // the job.
    const auto marcas = Atualizacoes("Q_AtualizaNotaFiscalServico");
    ASSERT_EQ(marcas.size(), 1u);
    EXPECT_TRUE(marcas[0]->Committed());
    // Log indexes follow the order of execution, so this proves the mark ran after the last tax
    // query of the invoice.
    EXPECT_GT(marcas[0]->Index, db->ByDataSet(QStringLiteral("Impostos")).back()->Index);

    // Inside a caller's transaction the mark waits for the caller's commit.
    db->ClearLog();
    db.Database().StartTransaction();
    ImprimeServico();
    ASSERT_EQ(Atualizacoes("Q_AtualizaNotaFiscalServico").size(), 1u);
    EXPECT_FALSE(Atualizacoes("Q_AtualizaNotaFiscalServico")[0]->Committed());
    // The routine must neither commit nor roll back a transaction it did not open; it is still
    // open here and the test ends it.
    EXPECT_TRUE(db.Database().InTransaction());
    db.Database().Rollback();
}

TEST_F(UlmatroNotaServico, LongInvoiceRepeatsTheHeadAndPreviewMarksPrintedOrNot)
{
    ItensServico.clear();
    // Short descriptions keep each item on one row, so 30 items need 24 rows on the first page and
    // 6 on the second. With two invoices that makes four pages.
    for (int i = 0; i < 30; ++i) ItensServico.push_back({double(i + 1), 1.0, QStringLiteral("SERVICO"), 10.0, 10.0});
    NotasServico = {1, 2};
    tela->RDprint.OpcoesPreview.Preview = true;
    ImprimeServico();
    ASSERT_EQ(previews.size(), 1u);
    // 24 items on rows 22 to 45, the rest on a second page under the same head; the
    // second invoice on its own page.
    ASSERT_EQ(previews[0].paginas.size(), 4u);
    EXPECT_EQ(Em(13, 140, 2), "301");
    // The numbering of the items runs on over the break: the first row of page 2 holds item 25,
    // not item 1 again.
    EXPECT_EQ(Em(22, 1, 2), "     25");
    EXPECT_EQ(Em(13, 140, 3), "302");
    // Each invoice marked in the preview and kept, though the preview was not printed.
    ASSERT_EQ(Atualizacoes("Q_AtualizaNotaFiscalServico").size(), 2u);
    for (const ExecutedStatement* m : Atualizacoes("Q_AtualizaNotaFiscalServico")) EXPECT_TRUE(m->Committed());

    db->ClearLog();
    // The default hook only records the preview. This one also sends the job on to the output, as
    // when the user prints from the preview window, and the marks must come out the same.
    tela->RDprint.PreviewHook = [this](TRDprint& rd, const TPrintJob& j) {
        previews.push_back(j);
        rd.EnviarParaSaida(j);
    };
    ImprimeServico();
    ASSERT_EQ(Atualizacoes("Q_AtualizaNotaFiscalServico").size(), 2u);
    for (const ExecutedStatement* m : Atualizacoes("Q_AtualizaNotaFiscalServico")) EXPECT_TRUE(m->Committed());
    EXPECT_FALSE(db.Database().InTransaction());
}

TEST_F(UlmatroNotaServico, EmptyRunAndMissingArguments)
{
    NotasServico.clear();
    ImprimeServico();
    // With no invoice to print, a job is still opened and closed, so one reaches the recorder, but
    // nothing is marked.
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_TRUE(Atualizacoes("Q_AtualizaNotaFiscalServico").empty());
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoUlmatro(nullptr, &tela->RDprint), Exception);
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoUlmatro(&fonte, nullptr), Exception);
    // A component of another type is refused with an exception, just as a null one is, instead of
    // being used as a source of invoices.
    TComponent alheio;
    EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoUlmatro(&alheio, &tela->RDprint), Exception);
}

// ---------------------------------------------------------------- Fenwulo

namespace {

// The two forms print on different printer components: Norte on RDprint, whose recorder comes from
// the base fixture, and the other on RDprint4, recorded in gravador4. The helpers take a norte
// flag to choose the routine, the recorder and the dialog that go together.
class FenwuloNotaSaida : public FormulariosNotaSaida {
protected:
    void SetUp() override
    {
        FormulariosNotaSaida::SetUp();
        db->OnDataSet(QStringLiteral("Q_InscricaoEstadual"))
            .Returns({Col("INSCRICAO_ESTADUAL_CLIENTE", ftString, 20)}, {{QStringLiteral("123.456.789")}});
        // The time is added to the date as a fraction of a day, so the clock of the database reads
        // 14:35. The golden test looks for that time on row 14, which shows the form takes it from
        // the query.
        db->OnContaining(QStringLiteral("SELECT SYSDATE")).Returns({Col("Data", ftDateTime)}, {{EncodeDate(2026, 12, 16) + EncodeTime(14, 35, 0, 0).Days()}});
        db->OnDataSet(QStringLiteral("Q_EspecieCobrancaPedido")).Returns({Col("SEQUENCIAL_PEDIDO", ftFloat)}, {{10.0}});
        // Zero makes the form take its numbers from the sequence instead of a number typed on the
        // screen.
        tela->controla_formulario = 0;
    }
    // Fenwulo asks the print dialog first; FenwuloNorte the component's set-up.
    void ImprimeFenwulo(bool norte)
    {
        if (!norte) dialogs.ExpectPrint(true);
        Imprime(norte ? &ImpressaoNotaSaidaFenwuloNorte : &ImpressaoNotaSaidaFenwulo);
    }
    // Returns the latest job of the chosen form. At least one job must have reached that recorder,
    // and for the form that is not Norte SetUpGravador4 must have run, since gravador4 is null
    // until then.
    const TPrintJob& TrabalhoDe(bool norte) const
    {
        const std::vector<TPrintJob>& todos = norte ? gravador->trabalhos : gravador4->trabalhos;
        return todos.back();
    }
    // Looks at the first page only. When several texts were sent to the same position the last one
    // wins, and a null string is returned when there was none, which lets a test tell an untouched
    // position from an empty text.
    QString EmDe(bool norte, int linha, int coluna) const
    {
        QString r;
        for (const TRDChamada& c : TrabalhoDe(norte).paginas.at(0).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    // Must be called before printing the form that is not Norte. It is kept out of SetUp, so a
    // test using only the Norte form does without it.
    void SetUpGravador4()
    {
        gravador4 = std::make_shared<TRDGravador>();
        tela->RDprint4.SetSaida(gravador4);
        // Accepts the printer set-up without a window; returning false would stand for the user
        // cancelling it.
        tela->RDprint4.SetupHook = [](TRDprint&) { return true; };
        tela->RDprint4.PreviewHook = [this](TRDprint&, const TPrintJob& j) { previews.push_back(j); };
    }
    std::shared_ptr<TRDGravador> gravador4;
};

} // namespace

TEST_F(FenwuloNotaSaida, GoldenPagesOfBothForms)
{
    SetUpGravador4();
    for (bool norte : {false, true}) {
        SCOPED_TRACE(norte);
        // Set back before each form, so both take 501 and the two golden pages carry the same
        // number.
        Sequencia = 500;
        ImprimeFenwulo(norte);
        ComparaComOuro(norte ? QStringLiteral("fenwulonorte") : QStringLiteral("fenwulo"), TrabalhoDe(norte).paginas.at(0).Linhas());
        // The Norte layout has these fields one row higher: the number on row 2 instead of 3, and
        // the foot on 61 instead of 62. The time stays on row 14 in both.
        EXPECT_EQ(EmDe(norte, norte ? 2 : 3, 86), "000501");
        EXPECT_EQ(EmDe(norte, 14, 86), "14:35");
        EXPECT_EQ(EmDe(norte, norte ? 61 : 62, 54), "RG:");
    }
    EXPECT_EQ(gravador4->trabalhos.at(0).paginas.at(0).chamadas.at(0).fonte.Contains(normal), true);
    // The log was not cleared between the forms, so it holds one update from each.
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{501, 501}));
}

TEST_F(FenwuloNotaSaida, FenwuloSkipsANumberEndingInSixZerosAndShowsItsLastSixDigits)
{
    SetUpGravador4();
    // The next number would be 2000000, whose last six digits are all zero, so 2000001 is taken
    // and saved. The page shows six digits only, hence 000001 at the head and at the foot.
    Sequencia = 1999999;
    ImprimeFenwulo(false);
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{2000001}));
    EXPECT_EQ(EmDe(false, 3, 86), "000001");
    EXPECT_EQ(EmDe(false, 62, 86), "000001");
    // FenwuloNorte keeps the number it takes.
    Sequencia = 1999999;
    ImprimeFenwulo(true);
    // The log still holds the update of the first form, so the last entry is the one Norte wrote.
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota").back(), 2000000);
}

TEST_F(FenwuloNotaSaida, RemarksRowByItemCountAndWrappedBodyRemark)
{
    SetUpGravador4();
    struct Caso {
        int itens, fenwulo, norte;
    } casos[] = {{9, 35, 34}, {11, 36, 35}, {15, 37, 36}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        NotasComLinhas({c.itens});
        // Each replacement swaps one character for a space, so the length stays 130 and the spaces
        // sit at 60 and 121. The wrap then gives 60, 60 and 8 characters, 60 + 1 + 60 + 1 + 8 =
        // 130, with the spaces dropped at the breaks.
        Notas[0].campos["OBSERVACOES_CORPO"] = QString(130, QLatin1Char('A')).replace(60, 1, QLatin1Char(' ')).replace(121, 1, QLatin1Char(' '));
        for (bool norte : {false, true}) {
            ImprimeFenwulo(norte);
            const int r = norte ? c.norte : c.fenwulo;
            EXPECT_EQ(EmDe(norte, r, 11).size(), 60);
            EXPECT_EQ(EmDe(norte, r + 1, 11).size(), 60);
            EXPECT_EQ(EmDe(norte, r + 2, 11).size(), 8);
        }
    }
}

// A preview marks and numbers every invoice, printed from it or not, each update
// committed by itself; a refused set-up of the Norte form stops before anything is read.
TEST_F(FenwuloNotaSaida, PreviewAndReprintAreMarkedPrintedOrNotAndARefusedSetUpPrintsNothing)
{
    SetUpGravador4();
    tela->RDprint4.OpcoesPreview.Preview = true;
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        db->ClearLog();
        previews.clear();
        gravador4->trabalhos.clear();
        NotasComLinhas({2, 2});
        Notas[1].situacao = QStringLiteral("I"); // a reprint takes a new number and is marked again
        // Set back on each pass, so the closed preview and the printed one must save the same pair
        // of numbers.
        Sequencia = 500;
        tela->RDprint4.PreviewHook = [this, imprime](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            if (imprime) rd.EnviarParaSaida(j);
        };
        ImprimeFenwulo(false);
        // Both invoices share one job, so there is a single preview for the run.
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{501, 502}));
        for (const ExecutedStatement* m : Atualizacoes("Q_Atualiza_Nota")) EXPECT_TRUE(m->Committed());
        // The recorder sees a job only when the hook sends it on, while the marks and numbers
        // checked above do not depend on that.
        EXPECT_EQ(gravador4->trabalhos.size(), imprime ? 1u : 0u);
        EXPECT_FALSE(db.Database().InTransaction());
    }

    db->ClearLog();
    // Norte asks through the set-up of RDprint, so refusing it there is the counterpart of
    // cancelling the dialog in the other form.
    tela->RDprint.SetupHook = [](TRDprint&) { return false; };
    EXPECT_THROW(ImprimeFenwulo(true), EAbort);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_Imprime_Nota")).empty());
}

// METODO_E reads the items through the per-product text and leaves it on the screen's
// item query; a later print under another method reads them through that same text.
TEST_F(FenwuloNotaSaida, TheItemQueryKeepsTheTextAnEarlierPrintGaveIt)
{
    // Both texts are copied before the first print, because printing under METODO_E overwrites the
    // text of Q_Item_Nota.
    const QString desenho = tela->Q_Item_Nota.SQL.Text();
    const QString metodoC = tela->Q_Item_Nota_MetodoC.SQL.Text();
    ASSERT_NE(desenho, metodoC);
    // The order matters: the first and third cases use the same method, yet the third expects the
    // other text because METODO_E ran in between.
    const std::pair<const char*, QString> casos[] = {{"METODO_A", desenho}, {"METODO_E", metodoC}, {"METODO_A", metodoC}};
    for (const auto& [metodo, texto] : casos) {
        SCOPED_TRACE(metodo);
        Metodo = QString::fromLatin1(metodo);
        // Clearing the log makes the check for a read count this pass alone; without it an earlier
        // pass would satisfy it.
        db->ClearLog();
        ImprimeFenwulo(true);
        const auto lidas = db->ByDataSet(QStringLiteral("Q_Item_Nota"));
        ASSERT_FALSE(lidas.empty());
        EXPECT_EQ(lidas.back()->SQL.trimmed(), texto.trimmed());
    }
    EXPECT_EQ(tela->Q_Item_Nota.SQL.Text(), metodoC) << "kept after the run";
}

TEST_F(FenwuloNotaSaida, NorteDueDatesBelowThePlantLinesOrInTheirPlace)
{
    // Company 1 of category 215: no plant lines, the due dates on row 57.
    Notas[0].campos = {{"CATEGORIA_PEDIDO_NOTA", 215.0}};
    ImprimeFenwulo(true);
    // Each date is followed by two spaces, the last one too, so the expected text ends in blanks.
    EXPECT_EQ(EmDe(true, 57, 1), "Venc. 15/01/2027  15/02/2027  ");
    // Category 200: the plant lines on 56 and 57, the due dates on 55.
    qputenv("NORVA_FENWULO_PLANTA1_LINHA1", "ABATIDO EM FRIGORIFICO FENWULO");
    Notas[0].campos = {{"CATEGORIA_PEDIDO_NOTA", 200.0}};
    ImprimeFenwulo(true);
    // Removed as soon as the page is recorded, because the variable belongs to the whole process
    // and would otherwise reach tests that run later.
    qunsetenv("NORVA_FENWULO_PLANTA1_LINHA1");
    EXPECT_EQ(EmDe(true, 55, 1), "Venc. 15/01/2027  15/02/2027  ");
    EXPECT_EQ(EmDe(true, 56, 1), "ABATIDO EM FRIGORIFICO FENWULO");
}

// ---------------------------------------------------------------- Gorlanta

namespace {

// Adds the series parameters, the mark, the contract and the order remark that this form reads. It
// prints on RDprint, and each run asks the print dialog first.
class GorlantaNotaSaida : public FormulariosNotaSaida {
protected:
    void SetUp() override
    {
        FormulariosNotaSaida::SetUp();
        db->OnDataSet(QStringLiteral("Q_ParametrosSerieGorlanta"))
            .Returns({Col("CONTROLA_NUMERACAO_NOTA", ftFloat), Col("SERIE", ftString, 3)}, {{1.0, QStringLiteral("2")}});
        db->OnDataSet(QStringLiteral("Q_MarcaNotaGorlanta")).Affects(1);
        db->OnDataSet(QStringLiteral("Q_ContratoGorlanta")).Returns({Col("NUMERO_CONTRATO", ftString, 20)}, {{QStringLiteral("CT-2026/44")}});
        db->OnDataSet(QStringLiteral("Q_ObservacaoPedidoGorlanta"))
            .Returns({Col("OBSERVACAO_NOTA", ftString, 400)}, {{QString(100, QLatin1Char('O')) + QStringLiteral("\r\nFIM")}});
    }
    // The answer to the dialog is queued before each run, since each run asks again.
    void ImprimeGorlanta()
    {
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaGorlanta);
    }
};

} // namespace

TEST_F(GorlantaNotaSaida, GoldenSheetsOfAnInvoiceOfEighteenLines)
{
    // Eighteen is the smallest count that needs a second sheet: the first has 17 rows for items,
    // 19 to 35, and row 36 for the carried total.
    NotasComLinhas({18});
    ImprimeGorlanta();
    ASSERT_EQ(Trabalho(-1).paginas.size(), 2u);
    ComparaComOuro(QStringLiteral("gorlanta_1"), Pagina(1));
    ComparaComOuro(QStringLiteral("gorlanta_2"), Pagina(2));
    EXPECT_EQ(Em(3, 144, 1), "000101"); // its own number
    // The 17 items of this sheet are worth 100 each, so 1.700,00 is carried over and appears again
    // on row 19 of the second sheet. Item 18 therefore starts on row 20 there.
    EXPECT_EQ(Em(36, 28, 1), "A TRANSPORTAR....    1.700,00");
    EXPECT_EQ(Em(59, 2, 1), "Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em(42, 12, 1), "******");
    EXPECT_EQ(Em(19, 10, 2), "DE TRANSPORTE .....  1.700,00");
    EXPECT_EQ(Em(20, 2, 2), "     18");
    EXPECT_EQ(Em(11, 148, 2), "16/12/2026");
    // The invoice prints the number it already has, so the sequence is never locked to take a new
    // one.
    EXPECT_TRUE(Atualizacoes("Q_TravaSequenciaNota").empty());
    const auto marcas = Atualizacoes("Q_MarcaNotaGorlanta");
    ASSERT_EQ(marcas.size(), 1u);
    // The series in the mark comes from the parameters query, which the fixture answers with 2.
    EXPECT_EQ(marcas[0]->Param(QStringLiteral("serie")), Variant(QStringLiteral("2")));
    EXPECT_TRUE(marcas[0]->Committed());
}

TEST_F(GorlantaNotaSaida, EachInvoiceCountsItsOwnSheetsAndPreviewMarksPrintedOrClosed)
{
    NotasComLinhas({18, 20});
    tela->RDprint.OpcoesPreview.Preview = true;
    ImprimeGorlanta();
    // Each invoice is a job of its own here, so two invoices open two previews. That is why the
    // sheet count of the second starts again at 01 / 02.
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(Em(59, 2, 1, 1), "Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em(3, 144, 1, 1), "000102");
    // Both marked and kept, though nothing reached the printer: the preview marks.
    ASSERT_EQ(Atualizacoes("Q_MarcaNotaGorlanta").size(), 2u);
    for (const ExecutedStatement* m : Atualizacoes("Q_MarcaNotaGorlanta")) EXPECT_TRUE(m->Committed());

    // The second invoice's preview printed from its window: both are kept all the same.
    db->ClearLog();
    // The hook below counts on this list to recognise the second preview, so the two left from the
    // first run must go.
    previews.clear();
    tela->RDprint.PreviewHook = [this](TRDprint& rd, const TPrintJob& j) {
        previews.push_back(j);
        if (previews.size() == 2) rd.EnviarParaSaida(j);
    };
    ImprimeGorlanta();
    const auto marcas = Atualizacoes("Q_MarcaNotaGorlanta");
    ASSERT_EQ(marcas.size(), 2u);
    EXPECT_TRUE(marcas[0]->Committed());
    EXPECT_TRUE(marcas[1]->Committed());
    EXPECT_FALSE(db.Database().InTransaction());

    db->ClearLog();
    // A refused dialog ends the run before the invoices are read: no preview is added to the two
    // already there and the query never runs.
    dialogs.ExpectPrint(false);
    Imprime(&ImpressaoNotaSaidaGorlanta);
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_Imprime_Nota")).empty());
}

// The mark commits by itself before the job is closed: a job failing in Fechar keeps its
// invoice marked, and the run stops there with the failure.
TEST_F(GorlantaNotaSaida, AJobFailingToCloseKeepsItsInvoiceMarked)
{
    NotasComLinhas({2, 2});
    tela->RDprint.OpcoesPreview.Preview = true;
    // The first preview passes and the second throws, so the failure strikes after one invoice is
    // finished and while the job of the next is being closed.
    tela->RDprint.PreviewHook = [this](TRDprint&, const TPrintJob& j) {
        previews.push_back(j);
        if (previews.size() == 2) throw Exception(QStringLiteral("preview window failed"));
    };
    dialogs.ExpectPrint(true);
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaGorlanta), Exception);
    const auto marcas = Atualizacoes("Q_MarcaNotaGorlanta");
    ASSERT_EQ(marcas.size(), 2u);
    EXPECT_TRUE(marcas[0]->Committed());
    EXPECT_TRUE(marcas[1]->Committed()) << "the failing job's invoice keeps its mark";
    // The statement carries its own COMMIT, so the mark is kept whatever happens to the job
    // afterwards.
    EXPECT_TRUE(marcas[1]->SQL.contains(QStringLiteral("COMMIT;")));
    // The failure must not leave the printer open, or the next print would find a job still under
    // way.
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_FALSE(db.Database().InTransaction());
}

TEST_F(GorlantaNotaSaida, ForeignCustomerGetsTheContractAndRemarkElseTheSummary)
{
    // A blank state is what makes the customer a foreign one for this form.
    Notas[0].campos = {{"UF_CLIENTE", ""}};
    ImprimeGorlanta();
    EXPECT_EQ(Em(52, 60), "CT-2026/44");
    EXPECT_EQ(Em(54, 1), QString(79, QLatin1Char('O')));
    // The rest of the 100 letters, 100 - 79 = 21, is followed by FIM on the same row.
    EXPECT_EQ(Em(55, 1), QString(21, QLatin1Char('O')) + QStringLiteral(" FIM"));
    EXPECT_TRUE(Em(54, 10).isNull());

    // Dropping the override gives the customer its state back. The ICMS summary then takes the
    // same rows 54 and 55 and the contract is not printed.
    Notas[0].campos.clear();
    ImprimeGorlanta();
    EXPECT_EQ(Em(54, 1), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    EXPECT_EQ(Em(55, 1), "   5101");
    EXPECT_TRUE(Em(52, 60).isNull());
}

TEST_F(GorlantaNotaSaida, BodyRemarkWithTwoCarriageReturnsTakesThreeRows)
{
    // Two line breaks make three rows, starting at column 1 right below the product on row 19.
    Itens[1] = {ItemProduto(1, "PRODUTO", 1, 10, 10), ItemObservacao(QStringLiteral("UM\r\nDOIS\r\nTRES"))};
    ImprimeGorlanta();
    EXPECT_EQ(Em(19, 2), "      1");
    EXPECT_EQ(Em(20, 1), "UM");
    EXPECT_EQ(Em(21, 1), "DOIS");
    EXPECT_EQ(Em(22, 1), "TRES");
}

// ---------------------------------------------------------------- limits and page breaks

TEST_F(FormulariosNotaSaida, LineLimitsAndPageBreaksOfEveryForm)
{
    // One row per run: the form, how many lines the invoice has, the pages expected and the set-up
    // that form needs. The routine pointer has the signature of the screen's forms; the Ulmatro
    // service routine takes other arguments and cannot be listed.
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        int linhas;
        int paginas; // 0: refused with the limit message
        bool dialogo;
        double empresa;
    } casos[] = {
        {"Tresova 20", &ImpressaoNotaSaidaLayoutMerovinTresova, 20, 1, false, 1},
        {"Tresova 21", &ImpressaoNotaSaidaLayoutMerovinTresova, 21, 0, false, 1},
        {"Brusvel 20", &ImpressaoNotaSaidaLayoutMerovinBrusvel, 20, 1, false, 1},
        {"Brusvel 21", &ImpressaoNotaSaidaLayoutMerovinBrusvel, 21, 0, false, 1},
        {"Merovin 20", &ImpressaoNotaSaidaMerovin, 20, 1, false, 7},
        {"Merovin 21", &ImpressaoNotaSaidaMerovin, 21, 0, false, 7},
        {"Dovrena 13", &ImpressaoNotaSaidaDovrena, 13, 1, false, 1},
        {"Dovrena 14", &ImpressaoNotaSaidaDovrena, 14, 0, false, 1},
        {"continuous 25", &ImpressaoNotaSaidaMerovinContinuo, 25, 1, false, 7},
        {"continuous 26", &ImpressaoNotaSaidaMerovinContinuo, 26, 2, false, 7},
        {"Wendaro 24", &ImpressaoNotaSaidaMerovinWendaro, 24, 1, false, 7},
        {"Wendaro 25", &ImpressaoNotaSaidaMerovinWendaro, 25, 2, false, 7},
        {"Gorlanta 17", &ImpressaoNotaSaidaGorlanta, 17, 1, true, 1},
        {"Gorlanta 18", &ImpressaoNotaSaidaGorlanta, 18, 2, true, 1},
        {"Gorlanta 35", &ImpressaoNotaSaidaGorlanta, 35, 3, true, 1},
    };
    // This test runs on the common fixture, so the queries of Gorlanta must be scripted here.
    db->OnDataSet(QStringLiteral("Q_ParametrosSerieGorlanta"))
        .Returns({Col("CONTROLA_NUMERACAO_NOTA", ftFloat), Col("SERIE", ftString, 3)}, {{0.0, QStringLiteral("1")}});
    db->OnDataSet(QStringLiteral("Q_MarcaNotaGorlanta")).Affects(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied for each case, so the single job counted below belongs to this form and not to
        // an earlier one.
        gravador->trabalhos.clear();
        NotasComLinhas({c.linhas});
        Notas[0].empresa = c.empresa;
        Notas[0].campos["FRETE"] = 0.0;
        if (c.dialogo) dialogs.ExpectPrint(true);
        if (c.paginas == 0) {
            // The refusal shows the message first and then aborts. The expected dialog must be
            // queued before the run, and no job may reach the recorder.
            dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_THROW(Imprime(c.rotina), EAbort);
            EXPECT_TRUE(gravador->trabalhos.empty());
            continue;
        }
        Imprime(c.rotina);
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        EXPECT_EQ(int(Trabalho(0).paginas.size()), c.paginas);
    }
}

// ---------------------------------------------------------------- Rudelva

namespace {

// Prints on RDprint1 with a recorder of its own and chooses the invoices by the key list in
// clausula_in. Products, discounts and remarks come from a single query, told apart by TIPO 1, 2
// and 3, and Corpo holds those rows for each invoice key.
class RudelvaNotaSaida : public FormulariosNotaSaida {
protected:
    void SetUp() override
    {
        FormulariosNotaSaida::SetUp();
        gravador1 = std::make_shared<TRDGravador>();
        tela->RDprint1.SetSaida(gravador1);
        tela->RDprint1.PreviewHook = [this](TRDprint&, const TPrintJob& j) { previews.push_back(j); };
        tela->clausula_in = QStringLiteral("1");
        tela->controla_formulario = 0;
        db->OnDataSet(QStringLiteral("Q_Item_Nota_Rudelva")).Do([this](const ExecutedStatement& st) {
            return ScriptAnswer::MakeRows(
                {Col("TIPO", ftFloat), Col("ID_ITEM_SAIDA_PRODUTO", ftFloat), Col("CODIGO_GRUPO", ftString, 10),
                 Col("CODIGO_PRODUTO", ftFloat), Col("NOME_PRODUTO", ftString, 60), Col("QUANTIDADE", ftFloat),
                 Col("CODIGO_SITUACAO_TRIBUTARIA", ftString, 3), Col("CODIGO_UNIDADE_MEDIDA", ftString, 6), Col("PESO_LIQUIDO", ftFloat),
                 Col("VALOR_UNITARIO", ftFloat), Col("VALOR_TOTAL_PRODUTO", ftFloat), Col("ALIQUOTA_ICMS", ftFloat),
                 Col("ALIQUOTA_IPI", ftFloat), Col("VALOR_IPI", ftFloat), Col("OBSERVACAO", ftString, 400)},
                Corpo[st.Param(QStringLiteral("SEQ_NOTA")).ToDouble()]);
        });
        db->OnDataSet(QStringLiteral("Q_TituloRudelva"))
            .Returns({Col("NUMERO_TITULO", ftString, 30), Col("DATA_VENCIMENTO", ftDateTime), Col("DATA_VENCIMENTO_ORIGINAL", ftDateTime),
                      Col("VALOR", ftFloat)},
                     {{QStringLiteral("123-2"), EncodeDate(2027, 1, 15), EncodeDate(2027, 1, 10), 525.5}});
        db->OnContaining(QStringLiteral("SELECT impressao_vencimento_fat FROM NORVA.CONFIG_NORVA"))
            .Returns({Col("IMPRESSAO_VENCIMENTO_FAT", ftString, 1)}, {{QStringLiteral("N")}});
        // One row of each kind, in printing order: the products fall on rows 19 and 20, the
        // discount on 21 and the remark on 22.
        Corpo[1] = {Produto(1), Produto(2), Desconto(), Observacao()};
    }
    // The code is 400 + i, so a printed code tells which line of the invoice stands on a row. The
    // value is 20.5 x 10 = 205, and the IPI is 5% of that, 10.25.
    static ScriptRows::value_type Produto(int i)
    {
        return {1.0, double(i), QStringLiteral("(3)"), double(400 + i), QStringLiteral("COSTELA BOVINA"), 2.0, QStringLiteral("000"),
                QStringLiteral("KG"), 20.5, 10.0, 205.0, 12.0, 5.0, 10.25, Variant(Null)};
    }
    // A discount fills just the name and the total; the other columns are null, as a query joining
    // different kinds of rows would return them. The positions must match the column list in
    // SetUp.
    static ScriptRows::value_type Desconto()
    {
        return {2.0, 0.0, Variant(Null), Variant(Null), QStringLiteral("DESCONTO PROMOCIONAL"), Variant(Null), Variant(Null),
                Variant(Null), Variant(Null), Variant(Null), 15.0, Variant(Null), Variant(Null), Variant(Null), Variant(Null)};
    }
    static ScriptRows::value_type Observacao()
    {
        return {3.0, 0.0, Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null),
                Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null), QStringLiteral("(3) ICMS DIFERIDO")};
    }
    // Reads the latest job of RDprint1 and counts pages from 1. As in the Fenwulo helper, the last
    // text sent to a position wins and null means none was sent.
    QString Em1(int linha, int coluna, int pagina = 1) const
    {
        QString r;
        for (const TRDChamada& c : gravador1->trabalhos.back().paginas.at(size_t(pagina - 1)).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    std::shared_ptr<TRDGravador> gravador1;
    std::map<double, ScriptRows> Corpo;
};

} // namespace

TEST_F(RudelvaNotaSaida, GoldenPagesOfBothLayouts)
{
    for (auto rotina : {&ImpressaoNotaSaidaRudelva, &ImpressaoNotaSaidaRudelvaNovo}) {
        const bool novo = rotina == &ImpressaoNotaSaidaRudelvaNovo;
        SCOPED_TRACE(novo);
        Sequencia = 500;
        Notas[0].situacao = QStringLiteral("G");
        Imprime(rotina);
        ComparaComOuro(novo ? QStringLiteral("rudelva_novo") : QStringLiteral("rudelva"), gravador1->trabalhos.back().paginas.at(0).Linhas());
        EXPECT_EQ(Em1(3, 130), "501");
        // The title is stored as 123-2 but printed as 501-2: the number just given to the invoice
        // replaces the part before the dash. The value is printed without padding to two decimals,
        // so 525.5 gives 525,5.
        EXPECT_EQ(Em1(16, 45), "Titulo : 501-2  VENC : 15/01/2027 Valor : 525,5");
        // The new layout has the total 11 columns further left; the other positions checked here
        // are common to both.
        EXPECT_EQ(Em1(19, novo ? 111 : 122), "     205,00");
        EXPECT_EQ(Em1(21, 101), "      15,00");
        EXPECT_EQ(Em1(22, 24), "(3) ICMS DIFERIDO");
        EXPECT_EQ(Em1(64, 124), "501");
    }
    // The loop ends with the new layout, so this reads the IPI rate from that page.
    EXPECT_EQ(Em1(19, 127), " 5%");
    // Numbered and marked in the job's transaction, committed after it closed.
    const auto marcas = Atualizacoes("Q_Atualiza_Nota");
    ASSERT_EQ(marcas.size(), 2u);
    EXPECT_TRUE(marcas[0]->Committed());
}

TEST_F(RudelvaNotaSaida, TwentyLinesThenNineteenBelowTheBroughtForwardTotal)
{
    ScriptRows corpo;
    // The 45 lines split into 20 + 19 + 6, which needs three forms.
    for (int i = 1; i <= 45; ++i) corpo.push_back(Produto(i));
    Corpo[1] = corpo;
    Imprime(&ImpressaoNotaSaidaRudelva);
    const TPrintJob& j = gravador1->trabalhos.back();
    ASSERT_EQ(j.paginas.size(), 3u);
    // First form: 20 lines on rows 19 to 38, the carried total on 39 and the crossed-out foot.
    EXPECT_EQ(Em1(38, 24, 1), "    420");
    // The carried total is the running sum of the products: 20 x 205 = 4.100,00 here and 39 x 205
    // = 7.995,00 at the foot of the second form.
    EXPECT_EQ(Em1(39, 32, 1), "A TRANSPORTAR....    4.100,00");
    EXPECT_EQ(Em1(41, 24, 1), "******");
    // Second form: the total brought forward on row 19, then 19 lines.
    EXPECT_EQ(Em1(19, 32, 2), "DE TRANSPORTE .....  4.100,00");
    EXPECT_EQ(Em1(20, 24, 2), "    421");
    EXPECT_EQ(Em1(38, 24, 2), "    439");
    EXPECT_EQ(Em1(39, 32, 2), "A TRANSPORTAR....    7.995,00");
    EXPECT_EQ(Em1(20, 24, 3), "    440");
    EXPECT_TRUE(Em1(16, 45, 2).isNull()); // the title line on the first form only
}

TEST_F(RudelvaNotaSaida, NumberingSkipsSixZerosTypedNumberIsTheSameAndPreviewMarksPrintedOrClosed)
{
    Sequencia = 999999;
    Imprime(&ImpressaoNotaSaidaRudelva);
    // The sequence would give 1000000; a number ending in six zeros is skipped, so 1000001 is
    // saved and its last six digits are printed.
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{1000001}));
    EXPECT_EQ(Em1(3, 130), "000001");

    db->ClearLog();
    NotasComLinhas({1, 1, 1});
    // The item query answers by key, so invoices 2 and 3 would have no rows without these copies.
    Corpo[2] = Corpo[1];
    Corpo[3] = Corpo[1];
    Notas[1].situacao = QStringLiteral("I");
    tela->clausula_in = QStringLiteral("1,2,3");
    // From here the number typed on the screen is used instead of the sequence.
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 1500;
    Imprime(&ImpressaoNotaSaidaRudelva);
    ASSERT_EQ(gravador1->trabalhos.back().paginas.size(), 3u);
    // The typed number on every invoice, a reprint's too.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Em1(3, 130, p), "1500");
    // The typed number is not advanced, and with no number taken from the sequence there is
    // neither an update of the invoice nor a lock.
    EXPECT_EQ(tela->numero_nota_inicial, 1500);
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota").empty());
    EXPECT_TRUE(Atualizacoes("Q_TravaSequenciaNota").empty());
    // Every key bound, none pasted into the text.
    const auto consultas = db->ByDataSet(QStringLiteral("Q_Imprime_Nota"));
    ASSERT_EQ(consultas.size(), 1u);
    // The parameters count from zero, so the third key of the list is bound as chave2.
    EXPECT_EQ(consultas[0]->Param(QStringLiteral("chave2")), Variant(3.0));
    EXPECT_FALSE(consultas[0]->SQL.contains(QStringLiteral("1,2,3")));

    // In preview each invoice is numbered and marked as printing does, in its own committed
    // block, whether the preview is printed or closed.
    tela->controla_formulario = 0;
    tela->RDprint1.OpcoesPreview.Preview = true;
    Notas[1].situacao = QStringLiteral("G");
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        db->ClearLog();
        previews.clear();
        tela->RDprint1.PreviewHook = [this, imprime](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            if (imprime) rd.EnviarParaSaida(j);
        };
        Imprime(&ImpressaoNotaSaidaRudelva);
        // The three invoices share one job, so a single preview opens, yet each has its own mark.
        EXPECT_EQ(previews.size(), 1u);
        const auto marcas = Atualizacoes("Q_Atualiza_Nota");
        ASSERT_EQ(marcas.size(), 3u);
        for (const ExecutedStatement* m : marcas) EXPECT_TRUE(m->Committed());
        EXPECT_FALSE(db.Database().InTransaction());
    }
}

// Forty rows: twenty on the first form, nineteen below the brought-forward total on the
// second, and the last one on a third, since a form remained when the second was full.
TEST_F(RudelvaNotaSaida, AFullLastFormStillCarriesOntoANewOne)
{
    ScriptRows corpo;
    // The first two forms hold 20 + 19 = 39 lines, so 40 leaves exactly one over.
    for (int i = 1; i <= 40; ++i) corpo.push_back(Produto(i));
    Corpo[1] = corpo;
    Imprime(&ImpressaoNotaSaidaRudelva);
    const TPrintJob& j = gravador1->trabalhos.back();
    ASSERT_EQ(j.paginas.size(), 3u);
    EXPECT_EQ(Em1(39, 32, 2), "A TRANSPORTAR....    7.995,00");
    EXPECT_EQ(Em1(19, 32, 3), "DE TRANSPORTE .....  7.995,00");
    EXPECT_EQ(Em1(20, 24, 3), "    440");
}

TEST_F(RudelvaNotaSaida, EmptyOrInvalidKeyListAndOwnTransport)
{
    // An empty list means nothing was chosen: the routine returns quietly, with no query and no
    // job.
    tela->clausula_in.clear();
    Imprime(&ImpressaoNotaSaidaRudelva);
    EXPECT_TRUE(gravador1->trabalhos.empty());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_Imprime_Nota")).empty());
    // A list with a key that is not a number is an error and raises, unlike the empty one, and the
    // printer must not be left open.
    tela->clausula_in = QStringLiteral("1,X");
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaRudelva), Exception);
    EXPECT_FALSE(tela->RDprint1.Aberto());

    tela->clausula_in = QStringLiteral("1");
    // PR stands for the company's own transport: the form prints CARGA PROPRIA on row 44 and
    // leaves the position on row 46 untouched.
    Notas[0].campos = {{"TIPO_TRANSPORTE", "PR"}};
    Imprime(&ImpressaoNotaSaidaRudelva);
    EXPECT_EQ(Em1(44, 65), "CARGA PROPRIA");
    EXPECT_TRUE(Em1(46, 91).isNull());
}
