// The Helvarde transit guide: ten product lines a page from line 14, three columns to the
// left, narrower remark slices (119) and a longer separator (74); where a page is closed
// moves its "CONTINUA...".
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoGuiaTransitoHelvarde(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoLinhasCertificado e;
    e.primeiraLinha = 14;
    e.linhasPagina = 10;
    e.deslocamento = -3;
    e.colunas = {8, 73, 89, 113};
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoHelvarde;
    e.colunaSeparador = 8;
    e.larguraSeparador = 74;
    e.larguraObservacao = 119;
    e.limiteTerceiraObservacao = 238;
    e.continuaSeparador = 63;
    e.continuaPrimeiraObservacao = 100;
    e.continuaObservacao = 90;
    ImprimeEdicaoLinhasCertificado(*form, e);
}
