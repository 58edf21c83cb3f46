#pragma once
// The DANFE of an NF-e, portrait A4, in the blocks and order of the official layout:
// the receipt stub; the issuer with the "DANFE" box (entry/exit, number, series, sheet
// of sheets), the access key as CODE-128C and in digits with where it is consulted, the
// protocol (or, in FS/FS-DA contingency, the "DADOS DA NF-E" code), the nature of the
// operation, IE, IE of the ST substitute and CNPJ; the recipient with exit date and
// time; the invoice and its instalments (or the payments when there is no invoice); the
// tax totals; the carrier and the volumes; the items with every column and their
// additional information; ISSQN; the additional data and the fiscal reserve.
// Items that do not fit continue on following sheets under the issuer's block. A note
// of the homologation environment reads "SEM VALOR FISCAL" across the items, a note in
// contingency says so, and a cancelled note is marked cancelled. Read from the processed
// document (nfeProc) or from a signed NFe alone (then without protocol).
#include "platform/edoc/EdocComponents.h"
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>

// `pastaEventos`: the folder of the processed documents, where the note's cancellation
// (<key>-caneve.xml) is looked for; a cancellation carried in the text itself (its
// protocol or an event of the note) counts as well.
// EspdComponentException for a text that is not an NF-e.
std::unique_ptr<TRpReport> MontaDanfeNFe(const QString& xml, const QString& logotipo = QString(), const QString& pastaEventos = QString());
// The DANFE written as PDF to the file.
void ExportaDanfePdfNFe(const QString& xml, const QString& arquivoPdf, const QString& logotipo = QString(),
                        const QString& pastaEventos = QString());
// The DANFE printed through the print layer: its pages handed as one job to the
// printer service, on the installed printer the name stands for (empty: the printer
// chosen for the components, else the current one). EspdComponentException naming
// the printer when it is not installed or its queue refuses the job.
void ImprimeDanfeNFe(const QString& xml, const QString& impressora, const QString& logotipo = QString(),
                     const QString& pastaEventos = QString());
// The DANFE shown in the report preview of the print layer (TRpReport::Preview).
// EspdComponentException when there is no screen to show it on.
void VisualizaDanfeNFe(const QString& xml, const QString& logotipo = QString(), const QString& pastaEventos = QString());

// The 36 digits of the "DADOS DA NF-E" code a DANFE in FS or FS-DA contingency carries:
// state, emission type, recipient's CNPJ/CPF, total in cents, own ICMS and ST ICMS
// highlighted (1) or not (2), day of issue and the modulus-11 check digit.
QString DadosNFeContingenciaDanfe(const QString& cUF, const QString& tpEmis, const QString& documentoDestinatario, const QString& vNF,
                                  bool icmsProprio, bool icmsSt, const QString& dhEmi);
