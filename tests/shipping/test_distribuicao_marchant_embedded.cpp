// The butcher distribution of the billing screen's current load list on the embedded
// demo database: what remains to distribute (simple and composed products), the
// clients of the order's agent, an item keyed in the detail and capped by what is
// available, the undo, and leaving with empty distributions removed.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/U_DistribuicaoMarchantDetalhe.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include <gtest/gtest.h>

namespace {

class EmbeddedDistribuicaoMarchant : public ::testing::Test {
protected:
    // Order 2001 of the demo list 1001 sells 120 of product 1 and 10 of product 3, a
    // product made of two of product 4 each.
    void SetUp() override
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                    "QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (3009, 2001, 3, 10, 10, 30)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (3, 4, 2)"));
        f = std::make_unique<TF_Faturamento>(Application);
        f->Show();
        f->cbAptosFaturar->Checked(true);
        f->b_executaClick(nullptr);
        ASSERT_TRUE(f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        d = std::make_unique<TF_DistribuicaoMarchant>(Application);
        d->Show();
    }
    QStringList ADistribuir()
    {
        QStringList l;
        for (d->Q_Produto.First(); !d->Q_Produto.Eof(); d->Q_Produto.Next())
            l << TextoCampo(d->Q_Produto, QStringLiteral("CODIGO_PRODUTO")) + QLatin1Char(':') + TextoCampo(d->Q_Produto, QStringLiteral("QUANTIDADE"));
        return l;
    }
    void Cliente(const char* codigo)
    {
        d->Edit_Cliente->Text(QString::fromLatin1(codigo));
        d->Edit_ClienteExit(d->Edit_Cliente);
    }
    // The detail keys one product and quantity and saves it.
    void Item(const char* produto, double quantidade)
    {
        modal.On(QStringLiteral("TF_DistribuicaoMarchantDetalhe"), [this, produto, quantidade](TForm&) {
            TQuery& item = d->Q_ItemDistribuicao;
            item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), Variant(QString::fromLatin1(produto)));
            d->F_DistribuicaoMarchantDetalhe->DBEdit1Exit(nullptr);
            item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(quantidade));
            d->F_DistribuicaoMarchantDetalhe->DBEdit2Exit(nullptr);
            d->F_DistribuicaoMarchantDetalhe->B_Grava->Click();
            return mrNone;
        });
        d->b_adiciona->Click();
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> f;
    std::unique_ptr<TF_DistribuicaoMarchant> d;
};

} // namespace

TEST_F(EmbeddedDistribuicaoMarchant, ItsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (TQuery* q : {&d->Q_Pedido, &d->Q_Produto, &d->Q_Distribuicao, &d->Q_ItemDistribuicao, &d->F_DistribuicaoMarchantDetalhe->Q_Produto})
        problemas << demo.Conexao->Check(q->SQL.Text());
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete})
        problemas << demo.Conexao->Check(d->Upd_Distribuicao.SQL(k).Text()) << demo.Conexao->Check(d->Upd_ItemDistribuicao.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The order's products to distribute: simple ones by their billed quantity, a composed
// one by its child at the item's quantity times the composition's, the parent not at all.
TEST_F(EmbeddedDistribuicaoMarchant, TheOrdersProductsAreListedWithTheirComposition)
{
    EXPECT_EQ(d->lblPedido->Caption(), QStringLiteral("48215"));
    EXPECT_EQ(ADistribuir(), (QStringList{"10010:120", "10500:20"}));
    EXPECT_TRUE(d->b_adiciona->Enabled());
}

// Only a client of the order's agent that is not blocked is taken.
TEST_F(EmbeddedDistribuicaoMarchant, OnlyTheAgentsClientsThatAreNotBlockedAreTaken)
{
    dialogs.Expect(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
    EXPECT_THROW(Cliente("999"), EAbort);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
                                "VALUES (77, 103, TO_DATE('2026-01-10', 'YYYY-MM-DD'), 'B')"));
    dialogs.Expect(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
    EXPECT_THROW(Cliente("103"), EAbort);
    Cliente("102");
    EXPECT_EQ(d->Label_Cliente->Caption(), QStringLiteral("PRIMOR CARNES"));
    EXPECT_EQ(d->Edit_Distribuicao->Text(), QStringLiteral("0"));
}

// The client look-up lists each of the agent's clients once, by trade name.
TEST_F(EmbeddedDistribuicaoMarchant, TheClientLookUpListsEachClientOnceByTradeName)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (101, 20)"));
    QStringList fantasias, codigos;
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& t) {
        TQuery& q = *static_cast<TF_PesquisaGlobal2&>(t).Query;
        for (q.First(); !q.Eof(); q.Next()) {
            fantasias << TextoCampo(q, QStringLiteral("Fantasia"));
            codigos << TextoCampo(q, QStringLiteral("Código"));
        }
        return mrCancel;
    });
    d->b_clienteClick(d->b_cliente);
    QStringList unicos = codigos;
    unicos.removeDuplicates();
    EXPECT_EQ(codigos, unicos) << "one row per client";
    EXPECT_EQ(codigos.size(), 3);
    QStringList ordenadas = fantasias;
    ordenadas.sort();
    EXPECT_EQ(fantasias, ordenadas);
}

