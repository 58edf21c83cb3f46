// The load-list follow-ups with outside services on the embedded stand-in, against
// loopback fakes: trips sent to monitoring from 'P' (a transhipment under its master, a
// load list with a pending invoice skipped), cancelled from 'A' (not while an invoice is
// issued), the trip integration of layout 'T' through the monitoring form, SafeTrace, the
// missing or unsafe settings, and the commitment term's load lists.
#include "edoc/common/U_IntegracoesCarga.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "services/integrations/U_MonitoramentoViagem.h"
#include "services/integrations/U_SiviraFullWebService.h"
#include "platform/core/Clock.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/U_DataModule_Library.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"

#include "tests/support/PaginaOuro.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <QtCore/QPair>
#include <ctime>

namespace {

const char kCaminhoRavex[] = "/sivirafull/Service.asmx";

// The workstation in Brasília time (three hours behind UTC) for one test.
class FusoBrasilia {
public:
    FusoBrasilia() : antes_(qgetenv("TZ"))
    {
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
    }
    ~FusoBrasilia()
    {
        if (antes_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", antes_);
        tzset();
    }
    FusoBrasilia(const FusoBrasilia&) = delete;
    FusoBrasilia& operator=(const FusoBrasilia&) = delete;

private:
    QByteArray antes_;
};

class IntegracoesCargaEmbedded : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        ASSERT_TRUE(certificados_.isValid());
        const QString e = TestCerts::MakeSelfSigned(certificados_.path(), "rvx");
        ASSERT_TRUE(e.isEmpty()) << e.toStdString();
        ASSERT_TRUE(servico_.ListenTls(certificados_.filePath(QStringLiteral("rvx.crt")), certificados_.filePath(QStringLiteral("rvx.key"))));
        qputenv("NORVA_INTEGRACOES_CAFILE", certificados_.filePath(QStringLiteral("rvx.crt")).toUtf8());
        Responde("ImportarViagem", 771, "Viagem recebida");
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', WEB_SERVICE_URL = '%1',"
                               " WEB_SERVICE_USUARIO = 'frigo', WEB_SERVICE_SENHA = 'S3nh@Rvx', CODIGO_CANCELAMENTO = '07',"
                               " TEMPERATURA_MINIMA = -18, TEMPERATURA_MAXIMA = 4, TIPO_MONITORAMENTO = 'F' WHERE CODIGO_EMPRESA = 1")
                    .arg(Endereco()));
        // The company's postal code in its city (IBGE 3543402).
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('14078-000', 'RODOVIA SP 330', 2, 'DISTRITO')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UTILIZA_SISTEMA_MONITORAMENTO)"
                               " VALUES (80, 'TRANSPORTES MONITORADOS', '11222333000144', 1)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE, LATITUDE, LONGITUDE, ENDERECO, NUMERO,"
                               " BAIRRO, CIDADE) VALUES (8100, 'ACOUGUE RASTREADO', '33444555000166', 1, '-21,17', '-47.81', 'RUA DO GADO', '10',"
                               " 'CENTRO', 'SERTAOZINHO')"));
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
    QString Endereco() const { return servico_.Url(QString::fromLatin1(kCaminhoRavex)); }
    // The service's answer to the operation from now on.
    void Responde(const char* operacao, int id, const char* mensagem)
    {
        servico_.Expect.action = Endereco() + QLatin1Char('/') + QString::fromLatin1(operacao);
        servico_.Answer = SoapAnswer();
        servico_.Answer.body = Envelope11(QByteArray("<") + operacao + "Response xmlns=\"" + Endereco().toUtf8() + "\"><" + operacao
                                          + "Result><Id>" + QByteArray::number(id) + "</Id><Mensagem>" + mensagem + "</Mensagem></"
                                          + operacao + "Result></" + operacao + "Response>");
    }
    // The full settings again, then one changed.
    void SetUpDeNovo(const char* ajuste)
    {
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', WEB_SERVICE_URL = '%1',"
                               " WEB_SERVICE_USUARIO = 'frigo', WEB_SERVICE_SENHA = 'S3nh@Rvx' WHERE CODIGO_EMPRESA = 1")
                    .arg(Endereco()));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ") + QString::fromUtf8(ajuste) + QStringLiteral(" WHERE CODIGO_EMPRESA = 1"));
    }
    void TearDown() override
    {
        qunsetenv("NORVA_INTEGRACOES_CAFILE");
        EdocStandInTest::TearDown();
    }
    static void Romaneio(int romaneio, const QString& mestre, int transbordo)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA, CODIGO_EMPRESA,"
                               " PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_REGIAO_VENDA, POSSUI_ROMANEIO_TRANSBORDO)"
                               " VALUES (%1, %2, %3, 1, 'MON1T00', 80, 1, 0)")
                    .arg(romaneio)
                    .arg(mestre)
                    .arg(transbordo));
        Pedido(romaneio + 10000, romaneio, 1);
    }
    static void Pedido(int pedido, int romaneio, int ordem, const QString& local = QStringLiteral("NULL"))
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                               " CODIGO_REPRESENTANTE, ORDEM_CARREGAMENTO, SEQUENCIAL_LOCAL_ENTREGA) VALUES (%1, %1, 1, 8100, %2, 20, %3, %4)")
                    .arg(pedido)
                    .arg(romaneio)
                    .arg(ordem)
                    .arg(local));
    }
    static void Nota(int n, int romaneio, const QString& situacao, int pedido = 0, const char* valor = "10.04")
    {
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL,"
                               " CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, DATA_SAIDA)"
                               " VALUES (%1, %2, 1, %3, %4, 1, 8100, '%5', %6, %7, 100.25, 98, TO_DATE('2026-12-15 14:05', 'YYYY-MM-DD HH24:MI'))")
                    .arg(8200 + n)
                    .arg(900 + n)
                    .arg(romaneio)
                    .arg(8300 + n)
                    .arg(situacao)
                    .arg(pedido ? pedido : romaneio + 10000)
                    .arg(QString::fromLatin1(valor)));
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
    // Texts an XPath selects in the envelope, the service's namespace as sv.
    QStringList No(const QByteArray& xml, const char* xpath) const
    {
        const QByteArray ns = Endereco().toUtf8();
        const char* const prefixos[][2] = {{"s11", "http://schemas.xmlsoap.org/soap/envelope/"}, {"sv", ns.constData()}};
        return XPathTexts(xml, QByteArray(xpath), prefixos, 2);
    }
    int Conta(const QByteArray& xml, const char* xpath) const
    {
        const QByteArray ns = Endereco().toUtf8();
        const char* const prefixos[][2] = {{"s11", "http://schemas.xmlsoap.org/soap/envelope/"}, {"sv", ns.constData()}};
        return XPathCount(xml, QByteArray(xpath), prefixos, 2);
    }
    // The load lists of the trips sent, in order.
    QStringList Romaneios() const
    {
        QStringList r;
        for (const HttpTestRequest& q : servico_.Requests()) r << No(q.body, "//sv:ImportarViagem/sv:Viagem/sv:Identificador");
        return r;
    }
    QString Problemas() const { return servico_.Problems.join(QLatin1Char('\n')); }

    QTemporaryDir certificados_;
    SoapLoopback servico_;
    QList<QPair<QString, TColor>> log_;
};

