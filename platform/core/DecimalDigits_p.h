#pragma once
// Internal: a number as a string of decimal digits, the shape every formatter works
// on. value = 0.d1d2d3... x 10^exponent; an empty digit string is zero.
#include <string>

namespace core_detail {

enum class RoundMode { HalfAwayFromZero, HalfEven };

struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading or trailing zeros
    int exponent = 0;
    bool IsZero() const { return digits.empty(); }
};

// The double's decimal form with `significant` digits (1..17); a double carries 15
// reliable digits, so rounding of display values works on those.
DecimalDigits FromDouble(double v, int significant = 15);
// Exact digits of a fixed-point integer with `scale` decimal places.
DecimalDigits FromScaled(long long units, int scale);
// Keeps at most `decimals` digits after the point (may be negative: tens, hundreds...).
void RoundToDecimals(DecimalDigits& d, int decimals, RoundMode mode = RoundMode::HalfAwayFromZero);
// Keeps at most `precision` significant digits.
void RoundToSignificant(DecimalDigits& d, int precision, RoundMode mode = RoundMode::HalfAwayFromZero);
// Digit at 0-based index, '0' outside the string.
inline char DigitAt(const DecimalDigits& d, int index)
{
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}
double ToDouble(const DecimalDigits& d);

} // namespace core_detail
