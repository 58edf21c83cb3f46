#include "purchases/common/ContextoItemEntrada.h"

namespace {
// Set by the item window as it is built; none before, when its global is null too.
ContextoItemEntrada* (*leitorItemEntrada)() = nullptr;
} // namespace

ContextoItemEntrada* ContextoJanelaItemEntrada() { return leitorItemEntrada ? leitorItemEntrada() : nullptr; }

void LigaContextoItemEntrada(ContextoItemEntrada* (*leitor)()) { leitorItemEntrada = leitor; }
