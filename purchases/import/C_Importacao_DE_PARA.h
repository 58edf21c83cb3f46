#pragma once
// What the import forms of supplier documents share: a processed NF-e or CT-e turned into
// one purchase invoice after its items were mapped (DE, the supplier's codes) to the
// company's own (PARA). The forms are twins told apart by the document layouts they read
// and by a few rules of their save; this unit keeps the one engine they run, its data and
// the differences as a policy each form hands to it.
//
// The flags of the module that drive a form without the user (the browser's and the
// shipper-load screen's imports) are one flag under the three names the screens know.
//
// The supplier-XML import forms. `C_Importacao_DE_PARA` is their one engine
// (`TF_Importacao_DE_PARA` on `TF_DetailGrid5`: the document's values, supplier, mapped lines,
// titles, distribution and referenced documents, the tax-group readers, the save's failure text,
// the header's columns the three forms bind alike (`VinculaCabecalhoNota`) and the save's steps
// after the header, `_Gravacao*.cpp`) with a policy per twin (`TPoliticaImportacaoDePara`); the
// unit-wide import flags are one flag (`ImportacaoAutomatica` = `ImportacaoMultiCTe` = the
// browser's `ImportacaoAutomaticaMultiCTe`). `U_Nota_Entrada_DE_PARA_Produtos_V3_Novo`
// ("Importação de XML CTe 3.00 e NFe 4.00"): `ExecutaWS` binds the NF-e 4.00;
// `CarregaDadosNotaFiscal` loads header, supplier, instalments (less the supplier's one open
// advance when the user takes it); `_Mapeamento` holds the category exit, the automatic-tax
// switch by whole days, `buscaDeParaCategoria` (supplier product, CFOP, ICMS, IPI "52" looked up
// as "052", PIS/COFINS with the CST's default rates, or the three entry-tax rules with their
// wrapped messages) and the entry CFOP rule (`defineRegraCFOP`, `RxMemoryDataCfopParaValidate`,
// `validaCfopEntradaUF`); `_Itens` holds the item grid: a material typed, chosen or mapped
// completes its row (name, stock and purchase unit, factor, quantities in three decimals,
// warehouse and direct application by the listed purchase orders: a direct order, the order
// line's request, or the material's own), the refresh of every mapped row keeping the current
// one (`atualizaMateriaisGrade`; a chosen return bulletin keeps its own materials), the PARA tax
// codes checked once the document is loaded and the rate columns they open (NF-e never, CT-e by
// taxation type, PIS/COFINS also when the category's default rates were taken), the remittance
// note and "% Redução" ("020"/"070" only), the order memo rebuilt after the mapping
// (`AtualizaOrdensCompra`), `retornaNumeroOrdem`, and the column searches (the engine's
// `PesquisaCampo`/`AbrePesquisa`, the form's material, CFOP and remittance look-ups; buttons and
// F3, every value bound); `_Gravacao` is the engine's `Grava` that every form's `B_GravaClick`
// calls: the form's refusals before the transaction, then in one transaction of its own (never a
// caller's) the form's header, items grouped by material and returned invoice, learned codes,
// conversions and DE/PARA pairs, titles (an advance linked, not written), the form's documents
// and the whole XML, one commit; after it
// the browser reopens on the invoice, the detail window closes it (`b_conferir_notaClick`; one
// the close leaves open is "Importado com inconsistências!"), the recipient's confirmation goes
// once per key and the detail window opens. Several open advances are chosen in
// `U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3`. While an import is driven by code no refusal
// or message is shown, but the detail window still opens on the new invoice. "&DANFE" fetches the manager's PDF through the purchase-invoice browser's client (the
// XML-source form's without a browser) (the PDF's
// own address without the login, and only on the manager's own host by http or https) and opens
// it from the temporary folder. `_CTe` is the CT-e road: header and route, titles from the
// billing group (one per instalment) or the carrier's instalment rule
// (`Q_VerificaTransportadora`) less the advances, the transported and complemented documents
// (`Q_BuscaNotaEntradaSaida`, missing ones drawn red), the one "FRETE" item by the category's
// CT-e parameter (`PARAMETRO_IMPORT_XML_CTE`, learned by `gravaParametrosCte` at the save), the
// title grid's commands and the referenced documents written with the invoice
// (`gravaDocumentosRelacionados`). `_Paineis` holds the documents the category links
// (`configuraPaineisCategoria`: orders for an NF-e only, else the bulletin, contract or cattle
// panel): purchase orders of the supplier's family by head-office CNPJ through the older search
// (`b_add_ordem`, the index factor, the payment terms; `Memo_OrdemCompra` follows every post and
// delete), return bulletins of the supplier's customer ("/*PRG #1754*/"), cattle orders, the
// supplier's expense contract and its instalment (`edtContratoExit`, `edtParcelaExit`,
// `edtDataVencimentoExit`), each document once; and the save's delivered orders
// (`Q_InsereOrdemCompra`). `_Distribuicao` holds the cost distribution grid (manual rows, the
// account's and cost object's descriptions, "É necessário informar o Valor! ", the record
// filters) and the save's proposals: the orders' shares (the engine's
// `CarregaDistribuicaoOrdemCompra` and `CarregaDistribuicaoAutomatica`, with the item's IPI and
// retained ST), the shipper-load account and the category's freight. Not yet: the average-cost
// refresh after the save.
#include <optional>
#include "purchases/common/ContextoNotaEntrada.h"
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "platform/xml/XMLDoc.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>
#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <memory>

class TcxDateEdit;
class TcxTextEdit;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TcxGridColumn;
class TcxRadioGroup;
class TLabel;
class TPanel;
class TGroupBox;
class TMemo;
class TSpeedButton;
class TEdit;

