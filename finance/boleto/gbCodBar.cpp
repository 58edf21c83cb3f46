// The digitable line and the Interleaved 2 of 5 bars of a boleto bar code.
#include "finance/boleto/gbCobranca.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

QString TgbCobCodBar::LinhaDigitavel() const
{
    // Positions of the bar code counted from 1, as the layout is written.
    auto pos = [this](int inicio, int tamanho) { return Codigo.mid(inicio - 1, tamanho); };
    const QString c1 = pos(1, 4) + pos(20, 5);
    const QString c2 = pos(25, 10);
    const QString c3 = pos(35, 10);
    const QString f1 = c1 + CalcularModulo10(c1);
    const QString f2 = c2 + CalcularModulo10(c2);
    const QString f3 = c3 + CalcularModulo10(c3);
    return f1.left(5) + QLatin1Char('.') + f1.mid(5) + QLatin1Char(' ')
         + f2.left(5) + QLatin1Char('.') + f2.mid(5) + QLatin1Char(' ')
         + f3.left(5) + QLatin1Char('.') + f3.mid(5) + QLatin1Char(' ')
         + pos(5, 1) + QLatin1Char(' ') + pos(6, 14);
}

QString TgbCobCodBar::GerarPadraoBarras() const
{
    static const char* const elementos[10] = {"00110", "10001", "01001", "11000", "00101",
                                              "10100", "01100", "00011", "10010", "01010"};
    QByteArray digitos;
    digitos.reserve(Codigo.size() * 5 + 5);
    for (QChar c : Codigo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QStringLiteral("Erro");
        digitos.append(elementos[c.unicode() - '0'], 5);
    }
    if (Codigo.size() % 2 != 0) digitos.prepend(elementos[0], 5);

    QByteArray r("0000");
    r.reserve(digitos.size() + 7);
    for (qsizetype g = 0; g + 10 <= digitos.size(); g += 10)
        for (int k = 0; k < 5; ++k) {
            r.append(digitos[g + k]);     // bar: the first digit of the pair
            r.append(digitos[g + 5 + k]); // space: the second digit
        }
    r.append("100");
    return QString::fromLatin1(r);
}

QImage TgbCobCodBar::Imagem() const
{
    constexpr int altura = 50;
    const QString padrao = GerarPadraoBarras();
    if (padrao == QLatin1String("Erro")) {
        // Wide enough for the word to be seen where the bars would be.
        QImage img(40, altura, QImage::Format_RGB32);
        img.fill(Qt::white);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QPainter p(&img);
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, img.width(), 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Erro"));
        }
        return img;
    }
    int largura = 0;
    for (QChar c : padrao) largura += c == QLatin1Char('1') ? 3 : 1;
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRgb preto = qRgb(0, 0, 0);
    int caneta = 0;
    for (int i = 0; i < padrao.size(); ++i) {
        const int w = padrao.at(i) == QLatin1Char('1') ? 3 : 1;
        if (i % 2 == 0) // bars are the odd-numbered elements counted from 1
            for (int y = 0; y < altura; ++y) {
                QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = caneta; x < caneta + w; ++x) linha[x] = preto;
            }
        caneta += w;
    }
    return img;
}
