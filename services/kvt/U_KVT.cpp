#include "services/kvt/U_KVT.h"
#include "services/ConfiancaServicos.h"
#include "shell/ModuleSettings.h"

namespace U_KVT {

QString EnderecoArmazenamento()
{
    QString base = ModuleSettings::Value(QStringLiteral("armazenamento_xml/endereco"), QStringLiteral("http://localhost"),
                                         "NORVA_ARMAZENAMENTO_XML")
                       .trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

}  // namespace U_KVT

std::shared_ptr<WS_MDE::IKVT> GetIKVT(bool UseWSDL, const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO)
{
    WS_MDE::RegisterTypes();
    QString endereco = Addr;
    if (endereco.isEmpty())
        endereco = U_KVT::EnderecoArmazenamento() + QLatin1String(UseWSDL ? U_KVT::kCaminhoWsdl : U_KVT::kCaminhoSoap);
    // A client made here trusts the module's authorities (an https address is verified);
    // a caller's stays as the caller set it.
    const bool proprio = !HTTPRIO;
    std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : std::make_shared<THTTPRIO>();
    if (proprio) AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    rio->BindInterface(QStringLiteral("IKVT"));
    if (UseWSDL) {
        rio->WSDLLocation = endereco;
        rio->Service = QStringLiteral("IKVTservice");
        rio->Port = QStringLiteral("IKVTPort");
    } else {
        rio->URL = endereco;
    }
    return std::make_shared<WS_MDE::IKVT>(std::move(rio));
}
