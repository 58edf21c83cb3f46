// The re-billing order's header on the embedded stand-in: the header of demo order 2000
// (customer 101 of representative 20, table T1, condition 30, region 1) through the
// wizard's Q_Pedido, a new header's key and defaults, and the storing rules in order,
// each refusal keeping the header in edit.
#include "ContextoDevolucaoTeste.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "tests/billing/returns/DigitacaoDevolucaoTeste.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The tests post on the wizard's Q_Pedido, but the outcome also depends on fields of the keying
// screen d: its filter, its customer species and the state of its price table button. Both objects
// are therefore built for each test, and a test sets up a rule through d as often as through the
// data.
class PedidoDaDevolucao : public DigitacaoDevolucaoTeste {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already use tela.
        DigitacaoDevolucaoTeste::SetUp();
        // The list of returned products is empty: these tests concern the header and copy no items
        // in.
        tela.Prepara(2000, tdRefaturamento, orParcial, {});
        f = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, tela.contexto);
        // The screen takes the wizard as its constructor argument, so f has to exist before it. d
        // stays a raw pointer that this class does not delete.
        d = new TF_DevolucaoDigitacaoPedido(f.get());
        // Each test builds a new screen, so the global pointer has to be moved to it here, or it
        // would not refer to the d whose fields the test changes.
        F_DevolucaoDigitacaoPedido = d;
        // With this button on, a header whose price table is not the representative's is refused;
        // with it off, the same header is stored. Off is the starting state, and the one case that
        // needs the check turns it on.
        d->B_TabelaPreco->Enabled(false);
    }
    // Closes, sets the key and opens again, so each call reads the database as it stands now. The
    // result is left in browse: callers go on to Edit or Append. The reference is to the wizard's
    // single Q_Pedido, so a second call replaces the record an earlier reference was showing.
    TQuery& Pedido(double seq = 2000)
    {
        TQuery& p = f->Q_Pedido;
        p.Close();
        p.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(seq);
        p.Open();
        return p;
    }
    // Reads the current record as text whatever the field's type, so a numeric code is compared as
    // "101".
    QString Texto(const char* campo) { return f->Q_Pedido.FieldByName(QString::fromLatin1(campo)).AsString(); }
    // A new header with the customer, agent and terms of demo order 2000: it passes the
    // storing rules.
    TQuery& NovoCabecalho()
    {
        // The values have to be collected while order 2000 is the current record; after Append the
        // same fields belong to the new, blank header.
        TQuery& p = Pedido();
        std::vector<std::pair<QString, Variant>> v;
        for (const char* c : {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "CODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_REPRESENTANTE",
                              "SEQUENCIAL_CATEGORIA_PEDIDO", "NUMERO_TABELA", "CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_SITUACAO_CLIENTE",
                              "ID_ESPECIE_COBRANCA", "SEQUENCIAL_REGIAO_VENDA"})
            v.emplace_back(QString::fromLatin1(c), p.FieldByName(QString::fromLatin1(c)).Value());
        // Append does more than open a blank record: the new key, the defaults and, when numbering
        // is controlled, the occurrence row are in place when it returns. The copied terms go in
        // afterwards.
        p.Append();
        for (const auto& [campo, valor] : v) p.FieldByName(campo).Value(valor);
        return p;
    }
    // Stores the header as the keying screen does: post, then apply in a transaction of its own.
    void Grava(TQuery& p)
    {
        // Post runs the storing rules and leaves the change pending in the query; ApplyUpdates
        // then writes it to the database. A refusal raises EAbort in Post, so nothing is applied.
        p.Post();
        p.Database().ApplyUpdates({&p});
    }
    // Counts the rows in the database rather than in a dataset, so it also shows rows written
    // before the header itself is stored. The count comes back as text.
    QString Ocorrencias(double pedido)
    {
        return demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido)).join(QLatin1Char(','));
    }
    // The setting is read when a header is created, so call this before NovoCabecalho; the
    // wizard's v_controla_numeracao_pedido then holds the same value.
    void ControlaNumeracao(int controla)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_NUMERACAO_PEDIDO = %1").arg(controla));
    }
};

} // namespace

