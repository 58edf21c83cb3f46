#pragma once
// Export of a report prompt's data: the rows of a query to a spreadsheet file, a
// report to a PDF file, and the small "Exportar" dialog in which the user picks one
// of the two and the path. After a spreadsheet export the file may be opened in the
// office suite.
#include "framework/dialogs/C_Consult_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The rows of the query into the spreadsheet file `caminho`: the header row of field
// names, then numbers, integers and dates typed as such and every other field as its
// text ("00123" stays a text). Every failure ends in one information message.
void exportar_excel2(TDataSet* Q_Registro, const QString& caminho);
// The report into the PDF file `caminho`, after asking before overwriting.
void exportar_pdf(TRpReport* ppRelatorio, const QString& caminho);
// The first NumeroTotalColunas fields (0: all) into the spreadsheet `caminho`, each
// value typed by how its text reads: a number, else a date, else a text.
void exportar_excel(TDataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas);
// Opens a spreadsheet in the office suite; a warning when none can be started.
void AbrePlanilha(const QString& arquivo);
// Shows the export dialog for the query and the report.
void exportar_relatorio(TDataSet* Q_Registro, TRpReport* ppRelatorio, int NumeroTotalColunas);
// How AbrePlanilha opens the file (the office suite by default; tests replace it).
void SetAbrePlanilhaHook(std::function<void(const QString&)> hook);

class TF_RelatorioExportar : public TF_Consult_Form5 {
    NF_CLASS(TF_RelatorioExportar, TF_Consult_Form5)
public:
    explicit TF_RelatorioExportar(TComponent* owner = nullptr);

    TDataSet* Q_Registro = nullptr;
    TRpReport* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0; // handed over; not used by this dialog

    TLabel* LFormato = nullptr;
    TComboBox* cxComboFormaExportar = nullptr;
    TLabel* LCaminho = nullptr;
    TEdit* caminho = nullptr;
    TButton* b_arquivo = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;

    void FormShow(TObject*) override;
    void b_arquivoClick(TObject*);
    void B_LocalizaClick(TObject*) override;
};

extern TFormSlot<TF_RelatorioExportar> F_RelatorioExportar;
