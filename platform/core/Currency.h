#pragma once
// Currency: a fixed-point amount with four decimal places held in an int64,
// so sums of money never drift the way doubles do.
#include <QtCore/QString>
#include <compare>
#include <cstdint>

class Currency {
public:
    constexpr Currency() = default;
    // Rounds half away from zero to four places.
    static Currency FromDouble(double v);
    static constexpr Currency FromRaw(int64_t units) { Currency c; c.units_ = units; return c; }

    constexpr int64_t Raw() const { return units_; }
    double ToDouble() const { return static_cast<double>(units_) / 10000.0; }

    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    friend constexpr Currency operator+(Currency a, Currency b) { return FromRaw(a.units_ + b.units_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return FromRaw(a.units_ - b.units_); }
    Currency& operator+=(Currency o) { units_ += o.units_; return *this; }
    Currency& operator-=(Currency o) { units_ -= o.units_; return *this; }
    // Multiplication and division round half away from zero to four places.
    friend Currency operator*(Currency a, double f) { return FromDouble(a.ToDouble() * f); }
    friend Currency operator/(Currency a, double f) { return FromDouble(a.ToDouble() / f); }

private:
    int64_t units_ = 0;
};
