#pragma once
// The NF-e TXT run the invoice print of the billed-invoice screen calls.
#include "edoc/common/U_NFe.h"
