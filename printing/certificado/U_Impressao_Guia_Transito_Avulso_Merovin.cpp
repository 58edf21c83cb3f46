// The Merovin transit guide: 18 product lines from 17 for edible products, 17 for
// inedible ones, the footer a line lower in the edible layout; series "1" printed as "3".
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoGuiaTransitoMerovin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.serieUmComoTres = true;
    e.naoComestivel = LayoutComestivel(17, 17, {8, 80, 103, 122}, {35, 37, 39, 42, 44, 46, 48, 50},
                                       {30, 60, 80, 103, 122, 37, 107, 37, 107, 49, 107, 36, 107, 49, 107, 104, 64, 101, 115, 150});
    e.comestivel = LayoutComestivel(17, 18, {8, 80, 103, 122}, {36, 38, 40, 42, 44, 46, 49, 51},
                                    {30, 60, 80, 103, 122, 37, 107, 37, 107, 49, 107, 37, 107, 49, 107, 104, 64, 101, 115, 150});
    ImprimeEdicaoComestivel(*form, e);
}
