/*
 * Copies this process's environment and drops each variable whose upper-cased name contains one of
 * the listed words, so db_password_old goes as well as SENHA.
 */
#include "platform/core/ChildProcess.h"

bool IsSecretEnvironmentVariable(const QString& name)
{
    const QString n = name.toUpper();
    for (const char* word : {"PASSWORD", "PASSWD", "SENHA", "SECRET", "TOKEN"})
        if (n.contains(QLatin1String(word))) return true;
    return false;
}

QProcessEnvironment ChildProcessEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& k : env.keys())
        if (IsSecretEnvironmentVariable(k)) env.remove(k);
    return env;
}
