#pragma once
// An auxiliary document's PDF read back by the poppler and zbar tools: its text, and
// the symbols decoded from a 300 dpi picture of its first page ("CODE-128:<key>",
// "QR-Code:<address>", one a line).
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

inline QString ExecutaLeituraPdfTeste(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Empty when pdftotext, pdftoppm and zbarimg are there, else what is missing.
inline QString FaltaLeituraPdfTeste()
{
    QStringList falta;
    for (const char* p : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty()) falta << QString::fromLatin1(p);
    return falta.join(QStringLiteral(", "));
}

inline QString TextoPdfTeste(const QString& pdf)
{
    return ExecutaLeituraPdfTeste(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The picture goes to `pasta`.
inline QString CodigosPdfTeste(const QString& pdf, const QDir& pasta)
{
    ExecutaLeituraPdfTeste(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-f"),
                                                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                        pasta.filePath(QStringLiteral("pagina"))});
    QString imagem = pasta.filePath(QStringLiteral("pagina-1.png"));
    if (!QFile::exists(imagem)) imagem = pasta.filePath(QStringLiteral("pagina-01.png"));
    return ExecutaLeituraPdfTeste(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), imagem});
}
