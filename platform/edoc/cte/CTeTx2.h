#pragma once
// TX2 to CT-e 4.00 (model 57). The text the screens write: "incluirCTe" ... "salvarCTe"
// with the head's fields, then one group per transported document, service component,
// cargo quantity, previous document, multimodal link, complemented CT-e and remark
// (see Tx2Leiaute.h for the line syntax). The fields of the 2.00 and 3.00 layouts that
// the 4.00 one no longer has (payment form, insurance, the 2.00 vehicles and drivers,
// the toll vouchers...) are left out; every other value is placed by the published
// schema and the whole document validated before it is handed on.
//
// The access key: checked against the fields (cUF, year and month of dhEmi, the issuer's
// CNPJ, mod, serie, nCT, tpEmis, cCT) with its check digit, or made from them when the
// text carries none. The QR-code group (infCTeSupl) is added with the consultation
// address of the settings.
#include "platform/edoc/cte/Tx2Leiaute.h"
#include <QtCore/QString>
#include <memory>

// The CT-e 4.00 schema package in `pasta` (empty: the module's copy).
QString PastaEsquemasCTe(const QString& pasta);
const TDefinicaoTx2Leiaute& DefinicaoTx2CTe(const QString& pastaEsquemas);

// The CT-e of one TX2 text, validated (unsigned). `urlQrCode`: the consultation address
// the QR code carries ("https://.../cte/qrCode"). ETx2Leiaute / EspdComponentException.
std::unique_ptr<TDocumentoTx2Leiaute> ConverteTx2CTe(const QString& tx2, const QString& pastaEsquemas, const QString& urlQrCode,
                                                     const TAssinaQrCodeTx2& assinaQrCode = {});
