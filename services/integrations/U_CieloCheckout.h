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
    // number ")", with its description, the order's value and weight, free shipping and the
    // soft descriptor; the link the reply gives is stored on the order.
    virtual QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    // The payments made through the order's link ("/payments" under the link); the
    // reply carries the checkout order number in "orderNumber".
    virtual QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    // Voids the order's card transaction: whole when the amount sent equals the invoice
    // total, else only the invoice total; recorded on the order's card history.
    virtual QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    // Deletes the order's payment link at the acquirer and clears it on the order.
    virtual QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    // The payment of the order at the acquirer by its checkout order number; its state is
    // recorded on the order and as a pre-authorisation row ('F') of its card history.
    virtual QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    // Captures the order's pre-authorised transaction: whole when the amount sent equals
    // the invoice total, else only the invoice total; recorded on the card history.
    virtual QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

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

private:
    struct TOperacao;
    QString Executa(const TOperacao& op, const QString& AIdPedido, QString& AJsonRetorno);
    void RegistraHistorico(double pedido, double valor);
};
