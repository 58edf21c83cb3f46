#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;

namespace {
const char* const kDescricaoNotaEntradaFreteNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaFreteNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Frete_Novo::~TF_Nota_Entrada_Frete_Novo() { BeforeDestruction(); }
