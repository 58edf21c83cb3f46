#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <algorithm>

namespace {

bool LetraOuDigitoSimples(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The characters a bank field may carry as they are.
constexpr bool PermitidoAscii(int ch)
{
    for (const char* p = " `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"; *p; ++p)
        if (*p == ch) return true;
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool Permitido(QChar c)
{
    return c.unicode() < 128 && PermitidoAscii(c.unicode());
}

// Each ASCII character in its field form: upper-cased when allowed, a blank otherwise.
struct FormaAscii {
    char16_t forma[128] = {};
    constexpr FormaAscii()
    {
        for (int ch = 0; ch < 128; ++ch) {
            const int m = ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
            forma[ch] = PermitidoAscii(m) ? static_cast<char16_t>(m) : u' ';
        }
    }
};
constexpr FormaAscii kFormaAscii;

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

[[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void RecusarNaoDigito(QChar c)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
}

// Kept inline in the digit loops: the refusal is out of line.
inline int Digito(QChar c)
{
    const unsigned d = c.unicode() - unsigned('0');
    if (d > 9) RecusarNaoDigito(c);
    return static_cast<int>(d);
}

// The field form of a character beyond ASCII: Unicode upper-casing, then the
// allowed characters as they are and accented letters transliterated.
Q_NEVER_INLINE QChar CaractereDeCampoUnicode(QChar c)
{
    const QChar m = c.toUpper();
    return Permitido(m) ? m : Transliterar(m);
}

// A bank field character after upper-casing and transliteration. ASCII, the bulk of
// every field, is answered from the table in the caller's loop.
Q_ALWAYS_INLINE QChar CaractereDeCampo(QChar c)
{
    const ushort u = c.unicode();
    if (Q_LIKELY(u < 128)) return QChar(kFormaAscii.forma[u]);
    return CaractereDeCampoUnicode(c);
}

int SomaModulo11(QStringView digitos, int base)
{
    if (base < 2) base = 2;
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += Digito(digitos[i]) * peso;
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

} // namespace

const QString& TextoDoNumero(int n)
{
    static const QString textos[11] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    return textos[n];
}

QString FormatarCampo(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento)
{
    if (Tamanho <= 0) return QString();
    // Character by character: a full-text upper-casing would turn one letter into two.
    // The blanks and control characters trimmed at both ends are the same before and
    // after the upper-casing, so the kept range is found on the text as given.
    const QChar fill = LetraOuDigitoSimples(Preenchimento) ? QChar(kFormaAscii.forma[Preenchimento.unicode()]) : QLatin1Char(' ');
    qsizetype i = 0, j = Texto.size();
    while (i < j && Texto.at(i).unicode() <= ' ') ++i;
    while (j > i && Texto.at(j - 1).unicode() <= ' ') --j;
    const qsizetype n = j - i;
    // Left-aligned keeps the first characters, right-aligned the last ones.
    const qsizetype copia = std::min<qsizetype>(n, Tamanho);
    const qsizetype de = AlinharEsquerda ? i : j - copia;
    if (n == Tamanho) {
        // The common case of a field already in its form: the text itself.
        qsizetype k = i;
        while (k < j && CaractereDeCampo(Texto.at(k)) == Texto.at(k)) ++k;
        if (k == j) return i == 0 && j == Texto.size() ? Texto : Texto.mid(i, n);
    }
    QString r(Tamanho, Qt::Uninitialized);
    QChar* out = r.data();
    const qsizetype preencher = Tamanho - copia;
    if (!AlinharEsquerda)
        for (qsizetype k = 0; k < preencher; ++k) *out++ = fill;
    for (qsizetype k = 0; k < copia; ++k) *out++ = CaractereDeCampo(Texto.at(de + k));
    if (AlinharEsquerda)
        for (qsizetype k = 0; k < preencher; ++k) *out++ = fill;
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

int ValorModulo10(QStringView Digitos)
{
    int soma = 0, peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        const int p = Digito(Digitos[i]) * peso;
        soma += p > 9 ? p - 9 : p; // the digits of a product up to 18 added
        peso = peso == 2 ? 1 : 2;
    }
    const int d = 10 - soma % 10;
    return d == 10 ? 0 : d;
}

int ValorModulo11(QStringView Digitos, int Base, bool Resto)
{
    const int r = SomaModulo11(Digitos, Base) % 11;
    if (Resto) return r;
    const int d = 11 - r;
    return d > 9 ? 0 : d;
}

QString CalcularModulo10(const QString& Digitos)
{
    return TextoDoNumero(ValorModulo10(Digitos));
}

QString CalcularModulo11(const QString& Digitos, int Base, bool Resto)
{
    return TextoDoNumero(ValorModulo11(Digitos, Base, Resto));
}

QString CalcularModulo11Base9(const QString& Digitos)
{
    return CalcularModulo11(Digitos, 9, false);
}

QString CalcularModulo11Variante(const QString& Digitos, int Base, bool Resto)
{
    const int r = SomaModulo11(Digitos, Base) % 11;
    if (Resto) return TextoDoNumero(r);
    if (r == 0) return TextoDoNumero(1);
    if (r == 1) return TextoDoNumero(0);
    return TextoDoNumero(11 - r);
}

QString CalcularModulo10Ponderado(const QString& Digitos)
{
    static const char pesos[] = "019731973197319731973";
    constexpr int nPesos = sizeof(pesos) - 1;
    if (Digitos.size() > nPesos)
        throw EConvertError(QStringLiteral("Módulo 10 ponderado aceita no máximo %1 dígitos: '%2'").arg(nPesos).arg(Digitos));
    int soma = 0;
    for (int i = 0; i < Digitos.size(); ++i) soma += Digito(Digitos.at(i)) * (pesos[i] - '0');
    return TextoDoNumero(soma % 10);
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
