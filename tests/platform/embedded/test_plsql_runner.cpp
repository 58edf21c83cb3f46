/*
 * Runs PL/SQL blocks through RunBlock on an in-memory SQLite database and checks what they leave
 * behind in tables, procedure calls, bound values and errors. The fixture opens the database,
 * registers the Oracle functions, creates the tables and puts a recording procedure in the place
 * of the billing package. Procedures and the session user are shared state outside the connection,
 * so procedures are cleared before and after each test. The last test uses ExecSql and QuerySql
 * directly to check how values are bound to markers.
 */
#include "platform/core/DateTime.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace EmbeddedSql;

namespace {

// Works on the bare sqlite3 handle without Qt's SQL classes; each test gets a new, empty database.
class Blocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        RegisterOracleFunctions(db_);
        Exec("CREATE TABLE DUAL (DUMMY TEXT); INSERT INTO DUAL VALUES ('X');");
        // Starts at 0 with a step of 1, so the first NEXTVAL gives 1.
        Exec("CREATE TABLE NF_SEQUENCES (NAME TEXT PRIMARY KEY, VALUE INTEGER, STEP INTEGER);"
             "INSERT INTO NF_SEQUENCES VALUES ('NORVA.SQ_PREFERENCIA_USUARIO', 0, 1);");
        // Romaneio 11 has 10 as its master and both share weighing 5; 12 belongs to neither and
        // must stay untouched.
        Exec("CREATE TABLE \"NORVA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO REAL, SEQUENCIAL_ROMANEIO_MESTRE REAL, DIFERENCA_PESO REAL, ID_PESAGEM REAL);"
             "INSERT INTO \"NORVA_VEN.ROMANEIO\" VALUES (10, NULL, NULL, 5), (11, 10, NULL, 5), (12, NULL, NULL, 6);");
        Exec("CREATE TABLE \"NORVA.PREFERENCIA_USUARIO\" (ID_PREFERENCIA_USUARIO REAL, USERNAME TEXT, FORM TEXT, PREFERENCIA BLOB);");
        // RegisterProcedure takes no connection, so its entries would outlast this database;
        // clearing first keeps out any that other tests left.
        ClearProcedures();
        // Keeps the arguments of each call in order. It captures the fixture, so TearDown has to
        // clear it before the fixture goes.
        RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), [this](ProcedureCall& c) {
            calls_.push_back(c.args);
        });
        // The value that USER answers in the blocks.
        Session().user = QStringLiteral("ANA");
    }
    void TearDown() override
    {
        ClearProcedures();
        sqlite3_close(db_);
    }
    // sqlite3_exec runs several statements parted by semicolons, which the calls in SetUp make use
    // of.
    void Exec(const char* sql)
    {
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    }
    // Translates an Oracle query and gives the first value of its first row; meant for queries
    // with one column. No rows gives -1, which no COUNT can return.
    double Scalar(const char* oracle)
    {
        const auto rows = QuerySql(db_, OracleDialect::ToSqlite(QString::fromUtf8(oracle)), {});
        return rows.empty() ? -1 : rows.front().first().ToDouble();
    }
    sqlite3* db_ = nullptr;
    std::vector<std::vector<Variant>> calls_;
};

// The marker :seq_romaneio stands twice in lower case and takes its value from the one entry named
// in capitals. The loop must reach 10 and its child 11 and pass over 12.
TEST_F(Blocks, BillingLoopCallsThePackageForTheMasterAndItsChildrenWithTheDate)
{
    BoundValues bound{{QStringLiteral("SEQ_ROMANEIO"), Variant(10.0)}, {QStringLiteral("DATA"), Variant(EncodeDate(2026, 12, 16))}};
    const QString block = QStringLiteral(
        "BEGIN \nFOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO \nFROM NORVA_VEN.ROMANEIO R \n"
        "WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio \nOR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP \n"
        "NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); \nEND LOOP;\nEND;");
    const BlockResult r = RunBlock(db_, block, bound, nullptr);
    // The block holds no COMMIT, so the caller is told that ending the work is still up to it.
    EXPECT_FALSE(r.committed);
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0][0].ToDouble(), 10.0);
    EXPECT_EQ(calls_[1][0].ToDouble(), 11.0);
    EXPECT_EQ(calls_[1][1].ToDateTime(), EncodeDate(2026, 12, 16));
}

