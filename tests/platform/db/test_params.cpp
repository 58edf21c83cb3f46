// The SQL parameter parser and the parameters of a query.
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

// One row of the parser table. names lists the parameters in order of first appearance, positional
// is the text with a ? for every marker, and server is the text that keeps named markers. The two
// texts differ from sql in places: "X ::= :V" gives "X := ?" in the first and "X := :V" in the
// second.
struct ParseCase {
    const char* sql;
    QStringList names;
    const char* positional;
    const char* server;
};

class ParserRules : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParserRules, FindsExactlyTheParameters)
{
    const ParseCase& c = GetParam();
    const TParsedSQL p = ParseSQL(QString::fromUtf8(c.sql));
    // The SQL is streamed into the three checks because the rows have no names of their own, so a
    // failure would otherwise not show which text broke.
    EXPECT_EQ(p.Names, c.names) << c.sql;
    EXPECT_EQ(p.PositionalSQL, QString::fromUtf8(c.positional)) << c.sql;
    EXPECT_EQ(p.ServerSQL, QString::fromUtf8(c.server)) << c.sql;
}

// Where no parameter is found, both output texts must still be exact: comments, literals and line
// breaks come through unchanged, and a doubled colon shrinks to one outside a comment but stays
// doubled inside it.
INSTANTIATE_TEST_SUITE_P(Bde, ParserRules, ::testing::Values(
    ParseCase{"SELECT * FROM T WHERE A = :A", {"A"}, "SELECT * FROM T WHERE A = ?", "SELECT * FROM T WHERE A = :A"},
    // one parameter per name, case-insensitive, first spelling kept
    ParseCase{"WHERE A = :Codigo OR B = :CODIGO OR C = :codigo", {"Codigo"}, "WHERE A = ? OR B = ? OR C = ?",
              "WHERE A = :Codigo OR B = :CODIGO OR C = :codigo"},
    ParseCase{"WHERE A = :A AND B = :B AND C = :A", {"A", "B"}, "WHERE A = ? AND B = ? AND C = ?",
              "WHERE A = :A AND B = :B AND C = :A"},
    // "::" is a literal colon (PL/SQL assignments are written "::=")
    ParseCase{"BEGIN X ::= :V; END;", {"V"}, "BEGIN X := ?; END;", "BEGIN X := :V; END;"},
    // ":=" is not a parameter
    ParseCase{"BEGIN X := 1; END;", {}, "BEGIN X := 1; END;", "BEGIN X := 1; END;"},
    // nothing inside literals, quoted identifiers or comments
    ParseCase{"SELECT TO_CHAR(D,'HH24:MI') FROM T WHERE A = ':B'", {}, "SELECT TO_CHAR(D,'HH24:MI') FROM T WHERE A = ':B'",
              "SELECT TO_CHAR(D,'HH24:MI') FROM T WHERE A = ':B'"},
    ParseCase{"SELECT 'it''s :X' FROM T WHERE A = :A", {"A"}, "SELECT 'it''s :X' FROM T WHERE A = ?",
              "SELECT 'it''s :X' FROM T WHERE A = :A"},
    ParseCase{"SELECT \"A:B\" FROM T", {}, "SELECT \"A:B\" FROM T", "SELECT \"A:B\" FROM T"},
    ParseCase{"SELECT 1 -- :X\nFROM T WHERE A = :Y", {"Y"}, "SELECT 1 -- :X\nFROM T WHERE A = ?", "SELECT 1 -- :X\nFROM T WHERE A = :Y"},
    ParseCase{"SELECT /* :X */ 1 FROM T", {}, "SELECT /* :X */ 1 FROM T", "SELECT /* :X */ 1 FROM T"},
    // a switched-off stretch keeps its doubled colons untouched inside the comment
    ParseCase{"WHERE 1=1 /*CRITERIO-01(R) AND A = ::A CRITERIO-01(R)*/", {},
              "WHERE 1=1 /*CRITERIO-01(R) AND A = ::A CRITERIO-01(R)*/", "WHERE 1=1 /*CRITERIO-01(R) AND A = ::A CRITERIO-01(R)*/"},
    // positional and quoted names
    ParseCase{"SELECT X FROM T WHERE K = :1", {"1"}, "SELECT X FROM T WHERE K = ?", "SELECT X FROM T WHERE K = :1"},
    ParseCase{"WHERE A = :\"Meu Nome\"", {"Meu Nome"}, "WHERE A = ?", "WHERE A = :\"Meu Nome\""},
    // names run over letters, digits, _, $, #
    ParseCase{"WHERE A=:P_1$#+1", {"P_1$#"}, "WHERE A=?+1", "WHERE A=:P_1$#+1"},
    // a lone colon at the end stays
    ParseCase{"SELECT ':' || X FROM T WHERE Y = 1 :", {}, "SELECT ':' || X FROM T WHERE Y = 1 :", "SELECT ':' || X FROM T WHERE Y = 1 :"}));

