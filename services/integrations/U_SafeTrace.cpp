#include "services/integrations/U_SafeTrace.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "services/ConfiancaServicos.h"

QString envioXML(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha)
{
    const QString url = endereco.trimmed();
    // The user and password go with the XML: off this machine only by TLS.
    if (url.isEmpty()) return QStringLiteral("FALHA: endereço do webservice Safe Trace não informado.");
    if (IsPlainHttpOffThisMachine(url))
        return QStringLiteral("FALHA: o webservice Safe Trace é chamado somente por HTTPS; o endereço configurado (URL_SAFE_TRACE) usa HTTP.");
    TIdHTTP http;
    AplicaConfiancaIntegracoes(http.SSLOptions);
    http.ConnectTimeout = TIdHTTP::DefaultConnectTimeout;
    http.ReadTimeout = PrazoEnvioSafeTrace;
    http.Deadline = PrazoEnvioSafeTrace;
    if (!usuario.isEmpty()) {
        http.Request.BasicAuthentication = true;
        http.Request.Username = usuario;
        http.Request.Password = senha;
    }
    try {
        http.Execute(QStringLiteral("POST"), url, xml.toUtf8(), QStringLiteral("text/xml; charset=utf-8"));
        return http.ResponseBodyText();
    } catch (const EIdHTTPProtocolException& e) {
        return QStringLiteral("FALHA %1: %2").arg(e.ErrorCode()).arg(e.ErrorMessage().trimmed());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        return QStringLiteral("FALHA: ") + e.Message();
    }
}

QString EnviarXmlSafeTrace(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha)
{
    try {
        return envioXML(endereco, xml, usuario, senha);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + ExceptionText(e));
    }
}
