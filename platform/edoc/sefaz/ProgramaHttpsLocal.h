#pragma once
// What the loopback stand-ins' programs share: the options every one takes (the server's
// PEM pair and the port), the port read and checked, and the file that tells the demo's
// script the stand-in listens, written whole or not at all (the script waits for it).
#include <QtCore/QByteArray>
#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>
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
