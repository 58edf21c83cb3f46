// The card checkout's REST connection against a loopback HTTPS server: the API by id,
// Basic or bearer authentication, the path parameter, the expiry reply, the error object
// and the log rows on its own connection.
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// Sends checkout calls through TVantorelCheckoutConn to a loopback HTTPS server and checks both
// ends: the requests the server recorded and the statements the scripted database executed. SetUp
// scripts a working API row, resource id and log writes; a test then overrides what it needs with
// Api or Responde before sending with Chama. The HTTP status and reply text come back in the
// members status and retorno, which carry over between calls of the same test. TearDown searches
// the bound parameters and the network log for credentials.
class CheckoutConn : public SuiteApiHttps<CheckoutConn> {
protected:
    ScopedScriptedDatabase db;
    // Built from db, so it must stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    ScopedDataModuleLibrary modulo{db};
    HttpTestServer server;
    QStringList rede;
    int status = 0;
    QString retorno;

    void SetUp() override
    {
        ASSERT_TRUE(ok);
        ASSERT_TRUE(OuveComCertificadoConfiavel(server));
        Responde(200, R"({"id":"L1"})");
        // The hook captures this fixture, so TearDown has to clear it; a log line arriving after
        // the fixture is gone would write to a destroyed list.
        SetNetLogHook([this](const QString& l) { rede << l; });
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"), 70);
        // The address ends in a slash and the resource path starts without one; the first test
        // expects them to join as /api/public/v1/products, with a single slash between host and
        // path.
        Api(server.BaseUrl() + "/");
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)"))
            .Returns({"ID_INTEGRACAO_RECURSO"}, {{Variant(9.0)}});
        db->OnContaining(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO")).Affects(1);
    }
    void TearDown() override
    {
        SetNetLogHook(nullptr);
        EsqueceCertificado();
        // Runs after each test of the suite, so a new statement that binds the token or the
        // password fails here without an assertion of its own.
        for (const ExecutedStatement& st : db->Executed())
            for (const TBoundValue& p : st.Params) {
                EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("tk-segredo"))) << st.SQL.toStdString();
                EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("s3nha"))) << st.SQL.toStdString();
            }
        for (const QString& l : rede) EXPECT_FALSE(l.contains(QStringLiteral("tk-segredo"))) << l.toStdString();
    }
    // Can be called again after SetUp: the newer answer replaces the earlier one for the same
    // query, which is how tests swap in a missing, dead or plain http address.
    void Api(const QString& url)
    {
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"))
            .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA", "TOKEN"},
                     {{Variant(3.0), Variant("CieloCheckout"), Variant(url), Variant("cliente"), Variant("s3nha"), Variant("tk-segredo")}});
    }
    void Responde(int codigo, const QByteArray& corpo) { server.Handler = RespostaJson(codigo, corpo); }
    // Makes one call on a fresh connection with the fixed body {"price":"12050"}. The operation
    // letter goes in twice, as the second argument and again after retorno. The defaults stand for
    // a bearer call with no expiry check on a link still in its period.
    QString Chama(const QString& letra, const QString& parametro, TAutenticacao aut = OAUTH2, bool verifica = false, bool vigente = true,
                  const QString& recurso = QStringLiteral("CriarLinkPagamento"))
    {
        TVantorelCheckoutConn c(nullptr);
        TJSONObject corpo;
        corpo.AddPair(QStringLiteral("price"), QStringLiteral("12050"));
        return c.RequestJson(QStringLiteral("3"), letra, QStringLiteral("api/public/v1/products"), recurso, QStringLiteral("1001"), corpo,
                             parametro, status, retorno, letra, aut, verifica, vigente);
    }
    // Finds the inserted rows; the sent and received JSON are stored by a separate UPDATE, looked
    // up through its SET JSON_ENVIO text.
    std::vector<const ExecutedStatement*> Logs() { return db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")); }
    // Gives an empty string when the result is not a JSON object, as with the plain "OK" of a
    // successful call.
    QString MensagemErro(const QString& resultado) { return QJsonDocument::fromJson(resultado.toUtf8()).object().value("message").toString(); }
};

