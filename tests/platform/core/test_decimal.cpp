// The exact decimal: what enters from a double, the three roundings against their tables,
// products and quotients that stay exact where doubles drift, and the refusals.
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include <gtest/gtest.h>

namespace {
// Takes a point as the decimal separator; bad text throws EConvertError from here, which the
// refusal test relies on.
Decimal D(const char* s) { return Decimal::FromString(QString::fromLatin1(s)); }
std::string S(Decimal d) { return d.ToString().toStdString(); }
} // namespace

TEST(Decimal, ADoubleEntersByItsShortestText)
{
    // The double nearest 1.005 lies slightly below it; entering by the shortest text keeps 1.005
    // exact, so later roundings see a true half.
    EXPECT_EQ(S(Decimal::FromDouble(1.005)), "1.005");
    EXPECT_EQ(S(Decimal::FromDouble(-2.675)), "-2.675");
    EXPECT_EQ(S(Decimal::FromDouble(0.1) + Decimal::FromDouble(0.2)), "0.3");
    EXPECT_EQ(S(Decimal::FromDouble(1e-3)), "0.001");
    EXPECT_EQ(S(Decimal::FromDouble(123456789.25)), "123456789.25");
    EXPECT_DOUBLE_EQ(D("33.33").ToDouble(), 33.33);
}

TEST(Decimal, TheThreeRoundingsFollowTheirTables)
{
    // v is rounded to casas places: par is checked against RoundHalfEven, longe against
    // RoundHalfAway and trunca against Truncate.
    struct Caso { const char* v; int casas; const char* par; const char* longe; const char* trunca; };
    // 0.125 is a tie that splits the methods, 0.12 to the even digit and 0.13 away from zero; in
    // 0.375 both give 0.38, as 7 is odd. Trailing zeros are not printed, so 1.005 cut to two
    // places is "1".
    const Caso casos[] = {
        {"0.125", 2, "0.12", "0.13", "0.12"},   {"0.375", 2, "0.38", "0.38", "0.37"},
        {"1.005", 2, "1", "1.01", "1"},         {"-2.675", 2, "-2.68", "-2.68", "-2.67"},
        {"-0.125", 2, "-0.12", "-0.13", "-0.12"}, {"2.5", 0, "2", "3", "2"},
        {"12.349", 2, "12.35", "12.35", "12.34"}, {"7", 2, "7", "7", "7"},
        {"1.23456785", 7, "1.2345678", "1.2345679", "1.2345678"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(S(D(c.v).RoundHalfEven(c.casas)), c.par) << c.v;
        EXPECT_EQ(S(D(c.v).RoundHalfAway(c.casas)), c.longe) << c.v;
        EXPECT_EQ(S(D(c.v).Truncate(c.casas)), c.trunca) << c.v;
    }
    // Int cuts toward zero and Frac keeps the sign, so the two parts add up to -1.75 again.
    EXPECT_EQ(S(D("-1.75").Int()), "-1");
    EXPECT_EQ(S(D("-1.75").Frac()), "-0.75");
}

TEST(Decimal, ProductsAreExactAndQuotientsKeepTwelvePlaces)
{
    EXPECT_EQ(S(D("1000") + D("100") - D("180")), "920");
    EXPECT_EQ(S((D("1000") + D("100") - D("180")) / D("10")), "92");
    EXPECT_EQ(S(D("4") * D("2.50")), "10");
    EXPECT_EQ(S(D("18") * D("1000") / D("100")), "180");
    EXPECT_EQ(S(D("100") * D("100") / D("300")), "33.333333333333");
    // The twelfth place is rounded, not cut: the endless 6s end in 7, and the negative quotient
    // mirrors it.
    EXPECT_EQ(S(D("200") / D("3")), "66.666666666667");
    EXPECT_EQ(S(D("-200") / D("3")), "-66.666666666667");
    EXPECT_EQ(S(D("0.000001") * D("0.000001")), "0.000000000001");
    EXPECT_EQ(S(D("99999999999.99") * D("1.5")), "149999999999.985");
    EXPECT_EQ(S(D("-12.5") * D("-0.2")), "2.5");
}

TEST(Decimal, BadTextZeroDivisorsAndOverflowAreRefused)
{
    for (const char* t : {"", "abc", "1.2.3", "1,5", "--1"}) EXPECT_THROW(D(t), EConvertError) << t;
    EXPECT_THROW(D("1") / Decimal(), EInvalidOperation);
    // The product would be 1e28; going out of range throws and does not wrap.
    EXPECT_THROW(D("100000000000000") * D("100000000000000"), EInvalidOperation);
    EXPECT_THROW(Decimal::FromDouble(1e300), EInvalidOperation);
    // Thirteen is one place more than the twelve a quotient keeps.
    EXPECT_THROW(D("1").RoundHalfAway(13), EInvalidOperation);
}
