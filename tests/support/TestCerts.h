#pragma once
// Keys and certificates made for one test run with the openssl command line.
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TestCerts {
    // Runs openssl with the arguments in dir; empty on success, else its output.
    static QString RunOpenssl(const QString& dir, const QStringList& args);
    // Self-signed for 127.0.0.1, valid for a day: <dir>/<name>.crt and .key.
    static QString MakeSelfSigned(const QString& dir, const QString& name, bool expired = false);
};
