// The stand-ins of the database routines the goods returns call.
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"

namespace StandIn {

void RegisterReturnRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // The overprice premium of a commission type for a product line and payment
    // condition: the demo's commission types pay none, so a sale's discount over the
    // table price is its whole difference.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_COMISSAO.CALCULA_PREMIO_SOBRE_PRECO"), 3,
                    [](sqlite3*, const std::vector<Variant>&) { return Variant(0.0); });
}

} // namespace StandIn
