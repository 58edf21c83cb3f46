// The item grid of the NF-e 2.00 / CT-e 1.04 import form: the look-ups of its PARA columns, the
// checks of the company's codes (the CFOP's nature fills the standard IPI situation), the item's
// material and quantity, the purchase orders with their items, the entry category and the
// mapping of the document's items.
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Ordens_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QDate>

void TF_Nota_Entrada_DE_PARA_Produtos::LigaEventosItens()
{
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    const auto botao = [v](const char* campo, TcxEditButtonClickEvent clique) { BotaoColunaItens(v, campo, std::move(clique)); };
    // The buttons write the chosen code; the field's own check and change do the rest.
    auto escolhe = [this](int indice, const char* campo) {
        if (RxMemoryData.IsEmpty()) return;
        const QString codigo = PesquisaCampo(indice);
        if (codigo.isEmpty()) return;
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(codigo);
        // The warehouse stays in the edited row, for the user to go on with it.
        if (indice == 5) return;
        if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
    };
    botao("ProdutoPara", [escolhe](TObject*, int) { escolhe(0, "ProdutoPara"); });
    botao("CfopPara", [escolhe](TObject*, int) { escolhe(1, "CfopPara"); });
    botao("IcmsPara", [escolhe](TObject*, int) { escolhe(2, "IcmsPara"); });
    botao("IpiPara", [escolhe](TObject*, int) { escolhe(3, "IpiPara"); });
    botao("CofinsPara", [escolhe](TObject*, int) { escolhe(4, "CofinsPara"); });
    botao("CodigoAlmoxarifado", [escolhe](TObject*, int) { escolhe(5, "CodigoAlmoxarifado"); });
    botao("UnidadeMaterial", [escolhe](TObject*, int) { escolhe(7, "UnidadeMaterial"); });
    for (const char* c : {"UnidadeMaterial", "CodigoAlmoxarifado"}) v->GetColumnByFieldName(QString::fromLatin1(c))->Properties.ClickKey = 0;
    LigaChecagensItensImportacao(*this);
    RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).OnChange = [this](TField* f) { RxMemoryDataProdutoParaChange(f); };
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1EditKeyDown(TcxCustomGridTableView*, TcxGridColumn* AItem, TcxGridInplaceEdit*,
                                                                           Word& Key, TShiftState)
{
    // F3 presses the focused column's look-up button for an NF-e.
    if (Key != VK_F3 || TipoDocumento != QLatin1String("NFe") || !AItem || !AItem->Properties.OnButtonClick) return;
    Key = 0;
    AItem->Properties.OnButtonClick(AItem, 0);
}

// ---- look-ups -----------------------------------------------------------------------------------

bool TF_Nota_Entrada_DE_PARA_Produtos::FornecedorCfop(double& fornecedor, bool& mesmoEstado)
{
    auto f = Consulta(ImportacaoV1SQL::FornecedorCfop(), {{"CGC", Variant(CNPJEmitente)}});
    fornecedor = f->IsEmpty() ? 0 : NumeroCampo(*f, QStringLiteral("CODIGO_FORNECEDOR"));
    auto e = Consulta(ImportacaoSQL::UfEmpresa(), {{"CODIGO_EMPRESA", Variant(EmpresaDadosXml())}});
    mesmoEstado = TextoCampo(*f, QStringLiteral("UF")) == TextoCampo(*e, QStringLiteral("UF"));
    return !f->IsEmpty();
}

QString TF_Nota_Entrada_DE_PARA_Produtos::PesquisaCampo(int indice)
{
    CodigoEmpresa = EmpresaDadosXml();
    if (indice == 1) {
        // No rule: the entry natures of the supplier's side of the state line.
        double fornecedor = 0;
        bool mesmoEstado = false;
        FornecedorCfop(fornecedor, mesmoEstado);
        return AbrePesquisa(ImportacaoV1SQL::PesquisaCfop(), 2,
                            {{QStringLiteral("TIPO_NATUREZA"), Variant(mesmoEstado ? QStringLiteral("DE") : QStringLiteral("FE"))}});
    }
    if (indice < 0 || indice > 7) return QString();
    return TF_Importacao_DE_PARA::PesquisaCampo(indice);
}

// ---- the PARA checks ------------------------------------------------------------------------------

