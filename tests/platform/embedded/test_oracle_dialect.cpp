/*
 * Checks the translation of Oracle statements to SQLite in two ways: by comparing the translated
 * text, and by running it on an in-memory database and reading the answers. The text tests go
 * through Tr and need no connection. The running tests share the EmbeddedRun fixture, which opens
 * the database, registers the Oracle functions on it, fixes the clock and fills a few small tables
 * before each test. Rows then translates a statement, runs it and hands its values back as text,
 * while Exec takes SQLite text as it stands. Refusals are checked through EUnsupportedStatement,
 * whose message must name the construct.
 */
#include "platform/core/Format.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqliteFunctions.h"
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <cctype>
#include <string>

namespace {

// Lets EUnsupportedStatement through to the caller, which the refusal tests depend on. The text is
// read as UTF-8, so accented literals in the tables arrive intact.
QString Tr(const char* sql) { return OracleDialect::ToSqlite(QString::fromUtf8(sql)); }
// Trims the ends and turns each run of white space, line breaks included, into one blank. Blank
// against no blank still counts: "B , 1" and "B, 1" remain different.
QString Squash(QString s) { return s.simplified(); }

// One row of the rewriting table: the Oracle text and the SQLite text expected for it, the latter
// written by hand to the letter apart from the width of its white space.
struct Case {
    const char* oracle;
    const char* sqlite;
};

class Dialect : public ::testing::TestWithParam<Case> {};

TEST_P(Dialect, Rewrites)
{
    // Both sides are squashed, so a clause that is cut out may leave blanks behind: the FOR UPDATE
    // row passes whether or not the blank before it survives.
    EXPECT_EQ(Squash(Tr(GetParam().oracle)).toStdString(), Squash(QString::fromUtf8(GetParam().sqlite)).toStdString());
}

// A name qualified by its schema becomes one quoted identifier in capitals with the dot inside it,
// while a routine becomes a plain name with "__" for each dot. A ROWNUM condition leaves the WHERE
// and comes back as a LIMIT: "< 3" admits rows 1 and 2, hence LIMIT 2. With an ORDER BY the
// limited query is wrapped first, because Oracle numbers rows before sorting them, and the outer
// ORDER BY then loses its alias (NS.B becomes B). Concatenation wraps operands that may be null in
// ifnull and the whole in nullif, so an empty result is null.
INSTANTIATE_TEST_SUITE_P(Table, Dialect, ::testing::Values(
    Case{"SELECT SYSDATE FROM DUAL", "SELECT nf_sysdate() FROM DUAL"},
    Case{"select user from dual", "select nf_user() from dual"},
    Case{"SELECT * FROM norva_ven.romaneio RO WHERE RO.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         "SELECT * FROM \"NORVA_VEN.ROMANEIO\" RO WHERE RO.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    Case{"SELECT NORVA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL",
         "SELECT nf_nextval('NORVA_MAT.SQ_NOTA_ENTRADA') SEQUENCIAL FROM DUAL"},
    Case{"SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT from DUAL",
         "SELECT NVL(NORVA__PKG_NORVA__GET_NO_INSERT(),0) NO_INSERT from DUAL"},
    Case{"SELECT NORVA.PKG_NORVA.Get_Empresa() E FROM DUAL", "SELECT NORVA__PKG_NORVA__GET_EMPRESA() E FROM DUAL"},
    Case{"SELECT X FROM T WHERE NORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1",
         "SELECT X FROM T WHERE NORVA__PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"},
    Case{"delete norva.norva_session where name like '*BDE*%'",
         "delete FROM \"NORVA.NORVA_SESSION\" where name like '*BDE*%'"},
    Case{"SELECT A FROM T WHERE B = ''", "SELECT A FROM T WHERE B = NULL"},
    Case{"SELECT '(' || TO_CHAR(E.CODIGO,'09') || ') ' || E.NOME R FROM T E",
         "SELECT nullif('(' || ifnull(TO_CHAR(E.CODIGO,'09'),'') || ') ' || ifnull(E.NOME,''),'') R FROM T E"},
    Case{"SELECT A FROM T WHERE B = 1 AND ROWNUM = 1", "SELECT A FROM T WHERE B = 1 LIMIT 1"},
    Case{"SELECT A FROM T WHERE ROWNUM <= 10", "SELECT A FROM T LIMIT 10"},
    Case{"SELECT A FROM T MINUS SELECT A FROM U", "SELECT A FROM T EXCEPT SELECT A FROM U"},
    Case{"SELECT A FROM T WHERE B = 1 FOR UPDATE", "SELECT A FROM T WHERE B = 1"},
    Case{"SELECT A.X, B.Y FROM T A, U B WHERE A.ID = B.ID(+) AND B.TIPO(+) = 'C' AND A.Z > 0",
         "SELECT A.X, B.Y FROM T A LEFT JOIN U B ON A.ID = B.ID AND B.TIPO = 'C' WHERE A.Z > 0"},
    Case{"SELECT 1 FROM DUAL WHERE X BETWEEN 1 AND 2 AND ROWNUM < 3", "SELECT 1 FROM DUAL WHERE X BETWEEN 1 AND 2 LIMIT 2"},
    Case{"SELECT (SELECT MAX(N) FROM T WHERE ROWNUM = 1) M FROM DUAL", "SELECT (SELECT MAX(N) FROM T LIMIT 1) M FROM DUAL"},
    Case{"SELECT 'it''s' X FROM DUAL", "SELECT 'it''s' X FROM DUAL"},
    Case{"SELECT ROWNUM N, A FROM T", "SELECT row_number() OVER () N, A FROM T"},
    Case{"SELECT T.X, NVL(T.Y, '-' || ROWNUM) Z FROM T", "SELECT T.X, NVL(T.Y, nullif('-' || ifnull(row_number() OVER (),''),'')) Z FROM T"},
    Case{"SELECT A FROM T WHERE ROWNUM <= 5 ORDER BY A", "SELECT * FROM (SELECT A FROM T LIMIT 5) ORDER BY A"},
    Case{"SELECT NS.A, NS.B FROM T NS WHERE NS.C = 1 AND ROWNUM = 1 ORDER BY NS.B DESC, 1",
         "SELECT * FROM (SELECT NS.A, NS.B FROM T NS WHERE NS.C = 1 LIMIT 1) ORDER BY B DESC, 1"},
    Case{"SELECT SUBSTR(LISTAGG(X.R, ', ') WITHIN GROUP (ORDER BY X.R), 1, 200) L FROM T X",
         "SELECT SUBSTR(nf_listagg(X.R, ', ', X.R, 0), 1, 200) L FROM T X"},
    Case{"SELECT LISTAGG(A) WITHIN GROUP (ORDER BY B DESC) L FROM T", "SELECT nf_listagg(A,NULL, B , 1) L FROM T"},
    Case{"SELECT UID FROM DUAL", "SELECT nf_uid() FROM DUAL"},
    Case{"DELETE NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO AF WHERE AF.SITUACAO_ENVIO = 0",
         "DELETE FROM \"NORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO\" AS AF WHERE AF.SITUACAO_ENVIO = 0"},
    Case{"UPDATE NORVA_VEN.ROMANEIO R SET R.X = 1 WHERE R.Y = 2", "UPDATE \"NORVA_VEN.ROMANEIO\" AS R SET X = 1 WHERE R.Y = 2"},
    Case{"UPDATE NORVA_FIN.TITULO_RECEBER tr SET tr.A = tr.B + 1, tr.C = 'I' WHERE tr.D = 2",
         "UPDATE \"NORVA_FIN.TITULO_RECEBER\" AS tr SET A = tr.B + 1, C = 'I' WHERE tr.D = 2"},
    Case{"DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 7", "DELETE FROM \"NORVA.CLAUSULA_IN\" WHERE CHAVE = 7"},
    Case{"SELECT A FROM T -- SYSDATE in a comment\n WHERE X = 'SYSDATE'", "SELECT A FROM T -- SYSDATE in a comment\n WHERE X = 'SYSDATE'"},
    // A DECODE branch that runs a routine or a subquery runs only when it is the one
    // returned; NVL works out both of its arguments, so it stays the function.
    Case{"SELECT NVL(A, NORVA.PKG_X.F(B)) V FROM T", "SELECT NVL(A, NORVA__PKG_X__F(B)) V FROM T"},
    Case{"SELECT DECODE(T.A, 1, (SELECT MAX(X) FROM U), 'n') V FROM T",
         "SELECT nullif(CASE WHEN nf_decode_eq(T.A, 1) THEN (SELECT MAX(X) FROM U) ELSE 'n' END,'') V FROM T"},
    Case{"SELECT DECODE(A, 1, 'um', 2, NORVA.F(A)) V FROM T",
         "SELECT nullif(CASE WHEN nf_decode_eq(A, 1) THEN 'um' WHEN nf_decode_eq(A, 2) THEN NORVA__F(A) END,'') V FROM T"},
    // Compared once per search, the value stays a function argument when it runs work;
    // a sequence moves for every row whichever branch is returned.
    Case{"SELECT DECODE((SELECT MAX(X) FROM U), 1, (SELECT MIN(X) FROM U)) V FROM T",
         "SELECT DECODE((SELECT MAX(X) FROM U), 1, (SELECT MIN(X) FROM U)) V FROM T"},
    Case{"SELECT DECODE(A, 1, NORVA_MAT.SQ_X.NEXTVAL, (SELECT 1 FROM U)) V FROM T",
         "SELECT DECODE(A, 1, nf_nextval('NORVA_MAT.SQ_X'), (SELECT 1 FROM U)) V FROM T"}));

// Each of these must throw instead of yielding SQLite text that would run with another meaning. A
// construct that gains a translation has to move from this list to the rewriting table.
TEST(DialectErrors, ConstructsWithoutAnExactMeaningAreRefusedByName)
{
    // The second text is a fragment looked for in the message, not the whole message, so the
    // wording around it may change freely.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT A FROM T WHERE ROWNUM <= 5 ORDER BY UPPER(A)", "ORDER BY on something the query does not select"},
        {"SELECT A FROM T ORDER BY ROWNUM", "ROWNUM outside"},
        {"SELECT DISTINCT ROWNUM, A FROM T", "grouped or DISTINCT"},
        {"SELECT ROWNUM, A FROM T WHERE ROWNUM < 3", "together with a ROWNUM limit"},
        {"SELECT A FROM T WHERE (ROWNUM <= 5)", "a ROWNUM condition other than"},
        {"SELECT A FROM T WHERE 'x' || ROWNUM = 'x1'", "a ROWNUM condition other than"},
        {"SELECT LISTAGG(DISTINCT A, ',') WITHIN GROUP (ORDER BY A) FROM T", "LISTAGG(DISTINCT"},
        {"SELECT LISTAGG(A, ',') FROM T", "LISTAGG without WITHIN GROUP"},
        {"SELECT LISTAGG(A, ',') WITHIN GROUP (ORDER BY A, B) FROM T", "more than one key"},
        {"SELECT A FROM T A, U B WHERE A.ID = B.ID(+) OR A.X = 1", "OR"},
        {"SELECT A FROM T A JOIN V C ON C.ID = A.ID, U B WHERE A.ID = B.ID(+)", "JOIN"},
        {"SELECT A FROM T START WITH A = 1 CONNECT BY PRIOR A = B", "CONNECT BY"},
        {"SELECT A FROM T WHERE X = 'open", "unterminated"},
        {"SELECT A FROM (T", "parenthesis"},
        {"MERGE INTO T USING U ON (1=1)", "MERGE"},
    };
    // A failure inside the loop doesn't end it, so one run reports every row that is wrongly
    // accepted or wrongly named.
    for (const auto& [sql, construct] : cases) {
        try {
            Tr(sql);
            // Reached only when Tr returned without throwing.
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const EUnsupportedStatement& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(construct))) << e.what();
        }
    }
}

