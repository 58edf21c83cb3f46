// The Merovin Tresova form on the scripted database: its golden page, numbering in both
// modes, the 20-line body with the freight clause, five titles, the NCM list of eight,
// the fiscal price list of twelve in three pairs, the Suframa date and the foreign client.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"

namespace {

// Works on one sample invoice with six titles of 175.00, 1,050.00 in all, the amount that the
// tests of the words expect as MIL E CINQUENTA REAIS. Six titles are more than the five of the
// Tresova form or the four of Brusvel, so the limit shows without further set-up. Tests change the
// inherited members before Imprime.
class MerovinNotaSaida : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        NotaExemplo(6, 175.0);
    }
    // n NCM pairs for the invoice.
    void CodigosNcm(int n)
    {
        ScriptRows rows;
        for (int i = 1; i <= n; ++i) rows.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("0201%1").arg(i, 4, 10, QLatin1Char('0'))});
        db->OnDataSet(QStringLiteral("Q_ClassificacaoNota"))
            .Returns({Col("CODIGO_CLASSIFICACAO", ftString, 10), Col("CLASSIFICACAO_FISCAL", ftString, 10)}, rows);
    }
};

} // namespace

TEST_F(MerovinNotaSaida, TresovaGoldenPage)
{
    // With the last number at 500 the invoice gets 501. The form shows it in six digits on rows 3,
    // 66 and 70, and the same 501 must be stored.
    Sequencia = 500;
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Returns({Col("PRECO", ftFloat)}, {{99.0}});
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    ComparaComOuro(QStringLiteral("merovin_tresova"), Pagina());
    EXPECT_EQ(Em(3, 87), "XX");
    EXPECT_EQ(Em(3, 120), "000501");
    EXPECT_EQ(Em(66, 118), "000501");
    EXPECT_EQ(Em(8, 48), "5.101");
    EXPECT_EQ(Em(15, 123), "10:30:00");
    EXPECT_EQ(Em(63, 5), "Motorista: JOAO DA SILVA");
    EXPECT_EQ(Em(70, 75), "500/000501");
    // The second block lists the product lines only, from row 72.
    EXPECT_EQ(Em(72, 9), "   1234");
    EXPECT_EQ(Em(73, 17), "ALCATRA");
    // Em gives null for a position without text: the discount and the remark that follow the
    // products in the body are not repeated in the second block.
    EXPECT_TRUE(Em(74, 17).isNull());
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{501}));
}

