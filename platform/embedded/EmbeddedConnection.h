#pragma once
// The embedded stand-in of the suite's database as a connection of the data-access
// layer (driver name "EMBEDDED"): an SQLite file behind the Oracle dialect
// translator, Oracle's SQL functions and the PL/SQL block runner.
//
// Types follow the columns' declarations: DATE columns give date-times (stored as
// days since 1899-12-30), NUMBER/REAL/INTEGER columns floating-point numbers (as the
// module handles Oracle numbers), VARCHAR2/TEXT strings, BLOB and CLOB large objects.
// Outside an explicit transaction each statement and each block commits by itself;
// a failing block leaves nothing of its own work behind.
//
// Sessions of one file in this process are independent, as Oracle's are: SQLite lets one
// connection write at a time, so while another connection of the same file holds a
// write transaction, a connection outside any transaction runs its statements inside
// that one (the integration log written on a connection of its own during the billing
// run). They are kept: the holder's commit commits them; its rollback undoes its own work
// and then runs them again by themselves, and leaves the sequences where they had got to
// (Oracle never gives a sequence value back).
#include "platform/db/Driver.h"
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class TEmbeddedConnection : public IDbConnection {
public:
    TEmbeddedConnection();
    ~TEmbeddedConnection() override;

    QString DriverName() const override { return QStringLiteral("EMBEDDED"); }
    bool Connected() const override { return db_ != nullptr; }
    // ServerName (or DatabaseName) is the SQLite file; ":memory:" works for tests.
    void Connect(const TConnectParams& params) override;
    void Disconnect() override;
    TExecResult Execute(const TStatement& statement) override;
    void StartTransaction(TTransIsolation isolation) override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override { return inTransaction_; }
    QString UserName() const override { return userName_; }

    sqlite3* Handle() const { return db_; }
    // What would keep a statement (as a dataset holds it, "::" for ":") from running
    // here: one line per construct, table, column or procedure the embedded database
    // lacks; empty when it would run. Nothing is executed.
    QStringList Check(const QString& sql) const;

    // Runs on every new connection after the Oracle functions are in place: the
    // stand-in creates its schema, loads its data and registers its routines here.
    static std::function<void(TEmbeddedConnection&)>& OnConnected();
    // Checks an own login (user name and password) once the file is open and the
    // stand-in is in place; the stand-in decides. Unset: any non-empty user name is
    // accepted.
    static std::function<bool(TEmbeddedConnection&, const QString& user, const QString& password, QString& reason)>& Authenticate();

private:
    void Raw(const char* sql);
    // The other session of this file that holds a write transaction, if any, with what
    // keeps a statement of this one in it.
    IDbConnection* WriterOfSameFile(std::function<void(const TStatement&)>& keep) const;
    void EndTransaction(bool commit);
    // The file, canonical, when other connections can open it too (not an in-memory one).
    QString file_;
    // What other sessions ran inside this connection's transaction (see above).
    std::vector<TStatement> autonomous_;
    // This session's entry in the process's list of sessions by file.
    void* session_ = nullptr;
    std::vector<bool> DateColumns(const QString& translated);
    sqlite3* db_ = nullptr;
    // Which expression columns of a statement are dates, by its text, for the schema's
    // version they were worked out under.
    QHash<QString, std::vector<bool>> dateColumns_;
    qint64 dateColumnsSchema_ = -1;
    bool inTransaction_ = false;
    QString userName_;
    // The transaction and savepoint statements, prepared once per connection: a block runs
    // inside a savepoint of its own, so a file's import runs them for every line.
    std::vector<std::pair<const char*, sqlite3_stmt*>> rawKept_;
};

// Registers the "EMBEDDED" driver with the data-access layer (idempotent).
void RegisterEmbeddedDriver();
