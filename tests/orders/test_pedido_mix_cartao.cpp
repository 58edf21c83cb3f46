// The order detail's product mix, price release, item guards, the closing's distribution
// notices and the card payment link, on the scripted database: what is left of the mix,
// "&Calcular" rewriting the items all or none, the release screens driven for the current
// item, a new item refused, a deleted item written at once, and a failed card link reaching
// the user after the order was saved.
#include "tests/orders/DetalhePedidoTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/integrations/U_CieloCheckout.h"

namespace {
// Expected texts that carry accents are written in the source as UTF-8. fromLatin1, used for the
// plain ASCII literals, would decode each accented letter as two characters and the comparison
// would fail.
QString U8M(const char* s) { return QString::fromUtf8(s); }

// The scripted database matches a statement by a piece of its text, so these pieces must stay part
// of the program's SQL. If the SQL is reworded, the tests that look for it stop finding it.
const char* const kAtualizaPrecoItem = "update norva_ven.item_pedido set valor_unitario = :preco_minimo";
const char* const kBlocoFechamentoMix = "norva_ven.pkg_pedido.validar_pedido(:sequencial_pedido)";

// The release screens as a test sees them: each call in order.
class LiberacaoPrecoGravada : public ILiberacaoPrecoPedido {
public:
    explicit LiberacaoPrecoGravada(QStringList& chamadas, TLiberacaoTelaPedido& nova) : chamadas_(chamadas), nova_(nova) {}
    // QString::arg prints a double without trailing zeros, so company 1.0 is recorded as "localiza
    // 1" and the expected lists can be written with whole numbers.
    void Localiza(double empresa) override { chamadas_ << QStringLiteral("localiza %1").arg(empresa); }
    void AlteraLiberacao(double id, double preco) override { chamadas_ << QStringLiteral("altera %1 %2").arg(id).arg(preco); }
    void NovaLiberacao(const TLiberacaoTelaPedido& item) override
    {
        chamadas_ << QStringLiteral("nova");
        // Copies the record, so its fields can be compared after the click has returned.
        nova_ = item;
    }
    void Esvazia() override { chamadas_ << QStringLiteral("esvazia"); }

private:
    QStringList& chamadas_;
    TLiberacaoTelaPedido& nova_;
};

// A checkout whose link creation answers what the test says and notes whether the order
// had been saved when it was asked.
class CheckoutRoteirizado : public TCieloCheckout {
public:
    CheckoutRoteirizado(QString resultado, std::function<void(const QString&)> chamou) : resultado_(std::move(resultado)), chamou_(std::move(chamou)) {}
    QString CriarLinkPagamento(const QString& AIdPedido, QString&) override
    {
        // The callback runs before the answer is given, so it sees the statement log as it stands
        // at the moment the link is asked for. The second argument of the override is left
        // untouched.
        chamou_(AIdPedido);
        return resultado_;
    }

private:
    QString resultado_;
    std::function<void(const QString&)> chamou_;
};
} // namespace

