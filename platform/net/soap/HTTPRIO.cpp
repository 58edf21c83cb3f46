/*
 * Carries SOAP calls over HTTP, from writing the envelope to locating the result in the reply.
 * BeginCall creates a TSoapCall whose constructor writes the envelope up to the open operation
 * element; parameters follow, and Invoke closes it and hands the buffer to THTTPRIO::Execute.
 * Execute finds the address if none is set, posts, and either raises the fault or lets DecodeReply
 * build a TSoapReply that owns the parsed document. A TSoapCall refers to its THTTPRIO, which must
 * outlive it, and a THTTPRIO runs one call at a time. Envelope version and transport version are
 * decided separately and may differ.
 */
#include "platform/net/soap/HTTPRIO.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

bool RioIsLatin1(const QString& encoding)
{
    const QString e = encoding.trimmed().toLower();
    return e == QLatin1String("iso-8859-1") || e == QLatin1String("latin1") || e == QLatin1String("iso8859-1");
}

// Empty counts as UTF-8, the default. Together with RioIsLatin1 this defines the encodings
// TSoapCall accepts; "utf-16" matches neither and is refused there.
bool RioIsUtf8(const QString& encoding)
{
    const QString e = encoding.trimmed().toLower();
    return e.isEmpty() || e == QLatin1String("utf-8") || e == QLatin1String("utf8");
}

// Compares the local name alone: libxml2 keeps the prefix apart, so "soap:Body" and "env:Body"
// both match "Body". Where the namespace matters the caller checks it as well.
bool RioNameIs(xmlNode* n, const char* local) { return std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0; }

// Takes either envelope namespace, whichever version was sent, so a 1.1 reply to a 1.2 request is
// still read. An element without a namespace does not qualify.
bool RioInEnvelopeNs(xmlNode* n)
{
    if (!n->ns || !n->ns->href) return false;
    const char* href = reinterpret_cast<const char*>(n->ns->href);
    return std::strcmp(href, soapns::Soap11Env) == 0 || std::strcmp(href, soapns::Soap12Env) == 0;
}

// Looks at direct children only, not deeper, and returns the first match in whatever namespace.
xmlNode* RioChild(xmlNode* parent, const char* local)
{
    for (xmlNode* c = TSoapReader::FirstElement(parent); c; c = TSoapReader::NextElement(c))
        if (RioNameIs(c, local)) return c;
    return nullptr;
}

// A null parent, a missing child and an empty child all give an empty string, which lets the fault
// reader ask for optional parts without checks.
QString RioChildText(xmlNode* parent, const char* local)
{
    xmlNode* c = parent ? RioChild(parent, local) : nullptr;
    return c ? TSoapReader::Text(c).trimmed() : QString();
}

QString RioNodeXml(xmlDoc* doc, xmlNode* node)
{
    if (!node) return QString();
    xmlBufferPtr buf = xmlBufferCreate();
    // libxml2 holds text as UTF-8 in memory, whatever the reply's own encoding. The string is
    // copied out before the buffer is freed.
    xmlNodeDump(buf, doc, node, 0, 0);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buf)));
    xmlBufferFree(buf);
    return s;
}

// Frees the document on each way out, exceptions included. Nodes are pointers into the document
// and die with it, so none may be kept beyond the RioDocPtr.
struct RioDocDeleter {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using RioDocPtr = std::unique_ptr<xmlDoc, RioDocDeleter>;

// The limit is in bytes, so a multi-byte character at the cut may come out as a replacement
// character.
QString RioExcerpt(const QByteArray& body) { return QString::fromUtf8(body.left(500)); }

// The charset of a Content-Type, for replies whose XML declaration names none.
QByteArray RioCharset(const QString& contentType)
{
    // The 8 below is the length of "charset=". From text/xml; charset="utf-8"; x=1 the section up
    // to the semicolon is "utf-8" in quotes, and the quotes are then removed.
    const int at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at < 0) return QByteArray();
    QString cs = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
    cs.remove(QLatin1Char('"'));
    return cs.toLatin1();
}

