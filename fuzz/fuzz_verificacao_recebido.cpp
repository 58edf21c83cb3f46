// The received-document check alone (VerificaDocumentoRecebido): any bytes a supplier or a
// carrier could send as an NF-e or CT-e are either judged a signed document of its issuer
// or refused with EDocumentoRecebido (or the XML layer's own error); nothing else escapes.
// The trust folder is an empty one, so that every chain is judged and refused the same way.
#include "platform/core/Exceptions.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <QtCore/QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir confianca;
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const TDocumentoRecebido d = VerificaDocumentoRecebido(xml, QStringLiteral("fuzz"), confianca.path());
        (void)d.chave.size();
    } catch (const Exception&) {
        // refused
    }
    return 0;
}
