// norva_sefaz: the SEFAZ homologation stand-in as a program, for the demo. It listens on
// 127.0.0.1, writes the component's servers file pointing at itself and runs until it
// is ended (the demo's script ends it with the host).
//
//   norva_sefaz --cert servidor.crt --key servidor.key --client cliente.crt
//               --servers servidores.ini [--port N] [--authorised autorizadas.txt]
//
// --authorised names the NF-e and CT-e other parties had authorised (the suppliers' and the
// carriers' documents the demo company receives): one "key protocol" pair a line.
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"

int main(int argc, char** argv)
{
    TProgramaLocal programa(argc, argv, "norva_sefaz");
    const QCommandLineOption client(QStringLiteral("client"), QStringLiteral("Client certificate required (PEM)."), QStringLiteral("file"));
    const QCommandLineOption servers(QStringLiteral("servers"), QStringLiteral("Servers file to write."), QStringLiteral("file"));
    const QCommandLineOption autorizadas(QStringLiteral("authorised"), QStringLiteral("NF-e and CT-e authorised elsewhere: key and protocol a line."),
                                         QStringLiteral("file"));
    if (!programa.Le({client, servers}, "--cert, --key, --client and --servers", {autorizadas})) return 2;
    TSefazHomologacao sefaz(programa.Certificado(), programa.Chave(), programa.Valor(client));
    if (programa.Dado(autorizadas)) {
        sefaz.ConheceNFeDoArquivo(programa.Valor(autorizadas));
        for (const QString& p : sefaz.Problemas()) programa.Erro() << "norva_sefaz: " << p << '\n';
        programa.Erro().flush();
    }
    return programa.Serve(sefaz, programa.Valor(servers), [&] { return sefaz.TextoServidores(programa.Certificado()).toUtf8(); },
                          "servers file");
}
