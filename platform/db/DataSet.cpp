/*
 * Keeps the rows of an open cursor in memory and moves through, filters, sorts and edits them.
 * store owns the records, order lists them in dataset order, view holds those the filter lets
 * through, and cur indexes view. Fields read through ActiveBuffer, where an override set for
 * filtering, calculating or peeking wins over the edit buffer, and that over the current record.
 * Edit and BeginInsert fill the edit buffer; Post writes it through InternalPost, unless updates
 * are cached, and then moves it into the record. Notify passes changes on to the data sources.
 */
#include "platform/db/DataSet.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSetPrivate.h"
#include "platform/db/Driver.h"
#include <optional>

using Ev = int;
// Notify casts these values to TDataSource::Ev, so the two enumerations must keep the same order.
enum : int { evActive, evRecord, evDataSet, evScrolled, evState, evUpdateData, evLayout, evFocus };

TDataSetPrivate::~TDataSetPrivate() = default;

const TValues* TDataSetPrivate::ActiveBuffer() const
{
    // The override comes first so that a filter, a calculation or a TRecordPeek can point every
    // field at another row without moving cur or touching an edit in progress.
    if (overrideBuf)
        return overrideBuf;
    if (state == dsEdit || state == dsInsert)
        return &editBuf;
    if (TRecordData* r = CurrentRecord())
        return &r->v;
    return nullptr;
}

TValues* TDataSetPrivate::WritableBuffer()
{
    if (overrideBuf)
        return overrideBuf;
    if (state == dsEdit || state == dsInsert)
        return &editBuf;
    // Unlike ActiveBuffer there is no fall back to the current record: a stored row can be written
    // only through an override, and otherwise changes go to the edit buffer until Post.
    return nullptr;
}

bool TDataSetPrivate::Accept(TRecordData* r)
{
    // Cached deletions stay in order until they are committed or cancelled, and this test is what
    // keeps them out of the view, whether or not a filter is on.
    if (r->status == usDeleted)
        return false;
    if (!q->filtered_ || (!filterExpr && !q->OnFilterRecord))
        return true;
    TValues* savedBuf = overrideBuf;
    TRecordData* savedRec = overrideRec;
    const TDataSetState savedState = state;
    // Field reads inside the expression and the handler now see the candidate row. The former
    // values are saved rather than assumed null, since a filter can run while another override is
    // in force; they go back on the normal path and on an exception alike.
    overrideBuf = &r->v;
    overrideRec = r;
    bool accept = true;
    try {
        if (filterExpr) {
            const Variant v = filterExpr->Eval(*q, r->v);
            // A comparison that yields Null refuses the row; without the first test ToBool would
            // raise on it.
            accept = !v.IsNullOrEmpty() && v.ToBool();
        }
        // The handler is asked only about rows the expression has accepted, so it can narrow the
        // result but not bring a refused row back.
        if (accept && q->OnFilterRecord) {
            state = dsFilter;
            q->OnFilterRecord(q, accept);
        }
    } catch (...) {
        overrideBuf = savedBuf;
        overrideRec = savedRec;
        state = savedState;
        throw;
    }
    overrideBuf = savedBuf;
    overrideRec = savedRec;
    state = savedState;
    return accept;
}

void TDataSetPrivate::RebuildView(TRecordData* keep)
{
    // Refills view from order and puts the cursor on keep. If keep is null or no longer accepted,
    // the first row becomes current and Bof is set. With rows A, B, C and B refused, keeping C
    // gives cur 1, while keeping B gives cur 0.
    view.clear();
    view.reserve(order.size());
    int keepAt = -1;
    for (TRecordData* r : order)
        if (Accept(r)) {
            if (r == keep)
                keepAt = static_cast<int>(view.size());
            view.push_back(r);
        }
    if (view.empty()) {
        cur = -1;
        bof = eof = true;
    } else {
        cur = keepAt >= 0 ? keepAt : 0;
        bof = keepAt < 0;
        eof = false;
    }
}

void TDataSetPrivate::ShowDeferred()
{
    if (std::none_of(q->dataSources_.begin(), q->dataSources_.end(), [](const TDataSource* s) { return s->deferred_; }))
        return;
    // Works on a copy because showing a deferred change may link or unlink sources; each one is
    // looked up again before its call, as it may be gone by then.
    const std::vector<TDataSource*> sources = q->dataSources_;
    for (TDataSource* s : sources)
        if (std::find(q->dataSources_.begin(), q->dataSources_.end(), s) != q->dataSources_.end())
            s->ShowDeferred();
}

void TDataSetPrivate::Recalc(TValues& buf)
{
    // inCalc stops the recursion that would start if a handler, while filling in calculated
    // fields, caused another Recalc.
    if (!hasCalc || inCalc)
        return;
    ShowDeferred();
    TValues* savedBuf = overrideBuf;
    TRecordData* savedRec = overrideRec;
    const TDataSetState savedState = state;
    inCalc = true;
    // Reads and writes through fields go to buf during the calculation, whichever record or edit
    // buffer it belongs to. No record is named, as buf may be a new row that has none yet.
    overrideBuf = &buf;
    overrideRec = nullptr;
    state = dsCalcFields;
    try {
        for (const auto& f : owned) {
            if (f->slot_ < 0 || f->FieldKind() == fkData)
                continue;
            // Everything that is not a data field starts from Null, so a handler that skips a
            // field for some row leaves no value from an earlier calculation behind.
            buf[f->slot_] = Variant(Null);
        }
        // Lookups are filled before OnCalcFields, so the handler can use them. They run in
        // declared order: a lookup keyed on another lookup field finds its value only if that one
        // was declared earlier. A closed lookup dataset leaves Null.
        for (const auto& f : owned) {
            if (f->slot_ < 0 || f->FieldKind() != fkLookup || !f->LookupDataSet() || !f->LookupDataSet()->Active())
                continue;
            const QStringList keys = f->KeyFields().split(QLatin1Char(';'), Qt::SkipEmptyParts);
            std::vector<Variant> values;
            for (const QString& k : keys)
                values.push_back(q->FieldByName(k.trimmed()).Value());
            buf[f->slot_] = f->LookupDataSet()->Lookup(f->LookupKeyFields(), values, f->LookupResultField());
        }
        if (q->OnCalcFields)
            q->OnCalcFields(q);
    } catch (...) {
        overrideBuf = savedBuf;
        overrideRec = savedRec;
        state = savedState;
        inCalc = false;
        throw;
    }
    overrideBuf = savedBuf;
    overrideRec = savedRec;
    state = savedState;
    inCalc = false;
}

void TDataSetPrivate::Notify(int ev, TField* field, int distance)
{
    // With controls disabled, only state and active events go out. The others shrink to one flag,
    // which EnableControls turns into a single evDataSet however many changes there were.
    if (disableCount > 0 && ev != evState && ev != evActive) {
        pendingChange = true;
        return;
    }
    const std::vector<TDataSource*> sources = q->dataSources_;
    for (TDataSource* s : sources) {
        // A source may have been unlinked by an earlier handler.
        if (std::find(q->dataSources_.begin(), q->dataSources_.end(), s) == q->dataSources_.end())
            continue;
        s->Notify(static_cast<TDataSource::Ev>(ev), field, distance);
    }
}

// ---------------------------------------------------------------------------------

TDataSet::TDataSet(TComponent* owner) : TComponent(owner), Fields(*this), d(std::make_unique<TDataSetPrivate>(this)) {}

