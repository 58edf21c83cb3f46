// Invoices printed on paper, for a company that does not issue NF-e: the panel's print
// of the selected invoices in typing with the layout of their category (a template
// stored in NORVA_FIS.LAYOUT_NOTA_FISCAL) after the user confirms the number of the form
// in the printer, and the panel's two cancellations.
#include "edoc/common/U_ImpressaoNotaLayout.h"
#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "platform/db/Query.h"
#include "platform/os/Printers.h"
#include "platform/report/PPReport.h"
#include "platform/report/Template.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Finds a template's name by its id; carregarLayoutNota then loads the template by that name.
const QStringList kSqlLayoutPapel = {
    QStringLiteral("SELECT DESCRICAO, LAYOUT FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL"),
};

// The block commits by itself, so the new letter is kept at once, together with any work still
// pending on the same database session.
const QStringList kSqlSituacaoImpressaPapel = {
    QStringLiteral("BEGIN UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL; COMMIT; END;"),
};

// Lists the invoices under key 1 of CLAUSULA_IN that are not in typing (D). NVL turns an empty
// situation into a blank so that it counts as different; a bare comparison with null would let
// that invoice pass unnoticed.
const QStringList kSqlForaDigitacaoPapel = {
    QStringLiteral("SELECT NF.ID_NOTA_FISCAL FROM NORVA_NFE.NOTA_FISCAL NF"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)"),
    QStringLiteral("   AND NVL(NF.SITUACAO, ' ') <> 'D'"),
};

// Must match the names criarPipelinesNota adds, or removerPipelinesNota leaves some attached.
const char* const kPipelinesNotaPapel[] = {"RBpp_NotaFiscal", "RBpp_ItemNota"};

} // namespace

// Creates the queries the print steps reuse for every invoice; it must run before the first print,
// since those steps use the pointers directly.
void TF_eDoc_Nativo::criarConsultasImpressaoPapel()
{
    auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new TQuery(this, kDataBase);
        q->Name(QString::fromLatin1(nome));
        q->SQL.Text(sql);
        return q;
    };
    // The same statements as the manager screen's print and the layout designer.
    Q_NotaFiscal = consulta("Q_NotaFiscal", SqlNotaFiscalLayout());
    Q_ItemNota = consulta("Q_ItemNota", SqlItemNotaLayout());
    ppQ_Reports = consulta("ppQ_Reports", kSqlLayoutPapel.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------- printing

void TF_eDoc_Nativo::btnImprimeNotaClick(TObject*) { imprimirNotas(selecionarNFe()); }

// Shows its own warnings and returns false when the print may not go on; imprimirNotas turns that
// into a silent abort.
bool TF_eDoc_Nativo::verificaSelecaoImpressao()
{
    bool permitido = true;
    if (Q_NFeSelecionada->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOK);
        permitido = false;
    }
    // Fifty invoices pass, fifty-one are refused.
    if (Q_NFeSelecionada->RecordCount() > 50) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), mtWarning, mbOK);
        return false;
    }
    TQuery q(kDataBase);
    q.SQL.Assign(kSqlForaDigitacaoPapel);
    q.Open();
    // One invoice outside typing refuses the whole selection, not just itself.
    if (!q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), mtWarning, mbOK);
        return false;
    }
    return permitido;
}

// The pre-printed form is 18 by 18 centimetres.
void TF_eDoc_Nativo::AtribuiPropriedadesImpressora() { PrinterService().SetCustomForm(QStringLiteral("Custom"), 18, 18); }

// Replaces the current report, releasing the previous one, so no invoice inherits the layout or
// pipelines of the one before.
void TF_eDoc_Nativo::CriaNovoReport()
{
    CurrentReport = std::make_unique<TppReport>();
    CurrentReport->Name(QStringLiteral("CurrentReport"));
    // Each invoice goes straight to the printer holding the forms: no dialog per invoice.
    CurrentReport->ShowPrintDialog = false;
    CurrentReport->AllowPrintToFile = true;
    const QString preferida = Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty()
                                  ? Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed()
                                  : QString();
    // Without a preference the report keeps its own default printer.
    if (!preferida.isEmpty()) CurrentReport->PrinterName = preferida;
}

void TF_eDoc_Nativo::removerPipelinesNota()
{
    for (const char* nome : kPipelinesNotaPapel) CurrentReport->RemovePipeline(QString::fromLatin1(nome));
    Q_NotaFiscal->Close();
    Q_ItemNota->Close();
}

// Opens both queries on the invoice before attaching them to the report. carregarLayoutNota
// depends on this, because it reads the layout id from the open Q_NotaFiscal.
void TF_eDoc_Nativo::criarPipelinesNota(double id_nota)
{
    for (TQuery* q : {Q_NotaFiscal, Q_ItemNota}) {
        q->Close();
        q->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota);
        q->Open();
    }
    CurrentReport->AddPipeline(QStringLiteral("RBpp_NotaFiscal"), Q_NotaFiscal);
    CurrentReport->AddPipeline(QStringLiteral("RBpp_ItemNota"), Q_ItemNota);
}

