// The Vistrano sanitary certificate: on 44 lines of 94 columns at ten to the inch, which
// it sets on the open job itself; ten product lines from line 12 in the default font (the
// description compressed, cut to 50), remarks in slices of 86, "CONTINUA..." a line below
// the last product; no page totals.
#include "printing/certificado/EdicaoCertificado.h"

void ImpressaoCertificadoSanitarioVistrano(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    form->RDprint1.TamanhoQteLinhas = 44;
    form->RDprint1.TamanhoQteColunas = 94;
    form->RDprint1.FonteTamanhoPadrao = S10cpp;
    TEdicaoLinhasCertificado e;
    e.primeiraLinha = 12;
    e.linhasPagina = 10;
    e.colunas = {4, 55, 66, 78};
    e.bloco = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeCertificadoSanitarioVistrano;
    e.colunaSeparador = 3;
    e.larguraSeparador = 90;
    e.colunaObservacao = 4;
    e.larguraObservacao = 86;
    e.limiteTerceiraObservacao = 173;
    e.continuaProduto = e.continuaSeparador = e.continuaPrimeiraObservacao = e.continuaObservacao = 4;
    e.formato = {10, 7, 50, true};
    ImprimeEdicaoLinhasCertificado(*form, e);
}
