#pragma once
// RegrasNotaEntrada: what the purchase-invoice detail decides when it is shown, without a screen
// or the database: which situations lock its editing areas, which commands a situation leaves,
// which commission-closing panel the category's switches show and when the requester is asked;
// and what the items' gate refuses of the figures an item carries.
#include <QtCore/QString>

namespace RegrasNotaEntrada {

// A cancelled, closed, reception-born or analysed invoice (C, F, R, O, as the whole situation)
// is shown with its editing areas locked.
bool SituacaoTravada(const QString& situacao);

// The commands the situation leaves: clearing the warnings of a divergent invoice (V) while
// reopening them is off, the same from the menu, closing or reopening unless cancelled (C) or
// born of a reception (R), and the payment protocol of a closed invoice (F).
struct TComandosSituacao {
    bool baixar = false, baixarMenu = false, conferir = false, protocolo = false;
};
TComandosSituacao ComandosSituacao(const QString& situacao, bool reabrirHabilitado);

// The commission-closing panel of the category: the sales commission's current account wins,
// then the purchase commission's closing, then the purchase freight's.
enum class TPainelComissao { Nenhum, ContaCorrente, ComissaoCompra, FreteCompra };
TPainelComissao PainelComissao(bool comissao, bool comissaoCompra, bool freteCompra);

// The requester is asked under the divergence workflow, for an invoice that needs no purchase
// order and is no contract expense.
bool PedeSolicitante(int utilizaWorkflow, int obrigaOrdemCompra, int contratoDespesa);

// ---- the items' gate ----
// A CST whose reduction kind reduces the base (above 0) needs the item's reduction rate.
bool FaltaReducaoIcms(double tipoReducao, double reducaoIcms);

// The double-base DIFAL ("D") of an item with a differential needs the internal rate above 0.
bool FaltaAliquotaInterna(const QString& formaCalculoDifal, double diferencialAliquota, double aliquotaInterna);

} // namespace RegrasNotaEntrada
