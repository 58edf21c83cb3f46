// REST client against a loopback server, and the JSON helpers.
#include "tests/support/HttpTestServer.h"
#include "platform/net/Rest.h"

#include <QtCore/QJsonDocument>
#include <cstring>

#include <gtest/gtest.h>

namespace {
// The reason defaults to "OK" whatever the status, so callers answering with another status pass
// their own text. The body goes out as the UTF-8 bytes of the literals.
HttpTestResponse JsonReply(int status, const QByteArray& body, const QByteArray& reason = "OK")
{
    HttpTestResponse r;
    r.status = status;
    r.reason = reason;
    r.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    r.body = body;
    return r;
}
}  // namespace

// One POST carries a URL segment, a query value, a header, basic credentials and a JSON body at
// once, and each is then looked for in what the server recorded. The reply side is checked last,
// through the parsed response.
TEST(Rest, RequestIsBuiltFromBaseResourceAndParameters)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest&) { return JsonReply(201, "{\"status\":\"OK\",\"message\":\"criado\"}", "Created"); };
    // The base ends in a slash and the resource below starts with one. The expected target has a
    // single slash between "v1" and "boletos", so joining must not double it.
    TRESTClient client(srv.BaseUrl() + "/api/v1/");
    TRESTResponse response;
    TRESTRequest request(&client, &response);
    THTTPBasicAuthenticator auth("usr", "pw");
    // The client is given the address of a local object, so the authenticator has to be alive
    // whenever Execute runs.
    client.Authenticator = &auth;
    request.Method = TRESTRequestMethod::rmPOST;
    request.Resource = "/boletos/{id}";
    request.ResourceSuffix = "capture";
    // The name matches the {id} placeholder in Resource. The space in the value is
    // percent-encoded, giving /boletos/12%2034 before the suffix is appended.
    request.AddParameter("id", "12 34", TRESTRequestParameterKind::pkURLSEGMENT);
    // An ampersand inside a value must become %26, otherwise the server would read "b" as a second
    // query parameter.
    request.AddParameter("filtro", "a&b", TRESTRequestParameterKind::pkQUERY);
    request.AddParameter("cnpj-sh", "0001", TRESTRequestParameterKind::pkHTTPHEADER);
    TJSONObject body;
    body.AddPair("valor", 10.5).AddPair("nome", "João");
    request.AddBody(body);
    request.Execute();

    // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(srv.Requests.size(), 1);
    const HttpTestRequest& r = srv.Requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api/v1/boletos/12%2034/capture?filtro=a%26b");
    EXPECT_EQ(r.Header("cnpj-sh"), "0001");
    EXPECT_EQ(r.Header("content-type"), "application/json");
    EXPECT_EQ(r.Header("authorization"), "Basic " + QByteArray("usr:pw").toBase64());
    // The whole body is compared as text, so this also pins the order of the members: "valor" was
    // added first and must be written first.
    EXPECT_EQ(QString::fromUtf8(r.body), QStringLiteral("{\"valor\":10.5,\"nome\":\"João\"}"));
    EXPECT_EQ(response.StatusCode, 201);
    EXPECT_EQ(JSONValueText(JSONFindPath(response.JSONValue(), "message")), QStringLiteral("criado"));
}

// AddParameter without a kind depends on the method: a POST puts the pairs in a form body, a GET
// puts them in the query. One request object is used for both, with a reset in between.
TEST(Rest, BearerTokenAndFormParameters)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    TRESTClient client(srv.BaseUrl());
    TRESTResponse response;
    TRESTRequest request(&client, &response);
    TOAuth2Authenticator oauth;
    oauth.AccessToken = "abc.def";
    client.Authenticator = &oauth;
    request.Method = TRESTRequestMethod::rmPOST;
    request.Resource = "token";
    request.AddParameter("grant_type", "password");
    request.AddParameter("username", "a b");
    request.Execute();
    // This refers to an element of the server's list, so it is read before the next Execute adds
    // another entry.
    const HttpTestRequest& r = srv.Requests.last();
    EXPECT_EQ(r.Header("authorization"), "Bearer abc.def");
    EXPECT_EQ(r.Header("content-type"), "application/x-www-form-urlencoded");
    // The space is sent as %20 here, not as the plus sign that form encoding also allows.
    EXPECT_EQ(r.body, "grant_type=password&username=a%20b");

    // Without the reset the second call would still be a POST holding grant_type and username. The
    // method is not set again, so the GET checked below comes from the reset.
    request.ResetToDefaults();
    request.Resource = "consulta";
    request.AddParameter("id", "5");
    request.Execute();
    EXPECT_EQ(srv.Requests.last().method, "GET");
    EXPECT_EQ(srv.Requests.last().target, "/consulta?id=5");
    EXPECT_TRUE(srv.Requests.last().body.isEmpty());
}

