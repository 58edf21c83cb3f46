#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheAnexosNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner) : TF_DetailGrid5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheAnexosNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::~TF_Nota_Entrada_Detalhe_Anexos_Novo() { BeforeDestruction(); }
