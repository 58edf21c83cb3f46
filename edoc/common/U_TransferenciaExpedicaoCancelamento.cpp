/*
 * Keeps one process-wide opener for the transfer form: registering stores or replaces it, and
 * opening calls it with the given owner, or throws an exception while none is stored.
 */
#include "edoc/common/U_TransferenciaExpedicaoCancelamento.h"
#include "platform/core/Exceptions.h"

namespace {
// What shipping lent (nothing until it does).
TAbreTransferenciaExpedicaoCancelamento gAbreTransferencia;
} // namespace

void RegistraTransferenciaExpedicaoCancelamento(TAbreTransferenciaExpedicaoCancelamento abre) { gAbreTransferencia = std::move(abre); }

std::unique_ptr<ITransferenciaExpedicaoCancelamento> AbreTransferenciaExpedicaoCancelamento(TComponent* owner)
{
    if (!gAbreTransferencia) throw Exception(QStringLiteral("A transferência de produtos expedidos não está disponível."));
    return gAbreTransferencia(owner);
}
