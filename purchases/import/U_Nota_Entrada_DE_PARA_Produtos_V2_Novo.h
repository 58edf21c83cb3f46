#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo ("Importação de XML CTe 2.00 e NFe 3.10"): a
// supplier's processed NF-e 3.10, or a carrier's processed CT-e 2.00, becomes one purchase
// invoice of the company. The fetch form (TF_Dados_XML_Novo) puts the XML into XMLDocument1,
// calls ExecutaWS, sets the supplier and shows the form; its show loads the header, the
// supplier and the payable titles; the item grid sets every supplier value (DE) beside the
// company's own (PARA) with their look-ups and checks; the user names the purchase orders
// received, distributes direct-application costs and, for a CT-e, keys the titles.
//
// The form runs the import engine (TF_Importacao_DE_PARA) with the second policy; where it
// words a thing as its NF-e 4.00 twin does, the engine keeps the one body.
//
// Units: this one (creation, layout, binding, loading, the switch, the report and the DANFE),
// _Itens (look-ups, the PARA checks, the item's material, units and quantities), _Ordens
// (purchase orders, distribution, titles), _SQL (statements).
//
// ("Importação de XML CTe 2.00 e NFe 3.10", the engine's second policy): `ExecutaWS` binds the
// NF-e 3.10 or CT-e 2.00, the loader reads header, supplier, titles and a CT-e's transported
// documents; the automatic-tax switch, the rule viewer and the DANFE are the engine's bodies;
// `_Itens` holds the item grid (the engine's column look-ups, the distribution's account and
// cost-object look-ups, the PARA checks with the document number before their texts, the rate
// columns by document kind and taxation type, the item's material, units, factor and warehouse
// by the listed orders, `validaUnidadeMedida`, `retornaQtd`); `_Ordens`, `_Distribuicao`,
// `_Titulos` the orders, cost distribution and CT-e titles; `_Gravacao` "&Importar"
// (`B_GravaClick`: the dates and category before any transaction, then in one transaction the
// mapping, distribution, titles and partner checks, the header, the engine's items, cost
// objects, orders and titles, the referenced documents, the XML, the unit costs; the commit, the
// browser on the new invoice; by code without any dialog).
//
// ("Importação de XML CTe 2.00 e NFe 3.10", the engine's second policy): `ExecutaWS` binds the
// NF-e 3.10 or CT-e 2.00, the loader reads header, supplier, titles and a CT-e's transported
// documents; the automatic-tax switch, the rule viewer and the DANFE are the engine's bodies;
// `_Itens` holds the item grid (the engine's column look-ups, the distribution's account and
// cost-object look-ups, the PARA checks with the document number before their texts, the rate
// columns by document kind and taxation type, the item's material, units, factor and warehouse
// by the listed orders, `validaUnidadeMedida`, `retornaQtd`); `_Ordens`, `_Distribuicao`,
// `_Titulos` the orders, cost distribution and CT-e titles; `_Gravacao` "&Importar"
// (`B_GravaClick`: the dates and category before any transaction, then in one transaction the
// mapping, distribution, titles and partner checks, the header, the engine's items, cost
// objects, orders and titles, the referenced documents, the XML, the unit costs; the commit, the
// browser on the new invoice; by code without any dialog).
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "xml/nfe200_310/procNFe_v310.h"
#include "xml/cte/procCTe_v200.h"
#include "platform/report/PPReport.h"
#include <memory>

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
class TcxCustomGridTableView;
class TcxGridInplaceEdit;
class TPopupMenu;
class TMenuItem;
class TcxGridDBColumn;

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_Importacao_DE_PARA {
    NF_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo, TF_Importacao_DE_PARA)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;

    // ---- the bound document ----
    procCTe_v200::IXMLCteProcPtr DocXMLCTe;
    // The entity's name, held by the loader for the titles.
    QString NomeEntidadeTitulos;

    // ---- queries ----
    TQuery Q_MaterialFornecedor{kDataBase}, Q_NatOperacao{kDataBase}, Q_STIcmsPara{kDataBase}, Q_IPIPara{kDataBase},
        Q_PISCofinsPara{kDataBase}, Q_BuscaParametroImport{kDataBase}, Q_parametros_cte{kDataBase};
    TQuery Q_InsereNotaEntrada{kDataBase}, Q_TituloPagar{kDataBase}, Q_InsereMatFornec{kDataBase},
        q_buscaMaterialFornecedor{kDataBase}, Q_AlteraMatFornec{kDataBase}, Q_InsereConversao{kDataBase},
        Q_AtualizaConversao{kDataBase}, Q_InsereOrdemCompra{kDataBase}, Q_InsereDistribuicaoCusto{kDataBase},
        Q_ModeloDocumento{kDataBase}, Q_ParametroCobranca{kDataBase};
    TQuery Q_GravaXML{kDataBase}, Q_BuscaNFP{kDataBase}, Q_BuscaNfe{kDataBase}, Q_insereDocReferenciado{kDataBase};
    TQuery Q_VerificaTransportadora{kDataBase};
    // The cost apportionment of the purchase orders; its statement is built at run time.
    TQuery Q_RateioCusto{kDataBase};
    TQuery Q_ContaContabil{kDataBase};
    TQuery Q_Almoxarifado{kDataBase};

    // ---- controls ----
    TLabel* lbPreenchimento = nullptr;
    TPanel* pnlItens = nullptr;  // holds the item grid and the rules button
    TSpeedButton* btnVisualizaRegrasImpostos = nullptr;
    TGroupBox* GBDistribuicao = nullptr;
    TcxGrid* cxGrid5 = nullptr;
    TcxGridDBTableView* cxGridDBDistribuicaoFinanceira = nullptr;
    TSpeedButton* BIncluirDistribuicao = nullptr;
    TSpeedButton* BExcluirDistribuicao = nullptr;
    TPanel* pnlGerandoNota = nullptr;
    // Pop-up menus of the titles and of the distribution ("&Modifica" hidden).
    TPopupMenu* PopupMenuTitulos = nullptr;
    TMenuItem* AdicionaTitulo1 = nullptr;
    TMenuItem* ModificaTitulo1 = nullptr;
    TMenuItem* ExcluiTitulo1 = nullptr;
    TPopupMenu* PopupMenuDistribuicao = nullptr;
    TMenuItem* AdicionaDistribuicao1 = nullptr;
    TMenuItem* ModificaDistribuicao1 = nullptr;
    TMenuItem* ExcluiDistribuicao1 = nullptr;
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_RegrasImposto = nullptr;

    // ---- creation, binding, loading, the switch (this unit) ----
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    // The form's readers of the document ExecutaWS binds (an NF-e, a CT-e).
    void VinculaNFe() override;
    void VinculaCTe() override;
    // The loading's steps of this form (the engine's CarregaDadosNotaFiscal runs them): the
    // kind by the species, layout 3.10's or CT-e 2.00's header, the issuer's supplier and its
    // framing, the titles as the document or the carrier's rule by its approval criterion gives
    // them, the transported documents, the fill-in hint and the automatic tax columns.
    void PreparaCarga() override;
    void LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) override;
    void LeEntidadeCarga(TQuery& entidade) override;
    void CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) override;
    void CarregaDocumentosCarga(const IXMLNodePtr& infCte) override;
    void ConcluiCarga() override;
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    // lbPreenchimento: shown while the entry date is empty or the category is no non-zero whole number.
    void AtualizaHintPreenchimento();
    void edt_DataPropertiesChange(TObject* Sender);
    // "&DANFE": the manager's PDF of the document into the temporary folder, opened.
    void btnPreviewClick(TObject* Sender);
    void btnVisualizaRegrasImpostosClick(TObject* Sender);

    // ---- look-ups and the PARA checks (unit _Itens) ----
    // The look-ups of the form: the distribution's account (8) and cost object (9) here, the
    // item grid's and the titles' (0 to 7) the engine's.
    QString PesquisaCampo(int indice) override;
    // The CFOP rule of the current item (the engine's defineRegraCFOP).
    void DefineRegraCfop() { defineRegraCFOP(); }
    void ValidaCfopParaPorOrigem();
    void cxGrid1DBBandedTableView1EditKeyDown(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, TcxGridInplaceEdit* AEdit,
                                              Word& Key, TShiftState Shift);
    void cxGrid1DBBandedTableView1CfopParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1IcmsParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1IpiParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1CofinsParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    // CfopPara's check: the CFOP in the list of the current item's rule (the supplier read
    // for the rule also before the load completed); a refused one tells the origin's message
    // first.
    std::function<bool(const QString& cfop)> ConferenciaCfopPara() override;
    void RecusaCfopPara(const QString& cfop) override;
    void RxMemoryDataIcmsParaChange(TField* Sender);
    void RxMemoryDataIpiParaChange(TField* Sender);
    void RxMemoryDataCofinsParaChange(TField* Sender);
    void RxMemoryDataNewRecord(TDataSet* DataSet);

    // ---- the item's material, units and quantities (unit _Itens) ----
    void cxGrid1DBBandedTableView1ProdutoParaPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText,
                                                               bool& Error);
    void RxMemoryDataProdutoParaValidate(TField* Sender);
    void rxmDataProdutoChange(TField* Sender);
    void AtualizaMateriaisItens();
    void RxMemoryDataFatorConversaoChange(TField* Sender);
    void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade) override;

    // ---- purchase orders (unit _Ordens) ----
    void B_OrdemCompraClick(TObject* Sender);
    void B_LimpaOCClick(TObject* Sender);
    QString BuscaNumeroOrdem(const QString& ordem);
    void AtualizaOrdensCompra();
    // The orders Memo_OrdemCompra lists, its non-blank lines trimmed.
    QStringList OrdensListadas() const override;
    // Bind the orders', distribution's and titles' handlers (called by the constructor).
    void LigaEventosOrdens();
    void LigaEventosDistribuicao();
    void LigaEventosTitulos();

    // ---- financial distribution (unit _Ordens) ----
    void RxMemoryDataAfterScroll(TDataSet* DataSet);
    void BIncluirDistribuicaoClick(TObject* Sender);
    void BExcluirDistribuicaoClick(TObject* Sender);
    void cxGridDBDistribuicaoFinanceiraCodigoContaContabilPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void cxGridDBDistribuicaoFinanceiraCodigoObjetoCustoPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    void RxMDistribuicaoCustoCodigoContaContabilChange(TField* Sender);
    void RxMDistribuicaoCustoCodigoObjetoCustoChange(TField* Sender);
    void RxMDistribuicaoCustoBeforePost(TDataSet* DataSet);
    void RxMDistribuicaoCustoFilterRecord(TDataSet* DataSet, bool& Accept);
    void RxMDistribuicaoCustoAuxFilterRecord(TDataSet* DataSet, bool& Accept);

    // ---- payable titles (unit _Ordens) ----
    void geraTitulosAutomaticos();
    void sbInserirTituloClick(TObject* Sender);

    // ---- the entry category and the mapping (unit _Mapeamento) ----
    void b_PesquisaClick(TObject* Sender);
    void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edt_CategoriaEntradaExit(TObject* Sender);
    // The item rows of the bound document, mapped to the company's codes by the category.
    // The mapping's steps (the engine's buscaDeParaCategoria): nothing without a category typed;
    // an NF-e's auxiliary-quantity switch of the category, then its items; a CT-e's components
    // (or its total alone).
    bool IniciaMapeamento(Variant& categoria) override;
    bool MapeiaComoCTe() const override;
    void MapeiaCTe(const Variant& categoria) override;
    void PreparaMapeamentoNFe() override;
    std::vector<IXMLNodePtr> ItensNFe() override;
    void LigaEventosCategoria();

    // ---- the save's routines (the engine's bodies) ----
    void GravaDocumentosReferenciados(double sequencialNotaEntrada) { GravaDocumentosReferenciadosDaNota(sequencialNotaEntrada); }
    // After each CT-e item insert (Q_InsereItemNota) the category learns the item's material and taxes.
    void gravaParametrosCte() override;
    // After the save: the purchase-invoice browser and detail window on the new invoice; 0.
    int AtualizaTelasNotaEntrada(double sequencialNotaEntrada);

    // ---- "&Importar" (unit _Gravacao), in the order the save runs them ----
    // The mapped document written as one purchase invoice, then opened in the browser's detail
    // window; also run by code (ImportacaoAutomatica), where a refusal is raised instead of shown
    // and the success message and the detail window come as for the user.
    void B_GravaClick(TObject* Sender) override;
    // The return's customer the invoice is written for (0 for a supplier's invoice).
    double CodigoClienteNota = 0;
    // The connection whose transaction holds the save: the browser's, else the form's (the same one).
    TDatabase& BaseGravacao() override;
    // The entry and issue dates and the category, before anything is written; a refusal shows
    // its message with the focus on its edit and aborts.
    void ConfereGravacao() override;
    void ConfereDatasCategoria();
    // Inside the save's transaction: the mapping complete, the distribution and the titles
    // against the lines to the unit, the partner by the category, the new key and the invoice
    // header (Q_InsereNotaEntrada); the new key.
    double GravaCabecalhoNota() override;
    void ConfereMapeamento();
    void ConfereDistribuicaoTitulos();
    void ConfereParceiroNota();
    // The referenced documents, the transfer orders' boxes, the XML and the source file.
    void GravaDocumentosNota(double nota) override;
    // Before the commit: the unit costs and the windows on the new invoice (whose refresh
    // commits the detail window's connection).
    void ConcluiAntesDoCommit(double nota) override;
    // After it: the success message, the invoice opened for editing and the form closed, also
    // while driven by code.
    void ConcluiImportacao(double nota) override;
    // A failure once the invoice is written names it.
    Exception FalhaAposGravacao(const Exception& e, double nota) const override;