// Set while an import is driven by code (the shipper-load CT-e imports): a refusal of the
// import's forms is raised with its text for the caller's log instead of shown. What follows a
// save is as for the user: the second form's success message, the detail window on the new
// invoice (the caller waits until it is closed).
inline bool& ImportacaoAutomatica = ImportacaoAutomaticaMultiCTe;
inline bool& ImportacaoMultiCTe = ImportacaoAutomaticaMultiCTe;

// An import save has just written an invoice: the detail window's mark (ImportandoNota),
// cleared by the browser's and the detail window's change commands, read by its close;
// closing the new invoice failed.
inline bool& NotaGeradaPorXml = ImportandoNota;
extern bool ImportadaComInconsistencia;

// "NFe" or "CTe": the kind of the document the import form holds (set by its loader). One
// import form is alive at a time, so the twins share it.
extern QString TipoDocumentoXML;
inline QString& TipoDocumento = TipoDocumentoXML;
// Values for the parameters of a look-up's statement, by name.
using TVinculosPesquisa = std::vector<std::pair<QString, Variant>>;

// How one twin form differs where the engine meets it.
class TIdHTTP;

struct TPoliticaImportacaoDePara {
    QString Caption;
    // The save's handler wraps every failure after the transaction opened with this
    // text before the caught one; with NumeroNaFalha the document number and " - " follow.
    QString PrefixoFalha;
    bool NumeroNaFalha = false;
    // A refusal in an information box puts nNF and " - " before its text (the second form's).
    bool NumeroNaRecusa = false;
    // Titles and distribution are compared to the cent (true) or to the whole unit.
    bool ComparaAoCentavo = true;
    // The value a purchase order's share gives a distribution row also carries the item's
    // IPI and retained ICMS ST (besides goods, discount, other expenses and freight).
    bool RateioComImpostos = false;
    // The first form's save: no "Agrupar Qtde", no distribution grid, no automatic taxes; the
    // save's steps after the header follow that form's own rules where they differ.
    bool GravacaoPrimeiroFormulario = false;
    // The third form's save: a supplier code is changed only when no other row of the supplier
    // and material holds it, an item is refused without quantity also for a return category and
    // without a box, a group's empty PIS and COFINS values come from its rates and bases, and
    // the document's unit is learned in upper case.
    bool GravacaoTerceiroFormulario = false;
    // The issuer's entity is read with its establishment's nature and framing.
    bool EnquadramentoEmitente = false;
    // The unit costs' walk first brings the purchase-invoice screen back to the session's
    // company (the second form's).
    bool CustoReabreEmpresas = false;
    // The NF-e's ICMS40 gives its relieved ICMS as vICMS (layout 2.00), not vICMSDeson.
    bool Icms40PeloVICMS = false;
};

// How a refusal of an import shows: an information box with its title, or, given a kind, a
// message dialog of that kind.
struct TAvisoRecusa {
    QString titulo;
    std::optional<TMsgDlgType> tipo;
    TAvisoRecusa(const QString& t) : titulo(t) {}
    TAvisoRecusa(const char* t) : titulo(QString::fromUtf8(t)) {}
    TAvisoRecusa(TMsgDlgType k) : tipo(k) {}
};
// The one refusal of the import: while an import is driven by code (ImportacaoAutomatica) no
// dialog shows and the text is raised for the caller's log; else the text is shown as `aviso`
// says (a dialog through the shared Recusa, with the focus on `foco` when the screen is on
// view) and the silent abort follows.
[[noreturn]] void RecusaImportacao(const QString& texto, const TAvisoRecusa& aviso, TWinControl* foco = nullptr);

// The tax credits an invoice item takes by the company's PARA situations of its taxes, and the
// credit flags written with it.
struct TCreditosItem {
    bool Ipi = true, Icms = true, IcmsSt = false, PisCofins = true;
    int CreditaIpi = 1, CreditaIcms = 1;
};

// The item table's rate, base and value columns (numbers), in the order every import form
// declares them.
extern const char* const kCamposValoresImpostoItem[19];

// The third form's policy (NF-e 4.00, CT-e 3.00) and the second's (NF-e 3.10, CT-e 2.00).
TPoliticaImportacaoDePara PoliticaImportacaoV3();
TPoliticaImportacaoDePara PoliticaImportacaoV2();
// The first form's (NF-e 2.00, CT-e 1.04): a failure after the transaction is raised unchanged.
TPoliticaImportacaoDePara PoliticaImportacaoV1();

// A document value as the document writes it ("1234.56", "1234") read as a number,
// whatever the machine's locale; `padrao` when it is not one.
double ValorDocumento(const QString& texto, double padrao = 0);
// The same, failing with the conversion error on a text that is not a number.
double ValorDocumentoExigido(const QString& texto);
// A child element of a document's node (none on no node) and its text (empty when absent).
IXMLNodePtr FilhoDocumento(const IXMLNodePtr& no, const char* nome);
QString TextoFilhoDocumento(const IXMLNodePtr& no, const char* nome);
// A "dd/mm/yyyy" date of the document; a text that is no date is the conversion error.
TDateTime DataDocumentoExigida(const QString& ddmmyyyy);
// Empties the texts a tax reader fills, before it reads the document.
void LimpaTextos(std::initializer_list<QString*> textos);
// The schema date ("2026-12-19T10:00:00-03:00") as "dd/mm/yyyy"; "//" when absent.
QString DataDocumento(const QString& texto);
// The DE code of an IPI situation: its "." characters removed and zeros on the left to
// three characters ("52" gives "052", "" gives "000").
QString CodigoIpiDe(const QString& cst);
// A supplier's code as its "DE" column shows it: every "-1" removed.
inline QString CodigoMostrado(QString codigo) { return codigo.remove(QStringLiteral("-1")); }

