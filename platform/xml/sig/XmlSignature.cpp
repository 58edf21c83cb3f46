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
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <mutex>

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
QString Q(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// xmlsec reports through a callback; keep the last few lines to explain a failure.
thread_local QStringList g_errors;

void CollectXmlSecError(const char* /*file*/, int /*line*/, const char* func, const char* errorObject,
                        const char* errorSubject, int reason, const char* msg)
{
    QString s = QString::fromUtf8(func ? func : "xmlsec");
    if (errorSubject && *errorSubject) s += QStringLiteral(" [%1]").arg(QString::fromUtf8(errorSubject));
    if (msg && *msg) s += QStringLiteral(": ") + QString::fromUtf8(msg);
    s += QStringLiteral(" (%1)").arg(reason);
    (void)errorObject;
    g_errors.append(s);
    while (g_errors.size() > 4) g_errors.removeFirst();
}

QString TakeErrors()
{
    const QString s = g_errors.join(QStringLiteral("; "));
    g_errors.clear();
    return s;
}

void EnsureInit()
{
    static const bool ok = [] {
        xmlInitParser();
        if (xmlSecInit() < 0) return false;
        if (xmlSecCheckVersion() != 1) return false;
        if (xmlSecCryptoAppInit(nullptr) < 0) return false;
        if (xmlSecCryptoInit() < 0) return false;
        xmlSecErrorsSetCallback(CollectXmlSecError);
        // Signature and digest values without line breaks: the documents stay compact.
        xmlSecBase64SetDefaultLineSize(0);
        return true;
    }();
    if (!ok) throw EXmlSignatureError(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura XML (xmlsec)."));
}

bool IsIdName(const xmlChar* name)
{
    return xmlStrcmp(name, X("Id")) == 0 || xmlStrcmp(name, X("ID")) == 0 || xmlStrcmp(name, X("id")) == 0;
}

QString AttrValue(xmlDocPtr doc, xmlAttrPtr a)
{
    xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
    const QString s = Q(v);
    xmlFree(v);
    return s;
}

// Declares every Id attribute as an XML ID, so that "#id" references resolve.
// Values seen more than once go into dups.
void RegisterIds(xmlDocPtr doc, xmlNodePtr node, QSet<QString>& seen, QSet<QString>& dups)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (!IsIdName(a->name)) continue;
            const QString v = AttrValue(doc, a);
            if (seen.contains(v)) {
                dups.insert(v);
                continue;
            }
            seen.insert(v);
            const QByteArray u = v.toUtf8();
            if (!xmlGetID(doc, X(u.constData()))) xmlAddID(nullptr, doc, X(u.constData()), a);
        }
        RegisterIds(doc, n->children, seen, dups);
    }
}

QSet<QString> RegisterIds(xmlDocPtr doc)
{
    QSet<QString> seen, dups;
    RegisterIds(doc, xmlDocGetRootElement(doc), seen, dups);
    return dups;
}

xmlNodePtr FindTarget(xmlDocPtr doc, xmlNodePtr node, const TXmlSignOptions& o, QString& id)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (!IsIdName(a->name)) continue;
            const QString v = AttrValue(doc, a);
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
    X509_NAME_print_ex(bio, X509_get_subject_name(cert), 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    const QString s = QString::fromUtf8(data, int(len));
    BIO_free(bio);
    return s;
}

X509* SignerCert(xmlSecKeyPtr key)
{
    xmlSecKeyDataPtr x = xmlSecKeyGetData(key, xmlSecOpenSSLKeyDataX509Id);
    if (!x) return nullptr;
    if (X509* c = xmlSecOpenSSLKeyDataX509GetKeyCert(x)) return c;
    return xmlSecOpenSSLKeyDataX509GetCertsSize(x) > 0 ? xmlSecOpenSSLKeyDataX509GetCert(x, 0) : nullptr;
}

QByteArray CertDer(X509* cert)
{
    unsigned char* der = nullptr;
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
    const QByteArray b = QByteArray(reinterpret_cast<const char*>(der), len).toBase64();
    OPENSSL_free(der);
    return b;
}

QByteArray CertificateFromKeyInfo(xmlNodePtr sig)
{
    xmlNodePtr certNode = xmlSecFindNode(sig, xmlSecNodeX509Certificate, xmlSecDSigNs);
    if (!certNode) return QByteArray();
    xmlChar* content = xmlNodeGetContent(certNode);
    const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(content)).simplified().replace(' ', ""));
    xmlFree(content);
    return der;
}

