/*
 * Runs the import form for NF-e and CT-e documents on top of the shared import form, adding its
 * own tables, item grid and loading steps. The constructor builds the in-memory tables, binds the
 * controls to them and wires the events; showing the form then starts the load. The loading steps
 * pass data through members: the entity step stores the supplier's code and name, which the titles
 * step writes into its rows and refuses to do without. Advance titles and the document's own
 * instalments share RxMTitulos, told apart by the Adiantamento flag. Closing releases the data,
 * and the object itself stays until its creator frees it.
 */
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/os/Shell.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include <QtCore/QDir>
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDate>
#include <QtCore/QUrl>
#include <algorithm>

// The shared pointer to the current form; the destructor empties it if it still names the form
// being destroyed.
TFormSlot<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
bool ImportadaComInconsistencia = false;

namespace {
// The included text supplies the initialiser itself, so it has to stand between the equals sign
// and the semicolon. The constructor reads it as UTF-8.
const char* const kDescricaoImportacaoV3 =
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.dfm.inc"
    ;
} // namespace

// Called from the constructor's initialiser list, before the form's own members exist; as a free
// function it cannot touch them by mistake.
TPoliticaImportacaoDePara PoliticaImportacaoV3()
{
    // Members not set below keep the defaults of TPoliticaImportacaoDePara.
    TPoliticaImportacaoDePara p;
    p.Caption = QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00");
    p.PrefixoFalha = QStringLiteral("Erro ao importar nota ");
    p.NumeroNaFalha = true;
    p.ComparaAoCentavo = true;
    p.RateioComImpostos = true;
    p.GravacaoTerceiroFormulario = true;
    p.EnquadramentoEmitente = true;
    return p;
}

