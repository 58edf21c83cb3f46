#pragma once
// TDatabase: a named connection ("Data_Base") that queries find by DatabaseName.
// It either attaches to a host's open connection (Handle(h): no login, no connect
// events) or logs in by itself from its Params ("USER NAME", "PASSWORD",
// "SERVER NAME"...) with OnLogin / AfterConnect. Outside StartTransaction..Commit
// every statement commits by itself.
#include "platform/db/DbTypes.h"
#include "platform/db/Driver.h"
#include <QtCore/QString>
#include <functional>
#include <vector>

class TDBDataSet;
class TParams;

class TDatabase {
public:
    TDatabase();
    explicit TDatabase(const QString& databaseName);
    virtual ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    virtual const char* ClassName() const { return "TDatabase"; }
    QString Name() const { return name_; }
    void Name(const QString& n) { name_ = n; }

    // The name datasets use (case-insensitive). Each name is held by one database at a time.
    QString DatabaseName() const { return databaseName_; }
    void DatabaseName(const QString& n);   // EDatabaseError when another database holds it
    static TDatabase* FindDatabase(const QString& databaseName);
    // FindDatabase in two halves, for a dataset that asks for the same name on every
    // statement it runs: the key a name is looked up by (trimmed, in capitals), made once,
    // and the look-up by that key.
    static QString DatabaseKey(const QString& databaseName);
    static TDatabase* FindDatabaseByKey(const QString& key);

    QString DriverName() const { return driverName_; }
    void DriverName(const QString& d) { driverName_ = d; }
    TSQLStrings Params;                    // "NAME=value" lines
    bool LoginPrompt() const { return loginPrompt_; }
    void LoginPrompt(bool p) { loginPrompt_ = p; }
    bool KeepConnection = true;

    // Own login. With LoginPrompt on, OnLogin (or the LoginDialog hook) supplies
    // "USER NAME" and "PASSWORD"; a refused prompt raises EAbort.
    void Open();
    void Close();                          // closes the datasets first; detaches from a handle
    bool Connected() const;
    void Connected(bool c) { c ? Open() : Close(); }

    // Attach to / detach from an open connection (a null handle detaches).
    TDbHandle Handle() const { return handle_; }
    void Handle(const TDbHandle& h);
    bool Attached() const { return attached_; }

    void StartTransaction();               // EDatabaseError when one is already open
    void Commit();
    void Rollback();
    bool InTransaction() const;
    TTransIsolation TransIsolation = tiReadCommitted;

    // Applies the cached updates of the datasets in one transaction, then commits
    // their caches; on failure rolls back (the caches stay pending) and raises again.
    // Inside a transaction the caller opened, the caches are cleared only when that
    // transaction commits (a rollback leaves them pending, to be applied again).
    void ApplyUpdates(const std::vector<TDBDataSet*>& dataSets);
    // Clears the applied cache of a dataset now when no transaction is open, otherwise
    // when the open one commits (a rollback leaves it pending).
    void CommitUpdatesAtCommit(TDBDataSet* dataSet);
    // Runs one statement; returns the rows affected.
    int Execute(const QString& sql, TParams* params = nullptr);
    void CloseDataSets();
    const std::vector<TDBDataSet*>& DataSets() const { return dataSets_; }

    // Makes the connection an own login opens, instead of the driver named: a database
    // that opens a session of its own beside the host's (whose driver only the host's
    // copy of the data-access layer may know) asks the host's connection for a sibling.
    std::function<TDbHandle()> ConnectionFactory;

    std::function<void(TDatabase* Database, TSQLStrings& LoginParams)> OnLogin;
    std::function<void(TDatabase*)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    // Set by the user-interface layer: asks for user name and password; false = cancelled.
    static std::function<bool(TDatabase* Database, QString& UserName, QString& Password)> LoginDialog;

    // Proves another user's credentials with a separate, login-only connection that is
    // closed at once. The password is never logged nor kept. errorText receives the
    // server's reason when the login fails.
    static bool VerifyCredentials(const TDatabase& like, const QString& userName, const QString& password,
                                  QString* errorText = nullptr);

    // The connection statements run on; connects (own login) when needed.
    IDbConnection& Connection();

protected:
    virtual TConnectParams BuildConnectParams(const TSQLStrings& params) const;
    virtual TTransIsolation IsolationForTransaction() const { return TransIsolation; }

private:
    friend class TDBDataSet;
    void Register(TDBDataSet* ds);
    void Unregister(TDBDataSet* ds);
    QString name_;
    QString databaseName_;
    QString driverName_ = QStringLiteral("ORACLE");
    bool loginPrompt_ = true;
    bool attached_ = false;
    TDbHandle handle_;
    std::vector<TDBDataSet*> dataSets_;
    std::vector<TDBDataSet*> cachesAtCommit_;   // applied inside a caller's transaction
};

// Rolls back the open transaction, if any, without raising: a failure is only logged, so
// the error that made the caller roll back stays the one the user sees.
void RollbackKeepingCause(TDatabase& db) noexcept;

// The transaction rule in one place: a unit of work starts a transaction only when none
// is open, and commits or rolls back only the one it started; inside a caller's
// transaction it leaves both to the caller. A failing rollback never replaces the error
// that caused it: Rollback() does not throw, and the destructor rolls back an own
// transaction left unfinished (an exception passing through).
//
//   TOwnTransaction tx(db);
//   ...work...
//   tx.Commit();
class TOwnTransaction {
public:
    explicit TOwnTransaction(TDatabase& db);
    ~TOwnTransaction();
    TOwnTransaction(const TOwnTransaction&) = delete;
    TOwnTransaction& operator=(const TOwnTransaction&) = delete;
    bool Owns() const { return owns_; }
    void Commit();            // commits an own transaction; raises as Commit does
    void Rollback() noexcept; // rolls back an own transaction; a failure is only logged

private:
    TDatabase& db_;
    bool owns_ = false;
};

// FireDAC-like connection: the same database with FireDAC names and transaction options.
enum TFDTxIsolation { xiUnspecified, xiDirtyRead, xiReadCommitted, xiRepeatableRead, xiSnapshot, xiSerializible };
struct TFDTxOptions {
    TFDTxIsolation Isolation = xiReadCommitted;
    bool AutoCommit = true;
};

class TFDConnection : public TDatabase {
public:
    TFDConnection() { LoginPrompt(false); }
    explicit TFDConnection(const QString& connectionName) : TFDConnection() { ConnectionName(connectionName); }
    const char* ClassName() const override { return "TFDConnection"; }
    QString ConnectionName() const { return DatabaseName(); }
    void ConnectionName(const QString& n) { DatabaseName(n); }
    TFDTxOptions TxOptions;
    // Runs one statement; returns the rows affected.
    int ExecSQL(const QString& sql) { return Execute(sql); }

protected:
    TConnectParams BuildConnectParams(const TSQLStrings& params) const override; // also "User_Name", "Database"
    TTransIsolation IsolationForTransaction() const override;
};
