// The trip-monitoring screen under layout "T" (Trafegus) on the demo database, against a
// loopback HTTPS Trafegus: look-ups that call the creation only when the service answers
// without a "codigo", the ids stored back, the trip document, its effectiveness and
// cancellation, and the failures that end a send.
#include "platform/net/Http.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/services/integrations/MonitoramentoTeste.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

// SetUp brings up the shared environment and a service that knows some parties and not others;
// each test then changes a reply, a table row or the screen, clicks or calls the document builder,
// and compares the requests, the screen lines, the log table and the load list's state. The tests
// rely on a later reply for the same request replacing the earlier one, so they override single
// defaults after SetUp.
class MonitoramentoTrafegus : public SuiteMonitoramento<MonitoramentoTrafegus> {
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function ends only that function, so the check after it
        // is what keeps the rest of SetUp from running on a half-built environment.
        Sobe();
        if (HasFatalFailure()) return;
        // The screen's requests must carry this value in the x-app-trafegus header, which the
        // first test checks on each request.
        qputenv("NORVA_TRAFEGUS_APP", "123");
        // Layout T selects the Trafegus path, 50 is the API row that the plain-http test later
        // edits, and 9 must reappear in the trip document as viag_pgpg_codigo. Setting either of
        // the last two to NULL stops the send.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T', ID_API_CARGA_TRAFEGUS = 50, CODIGO_PGR_PADRAO = 9 "
                               "WHERE CODIGO_EMPRESA = 1"));
        // Look-up paths end in a slash because the plate or document number is appended to them,
        // while creation paths take a body instead. In the status paths :id_viagem is replaced by
        // the trip id, so 4455 gives /viagem/4455/status. Making a trip effective and cancelling
        // it share that target and differ only in the body.
        RegistraApi("Trafegus", QStringLiteral("embarcador"), QStringLiteral("s3nha"),
                    {{QStringLiteral("Authenticate"), QStringLiteral("/auth")},
                     {QStringLiteral("BuscarVeiculo"), QStringLiteral("/veiculo/")},
                     {QStringLiteral("EnviarVeiculo"), QStringLiteral("/veiculo")},
                     {QStringLiteral("BuscarMotorista"), QStringLiteral("/motorista/")},
                     {QStringLiteral("EnviarMotorista"), QStringLiteral("/motorista")},
                     {QStringLiteral("BuscarAjudante"), QStringLiteral("/ajudante/")},
                     {QStringLiteral("EnviarAjudante"), QStringLiteral("/ajudante")},
                     {QStringLiteral("BuscarTransportador"), QStringLiteral("/transportador/")},
                     {QStringLiteral("EnviarTransportador"), QStringLiteral("/transportador")},
                     {QStringLiteral("InserirViagem"), QStringLiteral("/viagem")},
                     {QStringLiteral("AtualizarViagem"), QStringLiteral("/viagem/:id_viagem/status")},
                     {QStringLiteral("cancelarViagem"), QStringLiteral("/viagem/:id_viagem/status")}});
        // A freight document of the load list's invoice, for the stop and the destination.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, VALOR_PRESTACAO_SERVICO_TOTAL) "
                               "VALUES (900, 1, 'A', 321, 150.5)"));
        // Ties freight document 900 to load list 1000; the next row adds order 2000 and the
        // invoice. The trip document nests them the same way: stop, freight document, invoice.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES (910, 900, 1000)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) "
                               "VALUES (910, 2000, 5000, 7000)"));
        RespostasPadrao();
    }
    // Kept apart from SetUp so that a test looping over several cases can undo the replies the
    // previous case replaced.
    void RespostasPadrao()
    {
        // The code sits inside a "veiculo" object here but at the top level for the driver and the
        // assistant, so both shapes get read. A code that is present means no creation request.
        Responde("GET /api/veiculo/FRG2B45", 200, R"({"veiculo":{"codigo":"V9"}})");
        // An empty code in a 200 answer means "not registered" and leads to the POST below. The
        // carrier's empty object, with no code at all, has the same effect.
        Responde("GET /api/motorista/12345678909", 200, R"({"codigo":""})");
        Responde("POST /api/motorista", 200, R"({"retorno":[{"codigo_motorista":"M5"}]})");
        Responde("GET /api/ajudante/98765432100", 200, R"({"codigo":"A3"})");
        Responde("GET /api/transportador/66.999.222%2F0001-02", 200, R"({})");
        Responde("POST /api/transportador", 200, R"({"codigo_transportador":"T1"})");
        Responde("POST /api/viagem", 200, R"({"viagem":{"cod_viagem":"4455"}})");
        // The 201 matters: with a 200 the trip would stay in state 1.
        Responde("PUT /api/viagem/4455/status", 201, R"({"ok":true})");
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the variable would otherwise still be
        // set for tests of other suites that run later.
        qunsetenv("NORVA_TRAFEGUS_APP");
        // Runs after each test of this suite, so a log row written on any path taken here,
        // failures included, is checked for the password. It must come before Desce, and the guard
        // skips the query when there is no demo database to ask.
        if (demo)
            for (const QString& l : Valores(QStringLiteral("SELECT JSON_ENVIO || ' ' || JSON_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG")))
                EXPECT_FALSE(l.contains(QStringLiteral("s3nha"))) << l.toStdString();
        Desce();
    }
    // Puts load list 1000 in a given state with trip 4455, the id that the default status reply
    // answers for. Declaring this overload hides the base class's Estado() without arguments,
    // which reads the state; the using line below brings it back.
    void Estado(const char* s)
    {
        Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '%1', ID_VIAGEM_TRAFEGUS = 4455 WHERE SEQUENCIAL_ROMANEIO = 1000")
                    .arg(QString::fromLatin1(s)));
    }
    using SuiteMonitoramento::Estado;
    // Returns the first request whose "METHOD target" equals the key, or null when there is none.
    // Where the same target is called more than once, clear servidor.Requests before the action of
    // interest. The pointer refers into that list and is good only until the list changes.
    const HttpTestRequest* Pedido(const QByteArray& chave) const
    {
        // The loop variable has to stay a reference, since its address is returned.
        for (const HttpTestRequest& r : servidor.Requests)
            if (r.method + ' ' + r.target == chave) return &r;
        return nullptr;
    }
};

