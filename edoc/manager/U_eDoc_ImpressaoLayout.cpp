// Paper invoices on the manager screen (companies without NF-e): printing the selected
// invoices through the layouts of their order categories, one fresh report and fresh
// pipelines per invoice, each marked printed ('A') once it went to the printer; and
// cancelling printed invoices.
#include "edoc/common/U_ImpressaoNotaLayout.h"
#include "edoc/common/U_CancelamentoNFe.h"
#include "edoc/common/U_LayoutNotaFiscal.h"
#include "edoc/common/U_eDocValidaNumeroNota.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/report/Template.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// Each invoice run opens this with one layout id. The print loop uses the DESCRICAO of the row it
// returns to load the template.
const char* const kSqlLayoutImpressaoNota =
    "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL";
// Counts the invoices listed in CLAUSULA_IN under CHAVE 1 whose SITUACAO is not 'D', so that list
// has to match the selection on screen. NVL turns a null SITUACAO into ' ', which counts as not
// 'D'; without it the comparison with null would be unknown and the row would slip past the count.
const char* const kSqlNaoDigitacaoImpressao =
    "SELECT COUNT(*) QTDE FROM NORVA_NFE.NOTA_FISCAL NF, NORVA.CLAUSULA_IN CI\n"
    " WHERE CI.CHAVE = 1 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NVL(NF.SITUACAO, ' ') <> 'D'";
// The block commits by itself, so each mark is permanent before the next invoice starts and a
// later error cannot undo it. The commit also takes in whatever else is pending on the same
// session.
const char* const kSqlMarcaNotaImpressa =
    "BEGIN\n"
    "  UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;\n"
    "  COMMIT;\n"
    "END;";
// A cancellation date already stored is kept; the database clock fills in only when it is null.
const char* const kSqlNotaImpressaCancelamento =
    "SELECT ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, JUSTIFICATIVA_CANCELAMENTO, DATA_EMISSAO,\n"
    "       NVL(DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL";

// Also written out in the warning text of validaImpressaoNotas, so the two have to change
// together.
const int kMaximoNotasImpressao = 50;

} // namespace

// The constants above are local to this file, and this is how other code gets at their text. A new
// statement has to be added to the list by hand.
QStringList TF_eDoc::ConsultasImpressaoLayout()
{
    return {QString::fromUtf8(kSqlLayoutImpressaoNota), QString::fromUtf8(kSqlNaoDigitacaoImpressao), QString::fromUtf8(kSqlMarcaNotaImpressa),
            QString::fromUtf8(kSqlNotaImpressaCancelamento)};
}

// Has to run before the first print, because CriaNovoReport hands ppQ_Reports to every report it
// builds. The query only gets its SQL here and is opened per invoice, once the layout id is known.
void TF_eDoc::CriaImpressaoLayout()
{
    ppQ_Reports = NovaConsultaNomeada(this, QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SQL.Text(QString::fromUtf8(kSqlLayoutImpressaoNota));
    btnImprimeNota->OnClick = [this](TObject* s) { btnImprimeNotaClick(s); };
    btnLayoutNota->OnClick = [this](TObject* s) { btnLayoutNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](TObject* s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](TObject* s) { BtnCancelaFormularioClick(s); };
}

void TF_eDoc::btnImprimeNotaClick(TObject*) { imprimirNotasLayout(selecionarNFe()); }

// The layout list, where the users keep the layouts the paper invoices print on and open
// the designer on their templates.
void TF_eDoc::btnLayoutNotaClick(TObject*)
{
    TF_LayoutNotaFiscal layouts(this);
    layouts.ShowModal();
}

// Warns the user and returns false at the first rule broken; the caller turns that into an Abort.
// The two checks on the selection come first, so the database is asked only about a selection of
// acceptable size.
bool TF_eDoc::validaImpressaoNotas()
{
    if (!Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOK);
        return false;
    }
    // Exactly 50 invoices pass; 51 are refused.
    if (Q_NFeSelecionada->RecordCount() > kMaximoNotasImpressao) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), mtWarning, mbOK);
        return false;
    }
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ImpressaoNaoDigitacao"));
    q.SQL.Text(QString::fromUtf8(kSqlNaoDigitacaoImpressao));
    q.Open();
    if (q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), mtWarning, mbOK);
        return false;
    }
    return true;
}

// The form is created only to reach SetCustomForm and is never shown; it is destroyed on return.
// One call serves the whole print run.
void TF_eDoc::AtribuiPropriedadesImpressora()
{
    TF_LayoutNotaFiscal layout(this);
    layout.SetCustomForm(QStringLiteral("Custom"), 18, 18);
}

