#include "platform/embedded/EmbeddedConnection.h"
#include "platform/db/StatementCapture.h"
#include "platform/core/Exceptions.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqlTokens.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/ValorSqlite.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QVariant>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace {

// A column's declared type names its kind by its first word. Every column of every
// statement run is asked, so the declaration is read where it stands; compared without
// case as ASCII, which is what upper-casing its Latin-1 text and comparing came to (no
// Latin-1 letter outside ASCII has an ASCII capital).
bool DeclaracaoComeca(const char* decl, const char* prefixo)
{
    return qstrnicmp(decl, prefixo, qstrlen(prefixo)) == 0;
}

TFieldType TypeOfDeclaration(const char* decl)
{
    if (!decl) return ftUnknown;
    if (DeclaracaoComeca(decl, "DATE") || DeclaracaoComeca(decl, "TIMESTAMP")) return ftDateTime;
    if (DeclaracaoComeca(decl, "BLOB") || DeclaracaoComeca(decl, "RAW") || DeclaracaoComeca(decl, "LONG RAW")) return ftBlob;
    if (DeclaracaoComeca(decl, "CLOB") || DeclaracaoComeca(decl, "LONG")) return ftMemo;
    if (DeclaracaoComeca(decl, "NUMBER") || DeclaracaoComeca(decl, "REAL") || DeclaracaoComeca(decl, "INT") ||
        DeclaracaoComeca(decl, "FLOAT") || DeclaracaoComeca(decl, "DOUBLE") || DeclaracaoComeca(decl, "NUMERIC"))
        return ftFloat;
    return ftString;
}

int SizeOfDeclaration(const char* decl)
{
    if (!decl || !std::strchr(decl, '(')) return 0;
    const QString d = QString::fromLatin1(decl);
    const int open = d.indexOf(QLatin1Char('(')), close = d.indexOf(QLatin1Char(')'));
    if (open < 0 || close < open) return 0;
    return d.mid(open + 1, close - open - 1).section(QLatin1Char(','), 0, 0).trimmed().toInt();
}

// The connection's lock held for a scope (none when SQLite runs without locks); SQLite's
// own calls take it again as they nest.
struct TravaDaConexao {
    sqlite3_mutex* const m;
    explicit TravaDaConexao(sqlite3* db) : m(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(m); }
    ~TravaDaConexao() { sqlite3_mutex_leave(m); }
    TravaDaConexao(const TravaDaConexao&) = delete;
    TravaDaConexao& operator=(const TravaDaConexao&) = delete;
};

// The text a column held in the row before.
struct TextoAnterior {
    QString texto;
    bool lido = false;
};

// Whether `n` bytes of UTF-8 are the very text `s`, seen without decoding them: only an
// ASCII text has as many bytes as characters, so any other answers no (and is decoded).
bool MesmoTextoAscii(const QString& s, const char* bytes, int n)
{
    if (s.size() != n) return false;
    const QChar* c = s.constData();
    for (int k = 0; k < n; ++k)
        if (static_cast<unsigned char>(bytes[k]) >= 0x80 || c[k].unicode() != static_cast<unsigned char>(bytes[k])) return false;
    return true;
}

// A row's value as the connection reads it: once per cell, from the value SQLite holds for
// the column (the caller holds the connection's lock, so the value is not shared with
// another thread), instead of one locked call for its kind and more for its content.
Variant Cell(sqlite3_value* v, int kind, TFieldType type)
{
    switch (kind) {
    case SQLITE_NULL: return Variant(Null);
    case SQLITE_INTEGER:
        if (type == ftDateTime) return Variant(TDateTime(static_cast<double>(sqlite3_value_int64(v))));
        if (type == ftString) return Variant(QString::number(sqlite3_value_int64(v)));
        return Variant(static_cast<double>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        if (type == ftDateTime) return Variant(TDateTime(sqlite3_value_double(v)));
        if (type == ftString) return Variant(QString::number(sqlite3_value_double(v), 'g', 15));
        return Variant(sqlite3_value_double(v));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_value_blob(v);
        return Variant::Blob(QByteArray(static_cast<const char*>(bytes), sqlite3_value_bytes(v)));
    }
    default: {
        const unsigned char* text = sqlite3_value_text(v);
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_value_bytes(v));
        if (type == ftFloat) {
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (ok) return Variant(d);
        }
        return Variant(s);
    }
    }
}

