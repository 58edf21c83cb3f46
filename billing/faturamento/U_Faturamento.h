#pragma once
// TF_Faturamento: the outgoing-billing screen, "Faturamento de Saída", the module's hub
// that executa_faturamento opens. It lists, for one company and one period, the load
// lists to bill, their MDF-e and the issued invoices, and carries every action on them.
//
// The form is one class; its code is spread over several units by subject:
//   U_Faturamento.cpp             the form itself, start-up, company/tab/period, searches
//   U_Faturamento_Painel.cpp      dashboard, auto-search timer, billing-date control
//   U_Faturamento_Selecao.cpp     select / clear / invert of the grids, row colours, footers
//   U_Faturamento_Faturar.cpp     the billing action and the billing run
//   U_Faturamento_PosFaturar.cpp  the follow-ups of the billing run
//   U_Faturamento_Fechamento.cpp  closing and freight of a load list, remarks panel
//   U_Faturamento_Romaneio.cpp    the rules of a load-list post, display formats
//   U_Faturamento_Edoc.cpp        load lists and MDF-e to the e-document screens, exports
//   U_Faturamento_Acoes.cpp       grouping, distribution, orders, monitoring, Multi CTe
#include "framework/bases/C_Form.h"
#include "platform/core/Timer.h"
#include "platform/db/Db.h"
#include "platform/db/MemTable.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "services/integrations/U_Reclassificacao.h"
#include "edoc/common/IImplementsEdoc.h"
#include "shipping/ContextoRomaneio.h"
#include "shell/routines/U_NORVA_BD.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TRDprint;
class TgbTitulo;
class TF_Faturamento_Impressao_Parametros;
class TF_Faturamento_Detalhe_Romaneio;
class TppReport;
class TSelectFolderDialog;

class TF_Faturamento : public TF_Single_Form {
    NF_CLASS(TF_Faturamento, TF_Single_Form)
public:
    explicit TF_Faturamento(TApplication* app);
    ~TF_Faturamento() override;

    // ---------------------------------------------------------------- tabs
    TPageControl* pgcPrincipal = nullptr;
    TTabSheet* tbsExpedicao = nullptr;
    TTabSheet* tbsRomaneio = nullptr;
    TTabSheet* tbsFaturamento = nullptr;
    TTabSheet* tbsMDFe = nullptr;
    TTabSheet* tbsConsulta = nullptr;

    // ---------------------------------------------------------------- top panel
    TPanel* pnlTopoPrincipalFaturamento = nullptr;
    TcxLookupComboBox* combo_empresas = nullptr;
    TPanel* pnl_dataFaturamentoOriginal = nullptr;
    TLabel* lblDataFaturamento = nullptr;             // "Data Faturamento"
    TDateEdit* AdrockDateTimeEdit3 = nullptr;
    TPanel* pnl_DataFaturamento = nullptr;
    TLabel* lblDataFaturamentoNew = nullptr;
    TDateEdit* AdrockDateTimeEdit3_new = nullptr;
    TcxButton* btn_abrir = nullptr;
    TcxButton* btn_Fechar = nullptr;
    TcxButton* btnAtualizar = nullptr;
    TPanel* pnl_EtiquetaSituacaoFat = nullptr;
    TLabel* lblAbertura = nullptr;                    // "Abertura:"
    TLabel* lblFechamento = nullptr;                  // "Fechamento:"
    TDBText* DBTXT_UsuarioAbertura = nullptr;
    TDBText* DBTXT_UsuarioFechamento = nullptr;

    // Dashboard: eight count panels, each with its caption label and its text.
    TPanel* pnlDashBoard = nullptr;
    TPanel* pnl_faturados = nullptr;
    TPanel* pnl_autorizadas = nullptr;
    TPanel* pnl_digitacao = nullptr;
    TPanel* pnl_processamento = nullptr;
    TPanel* pnl_contingencia = nullptr;
    TPanel* pnl_anteriores = nullptr;
    TPanel* pnl_Denegadas = nullptr;
    TPanel* pnl_Canceladas = nullptr;
    TLabel* lbl_faturados = nullptr;
    TLabel* lbl_autorizadas = nullptr;
    TLabel* lbl_digitacao = nullptr;
    TLabel* lbl_processamento = nullptr;
    TLabel* lbl_contingencia = nullptr;
    TLabel* lbl_anteriores = nullptr;
    TLabel* lbl_Denegadas = nullptr;
    TLabel* lbl_Canceladas = nullptr;
    TDBText* DBTXT_Faturadas = nullptr;
    TDBText* DBTXT_Autorizadas = nullptr;
    TDBText* DBTXT_Digitacao = nullptr;
    TDBText* DBTXT_Processamento = nullptr;
    TDBText* DBTXT_Contingencia = nullptr;
    TDBText* DBTXT_Anteriores = nullptr;
    TDBText* DBTXT_Denegadas = nullptr;
    TDBText* DBTXT_Canceladas = nullptr;

    // ---------------------------------------------------------------- tool bar
    TSpeedButton* B_Localiza = nullptr;
    TSpeedButton* b_ordem_entrega = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;             // "Seleciona &Todos" (hidden)
    TSpeedButton* b_frete = nullptr;                  // "Fre&te" (hidden)
    TSpeedButton* b_distribuir = nullptr;             // "Dis&tribuir" (hidden)

