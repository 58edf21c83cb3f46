#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos ("Importação de XML"): the oldest of the import forms, for a
// supplier's processed NF-e 2.00 or a carrier's processed CT-e 1.04. The fetch form
// (TF_Dados_XML_Novo) creates it, hands itself over (the company, the document kind, the
// access key, the manager's client and the save's connection are that screen's), puts the XML
// into XMLDocument1, calls ExecutaWS and shows it. Its show loads the header, the issuer and
// the payable titles; the category's exit maps the items; the tab "Itens Compra" lists the
// items of the purchase orders being received.
//
// The form runs the import engine (TF_Importacao_DE_PARA) with the first policy: no automatic
// entry taxes, no distribution grid, no message prefix.
//
// Units: this one (creation, layout, binding, loading, the order items), _Itens (look-ups, the
// PARA checks, the item's material, the category and the mapping), _SQL (statements).
//
// ("Importação de XML", the engine's first policy, for an NF-e 2.00 or a CT-e 1.04): the fetch
// form hands itself over (`DadosXML`: company, document kind, key, the recipient's CNPJ);
// `ExecutaWS` binds the older layouts, the loader reads header, the issuer's entity
// (`codFornec`) with its supplier code (`FornecedorEmitente`, the titles' and the carrier
// rule's), titles and the transported documents under the sender; `pgcItens` holds "Itens Nota"
// and "Itens Compra" (`qryItensCompra`, the listed orders' items through `NORVA.CLAUSULA_IN` key
// 0, `AtualizaItensCompra`); `_Itens` the look-ups, the PARA checks (the CFOP's nature by the
// supplier's and the company's state, bound, filling `IpiPara` from `CST_PADRAO_IPI`),
// `AtualizaMaterialItem`, the factor, the orders, the category exit with the mapping
// (`buscaDeParaCategoria`: accents kept, a CT-e line's IPI "053") and the CT-e titles.
// `_Gravacao` is `B_GravaClick` ("&Grava"): every check before the transaction (dates, category,
// each PARA code of every line, the titles against the lines to the cent, the issuer's entity as
// supplier or a return's customer, an active entity), then on the fetch screen's connection the
// header for the fetch screen's company (a CT-e's with its freight cities), the engine's steps
// (supplier codes, items with their taxes and cost objects, units and DE/PARA pairs, delivered
// orders, titles), the items' tax rows (`Q_GeraTributacaoItem`), the transported documents and
// the whole XML, one commit; the success is told after it, the form closes and the unit costs'
// walk follows; a failure after the commit names the invoice written. `gravaParametrosCte`
// teaches the category each CT-e item's description at every import.
//
// ("Importação de XML", the engine's first policy, for an NF-e 2.00 or a CT-e 1.04): the fetch
// form hands itself over (`DadosXML`: company, document kind, key, the recipient's CNPJ);
// `ExecutaWS` binds the older layouts, the loader reads header, the issuer's entity
// (`codFornec`) with its supplier code (`FornecedorEmitente`, the titles' and the carrier
// rule's), titles and the transported documents under the sender; `pgcItens` holds "Itens Nota"
// and "Itens Compra" (`qryItensCompra`, the listed orders' items through `NORVA.CLAUSULA_IN` key
// 0, `AtualizaItensCompra`); `_Itens` the look-ups, the PARA checks (the CFOP's nature by the
// supplier's and the company's state, bound, filling `IpiPara` from `CST_PADRAO_IPI`),
// `AtualizaMaterialItem`, the factor, the orders, the category exit with the mapping
// (`buscaDeParaCategoria`: accents kept, a CT-e line's IPI "053") and the CT-e titles.
// `_Gravacao` is `B_GravaClick` ("&Grava"): every check before the transaction (dates, category,
// each PARA code of every line, the titles against the lines to the cent, the issuer's entity as
// supplier or a return's customer, an active entity), then on the fetch screen's connection the
// header for the fetch screen's company (a CT-e's with its freight cities), the engine's steps
// (supplier codes, items with their taxes and cost objects, units and DE/PARA pairs, delivered
// orders, titles), the items' tax rows (`Q_GeraTributacaoItem`), the transported documents and
// the whole XML, one commit; the success is told after it, the form closes and the unit costs'
// walk follows; a failure after the commit names the invoice written. `gravaParametrosCte`
// teaches the category each CT-e item's description at every import.
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "xml/nfe200_310/procNFe_v200.h"
#include "xml/cte/procCTe_v104.h"

