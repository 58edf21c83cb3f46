#include "services/manager/U_ProtocoloManager.h"
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "platform/net/Http.h"
#include <QtCore/QUrl>

QString CampoManagerEdoc(const QString& nome, const QString& valor) { return nome + QStringLiteral("=") + CodificaURL(valor); }

QString EnderecoManagerEdoc(const QString& host, const QString& porta, const QString& senha, const QString& configuracao)
{
    const QString h = host.trimmed();
    const bool http = h.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive);
    const bool temEsquema = http || h.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    const QString semEsquema = temEsquema ? h.mid(h.indexOf(QStringLiteral("//")) + 2) : h;
    // The cookie carries the user and the password: off this machine they go only by TLS.
    const bool local = !IsPlainHttpOffThisMachine(QStringLiteral("http://") + semEsquema);
    if (http && !local && !senha.isEmpty())
        throw Exception(QStringLiteral("O Manager eDoc é chamado somente por HTTPS quando há senha; o endereço configurado em ") + configuracao
                        + QStringLiteral(" usa HTTP: ") + h);
    const QString esquema = temEsquema ? QString() : local ? QStringLiteral("http://") : QStringLiteral("https://");
    return esquema + h + QStringLiteral(":") + porta.trimmed();
}

QString BlocoCamposManagerEdoc(const QList<QPair<QString, QString>>& campos)
{
    QStringList linhas;
    for (const auto& [nome, valor] : campos)
        if (!valor.isEmpty()) linhas << nome + QStringLiteral("=") + valor;
    return CodificaURL(linhas.join(QStringLiteral("\r\n")));
}

// The manager reads its credentials from the cookie as they are stored in the settings, so
// the values go in unencoded (a percent-encoded password would not match).
QString CookieManagerEdoc(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha)
{
    return QStringLiteral("Cookie: ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo + QStringLiteral("&usuario=") + usuario
           + QStringLiteral("&senha=") + senha + QStringLiteral(";");
}

TRetornoManager ProtocoloCodigoDescricaoManager(const QString& retorno, const QString& delimitador)
{
    TRetornoManager r;
    const QStringList partes = delimitador.isEmpty() ? QStringList{retorno} : retorno.split(delimitador);
    r.protocolo = partes.value(0);
    r.codigoRetorno = partes.value(1);
    r.descricaoRetorno = partes.size() > 2 ? QStringList(partes.mid(2)).join(delimitador) : QString();
    return r;
}

QString LimpaStatusManager(QString t)
{
    t.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return t.trimmed();
}

QString AposMarcadorManager(const QString& t, const QString& marcador, int salto)
{
    const int p = t.indexOf(marcador);
    return p < 0 ? t : t.mid(p + marcador.size() + salto);
}

QString AteMarcadorManager(const QString& t, const QString& marcador, bool vazioSemMarcador)
{
    const int p = t.indexOf(marcador);
    if (p >= 0) return t.left(p);
    return vazioSemMarcador ? QString() : t;
}

QString BaixaArquivoDoManager(TIdHTTP& http, const QString& baseManager, const QString& endereco, const QString& destino)
{
    // Only an address on the manager's own scheme, host and port is fetched, so that no
    // reply can send the client elsewhere.
    const QUrl base(baseManager);
    const QUrl alvo = base.resolved(QUrl(endereco));
    const int padrao = base.scheme() == QStringLiteral("https") ? 443 : 80;
    if (!alvo.isValid() || alvo.scheme() != base.scheme() || alvo.host() != base.host() || alvo.port(padrao) != base.port(padrao))
        throw Exception(QStringLiteral("Endereço do documento fora do Manager eDoc recusado: ") + endereco);
    URLDownloadToFile(alvo.toString(), destino, &http);
    return destino;
}
