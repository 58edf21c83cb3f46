// The shipper platform's NF-e, CT-e and MDF-e proxies against the runtime's loopback
// SOAP server, on a transport set for SOAP 1.2 as the shipper-load screen sets it: the
// invoice upload and its integration into a load, the fetch of a load's CT-e and
// MDF-e pages with the members the screen reads, the getters' addresses and
// transports, replies without members, faults, and the upload road with the screen's
// token kept out of logs and stored copies.
#include "services/cargo/WSCargasService.h"
#include "services/cargo/WSNFeCTeMDFeService.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include "tests/services/cargo/CargoProxySupport.h"
#include "tests/shell/routines/PrintQt.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/SoapTestSupport.h"

#include "platform/net/Http.h"
#include "platform/net/soap/HTTPRIO.h"
#include "platform/net/soap/SoapXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace PlatformProxyTest {
namespace {

using CargoProxyTest::CargoXPath;
using CargoProxyTest::CargoXPathCount;
using CargoProxyTest::LogDeRede;
using CargoProxyTest::ProblemsText;

// A macro rather than a constant, because the compiler joins it to the literal that follows, and
// that works inside QStringLiteral too, where a run-time concatenation would not compile. It is
// undefined again right after its last use.
#define NF_DC "http://schemas.datacontract.org/2004/07/"
const QByteArray kSgt = NF_DC "SGT.WebService";
const QByteArray kCTeNs = NF_DC "Dominio.ObjetosDeValor.WebService.CTe";
const QByteArray kMDFeNs = NF_DC "Dominio.ObjetosDeValor.WebService.MDFe";
// Held as QString, unlike the three above, because it is put into XPath text with arg(), while
// they are joined to the bytes of replies.
const QString kEnfe = QStringLiteral(NF_DC "Dominio.ObjetosDeValor.Embarcador.NFe");
#undef NF_DC
const QByteArray kArraysNs = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
const QString kAction = QStringLiteral("http://tempuri.org/%1/%2");
// Ends in the open prefix "tns:", so an operation name is appended directly and further steps
// follow it. The path matches a SOAP 1.2 envelope alone; the SOAP 1.1 test writes its own path
// with s11.
const QString kBody = QStringLiteral("/s12:Envelope/s12:Body/tns:");

// A SOAP 1.2 reply of operation op with the given reply members, in the platform's shape
// ("a:" the reply wrappers' namespace, "i:" the schema instance).
QByteArray Reply(const QString& op, const QByteArray& members, const QByteArray& resultAttrs = QByteArray())
{
    const QByteArray name = op.toUtf8();
    // The default namespace covers just the two wrapper elements, so members must carry the "a:"
    // prefix, and a member that needs another prefix declares it itself. resultAttrs is pasted
    // straight after a closing quote inside the start tag, so a non-empty value must begin with a
    // space.
    return Envelope12("<" + name + "Response xmlns=\"http://tempuri.org/\"><" + name + "Result xmlns:a=\"" + kSgt +
                      "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"" + resultAttrs + ">" + members + "</" +
                      name + "Result></" + name + "Response>");
}

// A transport as the shipper-load screen prepares it: SOAP 1.2 in the converter and
// in the web layer.
std::shared_ptr<THTTPRIO> Soap12Transport()
{
    auto rio = std::make_shared<THTTPRIO>();
    // The converter and the web node each keep a flag of their own, one for the envelope and one
    // for the HTTP headers, so both must be set for a consistent request. Using |= leaves the
    // other options as they were.
    rio->Converter.Options |= soSOAP12;
    rio->HTTPWebNode.InvokeOptions |= wnoSOAP12;
    return rio;
}

// A server expecting one operation of one interface over SOAP 1.2.
void Expect12(SoapLoopback& server, const char* intf, const char* op, const QByteArray& reply)
{
    // Sets what the server checks and what it answers in one go, and may be called again on the
    // same server before the next operation. It writes contentType but leaves Answer.status alone,
    // so a test wanting another content type must set it after this call.
    server.Expect.version = 12;
    server.Expect.action = kAction.arg(QLatin1String(intf), QLatin1String(op));
    server.Answer.contentType = "application/soap+xml; charset=utf-8";
    server.Answer.body = reply;
}

// The local names of the children of the node expr selects, in document order.
QStringList ChildNames(const QByteArray& xml, const QString& expr)
{
    // The expression must select one node. With two parents of two children each the count would
    // be 4, yet positions 3 and 4 exist under neither, and their names would come back empty. It
    // must also hold no % markers, since the second arg() would fill them. A path that matches
    // nothing gives an empty list.
    QStringList names;
    const int n = CargoXPathCount(xml, expr + QStringLiteral("/*"));
    // XPath positions start at 1, hence the loop from 1 to n inclusive.
    for (int k = 1; k <= n; ++k)
        names << CargoXPath(xml, QStringLiteral("local-name(%1/*[%2])").arg(expr).arg(k)).value(0);
    return names;
}

// The base address setting for one test, restored afterwards.
class BaseAddressScope : public VariavelDoTeste {
public:
    // An empty optional is how a test asks for no base address at all, as opposed to an empty one.
    // The object has to be a named variable: a temporary would restore the setting at the end of
    // its own statement.
    explicit BaseAddressScope(const std::optional<QString>& value) : VariavelDoTeste(WSCargas::kCargasBaseAddressEnv, value) {}
};

// The literal is broken after \xad on purpose: the next letter, f, is a hexadecimal digit and
// would be taken into the escape if it followed directly. The two bytes \xc3\xad are one accented
// letter in UTF-8, so the upload test also covers bytes outside ASCII.
const QByteArray kInvoiceXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe5026"
    "1211222333000181550010000123451000123458\"><ide><nNF>12345</nNF></ide><emit><xNome>Frigor\xc3\xad"
    "fico Norva</xNome></emit></infNFe></NFe></nfeProc>";

}  // namespace

// ---- the NF-e calls of the shipper-load screen ----------------------------------------

// The upload writes its one parameter as the base64 text of the file's bytes, the action
// travelling only in the content type; the token comes back as the text Objeto.
TEST(PlatformNFe, UploadSendsTheFileAsBase64AndReadsTheToken)
{
    SoapLoopback server;
    Expect12(server, "INFe", "EnviarArquivoXMLNFe",
             Reply(QStringLiteral("EnviarArquivoXMLNFe"),
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>17/12/2026 10:30:00</a:DataRetorno>"
                   "<a:Mensagem>Arquivo recebido</a:Mensagem><a:Objeto>9f1c-77ab-token</a:Objeto><a:Status>true</a:Status>"));
    // With false the address is the service's own endpoint; with true it would be taken as the
    // location of a service description. The transport is handed over as a shared pointer and used
    // by the proxy as it stands.
    auto proxy = WSNFe::GetNFeService(false, server.Url(), Soap12Transport());
    auto r = proxy->EnviarArquivoXMLNFe(kInvoiceXml);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    const HttpTestRequest& sent = server.Requests().last();
    // Compared byte for byte, so the quotes round the action and the missing space before it are
    // part of what is fixed here. SOAP 1.2 has no SOAPAction header, which the next check
    // confirms.
    EXPECT_EQ(sent.Header("content-type"),
              QByteArray("application/soap+xml; charset=utf-8;action=\"http://tempuri.org/INFe/EnviarArquivoXMLNFe\""));
    EXPECT_FALSE(sent.Has("soapaction"));
    const QString arquivo = kBody + QStringLiteral("EnviarArquivoXMLNFe/tns:arquivo");
    // Counts the operation's children before reading one, so an extra parameter fails the test
    // even when arquivo itself is right.
    ASSERT_EQ(CargoXPathCount(sent.body, kBody + QStringLiteral("EnviarArquivoXMLNFe/*")), 1);
    // The text is decoded and compared with the original bytes, which keeps the check independent
    // of how the base64 text is laid out: fromBase64 skips characters outside the alphabet, line
    // breaks included, by default.
    EXPECT_EQ(QByteArray::fromBase64(CargoXPath(sent.body, arquivo).value(0).toLatin1()), kInvoiceXml);
    // An assertion, not an expectation, because the lines below dereference the reply.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Get_CodigoMensagem(), 200);
    EXPECT_EQ(r->Get_Objeto(), QStringLiteral("9f1c-77ab-token"));
    EXPECT_EQ(r->Get_Mensagem(), QStringLiteral("Arquivo recebido"));
    EXPECT_TRUE(r->Get_Status());
}