TEST_F(MerovinNotaSaida, TresovaBodyRowsAndTheFreightClause)
{
    // Added to the four default lines, which fill rows 22 to 25. The text is split at each
    // carriage return and the line feed does not print: three pieces, the last one empty, take
    // rows 26 to 28.
    Itens[1].push_back(ItemObservacao(QStringLiteral("PRIMEIRA\r\nSEGUNDA\r")));
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    EXPECT_EQ(Em(22, 6), "   1234");
    EXPECT_EQ(Em(22, 91), " 250,50");
    EXPECT_EQ(Em(22, 134), "12,0");
    EXPECT_TRUE(Em(23, 68).isNull()); // a quantity of 0
    EXPECT_EQ(Em(24, 16), "DESCONTO PROMOCIONAL.....:    2.00%");
    EXPECT_EQ(Em(24, 122), "     25,50");
    EXPECT_EQ(Em(25, 16), "ENTREGAR NA DOCA 3");
    // Two carriage returns: the words on rows 26 and 27, the trailing one leaves 28 blank.
    EXPECT_EQ(Em(26, 16), "PRIMEIRA");
    EXPECT_EQ(Em(27, 16), "SEGUNDA");
    EXPECT_EQ(Em(28, 16), "");
    // The remarks on the row after the body; a short body keeps one row free, then the clause.
    EXPECT_EQ(Em(29, 16), "ICMS DIFERIDO CONFORME REGULAMENTO");
    EXPECT_EQ(Em(31, 16), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
}

TEST_F(MerovinNotaSaida, TresovaUnitSoldProductShowsItsQuantityInTheWeightColumn)
{
    // The unit column is not in the default layout, so it is appended to the columns, and each row
    // gets its value at the end to match. UN marks the first product as sold by the unit; Null
    // leaves the second one sold by weight.
    db->OnDataSet(QStringLiteral("Q_Item_Nota")).Do([](const ExecutedStatement&) {
        std::vector<Col> cols = ColunasItemNota();
        cols.push_back(Col("CODIGO_UNIDADE_MEDIDA_FATURAM", ftString, 6));
        ScriptRows rows = {ItemProduto(5, "LINGUICA", 12, 6, 10), ItemProduto(6, "COSTELA", 3, 30, 10)};
        rows[0].push_back(QStringLiteral("UN"));
        rows[1].push_back(Variant(Null));
        return ScriptAnswer::MakeRows(cols, rows);
    });
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    // LINGUICA has 12 pieces and a weight of 6: the count takes the weight's place, as a whole
    // number of three digits. COSTELA prints its weight of 30 with two decimals.
    EXPECT_EQ(Em(22, 91), "    012");
    EXPECT_EQ(Em(23, 91), "  30,00");
}

TEST_F(MerovinNotaSaida, TresovaNumberingInBothModes)
{
    // With controla 0 the numbers come from the sequence, with 3 they count on from inicial.
    // impressos is what the paper shows and gravados what the update stores. For the typed G, I,
    // G, 1500 is stored, the reprint shows 1501 without storing it, and the third invoice takes
    // 1501 as well.
    struct Caso {
        const char* nome;
        double controla, inicial;
        std::vector<QString> situacoes;
        std::vector<QString> impressos;
        std::vector<double> gravados;
    } casos[] = {
        {"from the sequence", 0, 0, {"G", "G"}, {"000701", "000702"}, {701, 702}},
        {"typed", 3, 1500, {"G", "G", "G"}, {"001500", "001501", "001502"}, {1500, 1501, 1502}},
        // A reprint takes the running number but is not updated, so it does not advance it.
        {"typed with a reprint", 3, 1500, {"G", "I", "G"}, {"001500", "001501", "001501"}, {1500, 1501}},
        {"from the sequence with a reprint", 0, 0, {"I", "G"}, {"000701", "000701"}, {701}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        gravador->trabalhos.clear();
        NotasComLinhas(std::vector<int>(c.situacoes.size(), 2));
        for (size_t i = 0; i < c.situacoes.size(); ++i) Notas[i].situacao = c.situacoes[i];
        tela->controla_formulario = c.controla;
        tela->numero_nota_inicial = c.inicial;
        Sequencia = 700;
        Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
        ASSERT_EQ(gravador->trabalhos.size(), c.impressos.size());
        // Each invoice is a print job of its own, so the last argument of Em picks the invoice and
        // the one before it the page.
        for (size_t i = 0; i < c.impressos.size(); ++i) EXPECT_EQ(Em(3, 120, 1, int(i)), c.impressos[i]);
        EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), c.gravados);
        // Every invoice's titles, the reprint's too, carry the number printed.
        const auto titulos = Atualizacoes("Q_Atualiza_Titulo");
        ASSERT_EQ(titulos.size(), c.impressos.size());
        // The title receives a plain number, so it is put into six digits before it is compared
        // with the printed text.
        for (size_t i = 0; i < c.impressos.size(); ++i)
            EXPECT_EQ(FormatFloat(QStringLiteral("000000"), titulos[i]->Param(QStringLiteral("nota")).ToDouble()), c.impressos[i]);
    }
}

