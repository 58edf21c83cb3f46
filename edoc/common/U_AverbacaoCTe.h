#pragma once
// The storing of a cargo insurer's answer for one CT-e, shared by both e-document
// screens: the CT-e's insurance lines, its trip order's insurance of the same insurers
// and the endorsement numbers listed on the insurance of the manifests that carry it.
// Which situation an answer leads to is each screen's own rule; the writes are these.
#include "services/atm/U_AverbacaoSeguro.h"
#include <QtCore/QStringList>

// Cancelled CT-e whose endorsement is still to be withdrawn: one line each (the lowest),
// endorsed before, of an insurer that takes pending sends within its day limit.
const QStringList& SqlCtePendenteAverbacaoSeguro();
const QStringList& SqlInsereAverbacaoMDFe();
const QString& SqlExcluiAverbacaoMDFe();

// 'A' declared: the lines take the reply, the protocol and the date, the trip order's
// lines of the CT-e's insurers the protocol, and the first manifest insurance line that
// does not list the protocol yet gets it. 'C' withdrawn: the lines take the reply of the
// withdrawal and the first manifest row listing the protocol is deleted. Any other
// situation only marks the lines pending ('P'). Each statement is a unit of its own.
void GravaRetornoAverbacaoCTe(const TXMLAverbacao& retorno, QChar situacao, double id_cte);