// One column of an import form's item grid: its band, field, caption and whether the user
// edits it.
struct TColunaGradeItens {
    int banda;
    const char* campo;
    const char* titulo;
    bool edita;
};
// The item grid's bands and columns in their order, each column named after the grid's view
// and 70 wide; the company's side (the material band and every PARA column) drawn light yellow.
void CriaColunasGradeItens(TcxGridDBBandedTableView* v, std::initializer_list<const char*> bandas,
                           std::span<const TColunaGradeItens> colunas);

// One instalment of a carrier's rule (NORVA_VEN.TRANSP_PARAMETROS_PARCELAS) over a freight.
struct TParcelaFrete {
    double Valor = 0;
    int DiasVencimento = 0;
    // The first of several instalments is approved at once.
    bool Aprovado = false;
};
// The carrier's instalments over `total`, read from the rule rows of `regra` (Q_VerificaTransportadora)
// in their order: each but the last its percentage of the total to the cent, halves away from
// zero; the last what the others left; an instalment of 0 or less is not one.
std::vector<TParcelaFrete> ParcelasRegraTransportadora(TQuery& regra, double total);
// The loaded CT-e's instalments by the carrier's rule rows of `regra` over `total`, in their order,
// by its approval criterion (CRITERIO_APROVACAO_PARCELAS): with "S" the last instalment is what
// the others left and the first of several is approved; otherwise each is its percentage of the
// total to the cent and none is approved. An instalment of 0 or less is not one.
std::vector<TParcelaFrete> ParcelasCriterioTransportadora(TQuery& regra, double total);
// The first digit an entry CFOP must begin with for a document CFOP (read as a number):
// 5 (within the state) gives 1, 6 (other states) 2, 7 (abroad) 3; any other gives 0.
int DigitoCfopEntrada(const QString& cfopDe);
// Why an entry CFOP does not fit the document's: the text that follows "O CFOP informado "
// and the entry CFOP, or empty when it fits (or the document CFOP begins otherwise).
QString MotivoCfopForaDaOrigem(const QString& cfopDe, const QString& cfopPara);
// A quantity in the stock unit: factor × quantity, to three decimals, halves to even.
double QuantidadeNaUnidadeEstoque(double fator, double quantidade);

// The twin import forms' engine: the document's values, the supplier, the mapped item lines
// and the tables of titles, distribution and referenced documents they all keep, the
// readers of an item's tax groups, and the save's failure in the form's own words. Each
// form adds what its layouts need and hands its policy to this base.
class TF_Importacao_DE_PARA : public TF_DetailGrid5 {
    NF_CLASS(TF_Importacao_DE_PARA, TF_DetailGrid5)
public:
    const TPoliticaImportacaoDePara Politica;

    // ---- fields the callers set ----
    double CodigoEmpresa = 0;
    double codigo_fornecedor = 0;
    QString nChaveAcesso, nEspecie, UfEmpresa, nNF;
    QString CNPJEmitente, CNPJDestinatario;

    // ---- the controls every form's description holds under the same names (bound by
    // LigaControlesComunsImportacao) ----
    TLabel* L_Documento = nullptr;
    TLabel* L_Remetente = nullptr;
    TLabel* L_Valor = nullptr;
    TcxDateEdit* edt_DataEmi = nullptr;
    TcxDateEdit* edt_Data = nullptr;
    TcxTextEdit* edt_CategoriaEntrada = nullptr;
    TSpeedButton* b_Pesquisa = nullptr;
    TLabel* lblCategoria = nullptr;
    TMemo* Memo_OrdemCompra = nullptr;
    TSpeedButton* btnPreview = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBBandedTableView* cxGrid1DBBandedTableView1 = nullptr;
    TcxGrid* cxGrid2 = nullptr;
    TcxGridDBTableView* cxGrid2DBTableView1 = nullptr;
    TPanel* pTituloPagar = nullptr;
    TSpeedButton* sbInserirTitulo = nullptr;
    TSpeedButton* sbExcluirTitulo = nullptr;
    TGroupBox* grpDocReferenciados = nullptr;
    TcxGrid* cxGrid3 = nullptr;
    // The first and second forms' purchase-order header ("Ordem Compra") and the referenced
    // documents' view (bound by LigaControlesOrdensImportacao; none on the third form).
    TPanel* Panel_Dados = nullptr;
    TLabel* Label2 = nullptr;
    TSpeedButton* B_OrdemCompra = nullptr;
    TSpeedButton* B_LimpaOC = nullptr;
    TcxGridDBTableView* cxGrid3DBTableView1 = nullptr;

    // The e-document manager's address and login and the access key the callers hand over.
    QString FUrlWebService, FUsuarioInvoice, FSenhaInvoice, FChaveNFe;
    QString UrlWebService() const { return FUrlWebService; }
    void SetUrlWebService(const QString& v) { FUrlWebService = v; }
    QString UsuarioInvoice() const { return FUsuarioInvoice; }
    void SetUsuarioInvoice(const QString& v) { FUsuarioInvoice = v; }
    QString SenhaInvoice() const { return FSenhaInvoice; }
    void SetSenhaInvoice(const QString& v) { FSenhaInvoice = v; }
    QString ChaveNFe() const { return FChaveNFe; }
    void SetChaveNFe(const QString& v) { FChaveNFe = v; }

