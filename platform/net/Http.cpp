/*
 * Turns each verb call into a request sent through Qt's asynchronous network manager and waited
 * for in a local event loop, so the caller sees a plain blocking call. The verb methods all go
 * through Execute, which resolves the address, sends one request per redirect hop, converts
 * failures to the EId exceptions and leaves the outcome in Response, from which the text methods
 * decode their result. Cookies and the last address outlive a call: a reply's cookies go into the
 * client's own jar, and an address starting with "/" can borrow the server of the previous
 * request. Request addresses and headers are masked before they reach the log hooks.
 */
#include "platform/net/Http.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <algorithm>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkCookieJar>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>
#include <QtNetwork/QSslKey>

// ---- errors -------------------------------------------------------------------------

EIdSocketError::EIdSocketError(int code, const QString& text)
    : EIdException(QStringLiteral("Socket Error # %1\r\n%2").arg(code).arg(text)), code_(code)
{
}

// ---- logging ------------------------------------------------------------------------

namespace {
NetLogHook& GlobalHook()
{
    // A function-local static is built on first use, so the hook can be set even while other
    // globals are still being initialized.
    static NetLogHook hook;
    return hook;
}

// Matched as lower-case substrings by LooksSecret, so entries must be lower case. Short words
// reach far: "key" also covers "X-Signing-Key", and masks a harmless "keyboard" too.
const char* const kSecretWords[] = {"senha", "password", "passwd", "pwd", "token", "secret",
                                    "apikey", "api_key", "api-key", "authorization", "cookie",
                                    "credential", "client_secret", "access_token", "key"};

bool LooksSecret(const QString& name)
{
    const QString n = name.trimmed().toLower();
    for (const char* w : kSecretWords) {
        if (n.contains(QLatin1String(w))) return true;
    }
    return false;
}

const QString kMask = QStringLiteral("***");
}  // namespace

void SetNetLogHook(NetLogHook hook) { GlobalHook() = std::move(hook); }

// Does nothing until a hook is set. The line goes out exactly as given, so the caller must mask it
// first.
void NetLog(const QString& line)
{
    if (GlobalHook()) GlobalHook()(line);
}

// The four exact names are the standard credential headers; any other name falls to the word list,
// so "X-Auth-Token" is secret because it contains "token".
bool IsSecretHeader(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("authorization") || n == QLatin1String("proxy-authorization") ||
        n == QLatin1String("cookie") || n == QLatin1String("set-cookie"))
        return true;
    return LooksSecret(n);
}

QString RedactHeader(const QString& name, const QString& value)
{
    return name + QStringLiteral(": ") + (IsSecretHeader(name) ? kMask : value);
}

// Works on a copy and masks values only, keeping the key names readable: "token=ab&pagina=2"
// becomes "token=***&pagina=2".
QString RedactUrl(const QUrl& url)
{
    QUrl u = url;
    if (!u.userInfo().isEmpty()) u.setUserInfo(kMask);
    if (u.hasQuery()) {
        // Split by hand: the manager's queries hold "=" inside values ("Filtro=chave=...").
        const QString q = u.query(QUrl::FullyEncoded);
        // The query is split while still encoded, so a "%26" inside a value does not count as a
        // separator.
        QStringList parts = q.split(QLatin1Char('&'));
        for (QString& p : parts) {
            // Only the first "=" ends the name: in "Filtro=chave=1" the name tested is "Filtro"
            // and the rest is its value. A part with no "=", or with nothing before it, has no
            // name to test and is kept as it is.
            const int eq = p.indexOf(QLatin1Char('='));
            if (eq > 0 && LooksSecret(p.left(eq))) p = p.left(eq) + QLatin1Char('=') + kMask;
        }
        u.setQuery(parts.join(QLatin1Char('&')), QUrl::TolerantMode);
    }
    return u.toString(QUrl::FullyEncoded);
}

// ---- header list --------------------------------------------------------------------

QString TIdHeaderList::Text() const
{
    QString t;
    for (const QString& l : lines_) t += l + QStringLiteral("\r\n");
    return t;
}

