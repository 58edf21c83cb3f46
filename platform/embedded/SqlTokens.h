#pragma once
// The tokens of an Oracle statement, shared by the dialect translator and the
// PL/SQL block runner of the embedded database.
#include <QtCore/QString>
#include <vector>

namespace SqlTokens {

enum class K { Space, Comment, Ident, QIdent, Str, Num, Param, Op, Dot, Comma, Semi, Group, Raw };

struct Node {
    K k = K::Raw;
    QString text;
    std::vector<Node> kids; // Group only
};

using Nodes = std::vector<Node>;

// Raises EUnsupportedStatement for an unterminated string, comment or identifier.
Nodes Tokenize(const QString& s);

inline bool Sig(const Node& n) { return n.k != K::Space && n.k != K::Comment; }
inline bool IsKw(const Node& n, const char* kw)
{
    return n.k == K::Ident && n.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
}
inline bool IsOp(const Node& n, const char* op) { return n.k == K::Op && n.text == QLatin1String(op); }

} // namespace SqlTokens
