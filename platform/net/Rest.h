#pragma once
// REST client in the shape the integration modules use (TRESTClient, TRESTRequest,
// TRESTResponse and the authenticators), over TIdHTTP. A request is its resource
// joined to the client's base address with "/", URL-segment parameters ("{id}")
// filled in, query parameters appended, header parameters sent and a body.
// GET and DELETE send no body (one given is dropped); body fields of other methods go
// out as an application/x-www-form-urlencoded form when no body was given.
// Error statuses do not raise: the response carries the status and the content,
// except that statuses of 500 and above raise ERESTException while
// RaiseExceptionOn500 is on (the default). Transport failures raise the HTTP
// client's exceptions (EIdSocketError, EIdReadTimeout, EIdSSLError...).
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include <QtCore/QList>

class ERESTException : public Exception {
public:
    ERESTException(const QString& message, int statusCode) : Exception(message), status_(statusCode) {}
    const char* ClassName() const override { return "ERESTException"; }
    int StatusCode() const { return status_; }

private:
    int status_;
};

enum class TRESTRequestMethod { rmPOST, rmPUT, rmGET, rmDELETE, rmPATCH };
QString RESTMethodName(TRESTRequestMethod m);

enum class TRESTRequestParameterKind { pkGETorPOST, pkURLSEGMENT, pkHTTPHEADER, pkREQUESTBODY, pkQUERY, pkCOOKIE };

struct TRESTRequestParameter {
    QString Name;
    QString Value;
    TRESTRequestParameterKind Kind = TRESTRequestParameterKind::pkGETorPOST;
    QString ContentType;       // body parameters
    bool DoNotEncode = false;  // URL segments and query values go in as they are
};

class TRESTRequestParameterList {
public:
    TRESTRequestParameter& AddItem(const QString& name, const QString& value,
                                   TRESTRequestParameterKind kind = TRESTRequestParameterKind::pkGETorPOST,
                                   bool doNotEncode = false);
    TRESTRequestParameter* ParameterByName(const QString& name);  // case-insensitive; null when absent
    void Delete(const QString& name);
    void Clear() { items_.clear(); }
    int Count() const { return int(items_.size()); }
    const TRESTRequestParameter& operator[](int i) const { return items_.at(i); }
    const QList<TRESTRequestParameter>& Items() const { return items_; }

private:
    QList<TRESTRequestParameter> items_;
};

class TCustomAuthenticator {
public:
    virtual ~TCustomAuthenticator() = default;
    virtual void Apply(TIdHTTPRequest& request) const = 0;
};

class THTTPBasicAuthenticator : public TCustomAuthenticator {
public:
    THTTPBasicAuthenticator() = default;
    THTTPBasicAuthenticator(const QString& user, const QString& password) : Username(user), Password(password) {}
    QString Username;
    QString Password;
    void Apply(TIdHTTPRequest& request) const override;
};

// Sends "Authorization: <TokenType> <AccessToken>" (TokenType "Bearer" by default).
class TOAuth2Authenticator : public TCustomAuthenticator {
public:
    QString AccessToken;
    QString TokenType = QStringLiteral("Bearer");
    void Apply(TIdHTTPRequest& request) const override;
};

class TRESTClient {
public:
    TRESTClient() = default;
    explicit TRESTClient(const QString& baseUrl) : BaseURL(baseUrl) {}

    QString BaseURL;
    const TCustomAuthenticator* Authenticator = nullptr;  // not owned
    QString Accept = QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
    QString AcceptCharset = QStringLiteral("utf-8, *;q=0.8");
    QString ContentType;
    QString UserAgent = QStringLiteral("Faturamento RESTClient/1.0");
    bool HandleRedirects = true;
    bool RaiseExceptionOn500 = true;
    int ConnectTimeout = 0;  // 0: the HTTP client's defaults
    int ReadTimeout = 0;
    TIdSSLOptions SSLOptions;
    TRESTRequestParameterList Params;  // sent with every request of this client

    // Back to a fresh client: base address, parameters and cookies cleared, headers and
    // redirects as new. The installed authenticator stays: modules reset the client
    // before each call and authenticate through the component they wired once.
    void ResetToDefaults();
    TIdHTTP& Http() { return http_; }

private:
    TIdHTTP http_;
};

class TRESTResponse {
public:
    int StatusCode = 0;
    QString StatusText;
    QString Content;
    QString ContentType;
    QByteArray RawBytes;
    TIdHeaderList Headers;
    QString FullRequestURI;  // secrets masked
    // The content as JSON; EJSONError when it is not JSON.
    QJsonValue JSONValue() const { return ParseJSONValue(RawBytes); }
    void ResetToDefaults() { *this = TRESTResponse(); }
};

class TRESTRequest {
public:
    TRESTRequest() = default;
    TRESTRequest(TRESTClient* client, TRESTResponse* response) : Client(client), Response(response) {}

    TRESTClient* Client = nullptr;      // not owned
    TRESTResponse* Response = nullptr;  // not owned; filled by Execute
    TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
    QString Resource;
    QString ResourceSuffix;
    TRESTRequestParameterList Params;
    static constexpr int DefaultTimeout = 30000;
    int Timeout = DefaultTimeout;  // read time-out in ms for this request; 0: the client's
    // Sent in place of the client's when not empty.
    QString Accept = QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
    QString AcceptCharset = QStringLiteral("utf-8, *;q=0.8");
    // Redirects are followed only when both the request and the client allow them.
    bool HandleRedirects = true;

    TRESTRequestParameter& AddParameter(const QString& name, const QString& value,
                                        TRESTRequestParameterKind kind = TRESTRequestParameterKind::pkGETorPOST,
                                        bool doNotEncode = false)
    {
        return Params.AddItem(name, value, kind, doNotEncode);
    }
    // The request body (replaces an earlier one); "application/json" unless told.
    void AddBody(const QString& body, const QString& contentType = QStringLiteral("application/json"));
    void AddBody(const TJSONObject& json) { AddBody(json.ToString(), QStringLiteral("application/json")); }
    void ClearBody();

    // The address the request goes to (secrets not masked: not for logs).
    QString FullResource() const;
    void Execute();
    // Back to a fresh request: GET, 30 s, the default Accept and Accept-Charset,
    // redirects followed, no resource, no parameters, no body.
    void ResetToDefaults();

private:
    QByteArray body_;
    QString bodyType_;
    bool hasBody_ = false;
};
