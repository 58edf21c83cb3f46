// The registry of outside APIs and its call log (TConexao) against a loopback HTTPS
// server started by each test, whose certificate is trusted through the module's
// setting: what the server received, what the call answered, and the log rows written on
// the module's own connection (committed whatever the shared connection does).
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "services/integrations/U_Conexao.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// Every test drives a real call through TLS and then reads what it left behind: the request the
// listener kept, the text or exception that came back, and the statements the scripted database
// executed. SetUp scripts a call that succeeds, with a 200 reply, a registered API, resource 5, no
// pending rows and 40 as the next log id. A test therefore overrides just the part it is about,
// and must do so before it calls. Chama returns the answer, Falha turns the expected exception
// into its message, and Logs picks out the inserted log rows. TearDown searches the bound values
// and the network log for the password, so each test checks that as well.
const QString kSemPadrao = QStringLiteral("Atenção Json fora do padrão esperado pelo Vantorel ERP! Campos esperados: "
                                          "status e message, por favor verifique!");

class Conexao : public SuiteApiHttps<Conexao> {
protected:
    // Declared before modulo because modulo's initializer takes db, and members are built in
    // declaration order and destroyed in reverse.
    ScopedScriptedDatabase db;
    ScopedDataModuleLibrary modulo{db};
    HttpTestServer server;
    // Collects the network log's lines for the whole test, so that SemSegredos can search them at
    // the end.
    QStringList rede;

    void SetUp() override
    {
        // A fatal assertion here makes gtest skip the test body, so no test runs against a
        // listener that did not start. TearDown still runs.
        ASSERT_TRUE(ok);
        ASSERT_TRUE(OuveComCertificadoConfiavel(server));
        // The default reply has both fields that kSemPadrao names, so a test that changes nothing
        // gets a successful call.
        Responde(200, R"({"status":"OK","message":"recebido"})");
        // The hook captures this fixture, so it has to be removed before the fixture is destroyed;
        // TearDown does that first.
        SetNetLogHook([this](const QString& l) { rede << l; });
        // The new log row takes 40 as its id. The tests look for that number in the inserted row
        // and in the pending rows it settles.
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"), 40);
        // The trailing slash joins the base address to the relative resource: "/" plus
        // "hooks/reclass" arrives as the target "/hooks/reclass".
        Api(server.BaseUrl() + "/");
        db->OnContaining(QStringLiteral("SELECT IR.NOME_RECURSO, IR.STORED_PROCEDURE"))
            .Returns({"NOME_RECURSO", "STORED_PROCEDURE"}, {{Variant("Reclassificacao"), Variant("hooks/reclass")}});
        // The 5 is the resource id that the log row must carry. With no row here the call is still
        // made but nothing is logged.
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)"))
            .Returns({"ID_INTEGRACAO_RECURSO", "NOME_RECURSO"}, {{Variant(5.0), Variant("Reclassificacao")}});
        // With nothing pending, the call goes on to update the resource's row; any id here stops
        // that update.
        Pendentes({});
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
        db->OnContaining(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO")).Affects(1);
    }
    void TearDown() override
    {
        SetNetLogHook(nullptr);
        EsqueceCertificado();
        // Runs after every test, failed calls included, so a password leaking through an error
        // path is caught too.
        SemSegredos();
    }
    // Scripts the registry's single API row. A later call takes the place of the row from SetUp,
    // which is how tests point the module at a dead port or at no address.
    void Api(const QString& url)
    {
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = :NOME_API"))
            .Returns({"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"},
                     {{Variant(1.0), Variant("VantorelWebhooks"), Variant(url), Variant("norva"), Variant("s3gredo")}});
    }
    // Scripts the ids found by the search for unsettled log rows; an empty list means the search
    // finds none.
    void Pendentes(const std::vector<double>& ids)
    {
        ScriptRows linhas;
        for (double id : ids) linhas.push_back({Variant(id)});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_LOG WHERE")).Returns({"ID_INTEGRACAO_LOG"}, linhas);
    }
    // Replaces the handler, so it affects the requests that follow and can be called again between
    // two calls of one test.
    void Responde(int codigo, const QByteArray& corpo) { server.Handler = RespostaJson(codigo, corpo); }
    // Makes one call with a fixed resource, key "77" and body. The letter picks the operation and
    // is passed in both places that take it. With retorno "N" a success answers just the status
    // text, with "S" the reply's JSON.
    QString Chama(const QString& letra = QStringLiteral("I"), const QString& retorno = QStringLiteral("N"), int* status = nullptr)
    {
        TConexao c(nullptr);
        // Bounds the wait, so that the test whose server never answers comes to an end.
        c.Prazo = 1500;
        TJSONObject corpo;
        corpo.AddPair(QStringLiteral("documento"), QStringLiteral("Reclassificacao"));
        int s = 0;
        const QString r = c.RequestJson(QStringLiteral("VantorelWebhooks"), letra, QStringLiteral("hooks/reclass"), QStringLiteral("77"), corpo, s,
                                        letra, retorno);
        // Reached only when the call returns; if it throws, the caller's variable keeps its old
        // value.
        if (status) *status = s;
        return r;
    }
    // The message a failure of the second kind raises.
    QString Falha(const QString& letra = QStringLiteral("I"))
    {
        try {
            Chama(letra);
        } catch (const Exception& e) {
            return e.Message();
        }
        // A call that unexpectedly succeeds is recorded as a non-fatal failure, and the empty text
        // returned then makes the caller's comparison fail too.
        ADD_FAILURE() << "no failure";
        return {};
    }
    // Matches the INSERT text, so the UPDATE statements on the same table are not counted as log
    // rows. Rows come in the order they were written.
    std::vector<const ExecutedStatement*> Logs() { return db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")); }
    void SemSegredos()
    {
        // The Authorization header carries the password in Base64, where a search for the plain
        // text would miss it, so the encoded pair is searched for as well.
        const QString basic = QString::fromLatin1(QByteArray("norva:s3gredo").toBase64());
        for (const ExecutedStatement& st : db->Executed())
            for (const TBoundValue& p : st.Params) {
                EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("s3gredo"))) << st.SQL.toStdString();
                EXPECT_FALSE(p.Value.ToString().contains(basic)) << st.SQL.toStdString();
            }
        for (const QString& l : rede) {
            EXPECT_FALSE(l.contains(QStringLiteral("s3gredo"))) << l.toStdString();
            EXPECT_FALSE(l.contains(basic)) << l.toStdString();
        }
    }
};