    // ---------------------------------------------------------------- Expedição tab
    TEdit* edtPedidoExpedicao = nullptr;
    TcxButton* btnLocalizaPedidos = nullptr;
    TcxButton* btnConcluirExpedicao = nullptr;
    TcxButton* btnEditarPedido = nullptr;
    TcxGrid* grdPedidoExpedicao = nullptr;
    TcxGridDBTableView* viewPedidoExpedicao = nullptr;
    TcxGridColumn* viewPedidoExpedicaoQUANTIDADE_EXPEDIDO = nullptr;
    TcxGridColumn* viewPedidoExpedicaoPESO_EXPEDIDO = nullptr;

    // ---------------------------------------------------------------- Romaneio tab
    TPanel* pnlBackgroudPedidoRomaneio = nullptr;
    TPanel* pnlRomaneioPedidosExpedido = nullptr;
    TEdit* edtRomaneio = nullptr;
    TcxGrid* grdPedidosExpedidos = nullptr;
    TcxGridDBTableView* viewPedidosExpedidos = nullptr;
    TcxGridColumn* viewPedidosExpedidosSELECIONA = nullptr;
    TcxGridColumn* viewPedidosExpedidosNOME_CLIENTE = nullptr;
    TcxGrid* grdRomaneio = nullptr;
    TcxGridDBTableView* viewRomaneio = nullptr;
    TcxGridColumn* viewRomaneioSELECIONA = nullptr;
    TcxGridColumn* viewRomaneioNOME_CLIENTE = nullptr;
    TcxGridColumn* viewRomaneioPESO_TOTAL_PEDIDO = nullptr;
    TcxGridColumn* viewRomaneioSEQUENCIAL_PEDIDO = nullptr;
    TcxGridColumn* viewRomaneioVALOR_TOTAL = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;             // available orders: all
    TSpeedButton* SpeedButton5 = nullptr;             //                   none
    TSpeedButton* SpeedButton6 = nullptr;             //                   invert
    TSpeedButton* SpeedButton3 = nullptr;             // orders of the load list: all
    TSpeedButton* SpeedButton7 = nullptr;             //                          none
    TSpeedButton* SpeedButton8 = nullptr;             //                          invert
    TPageControl* pgcRomaneio = nullptr;
    TTabSheet* tbsDadosRomaneio = nullptr;
    TTabSheet* tbsDadosTransporte = nullptr;

    // ---------------------------------------------------------------- Faturamento tab
    TcxComboBox* ComboPeriodo = nullptr;
    TPanel* pnData = nullptr;
    TcxDateEdit* DataInicial = nullptr;
    TcxDateEdit* DataFinal = nullptr;
    TcxCheckBox* cbPendentes = nullptr;
    TcxCheckBox* cbAptosFaturar = nullptr;
    TcxCheckBox* cbFaturados = nullptr;
    TcxCheckBox* cbAutorizados = nullptr;
    TPanel* pnlBotoesFuncoes = nullptr;
    TcxButton* b_Pedidos = nullptr;
    TcxButton* b_fechamento = nullptr;
    TcxButton* b_faturar = nullptr;
    TcxButton* b_eDoc = nullptr;
    TcxButton* b_Agrupar = nullptr;
    TcxButton* b_MultiCTe = nullptr;
    TcxButton* b_Monitoramento = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    TcxGridColumn* cxRomaneio = nullptr;              // SELECAO_EDOC
    TcxGridColumn* Romaneio = nullptr;                // SEQUENCIAL_ROMANEIO
    TcxGridColumn* RomaneioMestre = nullptr;
    TcxGridColumn* cxTransbordo = nullptr;
    TcxGridColumn* PlacaVeiculo = nullptr;
    TcxGridColumn* Data = nullptr;
    TcxGridColumn* DataFaturamento = nullptr;
    TcxGridColumn* Pedido = nullptr;
    TcxGridColumn* NotasFiscais = nullptr;
    TcxGridColumn* NotasImpressas = nullptr;
    TcxGridColumn* cxGrid1DBTVMultiCTe = nullptr;
    TcxGridColumn* Monitoramento = nullptr;
    TcxGridColumn* cxGrid1DBTableCTes = nullptr;
    TcxGridColumn* cxGrid1DBTableCTesAutorizados = nullptr;
    TcxGridColumn* Boletos = nullptr;
    TcxGridColumn* Duplicatas = nullptr;
    TcxGridColumn* RegiaoVenda = nullptr;
    TcxGridColumn* Observacoes = nullptr;
    TcxGridColumn* SEQUENCIAL_TRANSPORTADORA = nullptr;
    TcxGridColumn* cxGrid1DBTableView1RAZAO_SOCIAL = nullptr;
    TcxGridColumn* GERA_MDFE_AUTOMATICO = nullptr;
    TcxGridColumn* TIPO_ROMANEIO = nullptr;
    TcxGridColumn* LIBERADO = nullptr;
    TcxGridColumn* cxGrid1DBTableLocal_Expedicao = nullptr;
    TcxGridColumn* cxGrid1DBTableView1CODIGO_MODALIDADE_FRETE = nullptr;
    TcxGridColumn* CodigoVeiculo = nullptr;
    TcxGridColumn* CODIGO_MOTORISTA = nullptr;
    TcxGridColumn* ID_MDFE = nullptr;
    TcxGridColumn* RM = nullptr;
    TSpeedButton* b_SelecionarTodos = nullptr;
    TSpeedButton* b_DesmarcarTodos = nullptr;
    TSpeedButton* b_InverterSelecao = nullptr;
    TLabel* LblMensagem = nullptr;
    TGroupBox* gpbObservacoesFaturamento = nullptr;   // "Observações p/ faturamento"
    TcxGrid* cxGrid2 = nullptr;
    TcxGridDBTableView* cxGrid2DBTableView1 = nullptr;