RioDocPtr RioParse(const QByteArray& body, const QString& contentType)
{
    QByteArray encoding;
    // An encoding passed to libxml2 overrides the document's own declaration, so the header's
    // charset is used only when the declaration names none. If "?>" is absent, indexOf gives -1,
    // left(0) is empty and the reply counts as undeclared.
    const bool declared = body.startsWith("<?xml") && body.left(body.indexOf("?>") + 1).contains("encoding");
    if (!declared) encoding = RioCharset(contentType);
    // NONET keeps the parser from fetching external resources over the network; the other two stop
    // it printing to stderr, and the reason is taken from xmlGetLastError instead.
    const int opts = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* doc = xmlReadMemory(body.constData(), static_cast<int>(body.size()), "reply.xml",
                                encoding.isEmpty() ? nullptr : encoding.constData(), opts);
    if (!doc) {
        const xmlError* err = xmlGetLastError();
        const QString why = err && err->message ? QString::fromUtf8(err->message).trimmed() : QString();
        throw ESOAPReplyNotXML(QStringLiteral("A resposta do serviço não é um XML válido (%1)").arg(why), RioExcerpt(body));
    }
    return RioDocPtr(doc);
}

// The Body element, or null when the document is no SOAP envelope.
xmlNode* RioBody(xmlDoc* doc)
{
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || !RioNameIs(root, "Envelope") || !RioInEnvelopeNs(root)) return nullptr;
    for (xmlNode* c = TSoapReader::FirstElement(root); c; c = TSoapReader::NextElement(c))
        if (RioNameIs(c, "Body") && RioInEnvelopeNs(c)) return c;
    return nullptr;
}

xmlNode* RioFault(xmlNode* body)
{
    // Only the first element of Body is looked at. Null means an ordinary reply, so callers test
    // the result before raising.
    xmlNode* first = TSoapReader::FirstElement(body);
    return first && RioNameIs(first, "Fault") && RioInEnvelopeNs(first) ? first : nullptr;
}

// The texts are copied into strings before the throw, because unwinding frees the caller's
// document and its nodes with it.
[[noreturn]] void RioRaiseFault(xmlDoc* doc, xmlNode* fault, int httpStatus)
{
    QString code, message, actor;
    xmlNode* detail = nullptr;
    // The layout is chosen by the presence of a Code child, not by the envelope's namespace.
    // Without one the 1.1 names are read.
    if (xmlNode* c = RioChild(fault, "Code")) {  // SOAP 1.2
        code = RioChildText(c, "Value");
        // Each Subcode is nested in the one before it, so the loop goes down and not sideways:
        // "env:Sender" holding "m:Late" gives "env:Sender / m:Late".
        for (xmlNode* sub = RioChild(c, "Subcode"); sub; sub = RioChild(sub, "Subcode"))
            code += QStringLiteral(" / ") + RioChildText(sub, "Value");
        if (xmlNode* reason = RioChild(fault, "Reason")) message = RioChildText(reason, "Text");
        actor = RioChildText(fault, "Role");
        // Role is preferred; Node is used when Role is missing or blank.
        if (actor.isEmpty()) actor = RioChildText(fault, "Node");
        detail = RioChild(fault, "Detail");
    } else {
        code = RioChildText(fault, "faultcode");
        message = RioChildText(fault, "faultstring");
        actor = RioChildText(fault, "faultactor");
        detail = RioChild(fault, "detail");
    }
    throw ERemotableException(message, code, actor, RioNodeXml(doc, detail), httpStatus);
}

}  // namespace

// ---- header elements ------------------------------------------------------------------

TSOAPHeaderElement& TSOAPHeaderElement::AddChild(const QString& name, const QString& ns)
{
    // Each child has its own heap allocation, so the returned reference stays good when further
    // siblings are added.
    auto c = std::make_unique<TSOAPHeaderElement>();
    c->name_ = name;
    c->ns_ = ns;
    // The envelope prefix passes down only to a child that names no namespace of its own.
    c->envelopeNs_ = ns.isEmpty() && envelopeNs_;
    children_.push_back(std::move(c));
    return *children_.back();
}

