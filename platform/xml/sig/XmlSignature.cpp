/*
 * Signs XML with xmlsec over libxml2 trees, checks such signatures, and judges and describes the
 * certificates behind them through OpenSSL. Text enters through ParseXmlForSignature, is worked on
 * as a tree and, when signed, leaves through SerializeXmlForSignature. Id attributes are
 * registered on the tree before signing or verifying, because xmlsec resolves "#id" through
 * libxml2's ID table. Shared state is a per-thread list of xmlsec messages and a process-wide,
 * mutex-guarded store of opened keys. VerifyEnvelopedSignature proves form and integrity; whether
 * an authority stands behind the signer is a second step, LoadTrustMaterial followed by
 * VerifyCertificateChain.
 */
#include "platform/xml/sig/XmlSignature.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/io.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/err.h>
#include <openssl/x509v3.h>

#include <mutex>

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
// A null pointer, which xmlGetProp gives for an absent attribute, becomes an empty string, so
// callers compare the result without a null test.
QString Q(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// xmlsec reports through a callback; keep the last few lines to explain a failure.
thread_local QStringList g_errors;

// Formats one report as func [subject]: msg (reason); with func "f", subject "s", msg "m" and
// reason 12 the line is "f [s]: m (12)". Empty subject or message parts are left out.
void CollectXmlSecError(const char* /*file*/, int /*line*/, const char* func, const char* errorObject,
                        const char* errorSubject, int reason, const char* msg)
{
    QString s = QString::fromUtf8(func ? func : "xmlsec");
    if (errorSubject && *errorSubject) s += QStringLiteral(" [%1]").arg(QString::fromUtf8(errorSubject));
    if (msg && *msg) s += QStringLiteral(": ") + QString::fromUtf8(msg);
    s += QStringLiteral(" (%1)").arg(reason);
    (void)errorObject;
    // Trimming comes after the append, so a fifth line pushes out the first and at most four stay.
    g_errors.append(s);
    while (g_errors.size() > 4) g_errors.removeFirst();
}

// Reads and empties this thread's lines together, so one failure's text does not turn up in the
// message of the next. Callers with a fixed message of their own call it just to discard the
// lines.
QString TakeErrors()
{
    const QString s = g_errors.join(QStringLiteral("; "));
    g_errors.clear();
    return s;
}

void EnsureInit()
{
    // The static is initialised once, and other threads wait for it meanwhile. The lambda returns
    // false rather than throwing, so a failed start is remembered: it is not tried again, and
    // later calls throw as well.
    static const bool ok = [] {
        // The order matters: libxml2 first, then xmlsec's core, then the crypto library's
        // application layer, and last the registration of its algorithms.
        xmlInitParser();
        if (xmlSecInit() < 0) return false;
        // Success here is exactly 1, unlike the neighbouring calls: 0 means the library does not
        // match the headers and a negative value means an error.
        if (xmlSecCheckVersion() != 1) return false;
        if (xmlSecCryptoAppInit(nullptr) < 0) return false;
        if (xmlSecCryptoInit() < 0) return false;
        // Nothing a signature names is ever opened: without input callbacks xmlsec has no
        // way to read a file or an address, whatever URI a document holds.
        xmlSecIOCleanupCallbacks();
        // Reports from the steps above come before this callback is installed and never reach
        // g_errors, which is why the exception below has a fixed text.
        xmlSecErrorsSetCallback(CollectXmlSecError);
        // Signature and digest values without line breaks: the documents stay compact.
        xmlSecBase64SetDefaultLineSize(0);
        return true;
    }();
    if (!ok) throw EXmlSignatureError(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura XML (xmlsec)."));
}

bool IsIdName(const xmlChar* name)
{
    // Just these three spellings count, so "iD" does not. libxml2 keeps the prefix apart from the
    // name, so a namespaced attribute such as wsu:Id counts too.
    return xmlStrcmp(name, X("Id")) == 0 || xmlStrcmp(name, X("ID")) == 0 || xmlStrcmp(name, X("id")) == 0;
}

QString AttrValue(xmlDocPtr doc, xmlAttrPtr a)
{
    // The result is a copy that must go back through xmlFree. The 1 asks for entity references in
    // the value to be replaced by their text.
    xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
    const QString s = Q(v);
    xmlFree(v);
    return s;
}

// Declares every Id attribute as an XML ID, so that "#id" references resolve.
// Values seen more than once go into dups.
void RegisterIds(xmlDocPtr doc, xmlNodePtr node, QSet<QString>& seen, QSet<QString>& dups)
{
    // Walks the siblings and recurses into children, taking an element's own attributes first, so
    // values are met in document order and the recursion is as deep as the tree.
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (!IsIdName(a->name)) continue;
            const QString v = AttrValue(doc, a);
            // The first element in document order keeps the ID. With Id="A1" on two elements,
            // "#A1" resolves to the first and "A1" lands in dups, which lets the callers refuse a
            // reference that could mean either one.
            if (seen.contains(v)) {
                dups.insert(v);
                continue;
            }
            seen.insert(v);
            const QByteArray u = v.toUtf8();
            // xmlAddID reports an error for a value already in the table, so the lookup goes
            // first; a second run over the same document adds nothing.
            if (!xmlGetID(doc, X(u.constData()))) xmlAddID(nullptr, doc, X(u.constData()), a);
        }
        RegisterIds(doc, n->children, seen, dups);
    }
}

QSet<QString> RegisterIds(xmlDocPtr doc)
{
    QSet<QString> seen, dups;
    // An empty document has a null root, for which the walk does nothing and the returned set is
    // empty.
    RegisterIds(doc, xmlDocGetRootElement(doc), seen, dups);
    return dups;
}

// Finds the element to sign, depth first: an element is tried before its children, and those
// before its next sibling. The id parameter is written on a match and otherwise left as it was.
xmlNodePtr FindTarget(xmlDocPtr doc, xmlNodePtr node, const TXmlSignOptions& o, QString& id)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (!IsIdName(a->name)) continue;
            const QString v = AttrValue(doc, a);
            // ReferenceId, when given, decides alone and ElementName is ignored. Otherwise the
            // first element of that name with an Id wins, or, with both empty, the first element
            // with any Id. For ElementName "b", <a Id="1"><b/><b Id="2"/></a> passes over <a> for
            // its name and the first <b> for lack of an Id, and gives "2".
            const bool match = !o.ReferenceId.isEmpty()
                                   ? v == o.ReferenceId
                                   : (o.ElementName.isEmpty() || Q(n->name) == o.ElementName);
            if (match) {
                id = v;
                return n;
            }
        }
        if (xmlNodePtr f = FindTarget(doc, n->children, o, id)) return f;
    }
    return nullptr;
}

void FindSignatures(xmlNodePtr node, QList<xmlNodePtr>& out)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        // The name is compared without its prefix and the namespace by URI, so <Signature> under a
        // default namespace and <ds:Signature> are both found, while a Signature element of
        // another namespace is walked like any other.
        if (xmlStrcmp(n->name, xmlSecNodeSignature) == 0 && n->ns && xmlStrcmp(n->ns->href, xmlSecDSigNs) == 0) {
            out.append(n);
            continue;  // a signature inside a signature is not ours to check
        }
        FindSignatures(n->children, out);
    }
}

