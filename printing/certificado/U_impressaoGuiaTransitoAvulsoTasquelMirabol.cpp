// The Tasquel Mirabol transit guide: twelve product lines from line 11, five columns to
// the left, a separator in normal at column 3, up to three remark slices of 126 at column
// 10, and its own block on fixed lines 24 to 34.
#include "printing/certificado/EdicaoCertificado.h"
#include "printing/certificado/EdicaoRodapeProprio.h"

void ImpressaoGuiaTransitoTasquelMirabol(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoLinhasCertificado e;
    e.primeiraLinha = 11;
    e.linhasPagina = 12;
    e.deslocamento = -5;
    e.colunas = {7, 73, 97, 113};
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeGuiaTransitoTasquelMirabol;
    e.colunaSeparador = 8;
    e.colunaObservacao = 15;
    ImprimeEdicaoLinhasCertificado(*form, e);
}
