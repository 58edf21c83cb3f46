#pragma once
// The DANFE of an NF-e, portrait, laid out by the report engine: the issuer, the
// access key as Code 128 and in digits, the authorisation protocol, the recipient,
// the totals, the carrier, the items and the additional information. Read from the
// processed document (nfeProc) or from a signed NFe alone (then without protocol).
#include "platform/edoc/EdocComponents.h"
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>

// The report of the note's text; EspdComponentException for a text that is not an NF-e.
std::unique_ptr<TRpReport> MontaDanfeNFe(const QString& xml, const QString& logotipo = QString());
// The DANFE written as PDF to the file.
void ExportaDanfePdfNFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo = QString());
// The DANFE printed through the print layer: its pages handed as one job to the
// printer service, on the installed printer the name stands for (empty: the printer
// chosen for the components, else the current one). EspdComponentException naming
// the printer when it is not installed or its queue refuses the job.
void ImprimeDanfeNFe(const QString& xml, const QString& impressora, const QString& logotipo = QString());
// The DANFE shown in the report preview of the print layer (TRpReport::Preview).
// EspdComponentException when there is no screen to show it on.
void VisualizaDanfeNFe(const QString& xml, const QString& logotipo = QString());
