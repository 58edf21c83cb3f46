// The continued-sheet forms (company 6, Ambreth, AmbrethCP, Torvisca) on the scripted
// database: golden pages, the sheets of long invoices, the ports, the series check, the
// fiscal price list, the export block and the marking.
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "platform/print/PortService.h"
#include "tests/printing/outgoing/PortasTeste.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <set>

namespace {

// Runs the Ambreth, AmbrethCP, Torvisca and company 6 editions against scripted query answers and
// checks what reached the recorder: texts by row and column, page counts, port names and marking
// statements. The set-up builds invoice 1 and answers that read Portas, Controla, Serie and
// ObservacaoExportacao when the query runs, so a test changes these members before it calls
// Imprime. Expected dialogs must likewise be queued before the run. After the run, jobs are read
// through Em, Pagina and Trabalho, and markings through Marcas. The screen, the recorder, the
// previews and the statement log last for a whole test, so a loop that counts entries in them
// clears them on each pass.
class NotaSaidaContinuada : public NotaSaidaTeste {
protected:
    // The base set-up goes first because the data and answers here are laid over its own. A failed
    // ASSERT in this method makes GoogleTest skip the test body but still run TearDown, so no test
    // prints with the port settings unwritten.
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(PortasEmArquivos(pasta.filePath(QStringLiteral("portas.ini")), "nf"));
        // The first product is worth 250.5 kg x 42.90 = 10,746.45, a figure that the price list
        // and Suframa tests depend on. Changing weight or price here means recalculating their
        // expected texts. The discount and remark rows also take part in the item query, which is
        // why capacity tests replace the whole list through Linhas.
        Notas = {NotaTeste{1, 100}};
        Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9), ItemProduto(77, "ALCATRA", 0, 100, 30),
                    ItemDescricao("DESCONTO PROMOCIONAL.....:    2.00%", 25.5), ItemObservacao(QStringLiteral("ENTREGAR NA DOCA 3"))};
        Titulos[1] = {{QStringLiteral("100-1"), EncodeDate(2027, 1, 15), 525.0}, {QStringLiteral("100-2"), EncodeDate(2027, 2, 15), 525.0}};
        Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
        // Portas is looked up at each query, so a later change in a test takes effect. A billing
        // type without an entry gives an empty result rather than a row with an empty name; that
        // is how the test without a registered port gets its case.
        db->OnDataSet(QStringLiteral("Q_PortaFaturamento")).Do([this](const ExecutedStatement& st) {
            ScriptRows rows;
            const auto it = Portas.find(st.Param(QStringLiteral("tipo_faturamento")).ToInt());
            if (it != Portas.end()) rows.push_back({it->second});
            return ScriptAnswer::MakeRows({Col("PORTA_IMPRESSORA", ftString, 30)}, rows);
        });
        // One row built from the current Controla and Serie, which lets a test switch the
        // company's numbering off or set the series to null without registering a new answer.
        db->OnDataSet(QStringLiteral("Q_SerieEmpresa")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CONTROLA_NUMERACAO_NOTA", ftFloat), Col("SERIE", ftString, 3)}, {{Controla, Serie}});
        });
        db->OnDataSet(QStringLiteral("Q_MarcaNotaImpressa")).Affects(1);
        db->OnDataSet(QStringLiteral("Q_ObservacaoCorpoPedido")).Returns({Col("OBSERVACAO", ftString, 140)}, {{QStringLiteral("PEDIDO URGENTE")}});
        db->OnDataSet(QStringLiteral("Q_VencimentosNota"))
            .Returns({Col("DATA_VENCIMENTO", ftDateTime), Col("NUM", ftFloat)}, {{EncodeDate(2027, 1, 15), 1.0}});
        db->OnDataSet(QStringLiteral("Q_ContratoNota")).Returns({Col("NUMERO_CONTRATO", ftString, 20)}, {{QStringLiteral("CT-2026/15")}});
        db->OnDataSet(QStringLiteral("Q_ObservacaoExportacao")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("OBSERVACAO", ftString, 4000)}, {{ObservacaoExportacao}});
        });
        db->OnDataSet(QStringLiteral("Q_CotacaoNota"))
            .Returns({Col("DESC_COTACAO", ftString, 40), Col("VALOR_COTACAO", ftFloat)}, {{QStringLiteral("COTACAO DOLAR R$"), 5.4321}});
        // A 12% rate with a 10% reduction. The price list tests use both: a difference of 1,778.55
        // becomes a base of 1,600.70 and a tax of 192.08.
        db->OnDataSet(QStringLiteral("Q_VerificaReducao"))
            .Returns({Col("ALIQUOTA", ftFloat), Col("REDUCAO", ftFloat)}, {{12.0, 10.0}});
        // Matched by a piece of the SQL text instead of a dataset name. The time is added to the
        // date as a fraction of a day, giving 16/12/2026 14:05:09; Torvisca prints that time at
        // row 20, column 152.
        db->OnContaining(QStringLiteral("SYSDATE \"Data\" FROM DUAL"))
            .Returns({Col("Data", ftDateTime)}, {{EncodeDate(2026, 12, 16) + EncodeTime(14, 5, 9, 0).value}});
    }
    // The port service is one instance shared by the whole test program, and its settings file
    // lies in the temporary folder that goes away with this fixture. Clearing the path keeps the
    // next test from reading a file that no longer exists.
    void TearDown() override
    {
        TPortService::Instance().SetConfigFile(QString());
        NotaSaidaTeste::TearDown();
    }

    // Turns an invoice into one for a foreign client by overriding its print columns: no state, no
    // tax number, person type E. The change goes into the NotaTeste passed in, so call it after
    // Notas is assigned; a new assignment would drop the overrides.
    void Exportacao(NotaTeste& n)
    {
        n.campos["UF_CLIENTE"] = Variant(Null);
        n.campos["TIPO_PESSOA"] = "E";
        n.campos["CGC_CLIENTE"] = Variant(Null);
        n.campos["NOME_CLIENTE"] = "205 - MEAT IMPORTS LLC";
    }
    // Replaces the item rows of an invoice with n equal products of 10 kg at 10.00, coded 1 to n.
    // The old rows are cleared first so that n is the exact number of rows counted against a
    // sheet, and the code of the last product tells where the list ended.
    void Linhas(double seq, int n)
    {
        Itens[seq].clear();
        for (int k = 0; k < n; ++k) Itens[seq].push_back(ItemProduto(k + 1, "PRODUTO", 1, 10, 10));
    }
    // The marking statements that ran, with their state.
    std::vector<const ExecutedStatement*> Marcas() const { return Atualizacoes("Q_MarcaNotaImpressa"); }
    // Counts the markings that were committed, while Marcas().size() counts those that ran. A
    // marking that failed appears in the second number but not in this one, so tests compare both.
    int MarcasGravadas() const
    {
        int n = 0;
        for (const ExecutedStatement* s : Marcas()) n += s->Committed();
        return n;
    }
    // Looks for the text inside each single line, so a text split over two rows is not found. It
    // suits checks that something is absent anywhere on the page, where Em would need an exact
    // position.
    bool Contem(const QStringList& pagina, const QString& texto) const
    {
        for (const QString& l : pagina)
            if (l.contains(texto)) return true;
        return false;
    }

    QTemporaryDir pasta;
    // Port name by billing type, with the keys that TipoFaturamentoNotaSaida can return in its
    // test: 3 as the general case, 4 and 5 for two special orders. The names must be among LPT1 to
    // LPT3 of the settings file written in SetUp, or the printer refuses them.
    std::map<int, QString> Portas = {{3, QStringLiteral("LPT1")}, {4, QStringLiteral("LPT2")}, {5, QStringLiteral("LPT3")}};
    // With 1 the company numbers its invoices and Serie is used; with 0 Torvisca marks with series
    // "1" whatever Serie holds.
    double Controla = 1;
    // A Variant rather than a text so that a test can make it null, which stands for a company
    // with no series registered.
    Variant Serie = QStringLiteral("2");
    QString ObservacaoExportacao = QStringLiteral("EMBARQUE PORTO DE SANTOS");
};

