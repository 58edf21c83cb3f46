// Sorted memory tables, list parameters, the re-read row, stored functions and the
// scripted database's dataset rules.
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// The values of one field over every row, in the table's order, as text ("-" for Null).
QString ColumnOrder(TDataSet& t, const QString& field)
{
    QStringList out;
    // The walk below moves the cursor, so the position is saved here and restored after it. A test
    // can then ask for the order between two steps without changing the current record.
    const TBookmark b = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        const Variant v = t.FieldByName(field).Value();
        // Null and '' both become "-", so an empty value still takes a visible place in the joined
        // text instead of leaving a double space.
        out << (v.IsNullOrEmpty() ? QStringLiteral("-") : v.ToString());
    }
    t.GotoBookmark(b);
    return out.join(QLatin1Char(' '));
}

// GRUPO (string), ATIVO (boolean), VALOR (float), ID (integer): rows in ID order.
void MakeSortTable(TMemTable& t)
{
    t.FieldDefs.Add(QStringLiteral("GRUPO"), ftString, 10);
    t.FieldDefs.Add(QStringLiteral("ATIVO"), ftBoolean);
    t.FieldDefs.Add(QStringLiteral("VALOR"), ftFloat);
    t.FieldDefs.Add(QStringLiteral("ID"), ftInteger);
    t.CreateDataSet();
    // The IDs count up in append order, so a list of IDs read after a sort shows both the new
    // order and how ties were settled. The rows hold one tie in each group: 1 and 4 share B, 2 and
    // 5 share A with the same VALOR 10.0, and 3 and 6 have no group.
    t.AppendRecord({QStringLiteral("B"), true, 2.0, 1});
    t.AppendRecord({QStringLiteral("A"), false, 10.0, 2});
    t.AppendRecord({Null, true, 1.0, 3});
    t.AppendRecord({QStringLiteral("B"), false, Null, 4});
    t.AppendRecord({QStringLiteral("A"), true, 10.0, 5});
    // An empty text rather than Null: it must sort level with record 3, so that VALOR (1.0 before
    // 3.0) decides between the two when it is the next key.
    t.AppendRecord({QString(), false, 3.0, 6});
}

} // namespace

// Each case gives a field list and the IDs expected after the sort. Traced for GRUPO;VALOR: the
// empties 3 (1.0) and 6 (3.0) lead, then group A with 2 and 5 tied at 10.0, then group B with 4
// (Null) before 1 (2.0).
TEST(MemTableSort, OrdersByEachFieldWithEmptiesAndFalseFirstAndTiesStable)
{
    struct Case {
        const char* fields;
        const char* ids;
    } cases[] = {
        {"GRUPO", "3 6 2 5 1 4"},        // Null and '' first, ties in append order
        {"ATIVO", "2 4 6 1 3 5"},        // false before true
        {"VALOR", "4 3 1 6 2 5"},        // numbers by value (10 after 3), Null first
        {"GRUPO;VALOR", "3 6 2 5 4 1"},
        {"ATIVO;GRUPO;VALOR", "6 2 4 3 5 1"},
    };
    for (const Case& c : cases) {
        // A new table per case: sorting a table that an earlier case has sorted could settle ties
        // by that order and not by the append order.
        TMemTable t;
        MakeSortTable(t);
        t.SortOnFields(QString::fromLatin1(c.fields));
        // The field list is added to the message, as otherwise a failure inside the loop would not
        // tell which case it came from.
        EXPECT_EQ(ColumnOrder(t, "ID"), QString::fromLatin1(c.ids)) << c.fields;
    }
}

