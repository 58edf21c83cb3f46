// Dataset state, navigation, events, fields and data sources.
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

// A memory table with CODIGO (float), NOME (string 20), DATA (date-time) and three rows.
void MakeTable(TMemTable& t)
{
    // The name matters: error messages begin with it, and later tests compare them as "T: ...".
    t.Name(QStringLiteral("T"));
    t.FieldDefs.Add(QStringLiteral("CODIGO"), ftFloat);
    t.FieldDefs.Add(QStringLiteral("NOME"), ftString, 20);
    t.FieldDefs.Add(QStringLiteral("DATA"), ftDateTime);
    t.CreateDataSet();
    t.AppendRecord({1.0, QStringLiteral("Ana"), EncodeDate(2024, 1, 10)});
    t.AppendRecord({2.0, QStringLiteral("Bruno"), EncodeDate(2024, 1, 11)});
    // This row differs on purpose: its date is Null and its name starts with a small letter, which
    // the locate, filter and case tests rely on.
    t.AppendRecord({3.0, QStringLiteral("carla"), Null});
    // Appending leaves the cursor on the last record, while the tests expect to start on Ana.
    t.First();
}

// Records every event of a dataset in order.
struct EventLog {
    QStringList events;
    void Attach(TDataSet& ds)
    {
        // Builds a handler that notes its own event name. Assigning it takes over the event, so a
        // handler set before Attach no longer runs. Filter and calculation callbacks are not
        // logged.
        auto rec = [this](const char* name) { return [this, name](TDataSet*) { events.append(QLatin1String(name)); }; };
        ds.BeforeOpen = rec("BeforeOpen");
        ds.AfterOpen = rec("AfterOpen");
        ds.BeforeClose = rec("BeforeClose");
        ds.AfterClose = rec("AfterClose");
        ds.BeforeScroll = rec("BeforeScroll");
        ds.AfterScroll = rec("AfterScroll");
        ds.BeforeInsert = rec("BeforeInsert");
        ds.AfterInsert = rec("AfterInsert");
        ds.OnNewRecord = rec("OnNewRecord");
        ds.BeforeEdit = rec("BeforeEdit");
        ds.AfterEdit = rec("AfterEdit");
        ds.BeforePost = rec("BeforePost");
        ds.AfterPost = rec("AfterPost");
        ds.BeforeCancel = rec("BeforeCancel");
        ds.AfterCancel = rec("AfterCancel");
        ds.BeforeDelete = rec("BeforeDelete");
        ds.AfterDelete = rec("AfterDelete");
    }
    QString Take()
    {
        // Reading also clears the log, so each check sees just the events since the one before.
        const QString s = events.join(QLatin1Char(','));
        events.clear();
        return s;
    }
};

// Eof and Bof report that a move ran past an end, not that the cursor stands on the last or first
// row.
TEST(DataSetNavigation, EofBofRecNoAndTheLastRowAfterEof)
{
    TMemTable t;
    MakeTable(t);
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.RecNo(), 1);
    int walked = 0;
    while (!t.Eof()) {
        ++walked;
        // The third call finds no further row: it sets Eof and leaves the cursor on row 3. The
        // loop therefore counts 3, and carla can still be read after it.
        t.Next();
    }
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("carla")) << "after Eof the last row is read";
    EXPECT_EQ(t.RecNo(), 3);
    // Going to a row by number clears Eof again.
    t.RecNo(2);
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 2);
    EXPECT_FALSE(t.Eof());
    EXPECT_FALSE(t.Bof());
    t.Prior();
    // From row 2 the first Prior reaches row 1 and the second cannot move, which is what sets Bof
    // here.
    t.Prior();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 1);
    t.Last();
    EXPECT_TRUE(t.Eof());
    // Returns the distance really travelled: from row 3 there are two rows to go back, so -5 gives
    // -2.
    EXPECT_EQ(t.MoveBy(-5), -2);
    EXPECT_TRUE(t.Bof());
}

// With no rows the record number is 0 and a field reads as Null, or as 0.0 when asked for a
// number. Reading is harmless, but Delete has nothing to remove and raises.
TEST(DataSetNavigation, EmptyDatasetIsBothEofAndBof)
{
    TMemTable t;
    t.FieldDefs.Add(QStringLiteral("A"), ftFloat);
    t.CreateDataSet();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("A")).IsNull());
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("A")).AsFloat(), 0.0);
    EXPECT_THROW(t.Delete(), EDatabaseError);
}

// Row numbers are checked after the calls because Locate moves the cursor when it finds a row,
// while Lookup returns a value and stays.
TEST(DataSetNavigation, LocateByOneAndSeveralFields)
{
    TMemTable t;
    MakeTable(t);
    EXPECT_TRUE(t.Locate(QStringLiteral("CODIGO"), 2));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.Locate(QStringLiteral("CODIGO"), QStringLiteral("3")) ) << "text key on a number field";
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_FALSE(t.Locate(QStringLiteral("NOME"), QStringLiteral("CARLA")));
    EXPECT_EQ(t.RecNo(), 3) << "a failed locate does not move";
    EXPECT_TRUE(t.Locate(QStringLiteral("NOME"), QStringLiteral("CARLA"), {loCaseInsensitive}));
    // loPartialKey accepts a key that the value starts with, so Bru finds Bruno.
    EXPECT_TRUE(t.Locate(QStringLiteral("NOME"), QStringLiteral("Bru"), {loPartialKey}));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.Locate(QStringLiteral("CODIGO;NOME"), std::vector<Variant>{1, QStringLiteral("Ana")}));
    EXPECT_EQ(t.RecNo(), 1);
    // Both values exist in the table, but in different rows; all keys must match within one row.
    EXPECT_FALSE(t.Locate(QStringLiteral("CODIGO;NOME"), std::vector<Variant>{1, QStringLiteral("Bruno")}));
    // A Null key finds a Null value, unlike an SQL comparison, where Null equals nothing.
    EXPECT_TRUE(t.Locate(QStringLiteral("DATA"), Null));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.Lookup(QStringLiteral("CODIGO"), 2, QStringLiteral("NOME")), Variant(QStringLiteral("Bruno")));
    EXPECT_EQ(t.RecNo(), 3) << "Lookup does not move";
    // A miss gives Null and no error, so the caller cannot tell it from a row whose field is
    // empty.
    EXPECT_TRUE(t.Lookup(QStringLiteral("CODIGO"), 9, QStringLiteral("NOME")).IsNull());
}

