#include "printing/loose/U_Nota_Avulsa.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/ui/Dialogs.h"

TF_Nota_Avulsa::TF_Nota_Avulsa(TComponent* owner)
    : PrintDialog1(TContextoImpressao::De(owner)), contexto_(TContextoImpressao::De(owner))
{
}

bool TF_Nota_Avulsa::TDialogoImpressao::Execute() const
{
    if (contexto_ && contexto_->PrintDialog1) return contexto_->PrintDialog1();
    TPrintDialog proprio;
    return proprio.Execute();
}

double TF_Nota_Avulsa::PropriedadeRural() const { return contexto_ ? contexto_->PropriedadeRural : -1; }

TF_Nota_Avulsa F_Nota_Avulsa(TComponent* owner) { return TF_Nota_Avulsa(owner); }