TEST_F(IntegracoesCargaEmbedded, TripsGoFromPendingLoadListsWithEveryInvoiceIssued)
{
    Seleciona({1, 3, 5});
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    EXPECT_TRUE(Problemas().isEmpty()) << Problemas().toStdString();
    // 5601 has a denied invoice: skipped without a line; 5602 goes under its master 5603.
    EXPECT_EQ(Romaneios(), (QStringList{QStringLiteral("5600"), QStringLiteral("5603")}));
    ASSERT_EQ(servico_.Requests().size(), 2);
    const QByteArray& env = servico_.Requests()[0].body;
    EXPECT_EQ(No(env, "//sv:ImportarViagem/sv:Login"), QStringList{QStringLiteral("frigo")});
    EXPECT_EQ(No(env, "//sv:ImportarViagem/sv:Senha"), QStringList{QStringLiteral("S3nh@Rvx")});
    EXPECT_EQ(No(env, "//sv:Viagem/sv:Placa"), QStringList{QStringLiteral("MON1T00")});
    EXPECT_EQ(No(env, "//sv:NotaFiscal/sv:Numero"), (QStringList{QStringLiteral("901"), QStringLiteral("902")}));
    EXPECT_EQ(No(servico_.Requests()[1].body, "//sv:NotaFiscal/sv:Numero"), (QStringList{QStringLiteral("905"), QStringLiteral("906")}))
        << "the transhipped invoices travel with the master";
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || PROTOCOLO_ENVIO_MONI || '/' || USUARIO_ENVIO_MONITORAMENTO || '/'"
                                   " || TO_CHAR(DATA_ENVIO_MONITORAMENTO, 'DD/MM/YYYY HH24:MI') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("A/771/") + UsuarioAtual() + QStringLiteral("/16/12/2026 10:30"));
    // The copies: the request without the password, the reply as the service gave it.
    const QString envio = Valor(QStringLiteral("SELECT XML_ENVIO_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600"));
    EXPECT_FALSE(envio.contains(QStringLiteral("S3nh@Rvx")));
    EXPECT_EQ(No(envio.toUtf8(), "//sv:ImportarViagem/sv:Senha"), QStringList{QString()});
    EXPECT_EQ(No(envio.toUtf8(), "//sv:ImportarViagem/sv:Viagem/sv:Entregas/sv:Entrega/sv:Valor"), QStringList{QStringLiteral("20.1")});
    const QString retorno = Valor(QStringLiteral("SELECT XML_RETORNO_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600"));
    EXPECT_EQ(No(retorno.toUtf8(), "/s11:Envelope/Body/sv:ImportarViagemResponse/sv:ImportarViagemResponse/sv:Mensagem"),
              QStringList{QStringLiteral("Viagem recebida")})
        << retorno.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5601")), QStringLiteral("P"));
    EXPECT_EQ(Cor(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 5600")), clBlack);
    EXPECT_EQ(Cor(QStringLiteral("Envio do XML Concluído!")), clGreen);
    EXPECT_EQ(Cor(QStringLiteral("771 - Viagem recebida")), clGreen);
    EXPECT_FALSE(Textos().join('\n').contains(QStringLiteral("5601")));

    // Sent once: a second press finds no pending load list.
    log_.clear();
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    EXPECT_EQ(servico_.Requests().size(), 2);
    EXPECT_TRUE(log_.isEmpty());
}

TEST_F(IntegracoesCargaEmbedded, ARefusedTripIsARedLineAndStaysPending)
{
    Responde("ImportarViagem", 0, "Placa sem rastreador");
    Seleciona({1});
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    EXPECT_EQ(Cor(QStringLiteral("Erro: 0 - Placa sem rastreador")), clRed) << Textos().join('\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || NVL(TO_CHAR(PROTOCOLO_ENVIO_MONI), '-') || '/'"
                                   " || NVL(USUARIO_ENVIO_MONITORAMENTO, '-') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("P/-/-"));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT XML_RETORNO_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600"))
                    .contains(QStringLiteral("Placa sem rastreador")));
}

// A fault, an HTTP error without an envelope and a reply that is not XML: a red line with
// the failure, nothing recorded, the load list still pending.
TEST_F(IntegracoesCargaEmbedded, AFailedCallIsARedLineAndRecordsNothing)
{
    struct Caso {
        int status;
        QByteArray corpo;
        QByteArray tipo;
        const char* trecho;
    };
    const Caso casos[] = {
        {500, Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>Transportadora bloqueada</faultstring></s:Fault>"),
         "text/xml; charset=utf-8", "Transportadora bloqueada"},
        {503, "fora do ar", "text/plain", "503"},
        {200, "<html>manutencao", "text/html", ""},
    };
    Seleciona({1});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        servico_.Answer.status = c.status;
        servico_.Answer.body = c.corpo;
        servico_.Answer.contentType = c.tipo;
        log_.clear();
        IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
        ASSERT_EQ(log_.size(), 3) << Textos().join('\n').toStdString();
        EXPECT_TRUE(log_[2].first.startsWith(QStringLiteral("Erro: Falha no envio do XML. Erro: "))) << log_[2].first.toStdString();
        EXPECT_TRUE(log_[2].first.contains(QString::fromLatin1(c.trecho))) << log_[2].first.toStdString();
        EXPECT_EQ(log_[2].second, clRed);
        EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') || NVL(XML_ENVIO_MONITORAMENTO, '-') FROM NORVA_VEN.ROMANEIO"
                                       " WHERE SEQUENCIAL_ROMANEIO = 5600")),
                  QStringLiteral("P-"));
    }
}

// Each missing or unsafe setting stops before anything is sent, with its own red line;
// a company that does not integrate trips with Ravex sends nothing and says nothing more.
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
        {"WEB_SERVICE_URL = 'http://monitoramento.example.com/sivirafull/Service.asmx'",
         "Erro: Falha no envio do XML. Erro: O endereço do webservice de monitoramento deve usar https."},
        {"UTILIZA_MONITORAMENTO_VIAGEM = 0", "Erro: "},
        {"LAYOUT_INTEGRACAO = 'T'", "Erro: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        SetUpDeNovo(c.ajuste);
        Seleciona({1});
        log_.clear();
        IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
        EXPECT_EQ(Cor(QString::fromUtf8(c.linha)), clRed) << Textos().join('\n').toStdString();
        EXPECT_TRUE(servico_.Requests().isEmpty());
        EXPECT_FALSE(Textos().join('\n').contains(QStringLiteral("S3nh@Rvx")));
    }
}

TEST_F(IntegracoesCargaEmbedded, TripsAreCancelledOnlyWhenNoInvoiceIsLeftIssued)
{
    Responde("CancelarViagem", 1, "Viagem cancelada");
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 4455 WHERE SEQUENCIAL_ROMANEIO IN (5600, 5603)"));
    // Every invoice of 5600 cancelled; 5603 still carries issued ones.
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 5600"));
    Seleciona({1, 6});
    IntegracoesCarga::cancelarViagemMonitoramento(Variant(1), Log());
    EXPECT_TRUE(Problemas().isEmpty()) << Problemas().toStdString();
    ASSERT_EQ(servico_.Requests().size(), 1);
    const QByteArray& env = servico_.Requests()[0].body;
    EXPECT_EQ(No(env, "//sv:CancelarViagem/sv:IdViagem"), QStringList{QStringLiteral("4455")});
    EXPECT_EQ(No(env, "//sv:CancelarViagem/sv:Identificador"), QStringList{QStringLiteral("5600")});
    EXPECT_EQ(No(env, "//sv:CancelarViagem/sv:Cnpj"), QStringList{QString()});
    EXPECT_EQ(No(env, "//sv:CancelarViagem/sv:Anomalia"), QStringList{QStringLiteral("07")});
    EXPECT_EQ(Cor(QStringLiteral("Iniciando o cancelamento da Integração da Viagem...")), clBlack);
    EXPECT_EQ(Cor(QStringLiteral("Integração Viagem Cancelada! 1 - Viagem cancelada")), clGreen);
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || PROTOCOLO_ENVIO_MONI || '/' || USUARIO_CANCELAMENTO_MONI || '/'"
                                   " || TO_CHAR(DATA_CANCELAMENTO_MONI, 'DD/MM/YYYY HH24:MI') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("C/4455/") + UsuarioAtual() + QStringLiteral("/16/12/2026 10:30"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5603")), QStringLiteral("A"));

    // A refused cancellation empties the state, date and user (read as pending) and keeps
    // the protocol.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'M', PROTOCOLO_ENVIO_MONI = 4456, DATA_CANCELAMENTO_MONI = NULL,"
                           " USUARIO_CANCELAMENTO_MONI = NULL WHERE SEQUENCIAL_ROMANEIO = 5600"));
    Responde("CancelarViagem", -3, "Viagem em andamento");
    log_.clear();
    IntegracoesCarga::cancelarViagemMonitoramento(Variant(1), Log());
    EXPECT_EQ(Cor(QStringLiteral("Erro: -3 - Viagem em andamento")), clRed);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, '-') || '/' || PROTOCOLO_ENVIO_MONI || '/' || NVL(USUARIO_CANCELAMENTO_MONI, '-')"
                                   " FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("-/4456/-"));

    // A fault of the cancellation is a red line and changes nothing.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'M' WHERE SEQUENCIAL_ROMANEIO = 5600"));
    servico_.Answer.status = 500;
    servico_.Answer.body = Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>Viagem inexistente</faultstring></s:Fault>");
    log_.clear();
    IntegracoesCarga::cancelarViagemMonitoramento(Variant(1), Log());
    EXPECT_TRUE(Textos().join('\n').contains(QStringLiteral("Erro: Falha no envio do XML. Erro: "))) << Textos().join('\n').toStdString();
    EXPECT_TRUE(Textos().join('\n').contains(QStringLiteral("Viagem inexistente")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("M"));
}

