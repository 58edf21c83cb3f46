// norva_pathfind: the PathFind stand-in as a program, for the demo. It listens on
// 127.0.0.1, writes its base address into the file named and runs until it is ended (the
// demo's script ends it with the host).
//
//   norva_pathfind --cert servidor.crt --key servidor.key --url-file pathfind.url [--port N]
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include "services/integrations/pathfind/PathFindHomologacao.h"
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addHelpOption();
    const TOpcoesProgramaLocal o;
    const QCommandLineOption& cert = o.cert;
    const QCommandLineOption& key = o.key;
    const QCommandLineOption url(QStringLiteral("url-file"), QStringLiteral("File to write the base address into."), QStringLiteral("file"));
    cl.addOptions({cert, key, url, o.port});
    cl.process(app);
    QTextStream err(stderr);
    if (!cl.isSet(cert) || !cl.isSet(key) || !cl.isSet(url)) {
        err << "norva_pathfind: --cert, --key and --url-file are required\n";
        return 2;
    }
    quint16 p = 0;
    if (!PortaProgramaLocal(cl, o.port, "norva_pathfind", err, p)) return 2;
    TPathFindHomologacao pathfind(cl.value(cert), cl.value(key));
    if (!pathfind.Abre(p)) {
        err << "norva_pathfind: " << pathfind.ErroAbertura() << "\n";
        return 1;
    }
    if (!GravaArquivoProgramaLocal(cl.value(url), pathfind.Base().toUtf8() + '\n', "norva_pathfind", "address file", err)) return 1;
    QTextStream(stdout) << pathfind.Base() << Qt::endl;
    return app.exec();
}
