#pragma once
// Inside the receivable-titles units: the statement texts and the row helpers the list
// and its title window share.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

class TDataSet;

namespace titulo_receber {

extern const char* const kSQLTituloReceber;
extern const char* const kSQLEmpresa;
extern const char* const kSQLVinculaTituloNota;
extern const char* const kSQLVinculaTituloCte;
const std::vector<std::pair<const char*, const char*>>& ColunasGravadas();
const std::vector<std::pair<const char*, const char*>>& ColunasSoInsercao();
QString SQLInsercaoTitulo();
QString SQLAlteracaoTitulo();
QString SQLExclusaoTitulo();

// Writes a column of the current row, putting the row in edit first when it browses.
void GravaCampo(TDataSet& ds, const QString& campo, const Variant& valor);
// Null, empty or blank.
bool Vazio(const Variant& v);
// A number of a value that may be null or empty (0 then).
double Numero(const Variant& v);
// One value of a statement with bound parameters (Null when it returns no row).
Variant ValorSQL(const QString& sql, const std::vector<std::pair<QString, Variant>>& parametros);

// The global look-up dialog on a statement (its parameters bound from `valores`); the
// value of column `coluna` of the chosen row, Null when cancelled.
Variant AbrePesquisaGlobal(const QString& sql, int coluna, bool palavra, const std::vector<std::pair<QString, Variant>>& valores);

} // namespace titulo_receber