// All three line endings, CRLF, CR and LF, are reduced to LF before splitting. Empty lines are
// dropped, so a trailing line break adds no entry.
void TIdHeaderList::SetText(const QString& text)
{
    lines_.clear();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& l : t.split(QLatin1Char('\n'))) {
        if (!l.isEmpty()) lines_.append(l);
    }
}

// The name ends at the first colon; a line without one is all name, and ValueFromIndex gives it an
// empty value. "X-Hora: 10:30" therefore reads as "X-Hora" and "10:30".
QString TIdHeaderList::Names(int i) const
{
    if (i < 0 || i >= lines_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    const QString& l = lines_[i];
    const int c = l.indexOf(QLatin1Char(':'));
    return c < 0 ? l.trimmed() : l.left(c).trimmed();
}

QString TIdHeaderList::ValueFromIndex(int i) const
{
    if (i < 0 || i >= lines_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    const QString& l = lines_[i];
    const int c = l.indexOf(QLatin1Char(':'));
    return c < 0 ? QString() : l.mid(c + 1).trimmed();
}

// Returns the first match, so when a name is repeated Values and SetValues see only its first
// line.
int TIdHeaderList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < lines_.size(); ++i) {
        if (Names(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// An absent header and one with an empty value both give an empty string; callers cannot tell them
// apart here.
QString TIdHeaderList::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

// Replaces in place to keep the header's position among the lines, and appends when the name is
// new. An empty value removes the line, or does nothing if there is none.
void TIdHeaderList::SetValues(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0) lines_.removeAt(i);
        return;
    }
    const QString line = name.trimmed() + QStringLiteral(": ") + value;
    if (i >= 0)
        lines_[i] = line;
    else
        lines_.append(line);
}

// ---- cookies ------------------------------------------------------------------------

namespace {
// QNetworkCookieJar keeps these two members protected; the using declarations make them callable
// for Count and Clear. Their static_casts are valid because the constructor creates jar_ as this
// class and nothing replaces it.
class OpenJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;
};
}  // namespace

TIdCookieManager::TIdCookieManager() : jar_(std::make_unique<OpenJar>()) {}
// Defined here because the header only forward-declares QNetworkCookieJar, and unique_ptr needs
// the complete type to delete it.
TIdCookieManager::~TIdCookieManager() = default;

// The cookie carries no domain or path of its own, so the jar takes both from forUrl; that decides
// which later addresses receive it.
void TIdCookieManager::AddCookie(const QString& name, const QString& value, const QUrl& forUrl)
{
    QNetworkCookie c(name.toUtf8(), value.toUtf8());
    jar_->setCookiesFromUrl({c}, forUrl);
}

// The jar does the selection by domain, path, expiry and the secure flag; this only joins what it
// returns.
QString TIdCookieManager::CookieHeaderFor(const QUrl& url) const
{
    QStringList parts;
    for (const QNetworkCookie& c : jar_->cookiesForUrl(url))
        parts << QString::fromUtf8(c.name() + '=' + c.value());
    return parts.join(QStringLiteral("; "));
}

// Names are compared with case. If the same name exists under several paths, the jar lists the
// longest path first, so the most specific value is returned.
QString TIdCookieManager::CookieValue(const QString& name, const QUrl& url) const
{
    for (const QNetworkCookie& c : jar_->cookiesForUrl(url)) {
        if (QString::fromUtf8(c.name()) == name) return QString::fromUtf8(c.value());
    }
    return QString();
}

int TIdCookieManager::Count() const { return static_cast<OpenJar*>(jar_.get())->allCookies().size(); }

void TIdCookieManager::Clear() { static_cast<OpenJar*>(jar_.get())->setAllCookies({}); }

// Qt joins repeated Set-Cookie headers with line feeds, so each block is split on them before
// parsing. A comma could not serve as separator, since expiry dates contain one. The jar then
// checks the cookies' domains against url.
void TIdCookieManager::StoreFromResponse(const QUrl& url, const QList<QByteArray>& setCookieLines)
{
    QList<QNetworkCookie> all;
    for (const QByteArray& block : setCookieLines) {
        for (const QByteArray& line : block.split('\n')) {
            if (!line.trimmed().isEmpty()) all += QNetworkCookie::parseCookies(line);
        }
    }
    if (!all.isEmpty()) jar_->setCookiesFromUrl(all, url);
}

// ---- the client ---------------------------------------------------------------------

TIdHTTP::TIdHTTP() = default;
// As with the cookie manager, the destructor is generated where QNetworkAccessManager is a
// complete type.
TIdHTTP::~TIdHTTP() = default;

// The manager is created on the first request and kept for later ones. Qt's networking needs an
// application object, so its absence is reported as an exception before anything is created.
QNetworkAccessManager& TIdHTTP::Manager()
{
    if (!QCoreApplication::instance())
        throw EIdException(QStringLiteral("O cliente HTTP precisa de uma aplicação Qt em execução."));
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        // Execute owns each reply through a unique_ptr; automatic deletion by the manager would
        // delete it a second time.
        manager_->setAutoDeleteReplies(false);
    }
    // Applied on every request, so a change to ProxyServer takes effect on the next call. NoProxy
    // is set explicitly to keep any application-wide proxy out.
    if (ProxyServer.trimmed().isEmpty()) {
        manager_->setProxy(QNetworkProxy::NoProxy);
    } else {
        // "proxy:3128" gives host and port; "proxy" alone uses port 8080.
        const QStringList hp = ProxyServer.trimmed().split(QLatin1Char(':'));
        manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, hp.value(0),
                                         static_cast<quint16>(hp.value(1, QStringLiteral("8080")).toUInt())));
    }
    return *manager_;
}

