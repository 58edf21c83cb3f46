#pragma once
// The freight-payment service's proxy as the installation sets it up: the target
// namespace from [integracoes] PamCardNamespace (NORVA_PAMCARD_NAMESPACE; the table's
// default when none), the items of the returned list named "fields", and the module's
// trusted authorities on the transport. The address is the caller's: the system holds
// none.
#include "services/integrations/U_WSTransacional.h"

std::shared_ptr<U_WSTransacional::WSTransacional> ObtemWSTransacionalConfigurado(const QString& endereco,
                                                                                 std::shared_ptr<THTTPRIO> rio = nullptr);
