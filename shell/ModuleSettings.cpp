#include "shell/ModuleSettings.h"
#include "platform/core/Application.h"
#include "platform/core/IniFile.h"
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

namespace ModuleSettings {

QString Value(const QString& key, const QString& def, const char* environmentName)
{
    if (environmentName) {
        const QByteArray env = qgetenv(environmentName);
        if (!env.isEmpty()) return QString::fromUtf8(env);
    }
    const QString file = Application->ExePath() + QStringLiteral("faturamento.ini");
    if (QFileInfo::exists(file)) {
        QSettings s(file, QSettings::IniFormat);
        if (s.contains(key)) {
            if (key.contains(QLatin1String("password"), Qt::CaseInsensitive) || key.contains(QLatin1String("senha"), Qt::CaseInsensitive))
                RefuseSecretFileReadableByOthers(file);
            return s.value(key).toString();
        }
    }
    return def;
}

QString AdminUserName() { return Value(QStringLiteral("database/UserName"), QStringLiteral("norva$admin"), "NORVA_DB_USER"); }
QString AdminPassword() { return Value(QStringLiteral("database/Password"), QString(), "NORVA_DB_PASSWORD"); }
QString ServerName() { return Value(QStringLiteral("database/ServerName"), QString(), "NORVA_DB_SERVER"); }
QString RolePassword() { return Value(QStringLiteral("database/RolePassword"), QString(), "NORVA_ROLE_PASSWORD"); }

QString IntegracoesCAFile() { return Value(QStringLiteral("integracoes/CAFile"), QString(), "NORVA_INTEGRACOES_CAFILE").trimmed(); }

} // namespace ModuleSettings
