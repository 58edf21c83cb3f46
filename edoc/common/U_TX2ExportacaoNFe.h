#pragma once
// The head fields of an NF-e that both TX2 texts (native screen and manager screen) take
// from the same rows: the place of departure of an export and the taxpayer's remark. Each
// query takes :id_nota and ends with its key `id_nota`; only its first row is written.
#include <QtCore/QStringList>

// UFEmbarq_ZA02, xLocEmbarq_ZA03 (always null), UFSaidaPais_ZA02, xLocExporta_ZA03.
const QStringList& SqlExportacaoNFeTX2();
// xCampo_Z05, xTexto_Z06.
const QStringList& SqlObsContNFeTX2();
