// The Lisquena form on the scripted database: golden pages, the line budget of product
// remarks over continued pages, the numbering transaction (six zeros skipped, a reprint
// without lock, a failure rolled back), the index factor, the remarks above the totals
// and the after-print block.
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"

namespace {

// The row builders below fill these columns by position, so a change of order or number here must
// be made in ProdutoLisquena and DescontoLisquena too. RemarksCountInTheLineBudget also reads the
// remark as cell 10, the last one.
const std::vector<Col>& ColunasItemPedidoLisquena()
{
    static const std::vector<Col> c = {
        Col("ID_ITEM_SAIDA_PRODUTO", ftFloat), Col("CODIGO_PRODUTO", ftFloat), Col("NOME_PRODUTO", ftString, 60),
        Col("NOME_LINHA", ftString, 40), Col("CODIGO_SITUACAO_TRIBUTARIA", ftString, 3), Col("CODIGO_UNIDADE_MEDIDA", ftString, 6),
        Col("QUANTIDADE", ftFloat), Col("VALOR_UNITARIO", ftFloat), Col("VALOR_TOTAL_PRODUTO", ftFloat), Col("ALIQUOTA_ICMS", ftFloat),
        Col("OBSERVACAO_PRODUTO", ftString, 400)};
    return c;
}

// The amounts agree: 2 units at 5.00 give 10.00. An empty remark goes in as Null, not as an empty
// string, because the budget test finds the remarked product with IsNull.
ScriptRows::value_type ProdutoLisquena(double codigo, const QString& remark = QString(), Variant aliquota = 12.0)
{
    return {codigo + 900, codigo, QStringLiteral("ADUBO %1").arg(codigo), QStringLiteral("FERTILIZANTES"), QStringLiteral("000"),
            QStringLiteral("SC"), 2.0, 5.0, 10.0, aliquota, remark.isEmpty() ? Variant(Null) : Variant(remark)};
}
// Item id 0, no product code, only a name and a value of 5.00. It lies between two products in the
// default order, which shows that it uses up no row on the form.
ScriptRows::value_type DescontoLisquena()
{
    return {0.0, Variant(Null), QStringLiteral("DESCONTO PROMOCIONAL"), Variant(Null), Variant(Null), Variant(Null), Variant(Null),
            Variant(Null), 5.0, Variant(Null), Variant(Null)};
}
ScriptRows ProdutosLisquena(int n)
{
    ScriptRows r;
    for (int i = 1; i <= n; ++i) r.push_back(ProdutoLisquena(i));
    return r;
}

// Scripts one invoice that prints as it stands; a test changes only what it is about. The answers
// for the index, the remarks and the set-up capture this and read Indice, ValorIndice, Observacoes
// and Confirma when called, so these members can change between two runs without registering the
// rules again.
class NotaSaidaLisquena : public NotaSaidaPedidoTeste {
protected:
    void SetUp() override
    {
        NotaSaidaPedidoTeste::SetUp();
        tela->RDprint3.SetSaida(gravador);
        tela->RDprint3.SetupHook = [this](TRDprint&) { return Confirma; };
        // Environment variables belong to the whole process, so TearDown unsets both; otherwise
        // later tests in the same run would see these values.
        qputenv("NORVA_LISQUENA_REGISTRO", "REG. MAPA SP-00123");
        qputenv("NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM", "RUA DO DEPOSITO, 100 - JARDIM - CIDADE/SP - AGENDAR A DEVOLUCAO PELO FONE (11) 3333-4444 EM DIAS UTEIS.");
        Notas = {NotaTeste{1, 100}};
        // With a null carrier key, the carrier's name and CNPJ are expected from these invoice
        // fields: 98765432000110 prints as 98.765.432/0001-10. The line break in the remark must
        // come out as one space.
        Notas[0].campos = {{"SEQUENCIAL_TRANSPORTADORA", Variant(Null)}, {"TRANSPORTATORA_E_MOTORISTA", "O PROPRIO - JOAO DA SILVA"},
                           {"CGC_TRANSPORTADORA", "98765432000110"},
                           {"OBSERVACAO_NOTA", "ENTREGA\nNA FAZENDA"}};
        // Three kinds of row: product 11 with its remark on rows 21 and 22, a discount, and
        // product 12 on row 23, whose null rate leaves blanks before the percent sign.
        Pedido[1] = {ProdutoLisquena(11, QStringLiteral("APLICAR COM EPI")), DescontoLisquena(), ProdutoLisquena(12, QString(), Variant(Null))};
        Titulos(1, 3);
        tela->clausula_in = QStringLiteral("1");
        RespondePedidos(ColunasItemPedidoLisquena());
        db->OnDataSet(QStringLiteral("Q_IndiceTitulos")).Do([this](const ExecutedStatement&) {
            ScriptRows r;
            // An empty Indice stands for an invoice without an index: the answer keeps its columns
            // but has no row.
            if (!Indice.isEmpty()) r.push_back({ValorIndice, Indice});
            return ScriptAnswer::MakeRows({Col("VALOR_INDICE", ftFloat), Col("DESCRICAO", ftString, 40)}, r);
        });
        db->OnDataSet(QStringLiteral("Q_Obs_Dranto")).Do([this](const ExecutedStatement&) {
            ScriptRows r;
            for (const QString& o : Observacoes) r.push_back({o});
            return ScriptAnswer::MakeRows({Col("OBSERVACAO", ftString, 400)}, r);
        });
        db->OnDataSet(QStringLiteral("Q_EntidadeTransportadora")).ReturnsNothing({Col("TIPO_ENTIDADE", ftString, 1), Col("CPF_CNPJ", ftString, 18)});
        db->OnDataSet(QStringLiteral("Q_AposImpressaoLisquena")).Affects(1);
    }
    void TearDown() override
    {
        qunsetenv("NORVA_LISQUENA_REGISTRO");
        qunsetenv("NORVA_LISQUENA_DEVOLUCAO_EMBALAGEM");
        NotaSaidaPedidoTeste::TearDown();
    }
    void Titulos(double seq, int n) { ParcelasDe(seq, n, 100.0); }
    void NotasComPedido(std::vector<ScriptRows> pedidos)
    {
        NotasDosPedidos(std::move(pedidos), 100.0, {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), Variant(Null)}});
    }
    std::vector<const ExecutedStatement*> Blocos() const { return Atualizacoes("Q_AposImpressaoLisquena"); }

    QStringList Observacoes = {QStringLiteral("(12) DIFERIMENTO DO ICMS")};
    QString Indice = QStringLiteral("REAL");
    double ValorIndice = 1;
    bool Confirma = true;
};

