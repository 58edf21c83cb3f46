/*
 * Edits the record of one invoice layout and runs the report designer on its template. The button
 * saves the record and calls DesignReport, which has LoadReport build a fresh CurrentReport,
 * attach the data pipelines and load the stored template, and then shows the designer modally
 * inside a database transaction. The description ties it all together: the layout query, the
 * template store and the designer use it as the template's name. CurrentReport must exist before
 * the pipelines are attached or the designer is shown, so LoadReport has to come first.
 */
#include "edoc/common/U_LayoutNotaFiscalDetalhe.h"
#include "edoc/common/U_ImpressaoNotaLayout.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/Designer.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Both joins are inner: a certificate whose company has no parameter row, or whose supplier is
// missing, gives no row at all.
const char* const kSqlComprovanteRetencaoLayout =
    "SELECT C.*, P.*, F.RAZAO_SOCIAL FORNECEDOR, NORVA.EXTENSO_ESPANHOL(C.VALOR_RETENCAO, C.CODIGO_INDICE) VALOR_EXTENSO\n"
    "  FROM NORVA_FIS.COMPROVANTE_RETENCAO_IVA C, NORVA_FIS.PARAMETRO_RETENCAO_IVA P, NORVA_MAT.FORNECEDOR F\n"
    " WHERE C.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA\n"
    "   AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "   AND F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR";
const char* const kSqlLayoutPorNome = "SELECT * FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :NOME";
} // namespace

