/*
 * Does exact decimal arithmetic on 128-bit counts of 10^-12. Text and doubles both enter through
 * FromString, since FromDouble first writes its value as text. The arithmetic operators and
 * FromString pass their result through Checked, and the size limit it enforces is what keeps the
 * next operation's intermediate values within 128 bits. FromRaw does no check, so a caller handing
 * it raw units must keep to that limit.
 */
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
using i128 = __int128;

constexpr i128 Pow10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
constexpr i128 kScale = Pow10(Decimal::Places);
// About 1.7e14 in units: beyond it a product's partial sums could wrap.
constexpr i128 kLimit = Pow10(26) + Pow10(26) / 2;

[[noreturn]] void Overflow() { throw EInvalidOperation(QStringLiteral("Decimal overflow")); }

// Accepts up to 1.5 x 10^26 units either way, a value of 1.5 x 10^14. Two such values add up to
// far less than 128 bits hold, so sums can be checked afterwards.
i128 Checked(i128 v)
{
    if (v > kLimit || v < -kLimit) Overflow();
    return v;
}

i128 Abs(i128 v) { return v < 0 ? -v : v; }

// q = n / d rounded half away from zero (d > 0).
i128 DivideHalfAway(i128 n, i128 d)
{
    // Works on magnitudes and restores the sign last, so -5 / 2 has q = 2, r = 1 and becomes -3.
    const i128 q = Abs(n) / d, r = Abs(n) % d;
    const i128 m = (2 * r >= d) ? q + 1 : q;
    return n < 0 ? -m : m;
}

void CheckPlaces(int places)
{
    if (places < 0 || places > Decimal::Places) throw EInvalidOperation(QStringLiteral("Decimal places out of range: %1").arg(places));
}
} // namespace

Decimal::Decimal(int v) : units_(static_cast<i128>(v) * kScale) {}

Decimal operator+(Decimal a, Decimal b) { return Decimal::FromRaw(Checked(a.units_ + b.units_)); }
Decimal operator-(Decimal a, Decimal b) { return Decimal::FromRaw(Checked(a.units_ - b.units_)); }

Decimal operator*(Decimal a, Decimal b)
{
    // a * b / S, split on b's integer part so no partial product leaves 128 bits:
    // a * (bi * S + bf) / S = a * bi + a * bf / S.
    const i128 bi = b.units_ / kScale, bf = b.units_ % kScale;
    i128 inteiro = 0;
    // Two large operands can pass 128 bits here, before Checked could see the result, so the
    // multiplication itself is tested. For 2.5 * 1.5 this part is 2.5 and the fraction part 1.25,
    // together 3.75.
    if (__builtin_mul_overflow(a.units_, bi, &inteiro)) Overflow();
    const i128 fracao = DivideHalfAway(a.units_ * bf, kScale);
    return Decimal::FromRaw(Checked(inteiro + fracao));
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.units_ == 0) throw EInvalidOperation(QStringLiteral("Decimal division by zero"));
    const i128 n = a.units_ * kScale; // |a| <= 1.7e26 units keeps this inside 128 bits
    const i128 d = b.units_;
    // DivideHalfAway needs a positive divisor, so the divisor's sign moves to the numerator. 2 / 3
    // gives 0.666666666667.
    const i128 q = DivideHalfAway(d < 0 ? -n : n, Abs(d));
    return Decimal::FromRaw(Checked(q));
}

Decimal Decimal::FromString(const QString& textIn)
{
    const QString text = textIn.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) negativo = text[i++] == QLatin1Char('-');
    i128 digitos = 0;
    int casas = 0, vistos = 0;
    bool ponto = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            if (ponto) break;
            ponto = true;
            continue;
        }
        if (!c.isDigit()) break;
        ++vistos;
        if (digitos > Pow10(30)) Overflow();
        digitos = digitos * 10 + (c.unicode() - '0');
        if (ponto) ++casas;
    }
    int expoente = 0;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        bool ok = false;
        expoente = text.mid(i + 1).toInt(&ok);
        // Clearing the digit count sends a bad exponent to the same error as text without digits.
        if (!ok) vistos = 0;
        i = static_cast<int>(text.size());
    }
    if (vistos == 0 || i != text.size()) throw EConvertError(QStringLiteral("'%1' is not a valid decimal number").arg(textIn));
    // "12.34" collects 1234 with two places, so it moves left by 10; "1e-3" moves left by 12 - 3 =
    // 9.
    int deslocamento = Places - casas + expoente; // places to move left (negative: right)
    i128 u = digitos;
    if (deslocamento >= 0) {
        if (deslocamento > 30) Overflow();
        u *= Pow10(deslocamento);
    } else {
        // digitos stays near 10^31 at most, so losing 37 or more places leaves less than half a
        // unit, which is zero.
        if (-deslocamento > 36) u = 0;
        else u = DivideHalfAway(u, Pow10(-deslocamento));
    }
    return FromRaw(Checked(negativo ? -u : u));
}

Decimal Decimal::FromDouble(double v)
{
    if (!std::isfinite(v)) throw EInvalidOperation(QStringLiteral("Invalid floating point operation"));
    char buf[64];
    // The text may carry an exponent, which FromString reads.
    const auto r = std::to_chars(buf, buf + sizeof buf, v); // shortest text that reads back as v
    return FromString(QString::fromLatin1(buf, static_cast<int>(r.ptr - buf)));
}

QString Decimal::ToString() const
{
    const i128 a = Abs(units_);
    i128 inteiro = a / kScale, fracao = a % kScale;
    QString si;
    do {
        si.prepend(QChar(static_cast<char16_t>('0' + static_cast<int>(inteiro % 10))));
        inteiro /= 10;
    } while (inteiro > 0);
    QString sf;
    if (fracao > 0) {
        // Always writes twelve digits so that leading zeros survive: 0.05 gives "050000000000",
        // trimmed to "05".
        for (int k = 0; k < Places; ++k) {
            sf.prepend(QChar(static_cast<char16_t>('0' + static_cast<int>(fracao % 10))));
            fracao /= 10;
        }
        while (sf.endsWith(QLatin1Char('0'))) sf.chop(1);
    }
    QString s = units_ < 0 ? QStringLiteral("-") + si : si;
    if (!sf.isEmpty()) s += QLatin1Char('.') + sf;
    return s;
}

double Decimal::ToDouble() const { return std::strtod(ToString().toLatin1().constData(), nullptr); }

Decimal Decimal::RoundHalfEven(int places) const
{
    CheckPlaces(places);
    const i128 passo = Pow10(Places - places);
    const i128 a = Abs(units_);
    i128 q = a / passo;
    const i128 r = a % passo;
    // For 0.125 at two places q is 12 with an exact half left, and an even q stays; 0.375 has q =
    // 37, which goes to 38.
    if (2 * r > passo || (2 * r == passo && (q % 2) != 0)) ++q;
    return FromRaw((units_ < 0 ? -q : q) * passo);
}

Decimal Decimal::RoundHalfAway(int places) const
{
    CheckPlaces(places);
    const i128 passo = Pow10(Places - places);
    // No Checked is needed for a value within the limit: the limit is itself a multiple of passo,
    // so rounding cannot step past it.
    return FromRaw(DivideHalfAway(units_, passo) * passo);
}

Decimal Decimal::Truncate(int places) const
{
    CheckPlaces(places);
    const i128 passo = Pow10(Places - places);
    // Integer division drops the remainder toward zero for either sign; Int and Frac rely on this.
    return FromRaw(units_ / passo * passo);
}
