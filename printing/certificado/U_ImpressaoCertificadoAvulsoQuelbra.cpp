// The Quelbra sanitary certificate: eleven product lines from line 12, remarks and fill
// lines of 130 at column 7, the consignee cut to 34, its block on lines 24 to 34.
#include "printing/certificado/EdicaoRodapeProprio.h"

void TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioQuelbra()
{
    ImprimeTabela({{{{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32},
                     {28, 88}, {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, {0, 0}, {34, 87}, {34, 95}, {34, 132}}},
                   25});
}

void ImpressaoCertificadoSanitarioQuelbra(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TFigurasRodapeProprio e;
    e.guarda = QStringLiteral("/*PRG#8990*/");
    e.primeiraLinha = 12;
    e.linhasPagina = 11;
    e.descricao = 7;
    e.peso = 75;
    e.quantidade = 95;
    e.natureza = 120;
    e.larguraObservacao = 130;
    e.colunaObservacao = 7;
    e.corteConsignatario = 34;
    e.bloco = &TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioQuelbra;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
