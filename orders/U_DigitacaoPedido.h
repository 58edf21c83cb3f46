#pragma once
// TF_DigitacaoPedido: the sales-order browser. Its MainTable is the order record
// wherever an order is edited (the order detail screen, the billing screen's order
// edit): the defaults of a new order, the ordered checks of every save, the screen
// state after a save and the reserved NF-e number rows live in its record events.
//
// The billing screen creates the browser hidden: FormCreate runs and FormShow does
// not, so everything the record needs is prepared by the constructor and FormCreate.
#include "framework/bases/C_EntryGrid5.h"
#include "platform/core/Variant.h"
#include "platform/core/Component.h"
#include <functional>
#include <memory>
#include <vector>

class TQuery;
class TUpdateSQL;
class TLabel;
class TPanel;
class TGroupBox;
class TcxComboBox;
class TcxTextEdit;
class TcxDateEdit;
class TcxCheckBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TcxCustomGridTableView;
class TcxGridRecord;
class TcxGridTableDataCellViewInfo;
class TCanvas;
class TButton;
class TF_SEFAZ;
class TF_DigitacaoPedidoDetalhe;

// The route-planner link of an order (0 when it has none).
struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
};

// What the order's record rules read and set on the order detail screen. The detail
// screen implements it over its controls; without a detail screen the browser uses
// one that shows no panel and focuses nothing, so the rules run from any caller.
class IDetalhePedido {
public:
    virtual ~IDetalhePedido() = default;
    // Panels and tabs the category shows.
    virtual bool NumeroReservadoVisivel() const = 0;   // pnlNumeroReservado
    virtual bool NotaDevolucaoVisivel() const = 0;     // pnlNotaDevolucao
    virtual bool AbaExportacaoVisivel() const = 0;     // Tab_Exp
    virtual int ItensPedido() const = 0;               // rows of Q_Item_Pedido
    virtual bool TabelaPrecoHabilitada() const = 0;    // B_TabelaPreco
    virtual bool DataEntregaMarcada() const = 0;       // CheckBox1 "Data Entrega"
    // State fields of the detail screen.
    virtual bool EstaGravandoPedido() const = 0;
    virtual int EspeciesPagamentoCliente() const = 0;
    virtual double PromocionalAte() const = 0;
    virtual double EspecialAte() const = 0;
    virtual double FinanceiroAte() const = 0;
    virtual bool ModificaItem() const = 0;
    virtual void DefineCategoriaOK(bool ok) = 0;
    // Key of the delivery place chosen in DBLookupComboBox2 (SEQUENCIAL_LOCAL_ENTREGA of
    // the current row of Q_LocalEntrega); Null when the list has no key value.
    virtual Variant LocalEntrega() const = 0;
    // Routines of the detail screen.
    virtual bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) = 0;
    virtual bool UltrapassouLimitePedido(double valorPendente) = 0;
    virtual bool ativaConsultaSEFAZ(double categoria) = 0;
    // txtSituacaoConsultaSefaz shows `texto`; btnHabilitaPedido is enabled by `habilita`.
    virtual void MostraSituacaoSefaz(const QString& texto, bool habilita) = 0;
    virtual void MostraSituacaoSefazRemessa(bool bloqueado) = 0;
    // Focus moves by control name (DBEdit1, DBEdit3, DBEdit11, DBEdit14, dbEquipeVenda,
    // DBNotaDevolucao, AdrockDBDateTimeEdit1, Panel_AgenteCliente, PageControl1): only
    // when the control can take the focus; false when it could not.
    virtual bool Foco(const QString& controle) = 0;
    virtual void MostraPagina(int indice) = 0;         // PageControl1
    virtual void HabilitaEspecieCobranca() = 0;        // DBEdit11 enabled, clWhite
    virtual void MarcaDataEntrega() = 0;               // CheckBox1 ticked
    virtual void DesabilitaTabelaPreco() = 0;          // DBEdit5 and B_TabelaPreco
    virtual void HabilitaAgente() = 0;                 // DBEdit1 enabled
    // TF_DetailGrid5::Cancela and close: the detail's edits are discarded.
    virtual void CancelaEFecha() = 0;
};

class TF_DigitacaoPedido : public TF_EntryGrid5 {
    NF_CLASS(TF_DigitacaoPedido, TF_EntryGrid5)
public:
    explicit TF_DigitacaoPedido(TComponent* owner = nullptr);
    ~TF_DigitacaoPedido() override;