// Rows are read whole at execution, so a statement run while a cursor is open (the
// module does this all the time) never meets a busy table.
// They are read into an arena a dataset takes over whole, so that each value is made once
// and never copied.
class MaterialisedCursor : public IDbCursor {
public:
    std::vector<TColumnInfo> columns;
    std::unique_ptr<TRecordArena> arena = std::make_unique<TRecordArena>();
    std::vector<TValues> rows;
    size_t next = 0;
    const std::vector<TColumnInfo>& Columns() const override { return columns; }
    bool Fetch(std::vector<Variant>& row) override
    {
        if (next >= rows.size()) return false;
        TValues& r = rows[next++];
        row.assign(std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
        return true;
    }
    bool TakeRows(std::unique_ptr<TRecordArena>& to, std::vector<TValues>& whole) override
    {
        if (next > 0 || !arena) return false;
        to = std::move(arena);
        whole = std::move(rows);
        rows.clear();
        return true;
    }
};

// Whether the text may be a SET ROLE at all: after its leading ASCII blanks come the
// letters SET in any case, or a character the expression itself must judge. Every
// statement is asked, and almost none is one.
bool PodeSerSetRole(const QString& sql)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n && (sql[i] == QLatin1Char(' ') || (sql[i].unicode() >= u'\t' && sql[i].unicode() <= u'\r'))) ++i;
    if (i < n && sql[i].unicode() >= 0x80) return true;
    static const char16_t kSet[] = u"set";
    for (int k = 0; k < 3; ++k, ++i) {
        if (i >= n) return false;
        const char16_t u = sql[i].unicode();
        if (u >= 0x80) return true;
        if ((u | 0x20) != kSet[k]) return false;
    }
    return true;
}

// A parameter's value as the database takes it: a date parameter given as text or number
// goes as a date when it reads as one.
Variant ValorLigado(const TBoundValue& p)
{
    Variant v = p.Value;
    if ((p.DataType == ftDate || p.DataType == ftDateTime) && !v.IsNullOrEmpty() && v.VarType() != varDate) {
        try { v = Variant(v.ToDateTime()); } catch (const EConvertError&) {}
    }
    return v;
}

// What this connection works out of a statement's text, kept in the statement's memo for
// the next run of the same text with parameters of the same names (see TStatementMemo).
struct NotasDoTexto {
    QString texto;              // the text run (the server's form)
    std::vector<QString> nomes; // the parameters' names, as given
    bool setRole = false;
    bool trava = false;         // takes a table lock
    bool soTrava = false;       // does nothing else
    bool bloco = false;
    // A block: its parse, and each parameter's name in capitals (its values by name).
    std::shared_ptr<const EmbeddedSql::ParsedBlock> analise;
    std::vector<QString> maiusculos;
    // Any other statement: its translation, and for each of its markers in order the
    // parameter bound to it (an index in the parameters).
    QString traduzido;
    std::vector<int> marcadores;
};

// Tags the notes as this copy of the driver's: the host and the module each carry one.
const char kDonoDasNotas = 0;

// The notes kept for this very text and these names, if any.
std::shared_ptr<const NotasDoTexto> NotasValidas(const TStatement& s, const QString& sql)
{
    if (!s.Memo || s.Memo->Owner != &kDonoDasNotas || !s.Memo->Notes) return nullptr;
    std::shared_ptr<const NotasDoTexto> n = std::static_pointer_cast<const NotasDoTexto>(s.Memo->Notes);
    if (n->nomes.size() != s.Params.size()) return nullptr;
    if (n->texto.constData() != sql.constData() || n->texto.size() != sql.size()) {
        if (n->texto != sql) return nullptr;
    }
    // The names come from the parse of the same text, mostly as the very same strings.
    for (size_t i = 0; i < n->nomes.size(); ++i) {
        const QString& a = n->nomes[i];
        const QString& b = s.Params[i].Name;
        if (a.size() != b.size() || (a.constData() != b.constData() && a != b)) return nullptr;
    }
    return n;
}

EmbeddedSql::BoundValues Bound(const TStatement& s, const std::vector<QString>& maiusculos)
{
    EmbeddedSql::BoundValues values;
    values.reserve(static_cast<qsizetype>(s.Params.size()));
    for (size_t i = 0; i < s.Params.size(); ++i) values.insert(maiusculos[i], ValorLigado(s.Params[i]));
    return values;
}

