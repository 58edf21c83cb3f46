#pragma once
// The PIX key of the Itaú, CNAB 240 Bradesco, Sofisa and Banrisul tabs of the
// payment-modality window: the length limit of each key type, the characters accepted
// while typing and the telephone prefix, the checks on leaving the key, and the
// Banrisul switch between a key and the supplier's account. The item is the chosen index
// of the key-type group (-1: none).
#include <QtCore/QChar>
#include <QtCore/QString>
#include <vector>

// The key's length limit: 14 Telefone, 77 E-mail, 14 CPF/CNPJ, 40 otherwise.
int LimiteChavePixModalidade(int item);

struct TTeclaChavePixModalidade {
    bool Descarta = false;  // the typed character is dropped
    QString Texto;          // the key's text before the character lands
    bool CursorNoFim = false;  // the caret moved to the end (the prefix was added)
};
// A key pressed in the key: Telefone and CPF/CNPJ take digits and backspace only; a
// Telefone key of one digit becomes "+55" and that digit first.
TTeclaChavePixModalidade TeclaChavePixModalidade(int item, const QString& texto, QChar tecla);

// Leaving the key: the error shown (empty when it passes); a refusal aborts the exit.
QString ConfereChavePixSaidaModalidade(int item, const QString& chave);
// The key kept after the checks is NormalizaChavePix's (the title rules).

// The controls of one tab's key.
struct TChavePixModalidade {
    const char* grupo;
    const char* chave;
    bool esvaziaNaTroca;  // Itaú: a new key type empties the key
};
const std::vector<TChavePixModalidade>& ChavesPixModalidade();

// Banrisul: the supplier's account stays open for a PIX by bank data (or no key type, or
// a disabled group) and is locked for a PIX by key.
bool ContaBanrisulLivreModalidade(bool grupoHabilitado, int item);
const std::vector<const char*>& ContaBanrisulPixModalidade();