// The order of the steps matters: tables first, then the controls that show them, then the grid
// and events that use those controls, and DoCreate at the end.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner)
    : TF_Importacao_DE_PARA(owner, PoliticaImportacaoV3())
{
    // Must come before the form description is read: the data sources handed to the builder then
    // already have their tables and fields behind them.
    CriaTabelas();
    // The description names its data sources as text, and the list given to FontesImportacao maps
    // four of those names to members of this form. Each BIND_MEMBER ties a control of the
    // description to the member of the same name; the lines after this chain use those pointers,
    // so none of them can move above it.
    LigaControlesComunsImportacao(TFormBuilder(*this, QString::fromUtf8(kDescricaoImportacaoV3), QStringLiteral("purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.dfm"),
                                               FontesImportacao({{QStringLiteral("DS_RxMDistribuicaoCusto"), &DS_RxMDistribuicaoCusto},
                                                                 {QStringLiteral("DS_RxMemoryOrdemCompra"), &DS_RxMemoryOrdemCompra},
                                                                 {QStringLiteral("DS_RxMemoryBO"), &DS_RxMemoryBO},
                                                                 {QStringLiteral("DS_RxMemoryOcAnimais"), &DS_RxMemoryOcAnimais}})),
                                  *this)
        .BIND_MEMBER(lbPreenchimento)
        .BIND_MEMBER(pnTopoDireito)
        .BIND_MEMBER(gbOrdemCompra)
        .BIND_MEMBER(gbBoletimOcorrencia)
        .BIND_MEMBER(GRB_RegraFinanceira)
        .BIND_MEMBER(cxDB_RegraFinanceira)
        .BIND_MEMBER(gbOrdemCompraAnimais)
        .BIND_MEMBER(gbContratoDespesas)
        .BIND_MEMBER(edtContrato)
        .BIND_MEMBER(txtContrato)
        .BIND_MEMBER(edtParcela)
        .BIND_MEMBER(txtValor)
        .BIND_MEMBER(edtDataVencimento)
        .BIND_MEMBER(btnVisualizaRegrasImpostos)
        .BIND_MEMBER(lbDocRefNaoEncontrado)
        .BIND_MEMBER(GBDistribuicao)
        .BIND_MEMBER(cxGrid5)
        .BIND_MEMBER(cxGridDBDistribuicaoFinanceira)
        .BIND_MEMBER(cxGridDBTableView1)
        .BIND_MEMBER(pnlDocRefNaoEncontrado)
        .BIND_MEMBER(pnlDocRefNaoEncontradoSaida)
        .BIND_MEMBER(pnlGerandoNota)
        .BIND_MEMBER(b_add_ordem)
        .BIND_MEMBER(b_exclui_ordem)
        .BIND_MEMBER(cxGridOrdemCompra)
        .BIND_MEMBER(cxGridOrdemCompraDBTableView1)
        .BIND_MEMBER(btnAdicionaBO)
        .BIND_MEMBER(btnExcluiBO)
        .BIND_MEMBER(cxGridBO)
        .BIND_MEMBER(cxGridBODBTableView1)
        .BIND_MEMBER(btnAdicionaOcAnimais)
        .BIND_MEMBER(btnExcluiOcAnimais)
        .BIND_MEMBER(cxGridOcAnimais)
        .BIND_MEMBER(cxGridOcAnimaisDBTableView1)
        .BIND_MEMBER(btnContrato)
        .BIND_MEMBER(btnParcela)
        .BIND_MEMBER(BIncluirDistribuicao)
        .BIND_MEMBER(BExcluirDistribuicao)
        .BIND_MEMBER(PopupMenuDistribuicao)
        .BIND_MEMBER(PopupMenuTitulos);
    ApresentaImportacao(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), true);
    // The letter in the second argument is the value behind the item, the first is the label
    // shown.
    cxDB_RegraFinanceira->AddItem(QStringLiteral("Reembolso"), Variant(QStringLiteral("R")));
    cxDB_RegraFinanceira->AddItem(QStringLiteral("Compensação"), Variant(QStringLiteral("C")));
    ConfiguraGrade();
    // The handlers capture the bare form pointer, so they are valid only while this form lives.
    edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
    edt_CategoriaEntrada->OnChange = [this](TObject* s) { edt_CategoriaEntradaChange(s); };
    edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edt_CategoriaEntradaKeyDown(s, k, sh); };
    edt_Data->OnChange = [this](TObject* s) { edt_DataPropertiesChange(s); };
    b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
    btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
    edt_Data->OnEditValueChanged = [this](TObject* s) { edt_DataPropertiesEditValueChanged(s); };
    btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };
    LigaEventosCTe();
    LigaEventosPaineis();
    LigaEventosDistribuicao();
    // FormCreate: nothing loaded yet, and no import is driven by code until its caller says so.
    Confere = false;
    ExisteRegraNFE = false;
    ExisteRegraCTE = false;
    ImportacaoAutomatica = false;
    // The rule viewer lives in its own shared variable, where the rules button finds it.
    F_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
    // The member and the shared variable now point to the same viewer. The destructor compares the
    // two to learn whether the viewer is still there to be freed.
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = F_RegrasImposto;
    // Comes last so that whatever it triggers finds the tables, controls, flags and rule viewer in
    // place.
    DoCreate();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo()
{
    // Runs first, while all members are still alive and the tables still attached.
    BeforeDestruction();
    // The viewer is shared: the item window frees it as well; only the one still held here goes.
    if (F_RegrasImposto && F_Nota_Entrada_Detalhe_Item_RegrasImposto.get() == F_RegrasImposto) FreeAndNil(F_Nota_Entrada_Detalhe_Item_RegrasImposto);
    // Cleared in both cases: the viewer has either just been freed or is no longer held by the
    // shared variable.
    F_RegrasImposto = nullptr;
    // The data sources are let go before the members go out of existence, since C++ destroys
    // members in reverse order of declaration and a source could otherwise refer to a table
    // already gone.
    DesligaTabelas({&DS_RxMemoryData, &DS_RxMTitulos, &DS_RxMDistribuicaoCusto, &DS_RxMemoryDocRelacionados, &DS_Titulo_Adiantamento,
                    &DS_RxMemoryOrdemCompra, &DS_RxMemoryBO, &DS_RxMemoryOcAnimais},
                   {&RxMemoryData, &RxMemoryDataAux, &RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux});
    // The order table is not in the second list above, so its two handlers are removed here; a
    // late post or delete must not call into a form being destroyed.
    RxMemoryOrdemCompra.AfterPost = nullptr;
    RxMemoryOrdemCompra.AfterDelete = nullptr;
    // The comparison protects another form that has been stored in the variable in the meantime.
    if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.get() == this) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