// Whether a parameter's name, in capitals, is `maiusculo` (a marker's name in capitals):
// what comparing Maiusculas(nome) with it gives, without making the capitals of an ASCII name.
bool MesmoNomeEmMaiusculas(const QString& nome, const QString& maiusculo)
{
    if (nome.size() != maiusculo.size()) {
        for (const QChar c : nome)
            if (c.unicode() >= 0x80) return SqlTokens::Maiusculas(nome) == maiusculo;
        return false;
    }
    const QChar* a = nome.constData();
    const QChar* b = maiusculo.constData();
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t c = a[i].unicode();
        if (c >= 0x80) return SqlTokens::Maiusculas(nome) == maiusculo;
        if ((c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c) != b[i].unicode()) {
            for (qsizetype j = i + 1; j < nome.size(); ++j)
                if (a[j].unicode() >= 0x80) return SqlTokens::Maiusculas(nome) == maiusculo;
            return false;
        }
    }
    return true;
}

// A statement's markers bound straight from its parameters, by name without case; of two
// parameters of one name the last, as in the values by name a block is given. With
// `conhecidos` (each marker's parameter, found on an earlier run of the same text and
// names) no name is looked up; otherwise what is found goes into `achados`.
void BindParams(sqlite3* db, sqlite3_stmt* st, const TStatement& statement, const std::vector<int>* conhecidos, std::vector<int>* achados)
{
    const int n = sqlite3_bind_parameter_count(st);
    if (conhecidos && conhecidos->size() != static_cast<size_t>(n)) conhecidos = nullptr;
    for (int i = 1; i <= n; ++i) {
        const TBoundValue* p = nullptr;
        if (conhecidos) {
            p = &statement.Params[static_cast<size_t>((*conhecidos)[static_cast<size_t>(i - 1)])];
        } else {
            const char* raw = sqlite3_bind_parameter_name(st, i);
            if (!raw) throw EDatabaseError(QStringLiteral("ORA-01008: not all variables bound (positional parameter %1)").arg(i));
            const QString name = SqlTokens::MaiusculasUtf8(raw + 1);
            for (auto it = statement.Params.rbegin(); it != statement.Params.rend(); ++it)
                if (MesmoNomeEmMaiusculas(it->Name, name)) {
                    p = &*it;
                    break;
                }
            if (!p) throw EDatabaseError(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(name));
            if (achados) achados->push_back(static_cast<int>(p - statement.Params.data()));
        }
        const int rc = ValorParaSqlite(ValorLigado(*p), TParametroSqlite{st, i});
        if (rc != SQLITE_OK) throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

} // namespace

namespace {
// Every connected session of a file other connections can open. The host program and the
// module it loads each carry their own copy of this driver and share one database file
// (the host's session is the module's shared connection): the list lives once per
// process, with the application object, and each entry reaches its session through the
// copy that made it.
struct SessionEntry {
    QString file;
    IDbConnection* connection = nullptr;
    std::function<bool()> writing;
    std::function<void(const TStatement&)> keep;
};
struct SessionRegistry {
    std::mutex lock;
    std::vector<SessionEntry*> entries;
};
SessionRegistry& Sessions()
{
    // Never freed: a copy unloaded with the module must not leave the other one a dangling list.
    static SessionRegistry* own = new SessionRegistry;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return *own;
    const QVariant shared = app->property("nf.embedded.sessions");
    if (shared.isValid()) return *static_cast<SessionRegistry*>(shared.value<void*>());
    app->setProperty("nf.embedded.sessions", QVariant::fromValue<void*>(own));
    return *own;
}
} // namespace

TEmbeddedConnection::TEmbeddedConnection() = default;

IDbConnection* TEmbeddedConnection::WriterOfSameFile(std::function<void(const TStatement&)>& keep) const
{
    if (file_.isEmpty()) return nullptr;
    SessionRegistry& r = Sessions();
    std::lock_guard<std::mutex> g(r.lock);
    for (SessionEntry* e : r.entries)
        if (e->connection != this && e->file == file_ && e->writing()) {
            keep = e->keep;
            return e->connection;
        }
    return nullptr;
}

void TEmbeddedConnection::EndTransaction(bool commit)
{
    std::vector<TStatement> others = std::move(autonomous_);
    autonomous_.clear();
    if (commit || others.empty()) {
        Raw(commit ? "COMMIT" : "ROLLBACK");
        inTransaction_ = false;
        return;
    }
    // The other sessions' work outlives this rollback, and so do the sequence values
    // handed out meanwhile: a row they wrote may carry one.
    const auto sequences = EmbeddedSql::QuerySql(db_, QStringLiteral("SELECT NAME, VALUE FROM ") + QLatin1String(EmbeddedSql::kSequenceTable), {});
    Raw("ROLLBACK");
    inTransaction_ = false;
    for (const auto& r : sequences)
        EmbeddedSql::ExecSql(db_,
                             QStringLiteral("UPDATE ") + QLatin1String(EmbeddedSql::kSequenceTable) +
                                 QStringLiteral(" SET VALUE = :V WHERE NAME = :N AND VALUE < :V"),
                             {{QStringLiteral("V"), r.value(QStringLiteral("VALUE"))}, {QStringLiteral("N"), r.value(QStringLiteral("NAME"))}});
    for (const TStatement& st : others) Execute(st);
}

TEmbeddedConnection::~TEmbeddedConnection()
{
    Disconnect();
}

std::function<void(TEmbeddedConnection&)>& TEmbeddedConnection::OnConnected()
{
    static std::function<void(TEmbeddedConnection&)> hook;
    return hook;
}

std::function<bool(TEmbeddedConnection&, const QString&, const QString&, QString&)>& TEmbeddedConnection::Authenticate()
{
    static std::function<bool(TEmbeddedConnection&, const QString&, const QString&, QString&)> hook;
    return hook;
}

// The transaction and savepoint statements run around every block and transaction of a
// file's import, once per line: they are kept prepared like any other statement.
void TEmbeddedConnection::Raw(const char* sql)
{
    // Always called with one of a few literals: kept by the literal's address.
    sqlite3_stmt* st = nullptr;
    for (const auto& [text, kept] : rawKept_)
        if (text == sql) {
            st = kept;
            break;
        }
    if (!st) {
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) EmbeddedSql::RaisePrepareError(db_);
        rawKept_.emplace_back(sql, st);
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const QString m = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_reset(st);
        throw EDatabaseError(m);
    }
    sqlite3_reset(st);
}

