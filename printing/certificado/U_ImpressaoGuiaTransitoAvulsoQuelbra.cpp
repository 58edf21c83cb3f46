// The Quelbra transit guide: twelve product lines from line 12, remarks and fill lines of
// 125 at column 13, the consignee cut to 34; its block (one for each kind of product,
// the same cells) on lines 24 to 33, leaving the current line where it was.
#include "printing/certificado/EdicaoRodapeProprio.h"

namespace {
const TTabelaRodapeProprio kRodapeGuiaQuelbra{{{{24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34}, {26, 104},
                                                {27, 44}, {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87}, {33, 38}, {33, 84},
                                                {33, 95}, {33, 132}}},
                                              24};
} // namespace

void TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoQuelbra() { ImprimeTabela(kRodapeGuiaQuelbra); }

void TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoQuelbraComestivel() { ImprimeTabela(kRodapeGuiaQuelbra); }

void ImpressaoGuiaTransitoQuelbra(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TFigurasRodapeProprio e;
    e.guia = true;
    e.primeiraLinha = 12;
    e.linhasPagina = 12;
    e.descricao = 13;
    e.peso = 75;
    e.quantidade = 95;
    e.natureza = 119;
    e.larguraObservacao = 125;
    e.colunaObservacao = 13;
    e.corteConsignatario = 34;
    e.bloco = form->layout_comestivel != 0 ? &TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoQuelbraComestivel
                                           : &TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoQuelbra;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