// Checks that a sort is kept up by later posts, and that the cursor follows the record and not the
// row number.
TEST(MemTableSort, KeepsTheOrderAfterAppendsAndEditsAndStaysOnTheRecord)
{
    TMemTable t;
    MakeSortTable(t);
    // Record 5 stands in row 5 and moves to row 6 under VALOR;ID, because 2 and 5 tie at 10.0 and
    // ID decides. A cursor that kept its row number would read 2 afterwards.
    t.Locate("ID", 5);
    t.SortOnFields("VALOR;ID");
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 5);  // still on the same record
    t.Append();
    // 2.5 falls between record 1 (2.0) and record 6 (3.0), so the posted row has to land in the
    // middle and not at the end where Append began it.
    t.FieldByName("VALOR").AsFloat(2.5);
    t.FieldByName("ID").AsInteger(7);
    t.Post();
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 7);  // on the appended record, now in its place
    EXPECT_EQ(ColumnOrder(t, "ID"), "4 3 1 7 6 2 5");
    t.Locate("ID", 4);
    t.Edit();
    // The edit changes the sort key itself: record 4 was first with Null and must go last with
    // 99.0 once posted.
    t.FieldByName("VALOR").AsFloat(99.0);
    t.Post();
    EXPECT_EQ(ColumnOrder(t, "ID"), "3 1 7 6 2 5 4");
    // An empty field list ends the sorting but leaves the rows as they stand. The next record has
    // VALOR 0.0, which would come first under the old order, so finding it last proves that
    // nothing is sorted any more.
    t.SortOnFields("");  // no kept order any more: appends go to the end
    t.AppendRecord({QStringLiteral("Z"), false, 0.0, 8});
    EXPECT_EQ(ColumnOrder(t, "ID"), "3 1 7 6 2 5 4 8");
    // One unknown name is enough to refuse the list, even though GRUPO before it exists.
    EXPECT_THROW(t.SortOnFields("GRUPO;NAO_EXISTE"), EDatabaseError);
}

// By default capitals sort before small letters, so Beta comes ahead of alfa. The second sort
// ignores case and has to settle ties between spellings: Beta stays ahead of beta although beta
// was appended first, which agrees with ties keeping the order the first sort left.
TEST(MemTableSort, CaseInsensitiveText)
{
    TMemTable t;
    t.FieldDefs.Add(QStringLiteral("NOME"), ftString, 10);
    t.CreateDataSet();
    for (const char* n : {"beta", "Alfa", "alfa", "Beta"}) t.AppendRecord({QString::fromLatin1(n)});
    t.SortOnFields("NOME");
    EXPECT_EQ(ColumnOrder(t, "NOME"), "Alfa Beta alfa beta");
    t.SortOnFields("NOME", true);
    EXPECT_EQ(ColumnOrder(t, "NOME"), "Alfa alfa Beta beta");
}

// ---- list parameters

namespace {
// Gives the names in the order they were bound, repeats included, so comparing the whole list
// checks order and count in one step.
QStringList BoundNames(const ExecutedStatement& st)
{
    QStringList n;
    for (const TBoundValue& b : st.Params) n << b.Name;
    return n;
}
} // namespace

// A list parameter is expanded into one numbered placeholder per value. The test uses the list
// twice and also writes its name inside a quoted literal, which must stay untouched.
TEST(ListParams, EachValueIsBoundAndNoneEntersTheText)
{
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.PEDIDO").Returns({"SEQUENCIAL_PEDIDO"}, {{1.0}});
    TQuery q("Data_Base");
    q.Name("Q_Pedidos");
    q.SQL.Add("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO");
    q.SQL.Add("WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN (:SITUACOES)");
    // The doubled quote keeps the second :SITUACOES within literal text, so it is no placeholder.
    // The real one before it must expand to the same three names as on the line above, not to a
    // second set.
    q.SQL.Add("AND (SEQUENCIAL_PEDIDO IN (:SITUACOES) OR 'x'':SITUACOES' = :EMPRESA)");
    q.ParamByName("EMPRESA").AsInteger(3);
    // The three values stand for a plain text, a text with a quote and SQL words in it, and a Null
    // that must keep its place in the list.
    q.ParamByName("SITUACOES").AsList({"A", "O'Brien'); DROP TABLE X; --", Null});
    q.Open();
    const ExecutedStatement& st = db->LastStatement();
    // The SQL lines are joined with CR LF and have no break after the last one. A value found in
    // this text would mean that it had been pasted in instead of bound.
    EXPECT_EQ(st.ServerSQL,
              "SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO\r\n"
              "WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN (:SITUACOES_1, :SITUACOES_2, :SITUACOES_3)\r\n"
              "AND (SEQUENCIAL_PEDIDO IN (:SITUACOES_1, :SITUACOES_2, :SITUACOES_3) OR 'x'':SITUACOES' = :EMPRESA)");
    EXPECT_FALSE(st.ServerSQL.contains("Brien"));
    // Four parameters for six placeholders: EMPRESA and the three items each occur twice in the
    // text but are bound once.
    EXPECT_EQ(BoundNames(st), QStringList({"EMPRESA", "SITUACOES_1", "SITUACOES_2", "SITUACOES_3"}));
    // The items are collected again under the list's own name, in the order they were given, so a
    // test need not know the numbered names.
    const std::vector<Variant> items = st.ParamList("SITUACOES");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], Variant("O'Brien'); DROP TABLE X; --"));
    EXPECT_TRUE(items[2].IsNull());
    // AsList was given no type here, and the item comes out as a string parameter.
    EXPECT_EQ(st.ParamType("SITUACOES_1"), ftString);
    EXPECT_TRUE(db->Describe().contains("(item of list :SITUACOES)"));
}

