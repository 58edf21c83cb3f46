/*
 * Builds and checks the access key as plain digit text. MontaChaveNFe pads each part, joins them
 * into 43 digits and appends what DigitoChaveNFe computes; ChaveNFeValida recomputes that digit
 * and compares. Bad input is told by the return value (empty text, -1 or false), not by an
 * exception.
 */
#include "platform/edoc/nfe/NFeChaveAcesso.h"

namespace {

bool ChaveNFeSoDigitos(const QString& texto)
{
    // Compared with ASCII 0 to 9 because QChar::isDigit also accepts other scripts' digits, which
    // would spoil the subtraction of '0' below.
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The part padded to its place; empty when it does not fit or is not digits.
QString ChaveNFeParte(const QString& valor, int tamanho)
{
    const QString v = valor.trimmed();
    if (v.isEmpty() || v.size() > tamanho || !ChaveNFeSoDigitos(v)) return QString();
    return v.rightJustified(tamanho, QLatin1Char('0'));
}

} // namespace

int DigitoChaveNFe(const QString& chave43)
{
    if (chave43.size() != 43 || !ChaveNFeSoDigitos(chave43)) return -1;
    int soma = 0, peso = 2;
    for (int i = chave43.size() - 1; i >= 0; --i) {
        soma += (chave43[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // A sum of 246 leaves 4 and gives 7; a remainder of 1 would give 10, which does not fit one
    // digit.
    return resto < 2 ? 0 : 11 - resto;
}

QString MontaChaveNFe(const TPartesChaveNFe& p)
{
    const QString partes[] = {ChaveNFeParte(p.cUF, 2),      ChaveNFeParte(p.AAMM, 4),  ChaveNFeParte(p.documento, 14),
                              ChaveNFeParte(p.mod, 2),      ChaveNFeParte(p.serie, 3), ChaveNFeParte(p.nNF, 9),
                              ChaveNFeParte(p.tpEmis, 1),   ChaveNFeParte(p.cNF, 8)};
    QString chave;
    for (const QString& parte : partes) {
        if (parte.isEmpty()) return QString();
        chave += parte;
    }
    return chave + QString::number(DigitoChaveNFe(chave));
}

bool ChaveNFeValida(const QString& chave)
{
    return chave.size() == 44 && ChaveNFeSoDigitos(chave) && DigitoChaveNFe(chave.left(43)) == chave[43].unicode() - '0';
}
