// HTTP client against real servers on 127.0.0.1 (plain and TLS) started by the tests.
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include "platform/net/Http.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtCore/QTimer>
#include <QtCore/QElapsedTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Puts the method and target on the first line and the request body after it, so one comparison of
// the returned text checks both directions: posting "x" to /seguro gives "POST /seguro\nx". The
// line break is there even without a body, which is why the expected text of a GET ends in "\n".
HttpTestResponse Echo(const HttpTestRequest& r)
{
    HttpTestResponse resp;
    resp.body = r.method + " " + r.target + "\n" + r.body;
    return resp;
}

// A port on which nothing listens: bound, closed again, then connected to.
quint16 ClosedPort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free port. The number exists only while the server listens, so
    // it has to be read before close().
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

// Gathers the client's log lines for as long as the object lives. The hook holds a pointer to this
// object, so the destructor must clear it before the list goes away. It clears the hook instead of
// putting an earlier one back, so captures should not be nested.
struct LogCapture {
    QStringList lines;
    LogCapture()
    {
        SetNetLogHook([this](const QString& l) { lines << l; });
    }
    ~LogCapture() { SetNetLogHook(nullptr); }
    // Joined into one text so that a single contains() searches the whole log.
    QString All() const { return lines.join(QLatin1Char('\n')); }
};

}  // namespace

TEST(Http, GetReturnsBodyStatusAndHeaders)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.headers = {{"X-Reply", "sim"}, {"Content-Type", "text/plain; charset=iso-8859-1"}};
        // These are Latin-1 bytes: e7 is ç, e3 is ã and ed is í. They become the expected text
        // only if the client decodes by the charset in Content-Type. The literal is split after
        // \xed because a hex escape swallows every hex digit that follows, and the next letter, d,
        // is one.
        r.body = QByteArray("Opera\xe7\xe3o conclu\xed" "da");
        return r;
    };
    TIdHTTP http;
    const QString body = http.Get(srv.BaseUrl() + "/ManagerAPIWeb/nfe/status");
    EXPECT_EQ(body, QStringLiteral("Operação concluída"));
    EXPECT_EQ(http.ResponseCode(), 200);
    EXPECT_EQ(http.ResponseText(), QStringLiteral("HTTP/1.1 200 OK"));
    // The server sent the name as X-Reply; asking for it in lower case shows that the lookup
    // ignores case.
    EXPECT_EQ(http.Response.RawHeaders.Values("x-reply"), QStringLiteral("sim"));
    // An ASSERT, since the lines below index the first request and must not run on an empty list.
    ASSERT_EQ(srv.Requests.size(), 1);
    EXPECT_EQ(srv.Requests[0].method, "GET");
    EXPECT_EQ(srv.Requests[0].target, "/ManagerAPIWeb/nfe/status");
    EXPECT_EQ(srv.Requests[0].Header("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST(Http, QueryTextIsSentAsBuilt)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = Echo;
    TIdHTTP http;
    http.Get(srv.BaseUrl() + "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=chave,cstat&Filtro=chave=3519&Ordem=handle desc");
    ASSERT_EQ(srv.Requests.size(), 1);
    // Only the space is rewritten, to %20. The commas, the & signs and the second = in
    // Filtro=chave=3519 go out untouched, so a value that holds an & of its own has to be encoded
    // before it is put into the address.
    EXPECT_EQ(srv.Requests[0].target, "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=chave,cstat&Filtro=chave=3519&Ordem=handle%20desc");
}

TEST(Http, MethodsAndBodies)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = Echo;
    TIdHTTP http;
    const QString base = srv.BaseUrl();

    // The list entries are joined with & exactly as they are. The first entry already holds two
    // pairs, so three entries arrive as four fields.
    EXPECT_EQ(http.Post(base + "/envia", QStringList{"ChaveNota=35&Justificativa=erro", "CNPJ=123", "Grupo=g1"}),
              QStringLiteral("POST /envia\nChaveNota=35&Justificativa=erro&CNPJ=123&Grupo=g1"));
    EXPECT_EQ(srv.Requests.last().Header("content-type"), "application/x-www-form-urlencoded");

    // PostJson brings its own content type; nothing has been set in Request.ContentType at this
    // point.
    http.PostJson(base + "/json", QByteArray("{\"a\":1}"));
    EXPECT_EQ(srv.Requests.last().Header("content-type"), "application/json");
    EXPECT_EQ(srv.Requests.last().body, "{\"a\":1}");

    // A post of raw bytes, unlike the form and JSON calls above, takes its type from this field.
    http.Request.ContentType = "application/xml";
    http.Post(base + "/raw", QByteArray("<a/>"));
    EXPECT_EQ(srv.Requests.last().Header("content-type"), "application/xml");

    // The pointer type fixes the form that takes an address and a body, so one loop can run the
    // three methods through the same check.
    struct Case { const char* method; QString (TIdHTTP::*call)(const QString&, const QByteArray&); };
    const Case cases[] = {{"PUT", &TIdHTTP::Put}, {"PATCH", &TIdHTTP::Patch}, {"DELETE", &TIdHTTP::Delete}};
    for (const Case& c : cases) {
        const QString reply = (http.*c.call)(base + "/r/7", QByteArray("corpo"));
        EXPECT_EQ(reply, QString::fromLatin1(c.method) + " /r/7\ncorpo");
        EXPECT_EQ(srv.Requests.last().method, c.method);
    }
    // Delete can also be called with the address alone, and then the request has no body.
    http.Delete(base + "/r/8");
    EXPECT_EQ(srv.Requests.last().method, "DELETE");
    EXPECT_TRUE(srv.Requests.last().body.isEmpty());
}

