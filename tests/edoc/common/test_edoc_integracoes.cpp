// The load-list follow-ups with outside services on the embedded stand-in, against
// loopback fakes: trips sent to monitoring from 'P' (a transhipment under its master, a
// load list with a pending invoice skipped), cancelled from 'A' (not while an invoice is
// issued), the trip integration of layout 'T' through the monitoring form, SafeTrace, the
// missing or unsafe settings, and the commitment term's load lists.
#include "edoc/common/U_IntegracoesCarga.h"
#include "platform/core/Exceptions.h"
#include "services/integrations/U_MonitoramentoViagem.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/support/HttpTestServer.h"

#include <QtCore/QPair>

namespace {

class IntegracoesCargaEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        ASSERT_TRUE(servico_.Listen());
        servico_.Handler = [this](const HttpTestRequest& r) {
            HttpTestResponse resposta;
            if (r.target.endsWith("/cancela"))
                resposta.body = "<retorno><codigo>" + QByteArray::number(codigoCancelamento_) + "</codigo><mensagem>Viagem cancelada</mensagem></retorno>";
            else
                resposta.body = "<retorno><codigo>" + QByteArray::number(codigo_) + "</codigo><mensagem>" + mensagem_
                                + "</mensagem><protocolo>" + QByteArray::number(protocolo_++) + "</protocolo></retorno>";
            return resposta;
        };
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', WEB_SERVICE_URL = '%1/api',"
                               " WEB_SERVICE_USUARIO = 'frigo', WEB_SERVICE_SENHA = 'S3nh@Rvx' WHERE CODIGO_EMPRESA = 1")
                    .arg(servico_.BaseUrl()));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UTILIZA_SISTEMA_MONITORAMENTO)"
                               " VALUES (80, 'TRANSPORTES MONITORADOS', '11222333000144', 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ATIVO_SAFE_TRACE) VALUES (8100, 'ACOUGUE RASTREADO', 1)"));
        // 5600: all issued, pending monitoring; 5601: one invoice still denied; 5602 is
        // transhipped into 5603.
        Romaneio(5600, QStringLiteral("NULL"), 0);
        Romaneio(5601, QStringLiteral("NULL"), 0);
        Romaneio(5603, QStringLiteral("NULL"), 0);
        Romaneio(5602, QStringLiteral("5603"), 1);
        Nota(1, 5600, QStringLiteral("I"));
        Nota(2, 5600, QStringLiteral("I"));
        Nota(3, 5601, QStringLiteral("I"));
        Nota(4, 5601, QStringLiteral("G"));
        Nota(5, 5602, QStringLiteral("I"));
        Nota(6, 5603, QStringLiteral("I"));
    }
    // The full settings again, then one changed.
    void SetUpDeNovo(const char* ajuste)
    {
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET WEB_SERVICE_URL = '%1/api', WEB_SERVICE_USUARIO = 'frigo', WEB_SERVICE_SENHA = 'S3nh@Rvx'"
                               " WHERE CODIGO_EMPRESA = 1")
                    .arg(servico_.BaseUrl()));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ") + QString::fromUtf8(ajuste) + QStringLiteral(" WHERE CODIGO_EMPRESA = 1"));
    }
    void TearDown() override
    {
        qunsetenv(MonitoramentoViagem::kEnderecoSafeTraceAmbiente);
        EdocStandInTest::TearDown();
    }
    static void Romaneio(int romaneio, const QString& mestre, int transbordo)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA, CODIGO_EMPRESA,"
                               " PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA) VALUES (%1, %2, %3, 1, 'MON1T00', 80)")
                    .arg(romaneio)
                    .arg(mestre)
                    .arg(transbordo));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO)"
                               " VALUES (%1, %1, 1, 8100, %2)")
                    .arg(romaneio + 10000)
                    .arg(romaneio));
    }
    static void Nota(int n, int romaneio, const QString& situacao)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, CODIGO_EMPRESA,"
                               " CODIGO_CLIENTE, SITUACAO) VALUES (%1, %2, %3, %4, 1, 8100, '%5')")
                    .arg(8200 + n)
                    .arg(900 + n)
                    .arg(romaneio)
                    .arg(8300 + n)
                    .arg(situacao));
    }
    // The invoices of the run, under key 1.
    static void Seleciona(std::initializer_list<int> notas)
    {
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1"));
        for (int n : notas) Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(8300 + n));
    }
    IntegracoesCarga::TLogCarga Log()
    {
        return [this](const QString& t, TColor c) { log_ << QPair<QString, TColor>(t, c); };
    }
    TColor Cor(const QString& texto) const
    {
        for (const auto& [t, c] : log_)
            if (t == texto) return c;
        return -1;
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const auto& [t, c] : log_) l << t;
        return l;
    }
    QList<QByteArray> Romaneios() const
    {
        QList<QByteArray> r;
        for (const HttpTestRequest& q : servico_.Requests) {
            const int i = q.body.indexOf("<romaneio>");
            r << q.body.mid(i + 10, q.body.indexOf("</romaneio>") - i - 10);
        }
        return r;
    }

    HttpTestServer servico_;
    int codigo_ = 1;
    int codigoCancelamento_ = 1;
    int protocolo_ = 771;
    QByteArray mensagem_ = "Viagem recebida";
    QList<QPair<QString, TColor>> log_;
};