TEST_F(CheckoutConn, PostaComOTokenNoCabecalhoERegistraNaPropriaConexao)
{
    // The caller's transaction is opened before the call and rolled back after it, to show that
    // the log row does not depend on it: the insert must run on its own session and be committed
    // there.
    db.Database().StartTransaction();
    EXPECT_EQ(Chama(QStringLiteral("I"), QString()), QStringLiteral("OK"));
    db.Database().Rollback();
    EXPECT_EQ(status, 200);
    EXPECT_EQ(retorno, QStringLiteral(R"({"id":"L1"})"));
    ASSERT_EQ(server.Requests.size(), 1);
    const HttpTestRequest& req = server.Requests.first();
    EXPECT_EQ(req.method, QByteArray("POST"));
    EXPECT_EQ(req.target, QByteArray("/api/public/v1/products"));
    EXPECT_EQ(req.Header("Authorization"), QByteArray("Bearer tk-segredo"));
    EXPECT_TRUE(req.Header("Content-Type").startsWith("application/json"));
    EXPECT_EQ(req.body, QByteArray(R"({"price":"12050"})"));

    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs[0]->OwnSession && logs[0]->Committed());
    EXPECT_EQ(logs[0]->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(logs[0]->Param(QStringLiteral("chave")).ToString(), QStringLiteral("1001"));
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Concluida"));
    const ExecutedStatement* json = db->Find(QStringLiteral("SET JSON_ENVIO = :JSON_ENVIO"));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->Param(QStringLiteral("json_envio")).ToString(), QStringLiteral(R"({"price":"12050"})"));
    EXPECT_EQ(json->Param(QStringLiteral("json_retorno")).ToString(), retorno);
    // 70 is the value seeded for the log sequence in SetUp; it ties this UPDATE to the row
    // inserted just before.
    EXPECT_EQ(json->Param(QStringLiteral("id_integracao_log")).ToDouble(), 70.0);
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"))->Param(QStringLiteral("ultima_mensagem")).ToString(),
              QStringLiteral("Integração OK"));
}

TEST_F(CheckoutConn, BasicEParametroNoCaminho)
{
    // The parameter is appended to the resource path after a slash with its query string intact:
    // N1/capture?amount=12050 must arrive with ? and = unescaped.
    EXPECT_EQ(Chama(QStringLiteral("U"), QStringLiteral("N1/capture?amount=12050"), BASIC), QStringLiteral("OK"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].method, QByteArray("PUT"));
    EXPECT_EQ(server.Requests[0].target, QByteArray("/api/public/v1/products/N1/capture?amount=12050"));
    EXPECT_EQ(server.Requests[0].Header("Authorization"), QByteArray("Basic ") + QByteArray("cliente:s3nha").toBase64());
    // These three calls go back to the default bearer authentication. The server's list keeps
    // growing, so they land at indexes 1 to 3 after the PUT.
    Chama(QStringLiteral("G"), QStringLiteral("L1"));
    Chama(QStringLiteral("D"), QStringLiteral("L1"));
    Chama(QStringLiteral("P"), QStringLiteral("L1"));
    ASSERT_EQ(server.Requests.size(), 4);
    EXPECT_EQ(server.Requests[1].method, QByteArray("GET"));
    // Chama passes a body on every call, so an empty one here shows that the connection drops it
    // for GET; the same is checked for DELETE below.
    EXPECT_TRUE(server.Requests[1].body.isEmpty());
    EXPECT_EQ(server.Requests[2].method, QByteArray("DELETE"));
    EXPECT_TRUE(server.Requests[2].body.isEmpty());
    EXPECT_EQ(server.Requests[3].method, QByteArray("PATCH"));
}

