#include "services/cargo/WSCargasService.h"

#include "services/ConfiancaServicos.h"
#include "shell/ModuleSettings.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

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
        // The description's address, read on the first call, replaces any set before.
        rio.URL.clear();
        rio.WSDLLocation = address;
        rio.Service = QStringLiteral("Cargas");
        rio.Port = QStringLiteral("BasicHttpBinding_ICargas");
    } else {
        rio.URL = address;
    }
}

// A configured value, trimmed; empty when the key is not given.
QString Configured(const char* key, const char* env)
{
    return ModuleSettings::Value(QLatin1String(key), QString(), env).trimmed();
}

[[noreturn]] void Malformed(const char* key, const QString& value, const QString& why)
{
    throw ESOAPError(QStringLiteral("Valor inválido de %1 em faturamento.ini (\"%2\"): %3").arg(QLatin1String(key), value, why));
}

// An http(s) address of a host with no path (a final "/" is dropped), no query and no
// fragment: the part of a namespace before its fixed path.
QString HostPart(const char* key, const QString& value)
{
    QString v = value;
    while (v.endsWith(QLatin1Char('/'))) v.chop(1);
    const QUrl url(v, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty())
        Malformed(key, value, QStringLiteral("informe um endereço http ou https"));
    if (!url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        Malformed(key, value, QStringLiteral("informe só o endereço do servidor, sem caminho"));
    return v;
}

}  // namespace

TPlatformNamespaces ConfiguredPlatformNamespaces()
{
    TPlatformNamespaces ns;
    const QString service = Configured(kServiceNamespaceKey, kServiceNamespaceEnv);
    // The service namespace's path is "/": the host is what an installation sets.
    if (!service.isEmpty()) ns.ServiceNamespace = HostPart(kServiceNamespaceKey, service) + QLatin1Char('/');
    const QString base = Configured(kDataContractBaseKey, kDataContractBaseEnv);
    if (!base.isEmpty()) ns.DataContractBase = HostPart(kDataContractBaseKey, base);
    const QString schemas = Configured(kFrameworkSchemasBaseKey, kFrameworkSchemasBaseEnv);
    if (!schemas.isEmpty()) ns.FrameworkSchemasBase = HostPart(kFrameworkSchemasBaseKey, schemas);
    const QString firm = Configured(kRestFirmSegmentKey, kRestFirmSegmentEnv);
    if (!firm.isEmpty()) {
        // One segment of a dotted .NET name.
        static const QRegularExpression segment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!segment.match(firm).hasMatch())
            Malformed(kRestFirmSegmentKey, firm, QStringLiteral("informe um nome de letras, algarismos e sublinhado"));
        ns.RestFirmSegment = firm;
    }
    return ns;
}

void ApplyConfiguredNamespaces(const TUnitNamespaceSettings& u)
{
    const TPlatformNamespaces ns = ConfiguredPlatformNamespaces();
    const auto apply = [](const QString& value, QString (*get)(), void (*set)(const QString&)) {
        if (!value.isEmpty() && value != get()) set(value);
    };
    apply(ns.ServiceNamespace, u.ServiceNamespace, u.SetServiceNamespace);
    apply(ns.DataContractBase, u.DataContractBase, u.SetDataContractBase);
    apply(ns.FrameworkSchemasBase, u.FrameworkSchemasBase, u.SetFrameworkSchemasBase);
    apply(ns.RestFirmSegment, u.RestFirmSegment, u.SetRestFirmSegment);
}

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
    ApplyConfiguredNamespaces({CargasNamespace, SetCargasNamespace, DataContractBase, SetDataContractBase, FrameworkSchemasBase,
                               SetFrameworkSchemasBase, RestFirmSegment, SetRestFirmSegment});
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
