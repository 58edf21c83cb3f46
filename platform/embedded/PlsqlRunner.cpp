/*
 * Runs PL/SQL blocks statement by statement on a SQLite connection, and can check one without
 * running it. RunBlock gets a tree of Stmt from Parser by way of ParseBlock and hands it to an
 * Interpreter made for that run. The Interpreter turns record fields and local variables into bind
 * markers, has OracleDialect translate the text and steps it through prepared statements kept per
 * connection; calls go to C++ procedures looked up by name. CheckStatement walks the same tree
 * with Checker, which only prepares. Procedures must be registered before a block calls them, and
 * ForgetPreparedStatements belongs before a connection is closed.
 */
#include "platform/embedded/PlsqlRunner.h"
#include "platform/core/Exceptions.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqlTokens.h"
#include "platform/embedded/CachePorTexto.h"
#include "platform/embedded/ValorSqlite.h"
#include <QtCore/QHash>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>
#include <sqlite3.h>

namespace EmbeddedSql {

using namespace SqlTokens;

namespace {

// Looked up by name on every call a block makes (an import calls its routine once per
// line of the file), among a few hundred names that share their first letters.
QHash<QString, Procedure>& Procedures()
{
    // Keys are in capitals. RegisterProcedure and HasProcedure fold the name they are given, and
    // the parser stores call names already in capitals, so the interpreter can look them up as
    // they stand.
    static QHash<QString, Procedure> procs;
    return procs;
}

// Being [[noreturn]], it can end a function that must return a value, as in StatementEnd and
// MatchingParen, without a dummy return after it.
[[noreturn]] void Unsupported(const QString& construct)
{
    throw EUnsupportedStatement(
        QStringLiteral("Embedded database: %1 is not supported in PL/SQL blocks; the block was not run.").arg(construct));
}

void Bind(sqlite3_stmt* st, int index, const Variant& v)
{
    ValorParaSqlite(v, TParametroSqlite{st, index});
}

// Copies the value out, because SQLite's text and blob pointers last only until the statement is
// stepped or reset. The type is that of the stored value, not of the declared column, so a date
// comes back as a plain double: 1.5 for noon of 1899-12-31.
Variant Column(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return Variant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return Variant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB:
        return Variant::Blob(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
    default: return Variant(Null);
    }
}

// The stand-in's routines run the same few statements once for every row of a search
// (what is open of a title, an index's rate on a day): preparing them each time was most
// of a search's cost. A prepared statement is kept per connection and text; a user takes
// it out of the table while it runs, so a routine that runs its own statement again from
// inside it (or another thread) prepares a second one instead of stepping the first.
// Kept statements are reset, hold no lock and are prepared with _v2, so a schema change
// makes SQLite prepare them again by itself. The table is emptied when it grows large.
struct PreparedCache {
    // Guards the table, not the statements: one that was taken out belongs to its taker alone
    // until it is given back, so no lock is held while it runs.
    std::mutex guard;
    // Connection, then SQLite text, then statement. A null statement marks a text whose statement
    // is out at the moment. Connections are told apart by address alone, so the entries of a
    // closed one must be gone before that address can be used again.
    std::map<sqlite3*, QHash<QString, sqlite3_stmt*>> byConnection;
};

PreparedCache& Prepared()
{
    // Never destroyed: connections may close during the program's exit.
    static PreparedCache* cache = new PreparedCache;
    return *cache;
}

// Counts texts per connection, including those whose statement is out. The text that would be the
// 257th empties the table first.
constexpr qsizetype kMaxPreparedPerConnection = 256;

// Returns null both for a text that was never kept and for one whose statement is in use; either
// way the caller prepares its own.
sqlite3_stmt* TakePrepared(sqlite3* db, const QString& sql)
{
    PreparedCache& c = Prepared();
    const std::lock_guard<std::mutex> lock(c.guard);
    const auto conn = c.byConnection.find(db);
    if (conn == c.byConnection.end()) return nullptr;
    // The entry stays, empty while its statement is out: giving it back finds it without
    // making it anew.
    const auto it = conn->second.find(sql);
    if (it == conn->second.end()) return nullptr;
    // Taking the statement and leaving null happen under the same lock, so two users can never get
    // the same statement.
    return std::exchange(it.value(), nullptr);
}

// The other half of TakePrepared. If a routine runs text A again from inside A, the inner run
// prepares a second statement and returns it first, filling the slot; the outer one then finds the
// slot taken and is finalized. One statement per text remains.
void GiveBackPrepared(sqlite3* db, const QString& sql, sqlite3_stmt* st)
{
    // The result of the reset is ignored on purpose: after a failed step it repeats that step's
    // error, which has already been reported by then.
    sqlite3_reset(st);
    // A reset keeps the bound values. Clearing them means the next user cannot run with values
    // left over from this one, and large texts or blobs are not held in the table.
    sqlite3_clear_bindings(st);
    PreparedCache& c = Prepared();
    // Statements to drop are collected here and finalized after the lock is released, so other
    // threads do not wait for SQLite.
    std::vector<sqlite3_stmt*> finished;
    {
        const std::lock_guard<std::mutex> lock(c.guard);
        QHash<QString, sqlite3_stmt*>& kept = c.byConnection[db];
        const auto it = kept.find(sql);
        // The slot is empty, as TakePrepared left it: the statement goes back to its place.
        if (it != kept.end() && !it.value()) {
            it.value() = st;
        } else if (it != kept.end()) {
            finished.push_back(st);
        } else {
            // There is no entry: the text is new, or the table was emptied while its statement was
            // out. Emptying drops the null slots too, and their statements come back through this
            // same branch.
            if (kept.size() >= kMaxPreparedPerConnection) {
                for (sqlite3_stmt* old : std::as_const(kept))
                    if (old) finished.push_back(old);
                kept.clear();
            }
            kept.insert(sql, st);
        }
    }
    for (sqlite3_stmt* f : finished) sqlite3_finalize(f);
}

} // namespace

// Runs on the error path as well, so a statement whose step threw is still reset and kept. Without
// keptFor, as when Checker prepares directly, the statement is this object's alone and is
// finalized.
KeptStatement::~KeptStatement()
{
    if (!st) return;
    if (keptFor) GiveBackPrepared(keptFor, keptText, st);
    else sqlite3_finalize(st);
}

// Fills an empty KeptStatement, which then owns the statement until it is destroyed. The text must
// hold a single statement, since SQLite compiles just the first one and the tail is not looked at.
void PrepareKept(sqlite3* db, const QString& sql, KeptStatement& s)
{
    s.st = TakePrepared(db, sql);
    // RaiseStepError needs this: a statement prepared just now is known to match the schema, one
    // from an earlier call may not.
    s.reused = s.st != nullptr;
    if (!s.st) {
        const QByteArray u = sql.toUtf8();
        // On failure SQLite leaves the handle null and keptFor is not yet set, so the destructor
        // has nothing to give back when this throws.
        if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &s.st, nullptr) != SQLITE_OK) RaisePrepareError(db);
    }
    if (s.st) { // a text of spaces or comments prepares to nothing: nothing to keep
        s.keptFor = db;
        s.keptText = sql;
    }
}