TEST_F(NotaSaidaLisquena, OnePageMatchesTheGoldenPage)
{
    Imprime(ImpressaoNotaSaidaLisquena);
    ASSERT_EQ(Paginas(), 1);
    ComparaComOuro(QStringLiteral("lisquena"), Pagina());
    EXPECT_EQ(Em(22, 7), QStringLiteral("APLICAR COM EPI"));
    EXPECT_EQ(Em(23, 2), QStringLiteral("12")); // the discount row takes no row
    EXPECT_EQ(Em(23, 92), QStringLiteral("    %"));
    EXPECT_EQ(Em(21, 92), QStringLiteral("  12%"));
    EXPECT_EQ(Em(34, 2), QStringLiteral("(12) DIFERIMENTO DO ICMS"));
    EXPECT_EQ(Em(40, 78), QStringLiteral("REG. MAPA SP-00123"));
    EXPECT_EQ(Em(47, 4), QStringLiteral("O PROPRIO - JOAO DA SILVA"));
    EXPECT_EQ(Em(47, 75), QStringLiteral("98.765.432/0001-10"));
    EXPECT_EQ(Em(54, 10), QStringLiteral("ENTREGA NA FAZENDA"));
    // The declaration is cut every 60 characters without regard to words. Six full rows, 53 to 58,
    // hold 360 characters, which puts the remainder on row 59.
    EXPECT_EQ(Em(53, 2), QStringLiteral("Declaramos que o(s) produto(s) esta(ao) adequadamente embala"));
    EXPECT_EQ(Em(59, 2), QStringLiteral("M DIAS UTEIS.")); // characters 361 to 374 of the declaration
    EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{501}));
    ASSERT_EQ(Blocos().size(), 1u);
    EXPECT_EQ(Blocos()[0]->Param(QStringLiteral("nota_saida")).ToDouble(), 501);
    EXPECT_TRUE(Blocos()[0]->Committed());
    // back() takes the last run of the invoice query. The key from clausula_in must be bound as a
    // parameter, not written into the text.
    const ExecutedStatement& consulta = *Atualizacoes("Q_Imprime_Nota").back();
    EXPECT_TRUE(consulta.SQL.contains(QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA IN (:chave0)")));
    EXPECT_TRUE(consulta.SQL.endsWith(QStringLiteral(" ORDER BY N.NOTA_SAIDA")));
    EXPECT_EQ(consulta.Param(QStringLiteral("chave0")).ToDouble(), 1.0);
}

TEST_F(NotaSaidaLisquena, SeveralPagesMatchTheGoldenPages)
{
    NotasComPedido({ProdutosLisquena(20)});
    Imprime(ImpressaoNotaSaidaLisquena);
    ASSERT_EQ(Paginas(), 2);
    ComparaComOuro(QStringLiteral("lisquena_1"), Pagina(1));
    ComparaComOuro(QStringLiteral("lisquena_2"), Pagina(2));
}

// A product row takes one line, two with a remark of up to 55 characters, three with a
// longer one (cut at 175); a page holds 16 lines, 15 after the brought-forward line.
TEST_F(NotaSaidaLisquena, RemarksCountInTheLineBudget)
{
    // The lengths sit around each limit: 55 fits on one remark row, 56 spills one character onto a
    // second, 175 fills both rows (55 + 120), and 200 loses its last 25.
    const QString r55(55, QLatin1Char('A')), r56(56, QLatin1Char('B')), r175(175, QLatin1Char('C')), r200(200, QLatin1Char('D'));
    auto com = [](int produtos, const QString& remark) {
        ScriptRows r = ProdutosLisquena(produtos);
        r.push_back(ProdutoLisquena(99, remark));
        return r;
    };
    // Products start on row 21 and the carried total goes two rows below the last line used. With
    // 17 products, rows 21 to 36 are full and it prints on 38. With 14 products, a remark of 56
    // and one more product, the remarked one is kept whole, ends on row 37, and the total moves to
    // 39.
    struct Caso {
        const char* nome;
        ScriptRows linhas;
        int paginas;
        int linhaTransportar; // on page 1, 0 for none
        QString segundaFatia; // the remark's second row, when its product is on page 1
    } casos[] = {
        {"15 products", ProdutosLisquena(15), 1, 0, {}},
        {"16 products", ProdutosLisquena(16), 1, 0, {}},
        {"17 products", ProdutosLisquena(17), 2, 38, {}},
        {"14 products and a remark of 55 (16 lines)", com(14, r55), 1, 0, {}},
        {"14 products and a remark of 56 as the last row (17 lines)", com(14, r56), 1, 0, QStringLiteral("B")},
        {"13 products and a remark of 175 (16 lines)", com(13, r175), 1, 0, QString(120, QLatin1Char('C'))},
        // 13 products, a remarked one and one more: a remark of 55 keeps the page, 56 breaks it.
        {"remark of 55 inside the budget", [&] { ScriptRows r = com(13, r55); r.push_back(ProdutoLisquena(98)); return r; }(), 1, 0, {}},
        {"remark of 56 over the budget", [&] { ScriptRows r = com(13, r56); r.push_back(ProdutoLisquena(98)); return r; }(), 2, 38,
         QStringLiteral("B")},
        {"13 products and a remark of 200", com(13, r200), 1, 0, QString(120, QLatin1Char('D'))},
        {"32 products: 16 + 15 + 1", ProdutosLisquena(32), 3, 38, {}},
        {"a remark of 56 passing the limit", [&] { ScriptRows r = com(14, r56); r.push_back(ProdutoLisquena(98)); return r; }(), 2, 39,
         QStringLiteral("B")},
    };
    // On page 1 the change waits for another row: 14 products and a remark of 56 make 17 lines and
    // still print on one page when nothing follows. 13 and a remark of 56 make 16, so one more
    // product opens page 2.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador->trabalhos.clear();
        NotasComPedido({c.linhas});
        Imprime(ImpressaoNotaSaidaLisquena);
        ASSERT_EQ(Paginas(), c.paginas);
        if (c.linhaTransportar) {
            EXPECT_TRUE(Em(c.linhaTransportar, 28, 1).startsWith(QStringLiteral("A TRANSPORTAR....    ")));
            // A carried page masks the totals with asterisks and leaves column 3 of row 42 empty;
            // the else branch expects that position filled when one page is enough.
            EXPECT_EQ(Em(42, 8, 1), QStringLiteral("******"));
            EXPECT_TRUE(Em(42, 3, 1).isNull());
            EXPECT_TRUE(Em(22, 1, 2).startsWith(QStringLiteral("DE TRANSPORTE .....  ")));
            EXPECT_FALSE(Em(23, 2, 2).isEmpty());
            EXPECT_TRUE(Em(17, 2, 2).isNull()); // no instalments on a continuation page
        } else {
            EXPECT_FALSE(Em(42, 3, 1).isEmpty());
        }
        if (!c.segundaFatia.isEmpty()) {
            // Index and page row move together because each product before the remarked one takes
            // one line: after 14 plain products, index 14 is row 35, its remark starts on 36 and
            // the overflow is on 37. The loop has no end test, so a case with segundaFatia must
            // contain a remark.
            int r = 21;
            while (c.linhas[size_t(r - 21)][10].IsNull()) ++r; // the remarked product's row
            EXPECT_EQ(Em(r + 2, 7, 1), c.segundaFatia);
        }
    }
}

