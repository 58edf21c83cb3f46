#pragma once
// The hand-over to SafeTrace. envioXML keeps the contract of the service's library
// (address, XML, user and password in; the service's reply text out; a reply holding
// "FALHA", in any letter case, is a failure) as a transport of this module: one HTTPS
// POST of the XML to the address (URL_SAFE_TRACE), the server's certificate verified
// against the module's authorities, the user and password as Basic credentials, bounded
// by time-outs. Nothing is loaded from beside the executable. Every failure of the
// transport (no connection, a refused certificate, an error status, no answer in time)
// comes back as a reply text beginning "FALHA".
#include <QtCore/QString>

QString envioXML(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha);

// The reply of the service to one XML; a failure of the call itself is raised as
// "Falha na comunicação com o WebService Safe Trace " followed by its text.
QString EnviarXmlSafeTrace(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha);

// Milliseconds of one send (the e-document screens wait for it).
inline int PrazoEnvioSafeTrace = 30000;

// The load list's participating orders to SafeTrace when the company integrates it
// (INTEGRA_SAFE_TRACE 1): each order's data stored as XML (when `gravar`), the stored
// text sent, the load list's SAFETRACE row marked 'E'; a reply holding "FALHA" or any
// other error marks it 'P', queues the failure notification and raises
// "Falha no envio do XML. Erro: ...". `texto` plays no part.
void EnviaRomaneioSafeTrace(QString& texto, bool gravar, double empresa, double sequencialRomaneio);

#include "services/integrations/WSIntegracaoSafeTrace.h"
// The data of one order of the load list, as a romaneio holding it when it takes part:
// its boxes and the carcass quarters of their production. Any failure is raised as
// "Erro na geração dos dados de Integração Safe Trace: ..." followed by its text.
WSIntegracaoSafeTrace::romaneio MontaRomaneioSafeTrace(double sequencialPedido, double sequencialRomaneio);

#include <QtCore/QStringList>
namespace SafeTrace {
// The statements of the send, for the preparation checks.
QStringList Comandos();
}
