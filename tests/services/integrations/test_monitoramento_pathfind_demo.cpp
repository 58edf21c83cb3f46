// The trip-monitoring screen on the demo's own PathFind rows (company 1 of layout "P",
// its registry rows, the routes and points of its orders) against the PathFind stand-in
// the demo's script starts, run here in process on a loopback HTTPS port: a whole trip
// from the loading to the revert, and a token the service never issued.
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "services/integrations/pathfind/PathFindHomologacao.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/services/integrations/MonitoramentoTeste.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

class MonitoramentoPathFindDemo : public SuiteApiHttps<MonitoramentoPathFindDemo> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ok);
        pathfind = std::make_unique<TPathFindHomologacao>(Path("api.crt"), Path("api.key"));
        ASSERT_TRUE(pathfind->Abre()) << pathfind->ErroAbertura().toStdString();
        qputenv("NORVA_INTEGRACOES_CAFILE", Path("api.crt").toUtf8());
        demo = std::make_unique<DemoEmbutido>();
        // What the host's demo set-up does with the address the script hands it.
        demo->Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = '%1' WHERE ID_INTEGRACAO_API = 70").arg(pathfind->Base()));
    }
    void TearDown() override
    {
        demo.reset();
        pathfind.reset();
        EsqueceCertificado();
    }
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> Tela(double romaneio)
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>(static_cast<TComponent*>(nullptr));
        t->vCodigoEmpresa = 1;
        t->vSequencialRomaneio = romaneio;
        t->FormShow(t.get());
        return t;
    }
    QString Estado(double romaneio)
    {
        return demo->Valores(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(romaneio)).value(0);
    }
    std::unique_ptr<TPathFindHomologacao> pathfind;
    std::unique_ptr<DemoEmbutido> demo;
};

TEST_F(MonitoramentoPathFindDemo, ADemoLoadListIsConfirmedReleasedQueriedAndReverted)
{
    DialogScript dialogs;
    auto t = Tela(1001);
    EXPECT_EQ(t->Caption(), QStringLiteral("Integração Monioramento de Viagem - PathFind"));
    EXPECT_EQ(t->vIdApi, 70);

    t->btn_Envia->Click();
    EXPECT_EQ(Estado(1001), QStringLiteral("2")) << t->memoRetorno->Lines().Text().toStdString();
    EXPECT_EQ(pathfind->EstadoRota(QStringLiteral("7001")), QStringLiteral("PENDING"));
    EXPECT_FALSE(t->vViagemFaturada);
    t->Show();
    EXPECT_TRUE(SalvaTela(t->Widget()->grab().toImage(), QStringLiteral("monitoramento_pathfind_demo.png")));

    t->btnCorrige->Click();
    EXPECT_EQ(Estado(1001), QStringLiteral("3"));
    EXPECT_EQ(pathfind->EstadoRota(QStringLiteral("7001")), QStringLiteral("DONE"));

    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancela->Click();
    EXPECT_EQ(Estado(1001), QStringLiteral("0"));
    EXPECT_EQ(pathfind->EstadoRota(QStringLiteral("7001")), QStringLiteral("LOADED"));

    // The token of the login is reused for every later call of the 120 minutes.
    EXPECT_EQ(pathfind->Chamadas, (QStringList{QStringLiteral("POST /pathfind/auth 200"), QStringLiteral("POST /pathfind/loading 200"),
                                               QStringLiteral("POST /pathfind/routes/7001/release 202"),
                                               QStringLiteral("GET /pathfind/routes/7001/status 200"),
                                               QStringLiteral("POST /pathfind/routes/7001/revert 200")}));
    EXPECT_EQ(demo->Valores(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG WHERE CHAVE = '1001' ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("Atualização Token INCLUSÃO"), QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO"),
                           QStringLiteral("Liberação de Viagem Concluído INCLUSÃO"), QStringLiteral("Processo de Liberação de Viagem Concluído INCLUSÃO"),
                           QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO")}));
    // The demo's uuid never reaches a log row.
    for (const QString& l : demo->Valores(QStringLiteral("SELECT JSON_ENVIO || ' ' || JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG")))
        EXPECT_FALSE(l.contains(QStringLiteral("demo-uuid-0001"))) << l.toStdString();
}

// A stored token the service does not know: the loading is refused with 401 and the load
// list stays where it was.
TEST_F(MonitoramentoPathFindDemo, ATokenTheServiceNeverIssuedIsRefused)
{
    demo->Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = 'tk-alheio' WHERE ID_INTEGRACAO_API = 70"));
    demo->Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '%1' WHERE ID_INTEGRACAO_RECURSO = 701")
                      .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), demo->Agora - 10 / 1440.0)));
    auto t = Tela(1000);
    t->btn_Envia->Click();
    EXPECT_EQ(pathfind->Chamadas, QStringList{QStringLiteral("POST /pathfind/loading 401")});
    EXPECT_EQ(Estado(1000), QString());
    EXPECT_FALSE(t->vViagemFaturada);
    EXPECT_TRUE(t->memoRetorno->Lines().Text().contains(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - "
                                                                        "{\"message\":\"Unauthorized\"}")))
        << t->memoRetorno->Lines().Text().toStdString();
    EXPECT_EQ(demo->Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("Integração Pendente (Cliente)")});
}

