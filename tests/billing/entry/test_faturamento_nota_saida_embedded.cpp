// The invoice entry window's lists on the embedded stand-in: every statement prepares,
// and the totals and item amounts of the demo rows, with and without weighings.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "billing/entry/U_Faturamento_Nota_Saida_Item.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/ui/StdCtrls.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/BancoEmbutido.h"
#include <QtCore/QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace {

class EmbeddedEntradaNota : public DemoStandInTest {
protected:
    static void Executa(const QString& sql) { SqlTeste::Executa(sql); }
    DialogScript dialogs;
    ModalScript modal;
};

} // namespace

TEST_F(EmbeddedEntradaNota, EveryStatementOfTheListsPreparesOnTheStandIn)
{
    // The entry window and its item window are reached through n, so n has to outlive the
    // references e and i. The titles window is built on its own.
    TF_Nota_Faturada n(nullptr);
    TF_Faturamento_Nota_Saida& e = *n.F_Faturamento_Nota_Saida;
    TF_Faturamento_Nota_Saida_Item& i = *e.F_Faturamento_Nota_Saida_Item;
    TF_Titulo_Receber_Novo titulos(nullptr);
    QStringList problemas;
    // Problems are gathered under the statement's name instead of stopping at the first, so one
    // run lists every statement that fails to prepare.
    auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& x : conn->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    };
    for (TQuery* q : {&e.Q_Item_Saida, &e.Q_Item_Saida_MetodoC, &e.Q_Tributacao_Saida, &e.Q_Desconto_Nota, &e.Q_Total_Desconto, &e.Q_Totais,
                      &e.Q_Totais_MetodoC, &e.Q_Titulos, &e.Q_Titulos_MetodoC, &i.Q_Item_Lote, &titulos.Q_Empresa})
        confere(q->Name(), q->SQL.Text());
    // The titles' criteria hold "==" where a search puts its operator; with "=" in each,
    // every criterion is checked as a search sends it.
    confere(titulos.Q_Titulo_Receber.Name(), titulos.Q_Titulo_Receber.SQL.Text().replace(QStringLiteral("=="), QStringLiteral("=")));
    // Each update object carries a separate statement for modify, insert and delete; all three are
    // checked, since a wrong column in one would not show in the others.
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete}) {
        confere(QStringLiteral("Upd_Item_Saida"), e.Upd_Item_Saida.SQL(k).Text());
        confere(QStringLiteral("Upd_Desconto_Nota"), e.Upd_Desconto_Nota.SQL(k).Text());
        confere(QStringLiteral("Upd_Item_Lote"), i.Upd_Item_Lote.SQL(k).Text());
        confere(QStringLiteral("Upd_Titulo_Receber"), titulos.Upd_Titulo_Receber.SQL(k).Text());
    }
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

