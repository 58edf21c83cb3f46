// FormatFloat / FormatCurr / FloatToStrF / FloatToStr.
#include "platform/core/DecimalDigits_p.h"
#include "platform/core/Format.h"
#include <QtCore/QVarLengthArray>
#include <algorithm>
#include <climits>
#include <cmath>

using namespace core_detail;

namespace {

// One of the up to three parts of a mask, with the counts Scan takes from it. The counts run over
// the '0' and '#' placeholders alone and are not positions in the text: "#,##0.00" gives
// digitCount 6, decimalIndex 4, firstZero 3 and afterLastZero 6.
struct Section {
    int start = 0, end = 0; // [start, end) in the mask
    int digitCount = 0;     // '0' and '#' placeholders
    // Equals digitCount when the section has no '.', so digitCount - decimalIndex is the number of
    // decimal places in both cases.
    int decimalIndex = -1;  // placeholders before the first '.'
    // INT_MAX stands for no '0' at all: it fails the firstZero < decIdx test in FormatMasked, and
    // no integer digit is then forced.
    int firstZero = INT_MAX;
    int afterLastZero = 0;
    bool thousands = false;
    bool scientific = false;
    bool Empty() const { return start == end; }
};

// Expects i on the opening quote. Only the same kind of quote closes the literal, and an unclosed
// one runs to end. The calling loops continue with their own ++i, which steps past the closing
// quote.
int SkipQuoted(const QString& m, int i, int end)
{
    const QChar q = m[i];
    ++i;
    while (i < end && m[i] != q) ++i;
    return i; // at the closing quote (or end)
}

// Cuts the mask at semicolons outside quotes. count ends between 1 and 3: an empty mask gives one
// empty section, and once the third section has begun a further semicolon stays in its text.
void SplitSections(const QString& m, Section out[3], int& count)
{
    count = 0;
    int start = 0;
    const int n = m.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = m[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = SkipQuoted(m, i, n);
        } else if (c == QLatin1Char(';') && count < 2) {
            out[count].start = start;
            out[count].end = i;
            ++count;
            start = i + 1;
        }
    }
    out[count].start = start;
    out[count].end = n;
    ++count;
}

// Adds to the counters already in s, so it has to be given a section that was not scanned before.
void Scan(const QString& m, Section& s)
{
    for (int i = s.start; i < s.end; ++i) {
        const QChar c = m[i];
        switch (c.unicode()) {
        case '0':
            if (s.digitCount < s.firstZero) s.firstZero = s.digitCount;
            ++s.digitCount;
            s.afterLastZero = s.digitCount;
            break;
        case '#': ++s.digitCount; break;
        case '.':
            if (s.decimalIndex < 0) s.decimalIndex = s.digitCount;
            break;
        case ',': s.thousands = true; break;
        case '\'':
        case '"': i = SkipQuoted(m, i, s.end); break;
        case 'E':
        case 'e':
            // Only an E followed by a sign makes an exponent; any other is ordinary text. The
            // zeros behind the sign are passed over here, otherwise "0.00E+00" would count 5
            // placeholders instead of 3.
            if (i + 1 < s.end && (m[i + 1] == QLatin1Char('+') || m[i + 1] == QLatin1Char('-'))) {
                s.scientific = true;
                ++i;
                while (i + 1 < s.end && m[i + 1] == QLatin1Char('0')) ++i;
            }
            break;
        default: break;
        }
    }
    if (s.decimalIndex < 0) s.decimalIndex = s.digitCount;
}

// minDigits pads and never cuts: 5 with two digits and a forced sign gives "+05", -12 with no
// minimum gives "-12".
QString Exponent(int exp, int minDigits, bool alwaysSign)
{
    QString r;
    if (exp < 0) r += QLatin1Char('-');
    else if (alwaysSign) r += QLatin1Char('+');
    QString digits = QString::number(std::abs(exp));
    while (digits.size() < minDigits) digits.prepend(QLatin1Char('0'));
    return r + digits;
}