    // ---------------------------------------------------------------- MDFe tab
    TcxComboBox* comboPeriodoMDfe = nullptr;
    TPanel* pnDataMDFe = nullptr;
    TcxDateEdit* DataIniMDFe = nullptr;
    TcxDateEdit* DataFimMDFe = nullptr;
    TcxCheckBox* cbSemMDFe = nullptr;
    TcxCheckBox* cbMDFeAbertos = nullptr;
    TcxCheckBox* cbMDFeEmitidos = nullptr;
    TcxCheckBox* cbMDFeDenegados = nullptr;
    TcxCheckBox* cbMDFeEncerrados = nullptr;
    TcxCheckBox* cbMDFeCancelados = nullptr;
    TcxButton* btnGerarMDFe = nullptr;
    TcxButton* b_eDocMDFe = nullptr;
    TcxGrid* grdMDFe = nullptr;
    TcxGridDBTableView* grdMDFeDBTableView1 = nullptr;
    TcxGridColumn* DBTVSelecao = nullptr;
    TcxGridColumn* DBTVSequencialRomaneio = nullptr;
    TcxGridColumn* DBTVChave = nullptr;               // ID_MDFE (hidden)
    TcxGridColumn* DBTVSituacao_MDFE = nullptr;       // SITUACAO_MDFE (hidden)
    TSpeedButton* SpeedButton11 = nullptr;            // all
    TSpeedButton* SpeedButton10 = nullptr;            // none
    TSpeedButton* SpeedButton9 = nullptr;             // invert

    // ---------------------------------------------------------------- Consulta tab
    TcxDateEdit* dtInicialConsulta = nullptr;
    TcxDateEdit* dtFinalConsulta = nullptr;
    TcxCheckBox* cbAutorizadasConsulta = nullptr;
    TcxCheckBox* cbCanceladasConsulta = nullptr;
    TcxCheckBox* cbDenegadasConsulta = nullptr;
    TcxButton* btnXMLConsulta = nullptr;
    TcxButton* cxButton7 = nullptr;                   // "Danfe"
    TcxGrid* gridConsulta = nullptr;
    TcxGridDBTableView* cxDBTConsulta = nullptr;
    TcxGridColumn* cxConsulta = nullptr;              // SELECAO_EDOC
    TcxGridColumn* SequencialNotaSaidaConsulta = nullptr;
    TcxGridColumn* idNotaFiscalConsulta = nullptr;
    TSpeedButton* btnSelecionarTodosConsulta = nullptr;
    TSpeedButton* btnDesmarcarTodosConsulta = nullptr;
    TSpeedButton* btnInverterSelecaoConsulta = nullptr;
    TSelectFolderDialog* siSelecionaPasta = nullptr;

    // ---------------------------------------------------------------- menus
    TMenuItem* Faturar1 = nullptr;
    TMenuItem* Pedido1 = nullptr;
    TMenuItem* eDoc1 = nullptr;
    TMenuItem* Fechamento1 = nullptr;
    TMenuItem* Frete1 = nullptr;
    TMenuItem* ExecutaConsulta1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Imprime1 = nullptr;
    TMenuItem* Detalhes1 = nullptr;
    TMenuItem* SelecionarTodos1 = nullptr;
    TMenuItem* Distribuir = nullptr;

    // ---------------------------------------------------------------- timers
    TTimer Timer1;
    TTimer TMR_Painel;

    // ---------------------------------------------------------------- non-visual
    std::unique_ptr<TRDprint> RDprint;
    std::unique_ptr<TgbTitulo> gbBoleto;

