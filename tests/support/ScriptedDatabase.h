#pragma once
// The scripted database every suite runs its screens against.
//
//   ScopedScriptedDatabase db;                       // installs itself as "Data_Base"
//   db->On("SELECT NOME FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO")
//       .Returns({"NOME"}, {{"Banco do Brasil"}});
//   db->OnContaining("UPDATE NORVA_VEN.ROMANEIO").Affects(1);
//   db->OnContaining("PKG_NOTA_SAIDA").Fails("ORA-20001: Romaneio bloqueado");
//   ... run the screen ...
//   EXPECT_EQ(db->Find("UPDATE NORVA_VEN.ROMANEIO")->Param("SITUACAO"), Variant("F"));
//   EXPECT_TRUE(db->Find("UPDATE NORVA_VEN.ROMANEIO")->Committed());
//
// Statements match by normalised text (whitespace runs folded to one blank, case folded,
// "::" read as ":"), by substring, by regular expression (over the normalised text,
// case-insensitive) or by a predicate; the newest matching rule wins. Built in:
// SELECT ... FROM DUAL of SYSDATE, USER, UID and <sequence>.NEXTVAL / CURRVAL, and the
// small stateful tables NORVA.CLAUSULA_IN and NORVA.NORVA_SESSION (INSERT, DELETE,
// UPDATE, SELECT with simple WHERE / ORDER BY). A statement nothing answers fails the
// test (ADD_FAILURE with its text) and raises EDatabaseError, unless AllowUnmatched(true).
//
// Transactions: outside StartTransaction every statement commits at once; inside, it is
// pending until Commit (committed) or Rollback (rolled back, table changes undone). A
// PL/SQL block with a COMMIT of its own (or a rule marked CommitsItself) commits
// everything pending, itself included, and leaves the transaction open; so does DDL
// (CREATE, DROP, ALTER, TRUNCATE...), as on Oracle. A LOCK TABLE with no transaction
// open starts one ("START" in the log), as every driver does.
//
// Every statement carries the Name() of the dataset that sent it: ForDataSet narrows a
// rule to one dataset ("Q_Romaneio opened with these values"), OnDataSet answers every
// statement of it. List parameters (TParam::AsList) arrive as one bound item each;
// ParamList gives them back as the list and WhenList matches on it.
#include "platform/db/Database.h"
#include "platform/db/Driver.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct Col {
    QString Name;
    TFieldType DataType = ftUnknown;   // ftUnknown: taken from the values
    int Size = 0;
    Col(const char* name) : Name(QString::fromUtf8(name)) {}
    Col(const QString& name) : Name(name) {}
    Col(const QString& name, TFieldType type, int size = 0) : Name(name), DataType(type), Size(size) {}
    Col(const char* name, TFieldType type, int size = 0) : Name(QString::fromUtf8(name)), DataType(type), Size(size) {}
};

using ScriptRows = std::vector<std::vector<Variant>>;

enum class CommitState { Committed, Pending, RolledBack, Failed };

struct ScriptAnswer {
    bool HasRows = false;
    std::vector<Col> Columns;
    ScriptRows Rows;
    int RowsAffected = -1;            // -1: 1 for statements without rows
    std::vector<std::pair<QString, Variant>> OutValues;
    QString Error;                    // non-empty: the statement fails with this server text
    int ErrorCode = 0;

    static ScriptAnswer MakeRows(std::vector<Col> columns, ScriptRows rows);
    static ScriptAnswer MakeAffected(int n);
    static ScriptAnswer MakeError(const QString& text, int code = 0);
};

struct ExecutedStatement {
    int Index = 0;                    // 0-based position in the log
    QString SQL;                      // as the dataset sent it
    QString ServerSQL;                // as the server gets it (list parameters spelled out)
    QString DataSetName;              // the dataset's Name(), empty when it has none
    QString Normalized;
    std::vector<TBoundValue> Params;
    QString RuleKey;                  // key of the rule that answered ("" for built-ins)
    bool IsQuery = false;             // opened for rows
    bool InTransaction = false;       // ran inside an explicit transaction
    bool OwnSession = false;          // ran on a connection of its own login (TFDConnection...), not the shared one
    bool SelfCommitting = false;
    CommitState State = CommitState::Committed;
    QString Error;                    // the server text when it failed

    bool HasParam(const QString& name) const;
    // The bound value; ADD_FAILURE and Empty when there is no such parameter.
    Variant Param(const QString& name) const;
    TFieldType ParamType(const QString& name) const;
    // The items bound for a list parameter, in order (empty for an empty list or none).
    std::vector<Variant> ParamList(const QString& name) const;
    bool IsDdl() const;
    bool Committed() const { return State == CommitState::Committed; }
    bool RolledBack() const { return State == CommitState::RolledBack; }
    bool Pending() const { return State == CommitState::Pending; }
    bool Failed() const { return State == CommitState::Failed; }
};

