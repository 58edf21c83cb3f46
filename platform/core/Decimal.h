#pragma once
// Decimal: an exact decimal number with twelve places, held as a 128-bit integer count of
// 10^-12. Money and rate arithmetic that must come out as the cents a person would write
// (1000 + 100 - 180 = 920, a share of 33.333...% truncated to 33.33) is done in it: sums
// and products of values with up to six places are exact, quotients keep twelve places
// (the thirteenth rounded half away from zero). A double enters by its shortest decimal
// text, so 1.005 is 1.005 and not the binary number just below it.
// Values beyond about 1.7e14 raise EInvalidOperation instead of wrapping.
#include <QtCore/QString>
#include <compare>
#include <cstdint>

class Decimal {
public:
    static constexpr int Places = 12;

    constexpr Decimal() = default;
    Decimal(int v);                 // NOLINT: whole numbers read as they are written
    static Decimal FromDouble(double v);
    // "12.34", "-0.5", "1e-3"; raises EConvertError for anything else.
    static Decimal FromString(const QString& text);
    static constexpr Decimal FromRaw(__int128 units) { Decimal d; d.units_ = units; return d; }

    constexpr __int128 Raw() const { return units_; }
    double ToDouble() const;
    // The shortest text that reads back as the same value ("92", "33.33", "-0.125").
    QString ToString() const;

    friend constexpr auto operator<=>(const Decimal& a, const Decimal& b) = default;
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a) { return Decimal() - a; }
    friend Decimal operator*(Decimal a, Decimal b);
    // Raises EInvalidOperation for a zero divisor.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }

    bool IsZero() const { return units_ == 0; }
    bool IsNegative() const { return units_ < 0; }

    // Rounded to `places` decimal places (0..12): halves to the even neighbour, as the
    // processor's integer rounding does (0.125 -> 0.12, 0.375 -> 0.38).
    Decimal RoundHalfEven(int places) const;
    // Halves away from zero, as a number formatter and Oracle's ROUND do (0.125 -> 0.13,
    // -2.675 -> -2.68).
    Decimal RoundHalfAway(int places) const;
    // Toward zero (12.349 -> 12.34 at two places; -1.75 -> -1 at none).
    Decimal Truncate(int places) const;
    // The integer part and the fraction, each with the value's sign.
    Decimal Int() const { return Truncate(0); }
    Decimal Frac() const { return *this - Int(); }

private:
    __int128 units_ = 0;
};