TEST_F(MerovinNotaSaida, TresovaLimitOfTwentyCountsTheFreightClause)
{
    // The clause counts as one line when there is freight: 19 + 1 is 20 and prints, 20 + 1 is 21
    // and is refused, just as 21 products without freight are.
    struct Caso {
        int produtos;
        double frete;
        bool imprime;
    } casos[] = {{20, 0, true}, {21, 0, false}, {19, 50, true}, {20, 50, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produtos);
        db->ClearLog();
        gravador->trabalhos.clear();
        // The invoice under test, then one of 10 lines that must not print after a refusal.
        NotasComLinhas({c.produtos, 10});
        Notas[0].campos["FRETE"] = c.frete;
        Notas[1].campos["FRETE"] = 0.0;
        if (c.imprime) {
            Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
        } else {
            dialogs.Expect(QStringLiteral("A nota possui mais itens que o permitido!"));
            // The message is shown first, then the run ends in EAbort. The rest of the selection
            // goes with it: the second invoice sends no job and renumbers no titles.
            EXPECT_THROW(Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova), EAbort);
        }
        EXPECT_EQ(gravador->trabalhos.size(), c.imprime ? 2u : 0u);
        EXPECT_EQ(Atualizacoes("Q_Atualiza_NotaC").size(), c.imprime ? 2u : 0u);
        // Refused: its titles were renumbered and kept so before the limit stopped it.
        EXPECT_EQ(Atualizacoes("Q_Atualiza_Titulo").size(), c.imprime ? 2u : 1u);
        // The titles are committed ahead of the line count, so the refusal does not take them
        // back, although the invoice itself stores no number.
        EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo")[0]->Committed());
        EXPECT_FALSE(tela->RDprint.Aberto());
    }
}

TEST_F(MerovinNotaSaida, TresovaFiveTitlesEightNcmCodesAndTwelvePrices)
{
    // Each list gets one entry more than the form holds: nine codes for eight places, 13 products
    // for twelve prices, and the six titles of SetUp for five. The remarks are cleared to keep the
    // body to the products.
    CodigosNcm(9);
    ScriptRows itens;
    for (int i = 1; i <= 13; ++i) itens.push_back(ItemProduto(i, "PRODUTO", 1, 10, 10));
    Itens[1] = itens;
    Remarks[1].clear();
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Returns({Col("PRECO", ftFloat)}, {{12.5}});
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    // Titles 1 to 5, the sixth left out.
    EXPECT_EQ(Em(17, 12), "100-1");
    EXPECT_EQ(Em(17, 79), "100-2");
    EXPECT_EQ(Em(18, 38), "15/03/2027");
    EXPECT_EQ(Em(18, 123), "    175,00");
    EXPECT_EQ(Em(19, 79), "100-5");
    EXPECT_TRUE(Em(19, 12).isNull());
    // Em looks at one position only, so the sixth title is searched for among all the texts of the
    // page.
    for (const char* t : {"100-6"})
        for (const TRDChamada& ch : Trabalho(0).paginas[0].chamadas) EXPECT_NE(ch.texto, QString::fromLatin1(t));
    // Eight NCM codes on rows 62 and 63.
    EXPECT_EQ(Em(62, 54), "C1-02010001");
    EXPECT_EQ(Em(62, 102), "C4-02010004");
    EXPECT_EQ(Em(63, 102), "C8-02010008");
    // Twelve prices: three headed pairs of four rows, 27 columns apart.
    EXPECT_EQ(Em(56, 5), "Pauta Fiscal:");
    for (int c : {5, 32, 59}) EXPECT_EQ(Em(57, c), "Produto   Valor Pauta");
    // Entries run down before they run across: 1 to 4 on rows 58 to 61 at column 5, 5 to 8 at
    // column 32, 9 to 12 at column 59. A thirteenth would open a fourth pair at column 86, which
    // must stay empty.
    EXPECT_EQ(Em(58, 5), "      1");
    EXPECT_EQ(Em(61, 14), "       12,50");
    EXPECT_EQ(Em(58, 32), "      5");
    EXPECT_EQ(Em(61, 59), "     12");
    EXPECT_TRUE(Em(58, 86).isNull());
    // No ICMS summary heading on this form; its rows from 55.
    EXPECT_EQ(Em(55, 54), "   5101");
    EXPECT_EQ(Em(55, 76), "VENDA             ");
}

