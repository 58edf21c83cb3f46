/*
 * Keeps one shared set of lent steps, built empty on first use, which registration replaces whole
 * and callers read by const reference.
 */
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_TelaTitulos.h"

namespace {
TTelaTitulosNotaEntrada& Tela()
{
    static TTelaTitulosNotaEntrada tela;
    return tela;
}
} // namespace

void RegistraTelaTitulosNotaEntrada(TTelaTitulosNotaEntrada tela) { Tela() = std::move(tela); }

const TTelaTitulosNotaEntrada& TelaTitulosNotaEntrada() { return Tela(); }
