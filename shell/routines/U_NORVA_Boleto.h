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

// The fixed key text of the scrambler: the setting "ChaveCifraTexto" under
// HKEY_LOCAL_MACHINE\Software\Vantorel\Faturamento, or the module's built-in value when
// the setting is absent or empty.
// Texts scrambled under one key text unscramble only under the same one.
QString ChaveFixaCifraTexto();

// True when the pair of current account and collection species is homologated for
// boleto printing; otherwise false, after a warning naming the account when `mostrar`.
bool VerificaHomologacaoBoleto(const QString& conta, bool mostrar, double contaCorrente, double especie);
// The title's boleto may be printed: its account and species are homologated and its
// invoice, when it is an NF-e issued normally, was transmitted. Refusals show their
// message (a title without an account is refused silently).
bool VerificaBoletoTitulo(double titulo);
// Every boleto of an outgoing invoice may be printed (one title per species and
// account is checked; each refusal shows its own message). No titles: true.
bool VerificaBoletosNotaSaida(double notaSaida);