// Placeholders has one entry per marker in the text, holding an index into Names. Here the third
// marker, :x, is the first name in another case, so the entries are 0, 1, 0 while Names has two
// elements.
TEST(Parser, PlaceholdersPointAtTheirParameter)
{
    const TParsedSQL p = ParseSQL(QStringLiteral("A = :X AND B = :Y AND C = :x"));
    ASSERT_EQ(p.Placeholders.size(), 3u);
    EXPECT_EQ(p.Placeholders[0], 0);
    EXPECT_EQ(p.Placeholders[1], 1);
    EXPECT_EQ(p.Placeholders[2], 0);
}

TEST(Parser, TwentyThousandNamesEachFoundOnceWhateverTheirCase)
{
    QStringList itens;
    // A single arg(i) replaces both %1 marks, so i = 5 adds ":p5, :P5". That makes two markers but
    // one name for each i, hence 40000 placeholders over 20000 names.
    for (int i = 0; i < 20000; ++i) itens << QStringLiteral(":p%1, :P%1").arg(i);
    const QString sql = QStringLiteral("SELECT 1 FROM DUAL WHERE X IN (") + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
    const TParsedSQL p = ParseSQL(sql);
    ASSERT_EQ(p.Names.size(), 20000);
    ASSERT_EQ(p.Placeholders.size(), 40000u);
    // The markers of number i sit at positions 2i and 2i + 1, so 39998 and 39999 are the two
    // spellings of p19999 and both must point at name 19999.
    EXPECT_EQ(p.Placeholders[39999], 19999);
    EXPECT_EQ(p.Placeholders[39998], 19999);
    TQuery q;
    q.SQL.Text(sql);
    ASSERT_EQ(q.ParamCount(), 20000);
    q.ParamByName(QStringLiteral("P12345")).AsInteger(7);
    // Numbering starts at p0, so a name's number is also its index in Params. The value set
    // through the upper-case spelling must land in the parameter first written in lower case.
    EXPECT_EQ(q.Params[12345].Value(), Variant(7));
    // A renamed parameter is still found by its new name, never by the old one.
    q.Params[3].Name(QStringLiteral("OUTRO"));
    // The addresses are compared, so FindParam has to hand out the element held in Params and not
    // a copy. Renaming through that element must also reach whatever the lookup by name relies on.
    EXPECT_EQ(q.FindParam(QStringLiteral("outro")), &q.Params[3]);
    EXPECT_EQ(q.FindParam(QStringLiteral("p3")), nullptr);
    // Re-setting the text keeps the values of same-named parameters.
    q.SQL.Text(sql + QStringLiteral(" AND Y = :p12345"));
    // The longer text repeats a known name, so the reparse must match it to the existing parameter
    // and carry the 7 over.
    EXPECT_EQ(q.ParamByName(QStringLiteral("p12345")).Value(), Variant(7));
}