    // Queries (all on "Data_Base"), their data sources and update objects.
    TQuery Q_Empresa{kDataBase};
    TDataSource DS_Empresa;
    TQuery Q_Parametros{kDataBase};
    TQuery Q_Romaneio{kDataBase};
    TUpdateSQL Upd_Romaneio;
    TDataSource DS_Romaneio;
    TQuery Q_ObservacaoFaturamento{kDataBase};
    TDataSource DS_ObservacaoFaturamento;
    TQuery Q_MDFe{kDataBase};
    TUpdateSQL UPD_MDFe;
    TDataSource DS_MDFe;
    TQuery Q_ConsultaNFe{kDataBase};
    TUpdateSQL Upd_ConsultaNFe;
    TDataSource DS_ConsultaNFe;
    TQuery Q_Painel{kDataBase};
    TDataSource DS_Painel;
    TQuery Q_ControleDataFaturamento{kDataBase};
    TDataSource DS_ControleDataFaturamento;
    TQuery Q_ParametrosNFe{kDataBase};
    // boleto printing
    TQuery Q_Impressao_Boleto{kDataBase};
    TQuery Q_Impressao_Boleto_Laser{kDataBase};
    TQuery Q_Imp_Boletos_Laser_Marchant{kDataBase};
    TQuery Q_DadosCedente{kDataBase};
    TQuery Q_AgenciaBoleto{kDataBase};
    TQuery Q_Observacao_Banco{kDataBase};
    TQuery Q_ParametrosFinanceiro{kDataBase};
    // shipping and load lists
    TQuery Q_Pedido{kDataBase};
    TQuery Q_Item_Pedido{kDataBase};
    TDataSource DS_Item_Pedido;
    TQuery Q_PedidosExpedidos{kDataBase};
    TDataSource DS_PedidosExpedidos;
    TQuery Q_ModalidadePadrao{kDataBase};
    TQuery Q_UF{kDataBase};
    TQuery Q_RomaneiosNaoFaturados{kDataBase};
    TQuery Q_BuscaRomaneio{kDataBase};
    TQuery Q_BuscaPedidosRomaneio{kDataBase};
    TQuery Q_AtualizaRomaneio{kDataBase};
    TQuery Q_Inverte_Ordem{kDataBase};
    TQuery Q_VerificaPermissao{kDataBase};
    TQuery Q_Ordem_Carregamento{kDataBase};
    TMemTable Q_Pedido_RomaneioTMP;
    TDataSource DS_Pedido_RomaneioTMP;
    TMemTable Q_RomaneioTMP;
    TMemTable Q_AgruparRomaneios;
    // weighing and load-list checks of the billing run
    TQuery Q_Pesagem{kDataBase};
    TQuery Q_PesoRomaneios{kDataBase};
    TQuery Q_PesoTipoFrota{kDataBase};
    TQuery Q_ValidaRomaneio{kDataBase};
    // billing run and follow-ups
    TQuery Q_Romaneio_Pendente{kDataBase};
    TQuery Q_ContaTipoParametroCR{kDataBase};
    TQuery Q_Distribuicao{kDataBase};
    TQuery Q_Atualiza_Nr_Titulo{kDataBase};
    TQuery Q_Atualiza_Nr_Titulo_Marchant{kDataBase};
    TQuery Q_ItemPedidoExportacao{kDataBase};
    TQuery Q_ValidaPedidoSemLeitor{kDataBase};
    TQuery Q_Documentos_Financeiros{kDataBase};
    TQuery Q_Notas{kDataBase};
    TQuery Q_Log_Norva{kDataBase};
    TQuery Q_RomaneioMestre{kDataBase};

    // ---------------------------------------------------------------- state fields
    QString PedidosExpedidosSQL, sql_impressao_boleto, sql_impressao_boleto_laser, sql_imp_boleto_laser_marchant;
    QString calculo_faturamento, Metodo_Faturamento, Calculo_Mora, forma_faturamento;
    double Utiliza_Liberacao_Romaneio = 0;
    double utiliza_pedido_balcao = 0;
    QString vRamoAtividade;
    double empresa = 0;
    int parametroControleDataFaturamento = 0;
    int exibindoNotasPaineis = 0;
    bool ProcessoSimplificadoExpedicaoManual = false;
    int vTimerAtivo = 0;
    int ObservacaoValorAbatimento = 0;
    double sequencial_conta = 0;
    bool distribuido = false, frete = false, grava_romaneio = false, GravandoFreteRomaneio = false;
    double transp_conhecimento_tr = 0, sequencial_pedido = 0;
    QString pedidoMarchant, clausula_in, sequencial_romaneio;
    int qtde_marchant = 0, codigo_empresa = 0, ordem = 0, ordem_carregamento = 0, count = 0;
    QString usuarioInclusaoRomaneio;
    TDateTime dataInclusaoRomaneio;
    double vCodigoVeiculoOld = 0;

    // What the shipping screens this one opens read and set on it (published from the
    // constructor on, withdrawn with the screen).
    ContextoRomaneio Contexto{
        .Q_Romaneio = Q_Romaneio,
        .DS_Romaneio = DS_Romaneio,
        .Q_Empresa = Q_Empresa,
        .DS_Empresa = DS_Empresa,
        .Q_Parametros = Q_Parametros,
        .Q_Pesagem = Q_Pesagem,
        .Q_PesoRomaneios = Q_PesoRomaneios,
        .Q_PesoTipoFrota = Q_PesoTipoFrota,
        .Q_AgruparRomaneios = Q_AgruparRomaneios,
        .cbPendentes = cbPendentes,
        .cbAptosFaturar = cbAptosFaturar,
        .cbFaturados = cbFaturados,
        .cbAutorizados = cbAutorizados,
        .DataInicial = DataInicial,
        .DataFinal = DataFinal,
        .B_Localiza = B_Localiza,
        .frete = frete,
        .grava_romaneio = grava_romaneio,
        .GravandoFreteRomaneio = GravandoFreteRomaneio,
        .distribuido = distribuido,
        .exibindoNotasPaineis = exibindoNotasPaineis,
        .faturar = [this] { faturar(); },
        .DataFaturamentoEscolhida = [this] { return DataFaturamentoEscolhida(); },
        .ParametroNumero = [this](const QString& campo) { return ParametroNumero(campo); },
        .ParametroTexto = [this](const QString& campo) { return ParametroTexto(campo); },
        .cobrarFreteCliente = [this](double romaneio) { return cobrarFreteCliente(romaneio); },
        .MostraNotaFaturada = MostraNotaFaturada,
        .NotaFaturada = NotaFaturada,
    };
    // The billed-invoice screen, as the context hands it on.
    static void MostraNotaFaturada();
    static ContextoRomaneio::TelaNotaFaturada NotaFaturada();

