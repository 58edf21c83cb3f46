/*
 * Runs the import window that reads an NF-e or a CT-e from its XML and lets the user match the
 * document's items, tax codes and titles to the company's own. The common flow belongs to
 * TF_Importacao_DE_PARA; this class gives it a policy and overrides the steps of a load.
 * PreparaCarga sets TipoDocumento, which the header and title steps test, and LeEntidadeCarga
 * stores the supplier that the titles carry, so both must come before CarregaTitulosCarga. The
 * in-memory tables are created ahead of the controls that show them and are detached again in the
 * destructor.
 */
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QDate>

TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
// Kept outside the class, so it outlives the window: an import opened later in the same run finds
// the value the earlier one left.
bool ParametroCteGravado = false;

namespace {
// The included text has to be made of string literals only, since it is the initializer of this
// pointer and the semicolon follows it.
const char* const kDescricaoImportacaoV2 =
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.dfm.inc"
    ;

// A document value whose "." is the decimal point, read as the form reads it ("." turned
// into "," and read in the interface's notation): a text that is no number is the
// conversion error.
double ValorTextoV2(const QString& texto) { return ValorDocumentoExigido(texto); }
} // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* owner)
    : TF_Importacao_DE_PARA(owner, PoliticaImportacaoV2())
{
    // The tables come before the controls: the builder below receives the address of
    // DS_RxMDistribuicaoCusto, which by then is already joined to its table.
    CriaTabelas();
    // The calls nest from the inside out: the builder made from the description passes through the
    // common controls, then through the purchase order controls, and the chain at the end adds the
    // members that belong to this window.
    LigaControlesOrdensImportacao(LigaControlesComunsImportacao(TFormBuilder(*this, QString::fromUtf8(kDescricaoImportacaoV2),
                                                                             QStringLiteral("purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.dfm"),
                                                                             FontesImportacao({{QStringLiteral("DS_RxMDistribuicaoCusto"), &DS_RxMDistribuicaoCusto}})),
                                                                *this),
                                  *this)
        .BIND_MEMBER(lbPreenchimento)
        .BIND_MEMBER(pnlItens)
        .BIND_MEMBER(btnVisualizaRegrasImpostos)
        .BIND_MEMBER(GBDistribuicao)
        .BIND_MEMBER(cxGrid5)
        .BIND_MEMBER(cxGridDBDistribuicaoFinanceira)
        .BIND_MEMBER(BIncluirDistribuicao)
        .BIND_MEMBER(BExcluirDistribuicao)
        .BIND_MEMBER(pnlGerandoNota)
        .BIND_MEMBER(PopupMenuTitulos)
        .BIND_MEMBER(AdicionaTitulo1)
        .BIND_MEMBER(ModificaTitulo1)
        .BIND_MEMBER(ExcluiTitulo1)
        .BIND_MEMBER(PopupMenuDistribuicao)
        .BIND_MEMBER(AdicionaDistribuicao1)
        .BIND_MEMBER(ModificaDistribuicao1)
        .BIND_MEMBER(ExcluiDistribuicao1);
    ApresentaImportacao(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), true);
    ConfiguraGrade();
    edt_Data->OnEditValueChanged = [this](TObject* s) { edt_DataPropertiesChange(s); };
    // A change of category touches only the hint, while a change of date also decides again
    // whether the tax rules button is shown.
    edt_CategoriaEntrada->OnChange = [this](TObject*) { AtualizaHintPreenchimento(); };
    btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
    btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };
    // The titles' and the distribution's menus run the buttons' commands.
    AdicionaTitulo1->OnClick = [this](TObject*) { sbInserirTitulo->Click(); };
    ExcluiTitulo1->OnClick = [this](TObject*) { sbExcluirTitulo->Click(); };
    AdicionaDistribuicao1->OnClick = [this](TObject*) { BIncluirDistribuicao->Click(); };
    ExcluiDistribuicao1->OnClick = [this](TObject*) { BExcluirDistribuicao->Click(); };
    LigaEventosOrdens();
    LigaEventosDistribuicao();
    LigaEventosTitulos();
    LigaEventosCategoria();
    // Kept last, so the creation event finds the tables, the controls and their handlers in place.
    DoCreate();
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo()
{
    // Called while this class's members still exist, so whatever it sets off can still use them.
    BeforeDestruction();
    // The viewer is shared: the item window frees it as well; only the one still held here goes.
    if (F_RegrasImposto && F_Nota_Entrada_Detalhe_Item_RegrasImposto.get() == F_RegrasImposto) FreeAndNil(F_Nota_Entrada_Detalhe_Item_RegrasImposto);
    F_RegrasImposto = nullptr;
    // The tables are members and die with this object; the data sources are cut from them first,
    // while both ends are still alive.
    DesligaTabelas({&DS_RxMemoryData, &DS_RxMTitulos, &DS_RxMDistribuicaoCusto, &DS_RxMemoryDocRelacionados},
                   {&RxMemoryData, &RxMemoryDataAux, &RxMTitulos, &RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux});
    // The slot is cleared only when it still holds this window, so another instance put there
    // since keeps its place.
    if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.get() == this) F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(TObject* Sender)
{
    TF_Importacao_DE_PARA::FormCreate(Sender);
    // Set after the inherited FormCreate, so these two values stand whatever it did before.
    Confere = false;
    ExisteRegraNFE = false;
    // The rule viewer lives in its own shared variable, without owner.
    F_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
    // The plain pointer remembers which viewer this window created. The destructor compares it
    // with the slot and frees on a match only, so a viewer already freed or replaced by the item
    // window is not freed a second time.
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = F_RegrasImposto;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaTabelas()
{
    // The fields must be defined before CreateDataSet, which builds the table from those
    // definitions.
    CriaItensTitulosEDocumentos([](TRxMemoryData& t) {
        DefineCamposItens(t, 40);
        t.CreateDataSet();
    });

    CriaDistribuicaoCusto();
    // The format changes only what is shown: 1234.5 appears with a thousands separator and two
    // decimals, and the stored value keeps its full precision. The fields must already exist,
    // hence the place after CriaDistribuicaoCusto.
    for (TRxMemoryData* t : {&RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux})
        t->FieldByName(QStringLiteral("Valor")).DisplayFormat(QStringLiteral(",0.00"));

    RxMemoryOrdemCompra.Name(QStringLiteral("RxMemoryOrdemCompra"));
    RxMemoryOrdemCompra.FieldDefs.Add(QStringLiteral("NUMERO_ORDEM_COMPRA"), ftString, 15);
    RxMemoryOrdemCompra.CreateDataSet();

    DS_RxMDistribuicaoCusto.DataSet(&RxMDistribuicaoCusto);
    RxMemoryData.OnNewRecord = [this](TDataSet* d) { RxMemoryDataNewRecord(d); };

    // The statements are fixed once here; a load then only sets parameters and reopens the
    // queries. Q_RateioCusto below is the exception and needs its real text before each first use.
    Q_parametros_cte.Name(QStringLiteral("Q_parametros_cte"));
    Q_parametros_cte.SQL.Text(ImportacaoCTeSQL::ParametroCTe());
    Q_VerificaTransportadora.Name(QStringLiteral("Q_VerificaTransportadora"));
    Q_VerificaTransportadora.SQL.Text(ImportacaoCTeSQL::VerificaTransportadora());
    Q_BuscaNfe.Name(QStringLiteral("Q_BuscaNfe"));
    Q_BuscaNfe.SQL.Text(ImportacaoSQL::BuscaNfe());
    Q_Almoxarifado.Name(QStringLiteral("Q_Almoxarifado"));
    Q_Almoxarifado.SQL.Text(ImportacaoV2SQL::Almoxarifado());
    Q_ContaContabil.Name(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil.SQL.Text(ImportacaoV2SQL::ContaContabil());
    Q_RateioCusto.Name(QStringLiteral("Q_RateioCusto"));
    Q_RateioCusto.SQL.Text(QStringLiteral("/* query atribuido em tempo de execucao */"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConfiguraGrade()
{
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    // The first number of a row is the position of its band in the caption list passed below: 0 is
    // Itens, 2 is CFOP, 5 is PIS/COFINS. Inserting a band in the middle means renumbering the rows
    // after it.
    const TColunaGradeItens colunas[] = {{0, "ProdutoDe", "Código", false},
                              {0, "ProdutoDescricao", "Descrição", false},
                              {0, "ProdutoQtde", "Qtde", false},
                              {0, "UnidadeMedida", "Und", true},
                              {0, "ProdutoUnitario", "Unitário", false},
                              {0, "ProdutoValor", "Valor Bruto", false},
                              {0, "ProdutoValorLiquido", "Valor Líquido", false},
                              {1, "ProdutoPara", "Código", true},
                              {1, "DescricaoProdutoPara", "Descrição", false},
                              {1, "UnidadeMaterial", "Und", true},
                              {1, "QuantidadeCompra", "Qtde Compra", false},
                              {1, "FatorConversao", "Fator", true},
                              {1, "UnidadeEstoque", "Und Estoque", false},
                              {1, "QuantidadeConvertida", "Qtde Estoque", false},
                              {1, "AplicacaoDireta", "Ap.D", false},
                              {1, "CodigoAlmoxarifado", "Almox", true},
                              {1, "AgruparMaterial", "Agrupar Qtde*", true},
                              {2, "CfopDe", "DE", false},
                              {2, "CfopPara", "PARA", true},
                              {3, "IcmsDe", "DE", false},
                              {3, "IcmsPara", "PARA", true},
                              {3, "AliquotaIcms", "Alíq.", true},
                              {4, "IpiDe", "DE", false},
                              {4, "IpiPara", "PARA", true},
                              {4, "AliquotaIPI", "Alíq.", true},
                              {5, "CofinsDe", "DE", false},
                              {5, "CofinsPara", "PARA", true},
                              {5, "AliquotaPis", "Alíq.PIS", true},
                              {5, "AliquotaCofins", "Alíq.COF", true}};
    CriaColunasGradeItens(v, {"Itens", "Material", "CFOP", "ICMS", "IPI", "PIS/COFINS"}, colunas);
    // These look-ups go unchecked because the columns were just created from the table above;
    // renaming a field there without changing it here would dereference a null pointer. The
    // columns of the other two grids come from elsewhere, so they are tested first.
    v->GetColumnByFieldName(QStringLiteral("ProdutoDescricao"))->Properties.Kind = ceMemo;
    v->GetColumnByFieldName(QStringLiteral("AgruparMaterial"))->Properties.Kind = ceCheckBox;
    v->DataController.Summary.Add(v->GetColumnByFieldName(QStringLiteral("ProdutoValorLiquido")), skSum,
                                  QStringLiteral("###,###,###,##0.00"));
    if (TcxGridColumn* c = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Valor")))
        cxGrid2DBTableView1->DataController.Summary.Add(c, skSum, QStringLiteral("###,###,###,##0.00"));
    if (TcxGridColumn* c = cxGridDBDistribuicaoFinanceira->GetColumnByFieldName(QStringLiteral("Valor")))
        cxGridDBDistribuicaoFinanceira->DataController.Summary.Add(c, skSum, QStringLiteral("###,###,###,##0.00"));
    if (TcxGridColumn* c = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("DataVencimento"))) c->Properties.Kind = ceDate;
    LigaEventosItens();
}

// ---- showing and the switch ------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TObject* Sender)
{
    TF_Importacao_DE_PARA::FormShow(Sender);
    // Decided before the load, because the load ends in ConcluiCarga, which opens or locks the tax
    // columns according to vImpostoEntradaAutomatico.
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_Importacao_DE_PARA::FormClose(Sender, Action);
    q_CategoriaEntrada.Close();
    Q_ParametrosMateriais.Close();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaImpostoEntradaAutomatico()
{
    // An empty editor is passed as a null Variant, so "no date yet" stays distinct from a real
    // date when the rule is decided.
    btnVisualizaRegrasImpostos->Visible(DecideImpostoEntradaAutomatico(edt_Data->EditValue().IsNull() ? Variant() : Variant(edt_Data->Date())));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaColunasImpostoAuto()
{
    // With automatic tax on, these twelve columns become read-only, since the values no longer
    // come from the user. With it off all twelve are opened, the four DE columns included. A
    // column absent from the grid is skipped.
    for (const char* n : {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara", "AliquotaPis", "AliquotaCofins",
                          "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"})
        if (TcxGridColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(n)))
            c->Options.Editing = !vImpostoEntradaAutomatico;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaHintPreenchimento()
{
    // The hint stays until both a date and a category are given. The category must be a whole
    // number other than zero: " 15 " counts because the blanks are trimmed, while an empty text,
    // "12a" and "0" keep the hint on screen.
    bool inteiro = false;
    const long long categoria = edt_CategoriaEntrada->Text().trimmed().toLongLong(&inteiro);
    lbPreenchimento->Visible(edt_Data->EditValue().IsNull() || !inteiro || categoria == 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_DataPropertiesChange(TObject*)
{
    AtualizaHintPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnVisualizaRegrasImpostosClick(TObject*) { MostraRegrasImpostoItem(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick(TObject*) { AbreDanfeImportacao(*this); }

// ---- binding and loading -----------------------------------------------------------------------

// The binding refuses a text of another layout; the loading reads the NF-e by its own paths.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::VinculaNFe() { procNFe_v310::GetNfeProcDocumentV310(XMLDocument1); }

// The bound document is kept in DocXMLCTe for later use, whereas the NF-e binding above drops its
// result.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::VinculaCTe() { DocXMLCTe = procCTe_v200::GetCteProcDocumentV200(XMLDocument1); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PreparaCarga()
{
    // Only the exact text "NFE" selects the NF-e; any other kind, an empty one included, is
    // handled as a CT-e.
    TipoDocumento = nEspecie != QLatin1String("NFE") ? QStringLiteral("CTe") : QStringLiteral("NFe");
    const bool cte = TipoDocumento == QLatin1String("CTe");
    // The grid fills its panel: the panel takes the height.
    pnlItens->Height(cte ? 135 : 262);
    cxGrid1->Height(cte ? 135 : 262);
    // The panel is hidden for an NF-e, yet CarregaTitulosCarga still adds the titles of its
    // instalments.
    pTituloPagar->Visible(cte);
    // What an earlier load left in this query and these two tables must go, or it would mix with
    // the new document.
    Q_Almoxarifado.Close();
    RxMDistribuicaoCusto.EmptyTable();
    RxMemoryOrdemCompra.EmptyTable();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte)
{
    const bool cte = TipoDocumento == QLatin1String("CTe");
    if (cte) LeCabecalhoCTe(infCte);
    else LeCabecalhoTotaisNFe(infNFe, "dhEmi");
    // Purchase orders and the DANFE preview apply to an NF-e only; a CT-e shows the documents it
    // refers to instead.
    for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC}) c->Visible(!cte);
    grpDocReferenciados->Visible(cte);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeEntidadeCarga(TQuery& q)
{
    // The code and the name stored here are written into each title that CarregaTitulosCarga adds,
    // and the code also selects the carrier's rule there.
    codFornec = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
    IdEntidade = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    codigo_fornecedor = codFornec;
    UF = q.FieldByName(QStringLiteral("UF")).AsString();
    NomeEntidadeTitulos = q.FieldByName(QStringLiteral("NOME")).AsString();
    NomeEntidade = NomeEntidadeTitulos;
    L_Remetente->Caption(NomeEntidadeTitulos);
    // A framing outside its list leaves its description as it was.
    LeEnquadramentoEntidade(q, false);
}

// Titles have three sources. An NF-e gives one per dup under cobr, and none without cobr. A CT-e
// gives a single one from fat, unless GERA_TITULO_FRETE_AUTO is 1 for the carrier; then they are
// calculated from the carrier's rule and fat is ignored.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte)
{
    int contador = 1;
    auto titulo = [&](const Variant& valor, const QString& numero, const Variant& vencimento, int aprovado) {
        AcrescentaTitulo(valor, numero, vencimento, codFornec, Variant(NomeEntidadeTitulos), contador, aprovado);
    };
    if (TipoDocumento == QLatin1String("CTe")) {
        ReabreConsulta(Q_VerificaTransportadora, {{"codigo_fornecedor", Variant(codFornec)},
                                                  {"sequencial_categoria_entrada", Variant(ValorDocumento(FSeqCategoriaEntrada.ToString(), 0))}});
        // Enabled again first, because an earlier load with an automatic carrier may have left
        // both buttons disabled.
        sbInserirTitulo->Enabled(true);
        sbExcluirTitulo->Enabled(true);
        const IXMLNodePtr cobr = FilhoDocumento(FilhoDocumento(infCte, "infCTeNorm"), "cobr");
        if (NumeroCampo(Q_VerificaTransportadora, QStringLiteral("GERA_TITULO_FRETE_AUTO")) != 1) {
            if (const IXMLNodePtr fat = FilhoDocumento(cobr, "fat")) {
                const QString vOrig = TextoFilhoDocumento(fat, "vOrig");
                // A missing amount or date still produces a title, with that field null for the
                // user to fill in. The text "//" is a date with nothing between its separators.
                // The issue date serves as the due date here.
                titulo(vOrig.isEmpty() ? Variant() : Variant(ValorTextoV2(vOrig)), NumeroNota,
                       DataEmissao == QLatin1String("//") ? Variant() : Variant(DataDocumentoExigida(DataEmissao)), 0);
            }
        } else {
            // Titles that come from the carrier's rule are not to be added or removed by hand.
            sbInserirTitulo->Enabled(false);
            sbExcluirTitulo->Enabled(false);
            // The issue date is mandatory on this path, since each due date is counted from it in
            // whole days: issued on 10 March with DiasVencimento 30, a parcel falls due on 9
            // April.
            const TDateTime emissao = DataDocumentoExigida(DataEmissao);
            for (const TParcelaFrete& p : ParcelasCriterioTransportadora(Q_VerificaTransportadora, ValorTextoV2(ValorTotal)))
                titulo(Variant(p.Valor), NumeroNota, Variant(TDateTime(emissao.value + p.DiasVencimento)), p.Aprovado ? 1 : 0);
        }
    } else if (const IXMLNodePtr cobr = FilhoDocumento(infNFe, "cobr")) {
        // The walk takes each following sibling without looking at its name. That works because in
        // the NF-e layout the dup elements close the cobr group, after fat.
        for (IXMLNodePtr dup = FilhoDocumento(cobr, "dup"); dup; dup = dup->NextSibling()) {
            const QString vDup = TextoFilhoDocumento(dup, "vDup");
            const QString venc = DataDocumento(TextoFilhoDocumento(dup, "dVenc"));
            titulo(vDup.isEmpty() ? Variant() : Variant(ValorTextoV2(vDup)), TextoFilhoDocumento(dup, "nDup"),
                   venc == QLatin1String("//") ? Variant() : Variant(DataDocumentoExigida(venc)), 0);
        }
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDocumentosCarga(const IXMLNodePtr& infCte)
{
    // Emptied before the nodes are looked up, so a CT-e without infDoc shows a blank list and not
    // the previous document's.
    RxMemoryDocRelacionados.EmptyTable();
    // The carried invoices are listed as infNF or as infNFe, so the first node of both kinds is
    // looked up and handed on.
    const IXMLNodePtr infDoc = FilhoDocumento(FilhoDocumento(infCte, "infCTeNorm"), "infDoc");
    CarregaDocumentosTransportados(FilhoDocumento(infDoc, "infNF"), FilhoDocumento(infDoc, "infNFe"), Q_BuscaNfe);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConcluiCarga()
{
    // Both depend on values the load may have changed, so they are worked out once more at its
    // end.
    AtualizaHintPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
}

// Reached through the OnNewRecord handler set in CriaTabelas, so it runs before the load or the
// user fills the row; a rate that nobody fills then stays zero, not null.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataNewRecord(TDataSet* DataSet)
{
    // A new row starts with its five rates at zero.
    for (const char* n : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        DataSet->FieldByName(QString::fromLatin1(n)).AsFloat(0);
}

// Remembers how the current item of RxMemoryData was matched, under its entry category and
// description, so the row on which that table stands decides what is learned.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaParametrosCte()
{
    // At most one row per load of the module: once one is learned, none is.
    if (ParametroCteGravado) return;
    // The look-up stays on the first learned row it found: no other item of the import is learned.
    if (Q_parametros_cte.Active() && !Q_parametros_cte.IsEmpty()) return;
    // The description is searched in upper case, and a row already stored for this category ends
    // the method, which keeps a second one from being inserted.
    ReabreConsulta(Q_parametros_cte,
                   {{"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(TextoParaValor(SeqCategoriaEntrada().ToString(), 0))},
                    {"MATERIAL_DESCRICAO_DE", Variant(TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")).toUpper())}});
    if (!Q_parametros_cte.IsEmpty()) return;
    InsereParametroCteDoItem(Q_InsereItemNota);
    // Set only once the insert has returned: if it raises an exception the flag stays false and a
    // later call can try again.
    ParametroCteGravado = true;
}

// Brings the open entry windows up to date with the invoice just generated. Either window may be
// absent, so each part checks its own context, and the steps that need neither still run.
int TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaTelasNotaEntrada(double sequencialNotaEntrada)
{
    ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
    ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada();
    // 1. The detail window's pending work committed.
    if (detalhe && detalhe->MainTable && detalhe->MainTable->Database().InTransaction()) detalhe->MainTable->Database().Commit();
    // 2. The windows are the browser's and its detail's; without them there is nothing to bring up to date.
    if (browser) {
        browser->Reexibe();
        TQuery& q = browser->Q_Nota_Entrada;
        // Closed before its parameters change and opened afterwards, so that it fetches the new
        // invoice. A parameter the current statement does not have is passed over.
        q.Close();
        if (TParam* p = q.FindParam(QStringLiteral("codigo_empresa"))) p->Value(browser->Q_Empresa.FieldByName(QStringLiteral("codigo_empresa")).Value());
        if (TParam* p = q.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))) p->AsFloat(sequencialNotaEntrada);
        q.Open();
    }
    // 3. The detail window's items reread.
    if (detalhe) {
        detalhe->Q_Item_Entrada.Close();
        if (TParam* p = detalhe->Q_Item_Entrada.FindParam(QStringLiteral("sequencial_nota_entrada"))) p->AsFloat(sequencialNotaEntrada);
        detalhe->Q_Item_Entrada.Open();
        detalhe->solicita_boletim_ocorrencia = 0;
        // The detail window keeps the invoice's sequence, so it can tell which one the import
        // produced.
        detalhe->SequenceNotaEntradaImportacao = sequencialNotaEntrada;
    }
    NotaGeradaPorXml = true;
    // 4. The partner's fields by the invoice's kind.
    if (detalhe && browser && browser->Q_Nota_Entrada.Active())
        detalhe->HabilitaParceiro(browser->Q_Nota_Entrada.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger());
    // 5. The panel redrawn.
    pnlGerandoNota->Repaint();
    // The result is always 0 and says nothing about which windows were refreshed.
    return 0;
}
