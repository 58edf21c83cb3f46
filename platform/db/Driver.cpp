#include "platform/db/Driver.h"
#include "platform/core/Exceptions.h"
#include "platform/db/QtSqlDriver.h"
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

namespace {
// The statement without its quoted texts and comments, so that a LOCK TABLE inside a
// literal is not taken for one.
QString DbCodigoSemTextos(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype fim = sql.indexOf(c, i + 1);
            i = fim < 0 ? sql.size() : fim;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
            i = fim < 0 ? sql.size() : fim;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = sql.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? sql.size() : fim + 1;
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

namespace {
// Whether the text has "lock" in any case. Every statement is asked this before it runs,
// and Qt's search without case folds each character of the text: the letters are
// compared as ASCII here. Of the other characters only the Kelvin sign folds to one of
// them (to "k").
// The text is read four characters at a time where it can (the last character of each
// window says how far the word could start further on), since almost no statement has it.
bool TemLock(const QString& sql)
{
    const QChar* d = sql.constData();
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i + 3 < n) {
        const char16_t k = d[i + 3].unicode();
        const char16_t c = k < 0x80 ? char16_t(k | 0x20) : k;
        if (c == u'k' || k == u'\u212A') {
            if ((d[i].unicode() | 0x20) == u'l' && (d[i + 1].unicode() | 0x20) == u'o' && (d[i + 2].unicode() | 0x20) == u'c') return true;
            i += 4;
        } else if (c == u'c') {
            i += 1;
        } else if (c == u'o') {
            i += 2;
        } else if (c == u'l') {
            i += 3;
        } else {
            i += 4;
        }
    }
    return false;
}
} // namespace

bool DbStatementLocksTable(const QString& sql)
{
    if (!TemLock(sql)) return false;
    static const QRegularExpression lock(QStringLiteral("\\bLOCK\\s+TABLE\\b"), QRegularExpression::CaseInsensitiveOption);
    return lock.match(DbCodigoSemTextos(sql)).hasMatch();
}

bool DbStatementOnlyLocksTables(const QString& sql)
{
    if (!DbStatementLocksTable(sql)) return false;
    static const QRegularExpression lockStmt(QStringLiteral("^\\s*LOCK\\s+TABLE\\b[^;]*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression begin(QStringLiteral("^\\s*BEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("\\bEND\\s*;?\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QString code = DbCodigoSemTextos(sql).trimmed();
    if (begin.match(code).hasMatch()) {
        const QRegularExpressionMatch m = end.match(code);
        if (!m.hasMatch()) return false;
        code = code.mid(5, m.capturedStart() - 5);
    }
    for (const QString& part : code.split(QLatin1Char(';'))) {
        if (part.trimmed().isEmpty()) continue;
        if (!lockStmt.match(part).hasMatch()) return false;
    }
    return true;
}

const TBoundValue* TStatement::Param(const QString& name) const
{
    for (const TBoundValue& p : Params)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

static QHash<QString, std::function<TDbHandle()>>& Factories()
{
    static QHash<QString, std::function<TDbHandle()>> f;
    return f;
}

void RegisterDriver(const QString& driverName, std::function<TDbHandle()> factory)
{
    Factories().insert(driverName.toUpper(), std::move(factory));
}

TDbHandle CreateConnection(const QString& driverName)
{
    const QString key = driverName.trimmed().toUpper();
    auto it = Factories().find(key);
    if (it != Factories().end())
        return it.value()();
    if (key == QLatin1String("ORACLE") || key == QLatin1String("QODBC") || key == QLatin1String("ODBC"))
        return std::make_shared<TQtSqlConnection>(QStringLiteral("QODBC"));
    if (key == QLatin1String("QSQLITE") || key == QLatin1String("SQLITE"))
        return std::make_shared<TQtSqlConnection>(QStringLiteral("QSQLITE"));
    if (key == QLatin1String("QPSQL") || key == QLatin1String("PG") || key == QLatin1String("POSTGRESQL"))
        return std::make_shared<TQtSqlConnection>(QStringLiteral("QPSQL"));
    throw EDatabaseError(QStringLiteral("Unknown database driver: %1").arg(driverName));
}

std::shared_ptr<IDbConnection> IDbConnection::CreateSibling() const
{
    return CreateConnection(DriverName());
}

bool TRowsCursor::Fetch(std::vector<Variant>& row)
{
    if (next_ >= rows_.size())
        return false;
    row = std::move(rows_[next_++]);
    row.resize(columns_.size(), Variant(Null));
    return true;
}
