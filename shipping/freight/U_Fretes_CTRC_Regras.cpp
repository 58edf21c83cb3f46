/*
 * Decides what the freight-bill browser and its title dialog allow, show and calculate, from plain
 * values and without touching a dataset or keeping state. Arredonda is the common rounding:
 * ValorFrete uses it for its result, IcmsDoFrete only to recognise zero. The title functions all
 * start from one CasoTitulo, so the sides that are generated and the panels that are shown follow
 * the same flags.
 */
#include "shipping/freight/U_Fretes_CTRC_Regras.h"
#include "platform/core/Rounding.h"
#include "platform/ui/Types.h"
#include <cmath>

namespace FreteCTRC {

ComandosFrete ComandosDoFrete(int utilizaCte, int ambiente, const QString& situacao, int liberado, const QString& situacaoCte)
{
    const bool pendente = situacao == QLatin1String("P");
    const bool impresso = situacao == QLatin1String("I");
    const bool cte = utilizaCte == 1;
    const bool producao = cte && ambiente == 1;
    ComandosFrete c;
    c.Exclui = pendente;
    // The caption must agree with b_LiberaEmissaoClick, which also tests for 1 to choose between
    // the two releases.
    if (liberado != 1) {
        c.CaptionLibera = QStringLiteral("Libera&r p/ Emissão");
        c.Libera = true;
    } else {
        c.CaptionLibera = QStringLiteral("Libera&r p/ Alteração");
        c.Libera = situacaoCte == QLatin1String("D");
    }
    // With CT-e the release button stays pressable: the release for alteration itself
    // refuses an authorised document.
    if (cte) c.Libera = true;
    if (!producao) {
        c.Imprime = pendente;
        c.Liberar = !pendente;
        c.Cancelar = impresso;
        if (!cte) c.Visualiza = true;
    } else {
        c.Liberar = false;
        c.Visualiza = false;
        c.Cancelar = false;
    }
    return c;
}

TColor CorDoFrete(const QString& situacao, bool selecionada)
{
    if (selecionada) return clWhite;
    if (situacao == QLatin1String("P")) return clBlue;
    if (situacao == QLatin1String("I")) return clBlack;
    return clRed;
}

double Arredonda(double valor, int casas)
{
    const double fator = std::pow(10.0, casas);
    // The product is nudged to the decimal it stands for, so that 1080.1875 * 1000 is a
    // half and goes to the even neighbour rather than following the binary error.
    const double escalado = std::round(valor * fator * 1e6) / 1e6;
    return static_cast<double>(Round(escalado)) / fator;
}

std::optional<double> ValorFrete(double pesoKg, double valorTonelada)
{
    if (valorTonelada <= 0 || pesoKg <= 0) return std::nullopt;
    // Rounding twice is not the same as rounding once: 10.0149 becomes 10.015 and then 10.02,
    // while a single step would give 10.01.
    return Arredonda(Arredonda(pesoKg / 1000.0 * valorTonelada, 3), 2);
}

Totais TotaisDoFrete(const Valores& v, int icmsPagoTomador)
{
    Totais t;
    const double soma = v.Subtotal + v.SecCat + v.Despesas + v.Pedagio + v.Outros;
    // Kept as summed: the columns store the cents, the screen shows two decimals.
    t.BaseCalculo = soma;
    // With parts of 1000 and ICMS of 120, the base is 1000 and the total is 1120, or 1000 when the
    // flag is 0.
    t.Total = icmsPagoTomador != 0 ? soma + v.Icms : soma;
    return t;
}

std::optional<double> IcmsDoFrete(double base, double aliquota)
{
    // Anything that rounds to zero at two decimals counts as zero, such as a rate of 0.004. The
    // result itself isn't rounded.
    if (Arredonda(base, 2) == 0 || Arredonda(aliquota, 2) == 0) return std::nullopt;
    return base * aliquota / 100.0;
}

bool CabeObservacaoPadrao(const QString& observacao)
{
    QString t = observacao;
    // Pairs must be reduced first, or each would count as two breaks. A break weighs two
    // characters in the limit: 90 characters and one break make exactly 92 and fit.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.size() + t.count(QLatin1Char('\n')) <= 92;
}

QString LinhaConservacao(int notaPropria, const QString& primeiraConservacao)
{
    if (notaPropria != 1) return QString();
    if (primeiraConservacao == QLatin1String("CONGELADO")) return QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
    if (primeiraConservacao == QLatin1String("RESFRIADO")) return QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    return QString();
}

bool LiberaEmissaoGera(const CasoTitulo& c) { return c.Coligada || c.ModoTitulos || c.Terceiros; }
// Terceiros alone turns the payable side off and the receivable side on. Coligada or ModoTitulos
// alone gives payable only, and the two together give both sides.
bool LadoPagar(const CasoTitulo& c) { return (c.ModoTitulos || c.Coligada) && !c.Terceiros; }
bool LadoReceber(const CasoTitulo& c) { return (c.Coligada && c.ModoTitulos) || c.Terceiros; }

LayoutTitulo LayoutDoTitulo(const CasoTitulo& c, bool incluiTituloPagar)
{
    LayoutTitulo l;
    if (c.ModoTitulos || c.Coligada) {
        l.PainelPagar = incluiTituloPagar;
        l.Altura = incluiTituloPagar ? 399 : 242;
        if (!c.ModoTitulos) {
            l.PainelReceber = false;
            l.VencimentoPagar = false;
            l.CaptionPagar = QStringLiteral("Nota de Entrada");
            l.Altura = 242;
        }
    }
    // Comes last because it overrides the panels and the height set above.
    if (c.Terceiros) {
        l.PainelPagar = false;
        l.PainelReceber = true;
        l.Altura = 239;
    }
    return l;
}

} // namespace FreteCTRC
