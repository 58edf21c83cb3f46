#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo: "Detalhes Item Entrada", the window in which one item
// of a purchase invoice is keyed in or changed, a record editor over the detail window's
// Q_Item_Entrada (its MainTable). The detail window creates it with itself, without owner,
// into F_Nota_Entrada_Detalhe_Item_Novo and releases it when it goes.
// Units: the frame (this unit: creation, save, next item, close, placement, snapshots),
// _Exibicao (what the window shows on opening), _Produto (product, supplier code, units,
// warehouse, direct application, bulletin lock), _Custo (goods value, total, unit cost
// across complementary invoices and the roundings), _SQL (the statements). The tax,
// asset, distribution, batch and import tabs add units of their own.
//
// The item window `TF_Nota_Entrada_Detalhe_Item_Novo` ("Detalhes Item Entrada", global
// `F_Nota_Entrada_Detalhe_Item_Novo`), created by the detail window, a record editor over the
// detail's `Q_Item_Entrada`. The frame (save, next item, lower tab, close with its questions,
// placement, the snapshots of the value fields on entry, the rule viewer it creates),
// `_Exibicao` (the opening: what may be edited by import mark, situation, country and category,
// the data sets, the focus), `_Produto` (the product's exit with the material's data and
// proposed warehouse, the product and supplier-code look-ups, purchase units and the stock
// quantity by conversion, the warehouse, direct application and the bulletin lock), `_Custo`
// (goods value, unit price, total and the unit cost across the complement chain with its two row
// rules, in exact decimals; the two roundings to cents; the depreciation base) and `_SQL` (its
// statements, `U_Nota_Entrada_Detalhe_Item_Novo_p.h`). The invoice-discount rule
// (`configurarCampoDesconto`) and the removal of an item's CIAP instalments (`excluirCiapItem`)
// are the detail window's calls into it; its tax, asset, distribution, batch and import-addition
// tabs add units of their own. The detail window's `ValidaAlmoxarifado` and
// `Verifica_RateioItem`, which the window calls, are in `_Novo_ItemChecagem.cpp`. `_Regras` is
// the product exit's entry-tax rules under automatic entry taxes (`AplicaRegrasImpostoEntrada`):
// the ICMS, IPI (by the supplier's or customer's entity) and PIS/COFINS rules written as if
// typed and their fields locked; the missing ones named together by `TF_MsgRegraNaoLocalizada`
// (`items/U_MsgRegraNaoLocalizada`), a failed look-up by its own error, and the rule fields
// cleared either way (`LimpaCamposRegraImposto`). The release boxes (`chkLiberadoICMSClick`, in
// `_Tributos`) dispatch by their column: only a box the user clicked recomputes; `_Iva` holds
// the discount box, the IVA page, the tax pages' first fields and the digits-only ICMS CST.
// `_Patrimonio` is the asset tab "Patrimônio": its layout by the category's asset operation
// (`ConfiguraAbaPatrimonio`), the assets of a new item (`GerarBem`, through the item package's
// `GERA_ITEM_ENTRADA_BEM`, `EXCLUIR_BEM`, `INCLUIR_BEM`) and of a stored one
// (`atualizaDadosBemPatrimonio`, `BuscaIdBem`), the CIAP switch, credit, count and instalments
// (`cbGerarCIAPClick`, `bGerarParcelasClick`, `validaSomaParcelaCIAPBem`, the quiet save
// `GravaItemEntrada`), the first asset code per company and the serial/plate grid.
// `_Localizacao` holds the asset's look-ups and exits and the location rows with the close's
// hand-out of the assets (`DistribuiBensLocalizacao`); `_Lotes` the batch tab "Lote Validade"
// (proposal by `gera_lote_validade`, checks, total, the close's `VerificaLotesFechamento`). The
// item gate of the detail window (`Q_Item_EntradaBeforePost`, `BeforePostItemEntrada`) that
// calls `validaSomaParcelaCIAPBem`, `GerarBem` and `atualizaDadosBemPatrimonio` on every post is
// not built yet.
//
// the item window `TF_Nota_Entrada_Detalhe_Item_Novo` ("Detalhes Item Entrada", global
// `F_Nota_Entrada_Detalhe_Item_Novo`), created by the detail window, a record editor over the
// detail's `Q_Item_Entrada`. The frame (save, next item, lower tab, close with its questions,
// placement, the snapshots of the value fields on entry, the rule viewer it creates),
// `_Exibicao` (the opening: what may be edited by import mark, situation, country and category,
// the data sets, the focus), `_Produto` (the product's exit with the material's data and
// proposed warehouse, the product and supplier-code look-ups, purchase units and the stock
// quantity by conversion, the warehouse, direct application and the bulletin lock), `_Custo`
// (goods value, unit price, total and the unit cost across the complement chain with its two row
// rules, in exact decimals; the two roundings to cents; the depreciation base) and `_SQL` (its
// statements, `U_Nota_Entrada_Detalhe_Item_Novo_p.h`). The invoice-discount rule
// (`configurarCampoDesconto`) and the removal of an item's CIAP instalments (`excluirCiapItem`)
// are the detail window's calls into it; its tax, asset, distribution, batch and import-addition
// tabs add units of their own. The detail window's `ValidaAlmoxarifado` and
// `Verifica_RateioItem`, which the window calls, are in `_Novo_ItemChecagem.cpp`. `_Regras` is
// the product exit's entry-tax rules under automatic entry taxes (`AplicaRegrasImpostoEntrada`):
// the ICMS, IPI (by the supplier's or customer's entity) and PIS/COFINS rules written as if
// typed and their fields locked; the missing ones named together by `TF_MsgRegraNaoLocalizada`
// (`items/U_MsgRegraNaoLocalizada`), a failed look-up by its own error, and the rule fields
// cleared either way (`LimpaCamposRegraImposto`). The release boxes (`chkLiberadoICMSClick`, in
// `_Tributos`) dispatch by their column: only a box the user clicked recomputes; `_Iva` holds
// the discount box, the IVA page, the tax pages' first fields and the digits-only ICMS CST.
// `_Patrimonio` is the asset tab "Patrimônio": its layout by the category's asset operation
// (`ConfiguraAbaPatrimonio`), the assets of a new item (`GerarBem`, through the item package's
// `GERA_ITEM_ENTRADA_BEM`, `EXCLUIR_BEM`, `INCLUIR_BEM`) and of a stored one
// (`atualizaDadosBemPatrimonio`, `BuscaIdBem`), the CIAP switch, credit, count and instalments
// (`cbGerarCIAPClick`, `bGerarParcelasClick`, `validaSomaParcelaCIAPBem`, the quiet save
// `GravaItemEntrada`), the first asset code per company and the serial/plate grid.
// `_Localizacao` holds the asset's look-ups and exits and the location rows with the close's
// hand-out of the assets (`DistribuiBensLocalizacao`); `_Lotes` the batch tab "Lote Validade"
// (proposal by `gera_lote_validade`, checks, total, the close's `VerificaLotesFechamento`). The
// item gate of the detail window (`Q_Item_EntradaBeforePost`, `BeforePostItemEntrada`) that
// calls `validaSomaParcelaCIAPBem`, `GerarBem` and `atualizaDadosBemPatrimonio` on every post is
// not built yet.
#include "framework/bases/C_DetailGrid2.h"
#include "purchases/common/ContextoItemEntrada.h"
#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TPageControl;
class TTabSheet;
class TDBEdit;
class TDBDateEdit;
class TDBRadioGroup;
class TDBText;
class TDBMemo;
class TDBCheckBox;
class TDBLookupComboBox;
class TPanel;
class TGroupBox;
class TLabel;
class TSpeedButton;
class TEdit;
class TButton;
class TComboBox;
class TDBGrid;
class TMenuItem;
class TPopupMenu;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TColumn;
class QRect;
struct ContextoNotaEntradaDetalhe;
class TF_Nota_Entrada_Detalhe_Item_Novo;
void CalculaCustoItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela);
using TGridDrawState = unsigned; // as the grids declare it

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

    // The item's controls follow whichever item query the window was handed.
    TDataSource DS_Item_Entrada;

    // ---- data sets of the window ----
    TQuery Q_Unidade{kDataBase};        // purchase units of the material (:material)
    TDataSource DS_Unidade;
    TQuery F_UNIDADE_COMPRA{kDataBase}; // default purchase unit of a material on an invoice
    TQuery Q_Categoria{kDataBase};      // the invoice category's switches (:sequencial_categoria_entrada)
    TQuery Q_NF_Complementar{kDataBase}; // the complement of an invoice
    TQuery Q_NF_Origem{kDataBase};      // the invoice a complement complements
    TQuery Q_NF_Item{kDataBase};        // the material's row on an invoice of the chain
    TQuery Q_FormatoICMSSTRetido{kDataBase};
    TQuery Q_Objeto_Custo_Empenho{kDataBase}; // the item's cost-distribution rows
    TQuery Q_SeriePlaca{kDataBase};     // the item's asset units, with their serial numbers and plates
    TUpdateSQL UPD_SeriePlaca;
    TDataSource DS_SeriePlaca;
    TQuery Q_CiapBem{kDataBase};        // the item's CIAP instalments, by month from the entry date
    TUpdateSQL upd_CiapBem;
    TDataSource DS_CiapBem;
    TQuery Q_Bem{kDataBase};            // one asset by its code, with its descriptions
    TQuery Q_Localizacao_Bem{kDataBase}; // how many of the item's assets go to which cost object
    TUpdateSQL Upd_Localizacao_Bem;
    TDataSource DS_Localizacao_Bem;
    TQuery Q_Bens{kDataBase};           // the item's assets
    TQuery Q_LoteValidade{kDataBase};   // the item's batches; inserts only while Tag is 1
    TUpdateSQL Upd_LoteValidade;
    TDataSource DS_LoteValidade;
    TQuery Q_TotalLote{kDataBase};      // the batches' total in the material's stock unit

    // ---- upper panel ----
    TPanel* Panel1 = nullptr;
    TPanel* pnlCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr;           // CODIGO_MATERIAL
    TSpeedButton* b_fornecedor = nullptr; // the product lookup
    TDBText* DBText1 = nullptr;           // NOME_MATERIAL
    TPanel* pnlNotaSaida = nullptr;
    TDBEdit* edtNotaRemessa = nullptr;   // NOTA_REMESSA
    TSpeedButton* btnNotaRemessa = nullptr;
    TPanel* pnlFabricante = nullptr;
    TEdit* Edit1 = nullptr;               // "Código Fabricante"
    TPanel* pnlAplicacaoDireta = nullptr;
    TDBCheckBox* cbTipoAplicacao = nullptr; // APLICACAO_DIRETA
    TDBMemo* DBMemo1 = nullptr;           // DETALHES
    TPanel* pnlValores = nullptr;
    TDBEdit* DBEdit11 = nullptr;          // CODIGO_ALMOXARIFADO
    TSpeedButton* b_almoxarifado = nullptr;
    TDBText* DBText2 = nullptr;           // NOME_ALMOXARIFADO
    TLabel* Label23 = nullptr;            // "Quantidade Caixas / Peças"
    TDBEdit* DBEdit19 = nullptr;          // QUANTIDADE_CAIXA
    TDBEdit* DBEdit13 = nullptr;          // QUANTIDADE_CONVERSAO
    TDBLookupComboBox* DBLookupComboBox1 = nullptr; // CODIGO_UNIDADE_MEDIDA over Q_Unidade
    TDBEdit* DBTxtQdtEstoque = nullptr;   // QUANTIDADE_UND
    TDBText* DBTxtDescUnidadeEntrada = nullptr; // DESC_UNIDADE_ENTRADA
    TDBEdit* DBEdit3 = nullptr;           // VALOR_UNITARIO_ITEM
    TDBEdit* DBEdit17 = nullptr;          // VALOR_DESCONTO_ITEM
    TDBEdit* DBEdit12 = nullptr;          // PERCENTUAL_DESCONTO_ITEM
    TDBEdit* DBEdit14 = nullptr;          // VALOR_MERCADORIA
    TDBEdit* DBEdit15 = nullptr;          // VALOR_IPI
    TDBEdit* DBEdit46 = nullptr;          // VALOR_FRETE
    TDBText* DBText3 = nullptr;           // DESPESAS_ACESSORIAS
    TDBText* DBText4 = nullptr;           // DESCONTO_NOTA
    TGroupBox* GroupBox2 = nullptr;       // "Estoque"
    TDBCheckBox* cbIcms = nullptr;
    TDBCheckBox* cbIpi = nullptr;
    TDBCheckBox* cbPis = nullptr;
    TDBCheckBox* cbCofins = nullptr;
    TDBCheckBox* CBICMSST = nullptr;
    TDBCheckBox* cbxDifAliquota = nullptr;
    TLabel* Label10 = nullptr;            // "Custo Médio Unitário"
    TDBEdit* DBEdit10 = nullptr;          // VALOR_UNITARIO
    TGroupBox* GroupBox1 = nullptr;       // "Tributação"
    TDBEdit* DBEdit18 = nullptr;          // CODIGO_NATUREZA_OPERACAO
    TSpeedButton* b_cfop = nullptr;
    TSpeedButton* btnVisualizaRegrasImpostos = nullptr;
    TPageControl* PageControl4 = nullptr; // the tax pages, in their order
    TTabSheet* TSICMS = nullptr;
    TTabSheet* TSMonofasico = nullptr;
    TTabSheet* TSICMSST = nullptr;
    TTabSheet* TSIPI = nullptr;
    TTabSheet* TSPISCOFINS = nullptr;
    TTabSheet* TSISS = nullptr;
    TTabSheet* TSIVA = nullptr;
    TTabSheet* TSDIFAL = nullptr;
    TTabSheet* TSPrevidencia = nullptr;
    TDBCheckBox* chkPossuiContribuicao = nullptr; // PREV_POSSUI_CONTRIBUICAO
    TMenuItem* MenuItem1 = nullptr;       // "Adiciona"
    TMenuItem* MenuItem2 = nullptr;       // "Exclui"

    // ---- lower tabs ----
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;       // "Distribuição Financeira"
    TTabSheet* TabLoteValidade = nullptr; // "Lote Validade"
    TButton* b_AdicionaLote = nullptr;
    TButton* b_ModificaLote = nullptr;
    TButton* b_ExcluiLote = nullptr;
    TDBGrid* DBGrid2 = nullptr;           // the batches
    TPopupMenu* PopupMenu3 = nullptr;     // the batch grid's menu: add and delete
    TMenuItem* Adiciona2 = nullptr;
    TMenuItem* Exclui2 = nullptr;
    TLabel* lblTotalLote = nullptr;       // "Total do Lote" with the item's unit
    TTabSheet* TabSheet1 = nullptr;       // "Patrimônio"
    // The asset tab: identity, depreciation, aggregate, serials and plates, CIAP, location.
    TDBEdit* DBEdit34 = nullptr;          // CODIGO_BEM_INICIAL
    TDBEdit* DBEdit29 = nullptr;          // CODIGO_BEM (operation "R")
    TSpeedButton* SpeedButton8 = nullptr;
    TDBEdit* DBEdit21 = nullptr;          // DESCRICAO_BEM
    TPanel* PnlPatrimonioGeral = nullptr;
    TDBEdit* DBEdit22 = nullptr;          // ID_CATEGORIA_BEM
    TDBEdit* DBEdit25 = nullptr;          // CODIGO_MARCA_BEM
    TDBEdit* DBEdit24 = nullptr;          // CODIGO_MODELO_BEM
    TSpeedButton* SpeedButton3 = nullptr; // category look-up
    TSpeedButton* B_Marca = nullptr;
    TSpeedButton* SpeedButton4 = nullptr; // model look-up
    TPageControl* pcPatrimonio = nullptr;
    TTabSheet* TabSheet4 = nullptr;       // "Depreciação"
    TPanel* PnlPatrimonioDepreciacao = nullptr;
    TDBEdit* DBEdit27 = nullptr;          // VIDA_UTIL_BEM
    TDBEdit* DBEdit31 = nullptr;          // TAXA_DEPRECIACAO_BEM
    TLabel* Label43 = nullptr;            // "Acumulada"
    TDBEdit* DBEdit32 = nullptr;          // VALOR_DEPRECIACAO_ACUMULADA
    TTabSheet* TabSheet7 = nullptr;       // "Agregado"
    TTabSheet* tsSeriePlaca = nullptr;    // "Série e Placa (Registro)"
    TDBGrid* dbgSeriePlaca = nullptr;
    TTabSheet* tsCiap = nullptr;          // "CIAP"
    TPanel* PnlPatrimonioCiap = nullptr;
    TDBCheckBox* cbGerarCIAP = nullptr;
    TLabel* lbValorCredito = nullptr;
    TDBEdit* DBValorCredito = nullptr;    // VALOR_BASE_CIAP_BEM
    TLabel* lblValorOriginalCiap = nullptr;
    TDBEdit* dbeValorOriginalCiap = nullptr; // VALOR_ORIGINAL_CIAP_BEM
    TLabel* lblNumeroParcela = nullptr;
    TComboBox* cbNumeroParcela = nullptr; // blank, then 1 to 48
    TLabel* lblValorParcela = nullptr;
    TEdit* edtValorParcela = nullptr;     // the instalment value, unbound
    TButton* bGerarParcelas = nullptr;
    TcxGrid* cxgCiap = nullptr;
    TcxGridDBTableView* cxgCiapDBTv1 = nullptr; // the instalments, with the sum of their values below
    TPageControl* PageControl3 = nullptr; // the asset's location pages
    TPanel* PnlLocalizacaoObjetoGeral = nullptr;
    TDBEdit* DBEdit23 = nullptr;          // CODIGO_OBJETO_CUSTO_BEM
    TSpeedButton* SpeedButton7 = nullptr;
    TTabSheet* TabSheet9 = nullptr;       // "Objeto Custo"
    TDBEdit* DBEdit28 = nullptr;          // ID_LOCAL_BEM
    TSpeedButton* SpeedButton5 = nullptr;
    TDBEdit* DBEdit33 = nullptr;          // RESPONSAVEL_BEM
    TSpeedButton* SpeedButton6 = nullptr;
    TDBEdit* DBEdit35 = nullptr;          // CODIGO_AGREGADO
    TSpeedButton* SpeedButton9 = nullptr;
    TButton* b_AdicionaHistorico = nullptr;
    TButton* b_ExcluiHistorico = nullptr;
    TcxGrid* cxGrid1 = nullptr;                         // the location rows
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;  // its view: cost object (look-up button, F3), description, quantity
    TPopupMenu* PopupMenu4 = nullptr;     // the location grid's menu: add and delete
    TMenuItem* Adiciona3 = nullptr;
    TMenuItem* Exclui3 = nullptr;
    // The location grid's quantity sum as last computed.
    Variant qtde_objeto;
    TTabSheet* TS_Importacao = nullptr;
    // The import tab's own pages: the declaration, its additions, its values and the intermediary.
    TPageControl* pgcImportacao = nullptr;
    TTabSheet* TabSheet3 = nullptr;       // "Declaração de Importação"
    TTabSheet* TabSheet10 = nullptr;      // "Adições"
    TTabSheet* TabSheet11 = nullptr;      // "Valores"
    TTabSheet* TS_Geral = nullptr;        // "Intermediador"
    TDBRadioGroup* cxDBRadioGroup2 = nullptr;
    TDBEdit* DBEdit62 = nullptr;          // NUMERO_DI
    TDBEdit* DBEdit63 = nullptr;          // NUMERO_ACDRAW
    TDBDateEdit* cxDBDateEdit1 = nullptr; // DATA_REGISTRO_DI
    TDBEdit* DBEdit66 = nullptr;          // UF_DESEMBARACO
    TSpeedButton* B_UF_Desembaracao = nullptr;
    TDBEdit* DBEdit67 = nullptr;          // LOCAL_DESEMBARACO
    TDBDateEdit* cxDBDateEdit2 = nullptr; // DATA_DESEMBARACO
    TDBEdit* DBEdtExportador = nullptr;   // CODIGO_FORNECEDOR_EXPORTADOR
    TSpeedButton* B_exportador = nullptr;
    TDBEdit* DBEdtBaseImportacao = nullptr;
    TDBEdit* DBEdtDespesasAduaneiras = nullptr;
    TDBEdit* DBEdtIOF = nullptr;
    TDBRadioGroup* rgViaTransporteIntermediador = nullptr; // TPVIA_TRANSPORTE_INTERMEDIARIO
    TLabel* lblValorAdicionalRenovacao = nullptr;
    TDBEdit* DBEValorAdicionalRenovacao = nullptr;         // IMPORT_VALOR_ADICIONAL_RENOV
    TDBRadioGroup* rgTipoIntermediador = nullptr;          // IMPORT_TIPO_INTERMEDIADOR
    TLabel* lbIntermediador = nullptr;                    // "Intermediador"
    TDBEdit* DBIntermediador = nullptr;
    TSpeedButton* b_Intermediador = nullptr;
    TDBText* DBTxtIntermediador = nullptr;

    // ---- window state ----
    bool Novo = false;
    bool executaVerificaSituacao = false;
    // The evaluation writes the ICMS value itself; the value's change waits for it to end
    // instead of evaluating again from inside it.
    bool avaliandoSituacao = false;
    bool icmsDestacadoPendente = false;
    bool vCalculaQtdeEstoque = true;
    bool ClickAdiciona = false;
    bool validaBaseCiap = true;
    double ValorUnitarioAntigo = 0, ValorAntigo = 0;
    double old_total_item = 0, new_total_item = 0;
    QString UNIDADE_MEDIDA_OLD;
    double Qtde_Old = 0;
    int controle_patrimonial = 0;
    // The category's asset operation: "A", "T" or "R"; empty without asset control.
    QString vOperacaoControlePatrimonial;
    int plano_contas_unificado = 0;
    int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
    int V_CodigoTipoTributacao = 0;
    // Old/new snapshots of the value fields (a Null number counts as 0).
    double valor_total_Old = 0, valor_total_New = 0, valor_frete_Old = 0, valor_frete_New = 0;
    double quantidade_Old = 0, qtd_compra_old = 0, quantidade_new = 0, qtd_estoque_old = 0;
    double valor_unitario_Old = 0, valor_unitario_new = 0, valor_ipi_Old = 0, valor_ipi_New = 0;
    double desconto_Old = 0, desconto_New = 0, qtde_caixas_Old = 0, qtde_caixas_New = 0;
    double base_Old = 0, base_New = 0, aliq_Old = 0, aliq_New = 0, aliq_red_Old = 0, aliq_red_New = 0;
    QString sit_trib_Old, sit_trib_New, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new, sitTribIPIOld, sitTribIPINew;
    double valorDescontoOld = 0, valorDescontoNew = 0, valorBaseCiapOld = 0, valorBaseCiapNew = 0;
    double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;
    double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0, aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
    double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
    double qBCMonoReten_Old = 0, qBCMonoReten_New = 0, adRemICMSReten_Old = 0, adRemICMSReten_New = 0;
    double vICMSMonoReten_Old = 0, vICMSMonoReten_New = 0, qBCMonoRet_Old = 0, qBCMonoRet_New = 0;
    double adRemICMSRet_Old = 0, adRemICMSRet_New = 0, vICMSMonoRet_Old = 0, vICMSMonoRet_New = 0;
    double PercentualDestino_Old = 0, PercentualDestino_New = 0;
    double Cfop_Old = 0, CFOP_new = 0; // the CFOP at entry and at exit, 0 when blank
    QString codBemOld, codBemNew;

    // ---- the frame ----
    // Creates the dialogs the window owns (the entry-tax rule viewer); FormDestroy
    // releases them.
    void FormCreate(TObject* Sender) override;
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void PageControl1Change(TObject* Sender);
    // A move of the window keeps it inside the screen as AjustaForm does, without the
    // bottom margin.
    void WMMove() override;
    void DBEdit19Exit(TObject* Sender);

    // ---- product, supplier code and units ----
    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_fornecedorClick(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    // The purchase-quantity exit (also the purchase-unit combo's close-up and exit).
    void DBEdit13Exit(TObject* Sender);
    // The item's stock quantity in the taxable unit of the material's product.
    double QuantidadeUnidadeTributavel(double codigoMaterial);
    // Re-opens Q_SeriePlaca for the item.
    void AbreSeriePlaca(double sequencialItemEntrada);

    // ---- warehouse, direct application and bulletin lock ----
    void DBEdit11KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit11Exit(TObject* Sender);

    // ---- goods value, total, unit cost and the roundings ----
    void Valor_Unitario(TObject* Sender = nullptr);
    void Valor_Unitario_Item(TObject* Sender = nullptr);
    void Valor_Total_Item(TObject* Sender = nullptr);
    void Valor_Total(TObject* Sender = nullptr);
    // VR rounded to casasDecimais places by the database (halves away from zero).
    double Redonda(double VR, int casasDecimais);
    // Vr rounded to Casas places in memory (halves to even).
    static double RedondaValores(double Vr, uint8_t Casas);

    // The invoice-discount rule: sums the discounts of the invoice's items other than
    // `sequencial_item_entrada` (all of them for 0); the detail window's invoice-discount
    // edit may be typed exactly when that sum plus `desconto_item` is 0. With
    // `gravar_valor` "S" the invoice's discount becomes the sum plus `desconto_item`.
    // True when the edit is left open for typing.
    bool configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const QString& gravar_valor);
    // Deletes every CIAP instalment of the item, inside the caller's transaction.
    void excluirCiapItem(double sequencialItemEntrada);

    // ---- fixed assets and CIAP (the asset tab) ----
    // The tab laid out for the category's asset operation, at show.
    void ConfiguraAbaPatrimonio();
    // A new item's assets through the item package; always true.
    bool GerarBem();
    // A stored item's asset data onto its asset row.
    void atualizaDadosBemPatrimonio();
    // ID_BEM of the company's asset with that code; 0 when there is none.
    double BuscaIdBem(const QString& codigoBem, double codigoEmpresa);
    // The CIAP instalments against the count and the credit; false after its message.
    bool validaSomaParcelaCIAPBem();
    // The quiet save: the item's post events set aside, posted, applied, put back in edit.
    void GravaItemEntrada();
    void DBEdit31Exit(TObject* Sender);
    void DBValorCreditoEnter(TObject* Sender);
    void DBValorCreditoExit(TObject* Sender);
    // ---- tax re-evaluation, ICMS, relief and DIFAL (unit _Tributos and _Difal) ----
    // The ICMS tab: rate, reduction, base, value, deferral, highlighted ICMS, relief and the
    // DIFAL group; the release boxes beside the computed values.
    TDBEdit* DBEdit4 = nullptr;                    // ICMS
    TDBEdit* DBEdit16 = nullptr;                   // REDUCAO_ICMS
    TDBEdit* DBEdit43 = nullptr;                   // BASE_CALCULO_ICMS
    TDBEdit* DBEdit44 = nullptr;                   // VALOR_ICMS_NFE
    TDBEdit* edtIcmsDiferido = nullptr;            // ICMS_DIFERIDO
    TDBEdit* Edt_ValorIcmsDestacadoNfe = nullptr;  // VALOR_ICMS_DESTACADO_NFE
    TDBEdit* Edt_AliquotaDesoneracao = nullptr;    // ALIQUOTA_DESONERACAO
    TDBEdit* Edt_ValorDesoneracao = nullptr;       // VALOR_DESONERACAO
    TDBCheckBox* chkLiberadaBaseICMS = nullptr;    // TRIBUTACAO_ALTERADA_MANUAL
    TDBCheckBox* chkLiberadoICMS = nullptr;        // LIBERADO_VALOR_ICMS_NFE1
    TDBCheckBox* chkLiberadoIPI = nullptr;         // LIBERADO_VALOR_IPI_NFE1
    TDBCheckBox* chkLiberadoPIS = nullptr;         // LIBERADO_VALOR_PIS_NFE1
    TDBCheckBox* chkLiberadoCOFINS = nullptr;      // LIBERADO_VALOR_COFINS_NFE1
    TDBCheckBox* chkLiberadoISS = nullptr;         // LIBERADO_VALOR_ISS1
    TDBCheckBox* chkLiberadaValorDesoneracao = nullptr; // LIBERA_VALOR_DESONERACAO1
    TDBEdit* Edt_AliquotaEstadoOrigem = nullptr;   // ALIQUOTA_ESTADO_ORIGEM
    TDBEdit* DBEdit37 = nullptr;    // ALIQUOTA_ICMS_INTERNO
    TDBEdit* DBEdit45 = nullptr;                   // DIFERENCIAL_ALIQUOTA
    TDBEdit* DBEditBASEDIFERENCIAL = nullptr;      // BASE_DIFERENCIAL_ALIQUOTA
    TDBCheckBox* CKLIBERABASEDIF = nullptr;        // LIBERA_BASE_DIF_ALIQUOTA
    TDBEdit* Edt_ValorDiferencialAliquota = nullptr;     // VALOR_DIFERENCIAL_ALIQUOTA
    // The DIFAL page: the destination state's base and the split with the poverty fund.
    TDBEdit* edtDifalAliquotaInterestadual = nullptr; // DIFAL_ALIQUOTA_INTERESTADUAL
    TDBEdit* edtDifalAliquotaIcmsDestino = nullptr;   // DIFAL_ALIQUOTA_ICMS_DESTINO
    TDBEdit* edtDifalAliquotaReducaoDestino = nullptr; // DIFAL_ALIQUOTA_REDUCAO_DESTINO
    TDBEdit* edtDifalPercentualPartilha = nullptr;    // DIFAL_PERCENTUAL_PARTILHA
    TDBEdit* edtDifalPercentualPobreza = nullptr;     // DIFAL_PERCENTUAL_POBREZA
    TDBEdit* edtDifalBaseIcmsDestino = nullptr;       // DIFAL_BASE_ICMS_DESTINO
    TDBEdit* edtDifalValorIcmsInicio = nullptr;       // DIFAL_VALOR_ICMS_INICIO
    TDBEdit* edtDifalValorIcmsDestino = nullptr;      // DIFAL_VALOR_ICMS_DESTINO
    TDBEdit* edtDifaValorCombatePobreza = nullptr;    // DIFAL_VALOR_COMBATE_POBREZA
    TButton* btnCalculoDifal = nullptr;               // "Calcular"
    // The books-observation group of the ICMS tab.
    TDBCheckBox* dbCheckImprimeObsLivros = nullptr;   // IMPRIME_OBS_LIVROS
    TDBEdit* DBEditCSTOBS = nullptr;                  // IMPRIME_OBS_CST_ICMS_NOTA
    TSpeedButton* b_cst_obsicms = nullptr;
    TDBText* DBTextCSTOBS = nullptr;                  // DESC_CST_OBS_ICMS
    TDBCheckBox* dbCheckObsAliquota = nullptr;        // IMPRIME_OBS_ALIQUOTA_ICMS
    TDBCheckBox* dbCheckObsReducao = nullptr;         // IMPRIME_OBS_ALIQUOTA_REDUCAO
    TDBCheckBox* dbCheckObsBase = nullptr;            // IMPRIME_OBS_BASE_CALCULO_ICMS
    TDBCheckBox* dbCheckObsValor = nullptr;           // IMPRIME_OBS_VALOR_ICMS

    bool vImpostoEntradaAutomatico = false;
    double vDataImpostoEntradaAutomatico = 0;
    bool V_CteDifal = false;
    bool V_TributacaoMonofasica = false;
    int V_Codigo_TipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
    QString V_CodigoSituacaoTributaria;
    double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
    double valor_icms_old = 0, valor_icms_new = 0;
    double Valor_Icms_Destacado_Nfe_Old = 0, Valor_Icms_Destacado_Nfe_New = 0;

    // Brings every tax of the item into line with its three CSTs, its CFOP and its values;
    // each flag says what may be recomputed. Nothing while the window is being prepared or
    // the invoice is closed.
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins,
                           bool pergunta, bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi,
                           bool atualiza_valor_ipi, bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                           bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
    // The release box is ticked (its flag is 1).
    bool Liberado(const TDBCheckBox* caixa) const;
    void chkLiberadoICMSClick(TObject* Sender);
    void VerificaImpostoEntradaAutomatico();
    bool BuscaBaseICMS();
    int FornecedorLiminarExclusaoIcms(double fornecedor);
    void CalculaDesoneracaoIcms();
    // Exits of the ICMS tab (the entry snapshots are taken by their Enter handlers).
    void DBEdit4Exit(TObject* Sender);
    void DBEdit16Exit(TObject* Sender);
    // The entry-tax rules the item's taxes came from.
    void btnVisualizaRegrasImpostosClick(TObject* Sender);
    // "Não Considerar Desconto nos Impostos": the six released values handed back, every tax computed again.
    TDBCheckBox* chkNaoConsideraDesconto = nullptr; // NAO_CONSIDERA_DESCONTO
    // The IVA page (a company abroad): the rubro is kept in the ICMS CST column, with its
    // inciso, casilla, base, rate and value.
    TDBEdit* DBEditRubro = nullptr;                // CODIGO_SITUACAO_TRIBUTARIA
    TSpeedButton* B_Rubro = nullptr;
    TDBText* DBTextRubro = nullptr;                // DESCRICAO_SITUACAO_TRIBUTARIA
    TDBEdit* DBEditInciso = nullptr;               // IVA_INCISO
    TDBEdit* DBEditCasilla = nullptr;              // IVA_CAIXA
    TDBEdit* DBEditBaseIVA = nullptr;              // BASE_CALCULO_ICMS
    TDBEdit* DBEditAliquotaIVA = nullptr;          // ICMS
    TDBEdit* DBEditImpostoIVA = nullptr;           // VALOR_ICMS_NFE
    void DBEditRubroExit(TObject* Sender);
    // The quantity exit's snapshots: the converted quantity and the new purchase and stock quantities.
    double Qtde_Conv = 0, qtd_compra_new = 0, qtd_estoque_new = 0;
    void DBEditCSTOBSExit(TObject* Sender);

    // ---- ICMS CST, ICMS-ST, single-phase fuel, IPI, PIS/COFINS, ISS and CFOP (units _Icms,
    // _Monofasico, _Ipi, _PisCofins, _Cfop) ----
    // The ICMS tab: the CST with its look-up and description, the captions that single-phase
    // fuel relabels, and the read-only guide-price boxes.
    TDBEdit* DBEdit20 = nullptr;                   // CODIGO_SITUACAO_TRIBUTARIA, "Sit. Tributária ICMS"
    TSpeedButton* b_STributaria = nullptr;
    TDBText* DBTextSituacaoTributaria = nullptr;   // DESCRICAO_SITUACAO_TRIBUTARIA
    TLabel* lblAliquotaIcms = nullptr;             // "Alíquota" / "Valor ad rem"
    TLabel* lblPercentualIcms = nullptr;           // "%"
    TLabel* lblBaseIcms = nullptr;                 // "Base Cálculo" / "Base ICMS Monofásico"
    TLabel* lblValorIcms = nullptr;                // "Valor Imposto" / "Valor ICMS"
    TDBCheckBox* ckbBaseICMSPauta = nullptr;       // MODALIDADE_ICMS, read-only
    TDBCheckBox* ckbBaseICMSSTPauta = nullptr;     // MODALIDADE_ICMS_ST, read-only
    TDBText* DBTextCfop = nullptr;                 // DESCRICAO_NATUREZA_OPERACAO
    // The ICMS-ST tab's two groups.
    TGroupBox* gbAproveitamentoCredito = nullptr;    // "Aproveitamento de Crédito"
    TDBEdit* DbEdtBaseCalculoAproveitamentoICMSST = nullptr;     // BASE_CALCULO_ICMS_ST
    TDBEdit* DbEdtAliquotaAproveitamentoICMSST = nullptr; // ALIQUOTA_ICMS_ST
    TDBEdit* DbEdtAliquotaRedAproveitamentoICMSST = nullptr;  // ALIQUOTA_REDUCAO_ICMS_ST
    TDBEdit* DbEdtValorAproveitamentoICMSST = nullptr;    // VALOR_ICMS_ST
    TGroupBox* gbSemAproveitamentoCredito = nullptr; // "Sem Aproveitamento de Crédito"
    TDataSource DS_FormatoICMSSTRetido;
    TDBLookupComboBox* DBLCBFormatoICMSST = nullptr;       // FORMATO_ICMS_ST_RETIDO over Q_FormatoICMSSTRetido
    TDBEdit* DbEdtBaseSAproveitamentoICMSST = nullptr;     // BASE_CALCULO_ICMS_ST_RETIDO
    TDBEdit* DbEdtAliquotaSAproveitamentoICMSST = nullptr; // ALIQUOTA_ICMS_ST_RETIDO
    TDBEdit* DbEdtReducaoSAproveitamentoICMSST = nullptr;  // ALIQUOTA_RED_ICMS_ST_RETIDO
    TDBEdit* DbEdtValorSAproveitamentoICMSST = nullptr;    // VALOR_ICMS_ST_RETIDO
    // The single-phase fuel tab: "ICMS sujeito a Retenção" and "ICMS Retido Anteriormente".
    TGroupBox* gbIcmsSujeitoRetencao = nullptr;
    TDBEdit* Edt_qBCMonoReten = nullptr;           // QBCMONORETEN
    TDBCheckBox* CkB_Libera_qBCMonoReten = nullptr; // LIBERA_QBCMONORETEN
    TDBEdit* Edt_adRemICMSReten = nullptr;         // ADREMICMSRETEN
    TDBEdit* Edt_vICMSMonoReten = nullptr;         // VICMSMONORETEN
    TDBCheckBox* CkB_Libera_vICMSMonoReten = nullptr; // LIBERA_VICMSMONORETEN
    TDBEdit* Edt_PercentualDestino = nullptr;      // PERCENTUAL_DESTINO
    TDBRadioGroup* rgMotRedAdRem = nullptr;        // MOTREDADREM: 1 or 9
    TDBEdit* Edt_IndiceMistura = nullptr;          // PERCENTUAL_INDICE_MISTURA
    TDBEdit* Edt_vICMSMonoOp = nullptr;            // VICMSMONOOP
    TDBEdit* Edt_vICMSMonoDif = nullptr;           // VICMSMONODIF
    TGroupBox* gbIcmsRetidoAnteriormente = nullptr;
    TDBEdit* Edt_qBCMonoRet = nullptr;             // QBCMONORET
    TDBCheckBox* CkB_Libera_qBCMonoRet = nullptr;  // LIBERA_QBCMONORET
    TDBEdit* Edt_adRemICMSRet = nullptr;           // ADREMICMSRET
    TDBEdit* Edt_vICMSMonoRet = nullptr;           // VICMSMONORET
    TDBCheckBox* CkB_Libera_vICMSMonoRet = nullptr; // LIBERA_VICMSMONORET
    // The IPI tab.
    TDBEdit* DBEdit38 = nullptr;                   // SITUACAO_TRIBUTARIA_IPI
    TSpeedButton* SpeedButton11 = nullptr;
    TDBText* DBTextSituacaoIpi = nullptr;          // DESCRICAO_SITUACAO_IPI
    TDBEdit* DBEdit5 = nullptr;                    // IPI
    TDBEdit* DBEdit47 = nullptr;                   // BASE_CALCULO_IPI
    TDBEdit* Edt_ValorIpiNfe = nullptr;            // VALOR_IPI_NFE
    // The PIS/COFINS tab.
    TDBEdit* DBEdit49 = nullptr;                   // CODIGO_BASE_CREDITO
    TSpeedButton* b_base_credito = nullptr;
    TDBText* DBTextBaseCredito = nullptr;          // DESCRICAO_BASE_CREDITO
    TDBEdit* DBEdit50 = nullptr;                   // CODIGO_TIPO_CREDITO
    TSpeedButton* b_tipo_credito = nullptr;
    TDBText* DBTextTipoCredito = nullptr;          // DESCRICAO_TIPO_CREDITO
    TDBEdit* DBEdit51 = nullptr;                   // SITUACAO_TRIBUTARIA_PIS (and _COFINS)
    TSpeedButton* b_sit_pis_cofins = nullptr;
    TDBText* DBTextSituacaoPisCofins = nullptr;    // DESCRICAO_SITUACAO_PIS_COFINS
    TDBEdit* DBEdit52 = nullptr;                   // BASE_CALCULO_PIS
    TDBEdit* Edt_BaseCalculoCofins = nullptr;      // BASE_CALCULO_COFINS
    TDBEdit* DBEdit53 = nullptr;                   // ALIQUOTA_PERCENTUAL_PIS
    TDBEdit* DBEdit54 = nullptr;                   // ALIQUOTA_PERCENTUAL_COFINS
    TDBEdit* Edt_ValorPisNfe = nullptr;            // VALOR_PIS_NFE
    TDBEdit* Edt_ValorCofinsNfe = nullptr;         // VALOR_COFINS_NFE
    TDBEdit* Edt_CreditoPresumido = nullptr;       // CREDITO_PRESUMIDO_PIS_COFINS
    // The ISS tab.
    TDBEdit* DBEdit58 = nullptr;                   // BASE_CALCULO_ISS
    TDBEdit* DBEdit59 = nullptr;                   // ALIQUOTA_ISS
    TDBEdit* Edt_ValorIss = nullptr;               // VALOR_ISS
    // The default credit base and type a CFOP allows (:CODIGO_NATUREZA_OPERACAO).
    TQuery Q_BaseCreditoCFOP{kDataBase};

    bool vHabilitaCheck = false;
    bool V_SituacaoTributariaIcmsOrigemMonofasica = false;
    double v_aliquota_adrem_icms = 0, v_indice_mistura = 0;
    double aliq_IPI_Old = 0, aliq_IPI_New = 0, base_ipi_old = 0, base_ipi_New = 0;
    double base_pis_cofins_old = 0, base_pis_cofins_new = 0, Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0;
    double aliq_pis_old = 0, aliq_pis_new = 0, aliq_cofins_old = 0, aliq_cofins_new = 0;
    double base_iss_old = 0, base_iss_new = 0, aliq_iss_old = 0, aliq_iss_new = 0;

    void DBEdit20KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit20Exit(TObject* Sender);
    void CarregaAliquotasMonofasicas();
    void ConfiguraCamposMonofasico(const QString& sufixo);
    void DBEdit5Exit(TObject* Sender);
    // The PIS (3) or COFINS (4) credit rate of the item row, as a fraction. A database error
    // reaches the caller; a missing row is 0.
    double BuscaAliquotaPisCofins(TDataSet& QueryItem, int Imposto);
    void DBEdit18KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit18Exit(TObject* Sender);
    bool CteCalculaDifal();
    // The tax controls cleared, painted or locked together.
    void LimpaTributacaoItem();
    // The rules the last product exit did not find.
    bool FaltaRegraICMS = false, FaltaRegraIPI = false, FaltaRegraPISCOFINS = false;
    void CorCamposTributacao(TColor cor);
    void BuscaCreditoCategoria(int& creditaIcms, int& creditaIpi);

    // ---- asset data and location ----
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void DBEdit29Exit(TObject* Sender);
    void DBEdit22Exit(TObject* Sender);
    void DBEdit24Exit(TObject* Sender);
    void DBEdit23Exit(TObject* Sender);
    void DBEdit28Exit(TObject* Sender);
    void b_AdicionaHistoricoClick(TObject* Sender);
    void b_ExcluiHistoricoClick(TObject* Sender);
    // A typed cost object of the focused location row, with its description.
    void cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(const Variant& valor);
    // The footer's sum, kept in qtde_objeto; above the purchase quantity it warns.
    QString cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
    // The location step of the close: false keeps the window open.
    bool DistribuiBensLocalizacao();
    // Re-opens Q_Localizacao_Bem for the item.
    void AbreLocalizacaoBem();

    // ---- batches and validity ----
    // The tab at show: batches read, the update statement by the invoice's origin.
    void ConfiguraAbaLote();
    // Entering the tab: the database proposes batches for an item without any.
    void PreparaAbaLote();
    // Leaving column `coluna` (from 0) of the batch grid.
    void DBGrid2ColExit(int coluna);
    // The batch step of the close: false keeps the window open.
    bool VerificaLotesFechamento();
    void AbreLotes();
    // Q_TotalLote re-opened: the item's batch total.
    double TotalLote();

    // The import additions: their list, its commands and menu.
    TQuery Q_Adicao{kDataBase};           // :sequencial_item_entrada
    TUpdateSQL Upd_Adiciao;
    TDataSource DS_Adicao;
    TcxGrid* cxGrid2 = nullptr;
    TcxGridDBTableView* cxGrid2DBTableView1 = nullptr;
    TSpeedButton* SpeedButton12 = nullptr; // "Adiciona"
    TSpeedButton* SpeedButton13 = nullptr; // "Modifica"
    TSpeedButton* SpeedButton14 = nullptr; // "Exclui"
    TPopupMenu* PopupMenu6 = nullptr;
    TMenuItem* Adiciona4 = nullptr;
    TMenuItem* Modifica4 = nullptr;
    TMenuItem* Exclui4 = nullptr;
    // ---- import data and the remittance note (unit _Importacao) ----
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    void SpeedButton14Click(TObject* Sender);

    // ---- cost distribution (unit _ObjetoCusto) ----
    TUpdateSQL UPD_Objeto_Custo_Empenho;
    TDataSource DS_Objeto_Custo_Empenho;
    TQuery Q_Total_Custo{kDataBase};    // the balance of the item's material on the invoice
    TDataSource DS_Total_Custo;
    TQuery Q_Viagem_Despesa{kDataBase}; // the trip expenses of the current distribution row
    TDataSource DS_Viagem_Despesa;
    TQuery Q_VerificaOrdemServicoIndustrial{kDataBase}; // maintenance orders behind the invoice's purchase orders
    TQuery Q_ValidaNotaAlmoxarifado{kDataBase};         // the reception rows of the invoice
    TButton* b_add_obj_custo_empenho = nullptr;
    TButton* b_modify_obj_custo_empenho = nullptr;
    TButton* b_exc_obj_custo_empenho = nullptr;
    TButton* btnDespesa = nullptr;                      // "Despesa"
    TcxGrid* cxGridDistribuicao = nullptr;
    TcxGridDBTableView* cxGridDistribuicaoDBTableView1 = nullptr;
    TPanel* Panel5 = nullptr;                           // the apportioning table, under the unified chart
    TEdit* Edit2 = nullptr;                             // "Tabela"
    TSpeedButton* SpeedButton1 = nullptr;
    TLabel* Label29 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TMenuItem* Despesa1 = nullptr;                      // of the record editor's PopupMenu2
    void b_add_obj_custo_empenhoClick(TObject* Sender);
    void b_exc_obj_custo_empenhoClick(TObject* Sender);
    void Adiciona1Click(TObject* Sender);
    void Modifica1Click(TObject* Sender);
    void Exclui1Click(TObject* Sender);
    void Q_Total_CustoAfterOpen(TDataSet* DataSet);
    void SpeedButton1Click(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SpeedButton2Click(TObject* Sender);
    void TabSheet2Show(TObject* Sender);
    void AtualizarDistribuicaoFinanceira();
    // True when the item's warehouse agrees with the invoice's reception; else aborts after its message.
    bool ValidaNotaAlmoxarifado();
    bool MaterialFamiliaCombustivel();
    // The tab at show: its data sets opened, the apportioning panel and the commands.
    void ConfiguraAbaDistribuicao();
    // The dialog's leave: a read-only window drops what the item holds.
    void B_SairClick(TObject* Sender) override;

    // The item row (MainTable) and its columns as the routines read them.
    TField& Item(const char* coluna) const;
    double NumeroItem(const char* coluna) const;
    bool ItemEmEdicao() const;

    // From the opening sequence until the window has closed: the window is on screen.
    bool NaTela = false;

    // ---- the social-security retentions of a service item (page "Previdência") ----
    TPanel* pnlPrevidencia = nullptr;       // tax and service type
    TPageControl* pgctrlPrevidRetencoes = nullptr;
    TTabSheet* tsPrevPrincipal = nullptr;
    TTabSheet* tsPrevAdicional = nullptr;
    TPanel* pnlTotaisPrevidencia = nullptr;
    TDBEdit* edtTipoImposto = nullptr;
    TSpeedButton* btnTipoImposto = nullptr;
    TDBEdit* edtTipoServico = nullptr;
    TSpeedButton* btnTipoServico = nullptr;
    TDBEdit* edtPrevBaseCalculo = nullptr;
    TDBEdit* edtPrincipalAliq = nullptr;
    TDBCheckBox* chkLiberaRetencaoPrincipal = nullptr;
    TDBEdit* edtPrincipalRetApurada = nullptr;
    TDBEdit* edtPrevRetencaoSubcontratado = nullptr;
    TLabel* lblPrevProcessoPrincipal = nullptr;
    TDBEdit* edtPrevBase15Anos = nullptr;
    TDBEdit* edtPrevBase20Anos = nullptr;
    TDBEdit* edtPrevBase25Anos = nullptr;
    TDBEdit* edtPrevAliquota15Anos = nullptr;
    TDBEdit* edtPrevAliquota20Anos = nullptr;
    TDBEdit* edtPrevAliquota25Anos = nullptr;
    TDBCheckBox* chkLiberaRetencaoAdicional = nullptr;
    TDBEdit* edtAdicionalApurada = nullptr;
    TLabel* lblPrevProcessoAdicional = nullptr;
    TStoredProc strprcdCalculaPrevidencia{kDataBase}; // NORVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA
    void chkPossuiContribuicaoClick(TObject* Sender);

private:
    friend struct BloqueioTributacaoItem;
    friend struct CiapItemEntrada;
    friend struct DifalItemEntrada;
    friend struct AvaliacaoSituacaoItem;
    friend struct ExibicaoItemEntrada;

    // ---- the frame ----
    // Height by the lower tabs on view, and the window held inside the screen.
    void AjustaForm();
    // The remittance panel beside the product's when the invoice records remittance returns;
    // the supplier's code and direct application right of the last one shown.
    void PosicionaPaineisCodigo();
    // Enter handlers of the value edits: the snapshot of the value on entry.
    void DBEdit14Enter(TObject* Sender);
    void DBEdit3Enter(TObject* Sender);
    void DBEdit13Enter(TObject* Sender);
    void DBEdit12Enter(TObject* Sender);
    void DBEdit19Enter(TObject* Sender);
    void DBEdit15Enter(TObject* Sender);
    void DBEdit17Enter(TObject* Sender);

    // ---- product, supplier code and units ----
    // Draws the product lookup's rows: the chosen row of the focused grid in white, a
    // blocked material in red.
    void CorGridPesquisa(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    // Re-opens Q_Unidade for the item's material.
    void AbreUnidades();
    // The default purchase unit of the item's material on its invoice; empty when none.
    QString UnidadeCompraPadrao();
    // SEQUENCIAL_PRODUTO of the material's product, 0 when none.
    double BuscaSequencialProduto(double codigoMaterial);
    // SITUACAO of the material, empty when none.
    void BuscaSituacaoMaterial(const QString& codigoMaterial, QString& situacao);

    // ---- warehouse, direct application and bulletin lock ----
    void b_almoxarifadoClick(TObject* Sender);
    void cbTipoAplicacaoClick(TObject* Sender);
    void VerificaAplicacaoDireta();
    bool ExisteItemCompraAprovado(double material, double notaEntrada);
    void verificaBoletimNotaEntrada();

    // ---- goods value, total, unit cost and the roundings ----
    // The cost of one row of the chain; `quantidade` takes the row's stock quantity.
    Decimal CustoItemNota(const TDataSet& linha, Decimal& quantidade);
    void Base_Depreciacao_Bem();

    void cbGerarCIAPClick(TObject* Sender);
    void cbNumeroParcelaChange(TObject* Sender);
    // The count list at the item's NUMERO_PARCELA_CIAP_BEM (its position is the count; the
    // empty first entry for none), without its change handler.
    void ExibeNumeroParcelaCiap();
    void cbNumeroParcelaExit(TObject* Sender);
    void bGerarParcelasClick(TObject* Sender);
    void Q_CiapBemBeforeOpen(TDataSet* DataSet);
    void Q_CiapBemAfterPost(TDataSet* DataSet);
    void DBEdit34Enter(TObject* Sender);
    void DBEdit34Exit(TObject* Sender);
    void pcPatrimonioChange(TObject* Sender);
    void TabSheet1Enter(TObject* Sender);
    void Q_SeriePlacaBeforeInsert(TDataSet* DataSet);
    void Q_SeriePlacaBeforeDelete(TDataSet* DataSet);
    void Q_SeriePlacaBeforePost(TDataSet* DataSet);
    void Q_SeriePlacaAfterPost(TDataSet* DataSet);

    // ---- tax re-evaluation, ICMS, relief and DIFAL (unit _Tributos and _Difal) ----
    // Unticks a ticked box (its click then runs), or runs an unticked box's click.
    void LimpaLiberacao(TDBCheckBox* caixa);
    void CreditoClick(TObject* Sender);
    void MarcaCreditosImpostos(int tipoIcms, int substituicao, int incideCustoMedio, int tipoPisCofins, int tipoIpi);
    void AtualizaCreditosImpostos(int tipoIcms, int substituicao, int tipoIpi, int tipoPisCofins, int incideCustoMedio)
    {
        MarcaCreditosImpostos(tipoIcms, substituicao, incideCustoMedio, tipoPisCofins, tipoIpi);
    }
    void HabilitaIcmsDestacado(int estado);
    void HabilitaDesoneracao(TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado, double regimeEspecial);
    void HabilitaCamposDesoneracao(TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado, double regimeEspecial)
    {
        HabilitaDesoneracao(aliquota, valor, liberado, regimeEspecial);
    }
    int EmpresaExigeBeneficioFiscal(double empresa);
    int EmpresaExigeBeneficioIcms(double empresa) { return EmpresaExigeBeneficioFiscal(empresa); }
    bool EmpresaPossuiBeneficioIcms(const QString& situacao, double empresa);
    bool EmpresaBeneficioIcmsCst(const QString& situacao, double empresa) { return EmpresaPossuiBeneficioIcms(situacao, empresa); }
    void BuscaAjusteIcmsDesonerado(const QString& uf, QString& codigo, double categoria);
    QString BuscaAjusteDesoneracao(const QString& uf, double categoria)
    {
        QString c;
        BuscaAjusteIcmsDesonerado(uf, c, categoria);
        return c;
    }
    void CalculaBasePisCofinsExclusaoIcms(double mercadoria, double despesas, double desconto, double frete);
    void CalculaBasePisCofinsSemIcms(double mercadoria, double despesas, double desconto, double frete)
    {
        CalculaBasePisCofinsExclusaoIcms(mercadoria, despesas, desconto, frete);
    }
    void AtualizaIcmsDestacado();
    void DBEdit43Exit(TObject* Sender);
    void DBEdit44Exit(TObject* Sender);
    void DBEdit44Change(TObject* Sender);
    void Edt_ValorIcmsDestacadoNfeExit(TObject* Sender);
    void Edt_AliquotaEstadoOrigemExit(TObject* Sender);
    void Edt_AliquotaDesoneracaoExit(TObject* Sender);
    void edtIcmsDiferidoExit(TObject* Sender);
    // The value exits every tax depends on: unit value, discount percent and value, goods,
    // IPI value and freight.
    void ValorItemExit(TObject* Sender);
    // DIFAL.
    void ConfiguraAbaDifal();
    void HabilitaAbaDifal() { ConfiguraAbaDifal(); }
    void AtualizaDiferencialAliquota();
    void RecalculaDiferencialAliquota();
    void RecalculaDifalCompleto() { RecalculaDiferencialAliquota(); }
    void CalculaDiferencialAliquota();
    void RecalculaDifal() { CalculaDiferencialAliquota(); }
    void MarcaCreditoDifal();
    void cbxDifAliquotaClick(TObject* Sender);
    void DBEdit45Exit(TObject* Sender);
    void DBEditBASEDIFERENCIALExit(TObject* Sender);
    void DBEdit37Exit(TObject* Sender);
    void CKLIBERABASEDIFClick(TObject* Sender);
    void btnCalculoDifalClick(TObject* Sender);
    void edtDifaValorCombatePobrezaExit(TObject* Sender);
    // The DIFAL page on view: the destination base takes the focus when it can.
    void tbDifalShow(TObject* Sender);
    // A value edit writable by hand only while its release box is ticked.
    void ConfiguraCampoLiberado(TDBEdit* valor, TDBCheckBox* liberado);
    // The ISS box open only while the base and the rate are above 0; the value edit follows it.
    void ConfiguraCampoLiberadoIss(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado);
    void cbNaoConsideraDescontoClick(TObject* Sender);
    // The tax page on view: its first field takes the focus.
    void PageControl4Change(TObject* Sender);
    // The ICMS CST takes digits only.
    void DBEdit20KeyPress(TObject* Sender, QChar& Key);
    void CriaControlesIva();
    void DBEditRubroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_RubroClick(TObject* Sender);
    void DBEditBaseIVAExit(TObject* Sender);
    void DBEditAliquotaIVAExit(TObject* Sender);
    void DBEditImpostoIVAExit(TObject* Sender);
    // The books-observation group opened or closed; closing an item in edit clears it.
    void HabilitaObservacaoCst(bool habilita);
    void HabilitaObservacaoLivros(bool habilita) { HabilitaObservacaoCst(habilita); }
    void dbCheckImprimeObsLivrosClick(TObject* Sender);
    void b_cst_obsicmsClick(TObject* Sender);
    void DBEditCSTOBSKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // ---- ICMS CST, ICMS-ST, single-phase fuel, IPI, PIS/COFINS, ISS and CFOP (units _Icms,
    // _Monofasico, _Ipi, _PisCofins, _Cfop) ----
    // ICMS CST.
    void b_STributariaClick(TObject* Sender);
    void DBEdit20Enter(TObject* Sender);
    // A stored item keeps single-phase or ordinary ICMS; refused with its message and Abort.
    void ValidaAlteracaoMonofasica();
    // The ICMS-ST groups by the CST's ST flag (the evaluation's step 8).
    void ConfiguraGruposIcmsST(bool substituicao);
    void DbEdtValorSAproveitamentoICMSSTExit(TObject* Sender);
    void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
    // Single-phase fuel ICMS.
    void ExibeTributacaoMonofasica(bool visivel);
    void ConfiguraTributacaoMonofasica(bool produtoMonofasico) { ExibeTributacaoMonofasica(produtoMonofasico); }
    // The item's product is registered as single-phase fuel.
    bool ProdutoMonofasico();
    void BuscaAliquotasMonofasico() { CarregaAliquotasMonofasicas(); }
    void CalculaIcmsMonofasico();
    void HabilitaCamposMonofasico(const QString& sufixo) { ConfiguraCamposMonofasico(sufixo); }
    void AjustaRotulosMonofasico(bool monofasico);
    void AjustaRotulosIcms(bool monofasico) { AjustaRotulosMonofasico(monofasico); }
    void CkB_Libera_qBCMonoRetenClick(TObject* Sender);
    double QuantidadeBaseMonofasica(double codigoMaterial) { return QuantidadeUnidadeTributavel(codigoMaterial); }
    // IPI.
    void SpeedButton11Click(TObject* Sender);
    void DBEdit38KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit38Exit(TObject* Sender);
    void DBEdit47Exit(TObject* Sender);
    // PIS/COFINS and ISS.
    void b_base_creditoClick(TObject* Sender);
    void b_tipo_creditoClick(TObject* Sender);
    void b_sit_pis_cofinsClick(TObject* Sender);
    void DBEdit49Exit(TObject* Sender);
    void DBEdit50Exit(TObject* Sender);
    void DBEdit51Exit(TObject* Sender);
    // The value exits of both tabs: PIS and COFINS bases and rates, ISS base and rate.
    void ValorPisCofinsIssExit(TObject* Sender);
    double BuscaAliquotaObservacaoImposto(int imposto, double cfop, double empresa);
    // CFOP.
    void b_cfopClick(TObject* Sender);
    void DBEdit18Enter(TObject* Sender);
    void PropoeUnidadeCompra();
    // The fields the entry-tax rules fill, cleared and locked: the same controls.
    void LimpaCamposRegraImposto() { LimpaTributacaoItem(); }
    // The product exit under automatic entry taxes: the item's ICMS, IPI and PIS/COFINS rules
    // applied as if typed and their fields locked. False when a rule is missing (the message
    // told which): the exit ends there. A failure shows its tax's message and aborts.
    bool AplicaRegrasImpostoEntrada();
    // ID_ENTIDADE of the invoice's supplier, or of its customer when it has no supplier; 0 when none.
    double BuscaEntidadeParceiro();

    // ---- asset data and location ----
    void B_MarcaClick(TObject* Sender);
    void DBEdit25Exit(TObject* Sender);
    void DBEdit35Exit(TObject* Sender);
    void DBEdit35KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Q_Localizacao_BemAfterInsert(TDataSet* DataSet);
    void Q_Localizacao_BemAfterPost(TDataSet* DataSet);
    void Q_Localizacao_BemAfterDelete(TDataSet* DataSet);
    void cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick(TObject* Sender);

    // ---- batches and validity ----
    void b_AdicionaLoteClick(TObject* Sender);
    void b_ModificaLoteClick(TObject* Sender);
    void b_ExcluiLoteClick(TObject* Sender);
    // Also after an insert: the validity's mask and the quantity's format.
    void Q_LoteValidadeAfterOpen(TDataSet* DataSet);
    void Q_TotalLoteAfterOpen(TDataSet* DataSet);
    void Q_LoteValidadeBeforeInsert(TDataSet* DataSet);
    void Q_LoteValidadeBeforePost(TDataSet* DataSet);
    void Q_LoteValidadeAfterPost(TDataSet* DataSet);
    void Q_LoteValidadeAfterDelete(TDataSet* DataSet);
    bool UsaLotes() const;

    // ---- import data and the remittance note (unit _Importacao) ----
    void B_UF_DesembaracaoClick(TObject* Sender);
    void DBEdit66Exit(TObject* Sender);
    void DBEdit66KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_exportadorClick(TObject* Sender);
    void DBEdtExportadorExit(TObject* Sender);
    void DBEdtExportadorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBIntermediadorExit(TObject* Sender);
    void DBIntermediadorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_IntermediadorClick(TObject* Sender);
    void rgTipoIntermediadorClick(TObject* Sender);
    void rgViaTransporteIntermediadorClick(TObject* Sender);
    void btnNotaRemessaClick(TObject* Sender);
    void edtNotaRemessaExit(TObject* Sender);
    void edtNotaRemessaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Adiciona4Click(TObject* Sender);
    void Modifica4Click(TObject* Sender);
    void Exclui4Click(TObject* Sender);
    void cxGrid2DBTableView1DblClick(TObject* Sender);
    void Q_AdicaoAfterOpen(TDataSet* DataSet);
    void Q_AdicaoAfterInsert(TDataSet* DataSet);
    void Q_AdicaoBeforePost(TDataSet* DataSet);
    // Re-opens the item's additions.
    void AbreAdicoes();

    // ---- cost distribution (unit _ObjetoCusto) ----
    void b_modify_obj_custo_empenhoClick(TObject* Sender);
    void Despesa1Click(TObject* Sender);
    void cxGridDistribuicaoDBTableView1DblClick(TObject* Sender);
    void Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoBeforePost(TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet* DataSet);
    void Q_Total_CustoBeforeOpen(TDataSet* DataSet);
    void btnDespesaClick(TObject* Sender);
    // The item saved with its post check set aside, back in edit in every case.
    void GravaItemDistribuicao();

    // ---- the social-security retentions of a service item (page "Previdência") ----
    // The retentions the database computes from the bases and rates (a released one kept),
    // then the totals.
    void CalculaRetencoesPrevidencia();
    // Principal less subcontracted and processes; additional less processes; their sum.
    void TotalizaRetencoesPrevidencia();
    void CalculaTotaisPrevidencia() { TotalizaRetencoesPrevidencia(); }
    // The processes dialog of one kind (0 principal, 1 additional): the item saved through the
    // window's own save, the dialog shown, its total into `coluna`, the retentions recomputed.
    void AbreProcessosRetencao(int tipo, const QString& coluna, double empresa, double item);
    // The save before the processes: the item's before-post set aside, the detail window's
    // checks of the item in its stead, then the window's save, which posts and applies the item
    // with its after-post; the event goes back and the item returns to edit, also on failure.
    void GravaItemProcessos();
    void AbreProcessosItem(int tipo, const QString& coluna, double empresa);
    static QString TipoProcessoRetencao(int tipo);
    void HabilitaPrevidencia(bool habilitado);
    void btnTipoImpostoClick(TObject* Sender);
    void edtTipoImpostoExit(TObject* Sender);
    void btnTipoServicoClick(TObject* Sender);
    void edtTipoServicoExit(TObject* Sender);
    void edtTipoImpostoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtTipoServicoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void chkLiberaRetencaoPrincipalClick(TObject* Sender);
    void chkLiberaRetencaoAdicionalClick(TObject* Sender);
    void lblPrevProcessoPrincipalClick(TObject* Sender);
    void lblPrevProcessoAdicionalClick(TObject* Sender);
    void edtPrevBaseCalculoExit(TObject* Sender);
    void edtPrincipalAliqExit(TObject* Sender);
    void edtPrincipalRetApuradaExit(TObject* Sender);
    void edtAdicionalApuradaExit(TObject* Sender);
    void tbPrevidenciaShow(TObject* Sender);

    bool criouRegrasImposto_ = false;
    void LigaControles();
    void LigaPatrimonio();
    void LigaLocalizacao();
    void LigaLotes();
    void LigaDistribuicao();
    void LigaImportacao();
    void LigaPrevidencia();
    TDataSetNotifyEvent eventoBefore, eventoAfter;
    bool criouCustoDetalhe_ = false;
    bool criouAdicao_ = false;
    void CriaControlesTributos();
    void CriaControlesImpostos();
    void Fecha(TQuery& q);

public:
    // What the XML import drives of this window when it costs a saved invoice's items.
    ContextoItemEntrada Contexto{
        .MainTable = MainTable,
        .DS_Item_Entrada = DS_Item_Entrada,
        .CalculaCusto = [this] { CalculaCustoItem(*this); },
        .ValorUnitario = [this] { Valor_Unitario(); },
    };
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;

// The plain cost routines of an item window's item row, also used where items are costed
// without the window on screen (the XML import).
// x with two places the way a "0.00" format and its read-back give it: halves away from zero.
Decimal F2(Decimal x);
// Int(x) + Trunc(Frac(x) * 100 + 0.0001) / 100: two places cut, never rounded up.
Decimal TruncaDuasCasas(Decimal x);
// The item row's cost on one invoice, with the invoice discount shared by the item's gross
// value; `quantidade` takes the row's stock quantity.
Decimal RateiaValoresItem(const TDataSet& linha, Decimal& quantidade);
// VALOR_UNITARIO of the window's item: its rows on every invoice of the complement chain.
void CalculaCustoItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela);
void CalculaBaseDepreciacaoBem(TF_Nota_Entrada_Detalhe_Item_Novo& janela);
// The ICMS-page DIFAL of the item row the window edits, for the cost walk.
void CalculaDiferencialAliquotaItem(TF_Nota_Entrada_Detalhe_Item_Novo& janela);
