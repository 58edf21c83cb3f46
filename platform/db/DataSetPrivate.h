#pragma once
// Internal state of TDataSet, shared by the dataset, field and filter sources.
#include "platform/db/DataSet.h"
#include "platform/db/Driver.h"
#include <memory>
#include <vector>

struct TRecordData {
    std::vector<Variant> v;       // one value per slot
    std::vector<Variant> orig;    // cached updates: the values before the first change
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
    std::vector<std::unique_ptr<TRecordData>> store; // every record (cached deletes included)
    std::vector<TRecordData*> order;                 // all records in dataset order
    std::vector<TRecordData*> view;                  // the visible ones
    std::vector<TColumnInfo> columns;
    int slotCount = 0;
    int cur = -1;                 // index into view
    bool eof = true, bof = true;
    // Edit buffer.
    std::vector<Variant> editBuf;
    std::vector<Variant> editOld;
    std::vector<bool> blobModified;
    bool modified = false;
    int insertPos = -1;           // view index the new record goes before (-1 = end)
    TDataSetState insertPrevCur = dsInactive;
    int savedCur = -1;
    // Temporary buffer override: calculated fields, filters, peeks, pending-update visits.
    std::vector<Variant>* overrideBuf = nullptr;
    TRecordData* overrideRec = nullptr;
    uint64_t nextId = 1;
    uint64_t generation = 0;
    int disableCount = 0;
    bool pendingChange = false;
    bool caching = false;
    bool hasCalc = false;
    std::unique_ptr<TFilterExpr> filterExpr;
    bool inCalc = false;

    // Helpers.
    const std::vector<Variant>* ActiveBuffer() const;
    std::vector<Variant>* WritableBuffer();
    TRecordData* CurrentRecord() const { return cur >= 0 && cur < static_cast<int>(view.size()) ? view[cur] : nullptr; }
    bool Accept(TRecordData* r);
    void RebuildView(TRecordData* keep);
    void Recalc(std::vector<Variant>& buf);
    void Notify(int ev, TField* field = nullptr, int distance = 0);
};

// Compiled client-side filter (Filter.cpp).
class TFilterExpr {
public:
    virtual ~TFilterExpr() = default;
    virtual Variant Eval(const TDataSet& ds, const std::vector<Variant>& rec) const = 0;
    static std::unique_ptr<TFilterExpr> Compile(const TDataSet& ds, const QString& text, bool caseInsensitive, bool partial);
};
