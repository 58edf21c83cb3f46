/*
 * Builds the two texts a request to the manager needs, its base address and its cookie header; the
 * cookie passes each value through CampoManagerEdoc, which encodes the value and leaves the name
 * as written.
 */
#include "edoc/common/U_ProtocoloManager.h"
#include "shell/routines/U_NORVA_SQL.h"

QString CampoManagerEdoc(const QString& nome, const QString& valor) { return nome + QStringLiteral("=") + CodificaURL(valor); }

QString EnderecoManagerEdoc(const QString& host, const QString& porta)
{
    const QString h = host.trimmed();
    const bool temEsquema = h.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
                            || h.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    // A host that already names its scheme keeps it, in any letter case; a bare srv with port 8080
    // gets the http scheme in front and :8080 behind.
    return (temEsquema ? h : QStringLiteral("http://") + h) + QStringLiteral(":") + porta.trimmed();
}

// Every value is percent-encoded so that a "&" or ";" in a password cannot end the
// cookie or add a field to it.
QString CookieManagerEdoc(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha)
{
    return QStringLiteral("Cookie: ManagerAPIWeb=") + CampoManagerEdoc(QStringLiteral("cnpj"), cnpj) + QStringLiteral("&")
           + CampoManagerEdoc(QStringLiteral("grupo"), grupo) + QStringLiteral("&") + CampoManagerEdoc(QStringLiteral("usuario"), usuario)
           + QStringLiteral("&") + CampoManagerEdoc(QStringLiteral("senha"), senha) + QStringLiteral(";");
}