TEST_F(IntegracoesCargaEmbedded, TripsGoFromPendingLoadListsWithEveryInvoiceIssued)
{
    Seleciona({1, 3, 5});
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    // 5601 has a denied invoice: skipped without a line; 5602 goes under its master 5603.
    EXPECT_EQ(Romaneios(), (QList<QByteArray>{"5600", "5603"}));
    ASSERT_EQ(servico_.Requests.size(), 2);
    const HttpTestRequest& r = servico_.Requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api/viagem");
    EXPECT_EQ(r.Header("authorization"), "Basic " + QByteArray("frigo:S3nh@Rvx").toBase64());
    EXPECT_FALSE(r.body.contains("S3nh@Rvx"));
    EXPECT_TRUE(r.body.contains("<placa>MON1T00</placa>")) << r.body.toStdString();
    EXPECT_TRUE(r.body.contains("<numero>901</numero>") && r.body.contains("<numero>902</numero>"));
    EXPECT_TRUE(servico_.Requests[1].body.contains("<numero>905</numero>")) << "the transhipped invoices travel with the master";
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || PROTOCOLO_ENVIO_MONI FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("A/771"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5601")), QStringLiteral("P"));
    EXPECT_EQ(Cor(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 5600")), clBlack);
    EXPECT_EQ(Cor(QStringLiteral("Envio do XML Concluído!")), clGreen);
    EXPECT_EQ(Cor(QStringLiteral("1 - Viagem recebida")), clGreen);
    EXPECT_FALSE(Textos().join('\n').contains(QStringLiteral("5601")));

    // Sent once: a second press finds no pending load list.
    log_.clear();
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    EXPECT_EQ(servico_.Requests.size(), 2);
    EXPECT_TRUE(log_.isEmpty());
}

TEST_F(IntegracoesCargaEmbedded, ARefusedTripIsARedLineAndStaysPending)
{
    codigo_ = 0;
    mensagem_ = "Placa sem rastreador";
    Seleciona({1});
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    EXPECT_EQ(Cor(QStringLiteral("Erro: 0 - Placa sem rastreador")), clRed) << Textos().join('\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
}

// Each missing or unsafe setting stops before anything is sent, with its own red line.
TEST_F(IntegracoesCargaEmbedded, MissingOrUnsafeSettingsSendNothing)
{
    struct Caso {
        const char* ajuste;
        const char* linha;
    };
    const Caso casos[] = {
        {"WEB_SERVICE_URL = NULL", "Erro: URL do webservice não está parametrizado!"},
        {"WEB_SERVICE_USUARIO = NULL", "Erro: O Usuário do webservice não está parametrizado!"},
        {"WEB_SERVICE_SENHA = NULL", "Erro: A Senha do webservice não está parametrizado!"},
        {"WEB_SERVICE_URL = 'http://monitoramento.example.com/api'",
         "Erro: Falha no envio do XML. Erro: O endereço do webservice de monitoramento deve usar https."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        SetUpDeNovo(c.ajuste);
        Seleciona({1});
        log_.clear();
        IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
        EXPECT_EQ(Cor(QString::fromUtf8(c.linha)), clRed) << Textos().join('\n').toStdString();
        EXPECT_TRUE(servico_.Requests.isEmpty());
        EXPECT_FALSE(Textos().join('\n').contains(QStringLiteral("S3nh@Rvx")));
    }
}

TEST_F(IntegracoesCargaEmbedded, TripsAreCancelledOnlyWhenNoInvoiceIsLeftIssued)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 4455 WHERE SEQUENCIAL_ROMANEIO IN (5600, 5603)"));
    // Every invoice of 5600 cancelled; 5603 still carries issued ones.
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 5600"));
    Seleciona({1, 6});
    IntegracoesCarga::cancelarViagemMonitoramento(Variant(1), Log());
    ASSERT_EQ(servico_.Requests.size(), 1);
    EXPECT_EQ(servico_.Requests[0].target, "/api/viagem/cancela");
    EXPECT_TRUE(servico_.Requests[0].body.contains("<protocolo>4455</protocolo>"));
    EXPECT_TRUE(servico_.Requests[0].body.contains("<romaneio>5600</romaneio>"));
    EXPECT_EQ(Cor(QStringLiteral("Iniciando o cancelamento da Integração da Viagem...")), clBlack);
    EXPECT_EQ(Cor(QStringLiteral("Integração Viagem Cancelada! 1 - Viagem cancelada")), clGreen);
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || NVL(TO_CHAR(PROTOCOLO_ENVIO_MONI), '-') FROM NORVA_VEN.ROMANEIO"
                                   " WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("P/-"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5603")), QStringLiteral("A"));

    // A refused cancellation keeps the trip.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'M', PROTOCOLO_ENVIO_MONI = 4456 WHERE SEQUENCIAL_ROMANEIO = 5600"));
    codigoCancelamento_ = -3;
    log_.clear();
    IntegracoesCarga::cancelarViagemMonitoramento(Variant(1), Log());
    EXPECT_EQ(Cor(QStringLiteral("Erro: -3 - Viagem cancelada")), clRed);
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("M"));
}

