#pragma once
// Which column of a dataset feeds which member of a JSON request of the boleto
// registration service, and as what kind of JSON value. The registration client holds
// no member names of its own: it walks the tables below. The tables are built once per
// process and only read afterwards; they know nothing of the web or the database.
//
// Also the small text routines the client applies to JSON text (TFMXUtils).
#include "platform/core/Component.h"
#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>

class TDataSet;
class TJSONObject;

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One mapping entry: dataset column -> JSON member, with the kind of value written.
class TDeDadosParaJSON : public TObject {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon);

    QString NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void NomeColunaDataSet(const QString& v) { SetNomeColunaDataSet(v); }
    QString NomeColunaAPI() const { return FNomeColunaAPI; }
    void NomeColunaAPI(const QString& v) { SetNomeColunaAPI(v); }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void TipoDoCampoJSON(TJSONTipoCampo v) { SetTipoDoCampoJSON(v); }

    void SetNomeColunaDataSet(const QString& Value) { FNomeColunaDataSet = Value; }
    void SetNomeColunaAPI(const QString& Value) { FNomeColunaAPI = Value; }
    void SetTipoDoCampoJSON(TJSONTipoCampo Value) { FTipoDoCampoJSON = Value; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A mapping table: keys (compared without regard to case) with the entries they own,
// in the order they were added.
class TListaCamposJSON {
public:
    void AddObject(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada);
    int Count() const { return int(itens_.size()); }
    QString Strings(int i) const { return itens_.at(i).chave; }
    const TDeDadosParaJSON& Objects(int i) const { return *itens_.at(i).entrada; }
    // The first entry whose key equals `chave` (any case); null when none.
    const TDeDadosParaJSON* Procura(const QString& chave) const;

private:
    struct Item {
        QString chave;
        std::shared_ptr<TDeDadosParaJSON> entrada;
    };
    QList<Item> itens_;
};

// The five tables, reachable for the lifetime of the module.
const TListaCamposJSON& ListaCamposBoleto();     // one boleto of a registration request (59)
const TListaCamposJSON& ListaCamposImpressao();  // a print request, besides its boletos
const TListaCamposJSON& ListaCamposCedente();    // the service's payee record
const TListaCamposJSON& ListaCamposConta();      // the service's bank-account record
const TListaCamposJSON& ListaCamposConvenio();   // the service's agreement record

// Adds to `objeto` the member of one entry, taken from the current row of `dados` by the
// entry's kind. The column is found by name regardless of case; the entry applied to a
// found column is the table's first entry keyed by that column's name.
void AdicionaMembroJSON(TJSONObject& objeto, const TListaCamposJSON& lista, const TDeDadosParaJSON& entrada,
                        const TDataSet& dados);
// Every entry of the table, in order, into one object.
TJSONObject ObjetoJSONDaLinha(const TListaCamposJSON& lista, const TDataSet& dados);

// Text routines of the JSON texts of the registration client (no instance is made).
class TFMXUtils {
public:
    TFMXUtils() = delete;
    // Each character's code as upper-case hexadecimal of at least two digits.
    static QString StringToHex(const QString& S);
    // Pairs of hexadecimal digits from the left (an odd last digit is ignored) turned into
    // characters; the result without its first character, at most 100 characters long.
    static QString HexToString(const QString& S);
    // Undoes the \uXXXX escapes of a JSON text: each escape becomes the character of its
    // whole code (\u00E1 is á, \u20AC is €). Escapes that would change what the JSON text
    // says (a quote, a backslash, a control character) are kept, and an escaped backslash
    // is not read as the start of an escape, so the text stays the same JSON.
    static QString ReplaceHexToString(const QString& S);
    // The text without any double quote.
    static QString ReplaceCommaText(const QString& S);
    // The text in US-ASCII: accented letters lose their accents (ação -> acao), other
    // characters outside ASCII become "?".
    static QString RemoveAcento(const QString& S);
};
