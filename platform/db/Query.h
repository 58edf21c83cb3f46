#pragma once
// TQuery on a named database, TUpdateSQL for cached updates, TStoredProc and the
// FireDAC-named query.
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Param.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

class TUpdateSQL;
class TDBDataSet;

using TUpdateRecordEvent = std::function<void(TDataSet* DataSet, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)>;
using TUpdateErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)>;

// A dataset on a database: the database by name, cached updates and update objects.
class TDBDataSet : public TDataSet {
    NF_CLASS_AKA(TDBDataSet, TDataSet, "TBDEDataSet")
public:
    explicit TDBDataSet(TComponent* owner = nullptr);
    ~TDBDataSet() override;

    QString DatabaseName() const { return databaseName_; }
    void DatabaseName(const QString& n);      // closed datasets only
    // The database found by name (or set directly); EDatabaseError when there is none.
    TDatabase& Database() const;
    void Database(TDatabase* db);             // a direct reference wins over the name

    // Cached updates: posts and deletes stay in the dataset until ApplyUpdates writes
    // them through the update object (or OnUpdateRecord); CommitUpdates then clears the
    // cache. A failed apply leaves every update pending.
    bool CachedUpdates() const { return CachingUpdates(); }
    void CachedUpdates(bool c);
    bool UpdatesPending() const { return HasPendingUpdates(); }
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    void RevertRecord();
    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void UpdateObject(TUpdateSQL* u);
    TUpdateRecordEvent OnUpdateRecord;
    TUpdateErrorEvent OnUpdateError;

protected:
    void InternalPost(TUpdateKind kind) override;
    void InternalDelete() override;
    bool InternalCanModify() const override;
    virtual bool Live() const { return false; }
    void ApplyOne(TUpdateKind kind);
    TExecResult Run(const QString& sql, TParams& params, bool expectRows);

private:
    friend class TDatabase;
    QString databaseName_;
    QString databaseKey_; // TDatabase::DatabaseKey of the name
    TDatabase* database_ = nullptr;
    TDatabase* registeredWith_ = nullptr;
    TUpdateSQL* updateObject_ = nullptr;
};

class TQuery : public TDBDataSet {
    NF_CLASS(TQuery, TDBDataSet)
public:
    // TQuery(form) is owned by the form and found by its Name; TQuery("Data_Base")
    // is an owner-less query on that database.
    explicit TQuery(TComponent* owner = nullptr);
    explicit TQuery(const QString& databaseName) : TQuery() { DatabaseName(databaseName); }
    TQuery(TComponent* owner, const QString& databaseName) : TQuery(owner) { DatabaseName(databaseName); }
    ~TQuery() override;

    // Changing the SQL closes the query and parses its parameters again (values of
    // parameters that keep their names are kept).
    TSQLStrings SQL;
    TParams Params;
    TParam& ParamByName(const QString& name) { return Params.ParamByName(name); }
    TParam* FindParam(const QString& name) { return Params.FindParam(name); }
    bool HasParam(const QString& name) const { return Params.Contains(name); }
    int ParamCount() const { return Params.Count(); }
    bool ParamCheck = true;                   // false: the SQL is sent with no parameter parsing

    // Runs a statement that returns no rows; RowsAffected tells how many it touched.
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }
    void Prepare();
    void Unprepare();
    bool Prepared() const { return prepared_; }
    void Prepared(bool p) { p ? Prepare() : Unprepare(); }
    bool RequestLive() const { return requestLive_; }
    void RequestLive(bool r) { requestLive_ = r; }
    bool UniDirectional = false;

    // Detail query: parameters without a value take the same-named field of the master's
    // current record; the query reopens when the master scrolls.
    TDataSource* DataSource() const;
    void DataSource(TDataSource* master);

    // The statement as it would be sent now (parameters bound).
    TStatement BuildStatement(bool expectRows) const;

protected:
    std::unique_ptr<IDbCursor> InternalOpenCursor() override;
    bool Live() const override { return requestLive_; }
    bool IsUniDirectional() const override { return UniDirectional; }

private:
    void SQLChanged();
    void MasterChanged();
    // The statement's text and its parse, made once for each text the SQL holds: a query
    // run once per line of a file would otherwise join its lines and look its parse up by
    // the whole text on every run. Kept with the text of the lines it was made from,
    // which the lines make anew on every change (so the same buffer is the same text).
    struct TKeptText {
        QString Source;
        QString Text;
        TParsedSQL Parsed;
        std::shared_ptr<TStatementMemo> Memo = std::make_shared<TStatementMemo>();
    };
    const TKeptText& KeptText() const;
    mutable std::shared_ptr<const TKeptText> kept_;
    int rowsAffected_ = -1;
    bool prepared_ = false;
    bool requestLive_ = false;
    std::unique_ptr<TDataLink> masterLink_;
};

