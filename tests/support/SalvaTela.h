#pragma once
#include "support/Paths.h"
#include <QtGui/QImage>

// Saves a picture of a screen in the screenshots folder, and also in NF_SCREENSHOT_DIR
// when that is set (a folder a person collects the pictures in). False when a save fails.
inline bool SalvaTela(const QImage& imagem, const QString& nome)
{
    bool ok = !imagem.isNull() && imagem.save(QDir(PastaTelas()).filePath(nome));
    const QString pasta = qEnvironmentVariable("NF_SCREENSHOT_DIR");
    if (ok && !pasta.isEmpty()) ok = QDir().mkpath(pasta) && imagem.save(QDir(pasta).filePath(nome));
    return ok;
}
