// Text to numbers and dates, and the short date/time forms.
#include "platform/core/Format.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

FormatSettings& DefaultFormatSettings()
{
    // Built on the first call and handed out by mutable reference, so a change reaches every later
    // reader of the defaults.
    static FormatSettings settings;
    return settings;
}

bool TryStrToFloat(const QString& in, double& out)
{
    // Blanks around the number are allowed; thousands separators are not.
    QString s = in.trimmed();
    if (s.isEmpty()) return false;
    const QChar dec = DefaultFormatSettings().DecimalSeparator;
    if (dec != QLatin1Char('.')) {
        // With a comma as decimal sign, "1.234" is refused rather than read as 1.234.
        if (s.contains(QLatin1Char('.'))) return false;
        s.replace(dec, QLatin1Char('.'));
    }
    // Digits are needed on at least one side of the point: "5." and ".5" pass, "." does not. The
    // pattern also keeps out "inf" and "nan", which from_chars would accept.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(s).hasMatch()) return false;
    const QByteArray a = s.toLatin1();
    const char* b = a.constData();
    // from_chars does not take a leading plus sign.
    if (*b == '+') ++b;
    double v = 0;
    const auto r = std::from_chars(b, a.constData() + a.size(), v);
    // "1E999" matches the pattern but does not fit a double; out then stays as it was.
    if (r.ec != std::errc() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double StrToFloat(const QString& s)
{
    double v = 0;
    if (!TryStrToFloat(s, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
    return v;
}

double StrToFloatDef(const QString& s, double def)
{
    double v = 0;
    return TryStrToFloat(s, v) ? v : def;
}

Currency StrToCurr(const QString& s)
{
    // Goes through a double, so it takes the same forms and raises the same EConvertError as
    // StrToFloat.
    return Currency::FromDouble(StrToFloat(s));
}

bool TryStrToInt64(const QString& in, int64_t& out)
{
    // As the run-time's Val: leading blanks, a sign, decimal or "$"/"0x" hexadecimal;
    // nothing may follow the digits.
    int i = 0;
    const int n = in.size();
    while (i < n && in[i].unicode() <= ' ') ++i;
    bool neg = false;
    if (i < n && (in[i] == QLatin1Char('+') || in[i] == QLatin1Char('-'))) {
        neg = in[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && in[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && in[i] == QLatin1Char('0') && (in[i + 1] == QLatin1Char('x') || in[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Refuses empty text, a lone sign and a bare "$" or "0x".
    if (i >= n) return false;
    unsigned long long acc = 0;
    // The negative side reaches one further, so that -9223372036854775808 can be read.
    const unsigned long long limit = neg ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; i < n; ++i) {
        // The test below 128 keeps out digits of other scripts, which isDigit() accepts.
        const int d = in[i].isDigit() && in[i].unicode() < 128 ? in[i].unicode() - '0'
                      : base == 16 && in[i].toLower() >= QLatin1Char('a') && in[i].toLower() <= QLatin1Char('f')
                          ? in[i].toLower().unicode() - 'a' + 10
                          : -1;
        if (d < 0) return false;
        // The bound is rearranged so that acc * base + d is never computed when it would overflow.
        if (acc > (limit - d) / base) {
            if (base != 16) return false;
            // Hexadecimal may fill all 64 bits ("$FFFFFFFFFFFFFFFF" is -1).
            if (acc > (std::numeric_limits<unsigned long long>::max() - d) / 16) return false;
        }
        acc = acc * base + d;
    }
    // Negating as unsigned is defined even for 2^63, which has no positive int64_t.
    out = neg ? static_cast<int64_t>(0ULL - acc) : static_cast<int64_t>(acc);
    return true;
}

// Reads 64 bits and then narrows: decimal 4294967295 is refused, while "$FFFFFFFF", the same
// number, becomes -1.
bool TryStrToInt(const QString& in, int& out)
{
    int64_t v = 0;
    if (!TryStrToInt64(in, v)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        // Hexadecimal text of 32 bits wraps as the run-time does ("$FFFFFFFF" is -1).
        if (v >= 0 && v <= 0xFFFFFFFFLL && in.contains(QRegularExpression(QStringLiteral("^\\s*(\\$|0[xX])"))))
            v = static_cast<int32_t>(static_cast<uint32_t>(v));
        else
            return false;
    }
    out = static_cast<int>(v);
    return true;
}

int StrToInt(const QString& s)
{
    int v = 0;
    if (!TryStrToInt(s, v)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

int64_t StrToInt64(const QString& s)
{
    int64_t v = 0;
    if (!TryStrToInt64(s, v)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

int StrToIntDef(const QString& s, int def)
{
    int v = 0;
    return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(const QString& s, int64_t def)
{
    int64_t v = 0;
    return TryStrToInt64(s, v) ? v : def;
}

QString DateToStr(TDateTime d)
{
    return FormatDateTime(DefaultFormatSettings().ShortDateFormat, d);
}

QString TimeToStr(TDateTime d)
{
    return FormatDateTime(DefaultFormatSettings().LongTimeFormat, d);
}

QString DateTimeToStr(TDateTime d)
{
    return FormatDateTime(QStringLiteral("c"), d);
}

namespace {
// digits is the length as typed, so "24" is expanded and "0024" stays year 24. With a current year
// of 2025 and a window of 50 the base is 1975: "75" gives 1975, while "74" first gives 1974, which
// is below the base and becomes 2074.
int ExpandYear(int year, int digits, const FormatSettings& fs)
{
    if (digits > 2) return year;
    const int current = YearOf(Now());
    if (fs.TwoDigitYearCenturyWindow <= 0) return current / 100 * 100 + year;
    const int base = current - fs.TwoDigitYearCenturyWindow; // first year of the window
    int y = base / 100 * 100 + year;
    if (y < base) y += 100;
    return y;
}

// Gives the time as a fraction of a day, so 06:00 is 0.25. The nested groups allow seconds only
// after minutes and milliseconds only after seconds.
bool ParseTime(const QString& s, double& frac)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2})(?:[.,](\\d{1,3}))?)?)?\\s*([aApP][mM]?)?$"));
    const auto m = re.match(s);
    if (!m.hasMatch()) return false;
    int h = m.captured(1).toInt();
    if (m.captured(2).isEmpty() && m.captured(5).isEmpty()) return false; // a bare number is no time
    const int n = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    int ms = 0;
    if (!m.captured(4).isEmpty()) {
        // The digits are a decimal fraction, so ".5" is padded to 500 ms, not read as 5.
        QString z = m.captured(4);
        while (z.size() < 3) z += QLatin1Char('0');
        ms = z.toInt();
    }
    const QString ap = m.captured(5).toLower();
    if (!ap.isEmpty()) {
        // 12 am becomes 0, 12 pm stays 12 and 1 pm becomes 13; 0 or 13 with a marker is refused.
        if (h < 1 || h > 12) return false;
        if (ap.startsWith(QLatin1Char('a'))) { if (h == 12) h = 0; }
        else if (h != 12) h += 12;
    }
    if (h > 23 || n > 59 || sec > 59) return false;
    frac = (h * 3600000.0 + n * 60000.0 + sec * 1000.0 + ms) / 86400000.0;
    return true;
}

// The day comes first and the separator is a fixed slash, whatever the settings say; of these only
// the two-digit year window is used.
bool ParseDate(const QString& s, TDateTime& out)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})(?:/(\\d{1,4}))?$"));
    const auto m = re.match(s);
    if (!m.hasMatch()) return false;
    const FormatSettings& fs = DefaultFormatSettings();
    const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
    int year = m.captured(3).isEmpty() ? YearOf(Now()) : m.captured(3).toInt();
    if (!m.captured(3).isEmpty()) year = ExpandYear(year, static_cast<int>(m.captured(3).size()), fs);
    // The pattern lets 31/02 through; judging whether the day exists is left to TryEncodeDate.
    return TryEncodeDate(year, month, day, out);
}
}

bool TryStrToDateTime(const QString& in, TDateTime& out)
{
    const QString s = in.trimmed();
    const int blank = s.indexOf(QRegularExpression(QStringLiteral("\\s")));
    TDateTime d;
    // With no inner blank the text is a date or a time alone; a date needs a slash, so no text can
    // match both.
    if (blank < 0) {
        if (ParseDate(s, d)) { out = d; return true; }
        double t = 0;
        if (ParseTime(s, t)) { out = TDateTime(t); return true; }
        return false;
    }
    double t = 0;
    if (!ParseDate(s.left(blank), d) || !ParseTime(s.mid(blank).trimmed(), t)) return false;
    // The date counts whole days and t is below 1, so the sum keeps the day.
    out = d + t;
    return true;
}

bool TryStrToDate(const QString& s, TDateTime& out)
{
    // A local takes the result so that the caller's out is untouched when parsing fails.
    TDateTime d;
    if (!ParseDate(s.trimmed(), d)) return false;
    out = d;
    return true;
}

bool TryStrToTime(const QString& s, TDateTime& out)
{
    double t = 0;
    if (!ParseTime(s.trimmed(), t)) return false;
    out = TDateTime(t);
    return true;
}

TDateTime StrToDate(const QString& s)
{
    TDateTime d;
    if (!TryStrToDate(s, d)) throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(s));
    return d;
}

TDateTime StrToDateDef(const QString& s, TDateTime def)
{
    TDateTime d;
    return TryStrToDate(s, d) ? d : def;
}

TDateTime StrToDateTime(const QString& s)
{
    TDateTime d;
    if (!TryStrToDateTime(s, d)) throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(s));
    return d;
}

TDateTime StrToTime(const QString& s)
{
    TDateTime d;
    if (!TryStrToTime(s, d)) throw EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(s));
    return d;
}
