// norva_pathfind: the PathFind stand-in as a program, for the demo. It listens on
// 127.0.0.1, writes its base address into the file named and runs until it is ended (the
// demo's script ends it with the host).
//
//   norva_pathfind --cert servidor.crt --key servidor.key --url-file pathfind.url [--port N]
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include "services/integrations/pathfind/PathFindHomologacao.h"

int main(int argc, char** argv)
{
    TProgramaLocal programa(argc, argv, "norva_pathfind");
    const QCommandLineOption url(QStringLiteral("url-file"), QStringLiteral("File to write the base address into."), QStringLiteral("file"));
    if (!programa.Le({url}, "--cert, --key and --url-file")) return 2;
    TPathFindHomologacao pathfind(programa.Certificado(), programa.Chave());
    return programa.Serve(pathfind, programa.Valor(url), [&] { return pathfind.Base().toUtf8() + '\n'; }, "address file");
}
