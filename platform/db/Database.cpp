/*
 * Keeps databases in a process-wide registry under upper-case names, opens or attaches their
 * connections, and groups statements into transactions. Opening builds connect parameters from the
 * text lines, lets a login hook complete them, and stores the handle once the connect has
 * succeeded; statements then reach it through Connection(), which opens on demand. The database
 * and its datasets point at each other without owning, so closing and destruction have to deal
 * with both sides. Applied dataset caches wait in a list until the surrounding transaction
 * commits, and a rollback drops that list. TOwnTransaction wraps the start, commit and rollback
 * for units of work that may be nested.
 */
#include "platform/db/Database.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <algorithm>

std::function<bool(TDatabase*, QString&, QString&)> TDatabase::LoginDialog;

static QHash<QString, TDatabase*>& Registry()
{
    // Created on first use, so a database constructed during static initialization already finds a
    // working registry. The pointers are not owned; the destructor removes its own entry.
    static QHash<QString, TDatabase*> r;
    return r;
}

TDatabase::TDatabase() = default;

TDatabase::TDatabase(const QString& databaseName) { DatabaseName(databaseName); }

TDatabase::~TDatabase()
{
    // An exception must not leave a destructor, so failures while closing datasets or
    // disconnecting are swallowed.
    try {
        CloseDataSets();
    } catch (...) {
    }
    // Datasets may outlive the database. Clearing their back pointers keeps them from reaching a
    // destroyed object later.
    for (TDBDataSet* ds : dataSets_) {
        ds->registeredWith_ = nullptr;
        if (ds->database_ == this)
            ds->database_ = nullptr;
    }
    dataSets_.clear();
    // An attached connection belongs to the host and stays connected; only one opened by an own
    // login is disconnected here.
    if (handle_ && !attached_) {
        try {
            handle_->Disconnect();
        } catch (...) {
        }
    }
    if (!databaseName_.isEmpty()) {
        auto it = Registry().find(databaseName_.toUpper());
        if (it != Registry().end() && it.value() == this)
            Registry().erase(it);
    }
}

void TDatabase::DatabaseName(const QString& n)
{
    // A change of letter case alone keeps the same registry key, so only the spelling is updated.
    if (n.compare(databaseName_, Qt::CaseInsensitive) == 0) {
        databaseName_ = n;
        return;
    }
    const QString key = n.toUpper();
    // The duplicate check comes before the old entry is removed, so a refused rename leaves the
    // database registered under its former name.
    if (!n.isEmpty()) {
        auto it = Registry().find(key);
        if (it != Registry().end() && it.value() != this)
            throw EDatabaseError(QStringLiteral("Duplicate database name '%1'").arg(n));
    }
    if (!databaseName_.isEmpty()) {
        auto it = Registry().find(databaseName_.toUpper());
        if (it != Registry().end() && it.value() == this)
            Registry().erase(it);
    }
    databaseName_ = n;
    if (!n.isEmpty())
        Registry().insert(key, this);
}

// A dataset looks its database up by name on every statement it runs, and the name is
// nearly always written already trimmed and in ASCII capitals: then it is its own key.
QString TDatabase::DatabaseKey(const QString& databaseName)
{
    // "DATA_BASE" comes back unchanged, while " Data_Base " takes the slow path and becomes
    // "DATA_BASE". Any character from 0x80 up also takes the slow path, where toUpper() knows the
    // Unicode rules.
    bool asIs = !databaseName.isEmpty() && !databaseName.front().isSpace() && !databaseName.back().isSpace();
    for (qsizetype i = 0; asIs && i < databaseName.size(); ++i) {
        const char16_t c = databaseName[i].unicode();
        if (c >= 0x80 || (c >= u'a' && c <= u'z')) asIs = false;
    }
    return asIs ? databaseName : databaseName.trimmed().toUpper();
}

TDatabase* TDatabase::FindDatabase(const QString& databaseName)
{
    return Registry().value(DatabaseKey(databaseName), nullptr);
}

TDatabase* TDatabase::FindDatabaseByKey(const QString& key)
{
    return Registry().value(key, nullptr);
}

// Names are matched trimmed and in capitals, values are taken as written. When a name occurs twice
// the later line wins, and unrecognized names go to Extra under their capitalized key, where an
// override can pick them up.
TConnectParams TDatabase::BuildConnectParams(const TSQLStrings& params) const
{
    TConnectParams p;
    p.DriverName = driverName_;
    for (int i = 0; i < params.Count(); ++i) {
        const QString name = params.Names(i).trimmed();
        const QString value = params.ValueFromIndex(i);
        const QString key = name.toUpper();
        if (key == QLatin1String("SERVER NAME"))
            p.ServerName = value;
        else if (key == QLatin1String("DATABASE NAME"))
            p.DatabaseName = value;
        else if (key == QLatin1String("HOST NAME"))
            p.HostName = value;
        else if (key == QLatin1String("PORT"))
            p.Port = value.toInt();
        else if (key == QLatin1String("USER NAME"))
            p.UserName = value;
        else if (key == QLatin1String("PASSWORD"))
            p.Password = value;
        else if (!name.isEmpty())
            p.Extra.insert(key, value);
    }
    return p;
}

