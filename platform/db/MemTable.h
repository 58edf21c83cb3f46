#pragma once
// In-memory tables: rows live only in the dataset, in insertion order, with the same
// events as queries. TRxMemoryData, TClientDataSet and TFDMemTable are the names the
// screens know them by.
#include "platform/db/DataSet.h"

class TMemTable : public TDataSet {
    NF_CLASS(TMemTable, TDataSet)
public:
    explicit TMemTable(TComponent* owner = nullptr);
    ~TMemTable() override;

    // Builds the table from FieldDefs (or the persistent fields) and opens it empty.
    void CreateDataSet();
    void CreateTable() { CreateDataSet(); }
    void EmptyTable();                      // deletes every row, no delete events
    void EmptyDataSet() { EmptyTable(); }
    // Field definitions of another dataset (its fields' names, types, sizes).
    void CopyStructure(TDataSet& source);
    // Appends the current record of `source`, copying fields by name; the new row is posted.
    void AppendFrom(TDataSet& source);
    // Copies the structure (when this table has none) and every row of `source`
    // (recordCount < 0: all; otherwise at most that many, from the source's first row).
    // Returns the rows copied. The source ends on its first row.
    int LoadFromDataSet(TDataSet& source, int recordCount = -1);
    // Copies the fields by name from the current record of `source` into this one
    // (edit or insert state).
    void CopyFieldsFrom(TDataSet& source);
    // Orders the rows by the fields "A;B" and keeps that order for rows appended or
    // changed afterwards; ties keep their order, Null and empty values and false come
    // first. An empty list stops keeping an order.
    void SortOnFields(const QString& fieldNames, bool caseInsensitive = false) { SortRecordsOnFields(fieldNames, caseInsensitive); }
    // Rows stay while the table is closed; Open shows them again.
    bool KeepRowsOnClose = false;

protected:
    std::unique_ptr<IDbCursor> InternalOpenCursor() override;
    void InternalClose() override;

private:
    std::vector<std::vector<Variant>> kept_;
    std::vector<TColumnInfo> keptColumns_;
};

class TRxMemoryData : public TMemTable {
    NF_CLASS(TRxMemoryData, TMemTable)
public:
    explicit TRxMemoryData(TComponent* owner = nullptr) : TMemTable(owner) {}
};
class TClientDataSet : public TMemTable {
    NF_CLASS(TClientDataSet, TMemTable)
public:
    explicit TClientDataSet(TComponent* owner = nullptr) : TMemTable(owner) {}
};
class TFDMemTable : public TMemTable {
    NF_CLASS(TFDMemTable, TMemTable)
public:
    explicit TFDMemTable(TComponent* owner = nullptr) : TMemTable(owner) {}
    void CopyDataSet(TDataSet& source) { LoadFromDataSet(source); }
};