// The pages are the line budget over 15: a continuation page that its last line fills
// still changes, and the remarks and totals go to a page of their own.
TEST_F(NotaSaidaLisquena, AFullContinuationPageChangesAfterItsLastLine)
{
    // 30 products are 16 + 14 and leave a line free on page 2, so the totals stay there. 31 are 16
    // + 15 and fill it, so page 3 has the totals and no product.
    struct Caso {
        int produtos, paginas;
    } casos[] = {{30, 2}, {31, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produtos);
        gravador->trabalhos.clear();
        NotasComPedido({ProdutosLisquena(c.produtos)});
        Imprime(ImpressaoNotaSaidaLisquena);
        ASSERT_EQ(Paginas(), c.paginas);
        const int ultima = c.paginas;
        EXPECT_TRUE(Pagina(ultima - 1).join(QLatin1Char('\n')).contains(QStringLiteral("A TRANSPORTAR....    ")));
        EXPECT_FALSE(Pagina(ultima).join(QLatin1Char('\n')).contains(QStringLiteral("A TRANSPORTAR")));
        EXPECT_EQ(Pagina(ultima).join(QLatin1Char('\n')).contains(QStringLiteral("ADUBO")), c.produtos == 30);
        EXPECT_EQ(Em(42, 8, ultima - 1), QStringLiteral("******"));
        EXPECT_TRUE(Em(53, 2, ultima).startsWith(QStringLiteral("Declaramos")));
    }
}