QString SubjectOf(X509* cert)
{
    if (!cert) return QString();
    BIO* bio = BIO_new(BIO_s_mem());
    // The RFC 2253 form runs from the most specific part to the least, as in "CN=Name,O=Org,C=BR",
    // and writes bytes outside ASCII as backslash escapes.
    X509_NAME_print_ex(bio, X509_get_subject_name(cert), 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    // data points into the BIO's own memory, so the string has to be copied before BIO_free.
    const long len = BIO_get_mem_data(bio, &data);
    const QString s = QString::fromUtf8(data, int(len));
    BIO_free(bio);
    return s;
}

// The certificate returned belongs to the key: callers must not free it, and must copy what they
// need before the key or the context holding it is destroyed.
X509* SignerCert(xmlSecKeyPtr key)
{
    xmlSecKeyDataPtr x = xmlSecKeyGetData(key, xmlSecOpenSSLKeyDataX509Id);
    if (!x) return nullptr;
    // The certificate xmlsec has tied to the key is preferred; the first of the list is taken when
    // there is no such tie, and null comes back when the key carries no certificate at all.
    if (X509* c = xmlSecOpenSSLKeyDataX509GetKeyCert(x)) return c;
    return xmlSecOpenSSLKeyDataX509GetCertsSize(x) > 0 ? xmlSecOpenSSLKeyDataX509GetCert(x, 0) : nullptr;
}

QByteArray CertDer(X509* cert)
{
    unsigned char* der = nullptr;
    // With der null on entry OpenSSL allocates the output itself, so it is released with
    // OPENSSL_free. A result of zero or less means that nothing was encoded.
    const int len = i2d_X509(cert, &der);
    if (len <= 0) return QByteArray();
    const QByteArray b(reinterpret_cast<const char*>(der), len);
    OPENSSL_free(der);
    return b;
}

QByteArray CertBase64(X509* cert)
{
    unsigned char* der = nullptr;
    const int len = i2d_X509(cert, &der);
    if (len <= 0) return QByteArray();
    // toBase64 puts in no line breaks, so the certificate fits in the element as one compact run
    // of text.
    const QByteArray b = QByteArray(reinterpret_cast<const char*>(der), len).toBase64();
    OPENSSL_free(der);
    return b;
}

// Gives the first X509Certificate the search meets, decoded, whether or not its key made the
// signature. It serves for a name to show when no checked key supplied one, not as proof of the
// signer.
QByteArray CertificateFromKeyInfo(xmlNodePtr sig)
{
    xmlNodePtr certNode = xmlSecFindNode(sig, xmlSecNodeX509Certificate, xmlSecDSigNs);
    if (!certNode) return QByteArray();
    xmlChar* content = xmlNodeGetContent(certNode);
    // Base64 in XML is often wrapped: simplified turns each run of white space into one space and
    // replace drops those, so "MII", a line break and "AB" read as "MIIAB".
    const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(content)).simplified().replace(' ', ""));
    xmlFree(content);
    return der;
}

QString SubjectFromKeyInfo(xmlNodePtr sig)
{
    const QByteArray der = CertificateFromKeyInfo(sig);
    if (der.isEmpty()) return QString();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i_X509 moves p forward as it reads, so it gets a pointer variable of its own. Unreadable
    // bytes give null, which SubjectOf turns into an empty string and X509_free ignores.
    X509* cert = d2i_X509(nullptr, &p, der.size());
    const QString s = SubjectOf(cert);
    X509_free(cert);
    return s;
}

// Owns a parsed tree for the length of a scope, so it is freed also when signing or verifying
// throws.
struct DocGuard {
    xmlDocPtr doc;
    ~DocGuard() { if (doc) xmlFreeDoc(doc); }
};

bool HasDeclaration(const QString& xml)
{
    QString t = xml;
    // trimmed does not count U+FEFF as white space, so a byte order mark has to go first or the
    // declaration behind it would be missed.
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    return t.trimmed().startsWith(QLatin1String("<?xml"));
}

// Keeps libxml2 from printing its errors. Nothing is lost: the parser context still records the
// last error, and ParseXmlForSignature builds its message from that.
void SilentXmlError(void*, xmlErrorPtr) {}

// What a verification may do, whatever the document asks: follow only "#id" references
// inside it, read the key only from X509Data (no RetrievalMethod, no other KeyInfo child),
// run only the algorithms the fiscal layouts sign with. xmlsec refuses anything else at once.
void LockContext(xmlSecDSigCtxPtr ctx)
{
    // These limits bind only when set on a fresh context before xmlSecDSigCtxVerify, since that
    // call reads them as it walks the signature.
    ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    // References listed inside a Manifest are not processed, so a valid result says nothing about
    // what they point to.
    ctx->flags |= XMLSEC_DSIG_FLAGS_IGNORE_MANIFESTS;
    ctx->keyInfoReadCtx.maxRetrievalMethodLevel = 0;
    ctx->keyInfoReadCtx.retrievalMethodCtx.enabledUris = xmlSecTransformUriTypeNone;
    ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_STOP_ON_UNKNOWN_CHILD;
    // An empty list means that every kind of key data is enabled; the first entry added turns it
    // into a list of what is allowed. enabledTransforms below works the same way and also covers
    // digest and signature methods, so supporting another algorithm means adding it there.
    xmlSecPtrListAdd(&ctx->keyInfoReadCtx.enabledKeyData, (void*)xmlSecOpenSSLKeyDataX509Id);
    for (xmlSecTransformId t : {xmlSecTransformInclC14NId, xmlSecTransformEnvelopedId, xmlSecTransformSha1Id, xmlSecTransformSha256Id,
                                xmlSecTransformRsaSha1Id, xmlSecTransformRsaSha256Id})
        xmlSecPtrListAdd(&ctx->transformCtx.enabledTransforms, (void*)t);
}

bool IsDsig(xmlNodePtr n, const xmlChar* name)
{
    // Accepts null, so the result of a search can be passed straight in.
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, name) == 0 && n->ns && xmlStrcmp(n->ns->href, xmlSecDSigNs) == 0;
}

QList<xmlNodePtr> ElementChildren(xmlNodePtr n)
{
    QList<xmlNodePtr> out;
    // White space and comments between elements are skipped, so an indented signature gives the
    // same list as a compact one. A null node gives an empty list, which lets callers chain this
    // onto a search that may find nothing.
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out << c;
    return out;
}

QString PropOf(xmlNodePtr n, const xmlChar* name)
{
    xmlChar* v = xmlGetProp(n, name);
    const QString s = Q(v);
    xmlFree(v);
    return s;
}

QString NameOf(xmlNodePtr n) { return Q(n->name); }

