/*
 * Keeps a dataset's rows in memory, with a rows cursor in the place of a database query. Opening
 * takes the columns from the kept rows, the field definitions or the declared fields, in that
 * order. Closing saves the rows when KeepRowsOnClose is set, and the next open hands them back.
 * Loading from another dataset matches fields by name and posts each row through the usual Append
 * and Post.
 */
#include "platform/db/MemTable.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Driver.h"

namespace {

// A cursor column as a field definition describes it: name, type, size, required.
TColumnInfo ColunaDaDefinicao(const TFieldDef& d)
{
    TColumnInfo c;
    c.Name = d.Name;
    c.DataType = d.DataType;
    c.Size = d.Size;
    c.Required = d.Required;
    return c;
}

} // namespace

TMemTable::TMemTable(TComponent* owner) : TDataSet(owner) {}
TMemTable::~TMemTable() = default;

std::unique_ptr<IDbCursor> TMemTable::InternalOpenCursor()
{
    std::vector<TColumnInfo> columns;
    // The test is on the columns, not the rows, so a table kept with no rows still reopens with
    // its structure. The rows move into the cursor and are saved again at the next close.
    if (KeepRowsOnClose && !keptColumns_.empty()) {
        auto c = std::make_unique<TRowsCursor>(keptColumns_, std::move(kept_));
        kept_.clear();
        return c;
    }
    if (FieldDefs.Count() > 0) {
        for (const TFieldDef& d : FieldDefs.Items()) {
            TColumnInfo c = ColunaDaDefinicao(d);
            c.Precision = d.Precision;
            columns.push_back(c);
        }
        return std::make_unique<TRowsCursor>(std::move(columns), std::vector<std::vector<Variant>>());
    }
    for (TField* f : Fields) {
        // Calculated and lookup fields have no stored column.
        if (f->FieldKind() != fkData)
            continue;
        TColumnInfo c;
        c.Name = f->FieldName();
        c.DataType = f->DataType();
        c.Size = f->Size();
        c.Required = f->Required();
        columns.push_back(c);
    }
    return std::make_unique<TRowsCursor>(std::move(columns), std::vector<std::vector<Variant>>());
}

void TMemTable::InternalClose()
{
    if (!KeepRowsOnClose)
        return;
    kept_ = SnapshotRows();
    keptColumns_.clear();
    for (const TFieldDef& d : FieldDefs.Items()) keptColumns_.push_back(ColunaDaDefinicao(d));
}

void TMemTable::CreateDataSet()
{
    if (Active())
        Close();
    // This must follow Close, which may itself have just saved the rows; otherwise Open would
    // bring them back instead of starting empty.
    kept_.clear();
    keptColumns_.clear();
    Open();
}

void TMemTable::EmptyTable()
{
    if (!Active()) {
        // The kept columns stay, so a closed table loses its rows but not its structure.
        kept_.clear();
        return;
    }
    ClearAllRecords();
}

void TMemTable::CopyStructure(TDataSet& source)
{
    if (Active())
        Close();
    // While kept columns remain, a plain Open prefers them to these definitions; CreateDataSet
    // clears them first.
    FieldDefs.Clear();
    for (TField* f : source.Fields)
        if (f->FieldKind() == fkData)
            FieldDefs.Add(f->FieldName(), f->DataType(), f->Size(), false);
}

void TMemTable::CopyFieldsFrom(TDataSet& source)
{
    for (TField* f : Fields) {
        if (f->FieldKind() != fkData)
            continue;
        // The table must be in edit or insert state. Fields with no namesake in the source keep
        // their value.
        if (TField* s = source.FindField(f->FieldName()))
            f->Value(s->Value());
    }
}

void TMemTable::AppendFrom(TDataSet& source)
{
    Append();
    try {
        CopyFieldsFrom(source);
        Post();
    } catch (...) {
        // Leaves insert state before passing the error on, so a failed row is not left pending.
        Cancel();
        throw;
    }
}

int TMemTable::LoadFromDataSet(TDataSet& source, int recordCount)
{
    if (!Active()) {
        bool hasData = FieldDefs.Count() > 0;
        for (TField* f : Fields)
            hasData = hasData || f->FieldKind() == fkData;
        if (!hasData)
            CopyStructure(source);
        // A closed table starts empty, whereas an open one keeps its rows and gets the new ones
        // added.
        CreateDataSet();
    }
    int n = 0;
    source.DisableControls();
    DisableControls();
    try {
        source.First();
        // A negative recordCount means all rows and 0 means none; with 2, the loop stops once n
        // reaches 2.
        while (!source.Eof() && (recordCount < 0 || n < recordCount)) {
            AppendFrom(source);
            ++n;
            source.Next();
        }
        source.First();
    } catch (...) {
        // Each DisableControls needs its EnableControls on this path too. Rows posted before the
        // error stay in the table.
        EnableControls();
        source.EnableControls();
        throw;
    }
    EnableControls();
    source.EnableControls();
    First();
    return n;
}