// Layout 'T': the load lists handed to the screen (key 14) go through the monitoring
// form, which registers them at Trafegus; an accepted trip is success (state 2 once made
// effective), a refused one is a red line with the form's log and stays pending.
TEST_F(IntegracoesCargaEmbedded, TheTripIntegrationGoesThroughTheMonitoringForm)
{
    HttpTestServer trafegus;
    ASSERT_TRUE(trafegus.Listen());
    QByteArray viagem = R"({"viagem":{"cod_viagem":"99"}})";
    trafegus.Handler = [&viagem](const HttpTestRequest& r) {
        HttpTestResponse resposta;
        if (r.method == "GET") resposta.body = R"({"codigo":"1"})";
        if (r.method == "POST") resposta.body = viagem;
        if (r.method == "PUT") resposta.status = 201;
        return resposta;
    };
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T', ID_API_CARGA_TRAFEGUS = 60, CODIGO_PGR_PADRAO = 9 WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (60, 'Trafegus', '%1/tg', 'frigo', 'S3nh@Tfg')")
                .arg(trafegus.BaseUrl()));
    int id = 600;
    for (const char* recurso : {"Authenticate", "BuscarVeiculo", "BuscarMotorista", "BuscarTransportador", "InserirViagem", "AtualizarViagem"})
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) "
                               "VALUES (%1, 60, '%2', '/%2/')")
                    .arg(id++)
                    .arg(QString::fromLatin1(recurso)));
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0' WHERE SEQUENCIAL_ROMANEIO = 5600"));
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14"));
    for (int r : {5600, 5601}) Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, %1)").arg(r));
    IntegracoesCarga::integrarMonitoramentoViagem(Variant(1), Log());
    EXPECT_EQ(Textos().value(0), QStringLiteral("Iniciando Integração"));
    EXPECT_EQ(Cor(QStringLiteral("Envio da Integração Concluída!")), clGreen) << Textos().join('\n').toStdString();
    ASSERT_FALSE(trafegus.Requests.isEmpty());
    EXPECT_EQ(trafegus.Requests.last().method + ' ' + trafegus.Requests.last().target, QByteArray("PUT /tg/AtualizarViagem"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || ID_VIAGEM_TRAFEGUS FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("2/99"));
    EXPECT_TRUE(servico_.Requests.isEmpty());   // the older fleet-tracking service is not this one

    viagem = R"({"mensagem":["Motorista sem cadastro"]})";
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P' WHERE SEQUENCIAL_ROMANEIO = 5600"));
    log_.clear();
    IntegracoesCarga::integrarMonitoramentoViagem(Variant(1), Log());
    bool recusada = false;
    for (const auto& [t, c] : log_) recusada = recusada || (c == clRed && t.startsWith(QStringLiteral("Erro: ")) && t.contains(QStringLiteral("Motorista sem cadastro")));
    EXPECT_TRUE(recusada) << Textos().join('\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
    EXPECT_FALSE(Textos().join('\n').contains(QStringLiteral("S3nh@Tfg")));

    // A company of layout 'R' hands nothing over.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'R' WHERE CODIGO_EMPRESA = 1"));
    log_.clear();
    IntegracoesCarga::integrarMonitoramentoViagem(Variant(1), Log());
    EXPECT_TRUE(log_.isEmpty());
}

// SafeTrace takes the orders of each load list whose issued invoices belong to an active
// customer; a refused sending marks them pending, is a red line, and the next load list follows.
TEST_F(IntegracoesCargaEmbedded, SafeTraceSendsTheOrdersAndRecordsTheirState)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 1"));
    HttpTestServer safeTrace;
    ASSERT_TRUE(safeTrace.Listen());
    int chamadas = 0;
    safeTrace.Handler = [&chamadas](const HttpTestRequest&) {
        HttpTestResponse r;
        if (++chamadas == 1) {
            r.status = 503;
            r.reason = "Service Unavailable";
            r.body = "fora do ar";
        } else {
            r.body = "<ok/>";
        }
        return r;
    };
    qputenv(MonitoramentoViagem::kEnderecoSafeTraceAmbiente, (safeTrace.BaseUrl() + QStringLiteral("/safetrace")).toUtf8());
    Seleciona({1, 3, 4});
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    ASSERT_EQ(safeTrace.Requests.size(), 2);
    EXPECT_TRUE(safeTrace.Requests[0].body.contains("numero=\"5600\""));
    EXPECT_TRUE(safeTrace.Requests[0].body.contains("<sequencial>15600</sequencial>"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_SAFE_TRACE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 15600")), QStringLiteral("P"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_SAFE_TRACE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 15601")), QStringLiteral("E"));
    EXPECT_TRUE(Textos().contains(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 5601")));
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 1);
    // The failed load list ends its step without a line of its own: the client reports it.
    bool vermelha = false;
    for (const auto& [t, c] : log_) vermelha |= c == clRed;
    EXPECT_FALSE(vermelha) << Textos().join('\n').toStdString();

    // A customer not active at SafeTrace sends nothing.
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE CODIGO_CLIENTE = 8100"));
    log_.clear();
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    EXPECT_EQ(safeTrace.Requests.size(), 2);
    EXPECT_TRUE(log_.isEmpty());
}

