#pragma once
// The supplier-bank fields of the payment-modality window's bank tabs as one family of
// data: the credit pages' fields (the bank of the account that receives the money, whose
// name the row keeps in BANCO_CREDITO) and the settlement pages' fields (the bank that
// issued the document, whose name a label shows and which proposes its standard bar-code
// type). What leaving a field does is a pure rule over the row's values and a look-up of
// the bank's name; the window applies the result.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

// How a credit page's bank field behaves on leaving it.
enum class TFormaBancoCreditoModalidade {
    CompensacaoBB,  // a bank names the account; bank 1 also empties CODIGO_COMPENSACAO
    Simples,        // a bank names the account; no bank empties the name
    Bradesco240,    // as Simples; a typed bank without a name is reported and takes the focus back
    Aborta,         // a typed bank without a name is refused: the name emptied and the exit aborted
    Antigo,         // the name whatever the bank; a failing look-up is ignored
    SemZero,        // only a bank other than 0; a failing look-up is ignored
    DDA,            // as Antigo, then the bar-code parts panel shows for a bank other than 237
    SemSaida,       // no exit of its own (the older Bradesco DOC page)
};
struct TBancoCreditoModalidade {
    const char* campo;
    const char* botao;
    TFormaBancoCreditoModalidade forma;
    bool f3SeBotaoHabilitado;  // F3 presses the button only while the button is enabled
};
const std::vector<TBancoCreditoModalidade>& BancosCreditoModalidade();

enum class TFormaBancoDocumentoModalidade {
    Padrao,       // a failing name look-up is ignored
    Bradesco240,  // a typed bank without a name is reported; the handler goes on
    SemCaptura,   // a failing look-up reaches the caller
};
struct TBancoDocumentoModalidade {
    const char* campo;
    const char* botao;
    const char* rotulo;  // the bank's name
    const char* tipo;    // the page's bar-code type field
    TFormaBancoDocumentoModalidade forma;
    bool f3SeCampoHabilitado;  // F3 presses the button only while the field is enabled
};
const std::vector<TBancoDocumentoModalidade>& BancosDocumentoModalidade();

// A bank's name by its code: Null when the bank does not exist; it may raise.
using TNomeBancoModalidade = std::function<Variant(double banco)>;

struct TSaidaBancoCreditoModalidade {
    std::optional<QString> BancoCredito;  // BANCO_CREDITO written (empty text empties it)
    bool LimpaCompensacao = false;
    QString Erro;                          // an error dialog
    bool Foco = false;                     // the focus back to the field
    bool Aborta = false;                   // the exit is aborted
    std::optional<bool> Painel14;          // the bar-code parts panel shown or hidden
};
// Leaving a credit page's bank field: `banco` is CODIGO_BANCO_FORNECEDOR, `texto` the field's text.
TSaidaBancoCreditoModalidade SaidaBancoCreditoModalidade(TFormaBancoCreditoModalidade forma, const Variant& banco, const QString& texto,
                                                         const TNomeBancoModalidade& nome);

struct TSaidaBancoDocumentoModalidade {
    QString Rotulo;      // the label's caption
    QString Erro;        // an error dialog; the focus goes back to the field
    bool Propoe = false; // propose the bank's standard bar-code type (else only the type's exit runs)
};
// Leaving a settlement page's bank field: the bar-code type is proposed when a bank was
// typed other than `novoCodBanco`, or when the row has no type yet.
TSaidaBancoDocumentoModalidade SaidaBancoDocumentoModalidade(TFormaBancoDocumentoModalidade forma, const Variant& banco, const QString& texto,
                                                             double novoCodBanco, const Variant& tipoCodBar, const TNomeBancoModalidade& nome);

// The bank look-up of these fields: name ("Nome") and code ("Código") by the typed word.
QString SQLPesquisaBancoFornecedorModalidade();