// The stand-in answers as the service: a login without its members, a call without the
// token, a release of a route never loaded and a revert of a route not released.
TEST(PathFindHomologacao, RefusesWhatTheServiceRefuses)
{
    TPathFindHomologacao pf{QString(), QString()};
    auto pede = [&](const char* metodo, const char* caminho, const QByteArray& corpo, const QByteArray& token = {}) {
        TRequisicaoHttpsLocal r;
        r.metodo = metodo;
        r.caminho = caminho;
        r.corpo = corpo;
        r.cabecalhos.insert("content-type", "application/json");
        if (!token.isEmpty()) r.cabecalhos.insert("authorization", "Bearer " + token);
        return pf.Trata(r);
    };
    EXPECT_EQ(pede("POST", "/pathfind/auth", R"({"operationCode":"OP","userCode":"u"})").status, 401);
    EXPECT_EQ(pede("GET", "/pathfind/auth", {}).status, 405);
    const TRespostaHttpsLocal login = pede("POST", "/pathfind/auth", R"({"operationCode":"OP","userCode":"u","uuid":"x"})");
    ASSERT_EQ(login.status, 200);
    const QByteArray token = QJsonDocument::fromJson(login.corpo).object().value(QStringLiteral("token")).toString().toLatin1();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(pede("POST", "/pathfind/loading", R"([{"idRoute":"1","pois":["A"]}])").status, 401);
    EXPECT_EQ(pede("POST", "/pathfind/loading", R"([{"idRoute":"1","pois":[]}])", token).status, 400);
    EXPECT_EQ(pede("POST", "/pathfind/routes/9/release", "{}", token).status, 404);
    ASSERT_EQ(pede("POST", "/pathfind/loading", R"([{"idRoute":"1","pois":["A","B"]}])", token).status, 200);
    const TRespostaHttpsLocal revert = pede("POST", "/pathfind/routes/1/revert", "{}", token);
    EXPECT_EQ(revert.status, 409);
    EXPECT_EQ(QJsonDocument::fromJson(revert.corpo).object().value(QStringLiteral("status")).toString(), QStringLiteral("FAILED"));
    EXPECT_EQ(pede("GET", "/pathfind/routes/1/status", {}, token).corpo, QByteArray(R"({"idRoute":"1","status":"NOT_REQUESTED"})"));
    EXPECT_EQ(pede("POST", "/pathfind/routes/1/release", "{}", token).status, 202);
    EXPECT_EQ(pede("GET", "/pathfind/routes/1/status", {}, token).corpo, QByteArray(R"({"idRoute":"1","status":"DONE"})"));
    for (const QString& c : pf.Chamadas) EXPECT_FALSE(c.contains(QString::fromLatin1(token)));
}

} // namespace
