// The trip-monitoring screen under layout "A" (ApisulLog) on the demo database, against a
// loopback HTTPS SOAP server: the load list's SMP sent from "Envia", looked up from
// "Resolve" and cancelled from "Cancela", its key kept on the load list, every outcome a
// row of the integration log.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/PaginaOuro.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include "tests/services/integrations/SmpTlsTeste.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <gtest/gtest.h>

namespace {

// Prefixes for the XPath queries of these tests. XPath matches on the URI, so the request may
// carry other prefixes and still be found. M holds the trip's elements and C the number and year
// that the look-up and the cancel send, so a query with the wrong one of the two finds nothing.
const char* const kNs[][2] = {
    {"s11", "http://schemas.xmlsoap.org/soap/envelope/"},
    {"S", "http://tempuri.org/"},
    {"M", "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo"},
    {"C", "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada"},
};
// The tests compare the result with a whole list, so a repeated or absent element fails the check
// just as a wrong text does.
QStringList Textos(const QByteArray& xml, const char* xpath) { return XPathTexts(xml, QByteArray(xpath), kNs, std::size(kNs)); }
// A count of 0 is how the tests state that an element was left out, which a comparison of texts
// would not tell apart from a mistyped value.
int Conta(const QByteArray& xml, const char* xpath) { return XPathCount(xml, QByteArray(xpath), kNs, std::size(kNs)); }

// Declares the b and r prefixes that the reply bodies below use without declaring them, so those
// bodies are well formed only inside Resposta. The blank that ends the first literal keeps the two
// attributes apart once the literals are joined.
const QByteArray kRetornoB = "xmlns:b=\"http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno\" "
                             "xmlns:r=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno\"";

// The envelope one element a line, indented, for the golden file.
QStringList Indentado(const QByteArray& xml)
{
    // The writer appends to this string through a pointer, so it has to outlive the writer, and it
    // is split only after the last token.
    QString saida;
    QXmlStreamReader r(xml);
    QXmlStreamWriter w(&saida);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // atEnd is also true after a parse error, so malformed XML ends the loop with a shortened
    // text, which then differs from the golden file, and does not hang.
    while (!r.atEnd()) {
        r.readNext();
        // Blank text between elements is dropped since the writer adds its own line breaks and
        // indentation; copying it too would mix both layouts.
        if (r.isWhitespace()) continue;
        w.writeCurrentToken(r);
    }
    return saida.split(QLatin1Char('\n'));
}

// Builds the reply of one operation: "InsereSMP" gives an InsereSMPResponse element holding an
// InsereSMPResult with the given content. The content is pasted in as it is, so it must already be
// escaped, well-formed XML.
QByteArray Resposta(const char* operacao, const QByteArray& conteudo)
{
    // The first piece is a QByteArray so that every + joins byte arrays; two plain char pointers
    // cannot be added.
    return Envelope11(QByteArray("<") + operacao + "Response xmlns=\"http://tempuri.org/\"><" + operacao + "Result " + kRetornoB + ">" + conteudo +
                      "</" + operacao + "Result></" + operacao + "Response>");
}

// Each test gets its own loopback server and demo database. The screen finds the server through an
// environment variable, so a test changes the destination by setting that variable and the data by
// running SQL, then builds the screen with Tela and presses its buttons.
class MonitoramentoApisul : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in the helper leaves SetUp here, before the database is built. TearDown
        // still runs then, and resetting the empty demo pointer does no harm.
        ASSERT_NO_FATAL_FAILURE(OuveSmpComCertificadoConfiavel(dir, servico));
        // The service is reached at its configured default address, never the registry's.
        qputenv("NORVA_SMP_ENDERECO", servico.Url(QStringLiteral("/ApisulLog.Integracao.SMP.svc")).toUtf8());
        Prepara();
    }
    // A fresh demo database with the company's ApisulLog API and the load list's data.
    void Prepara()
    {
        // The old database is destroyed before the new one is made. With the assignment alone the
        // new one would be built while the old one still existed.
        demo.reset();
        demo = std::make_unique<DemoEmbutido>();
        // Layout 'A' picks ApisulLog, and the API id 50 ties the company to the INTEGRACAO_API row
        // inserted next and to its SMP resource. The CNPJ is the one the request must carry as
        // CNPJEmbarcador.
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'A', ID_API_APISUL = 50, "
                               "CNPJ_EMBARCADOR_APISULLOG = '11444777000161' WHERE CODIGO_EMPRESA = 1"));
        // The URL points at port 9, not at the loopback server, so a send that took its address
        // from this row would show up as a missing request.
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN) "
                               "VALUES (50, 'ApisulLog', 'https://127.0.0.1:9', 'frigo', 'segredo', '424242')"));
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) "
                               "VALUES (500, 50, 'SMP', '/ApisulLog.Integracao.SMP.svc')"));
        // The date becomes the day of DataInicioViagem. Operation type 93 is an internal id; the
        // row inserted next maps it to code 12, and 12 is what the request must hold.
        Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET DATA_SAIDA = TO_DATE('18/12/2026', 'dd/mm/yyyy'), ID_TIPO_OPERACAO_TRANSP = 93 "
                               "WHERE SEQUENCIAL_ROMANEIO = 1000"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, CODIGO_INTEGRACAO_APISULLOG) VALUES (93, 12)"));
        // The vehicle's fleet type by its code.
        Executa(QStringLiteral("UPDATE NORVA_FRO.TIPO_FROTA SET CODIGO_TIPO = 5 WHERE ID_TIPO_FROTA = 1"));
        // The tracker number is read back from the vehicle's RastreadorModeloIntegracao in the
        // send test; the other codes reach the golden file's comparison of the whole request.
        Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET RASTREADOR = 'RST-778', ID_FABRICANTE = 4, ID_TIPO_COMUNICACAO = 2, CODIGO_TIPO = 5"
                               " WHERE CODIGO_EQUIPAMENTO = 1"));
    }
    void TearDown() override
    {
        demo.reset();
        // Environment variables belong to the process, so both are removed here or they would
        // carry over into later tests of the same run.
        qunsetenv("NORVA_INTEGRACOES_CAFILE");
        qunsetenv("NORVA_SMP_ENDERECO");
    }
    void Executa(const QString& sql) { demo->Executa(sql); }
    QStringList Valores(const QString& sql) { return demo->Valores(sql); }
    // Builds the screen for company 1 and load list 1000. Both keys are set before FormShow, which
    // is called by hand because no window is shown. The null owner leaves the returned pointer as
    // the one holder of the form.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> Tela()
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>(static_cast<TComponent*>(nullptr));
        t->vCodigoEmpresa = 1;
        t->vSequencialRomaneio = 1000;
        t->FormShow(t.get());
        return t;
    }
    // State and key in one text, with '-' for a null: "- -" when nothing is stored, "7 123/2026"
    // after a send that kept its key, "0 -" after a cancel. With no such load list the result is
    // an empty string.
    QString Chave() { return Valores(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, '-') || ' ' || NVL(ID_INTEGRACAO_APISUL, '-') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")).value(0); }
    // Rows come in id order, so value(1) is the second row written. Comparing the whole list also
    // checks how many rows a press wrote.
    QStringList Log() { return Valores(QStringLiteral("SELECT IDENTIFICADOR || ' | ' || SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")); }
    // Turns the return memo into texts that carry their colour as a prefix: R red, G green, A
    // blue, B for any other colour. A test can then check wording and colour in one comparison.
    static QStringList Linhas(const TF_IntegracaoMonitoramentoViagens& t)
    {
        QStringList l;
        for (const auto& linha : t.memoRetorno->Content()) {
            // Lines without runs, or whose first run is empty, are skipped, so spacing lines do
            // not have to be listed in the expectations.
            if (linha.empty() || linha[0].Text.isEmpty()) continue;
            // The first run decides the colour of the line, while the text joins the runs; a line
            // in two colours is reported under its first.
            const TColor c = linha[0].Color;
            QString texto;
            for (const auto& run : linha) texto += run.Text;
            l << (c == clRed ? QStringLiteral("R:") : c == clGreen ? QStringLiteral("G:") : c == clBlue ? QStringLiteral("A:") : QStringLiteral("B:")) + texto;
        }
        return l;
    }
    // Members are destroyed in reverse order, so the database and the server go before the
    // directory they may still have files in.
    QTemporaryDir dir;
    SoapLoopback servico;
    std::unique_ptr<DemoEmbutido> demo;
};

