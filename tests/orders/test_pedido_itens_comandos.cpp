// The order detail's item commands as the user moves through the items: which of "Inclui",
// "Altera", "Exclui" and the two cut buttons each order state leaves usable, and the cut
// guard of an item already in shipping.
#include "tests/orders/DetalhePedidoTeste.h"
#include "platform/ui/StdCtrls.h"

namespace {
// Checks which item commands of the order detail are enabled after the list moves to a row, and
// when an item may be cut. The database is scripted: a test registers replies by a piece of the
// SQL text, and the detail's queries then read those replies. Item feeds one order line with a
// given shipped count, the table test sets the order's fields around it, and Comandos gives the
// buttons to be preset. Replies have to be registered before the query that reads them is opened.
QString U8I(const char* s) { return QString::fromUtf8(s); }

// 1 on, 0 off, -1 left as it was.
constexpr int kMantem = -1;
} // namespace

class ComandosItensPedido : public DetalhePedido {
protected:
    // The base set-up comes first because the lines after it use db, which it prepares.
    void SetUp() override
    {
        DetalhePedido::SetUp();
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    }
    // One item on the list, with lots shipped or not.
    void Item(double expedido)
    {
        // Registers the one-row reply and then reopens the list. Without the reopening the query
        // would keep the EXPEDIDO of the case before.
        db->OnContaining(QStringLiteral("total_produto_encomenda"))
            .Returns({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO", "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM"},
                     {{1.0, expedido, 100.0, 10.0}});
        d->Q_Item_Pedido->Close();
        d->Q_Item_Pedido->Open();
    }
    // Used to preset the five buttons together; a button missing here would start a case in
    // whatever state the previous one left it.
    std::vector<TSpeedButton*> Comandos() const
    {
        return {d->B_Adiciona, d->B_Altera, d->B_Exclui, d->btnListaCortesProdutos, d->btnCortarProdutoPedido};
    }
};

TEST_F(ComandosItensPedido, EachOrderStateLeavesItsItemCommandsUsable)
{
    // The first fields describe the order, the configuration and the screen it was opened from;
    // the last four are the expected states. cortes stands for both cut buttons, which are
    // expected to move together.
    struct Caso {
        const char* nome;
        double fechado;
        Variant pedidoOrigem;
        const char* calculo;
        const char* forma;
        const char* condicao;
        double refaturado;
        Variant lacre;
        double modoEmbarque;
        const char* situacao;
        double expedido;
        const char* origem;
        int adiciona, altera, exclui, cortes;
    };
    // A kMantem entry says that the handler must not touch the button. In "open, lots shipped" the
    // add button stays on when it began on and off when it began off, while delete ends off from
    // either start.
    const Caso casos[] = {
        {"closed", 1, Null, "", "R", "ABERTO", 0, Null, 0, "Incompleto", 0, "CA", 0, 1, 0, 0},
        {"copied from another order", 0, 5.0, "", "N", "ABERTO", 0, Null, 0, "Incompleto", 0, "CA", 0, 1, 0, 0},
        {"closed under METODO_C", 1, Null, "METODO_C", "N", "ABERTO", 0, Null, 0, "Incompleto", 0, "CA", 0, 1, 0, 0},
        {"METODO_C", 0, Null, "METODO_C", "N", "FATURADO", 0, Null, 0, "Incompleto", 1, "CA", kMantem, kMantem, kMantem, kMantem},
        {"billed", 0, Null, "", "N", "FATURADO", 0, Null, 0, "Faturado", 0, "BO", 0, kMantem, 0, 0},
        {"re-billed, outside the re-billing", 0, Null, "", "N", "ABERTO", 1, Null, 0, "Incompleto", 0, "CA", 0, kMantem, 0, 0},
        {"re-billed, in the re-billing", 0, Null, "", "N", "ABERTO", 1, Null, 0, "Incompleto", 0, "BO", 0, 1, 1, 0},
        {"open, no lots", 0, Null, "", "N", "ABERTO", 0, Null, 0, "Incompleto", 0, "CA", 1, 1, 1, 1},
        {"open, lots shipped", 0, Null, "", "N", "ABERTO", 0, Null, 0, "Incompleto", 3, "CA", kMantem, 1, 0, 0},
        {"load list, unsealed, no lots", 0, Null, "", "R", "ABERTO", 0, Null, 0, "Incompleto", 0, "CA", 1, 1, 1, 1},
        {"load list, unsealed, lots shipped", 0, Null, "", "R", "ABERTO", 0, Null, 0, "Incompleto", 2, "CA", 1, 1, 0, 0},
        {"sealed, counter items", 0, Null, "", "R", "ABERTO", 0, "L-1", 1, "Incompleto", 2, "CA", 1, 1, 0, 0},
        {"sealed, counter items, re-billed", 0, Null, "", "R", "ABERTO", 1, "L-1", 1, "Incompleto", 0, "CA", kMantem, 1, kMantem, 1},
        {"sealed, counter items, billed, re-billing", 0, Null, "", "R", "ABERTO", 0, "L-1", 1, "Faturado", 0, "BO", kMantem, 1,
         kMantem, 1},
        {"sealed, re-billing", 0, Null, "", "R", "ABERTO", 0, "L-1", 0, "Incompleto", 0, "BO", 0, 1, 1, 0},
        {"unsealed, re-billing", 0, Null, "", "R", "ABERTO", 0, Null, 0, "Incompleto", 0, "BO", 0, 1, 1, 0},
        {"sealed", 0, Null, "", "R", "ABERTO", 0, "L-1", 0, "Incompleto", 0, "CA", kMantem, 1, kMantem, 1},
    };
    // The detail is opened once for the whole table, so each case has to set every field it
    // depends on, or it would inherit the previous case's value.
    AbreDetalhe();
    for (const Caso& c : casos) {
        // Both configuration replies are renewed for each case, so the handler called below reads
        // this case's values.
        db->OnContaining(QStringLiteral("select calculo_faturamento from norva.config_norva")).Returns({"CALCULO_FATURAMENTO"}, {{c.calculo}});
        db->OnContaining(QStringLiteral("select forma_faturamento from norva.config_norva")).Returns({"forma_faturamento"}, {{c.forma}});
        Item(c.expedido);
        f->origem = QString::fromLatin1(c.origem);
        Campo("FECHADO").AsFloat(c.fechado);
        Campo("SEQUENCIAL_PEDIDO_ORIGEM").Value(c.pedidoOrigem);
        Campo("CONDICAO_PEDIDO").AsString(QString::fromLatin1(c.condicao));
        Campo("PEDIDO_REFATURADO").AsFloat(c.refaturado);
        Campo("NUMERO_LACRE").Value(c.lacre);
        Campo("MODO_EMBARQUE").AsFloat(c.modoEmbarque);
        Campo("SITUACAO_PED").AsString(QString::fromLatin1(c.situacao));
        // From all on and from all off, so that a command left alone shows apart from one set.
        for (const bool antes : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (antes ? " / from on" : " / from off"));
            // Preset after the list was reopened and the fields were filled, and directly before
            // the handler, so that nothing in between can change the starting state.
            for (TSpeedButton* b : Comandos()) b->Enabled(antes);
            // Called directly, as if the list had just moved to this row.
            d->Q_Item_PedidoAfterScroll(d->Q_Item_Pedido.get());
            // Turns a table entry into the state to expect: kMantem gives back the starting state,
            // 1 gives on and 0 gives off.
            const auto esperado = [antes](int valor) { return valor == kMantem ? antes : valor == 1; };
            EXPECT_EQ(d->B_Adiciona->Enabled(), esperado(c.adiciona)) << "Inclui";
            EXPECT_EQ(d->B_Altera->Enabled(), esperado(c.altera)) << "Altera";
            EXPECT_EQ(d->B_Exclui->Enabled(), esperado(c.exclui)) << "Exclui";
            EXPECT_EQ(d->btnListaCortesProdutos->Enabled(), esperado(c.cortes)) << "Lista de Cortes";
            EXPECT_EQ(d->btnCortarProdutoPedido->Enabled(), esperado(c.cortes)) << "Cortar Produto";
        }
    }
}

