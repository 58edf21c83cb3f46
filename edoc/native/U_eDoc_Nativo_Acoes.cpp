// The operations panel's send, resolve, cancel and void buttons: each routes to the kind
// of document of the visible tab (MDF-e, CT-e, NFS-e, else NF-e), checks the billing
// date where the load list controls it and keeps the buttons disabled while it works.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/common/U_Inutilizacao_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {

// Disables the panel's buttons for the lifetime of the guard.
class TBotoesDesabilitadosNativo {
public:
    // The buttons go off when the guard is built and come back in its destructor, so an early
    // return, an abort or an exception in the guarded block still leaves the panel usable.
    explicit TBotoesDesabilitadosNativo(TF_eDoc_Nativo& tela) : tela_(tela) { tela_.habilitarBotoes(false, false); }
    ~TBotoesDesabilitadosNativo() { tela_.habilitarBotoes(true, false); }
    // A copy would switch the buttons on again when it died, while the original still guards
    // running work.
    TBotoesDesabilitadosNativo(const TBotoesDesabilitadosNativo&) = delete;
    TBotoesDesabilitadosNativo& operator=(const TBotoesDesabilitadosNativo&) = delete;

private:
    // Held by reference: the guard has to be a local of one of the screen's own methods, so that
    // the screen outlives it.
    TF_eDoc_Nativo& tela_;
};

} // namespace

// ---------------------------------------------------------------- the kind of the visible tab

TF_eDoc_Nativo::TTipoDocumentoPainel TF_eDoc_Nativo::tipoDocumentoAba() const
{
    // The tests run in this order and the first that holds decides. When none holds the answer is
    // NFe, so any tab the three tests do not recognise is handled as NF-e.
    if (abaMDFeAtiva()) return TTipoDocumentoPainel::MDFe;
    if (abaCTeAtiva()) return TTipoDocumentoPainel::CTe;
    if (abaNFSeAtiva()) return TTipoDocumentoPainel::NFSe;
    return TTipoDocumentoPainel::NFe;
}

// The same choice as tipoDocumentoAba, but CT-e is asked before MDF-e. The two methods can differ
// only where both of those tests hold at once, so keep the orders apart when changing either.
TF_eDoc_Nativo::TTipoDocumentoPainel TF_eDoc_Nativo::tipoDocumentoAbaPreview() const
{
    if (abaCTeAtiva()) return TTipoDocumentoPainel::CTe;
    if (abaMDFeAtiva()) return TTipoDocumentoPainel::MDFe;
    if (abaNFSeAtiva()) return TTipoDocumentoPainel::NFSe;
    return TTipoDocumentoPainel::NFe;
}

// ---------------------------------------------------------------- billing date

void TF_eDoc_Nativo::verificaDataFaturamentoRomaneio()
{
    // With the parameter at any value but 1, or with the load list closed, the click goes on
    // without a date check.
    if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active()) return;
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        // Only rows with emission form 1 are held to the billing date; the others are passed over.
        if (Q_Romaneio->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) continue;
        // Every such row of the list is checked, not just the ticked ones. The first refusal
        // leaves by exception, so the whole click ends before any document is touched.
        verificaDataFaturamento(vDataFaturamento, Q_Romaneio->FieldByName(QStringLiteral("Data_Saida_Entrada")).AsString(),
                                vCodigoEmpresa);
    }
}

// Returns only when the billing date is open for the company and the invoice left on that same
// day. Every refusal shows its message and aborts. The state of the billing date is judged first,
// the invoice's own date after it.
void TF_eDoc_Nativo::verificaDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int32_t codigoEmpresa)
{
    // Abort leaves by exception, so nothing after a call of this lambda runs. That is why the
    // tests below need neither an else nor a return.
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtError, mbOK);
        Abort();
    };
    const TDateTime faturamento = StrToDate(dataFaturamento);
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT SITUACAO FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO"));
    q.SQL.Add(QStringLiteral(" WHERE DATA_FATURAMENTO = :DATA_FATURAMENTO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).AsDateTime(faturamento);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(codigoEmpresa);
    q.Open();
    // A date with no row for the company and a row with a blank state both give an empty text,
    // which is then refused in the same way as "P".
    const QString situacao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (situacao.isEmpty() || situacao == QStringLiteral("P"))
        recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (situacao == QStringLiteral("F"))
        recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    // The text may carry a time: "15/03/2024 08:30:00" is cut to "15/03/2024" before it is
    // converted.
    const TDateTime saida = StrToDate(dataSaida.left(10));
    // Whole days are compared, and the two tests together demand equality. With a billing date of
    // 15/03/2024, an invoice of 14/03 is refused here, one of 16/03 by the next test, and only
    // 15/03 passes.
    if (saida.DatePart() < faturamento.DatePart())
        recusa(QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
                              "principal! (Data Saída Nota: ")
               + dataSaida + QStringLiteral(" Data de Faturamento: ") + dataFaturamento + QStringLiteral(")"));
    if (saida.DatePart() > faturamento.DatePart())
        recusa(QStringLiteral("A Data Movimento ") + dataSaida + QStringLiteral(" maior que a Data do Faturamento ") + dataFaturamento);
}

