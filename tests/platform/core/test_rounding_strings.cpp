/*
 * Pins the exact results of the rounding functions, the text-to-number conversions and the string
 * helpers, one literal input at a time. The tests share no state and can run in any order. The
 * rounding families differ mainly on ties, so a value such as 1.245 comes back under several tests
 * with different answers. Conversions read a comma as the decimal separator, and string positions
 * count from 1.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/Strings.h"
#include "tests/platform/core/qt_print.h"
#include <gtest/gtest.h>

namespace {
TEST(Round, TiesGoToTheEvenNeighbour)
{
    // 0.5 and 2.5 go down while 1.5 and 3.5 go up, because a tie picks the even neighbour. 2.4999
    // and 2.5001 are not ties and simply go to the nearest integer.
    const std::pair<double, int64_t> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2},
                                                {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0}};
    for (const auto& [v, r] : cases) EXPECT_EQ(Round(v), r) << v;
    // 1e300 is far outside the range of int64_t, so the call has to raise instead of returning a
    // meaningless integer.
    EXPECT_THROW(Round(1e300), EInvalidOperation);
}

TEST(Round, TruncFracInt)
{
    // Trunc cuts towards zero, so -2.9 gives -2 and not -3. Frac keeps the sign, so the two parts
    // add up again: -1.25 is -1 plus -0.25.
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_DOUBLE_EQ(Frac(-1.25), -0.25);
    EXPECT_DOUBLE_EQ(Int(-1.75), -1.0);
    EXPECT_DOUBLE_EQ(Int(1.75), 1.0);
}

TEST(RoundTo, BankersOnTheDecimalValue)
{
    // The second argument is the power of ten of the last digit kept: -2 keeps hundredths, 3 keeps
    // thousands.
    EXPECT_DOUBLE_EQ(RoundTo(1.234, -2), 1.23);
    EXPECT_DOUBLE_EQ(RoundTo(1.235, -2), 1.24);
    // 1.245 has no exact binary form, yet it counts as a tie between 1.24 and 1.25, and the even
    // digit 4 wins. By the same rule 1.235 goes up to 1.24.
    EXPECT_DOUBLE_EQ(RoundTo(1.245, -2), 1.24);
    EXPECT_DOUBLE_EQ(RoundTo(-1.245, -2), -1.24);
    EXPECT_DOUBLE_EQ(RoundTo(1234567, 3), 1235000);
    EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(RoundTo(0.125, -2), 0.12);
}

TEST(SimpleRoundTo, HalfAwayFromZero)
{
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1.245, -2), 1.25);
    EXPECT_DOUBLE_EQ(SimpleRoundTo(-1.245, -2), -1.25);
    // Without a second argument the function keeps two decimals. The double nearest to 1.005 lies
    // slightly below it, so rounding the bare binary value would give 1.00.
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1.005), 1.01);
    EXPECT_DOUBLE_EQ(SimpleRoundTo(2.5, 0), 3);
    // In units of ten this is 123.45, which is no tie and rounds to 123, hence 1230.
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1234.5, 1), 1230);
}

TEST(RoundExtended, TheBinaryValueHalvesToEven)
{
    // The doubles just below 1.015 and 2.675 round down, where a decimal rounding would not;
    // exact halves go to the even neighbour.
    EXPECT_DOUBLE_EQ(RoundExtended(1.015, 2), 1.01);
    // Here a positive 2 means two decimals, the opposite sign to RoundTo.
    EXPECT_DOUBLE_EQ(RoundExtended(2.675, 2), 2.67);
    EXPECT_DOUBLE_EQ(RoundExtended(-2.675, 2), -2.67);
    // 0.125 and 0.375 are exact in binary, so they are real ties: 12.5 hundredths goes to 12 and
    // 37.5 to 38.
    EXPECT_DOUBLE_EQ(RoundExtended(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundExtended(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(RoundExtended(2.5, 0), 2);
}

TEST(Conversions, NumbersFromTextRaiseWithTheRunTimeMessages)
{
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("1,5")), 1.5);
    // Blanks around the number are ignored and an exponent is accepted: -2,25 times 100 is -225.
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(" -2,25E2 ")), -225.0);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(",5")), 0.5);
    try {
        StrToFloat(QStringLiteral("1.234,56"));
        // Without this a call that returns normally would skip the handler and let the test pass.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'1.234,56' is not a valid floating point value"));
    }
    // Empty text is an error, not zero.
    EXPECT_THROW(StrToFloat(QString()), EConvertError);
    EXPECT_DOUBLE_EQ(StrToFloatDef(QStringLiteral("x"), 7.0), 7.0);

    EXPECT_EQ(StrToInt(QStringLiteral("  42")), 42);
    EXPECT_EQ(StrToInt(QStringLiteral("-7")), -7);
    // Both the $ and the 0x prefix introduce hexadecimal digits: $FF is 15 * 16 + 15 = 255.
    EXPECT_EQ(StrToInt(QStringLiteral("$FF")), 255);
    EXPECT_EQ(StrToInt(QStringLiteral("0x10")), 16);
    try {
        StrToInt(QStringLiteral("12a"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'12a' is not a valid integer value"));
    }
    EXPECT_THROW(StrToInt(QStringLiteral("1,5")), EConvertError);
    // The value exceeds the 32-bit maximum of 2147483647. StrToInt raises instead of wrapping, and
    // StrToInt64 accepts the same text.
    EXPECT_THROW(StrToInt(QStringLiteral("3000000000")), EConvertError);
    EXPECT_THROW(StrToInt(QString()), EConvertError);
    EXPECT_EQ(StrToInt64(QStringLiteral("3000000000")), 3000000000LL);
    EXPECT_EQ(StrToIntDef(QStringLiteral("abc"), -1), -1);
}

TEST(Strings, CaseMappingKeepsLengths)
{
    // The full upper case of ß is two letters, so a mapping that keeps the length has to leave it
    // alone.
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("straße ação")), QStringLiteral("STRAßE AÇÃO"));
    EXPECT_EQ(AnsiLowerCase(QStringLiteral("AÇÃO É")), QStringLiteral("ação é"));
    // Without the Ansi prefix only the unaccented letters change; ç and ã stay as they are.
    EXPECT_EQ(UpperCase(QStringLiteral("ação")), QStringLiteral("AçãO"));
    EXPECT_EQ(LowerCase(QStringLiteral("AÇÃO")), QStringLiteral("aÇÃo"));
    const QString odd = QStringLiteral("ŉǰﬀ"); // letters whose full upper case is longer
    EXPECT_EQ(AnsiUpperCase(odd).size(), odd.size());
}

TEST(Strings, TrimCopyPosAndFriends)
{
    const QString s = QStringLiteral("\t \x01 abc \r\n");
    EXPECT_EQ(Trim(s), QStringLiteral("abc"));
    EXPECT_EQ(TrimLeft(s), QStringLiteral("abc \r\n"));
    EXPECT_EQ(TrimRight(s), QStringLiteral("\t \x01 abc"));
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0")); // above the blank
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    // A start of 0 is treated as 1 and the count is not shortened, so two characters come back.
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 5, 100), QStringLiteral("ef"));
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 7, 1), QString());
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 2, -1), QString());
    EXPECT_EQ(Pos(QStringLiteral("cd"), QStringLiteral("abcdcd")), 3);
    // The third argument is where the search begins: from 4 the match at 3 is passed over and the
    // one at 5 is found.
    EXPECT_EQ(Pos(QStringLiteral("cd"), QStringLiteral("abcdcd"), 4), 5);
    EXPECT_EQ(Pos(QStringLiteral("x"), QStringLiteral("abc")), 0);
    EXPECT_EQ(Pos(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(StringOfChar(QLatin1Char('-'), 3), QStringLiteral("---"));
    EXPECT_EQ(StringOfChar(QLatin1Char('-'), -1), QString());
    EXPECT_EQ(QuotedStr(QStringLiteral("D'Ávila")), QStringLiteral("'D''Ávila'"));
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("'D''Ávila'"), QLatin1Char('\'')), QStringLiteral("D'Ávila"));
}

TEST(Strings, StringReplaceFlags)
{
    const QString s = QStringLiteral("aAaA");
    EXPECT_EQ(StringReplace(s, QStringLiteral("a"), QStringLiteral("x"), 0), QStringLiteral("xAaA"));
    EXPECT_EQ(StringReplace(s, QStringLiteral("a"), QStringLiteral("x"), rfReplaceAll), QStringLiteral("xAxA"));
    EXPECT_EQ(StringReplace(s, QStringLiteral("a"), QStringLiteral("x"), rfReplaceAll | rfIgnoreCase), QStringLiteral("xxxx"));
    // Replaced text is not scanned again: the first two letters become one, the third is copied,
    // and the result is two letters long.
    EXPECT_EQ(StringReplace(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("a"), rfReplaceAll), QStringLiteral("aa"));
    EXPECT_EQ(StringReplace(s, QString(), QStringLiteral("x"), rfReplaceAll), s);
}
} // namespace
