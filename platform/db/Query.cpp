/*
 * Runs the SQL of datasets against the connection of their database: queries, stored procedure
 * calls and the statements that write edited records back. A dataset resolves its database on
 * demand and registers with it, then a statement is built from parsed text plus one bound value
 * per parameter name and handed to the connection's Execute. Rows come back as a cursor, while
 * output values are copied into the parameters by name. Edits go through an update object that
 * binds the dataset's current and old field values, either at once on post or delete, or later
 * when cached updates are applied. Changing a query's SQL closes it and rebuilds its parameters,
 * so text must be set before values are bound.
 */
#include "platform/db/Query.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"

namespace {

// Drops one trailing CRLF at most, so "BEGIN X; END;\r\n" is sent without its line end while line
// breaks inside the text stay.
QString StatementText(const TSQLStrings& sql)
{
    QString t = sql.Text();
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    return t;
}

// No statement at all: no line, or only blank ones (what the text joined and trimmed
// would show), found without joining the text on every run.
bool SemInstrucao(const TSQLStrings& sql)
{
    for (const QString& l : sql.Lines())
        for (const QChar c : l)
            if (!c.isSpace()) return false;
    return true;
}

// Folds related field types into the one type used for binding: the memo kinds become ftMemo, the
// blob kinds ftBlob and the string kinds ftString. Other types pass through unchanged.
TFieldType BindTypeOf(const TField& f)
{
    switch (f.DataType()) {
    case ftOraClob: case ftWideMemo: case ftFmtMemo: return ftMemo;
    case ftOraBlob: case ftGraphic: return ftBlob;
    case ftWideString: case ftFixedChar: return ftString;
    default: return f.DataType();
    }
}

void ExecuteInto(TDBDataSet& ds, const TStatement& st, TExecResult& out)
{
    out = ds.Database().Connection().Execute(st);
}

} // namespace

// ---- TDBDataSet

TDBDataSet::TDBDataSet(TComponent* owner) : TDataSet(owner) {}

TDBDataSet::~TDBDataSet()
{
    // Both links point back at this object, so they are cut before it goes. The update object is
    // cleared only if it still points here, because another dataset may have taken it since.
    if (registeredWith_)
        registeredWith_->Unregister(this);
    if (updateObject_ && updateObject_->dataSet_ == this)
        updateObject_->dataSet_ = nullptr;
}

void TDBDataSet::DatabaseName(const QString& n)
{
    // Setting the same name again is accepted even on an open dataset; a real change requires it
    // to be closed.
    if (n == databaseName_)
        return;
    CheckInactive();
    databaseName_ = n;
    databaseKey_ = TDatabase::DatabaseKey(n);
}

// A database set directly wins over one found by name. Registration is lazy: changing the name or
// pointer does not move it, the next call here does, which is why a const method has to cast
// constness away. Callers get a valid reference or an exception.
TDatabase& TDBDataSet::Database() const
{
    TDatabase* db = database_ ? database_ : TDatabase::FindDatabaseByKey(databaseKey_);
    if (!db) {
        if (databaseName_.isEmpty())
            DatabaseError(QStringLiteral("No database name given"));
        DatabaseError(QStringLiteral("Database '%1' not found").arg(databaseName_));
    }
    auto* self = const_cast<TDBDataSet*>(this);
    if (registeredWith_ != db) {
        if (registeredWith_)
            registeredWith_->Unregister(self);
        db->Register(self);
        self->registeredWith_ = db;
    }
    return *db;
}

void TDBDataSet::Database(TDatabase* db)
{
    CheckInactive();
    database_ = db;
}

void TDBDataSet::CachedUpdates(bool c)
{
    if (c == CachingUpdates())
        return;
    // Turning caching off on an open dataset discards the changes not yet applied; they are not
    // written.
    if (!c && Active() && HasPendingUpdates())
        CancelPendingUpdates();
    SetCachingUpdates(c);
}

// Keeps the two-way link in step. An update object assigned to several datasets points at the last
// one, so the methods that write records set dataSet_ again before calling Apply.
void TDBDataSet::UpdateObject(TUpdateSQL* u)
{
    if (updateObject_ && updateObject_->dataSet_ == this)
        updateObject_->dataSet_ = nullptr;
    updateObject_ = u;
    if (u)
        u->dataSet_ = this;
}