// ---------------------------------------------------------------- buttons

void TF_eDoc_Nativo::btnEnviaClick(TObject*)
{
    // The check stands before the guard and before any selection, so a refused date changes
    // nothing on the screen.
    verificaDataFaturamentoRomaneio();
    {
        // The inner block ends the guard's life before posEnvioRomaneio, so the buttons are
        // already enabled again when the e-mails and expedition files go out.
        TBotoesDesabilitadosNativo botoes(*this);
        enviarFacade();
    }
    posEnvioRomaneio();
}

void TF_eDoc_Nativo::btnResolveClick(TObject*)
{
    verificaDataFaturamentoRomaneio();
    TBotoesDesabilitadosNativo botoes(*this);
    resolverFacade();
}

void TF_eDoc_Nativo::btnCancelaClick(TObject*)
{
    // No guard is placed here: cancelarFacade creates its own only after the user has confirmed,
    // so the buttons stay enabled while the question is open.
    verificaDataFaturamentoRomaneio();
    cancelarFacade();
}

// Unlike send, resolve and cancel, these four go straight to their facade without checking the
// billing date.
void TF_eDoc_Nativo::btnEncerraClick(TObject*) { encerrarFacade(); }
void TF_eDoc_Nativo::btnPreviewClick(TObject*) { previewFacade(); }
void TF_eDoc_Nativo::btnExportaClick(TObject*) { exportarXmlFacade(); }
void TF_eDoc_Nativo::btnInutilizaClick(TObject*) { inutilizarFacade(); }

void TF_eDoc_Nativo::btnReenviaClick(TObject*)
{
    reenviarEmailFacade();
    posEnvioRomaneio();
}

// After a send or a resend from the load list: the carriers' e-mails and the customers'
// expedition files, each over a fresh selection of the list's invoices.
void TF_eDoc_Nativo::posEnvioRomaneio()
{
    if (!TabSheetRomaneio->TabVisible()) return;
    EnviarEmailTransportadora(selecionarNFe());
    enviarArquivosExpedicao(selecionarNFe());
}

// A received document of the purchase-invoice caller is printed, previewed or exported by
// the received-documents routine, told what to do by `vTipo`.
bool TF_eDoc_Nativo::documentoImportado() const
{
    // The query is asked whether it is open before its field is read, so the order of the
    // conditions matters.
    return vIdentificador == QStringLiteral("Ex_F_Nota_Entrada_Novo") && Q_NotasDestinadas->Active()
           && Q_NotasDestinadas->FieldByName(QStringLiteral("Importada")).AsInteger() == 1;
}