TEST_F(MonitoramentoApisul, SendPostsTheLoadListsSmpAndKeepsItsKey)
{
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InsereSMP");
    // The reply lists the warning before the success, while the screen is expected to show the
    // success first. Year 2026 and number 123 make the key "123/2026"; IdSMP 9 has no part in it.
    servico.Answer.body = Resposta("InsereSMP", "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk><b:MensagensAviso><b:RetornoMensagem>"
                                                "<b:Codigo>30</b:Codigo><b:Mensagem>Rota longa</b:Mensagem></b:RetornoMensagem></b:MensagensAviso>"
                                                "<b:MensagensSucesso><b:RetornoMensagem><b:Codigo>1</b:Codigo><b:Mensagem>SMP gerada</b:Mensagem>"
                                                "</b:RetornoMensagem></b:MensagensSucesso><r:AnoSMP>2026</r:AnoSMP><r:IdSMP>9</r:IdSMP>"
                                                "<r:NumeroSMP>123</r:NumeroSMP>");
    auto t = Tela();
    EXPECT_EQ(t->Caption(), QStringLiteral("Integração Monioramento de Viagem - ApisulLog"));
    t->btn_Envia->Click();
    // These two checks stop the test, because the checks below read the body of the one request
    // and would say little without it.
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    ASSERT_EQ(servico.Requests().size(), 1) << Linhas(*t).join('\n').toStdString();
    const QByteArray env = servico.LastBody();
    EXPECT_EQ(Textos(env, "//S:InsereSMP/S:token"), QStringList{QStringLiteral("424242")});
    // The day is the load list's DATA_SAIDA and the offset comes from the state's time zone; the
    // test that sets FUSO_HORARIO to null gets the same time without -03:00.
    EXPECT_EQ(Textos(env, "//S:smp/M:DataInicioViagem"), QStringList{QStringLiteral("2026-12-18T09:15:00.000-03:00")});
    EXPECT_EQ(Textos(env, "//S:smp/M:IdTipoOperacao"), QStringList{QStringLiteral("12")});
    EXPECT_EQ(Textos(env, "//S:smp/M:CNPJEmbarcador"), QStringList{QStringLiteral("11444777000161")});
    EXPECT_EQ(Textos(env, "//S:smp/M:Observacao"), QStringList{QStringLiteral("Entrega na doca 2.")});
    // The company is point 0, without cargo; the order's place is a delivery point with one.
    ASSERT_EQ(Conta(env, "//M:Pontos/M:SMPPontoModeloIntegracao"), 2);
    EXPECT_EQ(Textos(env, "//M:Pontos/M:SMPPontoModeloIntegracao/M:IdTipoPontoSMP"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // XPath positions start at 1, so [1] is the company, point 0 of the trip, and [2] is the
    // delivery.
    EXPECT_EQ(Conta(env, "//M:Pontos/M:SMPPontoModeloIntegracao[1]/M:Cargas"), 0);
    EXPECT_EQ(Textos(env, "//M:Pontos/M:SMPPontoModeloIntegracao[2]/M:Cargas/M:SMPPontoCargaModeloIntegracao/M:ValorCarga"),
              QStringList{QStringLiteral("3145")});
    EXPECT_EQ(Textos(env, "//M:Pontos/M:SMPPontoModeloIntegracao/M:Pais"), (QStringList{QStringLiteral("BR"), QStringLiteral("BR")}));
    // The company's street with its number; the delivery point's address as the query made
    // it, its number once (the demo customer's street holds its number, the number column is empty).
    EXPECT_EQ(Textos(env, "//M:Pontos/M:SMPPontoModeloIntegracao/M:Endereco"),
              (QStringList{QStringLiteral("RODOVIA SP 330 KM 12,S/N"), QStringLiteral("AVENIDA PRESIDENTE VARGAS, 2100,")}));
    EXPECT_EQ(Textos(env, "//M:Veiculos/M:VeiculoModeloIntegracao/M:Placa"), QStringList{QStringLiteral("FRG2B45")});
    // The double slash finds the tracker at any depth below Veiculos, so this check does not fix
    // where it is nested; the golden file does.
    EXPECT_EQ(Textos(env, "//M:Veiculos//M:RastreadorModeloIntegracao/M:Numero"), QStringList{QStringLiteral("RST-778")});
    EXPECT_EQ(Textos(env, "//M:Motoristas/M:MotoristaModeloIntegracao/M:Nome"), QStringList{QStringLiteral("JOAO BATISTA DE SOUZA")});
    // The whole request: namespaces by declaring type, element order, what is left out.
    ComparaPaginaComOuro(QStringLiteral("tests/services/integrations/golden"), QStringLiteral("smp_insere_romaneio_1000"), Indentado(env));

    // State 7 is stored together with the key, which is number, slash, year as taken from the
    // reply.
    EXPECT_EQ(Chave(), QStringLiteral("7 123/2026"));
    EXPECT_TRUE(t->vViagemFaturada);
    // The full list fixes the order of the lines: progress first, then successes in green,
    // warnings in blue and the closing line.
    EXPECT_EQ(Linhas(*t), (QStringList{QStringLiteral("B:Executando Autenticação"), QStringLiteral("B:Enviando Romaneio:1000"),
                                       QStringLiteral("G:Código: 1 - SMP gerada"), QStringLiteral("A:Código: 30 - Rota longa"),
                                       QStringLiteral("G:SMP Inserido")}));
    EXPECT_EQ(Log(), QStringList{QStringLiteral("InsereSMP INCLUSÃO | Integração Concluida")});
    // The request is on the screen and in the log row, its token masked.
    EXPECT_TRUE(t->mmRequest->Lines().Text().contains(QStringLiteral("InsereSMP")));
    EXPECT_FALSE(t->mmRequest->Lines().Text().contains(QStringLiteral("424242")));
    // The loop would pass on an empty log; the check of Log above has already established that
    // there is one row.
    for (const QString& l : Valores(QStringLiteral("SELECT JSON_ENVIO FROM NORVA_MAT.INTEGRACAO_LOG")))
        EXPECT_FALSE(l.contains(QStringLiteral("424242")));
    t->Show();
    EXPECT_TRUE(SalvaTela(t->Widget()->grab().toImage(), QStringLiteral("monitoramento_apisul.png")));

    // Sent once: the next send refuses, asking nothing.
    t->btn_Envia->Click();
    // The server's list still holds the first request alone, so the refusal came from the stored
    // key and not from the service.
    EXPECT_EQ(servico.Requests().size(), 1);
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:Romaneio já possui SMP")));
}

// The token goes with every call: an SMP address of plain http off this machine sends
// nothing, not even through a proxy that would carry it, and the refusal is a failure row.
TEST_F(MonitoramentoApisul, TheTokenNeverGoesOverPlainHttpOffThisMachine)
{
    // A listening proxy makes an attempt visible. Without it, a request to a host that cannot be
    // reached would fail as well and the test could not tell a refusal from a lost connection.
    HttpTestServer proxy;
    ASSERT_TRUE(proxy.Listen());
    // Replaces the address stored by SetUp; TearDown removes the variable in either case.
    qputenv("NORVA_SMP_ENDERECO", "http://smp.example/ApisulLog.Integracao.SMP.svc");
    auto t = Tela();
    t->HTTPRIO->HTTP().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
    t->btn_Envia->Click();
    EXPECT_TRUE(proxy.Requests.isEmpty());
    EXPECT_TRUE(servico.Requests().isEmpty());
    // Checks just the part of the message that gives the reason, wherever it stands among the
    // lines.
    EXPECT_TRUE(Linhas(*t).join(QLatin1Char('\n')).contains(QStringLiteral("somente por HTTPS"))) << Linhas(*t).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Chave(), QStringLiteral("- -"));
    // The refusal is filed under "Servidor", the same state as the other sends that end in an
    // error before any reply.
    EXPECT_EQ(Log(), QStringList{QStringLiteral("InsereSMP INCLUSÃO | Integração Pendente (Servidor)")});
}

TEST_F(MonitoramentoApisul, ARefusedSmpShowsEachErrorAndStoresNothing)
{
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InsereSMP");
    // The refusal arrives as an ordinary reply: TransacaoOk is false and two errors are listed.
    // Both must appear as red lines of their own, and the row is filed under "Cliente".
    servico.Answer.body = Resposta("InsereSMP", "<b:MensagensErro><b:RetornoMensagem><b:Codigo>10</b:Codigo><b:Mensagem>Placa inválida</b:Mensagem>"
                                                "</b:RetornoMensagem><b:RetornoMensagem><b:Codigo>11</b:Codigo><b:Mensagem>Motorista sem cadastro"
                                                "</b:Mensagem></b:RetornoMensagem></b:MensagensErro><b:TransacaoOk>false</b:TransacaoOk>");
    auto t = Tela();
    t->btn_Envia->Click();
    const QStringList l = Linhas(*t);
    EXPECT_TRUE(l.contains(QStringLiteral("R:Código: 10 - Mensagem: Placa inválida"))) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("R:Código: 11 - Mensagem: Motorista sem cadastro")));
    // With no key stored, the load list can be sent again once its data is corrected.
    EXPECT_EQ(Chave(), QStringLiteral("- -"));
    EXPECT_FALSE(t->vViagemFaturada);
    EXPECT_EQ(Log(), QStringList{QStringLiteral("InsereSMP INCLUSÃO | Integração Pendente (Cliente)")});
}

