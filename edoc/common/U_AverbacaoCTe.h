#pragma once
// The storing of a cargo insurer's answer for one CT-e, shared by both e-document
// screens: the CT-e's insurance lines, its trip order's insurance of the same insurers
// and the endorsement numbers listed on the insurance of the manifests that carry it.
// Which situation an answer leads to is each screen's own rule; the writes are these.
#include "services/atm/U_AverbacaoSeguro.h"
#include <QtCore/QStringList>
#include <functional>

class TQuery;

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
// The same by the screens' rule: an endorsed or test answer is stored as endorsed (withdrawn
// for a cancelled CT-e); any other leaves the lines pending.
void GravaRetornoAverbacaoCTeTela(const TXMLAverbacao& retorno, bool cancelamento, double id_cte);

// How a screen endorses its CT-e.
struct TAverbacaoCTeTela {
    // A line of the log, green or red (`erro`).
    std::function<void(const QString& texto, bool erro)> log;
    // The blank line of an answer before its storing (the native screen), or after it.
    bool linhaAntesDeGravar = false;
    // The insurer's error 001 stores nothing and names the insurer's document number (the
    // native screen), or it is stored like any other error.
    bool erro001SemGravar = false;
};
// Every CT-e of `ctes` sent to its insurer (a cancelled one as a withdrawal), its answer
// stored and logged; a CT-e without a web service or an insurer is passed over.
void AverbaCTesEdoc(TQuery& ctes, const TAverbacaoCTeTela& a);

