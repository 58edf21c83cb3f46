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
    text_ = t;
}

// ---- TXSDateTime ----------------------------------------------------------------------

TXSDateTime TXSDateTime::FromXSText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        "^(-?\\d{4,})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})?$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch())
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(text));
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    const QString frac = m.captured(7);
    if (!frac.isEmpty()) ms = QStringView(frac).mid(1).left(3).toString().leftJustified(3, QLatin1Char('0')).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(text));
    TXSDateTime r;
    r.hasMs_ = !frac.isEmpty();
    const QString zone = m.captured(8);
    if (zone.isEmpty()) {
        r.value_ = QDateTime(date, time);
    } else {
        int offset = 0;
        if (zone != QLatin1String("Z")) {
            offset = (zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60) * (zone[0] == u'-' ? -1 : 1);
        }
        r.value_ = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        r.hasOffset_ = true;
    }
    return r;
}

TXSDateTime TXSDateTime::FromDateTime(const QDateTime& dt)
{
    TXSDateTime r;
    r.value_ = dt.toOffsetFromUtc(dt.offsetFromUtc());
    r.hasOffset_ = true;
    r.hasMs_ = dt.time().msec() != 0;
    return r;
}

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
    for (const TXSClassInfo* c = this; c; c = c->Base)
        if (c == &other) return true;
    return false;
}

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
    for (_xmlNode* c = TSoapReader::FirstElement(el); c; c = TSoapReader::NextElement(c))
        SOAPReadMember(r, c, TSoapReader::LocalName(c));
}