// Starting from a new report keeps the template and pipelines of the previous invoice out of the
// next one. On the first call the delete meets a null pointer and does nothing.
void TF_eDoc::CriaNovoReport()
{
    delete RelatorioNotaLayout;
    RelatorioNotaLayout = new TppReport(this);
    RelatorioNotaLayout->Name(QStringLiteral("RelatorioNotaLayout"));
    // The run prints one report per invoice, so a dialog here would come up once for each of them.
    RelatorioNotaLayout->ShowPrintDialog = false;
    RelatorioNotaLayout->AllowPrintToFile = true;
    RelatorioNotaLayout->AddPipeline(QStringLiteral("pp_Reports"), ppQ_Reports);
    // The preference as the screen holds it now, whatever the check box says.
    const TQuery& pref = *Q_UsuarioPreferencias;
    // The field is read only while the preferences query is open; otherwise the printer name is
    // left empty.
    RelatorioNotaLayout->PrinterName = pref.Active() ? pref.FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed() : QString();
}

// Clears what the previous invoice left, so that criaPipelinesNota can create the same component
// names again. Names not found give a null, which delete ignores, and the pointers are reset so
// that a second call does no harm.
void TF_eDoc::removePipelinesNota()
{
    for (const char* nome : {"DS_NotaFiscal", "RBpp_NotaFiscal", "DS_ItemNota", "RBpp_ItemNota"}) delete FindComponent(QString::fromLatin1(nome));
    delete Q_NotaFiscal;
    Q_NotaFiscal = nullptr;
    delete Q_ItemNota;
    Q_ItemNota = nullptr;
}

// Needs CriaNovoReport and removePipelinesNota to have run: the report must exist to receive the
// pipelines, and the two query pointers are overwritten without being freed.
void TF_eDoc::criaPipelinesNota(double id)
{
    Q_NotaFiscal = NovaConsultaNomeada(this, QStringLiteral("Q_NotaFiscal"));
    Q_NotaFiscal->SQL.Text(SqlNotaFiscalLayout());
    Q_ItemNota = NovaConsultaNomeada(this, QStringLiteral("Q_ItemNota"));
    Q_ItemNota->SQL.Text(SqlItemNotaLayout());
    Q_NotaFiscal->AfterScroll = [this](TDataSet* d) { Q_NotaFiscalAfterScroll(d); };
    ReabreConsulta(*Q_NotaFiscal, {{"ID_NOTA_FISCAL", Variant(id)}});
    // Called directly so that the items are loaded for the invoice just opened, without relying on
    // the open to fire the scroll event.
    Q_NotaFiscalAfterScroll(Q_NotaFiscal);
    RelatorioNotaLayout->AddPipeline(QString::fromLatin1(kPipelineNotaFiscalLayout), Q_NotaFiscal);
    RelatorioNotaLayout->AddPipeline(QString::fromLatin1(kPipelineItemNotaLayout), Q_ItemNota);
}

