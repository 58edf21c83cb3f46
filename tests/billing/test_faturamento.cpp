// The billing screen itself: start-up, company and tab changes, the period table and
// the searches of its three search tabs, on the scripted database.
#include "FaturamentoScript.h"
#include <gtest/gtest.h>

TEST(Faturamento, CriaEMostraATela)
{
    DialogScript dialogs;
    FaturamentoScript s;
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 101.0}}, {{"SEQUENCIAL_ROMANEIO", 102.0}}});
    TF_Faturamento& f = s.CriaEMostra();
    EXPECT_EQ(f.Q_Romaneio.RecordCount(), 2);
}