TEST_F(IntegracoesCargaEmbedded, TheCommitmentTermNamesEachLoadListOnce)
{
    Seleciona({1, 2, 3});
    EXPECT_EQ(IntegracoesCarga::romaneiosTermoCompromisso(), QStringLiteral("5600\r\n5601"));
    Seleciona({});
    EXPECT_EQ(IntegracoesCarga::romaneiosTermoCompromisso(), QString());
}

}  // namespace

namespace {

// Supplier Pay over the stand-in's package: which selected invoices each step takes.
class SupplierPayEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA) VALUES (1, 'SUPPLIER', 0)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA) VALUES (2, 'SUPPLIER FSDA', 1)"));
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
    }
    // Invoice 9100+n of a customer with its analysis form and type, in a situation and emission form.
    static void Nota(int n, int forma, int tipo, const char* situacao, int emissao)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, FORMA_ANALISE_CREDITO, ID_TIPO_ANALISE_CREDITO)"
                               " VALUES (%1, 'CLIENTE %1', %2, %3)")
                    .arg(9000 + n)
                    .arg(forma)
                    .arg(tipo));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SUPPLIER_CODIGO_TRANSACAO) VALUES (%1, %2, 'TX%1')")
                    .arg(9200 + n)
                    .arg(9000 + n));
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_NOTA_FISCAL)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(9300 + n)
                    .arg(9200 + n)
                    .arg(9000 + n)
                    .arg(9100 + n));
        Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, ESPECIE, NUMERO_DOCUMENTO, FORMA_EMISSAO)"
                               " VALUES (%1, 1, '%2', 'NFE', %3, %4)")
                    .arg(9100 + n)
                    .arg(QLatin1String(situacao))
                    .arg(5000 + n)
                    .arg(emissao));
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(9100 + n));
    }
    IntegracoesCarga::TLogCarga Log()
    {
        return [this](const QString& t, TColor) { log_ << t; };
    }
    QStringList log_;
};