// Bad input: nothing is sent and one failure row says why.
TEST_F(MonitoramentoApisul, WhatCannotBeSentIsAnErrorLineAndAFailureRow)
{
    // One way to spoil a send: the SQL that breaks the data, the start of the expected line and
    // the number of requests the loopback server may receive. A null address keeps the loopback
    // one.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* linha;
        int pedidos;
        const char* endereco = nullptr;
    };
    // The last two cases give just the "R:Erro: " prefix, leaving the rest of the message open.
    // The third points the service at port 9, so its expected 0 counts requests at the loopback
    // server, which is not the one addressed.
    const Caso casos[] = {
        {"token not a whole number", "UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = 'abc'",
         "R:Erro: O token da API do recurso SMP não é um número inteiro.", 0},
        {"start text that does not parse", "UPDATE NORVA_MAT.ESTADO SET FUSO_HORARIO = 'BRT'", "R:Erro: ", 0},
        {"the service unreachable at its address", "UPDATE NORVA_MAT.INTEGRACAO_API SET URL = NULL", "R:Erro: ", 0,
         "https://127.0.0.1:9/ApisulLog.Integracao.SMP.svc"},
    };
    // Saved before the loop, since a case with its own address overwrites the variable and the
    // next case needs the loopback one back.
    const QByteArray endereco = qgetenv("NORVA_SMP_ENDERECO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new database per case undoes the previous case's SQL and empties the log, which is
        // what lets the check below expect exactly one row.
        Prepara();
        Executa(QString::fromUtf8(c.sql));
        qputenv("NORVA_SMP_ENDERECO", c.endereco ? QByteArray(c.endereco) : endereco);
        auto t = Tela();
        // The server keeps its requests through the whole loop, so the count is taken as a
        // difference.
        const qsizetype antes = servico.Requests().size();
        t->btn_Envia->Click();
        EXPECT_EQ(servico.Requests().size() - antes, c.pedidos);
        bool achou = false;
        for (const QString& l : Linhas(*t)) achou = achou || l.startsWith(QString::fromUtf8(c.linha));
        EXPECT_TRUE(achou) << Linhas(*t).join('\n').toStdString();
        EXPECT_EQ(Log(), QStringList{QStringLiteral("InsereSMP INCLUSÃO | Integração Pendente (Servidor)")});
        EXPECT_EQ(Chave(), QStringLiteral("- -"));
    }
}