QString SubjectFromKeyInfo(xmlNodePtr sig)
{
    const QByteArray der = CertificateFromKeyInfo(sig);
    if (der.isEmpty()) return QString();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = d2i_X509(nullptr, &p, der.size());
    const QString s = SubjectOf(cert);
    X509_free(cert);
    return s;
}

struct DocGuard {
    xmlDocPtr doc;
    ~DocGuard() { if (doc) xmlFreeDoc(doc); }
};

bool HasDeclaration(const QString& xml)
{
    QString t = xml;
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    return t.trimmed().startsWith(QLatin1String("<?xml"));
}

void SilentXmlError(void*, xmlErrorPtr) {}

}  // namespace

// ---- parsing and serialising -------------------------------------------------------

_xmlDoc* ParseXmlForSignature(const QString& xml)
{
    EnsureInit();
    QByteArray utf8 = xml.toUtf8();
    if (utf8.startsWith("\xEF\xBB\xBF")) utf8.remove(0, 3);
    if (utf8.trimmed().isEmpty()) throw EXmlParseError(QStringLiteral("XML mal formado: o documento está vazio."), 0, 0);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw EXmlSignatureError(QStringLiteral("Memória insuficiente para ler o XML."));
    const xmlStructuredErrorFunc oldFunc = xmlStructuredError;
    void* const oldCtx = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, SilentXmlError);
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, utf8.constData(), utf8.size(), "documento.xml", "UTF-8", XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(oldCtx, oldFunc);
    const bool wellFormed = ctxt->wellFormed;
    if (!doc || !wellFormed) {
        xmlErrorPtr e = xmlCtxtGetLastError(ctxt);
        const int line = e ? e->line : 0;
        const int col = e ? e->int2 : 0;
        const QString why = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("erro de sintaxe");
        if (doc) xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw EXmlParseError(QStringLiteral("XML mal formado na linha %1, coluna %2: %3").arg(line).arg(col).arg(why), line, col);
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

QString SerializeXmlForSignature(_xmlDoc* doc, bool withDeclaration)
{
    QByteArray out;
    if (withDeclaration) out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_AS_XML | XML_SAVE_NO_DECL);
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type == XML_DTD_NODE) continue;
        xmlSaveTree(save, n);
    }
    xmlSaveClose(save);
    out += QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return QString::fromUtf8(out);
}

// ---- signing ------------------------------------------------------------------------

struct TXmlSigner::Impl {
    xmlSecKeyPtr key = nullptr;
    ~Impl() { if (key) xmlSecKeyDestroy(key); }
    void Set(xmlSecKeyPtr k)
    {
        if (key) xmlSecKeyDestroy(key);
        key = k;
    }
};

TXmlSigner::TXmlSigner() : d(std::make_unique<Impl>()) {}
TXmlSigner::~TXmlSigner() = default;

bool TXmlSigner::HasKey() const { return d->key != nullptr; }

QString TXmlSigner::CertificateSubject() const { return d->key ? SubjectOf(SignerCert(d->key)) : QString(); }

void TXmlSigner::LoadPkcs12(const QString& path, const QString& password)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EXmlSignatureError(QStringLiteral("Certificado digital não encontrado: %1").arg(path));
    LoadPkcs12Data(f.readAll(), password);
}

