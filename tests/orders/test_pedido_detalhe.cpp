// The order detail screen on the scripted database: its opening by new or changed order,
// the header-completion focus, the credit and order limits, the minimum order value, the
// payment condition's exit, the store-network distribution and the release reason.
#include "tests/orders/DetalhePedidoTeste.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_MotivoSintegra.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include <QtWidgets/QWidget>

namespace {
QString U8D(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST_F(DetalhePedido, ANewOrderHidesDiscountsAndRemittanceAndOpensItsClientFields)
{
    Credito(0, 0);
    AbreDetalhe(true);
    EXPECT_FALSE(d->TabSheet1->TabVisible());
    EXPECT_FALSE(d->tabRemessaContaOrdem->TabVisible());
    EXPECT_TRUE(d->DBEdit4->Enabled());
    EXPECT_TRUE(d->B_Cliente->Enabled());
    EXPECT_TRUE(d->DBEdit1->Enabled());
    EXPECT_EQ(f->Detalhe, d.get()) << "the record's rules read this screen";
    // A user who is no agent: the agent's columns of the new order are cleared.
    EXPECT_TRUE(Campo("CODIGO_REPRESENTANTE").IsNull());
}

TEST_F(DetalhePedido, AChangedOrderLocksItsAgentAndClientAndNamesItsLimit)
{
    Credito(0, 0);
    db->OnContaining(QStringLiteral("e.id_entidade, c.cgc_matriz, c.tipo_limite_pedido"))
        .Returns({"ID_ENTIDADE", "CGC_MATRIZ", "TIPO_LIMITE_PEDIDO", "CODIGO_CLIENTE"}, {{110.0, Null, "D", 10.0}});
    // An agent that may give the promotional discount: the discount tab stays.
    db->OnContaining(QStringLiteral("norva_ven.pkg_condicao_desconto.desconto_promocional("))
        .Returns(ColunasDesconto(), {{1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, Null, Null, 0.0}});
    AbreDetalhe();
    EXPECT_FALSE(d->DBEdit4->Enabled());
    EXPECT_EQ(d->DBEdit4->Color(), clMenu);
    EXPECT_FALSE(d->DBEdit1->Enabled());
    // The open order's state rule, last of the opening, enables every button again; the
    // fields it only makes writable stay disabled.
    EXPECT_TRUE(d->B_Cliente->Enabled());
    EXPECT_EQ(d->Label20->Caption(), QStringLiteral("Limite p/ Dia"));
    EXPECT_TRUE(d->TabSheet1->TabVisible());
}

// The credit request button shows its hint; the hint follows the state the credit
// situation left the button in, and the user's permission then enables it. An outside
// credit analysis leaves the button as the form made it (enabled).
TEST_F(DetalhePedido, TheCreditRequestHintShowsAndFollowsTheButtonAsTheCreditSituationLeftIt)
{
    const struct {
        double formaAnalise, solicitar;
        const char* dica;
        bool habilitado;
    } casos[] = {
        {0, 1, "Criar Solicitação de Crédito", true},
        // The open order's state rule has enabled every button when the hint is chosen.
        {0, 0, "Criar Solicitação de Crédito", false},
        {2, 0, "Criar Solicitação de Crédito", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "analysis " << c.formaAnalise << ", request right " << c.solicitar);
        Credito(0, 0);
        db->OnContaining(QStringLiteral("/*prg#270*/ x.*, nvl(x.valor_debito_financeiro"))
            .Returns({"CODIGO_CLIENTE", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_DISPONIVEL", "BLOQUEIO_LIMITE_CLIENTE",
                      "FORMA_ANALISE_CREDITO"},
                     {{10.0, 0.0, 0.0, 0.0, 0.0, c.formaAnalise}});
        // The button's statement reads the company's parameter row.
        parametros[QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")] = 1.0;
        parametros[QStringLiteral("SOLICITAR_CREDITO")] = c.solicitar;
        AbreDetalhe();
        EXPECT_TRUE(d->B_SolicitaCredito->ShowHint());
        EXPECT_EQ(d->B_SolicitaCredito->Hint(), U8D(c.dica));
        EXPECT_EQ(d->B_SolicitaCredito->Widget()->toolTip(), U8D(c.dica)) << "the hint shows over the button";
        EXPECT_EQ(d->B_SolicitaCredito->Enabled(), c.habilitado);
        EXPECT_TRUE(d->B_SolicitaCredito->Visible());
        TearDown();
        SetUp();
    }
}

// "Cobrar Frete do Cliente" has its caption on the left of the box.
TEST_F(DetalhePedido, TheFreightChargeBoxHasItsCaptionOnTheLeft)
{
    Credito(0, 0);
    AbreDetalhe();
    EXPECT_EQ(d->chkCobrarFrete->Widget()->layoutDirection(), Qt::RightToLeft);
}

// The price-release list is made with the detail and kept in its global instance until the
// detail goes.
TEST_F(DetalhePedido, ThePriceReleaseListLivesWithTheDetail)
{
    Credito(0, 0);
    AbreDetalhe();
    EXPECT_NE(F_LiberacaoPreco.get(), nullptr);
    d.reset();
    EXPECT_EQ(F_LiberacaoPreco.get(), nullptr);
}

// A save of the order locks the price table and its button, the field in the button face's
// colour.
TEST_F(DetalhePedido, ASaveLocksThePriceTableInTheButtonFacesColour)
{
    Credito(0, 0);
    AbreDetalhe();
    d->DBEdit5->Enabled(true);
    d->B_TabelaPreco->Enabled(true);
    d->DBEdit5->Color(clWindow);
    f->validarGravacaoPedido = true;
    f->vSelecao = false;
    f->MainTableAfterPost(f->MainTable.get());
    EXPECT_FALSE(d->DBEdit5->Enabled());
    EXPECT_FALSE(d->B_TabelaPreco->Enabled());
    EXPECT_EQ(d->DBEdit5->Color(), clBtnFace);
}

// The save takes the delivery place of the list's current row only while the list shows a
// place; an empty list key stores none.
TEST_F(DetalhePedido, TheDeliveryPlaceIsTheListsCurrentRowOnlyWhileTheListShowsOne)
{
    Credito(0, 0);
    AbreDetalhe();
    db->OnDataSet(QStringLiteral("Q_LocalEntrega"))
        .Returns({"SEQUENCIAL_LOCAL_ENTREGA", "ENDERECO_LOCAL_ENTREGA", "BAIRRO_LOCAL_ENTREGA", "CIDADE_LOCAL_ENTREGA", "CEP_LOCAL_ENTREGA",
                  "UF_LOCAL_ENTREGA"},
                 {{55.0, "RUA A", "CENTRO", "MARINGA", "87000000", "PR"}});
    d->check_outro->Checked(true);
    d->check_outroClick(d->check_outro);
    ASSERT_FALSE(d->Q_LocalEntrega->IsEmpty());
    d->DBLookupComboBox2->KeyValue(Null);
    EXPECT_TRUE(d->LocalEntrega().IsNull());
    d->DBLookupComboBox2->KeyValue(55.0);
    EXPECT_EQ(d->LocalEntrega().ToDouble(), 55.0);
}

// The two address boxes are exclusive: the one ticked stays usable and the other is ticked
// off and greyed; the place lookup and list go with "Outro".
TEST_F(DetalhePedido, TickingOffOneAddressBoxTicksTheOtherAndGreysTheOneLeft)
{
    Credito(0, 0);
    AbreDetalhe();
    ASSERT_TRUE(d->check_enderecoprincipal->Checked());
    struct Caso {
        const char* passo;
        bool principal;   // the box ticked off is "Endereço Principal", else "Outro"
        bool outro;       // what follows: "Outro" ticked
    };
    const Caso casos[] = {{"main address ticked off", true, true}, {"other place ticked off", false, false},
                          {"main address ticked off again", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        (c.principal ? d->check_enderecoprincipal : d->check_outro)->Checked(false);
        EXPECT_EQ(d->check_outro->Checked(), c.outro);
        EXPECT_EQ(d->check_enderecoprincipal->Checked(), !c.outro);
        EXPECT_EQ(d->check_outro->Enabled(), c.outro);
        EXPECT_EQ(d->check_enderecoprincipal->Enabled(), !c.outro);
        EXPECT_EQ(d->B_Local_Entrega->Enabled(), c.outro);
        EXPECT_EQ(d->DBLookupComboBox2->Enabled(), c.outro);
        if (!c.outro) EXPECT_TRUE(d->DBLookupComboBox2->KeyValue().IsNullOrEmpty());
    }
}

// The client's state of a changed order is read by the number the client field shows
// (its entity code).
TEST_F(DetalhePedido, AChangedOrdersClientStateIsReadByTheCodeInTheClientField)
{
    Credito(0, 0);
    db->OnContaining(QStringLiteral("SELECT UF FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1")).Returns({"UF"}, {{"EX"}});
    AbreDetalhe();
    const auto* uf = db->Find(QStringLiteral("SELECT UF FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :1"));
    ASSERT_NE(uf, nullptr);
    EXPECT_EQ(uf->Param(QStringLiteral("1")).ToDouble(), 110) << "the entity code in the client field, not the order's client";
    EXPECT_EQ(d->vUf_Cliente, QStringLiteral("EX"));
}

TEST_F(DetalhePedido, ABilledOrCopiedOrderKeepsItsCategory)
{
    struct Caso {
        const char* situacao;
        Variant origem;
        bool habilitada;
    };
    // The button: the open order's state rule enables every button of an order without an
    // origin at the end of the opening; a copied order keeps it off.
    struct CasoBotao : Caso {
        bool botao;
    };
    const CasoBotao casos[] = {{{"A", Null, true}, true}, {{"F", Null, false}, true}, {{"A", 77.0, false}, false}};
    for (const CasoBotao& c : casos) {
        SCOPED_TRACE(c.situacao);
        pedido[QStringLiteral("SITUACAO")] = c.situacao;
        pedido[QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")] = c.origem;
        Credito(0, 0);
        AbreDetalhe();
        EXPECT_EQ(d->DBEdit3->Enabled(), c.habilitada);
        EXPECT_EQ(d->B_Categoria->Enabled(), c.botao);
        TearDown();
        SetUp();
        pedido[QStringLiteral("SITUACAO")] = c.situacao;
    }
}

TEST_F(DetalhePedido, AClosedOrderStaysLockedAfterTheWholeOpening)
{
    pedido[QStringLiteral("FECHADO")] = 1.0;
    Credito(0, 0);
    AbreDetalhe();
    // The opening's own steps enable these for an open order; the state's lock comes last.
    EXPECT_TRUE(d->DBEdit3->ReadOnly());
    EXPECT_FALSE(d->B_Categoria->Enabled());
    EXPECT_FALSE(d->B_Adiciona->Enabled());
    EXPECT_FALSE(d->B_Exclui->Enabled());
    EXPECT_EQ(d->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
    EXPECT_TRUE(d->B_Sair->Enabled());
}

TEST_F(DetalhePedido, TheOpeningShowsTheNegotiatedMixOfATableByProduct)
{
    pedido[QStringLiteral("VARIACAO_UNIDADE_VENDIDA")] = 1.0;
    pedido[QStringLiteral("TIPO_QTDE_NEGOCIADA")] = "P";
    pedido[QStringLiteral("QUANTIDADE_PREVISTA")] = 0.0;
    Credito(0, 0);
    AbreDetalhe();
    EXPECT_TRUE(d->gbQtdeNegociadaMixProduto->Visible());
    EXPECT_FALSE(d->QuantidadePrevista_OK) << "the planned quantity is still to be keyed";
}

TEST_F(DetalhePedido, TheItemButtonsFollowTheBillingFormAndTheOrdersState)
{
    struct Caso {
        const char* forma;
        const char* condicao;
        double refaturado;
        Variant lacre;
        double modoEmbarque;
        bool adiciona, exclui;
    };
    const Caso casos[] = {
        {"A", "FATURADO", 0, Null, 0, false, false},
        {"A", "ABERTO", 1, Null, 0, false, false},
        {"A", "ABERTO", 0, Null, 0, true, true},
        {"R", "ABERTO", 0, Null, 0, true, true},
        {"R", "ABERTO", 0, "L-1", 1, true, true},
        // A sealed list's open order: the opening's table turns the buttons off, and the
        // open order's state rule, last of the opening, turns every button on again.
        {"R", "ABERTO", 0, "L-1", 0, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + c.condicao);
        pedido[QStringLiteral("CONDICAO_PEDIDO")] = c.condicao;
        pedido[QStringLiteral("PEDIDO_REFATURADO")] = c.refaturado;
        pedido[QStringLiteral("NUMERO_LACRE")] = c.lacre;
        pedido[QStringLiteral("MODO_EMBARQUE")] = c.modoEmbarque;
        db->OnContaining(QStringLiteral("select forma_faturamento from norva.config_norva")).Returns({"forma_faturamento"}, {{c.forma}});
        Credito(0, 0);
        AbreDetalhe();
        EXPECT_EQ(d->B_Adiciona->Enabled(), c.adiciona);
        EXPECT_EQ(d->B_Exclui->Enabled(), c.exclui);
        EXPECT_TRUE(d->B_Altera->Enabled()) << "changing items stays on";
        ProximoCaso();
    }
}

TEST_F(DetalhePedido, TheObservationBoxesShareThePanelsWidth)
{
    struct Caso {
        double corpo, faturamento;
        int partes;
    };
    for (const Caso& c : {Caso{1, 0, 3}, Caso{0, 0, 2}, Caso{1, 1, 4}}) {
        parametros[QStringLiteral("PED_EXIBIR_OBS_CORPO")] = c.corpo;
        parametros[QStringLiteral("PED_EXIBIR_OBS_FATURAMENTO")] = c.faturamento;
        Credito(0, 0);
        AbreDetalhe();
        const int largura = d->pnlObservacoes->Width() / c.partes;
        EXPECT_EQ(d->gbObsPedido->Width(), largura) << c.partes;
        EXPECT_EQ(d->gbObsCorpoNota->Visible(), c.corpo == 1);
        EXPECT_EQ(d->gbObsFaturamento->Visible(), c.faturamento == 1);
        ProximoCaso(kGuardaParametros);
    }
}

TEST_F(DetalhePedido, TheClientExitFocusesTheFieldBeforeTheFirstIncompleteOne)
{
    Credito(0, 0);
    AbreDetalhe(true);
    struct Caso {
        const char* falso;
        const char* controle;
    };
    const Caso casos[] = {
        {"Cliente_OK", "DBEdit1"},           {"Secao_OK", "DBEdit4"},          {"Categoria_OK", "DBEdit9"},
        {"TabelaPreco_OK", "DBEdit3"},       {"CondicaoPagamento_OK", "DBEdit5"}, {"EspeciePagamento_OK", "DBEdit6"},
        {"NotaDevolucao_Ok", "DBEdit11"},    {"DataEntrega_OK", "DBNotaDevolucao"},
        {"QuantidadePrevista_OK", "edtQuantidadePrevista"}, {"", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falso);
        bool* flags[] = {&d->Cliente_OK, &d->Secao_OK, &d->Categoria_OK, &d->TabelaPreco_OK, &d->CondicaoPagamento_OK,
                         &d->EspeciePagamento_OK, &d->NotaDevolucao_Ok, &d->DataEntrega_OK, &d->QuantidadePrevista_OK};
        const char* nomes[] = {"Cliente_OK", "Secao_OK", "Categoria_OK", "TabelaPreco_OK", "CondicaoPagamento_OK",
                               "EspeciePagamento_OK", "NotaDevolucao_Ok", "DataEntrega_OK", "QuantidadePrevista_OK"};
        for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = std::string(nomes[i]) != c.falso;
        EXPECT_EQ(d->ControleDoPrimeiroIncompleto(), QString::fromLatin1(c.controle));
    }
    // A later false flag does not count while an earlier one is false.
    d->Categoria_OK = false;
    d->EspeciePagamento_OK = false;
    EXPECT_EQ(d->ControleDoPrimeiroIncompleto(), QStringLiteral("DBEdit9"));
}

TEST_F(DetalhePedido, TruncarRoundsToTwoDecimalsHalfUp)
{
    const std::pair<double, double> casos[] = {{1.235, 1.24}, {1.234, 1.23}, {2.675, 2.68}, {2.6749, 2.67}, {10.0, 10.0}};
    for (const auto& [valor, esperado] : casos) EXPECT_NEAR(TF_DigitacaoPedidoDetalhe::Truncar(valor), esperado, 1e-9) << valor;
}

TEST_F(DetalhePedido, ThePerOrderLimitIsTheClientsThenTheHeadOfficesAndNegativeMeansNone)
{
    struct Caso {
        double proprio, rede, total, pendente;
        const char* especie;
        bool excede;
    };
    const Caso casos[] = {
        {0, 500, 450, 100, "BO", true},     // 550 > 500 of the head office
        {0, 500, 400, 100, "BO", false},    // exactly the limit
        {0, 0, 450, 100, "BO", false},      // no limit at all
        {-1, 500, 450, 100, "BO", false},   // a negative own limit: none, even with the head office's
        {300, 500, 250, 100, "BO", true},   // its own first
        {300, 500, 250, 100, "CT", false},  // a card order is never limited
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.proprio);
        pedido[QStringLiteral("VALOR_TOTAL")] = c.total;
        pedido[QStringLiteral("TIPO_ESPECIE_COBRANCA")] = c.especie;
        Credito(c.proprio, c.rede);
        AbreDetalhe();
        EXPECT_EQ(d->UltrapassouLimitePedido(c.pendente), c.excede);
        ProximoCaso();
    }
}

TEST_F(DetalhePedido, TheCreditIsExceededOnlyWhenCategoryAndClientBlockAndThePendingValueIsAbove)
{
    struct Caso {
        double bloqueioCategoria, bloqueioCliente, pendente;
        bool excede;
    };
    const Caso casos[] = {{1, 1, 1000, false}, {1, 1, 1000.01, true}, {1, 0, 5000, false}, {0, 1, 5000, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pendente);
        Credito(0, 0, 1000, c.bloqueioCliente);
        db->OnContaining(QStringLiteral("nvl(bloqueio_por_limite, 0) bloqueio_por_limite")).Returns({"BLOQUEIO_POR_LIMITE"}, {{c.bloqueioCategoria}});
        AbreDetalhe();
        EXPECT_EQ(d->UltrapassouLimiteCredito(false, c.pendente), c.excede);
        TearDown();
        SetUp();
    }
}

// The category's tabs read the category by the screen's own tag and only its six flags.
TEST_F(DetalhePedido, TheCategoryIsReadUnderTheScreensTagForItsSixFlags)
{
    Credito(0, 0);
    AbreDetalhe();
    db->ClearLog();
    d->configuraAbasCategoria();
    const ExecutedStatement* categoria = db->Find(QStringLiteral("from norva_ven.categoria_pedido where sequencial_categoria_pedido"));
    ASSERT_NE(categoria, nullptr);
    const QString texto = categoria->SQL.toUpper();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("SELECT /*PRG#270*/ "))) << texto.toStdString();
    for (const char* coluna : {"BLOQUEIO_POR_LIMITE", "NECESSITA_APROVACAO", "SUB_OPERACAO", "GERAR_NOTA_REMESSA",
                               "INFORMAR_QTDE_AUX_MOV_ESTOQUE", "UTILIZA_COTA_ESTOQUE"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(coluna))) << coluna;
    EXPECT_FALSE(texto.contains(QStringLiteral("CONSULTA_SIT_CLIENTE_SEFAZ")));
}

TEST_F(DetalhePedido, AnOpenCreditBoxIsRefreshedOnlyWhenTheReplicatedLimitsAreSwitchedOff)
{
    struct Caso {
        Variant replicado;
        bool relido;
    };
    const Caso casos[] = {{Variant(0.0), true}, {Variant(1.0), false}, {Variant(), false}};
    Credito(0, 0, 1000);
    AbreDetalhe();
    ASSERT_TRUE(d->Q_Credito_Cliente->Active());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.replicado.IsNullOrEmpty() ? QStringLiteral("vazio").toStdString() : c.replicado.ToString().toStdString());
        d->vUtilizaLimiteCreditoRpl = c.replicado;
        const int antes = db->Count(QStringLiteral("x.*, nvl(x.valor_debito_financeiro"));
        d->UltrapassouLimiteCredito(false, 10);
        EXPECT_EQ(db->Count(QStringLiteral("x.*, nvl(x.valor_debito_financeiro")) > antes, c.relido);
    }
}

TEST_F(DetalhePedido, TheReplicatedHistoryIsTriedThreeTimesWithoutCommittingTheCallersWork)
{
    parametros[QStringLiteral("UTILIZA_LIMITE_CREDITO_RPL")] = 1.0;
    Credito(0, 0);
    db->OnContaining(QStringLiteral("select utiliza_limite_credito_rpl from norva_ven.parametros"))
        .Returns({"UTILIZA_LIMITE_CREDITO_RPL"}, {{1.0}});
    db->OnContaining(QStringLiteral("/*prg#270*/ c.codigo_cliente")).Returns({"CODIGO_CLIENTE", "VALOR_DISPONIVEL"}, {{10.0, 70.0}});
    db->OnContaining(QStringLiteral("norva_ven.atualiza_hist_credito_cliente")).Fails(QStringLiteral("ORA-00054: resource busy"));
    TDatabase& banco = *TDatabase::FindDatabase(kDataBase);
    banco.StartTransaction();   // the caller's own work is open
    AbreDetalhe();
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE")), 3);
    EXPECT_EQ(esperas, (QList<int>{1000, 1000, 1000}));
    EXPECT_TRUE(banco.InTransaction()) << "the caller's transaction is neither committed nor rolled back";
    EXPECT_TRUE(d->vExecutouAtualizacaoLimiteCredCliente);
    EXPECT_TRUE(d->Q_Credito_Cliente->SQL.Text().contains(QStringLiteral("HISTORICO_LIMITE_CREDITO_RPL")));
    EXPECT_DOUBLE_EQ(d->Q_Credito_Cliente->FieldByName(QStringLiteral("VALOR_DISPONIVEL")).AsFloat(), 70.0);
    banco.Rollback();
    // Once per screen: a second refresh does not run it again.
    d->atualizaCreditoCliente();
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE")), 3);
}

TEST_F(DetalhePedido, AMinimumOrderValueRefusesTheSaveBelowItAndCancelDeletesOnlyANewOrdersItems)
{
    struct Caso {
        bool novo, sair;
        double total;
        int resposta;
        bool recusa, apaga;
    };
    const Caso casos[] = {
        {false, false, 99.99, 0, true, false},
        {false, false, 100.00, 0, false, false},
        {false, true, 99.99, mrOk, true, false},       // leaving, OK: goes on keying
        {true, true, 99.99, mrCancel, false, true},    // leaving a new order: its items go
        {false, true, 99.99, mrCancel, false, false},  // leaving a changed order: its stored items stay
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Credito(0, 0);
        db->OnContaining(QStringLiteral("count(*)qtd_item_expedido")).Returns({"QTD_ITEM_EXPEDIDO"}, {{0.0}});
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ pedido_minimo from norva_fin.especie_cobranca_repres"))
            .Returns({"PEDIDO_MINIMO"}, {{100.0}});
        db->OnContaining(QStringLiteral("total_produto_encomenda"))
            .Returns({"SEQUENCIAL_ITEM_PEDIDO", "EXPEDIDO", "VALOR_TOTAL_GERAL_PEDIDO"}, {{1.0, 0.0, c.total}});
        // The table the screen leaves open to change belongs to the agent (a check of the save).
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
        AbreDetalhe(c.novo);
        if (c.novo) Campo("ID_ESPECIE_COBRANCA").AsInteger(2);
        d->GravandoPedido = true;
        d->sair = c.sair;
        const QString texto = U8D("O Valor do pedido está abaixo do valor mínimo ( 100,00 ) para a Espécie Pagamento ( 2 )!");
        if (c.total < 100 && !c.sair) dialogs.Expect(texto);
        if (c.total < 100 && c.sair) dialogs.Expect(texto + U8D("\rDeseja continuar digitando o pedido?"), c.resposta);
        db->ClearLog();
        if (c.recusa) {
            EXPECT_THROW(d->ValidaValorMinimoPedido(), EAbort);
            EXPECT_FALSE(d->GravandoPedido);
        } else if (c.total >= 100) {
            d->ValidaValorMinimoPedido();
            EXPECT_NE(db->FindLast(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")), nullptr) << "saved";
        } else {
            d->ValidaValorMinimoPedido();
            EXPECT_TRUE(d->permiteFechar);
        }
        const ExecutedStatement* apagou = db->FindLast(QStringLiteral("delete /*prg# 0263*/ from norva_ven.item_pedido"));
        EXPECT_EQ(apagou != nullptr, c.apaga);
        if (apagou) EXPECT_TRUE(apagou->Committed());
        TearDown();
        SetUp();
    }
}

TEST_F(DetalhePedido, APaymentConditionMustBeAllowedHaveInstalmentsAndSuitTheTable)
{
    struct Caso {
        const char* codigo;
        bool registrada;
        double permitida, parcelas, tabela;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"0", false, 0, 0, 0, nullptr},   // an unregistered "0" is left alone
        {"999", false, 0, 0, 0, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"30", true, 1, 0, 1, "Esta Condição de Pagamento não possui parcelas cadastradas !"},
        {"30", true, 1, 1, 0, "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
        {"30", true, 1, 1, 1, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Credito(0, 0);
        if (c.registrada)
            db->OnContaining(QStringLiteral("from norva_ven.condicao_pagamento\nwhere codigo_condicao_pagamento"))
                .Returns({"DESCRICAO", "SEQUENCIAL_CONDICAO_PAGAMENTO"}, {{"30 DIAS", 3.0}});
        db->OnContaining(QStringLiteral("/*prg# 270*/ count(1) qtd")).Returns({"QTD"}, {{c.permitida}});
        db->OnContaining(QStringLiteral("from norva_ven.parcela_condicao pc, norva_ven.condicao_pagamento cp")).Returns({"QTD"}, {{c.parcelas}});
        db->OnContaining(QStringLiteral("and (t.tipo_preco = 'un'")).Returns({"QTD"}, {{c.tabela}});
        AbreDetalhe();
        Campo("CODIGO_CONDICAO_PAGAMENTO").AsString(QString::fromLatin1(c.codigo));
        d->CondicaoPagamento_OK = false;
        if (c.mensagem) {
            dialogs.Expect(U8D(c.mensagem));
            EXPECT_THROW(d->DBEdit6Exit(nullptr), EAbort);
            EXPECT_FALSE(d->CondicaoPagamento_OK);
        } else {
            d->DBEdit6Exit(nullptr);
            EXPECT_EQ(d->CondicaoPagamento_OK, c.registrada);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DetalhePedido, TheDistributedTotalMayReachTheItemsQuantityButNotPassIt)
{
    Credito(0, 0);
    std::vector<Col> colunas{Col("QUANTIDADE", ftFloat)};
    ScriptRows linha(1);
    linha[0].push_back(10.0);
    for (int n = 1; n <= 50; ++n) {
        colunas.emplace_back(QStringLiteral("QUANTIDADE_%1").arg(n), ftFloat);
        linha[0].push_back(n == 1 ? Variant(4.0) : Variant(Null));
    }
    db->OnContaining(QStringLiteral("norva_ven.pedido_distribuicao_rede d")).Returns(colunas, linha);
    pedido[QStringLiteral("DISTRIBUICAO_REDE")] = 1.0;
    AbreDetalhe();
    ASSERT_TRUE(d->tabDistribuicaoRede->TabVisible());
    EXPECT_NO_THROW(d->ValidaQuantidadeDistribuida(2, QStringLiteral("6")));
    dialogs.Expect(U8D("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. "
                       "Por favor verifique."));
    EXPECT_THROW(d->ValidaQuantidadeDistribuida(2, QStringLiteral("6.001")), EAbort);
    EXPECT_DOUBLE_EQ(d->calculaTotalDistribuido(QString(), 1), 0) << "a cleared cell counts 0";
    EXPECT_DOUBLE_EQ(d->calculaTotalDistribuido(QStringLiteral("9"), 1), 9);
}

TEST_F(DetalhePedido, TheNetworkRowsAndEachStoreCommitAsTheyAreWrittenSoAFailureKeepsWhatRanBefore)
{
    const QString insere = QStringLiteral("insert into norva_ven.pedido_distribuicao_rede");
    const QString colunas = QStringLiteral("codigo_cliente, coluna from (");
    const QString loja3 = QStringLiteral("set codigo_cliente_3 = :codigo_cliente");
    const QString loja7 = QStringLiteral("set codigo_cliente_7 = :codigo_cliente");
    // The statement that fails; empty for a clean run.
    for (const QString& falha : {QString(), insere, colunas, loja7}) {
        SCOPED_TRACE(falha.toStdString());
        Credito(0, 0);
        AbreDetalhe();
        db->OnContaining(insere).Affects(1);
        db->OnContaining(colunas).ForDataSet(QStringLiteral("Q_LocalizaColuna"))
            .Returns({"CODIGO_CLIENTE", "COLUNA"}, {{102.0, 3.0}, {103.0, 7.0}});
        db->OnContaining(loja3).Affects(2);
        db->OnContaining(loja7).Affects(2);
        if (!falha.isEmpty()) db->OnContaining(falha).Fails(QStringLiteral("ORA-02291: integrity constraint violated"));
        db->ClearLog();
        if (falha.isEmpty()) {
            d->carregaDistribuicaoRede();
        } else {
            // The tab's loading passes the failure on whole, to be shown to the user.
            try {
                d->carregaDistribuicaoRede();
                ADD_FAILURE() << "the preparation went on";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(U8D("Erro ao preparar a distribuição rede do pedido:\r"))) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-02291: integrity constraint violated"))) << e.Message().toStdString();
            }
        }
        EXPECT_FALSE(TDatabase::FindDatabase(kDataBase)->InTransaction());
        const ExecutedStatement* linhas = db->FindLast(insere);
        ASSERT_NE(linhas, nullptr);
        const ExecutedStatement* terceira = db->FindLast(loja3);
        const ExecutedStatement* setima = db->FindLast(loja7);
        if (falha.isEmpty()) {
            ASSERT_NE(terceira, nullptr);
            ASSERT_NE(setima, nullptr);
            for (const ExecutedStatement* s : {linhas, terceira, setima}) EXPECT_TRUE(s->Committed()) << s->SQL.toStdString();
            EXPECT_EQ(setima->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 103.0);
        } else if (falha == insere) {
            EXPECT_FALSE(linhas->Committed());
            EXPECT_EQ(terceira, nullptr);
        } else {
            EXPECT_TRUE(linhas->Committed()) << "the new rows stay written";
            if (falha == loja7) {
                ASSERT_NE(terceira, nullptr) << "the first store was written before the second failed";
                EXPECT_TRUE(terceira->Committed()) << "the first store stays written";
                ASSERT_NE(setima, nullptr);
                EXPECT_FALSE(setima->Committed());
            } else {
                EXPECT_EQ(terceira, nullptr);
            }
        }
        TearDown();
        SetUp();
    }
}

// The store dialog's confirmation commits each statement as it runs: when the second new
// store cannot be written, the items' rows and the first store stay written.
TEST_F(DetalhePedido, TheStoreConfirmationCommitsEachStatementAndKeepsWhatRanBeforeAFailure)
{
    Credito(0, 0);
    AbreDetalhe();
    db->OnContaining(QStringLiteral("from norva_fin.cliente cl, norva_fin.cliente clm"))
        .Returns({"QTDE_ADICIONADA", "COLUNA", "CODIGO_CLIENTE", Col("CGC", ftString, 20), Col("NOME_FANTAZIA", ftString, 40),
                  Col("RAZAO_SOCIAL", ftString, 40), Col("SITUACAO_CLIENTE", ftString, 1), "SELECIONADO", "OLD_SELECAO",
                  Col("DESCRICAO_SIT_CLIENTE", ftString, 20)},
                 {{0.0, Null, 801.0, "1", "LOJA 801", "LOJA 801", "D", 0.0, 0.0, "Desbloqueado"},
                  {0.0, Null, 802.0, "2", "LOJA 802", "LOJA 802", "D", 0.0, 0.0, "Desbloqueado"}});
    std::vector<Col> colunas;
    std::vector<Variant> vazias;
    for (int n = 1; n <= 50; ++n) {
        colunas.emplace_back(QStringLiteral("C%1").arg(n));
        vazias.push_back(0.0);
    }
    db->OnContaining(QStringLiteral("count(codigo_cliente_1) c1")).Returns(colunas, {vazias});
    const QString linhas = QStringLiteral("insert into norva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido)");
    const QString loja = QStringLiteral("set codigo_cliente_1 = :codigo_cliente");
    db->OnContaining(linhas).Affects(1);
    db->OnContaining(loja).Affects(1);
    db->OnContaining(loja).WhenParam(QStringLiteral("CODIGO_CLIENTE"), 802.0).Fails(QStringLiteral("ORA-00054: resource busy"));
    TF_DigitacaoPedidoDetalhesRedeLojas r(nullptr, *f->MainTable);
    r.FormShow(&r);
    TcxGridDBTableView& v = *r.cxGridRedesLojasDBTV;
    for (int linha : {0, 1}) v.ToggleCheck(linha, v.GetColumnByFieldName(QStringLiteral("SELECIONADO")));
    ASSERT_EQ(r.qtdeAdicionada, 2);
    db->ClearLog();
    EXPECT_THROW(r.B_AdicionarClick(r.B_Adicionar), Exception);
    EXPECT_FALSE(TDatabase::FindDatabase(kDataBase)->InTransaction());
    const ExecutedStatement* novas = db->Find(linhas);
    ASSERT_NE(novas, nullptr);
    EXPECT_TRUE(novas->Committed());
    const auto gravadas = db->FindAll(loja);
    ASSERT_EQ(gravadas.size(), 2u);
    EXPECT_EQ(gravadas[0]->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 801.0);
    EXPECT_TRUE(gravadas[0]->Committed()) << "the first store stays written";
    for (const ExecutedStatement* s : {novas, gravadas[0]}) EXPECT_TRUE(s->SQL.contains(QStringLiteral("COMMIT;"))) << s->SQL.toStdString();
}

TEST_F(DetalhePedido, TheNetworkPreparationInsideACallersTransactionLeavesTheCommitToTheCaller)
{
    Credito(0, 0);
    AbreDetalhe();
    db->OnContaining(QStringLiteral("codigo_cliente, coluna from (")).Returns({"CODIGO_CLIENTE", "COLUNA"}, {{102.0, 3.0}});
    TDatabase& banco = *TDatabase::FindDatabase(kDataBase);
    banco.StartTransaction();
    db->ClearLog();
    d->preparaDistribuicaoRede();
    EXPECT_TRUE(banco.InTransaction());
    for (const char* s : {"insert into norva_ven.pedido_distribuicao_rede", "set codigo_cliente_3 = :codigo_cliente"}) {
        const ExecutedStatement* e = db->FindLast(QString::fromLatin1(s));
        ASSERT_NE(e, nullptr) << s;
        EXPECT_TRUE(e->Pending()) << s;
    }
    banco.Rollback();
}

TEST(MotivoSintegra, OkNeedsAReasonAndCancelRecordsNothing)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_MotivoSintegra m(nullptr);
    m.Show();
    m.FormShow(nullptr);
    dialogs.Expect(QStringLiteral("Informe um Motivo!"));
    m.B_Sair->Click();
    EXPECT_FALSE(m.ok);
    EXPECT_TRUE(m.Showing()) << "the dialog stays open for the reason";
    m.Memo1->Lines().Text(QStringLiteral("   "));
    m.B_Sair->Click();
    EXPECT_TRUE(m.ok) << "a reason of blanks is a reason";
    m.Show();
    m.FormShow(nullptr);
    m.Memo1->Lines().Text(QStringLiteral("Cadastro conferido por telefone"));
    m.SpeedButton1->Click();
    EXPECT_FALSE(m.ok);
}

TEST_F(DetalhePedido, ACategoryMustBeLinkedAndActiveAndOneBillingMissingProductsAsksForTheReturnNote)
{
    struct Caso {
        bool encontrada;
        double falta;
        bool painel;
    };
    for (const Caso& c : {Caso{false, 0, false}, Caso{true, 0, false}, Caso{true, 1, true}}) {
        SCOPED_TRACE(c.encontrada);
        Credito(0, 0);
        if (c.encontrada)
            db->OnContaining(QStringLiteral("nvl(c.faturamento_produto_falta, 0) faturamento_produto_falta"))
                .Returns({"SEQUENCIAL_CATEGORIA_PEDIDO", "FATURAMENTO_PRODUTO_FALTA"}, {{6.0, c.falta}});
        AbreDetalhe();
        // The company's SEFAZ switches (after the browser's own answers, which would take the statement).
        db->OnContaining(QStringLiteral("select consultar_sefaz_cadastro, consultar_sefaz_pedido"))
            .Returns({"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO", "CONSULTAR_SEFAZ_EXPEDICAO",
                      "CONSULTAR_SEFAZ_FAT_SAIDA", "CONSULTAR_SEFAZ_OC_ORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
                     {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
        Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(6);
        Campo("NOTA_DEVOLUCAO").AsInteger(55);
        if (!c.encontrada) {
            dialogs.Expect(U8D("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se está ativa!"));
            EXPECT_THROW(d->DBEdit3Exit(nullptr), EAbort);
        } else {
            d->DBEdit3Exit(nullptr);
        }
        EXPECT_EQ(d->Categoria_OK, c.encontrada);
        EXPECT_EQ(d->pnlNotaDevolucao->Visible(), c.painel);
        EXPECT_EQ(d->NotaDevolucao_Ok, !c.painel);
        EXPECT_EQ(Campo("NOTA_DEVOLUCAO").IsNull(), !c.painel) << "another category clears the return note";
        TearDown();
        SetUp();
    }
}

TEST_F(DetalhePedido, APriceTableMustNotBeBlockedAndMustBelongToTheClientOrTheAgent)
{
    struct Caso {
        const char* situacao;
        bool pertence;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"B", true, "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"L", false, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
        {"L", true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_ven.ocorrencia_tabela_preco o")).Returns({"SITUACAO"}, {{c.situacao}});
        if (c.pertence)
            db->OnContaining(QStringLiteral("t.tipo_preco, nvl(t.tipo_qtde_negociada, 'i')"))
                .Returns({"NUMERO_TABELA", "TIPO_PRECO", "TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"}, {{"T9", "UN", "P", 1.0}});
        else
            db->OnContaining(QStringLiteral("t.tipo_preco, nvl(t.tipo_qtde_negociada, 'i')"))
                .ReturnsNothing({"NUMERO_TABELA", "TIPO_PRECO", "TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"});
        AbreDetalhe();
        Campo("NUMERO_TABELA").AsString(QStringLiteral("T9"));
        if (c.mensagem) {
            dialogs.Expect(U8D(c.mensagem));
            EXPECT_THROW(d->DBEdit5Exit(nullptr), EAbort);
            EXPECT_FALSE(d->TabelaPreco_OK);
        } else {
            d->DBEdit5Exit(nullptr);
            EXPECT_TRUE(d->TabelaPreco_OK);
            EXPECT_EQ(Campo("TIPO_PRECO").AsString(), QStringLiteral("UN"));
            EXPECT_TRUE(f->vExibirQtdeNegociadaMixProduto) << "a table negotiated per order with a unit variation";
            EXPECT_TRUE(d->cxGridItensDBTV->GetColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM_FATOR"))->Visible()) << "\"Nº Itens\"";
            EXPECT_TRUE(d->cxGridItensDBTV->GetColumnByFieldName(QStringLiteral("PRECO_MINIMO"))->Visible());
            EXPECT_TRUE(d->gbQtdeNegociadaMixProduto->Visible()) << "the negotiated mix follows the table";
        }
        TearDown();
        SetUp();
    }
}

// Where prices are in dollars the price table's index becomes the order's currency index
// (the one the items are read and priced with) and its row sets the mix kind again.
TEST_F(DetalhePedido, ThePriceTableOfADollarCountryGivesTheOrdersCurrencyIndexAndItsMix)
{
    Credito(0, 0);
    db->OnContaining(QStringLiteral("from norva_ven.ocorrencia_tabela_preco o")).Returns({"SITUACAO"}, {{"L"}});
    db->OnContaining(QStringLiteral("t.tipo_preco, nvl(t.tipo_qtde_negociada, 'i')"))
        .Returns({"NUMERO_TABELA", "TIPO_PRECO", "TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"}, {{"T9", "UN", "P", 1.0}});
    db->OnContaining(QStringLiteral("select codigo_pais_empresa from norva.config_norva")).Returns({"CODIGO_PAIS_EMPRESA"}, {{"5860"}});
    db->OnContaining(QStringLiteral("from norva_ven.tabela_preco t, norva_fin.indice i"))
        .Returns({Col("DESCRICAO", ftString, 40), "CODIGO_INDICE", Col("TIPO_QTDE_NEGOCIADA", ftString, 1), "VARIACAO_UNIDADE_VENDIDA"},
                 {{"DOLAR", 7.0, "I", 1.0}});
    AbreDetalhe();
    Campo("NUMERO_TABELA").AsString(QStringLiteral("T9"));
    d->DBEdit5Exit(nullptr);
    EXPECT_DOUBLE_EQ(d->vIndiceDolar, 7) << "the index the item query and dialog use";
    EXPECT_TRUE(Campo("DESCRICAO_TABELA_PRECO").AsString().endsWith(QStringLiteral(" - DOLAR")));
    EXPECT_EQ(Campo("TIPO_QTDE_NEGOCIADA").AsString(), QStringLiteral("I")) << "the index row's kind wins";
    EXPECT_TRUE(f->vQtdeNegociadaPorItem);
    EXPECT_FALSE(f->vExibirQtdeNegociadaMixProduto);
}

// The table's description is the one of the browser's company in the country that prices
// in dollars, and wherever tables are decentralised; elsewhere the number alone finds it.
TEST_F(DetalhePedido, TheTablesDescriptionIsTheCompanysInTheDollarCountryOrWithDecentralisedTables)
{
    const struct {
        const char* pais;
        double descentralizada;
        bool daEmpresa;
    } casos[] = {{"5860", 0, true}, {"1058", 1, true}, {"1058", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "country " << c.pais << ", decentralised " << c.descentralizada);
        parametros[QStringLiteral("tabela_preco_descentralizada")] = c.descentralizada;
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_ven.ocorrencia_tabela_preco o")).Returns({"SITUACAO"}, {{"L"}});
        db->OnContaining(QStringLiteral("t.tipo_preco, nvl(t.tipo_qtde_negociada, 'i')"))
            .Returns({"NUMERO_TABELA", "TIPO_PRECO", "TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"}, {{"T9", "UN", "I", 0.0}});
        db->OnContaining(QStringLiteral("select codigo_pais_empresa from norva.config_norva"))
            .Returns({"CODIGO_PAIS_EMPRESA"}, {{QString::fromLatin1(c.pais)}});
        db->OnContaining(QStringLiteral("select descricao from norva_ven.tabela_preco where numero_tabela"))
            .Returns({Col("DESCRICAO", ftString, 40)}, {{"TABELA T9"}});
        AbreDetalhe();
        f->CodigoEmpresa = 3;
        Campo("NUMERO_TABELA").AsString(QStringLiteral("T9"));
        db->ClearLog();
        d->DBEdit5Exit(nullptr);
        const auto* descricao = db->Find(QStringLiteral("SELECT DESCRICAO FROM NORVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA"));
        ASSERT_NE(descricao, nullptr);
        EXPECT_EQ(descricao->SQL.contains(QStringLiteral("CODIGO_EMPRESA = 3"), Qt::CaseInsensitive), c.daEmpresa) << descricao->SQL.toStdString();
        EXPECT_TRUE(Campo("DESCRICAO_TABELA_PRECO").AsString().startsWith(QStringLiteral("TABELA T9")));
        TearDown();
        SetUp();
    }
}

// The client's price tables: with decentralised tables only those of the browser's
// company; the agent's are looked at only while the order still has no table.
TEST_F(DetalhePedido, TheClientsPriceTablesAreTheCompanysAndTheAgentsOnlyForAnOrderWithoutOne)
{
    parametros[QStringLiteral("tabela_preco_descentralizada")] = 1.0;
    const std::vector<Col> colunas = {Col("NUMERO_TABELA", ftString, 10), Col("DESCRICAO", ftString, 40), Col("TIPO_QTDE_NEGOCIADA", ftString, 1),
                                      "VARIACAO_UNIDADE_VENDIDA"};
    for (const bool temTabela : {true, false}) {
        SCOPED_TRACE(temTabela ? "the order has a table" : "no table yet");
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_fin.cliente_tabela_preco ct, norva_ven.tabela_preco t")).ReturnsNothing(colunas);
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr, norva_ven.tabela_preco t"))
            .Returns(colunas, {{"R1", "DO AGENTE", "I", 0.0}});
        AbreDetalhe(true);
        f->CodigoEmpresa = 3;
        if (temTabela) Campo("NUMERO_TABELA").AsString(QStringLiteral("T9"));
        else Campo("NUMERO_TABELA").Clear();
        db->ClearLog();
        d->TabelaPrecoPadraoCliente(10, 20, true);
        const auto* doCliente = db->Find(QStringLiteral("from NORVA_FIN.CLIENTE_TABELA_PRECO CT, NORVA_VEN.TABELA_PRECO T"));
        ASSERT_NE(doCliente, nullptr);
        EXPECT_EQ(doCliente->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 3) << "the browser's company";
        const auto* doAgente = db->Find(QStringLiteral("from NORVA_VEN.TABELA_PRECO_REPRESENTANTE TR, NORVA_VEN.TABELA_PRECO T"));
        EXPECT_EQ(doAgente != nullptr, !temTabela);
        EXPECT_EQ(Campo("NUMERO_TABELA").AsString(), temTabela ? QStringLiteral("T9") : QStringLiteral("R1"));
        EXPECT_EQ(d->DBEdit5->Enabled(), temTabela);
        if (doAgente) EXPECT_EQ(doAgente->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 3);
        TearDown();
        SetUp();
        parametros[QStringLiteral("tabela_preco_descentralizada")] = 1.0;
    }
}

// A client without tables of its own opens the price-table field before the agent's tables
// are looked at: the agent's only table is taken and locks it, none or several leave it open,
// also after an earlier client locked it.
TEST_F(DetalhePedido, AClientWithoutTablesOpensTheTableFieldUnlessTheAgentsOnlyTableIsTaken)
{
    const std::vector<Col> colunas = {Col("NUMERO_TABELA", ftString, 10), Col("DESCRICAO", ftString, 40), Col("TIPO_QTDE_NEGOCIADA", ftString, 1),
                                      "VARIACAO_UNIDADE_VENDIDA"};
    const struct {
        ScriptRows doAgente;
        const char* tabela;
        bool aberto;
    } casos[] = {
        {{}, "", true},
        {{{"R1", "DO AGENTE", "I", 0.0}}, "R1", false},
        {{{"R1", "DO AGENTE", "I", 0.0}, {"R2", "OUTRA", "I", 0.0}}, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.doAgente.size() << " tables of the agent");
        Credito(0, 0);
        db->OnContaining(QStringLiteral("from norva_fin.cliente_tabela_preco ct, norva_ven.tabela_preco t")).ReturnsNothing(colunas);
        db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr, norva_ven.tabela_preco t")).Returns(colunas, c.doAgente);
        AbreDetalhe(true);
        Campo("NUMERO_TABELA").Clear();
        // The client before had one table, which locked the field.
        d->DBEdit5->Enabled(false);
        d->B_TabelaPreco->Enabled(false);
        d->TabelaPrecoPadraoCliente(10, 20, true);
        EXPECT_EQ(Campo("NUMERO_TABELA").AsString(), QString::fromLatin1(c.tabela));
        EXPECT_EQ(d->DBEdit5->Enabled(), c.aberto);
        EXPECT_EQ(d->B_TabelaPreco->Enabled(), c.aberto);
        EXPECT_EQ(d->DBEdit5->Color(), c.aberto ? clWindow : clMenu);
        TearDown();
        SetUp();
    }
}

TEST_F(DetalhePedido, APaymentSpeciesMustSuitTheConditionAndBelongToTheClientOrTheAgent)
{
    struct Caso {
        bool permitida;
        int doCliente;     // the client's own species count
        double vinculo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {false, 0, 1, "Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"},
        {true, 1, 0, "Essa Espécie Cobrança não é autorizada para este Cliente!"},
        {true, 0, 0, "Essa Espécie Cobrança não é deste Representante!"},
        {true, 0, 1, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doCliente);
        Credito(0, 0);
        if (c.permitida)
            db->OnContaining(QStringLiteral("descricao, tipo, valida_minimo_parcelas, valor_minimo_parcela from norva_fin.especie_cobranca"))
                .Returns({"DESCRICAO", "TIPO", "VALIDA_MINIMO_PARCELAS", "VALOR_MINIMO_PARCELA"}, {{"BOLETO", "CO", 1.0, 50.0}});
        db->OnContaining(c.doCliente ? QStringLiteral("count(1) qtd from norva_fin.especie_cobranca_cliente")
                                     : QStringLiteral("count(1) qtd from norva_fin.especie_cobranca_repres"))
            .Returns({"QTD"}, {{c.vinculo}});
        AbreDetalhe();
        d->especie_pagamento_cliente = c.doCliente;
        Campo("ID_ESPECIE_COBRANCA").AsInteger(7);
        if (c.mensagem) {
            dialogs.Expect(U8D(c.mensagem));
            EXPECT_THROW(d->DBEdit11Exit(nullptr), EAbort);
            EXPECT_FALSE(d->EspeciePagamento_OK);
        } else {
            d->DBEdit11Exit(nullptr);
            EXPECT_TRUE(d->EspeciePagamento_OK);
            EXPECT_EQ(Campo("DESCRICAO_ESPECIE_COBRANCA").AsString(), QStringLiteral("BOLETO"));
            EXPECT_FALSE(Campo("DESCR_VALOR_MIN_PARCELA").AsString().isEmpty());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DetalhePedido, AUserWhoIsAnAgentTakesANewOrderAndOnlySupervisorsMayChooseAnother)
{
    struct Caso {
        const char* tipo;
        bool escolhe;
    };
    for (const Caso& c : {Caso{"V", false}, Caso{"S", true}, Caso{"G", true}}) {
        SCOPED_TRACE(c.tipo);
        parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "E";
        Credito(0, 0);
        db->OnContaining(QStringLiteral("select filtro_digitacao_pedido from norva_ven.parametros")).Returns({"F"}, {{"E"}});
        db->OnContaining(QStringLiteral("from norva_fin.representante r, norva_ven.entidade e, norva_rh.funcionario f"))
            .Returns({"CODIGO_ENTIDADE", "CODIGO_REPRESENTANTE", "TIPO_AGENTE", "FANTASIA", "VENDA_PADRAO"}, {{120.0, 20.0, c.tipo, "JOAO", "T"}});
        db->OnContaining(QStringLiteral("COUNT(*) OVER () QTDE")).Returns({Col("CODIGO_EQUIPE_VENDA", ftString, 10), "QTDE"}, {{"EQ7", 1.0}});
        db->OnContaining(QStringLiteral("EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA"))
            .Returns({"ID_EQUIPE_VENDA", Col("DESCRICAO", ftString, 60)}, {{7.0, "EQUIPE SETE"}});
        AbreDetalhe(true);
        EXPECT_TRUE(d->vRepresentanteDigitando);
        EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 120);
        EXPECT_EQ(Campo("CODIGO_REPRESENTANTE").AsInteger(), 20);
        EXPECT_EQ(Campo("FORMA_PEDIDO").AsString(), QStringLiteral("T"));
        // The representative's choice is decided as the user is read; the new order's state
        // rule, last of the opening, then makes every field writable and every button enabled.
        EXPECT_FALSE(d->DBEdit1->ReadOnly());
        EXPECT_TRUE(d->b_representante->Enabled());
        d->RepresentanteConectado();
        EXPECT_EQ(d->DBEdit1->ReadOnly(), !c.escolhe);
        EXPECT_EQ(d->b_representante->Enabled(), c.escolhe);
        EXPECT_TRUE(d->Panel_EquipeVenda->Visible()) << "entry by sales team";
        EXPECT_EQ(Campo("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("EQ7")) << "the representative's team of the user's";
        const auto* equipe = db->Find(QStringLiteral("COUNT(*) OVER () QTDE"));
        ASSERT_NE(equipe, nullptr);
        EXPECT_EQ(equipe->Param(QStringLiteral("CODIGO_REPRESENTANTE")).ToDouble(), 20);
        EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("EQUIPE SETE")) << "the team's exit ran";
        TearDown();
        SetUp();
    }
}

TEST_F(DetalhePedido, AClientOfAnotherAgentIsRefusedWithTheFocusBackAndNothingFilled)
{
    struct Caso {
        const char* filtro;
        double regiao;
        const char* mensagem;
        bool limpa;
    };
    const Caso casos[] = {
        {"", 4, "Este Cliente não é deste Representante!", false},
        {"R", 4, "Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!", true},
        {"R", 0, "Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.filtro) + std::to_string(c.regiao));
        pedido[QStringLiteral("SEQUENCIAL_REGIAO_VENDA")] = c.regiao;
        Credito(0, 0);
        db->OnContaining(QStringLiteral("select filtro_digitacao_pedido from norva_ven.parametros")).Returns({"F"}, {{c.filtro}});
        db->OnContaining(QStringLiteral("and cr.data_exclusao is null and cr.usuario_exclusao is null")).ReturnsNothing({"CODIGO_CLIENTE"});
        AbreDetalhe(true);   // a new order: its client field takes the focus
        d->Show();
        d->DBEdit4->SetFocus();   // the agent was left before the client is keyed
        db->ClearLog();
        Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(120);
        Campo("CODIGO_REPRESENTANTE").AsInteger(20);
        Campo("SEQUENCIAL_REGIAO_VENDA").AsFloat(c.regiao);
        d->vcodClienteAntigo = 555;   // the client the screen opened with: its region is checked
        Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(555);
        Campo("CODIGO_CLIENTE").AsInteger(10);
        dialogs.Expect(U8D(c.mensagem));
        EXPECT_THROW(d->DBEdit4Exit(nullptr), EAbort);
        EXPECT_EQ(d->ActiveControl(), d->DBEdit4) << "the focus goes back to the client";
        EXPECT_EQ(Campo("CODIGO_ENTIDADE_CLIENTE").IsNull(), c.limpa);
        EXPECT_EQ(Campo("CODIGO_CLIENTE").AsInteger(), 10) << "no default of the refused client was written";
        EXPECT_FALSE(d->Cliente_OK);
        if (std::string(c.filtro) == "R" && c.regiao != 0) {
            const ExecutedStatement* st = db->FindLast(QStringLiteral("and C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"));
            ASSERT_NE(st, nullptr);
            EXPECT_EQ(st->Param(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).ToDouble(), 4.0);
        }
        if (std::string(c.filtro) == "R" && c.regiao == 0)
            EXPECT_NE(db->FindLast(QStringLiteral("C.SEQUENCIAL_REGIAO_VENDA in (select NUMERO from NORVA.CLAUSULA_IN where CHAVE = 2)")), nullptr);
        ProximoCaso();
    }
}

TEST_F(DetalhePedido, ClearingTheClientEmptiesItsColumnsWithoutAMessage)
{
    Credito(0, 0);
    AbreDetalhe();
    Campo("CODIGO_ENTIDADE_CLIENTE").Clear();
    d->DBEdit4Exit(nullptr);
    EXPECT_TRUE(Campo("CODIGO_CLIENTE").IsNull());
    EXPECT_TRUE(Campo("NOME_CLIENTE").IsNull());
    EXPECT_EQ(Campo("ID_ENTIDADE_CLIENTE").AsInteger(), 0);
}

TEST_F(DetalhePedido, TheSpeciesLookupOfAnAgentWithNoSpeciesForTheConditionWarnsAndOpensNothing)
{
    Credito(0, 0);
    AbreDetalhe();
    db->OnContaining(QStringLiteral("select count(1) qtd from (select /*prg# 0263*/ e.descricao")).Returns({"QTD"}, {{0.0}});
    d->especie_pagamento_cliente = 0;
    dialogs.Expect(U8D("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, verifique!"));
    EXPECT_THROW(d->B_EspeciePagamentoClick(nullptr), EAbort);
    const ExecutedStatement* st = db->FindLast(QStringLiteral("norva_fin.especie_cobranca_repres v"));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param(QStringLiteral("CODIGO")).ToDouble(), 20.0) << "the agent's code is bound";
}

TEST_F(DetalhePedido, TheClientsOrderNumberOfACopiedOrderIsWrittenAtOnceAsTextOfFifteenCharacters)
{
    struct Caso {
        Variant origem;
        double autorizada;
        bool grava;
    };
    for (const Caso& c : {Caso{Null, 0, false}, Caso{77.0, 1, false}, Caso{77.0, 0, true}}) {
        SCOPED_TRACE(c.grava);
        pedido[QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")] = c.origem;
        Credito(0, 0);
        db->OnContaining(QStringLiteral("and nf.tipo_documento = 1 and nf.situacao = 'a'")).Returns({"QTD"}, {{c.autorizada}});
        AbreDetalhe();
        db->ClearLog();
        Campo("PEDIDO_CLIENTE").AsString(QStringLiteral("00012345678901234567"));
        d->DBEdit12Exit(nullptr);
        const ExecutedStatement* st = db->FindLast(QStringLiteral("update norva_ven.pedido set pedido_cliente"));
        EXPECT_EQ(st != nullptr, c.grava);
        // The exit asks the same question as the opening: the order's own invoice by its key.
        const ExecutedStatement* nfe = db->FindLast(QStringLiteral("where nf.sequencial_nota = :sequencial_nota"));
        EXPECT_EQ(nfe != nullptr, !c.origem.IsNull());
        if (st) {
            EXPECT_EQ(st->Param(QStringLiteral("PEDIDO_CLIENTE")), Variant(QStringLiteral("000123456789012"))) << "text, leading zeros kept";
            EXPECT_TRUE(st->Committed());
        }
        ProximoCaso();
    }
}

namespace {

TEST_F(DetalhePedido, TheOpeningSetsTheItemColumnsTheItemsUpdateTheCutsThePriceReleaseAndViewOnlyByCompanyAndOrder)
{
    struct Caso {
        double multiTabela, alteraComissao, corte, variacao, fechado;
        Variant origem;
        double liberaPreco;
        bool somenteVisualiza;
        bool liberaHabilitado;
    };
    const Caso casos[] = {
        {1, 1, 1, 1, 0, Null, 1, false, true},
        {0, 0, 0, 0, 0, Null, 0, true, true},
        {1, 0, 1, 1, 1, Null, 1, false, false},  // a closed order reads "&Reabrir": no release
        {0, 1, 0, 0, 0, 77.0, 1, false, false},  // a copied order: no release
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.multiTabela * 10000 + c.alteraComissao * 1000 + c.corte * 100 + c.variacao * 10 + c.fechado);
        parametros[QStringLiteral("altera_comissao_item_pedido")] = c.alteraComissao;
        parametros[QStringLiteral("corte_automatico_pedido")] = c.corte;
        pedido[QStringLiteral("VARIACAO_UNIDADE_VENDIDA")] = c.variacao;
        pedido[QStringLiteral("FECHADO")] = c.fechado;
        pedido[QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")] = c.origem;
        db->OnContaining(QStringLiteral("select multi_tabela_app_pedido from norva.config_norva")).Returns({"MULTI_TABELA_APP_PEDIDO"}, {{c.multiTabela}});
        db->OnContaining(QStringLiteral("nvl(permite_liberar_preco_venda, 0) from norva_rh.funcionario")).Returns({"P"}, {{c.liberaPreco}});
        Credito(0, 0);
        TF_DigitacaoPedido::visualizaPedido(c.somenteVisualiza);
        AbreDetalhe();
        TF_DigitacaoPedido::visualizaPedido(false);
        const auto coluna = [this](const char* campo) { return d->cxGridItensDBTV->GetColumnByFieldName(QString::fromLatin1(campo)); };
        // Several price tables per order show the line's table; one fills the grid with the other columns.
        EXPECT_EQ(coluna("NUMERO_TABELA")->Visible(), c.multiTabela == 1);
        EXPECT_EQ(coluna("DESCRICAO_TABELA")->Visible(), c.multiTabela == 1);
        EXPECT_EQ(d->cxGridItensDBTV->OptionsView.ColumnAutoWidth, c.multiTabela != 1);
        // The commission statement writes the commission and leaves the client's references alone.
        const QString modifica = d->UpdQ_Item_Pedido->ModifySQL.Text();
        EXPECT_EQ(modifica.contains(QStringLiteral("COMISSAO = :COMISSAO")), c.alteraComissao != 0);
        EXPECT_EQ(modifica.contains(QStringLiteral("CODIGO_PRODUTO_CLIENTE")), c.alteraComissao == 0);
        EXPECT_EQ(d->vUpdateItemPedido.contains(QStringLiteral("CODIGO_PRODUTO_CLIENTE")), true) << "the design statement is kept";
        EXPECT_EQ(d->btnListaCortesProdutos->Visible(), c.corte != 0);
        EXPECT_EQ(d->btnCortarProdutoPedido->Visible(), c.corte != 0);
        // Once the items are listed, their state decides whether a product may be cut.
        if (c.fechado == 1) EXPECT_FALSE(d->btnCortarProdutoPedido->Enabled()) << "a closed order is not cut";
        EXPECT_EQ(d->CortarProduto1->Visible(), c.corte != 0);
        EXPECT_FALSE(d->gbAdicionaItensBO->Visible());
        EXPECT_FALSE(d->IncluirProdutoBoletimOcorrencia1->Visible());
        EXPECT_FALSE(coluna("QUANTIDADE_EXPEDIDO")->Visible());
        EXPECT_EQ(coluna("QUANTIDADE_ITEM_FATOR")->Visible(), c.variacao > 0);
        EXPECT_EQ(coluna("PRECO_MINIMO")->Visible(), c.variacao > 0);
        EXPECT_EQ(d->B_FecharPedido->Caption(), c.fechado == 1 ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
        EXPECT_EQ(d->btnLiberarPrecoVenda->Visible(), c.liberaPreco == 1);
        EXPECT_EQ(d->btnLiberarPrecoVenda->Enabled(), c.liberaHabilitado);
        // View only: the exit stays, "Novo", "Grava", "Adiciona" and "Exclui" of the pop-ups go.
        EXPECT_TRUE(d->B_Sair->Enabled());
        for (TMenuItem* m : {d->Novo1, d->Grava1, d->Adiciona1, d->Exclui1}) EXPECT_EQ(m->Enabled(), !c.somenteVisualiza) << m->Name().toStdString();
        EXPECT_EQ(d->Find<TControl>(QStringLiteral("DBMemo5"))->Enabled(), !c.somenteVisualiza && c.origem.IsNull() && c.fechado != 1);
        const auto guardaPedido = pedido;
        const auto guardaParametros = parametros;
        TearDown();
        SetUp();
        pedido = guardaPedido;
        parametros = guardaParametros;
    }
}

TEST_F(DetalhePedido, TheClientsOnlyOrDefaultCategoryIsTakenAndAChangedOrderKeepsItsOwn)
{
    struct Caso {
        bool novo;
        double categoriaAtual;
        std::vector<std::pair<double, double>> candidatas;  // category, its link's default
        double esperada;
    };
    const Caso casos[] = {
        {true, 0, {{5, 0}}, 5},                  // the only one
        {true, 0, {{6, 1}, {5, 0}}, 6},          // the first is a default
        {true, 0, {{6, 0}, {5, 0}}, 0},          // two, none a default: the user chooses
        {true, 0, {{5, 0}, {5, 0}}, 5},          // the same category by agent and client
        {false, 9, {{6, 1}}, 9},                 // a changed order keeps its category
        {false, 0, {{6, 1}}, 6},                 // ...unless it has none
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperada);
        Credito(0, 0);
        AbreDetalhe(c.novo);
        Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat(c.categoriaAtual);
        ScriptRows linhas;
        for (const auto& [categoria, padrao] : c.candidatas) linhas.push_back({categoria, "Venda", padrao, 0.0, "R"});
        db->OnContaining(QStringLiteral("nvl(l.\"default\", 0) \"padrão\""))
            .Returns({"Código", "Descrição", "Padrão", "CATEGORIA_DEFAULT", Col("Tipo", ftString, 1)}, linhas);
        // The category taken passes its own exit's check.
        db->OnContaining(QStringLiteral("nvl(c.faturamento_produto_falta, 0) faturamento_produto_falta"))
            .Returns({"SEQUENCIAL_CATEGORIA_PEDIDO", "FATURAMENTO_PRODUTO_FALTA"}, {{c.esperada, 0.0}});
        db->OnContaining(QStringLiteral("select consultar_sefaz_cadastro, consultar_sefaz_pedido"))
            .Returns({"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO", "CONSULTAR_SEFAZ_EXPEDICAO",
                      "CONSULTAR_SEFAZ_FAT_SAIDA", "CONSULTAR_SEFAZ_OC_ORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
                     {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
        d->CategoriaPadraoCliente(true);
        EXPECT_EQ(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat(), c.esperada);
        EXPECT_EQ(d->Categoria_OK, c.esperada != 0);
        TearDown();
        SetUp();
    }
}

} // namespace
