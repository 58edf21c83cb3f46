/*
 * Turns the page into one text that ends in a newline and uses it for both writing and comparing,
 * so a file written from a page matches that same page later.
 */
#pragma once
// A printed page against its golden text file (tests/<folder>/golden/<name>.txt), row by
// row; NF_ATUALIZA_OURO=1 writes the file anew from the page instead.
#include "support/Paths.h"
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <algorithm>
#include <gtest/gtest.h>

inline void ComparaPaginaComOuro(const QString& pastaOuro, const QString& nome, const QStringList& pagina)
{
    const QString caminho = SourcePath(pastaOuro + QLatin1Char('/') + nome + QStringLiteral(".txt"));
    const QString texto = pagina.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile f(caminho);
    if (qEnvironmentVariableIntValue("NF_ATUALIZA_OURO") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList obtido = texto.split(QLatin1Char('\n'));
    // Runs to the longer side, and value(i) gives an empty string past the end: page rows "a", "b"
    // against a file with only "a" fail at row 2.
    for (int i = 0; i < std::max(esperado.size(), obtido.size()); ++i)
        EXPECT_EQ(obtido.value(i).toStdString(), esperado.value(i).toStdString()) << nome.toStdString() << " row " << i + 1;
}