void TEmbeddedConnection::Connect(const TConnectParams& params)
{
    Disconnect();
    QString file = params.ServerName.isEmpty() ? params.DatabaseName : params.ServerName;
    if (file.isEmpty()) throw EDatabaseError(QStringLiteral("Embedded database: no database file was given (SERVER NAME)."));
    if (!Authenticate() && params.UserName.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    const QByteArray path = file.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        const QString m = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDatabaseError(QStringLiteral("Embedded database: cannot open %1: %2").arg(file, m));
    }
    sqlite3_busy_timeout(db_, 5000);
    // A company's year of titles is tens of megabytes, and a browser walks its titles in
    // the order of an index, reading the table's pages out of order: with SQLite's
    // default 2 MB of cache most of them would be read from the file again on every
    // search. The cache grows only as far as the pages read.
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    userName_ = params.UserName.toUpper();
    if (file != QLatin1String(":memory:") && !file.startsWith(QLatin1String("file:"))) {
        file_ = QFileInfo(file).canonicalFilePath();
        auto* e = new SessionEntry;
        e->file = file_;
        e->connection = this;
        e->writing = [this] { return inTransaction_ && db_ && sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE; };
        e->keep = [this](const TStatement& st) { autonomous_.push_back(st); };
        session_ = e;
        SessionRegistry& r = Sessions();
        std::lock_guard<std::mutex> g(r.lock);
        r.entries.push_back(e);
    }
    try {
        EmbeddedSql::RegisterOracleFunctions(db_);
        EmbeddedSql::ConnectionUser(db_, userName_);
        if (OnConnected()) OnConnected()(*this);
        if (Authenticate()) {
            QString reason;
            if (!Authenticate()(*this, params.UserName, params.Password, reason))
                throw EDatabaseError(reason.isEmpty() ? QStringLiteral("ORA-01017: invalid username/password; logon denied") : reason);
        }
    } catch (...) {
        Disconnect();
        throw;
    }
}

