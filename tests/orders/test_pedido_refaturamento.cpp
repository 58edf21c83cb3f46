// The order detail's re-billing of a return bulletin on the scripted database: the order is
// stored and put on its load list first, the bulletin's products still to re-bill come in as
// items (traced or shipped), a product already on the order or with nothing left is skipped,
// an item's value is checked against the customer's credit, an item gives way to its
// composition, and the return invoice is checked on leaving its field.
#include "tests/orders/DetalhePedidoTeste.h"
#include "orders/RefaturamentoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include <stdexcept>

namespace {

// The scripts and the checks both find a statement by a piece of its SQL, so this text must match
// the beginning of the insert exactly. If it drifted, the checks that expect no insert would pass
// without proving anything; the tests that expect an insert use the same constant and would then
// fail.
const char* const kInsercaoItem = "insert into norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,";
// The program tag inside the SQL is part of the match, so an update of the same table that lacks
// it is not taken for this one.
const char* const kPedidoExpedido = "update /*prg #270*/ norva_ven.pedido set expedido = 1";

// The re-billing context as a test sees it: the calls in order.
class RefaturamentoGravado : public IRefaturamentoPedido {
public:
    // One list for all three recorded calls, so a test can check their order as well as their
    // arguments.
    QStringList chamadas;
    bool falhaRomaneio = false;
    // The fixed 77 comes back as the second argument of the load list call and as the
    // p_id_boletim_ocorrencia parameter.
    double IdBoletimOcorrenciaDev() const override { return 77; }
    void PedidoRefaturamento(TQuery&) override { chamadas << QStringLiteral("pedido"); }
    void geraRomaneioRefaturamento(double pedido, double boletim) override
    {
        // Recorded before the throw, so a failed load list still leaves its entry and the deletion
        // comes after it in the list.
        chamadas << QStringLiteral("romaneio %1 %2").arg(pedido).arg(boletim);
        if (falhaRomaneio) throw EDatabaseError(QStringLiteral("ORA-20001: sem veiculo"));
    }
    void excluiPedidoRefaturado(double pedido) override { chamadas << QStringLiteral("exclui %1").arg(pedido); }
};

} // namespace

// Fixture for the whole re-billing path. SetUp scripts the answers shared by the tests; a test
// then adds its bulletin or exceptions, opens the detail with AbreDetalhe and clicks through
// Adiciona or calls a handler directly.
class RefaturamentoPedido : public DetalhePedido {
protected:
    RefaturamentoGravado contexto;

