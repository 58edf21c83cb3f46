#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Ordem_Novo> F_Nota_Entrada_Detalhe_Ordem_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheOrdemNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheOrdemNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Ordem_Novo::~TF_Nota_Entrada_Detalhe_Ordem_Novo() { BeforeDestruction(); }
