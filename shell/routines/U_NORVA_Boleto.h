#pragma once
// Checks made before a boleto is printed (homologation of the account and collection
// species, transmission of the invoice behind the title) and the module's reversible
// string scrambler, with which the boleto and e-document screens keep a fingerprint of
// an account's boleto parameters.
#include <QtCore/QString>

// Mode "E" scrambles, "D" unscrambles; any other mode (lower case too) gives an empty
// text. The key is `chave` followed by the installation's fixed key text. In mode "D"
// a text that is not made of hexadecimal digit pairs raises EConvertError.
QString CifraTexto(const QString& modo, const QString& texto, const QString& chave);

// The fixed key text of the scrambler: the local setting "Seguranca/ChaveCifraTexto"
// of the module, or the module's built-in value when the setting is absent or empty.
// Texts scrambled under one key text unscramble only under the same one.
QString ChaveFixaCifraTexto();
