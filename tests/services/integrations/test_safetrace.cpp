// SafeTrace's data as XML and its hand-over: a small order's text (declaration, then the
// pedido element; no Envelope or Body left; members in order, the box's deboning batch
// as its own element, empty lists as empty elements), and envioXML at a loopback HTTPS
// server: the POST with the XML and the Basic credentials, the reply returned, and every
// failure of the transport answered as a "FALHA" reply.
#include "services/integrations/U_SafeTrace.h"
#include "services/integrations/WSIntegracaoSafeTrace.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/ScriptedDatabase.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace WSIntegracaoSafeTrace;

// Builds the single order that the XML tests and the posting test share. Its texts are compared
// literally further down, so changing a value here means changing the expected strings too. Some
// members are left unset on purpose, among them the order's entradas and the box's own SIF and
// pallet, so that the XML has empty elements to show.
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
    // Thirteen digits do not fit in 32 bits, and the XML must carry them all as plain digits,
    // without an exponent or separators. The same holds for cnpjDestino below.
    c.codigoProduto = 7891234567895;
    // The ampersand is there to be escaped: the expected element reads PICANHA &amp; CIA.
    c.nomeProduto = QStringLiteral("PICANHA & CIA");
    // The weight is already formatted text, so its thousands comma and three decimals must reach
    // the XML unchanged.
    c.pesoLiquidoProduto = QStringLiteral("1,234.500");
    c.idCaixa = QStringLiteral("CX0001");
    c.dataDesossa = QStringLiteral("2026-12-18 07:30:00 UTC");
    // The batch is held by pointer and becomes a nested element: its one text comes out inside
    // inter, within loteDesossa.
    c.loteDesossa = std::make_shared<loteDesossa>(loteDesossa{QStringLiteral("2026-12-17 UTC")});
    c.numeroNota = QStringLiteral("48210");
    c.cnpjDestino = 11444777000161;
    p.caixas.push_back(c);
    return p;
}