TEST(QueryParams, SettingTheSqlReparsesAndKeepsSameNamedValues)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT * FROM T WHERE A = :A"));
    // The value is given between the two Add calls, so it exists before the second parse and is
    // lost if that parse simply builds a new list.
    q.ParamByName(QStringLiteral("A")).AsFloat(5);
    q.SQL.Add(QStringLiteral("AND B = :b"));
    ASSERT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.Params[0].Name(), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(q.Params[0].AsFloat(), 5.0);
    EXPECT_EQ(q.Params[0].DataType(), ftFloat);
    // :b first appears in the second line and has no earlier value to inherit, so it starts
    // unbound. This is different from a null, which counts as bound.
    EXPECT_FALSE(q.Params[1].Bound());
    EXPECT_TRUE(q.HasParam(QStringLiteral("B")));
    EXPECT_FALSE(q.HasParam(QStringLiteral("C")));
    q.SQL.Clear();
    EXPECT_EQ(q.ParamCount(), 0);
}

TEST(QueryParams, LinesCanBeReadSetInsertedAndDeleted)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT A"));
    q.SQL.Add(QStringLiteral("FROM T"));
    q.SQL.Insert(1, QStringLiteral(", :B B"));
    EXPECT_EQ(q.SQL.Count(), 3);
    EXPECT_EQ(q.SQL[1], QStringLiteral(", :B B"));
    EXPECT_TRUE(q.HasParam(QStringLiteral("B")));
    // Assigning through the index must trigger a reparse just as Insert does: B has to disappear
    // and C appear without any further call on the query.
    q.SQL[1] = QStringLiteral(", :C C");
    EXPECT_FALSE(q.HasParam(QStringLiteral("B")));
    EXPECT_TRUE(q.HasParam(QStringLiteral("C")));
    q.SQL.Delete(1);
    // Text() ends every line with CR LF, the last one included. The statement sent to the driver
    // has no such ending, as EveryChangeOfTheLinesReachesTheNextRun shows.
    EXPECT_EQ(q.SQL.Text(), QStringLiteral("SELECT A\r\nFROM T\r\n"));
    // Two lines remain, so the valid indexes are 0 and 1 and 5 must raise an error instead of
    // being ignored.
    EXPECT_THROW(q.SQL.Delete(5), EListError);
    // Both LF and CR LF separate lines, and a last line without an ending still counts, which
    // gives X, Y and Z.
    q.SQL.Text(QStringLiteral("X\nY\r\nZ"));
    EXPECT_EQ(q.SQL.Count(), 3);
}

// The two lookups differ on an unknown name: ParamByName throws with the name in the message,
// while FindParam returns a null pointer the caller has to check.
TEST(QueryParams, UnknownParameterNameIsAClearError)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT 1 FROM DUAL WHERE 1 = :UM"));
    try {
        q.ParamByName(QStringLiteral("DOIS"));
        FAIL() << "expected EDatabaseError";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Parameter 'DOIS' not found"));
    }
    EXPECT_EQ(q.FindParam(QStringLiteral("DOIS")), nullptr);
}