// A step that failed on a statement kept from an earlier call: when its text no longer
// prepares (a table or column gone since), the error is the one preparing it afresh
// gives, as for a statement prepared by this call; any other is the step's own.
[[noreturn]] void RaiseStepError(sqlite3* db, const KeptStatement& s)
{
    // Read before anything else, because the trial preparation below replaces the connection's
    // last error message.
    const QString m = QString::fromUtf8(sqlite3_errmsg(db));
    if (s.reused) {
        const QByteArray u = s.keptText.toUtf8();
        sqlite3_stmt* fresh = nullptr;
        if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &fresh, nullptr) != SQLITE_OK) RaisePrepareError(db);
        // The text still prepares, so the schema is not the cause. The trial statement has served
        // its purpose and the saved message is raised.
        sqlite3_finalize(fresh);
    }
    throw EDatabaseError(m);
}

namespace {

using Statement = KeptStatement;

// The value named by a marker (UTF-8, without its colon) in capitals. The routines run
// their look-ups once per row or line with two or three values: an ASCII name is compared
// with each value's name letter by letter instead of being made in capitals first.
BoundValues::const_iterator ValueOfMarker(const BoundValues& values, const char* marker)
{
    size_t n = 0;
    // A byte of 0x80 or more belongs to a multi-byte letter, which the arithmetic below cannot
    // capitalise. The whole name is then folded as text and looked up by key.
    for (; marker[n]; ++n)
        if (static_cast<unsigned char>(marker[n]) >= 0x80) return values.constFind(SqlTokens::MaiusculasUtf8(marker));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString& name = it.key();
        // For an ASCII marker the byte count equals the letter count, so a different length rules
        // a name out before any letter is compared.
        if (static_cast<size_t>(name.size()) != n) continue;
        const QChar* c = name.constData();
        size_t k = 0;
        for (; k < n; ++k) {
            const char m = marker[k];
            if (c[k].unicode() != char16_t(m >= 'a' && m <= 'z' ? m - ('a' - 'A') : m)) break;
        }
        if (k == n) return it;
    }
    return values.constEnd();
}

// Binds all the parameters before the first step, so a missing value stops the statement before it
// has changed anything. Values that no marker names are ignored.
void Prepare(sqlite3* db, const QString& sql, const BoundValues& values, Statement& s)
{
    PrepareKept(db, sql, s);
    const int n = sqlite3_bind_parameter_count(s.st);
    // SQLite numbers parameters from 1. A marker repeated in the text is one parameter with one
    // index, so it is bound once.
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(s.st, i);
        // A parameter without a name is a bare "?". The values are known by name only, so there is
        // nothing to bind to it.
        if (!raw) throw EDatabaseError(QStringLiteral("ORA-01008: not all variables bound (positional parameter %1)").arg(i));
        // SQLite returns the name with its leading colon; raw + 1 skips it.
        const auto it = ValueOfMarker(values, raw + 1);
        if (it == values.constEnd())
            throw EDatabaseError(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(SqlTokens::MaiusculasUtf8(raw + 1)));
        Bind(s.st, i, it.value());
    }
}

// Rows with their columns in select-list order.
std::vector<std::vector<Variant>> QueryOrdered(sqlite3* db, const QString& sql, const BoundValues& values)
{
    Statement s;
    Prepare(db, sql, values, s);
    std::vector<std::vector<Variant>> rows;
    const int cols = sqlite3_column_count(s.st);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        std::vector<Variant> row;
        row.reserve(static_cast<size_t>(cols));
        for (int i = 0; i < cols; ++i) row.push_back(Column(s.st, i));
        rows.push_back(std::move(row));
    }
    // The loop ends on anything but a row, so an error in the middle of the result arrives here
    // and the rows already read are discarded.
    if (rc != SQLITE_DONE) RaiseStepError(db, s);
    return rows;
}

// Trims spaces and comments at both ends of a token range, as text.
QString Text(const Nodes& t, size_t from, size_t to)
{
    while (from < to && !Sig(t[from])) ++from;
    while (to > from && !Sig(t[to - 1])) --to;
    QString out;
    for (size_t i = from; i < to; ++i) out += t[i].text;
    return out;
}

// One node of the parsed block. Which fields are filled depends on type, and texts are kept in
// Oracle's SQL: they are translated at each run, after variables have been replaced. Nothing
// stands for NULL and for LOCK.
struct Stmt {
    enum Type { Nothing, Commit, Raise, Sql, SelectInto, Call, For, If, Block, Assign } type = Nothing;
    QString text;                 // Sql, SelectInto (without INTO), For query, Assign expression
    QString name;                 // Call procedure, For record, Assign variable
    QStringList into;             // SelectInto variables
    std::vector<QString> args;    // Call arguments (texts)
    std::vector<QString> argParams; // Call: the bind variable (in capitals) an argument is alone, else empty
    // Pairs of condition and statements in source order; an empty condition is the ELSE. "IF a
    // THEN x; ELSE y; END IF;" gives ("a", x) and ("", y).
    std::vector<std::pair<QString, std::vector<Stmt>>> branches; // If
    std::vector<Stmt> body;       // For, Block
    std::vector<Stmt> handler;    // Block
    bool hasHandler = false;
};

