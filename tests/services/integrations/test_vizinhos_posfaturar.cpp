// The neighbours the billing follow-ups call, on their own: the reclassification webhook
// against a loopback HTTP server (the JSON it received, the credentials, the call log).
// The boleto generation the follow-ups call has its own tests with the boleto worker.
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

namespace {

// ---------------------------------------------------------------- reclassification webhook

class Webhook : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    ScopedDataModuleLibrary modulo{db};
    HttpTestServer server;
    QStringList logLines;

    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        SetNetLogHook([this](const QString& l) { logLines << l; });
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"), 40);
        db->OnContaining(QStringLiteral("from norva_mat.integracao_api ia")).Returns({"1"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("'ROM' || RO.SEQUENCIAL_ROMANEIO"))
            .Returns({"codigo_empresa", "data", "documento"},
                     {{Variant(3.0), Variant(EncodeDate(2026, 3, 2) + EncodeTime(14, 5, 6, 0).value), Variant("ROM77")}});
        db->OnContaining(QStringLiteral("\"codigo_produto_origem\""))
            .Returns({"codigo_produto_origem", "codigo_almoxarifado_origem", "id_endereco_origem", "codigo_produto_destino",
                      "codigo_almoxarifado_destino", "id_endereco_destino", "quantidade", "peso"},
                     {{Variant("0101"), Variant(2.0), Variant(" "), Variant("0202"), Variant(2.0), Variant(" "), Variant(3.0), Variant(45.5)}});
        db->OnContaining(QStringLiteral("SELECT IR.NOME_RECURSO, IR.STORED_PROCEDURE"))
            .Returns({"NOME_RECURSO", "STORED_PROCEDURE"}, {{Variant("Reclassificacao"), Variant("webhooks/reclassificacao")}});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)"))
            .Returns({"ID_INTEGRACAO_RECURSO", "NOME_RECURSO"}, {{Variant(5.0), Variant("Reclassificacao")}});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_LOG WHERE")).ReturnsNothing({"ID_INTEGRACAO_LOG"});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
            .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                     {{Variant(1.0), Variant("VantorelWebhooks"), Variant(server.BaseUrl() + "/"), Variant("norva"), Variant("s3gredo")}});
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG")).Affects(0);
        db->OnContaining(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO")).Affects(1);
    }
    void TearDown() override { SetNetLogHook(nullptr); }

    void Responde(const QByteArray& corpo)
    {
        server.Handler = [corpo](const HttpTestRequest&) {
            HttpTestResponse r;
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            r.body = corpo;
            return r;
        };
    }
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
        TReclassificacao cliente(nullptr);
        return cliente.Post_Reclassificacao(QStringLiteral("77"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N"));
    }
};

TEST_F(Webhook, PostaAReclassificacaoComoOServidorRecebeu)
{
    Responde(R"({"status":"OK","mensagem":"recebido"})");
    const QString resultado = Posta();
    EXPECT_EQ(resultado, QStringLiteral("OK"));

    ASSERT_EQ(server.Requests.size(), 1);
    const HttpTestRequest& req = server.Requests.first();
    EXPECT_EQ(req.method, QByteArray("POST"));
    EXPECT_EQ(req.target, QByteArray("/webhooks/reclassificacao"));
    EXPECT_EQ(req.Header("Authorization"), QByteArray("Basic ") + QByteArray("norva:s3gredo").toBase64());
    EXPECT_TRUE(req.Header("Content-Type").startsWith("application/json"));
    const QJsonObject msg = QJsonDocument::fromJson(req.body).object();
    EXPECT_EQ(msg.keys().size(), 4);
    EXPECT_EQ(msg.value("documento").toString(), QStringLiteral("Reclassificacao"));
    EXPECT_EQ(msg.value("operacao").toString(), QStringLiteral("insert"));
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
    EXPECT_EQ(log->Param(QStringLiteral("JSON_ENVIO")).ToString().toUtf8(), req.body);
    EXPECT_EQ(log->Param(QStringLiteral("RESOLVE_INTEGRACAO")).ToDouble(), 0.0);
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"))->Param(QStringLiteral("ULTIMA_MENSAGEM")).ToString(),
              QStringLiteral("Integração OK"));
    SemSegredos();
}

TEST_F(Webhook, StatusDiferenteDeOKDevolveAMensagemERegistraDuasVezes)
{
    Responde(R"({"status":"ERRO","message":"produto inválido"})");
    const QString resultado = Posta();
    EXPECT_EQ(resultado, QStringLiteral("produto inválido"));
    const auto logs = db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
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
        HttpTestServer fechado;   // nobody listens on its port once it is gone
        ASSERT_TRUE(fechado.Listen());
        url = fechado.BaseUrl() + "/";
    }
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
        .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                 {{Variant(1.0), Variant("VantorelWebhooks"), Variant(url), Variant("norva"), Variant("s3gredo")}});
    const QString resultado = Posta();
    EXPECT_NE(resultado, QStringLiteral("OK"));
    const ExecutedStatement* log = db->Find(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Conexão Recusada (Servidor não está online)"));
    SemSegredos();
}

