#pragma once
// The statements of the second import form's purchase orders, cost distribution and payable
// titles, kept verbatim beside them; every value is a bound parameter, a list of orders one
// parameter per line.
#include <QtCore/QString>
#include <QtCore/QStringList>

class TQuery;

namespace ImportacaoV2OrdensSQL {
// The open orders of the supplier's family, for the older look-up dialog (result column 2).
QStringList PesquisaOrdemCompra();
// DIRETA of the listed orders ("ORDEM1", "ORDEM2"... one per order).
QString OrdemCompraDireta(int ordens);
QStringList BuscaNumeroOrdem();
QStringList OrdensDaClausula();
// The account of the company or of a company whose branch list holds it.
QString ContaContabil();
QString ObjetoCusto();
QString Fornecedor();
} // namespace ImportacaoV2OrdensSQL

// Binds one parameter per order of `ordens` under `prefixo` + 1, 2, ... and returns the list
// "(:prefixo1, :prefixo2...)" the statement compares with.
QString ListaOrdensSQL(const QString& prefixo, int ordens);
void VinculaOrdens(TQuery& q, const QString& prefixo, const QStringList& ordens);
