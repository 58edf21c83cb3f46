// The QtSql driver against a real SQLite file, directly and through ODBC with the
// SQLite ODBC driver (configured in a temporary folder, nothing global changes).
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/db/QtSqlDriver.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The SQLite ODBC driver of the distribution, wherever its architecture folder is.
QString OdbcDriverPath()
{
    // Tries the architecture folders first and the flat folder last, returning the first file that
    // exists. An empty string means the driver is not installed, which SetUp turns into a skipped
    // test.
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString& arch : lib.entryList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs)) {
        const QString p = lib.filePath(arch + QStringLiteral("/odbc/libsqlite3odbc.so"));
        if (QFile::exists(p))
            return p;
    }
    const QString flat = QStringLiteral("/usr/lib/odbc/libsqlite3odbc.so");
    return QFile::exists(flat) ? flat : QString();
}

// Gives each test a new database file with an empty PEDIDO table, reached through the QtSql driver
// named by the test parameter. The tests work through db_, and a second connection can be made
// from driver_ and server_.
class QtSqlDriver : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // A fatal failure or a skip in SetUp keeps the test body from running, so the bodies can
        // rely on db_ being open.
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("teste.db"));
        driver_ = QString::fromLatin1(GetParam());
        if (driver_ == QLatin1String("QODBC")) {
            if (OdbcDriverPath().isEmpty())
                GTEST_SKIP() << "SQLite ODBC driver not installed";
            // The configuration must be written before counter_ is raised, because it names its
            // section counter_ + 1. With counter_ at 0 it writes nf_teste_1, and the next line
            // then sets server_ to that same name.
            WriteOdbcConfig();
            server_ = QStringLiteral("nf_teste_%1").arg(++counter_);
        } else {
            server_ = file_;
        }
        db_ = std::make_unique<TDatabase>(QStringLiteral("Base_QtSql"));
        db_->DriverName(driver_);
        db_->LoginPrompt(false);
        // The same setting carries a file path for QSQLITE and a data source name for QODBC.
        db_->Params.Add(QStringLiteral("SERVER NAME=") + server_);
        db_->Open();
        Exec(QStringLiteral("CREATE TABLE PEDIDO (SEQUENCIAL INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30), "
                            "VALOR NUMERIC(15,2), DATA TIMESTAMP, FOTO BLOB, OBS TEXT)"));
    }

    // Releases the database while dir_ still exists, since the temporary folder and the file in it
    // are deleted when the fixture is destroyed.
    void TearDown() override { db_.reset(); }

    void WriteOdbcConfig()
    {
        // One DSN per test, all in this test's own folder.
        QFile inst(dir_.filePath(QStringLiteral("odbcinst.ini")));
        ASSERT_TRUE(inst.open(QIODevice::WriteOnly));
        // The section name SQLite3 is what the Driver entry in odbc.ini refers to, so the two
        // files must agree on it.
        inst.write(QStringLiteral("[SQLite3]\nDescription=SQLite3 ODBC\nDriver=%1\n").arg(OdbcDriverPath()).toUtf8());
        inst.close();
        QFile ini(dir_.filePath(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[nf_teste_%1]\nDriver=SQLite3\nDatabase=%2\n").arg(counter_ + 1).arg(file_).toUtf8());
        ini.close();
        // ODBCSYSINI names the folder that holds odbcinst.ini, while ODBCINI names a file. Both
        // belong to the whole process and must be set before the connection is opened; a later
        // test replaces them with its own folder.
        qputenv("ODBCSYSINI", dir_.path().toUtf8());
        qputenv("ODBCINI", dir_.filePath(QStringLiteral("odbc.ini")).toUtf8());
    }

    int Exec(const QString& sql)
    {
        TQuery q;
        q.Database(db_.get());
        q.SQL.Text(sql);
        q.ExecSQL();
        return q.RowsAffected();
    }

    // Takes the database as an argument so that rows can be counted from a second connection too,
    // which shows what has really been committed.
    int CountRows(TDatabase& db)
    {
        TQuery q;
        q.Database(&db);
        q.SQL.Text(QStringLiteral("SELECT COUNT(*) N FROM PEDIDO"));
        q.Open();
        return q.FieldByName(QStringLiteral("N")).AsInteger();
    }

    // Writes one row through named parameters. Null name, value or date arguments take the
    // typed-null path; the blob and the memo are passed as they are, even when empty. A server
    // error leaves as an exception before the row count is checked.
    void Insert(double seq, const Variant& nome, const Variant& valor, const Variant& data, const QByteArray& foto, const QString& obs)
    {
        TQuery q;
        q.Database(db_.get());
        q.SQL.Add(QStringLiteral("INSERT INTO PEDIDO (SEQUENCIAL, NOME, VALOR, DATA, FOTO, OBS)"));
        q.SQL.Add(QStringLiteral("VALUES (:SEQUENCIAL, :NOME, :VALOR, :DATA, :FOTO, :OBS)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL")).AsFloat(seq);
        if (nome.IsNull()) {
            // A null Variant does not say which type it stands for, so the column's type is given
            // explicitly before Clear. The same is done for VALOR and DATA.
            q.ParamByName(QStringLiteral("NOME")).DataType(ftString);
            q.ParamByName(QStringLiteral("NOME")).Clear();
        } else {
            q.ParamByName(QStringLiteral("NOME")).AsString(nome.ToString());
        }
        if (valor.IsNull()) {
            q.ParamByName(QStringLiteral("VALOR")).DataType(ftFloat);
            q.ParamByName(QStringLiteral("VALOR")).Clear();
        } else {
            q.ParamByName(QStringLiteral("VALOR")).AsFloat(valor.ToDouble());
        }
        if (data.IsNull()) {
            q.ParamByName(QStringLiteral("DATA")).DataType(ftDateTime);
            q.ParamByName(QStringLiteral("DATA")).Clear();
        } else {
            q.ParamByName(QStringLiteral("DATA")).AsDateTime(data.ToDateTime());
        }
        q.ParamByName(QStringLiteral("FOTO")).AsBlob(foto);
        q.ParamByName(QStringLiteral("OBS")).AsMemo(obs);
        q.ExecSQL();
        EXPECT_EQ(q.RowsAffected(), 1);
    }

    // Declared before db_, and members are destroyed in reverse order, so the folder outlives the
    // connection to the file inside it.
    QTemporaryDir dir_;
    QString file_;
    QString driver_;
    QString server_;
    std::unique_ptr<TDatabase> db_;
    // Static because the test framework builds a new fixture object for every test; an ordinary
    // member would restart at 0 and repeat the same data source name.
    static int counter_;
};

int QtSqlDriver::counter_ = 0;

TEST_P(QtSqlDriver, NumbersDatesTextNullsAndBlobsRoundTrip)
{
    // Dates count in days, so a time of day is added as a fraction: 13:45:30 is 49530 of 86400
    // seconds, about 0.5733.
    const TDateTime when = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 0).Days();
    // The length is 4 bytes plus the 6 letters of "imagem". It must be given because the first
    // byte is zero, and the value checks that neither zeros nor bytes above 127 are altered.
    QByteArray foto("\x00\x01\xFF\xFEimagem", 10);
    Insert(1, QStringLiteral("Açougue São João"), 1234.56, when, foto, QStringLiteral("linha 1\nlinha 2"));
    Insert(2, Null, Null, Null, QByteArray(), QString());

    TQuery q;
    q.Database(db_.get());
    q.SQL.Text(QStringLiteral("SELECT SEQUENCIAL, NOME, VALOR, DATA, FOTO, OBS FROM PEDIDO WHERE SEQUENCIAL >= :MIN ORDER BY SEQUENCIAL"));
    q.ParamByName(QStringLiteral("MIN")).AsInteger(1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Açougue São João"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NOME")).InheritsFrom(QStringLiteral("TStringField")));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1234.56);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("VALOR")).IsNumeric());
    EXPECT_STREQ(q.FieldByName(QStringLiteral("DATA")).ClassName(), "TDateTimeField");
    // The tolerance of 1e-6 day is a little under a tenth of a second, enough for rounding in
    // storage but not for a lost second.
    EXPECT_NEAR(q.FieldByName(QStringLiteral("DATA")).AsDateTime().Days(), when.Days(), 1e-6);
    EXPECT_EQ(q.FieldByName(QStringLiteral("FOTO")).AsBytes(), foto);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("FOTO")).IsBlob());
    EXPECT_EQ(q.FieldByName(QStringLiteral("OBS")).AsString(), QStringLiteral("linha 1\nlinha 2"));
    q.Next();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NOME")).IsNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("VALOR")).IsNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("DATA")).IsNull());

    // the same parameter twice, and a date parameter in a condition
    TQuery w;
    w.Database(db_.get());
    // Row 1 matches through SEQUENCIAL = 1. Row 2 fails both halves, as 2 and 2 + 1 differ from 1,
    // so a count of 1 needs both uses of :S filled. The date must also be bound in a form that
    // compares equal to what the insert stored.
    w.SQL.Text(QStringLiteral("SELECT COUNT(*) N FROM PEDIDO WHERE (SEQUENCIAL = :S OR SEQUENCIAL + 1 = :S) AND DATA = :D"));
    w.ParamByName(QStringLiteral("S")).AsInteger(1);
    w.ParamByName(QStringLiteral("D")).AsDateTime(when);
    w.Open();
    EXPECT_EQ(w.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

TEST_P(QtSqlDriver, TransactionsCommitRollbackAndAutocommit)
{
    TDatabase other(QStringLiteral("Base_QtSql_Outra"));
    other.DriverName(driver_);
    other.LoginPrompt(false);
    other.Params.Add(QStringLiteral("SERVER NAME=") + server_);
    Insert(1, QStringLiteral("fora"), 1, Null, QByteArray(), QString());
    EXPECT_EQ(CountRows(other), 1) << "outside a transaction the insert is committed at once";
    // The second connection is closed before the transaction starts, so it is not open on the file
    // while db_ writes. The last CountRows connects it again.
    other.Close();
    db_->StartTransaction();
    EXPECT_TRUE(db_->InTransaction());
    Insert(2, QStringLiteral("desfeito"), 2, Null, QByteArray(), QString());
    // Counted on the connection that owns the transaction, which sees its own uncommitted row;
    // after the rollback the same count has to drop back to 1.
    EXPECT_EQ(CountRows(*db_), 2);
    db_->Rollback();
    EXPECT_EQ(CountRows(*db_), 1);
    db_->StartTransaction();
    Insert(3, QStringLiteral("gravado"), 3, Null, QByteArray(), QString());
    db_->Commit();
    EXPECT_FALSE(db_->InTransaction());
    // Rows 1 and 3 remain. Counting from the other connection proves that the commit reached the
    // file and not just the session that wrote it.
    EXPECT_EQ(CountRows(other), 2);
}

TEST_P(QtSqlDriver, ServerErrorsCarryTheServerTextAndWriteNothing)
{
    Insert(1, QStringLiteral("a"), 1, Null, QByteArray(), QString());
    try {
        // The key 1 is already taken, so the primary key rejects the row and Insert must pass the
        // exception on.
        Insert(1, QStringLiteral("b"), 2, Null, QByteArray(), QString());
        FAIL() << "duplicate key accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("UNIQUE constraint failed"), Qt::CaseInsensitive)) << e.what();
        // ODBC puts bracketed component names in front of its messages. They must be removed so
        // that both drivers report an error that starts with the server's own text.
        EXPECT_FALSE(e.Message().startsWith(QLatin1Char('['))) << e.what();
    }
    EXPECT_EQ(CountRows(*db_), 1);
    TQuery q;
    q.Database(db_.get());
    q.SQL.Text(QStringLiteral("SELECT * FROM NAO_EXISTE"));
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("no such table"))) << e.what();
    }
    // A failed Open must leave the query closed, not half open with no rows behind it.
    EXPECT_FALSE(q.Active());
}