// Each table gets its field definitions, then CreateDataSet, and only then anything that looks up
// a field, because FieldByName needs the fields that CreateDataSet makes. The queries receive
// their text here but are opened later, by the loading steps.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaTabelas()
{
    // One function defines the layout of both item tables, so RxMemoryData and RxMemoryDataAux
    // have the same fields and a column added here reaches both.
    auto itens = [](TRxMemoryData& t) {
        auto f = [&t](const char* n) { t.FieldDefs.Add(QString::fromLatin1(n), ftFloat); };
        auto i = [&t](const char* n) { t.FieldDefs.Add(QString::fromLatin1(n), ftInteger); };
        DefineCamposItens(t, 60);
        i("NotaRemessa");
        i("SequencialNotaSaida");
        i("QtdeCxPc");
        i("PctReducaoAliq");
        for (const char* n : {"FORMATO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                              "VALOR_ICMS_ST_RETIDO"})
            f(n);
        t.CreateDataSet();
    };
    RxMemoryData.Name(QStringLiteral("RxMemoryData"));
    RxMemoryDataAux.Name(QStringLiteral("RxMemoryDataAux"));
    itens(RxMemoryData);
    itens(RxMemoryDataAux);

    RxMTitulos.Name(QStringLiteral("RxMTitulos"));
    RxMTitulos.FieldDefs.Add(QStringLiteral("Fornecedor"), ftFloat);
    RxMTitulos.FieldDefs.Add(QStringLiteral("RazaoSocial"), ftString, 100);
    RxMTitulos.FieldDefs.Add(QStringLiteral("NumeroDuplicata"), ftString, 60);
    RxMTitulos.FieldDefs.Add(QStringLiteral("DataVencimento"), ftDate);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Valor"), ftFloat);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Sequencial"), ftInteger);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Aprovado"), ftInteger);
    RxMTitulos.FieldDefs.Add(QStringLiteral("Adiantamento"), ftInteger);
    RxMTitulos.FieldDefs.Add(QStringLiteral("SequencialTitulo"), ftFloat);
    RxMTitulos.FieldDefs.Add(QStringLiteral("AdiantamentoDescricao"), ftString, 40);
    RxMTitulos.CreateDataSet();

    CriaDistribuicaoCusto();

    RxMemoryDocRelacionados.Name(QStringLiteral("RxMemoryDocRelacionados"));
    // The third value is the text length and is 0 for the numeric fields, which have none. The
    // access key has 44 characters, the fixed length of an NF-e or CT-e key.
    for (auto [n, t, s] : std::initializer_list<std::tuple<const char*, TFieldType, int>>{
             {"Nota", ftFloat, 0}, {"DataEmissao", ftString, 100}, {"especie", ftString, 7}, {"serie", ftString, 19},
             {"chaveacesso", ftString, 44}, {"Mod", ftString, 10}, {"Valor", ftString, 30}, {"NotaNaoEncontrada", ftInteger, 0},
             {"sequencial_nota", ftFloat, 0}, {"tipo_doc", ftString, 10}, {"situacao", ftString, 30}})
        RxMemoryDocRelacionados.FieldDefs.Add(QString::fromLatin1(n), t, s);
    RxMemoryDocRelacionados.CreateDataSet();

    RxMemoryOrdemCompra.Name(QStringLiteral("RxMemoryOrdemCompra"));
    RxMemoryOrdemCompra.FieldDefs.Add(QStringLiteral("NUMERO_ORDEM_COMPRA"), ftString, 15);
    RxMemoryOrdemCompra.FieldDefs.Add(QStringLiteral("ANO_ORDEM_COMPRA"), ftFloat);
    RxMemoryOrdemCompra.FieldDefs.Add(QStringLiteral("CODIGO_EMPENHO"), ftFloat);
    RxMemoryOrdemCompra.FieldDefs.Add(QStringLiteral("PRAZO_PAGAMENTO"), ftString, 40);
    RxMemoryOrdemCompra.CreateDataSet();
    RxMemoryBO.Name(QStringLiteral("RxMemoryBO"));
    RxMemoryBO.FieldDefs.Add(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), ftFloat);
    RxMemoryBO.FieldDefs.Add(QStringLiteral("DATA"), ftDateTime);
    RxMemoryBO.FieldDefs.Add(QStringLiteral("SEQUENCIAL_PEDIDO"), ftFloat);
    RxMemoryBO.FieldDefs.Add(QStringLiteral("DESC_RECEPCAO_FISICA"), ftString, 3);
    RxMemoryBO.FieldDefs.Add(QStringLiteral("NF"), ftFloat);
    RxMemoryBO.FieldDefs.Add(QStringLiteral("TIPO_DEVOLUCAO"), ftString, 8);
    RxMemoryBO.CreateDataSet();
    RxMemoryOcAnimais.Name(QStringLiteral("RxMemoryOcAnimais"));
    RxMemoryOcAnimais.FieldDefs.Add(QStringLiteral("ID_NOTA_ENTRADA_ORD_COMP_GADO"), ftFloat);
    RxMemoryOcAnimais.FieldDefs.Add(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), ftFloat);
    RxMemoryOcAnimais.FieldDefs.Add(QStringLiteral("ID_ORDEM_COMPRA_GADO"), ftFloat);
    RxMemoryOcAnimais.FieldDefs.Add(QStringLiteral("PECUARISTA"), ftString, 100);
    RxMemoryOcAnimais.FieldDefs.Add(QStringLiteral("PROPRIEDADE"), ftString, 40);
    RxMemoryOcAnimais.FieldDefs.Add(QStringLiteral("VALOR_TOTAL"), ftFloat);
    RxMemoryOcAnimais.CreateDataSet();

    // A display format changes what is shown and not what is stored: a quantity of 2.345 appears
    // with two decimals, while calculations still read 2.345.
    RxMemoryData.FieldByName(QStringLiteral("ProdutoQtde")).DisplayFormat(QStringLiteral("#,###,##0.00"));
    for (const char* c : {"ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido"})
        RxMemoryData.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("###,###,###,##0.00"));
    for (const char* c : {"QuantidadeCompra", "QuantidadeConvertida"}) RxMemoryData.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral("#,0.000"));
    for (const char* c : {"AliquotaIcms", "AliquotaIPI"}) RxMemoryData.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",00.00"));
    for (const char* c : {"AliquotaPis", "AliquotaCofins"}) RxMemoryData.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",00.0000"));
    RxMTitulos.FieldByName(QStringLiteral("Valor")).DisplayFormat(QStringLiteral("###,###,###,##0.00"));
    DS_RxMemoryData.DataSet(&RxMemoryData);
    DS_RxMTitulos.DataSet(&RxMTitulos);
    DS_RxMDistribuicaoCusto.DataSet(&RxMDistribuicaoCusto);
    DS_RxMemoryDocRelacionados.DataSet(&RxMemoryDocRelacionados);
    DS_RxMemoryOrdemCompra.DataSet(&RxMemoryOrdemCompra);
    DS_RxMemoryBO.DataSet(&RxMemoryBO);
    DS_RxMemoryOcAnimais.DataSet(&RxMemoryOcAnimais);

    // A new row starts with its five rates at zero.
    RxMemoryData.OnNewRecord = [](TDataSet* d) {
        // Without this, a rate that nobody fills in would stay null instead of 0. The handler
        // works on the data set it is given and captures nothing.
        for (const char* n : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
            d->FieldByName(QString::fromLatin1(n)).AsFloat(0);
    };
    RxMTitulos.OnCalcFields = nullptr;

    q_CategoriaEntrada.Name(QStringLiteral("q_CategoriaEntrada"));
    // Setting the text does not run it. PreparaCarga opens Q_FormatoST at each load and
    // CarregaTitulosCarga opens Q_Titulo_Adiantamento once the issuer is known.
    q_CategoriaEntrada.SQL.Text(ImportacaoSQL::Categoria());
    Q_ParametrosMateriais.Name(QStringLiteral("Q_ParametrosMateriais"));
    Q_ParametrosMateriais.SQL.Text(ImportacaoSQL::ParametrosMateriais());
    Q_FormatoST.Name(QStringLiteral("Q_FormatoST"));
    Q_FormatoST.SQL.Text(ImportacaoXmlSQL::FormatoST());
    Q_BuscaNotaEntradaSaida.Name(QStringLiteral("Q_BuscaNotaEntradaSaida"));
    Q_BuscaNotaEntradaSaida.SQL.Text(ImportacaoXmlSQL::BuscaNotaEntradaSaida());
    Q_Titulo_Adiantamento.Name(QStringLiteral("Q_Titulo_Adiantamento"));
    Q_Titulo_Adiantamento.SQL.Text(ImportacaoXmlSQL::TituloAdiantamento());
    DS_Titulo_Adiantamento.Name(QStringLiteral("DS_Titulo_Adiantamento"));
    DS_Titulo_Adiantamento.DataSet(&Q_Titulo_Adiantamento);
}

