// FormatDateTime: the run-time's date and time mask language.
#include "platform/core/Format.h"

namespace {

// minDigits only pads with zeros in front; a longer number is never cut.
void Number(QString& out, int v, int minDigits)
{
    QString s = QString::number(v);
    if (s.size() < minDigits) out += QString(minDigits - s.size(), QLatin1Char('0'));
    out += s;
}

bool StartsWithCI(const QString& f, int i, const char* what)
{
    const int n = static_cast<int>(qstrlen(what));
    if (i + n > f.size()) return false;
    return QStringView(f).mid(i, n).compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// Whether the mask has an am/pm marker outside quotes (then hours count to 12).
bool HasAmPm(const QString& f)
{
    // Quoted text is jumped over, so the letters am/pm inside quotes do not switch the hours to
    // 12.
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int close = f.indexOf(c, i + 1);
            // An open quote runs to the end of the mask, as in Render(), so no marker can follow.
            if (close < 0) return false;
            i = close;
        } else if (StartsWithCI(f, i, "am/pm") || StartsWithCI(f, i, "a/p") || StartsWithCI(f, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// Decoded once in FormatDateTime and shared by the nested Render calls. dow is 1 for Sunday, so
// the name lists are indexed with dow - 1.
struct Parts {
    int year, month, day, hour, minute, second, msec, dow;
};

// Reads the mask from left to right and appends token by token. The composite tokens (ddddd,
// dddddd, t, tt, c) call Render again with a format from fs, one level deeper.
void Render(QString& out, const QString& f, const Parts& p, TDateTime dt, const FormatSettings& fs, int depth)
{
    if (depth > 2) return; // masks that name each other (a "c" inside the short date) stop here
    // Judged for each mask alone: a marker in the outer mask does not change the hours of a nested
    // time format.
    const bool twelve = HasAmPm(f);
    QChar last; // the last letter token, for "m" after "h"
    const int n = f.size();
    int i = 0;
    while (i < n) {
        const QChar c = f[i];
        QChar up = c.toUpper();
        // Quotes are needed around text with token letters: in LongDateFormat an unquoted "de"
        // would print the day number. A quote left open takes the rest of the mask.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int close = f.indexOf(c, i + 1);
            const int end = close < 0 ? n : close;
            out += QStringView(f).mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (up == QLatin1Char('A')) {
            const bool pm = p.hour >= 12;
            if (StartsWithCI(f, i, "am/pm")) {
                // The printed marker is cut from the mask itself, so "AM/PM" gives "PM" and
                // "am/pm" gives "pm"; "ampm" uses the texts in the settings instead.
                const QString a = QStringView(f).mid(i, 2).toString(), b = QStringView(f).mid(i + 3, 2).toString();
                out += pm ? b : a;
                i += 5;
            } else if (StartsWithCI(f, i, "a/p")) {
                out += pm ? f[i + 2] : f[i];
                i += 3;
            } else if (StartsWithCI(f, i, "ampm")) {
                out += pm ? fs.TimePMString : fs.TimeAMString;
                i += 4;
            } else {
                out += c;
                ++i;
            }
            last = QLatin1Char('A');
            continue;
        }
        // last is left alone here, so in "hh:mm" the colon does not part the hour from its
        // minutes.
        if (!(up >= QLatin1Char('A') && up <= QLatin1Char('Z'))) {
            if (c == QLatin1Char('/')) out += fs.DateSeparator;
            else if (c == QLatin1Char(':')) out += fs.TimeSeparator;
            else out += c;
            ++i;
            continue;
        }
        int count = 1;
        while (i + count < n && f[i + count].toUpper() == up) ++count;
        if (up == QLatin1Char('M') && last == QLatin1Char('H')) up = QLatin1Char('N');
        switch (up.unicode()) {
        case 'Y':
            if (count <= 2) Number(out, p.year % 100, 2);
            else Number(out, p.year, 4);
            break;
        // For the names, value() gives an empty string when the list has no such entry.
        case 'M':
            if (count == 1) Number(out, p.month, 1);
            else if (count == 2) Number(out, p.month, 2);
            else if (count == 3) out += fs.ShortMonthNames.value(p.month - 1);
            else out += fs.LongMonthNames.value(p.month - 1);
            break;
        case 'D':
            if (count == 1) Number(out, p.day, 1);
            else if (count == 2) Number(out, p.day, 2);
            else if (count == 3) out += fs.ShortDayNames.value(p.dow - 1);
            else if (count == 4) out += fs.LongDayNames.value(p.dow - 1);
            else if (count == 5) Render(out, fs.ShortDateFormat, p, dt, fs, depth + 1);
            else Render(out, fs.LongDateFormat, p, dt, fs, depth + 1);
            break;
        case 'H': {
            int h = p.hour;
            // 0 becomes 12 and 13 becomes 1.
            if (twelve) {
                h %= 12;
                if (h == 0) h = 12;
            }
            Number(out, h, count == 1 ? 1 : 2);
            break;
        }
        case 'N': Number(out, p.minute, count == 1 ? 1 : 2); break;
        case 'S': Number(out, p.second, count == 1 ? 1 : 2); break;
        // 7 ms is "7" for z and zz, "007" for zzz.
        case 'Z': Number(out, p.msec, count <= 2 ? 1 : 3); break;
        case 'T':
            Render(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, dt, fs, depth + 1);
            break;
        case 'C':
            Render(out, fs.ShortDateFormat, p, dt, fs, depth + 1);
            if (p.hour || p.minute || p.second || p.msec) {
                out += QLatin1Char(' ');
                Render(out, fs.LongTimeFormat, p, dt, fs, depth + 1);
            }
            break;
        // Letters without a meaning are printed as they stand, the whole run at once.
        default: out += QStringView(f).mid(i, count); break;
        }
        // Holds N when m was read as minutes, so in "hh:mm mm" the second mm is the month.
        last = up;
        i += count;
    }
}

} // namespace

QString FormatDateTime(const QString& format, TDateTime dt)
{
    return FormatDateTime(format, dt, DefaultFormatSettings());
}

QString FormatDateTime(const QString& format, TDateTime dt, const FormatSettings& fs)
{
    Parts p{};
    DecodeDate(dt, p.year, p.month, p.day);
    DecodeTime(dt, p.hour, p.minute, p.second, p.msec);
    p.dow = DayOfWeek(dt);
    QString out;
    out.reserve(format.size() + 8);
    // An empty mask means "c": the date, then the time unless it is midnight.
    if (format.isEmpty()) {
        Render(out, QStringLiteral("c"), p, dt, fs, 0);
        return out;
    }
    Render(out, format, p, dt, fs, 0);
    return out;
}
