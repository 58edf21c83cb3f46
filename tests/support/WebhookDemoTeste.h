#pragma once
// The demo's webhook for a test, as scripts/demo_webhook.sh leaves it: the receiver of the
// outside webhook listening on loopback HTTPS (in process) with a certificate made here,
// and the settings file ([Webhook] Endereco, Certificado) the host reads through
// NF_DEMO_WEBHOOK. `erro` says why it could not be made (openssl missing, no port).
//
//   WebhookDemoTeste webhook(dir.path());
//   if (!webhook.erro.isEmpty()) GTEST_SKIP() << webhook.erro.toStdString();
//   qputenv("NF_DEMO_WEBHOOK", QFile::encodeName(webhook.Configuracao));
#include "services/integrations/webhook/ReceptorWebhook.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <memory>

struct WebhookDemoTeste {
    explicit WebhookDemoTeste(const QString& pasta)
    {
        const QString dir = QDir(pasta).filePath(QStringLiteral("webhook"));
        QDir().mkpath(dir);
        erro = TestCerts::MakeSelfSigned(dir, QStringLiteral("servidor"));
        if (!erro.isEmpty()) return;
        receptor = std::make_unique<TReceptorWebhook>(QDir(dir).filePath(QStringLiteral("servidor.crt")),
                                                      QDir(dir).filePath(QStringLiteral("servidor.key")));
        if (!receptor->Abre()) {
            erro = receptor->ErroAbertura();
            return;
        }
        QFile c(QDir(dir).filePath(QStringLiteral("webhook.ini")));
        if (!c.open(QIODevice::WriteOnly) || c.write(receptor->TextoConfiguracao().toUtf8()) < 0) {
            erro = QStringLiteral("the webhook's settings could not be written in ") + dir;
            return;
        }
        Configuracao = c.fileName();
    }
    QString erro;
    QString Configuracao; // the demo's settings file (NF_DEMO_WEBHOOK)
    std::unique_ptr<TReceptorWebhook> receptor;
};