class TF_Dados_XML_Novo;
class TPageControl;
class TTabSheet;
class TcxCustomGridTableView;
class TcxGridInplaceEdit;
class TPopupMenu;
class TMenuItem;

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Importacao_DE_PARA {
    NF_CLASS(TF_Nota_Entrada_DE_PARA_Produtos, TF_Importacao_DE_PARA)
public:
    // `dadosXml`: the fetch screen that creates the form and whose values it reads.
    TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner, TF_Dados_XML_Novo* dadosXml);
    ~TF_Nota_Entrada_DE_PARA_Produtos() override;

    // ---- the fetch screen's values ----
    TF_Dados_XML_Novo* const DadosXML;
    // Its company (codEmpresa) as a number; 0 without one.
    double EmpresaDadosXml() const;
    // Its document kind: the radio group's item 0 is an NF-e.
    bool NFeDadosXml() const;

    // ---- the bound document ----
    procCTe_v104::IXMLCteProcPtr DocXMLCTe;
    QString NomeEntidadeTitulos;
    // The supplier code of the issuer's entity (codFornec holds the entity itself); the
    // titles and the carrier's rule take this one.
    double FornecedorEmitente = 0;

    // ---- queries ----
    TQuery Q_MaterialFornecedor{kDataBase}, Q_NatOperacao{kDataBase}, Q_STIcmsPara{kDataBase}, Q_IPIPara{kDataBase},
        Q_PISCofinsPara{kDataBase}, Q_BuscaParametroImport{kDataBase}, Q_parametros_cte{kDataBase};
    TQuery Q_BuscaNfe{kDataBase}, Q_VerificaTransportadora{kDataBase};
    // The items of the listed purchase orders ("Itens Compra").
    TQuery qryItensCompra{kDataBase};
    TDataSource dsItensCompra;

    // ---- controls ----
    TPageControl* pgcItens = nullptr;
    TTabSheet* tabItensNota = nullptr;
    TTabSheet* tabItensCompra = nullptr;
    TPopupMenu* PopupMenuTitulos = nullptr;  // "&Adiciona" (Insert), "&Exclui" (Ctrl+Delete) on the titles grid
    TMenuItem* AdicionaTitulo1 = nullptr;
    TMenuItem* ModificaTitulo1 = nullptr;
    TMenuItem* ExcluiTitulo1 = nullptr;
    TcxGrid* grdItensCompra = nullptr;
    TcxGridDBTableView* grdItensCompraDBTableView1 = nullptr;

    // ---- creation, binding, loading (this unit) ----
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void ExecutaWS();
    // The loading's steps of this form (the engine's CarregaDadosNotaFiscal runs them): the
    // fetch screen's company and kind, layout 2.00's header or 1.04's, the issuer's entity and
    // its supplier code, the titles as the document or the carrier's rule gives them, the
    // transported documents under the sender, the focus on the first date.
    void PreparaCarga() override;
    void LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) override;
    void LeEntidadeCarga(TQuery& entidade) override;
    void CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) override;
    void CarregaDocumentosCarga(const IXMLNodePtr& infCte) override;
    void ConcluiCarga() override;
    // The tab "Itens Compra" refreshed from the orders Memo_OrdemCompra lists.
    void AtualizaItensCompra();
    void btnPreviewClick(TObject* Sender);
    QStringList OrdensListadas() const override;

    // ---- look-ups, checks, material, orders, category, mapping (unit _Itens) ----
    QString PesquisaCampo(int indice) override;
    // CfopPara's check: the CFOP among the supplier's; an accepted one brings its nature's
    // standard IPI situation.
    std::function<bool(const QString& cfop)> ConferenciaCfopPara() override;
    void AceitaCfopPara(const QString& cfop) override;
    void RecusaCfopPara(const QString& cfop) override;
    // The ICMS, IPI and PIS/COFINS checks, the conversion factor, the unit check, the direct-order
    // check and the titles' supplier are the engine's, as in the second form.
    void RxMemoryDataProdutoParaChange(TField* Sender);
    void AtualizaMaterialItem();
    void RxMemoryDataFatorConversaoChange(TField* Sender);
    void B_OrdemCompraClick(TObject* Sender);
    void B_LimpaOCClick(TObject* Sender);
    void b_PesquisaClick(TObject* Sender);
    void edt_CategoriaEntradaExit(TObject* Sender);
    // The mapping's steps (the engine's buscaDeParaCategoria): the fetch screen's company and
    // category; a CT-e's components (or its total as "FRETE"); the NF-e's items.
    bool IniciaMapeamento(Variant& categoria) override;
    bool MapeiaComoCTe() const override;
    void MapeiaCTe(const Variant& categoria) override;
    std::vector<IXMLNodePtr> ItensNFe() override;
    void MapeiaItemNFe(const IXMLNodePtr& det, const Variant& categoria) override;
    void ConcluiMapeamentoNFe() override;
    // ---- payable titles (unit _Itens) ----
    void geraTitulosAutomaticos();
    void sbInserirTituloClick(TObject* Sender);
    // ---- "&Grava" (unit _Gravacao) ----
    // The mapped document written as one purchase invoice of the fetch screen's company: every
    // check before the transaction, then header, items, orders, titles, referenced documents
    // and the XML in one transaction on the fetch screen's connection; the unit costs after it.
    void B_GravaClick(TObject* Sender) override;
    // The save's steps of this form (the engine's Grava runs them): the checks before the
    // transaction (dates, category, PARA codes, titles, the issuer as supplier or customer, an
    // active entity), the fetch screen's connection, the header under a new key, the items' tax
    // rows, the referenced documents and the XML, and after the commit the messages, the close
    // and the unit costs.
    void ConfereGravacao() override;
    TDatabase& BaseGravacao() override;
    double GravaCabecalhoNota() override;
    void GravaComplementoItens(double nota) override;
    void GravaDocumentosNota(double nota) override;
    void ConcluiImportacao(double nota) override;
    // After each CT-e item insert: the category learns the item's description (at every import,
    // from the item in hand); the run-wide mark records that one was learned.
    void gravaParametrosCte() override;
    // The documents a CT-e transports, as documents of the invoice, for the fetch screen's company.
    void GravaDocumentosReferenciados(double sequencialNotaEntrada);
    // "&Imprimir Divergencias": the engine's report for the fetch screen's company.
    void B_NovoClick(TObject* Sender) override;
    void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void cxGrid1DBBandedTableView1EditKeyDown(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, TcxGridInplaceEdit* AEdit,
                                              Word& Key, TShiftState Shift);

private:
    void CriaTabelas();
    void ConfiguraGrade();
    void LigaEventosItens();
    void LigaEventosTitulos();
    // The supplier of the issuer's CNPJ and whether it is of the company's state.
    bool FornecedorCfop(double& fornecedor, bool& mesmoEstado);
    void LinhaCTe(const QString& descricao, const QString& valor, const IXMLNodePtr& imp, const QString& cfop);
    // What the checks found for the header: a return's category and its customer (0 otherwise);
    // whether an item is of direct application (told after the save).
    bool devolucao_ = false;
    double codigoCliente_ = 0;
    bool aplicacaoDireta_ = false;
};

extern TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;
// The first form has learned a CT-e import parameter in this run of the module.
extern bool ParametroCteGravadoPrimeiroFormulario;
