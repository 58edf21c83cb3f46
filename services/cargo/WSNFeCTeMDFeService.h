#pragma once
// The ready proxies of the shipper platform's NF-e, CT-e and MDF-e services. Their
// interfaces, registrations and data contracts are generated from the units' tables
// (WSNFe.h, WSCTe.h, WSMDFe.h); these routines hand out a proxy for an address.
//
// The three services live on the same platform as the cargo service: an empty address
// takes the configured base address of the platform (WSCargas::CargasBaseAddress(),
// "cargas/BaseAddress" in faturamento.ini or NORVA_CARGAS_BASE_ADDRESS) followed by the
// service's path, and with no base configured the error names that setting.
//
// A passed transport is used unchanged and stays the caller's: its headers, hooks, SOAP
// version and time-outs are as the caller set them (no SOAP version is registered with
// these interfaces, so the transport decides). Without one, a new transport is made
// that lives as long as the proxy. With UseWSDL the address is kept as the description
// location with the service and port names, and the first call reads the service
// address from that description; otherwise it is the service address itself. The
// getters also put the configured namespaces in force (WSCargasService.h).
#include "services/cargo/WSCTe.h"
#include "services/cargo/WSMDFe.h"
#include "services/cargo/WSNFe.h"

#include <QtCore/QString>

#include <memory>

namespace WSNFe {
inline constexpr const char* kNFeServicePath = "/SGT.WebService/NFe.svc";
std::shared_ptr<INFe> GetNFeService(bool UseWSDL = false, const QString& Addr = QString(),
                                    std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
}  // namespace WSNFe

namespace WSCTe {
inline constexpr const char* kCTeServicePath = "/SGT.WebService/CTe.svc";
std::shared_ptr<ICTe> GetCTeService(bool UseWSDL = false, const QString& Addr = QString(),
                                    std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
}  // namespace WSCTe

namespace WSMDFe {
inline constexpr const char* kMDFeServicePath = "/SGT.WebService/MDFe.svc";
std::shared_ptr<IMDFe> GetMDFeService(bool UseWSDL = false, const QString& Addr = QString(),
                                      std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
}  // namespace WSMDFe
