#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace {

bool LetraOuDigitoSimples(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The characters a bank field may carry as they are.
bool Permitido(QChar c)
{
    struct Tabela {
        bool ok[128] = {};
        Tabela()
        {
            for (const char* p = " `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"; *p; ++p) ok[static_cast<unsigned char>(*p)] = true;
            for (int ch = '0'; ch <= '9'; ++ch) ok[ch] = true;
            for (int ch = 'A'; ch <= 'Z'; ++ch) ok[ch] = ok[ch + 32] = true;
        }
    };
    static const Tabela tabela;
    return c.unicode() < 128 && tabela.ok[c.unicode()];
}

QChar Transliterar(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 192 && u <= 196) return QLatin1Char('A');
    if (u == 199) return QLatin1Char('C');
    if (u >= 200 && u <= 203) return QLatin1Char('E');
    if (u >= 204 && u <= 207) return QLatin1Char('I');
    if (u == 209) return QLatin1Char('N');
    if (u >= 210 && u <= 214) return QLatin1Char('O');
    if (u >= 217 && u <= 220) return QLatin1Char('U');
    return QLatin1Char(' ');
}

// Trim of the run-time library: blanks and control characters at both ends.
QString TrimControle(const QString& s)
{
    int i = 0, j = s.size() - 1;
    while (i <= j && s.at(i).unicode() <= ' ') ++i;
    while (j >= i && s.at(j).unicode() <= ' ') --j;
    return s.mid(i, j - i + 1);
}

int Digito(QChar c)
{
    const ushort u = c.unicode();
    if (u < '0' || u > '9')
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return u - '0';
}

int SomaModulo11(const QString& digitos, int base)
{
    if (base < 2) base = 2;
    int soma = 0, peso = 2;
    for (int i = digitos.size() - 1; i >= 0; --i) {
        soma += Digito(digitos.at(i)) * peso;
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

} // namespace

QString FormatarCampo(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento)
{
    if (Tamanho <= 0) return QString();
    const QChar fill = LetraOuDigitoSimples(Preenchimento) ? Preenchimento : QLatin1Char(' ');
    QString t = Texto;
    // Character by character: a full-text upper-casing would turn one letter into two.
    for (QChar& c : t) c = c.toUpper();
    t = TrimControle(t);
    for (QChar& c : t)
        if (!Permitido(c)) c = Transliterar(c);
    QString r;
    if (AlinharEsquerda) {
        r = t.left(Tamanho);
        if (r.size() < Tamanho) r += QString(Tamanho - r.size(), fill);
    } else {
        r = t.size() >= Tamanho ? t.right(Tamanho) : QString(Tamanho - t.size(), fill) + t;
    }
    for (QChar& c : r) c = c.toUpper();
    return r;
}

QString RemoverZerosEsquerda(const QString& Texto)
{
    for (int i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto.at(i);
        if (c == QLatin1Char('-') || (c >= QLatin1Char('1') && c <= QLatin1Char('9'))) return Texto.mid(i);
    }
    return QString();
}

QString CalcularModulo10(const QString& Digitos)
{
    int soma = 0, peso = 2;
    for (int i = Digitos.size() - 1; i >= 0; --i) {
        const int p = Digito(Digitos.at(i)) * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int d = 10 - soma % 10;
    return QString::number(d == 10 ? 0 : d);
}

QString CalcularModulo11(const QString& Digitos, int Base, bool Resto)
{
    const int r = SomaModulo11(Digitos, Base) % 11;
    if (Resto) return QString::number(r);
    const int d = 11 - r;
    return QString::number(d > 9 ? 0 : d);
}

QString CalcularModulo11Base9(const QString& Digitos)
{
    return CalcularModulo11(Digitos, 9, false);
}

QString CalcularModulo11Variante(const QString& Digitos, int Base, bool Resto)
{
    const int r = SomaModulo11(Digitos, Base) % 11;
    if (Resto) return QString::number(r);
    if (r == 0) return QStringLiteral("1");
    if (r == 1) return QStringLiteral("0");
    return QString::number(11 - r);
}

QString CalcularModulo10Ponderado(const QString& Digitos)
{
    static const char pesos[] = "019731973197319731973";
    constexpr int nPesos = sizeof(pesos) - 1;
    if (Digitos.size() > nPesos)
        throw EConvertError(QStringLiteral("Módulo 10 ponderado aceita no máximo %1 dígitos: '%2'").arg(nPesos).arg(Digitos));
    int soma = 0;
    for (int i = 0; i < Digitos.size(); ++i) soma += Digito(Digitos.at(i)) * (pesos[i] - '0');
    return QString::number(soma % 10);
}

int FatorVencimento(TDateTime Data)
{
    static const double base1997 = EncodeDate(1997, 10, 7).Days();
    static const double base2025 = EncodeDate(2025, 2, 22).Days();
    const double dia = Data.DatePart().Days();
    if (dia >= base2025) return static_cast<int>(dia - base2025) + 1000;
    return static_cast<int>(dia - base1997);
}

QString CalcularFatorVencimento(TDateTime Data)
{
    return QString::number(FatorVencimento(Data));
}

// The platform's edit-mask formatter, under the name the forms use.
QString AplicarMascara(const QString& Mascara, const QString& Texto)
{
    return FormatMaskText(Mascara, Texto);
}
