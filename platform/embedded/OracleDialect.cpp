/*
 * Turns Oracle SQL text into text SQLite can run and refuses, by exception, the constructs it has
 * no faithful form for. ToSqlite keeps translations by text and hands a new statement to
 * TranslateUncached, which tokenizes it, nests the tokens by parentheses, refuses forms Oracle
 * lacks, and lets ProcessLevel rewrite the tree from the innermost groups outwards before Emit
 * joins it into text again. The rewrites edit node lists in place and depend on their order, since
 * later ones look for names and nodes the earlier ones leave. DateColumns works on text that is
 * already translated and tells which result columns are dates. IsPlsqlBlock tells blocks from
 * plain statements by their first word.
 */
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqlTokens.h"
#include "platform/embedded/SchemaTables.h"
#include "platform/embedded/CachePorTexto.h"
#include <QtCore/QHash>
#include <algorithm>
#include <QtCore/QRegularExpression>
#include <mutex>
#include <map>
#include <vector>

namespace {

// The attribute lets value-returning callers such as OperandEnd end a branch here without a
// return. The construct lands in the middle of a sentence, so callers pass a noun phrase; a phrase
// with a trailing relative clause ends in a comma, as in "the function X, which Oracle does not
// have,".
[[noreturn]] void Unsupported(const QString& construct)
{
    throw EUnsupportedStatement(
        QStringLiteral("Embedded database: %1 is not supported; the statement was not run.").arg(construct));
}

// Letters are Unicode letters, so accented names stay one token. Digits, "$" and "#" are accepted
// from the second character on; a token that opens with a digit goes to the number branch of
// Tokenize instead.
bool IsIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#'); }

} // namespace

namespace SqlTokens {
// Joining the texts of the result gives the input back, except that "@MASTER" leaves no token, so
// "T@MASTER" comes out as "T". The order of the branches matters: comments are tried before
// operators, a number such as ".5" before the lone dot, and a parameter before the two-character
// operators that begin with a colon.
Nodes Tokenize(const QString& s)
{
    Nodes out;
    const int n = s.size();
    int i = 0;
    auto push = [&](K k, int from, int to) { out.push_back(Node{k, s.mid(from, to - from), {}}); };
    while (i < n) {
        const QChar c = s[i];
        const int start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            push(K::Space, start, i);
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            push(K::Comment, start, i);
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const int end = s.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) Unsupported(QStringLiteral("an unterminated comment"));
            i = end + 2;
            push(K::Comment, start, i);
        } else if (c == QLatin1Char('\'')) {
            ++i;
            for (;;) {
                if (i >= n) Unsupported(QStringLiteral("an unterminated string literal"));
                if (s[i] == QLatin1Char('\'')) {
                    // A doubled quote inside a literal is an escaped quote, so 'it''s' stays one
                    // token. The token keeps its quotes and escapes as written, which is why an
                    // empty literal can later be recognised by its two-character text.
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            push(K::Str, start, i);
        } else if (c == QLatin1Char('"')) {
            const int end = s.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) Unsupported(QStringLiteral("an unterminated quoted identifier"));
            i = end + 1;
            push(K::QIdent, start, i);
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(s[i])) ++i;
            push(K::Ident, start, i);
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.'))) ++i;
            // The exponent is taken only when a digit follows, with or without a sign. In "2.5E-3"
            // the loop above stops at "E", the test sees "-" and "3", and the step of two lands on
            // the "3". In "1e" the letter is left to become an identifier of its own.
            if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E')) && i + 1 < n &&
                (s[i + 1].isDigit() || ((s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-')) && i + 2 < n && s[i + 2].isDigit()))) {
                i += 2;
                while (i < n && s[i].isDigit()) ++i;
            }
            push(K::Num, start, i);
        } else if (c == QLatin1Char(':') && i + 1 < n && (IsIdentChar(s[i + 1]))) {
            // The character after the colon may be a digit, so ":1" is a parameter just as ":NAME"
            // is. ":=" and "::" fail this branch's test and reach the operator table below.
            ++i;
            while (i < n && IsIdentChar(s[i])) ++i;
            push(K::Param, start, i);
        } else if (c == QLatin1Char('@') && s.mid(i + 1, 6).compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0 &&
                   (i + 7 >= n || !IsIdentChar(s[i + 7]))) {
            // The suite's master database behind the MASTER link: the stand-in is one
            // database, which is its own master, so the link names the same objects.
            i += 7;
        } else if (c == QLatin1Char('@')) {
            Unsupported(QStringLiteral("a database link other than MASTER"));
        } else if (c == QLatin1Char('?')) {
            ++i;
            push(K::Param, start, i);
        } else if (c == QLatin1Char('.')) {
            ++i;
            push(K::Dot, start, i);
        } else if (c == QLatin1Char(',')) {
            ++i;
            push(K::Comma, start, i);
        } else if (c == QLatin1Char(';')) {
            ++i;
            push(K::Semi, start, i);
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            ++i;
            push(K::Op, start, i);
        } else {
            // Tried before the single characters, so that "<=" is one node and not "<" followed by
            // "=". "==" is deliberately absent in effect: it comes out as two adjacent "=" nodes,
            // and RefuseSqliteForms looks for exactly that pair.
            static const char* two[] = {"||", "<=", ">=", "<>", "!=", ":=", "=>", "::"};
            bool matched = false;
            for (const char* t : two) {
                if (s.mid(i, 2) == QLatin1String(t)) {
                    i += 2;
                    matched = true;
                    break;
                }
            }
            if (!matched) ++i;
            push(K::Op, start, i);
        }
    }
    return out;
}

} // namespace SqlTokens

namespace {
using namespace SqlTokens;

// Groups the tokens by parentheses.
Nodes BuildTree(const Nodes& flat, size_t& pos, bool nested)
{
    // Neither parenthesis becomes a node of its own: one Group stands for the pair and EmitNode
    // writes both back. "F(a, (b))" gives the name F and a Group with a, a comma, a space and an
    // inner Group. Later passes can therefore look for commas and keywords of one level without
    // counting depth.
    Nodes level;
    while (pos < flat.size()) {
        const Node& t = flat[pos];
        if (t.k == K::Op && t.text == QLatin1String("(")) {
            ++pos;
            Node g;
            g.k = K::Group;
            // The position is shared with the recursive call, which consumes the matching closing
            // parenthesis before it returns, so this loop goes on with the token after it.
            g.kids = BuildTree(flat, pos, true);
            level.push_back(std::move(g));
            continue;
        }
        if (t.k == K::Op && t.text == QLatin1String(")")) {
            if (!nested) Unsupported(QStringLiteral("an unbalanced closing parenthesis"));
            ++pos;
            return level;
        }
        level.push_back(t);
        ++pos;
    }
    // Running out of tokens is the normal end of the outermost call; inside a group it means the
    // closing parenthesis is missing.
    if (nested) Unsupported(QStringLiteral("an unbalanced opening parenthesis"));
    return level;
}

// Declared ahead because the two functions call each other, one for a list and one for a node that
// may hold a list.
QString Emit(const Nodes& nodes);
QString EmitNode(const Node& n)
{
    if (n.k == K::Group) return QLatin1Char('(') + Emit(n.kids) + QLatin1Char(')');
    return n.text;
}
QString Emit(const Nodes& nodes)
{
    QString out;
    for (const Node& n : nodes) out += EmitNode(n);
    return out;
}
// The end is exclusive and is also clipped to the list, so a range that reaches past the last node
// is accepted.
QString EmitRange(const Nodes& nodes, size_t from, size_t to)
{
    QString out;
    for (size_t i = from; i < to && i < nodes.size(); ++i) out += EmitNode(nodes[i]);
    return out;
}


// Gives the size of the list when nothing significant follows, and gives a start beyond the end
// back unchanged. Callers can therefore chain several lookups and test the results against the
// size afterwards, but must do so before they index with one.
size_t NextSig(const Nodes& v, size_t i)
{
    while (i < v.size() && !Sig(v[i])) ++i;
    return i;
}
// Signed so that -1 can say that nothing significant stands before. The start is not checked
// against the size of the list, so it has to be a valid index or negative.
long PrevSig(const Nodes& v, long i)
{
    while (i >= 0 && !Sig(v[static_cast<size_t>(i)])) --i;
    return i;
}

// Holds finished SQL text. OperandEnd counts such a node as one whole operand, whatever the text
// contains, and Emit writes it as it stands.
Node Raw(const QString& text) { return Node{K::Raw, text, {}}; }

// Half open, from inclusive and to exclusive, as positions in one particular node list. Inserting
// into or erasing from that list makes the range point elsewhere.
struct Range {
    size_t from = 0, to = 0;
};
Node Ident(const QString& text) { return Node{K::Ident, text, {}}; }
// Supplies the "()" of a routine that Oracle allows to be called without parentheses.
Node EmptyGroup() { Node g; g.k = K::Group; return g; }

// A "(+)" marker: a group holding only a plus sign.
bool IsOuterMark(const Node& n)
{
    if (n.k != K::Group) return false;
    // Spaces inside the parentheses do not matter, so "( + )" counts too. The count makes sure
    // that the plus sign is the sole significant node; "(+ 1)" is an ordinary expression.
    int sig = 0;
    bool plus = false;
    for (const Node& k : n.kids) {
        if (!Sig(k)) continue;
        ++sig;
        plus = IsOp(k, "+");
    }
    return sig == 1 && plus;
}

// ---------------------------------------------------------------- names

void RewriteNames(Nodes& v)
{
    // Builds a second list because one name can become several nodes and several nodes can become
    // one. Groups are carried over whole: ProcessLevel has already run this pass on their
    // contents.
    Nodes out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        Node& n = v[i];
        // Oracle treats an empty text as null, SQLite does not, so the literal is written as NULL.
        // The empty texts that later passes put in for nullif and ifnull are Raw nodes and are not
        // string tokens, so they stay what they are.
        if (n.k == K::Str && n.text == QLatin1String("''")) {
            out.push_back(Raw(QStringLiteral("NULL")));
            continue;
        }
        if (n.k != K::Ident) {
            out.push_back(std::move(n));
            continue;
        }
        // Looks at the last node written. After a dot the name is a column of something, so
        // "A.USER" or "A.SYSDATE" is not taken for the session's value.
        const bool afterDot = !out.empty() && out.back().k == K::Dot;
        if (!afterDot && OracleDialect::IsSuiteSchema(n.text) && i + 2 < v.size() && v[i + 1].k == K::Dot &&
            v[i + 2].k == K::Ident) {
            // Upper case, because the parts go into quoted table names and into function and
            // sequence names, which then have one spelling however the statement was typed.
            QStringList parts{n.text.toUpper(), v[i + 2].text.toUpper()};
            // The index of the last node that belongs to the name. The loop is set to it at the
            // end, so that its increment moves on to the first node after the whole name.
            size_t last = i + 2;
            if (last + 2 < v.size() && v[last + 1].k == K::Dot && v[last + 2].k == K::Ident) {
                parts << v[last + 2].text.toUpper();
                last += 2;
            }
            // "INSERT INTO schema.table(" names the table's columns, not a call.
            size_t antes = out.size();
            while (antes > 0 && !Sig(out[antes - 1])) --antes;
            const bool tabelaDoInsert = antes > 0 && IsKw(out[antes - 1], "INTO");
            const bool callFollows = !tabelaDoInsert && last + 1 < v.size() && v[last + 1].k == K::Group;
            // "S.SEQ_X.NEXTVAL" becomes nf_nextval('S.SEQ_X'): the sequence is passed as a text,
            // since SQLite has no sequence objects. The nf_ prefix also makes ReadsSessionState
            // notice it.
            if (parts.size() == 3 && (parts[2] == QLatin1String("NEXTVAL") || parts[2] == QLatin1String("CURRVAL"))) {
                out.push_back(Raw(QStringLiteral("%1('%2.%3')")
                                      .arg(parts[2] == QLatin1String("NEXTVAL") ? QStringLiteral("nf_nextval")
                                                                                : QStringLiteral("nf_currval"),
                                           parts[0], parts[1])));
            } else if (parts.size() == 3 && parts[1].startsWith(QLatin1String("PKG_"))) {
                // A packaged function such as "S.PKG_A.F(x)" becomes "S__PKG_A__F(x)". The double
                // underscore is the same joint RoutineFunctionName uses, and IsRoutineCall
                // recognises a routine by it, so the three must stay in step.
                out.push_back(Ident(parts.join(QLatin1String("__"))));
                if (!callFollows) out.push_back(EmptyGroup());
            } else if (parts.size() == 3) {
                // "S.T.COL" becomes "S.T".COL with schema and table inside one pair of quotes: to
                // SQLite the table's name is a single identifier that contains a dot.
                out.push_back(Node{K::QIdent, QLatin1Char('"') + parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('"'), {}});
                out.push_back(Node{K::Dot, QStringLiteral("."), {}});
                out.push_back(Ident(parts[2]));
            } else if (callFollows || parts[1].startsWith(QLatin1String("PKG_"))) {
                // Two parts followed by parentheses are a function of the schema: "S.F(x)" becomes
                // "S__F(x)". A name with the package prefix is treated as a call even without
                // parentheses and is given empty ones.
                out.push_back(Ident(parts.join(QLatin1String("__"))));
                if (!callFollows) out.push_back(EmptyGroup());
            } else {
                out.push_back(Node{K::QIdent, QLatin1Char('"') + parts.join(QLatin1Char('.')) + QLatin1Char('"'), {}});
            }
            i = last;
            continue;
        }
        // CURRENT_DATE is the session's date and time; the session runs at the server's offset.
        if (!afterDot && (IsKw(n, "SYSDATE") || IsKw(n, "SYSTIMESTAMP") || IsKw(n, "CURRENT_DATE"))) {
            out.push_back(Raw(QStringLiteral("nf_sysdate()")));
            continue;
        }
        // The session of the stand-in runs at Brasília's offset.
        if (!afterDot && IsKw(n, "SESSIONTIMEZONE")) {
            out.push_back(Raw(QStringLiteral("'-03:00'")));
            continue;
        }
        // A dot after the word makes it a qualifier, as in "USER.COL", and then it is left alone.
        // The same holds for UID below.
        if (!afterDot && IsKw(n, "USER") && !(i + 1 < v.size() && v[i + 1].k == K::Dot)) {
            out.push_back(Raw(QStringLiteral("nf_user()")));
            continue;
        }
        if (!afterDot && IsKw(n, "UID") && !(i + 1 < v.size() && v[i + 1].k == K::Dot)) {
            out.push_back(Raw(QStringLiteral("nf_uid()")));
            continue;
        }
        // Has to happen before ProcessQueries and the other passes that split at set operators,
        // because those look for EXCEPT and not for MINUS.
        if (IsKw(n, "MINUS")) {
            out.push_back(Ident(QStringLiteral("EXCEPT")));
            continue;
        }
        out.push_back(std::move(n));
    }
    v = std::move(out);
}

