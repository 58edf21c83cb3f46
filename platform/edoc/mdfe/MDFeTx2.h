#pragma once
// TX2 to MDF-e 3.00 (model 58). The text the screens write: "incluirenviMDFe" with the
// batch number and version (the component's own lines) and the head's fields, then the
// loading and unloading places with their documents, the seals, the road modal (vehicle,
// CIOT, drivers, trailers, toll vouchers, contracting parties, payments with their
// components and instalments) and the insurance (see Tx2Leiaute.h for the syntax). The
// fields of documents the 3.00 layout no longer carries (paper CT and NF) are left out.
//
// The key is checked against the fields or made from them, as for the CT-e, and the
// QR-code group (infMDFeSupl) is added with the consultation address of the settings.
#include "platform/edoc/cte/Tx2Leiaute.h"
#include <QtCore/QString>
#include <memory>

QString PastaEsquemasMDFe(const QString& pasta);
const TDefinicaoTx2Leiaute& DefinicaoTx2MDFe(const QString& pastaEsquemas);
std::unique_ptr<TDocumentoTx2Leiaute> ConverteTx2MDFe(const QString& tx2, const QString& pastaEsquemas, const QString& urlQrCode,
                                                     const TAssinaQrCodeTx2& assinaQrCode = {});
