#pragma once
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include "support/Paths.h"


// Runs a tool and returns its standard output; empty with ok=false on failure.
inline QByteArray Executa(const QString& prog, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(prog, args);
    const bool fim = p.waitForStarted(10000) && p.waitForFinished(60000);
    if (ok) *ok = fim && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}