// The first word decides, in any letter case, after leading blanks and comments are passed over;
// DECLARE opens a block just as BEGIN does.
TEST(DialectBlocks, RecognisesPlsqlBlocks)
{
    EXPECT_TRUE(OracleDialect::IsPlsqlBlock(QStringLiteral("  BEGIN NORVA.SET_NLS_PARAMETERS; END;")));
    EXPECT_TRUE(OracleDialect::IsPlsqlBlock(QStringLiteral("/*x*/ declare v number; begin null; end;")));
    EXPECT_FALSE(OracleDialect::IsPlsqlBlock(QStringLiteral("SELECT 1 FROM DUAL")));
}

// Runs translated statements on a real SQLite connection with the Oracle functions.
class EmbeddedRun : public ::testing::Test {
protected:
    // The order matters: the native handle exists only once the connection is open, and the
    // functions belong to that one connection, so they must be registered on it before a
    // translated statement runs.
    void SetUp() override
    {
        // A connection name of its own keeps the fixture off Qt's default connection. TearDown
        // removes it under the same name, so the next test can add it again.
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dialect_test"));
        db_.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db_.open());
        // The driver hands out a QVariant that holds a sqlite3*; constData points at that stored
        // pointer, hence the cast to a pointer to a pointer and the dereference.
        sqlite3* h = *static_cast<sqlite3* const*>(db_.driver()->handle().constData());
        EmbeddedSql::RegisterOracleFunctions(h);
        // Fixes the clock at noon on 16/12/2026: dates are counted in days, so adding 0.5 adds
        // twelve hours. The expected dates and the year 2026 in the tests below follow from it.
        EmbeddedSql::Session().sysdate = [] { return EncodeDate(2026, 12, 16).value + 0.5; };
        // Translation leaves FROM DUAL in place, so SQLite needs a real table of that name. It
        // holds exactly one row because a SELECT from it must answer once.
        Exec("CREATE TABLE DUAL (DUMMY TEXT)");
        Exec("INSERT INTO DUAL VALUES ('X')");
        // nf_nextval finds its sequences here by qualified name in capitals. With VALUE 100 and
        // STEP 1 the first NEXTVAL answers 101.
        Exec("CREATE TABLE NF_SEQUENCES (NAME TEXT PRIMARY KEY, VALUE INTEGER, STEP INTEGER)");
        Exec("INSERT INTO NF_SEQUENCES VALUES ('NORVA_VEN.SQ_PEDIDO', 100, 1)");
        // The dot is part of the table's name, inside the quotes, because that is the identifier
        // the translation writes for NORVA_VEN.PEDIDO.
        Exec("CREATE TABLE \"NORVA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO REAL, CLIENTE TEXT, DATA REAL)");
        Exec("CREATE TABLE \"NORVA_VEN.ITEM\" (SEQUENCIAL_PEDIDO REAL, TIPO TEXT, VALOR REAL)");
        // Order 2 has no client, which gives the null cases below their row.
        Exec("INSERT INTO \"NORVA_VEN.PEDIDO\" VALUES (1, 'ANA', 46372.25), (2, NULL, 46371.0)");
        // Both items belong to order 1 and order 2 has none, so an outer join has something to
        // keep. Their sum is 109 and their average 54.5, figures the tables below count on.
        Exec("INSERT INTO \"NORVA_VEN.ITEM\" VALUES (1, 'C', 10), (1, 'X', 99)");
    }
    void TearDown() override
    {
        // The session outlives the fixture, so the fixed clock is taken off here lest it reach
        // tests that run later.
        EmbeddedSql::Session().sysdate = nullptr;
        db_.close();
        // Qt wants no QSqlDatabase object still referring to a connection when it is removed, so
        // the member is replaced by an empty one first.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dialect_test"));
    }
    // Takes SQLite text, without translation, so table names must be written in their quoted form.
    // The ASSERT ends this helper alone; the calling test carries on after a failure.
    void Exec(const char* sql)
    {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
    }
    // Translates, runs and collects all rows as text. A failed statement is reported together with
    // its translated text and gives back an empty vector, so callers check the size before they
    // index. EXPECT is used because ASSERT can't stand in a function that returns a value.
    std::vector<QStringList> Rows(const char* oracle)
    {
        QSqlQuery q(db_);
        const QString sql = OracleDialect::ToSqlite(QString::fromUtf8(oracle));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        std::vector<QStringList> rows;
        while (q.next()) {
            QStringList r;
            // A null gets its own mark, since toString would make it look the same as an empty
            // text, a difference several tests depend on.
            for (int i = 0; i < q.record().count(); ++i) r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            rows.push_back(r);
        }
        return rows;
    }
    // A value that shares the connection with its copies; queries are built on it explicitly
    // because the connection isn't the default one.
    QSqlDatabase db_;
};

