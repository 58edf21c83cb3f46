#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/U_Faturamento.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoDetalheRomaneioFrete =
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.dfm.inc"
    ;
} // namespace

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner, TF_Faturamento* faturamento)
    : TF_DetailGrid2(owner), Faturamento(faturamento ? faturamento : F_Faturamento)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheRomaneioFrete), QStringLiteral("shipping/U_Faturamento_Detalhe_Romaneio_Frete.dfm"))
        .Bind(QStringLiteral("txtRomaneio"), txtRomaneio)
        .Bind(QStringLiteral("txtValorFreteTabela"), txtValorFreteTabela)
        .Bind(QStringLiteral("edtValorFrete"), edtValorFrete)
        .Bind(QStringLiteral("mmJustificativa"), mmJustificativa);
    // The fields are the billing screen's current load list.
    TDataSource* ds = Faturamento ? &Faturamento->DS_Romaneio : nullptr;
    txtRomaneio->DataSource(ds);
    txtValorFreteTabela->DataSource(ds);
    edtValorFrete->DataSource(ds);
    mmJustificativa->DataSource(ds);

    FirstTabField = edtValorFrete;
    DoCreate();
}
