/*
 * Answers SQL statements from memory, so that data-access code can run in tests with no server
 * behind it. A statement reaches Execute from the shared connection, or through ExecuteInSession
 * from an own login; it is offered to the scripted rules, newest first, and when none matches to
 * the built-in handling of COMMIT, table locks, DUAL and the in-memory tables. The result is a
 * cursor, a row count or a thrown EDatabaseError, and a log entry that carries the statement's
 * commit state. A transaction on the shared connection copies the tables when it starts and puts
 * the copy back on rollback. A scope object sets the database behind a named TDatabase and gives
 * the earlier handle back at its end.
 */
#include "support/ScriptedDatabase.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/StatementCapture.h"
#include <gtest/gtest.h>
#include <utility>

namespace {

// Held weakly, so the driver factory can find the installed database without keeping it alive.
// Once its last owner is gone, lock() gives null and opening a SCRIPTED connection throws.
std::weak_ptr<ScriptedDatabase>& Current()
{
    static std::weak_ptr<ScriptedDatabase> c;
    return c;
}

// Keys of tables, sequences and dropped sequences all pass through here, so that names given with
// other case or outer spaces meet the same entry.
QString Upper(const QString& s) { return s.trimmed().toUpper(); }

// A type declared on the column wins. Otherwise the first non-null cell decides and later rows no
// longer change it: cells Null, 5, "x" give ftFloat. Integers, doubles and Currency all count as
// ftFloat. The size goes out through the last argument and starts as the declared one.
TFieldType InferType(const Col& c, const ScriptRows& rows, size_t index, int& size)
{
    size = c.Size;
    if (c.DataType != ftUnknown)
        return c.DataType;
    TFieldType t = ftUnknown;
    for (const auto& row : rows) {
        if (index >= row.size() || row[index].IsNullOrEmpty())
            continue;
        const auto& raw = row[index].Raw();
        TFieldType here = ftString;
        if (std::holds_alternative<int64_t>(raw) || std::holds_alternative<double>(raw) || std::holds_alternative<Currency>(raw))
            here = ftFloat;
        else if (std::holds_alternative<TDateTime>(raw))
            here = ftDateTime;
        else if (std::holds_alternative<bool>(raw))
            here = ftBoolean;
        else if (std::holds_alternative<QByteArray>(raw))
            here = ftBlob;
        if (here == ftString && size == 0)
            size = 0;
        if (t == ftUnknown)
            t = here;
    }
    // A text column without a declared size gets the length of its longest cell, and at least 1:
    // "AB" and "ABCDE" give 5.
    if (t == ftString) {
        int longest = 0;
        for (const auto& row : rows)
            if (index < row.size())
                longest = std::max(longest, static_cast<int>(row[index].ToString().size()));
        if (size == 0)
            size = std::max(longest, 1);
    }
    // With no rows, or nothing but nulls, there is no cell to judge by, so the column becomes text
    // and keeps its declared size.
    return t == ftUnknown ? ftString : t;
}

// Hands out the rows of one answer. It owns its copy, so later changes to a rule or table do not
// reach a cursor that is already open.
class VectorCursor : public IDbCursor {
public:
    VectorCursor(const std::vector<Col>& cols, ScriptRows rows) : rows_(std::move(rows))
    {
        // Types are inferred from rows_, because the rows argument has already been moved from at
        // this point.
        for (size_t i = 0; i < cols.size(); ++i) {
            TColumnInfo c;
            c.Name = cols[i].Name;
            int size = 0;
            c.DataType = InferType(cols[i], rows_, i, size);
            // Only text columns carry a size; one declared for another type is dropped.
            c.Size = c.DataType == ftString ? size : 0;
            columns_.push_back(c);
        }
    }
    const std::vector<TColumnInfo>& Columns() const override { return columns_; }
    bool Fetch(std::vector<Variant>& row) override
    {
        if (next_ >= rows_.size())
            return false;
        row = rows_[next_++];
        // A scripted row may be shorter than the column list: with three columns, a row of just 1
        // is fetched as 1, Null, Null. Cells beyond the last column are cut off.
        row.resize(columns_.size(), Variant(Null));
        // Unassigned cells become Null as well, so readers meet a single kind of missing value.
        for (Variant& v : row)
            if (v.IsEmpty())
                v = Variant(Null);
        return true;
    }

private:
    std::vector<TColumnInfo> columns_;
    ScriptRows rows_;
    size_t next_ = 0;
};

// An own login on the scripted database: its own connected state, the shared server.
class ScriptedSession : public IDbConnection {
public:
    // The shared pointer keeps the server alive for as long as this login exists.
    explicit ScriptedSession(std::shared_ptr<ScriptedDatabase> server) : server_(std::move(server)) {}
    QString DriverName() const override { return QStringLiteral("SCRIPTED"); }
    bool Connected() const override { return connected_; }
    void Connect(const TConnectParams& p) override
    {
        // Its own login: the shared session's user stays as it was.
        if (!server_->CheckLogin(p.UserName, p.Password))
            throw EDatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"), 1017);
        connected_ = true;
    }
    void Disconnect() override { connected_ = false; }
    TExecResult Execute(const TStatement& st) override
    {
        // This login's own flag is tested first, so a session that was not connected throws here
        // and leaves no entry in the server's log.
        if (!connected_)
            throw EDatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"), 3114);
        // The session's transaction flag goes along because the server keeps only its own; it
        // decides whether the entry is logged as pending or as committed.
        return server_->ExecuteInSession(st, inTransaction_);
    }
    void StartTransaction(TTransIsolation isolation) override
    {
        if (inTransaction_) throw EDatabaseError(QStringLiteral("A transaction is already active"));
        inTransaction_ = true;
        // The transaction belongs to this login alone. The server is told the isolation level,
        // while its own StartTransaction, with the table snapshot, is not involved.
        server_->SessionStarted(isolation);
    }
    void Commit() override
    {
        if (!inTransaction_) throw EDatabaseError(QStringLiteral("No transaction is active"));
        // Settles the log entries that own sessions left pending; entries of the shared connection
        // keep their state.
        server_->EndSession(true);
        inTransaction_ = false;
    }
    void Rollback() override
    {
        if (!inTransaction_) throw EDatabaseError(QStringLiteral("No transaction is active"));
        server_->EndSession(false);
        inTransaction_ = false;
    }
    bool InTransaction() const override { return inTransaction_; }
    QString UserName() const override { return server_->UserName(); }
    std::shared_ptr<IDbConnection> CreateSibling() const override { return server_->CreateSibling(); }

private:
    std::shared_ptr<ScriptedDatabase> server_;
    bool connected_ = false;
    bool inTransaction_ = false;
};

// A connection that can only try a name and password. CreateSibling hands it out; attempts go
// through the owner's CheckLogin, so they appear in the same list of logins as the others.
class LoginOnlyConnection : public IDbConnection {
public:
    explicit LoginOnlyConnection(std::shared_ptr<ScriptedDatabase> owner) : owner_(std::move(owner)) {}
    QString DriverName() const override { return QStringLiteral("SCRIPTED"); }
    bool Connected() const override { return connected_; }
    void Connect(const TConnectParams& p) override
    {
        if (!owner_->CheckLogin(p.UserName, p.Password))
            throw EDatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"), 1017);
        connected_ = true;
    }
    void Disconnect() override { connected_ = false; }
    // Throws instead of answering, so code that runs SQL on a login check is noticed at once. The
    // statement does not reach the log.
    TExecResult Execute(const TStatement&) override
    {
        throw EDatabaseError(QStringLiteral("Scripted database: a login-only connection runs no statement"));
    }
    // Transaction calls are accepted and do nothing, since no statement can run here and there is
    // nothing to commit or undo.
    void StartTransaction(TTransIsolation) override {}
    void Commit() override {}
    void Rollback() override {}
    bool InTransaction() const override { return false; }

private:
    std::shared_ptr<ScriptedDatabase> owner_;
    bool connected_ = false;
};

// Called by each ScriptedDatabase constructor, while the static flag lets the registration happen
// once per process.
void RegisterScriptedDriver()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The factory looks up Current() when a connection is opened, not when it is registered, so
    // this one registration serves whichever database is installed at that moment.
    RegisterDriver(QStringLiteral("SCRIPTED"), []() -> TDbHandle {
        if (auto db = Current().lock())
            return std::make_shared<ScriptedSession>(db);
        throw EDatabaseError(QStringLiteral("No scripted database is installed"));
    });
}

