/*
 * Checks dates and times against the Brazilian Portuguese text they format to and parse from, then
 * the clock functions and whole-day arithmetic. One sample moment runs through a table of masks,
 * and single checks cover names, short forms, parsing and refusals. Where a result depends on the
 * current date, a FakeClock is installed through a ScopedClock, and Now, Date and dates typed
 * without a year follow it until that scope ends.
 */
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "tests/platform/core/qt_print.h"
#include <gtest/gtest.h>

namespace {
// The time is a fraction of a day added to the date's whole number, so noon adds 0.5.
TDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0)
{
    return EncodeDate(y, m, d) + EncodeTime(h, n, s, ms).value;
}

struct DateCase {
    const char* mask;
    const char* expected;
};

TEST(FormatDateTime, Table)
{
    // Tuesday 2026-03-03 14:05:09.007
    const TDateTime t = At(2026, 3, 3, 14, 5, 9, 7);
    // The sample's month is 03 and its minute 05, so an "mm" read the wrong way shows in the
    // result. With an am/pm marker the hour turns to the twelve-hour count, 14 giving 02, and the
    // marker follows the mask's letter case.
    const DateCase cases[] = {
        {"dd/mm/yyyy", "03/03/2026"},
        {"d/m/yy", "3/3/26"},
        {"dd/mm/yyyy hh:mm:ss", "03/03/2026 14:05:09"},
        {"dd/mm/yyyy hh:nn:ss", "03/03/2026 14:05:09"},
        {"hh:mm", "14:05"},
        {"h:n:s", "14:5:9"},
        {"hh:nn:ss.zzz", "14:05:09.007"},
        {"hh:nn:ss.z", "14:05:09.7"},
        {"ddmmyyyy", "03032026"},
        {"ddmmyyyyhhmmss", "03032026140509"},
        {"yyyy-mm-dd", "2026-03-03"},
        {"yyyy-mm-dd'T'hh:nn:ss", "2026-03-03T14:05:09"},
        // an unquoted T is the short time, as in the run-time: the letter must be quoted
        {"yyyy-mm-ddThh:mm:ss", "2026-03-0314:0514:05:09"},
        {"YYYY-MM-DD", "2026-03-03"},
        {"DD/MM/YYYY HH:NN", "03/03/2026 14:05"},
        {"mm/dd/yyyy h:nn:ss", "03/03/2026 14:05:09"},
        {"ddd", "ter"},
        {"dddd", "terça-feira"},
        {"mmm", "mar"},
        {"mmmm", "março"},
        {"dddd, d 'de' mmmm 'de' yyyy", "terça-feira, 3 de março de 2026"},
        {"ddddd", "03/03/2026"},
        {"dddddd", "terça-feira, 3 de março de 2026"},
        {"c", "03/03/2026 14:05:09"},
        {"t", "14:05"},
        {"tt", "14:05:09"},
        {"hh:nn am/pm", "02:05 pm"},
        {"h:nn AM/PM", "2:05 PM"},
        {"h a/p", "2 p"},
        {"hh ampm", "02 PM"},
        {"\"Data:\" dd", "Data: 03"},
        {"YYMM", "2603"},
        // an hour then "mm" is minutes, a month later in the mask is a month again
        {"hh:mm dd/mm", "14:05 03/03"},
    };
    // Masks and expected text go through UTF-8 because names such as "março" are not ASCII.
    for (const DateCase& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.mask), t), QString::fromUtf8(c.expected)) << c.mask;
}

TEST(FormatDateTime, NamesOfEveryMonthAndDay)
{
    // January and December, Sunday and Saturday are the ends of the name tables, where an index
    // off by one would show.
    EXPECT_EQ(FormatDateTime(QStringLiteral("mmmm"), EncodeDate(2026, 1, 10)), QStringLiteral("janeiro"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("mmmm"), EncodeDate(2026, 12, 10)), QStringLiteral("dezembro"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd"), EncodeDate(2026, 12, 13)), QStringLiteral("domingo"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd"), EncodeDate(2026, 12, 19)), QStringLiteral("sábado"));
    // Hour 0 reads as 12 on the twelve-hour clock, not as 00.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn am/pm"), At(2026, 1, 1, 0, 30)), QStringLiteral("12:30 am"));
}