void TSOAPHeaderElement::WriteTo(TSoapWriter& w) const
{
    const QByteArray name = name_.toUtf8();
    if (envelopeNs_) w.OpenPrefixed(("SOAP-ENV:" + name).constData());
    else w.Open(name.constData(), ns_.isEmpty() ? TSoapWriter::Inherit() : ns_);
    // Attributes come before text and children because XML places them in the start tag. Children
    // are written recursively inside this element, before its Close.
    for (const auto& a : attrs_) w.Attr(a.first.toUtf8().constData(), a.second);
    if (!text_.isEmpty()) w.Text(text_);
    for (const auto& c : children_) c->WriteTo(w);
    w.Close();
}

// ---- reply ------------------------------------------------------------------------------

TSoapReply::TSoapReply(xmlDoc* doc, xmlNode* result) : doc_(doc), result_(result), reader_(doc) {}

// The reader is rebuilt on the document, which works because the source is emptied only in the
// body, after the initialisers have run. Emptying it is what keeps the document from being freed
// twice.
TSoapReply::TSoapReply(TSoapReply&& o) noexcept : doc_(o.doc_), result_(o.result_), reader_(o.doc_)
{
    o.doc_ = nullptr;
    o.result_ = nullptr;
}

// The reply owns the document. The result node points into it and must not be used after the reply
// is gone.
TSoapReply::~TSoapReply()
{
    if (doc_) xmlFreeDoc(doc_);
}

// ---- call -------------------------------------------------------------------------------

TSoapCall::TSoapCall(THTTPRIO& rio, const TInvokableClassRegistry::Interface& intf, const QString& method)
    : rio_(rio),
      intf_(intf),
      method_(method),
      soap12Envelope_(rio.Soap12Envelope(intf)),
      writer_((intf.Options & ioDocument) ? TSoapStyle::Document : TSoapStyle::Rpc, RioIsLatin1(intf.Encoding))
{
    // Refused before any output is written. The writer knows two modes, Latin-1 or not, so another
    // encoding would be taken for UTF-8.
    if (!RioIsUtf8(intf.Encoding) && !RioIsLatin1(intf.Encoding))
        throw ESOAPError(QStringLiteral("Codificação de mensagem não suportada: %1").arg(intf.Encoding));
    const TMethodInfo* m = TInvokableClassRegistry::Method(intf, method);
    // A registered external name goes on the wire in place of the method's name. DecodeReply
    // applies the same rule, and the two must stay alike for the response element to be
    // recognised.
    wireName_ = m && !m->ExternalName.isEmpty() ? m->ExternalName : method;
    const bool rpc = writer_.Style() == TSoapStyle::Rpc;
    const QString env = QString::fromLatin1(soap12Envelope_ ? soapns::Soap12Env : soapns::Soap11Env);
    const QString enc = soap12Envelope_ ? QStringLiteral("http://www.w3.org/2003/05/soap-encoding")
                                        : QString::fromLatin1(soapns::Soap11Enc);

    QByteArray& out = writer_.Buffer();
    // The declared encoding rests on the same test that set the writer's Latin-1 mode, so the
    // declaration and the bytes agree.
    out += RioIsLatin1(intf.Encoding) ? "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                      : "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    writer_.OpenPrefixed("SOAP-ENV:Envelope");
    writer_.Attr("xmlns:SOAP-ENV", env);
    writer_.Attr("xmlns:xsd", QString::fromLatin1(soapns::Xsd));
    writer_.Attr("xmlns:xsi", QString::fromLatin1(soapns::Xsi));
    if (rpc) writer_.Attr("xmlns:SOAP-ENC", enc);
    if (rio.SOAPHeaders.Count() > 0) {
        TSOAPHeaderElement header(QStringLiteral("Header"), QString(), true);
        for (const auto& h : rio.SOAPHeaders.Items()) {
            // The header classes add their elements under a Header node of their own
            // making; only its children are written into the envelope's Header.
            h->ObjectToSOAP(header);
        }
        writer_.OpenPrefixed("SOAP-ENV:Header");
        for (const auto& c : header.Children()) c->WriteTo(writer_);
        writer_.Close();
    }
    // Body and the operation element stay open when the constructor ends; parameters are written
    // inside them and Invoke closes both, then the Envelope. An element added here needs its own
    // Close there.
    writer_.OpenPrefixed("SOAP-ENV:Body");
    // In RPC style the operation is qualified by the NS1 prefix and its members carry no
    // namespace; in document style the operation and its members are both in the interface's
    // namespace.
    if (rpc) {
        writer_.Attr("SOAP-ENV:encodingStyle", enc);
        const QByteArray qname = "NS1:" + wireName_.toUtf8();
        writer_.OpenPrefixed(qname.constData());
        writer_.Attr("xmlns:NS1", intf.Namespace);
        writer_.SetMemberNs(QString());
    } else {
        writer_.Open(wireName_.toUtf8().constData(), intf.Namespace);
        writer_.SetMemberNs(intf.Namespace);
    }
}