void TIdHTTP::Log(const QString& line) const
{
    if (OnLog) OnLog(line);
    NetLog(line);
}

// Only text starting with "/" is completed; anything else is parsed as it stands, and Execute
// refuses it if it lacks a host or an http or https scheme.
QUrl TIdHTTP::ResolveUrl(const QString& url) const
{
    const QString u = url.trimmed();
    if (u.startsWith(QLatin1Char('/'))) {
        // When lastUrl_ is used it holds the last hop reached, so after a redirect a relative
        // address goes to the server that redirect led to.
        QUrl base = BaseURL.trimmed().isEmpty() ? lastUrl_ : QUrl(BaseURL.trimmed(), QUrl::TolerantMode);
        if (!base.isValid() || base.host().isEmpty())
            throw EIdException(QStringLiteral("Endereço sem servidor: \"%1\". Nenhuma requisição anterior indica o servidor.").arg(u.section(QLatin1Char('?'), 0, 0)));
        QString authority = base.scheme() + QStringLiteral("://") + base.host();
        if (base.port() > 0) authority += QLatin1Char(':') + QString::number(base.port());
        return QUrl(authority + u, QUrl::TolerantMode);
    }
    return QUrl(u, QUrl::TolerantMode);
}

namespace {

// The version is fixed text, whatever the server answered with. Trimming removes the space left by
// an empty reason, giving "HTTP/1.1 200".
QString StatusLine(int code, const QByteArray& reason)
{
    return QStringLiteral("HTTP/1.1 %1 %2").arg(code).arg(QString::fromLatin1(reason)).trimmed();
}

// Takes the parameter in any case and without its quotes: 'text/html; Charset="ISO-8859-1"' gives
// ISO-8859-1. Empty when the type names no charset.
QString CharsetOf(const QString& contentType)
{
    for (const QString& part : contentType.split(QLatin1Char(';'))) {
        const QString p = part.trimmed();
        if (p.startsWith(QLatin1String("charset="), Qt::CaseInsensitive))
            return p.mid(8).remove(QLatin1Char('"')).trimmed();
    }
    return QString();
}

QString DecodeBody(const QByteArray& body, const QString& contentType)
{
    const QString cs = CharsetOf(contentType).toLower();
    if (cs.isEmpty() || cs == QLatin1String("utf-8") || cs == QLatin1String("utf8"))
        return QString::fromUtf8(body);
    if (cs == QLatin1String("iso-8859-1") || cs == QLatin1String("latin1") || cs == QLatin1String("us-ascii"))
        return QString::fromLatin1(body);
    // Other charsets depend on what Qt's decoder knows. For an unknown name the text falls back to
    // Latin-1, which has a character for every byte and so cannot fail.
    QStringDecoder dec(cs.toLatin1().constData());
    if (dec.isValid()) return dec.decode(body);
    return QString::fromLatin1(body);
}

// Other 3xx codes are not redirects here: a 304 passes through Execute as an ordinary result.
bool IsRedirect(int code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

}  // namespace

QString TIdHTTP::ResponseBodyText() const { return DecodeBody(Response.Body, Response.ContentType); }

// Loops once per hop until a reply is returned or an exception leaves. Response is filled before a
// status error is raised, so a caller that catches one can still read the status, headers and
// body.
QByteArray TIdHTTP::Execute(const QString& method, const QString& url, const QByteArray& body,
                            const QString& contentType)
{
    QUrl target = ResolveUrl(url);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw EIdException(QStringLiteral("Endereço inválido para requisição HTTP: \"%1\"").arg(RedactUrl(target)));

    QByteArray verb = method.trimmed().toUpper().toLatin1();
    if (ProtocolVersion == pv1_0) return ExecuteHttp10(verb, target, body, contentType);
    // A copy, because a redirect that turns into GET empties it.
    QByteArray payload = body;
    // Cleared when a redirect changes host or port and never set again within the call, so a later
    // hop back to the first host goes without credentials too.
    bool sendAuth = true;
    const int connectMs = ConnectTimeout > 0 ? ConnectTimeout : DefaultConnectTimeout;
    const int readMs = ReadTimeout > 0 ? ReadTimeout : DefaultReadTimeout;
    QNetworkAccessManager& nam = Manager();
    // Cleared before sending, so a transport failure does not leave the previous reply looking
    // like this one's.
    Response = TIdHTTPResponse();
    const qint64 maxBytes = MaxResponseSize > 0 ? MaxResponseSize : DefaultMaxResponseSize;
    const int deadlineMs = Deadline > 0 ? Deadline : DefaultDeadline;
    QElapsedTimer elapsed;
    // Started once, outside the loop: all hops share a single deadline.
    elapsed.start();

    for (int hop = 0;; ++hop) {
        QNetworkRequest req(target);
        req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // Qt's own cookie handling, redirects and transfer time-out are turned off in this block
        // because this client does them itself: cookies come from cookies_, each Location is
        // checked below, and local timers bound the wait.
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        req.setTransferTimeout(0);

        QStringList logHeaders;
        // Built anew for each hop, since a redirect may have changed the target, verb, payload or
        // sendAuth. The log copy is masked as it is built.
        for (const auto& [name, value] : RequestHeaders(verb, payload, contentType, sendAuth, target)) {
            req.setRawHeader(name.toLatin1(), value.toUtf8());
            logHeaders << RedactHeader(name, value);
        }

        const bool https = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        if (https) req.setSslConfiguration(SslConfigurationFor(target));

        Log(QStringLiteral("HTTP %1 %2").arg(QString::fromLatin1(verb), RedactUrl(target)));
        for (const QString& h : logHeaders) Log(QStringLiteral("  ") + h);

        QNetworkReply* reply = nullptr;
        // GET and DELETE with a body need the custom request, as the dedicated calls take none.
        // HEAD ignores any payload.
        if (verb == "GET" && payload.isEmpty())
            reply = nam.get(req);
        else if (verb == "DELETE" && payload.isEmpty())
            reply = nam.deleteResource(req);
        else if (verb == "HEAD")
            reply = nam.head(req);
        else
            reply = nam.sendCustomRequest(req, verb, payload);
        // Declared before the event loop and therefore destroyed after it. The connections below
        // use the loop as their context and end with it, so deleting the reply cannot run lambdas
        // whose captured variables are gone.
        std::unique_ptr<QNetworkReply> owner(reply);

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QTimer deadline;
        deadline.setSingleShot(true);
        bool pastDeadline = false;
        bool tooLarge = false;
        // abort() makes the reply emit finished, which quits the loop; the flag is what later
        // tells this ending from the others.
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            pastDeadline = true;
            reply->abort();
        });
        // total is -1 while the size is unknown, so a declared size over the limit stops the
        // transfer early and an undeclared one is caught as bytes arrive. Exactly maxBytes is
        // accepted.
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
            if (received > maxBytes || total > maxBytes) {
                tooLarge = true;
                reply->abort();
            }
        });
        bool reading = false;
        bool timedOut = false;
        bool timedOutReading = false;
        QList<QSslError> sslErrors;
        // One timer covers both phases; the phase is noted before abort(), whose signals could
        // otherwise change it.
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            timedOutReading = reading;
            reply->abort();
        });
        // Each sign of life restarts the timer, so the read time-out limits silence, not total
        // time. With the defaults, a server sending a byte every 50 seconds never trips the
        // 60-second timer; the 300-second deadline ends it.
        auto progress = [&] {
            reading = true;
            timer.start(readMs);
        };
        QObject::connect(reply, &QNetworkReply::requestSent, &loop, progress);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, progress);
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, progress);
        // Upload progress extends the wait only once the read phase has begun; before that the
        // connect time-out keeps running.
        QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64, qint64) {
            if (reading) timer.start(readMs);
        });
        // ignoreSslErrors() works only when called during this signal. With verification on, Qt
        // fails the handshake and the saved errors explain why further down.
        QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& errs) {
            sslErrors = errs;
            if (!SSLOptions.VerifyPeer) reply->ignoreSslErrors();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        timer.start(connectMs);
        // Each hop gets what is left: after 280000 ms of a 300000 ms deadline, the next has 20000.
        // If nothing is left the timer gets 1 ms, as an interval cannot be negative.
        deadline.start(int(std::max<qint64>(1, deadlineMs - elapsed.elapsed())));
        // A reply whose finished signal has already gone out would never quit the loop, hence the
        // test. Excluding user input holds back clicks and keys while waiting, though timers and
        // network events still run.
        if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
        timer.stop();
        deadline.stop();
        // The reasons for an abort are tested before the reply itself, which may already hold a
        // valid status with only part of its body.
        if (tooLarge) {
            Log(QStringLiteral("HTTP %1 %2: resposta acima de %3 bytes").arg(QString::fromLatin1(verb), RedactUrl(target)).arg(maxBytes));
            throw EIdException(QStringLiteral("A resposta de %1 excede o limite de %2 bytes.").arg(target.host()).arg(maxBytes));
        }
        // Reported as a read time-out in whichever phase it struck. If the phase timer fired as
        // well, its own more exact exception is raised below.
        if (pastDeadline && !timedOut) {
            Log(QStringLiteral("HTTP %1 %2: prazo total esgotado").arg(QString::fromLatin1(verb), RedactUrl(target)));
            throw EIdReadTimeout(QStringLiteral("Read timed out."));
        }

        lastUrl_ = target;
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (timedOut) {
            Log(QStringLiteral("HTTP %1 %2: tempo esgotado").arg(QString::fromLatin1(verb), RedactUrl(target)));
            if (timedOutReading) throw EIdReadTimeout(QStringLiteral("Read timed out."));
            throw EIdConnectTimeout(QStringLiteral("Connect timed out."));
        }
        // No status means no HTTP answer arrived, so the failure lies in the name lookup, the
        // connection, TLS or the proxy.
        if (!statusAttr.isValid()) {
            const auto err = reply->error();
            Log(QStringLiteral("HTTP %1 %2: falha de conexão (%3)").arg(QString::fromLatin1(verb), RedactUrl(target)).arg(int(err)));
            // Certificate errors collected earlier give the reason; a handshake that failed
            // without any uses the reply's own error text.
            if (https && (!sslErrors.isEmpty() || err == QNetworkReply::SslHandshakeFailedError)) {
                QStringList why;
                for (const QSslError& e : sslErrors) why << e.errorString();
                if (why.isEmpty()) why << reply->errorString();
                throw EIdSSLError(QStringLiteral("Falha na conexão segura com %1: o certificado do servidor foi recusado (%2).")
                                      .arg(target.host(), why.join(QStringLiteral("; "))));
            }
            // Proxy failures raise the same codes as the server's own, so callers need only one
            // test for each.
            switch (err) {
            case QNetworkReply::ConnectionRefusedError:
            case QNetworkReply::ProxyConnectionRefusedError:
                throw EIdSocketError(10061, QStringLiteral("Connection refused."));
            case QNetworkReply::HostNotFoundError:
            case QNetworkReply::ProxyNotFoundError:
                throw EIdSocketError(11001, QStringLiteral("Host not found."));
            case QNetworkReply::RemoteHostClosedError:
            case QNetworkReply::ProxyConnectionClosedError:
                throw EIdSocketError(10054, QStringLiteral("Connection reset by peer."));
            case QNetworkReply::TimeoutError:
            case QNetworkReply::ProxyTimeoutError:
                throw EIdReadTimeout(QStringLiteral("Read timed out."));
            default:
                throw EIdException(QStringLiteral("Falha na requisição HTTP a %1: %2").arg(target.host(), reply->errorString()));
            }
        }

        const int code = statusAttr.toInt();
        Response.ResponseCode = code;
        Response.ResponseText = StatusLine(code, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        Response.RawHeaders.Clear();
        QList<QByteArray> setCookies;
        for (const auto& pair : reply->rawHeaderPairs()) {
            // The joined value goes whole to StoreFromResponse, which splits it itself, while
            // RawHeaders gets one line per cookie.
            if (pair.first.compare("set-cookie", Qt::CaseInsensitive) == 0) {
                setCookies << pair.second;
                for (const QByteArray& l : pair.second.split('\n'))
                    Response.RawHeaders.Add(QString::fromLatin1(pair.first) + QStringLiteral(": ") + QString::fromUtf8(l));
            } else {
                Response.RawHeaders.Add(QString::fromLatin1(pair.first) + QStringLiteral(": ") + QString::fromUtf8(pair.second));
            }
        }
        Response.ContentType = QString::fromLatin1(reply->rawHeader("Content-Type"));
        // Reading empties the reply, so everything after this uses Response.Body.
        Response.Body = reply->readAll();
        // The declared length wins, so a HEAD reply can report a size with an empty body. Without
        // one, as in chunked replies, the bytes received are counted.
        Response.ContentLength = reply->header(QNetworkRequest::ContentLengthHeader).isValid()
                                     ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
                                     : Response.Body.size();
        Response.FinalUrl = target;
        // Stored before redirects are handled, so a cookie set by a 302 after a login is in the
        // jar for the next hop.
        if (AllowCookies) cookies_.StoreFromResponse(target, setCookies);
        Log(QStringLiteral("HTTP %1 %2 -> %3 (%4 bytes)")
                .arg(QString::fromLatin1(verb), RedactUrl(target), Response.ResponseText)
                .arg(Response.Body.size()));

        if (IsRedirect(code)) {
            const QString location = QString::fromUtf8(reply->rawHeader("Location"));
            if (HandleRedirects && !location.isEmpty()) {
                // hop counts the redirects already followed: with a maximum of 15, up to 16
                // requests are sent and a further redirect raises.
                if (hop >= RedirectMaximum)
                    throw EIdHTTPProtocolException(code, QStringLiteral("Limite de %1 redirecionamentos excedido").arg(RedirectMaximum),
                                                   ResponseBodyText());
                // Location may be relative; it is resolved against the address that sent it, and
                // the result must pass the same host and scheme checks as the first address.
                const QUrl next = target.resolved(QUrl(location, QUrl::TolerantMode));
                const QString nextScheme = next.scheme().toLower();
                if (!next.isValid() || next.host().isEmpty() ||
                    (nextScheme != QLatin1String("http") && nextScheme != QLatin1String("https")))
                    throw EIdHTTPProtocolException(code, QStringLiteral("Redirecionamento recusado: %1").arg(RedactUrl(next)),
                                                   ResponseBodyText());
                // A request begun over TLS is never continued in clear text.
                if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                    next.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
                    throw EIdHTTPProtocolException(code, QStringLiteral("Redirecionamento recusado: de HTTPS para %1").arg(RedactUrl(next)),
                                                   ResponseBodyText());
                // Credentials go only to the host they were meant for.
                if (next.host().compare(target.host(), Qt::CaseInsensitive) != 0 || next.port() != target.port())
                    sendAuth = false;
                // After a 303, or a 301 or 302 to a POST, the next request is a GET without body.
                // Otherwise the method and body are repeated, as with a PUT answered by 302 or a
                // POST answered by 307.
                if (code == 303 || ((code == 301 || code == 302) && verb == "POST")) {
                    verb = "GET";
                    payload.clear();
                }
                target = next;
                continue;
            }
            // Reached when redirects are not followed or the reply has no Location.
            throw EIdHTTPProtocolException(code, Response.ResponseText, ResponseBodyText());
        }
        if (code >= 400) throw EIdHTTPProtocolException(code, Response.ResponseText, ResponseBodyText());
        return Response.Body;
    }
}

