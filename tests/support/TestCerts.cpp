/*
 * Makes test keys and certificates by running openssl as a child process; MakeSelfSigned builds
 * the argument lists and RunOpenssl runs them, blocking, and turns failure into text.
 */
#include "TestCerts.h"

#include <QtCore/QProcess>

// Relative file names in the arguments resolve inside dir. The waits are limited to 10 seconds for
// the start and 60 for the run.
QString TestCerts::RunOpenssl(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    // openssl explains failures on stderr; merging puts that into the returned text.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(10000)) return QStringLiteral("openssl did not start");
    if (!p.waitForFinished(60000)) {
        p.kill();
        return QStringLiteral("openssl did not finish");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString::fromUtf8(p.readAll());
    return QString();
}

QString TestCerts::MakeSelfSigned(const QString& dir, const QString& name, bool expired)
{
    const QString key = name + QStringLiteral(".key");
    const QString crt = name + QStringLiteral(".crt");
    if (!expired) {
        return RunOpenssl(dir, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", crt,
                                "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    }
    // The expired form takes two steps, a request and then its signing with the same key, and
    // leaves a .csr behind.
    QString err = RunOpenssl(dir, {"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                                   name + QStringLiteral(".csr"), "-subj", "/CN=127.0.0.1"});
    if (!err.isEmpty()) return err;
    // -days -1: the certificate ended a day before it was made.
    return RunOpenssl(dir, {"x509", "-req", "-in", name + QStringLiteral(".csr"), "-signkey", key, "-days", "-1",
                            "-out", crt});
}