TDataSet::~TDataSet()
{
    // Controls and detail queries see the dataset go away as a close.
    d->state = dsInactive;
    d->overrideBuf = nullptr;
    d->overrideRec = nullptr;
    // The list is copied and emptied first, so a handler reacting to the close no longer finds
    // itself linked here. Exceptions are swallowed because one that left a destructor would end
    // the program.
    const std::vector<TDataSource*> sources = dataSources_;
    dataSources_.clear();
    for (TDataSource* s : sources) {
        s->dataSet_ = nullptr;
        try {
            s->Notify(TDataSource::Ev::ActiveChanged, nullptr, 0);
        } catch (...) {
        }
    }
    Fields.list_.clear();
    Fields.Mudou();
}

void TDataSet::DatabaseError(const QString& message) const
{
    if (Name().isEmpty())
        throw EDatabaseError(message);
    throw EDatabaseError(Name() + QStringLiteral(": ") + message);
}

void TDataSet::CheckActive() const
{
    if (d->state == dsInactive)
        DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckBidirectional() const
{
    if (d->uni && d->state != dsInactive)
        DatabaseError(QStringLiteral("Operation not allowed on a unidirectional dataset"));
}

// Fetches rows until one passes the filter and makes it the only row in order and view. The single
// record in store is reused, so a one-way dataset holds one row at a time. False means the cursor
// is used up; setting Eof is left to the caller.
bool TDataSetPrivate::UniAdvance()
{
    if (!liveCursor)
        return false;
    // With a filter, rows read and refused must not replace the current row at the end.
    std::optional<TValues> current;
    for (;;) {
        if (!liveCursor->Fetch(fetchBuf)) {
            liveCursor.reset();
            if (current)
                store.front().v = std::move(*current);
            return false;
        }
        if (store.empty())
            NewRecord();
        TRecordData* r = &store.front();
        // The fetch overwrites the current row in place, so its values are kept aside before the
        // first overwrite. Suppose row 3 is current and rows 4 and 5 are refused: at the end the
        // values of row 3 are put back. Without a filter no row is refused, and the copy is saved.
        if (!current && fetched > 0 && q->filtered_)
            current = r->v;
        r->id = nextId++;
        // Slots behind the columns belong to calculated and lookup fields; they start as Null and
        // are filled by Recalc, which has to come before Accept because the filter may use them.
        r->v.assign(slotCount, Variant(Null));
        for (size_t c = 0; c < fetchBuf.size() && static_cast<int>(c) < slotCount; ++c)
            r->v[c] = std::move(fetchBuf[c]);
        Recalc(r->v);
        if (Accept(r)) {
            order.assign(1, r);
            view.assign(1, r);
            cur = 0;
            // Counts accepted rows only. RecNo and RecordCount report this number for a one-way
            // dataset.
            ++fetched;
            return true;
        }
    }
}

void TDataSet::CheckInactive() const
{
    if (d->state != dsInactive)
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
}

bool TDataSet::Active() const { return d->state != dsInactive; }
TDataSetState TDataSet::State() const { return d->state; }

static void Fire(const TDataSetNotifyEvent& ev, TDataSet* ds)
{
    if (ev)
        ev(ds);
}

// Runs in three stages: bind the fields to the cursor's columns, load the rows, then calculate,
// filter and position. The state stays inactive until the rows are in, so a failure in the first
// two stages leaves a closed dataset. The events come last, when fields, rows and position agree.
void TDataSet::Open()
{
    if (Active())
        return;
    Fire(BeforeOpen, this);
    std::unique_ptr<IDbCursor> cursor = InternalOpenCursor();
    if (!cursor)
        DatabaseError(QStringLiteral("The statement returned no result set"));
    std::vector<TColumnInfo> columns = cursor->Columns();

    // Fields: persistent ones bind by name; every other column gets a default field.
    // (Close has already dropped the default fields of the previous open.)
    d->owned.erase(std::remove_if(d->owned.begin(), d->owned.end(), [](const std::unique_ptr<TField>& f) { return !f->persistent_; }), d->owned.end());
    Fields.Mudou();
    for (auto& f : d->owned)
        f->slot_ = -1;
    // Missing persistent fields are detected before any field gets a slot, so this error leaves no
    // field half bound.
    for (auto& f : d->owned) {
        if (f->FieldKind() != fkData)
            continue;
        bool found = false;
        for (const TColumnInfo& c : columns)
            found = found || c.Name.compare(f->FieldName(), Qt::CaseInsensitive) == 0;
        if (!found) {
            InternalClose();
            DatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName()));
        }
    }
    // Default fields are appended to owned below. This count keeps the searches for persistent
    // fields from running into them.
    const size_t persistentCount = d->owned.size();
    std::vector<int> columnSlot(columns.size(), -1);
    int slot = 0;
    QStringList usedNames;
    auto nameUsed = [&usedNames](const QString& n) {
        for (const QString& u : usedNames)
            if (u.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    std::vector<TField*> byColumn;
    for (size_t c = 0; c < columns.size(); ++c) {
        QString name = columns[c].Name;
        // Names are compared without case. Three columns called ID become ID, ID_1 and ID_2, and
        // the number goes on rising while the candidate is taken by an earlier column.
        const bool duplicate = nameUsed(name);
        if (duplicate) {
            // The first of two same-named columns keeps the name; the next is NAME_1.
            int k = 1;
            while (nameUsed(name + QLatin1Char('_') + QString::number(k)))
                ++k;
            name += QLatin1Char('_') + QString::number(k);
        }
        usedNames.append(name);
        columnSlot[c] = slot;
        TField* bound = nullptr;
        // A persistent field binds to the first column of its name only; a later column of the
        // same name gets a default field of its own.
        if (!duplicate)
            for (size_t i = 0; i < persistentCount; ++i) {
                TField* f = d->owned[i].get();
                if (f->FieldKind() == fkData && f->slot_ < 0 && f->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
                    bound = f;
                    break;
                }
            }
        if (bound) {
            bound->slot_ = slot;
            if (bound->Size() == 0)
                bound->Size(columns[c].Size);
            byColumn.push_back(bound);
        } else {
            auto f = CreateFieldForType(columns[c].DataType, name, columns[c].Size);
            f->Precision(columns[c].Precision);
            f->Required(columns[c].Required);
            f->dataSet_ = this;
            f->slot_ = slot;
            byColumn.push_back(f.get());
            d->owned.push_back(std::move(f));
        }
        ++slot;
    }
    // Fields in column order (a persistent field at its column's place), then the
    // calculated and lookup fields in their declared order.
    Fields.list_ = byColumn;
    bool hasCalc = false;
    for (size_t i = 0; i < persistentCount; ++i) {
        TField* f = d->owned[i].get();
        if (f->FieldKind() != fkData) {
            // Calculated and lookup fields get the slots after the last column. Each record thus
            // starts with the cursor's columns in order, which UniAdvance, Refresh and
            // SnapshotRows rely on.
            f->slot_ = slot++;
            hasCalc = true;
            Fields.list_.push_back(f);
        }
    }
    Fields.Mudou();
    d->slotCount = slot;
    d->hasCalc = hasCalc;
    d->columns = std::move(columns);
    FieldDefs.Clear();
    for (const TColumnInfo& c : d->columns)
        FieldDefs.Add(c.Name, c.DataType, c.Size, c.Required);

    // Rows, straight from the cursor into the open's arena.
    ++d->generation;
    // The records go before the arena is replaced, since they are built on it, as the record
    // constructor call in Refresh shows.
    d->store.clear();
    d->order.clear();
    d->arena = std::make_unique<TRecordArena>();
    d->uni = IsUniDirectional();
    d->fetched = 0;
    // True when no calculated or lookup slot follows the columns. Only then does a cursor row have
    // the exact shape of a record, so that it can be taken over whole.
    const bool sameShape = d->slotCount == static_cast<int>(d->columns.size());
    try {
        // A one-way dataset keeps the cursor for UniAdvance. The move leaves the local pointer
        // null, so both loading paths below are skipped.
        if (d->uni)
            d->liveCursor = std::move(cursor);
        std::unique_ptr<TRecordArena> taken;
        std::vector<TValues> whole;
        if (cursor && sameShape && cursor->TakeRows(taken, whole) && taken) {
            // The cursor's rows already sit in an arena: it becomes the open's.
            d->arena = std::move(taken);
            for (TValues& values : whole) {
                TRecordData* r = d->NewRecord();
                r->v = std::move(values);
                r->v.resize(static_cast<size_t>(d->slotCount), Variant(Null));
                d->order.push_back(r);
            }
            cursor.reset();
        }
        std::vector<Variant> row;
        row.reserve(d->columns.size());
        // The general path, for cursors that do not hand over their rows. Values are moved out of
        // row, which serves again as the buffer for the next fetch.
        while (cursor && cursor->Fetch(row)) {
            TRecordData* r = d->NewRecord();
            if (sameShape && row.size() == static_cast<size_t>(d->slotCount)) {
                r->v.assign(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
            } else {
                r->v.assign(d->slotCount, Variant(Null));
                for (size_t c = 0; c < row.size() && c < columnSlot.size(); ++c)
                    r->v[columnSlot[c]] = std::move(row[c]);
            }
            d->order.push_back(r);
        }
    } catch (...) {
        // Undoes the whole open: rows, arena, cursor and default fields go, and the persistent
        // fields are listed again without a slot, as after Close.
        d->order.clear();
        d->store.clear();
        d->arena.reset();
        cursor.reset();
        d->liveCursor.reset();
        InternalClose();
        Fields.list_.clear();
        d->owned.erase(std::remove_if(d->owned.begin(), d->owned.end(), [](const std::unique_ptr<TField>& f) { return !f->persistent_; }), d->owned.end());
        for (auto& f : d->owned) {
            f->slot_ = -1;
            Fields.list_.push_back(f.get());
        }
        Fields.Mudou();
        throw;
    }
    cursor.reset();
    // The dataset counts as open from here, before the filter is compiled and any handler runs.
    // For that reason the second catch has to set the state back to inactive itself.
    d->state = dsBrowse;
    d->modified = false;
    try {
        if (filtered_ && !filter_.trimmed().isEmpty())
            d->filterExpr = TFilterExpr::Compile(*this, filter_, filterOptions_.Contains(foCaseInsensitive), !filterOptions_.Contains(foNoPartialCompare));
        else
            d->filterExpr.reset();
        // Calculated values must be in place before RebuildView, because the filter may test them.
        if (d->hasCalc)
            for (TRecordData* r : d->order)
                d->Recalc(r->v);
        d->RebuildView(nullptr);
        if (d->uni)
            d->UniAdvance();
    } catch (...) {
        d->liveCursor.reset();
        d->state = dsInactive;
        d->store.clear();
        d->order.clear();
        d->view.clear();
        InternalClose();
        throw;
    }
    // RebuildView ran before a one-way dataset had fetched its first row and so left Eof set; both
    // flags are settled here for either kind.
    d->bof = true;
    d->eof = d->view.empty();
    d->Notify(evActive);
    Fire(AfterOpen, this);
    if (!IsEmpty())
        Fire(AfterScroll, this);
}

void TDataSet::Close()
{
    if (!Active())
        return;
    // BeforeClose still sees an open dataset and can post an edit. After it, edit buffers are
    // dropped without posting, and cached changes go with the rows.
    Fire(BeforeClose, this);
    InternalClose();
    d->state = dsInactive;
    d->editBuf.clear();
    d->editOld.clear();
    d->view.clear();
    d->order.clear();
    d->store.clear();
    d->arena.reset();
    d->liveCursor.reset();
    d->fetched = 0;
    d->cur = -1;
    d->bof = d->eof = true;
    d->filterExpr.reset();
    // A kept sort lasts only until the close; the next open shows the cursor's order.
    d->sortFields.clear();
    // Default fields go; persistent fields stay (unbound).
    Fields.list_.clear();
    d->owned.erase(std::remove_if(d->owned.begin(), d->owned.end(), [](const std::unique_ptr<TField>& f) { return !f->persistent_; }), d->owned.end());
    for (auto& f : d->owned) {
        f->slot_ = -1;
        Fields.list_.push_back(f.get());
    }
    Fields.Mudou();
    d->Notify(evActive);
    Fire(AfterClose, this);
}

void TDataSet::Refresh()
{
    CheckActive();
    CheckBidirectional();
    CheckBrowseMode();
    Fire(BeforeRefresh, this);
    // The position is remembered by number, since the re-read rows are new records with new ids.
    const int recNo = RecNo();
    std::unique_ptr<IDbCursor> cursor = InternalOpenCursor();
    if (!cursor || cursor->Columns().size() != d->columns.size())
        DatabaseError(QStringLiteral("The columns changed; close and open the dataset"));
    // The new rows are read in full before the old ones go.
    auto arena = std::make_unique<TRecordArena>();
    // Rows are collected in locals, so an error while fetching leaves the old rows, view and
    // position in place.
    std::deque<TRecordData> store;
    std::vector<TRecordData*> order;
    std::vector<Variant> row;
    while (cursor->Fetch(row)) {
        store.emplace_back(arena.get());
        TRecordData* r = &store.back();
        r->id = d->nextId++;
        r->v.assign(d->slotCount, Variant(Null));
        for (size_t c = 0; c < row.size() && static_cast<int>(c) < d->slotCount; ++c)
            r->v[c] = std::move(row[c]);
        order.push_back(r);
    }
    cursor.reset();
    // The new generation tells bookmarks taken before the refresh that their record ids no longer
    // count; they fall back on the row number.
    ++d->generation;
    d->view.clear();
    d->order.clear();
    d->store.clear();
    d->arena = std::move(arena);
    d->store = std::move(store);
    d->order = std::move(order);
    if (d->hasCalc)
        for (TRecordData* r : d->order)
            d->Recalc(r->v);
    d->RebuildView(nullptr);
    // Stays at the same row number as far as it exists: from row 10, with 7 rows coming back, cur
    // becomes 6, the last one.
    if (!d->view.empty())
        d->cur = std::clamp(recNo, 1, static_cast<int>(d->view.size())) - 1;
    d->Notify(evDataSet);
    Fire(AfterRefresh, this);
}

// ---- navigation

bool TDataSet::Eof() const { return d->eof; }
bool TDataSet::Bof() const { return d->bof; }
bool TDataSet::IsEmpty() const { return d->view.empty() && d->state != dsInsert; }
int TDataSet::RecordCount() const
{
    CheckActive();
    if (d->uni)
        return d->fetched;
    return static_cast<int>(d->view.size());
}

int TDataSet::RecNo() const
{
    if (d->state == dsInactive || d->view.empty())
        return 0;
    // During an insert the number is the place the new record will take. Inserting before the
    // second row gives 2; appending to three rows gives 4.
    if (d->state == dsInsert)
        return d->insertPos < 0 ? static_cast<int>(d->view.size()) + 1 : d->insertPos + 1;
    if (d->uni)
        return d->fetched;
    return d->cur + 1;
}

void TDataSet::RecNo(int recNo)
{
    CheckActive();
    if (d->uni && recNo == d->fetched)
        return;
    CheckBidirectional();
    CheckBrowseMode();
    if (d->view.empty())
        return;
    recNo = std::clamp(recNo, 1, static_cast<int>(d->view.size()));
    // Asking for the current row is no move unless Bof or Eof is set. In that case the flags still
    // have to be cleared, so the scroll events run although cur stays the same.
    if (recNo == d->cur + 1 && !d->eof && !d->bof)
        return;
    Fire(BeforeScroll, this);
    const int before = d->cur;
    d->cur = recNo - 1;
    d->bof = d->eof = false;
    d->Notify(evScrolled, nullptr, d->cur - before);
    Fire(AfterScroll, this);
}

void TDataSet::First()
{
    CheckActive();
    // A one-way dataset allows First only while it is on its first accepted row, or has none;
    // later it would have to go back, and CheckBidirectional raises.
    if (d->uni && d->fetched > 1)
        CheckBidirectional();
    CheckBrowseMode();
    Fire(BeforeScroll, this);
    const int before = d->cur;
    d->cur = d->view.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.empty();
    // Data sources hear of a scroll only if cur changed, whereas BeforeScroll and AfterScroll fire
    // in either case.
    if (before != d->cur)
        d->Notify(evScrolled, nullptr, d->cur - before);
    Fire(AfterScroll, this);
}

void TDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll, this);
    if (d->uni) {
        // Reads the cursor to its end. UniAdvance leaves the last accepted row in place when it
        // returns false, and that row is the current one afterwards.
        while (d->UniAdvance()) {
        }
        d->eof = true;
        d->bof = d->view.empty();
        d->Notify(evScrolled, nullptr, 1);
        Fire(AfterScroll, this);
        return;
    }
    const int before = d->cur;
    d->cur = static_cast<int>(d->view.size()) - 1;
    d->eof = true;
    d->bof = d->view.empty();
    if (before != d->cur)
        d->Notify(evScrolled, nullptr, d->cur - before);
    Fire(AfterScroll, this);
}