// Load list 5700: two orders of the client without a place, one of the same client with
// its delivery place 77; invoice 911 carries two items, one of a product with batches.
class ViagemRavexEmbedded : public IntegracoesCargaEmbedded {
protected:
    void SetUp() override
    {
        IntegracoesCargaEmbedded::SetUp();
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, LATITUDE, LONGITUDE,"
                               " ENDERECO, NUMERO, BAIRRO, CIDADE) VALUES (77, 8100, 'LJ-77', '-21.2', '-47.9', 'AV DAS CARNES', '500',"
                               " 'JARDIM', 'RIBEIRAO PRETO')"));
        Romaneio(5700, QStringLiteral("NULL"), 0);
        Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_ENTREGA = TO_DATE('2027-01-02 08:30', 'YYYY-MM-DD HH24:MI') WHERE SEQUENCIAL_PEDIDO = 15700"));
        Pedido(25700, 5700, 2);
        Pedido(35700, 5700, 3, QStringLiteral("77"));
        Nota(11, 5700, QStringLiteral("I"), 15700);
        Nota(12, 5700, QStringLiteral("I"), 25700);
        Nota(13, 5700, QStringLiteral("I"), 35700, "50");
        Nota(14, 5700, QStringLiteral("C"), 35700, "999");
        Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET EMBALAGEM_INDIVIDUAL = 0.1, QUANTIDADE_EMBALAGEM = 2, TARA_PRODUCAO = 0.3,"
                               " TIPO_CLASSIFICACAO = 'CSO' WHERE SEQUENCIAL_PRODUTO = 1"));
        Item(1, 8211, 1, "12.5");
        Item(2, 8211, 2, "3");
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_PESO,"
                               " QUANTIDADE_FATURAR, MODO_EMBARQUE) VALUES (9001, 15700, 1, 40, 2, 'P')"));
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA, PESO)"
                               " VALUES (9001, 1, 9101, 0)"));
        Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, DATA_PRODUCAO, DATA_VALIDADE, TARA_TOTAL)"
                               " VALUES (9101, TO_DATE('2026-12-10', 'YYYY-MM-DD'), TO_DATE('2027-01-09', 'YYYY-MM-DD'), 1.5)"));
    }
    static void Item(int id, int nota, int produto, const char* peso)
    {
        Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, PESO,"
                               " QUANTIDADE, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA) VALUES (%1, %2, %3, %4, 2, 31.9, 'KG')")
                    .arg(id)
                    .arg(nota)
                    .arg(produto)
                    .arg(QString::fromLatin1(peso)));
    }
    static QDateTime Local(int a, int m, int d, int h, int min) { return QDateTime(QDate(a, m, d), QTime(h, min)); }
};

TEST_F(ViagemRavexEmbedded, TheTripHasADeliveryPerClientAndPerPlaceWithItsSums)
{
    using namespace U_SiviraFullWebService;
    const Viagem v = MontaViagemRavex(5700);
    EXPECT_EQ(v.Get_Identificador(), QStringLiteral("5700"));
    EXPECT_EQ(v.Get_CNPJUnidade(), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(v.Get_CodigoOrigem(), QStringLiteral("3543402"));
    EXPECT_EQ(v.Get_CodigoDestino(), QStringLiteral("1"));
    EXPECT_EQ(v.Get_Destino(), QStringLiteral("RIBEIRAO PRETO"));
    EXPECT_EQ(v.Get_IdTransportadora(), 80);
    EXPECT_EQ(v.Get_TemperaturaMinima(), -18);
    EXPECT_EQ(v.Get_Tipo(), QStringLiteral("F"));
    EXPECT_EQ(v.Get_Origem(), QStringLiteral(" "));
    ASSERT_EQ(v.Get_Entregas().size(), 2u);
    // 10.04 + 10.04 + 50: one decimal place, written with a point.
    EXPECT_EQ(v.Get_Valor()->DecimalString(), QStringLiteral("70.1"));
    const Entrega& cliente = v.Get_Entregas()[0];
    const Entrega& local = v.Get_Entregas()[1];
    EXPECT_EQ(cliente.Get_Codigo(), QStringLiteral("33444555000166"));
    EXPECT_EQ(cliente.Get_Valor()->DecimalString(), QStringLiteral("20.1"));
    EXPECT_EQ(cliente.Get_Peso()->DecimalString(), QStringLiteral("200.5"));
    EXPECT_EQ(cliente.Get_Latitude()->DecimalString(), QStringLiteral("-21.17"));
    EXPECT_EQ(cliente.Get_Endereco(), QStringLiteral("RUA DO GADO 10"));
    ASSERT_EQ(cliente.Get_NotasFiscais().size(), 2u);
    EXPECT_EQ(cliente.Get_NotasFiscais()[0].Get_Numero(), QStringLiteral("911"));
    EXPECT_EQ(cliente.Get_NotasFiscais()[1].Get_Numero(), QStringLiteral("912"));
    // The place's delivery holds only the place's invoice, not the client's others again.
    EXPECT_EQ(local.Get_Codigo(), QStringLiteral("LJ-77"));
    EXPECT_EQ(local.Get_Endereco(), QStringLiteral("AV DAS CARNES 500"));
    ASSERT_EQ(local.Get_NotasFiscais().size(), 1u);
    EXPECT_EQ(local.Get_NotasFiscais()[0].Get_Numero(), QStringLiteral("913"));
    EXPECT_EQ(local.Get_Valor()->DecimalString(), QStringLiteral("50"));
    // Stored local times labelled UTC, with milliseconds: the latest delivery date of the
    // trip for every delivery, each invoice its delivery's latest.
    EXPECT_EQ(local.Get_EstimativaInicio()->NativeToXS(), QStringLiteral("2027-01-02T08:30:00.000Z"));
    EXPECT_EQ(v.Get_EstimativaInicio()->NativeToXS(), QStringLiteral("2027-01-02T08:30:00.000Z"));
    EXPECT_EQ(v.Get_EstimativaFim()->NativeToXS(), QStringLiteral("2027-01-02T08:30:00.000Z"));
    EXPECT_EQ(cliente.Get_NotasFiscais()[0].Get_EstimativaInicio()->NativeToXS(), QStringLiteral("2027-01-02T08:30:00.000Z"));
    EXPECT_EQ(local.Get_NotasFiscais()[0].Get_EstimativaInicio()->NativeToXS(), QStringLiteral("2026-12-15T14:05:00.000Z"));
    const NotaFiscal& nf = cliente.Get_NotasFiscais()[0];
    EXPECT_EQ(nf.Get_TipoOperacao(), QStringLiteral("E"));
    EXPECT_EQ(nf.Get_NomeVendedor(), QStringLiteral("JOAO VENDEDOR"));
    EXPECT_EQ(nf.Get_DivisaoEmpresarial(), 1);
    ASSERT_EQ(nf.Get_Itens().size(), 2u);
    const U_SiviraFullWebService::Item& comLote = nf.Get_Itens()[0];
    const U_SiviraFullWebService::Item& semLote = nf.Get_Itens()[1];
    EXPECT_EQ(comLote.Get_Sequencia(), 1);
    EXPECT_EQ(semLote.Get_Sequencia(), 2);
    EXPECT_EQ(comLote.Get_Unidade(), QStringLiteral("QUILOGRAMA"));
    EXPECT_EQ(comLote.Get_PesoTotalLiquido()->DecimalString(), QStringLiteral("12.5"));
    // No batch weight: the shipped weight 40 plus (0.1 x 2 + 0.3) x 2 of packaging.
    EXPECT_EQ(comLote.Get_PesoTotalBruto()->DecimalString(), QStringLiteral("41"));
    EXPECT_EQ(comLote.Get_ValidoAte()->AsDateTime().date(), QDate(2027, 1, 9));
    EXPECT_EQ(comLote.Get_DiasValidade(), static_cast<int>(std::trunc(EncodeDate(2027, 1, 9) - Now())));
    EXPECT_EQ(semLote.Get_PesoTotalBruto()->DecimalString(), QStringLiteral("0"));
    // No batch: the dates are the zero date, and the days of validity count to it.
    EXPECT_EQ(semLote.Get_ValidoAte()->NativeToXS(), QStringLiteral("1899-12-30T00:00:00.000Z"));
    EXPECT_EQ(semLote.Get_FabricadoEm()->NativeToXS(), QStringLiteral("1899-12-30T00:00:00.000Z"));
    EXPECT_EQ(semLote.Get_DiasValidade(), static_cast<int>(std::trunc(TDateTime(0.0) - Now())));

    // Items of another batch weight take the tare plus that weight.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET PESO = 38 WHERE SEQUENCIAL_ITEM_PEDIDO = 9001"));
    EXPECT_EQ(MontaViagemRavex(5700).Get_Entregas()[0].Get_NotasFiscais()[0].Get_Itens()[0].Get_PesoTotalBruto()->DecimalString(),
              QStringLiteral("39.5"));
}

// A transhipped load list sends none of its own orders: only those transhipped into it.
TEST_F(ViagemRavexEmbedded, ALoadListWithTransshipmentTakesOnlyTheTranshippedOrders)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1 WHERE SEQUENCIAL_ROMANEIO = 5700"));
    EXPECT_TRUE(MontaViagemRavex(5700).Get_Entregas().empty());
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1 WHERE SEQUENCIAL_ROMANEIO = 5603"));
    const auto v = MontaViagemRavex(5603);
    ASSERT_EQ(v.Get_Entregas().size(), 1u);
    ASSERT_EQ(v.Get_Entregas()[0].Get_NotasFiscais().size(), 1u);
    EXPECT_EQ(v.Get_Entregas()[0].Get_NotasFiscais()[0].Get_Numero(), QStringLiteral("905"));
}

