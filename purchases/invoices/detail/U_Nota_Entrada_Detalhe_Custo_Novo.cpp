#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheCustoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheCustoNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Custo_Novo::~TF_Nota_Entrada_Detalhe_Custo_Novo() { BeforeDestruction(); }