// Runs after the print, so when it fails the paper is already out while the invoice keeps its
// former situation; the added text tells the user which step failed.
void TF_eDoc_Nativo::setarSituacaoNotaImpressa(double id_nota)
{
    try {
        TQuery q(kDataBase);
        q.SQL.Assign(kSqlSituacaoImpressaPapel);
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(id_nota);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r") + ExceptionText(e));
    }
}

// The layout of the invoice open in Q_NotaFiscal, loaded into the current report; an
// invoice whose category names no layout stops the run.
void TF_eDoc_Nativo::carregarLayoutNota()
{
    const double layout = Q_NotaFiscal->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsFloat();
    if (layout <= 0) {
        MessageDlg(QStringLiteral("Layout não cadastrado na Categoria ") + Q_NotaFiscal->FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString()
                       + QStringLiteral("! Por favor, verifique!"),
                   mtError, mbOK);
        // The abort ends the run without a second message, since imprimirNotas swallows it.
        // Invoices printed earlier in the same run keep their new situation.
        Abort();
    }
    ppQ_Reports->Close();
    ppQ_Reports->ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsFloat(layout);
    ppQ_Reports->Open();
    const QString nome = ppQ_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    TRpTemplateStore::LayoutNotaFiscal().Load(*CurrentReport, nome);
}

// The order matters: the report must exist before its pipelines, the data must be open before the
// layout is chosen, and the situation changes only once Print has returned without an exception.
void TF_eDoc_Nativo::imprimirNotaPapel(double id_nota)
{
    CriaNovoReport();
    removerPipelinesNota();
    criarPipelinesNota(id_nota);
    carregarLayoutNota();
    CurrentReport->DeviceType = QStringLiteral("Printer");
    CurrentReport->Print();
    setarSituacaoNotaImpressa(id_nota);
}

void TF_eDoc_Nativo::imprimirNotas(TQuery* query)
{
    try {
        if (!verificaSelecaoImpressao()) Abort();
        AtribuiPropriedadesImpressora();
        query->First();
        TF_eDocValidaNumeroNota confirmacao(this);
        // Only the first invoice's number is offered for confirmation; one OK then prints the
        // whole selection.
        confirmacao.v_numero_nota = query->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat();
        // Any answer but OK prints nothing and still goes on to the marking below.
        if (confirmacao.ShowModal() == mrOk)
            for (; !query->Eof(); query->Next()) imprimirNotaPapel(query->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    } catch (const EAbort&) {
        // refusals have shown their warning
    } catch (const std::exception& e) {
        // An empty line separates the error from earlier log entries. The exception has left the
        // loop, so the invoices after the failing one are not printed.
        exibirLog(QString(), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
    // Reached after success, refusal and failure alike.
    marcarSelecionados(query);
}

// ---------------------------------------------------------------- cancellation from the panel

void TF_eDoc_Nativo::BtnCancelaIntegralClick(TObject*) { cancelarImpressao(0); }
// The 1 travels through gerenciaCancelamento into the dialog's imprime field.
void TF_eDoc_Nativo::BtnCancelaFormularioClick(TObject*) { cancelarImpressao(1); }

// pImprime (0 "Integral", 1 "Formulário") is the cancellation dialog's reprint choice.
void TF_eDoc_Nativo::cancelarImpressao(int pImprime)
{
    TQuery* selecao = selecionarNFe();
    try {
        verificaSelecaoCancelamento(selecao);
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mtConfirmation, mbYesNo) != mrYes) {
            habilitaControlesImpressao(true, false);
            return;
        }
        // Comes before the dialog opens, so that nothing from an earlier cancellation is taken for
        // this one's answers.
        limparContextoCancelamento();
        // The buttons stay off during the run. The normal end and both handlers fall through to
        // the last line, which turns them on again; only the refused confirmation returns earlier
        // and does it itself.
        habilitaControlesImpressao(false, false);
        gerenciaCancelamento(selecao, pImprime);
        // Tests the copy gerenciaCancelamento made, because the dialog has already reported itself
        // unconfirmed on closing.
        if (vCancelamentoConfirmado && TabSheetNFe->TabVisible()) {
            GroupCancelamento->Visible(true);
            PnlProtocolo->Visible(false);
            GroupCancelamento->Height(50);
        }
    } catch (const EAbort&) {
        // An exception skips the marking at the end of cancelarNFeSelecionadas, so both handlers
        // do it here.
        marcarSelecionados(selecao);
    } catch (const std::exception& e) {
        marcarSelecionados(selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
    habilitaControlesImpressao(true, false);
}

// The second flag matters only when the first is false: with false and true, the two document
// buttons stay usable while both cancellation buttons go off.
void TF_eDoc_Nativo::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    BtnCancelaIntegral->Enabled(habilitar);
    btnComprovantePy->Enabled(habilitar || habilitarCasoException);
    btnDocumentosPy->Enabled(habilitar || habilitarCasoException);
    // Cancelling by form also needs the load-list tab to be the active page, so enabling the panel
    // from another tab leaves this button off.
    BtnCancelaFormulario->Enabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
}
