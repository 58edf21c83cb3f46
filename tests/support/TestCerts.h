#pragma once
// Keys and certificates made for one test run with the openssl command line.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

struct TestCerts {
    // Runs openssl with the arguments in dir; empty on success, else its output.
    static QString RunOpenssl(const QString& dir, const QStringList& args);
    // Self-signed for 127.0.0.1, valid for a day: <dir>/<name>.crt and .key.
    static QString MakeSelfSigned(const QString& dir, const QString& name, bool expired = false);
};

// A suite whose keys and certificates its SetUpTestSuite makes once in `dir` (a new
// folder it creates), `ok` when they were made; the folder goes with the suite.
template <class Suite>
class CertsDoSuite : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static QString Path(const char* f) { return dir->filePath(QString::fromLatin1(f)); }
    static inline QTemporaryDir* dir = nullptr;
    static inline bool ok = false;
};
