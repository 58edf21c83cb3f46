/*
 * Turns a described REST call into one HTTP exchange. Execute merges the client's and the
 * request's parameters, sorts them by kind into headers, cookies and body, and copies the outcome
 * into the response object, while FullResource builds the address from the same merged list. The
 * two share one rule for pkGETorPOST parameters: both test the method and hasBody_, and a change
 * in one needs the same change in the other. The TIdHTTP belongs to the client and serves all its
 * requests, so Execute clears its request state before filling it in.
 */
#include "platform/net/Rest.h"

QString RESTMethodName(TRESTRequestMethod m)
{
    // No default label, so a compiler can warn when a new enumerator is left out; a value outside
    // the enumeration falls through to GET.
    switch (m) {
    case TRESTRequestMethod::rmPOST: return QStringLiteral("POST");
    case TRESTRequestMethod::rmPUT: return QStringLiteral("PUT");
    case TRESTRequestMethod::rmGET: return QStringLiteral("GET");
    case TRESTRequestMethod::rmDELETE: return QStringLiteral("DELETE");
    case TRESTRequestMethod::rmPATCH: return QStringLiteral("PATCH");
    }
    return QStringLiteral("GET");
}

TRESTRequestParameter& TRESTRequestParameterList::AddItem(const QString& name, const QString& value,
                                                          TRESTRequestParameterKind kind, bool doNotEncode)
{
    // Same name and kind replaces, as the component does.
    for (auto& p : items_) {
        // The kind is part of the key: "id" as pkQUERY and "ID" as pkURLSEGMENT live side by side.
        // A replaced entry keeps its position, its first spelling and its ContentType.
        if (p.Kind == kind && p.Name.compare(name, Qt::CaseInsensitive) == 0) {
            p.Value = value;
            p.DoNotEncode = doNotEncode;
            return p;
        }
    }
    TRESTRequestParameter p;
    p.Name = name;
    p.Value = value;
    p.Kind = kind;
    p.DoNotEncode = doNotEncode;
    items_.append(p);
    // The reference points into the list, so use it before the next AddItem, Delete or Clear.
    return items_.last();
}