// The bind variable (in capitals) an argument text is alone, as ":p_x"; empty for any
// other expression.
QString LoneParam(const QString& arg)
{
    const Nodes t = Tokenize(arg);
    const Node* only = nullptr;
    for (const Node& n : t) {
        if (!Sig(n)) continue;
        // A second significant token makes it an expression: ":p_x" gives P_X, but ":p_x + 1"
        // gives an empty name.
        if (only) return QString();
        only = &n;
    }
    return only && only->k == K::Param ? Maiusculas(only->text.mid(1)) : QString();
}

// What a block's run needs of each call's arguments, found once when the block is parsed.
void MarkArgParams(std::vector<Stmt>& stmts);
// Goes down into branches, body and handler, so that calls at any depth are marked. argParams gets
// one entry per argument, empty or not, which keeps its indexes in step with args.
void MarkArgParams(Stmt& s)
{
    if (s.type == Stmt::Call) {
        s.argParams.clear();
        for (const QString& a : s.args) s.argParams.push_back(LoneParam(a));
    }
    for (auto& branch : s.branches) MarkArgParams(branch.second);
    MarkArgParams(s.body);
    MarkArgParams(s.handler);
}
void MarkArgParams(std::vector<Stmt>& stmts)
{
    for (Stmt& s : stmts) MarkArgParams(s);
}

// Recursive descent over the tokens, with p_ as the single read position. Constructs it does not
// know raise EUnsupportedStatement during the parse, so no statement of the block has run by then.
class Parser {
public:
    explicit Parser(const QString& text) : t_(Tokenize(text)) {}

    // DECLARE ... BEGIN ... END, or BEGIN ... END.
    Stmt ParseTop(QStringList& locals)
    {
        Skip();
        if (AtKw("DECLARE")) {
            ++p_;
            for (;;) {
                Skip();
                if (AtKw("BEGIN")) break;
                if (p_ >= t_.size()) Unsupported(QStringLiteral("a DECLARE section without BEGIN"));
                if (t_[p_].k != K::Ident) Unsupported(QStringLiteral("the declaration '%1'").arg(t_[p_].text));
                // Only the name is kept and the type is skipped: "v_total NUMBER(10);" adds
                // V_TOTAL. Variables have no declared type at run time and hold whatever value is
                // assigned.
                locals << t_[p_].text.toUpper();
                while (p_ < t_.size() && t_[p_].k != K::Semi) {
                    // Refused because the declaration is not evaluated: skipping the initial value
                    // would silently start the variable as NULL.
                    if (IsOp(t_[p_], ":=")) Unsupported(QStringLiteral("an initialised declaration"));
                    ++p_;
                }
                ++p_;
            }
        }
        Stmt s = ParseStmt();
        if (s.type != Stmt::Block) Unsupported(QStringLiteral("a block that does not start with BEGIN"));
        Skip();
        if (p_ < t_.size()) Unsupported(QStringLiteral("text after the block's END: '%1'").arg(Text(t_, p_, t_.size())));
        return s;
    }

private:
    void Skip()
    {
        while (p_ < t_.size() && !Sig(t_[p_])) ++p_;
    }
    // Moves past spaces and comments even when the answer is false, but leaves the keyword itself
    // for the caller to consume.
    bool AtKw(const char* kw)
    {
        Skip();
        return p_ < t_.size() && IsKw(t_[p_], kw);
    }
    void Expect(const char* kw)
    {
        if (!AtKw(kw)) Unsupported(QStringLiteral("a missing %1 (found '%2')").arg(QLatin1String(kw), p_ < t_.size() ? t_[p_].text : QStringLiteral("end of text")));
        ++p_;
    }
    void ExpectSemi()
    {
        Skip();
        if (p_ >= t_.size() || t_[p_].k != K::Semi) Unsupported(QStringLiteral("a missing semicolon"));
        ++p_;
    }
    // Index of the next ';' at parenthesis depth 0.
    size_t StatementEnd(size_t from) const
    {
        int depth = 0;
        for (size_t i = from; i < t_.size(); ++i) {
            if (IsOp(t_[i], "(")) ++depth;
            else if (IsOp(t_[i], ")")) --depth;
            else if (t_[i].k == K::Semi && depth == 0) return i;
        }
        Unsupported(QStringLiteral("a statement without its semicolon"));
    }
    // The position given must be that of the opening parenthesis. For "(a(b))" the depth goes 1,
    // 2, 1, 0, and the last parenthesis is returned.
    size_t MatchingParen(size_t open) const
    {
        int depth = 0;
        for (size_t i = open; i < t_.size(); ++i) {
            if (IsOp(t_[i], "(")) ++depth;
            else if (IsOp(t_[i], ")") && --depth == 0) return i;
        }
        Unsupported(QStringLiteral("an unbalanced parenthesis"));
    }

    // Stops at a word that closes or divides the enclosing construct, without consuming it. The
    // caller then asks for the word it needs, so an ELSE inside a plain BEGIN block is reported as
    // a missing END.
    std::vector<Stmt> ParseStmts()
    {
        std::vector<Stmt> out;
        for (;;) {
            Skip();
            if (p_ >= t_.size()) Unsupported(QStringLiteral("a block without END"));
            if (AtKw("END") || AtKw("EXCEPTION") || AtKw("ELSE") || AtKw("ELSIF") || AtKw("WHEN")) return out;
            out.push_back(ParseStmt());
        }
    }

