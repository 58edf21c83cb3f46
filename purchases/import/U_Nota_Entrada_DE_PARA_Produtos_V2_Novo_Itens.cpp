// The item grid of the NF-e 3.10 / CT-e 2.00 import form: the look-ups of its PARA columns
// and of the orders, distribution and titles, the checks of the company's codes with the
// rate columns they open or close, and the item's material, units and quantities.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The listed orders as bound values.
std::vector<Variant> ComoValores(const QStringList& ordens)
{
    // Order and count follow the input, and only surrounding spaces are dropped. An empty list
    // gives an empty vector, which the material look-up tests before it binds ORDENS.
    std::vector<Variant> v;
    for (const QString& o : ordens) v.emplace_back(o.trimmed());
    return v;
}
} // namespace

// Wires the grid in two layers. Column properties answer what the user does in a cell; the field
// events of RxMemoryData also answer values the code writes, so picking a code in a look-up and
// typing it end in the same handlers. The base class events of the item columns are attached by
// the two Liga helpers.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosItens()
{
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    LigaPesquisasColunasItens(*this);
    // F3 is the click key of the material and tax-code look-ups only.
    for (const char* c : {"UnidadeMaterial", "CodigoAlmoxarifado"}) v->GetColumnByFieldName(QString::fromLatin1(c))->Properties.ClickKey = 0;
    v->GetColumnByFieldName(QStringLiteral("ProdutoPara"))->Properties.OnValidate = [this](TObject* s, Variant& d, QString& e, bool& r) {
        cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(s, d, e, r);
    };
    LigaChecagensItensImportacao(*this);
    // The material's own check, and the rate columns each PARA situation opens.
    auto campo = [this](const char* n) -> TField& { return RxMemoryData.FieldByName(QString::fromLatin1(n)); };
    // The handlers hold this form by pointer, so they are valid only while it lives. ProdutoPara
    // has two events: the check accepts any code, and the change event does the work of reading
    // the material.
    campo("ProdutoPara").OnValidate = [this](TField* f) { RxMemoryDataProdutoParaValidate(f); };
    campo("ProdutoPara").OnChange = [this](TField* f) { rxmDataProdutoChange(f); };
    campo("IcmsPara").OnChange = [this](TField* f) { RxMemoryDataIcmsParaChange(f); };
    campo("IpiPara").OnChange = [this](TField* f) { RxMemoryDataIpiParaChange(f); };
    campo("CofinsPara").OnChange = [this](TField* f) { RxMemoryDataCofinsParaChange(f); };
}

// ---- look-ups -----------------------------------------------------------------------------------

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PesquisaCampo(int indice)
{
    // Only indices 8 and 9 are answered here, since both depend on the current row of
    // RxMDistribuicaoCusto; the remaining ones go to the base class at the end. The statement
    // names the material three times, so the same value is bound under three parameters.
    if (indice == 8) {
        // The accounts that apply to the distribution row's material.
        const Variant mat(ValorDocumento(TextoCampo(RxMDistribuicaoCusto, QStringLiteral("ProdutoPara")), 0));
        return AbrePesquisa(ImportacaoV2SQL::PesquisaContaContabil(), 2,
                            {{QStringLiteral("CODIGO_MATERIAL"), mat}, {QStringLiteral("CODIGO_MATERIAL2"), mat}, {QStringLiteral("CODIGO_MATERIAL3"), mat}});
    }
    if (indice == 9) {
        // The user's cost objects; only those of the row's account when it has several.
        ReabreConsulta(Q_ContaContabil, {{"codigo_empresa", Variant(CodigoEmpresa)},
                                         {"codigo_empresa2", Variant(CodigoEmpresa)},
                                         {"codigo_empenho", Variant(NumeroCampo(RxMDistribuicaoCusto, QStringLiteral("CodigoContaContabil")))}});
        // The flag must reach both the statement and the binding, because the account parameter is
        // bound only when it is true. With POSSUI_OBJETO_CUSTO at 2 the list is restricted to the
        // account; at 1 or 0 nothing is bound and the list is not narrowed by account.
        const bool daConta = NumeroCampo(Q_ContaContabil, QStringLiteral("POSSUI_OBJETO_CUSTO")) > 1;
        TVinculosPesquisa v;
        if (daConta) v.emplace_back(QStringLiteral("CODIGO_CONTA_CONTABIL"), Variant(NumeroCampo(Q_ContaContabil, QStringLiteral("CODIGO_CONTA_CONTABIL"))));
        return AbrePesquisa(ImportacaoV2SQL::PesquisaObjetoCusto(daConta), 2, v);
    }
    return TF_Importacao_DE_PARA::PesquisaCampo(indice);
}

