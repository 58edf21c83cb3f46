// The Ulmatra transit guide: one layout, fourteen product lines from 17 and remark lines
// of 131 from the first column, on a page of 48 lines at eight to the inch that it sets
// on the open job itself.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoGuiaTransitoUlmatra(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TEdicaoComestivel e;
    e.paginaUlmatra = true;
    e.firma = TFirmaComestivel::Ulmatra;
    e.comestivel = LayoutComestivel(17, 14, {1, 68, 86, 108}, {33, 36, 38, 40, 42, 44, 46, 49},
                                    {18, 41, 68, 86, 115, 22, 83, 22, 83, 32, 83, 25, 83, 42, 83, 81, 33, 73, 83, 123});
    e.comestivel.larguraObservacao = 131;
    e.naoComestivel = e.comestivel;
    ImprimeEdicaoComestivel(*form, e);
}
