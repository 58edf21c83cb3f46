/*
 * Applies the namespace and the list's item name, both kept outside the proxy, and then obtains
 * the proxy on a transport that already carries the trust settings.
 */
#include "services/integrations/U_WSTransacionalServico.h"
#include "services/ConfiancaServicos.h"
#include "shell/ModuleSettings.h"

std::shared_ptr<U_WSTransacional::WSTransacional> ObtemWSTransacionalConfigurado(const QString& endereco, std::shared_ptr<THTTPRIO> rio)
{
    const QString ns = ModuleSettings::Value(QStringLiteral("integracoes/PamCardNamespace"), QString(), "NORVA_PAMCARD_NAMESPACE").trimmed();
    if (!ns.isEmpty()) U_WSTransacional::SetPamCardNamespace(ns);
    else U_WSTransacional::SetPamCardNamespace(U_WSTransacional::PamCardNamespace());
    // The items of the returned list travel as "fields", as those of the request do.
    TParamInfo itens;
    itens.ItemName = QStringLiteral("fields");
    InvRegistry().RegisterParamInfo(QStringLiteral("WSTransacional"), QStringLiteral("execute"), QStringLiteral("return"), itens);
    // A transport passed by the caller is changed in place: its SSL options are set on the same
    // object the proxy then receives.
    if (!rio) rio = std::make_shared<THTTPRIO>();
    AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    return U_WSTransacional::ObtemWSTransacional(false, endereco, rio);
}