TEST_F(PedidoDaDevolucao, TheHeaderReadsTheOrderWithItsDescriptionsAndTotals)
{
    // The status decides whether the order is read at all: with 'A' it gives one record, with 'C',
    // set at the end of this test, none.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 2000"));
    TQuery& p = Pedido();
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(Texto("NUMERO_TABELA"), QStringLiteral("T1"));
    EXPECT_EQ(Texto("CODIGO_CONDICAO_PAGAMENTO"), QStringLiteral("30"));
    EXPECT_EQ(Texto("DESCRICAO_CONDICAO_PAGAMENTO"), QStringLiteral("30 DIAS"));
    EXPECT_EQ(Texto("CODIGO_ENTIDADE_CLIENTE"), QStringLiteral("101"));
    // The entity code is not the representative's code: representative 20 has entity 401. For the
    // customer both are 101, so this line is the one that would show the two being mixed up.
    EXPECT_EQ(Texto("CODIGO_ENTIDADE_REPRESENTANTE"), QStringLiteral("401"));
    EXPECT_EQ(Texto("REGIAO_VENDA"), QStringLiteral("RIBEIRAO PRETO"));
    EXPECT_EQ(Texto("DESCRICAO_SITUACAO_CLIENTE"), QStringLiteral("NORMAL"));
    EXPECT_EQ(Texto("CODIGO_EQUIPE_VENDA"), QString()) << "the branch without a sales team";
    EXPECT_EQ(Texto("CONDICAO_PEDIDO"), QStringLiteral("FATURADO")) << "it has an invoice";
    // The expected status follows from the item count in the same record: more than zero gives C,
    // zero gives E. The test thus holds whatever quantity the demo order carries.
    const double itens = p.FieldByName(QStringLiteral("QUANTIA_ITENS")).AsFloat();
    EXPECT_EQ(Texto("SITUACAO_PEDIDO"), itens > 0 ? QStringLiteral("C") : QStringLiteral("E"));
    // The formats group thousands and fix the decimals: two for the value and one for the weight,
    // so 1234.5 shows two decimals in the first and one in the second.
    EXPECT_EQ(p.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("TOTAL_PESO")).DisplayFormat(), QStringLiteral(",0.0"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("TOTAL_PEDIDO")).AsFloat(), 1);
    // A cancelled order is not read.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2000"));
    // The header is read again through Pedido() because the dataset opened above still holds the
    // record from before the update.
    EXPECT_TRUE(Pedido().IsEmpty());
}

