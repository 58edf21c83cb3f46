// The Kabreno form on the scripted database: golden sheets, the continued sheets of long
// invoices (a remark counts two lines), the typed and stored form numbers, the marking
// and the refusals before anything prints.
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "platform/core/Clock.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"

namespace {

// The order of these eleven columns is a contract with Produto, Desconto and Observacao below,
// which give their values by position. Adding or moving a column here means changing all three
// builders in the same way, or values land under the wrong name. The list is built on the first
// call and then shared by reference.
const std::vector<Col>& ColunasItemPedido()
{
    static const std::vector<Col> c = {
        Col("ID_ITEM_SAIDA_PRODUTO", ftFloat), Col("CODIGO_PRODUTO", ftFloat), Col("NOME_PRODUTO", ftString, 60),
        Col("CLASSIFICACAO_FISCAL", ftString, 10), Col("CODIGO_SITUACAO_TRIBUTARIA", ftString, 3),
        Col("CODIGO_UNIDADE_MEDIDA", ftString, 6), Col("QUANTIDADE", ftFloat), Col("VALOR_UNITARIO", ftFloat),
        Col("VALOR_TOTAL_PRODUTO", ftFloat), Col("ALIQUOTA_ICMS", ftFloat), Col("OBSERVACAO", ftString, 400)};
    return c;
}

// The quantity is fixed at 2, so the unit price is half the total: 500,00 becomes 2 x 250,00. The
// item id is the code plus 900 and so differs from the zero id that discount and remark rows
// carry. A null aliquota tests the empty rate.
ScriptRows::value_type Produto(double codigo, double total, Variant aliquota = 12.0)
{
    return {codigo + 900, codigo, QStringLiteral("PRODUTO %1").arg(codigo), QStringLiteral("0201"), QStringLiteral("000"),
            QStringLiteral("KG"), 2.0, total / 2, total, aliquota, Variant(Null)};
}
// A discount row has id zero and no product code, but does have a name and a value. That 30,00 is
// what the carried-total test expects to be left out of the sum.
ScriptRows::value_type Desconto()
{
    return {0.0, Variant(Null), QStringLiteral("DESCONTO PROMOCIONAL"), Variant(Null), Variant(Null), Variant(Null),
            Variant(Null), Variant(Null), 30.0, Variant(Null), Variant(Null)};
}
// A remark row holds nothing but its text in the last column. Name and value are null, which sets
// it apart from a discount.
ScriptRows::value_type Observacao(const QString& texto)
{
    return {0.0, Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null), Variant(Null),
            Variant(Null), Variant(Null), texto};
}

class NotaSaidaKabreno : public NotaSaidaPedidoTeste {
protected:
    // The base SetUp goes first because the lines after it use tela, gravador and db, which this
    // class does not create itself.
    void SetUp() override
    {
        NotaSaidaPedidoTeste::SetUp();
        tela->RDprint2.SetSaida(gravador);
        // The hook reads Confirma when it is called, not when it is set, so a test can refuse the
        // set-up by changing the member after SetUp.
        tela->RDprint2.SetupHook = [this](TRDprint&) { return Confirma; };
        Notas = {NotaTeste{1, 100}};
        Notas[0].campos = {{"SEQUENCIAL_TRANSPORTADORA", 40.0}, {"OBSERVACAO_NOTA", "ENTREGA\nPELA MANHA"}};
        // The default order has one row of each kind plus a product with a null rate. Counted from
        // row 21, the first product takes 21, the discount 22, the remark 23 and 24, and the last
        // product 25; the row numbers in the golden-page test follow from this.
        Pedido[1] = {Produto(1234, 500.0), Desconto(), Observacao(QStringLiteral("LOTE 77\nVALIDADE 30 DIAS")), Produto(77, 250.0, Variant(Null))};
        Parcelas(1, 3);
        tela->clausula_in = QStringLiteral("1");
        RespondePedidos(ColunasItemPedido());
        // The answer is built at the time of each query, so tests can change EntidadeTipo and
        // EntidadeDocumento between runs. An empty EntidadeTipo returns no row at all, which is
        // how the missing-entity case is made.
        db->OnDataSet(QStringLiteral("Q_EntidadeTransportadora")).Do([this](const ExecutedStatement&) {
            ScriptRows r;
            if (!EntidadeTipo.isEmpty()) r.push_back({EntidadeTipo, EntidadeDocumento});
            return ScriptAnswer::MakeRows({Col("TIPO_ENTIDADE", ftString, 1), Col("CPF_CNPJ", ftString, 18)}, r);
        });
        db->OnDataSet(QStringLiteral("Q_MarcaNotaKabreno")).Affects(1);
    }

