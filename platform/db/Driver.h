#pragma once
// The statement executor under every dataset. A driver takes the SQL text with its
// ordered bound values and returns a cursor of typed rows with column metadata, the
// rows affected and the OUT values, or throws EDatabaseError with the server's text.
// Two implementations: the QtSql driver (QtSqlDriver.h) and the scripted stand-in of
// the test suites (tests/support/ScriptedDatabase.h).
#include "platform/core/Variant.h"
#include "platform/db/DbTypes.h"
#include <QtCore/QMap>
#include <QtCore/QString>
#include <algorithm>
#include <memory>
#include <memory_resource>
#include <vector>

struct TColumnInfo {
    QString Name;
    TFieldType DataType = ftString;
    int Size = 0;        // characters of a string column, 0 = not limited
    int Precision = 0;   // digits of a number column, 0 = unknown
    int Scale = 0;
    bool Required = false;
};

// One bound parameter of a statement (unique by name, case-insensitive).
struct TBoundValue {
    QString Name;
    TFieldType DataType = ftUnknown;
    TParamType ParamType = ptInput;
    Variant Value;       // Null for a typed NULL
    QString ListName;    // an item of this list parameter (TParam::AsList); empty otherwise
};

// What a connection worked out of a statement's text (whether it is a block, its
// translation, where its markers' values come from), kept by the statement's maker for
// the next run of the same text: a screen runs one statement once per line of a file or
// row of a list with other values. Only what follows from the text and the parameters'
// names goes here; the connection tags it as its own and checks tag and text before it
// trusts it, so a memo handed to another connection or kept past a change of the text
// is worked out again.
struct TStatementMemo {
    const void* Owner = nullptr;
    std::shared_ptr<const void> Notes;
};

struct TStatement {
    QString SQL;              // the text as the dataset holds it (":NAME", "::" as written)
    QString ServerSQL;        // "::" turned into ":"; ":NAME" markers kept
    QString PositionalSQL;    // the same with every marker replaced by "?"
    std::vector<TBoundValue> Params;  // in order of first appearance
    std::vector<int> Placeholders;    // for each "?" in order, its index in Params
    bool ExpectRows = false;          // opened (Open) rather than executed (ExecSQL)
    QString DataSetName;              // Name() of the dataset that sent it (may be empty)
    // Where the connection may keep its notes on this text between runs; null when the
    // statement is made for one run.
    std::shared_ptr<TStatementMemo> Memo;

    const TBoundValue* Param(const QString& name) const; // case-insensitive, nullptr when absent
};

// The values of one record. Fetched records live in the open's arena.
using TValues = std::pmr::vector<Variant>;

// Bump allocation in fixed chunks, all released together when the dataset closes: one
// allocation per chunk instead of one per record, and chunks small enough for the heap
// to hand the same memory back on the next open.
class TRecordArena : public std::pmr::memory_resource {
public:
    TRecordArena() = default;
    TRecordArena(const TRecordArena&) = delete;
    TRecordArena& operator=(const TRecordArena&) = delete;
    ~TRecordArena() override
    {
        for (void* c : chunks_)
            ::operator delete(c);
    }

private:
    static constexpr size_t kChunk = 120 * 1024;
    void* do_allocate(size_t bytes, size_t align) override
    {
        size_t at = (used_ + align - 1) & ~(align - 1);
        if (chunks_.empty() || at + bytes > size_) {
            size_ = std::max(kChunk, bytes);
            chunks_.push_back(::operator new(size_));
            at = 0;
        }
        used_ = at + bytes;
        return static_cast<char*>(chunks_.back()) + at;
    }
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override { return this == &o; }
    std::vector<void*> chunks_;
    size_t used_ = 0;
    size_t size_ = 0;
};

class IDbCursor {
public:
    virtual ~IDbCursor() = default;
    virtual const std::vector<TColumnInfo>& Columns() const = 0;
    // Fills one row (one value per column) and returns true, or returns false at the end.
    virtual bool Fetch(std::vector<Variant>& row) = 0;
    // A cursor that read its rows whole into an arena hands them over as they are, arena
    // and all, before any Fetch: the dataset keeps both and copies no value. False when
    // the rows are only to be had through Fetch.
    virtual bool TakeRows(std::unique_ptr<TRecordArena>& arena, std::vector<TValues>& rows) { return false; }
};

// A cursor over rows held in memory (memory tables, stand-ins).
class TRowsCursor : public IDbCursor {
public:
    TRowsCursor(std::vector<TColumnInfo> columns, std::vector<std::vector<Variant>> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}
    const std::vector<TColumnInfo>& Columns() const override { return columns_; }
    bool Fetch(std::vector<Variant>& row) override;

private:
    std::vector<TColumnInfo> columns_;
    std::vector<std::vector<Variant>> rows_;
    size_t next_ = 0;
};

struct TExecResult {
    std::unique_ptr<IDbCursor> Cursor;   // null for statements without a result set
    int RowsAffected = -1;
    std::vector<std::pair<QString, Variant>> OutValues; // OUT / IN OUT / result parameters
};

// Connection parameters of an own login. The BDE names ("USER NAME", "PASSWORD",
// "SERVER NAME", "DATABASE NAME", "HOST NAME", "PORT") are what TDatabase reads.
struct TConnectParams {
    QString DriverName;   // "QSQLITE", "QODBC", "QPSQL", "ORACLE" (= QODBC)
    QString ServerName;   // ODBC data source or connect string, SQLite file, PostgreSQL database
    QString DatabaseName;
    QString HostName;
    int Port = -1;
    QString UserName;
    QString Password;     // never logged
    QMap<QString, QString> Extra; // every other "NAME=value" line
};

// The transaction rule of a table lock, the same in every driver: a LOCK TABLE run
// while no transaction is open starts one, so the lock lasts until the next commit or
// rollback of the connection (under autocommit it would end with the statement itself).
// A block that commits by itself inside a transaction leaves the transaction open
// (InTransaction stays true, and the later Commit succeeds); Commit or Rollback with
// none open raise EDatabaseError.
// True when the statement takes a table lock (LOCK TABLE, bare or inside a block).
bool DbStatementLocksTable(const QString& sql);
// True when the statement does nothing else: bare LOCK TABLE statements, or a
// BEGIN ... END block holding only those.
bool DbStatementOnlyLocksTables(const QString& sql);

class IDbConnection {
public:
    virtual ~IDbConnection() = default;
    virtual QString DriverName() const = 0;
    virtual bool Connected() const = 0;
    virtual void Connect(const TConnectParams& params) = 0; // EDatabaseError on failure
    virtual void Disconnect() = 0;
    virtual TExecResult Execute(const TStatement& statement) = 0;
    // Outside an explicit transaction every statement commits by itself.
    virtual void StartTransaction(TTransIsolation isolation) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() const = 0;
    virtual QString UserName() const { return QString(); }
    // A new, unconnected connection of the same kind (for login-only checks, and for a
    // session of its own where the caller's copy of this layer lacks the driver).
    virtual std::shared_ptr<IDbConnection> CreateSibling() const;
};

// The host's open connection as an opaque handle: TDatabase::Handle(h) attaches to it.
using TDbHandle = std::shared_ptr<IDbConnection>;

// Creates a connection for a driver name, not yet connected. QtSql names are built in;
// other drivers register a factory. EDatabaseError for an unknown driver.
TDbHandle CreateConnection(const QString& driverName);
void RegisterDriver(const QString& driverName, std::function<TDbHandle()> factory);
