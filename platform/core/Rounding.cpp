/*
 * Rounds doubles either in binary, through the math library, or in decimal, through a list of
 * digits. Round and Trunc end in an int64 and pass CheckRange first; RoundTo and SimpleRoundTo
 * share RoundDecimal and differ in how they settle ties.
 */
#include "platform/core/Rounding.h"
#include "platform/core/DecimalDigits_p.h"
#include "platform/core/Exceptions.h"
#include <cmath>

using namespace core_detail;

namespace {
void CheckRange(double v)
{
    // The upper bound is excluded because 2^63 is one more than int64 holds, while -2^63 still
    // fits. Casting a value outside this range would be undefined behaviour.
    if (!std::isfinite(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0)
        throw EInvalidOperation(QStringLiteral("Invalid floating point operation"));
}

double RoundDecimal(double value, int digit, RoundMode mode)
{
    if (!std::isfinite(value) || value == 0.0) return value;
    // Work on the 15 reliable decimal digits so that 1.235 is a tie, as written.
    DecimalDigits d = FromDouble(value, 15);
    // digit is a power of ten but the helper counts decimals, hence the sign change: -2 becomes 2
    // decimals.
    RoundToDecimals(d, -digit, mode);
    return ToDouble(d);
}
}

int64_t Round(double value)
{
    const double r = std::nearbyint(value); // default rounding mode: ties to even
    CheckRange(r);
    return static_cast<int64_t>(r);
}

int64_t Trunc(double value)
{
    const double r = std::trunc(value);
    CheckRange(r);
    return static_cast<int64_t>(r);
}

double Frac(double value)
{
    return value - std::trunc(value);
}

double Int(double value)
{
    return std::trunc(value);
}

double RoundTo(double value, int digit)
{
    return RoundDecimal(value, digit, RoundMode::HalfEven);
}

double SimpleRoundTo(double value, int digit)
{
    return RoundDecimal(value, digit, RoundMode::HalfAwayFromZero);
}

double RoundExtended(long double value, int places)
{
    const long double escala = std::pow(10.0L, static_cast<long double>(places));
    return static_cast<double>(std::nearbyintl(value * escala) / escala);
}
