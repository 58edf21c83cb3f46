#pragma once
// The one mapping of a Variant to what SQLite stores: null, a 64-bit integer (booleans
// as 0 and 1), a real (dates as their day number), a blob or UTF-8 text. An empty text
// is null, as in Oracle. Binding a statement's value and returning a function's result
// both go through it.
#include "platform/core/Variant.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <sqlite3.h>

// `destino` takes the value: Nulo(), Inteiro(int64), Real(double), Blob(data, size) or
// Texto(data, size); what it returns is returned.
template <class Destino>
int ValorParaSqlite(const Variant& v, Destino&& destino)
{
    switch (v.VarType()) {
    case varEmpty:
    case varNull: return destino.Nulo();
    case varBoolean: return destino.Inteiro(v.ToBool() ? 1 : 0);
    case varSmallint:
    case varInteger:
    case varInt64:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord: return destino.Inteiro(v.ToInt64());
    case varDouble:
    case varSingle:
    case varCurrency:
    case varDate: return destino.Real(v.ToDouble());
    case varBlob: {
        const QByteArray b = v.ToBytes();
        return destino.Blob(b.constData(), static_cast<int>(b.size()));
    }
    default: {
        const QString s = v.ToString();
        if (s.isEmpty()) return destino.Nulo(); // Oracle: '' is NULL
        // Most texts bound are short and ASCII (codes, numbers, names): their bytes are
        // their characters, written out here instead of into a UTF-8 copy made for them.
        // Every destination copies the bytes before it returns.
        char curto[128];
        const qsizetype n = s.size();
        if (n <= qsizetype(sizeof curto)) {
            const QChar* c = s.constData();
            qsizetype k = 0;
            for (; k < n && c[k].unicode() < 0x80; ++k) curto[k] = char(c[k].unicode());
            if (k == n) return destino.Texto(curto, static_cast<int>(n));
        }
        const QByteArray u = s.toUtf8();
        return destino.Texto(u.constData(), static_cast<int>(u.size()));
    }
    }
}

// A statement's parameter as the destination; each call returns SQLite's code.
struct TParametroSqlite {
    sqlite3_stmt* st;
    int indice;
    int Nulo() const { return sqlite3_bind_null(st, indice); }
    int Inteiro(sqlite3_int64 x) const { return sqlite3_bind_int64(st, indice, x); }
    int Real(double x) const { return sqlite3_bind_double(st, indice, x); }
    int Blob(const char* d, int n) const { return sqlite3_bind_blob(st, indice, d, n, SQLITE_TRANSIENT); }
    int Texto(const char* d, int n) const { return sqlite3_bind_text(st, indice, d, n, SQLITE_TRANSIENT); }
};
