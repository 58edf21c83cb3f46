// The manager screen's "Documentos", "Certificados" and "Desfazer Faturamento": the
// load's duplicatas, boletos, return voucher, stubs and pallet voucher (or the boleto
// registration service when the account's remittance kind says so), the certificate
// form per ticked invoice, and the undo of the ticked invoices of a load list, each in a
// transaction of its own with the reclassification webhook told before its commit. The
// rules are the ones both e-document screens share (edoc/common/U_DocumentosCarga).
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_eDocTelaNFe.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/routines/U_NORVA_BD.h"

void TF_eDoc::CriaDocumentosCarga()
{
    auto consulta = [this](TQuery*& q, const char* nome, const QStringList& l) { q = NovaConsultaEdoc(this, nome, l); };
    consulta(Q_Documentos_Financeiros, "Q_Documentos_Financeiros", SqlDocumentosFinanceiros());
    consulta(Q_TitulosBoleto, "Q_TitulosBoleto", SqlTitulosBoletoDocumentos());
    consulta(QVoucher, "QVoucher", SqlVoucherDocumentos());
    consulta(Q_Relatorio, "Q_Relatorio", SqlCanhotosPendentesDocumentos());
    consulta(Q_ValePallet, "Q_ValePallet", SqlValePalletDocumentos());
    CriaConsultasPlugBoleto();
    btnDocumentos->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
    btnDocumentosImpressao->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
    BtnCertificados->OnClick = [this](TObject* s) { BtnCertificadosClick(s); };
    btnDesfazerFaturamento->OnClick = [this](TObject* s) { btnDesfazerClick(s); };
}

void TF_eDoc::verificaSelecaoAutorizada(TQuery* selecao) { VerificaSelecaoAutorizadaDocumentos(*selecao); }

void TF_eDoc::btnDocumentosClick(TObject*)
{
    QString tipo;
    tipoRemessaContaCorrente(tipo);
    DocumentosCargaEdoc(telaEdoc(), tipo, [this] { registrarBoletosPlugBoleto(); }, [this] {
        const TTabSheet* aba = AbaVisivel();
        ImprimeDocumentosTelaEdoc(*this, aba == TabSheetCTe || aba == TabSheetViagem || aba == TabSheetMDFe,
                                  [this] { return verificarTitulosBoleto(); });
    });
}

void TF_eDoc::BtnCertificadosClick(TObject*) { ImprimeCertificadosCarga(*selecionarNFe()); }

// ---------------------------------------------------------------- undo billing

void TF_eDoc::btnDesfazerClick(TObject*)
{
    TQuery* selecao = selecionarNFe();
    verificaSelecaoFaturamento(selecao);
    DesfazFaturamentoRomaneio(telaEdoc(), selecao, *Q_Romaneio, *Q_VerificaControle, qtdeReentregaSelecionada, false,
                              [this](const QString& romaneio, const QString& operacao) { enviarReclassificacaoWebhook(romaneio, operacao); });
}

// The webhook of the load list's reclassified goods; any failure raises "Erro ao
// comunicar com o WebHooks" so that the undo around it rolls back; the call's log rows
// are committed on the webhook's own connection and stay.
void TF_eDoc::enviarReclassificacaoWebhook(const QString& AId_Reclassificacao, const QString& AOperacao)
{
    PostarReclassificacaoRomaneio(AId_Reclassificacao, AOperacao,
                                  [this](double romaneio) { return romaneioPossuiItensReclassificados(romaneio); });
}

bool TF_eDoc::romaneioPossuiItensReclassificados(double romaneio) { return RomaneioPossuiReclassificacao(romaneio); }