// The integration writes in protocolo exactly the two protocols the screen sets, and one
// TokenNF holding the kind and the token, in wire order whatever the order of setting.
TEST(PlatformNFe, IntegrationCarriesTheTwoProtocolsAndOneToken)
{
    const struct {
        // Shown through SCOPED_TRACE when a check fails, so a failure inside the loop names its
        // case.
        const char* what;
        bool tokenFirst;
    } cases[] = {{"set in wire order", false}, {"set in another order", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        Expect12(server, "INFe", "IntegrarNotasFiscais",
                 Reply(QStringLiteral("IntegrarNotasFiscais"), "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>"));
        WSNFe::Protocolos4 p;
        WSNFe::TokenNF2 token;
        // Both branches set the same four values. This one reverses the two protocols and also the
        // two token members, so an order that merely echoed the setters would put 815 before 4711
        // and Token before its kind.
        if (c.tokenFirst) {
            p.Set_protocoloIntegracaoPedido(815);
            p.Set_protocoloIntegracaoCarga(4711);
            token.Set_Token(QStringLiteral("9f1c-77ab-token"));
            token.Set_TipoNotaFiscalIntegrada(WSNFe::TipoNotaFiscalIntegrada::Faturamento);
        } else {
            p.Set_protocoloIntegracaoCarga(4711);
            p.Set_protocoloIntegracaoPedido(815);
            token.Set_TipoNotaFiscalIntegrada(WSNFe::TipoNotaFiscalIntegrada::Faturamento);
            token.Set_Token(QStringLiteral("9f1c-77ab-token"));
        }
        // The protocols go in by address and the token as a list of one, which is why a single
        // TokenNF element is expected below.
        auto r = WSNFe::GetNFeService(false, server.Url(), Soap12Transport())->IntegrarNotasFiscais(&p, {token});
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        const QByteArray sent = server.LastBody();
        const QString op = kBody + QStringLiteral("IntegrarNotasFiscais");
        EXPECT_EQ(ChildNames(sent, op), (QStringList{"protocolo", "TokensXMLNotasFiscais"}));
        EXPECT_EQ(ChildNames(sent, op + QStringLiteral("/tns:protocolo")),
                  (QStringList{"protocoloIntegracaoCarga", "protocoloIntegracaoPedido"}));
        // The carga prefix limits the match to children in that contract's namespace. A protocol
        // written under the service namespace would be missing from the list, so this line checks
        // values, order and namespace together.
        EXPECT_EQ(CargoXPath(sent, op + QStringLiteral("/tns:protocolo/carga:*")), (QStringList{"4711", "815"}));
        const QString tokens = op + QStringLiteral("/tns:TokensXMLNotasFiscais");
        EXPECT_EQ(ChildNames(sent, tokens), QStringList{"TokenNF"});
        // The item's namespace is matched by its full address through namespace-uri(), which needs
        // no prefix bound for it in the XPath helper. The result is itself a path, extended below
        // to reach the item's members.
        const QString item = tokens + QStringLiteral("/*[local-name()='TokenNF' and namespace-uri()='%1']").arg(kEnfe);
        EXPECT_EQ(ChildNames(sent, item), (QStringList{"TipoNotaFiscalIntegrada", "Token"}));
        EXPECT_EQ(CargoXPath(sent, item + QStringLiteral("/*")), (QStringList{"Faturamento", "9f1c-77ab-token"}));
        // The lines above look at names and values without regard to namespace; this count makes
        // sure both members sit in the same namespace as the item that holds them.
        EXPECT_EQ(CargoXPathCount(sent, item + QStringLiteral("/*[namespace-uri()='%1']").arg(kEnfe)), 2);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Get_Objeto());
    }
}

