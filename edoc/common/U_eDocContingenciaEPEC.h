#pragma once
// TF_eDocContingenciaEPEC: "Documentos em Contingência EPEC não Autorizados", shared by
// the manager and the native screen. It lists the company's NF-e issued in EPEC and not
// yet authorised (and those handled since it opened, through key 2), lets the user mark
// them, and sends the marked ones, optionally rebuilt first, through the opening screen's
// resolve operation, whose log it copies. The opener is its owner and hands over its
// resolve operation, its selected-NF-e query and its log.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include <functional>
#include <memory>

class TQuery;
class TUpdateSQL;
class TDataSource;
class TRichEdit;
class TButton;
class TcxGrid;
class TcxGridDBTableView;

// What the list needs of the screen that opens it.
struct TTelaContingenciaEPEC {
    std::function<void(TQuery*)> resolverNFeFacade;
    TQuery* Q_NFeSelecionada = nullptr;
    TRichEdit* RichProgresso = nullptr;
};

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
    NF_CLASS(TF_eDocContingenciaEPEC, TF_DetailGrid5)
public:
    explicit TF_eDocContingenciaEPEC(TComponent* owner, TTelaContingenciaEPEC tela = {});
    ~TF_eDocContingenciaEPEC() override;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void Q_NotaAfterOpen(TDataSet* DataSet);
    void Q_NotaAfterScroll(TDataSet* DataSet);
    void b_SelecionarTodosClick(TObject* Sender) { marcarNotas(1); }
    void b_DesmarcarTodosClick(TObject* Sender) { marcarNotas(0); }
    void b_InverterSelecaoClick(TObject* Sender) { marcarNotas(2); }
    void b_localizaClick(TObject* Sender);
    void B_GravaClick(TObject* Sender) override { transmitirNotas(false); }
    void b_ResolverClick(TObject* Sender) { transmitirNotas(true); }
    void B_SairClick(TObject* Sender) override;
    void btnExportaRomaneioExcelClick(TObject* Sender);

    // mode: 0 unmark, 1 mark, 2 invert; only the cached rows change.
    void marcarNotas(int modo);
    void transmitirNotas(bool regerar);
    void regerarNotaFiscal(double idNotaFiscal);
    void habilitarControles(bool habilitado);
    void registrarLog(const QString& texto, TColor cor);
    void copiarLogGerenciador();

    TTelaContingenciaEPEC vTela;
    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;
    TQuery* Q_Nota;
    std::unique_ptr<TUpdateSQL> upd_Nota;
    TDataSource* DS_Nota;
    TcxGrid* cxGridNFe;
    TcxGridDBTableView* cxGridNFeTB;
    TLabel* lblTransmQTD;
    TLabel* lblAutorizadosQTD;
    TLabel* lblErrosQTD;
    TRichEdit* RichProgresso;
    TSpeedButton* b_Resolver;
    TSpeedButton* b_localiza;
    TButton* b_SelecionarTodos;
    TButton* b_DesmarcarTodos;
    TButton* b_InverterSelecao;
    TButton* btnExportaRomaneioExcel;

    // The statements of the list, for the stand-in's checks.
    static QStringList SqlConsultas();
};
