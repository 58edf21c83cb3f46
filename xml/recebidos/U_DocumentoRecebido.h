#pragma once
// The check every NF-e or CT-e issued by someone else passes before it is stored, however
// it arrived (the manager's copy, a file the user picked, the distribution service): its
// own infNFe / infCte, named by its Id, must carry an enveloped signature that still
// matches every value it holds. With a trust folder configured ([edoc] PastaConfianca /
// NORVA_EDOC_CONFIANCA: PEM certificates, "*.pem", "*.crt", "*.cer"), the signer's
// certificate must also chain to one of them. Without it, the signature proves only that
// nothing changed since the holder of the certificate it carries signed it; who that
// holder is stays unchecked.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class EDocumentoRecebido : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EDocumentoRecebido"; }
};

struct TDocumentoRecebido {
    QString modelo;      // "NF-e" or "CT-e"
    QString chave;       // the 44 digits of its Id
    QString assinante;   // the subject of the signer's certificate
    bool cadeiaVerificada = false;  // checked against the trust folder
};

// Verifies `xml` (an NFe / nfeProc / CTe / cteProc, `origem` names where it came from in
// the messages) and answers what it is; EDocumentoRecebido, naming the document, when it
// is not one signed document, its signature does not match, or its certificate does not
// chain to the trust folder. `confianca` overrides the configured trust folder (empty:
// the setting).
TDocumentoRecebido VerificaDocumentoRecebido(const QString& xml, const QString& origem, const QString& confianca = QString());

// The configured trust folder, empty when none is set.
QString PastaConfiancaDocumentosRecebidos();
