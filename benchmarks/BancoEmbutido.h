#pragma once
// A benchmark's own embedded demo database: the stand-in's schema and data in a file of
// its own, attached to the module's database.
#include "platform/db/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include <QtCore/QString>
#include <memory>

inline void AbreDemoEmbutida(const std::shared_ptr<TEmbeddedConnection>& conn, TDatabase& db, const QString& arquivo)
{
    StandIn::Install();
    TConnectParams p;
    p.DriverName = QStringLiteral("EMBEDDED");
    p.ServerName = arquivo;
    p.UserName = QStringLiteral("NORVA");
    conn->Connect(p);
    db.Handle(conn);
}