    // ---- the document ----
    TXMLDocument XMLDocument1;
    QString TextoXML;  // the text as received, stored with the invoice
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, GValorIPI, ValorFrete, SubstituicaoICMS, PlacaTransporte, UFTransportadora,
        DupValor, DupDataVenc, PesoBruto, PesoLiquido, EspVol, UF, cMunicipioOrigem, cMunicipioDestino, ValorIPINota;
    // One item's tax groups as the document writes them ("." decimals; empty when absent).
    QString CstICMS, CstIPI, CstPIS, CstCOFINS, ValorICMS, ValorICMSST, ValorIPI, ValorPIS, ValorCOFINS, AliquotaICMS,
        AliquotaICMSST, AliquotaIPI, AliquotaPIS, AliquotaCOFINS, BaseICMS, BaseICMSST, BaseIPI, BasePIS, BaseCOFINS,
        AliquotaICMSReducao, AliquotaICMSReducaoST;

    // ---- the supplier and the company ----
    double codFornec = 0, codFornecNf = 0, IdEntidade = 0;
    QString NomeEntidade;
    int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0, IdClassificacaoFiscal = 0;
    QString NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao, EnquadramentoFornecedorDescricao;

    // ---- state ----
    bool Confere = false, ExisteRegraNFE = false, ExisteRegraCTE = false;
    QString SQLRegraCFOPNFE;
    bool vImpostoEntradaAutomatico = false;
    Variant vDataImpostoEntradaAutomatico;
    bool permiteAlterarAliqPISCOFINS = false;
    bool geraCustoMedio = false;
    double old_Categoria = 0;
    double calcula_qtd = 0;
    double CodigoProdutoAux = 0;
    int ordemCompraDireta = 0;
    Variant FSeqCategoriaEntrada;
    Variant SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
    void SetSeqCategoriaEntrada(const Variant& v) { FSeqCategoriaEntrada = v; }

    // ---- data ----
    TRxMemoryData RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMDistribuicaoCusto, RxMDistribuicaoCustoAux,
        RxMemoryDocRelacionados, RxMemoryOrdemCompra;
    TDataSource DS_RxMemoryData, DS_RxMTitulos, DS_RxMDistribuicaoCusto, DS_RxMemoryDocRelacionados;
    TQuery q_CategoriaEntrada{kDataBase};
    TQuery Q_ParametrosMateriais{kDataBase};

    // The tax groups of one NF-e item (the element `det/imposto/<group>`).
    void retornaImpostoICMSNFe(const IXMLNodePtr& icms, QString& aliquota, QString& cst, QString& aliquotaReducaoST,
                               QString& aliquotaReducao, QString& valorST, QString& valor, QString& baseST, QString& base,
                               QString& aliquotaST);
    void retornaImpostoIPI(const IXMLNodePtr& ipi, QString& aliquota, QString& cst, QString& valor, QString& base);
    void retornaImpostoPIS(const IXMLNodePtr& pis, QString& aliquota, QString& cst, QString& valor, QString& base);
    void retornaImpostoCOFINS(const IXMLNodePtr& cofins, QString& aliquota, QString& cst, QString& valor, QString& base);
    // The CT-e's ICMS group (`imp/ICMS`): the first group with a code; every output cleared first.
    void LeIcmsCTe(const IXMLNodePtr& icms, QString& aliquota, QString& cst, QString& valorST, QString& valor, QString& baseST,
                   QString& base, QString& aliquotaST);
    // The ICMS and IPI rates, bases and values last read from the document onto the current
    // line of RxMemoryData; one the document leaves out keeps the line's value.
    void EscreveValoresIcmsIpiDocumento();
    // The same for the COFINS and PIS rates, bases and values.
    void EscreveValoresPisCofinsDocumento();
    // An NF-e's key, number, series, model and totals from its infNFe; the date from
    // the tag its layout writes it in (dEmi in 2.00, dhEmi after).
    void LeCabecalhoTotaisNFe(const IXMLNodePtr& infNFe, const char* tagEmissao);
    // A CT-e's key, issue date, number, series and model 57 from its infCte, the service's
    // total as the invoice's and the service's value, the other totals zero, and the freight's
    // start and end municipalities, which the invoice of a CT-e must carry.
    void LeCabecalhoCTe(const IXMLNodePtr& infCte);
    // The same readers under the names the item mapping gives them.
    void LeIcmsItemNFe(const IXMLNodePtr& icms, QString& aliquota, QString& cst, QString& aliquotaReducaoST, QString& aliquotaReducao,
                       QString& valorST, QString& valor, QString& baseST, QString& base, QString& aliquotaST)
    {
        retornaImpostoICMSNFe(icms, aliquota, cst, aliquotaReducaoST, aliquotaReducao, valorST, valor, baseST, base, aliquotaST);
    }
    void LeIpiItemNFe(const IXMLNodePtr& ipi, QString& aliquota, QString& cst, QString& valor, QString& base)
    {
        retornaImpostoIPI(ipi, aliquota, cst, valor, base);
    }
    void LePisItemNFe(const IXMLNodePtr& pis, QString& aliquota, QString& cst, QString& valor, QString& base)
    {
        retornaImpostoPIS(pis, aliquota, cst, valor, base);
    }
    void LeCofinsItemNFe(const IXMLNodePtr& cofins, QString& aliquota, QString& cst, QString& valor, QString& base)
    {
        retornaImpostoCOFINS(cofins, aliquota, cst, valor, base);
    }