// One edition as the looping tests run it. The company is part of the case because it decides the
// form as much as the routine does: the same routine prints two different forms for companies 1
// and 6.
struct FormaContinuada {
    const char* nome;
    void (*rotina)(TF_Nota_Faturada*&);
    double empresa;
    // True where the edition opens the print dialog, for which the test must queue an answer
    // before the run.
    bool dialogo;
    // True for the edition that shows its job in a preview; the series test uses it to leave
    // Torvisca out.
    bool preview;
};

// The company 6 form is reached here through the Ambreth routine, which hands the run over and
// then raises EAbort. Loops over this table therefore expect the exception when the company is 6;
// tests that call ImpressaoNotaSaidaEmpresa6 directly do not.
const FormaContinuada kFormas[] = {{"empresa6", &ImpressaoNotaSaidaAmbreth, 6, true, false},
                                   {"ambreth", &ImpressaoNotaSaidaAmbreth, 1, false, false},
                                   {"ambrethcp", &ImpressaoNotaSaidaAmbrethCP, 1, false, false},
                                   {"torvisca", &ImpressaoNotaSaidaTorvisca, 1, false, true}};

} // namespace

// ---------------------------------------------------------------- golden pages

TEST_F(NotaSaidaContinuada, GoldenPagesOfTheFourFormsDomesticOnOneSheet)
{
    // Setting the company of the first invoice is enough to choose the form, since EmpresaFocada
    // stays negative and the list's current invoice then counts as being of that company.
    for (const FormaContinuada& f : kFormas) {
        SCOPED_TRACE(f.nome);
        Notas[0].empresa = f.empresa;
        if (f.dialogo) dialogs.ExpectPrint(true);
        if (f.empresa == 6)
            EXPECT_THROW(Imprime(f.rotina), EAbort); // the Ambreth edition ends once company 6 printed
        else
            Imprime(f.rotina);
        // Fatal on purpose: a wrong page count would make the comparison with the golden text of
        // page 1 meaningless.
        ASSERT_EQ(Trabalho(-1).paginas.size(), 1u);
        ComparaComOuro(QString::fromLatin1(f.nome) + QStringLiteral("_nacional"), Pagina());
    }
}

TEST_F(NotaSaidaContinuada, GoldenPagesOfTheFourFormsForAnExportClientOnTwoSheets)
{
    // Two letters of 100 each make the cuts visible in the golden pages. With slices of 73
    // characters the text splits into 73 E, then 27 E with 46 F, then 54 F, and a form with room
    // for two slices leaves the last one out.
    ObservacaoExportacao = QString(100, QLatin1Char('E')) + QString(100, QLatin1Char('F'));
    for (const FormaContinuada& f : kFormas) {
        SCOPED_TRACE(f.nome);
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), f.empresa}};
        Exportacao(Notas[0]);
        // The number also has to stay low enough for two sheets on every form: AmbrethCP already
        // needs a third at 25 rows, Ambreth at 27 and company 6 at 29.
        Linhas(1, 21); // more than any first sheet holds
        if (f.dialogo) dialogs.ExpectPrint(true);
        if (f.empresa == 6)
            EXPECT_THROW(Imprime(f.rotina), EAbort);
        else
            Imprime(f.rotina);
        ASSERT_EQ(Trabalho(-1).paginas.size(), 2u);
        ComparaComOuro(QString::fromLatin1(f.nome) + QStringLiteral("_exportacao_1"), Pagina(1));
        ComparaComOuro(QString::fromLatin1(f.nome) + QStringLiteral("_exportacao_2"), Pagina(2));
    }
}

// ---------------------------------------------------------------- sheets of long invoices

