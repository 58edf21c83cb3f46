// norva_pathfind: the PathFind stand-in as a program, for the demo. It listens on
// 127.0.0.1, writes its base address into the file named and runs until it is ended (the
// demo's script ends it with the host).
//
//   norva_pathfind --cert servidor.crt --key servidor.key --url-file pathfind.url [--port N]
#include "services/integrations/pathfind/PathFindHomologacao.h"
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
    const QCommandLineOption url(QStringLiteral("url-file"), QStringLiteral("File to write the base address into."), QStringLiteral("file"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."), QStringLiteral("n"), QStringLiteral("0"));
    cl.addOptions({cert, key, url, port});
    cl.process(app);
    QTextStream err(stderr);
    if (!cl.isSet(cert) || !cl.isSet(key) || !cl.isSet(url)) {
        err << "norva_pathfind: --cert, --key and --url-file are required\n";
        return 2;
    }
    bool ok = false;
    const uint p = cl.value(port).toUInt(&ok);
    if (!ok || p > 65535) {
        err << "norva_pathfind: invalid port\n";
        return 2;
    }
    TPathFindHomologacao pathfind(cl.value(cert), cl.value(key));
    if (!pathfind.Abre(static_cast<quint16>(p))) {
        err << "norva_pathfind: " << pathfind.ErroAbertura() << "\n";
        return 1;
    }
    QSaveFile f(cl.value(url));
    if (!f.open(QIODevice::WriteOnly) || f.write(pathfind.Base().toUtf8() + '\n') < 0 || !f.commit()) {
        err << "norva_pathfind: the address file could not be written: " << f.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << pathfind.Base() << Qt::endl;
    return app.exec();
}