    Stmt ParseStmt()
    {
        Skip();
        Stmt s;
        // This reference stays valid while p_ moves on, since t_ is not changed after
        // construction; later tests still look at the statement's first word.
        const Node& first = t_[p_];
        if (IsKw(first, "NULL")) { ++p_; ExpectSemi(); return s; }
        if (IsKw(first, "LOCK")) {
            // The connection took the lock for the whole block before running it.
            p_ = StatementEnd(p_) + 1;
            return s;
        }
        if (IsKw(first, "COMMIT")) {
            ++p_;
            if (AtKw("WORK")) ++p_;
            ExpectSemi();
            s.type = Stmt::Commit;
            return s;
        }
        if (IsKw(first, "RAISE")) {
            ++p_;
            Skip();
            // Only the bare RAISE is accepted, which throws again the error being handled. Named
            // exceptions have no counterpart in the interpreter.
            if (p_ < t_.size() && t_[p_].k != K::Semi) Unsupported(QStringLiteral("RAISE of a named exception"));
            ExpectSemi();
            s.type = Stmt::Raise;
            return s;
        }
        if (IsKw(first, "BEGIN")) {
            ++p_;
            s.type = Stmt::Block;
            s.body = ParseStmts();
            // One handler is understood, WHEN OTHERS. ParseStmts also stops at WHEN, which is how
            // a second handler is noticed and refused below.
            if (AtKw("EXCEPTION")) {
                ++p_;
                Expect("WHEN");
                Expect("OTHERS");
                Expect("THEN");
                s.hasHandler = true;
                s.handler = ParseStmts();
                if (AtKw("WHEN")) Unsupported(QStringLiteral("more than one exception handler"));
            }
            Expect("END");
            Skip();
            // The semicolon after END is optional here, so the outermost block may end without
            // one.
            if (p_ < t_.size() && t_[p_].k == K::Semi) ++p_;
            return s;
        }
        if (IsKw(first, "FOR")) {
            ++p_;
            Skip();
            s.type = Stmt::For;
            s.name = t_[p_].text.toUpper();
            ++p_;
            Expect("IN");
            Skip();
            if (!IsOp(t_[p_], "(")) Unsupported(QStringLiteral("a FOR loop over something other than a query"));
            const size_t close = MatchingParen(p_);
            // The query is the text between the parentheses, without them. The loop name becomes
            // the key under which the interpreter stores the current row.
            s.text = Text(t_, p_ + 1, close);
            p_ = close + 1;
            Expect("LOOP");
            s.body = ParseStmts();
            Expect("END");
            Expect("LOOP");
            ExpectSemi();
            return s;
        }
        // Each turn of the loop reads one condition and its statements. ELSIF starts another turn,
        // while ELSE adds a branch with an empty condition and ends the list.
        if (IsKw(first, "IF")) {
            s.type = Stmt::If;
            ++p_;
            for (;;) {
                const size_t condFrom = p_;
                while (p_ < t_.size() && !IsKw(t_[p_], "THEN")) ++p_;
                if (p_ >= t_.size()) Unsupported(QStringLiteral("IF without THEN"));
                const QString cond = Text(t_, condFrom, p_);
                ++p_;
                s.branches.emplace_back(cond, ParseStmts());
                if (AtKw("ELSIF")) { ++p_; continue; }
                if (AtKw("ELSE")) {
                    ++p_;
                    s.branches.emplace_back(QString(), ParseStmts());
                }
                break;
            }
            Expect("END");
            Expect("IF");
            ExpectSemi();
            return s;
        }
        // Tested before the rule for names further down, so that the error names the construct
        // instead of treating a word such as EXIT as a procedure.
        for (const char* kw : {"LOOP", "WHILE", "EXIT", "GOTO", "CASE", "DECLARE", "ROLLBACK", "SAVEPOINT", "EXECUTE", "OPEN", "FETCH", "CLOSE", "RETURN"})
            if (IsKw(first, kw)) Unsupported(QString::fromLatin1(kw));
        if (IsKw(first, "UPDATE") || IsKw(first, "INSERT") || IsKw(first, "DELETE") || IsKw(first, "SELECT")) {
            const size_t end = StatementEnd(p_);
            if (IsKw(first, "SELECT")) {
                // SELECT a, b INTO x, y FROM ...
                size_t into = 0, from = 0;
                // Zero can mean "not found" for both positions, because the word SELECT stands
                // before either. Counting depth keeps the FROM of a subquery or of a function in
                // parentheses from being taken for the statement's own.
                int depth = 0;
                for (size_t i = p_; i < end; ++i) {
                    if (IsOp(t_[i], "(")) ++depth;
                    else if (IsOp(t_[i], ")")) --depth;
                    else if (depth == 0 && IsKw(t_[i], "INTO") && !into) into = i;
                    else if (depth == 0 && IsKw(t_[i], "FROM") && into && !from) from = i;
                }
                if (!into || !from) Unsupported(QStringLiteral("SELECT without INTO"));
                s.type = Stmt::SelectInto;
                // Cuts out the INTO part: "SELECT MAX(x) INTO v_n FROM t" becomes "SELECT MAX(x)
                // FROM t", with V_N in into. Text trims both pieces, hence the space put between
                // them.
                s.text = Text(t_, p_, into) + QLatin1Char(' ') + Text(t_, from, end);
                for (const QString& v : Text(t_, into + 1, from).split(QLatin1Char(','))) s.into << v.trimmed().toUpper();
            } else {
                s.type = Stmt::Sql;
                s.text = Text(t_, p_, end);
            }
            p_ = end + 1;
            return s;
        }
        // The token after the name decides: an assignment sign makes it an Assign, and otherwise
        // it is a call, with or without parentheses.
        if (first.k == K::Ident) {
            // name [. name]* [( args )] ;   or   name := expression ;
            size_t i = p_ + 1;
            QString name = first.text.toUpper();
            while (i + 1 < t_.size() && t_[i].k == K::Dot && t_[i + 1].k == K::Ident) {
                name += QLatin1Char('.') + t_[i + 1].text.toUpper();
                i += 2;
            }
            while (i < t_.size() && !Sig(t_[i])) ++i;
            const bool assign = i < t_.size() && (IsOp(t_[i], ":=") || (IsOp(t_[i], "::") && i + 1 < t_.size() && IsOp(t_[i + 1], "=")));
            if (assign) {
                const size_t exprFrom = i + (IsOp(t_[i], ":=") ? 1 : 2);
                const size_t end = StatementEnd(exprFrom);
                s.type = Stmt::Assign;
                s.name = name;
                s.text = Text(t_, exprFrom, end);
                p_ = end + 1;
                return s;
            }
            s.type = Stmt::Call;
            s.name = name;
            if (i < t_.size() && IsOp(t_[i], "(")) {
                const size_t close = MatchingParen(i);
                int depth = 0;
                size_t argFrom = i + 1;
                // The loop includes the closing parenthesis, which at depth 0 ends the last
                // argument. "P(:a, F(1, 2))" gives ":a" and "F(1, 2)", since the inner comma is at
                // depth 1.
                for (size_t k = i + 1; k <= close; ++k) {
                    if (IsOp(t_[k], "(")) ++depth;
                    else if (IsOp(t_[k], ")")) {
                        if (depth == 0) {
                            const QString a = Text(t_, argFrom, k);
                            // "P()" must give no arguments rather than one empty one; an empty
                            // text counts only after an earlier argument.
                            if (!a.isEmpty() || !s.args.empty()) s.args.push_back(a);
                        }
                        --depth;
                    } else if (t_[k].k == K::Comma && depth == 0) {
                        s.args.push_back(Text(t_, argFrom, k));
                        argFrom = k + 1;
                    }
                }
                i = close + 1;
            }
            p_ = i;
            ExpectSemi();
            return s;
        }
        Unsupported(QStringLiteral("the statement '%1'").arg(first.text));
    }

