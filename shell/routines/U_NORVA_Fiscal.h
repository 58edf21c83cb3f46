#pragma once
// Fiscal identifiers: CNPJ and CPF masks, the database's CNPJ check and the check of
// a typed NF-e access key against the invoice data keyed by the user.
#include "platform/core/DateTime.h"
#include <QtCore/QString>

// The digits of `texto` in the CNPJ mask "99.999.999/9999-99" (as a number of 14
// digits, zeros on the left; digits beyond the 14th dropped from the end). `texto`
// receives the same text. EConvertError for a text without digits.
QString FormataCNPJ(QString& texto);
// The same with the CPF mask "999.999.999-99".
QString FormataCPF(QString& texto);

// Asks the database function norva_mat.cnpj; the empty mask "99.999.999/9999-99" is
// never valid.
bool ValidaCNPJ(const QString& cnpj);

// The divergences between an access key and the invoice data, as one message; empty
// when the key agrees. EConvertError when a numeric part of a 44-character key holds
// a character that is not a digit.
QString ValidaChaveAcesso(const QString& chave, int codigoUF, const QString& cnpj, TDateTime emissao,
                          int modelo, int serie, int numero, const QString& documentoAlternativo = QString());
