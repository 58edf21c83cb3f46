#pragma once
// The NF-e access key: 44 digits made of the state code (2), the year and month of
// issue (4), the issuer's CNPJ or CPF padded to 14, the model (2), the series (3), the
// number (9), the emission type (1), the numeric code (8) and a check digit computed
// by modulus 11 over the 43 before it (weights 2 to 9 from the right; remainders 0
// and 1 give 0).
#include <QtCore/QString>

struct TPartesChaveNFe {
    QString cUF;
    QString AAMM;
    QString documento;  // CNPJ or CPF of the issuer
    QString mod;
    QString serie;
    QString nNF;
    QString tpEmis;
    QString cNF;
};

// The check digit of the first 43 digits; -1 when they are not 43 digits.
int DigitoChaveNFe(const QString& chave43);
// The 44-digit key of the parts (each padded with zeros on the left); empty when a
// part is not made of digits or is longer than its place.
QString MontaChaveNFe(const TPartesChaveNFe& partes);
// Whether the text is 44 digits whose last one is the check digit of the others.
bool ChaveNFeValida(const QString& chave);
