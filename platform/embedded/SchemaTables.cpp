#include "platform/embedded/SchemaTables.h"
#include "platform/embedded/OracleDialect.h"
#include <QtCore/QSet>
#include <QtCore/QStringList>

using namespace SqlTokens;

namespace {

size_t SchemaTablesNext(const Nodes& v, size_t i)
{
    while (i < v.size() && !Sig(v[i])) ++i;
    return i;
}

bool SchemaTablesIsName(const Nodes& v, size_t i) { return i < v.size() && v[i].k == K::Ident; }

// "schema.table" starting at i: the index of the table's token, else 0.
size_t SchemaTablesTableAt(const Nodes& v, size_t i)
{
    if (!SchemaTablesIsName(v, i) || !OracleDialect::IsSuiteSchema(v[i].text)) return 0;
    if (i + 2 >= v.size() || v[i + 1].k != K::Dot || v[i + 2].k != K::Ident) return 0;
    return i + 2;
}

// Words that end a FROM item where an alias would otherwise stand.
bool SchemaTablesEndsItem(const Node& n)
{
    static const char* words[] = {"WHERE", "GROUP", "ORDER", "HAVING", "CONNECT", "START", "UNION", "MINUS",
                                  "INTERSECT", "EXCEPT", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS",
                                  "NATURAL", "ON", "USING", "FOR", "MODEL", "WINDOW"};
    if (n.k == K::Comma || n.k == K::Semi) return true;
    for (const char* w : words)
        if (IsKw(n, w)) return true;
    return false;
}

// Words after which the FROM list of a query is over.
bool SchemaTablesEndsFrom(const Node& n)
{
    static const char* words[] = {"WHERE", "GROUP", "ORDER", "HAVING", "CONNECT", "START",
                                  "UNION", "MINUS", "INTERSECT", "EXCEPT", "FOR"};
    if (n.k == K::Semi) return true;
    for (const char* w : words)
        if (IsKw(n, w)) return true;
    return false;
}

struct SchemaTablesItem {
    size_t table = 0;  // index of the table's token
    QString bare;      // upper bare name the item answers to
    bool aliased = false;
};

// One level of the tree: gives the aliases and records "SCHEMA.TABLE" of each aliased table.
void SchemaTablesLevel(Nodes& v, QSet<QString>& aliased)
{
    for (Node& n : v)
        if (n.k == K::Group) SchemaTablesLevel(n.kids, aliased);
    bool query = false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (IsKw(v[i], "SELECT")) query = true;
        if (!query || !IsKw(v[i], "FROM")) continue;
        // The items of this FROM list, up to the clause that ends it.
        std::vector<SchemaTablesItem> items;
        bool expect = true;
        size_t end = i + 1;
        for (; end < v.size(); ++end) {
            const Node& n = v[end];
            if (!Sig(n)) continue;
            if (SchemaTablesEndsFrom(n) || IsKw(n, "SELECT")) break;
            if (n.k == K::Comma || IsKw(n, "JOIN")) { expect = true; continue; }
            if (!expect) continue;
            expect = false;
            SchemaTablesItem item;
            size_t last = end;
            if (const size_t t = SchemaTablesTableAt(v, end)) {
                item.table = t;
                last = t;
            }
            size_t alias = SchemaTablesNext(v, last + 1);
            if (alias < v.size() && IsKw(v[alias], "AS")) alias = SchemaTablesNext(v, alias + 1);
            if (alias < v.size() && (v[alias].k == K::Ident || v[alias].k == K::QIdent) && !SchemaTablesEndsItem(v[alias])) {
                item.bare = v[alias].text.toUpper().remove(QLatin1Char('"'));
                item.aliased = true;
            } else if (item.table) {
                item.bare = v[item.table].text.toUpper();
            } else if (v[end].k == K::Ident || v[end].k == K::QIdent) {
                item.bare = v[end].text.toUpper().remove(QLatin1Char('"'));
            }
            items.push_back(item);
            end = last;
        }
        QStringList names;
        for (const SchemaTablesItem& item : items) names << item.bare;
        // Inserting shifts the tokens after it: the items go from the last one back.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->table || it->aliased || it->bare.isEmpty() || names.count(it->bare) != 1) continue;
            aliased.insert(v[it->table - 2].text.toUpper() + QLatin1Char('.') + it->bare);
            v.insert(v.begin() + static_cast<long>(it->table) + 1, {Node{K::Space, QStringLiteral(" "), {}}, Node{K::Ident, it->bare, {}}});
            end += 2;
        }
        i = end > i ? end - 1 : i;
        query = false;
    }
}

// "schema.table.column" of an aliased table becomes "table.column".
void SchemaTablesColumns(Nodes& v, const QSet<QString>& aliased)
{
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].k == K::Group) {
            SchemaTablesColumns(v[i].kids, aliased);
            continue;
        }
        const bool afterDot = i > 0 && v[i - 1].k == K::Dot;
        const size_t t = afterDot ? 0 : SchemaTablesTableAt(v, i);
        if (!t || t + 2 >= v.size() || v[t + 1].k != K::Dot) continue;
        if (v[t + 2].k != K::Ident && !IsOp(v[t + 2], "*")) continue;
        if (!aliased.contains(v[i].text.toUpper() + QLatin1Char('.') + v[t].text.toUpper())) continue;
        v.erase(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(i) + 2);
    }
}

} // namespace

namespace SchemaTables {

void GiveBareNames(Nodes& statement)
{
    QSet<QString> aliased;
    SchemaTablesLevel(statement, aliased);
    if (!aliased.isEmpty()) SchemaTablesColumns(statement, aliased);
}

} // namespace SchemaTables
