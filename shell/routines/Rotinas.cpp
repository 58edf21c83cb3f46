/*
 * Gathers free helper functions for fixed-width text, numbers, dates, transliteration, check
 * digits and digests. They keep no state between calls and return new values, leaving their
 * arguments untouched. The padding functions rest on the trims and on RepeteCaractere, whose
 * handling of negative counts lets callers subtract lengths freely. Check-digit functions differ
 * in how they treat a character that is not a digit: CalculaDigitoModulo skips it, while those
 * built on ValorDigito raise EConvertError.
 */
#include "shell/routines/Rotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <cmath>
#include <dlfcn.h>

namespace {

// The trims remove this character alone; tabs and line breaks stay, unlike with QString::trimmed.
const QChar kBranco = QLatin1Char(' ');

// The value of one digit; anything else is the run-time's conversion error.
int ValorDigito(QChar c)
{
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return c.unicode() - '0';
}


// Weights 2 and 1 alternate from the right, and a two-digit product counts as the sum of its
// digits. For "79": 9 x 2 = 18 gives 9, 7 x 1 = 7, the sum is 16 and the digit 10 - 6 = 4. The
// text must reach at least position fim.
int Modulo10Campo(const QString& linha, int inicio, int fim) // 1-based, inclusive
{
    int soma = 0;
    int peso = 2;
    for (int i = fim; i >= inicio; --i) {
        int produto = ValorDigito(linha.at(i - 1)) * peso;
        if (produto > 9) produto = produto / 10 + produto % 10;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

const char* const kMeses[12] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};

// The digits come first, so value 0 is '0', 10 is 'A' and 36 is 'a'. Standard Base64 starts with
// 'A', and its decoders do not read this output correctly.
const char kAlfabetoRadix64[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

} // namespace

// ---- fixed width and trimming -------------------------------------------------------

QString AlinhaDireita(const QString& texto, int largura)
{
    // A text longer than the width is returned whole, not cut, since the negative count yields no
    // padding.
    return GeraEspacos(largura - texto.size()) + AparaEspacos(texto);
}

QString AlinhaEsquerda(const QString& texto, int largura)
{
    return AparaEspacos(texto) + GeraEspacos(largura - texto.size());
}

QString CompletaZerosEsquerda(const QString& texto, int largura)
{
    // This pads text, not numbers: "-5" at width 4 becomes "00-5".
    return RepeteCaractere(QLatin1Char('0'), largura - texto.size()) + AparaEspacos(texto);
}

QString AparaEspacos(const QString& texto)
{
    return AparaEsquerda(AparaDireita(texto));
}

QString AparaDireita(const QString& texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == kBranco) --fim;
    return texto.left(fim);
}

QString AparaEsquerda(const QString& texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == kBranco) ++inicio;
    return texto.mid(inicio);
}