void TEmbeddedConnection::Disconnect()
{
    if (!db_) return;
    if (inTransaction_) {
        try {
            EndTransaction(false);
        } catch (const std::exception&) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    inTransaction_ = false;
    autonomous_.clear();
    if (session_) {
        SessionRegistry& r = Sessions();
        {
            std::lock_guard<std::mutex> g(r.lock);
            r.entries.erase(std::remove(r.entries.begin(), r.entries.end(), static_cast<SessionEntry*>(session_)), r.entries.end());
        }
        delete static_cast<SessionEntry*>(session_);
        session_ = nullptr;
    }
    file_.clear();
    EmbeddedSql::ForgetConnectionUser(db_);
    for (const auto& kept : rawKept_) sqlite3_finalize(kept.second);
    rawKept_.clear();
    EmbeddedSql::ForgetPreparedStatements(db_);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    dateColumns_.clear();
    dateColumnsSchema_ = -1;
}

TExecResult TEmbeddedConnection::Execute(const TStatement& statement)
{
    if (!db_) throw EDatabaseError(QStringLiteral("Embedded database: not connected."));
    const QString& sql = statement.ServerSQL.isEmpty() ? statement.SQL : statement.ServerSQL;
    if (StatementCapture::Enabled()) StatementCapture::Record("EMBEDDED", sql);
    TExecResult result;

    // What follows from the text alone is worked out on its first run and kept in the
    // statement's memo, when it has one, as each part of it is known.
    // `feitas` is written only on a run that works them out.
    const std::shared_ptr<const NotasDoTexto> guardadas = NotasValidas(statement, sql);
    const bool conhecidas = guardadas != nullptr;
    std::shared_ptr<NotasDoTexto> novas;
    NotasDoTexto local;
    NotasDoTexto* feitas = nullptr;
    if (!conhecidas) {
        if (statement.Memo) {
            novas = std::make_shared<NotasDoTexto>();
            feitas = novas.get();
            feitas->nomes.reserve(statement.Params.size());
            for (const TBoundValue& p : statement.Params) feitas->nomes.push_back(p.Name);
        } else {
            feitas = &local;
        }
        feitas->texto = sql;
    }
    const NotasDoTexto* const notas = conhecidas ? guardadas.get() : feitas;
    auto guarda = [&] {
        if (!novas) return;
        statement.Memo->Owner = &kDonoDasNotas;
        statement.Memo->Notes = novas;
    };

    // The application role is an Oracle session matter; the embedded database has one
    // user class and accepts it as given.
    static const QRegularExpression setRole(QStringLiteral("^\\s*SET\\s+ROLE\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!conhecidas) feitas->setRole = PodeSerSetRole(sql) && setRole.match(sql).hasMatch();
    if (notas->setRole) {
        // Oracle takes no empty quoted identifier (ORA-01741), and so neither does this.
        if (sql.contains(QStringLiteral("\"\"")))
            throw EUnsupportedStatement(QStringLiteral("Embedded database: an empty quoted identifier is not supported; the statement was not run."));
        guarda();
        result.RowsAffected = 0;
        return result;
    }

    // Another session of this file is writing: this one's statement runs inside it, and
    // what changes rows is kept to outlive that session's rollback.
    if (!inTransaction_) {
        std::function<void(const TStatement&)> keep;
        if (IDbConnection* writer = WriterOfSameFile(keep)) {
            TExecResult r = writer->Execute(statement);
            if (!r.Cursor) keep(statement);
            return r;
        }
    }

    if (!conhecidas) feitas->trava = DbStatementLocksTable(sql);
    if (notas->trava) {
        // The lock lasts to the next commit or rollback: it needs a transaction. SQLite
        // locks the whole file, and an immediate transaction takes that lock at once.
        if (!inTransaction_) {
            Raw("BEGIN IMMEDIATE");
            inTransaction_ = true;
        }
        if (!conhecidas) feitas->soTrava = DbStatementOnlyLocksTables(sql);
        if (notas->soTrava) {
            guarda();
            result.RowsAffected = 0;
            return result;
        }
    }

    if (!conhecidas) feitas->bloco = OracleDialect::IsPlsqlBlock(sql);
    if (notas->bloco) {
        if (!conhecidas) {
            feitas->maiusculos.reserve(statement.Params.size());
            for (const TBoundValue& p : statement.Params) feitas->maiusculos.push_back(SqlTokens::Maiusculas(p.Name));
            feitas->analise = EmbeddedSql::ParseBlock(sql);
            guarda();
        }
        // Oracle runs a block as one statement: a failure leaves none of its work.
        EmbeddedSql::BoundValues values = Bound(statement, notas->maiusculos);
        Raw("SAVEPOINT NF_BLOCK");
        auto commitHook = [this] {
            Raw("RELEASE NF_BLOCK");
            if (inTransaction_) {
                Raw("COMMIT");
                Raw("BEGIN");
            }
            Raw("SAVEPOINT NF_BLOCK");
        };
        try {
            EmbeddedSql::RunBlock(db_, *notas->analise, values, commitHook);
            Raw("RELEASE NF_BLOCK");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK TO NF_BLOCK", nullptr, nullptr, nullptr);
            sqlite3_exec(db_, "RELEASE NF_BLOCK", nullptr, nullptr, nullptr);
            throw;
        }
        for (size_t i = 0; i < statement.Params.size(); ++i) {
            const TBoundValue& p = statement.Params[i];
            if (p.ParamType == ptOutput || p.ParamType == ptInputOutput || p.ParamType == ptResult)
                result.OutValues.emplace_back(p.Name, values.value(notas->maiusculos[i], Variant(Null)));
        }
        result.RowsAffected = 0;
        return result;
    }

    if (!conhecidas) feitas->traduzido = OracleDialect::ToSqlite(sql);
    const QString& translated = notas->traduzido;
    // Kept prepared for the next run of the same text: a screen runs its statements once
    // per line of a file or row of a list with other values.
    EmbeddedSql::KeptStatement kept;
    EmbeddedSql::PrepareKept(db_, translated, kept);
    sqlite3_stmt* const st = kept.st;
    if (!st) EmbeddedSql::RaisePrepareError(db_);
    if (conhecidas) {
        BindParams(db_, st, statement, &notas->marcadores, nullptr);
    } else {
        BindParams(db_, st, statement, nullptr, &feitas->marcadores);
        guarda();
    }
    const int cols = sqlite3_column_count(st);
    if (cols == 0) {
        // No rows to read (an import's insert of every line): nothing is made for them.
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) EmbeddedSql::RaiseStepError(db_, kept);
        result.RowsAffected = sqlite3_changes(db_);
        return result;
    }
    auto cursor = std::make_unique<MaterialisedCursor>();
    std::vector<TFieldType> types(static_cast<size_t>(cols), ftUnknown);
    std::vector<bool> dates;
    bool datesRead = false;
    for (int i = 0; i < cols; ++i) {
        TColumnInfo c;
        c.Name = QString::fromUtf8(sqlite3_column_name(st, i)).toUpper();
        const char* decl = sqlite3_column_decltype(st, i);
        types[static_cast<size_t>(i)] = TypeOfDeclaration(decl);
        if (!decl) {
            // An expression: Oracle would type it by what it computes (TRUNC of a date is a date).
            if (!datesRead) {
                dates = DateColumns(translated);
                datesRead = true;
            }
            if (static_cast<size_t>(i) < dates.size() && dates[static_cast<size_t>(i)]) types[static_cast<size_t>(i)] = ftDateTime;
        }
        c.Size = SizeOfDeclaration(decl);
        cursor->columns.push_back(c);
    }
    int rc;
    {
        // The rows are read under the connection's own lock, taken once for the walk
        // rather than by every call for a cell.
        const TravaDaConexao trava(db_);
        std::vector<TextoAnterior> anteriores(static_cast<size_t>(cols));
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            TValues row(cursor->arena.get());
            row.reserve(static_cast<size_t>(cols));
            for (int i = 0; i < cols; ++i) {
                sqlite3_value* const v = sqlite3_column_value(st, i);
                const int kind = sqlite3_value_type(v);
                TFieldType& t = types[static_cast<size_t>(i)];
                if (t == ftUnknown) {
                    // An expression column: its first non-null value tells the kind.
                    switch (kind) {
                    case SQLITE_INTEGER:
                    case SQLITE_FLOAT: t = ftFloat; break;
                    case SQLITE_TEXT: t = ftString; break;
                    case SQLITE_BLOB: t = ftBlob; break;
                    default: break;
                    }
                }
                if (kind == SQLITE_TEXT && t != ftFloat) {
                    // A list repeats its texts down a column (a status, a kind, a branch):
                    // the text of the row before is shared when the bytes are the same.
                    const char* const text = reinterpret_cast<const char*>(sqlite3_value_text(v));
                    const int n = sqlite3_value_bytes(v);
                    TextoAnterior& antes = anteriores[static_cast<size_t>(i)];
                    if (!antes.lido || !MesmoTextoAscii(antes.texto, text, n)) {
                        antes.texto = QString::fromUtf8(text, n);
                        antes.lido = true;
                    }
                    row.emplace_back(antes.texto);
                } else {
                    row.push_back(Cell(v, kind, t));
                }
            }
            cursor->rows.push_back(std::move(row));
        }
    }
    if (rc != SQLITE_DONE) EmbeddedSql::RaiseStepError(db_, kept);
    for (int i = 0; i < cols; ++i) {
        TFieldType t = types[static_cast<size_t>(i)];
        cursor->columns[static_cast<size_t>(i)].DataType = t == ftUnknown ? ftString : t;
    }
    result.RowsAffected = cols > 0 ? 0 : sqlite3_changes(db_);
    if (cols > 0) result.Cursor = std::move(cursor);
    return result;
}

// Working the date columns out reads the statement and its tables' columns: a list
// opened once per invoice printed did it every time. It depends on the text and on the
// tables' declarations alone, so it is kept by text until the schema's version moves.
std::vector<bool> TEmbeddedConnection::DateColumns(const QString& translated)
{
    const qint64 schema = EmbeddedSql::FirstValue(db_, QStringLiteral("PRAGMA main.schema_version"), {}, Variant(0)).ToInt64() * 1000003 +
                          EmbeddedSql::FirstValue(db_, QStringLiteral("PRAGMA temp.schema_version"), {}, Variant(0)).ToInt64();
    if (schema != dateColumnsSchema_ || dateColumns_.size() >= 1024) {
        dateColumns_.clear();
        dateColumnsSchema_ = schema;
    }
    const auto kept = dateColumns_.constFind(translated);
    if (kept != dateColumns_.constEnd()) return kept.value();
    std::vector<bool> dates = OracleDialect::DateColumns(translated, [this](const QString& table) {
        std::vector<OracleDialect::ColumnKind> out;
        for (const auto& r : EmbeddedSql::QuerySql(db_, QStringLiteral("SELECT name, type FROM pragma_table_info(:T)"),
                                                   {{QStringLiteral("T"), Variant(table)}}))
            out.push_back({r.value(QStringLiteral("NAME")).ToString().toUpper(),
                           TypeOfDeclaration(r.value(QStringLiteral("TYPE")).ToString().toLatin1().constData()) == ftDateTime});
        return out;
    });
    dateColumns_.insert(translated, dates);
    return dates;
}

QStringList TEmbeddedConnection::Check(const QString& sql) const
{
    if (!db_) return {QStringLiteral("Embedded database: not connected.")};
    static const QRegularExpression setRole(QStringLiteral("^\\s*SET\\s+ROLE\\b"), QRegularExpression::CaseInsensitiveOption);
    if (setRole.match(sql).hasMatch()) return {};
    // A table lock is the transaction Execute opens: nothing to prepare.
    if (DbStatementOnlyLocksTables(sql)) return {};
    QString server = sql;
    server.replace(QLatin1String("::"), QLatin1String(":"));
    // A text only checked is one the module would send: it is held to Oracle's grammar too.
    if (StatementCapture::Enabled()) StatementCapture::Record("EMBEDDED-CHECK", server);
    return EmbeddedSql::CheckStatement(db_, server);
}

void TEmbeddedConnection::StartTransaction(TTransIsolation)
{
    if (!db_) throw EDatabaseError(QStringLiteral("Embedded database: not connected."));
    if (inTransaction_) throw EDatabaseError(QStringLiteral("A transaction is already active"));
    Raw("BEGIN");
    inTransaction_ = true;
}

void TEmbeddedConnection::Commit()
{
    if (!inTransaction_) throw EDatabaseError(QStringLiteral("No transaction is active"));
    EndTransaction(true);
}

void TEmbeddedConnection::Rollback()
{
    if (!inTransaction_) throw EDatabaseError(QStringLiteral("No transaction is active"));
    EndTransaction(false);
}

void RegisterEmbeddedDriver()
{
    static const bool once = [] {
        RegisterDriver(QStringLiteral("EMBEDDED"), [] { return std::make_shared<TEmbeddedConnection>(); });
        return true;
    }();
    (void)once;
}