TEST(DateTimeToStr, NoTimeAtMidnight)
{
    // A zero time part leaves the time out altogether.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 12, 16)), QStringLiteral("16/12/2026"));
    EXPECT_EQ(DateTimeToStr(At(2026, 12, 16, 8, 0, 1)), QStringLiteral("16/12/2026 08:00:01"));
    EXPECT_EQ(DateToStr(At(2026, 12, 16, 8)), QStringLiteral("16/12/2026"));
    EXPECT_EQ(TimeToStr(At(2026, 12, 16, 8, 7, 6)), QStringLiteral("08:07:06"));
}

TEST(StrToDate, ParsesShortDatesAndRaisesWithTheRunTimeMessage)
{
    // Fixes the year that "5/1" takes below; under the system clock that check would fail in any
    // year but 2026.
    ScopedClock clock(std::make_shared<FakeClock>(At(2026, 12, 16, 10)));
    EXPECT_EQ(StrToDate(QStringLiteral("05/01/2026")), EncodeDate(2026, 1, 5));
    EXPECT_EQ(StrToDate(QStringLiteral(" 5/1/26 ")), EncodeDate(2026, 1, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("5/1")), EncodeDate(2026, 1, 5)); // the clock's year
    // Two-digit years can fall in either century: 26 gave 2026 above, 80 gives 1980.
    EXPECT_EQ(StrToDate(QStringLiteral("1/1/80")), EncodeDate(1980, 1, 1));
    EXPECT_EQ(StrToDateTime(QStringLiteral("16/12/2026 14:30")), At(2026, 12, 16, 14, 30));
    EXPECT_EQ(StrToDateTime(QStringLiteral("16/12/2026 14:30:15")), At(2026, 12, 16, 14, 30, 15));
    EXPECT_EQ(StrToTime(QStringLiteral("14:30")), EncodeTime(14, 30, 0, 0));
    // FAIL is reached only when nothing is thrown, and it leaves the test at once. The catch is
    // written out because the message is compared, not just the type.
    try {
        StrToDate(QStringLiteral("31/02/2026"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'31/02/2026' não é uma data válida"));
    }
    try {
        // The date is good and only hour 25 is out of range, yet the message quotes the whole
        // text.
        StrToDateTime(QStringLiteral("16/12/2026 25:00"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'16/12/2026 25:00' não é uma data e hora válida"));
    }
    try {
        StrToTime(QStringLiteral("ab"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'ab' não é uma hora válida"));
    }
    EXPECT_THROW(StrToDate(QStringLiteral("2026-12-16")), EConvertError);
    EXPECT_THROW(StrToDate(QString()), EConvertError);
}

TEST(Clock, FakeClockDrivesNowDateAndTime)
{
    // The test keeps its own pointer so it can move the clock while the guard has it installed.
    auto fake = std::make_shared<FakeClock>(At(2026, 12, 16, 18, 30));
    {
        ScopedClock guard(fake);
        EXPECT_EQ(Now(), At(2026, 12, 16, 18, 30));
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 16));
        // The time is what remains of a double near 46000, so its last bits can differ; 1e-9 of a
        // day is under a tenth of a millisecond.
        EXPECT_NEAR(Time().value, EncodeTime(18, 30, 0, 0).value, 1e-9);
        // 18:30 plus six hours is 00:30, which carries the date over to the 17th.
        fake->AdvanceSeconds(3600 * 6);
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 17));
    }
    // the guard put the system clock back
    EXPECT_EQ(dynamic_cast<FakeClock*>(&CurrentClock()), nullptr);
}

TEST(DateArithmetic, IncDayAndDaysBetween)
{
    EXPECT_EQ(IncDay(EncodeDate(2026, 12, 31)), EncodeDate(2027, 1, 1));
    EXPECT_EQ(IncDay(EncodeDate(2026, 3, 1), -1), EncodeDate(2026, 2, 28));
    EXPECT_EQ(DaysBetween(EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)), 364);
    // Whole periods of 24 hours are counted, not calendar dates crossed, and the later moment may
    // come first.
    EXPECT_EQ(DaysBetween(At(2026, 1, 2, 12), At(2026, 1, 1, 13)), 0); // 23 hours
    EXPECT_EQ(DaysBetween(At(2026, 1, 1, 13), At(2026, 1, 2, 13)), 1);
}
} // namespace
