#pragma once
// The trip-monitoring and trip-risk clients that follow a billed load list out:
//
// - Ravex's trip web service of layout 'R' (`EnviaViagemRavex`, `CancelaViagemRavex`): the
//   trip of a load list (its deliveries, their invoices and the invoices' items) imported
//   over SOAP at the company's WEB_SERVICE_URL with its WEB_SERVICE_USUARIO and
//   WEB_SERVICE_SENHA, and cancelled there; a copy of the request (without the password)
//   and of the reply, the state and the trip's identifier are recorded on the load list;
// - SafeTrace (`EnviaRomaneioSafeTrace`): the load list's orders posted as XML to the
//   address of the settings "safetrace/Endereco" (NORVA_SAFETRACE_URL), recording each
//   order's state 'E' (sent) or 'P' (pending after a failure).
//
// Every address must use https (plain http only to this machine); every call has
// connect and read time-outs.
#include "platform/ui/Types.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TRichEdit;
namespace U_SiviraFullWebService {
class Viagem;
class Retorno2;
}  // namespace U_SiviraFullWebService

// The operation an XML copy of the trip service records.
enum class TServico { ImportarViagem = 0, CancelarViagem = 1 };

// Appends one line in that colour (bold unless black) to the box and repaints it.
void EscreveLogMonitoramento(TRichEdit* memo, const QString& texto, TColor cor);
void EscreveLogSafeTrace(TRichEdit* memo, const QString& texto, TColor cor);

// The load list's trip to Ravex (ImportarViagem). `codigo` is the reply's Id (above 0:
// accepted; -1 when nothing was sent); `mensagem` the Id, " - " and the reply's text, what
// stopped the sending, or empty when the company does not integrate trips with Ravex.
// Never raises for a failed call: the message says why.
void EnviaViagemRavex(QString& xmlEnvio, QString& xmlRetorno, int& codigo, QString& mensagem, bool gravar, double romaneio,
                      double empresa);
// Cancels the trip `idViagem` (the load list's PROTOCOLO_ENVIO_MONI) at the same service;
// `identificador` is the load-list number, `cnpj` goes as the service's Cnpj.
void CancelaViagemRavex(int idViagem, const QString& identificador, const QString& cnpj, QString& mensagem, bool gravar, int& codigo,
                        QString& xmlRetorno, double empresa);

// The trip of a load list; empty when the load list is not found. An invoice with more
// items than the service numbers raises.
U_SiviraFullWebService::Viagem MontaViagemRavex(double romaneio);
// The XML copy of a request (with Login, Senha always empty) or of a reply, under the
// operation's element in the namespace `ns` (the service's address).
QString GerarXmlMonitoramento(const U_SiviraFullWebService::Viagem& objeto, const QString& usuario, TServico servico, bool retorno,
                              const QString& ns);
QString GerarXmlMonitoramento(const U_SiviraFullWebService::Retorno2& objeto, const QString& usuario, TServico servico, bool retorno,
                              const QString& ns);
// The outcome of a send on the load list: 'A' with the server's time, the user and the
// protocol when `codigo` is above 0, else 'P'; both copies always.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigo, double romaneio);
// An accepted cancellation ('C', the server's time and the user); a refused one changes nothing.
void GravaCancelamentoMonitoramento(int codigo, double romaneio);

// The load list's orders to SafeTrace (EnviaRomaneioSafeTrace).
#include "services/integrations/U_SafeTrace.h"

namespace MonitoramentoViagem {
inline constexpr int kTempoConexao = 15000;
inline constexpr int kTempoResposta = 30000;
// The statements of the trip service.
QStringList Comandos();
// Raises unless the address is https (or http to this machine).
void ExigeEnderecoSeguro(const QString& endereco, const QString& nome);
}  // namespace MonitoramentoViagem
