#pragma once
// The host contract: the exports a host calls, as C symbols of the module.
//
// DBSync(unused, handle, unused): `handle` points to the host's TDbHandle (the
// shared pointer of its open connection); the module attaches "Data_Base" to it.
// executa_faturamento(unused, modal): opens the billing screen, modally when modal
// is non-zero. executa_nota_entrada(unused, modal): opens the purchase-invoice browser
// ("Notas Entrada") as the suite's menu does, as a window of its own, modally when modal
// is non-zero. LibExit(): frees the module-wide objects before the host unloads.
#include "platform/db/Driver.h"

extern "C" {
using DBSyncFn = void (*)(void* unused1, void* handle, void* unused3);
using ExecutaFaturamentoFn = void (*)(void* unused, unsigned char modal);
using ExecutaNotaEntradaFn = void (*)(void* unused, unsigned char modal);
using LibExitFn = void (*)();
}

// The rows through which the host hands over its connection parameters.
inline constexpr const char* kHandOverPrefix = "*BDE*";