// Covers the limits of a list: empty, exactly full, one value too many, and a name that collides
// with a numbered item. It ends by giving the same parameter a single value again.
TEST(ListParams, EmptyListMatchesNoRowAndTooLongOrClashingListsAreRefused)
{
    ScopedScriptedDatabase db;
    // No rule is scripted for the DELETE, so statements without a rule have to be let through.
    db->AllowUnmatched(true);
    TQuery q("Data_Base");
    q.SQL.Text("DELETE FROM NORVA.CLAUSULA_IN WHERE NUMERO IN (:LISTA)");
    // An empty IN () is not valid SQL in most databases, so the placeholder becomes NULL. A
    // comparison with NULL is never true, and the DELETE therefore removes nothing, rather than
    // everything or failing.
    q.ParamByName("LISTA").AsList({});
    q.ExecSQL();
    EXPECT_EQ(db->LastStatement().ServerSQL, "DELETE FROM NORVA.CLAUSULA_IN WHERE NUMERO IN (NULL)");
    EXPECT_TRUE(db->LastStatement().Params.empty());

    std::vector<Variant> many;
    // Fills the list to exactly MaxListValues, which must still be accepted; the limit itself is
    // part of the allowed range.
    for (int i = 0; i < TParam::MaxListValues; ++i) many.emplace_back(double(i));
    q.ParamByName("LISTA").AsList(many);
    q.ExecSQL();
    EXPECT_EQ(db->LastStatement().ParamList("LISTA").size(), size_t(TParam::MaxListValues));
    many.emplace_back(1.0e6);
    q.ParamByName("LISTA").AsList(many);
    // The count is taken before the refused call, so that the check after it can tell a refusal
    // made on this side from an error raised after sending.
    const int ran = int(db->Executed().size());
    try {
        q.ExecSQL();
        FAIL() << "no error for a list too long";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("at most 1000")) << e.what();
    }
    EXPECT_EQ(int(db->Executed().size()), ran);  // nothing was sent

    TQuery clash("Data_Base");
    // Expanding :L with two values yields L_1 and L_2, but :L_1 is already a parameter of its own
    // with the value 5. One name would stand for two values, so opening has to fail.
    clash.SQL.Text("SELECT 1 FROM DUAL WHERE X IN (:L) AND Y = :L_1");
    clash.ParamByName("L").AsList({1, 2});
    clash.ParamByName("L_1").AsInteger(5);
    EXPECT_THROW(clash.Open(), EDatabaseError);

    // Setting a single value replaces the long list, and the placeholder goes out under its own
    // name with no number.
    q.ParamByName("LISTA").AsInteger(7);  // a plain value again
    q.ExecSQL();
    EXPECT_EQ(db->LastStatement().ServerSQL, "DELETE FROM NORVA.CLAUSULA_IN WHERE NUMERO IN (:LISTA)");
}

