#pragma once
// TDataSet: the record model under queries, stored procedures and memory tables.
// Records are fetched on Open and walked with First/Next/Prior/Last; edits go through
// Edit/Insert/Append/Post/Cancel/Delete with the before/after events as re-assignable
// slots. An Abort() (EAbort) inside a before-event leaves the state as it was.
// TDataSource joins a dataset to data-aware controls (TDataLink) and detail queries.
#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDataSource;
class TDataLink;
class EDatabaseError;
struct TDataSetPrivate;
struct TColumnInfo;
class IDbCursor;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;

// A component: owned by its form (freed with it, found by name) or held by a member.
class TDataSet : public TComponent {
    NF_CLASS(TDataSet, TComponent)
public:
    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    // Opening.
    void Open();
    void Close();
    bool Active() const;
    void Active(bool a) { a ? Open() : Close(); }
    TDataSetState State() const;
    void Refresh();                 // re-reads the rows, back on the same record when it still exists

    // Navigation. RecNo is 1-based (0 when empty); setting it moves with scroll events.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const;
    void RecNo(int recNo);
    // Fields "A;B"; one value or one per field. loCaseInsensitive / loPartialKey apply
    // to text. Moves (with scroll events) and returns true when found.
    bool Locate(const QString& keyFields, const Variant& keyValue, TLocateOptions options = {});
    bool Locate(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options = {});
    // The result fields ("A;B" gives the first only) of the row found, without moving; Null when none.
    Variant Lookup(const QString& keyFields, const Variant& keyValue, const QString& resultFields);
    Variant Lookup(const QString& keyFields, const std::vector<Variant>& keyValues, const QString& resultFields);

    // Bookmarks.
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& b);   // EDatabaseError "Record not found" when invalid
    void FreeBookmark(TBookmark& b) { b = TBookmark{}; }
    bool BookmarkValid(const TBookmark& b) const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void Bookmark(const TBookmark& b) { GotoBookmark(b); }
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;

    // Controls (nestable).
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();          // posts a modified record, cancels an unmodified one
    void UpdateRecord();             // asks the data links to write their pending edits
    bool Modified() const;
    bool CanModify() const;
    void AppendRecord(const std::vector<Variant>& values);
    void InsertRecord(const std::vector<Variant>& values);
    void ClearFields();
    // Puts the server's values into the current record without writing it: every field
    // of `source`'s current record goes into the same-named data field here, and the
    // record is clean afterwards (no pending update, old values equal to the new ones).
    // Returns false, changing nothing, when `source` has no record. EDatabaseError while
    // this record is being edited.
    bool RefreshRecordFrom(const TDataSet& source);
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }

    // Fields.
    TFields Fields;
    TFieldDefs FieldDefs;
    int FieldCount() const { return Fields.Count(); }
    TField& FieldByName(const QString& name) const;  // EDatabaseError "Field 'X' not found"
    TField* FindField(const QString& name) const;
    TField& FieldByNumber(int fieldNo) const;        // 1-based
    Variant FieldValues(const QString& name) const { return FieldByName(name).Value(); }
    void FieldValues(const QString& name, const Variant& v) { FieldByName(name).Value(v); }
    QStringList FieldNames() const;
    // Declares a persistent field before Open (kept across Close). A data field binds to
    // the same-named column; calculated and lookup fields get their own slot. Columns
    // with no persistent field get a default field as well.
    TField& AddField(const QString& name, TFieldType type, TFieldKind kind = fkData, int size = 0);
    template <typename F, typename... A>
    F& AddField(A&&... args) { auto f = std::make_unique<F>(std::forward<A>(args)...); F& r = *f; AdoptField(std::move(f)); return r; }
    void AdoptField(std::unique_ptr<TField> field);
    void RemoveFields();                             // drops the persistent fields (closed only)

    // Client-side filter: FIELD = 'x', FIELD <> 1, <, <=, >, >=, AND, OR, NOT, (),
    // IS NULL, IS NOT NULL; 'abc*' matches a prefix. OnFilterRecord runs as well.
    QString Filter() const { return filter_; }
    void Filter(const QString& f);
    bool Filtered() const { return filtered_; }
    void Filtered(bool f);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void FilterOptions(TFilterOptions o);
    TFilterRecordEvent OnFilterRecord;

    // Cached updates state of the current record.
    TUpdateStatus UpdateStatus() const;

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnCalcFields;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;

    // Data sources pointing at this dataset (kept by TDataSource itself).
    const std::vector<TDataSource*>& DataSources() const { return dataSources_; }

    // Low-level access for grids and reports: the value of a field in the visible row
    // `recNo` (1-based) without moving the cursor.
    Variant RecordValue(int recNo, const TField& field) const;

    // While alive, fields read the visible row `recNo` (no events, no cursor move);
    // for grids drawing rows and OnGetText handlers that read other fields. The record
    // being edited reads as edited, as its row shows it.
    class TRecordPeek {
    public:
        TRecordPeek(TDataSet& ds, int recNo);
        ~TRecordPeek();
        TRecordPeek(const TRecordPeek&) = delete;
        TRecordPeek& operator=(const TRecordPeek&) = delete;
    private:
        TDataSet& ds_;
        void* savedBuf_ = nullptr;
        void* savedRec_ = nullptr;
    };

