// The Ostrane sanitary certificate: ten product lines from line 14, its block on lines 24
// to 33 with the page's own sums.
#include "printing/certificado/EdicaoRodapeProprio.h"

void TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioAvulsoOstrane()
{
    ImprimeTabela({{{{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28},
                     {28, 93}, {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, {0, 0}, {33, 95}, {33, 105}, {33, 134}}},
                   25});
}

void ImpressaoCertificadoSanitarioAvulsoOstrane(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TFigurasRodapeProprio e;
    e.guarda = QStringLiteral("/*PRG#8938*/");
    e.linhasPagina = 10;
    e.peso = 78;
    e.quantidade = 95;
    e.natureza = 111;
    e.bloco = &TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioAvulsoOstrane;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
