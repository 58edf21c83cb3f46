#pragma once
// TCieloCheckout: the card acquirer's checkout client as the order screens use it: the
// order's payment link created when the order is saved or closed, and, when it is
// cancelled, the payments made through the link, the void of its card transaction and
// the deletion of the link. Callers create one per call and
// free it. Every operation takes the order's key as text, writes the acquirer's reply
// into AJsonRetorno and answers "OK" or the message of what stopped it; none raises.
//
// The acquirer's address and its bearer token live in the registry of outside APIs
// (NORVA_MAT.INTEGRACAO_API, row of the order's collection kind); each operation goes
// through a checkout connection of its own (TVantorelCheckoutConn), which logs the call.
// A resource that is not registered for that API is not called: the recording then meets
// no reply ("Retorno da API vazio. Por favor verifique."), and a deletion answers "OK"
// leaving the order's link as it stands. The token reaches only the request header.
#include "platform/core/Component.h"
#include <QtCore/QString>
#include <memory>

class TQuery;
class TDatabase;

class TCieloCheckout : public TComponent {
    NF_CLASS(TCieloCheckout, TComponent)
public:
    explicit TCieloCheckout(TComponent* owner = nullptr);
    ~TCieloCheckout() override;

    // Creates the order's payment link: one product of type "Asset" named "Pedido (" the order
    // number ")", with its description shown, the order's value and weight, free shipping and
    // the soft descriptor; the link the reply gives is stored on the order (sent, card state
    // 'P') with an authorisation row, and the customer is notified.
    virtual QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    // Changes the order's link (its value and weight; the description stays hidden) and
    // shows it: both keep what the acquirer answers as the order's link, as the creation does.
    virtual QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    virtual QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    // The payments made through the order's link ("/payments" under the link): a paid,
    // authorised, refused, expired or cancelled payment moves the order, its card state and
    // its checkout order number ("orderNumber") and leaves a history row; a link the acquirer
    // no longer knows after the authorisation period counts as expired.
    virtual QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    // Voids the order's card transaction: whole when the amount sent equals the invoice
    // total, else only the invoice total; recorded on the order's card history.
    virtual QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    // Deletes the order's payment link at the acquirer and clears it on the order.
    virtual QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    // The payment of the order's checkout ("ORDER_NUMBER_LINK"): for a paid, authorised,
    // refused, expired or cancelled payment the order's card state and a history row
    // ('F' paid, 'C' otherwise) with its value, brand and authorisation code, the
    // authorisation holding 360 hours after the payment finished. "OK" or what stopped it.
    virtual QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    // Captures the order's pre-authorised transaction for the total of the invoice's
    // titles; an accepted capture sets the card state 'A' and a history row 'V' with the
    // acquirer's status; a refused one answers "Erro ao capturar a transação: " and why.
    virtual QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // The value, as text, of the first pair named `value` (any case) whose value is not
    // an object or an array, searched depth first through nested objects and the first
    // element of each array; empty when none or when the text is not a JSON object.
    static QString getCamposJsonString(const QString& json, const QString& value);

    // The order, its charging kind and its amounts as the operations read them (open
    // while an operation runs, on its checkout connection's database connection).
    std::unique_ptr<TQuery> TPedido;
    static QString ComandoPedido();

    // The acquirer's payment status as a number: 1 pending, 2 paid, 3 denied, 4 expired,
    // 5 cancelled or voided, 6 not finished, 7 authorised, 8 chargeback, 0 anything else.
    static int RetornaStatusPagamento(const QString& status);
    // The recorders of an accepted reply, each in one transaction on the operation's
    // connection. What a capture ("U") or a void ("D") answered; valor: the invoice total.
    void GravaRetornoTransacao(const TQuery& pedido, const QString& resposta, TDatabase& conexao, double valor, const QString& letra);
    // The link the acquirer answered ("I" made, "U" changed, "G" shown), kept on the order;
    // "D": the link deleted.
    void GravaRetornoLink(const TQuery& pedido, const QString& resposta, TDatabase& conexao, const QString& letra);
    // What the query of the payments of the order's link answered.
    void GravaRetornoPagamentosLink(const TQuery& pedido, const QString& resposta, TDatabase& conexao);
    // What the query of the checkout's payment by order number answered.
    void GravaRetornoPagamento(const TQuery& pedido, const QString& resposta, TDatabase& conexao);
    // The API's token renewed at its "Token" resource when its validity has passed, and
    // stored; "Falha ao gerar novo token." when it cannot be.
    void ValidaToken(const QString& AIdPedido, const QString& AIdAPI, TDatabase& conexao);
    static bool AutorizacaoVigente(double pedido);

private:
    void AtualizaPercentualPreAutorizacao(const QString& AIdPedido, TDatabase& conexao);
    struct TOperacao;
    QString Executa(const TOperacao& op, const QString& AIdPedido, QString& AJsonRetorno);
};
