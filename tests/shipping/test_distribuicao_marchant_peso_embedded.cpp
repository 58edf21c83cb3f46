// The butcher distribution by weight on the embedded demo database: the three average
// weights of what is left to distribute, the weight an item gets from the chosen average
// once weight of its product is distributed, and the charging species check.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/U_DistribuicaoMarchantDetalhePeso.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// The three averages and the fraction of a unit, without a database.
TEST(DistribuicaoMarchantPeso, TheWeightFollowsTheChosenAverage)
{
    struct Caso {
        int escolha;
        double quantidade, esperado;
    };
    // Averages: product 4, shipped 5, left to distribute 6.
    const Caso casos[] = {
        {0, 10, 40}, {1, 10, 50}, {2, 10, 60}, {2, 0.5, 6}, {2, 1, 6}, {0, 0.5, 2}, {1, 2.5, 12.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.escolha << " x " << c.quantidade);
        EXPECT_DOUBLE_EQ(TF_DistribuicaoMarchantPeso::PesoCalculado(c.escolha, c.quantidade, 4, 5, 6), c.esperado);
    }
}

class EmbeddedDistribuicaoMarchantPeso : public ::testing::Test {
protected:
    // Order 2001 of the demo list 1001 sells 120 of product 1 (10010), whose catalogue
    // weight is set to 4 and whose batches weigh 600 (5 a unit shipped).
    void SetUp() override
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_BRUTO = 4 WHERE SEQUENCIAL_PRODUTO = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (3001, 1, 120, 600)"));
        f = std::make_unique<TF_Faturamento>(Application);
        f->Show();
        f->cbAptosFaturar->Checked(true);
        f->b_executaClick(nullptr);
        ASSERT_TRUE(f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        d = std::make_unique<TF_DistribuicaoMarchantPeso>(Application);
        d->Show();
    }
    double Produto(const char* campo) { return NumeroCampo(d->Q_Produto, QString::fromLatin1(campo)); }
    void Cliente(const char* codigo)
    {
        d->Edit_Cliente->Text(QString::fromLatin1(codigo));
        d->Edit_ClienteExit(d->Edit_Cliente);
    }
    // The detail keys a product, a quantity and (when given) a weight, and saves it.
    void Item(const char* produto, double quantidade, double peso = -1)
    {
        modal.On(QStringLiteral("TF_DistribuicaoMarchantDetalhePeso"), [this, produto, quantidade, peso](TForm&) {
            TQuery& item = d->Q_ItemDistribuicao;
            item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), Variant(QString::fromLatin1(produto)));
            d->F_DistribuicaoMarchantDetalhePeso->DBEdit1Exit(nullptr);
            if (peso >= 0) item.FieldValues(QStringLiteral("PESO_MARCHANT"), Variant(peso));
            item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(quantidade));
            d->F_DistribuicaoMarchantDetalhePeso->DBEdit2Exit(nullptr);
            d->F_DistribuicaoMarchantDetalhePeso->B_Grava->Click();
            return mrNone;
        });
        d->b_adiciona->Click();
    }
    // The items' quantity and weight (to the gram), in the order they were keyed.
    QStringList Itens()
    {
        QStringList l;
        for (const QString& linha : demo.Valores(QStringLiteral("SELECT I.QUANTIDADE || ':' || I.PESO_MARCHANT FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM I "
                                                                "ORDER BY I.ID_DISTRIBUICAO_MARCHANT_ITEM"))) {
            const QStringList partes = linha.split(QLatin1Char(':'));
            l << partes[0] + QLatin1Char(':') + QString::number(partes[1].toDouble(), 'f', 3);
        }
        return l;
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> f;
    std::unique_ptr<TF_DistribuicaoMarchantPeso> d;
};

} // namespace

TEST_F(EmbeddedDistribuicaoMarchantPeso, ItsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (TQuery* q : {&d->Q_Pedido, &d->Q_Produto, &d->Q_Distribuicao, &d->Q_ItemDistribuicao, &d->F_DistribuicaoMarchantDetalhePeso->Q_Produto,
                      &d->F_DistribuicaoMarchantDetalhePeso->Q_valida_distribuicao})
        problemas << demo.Conexao->Check(q->SQL.Text());
    for (TUpdateKind k : {ukModify, ukInsert, ukDelete})
        problemas << demo.Conexao->Check(d->Upd_Distribuicao.SQL(k).Text()) << demo.Conexao->Check(d->Upd_ItemDistribuicao.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// What is left of the product's quantity and weight, and the three averages: the one
// left to distribute divides by 1 when under one unit remains.
TEST_F(EmbeddedDistribuicaoMarchantPeso, TheThreeAveragesOfWhatIsLeft)
{
    struct Caso {
        double quantidadeDistribuida, pesoDistribuido;
        double restante, pesoADistribuir, medioDistribuir;
    };
    const Caso casos[] = {
        {0, 0, 120, 600, 5},
        {20, 140, 100, 460, 4.6},
        {119.5, 590, 0.5, 10, 10}, // under one unit: the whole weight left
        {118.5, 580, 1.5, 20, 20.0 / 1.5},
    };
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT (ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (900, 2001, 102)"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidadeDistribuida);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM"));
        if (c.quantidadeDistribuida > 0)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM (ID_DISTRIBUICAO_MARCHANT_ITEM, ID_DISTRIBUICAO_MARCHANT, "
                                        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO_MARCHANT) VALUES (901, 900, 1, %1, 62.9, %2)")
                             .arg(c.quantidadeDistribuida)
                             .arg(c.pesoDistribuido));
        d->Atualiza();
        ASSERT_TRUE(d->Q_Produto.Locate(QStringLiteral("CODIGO_PRODUTO"), Variant(QStringLiteral("10010"))));
        EXPECT_DOUBLE_EQ(Produto("QUANTIDADE"), c.restante);
        EXPECT_DOUBLE_EQ(Produto("PESO_A_DISTRIBUIR"), c.pesoADistribuir);
        EXPECT_NEAR(Produto("PESO_MEDIO_DISTRIBUIR"), c.medioDistribuir, 1e-9);
        EXPECT_DOUBLE_EQ(Produto("PESO_MEDIO_EMBARCADO"), 5);
        EXPECT_DOUBLE_EQ(Produto("PESO_MEDIO_PRODUTO"), 4);
    }
}

