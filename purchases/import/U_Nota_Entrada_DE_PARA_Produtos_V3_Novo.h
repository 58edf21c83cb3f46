#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo ("Importação de XML CTe 3.00 e NFe 4.00"): a
// supplier's processed NF-e 4.00 becomes one purchase invoice of the company. The fetch
// form (TF_Dados_XML_Novo) puts the XML into XMLDocument1, calls ExecutaWS("NFE"), sets the
// supplier and shows the form; its show loads the header, the supplier and the payable
// titles; confirming an entry category maps every item to the company's material, entry
// CFOP and tax situations (the category's DE/PARA tables, or the automatic entry-tax rules
// when they are in force on the entry date); "&Importar" (B_GravaClick) writes invoice,
// items, learned codes and titles in one transaction, then stores the XML, closes the
// invoice through the detail window and confirms its receipt to the tax authority.
//
// Units: this one (creation, binding, loading), _Mapeamento (category, switch, mapping and
// the item table's handlers, the entry CFOP rule), _Gravacao (the save), _SQL (statements).
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "xml/nfe400/procNFe_v400.h"
#include "xml/cte/procCTe_v200.h"
#include "platform/xml/XMLDoc.h"
#include <QtCore/QStringList>
#include <memory>

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
class TcxCustomGridTableView;
class TcxGridInplaceEdit;
class TcxGridTableDataCellViewInfo;
class TCanvas;
class TPopupMenu;

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_Importacao_DE_PARA {
    NF_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, TF_Importacao_DE_PARA)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

    // ---- what this form adds to the engine's data ----
    // The CT-e bound by ExecutaWS("CTE"); the 2.00 binding reads the 3.00 and 4.00 elements
    // the import uses.
    procCTe_v200::IXMLCteProcPtr DocXMLCTe;
    QString UFIni, UFFim, UfDestinatario;
    double nValotTotalNF = 0;
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0,
        vPermiteTrasporteInterestadual = 0;
    int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
    QString NumeroTitulo;
    double SeqTituloPagar = 0;
    double MultiCte_CONTA = 0;
    QString MultiCte_OBJETO_CUSTO, MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;

    // ---- data ----
    TRxMemoryData RxMemoryBO, RxMemoryOcAnimais;
    TQuery Q_FormatoST{kDataBase};
    TQuery Q_BuscaNotaEntradaSaida{kDataBase};
    TQuery Q_Titulo_Adiantamento{kDataBase};
    TDataSource DS_Titulo_Adiantamento;
    TQuery Q_VerificaTransportadora{kDataBase};

    // ---- controls ----
    TLabel* lbPreenchimento = nullptr;
    TPanel* pnTopoDireito = nullptr;
    TGroupBox* gbOrdemCompra = nullptr;
    TGroupBox* gbBoletimOcorrencia = nullptr;
    TGroupBox* GRB_RegraFinanceira = nullptr;
    TcxRadioGroup* cxDB_RegraFinanceira = nullptr;
    TGroupBox* gbOrdemCompraAnimais = nullptr;
    TGroupBox* gbContratoDespesas = nullptr;
    TEdit* edtContrato = nullptr;
    TLabel* txtContrato = nullptr;
    TEdit* edtParcela = nullptr;
    TLabel* txtValor = nullptr;
    TcxDateEdit* edtDataVencimento = nullptr;
    TSpeedButton* btnVisualizaRegrasImpostos = nullptr;
    TLabel* lbDocRefNaoEncontrado = nullptr;
    TGroupBox* GBDistribuicao = nullptr;
    TcxGrid* cxGrid5 = nullptr;
    TcxGridDBTableView* cxGridDBDistribuicaoFinanceira = nullptr;
    TcxGridDBTableView* cxGridDBTableView1 = nullptr;
    TPanel* pnlDocRefNaoEncontrado = nullptr;
    TPanel* pnlDocRefNaoEncontradoSaida = nullptr;
    TPanel* pnlGerandoNota = nullptr;
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_RegrasImposto = nullptr;

    // ---- binding and loading ----
    // The form's readers of the document ExecutaWS binds (an NF-e, a CT-e).
    void VinculaNFe() override;
    void VinculaCTe() override;
    // The loading's steps of this form (the engine's CarregaDadosNotaFiscal runs them): the
    // kind by the species and the form's tables, the NF-e 4.00 header (a CT-e's through its
    // road), the issuer's supplier and framing and the company's state, an NF-e's volumes, the
    // titles less the advances the user takes, what a CT-e transports, the fill-in hint and
    // the automatic tax columns.
    void PreparaCarga() override;
    void LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) override;
    void LeEntidadeCarga(TQuery& entidade) override;
    void LeVolumesCarga(const IXMLNodePtr& infNFe) override;
    void CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) override;
    void CarregaDocumentosCarga(const IXMLNodePtr& infCte) override;
    void ConcluiCarga() override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    double SomaTitulosAdiantamento();
    double somaTitulosAdiantamento() { return SomaTitulosAdiantamento(); }

    // ---- the CT-e road (unit _CTe) ----
    // The header, titles and transported or complemented documents of a bound CT-e.
    void CarregaDadosCTe(int& contador);
    // The CT-e's titles less `soma` (the advances taken): from its billing group, or split
    // by the carrier's instalment rule.
    // The CT-e's titles less the advances `soma`: at the load (`carga`) a billing group without
    // its value takes the first component's; at the category's confirmation only its own value
    // and the carrier's name count.
    void CarregaTitulosCTe(double soma, int& contador, bool carga = true);
    void CarregaDocumentosCTe();
    void buscaDeParaCategoriaCTe(double categoria, const QString& descricaoCategoria);
    void retornaImpostoICMSCTe(const IXMLNodePtr& icms, QString& aliquota, QString& cst, QString& aliquotaReducaoST,
                               QString& aliquotaReducao, QString& valorST, QString& valor, QString& baseST, QString& base,
                               QString& aliquotaST);
    void LeIcmsCTe(const IXMLNodePtr& icms, QString& aliquota, QString& cst, QString& aliquotaReducaoST, QString& aliquotaReducao,
                   QString& valorST, QString& valor, QString& baseST, QString& base, QString& aliquotaST)
    {
        retornaImpostoICMSCTe(icms, aliquota, cst, aliquotaReducaoST, aliquotaReducao, valorST, valor, baseST, base, aliquotaST);
    }
    // After each CT-e item insert of the save: the category learns the item's material and taxes.
    void gravaParametrosCte() override;
    // The item's credits: the entry situations (one not known counts as taxed) and the category's flags.
    TCreditosItem CreditosItem(const QString& produto, const QString& ipi, const QString& icms, const QString& pisCofins) override;
    // A title row marked Adiantamento links its existing title (SequencialTitulo) to the invoice.
    bool VinculaTituloAdiantamento(double sequencialNotaEntrada, double& titulo) override;
    // Title grid.
    void sbInserirTituloClick(TObject* Sender);
    // The titles grid's menu: "&Adiciona" and "&Exclui" press the title buttons.
    void Adiciona1Click(TObject* Sender);
    void Exclui1Click(TObject* Sender);
    void RxMTitulosfornecedorChange(TField* Sender);
    void RxMTitulosNewRecord(TDataSet* DataSet);
    void RxMTitulosCalcFields(TDataSet* DataSet);
    void cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid2DBTableView1InitEdit(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, TcxGridInplaceEdit* AEdit);
    void cxGrid2DBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                           bool& ADone);
    void cxGridDBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                          bool& ADone);
    // Binds the CT-e's handlers (called once by the constructor).
    void LigaEventosCTe();
    // Binds the panels' and the distribution's handlers (called once by the constructor).
    void LigaEventosPaineis();
    void LigaEventosDistribuicao();

    // ---- category and the automatic-tax switch ----
    void edt_CategoriaEntradaExit(TObject* Sender);
    void edt_CategoriaEntradaChange(TObject* Sender) { AtualizaHintPreenchimento(); }
    void edt_DataPropertiesChange(TObject* Sender) { AtualizaHintPreenchimento(); }
    void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_PesquisaClick(TObject* Sender);
    // The CT-e's automatic titles; an NF-e keeps the instalments it brings.
    void geraTitulosAutomaticos();
    bool CategoriaExigeOrdemCompra(const Variant& categoria) { return verificaObrigatorioOrdemCompra(categoria.ToDouble()); }
    // The distribution proposals of the save under the names the shipper-load import knows.
    void SugereDistribuicaoCustoMultiCte() { distribuiCustoMultiCTe(); }
    void SugereDistribuicaoCustoFrete() { distribuiCustoFrete(); }
    void edt_DataPropertiesEditValueChanged(TObject* Sender);
    void AtualizaHintPreenchimento();
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    void buscaCreditoCategoria(const Variant& categoria, int& creditaIcms, int& creditaIpi);
    void limpaDadosCategoria();
    void exibeColunaNotaRemessa();
    void btnVisualizaRegrasImpostosClick(TObject* Sender);
    // "&DANFE": the manager's PDF of the document, into the temporary folder under its key and
    // opened; a download or opening that fails shows nothing, the manager's request fails with
    // its error.
    void btnPreviewClick(TObject* Sender);

    // ---- mapping and the item table's handlers ----
    // The mapping's steps (the engine's buscaDeParaCategoria): nothing without a category typed,
    // which the rules' look-ups take with its description; a CT-e's own mapping; the NF-e's
    // items.
    bool IniciaMapeamento(Variant& categoria) override;
    bool MapeiaComoCTe() const override;
    void MapeiaCTe(const Variant& categoria) override;
    std::vector<IXMLNodePtr> ItensNFe() override;
    void MapeiaItemNFe(const IXMLNodePtr& det, const Variant& categoria) override;
    double categoriaMapeamento_ = 0;
    QString descricaoCategoriaMapeamento_;
    // The item table's handlers (unit _Itens), in the order an edit runs them: a validation
    // refuses the new value (the field keeps its former one), a change runs after the write.
    void RxMemoryDataProdutoParaValidate(TField* Sender);
    void RxMemoryDataProdutoParaChange(TField* Sender) { rxmDataProdutoChange(Sender); }
    void rxmDataProdutoChange(TField* Sender);
    void RxMemoryDataAfterScroll(TDataSet* DataSet);
    void RxMemoryDataBeforeInsert(TDataSet*) {}
    void RxMemoryDataBeforeEdit(TDataSet*) {}
    void RxMemoryDataBeforeDelete(TDataSet*) {}
    void RxMemoryDataFatorConversaoChange(TField* Sender);
    void RxMemoryDataUnidadeMaterialValidate(TField* Sender);
    // CfopPara's check: the CFOP among the candidates of the document CFOP's rule, else of the
    // direction between the supplier's state and the company's (any, under a state exception);
    // a refused one tells the scope's message first.
    std::function<bool(const QString& cfop)> ConferenciaCfopPara() override;
    void RecusaCfopPara(const QString& cfop) override;
    void RxMemoryDataIcmsParaValidate(TField* Sender) override;
    void RxMemoryDataIcmsParaChange(TField* Sender);
    void RxMemoryDataIpiParaValidate(TField* Sender) override;
    void RxMemoryDataIpiParaChange(TField* Sender);
    void RxMemoryDataCofinsParaValidate(TField* Sender) override;
    void RxMemoryDataCofinsParaChange(TField* Sender);
    void RxMemoryDataNotaRemessaValidate(TField* Sender);
    void AtualizaFatorConversao(const QString& material, const QString& unidade) override;
    // Every mapped row's material, units and warehouse read again, the current row kept (the
    // product column's validation, the loader's and the panel's purchase orders).
    void atualizaMateriaisGrade();
    // The purchase order's own number for a key "year/number" (empty when there is none).
    QString retornaNumeroOrdem(const QString& chave);
    // A direct-application row's cost distribution from its purchase orders, when the
    // distribution has no row of the material yet.
    void distribuiCustoOrdemCompra(double material) { CarregaDistribuicaoOrdemCompra(QString::number(material, 'f', 0)); }
    // After the mapping, with purchase orders on the import: the listed keys and the orders'
    // own numbers become the memo's lines (one each), then every mapped row is refreshed.
    void AtualizaOrdensCompra();
    void carregaOrdensCompra() { AtualizaOrdensCompra(); }
    void defineRegraCFOP() override;
    // The entry CFOP of the current item against the document's direction (raises).
    void validaCfopEntradaUF();
    void ValidaCfopParaPorOrigem() { validaCfopEntradaUF(); }
    bool validaAlmoxarifadoMaterial(double almoxarifado, double material);
    bool ValidaAlmoxarifadoMaterial(double almoxarifado, double material) { return validaAlmoxarifadoMaterial(almoxarifado, material); }
    void validaUnidadeMedida(const QString& unidade) override;
    // The grid's column searches, one body with the engine's PesquisaCampo: the chosen code,
    // or empty when cancelled.
    QString pesquisaCodigo(int tipo) { return PesquisaCampo(tipo); }
    // The purchase orders listed on the import (Memo_OrdemCompra), one key per line.
    QStringList OrdensListadas() const override;
    bool ApontaRetornoNotaRemessa() const override { return vRealizaApontamentoRetornoNotaRemessa == 1; }
    // The third form's look-ups: 0 lists the import codes too and only the return bulletin's
    // materials when the category asks for one; 1 lifts the in/out-of-state limit for the
    // category's interstate exception; 10 the supplier's storage remittances of the material.
    QString PesquisaCampo(int indice) override;
    void cxGrid1DBBandedTableView1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void cxGrid1DBBandedTableView1ProdutoParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1CfopParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1IcmsParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1IpiParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1CofinsParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    // "% Redução": only an ICMS situation "020" or "070" takes a reduction.
    void cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);

    // ---- the save ----
    // The engine's save, then the form closed.
    void B_GravaClick(TObject* Sender) override;
    // The save's steps of this form: every refusal before the transaction (dates, category, the
    // documents the category requires, the titles' supplier, a CT-e's transported documents,
    // the mapping, the titles to the cent); inside it the distribution to the cent, the partner,
    // the header with its cattle orders and bulletins, the delivered orders, the referenced
    // documents, boxes and XML, the marks; after the commit the browser and the detail window
    // on the new invoice, its close and the messages.
    void ConfereGravacao() override;
    double GravaCabecalhoNota() override;
    void GravaOrdensNota(double nota) override;
    void GravaDocumentosNota(double nota) override;
    void ConcluiAntesDoCommit(double nota) override;
    void ConcluiImportacao(double nota) override;
    void gravaArquivoXML(double sequencialNotaEntrada);
    void GravaXmlNotaEntrada(double sequencialNotaEntrada) { gravaArquivoXML(sequencialNotaEntrada); }
    void gravaDocumentosRelacionados(double sequencialNotaEntrada);
    void GravaDocumentosReferenciados(double sequencialNotaEntrada) { gravaDocumentosRelacionados(sequencialNotaEntrada); }
    // The average unit cost of an invoice this form wrote is the engine's walk; the save does not
    // call it: the close it clicks right after the commit walks the imported invoice's costs already.
    // The recipient's confirmation of an NF-e, once per key.
    void ManifestaConfirmacao();

    // ---- the documents the category links (unit _Paineis) ----
    double ClienteBOCodigo = 0;
    QString ClienteBOCnpj;
    TDataSource DS_RxMemoryOrdemCompra, DS_RxMemoryBO, DS_RxMemoryOcAnimais;
    TSpeedButton* b_add_ordem = nullptr;
    TSpeedButton* b_exclui_ordem = nullptr;
    TcxGrid* cxGridOrdemCompra = nullptr;
    TcxGridDBTableView* cxGridOrdemCompraDBTableView1 = nullptr;
    TSpeedButton* btnAdicionaBO = nullptr;
    TSpeedButton* btnExcluiBO = nullptr;
    TcxGrid* cxGridBO = nullptr;
    TcxGridDBTableView* cxGridBODBTableView1 = nullptr;
    TSpeedButton* btnAdicionaOcAnimais = nullptr;
    TSpeedButton* btnExcluiOcAnimais = nullptr;
    TcxGrid* cxGridOcAnimais = nullptr;
    TcxGridDBTableView* cxGridOcAnimaisDBTableView1 = nullptr;
    TSpeedButton* btnContrato = nullptr;
    TSpeedButton* btnParcela = nullptr;
    // The panel the category selects: orders (NF-e only), bulletins, cattle orders or contract.
    void configuraPaineisCategoria();
    bool utilizaNovaDevolucaoFinanceira();
    bool verificaObrigatorioOrdemCompra(double categoria);
    void verificaOrdemCompraDireta() override;
    void atualizaListaOrdemCompra();
    bool boletimPedidoCartao(double sequencial_nota_entrada);
    bool ExisteBoletimPedidoCartao(double sequencial_nota_entrada) { return boletimPedidoCartao(sequencial_nota_entrada); }
    void b_add_ordemClick(TObject* Sender);
    void b_exclui_ordemClick(TObject* Sender);
    void RxMemoryOrdemCompraAfterPost(TDataSet* DataSet) { atualizaListaOrdemCompra(); }
    void RxMemoryOrdemCompraAfterDelete(TDataSet* DataSet) { atualizaListaOrdemCompra(); }
    void btnAdicionaBOClick(TObject* Sender);
    void btnExcluiBOClick(TObject* Sender);
    void btnAdicionaOcAnimaisClick(TObject* Sender);
    void btnExcluiOcAnimaisClick(TObject* Sender);
    void btnContratoClick(TObject* Sender);
    void edtContratoExit(TObject* Sender);
    void edtContratoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnParcelaClick(TObject* Sender);
    void edtParcelaExit(TObject* Sender);
    void edtParcelaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtDataVencimentoExit(TObject* Sender);
    // The delivered purchase orders of the new invoice (inside the save's transaction).
    void gravaOrdensCompraEntregues(double sequencialNotaEntrada);

    // ---- the cost distribution (unit _Distribuicao) ----
    TSpeedButton* BIncluirDistribuicao = nullptr;
    TSpeedButton* BExcluirDistribuicao = nullptr;
    TPopupMenu* PopupMenuDistribuicao = nullptr;
    TPopupMenu* PopupMenuTitulos = nullptr;
    void rateiaCustoOrdemCompra() { CarregaDistribuicaoAutomatica(); }
    void distribuiCustoMultiCTe();
    void distribuiCustoFrete();
    void RxMDistribuicaoCustoAfterOpen(TDataSet* DataSet);
    void BIncluirDistribuicaoClick(TObject* Sender);
    void BExcluirDistribuicaoClick(TObject* Sender);
    void RxMDistribuicaoCustoCodigoContaContabilChange(TField* Sender);
    void RxMDistribuicaoCustoCodigoObjetoCustoChange(TField* Sender);
    void RxMDistribuicaoCustoFilterRecord(TDataSet* DataSet, bool& Accept);
    void RxMDistribuicaoCustoAuxFilterRecord(TDataSet* DataSet, bool& Accept);
    void RxMDistribuicaoCustoBeforePost(TDataSet* DataSet);
    void cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    // The code searches of the distribution: 8 the accounts the row's material allows, 9 the
    // user's active cost objects (the account's own when it has several).
    QString pesquisaCodigoDistribuicao(int tipo);

