#pragma once
// The receiver of the outside webhook, for the demo and its tests: HTTPS on 127.0.0.1
// with its own certificate (no client certificate), where the module posts what it tells
// the registered API "VantorelWebhooks". It takes a POST whose body is a JSON object
// carrying "documento" and answers as the service does, {"status":"OK","message":...};
// it refuses another method (405), another content type (415) or a body out of shape
// (400) with {"status":"Erro","message":...}. It keeps what it received, in order.
#include "platform/edoc/sefaz/ServidorHttpsLocal.h"
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class TReceptorWebhook {
public:
    TReceptorWebhook(const QString& certificado, const QString& chave);
    // Listens on 127.0.0.1 (0: any free port); false with the reason in ErroAbertura.
    bool Abre(quint16 porta = 0);
    QString ErroAbertura() const { return erro_; }
    // "https://127.0.0.1:PORT".
    QString Base() const;
    // Every request received, accepted or not.
    const QList<TRequisicaoHttpsLocal>& Recebidas() const { return recebidas_; }
    // Told of each request with the status it was answered (the program logs them).
    std::function<void(const TRequisicaoHttpsLocal&, int status)> AoReceber;
    // The demo's settings file the host reads through NF_DEMO_WEBHOOK:
    // [Webhook] Endereco (the base address), Certificado (the server's certificate, the
    // authority the module trusts for it).
    QString TextoConfiguracao() const;

    static TRespostaHttpsLocal Responde(const TRequisicaoHttpsLocal& r);

private:
    QString certificado_, chave_, erro_;
    TServidorHttpsLocal servidor_;
    QList<TRequisicaoHttpsLocal> recebidas_;
};