// ---------------------------------------------------------------- LISTAGG

bool IsSubquery(const Node& g)
{
    if (g.k != K::Group) return false;
    // The first significant word decides. A group that opens with a further parenthesis is
    // therefore not a subquery itself, though the group inside it can be.
    const size_t f = NextSig(g.kids, 0);
    return f < g.kids.size() && IsKw(g.kids[f], "SELECT");
}

// Splits a group's contents at its top-level commas.
std::vector<Range> Arguments(const Nodes& kids)
{
    // The end of the list acts as a last comma, so n commas give n + 1 ranges. An empty list gives
    // one empty range, which is why callers may read the first element without a test. Commas of
    // nested calls sit inside their own groups and do not split.
    std::vector<Range> out;
    size_t start = 0;
    for (size_t i = 0; i <= kids.size(); ++i) {
        if (i == kids.size() || kids[i].k == K::Comma) {
            out.push_back({start, i});
            start = i + 1;
        }
    }
    return out;
}

// LISTAGG(x [, sep]) WITHIN GROUP (ORDER BY k [ASC|DESC]) becomes the stand-in's
// aggregate nf_listagg(x, sep, k, descending), which orders by k before joining.
void RewriteListagg(Nodes& v)
{
    for (size_t i = 0; i < v.size(); ++i) {
        if (!IsKw(v[i], "LISTAGG")) continue;
        const size_t args = NextSig(v, i + 1);
        // Without parentheses after it the word is a plain name and is left as it is.
        if (args >= v.size() || v[args].k != K::Group) continue;
        const size_t within = NextSig(v, args + 1);
        const size_t group = NextSig(v, within + 1);
        const size_t order = NextSig(v, group + 1);
        // The three lookups above may have run past the end of the list. The size is tested before
        // each node is read, and short-circuiting keeps a missing part from being indexed.
        if (within >= v.size() || !IsKw(v[within], "WITHIN") || group >= v.size() || !IsKw(v[group], "GROUP") ||
            order >= v.size() || v[order].k != K::Group)
            Unsupported(QStringLiteral("LISTAGG without WITHIN GROUP (ORDER BY ...)"));
        const size_t over = NextSig(v, order + 1);
        if (over < v.size() && IsKw(v[over], "OVER")) Unsupported(QStringLiteral("LISTAGG ... OVER (...)"));
        const Nodes& a = v[args].kids;
        const size_t firstArg = NextSig(a, 0);
        if (firstArg < a.size() && (IsKw(a[firstArg], "DISTINCT") || IsKw(a[firstArg], "ALL")))
            Unsupported(QStringLiteral("LISTAGG(DISTINCT ...)"));
        const std::vector<Range> parts = Arguments(a);
        if (parts.size() > 2) Unsupported(QStringLiteral("LISTAGG ... ON OVERFLOW or with more than two arguments"));
        // ORDER BY k [ASC|DESC]
        const Nodes& o = v[order].kids;
        size_t p = NextSig(o, 0);
        if (p >= o.size() || !IsKw(o[p], "ORDER")) Unsupported(QStringLiteral("LISTAGG WITHIN GROUP without ORDER BY"));
        p = NextSig(o, p + 1);
        if (p >= o.size() || !IsKw(o[p], "BY")) Unsupported(QStringLiteral("LISTAGG WITHIN GROUP without ORDER BY"));
        // Used to count the keys only; the key itself is copied separately below, so that the
        // direction word can be cut from it.
        const std::vector<Range> keys = Arguments(Nodes(o.begin() + static_cast<long>(p) + 1, o.end()));
        if (keys.size() != 1) Unsupported(QStringLiteral("LISTAGG ordered by more than one key"));
        Nodes key(o.begin() + static_cast<long>(p) + 1, o.end());
        bool descending = false;
        long last = PrevSig(key, static_cast<long>(key.size()) - 1);
        if (last >= 0 && (IsKw(key[static_cast<size_t>(last)], "ASC") || IsKw(key[static_cast<size_t>(last)], "DESC"))) {
            descending = IsKw(key[static_cast<size_t>(last)], "DESC");
            // Cuts from the direction word to the end, trailing spaces included, and leaves the
            // bare expression. No direction word means ascending, as in Oracle.
            key.erase(key.begin() + last, key.end());
        }
        for (const Node& k : key)
            if (IsKw(k, "NULLS")) Unsupported(QStringLiteral("LISTAGG ordered with NULLS FIRST/LAST"));
        Node call;
        call.k = K::Group;
        call.kids = Nodes(a.begin() + static_cast<long>(parts[0].from), a.begin() + static_cast<long>(parts[0].to));
        call.kids.push_back(Node{K::Comma, QStringLiteral(","), {}});
        if (parts.size() == 2) call.kids.insert(call.kids.end(), a.begin() + static_cast<long>(parts[1].from), a.begin() + static_cast<long>(parts[1].to));
        else call.kids.push_back(Raw(QStringLiteral("NULL")));
        call.kids.push_back(Node{K::Comma, QStringLiteral(","), {}});
        call.kids.insert(call.kids.end(), key.begin(), key.end());
        // The direction travels as a number. LISTAGG(N, ';') WITHIN GROUP (ORDER BY K DESC) ends
        // as nf_listagg(N, ';', K , 1); with ASC or no direction the last argument is 0.
        call.kids.push_back(Raw(descending ? QStringLiteral(", 1") : QStringLiteral(", 0")));
        v[i] = Ident(QStringLiteral("nf_listagg"));
        // Replaces the list that the arguments above were copied from, so it has to come after the
        // copying. The erase that follows then removes WITHIN, GROUP and the ORDER BY group, which
        // the new call has absorbed.
        v[args] = std::move(call);
        v.erase(v.begin() + static_cast<long>(args) + 1, v.begin() + static_cast<long>(order) + 1);
    }
}

// ---------------------------------------------------------------- DECODE

// Oracle works out only the branch of a DECODE it returns; as an SQLite function every
// argument runs first. A search's columns look up what is open of each title and an
// index's rate on the day in branches most titles never take, so where a branch runs a
// routine or a subquery the call becomes a CASE that runs only the branch chosen, with
// DECODE's own comparison and the same result (an empty text as null). NVL stays a
// function: Oracle works out both of its arguments, so a routine that fails in its
// second one fails the statement even where the first is not null.

bool IsRoutineCall(const Nodes& v, size_t i)
{
    // Recognises a routine by the double underscore RewriteNames puts between the parts of its
    // name, so it works only on levels where that pass has run. The parentheses tell the call from
    // a column with such a name.
    return v[i].k == K::Ident && v[i].text.contains(QLatin1String("__")) && NextSig(v, i + 1) < v.size() &&
           v[NextSig(v, i + 1)].k == K::Group;
}

// A routine call or a subquery anywhere in [from,to): work worth not doing.
bool RunsWork(const Nodes& v, size_t from, size_t to)
{
    // Goes down into groups, so work hidden in an argument of another function, as in NVL(S__F(x),
    // 0), is found as well.
    for (size_t i = from; i < to && i < v.size(); ++i) {
        if (IsRoutineCall(v, i) || IsSubquery(v[i])) return true;
        if (v[i].k == K::Group && RunsWork(v[i].kids, 0, v[i].kids.size())) return true;
    }
    return false;
}

// A sequence's NEXTVAL moves once for every row whichever branch is returned, as the
// function form has it; the user's and the clock's values are read at each evaluation.
bool ReadsSessionState(const Nodes& v, size_t from, size_t to)
{
    // Any name that starts with nf_ counts as session state unless it is excepted here. A new nf_
    // helper that depends on its arguments alone needs an exception of its own; without one, a
    // DECODE that contains it stays in its function form. That is still a correct result, but all
    // the branches are worked out.
    for (size_t i = from; i < to && i < v.size(); ++i) {
        const Node& n = v[i];
        if ((n.k == K::Raw || n.k == K::Ident) && n.text.startsWith(QLatin1String("nf_"), Qt::CaseInsensitive) &&
            !n.text.startsWith(QLatin1String("nf_listagg"), Qt::CaseInsensitive) &&
            !n.text.startsWith(QLatin1String("nf_decode_eq"), Qt::CaseInsensitive))
            return true;
        if (IsKw(n, "RANDOM")) return true;
        if (n.k == K::Group && ReadsSessionState(n.kids, 0, n.kids.size())) return true;
    }
    return false;
}

