// What every implementation of the components does the same way, over the platform's
// gzip/Base64 and PKCS#12 readers.
#include "platform/edoc/EdocComponents.h"

#include "platform/core/Compress.h"
#include "platform/net/Http.h"

TDateTime TspdComponenteEdoc::VencimentoCertificado() const
{
    if (CaminhoCertificado.trimmed().isEmpty())
        throw EspdComponentException(QStringLiteral("O caminho do certificado digital não foi informado."));
    try {
        return CertificateExpiryFromFile(CaminhoCertificado, SenhaCertificado);
    } catch (const Exception& e) {
        // The reader's text names the file, never the password.
        throw EspdComponentException(e.Message());
    }
}

QString TspdComponenteEdoc::DescompactarXMLZip(const QString& aXmlZip) const
{
    try {
        return DecompressBase64Gzip(aXmlZip);
    } catch (const Exception& e) {
        throw EspdComponentException(QStringLiteral("Documento compactado inválido: ") + e.Message());
    }
}
