#pragma once
// Synchronous HTTP client in the shape the screens use (TIdHTTP): one client per
// screen, a request with its headers and authentication, a response with its status
// and headers, cookies kept between calls. Each call runs a local event loop until the
// reply arrives or a time-out fires, so a dead server never holds a screen for long.
// TLS certificates are verified unless a caller switches that off explicitly.
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkCookieJar;
class QSslConfiguration;

// ---- errors -------------------------------------------------------------------------

class EIdException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EIdException"; }
};

// The server answered with an error status. Message() is the status line
// ("HTTP/1.1 404 Not Found"); ErrorMessage() the body the server sent.
class EIdHTTPProtocolException : public EIdException {
public:
    EIdHTTPProtocolException(int code, const QString& statusLine, const QString& body)
        : EIdException(statusLine), code_(code), body_(body) {}
    const char* ClassName() const override { return "EIdHTTPProtocolException"; }
    int ErrorCode() const { return code_; }
    const QString& ErrorMessage() const { return body_; }

private:
    int code_;
    QString body_;
};

// Transport failure. Message() reads "Socket Error # <code>" + CRLF + text, with the
// Winsock codes callers test for: 10061 refused, 11001 host not found, 10054 reset.
class EIdSocketError : public EIdException {
public:
    EIdSocketError(int code, const QString& text);
    const char* ClassName() const override { return "EIdSocketError"; }
    int LastError() const { return code_; }

private:
    int code_;
};

class EIdConnectTimeout : public EIdException {
public:
    using EIdException::EIdException;
    const char* ClassName() const override { return "EIdConnectTimeout"; }
};

class EIdReadTimeout : public EIdException {
public:
    using EIdException::EIdException;
    const char* ClassName() const override { return "EIdReadTimeout"; }
};

// TLS handshake refused: untrusted, expired or mismatched certificate, or no TLS.
class EIdSSLError : public EIdException {
public:
    using EIdException::EIdException;
    const char* ClassName() const override { return "EIdSSLError"; }
};

// ---- logging ------------------------------------------------------------------------

// Every client reports one line per request and per notable event to this hook
// (default: none). Lines never carry passwords, tokens, cookies or Authorization
// values: they pass through RedactUrl/RedactHeader first, and bodies are not logged.
using NetLogHook = std::function<void(const QString& line)>;
void SetNetLogHook(NetLogHook hook);
void NetLog(const QString& line);
// The URL with its user-info and the values of secret-looking query keys masked.
QString RedactUrl(const QUrl& url);
// "Name: value" with the value masked when the header carries a credential.
QString RedactHeader(const QString& name, const QString& value);
bool IsSecretHeader(const QString& name);

// ---- header list --------------------------------------------------------------------

// "Name: value" lines, as the screens fill them (Text, Add, Values).
class TIdHeaderList {
public:
    int Count() const { return lines_.size(); }
    void Clear() { lines_.clear(); }
    void Add(const QString& line) { lines_.append(line); }
    QString Text() const;
    void SetText(const QString& text);  // replaces all lines (CRLF or LF separated)
    QString Values(const QString& name) const;  // case-insensitive; empty when absent
    void SetValues(const QString& name, const QString& value);  // empty value removes
    void AddValue(const QString& name, const QString& value) { Add(name.trimmed() + QStringLiteral(": ") + value); }
    QString Names(int i) const;
    QString ValueFromIndex(int i) const;
    const QStringList& Lines() const { return lines_; }

private:
    int IndexOfName(const QString& name) const;
    QStringList lines_;
};

// ---- cookies ------------------------------------------------------------------------

// Cookies the server set, kept per domain and path and sent back on later requests.
class TIdCookieManager {
public:
    TIdCookieManager();
    ~TIdCookieManager();
    void AddCookie(const QString& name, const QString& value, const QUrl& forUrl);
    QString CookieHeaderFor(const QUrl& url) const;  // "a=1; b=2" or empty
    QString CookieValue(const QString& name, const QUrl& url) const;
    int Count() const;
    void Clear();
    void StoreFromResponse(const QUrl& url, const QList<QByteArray>& setCookieLines);

private:
    std::unique_ptr<QNetworkCookieJar> jar_;
};

// ---- TLS settings -------------------------------------------------------------------

struct TIdSSLOptions {
    // Verification is on by default; VerifyPeer=false is logged on every request.
    bool VerifyPeer = true;
    // Extra trusted certificates (PEM file) added to the system ones.
    QString CAFile;
    // Optional client certificate (PEM) and key for servers that ask for one.
    QString CertFile;
    QString KeyFile;
    QString KeyPassword;
    // Or a PKCS#12 client certificate (the A1 certificate of the company), from a file
    // or from bytes, with its password. The password is never logged nor put in errors.
    QString PfxFile;
    QByteArray PfxData;
    QString PfxPassword;
};

// The expiry date and time (local) of a PKCS#12 certificate, from bytes or a file.
// EIdSSLError when it cannot be read with that password (the password is not shown).
TDateTime CertificateExpiry(const QByteArray& pfx, const QString& password);
TDateTime CertificateExpiryFromFile(const QString& pfxFile, const QString& password);

// ---- request and response ---------------------------------------------------------