TEST(Http, CustomHeadersAndTheManagerCookieLine)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    TIdHTTP http;
    // SetText takes a whole "Name: value" line, SetValues a name and a value apart. What follows
    // the colon must reach the server unchanged, with its inner =, & and @ and the closing
    // semicolon.
    http.Request.CustomHeaders.SetText("Cookie: ManagerAPIWeb=cnpj=123&grupo=g&usuario=u&senha=p@ss;");
    // Added after SetText: the cookie line has to survive this call, as the checks on both headers
    // show.
    http.Request.CustomHeaders.SetValues("encode", "true");
    http.Request.ContentLanguage = "pt-br";
    http.Request.Accept = "*/*";
    http.Get(srv.BaseUrl() + "/x");
    const HttpTestRequest& r = srv.Requests.last();
    EXPECT_EQ(r.Header("cookie"), "ManagerAPIWeb=cnpj=123&grupo=g&usuario=u&senha=p@ss;");
    EXPECT_EQ(r.Header("encode"), "true");
    EXPECT_EQ(r.Header("accept"), "*/*");
    EXPECT_FALSE(r.Has("authorization"));
    EXPECT_EQ(r.Header("content-language"), "pt-br");
    // A GET carries no body type; a form post does.
    EXPECT_FALSE(r.Has("content-type"));
    // The content type is still unset in the request; the form post supplies it by itself.
    http.Post(srv.BaseUrl() + "/x", QStringList{"a=1"});
    EXPECT_EQ(srv.Requests.last().Header("content-type"), "application/x-www-form-urlencoded");
}

// With a base set, the cookie and the other secret headers go to the base's own scheme,
// host and port only, whether a request names another server directly or not; the
// harmless headers go everywhere. Both protocol versions behave alike.
TEST(Http, SecretHeadersStayWithTheBaseServer)
{
    HttpTestServer base, outro;
    ASSERT_TRUE(base.Listen());
    ASSERT_TRUE(outro.Listen());
    for (TIdHTTPProtocolVersion versao : {pv1_1, pv1_0}) {
        SCOPED_TRACE(int(versao));
        // A new client in each round, so that cookies or a server remembered under one protocol
        // version cannot affect the other.
        TIdHTTP http;
        http.ProtocolVersion = versao;
        http.BaseURL = base.BaseUrl();
        http.Request.CustomHeaders.SetText("Cookie: ManagerAPIWeb=cnpj=1&usuario=u&senha=segredo;");
        http.Request.CustomHeaders.SetValues("token-sh", "TOKEN-XYZ");
        http.Request.CustomHeaders.SetValues("cnpj", "123");
        http.Get(outro.BaseUrl() + "/arquivo.pdf");
        // Copied, not referenced, because the server's list grows with later requests and may move
        // its elements.
        const HttpTestRequest fora = outro.Requests.last();
        EXPECT_FALSE(fora.Has("cookie"));
        EXPECT_FALSE(fora.Has("token-sh"));
        EXPECT_EQ(fora.Header("cnpj"), "123");
        http.Get(base.BaseUrl() + "/arquivo.pdf");
        EXPECT_EQ(base.Requests.last().Header("cookie"), "ManagerAPIWeb=cnpj=1&usuario=u&senha=segredo;");
        EXPECT_EQ(base.Requests.last().Header("token-sh"), "TOKEN-XYZ");
        // A path alone is resolved against BaseURL, so it counts as a request to the base server
        // and carries the cookie.
        http.Get("/relativo");
        EXPECT_TRUE(base.Requests.last().Has("cookie"));
        // The same host on another scheme is another server.
        http.BaseURL = QStringLiteral("https://127.0.0.1:%1").arg(outro.Port());
        // The base now has the host and port of this very server and differs only in https against
        // http. That alone must hold the cookie back. No TLS connection is made, as the request
        // itself names a plain address.
        http.Get(outro.BaseUrl() + "/x");
        EXPECT_FALSE(outro.Requests.last().Has("cookie"));
    }
}

