#pragma once
// Oracle lets a query name a table of another schema without an alias and then
// reach its columns by the bare table name ("FROM NORVA_VEN.PEDIDO ... PEDIDO.X") or by
// the whole name ("NORVA_VEN.PEDIDO.X"). The stand-in keeps such a table as one table
// named "NORVA_VEN.PEDIDO", which SQLite knows by that name only; this gives it the
// bare name as its alias, which is what both references mean in Oracle.
#include "platform/embedded/SqlTokens.h"

namespace SchemaTables {

// Works on the statement as tokenized, before schema names are rewritten: a FROM or
// JOIN item "schema.table" of a query with no alias of its own gets "table" as alias,
// and every "schema.table.column" of such a table becomes "table.column". A table left
// without its alias where the bare name would be ambiguous in its FROM list (two
// schemas' tables of one name, or an alias spelled like it) keeps today's form.
void GiveBareNames(SqlTokens::Nodes& statement);

} // namespace SchemaTables
