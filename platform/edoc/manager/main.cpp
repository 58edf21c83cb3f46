// norva_manager: the e-document manager stand-in as a program, for the demo. It listens on
// 127.0.0.1, answers from the processed documents kept in the demo's data files, appends
// one line per request to its log (method, path without its query, status: never a header
// or a body, which carry the login), writes the demo's settings file pointing at itself and
// runs until it is ended (the demo's script ends it with the host).
//
//   norva_manager --cert servidor.crt --key servidor.key --credentials credenciais.ini
//                 --documents DATA_FOLDER --settings manager.ini --log pedidos.log [--port N]
//
// The login is read from the credentials file ([Manager] Grupo, Usuario, Senha), never
// from the command line.
#include "platform/edoc/manager/GerenciadorEdocDemo.h"
#include "platform/edoc/nfe/NFeDanfe.h"
#include "platform/edoc/sefaz/ProgramaHttpsLocal.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    // The DANFE is drawn on pages no screen shows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TProgramaLocal<QApplication> programa(argc, argv, "norva_manager");
    const QCommandLineOption credentials(QStringLiteral("credentials"), QStringLiteral("The login's file ([Manager] Grupo, Usuario, Senha)."),
                                         QStringLiteral("file"));
    const QCommandLineOption documents(QStringLiteral("documents"), QStringLiteral("Folder of data files holding the documents."),
                                       QStringLiteral("folder"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file to write."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Log of the requests received."), QStringLiteral("file"));
    if (!programa.Le({credentials, documents, settings, log}, "--cert, --key, --credentials, --documents, --settings and --log")) return 2;
    TGerenciadorEdocDemo manager(programa.Certificado(), programa.Chave());
    if (!manager.LeCredenciais(programa.Valor(credentials))) {
        for (const QString& p : manager.Problemas()) programa.Erro() << "norva_manager: " << p << '\n';
        return 2;
    }
    const int documentos = manager.ConheceDocumentosDaPasta(programa.Valor(documents));
    for (const QString& p : manager.Problemas()) programa.Erro() << "norva_manager: " << p << '\n';
    programa.Erro() << "norva_manager: " << documentos << " documents\n";
    programa.Erro().flush();
    // The import forms' DANFE: the platform's own, drawn from the document into a private
    // temporary folder and handed as it is.
    QTemporaryDir paginas;
    manager.Danfe = [&paginas](const QString& xml) {
        const QString arquivo = paginas.filePath(QStringLiteral("danfe.pdf"));
        QFile::remove(arquivo);
        try {
            ExportaDanfePdfNFe(xml, arquivo);
        } catch (const std::exception&) {
            return QByteArray();
        }
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QFile registro(programa.Valor(log));
    if (!registro.open(QIODevice::WriteOnly | QIODevice::Append)) {
        programa.Erro() << "norva_manager: the log could not be opened: " << registro.errorString() << "\n";
        return 1;
    }
    manager.AoReceber = [&registro](const TRequisicaoHttpsLocal& r, int status) {
        const int q = r.caminho.indexOf('?');
        registro.write(r.metodo + ' ' + (q < 0 ? r.caminho : r.caminho.left(q)) + ' ' + QByteArray::number(status) + '\n');
        registro.flush();
    };
    return programa.Serve(manager, programa.Valor(settings), [&] { return manager.TextoConfiguracao(programa.Valor(credentials)).toUtf8(); },
                          "settings file");
}
