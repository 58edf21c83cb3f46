// The Ambreth sanitary certificate: ten product lines from line 14, remarks in slices of
// 126 at column 6; the brand only in the blocks of pages closed before a product, the
// separator or the first remark line; no page totals.
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoCertificadoSanitarioAmbreth(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoLinhasCertificado e;
    e.primeiraLinha = 14;
    e.linhasPagina = 10;
    e.colunas = {6, 70, 83, 102};
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioAmbreth;
    e.blocoFinal = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioAmbrethSemMarca;
    e.colunaSeparador = 6;
    e.larguraSeparador = 73;
    e.colunaObservacao = 6;
    e.continuaProduto = e.continuaSeparador = e.continuaPrimeiraObservacao = e.continuaObservacao = 124;
    ImprimeEdicaoLinhasCertificado(*form, e);
}
