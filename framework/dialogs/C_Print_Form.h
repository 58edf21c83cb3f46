#pragma once
// Report prompts: parameter screens with view, print and printer-setup buttons whose
// handlers are protected against a second click while they run. The "5" prompt adds
// the preview of a report and the exports.
#include "framework/dialogs/U_RelatorioExportar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

class TF_Print_Form : public TForm {
    NF_CLASS(TF_Print_Form, TForm)
public:
    explicit TF_Print_Form(TComponent* owner = nullptr);

    TToolBar* ToolBar1 = nullptr;
    TToolButton* B_Visualiza = nullptr;
    TToolButton* B_Imprime = nullptr;
    TToolButton* B_Sair = nullptr;
    TPrintDialog* PrintDialog1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;

    bool BotaoClicado = false;
    TNotifyEvent EventoVisualizaFilho;
    TNotifyEvent EventoImprimeFilho;

    // Takes the descendant's click handlers of B_Visualiza and B_Imprime and puts the
    // guard in their place (runs from OnCreate: a descendant sets its handlers in its
    // constructor and calls DoCreate at its end).
    void FormCreate(TObject*);
    void B_ConfiguraClick(TObject*) { PrintDialog1->Execute(); }
    void B_SairClick(TObject*) { Close(); }

protected:
    void Guarda(TObject* Sender, const TNotifyEvent& evento);
};

class TF_Print_Form5 : public TF_Print_Form {
    NF_CLASS(TF_Print_Form5, TF_Print_Form)
public:
    explicit TF_Print_Form5(TComponent* owner = nullptr);
    TToolButton* B_Exportar = nullptr;
    TToolButton* B_Envia = nullptr;

    // Shows the report in the common preview and frees the preview, also on failure.
    void Preview(TObject* Sender, TRpReport* Report);
    void exportar_relatorio(TDataSet* Q, TRpReport* r, int n) { ::exportar_relatorio(Q, r, n); }
    void exportar_excel2(TDataSet* Q, const QString& c) { ::exportar_excel2(Q, c); }
    void exportar_excel(TDataSet* Q, const QString& c, int n) { ::exportar_excel(Q, c, n); }
    void exportar_pdf(TRpReport* r, const QString& c) { ::exportar_pdf(r, c); }
    void AbrePlanilha(const QString& f) { ::AbrePlanilha(f); }
};