    void Parcelas(double seq, int n) { ParcelasDe(seq, n, 350.0); }
    // Invoices 1, 2... with these rows, numbered 101, 102...
    void NotasComPedido(std::vector<ScriptRows> pedidos) { NotasDosPedidos(std::move(pedidos), 350.0); }
    // Codes run from 1 to n at 10,00 each, so a name tells a row's place and a carried sum is ten
    // times the number of products.
    static ScriptRows Produtos(int n)
    {
        ScriptRows r;
        for (int i = 1; i <= n; ++i) r.push_back(Produto(i, 10.0));
        return r;
    }
    std::vector<const ExecutedStatement*> Marcas() const { return Atualizacoes("Q_MarcaNotaKabreno"); }

    // The sheet prints the time of day, so the clock is fixed; without it the golden pages would
    // differ on every run. The 10:45:30 given here is read back on row 14.
    ScopedClock relogio{std::make_shared<FakeClock>(EncodeDate(2026, 12, 16) + EncodeTime(10, 45, 30, 0).Days())};
    QString EntidadeTipo = QStringLiteral("J"), EntidadeDocumento = QStringLiteral("11222333000181");
    bool Confirma = true;
};

TEST_F(NotaSaidaKabreno, OneSheetMatchesTheGoldenPage)
{
    Imprime(ImpressaoNotaSaidaKabreno);
    ASSERT_EQ(Paginas(), 1);
    ComparaComOuro(QStringLiteral("kabreno"), Pagina(1));
    EXPECT_EQ(Em(21, 119).trimmed(), QStringLiteral("500,00"));
    EXPECT_EQ(Em(22, 1), QString()); // the discount's line stays blank
    // The remark's line break comes out as a space, and its text stands on the second of the two
    // lines it takes, row 24 rather than 23.
    EXPECT_EQ(Em(24, 15), QStringLiteral("LOTE 77 VALIDADE 30 DIAS"));
    EXPECT_EQ(Em(25, 132), QStringLiteral("    %")); // null rate
    EXPECT_EQ(Em(21, 132), QStringLiteral("  12%"));
    EXPECT_EQ(Em(47, 107), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Em(14, 126), QStringLiteral("10:45:30"));
}

TEST_F(NotaSaidaKabreno, SeveralSheetsMatchTheGoldenPages)
{
    NotasComPedido({Produtos(20)});
    Imprime(ImpressaoNotaSaidaKabreno);
    ASSERT_EQ(Paginas(), 2);
    ComparaComOuro(QStringLiteral("kabreno_1"), Pagina(1));
    ComparaComOuro(QStringLiteral("kabreno_2"), Pagina(2));
}

