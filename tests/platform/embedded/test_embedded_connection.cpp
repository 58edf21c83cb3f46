/*
 * Runs Oracle-style SQL and PL/SQL blocks through the embedded driver on SQLite and checks that
 * types, nulls, errors, transactions and the user name come out as Oracle gives them. One fixture
 * opens a database in memory, the other opens two sessions on one file. Queries reach a database
 * by its name, so the TDatabase must be open while they run. The connection hooks and the
 * registered procedures are static state shared by all connections: SetUp fills them before Open,
 * and TearDown clears what it set after the databases are closed.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PlsqlRunner.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A database named "Data_Base" on the embedded driver with a small schema.
class EmbeddedDatabase : public ::testing::Test {
protected:
    // The hook and the procedure are in place before Open, because connecting is what fires the
    // hook that creates the schema.
    void SetUp() override
    {
        RegisterEmbeddedDriver();
        TEmbeddedConnection::Authenticate() = nullptr;
        // Runs for each connection made while it is set, so a second database opened by a test
        // gets these tables too. A ":memory:" database starts empty, which is why plain CREATE
        // TABLE is enough. The quoted "NORVA.CLIENTE" is one SQLite name with a dot in it, and the
        // tests write it as Oracle's schema and table. The date 46372.5 is 16/12/2026 at noon, the
        // half being twelve hours.
        TEmbeddedConnection::OnConnected() = [](TEmbeddedConnection& c) {
            char* err = nullptr;
            sqlite3_exec(c.Handle(),
                         "CREATE TABLE DUAL (DUMMY TEXT); INSERT INTO DUAL VALUES ('X');"
                         "CREATE TABLE \"NORVA.CLIENTE\" (CODIGO NUMBER(10), NOME VARCHAR2(60), DATA_CADASTRO DATE);"
                         "INSERT INTO \"NORVA.CLIENTE\" VALUES (1, 'ANA', 46372.5), (2, 'BRUNO', NULL);",
                         nullptr, nullptr, &err);
            // On success err is still null, and sqlite3_free does nothing with null.
            sqlite3_free(err);
        };
        // Arguments arrive by position, the code first and the name second, while the inner update
        // binds them by name.
        EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA.PKG_TESTE.RENOMEIA"), [](EmbeddedSql::ProcedureCall& c) {
            c.Exec(QStringLiteral("UPDATE NORVA.CLIENTE SET NOME = :NOME WHERE CODIGO = :CODIGO"),
                   {{QStringLiteral("NOME"), c.args[1]}, {QStringLiteral("CODIGO"), c.args[0]}});
            // Throws after the update and not before it, so that a failing block has a change to
            // undo.
            if (c.args[1].ToString() == QLatin1String("FALHA")) throw EDatabaseError(QStringLiteral("ORA-20001: nome recusado"));
        });
        db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db_->DriverName(QStringLiteral("EMBEDDED"));
        db_->LoginPrompt(false);
        db_->Params.Add(QStringLiteral("SERVER NAME=:memory:"));
        db_->Params.Add(QStringLiteral("USER NAME=demo"));
        db_->Open();
    }
    void TearDown() override
    {
        // Closes the database first, then clears the hook and the procedures, so that the next
        // fixture starts without them.
        db_.reset();
        TEmbeddedConnection::OnConnected() = nullptr;
        EmbeddedSql::ClearProcedures();
    }
    // Reads on the same database as the tests' writes, so inside an open transaction it sees the
    // change not yet committed. The transaction tests rely on this.
    QString Nome(int codigo)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT NOME FROM NORVA.CLIENTE WHERE CODIGO = :CODIGO"));
        q.ParamByName(QStringLiteral("CODIGO")).AsInteger(codigo);
        q.Open();
        return q.FieldByName(QStringLiteral("NOME")).AsString();
    }
    std::unique_ptr<TDatabase> db_;
};

// A NUMBER column must come out as a float field and a DATE as a date-time field, though SQLite
// itself has no date type. The bound pattern "A%" leaves ANA as the single row, and USER answers
// in capitals although the login was given as "demo".
TEST_F(EmbeddedDatabase, QueriesGiveOracleTypesAndDates)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT C.CODIGO, C.NOME, C.DATA_CADASTRO, TRUNC(SYSDATE) HOJE, USER USUARIO"));
    q.SQL.Add(QStringLiteral("FROM NORVA.CLIENTE C WHERE C.NOME LIKE :NOME ORDER BY C.CODIGO"));
    q.ParamByName(QStringLiteral("NOME")).AsString(QStringLiteral("A%"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_STREQ(q.FieldByName(QStringLiteral("CODIGO")).ClassName(), "TFloatField");
    EXPECT_STREQ(q.FieldByName(QStringLiteral("DATA_CADASTRO")).ClassName(), "TDateTimeField");
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_CADASTRO")).AsDateTime(), TDateTime(46372.5));
    EXPECT_EQ(q.FieldByName(QStringLiteral("USUARIO")).AsString(), QStringLiteral("DEMO"));
}

// Expressions keep Oracle's DATE type through derived tables and subqueries.
TEST_F(EmbeddedDatabase, DateExpressionsGiveDateFields)
{
    TQuery q(QStringLiteral("Data_Base"));
    // The type depends on the operands: a date less a number is still a date, a date less a date
    // is a number of days.
    q.SQL.Add(QStringLiteral("SELECT Y.*, TRUNC(Y.DATA_CADASTRO) DIA, Y.DATA_CADASTRO - 1 ONTEM, Y.DATA_CADASTRO - Y.DATA_CADASTRO ZERO,"));
    // For client 1 the CASE takes its NULL branch, so the value says nothing of the type and the
    // field must get it from the ELSE branch. TRUNC appears with a number here and with a date
    // above, and must keep the type of its argument.
    q.SQL.Add(QStringLiteral("       CASE WHEN Y.CODIGO = 1 THEN NULL ELSE ADD_MONTHS(Y.DATA_CADASTRO, 1) END MES, TRUNC(Y.CODIGO) CODIGO_T,"));
    q.SQL.Add(QStringLiteral("       (SELECT MAX(C2.DATA_CADASTRO) FROM NORVA.CLIENTE C2) ULTIMO, NVL(Y.DATA_CADASTRO, SYSDATE) QUANDO"));
    q.SQL.Add(QStringLiteral("  FROM (SELECT C.*, TRUNC(C.DATA_CADASTRO) + 2 DEPOIS FROM NORVA.CLIENTE C) Y WHERE Y.CODIGO = 1"));
    q.Open();
    const std::pair<const char*, const char*> kinds[] = {
        {"DATA_CADASTRO", "TDateTimeField"}, {"DEPOIS", "TDateTimeField"}, {"DIA", "TDateTimeField"}, {"ONTEM", "TDateTimeField"},
        {"ZERO", "TFloatField"}, {"MES", "TDateTimeField"}, {"CODIGO_T", "TFloatField"}, {"ULTIMO", "TDateTimeField"},
        {"QUANDO", "TDateTimeField"}, {"NOME", "TStringField"},
    };
    for (const auto& [field, kind] : kinds) EXPECT_STREQ(q.FieldByName(QString::fromLatin1(field)).ClassName(), kind) << field;
    // TRUNC drops the time, so 46372.5 becomes 46372, and adding 2 in the derived table gives
    // 46374.
    EXPECT_EQ(q.FieldByName(QStringLiteral("DIA")).AsDateTime(), TDateTime(46372.0));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DEPOIS")).AsDateTime(), TDateTime(46374.0));
}

// The rows an open reads are the same whether the dataset keeps them as the connection
// read them (its fields are the statement's columns) or copies them into slots of its own
// (a calculated field more), and again after a refresh or a close and open.
TEST_F(EmbeddedDatabase, AnOpenReadsEveryRowOnceWhicheverWayTheDataSetKeepsThem)
{
    const QString sql = QStringLiteral("SELECT CODIGO, NOME, DATA_CADASTRO FROM NORVA.CLIENTE ORDER BY CODIGO");
    // Turns each row into one string, with "-" for a null date, so that a whole reading is
    // compared at once. First goes back to the start, which lets it be called repeatedly on one
    // query.
    const auto rows = [](TQuery& q) {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QStringLiteral("CODIGO")).AsString() + "|" + q.FieldByName(QStringLiteral("NOME")).AsString() + "|" +
                       (q.FieldByName(QStringLiteral("DATA_CADASTRO")).IsNull() ? QStringLiteral("-") : q.FieldByName(QStringLiteral("DATA_CADASTRO")).AsString());
        return out;
    };
    const QStringList expected{"1|ANA|16/12/2026 12:00:00", "2|BRUNO|-"};
    for (bool calculated : {false, true}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        if (calculated) {
            // The three columns are declared beside the calculated field because rows() finds them
            // by name.
            q.AddField(QStringLiteral("CODIGO"), ftFloat);
            q.AddField(QStringLiteral("NOME"), ftString, fkData, 60);
            q.AddField(QStringLiteral("DATA_CADASTRO"), ftDateTime);
            q.AddField(QStringLiteral("DOBRO"), ftFloat, fkCalculated);
            q.OnCalcFields = [](TDataSet* ds) {
                ds->FieldByName(QStringLiteral("DOBRO")).AsFloat(2 * ds->FieldByName(QStringLiteral("CODIGO")).AsFloat());
            };
        }
        q.Open();
        EXPECT_EQ(rows(q), expected) << calculated;
        if (calculated) {
            // The last row has CODIGO 2, so DOBRO must be 4.
            q.Last();
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("DOBRO")).AsFloat(), 4.0);
        }
        // A row kept from the earlier reading, or one read twice, would lengthen the list and fail
        // the comparison.
        q.Refresh();
        EXPECT_EQ(rows(q), expected) << calculated;
        q.Close();
        q.Open();
        EXPECT_EQ(rows(q), expected) << calculated;
    }
}

// Oracle takes an empty string for null. BRUNO's name is the one emptied and ANA's stays, so IS
// NULL must count exactly one row.
TEST_F(EmbeddedDatabase, EmptyStringIsStoredAsNull)
{
    TQuery u(QStringLiteral("Data_Base"));
    u.SQL.Add(QStringLiteral("UPDATE NORVA.CLIENTE SET NOME = :NOME WHERE CODIGO = 2"));
    u.ParamByName(QStringLiteral("NOME")).AsString(QString());
    u.ExecSQL();
    EXPECT_EQ(u.RowsAffected(), 1);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM NORVA.CLIENTE WHERE NOME IS NULL"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

// The first half runs a failing block with no transaction open, the second a good block inside
// one. Together they show that a block is undone as a whole when it fails, and that a successful
// one does not commit by itself.
TEST_F(EmbeddedDatabase, FailingBlockLeavesNothingAndTransactionsRollBack)
{
    TQuery b(QStringLiteral("Data_Base"));
    b.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_TESTE.RENOMEIA(:CODIGO, :NOME); END;"));
    b.ParamByName(QStringLiteral("CODIGO")).AsInteger(1);
    b.ParamByName(QStringLiteral("NOME")).AsString(QStringLiteral("FALHA"));
    EXPECT_THROW(b.ExecSQL(), EDatabaseError);
    EXPECT_EQ(Nome(1), QStringLiteral("ANA")); // the update inside the failed block is undone

    db_->StartTransaction();
    // CODIGO keeps the 1 bound before the failed run; just the name is given anew.
    b.ParamByName(QStringLiteral("NOME")).AsString(QStringLiteral("CARLA"));
    b.ExecSQL();
    EXPECT_EQ(Nome(1), QStringLiteral("CARLA"));
    db_->Rollback();
    EXPECT_EQ(Nome(1), QStringLiteral("ANA"));
}

// The COMMIT inside the block makes DORA permanent even though the caller began the transaction.
// The later update of client 2 must still fall to the caller's Rollback, so work after that COMMIT
// is not committed statement by statement.
TEST_F(EmbeddedDatabase, BlockThatCommitsSurvivesTheCallersRollback)
{
    db_->StartTransaction();
    TQuery u(QStringLiteral("Data_Base"));
    u.SQL.Add(QStringLiteral("BEGIN UPDATE NORVA.CLIENTE SET NOME = 'DORA' WHERE CODIGO = 1; COMMIT; END;"));
    u.ExecSQL();
    TQuery v(QStringLiteral("Data_Base"));
    v.SQL.Add(QStringLiteral("UPDATE NORVA.CLIENTE SET NOME = 'ELISA' WHERE CODIGO = 2"));
    v.ExecSQL();
    db_->Rollback();
    EXPECT_EQ(Nome(1), QStringLiteral("DORA"));
    EXPECT_EQ(Nome(2), QStringLiteral("BRUNO"));
}

// The schema above sets up no roles, so the statement has to be accepted without one to look up.
TEST_F(EmbeddedDatabase, TheApplicationRoleIsAcceptedAsGiven)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SET ROLE NORVA_USER IDENTIFIED BY qualquer"));
    EXPECT_NO_THROW(q.ExecSQL());
}

// In Oracle ROWNUM is counted before ORDER BY sorts, so a simple row limit applied after the sort
// could give another row. The driver must refuse the query by naming the construct, and the
// dataset must stay closed.
TEST_F(EmbeddedDatabase, UnsupportedConstructIsAClearErrorAndRunsNothing)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NOME FROM NORVA.CLIENTE WHERE ROWNUM <= 1 ORDER BY UPPER(NOME)"));
    try {
        q.Open();
        // Reached when Open accepts the query; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("ROWNUM together with ORDER BY"))) << e.what();
    }
    EXPECT_FALSE(q.Active());
}

// A query run again runs its text as it is now, with this run's values, whether the text
// became a block, a statement again or another statement since its last run.
TEST_F(EmbeddedDatabase, AQueryRunAgainRunsItsPresentTextWithThisRunsValues)
{
    // codigo is the value bound, alvo the client that must change. They differ where the text adds
    // 1 to the parameter.
    struct Passo {
        const char* sql;
        int codigo;
        int alvo; // the client the text renames
    };
    // The parameter names stay the same while the text goes from statement to block, to another
    // statement and to another block. In the third step 0 + 1 renames client 1, in the fourth 1 +
    // 1 renames client 2; a text kept from the step before would rename the wrong client or none.
    const Passo passos[] = {
        {"UPDATE NORVA.CLIENTE SET NOME = :NOME WHERE CODIGO = :CODIGO", 1, 1},
        {"BEGIN NORVA.PKG_TESTE.RENOMEIA(:CODIGO, :NOME); END;", 2, 2},
        {"UPDATE NORVA.CLIENTE SET NOME = :NOME WHERE CODIGO = :CODIGO + 1", 0, 1},
        {"BEGIN NORVA.PKG_TESTE.RENOMEIA(:CODIGO + 1, :NOME); END;", 1, 2},
    };
    TQuery q(QStringLiteral("Data_Base"));
    int n = 0;
    for (const Passo& p : passos) {
        q.SQL.Text(QString::fromUtf8(p.sql));
        // The second round runs an unchanged text with a new value.
        for (int vez = 0; vez < 2; ++vez) {
            // The counter runs on across steps, giving NOME1 to NOME8, so a value left over from
            // any earlier run cannot pass for the present one.
            const QString nome = QStringLiteral("NOME%1").arg(++n);
            q.ParamByName(QStringLiteral("CODIGO")).AsInteger(p.codigo);
            q.ParamByName(QStringLiteral("NOME")).AsString(nome);
            q.ExecSQL();
            EXPECT_EQ(Nome(p.alvo), nome) << p.sql << " run " << vez;
        }
    }
}

// Statements of one text made by hand with one memo: each run binds by the names it is
// given, in whatever order, the last of two same-named values, and a name the text lacks
// is refused, for a statement and for a block alike.
TEST_F(EmbeddedDatabase, ARunOfAKeptTextBindsByTheNamesOfThisRun)
{
    const auto valor = [](const char* nome, const Variant& v) {
        TBoundValue b;
        b.Name = QString::fromLatin1(nome);
        b.Value = v;
        return b;
    };
    for (const char* sql : {"UPDATE NORVA.CLIENTE SET NOME = :NOME WHERE CODIGO = :CODIGO", "BEGIN NORVA.PKG_TESTE.RENOMEIA(:CODIGO, :NOME); END;"}) {
        // One memo per text, shared by its four runs. roda makes a new TStatement each time, so
        // the memo is what one run's statement hands on to the next.
        const auto memo = std::make_shared<TStatementMemo>();
        const auto roda = [&](std::vector<TBoundValue> params) {
            TStatement st;
            st.SQL = st.ServerSQL = QString::fromUtf8(sql);
            st.Params = std::move(params);
            st.Memo = memo;
            db_->Connection().Execute(st);
        };
        roda({valor("NOME", Variant(QStringLiteral("FABIO"))), valor("CODIGO", Variant(1))});
        EXPECT_EQ(Nome(1), QStringLiteral("FABIO")) << sql;
        // The values come in the opposite order to the run before. Binding by the positions of the
        // first run would put 2 in the name and the name in the code.
        roda({valor("CODIGO", Variant(2)), valor("NOME", Variant(QStringLiteral("GABI")))});
        EXPECT_EQ(Nome(2), QStringLiteral("GABI")) << sql;
        EXPECT_EQ(Nome(1), QStringLiteral("FABIO")) << sql;
        // "NOME" and "nome" count as the same name, and the later value, IVO, wins.
        roda({valor("CODIGO", Variant(1)), valor("NOME", Variant(QStringLiteral("HUGO"))), valor("nome", Variant(QStringLiteral("IVO")))});
        EXPECT_EQ(Nome(1), QStringLiteral("IVO")) << sql;
        try {
            // There are two values for two parameters, so a count alone would not show the error:
            // OUTRO matches nothing and CODIGO is left without a value, which is Oracle's
            // ORA-01008.
            roda({valor("NOME", Variant(QStringLiteral("JOANA"))), valor("OUTRO", Variant(2))});
            // ADD_FAILURE does not leave the test, so the check below and the other text still
            // run.
            ADD_FAILURE() << "a name the text lacks was bound: " << sql;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String("ORA-01008"))) << e.what();
        }
        // Had the 2 been bound to CODIGO by position, client 2 would now be JOANA.
        EXPECT_EQ(Nome(2), QStringLiteral("GABI")) << sql;
    }
}

} // namespace

namespace {
// A second connection (a login check of another user, say) leaves the first one's USER
// as it was: each connection answers the user it logged in as.
TEST_F(EmbeddedDatabase, EachConnectionAnswersItsOwnUser)
{
    const auto usuario = [](const QString& banco) {
        TQuery q(banco);
        q.SQL.Add(QStringLiteral("SELECT USER U FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("U")).AsString();
    };
    EXPECT_EQ(usuario(QStringLiteral("Data_Base")), QStringLiteral("DEMO"));
    {
        // The inner scope destroys the second database before the last check, so the first user is
        // asked for before, during and after the other login.
        TDatabase outro(QStringLiteral("Outro_Banco"));
        outro.DriverName(QStringLiteral("EMBEDDED"));
        outro.LoginPrompt(false);
        outro.Params.Add(QStringLiteral("SERVER NAME=:memory:"));
        outro.Params.Add(QStringLiteral("USER NAME=gerente"));
        outro.Open();
        EXPECT_EQ(usuario(QStringLiteral("Outro_Banco")), QStringLiteral("GERENTE"));
        EXPECT_EQ(usuario(QStringLiteral("Data_Base")), QStringLiteral("DEMO")) << "the other login changed this connection's user";
    }
    EXPECT_EQ(usuario(QStringLiteral("Data_Base")), QStringLiteral("DEMO"));
}
} // namespace

namespace {

// Two sessions of one database file, as the module's own connections are: the shared one
// ("Data_Base") and one a log writer opens for itself.
class EmbeddedSessions : public ::testing::Test {
protected:
    // Both sessions open the same file under the same user, and the hook runs once for each of
    // them.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        RegisterEmbeddedDriver();
        TEmbeddedConnection::Authenticate() = nullptr;
        TEmbeddedConnection::OnConnected() = [](TEmbeddedConnection& c) {
            char* err = nullptr;
            // The second session finds the tables already there, hence IF NOT EXISTS and OR
            // IGNORE: its connection must neither fail nor set the sequence back. The sequence
            // starts from 40 with step 1, so the first NEXTVAL is 41.
            sqlite3_exec(c.Handle(),
                         "CREATE TABLE IF NOT EXISTS DUAL (DUMMY TEXT);"
                         "INSERT INTO DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);"
                         "CREATE TABLE IF NOT EXISTS NF_SEQUENCES (NAME TEXT PRIMARY KEY, VALUE INTEGER, STEP INTEGER);"
                         "INSERT OR IGNORE INTO NF_SEQUENCES VALUES ('NORVA.SQ_LOG', 40, 1);"
                         "CREATE TABLE IF NOT EXISTS \"NORVA.NOTA\" (NUMERO NUMBER(10));"
                         "CREATE TABLE IF NOT EXISTS \"NORVA.LOG\" (ID NUMBER(10), TEXTO VARCHAR2(60));",
                         nullptr, nullptr, &err);
            sqlite3_free(err);
        };
        // The order counts: the test starts its transactions on bases_[0], which has to be
        // "Data_Base".
        for (const char* nome : {"Data_Base", "Log_Base"}) {
            auto db = std::make_unique<TDatabase>(QString::fromLatin1(nome));
            db->DriverName(QStringLiteral("EMBEDDED"));
            db->LoginPrompt(false);
            db->Params.Add(QStringLiteral("SERVER NAME=") + dir_.filePath(QStringLiteral("sessoes.sqlite")));
            db->Params.Add(QStringLiteral("USER NAME=demo"));
            db->Open();
            bases_.push_back(std::move(db));
        }
    }
    void TearDown() override
    {
        // Closes both sessions while the directory holding their file still exists.
        bases_.clear();
        TEmbeddedConnection::OnConnected() = nullptr;
    }
    static void Run(const char* base, const QString& sql)
    {
        TQuery q(QString::fromLatin1(base));
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    // Joins the first column of all rows with commas, in the order the query gives them; no rows
    // give an empty string.
    static QString Values(const char* base, const QString& sql)
    {
        TQuery q(QString::fromLatin1(base));
        q.SQL.Add(sql);
        q.Open();
        QStringList v;
        for (q.First(); !q.Eof(); q.Next()) v << q.Fields[0].AsString();
        return v.join(QLatin1Char(','));
    }
    // The log writer's call: an id from the sequence on the shared session, the row on its own.
    static void Log(const QString& texto)
    {
        // NEXTVAL runs on the shared session, inside its transaction if one is open, while the row
        // below is written by the other session.
        const QString id = Values("Data_Base", QStringLiteral("SELECT NORVA.SQ_LOG.NEXTVAL FROM DUAL"));
        Run("Log_Base", QStringLiteral("INSERT INTO NORVA.LOG (ID, TEXTO) VALUES (%1, '%2')").arg(id, texto));
    }
    // Declared before bases_ and so destroyed after it: the file outlives the connections that use
    // it.
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<TDatabase>> bases_;
};

} // namespace

// While the shared session writes in a transaction, the log session's row does not wait
// for it; a commit keeps both, a rollback only the log row, and the sequence does not go
// back to hand its id out again.
TEST_F(EmbeddedSessions, AnotherSessionsWriteOutlivesTheWritersRollback)
{
    // SQLite lets one connection at a time write to a file, so the log row written here, in the
    // middle of the other session's transaction, is the hard case.
    bases_[0]->StartTransaction();
    Run("Data_Base", QStringLiteral("INSERT INTO NORVA.NOTA (NUMERO) VALUES (1)"));
    Log(QStringLiteral("primeira"));
    bases_[0]->Commit();
    EXPECT_EQ(Values("Log_Base", QStringLiteral("SELECT NUMERO FROM NORVA.NOTA")), QStringLiteral("1"));
    EXPECT_EQ(Values("Log_Base", QStringLiteral("SELECT ID || ' ' || TEXTO FROM NORVA.LOG")), QStringLiteral("41 primeira"));

    bases_[0]->StartTransaction();
    Run("Data_Base", QStringLiteral("INSERT INTO NORVA.NOTA (NUMERO) VALUES (2)"));
    Log(QStringLiteral("segunda"));
    // This change to a log row belongs to the shared session, so the rollback must restore
    // "primeira" and yet leave the row "segunda" that the other session added to the same table.
    Run("Data_Base", QStringLiteral("UPDATE NORVA.LOG SET TEXTO = 'desfeita' WHERE ID = 41"));
    bases_[0]->Rollback();
    EXPECT_EQ(Values("Log_Base", QStringLiteral("SELECT NUMERO FROM NORVA.NOTA")), QStringLiteral("1"));
    EXPECT_EQ(Values("Log_Base", QStringLiteral("SELECT ID || ' ' || TEXTO FROM NORVA.LOG ORDER BY ID")), QStringLiteral("41 primeira,42 segunda"));
    // The rolled-back transaction had taken id 42. Had the sequence gone back with it, this row
    // would get 42 again instead of 43.
    Log(QStringLiteral("terceira"));
    EXPECT_EQ(Values("Data_Base", QStringLiteral("SELECT MAX(ID) FROM NORVA.LOG")), QStringLiteral("43"));

    // Outside the writer's transaction each session commits by itself.
    Run("Log_Base", QStringLiteral("INSERT INTO NORVA.LOG (ID, TEXTO) VALUES (50, 'solta')"));
    // The four rows are 41, 42, 43 and 50, and the shared session sees the last one at once.
    EXPECT_EQ(Values("Data_Base", QStringLiteral("SELECT COUNT(*) FROM NORVA.LOG")), QStringLiteral("4"));
}
