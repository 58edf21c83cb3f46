#include "platform/core/Format.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QRegularExpression>
#include <cmath>

FormatSettings& DefaultFormatSettings()
{
    static FormatSettings settings;
    return settings;
}

QString FloatToStr(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(v, 'g', 15);
    // Qt writes "1e+20"; the original run-time writes "1E20" and "1E-5".
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const bool neg = exp.startsWith(QLatin1Char('-'));
        if (exp.startsWith(QLatin1Char('+')) || neg) exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0'))) exp.remove(0, 1);
        s = mant + QLatin1Char('E') + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    s.replace(QLatin1Char('.'), DefaultFormatSettings().DecimalSeparator);
    return s;
}

bool TryStrToFloat(const QString& in, double& out)
{
    QString s = in.trimmed();
    if (s.isEmpty()) return false;
    const QChar dec = DefaultFormatSettings().DecimalSeparator;
    if (dec != QLatin1Char('.')) {
        if (s.contains(QLatin1Char('.'))) return false;
        s.replace(dec, QLatin1Char('.'));
    }
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(s).hasMatch()) return false;
    bool ok = false;
    out = s.toDouble(&ok);
    return ok;
}

double StrToFloat(const QString& s)
{
    double v = 0;
    if (!TryStrToFloat(s, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
    return v;
}

bool TryStrToInt(const QString& in, int& out)
{
    QString s = in.trimmed();
    bool ok = false;
    if (s.startsWith(QLatin1Char('$'))) out = s.mid(1).toInt(&ok, 16);
    else out = s.toInt(&ok, 10);
    return ok;
}

int StrToInt(const QString& s)
{
    int v = 0;
    if (!TryStrToInt(s, v)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

int64_t StrToInt64(const QString& s)
{
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

int StrToIntDef(const QString& s, int def)
{
    int v = 0;
    return TryStrToInt(s, v) ? v : def;
}

QString DateToStr(TDateTime d)
{
    return d.ToQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString TimeToStr(TDateTime d)
{
    return d.ToQDateTime().time().toString(QStringLiteral("HH:mm:ss"));
}

QString DateTimeToStr(TDateTime d)
{
    if (d.TimePart() == 0.0) return DateToStr(d);
    return DateToStr(d) + QLatin1Char(' ') + TimeToStr(d);
}

bool TryStrToDateTime(const QString& in, TDateTime& out)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})(?:/(\\d{2,4}))?(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const auto m = re.match(in.trimmed());
    if (!m.hasMatch()) return false;
    int day = m.captured(1).toInt(), month = m.captured(2).toInt();
    int year = m.captured(3).isEmpty() ? QDate::currentDate().year() : m.captured(3).toInt();
    if (m.captured(3).size() == 2) year += year < 50 ? 2000 : 1900;
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d)) return false;
    if (!m.captured(4).isEmpty()) {
        const int h = m.captured(4).toInt(), n = m.captured(5).toInt();
        const int sec = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
        if (h > 23 || n > 59 || sec > 59) return false;
        d += (h * 3600.0 + n * 60.0 + sec) / 86400.0;
    }
    out = d;
    return true;
}

bool TryStrToDate(const QString& s, TDateTime& out)
{
    TDateTime d;
    if (!TryStrToDateTime(s, d) || d.TimePart() != 0.0) return false;
    out = d;
    return true;
}

TDateTime StrToDate(const QString& s)
{
    TDateTime d;
    if (!TryStrToDate(s, d)) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

TDateTime StrToDateTime(const QString& s)
{
    TDateTime d;
    if (!TryStrToDateTime(s, d)) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(s));
    return d;
}
