// The outside services the manager screen drives when the invoices of load lists are
// sent, resolved or cancelled: trip monitoring, the trip integration of layouts 'T' and
// 'A', SafeTrace, the Supplier Pay steps, and the commitment term of the load-list tab.
// The walks are shared with the native screen; this unit gives them the screen's log,
// company and 'P' update.
#include "edoc/common/U_IntegracoesCarga.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

Variant TF_eDoc::empresaDocumentoIntegracoes()
{
    TQuery* q = queryDocumentoAtual();
    if (q && q->Active() && !q->IsEmpty()) {
        if (TField* f = q->FindField(QStringLiteral("CODIGO_EMPRESA"))) return f->AsVariant();
    }
    return Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant();
}

std::function<void(const QString&, TColor)> TF_eDoc::logIntegracoes()
{
    return [this](const QString& texto, TColor cor) { exibirLog(texto, cor); };
}

void TF_eDoc::enviarViagemMonitoramento() { IntegracoesCarga::enviarViagemMonitoramento(empresaDocumentoIntegracoes(), logIntegracoes()); }

void TF_eDoc::BtnMonitoramentoClick(TObject*)
{
    if (!BtnMonitoramento->Enabled()) return;
    if (MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mtConfirmation, mbYesNo) != mrYes) return;
    selecionarNFe();
    enviarViagemMonitoramento();
}

void TF_eDoc::cancelarViagemMonitoramento()
{
    IntegracoesCarga::cancelarViagemMonitoramento(empresaDocumentoIntegracoes(), logIntegracoes());
}

void TF_eDoc::enviarXMLSafeTrace() { IntegracoesCarga::enviarXMLSafeTrace(empresaDocumentoIntegracoes(), logIntegracoes()); }

void TF_eDoc::integrarMonitoramentoViagem() { IntegracoesCarga::integrarMonitoramentoViagem(empresaDocumentoIntegracoes(), logIntegracoes()); }

// The company's trip integration of layout 'T' or 'A', read from its sales parameters.
bool TF_eDoc::utilizaIntegracaoMonitoramentoViagem()
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, PV.LAYOUT_INTEGRACAO"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.PARAMETROS PV WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresaDocumentoIntegracoes());
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1) return false;
    const QString layout = q.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString().trimmed();
    return layout == QStringLiteral("T") || layout == QStringLiteral("A");
}

// After the lot: the trips of the sent load lists to the services the company uses.
void TF_eDoc::monitorarViagensEnviadas()
{
    if (utilizaSistemaMonitoramento) enviarViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
    if (utilizaIntegracaoMonitoramentoViagem()) integrarMonitoramentoViagem();
}

void TF_eDoc::validarPreAutorizacoesSupplier() { IntegracoesCarga::validarPreAutorizacoesSupplier(logIntegracoes()); }

void TF_eDoc::enviarFaturamentoSupplier()
{
    IntegracoesCarga::enviarFaturamentoSupplier(logIntegracoes(), [this](double id) { setarSituacaoNFeProcessamento(id); });
}

void TF_eDoc::solicitarBoletosSupplier() { IntegracoesCarga::solicitarBoletosSupplier(logIntegracoes()); }

void TF_eDoc::cancelarFaturamentoSupplier(double id_nota_fiscal)
{
    IntegracoesCarga::cancelarFaturamentoSupplier(id_nota_fiscal, logIntegracoes(), [this](double id) { setarSituacaoNFeProcessamento(id); });
}

void TF_eDoc::btnTermoCompromissoClick(TObject*)
{
    const double documento = IntegracoesCarga::documentoTermoCompromisso(*Q_ParametrosVendas, empresaDocumentoIntegracoes());
    selecionarNFe();
    IntegracoesCarga::imprimirTermoCompromisso(documento, IntegracoesCarga::romaneiosTermoCompromisso());
}