// The service numbers an invoice's items in one byte: the 256th item is numbered 0 and
// the trip still goes; the send leaves the process-wide decimal separator a comma.
TEST_F(ViagemRavexEmbedded, AnInvoiceOfMoreThan255ItemsNumbersThemModulo256)
{
    for (int i = 0; i < 254; ++i) Item(100 + i, 8211, 2, "1");
    const auto itens = MontaViagemRavex(5700).Get_Entregas()[0].Get_NotasFiscais()[0].Get_Itens();
    ASSERT_EQ(itens.size(), 256u);
    EXPECT_EQ(itens[254].Get_Sequencia(), 255);
    EXPECT_EQ(itens[255].Get_Sequencia(), 0);
    DefaultFormatSettings().DecimalSeparator = QLatin1Char('.');
    QString envio, retorno, mensagem;
    int codigo = 7;
    EnviaViagemRavex(envio, retorno, codigo, mensagem, true, 5700, 1);
    EXPECT_EQ(DefaultFormatSettings().DecimalSeparator, QLatin1Char(','));
    ASSERT_TRUE(Problemas().isEmpty()) << Problemas().toStdString();
    EXPECT_EQ(codigo, 771) << mensagem.toStdString();
    ASSERT_EQ(servico_.Requests().size(), 1);
    const QStringList sequencias = No(servico_.Requests()[0].body, "//sv:NotaFiscal[sv:Numero='911']/sv:Itens/sv:Item/sv:Sequencia");
    ASSERT_EQ(sequencias.size(), 256);
    EXPECT_EQ(sequencias.last(), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5700")), QStringLiteral("A"));
}

// The service takes the trip but the load list cannot record it: a failure, not a success.
TEST_F(ViagemRavexEmbedded, ATripAcceptedButNotRecordedIsAFailure)
{
    Executa(QStringLiteral("ALTER TABLE NORVA_VEN.ROMANEIO DROP COLUMN XML_RETORNO_MONITORAMENTO"));
    Seleciona({11});
    IntegracoesCarga::enviarViagemMonitoramento(Variant(1), Log());
    ASSERT_EQ(servico_.Requests().size(), 1);
    ASSERT_EQ(log_.size(), 3) << Textos().join('\n').toStdString();
    EXPECT_TRUE(log_[2].first.startsWith(QStringLiteral("Erro: Falha no envio do XML. Erro: "))) << log_[2].first.toStdString();
    EXPECT_EQ(log_[2].second, clRed);
    EXPECT_TRUE(log_[2].first.contains(QStringLiteral("XML_RETORNO_MONITORAMENTO"))) << log_[2].first.toStdString();
    EXPECT_EQ(Cor(QStringLiteral("Envio do XML Concluído!")), -1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5700")), QStringLiteral("P"));
}

// The request as the service hears it and its copy: every property in order, the dates of
// the copy as local "YYYY-MM-DD hh:nn:ss", the password never in the copy.
TEST_F(ViagemRavexEmbedded, TheRequestAndItsCopyCarryTheTrip)
{
    const FusoBrasilia fuso;
    QString envio, retorno, mensagem;
    int codigo = 0;
    EnviaViagemRavex(envio, retorno, codigo, mensagem, false, 5700, 1);
    ASSERT_TRUE(Problemas().isEmpty()) << Problemas().toStdString();
    EXPECT_EQ(codigo, 771);
    EXPECT_EQ(mensagem, QStringLiteral("771 - Viagem recebida"));
    ASSERT_EQ(servico_.Requests().size(), 1);
    const QByteArray& env = servico_.Requests()[0].body;
    EXPECT_EQ(No(env, "//sv:Viagem/sv:Entregas/sv:Entrega/sv:Codigo"), (QStringList{QStringLiteral("33444555000166"), QStringLiteral("LJ-77")}));
    EXPECT_EQ(No(env, "//sv:Viagem/sv:Valor"), QStringList{QStringLiteral("70.1")});
    EXPECT_EQ(No(env, "//sv:NotaFiscal/sv:Itens/sv:Item/sv:Sequencia"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The stored 08:30 travels as 08:30 labelled UTC, whatever the workstation's zone.
    EXPECT_EQ(No(env, "//sv:Viagem/sv:EstimativaInicio"), QStringList{QStringLiteral("2027-01-02T08:30:00.000Z")});
    EXPECT_EQ(No(env, "//sv:Item[1]/sv:FabricadoEm"), QStringList{QStringLiteral("2026-12-10T00:00:00.000Z")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 'P') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5700")), QStringLiteral("P"))
        << "nothing recorded without the flag";

    const QByteArray copia = envio.toUtf8();
    EXPECT_TRUE(envio.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"))) << envio.left(80).toStdString();
    EXPECT_FALSE(envio.contains(QStringLiteral("S3nh@Rvx")));
    EXPECT_EQ(No(copia, "/s11:Envelope/Body/sv:ImportarViagem/sv:Login"), QStringList{QStringLiteral("frigo")});
    EXPECT_EQ(No(copia, "/s11:Envelope/Body/sv:ImportarViagem/sv:Senha"), QStringList{QString()});
    // The copy shows the UTC value in the workstation's time (Brasília here, three hours behind).
    EXPECT_EQ(No(copia, "//sv:Viagem/sv:EstimativaInicio"), QStringList{QStringLiteral("2027-01-02 05:30:00")});
    EXPECT_EQ(No(copia, "//sv:Viagem/sv:InicioCarregamento"), QStringList{QString()});
    EXPECT_EQ(No(copia, "//sv:Viagem/sv:PossuiOrdemEspecial"), QStringList{QStringLiteral("False")});
    EXPECT_EQ(No(copia, "//sv:Entrega[1]/sv:NotasFiscais/sv:NotaFiscal/sv:Numero"), (QStringList{QStringLiteral("911"), QStringLiteral("912")}));
    EXPECT_EQ(No(copia, "//sv:Item[1]/sv:FabricadoEm"), (QStringList{QStringLiteral("2026-12-09 21:00:00")}));
    EXPECT_EQ(Conta(copia, "//sv:Viagem/*"), 32);
    EXPECT_EQ(Conta(copia, "//sv:Entrega[1]/sv:NotasFiscais/sv:NotaFiscal[1]/*"), 37);
    EXPECT_EQ(No(retorno.toUtf8(), "/s11:Envelope/Body/sv:ImportarViagemResponse/sv:ImportarViagemResponse/sv:Id"), QStringList{QStringLiteral("771")});

    // The whole envelope, one element a line: the service's address and the days to expiry
    // (from today) stand as names.
    QString texto;
    QXmlStreamReader r(env);
    QXmlStreamWriter w(&texto);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // The runtime writes the envelope without layout: every blank is a value.
    while (!r.atEnd()) {
        r.readNext();
        w.writeCurrentToken(r);
    }
    texto.replace(Endereco(), QStringLiteral("{servico}"));
    texto.replace(QRegularExpression(QStringLiteral("(<(?:\\w+:)?DiasValidade>)-?[1-9]\\d*<")), QStringLiteral("\\1{dias}<"));
    ComparaPaginaComOuro(QStringLiteral("tests/edoc/common/golden"), QStringLiteral("ravex_importar_viagem_5700"), texto.split(QLatin1Char('\n')));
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
    EXPECT_TRUE(servico_.Requests().isEmpty());   // the older fleet-tracking service is not this one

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

// SafeTrace over the library's data module, whose connection of its own reads the stored
// XML back; the service is a loopback fake that answers each POST in turn.
class SafeTraceCargaEmbedded : public IntegracoesCargaEmbedded {
protected:
    void SetUp() override
    {
        IntegracoesCargaEmbedded::SetUp();
        db_->DatabaseName(QStringLiteral("Data_Base_Demo"));
        modulo_ = new TDataModule_Library();
        DataModule_Library = modulo_;
        modulo_->Database1->Params.Clear();
        modulo_->Database1->Params.AddStrings({QStringLiteral("SERVER NAME=") + dir_.filePath(QStringLiteral("demo.sqlite")),
                                               QStringLiteral("USER NAME=DEMO"), QStringLiteral("PASSWORD=")});
        modulo_->Database1->Handle(conn_);
        ASSERT_TRUE(servico_.Listen());
        servico_.Handler = [this](const HttpTestRequest&) {
            HttpTestResponse r;
            r.body = respostas_.isEmpty() ? QByteArray("<retorno>OK</retorno>") : respostas_.takeFirst();
            return r;
        };
        Configura();
    }
    void TearDown() override
    {
        DataModule_Library = nullptr;
        modulo_->Database1->Handle(nullptr);
        modulo_->Free();
        IntegracoesCargaEmbedded::TearDown();
    }
    // The full settings, then one changed.
    void Configura(const char* ajuste = nullptr)
    {
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, URL_SAFE_TRACE = '%1', USUARIO_SAFE_TRACE = ' frigo ',"
                               " SENHA_SAFE_TRACE = ' s3nh@St ', DESTINATARIO_SAFE_TRACE = 'rastreio@frigo.example', ID_AUTO_TEXTO_SAFE_TRACE = NULL"
                               " WHERE CODIGO_EMPRESA = 1")
                    .arg(servico_.BaseUrl() + QStringLiteral("/safetrace")));
        if (ajuste) Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ") + QString::fromUtf8(ajuste) + QStringLiteral(" WHERE CODIGO_EMPRESA = 1"));
    }
    // The run says nothing of the client's failures (the client records and notifies them):
    // no red line at all.
    bool SemLinhaVermelha() const
    {
        for (const auto& [t, c] : log_)
            if (c == clRed) return false;
        return true;
    }
    // What the client itself raises for the load list, asked straight.
    static QString FalhaDoCliente(double romaneio = 5600)
    {
        try {
            QString texto;
            EnviaRomaneioSafeTrace(texto, true, 1, romaneio);
        } catch (const std::exception& e) {
            return ExceptionText(e);
        }
        return QString();
    }
    TDataModule_Library* modulo_ = nullptr;
    HttpTestServer servico_;
    QList<QByteArray> respostas_;
};

// Each load list's orders are stored and their XML posted; a reply holding "falha" in any
// case marks the load list pending, queues one notification and is a red line, and the
// next load list is sent and marked 'E'.
TEST_F(SafeTraceCargaEmbedded, EachOrderIsStoredAndSentAndAFailedReplyIsPendingAndNotified)
{
    respostas_ << QByteArray("Falha de estrutura: campo obrigatorio");
    Seleciona({1, 3});
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    ASSERT_EQ(servico_.Requests.size(), 2);
    const HttpTestRequest& r = servico_.Requests[0];
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.target, QByteArray("/safetrace"));
    EXPECT_EQ(r.Header("Authorization"), QByteArray("Basic ") + QByteArray("frigo:s3nh@St").toBase64());
    EXPECT_TRUE(r.body.startsWith("<?xml version=\"1.0\"")) << r.body.toStdString();
    EXPECT_TRUE(r.body.contains("\n<pedido><tipoProteina/><numeroPedido>15600</numeroPedido><emailRetorno>rastreio@frigo.example</emailRetorno>"))
        << r.body.toStdString();
    EXPECT_TRUE(r.body.contains("<siglaWebService>SAFETRACE</siglaWebService>"));
    EXPECT_TRUE(servico_.Requests[1].body.contains("<numeroPedido>15601</numeroPedido>"));

    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600 AND DATA_ENVIO IS NULL")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5601")), QStringLiteral("E"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5601 AND DATA_ENVIO IS NOT NULL"
                                   " AND USUARIO_ENVIO IS NOT NULL AND ENVIADO_MANUAL = 0")),
              QStringLiteral("1"));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT XML_REMESSA FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 15600 AND SITUACAO = 'E'"))
                    .contains(QStringLiteral("<pedido><tipoProteina/><numeroPedido>15600</numeroPedido>")));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT XML_REMESSA FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600"))
                    .contains(QStringLiteral("\n<pedidos><pedido><tipoProteina/><numeroPedido>15600</numeroPedido>")));

    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT MENSAGEM FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")),
              QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio 5600.Falha de estrutura: campo obrigatorio"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DESTINATARIO || '|' || ASSUNTO || '|' || TIPO || '|' || ENVIADO || '|' || CODIGO_EMPRESA"
                                   " FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")),
              QStringLiteral("rastreio@frigo.example|Falha envio/estrutura Integração Safe Trace|E|0|1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT CHAVE FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")),
              Valor(QStringLiteral("SELECT ID_SAFETRACE FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")));

    EXPECT_TRUE(SemLinhaVermelha()) << Textos().join('\n').toStdString();
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 1);
    // The client's own failure, asked again with the same reply.
    respostas_ << QByteArray("Falha de estrutura: campo obrigatorio");
    EXPECT_EQ(FalhaDoCliente(), QStringLiteral("Falha no envio do XML. Erro: Falha de estrutura: campo obrigatorio Pedido: 15600"));
}