// Keeps the items in step with the current invoice row. With no invoice row there is no id to
// pass, so the items query is left as it was.
void TF_eDoc::Q_NotaFiscalAfterScroll(TDataSet*)
{
    if (!Q_ItemNota || Q_NotaFiscal->IsEmpty()) return;
    ReabreConsulta(*Q_ItemNota, {{"ID_NOTA_FISCAL", Q_NotaFiscal->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}

void TF_eDoc::marcaNotaImpressa(double id)
{
    try {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_MarcaNotaImpressa"));
        q.SQL.Text(QString::fromUtf8(kSqlMarcaNotaImpressa));
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(id);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + QLatin1Char('\r') + ExceptionText(e));
    }
}

// Every selected invoice in turn: a fresh report with its layout, straight to the
// printer, then marked printed. A category without a layout stops the run there; the
// invoices before it stay printed and marked.
void TF_eDoc::imprimirNotasLayout(TQuery* selecao)
{
    // Abort is raised outside the try below, so a refused selection ends here without passing
    // through its handlers.
    if (!validaImpressaoNotas()) Abort();
    AtribuiPropriedadesImpressora();
    selecao->First();
    TF_eDocValidaNumeroNota confirmacao(this);
    // The dialog receives the number of the first selected invoice only, which is why the
    // selection is rewound just before.
    confirmacao.v_numero_nota = selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat();
    if (confirmacao.ShowModal() != mrOk) return;
    try {
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const double id = selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            // The old report goes before the queries it has as pipelines, and the new one must
            // exist before criaPipelinesNota adds to it.
            CriaNovoReport();
            removePipelinesNota();
            criaPipelinesNota(id);
            const double layout = Q_NotaFiscal->FieldByName(QStringLiteral("id_layout_nota_fiscal")).AsFloat();
            if (layout == 0)
                throw Exception(QStringLiteral("Layout não cadastrado na Categoria ") +
                                Q_NotaFiscal->FieldByName(QStringLiteral("desc_categoria")).AsString() + QStringLiteral("! Por favor, verifique!"));
            ReabreConsulta(*ppQ_Reports, {{"ID_LAYOUT_NOTA_FISCAL", Variant(layout)}});
            TRpTemplateStore::LayoutNotaFiscal().Load(*RelatorioNotaLayout, ppQ_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString());
            RelatorioNotaLayout->DeviceType = QStringLiteral("Printer");
            RelatorioNotaLayout->Print();
            // Marked only after Print returns. If printing throws, SITUACAO stays 'D', which
            // validaImpressaoNotas demands for another attempt.
            marcaNotaImpressa(id);
        }
    } catch (const EAbort&) {
        remarcarSelecionadas(selecao);
        throw;
    } catch (const std::exception& e) {
        // The error ends the loop but not the method, so the selection is marked again below, as
        // it is after a full run.
        MessageDlg(ExceptionText(e), mtError, mbOK);
    }
    remarcarSelecionadas(selecao);
}

void TF_eDoc::BtnCancelaIntegralClick(TObject*) { cancelarImpressao(0); }
void TF_eDoc::BtnCancelaFormularioClick(TObject*) { cancelarImpressao(1); }

void TF_eDoc::cancelarImpressao(int reimprime)
{
    TQuery* selecao = selecionarNFe();
    try {
        verificaSelecaoCancelamento(selecao);
        // Answering no leaves before any control is disabled, so there is nothing to restore.
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mtConfirmation, mbYesNo) != mrYes) return;
        FDadosCancelamento.justificativa.clear();
        // Cleared so that a previous cancellation cannot count for this one: cancelarNotaImpressa
        // changes nothing while this flag is false, and the panel below appears only if it has
        // become true.
        FDadosCancelamento.cancelamento_nota = false;
        FDadosCancelamento.reimprime = reimprime;
        habilitaControlesImpressao(false, false);
        gerenciaCancelamento(selecao, reimprime);
        if (FDadosCancelamento.cancelamento_nota && AbaVisivel() == TabSheetNFe) {
            GroupCancelamento->Visible(true);
            GroupCancelamento->Height(50);
            PnlProtocolo->Visible(false);
        }
    } catch (const EAbort&) {
        habilitaControlesImpressao(true, false);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecionadas(selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionText(e), clRed);
    }
    habilitaControlesImpressao(true, false);
}

// With (false, false) all four buttons go off. With (true, false) the first three come on, and
// BtnCancelaFormulario only if TabSheetRomaneio is the visible tab. With (false, true) just the
// receipt and document buttons stay usable.
void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    BtnCancelaIntegral->Enabled(habilitar);
    btnComprovanteImpressao->Enabled(habilitar || habilitarCasoException);
    btnDocumentosImpressao->Enabled(habilitar || habilitarCasoException);
    BtnCancelaFormulario->Enabled(habilitar && AbaVisivel() == TabSheetRomaneio);
}

// One printed invoice cancelled in the database in a transaction of its own (unless
// one is open); an invoice not printed is named and left alone.
void TF_eDoc::cancelarNotaImpressa(double id)
{
    TQuery nota(kDataBase);
    nota.Name(QStringLiteral("Q_NotaImpressaCancelamento"));
    nota.SQL.Text(QString::fromUtf8(kSqlNotaImpressaCancelamento));
    nota.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(id);
    nota.Open();
    // An id that finds no row gets the same warning as an invoice in another situation.
    if (nota.IsEmpty() || nota.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"), mtWarning, mbOK);
        return;
    }
    if (!FDadosCancelamento.cancelamento_nota) return;
    TOwnTransaction tx(nota.Database());
    try {
        const QString justificativa =
            JustificativaCancelamentoNFe(FDadosCancelamento.justificativa, nota.FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsVariant());
        ExecutaCancelamentoNFeBanco(id, nota.FieldByName(QStringLiteral("DATA_CANCELAMENTO")).AsDateTime(), justificativa, FDadosCancelamento,
                                    valorLinhaCancelamento("id_recepcao_produto"), valorLinhaCancelamento("sequencial_pedido_destino"));
        tx.Commit();
    } catch (const EAbort&) {
        tx.Rollback();
        throw;
    } catch (const std::exception& e) {
        // The setting decides only whether the dialog appears; the rollback and the exception
        // follow in both cases.
        if (VarToIntDef(LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"))) != 5860)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !"),
                       mtError, mbOK);
        tx.Rollback();
        throw Exception(ExceptionText(e));
    }
}