// The demo items: by weighings for a product sold by the kilo, by quantity otherwise,
// by the product's gross weight when the item's own unit is "KG"; packers read the
// item's own weight and leave the "ES" discounts out.
TEST_F(EmbeddedEntradaNota, TotalsAndItemAmountsWithAndWithoutWeighings)
{
    // The rows carry competing figures, so that reading the wrong column changes the amount. Item
    // 2 has a weighing of 7 but a product sold in "UN": its quantity gives 2 * 10 less 10% = 18,
    // where the weighing would give 63. Item 3 has quantity 4 and a weighing of 1, yet the
    // product's gross weight of 2.5 must win: 2.5 * 10 less 10% = 22.5.
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO_BRUTO) VALUES (801, 'K1', 'CARNE KG', 'KG', 2.5)",
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO_BRUTO) VALUES (802, 'U1', 'CAIXA', 'UN', 1)",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, PESO, TIPO_UNIDADE_MEDIDA) VALUES (1, 9001, 801, 3, 10, 10, 9, 'P')",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, PESO, TIPO_UNIDADE_MEDIDA) VALUES (2, 9001, 802, 2, 10, 10, 7, 'P')",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, PESO, TIPO_UNIDADE_MEDIDA, CODIGO_UNIDADE_MEDIDA) VALUES (3, 9001, 801, 4, 10, 10, 1, 'P', 'KG')",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, PESO, TIPO_UNIDADE_MEDIDA) VALUES (4, 9001, 802, 5, 10, 10, 0, 'U')",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (11, 1, 4.2)",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (12, 1, 5.3)",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (21, 2, 7)",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (31, 3, 1)",
             "INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR) VALUES (1, 9001, 'PR', 10)",
             "INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR) VALUES (2, 9001, 'ES', 6)"})
        Executa(QString::fromUtf8(sql));
    TF_Nota_Faturada n(nullptr);
    TF_Faturamento_Nota_Saida& e = *n.F_Faturamento_Nota_Saida;
    struct Caso { const char* nome; TQuery* q; double produtos, descontos, nota; };
    // Item 1 is what separates the two product totals: its weighings, 4.2 + 5.3 = 9.5, give 85.5,
    // while its own weight of 9 gives 81. The note is products less discounts plus freight 5 and
    // IPI 2, so 171 - 16 + 7 = 162. For packers the 'ES' discount of 6 drops out and the
    // substitution tax of 3 is added: 166.5 - 10 + 10 = 166.5.
    const Caso casos[] = {{"as designed", &e.Q_Totais, 85.5 + 18 + 22.5 + 45, 16, 171 - 16 + 5 + 2},
                          {"packers", &e.Q_Totais_MetodoC, 81 + 18 + 22.5 + 45, 10, 166.5 - 10 + 5 + 2 + 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.q->Close();
        c.q->ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(9001);
        c.q->ParamByName(QStringLiteral("valor_frete")).AsFloat(5);
        c.q->ParamByName(QStringLiteral("Valor_IPI")).AsFloat(2);
        // Only the packers' totals are given this parameter; its 3 is the last term of their
        // expected note total.
        if (c.q == &e.Q_Totais_MetodoC) c.q->ParamByName(QStringLiteral("ICMS_Substituicao")).AsFloat(3);
        c.q->Open();
        EXPECT_DOUBLE_EQ(NumeroCampo(*c.q, QStringLiteral("TOTAL_PRODUTOS")), c.produtos);
        EXPECT_DOUBLE_EQ(NumeroCampo(*c.q, QStringLiteral("TOTAL_DESCONTOS")), c.descontos);
        EXPECT_DOUBLE_EQ(NumeroCampo(*c.q, QStringLiteral("TOTAL_NOTA")), c.nota);
    }
    // The item list: a weighed item shows its weighed quantity.
    TQuery& itens = e.Q_Item_Saida;
    itens.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(9001);
    itens.Open();
    // Keyed by the item's id, so the checks do not depend on the order in which the list returns
    // its rows. Each pair holds quantity, then total value.
    std::map<double, std::pair<double, double>> lidos;
    for (itens.First(); !itens.Eof(); itens.Next())
        lidos[NumeroCampo(itens, QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))] = {NumeroCampo(itens, QStringLiteral("QUANTIDADE")),
                                                                               NumeroCampo(itens, QStringLiteral("VALOR_TOTAL"))};
    // This has to stop the test when an item is absent: operator[] below would otherwise insert a
    // pair of zeros for the absent id and hide the real cause.
    ASSERT_EQ(lidos.size(), 4u);
    // 4.2 + 5.3 from the two weighings, not the 3 stored in QUANTIDADE.
    EXPECT_DOUBLE_EQ(lidos[1].first, 9.5);
    EXPECT_DOUBLE_EQ(lidos[1].second, 85.5);
    EXPECT_DOUBLE_EQ(lidos[2].second, 18);
    EXPECT_DOUBLE_EQ(lidos[3].second, 22.5);
    // Item 4 has no weighings, so its stored quantity is shown and 5 * 10 less 10% gives 45.
    EXPECT_DOUBLE_EQ(lidos[4].first, 5);
    EXPECT_DOUBLE_EQ(lidos[4].second, 45);
}