// A 400 or a 404 is an ordinary result that fills the response, while a 503 throws unless
// RaiseExceptionOn500 is off. The response is filled in both cases.
TEST(Rest, ErrorStatusesFillTheResponse)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    // The reply is chosen by path alone, so the change of method further down does not affect it.
    // "ruim" matches neither test and falls through to the 400.
    srv.Handler = [](const HttpTestRequest& r) {
        if (r.target == "/vazio") return JsonReply(404, "", "Not Found");
        if (r.target == "/quebrou") return JsonReply(503, "{\"message\":\"fora\"}", "Service Unavailable");
        return JsonReply(400, "{\"mensagem\":\"inválido\"}", "Bad Request");
    };
    TRESTClient client(srv.BaseUrl());
    TRESTResponse response;
    TRESTRequest request(&client, &response);
    request.Resource = "ruim";
    request.Execute();
    EXPECT_EQ(response.StatusCode, 400);
    EXPECT_EQ(response.Content, QStringLiteral("{\"mensagem\":\"inválido\"}"));

    request.Resource = "vazio";
    request.Method = TRESTRequestMethod::rmDELETE;
    request.Execute();
    EXPECT_EQ(response.StatusCode, 404);
    EXPECT_TRUE(response.Content.isEmpty());
    // An empty body is no JSON value: asking for one throws instead of giving back an undefined
    // value. Content, read just above, stays usable.
    EXPECT_THROW(response.JSONValue(), EJSONError);

    request.Resource = "quebrou";
    try {
        request.Execute();
        // Reached only if Execute returns normally. FAIL leaves the test at once, so the checks
        // after the try block run only when the exception was caught.
        FAIL() << "no exception";
    } catch (const ERESTException& e) {
        EXPECT_EQ(e.StatusCode(), 503);
    }
    // The exception does not cost the caller the reply: the status is stored in the response even
    // though Execute threw.
    EXPECT_EQ(response.StatusCode, 503);
    client.RaiseExceptionOn500 = false;
    // The same request is sent again with nothing but the client's flag changed, so the flag alone
    // decides between throwing and returning.
    EXPECT_NO_THROW(request.Execute());
    EXPECT_EQ(response.Content, QStringLiteral("{\"message\":\"fora\"}"));
}

// The reset clears the address and the client's parameters but leaves the authenticator pointer in
// place. A second address is then set and one real request shows what survived.
TEST(Rest, ClientResetKeepsTheAuthenticator)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    // Nothing is ever sent to this address, since the reset empties BaseURL before the first
    // Execute.
    TRESTClient client("http://127.0.0.1:1");
    THTTPBasicAuthenticator auth("u", "p");
    client.Authenticator = &auth;
    client.Params.AddItem("x", "1");
    client.Accept = "text/xml";
    client.ResetToDefaults();
    EXPECT_TRUE(client.BaseURL.isEmpty());
    EXPECT_EQ(client.Params.Count(), 0);
    TRESTResponse response;
    TRESTRequest request(&client, &response);
    EXPECT_THROW(request.Execute(), ERESTException);  // no base address after the reset

    client.BaseURL = srv.BaseUrl();
    request.Resource = "links";
    request.Execute();
    // The Execute that threw left no entry here, so the only recorded request is the one made
    // after the new address was set.
    ASSERT_EQ(srv.Requests.size(), 1);
    EXPECT_EQ(srv.Requests[0].Header("authorization"), "Basic " + QByteArray("u:p").toBase64());
    EXPECT_EQ(srv.Requests[0].target, "/links");  // the client's old parameter is gone
}

