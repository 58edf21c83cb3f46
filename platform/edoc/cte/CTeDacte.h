#pragma once
// The DACTE of a CT-e, portrait, laid out by the report engine: the issuer, the access
// key as Code 128 and in digits, the QR code of the consultation, the authorisation
// protocol, the route, the sender, the recipient, the shipper, the receiver and the
// taker, the cargo, the value's components and the ICMS, the documents carried, the
// road modal's RNTRC and the remarks. Read from the processed document (cteProc) or
// from a signed CTe alone (then without protocol).
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>

// EspdComponentException for a text that is not a CT-e.
std::unique_ptr<TRpReport> MontaDacteCTe(const QString& xml, const QString& logotipo = QString());
void ExportaDactePdfCTe(const QString& xml, const QString& arquivoPdf, const QString& logotipo = QString());
// Printed through the print layer, as the DANFE is (empty name: the components' printer).
void ImprimeDacteCTe(const QString& xml, const QString& impressora, const QString& logotipo = QString());
