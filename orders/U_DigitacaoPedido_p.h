#pragma once
// Small helpers the browser's units share over the shared statement and refusal
// routines: the list's text, a focus rule and the current order's columns.
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtWidgets/QWidget>

namespace pedido {

// The browser's list of orders with its search markers still in place.
QString TextoListaPedidos();

inline QString Txt(const char* s) { return QString::fromUtf8(s); }

// Focus for a control of a screen on view; a hidden screen (the billing screen's record
// holder) keeps its focus where it is.
inline void Foca(TWinControl* c) { FocaSeVisivel(c); }
} // namespace pedido
