#pragma once
// TF_Nota_Entrada_Detalhe_Novo ("Detalhes Nota Entrada"): the purchase-invoice detail, a
// record editor over the browser's Q_Nota_Entrada (MainTable). The browser creates it and
// keeps it in F_Nota_Entrada_Detalhe_Novo; it creates the item window and its nine other
// dialogs with itself and releases them when it goes. While it exists a payable title is
// entered from a purchase invoice: the title takes its company, supplier, value, number
// and species from the invoice row in MainTable.
//
// The frame (creation, data sets, save, new, close) is U_Nota_Entrada_Detalhe_Novo.cpp;
// what showing it and changing tab do and which areas the invoice's situation leaves
// editable is U_Nota_Entrada_Detalhe_Novo_Exibicao.cpp; the entry category's set-up is
// U_Nota_Entrada_Detalhe_Novo_Categoria.cpp; the statements are in
// U_Nota_Entrada_Detalhe_Novo_SQL.cpp.
//
// finance/payables links this library and reads this window; the payable-title screens
// this window will drive are reached through hooks that payables sets, never by include.
//
// The purchase-invoice detail `TF_Nota_Entrada_Detalhe_Novo` ("Detalhes Nota Entrada", global
// `F_Nota_Entrada_Detalhe_Novo`) on `TF_DetailGrid2`, editing the browser's current row. One
// class over units by subject: the frame (creation of its ten dialogs, data sets, save, new,
// close), `_Exibicao` (the show sequence, the tab change with the database's generators, the
// editing areas by situation, the identification and analysis locks), `_Categoria` (the entry
// category's set-up, its lookup, the return numbering and its lock at save, the bulletin's
// financial rule and the import check of an item), `_Itens` (the items' data set
// `Q_Item_Entrada`: its write statements with their conversions, display formats, a new item's
// defaults and the IPI default on edit), `_Totais` (the weights, composed items and their
// decomposition from the items, `ArredondaCasas`, the invoice total `Valor_Total` on the bottom
// panel's edits and `AtualizaValorNota`), `_Listas` (the lists shown with the invoice: cost
// distribution and what is left to distribute, apportioned invoices, export invoices, asset
// history, attachments of the invoice and its titles, bulletins, freight letter, supply orders,
// related-document types, the reference flag, with their writes; the card-sale rule and the
// refund mode), `_Reclassificacao` (the save's commit hook to the reclassification webhook),
// `_Workflow` (the clearing's workflow state and its lock), `_SQL` (its statements,
// `U_Nota_Entrada_Detalhe_Novo_p.h`), `_Cabecalho` (the partner by code, CNPJ or look-up with
// its rural property and the formats it sets; company, dates, model, series, the key's
// consultation trigger, currency, requester; the header's handlers are wired here),
// `_Transporte` (the freight-modality list, the category's transport defaults and locks, the
// carrier, modality and city exits; the accounting tab's commitment and cost object; the energy
// tab's defaults), `_Fechamentos` (the contract instalment and the sales, purchase-commission
// and freight closings, each record free unless another invoice holds it), `_Cabecalho_SQL`
// (their statements, `U_Nota_Entrada_Detalhe_Novo_Cabecalho_p.h`), `_AbaItens` (the items tab:
// search by code or name, marks kept in the cache, add and change through the item window, the
// marked items deleted one transaction each with their dependent rows, what follows an item's
// save, the purchase-order history), `_Tributacao` (the tax rows by CFOP: the grid, the CFOP box
// checked against the states, "Processar", rows typed through the tax dialog, the configured
// remark, the credited ICMS and the DIFAL titles), `_Itens_SQL` (their statements,
// `U_Nota_Entrada_Detalhe_Novo_Itens_p.h`), `_Financeiro` (the financial tab's payable titles:
// adding them as the carrier's instalment plan in one transaction or as one title prepared on
// the payables screen, the due-date suggestion and the title number, changing, deleting and
// unlinking them, and which commands the category, the current title and the cost distribution
// allow), `_Financeiro_Compensacao` (advances of the purchase orders tied, the offset
// receivables' list, the refund the advances leave), `_Financeiro_Custo` (the cost distribution:
// add, change, delete, the row checks before posting, the apportioning table), `_Financeiro_SQL`
// (their statements, `U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h`). Its dialogs of one use live
// in `dialogs/`: the compensation dialog `TF_Nota_Entrada_Detalhe_Titulos_Compensacao` and the
// advance-title list `TF_Nota_Entrada_Detalhe_Titulo_Adiantamento`. The set-up steps of the
// areas not built here (closing, SEFAZ storage query, workflow...) are members with empty
// bodies that the frame already calls in their turn. While the window exists, a payable title is
// entered from a purchase invoice: the title takes company, supplier, value, number and title
// kind from the invoice row in its `MainTable`. It holds the members the payable-title screens
// read (`MainTable`, `flag`, `InsereDataVencimentoTitulo`), the switches the record rules read,
// `validar_emissao_compra`, `verifica_conta_contabil`, `retornaSituacaoNfe` and
// `HabilitaFornecedorOuCliente`. The dialogs beside it (`U_Nota_Entrada_Frete_Novo`,
// `_Detalhe_Ordem_Novo`, `_Detalhe_Outra_Tributacao_Novo`, `_Detalhe_Custo_Novo`,
// `_Detalhe_Documentos_Novo`) hold only their frames; the divergences
// (`U_Consulta_Divergencia_Detalhe_Novo`, mandatory ones red) and the write-off's justification
// (`U_Consulta_Divergencia_Baixar`), the asset notes (`_Detalhe_Historico_Equipamento_Novo`:
// only an asset the items charged) and attachments (`_Detalhe_Anexos_Novo`: the bytes stored
// after the row), the referenced documents
// (`U_Nota_entrada_Detalhe_Documento_Referenciados_Novo`, one per use: the tab of the invoice's
// kind, every look-up's values bound) and the advance titles
// (`dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento`: all chosen titles linked or none) are
// built, with the rows' checks of the window in `_Novo_Documentos.cpp`; the tax dialog
// `_Detalhe_Tributacao_Novo` keeps one tax row (a typed row only exempt or other amounts), and
// `_Detalhe_OC_Novo` lists the invoices of a purchase-order item's material. The typed key's
// check at the company's XML storage and the e-document manager's synchronisation
// (`_Novo_Sefaz.cpp`: only a 44-digit key is sent; `ErroChaveAcessoSefaz` for the browser's
// save), the payment protocol of a closed invoice (`_Novo_Protocolo.cpp`, three to a page) and
// sending the divergences for analysis (`_Novo_Analise.cpp`) are built. Closing and reopening
// (`_Novo_Fechamento.cpp`: `b_conferir_notaClick`, also the menu and the save's and new's own
// close, and `Verifica_Divergencia`) run every check before any write: SEFAZ's situation of the
// key (only 100 and 150 authorise) and the recipient's confirmation once per key, the bulletin's
// weight, finished inventories, closed ledgers, a linked return, approved titles; the writes go
// in one transaction, and a save the webhook refuses is undone and the invoice saved again as it
// was. The stand-in's validation records no divergences of its own: a test's rows in
// `NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA` stand for them, so a demo invoice saved without any
// closes.
//
#include "purchases/common/ContextoNotaEntrada.h"
#include "framework/bases/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>
#include <vector>

