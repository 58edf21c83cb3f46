// The Tasquel transit guide: twelve product lines a page from line 12 (11 with METODO_C,
// five columns to the left), the Tasquel guide block.
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoGuiaTransitoTasquel(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    ImprimeEdicaoLinhasCertificado(
        *form, FigurasMetodoCCertificado(11, -5, 12, 12, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTasquel));
}
