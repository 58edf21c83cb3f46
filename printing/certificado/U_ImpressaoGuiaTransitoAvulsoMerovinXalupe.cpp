// The Merovin Xalupe transit guide: one layout, eighteen product lines from 16; the footer
// a page closes before a further product moves the consignee (and, for inedible
// products, the sender) a column to the right.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoGuiaTransitoMerovinXalupe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.tag = QStringLiteral("/*PRG#8275*/");
    e.comestivel = LayoutCertificadoMerovinComestivel();
    e.comestivel.ajustes = {{{TOcasiaoRodape::Produto}, rcConsignatario, 107, std::nullopt}};
    e.naoComestivel = e.comestivel;
    e.naoComestivel.ajustes.push_back({{TOcasiaoRodape::Produto}, rcRemetente, 107, std::nullopt});
    ImprimeEdicaoComestivel(*form, e);
}