// Writes one pending record and loops for as long as a handler answers uaRetry. Returning normally
// means the record is dealt with; an exception stops the whole pass. When OnUpdateRecord is
// assigned it replaces the update object, so the handler has to do the writing itself.
void TDBDataSet::ApplyOne(TUpdateKind kind)
{
    for (;;) {
        try {
            // Starts as uaFail, so a handler that leaves the action alone makes the record fail
            // instead of passing as written.
            TUpdateAction action = uaFail;
            if (OnUpdateRecord) {
                OnUpdateRecord(this, kind, action);
                if (action == uaAbort)
                    Abort();
                if (action == uaRetry)
                    continue;
                if (action == uaFail)
                    DatabaseError(QStringLiteral("Update failed"));
            } else if (updateObject_) {
                if (updateObject_->dataSet_ != this)
                    updateObject_->dataSet_ = this;
                updateObject_->Apply(kind);
            } else {
                DatabaseError(QStringLiteral("No update object to write the cached updates"));
            }
            return;
        } catch (EDatabaseError& e) {
            // Database errors raised in the block above arrive here, and OnUpdateError may retry,
            // skip or abort. If it leaves uaFail, or is not assigned, the original error goes on
            // to the caller.
            if (OnUpdateError) {
                TUpdateAction action = uaFail;
                OnUpdateError(this, e, kind, action);
                if (action == uaRetry)
                    continue;
                if (action == uaSkip || action == uaApplied)
                    return;
                if (action == uaAbort)
                    Abort();
            }
            throw;
        }
    }
}

void TDBDataSet::ApplyUpdates()
{
    CheckActive();
    // An edit in progress is posted first so that it is among the pending updates walked below.
    if (State() == dsEdit || State() == dsInsert)
        Post();
    if (!CachingUpdates())
        DatabaseError(QStringLiteral("Cached updates not enabled"));
    ForEachPendingUpdate([this](TUpdateKind kind) { ApplyOne(kind); });
}

void TDBDataSet::CommitUpdates()
{
    // Applying and committing are separate steps: ApplyUpdates sends the statements, and this call
    // then settles the cached changes. No transaction of the connection is committed here.
    CheckActive();
    CommitPendingUpdates();
    DataEventChanged();
}

void TDBDataSet::CancelUpdates()
{
    // A closed dataset is simply ignored here, whereas ApplyUpdates and CommitUpdates insist on an
    // open one.
    if (!Active())
        return;
    CancelPendingUpdates();
}

void TDBDataSet::RevertRecord() { RevertCurrentRecord(); }

// With an update object the record is written immediately. Without one, a live dataset raises an
// error and any other returns with nothing sent to the server. InternalDelete follows the same
// pattern.
void TDBDataSet::InternalPost(TUpdateKind kind)
{
    if (updateObject_) {
        updateObject_->dataSet_ = this;
        updateObject_->Apply(kind);
        return;
    }
    if (Live())
        DatabaseError(QStringLiteral("No update object to write the record"));
}

void TDBDataSet::InternalDelete()
{
    if (updateObject_) {
        updateObject_->dataSet_ = this;
        updateObject_->Apply(ukDelete);
        return;
    }
    if (Live())
        DatabaseError(QStringLiteral("No update object to delete the record"));
}

bool TDBDataSet::InternalCanModify() const
{
    return CachingUpdates() || updateObject_ != nullptr || Live();
}

// Parses the text, binds one value per parsed name and executes. Every name must have a bound
// parameter; unlike TQuery::BuildStatement there is no fallback to a master's field, and list
// values are refused.
TExecResult TDBDataSet::Run(const QString& sql, TParams& params, bool expectRows)
{
    const TParsedSQL parsed = ParseSQL(sql);
    TStatement st;
    st.SQL = sql;
    st.ServerSQL = parsed.ServerSQL;
    st.PositionalSQL = parsed.PositionalSQL;
    st.Placeholders = parsed.Placeholders;
    st.ExpectRows = expectRows;
    st.DataSetName = Name();
    for (const QString& n : parsed.Names) {
        TParam* p = params.FindParam(n);
        if (!p || !p->Bound())
            DatabaseError(QStringLiteral("No value for parameter '%1'").arg(n));
        if (p->IsList())
            DatabaseError(QStringLiteral("Parameter '%1' holds a list of values; lists are bound in queries only").arg(n));
        TBoundValue b = p->ToBoundValue();
        // The value carries the name as the text spells it, which may differ from the name stored
        // in the parameter.
        b.Name = n;
        st.Params.push_back(std::move(b));
    }
    TExecResult r;
    ExecuteInto(*this, st, r);
    return r;
}

