// The Celvino sanitary certificate: sixteen product lines from line 14, remarks and fill
// lines of 132 at column 5, its block on lines 31 to 44 with the page's own sums.
#include "printing/certificado/EdicaoRodapeProprio.h"
#include "printing/certificado/RegrasCertificado.h"

void TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioCelvino()
{
    ImprimeTabela({{{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
                     {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {0, 0}, {44, 76}, {44, 100}, {44, 120}}},
                   33});
}

void ImpressaoCertificadoSanitarioCelvino(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TFigurasRodapeProprio e;
    e.guarda = QStringLiteral("/*PRG#8938*/");
    e.registro = RegistroCelvino();
    e.bloco = &TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioCelvino;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