TEST(Http, BasicAndBearerAuthentication)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    TIdHTTP http;
    http.Request.BasicAuthentication = true;
    http.Request.Username = "usuário";
    http.Request.Password = "s3nh@";
    http.Get(srv.BaseUrl() + "/a");
    // User and password are joined by a colon and turned into UTF-8 before Base64. The ú makes the
    // difference visible: it is two bytes in UTF-8 and one in Latin-1.
    EXPECT_EQ(srv.Requests.last().Header("authorization"), "Basic " + QString("usuário:s3nh@").toUtf8().toBase64());

    // Clear() has to drop the earlier user and password, or they would compete with the token for
    // the same header. The third request, after another Clear(), shows that nothing is left over.
    http.Request.Clear();
    http.Request.BearerToken = "tok.123";
    http.Get(srv.BaseUrl() + "/b");
    EXPECT_EQ(srv.Requests.last().Header("authorization"), "Bearer tok.123");

    http.Request.Clear();
    http.Get(srv.BaseUrl() + "/c");
    EXPECT_FALSE(srv.Requests.last().Has("authorization"));
}

// The request's user and password or token, as the secret headers, go to the base server
// only, on a first request as on a redirect; without a base the server named is the one
// they are for.
TEST(Http, CredentialsStayWithTheBaseServer)
{
    HttpTestServer base, outro;
    ASSERT_TRUE(base.Listen());
    ASSERT_TRUE(outro.Listen());
    for (TIdHTTPProtocolVersion versao : {pv1_1, pv1_0}) {
        // Two protocol versions by two kinds of credentials give four rounds, each with its own
        // client.
        for (bool basic : {true, false}) {
            SCOPED_TRACE(QStringLiteral("versao %1 basic %2").arg(int(versao)).arg(basic).toStdString());
            TIdHTTP http;
            http.ProtocolVersion = versao;
            http.BaseURL = base.BaseUrl();
            if (basic) {
                http.Request.BasicAuthentication = true;
                http.Request.Username = "u";
                http.Request.Password = "segredo";
            } else {
                http.Request.BearerToken = "tok.123";
            }
            // The other server is asked first, so withholding the header cannot depend on an
            // earlier exchange with the base.
            http.Get(outro.BaseUrl() + "/primeira");
            EXPECT_FALSE(outro.Requests.last().Has("authorization"));
            http.Get(base.BaseUrl() + "/a");
            EXPECT_TRUE(base.Requests.last().Has("authorization"));
            http.Get("/b");
            EXPECT_TRUE(base.Requests.last().Has("authorization"));

            TIdHTTP semBase;
            semBase.ProtocolVersion = versao;
            semBase.Request.BearerToken = "tok.123";
            semBase.Get(outro.BaseUrl() + "/c");
            EXPECT_EQ(outro.Requests.last().Header("authorization"), "Bearer tok.123");
        }
    }
}

// A header value with a line break would add headers of its own: the request is refused
// before anything is sent, whichever field carries it.
TEST(Http, HeaderValuesWithLineBreaksAreRefused)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    // Each entry spoils a different field: an ordinary custom header, a secret one, the user
    // agent, the token and the language. Between them they cover CR LF together, a lone LF, a lone
    // CR and a break at the very end of a value. A new request field that becomes a header belongs
    // in this list.
    const std::vector<std::function<void(TIdHTTP&)>> campos = {
        [](TIdHTTP& h) { h.Request.CustomHeaders.SetValues("cnpj", "1\r\nX-Injetado: 1"); },
        [](TIdHTTP& h) { h.Request.CustomHeaders.SetValues("token-sh", "a\nb"); },
        [](TIdHTTP& h) { h.Request.UserAgent = "agente\rX: y"; },
        [](TIdHTTP& h) { h.Request.BearerToken = "tok\r\nX-Injetado: 1"; },
        [](TIdHTTP& h) { h.Request.ContentLanguage = "pt\n"; },
    };
    for (TIdHTTPProtocolVersion versao : {pv1_1, pv1_0}) {
        for (size_t i = 0; i < campos.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("versao %1 campo %2").arg(int(versao)).arg(i).toStdString());
            TIdHTTP http;
            http.ProtocolVersion = versao;
            // Only one field is spoiled per client, so a refusal can be put down to that field;
            // the trace gives its index.
            campos[i](http);
            EXPECT_THROW(http.Get(srv.BaseUrl() + "/x"), EIdException);
        }
    }
    // Checked once, after five fields in two versions: none of the ten calls may have reached the
    // server.
    EXPECT_TRUE(srv.Requests.isEmpty());
}

