#pragma once
// The sales-order screens as the billing screen's shipping tab opens them to change one
// order: the browser and the order detail of orders/.
#include "orders/U_DigitacaoPedidoDetalhe.h"
