#pragma once
// The trip-monitoring and trip-risk clients that follow a billed load list out:
//
// - the monitoring service of layout 'R' (`EnviaViagemRavex`, `CancelaViagemRavex`): the
//   trip of a load list (vehicle, carrier and invoices) posted as XML to the company's
//   WEB_SERVICE_URL with its WEB_SERVICE_USUARIO/WEB_SERVICE_SENHA (Basic credentials,
//   never logged); the reply's <codigo> greater than 0 is an accepted trip, whose
//   <protocolo> and state 'A' are recorded on the load list;
// - SafeTrace (`EnviaRomaneioSafeTrace`): the load list's orders posted as XML to the
//   address of the settings "safetrace/Endereco" (NORVA_SAFETRACE_URL), recording each
//   order's state 'E' (sent) or 'P' (pending after a failure).
//
// Every address must use https (plain http only to this machine); every call has
// connect and read time-outs.
#include "platform/ui/Types.h"

#include <QtCore/QString>

class TRichEdit;

// Appends one line in that colour (bold unless black) to the box and repaints it.
void EscreveLogMonitoramento(TRichEdit* memo, const QString& texto, TColor cor);
void EscreveLogSafeTrace(TRichEdit* memo, const QString& texto, TColor cor);

// The load list's trip to the monitoring service of layout 'R'. `codigo` is the
// service's code (-1 when nothing was sent); `mensagem` the code, " - " and the reply
// text, or what stopped the sending.
void EnviaViagemRavex(QString& xmlEnvio, QString& xmlRetorno, int& codigo, QString& mensagem, bool gravar, double romaneio,
                      double empresa);
// Cancels the trip of that protocol at the same service.
void CancelaViagemRavex(int protocolo, const QString& romaneio, const QString& motivo, QString& mensagem, bool gravar, int& codigo,
                        QString& xmlRetorno, double empresa);

// The load list's orders to SafeTrace when the company integrates it (INTEGRA_SAFE_TRACE 1);
// `texto` holds the service's answer. A missing setting or a failed sending raises.
void EnviaRomaneioSafeTrace(QString& texto, bool gravar, double romaneio, double empresa);

namespace MonitoramentoViagem {
inline constexpr int kTempoConexao = 15000;
inline constexpr int kTempoResposta = 30000;
inline constexpr const char* kEnderecoSafeTraceChave = "safetrace/Endereco";
inline constexpr const char* kEnderecoSafeTraceAmbiente = "NORVA_SAFETRACE_URL";
inline constexpr const char* kUsuarioSafeTraceChave = "safetrace/Usuario";
inline constexpr const char* kUsuarioSafeTraceAmbiente = "NORVA_SAFETRACE_USUARIO";
inline constexpr const char* kSenhaSafeTraceChave = "safetrace/Senha";
inline constexpr const char* kSenhaSafeTraceAmbiente = "NORVA_SAFETRACE_SENHA";
// Raises unless the address is https (or http to this machine).
void ExigeEnderecoSeguro(const QString& endereco, const QString& nome);
}  // namespace MonitoramentoViagem