TEST(Http, CookiesSetByTheServerComeBack)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // The headers are a list of pairs, so the same name can appear twice; each cookie needs
        // its own Set-Cookie line.
        if (r.target == "/login") resp.headers = {{"Set-Cookie", "sessao=abc123; Path=/"}, {"Set-Cookie", "lang=pt; Path=/"}};
        return resp;
    };
    TIdHTTP http;
    http.Get(srv.BaseUrl() + "/login");
    EXPECT_EQ(http.CookieManager().Count(), 2);
    EXPECT_EQ(http.CookieManager().CookieValue("sessao", QUrl(srv.BaseUrl() + "/")), QStringLiteral("abc123"));
    // A cookie set by hand and those stored from the login share one Cookie header. The fixed one
    // must come first; the order of the other two is left open, which is why they are only
    // searched for.
    http.Request.CustomHeaders.SetValues("Cookie", "fixo=1;");
    http.Get(srv.BaseUrl() + "/depois");
    const QByteArray cookie = srv.Requests.last().Header("cookie");
    EXPECT_TRUE(cookie.startsWith("fixo=1;")) << cookie.constData();
    EXPECT_TRUE(cookie.contains("sessao=abc123")) << cookie.constData();
    EXPECT_TRUE(cookie.contains("lang=pt")) << cookie.constData();

    TIdHTTP noCookies;
    // With cookies off, the same login reply leaves the store empty.
    noCookies.AllowCookies = false;
    noCookies.Get(srv.BaseUrl() + "/login");
    EXPECT_EQ(noCookies.CookieManager().Count(), 0);
}

TEST(Http, ErrorStatusRaisesWithCodeAndBody)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.status = 404;
        r.reason = "Not Found";
        r.body = "{\"status\":\"Erro\",\"message\":\"não existe\"}";
        return r;
    };
    TIdHTTP http;
    try {
        http.Get(srv.BaseUrl() + "/nada");
        // Reached only if Get returns normally; FAIL then ends the test.
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 404);
        // The exception keeps two texts apart: Message() is the status line, ErrorMessage() the
        // body the server sent, which callers need for its JSON.
        EXPECT_EQ(e.Message(), QStringLiteral("HTTP/1.1 404 Not Found"));
        EXPECT_EQ(e.ErrorMessage(), QStringLiteral("{\"status\":\"Erro\",\"message\":\"não existe\"}"));
    }
    // The status stays readable on the client after the exception.
    EXPECT_EQ(http.ResponseCode(), 404);
}

TEST(Http, AuthenticationChallengeIsAnErrorNotAWait)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // Accepts the password "certa" alone; anything else, a missing header included, gets the
        // challenge.
        if (r.Header("authorization") != "Basic " + QByteArray("u:certa").toBase64()) {
            resp.status = 401;
            resp.reason = "Unauthorized";
            resp.headers = {{"WWW-Authenticate", "Basic realm=\"manager\""}};
            resp.body = "negado";
        } else {
            resp.body = "ok";
        }
        return resp;
    };
    TIdHTTP http;
    http.Request.BasicAuthentication = true;
    http.Request.Username = "u";
    http.Request.Password = "errada";
    try {
        http.Get(srv.BaseUrl() + "/x");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 401);
        EXPECT_EQ(e.ErrorMessage(), QStringLiteral("negado"));
    }
    // One request exactly: the challenge is not answered by a second try with the same
    // credentials.
    EXPECT_EQ(srv.Requests.size(), 1);
    // The same client works again once the password is changed, so the failed call leaves nothing
    // behind that blocks it.
    http.Request.Password = "certa";
    EXPECT_EQ(http.Get(srv.BaseUrl() + "/x"), QStringLiteral("ok"));
}

