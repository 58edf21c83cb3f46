/*
 * Converts between TDateTime's day count and calendar dates, and does the date arithmetic built on
 * that. Calendar questions go through ToQDate, which counts whole days from the epoch, while the
 * time of day is the fraction scaled to milliseconds. Functions that build a date pass through
 * EncodeDate, so a year outside 1 to 9999 raises EConvertError there.
 */
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}

QDate TDateTime::ToQDate() const
{
    // Truncation toward zero pairs with TimePart's absolute fraction: -1.25 gives day -1 and 0.25,
    // which is 06:00 on 1899-12-29.
    return kEpoch.addDays(static_cast<qint64>(std::trunc(value)));
}

QDateTime TDateTime::ToQDateTime() const
{
    const QDate d = ToQDate();
    qint64 ms = std::llround(TimePart() * kMsPerDay);
    // A fraction such as 0.999999999999 rounds up to 86400000 ms, which is no valid QTime.
    // Clamping keeps the moment on its own day, as 23:59:59.999.
    if (ms >= 86400000) ms = 86399999;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

TDateTime TDateTime::FromQDate(const QDate& d)
{
    // An invalid date becomes 0.0, which reads back as 1899-12-30 and not as an invalid date.
    if (!d.isValid()) return TDateTime(0.0);
    return TDateTime(static_cast<double>(kEpoch.daysTo(d)));
}

TDateTime TDateTime::FromQDateTime(const QDateTime& dt)
{
    if (!dt.isValid()) return TDateTime(0.0);
    const double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before the epoch Delphi keeps the fraction positive: -1.25 is 1899-12-29 06:00.
    return TDateTime(days >= 0 ? days + frac : days - frac);
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    // On refusal result is left as it was.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    result = TDateTime::FromQDate(QDate(year, month, day));
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return TDateTime((hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / kMsPerDay);
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day)
{
    const QDate d = dt.ToQDate();
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec)
{
    qint64 ms = std::llround(dt.TimePart() * kMsPerDay);
    // Without the clamp, a time just short of midnight would decode as hour 24.
    if (ms >= 86400000) ms = 86399999;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DayOfTheWeek(TDateTime dt)
{
    return dt.ToQDate().dayOfWeek();
}

int DayOfWeek(TDateTime dt)
{
    // Turns Monday=1..Sunday=7 into Sunday=1..Saturday=7: Sunday gives 7 % 7 + 1 = 1, Monday 2.
    return DayOfTheWeek(dt) % 7 + 1;
}

TDateTime StartOfTheWeek(TDateTime dt)
{
    return TDateTime(dt.DatePart().value - (DayOfTheWeek(dt) - 1));
}

TDateTime StartOfTheMonth(TDateTime dt)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime EndOfTheMonth(TDateTime dt)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return EncodeDate(y, m, DaysInMonth(y, m)) + (kMsPerDay - 1) / kMsPerDay;
}

TDateTime IncMonth(TDateTime dt, int months)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    // Months are counted from zero so that division carries the year: January 2024 less one month
    // is 24287, giving year 2023 and month 11 + 1 = 12.
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    // The day is cut to the target month's length: 31 January 2024 plus one month gives 29
    // February.
    d = std::min(d, DaysInMonth(y, m));
    return EncodeDate(y, m, d) + dt.TimePart();
}

int YearOf(TDateTime dt) { return dt.ToQDate().year(); }
int MonthOf(TDateTime dt) { return dt.ToQDate().month(); }
int DayOf(TDateTime dt) { return dt.ToQDate().day(); }

TDateTime IncDay(TDateTime dt, int days)
{
    return dt + static_cast<double>(days);
}

int64_t DaysBetween(TDateTime a, TDateTime b)
{
    // Half a millisecond of slack, so 23:59:59.9995 of floating-point noise is a day.
    return static_cast<int64_t>(std::trunc(std::fabs(a.value - b.value) + 0.5 / 86400000.0));
}