private:
    void CriaTabelas();
    // The mapping's steps (unit _Mapeamento).
    void MapeiaItemNFe(const IXMLNodePtr& det, const Variant& categoria) override;
    void MapeiaLinhaCTe(const IXMLNodePtr& infCte, const IXMLNodePtr& comp, int indice, const Variant& categoria);
    void AplicaRegraICMS(bool reducao);
    void AplicaRegraIPI();
    void AplicaRegraPISCOFINS();
    bool DevolucaoCategoria() const;
    void ConfiguraGrade();
    // The item grid's look-ups, checks and material routines (unit _Itens).
    void LigaEventosItens();
    // The CFOP list of the current row (the rule's, else the entry natures of the DE/FE
    // kind put into tipoNatureza); reads the supplier first.
    QString SqlPesquisaCfop(QString& tipoNatureza);
    // A PARA tax code chosen in its look-up (refused while automatic taxes are in force).
    void EscolheCodigoTributario(int indice, const char* campo);
    // The rate columns a situation's taxation type opens; closed ones are set to 0.
    void AbreAliquotas(std::initializer_list<const char*> colunas, bool editavel);
    bool LeMaterial(const QString& produto, const QString& unidade, QString& nome, QString& principal, QString& compra);
    // An unknown or blocked material: its message, the row's material emptied.
    void MaterialRecusado();
    // The warehouse query of the row's material (tabela: the warehouse table, not its view).
    void AlmoxarifadoDoItem(const QString& produto, bool tabela, double& aplicacao, double& almoxarifado);
    void CompletaMaterialDaLinha(const QString& produto, const QString& nome, const QString& principal, const QString& compra);
    double fornecedorCfop_ = 0;
    QString cfopEmTeste_;
};

extern TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
// The save has learned its first CT-e import parameter (set after the first row, never cleared):
// no other is learned while the module is loaded.
extern bool ParametroCteGravado;
