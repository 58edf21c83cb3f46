/*
 * Answers the trip-release calls from memory: Abre starts a local HTTPS server whose handler is
 * Trata, which chooses by path between Login, Carregamento and Rota. Login issues the tokens the
 * other two require, and tokens and route states last as long as the object. A release takes a
 * route from LOADED to PENDING, the next status query to DONE, and a revert back to LOADED, so a
 * full run is login, loading, release, status, revert.
 */
#include "services/integrations/pathfind/PathFindHomologacao.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

namespace {

TRespostaHttpsLocal Json(int status, const QJsonObject& o)
{
    TRespostaHttpsLocal r;
    r.status = status;
    r.tipo = "application/json; charset=utf-8";
    r.corpo = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

TRespostaHttpsLocal Erro(int status, const QString& mensagem)
{
    return Json(status, QJsonObject{{QStringLiteral("message"), mensagem}});
}

// A number, a null or a missing key fails as well as a text of spaces alone.
bool TextoCheio(const QJsonValue& v) { return v.isString() && !v.toString().trimmed().isEmpty(); }

bool CorpoJson(const TRequisicaoHttpsLocal& r) { return r.cabecalhos.value("content-type").toLower().startsWith("application/json"); }

} // namespace

TPathFindHomologacao::TPathFindHomologacao(QString certificado, QString chave)
    : certificado_(std::move(certificado)), chave_(std::move(chave))
{
    // The handler keeps this object's address, so the object must stay where it was built.
    servidor_.Tratador = [this](const TRequisicaoHttpsLocal& r) { return Trata(r); };
}

bool TPathFindHomologacao::Abre(quint16 porta)
{
    // PathFind knows its callers by their login: no client certificate.
    return servidor_.Abre(certificado_, chave_, QString(), porta, erro_);
}

// The port comes from the server, so with port 0 the address is usable only after Abre has
// succeeded.
QString TPathFindHomologacao::Base() const { return QStringLiteral("https://127.0.0.1:%1/pathfind").arg(servidor_.Porta()); }

TRespostaHttpsLocal TPathFindHomologacao::Trata(const TRequisicaoHttpsLocal& r)
{
    const QString caminho = QString::fromUtf8(r.caminho.split('?').value(0));
    TRespostaHttpsLocal resposta;
    // The id stops at the next slash. An empty id matches too, but Carregamento never stores one,
    // so Rota treats it as not loaded.
    static const QRegularExpression rota(QStringLiteral("^/pathfind/routes/([^/]*)/(release|status|revert)$"));
    const QRegularExpressionMatch m = rota.match(caminho);
    if (caminho == QLatin1String("/pathfind/auth")) {
        if (r.metodo != "POST") resposta = Erro(405, QStringLiteral("Method not allowed"));
        else if (!CorpoJson(r)) resposta = Erro(415, QStringLiteral("Content-Type must be application/json"));
        else resposta = Login(r.corpo);
    } else if (caminho == QLatin1String("/pathfind/loading") || m.hasMatch()) {
        const QByteArray autorizacao = r.cabecalhos.value("authorization");
        // The token is checked before method and content type: a GET of the loading path without
        // one gets 401, not 405. The 7 is the length of the scheme's name with its space.
        if (!autorizacao.startsWith("Bearer ") || !tokens_.contains(autorizacao.mid(7).trimmed()))
            resposta = Erro(401, QStringLiteral("Unauthorized"));
        else if (!m.hasMatch()) {
            if (r.metodo != "POST") resposta = Erro(405, QStringLiteral("Method not allowed"));
            else if (!CorpoJson(r)) resposta = Erro(415, QStringLiteral("Content-Type must be application/json"));
            else resposta = Carregamento(r.corpo);
        } else {
            // The id is decoded only after the match, so A%2F7 counts as one segment and becomes
            // A/7.
            resposta = Rota(r.metodo, QUrl::fromPercentEncoding(m.captured(1).toUtf8()), m.captured(2), r);
        }
    } else {
        resposta = Erro(404, QStringLiteral("Not found"));
    }
    Chamadas << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(r.metodo), caminho).arg(resposta.status);
    return resposta;
}