// Rows as counted lines: a product or discount 1, a remark 2; 18 on the first sheet, 17
// on every further one, and no sheet without a row.
TEST_F(NotaSaidaKabreno, SheetsFollowTheCountedLines)
{
    // Sixteen products and a two-line remark make exactly 18 counted lines in 17 rows. One more
    // product gives 19 lines and forces a second sheet.
    ScriptRows dezesseisEObservacao = Produtos(16);
    dezesseisEObservacao.push_back(Observacao(QStringLiteral("NOTA")));
    ScriptRows observacaoNoLimite = dezesseisEObservacao;
    observacaoNoLimite.push_back(Produto(99, 10.0));
    ScriptRows descontos = Produtos(17);
    descontos.push_back(Desconto());
    descontos.push_back(Desconto());
    struct Caso {
        const char* nome;
        ScriptRows linhas;
        int paginas;
        // Items start on row 21, so 18 lines fill rows 21 to 38 and the carried total falls on row
        // 39. On the next sheet "DE TRANSPORTE" takes row 21 itself, which is why 17 lines are
        // left there.
        int linhaTransportar; // on sheet 1, 0 for none
        int linhaTransporte;  // "DE TRANSPORTE" on sheet 2, 0 for none
    } casos[] = {
        {"17 products", Produtos(17), 1, 0, 0},
        {"18 products: a second sheet without items", Produtos(18), 2, 39, 0},
        {"19 products", Produtos(19), 2, 39, 21},
        {"16 products and a remark (18 lines)", dezesseisEObservacao, 1, 0, 0},
        {"a remark reaching the limit", observacaoNoLimite, 2, 39, 21},
        {"17 products and two discounts", descontos, 2, 39, 0}, // nothing carried from the discount
        {"35 products: 18 + 17, then a sheet while one remains", Produtos(35), 3, 39, 21},
        {"nine remarks (18 lines, 9 rows): one sheet", ScriptRows(9, Observacao(QStringLiteral("NOTA"))), 1, 0, 0},
        {"36 products: a third sheet", Produtos(36), 3, 39, 21},
    };
    // The cases sit on both sides of each limit. Eighteen products fill sheet one and still bring
    // a second sheet, and 35 (18 + 17) bring a third in the same way, while 18 lines that end in a
    // remark stay on one sheet.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorder keeps earlier jobs, so it is emptied to let the page count and the cell
        // reads refer to this case alone.
        gravador->trabalhos.clear();
        NotasComPedido({c.linhas});
        Imprime(ImpressaoNotaSaidaKabreno);
        ASSERT_EQ(Paginas(), c.paginas);
        if (c.linhaTransportar) {
            EXPECT_TRUE(Em(c.linhaTransportar, 28, 1).startsWith(QStringLiteral("A TRANSPORTAR....    ")));
            EXPECT_EQ(Em(42, 14, 1), QStringLiteral("******"));
            EXPECT_EQ(Em(42, 10, 1), QString()); // no totals on a sheet that goes on
            EXPECT_EQ(Em(3, 124, 2), QStringLiteral("101"));
        } else {
            // The closing total belongs to the invoice and is not summed from the rows: 17
            // products would add up to 170,00 and nine remarks to nothing, yet both sheets must
            // show 1.000,00.
            EXPECT_TRUE(Em(42, 114, 1).endsWith(QStringLiteral("1.000,00")));
        }
        if (c.linhaTransporte)
            EXPECT_TRUE(Em(c.linhaTransporte, 10, 2).startsWith(QStringLiteral("DE TRANSPORTE .....  ")));
    }
}

TEST_F(NotaSaidaKabreno, CarriedTotalCountsOnlyProducts)
{
    // Sheet one takes 18 lines: ten products, the discount and seven more products. The carried
    // sum is 17 x 10,00 = 170,00, so the discount uses up a line but neither adds nor subtracts
    // its 30,00. The eighth product of the second batch opens sheet two.
    ScriptRows linhas = Produtos(10);
    linhas.push_back(Desconto());
    for (const auto& r : Produtos(8)) linhas.push_back(r);
    NotasComPedido({linhas});
    Imprime(ImpressaoNotaSaidaKabreno);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(39, 28, 1), QStringLiteral("A TRANSPORTAR....    170,00"));
    EXPECT_EQ(Em(21, 10, 2), QStringLiteral("DE TRANSPORTE .....  170,00"));
    EXPECT_EQ(Em(22, 10, 2), QStringLiteral("PRODUTO 8"));
}

