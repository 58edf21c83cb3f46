// The FenwuloNorte sanitary certificate: twelve product lines from line 11, remarks in
// slices of 126 at column 9, the sender's name of the customer's form; no page totals.
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoCertificadoSanitarioFenwuloNorte(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoLinhasCertificado e;
    e.primeiraLinha = 11;
    e.linhasPagina = 12;
    e.colunas = {9, 76, 97, 110};
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioFenwuloNorte;
    e.colunaSeparador = 9;
    e.larguraSeparador = 73;
    e.colunaObservacao = 9;
    e.continuaProduto = e.continuaSeparador = e.continuaPrimeiraObservacao = e.continuaObservacao = 124;
    ImprimeEdicaoLinhasCertificado(*form, e);
}