// ---- a tiny tokenizer for the statements of the built-in tables and DUAL

struct Tok {
    // End is the default kind, so a default-built token can stand for the position after the last
    // one.
    enum Kind { End, Ident, Quoted, Param, Str, Num, Punct } kind = End;
    QString text;
};

// Splits SQL into tokens and drops spaces and comments. A dotted name stays one identifier, as in
// NORVA.CLAUSULA_IN or SEQ.NEXTVAL, and the callers take it apart. A parameter's text leaves out
// the colon, and a string's text leaves out its quotes. Text that fits no other kind becomes
// punctuation, so the tokenizer itself rejects nothing.
std::vector<Tok> Tokenize(const QString& s)
{
    std::vector<Tok> out;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) { ++i; continue; }
        if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            const int j = s.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        Tok t;
        if (c == QLatin1Char('\'')) {
            QString v;
            ++i;
            while (i < n) {
                if (s.at(i) == QLatin1Char('\'')) {
                    // A doubled quote inside a string stands for one quote and does not end it:
                    // 'D''AGUA' gives D'AGUA.
                    if (i + 1 < n && s.at(i + 1) == QLatin1Char('\'')) { v += QLatin1Char('\''); i += 2; continue; }
                    ++i;
                    break;
                }
                v += s.at(i++);
            }
            t.kind = Tok::Str;
            t.text = v;
        } else if (c == QLatin1Char('"')) {
            // Quoted names keep their case; without a closing quote the name runs to the end of
            // the text.
            const int j = s.indexOf(QLatin1Char('"'), i + 1);
            t.kind = Tok::Quoted;
            t.text = s.mid(i + 1, (j < 0 ? n : j) - i - 1);
            i = j < 0 ? n : j + 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && (s.at(i + 1).isLetterOrNumber() || s.at(i + 1) == QLatin1Char('_'))) {
            int j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_') || s.at(j) == QLatin1Char('$') || s.at(j) == QLatin1Char('#'))) ++j;
            t.kind = Tok::Param;
            t.text = s.mid(i + 1, j - i - 1);
            i = j;
        } else if (c.isDigit()) {
            int j = i;
            while (j < n && (s.at(j).isDigit() || s.at(j) == QLatin1Char('.'))) ++j;
            t.kind = Tok::Num;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_') || s.at(j) == QLatin1Char('$') || s.at(j) == QLatin1Char('#') || s.at(j) == QLatin1Char('.'))) ++j;
            t.kind = Tok::Ident;
            t.text = s.mid(i, j - i);
            i = j;
        } else {
            // The two-character operators are tried before the single character is accepted;
            // otherwise <= would arrive as < followed by =, and the value after it could not be
            // read.
            static const char* const two[] = {"<>", "<=", ">=", "!="};
            t.kind = Tok::Punct;
            t.text = QString(c);
            for (const char* p : two)
                if (QStringView(s).mid(i).startsWith(QLatin1String(p))) { t.text = QLatin1String(p); break; }
            i += t.text.size();
        }
        out.push_back(t);
    }
    // Trailing semicolons go, so that the parsers can test for the end of the statement, and
    // TryDual can look for DUAL as the last token.
    while (!out.empty() && out.back().kind == Tok::Punct && out.back().text == QLatin1String(";"))
        out.pop_back();
    return out;
}

// Means that the statement lies outside the small grammar understood here. TryTable catches it and
// reports the statement as not handled, which is different from a database error.
struct ParseFail {};

// A forward-only reader over the tokens. Kw and P demand a token and throw ParseFail without it;
// TakeKw and TakeP consume it only when it is there; IsKw and IsP just look.
class Stmt {
public:
    Stmt(std::vector<Tok> toks, const TStatement& st, const ScriptedDatabase& db) : t_(std::move(toks)), st_(st), db_(db) {}
    bool AtEnd() const { return i_ >= t_.size(); }
    // Past the last token this gives a shared End token, so the tests built on Peek need no bounds
    // check of their own.
    const Tok& Peek() const { static Tok end; return i_ < t_.size() ? t_[i_] : end; }
    // Keywords are plain identifiers compared without case. A quoted name has another kind, so
    // "FROM" in double quotes is not taken for the keyword.
    bool IsKw(const char* kw) const { return Peek().kind == Tok::Ident && Peek().text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0; }
    bool IsP(const char* p) const { return Peek().kind == Tok::Punct && Peek().text == QLatin1String(p); }
    void Kw(const char* kw) { if (!IsKw(kw)) throw ParseFail{}; ++i_; }
    void P(const char* p) { if (!IsP(p)) throw ParseFail{}; ++i_; }
    bool TakeKw(const char* kw) { if (IsKw(kw)) { ++i_; return true; } return false; }
    bool TakeP(const char* p) { if (IsP(p)) { ++i_; return true; } return false; }
    QString Ident()
    {
        if (Peek().kind != Tok::Ident && Peek().kind != Tok::Quoted) throw ParseFail{};
        return t_[i_++].text;
    }
    // Reads one constant: a string, a number with an optional minus sign, a bound parameter, NULL,
    // SYSDATE or USER. Column names and expressions throw ParseFail, so a condition such as A = B
    // is not handled by the built-in tables.
    Variant Value()
    {
        const Tok& k = Peek();
        switch (k.kind) {
        case Tok::Str: ++i_; return Variant(k.text);
        case Tok::Num: ++i_; return Variant(k.text.toDouble());
        case Tok::Param: {
            ++i_;
            // A parameter the statement does not carry makes the parse fail; one that is bound but
            // unassigned counts as Null.
            const TBoundValue* b = st_.Param(k.text);
            if (!b) throw ParseFail{};
            return b->Value.IsEmpty() ? Variant(Null) : b->Value;
        }
        case Tok::Punct:
            if (k.text == QLatin1String("-")) {
                ++i_;
                if (Peek().kind != Tok::Num) throw ParseFail{};
                return Variant(-t_[i_++].text.toDouble());
            }
            throw ParseFail{};
        case Tok::Ident:
            if (IsKw("NULL")) { ++i_; return Variant(Null); }
            if (IsKw("SYSDATE")) { ++i_; return Variant(db_.Sysdate()); }
            if (IsKw("USER")) { ++i_; return Variant(db_.User()); }
            throw ParseFail{};
        default:
            throw ParseFail{};
        }
    }
    size_t Pos() const { return i_; }

private:
    std::vector<Tok> t_;
    size_t i_ = 0;
    // Both are references, so a reader must not outlive the statement or the database it was made
    // with. The conditions it helps to build copy their values and may outlive it.
    const TStatement& st_;
    const ScriptedDatabase& db_;
};

// Drops the owner or alias in front of a name: both C.CHAVE and CHAVE give CHAVE.
QString Bare(const QString& column)
{
    const int dot = column.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? column : column.mid(dot + 1);
}