// A bookmark belongs to the record, not to its row number, and becomes invalid when that record is
// deleted.
TEST(DataSetNavigation, BookmarksSurviveInsertsAndDieWithTheirRecord)
{
    TMemTable t;
    MakeTable(t);
    t.RecNo(2);
    TBookmark b = t.GetBookmark();
    t.First();
    // Inserting before Ana pushes Bruno from row 2 to row 3. The bookmark must still lead to
    // Bruno, now at 3.
    t.Insert();
    t.FieldByName(QStringLiteral("CODIGO")).AsFloat(0);
    t.Post();
    EXPECT_EQ(t.RecNo(), 1);
    ASSERT_TRUE(t.BookmarkValid(b));
    t.GotoBookmark(b);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Bruno"));
    EXPECT_EQ(t.RecNo(), 3);
    t.Delete();
    EXPECT_FALSE(t.BookmarkValid(b));
    EXPECT_THROW(t.GotoBookmark(b), EDatabaseError);
    // Freeing works on a bookmark whose record is gone, and it resets the variable to null.
    t.FreeBookmark(b);
    EXPECT_TRUE(b.IsNull());
}

// Pins down the exact event order for each operation. Code that hangs work on these events depends
// on it, so a changed order is a changed contract.
TEST(DataSetEvents, OrderOfOpenEditPostInsertCancelDelete)
{
    TMemTable t;
    t.FieldDefs.Add(QStringLiteral("A"), ftFloat);
    EventLog log;
    // Attached before the table is created, so that the opening events are caught as well.
    log.Attach(t);
    t.CreateDataSet();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeOpen,AfterOpen")) << "no AfterScroll on an empty open";
    t.Append();
    // OnNewRecord comes between the two scroll events and before AfterInsert, so defaults are in
    // place when the later handlers run.
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"));
    t.FieldByName(QStringLiteral("A")).AsFloat(1);
    t.Post();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforePost,AfterPost"));
    t.Edit();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeEdit,AfterEdit"));
    t.Cancel();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeCancel,AfterCancel"));
    t.Insert();
    // Empties the log: the insert events were checked above, and the next check is about Cancel
    // alone.
    log.Take();
    t.Cancel();
    // Cancelling an insert moves the cursor from the dropped record back to an existing one, hence
    // the AfterScroll that a cancelled edit does not have.
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeCancel,AfterCancel,AfterScroll"));
    t.Delete();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeDelete,BeforeScroll,AfterDelete,AfterScroll"));
    t.Close();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeClose,AfterClose"));
}

// Moving away ends an open edit first. Whether it is posted or cancelled depends on whether a
// field was changed.
TEST(DataSetEvents, ScrollingInEditStatePostsAModifiedRecord)
{
    TMemTable t;
    MakeTable(t);
    EventLog log;
    log.Attach(t);
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("Ana Maria"));
    t.Next();
    // The post is complete before BeforeScroll, so a failing post stops the move.
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeEdit,AfterEdit,BeforePost,AfterPost,BeforeScroll,AfterScroll"));
    // Going back proves that the change was stored. This move logs events too, which is why the
    // log is emptied before the next part.
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana Maria"));
    // an unmodified edit is cancelled instead
    log.Take();
    t.Edit();
    t.Next();
    EXPECT_EQ(log.Take(), QStringLiteral("BeforeEdit,AfterEdit,BeforeCancel,AfterCancel,BeforeScroll,AfterScroll"));
}

// Abort raises EAbort, and the record stays in edit with the typed values, so the user can correct
// it and post again.
TEST(DataSetEvents, AbortInBeforePostKeepsTheEditAndItsValues)
{
    TMemTable t;
    MakeTable(t);
    // Lets one handler refuse the first Post and accept the second, so both act on the same edit.
    bool refuse = true;
    t.BeforePost = [&refuse](TDataSet*) { if (refuse) Abort(); };
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("Outro"));
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_TRUE(t.Modified());
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Outro"));
    // The old value stays the one read before the edit until the post goes through.
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).OldValue(), Variant(QStringLiteral("Ana")));
    refuse = false;
    t.Post();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Outro"));
}

// Each Before event may veto its operation, and state, row count and position then stay as they
// were.
TEST(DataSetEvents, AbortInOtherBeforeEventsKeepsTheState)
{
    TMemTable t;
    MakeTable(t);
    t.BeforeEdit = [](TDataSet*) { Abort(); };
    EXPECT_THROW(t.Edit(), EAbort);
    EXPECT_EQ(t.State(), dsBrowse);
    t.BeforeInsert = [](TDataSet*) { Abort(); };
    EXPECT_THROW(t.Append(), EAbort);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 3);
    t.BeforeDelete = [](TDataSet*) { Abort(); };
    EXPECT_THROW(t.Delete(), EAbort);
    EXPECT_EQ(t.RecordCount(), 3);
    // The handlers set above stay in place but do not disturb this step: Next in browse state
    // neither edits, inserts nor deletes.
    t.BeforeScroll = [](TDataSet*) { Abort(); };
    EXPECT_THROW(t.Next(), EAbort);
    EXPECT_EQ(t.RecNo(), 1);
}