// ---- TQuery

namespace {
// Turns master events into one callback. The flag is true only when the master has just become
// active; changes of a single field are ignored, so editing a master column does not rerun the
// detail.
class TMasterLink : public TDataLink {
public:
    explicit TMasterLink(std::function<void(bool)> refresh) : refresh_(std::move(refresh)) {}
    void ActiveChanged() override { if (Active()) refresh_(true); }
    void RecordChanged(TField* field) override { if (!field) refresh_(false); }
    void DataSetChanged() override { refresh_(false); }
    void DataSetScrolled(int) override { refresh_(false); }

private:
    std::function<void(bool)> refresh_;
};
} // namespace

TQuery::TQuery(TComponent* owner) : TDBDataSet(owner)
{
    // Any change reported by the SQL lines runs SQLChanged, so callers need no separate step to
    // refresh the parameters.
    SQL.OnChange = [this] { SQLChanged(); };
}

TQuery::~TQuery()
{
    // The link's callback captures this query, so it is dropped while the query is still whole.
    masterLink_.reset();
}

void TQuery::SQLChanged()
{
    // An open cursor belongs to the old text, so it is closed before the parameters are rebuilt.
    // With ParamCheck off the parameter list is left as it was.
    Close();
    prepared_ = false;
    // The parse of the statement's text as it is sent (the same names as the lines'
    // text): the names of the parameters are then the very strings a run's parse gives.
    if (ParamCheck)
        Params.Rebuild(ParseSQL(StatementText(SQL)).Names);
}

void TQuery::Prepare()
{
    // Resolves and registers the database, raising an error if there is none. Nothing is sent to
    // the server.
    Database();
    prepared_ = true;
}

void TQuery::Unprepare() { prepared_ = false; }

TDataSource* TQuery::DataSource() const { return masterLink_ ? masterLink_->DataSource() : nullptr; }

void TQuery::DataSource(TDataSource* master)
{
    if (master && master->DataSet() == this)
        DatabaseError(QStringLiteral("Circular datalinks are not allowed"));
    if (!master) {
        masterLink_.reset();
        return;
    }
    if (!masterLink_)
        masterLink_ = std::make_unique<TMasterLink>([this](bool activated) {
            // Activating the master opens the detail even if it was closed; later scrolls and
            // changes rerun it only while it is open.
            if (activated || Active())
                MasterChanged();
        });
    masterLink_->DataSource(master);
}