// General form: fixed when the integer digits fit the precision and the value is at
// least 0.00001, scientific otherwise.
QString General(DecimalDigits d, int precision, int expDigits, const FormatSettings& fs)
{
    // Rounding comes before the choice of form because it can carry into a new place: 999.9 at
    // precision 3 becomes 1000, whose four integer digits no longer fit, so it takes the
    // scientific form.
    RoundToSignificant(d, precision);
    // Tested after rounding and before the sign is written, so zero never shows a minus.
    if (d.IsZero()) return QStringLiteral("0");
    QString r;
    if (d.negative) r += QLatin1Char('-');
    const int len = static_cast<int>(d.digits.size());
    // The digits stand right behind the decimal point: 0.00001 is "1" with exponent -4 and stays
    // fixed, while 0.000001 has exponent -5 and becomes 1E-6. One digit moves in front of the
    // separator, hence the exponent - 1 below.
    if (d.exponent > precision || d.exponent < -4) {
        r += QLatin1Char(d.digits[0]);
        if (len > 1) {
            r += fs.DecimalSeparator;
            r += QLatin1String(d.digits.data() + 1, len - 1);
        }
        r += QLatin1Char('E');
        r += Exponent(d.exponent - 1, expDigits, false);
        return r;
    }
    if (d.exponent <= 0) {
        r += QLatin1Char('0');
        r += fs.DecimalSeparator;
        // The zeros between the point and the first digit: 0.05 is "5" with exponent -1 and needs
        // one.
        r += QString(-d.exponent, QLatin1Char('0'));
        r += QLatin1String(d.digits.data(), len);
        return r;
    }
    // Goes through DigitAt because there can be fewer digits than integer places, as the test of
    // len below allows for.
    for (int i = 0; i < d.exponent; ++i) r += QLatin1Char(DigitAt(d, i));
    if (len > d.exponent) {
        r += fs.DecimalSeparator;
        r += QLatin1String(d.digits.data() + d.exponent, len - d.exponent);
    }
    return r;
}

// The sections of a mask, scanned once: screens format whole columns with one mask.
struct ParsedMask {
    // Sharing the text keeps its buffer alive as long as the entry, so Parse can take an equal
    // address and size for the same mask. The start and end of each section index into it.
    QString mask;
    Section sec[3];
    int count = 0;
    // A section that is only literal text around one run of "0#,." (money and
    // quantity masks) is written straight from the digits; the texts before and after
    // the run, quotes resolved, are kept here.
    bool plain[3] = {};
    QString before[3], after[3];
};

// Marks the section plain when it is literals, one run of placeholders, literals.
void FindPlainShape(const QString& m, const Section& s, bool& plain, QString& before, QString& after)
{
    // Cleared first, so that each early return leaves the section to the placeholder walk in
    // FormatMasked.
    plain = false;
    if (s.digitCount == 0 || s.scientific) return;
    auto isRun = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.'); };
    QString texts[2];
    int part = 0; // 0: before the run, 1: in it, 2: after it
    for (int i = s.start; i < s.end; ++i) {
        const QChar c = m[i];
        if (isRun(c)) {
            // A second run, as in "000-0000", has literal text between digits, which WritePlain
            // cannot place.
            if (part == 2) return;
            part = 1;
            continue;
        }
        if (part == 1) part = 2;
        if (c == QLatin1Char('E') || c == QLatin1Char('e')) return;
        QString& t = texts[part == 0 ? 0 : 1];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int close = SkipQuoted(m, i, s.end);
            t += QStringView(m).mid(i + 1, close - i - 1);
            i = close;
        } else {
            t += c;
        }
    }
    plain = true;
    before = texts[0];
    after = texts[1];
}

// Keeps the last four new masks in a ring. The reference points into a slot that later misses
// overwrite, so a caller must be done with it before it parses further masks.
const ParsedMask& Parse(const QString& mask)
{
    static ParsedMask cache[4];
    static int next = 0;
    // The same mask text is usually the same shared string: its data is compared first.
    for (const ParsedMask& p : cache)
        if (p.count > 0 && p.mask.constData() == mask.constData() && p.mask.size() == mask.size()) return p;
    for (const ParsedMask& p : cache)
        if (p.count > 0 && p.mask == mask) return p;
    ParsedMask& p = cache[next];
    next = (next + 1) % 4;
    // The slot may hold an older mask. Scan adds to its counters, so they have to start from their
    // defaults.
    p = ParsedMask{};
    p.mask = mask;
    SplitSections(mask, p.sec, p.count);
    for (int i = 0; i < p.count; ++i) {
        Scan(mask, p.sec[i]);
        FindPlainShape(mask, p.sec[i], p.plain[i], p.before[i], p.after[i]);
    }
    return p;
}