// Runs the expansion against SQLite in memory, to show that the expanded text and its bound items
// are accepted and filter rows on a real engine.
TEST(ListParams, BoundOnARealDatabase)
{
    TDatabase base("Base_Lista");
    base.DriverName("QSQLITE");
    base.LoginPrompt(false);
    base.Params.Add("SERVER NAME=:memory:");
    base.Open();
    base.Execute("CREATE TABLE T (ID INTEGER, NOME VARCHAR(20))");
    // The doubled quote in the literal stores O'x, the text that the first case then looks for
    // through a bound value.
    base.Execute("INSERT INTO T VALUES (1, 'a'), (2, 'b'), (3, 'c'), (4, 'O''x')");
    TQuery q("Base_Lista");
    q.SQL.Text("SELECT ID FROM T WHERE NOME IN (:NOMES) OR ID IN (:IDS) ORDER BY ID");
    struct Case {
        // With IDS empty the first case rests on NOMES alone and finds rows 1 and 4. With both
        // empty, each side of the OR compares with NULL and no row comes back.
        std::vector<Variant> nomes, ids;
        const char* found;
    } cases[] = {
        {{"a", "O'x"}, {}, "1 4"},
        {{}, {2, 3}, "2 3"},
        {{}, {}, ""},
        {{"c"}, {1}, "1 3"},
    };
    for (const Case& c : cases) {
        q.Close();
        // The types are given outright, since an empty list has no value from which a type could
        // be taken.
        q.ParamByName("NOMES").AsList(c.nomes, ftString);
        q.ParamByName("IDS").AsList(c.ids, ftInteger);
        q.Open();
        QStringList ids;
        // Opening places the cursor on the first row, so the loop needs no First.
        for (; !q.Eof(); q.Next()) ids << q.FieldByName("ID").AsString();
        EXPECT_EQ(ids.join(' '), QString::fromLatin1(c.found));
    }
}

// ---- the scripted database: datasets and DDL

TEST(ScriptedDataSets, RulesMatchByDataSetNameAndValues)
{
    // Three rules fit the same SELECT, and the results show that the last registered one whose
    // conditions all hold gives the answer. The general rule therefore comes first, as the
    // fallback for the others.
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").Returns({"N"}, {{"qualquer"}});
    db->OnDataSet("Q_Romaneio").WhenParam("EMPRESA", 2).WhenList("SITUACOES", {"A", "P"}).Returns({"N"}, {{"Q_Romaneio A,P"}});
    db->OnContaining("FROM NORVA_VEN.ROMANEIO").ForDataSet("Q_Outro").Returns({"N"}, {{"outro"}});
    // Opens a new query for each call, so no name, parameter or result carries over from one check
    // to the next.
    auto open = [](const char* name, int empresa, std::vector<Variant> situacoes) {
        TQuery q("Data_Base");
        q.Name(QString::fromLatin1(name));
        q.SQL.Text("SELECT N FROM NORVA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN (:SITUACOES)");
        q.ParamByName("EMPRESA").AsInteger(empresa);
        q.ParamByName("SITUACOES").AsList(situacoes);
        q.Open();
        return q.FieldByName("N").AsString();
    };
    EXPECT_EQ(open("Q_Romaneio", 2, {"A", "P"}), "Q_Romaneio A,P");
    EXPECT_EQ(open("q_romaneio", 2, {"A", "P"}), "Q_Romaneio A,P");  // names case-insensitive
    // The list has to match as a whole: A alone is not A,P, so the general rule answers. The next
    // check fails on EMPRESA in the same way.
    EXPECT_EQ(open("Q_Romaneio", 2, {"A"}), "qualquer");
    EXPECT_EQ(open("Q_Romaneio", 1, {"A", "P"}), "qualquer");
    EXPECT_EQ(open("Q_Outro", 2, {"A", "P"}), "outro");
    EXPECT_EQ(open("", 2, {"A", "P"}), "qualquer");
    // Counts the four opens under this name: two that met the special rule, one of them written in
    // small letters, and two that fell back to the general one.
    EXPECT_EQ(db->ByDataSet("Q_Romaneio").size(), 4u);
    EXPECT_EQ(db->LastStatement().DataSetName, "");
}

