// The neighbours the billing follow-ups call, on their own: the boleto generation
// (bar code and digitable line stored on the title, as the boleto core computes them;
// its refusals) and the reclassification webhook against a loopback HTTP server (the
// JSON it received, the credentials, the call log).
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/net/HttpTestServer.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- boleto generation

class GeracaoBoleto : public ::testing::Test {
protected:
    // The scripted database comes before the form, so it is in place when the form is built and
    // still there when the form is destroyed.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_eDocImpressaoBoleto> tela = std::make_unique<TF_eDocImpressaoBoleto>(static_cast<TComponent*>(nullptr));

    // Scripts the title query with one row: title 1001-1, value 1234.56, status "P", current
    // account 10. The bank and the bank's own number are the parts a test varies, and a Null in
    // either is a case of its own, which is why these two columns are given with their types.
    void Titulo(const Variant& banco, const Variant& nossoNumero = Variant(Null))
    {
        db->OnContaining(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA EC"))
            .Returns({"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO", "DATA_VENCIMENTO", "VALOR", {"NUMERO_TITULO_BANCO", ftString, 20},
                      {"CODIGO_BANCO", ftFloat}, "SITUACAO_APROVACAO", "SEQUENCIAL_CONTA_CORRENTE", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA"},
                     {{Variant(1.0), Variant("1001-1"), Variant(EncodeDate(2026, 12, 21)), Variant(1234.56), nossoNumero, banco,
                       Variant("P"), Variant(10.0), Variant(9001.0), Variant(1001.0)}});
    }
    // Scripts the account query. numeroBoleto is the last number used and fim the end of the
    // range, so the next number is numeroBoleto + 1: with 10 and 1000 it is 11 and fits, with 1000
    // and 1000 it is 1001 and is refused.
    void Conta(double numeroBoleto, double fim)
    {
        db->OnContaining(QStringLiteral("NORVA_FIN.AGENCIA AG"))
            .Returns({"CODIGO_BANCO", "NOME_BANCO", "TIPO_NUMERACAO_BOLETO", "NUMERO_BOLETO", "NOME_CONTA", "NOSSO_NUMERO_INI",
                      "NOSSO_NUMERO_FIM", "FLAG_MENSAGEM", "QUANTIDADE_RESTA_MSG", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "NUMERO_CONTA",
                      "DIGITO_CONTA", "CODIGO_CEDENTE", "DIGITO_CEDENTE", "CODIGO_CONVENIO", "CARTEIRA"},
                     {{Variant(341.0), Variant("ITAU"), Variant("C"), Variant(numeroBoleto), Variant("12345-6(Cobranca)"), Variant(1.0),
                       Variant(fim), Variant(0.0), Variant(0.0), Variant("0057"), Variant("5"), Variant("12345"), Variant("6"),
                       Variant("54321"), Variant("8"), Variant("1234567"), Variant("110")}});
    }
};

TEST_F(GeracaoBoleto, GravaCodigoDeBarrasELinhaDigitavelDoNucleoDeBoletos)
{
    Titulo(Variant(341.0));
    Conta(10, 1000);
    // The title starts with no bank number, so the procedure that assigns one must run. The number
    // is then read back from the title, and it is this "12345678", not the account's counter, that
    // has to end up in the bar code.
    db->OnContaining(QStringLiteral("geranossonumero")).Affects(1);
    db->OnContaining(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER")).Returns({"NUMERO_TITULO_BANCO"}, {{Variant("12345678")}});
    db->OnContaining(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER")).Affects(1);
    tela->Faturamento = 1;

    // SomenteLinhaDigitavel: the title awaiting approval ("P") is generated all the same.
    tela->GerenciarGeracaoBoleto(opVisualizar, false, true);

    // The expected values come from the same boleto core, filled by hand with the scripted row.
    // The test therefore proves that each column reaches the right field, not that the bar code
    // arithmetic is right; a changed value in Titulo or Conta must be changed here too.
    TgbTitulo esperado;
    esperado.Cedente.ContaBancaria.Banco.Codigo("341");
    esperado.Cedente.ContaBancaria.CodigoAgencia = "0057";
    esperado.Cedente.ContaBancaria.DigitoAgencia = "5";
    esperado.Cedente.ContaBancaria.NumeroConta = "12345";
    esperado.Cedente.ContaBancaria.DigitoConta = "6";
    esperado.Cedente.CodigoCedente = "54321";
    esperado.Cedente.DigitoCodigoCedente = "8";
    esperado.Cedente.CodigoConvenio = "1234567";
    esperado.Carteira = "110";
    esperado.NossoNumero = "12345678";
    esperado.DataVencimento = EncodeDate(2026, 12, 21);
    esperado.ValorDocumento = Currency::FromDouble(1234.56);
    const TgbCobCodBar cb = esperado.CodigoBarra();

    // Find gives a null pointer when no such statement ran, hence the assertion before its
    // parameters are read.
    const ExecutedStatement* gera = db->Find(QStringLiteral("geranossonumero"));
    ASSERT_NE(gera, nullptr);
    EXPECT_EQ(gera->Param(QStringLiteral("p_sequencial_titulo_receber")), Variant(1.0));
    const ExecutedStatement* grava = db->Find(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER"));
    ASSERT_NE(grava, nullptr);
    EXPECT_EQ(grava->Param(QStringLiteral("CODIGO_BARRAS")).ToString(), cb.Codigo);
    EXPECT_EQ(grava->Param(QStringLiteral("LINHA_DIGITAVEL")).ToString(), cb.LinhaDigitavel());
    // A bar code begins with the three digits of the bank. This also keeps the comparison above
    // from passing on two empty strings.
    EXPECT_EQ(grava->Param(QStringLiteral("CODIGO_BARRAS")).ToString().left(3), QStringLiteral("341"));
    EXPECT_EQ(grava->Param(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")), Variant(1.0));
    EXPECT_EQ(tela->OperacaoGeracao, QStringLiteral("I"));
    EXPECT_EQ(tela->OrigemGeracao, QStringLiteral("A"));
}

// The same "P" title as in the test before, but with the last argument false, so the approval
// check applies. The message is shown first and the abort follows, and the title is left without
// an update. The account is not scripted because the refusal is expected before it is needed.
TEST_F(GeracaoBoleto, TituloNaoAprovadoRecusadoForaDaLinhaDigitavel)
{
    Titulo(Variant(341.0));
    dialogs.Expect(QStringLiteral("O título 1001-1 não está aprovado para a emissão do boleto!"));
    tela->Faturamento = 1;
    EXPECT_THROW(tela->GerenciarGeracaoBoleto(opVisualizar, false, false), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER")), 0);
}

// The last argument is true, which takes the approval check out of the way and leaves the Null
// bank as the reason for the refusal. It must come before a number is assigned, or a number of the
// range would be spent on a title that gets no boleto.
TEST_F(GeracaoBoleto, TituloSemBancoRecusado)
{
    Titulo(Variant(Null));
    dialogs.Expect(QStringLiteral("O título 1001-1 não possui banco informado!"));
    EXPECT_THROW(tela->GerenciarGeracaoBoleto(opVisualizar, false, true), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("geranossonumero")), 0);
}

// The boundary of the range: the last number used equals the limit, so the next one, 1000 + 1 =
// 1001, is past 1000. The user is told in a window, then the generation aborts without calling the
// numbering procedure.
TEST_F(GeracaoBoleto, FaixaDeNossoNumeroEsgotadaMostraAJanelaERecusa)
{
    Titulo(Variant(341.0));
    Conta(1000, 1000);
    QString texto;
    Variant conta;
    // The caption and the account are copied while the window is open, since the form can no
    // longer be read once the call returns.
    modal.On(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm& f) {
        auto& m = static_cast<TF_MensagemNossoNumero&>(f);
        texto = m.lblMensagem->Caption();
        conta = m.SeqNumeroConta;
        return mrOk;
    });
    EXPECT_THROW(tela->GerenciarGeracaoBoleto(opVisualizar, false, true), EAbort);
    EXPECT_EQ(texto, QStringLiteral("A faixa de nosso-número da conta corrente 12345-6(Cobranca) acabou!\r"
                                    "Nosso-Número:  Atual  -> 1001 Limite -> 1000\r"
                                    "Entre em contato com o Banco ITAU, para obter uma nova faixa."));
    // The account handed to the window is the title's own current account, 10 in the scripted row.
    EXPECT_EQ(conta.ToDouble(), 10.0);
    EXPECT_EQ(db->Count(QStringLiteral("geranossonumero")), 0);
    // The global pointer must be back to null after the window closes, otherwise later code could
    // reach a form that is gone.
    EXPECT_EQ(F_MensagemNossoNumero, nullptr);
}

// With the second argument true the call must raise an error instead of returning as if the boleto
// had been sent. No query is scripted, and the zero count shows that the refusal comes before the
// title is even read.
TEST_F(GeracaoBoleto, EnviarNaoEhFingidoComoFeito)
{
    EXPECT_THROW(tela->GerenciarGeracaoBoleto(opVisualizar, true, true), Exception);
    EXPECT_EQ(db->Count(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA EC")), 0);
}

// ---------------------------------------------------------------- reclassification webhook

class Webhook : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    HttpTestServer server;
    QStringList logLines;

    // The server has to listen before the scripts are set, because its address, with the port it
    // was given, goes into the URL column below. If it cannot listen, the assertion ends the
    // set-up and the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        SetNetLogHook([this](const QString& l) { logLines << l; });
        // The first log row takes the number 40 from this sequence, which the posting test looks
        // for.
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"), 40);
        db->OnContaining(QStringLiteral("from norva_mat.integracao_api ia")).Returns({"1"}, {{Variant(1.0)}});
        // Header of the message. The date carries a time so that the text form can be checked in
        // full: 2 March 2026 at 14:05:06 must go out as "2026-03-02 14:05:06".
        db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))
            .Returns({"codigo_empresa", "data", "documento"},
                     {{Variant(3.0), Variant(EncodeDate(2026, 3, 2) + EncodeTime(14, 5, 6, 0).value), Variant("ROM77")}});
        // One item, with product codes as text so that the leading zero of "0101" has to survive,
        // and a single blank as address, which must arrive as a blank and not as an empty string
        // or null.
        db->OnContaining(QStringLiteral("\"codigo_produto_origem\""))
            .Returns({"codigo_produto_origem", "codigo_almoxarifado_origem", "id_endereco_origem", "codigo_produto_destino",
                      "codigo_almoxarifado_destino", "id_endereco_destino", "quantidade", "peso"},
                     {{Variant("0101"), Variant(2.0), Variant(" "), Variant("0202"), Variant(2.0), Variant(" "), Variant(3.0), Variant(45.5)}});
        // The resource holds only the path. Joined to the base URL of the next script, which ends
        // in a slash, it gives "/webhooks/reclassificacao" as the request target.
        db->OnContaining(QStringLiteral("SELECT IR.ID_INTEGRACAO_RECURSO, IR.STORED_PROCEDURE"))
            .Returns({"ID_INTEGRACAO_RECURSO", "STORED_PROCEDURE"}, {{Variant(5.0), Variant("webhooks/reclassificacao")}});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
            .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                     {{Variant(1.0), Variant("VantorelWebhooks"), Variant(server.BaseUrl() + "/"), Variant("norva"), Variant("s3gredo")}});
        // The log update matches no row while the insert takes one, so the tests read the log from
        // the insert.
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG")).Affects(0);
        db->OnContaining(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO")).Affects(1);
    }
    // The hook captures the fixture, so it is removed before the fixture is destroyed; a later log
    // line would otherwise write into a dead list.
    void TearDown() override { SetNetLogHook(nullptr); }

    // Makes the server answer each request with this body as JSON. The body is captured by value
    // because the handler runs after this call has returned.
    void Responde(const QByteArray& corpo)
    {
        server.Handler = [corpo](const HttpTestRequest&) {
            HttpTestResponse r;
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            r.body = corpo;
            return r;
        };
    }
    // Looks for the password in every parameter bound so far and in every network log line, both
    // in plain form and as the Base64 of user and password that the Authorization header carries.
    // It sees only what has already happened, so it is called after Posta.
    void SemSegredos()
    {
        const QString basic = QString::fromLatin1(QByteArray("norva:s3gredo").toBase64());
        for (const ExecutedStatement& st : db->Executed())
            for (const TBoundValue& p : st.Params) {
                EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("s3gredo"))) << st.SQL.toStdString();
                EXPECT_FALSE(p.Value.ToString().contains(basic));
            }
        for (const QString& l : logLines) {
            EXPECT_FALSE(l.contains(QStringLiteral("s3gredo"))) << l.toStdString();
            EXPECT_FALSE(l.contains(basic)) << l.toStdString();
        }
    }
    // The reclassification of order 77 as the billing posts it; its result.
    QString Posta()
    {
        // The outcome comes back through the third argument: "OK", or the text that explains why
        // not. The operation "I" is what appears as "insert" in the message and as "INCLUSÃO" in
        // the log.
        TReclassificacao cliente(nullptr);
        QString resultado;
        cliente.Post_Reclassificacao(QStringLiteral("77"), QStringLiteral("I"), resultado, QStringLiteral("N"), QStringLiteral("FAT"));
        return resultado;
    }
};

TEST_F(Webhook, PostaAReclassificacaoComoOServidorRecebeu)
{
    Responde(R"({"status":"OK","mensagem":"recebido"})");
    const QString resultado = Posta();
    EXPECT_EQ(resultado, QStringLiteral("OK"));

    // Exactly one request, asserted because the next line takes the first element of the list.
    ASSERT_EQ(server.Requests.size(), 1);
    const HttpTestRequest& req = server.Requests.first();
    EXPECT_EQ(req.method, QByteArray("POST"));
    EXPECT_EQ(req.target, QByteArray("/webhooks/reclassificacao"));
    EXPECT_EQ(req.Header("Authorization"), QByteArray("Basic ") + QByteArray("norva:s3gredo").toBase64());
    EXPECT_TRUE(req.Header("Content-Type").startsWith("application/json"));
    // A QJsonObject keeps its keys sorted, so the order in which the members were sent is lost
    // here and is checked on the raw body further down.
    const QJsonObject msg = QJsonDocument::fromJson(req.body).object();
    EXPECT_EQ(msg.keys().size(), 4);
    EXPECT_EQ(msg.value("documento").toString(), QStringLiteral("Reclassificacao"));
    EXPECT_EQ(msg.value("operacao").toString(), QStringLiteral("insert"));
    // The order number was passed as the text "77" but has to go out as a JSON number.
    EXPECT_TRUE(msg.value("id_integracao").isDouble());
    EXPECT_EQ(msg.value("id_integracao").toDouble(), 77.0);
    const QJsonObject dados = msg.value("dados").toObject();
    EXPECT_EQ(dados.value("codigo_empresa").toDouble(), 3.0);
    EXPECT_EQ(dados.value("data").toString(), QStringLiteral("2026-03-02 14:05:06"));
    EXPECT_EQ(dados.value("documento").toString(), QStringLiteral("ROM77"));
    const QJsonArray itens = dados.value("itens").toArray();
    ASSERT_EQ(itens.size(), 1);
    const QJsonObject item = itens.at(0).toObject();
    EXPECT_EQ(item.value("codigo_produto_origem").toString(), QStringLiteral("0101"));
    EXPECT_EQ(item.value("codigo_produto_destino").toString(), QStringLiteral("0202"));
    EXPECT_EQ(item.value("codigo_almoxarifado_origem").toDouble(), 2.0);
    EXPECT_EQ(item.value("id_endereco_destino").toString(), QStringLiteral(" "));
    EXPECT_EQ(item.value("quantidade").toDouble(), 3.0);
    EXPECT_EQ(item.value("peso").toDouble(), 45.5);
    // The body as it went out is what the first member names in their order say.
    EXPECT_TRUE(req.body.startsWith(R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":77,"dados":{)"));

    const ExecutedStatement* log = db->Find(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Param(QStringLiteral("ID_INTEGRACAO_LOG")).ToDouble(), 40.0);
    EXPECT_EQ(log->Param(QStringLiteral("ID_INTEGRACAO_RECURSO")).ToDouble(), 5.0);
    EXPECT_EQ(log->Param(QStringLiteral("IDENTIFICADOR")).ToString(), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(log->Param(QStringLiteral("CHAVE")).ToString(), QStringLiteral("77"));
    EXPECT_EQ(log->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Integração Concluida"));
    // The log must keep the very bytes the server received, so the stored text is turned back into
    // UTF-8 and compared with the request body.
    EXPECT_EQ(log->Param(QStringLiteral("JSON_ENVIO")).ToString().toUtf8(), req.body);
    EXPECT_EQ(log->Param(QStringLiteral("RESOLVE_INTEGRACAO")).ToDouble(), 0.0);
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"))->Param(QStringLiteral("ULTIMA_MENSAGEM")).ToString(),
              QStringLiteral("Integração OK"));
    SemSegredos();
}

// The server answers, but with a status other than OK. The result is then the text of "message",
// and two log rows are written: the first records the finished call, the second marks it as
// pending and sets RESOLVE_INTEGRACAO to 1, where a successful post leaves 0.
TEST_F(Webhook, StatusDiferenteDeOKDevolveAMensagemERegistraDuasVezes)
{
    Responde(R"({"status":"ERRO","message":"produto inválido"})");
    const QString resultado = Posta();
    EXPECT_EQ(resultado, QStringLiteral("produto inválido"));
    const auto logs = db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    // Asserted, since both elements are indexed below; the order of the rows matters, with the
    // pending one last.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Integração Concluida"));
    EXPECT_EQ(logs[1]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(logs[1]->Param(QStringLiteral("RESOLVE_INTEGRACAO")).ToDouble(), 1.0);
    SemSegredos();
}

TEST_F(Webhook, ServidorForaDoArRegistraConexaoRecusada)
{
    QString url;
    {
        // The inner block ends the server's life before the post, which leaves an address that was
        // valid a moment ago and now refuses connections.
        HttpTestServer fechado;   // nobody listens on its port once it is gone
        ASSERT_TRUE(fechado.Listen());
        url = fechado.BaseUrl() + "/";
    }
    // Scripted again with the same fragment as in SetUp, so that this URL takes the place of the
    // one of the running server.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
        .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                 {{Variant(1.0), Variant("VantorelWebhooks"), Variant(url), Variant("norva"), Variant("s3gredo")}});
    const QString resultado = Posta();
    // The failed connection must not escape as an exception: Posta returns a text other than "OK"
    // and the refusal is found in the log.
    EXPECT_NE(resultado, QStringLiteral("OK"));
    const ExecutedStatement* log = db->Find(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Conexão Recusada (Servidor não está online)"));
    SemSegredos();
}

// The item query gives no rows this time, replacing the one from SetUp. An order without items
// must not reach the server at all; the reason, ending in the order number 77, comes back as the
// result.
TEST_F(Webhook, SemItensNaoPostaEDizPorque)
{
    db->OnContaining(QStringLiteral("\"codigo_produto_origem\"")).ReturnsNothing({"codigo_produto_origem"});
    const QString resultado = Posta();
    EXPECT_EQ(resultado, QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: 77"));
    EXPECT_TRUE(server.Requests.isEmpty());
}

} // namespace