void Append(Nodes& out, const Nodes& v, Range r)
{
    // The target must be a different list from the source, since inserting a vector's own elements
    // through its iterators is not allowed.
    out.insert(out.end(), v.begin() + static_cast<long>(r.from), v.begin() + static_cast<long>(r.to));
}

bool IsNullLiteral(const Nodes& v, Range r)
{
    // Accepts both the word NULL as written and the Raw node that RewriteNames makes of an empty
    // literal. Anything significant after it within the range, as in "NULL + 1", makes it an
    // expression.
    const size_t i = NextSig(v, r.from);
    if (i >= r.to) return false;
    if (NextSig(v, i + 1) < r.to) return false;
    return IsKw(v[i], "NULL") || (v[i].k == K::Raw && v[i].text == QLatin1String("NULL"));
}

void RewriteLazyDecode(Nodes& v)
{
    const Node comma{K::Comma, QStringLiteral(","), {}};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!IsKw(v[i], "DECODE")) continue;
        // After a dot the word is a member of something else and not Oracle's function.
        if (i > 0 && PrevSig(v, static_cast<long>(i) - 1) >= 0 && v[static_cast<size_t>(PrevSig(v, static_cast<long>(i) - 1))].k == K::Dot)
            continue;
        const size_t g = NextSig(v, i + 1);
        if (g >= v.size() || v[g].k != K::Group || IsSubquery(v[g])) continue;
        const Nodes& a = v[g].kids;
        const std::vector<Range> args = Arguments(a);
        // Keeps the function form wherever a sequence, the clock or the user is read, because a
        // CASE would work out such a value for the chosen branch alone.
        if (ReadsSessionState(a, 0, a.size())) continue;
        Node call;
        call.k = K::Group;
        // CASE WHEN nf_decode_eq(x, s1) THEN r1 ... ELSE d END: the compared value is
        // written once per search, so it must be one that reading twice gives alike.
        if (args.size() < 3 || IsNullLiteral(a, args[2]) || RunsWork(a, args[0].from, args[0].to)) continue;
        // No routine or subquery among the searches and results means that nothing is saved by a
        // CASE.
        if (!RunsWork(a, args[1].from, a.size())) continue;
        call.kids.push_back(Ident(QStringLiteral("CASE")));
        size_t k = 1;
        // Arguments go in pairs of search and result, and an odd one left over is the default.
        // DECODE(x, 1, a, 2, b, d) has six arguments: the loop takes pairs at 1 and 3 and stops at
        // 5, which becomes the ELSE. Without d there are five, nothing is left at 5, and the CASE
        // gives null.
        for (; k + 1 < args.size(); k += 2) {
            call.kids.push_back(Raw(QStringLiteral(" WHEN ")));
            call.kids.push_back(Ident(QStringLiteral("nf_decode_eq")));
            Node cmp;
            cmp.k = K::Group;
            Append(cmp.kids, a, args[0]);
            cmp.kids.push_back(comma);
            Append(cmp.kids, a, args[k]);
            call.kids.push_back(std::move(cmp));
            call.kids.push_back(Raw(QStringLiteral(" THEN ")));
            Append(call.kids, a, args[k + 1]);
        }
        if (k < args.size()) {
            call.kids.push_back(Raw(QStringLiteral(" ELSE ")));
            Append(call.kids, a, args[k]);
        }
        call.kids.push_back(Raw(QStringLiteral(" END")));
        // The CASE becomes the first argument of nullif and an empty text the second, which turns
        // an empty result into null. IsDate follows nullif into its first argument and a CASE into
        // its branches, so a date result is still recognised as one.
        call.kids.push_back(comma);
        call.kids.push_back(Raw(QStringLiteral("''")));
        v[i] = Ident(QStringLiteral("nullif"));
        // Comes last because the argument list read above belongs to the node that is replaced
        // here.
        v[g] = std::move(call);
    }
}

// ---------------------------------------------------------------- concatenation

// End (exclusive) of the operand that starts at i, or i when none starts there.
size_t OperandEnd(const Nodes& v, size_t i)
{
    // Returning the start unchanged is how "no operand here" is told; callers compare the result
    // with the position they passed in.
    if (i >= v.size()) return i;
    const Node& n = v[i];
    if (n.k == K::Str || n.k == K::Num || n.k == K::Param || n.k == K::Group) return i + 1;
    if (n.k == K::Raw) return i + 1;
    if (n.k == K::Ident && IsKw(n, "CASE")) {
        // Counts CASE against END so that a nested CASE does not end the outer one. The scan
        // starts at the opening word itself, which brings the depth to 1.
        int depth = 0;
        for (size_t j = i; j < v.size(); ++j) {
            if (IsKw(v[j], "CASE")) ++depth;
            else if (IsKw(v[j], "END") && --depth == 0) return j + 1;
        }
        Unsupported(QStringLiteral("CASE without END"));
    }
    if (n.k == K::Ident || n.k == K::QIdent) {
        static const char* keywords[] = {"SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "THEN", "ELSE", "WHEN", "AS",
                                         "ON", "IN", "IS", "LIKE", "BETWEEN", "BY", "END", "NULL", "DISTINCT", "SET",
                                         "VALUES", "INTO", "HAVING", "UNION", "EXCEPT", "INTERSECT", "EXISTS"};
        // These words separate expressions and cannot begin one, so a position holding one has no
        // operand. NULL is the exception: it is a value and takes one node.
        if (n.k == K::Ident) {
            for (const char* kw : keywords)
                if (IsKw(n, kw)) return IsKw(n, "NULL") ? i + 1 : i;
        }
        // Steps over ".name" pairs, so "A.B.C" is one operand, and then over a group directly
        // after it. "A.F(x)" covers four nodes: name, dot, name, group. A column with the "(+)"
        // mark is covered in the same way.
        size_t j = i + 1;
        while (j + 1 < v.size() && v[j].k == K::Dot && (v[j + 1].k == K::Ident || v[j + 1].k == K::QIdent)) j += 2;
        if (j < v.size() && v[j].k == K::Group) ++j;
        return j;
    }
    return i;
}

void RewriteConcat(Nodes& v)
{
    // Oracle reads a null operand of "||" as an empty text, and gives null when the whole result
    // is empty; SQLite gives null as soon as one operand is null. So "A || '-'" becomes
    // nullif(ifnull(A,'') || '-',''): a null A gives "-", while "A || B" with both null gives
    // null.
    Nodes out;
    size_t i = 0;
    while (i < v.size()) {
        if (!Sig(v[i])) { out.push_back(v[i]); ++i; continue; }
        const size_t end = OperandEnd(v, i);
        if (end == i) { out.push_back(v[i]); ++i; continue; }
        size_t op = NextSig(v, end);
        if (op >= v.size() || !IsOp(v[op], "||")) {
            for (size_t j = i; j < end; ++j) out.push_back(v[j]);
            i = end;
            continue;
        }
        // A chain: operand || operand || ... ; the operands stay nodes of this level.
        size_t cur = i, curEnd = end;
        out.push_back(Raw(QStringLiteral("nullif(")));
        for (bool first = true;; first = false) {
            if (!first) out.push_back(Raw(QStringLiteral(" || ")));
            // A string literal needs no ifnull: RewriteNames has already turned the empty one into
            // NULL, so a literal that is still a string token has text in it.
            const bool literal = v[cur].k == K::Str;
            if (!literal) out.push_back(Raw(QStringLiteral("ifnull(")));
            for (size_t j = cur; j < curEnd; ++j) out.push_back(v[j]);
            if (!literal) out.push_back(Raw(QStringLiteral(",'')")));
            op = NextSig(v, curEnd);
            if (op >= v.size() || !IsOp(v[op], "||")) break;
            cur = NextSig(v, op + 1);
            curEnd = OperandEnd(v, cur);
            // Nothing recognisable follows the operator, either because the text ends or because
            // the operand starts with something like a sign. Wrapping part of such an expression
            // would change its meaning, so it is refused.
            if (curEnd == cur) Unsupported(QStringLiteral("a concatenation operand that is not a simple expression"));
        }
        out.push_back(Raw(QStringLiteral(",'')")));
        i = curEnd;
    }
    v = std::move(out);
}

// ---------------------------------------------------------------- number against text

bool IsComparison(const Node& n)
{
    for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">="})
        if (IsOp(n, op)) return true;
    return false;
}

// An operand whose value carries no column affinity in SQLite: a call ("TRUNC(...)") or an
// expression in parentheses. A column needs nothing: SQLite converts the literal by the
// column's own type, as Oracle converts it by the column's.
bool OperandWithoutAffinity(const Nodes& v, size_t i, size_t end)
{
    // A single node counts when it is a parenthesised expression; a longer operand counts when it
    // ends in a group, which makes it a call. Plain and qualified columns end in a name, and CASE
    // ends in END, so they do not count.
    if (end <= i) return false;
    if (end == i + 1) return v[i].k == K::Group && !IsSubquery(v[i]) && !IsOuterMark(v[i]);
    // "B.TIPO(+)" is a column with the outer-join mark, not a call.
    return (v[i].k == K::Ident || v[i].k == K::QIdent) && v[end - 1].k == K::Group && !IsSubquery(v[end - 1]) &&
           !IsOuterMark(v[end - 1]);
}

// Writes the operand a second time inside the helper: TRUNC(X) = '1501' becomes TRUNC(X) =
// nf_ora_lit(TRUNC(X), '1501'). The helper needs the operand's value to decide whether the literal
// is to be a number.
Node TextLiteralAgainst(const Nodes& v, size_t from, size_t to, const Node& literal)
{
    return Raw(QStringLiteral("nf_ora_lit(") + EmitRange(v, from, to) + QStringLiteral(", ") + literal.text + QLatin1Char(')'));
}

// Oracle compares a number with a text by turning the text into a number: "TRUNC(x) IN
// ('1501', '2501')" holds for 1501. SQLite compares a value without affinity by its storage
// class, where a number never equals a text, so each text literal compared with such an
// operand goes through nf_ora_lit, which gives it as a number when the operand's value is
// one and the literal reads as a number, and as the text otherwise.
void RewriteTextLiteralComparisons(Nodes& v)
{
    for (size_t i = 0; i < v.size(); ++i) {
        if (!Sig(v[i])) continue;
        if (v[i].k != K::Ident && v[i].k != K::QIdent && v[i].k != K::Group) continue;
        const size_t end = OperandEnd(v, i);
        if (end <= i) continue;
        if (!OperandWithoutAffinity(v, i, end)) {
            // The last node of the operand; the loop's own increment then moves to the node after
            // it. Without this the names and arguments inside the operand would be examined as
            // operands themselves.
            i = end - 1;
            continue;
        }
        size_t k = NextSig(v, end);
        if (k < v.size() && IsComparison(v[k])) {
            const size_t lit = NextSig(v, k + 1);
            if (lit < v.size() && v[lit].k == K::Str) v[lit] = TextLiteralAgainst(v, i, end, v[lit]);
        } else {
            // NOT is stepped over so that NOT IN is handled like IN. The literals are nodes of the
            // list's own group, which was rewritten earlier, but the operand they are compared
            // with is known only at this level. Empty literals are already NULL there and stay so.
            if (k < v.size() && IsKw(v[k], "NOT")) k = NextSig(v, k + 1);
            if (k < v.size() && IsKw(v[k], "IN")) {
                const size_t g = NextSig(v, k + 1);
                if (g < v.size() && v[g].k == K::Group && !IsSubquery(v[g])) {
                    Node& lista = v[g];
                    for (Node& item : lista.kids)
                        if (item.k == K::Str) item = TextLiteralAgainst(v, i, end, item);
                }
            }
        }
        i = end - 1;
    }
}

