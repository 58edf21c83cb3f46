#include "shell/routines/U_NORVA_Boleto.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QRandomGenerator>
#include <QtCore/QSettings>

namespace {

// 47 printable ASCII characters; the same in every installation unless the setting
// below replaces it.
const char kChaveFixaPadrao[] = "N0rv4#Fat$2009!kPq7@Lm3&Zx8*Wc5^Hb1%Jd6+Ty4=Rg?";

QString Hex2(int valor)
{
    return QStringLiteral("%1").arg(valor & 0xFF, 2, 16, QLatin1Char('0'));
}

int ValorHex(const QString& texto, qsizetype posicao)
{
    const QString par = texto.mid(posicao, 2);
    bool ok = par.size() == 2;
    const int valor = ok ? par.toInt(&ok, 16) : 0;
    if (!ok || par.startsWith(QLatin1Char('+')) || par.startsWith(QLatin1Char('-')))
        throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(par));
    return valor;
}

} // namespace

QString ChaveFixaCifraTexto()
{
    const QSettings ajustes(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantorel"),
                            QStringLiteral("Faturamento"));
    const QString valor = ajustes.value(QStringLiteral("Seguranca/ChaveCifraTexto")).toString();
    return valor.isEmpty() ? QString::fromLatin1(kChaveFixaPadrao) : valor;
}

QString CifraTexto(const QString& modo, const QString& texto, const QString& chave)
{
    const QString k = chave + ChaveFixaCifraTexto();
    qsizetype p = 0; // 1-based position in k; advanced before each use
    auto proximaChave = [&]() {
        p = p >= k.size() ? 1 : p + 1;
        return int(k.at(p - 1).unicode() & 0xFF);
    };

    if (modo == QLatin1String("E")) {
        int semente = int(QRandomGenerator::global()->bounded(256));
        QString saida = Hex2(semente);
        for (QChar c : texto) {
            const int v = ((int(c.unicode()) + semente) % 255) ^ proximaChave();
            saida += Hex2(v);
            semente = v;
        }
        return saida;
    }
    if (modo == QLatin1String("D")) {
        if (texto.size() % 2 != 0 || texto.isEmpty())
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
        int semente = ValorHex(texto, 0);
        QString saida;
        for (qsizetype i = 2; i < texto.size(); i += 2) {
            const int v = ValorHex(texto, i);
            const int d = v ^ proximaChave();
            saida += QChar(char16_t(d > semente ? d - semente : d - semente + 255));
            semente = v;
        }
        return saida;
    }
    return QString();
}
