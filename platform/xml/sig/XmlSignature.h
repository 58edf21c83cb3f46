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
};

// Verifies every <Signature> of the document with the certificate it carries. With
// trustedCertFiles (PEM), that certificate must also chain to one of them.
// Malformed XML raises EXmlParseError; a document without a signature, or with one
// that does not match, gives Valid=false and the reason.
// `at` (seconds since 1970, 0: now) is the moment the chain must hold: a document is judged
// by the certificates valid when it was signed, not when it is read.
TXmlVerifyResult VerifyXmlSignature(const QString& xml, const QStringList& trustedCertFiles = QStringList(), qint64 at = 0);
TXmlVerifyResult VerifyXmlSignatureDocument(_xmlDoc* doc, const QStringList& trustedCertFiles = QStringList(), qint64 at = 0);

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