// An order of the same head office as an active client takes part and is stored, but is
// sent only when its own client is active; a second run updates the stored rows, and the
// template's message names the load list in any letter case.
TEST_F(SafeTraceCargaEmbedded, TheHeadOfficeRuleTheSecondRunAndTheTemplate)
{
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CGC_MATRIZ, ATIVO_SAFE_TRACE)"
                           " VALUES (8101, 'ACOUGUE FILIAL', '33444555000247', '33444555000166', 0)"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE)"
                           " VALUES (8102, 'OUTRO ACOUGUE', '99888777000166', 0)"));
    Pedido(25600, 5600, 2);
    Pedido(35600, 5600, 3);
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CLIENTE = 8101 WHERE SEQUENCIAL_PEDIDO = 25600"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CLIENTE = 8102 WHERE SEQUENCIAL_PEDIDO = 35600"));
    Executa(QStringLiteral("INSERT INTO NORVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)"
                           " VALUES (7, 'SAFE TRACE', 'avisos@frigo.example')"));
    Executa(QStringLiteral("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
                           " VALUES (31, 7, 'Safe Trace recusou', 'O romaneio <Sequencial_Romaneio> voltou: ')"));
    Configura("ID_AUTO_TEXTO_SAFE_TRACE = 31");
    Seleciona({1});
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    ASSERT_EQ(servico_.Requests.size(), 1);
    EXPECT_TRUE(servico_.Requests[0].body.contains("<numeroPedido>15600</numeroPedido>"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (15600, 25600)")), QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 35600")), QStringLiteral("0"));
    // Each order's run overwrites the load list's text: it ends with the second order's.
    const QString carga = Valor(QStringLiteral("SELECT XML_REMESSA FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600"));
    EXPECT_TRUE(!carga.contains(QStringLiteral("<numeroPedido>15600</numeroPedido>")) && carga.contains(QStringLiteral("<numeroPedido>25600</numeroPedido>")))
        << carga.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("E"));
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 1);

    // Again, refused this time: the same rows, now pending, and the template's notification.
    respostas_ << QByteArray("FALHA: pedido ja recebido");
    log_.clear();
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    EXPECT_EQ(servico_.Requests.size(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (15600, 25600)")), QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT ASSUNTO || '|' || MENSAGEM || '|' || REMETENTE || '|' || ID_PROCESSO_NOTIFICACAO"
                                   " FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")),
              QStringLiteral("Safe Trace recusou|O romaneio 5600 voltou: FALHA: pedido ja recebido|avisos@frigo.example|7"));
    EXPECT_TRUE(SemLinhaVermelha()) << Textos().join('\n').toStdString();
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 0);

    // Both orders now of the inactive branch: stored, nothing sent, and the empty reply
    // marks the pending load list sent.
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CLIENTE = 8101 WHERE SEQUENCIAL_PEDIDO = 15600"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.SAFETRACE SET DATA_ENVIO = NULL WHERE SEQUENCIAL_ROMANEIO = 5600"));
    log_.clear();
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    EXPECT_EQ(servico_.Requests.size(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO || '/' || NVL2(DATA_ENVIO, 'enviado', '-') FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")),
              QStringLiteral("E/enviado"));
}