// The quarters of an order's boxes are read with the list of the boxes' production tables
// bound, never pasted; the slaughter side goes through the supplying plant's link in a
// part of its own while the first part stays local, also on a later call without a link;
// a link name that is not an identifier never reaches the statement.
TEST(SafeTraceQuartos, TheSupplyingPlantsLinkNamesTheSlaughterSideAndTheFirstPartStaysLocal)
{
    // Statements are answered by the text they contain, so each fragment scripted below must keep
    // occurring in the SQL that the builder issues.
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("P.DESTINATARIO_SAFE_TRACE, E.SIF"))
        .Returns({"SEQUENCIAL_PEDIDO", "DESTINATARIO_SAFE_TRACE", "SIF"}, {{Variant(15600.0), Variant("rastreio@frigo.example"), Variant("1234")}});
    db->OnContaining(QStringLiteral("FROM NORVA_PEC.REGISTRO_ABATE)")).Returns({"1"}, {{Variant(1.0)}});
    // Three boxes come from production tables 3, 6 and 3, the repeat being what shows that the
    // bound list holds each table once. The columns given an explicit field type are those that
    // are null in all three rows.
    db->OnContaining(QStringLiteral("LE.ID_ITEM_RECEPCAO_PRODUTO, NS.NOTA_SAIDA"))
        .Returns({"DESCRICAO", "PESO", "NUMERO_CAIXA", Col("DATA_PRODUCAO", ftDateTime), Col("DATA_ABATE", ftDateTime), "CODIGO_SIF",
                  "ID_PALLET_EXPEDICAO", "ID_TABELA_PCP", Col("ID_ITEM_RECEPCAO_PRODUTO", ftFloat), "NOTA_SAIDA", "CGC", "CODIGO_BARRA",
                  Col("DATA_ABATE_ORDEM", ftDateTime), Col("SIF_ORDEM", ftFloat), Col("DATA_ABATE_RECEPCAO", ftDateTime), Col("SIF_RECEPCAO", ftFloat)},
                 {{Variant("PICANHA"), Variant(12.5), Variant("4455"), Variant(), Variant(), Variant("1234"), Variant("55"), Variant(3.0), Variant(),
                   Variant("901"), Variant("33.444.555/0001-66"), Variant("7891234567895"), Variant(), Variant(), Variant(), Variant()},
                  {Variant("PICANHA"), Variant(12.5), Variant("4456"), Variant(), Variant(), Variant("1234"), Variant("55"), Variant(6.0), Variant(),
                   Variant("901"), Variant("33.444.555/0001-66"), Variant("7891234567895"), Variant(), Variant(), Variant(), Variant()},
                  {Variant("PICANHA"), Variant(12.5), Variant("4457"), Variant(), Variant(), Variant("1234"), Variant("55"), Variant(3.0), Variant(),
                   Variant("901"), Variant("33.444.555/0001-66"), Variant("7891234567895"), Variant(), Variant(), Variant(), Variant()}});
    // The replies are used in order: the first build gets a supplying plant's link and the second
    // gets no row. The two builds below depend on that sequence.
    db->OnContaining(QStringLiteral("SELECT U.DBLINK")).Returns({"DBLINK"}, {{Variant("PLANTA2.FRIGO")}}).Then().ReturnsNothing({"DBLINK"});
    // No quarters are needed, because the test looks only at the statement's text and its bound
    // list.
    db->OnContaining(QStringLiteral("NOME_QUARTO")).ReturnsNothing({"NUMERO_PEDIDO"});

    // One order row and three box rows must give one pedido with three caixas.
    const auto r = MontaRomaneioSafeTrace(15600, 5600);
    ASSERT_EQ(r.pedidos.size(), 1u);
    EXPECT_EQ(r.pedidos[0].caixas.size(), 3u);
    const ExecutedStatement* link = db->Find(QStringLiteral("SELECT U.DBLINK"));
    ASSERT_NE(link, nullptr);
    // Tables 3, 6, 3 are bound as the list 3, 6. The link lookup and the quarters statement must
    // receive the same list.
    EXPECT_EQ(link->ParamList(QStringLiteral("TABELAS_PCP")), (std::vector<Variant>{Variant(3.0), Variant(6.0)}));
    const ExecutedStatement* comLink = db->FindLast(QStringLiteral("NOME_QUARTO"));
    ASSERT_NE(comLink, nullptr);
    EXPECT_EQ(comLink->ParamList(QStringLiteral("TABELAS_PCP")), (std::vector<Variant>{Variant(3.0), Variant(6.0)}));
    // With a link the statement has three parts, and the linked one stands between two that stay
    // local. Splitting on UNION lets each part be searched for the @ of a link by itself.
    const QStringList partes = comLink->SQL.split(QRegularExpression(QStringLiteral("\\sUNION\\s")));
    ASSERT_EQ(partes.size(), 3);
    EXPECT_FALSE(partes[0].contains(QLatin1Char('@'))) << partes[0].toStdString();
    EXPECT_FALSE(partes[2].contains(QLatin1Char('@'))) << partes[2].toStdString();
    for (const char* tabela : {"NOTA_FISCAL_PRODUTOR", "RECEBIMENTO_GADO", "GTA", "ITEM_RECEBIMENTO_GADO", "ESPECIE_GADO", "GRUPO_ESPECIE",
                               "CARCACA_PESAGEM", "QUALIDADE_CARCACA", "REGISTRO_ABATE", "LOTE_ABATE", "ORDEM_COMPRA_GADO", "PROPRIEDADE_RURAL",
                               "ENTIDADE", "CEP", "CIDADE", "EMPRESA"})
        EXPECT_TRUE(partes[1].contains(QString::fromLatin1(tabela) + QStringLiteral("@PLANTA2.FRIGO "))) << tabela;
    // What is made here is read here, also in the linked part.
    for (const char* tabela : {"TABELA_PCP TP", "FAMILIA F", "ORDEM_PRODUCAO OP", "PESAGEM_DESOSSA PD", "LOTE_ENTRADA LE", "QUARTEIO Q"})
        EXPECT_TRUE(partes[1].contains(QString::fromLatin1(tabela))) << tabela;

    // The next order has no supplying plant: only the local parts.
    db->ClearLog();
    // Same arguments as the first build; only the link lookup now answers with no row. The log was
    // emptied just before, so the statement found next cannot be the linked one.
    MontaRomaneioSafeTrace(15600, 5600);
    const ExecutedStatement* semLink = db->FindLast(QStringLiteral("NOME_QUARTO"));
    ASSERT_NE(semLink, nullptr);
    // Without a link the middle part disappears altogether, leaving two parts and no @ anywhere.
    EXPECT_EQ(semLink->SQL.split(QRegularExpression(QStringLiteral("\\sUNION\\s"))).size(), 2);
    EXPECT_FALSE(semLink->SQL.contains(QLatin1Char('@')));

    // A link name that is not an identifier stops the building before the quarters are read.
    const char* ruins[] = {"PLANTA2 RA, NORVA.USUARIO X --", "PLANTA2;", "2PLANTA", "PLANTA..B", "PLANTA'"};
    // The names break the identifier rule in different ways: extra SQL after a space, a semicolon,
    // a leading digit, an empty piece between dots and a quote. A single dot is fine, as
    // PLANTA2.FRIGO showed above.
    for (const char* nome : ruins) {
        db->ClearLog();
        db->OnContaining(QStringLiteral("SELECT U.DBLINK")).Returns({"DBLINK"}, {{Variant(nome)}});
        try {
            MontaRomaneioSafeTrace(15600, 5600);
            ADD_FAILURE() << nome;
        } catch (const Exception& e) {
            // The whole message is compared: the general prefix of the load list's building, then
            // the specific reason with the rejected name quoted exactly as it was read.
            EXPECT_EQ(e.Message(), QStringLiteral("Erro na geração dos dados de Integração Safe Trace: O link de banco de dados da unidade de "
                                                  "origem não é um nome válido: '%1'").arg(QString::fromLatin1(nome)));
        }
        // The log is cleared for every name, so this count covers the current one only.
        EXPECT_EQ(db->Count(QStringLiteral("NOME_QUARTO")), 0) << nome;
    }
}