namespace {
// Opening a PKCS#12 file runs its key derivation (thousands of rounds), which costs more
// than signing a whole note: every note and event is signed with the company's one
// certificate. What opened once is kept in this process's memory, by a digest of the
// file's bytes and the password (neither is kept), and each signer takes a copy; a
// file that changed, another password or one that failed to open is opened anew.
struct ChavesAbertas {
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
        ChavesAbertas& a = Abertas();
        const std::lock_guard<std::mutex> g(a.guarda);
        const auto it = a.chaves.constFind(digest);
        if (it != a.chaves.constEnd()) {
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
        TakeErrors();
        throw EXmlSignatureError(QStringLiteral("Não foi possível abrir o certificado digital: arquivo PKCS#12 inválido ou senha incorreta."));
    }
    if (!SignerCert(key)) {
        xmlSecKeyDestroy(key);
        throw EXmlSignatureError(QStringLiteral("O arquivo PKCS#12 não contém o certificado do assinante."));
    }
    if (xmlSecKeyPtr guardada = xmlSecKeyDuplicate(key)) {
        ChavesAbertas& a = Abertas();
        const std::lock_guard<std::mutex> g(a.guarda);
        if (a.chaves.size() >= 8) {
            for (xmlSecKeyPtr k : std::as_const(a.chaves)) xmlSecKeyDestroy(k);
            a.chaves.clear();
        }
        if (a.chaves.contains(digest)) xmlSecKeyDestroy(guardada);
        else a.chaves.insert(digest, guardada);
    }
    d->Set(key);
}

void TXmlSigner::LoadPem(const QString& keyPath, const QString& certPath, const QString& keyPassword)
{
    EnsureInit();
    g_errors.clear();
    if (!QFile::exists(keyPath)) throw EXmlSignatureError(QStringLiteral("Chave privada não encontrada: %1").arg(keyPath));
    if (!QFile::exists(certPath)) throw EXmlSignatureError(QStringLiteral("Certificado não encontrado: %1").arg(certPath));
    const QByteArray k = QFile::encodeName(keyPath), c = QFile::encodeName(certPath), pw = keyPassword.toUtf8();
    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoad(k.constData(), xmlSecKeyDataFormatPem,
                                              keyPassword.isEmpty() ? nullptr : pw.constData(), nullptr, nullptr);
    if (!key) {
        TakeErrors();
        throw EXmlSignatureError(QStringLiteral("Chave privada inválida ou senha incorreta: %1").arg(keyPath));
    }
    if (xmlSecCryptoAppKeyCertLoad(key, c.constData(), xmlSecKeyDataFormatPem) < 0) {
        xmlSecKeyDestroy(key);
        TakeErrors();
        throw EXmlSignatureError(QStringLiteral("Certificado inválido: %1").arg(certPath));
    }
    d->Set(key);
}

QByteArray TXmlSigner::SignData(const QByteArray& data, TSignatureAlgorithm algorithm) const
{
    EnsureInit();
    if (!d->key) throw EXmlSignatureError(QStringLiteral("Nenhum certificado digital carregado para assinar."));
    EVP_PKEY* chave = xmlSecOpenSSLEvpKeyDataGetEvp(xmlSecKeyGetValue(d->key));
    if (!chave) throw EXmlSignatureError(QStringLiteral("O certificado digital carregado não tem chave privada."));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const EVP_MD* md = algorithm == TSignatureAlgorithm::RsaSha256 ? EVP_sha256() : EVP_sha1();
    size_t tamanho = 0;
    QByteArray assinatura;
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
    return SerializeXmlForSignature(g.doc, HasDeclaration(xml));
}

void TXmlSigner::SignDocument(_xmlDoc* doc, const TXmlSignOptions& o) const
{
    EnsureInit();
    if (!d->key) throw EXmlSignatureError(QStringLiteral("Nenhum certificado digital carregado para assinar o XML."));
    if (!doc || !xmlDocGetRootElement(doc)) throw EXmlSignatureError(QStringLiteral("Documento XML vazio."));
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
    xmlNodePtr parent = (target->parent && target->parent->type == XML_ELEMENT_NODE) ? target->parent : target;
    xmlNodePtr sig = xmlNewDocNode(doc, nullptr, xmlSecNodeSignature, nullptr);
    xmlNsPtr ns = xmlNewNs(sig, xmlSecDSigNs, nullptr);
    xmlSetNs(sig, ns);
    xmlAddChild(parent, sig);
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
    xmlSetProp(child(transforms, xmlSecNodeTransform), xmlSecAttrAlgorithm, xmlSecHrefEnveloped);
    xmlSetProp(child(transforms, xmlSecNodeTransform), xmlSecAttrAlgorithm, xmlSecHrefC14N);
    xmlSetProp(child(ref, xmlSecNodeDigestMethod), xmlSecAttrAlgorithm, sha256 ? xmlSecHrefSha256 : xmlSecHrefSha1);
    child(ref, xmlSecNodeDigestValue);
    child(sig, xmlSecNodeSignatureValue);

    g_errors.clear();
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = xmlSecKeyDuplicate(d->key);
    const int rc = ctx->signKey ? xmlSecDSigCtxSign(ctx, sig) : -1;
    xmlSecDSigCtxDestroy(ctx);
    if (rc < 0) {
        xmlUnlinkNode(sig);
        xmlFreeNode(sig);
        throw EXmlSignatureError(QStringLiteral("Falha ao assinar o XML: %1").arg(TakeErrors()));
    }
    if (o.IncludeCertificate) {
        const QByteArray cert = CertBase64(SignerCert(d->key));
        xmlNodePtr certNode = child(child(child(sig, xmlSecNodeKeyInfo), xmlSecNodeX509Data), xmlSecNodeX509Certificate);
        xmlNodeSetContent(certNode, X(cert.constData()));
    }
}

// ---- verifying ----------------------------------------------------------------------

TXmlVerifyResult VerifyXmlSignature(const QString& xml, const QStringList& trustedCertFiles, qint64 at)
{
    DocGuard g{ParseXmlForSignature(xml)};
    return VerifyXmlSignatureDocument(g.doc, trustedCertFiles, at);
}

TXmlVerifyResult VerifyXmlSignatureDocument(_xmlDoc* doc, const QStringList& trustedCertFiles, qint64 at)
{
    EnsureInit();
    TXmlVerifyResult r;
    if (!doc || !xmlDocGetRootElement(doc)) {
        r.Reason = QStringLiteral("Documento XML vazio.");
        return r;
    }
    const QSet<QString> dups = RegisterIds(doc);
    QList<xmlNodePtr> sigs;
    FindSignatures(xmlDocGetRootElement(doc), sigs);
    r.SignatureCount = int(sigs.size());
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
                if (uri.startsWith(QLatin1Char('#'))) uri.remove(0, 1);
                r.ReferenceIds << uri;
                if (xmlNodePtr dv = xmlSecFindNode(n, xmlSecNodeDigestValue, xmlSecDSigNs)) {
                    xmlChar* t = xmlNodeGetContent(dv);
                    r.DigestValues.insert(uri, Q(t).simplified().remove(QLatin1Char(' ')));
                    xmlFree(t);
                }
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
        if (!QFile::exists(f) || xmlSecCryptoAppKeysMngrCertLoad(mngr, p.constData(), xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted) < 0) {
            xmlSecKeysMngrDestroy(mngr);
            TakeErrors();
            throw EXmlSignatureError(QStringLiteral("Certificado confiável inválido ou ausente: %1").arg(f));
        }
    }
    r.Valid = true;
    for (xmlNodePtr sig : sigs) {
        g_errors.clear();
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
        if (trustedCertFiles.isEmpty()) ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        if (at > 0) ctx->keyInfoReadCtx.certsVerificationTime = static_cast<time_t>(at);
        const int rc = xmlSecDSigCtxVerify(ctx, sig);
        const bool ok = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
        // The certificate whose key the signature was checked with, not merely the first
        // one KeyInfo lists: another could name someone else.
        if (r.SignerCertificate.isEmpty() && ok && ctx->signKey) {
            if (X509* c = SignerCert(ctx->signKey)) {
                r.SignerCertificate = CertDer(c);
                r.SignerSubject = SubjectOf(c);
            }
        }
        xmlSecDSigCtxDestroy(ctx);
        if (r.SignerSubject.isEmpty()) r.SignerSubject = SubjectFromKeyInfo(sig);
        if (!ok) {
            r.Valid = false;
            const QString errs = TakeErrors();
            r.Reason = rc < 0 ? QStringLiteral("A assinatura digital não pôde ser verificada: %1").arg(errs)
                              : QStringLiteral("A assinatura digital não confere: o documento foi alterado depois de assinado.");
            break;
        }
    }
    xmlSecKeysMngrDestroy(mngr);
    return r;
}

