// The checks of a save: the order that passes them all is written; the first that fails
// shows its message in its dialog kind and nothing of the save remains.
#include "tests/orders/PedidoTeste.h"
#include "tests/support/Utf8.h"
#include <functional>

namespace {
// Lies outside the TMsgDlgType values, which start at 0, so both kinds of dialog fit in the one
// int of a case.
constexpr int kCaixa = -1;   // the application's message box rather than a message dialog

// One refusal of the save: what makes a single step fail and what the user is then shown. Either
// function may be null, and the loop tests for that before calling it.
struct CasoPasso {
    int passo;
    // Looked for as a contained text, so it can stop before the part of the message that varies.
    const char* mensagem;    // the start of the message
    int tipo;                // TMsgDlgType, or kCaixa
    // Runs after the standard script and before the order is read, so it can add answers of its
    // own, change values of the order's row and set switches of the detail.
    std::function<void(PedidoTeste&, ScriptedDatabase&, TDetalheTeste&)> prepara;   // before Abre
    // For values that must differ from the loaded ones, since it runs once the record is in edit.
    std::function<void(TF_DigitacaoPedido&)> altera;                                 // in the edit
};
} // namespace

// Checks the save of an order from three sides: the table of numbered steps, a save that passes
// them all, and saves refused at one chosen step. The tests rely on PedidoTeste for the scripted
// database, the dialogs and the form, change the order in an open edit, save it and then read the
// statement log. The tests that loop over several saves rebuild the fixture by hand for each one,
// because rules, log and switches would otherwise carry over.
class PassosGravacao : public PedidoTeste {};

TEST_F(PassosGravacao, EveryStepRunsOnceInItsOrder)
{
    // Looks at the table itself without running a save. Position and number must agree, from 1 at
    // index 0 to 48 at index 47, so a step that is added, dropped or moved without renumbering
    // fails here. The refusal cases below refer to steps by these numbers.
    const auto& passos = TF_DigitacaoPedido::PassosGravacao();
    ASSERT_EQ(passos.size(), 48u);
    for (size_t i = 0; i < passos.size(); ++i) EXPECT_EQ(passos[i].numero, int(i) + 1);
}

