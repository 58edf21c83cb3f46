#pragma once
// TF_LayoutNotaFiscal ("Layout Nota Fiscal"): the invoice print layouts of
// NORVA_FIS.LAYOUT_NOTA_FISCAL, with new, change and delete through
// TF_LayoutNotaFiscalDetalhe; SetCustomForm defines the paper form the layouts print on.
#include "framework/bases/C_EntryGrid5.h"

class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
    NF_CLASS(TF_LayoutNotaFiscal, TF_EntryGrid5)
public:
    explicit TF_LayoutNotaFiscal(TComponent* owner = nullptr);

    // Defines on the current printer the form FormName of ax by ay centimetres (one form
    // of a name: the last size) and selects it; nothing without a printer.
    void SetCustomForm(const QString& FormName, int ax, int ay);

    void FormCreate(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void MainTableAfterInsert(TDataSet* DataSet);

    TF_LayoutNotaFiscalDetalhe* Detalhe = nullptr;
};