class MixPedido : public DetalhePedido {
protected:
    // The base fixture comes first because it provides the db that the next lines script.
    void SetUp() override
    {
        DetalhePedido::SetUp();
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    }
    void TearDown() override
    {
        // The factories are static and outlive the fixture, while the tests put lambdas in them
        // that capture local variables by reference. Without this reset the next test could call a
        // lambda whose captures are gone.
        TF_DigitacaoPedidoDetalhe::CriaLiberacaoPrecoPedido = nullptr;
        TF_DigitacaoPedidoDetalhe::CriaCheckoutCielo = [] { return std::make_unique<TCieloCheckout>(); };
        DetalhePedido::TearDown();
    }
    // Two items of products 501 and 502 whose total in table units is `total`.
    void Itens(double total, int quantos = 2)
    {
        ScriptRows linhas;
        // Row n is item n of product 500+n at price 10+n, with factor quantity 4+n and code
        // 8000+n. Item 1 is therefore product 501, price 11, quantity 5, code "8001", the numbers
        // the price release test expects. `total` is repeated in each row and not shared out among
        // the items.
        for (int n = 1; n <= quantos; ++n)
            linhas.push_back({double(n), 500.0 + n, 0.0, 10.0 + n, total, 0.0, 4.0 + n, QString::number(8000 + n), 100.0, 0.0});
        db->OnContaining(QStringLiteral("total_produto_encomenda"))
            .Returns({"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "EXPEDIDO", "VALOR_UNITARIO", "TOTAL_QUANTIDADE_ITEM",
                      "ID_CAMPANHA_FIFO", "QUANTIDADE_ITEM_FATOR", Col("CODIGO_PRODUTO", ftString, 10), "VALOR_TOTAL_GERAL_PEDIDO",
                      "TOTAL_PRODUTO_ENCOMENDA"},
                     linhas);
    }
    // The mix's minimum price of a product.
    void Faixa(double produto, double preco)
    {
        db->OnContaining(QStringLiteral("norva_ven.pkg_tabela_preco.ppl_tabela_preco("))
            .WhenParam(QStringLiteral("SEQ_PRODUTO"), produto)
            .Returns({"PRECO_MINIMO", "PRECO_MINIMO_TABELA", "PESO_MINIMO_NEGOCIADO"}, {{preco, preco + 1, 3.0}});
    }
    // The minimum-value check of a save or closing passes.
    void MinimoPassa()
    {
        // Zero shipped items and no minimum-value row for the charge kind leave the check nothing
        // to refuse.
        db->OnContaining(QStringLiteral("count(*)qtd_item_expedido")).Returns({"QTD_ITEM_EXPEDIDO"}, {{0.0}});
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ pedido_minimo from norva_fin.especie_cobranca_repres"))
            .ReturnsNothing({"PEDIDO_MINIMO"});
    }
    // Scripts the charge kind of the order. `tipo` and `integracao` are the two values that decide
    // whether a card link is asked for; the integration id is fixed at 3 and the automatic text is
    // null.
    void Especie(const char* tipo, double integracao)
    {
        db->OnContaining(QStringLiteral("from norva_fin.especie_cobranca where id_especie_cobranca"))
            .Returns({"TIPO", "ID_INTEGRACAO_API", "TIPO_INTEGRACAO_API", "ID_AUTO_TEXTO_INTEGRACAO"},
                     {{QString::fromLatin1(tipo), 3.0, integracao, Null}});
    }
};

// ---------------------------------------------------------------- what is left of the mix

TEST_F(MixPedido, WhatIsLeftOfTheMixIsThePlannedLessTheItemsWholeTotalNeverBelowZero)
{
    struct Caso {
        double prevista, total, restante;
    };
    // Halves of the items' total go to the even whole number.
    const Caso casos[] = {{12, 10.5, 2}, {11, 10.5, 1}, {12, 11.5, 0}, {10, 11.5, 0}, {11, 10.4, 1}, {0, 3, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.prevista) + " " + std::to_string(c.total));
        EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::RestanteMixProduto(c.prevista, c.total), c.restante);
        Itens(c.total);
        AbreDetalhe();
        f->vExibirQtdeNegociadaMixProduto = true;
        Campo("QUANTIDADE_PREVISTA").AsFloat(c.prevista);
        // Starts from the opposite of the expected value, so the check below passes only if the
        // exit event really writes the flag.
        d->QuantidadePrevista_OK = c.prevista <= 0;
        d->edtQuantidadePrevistaExit(d->edtQuantidadePrevista);
        EXPECT_DOUBLE_EQ(Campo("RESTANTE_MIX_PRODUTO").AsFloat(), c.restante);
        EXPECT_EQ(d->QuantidadePrevista_OK, c.prevista > 0);
        // Each case needs a new screen on newly scripted items, so the fixture is torn down and
        // built again inside the loop. The last SetUp leaves a live fixture for the TearDown that
        // the test framework runs itself.
        TearDown();
        SetUp();
    }
}