void TQuery::MasterChanged()
{
    if (SQL.Count() == 0)
        return;
    TDataSource* src = DataSource();
    if (!src || !src->DataSet() || !src->DataSet()->Active())
        return;
    // An edit in progress in the detail is settled before Close, while its record is still
    // current.
    if (Active() && (State() == dsEdit || State() == dsInsert))
        CheckBrowseMode();
    // Controls stay disabled across the close and reopen, so they do not show the empty state
    // between. Each exit path must enable them again, hence the catch that rethrows.
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

// Caches the text and its parse between runs. Comparing address and length instead of characters
// works because kept_ holds a share of the string: its buffer cannot be freed and reused, and an
// edit of the shared text must detach to a new one. A rebuild makes a fresh object, so the old
// Memo is not carried over to a new text. The returned reference lasts until the next rebuild.
const TQuery::TKeptText& TQuery::KeptText() const
{
    const QString source = SQL.Text();
    if (!kept_ || kept_->Source.constData() != source.constData() || kept_->Source.size() != source.size()) {
        auto k = std::make_shared<TKeptText>();
        k->Source = source;
        k->Text = StatementText(SQL);
        k->Parsed = ParseSQL(k->Text);
        kept_ = std::move(k);
    }
    return *kept_;
}

// Picks a value for each name in a fixed order: an expanded list item, then a bound or output
// parameter, then the field of that name in an active master. A name that none of them supplies is
// an error.
TStatement TQuery::BuildStatement(bool expectRows) const
{
    const TKeptText& kept = KeptText();
    const QString& text = kept.Text;
    TStatement st;
    st.SQL = text;
    st.ExpectRows = expectRows;
    st.DataSetName = Name();
    // The text goes out exactly as written, with no parameters bound, so colons in it, as in a
    // trigger body, are not taken for markers.
    if (!ParamCheck) {
        st.ServerSQL = text;
        st.PositionalSQL = text;
        st.Memo = kept.Memo;
        return st;
    }
    // List parameters are spelled out first; the server sees the text with one marker per value.
    const TListExpansion lists = ExpandListParams(text, Params);
    // A text without list parameters comes back as the very text: its parse is the kept one.
    const bool asKept = lists.SQL.constData() == text.constData() && lists.SQL.size() == text.size();
    TParsedSQL expanded;
    // Memo belongs to the kept text, so it is passed on only when that very text is sent; an
    // expanded text may differ from run to run.
    if (!asKept)
        expanded = ParseSQL(lists.SQL);
    else
        st.Memo = kept.Memo;
    const TParsedSQL& parsed = asKept ? kept.Parsed : expanded;
    st.ServerSQL = parsed.ServerSQL;
    st.PositionalSQL = parsed.PositionalSQL;
    st.Placeholders = parsed.Placeholders;
    TDataSet* master = masterLink_ && masterLink_->DataSource() ? masterLink_->DataSource()->DataSet() : nullptr;
    st.Params.reserve(static_cast<size_t>(parsed.Names.size()));
    // The parameters were made from this very text, in its order: while each name is the
    // one at its place in the list, that parameter is the one a search by name finds (the
    // names of a text differ without case, so none before it has the name).
    int lugar = 0;
    bool alinhados = true;
    for (const QString& n : parsed.Names) {
        const int aqui = lugar++;
        const auto item = std::find_if(lists.Items.begin(), lists.Items.end(),
                                       [&n](const TBoundValue& v) { return v.Name.compare(n, Qt::CaseInsensitive) == 0; });
        if (item != lists.Items.end()) {
            st.Params.push_back(*item);
            // After a list the places no longer agree. With Params (IDS, D) and three values in
            // IDS, D stands at place 3 of the expanded names but at place 1 of Params, so the
            // remaining names are searched for.
            alinhados = false;
            continue;
        }
        // The parameters were named from this very parse, so a name is nearly always the
        // same string as the text's: the characters are compared only when it is not.
        const TParam* p = nullptr;
        if (alinhados && aqui < Params.Count()) {
            const TParam& at = Params[aqui];
            const QString& nome = at.Name();
            alinhados = nome.size() == n.size() && (nome.constData() == n.constData() || nome == n);
            if (alinhados) p = &at;
        } else {
            alinhados = false;
        }
        if (!alinhados) p = Params.FindParam(n);
        // Output and result parameters pass without a value, since the server fills them. An
        // unbound input falls through to the master.
        if (p && (p->Bound() || p->ParamType() == ptOutput || p->ParamType() == ptResult)) {
            st.Params.push_back(p->ToBoundValue(n));
        } else if (TField* f = (master && master->Active()) ? master->FindField(n) : nullptr) {
            // The master's value goes into a temporary, leaving the query's own parameter unbound,
            // so the next run reads the master's then current record again.
            TParam tmp(n);
            tmp.AssignField(*f);
            st.Params.push_back(tmp.ToBoundValue(n));
        } else {
            DatabaseError(QStringLiteral("No value for parameter '%1'").arg(n));
        }
    }
    return st;
}

std::unique_ptr<IDbCursor> TQuery::InternalOpenCursor()
{
    if (SemInstrucao(SQL))
        DatabaseError(QStringLiteral("No SQL statement available"));
    const TStatement st = BuildStatement(true);
    TExecResult r = Database().Connection().Execute(st);
    if (!r.Cursor)
        DatabaseError(QStringLiteral("The statement returned no result set"));
    return std::move(r.Cursor);
}

void TQuery::ExecSQL()
{
    // The query must be closed, because this path keeps no cursor.
    CheckInactive();
    if (SemInstrucao(SQL))
        DatabaseError(QStringLiteral("No SQL statement available"));
    const TStatement st = BuildStatement(false);
    TExecResult r = Database().Connection().Execute(st);
    rowsAffected_ = r.RowsAffected;
    for (const auto& [name, value] : r.OutValues)
        if (TParam* p = Params.FindParam(name)) {
            // The type is read before the assignment and put back after it, so a declared type is
            // not replaced by one taken from the returned value.
            const TFieldType t = p->DataType();
            p->Value(value);
            if (t != ftUnknown)
                p->DataType(t);
        }
}

// ---- TUpdateSQL

TUpdateSQL::~TUpdateSQL()
{
    // Goes through the dataset's setter, which clears the pointers on both sides, so the dataset
    // is not left with a dangling update object.
    if (dataSet_ && dataSet_->UpdateObject() == this)
        dataSet_->UpdateObject(nullptr);
}

TSQLStrings& TUpdateSQL::SQL(TUpdateKind kind)
{
    switch (kind) {
    case ukInsert: return InsertSQL;
    case ukDelete: return DeleteSQL;
    default: return ModifySQL;
    }
}

bool TUpdateSQL::IsOnlyComments(const QString& sql)
{
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int j = sql.indexOf(QLatin1String("*/"), i + 2);
            if (j < 0)
                return true;
            i = j + 2;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else {
            return false;
        }
    }
    return true;
}