// A member set through its setter is written even when empty or zero; one never set
// is not written at all.
TEST(PlatformNFe, SetMembersAreWrittenWhateverTheirValue)
{
    const struct {
        const char* what;
        // Fills a fresh pair of records for its case. The lists that follow it are the expected
        // child names of each record and then all the values together, those of protocolo first.
        std::function<void(WSNFe::Protocolos4&, WSNFe::TokenNF2&)> fill;
        QStringList protocolo, token, values;
    } cases[] = {
        {"nothing set", [](auto&, auto&) {}, {}, {}, {}},
        {"zero and empty text",
         [](auto& p, auto& t) {
             // Zero equals what an untouched number would hold, and the null text below does the
             // same for a string. A writer that judged by value would drop both; what counts is
             // that the setter ran.
             p.Set_protocoloIntegracaoPedido(0);
             t.Set_Token(QString());
         },
         {"protocoloIntegracaoPedido"}, {"Token"}, {"0", ""}},
        {"first value of the kind",
         [](auto&, auto& t) { t.Set_TipoNotaFiscalIntegrada(WSNFe::TipoNotaFiscalIntegrada::Faturamento); }, {},
         {"TipoNotaFiscalIntegrada"}, {"Faturamento"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        Expect12(server, "INFe", "IntegrarNotasFiscais",
                 Reply(QStringLiteral("IntegrarNotasFiscais"), "<a:CodigoMensagem>200</a:CodigoMensagem>"));
        WSNFe::Protocolos4 p;
        WSNFe::TokenNF2 token;
        c.fill(p, token);
        WSNFe::GetNFeService(false, server.Url(), Soap12Transport())->IntegrarNotasFiscais(&p, {token});
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        const QString op = kBody + QStringLiteral("IntegrarNotasFiscais");
        const QString item = op + QStringLiteral("/tns:TokensXMLNotasFiscais/*");
        EXPECT_EQ(ChildNames(server.LastBody(), op + QStringLiteral("/tns:protocolo")), c.protocolo);
        EXPECT_EQ(ChildNames(server.LastBody(), item), c.token);
        // The union gives its nodes in document order, so protocolo's values come before the
        // token's whatever the order of the two paths. An element without text still counts as one
        // empty entry, so the second case expects "0" and "" rather than "0" alone.
        EXPECT_EQ(CargoXPath(server.LastBody(), op + QStringLiteral("/tns:protocolo/*|") + item + QStringLiteral("/*")), c.values);
    }
}

// The two date-time parameters: the stub's delivery date is nillable and goes out nil
// when absent, between the image token and the key; the waterway event date is plain.
TEST(PlatformNFe, DateTimeParametersFollowTheirRegistration)
{
    SoapLoopback server;
    Expect12(server, "INFe", "EnviarImagemCanhoto",
             Reply(QStringLiteral("EnviarImagemCanhoto"), "<a:CodigoMensagem>200</a:CodigoMensagem>"));
    // The sixth argument is the delivery date, given as nullopt. The other arguments are there to
    // show its place among its neighbours.
    WSNFe::GetNFeService(false, server.Url(), Soap12Transport())
        ->EnviarImagemCanhoto(QStringLiteral("-20.44"), QStringLiteral("-54.64"), 7, 9, QStringLiteral("img-1"), std::nullopt,
                              QStringLiteral("5026"), 12345, 1, QStringLiteral("11222333000181"));
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    const QString op = kBody + QStringLiteral("EnviarImagemCanhoto");
    // Four arguments come before the image token: latitude, longitude, 7 and 9. Skipping four
    // names and taking three therefore gives the token, the date and the key, which shows that an
    // absent date keeps its place in the sequence.
    EXPECT_EQ(ChildNames(server.LastBody(), op).mid(4, 3), (QStringList{"tokenImagem", "dataEntregaNotaCliente", "chaveNFe"}));
    // The element is present and marked nil, which differs from being left out. Checking the
    // attribute tells the two apart, where an empty value alone would not.
    EXPECT_EQ(CargoXPath(server.LastBody(), op + QStringLiteral("/tns:dataEntregaNotaCliente/@xsi:nil")), QStringList{"true"});

    SoapLoopback mdfe;
    Expect12(mdfe, "IMDFe", "AtualizarSituacaoMDFeAquaviario",
             Reply(QStringLiteral("AtualizarSituacaoMDFeAquaviario"), "<a:CodigoMensagem>200</a:CodigoMensagem>"));
    // The expected text further down comes from NativeToXS() on this same value, so the test asks
    // for the type's own spelling of the moment and does not fix one here.
    const TXSDateTime when = TXSDateTime::FromXSText(QStringLiteral("2026-12-17T10:30:00"));
    WSMDFe::GetMDFeService(false, mdfe.Url(), Soap12Transport())
        ->AtualizarSituacaoMDFeAquaviario(QStringLiteral("5026"), WSMDFe::StatusMDFe::Autorizado, QStringLiteral("1352"), when,
                                          QStringLiteral("Autorizado o uso"), QString());
    ASSERT_TRUE(mdfe.Problems.isEmpty()) << ProblemsText(mdfe);
    const QString m = kBody + QStringLiteral("AtualizarSituacaoMDFeAquaviario");
    // Takes the first four parameters, which end with the event date; the description and the
    // final empty text are left out of the comparison.
    EXPECT_EQ(CargoXPath(mdfe.LastBody(), m + QStringLiteral("/tns:*[position() <= 4]")),
              (QStringList{"5026", "Autorizado", "1352", when.NativeToXS()}));
}

// ---- the CT-e and MDF-e pages of a load ------------------------------------------------

// The CT-e of a load are asked for with Todos between the load's protocol and the page
// start, the start 0 written; the page is read to the members the screen stores.
TEST(PlatformCTe, LoadPageIsAskedForPdfAndXmlAndReadToWhatTheScreenStores)
{
    SoapLoopback server;
    // The first document is filled in and the second is sparse, so one page shows both how values
    // are read and how their absence is. The order protocols are integers in the serialization
    // arrays' namespace, which the list element declares for itself, and the XML travels escaped
    // as plain text.
    const QByteArray cte =
        "<b:CTe><b:CFOP>5353</b:CFOP><b:Chave>50261211222333000181570010000004561000004567</b:Chave>"
        "<b:DataEmissao>2026-12-17T09:15:00</b:DataEmissao><b:Numero>456</b:Numero><b:PDF>JVBERi0xLjQ=</b:PDF>"
        "<b:ProtocolosDePedidos xmlns:c=\"" + kArraysNs + "\"><c:int>815</c:int><c:int>816</c:int></b:ProtocolosDePedidos>"
        "<b:Serie>1</b:Serie><b:SituacaoCTeSefaz>Autorizada</b:SituacaoCTeSefaz><b:XML>&lt;cteProc/&gt;</b:XML></b:CTe>";
    // Leaves out the series, the PDF, the XML and the issue date. Because it follows a complete
    // document, the test would also notice values carried over from one item to the next.
    const QByteArray second =
        "<b:CTe><b:Chave>50261211222333000181570010000004571000004572</b:Chave><b:Numero>457</b:Numero>"
        "<b:ProtocolosDePedidos xmlns:c=\"" + kArraysNs + "\"><c:int>817</c:int></b:ProtocolosDePedidos>"
        "<b:SituacaoCTeSefaz>Cancelada</b:SituacaoCTeSefaz></b:CTe>";
    Expect12(server, "ICTe", "BuscarCTesPorCarga",
             Reply(QStringLiteral("BuscarCTesPorCarga"),
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>ok</a:Mensagem><a:Objeto><a:Itens xmlns:b=\"" +
                       kCTeNs + "\">" + cte + second + "</a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro>"
                       "</a:Objeto><a:Status>true</a:Status>"));
    // The arguments are the load's protocol, the kind of document, the start and the limit. The
    // limit of 3 is above the two documents returned, so the page is not a full one.
    auto r = WSCTe::GetCTeService(false, server.Url(), Soap12Transport())
                 ->BuscarCTesPorCarga(4711, WSCTe::TipoDocumentoRetorno::Todos, 0, 3);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    const QByteArray sent = server.LastBody();
    const QString op = kBody + QStringLiteral("BuscarCTesPorCarga");
    EXPECT_EQ(ChildNames(sent, op), (QStringList{"protocoloIntegracaoCarga", "tipoDocumentoRetorno", "inicio", "limite"}));
    // A start of 0 must appear as an element of its own; dropping it as a default would shorten
    // this list to three entries.
    EXPECT_EQ(CargoXPath(sent, op + QStringLiteral("/tns:*")), (QStringList{"4711", "Todos", "0", "3"}));

    // Checks the reply first and then its page object, since both are pointers and either may be
    // null. The size check below guards the two indexed items in the same way.
    ASSERT_TRUE(r && r->Get_Objeto());
    EXPECT_EQ(r->Get_CodigoMensagem(), 200);
    const auto& itens = r->Get_Objeto()->Get_Itens();
    ASSERT_EQ(itens.size(), 2u);
    const WSCTe::CTe4& a = itens[0];
    // Guards the index on the next line. The document carries 815 and 816, and the test reads the
    // first.
    ASSERT_FALSE(a.Get_ProtocolosDePedidos().empty());
    EXPECT_EQ(a.Get_ProtocolosDePedidos()[0], 815);
    EXPECT_EQ(a.Get_Numero(), 456);
    EXPECT_EQ(a.Get_Serie(), 1);
    EXPECT_EQ(a.Get_Chave(), QStringLiteral("50261211222333000181570010000004561000004567"));
    // The issue date is kept as the text that came, so no time zone or format conversion takes
    // part in the comparison.
    EXPECT_EQ(a.Get_DataEmissao(), QStringLiteral("2026-12-17T09:15:00"));
    EXPECT_EQ(a.Get_SituacaoCTeSefaz(), WSCTe::SituacaoCTeSefaz::Autorizada);
    // The reply carried &lt;cteProc/&gt;; the parser resolves the entities, so the member holds
    // real markup as one string and not as child elements.
    EXPECT_EQ(a.Get_XML(), QStringLiteral("<cteProc/>"));
    EXPECT_EQ(QByteArray::fromBase64(a.Get_PDF().toLatin1()), QByteArray("%PDF-1.4"));
    const WSCTe::CTe4& b = itens[1];
    // Compares the whole list, so this document holds 817 alone and nothing from the first one's
    // 815 and 816.
    EXPECT_EQ(b.Get_ProtocolosDePedidos(), WSCTe::ArrayOfint{817});
    EXPECT_EQ(b.Get_SituacaoCTeSefaz(), WSCTe::SituacaoCTeSefaz::Cancelada);
    // An omitted number cannot be told from a sent default by its value, so the Specified call is
    // what reports the absence. For the PDF the getter can still be called and gives empty text.
    EXPECT_FALSE(b.Serie_Specified());
    EXPECT_FALSE(b.PDF_Specified());
    EXPECT_TRUE(b.Get_PDF().isEmpty());
}

// The MDF-e of a load are asked for as PDF; the page is read to its state and PDF.
TEST(PlatformMDFe, LoadPageIsAskedForPdfAndReadToStateAndPdf)
{
    SoapLoopback server;
    Expect12(server, "IMDFe", "BuscarMDFesPorCarga",
             Reply(QStringLiteral("BuscarMDFesPorCarga"),
                   "<a:CodigoMensagem>0</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"" + kMDFeNs +
                       "\"><b:MDFe><b:Chave>50261211222333000181580010000000981000000985</b:Chave>"
                       "<b:DataEmissao>2026-12-17T11:00:00</b:DataEmissao><b:Numero>98</b:Numero>"
                       "<b:PDF>JVBERi0xLjc=</b:PDF><b:Serie>2</b:Serie><b:StatusMDFe>Encerrado</b:StatusMDFe></b:MDFe>"
                       "</a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto>"));
    // Here the kind asked for is PDF, unlike the CT-e page, and it is written by its enumeration
    // name between the protocol and the start.
    auto r = WSMDFe::GetMDFeService(false, server.Url(), Soap12Transport())
                 ->BuscarMDFesPorCarga(4711, WSMDFe::TipoDocumentoRetorno::PDF, 0, 2);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    const QString op = kBody + QStringLiteral("BuscarMDFesPorCarga");
    EXPECT_EQ(CargoXPath(server.LastBody(), op + QStringLiteral("/tns:*")), (QStringList{"4711", "PDF", "0", "2"}));
    ASSERT_TRUE(r && r->Get_Objeto());
    // The reply carries the code 0, the same number an unset member could show. Checking Specified
    // together with the value proves that the zero was read from the reply.
    EXPECT_TRUE(r->CodigoMensagem_Specified());
    EXPECT_EQ(r->Get_CodigoMensagem(), 0);
    ASSERT_EQ(r->Get_Objeto()->Get_Itens().size(), 1u);
    const WSMDFe::MDFe2& m = r->Get_Objeto()->Get_Itens()[0];
    EXPECT_TRUE(m.StatusMDFe_Specified());
    EXPECT_EQ(m.Get_StatusMDFe(), WSMDFe::StatusMDFe::Encerrado);
    // The member itself stays base64 text; a caller has to decode it to get the bytes of the PDF.
    EXPECT_EQ(QByteArray::fromBase64(m.Get_PDF().toLatin1()), QByteArray("%PDF-1.7"));
    EXPECT_EQ(m.Get_Numero(), 98);
    EXPECT_EQ(m.Get_Serie(), 2);
    EXPECT_EQ(m.Get_Chave(), QStringLiteral("50261211222333000181580010000000981000000985"));
    EXPECT_EQ(m.Get_DataEmissao(), QStringLiteral("2026-12-17T11:00:00"));
}

// A page holds the items it carries, whatever its total says.
TEST(PlatformMDFe, PageHoldsOnlyTheItemsItCarries)
{
    const struct {
        const char* what;
        // The inside of the reply's Objeto, pasted between its tags. The "a:" and "i:" prefixes
        // come from Reply(), while "b:" is declared where it is used.
        QByteArray objeto;
        size_t items;
        // Separates the two kinds of empty page: a nil Itens counts as not sent, whereas an empty
        // Itens element counts as sent with no entries. Both give a size of 0.
        bool itensSpecified;
        int total;
    } cases[] = {
        {"no Itens, a total of 5", "<a:NumeroTotalDeRegistro>5</a:NumeroTotalDeRegistro>", 0, false, 5},
        {"nil Itens, read as absent", "<a:Itens i:nil=\"true\"/><a:NumeroTotalDeRegistro>3</a:NumeroTotalDeRegistro>", 0, false, 3},
        {"empty Itens", "<a:Itens/><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro>", 0, true, 2},
        {"one item of 40", "<a:Itens xmlns:b=\"" + kMDFeNs + "\"><b:MDFe><b:Numero>7</b:Numero></b:MDFe></a:Itens>"
                           "<a:NumeroTotalDeRegistro>40</a:NumeroTotalDeRegistro>", 1, true, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        Expect12(server, "IMDFe", "BuscarMDFes",
                 Reply(QStringLiteral("BuscarMDFes"), "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>" + c.objeto + "</a:Objeto>"));
        auto r = WSMDFe::GetMDFeService(false, server.Url(), Soap12Transport())
                     ->BuscarMDFes(4711, WSMDFe::TipoDocumentoRetorno::PDF, 0, 10);
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        ASSERT_TRUE(r && r->Get_Objeto());
        // The item count must come from the list. In the last case the total is 40 with one item
        // present, so code that counted up to the total would run past the end of the list.
        EXPECT_EQ(r->Get_Objeto()->Get_Itens().size(), c.items);
        EXPECT_EQ(r->Get_Objeto()->Itens_Specified(), c.itensSpecified);
        EXPECT_EQ(r->Get_Objeto()->Get_NumeroTotalDeRegistro(), c.total);
    }
}

// ---- replies ---------------------------------------------------------------------------

// A reply that leaves members out leaves them unset: no object, empty text, and an
// enumeration Objeto that is not taken for a value.
TEST(PlatformReplies, MissingMembersReadUnset)
{
    const struct {
        const char* what;
        QByteArray members;
        // The expected answers of the two Specified calls, in that order.
        bool code, objeto;
        // Holds a value just for the cases whose reply carries a state; nullopt means that the
        // getter's result is not compared.
        std::optional<WSMDFe::StatusMDFe> status;
    } cases[] = {
        {"empty reply", "", false, false, std::nullopt},
        {"code only", "<a:CodigoMensagem>300</a:CodigoMensagem>", true, false, std::nullopt},
        {"state given", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>Autorizado</a:Objeto>", true, true,
         WSMDFe::StatusMDFe::Autorizado},
        {"first state given", "<a:Objeto>Todos</a:Objeto>", false, true, WSMDFe::StatusMDFe::Todos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        Expect12(server, "IMDFe", "ConsultaStatusMDFePorChaveCTe", Reply(QStringLiteral("ConsultaStatusMDFePorChaveCTe"), c.members));
        auto r = WSMDFe::GetMDFeService(false, server.Url(), Soap12Transport())->ConsultaStatusMDFePorChaveCTe(QStringLiteral("5026"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->CodigoMensagem_Specified(), c.code);
        EXPECT_EQ(r->Objeto_Specified(), c.objeto);
        if (c.status) EXPECT_EQ(r->Get_Objeto(), *c.status);
        EXPECT_FALSE(r->Mensagem_Specified());
        EXPECT_TRUE(r->Get_Mensagem().isEmpty());
    }
    // A reply object of a record left out, or sent nil, is no object.
    for (const QByteArray& objeto : {QByteArray(), QByteArray("<a:Objeto i:nil=\"true\"/>")}) {
        // This operation returns a record, so absence shows as a null pointer from the getter,
        // unlike the enumeration above. The code 404 is read all the same, which shows that the
        // reply itself was understood.
        SoapLoopback server;
        Expect12(server, "ICTe", "BuscarCTePorChave",
                 Reply(QStringLiteral("BuscarCTePorChave"), "<a:CodigoMensagem>404</a:CodigoMensagem>" + objeto));
        auto r = WSCTe::GetCTeService(false, server.Url(), Soap12Transport())->BuscarCTePorChave(QStringLiteral("5026"));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Get_Objeto());
        EXPECT_EQ(r->Get_CodigoMensagem(), 404);
    }
}

// The same reply name is a class of each service's own: a reply typed RetornoOfboolean
// is read into the class of the service that asked, after all of them registered.
TEST(PlatformReplies, EachServiceReadsItsRepliesIntoItsOwnClasses)
{
    // All four units register before the first call, so the name RetornoOfboolean already has
    // several candidates when a reply is resolved. Registering one by one inside the loop could
    // hide a class taken from a unit that came later.
    WSCargas::RegisterTypes();
    WSNFe::RegisterTypes();
    WSCTe::RegisterTypes();
    WSMDFe::RegisterTypes();
    // Names the reply's type as a qualified name; its "a:" prefix is bound by Reply() to the
    // wrappers' namespace.
    const QByteArray typed = " i:type=\"a:RetornoOfboolean\"";
    const QByteArray members = "<a:CodigoMensagem>201</a:CodigoMensagem><a:Mensagem>feito</a:Mensagem><a:Objeto>true</a:Objeto>";
    const struct {
        const char* service;
        // Each service has its own reply class, so the lambdas reduce their replies to one common
        // tuple that can be compared in a single place. A null reply becomes code -1 with empty
        // text and false, so it fails the comparison and is not dereferenced.
        std::function<std::tuple<int, QString, bool>(const QString&)> call;
    } cases[] = {
        {"NF-e", [](const QString& url) {
             auto r = WSNFe::GetNFeService(false, url, Soap12Transport())->SolicitarNotasFiscais(1);
             return std::make_tuple(r ? r->Get_CodigoMensagem() : -1, r ? r->Get_Mensagem() : QString(), r && r->Get_Objeto());
         }},
        {"CT-e", [](const QString& url) {
             auto r = WSCTe::GetCTeService(false, url, Soap12Transport())->ReemitirCTesRejeitados(1);
             return std::make_tuple(r ? r->Get_CodigoMensagem() : -1, r ? r->Get_Mensagem() : QString(), r && r->Get_Objeto());
         }},
        {"MDF-e", [](const QString& url) {
             auto r = WSMDFe::GetMDFeService(false, url, Soap12Transport())->SolicitarEncerramentoMDFePorChaveCTe(QStringLiteral("k"));
             return std::make_tuple(r ? r->Get_CodigoMensagem() : -1, r ? r->Get_Mensagem() : QString(), r && r->Get_Objeto());
         }},
    };
    // Runs parallel to cases: entry i names the interface and operation that lambda i calls. The
    // loop goes by the size of cases, so a service added there needs its row here as well, or the
    // index runs past the end.
    const char* ops[][2] = {{"INFe", "SolicitarNotasFiscais"}, {"ICTe", "ReemitirCTesRejeitados"},
                            {"IMDFe", "SolicitarEncerramentoMDFePorChaveCTe"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].service);
        SoapLoopback server;
        Expect12(server, ops[i][0], ops[i][1], Reply(QString::fromLatin1(ops[i][1]), members, typed));
        // One expected tuple serves all three services, since they receive the same members and
        // differ just in the class that holds them.
        EXPECT_EQ(cases[i].call(server.Url()), std::make_tuple(201, QStringLiteral("feito"), true));
        EXPECT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    }
}

// The protocols of a load and an order are one contract with a class of each service's
// own: Protocolos4 in the NF-e client, Protocolos2 in the CT-e client, both with the
// element class Protocolos, all registered under the contract's namespace and name.
TEST(PlatformReplies, ProtocolsHaveTheClassNamesOfEachService)
{
    WSNFe::RegisterTypes();
    WSCTe::RegisterTypes();
    // Checked at compile time: the class registered for the element derives from the one that
    // carries the members, in each of the two clients.
    static_assert(std::is_base_of_v<WSNFe::Protocolos4, WSNFe::Protocolos>);
    static_assert(std::is_base_of_v<WSCTe::Protocolos2, WSCTe::Protocolos>);
    const QString ns = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
    const struct {
        const char* what;
        // The class description is the key for the registry lookup, so each class is found by its
        // own identity and not by the XML name that all four share.
        const TXSClassInfo& cls;
        const char* name;
    } cases[] = {
        {"NF-e members class", WSNFe::Protocolos4::StaticXSClass(), "Protocolos4"},
        {"NF-e element class", WSNFe::Protocolos::StaticXSClass(), "Protocolos"},
        {"CT-e members class", WSCTe::Protocolos2::StaticXSClass(), "Protocolos2"},
        {"CT-e element class", WSCTe::Protocolos::StaticXSClass(), "Protocolos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives a pointer, asserted before use because the next lines read the entry through it.
        const auto* entry = RemTypeRegistry().ClassEntry(c.cls);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->XmlName, QStringLiteral("Protocolos"));
        EXPECT_EQ(entry->Uri, ns);
        // The XML name is the same for all four, so the class name is what tells them apart. Both
        // sides are turned into QString because EXPECT_EQ on two char pointers would compare
        // addresses and not text.
        EXPECT_EQ(QString::fromLatin1(c.cls.Name), QString::fromLatin1(c.name));
    }
    // The operation's parameter is the members class: the element class is only registered.
    static_assert(std::is_invocable_v<decltype(&WSNFe::INFe::IntegrarNotasFiscais), WSNFe::INFe&, const WSNFe::Protocolos4*,
                                      const WSNFe::ArrayOfTokenNF&>);
}

// ---- transports, versions and failures -------------------------------------------------

// A transport at its defaults sends SOAP 1.1 with the action in its own header; the
// caller's 1.2 transport is used as prepared, shared and never replaced.
TEST(PlatformTransport, DefaultTransportSendsSoap11AndCallersTransportStaysAsPrepared)
{
    {
        SoapLoopback server;
        // Set by hand because Expect12 would ask for version 12. The answer is a SOAP 1.1 reply
        // from CargoReply for the same reason.
        server.Expect.version = 11;
        server.Expect.action = kAction.arg(QStringLiteral("INFe"), QStringLiteral("SolicitarNotasFiscais"));
        server.Answer.body = CargoProxyTest::CargoReply(QStringLiteral("SolicitarNotasFiscais"),
                                                        "<a:CodigoMensagem>200</a:CodigoMensagem>");
        // No transport is passed, so the proxy runs on one that the getter provides with default
        // settings.
        auto r = WSNFe::GetNFeService(false, server.Url())->SolicitarNotasFiscais(4711);
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        EXPECT_EQ(server.Requests().last().Header("soapaction"), QByteArray("\"http://tempuri.org/INFe/SolicitarNotasFiscais\""));
        // Tests the beginning alone, which leaves room for parameters such as the charset after
        // the media type.
        EXPECT_TRUE(server.Requests().last().Header("content-type").startsWith("text/xml"));
        EXPECT_EQ(CargoXPath(server.LastBody(), QStringLiteral("/s11:Envelope/s11:Body/tns:SolicitarNotasFiscais/tns:protocoloCarga")),
                  QStringList{"4711"});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Get_CodigoMensagem(), 200);
    }
    SoapLoopback server;
    Expect12(server, "ICTe", "ReemitirCTesRejeitados",
             Reply(QStringLiteral("ReemitirCTesRejeitados"), "<a:CodigoMensagem>200</a:CodigoMensagem>"));
    // Kept in a variable of the test's own, since the checks below need the same object after the
    // proxy has used it.
    auto rio = Soap12Transport();
    // A setting made by the caller before the proxy exists. It is read back after the call to show
    // that neither the getter nor the request reset it.
    rio->HTTPWebNode.ReceiveTimeout = 15000;
    rio->SOAPHeaders.Send(std::make_shared<SoapTokenHeader>(QStringLiteral("tok-cte")));
    int before = 0;
    // Counts outgoing requests through the transport's own hook. A count of 1 after the call shows
    // that the hook survived the getter and ran once.
    rio->OnBeforeExecute = [&](const QString&, QByteArray&) { ++before; };
    auto proxy = WSCTe::GetCTeService(false, server.Url(), rio);
    // Compares the pointers themselves: the proxy works on the caller's object and not on a copy
    // with equal settings. The two option checks follow before any call, so they show what the
    // getter left in place.
    EXPECT_EQ(proxy->RIOPtr(), rio);
    EXPECT_TRUE(rio->Converter.Options & soSOAP12);
    EXPECT_TRUE(rio->HTTPWebNode.InvokeOptions & wnoSOAP12);
    proxy->ReemitirCTesRejeitados(4711);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    EXPECT_EQ(CargoXPath(server.LastBody(), QStringLiteral("/s12:Envelope/s12:Header/s12:Token")), QStringList{"tok-cte"});
    EXPECT_EQ(before, 1);
    EXPECT_EQ(rio->HTTPWebNode.ReceiveTimeout, 15000);
    // The proxy holds a share of the transport while it lives, so it has to go before the count is
    // taken.
    proxy.reset();
    EXPECT_EQ(rio.use_count(), 1);  // the caller's share is all that is left
}

// A SOAP 1.2 fault is an error carrying its text; HTTP errors and untrusted TLS too.
TEST(PlatformTransport, FaultsAndUntrustedPlatformsAreErrors)
{
    {
        SoapLoopback server;
        Expect12(server, "INFe", "EnviarArquivoXMLNFe",
                 Envelope12("<s:Fault><s:Code><s:Value>s:Receiver</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt-BR\">"
                            "Token de integra\xc3\xa7\xc3\xa3o inv\xc3\xa1lido</s:Text></s:Reason></s:Fault>"));
        // The fault is sent with an HTTP error status, and the exception must carry both. A reader
        // that stopped at the status would lose the fault's text.
        server.Answer.status = 500;
        try {
            WSNFe::GetNFeService(false, server.Url(), Soap12Transport())->EnviarArquivoXMLNFe(kInvoiceXml);
            ADD_FAILURE() << "no exception for a fault";
        } catch (const ERemotableException& e) {
            // The expected text is written in plain letters and the reply in byte escapes; in
            // UTF-8 they are the same bytes, with \xc3\xa7 for ç, \xc3\xa3 for ã and \xc3\xa1 for
            // á. Equality shows that the reason text is decoded as UTF-8.
            EXPECT_EQ(e.Message(), QString::fromUtf8("Token de integração inválido"));
            EXPECT_EQ(e.HttpStatus(), 500);
        }
    }
    {
        SoapLoopback server;
        // The body is an HTML page and not an envelope, so there is no fault to read and the HTTP
        // error itself is what gets reported. The content type is replaced after this call because
        // Expect12 sets the SOAP one.
        Expect12(server, "IMDFe", "BuscarMDFesPorCarga", "<html>Servico indisponivel</html>");
        server.Answer.status = 503;
        server.Answer.contentType = "text/html";
        EXPECT_THROW(WSMDFe::GetMDFeService(false, server.Url(), Soap12Transport())
                         ->BuscarMDFesPorCarga(1, WSMDFe::TipoDocumentoRetorno::PDF, 0, 1),
                     ESOAPHTTPException);
    }
    {
        QTemporaryDir dir;
        // Writes a certificate and its key under the name sgt into the directory and returns an
        // error text, empty when it worked. The directory removes itself when dir goes out of
        // scope, so it is declared before the server that reads the files.
        const QString made = TestCerts::MakeSelfSigned(dir.path(), QStringLiteral("sgt"));
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        HttpTestServer tls;
        ASSERT_TRUE(tls.ListenTls(dir.filePath(QStringLiteral("sgt.crt")), dir.filePath(QStringLiteral("sgt.key"))));
        tls.Handler = [](const HttpTestRequest&) { return HttpTestResponse(); };
        // The server's certificate is self-signed and so has no trusted issuer. The connection has
        // to fail during the TLS handshake, ahead of the SOAP exchange.
        EXPECT_THROW(WSCTe::GetCTeService(false, tls.BaseUrl() + QLatin1String(WSCTe::kCTeServicePath), Soap12Transport())
                         ->BuscarCTesPorCarga(1, WSCTe::TipoDocumentoRetorno::Todos, 0, 1),
                     EIdSSLError);
        // Confirms that the refusal came early enough: no request, and so no document data or
        // header, reached the server.
        EXPECT_TRUE(tls.Requests.isEmpty());
    }
}

// The getters: a given address unchanged; an empty one the configured base and the
// service's path (or its description with service and port); no base a refusal naming
// the setting, which leaves the caller's transport the caller's.
TEST(PlatformGetters, AddressesFromTheConfiguredBase)
{
    // Holds copies of the strings, because the proxy that a getter returns is a temporary inside
    // the lambda and is gone when the lambda returns.
    struct Got {
        QString url, wsdl, service, port;
    };
    using Getter = std::function<Got(bool, const QString&, std::shared_ptr<THTTPRIO>)>;
    auto got = [](const THTTPRIO& r) { return Got{r.URL, r.WSDLLocation, r.Service, r.Port}; };
    const struct {
        const char* name;
        Getter get;
        QString path, service, port;
    } services[] = {
        {"NF-e", [&](bool w, const QString& a, auto rio) { return got(WSNFe::GetNFeService(w, a, rio)->RIO()); },
         QStringLiteral("/SGT.WebService/NFe.svc"), QStringLiteral("NFe"), QStringLiteral("BasicHttpBinding_INFe")},
        {"CT-e", [&](bool w, const QString& a, auto rio) { return got(WSCTe::GetCTeService(w, a, rio)->RIO()); },
         QStringLiteral("/SGT.WebService/CTe.svc"), QStringLiteral("CTe"), QStringLiteral("BasicHttpBinding_ICTe")},
        {"MDF-e", [&](bool w, const QString& a, auto rio) { return got(WSMDFe::GetMDFeService(w, a, rio)->RIO()); },
         QStringLiteral("/SGT.WebService/MDFe.svc"), QStringLiteral("MDFe"), QStringLiteral("BasicHttpBinding_IMDFe")},
    };
    const QString base = QStringLiteral("https://sgt.cliente.example");
    for (const auto& s : services) {
        SCOPED_TRACE(s.name);
        {
            BaseAddressScope scope(base + QLatin1Char('/'));
            const Got a = s.get(false, QString(), nullptr);
            EXPECT_EQ(a.url, base + s.path);
            EXPECT_TRUE(a.wsdl.isEmpty());
            // The mirror image of the call above. In description mode the endpoint stays empty,
            // and the location, service and port are filled in, from which the endpoint is found
            // later.
            const Got d = s.get(true, QString(), nullptr);
            EXPECT_TRUE(d.url.isEmpty());
            EXPECT_EQ(d.wsdl, base + s.path + QStringLiteral("?wsdl"));
            EXPECT_EQ(d.service, s.service);
            EXPECT_EQ(d.port, s.port);
            // The base is still configured here, so this shows that a given address wins over it.
            // The port and query string must come through untouched.
            const Got given = s.get(false, QStringLiteral("http://127.0.0.1:8080/x.svc?a=1"), nullptr);
            EXPECT_EQ(given.url, QStringLiteral("http://127.0.0.1:8080/x.svc?a=1"));
        }
        {
            BaseAddressScope scope(std::nullopt);
            auto rio = Soap12Transport();
            try {
                // The refusal is an exception, and the copies of the shared pointer passed through
                // the lambda are released as it unwinds. The caller's count is therefore back at 1
                // below, and the empty URL shows that the transport was not half set up.
                s.get(false, QString(), rio);
                ADD_FAILURE() << "no base address and no refusal";
            } catch (const ESOAPError& e) {
                EXPECT_TRUE(e.Message().contains(QLatin1String(WSCargas::kCargasBaseAddressKey))) << e.what();
            }
            EXPECT_EQ(rio.use_count(), 1);
            EXPECT_TRUE(rio->URL.isEmpty());
        }
    }
    // A proxy on a description location sends to the address its service and port have there.
    SoapLoopback server;
    // The service and port names match those the NF-e getter fills in, which is how the right
    // address is picked. Its location is deliberately relative and has to be resolved against the
    // address of the description.
    server.Description = "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                         "xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\"><wsdl:service name=\"NFe\">"
                         "<wsdl:port name=\"BasicHttpBinding_INFe\"><soap12:address location=\"/SGT.WebService/NFe.svc\"/>"
                         "</wsdl:port></wsdl:service></wsdl:definitions>";
    Expect12(server, "INFe", "SolicitarNotasFiscais",
             Reply(QStringLiteral("SolicitarNotasFiscais"), "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>"));
    auto r = WSNFe::GetNFeService(true, server.Url(QStringLiteral("/SGT.WebService/NFe.svc?wsdl")), Soap12Transport())->SolicitarNotasFiscais(1);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Get_Objeto());
    // Two requests are expected: the first fetches the description and the second is the call
    // itself, which is why index 1 is examined next.
    ASSERT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(server.Requests()[1].target, QByteArray("/SGT.WebService/NFe.svc")) << "a relative address is the description's own";
}

// Every unit's namespaces back at the framework's standard values when a test ends.
struct StandardNamespaces {
    // The setters change state that outlives the proxies, and the other tests spell out the
    // standard namespaces in their paths and replies. Each unit keeps its own four values, so all
    // four units have to be reset.
    ~StandardNamespaces()
    {
        const QString tempuri = QStringLiteral("http://tempuri.org/");
        const QString dc = QStringLiteral("http://schemas.datacontract.org");
        const QString fw = QStringLiteral("http://schemas.microsoft.com");
        const QString firm = QStringLiteral("Embarcador");
        WSCargas::SetCargasNamespace(tempuri), WSNFe::SetNFeNamespace(tempuri), WSCTe::SetCTeNamespace(tempuri),
            WSMDFe::SetMDFeNamespace(tempuri);
        WSCargas::SetDataContractBase(dc), WSNFe::SetDataContractBase(dc), WSCTe::SetDataContractBase(dc),
            WSMDFe::SetDataContractBase(dc);
        WSCargas::SetFrameworkSchemasBase(fw), WSNFe::SetFrameworkSchemasBase(fw), WSCTe::SetFrameworkSchemasBase(fw),
            WSMDFe::SetFrameworkSchemasBase(fw);
        WSCargas::SetRestFirmSegment(firm), WSNFe::SetRestFirmSegment(firm), WSCTe::SetRestFirmSegment(firm),
            WSMDFe::SetRestFirmSegment(firm);
    }
};

// The service namespace and the framework's namespace hosts come from the installation's
// settings: the getters put them in force, so the wrapper, the action, the contracts, the
// arrays and the typed replies all follow them; a key left out keeps the standard value.
TEST(PlatformGetters, NamespacesFromTheConfiguration)
{
    // Declared first so that it is destroyed last, after the settings below have been put back.
    StandardNamespaces restore;
    // Given without a trailing slash, while the wrapper, the action and the getter's value all
    // show one; the data contract base below is given with a slash and loses it. The pair shows
    // that either form of a setting leads to the same namespaces.
    VariavelDoTeste service(WSCargas::kServiceNamespaceEnv, QStringLiteral("http://sgt.example.invalid"));
    VariavelDoTeste base(WSCargas::kDataContractBaseEnv, QStringLiteral("https://dc.example.invalid/"));
    VariavelDoTeste schemas(WSCargas::kFrameworkSchemasBaseEnv, QStringLiteral("http://fw.example.invalid"));
    // The part after the host is fixed by the contracts: the configured base is followed by
    // /2004/07/ and then the contract's own name.
    const QByteArray dc = "https://dc.example.invalid/2004/07/";
    const QString wrapper = QStringLiteral("/s12:Envelope/s12:Body/*[namespace-uri()='http://sgt.example.invalid/' and local-name()='%1']");
    // Reply() and kAction are tied to the standard namespaces, so this test builds its own replies
    // and actions. The type is fixed as RetornoOfboolean, so the lambda suits just the operations
    // that return that class.
    const auto reply = [&](const QString& op, const QByteArray& members) {
        const QByteArray name = op.toUtf8();
        return Envelope12("<" + name + "Response xmlns=\"http://sgt.example.invalid/\"><" + name + "Result xmlns:a=\"" + dc +
                          "SGT.WebService\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:type=\"a:RetornoOfboolean\">" +
                          members + "</" + name + "Result></" + name + "Response>");
    };

    SoapLoopback server;
    server.Expect.version = 12;
    server.Answer.contentType = "application/soap+xml; charset=utf-8";
    server.Expect.action = QStringLiteral("http://sgt.example.invalid/INFe/IntegrarNotasFiscais");
    server.Answer.body = reply(QStringLiteral("IntegrarNotasFiscais"), "<a:CodigoMensagem>201</a:CodigoMensagem><a:Objeto>true</a:Objeto>");
    // One member in each record is enough, because the checks below read the namespace of a child
    // and not the full set of members.
    WSNFe::Protocolos4 p;
    p.Set_protocoloIntegracaoCarga(4711);
    WSNFe::TokenNF2 token;
    token.Set_Token(QStringLiteral("tk"));
    auto r = WSNFe::GetNFeService(false, server.Url(), Soap12Transport())->IntegrarNotasFiscais(&p, {token});
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    const QByteArray sent = server.LastBody();
    const QString op = wrapper.arg(QStringLiteral("IntegrarNotasFiscais"));
    // namespace-uri() applied to several nodes answers for the first in document order, here the
    // single protocol that was set.
    EXPECT_EQ(CargoXPath(sent, QStringLiteral("namespace-uri(%1/*[local-name()='protocolo']/*)").arg(op)),
              QStringList{QString::fromLatin1(dc + "Dominio.ObjetosDeValor.WebService.Carga")});
    EXPECT_EQ(CargoXPath(sent, QStringLiteral("namespace-uri(%1/*[local-name()='TokensXMLNotasFiscais']/*)").arg(op)),
              QStringList{QString::fromLatin1(dc + "Dominio.ObjetosDeValor.Embarcador.NFe")});
    // Searches the entire request, so a contract that still used the standard host would be found
    // wherever it was nested.
    EXPECT_EQ(CargoXPathCount(sent, QStringLiteral("//*[contains(namespace-uri(), 'schemas.datacontract.org')]")), 0);
    ASSERT_TRUE(r) << "the typed reply resolves under the configured namespace";
    EXPECT_EQ(r->Get_CodigoMensagem(), 201);

    // The serialization arrays under the configured framework host, in the CT-e and MDF-e too.
    server.Expect.action = QStringLiteral("http://sgt.example.invalid/INFe/EnvioNFeColeta");
    server.Answer.body = reply(QStringLiteral("EnvioNFeColeta"), "<a:CodigoMensagem>200</a:CodigoMensagem>");
    // The one-entry list of seals provides an array to look at. Its items belong to the
    // framework's arrays namespace, so they follow the third setting and not the data contract
    // base.
    WSNFe::GetNFeService(false, server.Url(), Soap12Transport())
        ->EnvioNFeColeta(QStringLiteral("OS"), QStringLiteral("C"), TXSDecimal(QStringLiteral("1")), {QStringLiteral("L1")}, {});
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    EXPECT_EQ(CargoXPath(server.LastBody(), QStringLiteral("namespace-uri(%1/*[local-name()='listaLacres']/*)")
                                                .arg(wrapper.arg(QStringLiteral("EnvioNFeColeta")))),
              QStringList{QStringLiteral("http://fw.example.invalid/2003/10/Serialization/Arrays")});
    // The same server goes on to the other two services. Their typed replies use the configured
    // names as well, so each unit must have taken the settings for itself.
    server.Expect.action = QStringLiteral("http://sgt.example.invalid/ICTe/ReemitirCTesRejeitados");
    server.Answer.body = reply(QStringLiteral("ReemitirCTesRejeitados"), "<a:CodigoMensagem>202</a:CodigoMensagem>");
    auto cte = WSCTe::GetCTeService(false, server.Url(), Soap12Transport())->ReemitirCTesRejeitados(1);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    ASSERT_TRUE(cte);
    EXPECT_EQ(cte->Get_CodigoMensagem(), 202);
    server.Expect.action = QStringLiteral("http://sgt.example.invalid/IMDFe/SolicitarEncerramentoMDFePorChaveCTe");
    server.Answer.body = reply(QStringLiteral("SolicitarEncerramentoMDFePorChaveCTe"), "<a:CodigoMensagem>203</a:CodigoMensagem>");
    auto mdfe = WSMDFe::GetMDFeService(false, server.Url(), Soap12Transport())->SolicitarEncerramentoMDFePorChaveCTe(QStringLiteral("k"));
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    ASSERT_TRUE(mdfe);
    EXPECT_EQ(mdfe->Get_CodigoMensagem(), 203);
    // Reads back the normalised values: the service namespace has gained its slash, and the data
    // contract base has lost the one it was given.
    EXPECT_EQ(WSNFe::NFeNamespace(), QStringLiteral("http://sgt.example.invalid/"));
    EXPECT_EQ(WSCTe::DataContractBase(), QStringLiteral("https://dc.example.invalid"));
    EXPECT_EQ(WSMDFe::FrameworkSchemasBase(), QStringLiteral("http://fw.example.invalid"));
    EXPECT_EQ(WSMDFe::RestFirmSegment(), QStringLiteral("Embarcador")) << "a key left out keeps its value";
}

// A malformed namespace setting is refused by name, before any proxy is made.
TEST(PlatformGetters, MalformedNamespaceSettingsAreRefused)
{
    StandardNamespaces restore;
    // A valid base address is in place, so a refusal below cannot come from a missing one. The
    // getters are called without arguments and would otherwise need it.
    BaseAddressScope address(QStringLiteral("https://sgt.cliente.example"));
    // Each row breaks the expected form in one way: no scheme, a path after the host, a scheme
    // other than http or https, the version path already included, a query string, and a dot
    // inside the firm segment.
    const struct {
        const char* env;
        const char* key;
        const char* value;
    } cases[] = {
        {WSCargas::kServiceNamespaceEnv, WSCargas::kServiceNamespaceKey, "tempuri.org"},
        {WSCargas::kServiceNamespaceEnv, WSCargas::kServiceNamespaceKey, "http://tempuri.org/ws/"},
        {WSCargas::kDataContractBaseEnv, WSCargas::kDataContractBaseKey, "ftp://schemas.datacontract.org"},
        {WSCargas::kDataContractBaseEnv, WSCargas::kDataContractBaseKey, "http://schemas.datacontract.org/2004/07"},
        {WSCargas::kFrameworkSchemasBaseEnv, WSCargas::kFrameworkSchemasBaseKey, "http://schemas.microsoft.com?x=1"},
        {WSCargas::kRestFirmSegmentEnv, WSCargas::kRestFirmSegmentKey, "Firma.Outra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Lives for one pass of the loop, so the cases are tested one at a time and no bad value
        // lingers into the next.
        VariavelDoTeste setting(c.env, QString::fromLatin1(c.value));
        // Every row is tried against all four units, as any of them may be the first that a
        // program asks for a proxy.
        for (int unit = 0; unit < 4; ++unit) {
            try {
                if (unit == 0) WSCargas::GetCargasService();
                if (unit == 1) WSNFe::GetNFeService();
                if (unit == 2) WSCTe::GetCTeService();
                if (unit == 3) WSMDFe::GetMDFeService();
                ADD_FAILURE() << "unit " << unit << " took the malformed value";
            } catch (const ESOAPError& e) {
                // The message has to contain the configuration key, the name an installer would
                // look for; the value or a general complaint is not enough.
                EXPECT_TRUE(e.Message().contains(QLatin1String(c.key))) << e.what();
            }
        }
    }
    // After all the refusals the standard values are still in force, so a rejected setting leaves
    // nothing behind.
    EXPECT_EQ(WSNFe::NFeNamespace(), QStringLiteral("http://tempuri.org/"));
    EXPECT_EQ(WSCargas::DataContractBase(), QStringLiteral("http://schemas.datacontract.org"));
}

// ---- the upload road -------------------------------------------------------------------

// The screen's road on one prepared transport: upload the invoice, wrap the token that
// came back and integrate it into the load and order. The token header goes out in every
// request and reaches no log line; the copies the screen keeps through the masking
// helper carry neither the header's token nor a certificate password.
TEST(PlatformNFe, UploadAndIntegrationRoad)
{
    SoapLoopback server;
    LogDeRede rede;
    // A reference and not a copy, so the checks at the end see the lines that the calls below add
    // to the log.
    const QStringList& log = rede.linhas;
    auto rio = Soap12Transport();
    rio->SOAPHeaders.Send(std::make_shared<SoapTokenHeader>(QStringLiteral("tok-5e2d-secreto")));
    QList<QByteArray> kept;
    // The hook sees the request as it goes out and stores a masked copy, leaving the request
    // itself alone. The checks at the end depend on that: the token must be in what the server got
    // and absent from what was kept.
    rio->OnBeforeExecute = [&](const QString&, QByteArray& request) { kept << MaskSoapSecrets(request); };
    // One proxy and one transport serve all three operations, so the header and the hook are set
    // up once and must still be working on the third request.
    auto proxy = WSNFe::GetNFeService(false, server.Url(), rio);

    Expect12(server, "INFe", "EnviarArquivoXMLNFe",
             Reply(QStringLiteral("EnviarArquivoXMLNFe"), "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>tk-001</a:Objeto>"));
    auto upload = proxy->EnviarArquivoXMLNFe(kInvoiceXml);
    // A missing token would read as empty text and be sent on as if it were real, so the flag is
    // checked before the value is used.
    ASSERT_TRUE(upload && upload->Objeto_Specified());
    WSNFe::TokenNF2 token;
    token.Set_Token(upload->Get_Objeto());
    token.Set_TipoNotaFiscalIntegrada(WSNFe::TipoNotaFiscalIntegrada::Faturamento);
    WSNFe::Protocolos4 p;
    p.Set_protocoloIntegracaoCarga(4711);
    p.Set_protocoloIntegracaoPedido(815);

    Expect12(server, "INFe", "IntegrarNotasFiscais",
             Reply(QStringLiteral("IntegrarNotasFiscais"), "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>"));
    auto integrated = proxy->IntegrarNotasFiscais(&p, {token});
    ASSERT_TRUE(integrated);
    EXPECT_EQ(integrated->Get_CodigoMensagem(), 200);
    EXPECT_TRUE(integrated->Get_Objeto());

    // An order whose carrier carries its certificate password.
    Expect12(server, "INFe", "IntegrarNotaFiscalPorPedido",
             Reply(QStringLiteral("IntegrarNotaFiscalPorPedido"), "<a:CodigoMensagem>200</a:CodigoMensagem>"));
    // The password sits two levels down, inside the carrier within the order, so masking has to
    // reach nested members and not just the header.
    WSNFe::Empresa4 carrier;
    carrier.Set_SenhaCertificado(QStringLiteral("pfx-senha-123"));
    WSNFe::Pedido2 pedido;
    pedido.Set_TransportadoraEmitente(carrier);
    proxy->IntegrarNotaFiscalPorPedido(&pedido, &token);

    // Checked once for all three calls; the expectation was renewed before each of them.
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    ASSERT_EQ(server.Requests().size(), 3);
    // The token was set before its kind, yet it is the second child, since members go out in the
    // contract's order.
    EXPECT_EQ(CargoXPath(server.Requests()[1].body, kBody + QStringLiteral("IntegrarNotasFiscais/tns:TokensXMLNotasFiscais/*/*[2]")),
              QStringList{"tk-001"});
    for (const HttpTestRequest& r : server.Requests())
        EXPECT_EQ(CargoXPath(r.body, QStringLiteral("/s12:Envelope/s12:Header/s12:Token")), QStringList{"tok-5e2d-secreto"});
    // Proves that the password really was in the last request. Without this, its absence from the
    // log and the copies would show nothing.
    EXPECT_TRUE(server.LastBody().contains("pfx-senha-123"));
    // At least one line per call must have been caught, which gives the emptiness checks below
    // their meaning: an empty log would pass them too.
    EXPECT_GE(log.filter(QStringLiteral("INFe.")).size(), 3) << log.join('\n').toStdString();
    // Searches for the beginning of the token, so a shortened form in the log would be found as
    // well as the whole.
    EXPECT_TRUE(log.filter(QStringLiteral("tok-5e2d")).isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("pfx-senha")).isEmpty());
    ASSERT_EQ(kept.size(), 3);
    for (const QByteArray& k : kept) {
        EXPECT_FALSE(k.contains("tok-5e2d")) << k.constData();
        EXPECT_FALSE(k.contains("pfx-senha-123")) << k.constData();
    }
}

// ---- contracts written and read without a call --------------------------------------

// A record of the CT-e or MDF-e client as a call writes it, inside a root that declares
// the schema-instance prefix as the envelope does.
QByteArray PlatformWritten(const TRemotable& r)
{
    TSoapWriter w(TSoapStyle::Document, false);
    w.Record("R", &r);
    return QByteArray("<t xmlns:xsi=\"") + soapns::Xsi + "\">" + w.Buffer() + "</t>";
}

// The local names of the elements under path, in document order.
QStringList PlatformChildNames(const QByteArray& xml, const QString& path)
{
    QStringList out;
    const int n = CargoXPathCount(xml, path + QStringLiteral("/*"));
    for (int i = 1; i <= n; ++i) out << CargoXPath(xml, QStringLiteral("local-name(%1/*[%2])").arg(path).arg(i)).value(0);
    return out;
}

// A record element by hand, read as a reply's content is.
template <class T>
T PlatformRead(const QByteArray& inner)
{
    // The inner elements carry no namespace, so what is read here rests on their local names.
    const QByteArray xml = QByteArray("<t xmlns:xsi=\"") + soapns::Xsi + "\"><R>" + inner + "</R></t>";
    // XML_PARSE_NONET keeps the parser off the network, and r.xml is just a name for its messages.
    // The document belongs to this function and is released below once the record has been read.
    xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "r.xml", nullptr, XML_PARSE_NONET);
    // An expectation and not an assertion, because gtest's ASSERT macros need a function that
    // returns void. The early return hands back an untouched record in that case.
    EXPECT_NE(doc, nullptr);
    T out;
    if (!doc) return out;
    TSoapReader r(doc);
    // The root is the wrapper t, so its first element R is the record to read.
    r.Read(TSoapReader::FirstElement(xmlDocGetRootElement(doc)), out);
    xmlFreeDoc(doc);
    return out;
}