// A load list the send's query does not return is not refused: the request goes with
// what the queries hold.
TEST_F(MonitoramentoApisul, ALoadListTheQueryDoesNotReturnIsSentAsItStands)
{
    auto t = Tela();
    // Changed after the screen was shown for load list 1000, so it is the queries run by the
    // button that meet a number with no row.
    t->vSequencialRomaneio = 9999;
    const qsizetype antes = servico.Requests().size();
    t->btn_Envia->Click();
    // No reply is scripted, so the test judges the sending alone and not how its result is shown.
    EXPECT_EQ(servico.Requests().size() - antes, 1);
    for (const QString& l : Linhas(*t)) EXPECT_FALSE(l.contains(QStringLiteral("não encontrado"))) << l.toStdString();
}

// Also: a state without a time zone starts the trip at the bare local time.
TEST_F(MonitoramentoApisul, ALoadListWithoutVehicleOrDriverIsSentWithoutThem)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET CODIGO_VEICULO = NULL, CODIGO_MOTORISTA = NULL WHERE SEQUENCIAL_ROMANEIO = 1000"));
    Executa(QStringLiteral("UPDATE NORVA_MAT.ESTADO SET FUSO_HORARIO = NULL"));
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InsereSMP");
    // The reply holds a year and a number but no MensagensSucesso, and that absence is what keeps
    // the key from being stored.
    servico.Answer.body = Resposta("InsereSMP", "<b:TransacaoOk>true</b:TransacaoOk><r:AnoSMP>2026</r:AnoSMP><r:NumeroSMP>5</r:NumeroSMP>");
    auto t = Tela();
    t->btn_Envia->Click();
    ASSERT_EQ(servico.Requests().size(), 1);
    // The group must be missing altogether; an empty Veiculos or Motoristas element would count as
    // 1 and fail.
    EXPECT_EQ(Conta(servico.LastBody(), "//S:smp/M:Veiculos"), 0);
    EXPECT_EQ(Conta(servico.LastBody(), "//S:smp/M:Motoristas"), 0);
    // Counts the Pontos container, not the points inside it.
    EXPECT_EQ(Conta(servico.LastBody(), "//S:smp/M:Pontos"), 1);
    EXPECT_EQ(Textos(servico.LastBody(), "//S:smp/M:DataInicioViagem"), QStringList{QStringLiteral("2026-12-18T09:15:00.000")});
    // Accepted without success messages: "SMP Inserido" and a 200 row, but no key kept, so
    // a later send asks the service again.
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:SMP Inserido"))) << Linhas(*t).join('\n').toStdString();
    EXPECT_EQ(Log(), QStringList{QStringLiteral("InsereSMP INCLUSÃO | Integração Concluida")});
    EXPECT_EQ(Chave(), QStringLiteral("- -"));
    t->btn_Envia->Click();
    EXPECT_EQ(servico.Requests().size(), 2);
}