// Per row: the form the suite's database has runs here and answers; the SQLite form
// of the same ask, which Oracle would refuse, is refused with the statement's text.
struct OracleAndSqliteForm {
    const char* oracle;
    const char* answer; // the first row of the Oracle form, columns joined by "|"
    // This form is only translated, never run, so it needn't find matching rows.
    const char* sqlite;
    // Part of the refusal's message; its letters and digits also go into the test's name.
    const char* construct;
};

// Takes WithParamInterface and not TestWithParam, because EmbeddedRun already derives from
// testing::Test and a second copy of that base would make the class ambiguous.
class FormsOracleHasNot : public EmbeddedRun, public ::testing::WithParamInterface<OracleAndSqliteForm> {};

TEST_P(FormsOracleHasNot, TheOracleFormRunsAndTheSqliteFormIsRefusedWithItsText)
{
    const OracleAndSqliteForm& f = GetParam();
    const auto rows = Rows(f.oracle);
    // Must stop the test here: the next check reads rows[0], which doesn't exist when the
    // statement failed or found nothing.
    ASSERT_FALSE(rows.empty()) << f.oracle;
    // Further rows are ignored, so a statement in the table that can return several must have a
    // first row that is certain.
    EXPECT_EQ(rows[0].join(QLatin1Char('|')).toStdString(), f.answer) << f.oracle;
    try {
        Tr(f.sqlite);
        ADD_FAILURE() << "accepted: " << f.sqlite;
    } catch (const EUnsupportedStatement& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String(f.construct))) << e.what();
        // The message must quote the statement as it was given, line breaks included, so whoever
        // reads the error can find the statement in the program.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(f.sqlite))) << e.what();
    }
}