const TParamInfo* TSoapCall::Enter(const char* name)
{
    // Set anew for each parameter, so that a namespace put in place while writing the one before
    // does not carry over.
    writer_.SetMemberNs(writer_.Style() == TSoapStyle::Document ? intf_.Namespace : QString());
    return TInvokableClassRegistry::Param(intf_, method_, QString::fromUtf8(name));
}

QByteArray TSoapCall::ElementName(const char* name, const TParamInfo* p)
{
    // The registered external name wins; a parameter without registration, where p is null, goes
    // out under the name given.
    return p && !p->ExternalName.isEmpty() ? p->ExternalName.toUtf8() : QByteArray(name);
}

void TSoapCall::RecordParam(const char* name, const TRemotable* record)
{
    const TParamInfo* p = Enter(name);
    writer_.Record(ElementName(name, p).constData(), record, p ? p->Namespace : QString());
}

// Ends the call. The buffer is moved into Execute, so a TSoapCall can be invoked once and takes no
// more parameters afterwards.
TSoapReply TSoapCall::Invoke()
{
    writer_.Close();  // the operation
    writer_.Close();  // Body
    writer_.Close();  // Envelope
    return rio_.Execute(intf_, method_, wireName_, std::move(writer_.Buffer()), soap12Envelope_);
}

// ---- transport object -----------------------------------------------------------------

THTTPRIO::THTTPRIO() : http_(std::make_unique<TIdHTTP>()) {}
// Defined here and not in the class because deleting the TIdHTTP needs its complete type.
THTTPRIO::~THTTPRIO() = default;

void THTTPRIO::Log(const QString& line) const
{
    if (OnLog) OnLog(line);
    NetLog(line);
}

void THTTPRIO::BindInterface(const QString& intf)
{
    const auto* i = InvRegistry().Find(intf);
    if (!i) throw ESOAPError(QStringLiteral("Interface not supported: %1").arg(intf));
    // An interface that forces its version sets both the envelope and the transport option,
    // switching the bit off as well as on. For the others the options stay as the caller set them.
    if (i->Options & ioForceVersion) {
        const bool v12 = (i->Options & ioSOAP12) != 0;
        Converter.Options = v12 ? (Converter.Options | soSOAP12) : (Converter.Options & ~unsigned(soSOAP12));
        HTTPWebNode.InvokeOptions =
            v12 ? (HTTPWebNode.InvokeOptions | wnoSOAP12) : (HTTPWebNode.InvokeOptions & ~unsigned(wnoSOAP12));
    }
}

bool THTTPRIO::Soap12Envelope(const TInvokableClassRegistry::Interface& i) const
{
    // A forced version is read from the interface itself, so changing the options after binding
    // has no effect on it.
    if (i.Options & ioForceVersion) return (i.Options & ioSOAP12) != 0;
    return (Converter.Options & soSOAP12) != 0;
}

// Governs the HTTP side: content type and where the action goes. It reads HTTPWebNode while
// Soap12Envelope reads Converter, so unless the version is forced a 1.1 envelope can travel with
// the 1.2 content type.
bool THTTPRIO::Soap12Transport(const TInvokableClassRegistry::Interface& i) const
{
    if (i.Options & ioForceVersion) return (i.Options & ioSOAP12) != 0;
    return (HTTPWebNode.InvokeOptions & wnoSOAP12) != 0;
}

TSoapCall THTTPRIO::BeginCall(const QString& intf, const QString& method)
{
    const auto* i = InvRegistry().Find(intf);
    if (!i) throw ESOAPError(QStringLiteral("Interface not supported: %1").arg(intf));
    return TSoapCall(*this, *i, method);
}