// One screen serves all the cases: the order's fields are changed in place and atualizaMixProduto
// is called again, so it must set both states of the controls and not rely on how they were left.
TEST_F(MixPedido, TheMixGroupShowsForAMixTableAndLocksOnAClosedOrder)
{
    struct Caso {
        bool mix;
        Variant origem;
        double fechado, prevista;
        bool visivel, calcula, somenteLeitura, ok;
        const char* legenda;
    };
    // With the group visible, the planned quantity is in order when it is above zero: 5 gives true
    // and 0 gives false. With the group hidden the flag is true even for 0, so an order without a
    // mix is not held up by it.
    const Caso casos[] = {
        {true, Null, 0, 5, true, true, false, true, "&Fechar"},
        {true, Null, 0, 0, true, true, false, false, "&Fechar"},
        {true, Null, 1, 5, true, false, true, true, "&Reabrir"},
        {true, 77.0, 0, 0, false, true, false, true, "&Fechar"},   // a copied order shows no mix
        {false, Null, 0, 0, false, true, false, true, "&Fechar"},
    };
    Itens(10);
    AbreDetalhe();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.mix) + std::to_string(int(c.fechado)) + std::to_string(c.prevista));
        f->vExibirQtdeNegociadaMixProduto = c.mix;
        Campo("SEQUENCIAL_PEDIDO_ORIGEM").Value(c.origem);
        Campo("FECHADO").AsFloat(c.fechado);
        Campo("QUANTIDADE_PREVISTA").AsFloat(c.prevista);
        // Enabled before each call, so the disabled button expected on the closed order is the
        // work of atualizaMixProduto and not a leftover of the case before.
        d->btnCalcular->Enabled(true);
        d->atualizaMixProduto();
        EXPECT_EQ(d->gbQtdeNegociadaMixProduto->Visible(), c.visivel);
        EXPECT_EQ(d->QuantidadePrevista_OK, c.ok);
        // For a hidden group the button and the field are not compared, so `calcula` and
        // `somenteLeitura` have no effect in those rows.
        if (c.visivel) {
            EXPECT_EQ(d->btnCalcular->Enabled(), c.calcula);
            EXPECT_EQ(d->edtQuantidadePrevista->ReadOnly(), c.somenteLeitura);
            EXPECT_EQ(d->edtQuantidadePrevista->Color(), c.somenteLeitura ? clBtnFace : clWindow);
        }
        // The caption follows the closed state alone and is set even when the mix group is hidden.
        EXPECT_EQ(d->B_FecharPedido->Caption(), QString::fromLatin1(c.legenda));
    }
}

// ---------------------------------------------------------------- "&Calcular"

