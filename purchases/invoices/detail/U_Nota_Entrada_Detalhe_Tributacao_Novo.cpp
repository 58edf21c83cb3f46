#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheTributacaoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheTributacaoNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Tributacao_Novo() { BeforeDestruction(); }