void TF_eDoc_Nativo::processarDocumentoImportado(const QString& tipo)
{
    // Must be set before the call: processarDocumentoDFe takes no argument.
    vTipo = tipo;
    try {
        processarDocumentoDFe();
    } catch (const EAbort&) {
        // EAbort has its own handler ahead of the general one, so that an abort travels on to the
        // caller without a red line in the log.
        throw;
    } catch (const std::exception& e) {
        // Any other failure ends here as a log line, and the preview or export that called returns
        // normally.
        exibirLog(ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- facades

void TF_eDoc_Nativo::enviarFacade()
{
    // The selection is built as the argument, so it is read from the grid at the moment of the
    // send. The switch has no default, which lets a compiler warn when a new kind is added without
    // a branch.
    switch (tipoDocumentoAba()) {
    case TTipoDocumentoPainel::MDFe: processarEnvioMDFe(selecionarMDFe()); break;
    case TTipoDocumentoPainel::CTe: gerenciaEnvioCTe(selecionarCTe()); break;
    case TTipoDocumentoPainel::NFSe: processarEnvioNFSe(selecionarNFSe()); break;
    case TTipoDocumentoPainel::NFe: processarEnvioNFe(selecionarNFe()); break;
    }
}

void TF_eDoc_Nativo::resolverFacade()
{
    switch (tipoDocumentoAba()) {
    case TTipoDocumentoPainel::MDFe: processarResolucaoMDFe(selecionarMDFe()); break;
    case TTipoDocumentoPainel::CTe: gerenciaResolveCTe(selecionarCTe()); break;
    case TTipoDocumentoPainel::NFSe: processarResolucaoNFSe(selecionarNFSe()); break;
    case TTipoDocumentoPainel::NFe: resolverNFeFacade(selecionarNFe()); break;
    }
}

// The cancellation dialog of a CT-e or MDF-e reads the sales parameters of the company of
// the current document query, fresh.
void TF_eDoc_Nativo::reabrirParametrosVendas()
{
    // A new parameter value takes effect only when the query is opened again, hence close, set and
    // open in this order.
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresaDocumentoAtual());
    Q_ParametrosVendas->Open();
}

void TF_eDoc_Nativo::cancelarFacade()
{
    // Read once and kept, so the error handler below treats the same kind as the branch that ran.
    const TTipoDocumentoPainel tipo = tipoDocumentoAba();
    // Stays null until a selection has been made. The handler tests it, because building the
    // selection can itself throw.
    TQuery* selecao = nullptr;
    try {
        if (tipo == TTipoDocumentoPainel::MDFe) {
            selecao = selecionarMDFe();
            verificaSelecaoCancelamentoMDFe(selecao);
            if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mtConfirmation, mbYesNo) != mrYes) return;
            reabrirParametrosVendas();
            RichProgresso->Clear();
            limparContextoCancelamento();
            TBotoesDesabilitadosNativo botoes(*this);
            gerenciaCancelamentoMDFe(selecao);
        } else if (tipo == TTipoDocumentoPainel::CTe) {
            selecao = selecionarCTe();
            // Checked before the question, so the user confirms only a selection that passed the
            // rules.
            verificaSelecaoCancelamentoCTe(selecao);
            if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mtConfirmation, mbYesNo) != mrYes) return;
            reabrirParametrosVendas();
            RichProgresso->Clear();
            // The context may still hold the previous cancellation. Without this reset, closing
            // the dialog unconfirmed would find cancelamento_nota still true, and
            // gerenciaCancelamentoCTe would go on to cancel.
            limparContextoCancelamento();
            TBotoesDesabilitadosNativo botoes(*this);
            // The endorsements follow the cancellation also when it fails before its end.
            try {
                gerenciaCancelamentoCTe(selecao);
            } catch (...) {
                // The handler takes every exception, aborts included, and rethrows it, so the
                // outer handlers still log the failure or pass the abort on.
                gerenciaAverbacaoCTe(selecao);
                throw;
            }
            gerenciaAverbacaoCTe(selecao);
        } else {
            selecao = selecionarNFe();
            verificaSelecaoCancelamento(selecao);
            if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mtConfirmation, mbYesNo) != mrYes) return;
            RichProgresso->Clear();
            limparContextoCancelamento();
            {
                // The guard ends with this block, so the buttons are back before the cancellation
                // group is shown.
                TBotoesDesabilitadosNativo botoes(*this);
                gerenciaCancelamento(selecao);
                if (utilizaSistemaMonitoramento) cancelarIntegracaoViagem();
            }
            // limparContextoCancelamento set this flag to false before the run, so a true value
            // here belongs to this cancellation and not to an earlier one.
            if (vCancelamentoConfirmado && TabSheetNFe->TabVisible()) GroupCancelamento->Visible(true);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Each kind puts its grid's selection right in its own way. CT-e and NF-e need the
        // selection query for it, so they are skipped when the failure came before there was one.
        if (tipo == TTipoDocumentoPainel::MDFe) {
            atualizarSelecaoMDFe({});
        } else if (tipo == TTipoDocumentoPainel::CTe && selecao) {
            remarcarSelecaoCTe(selecao);
        } else if (tipo == TTipoDocumentoPainel::NFe && selecao) {
            marcarSelecionados(selecao);
        }
        exibirLog(QString(), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
}