    // ---- queries of the record
    std::unique_ptr<TQuery> Q_Observacoes;
    std::unique_ptr<TUpdateSQL> UPD_Observacoes;
    std::unique_ptr<TDataSource> DS_Observacoes;
    std::unique_ptr<TQuery> Q_Empresa;
    std::unique_ptr<TQuery> Q_Parametros;
    std::unique_ptr<TQuery> Q_VerificaPermissao;
    std::unique_ptr<TQuery> Q_EspecieCobranca;
    std::unique_ptr<TQuery> Q_AcordoComercial;
    std::unique_ptr<TQuery> Q_ItemPedido;
    std::unique_ptr<TDataSource> DS_ItemPedido;
    TF_SEFAZ* F_SEFAZ = nullptr;

    // ---- the search panel and the list
    TPanel* pnlPesquisa = nullptr;
    TcxComboBox* ComboEmpresa = nullptr;
    TcxComboBox* ComboCampo = nullptr;
    TcxComboBox* ComboOperador = nullptr;
    TcxTextEdit* Word_Search = nullptr;
    TSpeedButton* btnPesquisaCampo = nullptr;   // the lookup of the customer, team or region field
    TLabel* lbCliente = nullptr;
    TLabel* lbEquipeVendas = nullptr;
    TLabel* lbRegiaoVenda = nullptr;
    TLabel* lblEqpVenda = nullptr;
    TLabel* lbPeriodo = nullptr;
    TLabel* lblA = nullptr;
    TcxComboBox* ComboTipoData = nullptr;
    TcxComboBox* ComboPeriodo = nullptr;
    TPanel* pnData = nullptr;
    TcxDateEdit* Data = nullptr;
    TcxDateEdit* DataFinal = nullptr;
    TPanel* pnl_aguardando_liberacao_preco = nullptr;
    TcxCheckBox* cb_somente_aguardando_liberacao = nullptr;
    TGroupBox* gbSituacoes = nullptr;
    TcxCheckBox* cbSituacoes = nullptr;
    TcxCheckBox* cbIncompletos = nullptr;
    TcxCheckBox* cbPendentes = nullptr;
    TcxCheckBox* cbAprovados = nullptr;
    TcxCheckBox* cbEmExpedicao = nullptr;
    TcxCheckBox* cbFaturados = nullptr;
    TcxCheckBox* cbCancelados = nullptr;
    TcxCheckBox* cbReprovados = nullptr;
    TcxCheckBox* cbExpedidos = nullptr;
    TPanel* pnlProducaoEncomenda = nullptr;
    TcxCheckBox* ckbProducaoSobEncomenda = nullptr;
    TcxCheckBox* ckbProducaoSobEncomendaPlanejamento = nullptr;
    TcxCheckBox* ckbProducaoSobEncomendaProduzindo = nullptr;
    TcxCheckBox* ckbProducaoSobEncomendaFinalizado = nullptr;
    TcxCheckBox* ckbProducaoSobEncomendaEstoque = nullptr;
    TcxGrid* grd_Pedido = nullptr;
    TcxGridDBBandedTableView* view_Pedido = nullptr;
    TcxGridDBTableView* view_ItemPedido = nullptr;

    // ---- commands
    TSpeedButton* B_Carregamento = nullptr;
    TSpeedButton* B_Cancela = nullptr;
    TSpeedButton* B_MoverPedido = nullptr;
    TButton* b_SelecionarTodos = nullptr;
    TButton* b_DesmarcarTodos = nullptr;
    TButton* b_InverterSelecao = nullptr;
    TButton* btnExportaExcel = nullptr;
    TButton* b_Expandir = nullptr;
    TButton* b_Retrair = nullptr;
    TButton* cxButton1 = nullptr;
    TMenuItem* Localiza1 = nullptr;   // pop-up entries of the search and the stock balance
    TMenuItem* Estoque1 = nullptr;

    // ---- browser state the record reads
    bool vSelecao = false;
    bool vValidouDuplicidadePedido = false;
    bool validarGravacaoPedido = false;
    int v_controla_numeracao_pedido = 0;
    QString vFiltro_digitacao_pedido;
    QString origem;
    double CODIGO_CLIENTE_REFATURAMENTO = 0;
    double codigo_agente = 0;
    bool vExibirQtdeNegociadaMixProduto = false;
    bool vQtdeNegociadaPorItem = false;
    double CodigoIndicePreco = 0; // the price index the item screens share
    QString Log;
    QString MainTableOriginal;
    QString SqlItemPedido;
    // The company combo's key.
    double CodigoEmpresa = 0;
    int vGerarRomaneioPedido = 0;
    QString vCalculoFaturamento;
    bool ChamadaTelaDetalhe = false;
    bool altera = false, novo = false;   // which detail command is running
    // Who accepted the order into a load list and when (the overdue-customer check).
    QString usuarioInclusaoRomaneio;
    TDateTime dataInclusaoRomaneio;
    int ProcessoSimplificadoExpedicaoManual = 0;
    // The open detail screen's controls; nullptr: none open.
    IDetalhePedido* Detalhe = nullptr;
    // The registration query; by default ConsultaCNPJ of F_SEFAZ. Its reply XML goes to
    // the occurrence row.
    std::function<int(const QString& cnpj, const QString& uf, double empresa, QString& xml)> ConsultaCadastro;

