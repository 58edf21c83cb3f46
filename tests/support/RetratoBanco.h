#pragma once
// Every row of every table of an embedded database, as one digest: equal digests before and
// after a step mean the step wrote nothing anywhere.
#include <QtCore/QCryptographicHash>
#include <QtCore/QStringList>
#include <sqlite3.h>

inline QByteArray RetratoDoBanco(sqlite3* db)
{
    QStringList tabelas;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) tabelas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& t : tabelas) {
        h.addData(t.toUtf8());
        const QByteArray sql = "SELECT * FROM \"" + t.toUtf8() + "\" ORDER BY 1";
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const void* v = sqlite3_column_blob(st, c);
                h.addData(QByteArrayView(static_cast<const char*>(v), sqlite3_column_bytes(st, c)));
                h.addData("\x1f");
            }
        sqlite3_finalize(st);
    }
    return h.result();
}