    void SetUp() override
    {
        DetalhePedido::SetUp();
        Credito(0, 0);
        // The order's table belongs to its agent: the save passes.
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
        // The form reaches the context through a static pointer, which outlives a single test. It
        // points into this fixture, so TearDown has to clear it before the fixture is destroyed.
        TF_DigitacaoPedidoDetalhe::ContextoRefaturamento = &contexto;
        db->OnContaining(QStringLiteral("select permite_carregar_producao_dia from norva_ven.produto")).Returns({"PERMITE_CARREGAR_PRODUCAO_DIA"}, {{1.0}});
        // Unless a test scripts other amounts for a product, the checks below count on 4 units, a
        // weight of 2.6 and a gross weight of 2.9 left to re-bill.
        QuantidadeARefaturar();
        // The order starts without items, but the result still names its columns and gives the
        // text ones a type and size, so the dataset has its fields even with no row.
        db->OnContaining(QStringLiteral("from norva_ven.item_pedido where sequencial_pedido = :p_sequencial_pedido"))
            .ReturnsNothing({"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO",
                             Col("TIPO_UNIDADE_MEDIDA", ftString, 1), Col("MODO_EMBARQUE", ftString, 1), "PERMITE_CARREGAR_PRODUCAO_DIA",
                             "EXPEDIDO", Col("UNIDADE_MEDIDA_FATURAMENTO", ftString, 3), "VALOR_UNITARIO_FATURAMENTO",
                             "QUANTIDADE_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO", "VALOR_UNITARIO_TABELA", "QUANTIDADE_EXPEDIDO",
                             "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "TRAVA_QTDE_ITEM_REFATURADO"});
        db->OnContaining(QString::fromLatin1(kInsercaoItem)).Affects(1);
        db->OnContaining(QString::fromLatin1(kPedidoExpedido)).Affects(1);
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so nothing run from there can reach the
        // context of a finished test.
        TF_DigitacaoPedidoDetalhe::ContextoRefaturamento = nullptr;
        DetalhePedido::TearDown();
    }
    // The bulletin's rows: product, unit type, the returned item's shipping mode, traced, price.
    struct Linha {
        double produto;
        const char* tipo;
        const char* modo;
        double rastreado;
        double preco;
        // Null unless a row gives a value. The first test uses both cases: a null stays null in
        // the insert, while a given 9 is replaced by the bulletin's quantity of 8.
        Variant quantidadeFaturamento = Null;
    };
    // Scripts the bulletin query with one row per Linha. Values are matched to columns by
    // position, so the 14 values and the 14 column names must stay in step. The fixed ones include
    // a table price of 11.5, the billing unit CX, the bulletin unit UN and a bulletin quantity of
    // 8.
    void Boletim(std::vector<Linha> linhas)
    {
        ScriptRows rows;
        for (const Linha& l : linhas)
            rows.push_back({l.produto, QString::fromLatin1(l.tipo), QString::fromLatin1(l.modo), l.rastreado, l.preco, 11.5, QStringLiteral("CX"),
                            3.0, 900.0 + l.produto, l.quantidadeFaturamento, QStringLiteral("UN"), 8.0, 2.5, Null});
        db->OnContaining(QStringLiteral("from norva_ven.boletim_ocorrencia_dev b, norva_ven.boletim_ocorrencia_dev_item bi"))
            .Returns({"SEQUENCIAL_PRODUTO", Col("TIPO_UNIDADE_MEDIDA", ftString, 1), Col("MODO_EMBARQUE", ftString, 1),
                      "RASTREABILIDADE_REFATURAMENTO", "VALOR_UNITARIO", "VALOR_UNITARIO_TABELA", Col("UNIDADE_MEDIDA_FATURAMENTO", ftString, 3),
                      "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                      Col("CODIGO_UNIDADE_MEDIDA_BO", ftString, 3), "QUANTIDADE_BO", "PESO_BO", "CLIENTE_DESTINO_REFATURAMENTO"},
                     rows);
    }
    // Call it after AbreDetalhe. The log is cleared just before the click, so a statement found
    // afterwards comes from the click and not from opening the form. The context's own call list
    // is not cleared here.
    void Adiciona()
    {
        d->B_AdicionaItens->Enabled(true);
        db->ClearLog();
        d->B_AdicionaItensClick(d->B_AdicionaItens);
    }
};

TEST_F(RefaturamentoPedido, TheOrderIsStoredAndPutOnItsLoadListThenTheBulletinsProductsComeInShipped)
{
    Boletim({{601, "P", "B", 0, 0}, {602, "U", "B", 0, 0, 9.0}});
    AbreDetalhe();
    Adiciona();
    // The order number is read after the click, so the expected text carries the number the order
    // has once stored. Both sides format it from a double in the same way.
    EXPECT_EQ(contexto.chamadas, (QStringList{QStringLiteral("pedido"), QStringLiteral("pedido"), QStringLiteral("romaneio %1 77").arg(Campo("SEQUENCIAL_PEDIDO").AsFloat())}));
    EXPECT_EQ(f->MainTable->State(), dsEdit);
    const auto insercoes = db->FindAll(QString::fromLatin1(kInsercaoItem));
    ASSERT_EQ(insercoes.size(), 2u);
    // Product 601 is of type P, so its quantity is the weight 2.6 and not the 4 units; the 4 still
    // goes to the shipped quantity.
    const ExecutedStatement& peso = *insercoes[0];
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("QUANTIDADE")).ToDouble(), 2.6) << "a weight item takes the weight";
    EXPECT_EQ(peso.Param(QStringLiteral("MODO_EMBARQUE")).ToString(), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("QUANTIDADE_EXPEDIDO")).ToDouble(), 4);
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("QUANTIDADE_PESO")).ToDouble(), 2.6);
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("QUANTIDADE_PESO_BRUTO")).ToDouble(), 2.9);
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("TRAVA_QTDE_ITEM_REFATURADO")).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).ToDouble(), 1);
    EXPECT_DOUBLE_EQ(peso.Param(QStringLiteral("VALOR_UNITARIO_TABELA")).ToDouble(), 11.5);
    EXPECT_TRUE(peso.Param(QStringLiteral("QUANTIDADE_FATURAMENTO")).IsNull());
    EXPECT_TRUE(peso.SQL.contains(QStringLiteral("ROUND(ROUND(:QUANTIDADE_EXPEDIDO)+0.499)"))) << "2.6 shipped units are stored as 3";
    // Product 602 is of type U and takes the 4 units. Its billing quantity was scripted as 9, yet
    // 8 is stored, because the bulletin's unit is UN and not KG.
    const ExecutedStatement& unidade = *insercoes[1];
    EXPECT_DOUBLE_EQ(unidade.Param(QStringLiteral("QUANTIDADE")).ToDouble(), 4) << "a unit item takes the quantity";
    EXPECT_DOUBLE_EQ(unidade.Param(QStringLiteral("QUANTIDADE_FATURAMENTO")).ToDouble(), 8) << "the bulletin's quantity for a unit not KG";
    EXPECT_NE(db->Find(QString::fromLatin1(kPedidoExpedido)), nullptr) << "an untraced re-billing ships the order";
}

