// The Merovin sanitary certificate: its edible layout (18 product lines from line 16) and
// its inedible one (14 from line 19), each with its footer.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoCertificadoSanitarioMerovin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.comestivel = LayoutCertificadoMerovinComestivel();
    e.naoComestivel = LayoutCertificadoMerovinNaoComestivel();
    ImprimeEdicaoComestivel(*form, e);
}
