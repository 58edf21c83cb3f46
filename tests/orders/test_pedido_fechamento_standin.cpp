// Every statement of the order detail's closing, reopening, screen lock and leaving,
// gathered from scripted runs of its routines, prepares on the embedded stand-in.
#include "tests/orders/DetalhePedidoTeste.h"
#include "tests/orders/StandInTeste.h"

namespace {

class FechamentoNoStandIn : public DetalhePedido {};

TEST_F(FechamentoNoStandIn, EveryStatementOfTheClosingAndReopeningPrepares)
{
    dialogs.Allow(QString());
    Credito(0, 0);
    db->OnContaining(QStringLiteral("sum(case when nvl(i.cancelado, 0) = 1"))
        .Returns({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO", "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM", "TOTAL_PRODUTO_ENCOMENDA",
                  "VALOR_UNITARIO"},
                 {{1.0, 0.0, 10.0, 1.0, 0.0, 0.0}});
    db->OnContaining(QStringLiteral("select permite_reabrir_pedido")).Returns({"PERMITE_REABRIR_PEDIDO"}, {{1.0}});
    db->OnContaining(QStringLiteral("tipo from norva_fin.especie_cobranca where")).Returns({"TIPO"}, {{"BO"}});
    db->OnContaining(QStringLiteral("where transf_sequencial_pedido = :sequencial_pedido")).Returns({"QTD"}, {{0.0}});
    db->OnContaining(QStringLiteral("r.numero_lacre is not null")).Returns({"QTD"}, {{0.0}});
    db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    db->OnContaining(QStringLiteral("select 1 from norva_ven.pedido where sequencial_pedido_origem")).Returns({"1"}, {{1.0}});
    pedido[QStringLiteral("DISTRIBUICAO_REDE")] = 1.0;
    pedido[QStringLiteral("ID_ESPECIE_COBRANCA")] = 2.0;
    AbreDetalhe();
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
    db->OnContaining(QStringLiteral("pkg_pedido.validar_pedido")).Affects(1).CommitsItself();
    passo([&] { d->B_FecharPedidoClick(d->B_FecharPedido); });
    d->gbAdicionaItensBO->Visible(false);
    if (!d->MainTable->Active()) d->MainTable->Open();
    if (d->MainTable->State() == dsBrowse) d->MainTable->Edit();
    passo([&] { d->reabrePedido(); });
    Campo("DISTRIBUICAO_REDE").AsFloat(0);
    passo([&] { d->reabrePedido(); });
    passo([&] { d->habilitaTelaSituacao(); });
    Campo("FECHADO").AsFloat(1);
    passo([&] { d->habilitaTelaSituacao(); });
    Campo("SEQUENCIAL_PEDIDO_ORIGEM").AsFloat(77);
    passo([&] { d->liberaObservacoesDistribuicao(); });
    Campo("SEQUENCIAL_PEDIDO_ORIGEM").Clear();
    Campo("FECHADO").AsFloat(0);
    f->origem = QStringLiteral("BO");
    dialogs.Expect(QString::fromUtf8("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                   mrYes);
    passo([&] {
        bool podeFechar = true;
        d->FormCloseQuery(d.get(), podeFechar);
    });
    // The item commands as the list moves, and the cut guard's reading of the item.
    passo([&] { d->Q_Item_PedidoAfterScroll(d->Q_Item_Pedido.get()); });
    passo([&] { d->permiteCortarItem(QStringLiteral("Item"), 1); });

    QStringList textos = TextosEnviados(db.db());
    d.reset();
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

} // namespace