std::function<bool(const QString&)> TF_Nota_Entrada_DE_PARA_Produtos::ConferenciaCfopPara()
{
    return [this](const QString& cfop) {
        double fornecedor = 0;
        bool mesmoEstado = false;
        FornecedorCfop(fornecedor, mesmoEstado);
        return !Consulta(ImportacaoV1SQL::CheckCfop(), {{"CODIGO_FORNECEDOR", Variant(fornecedor)},
                                                         {"CODIGO_EMPRESA", Variant(EmpresaDadosXml())},
                                                         {"CODIGO_NATUREZA_OPERACAO", Variant(cfop)}})
                    ->IsEmpty();
    };
}

void TF_Nota_Entrada_DE_PARA_Produtos::RecusaCfopPara(const QString&) { Recusa(QStringLiteral("CFOP inválido."), QStringLiteral("CFOP")); }

void TF_Nota_Entrada_DE_PARA_Produtos::AceitaCfopPara(const QString& cfop)
{
    // The nature's standard IPI situation goes to the row, through the IPI check.
    auto ipi = Consulta(ImportacaoV1SQL::CstPadraoIpi(), {{"CODIGO_NATUREZA_OPERACAO", Variant(cfop)}});
    if (!ipi->IsEmpty()) RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(TextoCampo(*ipi, QStringLiteral("CST_PADRAO_IPI")));
}