class TF_Nota_Entrada_Detalhe_Item_Novo;
class TControl;
class TLabel;
class TDBEdit;
class TDBText;
class TDBDateEdit;
class TDBRadioGroup;
class TDBLookupComboBox;
class TSpeedButton;
class TImage;
class TPageControl;
class TTabSheet;
class TComboBox;
class TEdit;
class TPanel;
class TGroupBox;
class TDBGrid;
class TMenuItem;
class TTimer;
class TColumn;
class TIdHTTP;
class TDBCheckBox;
class TPopupMenu;
class TppReport;
class TRpBand;
class TRpShape;
class TRpLabel;
class TRpDBText;
class TRpRegion;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridColumn;
class TcxGridSummaryItem;
class TcxGridDBBandedTableView;
class TcxGridLevel;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TcxGridRecord;
class TDBMemo;
class TCanvas;

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    // ---- what the payable-title screens and the record rules read ----
    // "Adiciona" while its add-a-due-date command adds a title through a hidden browser.
    QString flag;
    // "S" when the user gave the new title's due date on the invoice screen.
    QString InsereDataVencimentoTitulo;
    // SEFAZ's status of the typed key ("CANCELADA", "NÃO LOCALIZADA"...); "N" once shown.
    QString ErroChaveAcessoSefaz;
    QString v_ChaveAcessoNfe;
    int SincronizaTecnoSpeed = 0;

    // ---- fields of the window used across its areas ----
    int auxT = 0;                     // 1 unless a new invoice is being entered
    bool vSelecao = false;            // true while the show step reopens the items
    // The item's selection mark as its edit began: a post that changes only the mark passes
    // the item gate unchecked (the cached old value would still hold an earlier mark).
    Variant selecionadoAoEditar;
    bool encontrouDivergencia = false;
    int v_larguracoluna = 193;
    int tamanho_form = 0;
    int GERAR_ITEM_ENTRADA = 0;
    int obriga_ordem_compra = 0;
    int contrato_despesa = 0;
    int solicita_boletim_ocorrencia = 0;
    int exige_ordem_abastecimento = 0;
    int utiliza_registroc100 = 0;
    int vObrigatorioTituloPagar = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    bool valida_comissao = false;
    bool valida_comissao_compra = false;
    bool valida_fechamento_frete_compra = false;
    bool valida_ordem_compra_animais = false;
    int utiliza_workflow = 0;
    int plano_contas_unificado = 0;
    double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
    double new_total_produtos = 0, old_total_produtos = 0;
    double new_descontos = 0, old_descontos = 0;
    Variant numero_antigo;
    QString Usuario, Log_Norva;
    QString Tipo_Operacao, EnviaWebHooks;
    QString v_codigo_modelo_documento_old;
    Variant v_sequencial_categoria_entrada_old;
    QString V_Ressarcimento_Automatico = QStringLiteral("N");
    double SequenceNotaEntradaImportacao = 0;
    Variant valor_total_invoice;
    bool nao_gravou_detalhe = false;
    bool V_Carrega_CPF_CNPJ = false;
    QString vCGCFornecedorold;
    Variant v_codigo_cliente_old, v_codigo_fornecedor_old;
    int quebraPeso = 0;
    double codigo_fornecedor_pesquisa_lupa = 0;

    // ---- the flags the entry category sets ----
    bool v_atualiza_boletim = false;
    double NFE_transferenciaICMS = 0;
    double NFeEstorno = 0;
    int vNFE_Produtor_Rural = 0;
    int utilizaQuantidadeCaixa = 0;
    int vNF_Frete = 0;
    double FsolicitarBoletimOcorrencia = 0;
    int Estoque = 0;
    int vInformarQtdeAuxMovEstoque = 0;
    // Read by the record rules; an invoice of a bulletin category takes a financial rule.
    int v_credito_icms_ativo_permanente = 0;
    bool v_nf_importacao_cat108 = false;

    // ---- data sets (on "Data_Base"; each given the invoice key unless said otherwise) ----
    TQuery Q_Item_Entrada{kDataBase};
    TDataSource DS_Item_Entrada;
    TQuery Q_Titulo_Pagar{kDataBase};
    TQuery Q_Ordem_Compra_Entregue{kDataBase};
    TQuery qryOrdCompAnimais{kDataBase};
    TUpdateSQL updOrdCompAnimais;
    TQuery Q_OrdemAbastecimento{kDataBase};
    TQuery Q_Grid_Tributacao{kDataBase};
    TQuery Q_Outra_Tributacao{kDataBase};
    TQuery Q_Frete_Nota{kDataBase};
    TQuery Q_DistribuicaoCusto{kDataBase};
    TQuery Q_Total_Custo{kDataBase};
    TQuery Q_validaAlteracaoDistribuicao{kDataBase};
    TQuery Q_Titulo_Compensacao{kDataBase};
    TQuery Qr_Ressarcimento{kDataBase};
    TQuery Q_HistoricoEquip{kDataBase};
    TQuery Q_NotaEntradaInvoice{kDataBase};
    TQuery Q_Invoice{kDataBase};
    TQuery q_DocumentosRelacionados{kDataBase};
    TQuery Q_TipoDocRelacionados{kDataBase};
    TQuery Q_InsereNotasRomaneioRef{kDataBase};
    TQuery Q_VerificaNotasReferenciadas{kDataBase};
    TQuery Q_NotaEntradaAnexos{kDataBase};
    TQuery Q_BO{kDataBase};
    TQuery Q_ItemPedidoBO{kDataBase};
    TQuery Q_TaxaDescontoContratual{kDataBase};
    TQuery Q_CartaFrete{kDataBase};
    TQuery Q_Compra{kDataBase};
    TQuery Q_DivergenciaRecepcaoFisica{kDataBase};
    TQuery Q_DivergenciaRecepcaoFisicaDet{kDataBase};
    TQuery Q_DivergenciaCompra{kDataBase};
    TQuery Q_ItensOcorencias{kDataBase};
    TQuery Q_Divergencias{kDataBase};
    TQuery Q_PermissaoBaixarDivergencias{kDataBase};
    TQuery qryWorkflow{kDataBase};
    TQuery Q_ParametrosEDoc{kDataBase};
    TQuery qryConsultaSituacaoChave{kDataBase};
    TQuery Q_Protocolo{kDataBase};
    // The payment protocol (U_Nota_Entrada_Detalhe_Novo_Protocolo.cpp): one per payable title,
    // three to a page, the report's pipeline "BDEProtocolo" over Q_Protocolo.
    TDataSource DS_Protocolo;
    std::shared_ptr<TppReport> ppProtocolo;
    TRpBand* ppDetailBand1 = nullptr;
    TRpShape* ppLine1 = nullptr;       // the dashed cutting line at the band's foot
    TRpLabel* ppLabel11 = nullptr;     // "Vendedor:"
    TRpDBText* ppDBText9 = nullptr;    // NOME_VENDEDOR_FAV
    TRpRegion* ppRegion1 = nullptr;    // the payee's bank
    TRpDBText* ppDBText4 = nullptr;    // NOTA_ENTRADA
    TRpDBText* ppDBText334 = nullptr;  // TITULO
    static constexpr const char* ppBDEProtocolo = "BDEProtocolo";
    TQuery Q_Parametros{kDataBase};
    TQuery Q_ParametrosFinanceiro{kDataBase};
    TQuery Q_Empenho{kDataBase};
    TQuery Q_ContaContabil{kDataBase};
    TQuery Q_UF{kDataBase};
    TQuery Q_VerificaLoteValidade{kDataBase};
    TQuery Q_NumeroNFe{kDataBase};
    TQuery Q_VerificaTransportadora{kDataBase};
    TQuery Q_ItensOrdemCompra{kDataBase};
    TQuery Q_EspecieSerie{kDataBase};
    TQuery Q_ModalidadeFrete{kDataBase};
    TQuery Q_ModalidadeTransporte{kDataBase};
    TQuery qryTipoLigacao{kDataBase};
    TQuery qryGrupoTensao{kDataBase};
    // What the lists write when their areas apply them (the titles only ever delete).
    TUpdateSQL Upd_DistribuicaoCusto;
    TUpdateSQL Upd_Frete_Nota;
    TUpdateSQL Upd_NotaEntradaInvoice;
    TUpdateSQL Upd_HistoricoEquip;
    TUpdateSQL UPD_NotaEntradaAnexos;
    TUpdateSQL Upd_Titulo_Pagar;
    // The delivered-order links' and other taxes' writes, and the new-row defaults of the order,
    // freight and other-tax lists that their dialogs fill.
    TUpdateSQL Upd_Ordem_Compra_Entregue;
    TUpdateSQL Upd_Outra_Tributacao;
    // The other taxes and withholdings of the taxes tab: the list's source, its commands and
    // the checks and regeneration of a stored line.
    TDataSource DS_Outra_Tributacao;
    TSpeedButton* b_add_tributacao = nullptr;
    TMenuItem* Adiciona5 = nullptr;
    TMenuItem* Modifica5 = nullptr;
    TMenuItem* Exclui5 = nullptr;

    // ---- the controls bound to the invoice row through DS_Nota_Entrada ----
    TDataSource DS_Nota_Entrada;
    TPanel* Panel1 = nullptr;          // the header
    TPanel* pnTopoEsquerdo = nullptr;
    TPanel* Panel22 = nullptr;
    TLabel* Label1 = nullptr;
    TDBEdit* DBEdit1 = nullptr;           // partner code
    TDBEdit* DBEdtCNPJPessoa = nullptr;   // partner CNPJ or CPF
    TDBText* DBText1 = nullptr;           // partner name
    TSpeedButton* b_fornecedor = nullptr;
    TDBEdit* DBEdit4 = nullptr;           // invoice number
    TDBEdit* DBEdit3 = nullptr;           // series
    TDBEdit* DBEdit2 = nullptr;           // species
    TDBEdit* DBEdit25 = nullptr;          // document
    TDBEdit* DBEdit30 = nullptr;          // number complement
    TLabel* Label29 = nullptr;
    TDBEdit* DBEdit5 = nullptr;           // company
    TSpeedButton* b_empresa = nullptr;
    TDBDateEdit* DBDateEdit1 = nullptr;   // entry date
    TDBDateEdit* dbDataEmissao = nullptr; // issue date
    TDBEdit* DBEdit28 = nullptr;          // entry category
    TSpeedButton* b_categoria = nullptr;
    TDBText* dbcategoria = nullptr;
    TDBEdit* DBEdit31 = nullptr;          // currency
    TSpeedButton* b_moeda = nullptr;
    TLabel* LblNFOrigem = nullptr;
    TDBEdit* dbNFOrigem = nullptr;
    TSpeedButton* b_NF_Origem = nullptr;
    TLabel* LblSerieComplemento = nullptr;
    TDBEdit* dbSerieOrigem = nullptr;
    TDBEdit* DBEdtModeloDocumento = nullptr;
    TDBEdit* DBEdit_ChaveAcessoNFe = nullptr;
    TImage* imgChaveValidaSefaz = nullptr;
    TDBEdit* DBEdit7 = nullptr;           // goods
    TDBEdit* DBEdit8 = nullptr;           // discounts
    TDBEdit* DBEdit9 = nullptr;           // accessory expenses
    TDBEdit* DBEdit29 = nullptr;          // services
    TDBEdit* DBEdit10 = nullptr;          // total
    TDBEdit* DBEdit27 = nullptr;          // IPI
    TDBEdit* DBEdit6 = nullptr;           // freight, summed from the items
    TDBEdit* DBEdit26 = nullptr;          // ICMS-ST, summed from the items
    TComboBox* Edit1 = nullptr;           // the invoice's operation nature
    TLabel* Label32 = nullptr;
    TPanel* panel_Solicitante = nullptr;
    TDBEdit* DBEdit11 = nullptr;          // requester
    TGroupBox* GroupBox1 = nullptr;       // purchase orders
    TSpeedButton* b_add_ordem = nullptr;
    TSpeedButton* b_exclui_ordem = nullptr;
    TGroupBox* GroupBox6 = nullptr;       // occurrence bulletins
    TSpeedButton* SpeedButton8 = nullptr;
    TSpeedButton* SpeedButton9 = nullptr;
    TGroupBox* GRB_RegraFinanceira = nullptr;
    TDBRadioGroup* cxDB_RegraFinanceira = nullptr;
    TGroupBox* gbOrdemAbastecimento = nullptr;
    TGroupBox* grbContratoDespesas = nullptr;
    TDBEdit* edtContrato = nullptr;       // ID_CONTRATO
    TSpeedButton* btnContrato = nullptr;
    TDBEdit* edtParcela = nullptr;        // NUMERO_TITULO
    TSpeedButton* btnParcela = nullptr;
    TDBDateEdit* edtDataVencimento = nullptr; // VENCIMENTO_PARCELA
    TGroupBox* groupOrdemCompraAnimais = nullptr;
    TSpeedButton* btnAdicionaOc = nullptr;
    TSpeedButton* btnExcluiOc = nullptr;
    TGroupBox* gbCartaFrete = nullptr;
    TPanel* PnRecepcao = nullptr;
    TGroupBox* GroupBox4 = nullptr;       // remarks
    TGroupBox* grpInformacoesfisco = nullptr;
    TPanel* PnlContaCorrente = nullptr;
    TPanel* Pnl_FechamentoComissaEntidade = nullptr;
    TLabel* Lb_ComissaoEntidade = nullptr;
    TLabel* Label63 = nullptr;
    TDBLookupComboBox* DBLookupComboBox1 = nullptr; // destination state
    TGroupBox* grpRecepcaoFisica = nullptr;

    // ---- the detail tabs ----
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheetItens = nullptr;
    TPanel* Panel7 = nullptr;
    TSpeedButton* b_add_item = nullptr;
    TSpeedButton* b_modifica_item = nullptr;
    TSpeedButton* b_exclui_item = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TComboBox* cbCampoPesq = nullptr;
    TEdit* edtPesq = nullptr;
    TDBGrid* grd_ItensEntrada = nullptr;
    // The purchase-order items of the material last asked for by the history command.
    TDBGrid* view_ItensOrdemCompra = nullptr;
    TColumn* view_ItensEntradaSELECIONADO = nullptr; // the items' selection mark
    TTabSheet* TabSheetImpostos = nullptr;
    TGroupBox* GrIcmsIpi = nullptr;
    TPanel* Panel8 = nullptr;
    TDBGrid* view_Tributacao = nullptr;
    TSpeedButton* b_adiciona_tributacao = nullptr;
    TSpeedButton* b_exclui_tributacao = nullptr;
    TGroupBox* GrOutrosImpostos = nullptr;
    TPanel* Panel13 = nullptr;
    TDBGrid* view_OutrosImpostos = nullptr;
    TSpeedButton* b_modifica_tributacao = nullptr;
    TSpeedButton* b_del_tributacao = nullptr;
    TTabSheet* TabSheetFrete = nullptr;
    TPanel* Panel12 = nullptr;
    TPanel* panelFrete = nullptr;
    TDBGrid* grd_FreteNota = nullptr;
    TDBGrid* view_FreteNota = nullptr;   // the freight grid's view: the grid itself
    TTabSheet* TabSheetCusto = nullptr;
    TPanel* pnDistribuicaoFinanceiraTopo = nullptr;
    TGroupBox* GrCusto = nullptr;
    TPanel* Panel16 = nullptr;
    TcxGrid* grd_DistribuicaoCusto = nullptr;
    TcxGridDBTableView* view_DistribuicaoCusto = nullptr;
    TSpeedButton* b_ModificaCusto = nullptr;
    TSpeedButton* b_ExcluiCusto = nullptr;
    TPageControl* pgcTitulos = nullptr;
    TTabSheet* tbsTituloPagar = nullptr;
    TTabSheet* tbsTituloReceber = nullptr;
    TGroupBox* GrTitulo = nullptr;
    TcxGrid* grd_Titulo_Pagar = nullptr;
    TcxGridDBTableView* view_Titulo_Pagar = nullptr;
    TPanel* Panel35 = nullptr;
    TSpeedButton* b_add_vencimento = nullptr;
    TSpeedButton* b_modifica_vencimento = nullptr;
    TSpeedButton* b_exclui_vencimento = nullptr;
    TTabSheet* TabSheetEquipamento = nullptr;
    TTabSheet* TabInvoice = nullptr;
    TTabSheet* tsDocumentosRelacionados = nullptr;
    TPanel* Panel3 = nullptr;
    TTabSheet* tabAnexos = nullptr;
    TPanel* Panel26 = nullptr;
    TTabSheet* TabSheetConferencia = nullptr;
    TPageControl* pgcConferencia = nullptr;
    TTabSheet* tbsDivergenciaNota = nullptr;
    TTabSheet* tbsDivergenciaCompra = nullptr;
    TTabSheet* tbsDivergenciaResolvida = nullptr;
    TSpeedButton* b_baixar = nullptr;
    TSpeedButton* b_reabrir = nullptr;
    TSpeedButton* b_EnviarAnalise = nullptr;
    TPanel* Panel36 = nullptr;            // how the warnings were cleared: date, user, reason
    TPanel* pnlWorkflow = nullptr;        // the clearing's approval requests

    // ---- the Conferência tab: the invoice's divergences, the reception check against what was
    // physically received, the purchasing console's occurrences and the clearing of the warnings
    // (U_Nota_Entrada_Detalhe_Novo_Conferencia.cpp) ----
    TDataSource* DS_Compra = nullptr;
    TDataSource* DS_DivergenciaCompra = nullptr;
    TDataSource* DS_ItensOcorencias = nullptr;
    TDataSource* DS_DivergenciaRecepcaoFisica = nullptr;
    TDataSource* DS_DivergenciaRecepcaoFisicaDet = nullptr;
    TDataSource* DS_Workflow = nullptr;
    TcxGrid* grd_Conferencia = nullptr;
    TcxGridDBTableView* view_Conferencia = nullptr;
    TDBMemo* mmResolucaoDivergecia = nullptr;   // COMO_RESOLVER of the reception row
    TcxGrid* grd_RecepcaoFisica = nullptr;
    TcxGridDBBandedTableView* view_RecepcaoFisica = nullptr;
    TcxGridDBBandedTableView* view_RecepcaoFisicaDet = nullptr;
    TcxGridLevel* lvl_RecepcaoFisica2 = nullptr;
    TcxGridColumn* RecepcaoFisicaDBProduto = nullptr;
    TcxGridColumn* RecepcaoFisicaDBTolerancia = nullptr;
    TcxGridColumn* RecepcaoFisicaDBDifPeso = nullptr;
    TcxGridColumn* RecepcaoFisicaDBDifQtde = nullptr;
    TcxGridDBTableView* cxGridDBTableView1 = nullptr; // the divergences sent to the console
    TcxGridDBBandedTableView* view_ItensOcorrencias = nullptr;
    // Clears the warnings with a justification (the invoice closes), or asks the workflow to.
    void b_baixarClick(TObject* Sender);
    // The tab change's part: the reception grid's bands by the category, and the tab's data
    // read again while it is the one shown.
    void AjustaBandasRecepcao();
    void AbreConferencia();

    // ---- the lower tabs ----
    TPanel* pnlPageControl2 = nullptr;
    TPageControl* PageControl2 = nullptr;
    TTabSheet* tbsTransporte = nullptr;
    TTabSheet* tbsContabil = nullptr;
    TTabSheet* tbsEnergia = nullptr;
    TPanel* PnlTransporte = nullptr;
    TLabel* Label18 = nullptr;
    TDBEdit* DBEdit14 = nullptr;          // vehicle plate
    TDBEdit* DBEdit15 = nullptr;          // plate's state
    TLabel* Label16 = nullptr;            // carrier
    TDBEdit* DBEdit13 = nullptr;
    TSpeedButton* b_transportadora = nullptr;
    TDBText* DBText18 = nullptr;
    TLabel* Label20 = nullptr;            // transport modality
    TDBEdit* DBEdit17 = nullptr;
    TSpeedButton* b_modalidade = nullptr;
    TDBText* DBText19 = nullptr;
    TPanel* PnlQuantVol = nullptr;
    TLabel* LblResultadoSefaz = nullptr;

    // ---- commands ----
    TSpeedButton* b_conferir_nota = nullptr;
    TSpeedButton* btnProtocolo = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* FecharNota1 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* BaixarDivergncias1 = nullptr;
    TMenuItem* ReabrirDivergncias1 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* Protocolo1 = nullptr;
    TMenuItem* Adiciona2 = nullptr;
    TMenuItem* Modifica2 = nullptr;
    TMenuItem* Exclui2 = nullptr;
    TMenuItem* MenuItem1 = nullptr;
    TMenuItem* MenuItem3 = nullptr;
    TMenuItem* MenuItem5 = nullptr;
    TTimer* TimerSefaz = nullptr;

    // ---- the frame ----
    void FormCreate(TObject* Sender) override;
    void FormDestroy(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    // The base save; a return the company numbers itself takes its number under a lock.
    void Grava() override;
    void B_GravaClick(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    // True when the invoice's entry category asks that no purchase order be issued after
    // the invoice.
    bool validar_emissao_compra();
    // The item's cost distribution against its value: false refuses the item (a difference
    // is only reported, but a work-order quantity that does not match refuses it).
    bool Verifica_RateioItem();
    // The name of a warehouse the material has stock in, of the company; an empty text after
    // the error message when the warehouse is inactive for it or not the company's.
    QString ValidaAlmoxarifado(double almoxarifado, double empresa, double material);
    // The one gate every item passes on its way to the database, whichever screen changed it:
    // the item is checked against the invoice, its category, the fiscal and the stock tables
    // and its derived columns are completed; a refusal aborts the post and leaves the item in
    // edit. Unattended (ImportandoMultiCte) the marked checks raise instead of asking.
    void Q_Item_EntradaBeforePost(TDataSet* DataSet);
    // The item's derived columns (stock quantity, asset brand and model, PIS/COFINS) and the
    // ICMS-ST checks; also the quiet save's completion.
    void BeforePostItemEntrada();
    // Every item posted again through the gate, so that its unit cost is computed anew, when
    // the first item carries a creditable tax.
    void atualizaDadosCustoMedioUnitario();
    // 1 binds the partner fields to the customer ("Cliente"), anything else to the
    // supplier ("Fornecedor"); no data changes.
    void HabilitaFornecedorOuCliente(int Devolucao);

    // ---- showing, tabs and editing areas ----
    void FormShow(TObject* Sender) override;
    void PageControl1Change(TObject* Sender);
    void ativaDesativaTela(bool status);

    // ---- the entry category ----
    void DBEdit28Exit(TObject* Sender);
    void b_categoriaClick(TObject* Sender);
    void validaDadosImportacao();

    // ---- the accounting rule the record rules repeat, and the own NF-e's situation ----
    // Applies the account's cost-object rule of `codigo_empenho` to the record.
    void verifica_conta_contabil(double codigo_empenho);
    // SITUACAO of the company's own NF-e linked to the invoice; "D" when there is none.
    QString retornaSituacaoNfe(double sequencialNotaEntrada);
    TSpeedButton* b_objeto_custo = nullptr;
    TDBEdit* DBEdit24 = nullptr;          // cost object

    // ---- closing and reopening (U_Nota_Entrada_Detalhe_Novo_Fechamento.cpp) ----
    // Closes the invoice when the button's caption is "&Fechar Nota" and reopens it otherwise
    // (also FecharNota1; the save and new commands and the XML import call it too).
    void b_conferir_notaClick(TObject* Sender);
    // True, after its message, when a finished inventory after the entry date forbids the
    // command ("Fechar" or "Reabrir").
    bool ExisteInventarioPosterior(const QString& comando);
    // (SEFAZ's answer is read by DescricaoSituacaoSefaz and BuscaUFOrgaoSefaz,
    // purchases/invoices/SituacaoSefazEntrada.h, which the browser shares.)

    // ---- the steps other areas fill; this window fixes when they run ----
    // The closing's divergence evaluation (sets SITUACAO to D, V or F).
    virtual void Verifica_Divergencia();
    virtual void ConfiguraAbaEnergia();
    virtual void Edit1Exit(TObject* Sender);
    virtual void ExibeCamposTransparentes();
    virtual void verificaWorkflow();
    // True when a bulletin of the invoice returns a card-charged sales order: such a return is
    // always settled by reimbursement.
    bool PossuiBoletimPedidoCartao(double sequencialNotaEntrada);
    virtual void ExibeChaveAcesso();
    virtual void ExibeConsultaChaveAcesso();
    virtual void AtualizaBotaoHistoricoOC();
    virtual void VerificaPropriedadeRural();
    virtual void edtParcelaExit(TObject* Sender);
    virtual void AplicaModalidadesCategoria();

    // ---- the rows the documents, asset-history and attachments dialogs edit, and the advance
    // and divergence dialogs (U_Nota_Entrada_Detalhe_Novo_Documentos.cpp) ----
    TUpdateSQL UPD_DocumentosRelacionados;
    // The row's checks by the dialog's tab: a document must be named, typed numbers resolve to
    // their keys, a document already related is refused, the relation keys and TIPO are written,
    // a load list brings its outgoing invoices, manual apportioning needs a value, a farmer's
    // document needs the farmer's own property.
    void q_DocumentosRelacionadosBeforePost(TDataSet* DataSet);
    // A new or the current related document through the dialog, which lives for this use only.
    void b_addDocumentosRelacionadosClick(TObject* Sender);
    void B_modificaRefClick(TObject* Sender);

    // ---- the related documents', asset history's and attachments' tabs: their controls, the
    // type lock and the apportioning checks (U_Nota_Entrada_Detalhe_Novo_Relacionados.cpp) ----
    enum TTipo_Nota { tn_Entrada, tn_Saida };
    TDataSource ds_DocumentosRelacionados, DS_TipoDocRelacionados, DS_HistoricoEquip, DS_NotaEntradaAnexos;
    TDBLookupComboBox* dbcomboTipo = nullptr;      // TIPO_DOCUMENTOS_RELACIONADOS
    TDBCheckBox* checkRateioManual = nullptr;      // RATEIO_MANUAL
    TSpeedButton* b_addDocumentosRelacionados = nullptr;
    TSpeedButton* B_modificaRef = nullptr;
    TSpeedButton* b_delDocumentosRelacionados = nullptr;
    TcxGridDBTableView* view_DocRelacionados = nullptr;
    TcxGridColumn* view_DocRelacionadosRateio = nullptr;
    TPopupMenu* PopupMenu13 = nullptr;
    TSpeedButton* b_AdicionaHistorico = nullptr;
    TSpeedButton* b_ModificaHist = nullptr;
    TSpeedButton* b_ExcluiHistorico = nullptr;
    TDBGrid* view_HistoricoEquip = nullptr;
    TPopupMenu* PopupMenu9 = nullptr;
    TSpeedButton* B_AdicionaAnexos = nullptr;
    TSpeedButton* B_ModificaAnexos = nullptr;
    TSpeedButton* B_ExcluiAnexos = nullptr;
    TcxGridDBTableView* view_Anexos = nullptr;
    TPopupMenu* PopupMenu14 = nullptr;
    // Key of the entry or outgoing invoice the current row names; -1 after a message.
    double sequencial_nota(TTipo_Nota tipo_nota);
    bool verificaRomaneioRelacionado(const Variant& nota_relacionada, const Variant& romaneio);
    void b_AdicionaHistoricoClick(TObject* Sender);
    void b_ExcluiHistoricoClick(TObject* Sender);
    void B_AdicionaAnexosClick(TObject* Sender);
    void B_ModificaAnexosClick(TObject* Sender);
    void B_ExcluiAnexosClick(TObject* Sender);
    // The "Arquivo" link: the stored bytes written to the private folder and opened, once confirmed.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
    // freight apportioning and export invoices
    TDataSource DS_Frete_Nota, DS_NotaEntradaInvoice;
    TSpeedButton* B_Adiciona_Nota = nullptr;
    TSpeedButton* B_Exclui_Nota = nullptr;
    TPopupMenu* PopupMenu6 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;      // the export invoices' add
    TSpeedButton* SpeedButton6 = nullptr;      // and delete
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* view_NotaEntradaInvoice = nullptr;
    TPopupMenu* PopupMenu11 = nullptr;
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    // The export-invoice search: the chosen invoice and its sales order into the row.
    void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject* Sender);
    // The export invoices' footer: their sum into valor_total_invoice, with a warning above the invoice's value.
    void cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(TcxGridSummaryItem* Sender, const Variant& AValue,
                                                                                          bool AIsFooter, QString& AText);

    // ---- the purchase, cattle and supply orders the invoice delivers (U_Nota_Entrada_Detalhe_Novo_Ordens.cpp) ----
    TDataSource DS_Ordem_Compra_Entregue, DS_OrdCompAnimais, DS_OrdemAbastecimento;
    TDBGrid* view_OC = nullptr;
    TDBGrid* view_OrdCompAnimais = nullptr;
    TDBGrid* view_OrdemAbastecimento = nullptr;
    TSpeedButton* btnAdicionaOrdemAbastecimento = nullptr;
    TSpeedButton* btnExcluiOrdemAbastecimento = nullptr;
    TPopupMenu* PopupMenu15 = nullptr;
    TPopupMenu* PopupMenu12 = nullptr;
    // ---- origin invoice, product reception, occurrence bulletins and freight letter ----
    // (U_Nota_Entrada_Detalhe_Novo_Boletins.cpp)
    TDBEdit* DBEdit16 = nullptr;          // ID_RECEPCAO_PRODUTO
    TSpeedButton* SpeedButton7 = nullptr; // the reception look-up
    TSpeedButton* SpeedButton5 = nullptr; // the same look-up, from the reception's other caller
    TDBGrid* view_BoletimOcorrencia = nullptr;
    TPopupMenu* PopupMenu10 = nullptr;
    TDataSource DS_BO, DS_CartaFrete;
    void SpeedButton7Click(TObject* Sender);
    void DBEdit16Exit(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void b_add_ordemClick(TObject* Sender);
    void b_exclui_ordemClick(TObject* Sender);

    // ---- the header: partner, document data, transport, accounting, energy, closings ----
    // (U_Nota_Entrada_Detalhe_Novo_Cabecalho.cpp, _Transporte.cpp, _Fechamentos.cpp)
    TEdit* edtCodTransparente = nullptr;   // "Código" over DBEdit1 while both partner edits are empty
    TEdit* edtCNPJTransparente = nullptr;  // "CNPJ" over DBEdtCNPJPessoa
    TPanel* panel_propriedade = nullptr;
    TDBEdit* DBEdit32 = nullptr;           // rural property
    TSpeedButton* b_propriedade = nullptr;
    TDBText* DBText15 = nullptr;
    TDBText* DBText2 = nullptr;            // company name
    TDBText* DBText10 = nullptr;           // currency name
    TSpeedButton* b_solicitante = nullptr;
    TDBText* DBText16 = nullptr;           // requester name
    TPanel* PnConsultaChaveAcesso = nullptr;
    TSpeedButton* SBConsultaSEFAZ = nullptr;
    TSpeedButton* SBSinconizaSEFAZ = nullptr;
    // The key's result marks, inside the disabled panel PnResultadoSefaz (U_Nota_Entrada_Detalhe_Novo_Sefaz.cpp).
    TPanel* PnResultadoSefaz = nullptr;
    TSpeedButton* SBResultadoSefazOk = nullptr;
    TSpeedButton* SBResultadoSefazErro = nullptr;
    // "http://" + xml_host + ":" + xml_porta (or the host as given when it names its own scheme).
    QString ServerURL;
    // The e-document manager's client (HTTP 1.0; its cookie header set before every request).
    std::shared_ptr<TIdHTTP> IdHTTP1;
    // The pause before a result's text is written, so the emptied label is seen first.
    int PausaResultadoSefazMs = 300;
    void CarregaParametrosXml();
    TPanel* Panel4 = nullptr;
    TPanel* Pn_ModalidadeFrete = nullptr;
    TLabel* Label17 = nullptr;
    TDBLookupComboBox* DBLookupComboBox2 = nullptr; // TIPO_FRETE
    TDataSource DS_ModalidadeFrete;
    TPanel* Pn_ModalidadeTransporte = nullptr;
    TPanel* Panel24 = nullptr;
    TPanel* Panel41 = nullptr;
    TLabel* lblQtdVolumes = nullptr;
    TDBEdit* DBEdit12 = nullptr;
    TLabel* lblEspVol = nullptr;
    TDBEdit* DBEdit18 = nullptr;
    TLabel* lblCidadeOrigem = nullptr;
    TDBEdit* DBEdit19 = nullptr;
    TSpeedButton* btnCidadeOrigem = nullptr;
    TDBText* DBText3 = nullptr;
    TLabel* lblCidadeDestino = nullptr;
    TDBEdit* DBEdit22 = nullptr;
    TSpeedButton* btnCidadeDestino = nullptr;
    TDBText* DBText20 = nullptr;
    TPanel* PnlOBjCustoEmpenho = nullptr;
    TLabel* L_Empenho = nullptr;
    TDBEdit* DBEdit23 = nullptr;           // commitment / account
    TSpeedButton* b_empenho = nullptr;
    TDBText* DBText4 = nullptr;
    TLabel* L_Objeto = nullptr;
    TDBText* DBText5 = nullptr;
    TPanel* pnlNotaEnergiaEletrica = nullptr;
    TLabel* lblCodigoTipoTensao = nullptr;
    TDBLookupComboBox* cmbTipoLigacao = nullptr;
    TLabel* lblCodigoGrupoTensao = nullptr;
    TDBLookupComboBox* cmbGrupoTensao = nullptr;
    TDataSource DS_TipoLigacao, DS_GrupoTensao;
    TDBText* txtContrato = nullptr;
    TDBText* txtValor = nullptr;
    TDBEdit* DBContaCorrente = nullptr;     // ID_CONTA_CORRENTE_AGENTE
    TSpeedButton* SbtContaCorrente = nullptr;
    TDBEdit* DBE_ComissaoEntidade = nullptr; // ID_CONTA_CORRENTE_ENTIDADE
    TSpeedButton* b_comissaoentidade = nullptr;
    // The partner edit whose exit ran last: the search is by code or by CNPJ.
    TControl* ctrl = nullptr;

    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_fornecedorClick(TObject* Sender);
    void b_propriedadeClick(TObject* Sender);
    void DBEdit32Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void DBEdit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBDateEdit1Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void DBEdit31Exit(TObject* Sender);
    void DBEdit11Exit(TObject* Sender);
    void DBEdit11KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The key's query at the XML storage service (the SEFAZ area's); the key exit starts it.
    virtual void ConsultaNotaArmazenada();
    // transport
    void SugereTransportadora();
    void DBEdit13Exit(TObject* Sender);
    void b_transportadoraClick(TObject* Sender);
    void DBEdit13KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit17Exit(TObject* Sender);
    void DBEdit19Exit(TObject* Sender);
    void DBEdit22Exit(TObject* Sender);
    // accounting
    void b_empenhoClick(TObject* Sender);
    void DBEdit23Exit(TObject* Sender);
    void b_objeto_custoClick(TObject* Sender);
    void DBEdit24Exit(TObject* Sender);
    // contract instalment and commission closings
    void btnContratoClick(TObject* Sender);
    void edtContratoExit(TObject* Sender);
    void edtContratoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnParcelaClick(TObject* Sender);
    void edtParcelaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtDataVencimentoExit(TObject* Sender);

    // ---- the items' data set ----
    TUpdateSQL Upd_Item_Entrada;

    // ---- figures of the invoice derived from its items, and its total ----
    // Net and gross weights of the items into PESO_LIQUIDO and PESO_BRUTO of the record in edit.
    void PesoNota();
    bool existemItensCompostos();
    bool ExisteDecomposicaoItemComposto(double sequencialNotaEntrada);
    // `casas` (2 or 4) decimals, ties to the even neighbour.
    double ArredondaCasas(uint8_t casas, double valor);
    // VALOR_TOTAL from its parts; a failure is shown and aborts, never a silent 0.
    void Valor_Total(TObject* Sender);
    // The items' ST, freight, import tax and single-phase sums into the invoice, then saved.
    void AtualizaValorNota();
    void DBEdit7Enter(TObject* Sender);
    void DBEdit7Exit(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void DBEdit8Exit(TObject* Sender);
    void DBEdit6Exit(TObject* Sender);
    void DBEdit27Exit(TObject* Sender);
    void DBEdit29Exit(TObject* Sender);
    // The spread of the invoice's discount and expenses over its items (its own area).
    virtual void RecalculaImpostoItens();

    // ---- the items tab: search, marks, add, change, delete and the purchase-order history ----
    TSpeedButton* b_MarcarTodos = nullptr;
    TSpeedButton* b_DesmarcarTodos = nullptr;
    TSpeedButton* b_Historico_OC = nullptr;
    TMenuItem* Adiciona3 = nullptr;
    TMenuItem* Modifica3 = nullptr;
    TMenuItem* Exclui3 = nullptr;
    TMenuItem* Seleciona3 = nullptr;
    TDataSource DS_ItensOrdemCompra;
    void b_DesmarcarTodosClick(TObject* Sender);
    // The mark column's check box: the row is posted with its new mark and nothing else runs.
    void view_ItensEntradaSELECIONADOPropertiesEditValueChanged(TObject* Sender);
    void view_ItensEntradaGroupRowCollapsed(TObject* Sender);
    int QuantidadeItensSelecionados();

    // ---- the tax rows by CFOP ----
    TUpdateSQL UpdateSQL1;
    TDataSource ds_grid_tributacao;
    TSpeedButton* SpeedButton1 = nullptr;      // the CFOP search
    TSpeedButton* b_gera_tributacao = nullptr; // "Processar"
    void SpeedButton1Click(TObject* Sender);
    void MenuItem1Click(TObject* Sender) { b_adiciona_tributacao->Click(); }
    void MenuItem3Click(TObject* Sender) { b_exclui_tributacao->Click(); }
    // The remark configured for a CFOP, tax type, taxation kind and company (text; empty when none).
    Variant Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa);
    // The credited ICMS of an invoice's tax rows.
    double ValorNotaTransferenciaICMS(double SequencialNotaEntrada);
    // The payable titles of the invoice's DIFAL rows, when the company generates them.
    void ExcluiTitulosPagarDifal(double sequencialNotaEntrada, double codigoEmpresa);

    // ---- the financial tab: payable titles, offsets, refund, cost distribution ----
    // (U_Nota_Entrada_Detalhe_Novo_Financeiro.cpp, _Financeiro_Compensacao.cpp, _Financeiro_Custo.cpp)
    bool InseriuCompensacao = false;        // receivables were chosen for offsetting in this add
    TQuery Q_GeraTituloPagar{kDataBase};
    TQuery Q_ExcluirTitulos{kDataBase};
    TDataSource DS_Titulo_Pagar, DS_DistribuicaoCusto, DS_Titulo_Compensacao, DS_Total_Custo;
    TSpeedButton* b_AdicionaCusto = nullptr;
    TLabel* Label38 = nullptr;               // "Tabela"
    TEdit* Edit2 = nullptr;                  // the apportioning table
    TSpeedButton* SpeedButton2 = nullptr;    // its look-up
    TSpeedButton* SpeedButton3 = nullptr;    // its application
    TLabel* Label39 = nullptr;               // its description
    TPanel* pnDistribuicaoFinanceiraBottom = nullptr;
    TDBText* DBTextValorNota = nullptr;
    TDBText* DBTextDistribuido = nullptr;
    TDBText* DBTextADistribuir = nullptr;
    TMenuItem* MenuItem4 = nullptr;          // the distribution's "Adiciona"
    TMenuItem* MenuItem6 = nullptr;          // the distribution's "Modifica"
    TcxGrid* grd_TitulosCompensados = nullptr;
    TcxGridDBTableView* view_TitulosCompensados = nullptr;
    // adding titles
    void b_add_vencimentoClick(TObject* Sender);
    void controlaBotoesTitulosPagar();
    void Q_Titulo_PagarAfterScroll(TDataSet* DataSet);
    void Adiciona2Click(TObject* Sender);
    void Modifica2Click(TObject* Sender);
    void Exclui2Click(TObject* Sender);
    // the cost distribution
    void b_AdicionaCustoClick(TObject* Sender);
    void b_ModificaCustoClick(TObject* Sender);
    void Q_Total_CustoAfterOpen(TDataSet* DataSet);
    void SpeedButton2Click(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SpeedButton3Click(TObject* Sender);
    // The new row carries the number the company's own numbering gave it (a return the
    // company numbers itself), which its save confirms under the parameter row's lock.
    bool NumeradaPelaEmpresa() const { return !numeroProprio_.IsNullOrEmpty(); }

    // The related documents' checks before a row is posted read these (file-local steps of
    // that part).
    // A farmer's NF-e key against the property's tax id and state and the typed document.
    void VerificaChaveNotaProdutor();
    bool verificaNotaRelacionada(const Variant& nota_relacionada);

private:
    friend struct ItensMarcadosNotaEntrada;
    friend struct NumeracaoNotaEntrada;
    friend struct WorkflowNotaEntrada;
    friend struct SefazNotaEntrada;
    friend struct ParceiroNotaEntrada;
    friend struct TitulosNotaEntrada;
    friend struct ExibicaoNotaEntrada;
    friend struct PortaoItemEntrada;
    friend struct EscolhaCategoriaEntrada;
    friend struct FechamentoNotaEntrada;

    // ---- the flags the entry category sets ----
    double solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }

    // ---- data sets (on "Data_Base"; each given the invoice key unless said otherwise) ----
    void btnProtocoloClick(TObject* Sender);
    void ppProtocoloBeforePrint(TObject* Sender);
    void ppDetailBand1BeforePrint(TObject* Sender);
    // Lays the protocol out once; its pipeline is the name ppBDEProtocolo.
    void MontaProtocolo();
    void Q_Ordem_Compra_EntregueAfterInsert(TDataSet* DataSet);
    void Q_Outra_TributacaoAfterInsert(TDataSet* DataSet);
    void LigaOutraTributacao();
    void b_add_tributacaoClick(TObject* Sender);
    void b_modifica_tributacaoClick(TObject* Sender);
    void b_del_tributacaoClick(TObject* Sender);
    void view_OutrosImpostosDblClick(TObject* Sender);
    void Adiciona5Click(TObject* Sender);
    void Modifica5Click(TObject* Sender);
    void Exclui5Click(TObject* Sender);
    void Q_Outra_TributacaoBeforePost(TDataSet* DataSet);
    void Q_Outra_TributacaoAfterPost(TDataSet* DataSet);
    void Q_Outra_TributacaoAfterScroll(TDataSet* DataSet);
    void Q_Outra_TributacaoAfterOpen(TDataSet* DataSet);
    void Q_Frete_NotaAfterInsert(TDataSet* DataSet);
    void LigaSubDialogos();

    // ---- the Conferência tab: the invoice's divergences, the reception check against what was
    // physically received, the purchasing console's occurrences and the clearing of the warnings
    // (U_Nota_Entrada_Detalhe_Novo_Conferencia.cpp) ----
    void TabSheetConferenciaShow(TObject* Sender);
    void tbsDivergenciaNotaShow(TObject* Sender);
    void tbsDivergenciaCompraShow(TObject* Sender);
    void tbsDivergenciaResolvidaShow(TObject* Sender);
    void pgcConferenciaChange(TObject* Sender);
    void Q_CompraBeforeOpen(TDataSet* DataSet);
    void Q_DivergenciasBeforeOpen(TDataSet* DataSet);
    void Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet* DataSet);
    void Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet* DataSet);
    void view_ConferenciaCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone);
    void RecepcaoFisicaDBDifPesoCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                               bool& ADone);
    void RecepcaoFisicaDBDifQtdeCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                               bool& ADone);
    void view_RecepcaoFisicaCanFocusRecord(TcxCustomGridTableView* Sender, TcxGridRecord* ARecord, bool& AAllow);
    void view_RecepcaoFisicaDetCanFocusRecord(TcxCustomGridTableView* Sender, TcxGridRecord* ARecord, bool& AAllow);
    // Validates the invoice and refuses (raising EAbort) while any mandatory divergence is left.
    void verificaAdvertenciaObrigatoria();
    // The workflow request of a clearing: refused with a mandatory divergence; with warnings the
    // justification is asked and one pending request is recorded.
    void verificaAdvertencia();
    // The reception grid's columns by the category: pieces hidden and weights captioned
    // "Quantidade" for a material reception, both shown with "Kg" otherwise.
    void ExibeColunasRecepcao(bool recepcaoMaterial);

    // ---- the frame ----
    void DS_Item_EntradaStateChange(TObject* Sender);

    // ---- showing, tabs and editing areas ----
    void habilitaDesabilitaCampos();
    void HabilitaTelaAnalise(bool habilita);
    // Sends the divergences for analysis, or takes them back, by the button's caption.
    void b_EnviarAnaliseClick(TObject* Sender);
    // Validates the invoice again and applies its workflow state (also ReabrirDivergncias1).
    void b_reabrirClick(TObject* Sender);
    void exibePageControlInferior();
    void ExibePlacaVeiculo(bool exibe);

    // ---- the entry category ----
    void DBEdit28KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void VerificaRegraFinanceiraBO();
    // The new return rule holds: its start is configured and the entry date is on or after it.
    bool NovaDevolucaoFinanceira();

    // ---- closing and reopening (U_Nota_Entrada_Detalhe_Novo_Fechamento.cpp) ----
    // True, after its message, when the ICMS/IPI or PIS/COFINS ledger of the entry date is closed.
    bool ApuracaoFechada(double sequencialNota);

    // ---- the steps other areas fill; this window fixes when they run ----
    // The reclassification webhook, told once of a closed ("I") or reopened ("D") invoice with
    // composed items when EnviaWebHooks is "S"; the save calls it inside its transaction.
    void EnviaReclassificacaoNota(uint8_t operacao);
    // The company's refund mode; "N" for a company without its materials parameters.
    QString LeRessarcimentoAutomatico();

    // ---- the rows the documents, asset-history and attachments dialogs edit, and the advance
    // and divergence dialogs (U_Nota_Entrada_Detalhe_Novo_Documentos.cpp) ----
    void LigaListasDocumentos();
    void Q_HistoricoEquipAfterInsert(TDataSet* DataSet);
    // An asset the invoice's items did not charge is refused; OBSERVACAO keeps the first 40
    // characters of the remarks.
    void Q_HistoricoEquipBeforePost(TDataSet* DataSet);
    void Q_NotaEntradaAnexosAfterInsert(TDataSet* DataSet);
    // Writes the row and, when a file was chosen in the dialog, its bytes into ARQUIVO.
    void Q_NotaEntradaAnexosAfterPost(TDataSet* DataSet);
    void q_DocumentosRelacionadosAfterInsert(TDataSet* DataSet);

    // ---- the related documents', asset history's and attachments' tabs: their controls, the
    // type lock and the apportioning checks (U_Nota_Entrada_Detalhe_Novo_Relacionados.cpp) ----
    void CriaAbasRelacionados();
    // Reopens the related documents; with rows the type and the manual apportioning are locked.
    void AtualizaDocumentosRelacionados();
    void b_delDocumentosRelacionadosClick(TObject* Sender);
    void dbcomboTipoCloseUp(TObject* Sender);
    void checkRateioManualClick(TObject* Sender);
    double retornaValorPendenteRel();
    void validaValorRateioDocRel();
    void b_ModificaHistClick(TObject* Sender);
    void view_HistoricoEquipDblClick(TObject* Sender);
    void view_AnexosDblClick(TObject* Sender);
    void Q_NotaEntradaAnexosBeforePost(TDataSet* DataSet);
    void Q_NotaEntradaAnexosAfterScroll(TDataSet* DataSet);
    // Saves the invoice, leaving it in edit, so that rows referring to it can be written.
    void GravaNotaAntes();
    void B_Adiciona_NotaClick(TObject* Sender);
    void B_Exclui_NotaClick(TObject* Sender);
    void Q_Frete_NotaAfterOpen(TDataSet* DataSet);
    void Q_Frete_NotaBeforePost(TDataSet* DataSet);
    void Q_NotaEntradaInvoiceAfterInsert(TDataSet* DataSet);
    void Q_NotaEntradaInvoiceBeforePost(TDataSet* DataSet);
    void Q_NotaEntradaInvoiceAfterPost(TDataSet* DataSet);
    // The footer's text produced again (the sum into valor_total_invoice), warning when told.
    void SomaInvoices(bool avisa);

    // ---- the purchase, cattle and supply orders the invoice delivers (U_Nota_Entrada_Detalhe_Novo_Ordens.cpp) ----
    void CriaAbaOrdens();

    // ---- origin invoice, product reception, occurrence bulletins and freight letter ----
    void CriaAreaBoletins();
    void SetsolicitarBoletimOcorrencia(double Value);
    void b_NF_OrigemClick(TObject* Sender);
    // Adds (or subtracts) bulletin BO's product value to the invoice's products and total.
    void PreencherDados(double BO, bool Adiciona);
    void Q_CartaFreteAfterOpen(TDataSet* DataSet);
    // Binds the purchase-order buttons (`ordens`) and the cattle-order buttons (`gado`) to their actions.
    void LigaBotoesOrdens(bool ordens, bool gado);
    // The company's purchase-invoice parameter: 0 allows a single purchase order per invoice.
    bool PermiteVariasOrdensCompra();
    // The typed order number must name an order of the invoice's supplier family, not issued after
    // the invoice when the category asks so.
    void Q_Ordem_Compra_EntregueBeforePost(TDataSet* DataSet);
    void btnAdicionaOcClick(TObject* Sender);
    void btnExcluiOcClick(TObject* Sender);
    void qryOrdCompAnimaisAfterInsert(TDataSet* DataSet);
    void btnAdicionaOrdemAbastecimentoClick(TObject* Sender);
    void btnExcluiOrdemAbastecimentoClick(TObject* Sender);

    // ---- the header: partner, document data, transport, accounting, energy, closings ----
    void SBConsultaSEFAZClick(TObject* Sender);
    void SBSinconizaSEFAZClick(TObject* Sender);
    void TimerSefazTimer(TObject* Sender);
    void SolicitaSincronismoSefaz();
    // partner
    void DBEdit1Enter(TObject* Sender);
    void DBEdtCNPJPessoaExit(TObject* Sender);
    void DBEdit1Change(TObject* Sender);
    void edtCodTransparenteEnter(TObject* Sender);
    void edtCNPJTransparenteEnter(TObject* Sender);
    void edtCodTransparenteExit(TObject* Sender);
    void DBEdit32KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void CarregaFornecedor();
    void CarregaCliente();
    void SelecionaFornecedorPorCNPJ(const QString& CGC, Variant& Codigo, Variant& UF, Variant& RazaoSocial);
    void VerificaPropriedadeFornecedor();
    void VerificaPropriedadeCliente();
    void ExibePropriedadeRural(bool Value);
    // document identification
    void b_empresaClick(TObject* Sender);
    void DBDateEdit1Enter(TObject* Sender);
    void dbDataEmissaoEnter(TObject* Sender);
    void DBDateEdit1PropertiesCloseUp(TObject* Sender);
    void DBEdtModeloDocumentoExit(TObject* Sender);
    void DBEdit_ChaveAcessoNFeExit(TObject* Sender);
    void b_moedaClick(TObject* Sender);
    void DBEdit31KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_solicitanteClick(TObject* Sender);
    void dbNFOrigemKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Q_EspecieSerieBeforeOpen(TDataSet* DataSet);
    // Reloads the invoice row from the database and stays on it.
    void RecarregaNota();
    // The company consults keys at SEFAZ and the record is an NF-e (model "55").
    bool ConsultaChaveAcessoHabilitada();
    void DesabilitaTransporte();
    void HabilitaTransporte();
    void b_modalidadeClick(TObject* Sender);
    void DBEdit17KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnCidadeOrigemClick(TObject* Sender);
    void DBEdit19KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnCidadeDestinoClick(TObject* Sender);
    void DBEdit22KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Q_ModalidadeFreteBeforeOpen(TDataSet* DataSet);
    void Q_ModalidadeTransporteBeforeOpen(TDataSet* DataSet);
    void DBEdit23KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit24KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SbtContaCorrenteClick(TObject* Sender);
    void DBContaCorrenteExit(TObject* Sender);
    void DBContaCorrenteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_comissaoentidadeClick(TObject* Sender);
    void DBE_ComissaoEntidadeExit(TObject* Sender);
    void DBE_ComissaoEntidadeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // ---- the items' data set ----
    void Q_Item_EntradaAfterOpen(TDataSet* DataSet);
    void Q_Item_EntradaBeforeInsert(TDataSet* DataSet);
    void Q_Item_EntradaBeforeEdit(TDataSet* DataSet);
    void Q_Item_EntradaAfterInsert(TDataSet* DataSet);
    void Q_Item_EntradaAfterEdit(TDataSet* DataSet);

    // ---- figures of the invoice derived from its items, and its total ----
    void DBEdit9Enter(TObject* Sender);
    void DBEdit26Exit(TObject* Sender);
    void DBEdit10Enter(TObject* Sender);
    // The spread itself, then the remainders of the largest item and its distribution and the
    // unit costs after a discount.
    void ReprocessaImpostoItens();
    void AjustaDiferencaRateio(double SequencialNota, double Descontos, double DespesasAcessorias);

    // ---- the items tab: search, marks, add, change, delete and the purchase-order history ----
    void cbCampoPesqClick(TObject* Sender);
    void cbCampoPesqKeyPress(TObject* Sender, QChar& Key);
    void edtPesqChange(TObject* Sender);
    void b_MarcarTodosClick(TObject* Sender);
    void b_add_itemClick(TObject* Sender);
    void b_modifica_itemClick(TObject* Sender);
    void b_exclui_itemClick(TObject* Sender);
    void Adiciona3Click(TObject* Sender) { b_add_item->Click(); }
    void Modifica3Click(TObject* Sender) { b_modifica_item->Click(); }
    void Exclui3Click(TObject* Sender) { b_exclui_item->Click(); }
    void view_ItensEntradaDblClick(TObject* Sender);
    void b_Historico_OCClick(TObject* Sender);
    void Q_ItensOrdemCompraAfterScroll(TDataSet* DataSet);
    void Q_Item_EntradaAfterPost(TDataSet* DataSet);
    void Q_Item_EntradaBeforeDelete(TDataSet* DataSet);
    void Q_Item_EntradaAfterDelete(TDataSet* DataSet);
    void Q_Item_EntradaBeforeScroll(TDataSet* DataSet);
    void Q_Item_EntradaAfterScroll(TDataSet* DataSet);
    // Every item marked (1) or unmarked (0) in the cache only.
    void MarcaItens(int valor);
    // The regeneration of the invoice's generated tax rows from its items.
    void RegeraTributacaoAutomatica();

    // ---- the tax rows by CFOP ----
    void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_gera_tributacaoClick(TObject* Sender);
    void b_adiciona_tributacaoClick(TObject* Sender);
    void b_exclui_tributacaoClick(TObject* Sender);
    void Q_Grid_TributacaoAfterInsert(TDataSet* DataSet);
    void Q_Grid_TributacaoBeforePost(TDataSet* DataSet);
    void Q_Grid_TributacaoAfterOpen(TDataSet* DataSet);
    void ds_grid_tributacaoDataChange(TDataSource* Sender, TField* Field);
    void view_TributacaoCellClick(TObject* Sender);
    void AtualizaGradesTributacao();

    // ---- the financial tab: payable titles, offsets, refund, cost distribution ----
    bool Valida_GeracaoTitPagar_ImpostosRetidos(double sequencialNotaEntrada);
    void SugereVencimento(int origem, QString& vencimento);
    // The items whose cost-object rows differ from their value stop the adding of titles.
    void verificaDivergenciaRateioItem();
    // the title grid
    void b_modifica_vencimentoClick(TObject* Sender);
    void b_exclui_vencimentoClick(TObject* Sender);
    void Q_Titulo_PagarAfterOpen(TDataSet* DataSet);
    void view_Titulo_PagarDblClick(TObject* Sender);
    // advances, offsets and refund
    void VinculaAdiantamentosOrdemCompra(TQuery& adiantamentos, TQuery& ordens, double valorNota, double sequencialNotaEntrada);
    void VerificaRessarcimento();
    // The window's list of offset receivables, read again for the invoice.
    void AbreTitulosCompensados();
    void b_ExcluiCustoClick(TObject* Sender);
    void Q_DistribuicaoCustoAfterInsert(TDataSet* DataSet);
    void Q_DistribuicaoCustoBeforePost(TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterOpen(TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterScroll(TDataSet* DataSet);
    void view_DistribuicaoCustoDblClick(TObject* Sender);

    // The closing's steps (U_Nota_Entrada_Detalhe_Novo_Fechamento.cpp).
    void LigaFechamento();
    // The related documents' date and freight columns by the invoice's type of them.
    void ExibeColunasRelacionados();
    // After the order dialog: weights, the values' exits and the invoice saved again.
    void PosOrdemCompra();
    std::vector<TControl*> travadosAnalise_;
    // The number the return numbering gave this new invoice (Null when it gave none).
    Variant numeroProprio_;
    void ConfirmaNumeroProprio();
    // The items tab's and the taxes tab's own set-up, from the constructor.
    void CriaAbaItens();
    void CriaAbaTributacao();
    double ChaveTributacao() const;
    bool Inserindo() const;
    bool Editando() const;
    QString Situacao() const;
    Variant Chave() const;
    TField& Campo(const char* nome) const;
    void AbreComChave(TQuery& q);
    // The items reopened on the invoice's key with vSelecao up meanwhile.
    void AbreItensEntrada();
    void ExibePaineisComissao();
    void ExibeSolicitante();
    void GravaAntesDeGerar();
    // The lists shown with the invoice (cost distribution, freight, export invoices, asset
    // history, attachments, bulletins, freight letter, supply orders, document types).
    void PreparaListas();
    // The tax grid with the invoice's freight flag, and the other taxes with its company's country.
    void AbreGradeTributacao();
    void AbreOutraTributacao();
    // The workflow's controls and requests; the lock of a pending request and its release.
    void PreparaWorkflow();
    // The Conferência tab's data sources (before the form description names them) and its set-up.
    void CriaFontesConferencia();
    void PreparaConferencia();
    void PreparaSefaz();
    void AbreFreteNota();
    void AbreCartaFrete();
    void GeraNoBanco(const QString& bloco);
    void LigaCabecalho();
    void LimpaContrato();
    QString TipoFechamento() const;
    // The financial tab's own set-up, from the constructor.
    void CriaAbaFinanceiro();
    double ValorVinculado();
    bool CustoVigenteNota() const;

public:
    // What the item window and the XML import read and call on this window.
    ContextoNotaEntradaDetalhe Contexto{
        .MainTable = MainTable,
        .Q_Item_Entrada = Q_Item_Entrada,
        .Q_Total_Custo = Q_Total_Custo,
        .Q_VerificaNotasReferenciadas = Q_VerificaNotasReferenciadas,
        .Q_Ordem_Compra_Entregue = Q_Ordem_Compra_Entregue,
        .Q_BO = Q_BO,
        .Q_ItemPedidoBO = Q_ItemPedidoBO,
        .solicita_boletim_ocorrencia = solicita_boletim_ocorrencia,
        .FsolicitarBoletimOcorrencia = FsolicitarBoletimOcorrencia,
        .vRealizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa,
        .Estoque = Estoque,
        .vInformarQtdeAuxMovEstoque = vInformarQtdeAuxMovEstoque,
        .SequenceNotaEntradaImportacao = SequenceNotaEntradaImportacao,
        .DBEdit8 = DBEdit8,
        .AntesGravarItem = [this] { BeforePostItemEntrada(); },
        .ConfereRateioItem = [this] { return Verifica_RateioItem(); },
        .NomeAlmoxarifado = [this](double almoxarifado, double empresa, double material) { return ValidaAlmoxarifado(almoxarifado, empresa, material); },
        .HabilitaParceiro = [this](int devolucao) { HabilitaFornecedorOuCliente(devolucao); },
        .EditaRegistro = [this](TQuery& lista) { AlteraRegistro(lista); },
        .HabilitaTela = [this](bool status) { ativaDesativaTela(status); },
        .FechaNota = [this](TObject* sender) { b_conferir_notaClick(sender); },
    };
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;

// ImportandoNota, set by the XML import forms while they hand a freshly imported invoice to
// this window, is the common room's (ContextoNotaEntrada.h).
// The same flag under the name the browser's rules first gave it.
extern bool& NotaEntradaImportada;
// Set while the shipper-platform batch import drives the XML import and this window without a
// user: the item checks raise "Multi CTe importado com inconsistências." instead of asking, so
// that the batch stops on the first inconsistent document and records it.
extern bool ImportandoMultiCte;