// ---------------------------------------------------------------- queries

// Splits [from,to) at top-level AND, keeping BETWEEN x AND y together.
std::vector<Range> Conjuncts(const Nodes& v, size_t from, size_t to)
{
    std::vector<Range> out;
    size_t start = from;
    bool inBetween = false;
    for (size_t i = from; i < to; ++i) {
        // The first AND after a BETWEEN belongs to it. "A BETWEEN 1 AND 5 AND B = 2" gives two
        // ranges, "A BETWEEN 1 AND 5" and "B = 2". The last range is added after the loop, so the
        // result has at least one element.
        if (IsKw(v[i], "BETWEEN")) inBetween = true;
        else if (IsKw(v[i], "AND")) {
            if (inBetween) { inBetween = false; continue; }
            out.push_back({start, i});
            start = i + 1;
        }
    }
    out.push_back({start, to});
    return out;
}

bool RangeHas(const Nodes& v, Range r, const char* kw)
{
    // Looks at this level alone; a word inside parentheses is not found.
    for (size_t i = r.from; i < r.to; ++i)
        if (IsKw(v[i], kw)) return true;
    return false;
}

QString Trimmed(const Nodes& v, Range r) { return EmitRange(v, r.from, r.to).trimmed(); }

// One entry of a comma-separated FROM list: its nodes, alias included, and the name that "(+)"
// marks refer to it by.
struct FromItem {
    Range r;
    QString alias; // upper case
};

// For a quoted table this leaves the dotted name, schema and table together; a name without quotes
// comes back as it was.
QString Unquote(const QString& s)
{
    if (s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))) return s.mid(1, s.size() - 2);
    return s;
}

// Rewrites one SELECT of a level: [from,to) starts at the SELECT keyword.
// ROWNUM inside the groups of [from,to) that are not subqueries of their own.
bool NestedRownum(const Nodes& v, size_t from, size_t to)
{
    for (size_t i = from; i < to && i < v.size(); ++i) {
        if (v[i].k != K::Group || IsSubquery(v[i])) continue;
        for (const Node& k : v[i].kids)
            if (IsKw(k, "ROWNUM")) return true;
        if (NestedRownum(v[i].kids, 0, v[i].kids.size())) return true;
    }
    return false;
}

bool AnyRownum(const Nodes& v, size_t from, size_t to)
{
    // Covers the words of the level itself, which NestedRownum leaves out, and then the groups
    // below it.
    for (size_t i = from; i < to && i < v.size(); ++i)
        if (IsKw(v[i], "ROWNUM")) return true;
    return NestedRownum(v, from, to);
}

// ROWNUM as a value of the select list: the row's number as rows come, before any
// ordering, which is what row_number() over the unordered rows gives.
void NumberRows(Nodes& v, size_t from, size_t to)
{
    for (size_t i = from; i < to && i < v.size(); ++i) {
        if (IsKw(v[i], "ROWNUM")) v[i] = Raw(QStringLiteral("row_number() OVER ()"));
        else if (v[i].k == K::Group && !IsSubquery(v[i])) NumberRows(v[i].kids, 0, v[i].kids.size());
    }
}

// The names of the columns a select list gives; star is set for "*" or "x.*".
QStringList SelectNames(const Nodes& v, size_t from, size_t to, bool& star)
{
    // A column's name is the last significant word of its item: "A.DT_X" gives DT_X and "SUM(V)
    // TOTAL" gives TOTAL. An item that ends in a parenthesis or a number has no name to order by
    // and adds none.
    QStringList names;
    star = false;
    size_t start = from;
    for (size_t i = from; i <= to; ++i) {
        if (i < to && v[i].k != K::Comma) continue;
        std::vector<const Node*> sig;
        for (size_t j = start; j < i; ++j)
            if (Sig(v[j])) sig.push_back(&v[j]);
        start = i + 1;
        if (sig.empty()) continue;
        const Node* last = sig.back();
        if (IsOp(*last, "*")) { star = true; continue; }
        if (last->k == K::Ident || last->k == K::QIdent) names << Unquote(last->text).toUpper();
    }
    return names;
}

