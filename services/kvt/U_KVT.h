#pragma once
// The factory of the XML storage service's client (IKVT, unit WS_MDE): the default
// endpoint is the module's setting armazenamento_xml/endereco (NORVA_ARMAZENAMENTO_XML,
// "http://localhost" when unset) followed by the service's own path.
#include "services/kvt/WS_MDE.h"
#include <memory>

namespace U_KVT {
// The storage's base address ("scheme://host[:port]") the default endpoint starts with.
QString EnderecoArmazenamento();
// The path of the description and of the SOAP endpoint under the base address.
inline constexpr const char* kCaminhoWsdl = "/XmlDbWS.dll/wsdl/IKVT";
inline constexpr const char* kCaminhoSoap = "/XmlDbWS.dll/soap/IKVT";
}  // namespace U_KVT

// A proxy over HTTPRIO (a new transport when none is given) aimed at Addr, or at the
// default endpoint when Addr is empty. UseWSDL keeps the description location, service
// "IKVTservice" and port "IKVTPort" on the transport; otherwise the address is its URL.
std::shared_ptr<WS_MDE::IKVT> GetIKVT(bool UseWSDL = false, const QString& Addr = QString(),
                                      std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