TEST_F(RefaturamentoPedido, ATracedReBillingLoadsTheItemsLaterAndDoesNotShipTheOrder)
{
    // The fourth value marks the row as traced. The item is inserted with its quantity locked and
    // with shipped amount and weight at 0, where the untraced row of the test before gets 4 and
    // 2.6.
    Boletim({{601, "P", "L", 1, 0}});
    AbreDetalhe();
    Adiciona();
    const ExecutedStatement* item = db->Find(QString::fromLatin1(kInsercaoItem));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Param(QStringLiteral("MODO_EMBARQUE")).ToString(), QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(item->Param(QStringLiteral("TRAVA_QTDE_ITEM_REFATURADO")).ToDouble(), 1);
    EXPECT_DOUBLE_EQ(item->Param(QStringLiteral("QUANTIDADE_EXPEDIDO")).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(item->Param(QStringLiteral("QUANTIDADE_PESO")).ToDouble(), 0);
    EXPECT_EQ(db->Find(QString::fromLatin1(kPedidoExpedido)), nullptr);
}

TEST_F(RefaturamentoPedido, AProductAlreadyOnTheOrderOrWithNothingLeftToReBillIsSkipped)
{
    Boletim({{601, "P", "B", 0, 0}, {602, "P", "B", 0, 0}, {603, "P", "B", 0, 0}});
    // The condition on the parameter limits this answer to product 601, which alone is found on
    // the order already.
    db->OnContaining(QStringLiteral("select sequencial_item_pedido from norva_ven.item_pedido where sequencial_produto"))
        .WhenParam(QStringLiteral("SEQUENCIAL_PRODUTO"), 601.0)
        .Returns({"SEQUENCIAL_ITEM_PEDIDO"}, {{55.0}});
    // Product 602 still has 3 units left but no weight. As an item of type P it is counted by
    // weight, so 0 means nothing left and it is skipped in spite of the units.
    db->OnContaining(QStringLiteral("quantidaderefaturamento"))
        .WhenParam(QStringLiteral("p_sequencial_produto"), 602.0)
        .Out(QStringLiteral("p_quantidade_refaturar"), 3.0)
        .Out(QStringLiteral("p_peso_refaturar"), 0.0)
        .Out(QStringLiteral("p_qtde_peso_bruto_refatura"), 0.0);
    AbreDetalhe();
    Adiciona();
    const auto insercoes = db->FindAll(QString::fromLatin1(kInsercaoItem));
    ASSERT_EQ(insercoes.size(), 1u);
    EXPECT_DOUBLE_EQ(insercoes[0]->Param(QStringLiteral("SEQUENCIAL_PRODUTO")).ToDouble(), 603);
    const ExecutedStatement* sp = db->Find(QStringLiteral("quantidaderefaturamento"));
    ASSERT_NE(sp, nullptr);
    EXPECT_DOUBLE_EQ(sp->Param(QStringLiteral("p_id_boletim_ocorrencia")).ToDouble(), 77);
    // The procedure is given 0 as the re-billing order, not the number of the order just stored.
    EXPECT_DOUBLE_EQ(sp->Param(QStringLiteral("p_sequencial_pedido_refatura")).ToDouble(), 0);
}

TEST_F(RefaturamentoPedido, AFailedLoadListDeletesTheOrderAndSaysSo)
{
    Boletim({{601, "P", "B", 0, 0}});
    contexto.falhaRomaneio = true;
    AbreDetalhe();
    // Only this part of the message is compared, so whatever text follows it is left open.
    dialogs.ExpectContaining(QStringLiteral("Não foi possível incluir o pedido. \r"));
    Adiciona();
    // The deletion must be the last call, after the load list that failed, and no item may have
    // been inserted by then.
    EXPECT_TRUE(contexto.chamadas.last().startsWith(QStringLiteral("exclui ")));
    EXPECT_EQ(db->Find(QString::fromLatin1(kInsercaoItem)), nullptr);
}

TEST_F(RefaturamentoPedido, ACustomerBlockedAtSefazIsRefusedAndAnUnknownStateIsAskedFirst)
{
    Boletim({{601, "P", "B", 0, 0}});
    AbreDetalhe();
    Campo("SITUACAO_SINTEGRA").AsString(QStringLiteral("B"));
    d->B_AdicionaItens->Enabled(false);
    dialogs.Expect(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."));
    // A refusal past the save still reads the items and the weight again.
    d->Q_Peso->Close();
    EXPECT_THROW(d->B_AdicionaItensClick(d->B_AdicionaItens), EAbort);
    EXPECT_TRUE(d->Q_Peso->Active());
    Campo("SITUACAO_SINTEGRA").AsString(QStringLiteral("N"));
    const QString pergunta = QStringLiteral("Não foi possível consultar o Cliente na Sefaz.\r\nDeseja continuar a digitação do pedido?\r\n"
                                            "Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.");
    // Answering no aborts and leaves the state at N, which is why the third click asks the same
    // question without the field being set again.
    dialogs.Expect(pergunta, IDNO);
    d->Q_Peso->Close();
    EXPECT_THROW(d->B_AdicionaItensClick(d->B_AdicionaItens), EAbort);
    EXPECT_TRUE(d->Q_Peso->Active());
    dialogs.Expect(pergunta, IDYES);
    d->B_AdicionaItensClick(d->B_AdicionaItens);
    // Answering yes lets the click finish and changes the state from N to F.
    EXPECT_EQ(Campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("F"));
}

TEST_F(RefaturamentoPedido, AnItemAboveTheCreditIsLeftOutAndTheOrderKeepsItsTotal)
{
    Boletim({{601, "P", "B", 0, 100}});
    Credito(0, 0, 50, 1);
    // Scripted by dataset name instead of SQL text. The customer's category has to block on the
    // limit for this refusal to be reached.
    db->OnDataSet(QStringLiteral("Q_Categoria")).Returns({"BLOQUEIO_POR_LIMITE"}, {{1.0}});
    AbreDetalhe();
    // Taken after opening and before the click, so the last check shows that the refused item's
    // value, 2.6 at 100 or 260, did not stay in the total.
    const double total = Campo("VALOR_TOTAL").AsFloat();
    dialogs.Expect(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    Adiciona();
    EXPECT_EQ(db->Find(QString::fromLatin1(kInsercaoItem)), nullptr);
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), total);
}

TEST_F(RefaturamentoPedido, AnItemWithinTheCreditAddsItsValueToTheOrder)
{
    Boletim({{601, "U", "B", 0, 10.005}});
    AbreDetalhe();
    const double total = Campo("VALOR_TOTAL").AsFloat();
    Adiciona();
    EXPECT_NE(db->Find(QString::fromLatin1(kInsercaoItem)), nullptr);
    // The item is of type U, so 4 units at 10.005 add 40.02. Rounding the price to two decimals
    // before multiplying would give 40.00 or 40.04 instead.
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), total + 40.02);
}