// An item keyed above what is available is cut to it; it takes the order's unit price,
// the header is saved first with the client's condition, and what remains follows. A
// client that has a distribution gets it back with its condition.
TEST_F(EmbeddedDistribuicaoMarchant, AnItemIsCappedPricedAndSavedUnderItsClientsDistribution)
{
    Cliente("102");
    d->Edit_Condicao->Text(QStringLiteral("30"));
    d->Edit_CondicaoExit(d->Edit_Condicao);
    EXPECT_EQ(d->Label_Condicao->Caption(), QStringLiteral("30 DIAS"));
    dialogs.Expect(QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 120"));
    Item("10010", 500);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT D.CODIGO_CLIENTE || ':' || D.SEQUENCIAL_CONDICAO_PAGAMENTO || ':' || I.QUANTIDADE || ':' || I.VALOR_UNITARIO "
                                          "FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D JOIN NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM I "
                                          "ON I.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT WHERE D.SEQUENCIAL_PEDIDO = 2001")),
              QStringList{QStringLiteral("102:1:120:62.9")});
    EXPECT_EQ(ADistribuir(), QStringList{"10500:20"});
    EXPECT_NE(d->Edit_Distribuicao->Text(), QStringLiteral("0"));
    const QImage foto = d->Widget()->grab().toImage();
    EXPECT_TRUE(SalvaTela(foto, QStringLiteral("distribuicao_marchant.png")));

    // The client keyed again finds its distribution.
    const QString numero = d->Edit_Distribuicao->Text();
    Cliente("101");
    EXPECT_EQ(d->Edit_Distribuicao->Text(), QStringLiteral("0"));
    Cliente("102");
    EXPECT_EQ(d->Edit_Distribuicao->Text(), numero);
    EXPECT_EQ(d->Edit_Condicao->Text(), QStringLiteral("30"));
    EXPECT_EQ(d->Q_ItemDistribuicao.RecordCount(), 1);
}

// A code typed that is not among the products to distribute is refused with its warning;
// the item, which has a product, takes the price of that code: none matches, so 0.
TEST_F(EmbeddedDistribuicaoMarchant, AnUnlistedCodeOnAnItemWithAProductTakesThatCodesPrice)
{
    Cliente("102");
    dialogs.Expect(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "));
    dialogs.Allow(QStringLiteral("não possue itens"));
    double antes = -1, depois = -1;
    modal.On(QStringLiteral("TF_DistribuicaoMarchantDetalhe"), [&](TForm&) {
        TQuery& item = d->Q_ItemDistribuicao;
        item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), Variant(QStringLiteral("10010")));
        d->F_DistribuicaoMarchantDetalhe->DBEdit1Exit(nullptr);
        antes = NumeroCampo(item, QStringLiteral("VALOR_UNITARIO"));
        item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), Variant(QStringLiteral("99999")));
        d->F_DistribuicaoMarchantDetalhe->DBEdit1Exit(nullptr);
        depois = NumeroCampo(item, QStringLiteral("VALOR_UNITARIO"));
        item.Cancel();
        return mrCancel;
    });
    try {
        d->b_adiciona->Click();
    } catch (const EAbort&) {
    }
    EXPECT_DOUBLE_EQ(antes, 62.9);
    EXPECT_DOUBLE_EQ(depois, 0);
}

// A quantity of zero is refused when the item is posted.
TEST_F(EmbeddedDistribuicaoMarchant, AZeroQuantityIsRefused)
{
    Cliente("102");
    dialogs.Expect(QStringLiteral("Quantidade Informada deve ser maior que zero!"));
    dialogs.Allow(QStringLiteral("não possue itens"));
    EXPECT_THROW(Item("10500", 0), EAbort);
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM")).isEmpty());
}

// The undo removes the distribution with its items; leaving with products left asks,
// and a Yes removes the distributions left without items.
TEST_F(EmbeddedDistribuicaoMarchant, TheUndoAndTheLeavingCleanUp)
{
    Cliente("102");
    Item("10010", 50);
    d->b_executa->Click(); // the refresh finds the distribution's item
    EXPECT_TRUE(d->b_desfaz->Enabled());
    dialogs.ExpectContaining(QStringLiteral("Deseja desfazer a Distribuição "), mrYes);
    d->b_desfaz->Click();
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM")).isEmpty());
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT")).isEmpty());

    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT (ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (900, 2001, 101)"));
    dialogs.Expect(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrNo);
    d->B_Sair->Click();
    EXPECT_TRUE(d->Showing());
    dialogs.Expect(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
    dialogs.Expect(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."));
    d->B_Sair->Click();
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT WHERE ID_DISTRIBUICAO_MARCHANT = 900")).isEmpty());
}