// ---- the item's material, units and quantity --------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataProdutoParaChange(TField*) { AtualizaMaterialItem(); }

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaMaterialItem()
{
    const QString produto = TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara"));
    if (produto.isEmpty()) return;
    CodigoEmpresa = EmpresaDadosXml();
    // 1.-2.
    auto m = Consulta(ImportacaoV1SQL::Material(), {{"CODIGO_MATERIAL", Variant(ValorDocumento(produto, 0))}});
    if (m->IsEmpty()) {
        if (ImportacaoAutomatica) throw Exception(QStringLiteral("Material não existe ou está bloqueado!"));
        MessageBox(QStringLiteral("Material não existe ou está bloqueado!"), QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        TField& para = RxMemoryData.FieldByName(QStringLiteral("ProdutoPara"));
        auto change = std::exchange(para.OnChange, nullptr);
        para.Clear();
        para.OnChange = std::move(change);
        RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).Clear();
        return;
    }
    // 3. The material's own unit; the document's plays no part.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).AsString(TextoCampo(*m, QStringLiteral("NOME")));
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(TextoCampo(*m, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    // 4. The warehouse by the listed orders, for the fetch screen's company.
    verificaOrdemCompraDireta();
    auto q = AbreAlmoxarifadoItem(produto, false);
    if (q->IsEmpty() && OrdensListadas().isEmpty()) {
        // No warehouse of the material for the company: the company's lowest with its stock,
        // else the material's own.
        const Variant empresa(CodigoEmpresa);
        q = Consulta(ImportacaoSQL::AlmoxarifadoEstoque(),
                     {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPRESA2", empresa}, {"CODIGO_MATERIAL", Variant(ValorDocumento(produto, 0))}});
    }
    q->First();
    RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("CODIGO_ALMOXARIFADO")));
    RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta"))
        .AsInteger(q->IsEmpty() ? 0 : static_cast<int>(NumeroCampo(*q, QStringLiteral("APLICACAO_DIRETA"))));
    // 5. The row posted and its conversion factor.
    if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
    AtualizaFatorConversao(produto, TextoCampo(RxMemoryData, QStringLiteral("UnidadeMedida")));
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange(TField* Sender)
{
    if (Sender->IsNull()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("QuantidadeConvertida"))
        .AsFloat(QuantidadeNaUnidadeEstoque(Sender->AsFloat(), NumeroCampo(RxMemoryData, QStringLiteral("ProdutoQtde"))));
    if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
}

// ---- purchase orders ------------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(TObject*)
{
    CodigoEmpresa = EmpresaDadosXml();
    // The memo keeps the order's key (year/number, result column 1): the "Itens Compra" tab, the
    // items' warehouse and cost objects and the save's delivered orders all read the memo by it,
    // and this form has no step that turns a document number into the key.
    if (!AcrescentaOrdemEscolhida(ImportacaoV2OrdensSQL::PesquisaOrdemCompra().join(QLatin1Char('\n')), 1)) return;
    AtualizaMaterialItem();
    AtualizaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(TObject*)
{
    Memo_OrdemCompra->Lines().Clear();
    AtualizaItensCompra();
}

// ---- the entry category -----------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos::b_PesquisaClick(TObject* Sender)
{
    // The second form's look-up: its default operator, no ordering of its own.
    if (Sender != b_Pesquisa) return;
    const QString escolhida = AbrePesquisa(ImportacaoSQL::PesquisaCategoria());
    if (escolhida.isEmpty()) return;
    edt_CategoriaEntrada->Caption(escolhida);
    edt_CategoriaEntradaExit(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(TObject*)
{
    // 1. The category's description.
    const QString texto = edt_CategoriaEntrada->Text().trimmed();
    const double categoria = TextoParaValor(texto, 0);
    lblCategoria->Caption(QString());
    if (categoria <= 0) return;
    const Variant d = BuscaValor(QStringLiteral("NORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), Variant(texto));
    lblCategoria->Caption(d.IsNull() ? QString() : d.ToString());
    // 2. The first category confirmed maps the items; every one rebuilds a CT-e's titles.
    if (old_Categoria == 0) {
        ReabreConsulta(q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(categoria)}});
        if (q_CategoriaEntrada.IsEmpty()) Recusa(QStringLiteral("Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."));
        SetSeqCategoriaEntrada(Variant(categoria));
        old_Categoria = categoria;
        buscaDeParaCategoria();
    } else {
        SetSeqCategoriaEntrada(Variant(categoria));
    }
    geraTitulosAutomaticos();
}

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_F3) return;
    Key = 0;
    b_PesquisaClick(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick(TObject* Sender)
{
    CodigoEmpresa = EmpresaDadosXml();
    TF_Importacao_DE_PARA::B_NovoClick(Sender);
}

// ---- payable titles -----------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos::LigaEventosTitulos()
{
    LigaEventosTitulosImportacao(*this);
}

void TF_Nota_Entrada_DE_PARA_Produtos::geraTitulosAutomaticos()
{
    if (TipoDocumento != QLatin1String("CTe")) return;
    // The carrier's rule, by the issuer's supplier code; the titles take the carrier's name the
    // rule reads (none for an issuer that is no carrier).
    const auto inicio = IniciaTitulosCTe(Q_VerificaTransportadora, FornecedorEmitente);
    const QDate emissao = inicio.emissao;
    const QString nome = inicio.transportadora;
    int sequencial = 0;
    auto titulo = [&](double valor, const QString& numero, const QDate& vencimento, int aprovado) {
        AcrescentaTitulo(Variant(valor), numero, VencimentoTitulo(vencimento), FornecedorEmitente, Variant(nome), sequencial, aprovado);
    };
    if (!inicio.porRegra) {
        // The billing group's invoice; its value is always converted (an empty one is the
        // conversion error).
        const IXMLNodePtr cobr = FilhoDocumento(FilhoDocumento(FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte"), "infCTeNorm"), "cobr");
        if (const IXMLNodePtr fat = FilhoDocumento(cobr, "fat")) titulo(ValorDocumentoExigido(TextoFilhoDocumento(fat, "vOrig")), NumeroNota, emissao, 0);
        RxMTitulos.First();
        return;
    }
    // The carrier's rule: nobody changes these titles.
    TitulosEditaveis(*this, false);
    for (const TParcelaFrete& p : ParcelasRegraTransportadora(Q_VerificaTransportadora, ValorDocumentoExigido(ValorTotal)))
        titulo(p.Valor, NumeroNota, emissao.addDays(p.DiasVencimento), p.Aprovado ? 1 : 0);
    RxMTitulos.First();
}

void TF_Nota_Entrada_DE_PARA_Produtos::sbInserirTituloClick(TObject*)
{
    if (TipoDocumento != QLatin1String("CTe")) return;
    InsereTituloCTe(FornecedorEmitente, L_Remetente->Caption());
}

// ---- the mapping ------------------------------------------------------------------------------------

namespace {
// The PARA column of a DE value in the category's mapping `q`, of the company where the
// statement names one; empty when the category maps nothing.
QString ParaDaCategoria(TQuery& q, const char* de, const QString& valorDe, const char* coluna, const Variant& categoria, double empresa)
{
    q.Close();
    q.ParamByName(QString::fromLatin1(de)).AsString(valorDe);
    for (const char* nome : {"SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_CATEGORIA_ENTRADA"})
        if (q.Params.FindParam(QString::fromLatin1(nome))) q.ParamByName(QString::fromLatin1(nome)).Value(categoria);
    if (q.Params.FindParam(QStringLiteral("CODIGO_EMPRESA"))) q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    q.Open();
    return q.IsEmpty() ? QString() : TextoCampo(q, QString::fromLatin1(coluna));
}

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::LinhaCTe(const QString& descricao, const QString& valorTexto, const IXMLNodePtr& imp, const QString& cfopDe)
{
    const Variant cat(ValorDocumento(FSeqCategoriaEntrada.ToString(), 0));
    const double valor = ValorDocumentoExigido(valorTexto);
    auto campo = [this](const char* n) -> TField& { return RxMemoryData.FieldByName(QString::fromLatin1(n)); };
    RxMemoryData.Append();
    campo("ProdutoDe").AsString(QString());
    campo("ProdutoDescricao").AsString(descricao);
    campo("ProdutoUnitario").AsFloat(valor);
    campo("ProdutoValor").AsFloat(valor);
    campo("ProdutoQtde").AsFloat(1);
    Q_BuscaParametroImport.Close();
    Q_BuscaParametroImport.ParamByName(QStringLiteral("P_SEQUENCIAL_CATEGORIA")).Value(cat);
    Q_BuscaParametroImport.ParamByName(QStringLiteral("P_MATERIAL")).AsString(descricao);
    Q_BuscaParametroImport.Open();
    auto para = [&](TQuery& q, const char* de, const QString& valorDe, const char* coluna) {
        return ParaDaCategoria(q, de, valorDe, coluna, cat, CodigoEmpresa);
    };
    const IXMLNodePtr icms = FilhoDocumento(imp, "ICMS");
    if (!Q_BuscaParametroImport.IsEmpty()) {
        // The parameter's material and taxes; the document's ICMS bases and values stay off the row.
        TQuery& p = Q_BuscaParametroImport;
        campo("UnidadeMedida").AsString(TextoCampo(p, QStringLiteral("UNIDADE_MEDIDA")));
        campo("ProdutoPara").AsString(TextoCampo(p, QStringLiteral("CODIGO_MATERIAL")));
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        campo("DescricaoProdutoPara").AsString(TextoCampo(p, QStringLiteral("MATERIAL_DESCRICAO_DE")));
        campo("IcmsPara").AsString(TextoCampo(p, QStringLiteral("CST_ICMS")));
        campo("IpiPara").AsString(TextoCampo(p, QStringLiteral("CST_IPI")));
        campo("CofinsPara").AsString(TextoCampo(p, QStringLiteral("CST_PIS_COFINS")));
        campo("AliquotaIPI").AsFloat(NumeroCampo(p, QStringLiteral("ALIQUOTA_IPI")));
        campo("AliquotaPis").AsFloat(NumeroCampo(p, QStringLiteral("ALIQUOTA_PIS")));
        campo("AliquotaCofins").AsFloat(NumeroCampo(p, QStringLiteral("ALIQUOTA_COFINS")));
        campo("AliquotaIcms").AsFloat(NumeroCampo(p, QStringLiteral("ALIQUOTA_ICMS")));
        campo("CfopDe").AsString(cfopDe);
        campo("CfopPara").AsString(para(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_DE", cfopDe, "CODIGO_NATUREZA_OPERACAO_PARA"));
        LeIcmsCTe(icms, AliquotaICMS, CstICMS, ValorICMSST, ValorICMS, BaseICMSST, BaseICMS, AliquotaICMSST);
        campo("IcmsDe").AsString(CodigoMostrado(CstICMS));
        const QString st = para(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "CODIGO_ST_PARA");
        if (!Q_STIcmsPara.IsEmpty()) campo("IcmsPara").AsString(st);
    } else {
        // The user maps the line; the save teaches the category its description. The
        // parameter query keeps the line's key for that.
        Q_parametros_cte.Close();
        Q_parametros_cte.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(cat);
        Q_parametros_cte.ParamByName(QStringLiteral("MATERIAL_DESCRICAO_DE")).AsString(descricao);
        for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(c).Clear();
        campo("CfopDe").AsString(cfopDe);
        LeIcmsCTe(icms, AliquotaICMS, CstICMS, ValorICMSST, ValorICMS, BaseICMSST, BaseICMS, AliquotaICMSST);
        campo("IcmsDe").AsString(CodigoMostrado(CstICMS));
        campo("CfopPara").AsString(para(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_DE", cfopDe, "CODIGO_NATUREZA_OPERACAO_PARA"));
        campo("IcmsPara").AsString(para(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "CODIGO_ST_PARA"));
        // A CT-e carries no IPI: every such line is "053", shown and looked up so.
        AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
        CstIPI = QStringLiteral("053");
        campo("IpiDe").AsString(CodigoMostrado(CstIPI));
        const QString ipi = para(Q_IPIPara, "CODIGO_SITUACAO_IPI_DE", CodigoIpiDe(CstIPI), "CODIGO_SITUACAO_IPI_PARA");
        if (!Q_IPIPara.IsEmpty()) campo("IpiPara").AsString(ipi);
        CstCOFINS.clear();
        CstPIS.clear();
        campo("CofinsDe").AsString(QString());
        campo("CofinsPara").AsString(QString());
        for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"}) campo(c).AsFloat(0);
        EscreveValoresIcmsIpiDocumento();
        for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(c).AsFloat(0);
        campo("UnidadeMedida").Clear();
    }
    RxMemoryData.Post();
}

bool TF_Nota_Entrada_DE_PARA_Produtos::IniciaMapeamento(Variant& categoria)
{
    CodigoEmpresa = EmpresaDadosXml();
    categoria = Variant(ValorDocumento(FSeqCategoriaEntrada.ToString(), 0));
    // The field checks run on every code written: an unknown PARA code stops the mapping with its
    // message. Rows are appended in the document's order: the loading sorted the table while it
    // was empty, and that order is not kept for the rows added here.
    RxMemoryData.SortOnFields(QString());
    return true;
}

bool TF_Nota_Entrada_DE_PARA_Produtos::MapeiaComoCTe() const { return TipoDocumento == QLatin1String("CTe"); }

void TF_Nota_Entrada_DE_PARA_Produtos::MapeiaCTe(const Variant&)
{
    const IXMLNodePtr inf = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte");
    const IXMLNodePtr vPrest = FilhoDocumento(inf, "vPrest");
    const IXMLNodePtr imp = FilhoDocumento(inf, "imp");
    const QString cfop = TextoFilhoDocumento(FilhoDocumento(inf, "ide"), "CFOP");
    bool algum = false;
    for (IXMLNodePtr c = FilhoDocumento(vPrest, "Comp"); c; c = c->NextSibling()) {
        if (c->LocalName() != QLatin1String("Comp")) continue;
        algum = true;
        LinhaCTe(TextoFilhoDocumento(c, "xNome"), TextoFilhoDocumento(c, "vComp"), imp, cfop);
    }
    if (!algum) LinhaCTe(QStringLiteral("FRETE"), TextoFilhoDocumento(vPrest, "vTPrest"), imp, cfop);
    RxMemoryData.First();
}

std::vector<IXMLNodePtr> TF_Nota_Entrada_DE_PARA_Produtos::ItensNFe()
{
    std::vector<IXMLNodePtr> itens;
    const IXMLNodePtr infNFe = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "NFe"), "infNFe");
    for (IXMLNodePtr det = FilhoDocumento(infNFe, "det"); det; det = det->NextSibling())
        if (det->LocalName() == QLatin1String("det")) itens.push_back(det);
    return itens;
}

void TF_Nota_Entrada_DE_PARA_Produtos::MapeiaItemNFe(const IXMLNodePtr& det, const Variant& cat)
{
    auto campo = [this](const char* n) -> TField& { return RxMemoryData.FieldByName(QString::fromLatin1(n)); };
    auto para = [&](TQuery& q, const char* de, const QString& valorDe, const char* coluna) {
        return ParaDaCategoria(q, de, valorDe, coluna, cat, CodigoEmpresa);
    };
    const IXMLNodePtr prod = FilhoDocumento(det, "prod");
    const IXMLNodePtr imposto = FilhoDocumento(det, "imposto");
    // 1. The texts as the document writes them; the description as this form has always read
    // it, through the single-byte code page taken as UTF-8: a letter outside ASCII shows as
    // U+FFFD.
    RxMemoryData.Append();
    campo("ProdutoDe").AsString(TextoFilhoDocumento(prod, "cProd"));
    campo("ProdutoDescricao").AsString(QString::fromUtf8(TextoFilhoDocumento(prod, "xProd").toLatin1()));
    campo("ProdutoQtde").AsFloat(ValorDocumentoExigido(TextoFilhoDocumento(prod, "qCom")));
    campo("UnidadeMedida").AsString(TextoFilhoDocumento(prod, "uCom"));
    campo("ProdutoUnitario").AsFloat(ValorDocumentoExigido(TextoFilhoDocumento(prod, "vUnCom")));
    campo("ProdutoValor").AsFloat(ValorDocumentoExigido(TextoFilhoDocumento(prod, "vProd")));
    const QString cfop = TextoFilhoDocumento(prod, "CFOP");
    campo("CfopDe").AsString(cfop);
    // 2. The supplier's material.
    Q_MaterialFornecedor.Close();
    Q_MaterialFornecedor.ParamByName(QStringLiteral("CGC")).AsString(CNPJEmitente);
    Q_MaterialFornecedor.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(TextoFilhoDocumento(prod, "cProd"));
    Q_MaterialFornecedor.Open();
    if (!Q_MaterialFornecedor.IsEmpty()) {
        campo("ProdutoPara").AsString(TextoCampo(Q_MaterialFornecedor, QStringLiteral("CODIGO_MATERIAL")));
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    } else {
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(c).Clear();
    }
    // 3.-6.
    campo("CfopPara").AsString(para(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_DE", cfop, "CODIGO_NATUREZA_OPERACAO_PARA"));
    LeIcmsItemNFe(FilhoDocumento(imposto, "ICMS"), AliquotaICMS, CstICMS, AliquotaICMSReducaoST, AliquotaICMSReducao, ValorICMSST, ValorICMS,
                  BaseICMSST, BaseICMS, AliquotaICMSST);
    campo("IcmsDe").AsString(CodigoMostrado(CstICMS));
    campo("IcmsPara").AsString(para(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "CODIGO_ST_PARA"));
    LeIpiItemNFe(FilhoDocumento(imposto, "IPI"), AliquotaIPI, CstIPI, ValorIPI, BaseIPI);
    campo("IpiDe").AsString(CodigoMostrado(CstIPI));
    campo("IpiPara").AsString(para(Q_IPIPara, "CODIGO_SITUACAO_IPI_DE", CodigoIpiDe(CstIPI), "CODIGO_SITUACAO_IPI_PARA"));
    LeCofinsItemNFe(FilhoDocumento(imposto, "COFINS"), AliquotaCOFINS, CstCOFINS, ValorCOFINS, BaseCOFINS);
    campo("CofinsDe").AsString(CodigoMostrado(CstCOFINS));
    LePisItemNFe(FilhoDocumento(imposto, "PIS"), AliquotaPIS, CstPIS, ValorPIS, BasePIS);
    campo("CofinsDe").AsString(CodigoMostrado(CstPIS));
    // The rates, bases and values each group gives; one it does not give stays empty.
    EscreveValoresPisCofinsDocumento();
    campo("CofinsPara").AsString(para(Q_PISCofinsPara, "CODIGO_ST_PIS_COFINS_DE", CstCOFINS, "CODIGO_ST_PIS_COFINS_PARA"));
    // 7. The ICMS and IPI rates, bases and values (no base reduction).
    EscreveValoresIcmsIpiDocumento();
    // 8. Freight, discount and other expenses of the line.
    for (auto [elemento, nome] : {std::pair{"vFrete", "ValorFrete"}, std::pair{"vDesc", "DescontoItem"}, std::pair{"vOutro", "DespesasAcessorias"}}) {
        const QString v = TextoFilhoDocumento(prod, elemento);
        if (!v.isEmpty()) campo(nome).AsFloat(ValorDocumentoExigido(v));
    }
    campo("UnidadeMedida").AsString(TextoFilhoDocumento(prod, "uCom"));
    RxMemoryData.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::ConcluiMapeamentoNFe() { RxMemoryData.First(); }