TSoapReply THTTPRIO::Execute(const TInvokableClassRegistry::Interface& i, const QString& method,
                             const QString& wireName, QByteArray request, bool soap12Envelope)
{
    const QString what = i.Name + QLatin1Char('.') + method;
    // Catches re-entry, such as a handler starting another call on this object while one runs. The
    // test comes before the reset guard exists, so a refused call does not clear the flag of the
    // call in progress; from there on the guard clears it on return and on exceptions.
    if (busy_) throw ESOAPError(QStringLiteral("%1: outra chamada deste transporte SOAP está em andamento").arg(what));
    busy_ = true;
    struct BusyReset {
        bool& b;
        ~BusyReset() { b = false; }
    } busyReset{busy_};
    if (URL.trimmed().isEmpty()) {
        if (WSDLLocation.trimmed().isEmpty())
            throw ESOAPError(QStringLiteral("%1: endereço do serviço (URL) não informado").arg(what));
        // The first call through a description location reads the service's address
        // from it; the calls after it go straight there.
        URL = AddressFromDescription(what);
    }

    // Called once the address is known and before the size is logged and the request posted.
    if (OnBeforeExecute) OnBeforeExecute(method, request);

    const bool transport12 = Soap12Transport(i);
    const QString action = TInvokableClassRegistry::ActionFor(i, wireName);
    const QString charset = RioIsLatin1(i.Encoding) ? QStringLiteral("ISO-8859-1") : QStringLiteral("utf-8");
    TIdHTTP& http = *http_;
    // The TIdHTTP is reused: without this, the SOAPAction of an earlier 1.1 call would still be
    // there for a 1.2 call.
    http.Request.CustomHeaders.Clear();
    QString contentType;
    // SOAP 1.2 carries the action as a content type parameter, left out when empty:
    // application/soap+xml; charset=utf-8;action="urn:x". SOAP 1.1 uses a SOAPAction header, which
    // is sent even for an empty action, as a pair of quotes.
    if (transport12) {
        contentType = RioIsLatin1(i.Encoding) ? QStringLiteral("application/soap+xml; charset=ISO-8859-1")
                                              : QStringLiteral("application/soap+xml; charset=utf-8");
        if (!action.isEmpty()) contentType += QStringLiteral(";action=\"") + action + QLatin1Char('"');
    } else {
        contentType = QStringLiteral("text/xml; charset=") + charset;
        http.Request.CustomHeaders.SetValues(QStringLiteral("SOAPAction"), QLatin1Char('"') + action + QLatin1Char('"'));
    }
    http.Request.Accept = QStringLiteral("application/soap+xml, text/xml, */*");
    http.Request.UserAgent = QStringLiteral("NF SOAP client");
    // Written on each call, so clearing UserName turns basic authentication off again.
    http.Request.BasicAuthentication = !HTTPWebNode.UserName.isEmpty();
    http.Request.Username = HTTPWebNode.UserName;
    http.Request.Password = HTTPWebNode.Password;
    http.ConnectTimeout = HTTPWebNode.ConnectTimeout;
    http.ReadTimeout = HTTPWebNode.ReceiveTimeout;
    http.OnLog = OnLog;

    Log(QStringLiteral("SOAP %1 -> %2 (SOAP %3, %4 bytes)")
            .arg(what, RedactUrl(QUrl(URL)), transport12 ? QStringLiteral("1.2") : QStringLiteral("1.1"))
            .arg(request.size()));

    QByteArray body;
    int status = 0;
    try {
        body = http.Execute(QStringLiteral("POST"), URL, request, contentType);
        status = http.ResponseCode();
    } catch (const EIdHTTPProtocolException& e) {
        status = e.ErrorCode();
        body = http.Response.Body;
        RioDocPtr doc;
        // An error page that is no XML is expected here: doc stays null and the HTTP status is
        // raised below, which says more than a parse error would.
        try {
            doc = RioParse(body, http.Response.ContentType);
        } catch (const ESOAPReplyNotXML&) {
        }
        xmlNode* faultBody = doc ? RioBody(doc.get()) : nullptr;
        if (faultBody && RioFault(faultBody)) {
            // The handler may have changed the body, so it is parsed again. Assigning doc frees
            // the old document and with it the node faultBody pointed to, hence the second look-up
            // and the second test.
            if (OnAfterExecute) {
                OnAfterExecute(method, body);
                doc = RioParse(body, http.Response.ContentType);
                faultBody = RioBody(doc.get());
            }
            if (faultBody && RioFault(faultBody)) {
                Log(QStringLiteral("SOAP %1: falha SOAP na resposta HTTP %2").arg(what).arg(status));
                RioRaiseFault(doc.get(), RioFault(faultBody), status);
            }
        }
        Log(QStringLiteral("SOAP %1: HTTP %2").arg(what).arg(status));
        throw ESOAPHTTPException(status, e.Message(), e.ErrorMessage());
    }

    // Runs before decoding, so DecodeReply works on the body as the handler leaves it.
    if (OnAfterExecute) OnAfterExecute(method, body);
    Log(QStringLiteral("SOAP %1 <- HTTP %2 (%3 bytes)").arg(what).arg(status).arg(body.size()));

    try {
        // Faults that arrive with a success status are raised in here. They are logged and passed
        // on unchanged; the other decoding errors leave without a log line of their own.
        return DecodeReply(i, method, body, http.Response.ContentType, status);
    } catch (const ERemotableException&) {
        Log(QStringLiteral("SOAP %1: falha SOAP").arg(what));
        throw;
    }
}