// Needs the bound grid and the fields made by CriaTabelas, so the constructor calls it after both.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfiguraGrade()
{
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    // The first number is the position of the band in the title list passed below, counted from 0:
    // 3 is ICMS and 6 is PIS/COFINS. A band inserted in the middle shifts the numbers after it.
    // Captions such as DE, PARA and Alíq. repeat across bands, so a column is found by its field
    // name, not by its caption.
    const TColunaGradeItens colunas[] = {
        {0, "ProdutoDe", "Código", false}, {0, "ProdutoDescricao", "Descrição", false}, {0, "ProdutoQtde", "Qtde", false},
        {0, "UnidadeMedida", "Und", true}, {0, "ProdutoUnitario", "Unitário", false}, {0, "ProdutoValor", "Valor Bruto", false},
        {0, "ProdutoValorLiquido", "Valor Líquido", false}, {1, "ProdutoPara", "Código", true},
        {1, "DescricaoProdutoPara", "Descrição", false}, {1, "NotaRemessa", "Nota Remessa", true}, {1, "UnidadeMaterial", "Und", true},
        {1, "QtdeCxPc", "Qtde Cx/Pç", true}, {1, "QuantidadeCompra", "Qtde Compra", false}, {1, "FatorConversao", "Fator", true},
        {1, "UnidadeEstoque", "Und Estoque", false}, {1, "QuantidadeConvertida", "Qtde Estoque", false},
        {1, "AplicacaoDireta", "Ap.D", false}, {1, "CodigoAlmoxarifado", "Almox", true}, {1, "AgruparMaterial", "Agrupar Qtde*", true},
        {2, "CfopDe", "DE", false}, {2, "CfopPara", "PARA", true}, {3, "IcmsDe", "DE", false}, {3, "IcmsPara", "PARA", true},
        {3, "AliquotaIcms", "Alíq.", true}, {3, "ReducaoIcms", "% Redução", true}, {4, "FORMATO_ICMS_ST_RETIDO", "Formato", true},
        {4, "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", true}, {4, "ALIQUOTA_ICMS_ST_RETIDO", "Alíq.", true},
        {4, "ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red.", true}, {4, "VALOR_ICMS_ST_RETIDO", "Valor", true}, {5, "IpiDe", "DE", false},
        {5, "IpiPara", "PARA", true}, {5, "AliquotaIPI", "Alíq.", true}, {6, "CofinsDe", "DE", false}, {6, "CofinsPara", "PARA", true},
        {6, "AliquotaPis", "Alíq.PIS", true}, {6, "AliquotaCofins", "Alíq.COF", true}};
    CriaColunasGradeItens(v, {"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"}, colunas);
    // These three columns are created but start hidden, so they can be found by field name and
    // shown when needed.
    v->GetColumnByFieldName(QStringLiteral("NotaRemessa"))->Visible(false);
    v->GetColumnByFieldName(QStringLiteral("QtdeCxPc"))->Visible(false);
    v->GetColumnByFieldName(QStringLiteral("ReducaoIcms"))->Visible(false);
    LigaEventosItens();
    // An advance title says so under "Observação".
    RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).OnChange = [this](TField* f) {
        // Runs on a change of the flag, so code that fills a title sets just Adiantamento and the
        // text follows in the same row: 1 writes "Adiantamento", any other value clears it.
        RxMTitulos.FieldByName(QStringLiteral("AdiantamentoDescricao"))
            .AsString(f->AsInteger() == 1 ? QStringLiteral("Adiantamento") : QString());
    };
}