TRespostaHttpsLocal TPathFindHomologacao::Login(const QByteArray& corpo)
{
    const QJsonDocument d = QJsonDocument::fromJson(corpo);
    const QJsonObject o = d.object();
    // Only the presence of the three texts is tested, not their values. A body that is not an
    // object gives the same 401 as a missing field.
    if (!d.isObject() || !TextoCheio(o.value(QStringLiteral("operationCode"))) || !TextoCheio(o.value(QStringLiteral("userCode"))) ||
        !TextoCheio(o.value(QStringLiteral("uuid"))))
        return Erro(401, QStringLiteral("Invalid credentials"));
    // The bytes start uninitialized and the loop fills all 24 with hex digits. A new login leaves
    // earlier tokens valid.
    QByteArray token(24, Qt::Uninitialized);
    for (char& c : token) c = "0123456789abcdef"[QRandomGenerator::system()->bounded(16)];
    tokens_.insert(token);
    return Json(200, QJsonObject{{QStringLiteral("token"), QString::fromLatin1(token)}});
}

TRespostaHttpsLocal TPathFindHomologacao::Carregamento(const QByteArray& corpo)
{
    const QJsonDocument d = QJsonDocument::fromJson(corpo);
    if (!d.isArray() || d.array().isEmpty()) return Erro(400, QStringLiteral("A list of routes is expected"));
    // Ids are gathered first and stored only after the whole list has passed: if the second of two
    // routes lacks its pois, the answer is 400 and neither state changes.
    QStringList confirmadas;
    for (const QJsonValue& v : d.array()) {
        const QJsonObject o = v.toObject();
        const QJsonArray pois = o.value(QStringLiteral("pois")).toArray();
        if (!v.isObject() || !TextoCheio(o.value(QStringLiteral("idRoute"))) || pois.isEmpty())
            return Erro(400, QStringLiteral("Each route needs its idRoute and its pois"));
        for (const QJsonValue& p : pois)
            if (!TextoCheio(p)) return Erro(400, QStringLiteral("Every poi is a non-empty text"));
        // An idRoute listed twice appears twice in the reply but has one state.
        confirmadas << o.value(QStringLiteral("idRoute")).toString();
    }
    // A route loaded again starts over: its release must be asked for anew.
    for (const QString& id : confirmadas) rotas_[id] = QStringLiteral("LOADED");
    return Json(200, QJsonObject{{QStringLiteral("status"), QStringLiteral("LOADED")}, {QStringLiteral("routes"), QJsonArray::fromStringList(confirmadas)}});
}

TRespostaHttpsLocal TPathFindHomologacao::Rota(const QByteArray& metodo, const QString& id, const QString& acao, const TRequisicaoHttpsLocal& r)
{
    const bool consulta = acao == QLatin1String("status");
    if (metodo != (consulta ? "GET" : "POST")) return Erro(405, QStringLiteral("Method not allowed"));
    if (!consulta && !CorpoJson(r)) return Erro(415, QStringLiteral("Content-Type must be application/json"));
    if (!rotas_.contains(id)) return Json(404, QJsonObject{{QStringLiteral("status"), QStringLiteral("NOT_FOUND")}, {QStringLiteral("message"), QStringLiteral("Route not loaded")}});
    // A reference into the map, so the assignments below change the stored state. The check above
    // must come first, since this operator would insert an unknown id.
    QString& estado = rotas_[id];
    const QJsonObject rotaJson{{QStringLiteral("idRoute"), id}};
    auto com = [&](int status, const QString& s) {
        QJsonObject o = rotaJson;
        o.insert(QStringLiteral("status"), s);
        return Json(status, o);
    };
    if (acao == QLatin1String("release")) {
        // A released trip must be reverted or loaded again before a new release; asking again
        // while PENDING simply repeats the 202.
        if (estado == QLatin1String("DONE")) return com(409, QStringLiteral("DONE"));
        estado = QStringLiteral("PENDING");
        return com(202, QStringLiteral("PENDING"));
    }
    if (consulta) {
        // The monitoring centre releases a trip asked for by the time it is queried.
        if (estado == QLatin1String("PENDING")) estado = QStringLiteral("DONE");
        // PENDING has just become DONE, so NOT_REQUESTED is the answer for a LOADED route.
        return com(200, estado == QLatin1String("DONE") ? estado : QStringLiteral("NOT_REQUESTED"));
    }
    // A release not yet queried is still PENDING and cannot be reverted. After a successful revert
    // a second one gets 409, but a new release is accepted without another loading.
    if (estado != QLatin1String("DONE")) return com(409, QStringLiteral("FAILED"));
    estado = QStringLiteral("LOADED");
    return com(200, QStringLiteral("REVERTED"));
}
