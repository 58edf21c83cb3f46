#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Documentos_Novo> F_Nota_Entrada_Detalhe_Documentos_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheDocumentosNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Documentos_Novo.dfm.inc"
    ;
} // namespace

TF_Nota_Entrada_Detalhe_Documentos_Novo::TF_Nota_Entrada_Detalhe_Documentos_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheDocumentosNovo), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Documentos_Novo.dfm"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Documentos_Novo::~TF_Nota_Entrada_Detalhe_Documentos_Novo() { BeforeDestruction(); }