TEST(QueryParams, TypedValuesAndNulls)
{
    TParam p(QStringLiteral("X"));
    EXPECT_FALSE(p.Bound());
    // Half a day added to the date means noon. AsDateTime keeps it, whereas AsDate below must cut
    // it off, so the value read back equals plain midnight of the same day.
    p.AsDateTime(EncodeDate(2024, 2, 29) + 0.5);
    EXPECT_EQ(p.DataType(), ftDateTime);
    p.AsDate(EncodeDate(2024, 2, 29) + 0.5);
    EXPECT_EQ(p.DataType(), ftDate);
    EXPECT_DOUBLE_EQ(p.AsDateTime().Days(), EncodeDate(2024, 2, 29).Days());
    p.DataType(ftFloat);
    // Clear makes a bound null and leaves the type alone. The type matters because the null value
    // cannot tell the driver what kind of column it is meant for.
    p.Clear();
    EXPECT_TRUE(p.Bound());
    EXPECT_TRUE(p.IsNull());
    EXPECT_EQ(p.DataType(), ftFloat);
    // The length is passed explicitly because the data begins with a zero byte; taken as a C
    // string it would have length 0.
    p.AsBlob(QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(p.DataType(), ftBlob);
    EXPECT_EQ(p.AsBlob().size(), 3);
    p.AsMemo(QStringLiteral("texto longo"));
    EXPECT_EQ(p.DataType(), ftMemo);
    TParam v(QStringLiteral("V"));
    // On a parameter without a type, Value takes one from the variant, here ftFloat. The text
    // assigned next changes the value but not that type.
    v.Value(Variant(3.5));
    EXPECT_EQ(v.DataType(), ftFloat);
    v.Value(Variant(QStringLiteral("x")));
    EXPECT_EQ(v.DataType(), ftFloat) << "an explicit type stays";
}

TEST(QueryParams, ParameterNeverSetIsReportedByNameAndNothingRuns)
{
    ScopedScriptedDatabase db;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET SITUACAO = :SITUACAO"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    // One of the two parameters is given a value, so the error must pick out the one that is
    // missing.
    q.ParamByName(QStringLiteral("SITUACAO")).AsString(QStringLiteral("F"));
    try {
        q.ExecSQL();
        FAIL() << "expected EDatabaseError";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No value for parameter 'SEQUENCIAL_ROMANEIO'"));
    }
    // An empty list shows that the check for missing values comes before anything is handed to the
    // driver.
    EXPECT_TRUE(db->Executed().empty());
}

TEST(QueryParams, BoundValuesReachTheDriverWithTheirTypes)
{
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("INSERT INTO X")).Affects(1);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("INSERT INTO X (A, B, C, D) VALUES (:A, :B, :C, :A)"));
    q.ParamByName(QStringLiteral("a")).AsFloat(1.5);
    // The type is set before Clear so that the null reaches the driver as a ftDateTime, which the
    // ParamType check below confirms.
    q.ParamByName(QStringLiteral("B")).DataType(ftDateTime);
    q.ParamByName(QStringLiteral("B")).Clear();
    q.ParamByName(QStringLiteral("C")).AsString(QStringLiteral("texto"));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    const ExecutedStatement& st = db->LastStatement();
    // :A stands twice in the statement but is delivered once, so four markers give three
    // parameters.
    ASSERT_EQ(st.Params.size(), 3u);
    EXPECT_EQ(st.Param(QStringLiteral("A")), Variant(1.5));
    EXPECT_TRUE(st.Param(QStringLiteral("B")).IsNull());
    EXPECT_EQ(st.ParamType(QStringLiteral("B")), ftDateTime);
    EXPECT_EQ(st.Param(QStringLiteral("C")), Variant(QStringLiteral("texto")));
}

