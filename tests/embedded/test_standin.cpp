/*
 * Checks the embedded SQLite database that answers the program's own Oracle-style SQL, and the
 * date words its data files use. Each database test installs the driver, opens a new file in its
 * own temporary folder and then queries it through TQuery objects, which find the connection by
 * the name Data_Base. The install must come before the first open, and the connection must be gone
 * before another is opened under that name.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

TEST(StandInData, DatesOfTheDataFiles)
{
    // The clock stands at 18:00 (0.75 of a day), so "today" matches only if the time is dropped,
    // while "today+2 06:00" must give the 18th plus 0.25.
    EmbeddedSql::Session().sysdate = [] { return EncodeDate(2026, 12, 16).value + 0.75; };
    EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("today")), EncodeDate(2026, 12, 16).value);
    EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("today-1")), EncodeDate(2026, 12, 15).value);
    EXPECT_DOUBLE_EQ(StandIn::ParseDataDate(QStringLiteral("today+2 06:00")), EncodeDate(2026, 12, 18).value + 0.25);
    EXPECT_EQ(StandIn::ParseDataDate(QStringLiteral("2026-02-28")), EncodeDate(2026, 2, 28).value);
    // NaN marks a text that is no date, such as 30 February. It compares unequal even to itself,
    // hence isnan.
    EXPECT_TRUE(std::isnan(StandIn::ParseDataDate(QStringLiteral("2026-02-30"))));
    EXPECT_TRUE(std::isnan(StandIn::ParseDataDate(QStringLiteral("amanhã"))));
    // The session outlives this test, so the fixed clock is taken out again.
    EmbeddedSql::Session().sysdate = nullptr;
}

class StandInDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        StandIn::Install();
        db_ = Open(QStringLiteral("NORVA"), QString());
    }
    // A refused login leaves db->Open() as an exception, and the unique_ptr then frees the
    // half-opened database.
    std::unique_ptr<TDatabase> Open(const QString& user, const QString& password, const QString& name = QStringLiteral("Data_Base"))
    {
        auto db = std::make_unique<TDatabase>(name);
        db->DriverName(QStringLiteral("EMBEDDED"));
        db->LoginPrompt(false);
        db->Params.Add(QStringLiteral("SERVER NAME=") + dir_.filePath(QStringLiteral("demo.sqlite")));
        db->Params.Add(QStringLiteral("USER NAME=") + user);
        db->Params.Add(QStringLiteral("PASSWORD=") + password);
        db->Open();
        return db;
    }
    Variant Scalar(const QString& sql)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Open();
        return q.Fields[0].Value();
    }
    // Declared before db_ and so destroyed after it: the connection closes before the folder with
    // its file is removed.
    QTemporaryDir dir_;
    std::unique_ptr<TDatabase> db_;
};

// The company reads as 1 while the session table is still empty, so that value is a default and
// not a stored row.
TEST_F(StandInDatabase, NewFileGetsTheSchemaAndTheSessionCompanyRoundTrips)
{
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM NORVA.NORVA_SESSION")).ToInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NORVA.PKG_NORVA.Get_Empresa FROM DUAL")).ToInt(), 1);
    TQuery b(QStringLiteral("Data_Base"));
    b.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;"));
    b.ParamByName(QStringLiteral("empresa")).AsFloat(2);
    b.ExecSQL();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NORVA.PKG_NORVA.Get_Empresa FROM DUAL")).ToInt(), 2);
}

TEST_F(StandInDatabase, ServerErrorsTranslateToTheirText)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // Both the ORA-20001 prefix and the ORA-06512 line after the break must go, leaving the
    // sentence meant for the user.
    q.Params[0].AsString(QStringLiteral("ORA-20001: Romaneio já faturado.\nORA-06512: at line 1"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("mensagem")).AsString(), QStringLiteral("Romaneio já faturado."));
}

TEST_F(StandInDatabase, OwnLoginChecksTheUserOfTheDemoData)
{
    // Frees the name Data_Base and the file, which the following opens use again.
    db_.reset();
    EXPECT_THROW(Open(QStringLiteral("NINGUEM"), QString()), EDatabaseError);
    EXPECT_THROW(Open(QStringLiteral("DEMO"), QStringLiteral("qualquer")), EDatabaseError);
    EXPECT_NO_THROW(Open(QStringLiteral("demo"), QString()));
}

} // namespace