Nodes ProcessSelect(const Nodes& input, size_t from, size_t to, bool compound)
{
    // Works on a copy of the level. The ROWNUM step below replaces nodes one for one and inserts
    // nothing, so the clause positions found here remain valid until the result is put together.
    Nodes v = input;
    // Clause keywords of this level.
    long fromKw = -1, whereKw = -1, clauseAfterWhere = -1, orderKw = -1, forKw = -1;
    // Subqueries are closed groups at this level, so the keywords found belong to this SELECT. The
    // first FROM and the first WHERE count, and for ORDER the last one.
    for (size_t i = from; i < to; ++i) {
        const Node& n = v[i];
        if (n.k != K::Ident) continue;
        if (IsKw(n, "CONNECT") || IsKw(n, "START")) {
            const size_t nx = NextSig(v, i + 1);
            if (nx < to && (IsKw(v[nx], "BY") || IsKw(v[nx], "WITH"))) Unsupported(QStringLiteral("CONNECT BY / START WITH"));
        }
        if (IsKw(n, "FROM") && fromKw < 0) fromKw = static_cast<long>(i);
        else if (IsKw(n, "WHERE") && whereKw < 0) whereKw = static_cast<long>(i);
        else if ((IsKw(n, "GROUP") || IsKw(n, "HAVING") || IsKw(n, "ORDER")) && clauseAfterWhere < 0 &&
                 static_cast<long>(i) > std::max(whereKw, fromKw))
            clauseAfterWhere = static_cast<long>(i);
        if (IsKw(n, "ORDER")) orderKw = static_cast<long>(i);
        if (IsKw(n, "FOR")) {
            const size_t nx = NextSig(v, i + 1);
            if (nx < to && IsKw(v[nx], "UPDATE")) forKw = static_cast<long>(i);
        }
    }
    size_t end = forKw >= 0 ? static_cast<size_t>(forKw) : to; // FOR UPDATE: one writer, nothing to lock
    // Without GROUP, HAVING or ORDER the WHERE clause runs to the end of the query, or to FOR
    // UPDATE where that is cut off.
    if (clauseAfterWhere < 0 || clauseAfterWhere > static_cast<long>(end)) clauseAfterWhere = static_cast<long>(end);

    // ROWNUM in the select list numbers the rows; in a WHERE conjunct of its own it
    // limits them; anywhere else it has no SQLite meaning.
    const size_t listFrom = from + 1, listTo = fromKw >= 0 ? static_cast<size_t>(fromKw) : end;
    bool numbered = false;
    if (AnyRownum(v, listFrom, listTo)) {
        // The replacement, row_number(), is worked out after grouping, while ROWNUM counts the
        // rows before it, so the numbers would differ.
        for (size_t i = from; i < end; ++i)
            if (IsKw(v[i], "GROUP") || IsKw(v[i], "DISTINCT") || IsKw(v[i], "UNIQUE"))
                Unsupported(QStringLiteral("ROWNUM in the select list of a grouped or DISTINCT query"));
        NumberRows(v, listFrom, listTo);
        numbered = true;
    }
    for (size_t i = listTo; i < end; ++i) {
        const bool inWhere = whereKw >= 0 && static_cast<long>(i) > whereKw && static_cast<long>(i) < clauseAfterWhere;
        if (IsKw(v[i], "ROWNUM") && !inWhere) Unsupported(QStringLiteral("ROWNUM outside the WHERE clause and the select list"));
        // Tests one node at a time. In the WHERE clause the same test is left to the loop over the
        // conditions, which can give a more exact refusal.
        if (!inWhere && v[i].k == K::Group && !IsSubquery(v[i]) && NestedRownum(v, i, i + 1))
            Unsupported(QStringLiteral("ROWNUM inside an expression outside the select list"));
    }

    // The ROWNUM limit and the "(+)" joins are both read from WHERE conditions, so without a WHERE
    // nothing further needs rewriting.
    if (whereKw < 0) {
        Nodes out(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(end));
        return out;
    }

    const size_t wFrom = static_cast<size_t>(whereKw) + 1, wTo = static_cast<size_t>(clauseAfterWhere);
    std::vector<Range> conj = Conjuncts(v, wFrom, wTo);
    // A condition that turns into a LIMIT or into the ON of a join is switched off here and left
    // out when the WHERE clause is written again.
    std::vector<bool> keep(conj.size(), true);
    QString limit;

    // ROWNUM limits.
    for (size_t c = 0; c < conj.size(); ++c) {
        if (NestedRownum(v, conj[c].from, conj[c].to))
            Unsupported(QStringLiteral("a ROWNUM condition other than ROWNUM <= n, ROWNUM < n or ROWNUM = 1"));
        if (!RangeHas(v, conj[c], "ROWNUM")) continue;
        std::vector<const Node*> sig;
        for (size_t i = conj[c].from; i < conj[c].to; ++i)
            if (Sig(v[i])) sig.push_back(&v[i]);
        // Exactly ROWNUM, an operator and a value; anything longer is an expression no LIMIT can
        // stand for.
        if (sig.size() != 3) Unsupported(QStringLiteral("a ROWNUM condition other than ROWNUM <= n, ROWNUM < n or ROWNUM = 1"));
        const Node* lhs = sig[0];
        const Node* op = sig[1];
        const Node* rhs = sig[2];
        QString opText = op->text;
        // With the value on the left the comparison is turned round: "10 >= ROWNUM" is read as
        // "ROWNUM <= 10". The "?" set for the remaining operators matches no case below and so
        // leads to the refusal.
        if (!IsKw(*lhs, "ROWNUM")) {
            std::swap(lhs, rhs);
            if (opText == QLatin1String(">=")) opText = QStringLiteral("<=");
            else if (opText == QLatin1String(">")) opText = QStringLiteral("<");
            else if (opText != QLatin1String("=")) opText = QStringLiteral("?");
        }
        if (!IsKw(*lhs, "ROWNUM") || (rhs->k != K::Num && rhs->k != K::Param))
            Unsupported(QStringLiteral("a ROWNUM condition other than ROWNUM <= n, ROWNUM < n or ROWNUM = 1"));
        // SQLite accepts a LIMIT after the last SELECT of a compound and applies it to the whole,
        // while Oracle's condition limits its own part.
        if (compound) Unsupported(QStringLiteral("ROWNUM inside UNION, INTERSECT or MINUS"));
        if (numbered) Unsupported(QStringLiteral("ROWNUM in the select list together with a ROWNUM limit"));
        if (!limit.isEmpty()) Unsupported(QStringLiteral("two ROWNUM conditions in one query"));
        // "ROWNUM < 10" gives LIMIT 9, and with a parameter the subtraction is left to SQLite, as
        // in ":N - 1". "ROWNUM = 1" gives one row. "ROWNUM = 2" gives LIMIT 0, because Oracle
        // numbers a row only once it passes and so no row ever reaches 2.
        if (opText == QLatin1String("<=")) limit = rhs->text;
        else if (opText == QLatin1String("<")) limit = rhs->k == K::Num ? QString::number(rhs->text.toLongLong() - 1) : rhs->text + QStringLiteral(" - 1");
        else if (opText == QLatin1String("=") && rhs->k == K::Num) limit = rhs->text.toLongLong() == 1 ? QStringLiteral("1") : QStringLiteral("0");
        else Unsupported(QStringLiteral("a ROWNUM condition other than ROWNUM <= n, ROWNUM < n or ROWNUM = 1"));
        keep[c] = false;
    }

    // Outer joins "(+)": the table whose column carries the mark joins on the marked conditions.
    struct Outer {
        QString alias;
        QStringList conditions;
    };
    std::vector<Outer> outers;
    for (size_t c = 0; c < conj.size(); ++c) {
        QString alias;
        bool marked = false;
        for (size_t i = conj[c].from; i < conj[c].to; ++i) {
            if (!IsOuterMark(v[i])) continue;
            marked = true;
            // The mark has to follow "alias.column", so a dot and a qualifier must stand before
            // the column. The qualifier names the optional table; a bare column does not tell
            // which table that is.
            const long col = PrevSig(v, static_cast<long>(i) - 1);
            if (col < 2 || v[static_cast<size_t>(col)].k != K::Ident || v[static_cast<size_t>(col) - 1].k != K::Dot)
                Unsupported(QStringLiteral("(+) on a column without its table alias"));
            const QString a = Unquote(v[static_cast<size_t>(col) - 2].text).toUpper();
            if (!alias.isEmpty() && alias != a) Unsupported(QStringLiteral("(+) on two tables in one condition"));
            alias = a;
        }
        if (!marked) continue;
        if (RangeHas(v, conj[c], "OR")) Unsupported(QStringLiteral("(+) inside an OR condition"));
        QString cond;
        for (size_t i = conj[c].from; i < conj[c].to; ++i)
            if (!IsOuterMark(v[i])) cond += EmitNode(v[i]);
        auto it = std::find_if(outers.begin(), outers.end(), [&](const Outer& o) { return o.alias == alias; });
        // Conditions for the same table are gathered, wherever they stand in the WHERE. "A.ID =
        // B.ID(+) AND B.T(+) = 1" gives one join of B on "A.ID = B.ID AND B.T = 1". Left in the
        // WHERE, the second one would drop the rows that have no match.
        if (it == outers.end()) outers.push_back({alias, {cond.trimmed()}});
        else it->conditions << cond.trimmed();
        keep[c] = false;
    }

    QString fromText;
    if (!outers.empty()) {
        if (fromKw < 0 || fromKw > whereKw) Unsupported(QStringLiteral("(+) without a FROM list"));
        const size_t fFrom = static_cast<size_t>(fromKw) + 1, fTo = static_cast<size_t>(whereKw);
        std::vector<FromItem> items;
        size_t start = fFrom;
        for (size_t i = fFrom; i <= fTo; ++i) {
            if (i < fTo && IsKw(v[i], "JOIN")) Unsupported(QStringLiteral("(+) together with JOIN"));
            if (i == fTo || v[i].k == K::Comma) {
                FromItem item{{start, i}, {}};
                // The last significant node of an item is its alias, or the table's own name when
                // it has none. For a quoted schema and table the part after the last dot is used,
                // since that is how columns refer to the table.
                long last = PrevSig(v, static_cast<long>(i) - 1);
                if (last < static_cast<long>(start)) Unsupported(QStringLiteral("an empty FROM item"));
                const Node& ln = v[static_cast<size_t>(last)];
                item.alias = Unquote(ln.text).toUpper();
                if (ln.k == K::QIdent && ln.text.contains(QLatin1Char('.'))) item.alias = item.alias.section(QLatin1Char('.'), -1);
                items.push_back(item);
                start = i + 1;
            }
        }
        QStringList required;
        QStringList joins;
        std::vector<bool> used(outers.size(), false);
        // Unmarked tables are listed first and the joins after them, both in the order of the FROM
        // list, so an ON can refer to any unmarked table. "FROM A, B WHERE A.ID = B.ID(+)" gives
        // "A LEFT JOIN B ON A.ID = B.ID".
        for (const FromItem& item : items) {
            auto it = std::find_if(outers.begin(), outers.end(), [&](const Outer& o) { return o.alias == item.alias; });
            if (it == outers.end()) required << Trimmed(v, item.r);
            else {
                used[static_cast<size_t>(it - outers.begin())] = true;
                joins << QStringLiteral("LEFT JOIN %1 ON %2").arg(Trimmed(v, item.r), it->conditions.join(QLatin1String(" AND ")));
            }
        }
        // The conditions on this alias have already been taken out of the WHERE; going on without
        // a table to join them to would lose them silently.
        for (size_t o = 0; o < outers.size(); ++o)
            if (!used[o]) Unsupported(QStringLiteral("(+) on %1, which is not in the FROM list").arg(outers[o].alias));
        if (required.isEmpty()) Unsupported(QStringLiteral("(+) on every table of the FROM list"));
        fromText = QStringLiteral(" ") + required.join(QLatin1String(", ")) + QLatin1Char(' ') + joins.join(QLatin1Char(' ')) + QLatin1Char(' ');
    }

    bool anyDropped = std::find(keep.begin(), keep.end(), false) != keep.end();
    Nodes out;
    // No condition was taken out, so the nodes are passed on as they are, apart from numbered rows
    // and a dropped FOR UPDATE.
    if (!anyDropped) {
        out.assign(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(end));
        return out;
    }
    // Oracle takes the ROWNUM limit before it orders: the limited rows are ordered
    // outside, by the columns the query gives.
    const bool ordered = !limit.isEmpty() && orderKw > whereKw;
    // When the limit has to come before the order, the inner query ends where ORDER begins and the
    // ordering is rebuilt outside it.
    const size_t innerEnd = ordered ? static_cast<size_t>(orderKw) : end;
    QString outerOrder;
    if (ordered) {
        bool star = false;
        const QStringList names = SelectNames(v, listFrom, listTo, star);
        size_t by = NextSig(v, static_cast<size_t>(orderKw) + 1);
        if (by >= end || !IsKw(v[by], "BY")) Unsupported(QStringLiteral("ORDER without BY"));
        QStringList terms;
        size_t start = by + 1;
        for (size_t i = by + 1; i <= end; ++i) {
            if (i < end && v[i].k != K::Comma) continue;
            std::vector<const Node*> sig;
            for (size_t j = start; j < i; ++j)
                if (Sig(v[j])) sig.push_back(&v[j]);
            start = i + 1;
            QString suffix;
            // Takes the direction and null-order words off the end one at a time and puts each in
            // front of the last. "X DESC NULLS LAST" leaves X and the suffix " DESC NULLS LAST",
            // in the original order.
            while (!sig.empty() && (IsKw(*sig.back(), "ASC") || IsKw(*sig.back(), "DESC") || IsKw(*sig.back(), "FIRST") ||
                                    IsKw(*sig.back(), "LAST") || IsKw(*sig.back(), "NULLS"))) {
                suffix.prepend(QLatin1Char(' ') + sig.back()->text);
                sig.pop_back();
            }
            QString column;
            // A column number stays as it is. A name loses its qualifier, because the tables'
            // aliases cannot be seen from outside the inner query.
            if (sig.size() == 1 && sig[0]->k == K::Num) column = sig[0]->text;
            else if (sig.size() == 1 && (sig[0]->k == K::Ident || sig[0]->k == K::QIdent)) column = Unquote(sig[0]->text).toUpper();
            else if (sig.size() == 3 && sig[1]->k == K::Dot && (sig[2]->k == K::Ident || sig[2]->k == K::QIdent))
                column = Unquote(sig[2]->text).toUpper();
            // The outer query sees just the columns the inner one gives, so a name has to be among
            // them. With a star the list is not known here and the name is accepted unchecked.
            if (column.isEmpty() || (sig[0]->k != K::Num && !star && !names.contains(column)))
                Unsupported(QStringLiteral("ROWNUM together with ORDER BY on something the query does not select"));
            terms << column + suffix;
        }
        outerOrder = QStringLiteral(" ORDER BY ") + terms.join(QLatin1String(", "));
        // Opens the wrapper that is closed together with the ordering at the end. "SELECT N FROM T
        // WHERE ROWNUM <= 5 ORDER BY N" becomes SELECT * FROM (SELECT N FROM T LIMIT 5) ORDER BY
        // N.
        out.push_back(Raw(QStringLiteral("SELECT * FROM (")));
    }
    // With rebuilt joins the copy stops after the FROM keyword, since the text made above replaces
    // the whole list; otherwise it runs up to the WHERE.
    const size_t headEnd = outers.empty() ? static_cast<size_t>(whereKw) : static_cast<size_t>(fromKw) + 1;
    for (size_t i = from; i < headEnd; ++i) out.push_back(v[i]);
    if (!outers.empty()) out.push_back(Raw(fromText));
    QStringList rest;
    for (size_t c = 0; c < conj.size(); ++c)
        if (keep[c]) rest << Trimmed(v, conj[c]);
    // The word WHERE is written again only when conditions remain. Conditions keep their order,
    // and joining them with AND restores what Conjuncts split.
    if (!rest.isEmpty()) out.push_back(Raw(QStringLiteral("WHERE ") + rest.join(QLatin1String(" AND ")) + QLatin1Char(' ')));
    // Copies grouping, and also the ordering when it is not moved outside. The LIMIT has to follow
    // both in SQLite.
    for (size_t i = wTo; i < innerEnd; ++i) out.push_back(v[i]);
    if (!limit.isEmpty()) out.push_back(Raw(QStringLiteral(" LIMIT ") + limit));
    if (ordered) out.push_back(Raw(QStringLiteral(")") + outerOrder));
    return out;
}

void ProcessLevel(Nodes& v);

void ProcessQueries(Nodes& v)
{
    // Find the SELECTs of this level and the set operators between them.
    std::vector<size_t> selects;
    // Holds for the whole level: one set operator makes each SELECT here part of a compound, which
    // rules out a ROWNUM limit in any of them.
    bool compound = false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (IsKw(v[i], "SELECT")) selects.push_back(i);
        if (IsKw(v[i], "UNION") || IsKw(v[i], "INTERSECT") || IsKw(v[i], "EXCEPT")) compound = true;
    }
    if (selects.empty()) return;
    // Whatever stands before the first SELECT, such as "INSERT INTO t" or a WITH clause, is copied
    // as it is. A level without a SELECT was left untouched above.
    Nodes out(v.begin(), v.begin() + static_cast<long>(selects[0]));
    for (size_t s = 0; s < selects.size(); ++s) {
        size_t end = s + 1 < selects.size() ? selects[s + 1] : v.size();
        // The part ends at the set operator before the next SELECT.
        size_t partEnd = end;
        if (s + 1 < selects.size()) {
            for (size_t i = selects[s]; i < end; ++i)
                if (IsKw(v[i], "UNION") || IsKw(v[i], "INTERSECT") || IsKw(v[i], "EXCEPT")) { partEnd = i; break; }
        }
        Nodes part = ProcessSelect(v, selects[s], partEnd, compound);
        out.insert(out.end(), part.begin(), part.end());
        // Copies the set operator and what follows it, such as ALL, up to the next SELECT.
        for (size_t i = partEnd; i < end; ++i) out.push_back(v[i]);
    }
    v = std::move(out);
}

// Oracle divides NUMBERs exactly (40 / 100 is 0.4); SQLite divides two integers as
// integers. A factor of 1.0 before every division keeps Oracle's result.
void RewriteDivision(Nodes& v)
{
    // "40 / 100" becomes "40 * 1.0 / 100". Both operators rank equally and are taken from left to
    // right, so 40.0 is divided by 100 and gives 0.4 where the integers would give 0.
    for (Node& n : v)
        if (IsOp(n, "/")) n = Raw(QStringLiteral("* 1.0 /"));
}

