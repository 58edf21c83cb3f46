// The order detail's closing and reopening on the scripted database: the refusals before
// the database is asked, the database's own refusal reaching the user with nothing
// written, the production situation, the reopening guards in their order, the leaving
// checks, the change predicate and the save command's closing question.
#include "tests/orders/DetalhePedidoTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {
// The expected messages carry accented letters, so they are decoded as UTF-8; the plain ASCII
// names and codes in the tables below go through fromLatin1 instead.
QString U8F(const char* s) { return QString::fromUtf8(s); }

// Fragment of the closing statement's text. The tests use it both to script the answer to that
// statement and to look it up in the log, where a null result means the closing never reached the
// database.
const char* const kBlocoFechamento = "norva_ven.pkg_pedido.validar_pedido(:sequencial_pedido)";
} // namespace

// Adds the answers that closing and reopening read to the detail fixture. A test changes the
// pedido map and calls Itens or Reabertura before AbreDetalhe, so that the opened order already
// carries those values; it then acts on d, the detail, or f, the order screen, and looks in db for
// the statements that were sent.
class FechamentoPedido : public DetalhePedido {
protected:
    void SetUp() override
    {
        DetalhePedido::SetUp();
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    }
    // The order's lines as the item list returns them (none when itens is 0).
    void Itens(int itens, double totalQuantidade = 10, double encomenda = 0, double valorUnitario = 5)
    {
        ScriptRows linhas;
        // Just the last row takes valorUnitario and the ones before it cost 5, so Itens(2, 10, 0,
        // 0) gives prices 5 and 0. The order totals repeat on each row. With itens 0 the loop does
        // not run and the query answers with its columns and no row.
        for (int n = 1; n <= itens; ++n)
            linhas.push_back({double(n), 0.0, 100.0, totalQuantidade, encomenda, n == itens ? valorUnitario : 5.0});
        // Values are matched to these columns by position, so a column added here needs its value
        // at the same place in the rows built above.
        db->OnContaining(QStringLiteral("total_produto_encomenda"))
            .Returns({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO", "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM", "TOTAL_PRODUTO_ENCOMENDA",
                      "VALOR_UNITARIO"},
                     linhas);
    }
    // The reopening's four reads: the user's right, the collection kind, transfers and the seal.
    void Reabertura(Variant direito, const char* tipoEspecie, double transferencias, double lacrados)
    {
        // All four reads get an answer even when an early guard is meant to refuse, so the values
        // of the case, and not an unanswered query, decide which guard stops the reopening.
        db->OnContaining(QStringLiteral("select permite_reabrir_pedido from norva_rh.funcionario"))
            .Returns({"PERMITE_REABRIR_PEDIDO"}, {{direito}});
        db->OnContaining(QStringLiteral("from norva_fin.especie_cobranca where id_especie_cobranca")).Returns({"TIPO"}, {{tipoEspecie}});
        db->OnContaining(QStringLiteral("where transf_sequencial_pedido = :sequencial_pedido")).Returns({"QTD"}, {{transferencias}});
        db->OnContaining(QStringLiteral("r.placa_veiculo is not null and r.numero_lacre is not null")).Returns({"QTD"}, {{lacrados}});
    }
};

