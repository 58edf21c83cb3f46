// HTTP/1.0 requests and PKCS#12 client certificates against loopback servers.
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include "platform/core/Clock.h"
#include "platform/net/Http.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <gtest/gtest.h>

namespace {

// Leads the echo with the protocol version as the server received it, so a test sees what really
// went over the wire. Two targets are special: /sumiu gives a 404 with a body and /mudou a
// redirect. The other replies also set a cookie, which later requests from the same client are
// expected to return.
HttpTestResponse EchoWithVersion(const HttpTestRequest& r)
{
    HttpTestResponse resp;
    if (r.target == "/sumiu") {
        resp.status = 404;
        resp.reason = "Not Found";
        resp.body = "nao ha";
    } else if (r.target == "/mudou") {
        resp.status = 302;
        resp.reason = "Found";
        resp.headers = {{"Location", "/outro"}};
    } else {
        resp.body = r.version + " " + r.method + " " + r.target + "\n" + r.body;
        resp.headers = {{"Set-Cookie", "sessao=abc; Path=/"}};
    }
    return resp;
}

quint16 UnusedLoopbackPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    // Read before close(), after which the server no longer reports a port.
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

}  // namespace

TEST(Http10, RequestLineHeadersAndBody)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = EchoWithVersion;
    TIdHTTP http;
    http.ProtocolVersion = pv1_0;
    http.Request.BasicAuthentication = true;
    http.Request.Username = "usuario";
    http.Request.Password = "segredo";
    // The %20 already in the address must go through as it is; encoding it again would give %2520.
    EXPECT_EQ(http.Get(srv.BaseUrl() + "/ManagerAPIWeb/nfe/xml?chave=351&tipo=a%20b"),
              QStringLiteral("HTTP/1.0 GET /ManagerAPIWeb/nfe/xml?chave=351&tipo=a%20b\n"));
    EXPECT_EQ(http.ResponseCode(), 200);
    ASSERT_EQ(srv.Requests.size(), 1);
    // A reference into the server's list, so it is used up before the next request is added and
    // may move the elements.
    const HttpTestRequest& get = srv.Requests[0];
    EXPECT_EQ(get.version, "HTTP/1.0");
    // The port is part of the Host value because it is not the default one for http.
    EXPECT_EQ(get.Header("host"), "127.0.0.1:" + QByteArray::number(srv.Port()));
    EXPECT_EQ(get.Header("authorization"), "Basic " + QByteArray("usuario:segredo").toBase64());
    EXPECT_FALSE(get.Has("content-length"));

    http.Request.ContentType = "text/xml";
    EXPECT_EQ(http.Post(srv.BaseUrl() + "/envio", QByteArray("<a/>")), QStringLiteral("HTTP/1.0 POST /envio\n<a/>"));
    const HttpTestRequest& post = srv.Requests[1];
    // Without this length an HTTP/1.0 server could not tell where the body ends; "<a/>" is 4
    // bytes. The GET above has no body and so must not announce one.
    EXPECT_EQ(post.Header("content-length"), "4");
    EXPECT_EQ(post.Header("content-type"), "text/xml");
    EXPECT_EQ(post.Header("cookie"), "sessao=abc");  // kept from the first reply
}

TEST(Http10, ErrorsAreRaisedAsWithTheOtherVersion)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = EchoWithVersion;
    TIdHTTP http;
    http.ProtocolVersion = pv1_0;
    // Switched on so that the 302 below shows the difference from HTTP/1.1, where the same setting
    // makes the client follow.
    http.HandleRedirects = true;
    try {
        http.Get(srv.BaseUrl() + "/sumiu");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 404);
        EXPECT_EQ(e.ErrorMessage(), QStringLiteral("nao ha"));
    }
    // Not followed, even when asked.
    try {
        http.Get(srv.BaseUrl() + "/mudou");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 302);
    }
    // /sumiu and /mudou only: the redirect's target, /outro, was not asked for.
    EXPECT_EQ(srv.Requests.size(), 2);
    try {
        http.Get(QStringLiteral("http://127.0.0.1:%1/x").arg(UnusedLoopbackPort()));
        FAIL() << "no exception";
    } catch (const EIdSocketError& e) {
        EXPECT_EQ(e.LastError(), 10061);
    }
}