TEST_F(MonitoramentoTrafegus, SendRegistersWhatTheServiceDoesNotKnowAndCreatesTheTrip)
{
    auto t = Tela();
    EXPECT_EQ(t->Caption(), QStringLiteral("Integração Monioramento de Viagem - Trafegus"));
    t->btn_Envia->Click();
    // The order is part of the check. The vehicle and the assistant are found, so they have no
    // POST; the driver and the carrier are not, so each look-up is followed by its creation. The
    // slash in the carrier's number must travel as %2F, or it would split the path into two
    // segments.
    EXPECT_EQ(Pedidos(), (QList<QByteArray>{"GET /api/veiculo/FRG2B45", "GET /api/motorista/12345678909", "POST /api/motorista",
                                            "GET /api/ajudante/98765432100", "GET /api/transportador/66.999.222%2F0001-02",
                                            "POST /api/transportador", "POST /api/viagem", "PUT /api/viagem/4455/status"}));
    // Credentials are expected on the first request already, without waiting for a challenge, and
    // no call to /auth appears in the list above.
    for (const HttpTestRequest& r : servidor.Requests) {
        EXPECT_EQ(r.Header("x-app-trafegus"), QByteArray("123")) << r.target.toStdString();
        EXPECT_EQ(r.Header("authorization"), QByteArray("Basic ") + QByteArray("embarcador:s3nha").toBase64()) << r.target.toStdString();
    }
    EXPECT_EQ(Pedido("POST /api/motorista")->body, QByteArray(R"({"motorista":[{"cpf_motorista":"12345678909","nome":"JOAO BATISTA DE SOUZA"}]})"));
    // Bodies are compared byte for byte, so key order counts. These keys are not in alphabetical
    // order, and building the body through QJsonObject, which sorts its keys, would break this
    // check.
    EXPECT_EQ(Pedido("POST /api/transportador")->body,
              QByteArray(R"({"transportador":[{"documento_transportador":"66.999.222/0001-02","tipo_pessoa":"pjur","nome":"TRANSPORTES RODOFRIO LTDA",)"
                         R"("razao_social":"TRANSPORTES RODOFRIO LTDA"}]})"));
    // The leading space and the inner spacing belong to the expected text. Status 1 makes the trip
    // effective; the cancel test expects 2.
    EXPECT_EQ(Pedido("PUT /api/viagem/4455/status")->body, QByteArray(R"( {"status_viagem": {"id_novo_status": 1}})"));

    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_INTEGRACAO_TRAFEGUS FROM NORVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 1")), QStringList{QStringLiteral("V9")});
    // M5 comes from the creation reply and A3 from the look-up reply, so both ways of learning an
    // id must store it. Descending order puts M5 first.
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM NORVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO IN (10, 11) ORDER BY 1 DESC")),
              (QStringList{QStringLiteral("M5"), QStringLiteral("A3")}));
    // State 2 is reached only after the 201; 4455 is the cod_viagem of the creation reply.
    EXPECT_EQ(Valores(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || ID_VIAGEM_TRAFEGUS FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")),
              QStringList{QStringLiteral("2/4455")});
    EXPECT_TRUE(t->vViagemFaturada);
    // Eight requests leave six rows: the two look-ups that led to a creation have none of their
    // own, only the creation has. The texts are matched exactly, including the missing space in
    // "Romaneio:1000" for the assistant's look-up.
    EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR || ' | ' || MENSAGEM_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")),
              (QStringList{QStringLiteral("BuscarVeiculo Placa: FRG2B45 CONSULTA | Sucesso"),
                           QStringLiteral("EnviarMotorista Romaneio: 1000 INCLUSÃO | Sucesso"),
                           QStringLiteral("BuscarAjudante Romaneio:1000 CONSULTA | Sucesso"),
                           QStringLiteral("EnviarTransportador Romaneio: 1000 INCLUSÃO | Sucesso"),
                           QStringLiteral("InserirViagem Romaneio: 1000 INCLUSÃO | Sucesso"), QStringLiteral("Efetivando viagem INCLUSÃO | Sucesso")}));

    // The trip document: every value a string, money with a point.
    const QJsonDocument d = QJsonDocument::fromJson(Pedido("POST /api/viagem")->body);
    // The trip is the single element of an array. Qt's JSON readers return empty values for
    // anything absent or of another type, so toString() on a number gives "" and the comparisons
    // below also prove that the values are strings.
    const QJsonObject v = d.object().value(QStringLiteral("viagem")).toArray().at(0).toObject();
    EXPECT_EQ(v.value(QStringLiteral("viag_codigo_externo")).toString(), QStringLiteral("1000"));
    EXPECT_EQ(v.value(QStringLiteral("viag_ttra_codigo")).toString(), QStringLiteral("1"));
    EXPECT_EQ(v.value(QStringLiteral("viag_pgpg_codigo")).toString(), QStringLiteral("9"));
    EXPECT_EQ(v.value(QStringLiteral("documento_transportador")).toString(), QStringLiteral("66.999.222/0001-02"));
    // Only the whole part is fixed, so the number of decimals is left open; the next check rules
    // out a comma as separator.
    EXPECT_TRUE(v.value(QStringLiteral("viag_valor_carga")).toString().startsWith(QStringLiteral("3145"))) << d.toJson().toStdString();
    EXPECT_FALSE(v.value(QStringLiteral("viag_valor_carga")).toString().contains(QLatin1Char(',')));
    EXPECT_EQ(v.value(QStringLiteral("motoristas")).toArray().at(0).toObject().value(QStringLiteral("cpf_moto")).toString(), QStringLiteral("12345678909"));
    EXPECT_TRUE(v.value(QStringLiteral("viag_previsao_inicio")).toString().contains(QLatin1Char('T')));
    const QJsonArray locais = v.value(QStringLiteral("locais")).toArray();
    // Exactly one stop is required before its fields are read. An empty array would otherwise show
    // up only as a run of empty strings.
    ASSERT_EQ(locais.size(), 1);
    const QJsonObject local = locais.at(0).toObject();
    EXPECT_EQ(local.value(QStringLiteral("vloc_descricao")).toString(), QStringLiteral("BOA COMPRA"));
    // The stop is written as address, comma, number. The address text already contains 2100 and no
    // separate number follows, hence the trailing comma, which the destination below does not
    // have.
    EXPECT_EQ(local.value(QStringLiteral("logradouro")).toString(), QStringLiteral("AVENIDA PRESIDENTE VARGAS, 2100,"));
    const QJsonObject cte = local.value(QStringLiteral("conhecimentos")).toArray().at(0).toObject();
    EXPECT_EQ(cte.value(QStringLiteral("vlco_numero")).toString(), QStringLiteral("321"));
    // The freight document's and the invoice's values keep the regional comma.
    EXPECT_EQ(cte.value(QStringLiteral("vlco_valor")).toString(), QStringLiteral("150,5"));
    const QJsonObject nota = cte.value(QStringLiteral("notas_fiscais")).toArray().at(0).toObject();
    EXPECT_EQ(nota.value(QStringLiteral("vnfi_pedido")).toString(), QStringLiteral("2000"));
    EXPECT_EQ(nota.value(QStringLiteral("vnfi_valor")).toString(), QStringLiteral("3145"));
    const QJsonObject destino = v.value(QStringLiteral("destino")).toObject();
    EXPECT_EQ(destino.value(QStringLiteral("logradouro")).toString(), QStringLiteral("AVENIDA PRESIDENTE VARGAS, 2100"));
    EXPECT_EQ(destino.value(QStringLiteral("conhecimentos")).toArray().size(), 1);
    // Covers the top-level fields only; arrays and objects are skipped, and their contents are
    // checked by the individual lines above.
    for (const QString& nome : v.keys())
        if (!v.value(nome).isArray() && !v.value(nome).isObject()) EXPECT_TRUE(v.value(nome).isString()) << nome.toStdString();
}