// "FROM TABLE(fn(a, b)) x": a table function of the database; SQLite reads the call itself
// as a table (the stand-in registers it as one), so the TABLE wrapper goes.
void RewriteTableFunctions(Nodes& v)
{
    for (size_t i = 0; i < v.size(); ++i) {
        if (!IsKw(v[i], "TABLE")) continue;
        const long antes = PrevSig(v, static_cast<long>(i) - 1);
        // Acts only where a table can stand: after FROM, JOIN or a comma. Elsewhere the word has
        // another meaning and is kept.
        if (antes < 0 || !(IsKw(v[static_cast<size_t>(antes)], "FROM") || IsKw(v[static_cast<size_t>(antes)], "JOIN") ||
                           v[static_cast<size_t>(antes)].k == K::Comma))
            continue;
        const size_t grupo = NextSig(v, i + 1);
        if (grupo >= v.size() || v[grupo].k != K::Group) continue;
        Nodes chamada;
        for (const Node& k : v[grupo].kids)
            if (Sig(k)) chamada.push_back(k);
        // The group's contents were rewritten before this level, so a qualified function is
        // already a single name here and the call is exactly two nodes, the name and its
        // arguments.
        if (chamada.size() != 2 || chamada[0].k != K::Ident || chamada[1].k != K::Group)
            Unsupported(QStringLiteral("TABLE(...) over anything but one function call"));
        v.erase(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(grupo) + 1);
        v.insert(v.begin() + static_cast<long>(i), chamada.begin(), chamada.end());
    }
}

// ---------------------------------------------------------------- forms Oracle does not have

// SQLite would run these and give an answer; the suite's database refuses them. The
// stand-in refuses them too, so that no statement works here that fails there.
const char* const kSqliteOnlyFunctions[] = {
    "IFNULL", "IIF", "GROUP_CONCAT", "STRING_AGG", "STRFTIME", "DATETIME", "JULIANDAY", "UNIXEPOCH", "DATE", "TIME",
    "PRINTF", "FORMAT", "TOTAL", "RANDOM", "RANDOMBLOB", "TYPEOF", "SUBSTRING", "CHAR", "HEX", "UNHEX", "UNICODE",
    "QUOTE", "ZEROBLOB", "LIKELY", "UNLIKELY", "LIKELIHOOD", "GLOB", "CHANGES", "TOTAL_CHANGES",
    "LAST_INSERT_ROWID", "SQLITE_VERSION"};

bool IsSqliteOnlyFunction(const Node& n)
{
    // Matches the name alone. The caller also requires parentheses after it, so a column called
    // DATE or TOTAL is not refused.
    if (n.k != K::Ident) return false;
    for (const char* f : kSqliteOnlyFunctions)
        if (IsKw(n, f)) return true;
    return n.text.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

bool HasTopLevelComma(const Node& group)
{
    for (const Node& k : group.kids)
        if (k.k == K::Comma) return true;
    return false;
}

// An operand of "||" that is a number Oracle would turn into text by the session's
// number format (decimal comma in Brazil): a decimal literal, arithmetic in
// parentheses, or an aggregate whose result may carry a fraction.
bool IsUnconvertedNumber(const Nodes& v, long at, bool before)
{
    // The flag says which side of the operator is looked at. To the left the position is the
    // operand's last node, so a call shows its parentheses first and its name is found before
    // them; to the right the position is its first node, the name itself.
    if (at < 0 || static_cast<size_t>(at) >= v.size()) return false;
    const Node& n = v[static_cast<size_t>(at)];
    // "1.5" is refused because its text depends on the decimal sign; "10" reads the same in either
    // format and passes.
    if (n.k == K::Num) return n.text.contains(QLatin1Char('.'));
    if (n.k == K::Group && !IsSubquery(n)) {
        const long callee = before ? PrevSig(v, at - 1) : -1;
        if (callee >= 0 && v[static_cast<size_t>(callee)].k == K::Ident) {
            const Node& f = v[static_cast<size_t>(callee)];
            return IsKw(f, "SUM") || IsKw(f, "AVG");
        }
        if (callee >= 0 && v[static_cast<size_t>(callee)].k != K::Op && v[static_cast<size_t>(callee)].k != K::Comma)
            return false;
        // Reached for parentheses that are not a call's arguments: "(A - B) || 'x'" is refused,
        // while "(A) || 'x'" passes.
        for (const Node& k : n.kids)
            if (IsOp(k, "+") || IsOp(k, "-") || IsOp(k, "*") || IsOp(k, "/")) return true;
        return false;
    }
    if (!before && n.k == K::Ident && (IsKw(n, "SUM") || IsKw(n, "AVG"))) {
        const size_t g = NextSig(v, static_cast<size_t>(at) + 1);
        return g < v.size() && v[g].k == K::Group;
    }
    return false;
}

// Words Oracle reserves: never a name or an alias, where SQLite takes them as one.
bool IsOracleReservedAlias(const Node& n)
{
    static const char* const kReservadas[] = {"ACCESS", "AUDIT", "CLUSTER", "COMMENT", "COMPRESS", "EXCLUSIVE", "FILE", "IDENTIFIED", "INCREMENT",
                                              "INITIAL", "LEVEL", "LOCK", "MAXEXTENTS", "MLSLABEL", "MODE", "NOAUDIT", "NOCOMPRESS",
                                              "OF", "OFFLINE", "ONLINE", "OPTION", "PCTFREE", "PRIOR", "PRIVILEGES", "PUBLIC", "RAW",
                                              "RESOURCE", "ROW", "ROWID", "ROWNUM", "ROWS", "SESSION", "SHARE", "SIZE", "START",
                                              "SUCCESSFUL", "SYNONYM", "SYSDATE", "UID", "USER", "VALIDATE", "WHENEVER"};
    if (n.k != K::Ident) return false;
    for (const char* r : kReservadas)
        if (IsKw(n, r)) return true;
    return false;
}

// Words after which a name stands in its own place (a keyword's operand), not as an alias.
bool IsClauseWord(const Node& n)
{
    static const char* const kPalavras[] = {
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "BY", "ON", "JOIN", "SET", "INTO", "VALUES", "THEN", "ELSE", "WHEN", "CASE", "IN", "IS",
        "NULL", "LIKE", "BETWEEN", "EXISTS", "DISTINCT", "ALL", "ANY", "SOME", "UNION", "MINUS", "INTERSECT", "EXCEPT", "HAVING", "GROUP", "ORDER",
        "ASC", "DESC", "UPDATE", "DELETE", "INSERT", "FOR", "WITH", "PRIOR", "CONNECT", "EXCLUSIVE", "SHARE", "TABLE", "LOCK", "NOWAIT", "FETCH",
        "FIRST", "NEXT", "OVER", "PARTITION", "DECLARE", "BEGIN", "RETURN", "RETURNING", "USING", "LEFT", "RIGHT", "FULL", "INNER", "OUTER",
        "CROSS", "NATURAL", "ESCAPE", "NULLS", "LAST", "ROLE", "IDENTIFIED", "DEFAULT", "OF", "WAIT", "SKIP", "LOCKED", "UNBOUNDED",
        "PRECEDING", "FOLLOWING", "CURRENT", "OFFSET", "ONLY", "START", "MODE", "ROW", "ROWS", "ELSIF", "IF", "LOOP", "WHILE", "EXIT",
        "EACH", "INSTEAD", "ALTER", "CHECK", "GRANT", "BEFORE", "AFTER", "CREATE", "DROP", "TRIGGER"};
    if (n.k != K::Ident) return false;
    for (const char* w : kPalavras)
        if (IsKw(n, w)) return true;
    return false;
}

// A reserved word where an alias stands: after AS, or right after a name, a literal or a
// parenthesis that a keyword does not follow. "START WITH", "ROWS BETWEEN/ONLY..." and
// "ROW ONLY" keep their places.
bool IsReservedAliasAt(const Nodes& v, size_t i, long before, size_t next)
{
    const Node& n = v[i];
    // The first word of a level has nothing before it that it could be an alias of.
    if (!IsOracleReservedAlias(n) || before < 0) return false;
    const Node& b = v[static_cast<size_t>(before)];
    const auto seguidoDe = [&](const char* kw) { return next < v.size() && IsKw(v[next], kw); };
    if (IsKw(n, "START") && seguidoDe("WITH")) return false;
    if ((IsKw(n, "IDENTIFIED") || IsKw(n, "INCREMENT")) && seguidoDe("BY")) return false;
    if ((IsKw(n, "ROWS") || IsKw(n, "ROW"))
        && (seguidoDe("ONLY") || seguidoDe("BETWEEN") || seguidoDe("UNBOUNDED") || seguidoDe("PRECEDING") || seguidoDe("CURRENT")
            || seguidoDe("FETCH")))
        return false;
    // CAST(x AS RAW) names a type.
    if (IsKw(b, "AS")) return !IsKw(n, "RAW") && !IsKw(n, "ROWID");
    // In "SELECT X LEVEL FROM T" the word follows a plain name, so it stands as an alias. After a
    // clause word it is that word's operand, and after another reserved word the pair is taken as
    // syntax.
    if (b.k == K::Ident) return !IsClauseWord(b) && !IsOracleReservedAlias(b);
    return b.k == K::QIdent || b.k == K::Str || b.k == K::Num || b.k == K::Group;
}

void RefuseSqliteForms(const Nodes& v)
{
    // Counts the WHEREs of the query being read at this level. It starts again at a new statement
    // or set operator, and each group has its own count through the recursion, so a subquery's
    // WHERE does not add to the outer one. The checks run on the text as written: the rewrites
    // that follow produce LIMIT, ifnull and EXCEPT themselves and would be refused.
    int wheres = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Node& n = v[i];
        if (n.k == K::Group) {
            // "FROM ( )": an inner statement left empty, which no database takes.
            const long antes = PrevSig(v, static_cast<long>(i) - 1);
            if (antes >= 0 && (IsKw(v[static_cast<size_t>(antes)], "FROM") || IsKw(v[static_cast<size_t>(antes)], "JOIN"))
                && std::none_of(n.kids.begin(), n.kids.end(), [](const Node& k) { return Sig(k); }))
                Unsupported(QStringLiteral("an empty inner statement in FROM ( )"));
            RefuseSqliteForms(n.kids);
            continue;
        }
        // The browse filter writes "WHERE ..." at this marker: a WHERE of the query's own
        // before it would become a second one.
        if (n.k == K::Comment && wheres > 0 && n.text.contains(QLatin1String("Clausula WHERE")))
            Unsupported(QStringLiteral("a WHERE of the query's own before the filter's marker /* Clausula WHERE */"));
        if (!Sig(n)) continue;
        if (n.k == K::Semi) wheres = 0;
        const long before = PrevSig(v, static_cast<long>(i) - 1);
        // After a dot the word is a column, and the keyword checks below do not apply: "A.LIMIT"
        // is accepted.
        const bool afterDot = before >= 0 && v[static_cast<size_t>(before)].k == K::Dot;
        const size_t next = NextSig(v, i + 1);
        const bool callFollows = next < v.size() && v[next].k == K::Group;
        if (n.k == K::Ident && !afterDot) {
            if (IsKw(n, "SELECT") || IsKw(n, "UNION") || IsKw(n, "MINUS") || IsKw(n, "INTERSECT") || IsKw(n, "EXCEPT") || IsKw(n, "UPDATE")
                || IsKw(n, "DELETE") || IsKw(n, "INSERT"))
                wheres = 0;
            if (IsKw(n, "WHERE") && ++wheres > 1) Unsupported(QStringLiteral("a second WHERE in one query"));
            if (!callFollows && IsReservedAliasAt(v, i, before, next))
                Unsupported(QStringLiteral("the word %1, which Oracle reserves, as a name or an alias").arg(n.text.toUpper()));
            // A number or a parameter after it shows the clause; the word in any other place may
            // be a column's name.
            if (IsKw(n, "LIMIT") && next < v.size() && (v[next].k == K::Num || v[next].k == K::Param))
                Unsupported(QStringLiteral("LIMIT (Oracle limits rows with ROWNUM or FETCH FIRST)"));
            // CHAR(n) after AS is Oracle's type in a CAST, not SQLite's function.
            const bool typeName = before >= 0 && IsKw(v[static_cast<size_t>(before)], "AS");
            if (callFollows && !typeName && IsSqliteOnlyFunction(n))
                Unsupported(QStringLiteral("the function %1, which Oracle does not have,").arg(n.text.toUpper()));
            if (callFollows && (IsKw(n, "MIN") || IsKw(n, "MAX")) && HasTopLevelComma(v[next]))
                Unsupported(QStringLiteral("%1 with two arguments (Oracle's is LEAST/GREATEST)").arg(n.text.toUpper()));
            if ((IsKw(n, "TRUE") || IsKw(n, "FALSE")) && !callFollows)
                Unsupported(QStringLiteral("the boolean literal %1 (Oracle's SQL has no booleans)").arg(n.text.toUpper()));
            if (IsKw(n, "REGEXP") || IsKw(n, "GLOB") || IsKw(n, "PRAGMA") || IsKw(n, "AUTOINCREMENT"))
                Unsupported(QStringLiteral("%1, which Oracle does not have,").arg(n.text.toUpper()));
            if (IsKw(n, "INSERT") && next < v.size() && IsKw(v[next], "OR"))
                Unsupported(QStringLiteral("INSERT OR ..."));
            if (IsKw(n, "REPLACE") && next < v.size() && IsKw(v[next], "INTO"))
                Unsupported(QStringLiteral("REPLACE INTO"));
            if (IsKw(n, "CONFLICT") && before >= 0 && IsKw(v[static_cast<size_t>(before)], "ON"))
                Unsupported(QStringLiteral("ON CONFLICT"));
            if (IsKw(n, "CAST") && callFollows)
                for (const Node& k : v[next].kids)
                    if (IsKw(k, "TEXT") || IsKw(k, "BLOB"))
                        Unsupported(QStringLiteral("CAST to %1, a type Oracle does not have,").arg(k.text.toUpper()));
        }
        if (n.k == K::Op) {
            // The tokenizer gives "==" as two separate nodes, so they have to be direct neighbours
            // to count as the operator.
            if (IsOp(n, "=") && next < v.size() && IsOp(v[next], "=") && next == i + 1)
                Unsupported(QStringLiteral("the operator =="));
            if (IsOp(n, "`") || IsOp(n, "["))
                Unsupported(QStringLiteral("an identifier quoted with %1").arg(n.text));
            if (IsOp(n, "||") && (IsUnconvertedNumber(v, before, true) || IsUnconvertedNumber(v, static_cast<long>(next), false)))
                Unsupported(QStringLiteral("|| on a number without TO_CHAR"));
        }
        if (IsKw(n, "SELECT") && !afterDot) {
            // Oracle's queries read a table: a value alone is read FROM DUAL.
            bool from = false;
            // Stops at the next set operator, so each part of a compound needs a FROM of its own:
            // "SELECT 1 FROM DUAL UNION SELECT 2" is refused for its second part. A FROM inside
            // parentheses belongs to another level and does not count.
            for (size_t j = i + 1; j < v.size(); ++j) {
                if (IsKw(v[j], "FROM")) { from = true; break; }
                if (IsKw(v[j], "UNION") || IsKw(v[j], "MINUS") || IsKw(v[j], "EXCEPT") || IsKw(v[j], "INTERSECT")) break;
            }
            if (!from) Unsupported(QStringLiteral("a SELECT without FROM (Oracle reads a lone value FROM DUAL)"));
        }
    }
}

