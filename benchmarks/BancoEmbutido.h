#pragma once
// A benchmark's own embedded demo database: the stand-in's schema and data in a file of
// its own, attached to the module's database (the tests' opening of the demo, handed to db).
#include "platform/db/Database.h"
#include "tests/support/BancoEmbutido.h"
#include <QtCore/QString>
#include <memory>

inline void AbreDemoEmbutida(const std::shared_ptr<TEmbeddedConnection>& conn, TDatabase& db, const QString& arquivo)
{
    db.Handle(AbreDemoEmbutido(arquivo, conn));
}