// Follows Oracle, where DDL commits whatever the session has open. Each statement carries its own
// outcome, so the test can ask afterwards what became of an UPDATE.
TEST(ScriptedDataSets, DdlCommitsTheOpenTransaction)
{
    ScopedScriptedDatabase db;
    db->OnContaining("UPDATE NORVA_FIN.TITULO_RECEBER").Affects(1);
    db->OnContaining("TABLE NORVA_FIN.TMP_BAIXA").Affects(0);
    db.Database().StartTransaction();
    TQuery q("Data_Base");
    q.SQL.Text("UPDATE NORVA_FIN.TITULO_RECEBER SET SITUACAO = 'B' WHERE 1 = 1");
    q.ExecSQL();
    EXPECT_TRUE(db->LastStatement().Pending());
    // Written in small letters on purpose: it must be recognised as DDL all the same and commit
    // the UPDATE before it.
    q.SQL.Text("drop table NORVA_FIN.TMP_BAIXA");
    q.ExecSQL();
    EXPECT_TRUE(db->Find("UPDATE NORVA_FIN.TITULO_RECEBER")->Committed());
    EXPECT_TRUE(db->LastStatement().Committed());
    q.SQL.Text("UPDATE NORVA_FIN.TITULO_RECEBER SET SITUACAO = 'C' WHERE 1 = 1");
    q.ExecSQL();
    q.SQL.Text("CREATE TABLE NORVA_FIN.TMP_BAIXA (ID NUMBER)");
    q.ExecSQL();
    // The CREATE TABLE has already committed the second UPDATE, so this must not turn any of the
    // four statements into a rolled back one.
    db.Database().Rollback();  // nothing left to roll back
    for (const ExecutedStatement* st : db->FindAll("NORVA_FIN.")) EXPECT_TRUE(st->Committed()) << st->SQL.toStdString();
    // DDL words inside other statements are not DDL.
    db->OnContaining("CREATED_AT").Affects(1);
    db.Database().StartTransaction();
    // CREATED_AT and DROPPED begin with DDL words, but the statement is an UPDATE. It has to stay
    // pending and still be open to a rollback.
    q.SQL.Text("UPDATE X SET CREATED_AT = SYSDATE, DROPPED = 1");
    q.ExecSQL();
    EXPECT_TRUE(db->LastStatement().Pending());
    db.Database().Rollback();
    EXPECT_TRUE(db->LastStatement().RolledBack());
}

// ---- stored functions and the re-read record

TEST(StoredFunctions, HashParametersAndTheResult)
{
    // Parameter names may end in #, so the test follows such names through lookup, call text,
    // binding and parsing.
    ScopedScriptedDatabase db;
    db->OnContaining("NORVA_MAT.F_UNIDADE_COMPRA").WhenParam("SEQUENCIAL_NOTA_ENTRADA#", 77.0).Out("Result", "CX");
    TStoredProc sp("Data_Base");
    sp.StoredProcName("NORVA_MAT.F_UNIDADE_COMPRA");
    // The ptResult parameter makes this a function call: it goes to the left of := in the call
    // text, while the inputs fill the brackets in the order they were created.
    sp.Params.CreateParam(ftString, "Result", ptResult);
    sp.Params.CreateParam(ftFloat, "SEQUENCIAL_NOTA_ENTRADA#", ptInput);
    sp.Params.CreateParam(ftFloat, "CODIGO_MATERIAL#", ptInput);
    sp.ParamByName("sequencial_nota_entrada#").AsFloat(77);
    sp.ParamByName("codigo_material#").AsFloat(1234);
    EXPECT_EQ(sp.CallText(), "BEGIN :Result := NORVA_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA#, :CODIGO_MATERIAL#); END;");
    sp.ExecProc();
    EXPECT_EQ(sp.ParamByName("result").AsString(), "CX");
    const ExecutedStatement& st = db->LastStatement();
    EXPECT_EQ(BoundNames(st), QStringList({"Result", "SEQUENCIAL_NOTA_ENTRADA#", "CODIGO_MATERIAL#"}));
    EXPECT_EQ(st.Param("CODIGO_MATERIAL#"), Variant(1234.0));
    // The # has to be read as part of the name, or it would be left behind after the question
    // mark. The colon of := must not be taken for the start of a placeholder.
    EXPECT_EQ(ParseSQL(sp.CallText()).PositionalSQL, "BEGIN ? := NORVA_MAT.F_UNIDADE_COMPRA(?, ?); END;");
    // A routine's argument is one value: a list is refused, not bound as NULL.
    sp.ParamByName("CODIGO_MATERIAL#").AsList({1, 2});
    // As with the list that is too long, an unchanged count shows that the refusal comes before
    // anything is sent.
    const size_t ran = db->Executed().size();
    EXPECT_THROW(sp.ExecProc(), EDatabaseError);
    EXPECT_EQ(db->Executed().size(), ran);
}

