#include "platform/core/DecimalDigits_p.h"
#include <cmath>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <limits>
#include <string>

namespace core_detail {

namespace {
void Normalise(DecimalDigits& d)
{
    const int len = d.digits.size();
    int first = 0;
    while (first < len && d.digits[first] == '0') ++first;
    if (first == len) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    int last = len;
    while (d.digits[last - 1] == '0') --last;
    if (first > 0) {
        d.digits.assign(d.digits.data() + first, last - first);
        d.exponent -= first;
    } else {
        d.digits.resize(last);
    }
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
        bool restNonZero = false;
        for (int i = keep + 1; i < len && !restNonZero; ++i) restNonZero = d.digits[i] != '0';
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
            d.digits.prepend('1');
            ++d.exponent;
        }
    }
    Normalise(d);
}
}

namespace {

// "d.dddde+XX" (or "de+XX") as written by to_chars: the digits and the exponent of
// the form 0.ddd x 10^exponent.
struct Scientific {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

Scientific ReadScientific(const char* p, const char* end)
{
    Scientific r;
    // The exponent is the last few characters: find its 'e' from the end.
    const char* e = end;
    while (e > p && *(e - 1) != 'e') --e;
    const char* mantissaEnd = e > p ? e - 1 : end;
    r.digits[0] = *p;
    r.count = 1;
    if (mantissaEnd - p > 2) { // "d.ddd": 17 digits at most but for a precision asked
        const int more = std::min(static_cast<int>(mantissaEnd - p - 2), 23);
        if (more <= 16 && end - p >= 18) std::memcpy(r.digits + 1, p + 2, 16); // one fixed copy, within the text
        else std::memcpy(r.digits + 1, p + 2, more);
        r.count += more;
    }
    int exp10 = 0;
    if (e > p) {
        const bool minus = e < end && *e == '-';
        if (e < end && (*e == '-' || *e == '+')) ++e;
        for (; e < end; ++e) exp10 = exp10 * 10 + (*e - '0');
        if (minus) exp10 = -exp10;
    }
    r.exponent = exp10 + 1;
    // No trailing zeros (the first digit of a non-zero value is never 0).
    while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
    return r;
}

// The 15 significant digits from the shortest form that reads back as the same
// double, when that decides them. The shortest form lies within half a unit in the
// last place of the double: with at most 15 digits it is the 15-digit rounding
// itself; with more, the digits past the 15th decide the rounding unless they are
// nearer one half than that half unit, where only the exact value can. Subnormal
// doubles have fewer digits of their own and take the exact conversion, as does
// every false.
bool FifteenFromShortest(double a, DecimalDigits& d)
{
    if (a < std::numeric_limits<double>::min()) return false;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const Scientific sc = ReadScientific(buf, res.ptr);
    if (sc.count <= 15) {
        d.digits.assign(sc.digits, sc.count);
        d.exponent = sc.exponent;
        return true;
    }
    // Half a unit in the last place over a unit in the 15th digit: with a = m2 x 2^e2
    // (m2 in [0.5, 1)) and a = m10 x 10^exponent (m10 in [0.1, 1)) it is
    // m10 / m2 x 2^-54 x 10^15; m10 is taken from above by its first two digits, m2 is
    // read from the bits of the (normal) double.
    // With m2 = mantissa / 2^53 and m10 <= (first two digits + 1) / 100, the test
    // |rest - 50| <= 100 x reach (rest in hundredths of the unit) is written without
    // a division.
    uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const double mantissa = static_cast<double>((bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52));
    const int twoDigits = (sc.digits[0] - '0') * 10 + (sc.digits[1] - '0') + 1;
    const int rest = (sc.digits[15] - '0') * 10 + (sc.count > 16 ? sc.digits[16] - '0' : 0);
    // 2^53 x 2^-54 x 10^15 x 1.01 (a margin for the rounding of these products).
    constexpr double kReach = 0.5 * 1e15 * 1.01;
    if (std::abs(rest - 50) * mantissa <= twoDigits * kReach) return false;
    // Rounded half away from zero on digits that are never a tie here.
    d.digits.assign(sc.digits, 15);
    d.exponent = sc.exponent;
    if (rest > 50) {
        int i = 14;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.prepend('1');
            d.digits.resize(15);
            ++d.exponent;
        }
    }
    Normalise(d); // the cut or the carry may leave zeros at the end
    return true;
}

} // namespace

DecimalDigits FromDouble(double v, int significant)
{
    DecimalDigits d;
    d.negative = std::signbit(v);
    if (v == 0.0 || !std::isfinite(v)) return d;
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    if (significant != 15 || !FifteenFromShortest(std::fabs(v), d)) {
        char buf[48];
        // "d.dddde+XX", exactly rounded, independent of the C locale
        const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, significant - 1);
        const Scientific sc = ReadScientific(buf, res.ptr);
        d.digits.assign(sc.digits, sc.count);
        d.exponent = sc.exponent;
    }
    // ReadScientific has dropped the zeros at the end and the first digit is not 0.
    return d;
}

DecimalDigits FromScaled(long long units, int scale)
{
    DecimalDigits d;
    d.negative = units < 0;
    unsigned long long u = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, u);
    d.digits.assign(buf, static_cast<int>(res.ptr - buf));
    d.exponent = d.digits.size() - scale;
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
    s.append(d.digits.data(), static_cast<size_t>(d.digits.size()));
    s += 'e';
    s += std::to_string(d.exponent);
    double v = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), v); // locale-independent
    return v;
}

} // namespace core_detail