// ---- PKCS#12 client certificates

class ClientCertificateTest : public ::testing::Test {
protected:
    // Builds the files once for the suite, in order: the server's certificate, the client's
    // certificate and key, then both of these packed into a password-protected .pfx. Each step
    // runs only if the one before gave no error, so the text printed is that of the first failure.
    // The -nodes option leaves the key without a passphrase, so the packing step does not stop to
    // ask for one.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        QString err = TestCerts::MakeSelfSigned(folder->path(), "servidor");
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(folder->path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "empresa.key",
                                                         "-out", "empresa.crt", "-days", "30", "-subj",
                                                         "/CN=FRIGORIFICO TESTE LTDA:12345678000199"});
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(folder->path(), {"pkcs12", "-export", "-in", "empresa.crt", "-inkey", "empresa.key",
                                                         "-out", "empresa.pfx", "-passout", "pass:S3nh@-A1"});
        ready = err.isEmpty();
        if (!ready) fprintf(stderr, "openssl: %s\n", qPrintable(err));
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the folder with the keys in it.
        delete folder;
        folder = nullptr;
    }
    static QString File(const char* name) { return folder->filePath(QString::fromLatin1(name)); }
    // Static because the suite functions run without a test object and all tests share the files.
    static QTemporaryDir* folder;
    static bool ready;
};
QTemporaryDir* ClientCertificateTest::folder = nullptr;
bool ClientCertificateTest::ready = false;

TEST_F(ClientCertificateTest, ServerRequiringACertificateAcceptsThePkcs12One)
{
    ASSERT_TRUE(ready);
    HttpTestServer srv;
    // Set before the server starts to listen. The client's certificate is self-signed, so it
    // serves as its own CA here.
    srv.ClientCaPem = File("empresa.crt");
    ASSERT_TRUE(srv.ListenTls(File("servidor.crt"), File("servidor.key")));
    srv.Handler = EchoWithVersion;
    QStringList log;
    TIdHTTP http;
    http.OnLog = [&](const QString& l) { log << l; };
    http.SSLOptions.CAFile = File("servidor.crt");
    http.SSLOptions.PfxFile = File("empresa.pfx");
    http.SSLOptions.PfxPassword = "S3nh@-A1";
    EXPECT_EQ(http.Get(srv.BaseUrl() + "/distribuicao"), QStringLiteral("HTTP/1.1 GET /distribuicao\n"));
    ASSERT_EQ(srv.Requests.size(), 1);
    // The name comes from the certificate the server received, which proves that the one inside
    // the .pfx was presented.
    EXPECT_EQ(srv.Requests[0].clientCertificateCN, "FRIGORIFICO TESTE LTDA:12345678000199");

    // From bytes, and over HTTP/1.0 as well.
    TIdHTTP fromBytes;
    fromBytes.ProtocolVersion = pv1_0;
    fromBytes.SSLOptions.CAFile = File("servidor.crt");
    QFile pfx(File("empresa.pfx"));
    ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
    // The same certificate handed over as bytes, with no file path set.
    fromBytes.SSLOptions.PfxData = pfx.readAll();
    fromBytes.SSLOptions.PfxPassword = "S3nh@-A1";
    EXPECT_EQ(fromBytes.Get(srv.BaseUrl() + "/consulta"), QStringLiteral("HTTP/1.0 GET /consulta\n"));
    // Covers the first client only, as its OnLog is the one connected.
    EXPECT_FALSE(log.join('\n').contains("S3nh@"));
}

