#include "platform/core/DecimalDigits_p.h"
#include <cmath>
#include <cstdio>
#include <charconv>
#include <cstdlib>

namespace core_detail {

namespace {
void Normalise(DecimalDigits& d)
{
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    if (first > 0) {
        d.digits.erase(0, first);
        d.exponent -= static_cast<int>(first);
    }
    const size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last + 1);
}

// Cuts the digit string to `keep` digits and rounds on what was cut.
void RoundAt(DecimalDigits& d, int keep, RoundMode mode)
{
    const int len = static_cast<int>(d.digits.size());
    if (keep >= len) return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const char next = d.digits[keep];
    bool up = false;
    if (mode == RoundMode::HalfAwayFromZero) {
        up = next >= '5';
    } else {
        const bool restNonZero = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
        if (next > '5' || (next == '5' && restNonZero)) up = true;
        else if (next == '5') up = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
    }
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    Normalise(d);
}
}

DecimalDigits FromDouble(double v, int significant)
{
    DecimalDigits d;
    d.negative = std::signbit(v);
    if (v == 0.0 || !std::isfinite(v)) return d;
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char buf[48];
    // "d.dddde+XX", exactly rounded, independent of the C locale
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, significant - 1);
    *res.ptr = '\0';
    const char* p = buf;
    d.digits.reserve(significant);
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
        ++p;
    }
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    d.exponent = exp10 + 1;
    Normalise(d);
    return d;
}

DecimalDigits FromScaled(long long units, int scale)
{
    DecimalDigits d;
    d.negative = units < 0;
    unsigned long long u = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    d.digits = std::to_string(u);
    d.exponent = static_cast<int>(d.digits.size()) - scale;
    Normalise(d);
    return d;
}

void RoundToDecimals(DecimalDigits& d, int decimals, RoundMode mode)
{
    if (d.IsZero()) return;
    RoundAt(d, d.exponent + decimals, mode);
}

void RoundToSignificant(DecimalDigits& d, int precision, RoundMode mode)
{
    if (d.IsZero()) return;
    RoundAt(d, precision, mode);
}

double ToDouble(const DecimalDigits& d)
{
    if (d.IsZero()) return 0.0;
    std::string s = d.negative ? "-0." : "0.";
    s += d.digits;
    s += 'e';
    s += std::to_string(d.exponent);
    double v = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), v); // locale-independent
    return v;
}

} // namespace core_detail
