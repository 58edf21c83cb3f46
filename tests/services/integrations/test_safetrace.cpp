// SafeTrace's data as XML and its hand-over: a small order's text (declaration, then the
// pedido element; no Envelope or Body left; members in order, the box's deboning batch
// as its own element, empty lists as empty elements), and envioXML at a loopback HTTPS
// server: the POST with the XML and the Basic credentials, the reply returned, and every
// failure of the transport answered as a "FALHA" reply.
#include "services/integrations/U_SafeTrace.h"
#include "services/integrations/WSIntegracaoSafeTrace.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace WSIntegracaoSafeTrace;

pedido PedidoPequeno()
{
    pedido p;
    p.tipoProteina = QStringLiteral("BOVINO");
    p.numeroPedido = QStringLiteral("2001");
    p.emailRetorno = QStringLiteral("rastreio@frigorifico.example");
    p.sifFrigorifico = QStringLiteral("1234");
    p.siglaWebService = QStringLiteral("SAFETRACE");
    caixa c;
    c.codigoArquivo = 2;
    c.numeroPedido = QStringLiteral("2001");
    c.codigoProduto = 7891234567895;
    c.nomeProduto = QStringLiteral("PICANHA & CIA");
    c.pesoLiquidoProduto = QStringLiteral("1,234.500");
    c.idCaixa = QStringLiteral("CX0001");
    c.dataDesossa = QStringLiteral("2026-12-18 07:30:00 UTC");
    c.loteDesossa = std::make_shared<loteDesossa>(loteDesossa{QStringLiteral("2026-12-17 UTC")});
    c.numeroNota = QStringLiteral("48210");
    c.cnpjDestino = 11444777000161;
    p.caixas.push_back(c);
    return p;
}

TEST(SafeTraceXml, AnOrdersTextIsTheDeclarationAndItsPedidoWithMembersInOrder)
{
    const QString xml = GerarXmlSafeTrace(PedidoPequeno());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\""))) << xml.toStdString();
    const QStringList linhas = xml.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2) << xml.toStdString();
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("<pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>2001</numeroPedido>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Envelope")) || xml.contains(QStringLiteral("Body"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<siglaWebService>SAFETRACE</siglaWebService><entradas/><caixas><caixa><codigoArquivo>2</codigoArquivo>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<codigoProduto>7891234567895</codigoProduto><nomeProduto>PICANHA &amp; CIA</nomeProduto>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dataDesossa>2026-12-18 07:30:00 UTC</dataDesossa><loteDesossa><inter>2026-12-17 UTC</inter></loteDesossa>"
                                            "<sifFrigorifico/><numeroNota>48210</numeroNota><palete/><cnpjDestino>11444777000161</cnpjDestino>")))
        << xml.toStdString();
}

TEST(SafeTraceXml, ALoadListsTextIsTheDeclarationAndItsPedidosAndAnOrderWithoutBoxesKeepsEmptyLists)
{
    romaneio r;
    pedido vazio;
    vazio.numeroPedido = QStringLiteral("2002");
    r.pedidos.push_back(vazio);
    r.pedidos.push_back(PedidoPequeno());
    const QString xml = GerarXmlSafeTrace(r);
    const QStringList linhas = xml.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2) << xml.toStdString();
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("<pedidos><pedido><tipoProteina/><numeroPedido>2002</numeroPedido>"))) << xml.toStdString();
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("<siglaWebService/><entradas/><caixas/></pedido><pedido>"))) << xml.toStdString();
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("</pedido></pedidos>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("romaneio")));
}

class SafeTraceEnvio : public SuiteApiHttps<SafeTraceEnvio> {
protected:
    HttpTestServer server;
    void SetUp() override
    {
        ASSERT_TRUE(ok);
        ASSERT_TRUE(OuveComCertificadoConfiavel(server));
        PrazoEnvioSafeTrace = 1500;
    }
    void TearDown() override
    {
        EsqueceCertificado();
        PrazoEnvioSafeTrace = 30000;
    }
};

TEST_F(SafeTraceEnvio, TheXmlIsPostedWithItsCredentialsAndTheReplyComesBack)
{
    server.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.body = "<retorno>SUCESSO: 1 pedido recebido</retorno>";
        return r;
    };
    const QString xml = GerarXmlSafeTrace(PedidoPequeno());
    EXPECT_EQ(EnviarXmlSafeTrace(server.BaseUrl() + QStringLiteral("/safetrace/envio"), xml, QStringLiteral("frigo"), QStringLiteral("s3nha")),
              QStringLiteral("<retorno>SUCESSO: 1 pedido recebido</retorno>"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].method, QByteArray("POST"));
    EXPECT_EQ(server.Requests[0].target, QByteArray("/safetrace/envio"));
    EXPECT_EQ(server.Requests[0].Header("authorization"), "Basic " + QByteArray("frigo:s3nha").toBase64());
    EXPECT_TRUE(server.Requests[0].Header("content-type").startsWith("text/xml"));
    EXPECT_EQ(QString::fromUtf8(server.Requests[0].body), xml);
}

TEST_F(SafeTraceEnvio, EveryFailureOfTheTransportIsAFalhaReply)
{
    server.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.status = 401;
        r.reason = "Unauthorized";
        r.body = "usuario invalido";
        return r;
    };
    const QString refusado = envioXML(server.BaseUrl() + QStringLiteral("/s"), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p"));
    EXPECT_TRUE(refusado.toUpper().contains(QStringLiteral("FALHA"))) << refusado.toStdString();
    EXPECT_TRUE(refusado.contains(QStringLiteral("401"))) << refusado.toStdString();
    EXPECT_FALSE(refusado.contains(QStringLiteral("p\""))) << "the password is never in the reply";

    server.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.neverAnswer = true;
        return r;
    };
    EXPECT_TRUE(envioXML(server.BaseUrl() + QStringLiteral("/s"), QStringLiteral("<a/>"), QString(), QString()).startsWith(QStringLiteral("FALHA")));

    const int antes = server.Requests.size();
    EXPECT_TRUE(envioXML(QStringLiteral("http://safetrace.example.invalid/ws"), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p"))
                    .startsWith(QStringLiteral("FALHA")));
    EXPECT_TRUE(envioXML(QString(), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p")).startsWith(QStringLiteral("FALHA")));
    EXPECT_EQ(server.Requests.size(), antes);

    // A server whose certificate the module does not trust is never given the XML.
    EsqueceCertificado();
    EXPECT_TRUE(envioXML(server.BaseUrl() + QStringLiteral("/s"), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p")).startsWith(QStringLiteral("FALHA")));
}

} // namespace