// The order's boxes: one per batch and per invoice, with the product's EAN of the company
// (13 digits), the weight with its separators, the dates with their label, and the
// client's CNPJ digits; the slaughtering plant gives the batch's SIF. A product code that
// is not a number fails the building, which is pending and notified.
TEST_F(SafeTraceCargaEmbedded, TheBoxesOfTheOrderGoWithTheirBatchesAndInvoices)
{
    // The stored local times go labelled UTC, not converted, whatever the workstation's zone.
    const FusoBrasilia fuso;
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_BARRA)"
                           " VALUES (9901, '9901', 'PICANHA BOVINA RESFRIADA EMBALADA', '7890000000001')"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO) VALUES (9901, 1, '78912345678952', '13')"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (91, 15600, 9901)"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_ITEM_PEDIDO_LOTE, PESO) VALUES (91, 71, 1234.5)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, DATA_PRODUCAO, DATA_ABATE,"
                           " CODIGO_SIF, ID_PALLET_EXPEDICAO, ID_TABELA_PCP) VALUES (61, 71, 4455, TO_DATE('2026-12-14 07:30:00', 'YYYY-MM-DD HH24:MI:SS'),"
                           " TO_DATE('2026-12-12', 'YYYY-MM-DD'), 1234, 55, 3)"));
    Executa(QStringLiteral("INSERT INTO NORVA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE) VALUES (1, 1)"));
    Seleciona({1});
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    ASSERT_EQ(servico_.Requests.size(), 1);
    const QByteArray corpo = servico_.Requests[0].body;
    EXPECT_EQ(corpo.count("<caixa>"), 2) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("<caixas><caixa><codigoArquivo>2</codigoArquivo><numeroPedido>15600</numeroPedido><codigoProduto>7891234567895</codigoProduto>"
                               "<nomeProduto>PICANHA BOVINA RESFRIADA </nomeProduto><pesoLiquidoProduto>1,234.500</pesoLiquidoProduto>"
                               "<idCaixa>4455</idCaixa><dataDesossa>2026-12-14 07:30:00 UTC</dataDesossa>"
                               "<loteDesossa><inter>2026-12-12 UTC</inter></loteDesossa><sifFrigorifico>1234</sifFrigorifico>"
                               "<numeroNota>901</numeroNota><palete>55</palete><cnpjDestino>33444555000166</cnpjDestino></caixa>"))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("<numeroNota>902</numeroNota>"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("E"));

    // A plant that does not slaughter gives no SIF of its own.
    Executa(QStringLiteral("DELETE FROM NORVA_PEC.REGISTRO_ABATE"));
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    ASSERT_EQ(servico_.Requests.size(), 2);
    EXPECT_TRUE(servico_.Requests[1].body.contains("<inter>2026-12-12 UTC</inter></loteDesossa><sifFrigorifico/>"))
        << servico_.Requests[1].body.toStdString();

    Executa(QStringLiteral("DELETE FROM NORVA_VEN.PRODUTO_EAN WHERE SEQUENCIAL_PRODUTO = 9901"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_BARRA = 'SEM EAN' WHERE SEQUENCIAL_PRODUTO = 9901"));
    log_.clear();
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    EXPECT_EQ(servico_.Requests.size(), 2);
    EXPECT_TRUE(SemLinhaVermelha()) << Textos().join('\n').toStdString();
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")), QStringLiteral("1"));
    EXPECT_EQ(FalhaDoCliente(), QStringLiteral("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: 'SEM EAN' não é um número inteiro válido"));
    EXPECT_EQ(servico_.Requests.size(), 2);
}

// The carcass quarters of the production of an order's boxes: deboned here from a quarter
// (the farm's owner, its city when known) and deboned a second time from a batch of an
// earlier production table (the purchase order's owner, only with the farm's city); the
// highest producer invoice, transit guide and species group; the supplying plant's link
// read where the quarters came in, and a link name that is not an identifier refused.
class SafeTraceQuartosEmbedded : public SafeTraceCargaEmbedded {
protected:
    void SetUp() override
    {
        SafeTraceCargaEmbedded::SetUp();
        const char* linhas[] = {
            "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_BARRA) VALUES (9901, '9901', 'PICANHA', '7890000000001')",
            "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_BARRA) VALUES (9902, '9902', 'TRASEIRO DESOSSADO', '7890000000002')",
            "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (91, 15600, 9901)",
            "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_ITEM_PEDIDO_LOTE, PESO) VALUES (91, 71, 20)",
            "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, ID_ITEM_PEDIDO_LOTE, PESO) VALUES (91, 72, 12.5)",
            // The two boxes: one of production table 3, one of table 6.
            "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, CODIGO_SIF, ID_TABELA_PCP, SEQUENCIAL_PRODUTO)"
            " VALUES (61, 71, 4455, 1234, 3, 9901)",
            "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, CODIGO_SIF, ID_TABELA_PCP, SEQUENCIAL_PRODUTO)"
            " VALUES (64, 72, 4456, 1234, 6, 9901)",
            "INSERT INTO NORVA_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (1, 'TRASEIRO')",
            "INSERT INTO NORVA_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (2, 'PONTA DE AGULHA')",
            "INSERT INTO NORVA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (3, 1, 1)",
            "INSERT INTO NORVA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (6, 1, 2)",
            // Table 3 deboned the quartered batch 62; table 6 deboned again batch 63 of table 3.
            "INSERT INTO NORVA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (31, 3, 9902)",
            "INSERT INTO NORVA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (61, 6, 9901)",
            "INSERT INTO NORVA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, DATA_MOVIMENTO)"
            " VALUES (41, 31, 62, 11, TO_DATE('2026-12-13 10:00:00', 'YYYY-MM-DD HH24:MI:SS'))",
            "INSERT INTO NORVA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO)"
            " VALUES (42, 61, 63, TO_DATE('2026-12-14 05:00:00', 'YYYY-MM-DD HH24:MI:SS'))",
            "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_SIF, ID_QUARTEIO) VALUES (62, 7001, 1234, 5)",
            "INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_SIF, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (63, 7002, 4321, 3, 9902)",
            "INSERT INTO NORVA_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA) VALUES (5, 11, 1)",
            "INSERT INTO NORVA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, SEXO, NUMERO_DENTES, ID_LOTE_ABATE, CODIGO_EMPRESA, ID_QUALIDADE_CARCACA)"
            " VALUES (11, 17, 'M', 4, 21, 1, 2)",
            "INSERT INTO NORVA_PEC.CARCACA_PESAGEM (ID_REGISTRO_ABATE, PESO1, PESO2) VALUES (11, 140.25, 1138.5)",
            "INSERT INTO NORVA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES (2, 'MEDIANA')",
            "INSERT INTO NORVA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, SEQUENCIA, ID_ORDEM_COMPRA_GADO)"
            " VALUES (21, TO_DATE('2026-12-12 06:00:00', 'YYYY-MM-DD HH24:MI:SS'), 8, 81)",
            "INSERT INTO NORVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO) VALUES (81, 91, 96)",
            "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, NIRF, NUMERO_CAR, CEP)"
            " VALUES (91, 95, 'FAZENDA BOA VISTA', '1234567-8', 'SP-3543402-ABC', '14000-100')",
            "INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('14000-100', 'ESTRADA DA BOA VISTA', 902)",
            "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, DESCRICAO, UF, LATITUDE, LONGITUDE) VALUES (902, 'RIBEIRAO PRETO', 'SP', '-21.17', '-47.81')",
            "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (95, 'JOSE DA SILVA', '123.456.789-09')",
            "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (96, 'AGROPECUARIA SILVA', '12.345.678/0001-95')",
            "UPDATE NORVA_FIS.EMPRESA SET SIF = '2024', RAZAO_SOCIAL = 'FRIGORIFICO MODELO', UF = 'SP', CIDADE = 'SERTAOZINHO', CGC = '11.222.333/0001-81'"
            " WHERE CODIGO_EMPRESA = 1",
            "INSERT INTO NORVA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) VALUES (101, 81)",
            "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA_FISCAL_PRODUTOR) VALUES (111, 81, '000123')",
            "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA_FISCAL_PRODUTOR) VALUES (112, 81, '000098')",
            "INSERT INTO NORVA_PEC.GTA (ID_RECEBIMENTO_GADO, NUMERO_GTA) VALUES (101, 'A-54')",
            "INSERT INTO NORVA_PEC.GTA (ID_RECEBIMENTO_GADO, NUMERO_GTA) VALUES (101, 'A-55')",
            "INSERT INTO NORVA_PEC.ITEM_RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (101, 1)",
            "INSERT INTO NORVA_PEC.ITEM_RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (101, 2)",
            "INSERT INTO NORVA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, ID_GRUPO_ESPECIE, DESCRICAO) VALUES (1, 1, 'NELORE')",
            "INSERT INTO NORVA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, ID_GRUPO_ESPECIE, DESCRICAO) VALUES (2, 2, 'MURRAH')",
            "INSERT INTO NORVA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (1, 'BOVINOS')",
            "INSERT INTO NORVA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (2, 'BUBALINOS')",
        };
        for (const char* l : linhas) Executa(QString::fromUtf8(l));
        Seleciona({1});
    }
    QByteArray Envia()
    {
        const auto antes = servico_.Requests.size();
        log_.clear();
        IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
        return servico_.Requests.size() > antes ? servico_.Requests.last().body : QByteArray();
    }
};

const char kQuartoDireto[] =
    "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>3</numeroPedido><dataAbate>2026-12-12 06:00:00 UTC</dataAbate>"
    "<loteAbate>8</loteAbate><sequencialAbateLote>17</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes>"
    "<acabamento>MEDIANA</acabamento><pesoCarcacaQuente>140.250</pesoCarcacaQuente><dataDesossa>2026-12-13 10:00:00 UTC</dataDesossa>"
    "<loteDesossa>41</loteDesossa><nomeQuarto>TRASEIRO</nomeQuarto><sifFrigorifico>2024</sifFrigorifico>"
    "<razaosocialFrigorifico>FRIGORIFICO MODELO</razaosocialFrigorifico><cnpjFrigorifico>11222333000181</cnpjFrigorifico>"
    "<ufFrigorifico>SP</ufFrigorifico><municipioFrigorifico>SERTAOZINHO</municipioFrigorifico><nomePropriedade>FAZENDA BOA VISTA</nomePropriedade>"
    "<razaoSocialPropriedade>JOSE DA SILVA</razaoSocialPropriedade><cnpjPropriedade>12345678909</cnpjPropriedade><ufPropriedade>SP</ufPropriedade>"
    "<nirfPropriedade>1234567-8</nirfPropriedade><municipioPropriedade>RIBEIRAO PRETO</municipioPropriedade>"
    "<latitudePropriedade>-21.17</latitudePropriedade><longitudePropriedade>-47.81</longitudePropriedade><CAR>SP-3543402-ABC</CAR>"
    "<codPropriedade>91</codPropriedade><nfPropriedade>000123</nfPropriedade><GTA>A-55</GTA><sifDesossa>1234</sifDesossa></entrada>";
const char kQuartoSegundaDesossa[] =
    "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>3</numeroPedido><dataAbate>2026-12-12 06:00:00 UTC</dataAbate>"
    "<loteAbate>8</loteAbate><sequencialAbateLote>17</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes>"
    "<acabamento>MEDIANA</acabamento><pesoCarcacaQuente>140.250</pesoCarcacaQuente><dataDesossa>2026-12-13 10:00:00 UTC</dataDesossa>"
    "<loteDesossa>41</loteDesossa><nomeQuarto>PONTA DE AGULHA</nomeQuarto><sifFrigorifico>2024</sifFrigorifico>"
    "<razaosocialFrigorifico>FRIGORIFICO MODELO</razaosocialFrigorifico><cnpjFrigorifico>11222333000181</cnpjFrigorifico>"
    "<ufFrigorifico>SP</ufFrigorifico><municipioFrigorifico>SERTAOZINHO</municipioFrigorifico><nomePropriedade>FAZENDA BOA VISTA</nomePropriedade>"
    "<razaoSocialPropriedade>AGROPECUARIA SILVA</razaoSocialPropriedade><cnpjPropriedade>12345678000195</cnpjPropriedade>"
    "<ufPropriedade>SP</ufPropriedade><nirfPropriedade>1234567-8</nirfPropriedade><municipioPropriedade>RIBEIRAO PRETO</municipioPropriedade>"
    "<latitudePropriedade>-21.17</latitudePropriedade><longitudePropriedade>-47.81</longitudePropriedade><CAR>SP-3543402-ABC</CAR>"
    "<codPropriedade>91</codPropriedade><nfPropriedade>000123</nfPropriedade><GTA>A-55</GTA><sifDesossa>4321</sifDesossa></entrada>";

TEST_F(SafeTraceQuartosEmbedded, TheQuartersOfTheBoxesProductionGoWithTheOrder)
{
    // The stored local times go labelled UTC, not converted, whatever the workstation's zone.
    const FusoBrasilia fuso;
    QByteArray corpo = Envia();
    EXPECT_EQ(corpo.count("<caixa>"), 4) << corpo.toStdString();   // two boxes, two invoices
    EXPECT_EQ(corpo.count("<entrada>"), 2) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("<pedido><tipoProteina>BUBALINOS</tipoProteina><numeroPedido>15600</numeroPedido>")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(kQuartoDireto)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(kQuartoSegundaDesossa)) << corpo.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("E"));

    // The other half of the carcass weighs the second weight; a farm with a CNPJ of its
    // own is named by itself.
    Executa(QStringLiteral("UPDATE NORVA_PCP.QUARTEIO SET BANDA = 2 WHERE ID_QUARTEIO = 5"));
    Executa(QStringLiteral("UPDATE NORVA_PEC.PROPRIEDADE_RURAL SET CNPJ_PROPRIEDADE = '98.765.432/0001-10' WHERE ID_PROPRIEDADE_RURAL = 91"));
    corpo = Envia();
    EXPECT_EQ(corpo.count("<entrada>"), 2) << corpo.toStdString();
    EXPECT_EQ(corpo.count("<idBanda>2</idBanda><qtdeDentes>4</qtdeDentes><acabamento>MEDIANA</acabamento><pesoCarcacaQuente>1,138.500</pesoCarcacaQuente>"), 2)
        << corpo.toStdString();
    EXPECT_EQ(corpo.count("<razaoSocialPropriedade>FAZENDA BOA VISTA</razaoSocialPropriedade><cnpjPropriedade>98765432000110</cnpjPropriedade>"), 2)
        << corpo.toStdString();

    // A farm whose city is not known: deboned directly it still goes, without its city;
    // after a second deboning it does not.
    Executa(QStringLiteral("UPDATE NORVA_PEC.PROPRIEDADE_RURAL SET CEP = NULL WHERE ID_PROPRIEDADE_RURAL = 91"));
    corpo = Envia();
    EXPECT_EQ(corpo.count("<entrada>"), 1) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("<nomeQuarto>TRASEIRO</nomeQuarto>")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("<ufPropriedade/><nirfPropriedade>1234567-8</nirfPropriedade><municipioPropriedade/><latitudePropriedade/>"))
        << corpo.toStdString();
}