TRESTRequestParameter* TRESTRequestParameterList::ParameterByName(const QString& name)
{
    // Kind is ignored here: the first entry of that name wins. The pointer goes stale when the
    // list changes.
    for (auto& p : items_)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

void TRESTRequestParameterList::Delete(const QString& name)
{
    // Runs from the end so that a removal does not shift the indexes still to visit. Entries of
    // the name go whatever their kind.
    for (int i = items_.size() - 1; i >= 0; --i)
        if (items_[i].Name.compare(name, Qt::CaseInsensitive) == 0) items_.removeAt(i);
}

void THTTPBasicAuthenticator::Apply(TIdHTTPRequest& request) const
{
    request.BasicAuthentication = true;
    request.Username = Username;
    request.Password = Password;
}

void TOAuth2Authenticator::Apply(TIdHTTPRequest& request) const
{
    // An empty token leaves the request as it was, with no authorization added here.
    if (AccessToken.isEmpty()) return;
    if (TokenType.compare(QLatin1String("Bearer"), Qt::CaseInsensitive) == 0 || TokenType.isEmpty())
        request.BearerToken = AccessToken;
    else
        request.CustomHeaders.SetValues(QStringLiteral("Authorization"), TokenType + QLatin1Char(' ') + AccessToken);
}

void TRESTClient::ResetToDefaults()
{
    // UserAgent, the time-outs and SSLOptions are left as set.
    BaseURL.clear();
    Accept = QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
    AcceptCharset = QStringLiteral("utf-8, *;q=0.8");
    ContentType.clear();
    HandleRedirects = true;
    RaiseExceptionOn500 = true;
    Params.Clear();
    // Cookies sit in the client's TIdHTTP and are shared by its requests until this call.
    http_.CookieManager().Clear();
    http_.Request.Clear();
}

void TRESTRequest::AddBody(const QString& body, const QString& contentType)
{
    // hasBody_ records that a body was given, even an empty one: pkGETorPOST parameters then go to
    // the query instead of a form.
    body_ = body.toUtf8();
    bodyType_ = contentType;
    hasBody_ = true;
}

void TRESTRequest::ClearBody()
{
    body_.clear();
    bodyType_.clear();
    hasBody_ = false;
}

void TRESTRequest::ResetToDefaults()
{
    // Defaults are read from a new object, so the initialisers in the class stay their one source.
    // Client and Response are kept, as the request stays wired to them.
    const TRESTRequest fresh;
    Method = fresh.Method;
    Resource.clear();
    ResourceSuffix.clear();
    Params.Clear();
    Timeout = fresh.Timeout;
    Accept = fresh.Accept;
    AcceptCharset = fresh.AcceptCharset;
    HandleRedirects = fresh.HandleRedirects;
    ClearBody();
}

namespace {
QString Enc(const TRESTRequestParameter& p)
{
    return p.DoNotEncode ? p.Value : UrlEncode(p.Value);
}

QList<TRESTRequestParameter> AllParams(const TRESTClient& c, const TRESTRequestParameterList& own)
{
    // The client's parameters come first, and order decides ties: for a URL segment named in both
    // lists the client's value fills the placeholder, while for pkREQUESTBODY the last one wins.
    QList<TRESTRequestParameter> all = c.Params.Items();
    all += own.Items();
    return all;
}
}  // namespace

QString TRESTRequest::FullResource() const
{
    if (!Client) throw ERESTException(QStringLiteral("Requisição REST sem cliente."), 0);
    // Slashes are trimmed on both sides so that one joins them: "api/" and "/items/{id}" with id 7
    // give "api/items/7".
    QString base = Client->BaseURL.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    QString res = Resource.trimmed();
    // Joined before the leading slashes are stripped, so an empty Resource with suffix "x" gives
    // "x" and not "/x".
    if (!ResourceSuffix.isEmpty()) res += QLatin1Char('/') + ResourceSuffix;
    while (res.startsWith(QLatin1Char('/'))) res.remove(0, 1);
    const auto params = AllParams(*Client, Params);
    for (const auto& p : params) {
        // Segments are filled before the query is appended, so braces inside query values are not
        // taken for placeholders.
        if (p.Kind == TRESTRequestParameterKind::pkURLSEGMENT)
            res.replace(QLatin1Char('{') + p.Name + QLatin1Char('}'), Enc(p), Qt::CaseInsensitive);
    }
    QString url = res.isEmpty() ? base : base + QLatin1Char('/') + res;
    QStringList query;
    const bool bodyMethod = Method == TRESTRequestMethod::rmPOST || Method == TRESTRequestMethod::rmPUT ||
                            Method == TRESTRequestMethod::rmPATCH;
    for (const auto& p : params) {
        if (p.Kind == TRESTRequestParameterKind::pkQUERY ||
            (p.Kind == TRESTRequestParameterKind::pkGETorPOST && (!bodyMethod || hasBody_)))
            query << UrlEncode(p.Name) + QLatin1Char('=') + Enc(p);
    }
    // The resource may carry a query of its own: "items?a=1" with b=2 becomes "items?a=1&b=2".
    if (!query.isEmpty()) url += (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + query.join(QLatin1Char('&'));
    return url;
}

void TRESTRequest::Execute()
{
    if (!Client) throw ERESTException(QStringLiteral("Requisição REST sem cliente."), 0);
    if (Client->BaseURL.trimmed().isEmpty())
        throw ERESTException(QStringLiteral("Endereço base do cliente REST não informado."), 0);
    TIdHTTP& http = Client->Http();
    // Drops what the previous request of this client left behind; it has to come before the
    // headers and the authenticator, which it would wipe.
    http.Request.Clear();
    http.Request.Accept = Accept.isEmpty() ? Client->Accept : Accept;
    const QString charset = AcceptCharset.isEmpty() ? Client->AcceptCharset : AcceptCharset;
    if (!charset.isEmpty()) http.Request.CustomHeaders.SetValues(QStringLiteral("Accept-Charset"), charset);
    http.Request.UserAgent = Client->UserAgent;
    http.HandleRedirects = Client->HandleRedirects && HandleRedirects;
    http.ConnectTimeout = Client->ConnectTimeout;
    // Timeout starts at 30000, so the client's ReadTimeout counts only once the request's is set
    // to 0 or less.
    http.ReadTimeout = Timeout > 0 ? Timeout : Client->ReadTimeout;
    http.SSLOptions = Client->SSLOptions;
    if (Client->Authenticator) Client->Authenticator->Apply(http.Request);

    const auto params = AllParams(*Client, Params);
    // Worked on as copies, so that body parameters do not alter the request and it can be executed
    // again.
    QByteArray body = body_;
    QString bodyType = bodyType_;
    QStringList form;
    QStringList cookies;
    const bool bodyMethod = Method == TRESTRequestMethod::rmPOST || Method == TRESTRequestMethod::rmPUT ||
                            Method == TRESTRequestMethod::rmPATCH;
    for (const auto& p : params) {
        switch (p.Kind) {
        case TRESTRequestParameterKind::pkHTTPHEADER: http.Request.CustomHeaders.SetValues(p.Name, p.Value); break;
        // Takes the place of a body given through AddBody.
        case TRESTRequestParameterKind::pkREQUESTBODY:
            body = p.Value.toUtf8();
            bodyType = p.ContentType.isEmpty() ? QStringLiteral("application/json") : p.ContentType;
            break;
        case TRESTRequestParameterKind::pkCOOKIE: cookies << p.Name + QLatin1Char('=') + p.Value; break;
        case TRESTRequestParameterKind::pkGETorPOST:
            if (bodyMethod && !hasBody_) form << UrlEncode(p.Name) + QLatin1Char('=') + Enc(p);
            break;
        // pkURLSEGMENT and pkQUERY are placed by FullResource.
        default: break;
        }
    }
    if (!cookies.isEmpty()) http.Request.CustomHeaders.SetValues(QStringLiteral("Cookie"), cookies.join(QStringLiteral("; ")));
    if (body.isEmpty() && !form.isEmpty()) {
        body = form.join(QLatin1Char('&')).toUtf8();
        bodyType = QStringLiteral("application/x-www-form-urlencoded");
    }
    // Order of choice: the type that came with the body, then the client's, then JSON.
    if (bodyType.isEmpty()) bodyType = Client->ContentType.isEmpty() ? QStringLiteral("application/json") : Client->ContentType;
    // GET and DELETE go without a body, as the component sends them: a look-up given
    // "{}" as content still asks with the address alone.
    if (Method == TRESTRequestMethod::rmGET || Method == TRESTRequestMethod::rmDELETE) body.clear();

    const QString url = FullResource();
    TRESTResponse local;
    TRESTResponse& resp = Response ? *Response : local;
    // Emptied before sending, so a transport failure does not leave the previous reply in the
    // caller's object.
    resp.ResetToDefaults();
    resp.FullRequestURI = RedactUrl(QUrl(url, QUrl::TolerantMode));
    auto fill = [&] {
        resp.StatusCode = http.Response.ResponseCode;
        resp.StatusText = http.Response.ResponseText;
        resp.RawBytes = http.Response.Body;
        resp.Content = http.ResponseBodyText();
        resp.ContentType = http.Response.ContentType;
        resp.Headers = http.Response.RawHeaders;
    };
    try {
        http.Execute(RESTMethodName(Method), url, body, bodyType);
        fill();
    } catch (const EIdHTTPProtocolException& e) {
        fill();
        // The response is filled before this test, so it can be read even when the exception
        // leaves. A 404 returns normally; a line "HTTP/1.1 503 Service Unavailable" loses its
        // first two words and raises "503 Service Unavailable".
        if (resp.StatusCode >= 500 && Client->RaiseExceptionOn500)
            throw ERESTException(QStringLiteral("%1 %2").arg(resp.StatusCode).arg(resp.StatusText.section(QLatin1Char(' '), 2)), resp.StatusCode);
    }
}
