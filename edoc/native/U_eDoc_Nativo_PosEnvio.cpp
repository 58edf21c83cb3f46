// What follows an NF-e send on the native screen: the pallet voucher of the invoice on
// screen, the trip monitoring of the load list, and the resend of EPEC invoices by their
// stored XML.
#include "edoc/common/U_RetornoSefaz.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/ExceptionText.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// The voucher's four copies of a pallet-controlled outgoing invoice that is not cancelled.
const QStringList kSqlValePallet{
    QStringLiteral("SELECT V.VIA, E.RAZAO_SOCIAL EMPRESA, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.NOME_DEST,"),
    QStringLiteral("       T.RAZAO_SOCIAL TRANSPORTADORA, NF.PLACA, PE.QUANTIDADE_PALLET"),
    QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE, NORVA_VEN.PARAMETROS PV, NORVA_FIS.EMPRESA E,"),
    QStringLiteral("       NORVA_VEN.TRANSPORTADORA T,"),
    QStringLiteral("       (SELECT 1 ORDEM, '1º Via: Cliente' VIA FROM DUAL UNION ALL SELECT 2, '2º Via: Cliente' FROM DUAL"),
    QStringLiteral("        UNION ALL SELECT 3, '1º Via: Transportadora' FROM DUAL UNION ALL SELECT 4, '2º Via: Transportadora' FROM DUAL) V"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :p_id_nota_fiscal AND NF.TIPO_DOCUMENTO = 1 AND NVL(NF.SITUACAO, ' ') <> 'C'"),
    QStringLiteral("   AND PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO AND NVL(PE.QUANTIDADE_PALLET, 0) > 0"),
    QStringLiteral("   AND PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND NVL(PV.ATIVAR_CONTROLE_PALLET, 0) = 1"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral(" ORDER BY V.ORDEM"),
};

// The company's trip-monitoring integration.
const QStringList kSqlValidaMonitoramento{
    QStringLiteral("SELECT NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) utiliza_monitoramento_viagem, PV.LAYOUT_INTEGRACAO layout_integracao"),
    QStringLiteral("  FROM NORVA_VEN.PARAMETROS PV WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

// One copy of the voucher per page band: the copy, the invoice, the parties and the count.
std::unique_ptr<TppReport> MontaValePallet(TQuery& q)
{
    auto relatorio = std::make_unique<TppReport>();
    TppReport& r = *relatorio;
    r.Name(QStringLiteral("ValePallet"));
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 10;
    r.SetDataSet(&q);
    auto rotulo = [](TRpBand* b, const QString& texto, double x, double y, double w, bool negrito = false) {
        auto* l = b->Create<TRpLabel>(x, y, w, 5);
        l->Caption = texto;
        l->Font.Bold = negrito;
        return l;
    };
    auto campo = [](TRpBand* b, const char* coluna, double x, double y, double w) {
        auto* t = b->Create<TRpDBText>(x, y, w, 5);
        t->DataField = QString::fromLatin1(coluna);
        return t;
    };
    TRpBand* det = r.AddDetailBand();
    det->Height = 62;
    campo(det, "EMPRESA", 0, 0, 120)->Font.Bold = true;
    rotulo(det, QStringLiteral("VALE PALLET"), 125, 0, 40, true)->Font.Size = 12;
    campo(det, "VIA", 125, 7, 60);
    rotulo(det, QStringLiteral("Nota Fiscal:"), 0, 14, 28);
    campo(det, "NUMERO_DOCUMENTO", 28, 14, 25);
    rotulo(det, QStringLiteral("Série:"), 56, 14, 14);
    campo(det, "SERIE", 70, 14, 10);
    rotulo(det, QStringLiteral("Emissão:"), 84, 14, 20);
    campo(det, "DATA_EMISSAO", 104, 14, 30)->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    rotulo(det, QStringLiteral("Cliente:"), 0, 21, 28);
    campo(det, "NOME_DEST", 28, 21, 150);
    rotulo(det, QStringLiteral("Transportadora:"), 0, 28, 28);
    campo(det, "TRANSPORTADORA", 28, 28, 110);
    rotulo(det, QStringLiteral("Placa:"), 142, 28, 14);
    campo(det, "PLACA", 156, 28, 25);
    rotulo(det, QStringLiteral("Quantidade de Pallets:"), 0, 36, 45, true);
    campo(det, "QUANTIDADE_PALLET", 45, 36, 25)->Font.Bold = true;
    rotulo(det, QStringLiteral("_______________________________________"), 0, 50, 85);
    rotulo(det, QStringLiteral("Assinatura"), 0, 55, 85);
    rotulo(det, QStringLiteral("____/____/________"), 110, 50, 50);
    rotulo(det, QStringLiteral("Data"), 110, 55, 50);
    return relatorio;
}

} // namespace

// The pallet voucher of an invoice, on screen when it has one; a voucher that cannot be
// shown never stops the send it follows.
void TF_eDoc_Nativo::mostrarValePallet(double id_nota_fiscal)
{
    try {
        Q_ValePallet->Close();
        Q_ValePallet->ParamByName(QStringLiteral("p_id_nota_fiscal")).AsFloat(id_nota_fiscal);
        Q_ValePallet->Open();
        if (Q_ValePallet->IsEmpty()) return;
        if (!ValePallet) ValePallet = MontaValePallet(*Q_ValePallet);
        auto preview = std::make_unique<TF_Preview>(this);
        preview->Execute(ValePallet.get());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}

// The trips of the load list go to monitoring when the screen uses it, to SafeTrace when
// it is integrated, and through the company's integration of layout 'T' or 'A'.
void TF_eDoc_Nativo::monitorarViagemPosEnvio()
{
    if (utilizaSistemaMonitoramento) enviarXMLViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
    Q_ValidaMonitoramentoInegracao->Close();
    Q_ValidaMonitoramentoInegracao->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .Value(Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()
                                                     : Variant(vCodigoEmpresa));
    Q_ValidaMonitoramentoInegracao->Open();
    const QString layout = Q_ValidaMonitoramentoInegracao->FieldByName(QStringLiteral("layout_integracao")).AsString();
    if (Q_ValidaMonitoramentoInegracao->FieldByName(QStringLiteral("utiliza_monitoramento_viagem")).AsInteger() == 1
        && (layout == QStringLiteral("T") || layout == QStringLiteral("A")))
        enviarIntegracaoMonitoramento();
}

void TF_eDoc_Nativo::criarConsultasPosEnvio()
{
    Q_ValePallet = new TQuery(this, QStringLiteral("Data_Base"));
    Q_ValePallet->Name(QStringLiteral("Q_ValePallet"));
    Q_ValePallet->SQL.Assign(kSqlValePallet);
    Q_ValidaMonitoramentoInegracao = new TQuery(this, QStringLiteral("Data_Base"));
    Q_ValidaMonitoramentoInegracao->Name(QStringLiteral("Q_ValidaMonitoramentoInegracao"));
    Q_ValidaMonitoramentoInegracao->SQL.Assign(kSqlValidaMonitoramento);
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
        // A batch the SEFAZ did not take is told in the log with its reason.
        if (envio.situacao != QStringLiteral("103")) {
            exibirLog(QStringLiteral("Lote: Código ") + envio.situacao + QStringLiteral("  ") + envio.descricaoSituacao, clRed);
            return;
        }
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
