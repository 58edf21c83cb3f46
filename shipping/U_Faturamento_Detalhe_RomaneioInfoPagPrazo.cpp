/*
 * Edits the due date and value of one instalment on the caller's dataset, adding no query, event
 * handler or check of its own.
 */
#include "shipping/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoInfoPagPrazo =
#include "shipping/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.dfm.inc"
    ;
} // namespace

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner, TDataSource* parcelas)
    : TF_DetailGrid5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoInfoPagPrazo), QStringLiteral("shipping/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.dfm"))
        .BIND_MEMBER(edtVencimento)
        .BIND_MEMBER(edtValorParcela);
    // The data source is handed only to the two controls; the form keeps no pointer to it and
    // doesn't own it.
    edtVencimento->DataSource(parcelas);
    edtValorParcela->DataSource(parcelas);
    FirstTabField = edtVencimento;
    DoCreate();
}