namespace {

qint64 EpochOf(const ASN1_TIME* t)
{
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return 0;
    return static_cast<qint64>(timegm(&tm));
}

QString DigitsOfAsn1(const ASN1_TYPE* v)
{
    if (!v) return QString();
    const ASN1_STRING* s = nullptr;
    switch (v->type) {
    case V_ASN1_OCTET_STRING: s = v->value.octet_string; break;
    case V_ASN1_PRINTABLESTRING: s = v->value.printablestring; break;
    case V_ASN1_UTF8STRING: s = v->value.utf8string; break;
    case V_ASN1_IA5STRING: s = v->value.ia5string; break;
    default: return QString();
    }
    const QString t = QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s));
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}

} // namespace

TCertificateInfo DescribeCertificate(const QByteArray& der)
{
    TCertificateInfo i;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = der.isEmpty() ? nullptr : d2i_X509(nullptr, &p, der.size());
    if (!cert) return i;
    i.Valid = true;
    i.Subject = SubjectOf(cert);
    X509_NAME* nome = X509_get_subject_name(cert);
    const int pos = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    if (pos >= 0) {
        unsigned char* utf8 = nullptr;
        const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, pos)));
        if (len >= 0) i.CommonName = QString::fromUtf8(reinterpret_cast<const char*>(utf8), len);
        OPENSSL_free(utf8);
    }
    i.NotBefore = EpochOf(X509_get0_notBefore(cert));
    i.NotAfter = EpochOf(X509_get0_notAfter(cert));
    if (auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr))) {
        for (int k = 0; k < sk_GENERAL_NAME_num(nomes); ++k) {
            const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, k);
            if (g->type != GEN_OTHERNAME) continue;
            char oid[64] = {};
            OBJ_obj2txt(oid, sizeof oid, g->d.otherName->type_id, 1);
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