// Values written by OnNewRecord count as defaults, not as user input. A record nobody touched is
// therefore dropped on leaving instead of being stored.
TEST(DataSetEvents, OnNewRecordDefaultsDoNotMarkTheRecordModified)
{
    TMemTable t;
    MakeTable(t);
    t.OnNewRecord = [](TDataSet* ds) { ds->FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("novo")); };
    t.Append();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("novo"));
    EXPECT_FALSE(t.Modified());
    // Had the default marked the record as modified, this move would post it and the count would
    // be 4.
    t.First(); // unmodified insert is cancelled
    EXPECT_EQ(t.RecordCount(), 3);
}

// A field can be written in edit or insert state. The refusal happens before the value is stored,
// and the message names the dataset.
TEST(DataSetFields, WritingWhileBrowsingIsRefusedAndChangesNothing)
{
    TMemTable t;
    MakeTable(t);
    try {
        t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("x"));
        // Reached when no exception came; without it the test would pass silently.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("T: Dataset not in edit or insert mode"));
    }
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(t.State(), dsBrowse);
}

// A wrong field name must not disturb the edit in progress: the state and the value written just
// before both stay.
TEST(DataSetFields, UnknownFieldNamesTheFieldAndChangesNothing)
{
    TMemTable t;
    MakeTable(t);
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("x"));
    try {
        t.FieldByName(QStringLiteral("NAO_EXISTE")).AsString(QStringLiteral("y"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Field 'NAO_EXISTE' not found"))) << e.what();
    }
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("x"));
    // FindField answers an unknown name with nullptr where FieldByName raises, so it suits code
    // that can do without the field.
    EXPECT_EQ(t.FindField(QStringLiteral("NAO_EXISTE")), nullptr);
    // Fields counts from 0, so index 1 is NOME. Comparing addresses shows that both ways lead to
    // the same field object.
    EXPECT_EQ(&t.FieldByName(QStringLiteral("nome")), &t.Fields[1]) << "names are case-insensitive";
}

// The text is converted before the field is touched, so a failed conversion leaves the old value
// and does not even mark the record as modified.
TEST(DataSetFields, BadConversionRaisesAndKeepsTheOldValue)
{
    TMemTable t;
    MakeTable(t);
    t.Edit();
    EXPECT_THROW(t.FieldByName(QStringLiteral("CODIGO")).AsString(QStringLiteral("abc")), EConvertError);
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO")).AsFloat(), 1.0);
    EXPECT_FALSE(t.Modified());
    // Well formed as day, month and year, but February has no 31st day; it is refused and not
    // carried over into March.
    EXPECT_THROW(t.FieldByName(QStringLiteral("DATA")).AsString(QStringLiteral("31/02/2024")), EConvertError);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DATA")).AsDateTime(), EncodeDate(2024, 1, 10));
    // Numbers in text use the decimal comma, so 12,5 is read as 12.5.
    t.FieldByName(QStringLiteral("CODIGO")).AsString(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("CODIGO")).AsFloat(), 12.5);
}

// After Close, moving, editing, counting and asking for a field all raise the library's own error
// instead of reading rows that are gone.
TEST(DataSetFields, ClosedDatasetIsAClearError)
{
    TMemTable t;
    MakeTable(t);
    TField& f = t.FieldByName(QStringLiteral("NOME"));
    (void)f;
    t.Close();
    EXPECT_FALSE(t.Active());
    try {
        t.Next();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("T: Cannot perform this operation on a closed dataset"));
    }
    EXPECT_THROW(t.Edit(), EDatabaseError);
    EXPECT_THROW(t.RecordCount(), EDatabaseError);
    // These fields were made from FieldDefs and cannot be looked up while the table is closed;
    // fields added with AddField can, as a later test shows.
    EXPECT_THROW(t.FieldByName(QStringLiteral("NOME")), EDatabaseError);
}

// The field class follows from the column type, and several types may share one: ftMemo and
// ftOraClob both give TMemoField.
TEST(DataSetFields, ClassIdentityFollowsTheColumnType)
{
    const std::vector<std::pair<TFieldType, const char*>> cases = {
        {ftString, "TStringField"}, {ftFloat, "TFloatField"}, {ftInteger, "TIntegerField"},
        {ftSmallint, "TSmallintField"}, {ftBCD, "TBCDField"}, {ftFMTBcd, "TFMTBCDField"},
        {ftDateTime, "TDateTimeField"}, {ftDate, "TDateField"}, {ftMemo, "TMemoField"},
        {ftBlob, "TBlobField"}, {ftBoolean, "TBooleanField"}, {ftCurrency, "TCurrencyField"},
        {ftLargeint, "TLargeintField"}, {ftOraClob, "TMemoField"}, {ftOraBlob, "TBlobField"}};
    for (const auto& [type, name] : cases) {
        // The field is built on its own, without a dataset.
        auto f = CreateFieldForType(type, QStringLiteral("X"));
        EXPECT_STREQ(f->ClassName(), name);
        EXPECT_TRUE(f->InheritsFrom(QStringLiteral("TField")));
    }
    // Code that asks for a base class must also accept its descendants: a memo counts as a blob
    // field, a currency as a float field and a smallint as an integer field.
    EXPECT_TRUE(CreateFieldForType(ftMemo, QStringLiteral("X"))->InheritsFrom(QStringLiteral("TBlobField")));
    EXPECT_TRUE(CreateFieldForType(ftCurrency, QStringLiteral("X"))->InheritsFrom(QStringLiteral("TFloatField")));
    EXPECT_TRUE(CreateFieldForType(ftSmallint, QStringLiteral("X"))->InheritsFrom(QStringLiteral("TIntegerField")));
    EXPECT_FALSE(CreateFieldForType(ftFloat, QStringLiteral("X"))->InheritsFrom(QStringLiteral("TIntegerField")));
}

