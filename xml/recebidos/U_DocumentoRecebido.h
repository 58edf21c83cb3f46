#pragma once
// The check every NF-e or CT-e issued by someone else passes before it is stored, however
// it arrived (the manager's copy, a file the user picked, the distribution service), in
// this order:
//  1. one infNFe / infCte, its Id "NFe"/"CTe" + the 44-digit key, no other element with it;
//  2. one signature only, the issuer's, as the last child of the NFe / CTe, with one
//     Reference to "#" + that Id (SEFAZ's own inside protNFe / protCTe is allowed and never
//     taken as the issuer's); any Signature elsewhere refuses the document. It must still
//     match every value the document holds, and is checked with nothing fetched: no other
//     reference, no RetrievalMethod, no transform but enveloped-signature and C14N;
//  3. the signer's certificate valid on the signing date (ide/dhEmi, or dEmi) and naming
//     the issuer (emit) itself: its CNPJ, or the same CNPJ root for a branch, or its CPF;
//  4. where the document carries SEFAZ's protocol (protNFe / protCTe), its chNFe / chCTe
//     equal to the key and its digVal equal to the signature's digest of the document; where
//     SEFAZ was consulted for the key, the digVal it answered equal to it too;
//  5. a certificate expired by now accepted only with SEFAZ's word of step 4 (the signing
//     date is the signer's own), authorised while the certificate was in force;
//  6. with a trust folder configured ([edoc] PastaConfianca / NORVA_EDOC_CONFIANCA: "*.pem",
//     "*.crt", "*.cer", "*.crl"), that certificate chaining to one of its roots (self-signed
//     certificates) through its intermediate authorities or those the signature carries,
//     none listed as revoked in a revocation list of the folder.
// Without a trust folder, steps 1-5 still hold, but anyone can make a certificate that
// names a CNPJ: who signed is then unproven (see the xml README).
#include "platform/core/Exceptions.h"
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class EDocumentoRecebido : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EDocumentoRecebido"; }
};

struct TDocumentoRecebido {
    QString modelo;      // "NF-e" or "CT-e"
    QString chave;       // the 44 digits of its Id
    QString emitente;    // the issuer's CNPJ or CPF, digits
    QString assinante;   // the subject of the signer's certificate
    QDateTime assinatura;           // the signing date judged (UTC)
    bool cadeiaVerificada = false;  // checked against the trust folder
    bool protocoloConferido = false;  // SEFAZ's protocol it carries matched
    bool sefazConferiu = false;       // the digVal SEFAZ answered when consulted matched
    bool certificadoVencido = false;  // the signer's certificate has expired since
    QString digest;                   // the issuer's signature's DigestValue of the document
};

// Verifies `xml` (an NFe / nfeProc / CTe / cteProc, `origem` names where it came from in
// the messages) and answers what it is; EDocumentoRecebido, naming the document and the
// reason, for any text that is not one such document passing every step above.
// `confianca` overrides the configured trust folder (empty: the setting).
// `digValSefaz`, the digVal SEFAZ answered when consulted for the key (empty: not consulted).
TDocumentoRecebido VerificaDocumentoRecebido(const QString& xml, const QString& origem, const QString& confianca = QString(),
                                             const QString& digValSefaz = QString());

// The configured trust folder, empty when none is set.
QString PastaConfiancaDocumentosRecebidos();

// A document file picked by the user, as text: a file over the picked-file limit (50 MiB),
// empty, blank or binary gets EDocumentoRecebido naming it, before anything reads it as XML.
QString LeArquivoDocumentoRecebido(const QString& caminho);

// What every import path calls: VerificaDocumentoRecebido with the configured folder,
// unless a test of something other than the check put its own in place.
TDocumentoRecebido ConfereDocumentoRecebido(const QString& xml, const QString& origem, const QString& digValSefaz = QString());
using TConferenciaRecebido = std::function<TDocumentoRecebido(const QString& xml, const QString& origem)>;
// Puts `nova` in place (empty: the real check back) and answers the one it replaced.
TConferenciaRecebido TrocaConferenciaDocumentoRecebido(TConferenciaRecebido nova);