// Fills ModifySQL with the full statement and also remembers its parts. While the column list is
// not empty, Apply builds its own text for a modify and does not read ModifySQL.
void TUpdateSQL::ModifyChangedColumns(const QString& table, const QString& key, const QStringList& columns)
{
    changedTable_ = table;
    changedKey_ = key;
    changedColumns_ = columns;
    QStringList sets;
    for (const QString& c : columns)
        sets << QStringLiteral("%1 = :%1").arg(c);
    ModifySQL.Text(QStringLiteral("UPDATE %1\n   SET %2\n WHERE %3 = :OLD_%3").arg(table, sets.join(QStringLiteral(",\n       ")), key));
}

// Names only the columns whose value differs. With table T, key ID and columns A and B of which
// only B changed, the result is "UPDATE T SET B = :B WHERE ID = :OLD_ID". The key is matched by
// its old value, so a changed key still finds its row.
QString TUpdateSQL::ChangedModifyText() const
{
    QStringList sets;
    for (const QString& c : changedColumns_) {
        const TField* f = dataSet_->FindField(c);
        if (!f)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(c));
        const Variant before = f->OldValue();
        const Variant after = f->Value();
        // Null and empty count as equal, so going from one to the other does not put the column in
        // the statement.
        const bool same = before.IsNullOrEmpty() ? after.IsNullOrEmpty() : (!after.IsNullOrEmpty() && before == after);
        if (!same)
            sets << QStringLiteral("%1 = :%1").arg(c);
    }
    // A text of comments only makes Apply return without a statement, so an unchanged record is
    // not reported as a failed update.
    if (sets.isEmpty())
        return QStringLiteral("/* nothing changed */");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3").arg(changedTable_, sets.join(QStringLiteral(", ")), changedKey_);
}

// Writes the dataset's current record with the statement for this kind. For :OLD_PRICE it first
// looks for a field PRICE and binds its old value; only if there is none does it bind the current
// value of a field OLD_PRICE.
void TUpdateSQL::Apply(TUpdateKind kind)
{
    if (!dataSet_)
        throw EDatabaseError(QStringLiteral("%1: no dataset to apply the update of").arg(name_.isEmpty() ? QStringLiteral("UpdateSQL") : name_));
    const QString text = kind == ukModify && !changedColumns_.isEmpty() ? ChangedModifyText() : StatementText(SQL(kind));
    if (IsOnlyComments(text))
        return; // local-only rows
    const TParsedSQL parsed = ParseSQL(text);
    TStatement st;
    st.SQL = text;
    st.ServerSQL = parsed.ServerSQL;
    st.PositionalSQL = parsed.PositionalSQL;
    st.Placeholders = parsed.Placeholders;
    st.DataSetName = dataSet_->Name();
    for (const QString& n : parsed.Names) {
        TBoundValue b;
        b.Name = n;
        b.ParamType = ptInput;
        // ":OLD_NAME" is the old value of NAME; a field really named OLD_... is the fallback.
        TField* f = nullptr;
        bool old = false;
        if (n.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            f = dataSet_->FindField(n.mid(4));
            old = f != nullptr;
        }
        if (!f)
            f = dataSet_->FindField(n);
        if (!f)
            throw EDatabaseError((dataSet_->Name().isEmpty() ? QString() : dataSet_->Name() + QStringLiteral(": "))
                                 + QStringLiteral("Field '%1' not found").arg(old ? n.mid(4) : n));
        b.DataType = BindTypeOf(*f);
        b.Value = old ? f->OldValue() : f->Value();
        // An empty Variant is turned into an explicit Null, while DataType still tells the driver
        // the column's type.
        if (b.Value.IsEmpty())
            b.Value = Variant(Null);
        st.Params.push_back(b);
    }
    TExecResult r = dataSet_->Database().Connection().Execute(st);
    // A modify or delete that touched no row did not write the record.
    if (r.RowsAffected == 0 && kind != ukInsert)
        throw EDatabaseError(QStringLiteral("Update failed"));
}

