/*
 * Exports a query to a spreadsheet or a report to a PDF, either by direct call or through a modal
 * dialog. exportar_relatorio hands the dataset and the report to the dialog, and its confirm
 * handler passes them on to exportar_pdf or exportar_excel2 with the typed path. exportar_excel is
 * a second spreadsheet writer that types cells by their text instead of by field type, and the
 * dialog does not use it. Both writers move the caller's dataset from the first record to the end
 * and leave it there.
 */
#include "framework/dialogs/U_RelatorioExportar.h"
#include "platform/core/Format.h"
#include "platform/ui/FormReader.h"
#include "platform/os/Office.h"
#include "platform/report/Spreadsheet.h"
#include <QtCore/QFile>

TFormSlot<TF_RelatorioExportar> F_RelatorioExportar;

namespace {
// Holds the replaceable opener in a function-local static, so it is constructed on first use
// whatever the order of static initialisation.
std::function<void(const QString&)>& PlanilhaHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// Asks before an existing file is replaced; false when the user declines.
bool PodeSobrescrever(const QString& caminho)
{
    if (!QFile::exists(caminho)) return true;
    return MessageDlg(QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                      mtWarning, mbYes | mbNo) == mrYes;
}

// These three groups decide how exportar_excel2 types a cell; a field type in none of them is
// written as its display text.
bool Inteiro(TFieldType t) { return t == ftSmallint || t == ftInteger || t == ftWord || t == ftLargeint || t == ftAutoInc; }
bool Real(TFieldType t) { return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd; }
bool Data(TFieldType t) { return t == ftDate || t == ftDateTime || t == ftTimeStamp || t == ftTime; }
} // namespace

// Passing an empty function brings back the default, since AbrePlanilha tests the hook before
// calling it.
void SetAbrePlanilhaHook(std::function<void(const QString&)> hook) { PlanilhaHook() = std::move(hook); }

void AbrePlanilha(const QString& arquivo)
{
    // A failure to open ends here as a warning, so exportar_excel2 does not report a finished
    // export as a failed one.
    try {
        if (PlanilhaHook()) PlanilhaHook()(arquivo);
        else OpenSpreadsheet(arquivo);
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!"),
                   QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
    }
}

void exportar_excel2(TDataSet* Q_Registro, const QString& caminho)
{
    try {
        // Thrown inside the try, so a null query ends in the same message as any other failure and
        // does not reach the caller.
        if (!Q_Registro) throw Exception(QStringLiteral("Nenhuma consulta para exportar"));
        TPlanilhaXlsx xls(caminho);
        xls.AdicionaPlanilha(QStringLiteral("Relatório"));
        const int n = Q_Registro->FieldCount();
        // Fields are numbered from 1 and sheet columns from 0, hence c + 1. The header is written
        // before the loop, so an empty query still gives a sheet with its titles.
        for (int c = 0; c < n; ++c) xls.Texto(0, c, Q_Registro->FieldByNumber(c + 1).DisplayLabel());
        Q_Registro->First();
        int linha = 1;
        while (!Q_Registro->Eof()) {
            for (int c = 0; c < n; ++c) {
                const TField& f = Q_Registro->FieldByNumber(c + 1);
                const TFieldType t = f.DataType();
                // Nulls of the typed groups are caught before any conversion and leave an empty
                // cell; a null of another type falls through to its display text.
                if (f.IsNull() && (Real(t) || Inteiro(t) || Data(t))) xls.Vazio(linha, c);
                else if (Real(t)) xls.Numero(linha, c, f.AsFloat());
                else if (Inteiro(t)) xls.Numero(linha, c, f.AsFloat(), QStringLiteral("0"));
                else if (Data(t)) xls.Data(linha, c, f.AsDateTime(), t == ftDate ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss"));
                else xls.Texto(linha, c, f.DisplayText());
            }
            ++linha;
            Q_Registro->Next();
        }
        xls.Save();
        if (MessageBox(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                       QStringLiteral(".:: Processo Concluído ::."), MB_ICONQUESTION | MB_YESNO) == IDYES)
            AbrePlanilha(caminho);
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."),
                   mtInformation, mbOK);
    }
}

void exportar_pdf(TRpReport* ppRelatorio, const QString& caminho)
{
    if (!ppRelatorio) throw Exception(QStringLiteral("Nenhum relatório para exportar"));
    if (!PodeSobrescrever(caminho)) return;
    // The flag is set on the caller's own report and is not restored after the export.
    ppRelatorio->ShowPrintDialog = false;
    ppRelatorio->ExportToPDF(caminho);
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, mbOK);
}

