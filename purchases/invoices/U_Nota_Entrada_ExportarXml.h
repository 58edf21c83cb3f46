#pragma once
// TF_Nota_Entrada_ExportarXml ("Exportar XML"): the purchase invoices of a period that have
// a stored NF-e/CT-e XML, and the export of the checked ones into the company's base folder
// of the fiscal-book settings, one folder per company CNPJ and month of entry. The
// destined-document tab of the purchase-invoice browser opens it ("Exportar XML em pasta
// local").
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/Types.h"
#include <QtCore/QStringList>

class TDBLookupComboBox;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TCanvas;
class TLabel;
class TSpeedButton;
class TF_Nota_Entrada_Novo;

// Where the XML of one invoice goes: base/CNPJ/yyyy-mm/NF<key>.xml. The CNPJ is taken
// without its mask ("99.999.999/9999-99" or a CPF's); a CNPJ or key that is empty or not all digits gives no path (empty),
// so that no stored text can lead the file outside the company's folder.
QString CaminhoXmlExportado(const QString& base, const QString& cnpj, TDateTime dataEntrada, const QString& chave);

// What one export did: files written, files that existed already (left as they were) and
// the invoices skipped for a CNPJ or key that gives no path.
struct TResultadoExportacaoXml {
    int gravados = 0;
    int existentes = 0;
    QStringList recusadas;
};

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
    NF_CLASS(TF_Nota_Entrada_ExportarXml, TF_DetailGrid5)
public:
    // The browser whose company, legend and number mask the screen takes.
    explicit TF_Nota_Entrada_ExportarXml(TF_Nota_Entrada_Novo* browser);
    ~TF_Nota_Entrada_ExportarXml() override;

    TQuery Q_Empresa{kDataBase};
    TDataSource DS_Empresa;
    TQuery Q_Nota_Entrada{kDataBase};  // cached; only the check changes, nothing is applied
    TUpdateSQL UpdateNotaEntrada;
    TDataSource DS_Nota_Entrada;

    TDBLookupComboBox* Combo_Empresa = nullptr;
    TcxDateEdit* DataInicialEd = nullptr;
    TcxDateEdit* DataFinalEd = nullptr;
    TLabel* lbCaminho = nullptr;
    TcxGrid* grd_NotasEntrada = nullptr;
    TcxGridDBTableView* view_NotasEntrada = nullptr;
    TSpeedButton* b_SelecionarTodos = nullptr;
    TSpeedButton* b_DesmarcarTodos = nullptr;
    TSpeedButton* b_InverterSelecao = nullptr;
    TLabel* lbLegendaAbertas = nullptr;
    TLabel* lbLegendaDivergentes = nullptr;
    TLabel* lbLegendaCanceladas = nullptr;
    TLabel* lbLegendaFechadas = nullptr;
    TLabel* lbLegendaAdvertencias = nullptr;
    TLabel* lbLegendaDenegadas = nullptr;

    // The last export's counts (for the message and the caller).
    TResultadoExportacaoXml UltimaExportacao;

    // The companies again, on the browser's company, its folder shown, and the invoices of
    // that company and period.
    void AtualizaDados();
    // The legend takes the colours of the browser's status boxes; the value formats.
    void CopiaLegenda();
    void FormataCampos();

    void FormShow(TObject* Sender) override;
    void Combo_EmpresaCloseUp(TObject* Sender);
    void Q_EmpresaAfterScroll(TDataSet* DataSet);
    void DataInicialEdPropertiesCloseUp(TObject* Sender);
    void DataInicialEdPropertiesEditValueChanged(TObject* Sender);
    void DataFinalEdPropertiesCloseUp(TObject* Sender);
    void DataFinalEdPropertiesEditValueChanged(TObject* Sender);
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    void b_InverterSelecaoClick(TObject* Sender);
    void view_NotasEntradaCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                         bool& ADone);
    // The export of the checked invoices.
    void B_GravaClick(TObject* Sender) override;

private:
    void AbreNotas(const Variant& empresa);
    void Marca(int modo);  // 1 all, 0 none, 2 invert
    TLabel* LegendaSituacao(const QString& situacao) const;
    TF_Nota_Entrada_Novo* browser_;
};
