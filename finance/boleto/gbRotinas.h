#pragma once
// The field routine, the edit-mask formatter and the check-digit family shared by
// the bank rules, the bank files and the boleto forms. Every routine works on
// texts and returns a text.
#include "platform/core/DateTime.h"
#include <QtCore/QString>

// Trims, upper-cases, transliterates to the characters a bank accepts and pads or
// cuts to exactly Tamanho characters. Left-aligned keeps the first characters,
// right-aligned keeps the last ones (so a long number loses its leading digits).
// A fill character that is neither a digit nor an unaccented letter acts as a blank.
QString FormatarCampo(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento);

// Whether the text is ASCII digits alone (an empty text is). Such a text is its own
// field form, which lets the bar-code path skip FormatarCampo for the usual values.
inline bool SoDigitosAscii(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}

// The text laid out by an edit mask ("!00\.000\.000\/0000\-00;0; ").
QString AplicarMascara(const QString& Mascara, const QString& Texto);

// The text from its first "-" or digit 1 to 9 on; empty when there is none.
QString RemoverZerosEsquerda(const QString& Texto);

// Check digits. Every character must be a digit: any other raises EConvertError.
// Modulo 10 with weights 2, 1, 2, ... from the right, digits of the products added.
QString CalcularModulo10(const QString& Digitos);
// Weights 2..Base from the right. With Resto the remainder (0 to 10); otherwise
// 11 - remainder, and 0 when that is above 9.
QString CalcularModulo11(const QString& Digitos, int Base = 9, bool Resto = false);
QString CalcularModulo11Base9(const QString& Digitos);
// As CalcularModulo11, but remainder 0 gives "1" and remainder 1 gives "0".
QString CalcularModulo11Variante(const QString& Digitos, int Base = 9, bool Resto = false);
// Sum of the digits weighted by "019731973197319731973" from the left, modulo 10.
QString CalcularModulo10Ponderado(const QString& Digitos);
// The digits of CalcularModulo10 and CalcularModulo11 as numbers, on any stretch of a
// text (a bar code's fields are read in place), with the same errors.
int ValorModulo10(QStringView Digitos);
int ValorModulo11(QStringView Digitos, int Base = 9, bool Resto = false);
// The text of a check digit or remainder (0 to 10), shared: no allocation.
const QString& TextoDoNumero(int n);

// The due-date factor: days since 1997-10-07, and since the reset on 2025-02-22
// days since that date plus 1000. The time of day is ignored.
QString CalcularFatorVencimento(TDateTime Data);
// The same as a number (may be negative or above 9999 for dates out of range).
int FatorVencimento(TDateTime Data);