TEST_F(MixPedido, CalculatingRewritesTheItemsWhoseMinimumIsAboveZeroEachCommitted)
{
    Itens(10);
    Faixa(501, 12.5);
    Faixa(502, 0);
    db->OnContaining(QString::fromLatin1(kAtualizaPrecoItem)).Affects(1);
    AbreDetalhe();
    f->vExibirQtdeNegociadaMixProduto = true;
    // A remaining quantity of zero keeps the question about the unreached plan from appearing; no
    // dialog is scripted here.
    Campo("RESTANTE_MIX_PRODUTO").AsFloat(0);
    d->btnCalcular->Enabled(true);
    // Drops the statements of the opening, so what is found below was run by the click.
    db->ClearLog();
    d->btnCalcularClick(d->btnCalcular);
    const auto atualizacoes = db->FindAll(QString::fromLatin1(kAtualizaPrecoItem));
    ASSERT_EQ(atualizacoes.size(), 1u) << "an item whose minimum is 0 keeps its price";
    const ExecutedStatement& u = *atualizacoes.front();
    EXPECT_EQ(u.Param(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).ToDouble(), 1);
    EXPECT_EQ(u.Param(QStringLiteral("PRECO_MINIMO")).ToDouble(), 12.5);
    // 12.5 plus the 1 that Faixa adds.
    EXPECT_EQ(u.Param(QStringLiteral("PRECO_MINIMO_TABELA")).ToDouble(), 13.5);
    EXPECT_EQ(u.Param(QStringLiteral("PESO_MINIMO_NEGOCIADO")).ToDouble(), 3);
    EXPECT_TRUE(u.Committed());
    // Every item is priced on the whole mix.
    for (const ExecutedStatement* faixa : db->FindAll(QStringLiteral("ppl_tabela_preco(")))
        EXPECT_EQ(faixa->Param(QStringLiteral("QUANTIDADE_PREVISTA")).ToDouble(), 10);
    EXPECT_NE(db->Find(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")), nullptr) << "the order is saved first";
    // The item list is detached from its controls or closed while the prices are rewritten at most
    // for the length of the click: afterwards it must be open and showing again.
    EXPECT_FALSE(d->Q_Item_Pedido->ControlsDisabled());
    EXPECT_TRUE(d->Q_Item_Pedido->Active());
}

// Pins down that the items are committed one by one: there is no rollback of item 1 when item 2
// fails.
TEST_F(MixPedido, AFailedItemStopsTheLoopWithTheEarlierItemsAlreadyUpdated)
{
    Itens(10);
    Faixa(501, 12.5);
    Faixa(502, 14);
    db->OnContaining(QString::fromLatin1(kAtualizaPrecoItem)).Affects(1);
    // This narrower rule answers for item 2 only; item 1 still gets the general Affects(1) of the
    // line above.
    db->OnContaining(QString::fromLatin1(kAtualizaPrecoItem)).WhenParam(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 2.0)
        .Fails(QStringLiteral("ORA-00054: resource busy"));
    AbreDetalhe();
    f->vExibirQtdeNegociadaMixProduto = true;
    Campo("RESTANTE_MIX_PRODUTO").AsFloat(0);
    d->btnCalcular->Enabled(true);
    db->ClearLog();
    EXPECT_THROW(d->btnCalcularClick(d->btnCalcular), EDatabaseError);
    const ExecutedStatement* primeiro = db->Find(QString::fromLatin1(kAtualizaPrecoItem));
    ASSERT_NE(primeiro, nullptr);
    EXPECT_TRUE(primeiro->Committed()) << "the first item keeps its new price";
    // The failed statement is in the log too, so the count is one success plus one failure.
    EXPECT_EQ(db->FindAll(QString::fromLatin1(kAtualizaPrecoItem)).size(), 2u) << "the loop stops at the failure";
    // The exception must not leave the list closed or its controls frozen, or the user would face
    // a dead grid after the error message.
    EXPECT_FALSE(d->Q_Item_Pedido->ControlsDisabled());
    EXPECT_TRUE(d->Q_Item_Pedido->Active());
}

// "No" aborts the click before a price is touched; "Yes" lowers the plan to what the items add up
// to and then calculates.
TEST_F(MixPedido, APlannedQuantityNotReachedIsAskedAndYesTakesTheItemsWholeTotal)
{
    struct Caso {
        double total;
        int resposta;
        double prevista;
    };
    // "No" keeps the plan of 15. "Yes" replaces it with the rounded total, halves going to the
    // even number: 10.5 gives 10 and 11.5 gives 12.
    const Caso casos[] = {{10.5, mrNo, 15}, {10.5, mrYes, 10}, {11.5, mrYes, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.resposta));
        Itens(c.total);
        Faixa(501, 12.5);
        Faixa(502, 0);
        db->OnContaining(QString::fromLatin1(kAtualizaPrecoItem)).Affects(1);
        AbreDetalhe();
        f->vExibirQtdeNegociadaMixProduto = true;
        Campo("QUANTIDADE_PREVISTA").AsFloat(15);
        // Set by hand to a value above zero so that the question is asked. It is not what 15 less
        // the items would give, so finding 4 again after "No" shows that nothing was recalculated.
        Campo("RESTANTE_MIX_PRODUTO").AsFloat(4);
        d->btnCalcular->Enabled(true);
        db->ClearLog();
        dialogs.ExpectContaining(U8M("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida."), c.resposta);
        if (c.resposta == mrNo) {
            // EAbort is the silent exception: it ends the click without an error message of its
            // own.
            EXPECT_THROW(d->btnCalcularClick(d->btnCalcular), EAbort);
            EXPECT_EQ(db->Find(QString::fromLatin1(kAtualizaPrecoItem)), nullptr);
        } else {
            d->btnCalcularClick(d->btnCalcular);
            // One update, because the minimum of product 502 is 0 and that item is passed over.
            EXPECT_EQ(db->FindAll(QString::fromLatin1(kAtualizaPrecoItem)).size(), 1u);
            EXPECT_FALSE(d->modifica_item);
        }
        EXPECT_DOUBLE_EQ(Campo("QUANTIDADE_PREVISTA").AsFloat(), c.prevista);
        EXPECT_DOUBLE_EQ(Campo("RESTANTE_MIX_PRODUTO").AsFloat(), c.resposta == mrNo ? 4 : 0);
        dialogs.VerifyAllUsed();
        TearDown();
        SetUp();
    }
}

TEST_F(MixPedido, ADisabledCalculationDoesNothing)
{
    Itens(10);
    Faixa(501, 12.5);
    AbreDetalhe();
    d->btnCalcular->Enabled(false);
    db->ClearLog();
    // The event is called directly, without the button's own click, so it is the handler that has
    // to look at the enabled state and leave.
    d->btnCalcularClick(d->btnCalcular);
    EXPECT_EQ(db->Find(QStringLiteral("ppl_tabela_preco(")), nullptr);
    EXPECT_EQ(db->Find(QString::fromLatin1(kAtualizaPrecoItem)), nullptr);
}

// ---------------------------------------------------------------- the price release

TEST_F(MixPedido, ThePriceReleaseOpensTheItemsReleaseForChangeOrANewOneWithTheItemsData)
{
    QStringList chamadas;
    TLiberacaoTelaPedido nova;
    struct Caso {
        bool encontrada;
        const char* negociada;
        double pesoMinimo;
    };
    // The negotiated quantity type decides the minimum weight of a new release: "P" takes the
    // order's planned 30, "I" the item's own quantity of 5, and "N" gives 0. The found case never
    // fills the record, so its 0 is not compared.
    const Caso casos[] = {{true, "P", 0}, {false, "P", 30}, {false, "I", 5}, {false, "N", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.negociada) + std::to_string(c.encontrada));
        // Changed before AbreDetalhe, so that the order is already opened with these values.
        pedido[QStringLiteral("TIPO_QTDE_NEGOCIADA")] = QString::fromLatin1(c.negociada);
        pedido[QStringLiteral("QUANTIDADE_PREVISTA")] = 30.0;
        Itens(10);
        if (c.encontrada)
            db->OnContaining(QStringLiteral("from norva_ven.liberacao_preco l")).Returns({"ID_LIBERACAO_PRECO"}, {{55.0}});
        else
            db->OnContaining(QStringLiteral("from norva_ven.liberacao_preco l")).ReturnsNothing({"ID_LIBERACAO_PRECO"});
        chamadas.clear();
        // Emptied for each case, or the values of the case before could satisfy the checks of this
        // one.
        nova = {};
        // Set inside the loop because the TearDown at the end of each pass puts the factory back
        // to null.
        TF_DigitacaoPedidoDetalhe::CriaLiberacaoPrecoPedido = [&](TF_DigitacaoPedidoDetalhe&) {
            return std::make_unique<LiberacaoPrecoGravada>(chamadas, nova);
        };
        AbreDetalhe();
        // Above zero the release would be refused, as NoPriceReleaseWhileTheMixIsNotReached shows.
        Campo("RESTANTE_MIX_PRODUTO").AsFloat(0);
        // Puts the list on item 1, the one with product 501 and price 11 that the checks below
        // name.
        d->Q_Item_Pedido->First();
        db->ClearLog();
        d->btnLiberarPrecoVendaClick(d->btnLiberarPrecoVenda);
        const ExecutedStatement* q = db->Find(QStringLiteral("from norva_ven.liberacao_preco l"));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Param(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).ToDouble(), 1);
        EXPECT_EQ(q->Param(QStringLiteral("SEQUENCIAL_PRODUTO")).ToDouble(), 501);
        // The search goes by the order's planned quantity, 30, and not by the item's 5, whatever
        // the negotiated type is.
        EXPECT_EQ(q->Param(QStringLiteral("QUANTIDADE")).ToDouble(), 30);
        // The search takes the day without its time, while the new release further down keeps the
        // full date and time of `hoje`.
        EXPECT_EQ(q->Param(QStringLiteral("DATA_VENCIMENTO")).ToDateTime().value, hoje.DatePart().value);
        if (c.encontrada) {
            // 55 is the id of the release found and 11 the unit price of item 1.
            EXPECT_EQ(chamadas, QStringList({QStringLiteral("localiza 1"), QStringLiteral("altera 55 11"), QStringLiteral("esvazia")}));
        } else {
            EXPECT_EQ(chamadas, QStringList({QStringLiteral("localiza 1"), QStringLiteral("nova"), QStringLiteral("esvazia")}));
            EXPECT_EQ(nova.CODIGO_CLIENTE, 110) << "the customer's entity code";
            EXPECT_EQ(nova.CODIGO_REPRESENTANTE, 120);
            EXPECT_EQ(nova.SEQUENCIAL_TABELA_PRECO, 7);
            EXPECT_EQ(nova.NUMERO_TABELA, QStringLiteral("T1"));
            EXPECT_EQ(nova.PRECO_LIBERADO, 11);
            EXPECT_EQ(nova.PRECO_ANTERIOR, 0);
            EXPECT_EQ(nova.PESO_MINIMO_LIBERACAO, c.pesoMinimo);
            EXPECT_EQ(nova.CODIGO_CONDICAO_PAGAMENTO, QStringLiteral("30D"));
            EXPECT_EQ(nova.SEQUENCIAL_ITEM_PEDIDO, 1);
            // The item list holds the code as the text "8001"; the release record takes it as a
            // number.
            EXPECT_EQ(nova.CODIGO_PRODUTO, 8001);
            EXPECT_EQ(nova.DATA.value, hoje.value);
        }
        EXPECT_NE(db->Find(QStringLiteral("valor_total_geral_pedido")), nullptr) << "the items are read again";
        TearDown();
        SetUp();
    }
}

