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

// A name in capitals, as QString::toUpper gives it. The names of statements and binds are
// ASCII and mostly capitals already, and they are looked up on every run of a statement:
// those are changed (or shared, when already in capitals) without the general case.
inline QString Maiusculas(const QString& s)
{
    const QChar* d = s.constData();
    const qsizetype n = s.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c >= 0x80) return s.toUpper();
        if (c >= u'a' && c <= u'z') break;
    }
    if (i == n) return s;
    QString r = s;
    QChar* p = r.data();
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= 0x80) return s.toUpper();
        if (c >= u'a' && c <= u'z') p[i] = QChar(char16_t(c - (u'a' - u'A')));
    }
    return r;
}

// The name of a bind marker as SQLite hands it (UTF-8, without its colon), in capitals:
// asked for every marker of every run of a statement, so an ASCII name is made in
// capitals at once instead of being copied and then changed.
inline QString MaiusculasUtf8(const char* nome)
{
    qsizetype n = 0;
    while (nome[n]) {
        if (static_cast<unsigned char>(nome[n]) >= 0x80) return Maiusculas(QString::fromUtf8(nome));
        ++n;
    }
    QString r(n, Qt::Uninitialized);
    QChar* p = r.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = nome[i];
        p[i] = QChar(char16_t(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c));
    }
    return r;
}

} // namespace SqlTokens
