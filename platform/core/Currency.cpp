#include "platform/core/Currency.h"
#include <cmath>

Currency Currency::FromDouble(double v)
{
    // Scale through a decimal-exact step: 1.005 * 10000 must give 10050.
    const double scaled = v * 10000.0;
    const double r = std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7));
    return FromRaw(static_cast<int64_t>(r));
}
