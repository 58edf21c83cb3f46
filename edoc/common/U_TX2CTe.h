#pragma once
// The TX2 of a CT-e as both e-document screens write it: the tag queries (one per group,
// its column names the field names, its last column the row's key), the writers of the
// groups over them, and the check of a CT-e's tags before it is sent.
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class TQuery;

// The SQL text of one tag query by its name ("Q_TagsCTe", "Q_TagsCTeInfNFe", ...), with
// the layout tests expanded; empty for a name that is no tag query. The queries take
// :id_cte (the head also :hashCSRT, the complement components :id_cte_complemento).
QStringList sqlConsultaTX2CTe(const QString& nome);

// One block per row of the query opened for the CT-e: abre, the fields, fecha; the query
// is closed again, also on failure.
void escreverGrupoTX2CTe(QStringList& lista, TQuery& q, double id_cte, const QString& abre, const QString& fecha);

// As escreverGrupoTX2CTe, with the words of each row chosen by one column: the first pair
// when it is null, the second otherwise.
void escreverGrupoPorColunaTX2CTe(QStringList& lista, TQuery& q, double id_cte, const QString& coluna, const QString& abreNulo,
                                  const QString& fechaNulo, const QString& abre, const QString& fecha);

// The previous documents' issuer (its first row) around one element per previous
// document; nothing at all when the issuer query has no row.
void escreverDocAnteriorTX2CTe(QStringList& lista, TQuery& emissor, TQuery& elementos, double id_cte);

// Each complemented CT-e, each followed by the components of its complement when the
// row's id_cte_complemento is above 0.
void escreverComplementoTX2CTe(QStringList& lista, TQuery& complementos, TQuery& componentes, double id_cte);

// A state code of a vehicle or of its owner: empty, or one of the 27 federative units or
// "FN", in any case.
bool validarUF(const QString& uf);

// The check of a CT-e's tags before it is sent (vehicles, then the ICMS fields of the
// head by CST); its findings go to `log`. False when an error was found: every error is
// logged, after one empty red line. A CT-e without vehicle only gets a black line. The
// retained-ST fields of CST 60 are told base, value, rate, or with `aliquotaAntesDoValorST`
// (the native screen) base, rate, value.
bool validarTagsCTe(TQuery& veiculos, TQuery& cabecalho, const QString& chave, double id_cte,
                    const std::function<void(const QString&, TColor)>& log, bool aliquotaAntesDoValorST = false);
