#pragma once
// The statements of the second import form's purchase orders, cost distribution and payable
// titles, kept verbatim beside them; every value is a bound parameter, a list of orders one
// parameter per line.
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ImportacaoV2OrdensSQL {
// The open orders of the supplier's family, for the older look-up dialog (result column 2).
QStringList PesquisaOrdemCompra();
QStringList BuscaNumeroOrdem();
QStringList OrdensDaClausula();
// The account of the company or of a company whose branch list holds it.
QString ContaContabil();
QString ObjetoCusto();
} // namespace ImportacaoV2OrdensSQL
