#pragma once
// What a child process (lp, soffice, xdg-open...) inherits from this one: the
// environment without the deployment's secrets. A password handed to this program in
// its environment stays in this process.
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

// True for a variable that carries a secret: the module's and host's own password
// variables, and any name holding PASSWORD, PASSWD, SENHA, SECRET or TOKEN.
bool IsSecretEnvironmentVariable(const QString& name);
// The system environment minus the secret variables.
QProcessEnvironment ChildProcessEnvironment();
