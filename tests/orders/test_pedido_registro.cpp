// The order record: defaults of a new order, the screen after a save, the delivery-date
// limit, the reserved numbers and the deletion.
#include "tests/orders/PedidoTeste.h"
#include "platform/core/Exceptions.h"