// Separates the forms of a value: DisplayText is for showing, Text for editing and AsString for
// code. The second half shows where the field's events step in.
TEST(DataSetFields, TextFormsAndEvents)
{
    TMemTable t;
    MakeTable(t);
    TField& codigo = t.FieldByName(QStringLiteral("CODIGO"));
    // In the pattern the comma means thousands and the point decimals, whatever the output uses.
    // 1234.5 is therefore shown as 1.234,50, while Text and AsString leave the format out.
    codigo.DisplayFormat(QStringLiteral("#,##0.00"));
    t.Edit();
    codigo.AsFloat(1234.5);
    EXPECT_EQ(codigo.DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(codigo.Text(), QStringLiteral("1234,5"));
    EXPECT_EQ(codigo.AsString(), QStringLiteral("1234,5"));
    TField& data = t.FieldByName(QStringLiteral("DATA"));
    EXPECT_EQ(data.AsString(), QStringLiteral("10/01/2024"));
    data.DisplayFormat(QStringLiteral("dd/mm/yy"));
    EXPECT_EQ(data.DisplayText(), QStringLiteral("10/01/24"));

    TField& nome = t.FieldByName(QStringLiteral("NOME"));
    // The opening bracket depends on the display flag, so the result shows which form was asked
    // for. AsString inside the handler gives the plain value and does not call the handler again.
    nome.OnGetText = [](TField* f, QString& text, bool display) { text = (display ? QStringLiteral("[") : QStringLiteral("(")) + f->AsString() + QStringLiteral("]"); };
    // Text hands what was typed to this handler, which has to store it itself. It uses AsString,
    // as that writes the value without coming back here.
    nome.OnSetText = [](TField* f, const QString& text) { f->AsString(text.toUpper()); };
    int changes = 0;
    nome.OnChange = [&changes](TField*) { ++changes; };
    // While validating, the field already reads as the new value. If the handler raises, the
    // previous value is put back and OnChange does not run.
    nome.OnValidate = [](TField* f) { if (f->AsString().isEmpty()) throw EDatabaseError(QStringLiteral("Nome obrigatório")); };
    nome.Text(QStringLiteral("zeca"));
    EXPECT_EQ(nome.AsString(), QStringLiteral("ZECA"));
    EXPECT_EQ(nome.DisplayText(), QStringLiteral("[ZECA]"));
    EXPECT_EQ(nome.Text(), QStringLiteral("(ZECA]"));
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(nome.AsString(QString()), EDatabaseError);
    EXPECT_EQ(nome.AsString(), QStringLiteral("ZECA")) << "a rejected value is not kept";
    EXPECT_EQ(changes, 1);
    // a string field keeps at most its size
    nome.OnSetText = nullptr;
    // 24 characters are written to a field of size 20: the excess is cut off without an error.
    nome.AsString(QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(nome.AsString().size(), 20);
}

// Required is tested when the record is posted, so the fields may be filled in any order. After
// the refusal the record is still being inserted and is not yet part of the count.
TEST(DataSetFields, RequiredFieldStopsThePost)
{
    TMemTable t;
    MakeTable(t);
    t.FieldByName(QStringLiteral("DATA")).Required(true);
    t.Append();
    t.FieldByName(QStringLiteral("CODIGO")).AsFloat(9);
    try {
        t.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Field 'DATA' must have a value"))) << e.what();
    }
    EXPECT_EQ(t.State(), dsInsert);
    EXPECT_EQ(t.RecordCount(), 3);
}

// DOBRO is computed by the OnCalcFields handler, and EXTENSO is fetched from another table. Both
// depend on CODIGO and must follow it from row to row and during an edit.
TEST(DataSetFields, CalculatedAndLookupFields)
{
    TMemTable nomes;
    nomes.FieldDefs.Add(QStringLiteral("ID"), ftFloat);
    nomes.FieldDefs.Add(QStringLiteral("DESCRICAO"), ftString, 30);
    nomes.CreateDataSet();
    nomes.AppendRecord({1.0, QStringLiteral("um")});
    nomes.AppendRecord({2.0, QStringLiteral("dois")});

    TMemTable t;
    t.AddField(QStringLiteral("CODIGO"), ftFloat);
    t.AddField(QStringLiteral("NOME"), ftString, fkData, 20);
    t.AddField(QStringLiteral("DOBRO"), ftFloat, fkCalculated);
    TField& look = t.AddField(QStringLiteral("EXTENSO"), ftString, fkLookup, 30);
    // The chain runs from CODIGO in this table to the matching ID in nomes, whose DESCRICAO
    // becomes the value. CODIGO 1 thus gives "um".
    look.LookupDataSet(&nomes);
    look.KeyFields(QStringLiteral("CODIGO"));
    look.LookupKeyFields(QStringLiteral("ID"));
    look.LookupResultField(QStringLiteral("DESCRICAO"));
    t.OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("DOBRO")).AsFloat(ds->FieldByName(QStringLiteral("CODIGO")).AsFloat() * 2);
    };
    t.CreateDataSet();
    // Two values for four fields: they fill CODIGO and NOME, and the other two are worked out.
    t.AppendRecord({1.0, QStringLiteral("a")});
    t.AppendRecord({2.0, QStringLiteral("b")});
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("DOBRO")).AsFloat(), 2.0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("EXTENSO")).AsString(), QStringLiteral("um"));
    t.Next();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("DOBRO")).AsFloat(), 4.0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("EXTENSO")).AsString(), QStringLiteral("dois"));
    t.Edit();
    // No post is needed: DOBRO becomes 10 at once. There is no ID 5 in nomes, so the looked-up
    // text turns Null and does not keep "dois".
    t.FieldByName(QStringLiteral("CODIGO")).AsFloat(5);
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("DOBRO")).AsFloat(), 10.0) << "recalculated while editing";
    EXPECT_TRUE(t.FieldByName(QStringLiteral("EXTENSO")).IsNull());
}

