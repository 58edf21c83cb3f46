#pragma once
// Deployment settings of the module: values that vary per installation and must not
// be built into the code (the administrative database user and its password, the
// application role's password). Read from the environment first, then from
// "faturamento.ini" beside the host's executable, else the documented default.
// Secrets read here are never logged nor shown.
#include <QtCore/QString>

namespace ModuleSettings {

// [database] UserName / NORVA_DB_USER; default "norva$admin".
QString AdminUserName();
// [database] Password / NORVA_DB_PASSWORD; default empty.
QString AdminPassword();
// [database] ServerName / NORVA_DB_SERVER; default empty.
QString ServerName();
// [database] RolePassword / NORVA_ROLE_PASSWORD; default empty.
QString RolePassword();

// [integracoes] CAFile / NORVA_INTEGRACOES_CAFILE; default empty: extra trusted
// certificates (a PEM file) that every HTTPS client of the outside services adds to the
// system's, so a service signed by the company's own authority is verified, not trusted
// blindly.
QString IntegracoesCAFile();

// Any other key of the settings file ("section/key"), with a default.
QString Value(const QString& key, const QString& def = QString(), const char* environmentName = nullptr);

} // namespace ModuleSettings