TEST_F(NotaSaidaContinuada, Company6SheetsByRowCountAndTheSealRowOfALoadListWithoutSeal)
{
    struct Caso {
        int linhas;
        const char* lacre; // a seal row after the products (nullptr: none)
        size_t paginas;
        int folhas; // the sheets the labels count: the rows over 15, rounded up
        int paginaDoProduto, linhaDoProduto; // where the last product prints
    } casos[] = {{15, nullptr, 1, 1, 1, 34}, {16, nullptr, 2, 2, 2, 21}, {30, nullptr, 3, 2, 3, 21},
                 {15, ".", 1, 1, 1, 34},     {15, "123", 2, 2, 1, 34}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 rows, seal %2").arg(c.linhas).arg(QLatin1String(c.lacre ? c.lacre : "-")).toStdString());
        gravador->trabalhos.clear();
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), 6}};
        Linhas(1, c.linhas);
        if (c.lacre) {
            // The text has to match the load list's seal line up to the two spaces after the
            // colon, with the seal number as the only part that varies.
            const QByteArray texto = QByteArray("NUMERO DO LACRE..........:  ") + c.lacre;
            Itens[1].push_back(ItemDescricao(texto.constData(), 0));
        }
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaEmpresa6);
        ASSERT_EQ(Trabalho(-1).paginas.size(), c.paginas);
        const int ultima = int(c.paginas);
        // Linhas codes its products from 1 to n, so the code of the last one equals the number of
        // rows. Finding it at the expected place shows both the page and the line where the list
        // ended.
        EXPECT_EQ(Em(c.linhaDoProduto, 6, c.paginaDoProduto), TF_Nota_Faturada::RetRec(QString::number(c.linhas), 7));
        EXPECT_FALSE(Contem(Pagina(ultima), QStringLiteral("A TRANSPORTAR")));
        EXPECT_FALSE(Contem(Pagina(1), QStringLiteral("NUMERO DO LACRE..........:  .")));
        // Every page but the last must close with the carried total and each following page must
        // open with it. Just the first 13 characters are compared, the length of both labels, so
        // the amount after them does not matter here.
        for (int p = 1; p < ultima; ++p) {
            EXPECT_EQ(Em(35, 28, p).left(13), QStringLiteral("A TRANSPORTAR"));
            EXPECT_EQ(Em(56, 3, p), QStringLiteral("Folha %1 / %2 - Continua...").arg(p, 2, 10, QLatin1Char('0')).arg(c.folhas, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(Em(20, 10, p + 1).left(13), QStringLiteral("DE TRANSPORTE"));
        }
        // The marker %1 occurs twice and one arg call fills both, giving for instance "Folha 02 /
        // 02". An invoice on one page has no label, and Em then returns a null text, which Qt
        // treats as equal to the empty QString.
        EXPECT_EQ(Em(56, 45, ultima), ultima > 1 ? QStringLiteral("Folha %1 / %1").arg(c.folhas, 2, 10, QLatin1Char('0')) : QString());
    }
}

// 29 rows make two sheets of 15 and 14; the last row still fills the second, which then
// changes too: a third sheet with the head, the totals and the last foot but no item row.
TEST_F(NotaSaidaContinuada, Company6FullSecondSheetStillChangesToAThirdWithoutItems)
{
    Notas = {NotaTeste{1, 100, QStringLiteral("G"), 6}};
    Linhas(1, 29);
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaEmpresa6);
    ASSERT_EQ(Trabalho(-1).paginas.size(), 3u);
    EXPECT_EQ(Em(34, 6, 2), TF_Nota_Faturada::RetRec(QStringLiteral("29"), 7));
    for (int p : {1, 2}) {
        EXPECT_EQ(Em(35, 28, p).left(13), QStringLiteral("A TRANSPORTAR"));
        EXPECT_EQ(Em(56, 3, p), QStringLiteral("Folha %1 / 02 - Continua...").arg(p, 2, 10, QLatin1Char('0')));
    }
    EXPECT_FALSE(Contem(Pagina(3), QStringLiteral("DE TRANSPORTE")));
    EXPECT_FALSE(Contem(Pagina(3), QStringLiteral("A TRANSPORTAR")));
    // The total comes from the rows, 29 / 15 rounded up to 2, and not from the pages printed, so
    // the third page repeats number 02.
    EXPECT_EQ(Em(56, 45, 3), QStringLiteral("Folha 02 / 02"));
}

TEST_F(NotaSaidaContinuada, EachFormChangesSheetAfterItsCapacity)
{
    // Each form is tried at its capacity and one row above it, which fixes the limit from both
    // sides: 14 rows for Ambreth, 13 for AmbrethCP, 20 for Torvisca. The last two numbers are
    // where the carried total opens the second sheet; they are zero and unread in the one-page
    // cases.
    struct Caso {
        const char* forma;
        void (*rotina)(TF_Nota_Faturada*&);
        int linhas;
        size_t paginas;
        int linhaDeTransporte, colunaDeTransporte;
    } casos[] = {{"Ambreth 14", &ImpressaoNotaSaidaAmbreth, 14, 1, 0, 0},
                 {"Ambreth 15", &ImpressaoNotaSaidaAmbreth, 15, 2, 20, 10},
                 {"AmbrethCP 13", &ImpressaoNotaSaidaAmbrethCP, 13, 1, 0, 0},
                 {"AmbrethCP 14", &ImpressaoNotaSaidaAmbrethCP, 14, 2, 25, 10},
                 {"Torvisca 20", &ImpressaoNotaSaidaTorvisca, 20, 1, 0, 0},
                 {"Torvisca 21", &ImpressaoNotaSaidaTorvisca, 21, 2, 32, 8}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        Linhas(1, c.linhas);
        Imprime(c.rotina);
        ASSERT_EQ(Trabalho(-1).paginas.size(), c.paginas);
        if (c.paginas > 1) {
            EXPECT_EQ(Em(c.linhaDeTransporte, c.colunaDeTransporte, 2).left(13), QStringLiteral("DE TRANSPORTE"));
            EXPECT_TRUE(Contem(Pagina(1), QStringLiteral("A TRANSPORTAR")));
        } else {
            // The shortened word covers both "A TRANSPORTAR" and "DE TRANSPORTE" with one search.
            EXPECT_FALSE(Contem(Pagina(1), QStringLiteral("TRANSPORT")));
        }
    }
}

// ---------------------------------------------------------------- ports

TEST(TipoFaturamentoNotaSaida, ByTheExactSpeciesAndCategory)
{
    // Species and category have to match as a pair and as exact text. NS goes with 99 and NA with
    // 150; crossing them gives 3, and so do a lower-case "ns", a category "099" and empty texts.
    // Type 3 is thus the fallback and not an error.
    struct Caso {
        const char* especie;
        const char* categoria;
        int tipo;
    } casos[] = {{"NS", "99", 4}, {"NA", "150", 5}, {"NS", "150", 3}, {"NA", "99", 3},
                 {"NF", "99", 3}, {"NS", "099", 3}, {"ns", "99", 3},  {"", "", 3}};
    for (const Caso& c : casos)
        EXPECT_EQ(TipoFaturamentoNotaSaida(QString::fromLatin1(c.especie), QString::fromLatin1(c.categoria)), c.tipo)
            << c.especie << "/" << c.categoria;
}