    // The payable titles' table (Fornecedor, RazaoSocial, NumeroDuplicata of 7, DataVencimento,
    // Valor, Sequencial, Aprovado) and the referenced documents' table, created with their data
    // sources, and the category's and the company's material parameters' statements: what the
    // first and second forms create alike.
    void CriaTitulosEDocumentos();
    // The item lines' table and its copy, each named, given its fields by `campos` and created;
    // the titles and documents (CriaTitulosEDocumentos); the lines' display formats of the
    // fields they have; the lines' data source.
    void CriaItensTitulosEDocumentos(const std::function<void(TRxMemoryData&)>& campos);
    // The data sources every form's description names, and the form's own.
    std::vector<std::pair<QString, TComponent*>> FontesImportacao(std::initializer_list<std::pair<QString, TComponent*>> proprias);
    // The form's name, the policy's caption, "&Imprimir Divergencias" hidden, and with `importar`
    // the save's button "&Importar".
    void ApresentaImportacao(const QString& nome, bool importar);
    // Before the form goes: the data sources let go of their tables, and the tables' record
    // and field handlers dropped.
    void DesligaTabelas(std::initializer_list<TDataSource*> fontes, std::initializer_list<TRxMemoryData*> tabelas);
    // The item lines' fields of the second and third forms, up to the item's tax parameters
    // (ProdutoDescricao of tamanhoDescricao); the caller adds its own and creates the table.
    static void DefineCamposItens(TRxMemoryData& t, int tamanhoDescricao);
    // The cost distribution's table and its copy, created (RxMDistribuicaoCusto,
    // RxMDistribuicaoCustoAux): the second and third forms' alike.
    void CriaDistribuicaoCusto();

    // ---- the item grid's searches ----
    // The keys ("year/number") of the purchase orders listed on the import, one per line as
    // the form keeps them; none by default.
    virtual QStringList OrdensListadas() const;
    // The entry-CFOP rule of the current item's document CFOP: a first digit 5, 6 or 7 lists
    // only the entry CFOPs of 1, 2 or 3; any other digit leaves no rule.
    virtual void defineRegraCFOP();
    // CfopPara's check (C_Importacao_DE_PARA_Mapeamento.cpp), one skeleton for the three forms:
    // what the form reads first, also while the codes go unchecked (ConferenciaCfopPara, which
    // gives back the form's acceptance of a CFOP); nothing more while they go unchecked or for
    // an empty CFOP; then an accepted CFOP's consequence (AceitaCfopPara) or the form's
    // refusal (RecusaCfopPara).
    void RxMemoryDataCfopParaValidate(TField* Sender);
    virtual std::function<bool(const QString& cfop)> ConferenciaCfopPara()
    {
        return [](const QString&) { return true; };
    }
    virtual void AceitaCfopPara(const QString&) {}
    virtual void RecusaCfopPara(const QString&) {}
    // The mapping of the document's lines under the entry category (the same unit), one skeleton
    // for the three forms as the loading is: the form's start, which gives the category the
    // look-ups take (false: nothing is mapped); a CT-e's lines, the form's own; else the form's
    // preparation of an NF-e, each of its items (det) in the document's order, and its close.
    void buscaDeParaCategoria();
    virtual bool IniciaMapeamento(Variant&) { return false; }
    virtual bool MapeiaComoCTe() const { return false; }
    virtual void MapeiaCTe(const Variant&) {}
    virtual void PreparaMapeamentoNFe() {}
    virtual std::vector<IXMLNodePtr> ItensNFe() { return {}; }
    virtual void MapeiaItemNFe(const IXMLNodePtr&, const Variant&) {}
    virtual void ConcluiMapeamentoNFe() {}
    // The shared look-up dialog over `sql` (result column 1, word search, "Contendo" and the
    // given default column), the statement's own values bound; the chosen code, or an empty
    // text when the user cancels.
    QString AbrePesquisa(const QString& sql, int colunaPadrao = 2, const TVinculosPesquisa& valores = {});
    // The look-up of the item grid's column `indice` (0 material, 1 CFOP, 2 ICMS, 3 IPI,
    // 4 PIS/COFINS, 5 warehouse, 6 supplier, 7 purchase unit); any other index answers empty.
    // A form with look-ups of its own keeps a PesquisaCampo that answers them and hands the
    // others to this one.
    virtual QString PesquisaCampo(int indice);
    // The purchase-order memo rebuilt after the mapping: the memo's lines that are not blank
    // (key 98) and the document numbers `numeroOrdem` finds for the order references the items
    // gathered in RxMemoryOrdemCompra (key 99) meet in NORVA.CLAUSULA_IN, and `sqlOrdens` reads
    // each value back once into `linhas`. Without gathered references nothing changes: false.
    bool ReconstroiOrdensCompra(QStringList& linhas, const std::function<QString(const QString&)>& numeroOrdem,
                                const QString& sqlOrdens);
    // "Ordem de Compra" of the first and second forms: a purchase order of the issuer chosen in
    // the wide look-up over `sql` (its result column `coluna`, the issuer's CNPJ, the entry date
    // and the company bound) and listed on the order memo; false when none was chosen.
    bool AcrescentaOrdemEscolhida(const QString& sql, int coluna);
    // The non-blank lines of an order memo, trimmed: the orders a form lists.
    static QStringList LinhasOrdens(TMemo* memo);
    // ordemCompraDireta := 1 when the listed orders are of direct application, else 0.
    virtual void verificaOrdemCompraDireta();