class ScriptRule {
public:
    // Answers. Then() starts the answer of the next call (the last answer repeats).
    ScriptRule& Returns(std::vector<Col> columns, ScriptRows rows);
    ScriptRule& ReturnsNothing(std::vector<Col> columns) { return Returns(std::move(columns), {}); }
    ScriptRule& Affects(int rows);
    ScriptRule& Out(const QString& name, const Variant& value);
    ScriptRule& Fails(const QString& serverText, int code = 0);
    ScriptRule& Then();
    // Computes the answer from the statement (called for every matching statement).
    ScriptRule& Do(std::function<ScriptAnswer(const ExecutedStatement&)> fn);
    // Also runs a side effect on each call (after the answer was chosen, before it is given).
    ScriptRule& OnCall(std::function<void(const ExecutedStatement&)> fn);
    // Extra conditions.
    ScriptRule& WhenParam(const QString& name, const Variant& value);
    ScriptRule& WhenList(const QString& name, std::vector<Variant> values);
    ScriptRule& ForDataSet(const QString& dataSetName);  // case-insensitive
    ScriptRule& Times(int n);          // answers only the first n matching calls
    ScriptRule& Key(const QString& key);
    ScriptRule& CommitsItself(bool on = true);

    int Calls() const { return calls_; }
    QString KeyName() const { return key_; }

private:
    friend class ScriptedDatabase;
    enum class Kind { Exact, Contains, Regex, Predicate } kind_ = Kind::Exact;
    QString text_;
    QRegularExpression regex_;
    std::function<bool(const ExecutedStatement&)> predicate_;
    std::vector<std::pair<QString, Variant>> whenParams_;
    std::vector<std::pair<QString, std::vector<Variant>>> whenLists_;
    QString dataSet_;
    std::vector<ScriptAnswer> answers_;
    std::function<ScriptAnswer(const ExecutedStatement&)> compute_;
    std::function<void(const ExecutedStatement&)> onCall_;
    int times_ = -1;
    int calls_ = 0;
    QString key_;
    bool commitsItself_ = false;
    ScriptAnswer& Building();
    bool Matches(const ExecutedStatement& st) const;
};

// A small stateful table: typed columns, rows, SQL over them (see the header comment).
class ScriptTable {
public:
    ScriptTable() = default;
    ScriptTable(QString name, std::vector<Col> columns) : name_(std::move(name)), columns_(std::move(columns)) {}
    const QString& Name() const { return name_; }
    const std::vector<Col>& Columns() const { return columns_; }
    int ColumnIndex(const QString& name) const;    // -1 when absent
    ScriptRows& Rows() { return rows_; }
    const ScriptRows& Rows() const { return rows_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    void Clear() { rows_.clear(); }
    // Adds a row given by column name; values are converted to the column types.
    void Insert(const std::vector<std::pair<QString, Variant>>& values);
    Variant Value(int row, const QString& column) const;
    Variant Convert(int column, const Variant& v) const;

private:
    QString name_;
    std::vector<Col> columns_;
    ScriptRows rows_;
};

class ScriptedDatabase : public IDbConnection, public std::enable_shared_from_this<ScriptedDatabase> {
public:
    ScriptedDatabase();
    ~ScriptedDatabase() override;

    // ---- scripting
    ScriptRule& On(const QString& sql);                 // normalised text equality
    ScriptRule& OnContaining(const QString& fragment);  // normalised substring
    ScriptRule& OnRegex(const QString& pattern);        // over the normalised text
    ScriptRule& OnMatch(std::function<bool(const ExecutedStatement&)> predicate);
    ScriptRule& OnDataSet(const QString& dataSetName);   // any statement of that dataset
    ScriptRule& Rule(const QString& key);               // ADD_FAILURE when unknown
    void ClearRules();
    void AllowUnmatched(bool allow) { allowUnmatched_ = allow; }
    // The next rollback raises this error after the server discarded the transaction
    // (as when the connection drops under it).
    void FailRollback(const QString& error) { rollbackError_ = error; }

    // ---- session facts
    void SetSysdate(TDateTime now) { sysdate_ = now; }
    TDateTime Sysdate() const { return sysdate_; }
    void SetUser(const QString& user) { user_ = user; }
    QString User() const { return user_; }
    void SetUid(int uid) { uid_ = uid; }
    void SetSequence(const QString& name, double nextValue);
    void DropSequence(const QString& name);             // NEXTVAL then fails with ORA-02289
    double SequenceCurrent(const QString& name) const;  // last value given, 0 when none
    // Users that an own login or VerifyCredentials accepts; with none, every login passes.
    void AddUser(const QString& user, const QString& password);
    const std::vector<std::pair<QString, bool>>& Logins() const { return logins_; } // user, accepted

