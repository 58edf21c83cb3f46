/*
 * The dialog and the rural property both answer from the context found through the owner; a null
 * context gives -1 as the property and is handed on as null to ConfirmaDialogo.
 */
#include "printing/loose/U_Nota_Avulsa.h"
#include "platform/print/ContextoImpressao.h"
#include "printing/common/TrabalhoEdicao.h"

TF_Nota_Avulsa::TF_Nota_Avulsa(TComponent* owner)
    : PrintDialog1(TContextoImpressao::De(owner)), contexto_(TContextoImpressao::De(owner))
{
}

bool TF_Nota_Avulsa::TDialogoImpressao::Execute() const { return TTrabalhoEdicao::ConfirmaDialogo(const_cast<TContextoImpressao*>(contexto_)); }

double TF_Nota_Avulsa::PropriedadeRural() const { return contexto_ ? contexto_->PropriedadeRural : -1; }

TF_Nota_Avulsa F_Nota_Avulsa(TComponent* owner) { return TF_Nota_Avulsa(owner); }
