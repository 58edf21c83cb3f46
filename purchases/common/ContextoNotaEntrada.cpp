#include "purchases/common/ContextoNotaEntrada.h"

bool ImportacaoAutomaticaMultiCTe = false;
bool ImportandoNota = false;

namespace {
// The readers of the two globals, set by their screens; none before a screen was built, when
// the globals are null too.
ContextoNotaEntradaNavegador* (*leitorNavegador)() = nullptr;
ContextoNotaEntradaDetalhe* (*leitorDetalhe)() = nullptr;
} // namespace

ContextoNotaEntradaNavegador* ContextoNavegadorEntrada() { return leitorNavegador ? leitorNavegador() : nullptr; }

ContextoNotaEntradaDetalhe* ContextoDetalheEntrada() { return leitorDetalhe ? leitorDetalhe() : nullptr; }

void LigaContextoNavegadorEntrada(ContextoNotaEntradaNavegador* (*leitor)()) { leitorNavegador = leitor; }

void LigaContextoDetalheEntrada(ContextoNotaEntradaDetalhe* (*leitor)()) { leitorDetalhe = leitor; }
