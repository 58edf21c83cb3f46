/*
 * Checks ArredondaInteiro, which adds one half and cuts towards zero: -2.6 + 0.5 = -2.1 gives -2,
 * not -3.
 */
#include "shell/routines/U_NORVA_Negocio.h"
#include "PrintQt.h"
#include <gtest/gtest.h>

TEST(Negocio, ArredondaInteiroCortaEmDirecaoAoZero)
{
    struct Caso { int64_t decimosMilesimos; int64_t esperado; };
    const Caso casos[] = {
        {25000, 3}, {24999, 2}, {25001, 3}, {-25000, -2}, {-26000, -2}, {0, 0}, {9999, 1}, {4999, 0}, {120000, 12},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ArredondaInteiro(Currency::FromRaw(c.decimosMilesimos)).Raw(), c.esperado * 10000) << c.decimosMilesimos;
}
