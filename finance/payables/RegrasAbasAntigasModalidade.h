#pragma once
// The older Bradesco tab (237 without "CNAB 240") and the HSBC tab (399) of the
// payment-modality window arrange their fixed pages themselves: when the window is shown,
// by the row's kind, and when a kind is chosen in their kind boxes. Both are pure rules
// giving the set-up actions that the window applies by component name.
#include "finance/payables/RegrasConfiguraModalidade.h"

struct TEntradaAbaAntigaModalidade {
    QString Modalidade;           // MODALIDADE_PAGAMENTO
    bool Insercao = false;
    bool BancoFornecedorNulo = true;
    double BancoFornecedor = 0;   // CODIGO_BANCO_FORNECEDOR, 0 when empty
    int ItemTipoDoc = -1;         // the chosen item of "Tipo DOC/TED" (AdrockRadioGroup2)
};

// The window's showing: the older Bradesco tab's pages by the kind (kinds not listed give nothing).
TAcoesModalidade ArranjoBradescoAntigoModalidade(const TEntradaAbaAntigaModalidade& e);
// The window's showing: the HSBC tab's pages by the kind.
TAcoesModalidade ArranjoHSBCModalidade(const TEntradaAbaAntigaModalidade& e);
// A kind chosen in the older Bradesco box (DBComboBox1, 8 items) / the HSBC box (DBComboBox2, 9 items).
TAcoesModalidade EscolhaBradescoAntigoModalidade(int item, const TEntradaAbaAntigaModalidade& e);
TAcoesModalidade EscolhaHSBCModalidade(int item, const TEntradaAbaAntigaModalidade& e);
// "Tipo DOC/TED" clicked: the purpose group of the other ownership ("C") or of the same ("D").
TAcoesModalidade CliqueTipoDocModalidade(int item);
// Leaving the DDA page's account type (cxDBRadioGroup10): while the document-type group
// (cxDBRadioGroup18) is visible, an empty TIPO_DOCUMENTO becomes "01" and the focus goes
// to that group; a hidden group changes nothing.
struct TSaidaTipoContaDDAModalidade {
    bool DocumentoPadrao = false;  // TIPO_DOCUMENTO := "01"
    bool FocaDocumento = false;    // the focus goes to cxDBRadioGroup18
};
TSaidaTipoContaDDAModalidade SaidaTipoContaDDAModalidade(bool documentoVisivel, const QString& tipoDocumento);
// The items of the two kind boxes, with the kind each stores (empty: unchanged).
struct TItemAbaAntigaModalidade {
    const char* texto;
    const char* codigo;
};
const std::vector<TItemAbaAntigaModalidade>& ItensBradescoAntigoModalidade();
const std::vector<TItemAbaAntigaModalidade>& ItensHSBCModalidade();