    // ---- the item grid's checks the first and second forms run alike ----
    // While the codes are checked (Confere), a PARA tax situation typed or chosen that the
    // company does not have is refused in the form's words (Recusa).
    virtual void RxMemoryDataIcmsParaValidate(TField* Sender);
    virtual void RxMemoryDataIpiParaValidate(TField* Sender);
    virtual void RxMemoryDataCofinsParaValidate(TField* Sender);
    // The current line's FatorConversao from the material's conversion for the unit (its change
    // event converts the quantity); without a conversion nothing changes.
    virtual void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
    // The warehouse and direct application of a line's material (the first row of the result,
    // opened): by the listed orders of direct application, by their purchase requests, or,
    // without orders, the material's own warehouse of the company (`tabela`: read from the
    // warehouse table instead of its view).
    std::unique_ptr<TQuery> AbreAlmoxarifadoItem(const QString& produto, bool tabela);
    // The titles' supplier: a code that is no supplier is refused (the previous one stays),
    // else the title takes its name; the button writes the code chosen in the look-up.
    void RxMTitulosFornecedorChange(TField* Sender);
    void cxGrid2DBTableView1FornecedorPropertiesButtonClick(TObject* Sender, int AButtonIndex);
    // The issuer's entity (with its framing where the policy reads it) for either key: by the supplier
    // code given (codigo_fornecedor), else by the issuer's CNPJ. None is refused: "Entidade não
    // cadastrada" in a box, then the silent abort (raised while an import is driven by code).
    std::unique_ptr<TQuery> AbreEntidadeEmitente();
    // The entry category chosen in the word search of the categories (Null when cancelled).
    Variant EscolheCategoriaEntrada();
    // A CT-e's title removed (an NF-e's titles are the document's).
    void sbExcluirTituloClick(TObject* Sender);
    // A blank title added to a CT-e: no value, number "0", due on the day, of the
    // supplier and name given; a supplier the check refuses takes the new row back.
    void InsereTituloCTe(double fornecedor, const QString& razaoSocial);

    // A total as the save compares titles and distribution with the items: to the cent or to
    // the whole unit, halves to even, by the form's policy.
    double ValorComparado(double v) const;
    // The save's first checks in every form: the unit costs not due yet, the typed category as
    // the invoice's, the entry and issue dates and the category (RegrasImportacao) refused in a
    // box ".:: Informação ::." (with `foca`, back on the edit the refusal names); the typed
    // category.
    double ConfereDatasCategoriaGravacao(bool foca);
    // A date edit's day for the header's checks; none while the edit holds no value.
    static std::optional<double> DataDigitada(TcxDateEdit* edit);
    // The save's failure after its transaction opened, as the form words it.
    Exception FalhaGravacao(const QString& causa) const;