// Moves by up to distance rows and returns how many were really passed, negative when going back.
// Bof and Eof are set by trying to go beyond an end, not by arriving at it: Next onto the last row
// leaves Eof false, and the Next after that sets it with cur unchanged. This is what lets a loop
// of "while not Eof, Next" handle the last row.
int TDataSet::MoveBy(int distance)
{
    CheckActive();
    if (distance < 0)
        CheckBidirectional();
    CheckBrowseMode();
    Fire(BeforeScroll, this);
    int moved = 0;
    if (d->uni) {
        while (moved < distance && !d->eof) {
            if (d->UniAdvance()) {
                ++moved;
                d->bof = false;
            } else {
                d->eof = true;
            }
        }
        if (moved != 0)
            d->Notify(evScrolled, nullptr, moved);
        Fire(AfterScroll, this);
        return moved;
    }
    if ((distance > 0 && !d->eof) || (distance < 0 && !d->bof)) {
        d->bof = d->eof = false;
        const int n = static_cast<int>(d->view.size());
        const int target = d->cur + distance;
        if (n == 0) {
            d->bof = d->eof = true;
        } else if (target >= n) {
            // With 5 rows and cur 3, MoveBy(3) aims at 6, passes 1 row, stops at 4 and sets Eof.
            moved = n - 1 - d->cur;
            d->cur = n - 1;
            d->eof = true;
        } else if (target < 0) {
            moved = -d->cur;
            d->cur = 0;
            d->bof = true;
        } else {
            moved = distance;
            d->cur = target;
        }
        if (moved != 0)
            d->Notify(evScrolled, nullptr, moved);
    }
    Fire(AfterScroll, this);
    return moved;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

// ---- locate / lookup

static bool IsTextField(const TField* f)
{
    // Fields of these types are compared as text by KeyMatches even if the key is a number; other
    // types have the key converted, unless both values are strings.
    switch (f->DataType()) {
    case ftString: case ftWideString: case ftFixedChar: case ftMemo: case ftWideMemo: case ftFmtMemo: case ftOraClob:
        return true;
    default:
        return false;
    }
}

static bool KeyMatches(const TField* f, const Variant& fv, const Variant& kv, TLocateOptions opts)
{
    // A Null or Empty key finds rows where the field has no value, and nothing else. It is tested
    // before the text comparison, where it would turn into "" and, as a partial key, match every
    // text.
    if (kv.IsNullOrEmpty())
        return fv.IsNullOrEmpty();
    if (fv.IsNullOrEmpty())
        return false;
    const Qt::CaseSensitivity cs = opts.Contains(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (IsTextField(f) || (fv.IsString() && kv.IsString())) {
        const QString a = fv.ToString();
        const QString b = kv.ToString();
        // With loPartialKey the field has to start with the key, so "Sil" finds "Silva". The
        // option has no effect on the conversion path below.
        return opts.Contains(loPartialKey) ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
    }
    Variant k;
    try {
        k = f->Convert(kv);
    } catch (const Exception&) {
        // A key that the field cannot convert matches no row, so a search for it ends as "not
        // found" and not as an error.
        return false;
    }
    return fv == k;
}

static std::vector<TField*> KeyFieldList(const TDataSet& ds, const QString& keyFields)
{
    std::vector<TField*> out;
    for (const QString& n : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out.push_back(&ds.FieldByName(n.trimmed()));
    return out;
}

static int FindKey(const TDataSet& ds, const std::vector<TRecordData*>& view, const std::vector<TField*>& fields,
                   const std::vector<Variant>& values, TLocateOptions opts)
{
    // A linear search over the view, so rows hidden by the filter are not found and the first
    // match in the current order wins. It indexes values by field number; both callers compare the
    // two counts beforehand.
    for (size_t i = 0; i < view.size(); ++i) {
        bool all = true;
        for (size_t k = 0; k < fields.size() && all; ++k) {
            const TField* f = fields[k];
            all = KeyMatches(f, view[i]->v[f->ValueSlot()], values[k], opts);
        }
        if (all)
            return static_cast<int>(i);
    }
    return -1;
}

bool TDataSet::Locate(const QString& keyFields, const Variant& keyValue, TLocateOptions options)
{
    return Locate(keyFields, std::vector<Variant>{keyValue}, options);
}

bool TDataSet::Locate(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBidirectional();
    // A pending edit is posted or cancelled before the search, so its values take part in it. This
    // happens even if nothing is found; in that case position and flags stay and no scroll event
    // fires.
    CheckBrowseMode();
    const std::vector<TField*> fields = KeyFieldList(*this, keyFields);
    if (fields.size() != keyValues.size())
        DatabaseError(QStringLiteral("Locate: %1 key fields but %2 values").arg(fields.size()).arg(keyValues.size()));
    const int at = FindKey(*this, d->view, fields, keyValues, options);
    if (at < 0)
        return false;
    Fire(BeforeScroll, this);
    const int before = d->cur;
    d->cur = at;
    d->bof = d->eof = false;
    d->Notify(evScrolled, nullptr, at - before);
    Fire(AfterScroll, this);
    return true;
}

Variant TDataSet::Lookup(const QString& keyFields, const Variant& keyValue, const QString& resultFields)
{
    return Lookup(keyFields, std::vector<Variant>{keyValue}, resultFields);
}

// Finds a row as Locate does but moves nothing, fires no event and leaves an edit open, which is
// why Recalc can call it on a lookup dataset. It reads stored values, not the edit buffer, and
// gives Null when no row matches.
Variant TDataSet::Lookup(const QString& keyFields, const std::vector<Variant>& keyValues, const QString& resultFields)
{
    CheckActive();
    const std::vector<TField*> fields = KeyFieldList(*this, keyFields);
    if (fields.size() != keyValues.size())
        DatabaseError(QStringLiteral("Lookup: %1 key fields but %2 values").arg(fields.size()).arg(keyValues.size()));
    const int at = FindKey(*this, d->view, fields, keyValues, {});
    if (at < 0)
        return Variant(Null);
    // Only the first name in resultFields is used; further names after a semicolon are ignored.
    const QString first = resultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0).trimmed();
    const TField& rf = FieldByName(first);
    return d->view[at]->v[rf.ValueSlot()];
}

// ---- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    TRecordData* r = d->CurrentRecord();
    if (!Active() || !r)
        return {};
    // Carries two ways back: the record id, valid within this generation, and the row number for
    // use after a refresh or reopening.
    return TBookmark{r->id, d->generation, d->cur + 1};
}

bool TDataSet::BookmarkValid(const TBookmark& b) const
{
    if (!Active() || b.IsNull())
        return false;
    // From another generation, only the row number can be checked. Valid then means that such a
    // row exists, not that it is the same record.
    if (b.Generation != d->generation)
        return !d->uni && b.Position >= 1 && b.Position <= static_cast<int>(d->view.size());
    for (TRecordData* r : d->view)
        if (r->id == b.Record)
            return true;
    return false;
}

void TDataSet::GotoBookmark(const TBookmark& b)
{
    CheckActive();
    CheckBidirectional();
    CheckBrowseMode();
    int at = -1;
    // Within the same generation the record is found by id even if sorting has moved it. If the
    // filter hides it now, the search fails and raises; the row number is not tried.
    if (!b.IsNull() && b.Generation == d->generation) {
        for (size_t i = 0; i < d->view.size(); ++i)
            if (d->view[i]->id == b.Record) {
                at = static_cast<int>(i);
                break;
            }
    } else if (!b.IsNull() && b.Position >= 1 && b.Position <= static_cast<int>(d->view.size())) {
        at = b.Position - 1;
    }
    if (at < 0)
        DatabaseError(QStringLiteral("Record not found"));
    Fire(BeforeScroll, this);
    const int before = d->cur;
    d->cur = at;
    d->bof = d->eof = false;
    d->Notify(evScrolled, nullptr, at - before);
    Fire(AfterScroll, this);
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.IsNull() && b.IsNull())
        return 0;
    if (a.IsNull())
        return -1;
    if (b.IsNull())
        return 1;
    int ia = -1, ib = -1;
    // Positions come from order and not from view, so two records compare correctly even if the
    // filter hides one of them. A null bookmark sorts before any other.
    for (size_t i = 0; i < d->order.size(); ++i) {
        if (d->order[i]->id == a.Record)
            ia = static_cast<int>(i);
        if (d->order[i]->id == b.Record)
            ib = static_cast<int>(i);
    }
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

// ---- controls

void TDataSet::DisableControls()
{
    // Deferred changes are shown while notifications still get through. Calls nest by count, and
    // only the outermost one resets the pending flag.
    if (d->disableCount == 0)
        d->ShowDeferred();
    if (d->disableCount++ == 0)
        d->pendingChange = false;
}

void TDataSet::EnableControls()
{
    if (d->disableCount == 0)
        return;
    if (--d->disableCount == 0 && d->pendingChange) {
        d->pendingChange = false;
        d->Notify(evDataSet);
    }
}

bool TDataSet::ControlsDisabled() const { return d->disableCount > 0; }

// ---- editing

bool TDataSet::Modified() const { return d->modified; }
bool TDataSet::CanModify() const { return !readOnly_ && InternalCanModify(); }

static void CheckModify(const TDataSet& ds)
{
    if (!ds.CanModify())
        throw EDatabaseError((ds.Name().isEmpty() ? QString() : ds.Name() + QStringLiteral(": ")) +
                             QStringLiteral("Cannot modify a read-only dataset"));
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (d->state == dsEdit || d->state == dsInsert) {
        // Gives the controls the chance to write what they hold into the edit buffer, so modified
        // must be read after this call. An untouched record is cancelled, a changed one posted. If
        // Post raises, the exception also stops the navigation or search that called this.
        UpdateRecord();
        if (d->modified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::UpdateRecord()
{
    if (d->state != dsEdit && d->state != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    d->Notify(evUpdateData);
}

void TDataSet::Edit()
{
    CheckActive();
    CheckBidirectional();
    if (d->state == dsEdit || d->state == dsInsert)
        return;
    // With no row to edit, Edit turns into an insert.
    if (d->view.empty()) {
        Insert();
        return;
    }
    CheckModify(*this);
    Fire(BeforeEdit, this);
    TRecordData* r = d->CurrentRecord();
    // Changes are made in a copy, so Cancel only has to drop it. The second copy stays as it was
    // read; Post keeps it as the original values when updates are cached.
    d->editBuf = r->v;
    d->editOld = r->v;
    d->blobModified.assign(d->slotCount, false);
    d->modified = false;
    d->state = dsEdit;
    d->Notify(evState);
    Fire(AfterEdit, this);
}

void TDataSet::Insert()
{
    BeginInsert(false);
}

void TDataSet::Append()
{
    BeginInsert(true);
}

// Insert puts the new record before the current one, Append after the last.
void TDataSet::BeginInsert(bool atEnd)
{
    CheckActive();
    CheckBidirectional();
    CheckBrowseMode();
    CheckModify(*this);
    Fire(BeforeInsert, this);
    Fire(BeforeScroll, this);
    // -1 means "at the end". Otherwise this is the view index of the row the new record will stand
    // before, and Post and RecNo both read it.
    d->insertPos = atEnd || d->view.empty() ? -1 : std::max(d->cur, 0);
    d->savedCur = d->cur;
    d->editBuf.assign(d->slotCount, Variant(Null));
    d->editOld.assign(d->slotCount, Variant(Null));
    d->blobModified.assign(d->slotCount, false);
    d->state = dsInsert;
    d->modified = false;
    try {
        d->Recalc(d->editBuf);
        // The handler sets defaults, with the calculated fields already initialised. If it raises,
        // the insert is undone and the dataset is back in browse mode.
        Fire(OnNewRecord, this);
    } catch (...) {
        d->state = dsBrowse;
        d->editBuf.clear();
        d->cur = d->savedCur;
        d->Notify(evState);
        throw;
    }
    // Defaults set by OnNewRecord do not count as changes. A new record the user never touches is
    // therefore cancelled, not posted, when CheckBrowseMode leaves it.
    d->modified = false;
    if (atEnd) d->eof = true;
    d->Notify(evState);
    Fire(AfterInsert, this);
    Fire(AfterScroll, this);
}

void TDataSet::Post()
{
    CheckActive();
    if (d->state != dsEdit && d->state != dsInsert)
        return;
    UpdateRecord();
    Fire(BeforePost, this);
    // Runs after BeforePost, so a handler there can still fill in required fields. The error
    // leaves the record in edit or insert mode with its values.
    for (TField* f : Fields.list_)
        if (f->Required() && f->FieldKind() == fkData && f->slot_ >= 0 && d->editBuf[f->slot_].IsNullOrEmpty())
            DatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel()));
    const bool inserting = d->state == dsInsert;
    d->Recalc(d->editBuf);
    // The write comes before any change to the rows in memory. When it fails for good, the edit
    // buffer and state are untouched and the user can correct the record. OnPostError may ask for
    // another try, which repeats InternalPost alone, without BeforePost or the required check.
    if (!d->caching) {
        for (;;) {
            try {
                InternalPost(inserting ? ukInsert : ukModify);
                break;
            } catch (EDatabaseError& e) {
                TDataAction action = daFail;
                if (OnPostError)
                    OnPostError(this, e, action);
                if (action == daRetry)
                    continue;
                if (action == daAbort)
                    Abort();
                throw;
            }
        }
    }
    TRecordData* target = nullptr;
    if (inserting) {
        TRecordData* r = d->NewRecord();
        r->v = std::move(d->editBuf);
        r->status = d->caching ? usInserted : usUnmodified;
        target = r;
        // Dataset order: before the record the insert started on, or at the end.
        if (d->insertPos >= 0 && d->insertPos < static_cast<int>(d->view.size())) {
            TRecordData* before = d->view[d->insertPos];
            // The insert position is an index into view, but order may hold hidden rows as well,
            // so the place there is found through the neighbouring record. Both lists must receive
            // the new record.
            auto it = std::find(d->order.begin(), d->order.end(), before);
            d->order.insert(it, target);
            d->view.insert(d->view.begin() + d->insertPos, target);
            d->cur = d->insertPos;
        } else {
            d->order.push_back(target);
            d->view.push_back(target);
            d->cur = static_cast<int>(d->view.size()) - 1;
        }
    } else {
        target = d->CurrentRecord();
        // The original values are saved only on the first change. If a value goes from 1 to 2 and
        // then to 3, orig still holds 1. A record inserted in the cache stays usInserted when
        // edited.
        if (d->caching && target->status == usUnmodified) {
            target->orig = d->editOld;
            target->hasOrig = true;
            target->status = usModified;
        }
        target->v = std::move(d->editBuf);
    }
    d->editBuf.clear();
    d->editOld.clear();
    d->state = dsBrowse;
    d->modified = false;
    d->bof = d->eof = false;
    // The posted record may belong elsewhere in a kept order; it is passed along so that it stays
    // current after the sort.
    if (!d->sortFields.isEmpty())
        d->ApplySort(target);
    d->Notify(evState);
    d->Notify(evDataSet);
    Fire(AfterPost, this);
}

void TDataSet::Cancel()
{
    if (d->state != dsEdit && d->state != dsInsert)
        return;
    const bool inserting = d->state == dsInsert;
    Fire(BeforeCancel, this);
    d->editBuf.clear();
    d->editOld.clear();
    d->state = dsBrowse;
    d->modified = false;
    if (inserting) {
        // Back to the row that was current before the insert, kept within the view in case that
        // has shrunk in the meantime.
        d->cur = d->view.empty() ? -1 : std::clamp(d->savedCur, 0, static_cast<int>(d->view.size()) - 1);
        d->eof = d->view.empty();
        d->bof = d->view.empty();
    }
    d->Notify(evState);
    d->Notify(evDataSet);
    Fire(AfterCancel, this);
    if (inserting)
        Fire(AfterScroll, this);
}

void TDataSet::Delete()
{
    CheckActive();
    CheckBidirectional();
    if (d->state == dsInsert) {
        Cancel();
        return;
    }
    if (d->view.empty())
        DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    CheckModify(*this);
    Fire(BeforeDelete, this);
    Fire(BeforeScroll, this);
    TRecordData* r = d->CurrentRecord();
    const TDataSetState prev = d->state;
    if (!d->caching) {
        // Write-through datasets read the record being deleted from its stored values.
        d->state = dsBrowse;
        for (;;) {
            try {
                InternalDelete();
                break;
            } catch (EDatabaseError& e) {
                TDataAction action = daFail;
                if (OnDeleteError)
                    OnDeleteError(this, e, action);
                if (action == daRetry)
                    continue;
                d->state = prev;
                if (action == daAbort)
                    Abort();
                throw;
            }
        }
    }
    d->editBuf.clear();
    d->state = dsBrowse;
    // cur keeps its number, so the row after the deleted one becomes current. Deleting the last of
    // 4 rows leaves cur 3 past the end; it moves to 2 and Eof is set.
    d->view.erase(d->view.begin() + d->cur);
    // A cached deletion of a row the database knows stays in order, marked usDeleted, so that
    // ForEachPendingUpdate can report it and CancelPendingUpdates can bring it back. A row
    // inserted only in the cache simply disappears.
    if (d->caching && r->status != usInserted) {
        if (r->status == usUnmodified) {
            r->orig = r->v;
            r->hasOrig = true;
        }
        r->status = usDeleted;
    } else {
        d->order.erase(std::find(d->order.begin(), d->order.end(), r));
        r->v.clear(); // unreferenced from now on
    }
    if (d->view.empty()) {
        d->cur = -1;
        d->bof = d->eof = true;
    } else {
        if (d->cur >= static_cast<int>(d->view.size())) {
            d->cur = static_cast<int>(d->view.size()) - 1;
            d->eof = true;
        }
        d->bof = false;
    }
    if (prev != dsBrowse)
        d->Notify(evState);
    d->Notify(evDataSet);
    Fire(AfterDelete, this);
    Fire(AfterScroll, this);
}

namespace {

// The new record's data fields take the values by position, then it posts; a failure
// cancels the record.
void GravaValoresNovoRegistro(TDataSet& ds, const std::vector<Variant>& values)
{
    try {
        // The position counts all fields, and a value that meets a calculated or lookup field is
        // skipped. With fields A, a calculated one and B, the values 1, 2, 3 set A to 1 and B to
        // 3. Surplus values are ignored.
        for (size_t i = 0; i < values.size() && static_cast<int>(i) < ds.Fields.Count(); ++i)
            if (ds.Fields[static_cast<int>(i)].FieldKind() == fkData)
                ds.Fields[static_cast<int>(i)].Value(values[i]);
        ds.Post();
    } catch (...) {
        // Does nothing if the record has already been posted, so an exception from AfterPost does
        // not take it back.
        ds.Cancel();
        throw;
    }
}

} // namespace

void TDataSet::AppendRecord(const std::vector<Variant>& values)
{
    Append();
    GravaValoresNovoRegistro(*this, values);
}

void TDataSet::InsertRecord(const std::vector<Variant>& values)
{
    Insert();
    GravaValoresNovoRegistro(*this, values);
}

void TDataSet::ClearFields()
{
    if (d->state != dsEdit && d->state != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    for (TField* f : Fields.list_)
        if (f->FieldKind() == fkData && f->slot_ >= 0)
            d->editBuf[f->slot_] = Variant(Null);
    // The buffer is written directly, not through the fields, so the change has to be marked here
    // for CheckBrowseMode to post it.
    d->modified = true;
    d->Recalc(d->editBuf);
    d->Notify(evDataSet);
}

// ---- fields

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* f = Fields.FindField(name))
        return *f;
    DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

TField* TDataSet::FindField(const QString& name) const { return Fields.FindField(name); }

TField& TDataSet::FieldByNumber(int fieldNo) const { return Fields[fieldNo - 1]; }

QStringList TDataSet::FieldNames() const
{
    QStringList out;
    for (TField* f : Fields.list_)
        out.append(f->FieldName());
    return out;
}

TField& TDataSet::AddField(const QString& name, TFieldType type, TFieldKind kind, int size)
{
    auto f = CreateFieldForType(type, name, size);
    f->FieldKind(kind);
    // The reference stays valid after the move, because only ownership of the heap object passes
    // to owned.
    TField& r = *f;
    AdoptField(std::move(f));
    return r;
}

void TDataSet::AdoptField(std::unique_ptr<TField> field)
{
    // Slots are assigned during Open, so the set of persistent fields may change only while the
    // dataset is closed.
    CheckInactive();
    for (auto& f : d->owned)
        if (f->persistent_ && f->FieldName().compare(field->FieldName(), Qt::CaseInsensitive) == 0)
            DatabaseError(QStringLiteral("Duplicate field name '%1'").arg(field->FieldName()));
    field->dataSet_ = this;
    field->persistent_ = true;
    field->slot_ = -1;
    Fields.list_.push_back(field.get());
    Fields.Mudou();
    d->owned.push_back(std::move(field));
}

void TDataSet::RemoveFields()
{
    CheckInactive();
    d->owned.clear();
    Fields.list_.clear();
    Fields.Mudou();
}

// ---- filter

void TDataSet::Filter(const QString& f)
{
    // On a closed dataset, or with Filtered off, only the text is stored; Open or Filtered(true)
    // compiles it later.
    filter_ = f;
    if (Active() && filtered_) {
        CheckBrowseMode();
        d->filterExpr = f.trimmed().isEmpty() ? nullptr
            : TFilterExpr::Compile(*this, f, filterOptions_.Contains(foCaseInsensitive), !filterOptions_.Contains(foNoPartialCompare));
        // No record is kept, so a new filter starts at its first row.
        d->RebuildView(nullptr);
        d->Notify(evDataSet);
    }
}

void TDataSet::Filtered(bool on)
{
    if (filtered_ == on)
        return;
    if (Active())
        CheckBrowseMode();
    filtered_ = on;
    if (Active()) {
        // Switching off drops only the compiled expression. The text stays in filter_ and is
        // compiled again when the filter is switched on.
        d->filterExpr = (on && !filter_.trimmed().isEmpty())
            ? TFilterExpr::Compile(*this, filter_, filterOptions_.Contains(foCaseInsensitive), !filterOptions_.Contains(foNoPartialCompare))
            : nullptr;
        d->RebuildView(nullptr);
        d->Notify(evDataSet);
    }
}

void TDataSet::FilterOptions(TFilterOptions o)
{
    filterOptions_ = o;
    // The options are compiled into the expression, so the unchanged text goes through Filter once
    // more.
    if (Active() && filtered_)
        Filter(filter_);
}

// ---- cached updates

TUpdateStatus TDataSet::UpdateStatus() const
{
    if (d->state == dsInsert)
        return usInserted;
    // Inside a filter or ForEachPendingUpdate, this is the status of the row being visited, not of
    // the current one.
    if (d->overrideRec)
        return d->overrideRec->status;
    if (TRecordData* r = d->CurrentRecord())
        return r->status;
    return usUnmodified;
}

bool TDataSet::CachingUpdates() const { return d->caching; }
void TDataSet::SetCachingUpdates(bool on) { d->caching = on; }

bool TDataSet::HasPendingUpdates() const
{
    if (!Active())
        return false;
    for (TRecordData* r : d->order)
        if (r->status != usUnmodified)
            return true;
    return false;
}

void TDataSet::ForEachPendingUpdate(const std::function<void(TUpdateKind)>& fn)
{
    CheckActive();
    // Goes through a copy of order, so fn may add or remove records, but the pointers lead into
    // store: fn must not close, refresh or clear the dataset. Deleted records are visited too,
    // although the view does not show them.
    const std::vector<TRecordData*> records = d->order;
    TValues* savedBuf = d->overrideBuf;
    TRecordData* savedRec = d->overrideRec;
    try {
        for (TRecordData* r : records) {
            if (r->status == usUnmodified)
                continue;
            // Fields read the visited record while fn runs. The statuses do not change here;
            // CommitPendingUpdates clears them, so a run that fails halfway can be repeated or
            // cancelled.
            d->overrideBuf = &r->v;
            d->overrideRec = r;
            fn(r->status == usInserted ? ukInsert : (r->status == usDeleted ? ukDelete : ukModify));
        }
    } catch (...) {
        d->overrideBuf = savedBuf;
        d->overrideRec = savedRec;
        throw;
    }
    d->overrideBuf = savedBuf;
    d->overrideRec = savedRec;
}

void TDataSet::CommitPendingUpdates()
{
    if (!Active())
        return;
    // Makes the present values the new baseline. Deleted records leave order for good; view never
    // held them, so it needs no rebuild.
    std::vector<TRecordData*> keep;
    keep.reserve(d->order.size());
    for (TRecordData* r : d->order) {
        if (r->status == usDeleted) {
            r->v.clear(); // unreferenced from now on
            continue;
        }
        r->status = usUnmodified;
        r->hasOrig = false;
        r->orig.clear();
        keep.push_back(r);
    }
    d->order = std::move(keep);
}

void TDataSet::CancelPendingUpdates()
{
    if (!Active())
        return;
    if (d->state == dsEdit || d->state == dsInsert)
        Cancel();
    TRecordData* current = d->CurrentRecord();
    std::vector<TRecordData*> keep;
    for (TRecordData* r : d->order) {
        if (r->status == usInserted) {
            // An inserted record vanishes here, so it cannot stay current, and RebuildView goes to
            // the first row instead. Changed and deleted records get their original values back,
            // and the deleted ones show up again if the filter accepts them.
            if (r == current)
                current = nullptr;
            r->v.clear(); // unreferenced from now on
            continue;
        }
        if (r->hasOrig)
            r->v = r->orig;
        r->status = usUnmodified;
        r->hasOrig = false;
        r->orig.clear();
        if (d->hasCalc)
            d->Recalc(r->v);
        keep.push_back(r);
    }
    d->order = std::move(keep);
    d->RebuildView(current);
    d->Notify(evDataSet);
}

void TDataSet::RevertCurrentRecord()
{
    CheckActive();
    if (d->state == dsEdit || d->state == dsInsert)
        Cancel();
    TRecordData* r = d->CurrentRecord();
    if (!r || r->status == usUnmodified)
        return;
    // Undoing an insert removes the record; undoing a change restores orig. A deleted record
    // cannot be reached this way, as it is never the current one.
    if (r->status == usInserted) {
        d->order.erase(std::find(d->order.begin(), d->order.end(), r));
        r->v.clear(); // unreferenced from now on
        d->RebuildView(nullptr);
    } else {
        if (r->hasOrig)
            r->v = r->orig;
        r->status = usUnmodified;
        r->hasOrig = false;
        if (d->hasCalc)
            d->Recalc(r->v);
    }
    d->Notify(evDataSet);
}

void TDataSet::DataEventChanged() { d->Notify(evDataSet); }

// ---- low-level access

Variant TDataSet::RecordValue(int recNo, const TField& field) const
{
    CheckActive();
    // Any mismatch gives Null: a row number out of range, an unbound field or one of another
    // dataset. The value is the stored one, even while that row is being edited.
    if (recNo < 1 || recNo > static_cast<int>(d->view.size()) || field.slot_ < 0 || field.dataSet_ != this)
        return Variant(Null);
    return d->view[recNo - 1]->v[field.slot_];
}

// Points all fields of the dataset at row recNo for the lifetime of this object, without moving
// the cursor or firing events. Nested objects must end in reverse order, because each puts back
// the override it found.
TDataSet::TRecordPeek::TRecordPeek(TDataSet& ds, int recNo) : ds_(ds)
{
    ds.CheckActive();
    if (recNo < 1 || recNo > static_cast<int>(ds.d->view.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(recNo));
    // Deferred changes are shown before the override is set, so their handlers still read the real
    // current record.
    ds.d->ShowDeferred();
    savedBuf_ = ds.d->overrideBuf;
    savedRec_ = ds.d->overrideRec;
    TRecordData* r = ds.d->view[recNo - 1];
    // The record being edited shows what the user typed or ticked, not what was posted.
    const bool editado = ds.d->state == dsEdit && !ds.d->uni && !ds.d->overrideBuf && r == ds.d->CurrentRecord();
    ds_.d->overrideBuf = editado ? &ds.d->editBuf : &r->v;
    ds_.d->overrideRec = r;
}

TDataSet::TRecordPeek::~TRecordPeek()
{
    ds_.d->overrideBuf = static_cast<TValues*>(savedBuf_);
    ds_.d->overrideRec = static_cast<TRecordData*>(savedRec_);
}

std::vector<std::vector<Variant>> TDataSet::SnapshotRows() const
{
    std::vector<std::vector<Variant>> out;
    out.reserve(d->order.size());
    // Calculated and lookup slots lie behind the columns, so cutting here leaves the data values
    // alone. Rows hidden by the filter are included, since order is read and not view.
    const size_t dataSlots = d->columns.size();
    for (TRecordData* r : d->order) {
        if (r->status == usDeleted)
            continue;
        out.emplace_back(r->v.begin(), r->v.begin() + std::min(dataSlots, r->v.size()));
    }
    return out;
}

void TDataSet::ClearAllRecords()
{
    CheckActive();
    if (d->state == dsEdit || d->state == dsInsert) {
        // Empties the rows in memory only: no delete reaches the driver, an open edit is dropped
        // unposted, and the dataset stays open with its fields.
        d->editBuf.clear();
        d->editOld.clear();
        d->state = dsBrowse;
        d->modified = false;
        d->Notify(evState);
    }
    d->view.clear();
    d->order.clear();
    d->store.clear();
    d->cur = -1;
    d->bof = d->eof = true;
    d->Notify(evDataSet);
}

// ---- kept order

namespace {
// Rank of a value's kind: Null and Empty first, then booleans, numbers, dates, text.
int SortKindRank(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    switch (v.VarType()) {
    case varBoolean: return 1;
    case varDate: return 3;
    case varString: case varUString: case varOleStr: return 4;
    case varBlob: return 5;
    default: return v.IsNumeric() ? 2 : 4;
    }
}

int SortCompareValues(const Variant& a, const Variant& b, bool caseInsensitive)
{
    const int ra = SortKindRank(a), rb = SortKindRank(b);
    // Values of different kinds are ordered by rank alone, never converted. In a mixed column,
    // Null comes before True, True before 10, and 10 before "abc".
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
    case 0: return 0;
    case 1: return int(a.ToBool()) - int(b.ToBool());
    case 2: case 3: {
        const double x = a.ToDouble(), y = b.ToDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 5: {
        const QByteArray x = a.ToBytes(), y = b.ToBytes();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const int c = a.ToString().compare(b.ToString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}
} // namespace

void TDataSetPrivate::ApplySort(TRecordData* keep)
{
    std::vector<int> sortSlots;
    for (const QString& name : sortFields) {
        TField* f = q->FindField(name);
        // A name without a bound field is passed over; if none is left, the order stays as it is.
        if (f && f->slot_ >= 0)
            sortSlots.push_back(f->slot_);
    }
    if (sortSlots.empty())
        return;
    const bool ci = sortCaseInsensitive;
    // Sorts order itself, hidden rows included, so a later change of filter still shows sorted
    // rows. The sort is stable: records equal in all fields keep the order they had.
    std::stable_sort(order.begin(), order.end(), [&](const TRecordData* a, const TRecordData* b) {
        for (int s : sortSlots) {
            // A record with too few values counts as Empty in that slot and sorts to the front.
            const Variant& x = s < static_cast<int>(a->v.size()) ? a->v[s] : Variant();
            const Variant& y = s < static_cast<int>(b->v.size()) ? b->v[s] : Variant();
            if (const int c = SortCompareValues(x, y, ci))
                return c < 0;
        }
        return false;
    });
    RebuildView(keep);
}

void TDataSet::SortRecordsOnFields(const QString& fieldNames, bool caseInsensitive)
{
    CheckActive();
    CheckBrowseMode();
    QStringList names;
    for (const QString& part : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString n = part.trimmed();
        if (n.isEmpty())
            continue;
        // All names are checked before the sort fields are replaced, so an unknown one leaves the
        // present sort in force.
        FieldByName(n); // EDatabaseError for an unknown field
        names << n;
    }
    d->sortFields = names;
    d->sortCaseInsensitive = caseInsensitive;
    // An empty list ends the kept sort, and Post no longer re-sorts, but the rows stay in the
    // order they have now.
    if (names.isEmpty())
        return;
    d->ApplySort(d->CurrentRecord());
    d->Notify(evDataSet);
}

// ---- re-read of one record

bool TDataSet::RefreshRecordFrom(const TDataSet& source)
{
    CheckActive();
    if (d->state == dsEdit || d->state == dsInsert)
        DatabaseError(QStringLiteral("Cannot re-read a record that is being edited"));
    TRecordData* r = d->CurrentRecord();
    if (!r)
        DatabaseError(QStringLiteral("No current record to re-read"));
    // Without a source row the record stays as it was, and the caller learns of it from the
    // result.
    if (!source.Active() || source.IsEmpty())
        return false;
    for (TField* f : Fields.list_) {
        if (f->FieldKind() != fkData || f->slot_ < 0)
            continue;
        // Values come from the source's current row and are matched by field name, so the column
        // order may differ. A field the source lacks keeps its value, and Empty is stored as Null.
        if (const TField* from = source.FindField(f->FieldName()))
            r->v[f->slot_] = from->Value().IsEmpty() ? Variant(Null) : from->Value();
    }
    // The values now count as those of the database, so a cached change to this record is
    // forgotten together with its original values.
    r->status = usUnmodified;
    r->hasOrig = false;
    r->orig.clear();
    if (d->hasCalc)
        d->Recalc(r->v);
    d->Notify(evRecord);
    return true;
}