TEST_F(NotaSaidaContinuada, EachInvoicePrintsOnThePortOfItsBillingType)
{
    Notas = {NotaTeste{1, 101}, NotaTeste{2, 102}, NotaTeste{3, 103}};
    // The category is given as the number 99.0 although the type is decided on the text "99".
    // Getting LPT2 for this invoice shows that the number reaches the rule without decimals.
    Notas[0].campos = {{"ESPECIE", "NS"}, {"CATEGORIA_PEDIDO_NOTA", 99.0}};
    Notas[1].campos = {{"ESPECIE", "NA"}, {"CATEGORIA_PEDIDO_NOTA", 150.0}};
    for (double s : {1.0, 2.0, 3.0}) Linhas(s, 2);
    Imprime(&ImpressaoNotaSaidaAmbreth);
    // The types are 4, 5 and 3 in invoice order, so the port is chosen again for each invoice
    // within one run. The third has no overrides and falls to type 3, LPT1.
    EXPECT_EQ(gravador->portas, (QStringList{QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT1")}));
    EXPECT_FALSE(tela->RDprint.UsaGerenciadorImpr);
    EXPECT_EQ(MarcasGravadas(), 3);
}

TEST_F(NotaSaidaContinuada, MissingPortLeavesEarlierInvoicesPrintedAndMarkedAndThisOneUntouched)
{
    Notas = {NotaTeste{1, 101}, NotaTeste{2, 102}, NotaTeste{3, 103}};
    Notas[1].campos = {{"ESPECIE", "NS"}, {"CATEGORIA_PEDIDO_NOTA", 99.0}};
    for (double s : {1.0, 2.0, 3.0}) Linhas(s, 2);
    // The second invoice is of type 4, so its port query now returns no row. The third would still
    // find LPT1, but the run ends before reaching it.
    Portas.erase(4);
    dialogs.Expect(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaAmbreth), EAbort);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    // One marking statement in total, not one committed out of two: the port is looked up before
    // the second invoice is marked, so there is nothing to undo for it.
    ASSERT_EQ(Marcas().size(), 1u);
    EXPECT_TRUE(Marcas()[0]->Committed());
    EXPECT_EQ(Marcas()[0]->Param(QStringLiteral("sequencial_nota_saida")), Variant(1.0));
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_FALSE(db.Database().InTransaction());
}

TEST_F(NotaSaidaContinuada, APortNameOutsideThePortSettingsIsRefusedBeforeTheInvoicePrints)
{
    for (const QString& porta : {QStringLiteral("LPT9"), QStringLiteral("/dev/lp0"), QStringLiteral("..\\PRN")}) {
        SCOPED_TRACE(porta.toStdString());
        // Invoice 1 has no species or category overrides and so uses type 3. The three names try a
        // port number outside LPT1 to LPT3, a device path and a name with folder separators; each
        // must be refused with no job and no marking.
        Portas[3] = porta;
        EXPECT_THROW(Imprime(&ImpressaoNotaSaidaAmbrethCP), EPrinterError);
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_TRUE(Marcas().empty());
        EXPECT_FALSE(tela->RDprint.Aberto());
    }
}

// ---------------------------------------------------------------- series and marking

TEST_F(NotaSaidaContinuada, MissingSeriesDiscardsTheComposedJobAndMarksNothing)
{
    for (const FormaContinuada& f : kFormas) {
        if (f.preview) continue; // Torvisca writes "1" or the series as it stands
        SCOPED_TRACE(f.nome);
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), f.empresa}};
        // Controla stays at 1, so the company numbers its invoices and a null series cannot be
        // replaced by a default.
        Serie = Variant(Null);
        if (f.dialogo) dialogs.ExpectPrint(true);
        dialogs.Expect(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa ") +
                       QString::number(int(f.empresa)) + QLatin1Char('.'));
        EXPECT_THROW(Imprime(f.rotina), EAbort);
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_TRUE(Marcas().empty());
        // The empty job list alone would also fit a run that stopped before composing. The discard
        // event shows that a job had been started and was then dropped.
        EXPECT_TRUE(gravador->eventos.contains(QStringLiteral("Descartado")));
        EXPECT_FALSE(tela->RDprint.Aberto());
    }
}

TEST_F(NotaSaidaContinuada, TheMarkingWritesTheCompanySeriesAndCommitsItself)
{
    Notas = {NotaTeste{1, 100, QStringLiteral("I")}};
    Imprime(&ImpressaoNotaSaidaAmbreth);
    ASSERT_EQ(Marcas().size(), 1u); // a reprint is marked again
    const ExecutedStatement& m = *Marcas()[0];
    EXPECT_TRUE(m.Committed());
    EXPECT_EQ(m.Param(QStringLiteral("serie")), Variant(QStringLiteral("2")));
    EXPECT_EQ(m.Param(QStringLiteral("sequencial_pedido")), Variant(10.0));
    EXPECT_TRUE(m.SQL.contains(QStringLiteral("/*PRG#6197*/")));
    // The COMMIT is part of the marking block itself, so the mark is final as soon as the block
    // succeeds, without waiting for the rest of the run.
    EXPECT_TRUE(m.SQL.contains(QStringLiteral(" COMMIT; ")));
    EXPECT_EQ(Em(4, 144), QStringLiteral("000100")); // the stored number, nothing numbered
    // No query for the next number was made, so the edition prints the number it found and uses up
    // none.
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_ProximaNota")).empty());
}

TEST_F(NotaSaidaContinuada, AMarkingFailingMidRunUndoesThatInvoiceOnlyAndDropsItsJob)
{
    Notas = {NotaTeste{1, 101}, NotaTeste{2, 102}, NotaTeste{3, 103}};
    for (double s : {1.0, 2.0, 3.0}) Linhas(s, 2);
    // This answer applies to key 2 alone; the other invoices still get the one affected row
    // registered in SetUp.
    db->OnDataSet(QStringLiteral("Q_MarcaNotaImpressa"))
        .WhenParam(QStringLiteral("sequencial_nota_saida"), 2.0)
        .Fails(QStringLiteral("ORA-00054: resource busy"));
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaAmbreth), EDatabaseError);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    // Two markings ran and one was committed, against a single recorded job. The second invoice
    // was therefore composed and marked before its job would have gone out, and the failure kept
    // it from leaving. The third invoice was not reached.
    ASSERT_EQ(Marcas().size(), 2u);
    EXPECT_TRUE(Marcas()[0]->Committed());
    EXPECT_FALSE(Marcas()[1]->Committed());
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_FALSE(db.Database().InTransaction());
}