TEST(Http, RedirectsFollowedOnlyWhenAsked)
{
    HttpTestServer other;
    ASSERT_TRUE(other.Listen());
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    // Taken as a string and captured by value, so the handler does not need the other server
    // object.
    const QString otherBase = other.BaseUrl();
    // Three kinds of redirect: a 302 to a path on the same server, a 307 to another server, and a
    // 303 in answer to a form. Any other target reports the method and path it was reached with.
    srv.Handler = [otherBase](const HttpTestRequest& r) {
        HttpTestResponse resp;
        if (r.target == "/velho") {
            resp.status = 302;
            resp.reason = "Found";
            resp.headers = {{"Location", "/novo"}};
        } else if (r.target == "/fora") {
            resp.status = 307;
            resp.reason = "Temporary Redirect";
            resp.headers = {{"Location", (otherBase + "/destino").toUtf8()}};
        } else if (r.target == "/form") {
            resp.status = 303;
            resp.reason = "See Other";
            resp.headers = {{"Location", "/resultado"}};
        } else {
            resp.body = "chegou " + r.method + " " + r.target;
        }
        return resp;
    };
    TIdHTTP http;
    try {
        // HandleRedirects has not been touched yet, so this shows the default: a redirect status
        // is raised like an error.
        http.Get(srv.BaseUrl() + "/velho");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 302);
    }
    http.HandleRedirects = true;
    EXPECT_EQ(http.Get(srv.BaseUrl() + "/velho"), QStringLiteral("chegou GET /novo"));
    // After a 303 the form post is followed by a GET, as the echoed method shows.
    EXPECT_EQ(http.Post(srv.BaseUrl() + "/form", QStringList{"a=1"}), QStringLiteral("chegou GET /resultado"));

    // Credentials and secret headers stay with the host they were meant for.
    http.Request.BasicAuthentication = true;
    http.Request.Username = "u";
    http.Request.Password = "p";
    http.Request.CustomHeaders.SetValues("Cookie", "ManagerAPIWeb=senha=x;");
    http.Request.CustomHeaders.SetValues("cnpj", "123");
    http.Get(srv.BaseUrl() + "/fora");
    ASSERT_EQ(other.Requests.size(), 1);
    EXPECT_FALSE(other.Requests[0].Has("authorization"));
    EXPECT_FALSE(other.Requests[0].Has("cookie"));
    EXPECT_EQ(other.Requests[0].Header("cnpj"), "123");
    // The last request here is /fora itself: the credentials did go out on the first step and were
    // dropped only for the second.
    EXPECT_TRUE(srv.Requests.last().Has("authorization"));
}

TEST(Http, RedirectsGoOnlyToHttpOrHttps)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    // None of these schemes is http or https; two of them, file and data, name no server at all.
    for (const char* destino : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1:70/_x", "data:text/plain,oi"}) {
        SCOPED_TRACE(destino);
        srv.Handler = [destino](const HttpTestRequest&) {
            HttpTestResponse resp;
            resp.status = 302;
            resp.reason = "Found";
            resp.headers = {{"Location", destino}};
            return resp;
        };
        TIdHTTP http;
        http.HandleRedirects = true;
        try {
            http.Get(srv.BaseUrl() + "/velho");
            FAIL() << "followed";
        } catch (const EIdHTTPProtocolException& e) {
            // The refusal comes as the protocol exception with the redirect's own status, and only
            // the message tells it from a redirect that was not followed because following is off.
            EXPECT_EQ(e.ErrorCode(), 302);
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Redirecionamento recusado"))) << e.what();
        }
    }
}

TEST(Http, AResponseAboveTheCapIsRefused)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        // 200000 bytes lie between the two limits used below: under the default cap and twice the
        // lowered one.
        r.body = QByteArray(200000, 'x');
        return r;
    };
    for (TIdHTTPProtocolVersion versao : {pv1_1, pv1_0}) {
        TIdHTTP http;
        http.ProtocolVersion = versao;
        EXPECT_EQ(http.Get(srv.BaseUrl() + "/grande").size(), 200000);   // under the default cap
        // Set after a successful call on the same client, so the limit has to be read anew for
        // each request.
        http.MaxResponseSize = 100000;
        try {
            http.Get(srv.BaseUrl() + "/grande");
            // ADD_FAILURE does not leave the test, so the other protocol version still runs.
            ADD_FAILURE() << "accepted";
        } catch (const EIdException& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("excede o limite de 100000 bytes"))) << e.what();
        }
    }
    EXPECT_GT(TIdHTTP::DefaultMaxResponseSize, 0);
}