// No emission mode of this screen has the code 3, so a selection with an invoice sent in
// SCAN is always refused.
void TF_eDoc_Nativo::verificaSelecaoCancelamento(TQuery* selecao)
{
    VerificaSelecaoCancelamentoNFe(*selecao, {retornaFormaEmissaoNFe().codigo != 3, V_ValidaSigSifApuracaoFechamentoAbate, V_ExistGuiaRecolhimento});
}

// Replaces the whole context in one assignment, and the empty text at the end clears its last
// field, so nothing of an earlier call survives. The values are matched by position and must
// follow the order of the structure's members.
void TF_eDoc_Nativo::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                                       int sequencial_pedido_destino, bool cancelamento_nota, bool variosDocumentosComLeitor)
{
    contextoCancelamento = {justificativa, motivo, reimprime, id_recepcao_produto, sequencial_pedido_destino, cancelamento_nota,
                            variosDocumentosComLeitor, QString()};
}

// Resets just what decides a new run: the justification, the confirmation and the screen's flag.
// The other fields keep their values until dadosCancelamento is called again. An empty
// justification makes cancelarCTe fall back to the text stored with the CT-e.
void TF_eDoc_Nativo::limparContextoCancelamento()
{
    contextoCancelamento.justificativa.clear();
    contextoCancelamento.cancelamento_nota = false;
    vCancelamentoConfirmado = false;
}

