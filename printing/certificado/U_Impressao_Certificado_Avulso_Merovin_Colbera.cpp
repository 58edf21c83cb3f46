// The Merovin Colbera sanitary certificate: one layout, sixteen product lines from line 20;
// "XXXXXX" where no seal time was given and a two-digit year.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoCertificadoSanitarioMerovinColbera(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.comestivel = e.naoComestivel = LayoutComestivel(20, 16, {8, 77, 100, 130}, {38, 40, 42, 44, 46, 48, 50, 53},
                                                      {30, 60, 77, 100, 130, 37, 115, 37, 115, 40, 115, 34, 115, 49, 115, 90, 62, 101, 117, 150});
    e.lacreAusenteXXXXXX = true;
    e.anoDoisDigitos = true;
    ImprimeEdicaoComestivel(*form, e);
}
