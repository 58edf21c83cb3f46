#pragma once
// Runs the module's PL/SQL blocks on the embedded SQLite database.
//
// The module sends anonymous blocks: calls of database procedures, DML, COMMIT,
// "FOR r IN (SELECT ...) LOOP ... END LOOP", "IF SQL%NOTFOUND THEN ... END IF" and
// "BEGIN ... EXCEPTION WHEN OTHERS THEN ... RAISE; END". This runner interprets that
// subset. Procedures are C++ stand-ins registered by name; an unknown procedure or
// construct fails with an error naming it, so nothing runs with another meaning.
#include "platform/core/Variant.h"
#include <QtCore/QMap>
#include <QtCore/QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace EmbeddedSql {

// Values bound by name (upper case, without the colon); OUT values are written back.
// A block holds its caller's dozen values and a routine's statement two or three, made
// anew and looked up a few times on every run (once per line of an imported file): they
// are kept in the order given and found by comparing the names, with no node made per
// value. A name given twice keeps its place and takes the later value.
class BoundValues {
public:
    using Entry = std::pair<QString, Variant>;

    template <class E>
    class Iterator {
    public:
        explicit Iterator(E* at) : at_(at) {}
        const QString& key() const { return at_->first; }
        auto& value() const { return at_->second; }
        auto& operator*() const { return at_->second; }
        auto* operator->() const { return &at_->second; }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& o) const { return at_ == o.at_; }
        bool operator!=(const Iterator& o) const { return at_ != o.at_; }

    private:
        E* at_;
    };
    using iterator = Iterator<Entry>;
    using const_iterator = Iterator<const Entry>;

    BoundValues() = default;
    BoundValues(std::initializer_list<Entry> values)
    {
        entries_.reserve(values.size());
        for (const Entry& e : values) insert(e.first, e.second);
    }
    // A row read by a query, given as the values of the next statement.
    BoundValues(const QMap<QString, Variant>& values)
    {
        entries_.reserve(static_cast<size_t>(values.size()));
        for (auto it = values.cbegin(); it != values.cend(); ++it) entries_.emplace_back(it.key(), it.value());
    }

    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return entries_.empty(); }
    bool empty() const { return entries_.empty(); }
    void reserve(qsizetype n) { entries_.reserve(static_cast<size_t>(n)); }
    void clear() { entries_.clear(); }

    const_iterator constFind(const QString& name) const { return const_iterator(Find(name)); }
    const_iterator find(const QString& name) const { return constFind(name); }
    iterator find(const QString& name) { return iterator(const_cast<Entry*>(Find(name))); }
    const_iterator constBegin() const { return const_iterator(entries_.data()); }
    const_iterator constEnd() const { return const_iterator(entries_.data() + entries_.size()); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }
    iterator begin() { return iterator(entries_.data()); }
    iterator end() { return iterator(entries_.data() + entries_.size()); }

    bool contains(const QString& name) const { return Find(name) != entries_.data() + entries_.size(); }
    Variant value(const QString& name, const Variant& none = Variant()) const
    {
        const Entry* e = Find(name);
        return e != entries_.data() + entries_.size() ? e->second : none;
    }
    iterator insert(const QString& name, const Variant& v)
    {
        Entry* e = const_cast<Entry*>(Find(name));
        if (e != entries_.data() + entries_.size()) {
            e->second = v;
            return iterator(e);
        }
        entries_.emplace_back(name, v);
        return iterator(&entries_.back());
    }
    Variant& operator[](const QString& name)
    {
        Entry* e = const_cast<Entry*>(Find(name));
        if (e != entries_.data() + entries_.size()) return e->second;
        entries_.emplace_back(name, Variant());
        return entries_.back().second;
    }
    qsizetype remove(const QString& name)
    {
        const Entry* e = Find(name);
        if (e == entries_.data() + entries_.size()) return 0;
        entries_.erase(entries_.begin() + (e - entries_.data()));
        return 1;
    }

private:
    const Entry* Find(const QString& name) const
    {
        const Entry* e = entries_.data();
        const Entry* const last = e + entries_.size();
        for (; e != last; ++e)
            if (e->first == name) return e;
        return last;
    }
    std::vector<Entry> entries_;
};

