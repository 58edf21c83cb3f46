// norva_sefaz: the SEFAZ homologation stand-in as a program, for the demo. It listens on
// 127.0.0.1, writes the component's servers file pointing at itself and runs until it
// is ended (the demo's script ends it with the host).
//
//   norva_sefaz --cert servidor.crt --key servidor.key --client cliente.crt
//               --servers servidores.ini [--port N]
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addHelpOption();
    const QCommandLineOption cert(QStringLiteral("cert"), QStringLiteral("Server certificate (PEM)."), QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("Server key (PEM)."), QStringLiteral("file"));
    const QCommandLineOption client(QStringLiteral("client"), QStringLiteral("Client certificate required (PEM)."), QStringLiteral("file"));
    const QCommandLineOption servers(QStringLiteral("servers"), QStringLiteral("Servers file to write."), QStringLiteral("file"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."), QStringLiteral("n"), QStringLiteral("0"));
    cl.addOptions({cert, key, client, servers, port});
    cl.process(app);
    QTextStream err(stderr);
    if (!cl.isSet(cert) || !cl.isSet(key) || !cl.isSet(client) || !cl.isSet(servers)) {
        err << "norva_sefaz: --cert, --key, --client and --servers are required\n";
        return 2;
    }
    bool ok = false;
    const uint p = cl.value(port).toUInt(&ok);
    if (!ok || p > 65535) {
        err << "norva_sefaz: invalid port\n";
        return 2;
    }
    TSefazHomologacao sefaz(cl.value(cert), cl.value(key), cl.value(client));
    if (!sefaz.Abre(static_cast<quint16>(p))) {
        err << "norva_sefaz: " << sefaz.ErroAbertura() << "\n";
        return 1;
    }
    QSaveFile f(cl.value(servers));
    if (!f.open(QIODevice::WriteOnly) || f.write(sefaz.TextoServidores(cl.value(cert)).toUtf8()) < 0 || !f.commit()) {
        err << "norva_sefaz: the servers file could not be written: " << f.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << sefaz.Base() << Qt::endl;
    return app.exec();
}