TEST_F(SupplierPayEmbedded, TheBillingTakesAuthorisedInvoicesAndFsdaOnesAsTheAnalysisTypeSays)
{
    Nota(1, 2, 1, "A", 1);  // authorised: billed
    Nota(2, 2, 2, "P", 5);  // FS-DA in processing, the type sends FS-DA: billed
    Nota(3, 2, 1, "P", 5);  // FS-DA in processing, the type does not: not billed
    Nota(4, 1, 1, "A", 1);  // another analysis form: not Supplier Pay
    Nota(5, 2, 1, "D", 1);  // typing: not billed
    std::vector<double> voltaram;
    IntegracoesCarga::enviarFaturamentoSupplier(Log(), [&voltaram](double id) { voltaram.push_back(id); });
    QStringList enviadas = log_.filter(QStringLiteral("Enviando Faturamento"));
    enviadas.sort();
    EXPECT_EQ(enviadas, (QStringList{QStringLiteral("Supplier Pay - Enviando Faturamento ...NFE 5001"),
                                     QStringLiteral("Supplier Pay - Enviando Faturamento ...NFE 5002")}))
        << log_.join('\n').toStdString();
    EXPECT_EQ(log_.count(QStringLiteral("Supplier Pay - Faturamento OK")), 2);
    EXPECT_TRUE(voltaram.empty());
    // The pre-authorisation check takes every Supplier Pay invoice of the selection.
    log_.clear();
    IntegracoesCarga::validarPreAutorizacoesSupplier(Log());
    EXPECT_EQ(log_.filter(QStringLiteral("Validando Pré-Autorizações")).size(), 4);
    EXPECT_EQ(log_.last(), QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"));
}

TEST_F(SupplierPayEmbedded, ASelectionWithoutSupplierPayLogsNothing)
{
    Nota(4, 1, 1, "A", 1);
    IntegracoesCarga::enviarFaturamentoSupplier(Log(), nullptr);
    IntegracoesCarga::solicitarBoletosSupplier(Log());
    IntegracoesCarga::validarPreAutorizacoesSupplier(Log());
    EXPECT_TRUE(log_.isEmpty()) << log_.join('\n').toStdString();
}

// A cancelled invoice's billing is cancelled once: the package marks it and a second call finds nothing.
TEST_F(SupplierPayEmbedded, TheCancellationRunsOnceForACancelledInvoice)
{
    Nota(1, 2, 1, "C", 1);
    IntegracoesCarga::cancelarFaturamentoSupplier(9101, Log(), nullptr);
    EXPECT_TRUE(log_.isEmpty()) << "not cancelled yet (no cancellation date)";
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET DATA_CANCELAMENTO = SYSDATE WHERE ID_NOTA_FISCAL = 9101"));
    IntegracoesCarga::cancelarFaturamentoSupplier(9101, Log(), nullptr);
    EXPECT_EQ(log_, (QStringList{QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), QStringLiteral("Supplier Pay - Cancelamento Ok")}));
    EXPECT_NE(Valor(QStringLiteral("SELECT SUPPLIER_PAY_DATA_CANCELADA FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9101")), QString());
    log_.clear();
    IntegracoesCarga::cancelarFaturamentoSupplier(9101, Log(), nullptr);
    EXPECT_TRUE(log_.isEmpty());
}

}  // namespace
