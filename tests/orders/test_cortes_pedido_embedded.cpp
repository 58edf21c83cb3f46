// Cuts of order items on the embedded demo database: a cut recorded on the item with what is
// left, its refusals, a second cut, the cut list's weights and units, the reclaiming of the
// chosen whole cuts with what the stock has recorded, and the discarding of cuts.
#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Menus.h"
#include "framework/dialogs/NumEdit.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

// The order screen as the cut screens see it: order 2001 of client 101, its item 3001.
class PedidoCortesDeTeste : public IPedidoCortes {
public:
    PedidoCortesDeTeste()
    {
        pedido_.SQL.Text(QStringLiteral("SELECT P.*, 101 CODIGO_ENTIDADE_CLIENTE FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 2001"));
        pedido_.Open();
        item_.SQL.Text(QStringLiteral("SELECT I.*, PR.CODIGO_PRODUTO, PR.DESCRICAO FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR "
                                      "WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_ITEM_PEDIDO = :ITEM"));
        cliente_.SQL.Text(QStringLiteral("SELECT :CODIGO_ENTIDADE CODIGO_ENTIDADE, :CODIGO_EMPRESA CODIGO_EMPRESA, 'P' TIPO_LIMITE_PEDIDO FROM DUAL"));
    }
    void AbreItem(double item)
    {
        item_.Close();
        item_.ParamByName(QStringLiteral("ITEM")).Value(Variant(item));
        item_.Open();
    }
    TQuery& Pedido() override { return pedido_; }
    TQuery& ItemPedido() override { return item_; }
    TQuery& Cliente() override { return cliente_; }
    bool UltrapassouLimiteCredito(bool, double valor) override
    {
        valores.push_back(valor);
        return recusaCredito;
    }
    bool UltrapassouLimitePedido(double) override { return false; }
    bool UltrapassouLimiteDia(double) override { return false; }

    bool recusaCredito = false;
    std::vector<double> valores;

private:
    TQuery pedido_{QStringLiteral("Data_Base")}, item_{QStringLiteral("Data_Base")}, cliente_{QStringLiteral("Data_Base")};
};

class CortesEmbutidos : public DemoEmbutidoTest {
protected:
    PedidoCortesDeTeste pedido;

    void SetUp() override
    {
        // Item 3001: 120 units of 12 kg on average, 120 originally.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE_ORIGINAL = 120, PESO_MEDIO_ESTOQUE = 12, "
                                    "EXPEDIDO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
        pedido.AbreItem(3001);
    }
    QString Item(double item, const char* colunas)
    {
        const QStringList v = demo.Valores(QStringLiteral("SELECT ") + QString::fromLatin1(colunas) +
                                           QStringLiteral(" FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = ") + QString::number(item));
        return v.isEmpty() ? QString() : v.front();
    }
    void Corta(double quantidade, const QString& justificativa)
    {
        TF_DigitacaoPedidoCorteProduto corte(nullptr, pedido);
        corte.FormShow(&corte);
        corte.nedtQtdeCortar->Value(quantidade);
        corte.mmJustificativa->Lines().Text(justificativa);
        corte.btnCortarProduto->Click();
    }
};

TEST_F(CortesEmbutidos, ACutKeepsWhatIsLeftAndRecordsTheCutOnTheItem)
{
    {
        TF_DigitacaoPedidoCorteProduto corte(nullptr, pedido);
        corte.FormShow(&corte);
        EXPECT_EQ(corte.lblProduto->Caption(), QStringLiteral("10010 - PICANHA BOVINA RESFRIADA"));
        EXPECT_EQ(corte.lblQuantidade->Caption(), QStringLiteral("120 UN"));
        EXPECT_EQ(corte.lblValorUnitario->Caption(), QStringLiteral("62,9000"));
        EXPECT_EQ(corte.nedtQtdeCortar->Decimals(), 0);
        corte.Show();
        corte.nedtQtdeCortar->Value(20);
        corte.mmJustificativa->Lines().Text(QStringLiteral("Falta de estoque"));
        EXPECT_TRUE(SalvaTela(corte.Widget()->grab().toImage(), QStringLiteral("corte_produto.png")));
        // The command from the screen's pop-up menu.
        TMenuItem* cortar = corte.Find<TMenuItem>(QStringLiteral("CortarProduto1"));
        ASSERT_NE(cortar, nullptr);
        EXPECT_EQ(cortar->Caption(), QStringLiteral("&Cortar Produto"));
        cortar->Click();
    }
    EXPECT_EQ(Item(3001, "QUANTIDADE || '|' || QUANTIDADE_CORTE || '|' || QUANTIDADE_RESGATADA || '|' || JUSTIFICATIVA_CORTE || '|' || "
                         "USUARIO_CORTE || '|' || EXPEDIDO"),
              QStringLiteral("100|20|0|Falta de estoque|NORVA|0"));
    // A second cut adds to the first and starts the reclaimed amount again.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = 5 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    pedido.AbreItem(3001);
    Corta(30, QStringLiteral("Segundo corte"));
    EXPECT_EQ(Item(3001, "QUANTIDADE || '|' || QUANTIDADE_CORTE || '|' || QUANTIDADE_RESGATADA || '|' || JUSTIFICATIVA_CORTE"),
              QStringLiteral("70|50|0|Segundo corte"));
}