// The mark runs before the preview shows and commits by itself: it is kept whether the
// preview is printed or only looked at.
TEST_F(NotaSaidaContinuada, MarkingIsKeptWhetherThePreviewIsPrintedOrOnlyLookedAt)
{
    struct Caso {
        const char* situacao;
        bool imprimeDoPreview;
        size_t marcas;
        int gravadas;
    } casos[] = {{"G", false, 1, 1}, {"G", true, 1, 1}, {"I", true, 0, 0}, {"I", false, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.situacao)).arg(c.imprimeDoPreview).toStdString());
        // Marcas reads the statement log, so without this the markings of earlier cases would be
        // counted again.
        db->ClearLog();
        previews.clear();
        gravador->trabalhos.clear();
        Notas = {NotaTeste{1, 100, QString::fromLatin1(c.situacao)}};
        const bool imprime = c.imprimeDoPreview;
        // The flag is copied into the hook because the hook stays installed on the screen after
        // the pass that created it has ended.
        tela->RDprint.PreviewHook = [this, imprime](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            if (imprime) rd.EnviarParaSaida(j);
        };
        Imprime(&ImpressaoNotaSaidaTorvisca);
        EXPECT_EQ(previews.size(), 1u);
        EXPECT_EQ(gravador->trabalhos.size(), imprime ? 1u : 0u);
        EXPECT_EQ(Marcas().size(), c.marcas);
        EXPECT_EQ(MarcasGravadas(), c.gravadas);
        EXPECT_FALSE(db.Database().InTransaction());
    }
}

// ---------------------------------------------------------------- company 6

TEST_F(NotaSaidaContinuada, AFocusedCompany6InvoiceGoesToThatCompanysFormAndTheRunEndsSilently)
{
    Notas = {NotaTeste{1, 100, QStringLiteral("G"), 6}, NotaTeste{2, 101, QStringLiteral("G"), 6}};
    Linhas(2, 1);
    // One dialog answer serves both invoices: the company 6 form asks once per run, not once per
    // invoice.
    dialogs.ExpectPrint(true);
    EXPECT_THROW(Imprime(&ImpressaoNotaSaidaAmbreth), EAbort);
    ASSERT_EQ(gravador->trabalhos.size(), 2u);
    EXPECT_EQ(Em(4, 108), QStringLiteral("XX")); // the company-6 head
    EXPECT_EQ(tela->RDprint.TamanhoQteColunas, 166);
    // Company 6 takes its printer from the dialog, so the port by billing type is not looked up at
    // all.
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_PortaFaturamento")).empty());
    EXPECT_EQ(MarcasGravadas(), 2);
    EXPECT_TRUE(Marcas()[0]->SQL.contains(QStringLiteral("/*PRG#6811*/")));
}

// A selection mixing company 6 with others goes whole to the form of the invoice the
// list stands on.
TEST_F(NotaSaidaContinuada, AMixedSelectionPrintsWholeOnTheFormOfTheListsCurrentInvoice)
{
    // The list stands on the first invoice by default, so swapping the order of the two companies
    // is what changes the form. The second invoice follows it even though it belongs to the other
    // company.
    struct Caso {
        double primeira, segunda;
        bool empresa6;
    } casos[] = {{6, 1, true}, {1, 6, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.primeira);
        gravador->trabalhos.clear();
        db->ClearLog();
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), c.primeira}, NotaTeste{2, 101, QStringLiteral("G"), c.segunda}};
        if (c.empresa6) {
            dialogs.ExpectPrint(true);
            EXPECT_THROW(Imprime(&ImpressaoNotaSaidaAmbreth), EAbort); // the handed-over run ends silently
        } else {
            Imprime(&ImpressaoNotaSaidaAmbreth);
        }
        ASSERT_EQ(gravador->trabalhos.size(), 2u);
        EXPECT_EQ(Marcas().size(), 2u);
        // Both invoices on the same form: the same page length.
        EXPECT_EQ(Trabalho(0).paginas.at(0).Linhas().size(), Trabalho(1).paginas.at(0).Linhas().size());
    }
}

TEST_F(NotaSaidaContinuada, Company6CancelledPrintDialogDoesNothing)
{
    Notas[0].empresa = 6;
    dialogs.ExpectPrint(false);
    // A cancelled dialog returns normally, without EAbort. The print query has not run either,
    // which shows that the dialog comes before any invoice is read.
    Imprime(&ImpressaoNotaSaidaEmpresa6);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_TRUE(db->ByDataSet(QStringLiteral("Q_Imprime_Nota")).empty());
}

