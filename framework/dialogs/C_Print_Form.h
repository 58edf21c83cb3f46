#pragma once
// Report prompts: parameter screens with view, print and printer-setup buttons whose
// handlers are protected against a second click while they run (the "5" prompt, with
// the preview and the exports, is C_Print_Form5).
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
    // Print and view as the user's print right on this screen allows.
    void FormShow(TObject*);
    // The Enter rule; Enter in a memo also moves on (the "5" base lets a memo take it).
    virtual void FormKeyPress(TObject* Sender, QChar& Key);
    void B_ConfiguraClick(TObject*) { PrintDialog1->Execute(); }
    void B_SairClick(TObject*) { Close(); }
    // The buttons' own handlers do nothing: a descendant overrides them or sets the
    // buttons' OnClick before DoCreate.
    virtual void B_VisualizaClick(TObject*) {}
    virtual void B_ImprimeClick(TObject*) {}

protected:
    void Guarda(TObject* Sender, const TNotifyEvent& evento);
};
