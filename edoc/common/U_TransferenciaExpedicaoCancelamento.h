#pragma once
// The transfer of shipped boxes between two orders, which the NF-e cancellation dialog
// opens when the goods of a cancelled invoice go to a new billing. The transfer form is
// shipping's, a floor above this one: shipping lends it at the module's start-up
// (RegistraExportacaoProdutosCancelamento), and a test that reaches it lends it in its
// set-up.
#include <functional>
#include <memory>

class TComponent;

// One transfer form, open while the dialog works with it: the undo of several orders
// runs on the same form, as it ran before the form was lent.
class ITransferenciaExpedicaoCancelamento {
public:
    virtual ~ITransferenciaExpedicaoCancelamento() = default;
    // The boxes of `origem` moved to `destino` on the form; true when none remained.
    virtual bool Transfere(double origem, double destino) = 0;
    // The boxes moved from `origem` to `destino` brought back; false when it failed.
    virtual bool Desfaz(double origem, double destino) = 0;
};

using TAbreTransferenciaExpedicaoCancelamento = std::function<std::unique_ptr<ITransferenciaExpedicaoCancelamento>(TComponent* owner)>;

void RegistraTransferenciaExpedicaoCancelamento(TAbreTransferenciaExpedicaoCancelamento abre);

// A form owned by `owner` (an error when shipping lent none).
std::unique_ptr<ITransferenciaExpedicaoCancelamento> AbreTransferenciaExpedicaoCancelamento(TComponent* owner);
