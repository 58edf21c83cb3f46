// The deployment settings file beside the host's executable: a password is read from it
// only when no other user can read the file.
#include "shell/ModuleSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(ModuleSettings, APasswordInAFileOthersCanReadIsRefusedNamingTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString anterior = Application->ExeName();
    Application->ExeName(dir.filePath(QStringLiteral("norva_host")));
    const QString arquivo = dir.filePath(QStringLiteral("faturamento.ini"));
    {
        TIniFile ini(arquivo);
        ini.WriteString(QStringLiteral("database"), QStringLiteral("Password"), QStringLiteral("s3gredo"));
        ini.WriteString(QStringLiteral("database"), QStringLiteral("ServerName"), QStringLiteral("ORCL"));
    }
    qunsetenv("NORVA_DB_PASSWORD");
    qunsetenv("NORVA_DB_SERVER");
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ModuleSettings::AdminPassword(), QStringLiteral("s3gredo"));
    for (const QFileDevice::Permission outro : {QFileDevice::ReadGroup, QFileDevice::ReadOther}) {
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | outro);
        try {
            ModuleSettings::AdminPassword();
            ADD_FAILURE() << "read";
        } catch (const EFOpenError& e) {
            EXPECT_TRUE(e.Message().contains(arquivo)) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("s3gredo")));
        }
        // What is not a password is still read.
        EXPECT_EQ(ModuleSettings::ServerName(), QStringLiteral("ORCL"));
    }
    // The environment's value needs no file.
    qputenv("NORVA_DB_PASSWORD", "do-ambiente");
    EXPECT_EQ(ModuleSettings::AdminPassword(), QStringLiteral("do-ambiente"));
    qunsetenv("NORVA_DB_PASSWORD");
    Application->ExeName(anterior);
}