void exportar_excel(TDataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (!Q_Registro) throw Exception(QStringLiteral("Nenhuma consulta para exportar"));
    // Zero passes this check because it means all fields; the value is resolved only when n is
    // computed below.
    if (NumeroTotalColunas < 0 || NumeroTotalColunas > Q_Registro->FieldCount())
        throw Exception(QStringLiteral("Número de colunas maior que o da consulta"));
    if (!PodeSobrescrever(caminho)) return;
    const int n = NumeroTotalColunas == 0 ? Q_Registro->FieldCount() : NumeroTotalColunas;
    TPlanilhaXlsx xls(caminho);
    xls.AdicionaPlanilha(QStringLiteral("Plan1"));
    // Column widths start at 8 characters and only grow. A 10-character title gives 13; a
    // 14-character value then gives 24, and later values of up to 24 characters leave it alone.
    std::vector<int> largura(static_cast<size_t>(n), 8);
    {
        // The wait cursor lasts for this block only, so it is gone before the file is saved and
        // the message appears.
        TCursorGuard cursor(crSQLWait);
        Q_Registro->First();
        int registro = 1;
        while (!Q_Registro->Eof()) {
            for (int c = 0; c < n; ++c) {
                const TField& f = Q_Registro->FieldByNumber(c + 1);
                int& w = largura[static_cast<size_t>(c)];
                // Titles are written while the first record is read, so a query without rows
                // yields no header and keeps the starting widths.
                if (registro == 1) {
                    if (w < f.DisplayLabel().size()) w = static_cast<int>(f.DisplayLabel().size()) + 3;
                    xls.Texto(0, c, f.DisplayLabel());
                }
                const QString texto = f.AsString();
                if (!f.IsNull() && w < texto.size()) w = static_cast<int>(texto.size()) + 10;
                double numero = 0;
                TDateTime data;
                if (f.IsNull()) xls.Vazio(registro, c);
                else if (TryStrToFloat(texto, numero)) xls.Numero(registro, c, numero);
                else if (TryStrToDateTime(texto, data)) xls.Data(registro, c, data);
                else xls.Texto(registro, c, texto);
            }
            ++registro;
            Q_Registro->Next();
        }
    }
    // Widths are applied after the loop because any record may still have widened a column.
    for (int c = 0; c < n; ++c) xls.LarguraColuna(c, largura[static_cast<size_t>(c)]);
    xls.Save();
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, mbOK);
}

void exportar_relatorio(TDataSet* Q_Registro, TRpReport* ppRelatorio, int NumeroTotalColunas)
{
    // The form is reached through the global slot and is freed on both paths; an exception from
    // the dialog is rethrown after the release. The dataset and report are only lent to it.
    F_RelatorioExportar = new TF_RelatorioExportar(nullptr);
    try {
        F_RelatorioExportar->Q_Registro = Q_Registro;
        F_RelatorioExportar->ppRelatorio = ppRelatorio;
        F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
        F_RelatorioExportar->ShowModal();
    } catch (...) {
        FreeAndNil(F_RelatorioExportar);
        throw;
    }
    FreeAndNil(F_RelatorioExportar);
}

namespace {
const char* const kDescricaoRelatorioExportar =
#include "framework/dialogs/U_RelatorioExportar.dfm.inc"
    ;
} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(TComponent* owner) : TF_Consult_Form5(owner)
{
    // The controls are null until the builder binds them, so the click handler can be attached
    // only afterwards.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoRelatorioExportar), QStringLiteral("framework/dialogs/U_RelatorioExportar.dfm"))
        .BIND_MEMBER(LFormato)
        .BIND_MEMBER(cxComboFormaExportar)
        .BIND_MEMBER(LCaminho)
        .BIND_MEMBER(caminho)
        .BIND_MEMBER(b_arquivo)
        .BIND_MEMBER(SaveDialog1);
    b_arquivo->OnClick = [this](TObject* s) { b_arquivoClick(s); };
}

void TF_RelatorioExportar::FormShow(TObject* Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    // Each showing starts on the first format, which is the spreadsheet.
    cxComboFormaExportar->ItemIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(TObject*)
{
    if (SaveDialog1->Execute()) caminho->Text(SaveDialog1->FileName());
}

void TF_RelatorioExportar::B_LocalizaClick(TObject* Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->Text().isEmpty()) {
        MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"), mtInformation, mbOK);
        if (caminho->CanFocus()) caminho->SetFocus();
        return;
    }
    // Index 1 is the PDF, and any other index exports the spreadsheet. The PDF path gets its
    // extension here, so "vendas" becomes "vendas.pdf", while the spreadsheet path is used as
    // typed.
    if (cxComboFormaExportar->ItemIndex() == 1) exportar_pdf(ppRelatorio, caminho->Text() + QStringLiteral(".pdf"));
    else exportar_excel2(Q_Registro, caminho->Text());
}
