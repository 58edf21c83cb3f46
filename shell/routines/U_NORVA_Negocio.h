#pragma once
// Business questions that screens of several areas ask the same way: order category,
// CT-e right, weighing of a load list, SEFAZ registration query, entity state, region
// of a customer's state, outside-API configuration, due-date release and the
// receivable-title number.
#include "platform/core/Currency.h"

// The amount rounded to a whole number: ten-thousandths of 5000 or more round up,
// the rest is cut toward zero (so -2.5 gives -2).
Currency ArredondaInteiro(Currency valor);