// A plain section: the sign, the text before, the integer digits (grouped when the
// section has a thousands mark), the decimals, the text after.
QString WritePlain(const ParsedMask& parsed, int idx, const DecimalDigits& d, bool minus, int intCount, int decOut,
                   const FormatSettings& fs)
{
    const Section& s = parsed.sec[idx];
    const QString& before = parsed.before[idx];
    const QString& after = parsed.after[idx];
    // Counts separators, not groups of digits: 7 integer digits give (7 - 1) / 3 = 2, and 6 give
    // 1. The subtraction keeps a separator from standing in front of an exact multiple of three.
    const int groups = s.thousands && intCount > 1 ? (intCount - 1) / 3 : 0;
    // Must match what is written below to the character, since the string is created uninitialized
    // at this size and filled through a bare pointer.
    const qsizetype size = (minus ? 1 : 0) + before.size() + intCount + groups + (decOut > 0 ? 1 + decOut : 0) + after.size();
    QString r(size, Qt::Uninitialized);
    QChar* o = r.data();
    if (minus) *o++ = QLatin1Char('-');
    o = std::copy_n(before.constData(), before.size(), o);
    const char* digits = d.digits.data();
    const int len = static_cast<int>(d.digits.size());
    // Answers '0' on both sides of the stored digits, which supplies leading zeros as well as
    // trailing ones.
    auto digitAt = [digits, len](int at) { return QLatin1Char(at >= 0 && at < len ? digits[at] : '0'); };
    // Integer digits from the highest place: a first group of one to three, then a
    // separator before every further three.
    int at = d.exponent - intCount;
    // With 7 digits and 2 separators the first group is 7 - 6 = 1 digit, as in 1,234,567.
    for (int run = groups ? intCount - 3 * groups : intCount; run > 0; --run) *o++ = digitAt(at++);
    for (int g = 0; g < groups; ++g) {
        *o++ = fs.ThousandSeparator;
        for (int run = 0; run < 3; ++run) *o++ = digitAt(at++);
    }
    if (decOut > 0) {
        *o++ = fs.DecimalSeparator;
        // For 0.05 the exponent is -1, so the first decimal looks at index -1 and gets '0', the
        // second at index 0 and gets '5'.
        for (int j = 0; j < decOut; ++j) *o++ = digitAt(d.exponent + j);
    }
    std::copy_n(after.constData(), after.size(), o);
    return r;
}

