/*
 * Fixes the shared editor to G2, whose deletion always asks first.
 */
#include "framework/bases/C_DetailGrid2.h"

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner) : TDetailGridNucleo(owner, G2) {}

void TF_DetailGrid2::ExcluiRegistro(TQuery& MTable)
{
    ExcluiNucleo(MTable, true, mrNone);
}
