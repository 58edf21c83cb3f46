#include "tests/payables/TituloPagarTeste.h"
