/*
 * Gives report tests a screenshots folder, created on demand under the build directory, and a way
 * to run an external tool and read its output.
 */
#pragma once
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QString>

inline QString PastaTelas()
{
    QString base = qEnvironmentVariable("NF_BUILD_DIR");
    if (base.isEmpty()) base = QDir::currentPath();
    const QString d = base + QStringLiteral("/screenshots");
    QDir().mkpath(d);
    return d;
}

// Runs a tool and returns its standard output; empty with ok=false on failure.
inline QByteArray Executa(const QString& prog, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(prog, args);
    const bool fim = p.waitForStarted(10000) && p.waitForFinished(60000);
    // A timeout, a crash or a non-zero exit code all count as failure.
    if (ok) *ok = fim && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}