    Nodes t_;
    size_t p_ = 0;
};

// Holds the state of one run: local variables, current loop rows, the outcome of the last SQL
// statement and the error being handled. The caller's bind variables are held by reference, so
// what a procedure writes to them is visible to later statements and to the caller.
class Interpreter {
public:
    Interpreter(sqlite3* db, BoundValues& bound, const std::function<void()>& commit, const QStringList& locals)
        : db_(db), bound_(bound), commit_(commit)
    {
        // The set of names is fixed here. Assign refuses names outside it, and Substitute replaces
        // only names found in it.
        for (const QString& l : locals) locals_[l] = Variant(Null);
    }

    void Run(const std::vector<Stmt>& stmts)
    {
        for (const Stmt& s : stmts) Run(s);
    }

    BlockResult result;

private:
    void Run(const Stmt& s)
    {
        switch (s.type) {
        case Stmt::Nothing: return;
        case Stmt::Commit:
            // The callback may be empty. The COMMIT is recorded in the result in either case.
            if (commit_) commit_();
            result.committed = true;
            return;
        case Stmt::Raise:
            if (!current_) Unsupported(QStringLiteral("RAISE outside an exception handler"));
            // Throws the saved exception itself, so its type and message reach the outer handler
            // or the caller unchanged.
            std::rethrow_exception(current_);
        case Stmt::Sql: {
            BoundValues values;
            // Substitute fills values while it rewrites the text, so it has to run before the
            // statement is executed with them.
            const QString sql = OracleDialect::ToSqlite(Substitute(s.text, values));
            int changes = 0;
            ExecSql(db_, sql, values, &changes);
            // Decides a later SQL%FOUND: an UPDATE that matches no row gives 0 changes and makes
            // SQL%NOTFOUND true.
            found_ = changes > 0;
            return;
        }
        case Stmt::SelectInto: {
            BoundValues values;
            // values is passed by reference, so it holds what Substitute put there by the time the
            // query starts, whatever the order in which the arguments are evaluated.
            const auto rows = QueryOrdered(db_, OracleDialect::ToSqlite(Substitute(s.text, values)), values);
            // Exactly one row is required. No row and several rows are both ordinary database
            // errors, so a WHEN OTHERS around the statement can handle them; the variables keep
            // their earlier values.
            if (rows.empty()) throw EDatabaseError(QStringLiteral("ORA-01403: no data found"));
            if (rows.size() > 1) throw EDatabaseError(QStringLiteral("ORA-01422: exact fetch returns more than requested number of rows"));
            const auto& row = rows.front();
            if (static_cast<int>(row.size()) != s.into.size()) Unsupported(QStringLiteral("SELECT INTO with a different number of variables"));
            for (size_t i = 0; i < row.size(); ++i) Assign(s.into[static_cast<int>(i)], row[i]);
            found_ = true;
            return;
        }
        case Stmt::Assign: Assign(s.name, Evaluate(s.text)); return;
        case Stmt::Call: {
            const auto it = Procedures().constFind(s.name);
            if (it == Procedures().cend())
                throw EUnsupportedStatement(
                    QStringLiteral("PLS-00201: identifier '%1' must be declared (the embedded stand-in has no such procedure)").arg(s.name));
            ProcedureCall call;
            call.db = db_;
            call.bound = &bound_;
            call.args.reserve(s.args.size());
            call.argParams.reserve(s.args.size());
            for (size_t k = 0; k < s.args.size(); ++k) {
                const QString& a = s.args[k];
                // The name found at parse time is used when present; a call that was not marked
                // has it worked out here.
                const QString name = k < s.argParams.size() ? s.argParams[k] : LoneParam(a);
                // A bind variable standing alone is passed with its name, so that SetOut can write
                // back to it, and its value is taken without running SQL. Any other argument is
                // evaluated by SQLite and passed without a name.
                if (!name.isEmpty()) {
                    const auto v = bound_.constFind(name);
                    if (v == bound_.constEnd())
                        throw EDatabaseError(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(name));
                    call.argParams.push_back(name);
                    call.args.push_back(v.value());
                } else {
                    call.argParams.push_back(QString());
                    call.args.push_back(Evaluate(a));
                }
            }
            it.value()(call);
            return;
        }
        case Stmt::For: {
            BoundValues values;
            // All the rows are read before the body first runs, so the body may change the queried
            // tables or commit without disturbing the loop.
            const auto rows = QuerySql(db_, OracleDialect::ToSqlite(Substitute(s.text, values)), values);
            for (const auto& row : rows) {
                records_[s.name] = row;
                Run(s.body);
            }
            records_.remove(s.name);
            return;
        }
        case Stmt::If:
            for (const auto& [cond, body] : s.branches) {
                // The first branch that holds is run and later conditions are not evaluated. If
                // none holds and there is no ELSE, nothing runs.
                if (cond.isEmpty() || Condition(cond)) {
                    Run(body);
                    return;
                }
            }
            return;
        case Stmt::Block:
            if (!s.hasHandler) {
                Run(s.body);
                return;
            }
            try {
                Run(s.body);
            } catch (const EUnsupportedStatement&) {
                throw;
            } catch (const Exception&) {
                // Remembers the error of an enclosing handler, so that after a nested block's
                // handler finishes normally a bare RAISE outside it again means the outer error.
                // Work the body did before failing is not undone here.
                const std::exception_ptr outer = current_;
                current_ = std::current_exception();
                Run(s.handler);
                current_ = outer;
            }
            return;
        }
    }

