/*
 * Converts between XML Schema texts and the runtime's value types, and hands a record's child
 * elements to its member reader. Parsing is strict: the whole trimmed text must match, otherwise
 * an EConvertError quotes the original text. Date values carry flags beside the QDateTime saying
 * whether an offset and milliseconds belong in the text, and NativeToXS writes by those flags.
 */
#include "platform/net/soap/SoapTypes.h"

#include "platform/net/soap/SoapXml.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

#include <libxml/tree.h>

void RaiseEmptyBox()
{
    throw ESOAPError(QStringLiteral("A resposta do serviço não trouxe o objeto lido (elemento ausente ou nulo)"));
}

// ---- TXSDecimal -----------------------------------------------------------------------

bool TXSDecimal::IsDecimalText(QStringView text)
{
    int i = 0;
    const int n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "+" and "." fail.
    // isDigit also accepts digits of other scripts, hence the limit to codes below 128. An
    // exponent stops the scan early and fails the final length test.
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    }
    return digits > 0 && i == n;
}

void TXSDecimal::SetDecimalString(const QString& text)
{
    const QString t = text.trimmed();
    if (!IsDecimalText(t))
        throw EConvertError(QStringLiteral("'%1' não é um valor decimal válido").arg(text));
    // Kept as text, so "1.50" does not lose its last zero to a binary number. Refused input leaves
    // the earlier value in place.
    text_ = t;
}

// ---- TXSDateTime ----------------------------------------------------------------------

TXSDateTime TXSDateTime::FromXSText(const QString& text)
{
    // [-]YYYY[Y...]-MM-DDThh:mm:ss[.fff...][Z|(+|-)hh:mm], read by hand: a reply holds one
    // per record, and a pattern match costs more than the rest of the record.
    const QStringView t = QStringView(text).trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto bad = [&text]() -> EConvertError { return EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(text)); };
    // Reads exactly count digits and advances the shared position i. A failure leaves i part-way,
    // which is harmless only because the callers then throw.
    auto digits = [&](qsizetype count, int& out) {
        out = 0;
        for (qsizetype k = 0; k < count; ++k, ++i) {
            if (i >= n || t[i] < u'0' || t[i] > u'9') return false;
            out = out * 10 + (t[i].unicode() - u'0');
        }
        return true;
    };
    // Moves on only when the character matches, so an optional part can be tested without
    // consuming anything.
    auto take = [&](char16_t c) { return i < n && t[i] == c ? (++i, true) : false; };
    const bool negative = take(u'-');
    int year = 0;
    // At most nine digits are taken, which keeps the year within an int; a tenth is then met where
    // the dash is expected and refused.
    const qsizetype yearStart = i;
    while (i < n && t[i] >= u'0' && t[i] <= u'9' && i - yearStart < 9) year = year * 10 + (t[i++].unicode() - u'0');
    if (i - yearStart < 4) throw bad();
    if (negative) year = -year;
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Each test moves i, so the order of this chain is the order of the text. Short-circuiting
    // stops it at the first mismatch.
    if (!take(u'-') || !digits(2, month) || !take(u'-') || !digits(2, day) || !take(u'T') || !digits(2, hour) || !take(u':')
        || !digits(2, minute) || !take(u':') || !digits(2, second))
        throw bad();
    int ms = 0;
    bool hasFraction = false;
    if (take(u'.')) {
        const qsizetype from = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            // Digits past the third are dropped, not rounded: .1239 gives 123. Shorter fractions
            // are scaled up below, so .5 becomes 500.
            if (i - from < 3) ms = ms * 10 + (t[i].unicode() - u'0');
            ++i;
        }
        if (i == from) throw bad();
        for (qsizetype k = i - from; k < 3; ++k) ms *= 10;
        hasFraction = true;
    }
    bool hasZone = false;
    int offset = 0;
    if (take(u'Z')) {
        hasZone = true;
    } else if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        const int sign = t[i] == u'-' ? -1 : 1;
        ++i;
        int zh = 0, zm = 0;
        if (!digits(2, zh) || !take(u':') || !digits(2, zm)) throw bad();
        // "-03:30" gives (3 * 3600 + 30 * 60) * -1 = -12600 seconds.
        offset = (zh * 3600 + zm * 60) * sign;
        hasZone = true;
    }
    if (i != n) throw bad();
    // Only digit counts were checked so far; these constructors expose impossible values such as
    // 30 February or hour 25.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid()) throw bad();
    TXSDateTime r;
    r.hasMs_ = hasFraction;
    if (!hasZone) {
        // Text without a zone is taken as the machine's local time.
        r.value_ = QDateTime(date, time);
    } else {
        r.value_ = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        r.hasOffset_ = true;
    }
    return r;
}

TXSDateTime TXSDateTime::FromDateTime(const QDateTime& dt)
{
    TXSDateTime r;
    // Keeps the instant and the clock reading but freezes the offset valid at that moment, so
    // later time zone rules no longer matter.
    r.value_ = dt.toOffsetFromUtc(dt.offsetFromUtc());
    r.hasOffset_ = true;
    r.hasMs_ = dt.time().msec() != 0;
    return r;
}

// Relabels the clock reading instead of converting it: 14:00 at -03:00 becomes 14:00Z, a different
// instant. Milliseconds are written even when zero.
TXSDateTime TXSDateTime::LocalAsUtc(const QDateTime& dt)
{
    TXSDateTime r;
    r.value_ = QDateTime(dt.date(), dt.time(), Qt::UTC);
    r.hasOffset_ = true;
    r.hasMs_ = true;
    return r;
}

QString TXSDateTime::NativeToXS() const
{
    if (!value_.isValid()) return QString();
    QString s = value_.toString(hasMs_ ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz") : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (hasOffset_) {
        const int off = value_.offsetFromUtc();
        if (off == 0) {
            s += QLatin1Char('Z');
        } else {
            // The sign is written separately, so the division works on the absolute value: -12600
            // gives 03 and 30, hence "-03:30".
            const int a = off < 0 ? -off : off;
            s += QStringLiteral("%1%2:%3")
                     .arg(off < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                     .arg(a / 3600, 2, 10, QLatin1Char('0'))
                     .arg((a % 3600) / 60, 2, 10, QLatin1Char('0'));
        }
    }
    return s;
}

// ---- descriptions ---------------------------------------------------------------------

bool TXSClassInfo::DerivesFrom(const TXSClassInfo& other) const
{
    // Compares descriptor addresses, not names, and a class counts as deriving from itself.
    for (const TXSClassInfo* c = this; c; c = c->Base)
        if (c == &other) return true;
    return false;
}

// The match is exact and case-sensitive; -1 means the name is unknown, so check it before using it
// as an index.
int TXSEnumInfo::IndexOf(QStringView wireName) const
{
    const QByteArray utf8 = wireName.toUtf8();
    for (int i = 0; i < Count; ++i)
        if (std::strcmp(Members[i], utf8.constData()) == 0) return i;
    return -1;
}

// ---- reading a record -----------------------------------------------------------------

void TRemotable::SOAPRead(TSoapReader& r, _xmlNode* el)
{
    // Members are matched by local name, whatever prefix the server chose. An absent element
    // triggers no call, and a repeated one triggers a call each time.
    for (_xmlNode* c = TSoapReader::FirstElement(el); c; c = TSoapReader::NextElement(c))
        SOAPReadMember(r, c, TSoapReader::LocalName(c));
}