protected:
    // Subclasses produce the rows of an open as a cursor (columns, then rows).
    virtual std::unique_ptr<IDbCursor> InternalOpenCursor() = 0;
    virtual void InternalClose() {}
    // A posted record (kind ukInsert/ukModify) or a deleted one, written through at once
    // when the dataset does not cache its updates. Throwing keeps the state.
    virtual void InternalPost(TUpdateKind kind) {}
    virtual void InternalDelete() {}
    virtual bool InternalCanModify() const { return true; }
    // A unidirectional dataset reads its rows one at a time as Next goes and keeps only
    // the current one: forward walks of large results without holding them all.
    virtual bool IsUniDirectional() const { return false; }
    // Cached updates: the base keeps per-record status; subclasses switch it on.
    bool CachingUpdates() const;
    void SetCachingUpdates(bool on);
    // Visits every record with a pending update in order (deleted ones included); the
    // fields read that record meanwhile. The callback gets its kind.
    void ForEachPendingUpdate(const std::function<void(TUpdateKind)>& fn);
    bool HasPendingUpdates() const;
    void CommitPendingUpdates();     // statuses cleared, deleted records dropped
    void CancelPendingUpdates();     // original values back, inserted dropped, deleted back
    void RevertCurrentRecord();
    void DataEventChanged();          // tells the data links that the data changed
    // The data values of every visible record, in order (memory tables keep them).
    std::vector<std::vector<Variant>> SnapshotRows() const;
    // Drops every record at once, without events (memory tables' EmptyTable).
    void ClearAllRecords();
    // Orders the records by the fields "A;B" (stable: ties keep their order; Null and
    // empty first, false before true) and keeps that order for records posted later.
    // An empty list stops keeping an order. EDatabaseError for an unknown field.
    void SortRecordsOnFields(const QString& fieldNames, bool caseInsensitive);
    void CheckActive() const;         // EDatabaseError "Cannot perform this operation on a closed dataset"
    void CheckInactive() const;       // EDatabaseError "Cannot perform this operation on an open dataset"
    void CheckBidirectional() const;  // EDatabaseError on a unidirectional dataset
    [[noreturn]] void DatabaseError(const QString& message) const; // prefixed with the name when set

private:
    void BeginInsert(bool atEnd);
    friend class TField;
    friend class TFields;
    friend class TDataSource;
    friend struct TDataSetPrivate;
    std::unique_ptr<TDataSetPrivate> d;
    std::vector<TDataSource*> dataSources_;
    QString filter_;
    bool filtered_ = false;
    TFilterOptions filterOptions_;
    bool readOnly_ = false;
};

using TDataChangeEvent = std::function<void(TDataSource* Sender, TField* Field)>;
using TDataSourceNotifyEvent = std::function<void(TDataSource* Sender)>;

// A component like the dataset: TDataSource(form) is owned by the form,
// TDataSource(dataset) is an owner-less source of that dataset.
class TDataSource : public TComponent {
    NF_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* owner = nullptr) : TComponent(owner) {}
    explicit TDataSource(TDataSet* ds) { DataSet(ds); }
    ~TDataSource() override;
    TDataSet* DataSet() const { return dataSet_; }
    void DataSet(TDataSet* ds);
    TDataSetState State() const;
    bool Enabled() const { return enabled_; }
    void Enabled(bool e);
    bool AutoEdit() const { return autoEdit_; }
    void AutoEdit(bool a) { autoEdit_ = a; }
    void Edit();                     // puts the dataset in edit when AutoEdit and browsing
    bool IsLinkedTo(const TDataSet* ds) const;

    TDataChangeEvent OnDataChange;
    TDataSourceNotifyEvent OnStateChange;
    TDataSourceNotifyEvent OnUpdateData;

    const std::vector<TDataLink*>& DataLinks() const { return links_; }
    // Has every control that left showing its record for later show it now.
    void ShowDeferred();

private:
    friend class TDataLink;
    friend class TFieldDataLink;
    friend class TDataSet;
    friend struct TDataSetPrivate;
    enum class Ev { ActiveChanged, RecordChanged, DataSetChanged, Scrolled, StateChanged, UpdateData, LayoutChanged, FocusControl };
    void Notify(Ev e, TField* field, int distance);
    TDataSet* dataSet_ = nullptr;
    std::vector<TDataLink*> links_;
    bool enabled_ = true;
    bool deferred_ = false; // a link may have left its showing for later
    bool autoEdit_ = true;
    TDataSetState lastState_ = dsInactive;
};

