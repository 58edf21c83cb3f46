// The Merovin Wendaro sanitary certificate: one layout for both kinds of product, twelve
// product lines from line 17.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoCertificadoSanitarioMerovinWendaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.comestivel = e.naoComestivel = LayoutComestivel(17, 12, {8, 85, 106, 130}, {29, 33, 35, 37, 39, 41, 43, 47},
                                                      {30, 60, 85, 106, 132, 37, 106, 37, 106, 40, 106, 34, 106, 49, 106, 85, 62, 101, 117, 150});
    ImprimeEdicaoComestivel(*form, e);
}
