#pragma once
// TF_eDoc_Impressao_Comprovantes ("Impressão Comprovantes"): before the e-document screens
// print the delivery papers of the selected invoices, the user picks the delivery receipt,
// the list of invoice stubs or both, and whether to show or print them. The opener reads
// the boxes and vVisualiza after the form closes with OK and produces the papers itself.
#include "framework/dialogs/C_Print_Form5.h"

class TCheckBox;

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
    NF_CLASS(TF_eDoc_Impressao_Comprovantes, TF_Print_Form5)
public:
    explicit TF_eDoc_Impressao_Comprovantes(TComponent* owner = nullptr);

    TCheckBox* cbxComprovanteEntrega = nullptr;
    TCheckBox* cbxRelacaoCanhotos = nullptr;
    // True when the user asked to show the papers rather than print them.
    bool vVisualiza = false;

    void FormShow(TObject* Sender);
    void B_VisualizaClick(TObject* Sender) override;
    void B_ImprimeClick(TObject* Sender) override;
    void B_SairClick(TObject* Sender);

private:
    // Closes with OK when a box is checked; otherwise warns and aborts (the form stays).
    void confirmaEscolhaComprovantes(bool visualiza);
};