// A new header: its key from the company's order sequence (the default one when none is
// named), the defaults; when order numbers are controlled, the first occurrence row is
// written as the header is created, and no store writes another.
TEST_F(PedidoDaDevolucao, ANewHeaderTakesItsKeyAndDefaults)
{
    // The row holds the last number given out: from 7000 with step 1 the next key is 7001, the one
    // the second case expects.
    demo.Executa(QStringLiteral("INSERT INTO NF_SEQUENCES (NAME, VALUE, STEP) VALUES ('NORVA_VEN.SQ_PEDIDO_EMPRESA1', 7000, 1)"));
    // The sequence is written as an SQL literal with its own quotes, so that NULL can go in
    // unquoted. A chave of 0 means the exact key is not known beforehand, as with the default
    // sequence; then it just has to be above zero.
    const struct {
        const char* sequencia;
        int controla;
        double chave;
    } casos[] = {{"NULL", 0, 0}, {"'NORVA_VEN.SQ_PEDIDO_EMPRESA1'", 1, 7001}};
    // The first turn stores an order of customer 101 dated today, so the second turn's store meets
    // it and asks. The flag records that, and the question is expected from the second turn on.
    bool clienteJaTemPedidoHoje = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sequencia);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET SQ_PEDIDO = %1 WHERE CODIGO_EMPRESA = 1").arg(QString::fromLatin1(c.sequencia)));
        // Both settings have to be in the database before the header is created, since key and
        // occurrence row are decided at that moment.
        ControlaNumeracao(c.controla);
        TQuery& p = NovoCabecalho();
        const double chave = p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
        if (c.chave) EXPECT_EQ(chave, c.chave);
        EXPECT_GT(chave, 0);
        // The wizard's pedido follows the new key as soon as the header is created, before any
        // store.
        EXPECT_EQ(f->pedido, chave);
        EXPECT_EQ(f->v_controla_numeracao_pedido, c.controla);
        EXPECT_EQ(Texto("NUMERO_PEDIDO"), FloatToStr(chave));
        EXPECT_EQ(p.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1);
        // Four defaults checked in one string: market I, status A, and 0 for each of the two
        // percentages.
        EXPECT_EQ(Texto("MERCADO") + Texto("SITUACAO") + Texto("PERCENTUAL_FATURAMENTO") + Texto("PERCENTUAL_RECEBIMENTO"), QStringLiteral("IA00"));
        EXPECT_EQ(p.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(), demo.Hoje());
        EXPECT_EQ(p.FieldByName(QStringLiteral("DATA_CHEGADA")).AsDateTime(), demo.Hoje());
        EXPECT_EQ(p.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsFloat(), 0);
        EXPECT_EQ(Texto("USUARIO_DIGITACAO"), UsuarioAtual());
        // The flag doubles as the expected count: 0 means no row, 1 means one row. The header has
        // not been posted yet, so the row cannot come from the store.
        EXPECT_EQ(Ocorrencias(chave), QString::number(c.controla)) << "written as the header is created";
        // Without controlled numbering there is no row to compare. With it, the row carries
        // company 1, the current user and both statuses at 0.
        if (c.controla)
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_EMPRESA || '/' || USUARIO_ULT_ALT_PEDIDO || '/' || STATUS_PEDIDO || '/' || "
                                                  "STATUS_FATURAMENTO FROM NORVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(chave)),
                      QStringList{QStringLiteral("1/") + UsuarioAtual() + QStringLiteral("/0/0")});

        // The answer has to be registered before Grava, because the question comes up inside its
        // Post.
        if (clienteJaTemPedidoHoje) dialogs.Expect(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mrYes);
        Grava(p);
        clienteJaTemPedidoHoje = true;
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(chave)), QStringList{"1"});
        EXPECT_EQ(Ocorrencias(chave), QString::number(c.controla)) << "the first store writes no other";
        // The same header is now edited, not new, so the question about a second order on the same
        // day does not come up, and none is expected although the customer has orders today.
        p.Edit();
        p.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("segunda gravação"));
        Grava(p);
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT OBSERVACAO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(chave)),
                  QStringList{QStringLiteral("segunda gravação")});
        EXPECT_EQ(Ocorrencias(chave), QString::number(c.controla)) << "a second store writes no other";
    }
}