void ProcessLevel(Nodes& v)
{
    // Innermost first, so each pass below finds the contents of its groups already finished.
    for (Node& n : v)
        if (n.k == K::Group) ProcessLevel(n.kids);
    // The order carries meaning. RewriteNames comes before the DECODE and concatenation passes,
    // which rely on its routine names and on empty literals having become NULL. ProcessQueries
    // comes last, because it may fold whole conditions into finished text that no other pass can
    // look into.
    RewriteDivision(v);
    RewriteNames(v);
    RewriteTableFunctions(v);
    RewriteListagg(v);
    RewriteLazyDecode(v);
    RewriteConcat(v);
    RewriteTextLiteralComparisons(v);
    ProcessQueries(v);
}

// ---------------------------------------------------------------- result types

class DateTyper {
public:
    using Columns = std::function<std::vector<OracleDialect::ColumnKind>(const QString&)>;
    explicit DateTyper(const Columns& columns) : columns_(columns) {}

    // One table or subquery of a FROM list. The query pointer refers into the node tree being
    // walked and owns nothing, so it is valid as long as that tree is.
    struct Source {
        QString alias, table; // table: unquoted upper name; empty for a subquery
        const Nodes* query = nullptr;
    };

    // The columns of the first SELECT of a level.
    std::vector<OracleDialect::ColumnKind> Query(const Nodes& v, int depth = 0)
    {
        // Bounds the recursion through nested queries; beyond it a query reports no columns and
        // nothing in it counts as a date.
        if (depth > 12) return {};
        const size_t sel = NextSig(v, 0);
        if (sel >= v.size() || !IsKw(v[sel], "SELECT")) {
            // "(SELECT ...) UNION ..." or a parenthesised query
            if (sel < v.size() && IsSubquery(v[sel])) return Query(v[sel].kids, depth + 1);
            return {};
        }
        size_t fromKw = v.size(), end = v.size();
        for (size_t i = sel + 1; i < v.size(); ++i) {
            if (IsKw(v[i], "FROM") && fromKw == v.size()) fromKw = i;
            // The scan ends at the first set operator: the first SELECT names and types the
            // columns of the whole compound.
            if (IsKw(v[i], "UNION") || IsKw(v[i], "EXCEPT") || IsKw(v[i], "INTERSECT")) { end = i; break; }
        }
        if (fromKw > end) fromKw = end;
        std::vector<Source> sources = Sources(v, fromKw, end);
        std::vector<OracleDialect::ColumnKind> out;
        size_t start = sel + 1;
        const size_t first = NextSig(v, start);
        if (first < fromKw && (IsKw(v[first], "DISTINCT") || IsKw(v[first], "ALL"))) start = first + 1;
        for (size_t i = start; i <= fromKw; ++i) {
            if (i < fromKw && v[i].k != K::Comma) continue;
            Nodes item;
            for (size_t j = start; j < i; ++j)
                if (Sig(v[j])) item.push_back(v[j]);
            start = i + 1;
            if (item.empty()) continue;
            // A star is replaced by the columns of the matching source, or of all sources without
            // a qualifier, because callers match the result to the query's columns by position.
            if (IsOp(item.back(), "*")) {
                const QString alias = item.size() >= 3 ? Unquote(item[0].text).toUpper() : QString();
                for (const Source& src : sources)
                    if (alias.isEmpty() || src.alias == alias)
                        for (const auto& c : SourceColumns(src, depth)) out.push_back(c);
                continue;
            }
            QString name;
            Nodes expr = item;
            const Node& last = item.back();
            // A last name that does not follow a dot is the column's alias: "D + 1 DT" is named DT
            // and typed by "D + 1". In "A.DT" the last name is part of the expression, which stays
            // whole.
            if (item.size() >= 2 && (last.k == K::Ident || last.k == K::QIdent) && item[item.size() - 2].k != K::Dot) {
                name = Unquote(last.text).toUpper();
                expr.pop_back();
                if (!expr.empty() && IsKw(expr.back(), "AS")) expr.pop_back();
            } else if (last.k == K::Ident || last.k == K::QIdent) {
                name = Unquote(last.text).toUpper();
            }
            out.push_back({name, IsDate(expr, sources, depth)});
        }
        return out;
    }

private:
    std::vector<Source> Sources(const Nodes& v, size_t fromKw, size_t end)
    {
        static const char* stops[] = {"WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "EXCEPT", "INTERSECT",
                                      "ON", "LEFT", "RIGHT", "INNER", "OUTER", "CROSS", "JOIN", "NATURAL", "USING", "AS"};
        std::vector<Source> out;
        // True where a table may come next: at the start and after a comma or JOIN. Once a source
        // is read it is off, so the names in an ON condition are not taken for tables.
        bool expectSource = true;
        for (size_t i = fromKw + 1; i < end; ++i) {
            const Node& n = v[i];
            if (!Sig(n)) continue;
            if (n.k == K::Comma || IsKw(n, "JOIN")) { expectSource = true; continue; }
            if (IsKw(n, "WHERE") || IsKw(n, "GROUP") || IsKw(n, "ORDER") || IsKw(n, "HAVING") || IsKw(n, "LIMIT")) break;
            if (!expectSource) continue;
            Source src;
            if (IsSubquery(n)) src.query = &n.kids;
            else if (n.k == K::QIdent || n.k == K::Ident) src.table = Unquote(n.text).toUpper();
            else continue;
            expectSource = false;
            size_t a = NextSig(v, i + 1);
            if (a < end && IsKw(v[a], "AS")) a = NextSig(v, a + 1);
            bool stop = false;
            if (a < end)
                for (const char* s : stops)
                    if (IsKw(v[a], s)) stop = true;
            if (a < end && !stop && (v[a].k == K::Ident || v[a].k == K::QIdent)) {
                src.alias = Unquote(v[a].text).toUpper();
                i = a;
            } else {
                // Without an alias, columns refer to a table by its bare name, so "S.T" is known
                // as T.
                src.alias = src.table.section(QLatin1Char('.'), -1);
            }
            out.push_back(src);
        }
        return out;
    }

    std::vector<OracleDialect::ColumnKind> SourceColumns(const Source& s, int depth)
    {
        if (s.query) return Query(*s.query, depth + 1);
        if (s.table.isEmpty()) return {};
        // Each table's columns are asked for once, and an empty answer is kept as well.
        auto it = cache_.find(s.table);
        if (it == cache_.end()) it = cache_.emplace(s.table, columns_(s.table)).first;
        return it->second;
    }

    bool ColumnIsDate(const QString& alias, const QString& column, const std::vector<Source>& sources, int depth)
    {
        // The first source that has the column decides, in the order of the FROM list. A qualifier
        // may be the alias or the table's full name. A column found nowhere is not a date.
        for (const Source& s : sources) {
            if (!alias.isEmpty() && s.alias != alias && s.table != alias) continue;
            for (const auto& c : SourceColumns(s, depth))
                if (c.name == column) return c.date;
        }
        return false;
    }

    // Splits at top-level commas.
    static std::vector<Nodes> Args(const Nodes& kids)
    {
        // Unlike Arguments, this copies the nodes and drops spaces and comments, so that IsDate
        // can judge an expression by how many nodes it has and where they stand.
        std::vector<Nodes> out(1);
        for (const Node& k : kids) {
            if (k.k == K::Comma) { out.emplace_back(); continue; }
            if (Sig(k)) out.back().push_back(k);
        }
        return out;
    }

