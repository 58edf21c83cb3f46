// The Merovin Xalupe sanitary certificate: the Merovin edible layout for both kinds.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoCertificadoSanitarioMerovinXalupe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.tag = QStringLiteral("/*PRG#8276*/");
    e.comestivel = e.naoComestivel = LayoutCertificadoMerovinComestivel();
    ImprimeEdicaoComestivel(*form, e);
}