// The occurrence row written at creation stays whatever becomes of the new order: a
// refused post, a cancelled insert, an order stored and then left without items.
TEST_F(PedidoDaDevolucao, TheOccurrenceRowOfANewHeaderStaysWhenTheOrderIsAbandoned)
{
    // Without controlled numbering no occurrence row would be written and there would be nothing
    // to follow in this test.
    ControlaNumeracao(1);
    // The link row inserted further down uses the same 777: closing the screen removes the link of
    // the current return, so the two numbers have to agree.
    tela.contexto.IdDevolucaoPedido(777);
    TQuery& p = NovoCabecalho();
    // The key is copied because the next NovoCabecalho puts another one in f->pedido, while the
    // first header's row is still to be counted.
    const double chave = f->pedido;
    ASSERT_EQ(Ocorrencias(chave), QStringLiteral("1"));
    const Variant cliente = p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value();
    // Entity 2 is not a customer of the agent, so this one change makes an otherwise storable
    // header fail.
    p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsFloat(2);
    dialogs.Expect(QStringLiteral("Este Cliente não pertence ao Agente informado! "));
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(p.State(), dsInsert);
    // Cancel drops the insert, which had not reached the order table, so the count there is 0. The
    // occurrence row was written on its own at creation and is not undone with it.
    p.Cancel();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(chave)), QStringList{"0"});
    EXPECT_EQ(Ocorrencias(chave), QStringLiteral("1")) << "a refused post and a cancelled insert";

    // n is the same Q_Pedido as p, now on a second new header with a key of its own. The first was
    // not stored, so the customer has no order today and no question is expected.
    TQuery& n = NovoCabecalho();
    const double nova = f->pedido;
    n.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value(cliente);
    Grava(n);
    ASSERT_EQ(Ocorrencias(nova), QStringLiteral("1"));
    // Stands for the link the screen writes when items are added; here the order is to stay
    // without items, so the row is inserted directly.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (777, %1)").arg(nova));
    d->FormShow(nullptr);
    TCloseAction a = caHide;
    // An order without items is dropped on closing without a question. The action stays caHide, so
    // the screen does close; caNone would mean it was kept open.
    d->FormClose(d, a);
    EXPECT_EQ(a, caHide);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(nova)), QStringList{"0"});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = %1").arg(nova)),
              QStringList{"0"});
    EXPECT_EQ(Ocorrencias(nova), QStringLiteral("1")) << "the abandoned order's row stays";
}