// A DANFE the manager's address does not give is simply not shown.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TObject*) { AbreDanfeImportacao(*this, nullptr, true); }

// ---- binding ------------------------------------------------------------------------------

// The binding refuses a text of another layout; the loading reads the NF-e by its own paths.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VinculaNFe() { procNFe_v400::GetNfeProcDocumentV400(XMLDocument1); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VinculaCTe() { DocXMLCTe = procCTe_v200::GetCteProcDocumentV200(XMLDocument1); }

// ---- showing and loading ------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    HabilitaDesabilitaImpostoEntradaAutomatico();
    // The load runs at each showing of the form, not at its creation, so the caller can set the
    // document's data on the form between the two.
    CarregaDadosNotaFiscal();
    // Done after the load, so both panels end up hidden and vCategoriaServico ends at 0 whatever
    // the load did to them.
    pnlDocRefNaoEncontrado->Visible(false);
    pnlDocRefNaoEncontradoSaida->Visible(false);
    vCategoriaServico = 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(TObject* Sender, TCloseAction& Action)
{
    // Whoever created the form releases it: the close only lets its data go.
    TF_DetailGrid5::FormClose(Sender, Action);
    // caNone means that the close was refused: the form stays open and still needs its data.
    if (Action == caNone) return;
    // Closing a query keeps the text set in CriaTabelas, so it can be opened again at the next
    // load.
    for (TQuery* q : {&q_CategoriaEntrada, &Q_ParametrosMateriais, &Q_FormatoST, &Q_BuscaNotaEntradaSaida, &Q_Titulo_Adiantamento, &Q_VerificaTransportadora})
        q->Close();
    for (TDataSet* t : {static_cast<TDataSet*>(&RxMDistribuicaoCusto), static_cast<TDataSet*>(&RxMDistribuicaoCustoAux), static_cast<TDataSet*>(&RxMemoryBO),
                        static_cast<TDataSet*>(&RxMemoryData), static_cast<TDataSet*>(&RxMemoryDataAux), static_cast<TDataSet*>(&RxMemoryDocRelacionados),
                        static_cast<TDataSet*>(&RxMemoryOrdemCompra), static_cast<TDataSet*>(&RxMemoryOcAnimais), static_cast<TDataSet*>(&RxMTitulos)})
        t->Close();
}