// Returns the CFOP list and, through tipoNatureza, the value its TIPO_NATUREZA parameter needs.
// When a rule applies, tipoNatureza is left as the caller passed it, so callers bind it only while
// ExisteRegraNFE is false.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::SqlPesquisaCfop(QString& tipoNatureza)
{
    // The supplier as the CFOP rule reads it (its state decides the DE/FE list).
    auto f = Consulta(ImportacaoSQL::UfFornecedor(), {{"CGC", Variant(CNPJEmitente)}});
    // Stored before defineRegraCFOP runs, since the rule reads the supplier from here; an issuer
    // with no supplier record counts as 0.
    fornecedorCfop_ = f->IsEmpty() ? 0 : NumeroCampo(*f, QStringLiteral("CODIGO_FORNECEDOR"));
    const QString ufFornecedor = TextoCampo(*f, QStringLiteral("UF"));
    defineRegraCFOP();
    if (ExisteRegraNFE) return SQLRegraCFOPNFE;
    auto e = Consulta(ImportacaoSQL::UfEmpresa(), {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    // Equal states give DE and different ones FE: a supplier in SP selling to a company in SP
    // lists DE, one in MG lists FE.
    tipoNatureza = ufFornecedor == TextoCampo(*e, QStringLiteral("UF")) ? QStringLiteral("DE") : QStringLiteral("FE");
    return ImportacaoSQL::PesquisaCfopEscopo(true);
}

// Serves two moments. The save walks the rows and tests the CfopPara already stored in each;
// RecusaCfopPara tests a code that has not reached the row, handed over in cfopEmTeste_, which
// wins whenever it is not empty.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ValidaCfopParaPorOrigem()
{
    const QString para = cfopEmTeste_.isEmpty() ? TextoCampo(RxMemoryData, QStringLiteral("CfopPara")) : cfopEmTeste_;
    const QString motivo = MotivoCfopForaDaOrigem(TextoCampo(RxMemoryData, QStringLiteral("CfopDe")), para);
    if (motivo.isEmpty()) return;
    // The code and the reason are joined with nothing between them, so any space or punctuation
    // has to come with the reason itself.
    Recusa(QStringLiteral("O CFOP informado ") + para + motivo, mtWarning);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1EditKeyDown(TcxCustomGridTableView*, TcxGridColumn* AItem,
                                                                                   TcxGridInplaceEdit*, Word& Key, TShiftState)
{
    // F3 opens the focused column's look-up once: here for an NF-e whose taxes are the
    // user's, by the column's own click key otherwise.
    if (Key != VK_F3 || TipoDocumento != QLatin1String("NFe") || vImpostoEntradaAutomatico || !AItem) return;
    // Columns without a button or a handler leave Key as it came, so the key goes on to the grid's
    // normal handling.
    if (AItem->Properties.Kind != ceButtonEdit || !AItem->Properties.OnButtonClick) return;
    // Cleared before the look-up opens, so that the column's own click key does not open it a
    // second time when the handler returns.
    Key = 0;
    AItem->Properties.OnButtonClick(AItem, 0);
}

// Common path of the four tax-code buttons: look up, then write and post in one go. Cancelling the
// look-up returns an empty code and leaves the row untouched, not even in edit.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::EscolheCodigoTributario(int indice, const char* campo)
{
    // With automatic taxes the click ends here, before any look-up opens, so the calculated codes
    // cannot be replaced by hand.
    if (vImpostoEntradaAutomatico) Abort();
    if (RxMemoryData.IsEmpty()) return;
    const QString codigo = PesquisaCampo(indice);
    if (codigo.isEmpty()) return;
    RxMemoryData.Edit();
    // For ICMS, IPI and Pis/Cofins this write also runs the field's change event, which decides
    // whether the matching rate column can be edited. It therefore has to happen while the row is
    // in edit.
    RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsString(codigo);
    RxMemoryData.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1CfopParaPropertiesButtonClick(TObject*, int)
{
    // The index chooses the look-up and the name chooses the field that receives its result, so
    // the pair must stay matched: 1 CFOP, 2 ICMS, 3 IPI, 4 Pis/Cofins.
    EscolheCodigoTributario(1, "CfopPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1IcmsParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoTributario(2, "IcmsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1IpiParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoTributario(3, "IpiPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1CofinsParaPropertiesButtonClick(TObject*, int)
{
    EscolheCodigoTributario(4, "CofinsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString almoxarifado = PesquisaCampo(5);
    if (almoxarifado.isEmpty()) return;
    RxMemoryData.Edit();
    // The row stays in edit after this, unlike the tax codes. ConfereMapeamento posts a row still
    // being edited before it checks anything.
    RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(ValorDocumento(almoxarifado, 0));
}

// ---- the PARA checks -----------------------------------------------------------------------------

std::function<bool(const QString&)> TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ConferenciaCfopPara()
{
    // The supplier is read for the rule also before the load completed.
    QString tipoNatureza;
    // The list is built once and the returned function is run for each code, so checking many rows
    // does not repeat the supplier and company queries. The text and tipoNatureza are copied into
    // the function, which stays usable after this method returns.
    const QString lista = SqlPesquisaCfop(tipoNatureza);
    return [this, lista, tipoNatureza](const QString& cfop) {
        auto q = std::make_unique<TQuery>(kDataBase);
        q->SQL.Text(lista + ImportacaoV2SQL::CheckCfop());
        q->ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(cfop);
        // ExisteRegraNFE is read when the check runs, while the list was fixed when the function
        // was made. The two must describe the same rule, so a function made before the supplier or
        // the rule changes has to be replaced by a new one.
        if (!ExisteRegraNFE) q->ParamByName(QStringLiteral("TIPO_NATUREZA")).AsString(tipoNatureza);
        q->Open();
        return !q->IsEmpty();
    };
}

// Gives the most specific refusal available: if the code clashes with the origin CFOP,
// ValidaCfopParaPorOrigem refuses first with its reason; otherwise the general message follows.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RecusaCfopPara(const QString& cfop)
{
    // The origin's own message first, on the value being checked (not yet in the row).
    cfopEmTeste_ = cfop;
    // Clears the code under test even when the refusal leaves by exception. Left behind, it would
    // be tested in place of each row's own CfopPara on the next save.
    struct Volta {
        QString& v;
        ~Volta() { v.clear(); }
    } volta{cfopEmTeste_};
    ValidaCfopParaPorOrigem();
    Recusa(QStringLiteral("CFOP Inválido, ou não cadastrado!"), mtWarning);
}

// Opens or closes rate columns for the current situation. Closing also sets the row's rates to 0,
// so a rate typed earlier does not survive a change to an untaxed situation; opening keeps the
// value. A row put in edit here is not posted here.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AbreAliquotas(std::initializer_list<const char*> colunas, bool editavel)
{
    for (const char* c : colunas) {
        if (!editavel && !RxMemoryData.IsEmpty()) {
            if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
            RxMemoryData.FieldByName(QString::fromLatin1(c)).AsFloat(0);
        }
        // Editing is a property of the column, not of the row, so the last situation handled
        // decides it for the whole grid.
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(c))->Options.Editing = editavel;
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaChange(TField* Sender)
{
    // An NF-e keeps the document's rate; a CT-e's rate is typed only for a taxed situation.
    if (TipoDocumento != QLatin1String("CTe")) {
        // Only the column is locked; the rate is not zeroed, as AbreAliquotas would do, because it
        // came from the document.
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("AliquotaIcms"))->Options.Editing = false;
        return;
    }
    auto q = Consulta(ImportacaoV2SQL::TipoTributacaoIcms(), {{"CODIGO_SITUACAO_TRIBUTARIA", Variant(Sender->AsString())}});
    // Type 1 leaves the rate open for typing; any other type sets it to 0 and locks the column.
    AbreAliquotas({"AliquotaIcms"}, TextoCampo(*q, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == QLatin1String("1"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaChange(TField* Sender)
{
    // With Confere off, neither the code is checked nor the column changed, unlike the ICMS and
    // Pis/Cofins handlers, which do not look at it.
    if (!Confere) return;
    auto q = Consulta(ImportacaoV2SQL::TipoTributacaoIpi(), {{"codigo_situacao_ipi", Variant(Sender->AsString())}});
    // Runs before the document type is looked at, so an unknown code is refused on an NF-e too. An
    // empty code passes here and is refused by ConfereMapeamento when the invoice is saved.
    if (!Sender->AsString().isEmpty() && q->IsEmpty()) Recusa(QStringLiteral("IPI inválido."), QStringLiteral("IPI"));
    if (TipoDocumento != QLatin1String("CTe")) {
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("AliquotaIPI"))->Options.Editing = false;
        return;
    }
    AbreAliquotas({"AliquotaIPI"}, TextoCampo(*q, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == QLatin1String("1"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange(TField* Sender)
{
    if (TipoDocumento != QLatin1String("CTe")) {
        for (const char* c : {"AliquotaCofins", "AliquotaPis"})
            cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(c))->Options.Editing = false;
        return;
    }
    auto q = Consulta(ImportacaoV2SQL::TipoTributacaoPisCofins(), {{"CODIGO_SITUACAO_PIS_COFINS", Variant(Sender->AsString())}});
    // One situation code governs both contributions, so the two rates open, close and go to 0
    // together.
    AbreAliquotas({"AliquotaCofins", "AliquotaPis"}, TextoCampo(*q, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == QLatin1String("1"));
}

// ---- the item's material, units and quantities ------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataProdutoParaValidate(TField*)
{
    // The typed material is checked by the grid (AtualizaMateriaisItens) and completed by
    // its change event; the field itself takes any code.
}

// Reads the material's name and units for the given unit. On false the three output texts are left
// unchanged, so callers must not use them.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeMaterial(const QString& produto, const QString& unidade, QString& nome,
                                                          QString& principal, QString& compra)
{
    auto m = Consulta(ImportacaoV2SQL::Material(),
                        {{"UNIDADE", Variant(unidade)}, {"UNIDADE2", Variant(unidade)}, {"CODIGO_MATERIAL", Variant(ValorDocumento(produto, 0))}});
    if (m->IsEmpty()) return false;
    nome = TextoCampo(*m, QStringLiteral("NOME"));
    principal = TextoCampo(*m, QStringLiteral("UNIDADE_MEDIDA_PRINCIPAL"));
    compra = TextoCampo(*m, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    return true;
}

// Ends in one of two ways. An automatic import has nobody to answer a message, so it throws and
// stops the caller; otherwise the user is told, the material is cleared from the row and the
// caller carries on.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MaterialRecusado()
{
    const QString texto = nNF + QStringLiteral(" - Material não existe ou está bloqueado!");
    if (ImportacaoAutomatica) throw Exception(texto);
    MessageBox(texto, QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
    // The row stays where it is: a write in progress posts it, a walk over the rows posts it here.
    const bool porAqui = RxMemoryData.State() == dsBrowse;
    if (porAqui) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).Clear();
    RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).Clear();
    if (porAqui) RxMemoryData.Post();
}

// Only the first record counts, and when none is found both results are 0. The flag tabela affects
// the first read alone: the change event passes false, the walk over all rows true.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AlmoxarifadoDoItem(const QString& produto, bool tabela, double& aplicacao, double& almoxarifado)
{
    auto q = AbreAlmoxarifadoItem(produto, tabela);
    // The stock fall-back is taken only when no purchase order is listed. With orders listed, an
    // empty answer stands and the item gets warehouse 0.
    if (q->IsEmpty() && OrdensListadas().isEmpty()) {
        const Variant material(ValorDocumento(produto, 0));
        const Variant empresa(CodigoEmpresa);
        // The fall-back reads the view in every case.
        q = Consulta(ImportacaoSQL::AlmoxarifadoEstoque(),
                       {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPRESA2", empresa}, {"CODIGO_MATERIAL", material}});
    }
    q->First();
    aplicacao = q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("APLICACAO_DIRETA"));
    almoxarifado = q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("CODIGO_ALMOXARIFADO"));
}

// Shared by the change event and the walk over the rows. It does not post the row, so its callers
// finish the writing and post.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CompletaMaterialDaLinha(const QString& produto, const QString& nome, const QString& principal,
                                                                       const QString& compra)
{
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("DescricaoProdutoPara")).AsString(nome);
    RxMemoryData.FieldByName(QStringLiteral("UnidadeEstoque")).AsString(principal);
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(compra);
    // This factor is for the material's purchase unit; both callers ask again with the document's
    // unit once the row is posted.
    if (!produto.isEmpty() && !compra.isEmpty()) AtualizaFatorConversao(produto, compra);
    verificaOrdemCompraDireta();
}

// Completes the row whenever ProdutoPara changes, by typing or by look-up. The order matters: the
// material is confirmed before any column is filled, and the row is posted before the last
// conversion factor is worked out.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rxmDataProdutoChange(TField* Sender)
{
    const QString produto = Sender->AsString();
    // Also covers MaterialRecusado clearing the field: the empty value leaves at once, so one
    // refusal does not lead to another.
    if (produto.isEmpty()) return;
    // 1. The document's unit.
    const QString unidadeDoc = TextoCampo(RxMemoryData, QStringLiteral("UnidadeMedida"));
    QString nome, principal, compra;
    // 2. The material, or its refusal.
    if (!LeMaterial(produto, unidadeDoc, nome, principal, compra)) {
        MaterialRecusado();
        return;
    }
    // 3., 4.
    CompletaMaterialDaLinha(produto, nome, principal, compra);
    // 5. The warehouse and direct application.
    double aplicacao = 0, almoxarifado = 0;
    AlmoxarifadoDoItem(produto, false, aplicacao, almoxarifado);
    // The state is tested again because the calls above can post the row;
    // RxMemoryDataFatorConversaoChange, for one, ends with a post. Writing to a row no longer in
    // edit would fail.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(almoxarifado);
    RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(static_cast<int>(aplicacao));
    // 6. The row posted and its conversion factor.
    if (RxMemoryData.State() != dsBrowse) RxMemoryData.Post();
    AtualizaFatorConversao(produto, unidadeDoc);
}

// Repeats for every row what rxmDataProdutoChange does for one, since units, warehouse and orders
// may have changed since the rows were filled. In an automatic import the first row refused ends
// the walk by exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaMateriaisItens()
{
    // 1. Nothing to refresh without a mapped row.
    if (RxMemoryData.IsEmpty() || TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")).isEmpty()) return;
    const int atual = RxMemoryData.RecNo();
    // 2. Every row read again: one without a material is no material either, and says so.
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        const QString produto = TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara"));
        // The position is kept because the work on a row posts it and runs other routines that can
        // move the cursor. It is put back before Next on both paths; otherwise rows could be
        // skipped or visited twice.
        const int linha = RxMemoryData.RecNo();
        const QString unidadeDoc = TextoCampo(RxMemoryData, QStringLiteral("UnidadeMedida"));
        QString nome, principal, compra;
        if (!LeMaterial(produto, unidadeDoc, nome, principal, compra)) {
            MaterialRecusado();
            RxMemoryData.RecNo(linha);
            continue;
        }
        CompletaMaterialDaLinha(produto, nome, principal, compra);
        double aplicacao = 0, almoxarifado = 0;
        AlmoxarifadoDoItem(produto, true, aplicacao, almoxarifado);
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        RxMemoryData.FieldByName(QStringLiteral("CodigoAlmoxarifado")).AsFloat(almoxarifado);
        RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(static_cast<int>(aplicacao));
        if (RxMemoryData.State() != dsBrowse) RxMemoryData.Post();
        AtualizaFatorConversao(produto, unidadeDoc);
        // A direct-application item takes its cost distribution from the purchase orders.
        if (aplicacao == 1 && !RxMemoryOrdemCompra.IsEmpty()) CarregaDistribuicaoOrdemCompra(produto);
        RxMemoryData.RecNo(linha);
    }
    // 3. Back on the row the user was on.
    RxMemoryData.RecNo(atual);
}

// A new factor recalculates the quantities: QuantidadeCompra repeats the document's quantity, and
// QuantidadeConvertida is that quantity in the stock unit. A null factor leaves both as they were.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataFatorConversaoChange(TField* Sender)
{
    if (Sender->IsNull()) return;
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    const double qtde = NumeroCampo(RxMemoryData, QStringLiteral("ProdutoQtde"));
    RxMemoryData.FieldByName(QStringLiteral("QuantidadeCompra")).AsFloat(qtde);
    RxMemoryData.FieldByName(QStringLiteral("QuantidadeConvertida")).AsFloat(QuantidadeNaUnidadeEstoque(Sender->AsFloat(), qtde));
    if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString unidade = PesquisaCampo(7);
    if (unidade.isEmpty()) return;
    RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMaterial")).AsString(unidade);
    const QString produto = TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara"));
    // The unit is written before the factor is asked for, and the state is tested before the final
    // post because the factor's update may already have posted the row.
    if (!produto.isEmpty()) AtualizaFatorConversao(produto, unidade);
    if (RxMemoryData.State() == dsEdit || RxMemoryData.State() == dsInsert) RxMemoryData.Post();
}

// Picks the material by look-up and settles whether it is of direct application, which then
// decides whether the orders' cost distribution is loaded.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesButtonClick(TObject*, int)
{
    if (RxMemoryData.IsEmpty()) return;
    const QString codigo = PesquisaCampo(0);
    if (codigo.isEmpty()) return;
    // 1. The chosen material written.
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    // This write runs rxmDataProdutoChange, which fills the description, units and warehouse and
    // posts the row. That is why the state is tested again before AplicacaoDireta is written
    // below.
    RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(codigo);
    // 2. Its direct application.
    auto a = Consulta(ImportacaoSQL::AplicacaoDireta(), {{"CODIGO_MATERIAL", Variant(ValorDocumento(codigo, 0))}});
    int direta = static_cast<int>(NumeroCampo(*a, QStringLiteral("APLICACAO_DIRETA")));
    // 3. A request of direct application behind one of the supplier's listed orders.
    const std::vector<Variant> ordens = ComoValores(OrdensListadas());
    // The requests are searched only if the material is not already of direct application and
    // there are orders to search. One matching request is enough: a material marked 0 becomes 1
    // for this item.
    if (direta == 0 && !RxMemoryOrdemCompra.IsEmpty() && !ordens.empty()) {
        auto s = std::make_unique<TQuery>(kDataBase);
        s->SQL.Text(ImportacaoV2SQL::SolicitacaoAplicacaoDireta());
        s->ParamByName(QStringLiteral("ORDENS")).AsList(ordens, ftString);
        s->ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(ValorDocumento(codigo, 0));
        s->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(codFornec);
        s->Open();
        if (!s->IsEmpty()) direta = 1;
    }
    if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    RxMemoryData.FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger(direta);
    if (RxMemoryData.State() != dsBrowse) RxMemoryData.Post();
    // 4. A direct-application material's warehouse by the orders.
    if (direta == 1) {
        // Filled from the listed orders only when empty, so orders already loaded are neither
        // duplicated nor replaced. It has to be ready before CarregaDistribuicaoOrdemCompra uses
        // it.
        if (RxMemoryOrdemCompra.IsEmpty())
            for (const Variant& o : ordens) {
                RxMemoryOrdemCompra.Append();
                RxMemoryOrdemCompra.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString(o.ToString());
                RxMemoryOrdemCompra.Post();
            }
        CarregaDistribuicaoOrdemCompra(codigo);
    }
    // 5. The distribution group as a scroll onto the row shows it.
    RxMemoryDataAfterScroll(&RxMemoryData);
}

// Acts before the typed code reaches the row, so the refresh still sees the old one; the new code
// is handled by rxmDataProdutoChange once written. A blank entry refreshes nothing, and no error
// is reported from here.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(TObject*, Variant& DisplayValue, QString&, bool&)
{
    // A typed material: every row is brought up to date first, then the value is written.
    if (!DisplayValue.IsNullOrEmpty() && !DisplayValue.ToString().trimmed().isEmpty()) AtualizaMateriaisItens();
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade)
{
    // Any value other than 0 means the converted quantity is used as given, and no factor is read.
    if (calcula_qtd != 0) return qtdeConvertida;
    auto q = Consulta(ImportacaoV2SQL::FatorConversaoCompra(), {{"cod_material", Variant(codigoMaterial)}, {"unidade", Variant(unidade)}});
    // The quantity is multiplied by the factor without rounding: 10 boxes with a factor of 12 give
    // 120.
    return produtoQtde * NumeroCampo(*q, QStringLiteral("FATOR_CONVERSAO"));
}
