#pragma once
// The DAMDFE of an MDF-e, portrait, in the blocks of the MDF-e manual's layout: the
// issuer, the DAMDFE box (modal, model, series, number, sheet), the access key as Code
// 128 and in digits, the QR code of the consultation, the issue, the start of the trip
// and the authorisation protocol; the states of loading, unloading and crossing, the
// loading municipalities, the totals and the predominant product; the road modal (RNTRC,
// CIOT, the vehicles with their trailers, the drivers, the toll vouchers); the documents
// by unloading municipality (going on over the following sheets under the repeated
// block); the additional information and the fisco's box. A homologation MDF-e reads
// "SEM VALOR FISCAL" across, a cancelled one is marked. Read from the
// processed document (mdfeProc) or from a signed MDFe alone (then without protocol).
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>

// `pastaEventos`: the folder of the processed documents, where the MDF-e's cancellation
// (<key>-caneve.xml) is looked for, as the DANFE does.
// EspdComponentException for a text that is not an MDF-e.
std::unique_ptr<TRpReport> MontaDamdfeMDFe(const QString& xml, const QString& logotipo = QString(), const QString& pastaEventos = QString());
void ExportaDamdfePdfMDFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo = QString(),
                          const QString& pastaEventos = QString());
// Printed through the print layer, as the DANFE is (empty name: the components' printer).
void ImprimeDamdfeMDFe(const QString& xml, const QString& impressora, const QString& logotipo = QString(),
                       const QString& pastaEventos = QString());
