/*
 * Checks SOAP requests on a loopback server and evaluates XPath over XML with libxml2. The handler
 * set by the SoapLoopback constructor serves the description to a GET, sends other requests
 * through SoapCheckRequest, and gives the recorded answer only when no problem is found. The check
 * itself uses XPathCount, so it shares the namespace table with the tests. All XPath helpers end
 * in WithXPath, which owns the libxml2 objects.
 */
#include "SoapTestSupport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <iterator>

namespace {

// XPath compares namespace addresses, not the prefixes written in the document: "s11:Body" finds
// the "s:Body" that Envelope11 writes. A new row is picked up through std::size.
const char* const kSoapTestNs[][2] = {
    {"s11", "http://schemas.xmlsoap.org/soap/envelope/"},
    {"s12", "http://www.w3.org/2003/05/soap-envelope"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"tns", "http://tempuri.org/"},
    {"carga", "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga"},
    {"pessoas", "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas"},
    {"fisica", "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas.Fisica"},
    {"enums", "http://schemas.datacontract.org/2004/07/Dominio.Enumeradores"},
    {"arrays", "http://schemas.microsoft.com/2003/10/Serialization/Arrays"},
    {"sgt", "http://schemas.datacontract.org/2004/07/SGT.WebService"},
    {"sivira", "http://sivira.example.invalid/sivirafull/Service.asmx"},
};

// `use` runs only if the XML parses and the expression evaluates; otherwise callers keep the value
// they started with. The result and the document are freed right after it, so `use` must copy what
// it wants to keep.
template <class F>
void WithXPath(const QByteArray& xml, const char* expr, const char* const (*ns)[2], size_t n, F&& use)
{
    xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "t.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return;
    xmlXPathContext* ctx = xmlXPathNewContext(doc);
    for (size_t i = 0; i < n; ++i)
        xmlXPathRegisterNs(ctx, reinterpret_cast<const xmlChar*>(ns[i][0]), reinterpret_cast<const xmlChar*>(ns[i][1]));
    xmlXPathObject* r = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr), ctx);
    if (r) use(r);
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(ctx);
    xmlFreeDoc(doc);
}

// Returns the first mismatch found, or an empty string when the request passes.
QString SoapCheckRequest(const HttpTestRequest& r, const SoapExpect& e)
{
    if (r.method != "POST") return QStringLiteral("method %1").arg(QString::fromLatin1(r.method));
    const QByteArray ct = r.Header("content-type");
    const QByteArray charset = "charset=" + e.charset;
    if (e.version == 11) {
        if (!ct.startsWith("text/xml") || !ct.contains(charset)) return QStringLiteral("content type %1").arg(QString::fromLatin1(ct));
        // The quotes around the action are part of the comparison.
        if (r.Header("soapaction") != '"' + e.action.toUtf8() + '"')
            return QStringLiteral("SOAPAction %1").arg(QString::fromLatin1(r.Header("soapaction")));
    } else {
        // SOAP 1.2 carries the action inside the content type. The whole header is compared,
        // spacing included: application/soap+xml; charset=utf-8;action="urn:x".
        const QByteArray want = "application/soap+xml; " + charset + ";action=\"" + e.action.toUtf8() + '"';
        if (ct != want) return QStringLiteral("content type %1").arg(QString::fromLatin1(ct));
        if (r.Has("soapaction")) return QStringLiteral("SOAPAction header in SOAP 1.2");
    }
    const char* env = e.version == 11 ? "count(/s11:Envelope/s11:Body)" : "count(/s12:Envelope/s12:Body)";
    // A body that is not XML counts as -1, so it is reported here too.
    if (XPathCount(r.body, env) != 1) return QStringLiteral("no SOAP %1 envelope").arg(e.version);
    return QString();
}

}  // namespace

SoapLoopback::SoapLoopback()
{
    server_.Listen();
    // Expect, Answer and Description are read at each request, so a test may change them between
    // calls. The lambda holds `this`, so the object must stay where it was built.
    server_.Handler = [this](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // Without a description a GET falls through to the check, which refuses it for its method.
        if (r.method == "GET" && !Description.isEmpty()) {
            resp.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
            resp.body = Description;
            return resp;
        }
        const QString problem = SoapCheckRequest(r, Expect);
        if (!problem.isEmpty()) {
            // The problem is kept for the test and also sent as the body; Answer is not used.
            Problems << problem;
            resp.status = 400;
            resp.reason = "Bad Request";
            resp.body = problem.toUtf8();
            return resp;
        }
        resp.status = Answer.status;
        resp.reason = Answer.status == 200 ? "OK" : Answer.status == 500 ? "Internal Server Error" : "Error";
        resp.headers.append({"Content-Type", Answer.contentType});
        resp.body = Answer.body;
        resp.neverAnswer = Answer.neverAnswer;
        return resp;
    };
}

// The content is inserted unescaped, so it must be well-formed XML that declares its own prefixes;
// only "s" is declared around it.
QByteArray Envelope11(const QByteArray& bodyContent)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body>" + bodyContent + "</s:Body></s:Envelope>";
}

QByteArray Envelope12(const QByteArray& bodyContent)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\">"
           "<s:Body>" + bodyContent + "</s:Body></s:Envelope>";
}

// A node set gives one text per node, descendants' text included. A string result gives one entry
// even when empty, so string(//x) without a match yields one empty text where //x yields none.
// Numbers and booleans add nothing.
QStringList XPathTexts(const QByteArray& xml, const QByteArray& expr, const char* const (*ns)[2], size_t n)
{
    QStringList out;
    WithXPath(xml, expr.constData(), ns, n, [&](xmlXPathObject* r) {
        if (r->type == XPATH_NODESET && r->nodesetval) {
            for (int i = 0; i < r->nodesetval->nodeNr; ++i) {
                xmlChar* s = xmlNodeGetContent(r->nodesetval->nodeTab[i]);
                out << QString::fromUtf8(reinterpret_cast<const char*>(s));
                // xmlNodeGetContent returns a copy that the caller must free.
                xmlFree(s);
            }
        } else if (r->type == XPATH_STRING) {
            out << QString::fromUtf8(reinterpret_cast<const char*>(r->stringval));
        }
    });
    return out;
}

// Accepts both forms: "//x" and "count(//x)" give 3 for three nodes. 0 means nothing matched; -1
// means bad XML, a bad expression, or a string or boolean result.
int XPathCount(const QByteArray& xml, const QByteArray& expr, const char* const (*ns)[2], size_t n)
{
    int count = -1;
    WithXPath(xml, expr.constData(), ns, n, [&](xmlXPathObject* r) {
        if (r->type == XPATH_NUMBER) count = int(r->floatval);
        else if (r->type == XPATH_NODESET) count = r->nodesetval ? r->nodesetval->nodeNr : 0;
    });
    return count;
}

QStringList XPathTexts(const QByteArray& xml, const char* expr) { return XPathTexts(xml, QByteArray(expr), kSoapTestNs, std::size(kSoapTestNs)); }

int XPathCount(const QByteArray& xml, const char* expr) { return XPathCount(xml, QByteArray(expr), kSoapTestNs, std::size(kSoapTestNs)); }
