#pragma once
// TDateTime: days since 1899-12-30 as a double; the fraction is the time of day.
// A distinct type (not a bare double) so that Variant and parameters know a date
// from a number.
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <cmath>
#include <compare>
#include <cstdint>

struct TDateTime {
    double value = 0.0;

    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : value(days) {}

    constexpr double Days() const { return value; }
    // Date part by truncation (negative values truncate toward zero, as Delphi's Trunc).
    TDateTime DatePart() const { return TDateTime(std::trunc(value)); }
    double TimePart() const { return std::fabs(value - std::trunc(value)); }

    QDateTime ToQDateTime() const;
    QDate ToQDate() const;
    static TDateTime FromQDateTime(const QDateTime& dt);
    static TDateTime FromQDate(const QDate& d);

    friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.value <=> b.value; }
    friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.value == b.value; }
    friend constexpr TDateTime operator+(TDateTime a, double days) { return TDateTime(a.value + days); }
    friend constexpr TDateTime operator-(TDateTime a, double days) { return TDateTime(a.value - days); }
    friend constexpr double operator-(TDateTime a, TDateTime b) { return a.value - b.value; }
    TDateTime& operator+=(double days) { value += days; return *this; }
    TDateTime& operator-=(double days) { value -= days; return *this; }
};

// Raises EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec);
// 1 = Sunday ... 7 = Saturday (Delphi DayOfWeek).
int DayOfWeek(TDateTime dt);
// 1 = Monday ... 7 = Sunday (ISO, DateUtils.DayOfTheWeek).
int DayOfTheWeek(TDateTime dt);
TDateTime StartOfTheWeek(TDateTime dt); // Monday 00:00
TDateTime StartOfTheMonth(TDateTime dt);
TDateTime EndOfTheMonth(TDateTime dt); // last day, 23:59:59.999
TDateTime IncMonth(TDateTime dt, int months = 1);
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
int YearOf(TDateTime dt);
int MonthOf(TDateTime dt);
int DayOf(TDateTime dt);
TDateTime IncDay(TDateTime dt, int days = 1);
// Whole days between two moments (a part day does not count), never negative.
int64_t DaysBetween(TDateTime a, TDateTime b);
