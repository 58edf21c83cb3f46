// The Ostrane transit guide: for edible products (the form's layout_comestivel, with its
// tall page of 63 lines) twelve product lines from 16 and the tall block down to line 49;
// otherwise nine from 15 and the compact block down to line 36.
#include "printing/certificado/EdicaoRodapeProprio.h"

void TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoAvulsoOstrane()
{
    ImprimeTabela({{{{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37},
                     {29, 95}, {31, 30}, {31, 90}, {32, 39}, {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}}},
                   27});
}

void TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoAvulsoOstraneComestivel()
{
    ImprimeTabela({{{{29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35},
                     {35, 102}, {37, 28}, {37, 97}, {39, 36}, {39, 100}, {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134}}},
                   30});
}

void ImpressaoGuiaTransitoAvulsoOstrane(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    const bool comestivel = form->layout_comestivel != 0;
    TFigurasRodapeProprio e;
    e.guia = true;
    e.primeiraLinha = comestivel ? 16 : 15;
    e.linhasPagina = comestivel ? 12 : 9;
    e.descricao = 8;
    e.peso = 70;
    e.quantidade = 90;
    e.natureza = comestivel ? 114 : 110;
    e.larguraObservacao = 128;
    e.colunaObservacao = 8;
    e.bloco = comestivel ? &TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoAvulsoOstraneComestivel
                         : &TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoAvulsoOstrane;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