// The answers follow from the fixture's rows: LEAST(2, 0.5) is 0.5, and VALOR / 4 is 10 / 4, which
// TO_CHAR writes "2,5" with a decimal comma. A refusal can depend on where a word stands: CHAR is
// accepted as the type in a CAST but refused as a function, and MIN is refused with two arguments
// because SQLite then takes the lesser of them instead of aggregating. The filter's marker after a
// WHERE is refused too; in the accepted form the WHERE sits in an inner statement, so the marker
// follows a query that has none of its own.
INSTANTIATE_TEST_SUITE_P(Table, FormsOracleHasNot, ::testing::Values(
    OracleAndSqliteForm{"SELECT LEAST(SEQUENCIAL_PEDIDO, 0.5) X FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2", "0.5",
                        "SELECT MIN(SEQUENCIAL_PEDIDO, 0.5) X FROM NORVA_VEN.PEDIDO", "MIN with two arguments"},
    OracleAndSqliteForm{"SELECT GREATEST(VALOR, 50) X FROM NORVA_VEN.ITEM WHERE TIPO = 'C'", "50",
                        "SELECT max(VALOR, 50) X FROM NORVA_VEN.ITEM", "MAX with two arguments"},
    OracleAndSqliteForm{"SELECT VALOR FROM NORVA_VEN.ITEM WHERE ROWNUM <= 1", "10",
                        "SELECT VALOR FROM NORVA_VEN.ITEM LIMIT 1", "LIMIT"},
    OracleAndSqliteForm{"SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'C' AND ROWNUM = 1", "10",
                        "SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = :T LIMIT :N", "LIMIT"},
    OracleAndSqliteForm{"SELECT NVL(CLIENTE, '-') FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2", "-",
                        "SELECT IFNULL(CLIENTE, '-') FROM NORVA_VEN.PEDIDO", "IFNULL"},
    OracleAndSqliteForm{"SELECT DECODE(CLIENTE, NULL, 'sem', 'com') FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2", "sem",
                        "SELECT IIF(CLIENTE IS NULL, 'sem', 'com') FROM NORVA_VEN.PEDIDO", "IIF"},
    OracleAndSqliteForm{"SELECT 'Total ' || TO_CHAR(1.5) FROM DUAL", "Total 1,5",
                        "SELECT 'Total ' || 1.5 FROM DUAL", "|| on a number without TO_CHAR"},
    OracleAndSqliteForm{"SELECT 'Soma ' || TO_CHAR(VALOR / 4) FROM NORVA_VEN.ITEM WHERE TIPO = 'C'", "Soma 2,5",
                        "SELECT 'Soma ' || (VALOR / 4) FROM NORVA_VEN.ITEM", "|| on a number without TO_CHAR"},
    OracleAndSqliteForm{"SELECT TO_CHAR(SUM(VALOR) / 2) || ' no total' FROM NORVA_VEN.ITEM", "54,5 no total",
                        "SELECT SUM(VALOR) || ' no total' FROM NORVA_VEN.ITEM", "|| on a number without TO_CHAR"},
    OracleAndSqliteForm{"SELECT 'Media ' || TO_CHAR(AVG(VALOR)) FROM NORVA_VEN.ITEM", "Media 54,5",
                        "SELECT 'Media ' || AVG(VALOR) FROM NORVA_VEN.ITEM", "|| on a number without TO_CHAR"},
    OracleAndSqliteForm{"SELECT COUNT(*) FROM NORVA_VEN.ITEM WHERE 1 = 1", "2",
                        "SELECT COUNT(*) FROM NORVA_VEN.ITEM WHERE TRUE", "boolean literal TRUE"},
    OracleAndSqliteForm{"SELECT CASE WHEN VALOR > 50 THEN 1 ELSE 0 END F FROM NORVA_VEN.ITEM WHERE TIPO = 'C'", "0",
                        "SELECT VALOR > 50 = false F FROM NORVA_VEN.ITEM", "boolean literal FALSE"},
    OracleAndSqliteForm{"SELECT 1 FROM DUAL", "1", "SELECT 1", "SELECT without FROM"},
    OracleAndSqliteForm{"SELECT COUNT(*) FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM WHERE SEQUENCIAL_PEDIDO = 5)", "1", "INSERT INTO NORVA_VEN.ITEM (SEQUENCIAL_PEDIDO) SELECT 9 WHERE NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM)", "SELECT without FROM"},
    OracleAndSqliteForm{"SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'X'", "99", "SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO == 'X'", "=="},
    OracleAndSqliteForm{"SELECT LISTAGG(TIPO, ',') WITHIN GROUP (ORDER BY TIPO) FROM NORVA_VEN.ITEM", "C,X",
                        "SELECT GROUP_CONCAT(TIPO, ',') FROM NORVA_VEN.ITEM", "GROUP_CONCAT"},
    OracleAndSqliteForm{"SELECT SUBSTR('ABCDEF', 2, 3) FROM DUAL", "BCD", "SELECT SUBSTRING('ABCDEF', 2, 3) FROM DUAL", "SUBSTRING"},
    OracleAndSqliteForm{"SELECT CHR(65) || CAST('B' AS CHAR(1)) FROM DUAL", "AB", "SELECT CHAR(65) FROM DUAL", "CHAR"},
    OracleAndSqliteForm{"SELECT TO_CHAR(SYSDATE, 'YYYY') FROM DUAL", "2026", "SELECT STRFTIME('%Y', 'now') FROM DUAL", "STRFTIME"},
    OracleAndSqliteForm{"SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') FROM DUAL", "16/12/2026", "SELECT DATE('now') FROM DUAL", "DATE"},
    OracleAndSqliteForm{"SELECT CAST(TIPO AS VARCHAR2(10)) FROM NORVA_VEN.ITEM WHERE VALOR = 10", "C",
                        "SELECT CAST(VALOR AS TEXT) FROM NORVA_VEN.ITEM", "CAST to TEXT"},
    OracleAndSqliteForm{"SELECT \"TIPO\" FROM NORVA_VEN.ITEM WHERE VALOR = 99", "X", "SELECT `TIPO` FROM NORVA_VEN.ITEM", "quoted with `"},
    OracleAndSqliteForm{"SELECT COUNT(*) FROM NORVA_VEN.ITEM WHERE TIPO LIKE 'X%'", "1",
                        "SELECT COUNT(*) FROM NORVA_VEN.ITEM WHERE TIPO GLOB 'X*'", "GLOB"},
    OracleAndSqliteForm{"SELECT COUNT(*) FROM NORVA_VEN.ITEM WHERE VALOR = 10", "1",
                        "INSERT OR REPLACE INTO NORVA_VEN.ITEM (SEQUENCIAL_PEDIDO) VALUES (1)", "INSERT OR"},
    OracleAndSqliteForm{"SELECT 'x' || ROWNUM FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1", "x1",
                        "SELECT TYPEOF(SEQUENCIAL_PEDIDO) FROM NORVA_VEN.PEDIDO", "TYPEOF"},
    // Words Oracle reserves are no aliases there, whatever SQLite takes.
    OracleAndSqliteForm{"SELECT OCF.VALOR FROM NORVA_VEN.ITEM OCF WHERE OCF.TIPO = 'C'", "10",
                        "SELECT OF.VALOR FROM NORVA_VEN.ITEM OF WHERE OF.TIPO = 'C'", "OF, which Oracle reserves"},
    OracleAndSqliteForm{"SELECT COUNT(*) TAMANHO FROM NORVA_VEN.ITEM", "2", "SELECT COUNT(*) SIZE FROM NORVA_VEN.ITEM", "SIZE, which Oracle reserves"},
    OracleAndSqliteForm{"SELECT VALOR NIVEL FROM NORVA_VEN.ITEM WHERE TIPO = 'C'", "10",
                        "SELECT VALOR AS LEVEL FROM NORVA_VEN.ITEM", "LEVEL, which Oracle reserves"},
    OracleAndSqliteForm{"SELECT * FROM (SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'C') WHERE VALOR = 10", "10",
                        "SELECT * FROM (  ) WHERE VALOR = 10", "an empty inner statement"},
    OracleAndSqliteForm{"SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'C' AND VALOR = 10", "10",
                        "SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'C'\nWHERE VALOR = 10", "a second WHERE"},
    OracleAndSqliteForm{"SELECT * FROM (SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'C') I\n/* Clausula WHERE */\nORDER BY 1", "10",
                        "SELECT VALOR FROM NORVA_VEN.ITEM WHERE TIPO = 'C'\n/* Clausula WHERE */\nORDER BY 1", "before the filter's marker"}),
    [](const ::testing::TestParamInfo<OracleAndSqliteForm>& info) {
        // The index keeps names unique where rows share a construct: the two LIMIT rows become
        // 2_LIMIT and 3_LIMIT.
        std::string name = std::to_string(info.index) + "_";
        // Test names may not hold blanks or signs, so only letters and digits are taken over; the
        // row for "==" is left with its index alone, as 14_.
        for (const char* c = info.param.construct; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// Both conditions marked (+) have to end up in the ON clause. Were I.TIPO = 'C' left in the WHERE,
// order 2 would first get a row of nulls and then lose it, since null equals nothing.
TEST_F(EmbeddedRun, OuterJoinKeepsOrdersWithoutMatchingItems)
{
    const auto rows = Rows("SELECT P.SEQUENCIAL_PEDIDO, I.VALOR FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM I "
                           "WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO(+) AND I.TIPO(+) = 'C' "
                           "ORDER BY P.SEQUENCIAL_PEDIDO");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"1", "10"}));
    EXPECT_EQ(rows[1], (QStringList{"2", "<null>"})); // the item of type X must not turn order 2 away
}

