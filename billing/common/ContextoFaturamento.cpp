#include "billing/common/ContextoFaturamento.h"

namespace {
// Set by the billing screen; none before one was built, when its global is null too.
ContextoFaturamento* (*leitorFaturamento)() = nullptr;
} // namespace

ContextoFaturamento* ContextoFaturamentoAtual() { return leitorFaturamento ? leitorFaturamento() : nullptr; }

void LigaContextoFaturamento(ContextoFaturamento* (*leitor)()) { leitorFaturamento = leitor; }