// Adds up the titles flagged as advances: with rows of 300 and 200 flagged and one of 500 not
// flagged, the result is 500. An empty table gives 0.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SomaTitulosAdiantamento()
{
    double soma = 0;
    // The walk moves the table's current row, so the position is kept and the linked controls are
    // held still until it has been restored.
    const TBookmark b = RxMTitulos.GetBookmark();
    RxMTitulos.DisableControls();
    for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next())
        if (RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger() == 1)
            soma += RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat();
    // The check covers a bookmark that points to no row, as in an empty table.
    if (RxMTitulos.BookmarkValid(b)) RxMTitulos.GotoBookmark(b);
    RxMTitulos.EnableControls();
    return soma;
}

// Resets what an earlier load may have left, so that the same form can load another document.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PreparaCarga()
{
    Q_FormatoST.Close();
    Q_FormatoST.Open();
    // Numbers the document's own titles from 1; CarregaTitulosCarga raises it as it posts them.
    contadorTitulos_ = 1;
    DataEmissao.clear();
    edt_DataEmi->EditValue(Null);
    // Any species other than exactly "NFE" is treated as a CT-e. The later steps compare with the
    // mixed-case "CTe", so that spelling has to be kept.
    TipoDocumentoXML = nEspecie == QLatin1String("NFE") ? QStringLiteral("NFe") : QStringLiteral("CTe");
    // A CT-e gets a lower item grid, and the next line shows the payable titles panel for that
    // type alone.
    cxGrid1->Height(TipoDocumentoXML == QLatin1String("CTe") ? 210 : 262);
    pTituloPagar->Visible(TipoDocumentoXML == QLatin1String("CTe"));
    // Rows of a previous document would otherwise mix with those of the new one.
    for (TRxMemoryData* t : {&RxMDistribuicaoCusto, &RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais}) t->EmptyTable();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeCabecalhoCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr&)
{
    // The issue date is read from the dhEmi element, which in an NF-e holds date and time.
    LeCabecalhoTotaisNFe(infNFe, "dhEmi");
    btnPreview->Visible(true);
    grpDocReferenciados->Visible(false);
    // Comes last, so what the CT-e reading does to the controls set just above is not overwritten.
    if (TipoDocumentoXML == QLatin1String("CTe")) CarregaDadosCTe(contadorTitulos_);
}

