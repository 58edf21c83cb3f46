// RegrasNotaEntrada: the detail window's decisions that need no screen nor database (see the header).
#include "purchases/invoices/detail/RegrasNotaEntrada.h"

namespace RegrasNotaEntrada {

bool SituacaoTravada(const QString& s)
{
    // Compares the whole text, letter case included: an empty situation, "f" or "FC" does not
    // lock.
    return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R") || s == QLatin1String("O");
}

TComandosSituacao ComandosSituacao(const QString& situacao, bool reabrirHabilitado)
{
    TComandosSituacao c;
    // For "V" with reopening enabled, baixar is false while baixarMenu and conferir are true and
    // protocolo is false. An empty situation leaves only conferir.
    c.baixar = situacao == QLatin1String("V") && !reabrirHabilitado;
    c.baixarMenu = situacao == QLatin1String("V");
    c.conferir = situacao != QLatin1String("C") && situacao != QLatin1String("R");
    c.protocolo = situacao == QLatin1String("F");
    return c;
}

TPainelComissao PainelComissao(bool comissao, bool comissaoCompra, bool freteCompra)
{
    // The order is the priority: with all three switches on, the first return wins and the other
    // two are not looked at.
    if (comissao) return TPainelComissao::ContaCorrente;
    if (comissaoCompra) return TPainelComissao::ComissaoCompra;
    if (freteCompra) return TPainelComissao::FreteCompra;
    return TPainelComissao::Nenhum;
}

bool PedeSolicitante(int utilizaWorkflow, int obrigaOrdemCompra, int contratoDespesa)
{
    return utilizaWorkflow == 1 && obrigaOrdemCompra == 0 && contratoDespesa == 0;
}

// Only a rate of exactly 0 counts as missing: kind 1 with rate 0 is refused, kind 0 with rate 0
// passes.
bool FaltaReducaoIcms(double tipoReducao, double reducaoIcms) { return tipoReducao > 0 && reducaoIcms == 0; }

bool FaltaAliquotaInterna(const QString& formaCalculoDifal, double diferencialAliquota, double aliquotaInterna)
{
    // Unlike the reduction rate, a negative internal rate is refused as well. Without a
    // differential above 0 the rate is not required.
    return formaCalculoDifal == QLatin1String("D") && diferencialAliquota > 0 && aliquotaInterna <= 0;
}

} // namespace RegrasNotaEntrada
