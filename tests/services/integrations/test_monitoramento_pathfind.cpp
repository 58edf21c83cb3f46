// The trip-monitoring screen under layout "P" (PathFind) on the demo database, against a
// loopback HTTPS PathFind: the JSON login and its token's reuse, the loading confirmed,
// the release asked for, queried and reverted, the state checks, the log rows and the
// failures that stop a press.
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/services/integrations/MonitoramentoTeste.h"
#include "tests/support/SalvaTela.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "services/integrations/U_MonitoramentoViagem.h"
#include <QtCore/QJsonDocument>

namespace {

// The shared suite supplies the server, its scripted replies and the demo database; this class
// adds the PathFind setup and the state helpers. Tests script replies with Responde, press a
// button on the screen and read the requests, the lines, the load list's state and the log.
class MonitoramentoPathFind : public SuiteMonitoramento<MonitoramentoPathFind> {
protected:
    void SetUp() override
    {
        Sobe();
        // An ASSERT that fails inside Sobe returns from Sobe alone, so SetUp has to ask for the
        // failure itself before it uses the database.
        if (HasFatalFailure()) return;
        Prepara();
    }
    // Separate from SetUp so that a test which replaces the database can run it again. It also
    // scripts the replies of a send that succeeds from login to release.
    void Prepara()
    {
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'P', ID_API_CARGA_PATHFIND = 50 WHERE CODIGO_EMPRESA = 1"));
        // Maps resource names to paths. The names are looked up as text and two of them differ by
        // one letter: consultarliberacaoViagem leads to the release path, consultaliberacaoViagem
        // to the status path that the query tests expect. The screen puts the order's route in
        // place of :idRoute, so route 777 gives /api/routes/777/release.
        RegistraApi("PathFind", QStringLiteral("norva"), QStringLiteral("uuid-secreto"),
                    {{QStringLiteral("Authenticate"), QStringLiteral("/auth")},
                     {QStringLiteral("confirmarCarregamento"), QStringLiteral("/loading")},
                     {QStringLiteral("consultarliberacaoViagem"), QStringLiteral("/routes/:idRoute/release")},
                     {QStringLiteral("liberarViagem"), QStringLiteral("/routes/:idRoute/release")},
                     {QStringLiteral("consultaliberacaoViagem"), QStringLiteral("/routes/:idRoute/status")},
                     {QStringLiteral("reverterliberacaoViagem"), QStringLiteral("/routes/:idRoute/revert")}});
        // The one order that gets a route and a point of interest here. Order 2001 receives its
        // own in the test with two routes.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 777, ROTA_MONITORAMENTO_POI = 'POI-A' WHERE SEQUENCIAL_PEDIDO = 2000"));
        Responde("POST /api/auth", 200, R"({"token":"tk-novo"})");
        Responde("POST /api/loading", 200, R"({"ok":true})");
        // 202 is the code that counts as an accepted release; a 200 here would make the default
        // send fail.
        Responde("POST /api/routes/777/release", 202, R"({"status":"PENDING"})");
    }
    // Runs after every test of the suite, so a secret written by any of the presses is caught even
    // where the test itself looks at something else. The rows are read before Desce takes the
    // environment down.
    void TearDown() override
    {
        // The uuid (the API's password) and the token never reach a log row.
        if (demo)
            for (const QString& l : Valores(QStringLiteral("SELECT JSON_ENVIO || ' ' || JSON_RETORNO || ' ' || MENSAGEM_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG"))) {
                EXPECT_FALSE(l.contains(QStringLiteral("uuid-secreto"))) << l.toStdString();
                EXPECT_FALSE(l.contains(QStringLiteral("tk-novo"))) << l.toStdString();
            }
        Desce();
    }
    // Writes the load list's state directly, to start a press from any state. This overload would
    // hide the suite's reader of the same name, which the using declaration below brings back.
    void Estado(const char* s)
    {
        Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '%1' WHERE SEQUENCIAL_ROMANEIO = 1000").arg(QString::fromLatin1(s)));
    }
    using SuiteMonitoramento::Estado;
    // Gives the first request with that method and path, such as "POST /api/loading", or null when
    // there was none. The pointer leads into the server's own list, so it is good only until the
    // list is cleared or receives another request.
    const HttpTestRequest* Pedido(const QByteArray& chave) const
    {
        // The loop variable is a reference for that reason: the address of a copy would be
        // dangling after the return.
        for (const HttpTestRequest& r : servidor.Requests)
            if (r.method + ' ' + r.target == chave) return &r;
        return nullptr;
    }
};

TEST_F(MonitoramentoPathFind, SendLogsInConfirmsTheLoadingAndAsksForTheRelease)
{
    auto t = Tela();
    EXPECT_EQ(t->Caption(), QStringLiteral("Integração Monioramento de Viagem - PathFind"));
    EXPECT_EQ(t->vIdApi, 50);
    EXPECT_EQ(t->dbRomaneio->Caption(), QStringLiteral("1000"));
    EXPECT_EQ(t->dbCodTransportador->Caption(), QStringLiteral("10"));   // the driver's code under "P"
    EXPECT_EQ(t->dbPlaca->Caption(), QStringLiteral("FRG2B45"));
    t->btn_Envia->Click();

    // The list also fixes the order. The loading needs the token of the login, and the release is
    // asked for once the loading is confirmed.
    EXPECT_EQ(Pedidos(), (QList<QByteArray>{"POST /api/auth", "POST /api/loading", "POST /api/routes/777/release"}));
    const HttpTestRequest* login = Pedido("POST /api/auth");
    ASSERT_TRUE(login);
    // Compared as exact text, so the order of the members and the spacing count as well as the
    // values.
    EXPECT_EQ(login->body, QByteArray(R"({"operationCode":"OP1","userCode":"norva","uuid":"uuid-secreto"})"));
    EXPECT_EQ(login->Header("content-type"), QByteArray("application/json"));
    const HttpTestRequest* carga = Pedido("POST /api/loading");
    ASSERT_TRUE(carga);
    // One array element per send, with the route as a string although the column was set from a
    // number.
    EXPECT_EQ(carga->body, QByteArray(R"([{"idRoute":"777","pois":["POI-A"]}])"));
    EXPECT_EQ(carga->Header("authorization"), QByteArray("Bearer tk-novo"));
    EXPECT_EQ(Pedido("POST /api/routes/777/release")->body, QByteArray("{}"));

    // Two steps in one press: the confirmed loading takes the state to 1 and the accepted release
    // to 2. The test of the failed release shows the state between them.
    EXPECT_EQ(Estado(), QStringLiteral("2"));
    // Only the Trafegus trip creation marks the trip as created.
    EXPECT_FALSE(t->vViagemFaturada);
    // The token is kept in the API's row, where the next press finds it and can skip the login.
    EXPECT_EQ(Valores(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 50")), QStringList{QStringLiteral("tk-novo")});
    // One row per request, in the order of the requests.
    EXPECT_EQ(Identificadores(), (QStringList{QStringLiteral("Atualização Token INCLUSÃO | Integração Concluida"),
                                              QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO | Integração Concluida"),
                                              QStringLiteral("Liberação de Viagem Concluído INCLUSÃO | Integração Concluida")}));
    // The log holds the login's body with the password replaced by asterisks, while the request
    // checked above carried the real one.
    EXPECT_EQ(Valores(QStringLiteral("SELECT JSON_ENVIO FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")).value(0),
              QStringLiteral(R"({"operationCode":"OP1","userCode":"norva","uuid":"************"})"));
    // The list constructor repeats the value three times: the three rows are all filed under the
    // load list's number, the login's included.
    EXPECT_EQ(Valores(QStringLiteral("SELECT CHAVE FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList(3, QStringLiteral("1000")));
    EXPECT_EQ(Linhas(*t), (QStringList{QStringLiteral("B:Executando Autenticação"), QStringLiteral("B:Integração Monitoramento de Viagens.."),
                                       QStringLiteral("B:Enviando Carregamento dos Pedidos"), QStringLiteral("G:Carregamento de Pedidos confirmado"),
                                       QStringLiteral("B:Enviando Liberação de Viagem"),
                                       QStringLiteral("H:Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                                      "Liberada pelo sistema de monitoramento")}));
    t->Show();
    EXPECT_TRUE(SalvaTela(t->Widget()->grab().toImage(), QStringLiteral("monitoramento_pathfind.png")));
}

TEST_F(MonitoramentoPathFind, TwoRoutesSendTheFirstRouteAndEveryPoint)
{
    // Moves a second order into load list 1000 with a route and a point of its own.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1000, ROTA_MONITORAMENTO_ID = 888, ROTA_MONITORAMENTO_POI = 'POI-B' "
                           "WHERE SEQUENCIAL_PEDIDO = 2001"));
    auto t = Tela();
    t->btn_Envia->Click();
    const HttpTestRequest* carga = Pedido("POST /api/loading");
    ASSERT_TRUE(carga);
    const QJsonDocument d = QJsonDocument::fromJson(carga->body);
    ASSERT_TRUE(d.isArray());
    // One element goes out for the two orders: a single idRoute, but the points of both.
    EXPECT_EQ(d.array().size(), 1);
    const QString rota = d.array().at(0).toObject().value(QStringLiteral("idRoute")).toString();
    // Either route is accepted, so the test does not depend on the order in which the database
    // returns the orders.
    EXPECT_TRUE(rota == QStringLiteral("777") || rota == QStringLiteral("888")) << rota.toStdString();
    EXPECT_EQ(d.array().at(0).toObject().value(QStringLiteral("pois")).toArray().size(), 2);
}

// Each reply against what the service must answer: only 200 confirms, only 202 releases.
TEST_F(MonitoramentoPathFind, EachReplyIsJudgedByItsOwnCodeOrText)
{
    // The state before and after is that of the load list. The key names both the reply to script
    // and the request that must have been made.
    struct Caso {
        const char* nome;
        const char* estadoAntes;
        int botao;  // 0 Envia, 1 Resolve, 2 Cancela
        const char* chave;
        int status;
        const char* corpo;
        const char* estadoDepois;
        const char* linha;
    };
    // The loading and the release are judged by code: 201 and 200 are successes in HTTP yet count
    // as failures here, and the state stays. The query is judged by its status text, where "DONE"
    // wins even with a 404 and "done" remains pending. A failed step shows the reply's body in its
    // red line.
    const Caso casos[] = {
        {"loading 201 fails", "0", 0, "POST /api/loading", 201, R"({"x":1})", "0",
         R"(R:Atenção! Falha na Confirmação do Carregamento de Pedidos - {"x":1}, verique no console de integração)"},
        {"release 200 fails", "1", 1, "POST /api/routes/777/release", 200, R"({"status":"OK"})", "1",
         R"(R:Atenção! Falha na Liberação da Viagem - {"status":"OK"})"},
        {"query DONE releases even on 404", "2", 1, "GET /api/routes/777/status", 404, R"({"status":"DONE"})", "3",
         "G:Processo de Liberação de Viagem Concluído"},
        {"query done in lower case is pending", "2", 1, "GET /api/routes/777/status", 200, R"({"status":"done"})", "2",
         "H:Processo de Liberação Viagem pendente no Pathfind"},
        {"query without status fails", "2", 1, "GET /api/routes/777/status", 200, R"({"x":"DONE"})", "2",
         R"(R:Atenção! Falha na Liberação da Viagem - {"x":"DONE"})"},
        {"revert REVERTED goes back to 0", "3", 2, "POST /api/routes/777/revert", 200, R"({"status":"REVERTED"})", "0",
         "G:Liberação de Viagem Cancelada"},
        {"revert refused keeps 3", "3", 2, "POST /api/routes/777/revert", 400, R"({"status":"FAILED"})", "3",
         R"(R:statuscode: 400 error: {"status":"FAILED"})"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The database serves the whole table, so the rows and the state left by the case before
        // are replaced first.
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
        Estado(c.estadoAntes);
        servidor.Requests.clear();
        // Overrides the reply scripted in Prepara and stays in force for the rest of the loop. The
        // later cases do not use the loading, and the release is pressed for only in its own case,
        // so nothing leaks between them.
        Responde(c.chave, c.status, c.corpo);
        // Created before the screen, so the scripted answer is still there for as long as the
        // screen can ask.
        DialogScript dialogs;
        auto t = Tela();
        if (c.botao == 0) t->btn_Envia->Click();
        if (c.botao == 1) t->btnCorrige->Click();
        if (c.botao == 2) {
            // The cancel asks for confirmation first, so the answer has to be in place before the
            // click.
            dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
            t->btnCancela->Click();
        }
        EXPECT_EQ(Estado(), QString::fromLatin1(c.estadoDepois));
        EXPECT_TRUE(Linhas(*t).contains(QString::fromUtf8(c.linha))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
        // Looks for the request among the others, as a press may log in first: the first case
        // does, and the later ones can reuse the token it stored.
        EXPECT_TRUE(Pedidos().contains(QByteArray(c.chave)));
        EXPECT_FALSE(t->vViagemFaturada);
    }
}

TEST_F(MonitoramentoPathFind, AFailedReleaseAfterTheLoadingKeepsStateOneForTheResolve)
{
    // The login and the loading keep their good replies, so the failure falls exactly between the
    // two state changes of a send.
    Responde("POST /api/routes/777/release", 500, R"({"error":"down"})");
    auto t = Tela();
    t->btn_Envia->Click();
    // The confirmed loading is kept as state 1 rather than undone, which is what tells Resolve
    // where to go on.
    EXPECT_EQ(Estado(), QStringLiteral("1"));
    EXPECT_FALSE(t->vViagemFaturada);
    // The release failed inside the send: its own red line, then the button's (empty after the silent abort).
    const QStringList l = Linhas(*t);
    EXPECT_TRUE(l.contains(QStringLiteral("R:Atenção! Falha na Liberação da Viagem - "))) << l.join(QLatin1Char('\n')).toStdString();
    // The button files the failure row under the release's own name ("liberarViagem"),
    // with no status (the server error raised before a reply was read).
    EXPECT_EQ(Identificadores().mid(1), (QStringList{QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO | Integração Concluida"),
                                                     QStringLiteral("Liberação de Viagem Pendente INCLUSÃO | ERRO DESCONHECIDO")}));
    Responde("POST /api/routes/777/release", 202, "{}");
    servidor.Requests.clear();
    // From state 1 Resolve asks for the release alone. Neither the login nor the loading is
    // repeated, and the accepted reply takes the state to 2.
    t->btnCorrige->Click();
    EXPECT_EQ(Pedidos(), QList<QByteArray>{"POST /api/routes/777/release"});   // the token is reused
    EXPECT_EQ(Estado(), QStringLiteral("2"));
}

TEST_F(MonitoramentoPathFind, AStoredTokenIsReusedFor120MinutesFromTheResourcesPointer)
{
    // The age of the stored token in minutes, and whether a press at that age must log in again.
    struct Caso {
        double minutos;
        bool pedeToken;
    };
    // One minute either side of the limit: at 119 the stored token is used, at 121 a new one is
    // fetched.
    for (const Caso c : {Caso{119, false}, Caso{121, true}}) {
        SCOPED_TRACE(c.minutos);
        // Needed on the second round, since the first one ended in state 2, where Envia is
        // refused.
        Estado("0");
        Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = 'tk-guardado' WHERE ID_INTEGRACAO_API = 50"));
        // The age of the token is not stored with it. It is taken from the pointer of the
        // Authenticate resource, a time stamp that is set back here by the case's minutes.
        Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '%1' WHERE NOME_RECURSO = 'Authenticate' AND ID_INTEGRACAO_API = 50")
                    .arg(PonteiroHa(c.minutos)));
        servidor.Requests.clear();
        auto t = Tela();
        t->btn_Envia->Click();
        EXPECT_EQ(Pedidos().contains("POST /api/auth"), c.pedeToken);
        // Stops the test when there was no loading, as the next line uses the pointer.
        ASSERT_NE(Pedido("POST /api/loading"), nullptr);
        EXPECT_EQ(Pedido("POST /api/loading")->Header("authorization"), c.pedeToken ? QByteArray("Bearer tk-novo") : QByteArray("Bearer tk-guardado"));
        // A new token moves the pointer to now.
        EXPECT_EQ(Valores(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Authenticate' AND ID_INTEGRACAO_API = 50")).value(0),
                  c.pedeToken ? PonteiroHa(0) : PonteiroHa(c.minutos));
    }
}

// Layout "X" logs in with an OAuth 2.0 password grant: three form fields, none of them
// in the log row, whose request text is the empty object; the token is "access_token".
TEST_F(MonitoramentoPathFind, RavexLogsInWithAPasswordGrant)
{
    // Ravex is pointed at the same API row 50, so the user, the password and the Authenticate
    // resource registered by Prepara serve this layout too.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 50 WHERE CODIGO_EMPRESA = 1"));
    Responde("POST /api/auth", 200, R"({"access_token":"tk-ravex","token_type":"bearer"})");
    auto t = Tela();
    EXPECT_EQ(t->Caption(), QStringLiteral("Integração Monioramento de Viagem - Ravex"));
    t->btn_Envia->Click();
    // The login is the single request of this press. The check stops the test on a mismatch
    // because the login is used through its pointer below.
    ASSERT_EQ(Pedidos(), QList<QByteArray>{"POST /api/auth"});
    const HttpTestRequest* login = Pedido("POST /api/auth");
    EXPECT_TRUE(login->Header("content-type").startsWith("application/x-www-form-urlencoded")) << login->Header("content-type").toStdString();
    // The fields are sorted before the comparison, so their order in the body does not matter;
    // their number and values do.
    QStringList campos = QString::fromUtf8(login->body).split(QLatin1Char('&'));
    campos.sort();
    EXPECT_EQ(campos, (QStringList{QStringLiteral("grant_type=password"), QStringLiteral("password=uuid-secreto"), QStringLiteral("username=norva")}));
    EXPECT_EQ(t->accessToken, QStringLiteral("tk-ravex"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 50")), QStringList{QStringLiteral("tk-ravex")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT JSON_ENVIO FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("{}")});
    // TearDown looks for the PathFind token, so this layout's token needs a check of its own in
    // the stored reply.
    for (const QString& l : Valores(QStringLiteral("SELECT JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG")))
        EXPECT_FALSE(l.contains(QStringLiteral("tk-ravex"))) << l.toStdString();
}

// A token fetch that fails ends the press: no token, the stored one's validity not
// extended, one failure row with 999.
TEST_F(MonitoramentoPathFind, AFailedTokenFetchGivesNoTokenAndStopsTheSend)
{
    // The last member makes the server accept the request and leave it unanswered.
    struct Caso {
        const char* nome;
        int status;
        const char* corpo;
        bool semResposta;
    };
    const Caso casos[] = {
        {"no token member", 200, R"({"message":"ok"})", false},
        {"not JSON", 200, "<html>", false},
        {"never answers", 200, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
        // Set to 500 minutes ago, well past the 120, so that the press has to log in. It is set
        // again for each case because the failure row of the case before moved it to now.
        Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '%1' WHERE NOME_RECURSO = 'Authenticate' AND ID_INTEGRACAO_API = 50").arg(PonteiroHa(500)));
        Responde("POST /api/auth", c.status, c.corpo);
        // Assigned in each round, also as false, so that the entry matches its case whatever was
        // scripted before.
        respostas["POST /api/auth"].neverAnswer = c.semResposta;
        servidor.Requests.clear();
        auto t = Tela();
        // A short limit, so that the case without an answer fails quickly and does not hold up the
        // run.
        t->vTempoResposta = 300;
        t->btn_Envia->Click();
        // The login is the last request: without a token neither the loading nor the release is
        // tried.
        EXPECT_EQ(Pedidos(), QList<QByteArray>{"POST /api/auth"});
        EXPECT_TRUE(t->accessToken.isEmpty());
        EXPECT_TRUE(t->vErro);
        EXPECT_EQ(t->vIdentificador, QStringLiteral("Validação Token Pendente"));
        // The red line ends with the body that was received, "<html>" for instance, and with
        // nothing when no answer came.
        EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Erro ao executar ") + (c.semResposta ? QString() : QString::fromUtf8(c.corpo))))
            << Linhas(*t).join(QLatin1Char('\n')).toStdString();
        // The row is filed as "Falha" although two of the cases were answered with a 200: a reply
        // without a usable token counts as no success, whatever its code.
        EXPECT_EQ(Identificadores(), QStringList{QStringLiteral("Atualização Token Falha INCLUSÃO | Integração Pendente (Falha)")});
        EXPECT_TRUE(Valores(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 50")).value(0).isEmpty());
        // The failure row moves the resource's pointer like any other: the stored token
        // is then reused for the next 120 minutes.
        EXPECT_EQ(Valores(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Authenticate' AND ID_INTEGRACAO_API = 50")).value(0),
                  PonteiroHa(0));
        // The state column was not written at all, so it reads as an empty text rather than "0".
        EXPECT_EQ(Estado(), QString());
    }
}

// The token reply's status is not judged: a refusal that still carries the member gives
// the token, which is stored, and the send goes on with it.
TEST_F(MonitoramentoPathFind, ATokenReplyIsTakenWhateverItsStatus)
{
    // An old pointer again, to make the press fetch a token.
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '%1' WHERE NOME_RECURSO = 'Authenticate' AND ID_INTEGRACAO_API = 50").arg(PonteiroHa(500)));
    Responde("POST /api/auth", 401, R"({"token":"tk-recusado"})");
    auto t = Tela();
    t->btn_Envia->Click();
    EXPECT_EQ(t->accessToken, QStringLiteral("tk-recusado"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT TOKEN FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 50")), QStringList{QStringLiteral("tk-recusado")});
    // The loading goes out with the token of the 401 reply, which shows that the press went on.
    ASSERT_NE(Pedido("POST /api/loading"), nullptr);
    EXPECT_EQ(Pedido("POST /api/loading")->Header("authorization"), QByteArray("Bearer tk-recusado"));
    // The status still decides how the row is filed: 401 gives "Cliente", under the identifier of
    // a token that was obtained and not under that of a failed one.
    EXPECT_EQ(Identificadores().value(0), QStringLiteral("Atualização Token INCLUSÃO | Integração Pendente (Cliente)"));
}

// Configuration that is missing stops the press before anything is sent, with its message.
TEST_F(MonitoramentoPathFind, MissingConfigurationIsRefusedWithItsMessage)
{
    struct Caso {
        const char* nome;
        const char* sql;
        const char* linha;
    };
    // Each case breaks one thing in a setup that otherwise works. The messages are compared as
    // whole lines, so the blank that ends the last two belongs to them.
    const Caso casos[] = {
        {"no API id", "UPDATE NORVA_VEN.PARAMETROS SET ID_API_CARGA_PATHFIND = NULL WHERE CODIGO_EMPRESA = 1",
         "R:Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"},
        {"no credentials", "UPDATE NORVA_MAT.INTEGRACAO_API SET SENHA = NULL", "R:Atenção, recurso login não parametrizado no Console de Integração"},
        {"no login resource", "DELETE FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Authenticate' AND ID_INTEGRACAO_API = 50",
         "R:Atenção, recurso Authenticate não parametrizado na API 50, verifique no console de Integração."},
        {"an order without route", "UPDATE NORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = NULL WHERE SEQUENCIAL_PEDIDO = 2000",
         "R:Atenção, pedido 2000 não possui id de monitoramento informado "},
        {"no point of interest", "UPDATE NORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_POI = NULL WHERE SEQUENCIAL_PEDIDO = 2000",
         "R:Atenção, pedido 2000 não possui poi de monitoramento informado "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        demo.reset();  // a fresh demo database
        demo = std::make_unique<DemoEmbutido>();
        // Run again because the new database has lost the API, its resources and the order's
        // route.
        Prepara();
        Executa(QString::fromUtf8(c.sql));
        servidor.Requests.clear();
        auto t = Tela();
        t->btn_Envia->Click();
        EXPECT_TRUE(Linhas(*t).contains(QString::fromUtf8(c.linha))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
        // Not even the login went out, so the orders' routes and points are checked before a token
        // is asked for.
        EXPECT_TRUE(Pedidos().isEmpty());
        EXPECT_EQ(Estado(), QString());
        EXPECT_FALSE(t->vViagemFaturada);
    }
}

// The state checks by layout, state and button: the messages shown and whether the press goes on.
TEST_F(MonitoramentoPathFind, TheStateChecksRefuseByLayoutStateAndButton)
{
    // Gives layout "T" an API of its own, so that its cases reach the state checks and are not
    // refused for a missing one. Layout "X" gets none and answers with that message.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_API_CARGA_TRAFEGUS = 51, CODIGO_PGR_PADRAO = 9 WHERE CODIGO_EMPRESA = 1"));
    // segue tells whether the press may go on; the message is null where nothing may be shown.
    struct Caso {
        const char* layout;
        const char* estado;
        const char* botao;
        bool segue;
        const char* mensagem;
    };
    // The same state means different things by layout: 3 is a released trip under "P", which can
    // be cancelled, and a cancelled one under "T", which cannot. "Z" is no layout of the screen; a
    // state 0 is refused for Resolve there and accepted for Envia.
    const Caso casos[] = {
        {"P", "0", "Envia", true, nullptr},
        {"P", "1", "Envia", true, nullptr},
        {"P", "2", "Envia", false, "Viagem em Liberação, utilize a opção Resolve"},
        {"P", "3", "Envia", false, "Viagem Liberada"},
        {"P", "0", "Resolve", false, "Atenção, viagem não enviada, utilize o botão Envia"},
        {"P", "3", "Resolve", false, "Viagem Liberada"},
        {"P", "2", "Cancela", false, "Atenção viagem não liberada!"},
        {"P", "3", "Cancela", true, nullptr},
        {"T", "0", "Envia", true, nullptr},
        {"T", "1", "Envia", false, "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"T", "2", "Envia", false, "Atenção Viagem Enviada!"},
        {"T", "3", "Envia", false, "Atenção Viagem Cancelada"},
        {"T", "0", "Resolve", false, "Atenção, viagem não enviada, utilize o botão Envia"},
        {"T", "3", "Cancela", false, "Atenção, Viagem Cancelada"},
        {"T", "2", "Cancela", true, nullptr},
        {"X", "0", "Resolve", false, "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
                                     "Comerciais, aba Sistema Monitoramento"},
        {"Z", "0", "Resolve", false, "Atenção, viagem não enviada, utilize o botão Envia"},
        {"Z", "0", "Envia", true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.estado + " " + c.botao);
        Estado(c.estado);
        auto t = Tela();
        // The check is called directly, so the name that a click would have given has to be set by
        // hand.
        t->actionButton = QString::fromLatin1(c.botao);
        // Cleared first, so that a true value afterwards can come from the check alone.
        t->vErro = false;
        EXPECT_EQ(t->ValidaParametrizacao(50, QString::fromLatin1(c.layout)), c.segue);
        EXPECT_EQ(t->vErro, !c.segue);
        if (c.mensagem) EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:") + QString::fromUtf8(c.mensagem))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
        // A press that may go on leaves no line behind.
        if (c.segue) EXPECT_TRUE(Linhas(*t).isEmpty());
    }
}

TEST_F(MonitoramentoPathFind, ResolveWithoutApiShowsBothMessages)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_API_CARGA_PATHFIND = NULL WHERE CODIGO_EMPRESA = 1"));
    // State 0 adds the second reason for a refusal. The missing API does not end the checks, so
    // both messages appear, the API's first.
    Estado("0");
    auto t = Tela();
    t->btnCorrige->Click();
    const QStringList l = Linhas(*t);
    // Compares the first two lines and leaves open what may follow them.
    EXPECT_EQ(l.mid(0, 2), (QStringList{QStringLiteral("R:Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                                                       "Parâmetros Comerciais, aba Sistema Monitoramento"),
                                        QStringLiteral("R:Atenção, viagem não enviada, utilize o botão Envia")}));
    EXPECT_TRUE(Pedidos().isEmpty());
}

// While the manager e-document screen is visible the lines go to its log.
TEST_F(MonitoramentoPathFind, WithTheManagerScreenVisibleTheLinesGoToItsLog)
{
    // The callbacks below hold references to these two locals, so they must not be called after
    // the test has returned.
    QStringList edoc;
    bool visivel = true;
    // Registers two functions: one tells whether the other screen is visible, the other takes a
    // line and its colour, which this test ignores.
    RegistraLogTelaEdocMonitoramento({[&] { return visivel; }, [&](const QString& s, TColor) { edoc << s; }});
    auto t = Tela();
    t->btn_Envia->Click();
    // Takes the registration back before its locals go out of scope; it is global and would
    // otherwise reach into later tests.
    RegistraLogTelaEdocMonitoramento({});
    // The lines are moved, not copied: the screen's own memo stays blank.
    EXPECT_TRUE(t->memoRetorno->Lines().Text().trimmed().isEmpty());
    EXPECT_TRUE(edoc.contains(QStringLiteral("Carregamento de Pedidos confirmado")));
    EXPECT_FALSE(t->vViagemFaturada);
}

// The log writer: the state by status, the 2000-character cut and the pointer.
TEST_F(MonitoramentoPathFind, TheLogWriterFilesEachRowByItsStatus)
{
    // A resource with an old, fixed pointer, so that a move of the pointer would be noticed below.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, "
                           "PONTEIRO_INTEGRACAO) VALUES (590, 50, 'obterRotas', '/rotas', '01/01/2020 00:00:00')"));
    auto t = Tela();
    struct Caso {
        int status;
        const char* situacao;
        int resolve;
    };
    // The values sit at the edges of the ranges: 200 to 299 is done, 300 to 414 is the client's,
    // while 415 and 0 fall outside the known ones. 503 and 999 stand for the server's errors and
    // for a failure without a usable reply. The last column is 0 for the done rows and 1 for the
    // rest.
    const Caso casos[] = {{200, "Integração Concluida", 0},           {299, "Integração Concluida", 0},
                          {300, "Integração Pendente (Cliente)", 1},  {414, "Integração Pendente (Cliente)", 1},
                          {415, "ERRO DESCONHECIDO", 1},              {0, "ERRO DESCONHECIDO", 1},
                          {503, "Integração Pendente (Servidor)", 1}, {999, "Integração Pendente (Falha)", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
        // Operation 3 adds the word EXCLUSÃO after the identifier, so "Passo" is stored as "Passo
        // EXCLUSÃO".
        t->GravaLogIntegracao(QStringLiteral("confirmarCarregamento"), 3, QStringLiteral("Passo"), QStringLiteral("r"), QStringLiteral("e"),
                              QStringLiteral("1000"), c.status, 50);
        EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG")),
                  QStringList{QString::fromUtf8(c.situacao) + QStringLiteral("|") + QString::number(c.resolve) + QStringLiteral("|Passo EXCLUSÃO")});
    }
    Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
    // Longer than the 2000 characters kept of a reply, so the cut shows in the lengths.
    const QString longo(2500, QLatin1Char('x'));
    // Operation 7 has no word, so the identifier stays "Rotas". The reply and the message are cut
    // from 2500 to 2000 characters, while the request keeps its 2500.
    t->GravaLogIntegracao(QStringLiteral("obterRotas"), 7, QStringLiteral("Rotas"), longo, longo, QStringLiteral("1000"), 200, 50);
    // A resource that is not registered writes no row and raises nothing, which is why the list
    // below holds one row.
    t->GravaLogIntegracao(QStringLiteral("nao existe"), 0, QStringLiteral("Nada"), longo, longo, QStringLiteral("1000"), 200, 50);
    EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR || '|' || LENGTH(JSON_RETORNO) || '|' || LENGTH(MENSAGEM_RETORNO) || '|' || LENGTH(JSON_ENVIO) "
                                     "FROM NORVA_MAT.INTEGRACAO_LOG")),
              QStringList{QStringLiteral("Rotas|2000|2000|2500")});
    // A row for obterRotas leaves its pointer where it was, even with status 200.
    EXPECT_EQ(Valores(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 590")),
              QStringList{QStringLiteral("01/01/2020 00:00:00")});
    // Other resources have their pointer moved to the present. The empty identifier is on purpose,
    // for the last check.
    t->GravaLogIntegracao(QStringLiteral("confirmarCarregamento"), 0, QString(), QString(), QString(), QStringLiteral("1000"), 200, 50);
    EXPECT_EQ(Valores(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'confirmarCarregamento' AND ID_INTEGRACAO_API = 50")),
              QStringList{PonteiroHa(0)});
    // The second row, as the unknown resource wrote none. With no identifier the operation's word
    // stands alone, without a blank before it.
    EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")).value(1), QStringLiteral("INCLUSÃO"));
}

// Statuses from 400 to 499 raise an exception whose message tells the user what to verify; 399 and
// 500, just outside, pass. 400 and 404 share a message, 401 and 403 have their own, and the other
// client errors, such as 402 and 499, get the general one.
TEST_F(MonitoramentoPathFind, TheHttpStatusCheckRaisesForClientErrors)
{
    auto t = Tela();
    struct Caso {
        int status;
        const char* mensagem;
    };
    const Caso casos[] = {{400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
                          {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
                          {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
                          {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
                          {402, "Falha de Comunicação"},
                          {499, "Falha de Comunicação"},
                          {399, nullptr},
                          {500, nullptr},
                          {200, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        // A null message marks a status that must not raise.
        if (!c.mensagem) {
            EXPECT_NO_THROW(t->TrataStatusHttp(c.status));
            continue;
        }
        try {
            t->TrataStatusHttp(c.status);
            // Reached when the call returned normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

// The search works on the text alone, so this test needs neither the server nor the database and
// does without the fixture.
TEST(MonitoramentoCampoJson, TheFirstNonEmptyScalarInDocumentOrderWins)
{
    struct Caso {
        const char* json;
        const char* campo;
        const char* valor;
    };
    // An empty result means not found. Scalars come back as they are written, so 12.50 keeps its
    // last zero and null gives the word "null". A character outside ASCII becomes a question mark,
    // and a document that is an array at its root, or no JSON at all, gives an empty text and no
    // error.
    const Caso casos[] = {
        {R"({"a":{"codigo":"1"},"codigo":"2"})", "codigo", "1"},           // nested, earlier in the text
        {R"({"z":"x","codigo":"2","a":{"codigo":"1"}})", "codigo", "2"},   // document order, not name order
        {R"({"l":[{"codigo":"A"},{"codigo":"B"}]})", "codigo", "A"},       // the first element of an array
        {R"({"l":[{"x":1},{"codigo":"B"}]})", "codigo", ""},               // never the second
        {R"({"l":[],"codigo":"2"})", "codigo", ""},                         // an empty array ends the search
        {R"({"l":[1,2],"codigo":"2"})", "codigo", ""},                      // so does one of scalars
        {R"({"a":{"codigo":""},"codigo":"2"})", "codigo", "2"},            // an empty match ends only its object
        {R"({"CoDiGo ":"7"})", "codigo", "7"},                              // case and blanks of the name
        {R"({"nome":"Açougue"})", "nome", "A?ougue"},
        {R"({"n":12.50,"b":true,"z":null})", "n", "12.50"},
        {R"({"n":12.50,"b":true,"z":null})", "b", "true"},
        {R"({"n":12.50,"b":true,"z":null})", "z", "null"},
        {R"([{"codigo":"1"}])", "codigo", ""},
        {"não é json", "codigo", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CampoJsonTexto(QString::fromUtf8(c.json), QString::fromLatin1(c.campo)), QString::fromUtf8(c.valor)) << c.json;
}

// Has the demo connection check the screen's statements without running a send, so a statement
// that the demo database cannot take is found even when no other test reaches it.
TEST(MonitoramentoEmbutido, EveryStatementPreparesOnTheStandIn)
{
    // Declared before the connection and therefore destroyed after it: the database file is closed
    // before its directory is removed.
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    QStringList problemas;
    // Problems are collected rather than asserted one at a time, so a single run reports them
    // together, each with the first 120 characters of its statement.
    for (const QString& sql : MonitoramentoViagens::Comandos())
        for (const QString& p : conn->Check(sql)) problemas << p + QStringLiteral("\n    in: ") + sql.left(120);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
    // The count guards the loop, which would pass on an empty list, and it has to be updated along
    // with the list of statements.
    EXPECT_EQ(MonitoramentoViagens::Comandos().size(), 34);
}

// The fleet-tracking trip's statements and SafeTrace's.
TEST(MonitoramentoEmbutido, EveryTripStatementPreparesOnTheStandIn)
{
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    // Shared by both lists and not cleared in between, so a problem of the first list is reported
    // again by the second check.
    QStringList problemas;
    for (const QString& sql : MonitoramentoViagem::Comandos())
        for (const QString& p : conn->Check(sql)) problemas << p + QStringLiteral("\n    in: ") + sql.left(120);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
    EXPECT_EQ(MonitoramentoViagem::Comandos().size(), 7);
    for (const QString& sql : SafeTrace::Comandos())
        for (const QString& p : conn->Check(sql)) problemas << p + QStringLiteral("\n    in: ") + sql.left(120);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
    // Each list has its own count, so a statement missing from one cannot be made up for by an
    // extra one in the other.
    EXPECT_EQ(SafeTrace::Comandos().size(), 19);
}

}  // namespace
