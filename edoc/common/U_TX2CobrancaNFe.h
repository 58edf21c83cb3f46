#pragma once
// The bill of an NF-e as its TX2 text writes it, from the invoice's instalment view: the
// same for the native screen and for the manager screen. The bill's query takes :id_nota
// and :ambiente (the company's NF-e environment) and ends with its key `id_nota`; the
// instalments' query takes :id_nota.
#include <QtCore/QStringList>

// nFat_Y03, vOrig_Y04, vDesc_Y05, vLiq_Y06: one row when the invoice has an instalment
// above zero.
const QStringList& SqlFaturaNFeTX2();
// nDup_Y08, dVenc_Y09, vDup_Y10 of each instalment above zero, in number order.
const QStringList& SqlDuplicatasNFeTX2();
