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
    const TBookmark b = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        const Variant v = t.FieldByName(field).Value();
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
    t.AppendRecord({QStringLiteral("B"), true, 2.0, 1});
    t.AppendRecord({QStringLiteral("A"), false, 10.0, 2});
    t.AppendRecord({Null, true, 1.0, 3});
    t.AppendRecord({QStringLiteral("B"), false, Null, 4});
    t.AppendRecord({QStringLiteral("A"), true, 10.0, 5});
    t.AppendRecord({QString(), false, 3.0, 6});
}

} // namespace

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
        TMemTable t;
        MakeSortTable(t);
        t.SortOnFields(QString::fromLatin1(c.fields));
        EXPECT_EQ(ColumnOrder(t, "ID"), QString::fromLatin1(c.ids)) << c.fields;
    }
}

TEST(MemTableSort, KeepsTheOrderAfterAppendsAndEditsAndStaysOnTheRecord)
{
    TMemTable t;
    MakeSortTable(t);
    t.Locate("ID", 5);
    t.SortOnFields("VALOR;ID");
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 5);  // still on the same record
    t.Append();
    t.FieldByName("VALOR").AsFloat(2.5);
    t.FieldByName("ID").AsInteger(7);
    t.Post();
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 7);  // on the appended record, now in its place
    EXPECT_EQ(ColumnOrder(t, "ID"), "4 3 1 7 6 2 5");
    t.Locate("ID", 4);
    t.Edit();
    t.FieldByName("VALOR").AsFloat(99.0);
    t.Post();
    EXPECT_EQ(ColumnOrder(t, "ID"), "3 1 7 6 2 5 4");
    t.SortOnFields("");  // no kept order any more: appends go to the end
    t.AppendRecord({QStringLiteral("Z"), false, 0.0, 8});
    EXPECT_EQ(ColumnOrder(t, "ID"), "3 1 7 6 2 5 4 8");
    EXPECT_THROW(t.SortOnFields("GRUPO;NAO_EXISTE"), EDatabaseError);
}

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