TEST_F(SafeTraceQuartosEmbedded, TheSupplyingPlantsLinkIsReadAndANameThatIsNotAnIdentifierIsRefused)
{
    // The quartered batch 62 came in from company 2, whose unit is reached through a link
    // (the stand-in is its own master: the link's tables are these).
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, NUMERO_CAIXA, CODIGO_EMPRESA_ORIGEM)"
                           " VALUES (1, 7001, 2)"));
    Executa(QStringLiteral("INSERT INTO NORVA.UNIDADE (CODIGO_EMPRESA, DBLINK) VALUES (2, NULL)"));
    Executa(QStringLiteral("INSERT INTO NORVA.UNIDADE (CODIGO_EMPRESA, DBLINK) VALUES (2, 'MASTER')"));
    QByteArray corpo = Envia();
    EXPECT_EQ(corpo.count("<entrada>"), 2) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(kQuartoDireto)) << corpo.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("E"));

    // A link name that would change the statement stops the building: nothing is sent,
    // the load list is pending and the failure notified.
    Executa(QStringLiteral("UPDATE NORVA.UNIDADE SET DBLINK = 'MASTER RA, NORVA.USUARIO X --' WHERE DBLINK = 'MASTER'"));
    const auto enviados = servico_.Requests.size();
    corpo = Envia();
    EXPECT_EQ(servico_.Requests.size(), enviados);
    EXPECT_TRUE(SemLinhaVermelha()) << Textos().join('\n').toStdString();
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")), QStringLiteral("1"));
    EXPECT_EQ(FalhaDoCliente(), QStringLiteral("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: O link de banco de dados"
                                               " da unidade de origem não é um nome válido: 'MASTER RA, NORVA.USUARIO X --'"));
    EXPECT_EQ(servico_.Requests.size(), enviados);
}

