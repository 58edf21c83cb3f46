#pragma once
// What both e-document screens do with the outside services after the invoices of a load
// list are sent, resolved or cancelled: the trips to the monitoring service of layout 'R'
// (sent from 'P', cancelled from 'A' or 'M'), the trip integration of layouts 'T' and 'A'
// through the trip-monitoring form, SafeTrace, the Supplier Pay steps that the database
// package runs against the credit platform, and the commitment term of the selected
// invoices' load lists. Each walk logs its failures and goes on; only the Supplier Pay
// pre-authorisation check and the Supplier Pay cancellation raise to their caller.
//
// The selection is the screen's: invoices under key 1 of NORVA.CLAUSULA_IN, load lists
// under key 14.
#include "platform/core/Variant.h"
#include "platform/ui/Types.h"

#include <QtCore/QString>

#include <functional>


class TQuery;

namespace IntegracoesCarga {

using TLogCarga = std::function<void(const QString& texto, TColor cor)>;

// The load lists of the selected invoices (a transhipped one under its master) whose
// carrier uses monitoring, all invoices issued and state 'P': their trips to the service.
void enviarViagemMonitoramento(const Variant& codigoEmpresa, const TLogCarga& log);
// The same load lists in state 'A' or 'M' without any invoice left issued: their trips cancelled.
void cancelarViagemMonitoramento(const Variant& codigoEmpresa, const TLogCarga& log);
// The load lists under key 14 of companies with layout 'T' or 'A': each through the
// trip-monitoring form, as if "Envia" were pressed (one form per load list, freed after it).
void integrarMonitoramentoViagem(const Variant& codigoEmpresa, const TLogCarga& log);
// The load lists of the selected issued invoices whose customer is active at SafeTrace.
void enviarXMLSafeTrace(const Variant& codigoEmpresa, const TLogCarga& log);

// Supplier Pay. `voltaProcessamento` puts an invoice back in 'P'.
using TVoltaProcessamento = std::function<void(double id_nota_fiscal)>;
// A pre-authorisation the service no longer accepts raises its translated message.
void validarPreAutorizacoesSupplier(const TLogCarga& log);
// Each authorised invoice (FS-DA ones as the analysis type says) billed at the platform;
// a failed one goes back to 'P' and the walk goes on.
void enviarFaturamentoSupplier(const TLogCarga& log, const TVoltaProcessamento& voltaProcessamento);
void solicitarBoletosSupplier(const TLogCarga& log);
// A cancelled invoice of a Supplier transaction not yet cancelled there: cancelled in a
// transaction of its own (when none is open); a failure puts the invoice back in 'P' and raises.
void cancelarFaturamentoSupplier(double id_nota_fiscal, const TLogCarga& log, const TVoltaProcessamento& voltaProcessamento);

// The distinct load lists of the invoices under key 1, joined by CR LF.
QString romaneiosTermoCompromisso();
// The commitment term's document model of the company's commercial parameters (the
// query opened for `empresa` when it is closed); refused, with its warning, when the
// parameters name none.
double documentoTermoCompromisso(TQuery& parametrosVendas, const Variant& empresa);
// The commitment term: the document model `idDocumento` printed without its form, its
// parameter SEQUENCIAL_ROMANEIO holding the load lists, previewed.
void imprimirTermoCompromisso(double idDocumento, const QString& romaneios);

}  // namespace IntegracoesCarga