TEST_F(NotaSaidaKabreno, FormNumbersTypedOrStored)
{
    // With controla at 1 the typed number goes up by one per sheet, and the field ends on the next
    // free number: 500 to 502 leaves 503. With 0 the stored numbers print and the field ends on
    // the last one, 103. A typed 1234567 prints its last six digits, 234567, while the counter
    // keeps all seven and ends at 1234570.
    struct Caso {
        double controla, digitado;
        std::vector<QString> numeros;
        double fim;
        bool serie;
    } casos[] = {
        {1, 500, {"500", "501", "502"}, 503, true},
        {0, 0, {"101", "102", "103"}, 103, false},
        {1, 1234567, {"234567", "234568", "234569"}, 1234570, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        gravador->trabalhos.clear();
        // The log is cleared so that the three marks counted below come from this case's run.
        db->ClearLog();
        NotasComPedido({Produtos(1), Produtos(2), Produtos(1)});
        tela->controla_formulario = c.controla;
        tela->numero_nota_inicial = c.digitado;
        Imprime(ImpressaoNotaSaidaKabreno);
        ASSERT_EQ(Paginas(), 3);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(Em(3, 124, p + 1), c.numeros[size_t(p)]);
            EXPECT_EQ(Em(63, 124, p + 1), c.numeros[size_t(p)]);
        }
        EXPECT_EQ(tela->numero_nota_inicial, c.fim);
        const auto marcas = Marcas();
        ASSERT_EQ(marcas.size(), 3u);
        // Marks follow print order, one committed update for each invoice key. The SERIE part
        // appears just in the cases with typed numbers.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(marcas[i]->Param(QStringLiteral("1")).ToDouble(), double(i + 1));
            EXPECT_EQ(marcas[i]->SQL.contains(QStringLiteral("SERIE = 'U'")), c.serie);
            EXPECT_TRUE(marcas[i]->Committed());
        }
    }
}

TEST_F(NotaSaidaKabreno, KeysAreBoundNeverPasted)
{
    NotasComPedido({Produtos(1), Produtos(1)});
    // The blanks around the keys are deliberate: the text must be split into two numbers and bound
    // as :chave0 and :chave1, not copied into the statement.
    tela->clausula_in = QStringLiteral(" 1, 2 ");
    Imprime(ImpressaoNotaSaidaKabreno);
    const auto consultas = Atualizacoes("Q_Imprime_Nota");
    ASSERT_FALSE(consultas.empty());
    const ExecutedStatement& s = *consultas.back();
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("IN (:chave0, :chave1)")));
    EXPECT_EQ(s.Param(QStringLiteral("chave0")).ToDouble(), 1.0);
    EXPECT_EQ(s.Param(QStringLiteral("chave1")).ToDouble(), 2.0);
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY NOTA_SAIDA.NOTA_SAIDA")));
    // The tables go by their own names, one a line, as the form's statement has them.
    QStringList linhas;
    // Whole trimmed lines are compared, so an alias after a table name, or two tables on one line,
    // would fail the check.
    for (const QString& l : s.SQL.split(QLatin1Char('\n'))) linhas << l.trimmed();
    for (const char* tabela : {"FROM NORVA_MAT.NOTA_SAIDA,", "NORVA_FIN.CLIENTE,", "NORVA_VEN.TRANSPORTADORA,",
                               "NORVA_VEN.PEDIDO,", "NORVA_VEN.ROMANEIO,", "NORVA_VEN.ITEM_ROMANEIO"})
        EXPECT_TRUE(linhas.contains(QString::fromLatin1(tabela))) << tabela;
}

TEST_F(NotaSaidaKabreno, CarrierDocumentByEntityOrPrintQuery)
{
    // Type J gets the CNPJ mask and F the CPF mask, so 12345678909 prints as 123.456.789-09. The
    // last two cases show that a missing entity row and a null carrier key both lead to the number
    // in the print query.
    struct Caso {
        const char* tipo;
        const char* documento;
        Variant transportadora;
        const char* esperado;
    } casos[] = {
        {"J", "11222333000181", 40.0, "11.222.333/0001-81"},
        {"F", "12345678909", 40.0, "123.456.789-09"},
        {"", "", 40.0, "98.765.432/0001-10"},       // no entity row: the print query's CNPJ
        {"J", "11222333000181", Variant(Null), "98.765.432/0001-10"}, // no carrier
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        gravador->trabalhos.clear();
        EntidadeTipo = QString::fromLatin1(c.tipo);
        EntidadeDocumento = QString::fromLatin1(c.documento);
        Notas[0].campos["SEQUENCIAL_TRANSPORTADORA"] = c.transportadora;
        Imprime(ImpressaoNotaSaidaKabreno);
        EXPECT_EQ(Em(47, 107), QString::fromLatin1(c.esperado));
    }
    // No carrier and no number in the print query: the CNPJ mask's punctuation.
    gravador->trabalhos.clear();
    Notas[0].campos["SEQUENCIAL_TRANSPORTADORA"] = Variant(Null);
    Notas[0].campos["CGC_TRANSPORTADORA"] = Variant(Null);
    Imprime(ImpressaoNotaSaidaKabreno);
    EXPECT_EQ(Em(47, 107), QStringLiteral("../-"));
}