void TDatabase::Open()
{
    if (Connected())
        return;
    if (BeforeConnect)
        BeforeConnect(this);
    // The login works on a copy, so a user name and password entered at the prompt do not end up
    // in Params.
    TSQLStrings loginParams(Params);
    if (loginPrompt_) {
        if (OnLogin) {
            OnLogin(this, loginParams);
        } else if (LoginDialog) {
            QString user = loginParams.Values(QStringLiteral("USER NAME"));
            QString password;
            if (!LoginDialog(this, user, password))
                Abort();
            // An empty value removes the line, so an empty user name leaves no "USER NAME" entry
            // at all.
            loginParams.Values(QStringLiteral("USER NAME"), user);
            loginParams.Values(QStringLiteral("PASSWORD"), password);
        }
    }
    TDbHandle conn = ConnectionFactory ? ConnectionFactory() : CreateConnection(driverName_);
    if (!conn) throw EDatabaseError(QStringLiteral("No connection could be made for the database %1.").arg(databaseName_));
    conn->Connect(BuildConnectParams(loginParams));
    // Stored only after Connect returned: a failing login throws before this and leaves handle_
    // untouched. AfterConnect needs it set, since its handler may run statements on this database.
    handle_ = conn;
    attached_ = false;
    if (AfterConnect) {
        try {
            AfterConnect(this);
        } catch (...) {
            // A failed after-connect step fails the login as a whole.
            handle_.reset();
            // The local conn still holds the connection after handle_ is reset. The inner catch
            // lets the rethrow below raise the AfterConnect error rather than one from
            // disconnecting.
            try {
                conn->Disconnect();
            } catch (...) {
            }
            throw;
        }
    }
}

void TDatabase::Close()
{
    if (!handle_)
        return;
    // Datasets close while the connection is still there, before BeforeDisconnect runs.
    CloseDataSets();
    if (!attached_) {
        if (BeforeDisconnect)
            BeforeDisconnect(this);
        handle_->Disconnect();
        handle_.reset();
        if (AfterDisconnect)
            AfterDisconnect(this);
    } else {
        handle_.reset();
        attached_ = false;
    }
}

bool TDatabase::Connected() const { return handle_ && handle_->Connected(); }

void TDatabase::Handle(const TDbHandle& h)
{
    if (h == handle_)
        return;
    // Close() disconnects an own connection or merely lets go of an attached one. Passing null
    // therefore ends with no handle and attached_ false.
    if (handle_)
        Close();
    handle_ = h;
    attached_ = h != nullptr;
}

IDbConnection& TDatabase::Connection()
{
    if (!Connected())
        Open();
    return *handle_;
}

void TDatabase::StartTransaction()
{
    // Connects first when needed, so a transaction can be started on a closed database. Commit and
    // Rollback never connect; without an open transaction they raise.
    IDbConnection& c = Connection();
    if (c.InTransaction())
        throw EDatabaseError(QStringLiteral("A transaction is already active"));
    c.StartTransaction(IsolationForTransaction());
}

void TDatabase::Commit()
{
    if (!InTransaction())
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    // When the server commit throws, the waiting list is still intact and the caches stay pending.
    handle_->Commit();
    // The list is emptied before the datasets are called, so nothing they do can alter the vector
    // being walked.
    const std::vector<TDBDataSet*> caches = std::move(cachesAtCommit_);
    cachesAtCommit_.clear();
    for (TDBDataSet* ds : caches)
        ds->CommitUpdates();
}

void TDatabase::Rollback()
{
    if (!InTransaction())
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    // Dropped before the server call, so the caches are not cleared by a later commit even when
    // the rollback itself throws.
    cachesAtCommit_.clear();
    handle_->Rollback();
}

bool TDatabase::InTransaction() const { return handle_ && handle_->InTransaction(); }

void TDatabase::ApplyUpdates(const std::vector<TDBDataSet*>& dataSets)
{
    const bool own = !InTransaction();
    if (own)
        StartTransaction();
    try {
        for (TDBDataSet* ds : dataSets)
            if (ds)
                ds->ApplyUpdates();
        if (own)
            Commit();
    } catch (...) {
        // The transaction may already be over, for instance when the commit succeeded and clearing
        // a cache threw; rolling back then would raise a different error.
        if (own && InTransaction())
            Rollback();
        throw;
    }
    // After an own commit no transaction is open and this clears at once; inside a caller's
    // transaction it queues each dataset once.
    for (TDBDataSet* ds : dataSets)
        if (ds)
            CommitUpdatesAtCommit(ds);
}