// The digits come by value: the callers hand over the conversion they just made.
QString FormatMasked(const QString& maskIn, DecimalDigits value, const FormatSettings& fs, int generalPrecision)
{
    const ParsedMask& parsed = Parse(maskIn);
    const QString& mask = parsed.mask;
    const Section* sec = parsed.sec;
    const int count = parsed.count;
    // A section that is absent or empty falls back to the first one.
    auto pick = [&](int idx) -> int {
        if (idx < count && !sec[idx].Empty()) return idx;
        return 0;
    };
    // The sections are, in order, for positive, negative and zero values.
    int idx = pick(value.IsZero() ? 2 : (value.negative ? 1 : 0));
    Section s = sec[idx];
    // Reached only when the first section is empty too, as with an empty mask: the value is then
    // written without a mask.
    if (s.Empty()) return General(std::move(value), generalPrecision, 0, fs);

    // Read before the move below, after which value must not be used.
    const bool valueZero = value.IsZero();
    DecimalDigits d = std::move(value);
    // A scientific mask shows as many significant digits as it has placeholders, whatever the size
    // of the value; the other masks fix the number of decimals.
    if (s.scientific) RoundToSignificant(d, std::max(1, s.digitCount));
    else RoundToDecimals(d, s.digitCount - s.decimalIndex);
    if (d.IsZero() && !valueZero) {
        // Rounded to zero: shown as zero, by the zero section when there is one.
        const int z = pick(2);
        if (z != idx) {
            idx = z;
            // s has to follow idx before the counts below are taken from it.
            s = sec[idx];
        }
    }
    // A negative section brings its own marks, so the minus is added only when the first section
    // stands in: -5 gives "-5" under "0" and "(5)" under "0;(0)".
    const bool minus = !d.IsZero() && d.negative && idx == 0;
    const int len = static_cast<int>(d.digits.size());
    const int decIdx = s.decimalIndex;
    const int places = s.digitCount - decIdx;
    // The places a '0' forces. For "#,##0.00" these are 6 - 4 = 2 decimals and 4 - 3 = 1 integer
    // digit, so 0.5 becomes "0.50".
    const int mandatoryDec = std::max(0, s.afterLastZero - decIdx);
    const int mandatoryInt = s.firstZero < decIdx ? decIdx - s.firstZero : 0;

    int intCount, decOut;
    int printedExp = 0;
    if (s.scientific) {
        // The integer placeholders are filled exactly and the exponent takes up the rest: 1234.5
        // under "0.00E+00" rounds to digits "123" with exponent 4, is printed with exponent 4 - 1
        // = 3, and gives "1.23E+03".
        intCount = decIdx;
        printedExp = d.IsZero() ? 0 : d.exponent - decIdx;
        decOut = std::max(mandatoryDec, std::min(places, len - decIdx));
    } else {
        // Integer digits are never dropped, however short the mask: 1234.5 under "#,##0.00" keeps
        // its 4.
        intCount = std::max(std::max(d.exponent, 0), mandatoryInt);
        // Optional decimals stop at the last stored digit. len - d.exponent may be negative for a
        // whole number; mandatoryDec, at least 0, then decides.
        decOut = std::max(mandatoryDec, std::min(places, len - d.exponent));
    }
    // From here on the section has text between its placeholders, an exponent, or a plain letter
    // E.
    if (parsed.plain[idx]) return WritePlain(parsed, idx, d, minus, intCount, decOut, fs);
    // Digit at integer position k (1 = units).
    auto intDigit = [&](int k) -> QChar {
        // In scientific form the digits are counted from the first stored one, not from the
        // decimal point of the value.
        if (s.scientific) return QLatin1Char(DigitAt(d, decIdx - k));
        return QLatin1Char(k > d.exponent ? '0' : DigitAt(d, d.exponent - k));
    };
    auto decDigit = [&](int j) -> QChar {
        return QLatin1Char(DigitAt(d, (s.scientific ? decIdx : d.exponent) + j));
    };

    QVarLengthArray<QChar, 64> out; // no heap until the text is done
    if (minus) out.append(QLatin1Char('-'));
    const bool thousands = s.thousands && !s.scientific;
    auto putInt = [&](int k) {
        out.append(intDigit(k));
        // Position 4 is the thousands digit, so the separator follows positions 4, 7, 10 and so
        // on.
        if (thousands && k > 1 && (k - 1) % 3 == 0) out.append(fs.ThousandSeparator);
    };
    bool sepDone = false;
    int p = 0; // placeholder index
    for (int i = s.start; i < s.end; ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '0':
        case '#': {
            if (p < decIdx) {
                const int k = decIdx - p;
                // The first placeholder also writes the digits that have no placeholder of their
                // own: 123 under "0-0" gives "12" here, then the "-", then "3".
                if (p == 0) {
                    for (int kk = intCount; kk >= k; --kk) putInt(kk);
                } else if (k <= intCount) {
                    // Places above intCount belong to '#' with no digit to show, and write
                    // nothing.
                    putInt(k);
                }
            } else {
                const int j = p - decIdx;
                // A mask without integer placeholders still shows the integer part, just before
                // its first decimal.
                if (j == 0 && decIdx == 0)
                    for (int kk = intCount; kk >= 1; --kk) putInt(kk);
                if (j < decOut) {
                    // The separator waits for a decimal that is really written, so optional places
                    // that stay empty leave no dangling point. This is why '.' itself writes
                    // nothing below.
                    if (!sepDone) {
                        out.append(fs.DecimalSeparator);
                        sepDone = true;
                    }
                    out.append(decDigit(j));
                }
            }
            ++p;
            break;
        }
        case '.':
        case ',': break;
        case '\'':
        case '"': {
            const int close = SkipQuoted(mask, i, s.end);
            const QStringView lit = QStringView(mask).mid(i + 1, close - i - 1);
            out.append(lit.data(), lit.size());
            i = close;
            break;
        }
        case 'E':
        case 'e':
            // Has to consume the sign and zeros just as Scan does, or the zeros would be taken for
            // digit placeholders and p would pass digitCount.
            if (s.scientific && i + 1 < s.end &&
                (mask[i + 1] == QLatin1Char('+') || mask[i + 1] == QLatin1Char('-'))) {
                const bool always = mask[i + 1] == QLatin1Char('+');
                ++i;
                int zeros = 0;
                while (i + 1 < s.end && mask[i + 1] == QLatin1Char('0')) {
                    ++zeros;
                    ++i;
                }
                out.append(c);
                // The zeros of the mask set the least number of exponent digits, up to 4; a longer
                // exponent is written whole.
                const QString e = Exponent(printedExp, std::min(zeros, 4), always);
                out.append(e.constData(), e.size());
            } else {
                out.append(c);
            }
            break;
        default: out.append(c); break;
        }
    }
    return QString(out.constData(), out.size());
}

