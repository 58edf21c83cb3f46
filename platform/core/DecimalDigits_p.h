#pragma once
// Internal: a number as a string of decimal digits, the shape every formatter works
// on. value = 0.d1d2d3... x 10^exponent; an empty digit string is zero.
#include <algorithm>
#include <cstring>

namespace core_detail {

// The digit string of a DecimalDigits: at most 17 digits of a double or 20 of a
// 64-bit integer, plus a carry, so it lives in the value itself. Every format call
// builds, rounds and reads one, and a heap-free copy keeps that cheap.
class DigitString {
public:
    static constexpr int kCapacity = 32;
    int size() const { return len_; }
    bool empty() const { return len_ == 0; }
    const char* data() const { return buf_; }
    char* data() { return buf_; }
    char operator[](int i) const { return buf_[i]; }
    char& operator[](int i) { return buf_[i]; }
    void clear() { len_ = 0; }
    // Shortens the string (never lengthens it).
    void resize(int n) { len_ = std::min(n, len_); }
    void assign(const char* p, int n)
    {
        n = std::min(n, kCapacity);
        std::memcpy(buf_, p, static_cast<size_t>(n));
        len_ = n;
    }
    // A carry past the first digit.
    void prepend(char c)
    {
        const int n = std::min(len_, kCapacity - 1);
        std::memmove(buf_ + 1, buf_, static_cast<size_t>(n));
        buf_[0] = c;
        len_ = n + 1;
    }

private:
    char buf_[kCapacity];
    int len_ = 0;
};

enum class RoundMode { HalfAwayFromZero, HalfEven };

struct DecimalDigits {
    bool negative = false;
    DigitString digits; // no leading or trailing zeros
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
    return index >= 0 && index < d.digits.size() ? d.digits[index] : '0';
}
double ToDouble(const DecimalDigits& d);

} // namespace core_detail