// What a data-aware control (or a detail query) attaches to a data source. Override
// the virtuals or set the matching std::function slots.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void DataSource(TDataSource* ds);
    TDataSet* DataSet() const;
    bool Active() const;
    bool Editing() const;
    bool ReadOnly = false;
    bool Edit();                     // enters edit through the data source; returns Editing()
    void UpdateRecord();             // calls UpdateData now

    virtual void ActiveChanged() { if (OnActiveChanged) OnActiveChanged(); }
    virtual void RecordChanged(TField* field) { if (OnRecordChanged) OnRecordChanged(field); }
    virtual void DataSetChanged() { if (OnDataSetChanged) OnDataSetChanged(); }
    virtual void DataSetScrolled(int distance) { if (OnDataSetScrolled) OnDataSetScrolled(distance); }
    virtual void EditingChanged() { if (OnEditingChanged) OnEditingChanged(); }
    virtual void UpdateData() { if (OnUpdateData) OnUpdateData(); }
    virtual void LayoutChanged() { if (OnLayoutChanged) OnLayoutChanged(); }
    virtual void FocusControl(TField* field) { if (OnFocusControl) OnFocusControl(field); }
    // Shows now what a scroll left for later (see TFieldDataLink::CanShowLater).
    virtual void ShowDeferred() {}
    // Before any link of the source hears of a scroll.
    virtual void ScrollComing() {}

    std::function<void()> OnActiveChanged;
    std::function<void(TField*)> OnRecordChanged;
    std::function<void()> OnDataSetChanged;
    std::function<void(int)> OnDataSetScrolled;
    std::function<void()> OnEditingChanged;
    std::function<void()> OnUpdateData;
    std::function<void()> OnLayoutChanged;
    std::function<void(TField*)> OnFocusControl;

private:
    friend class TDataSource;
    TDataSource* dataSource_ = nullptr;
    bool editing_ = false;
};

// The link of a single-field control: OnDataChange when the record or its field
// changes, OnUpdateData before a post, OnEditingChange, OnActiveChange.
class TFieldDataLink : public TDataLink {
public:
    QString FieldName() const { return fieldName_; }
    void FieldName(const QString& n)
    {
        fieldName_ = n;
        camposLidos_ = nullptr;
    }
    TField* Field() const;           // nullptr when closed or absent
    bool Modified() const { return modified_; }
    void Modified(bool m) { modified_ = m; }
    void Reset();                    // forget the control's edit and show the field again

    std::function<void()> OnDataChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnActiveChange;
    // A walk over the rows moves the record under every control of the dataset's screens,
    // most of them hidden or not repainted before the walk ends. A control that nothing
    // follows row by row (CanShowLater true: no change handler of the screen) lets a
    // scroll only mark it; OnDataChange runs when the control is looked at, through
    // ShowDeferred, which the control calls before any read of what it shows, on any event
    // of its widget and at the next turn of the event loop (OnDeferred is told once so that
    // it can ask for that turn). The dataset has every link show its record before its
    // controls are switched off and before a look at another record, so that what a
    // control shows is always the record the dataset was on when it was told.
    std::function<bool()> CanShowLater;
    std::function<void()> OnDeferred;
    bool Deferred() const { return deferred_; }
    // The control shows the record now (on its own), so nothing is left for later.
    void Shown() { deferred_ = false; }

    void ActiveChanged() override;
    void RecordChanged(TField* field) override;
    void DataSetChanged() override { RecordChanged(nullptr); }
    void DataSetScrolled(int) override;
    void EditingChanged() override;
    void UpdateData() override;
    void ShowDeferred() override;
    void ScrollComing() override;

private:
    QString fieldName_;
    bool modified_ = false;
    bool deferred_ = false;
    bool scrolled_ = false; // marked for the scroll being told
    // The field found last and the fields it was found among, as they were then.
    mutable const TFields* camposLidos_ = nullptr;
    mutable TFields::Versao versaoLida_;
    mutable TField* campoLido_ = nullptr;
};

// Keeps a dataset's current record across a walk over its rows, with its controls off
// meanwhile. Restore() goes back (raising when the record is gone); a walk left by an
// error goes back on destruction as far as it can, so that the error itself is raised.
class TDataSetWalkGuard {
public:
    explicit TDataSetWalkGuard(TDataSet& d) : d_(d), mark_(d.GetBookmark()) { d_.DisableControls(); }
    ~TDataSetWalkGuard()
    {
        if (done_) return;
        try {
            d_.GotoBookmark(mark_);
        } catch (...) {
            // the walk's own error is the one that travels on
        }
        d_.EnableControls();
    }
    void Restore()
    {
        done_ = true;
        try {
            d_.GotoBookmark(mark_);
        } catch (...) {
            d_.EnableControls();
            throw;
        }
        d_.EnableControls();
    }
    TDataSetWalkGuard(const TDataSetWalkGuard&) = delete;
    TDataSetWalkGuard& operator=(const TDataSetWalkGuard&) = delete;

private:
    TDataSet& d_;
    TBookmark mark_;
    bool done_ = false;
};