QString RepeteCaractere(QChar caractere, int quantidade)
{
    // Callers pass width minus length, which is negative for a long text; the guard turns that
    // into an empty string.
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString RepeteTexto(const QString& texto, int quantidade)
{
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString GeraEspacos(int quantidade)
{
    return RepeteCaractere(kBranco, quantidade);
}

QString ApagaTrecho(const QString& texto, int posicao, int quantidade)
{
    // Positions outside the text delete nothing, as the run-time's Delete.
    if (posicao < 1 || posicao > texto.size() || quantidade <= 0) return texto;
    QString resultado = texto;
    // Positions count from 1, and a quantity running past the end deletes up to the end. Position
    // 2 and quantity 3 turn "ABCDE" into "AE".
    resultado.remove(posicao - 1, quantidade);
    return resultado;
}

QString TrocaCaractere(const QString& texto, QChar caractere, QChar substituto)
{
    QString resultado = texto;
    resultado.replace(caractere, substituto);
    return resultado;
}

// ---- digits and numbers -------------------------------------------------------------

QString ExtraiDigitos(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    // Compares with '0' to '9' instead of using isDigit, which would also accept the digits of
    // other scripts.
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) resultado.append(c);
    return resultado;
}

QString FormataDigitos15(const QString& texto)
{
    // As a number: leading zeros do not count, then 15 digits at least.
    QString digitos = ExtraiDigitos(texto);
    // The loop stops before the last digit, so "000" keeps one zero and still becomes fifteen.
    // "00123-4" becomes "000000000001234". More than 15 significant digits are kept whole.
    qsizetype primeiro = 0;
    while (primeiro < digitos.size() - 1 && digitos.at(primeiro) == QLatin1Char('0')) ++primeiro;
    digitos = digitos.mid(primeiro);
    return RepeteCaractere(QLatin1Char('0'), 15 - int(digitos.size())) + digitos;
}

double TextoParaValor(const QString& texto, double padrao)
{
    if (DefaultFormatSettings().DecimalSeparator != QLatin1Char(','))
        return padrao; // the module assumes the Brazilian settings
    QString limpo = texto;
    // Dots are taken as thousands separators: "1.234,56" is read as 1234.56, but "1.5" as 15.
    limpo.remove(QLatin1Char('.'));
    double valor = 0.0;
    if (!TryStrToFloat(limpo, valor)) return padrao;
    return valor;
}

double TruncaCentavos(double valor)
{
    const double inteiro = std::trunc(valor);
    // For a positive value the third decimal decides whether a cent is added, despite the name:
    // 2.345 gives 34.5001 cents, so 2.34 becomes 2.35, while 2.344 stays at 2.34. The 0.0001 makes
    // up for binary fractions that fall just below the half.
    const double centavos = (valor - inteiro) * 100 + 0.0001;
    double r = std::trunc(centavos) / 100 + inteiro;
    if (std::trunc((centavos - std::trunc(centavos)) * 10) >= 5) r += 0.01;
    return r;
}

double Arredonda(uint8_t casas, double valor)
{
    // With no decimals, 2.5 gives 2 and 3.5 gives 4, whereas TruncaCentavos raises a positive half
    // cent.
    const double fator = std::pow(10.0, casas);
    const double escalado = valor * fator;
    if (!std::isfinite(escalado)) return valor; // nothing left to round at that scale
    return std::nearbyint(escalado) / fator;    // default rounding mode: ties to even
}

Variant NvlVariant(const Variant& primeiro, const Variant& segundo)
{
    // Only null is replaced; a zero passes through.
    return primeiro.IsNull() ? segundo : primeiro;
}

// ---- dates --------------------------------------------------------------------------

QString NomeMes(int mes)
{
    // A month outside 1 to 12 gives an empty name instead of reading beyond the array.
    if (mes < 1 || mes > 12) return QString();
    return QString::fromUtf8(kMeses[mes - 1]);
}

QString MesExtenso(int mes)
{
    return NomeMes(mes);
}

DataHoraDecomposta DecompoeDataHora(TDateTime dataHora)
{
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(dataHora, a, m, d);
    DecodeTime(dataHora, h, n, s, ms);
    DataHoraDecomposta r;
    r.Ano = uint16_t(a);
    r.Mes = uint16_t(m);
    r.Dia = uint16_t(d);
    r.Hora = uint16_t(h);
    r.Minuto = uint16_t(n);
    r.Segundo = uint16_t(s);
    r.Milissegundo = uint16_t(ms);
    return r;
}

TDateTime PrimeiroDiaMes(TDateTime data)
{
    int a = 0, m = 0, d = 0;
    DecodeDate(data, a, m, d);
    // Only the date is encoded again, so the time of day is dropped.
    return EncodeDate(a, m, 1);
}

// ---- transliteration ----------------------------------------------------------------

QString RemoveAcentos(const QString& texto)
{
    QString r = texto;
    // Characters are replaced one for one, so the length is kept. Only precomposed letters are
    // recognised; a separate combining accent stays in the text.
    for (QChar& ch : r) {
        const char16_t c = ch.unicode();
        char novo = 0;
        if (c >= 192 && c <= 196) novo = 'A';
        else if (c == 199) novo = 'C';
        else if (c >= 200 && c <= 203) novo = 'E';
        else if (c >= 204 && c <= 207) novo = 'I';
        else if (c == 209) novo = 'N';
        else if (c >= 210 && c <= 214) novo = 'O';
        else if (c >= 217 && c <= 220) novo = 'U';
        else if (c >= 224 && c <= 228) novo = 'a';
        else if (c == 231) novo = 'c';
        else if (c >= 232 && c <= 235) novo = 'e';
        else if (c >= 236 && c <= 239) novo = 'i';
        else if (c == 241) novo = 'n';
        else if (c >= 242 && c <= 246) novo = 'o';
        else if (c >= 249 && c <= 252) novo = 'u';
        if (novo) ch = QLatin1Char(novo);
    }
    return r;
}

namespace {
// The printer/XML replacement of one code, or 0 to keep the character.
char SubstitutoASCII(char16_t c)
{
    switch (c) {
    // These become a space instead of disappearing, which preserves column positions. Codes 34 and
    // 39, the double and single quote, are replaced even though they are ASCII.
    case 34: case 39: case 163: case 164: case 169: case 172: case 177: case 182: case 188:
    case 189: case 190: case 191: case 222: case 247: case 254: case 8221: case 8224: case 8225:
        return ' ';
    case 161: return 'I';
    case 162: return 'c';
    case 165: case 253: case 255: return 'y';
    case 166: case 170: return 'a';
    case 167: case 176: case 186: return 'o';
    case 178: return '2';
    case 179: return '3';
    case 181: return 'u';
    case 199: return 'C';
    case 208: return 'D';
    case 209: return 'N';
    case 216: return 'O';
    case 221: case 376: return 'Y';
    case 223: return 'b';
    case 231: return 'c';
    case 241: return 'n';
    case 248: return 'o';
    case 338: return 'R';
    case 339: case 352: return 'S';
    case 381: return 'Z';
    case 382: return 'z';
    case 402: return 'f';
    default: break;
    }
    // Reached only by codes without a case above. This range includes 197 and 198, which
    // RemoveAcentos leaves alone.
    if (c >= 192 && c <= 198) return 'A';
    if (c >= 200 && c <= 203) return 'E';
    if (c >= 204 && c <= 207) return 'I';
    if (c >= 210 && c <= 214) return 'O';
    if (c >= 217 && c <= 219) return 'U';
    if (c >= 224 && c <= 230) return 'a';
    if (c >= 232 && c <= 235) return 'e';
    if (c >= 236 && c <= 239) return 'i';
    if (c >= 242 && c <= 246) return 'o';
    if (c >= 249 && c <= 251) return 'u';
    return 0;
}
} // namespace

QString MaiusculasAZ(const QString& texto)
{
    QString r = texto;
    // Accented letters are left as they are, unlike with toUpper: "ação" becomes "AçãO".
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

QString ConverteTextoASCII(const QString& texto)
{
    QString r = texto;
    for (QChar& ch : r)
        if (const char novo = SubstitutoASCII(ch.unicode())) ch = QLatin1Char(novo);
    return r;
}

// ---- check digits -------------------------------------------------------------------

int CalculaDigitoModulo(const QString& digitos, int modulo)
{
    // Modulo 11 uses weights 2 to 9 from the right, then starts at 2 again. For "261533" the sum
    // is 6 + 9 + 20 + 5 + 36 + 14 = 90, the remainder 2 and the digit 9. Modulo 10 alternates 2
    // and 1 and adds the digits of each product.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue; // skipped, weight kept
        const int produto = (c.unicode() - '0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    // Covers an empty text, one without digits and one made only of zeros.
    if (soma < 1) return 0;
    if (modulo != 10 && modulo != 11) return 0;
    const int resto = soma % modulo;
    if (resto == 0) return 0;
    if (modulo == 10) return 10 - resto;
    // A remainder of 1 would give 10, which does not fit in one digit, so it becomes 0.
    return resto == 1 ? 0 : 11 - resto;
}

QString DigitoModulo11(const QString& digitos, int pesoMaximo, bool resto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += ValorDigito(digitos.at(i)) * peso;
        // The weight returns to 2 after pesoMaximo, which the caller sets to suit the rule it
        // needs.
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // The raw remainder runs from 0 to 10, so this result can have two characters.
    if (resto) return QString::number(r);
    return QString::number(r == 0 || r == 1 ? 0 : 11 - r);
}

QString CalculaDigitoAgenciaConta(const QString& numero)
{
    // Blanks around the number do not count as digits.
    const QString texto = CompletaZerosEsquerda(AparaEspacos(numero), 7);
    if (texto.size() > 7)
        throw EConvertError(QStringLiteral("'%1' tem mais de 7 dígitos").arg(numero));
    // Read from the right, the weights are 2 to 7 and then 2 again. "12345" becomes "0012345", the
    // sum is 6 + 10 + 12 + 12 + 10 = 50, the remainder 6 and the digit 5.
    static const int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 7; ++i) soma += ValorDigito(texto.at(i)) * pesos[i];
    const int r = soma % 11;
    return QString::number(r == 0 || r == 1 ? 0 : 11 - r);
}

bool ValidaCodigoBarrasBoleto(const QString& codigo)
{
    // A wrong length returns false, but a non-digit among the 44 characters raises EConvertError.
    if (codigo.size() != 44) return false;
    int soma = 0;
    int peso = 2;
    for (int i = 44; i >= 1; --i) {
        // Position 5 holds the check digit itself; it is skipped without advancing the weight.
        if (i == 5) continue;
        soma += ValorDigito(codigo.at(i - 1)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, so 1 is expected instead; the digit is therefore
    // never 0.
    const int esperado = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return ValorDigito(codigo.at(4)) == esperado;
}

bool ValidaLinhaDigitavel(const QString& linha)
{
    if (linha.size() != 47) return false;
    // Each field is followed by its own digit: positions 1 to 9 are checked by 10, 11 to 20 by 21,
    // and 22 to 31 by 32. Positions 33 to 47 are not examined. All three are computed before they
    // are combined, so a non-digit in the last field raises even when the first has already
    // failed.
    const bool campo1 = Modulo10Campo(linha, 1, 9) == ValorDigito(linha.at(9));
    const bool campo2 = Modulo10Campo(linha, 11, 20) == ValorDigito(linha.at(20));
    const bool campo3 = Modulo10Campo(linha, 22, 31) == ValorDigito(linha.at(31));
    return campo1 && campo2 && campo3;
}

// ---- digests ------------------------------------------------------------------------

QByteArray CalculaSHA1(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    // Each character contributes one byte, its low 8 bits, which is Latin-1 for codes up to 255.
    // Hashing UTF-8 instead would change the digest of accented text.
    for (QChar c : texto) bytes.append(char(c.unicode() & 0xFF));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString ConverteDigestoHex(const QByteArray& digesto)
{
    return QString::fromLatin1(digesto.toHex());
}

QString CodificaRadix64(const QString& texto)
{
    QString saida;
    // Six bits per output character, rounded up: one input character needs (8 + 5) / 6 = 2.
    saida.reserve((texto.size() * 8 + 5) / 6);
    uint32_t acumulado = 0;
    int bits = 0;
    for (QChar c : texto) {
        acumulado = (acumulado << 8) | (c.unicode() & 0xFF);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            saida.append(QLatin1Char(kAlfabetoRadix64[(acumulado >> bits) & 0x3F]));
        }
        // Keeps only the bits not yet written, so the accumulator cannot overflow on long texts.
        acumulado &= (1u << bits) - 1;
    }
    // Leftover bits are filled with zeros on the right and no '=' padding follows. "A" is
    // 01000001: 010000 gives 'G', and the remaining 01 becomes 010000, again 'G'.
    if (bits > 0) saida.append(QLatin1Char(kAlfabetoRadix64[(acumulado << (6 - bits)) & 0x3F]));
    return saida;
}

QString CaminhoModulo()
{
    Dl_info info{};
    // Looking up this function's own address finds the binary that contains it, which for a shared
    // library is the library and not the host program. A failed lookup gives an empty path.
    if (dladdr(reinterpret_cast<void*>(&CaminhoModulo), &info) == 0 || !info.dli_fname) return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}
