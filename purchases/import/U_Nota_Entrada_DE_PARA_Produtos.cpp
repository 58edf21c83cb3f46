/*
 * Imports an NF-e 2.00 or a CT-e 1.04 into a purchase invoice, supplying the layout's own steps to
 * the import that its base class runs. The caller has the document bound by ExecutaWS first;
 * showing the form then starts the load. PreparaCarga settles the company and the kind of
 * document, and the header, title and layout steps branch on that kind. The supplier read by
 * LeEntidadeCarga is what CarregaTitulosCarga writes on each title, so the entity must be read
 * before the titles. The fetch screen, when there is one, gives the company, the kind and the key
 * and receives the recipient.
 */
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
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

TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;
bool ParametroCteGravadoPrimeiroFormulario = false;

namespace {
// The form's description is compiled in as a string literal, so a change to the .inc takes effect
// with the next build, and the control names in it must match the members bound in the
// constructor.
const char* const kDescricaoImportacaoV1 =
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.dfm.inc"
    ;

} // namespace

// The order here matters: tables, then controls, then grid columns, then handlers, then DoCreate.
// The handlers are set through the bound pointers, so none can be assigned before its control is
// bound. dadosXml may be null; the methods that read it test for that.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner, TF_Dados_XML_Novo* dadosXml)
    : TF_Importacao_DE_PARA(owner, PoliticaImportacaoV1()), DadosXML(dadosXml)
{
    // Runs before the builder so that dsItensCompra, handed to it as a source, already has its
    // data set, and the item table its fields, when the controls are made.
    CriaTabelas();
    // Reads from the inside out: the builder is made, the controls common to the import forms are
    // bound, then those of the purchase orders, and the chain ends with the members bound for this
    // form.
    LigaControlesOrdensImportacao(LigaControlesComunsImportacao(TFormBuilder(*this, QString::fromUtf8(kDescricaoImportacaoV1),
                                                                             QStringLiteral("purchases/import/U_Nota_Entrada_DE_PARA_Produtos.dfm"),
                                                                             FontesImportacao({{QStringLiteral("dsItensCompra"), &dsItensCompra}})),
                                                                *this),
                                  *this)
        .BIND_MEMBER(pgcItens)
        .BIND_MEMBER(tabItensNota)
        .BIND_MEMBER(tabItensCompra)
        .BIND_MEMBER(grdItensCompra)
        .BIND_MEMBER(grdItensCompraDBTableView1)
        .BIND_MEMBER(PopupMenuTitulos)
        .BIND_MEMBER(AdicionaTitulo1)
        .BIND_MEMBER(ModificaTitulo1)
        .BIND_MEMBER(ExcluiTitulo1);
    ApresentaImportacao(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos"), false);
    ConfiguraGrade();
    LigaEventosTitulos();
    // The titles' menu runs the buttons' commands.
    AdicionaTitulo1->OnClick = [this](TObject*) { sbInserirTitulo->Click(); };
    ExcluiTitulo1->OnClick = [this](TObject*) { sbExcluirTitulo->Click(); };
    edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edt_CategoriaEntradaKeyDown(s, k, sh); };
    btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
    B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
    B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };
    b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
    edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
    // Stays last: what runs at creation may use any bound control or handler.
    DoCreate();
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos()
{
    BeforeDestruction();
    // The data sources are detached while the tables are still alive; the members are destroyed
    // after this body, and a control still linked would be left pointing at a table that is gone.
    DesligaTabelas({&DS_RxMemoryData, &DS_RxMTitulos, &DS_RxMemoryDocRelacionados, &dsItensCompra}, {&RxMemoryData, &RxMemoryDataAux, &RxMTitulos});
    // The slot is emptied just when it holds this instance, so destroying a second form does not
    // lose the one the slot points to.
    if (F_Nota_Entrada_DE_PARA_Produtos.get() == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

double TF_Nota_Entrada_DE_PARA_Produtos::EmpresaDadosXml() const
{
    // Without a fetch screen the company is 0.
    return DadosXML ? ValorDocumento(DadosXML->codEmpresa.ToString(), 0) : 0;
}

// Item 0 of the radio group is the NF-e, and a form without a fetch screen also counts as NF-e.
// The group is read at each call, so ExecutaWS and PreparaCarga agree on the kind as long as the
// choice does not change between them.
bool TF_Nota_Entrada_DE_PARA_Produtos::NFeDadosXml() const { return !DadosXML || DadosXML->RGPTIPO->ItemIndex() == 0; }

void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(TObject* Sender)
{
    TF_Importacao_DE_PARA::FormCreate(Sender);
    // Set after the base has run, so that this value stands whatever the base left there.
    Confere = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::CriaTabelas()
{
    CriaItensTitulosEDocumentos([](TRxMemoryData& t) {
        // A text field holds 20 characters unless a size is given, as the two descriptions do with
        // 40.
        auto s = [&t](const char* n, int tam = 20) { t.FieldDefs.Add(QString::fromLatin1(n), ftString, tam); };
        auto f = [&t](const char* n) { t.FieldDefs.Add(QString::fromLatin1(n), ftFloat); };
        s("ProdutoDe");
        s("ProdutoPara");
        s("ProdutoDescricao", 40);
        f("ProdutoQtde");
        f("ProdutoUnitario");
        f("ProdutoValor");
        // The fields come in pairs: De for the value on the document's side, Para for the one it
        // is mapped to. The grid shows each pair under one band.
        for (const char* n : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara"}) s(n);
        for (const char* n : kCamposValoresImpostoItem)
            f(n);
        s("UnidadeMedida");
        s("DescricaoProdutoPara", 40);
        s("UnidadeMaterial");
        f("FatorConversao");
        f("QuantidadeConvertida");
        f("CodigoAlmoxarifado");
        t.FieldDefs.Add(QStringLiteral("AplicacaoDireta"), ftInteger);
        // Comes after the last FieldDefs.Add, because the data set is built from the definitions
        // present at this moment.
        t.CreateDataSet();
    });
    dsItensCompra.DataSet(&qryItensCompra);

    Q_VerificaTransportadora.Name(QStringLiteral("Q_VerificaTransportadora"));
    Q_VerificaTransportadora.SQL.Text(ImportacaoCTeSQL::VerificaTransportadora());
    Q_BuscaNfe.Name(QStringLiteral("Q_BuscaNfe"));
    Q_BuscaNfe.SQL.Text(ImportacaoSQL::BuscaNfe());
    qryItensCompra.Name(QStringLiteral("qryItensCompra"));
    qryItensCompra.SQL.Text(ImportacaoV1SQL::ItensCompra());
    Q_MaterialFornecedor.SQL.Text(ImportacaoV1SQL::MaterialFornecedor());
    Q_NatOperacao.SQL.Text(ImportacaoSQL::NatOperacao());
    Q_STIcmsPara.SQL.Text(ImportacaoSQL::STIcmsPara());
    Q_IPIPara.SQL.Text(ImportacaoSQL::IPIPara());
    Q_PISCofinsPara.SQL.Text(ImportacaoSQL::PISCofinsPara());
    Q_BuscaParametroImport.SQL.Text(ImportacaoV1SQL::BuscaParametroImport());
    Q_parametros_cte.SQL.Text(ImportacaoCTeSQL::ParametroCTe());
}

void TF_Nota_Entrada_DE_PARA_Produtos::ConfiguraGrade()
{
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    // The first number of a row is the position of its band in the list given to
    // CriaColunasGradeItens: CfopDe has 2 and so falls under \"CFOP\", counting from 0. Inserting
    // a band means renumbering the rows after it. Each field name must be one that CriaTabelas
    // defines for the items.
    const TColunaGradeItens colunas[] = {{0, "ProdutoDe", "Código", false},
                              {0, "ProdutoDescricao", "Descrição", false},
                              {0, "ProdutoQtde", "Qtde", false},
                              {0, "UnidadeMedida", "Und", true},
                              {0, "ProdutoUnitario", "Unitário", false},
                              {0, "ProdutoValor", "Valor", false},
                              {1, "ProdutoPara", "Código", true},
                              {1, "DescricaoProdutoPara", "Descrição", false},
                              {1, "UnidadeMaterial", "Und", true},
                              {1, "FatorConversao", "Fator", true},
                              {1, "QuantidadeConvertida", "Quantidade", false},
                              {1, "AplicacaoDireta", "Ap.D", false},
                              {1, "CodigoAlmoxarifado", "Almox", true},
                              {2, "CfopDe", "DE", false},
                              {2, "CfopPara", "PARA", true},
                              {3, "IcmsDe", "DE", false},
                              {3, "IcmsPara", "PARA", true},
                              {4, "IpiDe", "DE", false},
                              {4, "IpiPara", "PARA", true},
                              {5, "CofinsDe", "DE", false},
                              {5, "CofinsPara", "PARA", true}};
    CriaColunasGradeItens(v, {"Itens", "Material", "CFOP", "ICMS", "IPI", "PIS/COFINS"}, colunas);
    v->GetColumnByFieldName(QStringLiteral("ProdutoDescricao"))->Properties.Kind = ceMemo;
    // The description column was created just above and is used without a test; this one belongs
    // to the titles' grid, whose columns are not made here, so it may be absent.
    if (TcxGridColumn* c = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("DataVencimento"))) c->Properties.Kind = ceDate;
    LigaEventosItens();
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender)
{
    TF_Importacao_DE_PARA::FormShow(Sender);
    // The load waits for the form to be shown, which lets the caller check the bound document and
    // refuse it before any of it is loaded.
    CarregaDadosNotaFiscal();
}

void TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick(TObject*)
{
    // The key the fetch screen shows names the DANFE.
    if (DadosXML) nChaveAcesso = DadosXML->edt_ChaveAcesso->Caption().trimmed();
    // Through the fetch screen's client, whether or not a browser is open.
    AbreDanfeImportacao(*this, DadosXML);
}

QStringList TF_Nota_Entrada_DE_PARA_Produtos::OrdensListadas() const { return LinhasOrdens(Memo_OrdemCompra); }

// ---- binding and loading -----------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS()
{
    TextoXML = XMLDocument1.XML();
    // Whoever brought it, a document from outside is read only once it proved whose it is.
    ConfereDocumentoRecebido(TextoXML, QString());
    XMLDocument1.SetActive(true);
    QString destinatario;
    const bool cte = !NFeDadosXml();
    // A text that is no document of the layout fails in its binding, whose error reaches the caller.
    if (cte)
        DocXMLCTe = procCTe_v104::GetCteProcDocumentV104(XMLDocument1);
    else
        procNFe_v200::GetNfeProcDocumentV200(XMLDocument1);
    // A person issuing has no CNPJ: the issuer stays empty.
    LeCnpjParticipantes(cte, destinatario, false);
    // The recipient is the fetch screen's to compare; the form's own stays empty.
    if (DadosXML) DadosXML->FCNPJDestinatario = destinatario;
}

void TF_Nota_Entrada_DE_PARA_Produtos::PreparaCarga()
{
    // The company and the kind are the fetch screen's.
    CodigoEmpresa = EmpresaDadosXml();
    // The later steps test this text instead of asking the fetch screen again, so it must be set
    // before the header is read.
    TipoDocumento = NFeDadosXml() ? QStringLiteral("NFe") : QStringLiteral("CTe");
    const bool cte = TipoDocumento == QLatin1String("CTe");
    pgcItens->Height(cte ? 135 : 347);
    pTituloPagar->Visible(cte);
    // Goes back to the invoice's items, since the purchase-order tab may be the active one and
    // LeCabecalhoCarga hides it for a CT-e.
    pgcItens->ActivePage(tabItensNota);
}

void TF_Nota_Entrada_DE_PARA_Produtos::LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte)
{
    const bool cte = TipoDocumento == QLatin1String("CTe");
    if (cte) {
        LeCabecalhoCTe(infCte);
    } else {
        // An NF-e does not fill these two here; clearing them keeps the towns of a CT-e loaded
        // earlier from staying on.
        cMunicipioOrigem.clear();
        cMunicipioDestino.clear();
        // Layout 2.00 writes the day only.
        LeCabecalhoTotaisNFe(infNFe, "dEmi");
        // The item readers of the mapping reuse ValorIPI: the header keeps the total apart.
        ValorIPI = ValorIPINota;
    }
    // Purchase orders and the DANFE preview go with an NF-e, the referenced documents with a CT-e,
    // so the two groups are switched in opposite directions.
    for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC}) c->Visible(!cte);
    grpDocReferenciados->Visible(cte);
    tabItensCompra->TabVisible(!cte);
}

