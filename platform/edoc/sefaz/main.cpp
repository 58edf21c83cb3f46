// norva_sefaz: the SEFAZ homologation stand-in as a program, for the demo. It listens on
// 127.0.0.1, writes the component's servers file pointing at itself and runs until it
// is ended (the demo's script ends it with the host).
//
//   norva_sefaz --cert servidor.crt --key servidor.key --client cliente.crt
//               --servers servidores.ini [--port N]
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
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
    const QCommandLineOption client(QStringLiteral("client"), QStringLiteral("Client certificate required (PEM)."), QStringLiteral("file"));
    const QCommandLineOption servers(QStringLiteral("servers"), QStringLiteral("Servers file to write."), QStringLiteral("file"));
    cl.addOptions({cert, key, client, servers, o.port});
    cl.process(app);
    QTextStream err(stderr);
    if (!cl.isSet(cert) || !cl.isSet(key) || !cl.isSet(client) || !cl.isSet(servers)) {
        err << "norva_sefaz: --cert, --key, --client and --servers are required\n";
        return 2;
    }
    quint16 p = 0;
    if (!PortaProgramaLocal(cl, o.port, "norva_sefaz", err, p)) return 2;
    TSefazHomologacao sefaz(cl.value(cert), cl.value(key), cl.value(client));
    if (!sefaz.Abre(p)) {
        err << "norva_sefaz: " << sefaz.ErroAbertura() << "\n";
        return 1;
    }
    if (!GravaArquivoProgramaLocal(cl.value(servers), sefaz.TextoServidores(cl.value(cert)).toUtf8(), "norva_sefaz", "servers file", err))
        return 1;
    QTextStream(stdout) << sefaz.Base() << Qt::endl;
    return app.exec();
}