// The customer's blocking is the latest entry of its history by date, and on one date
// the greatest key: a release dated later wins over a block with a greater key.
TEST_F(EmbeddedEntradaNota, TheCustomersLatestHistoryEntryDecidesTheBlock)
{
    TF_Nota_Faturada n(nullptr);
    n.Ativa_Query(1000); // the demo invoice of customer 101
    // The history rows below are written for customer 101; with another customer on the invoice
    // the cases would prove nothing, so the test ends here.
    ASSERT_EQ(NumeroCampo(n.Q_Nota_Fiscal, QStringLiteral("CODIGO_CLIENTE")), 101);
    // Each string in historico is one VALUES tuple in the order of the insert below: key,
    // customer, date, type. 'B' blocks and 'L' releases.
    struct Caso { const char* nome; std::vector<const char*> historico; bool bloqueado; };
    const Caso casos[] = {
        {"no history", {}, false},
        {"a later release", {"(1, 101, TO_DATE('2026-01-10', 'YYYY-MM-DD'), 'B')", "(2, 101, TO_DATE('2026-02-10', 'YYYY-MM-DD'), 'L')"}, false},
        {"a later release with the smaller key", {"(9, 101, TO_DATE('2026-01-10', 'YYYY-MM-DD'), 'B')", "(3, 101, TO_DATE('2026-02-10', 'YYYY-MM-DD'), 'L')"}, false},
        {"a block after a release", {"(1, 101, TO_DATE('2026-01-10', 'YYYY-MM-DD'), 'L')", "(2, 101, TO_DATE('2026-02-10', 'YYYY-MM-DD'), 'B')"}, true},
        {"one date, the greater key", {"(4, 101, TO_DATE('2026-02-10', 'YYYY-MM-DD'), 'L')", "(6, 101, TO_DATE('2026-02-10', 'YYYY-MM-DD'), 'B')"}, true},
        {"another customer's block", {"(7, 102, TO_DATE('2026-03-10', 'YYYY-MM-DD'), 'B')"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one table and reuse keys 1 and 2, so rows left by an earlier case would
        // mix into the next one's history.
        Executa(QStringLiteral("DELETE FROM NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"));
        for (const char* linha : c.historico)
            Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES ")
                    + QString::fromUtf8(linha));
        // The same window answers for every case, so the block has to be read from the table at
        // each call; an answer kept from the first case would fail at "a block after a release".
        EXPECT_EQ(n.F_Faturamento_Nota_Saida->ClienteBloqueado(), c.bloqueado);
    }
}

// "Gerar" on the titles page runs the database's title generation for the demo invoice:
// one title per instalment of the condition, numbered after the invoice, due from the
// issue date; the page then lists them and a second generation is refused.
TEST_F(EmbeddedEntradaNota, GeneratingTheTitlesRunsOnTheStandInAndListsThem)
{
    // The titles go before their links, because the subselect finds them through the link table;
    // in the reverse order it would find none and the old titles would stay.
    Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
                           "(SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 5000)"));
    Executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    // 100.01 does not divide evenly by three, which makes the handling of the leftover cents
    // visible.
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 100.01, DATA_EMISSAO = TO_DATE('2026-12-01', 'YYYY-MM-DD') WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONDICAO_PAGAMENTO (CODIGO_CONDICAO_PAGAMENTO, SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (369, 9, '30/60/90')"));
    // Instalments 1, 2 and 3 fall due after 30, 60 and 90 days.
    for (int p = 1; p <= 3; ++p)
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PARCELA_CONDICAO (CODIGO_CONDICAO_PAGAMENTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) "
                               "VALUES (369, 9, %1, %2)").arg(p).arg(30 * p));
    TF_Nota_Faturada n(nullptr);
    // Opened after the inserts and updates, so the window loads the invoice with the amount and
    // date set above.
    n.Ativa_Query(1000);
    TF_Faturamento_Nota_Saida& e = *n.F_Faturamento_Nota_Saida;
    // 369 is the payment condition inserted above, and 20 is expected back as the titles'
    // CODIGO_REPRESENTANTE.
    e.Edit1->Text(QStringLiteral("1"));
    e.Edit2->Text(QStringLiteral("20"));
    e.Edit3->Text(QStringLiteral("369"));
    e.b_GerarTituloClick(nullptr);

    TQuery t(QStringLiteral("Data_Base"));
    // Subtracting two dates yields days, so PRAZO can be compared with the instalment's term
    // directly. Ordering by PARCELA lines the rows up with the expected list.
    t.SQL.Text(QStringLiteral("SELECT T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO - T.DATA_EMISSAO PRAZO, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA "
                              "FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                              "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = 5000 AND R.SEQUENCIAL_PEDIDO = 2000 "
                              "ORDER BY T.PARCELA"));
    t.Open();
    // The share is cut to whole cents and the last instalment takes the rest: 100.01 / 3 gives
    // 33.33 twice, then 100.01 - 66.66 = 33.35. Rounding to the nearest cent would have given
    // 33.34 first.
    const std::vector<std::pair<QString, double>> esperados = {{"1500-1", 33.33}, {"1500-2", 33.33}, {"1500-3", 33.35}};
    int i = 0;
    for (t.First(); !t.Eof(); t.Next(), ++i) {
        // Guards the index into esperados should more than three titles come back; the count after
        // the loop catches fewer.
        ASSERT_LT(i, 3);
        EXPECT_EQ(TextoCampo(t, QStringLiteral("NUMERO_TITULO")), esperados[i].first);
        EXPECT_DOUBLE_EQ(NumeroCampo(t, QStringLiteral("VALOR")), esperados[i].second);
        EXPECT_DOUBLE_EQ(NumeroCampo(t, QStringLiteral("PRAZO")), 30.0 * (i + 1));
        EXPECT_EQ(NumeroCampo(t, QStringLiteral("CODIGO_REPRESENTANTE")), 20);
        EXPECT_EQ(NumeroCampo(t, QStringLiteral("ID_ESPECIE_COBRANCA")), 1);
    }
    EXPECT_EQ(i, 3);
    // The page's own query is not reopened here, so the click itself must have refreshed the list.
    EXPECT_EQ(e.Q_Titulos.RecordCount(), 3);
    EXPECT_FALSE(e.b_GerarTitulo->Enabled());
    try {
        // Calling the handler directly bypasses the disabled button, so the refusal has to come
        // from the handler or what it runs.
        e.b_GerarTituloClick(nullptr);
        ADD_FAILURE() << "a second generation went through";
    } catch (const Exception& x) {
        // The text is checked too, so that an Exception raised for some other reason does not pass
        // as the refusal.
        EXPECT_TRUE(x.Message().contains(QStringLiteral("já possui títulos"))) << x.Message().toStdString();
    }
}
