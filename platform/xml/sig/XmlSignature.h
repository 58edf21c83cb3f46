#pragma once
// Enveloped XML signatures (XML-DSig) as the fiscal documents use them: the element
// that carries an Id attribute is referenced as "#<Id>", with the enveloped-signature
// and C14N transforms, RSA-SHA1 or RSA-SHA256, and the signer's certificate in
// KeyInfo/X509Data. The <Signature> goes in as the last child of the signed
// element's parent (after infNFe inside NFe). Text in, text out: no whitespace is
// added, so a document stays in the compact form the tax authority demands.
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

struct _xmlDoc;

class EXmlSignatureError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EXmlSignatureError"; }
};

// Text that is not well-formed XML. Message() names the line and column.
class EXmlParseError : public EXmlSignatureError {
public:
    EXmlParseError(const QString& message, int line, int column)
        : EXmlSignatureError(message), line_(line), column_(column) {}
    const char* ClassName() const override { return "EXmlParseError"; }
    int Line() const { return line_; }
    int Column() const { return column_; }

private:
    int line_;
    int column_;
};

enum class TSignatureAlgorithm { RsaSha1, RsaSha256 };

struct TXmlSignOptions {
    // Id of the element to sign. When empty, the first element named ElementName that
    // has an Id (or, with ElementName empty, the first element with an Id at all).
    QString ReferenceId;
    QString ElementName;
    TSignatureAlgorithm Algorithm = TSignatureAlgorithm::RsaSha1;
    bool IncludeCertificate = true;
};

class TXmlSigner {
public:
    TXmlSigner();
    ~TXmlSigner();
    TXmlSigner(const TXmlSigner&) = delete;
    TXmlSigner& operator=(const TXmlSigner&) = delete;

    // A1 certificate: PKCS#12 (.pfx/.p12) file or bytes with its password.
    void LoadPkcs12(const QString& path, const QString& password);
    void LoadPkcs12Data(const QByteArray& data, const QString& password);
    // PEM private key (optionally encrypted) and PEM certificate.
    void LoadPem(const QString& keyPath, const QString& certPath, const QString& keyPassword = QString());
    bool HasKey() const;
    // Subject of the signer's certificate ("CN=...,O=..."), empty without one.
    QString CertificateSubject() const;

    // Signs and returns the document. Raises EXmlParseError for malformed text and
    // EXmlSignatureError when no key is loaded or the referenced element is missing.
    QString Sign(const QString& xml, const TXmlSignOptions& options = TXmlSignOptions()) const;
    // The same on a libxml2 document, in place.
    void SignDocument(_xmlDoc* doc, const TXmlSignOptions& options = TXmlSignOptions()) const;
    // The raw signature of bytes with the loaded private key (PKCS#1 v1.5 over the digest
    // of the algorithm), as the contingency QR codes carry it. EXmlSignatureError without a
    // key or when the key cannot sign.
    QByteArray SignData(const QByteArray& data, TSignatureAlgorithm algorithm = TSignatureAlgorithm::RsaSha1) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

struct TXmlVerifyResult {
    bool Valid = false;
    int SignatureCount = 0;
    QStringList ReferenceIds;  // the "#id" targets, without "#"
    QString Reason;            // why it is not valid
    QString SignerSubject;     // subject of the certificate in KeyInfo
    QByteArray SignerCertificate;         // that certificate, DER
    QHash<QString, QString> DigestValues;  // each reference's DigestValue (Base64), by its target Id
    QList<QByteArray> CarriedCertificates;  // every X509Certificate of KeyInfo, DER (the signer's among them)
    QString FormProblem;  // what in the signature's form the layouts do not admit (nothing was computed)
};

// Verifies every <Signature> of the document with the certificate it carries. With
// trustedCertFiles (PEM), that certificate must also chain to one of them.
// Malformed XML raises EXmlParseError; a document without a signature, or with one
// that does not match, gives Valid=false and the reason.
// `at` (seconds since 1970, 0: now) is the moment the chain must hold: a document is judged
// by the certificates valid when it was signed, not when it is read.
TXmlVerifyResult VerifyXmlSignature(const QString& xml, const QStringList& trustedCertFiles = QStringList(), qint64 at = 0);
TXmlVerifyResult VerifyXmlSignatureDocument(_xmlDoc* doc, const QStringList& trustedCertFiles = QStringList(), qint64 at = 0);
// Every verification here runs locked: references only to elements of the same document,
// no KeyInfo/RetrievalMethod, only X509Data in KeyInfo, only the enveloped-signature, C14N,
// RSA-SHA1/SHA256 and SHA1/SHA256 algorithms, and xmlsec opens no URI, file or address.

// The enveloped signature of one element as the fiscal layouts place it, checked alone: the
// <Signature> that is the last element child of the parent of the element whose Id is
// `referenceId`, holding one Reference to "#" + that Id, the enveloped-signature and C14N
// transforms and KeyInfo with X509Data only. Any other form gives Valid=false and the reason
// before anything is computed. The signer's certificate is the one whose key the signature
// was checked with; its chain is not judged here (VerifyCertificateChain).
TXmlVerifyResult VerifyEnvelopedSignature(const QString& xml, const QString& referenceId);
// The same on a parsed document whose Id attributes the caller has not declared.
TXmlVerifyResult VerifyEnvelopedSignatureDocument(_xmlDoc* doc, const QString& referenceId);

// What a trust folder's files hold: self-signed certificates (the roots, the anchors), the
// certificates of intermediate authorities (chain material, trusted only through a root)
// and revocation lists. PEM (one or many blocks a file) or DER.
struct TTrustMaterial {
    QList<QByteArray> Roots;          // DER
    QList<QByteArray> Intermediates;  // DER
    QList<QByteArray> Crls;           // DER
};
// Reads the files; EXmlSignatureError naming a file that holds no certificate nor list.
TTrustMaterial LoadTrustMaterial(const QStringList& files);

// Whether `leaf` (DER) chains, through `carried` (the other certificates the signature
// brought) and the intermediates of `trust`, to one of its roots, each certificate in force
// at `at` (seconds since 1970, 0: now), the leaf's key usage (when it states one) allowing
// signatures. Where `trust` has revocation lists, a certificate one of them lists as revoked
// is refused (a list past its next update still counts); an authority without a list is not
// checked for revocation.
struct TCertificateChainCheck {
    bool Valid = false;
    bool Revoked = false;
    QString Reason;  // OpenSSL's account, when not valid
};
TCertificateChainCheck VerifyCertificateChain(const QByteArray& leaf, const QList<QByteArray>& carried, const TTrustMaterial& trust, qint64 at = 0);

// What a certificate says of its holder and validity (DER in). ICP-Brasil certificates
// carry the holder's CNPJ (OID 2.16.76.1.3.3) or, after the birth date, the CPF (2.16.76.1.3.1)
// in subjectAltName; Valid is false when the bytes are not a certificate.
struct TCertificateInfo {
    bool Valid = false;
    QString Subject;
    QString CommonName;
    QStringList IcpCnpj;     // digits only
    QStringList IcpCpf;      // digits only
    qint64 NotBefore = 0;    // seconds since 1970, UTC
    qint64 NotAfter = 0;
};
TCertificateInfo DescribeCertificate(const QByteArray& der);

// Parses text with line/column errors (no network access, no entity expansion).
// The caller frees the document with xmlFreeDoc.
_xmlDoc* ParseXmlForSignature(const QString& xml);
// Serialises without adding whitespace; keeps the XML declaration only when the
// original text had one.
QString SerializeXmlForSignature(_xmlDoc* doc, bool withDeclaration);
