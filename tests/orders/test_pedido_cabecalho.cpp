// The order header on the scripted database: the agent's exit by mode and rights, the
// customer's region and single agent, the sales team, the discount tab, the maximum
// price, the default collection kind, the freight modality, the category's tabs, the
// collection kind checked on activation and the customer's purchase-order number.
#include "tests/support/Utf8.h"
#include "tests/orders/PedidoTeste.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "orders/U_MotivoSintegra.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include <algorithm>

namespace {

// Drives the order detail screen against scripted query answers and scripted dialogs, then reads
// back the fields, the controls and the log of executed statements. A test fills the maps pedido,
// parametros and extras, calls AbreCabecalho to open the browser form f and the detail d on one
// shared MainTable, and then calls an event handler or method of d directly. Whatever the opening
// itself reads must be scripted before AbreCabecalho; rules for a later step may follow it.
// Table-driven tests end each round with ProximoCaso, or with TearDown and SetUp, so that the next
// case opens its own form.
class CabecalhoPedido : public PedidoTeste {
protected:
    // Owns the detail under test. It works on f's MainTable through a raw pointer, so it must be
    // destroyed before the browser that owns the table.
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> d;
    // Builds the detail that AbreCabecalho hands to d, which takes ownership. A test that needs a
    // subclass with another Grava replaces this before it opens the header; afterwards it has no
    // effect on the form already built.
    std::function<TF_DigitacaoPedidoDetalhe*()> cria = [] { return new TF_DigitacaoPedidoDetalhe(nullptr); };
    // Scripts the modal forms a handler opens, keyed by class name. The handler given to On
    // receives the live form, can fill or inspect it, and returns the modal result.
    ModalScript modal;
    // Columns of the header the browser's list carries beyond the record's checks.
    std::map<QString, Variant> extras{{QStringLiteral("RAZAO_CLIENTE_REMESSA"), Null}, {QStringLiteral("DESCRICAO_PORTO"), Null},
                                      {QStringLiteral("DESCRICAO_SECAO_COMERCIAL"), Null}, {QStringLiteral("NOTA_SAIDA"), Null},
                                      {QStringLiteral("VALOR_FRETE"), 0.0}};

    void SetUp() override
    {
        // The base fixture comes first because db, which the following lines use, belongs to it.
        // Its rules are then cleared and Roteiro is run before this class adds its own answers.
        PedidoTeste::SetUp();
        db->ClearRules();
        Roteiro();
        // The header runs many statements that a given test does not care about. Tests that do
        // care look for the statement in the log instead of relying on an error for an unscripted
        // one.
        db->AllowUnmatched(true);
        // No delivery address is found, but the column names are still given so that code reading
        // them by name finds its fields in an empty result.
        db->OnContaining(QStringLiteral("from norva_fin.cliente cl, norva_fin.local_entrega l"))
            .ReturnsNothing({"SEQUENCIAL_LOCAL_ENTREGA", "ENDERECO_LOCAL_ENTREGA", "BAIRRO_LOCAL_ENTREGA", "CIDADE_LOCAL_ENTREGA",
                             "CEP_LOCAL_ENTREGA", "UF_LOCAL_ENTREGA"});
        db->OnContaining(QStringLiteral("desc_modalidade")).ReturnsNothing({"CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE", "PADRAO", "COBRAR_FRETE_VENDA"});
        // An all-zero discount row, so the opening leaves the discount fields at the values the
        // order came with. A test replaces it by calling Descontos again with its own row.
        Descontos({});
        // The customer and its entity as the screen reads them, and the order's observations.
        ClienteDaEntidade(0.0);
        db->OnDataSet(QStringLiteral("Q_Observacoes"))
            .Returns({Col("OBSERVACAO", ftString, 400), Col("OBSERVACAO_NOTA", ftString, 400), Col("OBSERVACAO_CORPO_NOTA", ftString, 400),
                      Col("OBSERVACAO_PEDIDO", ftString, 400), Col("OBSERVACAO_NOTA_REMESSA", ftString, 400), "SEQUENCIAL_PEDIDO"},
                     {{Null, Null, Null, Null, Null, 1001.0}});
    }
    void TearDown() override
    {
        // The detail goes before the base teardown because it still points at the browser's
        // MainTable and was opened on it.
        d.reset();
        PedidoTeste::TearDown();
    }
    // The browser's order (with the header's own columns) and the detail shown on it.
    void AbreCabecalho(bool novo = false)
    {
        // Abre must run first, since it provides the form f whose MainTable is reopened below with
        // the wider row.
        Abre();
        // Columns and values are built side by side: each extra adds one column and one value at
        // the same position, so the two lists must keep equal length and order.
        std::vector<Col> colunas = ColunasPedido();
        ScriptRows linha{ValoresDoPedido(colunas)};
        for (const auto& [nome, valor] : extras) {
            // The column type comes from the default in extras, not from the value in pedido: a
            // Null default makes a string column, anything else a float. VALOR_FRETE defaults to
            // 0.0, so a case's 150.0 lands in a float column.
            colunas.emplace_back(nome, valor.IsNull() ? ftString : ftFloat, 60);
            auto it = pedido.find(nome);
            // A value the test put in pedido under the same name wins over the default, which is
            // how the freight test gets its 150 into VALOR_FRETE.
            linha[0].push_back(it == pedido.end() ? valor : it->second);
        }
        db->OnContaining(QStringLiteral("select /*prg# 0263*/ y.*")).ForDataSet(QStringLiteral("MainTable")).Returns(colunas, linha);
        // MainTable was opened by Abre without the extra columns. Closing and opening it runs the
        // statement again, now answered by the rule just added.
        f->MainTable->Close();
        f->MainTable->Open();
        // The detail reaches its browser through this global, so it is set before the detail is
        // created and shown.
        F_DigitacaoPedido = f.get();
        d.reset(cria());
        d->MainTable = f->MainTable.get();
        // Replaces the screen's wait with nothing, so no test spends real time on it.
        d->Espera = [](int) {};
        // The dataset is put in insert or edit state before FormShow because the opening may write
        // to it: in team mode it fills an empty CODIGO_EQUIPE_VENDA.
        if (novo) f->MainTable->Insert();
        else f->MainTable->Edit();
        d->FormShow(nullptr);
        // Statements of the opening are dropped, so later counts and searches in the log see only
        // what the test itself triggers. A test interested in the opening's own statements must
        // catch them with OnCall, as the shared-team test does.
        db->ClearLog();
    }
    // The discount statement's row: the agent's three switches, whether the customer
    // allows the special discount, the commercial values and the SUFRAMA data.
    struct Desconto {
        // The cases initialise this struct by position, so the member order is part of their
        // meaning: {0, 1, 1, 1, 0, 3, 2} sets concedido, especial and clientePermite to 1,
        // valorEspecial to 3 and financeiro to 2. Inserting or moving a member silently changes
        // those cases.
        double promocional = 0, concedido = 0, especial = 0, clientePermite = 0;
        double valorPromocional = 0, valorEspecial = 0, financeiro = 0;
        Variant suframa = Null, validade = Null;
        double aliquota = 0;
    };
    void Descontos(const Desconto& x)
    {
        // The three upper limits are fixed at 8, 9 and 10, different from each other so that the
        // discount test notices if promocional_ate, especial_ate and financeiro_ate are mixed up.
        db->OnContaining(QStringLiteral("norva_ven.pkg_condicao_desconto.desconto_promocional("))
            .Returns({"desconto_promocional", "desconto_concedido", "desconto_especial", "cliente_permite_especial",
                      "valor_desconto_promocional", "desconto_promocional_ate", "valor_desconto_especial", "desconto_especial_ate",
                      "desconto_financeiro", "desconto_financeiro_ate", Col("suframa", ftString, 20), Col("Data_Validade_Suframa", ftDateTime),
                      "aliquota_suframa"},
                     {{x.promocional, x.concedido, x.especial, x.clientePermite, x.valorPromocional, 8.0, x.valorEspecial, 9.0,
                       x.financeiro, 10.0, x.suframa, x.validade, x.aliquota}});
    }
    // The user's rights row with VISUALIZAR_PEDIDOS as given.
    void VeTodasAsRegioes(bool todas)
    {
        // Only the first column varies; the other rights stay granted, so a difference between two
        // cases comes from VISUALIZAR_PEDIDOS alone.
        db->OnContaining(QStringLiteral("from norva_rh.funcionario f where f.username like"))
            .Returns({"VISUALIZAR_PEDIDOS", "VISUALIZA_PEDIDOS_USUARIO", "ALTERAR_PEDIDOS", "ALTERA_PEDIDO_APROVADO", "CANCELAR_PEDIDO",
                      "VISUALIZAR_REGIOES"},
                     {{todas ? 1.0 : 0.0, 1.0, 1.0, 1.0, 1.0, 1.0}});
        // The permission query was already open with the earlier row, so it is run again to pick
        // up the new one. This needs f, so the method can only be called after AbreCabecalho.
        f->Q_VerificaPermissao->Close();
        f->Q_VerificaPermissao->Open();
    }
};

// ---------------------------------------------------------------- the agent

TEST_F(CabecalhoPedido, AnAgentOutsideTheUsersRegionsIsRefusedWithTheMessageOfTheCaseAndNothingWritten)
{
    struct Caso {
        double regiao;
        bool veTodas;
        const char* primeira;
        const char* segunda;
        bool comUsuario;
    };
    // The messages are compared as the screen writes them, uneven wording included, so correcting
    // a text on the screen means correcting it here as well. The last member is true exactly where
    // veTodas is false.
    const Caso casos[] = {
        {4, true, "Este representante não está relacionado com a região de venda ou ", "não há permissões na região de venda para o usuário ! ", false},
        {4, false, "Este representante não está relacionado com pelo a região de venda ou ", "não há permissões nas região de venda para o usuário ! ",
         true},
        {0, true, "Este representante não está relacionado com pelo menos uma região de venda ou ",
         "não há permissões nas regiões de venda para o usuário ! ", false},
        {0, false, "Este representante não está relacionado com pelo menos uma região de venda ou ",
         "não há permissões nas regiões de venda para o usuário ! ", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.regiao) + (c.veTodas ? " all" : " own"));
        pedido[QStringLiteral("SEQUENCIAL_REGIAO_VENDA")] = c.regiao;
        AbreCabecalho();
        // Called after the opening and before the exit, since it re-runs a query of the browser
        // and the exit builds its statement from the rights.
        VeTodasAsRegioes(c.veTodas);
        d->vFiltro_digitacao_pedido = QStringLiteral("R");
        // An empty answer stands for an agent outside the permitted regions. The columns are still
        // named so that the result has its field.
        db->OnContaining(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante")).ReturnsNothing({"CODIGO_REPRESENTANTE"});
        Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(121);
        // Clears what the rights query and the field change may have logged, so the count of zero
        // further down speaks of the exit alone.
        db->ClearLog();
        dialogs.Expect(S(c.primeira) + QLatin1Char('\r') + S(c.segunda));
        // EAbort is the VCL's silent exception: it stops the exit after the message without a
        // second error box.
        EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), EAbort);
        const ExecutedStatement* q = db->Find(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante"));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Param(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).ToDouble(), 121);
        EXPECT_EQ(q->SQL.contains(QStringLiteral("RU.USUARIO = USER")), c.comUsuario);
        EXPECT_EQ(q->SQL.contains(QStringLiteral(":SEQUENCIAL_REGIAO_VENDA")), c.regiao != 0);
        // 20 is the agent code the order already had. It differs from the typed entity code 121,
        // so a partial fill would show up here.
        EXPECT_EQ(Campo("CODIGO_REPRESENTANTE").AsInteger(), 20) << "the refused agent fills nothing";
        EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 121) << "the field keeps the value";
        // This entity lookup belongs to the filling of the agent's columns, as the accepted-agent
        // test scripts it. Zero runs prove that the refusal comes before the filling starts.
        EXPECT_EQ(db->Count(QStringLiteral("entidade.id_entidade from norva_ven.entidade entidade where")), 0);
        ProximoCaso();
    }
}