TEST_P(QtSqlDriver, CachedUpdatesWriteThroughAnUpdateObject)
{
    Insert(1, QStringLiteral("a"), 1, Null, QByteArray(), QString());
    Insert(2, QStringLiteral("b"), 2, Null, QByteArray(), QString());
    TQuery q;
    q.Database(db_.get());
    TUpdateSQL u;
    // :NOME takes the edited value, while the OLD_ prefix asks for the value the row had when it
    // was read. The row is therefore found by its original key.
    u.ModifySQL.Text(QStringLiteral("UPDATE PEDIDO SET NOME = :NOME WHERE SEQUENCIAL = :OLD_SEQUENCIAL"));
    u.DeleteSQL.Text(QStringLiteral("DELETE FROM PEDIDO WHERE SEQUENCIAL = :OLD_SEQUENCIAL"));
    q.SQL.Text(QStringLiteral("SELECT SEQUENCIAL, NOME FROM PEDIDO ORDER BY SEQUENCIAL"));
    q.CachedUpdates(true);
    q.UpdateObject(&u);
    q.Open();
    // The edit and the delete stay in the dataset's cache until ApplyUpdates sends them, the first
    // through ModifySQL and the second through DeleteSQL.
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("novo"));
    q.Post();
    q.Next();
    q.Delete();
    db_->ApplyUpdates({&q});
    // Reopening runs the SELECT again, so the checks see what was written to the database and not
    // the cached rows.
    q.Close();
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("novo"));
}