    void Assign(const QString& name, const Variant& v)
    {
        if (!locals_.contains(name)) Unsupported(QStringLiteral("an assignment to the undeclared variable %1").arg(name));
        locals_[name] = v;
    }

    // The cursor attributes are answered from found_, since SQLite has no such expressions; other
    // conditions are evaluated as SQL.
    bool Condition(const QString& cond)
    {
        const QString c = cond.simplified().toUpper();
        if (c == QLatin1String("SQL%NOTFOUND") || c == QLatin1String("SQL % NOTFOUND")) return !found_;
        if (c == QLatin1String("SQL%FOUND") || c == QLatin1String("SQL % FOUND")) return found_;
        if (c == QLatin1String("NOT SQL%FOUND") || c == QLatin1String("NOT SQL % FOUND")) return !found_;
        if (c == QLatin1String("NOT SQL%NOTFOUND") || c == QLatin1String("NOT SQL % NOTFOUND")) return found_;
        // CASE turns a NULL condition into 0, so it counts as false, as in PL/SQL: with v_n NULL,
        // "v_n > 0" does not enter the branch.
        return Evaluate(QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(cond)).ToInt() == 1;
    }

    // Lets SQLite compute the expression as a one-row query: "v_n + 1" becomes "SELECT :NF_L_V_N +
    // 1 FROM DUAL" before translation. It leaves found_ alone, so evaluating something does not
    // change SQL%FOUND.
    Variant Evaluate(const QString& expr)
    {
        BoundValues values;
        const QString sql = OracleDialect::ToSqlite(QStringLiteral("SELECT ") + Substitute(expr, values) + QStringLiteral(" FROM DUAL"));
        const auto rows = QueryOrdered(db_, sql, values);
        if (rows.empty() || rows.front().empty()) return Variant(Null);
        return rows.front().front();
    }

    // Record fields, local variables and the caller's bind variables become bind
    // variables of the statement that SQLite runs.
    QString Substitute(const QString& text, BoundValues& values)
    {
        const Nodes t = Tokenize(text);
        QString out;
        for (size_t i = 0; i < t.size(); ++i) {
            const Node& n = t[i];
            // A name after a dot is a column or a member of something else, so "t.v_total" is left
            // alone even when v_total is a local variable.
            const bool afterDot = i > 0 && t[i - 1].k == K::Dot;
            if (n.k == K::Ident && !afterDot) {
                const QString up = n.text.toUpper();
                // With loop record R, "r.cod" becomes ":NF_R_R_COD" bound to the current row's
                // COD. The three tokens must be adjacent, and i += 2 skips the dot and the field.
                if (records_.contains(up) && i + 2 < t.size() && t[i + 1].k == K::Dot && t[i + 2].k == K::Ident) {
                    const QString col = t[i + 2].text.toUpper();
                    if (!records_[up].contains(col))
                        throw EDatabaseError(QStringLiteral("PLS-00302: component '%1' must be declared").arg(col));
                    const QString p = QStringLiteral("NF_R_%1_%2").arg(up, col);
                    values[p] = records_[up][col];
                    out += QLatin1Char(':') + p;
                    i += 2;
                    continue;
                }
                // A local name followed by a dot is being used as a qualifier, not as a value, so
                // it stays.
                if (locals_.contains(up) && !(i + 1 < t.size() && t[i + 1].k == K::Dot)) {
                    // The NF_L_ and NF_R_ prefixes keep local variables and record fields apart
                    // from each other and from the caller's markers, which go in under their own
                    // names.
                    const QString p = QStringLiteral("NF_L_%1").arg(up);
                    values[p] = locals_[up];
                    out += QLatin1Char(':') + p;
                    continue;
                }
            }
            if (n.k == K::Param && n.text.size() > 1) {
                const QString name = n.text.mid(1).toUpper();
                if (!bound_.contains(name)) throw EDatabaseError(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(name));
                values[name] = bound_.value(name);
                out += QLatin1Char(':') + name;
                continue;
            }
            out += n.text;
        }
        return out;
    }

    sqlite3* db_;
    BoundValues& bound_;
    std::function<void()> commit_;
    QMap<QString, Variant> locals_;
    QMap<QString, QMap<QString, Variant>> records_;
    // Set by SQL statements and SELECT INTO only; a procedure call leaves it as it was. It starts
    // false, so SQL%NOTFOUND holds before the first of them.
    bool found_ = false;
    // Null until a handler first runs, which is how a RAISE outside a handler is recognised.
    std::exception_ptr current_;
};

// Walks a parsed block as the interpreter would, preparing instead of running.
class Checker {
public:
    Checker(sqlite3* db, const QStringList& locals) : db_(db)
    {
        for (const QString& l : locals) locals_ << l;
    }
    // Problems are gathered instead of thrown, so one check reports on all the statements it
    // visits.
    QStringList problems;