struct FilterCase {
    // The filter text as a user would write it. When a case fails, it is also printed to identify
    // it.
    const char* filter;
    // Joined with commas in table order; empty means that no row passes.
    const char* names; // the NOME of the visible rows
};

class ClientFilter : public ::testing::TestWithParam<FilterCase> {};

// Shows the filtered rows by walking the table, then turns the filter off to prove that the hidden
// rows were never removed.
TEST_P(ClientFilter, ShowsTheMatchingRows)
{
    TMemTable t;
    MakeTable(t);
    t.Filter(QString::fromUtf8(GetParam().filter));
    t.Filtered(true);
    QStringList seen;
    for (t.First(); !t.Eof(); t.Next())
        seen.append(t.FieldByName(QStringLiteral("NOME")).AsString());
    EXPECT_EQ(seen.join(QLatin1Char(',')), QString::fromUtf8(GetParam().names)) << GetParam().filter;
    t.Filtered(false);
    EXPECT_EQ(t.RecordCount(), 3);
}

// A star at the end of a text acts as a wildcard, and a date is compared by value with
// day/month/year text. The row with a Null date does not satisfy DATA > '10/01/2024'. The last
// case finds its field in small letters but no row, since values are compared with case.
INSTANTIATE_TEST_SUITE_P(Expressions, ClientFilter, ::testing::Values(
    FilterCase{"NOME = 'Ana'", "Ana"},
    FilterCase{"CODIGO <> 1", "Bruno,carla"},
    FilterCase{"CODIGO >= 2 AND NOME <> 'carla'", "Bruno"},
    FilterCase{"CODIGO = 1 OR CODIGO = 3", "Ana,carla"},
    FilterCase{"DATA IS NULL", "carla"},
    FilterCase{"DATA IS NOT NULL", "Ana,Bruno"},
    FilterCase{"NOT (CODIGO < 3)", "carla"},
    FilterCase{"NOME = 'B*'", "Bruno"},
    FilterCase{"DATA > '10/01/2024'", "Bruno"},
    FilterCase{"nome = 'ana'", ""}));

// Setting the filter text while filtering is off reports nothing; syntax errors and unknown fields
// come up when Filtered is turned on.
TEST(ClientFilterErrors, BadExpressionAndUnknownField)
{
    TMemTable t;
    MakeTable(t);
    t.Filter(QStringLiteral("CODIGO = "));
    EXPECT_THROW(t.Filtered(true), EDatabaseError);
    // Turned off again so that the next text can also be set without being evaluated at once.
    t.Filtered(false);
    t.Filter(QStringLiteral("SUMIU = 1"));
    try {
        t.Filtered(true);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Field 'SUMIU' not found")));
    }
}

// The first part filters by text without regard to case, the second by handler alone, with the
// text emptied so that it hides nothing.
TEST(ClientFilterErrors, OnFilterRecordAndCaseInsensitiveOption)
{
    TMemTable t;
    MakeTable(t);
    t.FilterOptions({foCaseInsensitive});
    t.Filter(QStringLiteral("NOME = 'CARLA'"));
    t.Filtered(true);
    EXPECT_EQ(t.RecordCount(), 1);
    t.Filter(QString());
    t.OnFilterRecord = [](TDataSet* ds, bool& accept) { accept = ds->FieldByName(QStringLiteral("CODIGO")).AsInteger() % 2 == 1; };
    t.Filter(QStringLiteral(""));
    // Switching off and on again has the rows tested by the new handler. CODIGO 1 and 3 are odd,
    // which leaves 2 rows.
    t.Filtered(false);
    t.Filtered(true);
    EXPECT_EQ(t.RecordCount(), 2);
}

// Follows the notices that a control would get through its link, counting each kind separately so
// that an extra or missing one shows up.
TEST(DataSources, LinksHearScrollsEditsAndNestedDisableControls)
{
    TMemTable t;
    MakeTable(t);
    TDataSource ds(&t);
    TDataLink link;
    int changed = 0, scrolled = 0, editing = 0, records = 0;
    link.OnDataSetChanged = [&changed] { ++changed; };
    link.OnDataSetScrolled = [&scrolled](int) { ++scrolled; };
    link.OnEditingChanged = [&editing] { ++editing; };
    link.OnRecordChanged = [&records](TField*) { ++records; };
    // The callbacks are set before the link is joined to the source, so that no notice is missed
    // from then on.
    link.DataSource(&ds);
    EXPECT_TRUE(link.Active());
    t.Next();
    EXPECT_EQ(scrolled, 1);
    t.Edit();
    EXPECT_TRUE(link.Editing());
    EXPECT_EQ(editing, 1);
    t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("x"));
    EXPECT_EQ(records, 1);
    t.Post();
    // One notice for entering the edit and one for leaving it through Post.
    EXPECT_EQ(editing, 2);
    const int before = changed;
    // The calls nest like a counter. After two of them one EnableControls is not enough, and the
    // two moves made in between are reported to nobody.
    t.DisableControls();
    t.DisableControls();
    EXPECT_TRUE(t.ControlsDisabled());
    t.First();
    t.Next();
    t.EnableControls();
    EXPECT_EQ(scrolled, 1) << "no notification while disabled";
    EXPECT_EQ(changed, before);
    t.EnableControls();
    EXPECT_FALSE(t.ControlsDisabled());
    // The skipped moves are not replayed one by one: a single change notice tells controls to read
    // everything anew.
    EXPECT_EQ(changed, before + 1) << "one refresh when the last EnableControls runs";
    int states = 0;
    ds.OnStateChange = [&states](TDataSource*) { ++states; };
    t.Close();
    EXPECT_EQ(states, 1);
    EXPECT_FALSE(link.Active());
}