TEST_F(ComandosItensPedido, MovingToAnotherItemFollowsItsShippedLots)
{
    db->OnContaining(QStringLiteral("select forma_faturamento from norva.config_norva")).Returns({"forma_faturamento"}, {{"N"}});
    // Two lines that differ in their shipped count, 0 and 4, so that just the move between them
    // can change the delete button.
    db->OnContaining(QStringLiteral("total_produto_encomenda"))
        .Returns({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO", "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM"},
                 {{1.0, 0.0, 100.0, 10.0}, {2.0, 4.0, 100.0, 10.0}});
    AbreDetalhe();
    d->Q_Item_Pedido->First();
    EXPECT_TRUE(d->B_Exclui->Enabled());
    d->Q_Item_Pedido->Next();
    EXPECT_FALSE(d->B_Exclui->Enabled()) << "an item with lots shipped cannot be deleted";
    EXPECT_TRUE(d->B_Altera->Enabled());
    // Moving back checks that the button is enabled again and does not stay off after the first
    // shipped item.
    d->Q_Item_Pedido->First();
    EXPECT_TRUE(d->B_Exclui->Enabled());
}

TEST_F(ComandosItensPedido, AnItemInShippingCannotBeCut)
{
    AbreDetalhe();
    const std::vector<Col> colunas{"EXPEDIDO", "DESCRICAO", "TEM_ITEM_LOTE"};
    const char* const leitura = "count(ipl.id_item_pedido_lote) tem_item_lote";
    // First of three replies: no row at all allows the cut, a row with a count of 0 allows it too,
    // and a count of 2 refuses it. The column names are given even for the empty result.
    db->OnContaining(QString::fromLatin1(leitura)).ReturnsNothing(colunas);
    EXPECT_TRUE(d->permiteCortarItem(QStringLiteral("Costela"), 7));
    db->OnContaining(QString::fromLatin1(leitura)).Returns(colunas, {{1.0, "12 - Costela", 0.0}});
    EXPECT_TRUE(d->permiteCortarItem(QStringLiteral("Costela"), 7));
    db->OnContaining(QString::fromLatin1(leitura)).Returns(colunas, {{1.0, "12 - Costela", 2.0}});
    // The message carries the description read from the row, "12 - Costela", and not the name
    // passed in by the caller.
    dialogs.Expect(U8I("ATENÇÃO: O produto 12 - Costela encontra-se em expedição! Não será possível realizar o corte de produtos."));
    EXPECT_FALSE(d->permiteCortarItem(QStringLiteral("Costela"), 7));
    // The item is read by the key it was given, bound.
    const auto* q = db->Find(QString::fromLatin1(leitura));
    ASSERT_NE(q, nullptr);
    // Exactly one parameter: the key 7 is bound, and the product name is not part of the query's
    // parameters.
    ASSERT_EQ(q->Params.size(), 1u);
    EXPECT_DOUBLE_EQ(q->Params[0].Value.ToDouble(), 7);
}
