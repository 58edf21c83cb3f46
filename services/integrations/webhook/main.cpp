// norva_webhook: the outside webhook receiver as a program, for the demo. It listens on
// 127.0.0.1, writes the demo's settings file pointing at itself, appends one line per
// request to its log (method, path, status and body) and runs until it is ended (the
// demo's script ends it with the host).
//
//   norva_webhook --cert servidor.crt --key servidor.key --settings webhook.ini
//                 --log recebidos.log [--port N]
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include "services/integrations/webhook/ReceptorWebhook.h"
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addHelpOption();
    const TOpcoesProgramaLocal o;
    const QCommandLineOption& cert = o.cert;
    const QCommandLineOption& key = o.key;
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file to write."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Log of the requests received."), QStringLiteral("file"));
    cl.addOptions({cert, key, settings, log, o.port});
    cl.process(app);
    QTextStream err(stderr);
    if (!cl.isSet(cert) || !cl.isSet(key) || !cl.isSet(settings) || !cl.isSet(log)) {
        err << "norva_webhook: --cert, --key, --settings and --log are required\n";
        return 2;
    }
    quint16 p = 0;
    if (!PortaProgramaLocal(cl, o.port, "norva_webhook", err, p)) return 2;
    QFile registro(cl.value(log));
    if (!registro.open(QIODevice::WriteOnly | QIODevice::Append)) {
        err << "norva_webhook: the log could not be opened: " << registro.errorString() << "\n";
        return 1;
    }
    TReceptorWebhook webhook(cl.value(cert), cl.value(key));
    webhook.AoReceber = [&registro](const TRequisicaoHttpsLocal& r, int status) {
        registro.write(r.metodo + ' ' + r.caminho + ' ' + QByteArray::number(status) + ' ' + r.corpo + '\n');
        registro.flush();
    };
    if (!webhook.Abre(p)) {
        err << "norva_webhook: " << webhook.ErroAbertura() << "\n";
        return 1;
    }
    if (!GravaArquivoProgramaLocal(cl.value(settings), webhook.TextoConfiguracao().toUtf8(), "norva_webhook", "settings file", err))
        return 1;
    QTextStream(stdout) << webhook.Base() << Qt::endl;
    return app.exec();
}
