/*
 * Takes webhook posts over local HTTPS: the server's handler stores each request, has Responde
 * judge it and then reports the status through AoReceber. Responde is static and depends on the
 * request alone, so calling it directly records nothing.
 */
#include "services/integrations/webhook/ReceptorWebhook.h"
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {
TRespostaHttpsLocal Json(int status, const QString& situacao, const QString& mensagem)
{
    TRespostaHttpsLocal r;
    r.status = status;
    r.tipo = "application/json; charset=utf-8";
    QJsonObject o;
    o.insert(QStringLiteral("status"), situacao);
    o.insert(QStringLiteral("message"), mensagem);
    r.corpo = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}
} // namespace

TReceptorWebhook::TReceptorWebhook(const QString& certificado, const QString& chave) : certificado_(certificado), chave_(chave)
{
    servidor_.Tratador = [this](const TRequisicaoHttpsLocal& r) {
        // Stored before it is judged, so refused requests are kept as well.
        recebidas_.append(r);
        TRespostaHttpsLocal resposta = Responde(r);
        // The callback is optional; calling an empty std::function would throw.
        if (AoReceber) AoReceber(r, resposta.status);
        return resposta;
    };
}

bool TReceptorWebhook::Abre(quint16 porta) { return servidor_.Abre(certificado_, chave_, QString(), porta, erro_); }

QString TReceptorWebhook::Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(servidor_.Porta()); }

QString TReceptorWebhook::TextoConfiguracao() const
{
    // Call it after Abre, since the address carries the server's port. Both values go into one arg
    // call, so a %1 within the certificate's path is not taken for a place marker.
    return QStringLiteral("[Webhook]\nEndereco=%1\nCertificado=%2\n").arg(Base(), QFileInfo(certificado_).absoluteFilePath());
}

TRespostaHttpsLocal TReceptorWebhook::Responde(const TRequisicaoHttpsLocal& r)
{
    if (r.metodo != "POST") return Json(405, QStringLiteral("Erro"), QStringLiteral("Método não aceito: ") + QString::fromLatin1(r.metodo));
    if (!r.cabecalhos.value("content-type").toLower().startsWith("application/json"))
        return Json(415, QStringLiteral("Erro"), QStringLiteral("O corpo deve ser JSON (application/json)."));
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(r.corpo, &e);
    // A documento of 123 is refused because it is a number, while an empty text is accepted.
    if (e.error != QJsonParseError::NoError || !d.isObject() || !d.object().value(QStringLiteral("documento")).isString())
        return Json(400, QStringLiteral("Erro"), QStringLiteral("Mensagem fora do padrão: esperado um objeto JSON com \"documento\"."));
    return Json(200, QStringLiteral("OK"), d.object().value(QStringLiteral("documento")).toString() + QStringLiteral(" recebido."));
}
