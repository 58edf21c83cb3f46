#include "services/cargo/WSNFeCTeMDFeService.h"

#include "services/cargo/WSCargasService.h"
#include "services/ConfiancaServicos.h"

namespace {

// Where one service of the platform is found and what its description calls it.
struct PlatformService {
    const char* Interface;  // the registered interface
    const char* Path;       // under the platform's base address
    const char* Service;    // service and port names of its description
    const char* Port;
};

// The address of the kind asked for when the caller gives none.
QString DefaultAddress(const PlatformService& s, bool UseWSDL)
{
    QString address = WSCargas::CargasBaseAddress() + QLatin1String(s.Path);
    if (UseWSDL) address += QStringLiteral("?wsdl");
    return address;
}

// The transport of a proxy: the caller's unchanged, or a new one. The address is
// resolved first, so that a missing setting fails before anything is made.
template <class I>
std::shared_ptr<I> MakeProxy(const PlatformService& s, bool UseWSDL, const QString& Addr,
                             std::shared_ptr<THTTPRIO> rio)
{
    const QString address = Addr.isEmpty() ? DefaultAddress(s, UseWSDL) : Addr;
    if (!rio) {
        // A transport made here trusts the module's authorities; a caller's stays as it is.
        rio = std::make_shared<THTTPRIO>();
        AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    }
    rio->BindInterface(QLatin1String(s.Interface));
    if (UseWSDL) {
        // The description's address, read on the first call, replaces any set before.
        rio->URL.clear();
        rio->WSDLLocation = address;
        rio->Service = QLatin1String(s.Service);
        rio->Port = QLatin1String(s.Port);
    } else {
        rio->URL = address;
    }
    return std::make_shared<I>(std::move(rio));
}

}  // namespace

namespace WSNFe {
std::shared_ptr<INFe> GetNFeService(bool UseWSDL, const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO)
{
    RegisterTypes();
    WSCargas::ApplyConfiguredNamespaces({NFeNamespace, SetNFeNamespace, DataContractBase, SetDataContractBase, FrameworkSchemasBase,
                                         SetFrameworkSchemasBase, RestFirmSegment, SetRestFirmSegment});
    static const PlatformService s{"INFe", kNFeServicePath, "NFe", "BasicHttpBinding_INFe"};
    return MakeProxy<INFe>(s, UseWSDL, Addr, std::move(HTTPRIO));
}
}  // namespace WSNFe

namespace WSCTe {
std::shared_ptr<ICTe> GetCTeService(bool UseWSDL, const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO)
{
    RegisterTypes();
    WSCargas::ApplyConfiguredNamespaces({CTeNamespace, SetCTeNamespace, DataContractBase, SetDataContractBase, FrameworkSchemasBase,
                                         SetFrameworkSchemasBase, RestFirmSegment, SetRestFirmSegment});
    static const PlatformService s{"ICTe", kCTeServicePath, "CTe", "BasicHttpBinding_ICTe"};
    return MakeProxy<ICTe>(s, UseWSDL, Addr, std::move(HTTPRIO));
}
}  // namespace WSCTe

namespace WSMDFe {
std::shared_ptr<IMDFe> GetMDFeService(bool UseWSDL, const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO)
{
    RegisterTypes();
    WSCargas::ApplyConfiguredNamespaces({MDFeNamespace, SetMDFeNamespace, DataContractBase, SetDataContractBase, FrameworkSchemasBase,
                                         SetFrameworkSchemasBase, RestFirmSegment, SetRestFirmSegment});
    static const PlatformService s{"IMDFe", kMDFeServicePath, "MDFe", "BasicHttpBinding_IMDFe"};
    return MakeProxy<IMDFe>(s, UseWSDL, Addr, std::move(HTTPRIO));
}
}  // namespace WSMDFe