// A query run again sends its text as it is now, whichever way its lines were changed
// since the last run, and the parameters of that text.
TEST(QueryParams, EveryChangeOfTheLinesReachesTheNextRun)
{
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("UPDATE T")).Affects(1);
    // One way of changing the lines: change is applied between two runs, sent is the exact text
    // the second run must deliver, with lines joined by CR LF and none after the last, and params
    // is in order of appearance.
    struct Caso {
        const char* what;
        std::function<void(TSQLStrings&)> change;
        const char* sent;
        QStringList params; // the text's parameters, each given 2 for the second run
    };
    const Caso casos[] = {
        {"a line set", [](TSQLStrings& l) { l[1] = QStringLiteral("WHERE B = :B"); }, "UPDATE T SET X = 1\r\nWHERE B = :B", {"B"}},
        {"a line added", [](TSQLStrings& l) { l.Add(QStringLiteral("AND C = :C")); }, "UPDATE T SET X = 1\r\nWHERE A = :A\r\nAND C = :C", {"A", "C"}},
        {"a line inserted", [](TSQLStrings& l) { l.Insert(1, QStringLiteral(", Y = :Y")); }, "UPDATE T SET X = 1\r\n, Y = :Y\r\nWHERE A = :A", {"Y", "A"}},
        {"a line deleted", [](TSQLStrings& l) { l.Delete(1); }, "UPDATE T SET X = 1", {}},
        {"the text set", [](TSQLStrings& l) { l.Text(QStringLiteral("UPDATE T SET X = :X")); }, "UPDATE T SET X = :X", {"X"}},
        {"the same text set again", [](TSQLStrings& l) { l.Text(QStringLiteral("UPDATE T SET X = 1\nWHERE A = :A")); }, "UPDATE T SET X = 1\r\nWHERE A = :A", {"A"}},
        {"cleared and refilled", [](TSQLStrings& l) { l.Clear(); l.Add(QStringLiteral("UPDATE T SET Z = :Z")); }, "UPDATE T SET Z = :Z", {"Z"}},
        {"changed inside an update",
         [](TSQLStrings& l) {
             // Between BeginUpdate and EndUpdate two changes are made as one. After EndUpdate the
             // new parameter must already exist, because the test looks up W before running the
             // query.
             l.BeginUpdate();
             l[0] = QStringLiteral("UPDATE T SET W = :W");
             l.Delete(1);
             l.EndUpdate();
         },
         "UPDATE T SET W = :W", {"W"}},
        {"assigned from other lines", [](TSQLStrings& l) { l = QStringList{QStringLiteral("UPDATE T SET V = :V")}; }, "UPDATE T SET V = :V", {"V"}},
    };
    for (const Caso& c : casos) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE T SET X = 1"));
        q.SQL.Add(QStringLiteral("WHERE A = :A"));
        q.ParamByName(QStringLiteral("A")).AsInteger(1);
        q.ExecSQL();
        // The first run is needed for the case to mean anything: it makes the query use the old
        // text once, so a statement kept from that run would show up in the second.
        ASSERT_EQ(db->LastStatement().SQL, QStringLiteral("UPDATE T SET X = 1\r\nWHERE A = :A")) << c.what;
        c.change(q.SQL);
        // The first run used 1 and this one uses 2, so a leftover value is noticed even where the
        // text is unchanged, as in "the same text set again".
        for (const QString& p : c.params) q.ParamByName(p).AsInteger(2);
        q.ExecSQL();
        const ExecutedStatement& st = db->LastStatement();
        EXPECT_EQ(st.SQL, QString::fromUtf8(c.sent)) << c.what;
        // This must stop the test on a mismatch, since the loop below indexes c.params by the
        // number of parameters sent.
        ASSERT_EQ(st.Params.size(), size_t(c.params.size())) << c.what;
        for (size_t i = 0; i < st.Params.size(); ++i) {
            EXPECT_EQ(st.Params[i].Name, c.params[qsizetype(i)]) << c.what;
            EXPECT_EQ(st.Params[i].Value, Variant(2)) << c.what;
        }
    }
}

} // namespace

// An out parameter a block leaves null (or one never given) reads as zero where a number
// is asked, as a field does; the text is empty; a value that is not a number still fails.
TEST(ParamValues, ANullReadsAsZeroWhereANumberIsAsked)
{
    TParam p;
    p.Value(Variant(Null));
    EXPECT_EQ(p.AsInteger(), 0);
    EXPECT_EQ(p.AsLargeInt(), 0);
    EXPECT_DOUBLE_EQ(p.AsFloat(), 0.0);
    EXPECT_FALSE(p.AsBoolean());
    EXPECT_DOUBLE_EQ(p.AsDateTime().value, 0.0);
    EXPECT_EQ(p.AsString(), QString());
    // Text holding a number is converted on reading, so "12" gives 12. "doze" is neither null nor
    // a number, and falling back to zero there would hide bad data.
    p.Value(Variant(QStringLiteral("12")));
    EXPECT_EQ(p.AsInteger(), 12);
    p.Value(Variant(QStringLiteral("doze")));
    EXPECT_THROW(p.AsInteger(), EConvertError);
    // The second argument is what a null turns into. When it is left out the default is zero, and
    // a value that can be converted, such as "1", ignores it.
    EXPECT_EQ(VarToIntDef(Variant(Null), 7), 7);
    EXPECT_DOUBLE_EQ(VarToFloatDef(Variant()), 0.0);
    EXPECT_EQ(VarToIntDef(Variant(QStringLiteral("1"))), 1);
}