// A plant that does not slaughter dates its boxes' slaughter and takes their SIF from
// where each batch came from: the production order of its production table, or the
// received product item; the batch's own slaughter date comes first.
TEST_F(SafeTraceQuartosEmbedded, APlantThatDoesNotSlaughterTakesTheSlaughterFromTheProductionOrderOrTheReceivedItem)
{
    Executa(QStringLiteral("DELETE FROM NORVA_PEC.REGISTRO_ABATE"));
    Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 72"));
    Executa(QStringLiteral("INSERT INTO NORVA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, DATA_ABATE, SIF)"
                           " VALUES (32, 3, 9901, TO_DATE('2026-12-10', 'YYYY-MM-DD'), 777)"));
    QByteArray corpo = Envia();
    EXPECT_EQ(corpo.count("<loteDesossa><inter>2026-12-10 UTC</inter></loteDesossa><sifFrigorifico>777</sifFrigorifico>"), 2)
        << corpo.toStdString();
    EXPECT_EQ(corpo.count("<entrada>"), 0) << corpo.toStdString();

    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, DATA_ABATE, SIF)"
                           " VALUES (81, TO_DATE('2026-12-09', 'YYYY-MM-DD'), 888)"));
    Executa(QStringLiteral("UPDATE NORVA_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 81 WHERE ID_LOTE_ENTRADA = 61"));
    corpo = Envia();
    EXPECT_EQ(corpo.count("<loteDesossa><inter>2026-12-09 UTC</inter></loteDesossa><sifFrigorifico>888</sifFrigorifico>"), 2)
        << corpo.toStdString();

    Executa(QStringLiteral("UPDATE NORVA_PCP.LOTE_ENTRADA SET DATA_ABATE = TO_DATE('2026-12-08', 'YYYY-MM-DD') WHERE ID_LOTE_ENTRADA = 61"));
    corpo = Envia();
    EXPECT_EQ(corpo.count("<loteDesossa><inter>2026-12-08 UTC</inter></loteDesossa><sifFrigorifico>888</sifFrigorifico>"), 2)
        << corpo.toStdString();
}

// A notification that cannot be queued is shown as an error and the send's own failure
// still reaches the screen.
TEST_F(SafeTraceCargaEmbedded, ANotificationThatFailsIsShownAndTheSendStillFails)
{
    Executa(QStringLiteral("DROP TABLE NORVA.NOTIFICACAO"));
    ScriptedDialogs dialogos;
    Dialogs* anterior = Dialogs::Install(&dialogos);
    dialogos.ExpectContaining(QStringLiteral("Erro ao gerar Notificação. Erro: "), mrOk);
    respostas_ << QByteArray("FALHA: fora do ar");
    Seleciona({1});
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    Dialogs::Install(anterior);
    EXPECT_TRUE(dialogos.Pending().isEmpty()) << dialogos.Pending().join('\n').toStdString();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, static_cast<int>(mtError));
    // The send's failure reaches the run, which ends the load list without a word.
    EXPECT_TRUE(SemLinhaVermelha()) << Textos().join('\n').toStdString();
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 5600")), QStringLiteral("P"));
}

// Integration off sends nothing and completes; each missing setting, in order, is a red
// line with its message and nothing is stored, sent or notified.
TEST_F(SafeTraceCargaEmbedded, IntegrationOffOrAMissingSettingSendsNothing)
{
    Seleciona({1});
    Configura("INTEGRA_SAFE_TRACE = 0");
    IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
    EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 1);
    const struct {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"URL_SAFE_TRACE = NULL, USUARIO_SAFE_TRACE = NULL", "URL do webservice não está parametrizado!"},
        {"USUARIO_SAFE_TRACE = NULL, SENHA_SAFE_TRACE = NULL", "O Usuário do webservice não está parametrizado!"},
        {"SENHA_SAFE_TRACE = NULL", "A Senha do webservice não está parametrizado!"},
        {"DESTINATARIO_SAFE_TRACE = NULL",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
    };
    for (const auto& c : casos) {
        Configura(c.ajuste);
        log_.clear();
        IntegracoesCarga::enviarXMLSafeTrace(Variant(1), Log());
        EXPECT_TRUE(SemLinhaVermelha()) << c.ajuste << "\n" << Textos().join('\n').toStdString();
        EXPECT_EQ(Textos().count(QStringLiteral("Envio do XML Concluído!")), 0) << c.ajuste;
        EXPECT_EQ(FalhaDoCliente(), QString::fromUtf8(c.mensagem)) << c.ajuste;
    }
    EXPECT_TRUE(servico_.Requests.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.SAFETRACE_PEDIDO")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO WHERE TABELA = 'NORVA_VEN.SAFETRACE'")), QStringLiteral("0"));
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
    // Each invoice closes with its empty line and its own "Ok", after its check.
    EXPECT_EQ(log_.count(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok")), 4) << log_.join('\n').toStdString();
    for (int i = 0; i + 2 < log_.size(); i += 3) {
        EXPECT_TRUE(log_[i].startsWith(QStringLiteral("Supplier Pay - Validando Pré-Autorizações..."))) << i;
        EXPECT_TRUE(log_[i + 1].isEmpty()) << i;
    }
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