TEST_F(NotaSaidaContinuada, Company6DueDatesOneOrSeveral)
{
    // The second column is the number of due dates. With 1 the date follows the label directly;
    // with 2 each date is preceded by " / ", which explains the two spaces after the colon in the
    // expected text. With no rows the label prints alone.
    struct Caso {
        ScriptRows linhas;
        QString texto;
    } casos[] = {
        {{{EncodeDate(2027, 1, 15), 1.0}}, QStringLiteral("Data Vencimento: 15/01/2027")},
        {{{EncodeDate(2027, 1, 15), 2.0}, {EncodeDate(2027, 2, 15), 2.0}},
         QStringLiteral("Data Vencimento:  / 15/01/2027 / 15/02/2027")},
        {{}, QStringLiteral("Data Vencimento: ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), 6}};
        // Registered again on each pass: the newest answer for a dataset takes the place of the
        // earlier one, including the one from SetUp.
        db->OnDataSet(QStringLiteral("Q_VencimentosNota")).Returns({Col("DATA_VENCIMENTO", ftDateTime), Col("NUM", ftFloat)}, c.linhas);
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaEmpresa6);
        EXPECT_EQ(Em(56, 5), c.texto);
    }
}

TEST_F(NotaSaidaContinuada, Company6LegalRemarksFollowTheLoadListAndTheBodyRemarkIsOptional)
{
    Notas[0].empresa = 6;
    // 303 characters, so that slices of 150 end exactly where the letter changes and leave CCC as
    // a short third slice.
    Remarks[1] = {QString(150, QLatin1Char('A')) + QString(150, QLatin1Char('B')) + QStringLiteral("CCC")};
    db->OnDataSet(QStringLiteral("Q_ObservacaoCorpoPedido")).Fails(QStringLiteral("ORA-00942: table or view does not exist"));
    dialogs.ExpectPrint(true);
    Imprime(&ImpressaoNotaSaidaEmpresa6);
    // Slices of 150: the first two at column 3, the third at 6.
    EXPECT_EQ(Em(36, 3), QString(150, QLatin1Char('A')));
    EXPECT_EQ(Em(37, 3), QString(150, QLatin1Char('B')));
    EXPECT_EQ(Em(38, 6), QStringLiteral("CCC"));
    const auto obs = db->ByDataSet(QStringLiteral("Q_Observacao"));
    ASSERT_FALSE(obs.empty());
    EXPECT_TRUE(obs.back()->SQL.contains(QStringLiteral("CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")));
    EXPECT_EQ(MarcasGravadas(), 1); // the failed body remark did not stop the invoice
}

// ---------------------------------------------------------------- price list and export block

TEST_F(NotaSaidaContinuada, PriceListValuesPrintBesideEachOtherFromTheHeadingRow)
{
    // 250.5 kg at a table price of 50 against 10,746.45: difference 1,778.55, less 10%
    // reduction 1,600.70 of base, 12% of it 192.08 of tax.
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Do([](const ExecutedStatement& st) {
        ScriptRows rows;
        // The table price is asked for by Sequencial_Produto, which is 2234 for the product
        // printed with code 1234. Other products get an empty answer, so they have no table price
        // and no line in the list.
        if (st.Param(QStringLiteral("Sequencial_Produto")) == Variant(2234.0)) rows.push_back({50.0});
        return ScriptAnswer::MakeRows({Col("PRECO", ftFloat)}, rows);
    });
    Imprime(&ImpressaoNotaSaidaAmbreth);
    EXPECT_EQ(Em(52, 2), QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
    EXPECT_EQ(Em(53, 16), QStringLiteral("   1234"));
    // The base takes 12 characters from column 28 to 39. Column 40 stays blank and the six
    // characters of the tax fill 41 to 46, so the two values stand side by side with one space
    // between them.
    EXPECT_EQ(Em(53, 28), QStringLiteral("    1.600,70"));
    EXPECT_EQ(Em(53, 41), QStringLiteral("192,08"));
    // Neither value covers the other on the page.
    EXPECT_TRUE(Pagina().at(52).contains(QStringLiteral("1.600,70 192,08")));
    EXPECT_TRUE(Em(54, 16).isNull()); // the second product is above the table price
}

TEST_F(NotaSaidaContinuada, PriceListTaxEndsOnColumn46WhateverItsLength)
{
    // The tax is right-aligned in 12 from column 35: a tax of nine characters starts on 38.
    // 250.5 kg at 500 against 10,746.45: base 103,053.20 after the 10% reduction, 12% tax 12,366.38.
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Do([](const ExecutedStatement& st) {
        ScriptRows rows;
        if (st.Param(QStringLiteral("Sequencial_Produto")) == Variant(2234.0)) rows.push_back({500.0});
        return ScriptAnswer::MakeRows({Col("PRECO", ftFloat)}, rows);
    });
    for (auto rotina : {&ImpressaoNotaSaidaAmbreth, &ImpressaoNotaSaidaAmbrethCP}) {
        gravador->trabalhos.clear();
        Imprime(rotina);
        // AmbrethCP prints the list three rows lower than Ambreth, whose heading is on row 52 and
        // first entry on 53.
        const int linha = rotina == &ImpressaoNotaSaidaAmbreth ? 53 : 56;
        EXPECT_EQ(Em(linha, 38, 1), QStringLiteral("12.366,38"));
        // The call starts at column 38 for nine characters and at 41 for six, ending on 46 in both
        // cases. Finding nothing at 41 confirms that the start moved with the length.
        EXPECT_TRUE(Em(linha, 41, 1).isNull());
    }
}

TEST_F(NotaSaidaContinuada, PriceListStopsAtItsBottomRowOfOneOrSeveralSheets)
{
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Returns({Col("PRECO", ftFloat)}, {{50.0}});
    // Every product is below the table here, 10.00 against 50.00, so only the space limits the
    // list. With 10 rows on one sheet, entries fill rows 53 to 56; with 16 rows on two sheets,
    // they stop at 55.
    struct Caso {
        int linhas;
        int ultimaEntrada;
    } casos[] = {{10, 56}, {16, 55}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        Linhas(1, c.linhas);
        Imprime(&ImpressaoNotaSaidaAmbreth);
        const int p = int(Trabalho(-1).paginas.size());
        // One comparison checks both directions: rows up to the last entry must hold a text and
        // those after it must be empty. The last page is read because the list prints there.
        for (int r = 53; r <= 57; ++r) EXPECT_EQ(Em(r, 16, p).isNull(), r > c.ultimaEntrada) << r;
    }
}

TEST_F(NotaSaidaContinuada, AnInvoiceWhosePricesNeverFallBelowTheTablePrintsNoPriceList)
{
    Imprime(&ImpressaoNotaSaidaAmbreth);
    EXPECT_FALSE(Contem(Pagina(), QStringLiteral("Pauta Fiscal")));
}

TEST_F(NotaSaidaContinuada, ExportRemarkSlicesAndExchangeRateOfEachForm)
{
    ObservacaoExportacao.clear();
    // 511 is 7 x 73, so the text is seven blocks of one letter, A to G. Each slice then consists
    // of a single letter that tells its order, and a cut in the wrong place would mix two letters.
    for (int i = 0; i < 511; ++i) ObservacaoExportacao += QChar(QLatin1Char('A' + (i / 73)));
    struct Caso {
        const char* forma;
        void (*rotina)(TF_Nota_Faturada*&);
        double empresa;
        // The first row of the remark and the number of slices the form prints. Two or three
        // slices mean that the rest of the 511 characters is left out; AmbrethCP prints all seven.
        int primeira, fatias;
        int linhaCotacao;
        TPosicao contrato;
    } casos[] = {{"empresa6", &ImpressaoNotaSaidaEmpresa6, 6, 51, 2, 53, {50, 60}},
                 {"ambreth", &ImpressaoNotaSaidaAmbreth, 1, 50, 3, 53, {49, 60}},
                 {"ambrethcp", &ImpressaoNotaSaidaAmbrethCP, 1, 53, 7, 55, {52, 60}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), c.empresa}};
        Exportacao(Notas[0]);
        if (c.empresa == 6) dialogs.ExpectPrint(true);
        Imprime(c.rotina);
        std::vector<TRDChamada> noDois;
        for (const TRDChamada& ch : Trabalho(-1).paginas[0].chamadas)
            // The slices are the runs of one letter.
            if (ch.coluna == 2 && !ch.texto.isEmpty() && ch.texto.count(ch.texto.at(0)) == ch.texto.size())
                noDois.push_back(ch);
        // Fatal because the loop below indexes the collected calls up to this count.
        ASSERT_EQ(int(noDois.size()), c.fatias);
        for (int k = 0; k < c.fatias; ++k) {
            EXPECT_EQ(noDois[size_t(k)].linha, c.primeira + k);
            EXPECT_EQ(noDois[size_t(k)].texto, QString(73, QChar(QLatin1Char('A' + k))));
        }
        // The rate 5.4321 appears with three decimals and directly after its description, with no
        // space between them.
        EXPECT_EQ(Em(c.linhaCotacao, 2), QStringLiteral("COTACAO DOLAR R$5,432"));
        EXPECT_EQ(Em(c.contrato.linha, c.contrato.coluna), QStringLiteral("CT-2026/15"));
        // No ICMS summary, no price list and no due dates for a foreign client.
        EXPECT_FALSE(Contem(Pagina(), QStringLiteral("Nat. Op.")));
        EXPECT_FALSE(Contem(Pagina(), QStringLiteral("Data Vencimento")));
    }
}