TEST_F(MixPedido, NoPriceReleaseWhileTheMixIsNotReached)
{
    QStringList chamadas;
    TLiberacaoTelaPedido nova;
    TF_DigitacaoPedidoDetalhe::CriaLiberacaoPrecoPedido = [&](TF_DigitacaoPedidoDetalhe&) {
        return std::make_unique<LiberacaoPrecoGravada>(chamadas, nova);
    };
    Itens(10);
    AbreDetalhe();
    // Any rest of the mix blocks the release. The refusal comes before the search, so neither the
    // release query nor a release screen is reached.
    Campo("RESTANTE_MIX_PRODUTO").AsFloat(2);
    db->ClearLog();
    dialogs.Expect(U8M("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"));
    d->btnLiberarPrecoVendaClick(d->btnLiberarPrecoVenda);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(db->Find(QStringLiteral("from norva_ven.liberacao_preco l")), nullptr);
}

// ---------------------------------------------------------------- item guards and deletion

TEST_F(MixPedido, ANewItemIsRefusedForABlockedCustomerOrAMixWithoutItsPlannedQuantity)
{
    struct Caso {
        const char* sintegra;
        bool mix;
        double prevista;
        const char* mensagem;   // empty: accepted
    };
    // "B" is refused without a mix; "H" passes that guard and is refused only for the missing
    // planned quantity; with 5 planned it is accepted. "N" without a mix needs no planned quantity
    // at all.
    const Caso casos[] = {
        {"B", false, 0, "Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"},
        {"H", true, 0, "Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de Produtos) "
                       "e não foi informado a Quantidade Prevista!"},
        {"H", true, 5, ""},
        {"N", false, 0, ""},
    };
    Itens(10);
    AbreDetalhe();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sintegra) + std::to_string(c.mix));
        Campo("SITUACAO_SINTEGRA").AsString(QString::fromLatin1(c.sintegra));
        Campo("QUANTIDADE_PREVISTA").AsFloat(c.prevista);
        f->vExibirQtdeNegociadaMixProduto = c.mix;
        if (*c.mensagem) {
            dialogs.Expect(U8M(c.mensagem));
            // The guard is the item list's own: inserting is refused.
            EXPECT_THROW(d->Q_Item_Pedido->Insert(), EAbort);
            // The refusal comes before the list enters insert state, so there is no half-made row
            // to cancel.
            EXPECT_NE(d->Q_Item_Pedido->State(), dsInsert);
        } else {
            // The accepted cases call just the event, so no row is really inserted and the list
            // stays in browse state for the next case.
            EXPECT_NO_THROW(d->Q_Item_PedidoBeforeInsert(d->Q_Item_Pedido.get()));
        }
        dialogs.VerifyAllUsed();
    }
}