// The first run's UPDATE finds no row, so SQL%NOTFOUND leads to the INSERT; the second run's
// UPDATE finds that row and the INSERT is skipped. One row holding "two" shows both paths.
TEST_F(Blocks, UpsertInsertsOnceThenUpdates)
{
    const QString block = QStringLiteral(
        "BEGIN   UPDATE NORVA.PREFERENCIA_USUARIO      SET PREFERENCIA = :PREFERENCIA    WHERE USERNAME = USER      AND FORM = :FORM;  "
        "IF SQL%NOTFOUND THEN    INSERT INTO NORVA.PREFERENCIA_USUARIO (      ID_PREFERENCIA_USUARIO,      USERNAME,      FORM,      PREFERENCIA)    "
        "VALUES (      NORVA.SQ_PREFERENCIA_USUARIO.NEXTVAL,      USER,      :FORM,      :PREFERENCIA    );  END IF; END; ");
    BoundValues first{{QStringLiteral("FORM"), Variant(QStringLiteral("TF_X"))}, {QStringLiteral("PREFERENCIA"), Variant::Blob("one")}};
    RunBlock(db_, block, first, nullptr);
    BoundValues second{{QStringLiteral("FORM"), Variant(QStringLiteral("TF_X"))}, {QStringLiteral("PREFERENCIA"), Variant::Blob("two")}};
    RunBlock(db_, block, second, nullptr);
    // This text goes to SQLite untranslated, hence the quoted table name.
    const auto rows = QuerySql(db_, QStringLiteral("SELECT USERNAME, PREFERENCIA FROM \"NORVA.PREFERENCIA_USUARIO\""), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(QStringLiteral("USERNAME")).ToString(), QStringLiteral("ANA"));
    EXPECT_EQ(rows[0].value(QStringLiteral("PREFERENCIA")).ToBytes(), QByteArray("two"));
}

TEST_F(Blocks, CommitInsideTheBlockIsReportedAndCallsTheCommitHook)
{
    int commits = 0;
    BoundValues bound{{QStringLiteral("DIFERENCA_PESO"), Variant(12.5)}, {QStringLiteral("ID_PESAGEM"), Variant(5)}};
    const BlockResult r = RunBlock(db_,
        QStringLiteral("BEGIN\nUPDATE NORVA_VEN.ROMANEIO SET\nDIFERENCA_PESO =  :DIFERENCA_PESO \nWHERE ID_PESAGEM = :ID_PESAGEM;\nCOMMIT;\nEND;"),
        bound, [&] { ++commits; });
    EXPECT_TRUE(r.committed);
    EXPECT_EQ(commits, 1);
    // Weighing 5 is that of romaneios 10 and 11, so two rows are changed.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE DIFERENCA_PESO = 12.5"), 2.0);
}

