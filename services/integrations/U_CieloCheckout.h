#pragma once
// TCieloCheckout: the card acquirer's checkout client as the order screens use it: the
// order's payment link created when the order is saved or closed, and, when it is
// cancelled, the payments made through the link, the void of its card transaction and
// the deletion of the link. Callers create one per call and
// free it. Every operation takes the order's key as text, writes the acquirer's reply
// into AJsonRetorno and answers "OK" or the message of what stopped it; none raises.
//
// The acquirer's address and its bearer token live in the registry of outside APIs
// (NORVA_MAT.INTEGRACAO_API, row of the order's collection kind); a resource that is
// not registered for that API is not called and answers "OK". Each call is written to
// the registry's call log; the token reaches only the request header.
#include "platform/core/Component.h"
#include <QtCore/QString>
#include <functional>
#include <memory>

class TQuery;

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
    // authorisation holding 360 hours after the payment finished. AResultado is "OK" or
    // what stopped it.
    virtual void ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno, QString& AResultado);
    // Captures the order's pre-authorised transaction for the total of the invoice's
    // titles; an accepted capture sets the card state 'A' and a history row 'V' with the
    // acquirer's status; a refused one answers "Erro ao capturar a transação: " and why.
    virtual QString CapturarTransacao(const QString& AIdPedido);

    // The value, as text, of the first pair named `value` (any case) whose value is not
    // an object or an array, searched depth first through nested objects and the first
    // element of each array; empty when none or when the text is not a JSON object.
    static QString getCamposJsonString(const QString& json, const QString& value);

    // The order and its collection kind, as the operations read them.
    std::unique_ptr<TQuery> TPedido;

    // One call of the acquirer: method ("GET", "POST", "PUT", "DELETE"), address, token and
    // the JSON body sent (empty for none); the HTTP status and the reply body. Transport
    // failures raise. By default over HTTP.
    struct TResposta {
        int status = 0;
        QString corpo;
    };
    std::function<TResposta(const QString& metodo, const QString& endereco, const QString& token, const QByteArray& corpo)> Transporte;

    // The acquirer's payment status as a number: 1 pending, 2 paid, 3 denied, 4 expired,
    // 5 cancelled or voided, 6 not finished, 7 authorised, 8 chargeback, 0 anything else.
    static int RetornaStatusPagamento(const QString& status);
    // What a capture ("U") or a void ("D") answered, on the order and its card history.
    void GravaRetornoTransacao(const TQuery& pedido, const QString& resposta, double valor, const QString& letra);
    // The API's current token, renewed at its "Token" resource when its validity has
    // passed; "Falha ao gerar novo token." when it cannot be.
    QString ValidaToken(double idApi, const QString& AIdPedido);
    // The link the acquirer answered ("I" made, "U" changed, "G" shown), kept on the order.
    void GravaRetornoLink(const TQuery& pedido, const QString& resposta, const QString& letra);
    // What the query of the payments of the order's link answered.
    void GravaRetornoPagamentosLink(const TQuery& pedido, const QString& resposta);
    static bool AutorizacaoVigente(double pedido);
    // What the query of the checkout's payment by order number answered.
    void GravaRetornoPagamento(const TQuery& pedido, const QString& resposta);

private:
    void AtualizaPercentualPreAutorizacao(const QString& AIdPedido);
    struct TOperacao;
    QString Executa(const TOperacao& op, const QString& AIdPedido, QString& AJsonRetorno);
    void RegistraHistorico(double pedido, double valor);
};
