// The Celvino transit guide: the certificate's page, its block with the form's sums and
// the place before the date; no "CONTINUA..." among its remark lines.
#include "printing/certificado/EdicaoRodapeProprio.h"
#include "printing/certificado/RegrasCertificado.h"

void TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoCelvino()
{
    ImprimeTabela({{{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
                     {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130}}},
                   33});
}

void ImpressaoGuiaTransitoCelvino(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TFigurasRodapeProprio e;
    e.guia = true;
    e.guarda = QStringLiteral("/*PRG#8939*/");
    e.registro = RegistroCelvino();
    e.bloco = &TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoCelvino;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
