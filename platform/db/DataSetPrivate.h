#pragma once
// Internal state of TDataSet, shared by the dataset, field and filter sources.
#include "platform/db/DataSet.h"
#include "platform/db/Driver.h"
#include <deque>
#include <memory>
#include <memory_resource>
#include <vector>

struct TRecordData {
    explicit TRecordData(std::pmr::memory_resource* mr = std::pmr::get_default_resource()) : v(mr) {}
    TValues v;                    // one value per slot
    TValues orig;                 // cached updates: the values before the first change
    bool hasOrig = false;
    TUpdateStatus status = usUnmodified;
    uint64_t id = 0;
};

class TFilterExpr;

struct TDataSetPrivate {
    explicit TDataSetPrivate(TDataSet* q) : q(q) {}
    ~TDataSetPrivate();
    TDataSet* q;
    TDataSetState state = dsInactive;
    std::vector<std::unique_ptr<TField>> owned;     // persistent and default fields
    // Every record ever made in this open (stable addresses; dropped ones are just
    // unreferenced until Close).
    std::unique_ptr<TRecordArena> arena; // outlives `store`
    std::deque<TRecordData> store;
    std::vector<TRecordData*> order;                 // all records in dataset order
    std::vector<TRecordData*> view;                  // the visible ones
    std::vector<TColumnInfo> columns;
    int slotCount = 0;
    int cur = -1;                 // index into view
    bool eof = true, bof = true;
    // Edit buffer.
    TValues editBuf;
    TValues editOld;
    std::vector<bool> blobModified;
    bool modified = false;
    int insertPos = -1;           // view index the new record goes before (-1 = end)
    TDataSetState insertPrevCur = dsInactive;
    int savedCur = -1;
    // Temporary buffer override: calculated fields, filters, peeks, pending-update visits.
    TValues* overrideBuf = nullptr;
    TRecordData* overrideRec = nullptr;
    uint64_t nextId = 1;
    uint64_t generation = 0;
    int disableCount = 0;
    bool pendingChange = false;
    bool caching = false;
    bool hasCalc = false;
    std::unique_ptr<TFilterExpr> filterExpr;
    // Unidirectional reading: the open cursor and the rows read so far.
    bool uni = false;
    std::unique_ptr<IDbCursor> liveCursor;
    std::vector<Variant> fetchBuf;
    int fetched = 0;
    bool UniAdvance();
    bool inCalc = false;
    // Kept order (memory tables' SortOnFields): field names, applied again after each post.
    QStringList sortFields;
    bool sortCaseInsensitive = false;
    void ApplySort(TRecordData* keep);

    // Helpers.
    TRecordData* NewRecord()
    {
        store.emplace_back(arena ? static_cast<std::pmr::memory_resource*>(arena.get()) : std::pmr::get_default_resource());
        store.back().id = nextId++;
        return &store.back();
    }
    const TValues* ActiveBuffer() const;
    TValues* WritableBuffer();
    TRecordData* CurrentRecord() const { return cur >= 0 && cur < static_cast<int>(view.size()) ? view[cur] : nullptr; }
    bool Accept(TRecordData* r);
    void RebuildView(TRecordData* keep);
    void Recalc(TValues& buf);
    void Notify(int ev, TField* field = nullptr, int distance = 0);
    // Before the controls stop being told, or the buffer stands for another record.
    void ShowDeferred();
};

// Compiled client-side filter (Filter.cpp).
class TFilterExpr {
public:
    virtual ~TFilterExpr() = default;
    virtual Variant Eval(const TDataSet& ds, const TValues& rec) const = 0;
    static std::unique_ptr<TFilterExpr> Compile(const TDataSet& ds, const QString& text, bool caseInsensitive, bool partial);
};