// Deletion has side effects beyond the row: the payment condition becomes editable once the order
// has no items, and the credit check has to run again.
TEST_F(MixPedido, DeletingTheLastItemWritesItAtOnceAndFreesThePaymentCondition)
{
    Itens(10, 1);
    db->OnContaining(QStringLiteral("delete /*prg#270*/ from norva_ven.item_pedido where sequencial_item_pedido")).Affects(1);
    AbreDetalhe();
    db->OnContaining(QStringLiteral("count(1) qtd_itens from norva_ven.item_pedido")).Returns({"QTD_ITENS"}, {{1.0}});
    // Locks the field first, with a count of one item, so that finding it enabled at the end is a
    // change made by the deletion.
    d->HabilitaCondicaoPagamento();
    ASSERT_FALSE(d->DBEdit6->Enabled()) << "an order with items keeps its payment condition";
    // Set to true so that the deletion can be seen to take it back; while it stayed true the
    // credit would count as already brought up to date.
    d->vExecutouAtualizacaoLimiteCredCliente = true;
    // Scripted before the delete, because the items are counted again while the deletion is
    // handled and that count must already be zero.
    db->OnContaining(QStringLiteral("count(1) qtd_itens from norva_ven.item_pedido")).Returns({"QTD_ITENS"}, {{0.0}});
    db->ClearLog();
    d->Q_Item_Pedido->Delete();
    const ExecutedStatement* exclusao = db->Find(QStringLiteral("delete /*prg#270*/ from norva_ven.item_pedido where sequencial_item_pedido"));
    ASSERT_NE(exclusao, nullptr) << "written without waiting for the order's save";
    // The statement goes by the key the row had when it was read, hence the OLD_ parameter.
    EXPECT_EQ(exclusao->Param(QStringLiteral("OLD_SEQUENCIAL_ITEM_PEDIDO")).ToDouble(), 1);
    // With the delete already written, nothing may remain in the list's cached updates, or the
    // order's save would send it a second time.
    EXPECT_FALSE(d->Q_Item_Pedido->UpdatesPending());
    EXPECT_TRUE(d->DBEdit6->Enabled());
    EXPECT_FALSE(d->vExecutouAtualizacaoLimiteCredCliente);
    EXPECT_NE(db->Find(QStringLiteral("/*prg#270*/ x.*, nvl(x.valor_debito_financeiro")), nullptr) << "the credit is read again";
}

