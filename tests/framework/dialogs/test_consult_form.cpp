// Consultation screen: a title click orders the query of the clicked column's grid,
// replacing the ORDER BY stretch or appending the markers, and keeps the statement's
// parameters.
#include "framework/dialogs/C_Consult_Form5.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

TEST(ConsultForm, CliqueTituloOrdersByTheQuotedField)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").Returns({"SEQUENCIAL_ROMANEIO", "NOME\"X"}, {{1, QStringLiteral("A")}});
    TF_Consult_Form5 f;
    EXPECT_FALSE(f.b_grafico->Visible());
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("SELECT * FROM NORVA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :EMPRESA\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY 1"));
    q.ParamByName(QStringLiteral("EMPRESA")).AsInteger(3);
    q.Open();
    TDataSource ds(&q);
    TDBGrid grid(&f);
    grid.DataSource(&ds);
    f.CliqueTitulo(grid.Columns[1]);
    EXPECT_EQ(q.SQL.Count(), 4);
    EXPECT_EQ(q.SQL.Strings(3), QStringLiteral("ORDER BY \"NOME\"\"X\""));
    EXPECT_EQ(db->FindLast("FROM NORVA_VEN.ROMANEIO")->Param(QStringLiteral("EMPRESA")), Variant(3));
    EXPECT_TRUE(q.Active());
    // Without the marker both markers are appended.
    q.Close();
    q.SQL.Text(QStringLiteral("SELECT * FROM NORVA_VEN.ROMANEIO"));
    q.Open();
    f.CliqueTitulo(grid.Columns[0]);
    EXPECT_EQ(q.SQL.Text(), QStringLiteral("SELECT * FROM NORVA_VEN.ROMANEIO\r\n/* Clausula WHERE */\r\n/* Clausula ORDER BY */\r\nORDER BY \"SEQUENCIAL_ROMANEIO\"\r\n"));
    grid.DataSource(nullptr);
}