// What in `sig` the layouts' signature does not admit, empty when it is their form:
// SignedInfo (C14N, RSA-SHA1/SHA256, one Reference to "#id" with the enveloped-signature and
// C14N transforms, SHA1/SHA256), SignatureValue and KeyInfo holding X509Data with certificates.
QString SignatureFormProblem(xmlNodePtr sig, const QString& id)
{
    const QList<xmlNodePtr> parts = ElementChildren(sig);
    // Position counts as well as number: KeyInfo ahead of SignatureValue is refused even when all
    // three are present.
    if (parts.size() != 3 || !IsDsig(parts[0], xmlSecNodeSignedInfo) || !IsDsig(parts[1], xmlSecNodeSignatureValue) ||
        !IsDsig(parts[2], xmlSecNodeKeyInfo)) {
        QStringList nomes;
        for (xmlNodePtr p : parts) nomes << QLatin1Char('<') + NameOf(p) + QLatin1Char('>');
        return QStringLiteral("a assinatura deve ter SignedInfo, SignatureValue e KeyInfo, e tem %1.").arg(nomes.join(QStringLiteral(", ")));
    }
    const QList<xmlNodePtr> info = ElementChildren(parts[0]);
    QList<xmlNodePtr> refs;
    for (xmlNodePtr n : info) {
        // References are gathered first and counted after the loop, so the message can say how
        // many there were.
        if (IsDsig(n, xmlSecNodeReference)) refs << n;
        else if (IsDsig(n, xmlSecNodeCanonicalizationMethod)) {
            const QString a = PropOf(n, xmlSecAttrAlgorithm);
            if (a != Q(xmlSecHrefC14N)) return QStringLiteral("a assinatura usa a canonicalização \"%1\": só a C14N é admitida.").arg(a);
        } else if (IsDsig(n, xmlSecNodeSignatureMethod)) {
            const QString a = PropOf(n, xmlSecAttrAlgorithm);
            if (a != Q(xmlSecHrefRsaSha1) && a != Q(xmlSecHrefRsaSha256))
                return QStringLiteral("a assinatura usa o algoritmo \"%1\": só RSA-SHA1 e RSA-SHA256 são admitidos.").arg(a);
        } else
            return QStringLiteral("a assinatura traz <%1> em SignedInfo, que o leiaute não admite.").arg(NameOf(n));
    }
    if (refs.size() != 1)
        return QStringLiteral("a assinatura tem %1 referências: deve ter uma só, a do próprio documento.").arg(refs.size());
    // The id comes from the caller, not from the signature. For id "A1" only "#A1" passes; an
    // empty URI, which stands for the whole document, and "#A2" are both refused.
    const QString uri = PropOf(refs[0], xmlSecAttrURI);
    if (uri != QLatin1Char('#') + id)
        return QStringLiteral("a assinatura aponta para \"%1\": só pode cobrir o próprio documento, \"#%2\".").arg(uri, id);
    QStringList algoritmos;
    for (xmlNodePtr n : ElementChildren(refs[0])) {
        if (IsDsig(n, xmlSecNodeTransforms)) {
            for (xmlNodePtr t : ElementChildren(n)) {
                // A child that is not a Transform stands in the list under its element name. That
                // matches neither permitted algorithm, so the next test refuses it and the message
                // names it.
                const QString a = IsDsig(t, xmlSecNodeTransform) ? PropOf(t, xmlSecAttrAlgorithm) : NameOf(t);
                // A permitted algorithm is refused too when its Transform has child elements,
                // since those would be parameters changing what is covered.
                if ((a != Q(xmlSecHrefEnveloped) && a != Q(xmlSecHrefC14N)) || !ElementChildren(t).isEmpty())
                    return QStringLiteral("a assinatura usa a transformação \"%1\": só enveloped-signature e C14N são admitidas.").arg(a);
                if (algoritmos.contains(a)) return QStringLiteral("a assinatura repete a transformação \"%1\".").arg(a);
                algoritmos << a;
            }
        } else if (IsDsig(n, xmlSecNodeDigestMethod)) {
            const QString a = PropOf(n, xmlSecAttrAlgorithm);
            if (a != Q(xmlSecHrefSha1) && a != Q(xmlSecHrefSha256))
                return QStringLiteral("a assinatura usa o resumo \"%1\": só SHA1 e SHA256 são admitidos.").arg(a);
        } else if (!IsDsig(n, xmlSecNodeDigestValue))
            return QStringLiteral("a assinatura traz <%1> na referência, que o leiaute não admite.").arg(NameOf(n));
    }
    // Just two algorithms get this far and repeats were refused above, so a size of 2 means each
    // stands exactly once, in either order. A lone C14N gives 1 and is refused.
    if (algoritmos.size() != 2) return QStringLiteral("a assinatura deve ter as transformações enveloped-signature e C14N.");
    const QList<xmlNodePtr> chave = ElementChildren(parts[2]);
    if (chave.size() != 1 || !IsDsig(chave[0], xmlSecNodeX509Data)) {
        // A foreign child is named in the message; what is left for the general message below is
        // an empty KeyInfo or one with several X509Data.
        for (xmlNodePtr n : chave)
            if (!IsDsig(n, xmlSecNodeX509Data))
                return QStringLiteral("a assinatura traz <%1> em KeyInfo: só o certificado (X509Data) é admitido.").arg(NameOf(n));
        return QStringLiteral("a assinatura deve trazer um único X509Data em KeyInfo.");
    }
    const QList<xmlNodePtr> certs = ElementChildren(chave[0]);
    if (certs.isEmpty()) return QStringLiteral("a assinatura não traz o certificado do assinante.");
    for (xmlNodePtr n : certs)
        if (!IsDsig(n, xmlSecNodeX509Certificate))
            return QStringLiteral("a assinatura traz <%1> em X509Data: só o certificado (X509Certificate) é admitido.").arg(NameOf(n));
    // Empty is the accepting answer, which the caller tests with isEmpty.
    return QString();
}

X509* X509FromDer(const QByteArray& der)
{
    // The caller owns the certificate returned and frees it with X509_free; null stands for both
    // empty and unreadable bytes.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    return der.isEmpty() ? nullptr : d2i_X509(nullptr, &p, der.size());
}

}  // namespace

// ---- parsing and serialising -------------------------------------------------------

_xmlDoc* ParseXmlForSignature(const QString& xml)
{
    EnsureInit();
    QByteArray utf8 = xml.toUtf8();
    // A U+FEFF at the start of the QString becomes these three bytes. They go before the emptiness
    // test, so a text holding just the mark counts as empty.
    if (utf8.startsWith("\xEF\xBB\xBF")) utf8.remove(0, 3);
    if (utf8.trimmed().isEmpty()) throw EXmlParseError(QStringLiteral("XML mal formado: o documento está vazio."), 0, 0);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw EXmlSignatureError(QStringLiteral("Memória insuficiente para ler o XML."));
    // The handler is a setting shared by whatever else uses libxml2 on this thread, so the
    // previous one is put back right after the parse. The setter takes the context first and the
    // function second.
    const xmlStructuredErrorFunc oldFunc = xmlStructuredError;
    void* const oldCtx = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, SilentXmlError);
    // The bytes were made by toUtf8, so "UTF-8" is forced over whatever the declaration says; a
    // text declaring ISO-8859-1 would otherwise be decoded a second time and its accents garbled.
    // XML_PARSE_NONET keeps the parser off the network.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, utf8.constData(), utf8.size(), "documento.xml", "UTF-8", XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(oldCtx, oldFunc);
    const bool wellFormed = ctxt->wellFormed;
    if (!doc || !wellFormed) {
        // The error record belongs to the parser context, so line, column (int2) and message are
        // copied out before the context is freed.
        xmlErrorPtr e = xmlCtxtGetLastError(ctxt);
        const int line = e ? e->line : 0;
        const int col = e ? e->int2 : 0;
        const QString why = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("erro de sintaxe");
        if (doc) xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw EXmlParseError(QStringLiteral("XML mal formado na linha %1, coluna %2: %3").arg(line).arg(col).arg(why), line, col);
    }
    xmlFreeParserCtxt(ctxt);
    // The caller owns the tree and must release it with xmlFreeDoc.
    return doc;
}