TEST_F(RefaturamentoPedido, AProductWithoutCompositionStaysAndOneWithItGivesWayToItsProducts)
{
    db->OnContaining(QStringLiteral("select /*prg# 8339*/ c.sequencial_produto_filho")).ReturnsNothing({"SEQUENCIAL_PRODUTO_FILHO", "QUANTIDADE"});
    // Puts one item on the order, product 501, since the composition button works on an item that
    // is already there.
    db->OnContaining(QStringLiteral("total_produto_encomenda"))
        .Returns({"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "EXPEDIDO", "VALOR_UNITARIO", "VALOR_TOTAL", Col("CODIGO_PRODUTO", ftString, 10),
                  "VALOR_TOTAL_GERAL_PEDIDO"},
                 {{1.0, 501.0, 0.0, 10.0, 100.0, QStringLiteral("8001"), 100.0}});
    AbreDetalhe();
    ASSERT_FALSE(d->Q_Item_Pedido->IsEmpty()) << "the scripted order has an item";
    d->b_Composicao->Enabled(true);
    dialogs.Expect(QStringLiteral("Este produto não possui composição!"));
    db->ClearLog();
    EXPECT_THROW(d->b_ComposicaoClick(d->b_Composicao), EAbort);
    EXPECT_EQ(db->Find(QStringLiteral("insert into /*prg# 8339*/ norva_ven.item_pedido")), nullptr);

    // Replaces the empty answer given above for the same query, so the later script has to win
    // over the earlier one.
    db->OnContaining(QStringLiteral("select /*prg# 8339*/ c.sequencial_produto_filho"))
        .Returns({"SEQUENCIAL_PRODUTO_FILHO", "QUANTIDADE"}, {{701.0, 1.0}, {702.0, 2.0}});
    db->OnContaining(QStringLiteral("insert into /*prg# 8339*/ norva_ven.item_pedido")).Affects(1);
    db->OnContaining(QStringLiteral("delete from norva_ven.item_pedido")).Affects(1);
    // Drops the statements of the refused attempt, so the two inserts counted below belong to the
    // second click.
    db->ClearLog();
    d->b_ComposicaoClick(d->b_Composicao);
    const auto novos = db->FindAll(QStringLiteral("insert into /*prg# 8339*/ norva_ven.item_pedido"));
    ASSERT_EQ(novos.size(), 2u);
    // The inserts follow the order of the composition rows: 701 first, then 702.
    EXPECT_DOUBLE_EQ(novos[1]->Param(QStringLiteral("SEQUENCIAL_PRODUTO")).ToDouble(), 702);
    EXPECT_EQ(novos[0]->Param(QStringLiteral("TIPO_UNIDADE_MEDIDA")).ToString(), QStringLiteral("P")) << "no bulletin read: by weight";
}

