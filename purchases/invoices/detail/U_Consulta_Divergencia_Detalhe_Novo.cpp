#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "platform/ui/FormReader.h"

TFormSlot<TF_Consulta_Divergencia_Detalhe_Novo> F_Consulta_Divergencia_Detalhe_Novo;

namespace {
const char* const kDescricaoConsultaDivergenciaDetalheNovo =
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.dfm.inc"
    ;
} // namespace

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner) : TF_Single_Form(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConsultaDivergenciaDetalheNovo), QStringLiteral("purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.dfm"));
    DoCreate();
}

TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() { BeforeDestruction(); }