// The user and password go with every call: an "http" address off this machine is
// refused before anything is sent, naming the setting.
TEST_F(Webhook, HttpForaDaMaquinaComSenhaERecusado)
{
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
        .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                 {{Variant(1.0), Variant("VantorelWebhooks"), Variant("http://webhooks.norva.invalid/"), Variant("norva"), Variant("s3gredo")}});
    QStringList rede;
    SetNetLogHook([&rede](const QString& l) { rede << l; });
    const QString resultado = Posta();
    EXPECT_TRUE(resultado.contains(QStringLiteral("somente por HTTPS"))) << resultado.toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("URL de NORVA_MAT.INTEGRACAO_API"))) << resultado.toStdString();
    EXPECT_TRUE(rede.isEmpty()) << rede.join('\n').toStdString();
    SemSegredos();
}

// A peer that answers one byte every 50 ms of a body it never finishes: each byte would
// restart a read time-out, so only a bound on the whole call ends it.
class WebhookGotejando {
public:
    WebhookGotejando()
    {
        servidor_.listen(QHostAddress::LocalHost);
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{");
                auto* t = new QTimer(s);
                QObject::connect(t, &QTimer::timeout, s, [s] { s->write(" "); });
                t->start(50);
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(servidor_.serverPort()); }

private:
    QTcpServer servidor_;
};

TEST_F(Webhook, UmParLentoDesisteNoPrazoDoWebhookERegistraAFalha)
{
    WebhookGotejando lento;
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME)"))
        .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                 {{Variant(1.0), Variant("VantorelWebhooks"), Variant(lento.Url()), Variant("norva"), Variant("s3gredo")}});
    EXPECT_EQ(TReclassificacao(nullptr).Prazo, 30000);  // the default: 30 s
    qputenv("NORVA_WEBHOOK_PRAZO", "1");
    EXPECT_EQ(TReclassificacao(nullptr).Prazo, 1000);
    // The billing run's call: it raises, so the run rolls back; the log row was
    // committed on the client's own connection already.
    db->OnContaining(QStringLiteral("SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.PEDIDO P")).Returns({"QUANTIDADE"}, {{Variant(2.0)}});
    try {
        PostarReclassificacaoRomaneio(QStringLiteral("77"), QStringLiteral("I"), RomaneioPossuiReclassificacao);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("timed out"))) << e.Message().toStdString();
    }
    qunsetenv("NORVA_WEBHOOK_PRAZO");
    const auto logs = db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_TRUE(logs[0]->OwnSession);
    EXPECT_TRUE(logs[0]->Committed());
    SemSegredos();
}

// A change ("U") still goes as a POST, with "update" in the message and the change's word
// in the log; an id that is no number travels as the text it is, so the body stays JSON.
TEST_F(Webhook, UmaAlteracaoVaiPorPostEUmIdNaoNumericoComoTexto)
{
    Responde(R"({"status":"OK","message":"ok"})");
    TReclassificacao cliente(nullptr);
    const QString resultado = cliente.Post_Reclassificacao(QStringLiteral("ROM-77"), QStringLiteral("U"), QStringLiteral("FAT"), QStringLiteral("N"));
    EXPECT_EQ(resultado, QStringLiteral("OK"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].method, QByteArray("POST"));
    const QJsonObject msg = QJsonDocument::fromJson(server.Requests[0].body).object();
    EXPECT_EQ(msg.value("operacao").toString(), QStringLiteral("update"));
    EXPECT_TRUE(msg.value("id_integracao").isString());
    EXPECT_EQ(msg.value("id_integracao").toString(), QStringLiteral("ROM-77"));
    const ExecutedStatement* log = db->Find(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Param(QStringLiteral("IDENTIFICADOR")).ToString(), QStringLiteral("ALTERAÇÃO"));
    EXPECT_EQ(log->Param(QStringLiteral("CHAVE")).ToString(), QStringLiteral("ROM-77"));
    SemSegredos();
}

TEST_F(Webhook, SemItensNaoPostaEDizPorque)
{
    db->OnContaining(QStringLiteral("\"codigo_produto_origem\"")).ReturnsNothing({"codigo_produto_origem"});
    const QString resultado = Posta();
    EXPECT_EQ(resultado, QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: 77"));
    EXPECT_TRUE(server.Requests.isEmpty());
}

} // namespace
