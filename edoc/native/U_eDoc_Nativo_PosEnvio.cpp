// What follows an NF-e send on the native screen: the pallet voucher of the invoice on
// screen, the trip monitoring of the load list, and the resend of EPEC invoices by their
// stored XML.
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/ExceptionText.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// The company's trip-monitoring integration.
const QStringList kSqlValidaMonitoramento{
    QStringLiteral("SELECT NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) utiliza_monitoramento_viagem, PV.LAYOUT_INTEGRACAO layout_integracao"),
    QStringLiteral("  FROM NORVA_VEN.PARAMETROS PV WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

} // namespace

// The pallet voucher of an invoice, on screen when it has one; a voucher that cannot be
// shown never stops the send it follows.
void TF_eDoc_Nativo::mostrarValePallet(double id_nota_fiscal)
{
    MostraValePalletDocumentos(this, *Q_ValePallet, ValePallet, id_nota_fiscal);
}

// The trips of the load list go to monitoring when the screen uses it, to SafeTrace when
// it is integrated, and through the company's integration of layout 'T' or 'A'.
void TF_eDoc_Nativo::monitorarViagemPosEnvio()
{
    if (utilizaSistemaMonitoramento) enviarXMLViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
    Q_ValidaMonitoramentoInegracao->Close();
    // The company is the current document query's, whichever tab the send came from.
    Q_ValidaMonitoramentoInegracao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresaDocumentoAtual());
    Q_ValidaMonitoramentoInegracao->Open();
    const QString layout = Q_ValidaMonitoramentoInegracao->FieldByName(QStringLiteral("layout_integracao")).AsString();
    if (Q_ValidaMonitoramentoInegracao->FieldByName(QStringLiteral("utiliza_monitoramento_viagem")).AsInteger() == 1
        && (layout == QStringLiteral("T") || layout == QStringLiteral("A")))
        enviarIntegracaoMonitoramento();
}

void TF_eDoc_Nativo::criarConsultasPosEnvio()
{
    Q_ValePallet = NovaConsultaNomeada(this, QStringLiteral("Q_ValePallet"), SqlValePalletDocumentos());
    Q_ValidaMonitoramentoInegracao = NovaConsultaNomeada(this, QStringLiteral("Q_ValidaMonitoramentoInegracao"), kSqlValidaMonitoramento);
}

// The stored XML of the query's invoices, from its current row to the end, sent again as
// one batch and settled by the receipt consulted at once.
void TF_eDoc_Nativo::enviar_nfeEpec_completo(TQuery* q)
{
    try {
        QString lote;
        const TBookmark inicio = q->GetBookmark();
        for (; !q->Eof(); q->Next()) lote += q->FieldByName(QStringLiteral("arquivo_nfe")).AsString();
        q->GotoBookmark(inicio);
        QString resposta;
        spdNFe->EnviarNF(QStringLiteral("1"), lote, resposta);
        TRetornoManager envio;
        LeRetornoEnvioCTeMDFe(resposta, envio);
        delete envio.XML;
        envio.XML = nullptr;
        validaException(resposta);
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // A batch the SEFAZ did not take ends the resend; its documents stay as they were.
        if (envio.situacao != QStringLiteral("103")) return;
        int linhas = 0;
        for (; !q->Eof(); q->Next()) ++linhas;
        q->GotoBookmark(inicio);
        spdNFe->ConsultarRecibo(envio.recibo, resposta);
        TRetornoRecibo recibo;
        LeRetornoReciboNFe(resposta, linhas, recibo);
        struct TLiberaRecibo {
            TRetornoRecibo& r;
            ~TLiberaRecibo() { LiberaXmlRecibo(r); }
        } libera{recibo};
        for (TRetornoManager& documento : recibo.protNFe) {
            if (!q->Locate(QStringLiteral("chave_acesso"), Variant(documento.chaveAcesso))) continue;
            const double id = q->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
            if (!envio.recibo.isEmpty()) setarReciboNFe(id, envio.recibo);
            // The document's XML is the one stored with the invoice.
            delete documento.XML;
            documento.XML = new QStringList(q->FieldByName(QStringLiteral("arquivo_nfe")).AsString().split(QLatin1Char('\n')));
            TRetornoManager retorno;
            tratarRetornoDocumento(id, documento, retorno, descricaoModoEmissaoNFe());
            atualizarSituacaoNFe(retorno, true);
            exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}