TEST(Http, AServerThatTricklesForeverMeetsTheDeadline)
{
    // Sends a byte every 50 ms, well inside the read time-out, and never ends.
    QTcpServer server;
    // The server lives in the test's own thread. Its signals and timers run only while an event
    // loop turns there, which happens inside Get as it waits.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // Declared after the server and so destroyed before it: the timers stop before the sockets
    // they write to go away.
    std::vector<std::unique_ptr<QTimer>> timers;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        // The promised length keeps the client waiting: at one byte every 50 ms, 100000 bytes
        // would take 5000 seconds.
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        auto t = std::make_unique<QTimer>();
        // Naming the socket as context ends the connection when the socket is deleted, so the
        // timer cannot write through a dangling pointer.
        QObject::connect(t.get(), &QTimer::timeout, s, [s] { s->write("x"); });
        t->start(50);
        timers.push_back(std::move(t));
    });
    for (TIdHTTPProtocolVersion versao : {pv1_1, pv1_0}) {
        TIdHTTP http;
        http.ProtocolVersion = versao;
        http.ReadTimeout = 2000;
        // The read time-out starts over with each byte and would not fire here; the deadline
        // limits the whole call, whatever arrives.
        http.Deadline = 500;
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_THROW(http.Get(QStringLiteral("http://127.0.0.1:%1/lento").arg(server.serverPort())), EIdReadTimeout);
        // Both limits raise the same exception, so the time tells them apart: under 1800 ms it
        // cannot have been the 2000 ms read time-out. The gap above 500 ms leaves room for a slow
        // machine.
        EXPECT_LT(relogio.elapsed(), 1800);
    }
    EXPECT_GT(TIdHTTP::DefaultDeadline, 0);
}

TEST(Http, ServerThatNeverAnswersTimesOut)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        r.neverAnswer = true;
        return r;
    };
    TIdHTTP http;
    http.ReadTimeout = 300;
    EXPECT_THROW(http.Get(srv.BaseUrl() + "/parado"), EIdReadTimeout);
    // The request did arrive, so the wait ended on the reply and not on the connection, and it was
    // sent once, without a retry.
    EXPECT_EQ(srv.Requests.size(), 1);
}

TEST(Http, TimeOutsHaveDefaults)
{
    TIdHTTP http;
    // The field of a new client starts at 0, while the class constant is positive.
    EXPECT_EQ(http.ConnectTimeout, 0);
    EXPECT_GT(TIdHTTP::DefaultConnectTimeout, 0);
    EXPECT_GT(TIdHTTP::DefaultReadTimeout, 0);
}

TEST(Http, RefusedConnectionCarriesTheSocketCode)
{
    TIdHTTP http;
    try {
        http.Get(QStringLiteral("http://127.0.0.1:%1/x").arg(ClosedPort()));
        FAIL() << "no exception";
    } catch (const EIdSocketError& e) {
        // The Winsock number for a refused connection.
        EXPECT_EQ(e.LastError(), 10061);
        // The integration log tests characters 16 to 20 of the trimmed message.
        EXPECT_EQ(e.Message().trimmed().mid(15, 5), QStringLiteral("10061"));
    }
}

TEST(Http, BadAddressesGiveClearErrors)
{
    TIdHTTP http;
    EXPECT_THROW(http.Get("ftp://127.0.0.1/x"), EIdException);
    EXPECT_THROW(http.Get("http:///semhost"), EIdException);
    try {
        // A path alone, with no base and no server reached before. The two failed calls above must
        // not count as a previous server, or this one would find an address to go to. The error
        // has to repeat the path so that the caller can see which address was meant.
        http.Get("/ManagerAPIWeb/nfce/status");
        FAIL() << "no exception";
    } catch (const EIdException& e) {
        EXPECT_TRUE(e.Message().contains("/ManagerAPIWeb/nfce/status")) << e.what();
    }
}

TEST(Http, PathOnlyRequestGoesToThePreviousServer)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = Echo;
    TIdHTTP http;
    http.Get(srv.BaseUrl() + "/ManagerAPIWeb/nfe/status");
    // The first call named the server; this one reuses its scheme, host and port, and takes its
    // own path and query.
    EXPECT_EQ(http.Get("/ManagerAPIWeb/nfce/modo?GetConfig=1"), QStringLiteral("GET /ManagerAPIWeb/nfce/modo?GetConfig=1\n"));

    TIdHTTP withBase;
    // With a base, a path works from the first request on.
    withBase.BaseURL = srv.BaseUrl();
    EXPECT_EQ(withBase.Get("/a"), QStringLiteral("GET /a\n"));
}