    // ---------------------------------------------------------------- form and search
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormResize(TObject* Sender);
    void combo_empresasCloseUp(TObject* Sender);
    void Q_EmpresaAfterScroll(TDataSet* DataSet);
    void b_executaClick(TObject* Sender);
    void ComboPeriodoCloseUp(TObject* Sender);
    void comboPeriodoMDfeCloseUp(TObject* Sender);
    void pgcPrincipalChange(TObject* Sender);
    void cxGrid1DBTableView1FocusedRecordChanged(TObject* Sender);
    void AtualizaBotoesRomaneio();
    void AdrockDateTimeEdit2Exit(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void Faturar1Click(TObject* Sender);
    void Imprime1Click(TObject* Sender);
    void Pedido1Click(TObject* Sender);
    void eDoc1Click(TObject* Sender);
    void Fechamento1Click(TObject* Sender);
    void Frete1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void Q_ConsultaNFeBeforeOpen(TDataSet* DataSet);
    // The billing date of a company: norva_ven.pkg_nota_saida.data_faturamento.
    Variant LeDataFaturamento(double codigoEmpresa);
    // The date of the billing run: AdrockDateTimeEdit3_new under the billing-date
    // control, else AdrockDateTimeEdit3.
    TDateTime DataFaturamentoEscolhida() const;
    // The company box's key (0 = "<Todas>").
    double EmpresaSelecionada() const;
    // The shipping tabs' routines that the tab change and the search call.
    void CarregaPedidosExpedidos();
    void HabilitaEdicaoRomaneio(bool habilita);

    // ---------------------------------------------------------------- dashboard, timer, date control
    void AtualizaPainel();
    void ExibeDocumentosPainel(const QString& codigo);
    void DBTXT_FaturadasClick(TObject* Sender);
    void DBTXT_AutorizadasClick(TObject* Sender);
    void DBTXT_DigitacaoClick(TObject* Sender);
    void DBTXT_ProcessamentoClick(TObject* Sender);
    void DBTXT_ContingenciaClick(TObject* Sender);
    void DBTXT_AnterioresClick(TObject* Sender);
    void DBTXT_DenegadasClick(TObject* Sender);
    void DBTXT_CanceladasClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Q_PainelBeforeOpen(TDataSet* DataSet);
    void CarregaControleDataFaturamento();
    void Q_ControleDataFaturamentoBeforeOpen(TDataSet* DataSet);
    void AdrockDateTimeEdit3_newPropertiesChange(TObject* Sender);
    void AdrockDateTimeEdit3_newExit(TObject* Sender);
    void btnAtualizarClick(TObject* Sender);
    void btn_abrirClick(TObject* Sender);
    void btn_FecharClick(TObject* Sender);

    // ---------------------------------------------------------------- selections and drawing
    void MarcaRomaneios(int valor);
    void InverteSelecaoRomaneios();
    void MarcaMDFe(int valor);
    void InverteSelecaoMDFe();
    void MarcaNotasConsulta(int valor);
    void InverteSelecaoConsulta();
    void MarcaPedidosExpedidos(int valor);
    void InverteSelecaoPedidosExpedidos();
    void MarcaPedidosRomaneio(int valor);
    void InverteSelecaoPedidosRomaneio();
    void cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                           TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);
    void grdMDFeDBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                           TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);
    void viewPedidoExpedicaoCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                           TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);
    void viewRomaneioFooterTexts();

    // ---------------------------------------------------------------- billing a load list
    void b_faturarClick(TObject* Sender);
    void faturar();
    void faturamentoAntecipado();
    int UtilizaICMSSTRet(double ARomaneio);
    bool VerificaICMSRetido(double ASequencial);
    bool ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa);
    double RetornaMaterial(double ASequencial);
    void GeraLogNorva(double sequencial);
    int QtdRomaneiosSelecionados();
    // The number of the selected load list (the last selected row wins), 0 when none.
    double RomaneioSelecionado();
    void AtualizaRomaneios(double romaneio);

    // ---------------------------------------------------------------- follow-ups of the billing run
    void GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio);
    bool ContasHomologadasBoleto();
    bool GeraMDFeAutomatico(double codigoEmpresa);
    void EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao);
    bool PossuiReclassificacao(double romaneio);
    void GravaDiferencaPeso(double diferenca, double idPesagem);
    void GeraArquivosExportacaoPedido(double romaneio);
    QString DiretorioTemporario();
    void LimpaEnvioArquivoFaturamento(double romaneio);

    // ---------------------------------------------------------------- closing and freight
    void b_fechamentoClick(TObject* Sender);
    void b_freteClick(TObject* Sender);
    bool RomaneioOrdemTransferenciaAbate(double sequencial_romaneio);
    bool cobrarFreteCliente(double sequencialRomaneio);
    void Q_ObservacaoFaturamentoAfterOpen(TDataSet* DataSet);

    // ---------------------------------------------------------------- load-list post rules
    void Q_RomaneioBeforePost(TDataSet* DataSet);
    void Q_RomaneioAfterPost(TDataSet* DataSet);
    void Q_RomaneioAfterOpen(TDataSet* DataSet);
    void cxRomaneioPropertiesEditValueChanged(TObject* Sender);
    bool TransportadoraTerceira(double transportadora);
    void Q_PesagemAfterOpen(TDataSet* DataSet);
    void Q_PesoRomaneiosAfterOpen(TDataSet* DataSet);
    void Q_PesoTipoFrotaAfterOpen(TDataSet* DataSet);