// The driver name becomes the suffix of the test name, so a result shows which driver it belongs
// to. Such suffixes must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Drivers, QtSqlDriver, ::testing::Values("QSQLITE", "QODBC"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// SQLite rows are read from the statement itself rather than from QtSql's copy of each
// row: every storage class in every kind of column must come out as QtSql's value
// would, on the first row (stepped by QtSql) and on the later ones (stepped by us),
// in both dataset modes. Texts are compared with what a plain QSqlQuery reads.
TEST(QtSqlSqliteRows, EveryStorageClassReadsAsQtSqlReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TDatabase db(QStringLiteral("Base_Sqlite_Linhas"));
    db.DriverName(QStringLiteral("QSQLITE"));
    db.LoginPrompt(false);
    db.Params.Add(QStringLiteral("SERVER NAME=") + dir.filePath(QStringLiteral("linhas.db")));
    db.Open();
    auto exec = [&db](const QString& sql) {
        TQuery q;
        q.Database(&db);
        q.SQL.Text(sql);
        q.ExecSQL();
    };
    // The declared type is a preference in SQLite, not a constraint, so a column can hold values
    // of other classes. K runs from 1 to 7 and serves as the row number in all comparisons below.
    exec(QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, N INTEGER, D TIMESTAMP, V NUMERIC(15,2), S VARCHAR(20), B BLOB)"));
    // Literal values, so that each lands in the storage class the case is about.
    exec(QStringLiteral("INSERT INTO T VALUES (1, 1, '2024-02-29 13:45:30.250', 1234.5, 'Açougue', X'00FF')"));
    // Values that do not fit their column: 'abc' stays text in the numeric column, the blob stays
    // a blob in S and is read there as UTF-8 text, and 'texto' stays text in the blob column.
    exec(QStringLiteral("INSERT INTO T VALUES (2, NULL, 45000.5, 'abc', X'C3A7', 'texto')"));
    // Empty text and an empty blob must come out as empty values, not as nulls. The whole number
    // 45000 in D is expected as an integer, although 45000.5 in the row above becomes a date.
    exec(QStringLiteral("INSERT INTO T VALUES (3, 7, 45000, NULL, '', X'')"));
    // The integer needs more than 32 bits, and the text in S is not valid UTF-8, so its decoding
    // has to agree with QtSql's replacement of bad bytes.
    exec(QStringLiteral("INSERT INTO T VALUES (4, -9000000000, 'não é data', 0.25, CAST(X'41FF42C3' AS TEXT), NULL)"));
    exec(QStringLiteral("INSERT INTO T VALUES (5, 0, '2024-01-05', 1, CAST(X'EFBBBF41' AS TEXT), X'41')"));
    // A date with a T separator and no seconds still has to be recognised, and the text includes a
    // character that takes two UTF-16 units in a QString. The next row has month 13, which is no
    // date and therefore stays text.
    exec(QStringLiteral("INSERT INTO T VALUES (6, 2, '2024-01-05T10:20', 2, 'São João 中文 😀', 'x')"));
    exec(QStringLiteral("INSERT INTO T VALUES (7, 3, '2024-13-05', 3, NULL, NULL)"));

    // What QtSql itself reads for the text column.
    std::vector<QVariant> rawTexts;
    {
        // A separate named connection reads the reference texts without the code under test. The
        // block ends the life of both the connection object and the query before removeDatabase,
        // which Qt requires to avoid removing a connection still in use.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nf_raw_linhas"));
        raw.setDatabaseName(dir.filePath(QStringLiteral("linhas.db")));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT S FROM T ORDER BY K")));
        while (q.next()) rawTexts.push_back(q.value(0));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nf_raw_linhas"));
    // Seven entries are required because rawTexts is indexed below by row number minus one.
    ASSERT_EQ(rawTexts.size(), 7u);

    const TDateTime leap = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 250).Days();
    const TDateTime fifth = EncodeDate(2024, 1, 5);
    const TDateTime tenTwenty = fifth + EncodeTime(10, 20, 0, 0).Days();
    // One expected cell: row, column, variant type and value. Where valor is null the type check
    // alone decides, and S is mostly left out because it is compared with rawTexts.
    struct Celula {
        int linha;
        const char* coluna;
        TVarType tipo;
        Variant valor;
    };
    // The type follows the stored value more than the column: V gives a double for 1234.5, an
    // integer for 1 and text for 'abc'.
    const Celula esperado[] = {
        {1, "N", varInt64, 1}, {1, "D", varDate, leap}, {1, "V", varDouble, 1234.5},
        {1, "B", varBlob, Variant::Blob(QByteArray("\x00\xFF", 2))},
        {2, "N", varNull, Null}, {2, "D", varDate, TDateTime(45000.5)}, {2, "V", varUString, QStringLiteral("abc")},
        {2, "S", varUString, QStringLiteral("ç")}, {2, "B", varBlob, Variant::Blob(QByteArray("texto"))},
        {3, "N", varInt64, 7}, {3, "D", varInt64, 45000}, {3, "V", varNull, Null},
        {3, "B", varBlob, Variant::Blob(QByteArray())},
        {4, "N", varInt64, -9000000000LL}, {4, "D", varUString, QStringLiteral("não é data")}, {4, "V", varDouble, 0.25},
        {4, "B", varNull, Null},
        {5, "N", varInt64, 0}, {5, "D", varDate, fifth}, {5, "V", varInt64, 1}, {5, "B", varBlob, Variant::Blob(QByteArray("A"))},
        {6, "D", varDate, tenTwenty}, {6, "B", varBlob, Variant::Blob(QByteArray("x"))},
        {7, "D", varUString, QStringLiteral("2024-13-05")}, {7, "S", varNull, Null},
    };
    for (const bool uni : {false, true}) {
        SCOPED_TRACE(uni ? "unidirectional" : "scrollable");
        TQuery q;
        q.Database(&db);
        q.UniDirectional = uni;
        q.SQL.Text(QStringLiteral("SELECT K, N, D, V, S, B FROM T ORDER BY K"));
        q.Open();
        int linha = 0;
        for (; !q.Eof(); q.Next()) {
            ++linha;
            // Confirms that rows arrive in key order with none skipped or repeated; otherwise
            // every expectation below would be matched to the wrong row.
            ASSERT_EQ(q.FieldByName(QStringLiteral("K")).AsInteger(), linha);
            for (const Celula& c : esperado) {
                if (c.linha != linha) continue;
                const Variant v = q.FieldByName(QLatin1String(c.coluna)).Value();
                // The type is checked apart from the value, so a number delivered in another type
                // is caught whatever the comparison below accepts.
                EXPECT_EQ(v.VarType(), c.tipo) << "row " << linha << " column " << c.coluna;
                if (!c.valor.IsNull()) EXPECT_TRUE(v == c.valor) << "row " << linha << " column " << c.coluna << ": " << v.ToString().toStdString();
            }
            const QVariant& raw = rawTexts[linha - 1];
            const Variant s = q.FieldByName(QStringLiteral("S")).Value();
            if (raw.isNull()) {
                EXPECT_TRUE(s.IsNull()) << "row " << linha;
            } else {
                // Must hold before the next line, because std::get throws if the variant does not
                // contain a QString.
                ASSERT_TRUE(s.IsString()) << "row " << linha;
                const QString& texto = std::get<QString>(s.Raw());
                EXPECT_EQ(texto, raw.toString()) << "row " << linha;
                // Qt treats a null and an empty QString as equal, so the comparison above cannot
                // tell them apart. Row 3, with its empty text, is where this check counts.
                EXPECT_EQ(texto.isNull(), raw.toString().isNull()) << "row " << linha;
            }
        }
        // Without this count a result that ended early, or had no rows at all, would pass the loop
        // unnoticed.
        EXPECT_EQ(linha, 7);
        q.Next();
        EXPECT_TRUE(q.Eof()) << "the end stays the end: the statement is not run again";
        if (!uni) {
            // Going back to the first row is tried in scrollable mode alone, after the end has
            // been reached, and must show row 1 again.
            q.First();
            EXPECT_EQ(q.FieldByName(QStringLiteral("K")).AsInteger(), 1);
        }
    }
}