// The function object is a static returned by reference, so an assignment to it replaces the
// display step for all instances of the form, not just one.
TF_LayoutNotaFiscalDetalhe::TMostraDesigner& TF_LayoutNotaFiscalDetalhe::MostraDesigner()
{
    static TMostraDesigner mostra = [](TF_LayoutNotaFiscalDetalhe& f) {
        // Takes the report by dereference, so LoadReport must have run before; DesignReport sees
        // to that.
        TRpDesignerWindow janela(*f.CurrentReport);
        janela.setWindowTitle(QStringLiteral("Gerador de Relatórios"));
        janela.Description = f.MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        janela.Designer().OnSave = [](TRpReport& r, const QString& nome) { TRpTemplateStore::LayoutNotaFiscal().Save(r, nome); };
        janela.showMaximized();
        // Blocks until the window closes. DesignReport counts on this, since it commits and drops
        // RB_Designer right after the call.
        janela.exec();
    };
    return mostra;
}

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* owner) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    Caption(QStringLiteral("Detalhes Layout Nota Fiscal"));
    Width(420);
    Height(200);
    auto rotulo = [this](const QString& texto, int topo) {
        auto* l = new TLabel(this);
        l->Parent(this);
        l->SetBounds(8, topo, 70, 15);
        l->Caption(texto);
    };
    rotulo(QStringLiteral("Código"), 52);
    rotulo(QStringLiteral("Descrição"), 80);
    DBEditCodigo = new TDBEdit(this);
    DBEditCodigo->Name(QStringLiteral("DBEditCodigo"));
    DBEditCodigo->Parent(this);
    DBEditCodigo->SetBounds(84, 48, 80, 21);
    DBEditCodigo->DataField(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    DBEditCodigo->ReadOnly(true);
    DBEditDescricao = new TDBEdit(this);
    DBEditDescricao->Name(QStringLiteral("DBEditDescricao"));
    DBEditDescricao->Parent(this);
    DBEditDescricao->SetBounds(84, 76, 300, 21);
    DBEditDescricao->DataField(QStringLiteral("DESCRICAO"));
    // The description is also the template's key, matched by equality in kSqlLayoutPorNome, so one
    // letter case keeps typed names and stored names alike.
    DBEditDescricao->CharCase(ecUpperCase);
    DBEditDescricao->MaxLength(40);
    auto* grupo = new TGroupBox(this);
    grupo->Name(QStringLiteral("GroupBoxLayout"));
    grupo->Parent(this);
    grupo->SetBounds(8, 104, 376, 50);
    grupo->Caption(QStringLiteral("Layout"));
    B_AbrirArquivo = new TButton(grupo);
    B_AbrirArquivo->Name(QStringLiteral("B_AbrirArquivo"));
    B_AbrirArquivo->Parent(grupo);
    B_AbrirArquivo->SetBounds(12, 18, 120, 25);
    B_AbrirArquivo->Caption(QStringLiteral("Abrir Arquivo"));
    B_AbrirArquivo->OnClick = [this](TObject* s) { B_AbrirArquivoClick(s); };
    ppQ_Reports = NovaConsultaNomeada(this, QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SQL.Text(QString::fromUtf8(kSqlLayoutPorNome));
    ppQ_Reports->AfterPost = [this](TDataSet* d) { ppQ_ReportsAfterPost(d); };
    // These two get no statement here; AtualizaQuerysReport sets their text each time a report is
    // loaded. The retention query below has a fixed text.
    Q_NotaFiscal = NovaConsultaNomeada(this, QStringLiteral("Q_NotaFiscal"));
    Q_ItemNota = NovaConsultaNomeada(this, QStringLiteral("Q_ItemNota"));
    Q_Imprime_Comprovante_Retencao = NovaConsultaNomeada(this, QStringLiteral("Q_Imprime_Comprovante_Retencao"));
    Q_Imprime_Comprovante_Retencao->SQL.Text(QString::fromUtf8(kSqlComprovanteRetencaoLayout));
    // Comes last, so that whatever it runs finds the controls and queries already made.
    DoCreate();
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TObject*)
{
    // LoadReport looks the layout up in the table by its description, so a pending insert or edit
    // is saved first. Edit then puts the record back into editing.
    if (MainTable->State() == dsInsert || MainTable->State() == dsEdit) {
        Grava();
        MainTable->Edit();
    }
    // Blanks count as empty, since the template would have no name to be stored under.
    if (MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), mtWarning, mbOK);
        return;
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::NewReport()
{
    // Deleting null is harmless on the first call. Later calls destroy the old report, so nothing
    // may still refer to it; DesignReport releases RB_Designer at its end for that reason.
    delete CurrentReport;
    CurrentReport = new TppReport(this);
    CurrentReport->Name(QStringLiteral("CurrentReport"));
    CurrentReport->PrinterName = QStringLiteral("Epson LX-300");
    // Printing to a file is offered; the engine keeps every prepared page and lays a report
    // out in one pass, so the archive, page-cache and one-pass settings have no switch here.
    CurrentReport->AllowPrintToFile = true;
    CurrentReport->AddPipeline(QStringLiteral("pp_Reports"), ppQ_Reports);
}

// Takes off the three data pipelines by name and leaves pp_Reports alone, so that
// AtualizaQuerysReport can attach them again.
void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados()
{
    if (!CurrentReport) return;
    for (const char* p : {kPipelineNotaFiscalLayout, kPipelineItemNotaLayout, kPipelineComprovanteRetencaoLayout})
        CurrentReport->RemovePipeline(QString::fromLatin1(p));
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport()
{
    Q_NotaFiscal->Close();
    Q_NotaFiscal->SQL.Text(SqlNotaFiscalLayout());
    Q_ItemNota->Close();
    Q_ItemNota->SQL.Text(SqlItemNotaLayout());
    // The parameter gets only a type, not a value, and neither query is opened here.
    for (TQuery* q : {Q_NotaFiscal, Q_ItemNota}) q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).DataType(ftFloat);
    CurrentReport->AddPipeline(QString::fromLatin1(kPipelineNotaFiscalLayout), Q_NotaFiscal);
    CurrentReport->AddPipeline(QString::fromLatin1(kPipelineItemNotaLayout), Q_ItemNota);
    CurrentReport->AddPipeline(QString::fromLatin1(kPipelineComprovanteRetencaoLayout), Q_Imprime_Comprovante_Retencao);
}

void TF_LayoutNotaFiscalDetalhe::LoadReport()
{
    // The order matters: the new report must exist before pipelines are attached to it, and the
    // pipelines are in place before the template is loaded.
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    const QString descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    ReabreConsulta(*ppQ_Reports, {{"NOME", Variant(descricao)}});
    CurrentReport->ReportTitle = descricao;
    // A layout that has no row yet, or a null LAYOUT, skips the load, and the designer starts on
    // an empty report.
    if (!ppQ_Reports->IsEmpty() && !ppQ_Reports->FieldByName(QStringLiteral("LAYOUT")).IsNull())
        TRpTemplateStore::LayoutNotaFiscal().Load(*CurrentReport, descricao);
}

void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    LoadReport();
    // Made only after LoadReport, because it refers to the report that LoadReport has just
    // created.
    RB_Designer = std::make_unique<TRpTemplateDesigner>(*CurrentReport);
    RB_Designer->TemplateName = MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    RB_Designer->OnSave = [](TRpReport& r, const QString& nome) { TRpTemplateStore::LayoutNotaFiscal().Save(r, nome); };
    RB_Designer->Ask = [](const QString& pergunta) {
        const int r = MessageDlg(pergunta, mtConfirmation, mbYesNoCancel);
        return r == mrYes ? rcaYes : r == mrNo ? rcaNo : rcaCancel;
    };
    // The designer's saves run in a transaction (the one already open, or one started here),
    // committed when it closes.
    TDatabase& db = ppQ_Reports->Database();
    if (!db.InTransaction()) db.StartTransaction();
    try {
        MostraDesigner()(*this);
    } catch (...) {
        // The rollback covers the whole transaction, including work done before this call if the
        // transaction was already open. The error then goes on to the caller.
        RollbackKeepingCause(db);
        RB_Designer.reset();
        throw;
    }
    // Tested again because a post on ppQ_Reports may already have committed while the designer was
    // open.
    if (db.InTransaction()) db.Commit();
    RB_Designer.reset();
}

// Valid only while DesignReport is showing the designer, as RB_Designer is null before and after.
bool TF_LayoutNotaFiscalDetalhe::DesignerClose()
{
    return RB_Designer->CloseQuery(MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

// A saved template is committed at once.
void TF_LayoutNotaFiscalDetalhe::ppQ_ReportsAfterPost(TDataSet*)
{
    TDatabase& db = ppQ_Reports->Database();
    if (db.InTransaction()) db.Commit();
}