TEST_F(CortesEmbutidos, ACutOfMoreThanTheItemHoldsLeavesNothingAndMarksItShipped)
{
    // 120 originally, 10 cut already, only 15 left on the order: a cut of 100 leaves 0.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 15, QUANTIDADE_CORTE = 10 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    pedido.AbreItem(3001);
    Corta(100, QStringLiteral("Cliente cancelou"));
    EXPECT_EQ(Item(3001, "QUANTIDADE || '|' || QUANTIDADE_CORTE || '|' || EXPEDIDO"), QStringLiteral("0|110|1"));
}

TEST_F(CortesEmbutidos, ACutIsRefusedWithoutQuantityWithoutReasonAndBeyondTheOriginal)
{
    dialogs.Expect(QString::fromUtf8("A quantidade à cortar deve ser maior que zero!"));
    EXPECT_THROW(Corta(0, QStringLiteral("x")), EAbort);
    dialogs.Expect(QStringLiteral("A Justificativa deve ser preenchida!"));
    EXPECT_THROW(Corta(5, QStringLiteral("  ")), EAbort);
    dialogs.Expect(QString::fromUtf8("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!"));
    EXPECT_THROW(Corta(121, QStringLiteral("x")), EAbort);
    EXPECT_EQ(Item(3001, "QUANTIDADE || '|' || NVL(QUANTIDADE_CORTE, 0)"), QStringLiteral("120|0"));
}