// FALHA throws before the clean-up in the block's body is reached, so the single clean-up counted
// is the handler's. Two would mean that the body went on after the error.
TEST_F(Blocks, HandlerRunsItsCleanUpAndRaiseKeepsTheOriginalError)
{
    int cleanups = 0;
    RegisterProcedure(QStringLiteral("NORVA.PKG_RPL.ENABLE_REPLICATION_MODE"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA.PKG_RPL.DISABLE_REPLICATION_MODE"), [&](ProcedureCall&) { ++cleanups; });
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_X.FALHA"), [](ProcedureCall&) { throw EDatabaseError(QStringLiteral("ORA-20001: falhou")); });
    BoundValues bound;
    try {
        RunBlock(db_, QStringLiteral("BEGIN NORVA.pkg_rpl.enable_replication_mode; NORVA_VEN.PKG_X.FALHA(1); "
                                     "NORVA.pkg_rpl.disable_replication_mode; EXCEPTION WHEN OTHERS THEN "
                                     "NORVA.pkg_rpl.disable_replication_mode; RAISE; END;"),
                 bound, nullptr);
        FAIL() << "the error was swallowed";
    } catch (const EDatabaseError& e) {
        // RAISE without a name must pass on the very error that was caught, its text unchanged.
        EXPECT_EQ(e.Message(), QStringLiteral("ORA-20001: falhou"));
    }
    EXPECT_EQ(cleanups, 1);
}

// Three different failures: a procedure that isn't registered, a loop form that isn't supported,
// and a marker without a bound value. The first must also name the procedure.
TEST_F(Blocks, UnknownProceduresAndConstructsFailByName)
{
    BoundValues bound;
    try {
        RunBlock(db_, QStringLiteral("BEGIN NORVA.NAO_EXISTE(1); END;"), bound, nullptr);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("NORVA.NAO_EXISTE"))) << e.what();
    }
    EXPECT_THROW(RunBlock(db_, QStringLiteral("BEGIN LOOP NULL; END LOOP; END;"), bound, nullptr), EUnsupportedStatement);
    EXPECT_THROW(RunBlock(db_, QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:NAO_LIGADO); END;"), bound, nullptr), EDatabaseError);
}

TEST_F(Blocks, OutArgumentsAndSelectIntoReachTheCaller)
{
    // Arguments count from 0, so SetOut(1, ...) writes the second one, :SAIDA.
    RegisterProcedure(QStringLiteral("NORVA.PKG_TESTE.DOBRO"), [](ProcedureCall& c) { c.SetOut(1, Variant(c.args[0].ToDouble() * 2)); });
    BoundValues bound{{QStringLiteral("ENTRADA"), Variant(21)}, {QStringLiteral("SAIDA"), Variant(Null)}};
    // The table has three romaneios, so v is 3 and the first argument is 21 + 3 - 3 = 21, doubled
    // to 42. This shows that an argument may be an expression over both markers and variables.
    RunBlock(db_, QStringLiteral("DECLARE v NUMBER; BEGIN SELECT COUNT(*) INTO v FROM NORVA_VEN.ROMANEIO; "
                                 "NORVA.PKG_TESTE.DOBRO(:ENTRADA + v - 3, :SAIDA); END;"),
             bound, nullptr);
    EXPECT_EQ(bound.value(QStringLiteral("SAIDA")).ToDouble(), 42.0);
}

// A routine's statement takes each marker's value by the marker's name in capitals, a
// name outside ASCII included; a value under another spelling of the name is not taken.
// Texts arrive as given, short or long, ASCII or not.
TEST_F(Blocks, MarkersTakeTheValuesNamedByTheirCapitalsAndTextsArriveAsGiven)
{
    Exec("CREATE TABLE T (CODIGO REAL, NOME TEXT)");
    const QString longo = QString(128, QLatin1Char('x'));
    // Lengths of 128 and 129, accents in short and long texts, and a null character in the middle,
    // which would cut the text short if its length weren't passed along.
    const QString textos[] = {QStringLiteral("ANA"), longo, longo + QLatin1Char('y'), QStringLiteral("São"),
                              longo + QStringLiteral("ção"), QStringLiteral("a") + QChar(0) + QStringLiteral("b")};
    int codigo = 0;
    for (const QString& t : textos) {
        ExecSql(db_, QStringLiteral("INSERT INTO T VALUES (:codigo, :Ação)"), {{QStringLiteral("CODIGO"), Variant(++codigo)}, {QStringLiteral("AÇÃO"), Variant(t)}});
        const auto rows = QuerySql(db_, QStringLiteral("SELECT NOME FROM T WHERE CODIGO = :C"), {{QStringLiteral("C"), Variant(codigo)}});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().value(QStringLiteral("NOME")).ToString(), t) << t.size();
    }
    // First the value is missing altogether, then it is there under "codigo" in small letters;
    // both must fail with the same message.
    for (const BoundValues& faltando : {BoundValues{{QStringLiteral("AÇÃO"), Variant(1)}}, BoundValues{{QStringLiteral("codigo"), Variant(1)}, {QStringLiteral("AÇÃO"), Variant(1)}}}) {
        try {
            ExecSql(db_, QStringLiteral("INSERT INTO T VALUES (:codigo, :Ação)"), faltando);
            ADD_FAILURE() << "a marker without its value ran";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("ORA-01008: not all variables bound (:CODIGO)"));
        }
    }
    // Equals the number of texts inserted, six, so the refused statements added no row.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM T"), double(codigo));
}

} // namespace