TEST_F(MerovinNotaSaida, TresovaSuframaByDateAndForeignClient)
{
    // Both dates are set against an issue date of 16 December 2026: a registration that ends on
    // that very day still counts.
    struct Caso {
        const char* nome;
        TDateTime validade;
        bool valido;
    } casos[] = {{"valid on the issue date", EncodeDate(2026, 12, 16), true},
                 {"expired the day before", EncodeDate(2026, 12, 15), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador->trabalhos.clear();
        Notas[0].campos = {{"VALIDA_SUFRAMA", 1.0}, {"SUFRAMA", "200123456"}, {"DATA_VALIDADE_SUFRAMA", c.validade}};
        Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
        EXPECT_EQ(Em(55, 5) == QStringLiteral("CADASTRO SUFRAMA Nº 200123456"), c.valido);
        // A valid registration leaves the ICMS rate of the first product and the first row of the
        // ICMS summary blank; without one, both print.
        EXPECT_EQ(Em(22, 134).isNull(), c.valido);
        EXPECT_EQ(Em(55, 54).isNull(), c.valido);
    }
    gravador->trabalhos.clear();
    // Assigning campos anew also drops the Suframa fields of the loop. For person type E the form
    // prints a CNPJ of zeros, and ISENTO on row 15.
    Notas[0].campos = {{"TIPO_PESSOA", "E"}};
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    EXPECT_EQ(Em(11, 92), "00.000.000/0000-00");
    EXPECT_EQ(Em(15, 92), "ISENTO");
}

TEST_F(MerovinNotaSaida, TresovaProducerLineFromTheListsCurrentInvoice)
{
    // The producer comes from the list's current record, so the list has to be scripted, given its
    // parameter and opened before printing.
    db->OnDataSet(QStringLiteral("Q_Nota_Fiscal"))
        .Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SIF", ftString, 10),
                  Col("RAZAO_SOCIAL_EMPRESA", ftString, 60)},
                 {{1.0, 1.0, QStringLiteral("1234"), QStringLiteral("FRIGORIFICO MEROVIN DE TRESOVA INDUSTRIA E COMERCIO DE CARNES LTDA")}});
    db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA")).Returns({Col("RAMO_ATIVIDADE", ftString, 4)}, {{QStringLiteral("FRIG")}});
    tela->Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).AsFloat(500);
    tela->Q_Nota_Fiscal.Open();
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    // The text has 100 characters: two slices of 48 fill rows 55 and 56, and row 57 gets the last
    // four, 1234.
    const QString texto = QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO MEROVIN DE TRESOVA INDUSTRIA E COMERCIO DE CARNES LTDA SIF 1234");
    EXPECT_EQ(Em(55, 5), texto.mid(0, 48));
    EXPECT_EQ(Em(56, 5), texto.mid(48, 48));
    EXPECT_EQ(Em(57, 5), texto.mid(96, 48));
}

TEST_F(MerovinNotaSaida, TresovaNoSelectionOpensNoJob)
{
    // An empty selection returns without an exception here, whereas the Lisquena form reports it
    // and ends in EAbort.
    Notas.clear();
    Imprime(&ImpressaoNotaSaidaLayoutMerovinTresova);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_FALSE(tela->RDprint.Aberto());
    EXPECT_TRUE(Atualizacoes("Q_Atualiza_Titulo").empty());
}

// ---------------------------------------------------------------- Brusvel

