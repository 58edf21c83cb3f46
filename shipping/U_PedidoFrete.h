#pragma once
// TPedidoFrete: the ICMS retained on the freight of one interstate order of a load
// list. The load-list editor keeps one, fills it per order and lets it write the
// order's five retention columns.
#include "platform/core/Variant.h"

class TPedidoFrete {
public:
    double FSeqPedido = 0;  // the order (SEQUENCIAL_PEDIDO)
    double FBase = 0;       // retention base: the order's freight
    double FAliquota = 0;   // retention rate in percent
    double FCFOP = 0;       // nature-of-operation code of the retention
    int FIndexGrid = 0;     // the order's record in the per-order grid

    // The retained value, rate / 100 x base in cents (halves to even). With pGravar the
    // order's retention columns are written; a failing write propagates.
    Variant CalcularManualRetencaoICMSFrete(bool pGravar);
};
