// The field routine, the edit masks, the check-digit family and the due-date factor.
#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include <gtest/gtest.h>

namespace {

// The text is trimmed, upper-cased and freed of accents, and then cut or filled to the width. The
// alignment also decides which end survives a cut: aligned to the right, 123456789 in four places
// keeps 6789, while aligned to the left abcdef in three keeps ABC. A character that is not allowed
// becomes a blank and is not removed, so the later ones keep their positions.
TEST(FormatarCampo, AlinhaPreencheECorta)
{
    const struct { const char* texto; int w; bool esq; char fill; const char* esperado; } casos[] = {
        {"  ação ", 6, false, '0', "00ACAO"},
        {"123456789", 4, false, '0', "6789"},
        {"ab", 4, true, '0', "AB00"},
        {"ab", 4, true, '-', "AB  "},       // a sign as fill acts as a blank
        {"ab", 4, false, '*', "  AB"},
        {"abcdef", 3, true, ' ', "ABC"},    // left-aligned keeps the first characters
        {"", 3, false, '0', "000"},
        {"x", 0, false, '0', ""},
        {"\t12\r\n", 3, false, '0', "012"},  // control characters trimmed at both ends
        {"São João?", 9, true, ' ', "SAO JOAO "}, // "?" is not allowed
        {"Ñandú Ö", 7, true, ' ', "NANDU O"},
        {"a&b(c)=[d]", 10, true, ' ', "A&B(C)=[D]"},
        {"Æ×Ø", 3, true, '0', "   "},      // 198, 215, 216 become blanks
        {"ß", 2, false, '0', "0 "},        // one character stays one character
        // already of the width: kept when in its form, mended otherwise
        {"A1-", 3, true, ' ', "A1-"},
        {"ab1", 3, false, '0', "AB1"},
        {" 12 ", 2, false, '0', "12"},
        {"Ça", 2, true, ' ', "CA"},
        {"1?", 2, false, '0', "1 "},
        {"7", 3, false, 'x', "XX7"},        // a letter as fill is upper-cased
        {"7", 3, true, 'x', "7XX"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarCampo(QString::fromUtf8(c.texto), c.w, c.esq, QLatin1Char(c.fill)), QString::fromUtf8(c.esperado))
            << c.texto;
}

// The result starts at the first digit from 1 to 9 or at a minus sign, so letters in front are
// dropped along with the zeros. A text of zeros alone gives an empty text, not a single zero.
TEST(RemoverZerosEsquerda, DoPrimeiroSignificativo)
{
    EXPECT_EQ(RemoverZerosEsquerda("000120"), "120");
    EXPECT_EQ(RemoverZerosEsquerda("00-5"), "-5");
    EXPECT_EQ(RemoverZerosEsquerda("0000"), "");
    EXPECT_EQ(RemoverZerosEsquerda("ab07c"), "7c");
    EXPECT_EQ(RemoverZerosEsquerda(""), "");
}

TEST(AplicarMascara, MascarasDosFormularios)
{
    // In the C++ text a double backslash is one backslash of the mask, which makes the next
    // character a literal. The stored value has digits only, and the mask puts the punctuation in.
    EXPECT_EQ(AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", "12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(AplicarMascara("!000\\.000\\.000\\-00;0; ", "12345678909"), "123.456.789-09");
    EXPECT_EQ(AplicarMascara("00000-000;0; ", "01310100"), "01310-100");
    EXPECT_EQ(AplicarMascara("!000\\.000;0; ", "12"), "   . 12"); // "!" fills from the right
}

TEST(Modulo10, DigitosEExtremos)
{
    // The weights 2 and 1 alternate from the right, and products above 9 count by their digits: 6
    // + 3 + 1 + 1 + 3 + 2 = 16, and 4 is missing to reach 20.
    EXPECT_EQ(CalcularModulo10("261533"), "4");
    EXPECT_EQ(CalcularModulo10(""), "0");
    EXPECT_EQ(CalcularModulo10("0"), "0");  // sum 0: 10 becomes 0
    EXPECT_EQ(CalcularModulo10("5"), "9");  // 5 x 2 = 10 counts 1 + 0
    EXPECT_EQ(CalcularModulo10("9"), "1");  // 18 counts 1 + 8
    EXPECT_EQ(CalcularModulo10("001905009"), "5");
    EXPECT_THROW(CalcularModulo10("12a4"), EConvertError);
}

// The digit is 11 less the remainder, with 0 for remainders 0 and 1. For 341 the sum is 1 x 2 + 4
// x 3 + 3 x 4 = 26, remainder 4, digit 7. With true as the last argument the remainder itself
// comes back, which can be the two characters 10.
TEST(Modulo11, RestosZeroUmEDez)
{
    // Bank codes with weights 2 to 9.
    const struct { const char* s; const char* d; } bancos[] = {
        {"001", "9"}, {"237", "2"}, {"341", "7"}, {"104", "0"}, {"033", "7"}, {"399", "9"}};
    for (const auto& b : bancos) EXPECT_EQ(CalcularModulo11(b.s, 9), b.d) << b.s;
    // "0": remainder 0; "6": 12 -> remainder 1; "5": 10 -> remainder 10; "1": remainder 2.
    EXPECT_EQ(CalcularModulo11("0", 9), "0");
    EXPECT_EQ(CalcularModulo11("6", 9), "0");
    EXPECT_EQ(CalcularModulo11("5", 9), "1");
    EXPECT_EQ(CalcularModulo11("1", 9), "9");
    EXPECT_EQ(CalcularModulo11("0", 9, true), "0");
    EXPECT_EQ(CalcularModulo11("6", 9, true), "1");
    EXPECT_EQ(CalcularModulo11("5", 9, true), "10");
    // The weights restart after the base: base 7 weighs the 7th digit from the right by 2.
    EXPECT_EQ(CalcularModulo11("1000000", 7, true), "2");
    EXPECT_EQ(CalcularModulo11("1000000", 9, true), "8");
    EXPECT_EQ(CalcularModulo11Base9("1000000"), CalcularModulo11("1000000", 9));
    EXPECT_THROW(CalcularModulo11("1 2", 9), EConvertError);
}

TEST(Modulo, ValoresSobreUmTrechoDoTexto)
{
    const QString codigo = QStringLiteral("00192100000000100000000001234567000000000117");
    // The slices start inside a code of 44 digits, and the last one, from 34 with ten digits, ends
    // exactly at its end. A function that read past its view would take in other digits and differ
    // from the result for the copied text. Length 0 covers the empty view.
    for (int inicio : {0, 5, 19, 24, 34})
        for (int tamanho : {0, 1, 9, 10}) {
            const QString trecho = codigo.mid(inicio, tamanho);
            const QStringView vista = QStringView(codigo).mid(inicio, tamanho);
            EXPECT_EQ(QString::number(ValorModulo10(vista)), CalcularModulo10(trecho)) << inicio << "+" << tamanho;
            for (int base : {2, 7, 9})
                for (bool resto : {false, true})
                    EXPECT_EQ(QString::number(ValorModulo11(vista, base, resto)), CalcularModulo11(trecho, base, resto));
        }
    EXPECT_THROW(ValorModulo10(u"12a4"), EConvertError);
    EXPECT_THROW(ValorModulo11(u"1 2", 9), EConvertError);
}

TEST(Modulo11, VarianteTrocaOsRestosZeroEUm)
{
    // Remainder 0 gives 1 and remainder 1 gives 0; the other remainders tried follow the usual
    // rule, and asking for the remainder still returns it unchanged.
    EXPECT_EQ(CalcularModulo11Variante("0", 9), "1");
    EXPECT_EQ(CalcularModulo11Variante("6", 9), "0");
    EXPECT_EQ(CalcularModulo11Variante("5", 9), "1");
    EXPECT_EQ(CalcularModulo11Variante("1", 9), "9");
    EXPECT_EQ(CalcularModulo11Variante("5", 9, true), "10");
}

TEST(Modulo10Ponderado, PesosFixos)
{
    EXPECT_EQ(CalcularModulo10Ponderado("1"), "0");  // the first weight is 0
    EXPECT_EQ(CalcularModulo10Ponderado("11"), "1");
    EXPECT_EQ(CalcularModulo10Ponderado("111"), "0"); // 0 + 1 + 9
    // The weights are taken from the left, so a zero in front shifts the rest: 0 + 1 + 9 + 7 = 17,
    // and the last digit of the sum, 7, is the result.
    EXPECT_EQ(CalcularModulo10Ponderado("0111"), "7");
    EXPECT_EQ(CalcularModulo10Ponderado(QString(21, '9')), "0");
    EXPECT_THROW(CalcularModulo10Ponderado("x"), EConvertError);
    // Twenty-one digits are accepted above, and one more raises the same error as a letter.
    EXPECT_THROW(CalcularModulo10Ponderado(QString(22, '1')), EConvertError);
}

// The factor counts days from 7 October 1997. After 9999 it goes back to 1000, so dates 9000 days
// apart share a factor: 1 May 2002 and 21 December 2026 both give 1667.
TEST(FatorVencimento, TabelaComOReinicioDe2025)
{
    const struct { int a, m, d; const char* fator; } casos[] = {
        {1997, 10, 7, "0"},     {2000, 7, 3, "1000"},  {2000, 7, 5, "1002"},  {2000, 12, 6, "1156"},
        {2002, 5, 1, "1667"},   {2007, 12, 20, "3726"}, {2010, 11, 17, "4789"}, {2025, 2, 21, "9999"},
        {2025, 2, 22, "1000"},  {2025, 2, 23, "1001"},  {2026, 12, 21, "1667"}, {2035, 7, 9, "4789"},
        {2049, 10, 13, "9999"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularFatorVencimento(EncodeDate(c.a, c.m, c.d)), c.fator) << c.a << "-" << c.m << "-" << c.d;
    // The time of day must not count: a due date late on the last day before the restart still
    // gives 9999.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2025, 2, 22) + EncodeTime(14, 30, 0, 0).Days()), "1000");
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2025, 2, 21) + 0.99), "9999");
    // Nothing is limited outside the table: the day before the start gives -1, and the day after
    // the second 9999 gives five digits, with no second restart.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(1997, 10, 6)), "-1");
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2049, 10, 14)), "10000");
}

} // namespace