// A 404 of a look-up is an error, never "not registered": no creation, the send ends.
TEST_F(MonitoramentoTrafegus, ALookUpAnswered404EndsTheSendWithoutCreating)
{
    // The body carries the same empty code that leads to a creation when the status is 200, so
    // this case shows that the status is judged before the body.
    Responde("GET /api/veiculo/FRG2B45", 404, R"({"codigo":""})");
    auto t = Tela();
    t->btn_Envia->Click();
    EXPECT_EQ(Pedidos(), QList<QByteArray>{"GET /api/veiculo/FRG2B45"});
    const QStringList l = Linhas(*t);
    EXPECT_TRUE(l.contains(QStringLiteral(R"(R:Atenção! Falha na Busca de Veículo - {"codigo":""})"))) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("R:Falha de Comunicação, verifique a URL no Cadastro de API")));
    // The failed look-up is logged as INCLUSÃO, whereas a successful one is logged as CONSULTA.
    // Being the only row, it also shows that no later step ran.
    EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR || ' | ' || SITUACAO || ' | ' || MENSAGEM_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG")),
              QStringList{QStringLiteral("BuscarVeiculo Placa: FRG2B45 INCLUSÃO | Integração Pendente (Cliente) | Falha")});
    EXPECT_EQ(Estado(), QString());
    EXPECT_FALSE(t->vViagemFaturada);
}

