// RegrasItemEntrada: the item window's decisions that need no screen nor database (see the header).
#include "purchases/items/RegrasItemEntrada.h"

namespace RegrasItemEntrada {
namespace {
QString Primeira(const QString& s) { return s.left(1).toUpper(); }
Decimal R2(Decimal x) { return x.RoundHalfEven(2); }
} // namespace

bool NotaFechada(const QString& situacao)
{
    const QString s = Primeira(situacao);
    return !s.isEmpty() && QStringLiteral("CFOR").contains(s);
}

bool NotaSoLeitura(const QString& situacao)
{
    const QString s = Primeira(situacao);
    return s == QLatin1String("F") || s == QLatin1String("O");
}

bool AbaLoteVisivel(const QString& utilizaLote, double transferencia, const QString& situacao)
{
    return utilizaLote == QLatin1String("S") && transferencia == 0 && !QStringLiteral("CRO").contains(Primeira(situacao));
}

TEdicaoExibicao EdicaoExibicao(bool importada, const QString& situacao)
{
    if (NotaFechada(situacao)) return TEdicaoExibicao::Nenhuma;
    return importada ? TEdicaoExibicao::Importada : TEdicaoExibicao::Completa;
}

bool IntermediadorNomeado(int tipoIntermediador) { return tipoIntermediador == 1 || tipoIntermediador == 2; }

bool DescontoDaNota(bool descontoNotaEditavel, double descontosNota) { return descontoNotaEditavel && descontosNota != 0; }

bool SoValor(int estoque, bool semOrdemEntregue, bool semBoletim) { return estoque == 0 && semOrdemEntregue && semBoletim; }

bool TributacaoMonofasica(const QString& cst)
{
    return cst == QLatin1String("002") || cst == QLatin1String("015") || cst == QLatin1String("053") || cst == QLatin1String("061");
}

bool AbaDifalVisivel(const QString& cfop, bool cteDifal)
{
    const QString c = cfop.trimmed();
    return (!c.isEmpty() && QStringLiteral("2,3").contains(c.left(1))) || cteDifal;
}

Decimal PartilhaInformada(Decimal partilha) { return partilha == Decimal() ? Decimal(100) : partilha; }
Decimal PobrezaInformada(Decimal pobreza) { return pobreza <= Decimal() ? Decimal() : pobreza; }

TPartilhaDifal::Desfecho ConferePartilha(const TEntradaPartilhaDifal& e)
{
    const Decimal zero;
    if (e.aliquotaDestino > zero && e.aliquotaInterestadual > zero && e.partilha > zero) return TPartilhaDifal::Desfecho::Calculada;
    return e.aliquotaDestino <= zero ? TPartilhaDifal::Desfecho::SemAliquota : TPartilhaDifal::Desfecho::Zerada;
}

TPartilhaDifal CalculaPartilha(const TEntradaPartilhaDifal& e, Decimal baseDifal, Decimal valorDifal)
{
    const Decimal B = e.base, i = e.aliquotaInterestadual, t = e.aliquotaDestino, r = e.reducaoDestino, p = e.pobreza, s = e.partilha;
    const Decimal zero, cem(100), um(1);
    TPartilhaDifal x;
    // The interstate rate's ICMS, which the start state keeps.
    const Decimal w = R2(i * B / cem);
    if (e.forma != QLatin1String("U")) {
        // Two bases: the destination's base is grossed up by its own rate (and the poverty
        // fund's) unless neither a reduction nor a fund applies.
        Decimal D;
        if (r <= zero && p <= zero) {
            x.baseDestino = baseDifal;
            D = valorDifal;
        } else {
            Decimal g = R2(B - w);
            if (r > zero) g = R2(g - r * g / cem);
            Decimal j = (p + t) / cem;
            if (j >= um && t < cem) j = t / cem;
            // A destination rate of 100 or more leaves no rate to gross the base up by.
            if (um - j <= zero) return TPartilhaDifal{TPartilhaDifal::Desfecho::SemAliquota, {}, {}, {}, {}};
            const Decimal L = R2(g / (um - j));
            x.baseDestino = L;
            D = R2(j * L) - w;
        }
        x.valorPobreza = p <= zero ? zero : R2(p / cem * B);
        x.valorDestino = R2((D - x.valorPobreza) * s / cem);
        x.valorInicio = R2(D - x.valorPobreza - x.valorDestino);
    } else {
        // The single base: the database's base, reduced where the destination reduces it.
        x.baseDestino = baseDifal;
        Decimal b = baseDifal, D = valorDifal;
        if (r > zero) {
            b = (baseDifal - r * baseDifal / cem).RoundHalfAway(2);
            D = R2(t / cem * b) - w;
        }
        x.valorDestino = R2(s / cem * D);
        x.valorInicio = R2(D * ((cem - s) / cem));
        x.valorPobreza = p <= zero ? zero : R2(p / cem * b);
    }
    return x;
}

} // namespace RegrasItemEntrada
