#pragma once
// What the order detail reads from the screen that starts the re-billing of a return
// bulletin's goods (the order browser in its "BO" mode): the current bulletin and the
// re-billing context the load-list routines work on. That screen, and those routines, live
// in units of their own; they set TF_DigitacaoPedidoDetalhe::ContextoRefaturamento while the
// re-billing runs.
class TQuery;

class IRefaturamentoPedido {
public:
    virtual ~IRefaturamentoPedido() = default;
    // The current bulletin's id_boletim_ocorrencia_dev.
    virtual double IdBoletimOcorrenciaDev() const = 0;
    // The order query the load-list routines work on; the detail sets it before every call.
    virtual void PedidoRefaturamento(TQuery& pedido) = 0;
    // geraRomaneioRefaturamento: finds or creates the load list of the re-billed order and
    // links order, load list and bulletin.
    virtual void geraRomaneioRefaturamento(double sequencialPedido, double idBoletimOcorrenciaDev) = 0;
    // excluiPedidoRefaturado: deletes a re-billed order that could not join its load list.
    virtual void excluiPedidoRefaturado(double sequencialPedido) = 0;
    // Whether the detail's save before the load list created the order (an order that was
    // only changed is kept by the undo).
    virtual void PedidoCriado(bool /*criado*/) {}
};
