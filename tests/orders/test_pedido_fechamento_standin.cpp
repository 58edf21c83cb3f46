// Every statement of the order detail's closing, reopening, screen lock and leaving, and of
// its mix, card link and re-billing, gathered from scripted runs of its routines, prepares
// on the embedded stand-in.
#include "tests/orders/DetalhePedidoTeste.h"
#include "tests/orders/StandInTeste.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

class FechamentoNoStandIn : public DetalhePedido {};

TEST_F(FechamentoNoStandIn, EveryStatementOfTheClosingAndReopeningPrepares)
{
    dialogs.Allow(QString());
    Credito(0, 0);
    // One item with EXPEDIDO 0 and a total of 10 but a unit value of 0, the condition named by the
    // question that is expected at the leaving.
    db->OnContaining(QStringLiteral("total_produto_encomenda"))
        .Returns({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO", "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM", "TOTAL_PRODUTO_ENCOMENDA",
                  "VALOR_UNITARIO"},
                 {{1.0, 0.0, 10.0, 1.0, 0.0, 0.0}});
    db->OnContaining(QStringLiteral("select permite_reabrir_pedido")).Returns({"PERMITE_REABRIR_PEDIDO"}, {{1.0}});
    db->OnContaining(QStringLiteral("tipo from norva_fin.especie_cobranca where")).Returns({"TIPO"}, {{"BO"}});
    db->OnContaining(QStringLiteral("where transf_sequencial_pedido = :sequencial_pedido")).Returns({"QTD"}, {{0.0}});
    db->OnContaining(QStringLiteral("r.numero_lacre is not null")).Returns({"QTD"}, {{0.0}});
    db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    db->OnContaining(QStringLiteral("select 1 from norva_ven.pedido where sequencial_pedido_origem")).Returns({"1"}, {{1.0}});
    // Set before AbreDetalhe so that the order opens with 1; the first reabrePedido is meant for
    // this value and the second for 0.
    pedido[QStringLiteral("DISTRIBUICAO_REDE")] = 1.0;
    pedido[QStringLiteral("ID_ESPECIE_COBRANCA")] = 2.0;
    AbreDetalhe();
    // A routine that throws halfway still counts for what it had sent, so the later ones run too.
    // The price is that an early stop goes unseen here; the marker phrases at the end are what
    // reveal it. An exception not derived from std::exception still escapes.
    const auto passo = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception&) {
            // only the statements sent count
        }
    };
    passo([&] { d->fechaPedido(); });
    // A re-billed order closed by its button marks its occurrence report.
    Campo("FECHADO").AsFloat(0);
    d->B_FecharPedido->Caption(QStringLiteral("&Fechar"));
    d->gbAdicionaItensBO->Visible(true);
    // Added only now, so the direct fechaPedido above ran without this answer and the click runs
    // with it. CommitsItself scripts a procedure that commits on its own, outside the caller's
    // transaction.
    db->OnContaining(QStringLiteral("pkg_pedido.validar_pedido")).Affects(1).CommitsItself();
    passo([&] { d->B_FecharPedidoClick(d->B_FecharPedido); });
    d->gbAdicionaItensBO->Visible(false);
    // The click may have closed or posted the dataset, or thrown before finishing, so the open
    // edit that the reopening starts from is restored here instead of assumed.
    if (!d->MainTable->Active()) d->MainTable->Open();
    if (d->MainTable->State() == dsBrowse) d->MainTable->Edit();
    passo([&] { d->reabrePedido(); });
    Campo("DISTRIBUICAO_REDE").AsFloat(0);
    passo([&] { d->reabrePedido(); });
    passo([&] { d->habilitaTelaSituacao(); });
    Campo("FECHADO").AsFloat(1);
    // Second pass of the screen lock, now with FECHADO forced to 1; the first took the order as
    // the two reopenings left it.
    passo([&] { d->habilitaTelaSituacao(); });
    Campo("SEQUENCIAL_PEDIDO_ORIGEM").AsFloat(77);
    passo([&] { d->liberaObservacoesDistribuicao(); });
    // The origin 77 serves only the call above; it is cleared so that the leaving runs on an order
    // without an origin.
    Campo("SEQUENCIAL_PEDIDO_ORIGEM").Clear();
    Campo("FECHADO").AsFloat(0);
    f->origem = QStringLiteral("BO");
    dialogs.Expect(QString::fromUtf8("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                   mrYes);
    // The scripted yes lets FormCloseQuery go on past its question. podeFechar is there because
    // the handler takes it by reference; its final value is not looked at.
    passo([&] {
        bool podeFechar = true;
        d->FormCloseQuery(d.get(), podeFechar);
    });
    // The item commands as the list moves, and the cut guard's reading of the item.
    passo([&] { d->Q_Item_PedidoAfterScroll(d->Q_Item_Pedido.get()); });
    passo([&] { d->permiteCortarItem(QStringLiteral("Item"), 1); });

    // Copied before the form is destroyed, so statements sent by its destruction stay out of the
    // list.
    QStringList textos = TextosEnviados(db.db());
    d.reset();
    // No problems is also what an empty list would give, so the markers below prove that the
    // routines really got as far as sending their statements. They match as case-insensitive
    // fragments.
    const QStringList problemas = ProblemasNoStandIn(textos);
    // The closing's own statements are among them.
    for (const char* marca : {"pkg_pedido.validar_pedido", "desfaz_pedido_distrib_rede", "set fechado = 0, situacao_producao = null",
                              "revalidar_pedido = 1", "permite_reabrir_pedido", "transf_sequencial_pedido = :sequencial_pedido",
                              "r.numero_lacre is not null", "nf.situacao = 'd'", "count(distinct ec.id_especie_cobranca)",
                              "nvl(distribuicao_rede, 0) distribuicao_rede", "delete /*prg# 8339*/",
                              "set pendente_refaturamento = 1",
                              "count(ipl.id_item_pedido_lote) tem_item_lote"})
        EXPECT_FALSE(textos.filter(QString::fromLatin1(marca), Qt::CaseInsensitive).isEmpty()) << marca;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QStringLiteral("\n")).toStdString();
}

