/*
 * Builds the volumes grid over a data source handed in by the caller, so grid and caller work on
 * the same rows.
 */
#include "billing/invoiced/U_Nota_Faturada_Volumes.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoNotaFaturadaVolumes =
#include "billing/invoiced/U_Nota_Faturada_Volumes.dfm.inc"
    ;
} // namespace

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* owner, TDataSource* notas) : TF_DetailGrid2(owner)
{
    // The form description refers to DS_Nota_Fiscal by name; this pair resolves it to notas.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaFaturadaVolumes), QStringLiteral("billing/invoiced/U_Nota_Faturada_Volumes.dfm"),
                 {{QStringLiteral("DS_Nota_Fiscal"), notas}})
        .BIND_MEMBER(DBGrid1);
    // Only the volumes of existing invoices change here.
    B_Novo->Visible(false);
    Novo1->Visible(false);
    FirstTabField = DBGrid1;
}