QString THTTPRIO::AddressFromDescription(const QString& what)
{
    const QString location = WSDLLocation.trimmed();
    const QUrl url(location);
    // Anything that is not http or https is read as a file, given as a file URL or a plain path.
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    QByteArray text;
    if (web) {
        // The same HTTP object then makes the call itself; Execute sets the headers again after
        // this returns.
        TIdHTTP& http = *http_;
        http.Request.CustomHeaders.Clear();
        http.Request.Accept = QStringLiteral("text/xml, application/xml, */*");
        http.Request.UserAgent = QStringLiteral("NF SOAP client");
        http.Request.BasicAuthentication = !HTTPWebNode.UserName.isEmpty();
        http.Request.Username = HTTPWebNode.UserName;
        http.Request.Password = HTTPWebNode.Password;
        http.ConnectTimeout = HTTPWebNode.ConnectTimeout;
        http.ReadTimeout = HTTPWebNode.ReceiveTimeout;
        http.OnLog = OnLog;
        Log(QStringLiteral("SOAP %1: lendo a descrição do serviço em %2").arg(what, RedactUrl(url)));
        text = http.GetBytes(location);
    } else {
        QFile f(url.isLocalFile() ? url.toLocalFile() : location);
        if (!f.open(QIODevice::ReadOnly))
            throw ESOAPError(QStringLiteral("%1: a descrição do serviço (WSDL) %2 não pôde ser lida: %3").arg(what, location, f.errorString()));
        text = f.readAll();
    }
    // Used in error messages, so that a web location appears there with its secrets masked.
    const QString where = web ? RedactUrl(url) : location;
    RioDocPtr doc;
    try {
        // A file has no content type, so its XML declaration, or the parser's default, decides the
        // encoding.
        doc = RioParse(text, web ? http_->Response.ContentType : QString());
    } catch (const ESOAPReplyNotXML&) {
        throw ESOAPError(QStringLiteral("%1: a descrição do serviço (WSDL) em %2 não é um XML válido").arg(what, where));
    }
    // definitions/service[@name]/port[@name]/address[@location], the address of SOAP 1.1
    // or 1.2; no name given takes the first.
    const auto attr = [](xmlNode* n, const char* name) {
        // xmlGetProp returns a copy that the caller must free, or null when the attribute is
        // missing, which becomes an empty string here.
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
        const QString text = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
        xmlFree(v);
        return text;
    };
    const auto inWsdl = [](xmlNode* n) {
        return n->ns && n->ns->href && std::strcmp(reinterpret_cast<const char*>(n->ns->href), "http://schemas.xmlsoap.org/wsdl/") == 0;
    };
    QString address;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root && RioNameIs(root, "definitions") && inWsdl(root)) {
        // Both outer loops go on until an address is found. With no Port given, a port whose
        // address belongs to another binding is passed over and the next one is tried.
        for (xmlNode* svc = TSoapReader::FirstElement(root); svc && address.isEmpty(); svc = TSoapReader::NextElement(svc)) {
            // Names must match exactly, case included; an empty Service or Port accepts whichever
            // comes.
            if (!RioNameIs(svc, "service") || !inWsdl(svc) || (!Service.isEmpty() && attr(svc, "name") != Service)) continue;
            for (xmlNode* port = TSoapReader::FirstElement(svc); port && address.isEmpty(); port = TSoapReader::NextElement(port)) {
                if (!RioNameIs(port, "port") || !inWsdl(port) || (!Port.isEmpty() && attr(port, "name") != Port)) continue;
                for (xmlNode* a = TSoapReader::FirstElement(port); a; a = TSoapReader::NextElement(a)) {
                    const char* ns = a->ns && a->ns->href ? reinterpret_cast<const char*>(a->ns->href) : "";
                    if (RioNameIs(a, "address") && (std::strcmp(ns, "http://schemas.xmlsoap.org/wsdl/soap/") == 0 ||
                                                     std::strcmp(ns, "http://schemas.xmlsoap.org/wsdl/soap12/") == 0)) {
                        // The first SOAP address ends the search within this port. If its location
                        // is blank, address stays empty and the outer loops move on.
                        address = attr(a, "location").trimmed();
                        break;
                    }
                }
            }
        }
    }
    if (address.isEmpty())
        throw ESOAPError(QStringLiteral("%1: a descrição do serviço (WSDL) em %2 não traz o endereço do serviço \"%3\", porta \"%4\"")
                             .arg(what, where, Service, Port));
    // A relative address is the description's own.
    return web ? url.resolved(QUrl(address)).toString() : address;
}