TEST_F(MerovinNotaSaida, BrusvelGoldenPageAndItsDifferences)
{
    // The sample invoice is the one of the Tresova page, so the differences are those of the form:
    // the number on rows 2 and 64, the body from row 21, and titles on two rows.
    Sequencia = 500;
    Imprime(&ImpressaoNotaSaidaLayoutMerovinBrusvel);
    ComparaComOuro(QStringLiteral("merovin_brusvel"), Pagina());
    EXPECT_EQ(Em(2, 120), "000501");
    EXPECT_EQ(Em(21, 6), "   1234");
    EXPECT_EQ(Em(21, 118), " 10.746,45"); // product totals at 118
    EXPECT_EQ(Em(23, 122), "     25,50"); // other lines' at 122
    EXPECT_EQ(Em(17, 79), "100-2");
    EXPECT_EQ(Em(18, 79), "100-4");
    EXPECT_TRUE(Em(19, 79).isNull()); // four titles only
    EXPECT_EQ(Em(64, 118), "000501");
    EXPECT_TRUE(Em(72, 9).isNull()); // no second list of items
    // Its statements carry the form's own change tag.
    for (const char* ds : {"Q_TravaSequenciaNota", "Q_ProximaNota", "Q_TabelaPauta", "Q_ClassificacaoNota", "Q_MotoristaRomaneio"}) {
        SCOPED_TRACE(ds);
        const auto st = Atualizacoes(ds);
        ASSERT_FALSE(st.empty());
        EXPECT_TRUE(st[0]->SQL.contains(QStringLiteral("/*PRG#7926*/"))) << st[0]->SQL.toStdString();
    }
}

TEST_F(MerovinNotaSaida, BrusvelPriceListHeadsLaterPairsOverTheirFourthEntry)
{
    // Thirteen products give twelve entries, laid out unlike the Tresova list. The first pair has
    // its headings on rows 59 and 60 and takes entry 1 alone, on row 61. The later pairs start on
    // row 58 and take up to four: 2 to 5 at column 32, 6 to 9 at column 59, and 10 to 12 at column
    // 86, where row 61 stays empty.
    ScriptRows itens;
    for (int i = 1; i <= 13; ++i) itens.push_back(ItemProduto(i, "PRODUTO", 1, 10, 10));
    Itens[1] = itens;
    Remarks[1].clear();
    db->OnDataSet(QStringLiteral("Q_VerificaPauta")).Returns({Col("PRECO", ftFloat)}, {{12.5}});
    // The driver's row 61 would take the first entry's place (it prints later).
    db->OnDataSet(QStringLiteral("Q_MotoristaRomaneio")).ReturnsNothing({Col("NOME_MOTORISTA", ftString, 60)});
    Imprime(&ImpressaoNotaSaidaLayoutMerovinBrusvel);
    EXPECT_EQ(Em(59, 5), "Pauta Fiscal:");
    EXPECT_EQ(Em(60, 5), "Produto   Valor Pauta");
    EXPECT_EQ(Em(61, 5), "      1");
    EXPECT_EQ(Em(58, 32), "      2");
    // The fourth entry of the pair lies under its heading; the fifth goes to row 61.
    const QStringList pagina = Pagina();
    // The page list counts from zero: value(59) is row 60, and mid(31, 21) is columns 32 to 52,
    // the width of the heading.
    EXPECT_EQ(pagina.value(59).mid(31, 21), "Produto   Valor Pauta");
    EXPECT_EQ(Em(61, 32), "      5");
    EXPECT_EQ(Em(58, 86), "     10");
    EXPECT_EQ(Em(60, 86), "     12");
    EXPECT_TRUE(Em(61, 86).isNull());
}

// ---------------------------------------------------------------- Merovin

TEST_F(MerovinNotaSaida, MerovinOwnFormGoldenPageWithTheAmountInWords)
{
    Sequencia = 500;
    // The company decides the form: 7 stays on this routine's own, while 4 and 5 are passed on to
    // the Tresova and Brusvel forms.
    Notas[0].empresa = 7;
    Imprime(&ImpressaoNotaSaidaMerovin);
    ComparaComOuro(QStringLiteral("merovin"), Pagina());
    EXPECT_EQ(tela->extenso, "MIL E CINQUENTA REAIS");
    EXPECT_EQ(Em(25, 14), "MIL E CINQUENTA REAIS");
    EXPECT_EQ(Em(25, 101), "100-1");
    EXPECT_EQ(Em(29, 101), "100-5");
    EXPECT_TRUE(Em(30, 101).isNull());
    EXPECT_EQ(Em(33, 1), "   1234");
    EXPECT_EQ(Em(86, 104), "Valor Total: 1.050,00");
}

