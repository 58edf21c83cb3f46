#pragma once
// The ready proxy of the shipper platform's cargo service ICargas. The interface, its
// registration and its data contracts are generated from the unit's tables (WSCargas.h);
// this routine hands out the proxy for an address.
//
// No installation's address is built in: an empty address takes the configured base
// address of the platform ("cargas/BaseAddress" in faturamento.ini, or the environment
// variable NORVA_CARGAS_BASE_ADDRESS) followed by the service's path. The getter also
// puts the configured namespaces in force (ConfiguredPlatformNamespaces).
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

// The namespaces of the platform's .NET framework, as an installation may configure them
// (faturamento.ini, or the environment variable beside each key); a key left out keeps
// the value in force, the framework's standard one unless set in code.
//   cargas/ServiceNamespace      the service namespace of Cargas, NFe, CTe and MDFe: a
//                                web URI whose path is "/" (one is added when missing)
//   cargas/DataContractBase      the host part of every data-contract namespace (before
//                                "/2004/07/")
//   cargas/FrameworkSchemasBase  the host part of the serialization-arrays and message
//                                namespaces
//   cargas/RestFirmSegment       the firm's name after "WebService.Rest."
inline constexpr const char* kServiceNamespaceKey = "cargas/ServiceNamespace";
inline constexpr const char* kServiceNamespaceEnv = "NORVA_CARGAS_SERVICE_NAMESPACE";
inline constexpr const char* kDataContractBaseKey = "cargas/DataContractBase";
inline constexpr const char* kDataContractBaseEnv = "NORVA_CARGAS_DATACONTRACT_BASE";
inline constexpr const char* kFrameworkSchemasBaseKey = "cargas/FrameworkSchemasBase";
inline constexpr const char* kFrameworkSchemasBaseEnv = "NORVA_CARGAS_FRAMEWORK_SCHEMAS_BASE";
inline constexpr const char* kRestFirmSegmentKey = "cargas/RestFirmSegment";
inline constexpr const char* kRestFirmSegmentEnv = "NORVA_CARGAS_REST_FIRM_SEGMENT";

// The configured values, checked and written as the registrations take them; empty
// where nothing is configured. A malformed value raises an error naming its key.
struct TPlatformNamespaces {
    QString ServiceNamespace;
    QString DataContractBase;
    QString FrameworkSchemasBase;
    QString RestFirmSegment;
};
TPlatformNamespaces ConfiguredPlatformNamespaces();

// The settings of one unit (WSCargas, WSNFe, WSCTe, WSMDFe) that the configuration feeds.
struct TUnitNamespaceSettings {
    QString (*ServiceNamespace)();
    void (*SetServiceNamespace)(const QString&);
    QString (*DataContractBase)();
    void (*SetDataContractBase)(const QString&);
    QString (*FrameworkSchemasBase)();
    void (*SetFrameworkSchemasBase)(const QString&);
    QString (*RestFirmSegment)();
    void (*SetRestFirmSegment)(const QString&);
};
// Puts the configured values in force in a unit: each configured value that differs from
// the one in force is set (setting one registers the unit's types or interface again, so
// it is done only on a change); a key left out changes nothing.
void ApplyConfiguredNamespaces(const TUnitNamespaceSettings& unit);

// A proxy over RemoteObject (a new transport when none is given). With UseWSDL the
// address is kept as the description location with service "Cargas" and port
// "BasicHttpBinding_ICargas", and the first call reads the service address from that
// description; otherwise it is the service address, used unchanged. The registration fixes SOAP 1.1 document style on the transport; nothing
// else of a passed transport changes: its headers, hooks and options stay as the caller
// set them, and the caller keeps its share of it.
std::shared_ptr<ICargas> GetCargasService(bool UseWSDL = false, const QString& Address = QString(),
                                          std::shared_ptr<THTTPRIO> RemoteObject = nullptr);

}  // namespace WSCargas