    // A refusal in the form's words: the import's refusal (RecusaImportacao) of the text, which
    // a box carries after nNF and " - " where the form's policy says so (NumeroNaRecusa).
    [[noreturn]] void Recusa(const QString& texto, const TAvisoRecusa& aviso, TWinControl* foco = nullptr);
    // The purchase unit exists; else the form's message and the abort.
    virtual void validaUnidadeMedida(const QString& unidade_medida);
    // The quantity an item is written with in its purchase unit (QUANTIDADE_UND): the second
    // form's rule by the category; the others write the converted quantity.
    virtual double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade)
    {
        return qtdeConvertida;
    }
    // The credits of an item (`produto`) by its PARA situations of IPI, ICMS and PIS/COFINS: each
    // looked up by the code padded to three characters (PIS/COFINS as is), else as typed; a code
    // the tax tables do not know refuses the save. The flags written are the credits taken.
    virtual TCreditosItem CreditosItem(const QString& produto, const QString& ipi, const QString& icms, const QString& pisCofins);
    // The current title row (RxMTitulos) as an advance-payment title already in the system (the
    // third form's): linked to the invoice `sequencialNotaEntrada`, its key into `titulo`; false
    // for a title the save inserts.
    virtual bool VinculaTituloAdiantamento(double sequencialNotaEntrada, double& titulo) { return false; }
    // Whether each line names the outgoing invoice it returns (the third form's category flag):
    // the item then carries its line's SequencialNotaSaida.
    virtual bool ApontaRetornoNotaRemessa() const { return false; }

    // ---- the save's steps after the header (units C_Importacao_DE_PARA_Gravacao_Itens and
    // C_Importacao_DE_PARA_Gravacao_Titulos), in the second form's order; the first form's
    // differences by its policy. Each runs inside the save's transaction and fails it. ----
    // The item insert, kept as a member: the CT-e parameter the category learns reads the
    // values just bound to it.
    TQuery Q_InsereItemNota{kDataBase};
    // The warehouse of the last document line grouped (step 15): the cost objects' fallback.
    double UltimoAlmoxarifadoAgrupado = 0;
    // 14. The supplier's product code of each line learned for the company's material.
    void GravaCodigosFornecedor();
    // 15. One item row of RxMemoryDataAux per material of the lines (RxMemoryData);
    // a line without quantity refuses the save.
    void AgrupaItensNota();
    // 16, 17. Each line's unit as a conversion unit of its material, and its confirmed
    // DE/PARA pairs learned under the entry category `categoria`.
    void GravaConversoesDePara(double categoria);
    // 18. One NORVA_MAT.ITEM_ENTRADA row per item row with its tax decisions (sets
    // geraCustoMedio); `valorTotalNota` is the header's VALOR_TOTAL.
    void GravaItensNota(double sequencialNotaEntrada, double valorTotalNota);
    // 19. The distribution rows (RxMDistribuicaoCusto) as the items' cost objects.
    void GravaObjetosCusto(double sequencialNotaEntrada);
    // 20. The purchase orders listed (OrdensListadas) delivered by the invoice on `entrada`.
    void GravaOrdensCompraEntregues(double sequencialNotaEntrada, const TDateTime& entrada);
    // 21. The payable titles (RxMTitulos) by due date, numbered NumeroNota-n, issued on
    // `entrada`, with their cost split and approval; `empresa` is the titles' company.
    void GravaTitulosPagar(double sequencialNotaEntrada, const TDateTime& entrada, double empresa);
    // 26. The unit costs of the new invoice's items, when an item credits a tax (geraCustoMedio).
    void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);

    // ---- the save, one skeleton for the three forms (unit C_Importacao_DE_PARA_Gravacao) ----
    // The key of the invoice the last save wrote; 0 before.
    double NotaGravada = 0;
    // The save: the form's checks before any transaction; then, in the one transaction the save
    // owns (inside a caller's transaction the caller commits or undoes it), the form's header,
    // the engine's steps (supplier codes, one item per material, units and DE/PARA pairs under
    // the category, the items with their taxes, what the form writes after them, the delivered
    // orders, the payable titles), the form's documents and what it does before the commit; the
    // commit; then what the form does once the invoice is written. A failure before the commit
    // undoes the invoice and is raised in the form's words (unchanged by a form without words of
    // its own); one after the commit can no longer undo it and names the invoice written.
    void Grava() override;
    // The form's checks before the transaction: each refusal shows its text and aborts.
    virtual void ConfereGravacao() {}
    // The connection whose transaction holds the save.
    virtual TDatabase& BaseGravacao();
    // Inside the transaction: the form's own checks there, the new key and the invoice header.
    virtual double GravaCabecalhoNota() = 0;
    // What the form writes right after the items: the distribution rows as cost objects.
    virtual void GravaComplementoItens(double nota) { GravaObjetosCusto(nota); }
    // The purchase orders the invoice delivers, on the entry date.
    virtual void GravaOrdensNota(double nota);
    // The form's documents of the invoice (transported documents, the XML...).
    virtual void GravaDocumentosNota(double nota) {}
    // The form's last steps inside the transaction, right before the commit.
    virtual void ConcluiAntesDoCommit(double nota) {}
    // What the form does once the invoice is written (messages, windows, close).
    virtual void ConcluiImportacao(double nota) {}
    // A failure once the invoice is written: its cause and the invoice "já está gravada", in the
    // form's words (the first form tells only the invoice after a refusal, which showed its own).
    virtual Exception FalhaAposGravacao(const Exception& e, double nota) const;

    // ---- the save's routines both forms run alike (unit C_Importacao_DE_PARA_Gravacao) ----
    // The document's XML, whole, onto the new invoice (in the save's transaction).
    void GravaXmlNotaEntrada(double sequencialNotaEntrada);
    // 13. The invoice header's columns every form binds alike on its header insert `q`: the key
    // `nota`, the partner (`fornecedor` or `cliente`, the other null), the company, the
    // document's numbers, the dates (`emissao`, `entrada`), the values, the freight's kind of an
    // NF-e (`nfe`), the access key, the EFD model and a utility bill's connection. The products'
    // total, the service value and the freight's cities differ by form: the caller binds them.
    void VinculaCabecalhoNota(TQuery& q, double nota, bool nfe, const Variant& fornecedor, const Variant& cliente, double empresa,
                              const TDateTime& emissao, const TDateTime& entrada);
    // A header text of the document: empty is 0, else its "." decimals read as a number.
    static double NumeroCabecalho(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : ValorDocumentoExigido(texto); }
    // The material has stock in the warehouse; else its message (raised while an import is
    // driven by code) and false.
    bool ValidaAlmoxarifadoMaterial(double almoxarifado, double material);
    // The documents a CT-e transports, as documents of the invoice, when the category relates
    // them; "NE" or "NS" by the last one found among the company's e-documents, else empty.
    QString GravaDocumentosReferenciadosDaNota(double sequencialNotaEntrada);
    // The category learns the current item's material and taxes from the item insert just run
    // (`insercao`), when it does not know the item's description yet; whether a row was written.
    bool GravaParametroCteDoItem(TQuery& insercao);
    // The row of that learning, for the current item's description, whatever the table holds.
    void InsereParametroCteDoItem(TQuery& insercao);
    // After each CT-e item insert of the save (GravaItensNota, with RxMemoryData on the item's
    // line): the category learns how the line was mapped. Each form keeps its own run-wide mark;
    // by default the category learns from Q_InsereItemNota.
    virtual void gravaParametrosCte();

    // The documents a CT-e transports into RxMemoryDocRelacionados: each paper invoice of the
    // `infNF` siblings from `primeiraNF` (species by its model, no key) and each NF-e of the
    // `infNFe` siblings from `primeiraNFe`, completed from the company's own e-documents
    // through `buscaNfe` (its key and company bound) when it is one of them.
    // The recipient's CNPJ (else CPF) into `destinatario` and the issuer's CNPJ into CNPJEmitente
    // (with `cpfEmitente`, its CPF when it has no CNPJ), read from the bound document's NF-e or
    // CT-e information.
    void LeCnpjParticipantes(bool cte, QString& destinatario, bool cpfEmitente);
    // The readers of the document ExecutaWS binds: the form's own layouts of an NF-e and a CT-e.
    virtual void VinculaNFe() {}
    virtual void VinculaCTe() {}
    // The document put into XMLDocument1, bound: kept as text for the invoice, read as an NF-e
    // (species "NFE") or a CT-e by the form's readers, and its participants' CNPJ read (the
    // recipient into CNPJDestinatario; an NF-e issuer's CPF when it has no CNPJ).
    void ExecutaWS(const QString& sEspecie);
    // ---- the loading, one skeleton for the three forms (unit C_Importacao_DE_PARA) ----
    // The bound document put on the form for mapping: the form's reset (its kind of document,
    // tables and panels), the category closed, the lines emptied and the company's material
    // parameters read; the form's header reader; the issuer's entity (AbreEntidadeEmitente on
    // the form's statement) read by the form; the issue date, number and value shown; the
    // volumes and vehicle; the titles and referenced documents emptied and the form's titles
    // read; the documents a CT-e transports; the lines by material and the checks on; the
    // form's finish.
    void CarregaDadosNotaFiscal();
    // The loading's steps a form fills: `infNFe` and `infCte` are the bound document's (one of
    // them absent).
    virtual void PreparaCarga() {}
    virtual void LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) {}
    virtual void LeEntidadeCarga(TQuery& entidade) {}
    // An NF-e's volumes and vehicle; a CT-e's weights "0" and no vehicle.
    virtual void LeVolumesCarga(const IXMLNodePtr& infNFe) { LeVolumesTransporte(infNFe); }
    virtual void CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte) {}
    virtual void CarregaDocumentosCarga(const IXMLNodePtr& infCte) {}
    virtual void ConcluiCarga() {}
    // The establishment's nature and the customer's and supplier's framing of the issuer's
    // entity with their descriptions; a value outside its list is taken to the nearest end with
    // `limita`, else leaves its description as it was.
    void LeEnquadramentoEntidade(TQuery& entidade, bool limita);
    // One payable title of the document: its value and due date (none when Null), its number,
    // the supplier (a supplier the titles' check refuses takes the new row back), the name
    // (Null leaves the one the check wrote), the next sequence `contador`, the approval and,
    // with `marcaAdiantamento`, the mark of a title that is no advance.
    void AcrescentaTitulo(const Variant& valor, const QString& numero, const Variant& vencimento, double fornecedor,
                          const Variant& razaoSocial, int& contador, int aprovado, bool marcaAdiantamento = false);
    // The start of a CT-e's titles rebuilt at the category's exit: the carrier's instalment rule
    // (`regra`, Q_VerificaTransportadora) of `fornecedor` under the typed category, the titles
    // editable and emptied in place (closing the table would drop its fields and their checks
    // with them); whether the rule bills the freight, its carrier's name and the issue day.
    struct TInicioTitulosCTe {
        bool porRegra = false;
        QString transportadora;
        QDate emissao;
    };
    TInicioTitulosCTe IniciaTitulosCTe(TQuery& regra, double fornecedor);
    // A date of the document as a title's due date: none when it is no date.
    static Variant VencimentoTitulo(const QDate& data);

    // The volumes (weights and species of the last `vol`), the vehicle's plate and the
    // carrier's state of an NF-e's `transp`; without an NF-e (a CT-e) weights "0" and no vehicle.
    void LeVolumesTransporte(const IXMLNodePtr& infNFe);
    void CarregaDocumentosTransportados(const IXMLNodePtr& primeiraNF, const IXMLNodePtr& primeiraNFe, TQuery& buscaNfe);

    // The automatic-entry-tax switch for an entry date (Null while none is typed): on when
    // the taxes are enabled and the entry's whole day is not before the start's; sets
    // vImpostoEntradaAutomatico and vDataImpostoEntradaAutomatico and answers whether the
    // rule viewer's button shows.
    bool DecideImpostoEntradaAutomatico(const Variant& entrada);
    // The entry-tax rules of the current item in the rule viewer (nothing without a row).
    void MostraRegrasImpostoItem();
    // The document's DANFE from the e-document manager through `cliente` at its base address
    // `servidor` (nothing without a client; AbreDanfeImportacao in U_Dados_XML_Novo.h picks
    // it), into the temporary folder under the access key, opened; a failure reaches the user
    // as its error, unless the download or the opening fails and the preview is `silenciosa`.
    // `silenciosa`: a download or opening that fails leaves the preview without its file and
    // tells nothing (the third form's); the manager's request still fails with its error.
    void AbreDanfe(TIdHTTP* cliente, const QString& servidor, bool silenciosa = false);

    // ---- the cost distribution from the purchase orders ----
    // Q_RateioCusto: the shares of a material in the listed orders, one row per account and
    // cost object (codigo_material, codigo_empenho, desc_empenho, codigo_objeto_custo,
    // desc_objeto_custo, valor, rateio = the row's value over the value of all rows). With
    // `direta` the order items' own cost split, else their purchase requests' account.
    std::unique_ptr<TQuery> RateioCusto(const QString& material, bool direta) const;
    // A share of the current item's values, each term rounded to the cent (halves to even).
    double ValorRateado(double rateio) const;
    // One distribution row of the current item per row of the shares; the distribution's own
    // field and post checks run on it, and a failing one stops the filling.
    void InsereDistribuicaoRateada(TDataSet& rateio);
    // The current item's rows from the orders, for its material, unless it already has some.
    void CarregaDistribuicaoOrdemCompra(const QString& material);
    // Every direct-application item's rows from the orders, when the distribution is still
    // empty and orders are listed (the save's proposal; the filter is left off).
    void CarregaDistribuicaoAutomatica();

    // ---- "&Imprimir Divergencias" (hidden on both forms) ----
    // The import divergence report of the company and today over Q_Divergencia.
    TQuery Q_Divergencia{kDataBase};
    std::unique_ptr<TppReport> ppRDivergencia;
    void B_NovoClick(TObject* Sender) override;
    void ppRDivergenciaBeforePrint(TObject* Sender);

protected:
    TF_Importacao_DE_PARA(TComponent* owner, TPoliticaImportacaoDePara politica);

private:
    class TRpImage* logoDivergencia_ = nullptr;
    class TRpLabel* usuarioDivergencia_ = nullptr;
    bool logoCarregado_ = false;
};