TEST_F(MerovinNotaSaida, MerovinLongWordsMoveTheTitlesDown)
{
    // 150 characters of words: rows 25 and 26, the first title on 26.
    Notas[0].empresa = 7;
    Notas[0].campos["VALOR_TOTAL"] = 777777.77;
    Imprime(&ImpressaoNotaSaidaMerovin);
    const int n = tela->extenso.size();
    // The positions below hold only when the words take exactly two rows of 80 characters, so a
    // length outside 81 to 160 stops the test here.
    ASSERT_GT(n, 80);
    ASSERT_LE(n, 160);
    EXPECT_EQ(Em(25, 14), tela->extenso.left(80));
    EXPECT_EQ(Em(26, 14), tela->extenso.mid(80));
    // The first title stands beside the last row of the words, 26 instead of 25, and the others
    // follow from there.
    EXPECT_EQ(Em(26, 101), "100-1");
    EXPECT_EQ(Em(27, 101), "100-2");
}

TEST_F(MerovinNotaSaida, MerovinUnitSoldProductKeepsTheWeightColumnBlank)
{
    Notas[0].empresa = 7;
    db->OnDataSet(QStringLiteral("Q_Item_Nota")).Do([](const ExecutedStatement&) {
        std::vector<Col> cols = ColunasItemNota();
        cols.push_back(Col("CODIGO_UNIDADE_MEDIDA_FATURAM", ftString, 6));
        ScriptRows rows = {ItemProduto(5, "LINGUICA", 12, 6, 10)};
        rows[0].push_back(QStringLiteral("UN"));
        return ScriptAnswer::MakeRows(cols, rows);
    });
    Imprime(&ImpressaoNotaSaidaMerovin);
    // The Tresova form puts the count of 12 into the weight column; this one has a quantity column
    // of its own at 60 and leaves the weight at 97 blank.
    EXPECT_EQ(Em(33, 60), "    012");
    EXPECT_TRUE(Em(33, 97).isNull());
}

TEST_F(MerovinNotaSaida, MerovinPrintsTheWholeSelectionOnTheFormOfTheListsCurrentInvoice)
{
    // The position of the number tells which form was used: row 3 is the Tresova page, row 2 the
    // Brusvel page, and row 4, column 98, this routine's own.
    struct Caso {
        double focada;
        int linha, coluna; // where the form number prints
        bool aborta;
    } casos[] = {{4, 3, 120, true}, {5, 2, 120, true}, {7, 4, 98, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.focada);
        db->ClearLog();
        gravador->trabalhos.clear();
        NotasComLinhas({1, 1, 1});
        // The three invoices belong to three companies, yet all must come out on one form, the one
        // of EmpresaFocada.
        Notas[0].empresa = 4;
        Notas[1].empresa = 5;
        Notas[2].empresa = 7;
        EmpresaFocada = c.focada;
        Sequencia = 500;
        if (c.aborta)
            EXPECT_THROW(Imprime(&ImpressaoNotaSaidaMerovin), EAbort); // the delegated forms end silently
        else
            EXPECT_NO_THROW(Imprime(&ImpressaoNotaSaidaMerovin));
        ASSERT_EQ(gravador->trabalhos.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Em(c.linha, c.coluna, 1, i), FormatFloat(QStringLiteral("000000"), 501 + i));
        EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{501, 502, 503}));
        // The company is read once, for the list's current invoice.
        const auto leituras = Atualizacoes("Q_EmpresaNotaFocada");
        ASSERT_EQ(leituras.size(), 1u);
        EXPECT_TRUE(leituras[0]->SQL.contains(QStringLiteral("SELECT /*PRG#6197*/ codigo_empresa")));
    }
}

// ---------------------------------------------------------------- continuous forms

