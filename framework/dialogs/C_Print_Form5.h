#pragma once
// The "5" report prompt: the click guard of its base plus the preview of a report and
// the exports of its data.
#include "framework/dialogs/C_Print_Form.h"
#include "framework/dialogs/U_RelatorioExportar.h"

class TF_Print_Form5 : public TF_Print_Form {
    NF_CLASS(TF_Print_Form5, TF_Print_Form)
public:
    explicit TF_Print_Form5(TComponent* owner = nullptr);
    TToolButton* B_Exportar = nullptr;
    TToolButton* B_Envia = nullptr;

    // Nothing to check before showing: the "5" prompts leave both buttons enabled.
    void FormShow(TObject*) {}
    // The Enter rule with memos excepted: Enter in a memo starts a new line.
    void FormKeyPress(TObject* Sender, QChar& Key) override;
    void ToolButton6Click(TObject*) { Close(); }

    // Shows the report in the common preview and frees the preview, also on failure.
    void Preview(TObject* Sender, TRpReport* Report);
    void exportar_relatorio(TDataSet* Q, TRpReport* r, int n) { ::exportar_relatorio(Q, r, n); }
    void exportar_excel2(TDataSet* Q, const QString& c) { ::exportar_excel2(Q, c); }
    void exportar_excel(TDataSet* Q, const QString& c, int n) { ::exportar_excel(Q, c, n); }
    void exportar_pdf(TRpReport* r, const QString& c) { ::exportar_pdf(r, c); }
    void AbrePlanilha(const QString& f) { ::AbrePlanilha(f); }
};