// A control may hold typed text that has not reached its field. Post collects it through
// OnUpdateData first, or the record would be stored without it.
TEST(DataSources, UpdateDataRunsBeforePost)
{
    TMemTable t;
    MakeTable(t);
    TDataSource ds(&t);
    TFieldDataLink link;
    link.FieldName(QStringLiteral("NOME"));
    link.DataSource(&ds);
    QString controlText = QStringLiteral("digitado");
    link.OnUpdateData = [&link, &controlText] { link.Field()->AsString(controlText); };
    ASSERT_TRUE(link.Edit());
    // Tells the link that the control holds text which the field does not have yet.
    link.Modified(true);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("digitado"));
}

// A control asks for its field on every record: the answer must follow the field's name,
// the control's field name and each open's new fields, never an earlier open's field.
TEST(DataSources, TheLinksFieldFollowsRenamesAndEachOpen)
{
    // The link finds its field by name, so the answer has to change when the field is renamed, the
    // link's name is changed, the dataset is reopened or the source is swapped.
    TMemTable t;
    MakeTable(t);
    TDataSource ds(&t);
    TFieldDataLink link;
    link.FieldName(QStringLiteral("nome"));
    link.DataSource(&ds);
    ASSERT_EQ(link.Field(), &t.FieldByName(QStringLiteral("NOME")));
    // Asking twice without a change gives the same object.
    EXPECT_EQ(link.Field(), link.Field());

    link.FieldName(QStringLiteral("CODIGO"));
    EXPECT_EQ(link.Field(), &t.FieldByName(QStringLiteral("CODIGO")));

    link.FieldName(QStringLiteral("NOME"));
    TField* nome = link.Field();
    ASSERT_NE(nome, nullptr);
    nome->FieldName(QStringLiteral("APELIDO"));
    // The field object still exists under its new name, but the link goes by name and must not
    // hold on to it.
    EXPECT_EQ(link.Field(), nullptr) << "no field is called NOME any more";
    link.FieldName(QStringLiteral("apelido"));
    EXPECT_EQ(link.Field(), nome);
    // The old name is restored because the last part looks for NOME in this table again.
    nome->FieldName(QStringLiteral("NOME"));

    ScopedScriptedDatabase db;
    // Two different SELECTs put NOME second in one result and first in the other, so a link that
    // remembered a position or an earlier field would be found out.
    db->On(QStringLiteral("SELECT A, NOME FROM X")).Returns({"A", "NOME"}, {{1.0, QStringLiteral("primeira")}});
    db->On(QStringLiteral("SELECT NOME FROM X")).Returns({"NOME"}, {{QStringLiteral("segunda")}});
    TQuery q(QStringLiteral("Data_Base"));
    TDataSource dq(&q);
    TFieldDataLink lq;
    lq.FieldName(QStringLiteral("NOME"));
    lq.DataSource(&dq);
    EXPECT_EQ(lq.Field(), nullptr) << "closed";
    q.SQL.Add(QStringLiteral("SELECT A, NOME FROM X"));
    q.Open();
    ASSERT_NE(lq.Field(), nullptr);
    EXPECT_EQ(lq.Field()->AsString(), QStringLiteral("primeira"));
    q.Close();
    EXPECT_EQ(lq.Field(), nullptr) << "closed again";
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT NOME FROM X"));
    q.Open();
    // The address is compared as well as the text, because an object left from the first open
    // could not be trusted to belong to the current rows.
    ASSERT_EQ(lq.Field(), &q.FieldByName(QStringLiteral("NOME"))) << "the new open's field, not the one before";
    EXPECT_EQ(lq.Field()->AsString(), QStringLiteral("segunda"));

    link.FieldName(QStringLiteral("NOME"));
    EXPECT_EQ(link.Field(), &t.FieldByName(QStringLiteral("NOME")));
    // Same field name, other source: the link has to drop the memory table's field and find the
    // one in the query.
    link.DataSource(&dq);
    EXPECT_EQ(link.Field(), &q.FieldByName(QStringLiteral("NOME"))) << "another dataset's fields";
}