TEST_F(MerovinNotaSaida, ContinuousFormGoldenPagesOverTwoPages)
{
    Sequencia = 500;
    Notas[0].empresa = 7;
    // Each line is a weight of 10 at 10.00, so 25 lines carry 2.500,00 over. Page 2 opens with
    // that amount and puts product 26 below it. The figure on row 57, column 145, is 1.000,00, not
    // the 2.600,00 that the lines add up to.
    ScriptRows itens;
    for (int i = 1; i <= 26; ++i) itens.push_back(ItemProduto(i, "PRODUTO", 1, 10, 10));
    Itens[1] = itens;
    Remarks[1].clear();
    db->OnDataSet(QStringLiteral("Q_EmpresaNotaMerovin"))
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("UF", ftString, 2)}, {{7.0, QStringLiteral("SP")}});
    Imprime(&ImpressaoNotaSaidaMerovinContinuo);
    ASSERT_EQ(Trabalho(-1).paginas.size(), 2u);
    ComparaComOuro(QStringLiteral("merovin_continuo_1"), Pagina(1));
    ComparaComOuro(QStringLiteral("merovin_continuo_2"), Pagina(2));
    // 25 lines on rows 28 to 52, the carried total of those 25 on row 53.
    EXPECT_EQ(Em(52, 2, 1), "     25");
    EXPECT_EQ(Em(53, 10, 1), "A TRANSPORTAR....           2.500,00");
    EXPECT_EQ(Em(57, 19, 1), "********");
    EXPECT_EQ(Em(65, 126, 1), "**");
    EXPECT_EQ(Em(4, 147, 2), "000501");
    EXPECT_EQ(Em(28, 10, 2), "DE TRANSPORTE....           2.500,00");
    EXPECT_EQ(Em(29, 2, 2), "     26");
    EXPECT_EQ(Em(57, 145, 2), "1.000,00");
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{501}));
}

TEST_F(MerovinNotaSaida, ContinuousFormsBreakAfterTheirPageCapacity)
{
    // The first page of the continuous form takes 25 lines. Later pages spend one on the amount
    // brought forward and take 24: 25 + 24 = 49 fits on two pages, and 50 needs a third. Wendaro
    // takes 24 lines on its first page.
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        int linhas;
        size_t paginas;
    } casos[] = {{"continuous 25", &ImpressaoNotaSaidaMerovinContinuo, 25, 1},
                 {"continuous 26", &ImpressaoNotaSaidaMerovinContinuo, 26, 2},
                 {"continuous 49", &ImpressaoNotaSaidaMerovinContinuo, 49, 2},
                 {"continuous 50", &ImpressaoNotaSaidaMerovinContinuo, 50, 3},
                 {"Wendaro 24", &ImpressaoNotaSaidaMerovinWendaro, 24, 1},
                 {"Wendaro 25", &ImpressaoNotaSaidaMerovinWendaro, 25, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador->trabalhos.clear();
        NotasComLinhas({c.linhas});
        Notas[0].empresa = 7;
        // The freight is zero so that a clause cannot add to the line count under test.
        Notas[0].campos["FRETE"] = 0.0;
        Imprime(c.rotina);
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        EXPECT_EQ(Trabalho(0).paginas.size(), c.paginas);
    }
}