struct ProcedureCall {
    sqlite3* db = nullptr;
    std::vector<Variant> args;
    // For each argument that was a bind variable, its name; empty otherwise.
    std::vector<QString> argParams;
    BoundValues* bound = nullptr;

    // Writes an OUT argument back to its bind variable.
    void SetOut(size_t index, const Variant& value);
    // Runs a statement of the stand-in in Oracle dialect with its own values.
    void Exec(const QString& oracleSql, const BoundValues& values = {}) const;
    // Runs a query and returns its rows (column name upper case -> value).
    std::vector<QMap<QString, Variant>> Query(const QString& oracleSql, const BoundValues& values = {}) const;
};

using Procedure = std::function<void(ProcedureCall&)>;

// Procedures by qualified upper-case name ("NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO").
void RegisterProcedure(const QString& qualifiedName, Procedure procedure);
bool HasProcedure(const QString& qualifiedName);
void ClearProcedures();

struct BlockResult {
    bool committed = false; // the block ran COMMIT (or a procedure asked for one)
};

// Runs one block. Raises EDatabaseError with the failing statement's message, or
// EUnsupportedStatement for a construct outside the subset. The caller owns the
// transaction: when the block commits, `committed` is set and the work done so far
// has been committed through `commit`.
BlockResult RunBlock(sqlite3* db, const QString& block, BoundValues& bound, const std::function<void()>& commit);
// The same in two halves, for a caller that keeps a block's parse for its next run: the
// parse (EUnsupportedStatement for a construct outside the subset) and the run.
struct ParsedBlock;
std::shared_ptr<const ParsedBlock> ParseBlock(const QString& block);
BlockResult RunBlock(sqlite3* db, const ParsedBlock& block, BoundValues& bound, const std::function<void()>& commit);

// Checks a statement or a block without running it: the text is translated, every
// SQL statement in it prepared on the database (records and variables of a block
// standing in as bind variables) and every procedure called looked up. Returns one
// line per problem, naming it; empty when it would run.
QStringList CheckStatement(sqlite3* db, const QString& sql);

// Statement helpers shared with the driver: prepare an Oracle statement translated
// to SQLite and bind the named values (case-insensitive); a bind variable without a
// value raises "ORA-01008: not all variables bound".
// Raises the error of a statement SQLite could not prepare: a table, column or
// function the stand-in lacks, or text SQLite cannot read, is the adapter's
// EUnsupportedStatement naming it; anything else an EDatabaseError.
[[noreturn]] void RaisePrepareError(sqlite3* db);

// A statement of the connection's kept ones, or prepared afresh when none is kept for
// its text (a routine running it again from inside it gets a second one); handed back on
// destruction, reset and with its values cleared.
struct KeptStatement {
    sqlite3_stmt* st = nullptr;
    sqlite3* keptFor = nullptr; // set when it goes back to the connection's kept ones
    QString keptText;
    bool reused = false; // prepared by an earlier call, not by this one
    KeptStatement() = default;
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    ~KeptStatement();
};
void PrepareKept(sqlite3* db, const QString& sqliteSql, KeptStatement& s);
// The error of a failed step; for a kept statement whose text no longer prepares, the
// error preparing it afresh gives.
[[noreturn]] void RaiseStepError(sqlite3* db, const KeptStatement& s);

void ExecSql(sqlite3* db, const QString& sqliteSql, const BoundValues& values, int* changes = nullptr);
// ExecSql and QuerySql keep each statement prepared for the next call of the same text;
// a connection's kept statements are finalised here, before it closes.
void ForgetPreparedStatements(sqlite3* db);
std::vector<QMap<QString, Variant>> QuerySql(sqlite3* db, const QString& sqliteSql, const BoundValues& values);
// The first column of the first row, `none` when there is no row (the routines' look-ups
// by key, run for every row of a search).
Variant FirstValue(sqlite3* db, const QString& sqliteSql, const BoundValues& values, const Variant& none);

} // namespace EmbeddedSql