    // ---- operations other screens call
    QString EqpVenda() const;
    QString RegVenda() const;
    void ajustaOrigemRefaturamento(TDataSet& DataSet);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();
    QString consultaSituacaoSEFAZCliente(double cliente, double empresa);
    void ConsultaClienteNotaRemessaSituacaoSEFAZ();
    void carregaItensPedidos();
    void geraRegistroNumeroReservado();
    TDateTime somaDiasUteis(int N, TDateTime D);
    void Registra_Log_Norva(QString& Log, const QString& Action, const QString& Form);
    // Reopens the company, parameters and rights queries for CodigoEmpresa.
    void AbreParametrosEmpresa();

    // ---- load lists and customer checks
    bool ValidaTipoFretePedidoRomaneio(double romaneio);
    bool validaClienteInadimplenteRomaneio(double empresa, double cliente);
    void setFiltroDigitacaoPedido(const QString& filtro) { vFiltro_digitacao_pedido = filtro; }
    // The detail screen opens view-only while set (or in the consultation mode "CO").
    static void visualizaPedido(bool somenteVisualiza);
    static bool PedidoSomenteVisualizacao();

    // ---- commands and the grid
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    // The refusal of a change under the user's rights ("" when he may change the order).
    QString RecusaAlteracao() const;
    void view_PedidoFocusedRecordChanged();
    void view_PedidoCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                   bool& ADone);
    // The footer's order count: " Pedidos" after it, nothing for "0".
    static QString TextoQuantidadePedidos(const QString& contagem);
    void marcaPedidos(int valor);
    void invertePedidosMarcados();
    void Word_SearchExit(TObject* Sender);
    void btnPesquisaCampoClick(TObject* Sender);
    // The companies the user may work in, in ComboEmpresa; choosing one searches again.
    void CarregaEmpresas();
    void ComboEmpresaCloseUp(TObject* Sender);
    std::vector<double> EmpresasCombo;
    void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void cxButton1Click(TObject* Sender);
    // The text colour of a situation's box; the row colour of the grid.
    TColor CorSituacao(const QString& situacao) const;
    // Creates the detail screen for a command; a test replaces how it is shown.
    std::function<void(TF_DigitacaoPedidoDetalhe& detalhe, bool novoPedido)> MostraDetalhe;

    // ---- cancellation, move and deletion
    void B_CancelaClick(TObject* Sender);
    void Cancela_Pedido(double pedido);
    void verificaPedidoTemRoteirizador(int empresa, int pedido, TRetornoPedido& retorno);
    void B_MoverPedidoClick(TObject* Sender);
    void B_CarregamentoClick(TObject* Sender);
    void B_PrintClick(TObject* Sender) override;
    void B_Pesquisa_PrincipalClick(TObject* Sender);
    void excluiPedido(int empresa, int pedido);
    void excluiPedidoRoteirizador(int empresa, int idRoteirizadorPedido);
    void excluiIntegracao(int empresa, int pedido);

    // ---- the search
    void B_LocalizaClick(TObject* Sender) override;
    void BuscaPermissaoUsuario();
    void reabrePedidos();
    int contaPedidosMarcados() const;
    void habilitaFiltrosPeriodo(bool habilita);
    void ComboCampoCloseUp(TObject* Sender);
    void ComboPeriodoChange(TObject* Sender);
    void Word_SearchChange(TObject* Sender);
    void cbSituacoesClick(TObject* Sender);
    void verificaTodasSituacoes();
    void ckbProducaoSobEncomendaClick(TObject* Sender);
    void verificaTodasProducaoEncomenda(TcxCheckBox* clicado);
    // The first and last day of a period of ComboPeriodo, counted from today; the
    // personal period is the one typed in Data and DataFinal.
    struct TPeriodo {
        TDateTime inicio, fim;
    };
    static TPeriodo PeriodoPesquisa(int indice, TDateTime hoje, TDateTime inicial, TDateTime final_);
    // The situation boxes in the order their values are listed.
    std::vector<TcxCheckBox*> CaixasSituacao() const;
    std::vector<TcxCheckBox*> CaixasProducao() const;

    // ---- record events
    void MainTableAfterInsert(TDataSet* DataSet);
    void MainTableNewRecord(TDataSet* DataSet);
    void MainTableBeforeEdit(TDataSet* DataSet);
    void MainTableBeforePost(TDataSet* DataSet);
    void MainTableAfterPost(TDataSet* DataSet);
    void MainTableAfterCancel(TDataSet* DataSet);
    void MainTableBeforeDelete(TDataSet* DataSet);
    void MainTableAfterOpen(TDataSet* DataSet);
    void MainTableAfterScroll(TDataSet*) {}
    void Q_ObservacoesAfterPost(TDataSet* DataSet);

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    bool vTelaMostrada = false;   // FormShow ran: the browser is a screen, not another's record

    // The checks of a save, in their order; each refuses by exception.
    struct TPassoGravacao {
        int numero;
        void (TF_DigitacaoPedido::*executa)();
    };
    static const std::vector<TPassoGravacao>& PassosGravacao();

    // The detail in use: the open one or the empty stand-in.
    IDetalhePedido& DetalheAtual();

    // Steps of MainTableBeforePost (public for the table of steps).
    void ValidaCategoria();            // 1
    void DefineTipoFrete();            // 2
    void ValidaGrupoIcmsItens();       // 3
    void ValidaEnderecoEntidade();     // 4
    void ValidaEnderecoCliente();      // 5
    void DefineRegiaoVenda();          // 6
    void ValidaNumeroReservado();      // 7
    void ValidaRegiaoUsuario();        // 8
    void ValidaEquipeVenda();          // 9
    void DefineAgente();               // 10
    void ValidaDuplicidadeEntrega();   // 11
    void ValidaClienteBloqueado();     // 12
    void ValidaClienteRemessaBloqueado(); // 13
    void ValidaClienteRepresentante(); // 14
    void DefineTabelaPreco();          // 15
    void ValidaTabelaBloqueada();      // 16
    void ValidaTabelaRepresentante();  // 17
    void DefineCondicaoPagamento();    // 18
    void ValidaCondicaoCliente();      // 19
    void ValidaParcelasCondicao();     // 20
    void ValidaCondicaoTabela();       // 21
    void ValidaEspecieCobranca();      // 22
    void ValidaRegrasRegiao();         // 23
    void ValidaCategoriaPermitida();   // 24
    void ValidaClienteAgenteEntidade(); // 25
    void ValidaAlmoxarifadoTerceiro(); // 26
    void ValidaCategoriaExpedicao();   // 27
    void ValidaLimiteCredito();        // 28
    void ValidaLimitePedido();         // 29
    void ValidaDescontosMaximos();     // 30
    void DefineLocalEntrega();         // 31
    void ValidaSecaoComercial();       // 32
    void ValidaSuframa();              // 33
    void ValidaPedidoAgrupado();       // 34
    void ValidaPedidoFaturado();       // 35
    void ValidaPortoExportacao();      // 36
    void AtualizaSefazCliente();       // 37
    void AtualizaSefazRemessa();       // 38
    void DefineOrigem();               // 39
    void ValidaEquipeRefaturamento();  // 40
    void DefineAcordoComercial();      // 41
    void ValidaNotaDevolucao();        // 42
    void DefineSetorVenda();           // 43
    void RemoveDistribuicaoRede();     // 44
    void ValidaDataEntregaObrigatoria(); // 45
    void ValidaClienteAtivo();         // 46
    void ValidaAgenteAtivo();          // 47
    void ValidaCobrancaFrete();        // 48

private:
    void LigaPesquisa();
    void LigaComandos();
    void ConfiguraGrade();
    void AplicaEmpresa();
    void HabilitaCancela();
    // Runs the search again after a command and goes back to the order it was on.
    void PesquisaDepoisDoDetalhe(const Variant& chave);
    // Walks the rows the grid shows and sets each mark `valor` gives.
    void AplicaMarcas(const std::function<int(int atual)>& valor);
    void PreencheNovoPedido(TDataSet& d);
    void ApagaNumeroReservado();
    bool retornoBeneficiamento_ = false; // set by step 24 for step 26
    bool marcandoNaGrade_ = false;       // a print mark is being typed in the grid
    Variant codigoTerceiro_, razaoTerceiro_; // first row of step 25
};

extern TFormSlot<TF_DigitacaoPedido> F_DigitacaoPedido;