void TF_Nota_Entrada_DE_PARA_Produtos::LeEntidadeCarga(TQuery& q)
{
    codFornec = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    // The save looks the entity up again: codFornec becomes the supplier code there.
    IdEntidade = codFornec;
    // Holds the entity's id too, whatever its name says. With ID_ENTIDADE 812 and
    // CODIGO_FORNECEDOR 45, codFornec, IdEntidade and codigo_fornecedor are all 812, and
    // FornecedorEmitente alone is 45, the number the titles take.
    codigo_fornecedor = codFornec;
    FornecedorEmitente = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
    UF = q.FieldByName(QStringLiteral("UF")).AsString();
    NomeEntidadeTitulos = q.FieldByName(QStringLiteral("NOME")).AsString();
    NomeEntidade = NomeEntidadeTitulos;
    L_Remetente->Caption(NomeEntidadeTitulos);
}

void TF_Nota_Entrada_DE_PARA_Produtos::CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr& infCte)
{
    // Every value converted (an empty one is the conversion error), the supplier the issuer's
    // supplier code.
    int contador = 1;
    auto titulo = [&](double valor, const QString& numero, const Variant& vencimento, int aprovado) {
        AcrescentaTitulo(Variant(valor), numero, vencimento, FornecedorEmitente, Variant(NomeEntidadeTitulos), contador, aprovado);
    };
    if (TipoDocumento == QLatin1String("CTe")) {
        // Looked up by supplier code and entry category together, so another category may give the
        // same carrier a different rule for its freight titles.
        ReabreConsulta(Q_VerificaTransportadora, {{"codigo_fornecedor", Variant(FornecedorEmitente)},
                                                  {"sequencial_categoria_entrada", Variant(ValorDocumento(FSeqCategoriaEntrada.ToString(), 0))}});
        // Enabled again before the rule is known, because an earlier load may have left both
        // buttons disabled.
        sbInserirTitulo->Enabled(true);
        sbExcluirTitulo->Enabled(true);
        const IXMLNodePtr cobr = FilhoDocumento(FilhoDocumento(infCte, "infCTeNorm"), "cobr");
        // Without the automatic rule the CT-e gives at most one title: the original value of its
        // bill, due on the issue date. A CT-e without \"fat\" gives none. A date that reads \"//\"
        // is a missing one and leaves the due date null.
        if (NumeroCampo(Q_VerificaTransportadora, QStringLiteral("GERA_TITULO_FRETE_AUTO")) != 1) {
            if (const IXMLNodePtr fat = FilhoDocumento(cobr, "fat"))
                titulo(ValorDocumentoExigido(TextoFilhoDocumento(fat, "vOrig")), NumeroNota,
                       DataEmissao == QLatin1String("//") ? Variant() : Variant(DataDocumentoExigida(DataEmissao)), 0);
        } else {
            // Titles split by the carrier's criterion are not added to or removed by hand through
            // these buttons.
            sbInserirTitulo->Enabled(false);
            sbExcluirTitulo->Enabled(false);
            // Converted before the first title is added, since each due date is counted from it;
            // here a date that cannot be converted stops the load instead of leaving the due date
            // null.
            const TDateTime emissao = DataDocumentoExigida(DataEmissao);
            // The instalments as the second form's loading splits them, by the approval criterion.
            for (const TParcelaFrete& p : ParcelasCriterioTransportadora(Q_VerificaTransportadora, ValorDocumentoExigido(ValorTotal)))
                titulo(p.Valor, NumeroNota, Variant(TDateTime(emissao.value + p.DiasVencimento)), p.Aprovado ? 1 : 0);
        }
    } else if (const IXMLNodePtr cobr = FilhoDocumento(infNFe, "cobr")) {
        for (IXMLNodePtr dup = FilhoDocumento(cobr, "dup"); dup; dup = dup->NextSibling()) {
            // NextSibling returns whatever node follows, so those that are not a \"dup\" are
            // passed over without ending the loop.
            if (dup->LocalName() != QLatin1String("dup")) continue;
            // An instalment without a due date reads \"//\" and is still added, with a null date;
            // its value, in contrast, must convert.
            const QString venc = DataDocumento(TextoFilhoDocumento(dup, "dVenc"));
            titulo(ValorDocumentoExigido(TextoFilhoDocumento(dup, "vDup")), TextoFilhoDocumento(dup, "nDup"),
                   venc == QLatin1String("//") ? Variant() : Variant(DataDocumentoExigida(venc)), 0);
        }
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos::CarregaDocumentosCarga(const IXMLNodePtr& infCte)
{
    // Layout 1.04 lists them under the sender.
    const IXMLNodePtr rem = FilhoDocumento(infCte, "rem");
    IXMLNodePtr primeiraNF = FilhoDocumento(rem, "infNF");
    // The invoices are looked for under the normal CT-e group just when the sender lists none; the
    // NF-e keys are taken from the sender alone.
    if (!primeiraNF) primeiraNF = FilhoDocumento(FilhoDocumento(infCte, "infCTeNorm"), "infNF");
    CarregaDocumentosTransportados(primeiraNF, FilhoDocumento(rem, "infNFe"), Q_BuscaNfe);
}

void TF_Nota_Entrada_DE_PARA_Produtos::ConcluiCarga()
{
    // A load that runs while the window is not visible leaves the focus alone, as an invisible
    // control cannot take it. The issue date comes first, and the other date is the fallback when
    // that one is hidden or disabled.
    if (!Widget()->isVisible()) return;
    if (edt_DataEmi->CanFocus()) edt_DataEmi->SetFocus();
    else if (edt_Data->CanFocus()) edt_Data->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaItensCompra()
{
    // Emptied first, or orders taken off the list would remain in the IN clause and the values
    // would pile up with each call. With orders 101 and 205 listed, the clause ends up with
    // exactly those two.
    LimpaClausulaIn(0);
    for (const QString& ordem : OrdensListadas()) InsereClausulaIn(0, Variant(ordem));
    // The query is closed and opened again because a data set already open keeps the rows of the
    // former list.
    qryItensCompra.Close();
    qryItensCompra.Open();
    // The formats are applied after each opening, when the fields are there to be found. Both
    // patterns group thousands and keep two decimals, so 1234.5 shows as 1,234.50 with the
    // separators of the locale.
    qryItensCompra.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"})
        qryItensCompra.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("###,###,##0.00"));
}
