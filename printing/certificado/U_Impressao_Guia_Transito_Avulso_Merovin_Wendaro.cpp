// The Merovin Wendaro transit guide: one layout, twelve product lines from 17; series "1"
// printed as "3".
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoGuiaTransitoMerovinWendaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.serieUmComoTres = true;
    e.comestivel = e.naoComestivel = LayoutComestivel(17, 12, {8, 85, 106, 130}, {29, 33, 35, 37, 39, 41, 43, 47},
                                                      {30, 60, 85, 106, 132, 37, 107, 37, 107, 40, 107, 34, 107, 49, 107, 85, 62, 101, 117, 150});
    ImprimeEdicaoComestivel(*form, e);
}