TEST(Http, LogsNeverCarrySecrets)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest&) {
        HttpTestResponse r;
        // The first reply plants this cookie and the second request sends it back, so it could
        // leak into the log from either direction.
        r.headers = {{"Set-Cookie", "sid=segredo-do-servidor"}};
        return r;
    };
    LogCapture log;
    TIdHTTP http;
    QStringList own;
    // The client's own callback and the global hook are both set, and must receive the same lines
    // in the same order.
    http.OnLog = [&own](const QString& l) { own << l; };
    http.Request.CustomHeaders.SetText("Cookie: ManagerAPIWeb=cnpj=1&usuario=u&senha=MinhaSenha1;");
    http.Request.CustomHeaders.SetValues("token-sh", "TOKEN-XYZ");
    http.Request.BasicAuthentication = true;
    http.Request.Username = "u";
    http.Request.Password = "OutraSenha2";
    http.Get(srv.BaseUrl() + "/c?cnpj=1&senha=NaUrl3&token=T4");
    http.Get(srv.BaseUrl() + "/d");
    const QString all = log.All();
    EXPECT_FALSE(all.isEmpty());
    EXPECT_EQ(own.join('\n'), all);
    // The Base64 form of user and password is listed too: it decodes straight back, so hiding only
    // the plain password would not be enough.
    const QStringList secrets{"MinhaSenha1", "OutraSenha2", "TOKEN-XYZ", "NaUrl3", "T4", "segredo-do-servidor",
                              QString::fromLatin1(QByteArray("u:OutraSenha2").toBase64())};
    for (const QString& secret : secrets) EXPECT_FALSE(all.contains(secret)) << qPrintable(secret);
    // Masking is selective: the harmless part of the query stays readable, and the Cookie line is
    // kept with its value replaced.
    EXPECT_TRUE(all.contains("cnpj=1")) << all.toStdString();
    EXPECT_TRUE(all.contains("Cookie: ***")) << all.toStdString();
}

TEST(Http, DownloadWritesTheFileWholeOrNotAtAll)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest& r) {
        HttpTestResponse resp;
        if (r.target == "/doc.pdf") {
            resp.body = "%PDF-1.4 conteudo";
        } else {
            resp.status = 500;
            resp.reason = "Internal Server Error";
        }
        return resp;
    };
    QTemporaryDir dir;
    // The folder "sub" does not exist yet; the download has to create it.
    const QString target = dir.filePath("sub/3519.pdf");
    URLDownloadToFile(srv.BaseUrl() + "/doc.pdf", target);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF-1.4 conteudo");
    // Closed so that the same QFile can be opened again below; open() fails on a file that is
    // already open.
    f.close();
    // The server answers 500 for the same target file: the call raises, and the content of the
    // first download must still be there.
    EXPECT_THROW(URLDownloadToFile(srv.BaseUrl() + "/falha", target), EIdHTTPProtocolException);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF-1.4 conteudo");
    // One file in the folder means that neither download left a partial or temporary file beside
    // the target.
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::Files).size(), 1);
}

TEST(Http, UrlEncodeKeepsUnreserved)
{
    // Meant for a single value, not for a whole address, since / & and = are encoded as well. A
    // space becomes %20 and not +, and é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(UrlEncode("a b&c=d/é~_.-"), QStringLiteral("a%20b%26c%3Dd%2F%C3%A9~_.-"));
}

// This machine is a loopback address or the name "localhost"; a name that merely starts
// like one is somebody else's server.
TEST(Http, PlainHttpOnThisMachineIsDecidedByTheAddress)
{
    struct Case { const char* url; bool off; };
    const Case cases[] = {
        {"http://127.0.0.1:8080/x", false},
        {"http://127.8.9.10/", false},
        {"http://[::1]:81/", false},
        {"http://localhost/api", false},
        {"HTTP://LocalHost:9/", false},
        {"http://127.attacker.example/", true},
        {"http://127.0.0.1.attacker.example/", true},
        {"http://localhost.attacker.example/", true},
        {"http://10.0.0.1/", true},
        {"http://servidor/", true},
        {"https://127.attacker.example/", false},  // not plain http
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsPlainHttpOffThisMachine(QString::fromLatin1(c.url)), c.off);
    }
}