private:
    void CriaTabelas();
    void ConfiguraGrade();
    // The ICMS rule of the current row; an NF-e's row also takes the document's retained ST
    // (`stRetido`), a CT-e's does not.
    void AplicaRegraICMS(double categoria, const QString& descricaoCategoria, bool stRetido = true);
    void AplicaRegraIPI(double categoria, const QString& descricaoCategoria);
    void AplicaRegraPISCOFINS(double categoria, const QString& descricaoCategoria);
    // The save's button, for the detail window's close after the commit.
    TObject* remetenteGravacao_ = nullptr;
    // The next title's sequence while the document loads.
    int contadorTitulos_ = 1;
    int EnquadramentoDaCategoria() const;
    QString EnquadramentoDaCategoriaDescricao() const;
    // The item grid's columns, searches and handlers bound (unit _Itens).
    void LigaEventosItens();
    // A direct-application row shows its cost distribution; any other hides it.
    void AplicaRegraDistribuicao();
    // A PARA tax code chosen in its search: written and posted.
    void EscolheCodigoPara(int indice, const char* campo);
    // The column's rate is the user's to edit or not.
    void EditaAliquota(const char* campo, bool edita);
    // The material's name and units for the current row (none when it is missing or blocked).
    std::unique_ptr<TQuery> ConsultaMaterialGrade(bool maiuscula, bool restringeBoletim);
    // The row's material from its grid look-up: its description, stock and purchase units, the
    // purchase unit's conversion factor, then the check of the direct orders.
    void EscreveMaterialLinha(const TQuery& material, const QString& produto);
    // The material's warehouse and flag by the listed orders (the refresh: with a company).
    std::unique_ptr<TQuery> ConsultaAlmoxarifadoMaterial(double material, bool atualizacao);
    bool devolucaoCategoria() const;
    bool carregando_ = false;
};

extern TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
// Set once a CT-e import parameter was learned by this form since the module was loaded; never cleared.
extern bool ParametroCTeGravado;
