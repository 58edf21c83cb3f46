// The Orquedo sanitary certificate: 22 product lines a page from line 15, five columns to
// the left, the remarks behind "OBS: " in slices of 150, the Orquedo block.
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoCertificadoSanitarioOrquedo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoObservacaoCertificado e;
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioOrquedo;
    ImprimeEdicaoObservacaoCertificado(*form, e);
}