TEST_F(CortesEmbutidos, TheListShowsTheCutInWeightAndUnitsAndReclaimsWhatTheStockHas)
{
    // A weight item of order 2000 (same client) cut by 20 kg of 16 kg boxes: 1.25 boxes, shown
    // as 2; product 4 has 80 boxes and 960 kg in stock. A unit item cut by 5 with 2 in stock.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, QUANTIDADE_CORTE, PESO_MEDIO_ESTOQUE, MODO_EMBARQUE) "
                                "VALUES (3900, 2000, 4, 10, 30, 'P', 20, 16, 'B')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, QUANTIDADE_CORTE, PESO_MEDIO_ESTOQUE, MODO_EMBARQUE) "
                                "VALUES (3901, 2000, 1, 0, 10, 'U', 5, 12, 'B')"));
    demo.Executa(QStringLiteral("INSERT INTO NF_SALDO_DISPONIVEL_PRODUTO (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) "
                                "VALUES (1, 0, 1, 2, 24)"));
    TF_DigitacaoPedidoListaCortesProdutos lista(nullptr, pedido);
    lista.FormShow(&lista);
    // Both grids wear the banded "Windows Standard" sheet: white and light rows, the
    // selection in its own colour with white text.
    for (TcxGridDBBandedTableView* v : {lista.cxGridPendentesDBBTV, lista.cxGridDescartadosDBBTV}) {
        EXPECT_EQ(v->Styles.Content, clWhite);
        EXPECT_EQ(v->Styles.ContentEven, 15593713);
        EXPECT_EQ(v->Styles.ContentOdd, clWhite);
        EXPECT_EQ(v->Styles.Selection, 6956042);
        EXPECT_EQ(v->Styles.SelectionText, clWhite);
    }
    TQuery& q = *lista.Q_Pendentes;
    ASSERT_EQ(q.RecordCount(), 2);
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3900.0)));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO_CORTE")).AsFloat(), 20);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("QTDE_CORTE")).AsFloat(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDO")).AsString(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).AsFloat(), 600);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("DISPONIVEL_CAIXA")).AsFloat(), 80);
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3901.0)));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO_CORTE")).AsFloat(), 60);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("QTDE_CORTE")).AsFloat(), 5);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("DISPONIVEL_CAIXA")).AsFloat(), 2);
    // Only the current order: order 2001 has no cut.
    lista.rdgTipoFiltro->ItemIndex(1);
    lista.rdgTipoFiltroClick(lista.rdgTipoFiltro);
    EXPECT_TRUE(lista.Q_Pendentes->IsEmpty());
    EXPECT_FALSE(lista.btnRecuperar->Enabled());
    lista.rdgTipoFiltro->ItemIndex(0);
    lista.rdgTipoFiltroClick(lista.rdgTipoFiltro);
    lista.Show();
    EXPECT_TRUE(SalvaTela(lista.Widget()->grab().toImage(), QStringLiteral("lista_cortes_produtos.png")));

    // Nothing chosen.
    dialogs.Expect(QString::fromUtf8("Não há itens selecionados para recuperar!"));
    EXPECT_THROW(lista.btnRecuperarClick(lista.btnRecuperar), EAbort);
    // All chosen, the credit limit passed: nothing is reclaimed.
    lista.btnSelecionarTodosClick(lista.btnSelecionarTodos);
    pedido.recusaCredito = true;
    dialogs.Expect(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    EXPECT_THROW(lista.btnRecuperarClick(lista.btnRecuperar), EAbort);
    ASSERT_FALSE(pedido.valores.empty());
    // Both products are sold by the kilo: 20 kg of 30 and 60 kg (5 units of 12) of 10.
    EXPECT_DOUBLE_EQ(pedido.valores.back(), 1200);
    pedido.recusaCredito = false;
    lista.btnRecuperarClick(lista.btnRecuperar);
    // Into order 2001 the whole cuts: its unit item of product 1 grows by the 5 units cut
    // (only 2 in stock); product 4 comes in as a new item of the 20 kg cut. The cut items
    // record as reclaimed the units the stock has: 2 boxes of the 20 kg, 2 of the 5 units.
    EXPECT_EQ(Item(3001, "QUANTIDADE"), QStringLiteral("125"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT QUANTIDADE || '|' || VALOR_UNITARIO || '|' || TIPO_UNIDADE_MEDIDA FROM NORVA_VEN.ITEM_PEDIDO "
                                          "WHERE SEQUENCIAL_PEDIDO = 2001 AND SEQUENCIAL_PRODUTO = 4")),
              QStringList{QStringLiteral("20|30|P")});
    EXPECT_EQ(Item(3900, "QUANTIDADE_RESGATADA"), QStringLiteral("2"));
    EXPECT_EQ(Item(3901, "QUANTIDADE_RESGATADA"), QStringLiteral("2"));
    // The unit cut stays pending with the 3 the stock lacked.
    lista.rdgTipoFiltroClick(lista.rdgTipoFiltro);
    ASSERT_TRUE(lista.Q_Pendentes->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3901.0)));
}

TEST_F(CortesEmbutidos, DiscardedCutsLeaveThePendingListForTheDiscardedOne)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 12 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    TF_DigitacaoPedidoListaCortesProdutos lista(nullptr, pedido);
    lista.FormShow(&lista);
    ASSERT_EQ(lista.Q_Pendentes->RecordCount(), 1);
    EXPECT_TRUE(lista.Q_Descartados->IsEmpty());
    dialogs.Expect(QString::fromUtf8("Não há itens selecionados para realizar o descarte!"));
    EXPECT_THROW(lista.btnDescartarClick(lista.btnDescartar), EAbort);
    lista.btnInverterSelecaoClick(lista.btnInverterSelecao);
    dialogs.Expect(QString::fromUtf8("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"), mrYes);
    // From the list's pop-up menu, which also holds "&Recuperar".
    ASSERT_NE(lista.Find<TMenuItem>(QStringLiteral("Recuperar1")), nullptr);
    EXPECT_EQ(lista.Find<TMenuItem>(QStringLiteral("Recuperar1"))->Caption(), QStringLiteral("&Recuperar"));
    lista.Find<TMenuItem>(QStringLiteral("Descartar1"))->Click();
    EXPECT_TRUE(lista.Q_Pendentes->IsEmpty());
    ASSERT_EQ(lista.Q_Descartados->RecordCount(), 1);
    EXPECT_EQ(Item(3001, "USUARIO_DESCARTE"), QStringLiteral("NORVA"));
}

} // namespace