// The mix, the card link and the re-billing, each run once on scripted answers.
TEST_F(FechamentoNoStandIn, EveryStatementOfTheMixCardLinkAndReBillingPrepares)
{
    dialogs.Allow(QString());
    // Stands for the user in the search window: it presses the locate button, which sends the
    // search, and then cancels. The cast relies on the registered name and the class being the
    // same.
    modal.Always(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& f) {
        try {
            static_cast<TF_PesquisaGlobal5&>(f).B_LocalizaClick(nullptr);
        } catch (const std::exception&) {
            // only the statement counts
        }
        // With a cancel nothing is picked, which is why the return invoice number is entered by
        // hand further down.
        return mrCancel;
    });
    Credito(0, 0);
    db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    // Consistent figures this time: 10 units at 10.0 give the total of 100.0. The unit value lies
    // below the minimum price of 12.5 scripted next.
    db->OnContaining(QStringLiteral("total_produto_encomenda"))
        .Returns({"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "EXPEDIDO", "VALOR_UNITARIO", "TOTAL_QUANTIDADE_ITEM", "ID_CAMPANHA_FIFO",
                  "QUANTIDADE_ITEM_FATOR", Col("CODIGO_PRODUTO", ftString, 10), "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_PRODUTO_ENCOMENDA"},
                 {{1.0, 501.0, 0.0, 10.0, 10.0, 0.0, 5.0, QStringLiteral("8001"), 100.0, 0.0}});
    db->OnContaining(QStringLiteral("norva_ven.pkg_tabela_preco.ppl_tabela_preco("))
        .Returns({"PRECO_MINIMO", "PRECO_MINIMO_TABELA", "PESO_MINIMO_NEGOCIADO"}, {{12.5, 13.5, 3.0}});
    db->OnContaining(QStringLiteral("from norva_fin.especie_cobranca where id_especie_cobranca"))
        .Returns({"TIPO", "ID_INTEGRACAO_API", "TIPO_INTEGRACAO_API", "ID_AUTO_TEXTO_INTEGRACAO"}, {{QStringLiteral("CT"), 3.0, 0.0, Null}});
    // One bulletin product, 601, billed as product 1501. Its unit value is 0 beside a table value
    // of 11.5, and the billing quantity is null beside a bulletin quantity of 8.
    db->OnContaining(QStringLiteral("from norva_ven.boletim_ocorrencia_dev b, norva_ven.boletim_ocorrencia_dev_item bi"))
        .Returns({"SEQUENCIAL_PRODUTO", Col("TIPO_UNIDADE_MEDIDA", ftString, 1), Col("MODO_EMBARQUE", ftString, 1),
                  "RASTREABILIDADE_REFATURAMENTO", "VALOR_UNITARIO", "VALOR_UNITARIO_TABELA", Col("UNIDADE_MEDIDA_FATURAMENTO", ftString, 3),
                  "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                  Col("CODIGO_UNIDADE_MEDIDA_BO", ftString, 3), "QUANTIDADE_BO", "PESO_BO", "CLIENTE_DESTINO_REFATURAMENTO"},
                 {{601.0, QStringLiteral("P"), QStringLiteral("B"), 0.0, 0.0, 11.5, QStringLiteral("CX"), 3.0, 1501.0, Null,
                   QStringLiteral("UN"), 8.0, 2.5, Null}});
    QuantidadeARefaturar();
    db->OnContaining(QStringLiteral("select /*prg# 8339*/ c.sequencial_produto_filho")).Returns({"SEQUENCIAL_PRODUTO_FILHO", "QUANTIDADE"}, {{701.0, 1.0}});
    db->OnContaining(QStringLiteral("where t.sequencial_nota_entrada = :sequencial_nota_entrada"))
        .Returns({"NOTA_ENTRADA", Col("SERIE", ftString, 3)}, {{4455.0, QStringLiteral("1")}});
    pedido[QStringLiteral("QUANTIDADE_PREVISTA")] = 10.0;
    AbreDetalhe();
    f->vExibirQtdeNegociadaMixProduto = true;
    const auto passo = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception&) {
            // only the statements sent count
        }
    };
    // The mix: "&Calcular" and the price release's lookup.
    Campo("RESTANTE_MIX_PRODUTO").AsFloat(0);
    // The handler is called directly, so the button is first put in the state in which a user
    // could have clicked it; the same goes for the two buttons of the re-billing.
    d->btnCalcular->Enabled(true);
    passo([&] { d->btnCalcularClick(d->btnCalcular); });
    // The card link: a card kind, its deletion guard.
    passo([&] { d->ExcluiSuperLinkCartao(); });
    passo([&] { d->GeraSuperLinkCartao(); });
    // The re-billing: the bulletin's products, a composition, the return invoice.
    if (!d->MainTable->Active()) d->MainTable->Open();
    if (d->MainTable->State() == dsBrowse) d->MainTable->Edit();
    d->B_AdicionaItens->Enabled(true);
    passo([&] { d->B_AdicionaItensClick(d->B_AdicionaItens); });
    d->b_Composicao->Enabled(true);
    passo([&] { d->b_ComposicaoClick(d->b_Composicao); });
    // The composition may have posted the record. The NOTA_DEVOLUCAO assignment below stands
    // outside passo, so an exception there would end the test.
    if (d->MainTable->State() == dsBrowse) d->MainTable->Edit();
    passo([&] { d->b_nota_devClick(d->b_nota_dev); });
    Campo("NOTA_DEVOLUCAO").AsFloat(321);
    passo([&] { d->DBNotaDevolucaoExit(d->DBNotaDevolucao); });

    QStringList textos = TextosEnviados(db.db());
    // The price release reads its lookup only with the release screen installed; its text is the query's.
    textos << d->Q_LiberacaoPreco->SQL.Text() << d->UpdQ_Item_Refaturado->InsertSQL.Text();
    // The two component texts appended above belong to this form and must be read before it goes.
    // A marker found in one of them shows what the component holds, not that a run sent it.
    d.reset();
    const QStringList problemas = ProblemasNoStandIn(textos);
    for (const char* marca : {"from norva_ven.liberacao_preco l", "valor_unitario_minimo = :preco_minimo", "id_auto_texto_integracao",
                              "select order_number_link from norva_ven.pedido", "norva_ven.boletim_ocorrencia_dev_item bi",
                              "where sequencial_produto = :sequencial_produto and sequencial_pedido = :sequencial_pedido",
                              "quantidaderefaturamento", "where sequencial_pedido = :p_sequencial_pedido",
                              "insert into norva_ven.item_pedido (sequencial_item_pedido", "set expedido = 1 where sequencial_pedido",
                              "c.sequencial_produto_filho", "select /*prg# 8339*/ permite_carregar_producao_dia",
                              "insert into /*prg# 8339*/ norva_ven.item_pedido", "t.sequencial_nota_entrada \"chave\"",
                              "where t.sequencial_nota_entrada = :sequencial_nota_entrada"})
        EXPECT_FALSE(textos.filter(QString::fromLatin1(marca), Qt::CaseInsensitive).isEmpty()) << marca;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QStringLiteral("\n")).toStdString();
}

} // namespace