private:
    // Each unit builds the components it owns; the constructor calls them in order.
    void CriaTopo();                 // U_Faturamento.cpp
    void LigaAbas();                 // U_Faturamento.cpp
    void CriaConsultas();            // U_Faturamento.cpp: the search queries and their SQL
    void CriaPainel();               // U_Faturamento_Painel.cpp: dashboard, date control
    void CriaSelecao();              // U_Faturamento_Selecao.cpp: selection buttons, drawing
    void CriaConsultasFaturar();     // U_Faturamento_Faturar.cpp: queries of the billing run
    void CriaConsultasPosFaturar();  // U_Faturamento_PosFaturar.cpp: queries of the follow-ups
    void CriaFechamento();           // U_Faturamento_Fechamento.cpp
    void CriaRegrasRomaneio();       // U_Faturamento_Romaneio.cpp: post rules, formats
    void CriaEdoc();                 // U_Faturamento_Edoc.cpp: e-document hand-over, exports
    void CriaAcoes();                // U_Faturamento_Acoes.cpp: grouping, distribution, orders...

    // ---- extra members of each unit go below its own marker, one block per unit.
    // [U_Faturamento.cpp]
public:
    // The company a search works for: the company box's key, or the session's company
    // for "<Todas>" (key 0).
    double EmpresaDaBusca() const;
    // CODIGO_EMPRESA of the current row of the company list.
    double CodigoEmpresaLista() const;
    // Reopens Q_Parametros for a company.
    void AbreParametros(double codigoEmpresa);
    // A column of Q_Parametros; 0 / empty when the company has no parameter row or the value is null.
    double ParametroNumero(const QString& campo) const;
    QString ParametroTexto(const QString& campo) const;
    // The meat-packer branches ("FRIG", "SOAP"), which bill a master with its load lists.
    static bool RamoFrigorifico(const QString& ramo);
    static bool EmpresaFrigorifico(double codigoEmpresa);

private:
    void BuscaRomaneios();
    void BuscaMDFe();
    void BuscaConsulta();
    void ValidaPeriodoPersonalizado(TcxDateEdit* inicial, TcxDateEdit* final_, TQuery& consulta);
    void AplicaPeriodo(int indice, TcxDateEdit* inicial, TcxDateEdit* final_);
    void AjustaMultiCTe();
    void AjustaMonitoramento();
    // [U_Faturamento_Painel.cpp]
    // [U_Faturamento_Selecao.cpp]
    // [U_Faturamento_Faturar.cpp]
    // [U_Faturamento_PosFaturar.cpp]
public:
    // Boletos and digitable lines of the new titles, when the company and load list call for them.
    void GeraBoletosFaturamento(double romaneio);
    // Renumbers the load list's receivable titles after their invoice numbers (Q_Atualiza_Nr_Titulo).
    void AtualizaNumeroTitulos(double romaneio);
    // Meat branch only: the invoices of a butcher distribution (automatic, or asked and keyed by hand).
    void GeraNotasMarchant(double romaneio);
    // The MDF-e of the load list, when the company's own carrier generates them automatically.
    void GeraMDFeFaturamento(double romaneio);
    // Every follow-up above, then the reclassification webhook ("I"), in the billing run's order.
    void ExecutaPosFaturamento(double romaneio);
    // [U_Faturamento_Fechamento.cpp]
    // [U_Faturamento_Romaneio.cpp]
private:
    void MudaDataFaturamento(const QString& procedimento);
    // The steps of faturar, in its order.
    void ConfereQuantidadesExportadas(double numero);
    void ConfereFechamentoFrete(double numero);
    void ConfereDistribuicaoMarchant(double numero, bool frigorifico);
    void ConferePesagemCaminhao();
    void ConfereDiferencaPeso(double numero);
    bool TodosPedidosPendentes(double numero);
    // The run in one transaction: the billing package, the follow-ups, the closing message.
    void ExecutaFaturamento(double numero, bool frigorifico);
    void ExecutaBlocoFaturamento(double numero, bool frigorifico);
    // SELECAO_EDOC and NUMERO_LACRE of the Q_Romaneio row as they were when its current
    // edit began (the cached original would still show a selection posted earlier).
    Variant selecaoAntesEdicao_, lacreAntesEdicao_;
    bool valoresAntesEdicao_ = false;
    Variant ValorAntesEdicao(const QString& campo) const;
    // The rules of Q_RomaneioBeforePost, in its order.
    void ConfereLacreComFreteAberto(TDataSet& r, const Variant& lacreAntes, const Variant& lacre);
    void ConfereTipoOperacaoTransporte(TDataSet& r, TF_Faturamento_Detalhe_Romaneio* editor);
    void ConfereDetalheRomaneio(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor, const Variant& lacreAntes,
                                const Variant& lacre);
    void ConfereGravacaoDetalhe(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor, const Variant& lacreAntes,
                                const Variant& lacre);
    void AtualizaSetorEntrega(TDataSet& r);
    void ConfereExigePedidoCTe(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor);
    void ConferePedidoCTe(TDataSet& r, TF_Faturamento_Detalhe_Romaneio& editor);
    void ConfereNotaRetornoArmazem(TDataSet& r);
    void ConfereJustificativaFrete(TDataSet& r);
    void ConfereEntidadesAtivas(TDataSet& r);
    void ConfereVeiculo(TDataSet& r);
    void ConferePallets(TDataSet& r);

    // [U_Faturamento_Edoc.cpp]
