/*
 * Turns a PDF into one picture a page in a temporary folder, then either replaces the stored
 * pictures or compares against them. Page count and picture size are settled before any pixel is
 * read. The fatal checks leave only ComparaPdfComOuro, so the calling test goes on after them.
 */
#pragma once
// A PDF's pages against their golden pictures (tests/platform/edoc/golden/<name>-<n>.png):
// each page rendered by pdftoppm at a low resolution in grey and compared pixel by
// pixel, a few stray pixels of antialiasing allowed. NF_ATUALIZA_OURO=1 writes the
// pictures anew instead. A page that differs leaves the rendered one and the difference
// in the screenshots folder.
#include "LeituraPdfTeste.h"
#include "support/SalvaTela.h"
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

// The stored pictures depend on this value: changing it alters their size, and they must all be
// written anew.
inline constexpr int kDpiPaginaOuro = 30;

// pdftoppm pads the page numbers to equal width, so sorting by name gives page order.
inline QStringList PaginasPngPdfTeste(const QString& pdf, const QDir& pasta)
{
    ExecutaLeituraPdfTeste(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpiPaginaOuro), QStringLiteral("-gray"),
                                                        QStringLiteral("-png"), pdf, pasta.filePath(QStringLiteral("p"))});
    QStringList paginas;
    for (const QString& f : pasta.entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name)) paginas << pasta.filePath(f);
    return paginas;
}

inline void ComparaPdfComOuro(const QString& pdf, const QString& nome)
{
    QTemporaryDir pasta;
    const QStringList paginas = PaginasPngPdfTeste(pdf, QDir(pasta.path()));
    ASSERT_FALSE(paginas.isEmpty()) << "pdftoppm made no page of " << pdf.toStdString();
    const QDir ouro(SourcePath(QStringLiteral("tests/platform/edoc/golden")));
    if (qEnvironmentVariableIntValue("NF_ATUALIZA_OURO") == 1) {
        QDir().mkpath(ouro.path());
        // Old pictures go first because QFile::copy does not overwrite, and because pages left
        // from a longer document would upset the count.
        for (const QString& velho : ouro.entryList({nome + QStringLiteral("-*.png")}, QDir::Files)) QFile::remove(ouro.filePath(velho));
        for (int i = 0; i < paginas.size(); ++i)
            ASSERT_TRUE(QFile::copy(paginas[i], ouro.filePath(QStringLiteral("%1-%2.png").arg(nome).arg(i + 1))));
        return;
    }
    // Used only for its count. The stored numbers are not padded, so page 10 sorts before page 2
    // and each picture is opened by number instead.
    const QStringList esperadas = ouro.entryList({nome + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(paginas.size(), esperadas.size()) << nome.toStdString() << ": pages rendered against golden pages";
    for (int i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("%1 page %2").arg(nome).arg(i + 1).toStdString());
        const QImage obtida = QImage(paginas[i]).convertToFormat(QImage::Format_Grayscale8);
        const QImage esperada = QImage(ouro.filePath(QStringLiteral("%1-%2.png").arg(nome).arg(i + 1))).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(esperada.isNull());
        ASSERT_EQ(obtida.size(), esperada.size());
        QImage diferenca(obtida.size(), QImage::Format_Grayscale8);
        diferenca.fill(255);
        long diferentes = 0;
        for (int y = 0; y < obtida.height(); ++y) {
            const uchar* a = obtida.constScanLine(y);
            const uchar* b = esperada.constScanLine(y);
            uchar* d = diferenca.scanLine(y);
            // A pixel differs only when its grey is more than 64 levels away; it is then marked
            // black on white.
            for (int x = 0; x < obtida.width(); ++x)
                if (std::abs(int(a[x]) - int(b[x])) > 64) {
                    ++diferentes;
                    d[x] = 0;
                }
        }
        // A page of 248 by 351 has 87048 pixels, so up to 21 may differ.
        const long limite = long(obtida.width()) * obtida.height() / 4000;  // 0.025 %
        if (diferentes > limite) {
            SalvaTela(obtida, QStringLiteral("%1-%2-obtida.png").arg(nome).arg(i + 1));
            SalvaTela(diferenca, QStringLiteral("%1-%2-diferenca.png").arg(nome).arg(i + 1));
        }
        // Not fatal, so the remaining pages are still compared.
        EXPECT_LE(diferentes, limite) << "pixels that differ from the golden page";
    }
}
