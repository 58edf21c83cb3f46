// The Cruvessa sanitary certificate: edible products on lines 15 to 24 with weight,
// quantity and packing four columns to the left, others on lines 12 to 23; remarks in
// slices of 132; its block on line 25, the shipping lines, copies and place only for
// edible products.
#include "platform/core/Clock.h"
#include "printing/certificado/EdicaoRodapeProprio.h"
#include "printing/certificado/EdicaoComestivel.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"

void TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioCruvessa()
{
    const TValoresBlocoCertificado v(f);
    const TDateTime hoje = ::Date();
    if (comestivel == 0) ++linhaAtual;
    const int B = linhaAtual;
    const int s = deslocamento;
    const bool c = comestivel == 1;
    Imp(B, 22, v.Coluna("NOTAS"));
    Imp(B, 55, v.Serie());
    Imp(B, 76 + s, v.Peso());
    // The quantity with three decimals in nine, as the form's box has it.
    Imp(B, 96 + s, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), f.Total_Quantidade), 9));
    Imp(B, 113 + s, v.Temperatura());
    if (c) {
        Imp(B + 2, 33, v.Coluna("PONTO_EMBARQUE"));
        Imp(B + 3, 33, LinhaMarca());
        Imp(B + 4, 33, LinhaInspecao());
        Imp(B + 5, 33, LinhaTransporte());
    }
    if (f.AdrockDateTimeEdit3->Time().value != 0) Imp(B + 6, 33, v.HoraLacre());
    Imp(B + 6, 89, v.Lacre());
    Imp(B + 2, 89, v.Coluna("REMETENTE"));
    Imp(B + 3, 89, v.Consignatario());
    Imp(B + 4, 89, v.Coluna("EMBARCADOR"));
    Imp(B + 5, 89, v.Destino());
    if (c) {
        Imp(B + 8, 71, v.Vias());
        Imp(B + 10, 62, AlinhaDireita(v.Coluna("CIDADE") + QLatin1Char(','), 30));
    }
    Imp(B + 10, c ? 94 : 75, TValoresBlocoCertificado::Dia(hoje), normal);
    Imp(B + 10, c ? 107 : 103, NomeMes(DecompoeDataHora(hoje).Mes), normal);
    Imp(B + 10, c ? 130 : 121, TValoresBlocoCertificado::Ano(hoje, true), normal);
}

void ImpressaoCertificadoSanitarioCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    // The guard's first row is the edible flag, which shapes the page.
    const int comestivel = ComestivelEdicao(*form, QString());
    TFigurasRodapeProprio e;
    e.primeiraLinha = comestivel == 1 ? 15 : 12;
    e.linhasPagina = comestivel == 1 ? 10 : 12;
    e.descricao = 4;
    e.peso = 76;
    e.quantidade = 96;
    e.natureza = 113;
    e.colunaObservacao = 4;
    e.continuaProduto = e.continuaObservacao = 124;
    e.registro = RegistroCruvessa();
    e.bloco = &TImpressaoRodapeProprio::ImprimeRodapeCertificadoSanitarioCruvessa;
    TImpressaoRodapeProprio run(*form, e);
    run.comestivel = comestivel;
    run.deslocamento = comestivel == 1 ? -4 : 0;
    run.Imprime();
}