public:
    void b_eDocClick(TObject* Sender);
    void b_eDocMDFeClick(TObject* Sender);
    void btnGerarMDFeClick(TObject* Sender);
    // Rows of the MDF-e grid (as the view filters them) whose selection shows "1".
    int QtdMDFeSelecionados();
    void btnXMLConsultaClick(TObject* Sender);
    void cxButton7Click(TObject* Sender);
    // Rows of the issued-invoice grid (as the view filters them) whose selection shows "1".
    int ContaNotasSelecionadas();
    // 0: the authorised XML files; 1: the DANFE as PDF files; one per access key, into a
    // folder the user picks.
    void ExportaDocumentosConsulta(int modo);
    // The dispatcher the e-document actions get their screen from (obterGerenciadorEdoc;
    // tests hand in a screen of their own).
    std::function<void(uint8_t, IImplementsEdoc*&, double)> ObtemGerenciadorEdoc;
    // The records of a view that pass its filter and whose selection cell reads "1", in view order.
    static std::vector<int> RegistrosMarcados(TcxGridDBTableView& view, TcxGridColumn& selecao);

private:
    void ColocaRomaneiosSelecionadosChave14();
    // What follows a visit to the e-document screen, also after its error.
    void AposTelaEdoc(bool recarregaRomaneios);
    // The MDF-e of Q_MDFe's current load list, after its checks.
    void GeraMDFeRomaneio();

    // [U_Faturamento_Acoes.cpp]
public:
    void b_AgruparClick(TObject* Sender);
    void b_distribuirClick(TObject* Sender);
    void DistribuirClick(TObject* Sender);
    void b_PedidosClick(TObject* Sender);
    void b_MonitoramentoClick(TObject* Sender);
    void b_MultiCTeClick(TObject* Sender);

private:
    // Timer1 comes back only under the company's automatic search.
    void RetomaPesquisaAutomatica();

    // [U_Faturamento_Impressao.cpp]
public:
    TSpeedButton* b_imprime_duplicata = nullptr;
    TSpeedButton* b_imprime_boleto = nullptr;
    void b_imprime_duplicataClick(TObject* Sender);
    void b_imprime_boletoClick(TObject* Sender);
    // Whether the account's nosso-número range is used up (its messages are shown). It
    // reads nothing of the screen, so it answers also when no billing screen exists.
    static bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);
    // The nosso número of the current laser title, generated and committed.
    QString GeraNossoNumero();
    // The delivery orders of a range of load lists.
    void b_ordem_entregaClick(TObject* Sender);
    bool logoOrdemEntrega = false;   // the logo is loaded once per screen

private:
    void CriaImpressao();
    // The generated or printed invoices of the dialog's range, under key 1 (and, for the
    // duplicatas, in F_Nota_Faturada's clausula_in); false when there are none.
    bool ColocaNotasFaixaChaveUm(bool listaDaNotaFaturada);
    void ImprimeBoletosMatricial(TF_Faturamento_Impressao_Parametros& p);
    // The checks of one load list to group, Q_Romaneio on it, against the first one's values.
    void VerificaAgrupamento(const std::vector<QString>& referencia);

    // [U_Faturamento_MontaRomaneio.cpp, U_Faturamento_Transporte.cpp, U_Faturamento_Expedicao.cpp]
