#pragma once
// Shared vocabulary of the data-access layer: field and parameter types, dataset
// states, option sets, the SQL/parameter line list and bookmarks.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency,
    ftBCD, ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo,
    ftGraphic, ftFmtMemo, ftCursor, ftFixedChar, ftWideString, ftLargeint, ftOraBlob,
    ftOraClob, ftTimeStamp, ftFMTBcd, ftWideMemo, ftDataSet
};
QString FieldTypeName(TFieldType t); // "ftString", "ftFloat"...

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue, dsOldValue };
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum TDataAction { daFail, daAbort, daRetry };
enum TTransIsolation { tiDirtyRead, tiReadCommitted, tiRepeatableRead, tiSerializable };

enum TLocateOption { loCaseInsensitive, loPartialKey };
enum TFilterOption { foCaseInsensitive, foNoPartialCompare };
enum TProviderFlag { pfInUpdate, pfInWhere, pfInKey, pfHidden };

// A Delphi-like set of enum values: TLocateOptions{loCaseInsensitive, loPartialKey}.
template <typename E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) { for (E e : items) bits_ |= Bit(e); }
    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr TSet& Include(E e) { bits_ |= Bit(e); return *this; }
    constexpr TSet& Exclude(E e) { bits_ &= ~Bit(e); return *this; }
    constexpr bool Empty() const { return bits_ == 0; }
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

private:
    static constexpr uint32_t Bit(E e) { return 1u << static_cast<unsigned>(e); }
    uint32_t bits_ = 0;
};
using TLocateOptions = TSet<TLocateOption>;
using TFilterOptions = TSet<TFilterOption>;
using TProviderFlags = TSet<TProviderFlag>;

// A list of text lines: the SQL of a query or update statement, the "NAME=value"
// parameters of a database. Text() joins the lines with CRLF (each line ended by one);
// Text(s) splits at CR, LF or CRLF. Every change calls OnChange (the owner's hook).
class TSQLStrings {
public:
    class LineRef {
    public:
        LineRef(TSQLStrings& owner, int index) : owner_(owner), index_(index) {}
        LineRef& operator=(const QString& s) { owner_.Strings(index_, s); return *this; }
        operator QString() const { return owner_.Strings(index_); }
        QString Value() const { return owner_.Strings(index_); }
    private:
        TSQLStrings& owner_;
        int index_;
    };

    TSQLStrings() = default;
    TSQLStrings(const TSQLStrings& o) : lines_(o.lines_) {}
    TSQLStrings& operator=(const TSQLStrings& o) { Assign(o); return *this; }
    TSQLStrings& operator=(const QStringList& l) { Assign(l); return *this; }

    void Clear();
    void Add(const QString& line);
    void Append(const QString& line) { Add(line); }
    void AddStrings(const QStringList& lines);
    void Insert(int index, const QString& line);
    void Delete(int index);                          // EListError when out of range
    int Count() const { return static_cast<int>(lines_.size()); }
    QString Strings(int index) const;                // EListError when out of range
    void Strings(int index, const QString& line);
    QString operator[](int index) const { return Strings(index); }
    LineRef operator[](int index) { return LineRef(*this, index); }
    QString Text() const;
    void Text(const QString& text);
    void Assign(const TSQLStrings& other);
    void Assign(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }
    int IndexOf(const QString& s) const;             // case-insensitive, -1 when absent

    // "NAME=value" lines.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    int IndexOfName(const QString& name) const;      // case-insensitive
    QString Values(const QString& name) const;       // "" when absent
    void Values(const QString& name, const QString& value); // empty value removes the line

    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    std::function<void()> OnChange;

private:
    void Changed();
    QStringList lines_;
    // The lines joined, made once per change: a statement run once per line of a file
    // asks for its text on every run.
    mutable QString text_;
    mutable bool textMade_ = false;
    int updating_ = 0;
    bool pending_ = false;
};

// A position in a dataset that survives scrolling, filtering and edits; invalid once its
// record is deleted. After the dataset is closed and opened again it stands for the same
// row number (as the server-side bookmarks did), valid while that many rows exist.
struct TBookmark {
    uint64_t Record = 0;      // 0 = no bookmark
    uint64_t Generation = 0;  // which open of the dataset it came from
    int Position = 0;         // 1-based row number when it was taken
    bool IsNull() const { return Record == 0; }
    friend bool operator==(const TBookmark&, const TBookmark&) = default;
};
