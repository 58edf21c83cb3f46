#pragma once
// The orders' stand-in checks: the statements a scripted run sent, once each, and what the
// embedded stand-in says of each of them.
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "support/BancoEmbutido.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

inline QStringList TextosEnviados(const ScriptedDatabase& db)
{
    QSet<QString> vistos;
    QStringList textos;
    for (const ExecutedStatement& st : db.Executed()) {
        if (st.SQL.trimmed().isEmpty() || vistos.contains(st.Normalized)) continue;
        vistos.insert(st.Normalized);
        textos << st.SQL;
    }
    return textos;
}

// One line per problem, with the start of its statement; empty when every one prepares.
inline QStringList ProblemasNoStandIn(const QStringList& textos)
{
    QTemporaryDir dir;
    const auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    QStringList problemas;
    for (const QString& sql : textos)
        for (const QString& pr : conn->Check(QString(sql).replace(QStringLiteral("::"), QStringLiteral(":"))))
            problemas << pr + QStringLiteral("   <- ") + sql.simplified().left(110);
    return problemas;
}
