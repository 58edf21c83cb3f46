#pragma once
// The DACTE of a CT-e, portrait, in the blocks of the CT-e manual's layout: the receipt
// stub; the issuer, the DACTE box (modal, model, series, number, sheet), the access key
// as Code 128 and in digits, the QR code of the consultation, the kind of CT-e and of
// service, the issue, the authorisation protocol, CFOP and nature, the route; the
// sender, the recipient, the shipper, the receiver and the taker in full; the cargo and
// each quantity with its unit; the value's components, the total and the amount due;
// the tax; the documents carried (going on over the following sheets under the repeated
// block); the remarks, the road modal's data and the reserved boxes. A homologation
// CT-e reads "SEM VALOR FISCAL" across, a cancelled one is marked. Read from the
// processed document (cteProc) or from a signed CTe alone (then without protocol).
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>

// `pastaEventos`: the folder of the processed documents, where the CT-e's cancellation
// (<key>-caneve.xml) is looked for, as the DANFE does.
// EspdComponentException for a text that is not a CT-e.
std::unique_ptr<TRpReport> MontaDacteCTe(const QString& xml, const QString& logotipo = QString(), const QString& pastaEventos = QString());
void ExportaDactePdfCTe(const QString& xml, const QString& arquivoPdf, const QString& logotipo = QString(),
                        const QString& pastaEventos = QString());
// Printed through the print layer, as the DANFE is (empty name: the components' printer).
void ImprimeDacteCTe(const QString& xml, const QString& impressora, const QString& logotipo = QString(), const QString& pastaEventos = QString());
