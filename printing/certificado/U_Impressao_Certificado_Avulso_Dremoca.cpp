// The Dremoca sanitary certificate: ten product lines a page from line 12 (13 with
// METODO_C, whose layout also moves every column ten to the left), the certificate block.
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoCertificadoSanitarioDremoca(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    ImprimeEdicaoLinhasCertificado(
        *form, FigurasMetodoCCertificado(13, -10, 12, 10, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario));
}