QString TIdHTTP::Get(const QString& url)
{
    // The returned bytes are ignored because decoding needs the charset in Response.ContentType,
    // which Execute has just filled. The other text methods do the same.
    Execute(QStringLiteral("GET"), url, QByteArray());
    return ResponseBodyText();
}

QByteArray TIdHTTP::GetBytes(const QString& url) { return Execute(QStringLiteral("GET"), url, QByteArray()); }

QString TIdHTTP::Post(const QString& url, const QStringList& formLines)
{
    Execute(QStringLiteral("POST"), url, formLines.join(QLatin1Char('&')).toUtf8(),
            QStringLiteral("application/x-www-form-urlencoded"));
    return ResponseBodyText();
}

QString TIdHTTP::Post(const QString& url, const QByteArray& body)
{
    Execute(QStringLiteral("POST"), url, body);
    return ResponseBodyText();
}

QString TIdHTTP::PostJson(const QString& url, const QByteArray& jsonUtf8)
{
    Execute(QStringLiteral("POST"), url, jsonUtf8, QStringLiteral("application/json"));
    return ResponseBodyText();
}

QString TIdHTTP::Put(const QString& url, const QByteArray& body)
{
    Execute(QStringLiteral("PUT"), url, body);
    return ResponseBodyText();
}