void TF_eDoc_Nativo::encerrarFacade()
{
    // On every other tab the button does nothing, without a message.
    if (tipoDocumentoAba() != TTipoDocumentoPainel::MDFe) return;
    if (MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mtConfirmation, mbYesNo) != mrYes) return;
    RichProgresso->Clear();
    TBotoesDesabilitadosNativo botoes(*this);
    try {
        // The selection is built after the confirmation and inside the try, so a failure in
        // reading it is logged like one in the closing itself.
        gerenciaEncerramentoMDFe(selecionarMDFe());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        atualizarSelecaoMDFe({});
        exibirLog(QString(), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::previewFacade()
{
    // Asked before the tab is looked at: for an imported document the visible tab plays no part.
    if (documentoImportado()) {
        processarDocumentoImportado(QStringLiteral("Visualizar"));
        return;
    }
    try {
        switch (tipoDocumentoAbaPreview()) {
        case TTipoDocumentoPainel::CTe: previewCTe(); break;
        case TTipoDocumentoPainel::MDFe: previewMDFe(); break;
        case TTipoDocumentoPainel::NFSe: visualizarNFSe(); break;
        case TTipoDocumentoPainel::NFe: visualizarDanfes(); break;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::reenviarEmailFacade()
{
    TQuery* selecao = nullptr;
    switch (tipoDocumentoAba()) {
    case TTipoDocumentoPainel::MDFe:
        selecao = selecionarMDFe();
        verificaSelecaoReenviarEmailMDFe(selecao, false);
        if (MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), mtConfirmation, mbYesNo) != mrYes) return;
        RichProgresso->Clear();
        {
            TBotoesDesabilitadosNativo botoes(*this);
            gerenciaReenvioEmailsMDFe(selecao, false);
        }
        return;
    case TTipoDocumentoPainel::CTe:
        selecao = selecionarCTe();
        // With false the check really runs. After a send the same method is called with true and
        // returns at once.
        verificaSelecaoReenviarEmailCTe(selecao, false);
        if (MessageDlg(QStringLiteral("Deseja reenviar o email da CTe?"), mtConfirmation, mbYesNo) != mrYes) return;
        RichProgresso->Clear();
        {
            TBotoesDesabilitadosNativo botoes(*this);
            gerenciaReenvioEmailsCte(selecao, false);
        }
        return;
    // This branch hands the selection straight on: the check, the question and the guard of the
    // other kinds are not applied here.
    case TTipoDocumentoPainel::NFSe: gerenciaReenvioemailsNFSe(selecionarNFSe()); return;
    // NF-e leaves the switch and goes on below, while the three other kinds have returned by then.
    case TTipoDocumentoPainel::NFe: break;
    }
    selecao = selecionarNFe();
    verificaSelecaoReenviarEmail(selecao, false);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mtConfirmation, mbYesNo) != mrYes) return;
    RichProgresso->Clear();
    {
        // Ends before the question about the boletos, so the buttons are enabled while that dialog
        // is open; a second guard covers the boletos.
        TBotoesDesabilitadosNativo botoes(*this);
        gerenciaReenvioemails(selecao, false);
    }
    // The company's e-document parameters say whether the boletos go by e-mail too.
    if (Q_Parametros->FieldByName(QStringLiteral("enviar_email_boleto")).AsInteger() != 1) return;
    if (MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    RichProgresso->Clear();
    TBotoesDesabilitadosNativo botoes(*this);
    // The selection is built again because the e-mail run before it has already used the query.
    gerarBoletosNotas(selecionarNFe(), 1);
}

void TF_eDoc_Nativo::exportarXmlFacade()
{
    if (documentoImportado()) {
        processarDocumentoImportado(QStringLiteral("Exportar"));
        return;
    }
    const TTipoDocumentoPainel tipo = tipoDocumentoAba();
    // Builds the selection anew on each call: once for the check and once for the export, after
    // the dialogs.
    auto selecao = [this, tipo] {
        if (tipo == TTipoDocumentoPainel::MDFe) return selecionarMDFe();
        if (tipo == TTipoDocumentoPainel::CTe) return selecionarCTe();
        return selecionarNFe();
    };
    if (tipo == TTipoDocumentoPainel::MDFe) verificaSelecaoExportaXMLMDFe(selecao());
    else if (tipo == TTipoDocumentoPainel::CTe) verificaSelecaoExportaXMLCTe(selecao());
    else verificaSelecaoExportaXml(selecao());
    if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, mbYesNo) != mrYes) return;
    TBotoesDesabilitadosNativo botoes(*this);
    try {
        // Giving up the folder dialog returns before the log is cleared, so the earlier messages
        // stay, and the guard enables the buttons again.
        if (!siSelecionaPasta->Execute()) return;
        const QString pasta = siSelecionaPasta->Directory;
        RichProgresso->Clear();
        gerenciaExportacao(selecao(), pasta);
        exibirLog(QString(), clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, clGreen);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral(" "), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::inutilizarFacade()
{
    // The log is emptied before the kind is known, so also for the two kinds that only show a
    // message.
    RichProgresso->Clear();
    switch (tipoDocumentoAba()) {
    case TTipoDocumentoPainel::MDFe: MessageDlg(QStringLiteral("Falta Desenvolver!"), mtWarning, mbOK); return;
    case TTipoDocumentoPainel::CTe:
        MessageDlg(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o "
                                  "serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"),
                   mtError, mbOK);
        return;
    default: break;
    }
    auto formulario = std::make_unique<TF_Inutilizacao_eDoc>(this, this);
    // Set through the class, not through the form object, and before ShowModal, so that the type
    // is in place when the dialog opens. MDF-e and CT-e have returned above, which leaves 1 for
    // NFS-e and 0 for the rest.
    TF_Inutilizacao_eDoc::setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
    formulario->ShowModal();
}

TRetornoManager TF_eDoc_Nativo::InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aJustificativa,
                                              const QString& aNFFin, const QString& aNFIni, const QString& aSerie, const QString& aModelo)
{
    // This method takes the last number before the first, while the component wants the first
    // before the last. To void 10 to 15 a caller passes "15" and then "10", and they are swapped
    // back here.
    const QString xml = spdNFe->InutilizarNF(QString(), aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa);
    TRetornoManager r;
    LeRetornoInutilizacao(xml, r);
    return r;
}

// ---------------------------------------------------------------- other kinds

// The service invoices ticked on the NFS-e tab, in the grid's order.
TQuery* TF_eDoc_Nativo::selecionarNFSe()
{
    // The old ids under key 1 go first, then the ticked ones are stored, then the query that reads
    // them is reopened. Left uncleared, the key would bring earlier documents into the selection.
    // The query returned belongs to the screen: callers must not delete it, and the next call
    // reopens it.
    LimpaClausulaIn(1);
    GuardaSelecao(LinhasMarcadas(*cxGridNFSeDBTb, QStringLiteral("ID_NOTA_FISCAL")), 1);
    ReabreSelecao(*Q_NFeSelecionada);
    return Q_NFeSelecionada;
}