// Expects a value already found not to be finite: whatever is not NaN is taken for an infinity.
QString SpecialValue(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Fixed form with `decimals` places, optionally with thousands separators.
QString Fixed(DecimalDigits d, int decimals, bool thousands, const FormatSettings& fs, bool& negative)
{
    RoundToDecimals(d, decimals);
    // The sign is handed back instead of written, since CurrencyText may have to put it behind the
    // amount or use parentheses. It is taken after rounding, so -0.001 at two places is not
    // negative.
    negative = d.negative && !d.IsZero();
    QString r;
    // At least one integer digit, so 0.5 reads "0.50" and not ".50".
    const int intCount = std::max(d.exponent, 1);
    for (int k = intCount; k >= 1; --k) {
        r += QLatin1Char(k > d.exponent ? '0' : DigitAt(d, d.exponent - k));
        if (thousands && k > 1 && (k - 1) % 3 == 0) r += fs.ThousandSeparator;
    }
    if (decimals > 0) {
        r += fs.DecimalSeparator;
        for (int j = 0; j < decimals; ++j) r += QLatin1Char(DigitAt(d, d.exponent + j));
    }
    return r;
}

// amount comes without a sign; negative alone selects the table. With "$" and "1.50",
// NegCurrFormat 0 gives "($1.50)" and 8 gives "-1.50 $". A code without a case of its own gets the
// layout with the currency text and a blank in front.
QString CurrencyText(const QString& amount, bool negative, const FormatSettings& fs)
{
    const QString& c = fs.CurrencyString;
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 0: return c + amount;
        case 1: return amount + c;
        case 3: return amount + QLatin1Char(' ') + c;
        default: return c + QLatin1Char(' ') + amount;
        }
    }
    const QString a = amount;
    switch (fs.NegCurrFormat) {
    case 0: return QLatin1Char('(') + c + a + QLatin1Char(')');
    case 1: return QLatin1Char('-') + c + a;
    case 2: return c + QLatin1Char('-') + a;
    case 3: return c + a + QLatin1Char('-');
    case 4: return QLatin1Char('(') + a + c + QLatin1Char(')');
    case 5: return QLatin1Char('-') + a + c;
    case 6: return a + QLatin1Char('-') + c;
    case 7: return a + c + QLatin1Char('-');
    case 8: return QLatin1Char('-') + a + QLatin1Char(' ') + c;
    case 10: return a + QLatin1Char(' ') + c + QLatin1Char('-');
    case 11: return c + QLatin1Char(' ') + a + QLatin1Char('-');
    case 12: return c + QLatin1String(" -") + a;
    case 13: return a + QLatin1String("- ") + c;
    case 14: return QLatin1String("(") + c + QLatin1Char(' ') + a + QLatin1Char(')');
    case 15: return QLatin1Char('(') + a + QLatin1Char(' ') + c + QLatin1Char(')');
    default: return QLatin1Char('-') + c + QLatin1Char(' ') + a;
    }
}

