#pragma once
// What the loopback stand-ins' programs share: the options every one takes (the server's
// PEM pair and the port), the port read and checked, and the file that tells the demo's
// script the stand-in listens, written whole or not at all (the script waits for it).
#include <QtCore/QByteArray>
#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QSaveFile>
#include <QtCore/QString>
#include <QtCore/QTextStream>

struct TOpcoesProgramaLocal {
    QCommandLineOption cert{QStringLiteral("cert"), QStringLiteral("Server certificate (PEM)."), QStringLiteral("file")};
    QCommandLineOption key{QStringLiteral("key"), QStringLiteral("Server key (PEM)."), QStringLiteral("file")};
    QCommandLineOption port{QStringLiteral("port"), QStringLiteral("Port (0: any free one)."), QStringLiteral("n"), QStringLiteral("0")};
};

// The port the option names (0: any free one); anything but a number up to 65535 is
// refused with "<programa>: invalid port".
inline bool PortaProgramaLocal(const QCommandLineParser& cl, const QCommandLineOption& opcao, const char* programa,
                               QTextStream& err, quint16& porta)
{
    bool ok = false;
    const uint p = cl.value(opcao).toUInt(&ok);
    if (!ok || p > 65535) {
        err << programa << ": invalid port\n";
        return false;
    }
    porta = static_cast<quint16>(p);
    return true;
}

// texto into caminho, whole or not at all; a failure is told as "<programa>: the <oque>
// could not be written: " and the reason.
inline bool GravaArquivoProgramaLocal(const QString& caminho, const QByteArray& texto, const char* programa,
                                      const char* oque, QTextStream& err)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) < 0 || !f.commit()) {
        err << programa << ": the " << oque << " could not be written: " << f.errorString() << "\n";
        return false;
    }
    return true;
}

// The run every stand-in program makes: its command line read (the server's pair, its
// own options and the port; all but the port required), then its server opened on
// loopback, the file the demo's script waits for written, the base address printed and
// the requests served until the program is ended. Exit codes: 2 for a command line
// refused, 1 for a server or file that failed. A stand-in that draws pages (a PDF) runs
// on a graphical application (`App`), which shows nothing.
template <class App = QCoreApplication>
class TProgramaLocal {
public:
    TProgramaLocal(int& argc, char** argv, const char* programa) : app_(argc, argv), programa_(programa), err_(stderr) {}

    // false when --cert, --key or one of `proprias` is missing (told as "<programa>:
    // <faltam> are required") or the port is not one.
    // `opcionais` are taken when given and never required.
    bool Le(const QList<QCommandLineOption>& proprias, const char* faltam, const QList<QCommandLineOption>& opcionais = {})
    {
        cl_.addHelpOption();
        QList<QCommandLineOption> todas{opcoes_.cert, opcoes_.key};
        todas << proprias << opcoes_.port;
        cl_.addOptions(todas);
        cl_.addOptions(opcionais);
        cl_.process(app_);
        for (const QCommandLineOption& o : todas)
            if (o.names() != opcoes_.port.names() && !cl_.isSet(o)) {
                err_ << programa_ << ": " << faltam << " are required\n";
                return false;
            }
        return PortaProgramaLocal(cl_, opcoes_.port, programa_, err_, porta_);
    }

    QString Valor(const QCommandLineOption& o) const { return cl_.value(o); }
    bool Dado(const QCommandLineOption& o) const { return cl_.isSet(o); }
    QString Certificado() const { return cl_.value(opcoes_.cert); }
    QString Chave() const { return cl_.value(opcoes_.key); }
    QTextStream& Erro() { return err_; }

    // `texto()` is what goes into `arquivo` once the server listens (`oque` names the file
    // in the message when it cannot be written).
    template <class Servidor, class Texto>
    int Serve(Servidor& servidor, const QString& arquivo, Texto texto, const char* oque)
    {
        if (!servidor.Abre(porta_)) {
            err_ << programa_ << ": " << servidor.ErroAbertura() << "\n";
            return 1;
        }
        if (!GravaArquivoProgramaLocal(arquivo, texto(), programa_, oque, err_)) return 1;
        QTextStream(stdout) << servidor.Base() << Qt::endl;
        return app_.exec();
    }

private:
    App app_;
    const char* programa_;
    QTextStream err_;
    QCommandLineParser cl_;
    const TOpcoesProgramaLocal opcoes_;
    quint16 porta_ = 0;
};