// For order 2 the first column joins a text with a null and keeps the text, blank at the end
// included. The second joins two nulls; the empty result comes out as null, not as an empty text.
TEST_F(EmbeddedRun, ConcatenationTreatsNullAsEmptyAndEmptyAsNull)
{
    const auto rows = Rows("SELECT 'Cliente: ' || CLIENTE A, CLIENTE || NULL B FROM NORVA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"Cliente: ANA", "ANA"}));
    EXPECT_EQ(rows[1], (QStringList{"Cliente: ", "<null>"}));
}

// TRUNC drops the half day before 1 is taken off, giving the 15th, and with 'MM' it goes back to
// the first of the month. A month after 31 January is clamped to the last day of February, the
// 28th in 2026.
TEST_F(EmbeddedRun, DatesAreDaysAndFormatLikeOracle)
{
    const auto rows = Rows("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS'), TO_CHAR(TRUNC(SYSDATE) - 1, 'DD/MM/YYYY'), "
                           "TO_CHAR(TRUNC(SYSDATE, 'MM'), 'DD/MM/YYYY'), TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2026','DD/MM/YYYY'), 1), 'DD/MM/YYYY') "
                           "FROM DUAL");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"16/12/2026 12:00:00", "15/12/2026", "01/12/2026", "28/02/2026"}));
}

