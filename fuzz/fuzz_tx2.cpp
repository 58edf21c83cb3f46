// The TX2 readers of the NF-e, CT-e and MDF-e components (the first byte picks one): any
// text the screens could hand them either becomes a document or raises the component's
// own error naming the field and line; a converted NF-e is also held to its schema.
#include "platform/core/Exceptions.h"
#include "platform/edoc/cte/CTeTx2.h"
#include "platform/edoc/mdfe/MDFeTx2.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QString tx2 = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    try {
        switch (data[0] % 3) {
        case 0: {
            const TEsquemasNFe& esquemas = TEsquemasNFe::Da(QString());
            for (const auto& documento : ConverteTx2NFe(tx2, esquemas, {})) {
                (void)documento->Xml();
                ValidaDocumentoNFeTx2(*documento, esquemas);
            }
            break;
        }
        case 1:
            (void)ConverteTx2CTe(tx2, PastaEsquemasCTe(QString()), QStringLiteral("https://sefaz.example/cte/qrCode"))->Xml();
            break;
        default:
            (void)ConverteTx2MDFe(tx2, PastaEsquemasMDFe(QString()), QStringLiteral("https://sefaz.example/mdfe/qrCode"))->Xml();
            break;
        }
    } catch (const Exception&) {
        // refused with the component's own error
    }
    return 0;
}