TEST_F(MerovinNotaSaida, ContinuousFormRemarksFreightInMsAndWords)
{
    Notas[0].empresa = 7;
    Itens[1] = {ItemProduto(1, "PRODUTO", 1, 10, 10)};
    Remarks[1] = {QString(300, QLatin1Char('R'))};
    db->OnDataSet(QStringLiteral("Q_EmpresaNotaMerovin"))
        .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("UF", ftString, 2)}, {{7.0, QStringLiteral("MS")}});
    Imprime(&ImpressaoNotaSaidaMerovinContinuo);
    // 300 characters: 143, 143 and 14 on rows 29 to 31, then the freight of an MS company.
    EXPECT_EQ(Em(29, 14).size(), 143);
    EXPECT_EQ(Em(30, 14).size(), 143);
    EXPECT_EQ(Em(31, 14).size(), 14);
    EXPECT_EQ(Em(32, 11), "Base Cálculo FRETE:");
    EXPECT_EQ(Em(32, 30), "    50,00");
    // 12 per cent of the 50.00 freight is 6.00; the rate itself prints at column 74.
    EXPECT_EQ(Em(32, 58), "     6,00");
    EXPECT_EQ(Em(32, 74), "12,00");
    EXPECT_EQ(Em(20, 17), "MIL E CINQUENTA REAIS");
    EXPECT_EQ(tela->extenso, "MIL E CINQUENTA REAIS");
    // The company and its state were read once, for the list's current invoice.
    const auto leituras = Atualizacoes("Q_EmpresaNotaMerovin");
    ASSERT_EQ(leituras.size(), 1u);
    EXPECT_EQ(leituras[0]->Param(QStringLiteral("nota_saida")),
              Variant(NumeroCampo(tela->Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))));
}

TEST_F(MerovinNotaSaida, ContinuousFormFreightFollowsTheStateOfTheListsCurrentCompany)
{
    // Read once per call, by the invoice on which the list stands: every invoice of the
    // selection takes that company's state, and a company 4 or 5 sends the whole run on.
    struct Caso {
        const char* uf;
        double empresa;
        bool ms;
    } casos[] = {{"MS", 7, true}, {"SP", 7, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        gravador->trabalhos.clear();
        // The log is not cleared in this loop, so the reads are counted from the number before the
        // run.
        const size_t antes = Atualizacoes("Q_EmpresaNotaMerovin").size();
        NotasComLinhas({1, 1});
        // The invoices get company 8 while the list stands on 7, so the state that decides the
        // freight row can come only from the list's company.
        for (auto& n : Notas) n.empresa = 8;
        EmpresaFocada = c.empresa;
        UfEmpresaFocada = QString::fromLatin1(c.uf);
        Imprime(&ImpressaoNotaSaidaMerovinContinuo);
        ASSERT_EQ(gravador->trabalhos.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const QString frete = Em(29, 11, 1, i);
            // MS prints the freight base on row 29, SP the clause. Both texts are checked in both
            // cases, so an empty row or another text there fails too.
            EXPECT_EQ(frete.startsWith(QStringLiteral("Base Cálculo FRETE:")), c.ms) << frete.toStdString();
            EXPECT_EQ(frete.startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF.")), !c.ms) << frete.toStdString();
        }
        EXPECT_EQ(Atualizacoes("Q_EmpresaNotaMerovin").size(), antes + 1);
    }
}

TEST_F(MerovinNotaSaida, WendaroNineTitlesAndOneNcmCodePerRow)
{
    Notas[0].empresa = 7;
    Titulos[1].clear();
    // Ten titles, one more than the form holds: four go down column 22 and five down column 60.
    for (int i = 1; i <= 10; ++i) Titulos[1].push_back({QStringLiteral("100-%1").arg(i), EncodeDate(2027, 1, i), 10.0});
    CodigosNcm(10);
    Imprime(&ImpressaoNotaSaidaMerovinWendaro);
    EXPECT_EQ(Em(22, 22), "100-1");
    EXPECT_EQ(Em(25, 22), "100-4");
    EXPECT_EQ(Em(22, 60), "100-5");
    EXPECT_EQ(Em(26, 60), "100-9");
    for (const TRDChamada& ch : Trabalho(0).paginas[0].chamadas) EXPECT_NE(ch.texto, QStringLiteral("100-10"));
    // One code to a row, so C10 lies nine rows below C1, on row 82, and the client line on row 84
    // is still clear of the list.
    EXPECT_EQ(Em(73, 3), "C1-02010001");
    EXPECT_EQ(Em(82, 3), "C10-02010010");
    EXPECT_EQ(Em(84, 2), "Cliente: 101 - FRIGOMAR LTDA");
}