// ---------------------------------------------------------------- the closing's notices

TEST_F(MixPedido, ClosingADistributedOrderTellsWhereItsStoresOrdersStand)
{
    struct Caso {
        const char* situacao;
        const char* aviso;   // empty: none
    };
    // The notice depends on the situation the order has after closing, and only "Aprovado" closes
    // without one.
    const Caso casos[] = {
        {"Pendente", "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da aprovação a "
                     "distribuição será gerada automativamente!"},
        {"Cancelado", "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."},
        {"Aprovado", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        pedido[QStringLiteral("DISTRIBUICAO_REDE")] = 1.0;
        Itens(10, 1);
        MinimoPassa();
        // The closing block commits within itself, so the test does not look for a commit by the
        // program.
        db->OnContaining(QString::fromLatin1(kBlocoFechamentoMix)).Affects(1).CommitsItself();
        AbreDetalhe();
        // Scripted after the opening, so the situation on the screen can come only from the
        // reading that follows the closing.
        Situacao(c.situacao, "ABERTO");
        if (*c.aviso) dialogs.Expect(U8M(c.aviso));
        d->B_FecharPedidoClick(d->B_FecharPedido);
        EXPECT_EQ(Campo("FECHADO").AsInteger(), 1);
        EXPECT_NE(db->Find(QString::fromLatin1(kBlocoFechamentoMix)), nullptr);
        // The screen takes the situation the database now gives.
        EXPECT_EQ(Campo("SITUACAO_PED").AsString(), U8M(c.situacao));
        dialogs.VerifyAllUsed();
        ProximoCaso();
    }
}

TEST_F(MixPedido, TheSituationIsReadBackIntoTheOrderAndColoursItsText)
{
    Itens(10);
    AbreDetalhe();
    Situacao("Expedido", "EXPEDIDO");
    d->atualizaSituacao();
    EXPECT_EQ(Campo("SITUACAO_PED").AsString(), QStringLiteral("Expedido"));
    EXPECT_EQ(Campo("CONDICAO_PEDIDO").AsString(), QStringLiteral("EXPEDIDO"));
    // The same green that CorSituacao gives "Expedido" in the browser's grid.
    EXPECT_EQ(d->txtSituacaoPedido->Font().Color(), RGB(0, 128, 0));
    const ExecutedStatement* q = db->FindLast(QStringLiteral("x.quantia_itens = x.count_expedido"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 1001);
}

// ---------------------------------------------------------------- the card payment link

TEST_F(MixPedido, OnlyACardKindWithTheCheckoutIntegrationAsksForALink)
{
    struct Caso {
        const char* tipo;
        double integracao;
        bool chama;
    };
    const Caso casos[] = {{"CT", 1, true}, {"CT", 0, false}, {"BO", 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + std::to_string(int(c.integracao)));
        QStringList chamadas;
        // Captures `chamadas` of this pass by reference; the TearDown below replaces the factory
        // before that list goes out of scope.
        TF_DigitacaoPedidoDetalhe::CriaCheckoutCielo = [&] {
            return std::make_unique<CheckoutRoteirizado>(QStringLiteral("OK"), [&](const QString& id) { chamadas << id; });
        };
        Itens(10);
        Especie(c.tipo, c.integracao);
        AbreDetalhe();
        d->GeraSuperLinkCartao();
        // The order's number reaches the checkout as text, without decimals.
        EXPECT_EQ(chamadas, c.chama ? QStringList{QStringLiteral("1001")} : QStringList{});
        TearDown();
        SetUp();
    }
}

// The save, the link and the closing run in that order. An error at the link leaves the order
// saved and open, even though the user agreed to close it.
TEST_F(MixPedido, AFailedCardLinkReachesTheUserAfterTheSaveAndTheOrderIsNotClosed)
{
    bool gravadoAntes = false;
    TF_DigitacaoPedidoDetalhe::CriaCheckoutCielo = [&] {
        return std::make_unique<CheckoutRoteirizado>(U8M("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."),
                                                     [&](const QString&) {
                                                         // Looks in the log at the moment of the call: the
                                                         // update is there only if the order was written
                                                         // before the link was asked for.
                                                         gravadoAntes = db->Find(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")) != nullptr;
                                                     });
    };
    Itens(10, 1);
    MinimoPassa();
    Especie("CT", 1);
    // The order reads as open and on no load list, so the question about closing can come up.
    db->OnContaining(QStringLiteral("select /*prg#270*/ fechado, sequencial_romaneio from norva_ven.pedido"))
        .Returns({"FECHADO", "SEQUENCIAL_ROMANEIO"}, {{0.0, Null}});
    db->OnContaining(QString::fromLatin1(kBlocoFechamentoMix)).Affects(1).CommitsItself();
    AbreDetalhe();
    // Without it, an update run earlier could pass for the one of this save.
    db->ClearLog();
    dialogs.Expect(QStringLiteral("Fechar o pedido?"), mrYes);
    // A try block is used and not EXPECT_THROW because the message is checked as well; ADD_FAILURE
    // covers the path where nothing is raised.
    try {
        d->B_GravaClick(d->B_Grava);
        ADD_FAILURE() << "the save went on";
    } catch (const Exception& e) {
        // The text is a fixed opening, a carriage return and then the checkout's own answer.
        EXPECT_EQ(e.Message(), U8M("Erro ao comunicar com a Cielo \rEspécie de Cobrança não configurada para Checkout Cielo, Verifique."));
    }
    EXPECT_TRUE(gravadoAntes) << "the checkout reads the saved order";
    EXPECT_EQ(db->Find(QString::fromLatin1(kBlocoFechamentoMix)), nullptr);
    EXPECT_EQ(Campo("FECHADO").AsInteger(), 0);
    // The saving flag has to be cleared on the way out of the exception too, or the screen would
    // go on as if a save were still running.
    EXPECT_FALSE(d->GravandoPedido);
}

TEST_F(MixPedido, DeletingTheLinkOfAnOrderPaidThroughItIsRefused)
{
    Itens(10);
    Especie("CT", 1);
    AbreDetalhe();
    // An order number on the link means that a payment was made through it; that alone is enough
    // for the refusal.
    db->OnContaining(QStringLiteral("select order_number_link from norva_ven.pedido")).Returns({"ORDER_NUMBER_LINK"}, {{"ON-9"}});
    try {
        d->ExcluiSuperLinkCartao();
        ADD_FAILURE() << "the deletion went on";
    } catch (const Exception& e) {
        // Compares the start only, so the rest of the sentence can change without breaking the
        // test.
        EXPECT_TRUE(e.Message().startsWith(U8M("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento")));
    }
}
