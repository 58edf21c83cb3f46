#pragma once
// TF_Faturamento_Detalhe_Romaneio: the load-list detail editor ("Detalhes Romaneio").
// The billing screen creates it into F_Faturamento_Detalhe_Romaneio around each closing
// or freight action and edits the current row of its Q_Romaneio with AlteraRegistro;
// every edit is bound to the billing screen's DS_Romaneio, so the screen's post rules
// judge what is typed here and focus DBEdit6 (seal) or edtPedidoCTe (CT-e order) when
// they refuse. The mode is the billing screen's own state, read where it is needed:
// `frete` (freight mode), `grava_romaneio` (a save is under way) and
// `GravandoFreteRomaneio` (the freight value editor is open).
// The freight value itself is changed only through b_AlterarFrete, by a user whose
// confirmed login has the right to close sales freight.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/Types.h"
#include "shipping/U_PedidoFrete.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>
#include <vector>

struct ContextoRomaneio;
class TCheckBox;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TDataSource;
class TGroupBox;
class TLabel;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;
class TcxButton;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TDBGrid;

class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Detalhe_Romaneio, TF_DetailGrid2)
public:
    // The editor works on the billing screen of `faturamento` (the open billing screen's
    // context unless given).
    explicit TF_Faturamento_Detalhe_Romaneio(TComponent* owner = nullptr, ContextoRomaneio* faturamento = nullptr);
    ~TF_Faturamento_Detalhe_Romaneio() override;

    ContextoRomaneio* Faturamento = nullptr;
    // The billing screen's flags as the editor knows them: freight mode, a save of the list
    // under way, the freight value dialog open.
    bool& vModoFrete() const;
    bool& vGravandoRomaneio() const;
    bool& vAlterandoFrete() const;

    // Tool bar.
    TSpeedButton* btnImportarPesos = nullptr;   // "Importar Pesos"
    TCheckBox* cbImportarPesos = nullptr;
    TSpeedButton* btnCalcularFrete = nullptr;   // "Calcular Frete"
    TSpeedButton* btnFecharFrete = nullptr;     // "Fechar Frete"
    TSpeedButton* btnEncerrar = nullptr;        // "&Fechar Romaneio" / "&Reabrir Romaneio"
    TSpeedButton* btnControlePallet = nullptr;  // "&Controle Pallet"

    TPageControl* pgc_dados_gerais = nullptr;
    TTabSheet* TabDadosGerais = nullptr;        // "Dados Gerais"
    TTabSheet* TBS_frete = nullptr;             // "Frete"
    TPanel* pnlDados = nullptr;                 // the data panel (locked by the seal)
    TPanel* Panel1 = nullptr;                   // transport
    TPanel* Panel2 = nullptr;                   // hooks and pallets
    TPanel* Panel5 = nullptr;                   // export container and seals
    TPanel* pnlSetorEntrega = nullptr;
    TGroupBox* gbSituacaoCliente = nullptr;     // "Situação do Cliente "
    TLabel* lblLimite = nullptr;

    TDBText* txtRomaneio = nullptr;             // SEQUENCIAL_ROMANEIO
    TDBEdit* DBEdit2 = nullptr;                 // SEQUENCIAL_TRANSPORTADORA
    TSpeedButton* b_transportadora = nullptr;
    TDBText* txtTransportadora = nullptr;       // RAZAO_SOCIAL
    TLabel* lblPedidoCTe = nullptr;
    TDBEdit* edtPedidoCTe = nullptr;            // ID_CTE_PEDIDO
    TSpeedButton* btnPesquisaPedidoCTe = nullptr;
    TLabel* lblTipoOperacao = nullptr;
    TDBLookupComboBox* cmbTipoOperacao = nullptr; // ID_TIPO_OPERACAO_TRANSP
    TDBEdit* DBEdit7 = nullptr;                 // CODIGO_VEICULO
    TSpeedButton* b_veiculo = nullptr;
    TDBText* txtVeiculo = nullptr;              // VEICULO_DESCRICAO
    TDBEdit* DBEdit8 = nullptr;                 // CODIGO_MOTORISTA
    TSpeedButton* b_motorista = nullptr;
    TDBText* txtMotorista = nullptr;
    TDBEdit* DBEdit9 = nullptr;                 // CODIGO_ENTREGADOR
    TSpeedButton* b_entregador = nullptr;
    TDBText* txtEntregador = nullptr;
    TDBEdit* DBE_Entregador2 = nullptr;         // CODIGO_ENTREGADOR2
    TSpeedButton* b_entregador2 = nullptr;
    TDBText* txtEntregador2 = nullptr;
    TDBEdit* DBEdit13 = nullptr;                // ID_PESAGEM
    TSpeedButton* btn_pesagem = nullptr;
    TDBText* txtPesagem = nullptr;
    TDBEdit* DBEdit1 = nullptr;                 // PLACA_VEICULO
    TDBComboBox* cmbUF = nullptr;               // UF_PLACA
    TDBEdit* DBEdit3 = nullptr;                 // PLACA_CARRETA
    TDBEdit* DBEdit10 = nullptr;                // PLACA_CARRETA2
    TDBEdit* DBEdit6 = nullptr;                 // NUMERO_LACRE
    TDBEdit* DBEdit11 = nullptr;                // HORARIO_LACRE
    TDBEdit* DBEditCarregamento = nullptr;      // CARREGAMENTO
    TLabel* lblCarregamento = nullptr;
    TDBEdit* DBEditSeloNumero = nullptr;
    TDBEdit* DBEditSeloDigito = nullptr;
    TDBEdit* DBEditSeloSerie = nullptr;
    TLabel* lblSeloFiscal = nullptr;
    TDBEdit* DBEdit15 = nullptr;                // CODIGO_SETOR_ENTREGA
    TDBText* txtSetorEntrega = nullptr;
    TDBEdit* DBEdit4 = nullptr;                 // QUANTIDADE_GANCHO
    TDBEdit* DBEdit5 = nullptr;                 // QUANTIDADE_PALLET
    TDBEdit* DBEditContainer = nullptr;         // NUMERO_CONTAINER

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;             // "Pedidos Sem Leitor"
    TTabSheet* TabPedidoSemLeitorOUTR = nullptr; // "Pedido Sem Leitor"
    TTabSheet* TabSheet2 = nullptr;             // "Fretes por Pedido" (manual)
    TTabSheet* TabFreteAutomatico = nullptr;    // "Fretes por Pedido" (automatic)
    TTabSheet* TabCertificado = nullptr;        // "Certificado Sanitário Nacional"
    TTabSheet* TabArmazem = nullptr;            // "Expedição Armazém"
    TPageControl* PageControlArmazem = nullptr;
    TTabSheet* TabArmazemPedidos = nullptr;
    TTabSheet* TabArmazemInconsistencias = nullptr;
    TTabSheet* TabTransporte = nullptr;         // "Transporte"
    TPageControl* PageControlTransporte = nullptr;
    TTabSheet* TabValePedagio = nullptr;
    TTabSheet* TabPagamentoFrete = nullptr;
    TTabSheet* TabRemessaFormacaoLote = nullptr;
    TSpeedButton* btnInserirRemessaFormacaoLote = nullptr;
    TSpeedButton* btnExcluirRemessaFormacaoLote = nullptr;
    TcxGridDBTableView* viewRemessaFormacaoLote = nullptr;
    TcxGridDBColumn* viewRemessaFormacaoLoteDESC_PEDIDO = nullptr;  // grouped: "Pedido:"
    TcxGridDBColumn* viewRemessaFormacaoLoteDESC_NFE = nullptr;     // grouped: "NFe"
    TDBLookupComboBox* cmbTipoCarga = nullptr;  // TIPO_CARGA
    TDBEdit* DBEProdPredominante = nullptr;     // CODIGO_PRODUTO
    TLabel* lblNCM = nullptr;
    TLabel* lblGTIN = nullptr;
    TDBEdit* DBE_CEPInicial = nullptr;
    TDBEdit* DBE_CEPFinal = nullptr;

    TGroupBox* gbFrete = nullptr;               // "Frete"
    TDBEdit* edtValorFrete = nullptr;           // VALOR_FRETE (read-only here)
    TDBEdit* edtJustificativa = nullptr;        // JUSTIFICATIVA_ALTERACAO_FRETE (read-only here)
    TcxButton* b_AlterarFrete = nullptr;        // "Alterar &Frete"

    // The editor's own queries.
    TQuery Q_Parametros{kDataBase};
    TQuery Q_ParametrosExportacao{kDataBase};
    TQuery Q_Funcionario{kDataBase};
    TQuery Q_PermissaoFuncionario{kDataBase};
    TQuery Q_Cliente{kDataBase};
    TQuery Q_Container{kDataBase};
    TQuery Q_Pesagem{kDataBase};
    TQuery Q_UF{kDataBase};
    TQuery Q_ModalidadePadrao{kDataBase};
    TQuery Q_TIpoOperacaoTransportadora{kDataBase};
    TQuery Q_TipoCarga{kDataBase};
    TQuery Q_ItemPedidoExportacao{kDataBase};
    TDataSource DS_ItemPedidoExportacao;

    // Fields.
    int vCodigoModalidadeFrete = 0;
    double vCodigoVeiculoOld = 0;
    bool v_pedido_exportacao = false;
    bool vClienteEstrangeiro = false;  // some order of the list is of a foreign client
    QString vRamoAtividade;
    QString vMetodoExpedicao;
    Variant vUtilizaReplicacaoDados;
    Variant vUtilizaLimiteCreditoRpl;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    QString MASK_CNPJ;
    QString usuario;

    // Opening, saving, closing, keys.
    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;

    // Locks and layout.
    void BloqueiaRomaneioEncerrado(const QString& lacre);
    void ConfiguraEdicaoCabecalho();
    void AjustaAlturaJanela();
    // The height AjustaAlturaJanela gives (a maximised window keeps the screen's own).
    int AlturaJanela() const;
    void ConfiguraTipoOperacao();

    // Pallets.
    void DBEdit5KeyPress(TObject* Sender, QChar& Key);
    void prc_atualizaQtde(int quantidade);
    // The pallet dialog over the list's orders; its total comes back through prc_atualizaQtde.
    void btnControlePalletClick(TObject* Sender);

    // Transport header.
    static QString MascaraPlaca(const QString& uf);
    void ExibePedidoCTe(bool exibe);
    static bool TransportadoraGeraMDFe(double empresa, double transportadora);
    void DBEdit2Exit(TObject* Sender);
    void edtPedidoCTeExit(TObject* Sender);
    void DBEdit7Exit(TObject* Sender);
    void VeiculoInformado();
    void DBEdit8Exit(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void DBE_Entregador2Exit(TObject* Sender);
    void DBEdit15Exit(TObject* Sender);
    void DBEdit13Exit(TObject* Sender);
    void cmbUFExit(TObject* Sender);
    void DBEProdPredominanteExit(TObject* Sender);
    void DBE_CEPInicialExit(TObject* Sender);
    void DBE_CEPFinalExit(TObject* Sender);
    void PreencheDadosTransporte();
    static QString BuscaNCMProduto(const QString& produto);
    static QString BuscaGTINProduto(const QString& produto, double empresa);

    // Look-ups: the chosen value goes into the row and the field's exit runs.
    void b_transportadoraClick(TObject* Sender);
    void btnPesquisaPedidoCTeClick(TObject* Sender);
    void b_veiculoClick(TObject* Sender);
    void b_motoristaClick(TObject* Sender);
    void b_entregadorClick(TObject* Sender);
    void b_entregador2Click(TObject* Sender);
    void b_setor_entregaClick(TObject* Sender);
    void btn_pesagemClick(TObject* Sender);
    void B_ProdPredominanteClick(TObject* Sender);
    void B_CEPInicialClick(TObject* Sender);
    void B_CEPFinalClick(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    // The statement of the look-up behind a button (named as in the form).
    static QString SqlPesquisaDetalheRomaneio(const char* botao);

    // Remittance batches of export sales: the page shows when an order of the list is of
    // a category sold for export by batch; a row is deleted at once.
    void ConfiguraRemessaFormacaoLote();
    void btnExcluirRemessaFormacaoLoteClick(TObject* Sender);
    // The batch-formation dialog for the list, then the rows read again.
    void btnInserirRemessaFormacaoLoteClick(TObject* Sender);
    static QString SqlItemPedidoExportacao();
    static QString SqlVendaExportacaoLote();

    // Posts a row being edited, asks a confirmed login and, for a user allowed to close
    // sales freight, edits the freight in TF_Faturamento_Detalhe_Romaneio_Frete; the row
    // is back in edit mode afterwards.
    void b_AlterarFreteClick(TObject* Sender);

    // ---- items, weights and the client's credit (U_Faturamento_Detalhe_Romaneio_Itens) ----
    TcxGridDBTableView* viewItemPedido = nullptr;       // "Pedidos Sem Leitor"
    // The same items on the warehouse page "Pedidos", by order.
    TcxGrid* grdItemPedidoArmazem = nullptr;
    TcxGridDBTableView* viewItemPedidoArmazem = nullptr;
    TcxGridDBColumn* viewItemPedidoArmazemDESCRICAO_PEDIDO = nullptr;  // grouped: "Pedido"
    TcxGridDBColumn* viewItemPedidoCANCELADO = nullptr;  // "Em Falta"
    TcxGridDBColumn* viewItemPedidoQUANTIDADE_EXPEDIDO = nullptr;
    TcxGridDBColumn* viewItemPedidoQUANTIDADE_PESO = nullptr;
    TcxGridDBColumn* viewItemPedidoQUANTIDADE_PESO_BRUTO = nullptr;
    TcxGridDBColumn* viewItemPedidoNUMERO_LOTE_PRODUTO = nullptr;
    TSpeedButton* btnObterPeso = nullptr;               // "Obter Peso"
    TLabel* lblStatusImportacao = nullptr;
    TDBText* txtValorTotal = nullptr;                   // "Valor Total"
    TDBText* txtCreditoTotal = nullptr;                 // the credit box's amounts, client column
    TDBText* txtTolerancia = nullptr;
    TDBText* txtDebito = nullptr;
    TDBText* txtPendentes = nullptr;
    TDBText* txtDisponivel = nullptr;
    TDBText* txtLimitePedido = nullptr;
    TDBText* txtRedeCreditoTotal = nullptr;             // and the network ("Rede") column
    TDBText* txtRedeTolerancia = nullptr;
    TDBText* txtRedeDebito = nullptr;
    TDBText* txtRedePendentes = nullptr;
    TDBText* txtRedeDisponivel = nullptr;
    TDBText* txtRedeLimitePedido = nullptr;
    TcxGridDBTableView* viewCertificado = nullptr;      // "CSN"
    TSpeedButton* btn_Adiciona = nullptr;
    TSpeedButton* btn_excluir = nullptr;

    TQuery Q_Item_Pedido{kDataBase};
    TUpdateSQL Upd_Item_Pedido;
    TDataSource DS_Item_Pedido;
    TQuery Q_TotalItem{kDataBase};
    TDataSource DS_TotalItem;
    TQuery Q_CreditoCliente{kDataBase};     // template: live credit
    TQuery Q_CreditoClienteRPL{kDataBase};  // template: replicated credit
    TQuery Q_Credito_Cliente{kDataBase};    // the box, from one template
    TDataSource DS_Credito_Cliente;
    TQuery Q_Pedidos_Dia{kDataBase};
    TQuery Q_Certificado{kDataBase};
    TUpdateSQL UpdateSQLCertificado;
    TDataSource DS_Certificado;

    // The folder of the scale's weight files (a workstation setting; the temporary
    // folder when none is set).
    QString PastaArquivosPeso;

    void AbreItensPedido();
    // The items read again as the database holds them (nothing pre-filled).
    void ReabreItensPedido();
    void Q_Item_PedidoAfterOpen(TDataSet* DataSet);
    void Q_Item_PedidoAfterInsert(TDataSet* DataSet);
    void Q_Item_PedidoBeforePost(TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(TDataSet* DataSet);
    void Q_Item_PedidoAfterScroll(TDataSet* DataSet);
    void grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(TObject* Sender);  // "Em Falta"
    void CheckBox1Click(TObject* Sender);
    void b_ImportaPesosClick(TObject* Sender);
    void btnObterPesoClick(TObject* Sender);
    void ObterPesoPesagem();
    void PreencheItensPedido();
    bool UltrapassouLimiteCredito(double pendente);
    bool UltrapassouLimitePedido(double pendente);
    bool UltrapassouLimiteDia(double pendente);
    void AtualizaCreditoCliente();
    void ExibeLimitesCliente();
    std::vector<TDBText*> ValoresCreditoCliente() const; // the credit box's rows, in order
    std::vector<TDBText*> ValoresCreditoRede() const;
    void AtualizaTotalItens();
    void AtualizaTotalPedido();
    void CalculaPesoBrutoItem();
    static double Arredonda(double valor);
    void btn_AdicionaClick(TObject* Sender);
    void DBGrid2ColExit(TObject* Sender);
    void btn_excluirClick(TObject* Sender);
    void Q_CertificadoAfterInsert(TDataSet* DataSet);
    void Q_CertificadoBeforePost(TDataSet* DataSet);
    void Q_CertificadoAfterPost(TDataSet* DataSet);
    // The number of batch rows an import wrote (the last one).
    int vLotesImportados = 0;

    // ---- the customer edition's page "Pedido Sem Leitor" (U_Faturamento_Detalhe_Romaneio_SemLeitor)
    TcxGridDBTableView* viewItensSemLeitorRudelva = nullptr;
    TDBText* txtTotalPedidoUnidade = nullptr;    // "Total Pedido Unidade"
    TDBText* txtTotalPedidoPeso = nullptr;       // "Total Pedido Peso"
    TDBText* txtTotalExpedidoUnidade = nullptr;  // "Total Expedido Unidade"
    TDBText* txtTotalExpedidoPeso = nullptr;     // "Total Expedido Peso"
    TQuery Q_ItensSemLeitorRudelva{kDataBase};
    TUpdateSQL Upd_ItensSemLeitorRudelva;
    TDataSource DS_ItensSemLeitorRudelva;
    TQuery Q_TotalItensRudelva{kDataBase};
    TDataSource DS_TotalItensRudelva;
    TQuery Q_VerificaItensSemLeitorRudelva{kDataBase};
    TQuery Q_Pedido{kDataBase};
    TUpdateSQL Upd_Pedido;
    void CriaItensSemLeitor();
    void MontaVerificaItensSemLeitor();
    void AtualizaItensSemLeitor();
    // The page's rows and totals read again, nothing written.
    void AbreItensSemLeitor();
    void Q_ItensSemLeitorRudelvaAfterOpen(TDataSet* DataSet);
    void Q_ItensSemLeitorRudelvaBeforeInsert(TDataSet* DataSet);
    void Q_ItensSemLeitorRudelvaBeforePost(TDataSet* DataSet);
    void Q_ItensSemLeitorRudelvaAfterPost(TDataSet* DataSet);
    void Q_TotalItensRudelvaAfterOpen(TDataSet* DataSet);
    static QStringList ComandosItensSemLeitor();

    // ---- closing (U_Faturamento_Detalhe_Romaneio_Encerramento) -----------------------------
    void btnEncerrarClick(TObject* Sender);

    // ---- freight (U_Faturamento_Detalhe_Romaneio_FreteCalculo) -------------------------
    bool vReterICMSFrete = false;
    std::unique_ptr<TPedidoFrete> cPedidoFrete;
    Variant oldRateioFreteManual;
    bool vPermiteAlterarPedagio = false, vPermiteAlterarSeguro = false, vPermiteAlterarDescarga = false,
         vPermiteAlterarDespAdic = false;
    TDBEdit* DBEdit101 = nullptr;                       // VALOR_FRETE_TABELA (the rate)
    TLabel* lblValorFreteTabela = nullptr;              // the rate's label (LABEL_FRETE)
    // The list's distance, freight, weights, delivery fee and extra costs ("Romaneio").
    TGroupBox* gbDadosFrete = nullptr;
    TDBText* txtDistanciaKm = nullptr;                  // "Distância Km" (Q_Distancia_km)
    TDBText* txtTotalFrete = nullptr;                   // "Total Frete" (Q_ValorFrete)
    TDBText* txtPesoBrutoRomaneio = nullptr;            // "Peso Bruto Romaneio" (Q_PesoBruto)
    TDBText* txtPesoLiquidoRomaneio = nullptr;          // "Peso Liquido Romaneio" (Q_PesoBruto)
    TDBText* txtPesoBalancao = nullptr;                 // "Peso Balanção" (Q_Pesagem)
    TDBCheckBox* chkPagarEntrega = nullptr;             // PAGAR_ENTREGA
    TDBEdit* edtValorDescarga = nullptr;                // VALOR_DESCARGA
    TDBEdit* edtValorPedagio = nullptr;                 // VALOR_PEDAGIO
    TDBEdit* edtValorSeguro = nullptr;                  // VALOR_SEGURO
    // "Tabela Frete": the freight table that applies (Q_TabelaPreco).
    TGroupBox* gbTabelaFrete = nullptr;
    TDBText* txtDescricaoTabela = nullptr;
    TDBText* txtDescricaoFrota = nullptr;
    TDBText* txtDescricaoTipoValor = nullptr;
    TDBText* txtValorTabela = nullptr;
    TLabel* lblFatorTabela = nullptr;                   // "- Fator:" of a table by km
    TLabel* txtCapacidadeTabela = nullptr;              // the vehicle's, else the fleet type's
    TLabel* lblFaixa = nullptr;
    TDBText* txtDistanciaKmViagem = nullptr;
    TLabel* lblFaixaKm = nullptr;
    TLabel* lblFaixaRS = nullptr;
    TDBText* txtValorKm = nullptr;
    TLabel* lblFaixaPorKm = nullptr;
    TPanel* pnlBonusTabela = nullptr;                   // closed value with its bonuses
    TDBText* txtValorFechado = nullptr;
    TDBText* txtBonusKm = nullptr;
    TDBText* txtBonusPeso = nullptr;
    TDBText* txtTotalFreteTabela = nullptr;
    TDBText* txtLabelPesoAcima = nullptr;
    TcxGrid* grdPedidoFrete = nullptr;
    TcxGrid* grdCertificado = nullptr;
    TcxGridDBTableView* viewPedidoFrete = nullptr;      // manual "Fretes por Pedido"
    TcxGridDBColumn* viewPedidoFreteALIQUOTA = nullptr;
    TcxGridDBColumn* viewPedidoFreteBASE = nullptr;
    TcxGridDBColumn* viewPedidoFreteCFOP = nullptr;
    TcxGridDBColumn* viewPedidoFreteVALOR_ICMS = nullptr;
    TcxGridDBColumn* viewPedidoFreteVALOR_FRETE = nullptr;       // "Frete à Receber Cliente"
    TcxGridDBColumn* viewPedidoFreteVALOR_FRETE_PAGAR = nullptr; // "Frete à Pagar Transp."
    TcxGridDBColumn* viewPedidoFreteRATEIO_FRETE = nullptr;
    TcxGridDBTableView* viewFretePedidoAutomatico = nullptr;
    TcxGridDBColumn* viewFretePedidoAutomaticoVALOR_FRETE = nullptr;
    TcxGridDBColumn* viewFretePedidoAutomaticoVALOR_FRETE_PAGAR = nullptr;
    TcxGridDBColumn* viewFretePedidoAutomaticoRATEIO_FRETE = nullptr;
    TQuery Q_PedidoFrete{kDataBase};
    TUpdateSQL Upd_PedidoFrete;
    TDataSource DS_PedidoFrete;
    TQuery Q_FretePedidoAutomatico{kDataBase};
    TUpdateSQL UPD_FretePedidoAutomatico;
    TDataSource DS_FretePedidoAutomatico;
    TQuery Qr_TipoTabelaFrete{kDataBase};
    TQuery Q_Distancia_km{kDataBase};
    TQuery Q_ValorFrete{kDataBase};
    TQuery Q_PesoBruto{kDataBase};
    TQuery Q_ValoresTelaAutomatico{kDataBase};
    TQuery Q_VerificaTipoTabelaFrete{kDataBase};
    TQuery Q_TabelaPreco{kDataBase};
    TDataSource DS_TabelaPreco, DS_Distancia_km, DS_ValorFrete, DS_PesoBruto, DS_PesagemFrete;

    void AbreFrete();
    // The freight per order of the list, read again.
    void AbrePedidoFrete();
    void RecalculaFretePedidos();
    void HabilitaBotoesFrete();
    void AtualizaValoresTela();
    void validarFreteContainer(bool recalcularTotal);
    void b_CalcularFreteClick(TObject* Sender);
    void b_FecharFreteClick(TObject* Sender);
    void DBEdit101Exit(TObject* Sender);
    void pgc_dados_geraisChange(TObject* Sender);
    void cxGrid1Enter(TObject* Sender);
    void cxGrid1Exit(TObject* Sender);
    void Q_TabelaPrecoBeforeOpen(TDataSet* DataSet);
    void Q_Distancia_kmBeforeOpen(TDataSet* DataSet);
    void Q_ValorFreteBeforeOpen(TDataSet* DataSet);
    void Qr_TipoTabelaFreteBeforeOpen(TDataSet* DataSet);
    // Reopens the weights and the table and arranges the box by the table's kind of value.
    void AbreTabelaFrete(bool paginaFrete);
    void MostraCapacidadeFrete(double capacidade);
    // The rate, unloading, toll and insurance edits, read-only or writable.
    void ValoresFreteEditaveis(bool editaveis);
    void Q_PedidoFreteAfterOpen(TDataSet* DataSet);
    void Q_PedidoFreteBeforePost(TDataSet* DataSet);
    void Q_PedidoFreteAfterPost(TDataSet* DataSet);
    void Q_PedidoFreteAfterScroll(TDataSet* DataSet);
    void Q_FretePedidoAutomaticoAfterOpen(TDataSet* DataSet);
    void Q_FretePedidoAutomaticoAfterPost(TDataSet* DataSet);
    void Q_FretePedidoAutomaticoAfterScroll(TDataSet* DataSet);
    bool FreteAutomatico() const;
    bool FreteFechado() const;

    // ---- freight payments and toll vouchers (U_Faturamento_Detalhe_Romaneio_Pagamento) ----
    TcxGridDBTableView* viewPagamentoFrete = nullptr;
    TSpeedButton* B_AddPagFrete = nullptr;
    TSpeedButton* B_ModPagFrete = nullptr;
    TSpeedButton* B_ExcluiPagFrete = nullptr;
    TcxGridDBTableView* viewValePedagio = nullptr;
    TSpeedButton* btnInserirValePedagio = nullptr;
    TSpeedButton* btnAlterarValePedagio = nullptr;
    TSpeedButton* btnExcluirValePedagio = nullptr;
    TQuery Q_PagamentoFrete{kDataBase};
    TUpdateSQL Upd_PagamentoFrete;
    TDataSource DS_PagamentoFrete;
    TQuery Q_CteValePedagio{kDataBase};
    TUpdateSQL Upd_CteValePedagio;
    TDataSource DS_CteValePedagio;
    void AbrePagamentosFrete();
    void Q_PagamentoFreteAfterInsert(TDataSet* DataSet);
    void Q_PagamentoFreteBeforePost(TDataSet* DataSet);
    void Q_PagamentoFreteBeforeDelete(TDataSet* DataSet);
    void Q_CteValePedagioAfterInsert(TDataSet* DataSet);
    void Q_CteValePedagioBeforePost(TDataSet* DataSet);
    void B_AddPagFreteClick(TObject* Sender);
    void B_ModPagFreteClick(TObject* Sender);
    void B_ExcluiPagFreteClick(TObject* Sender);
    void btnInserirValePedagioClick(TObject* Sender);
    void btnAlterarValePedagioClick(TObject* Sender);
    void btnExcluirValePedagioClick(TObject* Sender);

    // ---- storage-return import of a warehouse's file (U_Faturamento_Detalhe_Romaneio_Retorno) ----
    // The warehouse's return invoice, the import and its undo, the inconsistencies the
    // database recorded and the batches the posted shipment holds.
    TLabel* lblNotaRetorno = nullptr;                   // "Nota Retorno"
    TDBEdit* DBEditNotaRetorno = nullptr;               // SEQUENCIAL_NOTA_ENTRADA
    TSpeedButton* SpeedButton1 = nullptr;               // its look-up
    TDBText* txtNotaRetornoNumero = nullptr;            // NOTA_ENTRADA
    TDBText* txtNotaRetornoEmissao = nullptr;           // DATA_EMISSAO
    TDBText* txtArmazem = nullptr;                      // DESC_ARMAZEM
    TSpeedButton* B_importar = nullptr;                 // "&Importar" / "Desfazer &Importar"
    TSpeedButton* B_Detalhes = nullptr;                 // "&Detalhes"
    TDBGrid* grdInconsistencias = nullptr;
    TQuery Q_LayoutRetornoArmazenagem{kDataBase};
    TQuery Q_TempRemessaArmazem{kDataBase};
    TQuery Q_Inconsistencias{kDataBase};
    TQuery Q_InconsistenciasObrigatorias{kDataBase};
    TQuery Q_ArquivoImportado{kDataBase};
    TQuery Q_ValidaLinhaRetorno{kDataBase};
    TQuery Q_InsereLinhaRetorno{kDataBase};
    TDataSource DS_Inconsistencias;

    // One field of the warehouse's layout: found by its name, read from its start position
    // (counted from 1) for its length, trimmed.
    struct CampoRetorno {
        QString Nome;
        int PosicaoInicial = 1;
        int Tamanho = 0;
    };
    // The values of one line of a return file; a field the layout lacks is null, except
    // the quantity, which is then 1.
    struct LinhaRetorno {
        Variant SequencialPedido, CodigoProduto, Quantidade, Peso, CodigoBarra, Unidade, Carga, LinhaEntrega;
    };
    // Reads one line: the product code as a number written back as text (leading zeros
    // go; one that is not a number raises EConvertError naming the line), quantity and
    // weight as numbers with '.' for decimals (0 when they do not convert).
    static LinhaRetorno LeLinhaRetorno(const QString& linha, int numeroLinha, const std::vector<CampoRetorno>& layout);

    void B_importarClick(TObject* Sender);
    void B_DetalhesClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void DBEditNotaRetornoExit(TObject* Sender);
    // The import controls as the stored file says (imported or not), the inconsistencies
    // read again.
    void MostraImportacaoRetorno();
    // Opens every order's group of the warehouse page's item grid.
    void ExpandeItensArmazem();
    // Imports a return file into the list in one transaction (everything rolled back on
    // failure, the controls then locked).
    void ImportaArquivoRetorno(const QString& arquivo);
    static QStringList ComandosRetorno();

    // Every statement of the items, closing, freight and payment units (prepared by the
    // stand-in test).
    static QStringList ComandosItensEFrete();
    static QStringList ComandosItens();
    static QStringList ComandosFrete();
    static QStringList ComandosPagamento();

private:
    void CriaItensEFrete();
    void CriaFrete();
    void ConsisteMonitoramentoViagem();
    void CriaPagamentos();
    void GravaItemImediato();
    void GravaRomaneioEMantemEdicao();
    void ConfiguraColunasItens();
    TQuery& Romaneio() const;
    double NumeroRomaneio(const char* campo) const;
    QString TextoRomaneio(const char* campo) const;
    void GravaCampo(const char* campo, const Variant& valor);
    double ParametroEditor(const char* coluna) const;
    QString ParametroEditorTexto(const char* coluna) const;
    void AbreConsultasAbertura();
    void ConfiguraMascarasExportacao();
    void ConfiguraPesagem();
    void ConfiguraModo();
    void ConfiguraContainer();
    void ConfiguraCertificadosESelo();
    void ConfiguraPermissoes();
    void ConfiguraPaginasTransporte();
    void RetiraMascarasPlacas();
    void TrancaPesagem(bool tranca);
    void FuncionarioExit(TDBEdit* edit, const char* nomeCampo, const QString& inativo);
    void LigaPesquisas();
    void CriaRemessaFormacaoLote();
    void AbreItemPedidoExportacao();
    void PesquisaCampoDetalheRomaneio(const char* botao);
    // Storage-return import: the controls built on the warehouse page and its locks.
    void CriaRetornoArmazem();
    void TravaImportacaoRetorno();
    std::vector<CampoRetorno> LeLayoutRetorno();
    void ValidaLinhaRetorno(const LinhaRetorno& l, double romaneio, int caracteres, int numeroLinha);
    void ValidaTotaisRetorno();
    // The parameters of the two statements run for every line of a file, found by name
    // once, when their texts are set.
    struct ParametrosValidaLinha {
        TParam *Romaneio = nullptr, *Pedido = nullptr, *Caracteres = nullptr, *Produto = nullptr, *Quantidade = nullptr, *Peso = nullptr,
               *CodigoBarras = nullptr, *Linha = nullptr;
        TParam* Totais[6] = {}; // what only a product's totals carry: zero on a line
    } pValidaLinha_;
    struct ParametrosInsereLinha {
        TParam *Produto = nullptr, *Quantidade = nullptr, *Unidade = nullptr, *Peso = nullptr, *CodigoBarras = nullptr, *Carga = nullptr,
               *Pedido = nullptr, *LinhaEntrega = nullptr;
    } pInsereLinha_;
};

// Set while the editor lives (from its creation to its release).
extern TFormSlot<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;