TEST_F(NotaSaidaLisquena, NumberingInATransaction)
{
    struct Caso {
        const char* nome;
        QString situacao;
        double sequencia;
        bool falha;
        double numero;  // the number of the invoice, 0 when the run fails
        bool trava;     // the lock was taken
    } casos[] = {
        {"next number", QStringLiteral("G"), 700, false, 701, true},
        {"six zeros skipped", QStringLiteral("G"), 1999999, false, 2000001, true},
        {"reprint keeps its number", QStringLiteral("I"), 700, false, 100, false},
        {"failure rolled back", QStringLiteral("G"), 700, true, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        gravador->trabalhos.clear();
        Sequencia = c.sequencia;
        Notas[0].situacao = c.situacao;
        auto& regra = db->OnDataSet(QStringLiteral("Q_Atualiza_Nota"));
        // The accepted update writes its number back to Sequencia, as the table would keep it for
        // the next Max + 1. The failing rule leaves Sequencia alone, like an update that is rolled
        // back.
        if (c.falha)
            regra.Fails(QStringLiteral("ORA-00060: deadlock detected"));
        else
            regra.Affects(1).OnCall([this](const ExecutedStatement& st) { Sequencia = st.Param(QStringLiteral("nota")).ToDouble(); });
        if (c.falha) {
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaLisquena), Exception);
            EXPECT_TRUE(gravador->trabalhos.empty());
            EXPECT_TRUE(Blocos().empty());
            EXPECT_FALSE(tela->RDprint3.Aberto());
        } else {
            Imprime(ImpressaoNotaSaidaLisquena);
            // In sequence mode the screen keeps the number just used; in typed mode it is left at
            // the next one, 502 after 500 and 501.
            EXPECT_EQ(tela->numero_nota_inicial, c.numero);
            ASSERT_EQ(Blocos().size(), 1u);
            EXPECT_EQ(Blocos()[0]->Param(QStringLiteral("nota_saida")).ToDouble(), c.numero);
        }
        const auto travas = Atualizacoes("Q_TravaSequenciaNota");
        ASSERT_EQ(travas.size(), c.trava ? 1u : 0u);
        if (!c.trava) {
            EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota").empty());
            continue;
        }
        EXPECT_TRUE(travas[0]->InTransaction);
        EXPECT_EQ(travas[0]->RolledBack(), c.falha); // the lock goes with the rollback
        if (!c.falha) {
            EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{c.numero}));
            EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota")[0]->Committed());
            const auto proximas = Atualizacoes("Q_ProximaNota");
            // One read also when the six zeros are skipped: the number after 2000000 is not asked
            // for again.
            ASSERT_EQ(proximas.size(), 1u);
            EXPECT_TRUE(proximas[0]->SQL.startsWith(QStringLiteral("Select /*PRG #6467*/ Max(sequencia_nota) + 1 proxima_nota")))
                << proximas[0]->SQL.toStdString();
        }
        // Holds after a commit and after a rollback alike; a transaction left open would keep the
        // sequence locked.
        EXPECT_FALSE(tela->Q_Imprime_Nota.Database().InTransaction());
    }
}