// The first item of a product keeps the weight keyed (nothing of it is distributed yet);
// from then on items get the weight of the chosen average.
TEST_F(EmbeddedDistribuicaoMarchantPeso, TheWeightIsComputedOnlyOnceWeightIsDistributed)
{
    Cliente("102");
    EXPECT_FALSE(d->Edit_Distribuicao->Visible());
    d->cxRadioGroup1->ItemIndex(1);
    Item("10010", 10, 70);
    EXPECT_EQ(Itens(), QStringList{QStringLiteral("10:70.000")});
    EXPECT_TRUE(d->Edit_Distribuicao->Visible()); // the client has a distribution now
    Item("10010", 20); // shipped average 5
    d->cxRadioGroup1->ItemIndex(2);
    Item("10010", 0.5); // left to distribute: 600 - 170 over 90 units, a half unit counts whole
    EXPECT_EQ(Itens(), (QStringList{QStringLiteral("10:70.000"), QStringLiteral("20:100.000"), QStringLiteral("0.5:4.778")}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.DISTRIBUICAO_MARCHANT")), QStringList{QStringLiteral("1")});
    const QImage foto = d->Widget()->grab().toImage();
    EXPECT_TRUE(SalvaTela(foto, QStringLiteral("distribuicao_marchant_peso.png")));
}

// A species of kind 'CO' without a current account linked is refused when the header is
// saved, and nothing is written; another kind is taken and stored.
TEST_F(EmbeddedDistribuicaoMarchantPeso, TheChargingSpeciesIsChecked)
{
    Cliente("102");
    d->Edit_Especie->Text(QStringLiteral("2"));
    dialogs.Expect(QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! "));
    EXPECT_THROW(d->Grava(), EAbort);
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT")).isEmpty());
    d->Edit_Especie->Text(QStringLiteral("1"));
    d->Edit_EspecieExit(d->Edit_Especie);
    EXPECT_EQ(d->Label_especie->Caption(), QStringLiteral("CARTEIRA"));
    d->Grava();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_CLIENTE || ':' || ID_ESPECIE_COBRANCA FROM NORVA_VEN.DISTRIBUICAO_MARCHANT")),
              QStringList{QStringLiteral("102:1")});
}

// The client is checked at once against the agents of the order's client; the condition
// field left at "0" asks for one.
TEST_F(EmbeddedDistribuicaoMarchantPeso, ClientAndConditionRefusals)
{
    dialogs.Expect(QStringLiteral("Cliente bloqueado!"));
    EXPECT_THROW(Cliente("999"), EAbort);
    Cliente("102");
    EXPECT_FALSE(d->Label_Cliente->Caption().isEmpty());
    d->Edit_Condicao->Text(QStringLiteral("0"));
    dialogs.Expect(QStringLiteral("Informe uma Condição de Pagamento! "));
    d->Edit_CondicaoExit(d->Edit_Condicao);
}

// Changing an item's quantity writes its new weight too, and a unit price keyed in the
// detail is kept rather than replaced by the order's.
TEST_F(EmbeddedDistribuicaoMarchantPeso, AModifiedItemKeepsItsPriceAndStoresItsNewWeight)
{
    Cliente("102");
    modal.On(QStringLiteral("TF_DistribuicaoMarchantDetalhePeso"), [this](TForm&) {
        TQuery& item = d->Q_ItemDistribuicao;
        item.FieldValues(QStringLiteral("VALOR_UNITARIO"), Variant(55.5));
        item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), Variant(QStringLiteral("10010")));
        d->F_DistribuicaoMarchantDetalhePeso->DBEdit1Exit(nullptr);
        item.FieldValues(QStringLiteral("PESO_MARCHANT"), Variant(30.0));
        item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(6.0));
        d->F_DistribuicaoMarchantDetalhePeso->DBEdit2Exit(nullptr);
        d->F_DistribuicaoMarchantDetalhePeso->B_Grava->Click();
        return mrNone;
    });
    d->b_adiciona->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT 'R$' || VALOR_UNITARIO FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM")), QStringList{QStringLiteral("R$55.5")});

    d->cxRadioGroup1->ItemIndex(0); // the product's own average, 4
    modal.On(QStringLiteral("TF_DistribuicaoMarchantDetalhePeso"), [this](TForm&) {
        d->Q_ItemDistribuicao.FieldValues(QStringLiteral("QUANTIDADE"), Variant(8.0));
        d->F_DistribuicaoMarchantDetalhePeso->DBEdit2Exit(nullptr);
        d->F_DistribuicaoMarchantDetalhePeso->B_Grava->Click();
        return mrNone;
    });
    d->b_modifica->Click();
    EXPECT_EQ(Itens(), QStringList{QStringLiteral("8:32.000")});
}
