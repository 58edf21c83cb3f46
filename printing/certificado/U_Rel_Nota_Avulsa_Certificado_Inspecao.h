#pragma once
// TF_Rel_Nota_Avulsa_Certificado_Inspecao ("Parâmetros de Impressão do Certificado /
// Guia"): the e-document screens open it once per selected invoice, through what
// RegistraCertificadoInspecaoDocumentosCarga lends their load documents. The user chooses
// the sanitary certificate or the animal transit guide and whether to preview; OK calls
// the edition the configuration names for that document (imprime_certificado_inspecao,
// imprime_guia_transito) through the module's export table, with this form, from which
// the edition reads the invoice and the user's choices.
#include "framework/bases/C_Filter.h"
#include "platform/ui/StdCtrls.h"

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TFilter5 {
    NF_CLASS(TF_Rel_Nota_Avulsa_Certificado_Inspecao, TFilter5)
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner = nullptr);
    void SpeedButton2Click(TObject* Sender) override;

    // The invoice to print (NORVA_NFE.NOTA_FISCAL), set by the screen that opens the form.
    double IdNotaFiscal = 0;
    double NumeroDocumento = 0;
    // What the user chose: 0 certificate, 1 transit guide; and preview or print.
    int TipoDocumento() const { return rgTipoDocumento->ItemIndex(); }
    bool Visualizar() const { return cbxVisualizar->Checked(); }
    // The configuration column of the edition of each document type.
    static QString ColunaEdicao(int tipoDocumento);

    TGroupBox* GroupBoxNota = nullptr;
    TLabel* lblNota = nullptr;
    TRadioGroup* rgTipoDocumento = nullptr;
    TCheckBox* cbxVisualizar = nullptr;
};

extern TFormSlot<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

// Lends the load's documents of the e-document screens (a floor below) the opening of
// this form for one invoice: created into its slot, shown modally, freed and the slot
// emptied whatever happened. The module's start-up calls it.
void RegistraCertificadoInspecaoDocumentosCarga();
