#pragma once
// The documents an NF-e references, as the nine Nref queries of its TX2 text: the same
// for the native screen and for the manager screen, in the order the text writes them.
// Every query takes :id_nota (the invoice) and ends with its key column `chave`.
#include <QtCore/QStringList>

struct TReferenciaNFeTX2 {
    const char* consulta; // the query's component name
    QStringList sql;      // its statement, one line per entry
};

// The nine queries: complemented entry, indirect export, returns, entry documents,
// outgoing documents, ECF coupons, SAT and NFC-e coupons, producer invoices, returns
// of an indirect export.
const std::vector<TReferenciaNFeTX2>& ReferenciasNFeTX2();
