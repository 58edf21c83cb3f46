#pragma once
// General text routines of the module: fixed-width text for character-cell printing,
// trimming and digit filters, transliteration to plain ASCII for printers and XML,
// numbers typed with a decimal comma, month names, rounding, the check digits of
// boletos and bank accounts, and SHA-1 with two text encodings of its digest.
// None of them touches the database.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>

// The line break between the lines of a message that lists several faults.
inline const QString kQuebra = QStringLiteral("\n");

// ---- fixed width and trimming -------------------------------------------------------
// The number of fill characters is computed from the length of the text before it is
// trimmed, so a text with surrounding blanks comes out shorter than the width. Nothing
// is cut when the text is longer than the width.
QString AlinhaDireita(const QString& texto, int largura);
QString AlinhaEsquerda(const QString& texto, int largura);
QString CompletaZerosEsquerda(const QString& texto, int largura);
// Blanks are code 32 only (not tabs or line breaks).
QString AparaEspacos(const QString& texto); // end first, then start
QString AparaDireita(const QString& texto);
QString AparaEsquerda(const QString& texto);
QString RepeteCaractere(QChar caractere, int quantidade); // empty for 0 or less
QString RepeteTexto(const QString& texto, int quantidade);
QString GeraEspacos(int quantidade);
// Deletes `quantidade` characters from the 1-based `posicao`.
QString ApagaTrecho(const QString& texto, int posicao, int quantidade);
QString TrocaCaractere(const QString& texto, QChar caractere, QChar substituto);

// ---- digits and numbers -------------------------------------------------------------
QString ExtraiDigitos(const QString& texto);
// The digits as a number written with 15 digits, zeros on the left.
QString FormataDigitos15(const QString& texto);
// A number typed with a decimal comma and optional point thousands separators
// ("1.234,56"); `padrao` when it does not convert. Never raises.
double TextoParaValor(const QString& texto, double padrao);
// Rounds to `casas` decimals, ties to the even neighbour.
double Arredonda(uint8_t casas, double valor);
// A value to the cent: the cents of its fraction (with a guard of 0.0001 against binary
// noise), plus one cent when the first digit dropped is 5 or more (10.345 gives 10.35).
double TruncaCentavos(double valor);
Variant NvlVariant(const Variant& primeiro, const Variant& segundo);

// ---- dates --------------------------------------------------------------------------
struct DataHoraDecomposta {
    uint16_t Ano = 0;
    uint16_t Mes = 0;
    uint16_t Dia = 0;
    uint16_t Hora = 0;
    uint16_t Minuto = 0;
    uint16_t Segundo = 0;
    uint16_t Milissegundo = 0;
};
// "Janeiro" ... "Dezembro"; an empty text for a month outside 1 to 12.
QString NomeMes(int mes);
// The same name; kept under the name the database routines' callers use.
QString MesExtenso(int mes);
DataHoraDecomposta DecompoeDataHora(TDateTime dataHora);
TDateTime PrimeiroDiaMes(TDateTime data);

// ---- transliteration ----------------------------------------------------------------
QString RemoveAcentos(const QString& texto);
QString ConverteTextoASCII(const QString& texto);
// Only the letters a to z upper-cased; every other character (accented letters too) as
// it is.
QString MaiusculasAZ(const QString& texto);

// ---- check digits -------------------------------------------------------------------
// Modulus 10 or 11; characters that are not digits are skipped.
int CalculaDigitoModulo(const QString& digitos, int modulo);
// Weights 2..pesoMaximo from the right; the remainder itself when `resto` is true,
// otherwise 11 - remainder (0 for remainders 0 and 1). Raises EConvertError on a
// character that is not a digit.
QString DigitoModulo11(const QString& digitos, int pesoMaximo, bool resto);
// Check digit of a bank branch or account of up to seven digits.
QString CalculaDigitoAgenciaConta(const QString& numero);
// General check digit (position 5) of a 44-digit boleto bar code.
bool ValidaCodigoBarrasBoleto(const QString& codigo);
// The three field check digits of a 47-digit typed line.
bool ValidaLinhaDigitavel(const QString& linha);

// ---- digests ------------------------------------------------------------------------
// SHA-1 over the low eight bits of each character: 20 bytes.
QByteArray CalculaSHA1(const QString& texto);
// Two lower-case hexadecimal digits per byte.
QString ConverteDigestoHex(const QByteArray& digesto);
// Six bits at a time with the module's own alphabet (digits, upper, lower, "+", "/");
// no fill character at the end.
QString CodificaRadix64(const QString& texto);
// Full path of the module's own file (the shared object these routines are linked in).
QString CaminhoModulo();