TEST_F(PassosGravacao, AnOrderThatPassesEveryCheckIsWrittenInOneTransaction)
{
    Abre();
    f->MainTable->Edit();
    Campo("CODIGO_MODALIDADE_FRETE").AsInteger(2);
    // Given a value on purpose: had it been empty from the start, the null expected in the update
    // would not show that the save cleared it.
    Campo("ID_EQUIPE_VENDA").AsInteger(9);
    ASSERT_TRUE(Grava());
    const ExecutedStatement* upd = db->Find(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido"));
    // Stops the test when the update was not sent, since the next lines read through the pointer.
    ASSERT_NE(upd, nullptr);
    EXPECT_TRUE(upd->Committed());
    // The test sets only the modality; the letter must come from the save.
    EXPECT_EQ(upd->Param(QStringLiteral("TIPO_FRETE")), Variant("F"));            // 2: FOB
    EXPECT_TRUE(upd->Param(QStringLiteral("ID_EQUIPE_VENDA")).IsNull());           // 9: not by team
    EXPECT_EQ(Campo("SEQUENCIAL_SETOR_VENDA").AsInteger(), 2);                      // 43
    EXPECT_EQ(f->codigo_agente, 20);                                               // 10
    // Compares the whole log, so a step that opened a transaction of its own or rolled one back
    // would show as an extra entry.
    EXPECT_EQ(db->TransactionLog(), QStringList({"START", "COMMIT"}));
}

// A customer or agent code without a row gives an empty entity text: the save stops with
// the run-time's conversion error, not with the inactive-entity message, and nothing is written.
TEST_F(PassosGravacao, ACustomerOrAgentWithoutARowStopsTheSaveWithTheConversionError)
{
    for (const char* tabela : {"select id_entidade from norva_fin.cliente", "select id_entidade from norva_fin.representante"}) {
        SCOPED_TRACE(tabela);
        // The test framework calls SetUp and TearDown once per test, so the loop ends the current
        // fixture and starts another for each table. The last one is left standing for the
        // framework's own TearDown.
        TearDown();
        db->ClearRules();
        db->ClearLog();
        SetUp();
        Roteiro();
        // Comes after Roteiro, so that the missing row takes the place of the standard answer for
        // this one query.
        db->OnContaining(QString::fromLatin1(tabela)).ReturnsNothing({"ID"});
        Abre();
        f->MainTable->Edit();
        // Remembers how many dialogs there were before the save; an unchanged count afterwards
        // shows that the stop came from the exception alone.
        const size_t mensagens = dialogs.Calls().size();
        try {
            // Must throw. A normal return reaches the failure on the next line, and an exception
            // of another type leaves the test and fails it too.
            editor->Grava();
            ADD_FAILURE() << "the order was saved";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'' is not a valid floating point value"));
        }
        EXPECT_EQ(dialogs.Calls().size(), mensagens);
        EXPECT_EQ(db->Count(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")), 0);
    }
}

TEST_F(PassosGravacao, FreightTypeFollowsTheModality)
{
    Abre();
    // Modalities 1, 2 and 4 give F; 0, 3, 9 and an empty modality give C. The null case pins down
    // that an order without a modality is treated like 0.
    const std::pair<Variant, const char*> casos[] = {{0, "C"}, {1, "F"}, {2, "F"}, {3, "C"}, {4, "F"}, {9, "C"}, {Null, "C"}};
    for (const auto& [modalidade, tipo] : casos) {
        f->MainTable->Edit();
        Campo("CODIGO_MODALIDADE_FRETE").Value(modalidade);
        f->DefineTipoFrete();
        EXPECT_EQ(Campo("TIPO_FRETE").AsString(), QString::fromLatin1(tipo)) << modalidade.ToString().toStdString();
        // Drops the edit so that the next modality starts from the loaded record.
        f->MainTable->Cancel();
    }
}

TEST_F(PassosGravacao, TheFirstFailingStepRefusesAndNothingIsWritten)
{
    using P = PedidoTeste;
    using DB = ScriptedDatabase;
    using D = TDetalheTeste;
    using F = TF_DigitacaoPedido;
    // Cases stand in step order, and some steps have none, such as 2, 10, 11 and 13. As the first
    // failing step ends the save, a case must leave the steps before its own passing; otherwise
    // another message appears and the case fails.
    const CasoPasso casos[] = {
        {1, "Atenção! Esta categoria está desativada!", kCaixa,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("ativa from norva_ven.categoria_pedido")).Returns({"Ativa"}, {{0.0}}); },
         [](F& f) { f.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsInteger(6); }},
        {3, "Operação cancelada! Os seguintes itens não possuem grupo de icms", kCaixa,
         [](P&, DB& db, D&) {
             // The item is found with group G1, but the query on the group's items gives no row,
             // so P1 is reported as lacking its group.
             db.OnContaining(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.grupo_icms g"))
                 .Returns({"CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", "DESCRICAO", "CODIGO_GRUPO_ICMS"}, {{"P1", 1.0, "Picanha", "G1"}});
             db.OnContaining(QStringLiteral("from norva_ven.item_grupo_icms ig")).ReturnsNothing({"X"});
         },
         [](F& f) { f.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsInteger(5 + 1); }},
        {4, "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!", mtWarning,
         [](P&, DB& db, D&) {
             // Only the customer's code is filled, so the missing CEP is what gets reported. Col
             // names the column types because a null value cannot tell them.
             db.OnContaining(QStringLiteral("from norva_ven.entidade e, norva_fin.cliente c, norva_fin.cep ce"))
                 .Returns({"CODIGO_ENTIDADE", Col("CEP", ftString, 8), Col("ID_CIDADE", ftFloat), Col("DESCRICAO", ftString, 9),
                           Col("CODIGO_MUNICIPIO_IBGE", ftFloat)},
                          {{110.0, Null, Null, Null, Null}});
         }, nullptr},
        {5, "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: 41 - Maringá", mtWarning,
         [](P&, DB& db, D&) {
             // Here the CEP and the city are present and only the IBGE code is null, which moves
             // the refusal from the entity to the city. The leading "from" keeps this rule off the
             // query of step 4, where the same two tables follow entidade.
             db.OnContaining(QStringLiteral("from norva_fin.cliente c, norva_fin.cep ce"))
                 .Returns({"CODIGO_CLIENTE", "CEP", "ID_CIDADE", "DESCRICAO", Col("CODIGO_MUNICIPIO_IBGE", ftFloat)},
                          {{10.0, "87000000", 41.0, "Maringá", Null}});
         }, nullptr},
        {6, " Este cliente não tem uma região de venda cadastrada.", mtInformation,
         [](P& p, DB& db, D&) {
             p.pedido[QStringLiteral("SEQUENCIAL_REGIAO_VENDA")] = Null;
             // The region is emptied in both places, on the order and on the customer. The
             // customer is still found: the answer is a row holding null, not an empty result.
             db.OnContaining(QStringLiteral("select sequencial_regiao_venda from norva_fin.cliente"))
                 .Returns({Col("R", ftFloat)}, {{Null}});
         }, nullptr},
        {7, "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio!", mtWarning,
         [](P& p, DB&, D&) { p.pedido[QStringLiteral("SERIE_RESERVADO_NOTA")] = Null; },
         [](F& f) { f.MainTable->FieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA")).AsInteger(500); }},
        {8, "Região de Venda não permitida para o usuário! ", mtError,
         [](P& p, DB& db, D&) {
             // The parameter selects the check: "R" asks for a region allowed to the user, while
             // case 9 sets "E" to ask for a sales team.
             p.parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "R";
             db.OnContaining(QStringLiteral("from norva_fin.regiao_venda r where")).ReturnsNothing({"S"});
         }, nullptr},
        {9, "Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", mtInformation,
         [](P& p, DB&, D&) { p.parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "E"; }, nullptr},
        {12, "Não é possível realizar esta operação com um Cliente Bloqueado!", mtError,
         [](P&, DB& db, D&) {
             // Narrowed to customer 10, so the same query with another code keeps its standard
             // answer. Cases 46 and 47 use the same means to tell the customer's entity, 100, from
             // the agent's, 200.
             db.OnContaining(QStringLiteral("from norva_fin.historico_bloqueio_cliente h")).WhenParam(QStringLiteral("CODIGO_CLIENTE"), 10.0)
                 .Returns({"TIPO", "TIPO_MOTIVO"}, {{"B", 1.0}});
         }, nullptr},
        {14, "Esse Cliente não é deste Representante!", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("from norva_fin.cliente_representante where")).ReturnsNothing({"X"}); }, nullptr},
        {16, "Não é possível realizar esta operação com uma Tabela Bloqueada!", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("from norva_ven.ocorrencia_tabela_preco")).Returns({"SITUACAO"}, {{"B"}}); }, nullptr},
        {17, "Essa Tabela de Preço não pertence a este Representante!", mtWarning,
         [](P&, DB& db, D& d) {
             // The missing row below is not enough alone; the detail must also have its price
             // table switch on.
             d.tabelaPreco = true;
             db.OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).ReturnsNothing({"X"});
         }, nullptr},
        {19, "Esta Condição de Pagamento não é autorizada para este Cliente!", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("from norva_fin.condicao_situacao cs")).ReturnsNothing({"X"}); }, nullptr},
        {20, "Esta Condição de Pagamento não possui parcelas cadastradas !", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("from norva_ven.parcela_condicao where")).ReturnsNothing({"X"}); }, nullptr},
        {21, "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("/*prg#270*/")).ReturnsNothing({"X"}); }, nullptr},
        {22, "Essa Espécie Cobrança não é desse Representante", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("from norva_fin.especie_cobranca_repres e")).ReturnsNothing({"X"}); }, nullptr},
        {24, "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!", mtInformation,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("norva_ven.categoria_pedido_representante cr")).ReturnsNothing({"X"}); }, nullptr},
        {25, "Este Cliente não pertence ao Agente informado! ", mtInformation,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("e.fantasia \"fantasia\"")).ReturnsNothing({"X"}); }, nullptr},
        {28, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", kCaixa,
         [](P&, DB&, D& d) { d.limiteCredito = true; },
         [](F& f) { f.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(900); }},
        {29, "Valor do Pedido Ultrapassou o limite por pedido do Cliente !", kCaixa,
         [](P&, DB&, D& d) { d.limitePedido = true; }, nullptr},
        {30, "O desconto especial informado é maior que o desconto especial máximo permitido.", mtError,
         [](P&, DB&, D& d) { d.especial = 5; },
         [](F& f) { f.MainTable->FieldByName(QStringLiteral("DESCONTO_ESPECIAL")).AsFloat(5.5); }},
        {32, "Seção inválida para o cliente informado !", mtError,
         [](P& p, DB& db, D&) {
             p.pedido[QStringLiteral("ID_SECAO_COMERCIAL")] = 8.0;
             // The customer has 2 sections, but the lookup of section 8 finds none, so the order's
             // section is not one of them.
             db.OnContaining(QStringLiteral("count(1) secao")).Returns({"secao"}, {{2.0}});
             db.OnContaining(QStringLiteral("and id_secao_comercial = :id_secao_comercial")).ReturnsNothing({"X"});
         }, nullptr},
        {34, "Alteração não permitida! O Pedido já foi agrupado", mtError,
         [](P& p, DB& db, D&) {
             // Three things together make the order count as grouped: its own platform flag, the
             // same option in the configuration, and a distribution query that returns figures
             // above zero.
             p.pedido[QStringLiteral("PEDIDO_PLATAFORMA")] = 1.0;
             db.OnContaining(QStringLiteral("select utiliza_pedido_plataforma from norva.config_norva")).Returns({"utiliza_pedido_plataforma"}, {{1.0}});
             db.OnContaining(QStringLiteral("tem_distribuicao")).Returns({"TEM_DISTRIBUICAO", "TEM_NOTA"}, {{3.0, 1.0}});
         }, nullptr},
        {36, "ATENÇÃO: O campo Porto de Origem na aba Exportação", mtWarning,
         [](P& p, DB& db, D& d) {
             // The port is refused only with the whole setting in place: the export tab, items in
             // the order, indirect export turned on, and a port, 77, that the lookup does not
             // find.
             d.abaExportacao = true;
             d.itens = 2;
             p.pedido[QStringLiteral("SEQUENCIAL_PORTO")] = 77.0;
             db.OnContaining(QStringLiteral("select nvl(venda_exportacao_indireta,0) from")).Returns({"V"}, {{1.0}});
             db.OnContaining(QStringLiteral("from norva_ven.porto where")).ReturnsNothing({"X"});
         }, nullptr},
        {42, "Atenção! Categoria utilizada exige que a nota de devolução seja informada!", mtError,
         [](P&, DB&, D& d) { d.notaDevolucao = true; }, nullptr},
        {45, "É necessário informar a data de entrega!", mtInformation,
         [](P& p, DB&, D&) { p.parametros[QStringLiteral("LAYOUT_EXPORTACAO_DADOS")] = 5.0; }, nullptr},
        {46, "Atenção! Esse Cliente encontra-se inativado no Sistema.", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("ativa from norva_ven.entidade")).WhenParam(QStringLiteral("id_entidade"), 100.0).Returns({"ativa"}, {{0.0}}); },
         nullptr},
        {47, "Atenção! Esse Agente encontra-se inativado no Sistema.", mtError,
         [](P&, DB& db, D&) { db.OnContaining(QStringLiteral("ativa from norva_ven.entidade")).WhenParam(QStringLiteral("id_entidade"), 200.0).Returns({"ativa"}, {{0.0}}); },
         nullptr},
        {48, "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", mtError, nullptr,
         [](F& f) {
             // Modality 9 is neither 0 nor 3, so charging the freight is refused. Being step 48,
             // this case also shows that the other steps let the standard order through.
             f.MainTable->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsInteger(9);
             f.MainTable->FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger(1);
         }},
    };
    for (const CasoPasso& c : casos) {
        // Puts the step number in the failure output, which otherwise would not tell which case of
        // the loop broke.
        SCOPED_TRACE(c.passo);
        TearDown();
        db->ClearRules();
        db->ClearLog();
        // Reset before SetUp, so that a switch set by one case, such as limiteCredito, does not
        // reach the next.
        detalhe = TDetalheTeste();
        SetUp();
        // The reserved number of every case: its rows must go with the refusal.
        detalhe.numeroReservado = true;
        // Placed before prepara so that a case can overrule it: case 7 empties the series again to
        // provoke its message.
        pedido[QStringLiteral("NUMERO_RESERVADO_NOTA")] = 600.0;
        pedido[QStringLiteral("SERIE_RESERVADO_NOTA")] = "1";
        Roteiro();
        // Scripts a reservation that succeeds: the old row is deleted, the new number is not yet
        // taken, and the insert affects one row. A later refusal then has something to undo.
        db->OnContaining(QStringLiteral("delete from norva_mat.inutilizacao_nfe")).Affects(1);
        db->OnContaining(QStringLiteral("from norva_mat.inutilizacao_nfe t")).ReturnsNothing({"existe"});
        db->OnContaining(QStringLiteral("insert into norva_mat.inutilizacao_nfe")).Affects(1);
        if (c.prepara) c.prepara(*this, db.db(), detalhe);
        Abre();
        f->MainTable->Edit();
        if (c.altera) c.altera(*f);
        // Announced before the save, because the dialog is answered while Grava is running.
        dialogs.ExpectContaining(QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(Grava());
        ASSERT_FALSE(dialogs.Calls().empty());
        // Only the last dialog is judged, the one the save ended with.
        const auto& chamada = dialogs.Calls().back();
        if (c.tipo == kCaixa) EXPECT_TRUE(chamada.isMessageBox);
        else EXPECT_EQ(chamada.type, c.tipo);
        EXPECT_EQ(db->Count(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")), 0);
        // The log was cleared before the form was opened, so this covers what the opening sent as
        // well as the save.
        for (const ExecutedStatement& st : db->Executed())
            if (!st.IsQuery) EXPECT_FALSE(st.Committed()) << st.SQL.toStdString();
        // Cases after step 7 have already sent the reservation insert and must show it rolled
        // back; those up to 7 stop too early to be asked for one.
        if (c.passo > 7)
            EXPECT_TRUE(db->Find(QStringLiteral("insert into norva_mat.inutilizacao_nfe"))->RolledBack());
        EXPECT_EQ(f->MainTable->State(), dsEdit);   // back to the edit, values kept
    }
}
