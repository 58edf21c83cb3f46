/*
 * Pins how numbers become text: FormatFloat masks, the general and fixed forms, Format specifiers,
 * hexadecimal, and the masks for document numbers. Decimals take a comma, thousands a point and
 * currency the R$ sign. The float masks run as a parameterised suite, one test for each row, while
 * the other tables loop inside a single test. The tests share no state and can run in any order.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "tests/platform/core/qt_print.h"
#include <gtest/gtest.h>

namespace {
// A mask holds up to three sections split by ';', for positive, negative and zero values. In a
// section '0' forces a digit and '#' prints one only when needed, so 0.5 under "#####.00" is
// ",50". A percent sign is plain text and does not multiply: 18 gives "18%".
struct FloatCase {
    const char* mask;
    double value;
    const char* expected;
};

// Holds no state; it exists to hand each row to the test body.
class FormatFloatTable : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTable, FormatsAsTheRunTime)
{
    const FloatCase& c = GetParam();
    // Mask and value go into the message so that a failing row can be found by more than its
    // index.
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
        << "mask " << c.mask << " value " << c.value;
}

// A negative section prints the value without its sign, so "#,0.00;0" turns -3 into "3", while an
// empty one falls back to the first section with a minus. Zero is judged after rounding: 0.001 at
// two decimals picks the third section, and -0.001 prints "0,00" without a minus. An automatic
// minus goes before any literal, as in "-R$ 10,00". A ';' inside quotes does not split sections.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTable,
    ::testing::Values(
        // thousands and decimals as the module prints money
        FloatCase{"###,###,##0.00", 1234567.891, "1.234.567,89"},
        FloatCase{"###,###,##0.00", 0, "0,00"},
        FloatCase{"###,###,##0.00", -1234.5, "-1.234,50"},
        FloatCase{"#,##0.00", 999.995, "1.000,00"},
        FloatCase{",0.00", 1234.5, "1.234,50"},
        FloatCase{",0.000", 12.3456, "12,346"},
        FloatCase{"#,0", 1234567, "1.234.567"},
        FloatCase{"###,###,##0.00", 123456789012.34, "123.456.789.012,34"},
        // half away from zero
        FloatCase{"0.00", 0.125, "0,13"},
        FloatCase{"0.00", -0.125, "-0,13"},
        FloatCase{"0", 2.5, "3"},
        FloatCase{"0", 3.5, "4"},
        FloatCase{"0", -2.5, "-3"},
        FloatCase{"0.00", 2.675, "2,68"},
        FloatCase{"0.00", 1.005, "1,01"},
        // odd masks
        FloatCase{"#####.00", 0.5, ",50"},
        FloatCase{"#####.00", 12345.5, "12345,50"},
        FloatCase{"#####.00", 0, ",00"},
        FloatCase{"##%", 0, "%"},
        FloatCase{"##%", 18, "18%"},
        FloatCase{"0%", 0, "0%"},
        FloatCase{"###%", 7.5, "8%"},
        FloatCase{"##0.00%", 12.345, "12,35%"},
        FloatCase{"#", 0, ""},
        FloatCase{"#######", 1234, "1234"},
        FloatCase{"#0.0", 0.04, "0,0"},
        FloatCase{"#0.0", 17, "17,0"},
        // mandatory digits start at the first '0'
        FloatCase{"00#.###", 12.5, "012,5"},
        FloatCase{"00#.###", 1234.5678, "1234,568"},
        FloatCase{"000000", 42, "000042"},
        FloatCase{"0.##", 1, "1"},
        FloatCase{"0.##", 1.5, "1,5"},
        FloatCase{"##0.000#", 1.23456, "1,2346"},
        FloatCase{"##0.000#", 1.2, "1,200"},
        FloatCase{"#,##0.00####", 1.123456789, "1,123457"},
        FloatCase{"#,##0.00####", 1.1, "1,10"},
        // more integer digits than placeholders all print
        FloatCase{"0", 123456, "123456"},
        FloatCase{".00", 12.5, "12,50"},
        // sections
        FloatCase{"#,0;-#,0", 1234, "1.234"},
        FloatCase{"#,0;-#,0", -1234, "-1.234"},
        FloatCase{"#,0;-#,0", 0, "0"},
        FloatCase{"#,0.00;(#,0.00)", -5, "(5,00)"},
        FloatCase{"#,0.00;(#,0.00);zero", 0, "zero"},
        FloatCase{"#,0.00;(#,0.00);'nada'", 0.001, "nada"},
        FloatCase{"#,0.00;0", -3, "3"},
        FloatCase{"#,0.00;;'-'", -3, "-3,00"},
        FloatCase{"0.00", -0.001, "0,00"},
        FloatCase{",0.0000;-,0.0000", -1.23456, "-1,2346"},
        // literal and quoted text
        FloatCase{"'R$ '#,##0.00", 10, "R$ 10,00"},
        FloatCase{"\"Total: \"0", 7, "Total: 7"},
        FloatCase{"0' kg'", 7, "7 kg"},
        FloatCase{"'R$ '#,##0.00", -10, "-R$ 10,00"},
        FloatCase{"000-000", 123456, "123-456"},
        FloatCase{"'a;b'0;'neg'0", -2, "neg2"},
        // scientific
        FloatCase{"0.00E+00", 12345, "1,23E+04"},
        FloatCase{"0.00E+00", 0.000123, "1,23E-04"},
        FloatCase{"0.00E-00", 12345, "1,23E04"},
        FloatCase{"0.###E+0", 1500, "1,5E+3"},
        FloatCase{"0.00E+00", 0, "0,00E+00"},
        // empty mask: the general form
        FloatCase{"", 1.5, "1,5"}));

TEST(FormatCurr, UsesTheExactFourDecimalAmount)
{
    // The raw integer counts ten-thousandths: 12345678 is 1234.5678, 1250 is 0.125 and -50000 is
    // -5.
    EXPECT_EQ(FormatCurr(QStringLiteral("#,##0.00"), Currency::FromRaw(12345678)), QStringLiteral("1.234,57"));
    EXPECT_EQ(FormatCurr(QStringLiteral("0.00"), Currency::FromRaw(1250)), QStringLiteral("0,13"));
    EXPECT_EQ(FormatCurr(QStringLiteral("#,0.00;(#,0.00)"), Currency::FromRaw(-50000)), QStringLiteral("(5,00)"));
}

TEST(FloatToStr, ShortestFormWithFifteenDigits)
{
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1,5"));
    // The sum is 0.30000000000000004 as a double; at fifteen digits the tail disappears.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(FloatToStr(100), QStringLiteral("100"));
    EXPECT_EQ(FloatToStr(-0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(FloatToStr(0), QStringLiteral("0"));
    EXPECT_EQ(FloatToStr(1e20), QStringLiteral("1E20"));
    EXPECT_EQ(FloatToStr(123456789012345.0), QStringLiteral("123456789012345"));
    // Sixteen integer digits no longer fit in fifteen, so the exponent form takes over and the
    // last digits 3456 round to 346.
    EXPECT_EQ(FloatToStr(1234567890123456.0), QStringLiteral("1,23456789012346E15"));
    EXPECT_EQ(FloatToStr(0.00001), QStringLiteral("0,00001"));
    // On the small side the plain form ends at 0.00001; one place further gives an exponent.
    EXPECT_EQ(FloatToStr(0.000001), QStringLiteral("1E-6"));
    EXPECT_EQ(FloatToStr(1.0 / 3.0), QStringLiteral("0,333333333333333"));
}

// Fifteen significant digits are those of the double's exact value, not of its
// shortest text: they differ where the shortest text ends in a near half, at the
// rounding carry and for subnormal doubles, which carry fewer digits.
TEST(FloatToStr, FifteenDigitsOfTheExactValue)
{
    // The carry is settled before the form is chosen: 99999999999999.99 rounds up to
    // 100000000000000, which has fifteen integer digits and so still prints plainly. The smallest
    // subnormal prints fifteen digits of its exact value, although "5e-324" is enough to read it
    // back.
    const struct { double v; const char* general; } casos[] = {
        {34.62237756832645, "34,6223775683264"},   // shortest ...2645, exact ...26449...
        {797.4245071295475, "797,424507129547"},
        {956.0386684620605, "956,038668462061"},   // shortest ...0605, exact ...06050...
        {430.7265733272395, "430,72657332724"},
        {0.30000000000000004, "0,3"},              // 17 digits, far from a half
        {0.9999999999999999, "1"},                 // rounds up through every nine
        {99999999999999.99, "100000000000000"},
        {1.0000000000000002, "1"},
        {5e-324, "4,94065645841247E-324"},         // the smallest subnormal
        {2.2250738585072014e-308, "2,2250738585072E-308"},
        {-123.456, "-123,456"},
    };
    for (const auto& c : casos) EXPECT_EQ(FloatToStr(c.v), QString::fromUtf8(c.general)) << c.general;
    // Two integer digits and thirteen decimals ask for exactly fifteen digits, so the mask must
    // show the same ones as FloatToStr above.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0000000000000"), 34.62237756832645), QStringLiteral("34,6223775683264"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 0.9999999999999999), QStringLiteral("1,00"));
}

TEST(FloatToStrF, FixedNumberGeneralCurrencyAndExponent)
{
    // The third argument is the number of significant digits, the fourth the number of decimals.
    EXPECT_EQ(FloatToStrF(1234.5678, ffFixed, 15, 2), QStringLiteral("1234,57"));
    EXPECT_EQ(FloatToStrF(1234.5678, ffNumber, 15, 2), QStringLiteral("1.234,57"));
    // A half goes away from zero for negatives too: -1234.5 becomes -1.235.
    EXPECT_EQ(FloatToStrF(-1234.5, ffNumber, 15, 0), QStringLiteral("-1.235"));
    EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 15, 2), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), QStringLiteral("-R$ 1.234,50"));
    EXPECT_EQ(FloatToStrF(1234.5678, ffGeneral, 6, 0), QStringLiteral("1234,57"));
    // Here the last argument sets the exponent's digits, not the decimals: precision 4 rounds
    // 1.2345 to 1,235, and 2 gives "+03".
    EXPECT_EQ(FloatToStrF(1234.5, ffExponent, 4, 2), QStringLiteral("1,235E+03"));
    EXPECT_EQ(FloatToStrF(0.5, ffFixed, 15, 0), QStringLiteral("1"));
    // more integer digits than the precision: the general form
    EXPECT_EQ(FloatToStrF(123456789.0, ffFixed, 5, 2), QStringLiteral("1,2346E8"));
}

TEST(Format, SpecifiersWidthsAndPrecisions)
{
    EXPECT_EQ(Format(QStringLiteral("%s tem %d itens"), {QStringLiteral("Nota"), 3}), QStringLiteral("Nota tem 3 itens"));
    EXPECT_EQ(Format(QStringLiteral("%.2f"), {1234.567}), QStringLiteral("1234,57"));
    // With no precision given, %f, %n and %m print two decimals.
    EXPECT_EQ(Format(QStringLiteral("%f"), {2.0}), QStringLiteral("2,00"));
    EXPECT_EQ(Format(QStringLiteral("%n"), {1234567.891}), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(Format(QStringLiteral("%m"), {12.5}), QStringLiteral("R$ 12,50"));
    EXPECT_EQ(Format(QStringLiteral("%.0n"), {1500.0}), QStringLiteral("1.500"));
    // A width pads with spaces, on the right side when it has a minus; a precision on %d pads with
    // zeros instead.
    EXPECT_EQ(Format(QStringLiteral("%5d|%-5d|%.3d"), {42, 42, 7}), QStringLiteral("   42|42   |007"));
    EXPECT_EQ(Format(QStringLiteral("%x %.4x"), {255, 255}), QStringLiteral("FF 00FF"));
    EXPECT_EQ(Format(QStringLiteral("%6.2f"), {3.14159}), QStringLiteral("  3,14"));
    EXPECT_EQ(Format(QStringLiteral("%-6s|"), {QStringLiteral("ab")}), QStringLiteral("ab    |"));
    // On text the precision is a maximum length and cuts the rest.
    EXPECT_EQ(Format(QStringLiteral("%.3s"), {QStringLiteral("abcdef")}), QStringLiteral("abc"));
    // The number before the colon picks the argument by position, counted from zero.
    EXPECT_EQ(Format(QStringLiteral("%1:s %0:s"), {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b a"));
    // The star takes its width from the argument list, so 4 is used up as the width and 7 is the
    // value printed.
    EXPECT_EQ(Format(QStringLiteral("%*d"), {4, 7}), QStringLiteral("   7"));
    EXPECT_EQ(Format(QStringLiteral("100%%"), {}), QStringLiteral("100%"));
    // The default is fifteen significant digits, one before the comma and fourteen after, with
    // three exponent digits.
    EXPECT_EQ(Format(QStringLiteral("%e"), {1234.5}), QStringLiteral("1,23450000000000E+003"));
    EXPECT_EQ(Format(QStringLiteral("%g"), {0.5}), QStringLiteral("0,5"));
    // A Null argument prints as empty text and does not raise.
    EXPECT_EQ(Format(QStringLiteral("%s"), {Variant(Null)}), QString());
}

TEST(Format, BadSpecifierOrArgumentRaises)
{
    try {
        // A fractional value is refused for %d, not cut to 1, and the message quotes just the
        // specifier.
        Format(QStringLiteral("%d"), {1.5});
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Format '%d' invalid or incompatible with argument"));
    }
    try {
        // The second %s finds no argument left; this message quotes the whole format string.
        Format(QStringLiteral("%s e %s"), {QStringLiteral("a")});
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No argument for format '%s e %s'"));
    }
    // Text is not converted to a number, even when it reads as one.
    EXPECT_THROW(Format(QStringLiteral("%f"), {QStringLiteral("1")}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), {1}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("50%"), {}), EConvertError);
}

TEST(IntToHexAndStr, Basics)
{
    EXPECT_EQ(IntToStr(-42), QStringLiteral("-42"));
    EXPECT_EQ(IntToStr(9223372036854775807LL), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    // The second argument is a minimum: two digits asked for, yet all six are kept.
    EXPECT_EQ(IntToHex(0xABCDEF, 2), QStringLiteral("ABCDEF"));
}

// The mask has three parts split by ';': the pattern, then 0 when the value holds only the
// characters to fill in or 1 when it holds the literals too, then the blank character.
struct MaskCase {
    const char* mask;
    const char* value;
    const char* expected;
};

TEST(FormatMaskText, DocumentAndPostcodeMasks)
{
    // A leading '!' fills the pattern from the right, so seven digits in "99999-999" leave the gap
    // in front, " 2345-678"; without it the gap comes last, "23456-78 ". Unfilled places print as
    // a space even when the mask names '_'. A backslash makes the next character a literal.
    const MaskCase cases[] = {
        {"99.999.999/9999-99;0;_", "12345678000190", "12.345.678/0001-90"},
        {"!99.999.999/9999-99;0;_", "12345678000190", "12.345.678/0001-90"},
        {"999.999.999-99;0;_", "12345678909", "123.456.789-09"},
        {"!99999-999;0;_", "12345678", "12345-678"},
        {"!99999-999;0;_", "2345678", " 2345-678"},
        {"99999-999;0;_", "2345678", "23456-78 "},
        {"00000-000;0; ", "01310100", "01310-100"},
        {"!00\\.000\\.000\\/0000\\-00;0; ", "12345678000190", "12.345.678/0001-90"},
        {"#####\\-##;0; ", "1234567", "12345-67"},
        {"!99/99/0000;0;", "01022026", "01/02/2026"},
        {"99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_",
         "35200714200166000187550010000000046550000000",
         "35-2007-14.200.166/0001-87-55-001-000000004-655000000-0"},
        // literals already in the value
        {"99999-999;1;_", "12345-678", "12345-678"},
    };
    // The mask and value are streamed because all rows share one test, and a failure would
    // otherwise not say which row it was.
    for (const MaskCase& c : cases)
        EXPECT_EQ(FormatMaskText(QString::fromUtf8(c.mask), QString::fromUtf8(c.value)), QString::fromUtf8(c.expected))
            << c.mask << " / " << c.value;
}
} // namespace
