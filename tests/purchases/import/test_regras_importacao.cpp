// The header checks every XML import form makes before its save, and how it compares totals:
// the first failure in the forms' order wins, with the field it belongs to; today passes.
#include "purchases/import/RegrasImportacao.h"
#include <gtest/gtest.h>
#include <optional>

namespace {
using C = RegrasImportacao::TCampoCabecalho;
constexpr double kHoje = 46020;  // a day number; the checks compare date parts only
// An empty optional is a date left blank on the form. For the entry date that gives another text
// than a date after today; for the emission date both share one text.
const std::optional<double> kSemData;
} // namespace

TEST(RegrasImportacao, TheDatesAndTheCategoryAreCheckedInTheFormsOrder)
{
    struct Caso {
        const char* quando;
        std::optional<double> entrada, emissao;
        double categoria;
        C campo;
        const char* texto;
    };
    // Only the day number counts: kHoje + 0.75 is still day 46020 and passes, while kHoje + 1 is
    // 46021 and is refused. The last three rows each break several rules at once, which pins the
    // order entry date, emission date, category.
    const Caso casos[] = {
        {"everything given, dated today", kHoje, kHoje, 7, C::Nenhum, ""},
        {"dated before today, late in the day", kHoje - 3 + 0.9, kHoje - 10 + 0.5, 7, C::Nenhum, ""},
        {"today with a time of day", kHoje + 0.75, kHoje + 0.99, 7, C::Nenhum, ""},
        {"no entry date", kSemData, kHoje, 7, C::DataEntrada, "Operação não realizada! Data Entrada deve ser informada"},
        {"entry tomorrow", kHoje + 1, kHoje, 7, C::DataEntrada, "Operação não realizada! Data Entrada não pode ser superior a data atual."},
        {"no emission date", kHoje, kSemData, 7, C::DataEmissao,
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
        {"emission tomorrow", kHoje, kHoje + 1, 7, C::DataEmissao,
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
        {"no category", kHoje, kHoje, 0, C::Categoria, "Operação não realizada! Categoria de Entrada deve ser informada."},
        {"no entry date wins over the rest", kSemData, kSemData, 0, C::DataEntrada, "Operação não realizada! Data Entrada deve ser informada"},
        {"a late entry wins over a late emission", kHoje + 2, kHoje + 2, 0, C::DataEntrada,
         "Operação não realizada! Data Entrada não pode ser superior a data atual."},
        {"a missing emission wins over the category", kHoje, kSemData, 0, C::DataEmissao,
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
    };
    for (const Caso& c : casos) {
        const auto r = RegrasImportacao::ConfereDatasCategoria(c.entrada, c.emissao, c.categoria, kHoje);
        EXPECT_EQ(r.campo, c.campo) << c.quando;
        // A result converts to true when a check failed, so a caller's `if (r)` means the save is
        // refused.
        EXPECT_EQ(static_cast<bool>(r), c.campo != C::Nenhum) << c.quando;
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.quando;
    }
}

TEST(RegrasImportacao, TotalsAreComparedToTheCentOrToTheUnit)
{
    struct Caso {
        double um, outro;
        bool aoCentavo, conferem;
    };
    // Both sides are rounded before they are compared; no tolerance is applied to their
    // difference. To the cent, 100.006 becomes 100.01 and no longer matches 100.00, though they
    // are less than a cent apart. To the unit, 99.5 and 100.4 both become 100 and match, though
    // 0.9 apart.
    const Caso casos[] = {
        {100.00, 100.004, true, true},   {100.00, 100.006, true, false}, {100.00, 100.01, true, false},
        {100.00, 100.40, false, true},   {100.00, 100.60, false, false}, {1234.5649, 1234.56, true, true},
        {0.0, -0.004, true, true},       {99.5, 100.4, false, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RegrasImportacao::TotaisConferem(c.um, c.outro, c.aoCentavo), c.conferem) << c.um << " ~ " << c.outro << (c.aoCentavo ? " to the cent" : " to the unit");
    // The rounded value behind the comparison, checked on its own: 10.456 gives 10.46 to the cent
    // and 10 to the unit.
    EXPECT_DOUBLE_EQ(RegrasImportacao::ValorComparado(10.456, true), 10.46);
    EXPECT_DOUBLE_EQ(RegrasImportacao::ValorComparado(10.456, false), 10.0);
}