TEST_F(RefaturamentoPedido, TheReturnInvoiceMustBeOpenAskForABulletinAndBelongToTheOrdersCustomer)
{
    AbreDetalhe();
    // The field needs a value before the exit handler runs, as the handler looks this invoice up
    // together with the order's customer.
    Campo("NOTA_DEVOLUCAO").AsFloat(321);
    db->OnContaining(QStringLiteral("where t.sequencial_nota_entrada = :sequencial_nota_entrada")).ReturnsNothing({"NOTA_ENTRADA", "SERIE"});
    dialogs.Expect(QStringLiteral("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!"));
    EXPECT_THROW(d->DBNotaDevolucaoExit(d->DBNotaDevolucao), EAbort);
    // The flag stays false after the abort and turns true only once the second lookup below
    // returns a row.
    EXPECT_FALSE(d->NotaDevolucao_Ok);
    const ExecutedStatement* nota = db->Find(QStringLiteral("where t.sequencial_nota_entrada = :sequencial_nota_entrada"));
    ASSERT_NE(nota, nullptr);
    EXPECT_DOUBLE_EQ(nota->Param(QStringLiteral("codigo_cliente")).ToDouble(), Campo("CODIGO_CLIENTE").AsFloat());

    db->OnContaining(QStringLiteral("where t.sequencial_nota_entrada = :sequencial_nota_entrada"))
        .Returns({"NOTA_ENTRADA", Col("SERIE", ftString, 3)}, {{4455.0, QStringLiteral("1")}});
    d->DBNotaDevolucaoExit(d->DBNotaDevolucao);
    EXPECT_TRUE(d->NotaDevolucao_Ok);
    // The description is built from the number and the series of the row found, 4455 and 1, and
    // the number also goes to a field of its own.
    EXPECT_EQ(Campo("DESC_ENTRADA_DEV").AsString(), QStringLiteral("Nota: 4455 Série: 1"));
    EXPECT_DOUBLE_EQ(Campo("NRO_NOTA_DEV").AsFloat(), 4455);
    // F3 opens the lookup only while its button is on.
    int buscas = 0;
    // Swapping the button's click handler for a counter shows whether the key reached the button,
    // without opening a real lookup. Of the two presses below, only the one made with the button
    // on may count.
    d->b_nota_dev->OnClick = [&](TObject*) { ++buscas; };
    Word f3 = 114;
    d->b_nota_dev->Enabled(false);
    d->DBNotaDevolucaoKeyDown(d->DBNotaDevolucao, f3, {});
    d->b_nota_dev->Enabled(true);
    d->DBNotaDevolucaoKeyDown(d->DBNotaDevolucao, f3, {});
    EXPECT_EQ(buscas, 1);
}