// ---- TStoredProc

TStoredProc::TStoredProc(TComponent* owner) : TDBDataSet(owner) {}

// Builds an anonymous PL/SQL block with arguments in the order of Params. A result R with
// arguments A and B on F gives "BEGIN :R := F(:A, :B); END;". Without arguments the parentheses
// are left out: "BEGIN F; END;".
QString TStoredProc::CallText() const
{
    QStringList args;
    QString result;
    for (int i = 0; i < Params.Count(); ++i) {
        const TParam& p = Params[i];
        if (p.ParamType() == ptResult)
            result = QLatin1Char(':') + p.Name();
        else
            args.append(QLatin1Char(':') + p.Name());
    }
    QString call = procName_;
    if (!args.isEmpty())
        call += QLatin1Char('(') + args.join(QLatin1String(", ")) + QLatin1Char(')');
    return result.isEmpty() ? QStringLiteral("BEGIN %1; END;").arg(call) : QStringLiteral("BEGIN %1 := %2; END;").arg(result, call);
}

void TStoredProc::ExecProc()
{
    CheckInactive();
    if (procName_.trimmed().isEmpty())
        DatabaseError(QStringLiteral("No stored procedure name given"));
    // Output parameters need no value; give them a typed NULL.
    TParams params = Params;
    for (int i = 0; i < params.Count(); ++i)
        if ((params[i].ParamType() == ptOutput || params[i].ParamType() == ptResult) && !params[i].Bound())
            params[i].Clear();
    TExecResult r = Run(CallText(), params, false);
    // Run worked on the copy, so returned values are stored in the real Params, again keeping a
    // declared type.
    for (const auto& [name, value] : r.OutValues)
        if (TParam* p = Params.FindParam(name)) {
            const TFieldType t = p->DataType();
            p->Value(value);
            if (t != ftUnknown)
                p->DataType(t);
        }
}

std::unique_ptr<IDbCursor> TStoredProc::InternalOpenCursor()
{
    // Opening sends the same block as ExecProc but asks for rows, and it takes only the cursor
    // from the result.
    TParams params = Params;
    TExecResult r = Run(CallText(), params, true);
    if (!r.Cursor)
        DatabaseError(QStringLiteral("The procedure returned no result set"));
    return std::move(r.Cursor);
}

void ExecSQLOwnTransaction(TQuery& q)
{
    // The database is resolved before the transaction begins, so a missing one fails with nothing
    // started. The query must be closed, as ExecSQL requires.
    TOwnTransaction tx(q.Database());
    q.ExecSQL();
    tx.Commit(); // a failure before this point is rolled back by the guard
}

void ExecBlock(TQuery& q, const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
               bool ownTransaction)
{
    // The block is appended to whatever lines the query already holds. Adding it also rebuilds the
    // parameters when ParamCheck is on, so the values must be set after it.
    q.SQL.Add(bloco);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).Value(valor);
    try {
        if (ownTransaction)
            ExecSQLOwnTransaction(q);
        else
            q.ExecSQL();
    } catch (const EAbort&) {
        // An abort passes unchanged and must be caught ahead of the general handler, which would
        // turn it into an error message.
        throw;
    } catch (const std::exception& e) {
        // Other failures become a plain Exception whose text is falha followed by the original
        // message, so callers cannot catch them by their former type. Errors while setting the
        // values arise outside the try and lack that prefix.
        throw Exception(falha + ExceptionText(e));
    }
}
