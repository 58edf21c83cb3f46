#pragma once
// TF_LayoutNotaFiscalDetalhe ("Detalhes Layout Nota Fiscal"): one layout's code and
// description, and "Abrir Arquivo", which opens the report designer on the layout's
// template with the invoice pipelines the printing offers.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/report/PPReport.h"
#include "platform/report/Template.h"
#include "platform/ui/DBCtrls.h"
#include <functional>

class TDataSource;

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
    NF_CLASS(TF_LayoutNotaFiscalDetalhe, TF_DetailGrid5)
public:
    explicit TF_LayoutNotaFiscalDetalhe(TComponent* owner = nullptr);

    void B_AbrirArquivoClick(TObject* Sender);
    void DesignReport();
    void LoadReport();
    void NewReport();
    void DestroiFonteDados();
    void AtualizaQuerysReport();
    // The designer's close: false keeps it open.
    bool DesignerClose();
    void ppQ_ReportsAfterPost(TDataSet* DataSet);

    // Shows the designer on the report until it may close (tests replace it).
    using TMostraDesigner = std::function<void(TF_LayoutNotaFiscalDetalhe&)>;
    static TMostraDesigner& MostraDesigner();

    TDBEdit* DBEditCodigo = nullptr;
    TDBEdit* DBEditDescricao = nullptr;
    TButton* B_AbrirArquivo = nullptr;
    TQuery* ppQ_Reports = nullptr;
    TQuery* Q_NotaFiscal = nullptr;
    TQuery* Q_ItemNota = nullptr;
    TQuery* Q_Imprime_Comprovante_Retencao = nullptr;
    TppReport* CurrentReport = nullptr;
    std::unique_ptr<TRpTemplateDesigner> RB_Designer;
};