QString TIdHTTP::Patch(const QString& url, const QByteArray& body)
{
    Execute(QStringLiteral("PATCH"), url, body);
    return ResponseBodyText();
}

QString TIdHTTP::Delete(const QString& url, const QByteArray& body)
{
    Execute(QStringLiteral("DELETE"), url, body);
    return ResponseBodyText();
}

// A caller's client keeps its own settings, redirects included; only the local one is told to
// follow them. The whole body is held in memory, so the client's MaxResponseSize also limits the
// file.
void URLDownloadToFile(const QString& url, const QString& path, TIdHTTP* client)
{
    TIdHTTP local;
    TIdHTTP& http = client ? *client : local;
    if (!client) http.HandleRedirects = true;
    // Downloaded before the disk is touched, so a failed request creates no folder and leaves an
    // existing file alone.
    const QByteArray data = http.GetBytes(url);
    const QFileInfo fi(path);
    if (!QDir().mkpath(fi.absolutePath()))
        throw EIdException(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(fi.absolutePath()));
    QSaveFile f(path);
    // The tests run in order and stop at the first failure; without commit(), QSaveFile discards
    // its temporary file and the target stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw EIdException(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, f.errorString()));
}

// A space becomes "%20", not "+": "a b&c" gives "a%20b%26c".
QString UrlEncode(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

bool IsPlainHttpOffThisMachine(const QString& url)
{
    const QString u = url.trimmed();
    if (!u.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) return false;
    const QString host = QUrl(u, QUrl::TolerantMode).host().toLower();
    // Only an address that parses as loopback, or the name "localhost", is this machine:
    // "127.attacker.example" is a name like any other and resolves wherever its owner wants.
    if (host == QLatin1String("localhost")) return false;
    const QHostAddress address(host);
    return address.isNull() || !address.isLoopback();
}