// Orders two values as -1, 0 or 1. If either one is a number, date or boolean, both are compared
// as numbers, with dates as day counts: 10 against "9" gives 1. Two texts are compared as text, so
// "10" against "9" gives -1. When a text cannot be turned into a number or date, the result is 0
// with comparable false, so a 0 means equal only together with that flag.
int CompareValues(const Variant& a, const Variant& b, bool& comparable)
{
    comparable = true;
    auto num = [](const Variant& v, double& out) -> bool {
        const auto& r = v.Raw();
        if (std::holds_alternative<int64_t>(r) || std::holds_alternative<double>(r) || std::holds_alternative<Currency>(r)) { out = v.ToDouble(); return true; }
        if (std::holds_alternative<TDateTime>(r)) { out = std::get<TDateTime>(r).Days(); return true; }
        if (std::holds_alternative<bool>(r)) { out = std::get<bool>(r) ? 1 : 0; return true; }
        return false;
    };
    double x = 0, y = 0;
    const bool nx = num(a, x), ny = num(b, y);
    if (nx || ny) {
        // Text facing a number is tried as a number first and as a date second, so a date column
        // can be compared with a date written as text.
        if (!nx && !TryStrToFloat(a.ToString(), x)) {
            TDateTime d;
            if (!TryStrToDateTime(a.ToString(), d)) { comparable = false; return 0; }
            x = d.Days();
        }
        if (!ny && !TryStrToFloat(b.ToString(), y)) {
            TDateTime d;
            if (!TryStrToDateTime(b.ToString(), d)) { comparable = false; return 0; }
            y = d.Days();
        }
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = a.ToString().compare(b.ToString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Turns a LIKE pattern into an anchored regular expression: % becomes .* and _ becomes a dot,
// while other characters are escaped, so A.% matches "A.1" but not "AB1". Case counts, and % also
// runs across line breaks.
bool Like(const QString& value, const QString& pattern)
{
    QString re = QStringLiteral("^");
    for (const QChar c : pattern) {
        if (c == QLatin1Char('%')) re += QLatin1String(".*");
        else if (c == QLatin1Char('_')) re += QLatin1Char('.');
        else re += QRegularExpression::escape(QString(c));
    }
    re += QLatin1Char('$');
    return QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption).match(value).hasMatch();
}

using RowPred = std::function<bool(const std::vector<Variant>&)>;

// Declared ahead because a term in parentheses holds a whole condition, so ParseTerm and ParseCond
// call each other.
RowPred ParseCond(Stmt& s, const ScriptTable& t);

// Reads one test and turns it into a predicate over a full table row. Column positions and
// constants are settled now and copied into the predicate, so it can run on each row without
// parsing again.
RowPred ParseTerm(Stmt& s, const ScriptTable& t)
{
    if (s.TakeP("(")) {
        RowPred inner = ParseCond(s, t);
        s.P(")");
        return inner;
    }
    if (s.TakeKw("NOT")) {
        RowPred inner = ParseTerm(s, t);
        return [inner](const std::vector<Variant>& r) { return !inner(r); };
    }
    // An alias or owner before the column is dropped, as a statement reads a single table. An
    // unknown column fails the parse instead of giving a database error.
    const int col = t.ColumnIndex(Bare(s.Ident()));
    if (col < 0)
        throw ParseFail{};
    if (s.TakeKw("IS")) {
        const bool negate = s.TakeKw("NOT");
        s.Kw("NULL");
        // For IS NULL negate is false and null cells pass; for IS NOT NULL it is true and the
        // comparison turns round.
        return [col, negate](const std::vector<Variant>& r) { return r[col].IsNullOrEmpty() != negate; };
    }
    // This NOT stands after the column and belongs to LIKE or IN. The one before a term was dealt
    // with above.
    bool negate = s.TakeKw("NOT");
    if (s.TakeKw("LIKE")) {
        const QString pattern = s.Value().ToString();
        return [col, pattern, negate](const std::vector<Variant>& r) {
            return !r[col].IsNullOrEmpty() && Like(r[col].ToString(), pattern) != negate;
        };
    }
    if (s.TakeKw("IN")) {
        s.P("(");
        std::vector<Variant> values;
        do {
            values.push_back(s.Value());
        } while (s.TakeP(","));
        s.P(")");
        return [col, values, negate](const std::vector<Variant>& r) {
            if (r[col].IsNullOrEmpty()) return false;
            for (const Variant& v : values) {
                bool ok = false;
                // CompareValues sets ok before the right side of && reads it. Swapping the two
                // operands would test the old value and find no match.
                if (!v.IsNullOrEmpty() && CompareValues(r[col], v, ok) == 0 && ok) return !negate;
            }
            return negate;
        };
    }
    // NOT followed by neither LIKE nor IN, as in A NOT = 1, is outside the grammar.
    if (negate)
        throw ParseFail{};
    // Copied, because the next call moves the reader on while the operator's text is still needed
    // for the predicate.
    const Tok op = s.Peek();
    if (op.kind != Tok::Punct)
        throw ParseFail{};
    s.P(op.text.toLatin1().constData());
    const Variant v = s.Value();
    const QString o = op.text;
    return [col, v, o](const std::vector<Variant>& r) {
        // A comparison with a null on either side does not hold, whatever the operator, so A <> 1
        // leaves out rows where A is null, as SQL does.
        if (r[col].IsNullOrEmpty() || v.IsNullOrEmpty()) return false;
        bool ok = false;
        const int c = CompareValues(r[col], v, ok);
        if (!ok) return false;
        if (o == QLatin1String("=")) return c == 0;
        if (o == QLatin1String("<>") || o == QLatin1String("!=")) return c != 0;
        if (o == QLatin1String("<")) return c < 0;
        if (o == QLatin1String("<=")) return c <= 0;
        if (o == QLatin1String(">")) return c > 0;
        if (o == QLatin1String(">=")) return c >= 0;
        return false;
    };
}

// AND is gathered below OR, which gives it the tighter binding: A = 1 OR B = 2 AND C = 3 is read
// as A = 1 OR (B = 2 AND C = 3).
RowPred ParseAnd(Stmt& s, const ScriptTable& t)
{
    RowPred a = ParseTerm(s, t);
    while (s.TakeKw("AND")) {
        RowPred b = ParseTerm(s, t);
        // The lambda copies the old a before the assignment replaces it, so each step wraps the
        // one before and the chain is tested from left to right.
        a = [a, b](const std::vector<Variant>& r) { return a(r) && b(r); };
    }
    return a;
}

RowPred ParseCond(Stmt& s, const ScriptTable& t)
{
    RowPred a = ParseAnd(s, t);
    while (s.TakeKw("OR")) {
        RowPred b = ParseAnd(s, t);
        a = [a, b](const std::vector<Variant>& r) { return a(r) || b(r); };
    }
    return a;
}

} // namespace

// ---- ScriptAnswer

ScriptAnswer ScriptAnswer::MakeRows(std::vector<Col> columns, ScriptRows rows)
{
    ScriptAnswer a;
    // Set apart from the rows themselves, so an answer with no rows is still a result set with
    // columns.
    a.HasRows = true;
    a.Columns = std::move(columns);
    a.Rows = std::move(rows);
    return a;
}

ScriptAnswer ScriptAnswer::MakeAffected(int n)
{
    ScriptAnswer a;
    a.RowsAffected = n;
    return a;
}

ScriptAnswer ScriptAnswer::MakeError(const QString& text, int code)
{
    ScriptAnswer a;
    a.Error = text;
    a.ErrorCode = code;
    return a;
}

// ---- ExecutedStatement

std::vector<Variant> ExecutedStatement::ParamList(const QString& name) const
{
    // The values bound as items of one list, in the order they were bound. An unknown list gives
    // an empty vector and no test failure.
    std::vector<Variant> out;
    for (const TBoundValue& b : Params)
        if (b.ListName.compare(name, Qt::CaseInsensitive) == 0)
            out.push_back(b.Value);
    return out;
}

// Judged by the first word of the normalized text, as a whole word. Execute uses it to treat such
// a statement as committing what is pending.
bool ExecutedStatement::IsDdl() const
{
    static const QRegularExpression ddl(QStringLiteral("^(CREATE|DROP|ALTER|TRUNCATE|RENAME|GRANT|REVOKE|COMMENT)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(Normalized).hasMatch();
}

// For asking whether a parameter is there; Param and ParamType report a test failure when it is
// missing.
bool ExecutedStatement::HasParam(const QString& name) const
{
    for (const TBoundValue& b : Params)
        if (b.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Variant ExecutedStatement::Param(const QString& name) const
{
    for (const TBoundValue& b : Params)
        if (b.Name.compare(name, Qt::CaseInsensitive) == 0)
            return b.Value;
    // The failure is reported but not thrown, so the test runs on with an unassigned value and
    // shows the statement's text in its output.
    ADD_FAILURE() << "Statement has no parameter " << name.toStdString() << ":\n" << SQL.toStdString();
    return Variant();
}

TFieldType ExecutedStatement::ParamType(const QString& name) const
{
    for (const TBoundValue& b : Params)
        if (b.Name.compare(name, Qt::CaseInsensitive) == 0)
            return b.DataType;
    ADD_FAILURE() << "Statement has no parameter " << name.toStdString() << ":\n" << SQL.toStdString();
    return ftUnknown;
}

// ---- ScriptRule

ScriptAnswer& ScriptRule::Building()
{
    // The answer now being written. The first setter creates it, and the following ones fill the
    // same answer until Then opens the next, so Affects and Out can be combined in one reply.
    if (answers_.empty())
        answers_.emplace_back();
    return answers_.back();
}

// Replaces the columns and rows of the current answer; calling it twice without Then keeps the
// last set only.
ScriptRule& ScriptRule::Returns(std::vector<Col> columns, ScriptRows rows)
{
    ScriptAnswer& a = Building();
    a.HasRows = true;
    a.Columns = std::move(columns);
    a.Rows = std::move(rows);
    return *this;
}

ScriptRule& ScriptRule::Affects(int rows) { Building().RowsAffected = rows; return *this; }
ScriptRule& ScriptRule::Out(const QString& name, const Variant& value) { Building().OutValues.emplace_back(name, value); return *this; }
ScriptRule& ScriptRule::Fails(const QString& serverText, int code)
{
    ScriptAnswer& a = Building();
    a.Error = serverText;
    a.ErrorCode = code;
    return *this;
}
// Opens the answer for the next call. Affects(1).Then().Affects(0) gives 1 to the first call and 0
// to the second and later ones, since Execute repeats the last answer.
ScriptRule& ScriptRule::Then() { answers_.emplace_back(); return *this; }
// A computed answer takes precedence over the answers set by Returns, Affects and Fails.
ScriptRule& ScriptRule::Do(std::function<ScriptAnswer(const ExecutedStatement&)> fn) { compute_ = std::move(fn); return *this; }
// Runs once the answer is chosen and the call counted, but before the statement enters the log, so
// LastStatement() still shows an earlier one. The function must not clear the rules, because the
// rule that is calling it would be destroyed.
ScriptRule& ScriptRule::OnCall(std::function<void(const ExecutedStatement&)> fn) { onCall_ = std::move(fn); return *this; }
ScriptRule& ScriptRule::WhenParam(const QString& name, const Variant& value) { whenParams_.emplace_back(name, value); return *this; }
ScriptRule& ScriptRule::WhenList(const QString& name, std::vector<Variant> values) { whenLists_.emplace_back(name, std::move(values)); return *this; }
ScriptRule& ScriptRule::ForDataSet(const QString& dataSetName) { dataSet_ = dataSetName; return *this; }
// After n matches the rule stops matching, and an older rule or the built-in handling takes over.
// A negative n sets no limit.
ScriptRule& ScriptRule::Times(int n) { times_ = n; return *this; }
ScriptRule& ScriptRule::Key(const QString& key) { key_ = key; return *this; }
ScriptRule& ScriptRule::CommitsItself(bool on) { commitsItself_ = on; return *this; }

// Tests the call limit, then the text, then the dataset, lists and parameters; all conditions set
// must hold. It counts nothing itself, as Execute raises calls_ only for the rule it picks.
bool ScriptRule::Matches(const ExecutedStatement& st) const
{
    if (times_ >= 0 && calls_ >= times_)
        return false;
    bool hit = false;
    // The text kinds compare with the normalized statement, where On and OnContaining have
    // normalized their own text in the same way.
    switch (kind_) {
    case Kind::Exact: hit = st.Normalized == text_; break;
    case Kind::Contains: hit = st.Normalized.contains(text_); break;
    case Kind::Regex: hit = regex_.match(st.Normalized).hasMatch(); break;
    case Kind::Predicate: hit = predicate_ && predicate_(st); break;
    }
    if (!hit)
        return false;
    if (!dataSet_.isEmpty() && st.DataSetName.compare(dataSet_, Qt::CaseInsensitive) != 0)
        return false;
    // A list matches only with the same number of items in the same order: a rule for 1, 2 does
    // not match a statement bound with 2, 1.
    for (const auto& [name, values] : whenLists_) {
        const std::vector<Variant> got = st.ParamList(name);
        if (got.size() != values.size())
            return false;
        for (size_t i = 0; i < got.size(); ++i) {
            bool ok = false;
            // Nulls are settled before CompareValues, which has no rule of its own for them: null
            // agrees with null and with nothing else.
            if (got[i].IsNullOrEmpty() || values[i].IsNullOrEmpty()) {
                if (got[i].IsNullOrEmpty() != values[i].IsNullOrEmpty())
                    return false;
            } else if (CompareValues(got[i], values[i], ok) != 0 || !ok) {
                return false;
            }
        }
    }
    for (const auto& [name, value] : whenParams_) {
        const TBoundValue* found = nullptr;
        for (const TBoundValue& b : st.Params)
            if (b.Name.compare(name, Qt::CaseInsensitive) == 0)
                found = &b;
        if (!found)
            return false;
        // An unassigned parameter counts as Null here, as it does when the built-in tables read
        // it.
        const Variant v = found->Value.IsEmpty() ? Variant(Null) : found->Value;
        bool same = false;
        if (v.IsNull() || value.IsNullOrEmpty())
            same = v.IsNull() && value.IsNullOrEmpty();
        else {
            bool ok = false;
            same = CompareValues(v, value, ok) == 0 && ok;
        }
        if (!same)
            return false;
    }
    return true;
}

// ---- ScriptTable

int ScriptTable::ColumnIndex(const QString& name) const
{
    // Case does not count, and the first column of that name wins. Callers must test for -1 before
    // they use the result as an index.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Brings a value to the type of its column, so stored cells compare alike however they were bound:
// "12" in a numeric column becomes 12.0. Values that do not fit throw the error Oracle gives. The
// column index must be valid.
Variant ScriptTable::Convert(int column, const Variant& v) const
{
    if (v.IsNullOrEmpty())
        return Variant(Null);
    switch (columns_[column].DataType) {
    case ftFloat: case ftInteger: case ftSmallint: case ftLargeint: case ftBCD: case ftFMTBcd: case ftCurrency:
        if (v.IsString()) {
            double d = 0;
            if (!TryStrToFloat(v.ToString().trimmed(), d))
                throw EDatabaseError(QStringLiteral("ORA-01722: invalid number"), 1722);
            return Variant(d);
        }
        if (std::holds_alternative<TDateTime>(v.Raw()))
            throw EDatabaseError(QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"), 932);
        return Variant(v.ToDouble());
    case ftDate: case ftDateTime: case ftTimeStamp:
        if (v.IsString()) {
            TDateTime d;
            if (!TryStrToDateTime(v.ToString().trimmed(), d))
                throw EDatabaseError(QStringLiteral("ORA-01858: a non-numeric character was found where a numeric was expected"), 1858);
            return Variant(d);
        }
        return Variant(v.ToDateTime());
    // Columns of other types hold text, so a number or date is written out with the platform's own
    // formatting.
    default:
        if (std::holds_alternative<double>(v.Raw()))
            return Variant(FloatToStr(std::get<double>(v.Raw())));
        if (std::holds_alternative<TDateTime>(v.Raw()))
            return Variant(DateTimeToStr(std::get<TDateTime>(v.Raw())));
        return Variant(v.ToString());
    }
}

void ScriptTable::Insert(const std::vector<std::pair<QString, Variant>>& values)
{
    // The row is completed before it is added, so an unknown column or a failed conversion leaves
    // the table as it was. Columns not named stay Null.
    std::vector<Variant> row(columns_.size(), Variant(Null));
    for (const auto& [name, value] : values) {
        const int c = ColumnIndex(name);
        if (c < 0)
            throw EDatabaseError(QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(name.toUpper()), 904);
        row[c] = Convert(c, value);
    }
    rows_.push_back(std::move(row));
}

Variant ScriptTable::Value(int row, const QString& column) const
{
    const int c = ColumnIndex(column);
    // A row or column that does not exist reads as Null and reports no failure, so a misspelt
    // column name looks like a null cell.
    if (row < 0 || row >= Count() || c < 0)
        return Variant(Null);
    return rows_[row][c];
}

// ---- ScriptedDatabase

ScriptedDatabase::ScriptedDatabase()
{
    RegisterScriptedDriver();
    // A fixed clock, which keeps SYSDATE the same from run to run. The time is added as a fraction
    // of a day: 10 hours are 10/24, about 0.4167.
    sysdate_ = EncodeDate(2024, 1, 15) + EncodeTime(10, 0, 0, 0).Days();
    // ClausulaIn reads this table by position, with the key at 0 and the three value columns at 1
    // to 3, so the order of the columns must stay.
    AddTable(QStringLiteral("NORVA.CLAUSULA_IN"), {Col("CHAVE", ftFloat), Col("NUMERO", ftFloat), Col("DATA", ftDateTime), Col("CARACTER", ftString, 4000)});
    AddTable(QStringLiteral("NORVA.NORVA_SESSION"), {Col("NAME", ftString, 100), Col("C_VALUE", ftString, 4000), Col("N_VALUE", ftFloat)});
}

ScriptedDatabase::~ScriptedDatabase() = default;

// The common form in which statements, rules and searches are compared: upper case, each run of
// white space as one space, none at the ends, and a double colon as a single one. Text inside
// quotes is changed too, so literals that differ only in case look the same to a rule.
QString ScriptedDatabase::Normalize(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    bool space = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            space = true;
            continue;
        }
        // The space is written only when another character follows, which is what trims the end;
        // the test on out trims the start.
        if (space && !out.isEmpty())
            out += QLatin1Char(' ');
        space = false;
        if (c == QLatin1Char(':') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            out += QLatin1Char(':');
            ++i;
            continue;
        }
        out += c.toUpper();
    }
    return out;
}

ScriptRule& ScriptedDatabase::On(const QString& sql)
{
    // Rules are held by pointer, so the reference given back for chaining stays valid when later
    // rules make the vector grow.
    auto r = std::make_unique<ScriptRule>();
    r->kind_ = ScriptRule::Kind::Exact;
    r->text_ = Normalize(sql);
    rules_.push_back(std::move(r));
    return *rules_.back();
}

ScriptRule& ScriptedDatabase::OnContaining(const QString& fragment)
{
    auto r = std::make_unique<ScriptRule>();
    r->kind_ = ScriptRule::Kind::Contains;
    r->text_ = Normalize(fragment);
    rules_.push_back(std::move(r));
    return *rules_.back();
}

ScriptRule& ScriptedDatabase::OnRegex(const QString& pattern)
{
    auto r = std::make_unique<ScriptRule>();
    r->kind_ = ScriptRule::Kind::Regex;
    // The pattern meets normalized text, so it should expect single spaces and no line breaks; its
    // own case does not matter.
    r->regex_ = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A pattern that does not compile fails the test but does not stop it. The rule is still
    // added, and it matches nothing.
    EXPECT_TRUE(r->regex_.isValid()) << "Bad pattern: " << pattern.toStdString();
    rules_.push_back(std::move(r));
    return *rules_.back();
}

ScriptRule& ScriptedDatabase::OnDataSet(const QString& dataSetName)
{
    // The predicate accepts everything and the dataset name does the choosing. Matches skips that
    // test for an empty name, so such a rule would catch all statements.
    return OnMatch([](const ExecutedStatement&) { return true; }).ForDataSet(dataSetName);
}

std::vector<const ExecutedStatement*> ScriptedDatabase::ByDataSet(const QString& dataSetName) const
{
    // Pointers into the log, not copies, so ask for them after the statements of interest have
    // run.
    std::vector<const ExecutedStatement*> out;
    for (const auto& s : log_)
        if (s.DataSetName.compare(dataSetName, Qt::CaseInsensitive) == 0)
            out.push_back(&s);
    return out;
}

ScriptRule& ScriptedDatabase::OnMatch(std::function<bool(const ExecutedStatement&)> predicate)
{
    auto r = std::make_unique<ScriptRule>();
    r->kind_ = ScriptRule::Kind::Predicate;
    r->predicate_ = std::move(predicate);
    rules_.push_back(std::move(r));
    return *rules_.back();
}

ScriptRule& ScriptedDatabase::Rule(const QString& key)
{
    // Searched from the newest, in the order Execute uses, so a repeated key gives the rule that
    // is tried first.
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it)
        if ((*it)->key_ == key)
            return **it;
    ADD_FAILURE() << "No scripted rule with key " << key.toStdString();
    // Gives the caller something to chain on after the failure. It is not in rules_, so whatever
    // is set on it answers no statement.
    static ScriptRule dummy;
    return dummy;
}

void ScriptedDatabase::ClearRules() { rules_.clear(); }

// The value given is the one the next NEXTVAL returns: after 5 the calls give 5, then 6. It also
// brings back a sequence that was dropped.
void ScriptedDatabase::SetSequence(const QString& name, double nextValue)
{
    const QString k = Upper(name);
    sequences_[k] = nextValue;
    dropped_.erase(std::remove(dropped_.begin(), dropped_.end(), k), dropped_.end());
}

void ScriptedDatabase::DropSequence(const QString& name) { dropped_.push_back(Upper(name)); }

// The last value NEXTVAL handed out, or 0 if there was none; a value given to SetSequence does not
// show here until it is drawn.
double ScriptedDatabase::SequenceCurrent(const QString& name) const
{
    auto it = currents_.find(Upper(name));
    return it == currents_.end() ? 0.0 : it->second;
}

void ScriptedDatabase::AddUser(const QString& user, const QString& password) { users_.emplace_back(user, password); }

bool ScriptedDatabase::CheckLogin(const QString& user, const QString& password)
{
    // With no users added, any login is accepted. Once one is added, the name is compared without
    // case and the password exactly.
    bool ok = users_.empty();
    for (const auto& [u, p] : users_)
        if (u.compare(user, Qt::CaseInsensitive) == 0 && p == password)
            ok = true;
    // Refused attempts are kept too, each with its outcome.
    logins_.emplace_back(user, ok);
    return ok;
}

ScriptTable& ScriptedDatabase::Table(const QString& name)
{
    auto it = tables_.find(Upper(name));
    if (it == tables_.end()) {
        ADD_FAILURE() << "No scripted table " << name.toStdString();
        // The empty table keeps the returned reference valid after the failure. It stays
        // registered, so a second call with the same name reports nothing.
        return AddTable(name, {});
    }
    return it->second;
}

ScriptTable& ScriptedDatabase::AddTable(const QString& name, std::vector<Col> columns)
{
    const QString k = Upper(name);
    // Adding a name that exists replaces that table, rows included.
    tables_[k] = ScriptTable(k, std::move(columns));
    return tables_[k];
}

bool ScriptedDatabase::HasTable(const QString& name) const { return tables_.count(Upper(name)) > 0; }

std::vector<Variant> ScriptedDatabase::ClausulaIn(int chave) const
{
    std::vector<Variant> out;
    const ScriptTable& t = tables_.at(QStringLiteral("NORVA.CLAUSULA_IN"));
    for (const auto& r : t.Rows()) {
        if (r[0].IsNullOrEmpty() || r[0].ToDouble() != chave)
            continue;
        // Takes the first filled value column of each row: a row with key 7, Null, Null, "A" gives
        // "A" for key 7. A row with no value adds nothing.
        for (int c = 1; c <= 3; ++c)
            if (!r[c].IsNullOrEmpty()) {
                out.push_back(r[c]);
                break;
            }
    }
    return out;
}

void ScriptedDatabase::AddSession(const QString& name, const QString& cValue, double nValue)
{
    tables_[QStringLiteral("NORVA.NORVA_SESSION")].Insert({{QStringLiteral("NAME"), name},
        {QStringLiteral("C_VALUE"), cValue.isNull() ? Variant(Null) : Variant(cValue)}, {QStringLiteral("N_VALUE"), nValue}});
}

const ExecutedStatement& ScriptedDatabase::LastStatement() const
{
    if (log_.empty()) {
        ADD_FAILURE() << "No statement was executed";
        // Static, so the reference is still valid after return.
        static ExecutedStatement none;
        return none;
    }
    return log_.back();
}

// The fragment is normalized like the logged text, so it can be written in any case and broken
// over lines. Gives the earliest match, or null.
const ExecutedStatement* ScriptedDatabase::Find(const QString& fragment) const
{
    const QString f = Normalize(fragment);
    for (const auto& s : log_)
        if (s.Normalized.contains(f))
            return &s;
    return nullptr;
}

const ExecutedStatement* ScriptedDatabase::FindLast(const QString& fragment) const
{
    const QString f = Normalize(fragment);
    for (auto it = log_.rbegin(); it != log_.rend(); ++it)
        if (it->Normalized.contains(f))
            return &*it;
    return nullptr;
}

std::vector<const ExecutedStatement*> ScriptedDatabase::FindAll(const QString& fragment) const
{
    const QString f = Normalize(fragment);
    std::vector<const ExecutedStatement*> out;
    for (const auto& s : log_)
        if (s.Normalized.contains(f))
            out.push_back(&s);
    return out;
}

int ScriptedDatabase::Count(const QString& fragment) const { return static_cast<int>(FindAll(fragment).size()); }

std::vector<const ExecutedStatement*> ScriptedDatabase::ByKey(const QString& key) const
{
    std::vector<const ExecutedStatement*> out;
    for (const auto& s : log_)
        if (s.RuleKey == key)
            out.push_back(&s);
    return out;
}

QString ScriptedDatabase::Describe() const
{
    // Indexed by the number of the commit state, so the order must follow that of CommitState.
    static const char* const states[] = {"committed", "pending", "rolled back", "failed"};
    QString out;
    for (const auto& s : log_) {
        // The statement goes in last, because a %1 or %2 inside its text would otherwise be taken
        // for a placeholder by a later arg call.
        out += QStringLiteral("#%1 [%2] %3").arg(s.Index).arg(QLatin1String(states[static_cast<int>(s.State)])).arg(s.Normalized);
        if (!s.DataSetName.isEmpty())
            out += QStringLiteral("  (%1)").arg(s.DataSetName);
        for (const TBoundValue& b : s.Params)
            out += QStringLiteral("\n    :%1 = %2%3")
                       .arg(b.Name, b.Value.IsNullOrEmpty() ? QStringLiteral("NULL") : b.Value.ToString(),
                            b.ListName.isEmpty() ? QString() : QStringLiteral("   (item of list :%1)").arg(b.ListName));
        out += QLatin1Char('\n');
    }
    return out;
}

void ScriptedDatabase::Connect(const TConnectParams& params)
{
    // Checked before anything is changed: a refused login leaves the user and the connected state
    // as they were.
    if (!CheckLogin(params.UserName, params.Password))
        throw EDatabaseError(QStringLiteral("ORA-01017: invalid username/password; logon denied"), 1017);
    if (!params.UserName.isEmpty())
        user_ = params.UserName.toUpper();
    connected_ = true;
}

std::shared_ptr<IDbConnection> ScriptedDatabase::CreateSibling() const
{
    // The pointer comes from shared_from_this, so the database must itself be held by a
    // shared_ptr, as ScopedScriptedDatabase does. The const is cast away because CheckLogin
    // records the attempt.
    return std::make_shared<LoginOnlyConnection>(std::const_pointer_cast<ScriptedDatabase>(shared_from_this()));
}

void ScriptedDatabase::StartTransaction(TTransIsolation isolation)
{
    if (inTransaction_)
        throw EDatabaseError(QStringLiteral("A transaction is already active"));
    inTransaction_ = true;
    lastIsolation_ = isolation;
    // A copy of all tables with their rows, which Rollback puts back. Sequences are not part of
    // it, so numbers drawn in a transaction stay used after a rollback, as on Oracle.
    snapshot_ = tables_;
    txLog_.append(QStringLiteral("START"));
}

TExecResult ScriptedDatabase::ExecuteInSession(const TStatement& statement, bool sessionInTransaction)
{
    // The earlier values are kept because calls can nest: a rule's function may run a statement of
    // another session while this one is being answered.
    const bool before = inSession_, beforeTx = sessionInTransaction_;
    inSession_ = true;
    sessionInTransaction_ = sessionInTransaction;
    // Puts the flags back in its destructor, because Execute often leaves by an exception.
    // Otherwise the shared connection's next statement would be logged as belonging to an own
    // session.
    struct Restore {
        ScriptedDatabase& d;
        bool a, b;
        ~Restore() { d.inSession_ = a, d.sessionInTransaction_ = b; }
    } restore{*this, before, beforeTx};
    return Execute(statement);
}

void ScriptedDatabase::EndSession(bool commit)
{
    for (auto& s : log_)
        if (s.OwnSession && s.State == CommitState::Pending) s.State = commit ? CommitState::Committed : CommitState::RolledBack;
}

// Does the work of a commit without closing the transaction. Commit uses it, and so does Execute
// for a statement that commits by itself.
void ScriptedDatabase::CommitPending()
{
    for (auto& s : log_)
        if (!s.OwnSession && s.State == CommitState::Pending)
            s.State = CommitState::Committed;
    // The snapshot moves forward as well, so a rollback later in the same transaction undoes only
    // what came after this point.
    snapshot_ = tables_;
}

void ScriptedDatabase::Commit()
{
    if (!inTransaction_)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    CommitPending();
    inTransaction_ = false;
    txLog_.append(QStringLiteral("COMMIT"));
}

void ScriptedDatabase::Rollback()
{
    if (!inTransaction_)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    for (auto& s : log_)
        if (!s.OwnSession && s.State == CommitState::Pending)
            s.State = CommitState::RolledBack;
    // Puts back everything in the tables, including rows and tables a test added by hand since the
    // snapshot. References obtained from Table() must be fetched again afterwards.
    tables_ = snapshot_;
    inTransaction_ = false;
    txLog_.append(QStringLiteral("ROLLBACK"));
    // The scripted failure comes last, when the rollback is already complete, and is cleared as it
    // is thrown, so the next rollback succeeds.
    if (!rollbackError_.isEmpty())
        throw EDatabaseError(std::exchange(rollbackError_, QString()));
}

// Answers a SELECT from DUAL whose items are SYSDATE, USER, UID or a sequence's NEXTVAL or
// CURRVAL. False means the statement has another shape; true with an error in the answer means it
// was understood and must fail.
bool ScriptedDatabase::TryDual(const TStatement& st, ScriptAnswer& answer)
{
    std::vector<Tok> toks = Tokenize(st.ServerSQL);
    // The shortest form has four tokens, as in SELECT S.NEXTVAL FROM DUAL, so the looks at the
    // last two tokens below stay within the vector.
    if (toks.size() < 4 || toks.front().kind != Tok::Ident || toks.front().text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
        return false;
    if (toks.back().kind != Tok::Ident || toks.back().text.compare(QLatin1String("DUAL"), Qt::CaseInsensitive) != 0)
        return false;
    if (toks[toks.size() - 2].kind != Tok::Ident || toks[toks.size() - 2].text.compare(QLatin1String("FROM"), Qt::CaseInsensitive) != 0)
        return false;
    std::vector<Col> cols;
    std::vector<Variant> row;
    size_t i = 1;
    // Stops the item loop just before FROM, which keeps that word from being read as an alias.
    const size_t end = toks.size() - 2;
    while (i < end) {
        if (toks[i].kind != Tok::Ident)
            return false;
        const QString expr = toks[i].text.toUpper();
        ++i;
        Variant value;
        TFieldType type = ftFloat;
        QString name = expr;
        if (expr == QLatin1String("SYSDATE")) {
            value = sysdate_;
            type = ftDateTime;
        } else if (expr == QLatin1String("USER")) {
            value = user_;
            type = ftString;
        } else if (expr == QLatin1String("UID")) {
            value = uid_;
        } else if (expr.endsWith(QLatin1String(".NEXTVAL")) || expr.endsWith(QLatin1String(".CURRVAL"))) {
            // Cut at the last dot, so an owner stays in the sequence's name: NORVA.S.NEXTVAL looks
            // up NORVA.S, and the column is called NEXTVAL.
            const QString seq = expr.left(expr.lastIndexOf(QLatin1Char('.')));
            name = expr.mid(expr.lastIndexOf(QLatin1Char('.')) + 1);
            if (std::find(dropped_.begin(), dropped_.end(), seq) != dropped_.end()) {
                answer = ScriptAnswer::MakeError(QStringLiteral("ORA-02289: sequence does not exist"), 2289);
                return true;
            }
            if (expr.endsWith(QLatin1String(".NEXTVAL"))) {
                auto it = sequences_.find(seq);
                // A sequence nobody set starts at 1: the first NEXTVAL gives 1 and leaves 2 as the
                // next value and 1 as the current one.
                const double v = it == sequences_.end() ? 1.0 : it->second;
                sequences_[seq] = v + 1;
                currents_[seq] = v;
                value = v;
            } else {
                auto it = currents_.find(seq);
                // CURRVAL needs an earlier NEXTVAL, as on Oracle; setting the sequence is not
                // enough.
                if (it == currents_.end()) {
                    answer = ScriptAnswer::MakeError(QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session").arg(seq), 8002);
                    return true;
                }
                value = it->second;
            }
        } else {
            return false;
        }
        if (i < end && toks[i].kind == Tok::Ident && toks[i].text.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0)
            ++i;
        // A quoted alias keeps its case and a plain one is put in upper case, as Oracle names its
        // columns.
        if (i < end && toks[i].kind == Tok::Quoted) {
            name = toks[i].text;
            ++i;
        } else if (i < end && toks[i].kind == Tok::Ident) {
            name = toks[i].text.toUpper();
            ++i;
        }
        cols.emplace_back(name, type, type == ftString ? 30 : 0);
        row.push_back(value);
        if (i < end) {
            if (toks[i].kind != Tok::Punct || toks[i].text != QLatin1String(","))
                return false;
            ++i;
        }
    }
    answer = ScriptAnswer::MakeRows(std::move(cols), {row});
    return true;
}

// Runs simple INSERT, DELETE, UPDATE and SELECT statements on one in-memory table. Each branch
// parses to the end before it touches a row, so a statement that is only partly understood changes
// nothing. False sends it on to be reported as unscripted.
bool ScriptedDatabase::TryTable(const TStatement& st, ScriptAnswer& answer, bool& changed)
{
    changed = false;
    std::vector<Tok> toks = Tokenize(st.ServerSQL);
    if (toks.empty() || toks.front().kind != Tok::Ident)
        return false;
    // The full name is tried first, then the name without its owner, so CLAUSULA_IN finds
    // NORVA.CLAUSULA_IN. The pointer leads into tables_, so changes made through it are stored.
    auto findTable = [this](const QString& n) -> ScriptTable* {
        const QString k = Upper(n);
        auto it = tables_.find(k);
        if (it != tables_.end())
            return &it->second;
        for (auto& [name, t] : tables_)
            if (Bare(name) == k)
                return &t;
        return nullptr;
    };
    Stmt s(toks, st, *this);
    try {
        if (s.TakeKw("INSERT")) {
            s.Kw("INTO");
            ScriptTable* t = findTable(s.Ident());
            if (!t)
                return false;
            std::vector<QString> cols;
            if (s.TakeP("(")) {
                do {
                    cols.push_back(Bare(s.Ident()));
                } while (s.TakeP(","));
                s.P(")");
            } else {
                // Without a column list the values belong to all columns in the order of the
                // table.
                for (const Col& c : t->Columns())
                    cols.push_back(c.Name);
            }
            s.Kw("VALUES");
            s.P("(");
            std::vector<std::pair<QString, Variant>> values;
            size_t k = 0;
            do {
                // More values than columns stop here; fewer are caught after the closing
                // parenthesis, where k must equal the number of columns.
                if (k >= cols.size())
                    throw ParseFail{};
                values.emplace_back(cols[k++], s.Value());
            } while (s.TakeP(","));
            s.P(")");
            if (!s.AtEnd() || k != cols.size())
                throw ParseFail{};
            t->Insert(values);
            answer = ScriptAnswer::MakeAffected(1);
            changed = true;
            return true;
        }
        if (s.TakeKw("DELETE")) {
            s.TakeKw("FROM");
            ScriptTable* t = findTable(s.Ident());
            if (!t)
                return false;
            // A word that is not WHERE must be an alias. It is read and forgotten, as Bare drops
            // it from the column names.
            if (!s.AtEnd() && !s.IsKw("WHERE"))
                s.Ident(); // alias
            // Without WHERE, all rows match.
            RowPred pred = [](const std::vector<Variant>&) { return true; };
            if (s.TakeKw("WHERE"))
                pred = ParseCond(s, *t);
            if (!s.AtEnd())
                throw ParseFail{};
            auto& rows = t->Rows();
            const size_t before = rows.size();
            rows.erase(std::remove_if(rows.begin(), rows.end(), pred), rows.end());
            // The count comes from the sizes: 5 rows before and 3 after give 2.
            answer = ScriptAnswer::MakeAffected(static_cast<int>(before - rows.size()));
            changed = true;
            return true;
        }
        if (s.TakeKw("UPDATE")) {
            ScriptTable* t = findTable(s.Ident());
            if (!t)
                return false;
            if (!s.IsKw("SET"))
                s.Ident();
            s.Kw("SET");
            std::vector<std::pair<int, Variant>> sets;
            do {
                const int c = t->ColumnIndex(Bare(s.Ident()));
                if (c < 0)
                    throw ParseFail{};
                s.P("=");
                // Converted while parsing, before any row is changed, so a value that does not fit
                // raises its error with the table untouched.
                sets.emplace_back(c, t->Convert(c, s.Value()));
            } while (s.TakeP(","));
            RowPred pred = [](const std::vector<Variant>&) { return true; };
            if (s.TakeKw("WHERE"))
                pred = ParseCond(s, *t);
            if (!s.AtEnd())
                throw ParseFail{};
            int n = 0;
            // The condition sees a row's old values, since it is tested before the assignments.
            // Matched rows count even when the new value equals the old one.
            for (auto& r : t->Rows())
                if (pred(r)) {
                    for (const auto& [c, v] : sets)
                        r[c] = v;
                    ++n;
                }
            answer = ScriptAnswer::MakeAffected(n);
            changed = true;
            return true;
        }
        if (s.TakeKw("SELECT")) {
            struct Item { int col; QString name; };
            std::vector<Item> items;
            bool star = false;
            // The names wait here because the table that resolves them is named only later, after
            // FROM.
            std::vector<std::pair<QString, QString>> raw; // column, alias
            if (s.TakeP("*")) {
                star = true;
            } else {
                do {
                    const QString c = Bare(s.Ident());
                    QString alias;
                    if (s.TakeKw("AS"))
                        alias = s.Ident();
                    else if (!s.IsKw("FROM") && (s.Peek().kind == Tok::Ident || s.Peek().kind == Tok::Quoted))
                        alias = s.Ident();
                    raw.emplace_back(c, alias);
                } while (s.TakeP(","));
            }
            s.Kw("FROM");
            ScriptTable* t = findTable(s.Ident());
            if (!t)
                return false;
            if (!s.AtEnd() && !s.IsKw("WHERE") && !s.IsKw("ORDER"))
                s.Ident(); // alias
            if (star) {
                for (size_t c = 0; c < t->Columns().size(); ++c)
                    items.push_back({static_cast<int>(c), t->Columns()[c].Name});
            } else {
                for (const auto& [c, alias] : raw) {
                    const int idx = t->ColumnIndex(c);
                    if (idx < 0)
                        throw ParseFail{};
                    items.push_back({idx, alias.isEmpty() ? t->Columns()[idx].Name : alias});
                }
            }
            RowPred pred = [](const std::vector<Variant>&) { return true; };
            if (s.TakeKw("WHERE"))
                pred = ParseCond(s, *t);
            std::vector<std::pair<int, bool>> order;
            if (s.TakeKw("ORDER")) {
                s.Kw("BY");
                do {
                    const int c = t->ColumnIndex(Bare(s.Ident()));
                    if (c < 0)
                        throw ParseFail{};
                    bool desc = false;
                    if (s.TakeKw("DESC"))
                        desc = true;
                    else
                        s.TakeKw("ASC");
                    order.emplace_back(c, desc);
                } while (s.TakeP(","));
            }
            if (!s.AtEnd())
                throw ParseFail{};
            ScriptRows selected;
            for (const auto& r : t->Rows())
                if (pred(r))
                    selected.push_back(r);
            // Whole rows are sorted before the columns are picked, so ORDER BY may name a column
            // that is not selected. The sort is stable: ties, and a SELECT without ORDER BY, keep
            // the order of insertion.
            std::stable_sort(selected.begin(), selected.end(), [&order](const std::vector<Variant>& a, const std::vector<Variant>& b) {
                for (const auto& [c, desc] : order) {
                    // With one null and one value, ascending order puts the null last and DESC
                    // puts it first, as Oracle does by default.
                    if (a[c].IsNullOrEmpty() != b[c].IsNullOrEmpty())
                        return desc ? a[c].IsNullOrEmpty() : b[c].IsNullOrEmpty(); // nulls last
                    bool ok = false;
                    const int cmp = CompareValues(a[c], b[c], ok);
                    if (cmp != 0)
                        return desc ? cmp > 0 : cmp < 0;
                }
                return false;
            });
            // Types and sizes come from the table's definition and not from the cells, so a result
            // without rows still describes its columns.
            std::vector<Col> cols;
            for (const Item& it : items)
                cols.emplace_back(it.name, t->Columns()[it.col].DataType, t->Columns()[it.col].Size);
            ScriptRows out;
            for (const auto& r : selected) {
                std::vector<Variant> row;
                for (const Item& it : items)
                    row.push_back(r[it.col]);
                out.push_back(std::move(row));
            }
            answer = ScriptAnswer::MakeRows(std::move(cols), std::move(out));
            return true;
        }
    } catch (const ParseFail&) {
        return false;
    } catch (const EDatabaseError& e) {
        // Conversion and column errors become an answer, so Execute logs and throws them the same
        // way as a scripted failure.
        answer = ScriptAnswer::MakeError(e.Message(), e.ErrorCode());
        return true;
    }
    return false;
}

// Only reached when no rule matched, so a test can override any of this with a rule of its own.
bool ScriptedDatabase::TryBuiltIn(const TStatement& st, ExecutedStatement& rec, ScriptAnswer& answer)
{
    if (rec.Normalized == QLatin1String("COMMIT") || rec.Normalized == QLatin1String("COMMIT;")) {
        // The flag makes Execute commit the pending statements after this one is logged.
        rec.SelfCommitting = true;
        answer = ScriptAnswer::MakeAffected(0);
        return true;
    }
    // A statement that only locks tables has no effect on the rows and succeeds with a count of 0.
    if (DbStatementOnlyLocksTables(st.SQL)) {
        answer = ScriptAnswer::MakeAffected(0);
        return true;
    }
    if (TryDual(st, answer))
        return true;
    bool changed = false;
    return TryTable(st, answer, changed);
}

TExecResult ScriptedDatabase::Execute(const TStatement& st)
{
    ExecutedStatement rec;
    rec.Index = static_cast<int>(log_.size());
    rec.SQL = st.SQL;
    rec.ServerSQL = st.ServerSQL.isEmpty() ? st.SQL : st.ServerSQL;
    if (StatementCapture::Enabled()) StatementCapture::Record("SCRIPTED", rec.ServerSQL);
    rec.DataSetName = st.DataSetName;
    // Rules see the text as the caller wrote it; the built-in tables and DUAL parse ServerSQL.
    rec.Normalized = Normalize(st.SQL);
    rec.Params = st.Params;
    rec.IsQuery = st.ExpectRows;
    rec.OwnSession = inSession_;
    // Must run before pending is worked out, so that the lock itself is logged as part of the
    // transaction it opens.
    if (connected_ && !inSession_ && !inTransaction_ && DbStatementLocksTable(st.SQL)) {
        // A lock holds to the next commit or rollback: it opens the transaction.
        StartTransaction(tiReadCommitted);
    }
    const bool pending = inSession_ ? sessionInTransaction_ : inTransaction_;
    rec.InTransaction = pending;
    // Even a statement that cannot run is logged, as failed, before the error is thrown.
    if (!connected_) {
        rec.State = CommitState::Failed;
        rec.Error = QStringLiteral("ORA-03114: not connected to ORACLE");
        log_.push_back(rec);
        throw EDatabaseError(rec.Error, 3114);
    }
    // Looks for COMMIT as a whole word followed by a semicolon, as in BEGIN P; COMMIT; END;.
    static const QRegularExpression ownCommit(QStringLiteral("\\bCOMMIT\\s*;"));
    const bool isBlock = rec.Normalized.startsWith(QLatin1String("BEGIN")) || rec.Normalized.startsWith(QLatin1String("DECLARE"));
    // DDL ends the session's transaction on Oracle, committing what was pending.
    rec.SelfCommitting = (isBlock && ownCommit.match(rec.Normalized).hasMatch()) || rec.IsDdl();

    ScriptRule* rule = nullptr;
    // The newest rule comes first, so a test can add one over a fixture's general rule and have it
    // win.
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it)
        if ((*it)->Matches(rec)) {
            rule = it->get();
            break;
        }
    ScriptAnswer answer;
    bool answered = false;
    if (rule) {
        rec.RuleKey = rule->key_;
        if (rule->commitsItself_)
            rec.SelfCommitting = true;
        // The call number picks the answer and stops at the last one: with two answers, calls 0, 1
        // and 2 get answers 0, 1 and 1. A rule with no answer set still counts as answered, with a
        // default one.
        if (rule->compute_)
            answer = rule->compute_(rec);
        else if (!rule->answers_.empty())
            answer = rule->answers_[std::min<size_t>(rule->calls_, rule->answers_.size() - 1)];
        ++rule->calls_;
        if (rule->onCall_)
            rule->onCall_(rec);
        answered = true;
    } else {
        answered = TryBuiltIn(st, rec, answer);
    }
    if (!answered) {
        // Unless unmatched statements are allowed, an unknown one fails the test and also throws,
        // so the code under test cannot go on as if it had worked.
        if (!allowUnmatched_) {
            rec.State = CommitState::Failed;
            rec.Error = QStringLiteral("unscripted statement");
            log_.push_back(rec);
            std::string params;
            for (const TBoundValue& b : st.Params)
                params += "\n    :" + b.Name.toStdString() + " = " + (b.Value.IsNullOrEmpty() ? std::string("NULL") : b.Value.ToString().toStdString())
                          + (b.ListName.isEmpty() ? std::string() : "   (item of list :" + b.ListName.toStdString() + ")");
            ADD_FAILURE() << "Unscripted statement" << (st.DataSetName.isEmpty() ? std::string() : " of " + st.DataSetName.toStdString()) << ":\n"
                          << st.SQL.toStdString() << params;
            throw EDatabaseError(QStringLiteral("Scripted database: no answer for the statement: %1").arg(rec.Normalized));
        }
    }
    // A failed statement leaves through here, before the commit handling below, so what was
    // pending stays pending.
    if (!answer.Error.isEmpty()) {
        rec.State = CommitState::Failed;
        rec.Error = answer.Error;
        log_.push_back(rec);
        throw EDatabaseError(answer.Error, answer.ErrorCode);
    }
    rec.State = pending ? CommitState::Pending : CommitState::Committed;
    // Logged before the commit step, so a statement that commits itself is marked committed along
    // with the earlier ones.
    log_.push_back(rec);
    if (rec.SelfCommitting) {
        // The block's COMMIT ends the session's whole current transaction.
        if (inSession_) {
            for (auto& s : log_)
                if (s.OwnSession && s.State == CommitState::Pending) s.State = CommitState::Committed;
        } else {
            CommitPending();
        }
    }
    TExecResult r;
    // A caller that expects rows gets a cursor even when the answer has none; it is empty then,
    // not null.
    if (answer.HasRows || st.ExpectRows)
        r.Cursor = std::make_unique<VectorCursor>(answer.Columns, answer.Rows);
    // A count set by the script wins. If it is negative, the number of rows stands in, and for an
    // answer without rows 1: three scripted rows give 3.
    r.RowsAffected = answer.RowsAffected >= 0 ? answer.RowsAffected : (answer.HasRows ? static_cast<int>(answer.Rows.size()) : 1);
    r.OutValues = answer.OutValues;
    return r;
}

// ---- ScopedScriptedDatabase

ScopedScriptedDatabase::ScopedScriptedDatabase(const QString& name)
    : db_(std::make_shared<ScriptedDatabase>())
{
    // The previous database is remembered so that scopes can nest.
    previousCurrent_ = Current();
    Current() = db_;
    database_ = TDatabase::FindDatabase(name);
    // A TDatabase that already has this name is borrowed: its handle is kept and swapped. It must
    // outlive this scope, since the destructor uses the pointer again.
    if (database_) {
        previous_ = database_->Handle();
        previousAttached_ = database_->Attached();
        database_->Handle(db_);
    } else {
        // No such database exists, so one is created for the length of the scope, with the login
        // prompt off so that no dialog can stop a test.
        owned_ = std::make_unique<TDatabase>(name);
        owned_->LoginPrompt(false);
        owned_->DriverName(QStringLiteral("SCRIPTED"));
        owned_->Handle(db_);
        database_ = owned_.get();
    }
}

ScopedScriptedDatabase::~ScopedScriptedDatabase()
{
    if (owned_) {
        owned_.reset();
    } else if (database_) {
        // The scripted handle is detached first, and the earlier one is put back only if there was
        // one.
        database_->Handle(nullptr);
        if (previous_)
            database_->Handle(previous_);
    }
    // Restores the earlier database only while this one is still the current one, so a scope
    // installed later is not displaced.
    if (Current().lock() == db_)
        Current() = previousCurrent_;
}