// The storing rules in order on demo order 2000 in edit: each case changes the data or
// the header, then posts; a refusal shows its message and the header stays in edit.
TEST_F(PedidoDaDevolucao, TheStoringRulesRefuseInOrder)
{
    // The messages break their lines with a lone carriage return, and the expected text has to
    // match that character for character.
    const QString cr = QStringLiteral("\r");
    // The parts of a case act in a fixed order: sql changes the data before the header is read,
    // muda changes the opened header or the screen, and the post follows. Without a muda the
    // header is posted with the loop's own changes alone.
    struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        std::function<void(TQuery&)> muda;
        QString mensagem;  // empty: stored
    };
    // Common beginning of the sales team messages; the name comes from the current user, so the
    // cases do not spell it out.
    const QString usuario = QStringLiteral("O usuário \"") + UsuarioAtual() + QStringLiteral("\"");
    // Many cases come in pairs that differ in one fact. The latest block entry decides: D five
    // days ago and B today refuses, B then D is stored. A category with PERMISSAO_EMPRESA = 1 also
    // needs a row for the order's company. FILTRO_CATEGORIA_PEDIDO chooses whose categories count:
    // the customer's with 1, the representative's with 2, either's with 3. Thus with 3 and the
    // representative's row deleted, the customer's row is enough, and with neither the header is
    // refused.
    const std::vector<Caso> casos = {
        {"everything in place", {}, nullptr, QString()},
        {"blocked customer",
         {"INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, TRUNC(SYSDATE) - 5, 'D', 101)",
          "INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (2, TRUNC(SYSDATE), 'B', 101)"},
         nullptr, QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!")},
        {"unblocked since",
         {"INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, TRUNC(SYSDATE) - 5, 'B', 101)",
          "INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (2, TRUNC(SYSDATE), 'D', 101)"},
         nullptr, QString()},
        {"customer of another representative", {"DELETE FROM NORVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 101"}, nullptr,
         QStringLiteral("Esse Cliente não é desse Representante!")},
        {"region 0 without the customer's", {"UPDATE NORVA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE CODIGO_CLIENTE = 101"},
         [](TQuery& p) { p.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(0); },
         QStringLiteral(" Este cliente não tem uma região de venda cadastrada.") + cr +
             QStringLiteral(" Cadastre uma região para o cliente ou informe uma região ") + cr + QStringLiteral(" na tela de seleção de pedidos.")},
        {"category not the representative's", {"DELETE FROM NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"}, nullptr,
         QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!")},
        {"category not allowed for the company", {"UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"},
         nullptr, QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!")},
        {"category allowed for the company",
         {"UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1",
          "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) VALUES (1, 1)"},
         nullptr, QString()},
        {"filter 1: the customer's categories", {"UPDATE NORVA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1 WHERE CODIGO_EMPRESA = 1"}, nullptr,
         QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!")},
        {"filter 1: a customer's category",
         {"UPDATE NORVA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1 WHERE CODIGO_EMPRESA = 1",
          "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (1, 101)"},
         nullptr, QString()},
        {"filter 2: the representative's category", {"UPDATE NORVA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2 WHERE CODIGO_EMPRESA = 1"}, nullptr,
         QString()},
        {"filter 3: the customer's category",
         {"UPDATE NORVA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 3 WHERE CODIGO_EMPRESA = 1",
          "DELETE FROM NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1",
          "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (1, 101)"},
         nullptr, QString()},
        {"filter 3: neither's",
         {"UPDATE NORVA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 3 WHERE CODIGO_EMPRESA = 1",
          "DELETE FROM NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"},
         nullptr, QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!")},
        {"price table of another representative, its button on", {"DELETE FROM NORVA_VEN.TABELA_PRECO_REPRESENTANTE"},
         [this](TQuery&) { d->B_TabelaPreco->Enabled(true); }, QStringLiteral("Essa Tabela de Preço não pertence a este Representante!")},
        {"price table of another representative, its button off", {"DELETE FROM NORVA_VEN.TABELA_PRECO_REPRESENTANTE"}, nullptr, QString()},
        {"condition not allowed", {"DELETE FROM NORVA_FIN.CONDICAO_SITUACAO"}, nullptr,
         QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!")},
        {"species not the representative's", {"DELETE FROM NORVA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = 1"}, nullptr,
         QStringLiteral("Essa Espécie de Pagamento não é desse Representante!")},
        {"species not the customer's", {}, [this](TQuery&) { d->especie_pagamento_cliente = 1; },
         QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")},
        {"filter R: agent outside the region", {}, [this](TQuery&) { d->vFiltro_digitacao_pedido = QStringLiteral("R"); },
         QStringLiteral("Este não é um agente válido! ")},
        {"filter R: agent of a region of another user",
         {"INSERT INTO NORVA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 20)",
          "DELETE FROM NORVA_FIN.REGIAO_USUARIO WHERE USUARIO = 'NORVA'",
          "UPDATE NORVA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 0 WHERE USERNAME = 'NORVA'"},
         [this](TQuery&) { d->vFiltro_digitacao_pedido = QStringLiteral("R"); }, QStringLiteral("Este não é um agente válido! ")},
        {"filter R: the same, for a user who sees every order",
         {"INSERT INTO NORVA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 20)",
          "DELETE FROM NORVA_FIN.REGIAO_USUARIO WHERE USUARIO = 'NORVA'",
          "UPDATE NORVA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = 'NORVA'"},
         [this](TQuery&) { d->vFiltro_digitacao_pedido = QStringLiteral("R"); }, QString()},
        {"customer entity not of the agent", {}, [](TQuery& p) { p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsFloat(2); },
         QStringLiteral("Este Cliente não pertence ao Agente informado! ")},
        {"section not the customer's", {"INSERT INTO NORVA_VEN.SECAO_COMERCIAL_CLIENTE (CODIGO_CLIENTE, ID_SECAO_COMERCIAL) VALUES (101, 5)"},
         [](TQuery& p) { p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat(6); }, QStringLiteral("Seção inválida para o cliente informado !")},
        {"filter E: no sales team", {}, [this](TQuery&) { d->vFiltro_digitacao_pedido = QStringLiteral("E"); },
         usuario + QStringLiteral(" não possui permissão de cadastro de pedidos") + cr +
             QStringLiteral("em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários.")},
        {"filter E: several sales teams",
         {"INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (81, 'E1', 'EQUIPE UM')",
          "INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (82, 'E2', 'EQUIPE DOIS')",
          "INSERT INTO NORVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (81, 'NORVA')",
          "INSERT INTO NORVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (82, 'NORVA')"},
         [this](TQuery& p) {
             // The user belongs to both 81 and 82, so the rule cannot choose a team by itself.
             // Code 0 counts as not filled in, which leads to the request to name one.
             d->vFiltro_digitacao_pedido = QStringLiteral("E");
             p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString(QStringLiteral("0"));  // 0 is no team
         },
         usuario + QStringLiteral(" possui permissão de cadastro de pedidos ") + cr +
             QStringLiteral("em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar.")},
        {"filter E: a team that is not the user's",
         {"INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (81, 'E1', 'EQUIPE UM')"},
         [this](TQuery& p) {
             // Team E1 exists, but no row ties it to the user. The message is worded for both
             // situations, a team that is not the user's and one that does not exist.
             d->vFiltro_digitacao_pedido = QStringLiteral("E");
             p.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString(QStringLiteral("E1"));
         },
         usuario + QStringLiteral(" não possui permissão de cadastro de pedidos") + cr +
             QStringLiteral("na Equipe de Venda informada ou a equipe de venda não existe.") + cr + cr +
             QStringLiteral("Informe uma Equipe de Venda válida!")},
    };
    TDatabase& db = demo.Banco();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case on the demo data as it was: its changes are rolled back.
        db.StartTransaction();
        // A stored case expects exactly order 2000 under key 0, so rows already there have to go
        // first.
        demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        for (const char* sql : c.sql) demo.Executa(QString::fromUtf8(sql));
        // The rollback restores the database but not the screen. The filter, the customer species
        // and the button are objects in memory, and a value left by one case would decide the
        // next.
        d->vFiltro_digitacao_pedido.clear();
        d->especie_pagamento_cliente = 0;
        d->B_TabelaPreco->Enabled(false);
        // An open query would keep the rows it read under the previous case's data.
        d->Q_VerificaPermissao.Close();
        // The header is read after the case's SQL, so that the record reflects the changed data.
        TQuery& p = Pedido();
        p.Edit();
        // A team that should not survive: under this empty filter a stored header must end with no
        // team, and starting from 99 shows that the rules cleared it rather than that it was empty
        // before.
        p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).AsFloat(99);
        // Cleared for the opposite reason: the value 1 found after the post can then have come
        // from nowhere but the rules, which look up table T1.
        p.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Clear();
        // A case may give nullptr, which leaves the std::function empty; calling an empty one
        // throws std::bad_function_call.
        if (c.muda) c.muda(p);
        if (!c.mensagem.isEmpty()) {
            dialogs.Expect(c.mensagem);
            EXPECT_THROW(p.Post(), EAbort);
            EXPECT_EQ(p.State(), dsEdit);
            // The refused header is still in edit, so it is cancelled before the next turn closes
            // and reopens the query.
            p.Cancel();
        } else {
            p.Post();
            EXPECT_EQ(p.State(), dsBrowse);
            EXPECT_EQ(Texto("FORMA_PEDIDO"), QStringLiteral("V"));
            EXPECT_EQ(p.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(), 1);
            EXPECT_EQ(p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat(), 1);
            EXPECT_TRUE(p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).IsNull()) << "no team outside keying by team";
            // The order number is in this table right after the post, although the header itself
            // has not been applied.
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{QStringLiteral("2000")});
            // The post left the change pending and ApplyUpdates is not called here, so it is
            // discarded to keep it out of the next case.
            p.CancelUpdates();
        }
        // Undoes the SQL of the case together with the row under key 0. The checks in this loop
        // are EXPECT and not ASSERT: a failed ASSERT would return from the test before this line,
        // with the transaction open.
        db.Rollback();
    }
}

// A new header of a customer who already has an order today asks first; No keeps the
// header being keyed.
TEST_F(PedidoDaDevolucao, TheDaysDuplicateIsAskedOnANewHeader)
{
    // SYSDATE carries the time of day, so the question cannot depend on the two orders having the
    // same time, just the same date.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMISSAO = SYSDATE WHERE SEQUENCIAL_PEDIDO = 2001"));
    // Together with the date above, this makes 2001 an order of customer 101 issued today, the one
    // the new header will meet.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CLIENTE = 101 WHERE SEQUENCIAL_PEDIDO = 2001"));
    TQuery& p = Pedido();
    // The lambda is called on the spot, so copia holds the values themselves, taken from order
    // 2000 before Append moves to the new record.
    const auto copia = [&p] {
        std::vector<std::pair<QString, Variant>> v;
        for (const char* c : {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "CODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_REPRESENTANTE",
                              "SEQUENCIAL_CATEGORIA_PEDIDO", "NUMERO_TABELA", "CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_SITUACAO_CLIENTE",
                              "ID_ESPECIE_COBRANCA", "SEQUENCIAL_REGIAO_VENDA"})
            v.emplace_back(QString::fromLatin1(c), p.FieldByName(QString::fromLatin1(c)).Value());
        return v;
    }();
    p.Append();
    for (const auto& [campo, valor] : copia) p.FieldByName(campo).Value(valor);
    dialogs.Expect(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mrNo);
    // No ends the post with EAbort but leaves the insert and its values in place, so the same
    // header can be posted again below.
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(p.State(), dsInsert);
    // The first answer is not remembered: the second post asks again, and with Yes it goes
    // through.
    dialogs.Expect(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mrYes);
    p.Post();
    EXPECT_EQ(p.State(), dsBrowse);
    p.CancelUpdates();
}

// Keying by sales team, a user in exactly one team gets it without typing it; what the
// rules set before a later refusal stays set in the header being edited.
TEST_F(PedidoDaDevolucao, TheFieldsTheRulesSetStaySetAfterALaterRefusal)
{
    // One team and one membership: with a second membership the rules would ask for the team
    // instead of filling it in.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (81, 'E1', 'EQUIPE UM')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (81, 'NORVA')"));
    // The customer has section 5, so the 6 keyed below is refused.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.SECAO_COMERCIAL_CLIENTE (CODIGO_CLIENTE, ID_SECAO_COMERCIAL) VALUES (101, 5)"));
    d->vFiltro_digitacao_pedido = QStringLiteral("E");
    TQuery& p = Pedido();
    p.Edit();
    // Region 0 means none chosen, and the rules replace it with the customer's own, here 1. The
    // two fields after it are emptied so that their values can be seen coming from the rules.
    p.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(0);
    p.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Clear();
    p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Clear();
    // The wrong section is what stops the post. The section rule comes after those that set
    // region, team, table and condition, so their results are already in the header.
    p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat(6);
    dialogs.Expect(QStringLiteral("Seção inválida para o cliente informado !"));
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(p.State(), dsEdit);
    EXPECT_EQ(Texto("FORMA_PEDIDO"), QStringLiteral("V"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat(), 1) << "the customer's region";
    EXPECT_EQ(p.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).AsFloat(), 81);
    // The team's code and description are filled in along with its key, though the test typed none
    // of them.
    EXPECT_EQ(Texto("CODIGO_EQUIPE_VENDA") + QLatin1Char('/') + Texto("DESCRICAO_EQUIPE_VENDA"), QStringLiteral("E1/EQUIPE UM"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(), 1);
    EXPECT_EQ(p.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat(), 1);
    // The customer's own section is accepted; without one the order stores none.
    p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat(5);
    // The refusal left the header in edit, so no new Edit is needed, and section 5 passes without
    // a message.
    p.Post();
    EXPECT_EQ(p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat(), 5);
    p.CancelUpdates();
    // With no sections registered, the section is no longer checked against a list. The same 6
    // that was refused above now passes and is emptied by the post.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.SECAO_COMERCIAL_CLIENTE"));
    // CancelUpdates discarded the earlier post and the header is back in browse, so it has to be
    // put in edit again.
    p.Edit();
    p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat(6);
    p.Post();
    EXPECT_TRUE(p.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).IsNull());
    p.CancelUpdates();
}
