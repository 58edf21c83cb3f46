// The Xalupe transit guide, on the form's alternative report text: the product code and
// SIF before each description, the brand in the firm's place, the SIF always the plant's,
// series "1" printed as "3", a two-digit year. Both layouts keep their products on lines
// 15 to 26, the twelve lines above the footer's first row (line 27), so that no product,
// remark or fill line runs into the footer; they differ in where and how some footers print.
#include "printing/certificado/EdicaoComestivel.h"

void ImpressaoGuiaTransitoXalupe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    using O = TOcasiaoRodape;
    TEdicaoComestivel e;
    e.serieUmComoTres = true;
    e.anoDoisDigitos = true;
    e.leEdtSif = false;
    e.firma = TFirmaComestivel::Marca;
    TLayoutComestivel l = LayoutComestivel(15, 12, {20, 80, 101, 122}, {27, 29, 30, 31, 32, 33, 34, 40},
                                           {26, 53, 80, 101, 116, 40, 104, 40, 104, 40, 104, 40, 104, 40, 104, 89, 49, 99, 113, 143});
    l.colunaCodigo = 7;
    l.observacao = 8;
    e.comestivel = e.naoComestivel = l;
    e.comestivel.ajustes = {{{O::Produto}, rcSerie, 60, std::nullopt, true}};
    e.naoComestivel.ajustes = {{{O::Observacao, O::Final}, rcVias, 104, std::nullopt}};
    for (TCampoRodapeComestivel c : {rcLugar, rcDia, rcMes, rcAno}) {
        e.comestivel.ajustes.push_back({{O::Final}, c, std::nullopt, normal});
        e.naoComestivel.ajustes.push_back({{O::Produto, O::Observacao}, c, std::nullopt, normal});
    }
    ImprimeEdicaoComestivel(*form, e);
}