    void Run(const std::vector<Stmt>& stmts)
    {
        for (const Stmt& s : stmts) Run(s);
    }

private:
    void Run(const Stmt& s)
    {
        switch (s.type) {
        case Stmt::Nothing:
        case Stmt::Commit:
        case Stmt::Raise: return;
        case Stmt::Sql: Prepare(s.text); return;
        case Stmt::SelectInto:
            Prepare(s.text);
            for (const QString& v : s.into)
                if (!locals_.contains(v)) problems << QStringLiteral("SELECT INTO the undeclared variable %1").arg(v);
            return;
        case Stmt::Assign:
            if (!locals_.contains(s.name)) problems << QStringLiteral("an assignment to the undeclared variable %1").arg(s.name);
            Expression(s.text);
            return;
        case Stmt::Call:
            if (!HasProcedure(s.name))
                problems << QStringLiteral("PLS-00201: identifier '%1' must be declared (the embedded stand-in has no such procedure)").arg(s.name);
            for (const QString& a : s.args) Expression(a);
            return;
        case Stmt::For: {
            // If the query does not prepare, the list is empty, and the fields used in the body
            // are reported as well.
            const QStringList columns = Prepare(s.text);
            // An inner loop may use the same record name as an outer one; the outer columns are
            // put back afterwards for the rest of the outer body.
            const auto saved = records_.value(s.name);
            const bool had = records_.contains(s.name);
            records_[s.name] = columns;
            Run(s.body);
            if (had) records_[s.name] = saved;
            else records_.remove(s.name);
            return;
        }
        case Stmt::If:
            for (const auto& [cond, body] : s.branches) {
                // Removing the spaces makes one spelling cover the variants. These four conditions
                // must match those in Interpreter::Condition: one known only there would be
                // prepared here as SQL.
                const QString c = cond.simplified().toUpper().remove(QLatin1Char(' '));
                if (!cond.isEmpty() && c != QLatin1String("SQL%NOTFOUND") && c != QLatin1String("SQL%FOUND") && c != QLatin1String("NOTSQL%FOUND") &&
                    c != QLatin1String("NOTSQL%NOTFOUND"))
                    Expression(QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(cond));
                // Every branch is visited, and for blocks the handler too, whatever the conditions
                // would give at run time.
                Run(body);
            }
            return;
        case Stmt::Block:
            Run(s.body);
            Run(s.handler);
            return;
        }
    }

    void Expression(const QString& expr)
    {
        const Nodes t = Tokenize(expr);
        std::vector<const Node*> sig;
        for (const Node& n : t)
            if (Sig(n)) sig.push_back(&n);
        // The interpreter takes such an argument straight from the bound values, so there is no
        // SQL to prepare.
        if (sig.size() == 1 && sig[0]->k == K::Param) return;
        Prepare(QStringLiteral("SELECT ") + expr + QStringLiteral(" FROM DUAL"));
    }

    // Prepares a statement; returns its result columns (upper case).
    QStringList Prepare(const QString& text)
    {
        QStringList columns;
        try {
            const QString sql = OracleDialect::ToSqlite(Substitute(text));
            const QByteArray u = sql.toUtf8();
            // keptFor stays unset, so the statement is finalized when it goes out of scope and
            // does not enter the shared table.
            Statement st;
            if (sqlite3_prepare_v2(db_, u.constData(), static_cast<int>(u.size()), &st.st, nullptr) != SQLITE_OK) RaisePrepareError(db_);
            for (int i = 0; i < sqlite3_column_count(st.st); ++i) columns << QString::fromUtf8(sqlite3_column_name(st.st, i)).toUpper();
        } catch (const EUnsupportedStatement& e) {
            problems << e.Message();
        } catch (const EDatabaseError& e) {
            problems << e.Message();
        }
        return columns;
    }

    // Mirrors Interpreter::Substitute without values. The caller's own markers stay as written,
    // because preparing does not need them bound; changes to the naming or matching rules belong
    // in both.
    QString Substitute(const QString& text)
    {
        const Nodes t = Tokenize(text);
        QString out;
        for (size_t i = 0; i < t.size(); ++i) {
            const Node& n = t[i];
            const bool afterDot = i > 0 && t[i - 1].k == K::Dot;
            if (n.k == K::Ident && !afterDot) {
                const QString up = n.text.toUpper();
                if (records_.contains(up) && i + 2 < t.size() && t[i + 1].k == K::Dot && t[i + 2].k == K::Ident) {
                    const QString col = t[i + 2].text.toUpper();
                    // The marker is written even for an unknown field, so the rest of the
                    // statement still gets checked.
                    if (!records_[up].contains(col)) problems << QStringLiteral("PLS-00302: component '%1' must be declared").arg(col);
                    out += QStringLiteral(":NF_R_%1_%2").arg(up, col);
                    i += 2;
                    continue;
                }
                if (locals_.contains(up) && !(i + 1 < t.size() && t[i + 1].k == K::Dot)) {
                    out += QStringLiteral(":NF_L_") + up;
                    continue;
                }
            }
            out += n.text;
        }
        return out;
    }

    sqlite3* db_;
    QStringList locals_;
    QMap<QString, QStringList> records_;
};

} // namespace

// An empty list means that no problem was found. A plain statement gives at most one message, and
// so does a block the parser refuses, since there is then no tree to walk.
QStringList CheckStatement(sqlite3* db, const QString& sql)
{
    try {
        if (!OracleDialect::IsPlsqlBlock(sql)) {
            const QString translated = OracleDialect::ToSqlite(sql);
            const QByteArray u = translated.toUtf8();
            Statement st;
            if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &st.st, nullptr) != SQLITE_OK) RaisePrepareError(db);
            return {};
        }
        QStringList locals;
        Parser parser(sql);
        const Stmt top = parser.ParseTop(locals);
        Checker checker(db, locals);
        checker.Run(std::vector<Stmt>{top});
        return checker.problems;
    } catch (const EDatabaseError& e) {
        return {e.Message()};
    }
}

// Must be called right after the failed preparation, before another call on the connection
// replaces the message. Messages about something the embedded database lacks become
// EUnsupportedStatement, which block handlers do not catch; the rest are plain database errors.
void RaisePrepareError(sqlite3* db)
{
    const QString m = QString::fromUtf8(sqlite3_errmsg(db));
    static const struct {
        const char* prefix;
        const char* text;
    } gaps[] = {
        {"no such table: ", "the stand-in has no table %1"},
        {"no such column: ", "the stand-in has no column %1"},
        {"no such function: ", "the function %1 is not supported"},
        {"wrong number of arguments to function ", "the function %1 with this number of arguments is not supported"},
    };
    for (const auto& g : gaps) {
        if (m.startsWith(QLatin1String(g.prefix)))
            throw EUnsupportedStatement(QStringLiteral("Embedded database: %1; the statement was not run.")
                                            .arg(QString::fromLatin1(g.text).arg(m.mid(static_cast<int>(qstrlen(g.prefix))))));
    }
    if (m.contains(QLatin1String("syntax error")) || m.startsWith(QLatin1String("near ")))
        throw EUnsupportedStatement(QStringLiteral("Embedded database: the statement as translated cannot be read (%1); the statement was not run.").arg(m));
    throw EDatabaseError(m);
}