QString SerializeXmlForSignature(_xmlDoc* doc, bool withDeclaration)
{
    QByteArray out;
    if (withDeclaration) out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    xmlBufferPtr buf = xmlBufferCreate();
    // No formatting flag is given: indentation would add white space inside signed elements and
    // break their digests. XML_SAVE_NO_DECL leaves the declaration to the line above, which names
    // UTF-8 whatever the input named.
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_AS_XML | XML_SAVE_NO_DECL);
    // Top-level nodes are written one by one, which keeps comments and processing instructions
    // outside the root while the DTD is skipped. Line breaks between these nodes are not in the
    // tree and so do not come back.
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type == XML_DTD_NODE) continue;
        xmlSaveTree(save, n);
    }
    // Closing flushes what is pending into buf, so it must come before the buffer is read.
    xmlSaveClose(save);
    out += QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return QString::fromUtf8(out);
}

// ---- signing ------------------------------------------------------------------------

struct TXmlSigner::Impl {
    // Owned here: it is destroyed with the signer, and Set takes over the key it is given and
    // destroys the previous one.
    xmlSecKeyPtr key = nullptr;
    ~Impl() { if (key) xmlSecKeyDestroy(key); }
    void Set(xmlSecKeyPtr k)
    {
        if (key) xmlSecKeyDestroy(key);
        key = k;
    }
};

TXmlSigner::TXmlSigner() : d(std::make_unique<Impl>()) {}
// Defaulted at this point because unique_ptr needs the complete Impl in order to delete it.
TXmlSigner::~TXmlSigner() = default;

bool TXmlSigner::HasKey() const { return d->key != nullptr; }

QString TXmlSigner::CertificateSubject() const { return d->key ? SubjectOf(SignerCert(d->key)) : QString(); }

void TXmlSigner::LoadPkcs12(const QString& path, const QString& password)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EXmlSignatureError(QStringLiteral("Certificado digital não encontrado: %1").arg(path));
    // Set is reached only once a key has opened fully, so a load that throws leaves the key loaded
    // before in place. LoadPem keeps the same rule.
    LoadPkcs12Data(f.readAll(), password);
}

namespace {
// Opening a PKCS#12 file runs its key derivation (thousands of rounds), which costs more
// than signing a whole note: every note and event is signed with the company's one
// certificate. What opened once is kept in this process's memory, by a digest of the
// file's bytes and the password (neither is kept), and each signer takes a copy; a
// file that changed, another password or one that failed to open is opened anew.
struct ChavesAbertas {
    // Guards the map and the keys in it. The map owns its keys: they are destroyed when it is
    // emptied and never handed out themselves.
    std::mutex guarda;
    QHash<QByteArray, xmlSecKeyPtr> chaves;
};
ChavesAbertas& Abertas()
{
    // Never destroyed: xmlsec may be shut down first at the program's exit.
    static ChavesAbertas* a = new ChavesAbertas;
    return *a;
}
QByteArray ChaveDasAbertas(const QByteArray& data, const QByteArray& senha)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(data);
    // The zero byte marks where the file ends and the password begins: "ab" with "c" and "a" with
    // "bc" would otherwise both hash "abc". The length is given because a view of the bare literal
    // would stop at the zero.
    h.addData(QByteArrayView("\0", 1));
    h.addData(senha);
    return h.result();
}
} // namespace

void TXmlSigner::LoadPkcs12Data(const QByteArray& data, const QString& password)
{
    EnsureInit();
    g_errors.clear();
    const QByteArray pw = password.toUtf8();
    const QByteArray digest = ChaveDasAbertas(data, pw);
    {
        // The block ends the lock before the slow opening below, so other threads do not wait for
        // it. The price is that two threads may open the same file at once, which the insertion
        // allows for.
        ChavesAbertas& a = Abertas();
        const std::lock_guard<std::mutex> g(a.guarda);
        const auto it = a.chaves.constFind(digest);
        if (it != a.chaves.constEnd()) {
            // The copy is made under the lock, since another thread may empty the map and destroy
            // the stored key. If copying fails, the file is simply opened anew. No certificate
            // test is needed here, because keys are stored only after passing it.
            if (xmlSecKeyPtr copia = xmlSecKeyDuplicate(it.value())) {
                d->Set(copia);
                return;
            }
        }
    }
    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(data.constData()),
                                                    static_cast<xmlSecSize>(data.size()), xmlSecKeyDataFormatPkcs12,
                                                    pw.constData(), nullptr, nullptr);
    if (!key) {
        // The detail is thrown away: the message names both likely causes, a bad file or a wrong
        // password.
        TakeErrors();
        throw EXmlSignatureError(QStringLiteral("Não foi possível abrir o certificado digital: arquivo PKCS#12 inválido ou senha incorreta."));
    }
    if (!SignerCert(key)) {
        xmlSecKeyDestroy(key);
        throw EXmlSignatureError(QStringLiteral("O arquivo PKCS#12 não contém o certificado do assinante."));
    }
    // The cache keeps a copy and the signer gets the original, so neither depends on the other's
    // lifetime. If the copy fails, nothing is cached and the load still succeeds.
    if (xmlSecKeyPtr guardada = xmlSecKeyDuplicate(key)) {
        ChavesAbertas& a = Abertas();
        const std::lock_guard<std::mutex> g(a.guarda);
        // The store is emptied whole instead of by age: with eight keys held, a ninth clears them
        // and is then alone. Signers hold copies, so they do not notice.
        if (a.chaves.size() >= 8) {
            for (xmlSecKeyPtr k : std::as_const(a.chaves)) xmlSecKeyDestroy(k);
            a.chaves.clear();
        }
        // Another thread may have stored the same file while this one was opening it; the spare
        // copy is then destroyed, as inserting would overwrite the stored pointer and leak that
        // key.
        if (a.chaves.contains(digest)) xmlSecKeyDestroy(guardada);
        else a.chaves.insert(digest, guardada);
    }
    d->Set(key);
}

void TXmlSigner::LoadPem(const QString& keyPath, const QString& certPath, const QString& keyPassword)
{
    EnsureInit();
    g_errors.clear();
    // Both files are looked for before anything is loaded, so a missing file gets a message of its
    // own instead of being reported as invalid.
    if (!QFile::exists(keyPath)) throw EXmlSignatureError(QStringLiteral("Chave privada não encontrada: %1").arg(keyPath));
    if (!QFile::exists(certPath)) throw EXmlSignatureError(QStringLiteral("Certificado não encontrado: %1").arg(certPath));
    const QByteArray k = QFile::encodeName(keyPath), c = QFile::encodeName(certPath), pw = keyPassword.toUtf8();
    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoad(k.constData(), xmlSecKeyDataFormatPem,
                                              keyPassword.isEmpty() ? nullptr : pw.constData(), nullptr, nullptr);
    if (!key) {
        TakeErrors();
        throw EXmlSignatureError(QStringLiteral("Chave privada inválida ou senha incorreta: %1").arg(keyPath));
    }
    // The certificate is attached to the key object, which is where SignerCert looks for it later.
    // Until Set runs nothing owns the key, so this failure path has to destroy it.
    if (xmlSecCryptoAppKeyCertLoad(key, c.constData(), xmlSecKeyDataFormatPem) < 0) {
        xmlSecKeyDestroy(key);
        TakeErrors();
        throw EXmlSignatureError(QStringLiteral("Certificado inválido: %1").arg(certPath));
    }
    d->Set(key);
}