    bool IsDate(Nodes e, const std::vector<Source>& sources, int depth)
    {
        // Strips redundant parentheses, as many as there are. The expression is taken by value so
        // that this can replace it.
        while (e.size() == 1 && e[0].k == K::Group && !IsSubquery(e[0])) {
            Nodes inner;
            for (const Node& k : e[0].kids)
                if (Sig(k)) inner.push_back(k);
            e = inner;
        }
        if (e.empty()) return false;
        if (e.size() == 1 && IsSubquery(e[0])) {
            const auto cols = Query(e[0].kids, depth + 1);
            return !cols.empty() && cols[0].date;
        }
        // date +/- days stays a date; date - date is a number
        std::vector<Nodes> operands(1);
        for (const Node& n : e) {
            // A sign with nothing before it belongs to the operand it opens and does not split.
            if ((IsOp(n, "+") || IsOp(n, "-")) && !operands.back().empty()) {
                operands.emplace_back();
                continue;
            }
            if (IsOp(n, "*") || IsOp(n, "/") || IsOp(n, "||")) return false;
            operands.back().push_back(n);
        }
        if (operands.size() > 1) {
            int dates = 0;
            for (const Nodes& o : operands) dates += IsDate(o, sources, depth) ? 1 : 0;
            // "DT + 30" has one date and it comes first, so the result is a date. "DT1 - DT2" has
            // two and is a number of days.
            return dates == 1 && IsDate(operands[0], sources, depth);
        }
        if (IsKw(e[0], "CASE")) {
            for (size_t i = 0; i < e.size(); ++i) {
                if (!IsKw(e[i], "THEN") && !IsKw(e[i], "ELSE")) continue;
                Nodes branch;
                for (size_t j = i + 1; j < e.size() && !IsKw(e[j], "WHEN") && !IsKw(e[j], "ELSE") && !IsKw(e[j], "END"); ++j)
                    branch.push_back(e[j]);
                // A NULL branch says nothing about the type, so the next one is tried; the first
                // branch with a value decides for the whole CASE.
                if (IsKw(branch.empty() ? e[i] : branch[0], "NULL")) continue;
                return IsDate(branch, sources, depth);
            }
            return false;
        }
        if (e.size() == 2 && (e[0].k == K::Ident || e[0].k == K::Raw) && e[1].k == K::Group) {
            const QString f = e[0].text.toLower();
            const std::vector<Nodes> a = Args(e[1].kids);
            if (f == QLatin1String("nf_sysdate") || f == QLatin1String("add_months") || f == QLatin1String("last_day") ||
                f == QLatin1String("to_date") || f == QLatin1String("next_day"))
                return true;
            // These give a value of their first argument's type. nullif and ifnull are among them
            // because the translation itself writes them around expressions.
            if (f == QLatin1String("trunc") || f == QLatin1String("round") || f == QLatin1String("nvl") || f == QLatin1String("ifnull") ||
                f == QLatin1String("coalesce") || f == QLatin1String("greatest") || f == QLatin1String("least") ||
                f == QLatin1String("max") || f == QLatin1String("min") || f == QLatin1String("nullif"))
                return !a.empty() && IsDate(a[0], sources, depth);
            // The first argument of these two is merely tested or compared, so the type comes from
            // the first value they can return: the second argument of NVL2, the third of DECODE.
            if (f == QLatin1String("nvl2")) return a.size() > 1 && IsDate(a[1], sources, depth);
            if (f == QLatin1String("decode")) return a.size() > 2 && IsDate(a[2], sources, depth);
            return false;
        }
        if (e.size() == 1 && e[0].k == K::Raw) {
            const QString t = e[0].text.trimmed().toLower();
            return t == QLatin1String("nf_sysdate()");
        }
        if (e.size() == 1 && (e[0].k == K::Ident || e[0].k == K::QIdent))
            return ColumnIsDate(QString(), Unquote(e[0].text).toUpper(), sources, depth);
        if (e.size() == 3 && e[1].k == K::Dot && (e[2].k == K::Ident || e[2].k == K::QIdent))
            return ColumnIsDate(Unquote(e[0].text).toUpper(), Unquote(e[2].text).toUpper(), sources, depth);
        return false;
    }

    // Held by reference: the function passed to the constructor has to outlive this object.
    const Columns& columns_;
    // Lives as long as one DateTyper, which DateColumns creates anew for each call, so a changed
    // table is read afresh the next time.
    std::map<QString, std::vector<OracleDialect::ColumnKind>> cache_;
};

} // namespace

namespace OracleDialect {

std::vector<bool> DateColumns(const QString& sqliteSql, const std::function<std::vector<ColumnKind>(const QString& table)>& columns)
{
    // The types are extra knowledge about a statement, so text the tokenizer refuses gives an
    // empty list instead of an error. Otherwise there is one flag per result column, in the
    // query's order.
    try {
        const Nodes flat = Tokenize(sqliteSql);
        size_t pos = 0;
        const Nodes tree = BuildTree(flat, pos, false);
        DateTyper typer(columns);
        std::vector<bool> out;
        for (const ColumnKind& c : typer.Query(tree)) out.push_back(c.date);
        return out;
    } catch (const EUnsupportedStatement&) {
        return {};
    }
}


bool IsSuiteSchema(const QString& identifier)
{
    // Anchored at both ends and blind to case. After the base name one underscore with letters or
    // digits may follow; a second underscore does not match.
    static const QRegularExpression re(QStringLiteral("^NORVA(_[A-Z0-9]+)?$"), QRegularExpression::CaseInsensitiveOption);
    return re.match(identifier).hasMatch();
}

QString RoutineFunctionName(const QString& qualifiedName)
{
    // "s.pkg_a.f" gives "S__PKG_A__F", the same form RewriteNames writes for a call in a
    // statement.
    return qualifiedName.toUpper().split(QLatin1Char('.')).join(QLatin1String("__"));
}

QString TableName(const QString& qualifiedName)
{
    // Keeps the dot and changes the case only, which gives the text RewriteNames puts between
    // quotes for a table.
    return qualifiedName.toUpper();
}

namespace {

bool IsPlsqlBlockUncached(const QString& sql)
{
    // Tokenizes the whole text although the first word decides, so an unterminated literal further
    // on is refused here already. Leading spaces and comments are passed over, and an empty text
    // is not a block.
    const Nodes flat = Tokenize(sql);
    for (const Node& n : flat) {
        if (!Sig(n)) continue;
        return IsKw(n, "BEGIN") || IsKw(n, "DECLARE");
    }
    return false;
}

} // namespace

// Asked of every statement the connection runs, before it is translated: a file import
// sends the same statement once per line. Kept per text like the translations; a text
// the tokenizer refuses is not kept and is refused again each time.
bool IsPlsqlBlock(const QString& sql)
{
    // One table for the whole process, shared by its connections; the answer depends on the text
    // alone.
    static TCachePorTexto<bool> vistos(4096);
    return vistos.Obtem(sql, [&] { return IsPlsqlBlockUncached(sql); });
}

namespace {

QString TranslateUncached(const QString& oracleSql)
{
    Nodes flat = Tokenize(oracleSql);
    size_t pos = 0;
    Nodes tree = BuildTree(flat, pos, false);
    const size_t first = NextSig(tree, 0);
    // "DELETE FROM t a" and "UPDATE t a SET": SQLite wants the alias after AS.
    if (first < tree.size() && (IsKw(tree[first], "DELETE") || IsKw(tree[first], "UPDATE"))) {
        // Finds the table's name with or without FROM, steps over its dotted parts, and takes the
        // next name as the alias unless it is one of the words that can follow a table here.
        size_t name = NextSig(tree, first + 1);
        if (name < tree.size() && IsKw(tree[name], "FROM")) name = NextSig(tree, name + 1);
        size_t after = name + 1;
        while (after + 1 < tree.size() && tree[after].k == K::Dot && (tree[after + 1].k == K::Ident || tree[after + 1].k == K::QIdent)) after += 2;
        const size_t alias = NextSig(tree, after);
        if (name < tree.size() && alias < tree.size() && (tree[alias].k == K::Ident || tree[alias].k == K::QIdent) &&
            !IsKw(tree[alias], "WHERE") && !IsKw(tree[alias], "SET") && !IsKw(tree[alias], "AS") && !IsKw(tree[alias], "RETURNING")) {
            // "SET a.col = ...": SQLite names the assigned columns bare; the alias is the
            // one table being updated, so the bare name means the same column.
            if (IsKw(tree[first], "UPDATE")) {
                const QString nomeAlias = tree[alias].text;
                // True right after SET or a comma, the places where an assigned column stands.
                // "UPDATE T A SET A.X = A.Y, A.Z = 1" becomes "UPDATE T AS A SET X = A.Y, Z = 1":
                // the A.Y on the right keeps its alias. Commas inside calls belong to their groups
                // and do not count.
                bool atribuicao = false;
                for (size_t i = alias + 1; i < tree.size(); ++i) {
                    if (IsKw(tree[i], "WHERE") || IsKw(tree[i], "RETURNING")) break;
                    if (IsKw(tree[i], "SET") || tree[i].k == K::Comma) { atribuicao = true; continue; }
                    if (!Sig(tree[i])) continue;
                    if (atribuicao && tree[i].k == K::Ident && tree[i].text.compare(nomeAlias, Qt::CaseInsensitive) == 0 &&
                        i + 1 < tree.size() && tree[i + 1].k == K::Dot) {
                        tree.erase(tree.begin() + static_cast<long>(i), tree.begin() + static_cast<long>(i) + 2);
                        // The column's name has moved into this position after the erase, so the
                        // loop has to look at the same index again.
                        --i;
                    }
                    atribuicao = false;
                }
            }
            // Inserted after the loop above, which works with positions counted before the
            // insertion.
            tree.insert(tree.begin() + static_cast<long>(alias), Raw(QStringLiteral("AS ")));
        }
    }
    // Oracle's "DELETE table WHERE ..." has no FROM.
    if (first < tree.size() && IsKw(tree[first], "DELETE")) {
        // Runs after the alias step, which accepts both spellings, so "DELETE T A WHERE ..." ends
        // up with both FROM and AS.
        const size_t second = NextSig(tree, first + 1);
        if (second < tree.size() && !IsKw(tree[second], "FROM")) tree.insert(tree.begin() + static_cast<long>(second), Raw(QStringLiteral("FROM ")));
    }
    if (first < tree.size() && IsKw(tree[first], "MERGE")) Unsupported(QStringLiteral("MERGE"));
    RefuseSqliteForms(tree);
    SchemaTables::GiveBareNames(tree);
    ProcessLevel(tree);
    // A trailing semicolon is Oracle client syntax; SQLite would see two statements.
    while (!tree.empty() && (!Sig(tree.back()) || tree.back().k == K::Semi)) tree.pop_back();
    return Emit(tree);
}

} // namespace

// The stand-in's routines send the same few statements once for every row of a search
// (what is open of a title, an index's rate on a day), and the browsers reopen the same
// text: a translation is a pure function of the text, so each is made once. Statements
// that cannot be translated are not kept and fail again each time. The table is
// emptied when it grows large, so that generated texts cannot make it grow without end.
QString ToSqlite(const QString& oracleSql)
{
    static TCachePorTexto<QString> feitas(4096);
    try {
        return feitas.Obtem(oracleSql, [&] { return TranslateUncached(oracleSql); });
    } catch (const EUnsupportedStatement& e) {
        // The statement itself goes with the refusal, so that whoever reads it finds the text to mend.
        throw EUnsupportedStatement(e.Message() + QStringLiteral("\nStatement: ") + oracleSql.trimmed());
    }
}

} // namespace OracleDialect