// ---------------------------------------------------------------- Torvisca

TEST_F(NotaSaidaContinuada, TorviscaInstalmentsGoTwoToARow)
{
    Titulos[1].clear();
    // An odd number of titles leaves the last row half filled. Title i goes to row 25 + (i - 1) /
    // 2, odd ones on the left: title 4 is on row 26 at the right, title 5 on row 27 at the left
    // with nothing beside it.
    for (int i = 1; i <= 5; ++i) Titulos[1].push_back({QStringLiteral("100-%1").arg(i), EncodeDate(2027, i, 15), 100.0 * i});
    Imprime(&ImpressaoNotaSaidaTorvisca);
    struct Lugar {
        int linha, colValor, colData;
        const char* valor;
        const char* data;
    } lugares[] = {{25, 52, 90, "    100,00", "15/01/2027"}, {25, 120, 149, "    200,00", "15/02/2027"},
                   {26, 52, 90, "    300,00", "15/03/2027"}, {26, 120, 149, "    400,00", "15/04/2027"},
                   {27, 52, 90, "    500,00", "15/05/2027"}};
    for (const Lugar& l : lugares) {
        EXPECT_EQ(Em(l.linha, l.colValor), QString::fromLatin1(l.valor)) << l.linha;
        EXPECT_EQ(Em(l.linha, l.colData), QString::fromLatin1(l.data)) << l.linha;
    }
    EXPECT_TRUE(Em(27, 120).isNull());
    EXPECT_EQ(Em(20, 152), QStringLiteral("14:05:09"));
}