// Signs plain bytes, without any XML, and returns the raw binary signature; a caller that needs
// base64 encodes it.
QByteArray TXmlSigner::SignData(const QByteArray& data, TSignatureAlgorithm algorithm) const
{
    EnsureInit();
    if (!d->key) throw EXmlSignatureError(QStringLiteral("Nenhum certificado digital carregado para assinar."));
    // The EVP_PKEY still belongs to the loaded key, so it is not freed here.
    EVP_PKEY* chave = xmlSecOpenSSLEvpKeyDataGetEvp(xmlSecKeyGetValue(d->key));
    if (!chave) throw EXmlSignatureError(QStringLiteral("O certificado digital carregado não tem chave privada."));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const EVP_MD* md = algorithm == TSignatureAlgorithm::RsaSha256 ? EVP_sha256() : EVP_sha1();
    size_t tamanho = 0;
    QByteArray assinatura;
    // The first EVP_DigestSign has no output buffer and only reports the room needed, 256 bytes
    // for a 2048-bit RSA key. The second call writes the signature and sets the true length, hence
    // the second resize.
    bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, md, nullptr, chave) == 1 &&
              EVP_DigestSign(ctx, nullptr, &tamanho, reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<size_t>(data.size())) == 1;
    if (ok) {
        assinatura.resize(static_cast<qsizetype>(tamanho));
        ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                            reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size())) == 1;
        assinatura.resize(static_cast<qsizetype>(tamanho));
    }
    EVP_MD_CTX_free(ctx);
    if (!ok) throw EXmlSignatureError(QStringLiteral("Não foi possível assinar com a chave do certificado digital."));
    return assinatura;
}

QString TXmlSigner::Sign(const QString& xml, const TXmlSignOptions& options) const
{
    DocGuard g{ParseXmlForSignature(xml)};
    SignDocument(g.doc, options);
    // The declaration is written back only when the input had one, and it then says UTF-8 even if
    // the input named another encoding.
    return SerializeXmlForSignature(g.doc, HasDeclaration(xml));
}

// Adds the signature to the caller's own tree. Every refusal up to the search for the target comes
// before any node is added, and a failed signing takes its node out again.
void TXmlSigner::SignDocument(_xmlDoc* doc, const TXmlSignOptions& o) const
{
    EnsureInit();
    if (!d->key) throw EXmlSignatureError(QStringLiteral("Nenhum certificado digital carregado para assinar o XML."));
    if (!doc || !xmlDocGetRootElement(doc)) throw EXmlSignatureError(QStringLiteral("Documento XML vazio."));
    // Must precede the signing, as xmlsec finds the element of "#id" through the IDs registered
    // here. Repeats matter only if the chosen Id is among them.
    const QSet<QString> dups = RegisterIds(doc);
    QString id;
    xmlNodePtr target = FindTarget(doc, xmlDocGetRootElement(doc), o, id);
    if (!target) {
        if (!o.ReferenceId.isEmpty())
            throw EXmlSignatureError(QStringLiteral("Elemento com Id \"%1\" não encontrado no XML.").arg(o.ReferenceId));
        if (!o.ElementName.isEmpty())
            throw EXmlSignatureError(QStringLiteral("Elemento <%1> com atributo Id não encontrado no XML.").arg(o.ElementName));
        throw EXmlSignatureError(QStringLiteral("Nenhum elemento com atributo Id encontrado no XML para assinar."));
    }
    if (dups.contains(id)) throw EXmlSignatureError(QStringLiteral("O Id \"%1\" aparece em mais de um elemento do XML.").arg(id));

    const bool sha256 = o.Algorithm == TSignatureAlgorithm::RsaSha256;
    // The signature becomes the last child of the target's parent: <a><b Id="1"/></a> ends as
    // <a><b Id="1"/><Signature/></a>, the place VerifyEnvelopedSignatureDocument looks in. A
    // target that is the root has no parent element, so the signature goes inside it.
    xmlNodePtr parent = (target->parent && target->parent->type == XML_ELEMENT_NODE) ? target->parent : target;
    // Created without a namespace because the declaration needs a node to stand on. With a null
    // prefix it becomes the default namespace, and the children below share the same ns.
    xmlNodePtr sig = xmlNewDocNode(doc, nullptr, xmlSecNodeSignature, nullptr);
    xmlNsPtr ns = xmlNewNs(sig, xmlSecDSigNs, nullptr);
    xmlSetNs(sig, ns);
    xmlAddChild(parent, sig);
    // Appends in call order, so the sequence of calls below fixes the order of the elements, which
    // the signature schema and SignatureFormProblem rely on.
    auto child = [&](xmlNodePtr p, const xmlChar* name) {
        xmlNodePtr n = xmlNewDocNode(doc, ns, name, nullptr);
        xmlAddChild(p, n);
        return n;
    };
    xmlNodePtr signedInfo = child(sig, xmlSecNodeSignedInfo);
    xmlSetProp(child(signedInfo, xmlSecNodeCanonicalizationMethod), xmlSecAttrAlgorithm, xmlSecHrefC14N);
    xmlSetProp(child(signedInfo, xmlSecNodeSignatureMethod), xmlSecAttrAlgorithm,
               sha256 ? xmlSecHrefRsaSha256 : xmlSecHrefRsaSha1);
    xmlNodePtr ref = child(signedInfo, xmlSecNodeReference);
    const QByteArray uri = (QLatin1Char('#') + id).toUtf8();
    xmlSetProp(ref, xmlSecAttrURI, X(uri.constData()));
    xmlNodePtr transforms = child(ref, xmlSecNodeTransforms);
    // The enveloped transform leaves the signature itself out of what is digested, and C14N then
    // turns the remaining nodes into bytes.
    xmlSetProp(child(transforms, xmlSecNodeTransform), xmlSecAttrAlgorithm, xmlSecHrefEnveloped);
    xmlSetProp(child(transforms, xmlSecNodeTransform), xmlSecAttrAlgorithm, xmlSecHrefC14N);
    xmlSetProp(child(ref, xmlSecNodeDigestMethod), xmlSecAttrAlgorithm, sha256 ? xmlSecHrefSha256 : xmlSecHrefSha1);
    // Left empty, as is SignatureValue below: xmlSecDSigCtxSign finds the two nodes and fills them
    // in.
    child(ref, xmlSecNodeDigestValue);
    child(sig, xmlSecNodeSignatureValue);

    g_errors.clear();
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // The context destroys its signKey along with itself, so it gets a duplicate and the signer's
    // key stays usable for the next document.
    ctx->signKey = xmlSecKeyDuplicate(d->key);
    const int rc = ctx->signKey ? xmlSecDSigCtxSign(ctx, sig) : -1;
    xmlSecDSigCtxDestroy(ctx);
    if (rc < 0) {
        // xmlFreeNode does not detach a node, so it is unlinked first; the document is then left
        // without a half-made signature.
        xmlUnlinkNode(sig);
        xmlFreeNode(sig);
        throw EXmlSignatureError(QStringLiteral("Falha ao assinar o XML: %1").arg(TakeErrors()));
    }
    // KeyInfo may be added after signing: SignedInfo does not cover it, and the signature is
    // either outside the target or cut out by the enveloped transform. The value therefore still
    // verifies.
    if (o.IncludeCertificate) {
        const QByteArray cert = CertBase64(SignerCert(d->key));
        xmlNodePtr certNode = child(child(child(sig, xmlSecNodeKeyInfo), xmlSecNodeX509Data), xmlSecNodeX509Certificate);
        xmlNodeSetContent(certNode, X(cert.constData()));
    }
}

// ---- verifying ----------------------------------------------------------------------