// A refused driver ends the send before the assistant; a refused assistant does not.
TEST_F(MonitoramentoTrafegus, ARefusedCreationEndsTheSendUnlessItIsTheAssistants)
{
    // One refused creation: chave is the request answered with 400, corpo its reply and linha the
    // line the screen must show. Only the last element of ultimo is compared, as the final request
    // of the send, while linhasLog is the whole log in order. nome labels the trace and also
    // selects the assistant's extra reply.
    struct Caso {
        const char* nome;
        const char* chave;
        const char* corpo;
        const char* linha;
        QList<QByteArray> ultimo;
        QStringList linhasLog;
    };
    // The two bodies exercise different error shapes: a list under "error" is shown as raw JSON,
    // brackets included, while a string under "erros" is shown bare. The refused assistant leaves
    // two log rows, and the send still goes on to the status PUT.
    const Caso casos[] = {
        {"driver", "POST /api/motorista", R"({"error":["CPF inválido"]})", R"(R:Falha! ["CPF inválido"])", {"POST /api/motorista"},
         {QStringLiteral("BuscarVeiculo Placa: FRG2B45 CONSULTA | Integração Concluida"),
          QStringLiteral("EnviarMotorista Romaneio: 1000 INCLUSÃO | Integração Pendente (Falha)")}},
        {"assistant", "POST /api/ajudante", R"({"erros":{"error":"Nome curto"}})", "R:Falha! Nome curto", {"PUT /api/viagem/4455/status"},
         {QStringLiteral("BuscarVeiculo Placa: FRG2B45 CONSULTA | Integração Concluida"),
          QStringLiteral("EnviarMotorista Romaneio: 1000 INCLUSÃO | Integração Concluida"),
          QStringLiteral("BuscarAjudante Romaneio:1000 CONSULTA | Integração Concluida"),
          QStringLiteral("EnviarAjudante Romaneio: 1000 INCLUSÃO | Integração Pendente (Cliente)"),
          QStringLiteral("EnviarAjudante Romaneio: 1000 INCLUSÃO | Integração Pendente (Falha)"),
          QStringLiteral("EnviarTransportador Romaneio: 1000 INCLUSÃO | Integração Concluida"),
          QStringLiteral("InserirViagem Romaneio: 1000 INCLUSÃO | Integração Concluida"),
          QStringLiteral("Efetivando viagem INCLUSÃO | Integração Concluida")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases run on one database and one server, so the log, the state and the recorded
        // requests are reset first; leftover rows would spoil the comparison of the whole log.
        Executa(QStringLiteral("DELETE FROM NORVA_MAT.INTEGRACAO_LOG"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 1000"));
        servidor.Requests.clear();
        // Restores the driver's normal reply, which the first case replaced with a 400. It has to
        // precede the overrides below, or it would wipe them out.
        RespostasPadrao();
        // By default the assistant is found as A3 and no creation would be sent, so the look-up
        // must first answer with an empty code. Wrapping the name in QByteArray compares the text
        // and not the pointers.
        if (QByteArray(c.nome) == "assistant") Responde("GET /api/ajudante/98765432100", 200, R"({"codigo":""})");
        Responde(c.chave, 400, c.corpo);
        auto t = Tela();
        t->btn_Envia->Click();
        EXPECT_TRUE(Linhas(*t).contains(QString::fromUtf8(c.linha))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Pedidos().last(), c.ultimo.last()) << Pedidos().last().toStdString();
        EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR || ' | ' || SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")), c.linhasLog);
    }
}

TEST_F(MonitoramentoTrafegus, ARefusedTripIsReportedAndNotMadeEffective)
{
    // The refusal comes with status 200: it is the absence of a trip code that marks it, and the
    // screen shows the value of "mensagem" as raw JSON.
    Responde("POST /api/viagem", 200, R"({"mensagem":["Placa não cadastrada"]})");
    auto t = Tela();
    t->btn_Envia->Click();
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral(R"(R:["Placa não cadastrada"])"))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Pedidos().contains("PUT /api/viagem/4455/status"));
    EXPECT_EQ(Estado(), QString());
    EXPECT_FALSE(t->vViagemFaturada);
    // The earlier steps succeeded and logged their own rows, so the filter picks out the trip's.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO || ' | ' || MENSAGEM_RETORNO FROM NORVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'InserirViagem%'")),
              QStringList{QStringLiteral("Integração Pendente (Falha) | Falha")});
}

// Follows one load list through its states on a single screen: 1 stays 1 after a 200, becomes 2
// after a 201, stays there when the cancellation is declined, and becomes 3 once it is confirmed.
TEST_F(MonitoramentoTrafegus, ResolveMakesTheTripEffectiveAndCancelCancelsIt)
{
    Estado("1");
    Responde("PUT /api/viagem/4455/status", 200, R"({"erro":"ja efetivada"})");
    auto t = Tela();
    t->btnCorrige->Click();
    EXPECT_EQ(Estado(), QStringLiteral("1"));   // only 201 makes it effective
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral(R"(R:{"erro":"ja efetivada"})")));
    // The log and the state follow different rules: a 200 is enough for the log to say concluded,
    // although the trip is not effective yet.
    EXPECT_EQ(Valores(QStringLiteral("SELECT IDENTIFICADOR || ' | ' || SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG")),
              QStringList{QStringLiteral("Efetivando viagem INCLUSÃO | Integração Concluida")});
    Responde("PUT /api/viagem/4455/status", 201, R"({})");
    t->btnCorrige->Click();
    EXPECT_EQ(Estado(), QStringLiteral("2"));

    DialogScript dialogs;
    // Each expected dialog is scripted before the click that opens it, together with the answer to
    // give.
    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrNo);
    // Drops the two earlier PUTs. They went to the same target, so the emptiness check would fail
    // and Pedido would later return one of them in place of the cancellation.
    servidor.Requests.clear();
    t->btnCancela->Click();
    EXPECT_TRUE(Pedidos().isEmpty());
    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancela->Click();
    EXPECT_EQ(Pedido("PUT /api/viagem/4455/status")->body, QByteArray(R"( {"status_viagem": {"id_novo_status": 2}})"));
    // The 201 reply set for the resolve step also answers this request. Cancelling changes the
    // state but keeps the trip id, as the next check shows.
    EXPECT_EQ(Estado(), QStringLiteral("3"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_VIAGEM_TRAFEGUS FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList{QStringLiteral("4455")});
}

