// norva_webhook: the outside webhook receiver as a program, for the demo. It listens on
// 127.0.0.1, writes the demo's settings file pointing at itself, appends one line per
// request to its log (method, path, status and body) and runs until it is ended (the
// demo's script ends it with the host).
//
//   norva_webhook --cert servidor.crt --key servidor.key --settings webhook.ini
//                 --log recebidos.log [--port N]
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include "services/integrations/webhook/ReceptorWebhook.h"
#include <QtCore/QFile>

int main(int argc, char** argv)
{
    TProgramaLocal programa(argc, argv, "norva_webhook");
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file to write."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Log of the requests received."), QStringLiteral("file"));
    if (!programa.Le({settings, log}, "--cert, --key, --settings and --log")) return 2;
    QFile registro(programa.Valor(log));
    if (!registro.open(QIODevice::WriteOnly | QIODevice::Append)) {
        programa.Erro() << "norva_webhook: the log could not be opened: " << registro.errorString() << "\n";
        return 1;
    }
    TReceptorWebhook webhook(programa.Certificado(), programa.Chave());
    webhook.AoReceber = [&registro](const TRequisicaoHttpsLocal& r, int status) {
        registro.write(r.metodo + ' ' + r.caminho + ' ' + QByteArray::number(status) + ' ' + r.corpo + '\n');
        registro.flush();
    };
    return programa.Serve(webhook, programa.Valor(settings), [&] { return webhook.TextoConfiguracao().toUtf8(); }, "settings file");
}