namespace {
// What both verifications start from: the document's Ids registered (the repeated ones
// returned) and its signatures found in document order; false, with the reason, for an
// empty document.
bool ReadSignatures(_xmlDoc* doc, TXmlVerifyResult& r, QSet<QString>& dups, QList<xmlNodePtr>& sigs)
{
    // Callers may bring a tree they parsed themselves, so the library may not have been started
    // yet.
    EnsureInit();
    if (!doc || !xmlDocGetRootElement(doc)) {
        r.Reason = QStringLiteral("Documento XML vazio.");
        return false;
    }
    dups = RegisterIds(doc);
    FindSignatures(xmlDocGetRootElement(doc), sigs);
    r.SignatureCount = int(sigs.size());
    return true;
}
} // namespace

TXmlVerifyResult VerifyXmlSignature(const QString& xml, const QStringList& trustedCertFiles, qint64 at)
{
    DocGuard g{ParseXmlForSignature(xml)};
    return VerifyXmlSignatureDocument(g.doc, trustedCertFiles, at);
}

// Checks all the signatures found, in document order, and Valid needs every one to pass. With no
// certificate files it proves only that the content matches the key carried in the signature, not
// who vouches for that key.
TXmlVerifyResult VerifyXmlSignatureDocument(_xmlDoc* doc, const QStringList& trustedCertFiles, qint64 at)
{
    TXmlVerifyResult r;
    QSet<QString> dups;
    QList<xmlNodePtr> sigs;
    if (!ReadSignatures(doc, r, dups, sigs)) return r;
    if (sigs.isEmpty()) {
        r.Reason = QStringLiteral("O XML não contém assinatura digital.");
        return r;
    }
    for (xmlNodePtr sig : sigs) {
        for (xmlNodePtr n = xmlSecFindNode(sig, xmlSecNodeSignedInfo, xmlSecDSigNs) ? xmlSecFindNode(sig, xmlSecNodeSignedInfo, xmlSecDSigNs)->children : nullptr; n; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, xmlSecNodeReference) == 0) {
                xmlChar* u = xmlGetProp(n, xmlSecAttrURI);
                QString uri = Q(u);
                xmlFree(u);
                // "#A1" is stored as "A1", the form in which dups holds the Ids, so the two can be
                // compared below.
                if (uri.startsWith(QLatin1Char('#'))) uri.remove(0, 1);
                r.ReferenceIds << uri;
                if (xmlNodePtr dv = xmlSecFindNode(n, xmlSecNodeDigestValue, xmlSecDSigNs)) {
                    xmlChar* t = xmlNodeGetContent(dv);
                    // White space is removed, so a digest wrapped over several lines compares
                    // equal to the same digest written on one.
                    r.DigestValues.insert(uri, Q(t).simplified().remove(QLatin1Char(' ')));
                    xmlFree(t);
                }
            }
        }
    }
    // The key comes from the certificate only, wherever in KeyInfo anything else stands.
    for (xmlNodePtr sig : sigs) {
        // A signature without KeyInfo gives an empty list and passes this loop; xmlsec decides
        // about it later.
        for (xmlNodePtr n : ElementChildren(xmlSecFindNode(sig, xmlSecNodeKeyInfo, xmlSecDSigNs))) {
            if (!IsDsig(n, xmlSecNodeX509Data)) {
                r.Reason = QStringLiteral("A assinatura digital não pôde ser verificada: KeyInfo traz <%1>; só o certificado (X509Data) é admitido.").arg(NameOf(n));
                return r;
            }
        }
    }
    for (const QString& id : r.ReferenceIds) {
        if (dups.contains(id)) {
            r.Reason = QStringLiteral("O Id \"%1\" aparece em mais de um elemento: a assinatura é ambígua.").arg(id);
            return r;
        }
    }

    xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
    if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0) {
        if (mngr) xmlSecKeysMngrDestroy(mngr);
        throw EXmlSignatureError(QStringLiteral("Não foi possível preparar a verificação de assinatura."));
    }
    for (const QString& f : trustedCertFiles) {
        const QByteArray p = QFile::encodeName(f);
        // The files must be PEM here, unlike in LoadTrustMaterial. One bad file stops the whole
        // verification, and the manager is destroyed by hand because no guard holds it.
        if (!QFile::exists(f) || xmlSecCryptoAppKeysMngrCertLoad(mngr, p.constData(), xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted) < 0) {
            xmlSecKeysMngrDestroy(mngr);
            TakeErrors();
            throw EXmlSignatureError(QStringLiteral("Certificado confiável inválido ou ausente: %1").arg(f));
        }
    }
    // Starts true and is cleared by the first failure. This rests on the earlier return for an
    // empty list; without that, a document with no signature would come out valid.
    r.Valid = true;
    for (xmlNodePtr sig : sigs) {
        g_errors.clear();
        // A context serves for one verification, so each signature gets a new one, with the limits
        // applied again.
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
        LockContext(ctx);
        // With no certificates to build on, a chain check would refuse every signer, so it is
        // switched off for this case.
        if (trustedCertFiles.isEmpty()) ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        if (at > 0) ctx->keyInfoReadCtx.certsVerificationTime = static_cast<time_t>(at);
        const int rc = xmlSecDSigCtxVerify(ctx, sig);
        // Two results are needed: rc below zero means the signature could not be processed, while
        // rc zero with another status means it was processed and did not match. The two get
        // different reasons below.
        const bool ok = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
        // The certificate whose key the signature was checked with, not merely the first
        // one KeyInfo lists: another could name someone else.
        if (r.SignerCertificate.isEmpty() && ok && ctx->signKey) {
            if (X509* c = SignerCert(ctx->signKey)) {
                r.SignerCertificate = CertDer(c);
                r.SignerSubject = SubjectOf(c);
            }
        }
        // The signer's certificate belongs to ctx->signKey, so it had to be copied before this.
        xmlSecDSigCtxDestroy(ctx);
        // Falls back on the name in the carried certificate, even for a signature that failed.
        // While SignerCertificate is empty, the subject is a claim and not a checked identity.
        if (r.SignerSubject.isEmpty()) r.SignerSubject = SubjectFromKeyInfo(sig);
        if (!ok) {
            r.Valid = false;
            const QString errs = TakeErrors();
            r.Reason = rc < 0 ? QStringLiteral("A assinatura digital não pôde ser verificada: %1").arg(errs)
                              : QStringLiteral("A assinatura digital não confere: o documento foi alterado depois de assinado.");
            // Leaves the loop instead of returning, so that the manager is still destroyed below.
            break;
        }
    }
    xmlSecKeysMngrDestroy(mngr);
    return r;
}

TXmlVerifyResult VerifyEnvelopedSignature(const QString& xml, const QString& referenceId)
{
    DocGuard g{ParseXmlForSignature(xml)};
    return VerifyEnvelopedSignatureDocument(g.doc, referenceId);
}