TEST_F(FechamentoPedido, AnOrderWithoutItemsOrRemittanceCustomerStaysOpenAndTheDatabaseIsNotAsked)
{
    struct Caso {
        int itens;
        bool remessa;
        const char* mensagem;
    };
    // The remittance customer is zeroed in both cases; the second differs by having an item and
    // showing the remittance tab, which is what brings the other message.
    const Caso casos[] = {{0, false, "Atenção! É Necessário informar os itens do pedido."},
                          {1, true, "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Itens(c.itens);
        AbreDetalhe();
        d->tabRemessaContaOrdem->TabVisible(c.remessa);
        Campo("CODIGO_CLIENTE_REMESSA").AsFloat(0);
        // The expected dialog is registered before the call, because the message comes up while
        // fechaPedido is still running.
        dialogs.Expect(U8F(c.mensagem));
        EXPECT_THROW(d->fechaPedido(), EAbort);
        EXPECT_EQ(db->Find(QString::fromLatin1(kBlocoFechamento)), nullptr);
        EXPECT_EQ(Campo("FECHADO").AsInteger(), 0);
        EXPECT_EQ(d->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
        // The loop rebuilds the fixture by hand to give the next case a new script and a newly
        // opened detail. SetUp has to come last, since googletest calls TearDown once more after
        // the test body.
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, TheDatabasesRefusalReachesTheUserAndTheOrderStaysOpen)
{
    // With items present the closing gets past the check for an empty order and reaches the
    // database, whose refusal is the subject here.
    Itens(2);
    // Oracle keeps the numbers 20000 to 20999 for errors raised by application code, so this
    // stands for a rule refused inside the package and not for a technical failure.
    db->OnContaining(QString::fromLatin1(kBlocoFechamento)).Fails(QStringLiteral("ORA-20001: Cliente com títulos vencidos"), 20001);
    AbreDetalhe();
    // A try block instead of EXPECT_THROW, because the text of the exception is examined too;
    // ADD_FAILURE covers the path where nothing is thrown.
    try {
        d->fechaPedido();
        ADD_FAILURE() << "the closing went on";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(U8F("Cliente com títulos vencidos"))) << e.Message().toStdString();
    }
    // The block must have been sent, unlike in the test before, yet not committed. ASSERT_NE stops
    // the test here because the next line reads through the pointer.
    const ExecutedStatement* bloco = db->Find(QString::fromLatin1(kBlocoFechamento));
    ASSERT_NE(bloco, nullptr);
    EXPECT_FALSE(bloco->Committed());
    EXPECT_EQ(Campo("FECHADO").AsInteger(), 0);
    EXPECT_EQ(d->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
}

TEST_F(FechamentoPedido, ClosingWritesTheProductionSituationAndShowsTheReopenCaption)
{
    struct Caso {
        bool sobEncomenda;
        double encomenda;
        const char* situacao;
    };
    // PL needs both the production-to-order flag and a quantity on order: true with 2 gives PL,
    // while true with 0 and false with 2 both give ES.
    const Caso casos[] = {{true, 2, "PL"}, {true, 0, "ES"}, {false, 2, "ES"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        Itens(1, 10, c.encomenda);
        db->OnContaining(QString::fromLatin1(kBlocoFechamento)).Affects(1).CommitsItself();
        AbreDetalhe();
        d->vProducaoSobEncomenda = c.sobEncomenda;
        d->fechaPedido();
        const ExecutedStatement* bloco = db->Find(QString::fromLatin1(kBlocoFechamento));
        ASSERT_NE(bloco, nullptr);
        EXPECT_EQ(bloco->Param(QStringLiteral("SITUACAO_PRODUCAO")), Variant(QString::fromLatin1(c.situacao)));
        EXPECT_TRUE(bloco->Committed());
        EXPECT_EQ(Campo("FECHADO").AsInteger(), 1);
        EXPECT_EQ(d->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
        // Closing leaves exibeMensagem false; the reopening test below expects it to be true
        // again.
        EXPECT_FALSE(d->exibeMensagem);
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, AMixOrderBelowItsPlannedQuantityIsNotClosedAndOneAtItIsRoundedToEven)
{
    struct Caso {
        double prevista, total, gravada;
        bool recusa;
    };
    // A planned 12 against a total of 10 is refused. The other two pass and store the total
    // rounded half to even: 10.5 becomes 10 and 11.5 becomes 12. The 10.5 row is the telling one,
    // as rounding halves up would give 11.
    const Caso casos[] = {{12, 10, 0, true}, {10, 10.5, 10, false}, {11, 11.5, 12, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Itens(1, c.total);
        // The block is scripted for the refused case as well, so its absence from the log there
        // shows that the quantity check stopped the closing.
        db->OnContaining(QString::fromLatin1(kBlocoFechamento)).Affects(1).CommitsItself();
        AbreDetalhe();
        // This switch belongs to the order screen f, not to the detail d, although the closing of
        // the detail obeys it.
        f->vExibirQtdeNegociadaMixProduto = true;
        Campo("QUANTIDADE_PREVISTA").AsFloat(c.prevista);
        if (c.recusa) {
            dialogs.Expect(U8F("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista "
                               "para realizar o Fechamento do Pedido!"));
            EXPECT_THROW(d->fechaPedido(), EAbort);
            EXPECT_EQ(db->Find(QString::fromLatin1(kBlocoFechamento)), nullptr);
        } else {
            d->fechaPedido();
            EXPECT_DOUBLE_EQ(Campo("QUANTIDADE_PREVISTA").AsFloat(), c.gravada);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, ReopeningChecksRightCardTransferAndSealInThatOrder)
{
    struct Caso {
        Variant direito;
        const char* especie;
        const char* cartao;
        double transferencias, lacrados;
        const char* mensagem;
    };
    // The order of the guards shows because later ones would refuse too: the first row has no
    // right but also a card, a transfer and a seal, and gets the message about the right. The last
    // row has card situation A with kind BO and passes the card guard, so that situation alone
    // does not block a reopening.
    const Caso casos[] = {
        {Null, "CT", "A", 1, 1, "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"},
        {1.0, "CT", "A", 1, 1,
         "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de Crédito, "
         "porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"},
        {1.0, "CT", "", 1, 1, "Operação não permitida! O Pedido 1001 é proveniente de uma transferência e não pode ser alterado nesta tela."},
        {1.0, "BO", "A", 0, 1, "Operação não permitida! O Pedido 1001 já teve seu romaneio encerrado ao receber o lacre."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        pedido[QStringLiteral("FECHADO")] = 1.0;
        pedido[QStringLiteral("CARTAO_SITUACAO")] = QString::fromLatin1(c.cartao);
        Itens(1);
        Reabertura(c.direito, c.especie, c.transferencias, c.lacrados);
        AbreDetalhe();
        dialogs.Expect(U8F(c.mensagem));
        EXPECT_THROW(d->reabrePedido(), EAbort);
        // Looks for the text of the reopening update, which must not have been sent whichever
        // guard refused.
        EXPECT_EQ(db->Find(QStringLiteral("set fechado = 0")), nullptr) << "nothing written";
        EXPECT_EQ(Campo("FECHADO").AsInteger(), 1);
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, ReopeningUndoesTheStoresOrdersOrAsksForRevalidation)
{
    struct Caso {
        double distribuicao;
        bool gerados;
        bool desfaz;
    };
    // Undoing needs both the network distribution flag and existing generated orders. When either
    // is missing, as in the second and third rows, the order is marked for revalidation instead.
    const Caso casos[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    for (const Caso& c : casos) {
        // Gives each case its own number in a failure message: 11, 10 and 1.
        SCOPED_TRACE(c.distribuicao * 10 + c.gerados);
        pedido[QStringLiteral("FECHADO")] = 1.0;
        pedido[QStringLiteral("DISTRIBUICAO_REDE")] = c.distribuicao;
        Itens(1);
        // Values that pass all four guards, so the reopening goes on to its writes.
        Reabertura(1.0, "BO", 0, 0);
        // The existence query answers with one row or with none; the absence of a row is what says
        // that no orders were generated.
        if (c.gerados) db->OnContaining(QStringLiteral("select 1 from norva_ven.pedido where sequencial_pedido_origem")).Returns({"1"}, {{1.0}});
        else db->OnContaining(QStringLiteral("select 1 from norva_ven.pedido where sequencial_pedido_origem")).ReturnsNothing({"1"});
        // The statements of both paths are scripted in each case, so the one found in the log was
        // chosen by reabrePedido itself.
        db->OnContaining(QStringLiteral("norva_ven.pkg_pedido.desfaz_pedido_distrib_rede")).Affects(1).CommitsItself();
        db->OnContaining(QStringLiteral("set fechado = 0, situacao_producao = null")).Affects(1).CommitsItself();
        db->OnContaining(QStringLiteral("set revalidar_pedido = 1")).Affects(1);
        AbreDetalhe();
        d->reabrePedido();
        // These two checks are opposites: one of the two statements must be in the log and the
        // other must not.
        EXPECT_EQ(db->Find(QStringLiteral("desfaz_pedido_distrib_rede")) != nullptr, c.desfaz);
        EXPECT_EQ(db->Find(QStringLiteral("set revalidar_pedido = 1")) != nullptr, !c.desfaz);
        if (c.desfaz) EXPECT_TRUE(db->Find(QStringLiteral("desfaz_pedido_distrib_rede"))->Committed());
        EXPECT_EQ(Campo("FECHADO").AsInteger(), 0);
        EXPECT_EQ(d->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
        EXPECT_TRUE(d->exibeMensagem);
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, TheScreenLocksByTheOrdersStateAndItsOrigin)
{
    struct Caso {
        const char* origem;
        double fechado;
        const char* condicao;
        double distribuicao;
        bool fecharHabilitado, clienteHabilitado;
        const char* caption;
    };
    // The caption follows the closed flag alone, whatever the origin. The customer field is open
    // in one row, an open order coming from CA. For a closed order the condition decides the
    // button: CANCELADO keeps it with distribution 1 and loses it with 0, while FATURADO loses it
    // even with 1.
    const Caso casos[] = {
        {"CO", 0, "ABERTO", 0, false, false, "&Fechar"},        // only shown: everything off but "Sair"
        {"CA", 0, "ABERTO", 0, true, true, "&Fechar"},
        {"CA", 1, "ABERTO", 0, true, false, "&Reabrir"},
        {"CA", 1, "CANCELADO", 1, true, false, "&Reabrir"},     // a cancelled distribution may still reopen
        {"CA", 1, "CANCELADO", 0, false, false, "&Reabrir"},
        {"CA", 1, "FATURADO", 1, false, false, "&Reabrir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + c.condicao + std::to_string(int(c.fechado)));
        pedido[QStringLiteral("FECHADO")] = c.fechado;
        pedido[QStringLiteral("CONDICAO_PEDIDO")] = QString::fromLatin1(c.condicao);
        pedido[QStringLiteral("DISTRIBUICAO_REDE")] = c.distribuicao;
        Itens(1);
        db->OnContaining(QStringLiteral("norva_nfe.nota_fiscal nf where ns.sequencial_pedido")).Returns({"QTD"}, {{0.0}});
        db->OnContaining(QStringLiteral("count(distinct ec.id_especie_cobranca) qtd")).Returns({"QTD"}, {{1.0}});
        AbreDetalhe();
        // The origin is changed after the detail is open, so habilitaTelaSituacao is called again
        // below to work out the locks for it.
        f->origem = QString::fromLatin1(c.origem);
        // Enabled beforehand, so that a disabled button can be put down to habilitaTelaSituacao.
        d->B_FecharPedido->Enabled(true);
        d->habilitaTelaSituacao();
        EXPECT_EQ(d->B_FecharPedido->Enabled(), c.fecharHabilitado);
        EXPECT_EQ(d->DBEdit12->ReadOnly(), !c.clienteHabilitado) << "a locked field is read-only";
        EXPECT_TRUE(d->B_Sair->Enabled());
        EXPECT_EQ(d->B_FecharPedido->Caption(), QString::fromLatin1(c.caption));
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, TheSituationTextTakesTheColourOfItsSituation)
{
    // The order matters: the last entry leaves its colour on the label, and the check after the
    // loop expects that same colour to remain. A new entry at the end means changing that check
    // too.
    const std::pair<const char*, TColor> casos[] = {{"Pendente", RGB(30, 144, 255)}, {"Incompleto", clRed}, {"Expedido", RGB(0, 128, 0)},
                                                    {"Reprovado", RGB(255, 111, 40)}};
    Itens(1);
    AbreDetalhe();
    for (const auto& [situacao, cor] : casos) {
        Campo("SITUACAO_PED").AsString(U8F(situacao));
        d->atualizaCorSituacaoPedido();
        EXPECT_EQ(d->txtSituacaoPedido->Font().Color(), cor) << situacao;
    }
    // A text without a colour of its own keeps the last one.
    Campo("SITUACAO_PED").AsString(QStringLiteral("Outro"));
    d->atualizaCorSituacaoPedido();
    EXPECT_EQ(d->txtSituacaoPedido->Font().Color(), RGB(255, 111, 40));
}

TEST_F(FechamentoPedido, AnOrderMayChangeOnlyOpenUnbilledUnsealedAndFromTheBillingOrRebilling)
{
    struct Caso {
        const char* origem;
        Variant origemPedido;
        double fechado;
        const char* situacao;
        double refaturado;
        const char* condicao;
        bool distribuidos;
        Variant lacre;
        bool altera;
    };
    // The first row is the plain changeable order, and most refusals alter one thing in it: an
    // origin order 77, a billed situation or condition, the origin CO, a seal. Rows two and three
    // differ by origin alone, and the two cancelled rows by the stores' orders.
    const Caso casos[] = {
        {"CA", Null, 0, "Incompleto", 0, "ABERTO", false, Null, true},
        {"BO", Null, 0, "Incompleto", 1, "ABERTO", false, Null, true},      // re-billing changes its own order
        {"CA", Null, 0, "Incompleto", 1, "ABERTO", false, Null, false},
        {"CA", 77.0, 0, "Incompleto", 0, "ABERTO", false, Null, false},
        {"CA", Null, 1, "Pendente", 0, "ABERTO", false, Null, false},
        {"CA", Null, 0, "Faturado", 0, "ABERTO", false, Null, false},
        {"CA", Null, 0, "Incompleto", 0, "FATURADO", false, Null, false},
        {"CA", Null, 0, "Cancelado", 0, "CANCELADO", false, Null, false},
        {"CA", Null, 0, "Cancelado", 0, "CANCELADO", true, Null, true},     // its stores' orders still exist
        {"CO", Null, 0, "Incompleto", 0, "ABERTO", false, Null, false},
        {"CA", Null, 0, "Incompleto", 0, "ABERTO", false, "L-1", false},
    };
    Itens(1);
    // One detail serves all the rows, because each pass writes every field listed in the table
    // before asking; a column added to Caso has to be written in the loop as well, or it keeps the
    // value of the row before.
    AbreDetalhe();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + c.situacao + c.condicao);
        f->origem = QString::fromLatin1(c.origem);
        Campo("SEQUENCIAL_PEDIDO_ORIGEM").Value(c.origemPedido);
        Campo("FECHADO").AsFloat(c.fechado);
        Campo("SITUACAO_PED").AsString(QString::fromLatin1(c.situacao));
        Campo("PEDIDO_REFATURADO").AsFloat(c.refaturado);
        Campo("CONDICAO_PEDIDO").AsString(QString::fromLatin1(c.condicao));
        Campo("DISTRIBUICAO_REDE").AsFloat(c.distribuidos ? 1 : 0);
        Campo("NUMERO_LACRE").Value(c.lacre);
        // The loop does not withdraw this answer afterwards; the rows that follow set
        // DISTRIBUICAO_REDE back to 0.
        if (c.distribuidos)
            db->OnContaining(QStringLiteral("select 1 from norva_ven.pedido where sequencial_pedido_origem")).Returns({"1"}, {{1.0}});
        EXPECT_EQ(d->alterarPedido(), c.altera);
    }
}

TEST_F(FechamentoPedido, LeavingAClosedOrderFollowsTheClosingChecksAloneAndAPricelessRebilledItemAsks)
{
    struct Caso {
        double fechado;
        bool permite;
        const char* origem;
        double valorUnitario;
        int resposta;   // 0: no question
        bool fecha, exclui;
    };
    // For a closed order permiteFechar decides alone: false stays, true leaves. An open order
    // leaves even with permiteFechar false, unless it comes from BO with a zero price; then No
    // keeps the screen and Yes leaves and deletes the re-billing record.
    const Caso casos[] = {
        {1, false, "CA", 5, 0, false, false},
        {1, true, "CA", 5, 0, true, false},
        {0, false, "CA", 0, 0, true, false},     // an open order of the billing screen leaves
        {0, false, "BO", 5, 0, true, false},
        {0, false, "BO", 0, mrNo, false, false},
        {0, false, "BO", 0, mrYes, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + std::to_string(int(c.fechado)) + std::to_string(c.resposta));
        pedido[QStringLiteral("FECHADO")] = c.fechado;
        // Two items with the price on the last one: with 0 the prices are 5 and 0, so a single
        // priceless line is enough to bring the question.
        Itens(2, 10, 0, c.valorUnitario);
        db->OnContaining(QStringLiteral("count(*)qtd_item_expedido")).Returns({"QTD_ITEM_EXPEDIDO"}, {{0.0}});
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ pedido_minimo from norva_fin.especie_cobranca_repres"))
            .ReturnsNothing({"PEDIDO_MINIMO"});
        db->OnContaining(QStringLiteral("delete /*prg# 8339*/ from norva_ven.boletim_pedido_refaturado")).Affects(1).CommitsItself();
        AbreDetalhe();
        f->origem = QString::fromLatin1(c.origem);
        d->permiteFechar = c.permite;
        // Opening the detail sends statements of its own; clearing the log here leaves just those
        // sent while leaving the screen.
        db->ClearLog();
        if (c.resposta)
            dialogs.Expect(U8F("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                           c.resposta);
        // Starts as true, so a false afterwards was set by FormCloseQuery through the reference.
        bool podeFechar = true;
        d->FormCloseQuery(d.get(), podeFechar);
        EXPECT_EQ(podeFechar, c.fecha);
        // Holds in every case, even where the screen refuses to close.
        EXPECT_TRUE(d->sair);
        if (c.fechado == 1) EXPECT_EQ(db->Find(QStringLiteral("pedido_minimo")), nullptr) << "no check runs for a closed order";
        const ExecutedStatement* exclusao = db->Find(QStringLiteral("from norva_ven.boletim_pedido_refaturado"));
        EXPECT_EQ(exclusao != nullptr, c.exclui);
        if (exclusao) EXPECT_TRUE(exclusao->Committed());
        TearDown();
        SetUp();
    }
}

TEST_F(FechamentoPedido, SavingAsksToCloseAnOrderOnNoLoadListAndYesClosesItBeforeTheSave)
{
    struct Caso {
        Variant romaneio;
        int resposta;   // 0: not asked
        bool fecha;
    };
    // An order on a load list is closed without the question.
    const Caso casos[] = {{Null, mrNo, false}, {Null, mrYes, true}, {1001.0, 0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        pedido[QStringLiteral("SEQUENCIAL_ROMANEIO")] = c.romaneio;
        Itens(1);
        db->OnContaining(QStringLiteral("count(*)qtd_item_expedido")).Returns({"QTD_ITEM_EXPEDIDO"}, {{0.0}});
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ pedido_minimo from norva_fin.especie_cobranca_repres"))
            .ReturnsNothing({"PEDIDO_MINIMO"});
        // The save reads the closed flag and the load list again from the table, so this answer
        // has to agree with the value put in the pedido map above.
        db->OnContaining(QStringLiteral("select /*prg#270*/ fechado, sequencial_romaneio from norva_ven.pedido"))
            .Returns({"FECHADO", "SEQUENCIAL_ROMANEIO"}, {{0.0, c.romaneio}});
        // Scripted for the No case too, so a missing block there comes from the answer given.
        db->OnContaining(QString::fromLatin1(kBlocoFechamento)).Affects(1).CommitsItself();
        AbreDetalhe();
        if (c.resposta) dialogs.Expect(QStringLiteral("Fechar o pedido?"), c.resposta);
        d->B_GravaClick(d->B_Grava);
        EXPECT_EQ(db->Find(QString::fromLatin1(kBlocoFechamento)) != nullptr, c.fecha);
        // The update is expected in all three cases: answering No declines the closing, not the
        // save.
        EXPECT_NE(db->FindLast(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")), nullptr) << "saved";
        // The saving flag must be down again once the click has finished, whether or not the order
        // was closed on the way.
        EXPECT_FALSE(d->GravandoPedido);
        TearDown();
        SetUp();
    }
}