TEST_F(ClientCertificateTest, WithoutTheCertificateOrWithAWrongPasswordNothingIsServed)
{
    ASSERT_TRUE(ready);
    HttpTestServer srv;
    srv.ClientCaPem = File("empresa.crt");
    ASSERT_TRUE(srv.ListenTls(File("servidor.crt"), File("servidor.key")));
    srv.Handler = EchoWithVersion;
    TIdHTTP none;
    none.SSLOptions.CAFile = File("servidor.crt");
    // Short limits, so a server that just goes silent cannot hold up the test.
    none.ConnectTimeout = 3000;
    none.ReadTimeout = 3000;
    // The general exception type, because a missing client certificate may show up during the
    // handshake or, with TLS 1.3, only when the client reads the reply.
    EXPECT_THROW(none.Get(srv.BaseUrl() + "/x"), EIdException);

    TIdHTTP wrong;
    wrong.SSLOptions.CAFile = File("servidor.crt");
    wrong.SSLOptions.PfxFile = File("empresa.pfx");
    wrong.SSLOptions.PfxPassword = "senha-errada-123";
    try {
        wrong.Get(srv.BaseUrl() + "/x");
        FAIL() << "no exception";
    } catch (const EIdSSLError& e) {
        // The message must point to the password as the cause without repeating it.
        EXPECT_TRUE(e.Message().contains("senha incorreta")) << e.what();
        EXPECT_FALSE(e.Message().contains("senha-errada-123"));
    }
    EXPECT_TRUE(srv.Requests.isEmpty());
}

TEST_F(ClientCertificateTest, ExpiryOfTheCertificate)
{
    ASSERT_TRUE(ready);
    const TDateTime expiry = CertificateExpiryFromFile(File("empresa.pfx"), "S3nh@-A1");
    // TDateTime counts in days, so adding 30.0 means 30 days, the lifetime given to openssl.
    const TDateTime expected = TDateTime::FromQDateTime(QDateTime::currentDateTime()) + 30.0;
    // A day has 1440 minutes, so 5.0 / 1440.0 allows a difference of five minutes for the time
    // since the certificate was made.
    EXPECT_NEAR(expiry.Days(), expected.Days(), 5.0 / 1440.0);  // made moments ago, for 30 days
    QFile pfx(File("empresa.pfx"));
    ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
    // Exact equality: reading from bytes or from the file must give the same moment.
    EXPECT_EQ(CertificateExpiry(pfx.readAll(), "S3nh@-A1"), expiry);
    try {
        CertificateExpiryFromFile(File("empresa.pfx"), "outra");
        FAIL() << "no exception";
    } catch (const EIdSSLError& e) {
        EXPECT_FALSE(e.Message().contains("outra"));
    }
    // Bytes that are not a .pfx and a file that does not exist both end in the same exception type
    // as a wrong password, so callers need one handler.
    EXPECT_THROW(CertificateExpiry(QByteArray("nao e um pfx"), "x"), EIdSSLError);
    EXPECT_THROW(CertificateExpiryFromFile(File("nao-existe.pfx"), "x"), EIdSSLError);
}

// A chunked reply whose chunk size is larger than what came (up to the largest number a
// size holds) is an incomplete reply, never a read past the body.
TEST(Http10, AChunkSizeBeyondTheBodyIsAnIncompleteReply)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    QByteArray corpo;
    // The body is captured by reference, so changing corpo between calls changes the reply without
    // a new handler.
    srv.Handler = [&corpo](const HttpTestRequest&) {
        HttpTestResponse r;
        r.headers = {{"Transfer-Encoding", "chunked"}};
        r.body = corpo;
        return r;
    };
    TIdHTTP http;
    http.ProtocolVersion = pv1_0;
    // The first two sizes are the largest signed 64-bit number and the one below it; adding the 2
    // bytes of the closing line break to either would overflow. The third, hex 10, promises 16
    // bytes where 10 follow. The last has its 3 bytes but neither the line break after them nor
    // the final chunk of size 0.
    for (const char* c : {"7fffffffffffffff\r\nabc\r\n0\r\n\r\n", "7ffffffffffffffe\r\nabc\r\n0\r\n\r\n", "10\r\nabc\r\n0\r\n\r\n",
                          "3\r\nabc"}) {
        SCOPED_TRACE(c);
        corpo = c;
        EXPECT_THROW(http.Get(srv.BaseUrl() + "/x"), EIdException);
    }
    // A complete reply: chunks of 3 and 2 bytes join to "abcde". Using the same client shows that
    // the four failures before it left no bytes behind.
    corpo = "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n";
    EXPECT_EQ(http.Get(srv.BaseUrl() + "/x"), QStringLiteral("abcde"));
}