// A link whose authorisation period is over and that the acquirer no longer knows: the
// expiry reply takes the reply's place; the log keeps the empty reply.
TEST_F(CheckoutConn, LinkVencidoDevolveARespostaDeExpiracao)
{
    // The row's moment is cut to the second.
    ScopedClock relogio(std::make_shared<FakeClock>(EncodeDate(2026, 3, 2) + EncodeTime(10, 20, 30, 750).value));
    Responde(404, "");
    // A 404 counts as "OK" here because three things meet: the expiry check is on, the link is out
    // of its period and the reply body is empty. The calls further down change one condition at a
    // time and get an error.
    EXPECT_EQ(Chama(QStringLiteral("G"), QStringLiteral("L1/payments"), OAUTH2, true, false), QStringLiteral("OK"));
    EXPECT_EQ(status, 404);
    const QJsonObject o = QJsonDocument::fromJson(retorno.toUtf8()).object();
    const QJsonObject pagamento = o.value("orders").toArray().at(0).toObject().value("payment").toObject();
    EXPECT_EQ(pagamento.value("status").toString(), QStringLiteral("EXPIRED"));
    EXPECT_EQ(pagamento.value("price").toString(), QStringLiteral("0"));
    EXPECT_TRUE(o.value("createdDate").toString().endsWith(QLatin1Char('Z')));
    // Compares the raw text because the parsed QJsonObject does not keep the order of the keys;
    // this pins $id, productId and createdDate as the first three.
    EXPECT_TRUE(retorno.startsWith(QStringLiteral(R"({"$id":"1","productId":"","createdDate":)")));
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    // The log row follows the HTTP status even though the caller got "OK": 404 is filed as pending
    // on the client side, while the 500 of the missing URL test is filed under the server.
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), logs[0]->Param(QStringLiteral("timestamp_log")).ToDateTime()),
              QStringLiteral("02/03/2026 10:20:30.000"));
    const ExecutedStatement* json = db->Find(QStringLiteral("SET JSON_ENVIO = :JSON_ENVIO"));
    EXPECT_EQ(json->Param(QStringLiteral("json_retorno")).ToString(), QString());
    EXPECT_EQ(json->Param(QStringLiteral("mensagem_retorno")).ToString(), QString());

    // Still in its period, or with a body: an error.
    EXPECT_EQ(MensagemErro(Chama(QStringLiteral("G"), QStringLiteral("L1/payments"), OAUTH2, true, true)), QStringLiteral("Erro ao executar "));
    // The reply body is appended to "Erro ao executar ", which is why the empty reply above leaves
    // a message ending in a space.
    Responde(404, R"({"message":"Link not found"})");
    EXPECT_EQ(MensagemErro(Chama(QStringLiteral("G"), QStringLiteral("L1/payments"), OAUTH2, true, false)),
              QStringLiteral(R"(Erro ao executar {"message":"Link not found"})"));
    EXPECT_EQ(retorno, QStringLiteral(R"({"message":"Link not found"})"));
}

TEST_F(CheckoutConn, SemUrlRespondeOErroComStatus500ERegistra)
{
    Api(QString());
    const QString r = Chama(QStringLiteral("I"), QString());
    EXPECT_EQ(MensagemErro(r), QStringLiteral("URL API não informado."));
    // No request was sent, so this 500 is set by the connection itself; the same error object
    // comes back both as the result and in retorno.
    EXPECT_EQ(status, 500);
    EXPECT_EQ(MensagemErro(retorno), QStringLiteral("URL API não informado."));
    EXPECT_TRUE(server.Requests.isEmpty());
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Pendente (Servidor)"));
}

TEST_F(CheckoutConn, ServidorForaDoArNaoMudaOStatusDoChamador)
{
    QString url;
    {
        // The server lives just for this block, long enough to obtain a real address; once it is
        // destroyed nothing listens on that port and the connection fails.
        HttpTestServer fechado;
        ASSERT_TRUE(fechado.ListenTls(Path("api.crt"), Path("api.key")));
        url = fechado.BaseUrl();
    }
    Api(url);
    // An arbitrary mark that is no HTTP status. Finding it unchanged shows that a call without any
    // reply leaves the caller's status alone.
    status = 7;
    EXPECT_EQ(MensagemErro(Chama(QStringLiteral("I"), QString())), QStringLiteral("Erro ao executar "));
    EXPECT_EQ(status, 7);
}

TEST_F(CheckoutConn, SemNomeDeRecursoEnviaMasNaoRegistra)
{
    // With no resource row found and no resource name given there is nothing to attach a log to;
    // the request must still go out and succeed.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)")).Returns({"ID_INTEGRACAO_RECURSO"}, {});
    EXPECT_EQ(Chama(QStringLiteral("I"), QString(), BASIC, false, true, QString()), QStringLiteral("OK"));
    EXPECT_EQ(server.Requests.size(), 1);
    EXPECT_TRUE(Logs().empty());
}

} // namespace

// A password or a token goes with every call: a plain "http" address off this machine is
// refused naming the setting, and nothing is sent.
TEST_F(CheckoutConn, UmEnderecoHttpForaDestaMaquinaERecusado)
{
    // The second spelling checks that the scheme is recognised whatever its case.
    for (const char* url : {"http://cielo.example/", "HTTP://cielo.example/"}) {
        SCOPED_TRACE(url);
        Api(QString::fromLatin1(url));
        const QString r = Chama(QStringLiteral("I"), QString());
        EXPECT_TRUE(MensagemErro(r).contains(QStringLiteral("somente por HTTPS"))) << r.toStdString();
        EXPECT_TRUE(MensagemErro(r).contains(QStringLiteral("URL de NORVA_MAT.INTEGRACAO_API"))) << r.toStdString();
    }
    // Checked after the loop, so it covers both addresses.
    EXPECT_TRUE(server.Requests.isEmpty());
}
