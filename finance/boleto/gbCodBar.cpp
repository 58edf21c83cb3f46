// The digitable line and the Interleaved 2 of 5 bars of a boleto bar code.
#include "finance/boleto/gbCobranca.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>

namespace {

// The line of a code of any other length, field by field as the layout is written:
// positions counted from 1, fields cut short where the code ends.
QString LinhaDeTamanhoLivre(const QString& codigo)
{
    auto pos = [&codigo](int inicio, int tamanho) { return codigo.mid(inicio - 1, tamanho); };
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

} // namespace

QString TgbCobCodBar::LinhaDigitavel() const
{
    if (Codigo.size() != 44) return LinhaDeTamanhoLivre(Codigo);
    // A full bar code: the 54 characters written in place, the field digits read
    // where they stand (positions counted from 0).
    const char16_t* c = reinterpret_cast<const char16_t*>(Codigo.constData());
    char16_t campo1[9];
    std::copy_n(c, 4, campo1);
    std::copy_n(c + 19, 5, campo1 + 4);
    const int d1 = ValorModulo10(QStringView(campo1, 9));
    const int d2 = ValorModulo10(QStringView(c + 24, 10));
    const int d3 = ValorModulo10(QStringView(c + 34, 10));

    QString linha(54, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(linha.data());
    auto copia = [&o](const char16_t* de, int n) { o = std::copy_n(de, n, o); };
    auto poe = [&o](char16_t ch) { *o++ = ch; };
    auto digito = [&o](int d) { *o++ = static_cast<char16_t>(u'0' + d); };
    copia(campo1, 5), poe(u'.'), copia(campo1 + 5, 4), digito(d1), poe(u' ');
    copia(c + 24, 5), poe(u'.'), copia(c + 29, 5), digito(d2), poe(u' ');
    copia(c + 34, 5), poe(u'.'), copia(c + 39, 5), digito(d3), poe(u' ');
    poe(c[4]), poe(u' '), copia(c + 5, 14);
    return linha;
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
