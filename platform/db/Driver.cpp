#include "platform/db/Driver.h"
#include "platform/core/Exceptions.h"
#include "platform/db/QtSqlDriver.h"
#include <QtCore/QHash>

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