// ---- TLS ----------------------------------------------------------------------------

class HttpsTest : public CertsDoSuite<HttpsTest> {
protected:
    // Makes the key pairs once for the whole suite. MakeSelfSigned returns an error text, empty on
    // success. The reason is printed here because the tests only assert ok, and that alone would
    // not say what openssl complained about.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        const QString e1 = TestCerts::MakeSelfSigned(dir->path(), "good");
        const QString e2 = TestCerts::MakeSelfSigned(dir->path(), "expired", true);
        ok = e1.isEmpty() && e2.isEmpty();
        if (!ok) fprintf(stderr, "openssl: %s %s\n", qPrintable(e1), qPrintable(e2));
    }
};

TEST_F(HttpsTest, TrustedCertificateWorks)
{
    ASSERT_TRUE(ok);
    HttpTestServer srv;
    ASSERT_TRUE(srv.ListenTls(Path("good.crt"), Path("good.key")));
    srv.Handler = Echo;
    TIdHTTP http;
    // A self-signed certificate is its own issuer, so naming it as the CA file is enough to
    // complete the chain.
    http.SSLOptions.CAFile = Path("good.crt");
    EXPECT_EQ(http.Post(srv.BaseUrl() + "/seguro", QByteArray("x")), QStringLiteral("POST /seguro\nx"));
}

TEST_F(HttpsTest, UntrustedCertificateIsRefused)
{
    ASSERT_TRUE(ok);
    HttpTestServer srv;
    ASSERT_TRUE(srv.ListenTls(Path("good.crt"), Path("good.key")));
    // The same certificate as in the test above, but with no CA file, so nothing vouches for it.
    TIdHTTP http;
    try {
        http.Get(srv.BaseUrl() + "/x");
        FAIL() << "no exception";
    } catch (const EIdSSLError& e) {
        EXPECT_TRUE(e.Message().contains("certificado")) << e.what();
    }
    // The refusal falls in the handshake, before any request or credentials are sent.
    EXPECT_TRUE(srv.Requests.isEmpty());
}

TEST_F(HttpsTest, ExpiredCertificateIsRefusedEvenWhenTrusted)
{
    ASSERT_TRUE(ok);
    HttpTestServer srv;
    ASSERT_TRUE(srv.ListenTls(Path("expired.crt"), Path("expired.key")));
    TIdHTTP http;
    // Trusting the certificate as its own CA leaves the date as the reason for refusal, which the
    // message must then name.
    http.SSLOptions.CAFile = Path("expired.crt");
    try {
        http.Get(srv.BaseUrl() + "/x");
        FAIL() << "no exception";
    } catch (const EIdSSLError& e) {
        EXPECT_TRUE(e.Message().contains("expired", Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_TRUE(srv.Requests.isEmpty());
}

TEST_F(HttpsTest, VerificationOffIsExplicitAndLogged)
{
    ASSERT_TRUE(ok);
    HttpTestServer srv;
    ASSERT_TRUE(srv.ListenTls(Path("expired.crt"), Path("expired.key")));
    srv.Handler = Echo;
    LogCapture log;
    TIdHTTP http;
    // The certificate would fail twice, being expired and having no CA file, so the call succeeds
    // only if the check is really off. Turning it off must leave a line in the log.
    http.SSLOptions.VerifyPeer = false;
    EXPECT_EQ(http.Get(srv.BaseUrl() + "/x"), QStringLiteral("GET /x\n"));
    EXPECT_TRUE(log.All().contains("DESLIGADA")) << log.All().toStdString();
}

TEST_F(HttpsTest, MissingCaFileIsAClearError)
{
    TIdHTTP http;
    http.SSLOptions.CAFile = "/nao/existe.pem";
    // Nothing has to listen on port 1: the error is the TLS one and not a refused connection, so
    // the CA file is looked at before the socket is opened. No generated certificate is used,
    // hence no check of ok.
    EXPECT_THROW(http.Get("https://127.0.0.1:1/x"), EIdSSLError);
}

TEST_F(HttpsTest, HandshakeThatNeverEndsIsAConnectTimeOut)
{
    // A plain server on an https address takes the connection and never answers the
    // TLS greeting: the call ends at the connect time-out.
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    TIdHTTP http;
    http.ConnectTimeout = 300;
    // The handshake counts as part of connecting, so the exception is the connect one and not the
    // read one.
    EXPECT_THROW(http.Get(QStringLiteral("https://127.0.0.1:%1/x").arg(srv.Port())), EIdConnectTimeout);
}