// Members go out in the code-point order of their names whatever order they were set in
// (a name with a small first letter after every capitalised one), unset members not at all,
// and an array member holds one item element per entry named after its item contract.
TEST(PlatformContracts, MembersGoOutInNameOrderAndArraysByItemName)
{
    WSCTe::RegisterTypes();
    WSMDFe::RegisterTypes();
    const QString arrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    {
        WSCTe::CTe3 cte;  // the issue model of Dominio.ObjetosDeValor.Embarcador.CTe
        // Numero is set first and Chave second, the reverse of the order expected below.
        cte.Set_Numero(7);
        cte.Set_Chave(QStringLiteral("K"));
        EXPECT_EQ(PlatformChildNames(PlatformWritten(cte), QStringLiteral("/t/R")), (QStringList{"Chave", "Numero"}));
    }
    {
        WSCTe::DadosAverbacao2 d;
        // Set in the reverse of the wire order. In code points t (0x74) comes after T (0x54), so
        // tentativasIntegracao follows Tipo, where an order that ignored case would put it before.
        // The double m in NummeroBooking is the name that is written.
        d.Set_tentativasIntegracao(2);
        d.Set_Tipo(WSCTe::TipoAverbacaoCTe::Cancelamento);
        d.Set_Percentual(TXSDecimal(QStringLiteral("1.5")));
        d.Set_NummeroBooking(QStringLiteral("B"));
        const QByteArray xml = PlatformWritten(d);
        EXPECT_EQ(PlatformChildNames(xml, QStringLiteral("/t/R")),
                  (QStringList{"NummeroBooking", "Percentual", "Tipo", "tentativasIntegracao"}));
        EXPECT_EQ(CargoXPath(xml, QStringLiteral("/t/R/*[3]")), QStringList{"Cancelamento"});
    }
    {
        WSCTe::CampoCCe2 a, b;
        a.Set_NomeCampo(QStringLiteral("xObs"));
        b.Set_NomeCampo(QStringLiteral("CFOP"));
        // The member and its items share the name CampoCCe, so the output nests one CampoCCe
        // holding two more. The two path checks look at one level each to keep them apart.
        WSCTe::CamposCCe2 campos;
        campos.Set_CampoCCe({a, b});
        const QByteArray xml = PlatformWritten(campos);
        EXPECT_EQ(PlatformChildNames(xml, QStringLiteral("/t/R")), QStringList{"CampoCCe"});
        EXPECT_EQ(PlatformChildNames(xml, QStringLiteral("/t/R/*[1]")), (QStringList{"CampoCCe", "CampoCCe"}));
    }
    {
        WSMDFe::ValePedagio2 v1, v2;
        v1.Set_NumeroComprovante(QStringLiteral("1"));
        v2.Set_NumeroComprovante(QStringLiteral("2"));
        WSMDFe::MDFeManual2 m;
        // Set before the toll vouchers but written after them, since L sorts before P. The
        // protocols are plain integers, so their items are called int and belong to the arrays
        // namespace, while the vouchers' items take their own contract's name.
        m.Set_ProtocolosDasCargas({11, 12});
        m.Set_ListaValePedagio({v1, v2});
        const QByteArray xml = PlatformWritten(m);
        EXPECT_EQ(PlatformChildNames(xml, QStringLiteral("/t/R")), (QStringList{"ListaValePedagio", "ProtocolosDasCargas"}));
        EXPECT_EQ(PlatformChildNames(xml, QStringLiteral("/t/R/*[1]")), (QStringList{"ValePedagio", "ValePedagio"}));
        EXPECT_EQ(PlatformChildNames(xml, QStringLiteral("/t/R/*[2]")), (QStringList{"int", "int"}));
        EXPECT_EQ(CargoXPath(xml, QStringLiteral("namespace-uri(/t/R/*[2]/*[1])")), QStringList{arrays});
        EXPECT_EQ(CargoXPath(xml, QStringLiteral("/t/R/*[2]/*")), (QStringList{"11", "12"}));
    }
}