// Without a default risk plan, or without the API, nothing is sent.
TEST_F(MonitoramentoTrafegus, AMissingApiOrRiskPlanSendsNothing)
{
    // ajuste is the assignment put into the UPDATE, and linha is the line the screen must then
    // show.
    struct Caso {
        const char* ajuste;
        const char* linha;
    };
    const Caso casos[] = {
        {"CODIGO_PGR_PADRAO = NULL",
         "R:Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba "
         "Sistema Monitoramento"},
        {"ID_API_CARGA_TRAFEGUS = NULL",
         "R:Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        // Both parameters are restored first so that each case lacks exactly one; otherwise the
        // second would still be without the risk plan.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ID_API_CARGA_TRAFEGUS = 50, CODIGO_PGR_PADRAO = 9 WHERE CODIGO_EMPRESA = 1"));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 1").arg(QString::fromLatin1(c.ajuste)));
        auto t = Tela();
        t->btn_Envia->Click();
        EXPECT_TRUE(Linhas(*t).contains(QString::fromUtf8(c.linha))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
        // The requests are not cleared between cases, so this holds for all sends made so far.
        EXPECT_TRUE(Pedidos().isEmpty());
        EXPECT_FALSE(t->vViagemFaturada);
    }
}

// The trip row is the load list's within its company; a company code of 0 matches every
// company, another company's code none.
TEST_F(MonitoramentoTrafegus, TheTripRowIsTheLoadListsWithinItsCompanyOrAny)
{
    auto t = Tela();
    // Builds the document directly, without a send, for a chosen company. When no row matches,
    // at(0) gives an undefined value that turns into an empty object, which is what the check for
    // company 2 looks for.
    const auto viagem = [&](int empresa) {
        t->vCodigoEmpresa = empresa;
        return QJsonDocument::fromJson(t->DocumentoViagemTrafegus().toUtf8()).object().value(QStringLiteral("viagem")).toArray().at(0).toObject();
    };
    EXPECT_TRUE(viagem(2).isEmpty());
    EXPECT_EQ(viagem(0).value(QStringLiteral("viag_codigo_externo")).toString(), QStringLiteral("1000"));
    EXPECT_EQ(viagem(1).value(QStringLiteral("viag_codigo_externo")).toString(), QStringLiteral("1000"));
}

// The stop's address and number keep within 50 characters; the destination's address stays whole.
TEST_F(MonitoramentoTrafegus, TheStopsAddressAndNumberKeepWithinFiftyCharacters)
{
    // numero may be null, meaning that the NUMERO column is set to NULL; logradouro is the
    // expected text of the stop.
    struct Caso {
        const char* endereco;
        const char* numero;
        const char* logradouro;
    };
    const QString a45(45, QLatin1Char('A'));
    // The comma is written even without a number. An address of 51 characters is dropped
    // altogether, not cut, which leaves only the comma.
    const Caso casos[] = {
        {"RUA UM", "10", "RUA UM,10"},
        {"RUA UM", nullptr, "RUA UM,"},
        {"AVENIDA DOS BANDEIRANTES QUE VAI ATE O FIM DO MUNDO", nullptr, ","},   // 51 characters, no number
    };
    for (const Caso& c : casos) {
        // The number brings its own quotes so that NULL can go in bare. The two-argument form of
        // arg replaces both markers in one pass, so a percent sign in the address would not be
        // taken for a marker.
        Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ENDERECO = '%1', NUMERO = %2 WHERE CODIGO_CLIENTE = 101")
                    .arg(QString::fromLatin1(c.endereco), c.numero ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.numero)) : QStringLiteral("NULL")));
        auto t = Tela();
        const QJsonObject v = QJsonDocument::fromJson(t->DocumentoViagemTrafegus().toUtf8()).object().value(QStringLiteral("viagem")).toArray().at(0).toObject();
        EXPECT_EQ(v.value(QStringLiteral("locais")).toArray().at(0).toObject().value(QStringLiteral("logradouro")).toString(), QString::fromLatin1(c.logradouro));
    }
    // Here the address gives way to the number: 45 letters and 5 digits come out as 40 letters, a
    // comma and 12345, 46 characters in all. The destination, read from the same customer, keeps
    // all 45 letters and gets no number.
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ENDERECO = '%1', NUMERO = '12345' WHERE CODIGO_CLIENTE = 101").arg(a45));
    auto t = Tela();
    const QJsonObject v = QJsonDocument::fromJson(t->DocumentoViagemTrafegus().toUtf8()).object().value(QStringLiteral("viagem")).toArray().at(0).toObject();
    EXPECT_EQ(v.value(QStringLiteral("locais")).toArray().at(0).toObject().value(QStringLiteral("logradouro")).toString(), QString(40, QLatin1Char('A')) + QStringLiteral(",12345"));
    EXPECT_EQ(v.value(QStringLiteral("destino")).toObject().value(QStringLiteral("logradouro")).toString(), a45);
}

// The user and password go with every call: a plain http address off this machine sends
// nothing, not even through a proxy that would carry it (the proxy here is a loopback
// server that records whatever reaches it).
TEST_F(MonitoramentoTrafegus, NoCredentialGoesOverPlainHttpOffThisMachine)
{
    HttpTestServer proxy;
    // Must be fatal: a proxy that is not listening would record nothing, and the emptiness check
    // below would pass without proving anything.
    ASSERT_TRUE(proxy.Listen());
    // Names under .example are reserved and do not resolve, so without a proxy a send that was
    // attempted would look just like one that was refused. The row is changed before the screen is
    // created.
    Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = 'http://trafegus.example/api' WHERE ID_INTEGRACAO_API = 50"));
    auto t = Tela();
    t->restClient.Http().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
    t->btn_Envia->Click();
    EXPECT_TRUE(proxy.Requests.isEmpty());
    EXPECT_TRUE(Pedidos().isEmpty());
    // The user must be told why nothing went out, so the refusal has to appear among the screen's
    // lines and not just as silence.
    EXPECT_TRUE(Linhas(*t).join(QLatin1Char('\n')).contains(QStringLiteral("somente por HTTPS"))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(t->vViagemFaturada);
}

}  // namespace