TEST(SafeTraceXml, AnOrdersTextIsTheDeclarationAndItsPedidoWithMembersInOrder)
{
    const QString xml = GerarXmlSafeTrace(PedidoPequeno());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\""))) << xml.toStdString();
    const QStringList linhas = xml.split(QLatin1Char('\n'));
    // Exactly one line break is allowed, between the declaration and the element. Indented output
    // or a closing line break would add entries to the split and fail here.
    ASSERT_EQ(linhas.size(), 2) << xml.toStdString();
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("<pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>2001</numeroPedido>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Envelope")) || xml.contains(QStringLiteral("Body"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<siglaWebService>SAFETRACE</siglaWebService><entradas/><caixas><caixa><codigoArquivo>2</codigoArquivo>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<codigoProduto>7891234567895</codigoProduto><nomeProduto>PICANHA &amp; CIA</nomeProduto>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto>")));
    // The box's SIF and pallet were never set, yet they keep their places as empty elements. The
    // order's own SIF 1234 must not be copied into the box.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dataDesossa>2026-12-18 07:30:00 UTC</dataDesossa><loteDesossa><inter>2026-12-17 UTC</inter></loteDesossa>"
                                            "<sifFrigorifico/><numeroNota>48210</numeroNota><palete/><cnpjDestino>11444777000161</cnpjDestino>")))
        << xml.toStdString();
}

TEST(SafeTraceXml, ALoadListsTextIsTheDeclarationAndItsPedidosAndAnOrderWithoutBoxesKeepsEmptyLists)
{
    romaneio r;
    // Only the number is set, so every other member checked for this order has to appear as an
    // empty element instead of being dropped.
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
    // The root element is pedidos; the C++ type's name must not leak into the text.
    EXPECT_FALSE(xml.contains(QStringLiteral("romaneio")));
}

// The send deadline is a global shared with the code under test. It is cut to 1500 so that the
// server that never answers fails the call quickly, and TearDown puts 30000 back so that later
// tests in the same process do not inherit the short one. TearDown also runs when an assertion in
// SetUp fails.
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
    // Basic credentials are the user and password joined by a colon and encoded in Base64.
    EXPECT_EQ(server.Requests[0].Header("authorization"), "Basic " + QByteArray("frigo:s3nha").toBase64());
    // Only the start is compared, which leaves room for a charset parameter after the type.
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
    // For a refusal by the server, FALHA may stand anywhere and in any letter case, while the
    // failures below must begin with it. The status code has to be in the reply as well.
    EXPECT_TRUE(refusado.toUpper().contains(QStringLiteral("FALHA"))) << refusado.toStdString();
    EXPECT_TRUE(refusado.contains(QStringLiteral("401"))) << refusado.toStdString();
    EXPECT_FALSE(refusado.contains(QStringLiteral("p\""))) << "the password is never in the reply";

    // The connection succeeds but no response follows, so this call ends only through the
    // shortened deadline.
    server.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.neverAnswer = true;
        return r;
    };
    EXPECT_TRUE(envioXML(server.BaseUrl() + QStringLiteral("/s"), QStringLiteral("<a/>"), QString(), QString()).startsWith(QStringLiteral("FALHA")));

    // The count is taken after the two calls that did reach the server. Neither the plain http
    // address, whose .invalid name is reserved and never resolves, nor the empty address may add
    // to it.
    const int antes = server.Requests.size();
    EXPECT_TRUE(envioXML(QStringLiteral("http://safetrace.example.invalid/ws"), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p"))
                    .startsWith(QStringLiteral("FALHA")));
    EXPECT_TRUE(envioXML(QString(), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p")).startsWith(QStringLiteral("FALHA")));
    EXPECT_EQ(server.Requests.size(), antes);

    // A server whose certificate the module does not trust is never given the XML.
    EsqueceCertificado();
    // This case comes last because the server's certificate has just been forgotten, and a later
    // post to it in this test would fail for that reason alone.
    EXPECT_TRUE(envioXML(server.BaseUrl() + QStringLiteral("/s"), QStringLiteral("<a/>"), QStringLiteral("u"), QStringLiteral("p")).startsWith(QStringLiteral("FALHA")));
}

} // namespace