// Insert, modify and delete statements for cached updates: ":NAME" takes the field's
// new value, ":OLD_NAME" its old value. A statement that is only comments makes those
// rows local-only (nothing is sent).
class TUpdateSQL {
public:
    TUpdateSQL() = default;
    ~TUpdateSQL();
    const char* ClassName() const { return "TUpdateSQL"; }
    QString Name() const { return name_; }
    void Name(const QString& n) { name_ = n; }
    TSQLStrings ModifySQL;
    TSQLStrings InsertSQL;
    TSQLStrings DeleteSQL;
    TSQLStrings& SQL(TUpdateKind kind);
    TDBDataSet* DataSet() const { return dataSet_; }
    void DataSet(TDBDataSet* ds) { dataSet_ = ds; }
    // Writes a modify from the columns the record changed: "UPDATE <table> SET C = :C, ...
    // WHERE <key> = :OLD_<key>" naming only the listed columns whose value differs from
    // the one fetched, so that columns other screens write are not put back to what this
    // one read; a record without a changed column sends nothing. ModifySQL is then only
    // the whole statement, as text.
    void ModifyChangedColumns(const QString& table, const QString& key, const QStringList& columns);
    // Runs the statement of `kind` for the dataset's current record.
    void Apply(TUpdateKind kind);
    void ExecSQL(TUpdateKind kind) { Apply(kind); }
    // True when the statement holds nothing but comments and blanks.
    static bool IsOnlyComments(const QString& sql);

private:
    friend class TDBDataSet;
    QString ChangedModifyText() const;
    QString name_;
    TDBDataSet* dataSet_ = nullptr;
    QString changedTable_, changedKey_;
    QStringList changedColumns_;
};

// A stored procedure call "BEGIN <name>(:P1, :P2...); END;" with IN and OUT parameters.
class TStoredProc : public TDBDataSet {
    NF_CLASS(TStoredProc, TDBDataSet)
public:
    explicit TStoredProc(TComponent* owner = nullptr);
    explicit TStoredProc(const QString& databaseName) : TStoredProc() { DatabaseName(databaseName); }
    QString StoredProcName() const { return procName_; }
    void StoredProcName(const QString& n) { procName_ = n; }
    TParams Params;                           // declared by the caller, in call order
    TParam& ParamByName(const QString& name) { return Params.ParamByName(name); }
    int ParamCount() const { return Params.Count(); }
    void ExecProc();                          // OUT values land in the parameters
    void Prepare() {}
    QString CallText() const;                 // the block that ExecProc sends

protected:
    std::unique_ptr<IDbCursor> InternalOpenCursor() override;

private:
    QString procName_;
};

// FireDAC-named query on a TFDConnection (or a database name).
class TFDQuery : public TQuery {
    NF_CLASS_AKA(TFDQuery, TQuery, "TFDDataSet")
public:
    explicit TFDQuery(TComponent* owner = nullptr) : TQuery(owner) { CachedUpdates(false); }
    TFDConnection* Connection() const { return connection_; }
    void Connection(TFDConnection* c) { connection_ = c; Database(c); }
    void Open() { TQuery::Open(); }
    void Open(const QString& sql) { SQL.Text(sql); TQuery::Open(); }
    void ExecSQL() { TQuery::ExecSQL(); }
    int ExecSQL(const QString& sql) { SQL.Text(sql); TQuery::ExecSQL(); return RowsAffected(); }

private:
    TFDConnection* connection_ = nullptr;
};

// Runs the statement of `q` as a unit of its own: when no transaction is open on its database
// it is committed at once (and rolled back when it fails); inside a transaction the caller
// opened it only runs, and the commit or rollback stays the caller's.
void ExecSQLOwnTransaction(TQuery& q);
// A state write or check of the e-document screens: `bloco` (one statement or PL/SQL block)
// with its values bound by name, run on q as a unit of its own (ExecSQLOwnTransaction) or,
// for a check, in whatever transaction is open. A failure raises `falha` followed by the
// database's message; an abort passes through untouched.
void ExecBlock(TQuery& q, const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
               bool ownTransaction = true);