// A statement with no rows, and one whose only row is the one QtSql steps itself.
TEST(QtSqlSqliteRows, NoRowsAndASingleRow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TDatabase db(QStringLiteral("Base_Sqlite_Uma"));
    db.DriverName(QStringLiteral("QSQLITE"));
    db.LoginPrompt(false);
    db.Params.Add(QStringLiteral("SERVER NAME=") + dir.filePath(QStringLiteral("uma.db")));
    db.Open();
    for (const bool uni : {false, true}) {
        TQuery q;
        q.Database(&db);
        q.UniDirectional = uni;
        // The condition is false for any data, so the first step already finds the end. Eof and
        // IsEmpty must both be true straight after Open, without a call to Next.
        q.SQL.Text(QStringLiteral("SELECT 1 AS N WHERE 1 = 0"));
        q.Open();
        EXPECT_TRUE(q.Eof());
        EXPECT_TRUE(q.IsEmpty());
        // The same query object is used again with another text, so nothing of the empty result
        // may carry over into the single-row one.
        q.Close();
        q.SQL.Text(QStringLiteral("SELECT 'só' AS S"));
        q.Open();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("só"));
        q.Next();
        EXPECT_TRUE(q.Eof());
    }
}

// A unidirectional dataset left open when its connection is closed underneath it (the
// driver then finalizes its statements): the rows end, as QtSql's next() ends them.
TEST(QtSqlSqliteRows, ConnectionClosedUnderAnOpenCursorEndsTheRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TDatabase db(QStringLiteral("Base_Sqlite_Fechada"));
    db.DriverName(QStringLiteral("QSQLITE"));
    db.LoginPrompt(false);
    db.Params.Add(QStringLiteral("SERVER NAME=") + dir.filePath(QStringLiteral("fechada.db")));
    db.Open();
    TQuery q;
    q.Database(&db);
    q.UniDirectional = true;
    // Produces 50 rows without needing a table, so plenty are still unread when the connection
    // goes away.
    q.SQL.Text(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 50) SELECT I FROM N"));
    q.Open();
    q.Next();
    ASSERT_FALSE(q.Eof());
    // Open stands on row 1 and Next moves to 2, which puts the cursor in the middle of the rows
    // read after the first.
    EXPECT_EQ(q.FieldByName(QStringLiteral("I")).AsInteger(), 2);
    // Closes the connection through its handle while q is still open, so the dataset meets the
    // loss of its statement on the next step.
    db.Handle()->Disconnect();
    // The limit of 50 steps turns a dataset that fails to reach its end into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 50 && !q.Eof(); ++i) q.Next();
    EXPECT_TRUE(q.Eof());
    // Closing the query has to work as well, although its statement went away with the connection.
    q.Close();
}

TEST(QtSqlConnection, UnknownDriverAndFailedLoginAreClearErrors)
{
    // An unknown driver name is refused when the connection is created, before any server is
    // named.
    EXPECT_THROW(CreateConnection(QStringLiteral("NAO_HA")), EDatabaseError);
    TDatabase db(QStringLiteral("Base_Sem_Servidor"));
    db.DriverName(QStringLiteral("QSQLITE"));
    db.LoginPrompt(false);
    // SQLite can create a missing file but not the folders above it, so this path makes the login
    // itself fail. Afterwards the database must not claim to be connected.
    db.Params.Add(QStringLiteral("SERVER NAME=/nao/existe/pasta/arquivo.db"));
    EXPECT_THROW(db.Open(), EDatabaseError);
    EXPECT_FALSE(db.Connected());
}

} // namespace