// The detail's parameter has the name of a master field and is given no value of its own, so it
// takes the value of the master's current row. Each move of the master runs the detail again.
TEST(DataSources, DetailQueryFollowsTheMaster)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO, NUMERO FROM NORVA_VEN.ROMANEIO"))
        .Returns({"SEQUENCIAL_ROMANEIO", "NUMERO"}, {{10.0, 1.0}, {20.0, 2.0}});
    // This rule and the next have the same SQL text and differ in the parameter value, so the
    // number of rows shows which master row was used.
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"))
        .WhenParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), 10.0).Returns({"NUMERO_PEDIDO"}, {{100.0}, {101.0}});
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"))
        .WhenParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), 20.0).Returns({"NUMERO_PEDIDO"}, {{200.0}});
    TQuery master(QStringLiteral("Data_Base"));
    master.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO, NUMERO FROM NORVA_VEN.ROMANEIO"));
    TDataSource ds(&master);
    TQuery detail(QStringLiteral("Data_Base"));
    detail.SQL.Add(QStringLiteral("SELECT NUMERO_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    detail.DataSource(&ds);
    master.Open();
    ASSERT_TRUE(detail.Active()) << "opening the master opens the detail";
    EXPECT_EQ(detail.RecordCount(), 2);
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(detail.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsFloat(), 200.0);
    // If the value were kept, the detail would look as though it had been set by hand and would
    // stop following the master.
    EXPECT_FALSE(detail.Params[0].Bound()) << "the master's value is not kept in the parameter";
    // an explicit value wins over the master's
    detail.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(10);
    // The master still stands on 20, yet reopening gives the two rows of 10, because the value set
    // by hand comes first.
    detail.Close();
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 2);
}

// The second column gets a numbered name, CODIGO_1, so both values stay reachable while a lookup
// by the plain name finds the first.
TEST(DataSources, FirstOfTwoSameNamedColumnsWins)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT A.CODIGO, B.CODIGO FROM A, B")).Returns({"CODIGO", "CODIGO"}, {{1.0, 2.0}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT A.CODIGO, B.CODIGO FROM A, B"));
    q.Open();
    ASSERT_EQ(q.FieldCount(), 2);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("CODIGO")).AsFloat(), 1.0);
    EXPECT_EQ(q.Fields[1].FieldName(), QStringLiteral("CODIGO_1"));
    EXPECT_DOUBLE_EQ(q.Fields[1].AsFloat(), 2.0);
}

// Reads other rows for painting or totals without events. The peek lasts as long as its object:
// leaving the block brings Ana back, and AfterScroll never runs.
TEST(DataSources, PeekReadsOtherRowsWithoutMoving)
{
    TMemTable t;
    MakeTable(t);
    int scrolls = 0;
    t.AfterScroll = [&scrolls](TDataSet*) { ++scrolls; };
    {
        // The number is a row counted from 1, as with RecNo.
        TDataSet::TRecordPeek peek(t, 3);
        EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("carla"));
    }
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(t.RecordValue(2, t.FieldByName(QStringLiteral("NOME"))), Variant(QStringLiteral("Bruno")));
    EXPECT_EQ(scrolls, 0);
}

// AppendFrom copies the current record of its source, one per call, while LoadFromDataSet takes
// over the fields and all rows.
TEST(MemoryTables, AppendCopiesFieldsByNameAndKeepsInsertionOrder)
{
    TMemTable src;
    MakeTable(src);
    TRxMemoryData dst;
    // The order of the fields differs from the source and EXTRA does not exist there. Copying by
    // position would put values in the wrong fields; by name, EXTRA simply stays Null.
    dst.FieldDefs.Add(QStringLiteral("NOME"), ftString, 20);
    dst.FieldDefs.Add(QStringLiteral("EXTRA"), ftFloat);
    dst.FieldDefs.Add(QStringLiteral("CODIGO"), ftFloat);
    dst.CreateDataSet();
    // The last row is copied first, so the target must come out as carla, Ana: in order of arrival
    // and not in the order of the source.
    src.Last();
    dst.AppendFrom(src);
    src.First();
    dst.AppendFrom(src);
    ASSERT_EQ(dst.RecordCount(), 2);
    dst.First();
    EXPECT_EQ(dst.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("carla"));
    EXPECT_DOUBLE_EQ(dst.FieldByName(QStringLiteral("CODIGO")).AsFloat(), 3.0);
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("EXTRA")).IsNull());
    dst.Next();
    EXPECT_EQ(dst.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(dst.ClassName(), QStringLiteral("TRxMemoryData"));
    EXPECT_TRUE(dst.InheritsFrom(QStringLiteral("TMemTable")));
    dst.EmptyTable();
    EXPECT_TRUE(dst.IsEmpty());

    TClientDataSet copy;
    // The table has neither fields nor rows before this call; it returns the number of rows
    // copied.
    EXPECT_EQ(copy.LoadFromDataSet(src), 3);
    EXPECT_EQ(copy.FieldCount(), 3);
    copy.Last();
    EXPECT_EQ(copy.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("carla"));
}

// The new record takes the row number of the current one, here 2, and Bruno moves down to 3.
// Append would have put it after carla.
TEST(MemoryTables, InsertGoesBeforeTheCurrentRow)
{
    TMemTable t;
    MakeTable(t);
    t.RecNo(2);
    t.Insert();
    t.FieldByName(QStringLiteral("NOME")).AsString(QStringLiteral("meio"));
    t.Post();
    EXPECT_EQ(t.RecNo(), 2);
    QStringList order;
    for (t.First(); !t.Eof(); t.Next())
        order.append(t.FieldByName(QStringLiteral("NOME")).AsString());
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("Ana,meio,Bruno,carla"));
}

// The query has neither cached updates nor an update object, so there is no way to write a change
// back, and Edit is refused without leaving browse state.
TEST(Queries, ReadOnlyQueryRefusesEditsAndSettingSqlCloses)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT 1 X FROM DUAL")).Returns({"X"}, {{1.0}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT 1 X FROM DUAL"));
    q.Open();
    EXPECT_FALSE(q.CanModify());
    EXPECT_THROW(q.Edit(), EDatabaseError);
    EXPECT_EQ(q.State(), dsBrowse);
    // The rows on hand belong to the old text, so any change to the SQL closes the query instead
    // of leaving them beside a statement they did not come from.
    q.SQL.Add(QStringLiteral("WHERE 1 = 1"));
    EXPECT_FALSE(q.Active()) << "changing the SQL closes the query";
}

} // namespace

