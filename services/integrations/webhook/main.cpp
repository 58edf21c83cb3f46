// norva_webhook: the outside webhook receiver as a program, for the demo. It listens on
// 127.0.0.1, writes the demo's settings file pointing at itself, appends one line per
// request to its log (method, path, status and body) and runs until it is ended (the
// demo's script ends it with the host).
//
//   norva_webhook --cert servidor.crt --key servidor.key --settings webhook.ini
//                 --log recebidos.log [--port N]
#include "services/integrations/webhook/ReceptorWebhook.h"
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addHelpOption();
    const QCommandLineOption cert(QStringLiteral("cert"), QStringLiteral("Server certificate (PEM)."), QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("Server key (PEM)."), QStringLiteral("file"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file to write."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Log of the requests received."), QStringLiteral("file"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."), QStringLiteral("n"), QStringLiteral("0"));
    cl.addOptions({cert, key, settings, log, port});
    cl.process(app);
    QTextStream err(stderr);
    if (!cl.isSet(cert) || !cl.isSet(key) || !cl.isSet(settings) || !cl.isSet(log)) {
        err << "norva_webhook: --cert, --key, --settings and --log are required\n";
        return 2;
    }
    bool ok = false;
    const uint p = cl.value(port).toUInt(&ok);
    if (!ok || p > 65535) {
        err << "norva_webhook: invalid port\n";
        return 2;
    }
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
    if (!webhook.Abre(static_cast<quint16>(p))) {
        err << "norva_webhook: " << webhook.ErroAbertura() << "\n";
        return 1;
    }
    QSaveFile f(cl.value(settings));
    if (!f.open(QIODevice::WriteOnly) || f.write(webhook.TextoConfiguracao().toUtf8()) < 0 || !f.commit()) {
        err << "norva_webhook: the settings file could not be written: " << f.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << webhook.Base() << Qt::endl;
    return app.exec();
}