void TDatabase::CommitUpdatesAtCommit(TDBDataSet* ds)
{
    if (!InTransaction())
        ds->CommitUpdates();
    else if (std::find(cachesAtCommit_.begin(), cachesAtCommit_.end(), ds) == cachesAtCommit_.end())
        cachesAtCommit_.push_back(ds);
}

int TDatabase::Execute(const QString& sql, TParams* params)
{
    TQuery q;
    q.Database(this);
    q.SQL.Text(sql);
    if (params)
        q.Params.AssignValues(*params);
    q.ExecSQL();
    return q.RowsAffected();
}

void TDatabase::CloseDataSets()
{
    // Iterates over a copy, so the loop stays valid if closing a dataset changes dataSets_.
    const std::vector<TDBDataSet*> list = dataSets_;
    for (TDBDataSet* ds : list)
        ds->Close();
}

void TDatabase::Register(TDBDataSet* ds)
{
    if (std::find(dataSets_.begin(), dataSets_.end(), ds) == dataSets_.end())
        dataSets_.push_back(ds);
}

void TDatabase::Unregister(TDBDataSet* ds)
{
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), ds), dataSets_.end());
    // A dataset that leaves must also leave the commit list, or the next commit would call through
    // a stale pointer.
    cachesAtCommit_.erase(std::remove(cachesAtCommit_.begin(), cachesAtCommit_.end(), ds), cachesAtCommit_.end());
}

// ---- TOwnTransaction

TOwnTransaction::TOwnTransaction(TDatabase& db) : db_(db)
{
    if (!db_.InTransaction()) {
        db_.StartTransaction();
        // Set only after the start succeeded. Nested inside another transaction it stays false,
        // which turns Commit() and Rollback() into no-ops.
        owns_ = true;
    }
}

TOwnTransaction::~TOwnTransaction() { Rollback(); }

void TOwnTransaction::Commit()
{
    if (!owns_)
        return;
    if (db_.InTransaction())
        db_.Commit();   // a failing commit leaves the transaction to the destructor's rollback
    owns_ = false;
}

void TOwnTransaction::Rollback() noexcept
{
    if (!owns_)
        return;
    // Cleared first, so the destructor's call after an explicit rollback does nothing.
    owns_ = false;
    RollbackKeepingCause(db_);
}

void RollbackKeepingCause(TDatabase& db) noexcept
{
    // Both handlers are needed: an exception escaping a noexcept function would terminate the
    // program.
    try {
        if (db.InTransaction())
            db.Rollback();
    } catch (const Exception& e) {
        qWarning().noquote() << "rollback failed:" << e.Message();
    } catch (...) {
        qWarning().noquote() << "rollback failed";
    }
}

bool TDatabase::VerifyCredentials(const TDatabase& like, const QString& userName, const QString& password, QString* errorText)
{
    TConnectParams p = like.BuildConnectParams(like.Params);
    p.UserName = userName;
    p.Password = password;
    try {
        // A live handle supplies the sibling, so the test login never touches the session in use.
        TDbHandle conn = like.handle_ ? like.handle_->CreateSibling() : CreateConnection(like.driverName_);
        conn->Connect(p);
        conn->Disconnect();
        return true;
    } catch (const Exception& e) {
        if (errorText)
            *errorText = e.Message();
        return false;
    }
}

// ---- TFDConnection

TConnectParams TFDConnection::BuildConnectParams(const TSQLStrings& params) const
{
    TConnectParams p = TDatabase::BuildConnectParams(params);
    // Moves an entry out of Extra, where the base method put it in capitals, into its proper
    // field. "User_Name=X" arrives as USER_NAME and ends up in UserName; absent keys leave the
    // field as the base set it.
    auto take = [&p](const char* key, QString& into) {
        auto it = p.Extra.find(QLatin1String(key));
        if (it != p.Extra.end()) {
            into = it.value();
            p.Extra.erase(it);
        }
    };
    take("USER_NAME", p.UserName);
    take("DATABASE", p.ServerName);
    take("SERVER", p.HostName);
    QString port;
    take("PORT", port);
    if (!port.isEmpty())
        p.Port = port.toInt();
    QString driver;
    take("DRIVERID", driver);
    // A driver name set on the object wins over the DriverID line, which counts only when
    // DriverName() is empty.
    if (!driver.isEmpty() && DriverName().isEmpty())
        p.DriverName = driver;
    return p;
}

TTransIsolation TFDConnection::IsolationForTransaction() const
{
    // Follows TxOptions and ignores TransIsolation. Snapshot is served as serializable, and
    // unspecified falls to read committed.
    switch (TxOptions.Isolation) {
    case xiDirtyRead: return tiDirtyRead;
    case xiRepeatableRead: return tiRepeatableRead;
    case xiSnapshot:
    case xiSerializible: return tiSerializable;
    default: return tiReadCommitted;
    }
}
