/*
 * Pins the Portuguese wording of amounts through a table of value and text pairs, then checks
 * TExtenso with its currency names blanked. The expected texts are UTF-8 bytes in this source, so
 * they are decoded with fromUtf8 before the comparison.
 */
#include "platform/print/Extenso.h"
#include <gtest/gtest.h>

struct ExtensoCaso {
    double valor;
    const char* texto;
};

class Extenso : public ::testing::TestWithParam<ExtensoCaso> {};

TEST_P(Extenso, AmountInWords)
{
    EXPECT_EQ(ValorPorExtenso(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    Valores, Extenso,
    ::testing::Values(
        ExtensoCaso{0, "zero reais"}, ExtensoCaso{1, "um real"}, ExtensoCaso{1.01, "um real e um centavo"},
        ExtensoCaso{100, "cem reais"}, ExtensoCaso{1000000, "um milhão de reais"},
        ExtensoCaso{21345.67, "vinte e um mil trezentos e quarenta e cinco reais e sessenta e sete centavos"},
        ExtensoCaso{0.5, "cinquenta centavos"}, ExtensoCaso{2, "dois reais"}, ExtensoCaso{101, "cento e um reais"},
        ExtensoCaso{1100, "mil e cem reais"}, ExtensoCaso{1001, "mil e um reais"},
        ExtensoCaso{2000000, "dois milhões de reais"}, ExtensoCaso{1500000, "um milhão e quinhentos mil reais"},
        ExtensoCaso{1000001, "um milhão e um reais"}, ExtensoCaso{3000000000.0, "três bilhões de reais"},
        ExtensoCaso{1234567.89, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e "
                                "oitenta e nove centavos"},
        ExtensoCaso{0.994, "noventa e nove centavos"}, ExtensoCaso{0.996, "um real"},
        ExtensoCaso{-15, "menos quinze reais"}, ExtensoCaso{14, "quatorze reais"},
        // Amounts of payment receipts.
        ExtensoCaso{1000, "mil reais"},
        ExtensoCaso{1234.78, "mil duzentos e trinta e quatro reais e setenta e oito centavos"},
        ExtensoCaso{2000000.01, "dois milhões de reais e um centavo"}));

TEST(ExtensoNomes, BlankCurrencyNamesGiveBareNumbers)
{
    TExtenso e;
    // A single blank stands for each name. The result must carry no trailing blank, and a round
    // million must drop its "de" too.
    e.MoedaSingular = e.MoedaPlural = e.CentavoSingular = e.CentavoPlural = QStringLiteral(" ");
    e.Value = 15;
    EXPECT_EQ(e.Text(), QStringLiteral("quinze"));
    e.Value = 2026;
    EXPECT_EQ(e.Text(), QStringLiteral("dois mil e vinte e seis"));
    e.Value = 1000000;
    EXPECT_EQ(e.Text(), QStringLiteral("um milhão"));
    EXPECT_EQ(NumeroPorExtenso(1999), QStringLiteral("mil novecentos e noventa e nove"));
}
