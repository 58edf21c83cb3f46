/*
 * Checks how variants tell empty from null and convert between text and numbers, and how dates are
 * validated and mapped to weekdays.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include <gtest/gtest.h>

TEST(Variant, NullAndEmptyAreDistinctAndStringsOfThemAreEmpty)
{
    Variant e, n = Null;
    EXPECT_EQ(e.VarType(), varEmpty);
    EXPECT_EQ(n.VarType(), varNull);
    EXPECT_EQ(VarToStr(n), QString());
    EXPECT_FALSE(e == n);
    EXPECT_THROW(n.ToDouble(), EConvertError);
}

TEST(Variant, NumbersCompareAcrossKinds)
{
    EXPECT_TRUE(Variant(2) == Variant(2.0));
    EXPECT_TRUE(Variant(QStringLiteral("1,5")).ToDouble() == 1.5);
    EXPECT_EQ(Variant(1.5).ToString(), QStringLiteral("1,5"));
    EXPECT_EQ(Variant(2.5).ToInt(), 2); // banker's rounding, as the run-time
    EXPECT_THROW(Variant(QStringLiteral("abc")).ToDouble(), EConvertError);
}

TEST(DateTime, EncodeValidatesAndWeeksStartOnMonday)
{
    // 2025 is not a leap year; the date must raise, not roll over to 1 March.
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
    const TDateTime d = EncodeDate(2026, 12, 16); // a Wednesday
    // Monday counts as 1, so Wednesday is 3 and the week starts two days earlier, on the 14th.
    EXPECT_EQ(DayOfTheWeek(d), 3);
    EXPECT_EQ(DateToStr(StartOfTheWeek(d)), QStringLiteral("14/12/2026"));
    EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30).value, 0.0);
}