// Stricter than VerifyXmlSignatureDocument: the caller says which element must be covered, the
// signature must stand in one given place and have one given form, and both are tested before any
// cryptography runs. Other signatures in the document are counted but not checked.
TXmlVerifyResult VerifyEnvelopedSignatureDocument(_xmlDoc* doc, const QString& referenceId)
{
    TXmlVerifyResult r;
    QSet<QString> dups;
    QList<xmlNodePtr> sigs;
    if (!ReadSignatures(doc, r, dups, sigs)) return r;
    if (dups.contains(referenceId)) {
        r.Reason = QStringLiteral("O Id \"%1\" aparece em mais de um elemento: a assinatura é ambígua.").arg(referenceId);
        return r;
    }
    const QByteArray idUtf8 = referenceId.toUtf8();
    // xmlGetID gives the attribute that ReadSignatures registered, and its parent is the element.
    // An empty referenceId is not looked up and ends in the "not found" answer.
    xmlAttrPtr idAttr = referenceId.isEmpty() ? nullptr : xmlGetID(doc, X(idUtf8.constData()));
    xmlNodePtr target = idAttr ? idAttr->parent : nullptr;
    // A target that is the document's root has no parent element to hold a signature beside it, so
    // it is answered as not found.
    xmlNodePtr parent = target && target->parent && target->parent->type == XML_ELEMENT_NODE ? target->parent : nullptr;
    if (!parent) {
        r.Reason = QStringLiteral("Elemento com Id \"%1\" não encontrado no XML.").arg(referenceId);
        return r;
    }
    xmlNodePtr sig = nullptr;
    // Steps back over trailing white space and comments to the last element. With <b Id="1"/>,
    // <Signature/> and a line break the signature is found; with a further element after it, the
    // document is refused.
    for (xmlNodePtr n = parent->last; n && !sig; n = n->prev)
        if (n->type == XML_ELEMENT_NODE) sig = n;
    if (!IsDsig(sig, xmlSecNodeSignature)) {
        r.Reason = QStringLiteral("O XML não contém assinatura digital.");
        r.FormProblem = QStringLiteral("a assinatura deve ser o último elemento de <%1>.").arg(NameOf(parent));
        return r;
    }
    r.FormProblem = SignatureFormProblem(sig, referenceId);
    if (!r.FormProblem.isEmpty()) {
        r.Reason = QStringLiteral("A assinatura digital não segue o leiaute: ") + r.FormProblem;
        return r;
    }
    // The form check has already established that the one reference is "#" plus this id.
    r.ReferenceIds << referenceId;
    if (xmlNodePtr dv = xmlSecFindNode(sig, xmlSecNodeDigestValue, xmlSecDSigNs)) {
        xmlChar* t = xmlNodeGetContent(dv);
        r.DigestValues.insert(referenceId, Q(t).simplified().remove(QLatin1Char(' ')));
        xmlFree(t);
    }
    // The form check left X509Data as the one child of KeyInfo, with nothing but certificates in
    // it. All are returned in their order, so they can serve as the carried list of
    // VerifyCertificateChain.
    for (xmlNodePtr n : ElementChildren(ElementChildren(xmlSecFindNode(sig, xmlSecNodeKeyInfo, xmlSecDSigNs)).value(0))) {
        xmlChar* content = xmlNodeGetContent(n);
        r.CarriedCertificates << QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(content)).simplified().replace(' ', ""));
        xmlFree(content);
    }

    xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
    if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0) {
        if (mngr) xmlSecKeysMngrDestroy(mngr);
        throw EXmlSignatureError(QStringLiteral("Não foi possível preparar a verificação de assinatura."));
    }
    g_errors.clear();
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
    LockContext(ctx);
    // Which authority vouches for the certificate is VerifyCertificateChain's to judge.
    ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    const int rc = xmlSecDSigCtxVerify(ctx, sig);
    // True says that the content matches the signature and the carried key. Whether the
    // certificate was in force, revoked or issued by a known authority is not part of it.
    r.Valid = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    if (r.Valid && ctx->signKey) {
        if (X509* c = SignerCert(ctx->signKey)) {
            r.SignerCertificate = CertDer(c);
            r.SignerSubject = SubjectOf(c);
        }
    }
    xmlSecDSigCtxDestroy(ctx);
    xmlSecKeysMngrDestroy(mngr);
    if (r.SignerSubject.isEmpty()) r.SignerSubject = SubjectFromKeyInfo(sig);
    // Read on success as well, which empties the list for the next operation on this thread.
    const QString errs = TakeErrors();
    if (!r.Valid)
        r.Reason = rc < 0 ? QStringLiteral("A assinatura digital não pôde ser verificada: %1").arg(errs)
                          : QStringLiteral("A assinatura digital não confere: o documento foi alterado depois de assinado.");
    return r;
}

// Sorts certificates and revocation lists into DER bytes that hold no OpenSSL object, so the
// result can be kept and reused. A file may be a PEM bundle, one DER certificate or one DER
// revocation list, and one that yields nothing raises an error.
TTrustMaterial LoadTrustMaterial(const QStringList& files)
{
    EnsureInit();
    TTrustMaterial m;
    const auto add = [&](X509* c) {
        const QByteArray der = CertDer(c);
        // A root is a certificate that names itself as issuer and is signed by its own key.
        EVP_PKEY* k = X509_get0_pubkey(c);
        // Equal names alone prove little, as anyone can write them, so the signature is checked
        // with the certificate's own key. A certificate that names itself but was signed by
        // another key goes to Intermediates, which never anchor a chain.
        const bool root = X509_NAME_cmp(X509_get_subject_name(c), X509_get_issuer_name(c)) == 0 && k && X509_verify(c, k) == 1;
        (root ? m.Roots : m.Intermediates) << der;
    };
    const auto addCrl = [&](X509_CRL* crl) {
        unsigned char* der = nullptr;
        const int len = i2d_X509_CRL(crl, &der);
        if (len > 0) m.Crls << QByteArray(reinterpret_cast<const char*>(der), len);
        OPENSSL_free(der);
    };
    for (const QString& f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) throw EXmlSignatureError(QStringLiteral("Certificado confiável inválido ou ausente: %1").arg(f));
        // At most 16 MiB of a file is read; anything beyond is ignored.
        const QByteArray bytes = file.read(16 * 1024 * 1024);
        int found = 0;
        // The marker is searched for anywhere in the file, since PEM bundles may carry plain text
        // ahead of the first block.
        if (bytes.contains("-----BEGIN")) {
            BIO* bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
            STACK_OF(X509_INFO)* infos = PEM_X509_INFO_read_bio(bio, nullptr, nullptr, nullptr);
            // A bundle with a damaged block gives null for the whole list, so nothing is counted
            // and the file is refused below instead of being half loaded.
            for (int i = 0; infos && i < sk_X509_INFO_num(infos); ++i) {
                X509_INFO* info = sk_X509_INFO_value(infos, i);
                if (info->x509) add(info->x509), ++found;
                if (info->crl) addCrl(info->crl), ++found;
            }
            sk_X509_INFO_pop_free(infos, X509_INFO_free);
            BIO_free(bio);
        } else {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.constData());
            if (X509* c = d2i_X509(nullptr, &p, bytes.size())) {
                add(c), ++found;
                X509_free(c);
            } else {
                // The pointer is set back to the start, because the attempt to read a certificate
                // may have moved it.
                p = reinterpret_cast<const unsigned char*>(bytes.constData());
                if (X509_CRL* crl = d2i_X509_CRL(nullptr, &p, bytes.size())) {
                    addCrl(crl), ++found;
                    X509_CRL_free(crl);
                }
            }
        }
        // Failed attempts, such as reading a revocation list as a certificate, leave entries in
        // OpenSSL's per-thread error queue that a later call could mistake for its own.
        ERR_clear_error();
        if (found == 0) throw EXmlSignatureError(QStringLiteral("Certificado confiável inválido ou ausente: %1").arg(f));
    }
    return m;
}

namespace {
// A missing revocation list is no refusal (only the lists placed in the folder are used),
// nor is one past its next update: what it lists as revoked still is.
int ChainCallback(int ok, X509_STORE_CTX* ctx)
{
    // OpenSSL also calls this for checks that passed. For a failure, returning 1 carries on with
    // the chain and returning 0 ends it, as happens with a revoked certificate.
    if (ok) return ok;
    switch (X509_STORE_CTX_get_error(ctx)) {
    case X509_V_ERR_UNABLE_TO_GET_CRL:
    case X509_V_ERR_CRL_HAS_EXPIRED:
    case X509_V_ERR_CRL_NOT_YET_VALID:
        // The error is reset as well as overridden, so a tolerated one is not left behind as the
        // result of the verification.
        X509_STORE_CTX_set_error(ctx, X509_V_OK);
        return 1;
    default:
        return ok;
    }
}
} // namespace

