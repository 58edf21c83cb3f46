// Every way a call can fail ends in its own exception with the server's text: faults of
// both versions (in HTTP 500 or 200), other HTTP errors, malformed replies, socket
// errors, a time-out, a refused certificate; and the log keeps secrets out.
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include "tests/platform/net/soap/SoapTeste.h"

#include "platform/net/soap/HTTPRIO.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

#include <gtest/gtest.h>

// The tests live in the service's namespace instead of importing it, so that the
// names stay out of the other files of the unity batch.
namespace SoapTeste {

namespace {

const QString kListarAction = QStringLiteral("http://tempuri.org/ICargaTeste/Listar");

// Runs Listar against the server's recorded answer and returns the exception raised.
template <class E>
E ListarFails(SoapLoopback& server, std::shared_ptr<THTTPRIO> rio = nullptr)
{
    server.Expect.action = kListarAction;
    auto proxy = GetCargaTesteService(false, server.Url(), std::move(rio));
    try {
        proxy->Listar();
    } catch (const E& e) {
        return e;
    } catch (const Exception& e) {
        ADD_FAILURE() << "raised " << e.ClassName() << ": " << e.what();
        throw;
    }
    ADD_FAILURE() << "no exception";
    throw std::logic_error("no exception");
}

}  // namespace

TEST(SoapErrors, FaultsOfBothVersionsCarryCodeTextActorAndDetail)
{
    struct Case {
        const char* what;
        int status;
        bool v12;
        QByteArray fault;
        QString code, message, actor, detailHas;
    } cases[] = {
        {"1.1 in HTTP 500", 500, false,
         "<s:Fault><faultcode>s:Client</faultcode><faultstring>Token inválido</faultstring>"
         "<faultactor>http://sgt/</faultactor><detail><Erro>E42</Erro></detail></s:Fault>",
         "s:Client", "Token inválido", "http://sgt/", "<Erro>E42</Erro>"},
        {"1.1 in HTTP 200", 200, false,
         "<s:Fault><faultcode>s:Server</faultcode><faultstring>Falha interna</faultstring></s:Fault>",
         "s:Server", "Falha interna", "", ""},
        {"1.2 in HTTP 500", 500, true,
         "<s:Fault><s:Code><s:Value>s:Sender</s:Value><s:Subcode><s:Value>a:InvalidSecurity</s:Value></s:Subcode></s:Code>"
         "<s:Reason><s:Text xml:lang=\"pt-BR\">Acesso negado</s:Text></s:Reason><s:Role>urn:gateway</s:Role>"
         "<s:Detail><Motivo>token expirado</Motivo></s:Detail></s:Fault>",
         "s:Sender / a:InvalidSecurity", "Acesso negado", "urn:gateway", "<Motivo>token expirado</Motivo>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        server.Answer.status = c.status;
        server.Answer.body = c.v12 ? Envelope12(c.fault) : Envelope11(c.fault);
        const auto e = ListarFails<ERemotableException>(server);
        EXPECT_EQ(e.FaultCode(), c.code);
        EXPECT_EQ(e.Message(), c.message);
        EXPECT_EQ(e.FaultActor(), c.actor);
        EXPECT_TRUE(e.FaultDetail().contains(c.detailHas)) << e.FaultDetail().toStdString();
        EXPECT_EQ(e.HttpStatus(), c.status);
    }
}

TEST(SoapErrors, HttpErrorsWithoutFaultKeepStatusAndServerText)
{
    struct Case {
        int status;
        QByteArray body;
        QByteArray contentType;
    } cases[] = {
        {404, "<html><body>Not here</body></html>", "text/html"},
        {500, "Erro interno do servidor", "text/plain"},
        {503, "", "text/plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SoapLoopback server;
        server.Answer.status = c.status;
        server.Answer.body = c.body;
        server.Answer.contentType = c.contentType;
        const auto e = ListarFails<ESOAPHTTPException>(server);
        EXPECT_EQ(e.StatusCode(), c.status);
        EXPECT_TRUE(e.Message().contains(QString::number(c.status))) << e.what();
        EXPECT_EQ(e.ErrorMessage(), QString::fromUtf8(c.body));
    }
}

TEST(SoapErrors, MalformedRepliesRaiseTheirOwnErrors)
{
    SoapLoopback notXml;
    notXml.Answer.body = "Service Unavailable <b>";
    EXPECT_EQ(ListarFails<ESOAPReplyNotXML>(notXml).ReplyText(), QStringLiteral("Service Unavailable <b>"));

    SoapLoopback noBody;
    noBody.Answer.body = "<?xml version=\"1.0\"?><resposta>ok</resposta>";
    EXPECT_TRUE(ListarFails<ESOAPReplyNoBody>(noBody).ReplyText().contains(QLatin1String("<resposta>")));

    SoapLoopback envelopeOnly;
    envelopeOnly.Answer.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header/></s:Envelope>";
    ListarFails<ESOAPReplyNoBody>(envelopeOnly);

    SoapLoopback noWrapper;
    noWrapper.Answer.body = Envelope11("<OutraResponse xmlns=\"http://tempuri.org/\"/>");
    const auto e = ListarFails<ESOAPReplyNoWrapper>(noWrapper);
    EXPECT_TRUE(e.Message().contains(QLatin1String("ListarResponse"))) << e.what();

    SoapLoopback badValue;
    badValue.Answer.body = Envelope11(
        "<ListarResponse xmlns=\"http://tempuri.org/\"><ListarResult>"
        "<CodigoMensagem xmlns=\"http://schemas.datacontract.org/2004/07/SGT.WebService\">duzentos</CodigoMensagem>"
        "</ListarResult></ListarResponse>");
    const auto bad = ListarFails<ESOAPDomConvertError>(badValue);
    EXPECT_TRUE(bad.Message().contains(QLatin1String("CodigoMensagem"))) << bad.what();

    // References that lead back to an enclosing record end in an error, not a crash.
    SoapLoopback cycle;
    cycle.Answer.body = Envelope11(
        "<ListarResponse xmlns=\"http://tempuri.org/\"><ListarResult><Objeto><Pessoa href=\"#p\"/></Objeto></ListarResult>"
        "</ListarResponse><Pessoa id=\"p\"><DadosBancarios><DadosBancarios><Titular href=\"#p\"/></DadosBancarios>"
        "</DadosBancarios></Pessoa>");
    ListarFails<ESOAPDomConvertError>(cycle);

    SoapLoopback dangling;
    dangling.Answer.body = Envelope11(
        "<ListarResponse xmlns=\"http://tempuri.org/\"><ListarResult><Objeto><Pessoa href=\"#nada\"/></Objeto>"
        "</ListarResult></ListarResponse>");
    ListarFails<ESOAPDomConvertError>(dangling);
}

TEST(SoapErrors, TransportFailuresPassThroughDistinctly)
{
    // Refused: a port that was open a moment ago and is closed now.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const QString closed = QStringLiteral("http://127.0.0.1:%1/svc").arg(probe.serverPort());
    probe.close();
    try {
        GetCargaTesteService(false, closed)->Listar();
        ADD_FAILURE() << "no exception";
    } catch (const EIdSocketError& e) {
        EXPECT_EQ(e.LastError(), 10061);
    }

    // Time-out: the server takes the request and never answers.
    SoapLoopback silent;
    silent.Answer.neverAnswer = true;
    auto rio = std::make_shared<THTTPRIO>();
    rio->HTTPWebNode.ReceiveTimeout = 300;
    ListarFails<EIdReadTimeout>(silent, rio);

    // TLS stays verified: a self-signed server is refused.
    QTemporaryDir dir;
    const QString made = TestCerts::MakeSelfSigned(dir.path(), QStringLiteral("srv"));
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    HttpTestServer tls;
    ASSERT_TRUE(tls.ListenTls(dir.filePath(QStringLiteral("srv.crt")), dir.filePath(QStringLiteral("srv.key"))));
    tls.Handler = [](const HttpTestRequest&) { return HttpTestResponse(); };
    try {
        GetCargaTesteService(false, tls.BaseUrl() + QStringLiteral("/svc"))->Listar();
        ADD_FAILURE() << "no exception";
    } catch (const EIdSSLError&) {
    }
    EXPECT_TRUE(tls.Requests.isEmpty());
}

TEST(SoapErrors, CallsThatCannotStartSayWhy)
{
    // A description that cannot be reached fails as the HTTP client does; one that is
    // not there as a file says so, naming the description.
    auto wsdl = GetCargaTesteService(true, QStringLiteral("http://127.0.0.1:1/x.svc?wsdl"));
    EXPECT_THROW(wsdl->Listar(), EIdSocketError);
    try {
        GetCargaTesteService(true, QStringLiteral("/nao/existe/CargaTeste.wsdl"))->Listar();
        ADD_FAILURE() << "no exception";
    } catch (const ESOAPError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("WSDL"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QLatin1String("/nao/existe/CargaTeste.wsdl"))) << e.what();
    }
    THTTPRIO rio;
    EXPECT_THROW(rio.BindInterface(QStringLiteral("INaoRegistrada")), ESOAPError);
    EXPECT_THROW(rio.BeginCall(QStringLiteral("INaoRegistrada"), QStringLiteral("X")), ESOAPError);
}

// One line per call and per outcome; the header token, the password, the user name of
// basic authentication and the message bodies never reach the log.
TEST(SoapErrors, LogCarriesNoSecretsOrBodies)
{
    class Credentials : public TSOAPHeader {
    public:
        TSOAPHeaderElement& ObjectToSOAP(TSOAPHeaderElement& header) const override
        {
            TSOAPHeaderElement& e = header.AddChild(QStringLiteral("Token"));
            e.SetText(QStringLiteral("tok-secreto"));
            return e;
        }
    };
    SoapLoopback server;
    server.Expect.action = QStringLiteral("http://sivira.example.invalid/sivirafull/Service.asmx/ImportarViagem");
    server.Answer.status = 500;
    server.Answer.body = Envelope11("<s:Fault><faultcode>s:Client</faultcode><faultstring>senha errada: pw-secreta</faultstring></s:Fault>");
    QStringList lines;
    SetNetLogHook([&](const QString& l) { lines << l; });
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url();
    rio->HTTPWebNode.UserName = QStringLiteral("usuario-ws");
    rio->HTTPWebNode.Password = QStringLiteral("pw-basic");
    rio->SOAPHeaders.Send(std::make_shared<Credentials>());
    SiviraTeste proxy(rio);
    Viagem v;
    v.Set_Identificador(QStringLiteral("VIAGEM-CORPO"));
    EXPECT_THROW(proxy.ImportarViagem(QStringLiteral("login"), QStringLiteral("pw-secreta"), &v), ERemotableException);
    SetNetLogHook(nullptr);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_FALSE(lines.filter(QStringLiteral("SiviraTeste.ImportarViagem")).isEmpty());
    for (const char* secret : {"tok-secreto", "pw-secreta", "pw-basic", "VIAGEM-CORPO", "usuario-ws"})
        EXPECT_TRUE(lines.filter(QString::fromLatin1(secret)).isEmpty()) << secret << " in " << lines.join('\n').toStdString();
}

// One call at a time: a second call on the same transport from inside the first one's
// wait (a timer, a repaint) is refused instead of interleaving two messages.
TEST(SoapErrors, SecondCallDuringACallIsRefused)
{
    SoapLoopback server;
    server.Expect.action = kListarAction;
    server.Answer.body = Envelope11("<ListarResponse xmlns=\"http://tempuri.org/\"/>");
    auto proxy = GetCargaTesteService(false, server.Url());
    QString refused;
    QTimer::singleShot(0, [&] {
        try {
            proxy->Listar();
        } catch (const ESOAPError& e) {
            refused = e.Message();
        }
    });
    EXPECT_FALSE(proxy->Listar());
    EXPECT_TRUE(refused.contains(QLatin1String("em andamento"))) << refused.toStdString();
    EXPECT_EQ(server.Requests().size(), 1);
}

}  // namespace SoapTeste