    // ---- stateful tables
    ScriptTable& Table(const QString& name);            // ADD_FAILURE when unknown
    ScriptTable& AddTable(const QString& name, std::vector<Col> columns);
    bool HasTable(const QString& name) const;
    // The values under one key of NORVA.CLAUSULA_IN (NUMERO, DATA or CARACTER, whichever is set).
    std::vector<Variant> ClausulaIn(int chave) const;
    void AddSession(const QString& name, const QString& cValue, double nValue);

    // ---- what ran
    const std::vector<ExecutedStatement>& Executed() const { return log_; }
    const ExecutedStatement& LastStatement() const;     // ADD_FAILURE when nothing ran
    // First / last / every statement whose normalised text contains the fragment.
    const ExecutedStatement* Find(const QString& fragment) const;
    const ExecutedStatement* FindLast(const QString& fragment) const;
    std::vector<const ExecutedStatement*> FindAll(const QString& fragment) const;
    int Count(const QString& fragment) const;
    std::vector<const ExecutedStatement*> ByKey(const QString& key) const;
    std::vector<const ExecutedStatement*> ByDataSet(const QString& dataSetName) const;
    void ClearLog() { log_.clear(); }
    // "START", "COMMIT", "ROLLBACK" in order.
    const QStringList& TransactionLog() const { return txLog_; }
    QString Describe() const;                            // the log as text, for failure messages

    static QString Normalize(const QString& sql);

    // ---- IDbConnection
    QString DriverName() const override { return QStringLiteral("SCRIPTED"); }
    bool Connected() const override { return connected_; }
    void Connect(const TConnectParams& params) override;
    void Disconnect() override { connected_ = false; }
    TExecResult Execute(const TStatement& statement) override;
    void StartTransaction(TTransIsolation isolation) override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override { return inTransaction_; }
    QString UserName() const override { return user_; }
    std::shared_ptr<IDbConnection> CreateSibling() const override;
    TTransIsolation LastIsolation() const { return lastIsolation_; }

    bool CheckLogin(const QString& user, const QString& password);
    // A statement of an own login's session: it commits by itself unless that session
    // has a transaction of its own, and the shared connection's commit or rollback never
    // touches it (the sessions of one server are independent, as on Oracle).
    TExecResult ExecuteInSession(const TStatement& statement, bool sessionInTransaction);
    void EndSession(bool commit);
    void SessionStarted(TTransIsolation isolation) { lastIsolation_ = isolation; }

private:
    bool TryBuiltIn(const TStatement& st, ExecutedStatement& rec, ScriptAnswer& answer);
    bool TryDual(const TStatement& st, ScriptAnswer& answer);
    bool TryTable(const TStatement& st, ScriptAnswer& answer, bool& changed);
    void CommitPending();
    std::vector<std::unique_ptr<ScriptRule>> rules_;
    std::vector<ExecutedStatement> log_;
    QStringList txLog_;
    std::map<QString, ScriptTable> tables_;
    std::map<QString, ScriptTable> snapshot_;
    std::map<QString, double> sequences_;      // next value
    std::map<QString, double> currents_;
    std::vector<QString> dropped_;
    std::vector<std::pair<QString, QString>> users_;
    std::vector<std::pair<QString, bool>> logins_;
    TDateTime sysdate_;
    QString user_ = QStringLiteral("TESTE");
    int uid_ = 1;
    bool connected_ = true;
    bool inTransaction_ = false;
    bool inSession_ = false;
    bool sessionInTransaction_ = false;
    bool allowUnmatched_ = false;
    QString rollbackError_;
    TTransIsolation lastIsolation_ = tiReadCommitted;
};

// Installs a scripted database as the database named `name` for one test: an existing
// TDatabase of that name is attached to it (and given back its previous handle after),
// otherwise one is created for the test's duration.
class ScopedScriptedDatabase {
public:
    explicit ScopedScriptedDatabase(const QString& name = QStringLiteral("Data_Base"));
    ~ScopedScriptedDatabase();
    ScopedScriptedDatabase(const ScopedScriptedDatabase&) = delete;
    ScopedScriptedDatabase& operator=(const ScopedScriptedDatabase&) = delete;

    ScriptedDatabase& db() { return *db_; }
    ScriptedDatabase* operator->() { return db_.get(); }
    TDatabase& Database() { return *database_; }
    std::shared_ptr<ScriptedDatabase> Handle() const { return db_; }

private:
    std::shared_ptr<ScriptedDatabase> db_;
    std::unique_ptr<TDatabase> owned_;
    TDatabase* database_ = nullptr;
    TDbHandle previous_;
    bool previousAttached_ = false;
    std::weak_ptr<ScriptedDatabase> previousCurrent_;
};