TEST_F(MonitoramentoApisul, ResolveLooksTheSmpUpAndCancelCancelsIt)
{
    DialogScript dialogs;
    // The key is written straight into the load list. Its year, 2024, differs from the 2026 of the
    // send tests, so the year in the requests below must come from the stored key: "123/2024"
    // splits into number 123 and year 2024.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '7', ID_INTEGRACAO_APISUL = '123/2024' WHERE SEQUENCIAL_ROMANEIO = 1000"));
    auto t = Tela();
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/BuscaSMP");
    // The m prefix is declared here because Resposta declares b and r alone.
    servico.Answer.body = Resposta("BuscaSMP", "<b:TransacaoOk>true</b:TransacaoOk><r:SMP xmlns:m=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\">"
                                               "<m:Status>EM VIAGEM</m:Status></r:SMP>");
    t->btnCorrige->Click();
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    EXPECT_EQ(Textos(servico.LastBody(), "//S:buscaSMPModeloIntegracao/C:NumeroSMP"), QStringList{QStringLiteral("123")});
    EXPECT_EQ(Textos(servico.LastBody(), "//S:buscaSMPModeloIntegracao/C:AnoSMP"), QStringList{QStringLiteral("2024")});
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:EM VIAGEM"))) << Linhas(*t).join('\n').toStdString();

    // A cancel the service did not carry out keeps the key and says nothing.
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/CancelaSMP");
    // TransacaoOk is true in both cancels of this test; SMPCancelada alone differs, so that is the
    // value which decides whether the key is cleared.
    servico.Answer.body = Resposta("CancelaSMP", "<b:TransacaoOk>true</b:TransacaoOk><r:SMPCancelada>false</r:SMPCancelada>");
    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancela->Click();
    EXPECT_EQ(Chave(), QStringLiteral("7 123/2024"));
    // Still the look-up's row alone: the cancel that was not carried out added none.
    EXPECT_EQ(Log(), QStringList{QStringLiteral("BuscaSMP INCLUSÃO | Integração Concluida")});

    servico.Answer.body = Resposta("CancelaSMP", "<b:TransacaoOk>true</b:TransacaoOk><r:SMPCancelada>true</r:SMPCancelada>");
    dialogs.Expect(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancela->Click();
    EXPECT_EQ(Textos(servico.LastBody(), "//S:cancelaSMPModeloIntegracao/C:NumeroSMP"), QStringList{QStringLiteral("123")});
    // Back to state 0 with a null key, which makes the load list one without an SMP for the button
    // pressed next.
    EXPECT_EQ(Chave(), QStringLiteral("0 -"));
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("G:Cancelamento SMP Concluído")));
    // The second row, written by the successful cancel. Its identifier is "CancelamentoSMP", not
    // the operation's name CancelaSMP.
    EXPECT_EQ(Log().value(1), QStringLiteral("CancelamentoSMP INCLUSÃO | Integração Concluida"));

    // Without a key both refuse in blue, asking nothing.
    const qsizetype antes = servico.Requests().size();
    t->btnCorrige->Click();
    EXPECT_EQ(servico.Requests().size(), antes);
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("A:Romaneio não possui SMP, necessita ser enviado")));
}

TEST_F(MonitoramentoApisul, AFaultOfTheLookUpIsARedLineAndAFailureRow)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '7', ID_INTEGRACAO_APISUL = '123/2024' WHERE SEQUENCIAL_ROMANEIO = 1000"));
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/BuscaSMP");
    servico.Answer.status = 500;
    // A SOAP fault sent with HTTP 500. The screen shows the faultstring after "Erro: ", not the
    // status, and the row is filed under "Servidor".
    servico.Answer.body = Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>SMP inexistente</faultstring></s:Fault>");
    auto t = Tela();
    t->btnCorrige->Click();
    EXPECT_TRUE(Linhas(*t).contains(QStringLiteral("R:Erro: SMP inexistente"))) << Linhas(*t).join('\n').toStdString();
    EXPECT_EQ(Log().value(0), QStringLiteral("BuscaSMP INCLUSÃO | Integração Pendente (Servidor)"));
}

} // namespace
