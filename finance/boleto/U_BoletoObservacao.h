#pragma once
// The placeholders of a boleto observation ("<numero nota>", "<valor multa>"...) replaced
// by the values of the title in hand, always in the same order.
#include "finance/boleto/U_BoletoPreenchimento.h"

// `linha` is the boleto query's row of the title; `gerarObsPadrao` 1 turns the abatement
// and protest placeholders into whole sentences. `abatimento` and `protesto` tell whether
// those two placeholders were present. A step that fails keeps the text as the steps
// before it left it; the operation never raises.
QString SubstituiVariaveisObservacao(const QString& texto, const TLinhaBoleto& linha, int gerarObsPadrao, int opcaoValor,
                                     bool& abatimento, bool& protesto);