namespace {

// A forward-only query cannot go back to a row, so Prior, First and Locate raise, while Next and
// Last still work.
TEST(Queries, UniDirectionalReadsForwardOnly)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT N FROM T")).Returns({"N"}, {{1.0}, {2.0}, {3.0}, {4.0}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT N FROM T"));
    q.UniDirectional = true;
    // Rejects a row in the middle and the last one. Next has to read past 4 to learn that nothing
    // follows, and must still leave 3 as the current row.
    q.Filter(QStringLiteral("N <> 2 AND N <> 4"));
    q.Filtered(true);
    q.Open();
    QStringList seen;
    while (!q.Eof()) {
        seen.append(q.FieldByName(QStringLiteral("N")).AsString());
        q.Next();
    }
    EXPECT_EQ(seen.join(QLatin1Char(',')), QStringLiteral("1,3"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsString(), QStringLiteral("3")) << "the last accepted row stays";
    // Counts the accepted rows, 1 and 3, and not the four that were read.
    EXPECT_EQ(q.RecNo(), 2);
    try {
        q.Prior();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Operation not allowed on a unidirectional dataset"));
    }
    EXPECT_THROW(q.First(), EDatabaseError);
    EXPECT_THROW(q.Locate(QStringLiteral("N"), 1), EDatabaseError);
    q.Close();
    q.Filtered(false);
    q.Open();
    // Allowed because it can be done by reading forward to the end.
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("N")).AsFloat(), 4.0);
}

} // namespace

namespace {

// Persistent fields are set up before the query opens and live as long as the query, so their
// formats and any references to them survive closing and reopening.
TEST(Queries, PersistentFieldsBindByNameInColumnOrder)
{
    ScopedScriptedDatabase db;
    db->On(QStringLiteral("SELECT A, B, C FROM T")).Returns({"A", "B", "C"}, {{1.0, 2.0, 3.0}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT A, B, C FROM T"));
    // Added before B, yet listed last once open: fields with a column take the order of the
    // columns, and the calculated one follows.
    TField& total = q.AddField(QStringLiteral("TOTAL"), ftFloat, fkCalculated);
    TField& b = q.AddField(QStringLiteral("B"), ftFloat);
    b.DisplayFormat(QStringLiteral("0.00"));
    q.OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("TOTAL")).AsFloat(ds->FieldByName(QStringLiteral("A")).AsFloat() + ds->FieldByName(QStringLiteral("C")).AsFloat());
    };
    EXPECT_EQ(&q.FieldByName(QStringLiteral("B")), &b) << "persistent fields exist while closed";
    q.Open();
    // A and C were not added by hand; they get fields of their own beside the persistent ones, and
    // OnCalcFields can therefore read them for 1 + 3 = 4.
    EXPECT_EQ(q.FieldNames().join(QLatin1Char(',')), QStringLiteral("A,B,C,TOTAL"));
    EXPECT_EQ(&q.FieldByName(QStringLiteral("B")), &b);
    EXPECT_EQ(b.DisplayText(), QStringLiteral("2,00"));
    EXPECT_DOUBLE_EQ(total.AsFloat(), 4.0);
    q.Close();
    q.Open();
    EXPECT_EQ(b.DisplayText(), QStringLiteral("2,00")) << "kept across Close";
    // a persistent data field without its column is an error naming it
    q.Close();
    // A data field has to find its column in the result. Opening fails as a whole and leaves the
    // query closed, rather than showing a field that is always empty.
    q.AddField(QStringLiteral("SUMIDA"), ftString);
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Field 'SUMIDA' not found"))) << e.what();
    }
    EXPECT_FALSE(q.Active());
}

} // namespace

namespace {

// After a reopen the old records no longer exist, so a bookmark can stand for nothing but its row
// number, and is valid if the new result has that many rows.
TEST(DataSetNavigation, ABookmarkStandsForItsRowNumberAfterAReopen)
{
    ScopedScriptedDatabase db;
    // The first open gets three rows, later ones get a single row.
    db->On(QStringLiteral("SELECT N FROM T")).Returns({"N"}, {{1.0}, {2.0}, {3.0}}).Then().Returns({"N"}, {{1.0}});
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT N FROM T"));
    q.Open();
    q.RecNo(3);
    // Marks row 3, which the later results do not have.
    const TBookmark b = q.GetBookmark();
    q.Close();
    q.Open(); // now only one row
    EXPECT_FALSE(q.BookmarkValid(b));
    EXPECT_THROW(q.GotoBookmark(b), EDatabaseError);
    q.Close();
    // A further open must not revive the bookmark either, and the refused jump has left no trace
    // on the position.
    q.Open();
    EXPECT_FALSE(q.BookmarkValid(b));
    EXPECT_EQ(q.RecNo(), 1);
}

// The counterpart to the test above: the same number of rows comes back, so the bookmark on row 2
// leads to Bruno again.
TEST(DataSetNavigation, ReopeningReturnsToTheSameRow)
{
    TMemTable t;
    MakeTable(t);
    // Without this the rows of a memory table would not be there to come back to, as there is no
    // server to read them from.
    t.KeepRowsOnClose = true;
    t.RecNo(2);
    TBookmark b = t.GetBookmark();
    t.Close();
    t.Open();
    ASSERT_EQ(t.RecordCount(), 3);
    ASSERT_TRUE(t.BookmarkValid(b));
    t.GotoBookmark(b);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Bruno"));
}

} // namespace
