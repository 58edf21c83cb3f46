/*
 * Keeps one slot of callbacks for each e-document screen and answers the boleto worker's questions
 * through them. The slots are shared by the whole program, and an empty one counts as no screen.
 */
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include <utility>

namespace {

// What the screens lent, the manager's first: the order in which the screens are asked.
TGanchosTelaEdocBoleto gGanchosTelasEdocBoleto[2];

TGanchosTelaEdocBoleto& GanchosTelaEdocBoleto(TTelaEdocBoleto tela) { return gGanchosTelasEdocBoleto[tela == TTelaEdocBoleto::Gestor ? 0 : 1]; }

// The first screen that exists (and shows, when `mostrando`), or none.
const TGanchosTelaEdocBoleto* PrimeiraTelaEdocBoleto(bool mostrando)
{
    // An empty `existe` marks a free slot. The other callbacks are called without that test, so
    // whoever lends `existe` must lend them all.
    for (const TGanchosTelaEdocBoleto& g : gGanchosTelasEdocBoleto)
        if (g.existe && g.existe() && (!mostrando || g.mostrando())) return &g;
    return nullptr;
}

} // namespace

void RegistraTelaEdocBoleto(TTelaEdocBoleto tela, TGanchosTelaEdocBoleto ganchos)
{
    GanchosTelaEdocBoleto(tela) = std::move(ganchos);
}

void LimpaTelaEdocBoleto(TTelaEdocBoleto tela) { RegistraTelaEdocBoleto(tela, {}); }

bool TelaEdocBoletoExiste() { return PrimeiraTelaEdocBoleto(false) != nullptr; }

bool AbaEdocBoletoVisivel(TAbaEdocBoleto aba, bool mostrando)
{
    const TGanchosTelaEdocBoleto* g = PrimeiraTelaEdocBoleto(mostrando);
    return g && g->abaAtiva(aba);
}

bool AlgumaTelaEdocMostraNFSe()
{
    // Unlike AbaEdocBoletoVisivel, goes on to the native screen when the manager's shows another
    // tab.
    for (const TGanchosTelaEdocBoleto& g : gGanchosTelasEdocBoleto)
        if (g.existe && g.existe() && g.mostrando() && g.abaAtiva(TAbaEdocBoleto::NFSe)) return true;
    return false;
}

void LogEdocBoleto(const QString& texto, TColor cor)
{
    if (const TGanchosTelaEdocBoleto* g = PrimeiraTelaEdocBoleto(false)) g->log(texto, cor);
}
