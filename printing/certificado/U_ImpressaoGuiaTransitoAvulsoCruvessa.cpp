// The Cruvessa transit guide: ten product lines from line 15, remarks in slices of 133,
// its block from the line below the product area (26).
#include "platform/core/Clock.h"
#include "printing/certificado/EdicaoRodapeProprio.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"

void TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoCruvessa()
{
    const TValoresBlocoCertificado v(f);
    // The date is read once and shared by day, month and year, so a print running past midnight
    // cannot mix two dates.
    const TDateTime hoje = ::Date();
    const int L = ++linhaAtual;
    Imp(L, 19, v.Coluna("NOTAS"));
    Imp(L, 52, v.Serie());
    Imp(L, 76, v.Peso());
    Imp(L, 96, v.Quantidade());
    Imp(L, 113, v.Temperatura());
    Imp(L + 2, 33, v.Coluna("PONTO_EMBARQUE"));
    Imp(L + 3, 33, LinhaMarca());
    Imp(L + 4, 33, LinhaInspecao());
    Imp(L + 5, 33, LinhaTransporte());
    // A time of zero counts as no seal time given: the left half of the row stays blank and the
    // seal still prints at column 89.
    if (f.AdrockDateTimeEdit3->Time().value != 0) Imp(L + 6, 33, v.HoraLacre());
    Imp(L + 6, 89, v.Lacre());
    Imp(L + 2, 89, v.Coluna("REMETENTE"));
    Imp(L + 3, 89, v.Consignatario());
    Imp(L + 4, 89, v.Coluna("EMBARCADOR"));
    Imp(L + 5, 89, v.Destino());
    Imp(L + 8, 69, v.Vias());
    Imp(L + 10, 94, TValoresBlocoCertificado::Dia(hoje), normal);
    Imp(L + 10, 107, NomeMes(DecompoeDataHora(hoje).Mes), normal);
    Imp(L + 10, 130, TValoresBlocoCertificado::Ano(hoje, true), normal);
}

void ImpressaoGuiaTransitoCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form)
{
    TFigurasRodapeProprio e;
    e.guia = true;
    e.guarda = QString();
    e.primeiraLinha = 15;
    e.linhasPagina = 10;
    e.descricao = 4;
    e.peso = 76;
    e.quantidade = 96;
    e.natureza = 113;
    e.larguraObservacao = 133;
    e.colunaObservacao = 4;
    e.continuaProduto = 124;
    e.continuaAntesObservacao = 139;
    e.registro = RegistroCruvessa();
    e.bloco = &TImpressaoRodapeProprio::ImprimeRodapeGuiaTransitoCruvessa;
    TImpressaoRodapeProprio(*form, e).Imprime();
}