// Both team codes end in the same refusal because the lookup finds no agent either way; what
// differs is the statement. With EQ1 it carries the team condition and its parameter, with 0 the
// condition is left out and the agent is searched without regard to a team.
TEST_F(CabecalhoPedido, InTeamModeAnAgentOutsideTheTeamIsRefusedAndATeamCodeZeroDoesNotRestrict)
{
    for (const char* equipe : {"EQ1", "0"}) {
        SCOPED_TRACE(equipe);
        pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = equipe;
        AbreCabecalho();
        d->vFiltro_digitacao_pedido = QStringLiteral("E");
        db->OnContaining(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante"))
            .ReturnsNothing({"codigo_representante", "razao_social", "nome_fantasia"});
        Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(121);
        dialogs.Expect(S("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
        EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), EAbort);
        const ExecutedStatement* q = db->Find(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante"));
        ASSERT_NE(q, nullptr);
        const bool restringe = std::string(equipe) != "0";
        // The fragment is matched with its exact spacing, so realigning that line of the screen's
        // SQL breaks this check even though the query means the same.
        EXPECT_EQ(q->SQL.contains(QStringLiteral("eqp.codigo_equipe_venda    = :CODIGO_EQUIPE_VENDA")), restringe);
        if (restringe) EXPECT_EQ(q->Param(QStringLiteral("CODIGO_EQUIPE_VENDA")).ToString(), QStringLiteral("EQ1")) << "bound, not pasted";
        EXPECT_FALSE(q->SQL.contains(QStringLiteral("'EQ1'")));
        ProximoCaso();
    }
}

// The agent is checked against the user's teams only when orders are keyed by team ("E"),
// against the regions only by region ("R"); a company keyed otherwise checks neither.
TEST_F(CabecalhoPedido, TheAgentExitChecksTheTeamsOnlyInTeamMode)
{
    for (const char* modo : {"E", ""}) {
        SCOPED_TRACE(modo);
        pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = "EQ1";
        AbreCabecalho();
        d->vFiltro_digitacao_pedido = QString::fromLatin1(modo);
        // The lookup would find no agent in either mode, so a check wrongly run in the empty mode
        // would refuse the agent instead of passing unnoticed.
        db->OnContaining(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante"))
            .ReturnsNothing({"codigo_representante", "razao_social", "nome_fantasia"});
        Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(121);
        db->ClearLog();
        if (*modo) {
            dialogs.Expect(S("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
            EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), EAbort);
        } else {
            EXPECT_NO_THROW(d->DBEdit1Exit(d->DBEdit1));
            EXPECT_EQ(db->Find(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante")), nullptr);
            // The region variant of the check has its own FROM list, so its absence is tested
            // separately from the parameter's.
            EXPECT_EQ(db->Find(QStringLiteral("from norva_fin.representante r, norva_ven.entidade e, norva_fin.regiao_representante rr")), nullptr);
        }
        ProximoCaso();
    }
}

// Follows the typed entity code 121 through the whole fill: agent 21, entity 1210, trade name
// Dois, order form T, and then the only team EQ7 with its id 7 and description. The activity check
// runs after all this, so with ativa 0 the exit aborts with the columns already changed.
TEST_F(CabecalhoPedido, AnAcceptedAgentFillsItsColumnsAndItsOnlyTeamAndAnInactiveOneIsRefusedAfterwards)
{
    for (double ativa : {1.0, 0.0}) {
        SCOPED_TRACE(ativa);
        // The team starts empty so that the exit has a reason to look for the agent's only team.
        pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = Null;
        AbreCabecalho();
        d->vFiltro_digitacao_pedido = QStringLiteral("E");
        db->OnContaining(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante"))
            .Returns({"codigo_representante", "razao_social", "nome_fantasia"}, {{21.0, "Agente Dois", "Dois"}});
        db->OnContaining(QStringLiteral("entidade.id_entidade from norva_ven.entidade entidade where")).Returns({"ID_ENTIDADE"}, {{1210.0}});
        db->OnContaining(QStringLiteral("select codigo_representante from norva_fin.representante where id_entidade"))
            .Returns({"CODIGO_REPRESENTANTE"}, {{21.0}});
        db->OnContaining(QStringLiteral("select fantasia from norva_ven.entidade where id_entidade")).Returns({"FANTASIA"}, {{"Dois"}});
        db->OnContaining(QStringLiteral("select venda_padrao from norva_fin.representante")).Returns({"VENDA_PADRAO"}, {{"T"}});
        // QTDE repeats the number of teams on each row. A value of 1 tells the screen that the
        // team is unambiguous and may be filled in.
        db->OnContaining(QStringLiteral("x.codigo_equipe_venda, count(*) over () qtde")).Returns({"CODIGO_EQUIPE_VENDA", "QTDE"}, {{"EQ7", 1.0}});
        db->OnContaining(QStringLiteral("and eqp.codigo_equipe_venda = :codigo_equipe_venda"))
            .Returns({"ID_EQUIPE_VENDA", "DESCRICAO"}, {{7.0, "Equipe Sete"}});
        db->OnContaining(QStringLiteral("select ativa from norva_ven.entidade where id_entidade")).Returns({"ativa"}, {{ativa}});
        Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(121);
        if (ativa == 0) {
            dialogs.Expect(S("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
            EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), EAbort);
        } else {
            d->DBEdit1Exit(d->DBEdit1);
        }
        // Filled in both cases: an inactive agent keeps its columns until the user changes it.
        EXPECT_EQ(Campo("CODIGO_REPRESENTANTE").AsInteger(), 21);
        EXPECT_EQ(Campo("NOME_FANTASIA_REPRESENTANTE").AsString(), QStringLiteral("Dois"));
        EXPECT_EQ(Campo("FORMA_PEDIDO").AsString(), QStringLiteral("T"));
        EXPECT_EQ(Campo("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("EQ7"));
        EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("Equipe Sete"));
        EXPECT_EQ(Campo("ID_EQUIPE_VENDA").AsInteger(), 7);
        // Stays true for the inactive agent too: it tells that the agent was found, not that the
        // exit ended without a message.
        EXPECT_TRUE(d->Agente_OK);
        ProximoCaso();
    }
}

// In team mode the opening gives an order without a team the one team the user shares with
// the order's agent; by region, or with a team already, it looks for none.
TEST_F(CabecalhoPedido, TheOpeningGivesAnOrderWithoutTeamTheTeamTheUserSharesWithTheAgent)
{
    struct Caso {
        const char* filtro;
        Variant equipe;
        const char* esperada;
    };
    for (const Caso& c : {Caso{"E", Null, "EQ7"}, Caso{"E", "EQ2", "EQ2"}, Caso{"R", Null, ""}}) {
        SCOPED_TRACE(std::string(c.filtro) + " " + c.esperada);
        // Set both as a parameter and as the answer to the direct select, before the opening,
        // because FormShow already depends on the mode.
        parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = c.filtro;
        db->OnContaining(QStringLiteral("select filtro_digitacao_pedido from norva_ven.parametros"))
            .Returns({"FILTRO_DIGITACAO_PEDIDO"}, {{c.filtro}});
        pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = c.equipe;
        // AbreCabecalho clears the statement log when it finishes, so a search made during the
        // opening can't be found there afterwards. The rule counts its own calls instead and keeps
        // the agent parameter it received.
        int buscas = 0;
        double representante = -1;
        db->OnContaining(QStringLiteral("x.codigo_equipe_venda, count(*) over () qtde"))
            .Returns({"CODIGO_EQUIPE_VENDA", "QTDE"}, {{"EQ7", 1.0}})
            .OnCall([&](const ExecutedStatement& e) {
                ++buscas;
                representante = e.Param(QStringLiteral("CODIGO_REPRESENTANTE")).ToDouble();
            });
        db->OnContaining(QStringLiteral("and eqp.codigo_equipe_venda = :codigo_equipe_venda"))
            .Returns({"ID_EQUIPE_VENDA", "DESCRICAO"}, {{7.0, "Equipe Sete"}});
        AbreCabecalho();
        EXPECT_EQ(Campo("CODIGO_EQUIPE_VENDA").AsString(), QString::fromLatin1(c.esperada));
        // EQ7 exists only in the scripted search, so expecting it means expecting a search. EQ2
        // comes from the order itself and the region case expects an empty team, both with no
        // call.
        const bool busca = std::string(c.esperada) == "EQ7";
        EXPECT_EQ(buscas, busca ? 1 : 0);
        if (busca) {
            EXPECT_EQ(representante, 20) << "the order's agent";
            EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("Equipe Sete"));
        }
        ProximoCaso(kGuardaPedido | kGuardaParametros);
    }
}

// Runs the same exits three times on one form: unchanged, changed while leaving, changed and
// staying. The log is not cleared in between, so the final counts of 1 also confirm that the first
// two rounds contributed nothing.
TEST_F(CabecalhoPedido, TheExitsCheckNothingWhileTheScreenIsLeftOrTheOrderIsUnchanged)
{
    pedido[QStringLiteral("CODIGO_EQUIPE_VENDA")] = "EQ9";
    AbreCabecalho();
    d->vFiltro_digitacao_pedido = QStringLiteral("R");
    // The lookups answer with a valid agent and team, so the last round can run both exits to
    // their end without a dialog.
    db->OnContaining(QStringLiteral("and e.codigo_entidade = :codigo_entidade_representante")).Returns({"CODIGO_REPRESENTANTE"}, {{20.0}});
    db->OnContaining(QStringLiteral("and eqp.codigo_equipe_venda = :codigo_equipe_venda")).Returns({"ID_EQUIPE_VENDA", "DESCRICAO"}, {{9.0, "Nove"}});
    // Unchanged order: no check (the agent's exit fills its columns whatever the state, so it goes last).
    d->dbEquipeVendaExit(d->dbEquipeVenda);
    d->DBEdit1Exit(d->DBEdit1);
    // AbreCabecalho has already put the record in edit state. The zero shows that being in edit is
    // not enough: a field must really have changed.
    EXPECT_EQ(db->Count(QStringLiteral(":codigo_entidade_representante")), 0);
    EXPECT_EQ(db->Count(QStringLiteral("and eqp.codigo_equipe_venda = :codigo_equipe_venda")), 0);
    // Changed, but the screen is being left.
    Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(121);
    // sair marks that the user is leaving the screen; a check at that moment would trap them in
    // the field.
    d->sair = true;
    d->DBEdit1Exit(d->DBEdit1);
    EXPECT_EQ(db->Count(QStringLiteral(":codigo_entidade_representante")), 0);
    // Changed and staying: the check runs.
    d->sair = false;
    d->DBEdit1Exit(d->DBEdit1);
    d->dbEquipeVendaExit(d->dbEquipeVenda);
    EXPECT_EQ(db->Count(QStringLiteral(":codigo_entidade_representante")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("and eqp.codigo_equipe_venda = :codigo_equipe_venda")), 1);
}

TEST_F(CabecalhoPedido, F3PressesALookupButtonOnlyWhileItIsEnabled)
{
    AbreCabecalho();
    int cliques = 0;
    // The click handlers are replaced by a counter so that the key handler can press the button
    // without opening its lookup.
    d->b_representante->OnClick = [&](TObject*) { ++cliques; };
    d->b_EquipeVenda->OnClick = [&](TObject*) { ++cliques; };
    struct Caso {
        TSpeedButton* botao;
        std::function<void(Word&)> tecla;
    };
    // The cases hold pointers to buttons of the open form, so the header is opened once, before
    // the table, and not again inside the loop.
    const Caso casos[] = {
        {d->b_representante, [&](Word& k) { d->DBEdit1KeyDown(d->DBEdit1, k, {}); }},
        {d->b_EquipeVenda, [&](Word& k) { d->dbEquipeVendaKeyDown(d->dbEquipeVenda, k, {}); }},
    };
    for (const Caso& c : casos) {
        cliques = 0;
        // 114 is the F3 key code and 113 the one just below it, which shows that the handler
        // reacts to that key and not to function keys in general.
        Word f3 = 114, outra = 113;
        c.botao->Enabled(true);
        c.tecla(f3);
        c.tecla(outra);
        EXPECT_EQ(cliques, 1);
        c.botao->Enabled(false);
        c.tecla(f3);
        EXPECT_EQ(cliques, 1) << "a disabled button is not pressed";
    }
}

// ---------------------------------------------------------------- the customer

TEST_F(CabecalhoPedido, ACustomerWithoutRegionIsRefusedAndNothingElseChanges)
{
    AbreCabecalho(true);
    Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(333);
    db->OnContaining(QStringLiteral("select sequencial_regiao_venda from norva_fin.cliente")).ReturnsNothing({"SEQUENCIAL_REGIAO_VENDA"});
    Campo("SEQUENCIAL_REGIAO_VENDA").AsFloat(4);
    dialogs.Expect(S(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r"
                      " na tela de seleção de pedidos."));
    EXPECT_THROW(d->carregaCliente(), EAbort);
    EXPECT_EQ(Campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 4) << "the region is not cleared";
    EXPECT_EQ(db->Count(QStringLiteral("qtde_agente")), 0) << "no agent looked up";
}

// The agent is replaced only if the region has exactly one agent and the field already shows
// another: 1 agent with 777 shown gives 900. With 2 agents the choice is ambiguous and 777 stays;
// with nothing shown the field stays empty even for a single agent.
TEST_F(CabecalhoPedido, ExactlyOneAgentOfTheCustomersRegionReplacesTheShownAgentAndRunsTheExitsAgain)
{
    struct Caso {
        int agentes;
        double mostrado;   // the agent the field shows, 0 for none
        bool preenche;
    };
    for (const Caso& c : {Caso{1, 777, true}, Caso{2, 777, false}, Caso{1, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.agentes) + " " + std::to_string(c.mostrado));
        pedido[QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")] = Null;
        AbreCabecalho(true);
        Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(333);
        if (c.mostrado) Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsFloat(c.mostrado);
        db->OnContaining(QStringLiteral("select sequencial_regiao_venda from norva_fin.cliente")).Returns({"SEQUENCIAL_REGIAO_VENDA"}, {{8.0}});
        db->OnContaining(QStringLiteral("select nome from norva_fin.regiao_venda")).Returns({"NOME"}, {{"OESTE"}});
        ScriptRows linhas;
        // Each row repeats the total in qtde_agente, as a window count does: two agents give rows
        // 900 and 901, both carrying 2, so the screen can decide from the first row.
        for (int i = 0; i < c.agentes; ++i) linhas.push_back({333.0, 900.0 + i, double(c.agentes)});
        db->OnContaining(QStringLiteral("qtde_agente")).Returns({"CODIGO_ENTIDADE", "ENTIDADE_REPRESENTANTE", "qtde_agente"}, linhas);
        // The customer's exit, run again with the agent found, checks that the agent owns
        // the customer: here it does not, which shows that the exit ran.
        db->OnContaining(QStringLiteral("from norva_fin.cliente_representante cr, norva_fin.cliente c, norva_ven.entidade e"))
            .ReturnsNothing({"CODIGO_CLIENTE"});
        if (c.preenche) {
            dialogs.Expect(S("Este Cliente não é deste Representante!"));
            // The abort comes from the customer's exit after the new agent was written, which is
            // why the region, its name and agent 900 can still be checked below.
            EXPECT_THROW(d->carregaCliente(), EAbort);
        } else {
            d->carregaCliente();
        }
        const ExecutedStatement* q = db->Find(QStringLiteral("qtde_agente"));
        ASSERT_NE(q, nullptr);
        // The agents are searched by the customer's entity code and by the region 8 just read, not
        // by a region the order had before.
        EXPECT_EQ(q->Param(QStringLiteral("codigo_entidade")).ToDouble(), 333);
        EXPECT_EQ(q->Param(QStringLiteral("regiao_venda")).ToDouble(), 8);
        EXPECT_EQ(Campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 8);
        EXPECT_EQ(Campo("REGIAO_VENDA").AsString(), QStringLiteral("OESTE"));
        // Guards the case itself: the edit control must show an agent exactly when the case set
        // one, otherwise the expectations on replacing it would mean nothing.
        ASSERT_EQ(d->DBEdit1->Text().trimmed().isEmpty(), c.mostrado == 0);
        EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsFloat(), c.preenche ? 900.0 : c.mostrado);
        // The agent's exit looked the agent's entity up once more.
        const auto entidades = db->FindAll(QStringLiteral("entidade.id_entidade from norva_ven.entidade entidade where"));
        // The entity lookup may also run for other codes, so only the calls bound to 900 are
        // counted. Exactly one shows that the agent's exit ran once for the replacement.
        EXPECT_EQ(std::count_if(entidades.begin(), entidades.end(),
                                [](const ExecutedStatement* e) { return e->Param(QStringLiteral("CODIGO_ENTIDADE")).ToDouble() == 900; }),
                  c.preenche ? 1 : 0);
        if (c.preenche) EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 900);
        dialogs.VerifyAllUsed();
        ProximoCaso();
    }
}

TEST_F(CabecalhoPedido, ACustomerWithNoAgentInItsRegionIsRefused)
{
    AbreCabecalho(true);
    Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(333);
    // The region is found here, so the refusal comes from the empty agent list and not from the
    // missing-region check before it.
    db->OnContaining(QStringLiteral("select sequencial_regiao_venda from norva_fin.cliente")).Returns({"SEQUENCIAL_REGIAO_VENDA"}, {{8.0}});
    db->OnContaining(QStringLiteral("qtde_agente")).ReturnsNothing({"CODIGO_ENTIDADE", "ENTIDADE_REPRESENTANTE", "qtde_agente"});
    dialogs.Expect(S("Não existe Representante relacionado com este cliente!"));
    EXPECT_THROW(d->carregaCliente(), EAbort);
}

// Opening the customer query sets the section panel, the price table field and the purchase-order
// flag. Sections show the panel for any order, but lock the price table only on a new one: with 2
// sections it ends disabled, with 0 enabled, while a changed order with 1 section keeps its field
// as it was.
TEST_F(CabecalhoPedido, TheCustomerQueryShowsTheSectionPanelAndLocksThePriceTableOfANewOrderWithSections)
{
    struct Caso {
        bool novo;
        double secoes;
        bool painel, tabela;
    };
    for (const Caso& c : {Caso{true, 2, true, false}, Caso{true, 0, false, true}, Caso{false, 1, true, true}}) {
        SCOPED_TRACE(std::to_string(c.novo) + " " + std::to_string(c.secoes));
        AbreCabecalho(c.novo);
        d->DBEdit5->Enabled(!c.novo);   // a changed order keeps the field as it was
        db->OnContaining(QStringLiteral("e.id_entidade, c.cgc_matriz, c.tipo_limite_pedido"))
            .Returns({"ID_ENTIDADE", "CODIGO_CLIENTE", "TEM_SECAO", "EXIGE_INF_PEDIDO_COMPRA_XML"}, {{110.0, 10.0, c.secoes, 1.0}});
        // The settings follow from the query being opened, so it is closed and opened again after
        // the rule for the case is in place.
        d->Q_Cliente->Close();
        d->Q_Cliente->Open();
        EXPECT_EQ(d->Panel_Secao->Visible(), c.painel);
        EXPECT_EQ(d->DBEdit5->Enabled(), c.tabela);
        EXPECT_EQ(d->vExigeInfPedidoCompraXML, 1);
        // Rebuilds the whole fixture between cases. The SetUp after the last case leaves a
        // complete fixture for the framework's own final TearDown.
        TearDown();
        SetUp();
    }
}

// ---------------------------------------------------------------- releasing an order held by the SEFAZ check

// The detail whose save only counts: the record's own save is tested with the record.
class DetalheGravaContada : public TF_DigitacaoPedidoDetalhe {
public:
    using TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe;
    int gravacoes = 0;
    // The inherited save is not called, so none of its checks or statements run; the tests only
    // learn whether and how often the button's handler asked for it.
    void Grava() override { ++gravacoes; }
};

// The conditions form a chain: the order must not be at F, the user needs the right, the login
// must connect, and a reason must be given. Each case stops one link later than the one before,
// and the last passes them all. Stopping at the situation only shows a message, stopping at the
// right also aborts, and a cancelled login or reason returns quietly.
TEST_F(CabecalhoPedido, AnOrderHeldBySefazIsReleasedOnlyWithTheRightALoginAndAReasonRecordedForTheCustomer)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        double direito;
        bool conecta, motivo;
    };
    const Caso casos[] = {
        {"already released", "F", 1, true, true},
        {"without the right", "N", 0, true, true},
        {"login cancelled", "N", 1, false, true},
        {"no reason given", "N", 1, true, false},
        {"released", "N", 1, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pedido[QStringLiteral("SITUACAO_SINTEGRA")] = c.situacao;
        // Replaced before the opening, so d really is a DetalheGravaContada; the static_cast below
        // depends on it.
        cria = [] { return new DetalheGravaContada(nullptr); };
        AbreCabecalho();
        auto& detalheContado = static_cast<DetalheGravaContada&>(*d);
        db->OnContaining(QStringLiteral("nvl(libera_pedido_sem_sintegra, 0) from norva_rh.funcionario")).Returns({"V"}, {{c.direito}});
        // The refusal for an order at F quotes this caption, so a recognisable text is put there
        // to find it in the message.
        d->txtSituacaoConsultaSefaz->Caption(QStringLiteral("NEGATIVADO"));
        // F means already released, which is also the value the handler writes on success; this is
        // why the button refuses such an order.
        const bool situacaoBloqueia = std::string(c.situacao) == "F";
        bool pediuLogin = false, pediuMotivo = false;
        if (situacaoBloqueia) {
            dialogs.Expect(S("Não é possivel Habilitar o pedido por que o pedido esta com a situação: NEGATIVADO"));
        } else if (c.direito != 1) {
            dialogs.Expect(S("Usuário sem permissão para Habilitar o Pedido"));
        } else {
            // The modals are scripted only in cases that should reach them, because VerifyAllUsed
            // below reports a scripted form that never opened. The login counts through its
            // conectou member, which is set together with the matching modal result.
            modal.On(QStringLiteral("TF_Login_Confirmacao"), [&](TForm& tela) {
                pediuLogin = true;
                static_cast<TF_Login_Confirmacao&>(tela).conectou = c.conecta;
                return c.conecta ? mrOk : mrCancel;
            });
            if (c.conecta)
                modal.On(QStringLiteral("TF_MotivoSintegra"), [&](TForm& tela) {
                    pediuMotivo = true;
                    auto& m = static_cast<TF_MotivoSintegra&>(tela);
                    m.Memo1->Lines().Text(QStringLiteral("Cadastro regularizado"));
                    // ok is what the form reports besides its modal result. The reason text is
                    // filled even where ok stays false, so that case shows that text alone does
                    // not release the order.
                    m.ok = c.motivo;
                    return c.motivo ? mrOk : mrCancel;
                });
        }
        if (c.direito != 1 && !situacaoBloqueia) EXPECT_THROW(d->btnHabilitaPedidoClick(nullptr), EAbort);
        else d->btnHabilitaPedidoClick(nullptr);
        const bool liberado = !situacaoBloqueia && c.direito == 1 && c.conecta && c.motivo;
        EXPECT_EQ(pediuLogin, !situacaoBloqueia && c.direito == 1);
        EXPECT_EQ(pediuMotivo, !situacaoBloqueia && c.direito == 1 && c.conecta);
        const ExecutedStatement* o = db->Find(QStringLiteral("insert into norva_fin.ocorrencia_cliente"));
        EXPECT_EQ(o != nullptr, liberado);
        if (o) {
            // Trimmed because a memo's text can end in a line break that was not part of what was
            // typed.
            EXPECT_EQ(o->Param(QStringLiteral("HISTORICO")).ToString().trimmed(), QStringLiteral("Cadastro regularizado"));
            EXPECT_EQ(o->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 10);
            EXPECT_EQ(Campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("F"));
            // The button is switched off after a release, so the same order can't be released and
            // recorded twice.
            EXPECT_FALSE(d->btnHabilitaPedido->Enabled());
        }
        // Saved once the login was confirmed, with or without a reason.
        EXPECT_EQ(detalheContado.gravacoes, pediuMotivo ? 1 : 0);
        modal.VerifyAllUsed();
        dialogs.VerifyAllUsed();
        ProximoCaso();
    }
}

// The detail whose save fails at the database.
class DetalheGravaFalha : public TF_DigitacaoPedidoDetalhe {
public:
    using TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe;
    // Stands for any database error during the save. The text is one the test can look for in the
    // dialog.
    void Grava() override { throw EDatabaseError(QStringLiteral("ORA-00060: deadlock detected")); }
};

// The handler must turn the database error into a visible message followed by EAbort. Without the
// message the silent EAbort would hide from the user that nothing was saved.
TEST_F(CabecalhoPedido, AFailedSaveOfAReleasedOrderIsShownBeforeTheAbort)
{
    pedido[QStringLiteral("SITUACAO_SINTEGRA")] = "N";
    cria = [] { return new DetalheGravaFalha(nullptr); };
    AbreCabecalho();
    db->OnContaining(QStringLiteral("nvl(libera_pedido_sem_sintegra, 0) from norva_rh.funcionario")).Returns({"V"}, {{1.0}});
    modal.On(QStringLiteral("TF_Login_Confirmacao"), [&](TForm& tela) {
        static_cast<TF_Login_Confirmacao&>(tela).conectou = true;
        return mrOk;
    });
    // Cancelling the reason is the shortest way to the save, because the handler saves as soon as
    // the login is confirmed, with or without a reason.
    modal.On(QStringLiteral("TF_MotivoSintegra"), [&](TForm&) { return mrCancel; });
    dialogs.ExpectContaining(QStringLiteral("ORA-00060: deadlock detected"));
    EXPECT_THROW(d->btnHabilitaPedidoClick(nullptr), EAbort);
    dialogs.VerifyAllUsed();
}

// ---------------------------------------------------------------- the day limit

TEST_F(CabecalhoPedido, TheDayLimitCountsTheCustomersOtherOrdersOfTheDay)
{
    struct Caso {
        double proprio, rede, dia, total, pendente;
        bool excede;
    };
    const Caso casos[] = {
        {1000, 0, 400, 500, 100, false},    // 600 left, 600 asked: not above
        {1000, 0, 400, 500, 101, true},     // 601 asked
        {0, 800, 200, 500, 100, false},     // the network's 800: 600 left
        {0, 800, 200, 500, 150, true},
        {100, 0, 100, 0, 1, true},          // the day's orders took it all: one more unit passes it
        {1000, 0, 1100, 0, 0, true},        // already past it
        {-5, 800, 0, 500, 400, false},      // a negative limit of its own: no limit, not the network's
        {0, 0, 0, 500, 100, false},         // no limit
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.proprio) + " " + std::to_string(c.rede) + " " + std::to_string(c.pendente));
        // The order's total and both answers are in place before the opening, because the total
        // travels in the row that MainTable loads there.
        pedido[QStringLiteral("VALOR_TOTAL")] = c.total;
        db->OnContaining(QStringLiteral("/*prg#270*/ x.*, nvl(x.valor_debito_financeiro"))
            .Returns({"CODIGO_CLIENTE", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"}, {{10.0, c.proprio, c.rede}});
        db->OnContaining(QStringLiteral("trunc(p.data_emissao) = :p_data_emissao")).Returns({"VALOR_TOTAL"}, {{c.dia}});
        AbreCabecalho();
        EXPECT_EQ(d->UltrapassouLimiteDia(c.pendente), c.excede);
        const ExecutedStatement* q = db->FindLast(QStringLiteral("trunc(p.data_emissao) = :p_data_emissao"));
        // Applies to each case, the two without a limit included: the day's orders are read before
        // the limit is judged.
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Param(QStringLiteral("P_SEQUENCIAL_PEDIDO")).ToDouble(), 1001) << "the order itself is left out";
        EXPECT_EQ(q->Param(QStringLiteral("P_CODIGO_CLIENTE")).ToDouble(), 10);
        // The network's limit picks whose orders count.
        EXPECT_EQ(q->Param(QStringLiteral("LIMITE_REDE")).ToDouble(), c.rede);
        ProximoCaso();
    }
}

// A credit that cannot be read gives no daily limit: the limit is not exceeded.
TEST_F(CabecalhoPedido, AnUnreadableCreditGivesNoDayLimit)
{
    AbreCabecalho();
    // The failure is scripted after the opening, which therefore reads the credit normally.
    // Closing the query makes the check read it again and meet the error.
    db->OnContaining(QStringLiteral("/*prg#270*/ x.*, nvl(x.valor_debito_financeiro")).Fails(QStringLiteral("ORA-03113: end-of-file"));
    d->Q_Credito_Cliente->Close();
    EXPECT_FALSE(d->UltrapassouLimiteDia(1));
}

// ---------------------------------------------------------------- discounts

TEST_F(CabecalhoPedido, TheDiscountTabFollowsTheAgentTheCommercialValuesAndSuframa)
{
    // A TDateTime counts in days, so these are thirty days ahead and yesterday. Both are taken
    // from the fixture's hoje, which keeps the cases independent of the day they run.
    const TDateTime hojeMais = TDateTime(hoje.value + 30), ontem = TDateTime(hoje.value - 1);
    struct Caso {
        const char* nome;
        Desconto x;
        const char* situacao;
        bool aba, promocionalVisivel, promocionalHabilitado, nota;
        double promocional, especial, financeiro;
    };
    // In the expired pair the switches decide which 7 survives: promocional 1 keeps the
    // promotional value and zeroes the financial one, concedido 1 does the reverse. In the last
    // pair the same commercial values 3 and 2 are written to an open order, but not to one with
    // situation F.
    const Caso casos[] = {
        {"nothing to give", {}, "A", false, false, false, false, 7, 7, 7},
        {"valid suframa", {0, 0, 0, 0, 0, 0, 0, "SUF1", hojeMais, 12}, "A", true, true, false, true, 12, 0, 0},
        {"suframa and a commercial promotional", {0, 0, 0, 0, 5, 0, 0, "SUF1", hojeMais, 12}, "A", true, true, false, true, 5, 0, 0},
        {"expired suframa, agent may give", {1, 0, 0, 0, 0, 0, 0, "SUF1", ontem, 12}, "A", true, true, true, false, 7, 0, 0},
        {"expired suframa, agent may not", {0, 1, 0, 0, 0, 0, 0, "SUF1", ontem, 12}, "A", true, false, false, false, 0, 0, 7},
        {"commercial special and financial", {0, 1, 1, 1, 0, 3, 2}, "A", true, false, false, false, 0, 3, 2},
        {"billed order untouched", {0, 1, 1, 1, 0, 3, 2}, "F", true, false, false, false, 7, 7, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pedido[QStringLiteral("SITUACAO")] = c.situacao;
        pedido[QStringLiteral("DESCONTO_PROMOCIONAL")] = 7.0;
        pedido[QStringLiteral("DESCONTO_ESPECIAL")] = 7.0;
        pedido[QStringLiteral("DESCONTO_DUPLICATA")] = 7.0;
        AbreCabecalho();
        // The order was opened with the empty row from SetUp, so the case's row takes effect only
        // in the call that follows.
        Descontos(c.x);
        d->Visualiza_Descontos();
        EXPECT_EQ(d->TabSheet1->TabVisible(), c.aba);
        // With the tab hidden the state of its controls does not matter, so it is compared only
        // when the tab can be seen. The field values below are checked in both situations.
        if (c.aba) {
            EXPECT_EQ(d->DBEdit2->Visible(), c.promocionalVisivel);
            EXPECT_EQ(d->Label14->Visible(), c.promocionalVisivel);
            if (c.promocionalVisivel) EXPECT_EQ(d->DBEdit2->Enabled(), c.promocionalHabilitado);
            EXPECT_EQ(d->Label34->Visible(), c.nota);
            EXPECT_DOUBLE_EQ(d->promocional_ate, 8);
            EXPECT_DOUBLE_EQ(d->especial_ate, 9);
            EXPECT_DOUBLE_EQ(d->financeiro_ate, 10);
        }
        EXPECT_DOUBLE_EQ(Campo("DESCONTO_PROMOCIONAL").AsFloat(), c.promocional);
        EXPECT_DOUBLE_EQ(Campo("DESCONTO_ESPECIAL").AsFloat(), c.especial);
        EXPECT_DOUBLE_EQ(Campo("DESCONTO_DUPLICATA").AsFloat(), c.financeiro);
        const ExecutedStatement* q = db->FindLast(QStringLiteral("pkg_condicao_desconto.desconto_promocional("));
        ASSERT_NE(q, nullptr);
        // Agent 20, collection kind 2 and payment condition 3 are the order's own values; the
        // database function works out the commercial discounts from them.
        EXPECT_EQ(q->Param(QStringLiteral("codigo_representante")).ToDouble(), 20);
        EXPECT_EQ(q->Param(QStringLiteral("especie_cobranca")).ToDouble(), 2);
        EXPECT_EQ(q->Param(QStringLiteral("condicao_pagamento")).ToDouble(), 3);
        ProximoCaso();
    }
}

// ---------------------------------------------------------------- price tables and the maximum price

TEST_F(CabecalhoPedido, TheMaximumPriceRefusesAboveTheReleasedOrMaximumPriceUnlessFifoOrApproval)
{
    struct Caso {
        const char* nome;
        double unitario, liberado, maximo;
        const char* aprovacao;
        const char* calculo;
        const char* mensagem;   // empty: passes silently
        bool recusa;
    };
    // A category that needs approval lets the price through with a notice only when the
    // calculation method is METODO_O. Under METODO_C the same 13 against 12 is refused as if no
    // approval existed.
    const Caso casos[] = {
        {"maximum 12 refuses 13", 13, 0, 12, "N", "METODO_C", "O valor máximo permitido é de   R$ 12,0000", true},
        {"released 15 passes 14", 14, 15, 12, "N", "METODO_C", "", false},
        {"released 15 refuses 16", 16, 15, 12, "N", "METODO_C", "O valor máximo permitido é de   R$ 15,0000", true},
        {"at the maximum", 12, 0, 12, "N", "METODO_C", "", false},
        {"rounded to four places", 12.00004, 0, 12, "N", "METODO_C", "", false},
        {"no price", 0, 0, 12, "N", "METODO_C", "", false},
        {"approval under METODO_O", 13, 0, 12, "S", "METODO_O",
         "O valor máximo permitido é de   R$ 12,0000. O Pedido será enviado para Aprovação!", false},
        {"approval under another method", 13, 0, 12, "S", "METODO_C", "O valor máximo permitido é de   R$ 12,0000", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreCabecalho();
        db->OnContaining(QStringLiteral("nvl(bloqueio_por_limite, 0) bloqueio_por_limite"))
            .Returns({"BLOQUEIO_POR_LIMITE", "NECESSITA_APROVACAO", "SUB_OPERACAO", "GERAR_NOTA_REMESSA"}, {{0.0, c.aprovacao, "VEN", 0.0}});
        db->OnContaining(QStringLiteral("select calculo_faturamento from norva.config_norva")).Returns({"CALCULO_FATURAMENTO"}, {{c.calculo}});
        // Passing cases script no dialog, so an unexpected message is not covered by the script.
        // The approval case expects a message and yet no exception.
        if (*c.mensagem) dialogs.Expect(S(c.mensagem));
        if (c.recusa) EXPECT_THROW(d->validaPrecoMaximo(c.unitario, 99, c.liberado, c.maximo), EAbort);
        else EXPECT_NO_THROW(d->validaPrecoMaximo(c.unitario, 99, c.liberado, c.maximo));
        // The flag follows the category's row alone and is set even where the method then leads to
        // a refusal.
        EXPECT_EQ(d->necessitaAprovacao, std::string(c.aprovacao) == "S");
        dialogs.VerifyAllUsed();
        TearDown();
        SetUp();
    }
}

TEST_F(CabecalhoPedido, AnItemOfAFifoCampaignPassesAboveTheMaximum)
{
    AbreCabecalho();
    // The campaign id is read from the current item, so the item query is reopened to make this
    // scripted row the current one.
    db->OnContaining(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.tabela_preco t"))
        .Returns({"SEQUENCIAL_ITEM_PEDIDO", "ID_CAMPANHA_FIFO"}, {{1.0, 5.0}});
    d->Q_Item_Pedido->Close();
    d->Q_Item_Pedido->Open();
    // 20 against a maximum of 12 with nothing released would be refused for an ordinary item. No
    // dialog is scripted, so the campaign item must pass without a word.
    EXPECT_NO_THROW(d->validaPrecoMaximo(20, 0, 0, 12));
}

TEST_F(CabecalhoPedido, RoundingSendsAnExactHalfToTheEvenNeighbour)
{
    // 0.125, 0.375 and 0.625 are exact in binary, so they are true ties at two places and go to
    // the even digit: 0.12, 0.38, 0.62. A tie such as 1.005 would not do, since its stored value
    // is already slightly off the half. The other values are no ties and round to the nearest.
    const std::tuple<int, double, double> casos[] = {{2, 0.125, 0.12}, {2, 0.375, 0.38}, {2, 0.625, 0.62}, {2, 1.2349, 1.23},
                                                     {4, 1.23444, 1.2344}, {4, 3.123456, 3.1235}};
    for (const auto& [n, valor, esperado] : casos)
        EXPECT_NEAR(TF_DigitacaoPedidoDetalhe::arredondaValor(n, valor), esperado, 1e-12) << n << " " << valor;
}

// alimentaSqlTabelaPreco first asks whether the customer has price tables of its own and then
// returns the text of a statement without running it. Own tables give a statement on the customer
// only; otherwise it lists the agent's tables, limited to the company when tables are
// decentralised.
TEST_F(CabecalhoPedido, ThePriceTablesAreTheCustomersOwnElseTheAgentsThatAreNotCancelled)
{
    struct Caso {
        bool proprias;
        double descentralizada;
        const char* tipo;
    };
    for (const Caso& c : {Caso{true, 0, "L"}, Caso{false, 0, "L"}, Caso{false, 1, "L"}, Caso{false, 0, "P"}}) {
        SCOPED_TRACE(std::to_string(c.proprias) + " " + std::to_string(c.descentralizada) + c.tipo);
        parametros[QStringLiteral("tabela_preco_descentralizada")] = c.descentralizada;
        AbreCabecalho();
        if (c.proprias)
            db->OnContaining(QStringLiteral("norva_fin.cliente_tabela_preco cl")).Returns({"descricao", "numero_tabela"}, {{"Propria", "T9"}});
        else
            db->OnContaining(QStringLiteral("norva_fin.cliente_tabela_preco cl")).ReturnsNothing({"descricao", "numero_tabela"});
        const QString sql = d->alimentaSqlTabelaPreco(QString::fromLatin1(c.tipo));
        // The probe for the customer's own tables runs in all the cases and binds the customer
        // code 10; its result picks the branch.
        EXPECT_EQ(db->FindLast(QStringLiteral("norva_fin.cliente_tabela_preco cl"))->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 10);
        if (c.proprias) {
            // This branch returns its text entirely in upper case, so fragments searched in it
            // must be upper case too. The agent's branch keeps mixed case, as its fragments below
            // show.
            EXPECT_EQ(sql, sql.toUpper());
            EXPECT_TRUE(sql.contains(QStringLiteral(":CODIGO_CLIENTE"))) << "the customer travels bound";
            EXPECT_FALSE(sql.contains(QStringLiteral("TABELA_PRECO_REPRESENTANTE")));
        } else {
            // The parameters appear by name in the returned text, so whoever opens the statement
            // must bind the agent, and in the decentralised case also the company.
            EXPECT_TRUE(sql.contains(QStringLiteral("TR.Codigo_Representante = :CODIGO_REPRESENTANTE")));
            EXPECT_TRUE(sql.contains(QStringLiteral(" AND T.Cancelado <> 1")));
            EXPECT_EQ(sql.contains(QStringLiteral(" AND T.Codigo_Empresa = :CODIGO_EMPRESA")), c.descentralizada == 1);
            // The type changes the selected columns: L brings the number under a readable caption,
            // P brings the unit variation instead.
            EXPECT_EQ(sql.contains(S("\"Número\"")), std::string(c.tipo) == "L");
            EXPECT_EQ(sql.contains(QStringLiteral("T.variacao_unidade_vendida")), std::string(c.tipo) == "P");
        }
        ProximoCaso(kGuardaParametros);
    }
}

// ---------------------------------------------------------------- collection kind

TEST_F(CabecalhoPedido, TheDefaultCollectionKindIsTheCustomersThenTheLastBilledOrdersThenTheCompanys)
{
    struct Caso {
        const char* nome;
        Variant propria, ultimoPedido;
        double esperado;
    };
    const Caso casos[] = {
        {"the customer's first allowed kind", 4.0, 6.0, 4},
        {"the latest billed order's", Null, 6.0, 6},
        {"the company's default", Null, Null, 9},
        {"a latest order without kind falls to the company's", Null, 0.0, 9},
    };
    // Set once for all the cases, so the change of case below has to keep the parameters.
    parametros[QStringLiteral("id_especie_cobranca_padrao")] = 9.0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreCabecalho();
        if (c.propria.IsNull())
            db->OnContaining(QStringLiteral("order by nvl(ec.padrao,0) desc")).ReturnsNothing({"ID_ESPECIE_COBRANCA"});
        else
            db->OnContaining(QStringLiteral("order by nvl(ec.padrao,0) desc")).Returns({"ID_ESPECIE_COBRANCA"}, {{c.propria}, {8.0}});
        if (c.ultimoPedido.IsNull())
            db->OnContaining(QStringLiteral("and p.situacao = 'f'")).ReturnsNothing({"ID_ESPECIE_COBRANCA"});
        else
            db->OnContaining(QStringLiteral("and p.situacao = 'f'")).Returns({"ID_ESPECIE_COBRANCA"}, {{c.ultimoPedido}});
        EXPECT_DOUBLE_EQ(d->buscaEspecieCobrancaPadrao(3, 5, 10, 1), c.esperado);
        if (!c.propria.IsNull()) EXPECT_EQ(db->Count(QStringLiteral("and p.situacao = 'f'")), 0) << "no fallback needed";
        // Null when the customer's own kind settled the question; the parameters are checked only
        // where the fallback really ran. The call's second argument 5 must arrive as the category
        // and its last one, 1, as the company.
        const ExecutedStatement* u = db->Find(QStringLiteral("and p.situacao = 'f'"));
        if (u) {
            EXPECT_EQ(u->Param(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).ToDouble(), 5);
            EXPECT_EQ(u->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), 1);
        }
        ProximoCaso(kGuardaParametros);
    }
}

// With the search switched on, leaving the category field replaces kind 2 with the default 9,
// fills its description and locks field and button, because the kind is then no longer the user's
// choice. With it off, kind and controls stay untouched.
TEST_F(CabecalhoPedido, TheCategoryExitTakesTheDefaultCollectionKindWhereTheCompanySearchesIt)
{
    parametros[QStringLiteral("id_especie_cobranca_padrao")] = 9.0;
    for (double busca : {1.0, 0.0}) {
        SCOPED_TRACE(busca);
        parametros[QStringLiteral("busca_especie_cobranca_venda")] = busca;
        AbreCabecalho();
        // The category has to be found as an active one for the exit to get as far as the
        // collection kind.
        db->OnContaining(QStringLiteral("c.sequencial_categoria_pedido = :sequencial_categoria_pedido and c.ativa = 1"))
            .Returns({"SEQUENCIAL_CATEGORIA_PEDIDO", "FATURAMENTO_PRODUTO_FALTA"}, {{7.0, 0.0}});
        db->OnContaining(QStringLiteral("from norva_fin.especie_cobranca where id_especie_cobranca"))
            .Returns({"DESCRICAO", "VALIDA_MINIMO_PARCELAS", "VALOR_MINIMO_PARCELA"}, {{"BOLETO PADRAO", 0.0, 0.0}});
        // All the SEFAZ consultations are switched off, which keeps them out of a test about the
        // collection kind.
        db->OnContaining(QStringLiteral("select consultar_sefaz_cadastro, consultar_sefaz_pedido"))
            .Returns({"CONSULTAR_SEFAZ_CADASTRO", "CONSULTAR_SEFAZ_PEDIDO", "CONSULTAR_SEFAZ_ROMANEIO", "CONSULTAR_SEFAZ_EXPEDICAO",
                      "CONSULTAR_SEFAZ_FAT_SAIDA", "CONSULTAR_SEFAZ_OC_ORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
                     {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
        Campo("ID_ESPECIE_COBRANCA").AsInteger(2);
        Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(7);
        d->DBEdit3->Text(QStringLiteral("7"));
        // Both controls start open to the user, so the locked state in the first case can only
        // come from the exit.
        d->DBEdit11->ReadOnly(false);
        d->B_EspeciePagamento->Enabled(true);
        d->DBEdit3Exit(d->DBEdit3);
        EXPECT_EQ(Campo("ID_ESPECIE_COBRANCA").AsFloat(), busca == 1 ? 9 : 2);
        EXPECT_EQ(d->DBEdit11->ReadOnly(), busca == 1);
        EXPECT_EQ(d->B_EspeciePagamento->Enabled(), busca != 1);
        if (busca == 1) EXPECT_EQ(Campo("DESCRICAO_ESPECIE_COBRANCA").AsString(), QStringLiteral("BOLETO PADRAO"));
        ProximoCaso(kGuardaParametros);
    }
}

// Where the kind is looked up depends on the customer: if it has registered kinds, only those
// count, otherwise the agent's do. When the company searches the kind itself, nothing is checked,
// so the last case passes although the pair is not authorised.
TEST_F(CabecalhoPedido, ActivationRefusesACollectionKindTheCustomerOrAgentMayNotUseAndReopensItsField)
{
    struct Caso {
        const char* nome;
        bool proprias, autorizada;
        double busca;
        const char* tabela;   // where the pair was looked up; empty: nowhere
    };
    const Caso casos[] = {
        {"own kinds, authorised", true, true, 0, "norva_fin.especie_cobranca_cliente where id_especie_cobranca"},
        {"own kinds, not authorised", true, false, 0, "norva_fin.especie_cobranca_cliente where id_especie_cobranca"},
        {"the agent's, not authorised", false, false, 0, "from norva_fin.especie_cobranca_repres"},
        {"kinds not by registration", false, false, 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametros[QStringLiteral("busca_especie_cobranca_venda")] = c.busca;
        AbreCabecalho();
        db->OnContaining(QStringLiteral("select * from norva_fin.especie_cobranca_cliente where codigo_cliente"))
            .Returns({"ID_ESPECIE_COBRANCA"}, c.proprias ? ScriptRows{{2.0}} : ScriptRows{});
        // This fragment is a common beginning of the customer's and the agent's table names, so
        // one rule answers the count whichever of the two is asked.
        db->OnContaining(QStringLiteral("count(*) qtd from norva_fin.especie_cobranca")).Returns({"QTD"}, {{c.autorizada ? 1.0 : 0.0}});
        // Field and button start disabled, as a locked kind leaves them. Only a refusal may enable
        // them again, since the user must then be able to enter another kind.
        d->DBEdit11->Enabled(false);
        d->B_EspeciePagamento->Enabled(false);
        // A refusal needs both a table that was consulted and no authorisation in it.
        const bool recusa = *c.tabela && !c.autorizada;
        if (recusa) {
            dialogs.Expect(S("Essa Espécie Cobrança não é autorizada para este Cliente!"));
            EXPECT_THROW(d->FormActivate(nullptr), EAbort);
        } else {
            EXPECT_NO_THROW(d->FormActivate(nullptr));
        }
        EXPECT_EQ(d->DBEdit11->Enabled(), recusa);
        EXPECT_EQ(d->B_EspeciePagamento->Enabled(), recusa);
        if (*c.tabela) {
            const ExecutedStatement* q = db->Find(QString::fromLatin1(c.tabela));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->Param(QStringLiteral("ID_ESPECIE_COBRANCA")).ToDouble(), 2);
            // The registrations' own codes of the order (customer 10, agent 20), not the entity codes shown.
            const QString chave = c.proprias ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE");
            EXPECT_EQ(q->Param(chave).ToDouble(), c.proprias ? 10 : 20);
        } else {
            // The fragment is the beginning of the names of all the collection-kind tables in this
            // test, so a count of zero excludes each of them.
            EXPECT_EQ(db->Count(QStringLiteral("norva_fin.especie_cobranca")), 0);
        }
        dialogs.VerifyAllUsed();
        ProximoCaso(kGuardaParametros);
    }
}

// Checks the code as text before it is converted or bound. Both bad inputs must give the readable
// message and open the field for correction, instead of ending in a conversion error.
TEST_F(CabecalhoPedido, ActivationTellsAnEmptyOrNonNumericCodeInsteadOfFailingToConvertIt)
{
    AbreCabecalho();
    for (const char* texto : {"", "12a"}) {
        SCOPED_TRACE(texto);
        d->DBEdit11->Text(QString::fromLatin1(texto));
        dialogs.ExpectContaining(S("códigos numéricos"));
        EXPECT_THROW(d->FormActivate(nullptr), EAbort);
        EXPECT_TRUE(d->DBEdit11->Enabled());
    }
    EXPECT_EQ(db->Count(QStringLiteral("norva_fin.especie_cobranca")), 0) << "nothing looked up with a bad code";
    // Without a customer there is no kind to authorise yet.
    d->DBEdit4->Text(QString());
    // The collection kind still holds the bad text 12a from the loop, yet nothing is refused: the
    // missing customer is considered before the code is.
    EXPECT_NO_THROW(d->FormActivate(nullptr));
}

// ---------------------------------------------------------------- freight

TEST_F(CabecalhoPedido, OnlyFreightModalitiesZeroAndThreeMayChargeTheCustomer)
{
    struct Caso {
        double modalidade, fechado;
        bool habilitada;
    };
    const Caso casos[] = {{0, 0, true}, {3, 0, true}, {1, 0, false}, {2, 0, false}, {9, 0, false}, {3, 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.modalidade) + " closed " + std::to_string(c.fechado));
        pedido[QStringLiteral("FECHADO")] = c.fechado;
        pedido[QStringLiteral("CODIGO_MODALIDADE_FRETE")] = c.modalidade;
        pedido[QStringLiteral("COBRAR_FRETE_VENDA")] = 1.0;
        pedido[QStringLiteral("VALOR_FRETE")] = 150.0;
        AbreCabecalho();
        // A closed order leaves the box and the value as they were.
        d->chkCobrarFrete->Enabled(c.fechado == 1 ? false : !c.habilitada);
        // The value starts locked, so the cases that expect it writable show that the handler
        // unlocked it.
        d->edtValorFrete->ReadOnly(true);
        d->dblkModalidadeFreteCloseUp(d->dblkModalidadeFrete);
        EXPECT_EQ(d->chkCobrarFrete->Enabled(), c.habilitada);
        // Kept apart from habilitada because the two differ on a closed order: modality 3 still
        // charges there although the box stays disabled.
        const bool cobra = c.modalidade == 0 || c.modalidade == 3;
        EXPECT_EQ(Campo("COBRAR_FRETE_VENDA").AsInteger(), cobra ? 1 : 0);
        EXPECT_DOUBLE_EQ(Campo("VALOR_FRETE").AsFloat(), cobra ? 150 : 0) << "a freight not charged is zeroed";
        EXPECT_EQ(d->edtValorFrete->ReadOnly(), !cobra || c.fechado == 1) << "writable only while charged on an open order";
        ProximoCaso();
    }
}

// ---------------------------------------------------------------- category tabs

TEST_F(CabecalhoPedido, TheCategoryShowsTheExportAndRemittanceTabsAndClearsWhatTheyHide)
{
    struct Caso {
        const char* nome;
        bool categoria;
        const char* subOperacao;
        double remessa;
        const char* uf;
        double bloqueios;
        bool exportacao, abaRemessa, painel;
    };
    const Caso casos[] = {
        {"no category row", false, "", 0, "PR", 0, false, false, false},
        {"export sub-operation", true, "EXP", 0, "PR", 0, true, false, false},
        {"customer abroad", true, "VEN", 0, "EX", 0, true, false, false},
        {"remittance, customer clear", true, "VEN", 1, "PR", 0, false, true, false},
        {"remittance, customer blocked at SEFAZ", true, "VEN", 1, "PR", 1, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreCabecalho();
        // Port, remittance customer and note are filled beforehand in each case, so an empty field
        // afterwards proves that it was cleared and did not merely start empty.
        Campo("SEQUENCIAL_PORTO").AsInteger(3);
        Campo("CODIGO_CLIENTE_REMESSA").AsInteger(11);
        // Set after the opening, because the screen would otherwise work with the state it read
        // for the customer itself.
        d->vUf_Cliente = QString::fromLatin1(c.uf);
        const std::vector<Col> colunas = {"BLOQUEIO_POR_LIMITE", "NECESSITA_APROVACAO", "SUB_OPERACAO", "GERAR_NOTA_REMESSA",
                                          "INFORMAR_QTDE_AUX_MOV_ESTOQUE", "UTILIZA_COTA_ESTOQUE"};
        db->OnContaining(QStringLiteral("nvl(bloqueio_por_limite, 0) bloqueio_por_limite"))
            .Returns(colunas, c.categoria ? ScriptRows{{0.0, "N", c.subOperacao, c.remessa, 0.0, 1.0}} : ScriptRows{});
        // The number of SEFAZ blocks only decides about the panel inside the remittance tab: 0
        // hides it and 1 shows it, while the tab itself stays visible in both cases.
        db->OnContaining(QStringLiteral("from norva_fin.historico_bloqueio_cliente h")).Returns({"QTD"}, {{c.bloqueios}});
        f->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).AsString(QStringLiteral("Remessa por conta"));
        d->configuraAbasCategoria();
        EXPECT_EQ(d->Tab_Exp->TabVisible(), c.exportacao);
        EXPECT_EQ(Campo("SEQUENCIAL_PORTO").IsNull(), !c.exportacao);
        EXPECT_EQ(d->tabRemessaContaOrdem->TabVisible(), c.abaRemessa);
        EXPECT_EQ(d->tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(), c.painel);
        EXPECT_EQ(Campo("CODIGO_CLIENTE_REMESSA").IsNull(), !c.abaRemessa);
        EXPECT_EQ(f->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).IsNull(), !c.abaRemessa);
        EXPECT_EQ(d->vValidarCotaEstoqueComercial, c.categoria) << "the category's flags follow its query";
        // The blocks are looked up for customer 11, who receives the goods, and not for the
        // order's own customer 10.
        if (c.abaRemessa)
            EXPECT_EQ(db->Find(QStringLiteral("from norva_fin.historico_bloqueio_cliente h"))->Param(QStringLiteral("CODIGO_CLIENTE")).ToDouble(), 11);
        ProximoCaso();
    }
}

TEST_F(CabecalhoPedido, AnOrderOfATransferOrderOpensReadOnlyWithOnlyTheExitButton)
{
    // The transfer order is checked during the opening, so the answer and the expected message
    // must be in place before AbreCabecalho.
    db->OnContaining(QStringLiteral("from norva_pcp.ordem_transferencia ot")).Returns({"QTD"}, {{1.0}});
    dialogs.Expect(S("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"));
    AbreCabecalho();
    EXPECT_TRUE(d->v_gerado_automatico_ordem_transferencia);
    EXPECT_TRUE(d->DBEdit3->ReadOnly());
    EXPECT_TRUE(d->DBEdit4->ReadOnly());
    // The exit button has to stay usable, or the user could not leave an order that is shown only
    // for reading.
    EXPECT_TRUE(d->B_Sair->Enabled());
}

// ---------------------------------------------------------------- purchase-order number and credit request

TEST_F(CabecalhoPedido, ACustomerThatRequiresItsPurchaseOrderNumberRefusesAnEmptyOrSNOne)
{
    struct Caso {
        Variant numero;
        bool recusa;
    };
    for (const Caso& c : {Caso{Null, true}, Caso{"S/N", true}, Caso{"OC-1", false}}) {
        SCOPED_TRACE(c.numero.IsNull() ? std::string("null") : c.numero.ToString().toStdString());
        AbreCabecalho();
        db->OnContaining(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.tabela_preco t"))
            .Returns({"SEQUENCIAL_ITEM_PEDIDO"}, {{1.0}});
        // The item query is reopened so that the order has an item by the time its number is
        // checked.
        d->Q_Item_Pedido->Close();
        d->Q_Item_Pedido->Open();
        // Set directly here; on the screen it comes from the customer query, as the test of that
        // query shows.
        d->vExigeInfPedidoCompraXML = 1;
        // Pretends a save is under way. The refusal must reset this, or the screen would go on
        // believing it is still saving after the abort.
        d->GravandoPedido = true;
        Campo("PEDIDO_CLIENTE").Value(c.numero);
        if (c.recusa) {
            dialogs.Expect(S("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"));
            EXPECT_THROW(d->validaPedidoCliente(), EAbort);
            EXPECT_FALSE(d->GravandoPedido);
            EXPECT_FALSE(d->permiteFechar);
        } else {
            d->validaPedidoCliente();
            EXPECT_TRUE(d->sair);
            EXPECT_TRUE(d->permiteFechar);
        }
        TearDown();
        SetUp();
    }
}

// The first half shows that without a customer nothing is even read. The second half uses the same
// form with entity 110, which must lead to the registration code 10, and checks the request form
// while it is open.
TEST_F(CabecalhoPedido, ACreditRequestNeedsACustomerAndOpensTheRequestForIt)
{
    pedido[QStringLiteral("CODIGO_ENTIDADE_CLIENTE")] = Null;
    AbreCabecalho();
    dialogs.Expect(S("É Necessário Selecionar um Cliente Para Solicitar Crédito"));
    EXPECT_THROW(d->B_SolicitaCreditoClick(nullptr), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("norva_fin.limite_solicitacao")), 0);

    Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(110);
    // No earlier request exists. The columns carry types and sizes because the request form
    // inserts a new record into this empty result and writes to its fields.
    db->OnContaining(QStringLiteral("from norva_fin.limite_solicitacao l"))
        .ReturnsNothing({"ID_LIMITE_SOLICITACAO", "CODIGO_CLIENTE", Col("DATA", ftDateTime), Col("USUARIO", ftString, 30), Col("MOTIVO", ftString, 128),
                         "VALOR_SOLICITADO", Col("SITUACAO", ftString, 1), Col("ORIGEM", ftString, 2), Col("TIPO_PESSOA", ftString, 1),
                         Col("CGC", ftString, 20), Col("RAZAO_SOCIAL", ftString, 60), Col("NOME_FANTAZIA", ftString, 60),
                         Col("INFO_SITUACAO", ftString, 20), Col("ORIGEM_SOLICITACAO", ftString, 30)});
    db->OnContaining(QStringLiteral("select c.codigo_cliente, c.cgc, c.razao_social, c.nome_fantazia, c.tipo_pessoa"))
        .Returns({"CODIGO_CLIENTE", "CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA"}, {{10.0, "11222333000144", "Cliente SA", "Cliente", "J"}});
    // Proves that the form was opened at all. The checks live inside the modal handler, and
    // without this flag they would be skipped unnoticed if the handler were never called.
    bool mostrou = false;
    modal.On(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm& tela) {
        auto& e = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(tela);
        mostrou = true;
        TQuery& q = *e.MainTable;
        // The form must open already inserting, with customer, origin and situation filled in, so
        // that the user only completes the request.
        EXPECT_EQ(q.State(), dsInsert);
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), 10);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("PD"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("P"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Cliente SA"));
        // The customer was scripted with person type J, a legal entity in Brazilian registrations,
        // so the document label must read CNPJ.
        EXPECT_EQ(e.lblDocumento->Caption(), QStringLiteral("CNPJ "));
        EXPECT_FALSE(e.DBE_Codigo->Enabled()) << "the customer is fixed";
        EXPECT_FALSE(e.B_ProcuraCliente->Enabled());
        EXPECT_FALSE(e.B_Novo->Enabled());
        return mrCancel;
    });
    // Leaving the new request unsaved.
    dialogs.Expect(S("Dados alterados. Deseja gravar o registro?"), mrNo);
    // Cancelling a request that already holds values asks whether to save it. The scripted answer
    // is no, and the count below confirms that the insert was then dropped.
    d->B_SolicitaCreditoClick(nullptr);
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(db->Count(QStringLiteral("insert into norva_fin.limite_solicitacao")), 0) << "a request left unsaved writes nothing";
}

} // namespace