TEST_F(NotaSaidaContinuada, TorviscaSealRowShowsOnlyOnTheInvoiceOfTheFirstLoadedOrder)
{
    // The seal shows when the invoice's loading order equals the lowest one of the load: 1 against
    // 1 prints it, 3 against 1 does not.
    struct Caso {
        double ordem, menor;
        bool mostra;
    } casos[] = {{1, 1, true}, {3, 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        previews.clear();
        Notas = {NotaTeste{1, 100}};
        Notas[0].campos = {{"ORDEM_CARREGAMENTO", c.ordem}, {"MENOR_ORDEM_CARREGAMENTO", c.menor}};
        ScriptRows itens = {ItemProduto(1, "PRODUTO", 1, 10, 10), ItemDescricao("NUMERO DO LACRE..........:  7788", 0),
                            ItemProduto(2, "OUTRO", 1, 10, 10)};
        // The first column of an item row is its type, and the helper does not produce the type a
        // seal row needs, so it is set by hand. The products around it occupy rows 32 and 34 and
        // leave row 33 to the seal.
        itens[1][0] = 3.0; // TIPO of the seal row
        Itens[1] = itens;
        Imprime(&ImpressaoNotaSaidaTorvisca);
        EXPECT_EQ(Em(33, 11).isNull(), !c.mostra);
        // The row takes its line either way.
        EXPECT_EQ(Em(34, 11), QStringLiteral("OUTRO"));
    }
}

TEST_F(NotaSaidaContinuada, TorviscaForeignClientShowsTheFormsZeroTextOnItsFirstSheet)
{
    Exportacao(Notas[0]);
    Linhas(1, 21);
    Imprime(&ImpressaoNotaSaidaTorvisca);
    ASSERT_EQ(Trabalho(-1).paginas.size(), 2u);
    // The client's tax number is null here, so the form prints a mask of zeros. The text differs
    // between the two sheets, and each is checked as it stands.
    EXPECT_EQ(Em(15, 110, 1), QStringLiteral("00.000.000/0000-0        0"));
    EXPECT_EQ(Em(15, 110, 2), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(20, 115), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(72, 90, 2), QStringLiteral("    110,00")); // the gross weight of a foreign client
    EXPECT_EQ(Em(89, 153, 1), QStringLiteral("01 / 02"));
    EXPECT_EQ(Em(89, 153, 2), QStringLiteral("02 / 02"));
    EXPECT_EQ(Em(78, 2, 2), QStringLiteral("A-02013000")); // the NCM grid one row lower with two sheets
}

TEST_F(NotaSaidaContinuada, TorviscaCarrierNumberByItsKind)
{
    // Kind J formats 14 digits as a company number and kind F formats 11 as a personal one. Any
    // other kind prints the text unchanged, even if it already has punctuation, and a lone "."
    // passes through even under kind J.
    struct Caso {
        const char* numero;
        const char* tipo;
        const char* impresso;
    } casos[] = {{"12345678000195", "J", "12.345.678/0001-95"}, {"12345678909", "F", "123.456.789-09"},
                 {".", "J", "."},                             {"SEM NUMERO", "X", "SEM NUMERO"},
                 {"98.765.432/0001-10", "X", "98.765.432/0001-10"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        previews.clear();
        Notas[0].campos = {{"CGC_TRANSPORTADORA", c.numero}, {"TIPO_PESSOA_TRANSP", c.tipo}};
        Imprime(&ImpressaoNotaSaidaTorvisca);
        EXPECT_EQ(Em(67, 135), QString::fromLatin1(c.impresso));
    }
}

TEST_F(NotaSaidaContinuada, TorviscaCarrierOfKindJOrFWithoutDigitsEndsTheRunUnmarked)
{
    for (const char* tipo : {"J", "F"}) {
        SCOPED_TRACE(tipo);
        gravador->trabalhos.clear();
        previews.clear();
        // Unlike ".", this text under kind J or F goes through the number formatting and raises
        // EConvertError. That happens while the page is being composed, so neither a preview nor a
        // committed marking is left behind.
        Notas[0].campos = {{"CGC_TRANSPORTADORA", QStringLiteral("SEM NUMERO")}, {"TIPO_PESSOA_TRANSP", QString::fromLatin1(tipo)}};
        EXPECT_THROW(Imprime(&ImpressaoNotaSaidaTorvisca), EConvertError);
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_TRUE(previews.empty());
        EXPECT_EQ(MarcasGravadas(), 0);
    }
}

TEST_F(NotaSaidaContinuada, AFullLastSheetOfALongInvoiceStillChangesWhileSheetsRemain)
{
    // Sheets are the rows over the sheet's rows, rounded up; the last row that fills a sheet
    // of an invoice longer than one sheet changes it too, to a sheet with the head and the
    // totals only, and the labels count the sheets from the rows.
    struct Caso {
        // The labels come from the rows: 27 / 14, 28 / 14, 25 / 13 and 40 / 20 all round up to 2,
        // although each case prints three pages.
        const char* forma;
        void (*rotina)(TF_Nota_Faturada*&);
        int linhas;
        size_t paginas;
        int folhas;
        TPosicao rotulo; // the last sheet's "Folha nn / nn" (row 0: none printed there)
    } casos[] = {{"Ambreth 27", &ImpressaoNotaSaidaAmbreth, 27, 3, 2, {56, 2}},
                 {"Ambreth 28", &ImpressaoNotaSaidaAmbreth, 28, 3, 2, {56, 2}},
                 {"AmbrethCP 25", &ImpressaoNotaSaidaAmbrethCP, 25, 3, 2, {52, 2}},
                 {"Torvisca 40", &ImpressaoNotaSaidaTorvisca, 40, 3, 2, {89, 153}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        gravador->trabalhos.clear();
        previews.clear();
        Linhas(1, c.linhas);
        Imprime(c.rotina);
        ASSERT_EQ(Trabalho(-1).paginas.size(), c.paginas);
        // Torvisca prints the bare numbers, "02 / 02", and the other forms put "Folha " before
        // them. Column 153 is what tells the Torvisca case apart.
        const QString rotulo = (c.rotulo.coluna == 153 ? QString() : QStringLiteral("Folha ")) +
                               QStringLiteral("%1 / %1").arg(c.folhas, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Em(c.rotulo.linha, c.rotulo.coluna, 3), rotulo);
        EXPECT_TRUE(Contem(Pagina(2), QStringLiteral("A TRANSPORTAR")));
        EXPECT_FALSE(Contem(Pagina(3), QStringLiteral("A TRANSPORTAR")));
    }
}

TEST_F(NotaSaidaContinuada, TorviscaSeriesIsOneWhereTheCompanyDoesNotNumberItsInvoices)
{
    struct Caso {
        // Serie stays "2" in both cases, so the "1" written when this is 0 does not come from the
        // company's record.
        double controla;
        const char* serie;
    } casos[] = {{0, "1"}, {1, "2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        db->ClearLog();
        Controla = c.controla;
        tela->RDprint.PreviewHook = [this](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            rd.EnviarParaSaida(j);
        };
        Imprime(&ImpressaoNotaSaidaTorvisca);
        ASSERT_EQ(Marcas().size(), 1u);
        EXPECT_EQ(Marcas()[0]->Param(QStringLiteral("serie")), Variant(QString::fromLatin1(c.serie)));
        EXPECT_TRUE(Marcas()[0]->Committed());
    }
}

TEST_F(NotaSaidaContinuada, TorviscaSuframaExemptInvoicePrintsNoIcmsRate)
{
    struct Caso {
        // The registration and its expiry date are the same in both cases, so the validation flag
        // alone decides whether the rate prints.
        double valida;
        bool semAliquota;
    } casos[] = {{1, true}, {0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valida);
        previews.clear();
        Notas[0].campos = {{"VALIDA_SUFRAMA", c.valida}, {"SUFRAMA", "200100"}, {"DATA_VALIDADE_SUFRAMA", EncodeDate(2027, 6, 30)}};
        Imprime(&ImpressaoNotaSaidaTorvisca);
        EXPECT_EQ(Em(32, 160).isNull(), c.semAliquota);
        // The line value remains in both cases, 250.5 x 42.90 = 10.746,45; the exemption removes
        // the rate and nothing else from this row.
        EXPECT_EQ(Em(32, 145), QStringLiteral(" 10.746,45"));
    }
}

TEST_F(NotaSaidaContinuada, Company6InPreviewMarksPrintedOrOnlyLookedAt)
{
    struct Caso {
        bool imprime;
        int gravadas;
    } casos[] = {{false, 1}, {true, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imprime);
        db->ClearLog();
        previews.clear();
        Notas = {NotaTeste{1, 100, QStringLiteral("G"), 6}};
        // The company 6 form otherwise sends its job straight to the output. With the preview
        // switched on, the marking must behave as in Torvisca: committed once, whether or not the
        // preview is then printed.
        tela->RDprint.OpcoesPreview.Preview = true;
        const bool imprime = c.imprime;
        tela->RDprint.PreviewHook = [this, imprime](TRDprint& rd, const TPrintJob& j) {
            previews.push_back(j);
            if (imprime) rd.EnviarParaSaida(j);
        };
        dialogs.ExpectPrint(true);
        Imprime(&ImpressaoNotaSaidaEmpresa6);
        EXPECT_EQ(previews.size(), 1u);
        ASSERT_EQ(Marcas().size(), 1u);
        EXPECT_EQ(MarcasGravadas(), c.gravadas);
        EXPECT_FALSE(db.Database().InTransaction());
    }
}
