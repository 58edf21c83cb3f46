#pragma once
// TF_eDocValidaNumeroNota: before invoices are printed on pre-printed paper, the user
// types the number of the form that is in the printer; only the number the caller
// expects (v_numero_nota) closes the form with OK, so that a print never starts on a
// form out of sequence.
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_eDocValidaNumeroNota : public TForm {
    NF_CLASS(TF_eDocValidaNumeroNota, TForm)
public:
    explicit TF_eDocValidaNumeroNota(TComponent* owner = nullptr);

    double v_numero_nota = 0;

    TGroupBox* GroupBox1;
    TLabel* Label1;
    TEdit* edtNumeroNota;
    TButton* btnOK;
    TButton* btnCancelar;

    // Checks the typed number; an empty or different one is an error and the form stays open.
    void btnOKClick(TObject* Sender);
};