// A preview (ticked in the set-up) numbers and marks the invoice as printing does, and
// keeps it whether it is printed or closed.
TEST_F(NotaSaidaLisquena, APreviewGivesTheNumberAndKeepsItPrintedOrClosed)
{
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        db->ClearLog();
        Sequencia = 700;
        // The first pass leaves 701 here, so it is put back to 0 and Sequencia to 700; the second
        // pass has to reach 701 by itself.
        tela->numero_nota_inicial = 0;
        tela->RDprint3.SetupHook = [](TRDprint& rd) {
            rd.OpcoesPreview.Preview = true;
            return true;
        };
        // Without EnviarParaSaida the hook just returns, which is a preview closed without
        // printing. The expectations are the same for both passes.
        tela->RDprint3.PreviewHook = [imprime](TRDprint& rd, const TPrintJob& j) {
            if (imprime) rd.EnviarParaSaida(j);
        };
        Imprime(ImpressaoNotaSaidaLisquena);
        EXPECT_EQ(NumerosGravados("Q_Atualiza_Nota"), (std::vector<double>{701}));
        ASSERT_EQ(Blocos().size(), 1u);
        EXPECT_EQ(Blocos()[0]->Param(QStringLiteral("nota_saida")).ToDouble(), 701);
        EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota")[0]->Committed());
        EXPECT_TRUE(Blocos()[0]->Committed());
        EXPECT_TRUE(Blocos()[0]->SQL.contains(QStringLiteral("COMMIT;")));
        EXPECT_EQ(tela->numero_nota_inicial, 701);
        EXPECT_FALSE(tela->Q_Imprime_Nota.Database().InTransaction());
    }
}

TEST_F(NotaSaidaLisquena, TypedNumbersAdvanceAndTakeTheSeries)
{
    NotasComPedido({ProdutosLisquena(1), ProdutosLisquena(1)});
    // With form control on and a typed 500, the two invoices take 500 and 501 without touching the
    // sequence lock.
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 500;
    Imprime(ImpressaoNotaSaidaLisquena);
    const auto blocos = Blocos();
    ASSERT_EQ(blocos.size(), 2u);
    EXPECT_EQ(blocos[0]->Param(QStringLiteral("nota_saida")).ToDouble(), 500);
    EXPECT_EQ(blocos[1]->Param(QStringLiteral("nota_saida")).ToDouble(), 501);
    EXPECT_TRUE(blocos[0]->SQL.contains(QStringLiteral("SERIE = 'U'")));
    EXPECT_EQ(tela->numero_nota_inicial, 502);
    EXPECT_TRUE(Atualizacoes("Q_TravaSequenciaNota").empty());
    EXPECT_EQ(Paginas(), 2);
}

