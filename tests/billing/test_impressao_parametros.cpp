// The print-parameter prompt of the duplicata and boleto printing.
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include <gtest/gtest.h>
