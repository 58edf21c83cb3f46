#pragma once
// TF_DigitacaoPedidoDetalhe ("Detalhe Pedido"): the modal editor of one sales order. It
// owns no order row: its opener hands it the order browser's MainTable (new order, change,
// or the billing screen's order edit), and its header fields edit that row; the record's
// rules are the browser's (orders/U_DigitacaoPedido.h), which read this screen's controls
// through IDetalhePedido.
#include "framework/bases/C_DetailGrid5.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/LiberacaoPrecoPedido.h"
#include "orders/RefaturamentoPedido.h"
#include <functional>
#include <map>
#include <memory>

class TDBEdit;
class TDBText;
class TDBMemo;
class TCheckBox;
class TButton;
class TGroupBox;
class TPageControl;
class TTabSheet;
class TStoredProc;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBTableView;
class TDBLookupComboBox;
class TDBCheckBox;
class TDBGrid;
class TcxGridDBBandedTableView;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TcxGridColumn;
class TcxGridRecord;
class TCanvas;
class TMenuItem;
class TCieloCheckout;

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5, public IDetalhePedido {
    NF_CLASS(TF_DigitacaoPedidoDetalhe, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalhe(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;

    // ---- controls
    TPanel* pnlCabecalho = nullptr;
    // The header's stacked panels, sized by ajustaPaineis.
    TPanel* Panel_Abaixo_DbEdits = nullptr;
    TPanel* Panel7 = nullptr;
    TPanel* Panel_Agente_Cliente = nullptr;
    TPanel* Panel_Categoria_Tabela_Condi_Esp = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* pnlDataEntrega = nullptr;
    TPanel* Panel_AgenteCliente = nullptr;
    TDBEdit* DBEdit1 = nullptr;   // representative
    TSpeedButton* b_representante = nullptr;
    TDBEdit* DBEdit4 = nullptr;   // client
    TSpeedButton* B_Cliente = nullptr;
    TPanel* Panel_EquipeVenda = nullptr;
    TDBEdit* dbEquipeVenda = nullptr;
    TSpeedButton* b_EquipeVenda = nullptr;
    TPanel* Panel_Secao = nullptr;
    TDBEdit* DBEdit9 = nullptr;   // commercial section
    TSpeedButton* b_secao = nullptr;
    TDBEdit* DBEdit3 = nullptr;   // category
    TSpeedButton* B_Categoria = nullptr;
    TDBEdit* DBEdit5 = nullptr;   // price table
    TSpeedButton* B_TabelaPreco = nullptr;
    TDBEdit* DBEdit6 = nullptr;   // payment condition
    TSpeedButton* B_CondicaoPagamento = nullptr;
    TDBEdit* DBEdit11 = nullptr;  // payment species
    TSpeedButton* B_EspeciePagamento = nullptr;
    TDBEdit* DBEdit12 = nullptr;  // the client's order number
    TCheckBox* CheckBox1 = nullptr;   // "Data Entrega"
    TDBEdit* AdrockDBDateTimeEdit1 = nullptr;
    TPanel* pnlNotaDevolucao = nullptr;
    TDBEdit* DBNotaDevolucao = nullptr;
    TSpeedButton* b_nota_dev = nullptr;
    TPanel* pnlNumeroReservado = nullptr;
    TPanel* pnlOrdem = nullptr;
    TGroupBox* gbSituacaoCliente = nullptr;
    TLabel* Label20 = nullptr;
    TPanel* pnlVencimentos = nullptr;
    TPanel* pnlCartao = nullptr;
    TButton* B_SolicitaCredito = nullptr;
    TGroupBox* gbConsultaSefaz = nullptr;
    TLabel* txtSituacaoConsultaSefaz = nullptr;
    TButton* btnHabilitaPedido = nullptr;
    TCheckBox* ckbDistribuicaoRede = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* Tab_Produto = nullptr;
    TTabSheet* TabSheet1 = nullptr;   // "&Descontos"
    TTabSheet* Tab_LocalEntrega = nullptr;
    TTabSheet* Tab_Exp = nullptr;
    TTabSheet* tabRemessaContaOrdem = nullptr;
    TTabSheet* TabFretes = nullptr;
    TTabSheet* tabDistribuicaoRede = nullptr;
    TTabSheet* tabComissao = nullptr;
    // The discounts: promotional, special, financial, each with its caption and "%".
    TDBEdit* DBEdit2 = nullptr;
    TDBEdit* DBEdit7 = nullptr;
    TDBEdit* DBEdit8 = nullptr;
    TLabel *Label14 = nullptr, *Label19 = nullptr, *Label15 = nullptr, *Label21 = nullptr, *Label16 = nullptr,
           *Label22 = nullptr, *Label34 = nullptr;
    // The delivery place.
    TCheckBox* check_enderecoprincipal = nullptr;
    TCheckBox* check_outro = nullptr;
    TDBLookupComboBox* DBLookupComboBox2 = nullptr;
    TSpeedButton* B_Local_Entrega = nullptr;
    TLabel *lb_bairro_local_entrega = nullptr, *lb_cidade_local_entrega = nullptr, *lb_cep_local_entrega = nullptr,
           *lb_uf_local_entrega = nullptr;
    // Freight.
    TDBEdit* edtValorFrete = nullptr;
    TDBLookupComboBox* dblkModalidadeFrete = nullptr;
    TDBCheckBox* chkCobrarFrete = nullptr;
    // Port of origin and the remittance customer.
    TDBEdit* DBEdit14 = nullptr;
    TSpeedButton* b_porto = nullptr;
    TDBEdit* DBEdit15 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ = nullptr;
    TSpeedButton* B_Adiciona = nullptr;
    TSpeedButton* B_Altera = nullptr;
    TSpeedButton* B_Exclui = nullptr;
    // The cut buttons and their item pop-up entries, for companies that cut orders.
    TSpeedButton* btnListaCortesProdutos = nullptr;
    TSpeedButton* btnCortarProdutoPedido = nullptr;
    TMenuItem* ListadeCortesdeProdutos1 = nullptr;
    TMenuItem* CortarProduto1 = nullptr;
    // The occurrence-bulletin panel (re-billing) and its item pop-up entries.
    TGroupBox* gbAdicionaItensBO = nullptr;
    TSpeedButton* B_AdicionaItens = nullptr;
    TMenuItem* IncluirProdutoBoletimOcorrencia1 = nullptr;
    TMenuItem* IncluirProdutoComposicao1 = nullptr;
    TSpeedButton* btnLiberarPrecoVenda = nullptr;
    // The mix group: the planned quantity, what is left of it and the items' price recalculation.
    TGroupBox* gbQtdeNegociadaMixProduto = nullptr;
    TDBEdit* edtQuantidadePrevista = nullptr;
    TSpeedButton* btnCalcular = nullptr;
    // "* Preço unitário venda menor que o preço mínimo permitido" under the items.
    TPanel* pnlMensagemGrid = nullptr;
    // The card transactions of the order, and the credit refresh against the head office.
    TButton* btnSituacaoPagamento = nullptr;
    TButton* btnAtualizaLimiteCredito = nullptr;
    TSpeedButton* b_Composicao = nullptr;
    // "&Fechar" while the order is open, "&Reabrir" while it is closed.
    TSpeedButton* B_FecharPedido = nullptr;
    // The order's situation text, coloured by situation.
    TDBText* txtSituacaoPedido = nullptr;
    // The store-network distribution grid: the item band and the 50 store quantities.
    TcxGrid* cxGridDistribuicaoRede = nullptr;
    TcxGridDBBandedTableView* cxGridDistribuicaoRedeDBBTV = nullptr;
    TSpeedButton* btnDestinos = nullptr;
    TcxGrid* cxGridItens = nullptr;
    TcxGridDBTableView* cxGridItensDBTV = nullptr;
    TPanel* pnlObservacoes = nullptr;
    TGroupBox* gbObsPedido = nullptr;
    TGroupBox* gbObsCorpoNota = nullptr;
    TGroupBox* gbObsExpedicao = nullptr;
    TGroupBox* gbObsFaturamento = nullptr;
    // The credit panel's client and network values.
    std::vector<TControl*> ValoresCreditoCliente, ValoresCreditoRede;

    // ---- queries
    std::unique_ptr<TQuery> Q_Item_Pedido, Q_Peso, Q_Cliente, Q_Entidade, Q_Credito_Cliente, Q_CreditoCliente,
        Q_CreditoClienteRPL, Q_Categoria, Q_LocalEntrega, Q_ItemDistribuicaoRede, Q_ValidaBotaoSolicitaCredito,
        Q_ExcluirPedido, Q_Pedidos_Dia, Q_HistoricoReentrega, Q_ModalidadePadrao, Q_VerificaTabelaPrecoCliente,
        // Holds the items' modify statement that also writes the commission (never opened).
        Q_UpdateItemPedido;
    std::unique_ptr<TStoredProc> prcAtualizaHistCreditoCliente;
    std::unique_ptr<TDataSource> DS_MainTable, DS_Observacoes, DS_Credito_Cliente, DS_Item_Pedido, DsQ_Empresa, DS_LocalEntrega,
        DS_ModalidadePadrao, DS_HistoricoReentrega, DS_ItemDistribuicaoRede;

    // ---- entry flags, in entry order
    bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
         CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true, DataEntrega_OK = true,
         QuantidadePrevista_OK = true;
    // ---- modes and progress
    bool sair = false, GravandoPedido = false, FechandoPedido = false, permiteFechar = true, exibeMensagem = true,
         modifica_item = false, inseriu = false, realiza_consulta = false, FConsultaRomaneio = false,
         necessitaAprovacao = false, v_gerado_automatico_ordem_transferencia = false, FValoresDivergentes = false;
    int FEdicaoDoRomaneio = 0;   // 1: opened by the billing screen's order edit; no new order there
    // ---- company and user settings
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido, vCota_Estoque_Segmentar;
    Variant vUtilizaReplicacaoDados = 0.0, vUtilizaLimiteCreditoRpl = 0.0;
    int limite_itens_pedido = 0;
    Variant v_codigo_pais_empresa;
    double v_total_itens_nota = 0;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false, vValidarCotaEstoqueComercial = false, vProducaoSobEncomenda = false;
    int vExigeInfPedidoCompraXML = 0, vExigeInfQtdeAuxiliar = 0;
    QString vUpdateItemPedido;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    double vcodClienteAntigo = 0, vcodClienteNovo = 0;
    QString v_UF_Cliente, vUf_Cliente;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    int especie_pagamento_cliente = 0, especie_pagamento_cliente_padrao = 0, qtd_item_expedido = 0;
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0, acrescimoMaximoPermitido = 0;
    bool validouQtde = false;
    // Waits between two tries of the credit-history update; a test replaces it.
    std::function<void(int ms)> Espera;

    // ---- opening
    void FormShow(TObject* Sender) override;
    void habilitaDataEntrega();
    void CheckBox1Click(TObject* Sender);
    // Item buttons on opening, by the billing form and the order's state.
    void HabilitaBotoesItens();
    void LarguraObservacoes();
    void RepresentanteConectado();
    // The items' modify statement: the design one, or the one that also writes the
    // commission when the company lets a line's commission change.
    void DefineAtualizacaoItens();
    // The price-table columns fill the grid unless the company prices lines on several tables.
    void ColunasTabelaPreco();
    // "Nº Itens" and "Preço Mínimo" show for tables that vary by units sold.
    void ColunasVariacaoUnidade();
    void HabilitaAgenteECliente(bool livres);
    // The cut buttons and their pop-up entries, for companies that cut orders automatically.
    void ConfiguraCortes();
    // The occurrence-bulletin panel and its entries stay hidden on opening.
    void OcultaBoletimOcorrencia();
    // A view-only opening keeps only the exit.
    void ConfiguraSomenteVisualizacao();
    // The four observation memos are editable while the order may change.
    void HabilitaObservacoes();
    // Fills the "Preço Mínimo" of every item from the price band (shown only, never saved).
    void atualizaPrecoMinimo();
    // On leaving: an open order already on a load list is closed through "&Fechar".
    void ValidaFecharAutomatico();
    // ---- the header-completion rule and the client exit's focus table
    bool CabecalhoCompleto(bool comSecao) const;
    void CompletaCabecalho(bool comSecao);
    // The control the client exit focuses: the field before the first false flag.
    QString ControleDoPrimeiroIncompleto() const;
    // ---- the store-network distribution
    double calculaTotalDistribuido(const Variant& novoValor, int coluna) const;
    // The check behind each QUANTIDADE_n column's validation: refuses a total above the item's quantity.
    void ValidaQuantidadeDistribuida(int coluna, const Variant& novoValor);
    // The validation handler of store column n (1 to 50): the same check for every column.
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_nPropertiesValidate(int coluna, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void CriaGradeDistribuicaoRede();
    bool DistribuicaoUltrapassaQuantidade(int coluna, const Variant& novoValor) const;
    std::unique_ptr<TUpdateSQL> UPD_ItemDistribuicaoRede;
    // (U_DigitacaoPedidoDetalhe_Rede.cpp) The check box shows the tab and opens the grid, or closes and hides them.
    void ckbDistribuicaoRedeClick(TObject* Sender);
    // Rows for the items without one and the stores copied to every row, then the grid and its store columns.
    void carregaDistribuicaoRede();
    void preparaDistribuicaoRede();
    // Saves an order in edit, shows the store selection, then reloads the grid.
    void btnDestinosClick(TObject* Sender);
    void cxGridDistribuicaoRedeExit(TObject* Sender);
    void Q_ItemDistribuicaoRedeAfterOpen(TDataSet* DataSet);
    // Refuses a row whose stores' total passes the item's quantity; else sets the total.
    void Q_ItemDistribuicaoRedeBeforePost(TDataSet* DataSet);
    // Writes the row at once.
    void Q_ItemDistribuicaoRedeAfterPost(TDataSet* DataSet);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_1PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_2PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_3PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_4PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_5PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_6PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_7PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_8PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_9PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_10PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_11PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_12PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_13PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_14PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_15PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_16PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_17PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_18PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_19PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_20PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_21PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_22PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_23PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_24PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_25PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_26PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_27PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_28PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_29PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_30PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_31PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_32PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_33PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_34PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_35PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_36PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_37PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_38PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_39PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_40PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_41PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_42PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_43PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_44PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_45PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_46PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_47PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_48PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_49PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_50PropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);
    // The handler of column n, as the grid's column takes it.
    std::function<void(TObject*, Variant&, QString&, bool&)> ValidacaoDistribuicaoRede(int coluna);
    void CriaEventosDistribuicaoRede();
    static constexpr int kLarguraBandaItemDistribuicao = 531;
    static constexpr int kLarguraColunaLoja = 100;
    // Shows the store selection TF_DigitacaoPedidoDetalhesRedeLojas ("Redes Lojas") for the detail
    // (its owner); it writes the chosen stores into the store columns CODIGO_CLIENTE_1 ... _50 of
    // the order's rows. Set by the unit that owns that screen.
    static std::function<void(TF_DigitacaoPedidoDetalhe&)> MostraLojasRede;
    // ---- the re-billing of returned goods (U_DigitacaoPedidoDetalhe_Refaturamento.cpp)
    void CriaRefaturamento();
    // Saves the order onto its load list, then adds the bulletin's products still to re-bill.
    void B_AdicionaItensClick(TObject* Sender);
    // Replaces the current item by its composition's products.
    void b_ComposicaoClick(TObject* Sender);
    // The return invoice's lookup, its check on leaving the field, and F3.
    void b_nota_devClick(TObject* Sender);
    void DBNotaDevolucaoExit(TObject* Sender);
    void DBNotaDevolucaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // A re-billed item within the customer's limits adds its value to the order's total.
    void Q_IncluirItemRefaturamentoBeforePost(TDataSet* DataSet);
    // Writes the item at once.
    void Q_IncluirItemRefaturamentoAfterPost(TDataSet* DataSet);
    void ReabreItensDoPedidoRefaturado();
    std::unique_ptr<TQuery> Q_boletim_ocorrencia_dev_item, Q_IncluirItemRefaturamento, Q_Composicao;
    std::unique_ptr<TStoredProc> spQuantidadeRefaturar;
    std::unique_ptr<TUpdateSQL> UpdQ_Item_Refaturado;
    // The bulletin and the load-list routines of a running re-billing; null outside one.
    static IRefaturamentoPedido* ContextoRefaturamento;
    // ---- the item grid (U_DigitacaoPedidoDetalhe_Grade.cpp)
    void CriaEventosGradeItens();
    // The same as "Altera Itens Pedido".
    void cxGridItensDBTVDblClick(TObject* Sender);
    // Red for a cancelled item, green for one cut to nothing; red with the grid's message for a
    // price below the minimum when the user may release prices; white on blue when selected.
    void cxGridItensDBTVCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                       bool& ADone);
    // Over a data cell of "Nº Itens": remembers the record and gives the column's hint.
    void cxGridItensDBTVMouseMove(TcxGridColumn* AItem, TcxGridRecord* ARecord, QString& AHintText);
    void cxGridItensDBTVMouseLeave(TObject* Sender);
    int FRegistroDicaItens = -1;
    // The value cut (not rounded) to n decimals.
    static double truncaValor(int n, double valor);
    // ---- the cut and payment-history screens, the credit refresh (U_DigitacaoPedidoDetalhe_Cortes.cpp)
    // The cut list, then the items, the weight and the credit again.
    void btnListaCortesProdutosClick(TObject* Sender);
    // The cut of the current item unless it is being shipped, then the items, the weight and the credit again.
    void btnCortarProdutoPedidoClick(TObject* Sender);
    // The card's payment-transaction history of the order.
    void btnSituacaoPagamentoClick(TObject* Sender);
    // Asks, then reads the customer's credit again, synchronised with the head office once more when the user says so.
    void btnAtualizaLimiteCreditoClick(TObject* Sender);
    void CriaComandosCortes();
    // The screens these commands open live in units of their own, which set these: each
    // creates its form owned by the detail, shows it modally and releases it, also on an error.
    // TF_DigitacaoPedidoListaCortesProdutos ("Lista de Cortes de Produtos").
    static std::function<void(TF_DigitacaoPedidoDetalhe&)> MostraListaCortesProdutos;
    // TF_DigitacaoPedidoCorteProduto ("Cortar Produto do Pedido").
    static std::function<void(TF_DigitacaoPedidoDetalhe&)> MostraCorteProduto;
    // TF_HistoricoTransacaoPagamento ("Histórico Transação Pagamento"), given the order's key through SetSequencialPedido.
    static std::function<void(TF_DigitacaoPedidoDetalhe&, double sequencialPedido)> MostraHistoricoTransacaoPagamento;
    // ---- the tabs and the commission tab
    void PageControl1Change(TObject* Sender);
    void CriaComissaoItens();
    // The commission of the order's items; an order without items shows none.
    void AbreComissaoItens();
    void Q_ItemComissaoAfterOpen(TDataSet* DataSet);
    std::unique_ptr<TQuery> Q_ItemComissao;
    std::unique_ptr<TDataSource> DS_ItemComissao;
    TcxGrid* cxGridComissao = nullptr;
    TcxGridDBTableView* cxGridComissaoDBTV = nullptr;

    // ---- client and commercial terms
    void B_ClienteClick(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit6Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void DBEdit11Exit(TObject* Sender);
    void B_CategoriaClick(TObject* Sender);
    // The categories offered by FILTRO_CATEGORIA_PEDIDO ("Código", "Descrição", "Padrão", the
    // category's own default, "Tipo"), defaults first; the lookup keeps active ones of the company.
    static QString ListaCategorias(int filtro, bool ativasDaEmpresa);
    // The client's default category: the only candidate, or the first when it is a default.
    void CategoriaPadraoCliente(bool alterado);
    // The client exit's steps (DBEdit4Exit runs them in order).
    void ConfereClienteDoRepresentante(double representante, double regiao);
    void PreencheClienteDoPedido();
    void RegiaoVendaPadraoCliente(double cliente, double regiao);
    void TabelaPrecoPadraoCliente(double cliente, double representante, bool alterado);
    void CondicaoPagamentoPadraoCliente(double cliente, bool alterado);
    void EspecieCobrancaDoCadastro();
    void EspecieCobrancaDaCondicao(double cliente);
    void ConcluiCabecalhoCliente();
    void ConfereClienteAtivo();
    // Key 2 of the hand-over table holds the agent's sales regions (0 when it has none).
    static void RegioesDoRepresentante(double representante);
    void B_TabelaPrecoClick(TObject* Sender);
    void B_CondicaoPagamentoClick(TObject* Sender);
    void B_EspeciePagamentoClick(TObject* Sender);
    // The price tables offered for the order: kind "L" the lookup's, "P" the product detail's.
    QString alimentaSqlTabelaPreco(const QString& tipo) const;
    // F3 in a header field presses its lookup button when it is enabled.
    void ConsultaF3(Word Key, TSpeedButton* botao);
    void DBEdit3KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, B_Categoria); }
    void DBEdit5KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, B_TabelaPreco); }
    void DBEdit6KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, B_CondicaoPagamento); }
    void DBEdit11KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, B_EspeciePagamento); }
    void DBEdit12Exit(TObject* Sender);
    // A price-table number is valid for a condition: 'CA' lists it, 'CO' prices it, 'UN' takes any.
    bool TabelaValidaParaCondicao(const QString& numeroTabela, double sequencialCondicao) const;
    // The client exit's address checks of the entity and of the client.
    void ConfereEnderecosCliente(double cliente);

    // ---- credit and limits
    // The client's credit situation, refreshed (the routine the credit Part names
    // AtualizaSituacaoCredito; the screen's other half calls it atualizaCreditoCliente).
    void AtualizaSituacaoCredito();
    void atualizaCreditoCliente() { AtualizaSituacaoCredito(); }
    bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) override;
    bool UltrapassouLimitePedido(double valorPendente) override;
    // For customers limited by day: the day's other orders and this one pass the day limit.
    bool UltrapassouLimiteDia(double valorPendente);
    // True when the order was below the minimum and the user chose to leave it (its items
    // deleted): the leaving is then settled; false when the check had nothing to settle.
    bool ValidaValorMinimoPedido();
    // The minimum-value check as the save and closing commands run it.
    bool validaPedidoMinimo();
    void HabilitaCondicaoPagamento();
    double QuantidadeItensPedido(double seqPedido);
    bool ValidaTabelaPreco();
    static double Truncar(double Valor);
    void ExibeLimitesRede();
    void AjustaPainelSituacaoCliente();

    // ---- agent, customer and sales team
    void b_representanteClick(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, b_representante); }
    // The customer's data, its region and, when it has only one there, its agent.
    void carregaCliente();
    void b_EquipeVendaClick(TObject* Sender);
    void dbEquipeVendaExit(TObject* Sender);
    void dbEquipeVendaKeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, b_EquipeVenda); }
    void DBEdit4Enter(TObject* Sender);
    void Q_ClienteAfterOpen(TDataSet* DataSet);

    // ---- delivery, section, port, remittance and the category's tabs
    void AdrockDBDateTimeEdit1Enter(TObject* Sender);
    void AdrockDBDateTimeEdit1Exit(TObject* Sender);
    void check_enderecoprincipalClick(TObject* Sender);
    void check_outroClick(TObject* Sender);
    void B_Local_EntregaClick(TObject* Sender);
    void DBLookupComboBox2CloseUp(TObject* Sender);
    void DBLookupComboBox2Exit(TObject* Sender) { DBLookupComboBox2CloseUp(Sender); }
    void Q_HistoricoReentregaBeforeOpen(TDataSet* DataSet);
    void b_secaoClick(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void DBEdit9KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, b_secao); }
    void b_portoClick(TObject* Sender);
    void DBEdit14Exit(TObject* Sender);
    void DBEdit14KeyDown(TObject*, Word& Key, TShiftState) { ConsultaF3(Key, b_porto); }
    void SpeedButton4Click(TObject* Sender);
    void DBEdit15Exit(TObject* Sender);
    // The remittance customer's lookup answers F3 whether or not its button is enabled.
    void DBEdit15KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void configuraAbasCategoria();
    void configuraNumeroReservado();
    void verificaOrdemTransferencia(double sequencialPedido);
    void bloqueiaPedidoTransferencia();

    // ---- discounts, price tables and the maximum price
    void Visualiza_Descontos();
    // Refuses (aborting the item's post) a unit price above the released or maximum price.
    void validaPrecoMaximo(double precoUnitario, double precoTabela, double precoLiberado, double precoMaximo);
    // Rounds to n decimals (2 or 4); an exact half goes to the even neighbour.
    static double arredondaValor(int n, double valor);

    // ---- collection kind, freight, SEFAZ switch and the credit request
    void FormActivate(TObject* Sender) override;
    double buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria, double codigoCliente,
                                      double codigoEmpresa);
    // The default collection kind (above) of the order's condition, the category and client
    // fields' numbers and the order's company, with its description (and, with
    // `comParcela`, its minimum instalment) written into the order, the field locked.
    void AplicaEspecieCobrancaPadrao(bool comParcela);
    void dblkModalidadeFreteCloseUp(TObject* Sender);
    void cxDBCheckBox1PropertiesChange(TObject* Sender);
    void buscaModalidadeFretePadrao();
    bool ativaConsultaSEFAZ(double categoriaPedido) override;
    void B_SolicitaCreditoClick(TObject* Sender);
    void Q_CategoriaAfterOpen(TDataSet* DataSet);
    // True when the customer requires its purchase-order number and the order has it;
    // false when the check does not apply; refuses (aborting) when the number is missing.
    bool validaPedidoCliente();
    QString buscaEquipeVenda(double codigoRepresentante);
    void PropoeEquipeVenda(double codigoRepresentante);
    bool permiteAlterarPedidoCliente();
    void ajustaPaineis();

    void btnHabilitaPedidoClick(TObject* Sender);
    // The release reason in the customer's history.
    void gravaOcorrenciaCliente(const QString& historico, double codigoCliente);

    // ---- IDetalhePedido: what the record's rules read and set
    bool NumeroReservadoVisivel() const override;
    bool NotaDevolucaoVisivel() const override;
    bool AbaExportacaoVisivel() const override;
    int ItensPedido() const override;
    bool TabelaPrecoHabilitada() const override;
    bool DataEntregaMarcada() const override;
    bool EstaGravandoPedido() const override { return GravandoPedido; }
    int EspeciesPagamentoCliente() const override { return especie_pagamento_cliente; }
    double PromocionalAte() const override { return promocional_ate; }
    double EspecialAte() const override { return especial_ate; }
    double FinanceiroAte() const override { return financeiro_ate; }
    bool ModificaItem() const override { return modifica_item; }
    void DefineCategoriaOK(bool ok) override { Categoria_OK = ok; }
    Variant LocalEntrega() const override;
    void MostraSituacaoSefaz(const QString& texto, bool habilita) override;
    void MostraSituacaoSefazRemessa(bool negativado) override;
    bool Foco(const QString& controle) override;
    void MostraPagina(int indice) override;
    void HabilitaEspecieCobranca() override;
    void MarcaDataEntrega() override;
    void DesabilitaTabelaPreco() override;
    void HabilitaAgente() override;
    void CancelaEFecha() override;

    // ---- order lines: the item query's update, the price band and the item handlers
    // (U_DigitacaoPedidoDetalhe_Itens.cpp); a line is keyed in TF_DigitacaoPedidoDetalheProduto.
    std::unique_ptr<TUpdateSQL> UpdQ_Item_Pedido;
    std::unique_ptr<TQuery> Q_PPL_TABELA_PRECO, Q_CALCULA_FATOR, Q_TipoComissao, Q_PercentualAgente, Q_VerificaExpedicao, Q_Valor,
        Q_LogoAnaliseCredito;
    int sequencial_linha = 0;              // the product line of the product last entered in the dialog
    double old_sequencial_produto = 0;     // the product of the item being posted or deleted
    double vIndiceDolar = 0;               // the currency index of the order's price table (country 5860)
    // Builds the item query's statements and update and binds the item events and buttons.
    void CriaItensPedido();
    // False for an order that may no longer change: copied, closed, billed, re-billed outside
    // the re-billing, cancelled without stores' orders, shown from another screen, or sealed.
    bool alterarPedido();
    // Enables the item commands for the current item by the order's state and the billing form.
    void Q_Item_PedidoAfterScroll(TDataSet* DataSet);
    // False, after telling the user, when the item already has lots shipped.
    bool permiteCortarItem(const QString& nome, double sequencialItemPedido);
    void B_AdicionaClick(TObject* Sender);
    void B_AlteraClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    void Q_Item_PedidoBeforeOpen(TDataSet* DataSet);
    void Q_Item_PedidoAfterOpen(TDataSet* DataSet);
    void Q_Item_PedidoAfterInsert(TDataSet* DataSet);
    void Q_Item_PedidoBeforePost(TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(TDataSet* DataSet);
    void Q_Item_PedidoBeforeDelete(TDataSet* DataSet);
    // A new item is refused for a customer blocked at SEFAZ and, on a mix table, without the planned quantity.
    void Q_Item_PedidoBeforeInsert(TDataSet* DataSet);
    // The deletion is written at once; the payment condition and the credit follow the items left.
    void Q_Item_PedidoAfterDelete(TDataSet* DataSet);
    void Q_PesoAfterOpen(TDataSet* DataSet);
    void Q_Credito_ClienteAfterOpen(TDataSet* DataSet);
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void ValidaIndiceDolar();
    // Opens the price band of a product for the order's terms (arguments in the band's order).
    void consultaPrecoTabela(double tabela, double produto, double empresa, double cliente, double condicao, double linha,
                            double regiao, double representante, double especie, double secao, double peso,
                            double quantidadePrevista, double item, double campanha, const TDateTime& data);
    // The product dialog reads the order's currency index: the first foreign currency of 5860.
    bool ValorEmMoedaEstrangeira() const;

    // ---- closing, reopening and the situation (U_DigitacaoPedidoDetalhe_Fechamento.cpp)
    void B_FecharPedidoClick(TObject* Sender);
    void fechaPedido();
    void reabrePedido();
    void atualizaCorSituacaoPedido();
    // The situation texts from the stored order, then its colour and the screen's locks.
    void atualizaSituacao();
    std::unique_ptr<TQuery> Q_BuscaSituacao;
    // Enables or locks the screen by the order's state; an error leaves it as reached so far.
    void habilitaTelaSituacao();
    bool possuiPedidosDistribuidos();
    bool pedidoOrigemDistribuicao();
    void liberaObservacoesDistribuicao();
    // Saves a changed delivery date at once on an order that cannot be closed.
    void AdrockDBDateTimeEdit1PropertiesChange(TObject* Sender);
    // ---- the card payment link (U_DigitacaoPedidoDetalhe_Cartao.cpp)
    // Creates the payment link of an order paid by card through the checkout; saves the order first.
    void GeraSuperLinkCartao();
    // Deletes the order's payment link while nothing was paid through it; returns false.
    bool ExcluiSuperLinkCartao();
    std::unique_ptr<TQuery> Q_EspecieCobranca;
    // A checkout client for one call; a test puts its own in place.
    static std::function<std::unique_ptr<TCieloCheckout>()> CriaCheckoutCielo;
    // ---- the product mix and the price release (U_DigitacaoPedidoDetalhe_Mix.cpp)
    // The initial state; the price-release screens are created with the detail.
    void FormCreate(TObject* Sender) override;
    // Frees the price-release screens.
    void FormDestroy(TObject* Sender);
    // Shows the mix group by the mix table and the order's state.
    void atualizaMixProduto();
    void edtQuantidadePrevistaExit(TObject* Sender);
    // Rewrites every item's price from the mix's minimum prices, all items or none.
    void btnCalcularClick(TObject* Sender);
    // Opens the price release of the current item: its existing release for change, else a new one.
    void btnLiberarPrecoVendaClick(TObject* Sender);
    // What is left of the planned quantity: the planned less the items' whole total, never below 0.
    static double RestanteMixProduto(double prevista, double totalItens);
    std::unique_ptr<TQuery> Q_LiberacaoPreco;
    std::unique_ptr<ILiberacaoPrecoPedido> LiberacaoPreco;
    // Creates the price-release screens for a detail; set by the unit that owns them.
    static std::function<std::unique_ptr<ILiberacaoPrecoPedido>(TF_DigitacaoPedidoDetalhe&)> CriaLiberacaoPrecoPedido;
    // ---- saving, the next order and leaving
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // Saves the order and puts it back into edit.
    void GravaEVoltaEdicao();

    // The browser whose MainTable this screen edits.
    TF_DigitacaoPedido& Pedidos() const;
    // The order's items, then its weight, from the database again (the items' currency index
    // as bound before).
    void ReabreItensEPeso();
    void ReabreItens();

private:
    TQuery& Pedido() const { return *MainTable; }
    // The opening's steps (FormShow runs them in order).
    void AbreObservacoesPedido();
    void IniciaIndicadoresAbertura();
    void ExibeAbaExportacao();
    void LeParametrosAbertura();
    void IniciaIndicadoresEntrada();
    void ExibePedidoAberto(bool novo);
    void ExibeLocalEntregaPedido();
    void AplicaVariacaoTabela(const TDataSet& tabela);
    void AbreItensPedido();
    void LeEspeciePagamentoCliente();
    void ExibeFretePedido();
    void ExibeConsultaSefaz();
    void LeLimitesItens();
    void ExibeNotaDevolucao(bool novo);
    void ExibeLiberacaoPrecoVenda();
    void ExibeDistribuicaoRede();
    void ExibeSolicitacaoCredito();
    void ExibeHistoricoReentrega();
    void AtualizaTelaAposFechamento();
    void AvisaDistribuicaoRede();
    void AbreSituacaoPedido();
    void CriaSituacaoPedido();
    void CriaMixProduto();
    void CriaLinkCartao();
    void AbreEspecieCobrancaPedido();
    bool EspecieIntegradaCheckout() const;
    // Saves the order when it may still change, else drops its edit; either way back into edit.
    void GravaOuCancelaEVoltaEdicao();
    bool CabecalhoDoItemCompleto() const;
    TLiberacaoTelaPedido DadosLiberacaoItem() const;
    void MarcaBoletimPendenteRefaturamento();
    // "PL" for made-to-order items when that production is in use, else "ES".
    QString SituacaoProducaoFechamento() const;
    void HabilitaTelaPorSituacao();
    void EditaQuantidadesDistribuicao(bool editavel);
    // "Fechar o pedido?" for an order on no load list; Yes closes it.
    void PerguntaFechamento();
    // A re-billed order with an item of no price: false when the user keeps the screen;
    // true when there is none or the order was deleted.
    bool SaiSemItemSemPreco();
    bool Inserindo() const;
    bool Editando() const;
    void HabilitaCampo(TWinControl* campo, TControl* botao, bool habilita);
    void AtualizaHistoricoCredito(double cliente, double empresa);
    // Set while one delivery-place box moves the other, so that the other's click does not answer back.
    bool trocandoEndereco_ = false;
    // The minimum price each item row shows, by its record (filled by atualizaPrecoMinimo).
    std::map<int, QString> precoMinimoItens_;
    void VerificaAgenteRegiao();
    void VerificaAgenteEquipe();
    void PreencheAgente();
    void FocaClienteOuPainel();
    void AbreLocalEntrega(double sequencialLocal, int localEntrega);
    void MostraLocalEntrega();
    // A discount field with its two labels shown or hidden, and enabled or not.
    static void MostraDesconto(TDBEdit* campo, TLabel* rotulo, TLabel* porcento, bool visivel, bool habilitado);
    void GravaDesconto(const char* coluna, const Variant& valor, bool faturado);
};