TEST_F(NotaSaidaLisquena, IndexFactorOfTheInstalments)
{
    // The value 3 must not multiply anything when the index is REAL, whatever its case or trailing
    // space. DOLAR at 5.25 turns 100.00 into 525.00. An empty name gives no row, and the amount
    // stays as it is.
    struct Caso {
        const char* indice;
        double valor;
        const char* esperado;
    } casos[] = {{"REAL", 3, "         100,00"}, {"real", 3, "         100,00"}, {"Real ", 3, "         100,00"},
                 {"DOLAR", 5.25, "         525,00"}, {"", 0, "         100,00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        gravador->trabalhos.clear();
        Indice = QString::fromLatin1(c.indice);
        ValorIndice = c.valor;
        Imprime(ImpressaoNotaSaidaLisquena);
        EXPECT_EQ(Em(17, 31), QString::fromLatin1(c.esperado));
        EXPECT_EQ(Em(17, 78).trimmed(), QString::fromLatin1(c.esperado).trimmed()); // the third instalment, width 21
        EXPECT_EQ(Em(17, 78).size(), 21);
    }
}

TEST_F(NotaSaidaLisquena, FourInstalmentsAndRemarksAboveTheTotals)
{
    Titulos(1, 6);
    Observacoes.clear();
    for (int i = 1; i <= 7; ++i) Observacoes << QStringLiteral("OBS %1").arg(i);
    Imprime(ImpressaoNotaSaidaLisquena);
    EXPECT_EQ(Em(17, 2), QStringLiteral("100-1"));
    EXPECT_EQ(Em(18, 2), QStringLiteral("100-2"));
    EXPECT_EQ(Em(17, 50), QStringLiteral("100-3"));
    EXPECT_EQ(Em(18, 50), QStringLiteral("100-4"));
    EXPECT_EQ(Em(18, 65), QStringLiteral("15/04/2027"));
    // Every remark from row 34 on, into the totals rows.
    for (int r = 34; r <= 40; ++r) EXPECT_EQ(Em(r, 2), QStringLiteral("OBS %1").arg(r - 33));
    // Row 39 is shared: OBS 6 ends in column 6, so the order number still has its place from
    // column 8.
    EXPECT_EQ(Em(39, 8), QStringLiteral("Nr. Pedido: 7001"));
}

// Bad input, a refusal or a failing after-print block: nothing printed, nothing half-written.
TEST_F(NotaSaidaLisquena, RefusalsAndFailures)
{
    // An empty key list and a refused set-up end in EAbort, the silent exception of the VCL, while
    // a database error comes out as an ordinary Exception. A null mensagem means that the case
    // announces no dialog.
    struct Caso {
        const char* nome;
        QString clausula;
        bool confirma;
        bool falhaBloco;
        const char* mensagem;
    } casos[] = {
        {"empty key list", QString(), true, false, "Nenhuma nota selecionada para impressão."},
        {"refused set-up", QStringLiteral("1"), false, false, nullptr},
        {"failing after-print block", QStringLiteral("1"), true, true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        gravador->trabalhos.clear();
        tela->clausula_in = c.clausula;
        Confirma = c.confirma;
        // Nothing in the loop puts this rule back, so the failing case has to stay last.
        if (c.falhaBloco) db->OnDataSet(QStringLiteral("Q_AposImpressaoLisquena")).Fails(QStringLiteral("ORA-01403: no data found"));
        if (c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        if (c.falhaBloco)
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaLisquena), Exception);
        else
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaLisquena), EAbort);
        EXPECT_TRUE(gravador->trabalhos.empty());
        EXPECT_FALSE(tela->RDprint3.Aberto());
        for (const ExecutedStatement* b : Blocos()) EXPECT_FALSE(b->Committed());
        // With the failing block the number update may already have been sent, so only the other
        // two cases can expect none at all.
        if (!c.falhaBloco) EXPECT_TRUE(Atualizacoes("Q_Atualiza_Nota").empty());
        EXPECT_FALSE(tela->Q_Imprime_Nota.Database().InTransaction());
    }
}

} // namespace
