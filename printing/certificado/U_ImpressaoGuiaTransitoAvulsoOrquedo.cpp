// The Orquedo transit guide: the certificate's layout, its block under the guide's name,
// and a page full of products closed before the remarks with "CONTINUA...".
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoGuiaTransitoOrquedo(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoObservacaoCertificado e;
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoOrquedo;
    e.fechaAntesDaObservacao = true;
    ImprimeEdicaoObservacaoCertificado(*form, e);
}
