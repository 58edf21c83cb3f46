// The Polvenca sanitary certificate: the Merovin layouts from line 18, the edible one
// sixteen lines long, four columns to the right and dated a line higher.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoCertificadoSanitarioPolvenca(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.tag = QStringLiteral("/*PRG#8156*/");
    e.comestivel = LayoutCertificadoMerovinComestivel();
    e.comestivel.primeiraLinha = 18;
    e.comestivel.linhasPagina = 16;
    e.comestivel.deslocamento = 4;
    e.comestivel.linhasRodape[7] = 49;
    e.comestivel.colunasRodape[rcLugar] = 53;
    e.comestivel.colunasRodape[rcDia] = 92;
    e.comestivel.colunasRodape[rcMes] = 108;
    e.comestivel.colunasRodape[rcAno] = 142;
    e.naoComestivel = LayoutCertificadoMerovinNaoComestivel();
    e.naoComestivel.primeiraLinha = 18;
    ImprimeEdicaoComestivel(*form, e);
}
