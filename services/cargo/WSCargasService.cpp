#include "services/cargo/WSCargasService.h"

#include "services/ConfiancaServicos.h"
#include "shell/ModuleSettings.h"

namespace WSCargas {

namespace {

// The address of the kind asked for when the caller gives none.
QString DefaultAddress(bool UseWSDL)
{
    QString address = CargasBaseAddress() + QLatin1String(kCargasServicePath);
    if (UseWSDL) address += QStringLiteral("?wsdl");
    return address;
}

// Points the transport at the service, or keeps the description location on it.
void AimTransport(THTTPRIO& rio, bool UseWSDL, const QString& address)
{
    if (UseWSDL) {
        rio.WSDLLocation = address;
        rio.Service = QStringLiteral("Cargas");
        rio.Port = QStringLiteral("BasicHttpBinding_ICargas");
    } else {
        rio.URL = address;
    }
}

}  // namespace

QString CargasBaseAddress()
{
    QString base = ModuleSettings::Value(QLatin1String(kCargasBaseAddressKey), QString(), kCargasBaseAddressEnv).trimmed();
    if (base.isEmpty())
        throw ESOAPError(QStringLiteral("Endereço da plataforma de cargas não configurado: informe %1 em "
                                        "faturamento.ini (ou a variável de ambiente %2)")
                             .arg(QLatin1String(kCargasBaseAddressKey), QLatin1String(kCargasBaseAddressEnv)));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

std::shared_ptr<ICargas> GetCargasService(bool UseWSDL, const QString& Address, std::shared_ptr<THTTPRIO> RemoteObject)
{
    RegisterTypes();
    const QString address = Address.isEmpty() ? DefaultAddress(UseWSDL) : Address;
    // A transport made here lives only as long as the proxy: should binding fail, it is
    // released with the last reference, while a caller's transport stays the caller's.
    const bool proprio = !RemoteObject;
    std::shared_ptr<THTTPRIO> rio = RemoteObject ? std::move(RemoteObject) : std::make_shared<THTTPRIO>();
    // A transport made here trusts the module's authorities; a caller's stays as it is.
    if (proprio) AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    rio->BindInterface(QStringLiteral("ICargas"));
    AimTransport(*rio, UseWSDL, address);
    return std::make_shared<ICargas>(std::move(rio));
}

}  // namespace WSCargas