// The spellings and forms the platform has: a 64-bit air-waybill number without loss, the
// manual manifest's protocol under its small first letter, and the taxpayer remarks of a
// reported CT-e read as the remarks of Dominio.ObjetosDeValor.CTe.
TEST(PlatformContracts, RepliesKeepThePlatformsSpellingsAndRanges)
{
    WSCTe::RegisterTypes();
    WSMDFe::RegisterTypes();
    {
        WSCTe::ModalAereo2 aereo;
        // Beyond what 32 bits can hold, signed (2147483647) or unsigned (4294967295), so a
        // narrower type anywhere on the way would change the number. The reading below uses
        // 5000000001, one more, so it cannot pass on a value left from the writing.
        aereo.Set_NumeroMinuta(INT64_C(5000000000));
        const QByteArray xml = PlatformWritten(aereo);
        EXPECT_EQ(CargoXPath(xml, QStringLiteral("/t/R/*[local-name()='NumeroMinuta']")), QStringList{"5000000000"});
        const auto lido = PlatformRead<WSCTe::ModalAereo2>("<NumeroMinuta>5000000001</NumeroMinuta>");
        EXPECT_TRUE(lido.NumeroMinuta_Specified());
        EXPECT_EQ(lido.Get_NumeroMinuta(), INT64_C(5000000001));
    }
    {
        const auto p = PlatformRead<WSMDFe::ProtocoloMDFeManual2>("<protocoloMDFeManual>31</protocoloMDFeManual>");
        EXPECT_TRUE(p.protocoloMDFeManual_Specified());
        EXPECT_EQ(p.Get_protocoloMDFeManual(), 31);
        // The same element with a capital P is ignored and the member stays unset, so the match is
        // case-sensitive and the small first letter is required.
        const auto q = PlatformRead<WSMDFe::ProtocoloMDFeManual2>("<ProtocoloMDFeManual>31</ProtocoloMDFeManual>");
        EXPECT_FALSE(q.protocoloMDFeManual_Specified());
    }
    {
        // The remarks are a list member whose item element is named Observacao. One item is read,
        // with its text and identifier going to separate members.
        const auto cte = PlatformRead<WSCTe::CTe4>(
            "<ObservacoesContribuinte><Observacao><Descricao>frete pago</Descricao><Identificador>OBS1</Identificador>"
            "</Observacao></ObservacoesContribuinte>");
        ASSERT_EQ(cte.Get_ObservacoesContribuinte().size(), 1u);
        EXPECT_EQ(cte.Get_ObservacoesContribuinte()[0].Get_Descricao(), QStringLiteral("frete pago"));
        EXPECT_EQ(cte.Get_ObservacoesContribuinte()[0].Get_Identificador(), QStringLiteral("OBS1"));
    }
}

}  // namespace PlatformProxyTest