QString FloatToStrFImpl(const DecimalDigits& raw, TFloatFormat format, int precision, int digits,
                        const FormatSettings& fs)
{
    precision = std::clamp(precision, 1, 18);
    // The rounding routines change their argument, so they work on a copy.
    DecimalDigits d = raw;
    switch (format) {
    case ffGeneral: return General(d, precision, std::clamp(digits, 0, 4), fs);
    case ffExponent: {
        RoundToSignificant(d, precision);
        QString r;
        if (d.negative && !d.IsZero()) r += QLatin1Char('-');
        r += QLatin1Char(DigitAt(d, 0));
        // Unlike General, this always writes precision digits: 1234.5 with precision 3 and two
        // exponent digits gives "1.23E+03".
        if (precision > 1) {
            r += fs.DecimalSeparator;
            for (int i = 1; i < precision; ++i) r += QLatin1Char(DigitAt(d, i));
        }
        r += QLatin1Char('E');
        r += Exponent(d.IsZero() ? 0 : d.exponent - 1, std::clamp(digits, 0, 4), true);
        return r;
    }
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        // Rounded twice, to the significant digits and then in Fixed to the decimals: 1234.5678
        // with precision 4 and two decimals gives "1235.00".
        RoundToSignificant(d, precision);
        // With more integer digits than the precision, General switches to scientific: 123456 at
        // precision 4 has exponent 6.
        if (d.exponent > precision) return General(d, precision, 0, fs);
        bool negative = false;
        const QString body = Fixed(d, std::clamp(digits, 0, 18), format != ffFixed, fs, negative);
        if (format == ffCurrency) return CurrencyText(body, negative, fs);
        return negative ? QLatin1Char('-') + body : body;
    }
    }
    return {};
}

} // namespace

QString FloatToStr(double v)
{
    if (!std::isfinite(v)) return SpecialValue(v);
    // A double carries 15 reliable decimal digits. Stopping there makes 0.1 + 0.2 print as 0.3
    // rather than show its binary remainder.
    return General(FromDouble(v, 15), 15, 0, DefaultFormatSettings());
}

QString FormatFloat(const QString& mask, double value)
{
    return FormatFloat(mask, value, DefaultFormatSettings());
}

QString FormatFloat(const QString& mask, double value, const FormatSettings& fs)
{
    // Infinity and NaN have no digits to lay out, so they bypass the mask.
    if (!std::isfinite(value)) return SpecialValue(value);
    return FormatMasked(mask, FromDouble(value, 15), fs, 15);
}

QString FormatCurr(const QString& mask, Currency value)
{
    return FormatCurr(mask, value, DefaultFormatSettings());
}

QString FormatCurr(const QString& mask, Currency value, const FormatSettings& fs)
{
    // The raw integer counts ten-thousandths, so 12345 is 1.2345 and the amount never passes
    // through a double. 19 digits hold any 64-bit value when the mask is empty.
    return FormatMasked(mask, FromScaled(value.Raw(), 4), fs, 19);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, DefaultFormatSettings());
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const FormatSettings& fs)
{
    if (!std::isfinite(value)) return SpecialValue(value);
    // Up to 15 digits come from the double's reliable digits; more are asked of it directly.
    return FloatToStrFImpl(FromDouble(value, precision > 15 ? precision : 15), format, precision, digits, fs);
}

QString CurrToStr(Currency value)
{
    // At 19 digits nothing is rounded away, and an amount has at most 15 integer digits, so the
    // scientific form does not occur.
    return General(FromScaled(value.Raw(), 4), 19, 0, DefaultFormatSettings());
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits)
{
    return FloatToStrFImpl(FromScaled(value.Raw(), 4), format, 19, digits, DefaultFormatSettings());
}

QString IntToStr(int64_t value)
{
    return QString::number(static_cast<qlonglong>(value));
}

// A negative value appears in two's complement, -1 as sixteen F. digits is a minimum: 255 with 4
// gives "00FF", and longer results are not cut.
QString IntToHex(int64_t value, int digits)
{
    QString r = QString::number(static_cast<qulonglong>(value), 16).toUpper();
    while (r.size() < digits) r.prepend(QLatin1Char('0'));
    return r;
}
