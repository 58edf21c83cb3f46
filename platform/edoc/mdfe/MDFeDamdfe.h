#pragma once
// The DAMDFE of an MDF-e, portrait, laid out by the report engine: the issuer, the
// access key as Code 128 and in digits, the QR code of the consultation, the
// authorisation protocol, the trip (states of start and end, the states crossed, the
// loading municipalities), the totals, the road modal (RNTRC, the vehicle, the drivers),
// the documents by unloading municipality and the additional information. Read from the
// processed document (mdfeProc) or from a signed MDFe alone (then without protocol).
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>

// EspdComponentException for a text that is not an MDF-e.
std::unique_ptr<TRpReport> MontaDamdfeMDFe(const QString& xml, const QString& logotipo = QString());
void ExportaDamdfePdfMDFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo = QString());
// Printed through the print layer, as the DANFE is (empty name: the components' printer).
void ImprimeDamdfeMDFe(const QString& xml, const QString& impressora, const QString& logotipo = QString());