struct TIdHTTPRequest {
    QString ContentType = QStringLiteral("text/html");
    QString ContentEncoding;
    QString ContentLanguage;
    QString CharSet;
    QString Accept = QStringLiteral("text/html, */*");
    QString AcceptEncoding;
    QString UserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    bool BasicAuthentication = false;
    QString Username;
    QString Password;
    // Sent as "Authorization: Bearer <token>" when not empty (basic auth wins if both).
    QString BearerToken;
    TIdHeaderList CustomHeaders;
    // Back to the defaults above, custom headers and credentials included.
    void Clear() { *this = TIdHTTPRequest(); }
};

struct TIdHTTPResponse {
    int ResponseCode = 0;
    QString ResponseText;  // status line, "HTTP/1.1 200 OK"
    TIdHeaderList RawHeaders;
    QString ContentType;
    qint64 ContentLength = -1;
    QByteArray Body;
    QUrl FinalUrl;  // after redirects
};

// ---- the client ---------------------------------------------------------------------

enum TIdHTTPProtocolVersion { pv1_0, pv1_1 };

class TIdHTTP {
public:
    TIdHTTP();
    ~TIdHTTP();
    TIdHTTP(const TIdHTTP&) = delete;
    TIdHTTP& operator=(const TIdHTTP&) = delete;

    TIdHTTPRequest Request;
    TIdHTTPResponse Response;
    TIdSSLOptions SSLOptions;

    // Milliseconds; 0 means the defaults below, never "wait forever".
    int ConnectTimeout = 0;
    int ReadTimeout = 0;
    static constexpr int DefaultConnectTimeout = 15000;
    static constexpr int DefaultReadTimeout = 60000;

    // pv1_0 sends "HTTP/1.0" request lines on a connection of its own that the server
    // closes after the reply (servers that refuse 1.1). Such requests do not follow
    // redirects (a 3xx raises EIdHTTPProtocolException as with HandleRedirects off) and
    // do not go through ProxyServer (set, it is an error).
    TIdHTTPProtocolVersion ProtocolVersion = pv1_1;

    // The whole request, redirects included, ends by this many milliseconds (0: the
    // default), however slowly a server keeps sending.
    int Deadline = 0;
    static constexpr int DefaultDeadline = 300000;
    // A reply body larger than this many bytes is cut off and refused (0: the default).
    qint64 MaxResponseSize = 0;
    static constexpr qint64 DefaultMaxResponseSize = 64LL * 1024 * 1024;

    bool HandleRedirects = false;  // a 3xx then raises EIdHTTPProtocolException
    int RedirectMaximum = 15;
    bool AllowCookies = true;
    TIdCookieManager& CookieManager() { return cookies_; }

    // Relative URLs ("/path?x") go to this base; when it is empty, to the scheme,
    // host and port of the previous request. When it is set, secret custom headers
    // (IsSecretHeader: the cookie, tokens) go only to its own scheme, host and port.
    QString BaseURL;
    // Optional proxy "host:port"; none by default (the system proxy is not used).
    QString ProxyServer;

    // Statuses of 400 and above raise EIdHTTPProtocolException (after Response is filled).
    QString Get(const QString& url);
    QByteArray GetBytes(const QString& url);
    // Form post: the lines "name=value" joined with "&" as they are (callers encode
    // values they want encoded), sent as application/x-www-form-urlencoded.
    QString Post(const QString& url, const QStringList& formLines);
    // Raw body with Request.ContentType.
    QString Post(const QString& url, const QByteArray& body);
    QString PostJson(const QString& url, const QByteArray& jsonUtf8);
    QString Put(const QString& url, const QByteArray& body);
    QString Patch(const QString& url, const QByteArray& body);
    QString Delete(const QString& url, const QByteArray& body = QByteArray());
    // Any method; fills Response and returns the body. Raises like the others.
    QByteArray Execute(const QString& method, const QString& url, const QByteArray& body,
                       const QString& contentType = QString());

    // Body of the last response decoded by its charset (UTF-8 when none is given).
    QString ResponseBodyText() const;
    int ResponseCode() const { return Response.ResponseCode; }
    QString ResponseText() const { return Response.ResponseText; }

    // Called with each log line of this client before the global hook.
    NetLogHook OnLog;

private:
    QUrl ResolveUrl(const QString& url) const;
    void Log(const QString& line) const;
    // Request headers in sending order (name, value), cookies of the jar included.
    QList<QPair<QString, QString>> RequestHeaders(const QByteArray& verb, const QByteArray& payload,
                                                  const QString& contentType, bool sendAuth, const QUrl& target) const;
    // Whether target is on BaseURL's scheme, host and port (always, without a base):
    // secret custom headers go only there.
    bool SameServerAsBase(const QUrl& target) const;
    // TLS settings for a request to target: trusted certificates, client certificate.
    QSslConfiguration SslConfigurationFor(const QUrl& target) const;
    QByteArray ExecuteHttp10(const QByteArray& verb, const QUrl& target, const QByteArray& payload,
                             const QString& contentType);
    QNetworkAccessManager& Manager();

    std::unique_ptr<QNetworkAccessManager> manager_;
    TIdCookieManager cookies_;
    QUrl lastUrl_;
};

// GETs url into path (written to a temporary file first, then renamed over the
// target, so a failed download leaves no half file). Raises as TIdHTTP does.
void URLDownloadToFile(const QString& url, const QString& path, TIdHTTP* client = nullptr);

// Percent-encodes a value for a form field or query (UTF-8, RFC 3986 unreserved kept).
QString UrlEncode(const QString& value);

// Whether a URL is plain "http://" to a server off this machine (not localhost, 127.x or
// ::1): a password or token is never sent that way.
bool IsPlainHttpOffThisMachine(const QString& url);