// Stores the issuer as registered in the system. The titles step depends on codFornec and
// NomeEntidade, so this has to run before it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeEntidadeCarga(TQuery& q)
{
    // A code of 0 stands for no supplier: CarregaTitulosCarga raises an error when it reaches an
    // instalment with it.
    codFornec = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
    codFornecNf = codFornec;
    IdEntidade = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    codigo_fornecedor = codFornec;
    UF = q.FieldByName(QStringLiteral("UF")).AsString();
    NomeEntidade = q.FieldByName(QStringLiteral("NOME")).AsString();
    L_Remetente->Caption(NomeEntidade);
    // A framing outside its list is taken to the nearest end.
    LeEnquadramentoEntidade(q, true);
    // The recipient's state is the company's.
    auto uf = Consulta(ImportacaoSQL::UfEmpresa(), {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    // A company without a row leaves the state empty; the field is not read from an empty result.
    UfDestinatario = uf->IsEmpty() ? QString() : uf->FieldByName(QStringLiteral("UF")).AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeVolumesCarga(const IXMLNodePtr& infNFe)
{
    // A CT-e keeps what its own header read.
    if (TipoDocumentoXML != QLatin1String("CTe")) LeVolumesTransporte(infNFe);
}

// Works in two stages: advances first, by question or selection, and then the document's own
// instalments for what the advances leave open. Both kinds end up in RxMTitulos, and the second
// stage learns of the first through the sum of the flagged rows.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaTitulosCarga(const IXMLNodePtr& infNFe, const IXMLNodePtr&)
{
    // The document's instalments, less the advance titles already chosen.
    LimpaClausulaIn(1);
    // Opened anew for each document, because the advances depend on its issuer and on the company.
    ReabreConsulta(Q_Titulo_Adiantamento, {{"CGC_FORNECEDOR", Variant(CNPJEmitente)}, {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    // FindField returns null for a column the query does not have, and the format is then skipped
    // instead of raising an error.
    for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
        if (TField* f = Q_Titulo_Adiantamento.FindField(QString::fromLatin1(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    nValotTotalNF = ValorDocumento(ValorTotal, 0);
    // An advance the supplier was already paid may settle part of the document: the user is
    // asked, also when the import is driven by code.
    if (Q_Titulo_Adiantamento.RecordCount() == 1) {
        // With exactly one advance a plain question is enough; several open a selection window
        // instead. Answering no leaves the titles to the document alone.
        if (MessageDlg(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"),
                       mtConfirmation, mbYesNo)
            == mrYes) {
            // The advance is capped at the document's total: an open value of 1500 against a total
            // of 1000 enters as 1000, while an open value of 400 enters whole.
            const double aberto = NumeroCampo(Q_Titulo_Adiantamento, QStringLiteral("VALOR_ABERTO"));
            RxMTitulos.Append();
            RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
            RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(TextoCampo(Q_Titulo_Adiantamento, QStringLiteral("NUMERO_TITULO")));
            RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).Value(Q_Titulo_Adiantamento.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
            RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(codFornec);
            RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(NomeEntidade);
            const double titulo = NumeroCampo(Q_Titulo_Adiantamento, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
            // An advance carries the sequence of the existing payable title here and again in
            // SequencialTitulo, unlike the document's own titles, which are numbered by
            // contadorTitulos_.
            RxMTitulos.FieldByName(QStringLiteral("Sequencial")).AsInteger(static_cast<int>(titulo));
            RxMTitulos.FieldByName(QStringLiteral("Aprovado")).AsInteger(static_cast<int>(NumeroCampo(Q_Titulo_Adiantamento, QStringLiteral("SITUACAO_APROVACAO"))));
            RxMTitulos.FieldByName(QStringLiteral("SequencialTitulo")).AsFloat(titulo);
            RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger(1);
            RxMTitulos.Post();
        }
    } else if (Q_Titulo_Adiantamento.RecordCount() > 1) {
        if (MessageDlg(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?"),
                       mtConfirmation, mbYesNo)
            == mrYes) {
            auto* d = new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(this);
            F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = d;
            // Frees the window when the block is left, also when ShowModal throws.
            struct Libera {
                TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3* d;
                ~Libera() { d->Free(); }
            } libera{d};
            // Has to be set before ShowModal, since the call returns only after the user has
            // finished. Its result is not read; the sum below is what tells whether advances are
            // now in RxMTitulos.
            d->rVALOR_TOTAL = nValotTotalNF;
            d->ShowModal();
        }
    }
    // Taken from the table after both paths above, so it holds whether the advances came from the
    // question or from the window.
    const double soma = SomaTitulosAdiantamento();
    // The document's titles are needed only if the advances leave something open: a total of 1000
    // with advances of 1000 skips both branches, and advances of 400 let them run. A total of 0
    // gives nothing to compare with, so the titles are read in that case too.
    if (TipoDocumentoXML == QLatin1String("CTe") && (nValotTotalNF == 0 || nValotTotalNF > soma)) {
        CarregaTitulosCTe(soma, contadorTitulos_);
    } else if (nValotTotalNF == 0 || nValotTotalNF > soma) {
        // An NF-e without a billing group simply adds no titles.
        const IXMLNodePtr cobr = FilhoDocumento(infNFe, "cobr");
        if (cobr) {
            // NF-e elements live in a namespace, so a plain "dup" in the path would match nothing;
            // local-name() compares the name without it.
            const auto dups = cobr->SelectNodes(QStringLiteral("*[local-name()='dup']"));
            // The advances come off the instalments in due order until they are used up; an
            // instalment they cover whole is not a title.
            double restante = soma;
            for (const IXMLNodePtr& dup : dups) {
                const QString vDup = TextoFilhoDocumento(dup, "vDup");
                double valor = vDup.isEmpty() ? 0 : ValorDocumentoExigido(vDup);
                if (!vDup.isEmpty() && restante > 0) {
                    // With advances of 500 and instalments of 300, 300 and 400, the first is
                    // covered whole and skipped, the second gives up 200 and becomes a title of
                    // 100, and the third stays at 400.
                    const double usado = std::min(valor, restante);
                    restante -= usado;
                    valor -= usado;
                    // The limit lies below half a cent, so a tiny remainder from floating-point
                    // subtraction counts as covered. Skipping here also leaves contadorTitulos_
                    // alone, so the numbering has no gaps.
                    if (!(valor > 0.004)) continue;
                }
                RxMTitulos.Append();
                // An instalment without a value still becomes a title, with the value left null
                // instead of 0, and it uses up no advance.
                if (!vDup.isEmpty()) RxMTitulos.FieldByName(QStringLiteral("Valor")).AsFloat(valor);
                RxMTitulos.FieldByName(QStringLiteral("NumeroDuplicata")).AsString(TextoFilhoDocumento(dup, "nDup"));
                const QDate venc = QDate::fromString(DataDocumento(TextoFilhoDocumento(dup, "dVenc")), QStringLiteral("dd/MM/yyyy"));
                // A missing or unreadable due date leaves the field null; no other date takes its
                // place.
                if (venc.isValid()) RxMTitulos.FieldByName(QStringLiteral("DataVencimento")).AsDateTime(TDateTime::FromQDate(venc));
                if (codFornec == 0) {
                    // The row begun above is dropped before the error, so the table is not left in
                    // the middle of an insertion.
                    RxMTitulos.Cancel();
                    throw Exception(QStringLiteral("Fornecedor não existe!"));
                }
                RxMTitulos.FieldByName(QStringLiteral("Fornecedor")).AsFloat(codFornec);
                RxMTitulos.FieldByName(QStringLiteral("RazaoSocial")).AsString(NomeEntidade);
                RxMTitulos.FieldByName(QStringLiteral("Sequencial")).AsInteger(contadorTitulos_++);
                RxMTitulos.FieldByName(QStringLiteral("Aprovado")).AsInteger(0);
                RxMTitulos.FieldByName(QStringLiteral("Adiantamento")).AsInteger(0);
                RxMTitulos.Post();
            }
        }
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDocumentosCarga(const IXMLNodePtr&) { CarregaDocumentosCTe(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConcluiCarga()
{
    AtualizaHintPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
}

