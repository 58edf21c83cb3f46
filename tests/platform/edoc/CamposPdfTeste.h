#pragma once
// A PDF's fields read back at their places: the words of its first page with their boxes
// (pdftotext -bbox), and whether a value sits in the field of its caption.
#include "LeituraPdfTeste.h"
#include <QtCore/QRegularExpression>
#include <cmath>
#include <vector>

struct TCampoTeste {
    const char* bloco;  // the block's title the caption follows ("" the sheet's top)
    const char* rotulo;
    QString valor;
};

// A word of the PDF's text with its box (points from the page's top left), as
// pdftotext -bbox writes it.
struct TPalavraTeste {
    double x0, y0, x1, y1;
    QString texto;
};

inline std::vector<TPalavraTeste> PalavrasPdfTeste(const QString& pdf)
{
    const QString html = ExecutaLeituraPdfTeste(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                                             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression kPalavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<TPalavraTeste> palavras;
    for (auto it = kPalavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        palavras.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(), t});
    }
    return palavras;
}

// Where a run of words reads `texto` on one line, from word `desde`: the index of its
// first word, or -1.
inline int AchaTextoTeste(const std::vector<TPalavraTeste>& p, const QString& texto, size_t desde, double yMin = -1, double yMax = 1e9)
{
    const QStringList partes = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (size_t i = desde; i + partes.size() <= p.size(); ++i) {
        if (p[i].y0 < yMin || p[i].y0 > yMax) continue;
        bool igual = true;
        for (int k = 0; k < partes.size() && igual; ++k)
            igual = p[i + k].texto == partes[k] && std::abs(p[i + k].y0 - p[i].y0) < 1.0;
        if (igual) return int(i);
    }
    return -1;
}

// Empty when the value sits in its caption's field: on the lines just under the
// caption, from the caption's left edge up to where the next caption of that line starts.
inline QString ConfereCampoTeste(const std::vector<TPalavraTeste>& p, const TCampoTeste& c)
{
    const QString bloco = QString::fromUtf8(c.bloco), rotulo = QString::fromUtf8(c.rotulo);
    size_t desde = 0;
    if (!bloco.isEmpty()) {
        const int b = AchaTextoTeste(p, bloco, 0);
        if (b < 0) return QStringLiteral("no block \"%1\"").arg(bloco);
        desde = size_t(b) + size_t(bloco.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    }
    const int r = AchaTextoTeste(p, rotulo, desde);
    if (r < 0) return QStringLiteral("no caption \"%1\" after \"%2\"").arg(rotulo, bloco);
    const int n = int(rotulo.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    const TPalavraTeste& inicio = p[size_t(r)];
    // The field ends where the next caption on the line begins (a gap wider than a space).
    double fim = 1e9;
    for (size_t k = size_t(r + n); k < p.size() && std::abs(p[k].y0 - inicio.y0) < 1.0; ++k)
        if (p[k].x0 > p[k - 1].x1 + 3) {
            fim = p[k].x0;
            break;
        }
    // The value: below the caption within about two lines of 7.5 pt.
    for (int v = AchaTextoTeste(p, c.valor, 0, inicio.y1 - 0.5, inicio.y1 + 14); v >= 0;
         v = AchaTextoTeste(p, c.valor, size_t(v + 1), inicio.y1 - 0.5, inicio.y1 + 14))
        if (p[size_t(v)].x0 >= inicio.x0 - 2 && p[size_t(v)].x0 < fim) return QString();
    return QStringLiteral("\"%1\" is not under \"%2\" (x %3 to %4, y %5)").arg(c.valor, rotulo).arg(inicio.x0).arg(fim).arg(inicio.y0);
}

