#pragma once
// The ready proxy of the shipper platform's cargo service ICargas. The interface, its
// registration and its data contracts are generated from the unit's tables (WSCargas.h);
// this routine hands out the proxy for an address.
//
// No installation's address is built in: an empty address takes the configured base
// address of the platform ("cargas/BaseAddress" in faturamento.ini, or the environment
// variable NORVA_CARGAS_BASE_ADDRESS) followed by the service's path.
#include "services/cargo/WSCargas.h"

#include <QtCore/QString>

#include <memory>

namespace WSCargas {

// The path of the service under the platform's base address.
inline constexpr const char* kCargasServicePath = "/SGT.WebService/Cargas.svc";

// The settings key and environment variable of the base address.
inline constexpr const char* kCargasBaseAddressKey = "cargas/BaseAddress";
inline constexpr const char* kCargasBaseAddressEnv = "NORVA_CARGAS_BASE_ADDRESS";

// The configured base address; raises an error naming the setting when none is set.
QString CargasBaseAddress();

// A proxy over RemoteObject (a new transport when none is given). With UseWSDL the
// address is kept as the description location with service "Cargas" and port
// "BasicHttpBinding_ICargas" (this runtime sends only to a service address, so a call
// then fails with the runtime's error); otherwise it is the service address, used
// unchanged. The registration fixes SOAP 1.1 document style on the transport; nothing
// else of a passed transport changes: its headers, hooks and options stay as the caller
// set them, and the caller keeps its share of it.
std::shared_ptr<ICargas> GetCargasService(bool UseWSDL = false, const QString& Address = QString(),
                                          std::shared_ptr<THTTPRIO> RemoteObject = nullptr);

}  // namespace WSCargas