// Builds a chain from the leaf up to one of trust.Roots. The certificates carried by the signature
// only help to bridge the gap and can never anchor the chain, so a signer cannot bring an
// authority of its own.
TCertificateChainCheck VerifyCertificateChain(const QByteArray& leaf, const QList<QByteArray>& carried, const TTrustMaterial& trust, qint64 at)
{
    EnsureInit();
    TCertificateChainCheck r;
    X509* cert = X509FromDer(leaf);
    if (!cert) {
        r.Reason = QStringLiteral("certificado ilegível");
        return r;
    }
    X509_STORE* store = X509_STORE_new();
    STACK_OF(X509)* untrusted = sk_X509_new_null();
    for (const QByteArray& d : trust.Roots)
        if (X509* c = X509FromDer(d)) {
            // The store takes its own reference, so the local one is released at once. The
            // revocation lists below follow the same rule.
            X509_STORE_add_cert(store, c);
            X509_free(c);
        }
    for (const QByteArray& d : trust.Crls) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(d.constData());
        if (X509_CRL* crl = d2i_X509_CRL(nullptr, &p, d.size())) {
            X509_STORE_add_crl(store, crl);
            X509_CRL_free(crl);
        }
    }
    // The leaf is left out because it is given to the context as the certificate to check. Pushing
    // hands each object to the stack, which sk_X509_pop_free releases at the end; unreadable
    // entries are skipped.
    for (const QList<QByteArray>* l : {&carried, &trust.Intermediates})
        for (const QByteArray& d : *l)
            if (d != leaf)
                if (X509* c = X509FromDer(d)) sk_X509_push(untrusted, c);
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    bool ok = ctx && X509_STORE_CTX_init(ctx, store, cert, untrusted) == 1;
    if (ok) {
        X509_VERIFY_PARAM* p = X509_STORE_CTX_get0_param(ctx);
        // Checks validity periods as of that moment, so a signature made while the certificate was
        // in force can still pass after it expires. Zero or less means the current time.
        if (at > 0) X509_VERIFY_PARAM_set_time(p, static_cast<time_t>(at));
        // Revocation is looked at only when there is some list to consult. CHECK_ALL extends it
        // from the leaf to the issuers above it.
        if (!trust.Crls.isEmpty()) X509_VERIFY_PARAM_set_flags(p, X509_V_FLAG_CRL_CHECK | X509_V_FLAG_CRL_CHECK_ALL);
        X509_STORE_CTX_set_verify_cb(ctx, ChainCallback);
        ok = X509_verify_cert(ctx) == 1;
        if (!ok) {
            const int e = X509_STORE_CTX_get_error(ctx);
            r.Revoked = e == X509_V_ERR_CERT_REVOKED;
            r.Reason = QString::fromUtf8(X509_verify_cert_error_string(e));
        }
    }
    // Asked only once the chain holds. A certificate without the key usage extension passes; one
    // that has it needs digital signature or non-repudiation, so key encipherment alone is
    // refused.
    if (ok && (X509_get_extension_flags(cert) & EXFLAG_KUSAGE) && !(X509_get_key_usage(cert) & (KU_DIGITAL_SIGNATURE | KU_NON_REPUDIATION))) {
        ok = false;
        r.Reason = QStringLiteral("o uso da chave do certificado não inclui assinatura digital");
    }
    r.Valid = ok;
    // Context, stack and store are released in this order because the context refers to the other
    // two and to cert.
    X509_STORE_CTX_free(ctx);
    sk_X509_pop_free(untrusted, X509_free);
    X509_STORE_free(store);
    X509_free(cert);
    ERR_clear_error();
    return r;
}

namespace {

qint64 EpochOf(const ASN1_TIME* t)
{
    struct tm tm {};
    // A missing or unreadable time gives 0. timegm reads the fields as UTC whatever the machine's
    // zone, so 1970-01-01 00:01:00 gives 60.
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return 0;
    return static_cast<qint64>(timegm(&tm));
}

QString DigitsOfAsn1(const ASN1_TYPE* v)
{
    if (!v) return QString();
    const ASN1_STRING* s = nullptr;
    // Four string types are read; any other type gives an empty string, which then fails the
    // length tests of the caller.
    switch (v->type) {
    case V_ASN1_OCTET_STRING: s = v->value.octet_string; break;
    case V_ASN1_PRINTABLESTRING: s = v->value.printablestring; break;
    case V_ASN1_UTF8STRING: s = v->value.utf8string; break;
    case V_ASN1_IA5STRING: s = v->value.ia5string; break;
    default: return QString();
    }
    // ASN.1 strings need not end in a zero byte, so the length is passed explicitly.
    const QString t = QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s));
    QString d;
    // Punctuation is dropped: "12.345/6" gives "123456".
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}

} // namespace

// Reads what a certificate says about itself. Valid here means that the bytes could be decoded,
// not that the dates, the issuer or the revocation state were checked.
TCertificateInfo DescribeCertificate(const QByteArray& der)
{
    TCertificateInfo i;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = der.isEmpty() ? nullptr : d2i_X509(nullptr, &p, der.size());
    if (!cert) return i;
    i.Valid = true;
    i.Subject = SubjectOf(cert);
    X509_NAME* nome = X509_get_subject_name(cert);
    // Starting after -1 finds the first common name; if the subject holds several, the later ones
    // are not read.
    const int pos = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    if (pos >= 0) {
        unsigned char* utf8 = nullptr;
        // Converts whatever string type the certificate uses into a newly allocated UTF-8 buffer,
        // which must be freed here. A negative length means that the conversion failed and leaves
        // CommonName empty.
        const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, pos)));
        if (len >= 0) i.CommonName = QString::fromUtf8(reinterpret_cast<const char*>(utf8), len);
        OPENSSL_free(utf8);
    }
    i.NotBefore = EpochOf(X509_get0_notBefore(cert));
    i.NotAfter = EpochOf(X509_get0_notAfter(cert));
    if (auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr))) {
        for (int k = 0; k < sk_GENERAL_NAME_num(nomes); ++k) {
            const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, k);
            // Other kinds of alternative name, such as mail addresses and host names, are skipped;
            // the otherName member read below exists only for this kind.
            if (g->type != GEN_OTHERNAME) continue;
            char oid[64] = {};
            // The final 1 asks for dotted numbers instead of a registered name, which is what the
            // comparisons below expect.
            OBJ_obj2txt(oid, sizeof oid, g->d.otherName->type_id, 1);
            // Values too short for their number are ignored. For the personal entry 19 digits are
            // needed, 8 + 11: positions 0 to 7 are passed over and 8 to 18 taken, and whatever
            // follows is dropped.
            const QString digitos = DigitsOfAsn1(g->d.otherName->value);
            if (qstrcmp(oid, "2.16.76.1.3.3") == 0 && digitos.size() >= 14) i.IcpCnpj << digitos.left(14);
            // Birth date (8 digits) then the CPF (11).
            if (qstrcmp(oid, "2.16.76.1.3.1") == 0 && digitos.size() >= 19) i.IcpCpf << digitos.mid(8, 11);
        }
        GENERAL_NAMES_free(nomes);
    }
    X509_free(cert);
    return i;
}