// Bad input or a refusal: a clear word (or silence for the refused set-up), no job, no mark.
TEST_F(NotaSaidaKabreno, RefusalsPrintAndMarkNothing)
{
    // The three cases stop at different points: no keys, keys that cannot be read, and a refused
    // printer set-up. Each must leave no job, no mark and a closed printer.
    struct Caso {
        const char* nome;
        QString clausula;
        int parcelas;
        bool confirma;
        const char* mensagem; // nullptr: silent
        bool erro;            // an exception other than the silent abort
    } casos[] = {
        {"empty key list", QString(), 3, true, "Nenhuma nota selecionada para impressão.", false},
        {"malformed key list", QStringLiteral("1,2x"), 3, true, nullptr, true},
        {"refused set-up", QStringLiteral("1"), 3, false, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        gravador->trabalhos.clear();
        tela->clausula_in = c.clausula;
        Parcelas(1, c.parcelas);
        Confirma = c.confirma;
        // The expected message is registered before the run, because the dialog comes up inside
        // it.
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        if (c.erro) {
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaKabreno), Exception);
        } else {
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaKabreno), EAbort);
        }
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_TRUE(Marcas().empty());
        EXPECT_FALSE(tela->RDprint2.Aberto());
    }
}

TEST_F(NotaSaidaKabreno, EightInstalmentsFillFourRows)
{
    // Instalments go two to a row, odd ones from column 2 and even ones from column 66, starting
    // on row 17. The eighth is thus on row 17 + 3 = 20, on the right, and a ninth starts row 21 on
    // the left.
    Parcelas(1, 8);
    Imprime(ImpressaoNotaSaidaKabreno);
    EXPECT_EQ(Em(17, 2), QStringLiteral("100-1"));
    EXPECT_EQ(Em(17, 66), QStringLiteral("100-2"));
    EXPECT_EQ(Em(20, 66), QStringLiteral("100-8"));
    EXPECT_EQ(Em(20, 88), QStringLiteral("15/08/2027"));
    EXPECT_EQ(Em(20, 108).trimmed(), QStringLiteral("350,00"));
    EXPECT_EQ(Em(20, 108).size(), 21);

    // A ninth prints on row 21 and below, over the item rows: nothing limits them.
    gravador->trabalhos.clear();
    Parcelas(1, 9);
    Imprime(ImpressaoNotaSaidaKabreno);
    EXPECT_EQ(Em(21, 2), QStringLiteral("100-9"));
    // The log is not cleared between the two runs, so the count is one mark from each.
    EXPECT_EQ(Marcas().size(), 2u);
}

// A failure while the job runs drops the job; the invoice marked before stays marked.
TEST_F(NotaSaidaKabreno, FailureInsideTheRunDropsTheJob)
{
    NotasComPedido({Produtos(1), Produtos(1)});
    // The failure is tied to invoice 2, so invoice 1 has already been printed and marked when the
    // exception comes. Its mark was committed on its own, and dropping the print job does not undo
    // it.
    db->OnDataSet(QStringLiteral("Q_Item_Pedido")).WhenParam(QStringLiteral("seq_nota"), 2.0).Fails(QStringLiteral("ORA-00942"));
    EXPECT_THROW(Imprime(ImpressaoNotaSaidaKabreno), Exception);
    EXPECT_TRUE(gravador->trabalhos.empty());
    EXPECT_FALSE(tela->RDprint2.Aberto());
    const auto marcas = Marcas();
    ASSERT_EQ(marcas.size(), 1u);
    EXPECT_TRUE(marcas[0]->Committed());
}

} // namespace