// Settings are moved off their defaults, the request is reset, and the defaults are then read
// partly from the fields and partly from what reaches the server.
TEST(Rest, RequestResetRestoresMethodTimeoutHeadersAndRedirects)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    srv.Handler = [](const HttpTestRequest& r) {
        if (r.target == "/velho") {
            HttpTestResponse moved;
            moved.status = 302;
            moved.reason = "Found";
            // The location has no host, so the client must resolve it against the address it has
            // just called.
            moved.headers = {{"Location", "/novo"}};
            return moved;
        }
        return JsonReply(200, "{\"status\":\"OK\"}");
    };
    TRESTClient client(srv.BaseUrl());
    TRESTResponse response;
    TRESTRequest request(&client, &response);
    request.Method = TRESTRequestMethod::rmPOST;
    request.Timeout = 5;
    request.Accept = "text/plain";
    request.AcceptCharset = "latin1";
    // If this setting survived the reset, the later call would stop at the 302 and the server
    // would hold one request instead of two.
    request.HandleRedirects = false;
    request.AddParameter("a", "1");
    request.AddBody("{\"x\":1}");
    request.ResetToDefaults();
    EXPECT_EQ(request.Method, TRESTRequestMethod::rmGET);
    EXPECT_EQ(request.Timeout, 30000);
    EXPECT_EQ(request.Params.Count(), 0);

    request.Resource = "velho";
    request.Execute();
    EXPECT_EQ(response.StatusCode, 200);
    // The first entry is /velho and the second is the followed /novo. The checks below read the
    // second, so they also show that the headers are sent on the redirected call.
    ASSERT_EQ(srv.Requests.size(), 2);
    const HttpTestRequest& r = srv.Requests[1];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/novo");
    EXPECT_TRUE(r.body.isEmpty());
    // The value is compared character for character, including its uneven spacing and final comma.
    EXPECT_EQ(r.Header("accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(r.Header("accept-charset"), "utf-8, *;q=0.8");

    request.HandleRedirects = false;
    // Resource is still "velho", as no reset came in between, so this call meets the same 302 as
    // the earlier one.
    request.Execute();
    EXPECT_EQ(response.StatusCode, 302);  // not followed: the reply is the redirect itself
}

// The message must quote the text that failed to parse, so that an HTML error page sent in place
// of JSON can be recognised from the exception alone.
TEST(Json, ParseErrorsAreClear)
{
    try {
        ParseJSONValue(QStringLiteral("<html>Erro interno</html>"));
        FAIL() << "no exception";
    } catch (const EJSONError& e) {
        EXPECT_TRUE(e.Message().contains("não é um JSON válido")) << e.what();
        EXPECT_TRUE(e.Message().contains("<html>Erro interno</html>")) << e.what();
    }
    EXPECT_THROW(ParseJSONValue(QStringLiteral("   ")), EJSONError);
    // The text is valid JSON but its root is an array, which the object parser refuses.
    EXPECT_THROW(ParseJSONObject(QStringLiteral("[1,2]")), EJSONError);
    // The first object is complete, yet anything but blanks after it makes the whole text an
    // error.
    EXPECT_THROW(ParseJSONValue(QStringLiteral("{\"a\":1} {\"b\":2}")), EJSONError);
    // A bare string or number is accepted as a root value, not only objects and arrays.
    EXPECT_EQ(ParseJSONValue(QStringLiteral("\"OK\"")).toString(), QStringLiteral("OK"));
    EXPECT_EQ(ParseJSONValue(QStringLiteral("42")).toInt(), 42);
}

// Paths mix names joined by dots with indexes in brackets. A step that leads nowhere gives an
// undefined value and does not throw, so callers test the result.
TEST(Json, PathAndCaseInsensitiveSearch)
{
    const QJsonObject o = ParseJSONObject(QStringLiteral(
        R"({"orders":[{"payment":{"status":"PAID","price":12}},{"payment":{"Status":"EXPIRED"}}],"Message":"x"})"));
    EXPECT_EQ(JSONFindPath(o, "orders[0].payment.status").toString(), QStringLiteral("PAID"));
    EXPECT_EQ(JSONValueText(JSONFindPath(o, "orders[0].payment.price")), QStringLiteral("12"));
    // The second order spells the name "Status", so the default, case-sensitive lookup misses it.
    // The extra argument on the next call makes the same path match.
    EXPECT_TRUE(JSONFindPath(o, "orders[1].payment.status").isUndefined());
    EXPECT_EQ(JSONFindPath(o, "orders[1].payment.status", true).toString(), QStringLiteral("EXPIRED"));
    EXPECT_TRUE(JSONFindPath(o, "orders[5].payment").isUndefined());
    // "orders" is an array, and a name step does not reach into its elements without an index.
    EXPECT_TRUE(JSONFindPath(o, "orders.payment").isUndefined());
    EXPECT_EQ(JSONValueCI(o, "message").toString(), QStringLiteral("x"));
    EXPECT_TRUE(JSONValueCI(o, "mensagem").isUndefined());
}

// Whole numbers inside the exact range read as integers; anything past it, however
// large, as a double, never through an out-of-range integer conversion.
TEST(Json, NumberTextsAtAndPastTheIntegerRange)
{
    struct Case { const char* json; const char* text; };
    // 8999999999999999 lies below 2^53 (9007199254740992), so a double holds it exactly. 9.3e18 is
    // just past the largest 64-bit integer, about 9.22e18. The long decimals come from writing 17
    // significant digits: 2.2e79 reads as 2.1999999999999999e+79.
    const Case cases[] = {
        {"[12]", "12"},
        {"[-7]", "-7"},
        {"[0.5]", "0.5"},
        {"[8999999999999999]", "8999999999999999"},
        {"[2.2e79]", "2.1999999999999999e+79"},
        {"[-2.2e79]", "-2.1999999999999999e+79"},
        {"[1e300]", "1.0000000000000001e+300"},
        {"[9.3e18]", "9.3e+18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The number sits in a one-element array so that the document has a container as its root.
        const QJsonArray a = QJsonDocument::fromJson(QByteArray(c.json)).array();
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ(JSONValueText(a.at(0)), QString::fromLatin1(c.text));
    }
}

TEST(Json, OrderedObjectsAndAsciiEscaping)
{
    TJSONObject payment;
    payment.AddPair("$id", "3").AddPair("price", "0").AddPair("status", "EXPIRED");
    TJSONArray orders;
    orders.Add(TJSONObject().AddPair("$id", "2").AddPair("payment", payment));
    TJSONObject root;
    root.AddPair("$id", "1").AddPair("productId", "").AddPair("orders", orders).AddPair("ação", "não");
    EXPECT_EQ(root.ToString(),
              QStringLiteral(R"({"$id":"1","productId":"","orders":[{"$id":"2","payment":{"$id":"3","price":"0","status":"EXPIRED"}}],"ação":"não"})"));
    EXPECT_EQ(root.ToJSON(), QStringLiteral(R"({"$id":"1","productId":"","orders":[{"$id":"2","payment":{"$id":"3","price":"0","status":"EXPIRED"}}],"a\u00e7\u00e3o":"n\u00e3o"})"));
    EXPECT_EQ(root.FindValue("orders[0].payment.status").toString(), QStringLiteral("EXPIRED"));
    EXPECT_EQ(JSONEscapeAscii(QStringLiteral("\"€😀\"")), QStringLiteral("\"\\u20ac\\ud83d\\ude00\""));
    // Escaped text reads back to the same value.
    EXPECT_EQ(ParseJSONObject(root.ToJSON()).value("ação").toString(), QStringLiteral("não"));
    // The name already exists, so its value is replaced where it stands: the count stays at four
    // instead of growing to five.
    root.AddPair("productId", "9");
    EXPECT_EQ(root.Count(), 4);
    EXPECT_EQ(root.GetString("productId"), QStringLiteral("9"));
}

// Past a few members names are found by a hash: order, a name given again and a removal
// must behave as they do on a short object.
TEST(Json, ManyMembersKeepTheirOrderAndAreFoundByName)
{
    for (int n : {3, 15, 16, 17, 200}) {
        SCOPED_TRACE(n);
        TJSONObject o;
        // Names are added in descending order, so position and number differ: for n = 3 the order
        // is m2, m1, m0. The first place holds m(n-1) and the last holds m0.
        for (int i = n - 1; i >= 0; --i) o.AddPair(QStringLiteral("m%1").arg(i), i);
        o.AddPair("m0", QStringLiteral("again"));  // keeps its place, the last
        ASSERT_EQ(o.Count(), n);
        EXPECT_EQ(o.Names(0), QStringLiteral("m%1").arg(n - 1));
        EXPECT_EQ(o.Names(n - 1), QStringLiteral("m0"));
        EXPECT_EQ(o.GetString("m0"), QStringLiteral("again"));
        // Removing the first member moves every other one up a place, so a lookup that kept the
        // old positions would now return the wrong member or none. The loop below asks for each
        // remaining name.
        o.RemovePair(QStringLiteral("m%1").arg(n - 1));
        ASSERT_EQ(o.Count(), n - 1);
        EXPECT_FALSE(o.Contains(QStringLiteral("m%1").arg(n - 1)));
        for (int i = 0; i < n - 1; ++i) ASSERT_EQ(o.GetValue(QStringLiteral("m%1").arg(i)).isUndefined(), false) << i;
        EXPECT_EQ(o.GetString("m1"), n > 2 ? QStringLiteral("1") : QString());
        o.AddPair("novo", true);
        EXPECT_EQ(o.Names(o.Count() - 1), QStringLiteral("novo"));
        EXPECT_EQ(o.GetString("novo"), QStringLiteral("true"));
    }
    // A parsed text that repeats a name keeps the first place and the last value.
    QString text = QStringLiteral("{");
    // Both %1 markers are filled by the one arg call, giving "k0":0, up to "k39":39,. Each piece
    // ends in a comma, which the repeated "k5" appended next needs before it.
    for (int i = 0; i < 40; ++i) text += QStringLiteral("\"k%1\":%1,").arg(i);
    text += QStringLiteral("\"k5\":\"x\"}");
    const TJSONObject p = TJSONObject::Parse(text);
    EXPECT_EQ(p.Count(), 40);
    EXPECT_EQ(p.Names(5), QStringLiteral("k5"));
    EXPECT_EQ(p.GetString("k5"), QStringLiteral("x"));
    EXPECT_EQ(p.GetString("k39"), QStringLiteral("39"));
}

// Parsing and then writing must give back the same characters, so the samples are already compact.
// Numbers are the delicate part: 10.50, 1e3 and -0 would all change if written from their value
// alone.
TEST(Json, OrderedParseWritesTheTextBackUnchanged)
{
    // Names out of alphabetical order, nesting, numbers in their written form, escapes.
    const QString texts[] = {
        QStringLiteral("{\"$id\":\"1\",\"productId\":\"\",\"orders\":[{\"$id\":\"2\",\"payment\":{\"price\":10.50,\"status\":\"EXPIRED\"}}],\"a\":null}"),
        QStringLiteral("{\"zeta\":true,\"alfa\":false,\"meio\":[3,1e3,-0.25,[]],\"vazio\":{}}"),
        QStringLiteral("{\"texto\":\"aspas \\\" barra \\\\ linha\\n João\"}"),
        // Integers at and past the 15 digits written back by value, and the forms that
        // keep their own text.
        QStringLiteral("{\"a\":0,\"b\":-0,\"c\":-7,\"d\":999999999999999,\"e\":1000000000000000,\"f\":-123456789012345,\"g\":1.0,\"h\":2E2,\"i\":-0.0}"),
    };
    for (const QString& text : texts) {
        const TJSONObject o = TJSONObject::Parse(text);
        EXPECT_EQ(o.ToString(), text);
    }
    const TJSONObject o = TJSONObject::Parse(texts[0]);
    EXPECT_EQ(o.Names(0), QStringLiteral("$id"));
    EXPECT_EQ(o.Names(2), QStringLiteral("orders"));
    // GetArray returns a pointer, and the next line dereferences it, so the test has to stop here
    // when it is null.
    ASSERT_NE(o.GetArray("orders"), nullptr);
    EXPECT_EQ(o.GetArray("orders")->Node(0).Obj->Names(1), QStringLiteral("payment"));
    EXPECT_EQ(JSONValueText(o.FindValue("orders[0].payment.status")), QStringLiteral("EXPIRED"));
    // Blanks between tokens are not kept, so only compact text comes back unchanged. The order, b
    // before a, is kept.
    EXPECT_EQ(TJSONObject::Parse(QStringLiteral(" { \"b\" : 1 , \"a\" : 2 } ")).ToString(), QStringLiteral("{\"b\":1,\"a\":2}"));
}

TEST(Json, OrderedParseRefusesWhatIsNotAnObject)
{
    // In order: no text, an array as root, a trailing comma, a lost colon, a leading zero, an
    // unclosed string, a second value after the first, and single quotes.
    const QString bad[] = {
        "", "[1,2]", "{\"a\":1,}", "{\"a\" 1}", "{\"a\":01}", "{\"a\":\"sem fim}", "{\"a\":1} {}", "{'a':1}",
    };
    for (const QString& text : bad) EXPECT_THROW(TJSONObject::Parse(text), EJSONError) << text.toStdString();
    EXPECT_EQ(TJSONArray::Parse("[{\"b\":1,\"a\":2},\"x\"]").ToString(), QStringLiteral("[{\"b\":1,\"a\":2},\"x\"]"));
}

// Nesting indents by two spaces a level. An opening bracket stays on its property's line, and the
// closing one returns to the indentation of that line.
TEST(Json, IndentedWriterText)
{
    TJsonTextWriter w(TJsonFormatting::Indented);
    // Set before anything is written, so the expected text below can use plain \n whatever the
    // writer's default break is.
    w.LineBreak = "\n";
    w.WriteStartObject();
    w.WritePropertyName("viagem");
    w.WriteStartArray();
    w.WriteStartObject();
    w.WritePropertyName("viag_ttra_codigo");
    w.WriteValue("1");
    w.WritePropertyName("valor");
    w.WriteValue("1234,50");
    w.WritePropertyName("vazia");
    // An array closed with nothing in it is written as [] on the property's own line, with no
    // break inside.
    w.WriteStartArray();
    w.WriteEndArray();
    w.WritePropertyName("origem");
    w.WriteStartObject();
    w.WritePropertyName("cidade");
    w.WriteValue("São Paulo");
    w.WriteEndObject();
    w.WriteEndObject();
    w.WriteEndArray();
    w.WriteEndObject();
    EXPECT_EQ(w.ToString(), QStringLiteral("{\n"
                                           "  \"viagem\": [\n"
                                           "    {\n"
                                           "      \"viag_ttra_codigo\": \"1\",\n"
                                           "      \"valor\": \"1234,50\",\n"
                                           "      \"vazia\": [],\n"
                                           "      \"origem\": {\n"
                                           "        \"cidade\": \"São Paulo\"\n"
                                           "      }\n"
                                           "    }\n"
                                           "  ]\n"
                                           "}"));
}

// Each misuse throws and leaves the writer as it was: after three refused calls the object can
// still be closed, and the final text shows no trace of them.
TEST(Json, CompactWriterAndMisuse)
{
    TJsonTextWriter w;
    w.WriteStartObject();
    w.WritePropertyName("a");
    w.WriteValue(qint64(1));
    w.WritePropertyName("b");
    w.WriteStartArray();
    w.WriteValue(true);
    w.WriteNull();
    w.WriteValue(2.5);
    w.WriteEndArray();
    EXPECT_THROW(w.ToString(), EJSONError);  // the object is still open
    // The innermost open container is the object, where a value is accepted only after
    // WritePropertyName.
    EXPECT_THROW(w.WriteValue("sem nome"), EJSONError);
    // The array is already closed, so the container to end is an object and the call does not
    // match it.
    EXPECT_THROW(w.WriteEndArray(), EJSONError);
    w.WriteEndObject();
    EXPECT_EQ(w.ToString(), QStringLiteral("{\"a\":1,\"b\":[true,null,2.5]}"));
    EXPECT_THROW(w.WriteStartObject(), EJSONError);  // one document per writer
}

// Qt's compact output is the reference for escaping. One string with nearly every character is
// used as a member name, a member value and an array element, so each place that escapes text is
// compared.
TEST(Json, TextsAreEscapedAsQtEscapesThem)
{
    QString all;
    // The loops skip zero, the surrogates 0xD800 to 0xDFFF, and the last two units, 0xFFFE and
    // 0xFFFF. A surrogate on its own has no valid UTF-8 form, so it could not pass through Qt's
    // byte output unchanged.
    for (char16_t u = 1; u < 0xD800; ++u) all += QChar(u);
    for (char16_t u = 0xE000; u < 0xFFFE; ++u) all += QChar(u);
    all += QStringLiteral("😀");  // a pair above the basic plane
    TJSONObject o;
    o.AddPair(all, all);
    const QString qt = QString::fromUtf8(QJsonDocument(QJsonObject{{all, all}}).toJson(QJsonDocument::Compact));
    // Comparing inside EXPECT_TRUE reports only true or false on failure, not two texts with tens
    // of thousands of characters each.
    EXPECT_TRUE(o.ToString() == qt);
    EXPECT_EQ(TJSONObject::Parse(qt).ToString(), qt);
    TJsonTextWriter w;
    w.WriteStartArray();
    w.WriteValue(all);
    w.WriteEndArray();
    EXPECT_TRUE(w.ToString() == QString::fromUtf8(QJsonDocument(QJsonArray{all}).toJson(QJsonDocument::Compact)));
}

// The same body is added for each method. PUT is the contrast: it shows that the body does get
// sent when the method allows one, so its absence on GET and DELETE means something.
TEST(Rest, GetAndDeleteSendNoBody)
{
    HttpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    TRESTClient client(srv.BaseUrl());
    TRESTResponse response;
    TRESTRequest request(&client, &response);
    for (TRESTRequestMethod m : {TRESTRequestMethod::rmGET, TRESTRequestMethod::rmDELETE, TRESTRequestMethod::rmPUT}) {
        // The reset drops the body of the previous round and also sets the method back to GET, so
        // Method has to be assigned after it.
        request.ResetToDefaults();
        request.Method = m;
        request.Resource = "veiculo";
        request.AddBody("{}");
        request.Execute();
        const HttpTestRequest& r = srv.Requests.last();
        EXPECT_EQ(r.method, RESTMethodName(m).toLatin1());
        if (m == TRESTRequestMethod::rmPUT) {
            EXPECT_EQ(r.body, "{}");
            EXPECT_EQ(r.Header("content-type"), "application/json");
        } else {
            EXPECT_TRUE(r.body.isEmpty()) << r.method.constData();
            EXPECT_FALSE(r.Has("content-type")) << r.method.constData();
        }
    }
}

// The ordered reader's numbers are the doubles Qt reads from the same texts, bit for bit,
// at the edges of a double too (the smallest, the largest, past either end), and they are
// written back in the text they came in.
TEST(Json, TheOrderedReadersNumbersAreTheDoublesOfTheirTexts)
{
    // 1e400 and 1e-400 lie beyond what a double can hold. No result is spelled out for them:
    // whatever Qt's own conversion gives is the expected value.
    const char* const textos[] = {"0.1", "1234.5", "-23.5505", "2.2e79", "1E-7", "6.02e+23", "1.7976931348623157e308",
                                  "4.9e-324", "2.2250738585072014e-308", "1e400", "-1e400", "1e-400",
                                  "0.30000000000000004", "123456789012345678901234567890.123456789"};
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        const QString texto = QString::fromLatin1(t);
        const TJSONObject o = TJSONObject::Parse(QStringLiteral("{\"v\":%1}").arg(texto));
        const double lido = o.GetValue(QStringLiteral("v")).toDouble();
        const double qt = texto.toDouble();
        // Comparing bytes is stricter than ==, which would accept 0.0 for -0.0.
        EXPECT_EQ(std::memcmp(&lido, &qt, sizeof lido), 0) << lido << " vs " << qt;
        // Forms such as 1E-7 and 1e400 cannot be rebuilt from the double, so the written number
        // has to come from the text that was parsed.
        EXPECT_EQ(o.ToString(), QStringLiteral("{\"v\":%1}").arg(texto));
    }
}