// Covers the points where a plain SQLite function would differ or is lacking. '09' keeps a leading
// blank for the sign, which FM removes; SUBSTR takes position 0 as 1 and counts -2 from the end;
// INSTR finds the second '-' of A-B-C at position 4. UPPER must also reach the accented letters,
// which SQLite's own upper leaves alone by default.
TEST_F(EmbeddedRun, OracleFunctionsKeepOracleMeaning)
{
    const auto rows = Rows("SELECT DECODE(NULL, NULL, 'nulo', 'outro'), NVL2(CLIENTE, 'tem', 'nao'), TO_CHAR(5, '09'), "
                           "TO_CHAR(5, 'FM09'), SUBSTR('ABCDEF', 0, 2), SUBSTR('ABCDEF', -2), LPAD('7', 3, '0'), "
                           "INSTR('A-B-C', '-', 1, 2), UPPER('ação'), TO_CHAR(1234.5, 'FM999G990D00') "
                           "FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"nulo", "tem", " 05", "05", "AB", "EF", "007", "4", "AÇÃO", "1.234,50"}));
}

// A number compared with a text literal compares as Oracle does, the text turned into a
// number: the operation natures of purchase items read by "TRUNC(...) IN ('1501','2501')".
// A text compared with a text literal stays a text comparison, and a literal that is no
// number matches no number.
TEST_F(EmbeddedRun, ANumberComparesWithATextLiteralAsTheNumberItReads)
{
    Exec("CREATE TABLE \"NORVA_MAT.ITEM_ENTRADA\" (SEQUENCIAL_ITEM REAL, CODIGO_NATUREZA_OPERACAO REAL, TEXTO TEXT)");
    // Row 2 differs on purpose in both columns: 2501.9 equals 2501 only after TRUNC, and the text
    // '02501' reads as 2501 but isn't the text '2501'.
    Exec("INSERT INTO \"NORVA_MAT.ITEM_ENTRADA\" VALUES (1, 1501, '1501'), (2, 2501.9, '02501'), (3, 5101, '5101')");
    // Gives the matching items' numbers joined by commas, in order, and an empty text when none
    // match. The condition is set into Oracle text, so it goes through the translation with the
    // rest of the statement.
    const auto itens = [&](const char* condicao) {
        QStringList r;
        const QString sql = QStringLiteral("SELECT SEQUENCIAL_ITEM FROM NORVA_MAT.ITEM_ENTRADA I WHERE ") + QString::fromUtf8(condicao) +
                            QStringLiteral(" ORDER BY SEQUENCIAL_ITEM");
        // Rows returns its vector by value, so the temporary UTF-8 buffer is needed only while the
        // call runs.
        for (const QStringList& l : Rows(sql.toUtf8().constData())) r << l[0];
        return r.join(QLatin1Char(','));
    };
    // Each condition with the items it must find. ' 2501 ' and '1.501E3' show that blanks and
    // exponents are read as part of a number. 'ABC' and the empty text match nothing and raise no
    // error. The conditions on i.texto compare as texts, so '2501' doesn't find '02501'.
    struct Caso {
        const char* condicao;
        const char* itens;
    } casos[] = {{"trunc(i.codigo_natureza_operacao) IN('1501','2501')", "1,2"},
                 {"trunc(i.codigo_natureza_operacao) NOT IN ('1501', '2501')", "3"},
                 {"trunc(i.codigo_natureza_operacao) = '5101'", "3"},
                 {"trunc(i.codigo_natureza_operacao) >= ' 2501 '", "2,3"},
                 {"(i.codigo_natureza_operacao + 0) <> '1501'", "2,3"},
                 {"trunc(i.codigo_natureza_operacao) IN ('1.501E3')", "1"},
                 {"trunc(i.codigo_natureza_operacao) IN ('ABC', '')", ""},
                 {"upper(i.texto) IN ('1501', '2501')", "1"},
                 {"i.texto = '5101'", "3"}};
    for (const Caso& c : casos) EXPECT_EQ(itens(c.condicao).toStdString(), c.itens) << c.condicao;
}

// SQLite divides two integers as integers, which would make 40 / 100 zero and 7 - 10 / 4 * 2 equal
// to 3. The exact quotient gives 0.4, and 7 - 2.5 * 2 = 2, which also shows that precedence is
// kept.
TEST_F(EmbeddedRun, DivisionIsExactAsOraclesNumbers)
{
    const auto rows = Rows("SELECT 40 / 100, SEQUENCIAL_PEDIDO / 4, 7 - 10 / 4 * 2, (1 + 2) / 2 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"0.4", "0.25", "2", "1.5"}));
}

// "norva_ven.item(" looks just like a routine's call, so the translation has to go by the INTO
// before it. Taken for a call it would become NORVA_VEN__ITEM( and the INSERT would fail.
TEST_F(EmbeddedRun, AnInsertsColumnListRightAfterTheTableIsNotACall)
{
    QSqlQuery q(db_);
    const QString sql = OracleDialect::ToSqlite(QStringLiteral("INSERT INTO norva_ven.item(sequencial_pedido, tipo, valor) VALUES (3, 'Z', 5)"));
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    // Reading the row back under the name in capitals shows that the lower-case name was resolved
    // to the same table.
    EXPECT_EQ(Rows("SELECT VALOR FROM NORVA_VEN.ITEM WHERE SEQUENCIAL_PEDIDO = 3")[0][0], QStringLiteral("5"));
    // A package routine after INTO's neighbours is still a call.
    EXPECT_TRUE(OracleDialect::ToSqlite(QStringLiteral("SELECT NORVA_VEN.F(1) FROM DUAL")).contains(QStringLiteral("NORVA_VEN__F(")));
}

// The second call continues from the first because the counter is kept in NF_SEQUENCES: 100 + 1
// gives 101, then 102.
TEST_F(EmbeddedRun, SequencesAdvanceAndAnUnknownOneFailsLikeOracle)
{
    EXPECT_EQ(Rows("SELECT NORVA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL")[0][0], QStringLiteral("101"));
    EXPECT_EQ(Rows("SELECT NORVA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL")[0][0], QStringLiteral("102"));
    QSqlQuery q(db_);
    // Translation doesn't check that a sequence exists; the statement is refused when it runs,
    // under Oracle's own error number.
    EXPECT_FALSE(q.exec(OracleDialect::ToSqlite(QStringLiteral("SELECT NORVA_VEN.SQ_NADA.NEXTVAL FROM DUAL"))));
    EXPECT_TRUE(q.lastError().text().contains(QLatin1String("ORA-02289"))) << q.lastError().text().toStdString();
}

// A routine is registered under its dotted Oracle name and its number of arguments, and SQL
// reaches it by the "__" name that the translation writes, whatever the letter case in the
// statement.
TEST_F(EmbeddedRun, RoutinesRegisteredByTheStandInAnswerFromSql)
{
    sqlite3* h = *static_cast<sqlite3* const*>(db_.driver()->handle().constData());
    // With no arguments the routine can be called without parentheses, as in the query below; the
    // translation adds them.
    EmbeddedSql::RegisterRoutine(h, QStringLiteral("NORVA.PKG_NORVA.GET_EMPRESA"), 0,
                                 [](sqlite3*, const std::vector<Variant>&) { return Variant(7); });
    EmbeddedSql::RegisterRoutine(h, QStringLiteral("NORVA.PKG_ERRO.MENSAGEM_ERRO"), 1,
                                 [](sqlite3*, const std::vector<Variant>& a) -> Variant {
                                     // The empty literal is translated to NULL, so the routine
                                     // receives a null, whose text is empty. The exception must
                                     // come out as a failed statement and not pass through
                                     // SQLite's own frames.
                                     if (a[0].ToString().isEmpty()) throw EDatabaseError(QStringLiteral("ORA-20001: vazio"));
                                     return Variant(QStringLiteral("Traduzido: ") + a[0].ToString());
                                 });
    EXPECT_EQ(Rows("SELECT NORVA.PKG_NORVA.Get_Empresa EMPRESA FROM DUAL")[0][0], QStringLiteral("7"));
    EXPECT_EQ(Rows("select norva.pkg_erro.mensagem_erro('x') mensagem from dual")[0][0], QStringLiteral("Traduzido: x"));
    QSqlQuery q(db_);
    EXPECT_FALSE(q.exec(OracleDialect::ToSqlite(QStringLiteral("select norva.pkg_erro.mensagem_erro('') from dual"))));
}

// Oracle works out only the branch of a DECODE it returns: a routine in a branch not
// taken is not called (nor can it fail the statement). NVL works out both arguments:
// its second runs for every row, and a routine failing there fails the statement.
TEST_F(EmbeddedRun, DecodeCallsARoutineOnlyForTheBranchReturnedNvlForEveryRow)
{
    sqlite3* h = *static_cast<sqlite3* const*>(db_.driver()->handle().constData());
    // The routine holds this counter by reference, so statements that call it have to run while
    // this test's body is still active.
    int chamadas = 0;
    EmbeddedSql::RegisterRoutine(h, QStringLiteral("NORVA.PKG_TESTE.DEZ_VEZES"), 1, [&chamadas](sqlite3*, const std::vector<Variant>& a) {
        ++chamadas;
        return Variant(a[0].ToDouble() * 10);
    });
    // Fails whenever it is called, so the DECODE below, which has it as default, can succeed only
    // if the default isn't worked out for orders 1 and 2.
    EmbeddedSql::RegisterRoutine(h, QStringLiteral("NORVA.PKG_ERRO.MENSAGEM_ERRO"), 1, [](sqlite3*, const std::vector<Variant>&) -> Variant {
        throw EDatabaseError(QStringLiteral("ORA-20001: chamada"));
    });
    // Order 1 has a client, so its DECODE skips DEZ_VEZES while its NVL calls it and drops the
    // result. Order 2 has none, so both columns show 2 * 10 = 20.
    const auto rows = Rows("SELECT P.SEQUENCIAL_PEDIDO, DECODE(P.CLIENTE, NULL, NORVA.PKG_TESTE.DEZ_VEZES(P.SEQUENCIAL_PEDIDO), 'sem conta') D, "
                           "NVL(P.CLIENTE, NORVA.PKG_TESTE.DEZ_VEZES(P.SEQUENCIAL_PEDIDO)) N, "
                           "DECODE(P.SEQUENCIAL_PEDIDO, 1, 'um', 2, 'dois', NORVA.PKG_ERRO.MENSAGEM_ERRO('x')) E "
                           "FROM NORVA_VEN.PEDIDO P ORDER BY 1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"1", "sem conta", "ANA", "um"}));
    EXPECT_EQ(rows[1], (QStringList{"2", "20", "20", "dois"}));
    EXPECT_EQ(chamadas, 3); // the order without a client for its DECODE, both orders for their NVL
    // In both statements the first argument isn't null, so the error can come only from the second
    // argument being worked out all the same.
    for (const char* sql : {"SELECT NVL(P.SEQUENCIAL_PEDIDO, NORVA.PKG_ERRO.MENSAGEM_ERRO('x')) FROM NORVA_VEN.PEDIDO P",
                            "SELECT NVL(P.CLIENTE, NORVA.PKG_ERRO.MENSAGEM_ERRO(P.CLIENTE)) FROM NORVA_VEN.PEDIDO P "
                            "WHERE P.SEQUENCIAL_PEDIDO = 1"}) {
        QSqlQuery q(db_);
        // The error may show up when the statement is executed or when its first row is fetched;
        // either way foi is false and lastError holds the text.
        const bool foi = q.exec(OracleDialect::ToSqlite(QLatin1String(sql))) && q.next();
        EXPECT_FALSE(foi) << sql;
        EXPECT_TRUE(q.lastError().text().contains(QLatin1String("ORA-20001"))) << sql << ": " << q.lastError().text().toStdString();
    }
}

// Written so as to run one branch, DECODE compares and answers as the function does:
// nulls alike, numbers by value, a text against a number as Oracle converts it, an
// empty text returned as null, the default or null when no search matches. NVL, left
// the function, answers alike whether its second argument is a subquery or a text.
TEST_F(EmbeddedRun, DecodeRunningOneBranchAndNvlAnswerAsTheFunctions)
{
    // Adds the texts whose comparison is delicate: an empty one that counts as null, '1' and '2.0'
    // that equal 1 and 2 as numbers, and 'A' that is no number.
    Exec("INSERT INTO \"NORVA_VEN.PEDIDO\" VALUES (3, '', 46000), (4, '1', NULL), (5, 'A', NULL), (6, '2.0', NULL)");
    // The item behind the subquery in the DECODE below; its empty TIPO makes that branch return an
    // empty text.
    Exec("INSERT INTO \"NORVA_VEN.ITEM\" VALUES (7, '', 1)");
    for (const char* valor : {"P.CLIENTE", "P.SEQUENCIAL_PEDIDO", "P.DATA", "1.0", "'1'", "NULL"}) {
        // %1 is the value compared and %2 the default. The searches mix null, numbers and a text,
        // so each value meets comparisons within its own type and across types.
        const QString uma = QStringLiteral("DECODE(%1, NULL, 'nulo', 1, 'um', 'A', 'letra', 2, (SELECT I.TIPO FROM NORVA_VEN.ITEM I WHERE I.SEQUENCIAL_PEDIDO = 7), %2)");
        const QString nvl = QStringLiteral("NVL(%1, %2)");
        // Columns 1 and 2 are the same DECODE, first with subqueries, so written to run one
        // branch, then without them, so left as the function. Columns 3 and 4 do the same for NVL.
        // Putting NULL for the inner subquery is a fair swap because that subquery returns an
        // empty text, which must come out as null. The four texts go in by one arg call, so
        // nothing inside them is taken for a marker.
        const QString sql = QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, %1, %2, %3, %4 FROM NORVA_VEN.PEDIDO P ORDER BY 1")
                                .arg(uma.arg(QLatin1String(valor), QStringLiteral("(SELECT 'outro' FROM DUAL)")),
                                     uma.arg(QLatin1String(valor), QStringLiteral("'outro'")).replace(QStringLiteral("(SELECT I.TIPO FROM NORVA_VEN.ITEM I WHERE I.SEQUENCIAL_PEDIDO = 7)"), QStringLiteral("NULL")),
                                     nvl.arg(QLatin1String(valor), QStringLiteral("(SELECT 'vazio' FROM DUAL)")),
                                     nvl.arg(QLatin1String(valor), QStringLiteral("'vazio'")));
        const QString traduzida = OracleDialect::ToSqlite(sql);
        // Makes sure the statement really holds both forms of DECODE. Without this check the
        // comparison below could match the function against itself and prove nothing.
        ASSERT_TRUE(traduzida.contains(QLatin1String("nf_decode_eq(")) && !traduzida.contains(QLatin1String("coalesce(")) &&
                    traduzida.contains(QLatin1String("DECODE(")) && traduzida.count(QLatin1String("NVL(")) == 2)
            << traduzida.toStdString();
        const QByteArray texto = sql.toUtf8();
        for (const QStringList& r : Rows(texto.constData())) {
            // Guards the indexes below: the order's number and two pairs of columns.
            ASSERT_EQ(r.size(), 5);
            EXPECT_EQ(r[1], r[2]) << valor << " of order " << r[0].toStdString();
            EXPECT_EQ(r[3], r[4]) << valor << " of order " << r[0].toStdString();
        }
    }
}

// A DECODE over a date written to run one branch is still typed as a date, as is an NVL
// beside it with a subquery in its second argument.
TEST(DialectTypes, DecodeRunningOneBranchAndNvlKeepTheirDateType)
{
    // Tells DateColumns which columns a table has and which of them are dates: DATA is, CLIENTE
    // isn't. It answers to the dotted name in capitals and gives an empty list for any other
    // table.
    const auto colunas = [](const QString& tabela) {
        return tabela == QLatin1String("NORVA_VEN.PEDIDO")
                   ? std::vector<OracleDialect::ColumnKind>{{QStringLiteral("DATA"), true}, {QStringLiteral("CLIENTE"), false}}
                   : std::vector<OracleDialect::ColumnKind>{};
    };
    // DateColumns is given the translated text, so it has to see the type through the CASE as well
    // as through NVL. The third column has the shape of the first over a text, and shows that the
    // shape alone doesn't make a date.
    const QString sql = OracleDialect::ToSqlite(QStringLiteral(
        "SELECT NVL(P.DATA, (SELECT MAX(Q.DATA) FROM NORVA_VEN.PEDIDO Q)) D, "
        "DECODE(P.CLIENTE, NULL, P.DATA, (SELECT MAX(Q.DATA) FROM NORVA_VEN.PEDIDO Q)) E, "
        "NVL(P.CLIENTE, (SELECT MAX(Q.CLIENTE) FROM NORVA_VEN.PEDIDO Q)) C FROM NORVA_VEN.PEDIDO P"));
    ASSERT_TRUE(sql.contains(QLatin1String("nf_decode_eq(")) && sql.count(QLatin1String("NVL(")) == 2) << sql.toStdString();
    EXPECT_EQ(OracleDialect::DateColumns(sql, colunas), (std::vector<bool>{true, true, false}));
}

TEST_F(EmbeddedRun, ListaggJoinsInKeyOrderLeavingNullsOut)
{
    // One row with a null VALOR and one with a null TIPO, so each column is once the value left
    // out and once the key or its neighbour.
    Exec("INSERT INTO \"NORVA_VEN.ITEM\" VALUES (3, 'B', 5), (2, 'A', NULL), (4, NULL, 7)");
    const auto rows = Rows("SELECT LISTAGG(VALOR, ', ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO DESC) V, "
                           "LISTAGG(TIPO, '/') WITHIN GROUP (ORDER BY VALOR) T FROM NORVA_VEN.ITEM");
    ASSERT_EQ(rows.size(), 1u);
    // By descending order number the values run 7, 5, (null), 10, 99. By VALOR the types run B,
    // (null), C, X, and then A, whose key is null.
    EXPECT_EQ(rows[0], (QStringList{"7, 5, 10, 99", "B/C/X/A"})); // null values out; a null key sorts last
}

TEST_F(EmbeddedRun, RownumLimitIsTakenBeforeTheOrderingAndNumbersTheRows)
{
    Exec("INSERT INTO \"NORVA_VEN.PEDIDO\" VALUES (3, 'CAIO', 46373.0)");
    // Two clients qualify, ANA and CAIO. Sorting before limiting would force CAIO, whereas here
    // either may come, so the test checks the count and not the name.
    const auto one = Rows("SELECT P.SEQUENCIAL_PEDIDO, P.CLIENTE FROM NORVA_VEN.PEDIDO P WHERE P.CLIENTE IS NOT NULL AND ROWNUM = 1 "
                          "ORDER BY P.CLIENTE DESC");
    ASSERT_EQ(one.size(), 1u); // one row, whichever comes first; then ordered
    const auto numbered = Rows("SELECT SEQUENCIAL_PEDIDO, ROWNUM N FROM NORVA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO");
    ASSERT_EQ(numbered.size(), 3u);
    QStringList ns;
    for (const auto& r : numbered) ns << r[1];
    // The numbers are given without regard to the final ORDER BY, so which row got which isn't
    // fixed. Sorting them leaves the check that 1, 2 and 3 each occur once.
    ns.sort();
    EXPECT_EQ(ns, (QStringList{"1", "2", "3"}));
}

TEST_F(EmbeddedRun, LimitFromRownumReturnsTheFirstRow)
{
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE ROWNUM = 1").size(), 1u);
    // In Oracle a row gets number 2 only after one has been accepted as number 1, so the condition
    // "= 2" never holds and finds nothing, although the table has two orders.
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE ROWNUM = 2").size(), 0u);
}

} // namespace