TSoapReply THTTPRIO::DecodeReply(const TInvokableClassRegistry::Interface& i, const QString& method,
                                 const QByteArray& body, const QString& contentType, int httpStatus)
{
    const QString what = i.Name + QLatin1Char('.') + method;
    const TMethodInfo* m = TInvokableClassRegistry::Method(i, method);
    const QString wireName = m && !m->ExternalName.isEmpty() ? m->ExternalName : method;
    RioDocPtr doc = RioParse(body, contentType);
    xmlNode* soapBody = RioBody(doc.get());
    if (!soapBody)
        throw ESOAPReplyNoBody(QStringLiteral("%1: a resposta não é um envelope SOAP com Body").arg(what), RioExcerpt(body));
    // Has to come before the wrapper is read: in RPC style the wrapper's name is not checked, and
    // a Fault would pass for the response.
    if (xmlNode* fault = RioFault(soapBody)) RioRaiseFault(doc.get(), fault, httpStatus);
    xmlNode* wrapper = TSoapReader::FirstElement(soapBody);
    // For the wire name "Send" the wrapper is "SendResponse", and the result element "SendResult"
    // unless a return name is registered.
    const QByteArray responseName = (wireName + QStringLiteral("Response")).toUtf8();
    const bool document = (i.Options & ioDocument) != 0;
    // An empty Body fails in both styles; a wrong wrapper name fails in document style only.
    if (!wrapper || (document && !RioNameIs(wrapper, responseName.constData())))
        throw ESOAPReplyNoWrapper(QStringLiteral("%1: a resposta não traz o elemento %2")
                                      .arg(what, QString::fromUtf8(responseName)),
                                  RioExcerpt(body));
    xmlNode* result = nullptr;
    // Document style finds the result by name, RPC style takes the first element in the wrapper
    // whatever it is called. A missing result is no error here: the reply then holds a null node.
    if (document) {
        const QByteArray returnName =
            (m && !m->ReturnName.isEmpty() ? m->ReturnName : wireName + QStringLiteral("Result")).toUtf8();
        result = RioChild(wrapper, returnName.constData());
    } else {
        result = TSoapReader::FirstElement(wrapper);
    }
    // Ownership passes from the smart pointer to the reply, whose destructor frees the document;
    // result points into it and stays valid with it.
    xmlDoc* raw = doc.release();
    return TSoapReply(raw, result);
}