TEST_F(Conexao, PostaOJsonComOsCabecalhosEOLogFicaMesmoQueOChamadorDesfaca)
{
    // The transaction is on the shared connection and is rolled back after the call. The log row
    // must still be committed, which holds because it is written in a session of its own.
    db.Database().StartTransaction();
    int status = 0;
    EXPECT_EQ(Chama(QStringLiteral("I"), QStringLiteral("N"), &status), QStringLiteral("OK"));
    db.Database().Rollback();
    EXPECT_EQ(status, 200);

    // Fatal, because taking the first element of an empty list is not allowed.
    ASSERT_EQ(server.Requests.size(), 1);
    const HttpTestRequest& req = server.Requests.first();
    EXPECT_EQ(req.method, QByteArray("POST"));
    EXPECT_EQ(req.target, QByteArray("/hooks/reclass"));
    EXPECT_EQ(req.version, QByteArray("HTTP/1.1"));
    EXPECT_EQ(req.Header("Authorization"), QByteArray("Basic ") + QByteArray("norva:s3gredo").toBase64());
    EXPECT_EQ(req.Header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(req.Header("Content-Encoding"), QByteArray("UTF-8"));
    EXPECT_EQ(req.Header("Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    EXPECT_EQ(req.Header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    EXPECT_EQ(req.body, QByteArray(R"({"documento":"Reclassificacao"})"));

    // The own connection logged in, set the role up, and wrote the row committed.
    EXPECT_FALSE(db->Logins().empty());
    ASSERT_NE(db->Find(QStringLiteral("SET ROLE NORVA_USER")), nullptr);
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    const ExecutedStatement& log = *logs[0];
    EXPECT_TRUE(log.OwnSession);
    EXPECT_TRUE(log.Committed());
    EXPECT_EQ(log.Param(QStringLiteral("id_integracao_log")).ToDouble(), 40.0);
    EXPECT_EQ(log.Param(QStringLiteral("id_integracao_recurso")).ToDouble(), 5.0);
    // The operation letter is stored as a word: "I" becomes "INCLUSÃO".
    EXPECT_EQ(log.Param(QStringLiteral("identificador")).ToString(), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(log.Param(QStringLiteral("chave")).ToString(), QStringLiteral("77"));
    EXPECT_EQ(log.Param(QStringLiteral("json_envio")).ToString(), QStringLiteral(R"({"documento":"Reclassificacao"})"));
    EXPECT_EQ(log.Param(QStringLiteral("json_retorno")).ToString(), QStringLiteral(R"({"status":"OK","message":"recebido"})"));
    // A successful reply has no separate message in the log; both parameters hold the same reply
    // text.
    EXPECT_EQ(log.Param(QStringLiteral("mensagem_retorno")), log.Param(QStringLiteral("json_retorno")));
    // Nothing pending: the resource's pointer and summary move.
    const ExecutedStatement* recurso = db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"));
    ASSERT_NE(recurso, nullptr);
    EXPECT_TRUE(recurso->OwnSession && recurso->Committed());
    EXPECT_EQ(recurso->Param(QStringLiteral("ultima_mensagem")).ToString(), QStringLiteral("Integração OK"));
    // Only the length is pinned, not the value.
    EXPECT_EQ(recurso->Param(QStringLiteral("ponteiro_integracao")).ToString().size(), 19);
}

// The state of a log row by the call's status, through a real reply of each.
TEST_F(Conexao, OEstadoDoLogSegueOStatusDaResposta)
{
    struct Caso {
        int status;
        const char* situacao;
        const char* resumo;
        int resolve;
    };
    // The status class alone does not decide the text: 511 is pending on the server while 512 is
    // unknown, and 415 is unknown although 403 is logged as pending on the client. Each row other
    // than 200 is marked for resolving.
    const Caso casos[] = {
        {200, "Integração Concluida", "Integração OK", 0},
        {302, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {999, "ERRO DESCONHECIDO", "Integração com pendências", 1},
    };
    for (const Caso& c : casos) {
        // Drops the previous case's statements. Without it Logs would return two rows in the
        // second case, and Find could return an earlier case's update.
        db->ClearLog();
        Responde(c.status, R"({"status":"OK","message":"x"})");
        int status = 0;
        Chama(QStringLiteral("I"), QStringLiteral("S"), &status);
        EXPECT_EQ(status, c.status);
        const auto logs = Logs();
        ASSERT_EQ(logs.size(), 1u) << c.status;
        EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QString::fromUtf8(c.situacao)) << c.status;
        EXPECT_EQ(logs[0]->Param(QStringLiteral("resolve_integracao")).ToDouble(), c.resolve) << c.status;
        EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"))->Param(QStringLiteral("ultima_mensagem")).ToString(),
                  QString::fromUtf8(c.resumo))
            << c.status;
    }
    // 10061 is a socket error and not an HTTP status, so no reply can carry it and the mapping is
    // asked directly.
    const TEstadoLogIntegracao recusada = EstadoLogIntegracao(10061);
    EXPECT_EQ(recusada.Situacao, QStringLiteral("Conexão Recusada (Servidor não está online)"));
    EXPECT_EQ(recusada.Resumo, QStringLiteral("Não Houve Integração"));
}

// A call settles the earlier pending rows of the same operation on the same key with its
// own id, and then leaves the resource's pointer as it was.
TEST_F(Conexao, UmaChamadaResolveAsPendentesENaoMoveOPonteiro)
{
    // Overrides the empty list from SetUp with two earlier rows, each of which must get an update
    // of its own.
    Pendentes({31.0, 35.0});
    Chama();
    const auto resolve = db->FindAll(QStringLiteral("SET ID_RESOLVE_INTEGRACAO = :ID_RESOLVE_INTEGRACAO"));
    ASSERT_EQ(resolve.size(), 2u);
    EXPECT_EQ(resolve[0]->Param(QStringLiteral("id_integracao_log")).ToDouble(), 31.0);
    EXPECT_EQ(resolve[1]->Param(QStringLiteral("id_integracao_log")).ToDouble(), 35.0);
    for (const ExecutedStatement* r : resolve) {
        // Both old rows point to 40, the id of the row this call has just logged.
        EXPECT_EQ(r->Param(QStringLiteral("id_resolve_integracao")).ToDouble(), 40.0);
        EXPECT_TRUE(r->OwnSession && r->Committed());
    }
    const ExecutedStatement* busca = db->Find(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_LOG WHERE"));
    EXPECT_EQ(busca->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(busca->Param(QStringLiteral("chave")).ToString(), QStringLiteral("77"));
    EXPECT_EQ(busca->Param(QStringLiteral("id_integracao_log")).ToDouble(), 40.0);
    // The other side of the first test: with pending rows found, the resource's row is not updated
    // at all.
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO")), 0);
}

TEST_F(Conexao, MensagemEmPortuguesValeComoMessage)
{
    Responde(200, R"({"status":"OK","mensagem":"recebido"})");
    EXPECT_EQ(Chama(QStringLiteral("I"), QStringLiteral("N")), QStringLiteral("OK"));
    // With "S" the answer is rebuilt, not passed through: the member that came as "mensagem" is
    // returned as "message".
    EXPECT_EQ(Chama(QStringLiteral("I"), QStringLiteral("S")), QStringLiteral(R"({"status":"OK","message":"recebido"})"));
}

// A status other than "OK" fails with the reply's message, logged twice: under the HTTP
// status first, then as the failure (404).
TEST_F(Conexao, StatusDiferenteDeOKFalhaComAMensagemERegistraDuasVezes)
{
    // The HTTP status is 200, so the failure comes from the body's own status field.
    Responde(200, R"({"status":"ERRO","message":"produto inválido"})");
    EXPECT_EQ(Falha(), QStringLiteral("produto inválido"));
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Concluida"));
    EXPECT_EQ(logs[1]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
    // The second row stores an error object instead of the server's reply. It is parsed so that
    // the order of its members does not matter.
    const QJsonObject erro = QJsonDocument::fromJson(logs[1]->Param(QStringLiteral("json_retorno")).ToString().toUtf8()).object();
    EXPECT_EQ(erro.value("errorCode").toString(), QStringLiteral("404"));
    EXPECT_EQ(erro.value("message").toString(), QStringLiteral("produto inválido"));
}

TEST_F(Conexao, RespostaForaDoPadraoFalhaERegistraARespostaEAMensagem)
{
    // Neither "message" nor "mensagem" is present, so the reply breaks the expected form although
    // its status is "OK".
    Responde(200, R"({"status":"OK","texto":"sem a outra"})");
    EXPECT_EQ(Falha(), kSemPadrao);
    const auto logs = Logs();
    // One row here, against two for a well-formed reply with another status: the reply is judged
    // before anything is logged as concluded.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(logs[0]->Param(QStringLiteral("json_retorno")).ToString(), QStringLiteral(R"({"status":"OK","texto":"sem a outra"})"));
    // The two columns differ on this path: one keeps the raw reply as evidence, the other the
    // explanation given to the caller.
    EXPECT_EQ(logs[0]->Param(QStringLiteral("mensagem_retorno")).ToString(), kSemPadrao);
}

// HTTP error replies answer, without failing, their body (an empty 403 the error object),
// logged under their status with no reply text.
TEST_F(Conexao, RespostasDeErroHttpDevolvemOCorpoSemFalhar)
{
    Responde(403, "");
    int status = 0;
    const QJsonObject erro = QJsonDocument::fromJson(Chama(QStringLiteral("I"), QStringLiteral("N"), &status).toUtf8()).object();
    EXPECT_EQ(status, 403);
    EXPECT_EQ(erro.value("message").toString(), QStringLiteral("403 : Permissão negada"));
    EXPECT_EQ(erro.value("status").toString(), QStringLiteral("Erro"));
    // A body that is not JSON is returned word for word, so the form demanded of a 200 reply is
    // not demanded here.
    Responde(403, "proibido");
    EXPECT_EQ(Chama(), QStringLiteral("proibido"));
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 2u);
    // An empty and a null QString compare equal, so this accepts either.
    EXPECT_EQ(logs[1]->Param(QStringLiteral("json_retorno")).ToString(), QString());
    EXPECT_EQ(logs[1]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
}

TEST_F(Conexao, SemUrlNadaEnviaNemRegistra)
{
    // The API row exists but its address is empty. The call then answers an error object and does
    // not throw, which is why Chama is used and not Falha.
    Api(QString());
    const QJsonObject erro = QJsonDocument::fromJson(Chama().toUtf8()).object();
    EXPECT_EQ(erro.value("message").toString(), QStringLiteral("URL API não informado."));
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_TRUE(Logs().empty());
}

TEST_F(Conexao, RecursoForaDoRegistroEChamadoMasNaoRegistrado)
{
    // The look-up finds no row, so there is no resource id to log under; the request itself still
    // goes out and succeeds.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)")).Returns({"ID_INTEGRACAO_RECURSO"}, {});
    EXPECT_EQ(Chama(), QStringLiteral("OK"));
    EXPECT_EQ(server.Requests.size(), 1);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(Conexao, SemASequenciaDoLogAChamadaFalhaComONome)
{
    db->DropSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"));
    // The message carries the sequence's full name, schema included, so the missing object can be
    // found from the error alone.
    EXPECT_EQ(Falha(), QStringLiteral("Sequence NORVA_MAT.SQ_INTEGRACAO_LOG não existe!"));
    EXPECT_TRUE(Logs().empty());
}

TEST_F(Conexao, ServidorForaDoArERegistradoComoConexaoRecusada)
{
    // Lives outside the block because the address has to outlast the server that supplied it.
    QString url;
    {
        HttpTestServer fechado;  // nobody listens on its port once it is gone
        ASSERT_TRUE(fechado.ListenTls(Path("api.crt"), Path("api.key")));
        url = fechado.BaseUrl() + "/";
    }
    Api(url);
    const QString falha = Falha();
    // Only the start is compared, leaving the wording after the error number open.
    EXPECT_TRUE(falha.startsWith(QStringLiteral("Socket Error # 10061"))) << falha.toStdString();
    const auto logs = Logs();
    // The number of rows is left open here; the first one must tell of the refused connection.
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Conexão Recusada (Servidor não está online)"));
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO"))->Param(QStringLiteral("ultima_mensagem")).ToString(),
              QStringLiteral("Não Houve Integração"));
}

TEST_F(Conexao, ServidorQueNuncaRespondeDesisteNoPrazo)
{
    // The connection is accepted and the request read, but no reply follows, so the deadline set
    // in Chama is what ends the call.
    server.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.neverAnswer = true;
        return r;
    };
    const QString falha = Falha();
    EXPECT_FALSE(falha.isEmpty());
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    // A timeout is logged as pending on the client, unlike a refused connection, which has a text
    // of its own.
    EXPECT_EQ(logs[0]->Param(QStringLiteral("situacao")).ToString(), QStringLiteral("Integração Pendente (Cliente)"));
}

// Without the module's trusted authority the server's certificate is refused: nothing
// reaches it.
TEST_F(Conexao, CertificadoNaoConfiavelERecusado)
{
    // Undoes the trust that SetUp established. The server keeps running, so the certificate is the
    // one thing that differs from a successful call.
    EsqueceCertificado();
    EXPECT_FALSE(Falha().isEmpty());
    // The TLS handshake comes before any HTTP data, so a refused certificate means that not even
    // the headers, with their credentials, were sent.
    EXPECT_TRUE(server.Requests.isEmpty());
}

TEST_F(Conexao, ConsultaEnviaGetSemCorpoEPatchComCorpo)
{
    // Chama hands over the same body for each letter, so the empty GET body below is the module's
    // doing.
    Chama(QStringLiteral("G"));
    Chama(QStringLiteral("P"));
    Chama(QStringLiteral("D"));
    Chama(QStringLiteral("U"));
    ASSERT_EQ(server.Requests.size(), 4);
    EXPECT_EQ(server.Requests[0].method, QByteArray("GET"));
    EXPECT_TRUE(server.Requests[0].body.isEmpty());
    EXPECT_EQ(server.Requests[1].method, QByteArray("PATCH"));
    EXPECT_FALSE(server.Requests[1].body.isEmpty());
    EXPECT_EQ(server.Requests[2].method, QByteArray("DELETE"));
    EXPECT_EQ(server.Requests[3].method, QByteArray("PUT"));
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("CONSULTA"));
    EXPECT_EQ(logs[1]->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("PATCH"));
    EXPECT_EQ(logs[2]->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("EXCLUSÃO"));
    EXPECT_EQ(logs[3]->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("ALTERAÇÃO"));
    EXPECT_EQ(RetornaOperacao(QStringLiteral("D")), QStringLiteral("delete"));
    EXPECT_EQ(RetornaOperacao(QStringLiteral("I")), QStringLiteral("insert"));
    // The query letter gives "update" here, although the log calls the same letter "CONSULTA": the
    // two mappings are separate.
    EXPECT_EQ(RetornaOperacao(QStringLiteral("G")), QStringLiteral("update"));
    // An empty letter is an error and does not fall back to a default operation.
    EXPECT_THROW(RetornaCodigoOperacao(QString()), Exception);
}

} // namespace