// Writes the caller's variable when the argument was a bind variable alone, and in any case the
// call's own copy, so that the routine reads the new value from args. An index beyond the
// arguments is ignored.
void ProcedureCall::SetOut(size_t index, const Variant& value)
{
    if (index < argParams.size() && !argParams[index].isEmpty() && bound) (*bound)[argParams[index]] = value;
    if (index < args.size()) args[index] = value;
}

// For use inside a procedure: the text is in Oracle's SQL, runs on the block's own connection and
// sees only the values passed here, whose names must be in capitals.
void ProcedureCall::Exec(const QString& oracleSql, const BoundValues& values) const
{
    ExecSql(db, OracleDialect::ToSqlite(oracleSql), values);
}

std::vector<QMap<QString, Variant>> ProcedureCall::Query(const QString& oracleSql, const BoundValues& values) const
{
    return QuerySql(db, OracleDialect::ToSqlite(oracleSql), values);
}

// Registering a name again replaces the earlier procedure.
void RegisterProcedure(const QString& qualifiedName, Procedure procedure)
{
    Procedures()[qualifiedName.toUpper()] = std::move(procedure);
}

bool HasProcedure(const QString& qualifiedName)
{
    return Procedures().contains(qualifiedName.toUpper());
}

void ClearProcedures()
{
    Procedures().clear();
}

struct ParsedBlock {
    std::vector<Stmt> top; // the block itself, as the one statement the run walks
    QStringList locals;
};

// A block's parse is a function of its text alone, and an import runs the same block
// once per line of its file: each text is parsed once, and its runs share the parse. A
// text the parser refuses is not kept and is refused again each time.
std::shared_ptr<const ParsedBlock> ParseBlock(const QString& block)
{
    static TCachePorTexto<std::shared_ptr<const ParsedBlock>> analisados(1024);
    // A shared pointer is returned, so a run keeps its parse alive whatever the cache does with
    // its own copy.
    return analisados.Obtem(block, [&] {
        auto b = std::make_shared<ParsedBlock>();
        Parser parser(block);
        b->top.push_back(parser.ParseTop(b->locals));
        // Done before the parse is shared: from then on it is const, so several runs can read it
        // at once.
        MarkArgParams(b->top);
        return std::shared_ptr<const ParsedBlock>(std::move(b));
    });
}

BlockResult RunBlock(sqlite3* db, const ParsedBlock& block, BoundValues& bound, const std::function<void()>& commit)
{
    // A new interpreter for each run: local variables start as NULL again and nothing of an
    // earlier run remains, although the parse is shared.
    Interpreter in(db, bound, commit, block.locals);
    in.Run(block.top);
    return in.result;
}

BlockResult RunBlock(sqlite3* db, const QString& block, BoundValues& bound, const std::function<void()>& commit)
{
    // The temporary shared pointer lives until the end of the full expression, so the parse
    // outlasts the whole run.
    return RunBlock(db, *ParseBlock(block), bound, commit);
}

// To be called before closing the connection, since SQLite does not fully close one that still has
// statements. No statement of the connection may be in use: one that is out is not in the table
// and would be put back on its return.
void ForgetPreparedStatements(sqlite3* db)
{
    PreparedCache& c = Prepared();
    std::vector<sqlite3_stmt*> finished;
    {
        const std::lock_guard<std::mutex> lock(c.guard);
        const auto conn = c.byConnection.find(db);
        if (conn == c.byConnection.end()) return;
        for (sqlite3_stmt* st : std::as_const(conn->second))
            if (st) finished.push_back(st);
        c.byConnection.erase(conn);
    }
    for (sqlite3_stmt* st : finished) sqlite3_finalize(st);
}

void ExecSql(sqlite3* db, const QString& sqliteSql, const BoundValues& values, int* changes)
{
    Statement s;
    Prepare(db, sqliteSql, values, s);
    int rc;
    // Rows are stepped over and dropped, so a SELECT run for the effect of its functions is
    // carried through to its end.
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) RaiseStepError(db, s);
    // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so it is meaningful only
    // after one of those.
    if (changes) *changes = sqlite3_changes(db);
}

// Steps once and leaves the remaining rows unread; the reset on giving the statement back ends the
// query. none is for a result without rows: a row whose first column is NULL returns NULL, not
// none.
Variant FirstValue(sqlite3* db, const QString& sqliteSql, const BoundValues& values, const Variant& none)
{
    Statement s;
    Prepare(db, sqliteSql, values, s);
    const int rc = sqlite3_step(s.st);
    if (rc == SQLITE_ROW) return sqlite3_column_count(s.st) > 0 ? Column(s.st, 0) : none;
    if (rc != SQLITE_DONE) RaiseStepError(db, s);
    return none;
}

std::vector<QMap<QString, Variant>> QuerySql(sqlite3* db, const QString& sqliteSql, const BoundValues& values)
{
    Statement s;
    Prepare(db, sqliteSql, values, s);
    std::vector<QMap<QString, Variant>> rows;
    const int cols = sqlite3_column_count(s.st);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        QMap<QString, Variant> row;
        for (int i = 0; i < cols; ++i) {
            // Names are put in capitals because Substitute looks fields up that way, so "r.cod"
            // finds a column SQLite calls "cod".
            const QString name = QString::fromUtf8(sqlite3_column_name(s.st, i)).toUpper();
            if (!row.contains(name)) row.insert(name, Column(s.st, i)); // the first of two same-named columns wins
        }
        rows.push_back(row);
    }
    if (rc != SQLITE_DONE) RaiseStepError(db, s);
    return rows;
}

} // namespace EmbeddedSql