TEST(RefreshRecord, TheServerValuesComeInAndTheRecordIsClean)
{
    // A re-read row replaces both the current and the old values of a record and drops its pending
    // change, without writing to the database.
    ScopedScriptedDatabase db;
    db->OnContaining("FROM NORVA_FIN.TITULO_PAGAR T").Returns({"SEQUENCIAL_TITULO_PAGAR", "VALOR", "ABATIMENTO"}, {{10.0, 100.0, 0.0}});
    // The second query also contains the text of the first rule. The marker rule is registered
    // later and so answers it.
    db->OnContaining("/*PRG #4043*/").Returns({"SEQUENCIAL_TITULO_PAGAR", "VALOR", "ABATIMENTO", "CODIGO_ESPECIE"},
                                               {{10.0, 100.0, 15.0, "DP"}});
    TQuery titulo("Data_Base");
    titulo.SQL.Text("SELECT SEQUENCIAL_TITULO_PAGAR, VALOR, ABATIMENTO FROM NORVA_FIN.TITULO_PAGAR T");
    // With cached updates the posted 90 stays local as a pending change, which the refresh must
    // later discard.
    titulo.CachedUpdates(true);
    titulo.Open();
    titulo.Edit();
    titulo.FieldByName("VALOR").AsFloat(90);
    titulo.Post();
    ASSERT_TRUE(titulo.UpdatesPending());
    // Refreshing during an edit is refused. The dataset is still in edit state after the
    // exception, hence the Cancel that follows; the posted 90 stays pending.
    EXPECT_THROW(({ titulo.Edit(); titulo.RefreshRecordFrom(titulo); }), EDatabaseError);
    titulo.Cancel();

    TQuery leitura("Data_Base");
    leitura.SQL.Text("SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE FROM NORVA_FIN.TITULO_PAGAR T, NORVA_FIN.ESPECIE_TITULO E");
    leitura.Open();
    const size_t before = db->Executed().size();
    // VALOR goes from the pending 90 back to 100 and ABATIMENTO from 0 to 15. CODIGO_ESPECIE has
    // no field in the target and does no harm.
    EXPECT_TRUE(titulo.RefreshRecordFrom(leitura));
    EXPECT_EQ(db->Executed().size(), before);  // nothing written
    EXPECT_DOUBLE_EQ(titulo.FieldByName("VALOR").AsFloat(), 100.0);
    EXPECT_DOUBLE_EQ(titulo.FieldByName("ABATIMENTO").AsFloat(), 15.0);
    EXPECT_FALSE(titulo.UpdatesPending());
    EXPECT_EQ(titulo.UpdateStatus(), usUnmodified);
    // The old value must move along with the current one, as an update that compares with old
    // values would otherwise look for the 0 read at first.
    EXPECT_EQ(titulo.FieldByName("ABATIMENTO").OldValue(), Variant(15.0));

    leitura.Close();
    // Registered last, so this rule answers the next open in place of the row returned before.
    db->OnContaining("/*PRG #4043*/").ReturnsNothing({"SEQUENCIAL_TITULO_PAGAR", "VALOR"});
    leitura.Open();
    EXPECT_FALSE(titulo.RefreshRecordFrom(leitura));  // the row is gone: the record stays
    EXPECT_DOUBLE_EQ(titulo.FieldByName("VALOR").AsFloat(), 100.0);
}