public:
    // ---- Romaneio tab: the load list being assembled
    TLabel* lblNumeroRomaneio = nullptr;
    TcxLookupComboBox* ComboRomaneio = nullptr;
    TcxButton* btnAdicionar = nullptr;
    TcxButton* btnRemover = nullptr;
    TcxButton* btnOrdemUp = nullptr;
    TcxButton* btnOrdemDown = nullptr;
    TcxButton* btnGravaRomaneio = nullptr;
    TcxButton* btnCancelaRomaneio = nullptr;
    TcxGridColumn* viewPedidosExpedidosSEQUENCIAL_PEDIDO = nullptr;
    TcxGridColumn* viewPedidosExpedidosCOMPOSICAO = nullptr;
    TcxGridColumn* viewPedidosExpedidosQTDE_MARCHANT = nullptr;
    TcxGridColumn* viewRomaneioORDEM_CARREGAMENTO = nullptr;
    // header (tbsDadosRomaneio)
    TcxDBDateEdit* deDataRomaneio = nullptr;
    TDBLookupComboBox* dblkModalidadeFrete = nullptr;
    TcxDBDateEdit* deDataSaida = nullptr;
    TDBEdit* dbeLacre = nullptr;
    TcxDBTimeEdit* teHorarioLacre = nullptr;
    TDBMemo* mmObservacoes = nullptr;
    // transport (tbsDadosTransporte)
    TDBEdit* DBEdit1 = nullptr;                       // plate
    TDBLookupComboBox* cmbUF = nullptr;
    TDBEdit* DBEdit2 = nullptr;                       // carrier
    TSpeedButton* b_transportadora = nullptr;
    TDBText* DBText5 = nullptr;
    TDBEdit* DBEdit7 = nullptr;                       // vehicle
    TSpeedButton* b_veiculo = nullptr;
    TDBText* DBText4 = nullptr;
    TDBEdit* DBEdit8 = nullptr;                       // driver
    TSpeedButton* b_motorista = nullptr;
    TDBText* DBText6 = nullptr;
    TDBEdit* DBEdit9 = nullptr;                       // first deliverer
    TSpeedButton* b_entregador = nullptr;
    TDBText* DBText10 = nullptr;
    TDBEdit* DBE_Entregador2 = nullptr;               // second deliverer
    TSpeedButton* b_entregador2 = nullptr;
    TDBText* DBText13 = nullptr;
    TDataSource DS_RomaneioTMP;
    TDataSource DS_ModalidadePadrao;
    TDataSource DS_UF;
    TDataSource DS_RomaneiosNaoFaturados;

    void ComboRomaneioEnter(TObject* Sender);
    void ComboRomaneioPropertiesCloseUp(TObject* Sender);
    void Q_RomaneiosNaoFaturadosBeforeOpen(TDataSet* DataSet);
    void Q_BuscaRomaneioBeforeOpen(TDataSet* DataSet);
    void Q_BuscaPedidosRomaneioBeforeOpen(TDataSet* DataSet);
    void Q_RomaneioTMPNewRecord(TDataSet* DataSet);
    void Q_RomaneioTMPAfterEdit(TDataSet* DataSet);
    void btnAdicionarClick(TObject* Sender);
    void btnRemoverClick(TObject* Sender);
    void btnOrdemUpClick(TObject* Sender);
    void btnOrdemDownClick(TObject* Sender);
    void btnGravaRomaneioClick(TObject* Sender);
    void btnCancelaRomaneioClick(TObject* Sender);
    int ContaPedidosSelecionados();
    int ContaPedidosSelecionadosRomaneio();
    Variant ObjetoCustoPedido(int pedido);
    void RenumeraOrdemCarregamento();
    void RemovePedidosSemChave();
    QString ListaPedidosRomaneio();
    void CarregaRomaneioSelecionado();
    void CarregaPermissaoUsuario();
    bool VerificaClienteInadimplente(double empresa, double cliente);
    bool ValidaModalidadeFreteRomaneio(double romaneio);
    // "Novo" in edtRomaneio: the load list is not in the database yet.
    bool RomaneioNovo() const;
    // The load list in memory has orders.
    bool RomaneioTemPedidos() const;
    // The reverse of the screen's delivery order, for companies that load the last stop first.
    void InverteOrdemCarregamento();

    // ---- transport data of the load list (U_Faturamento_Transporte.cpp)
    void b_transportadoraClick(TObject* Sender);
    void b_veiculoClick(TObject* Sender);
    void b_motoristaClick(TObject* Sender);
    void b_entregadorClick(TObject* Sender);
    void b_entregador2Click(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit7KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit8KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit9KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBE_Entregador2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit7Exit(TObject* Sender);
    void DBEdit8Exit(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void DBE_Entregador2Exit(TObject* Sender);

    // ---- Expedição tab: shipping of one order (U_Faturamento_Expedicao.cpp)
    TDBText* dbtDataPedidoExpedicao = nullptr;
    TDBText* dbtCodCategoriaPedidoExpedicao = nullptr;
    TDBText* dbtDescCategoriaPedidoExpedicao = nullptr;
    TDBText* dbtCodClientePedidoExpedicao = nullptr;
    TDBText* dbtDescClientePedidoExpedicao = nullptr;
    TDBText* dbtCodAgenteVendasPedidoExpedicao = nullptr;
    TDBText* dbtDescAgenteVendasPedidoExpedicao = nullptr;
    TDataSource DS_Pedido;
    TUpdateSQL Upd_Item_Pedido;
    void edtPedidoExpedicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnLocalizaPedidosClick(TObject* Sender);
    void Q_PedidoAfterScroll(TDataSet* DataSet);
    void Q_Item_PedidoAfterOpen(TDataSet* DataSet);
    void Q_Item_PedidoBeforePost(TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(TDataSet* DataSet);
    void btnConcluirExpedicaoClick(TObject* Sender);
    void btnEditarPedidoClick(TObject* Sender);
    void FechaPedidoExpedicao();
    // Focuses a control of the shipping tabs when it can take the focus.
    static void FocaSePossivel(TWinControl* c);

private:
    void CriaMontaRomaneio();
    void CriaTransporte();
    void CriaExpedicao();
    // The employee exits share their steps: name, then the active check.
    void SaidaFuncionario(TDBEdit* campo, const QString& campoNome, TDBText* texto, const QString& papel);
    // The header row in edit or insert state (the look-ups force it).
    bool RomaneioTMPEditando() const;
    void EditaRomaneioTMP();
    // The end of a look-up button: the chosen code (Null when cancelled: nothing) written
    // into the field's column, then the field's exit.
    void PesquisaCampoRomaneio(TDBEdit* campo, const Variant& escolhido, void (TF_Faturamento::*saida)(TObject*));
    // The usual crew and plate of the vehicle, when driver and first deliverer are empty.
    void PropoeTripulacaoVeiculo(double veiculo);
    // Steps 5 to 10 of storing, inside the store's transaction.
    void GravaCabecalhoRomaneio();
    void VinculaPedidosRomaneio();
    void AtualizaRomaneioGravado();
    void VoltaRomaneioNovo();
};

// The screen's global instance (set while it lives).
extern TFormSlot<TF_Faturamento> F_Faturamento;
