/*
 * Maps case, trims, cuts, searches, quotes, replaces and compares QString text through free
 * functions without shared state. Arguments come in by const reference and results go out as new
 * values, so a caller's string is never changed. The 1-based routines turn positions into Qt's
 * 0-based ones inside, and the Ansi comparison names simply forward to the plain ones.
 */
#include "platform/core/Strings.h"

namespace {
template <bool Upper>
QString MapCase(const QString& s)
{
    QString r = s;
    // data() detaches r from the buffer it still shares with s, so writing through p leaves the
    // caller's string as it was.
    QChar* p = r.data();
    const int n = r.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = p[i];
        // A surrogate pair is mapped as one code point and stepped over as one. It is written back
        // only if the result needs a pair too; otherwise the original pair stays, since a single
        // unit in its place would shorten the text.
        if (c.isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, p[i + 1]);
            const char32_t m = Upper ? QChar::toUpper(cp) : QChar::toLower(cp);
            if (QChar::requiresSurrogates(m)) {
                p[i] = QChar(QChar::highSurrogate(m));
                p[i + 1] = QChar(QChar::lowSurrogate(m));
            }
            ++i;
            continue;
        }
        const char32_t m = Upper ? QChar::toUpper(c.unicode()) : QChar::toLower(c.unicode());
        if (!QChar::requiresSurrogates(m)) p[i] = QChar(static_cast<char16_t>(m));
    }
    return r;
}
}

QString AnsiUpperCase(const QString& s) { return MapCase<true>(s); }
QString AnsiLowerCase(const QString& s) { return MapCase<false>(s); }

QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return r;
}

QString Trim(const QString& s)
{
    // For a text of blanks only, b runs up to e, the second loop has nothing left to do and the
    // result is empty.
    int b = 0, e = s.size();
    while (b < e && s[b].unicode() <= ' ') ++b;
    while (e > b && s[e - 1].unicode() <= ' ') --e;
    return s.mid(b, e - b);
}

QString TrimLeft(const QString& s)
{
    int b = 0;
    while (b < s.size() && s[b].unicode() <= ' ') ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s)
{
    int e = s.size();
    while (e > 0 && s[e - 1].unicode() <= ' ') --e;
    return s.left(e);
}

QString Copy(const QString& s, int index, int count)
{
    // An index below 1 is raised to 1 without shortening count, so Copy("abcdef", -1, 3) gives
    // "abc". At the other end, Copy("abcdef", 5, 10) starts at 4 with 2 characters available and
    // gives "ef".
    if (index < 1) index = 1;
    if (count <= 0 || index > s.size()) return {};
    const qsizetype start = index - 1;
    const qsizetype avail = s.size() - start;
    return s.mid(start, std::min<qsizetype>(count, avail));
}

int Pos(const QString& sub, const QString& s, int offset)
{
    if (sub.isEmpty() || offset < 1 || offset > s.size()) return 0;
    // A miss is -1 from indexOf, which the + 1 turns into 0. Pos("c", "abcabc", 4) searches from
    // 3, finds 5 and returns 6.
    return static_cast<int>(s.indexOf(sub, offset - 1)) + 1;
}

QString StringOfChar(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

QString QuotedStr(const QString& s)
{
    return AnsiQuotedStr(s, QLatin1Char('\''));
}

QString AnsiQuotedStr(const QString& s, QChar quote)
{
    QString r;
    r.reserve(s.size() + 2);
    r += quote;
    for (const QChar c : s) {
        r += c;
        if (c == quote) r += quote;
    }
    r += quote;
    return r;
}

QString AnsiDequotedStr(const QString& s, QChar quote)
{
    if (s.size() < 2 || s[0] != quote) return s;
    QString r;
    int i = 1;
    for (; i < s.size(); ++i) {
        if (s[i] == quote) {
            // Two quotes in a row stand for one. A single one closes the text, and whatever
            // follows it is dropped: 'ab'cd gives ab.
            if (i + 1 < s.size() && s[i + 1] == quote) {
                r += quote;
                ++i;
            } else {
                break;
            }
        } else {
            r += s[i];
        }
    }
    if (i >= s.size()) return s; // no closing quote: not a quoted text
    return r;
}

QString StringReplace(const QString& s, const QString& oldPattern, const QString& newPattern, TReplaceFlags flags)
{
    if (oldPattern.isEmpty()) return s;
    const Qt::CaseSensitivity cs = (flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString r;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = s.indexOf(oldPattern, from, cs);
        if (at < 0) break;
        r += QStringView(s).mid(from, at - from);
        r += newPattern;
        // Going on behind the match keeps matches from overlapping: replacing every "aa" in "aaa"
        // by "b" gives "ba".
        from = at + oldPattern.size();
        if (!(flags & rfReplaceAll)) break;
    }
    r += QStringView(s).mid(from);
    return r;
}

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
int CompareText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }
int CompareStr(const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive); }
bool AnsiSameText(const QString& a, const QString& b) { return SameText(a, b); }
int AnsiCompareText(const QString& a, const QString& b) { return CompareText(a, b); }
QString LeftStr(const QString& s, int count) { return count > 0 ? s.left(count) : QString(); }
QString RightStr(const QString& s, int count) { return count > 0 ? s.right(count) : QString(); }
