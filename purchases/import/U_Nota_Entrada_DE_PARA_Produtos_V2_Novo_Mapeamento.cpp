// The entry category of the second import form and the mapping it starts: the document's
// items (an NF-e's det, a CT-e's freight components) become rows of the item table, the
// company's side taken from the category's DE/PARA tables, the supplier's products and the
// CT-e parameters, or from the automatic entry-tax rules when those are in force.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtWidgets/QWidget>

namespace {
// The first column of a look-up's row, or empty when it found none.
QString ValorPara(const TQuery& q, const char* coluna) { return q.IsEmpty() ? QString() : TextoCampo(q, QString::fromLatin1(coluna)); }

// The code a "DE" column shows: the code as read without its "-1".

bool RegraEncontrada(const TRetornaRegra& r) { return !r.empty() && r[0].ToDouble() > 0; }

// Fixed notation keeps a long code readable in the messages: 1234567 stays "1234567", where the
// default format of QString::number would give "1.23457e+06".
QString Inteiro(double v) { return QString::number(v, 'f', 0); }
} // namespace

// ---- the category's look-up, F3 and exit ----------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosCategoria()
{
    // The search button, F3 and leaving the edit all end in edt_CategoriaEntradaExit, so the
    // category is checked and mapped in one place.
    b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
    edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edt_CategoriaEntradaKeyDown(s, k, sh); };
    edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
    // A new date calls just the hint's refresh. The rule look-ups read edt_Data at the moment a
    // row is mapped, so rows already mapped keep the rule found under the earlier date.
    edt_Data->OnChange = [this](TObject*) { AtualizaHintPreenchimento(); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState)
{
    // F3 goes through the button's click, so the sender seen by b_PesquisaClick is the button and
    // its guard lets the call pass.
    if (Key == VK_F3) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick(TObject* Sender)
{
    if (Sender != b_Pesquisa) return;
    const QString escolhida = AbrePesquisa(ImportacaoSQL::PesquisaCategoria());
    if (escolhida.isEmpty()) return;
    edt_CategoriaEntrada->Caption(escolhida);
    // The text was set by code and the focus never left the edit, so the exit handler is called by
    // hand to check the chosen category and start the mapping.
    edt_CategoriaEntradaExit(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(TObject*)
{
    // Runs on leaving the edit and after a search. Whatever the text, the label, hint and tax
    // columns are brought up to date; the mapping needs a category above zero and an old_Categoria
    // still at 0.
    const QString texto = edt_CategoriaEntrada->Text().trimmed();
    // 1. The description of whatever is typed.
    const Variant descricao = texto.isEmpty() ? Variant()
                                              : BuscaValor(QStringLiteral("NORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                                           QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), Variant(texto));
    // An unknown code blanks the label, so the description of the category typed before does not
    // stay beside it.
    lblCategoria->Caption(descricao.IsNull() ? QString() : descricao.ToString());
    // 2. A category typed.
    const double categoria = TextoParaValor(texto, 0);
    if (categoria > 0) {
        // The first confirmed category maps the items once in the life of the form.
        if (old_Categoria == 0) {
            // The opened row is used well after this check: DevolucaoCategoria reads its DEVOLUCAO
            // flag, and the missing-rule messages take the category's description from it.
            ReabreConsulta(q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(categoria)}});
            if (q_CategoriaEntrada.IsEmpty()) {
                // The focus moves before the refusal is given, and just when the form is on screen
                // and the edit can take it.
                if (Widget()->isVisible() && edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
                Recusa(QStringLiteral("Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."));
            }
            // This and old_Categoria must be set before the mapping starts: IniciaMapeamento hands
            // out SeqCategoriaEntrada, and the tax rules are searched with old_Categoria. After a
            // first category 5, typing 7 skips this block and old_Categoria stays 5.
            SetSeqCategoriaEntrada(Variant(categoria));
            old_Categoria = categoria;
            buscaDeParaCategoria();
            // Comes after the mapping because MapeiaItemNFe gathers the orders named by the items
            // in RxMemoryOrdemCompra, and the rebuilding of the memo uses them.
            AtualizaOrdensCompra();
        }
        // Outside the first-time block, so it runs at each exit with a category above zero, not
        // just at the one that maps.
        geraTitulosAutomaticos();
    }
    // 3-5. The hint and the automatic tax columns.
    AtualizaHintPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

// ---- the automatic entry-tax rules ----------------------------------------------------------

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DevolucaoCategoria() const
{
    // Active is tested first so that no field is read from a query not yet opened; until a
    // category has been confirmed the answer is false. The answer decides whether the rules are
    // searched with the customer's or the supplier's tax classification.
    return q_CategoriaEntrada.Active() && !q_CategoriaEntrada.IsEmpty() && NumeroCampo(q_CategoriaEntrada, QStringLiteral("DEVOLUCAO")) == 1;
}

namespace {
// A rule that could not be read: its text in an error box, the window closed, and the mapping
// goes on; a refusal of a field rule (a silent abort) passes unchanged.
const QString kErroICMS = QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r");
const QString kErroIPI = QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \r");
const QString kErroPISCOFINS = QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: \r");

// Wraps one step of a rule, either its search or the writing of its result. Each AplicaRegra
// method calls it twice and keeps the "no rule" test between the two calls, outside the wrapper,
// so that stopping the mapping there is not turned into an error box.
template <typename F>
void PassoDaRegra(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& form, const QString& inicio, F&& passo)
{
    try {
        passo();
    } catch (const EAbort&) {
        // This handler must stand before the one for Exception: EAbort derives from it, and a
        // silent abort would otherwise show a box and let the mapping continue.
        throw;
    } catch (const Exception& e) {
        const QString texto = inicio + e.Message();
        // An automatic import shows no box: the prefixed text travels to the caller as an
        // exception, and the form is not closed here.
        if (ImportacaoAutomatica) throw Exception(texto);
        // The window closes and the mapping goes on with its next step.
        MessageDlg(texto, mtError, mbOK);
        // Control returns normally to the caller after this. A search step that failed therefore
        // leaves its result empty, and the test that follows it decides what happens next.
        form.Close();
    }
}

// No rule applies: the warning, then the mapping stops where it is.
[[noreturn]] void FaltaRegra(const QString& texto) { RecusaImportacao(texto, mtWarning); }

// A rate of a rule goes into the row as the rule holds it; an empty one leaves it empty.
void TaxaDaRegra(TDataSet& t, const char* campo, const Variant& v)
{
    // A rule's rate comes from the database as a number; its text would carry the locale's comma.
    if (v.IsNullOrEmpty()) t.FieldByName(QString::fromLatin1(campo)).Clear();
    else t.FieldByName(QString::fromLatin1(campo)).AsFloat(v.IsNumeric() ? v.ToDouble() : ValorDocumentoExigido(v.ToString()));
}
} // namespace

// Finds the ICMS rule for the current row and writes its CFOP, code and rates there. The caller
// must have the row in edit state and IdClassificacaoFiscal already set for this item, since the
// search reads that member. NF-e items pass true for reducao; CT-e lines pass false and leave
// ReducaoIcms as it was.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicaRegraICMS(bool reducao)
{
    const bool devolucao = DevolucaoCategoria();
    TRetornaRegra r;
    PassoDaRegra(*this, kErroICMS, [&] {
        // In a return category the other party is a customer, so its classification takes the
        // place of the supplier's. The same choice picks the description shown in the message
        // below.
        r = BuscarRegraImpostoEntradaICMS(static_cast<int>(old_Categoria), UF, UfEmpresa, NaturezaEstabelecimento,
                                          devolucao ? EnquadramentoCliente : EnquadramentoFornecedor, IdClassificacaoFiscal, edt_Data->Date());
    });
    // A rule counts as found when its first value, the rule's id, is above zero; an empty answer
    // or an id of 0 stops the mapping here with the search keys in the message. A search that
    // raised and was just shown to the user leaves r empty and ends here too.
    if (!RegraEncontrada(r))
        FaltaRegra(QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: ")
                   + TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) + QStringLiteral(" - ")
                   + TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")) + QStringLiteral("\r") + QStringLiteral(" Categoria: ")
                   + Inteiro(old_Categoria) + QStringLiteral(" - ") + TextoCampo(q_CategoriaEntrada, QStringLiteral("Descrição"))
                   + QStringLiteral("\r") + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r") + QStringLiteral(" UF Destino: ")
                   + UfEmpresa + QStringLiteral("\r") + QStringLiteral(" Natureza: ") + QString::number(NaturezaEstabelecimento)
                   + QStringLiteral("\r") + QStringLiteral(" Enquadramento: ")
                   + (devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao) + QStringLiteral("\r")
                   + QStringLiteral(" Data Entrada: ") + edt_Data->Text());
    PassoDaRegra(*this, kErroICMS, [&] {
        // The id stays in the row, recording which rule gave the values.
        RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")).AsFloat(r[0].ToDouble());
        // The positions are fixed by the order of the search's answer, and each is checked against
        // its size. An answer of 10 values fills the CFOP from r[8] and the code from r[9], while
        // the missing r[10] becomes a null that clears the rate.
        RxMemoryData.FieldByName(QStringLiteral("CfopPara")).AsString(r.size() > 8 ? r[8].ToString() : QString());
        RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(r.size() > 9 ? r[9].ToString() : QString());
        TaxaDaRegra(RxMemoryData, "AliquotaIcms", r.size() > 10 ? r[10] : Variant());
        if (reducao) TaxaDaRegra(RxMemoryData, "ReducaoIcms", r.size() > 11 ? r[11] : Variant());
    });
}

// Same course as the ICMS rule with other keys: the supplier itself (IdEntidade) takes part in the
// search, while the states and the tax classification of the parties do not. It also relies on
// IdClassificacaoFiscal being that of the current item.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicaRegraIPI()
{
    TRetornaRegra r;
    PassoDaRegra(*this, kErroIPI, [&] {
        r = BuscarRegraImpostoEntradaIPI(static_cast<int>(old_Categoria), IdClassificacaoFiscal, static_cast<int>(IdEntidade), edt_Data->Date());
    });
    if (!RegraEncontrada(r))
        FaltaRegra(QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: ")
                   + TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) + QStringLiteral(" - ")
                   + TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")) + QStringLiteral("\r") + QStringLiteral(" Categoria: ")
                   + Inteiro(old_Categoria) + QStringLiteral(" - ") + TextoCampo(q_CategoriaEntrada, QStringLiteral("Descrição"))
                   + QStringLiteral("\r") + QStringLiteral(" Fornecedor: ") + Inteiro(IdEntidade) + QStringLiteral(" - ")
                   + L_Remetente->Caption() + QStringLiteral("\r") + QStringLiteral(" Data Entrada: ") + edt_Data->Text()
                   + QStringLiteral("\r") + QStringLiteral("Classificação Fiscal: ") + QString::number(IdClassificacaoFiscal));
    PassoDaRegra(*this, kErroIPI, [&] {
        RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_IPI")).AsFloat(r[0].ToDouble());
        // The IPI answer is shorter than the ICMS one: the code sits at 5 and the rate at 6, so
        // the positions of the other two rules cannot be reused here.
        RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(r.size() > 5 ? r[5].ToString() : QString());
        TaxaDaRegra(RxMemoryData, "AliquotaIPI", r.size() > 6 ? r[6] : Variant());
    });
}

// One rule serves both taxes: a single code goes to CofinsPara and two rates go to AliquotaPis and
// AliquotaCofins. The search combines the party's classification, chosen as for ICMS, with the
// supplier's id, chosen as for IPI.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicaRegraPISCOFINS()
{
    const bool devolucao = DevolucaoCategoria();
    TRetornaRegra r;
    PassoDaRegra(*this, kErroPISCOFINS, [&] {
        r = BuscarRegraImpostoEntradaPISCOFINS(static_cast<int>(old_Categoria), IdClassificacaoFiscal,
                                               devolucao ? EnquadramentoCliente : EnquadramentoFornecedor, static_cast<int>(IdEntidade),
                                               edt_Data->Date());
    });
    if (!RegraEncontrada(r))
        FaltaRegra(QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r Produto: ")
                   + TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) + QStringLiteral(" - ")
                   + TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")) + QStringLiteral("\r") + QStringLiteral(" Categoria: ")
                   + Inteiro(old_Categoria) + QStringLiteral(" - ") + TextoCampo(q_CategoriaEntrada, QStringLiteral("Descrição"))
                   + QStringLiteral("\r") + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r") + QStringLiteral(" UF Destino: ")
                   + UfEmpresa + QStringLiteral("\r") + QStringLiteral(" Natureza: ") + QString::number(NaturezaEstabelecimento)
                   + QStringLiteral("\r") + QStringLiteral(" Enquadramento: ")
                   + (devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao));
    PassoDaRegra(*this, kErroPISCOFINS, [&] {
        RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS")).AsFloat(r[0].ToDouble());
        RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(r.size() > 8 ? r[8].ToString() : QString());
        // PIS stands before COFINS in the answer, at 9 and 10, although the shared code column is
        // named after COFINS.
        TaxaDaRegra(RxMemoryData, "AliquotaPis", r.size() > 9 ? r[9] : Variant());
        TaxaDaRegra(RxMemoryData, "AliquotaCofins", r.size() > 10 ? r[10] : Variant());
    });
}

// ---- the mapping -------------------------------------------------------------------------------

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::IniciaMapeamento(Variant& categoria)
{
    // The edit decides whether there is anything to map, but the value handed out is the category
    // stored at the exit, so the exit must have stored it first. On false the caller's variable is
    // left untouched.
    if (!(TextoParaValor(edt_CategoriaEntrada->Text().trimmed(), 0) > 0)) return false;
    categoria = Variant(TextoParaValor(SeqCategoriaEntrada().ToString(), 0));
    // Rows go in the document's order: the order the loading gave the empty table is not kept
    // for the rows added here.
    RxMemoryData.SortOnFields(QString());
    return true;
}

// Whatever is not exactly "NFe" is treated as a CT-e, an empty type included.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaComoCTe() const { return TipoDocumento != QLatin1String("NFe"); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PreparaMapeamentoNFe()
{
    // Reads the category's setting for the auxiliary stock quantity into calcula_qtd; a category
    // that is not found turns it off with 0.
    auto qtde = ConsultaNomeada("Q_QtdeAuxCategoria", ImportacaoV2SQL::QtdeAuxCategoria(),
                                {{"sequencial_categoria_entrada", Variant(edt_CategoriaEntrada->Text().trimmed())}});
    calcula_qtd = qtde->IsEmpty() ? 0 : NumeroCampo(*qtde, QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE"));
}

std::vector<IXMLNodePtr> TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ItensNFe()
{
    // The search starts below the root, so the NFe element must be a child of the document
    // element, as in the wrapper that carries the authorization protocol. Without infNFe the list
    // is empty and there is nothing to map.
    const IXMLNodePtr inf = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "NFe"), "infNFe");
    if (!inf) return {};
    // Matching by local name ignores the NF-e's default namespace, under which a plain "det" would
    // find nothing. The path takes direct children of infNFe, in document order.
    return inf->SelectNodes(QStringLiteral("*[local-name()='det']"));
}

// A CT-e has no product items, so the components of the service price stand in for them. Three
// Comp elements give rows with id_item 0, 1 and 2; with none, one row numbered 0 carries the whole
// service value.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaCTe(const Variant& categoria)
{
    const IXMLNodePtr infCte = FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte");
    const IXMLNodePtr vPrest = FilhoDocumento(infCte, "vPrest");
    std::vector<IXMLNodePtr> componentes;
    if (vPrest)
        for (const IXMLNodePtr& c : vPrest->SelectNodes(QStringLiteral("*[local-name()='Comp']"))) componentes.push_back(c);
    if (componentes.empty()) {
        MapeiaLinhaCTe(infCte, nullptr, 0, categoria);
        return;
    }
    // The order matters beyond numbering: a line without a learned parameter leaves its IPI code
    // in CstIPI for the lines after it.
    for (int i = 0; i < static_cast<int>(componentes.size()); ++i) MapeiaLinhaCTe(infCte, componentes[i], i, categoria);
}

// Turns one det into one posted row. The tax readers put the document's figures in members of the
// form, which the look-ups and the EscreveValores methods then read, so each tax must be read
// before its codes are searched or its values written.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaItemNFe(const IXMLNodePtr& det, const Variant& categoria)
{
    const IXMLNodePtr prod = FilhoDocumento(det, "prod");
    const IXMLNodePtr imposto = FilhoDocumento(det, "imposto");
    auto campo = [this](const char* n) -> TField& { return RxMemoryData.FieldByName(QString::fromLatin1(n)); };
    // For tags a document may omit: an absent one leaves the field as Append created it. The
    // required tags go straight to ValorDocumentoExigido instead.
    auto presente = [&](const char* n, const QString& t) {
        if (!t.isEmpty()) campo(n).AsFloat(ValorDocumentoExigido(t));
    };
    // 1. The supplier's side; codes and units keep their characters as the document writes them.
    RxMemoryData.Append();
    // The full code is kept because the column holds 20 characters while the material look-up
    // below needs the whole: a 25-character code is shown cut but searched entire.
    const QString cProd = TextoFilhoDocumento(prod, "cProd");
    campo("ProdutoDe").AsString(cProd.left(20));
    campo("ProdutoDescricao").AsString(TextoFilhoDocumento(prod, "xProd").left(40));
    campo("id_item").AsInteger(static_cast<int>(ValorDocumentoExigido(det->Attributes(QStringLiteral("nItem")))));
    campo("ProdutoQtde").AsFloat(ValorDocumentoExigido(TextoFilhoDocumento(prod, "qCom")));
    campo("UnidadeMedida").AsString(TextoFilhoDocumento(prod, "uCom").left(20));
    campo("ProdutoUnitario").AsFloat(ValorDocumentoExigido(TextoFilhoDocumento(prod, "vUnCom")));
    campo("ProdutoValor").AsFloat(ValorDocumentoExigido(TextoFilhoDocumento(prod, "vProd")));
    presente("ValorFrete", TextoFilhoDocumento(prod, "vFrete"));
    presente("DescontoItem", TextoFilhoDocumento(prod, "vDesc"));
    presente("DespesasAcessorias", TextoFilhoDocumento(prod, "vOutro"));
    // 2. The net value: goods less discount plus other expenses; freight is not part of it.
    double liquido = NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValor"));
    // Worked example: goods 100.00, discount 10.00, other expenses 5.00 and freight 20.00 give 100
    // - 10 + 5 = 95.00.
    if (NumeroCampo(RxMemoryData, QStringLiteral("DescontoItem")) > 0) liquido -= NumeroCampo(RxMemoryData, QStringLiteral("DescontoItem"));
    if (NumeroCampo(RxMemoryData, QStringLiteral("DespesasAcessorias")) > 0)
        liquido += NumeroCampo(RxMemoryData, QStringLiteral("DespesasAcessorias"));
    campo("ProdutoValorLiquido").AsFloat(liquido);
    // 3. The purchase order the item names, for the memo's rebuilding.
    const QString xPed = TextoFilhoDocumento(prod, "xPed");
    // No check for repeats here: ten items naming the same order add ten rows.
    if (!xPed.isEmpty()) {
        RxMemoryOrdemCompra.Append();
        RxMemoryOrdemCompra.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString(xPed);
        RxMemoryOrdemCompra.Post();
    }
    // 4. The CFOP.
    const QString cfop = TextoFilhoDocumento(prod, "CFOP");
    campo("CfopDe").AsString(cfop.left(20));
    // 5. The company's material the supplier's code was learned under.
    auto mf = ConsultaNomeada("Q_MaterialFornecedor", ImportacaoV2SQL::MaterialFornecedor(),
                              {{"CODIGO_MATERIAL_FORNECEDOR", Variant(cProd)}, {"CGC", Variant(CNPJEmitente)}});
    // The key is the supplier's code together with the issuer's CNPJ, since two suppliers may use
    // the same code for different goods.
    if (!mf->IsEmpty()) {
        // Set before the tax steps because all three automatic rules search by it.
        IdClassificacaoFiscal = static_cast<int>(NumeroCampo(*mf, QStringLiteral("ID_CLASSIFICACAO_FISCAL")));
        campo("ProdutoPara").AsString(TextoCampo(*mf, QStringLiteral("CODIGO_MATERIAL")));
        // The material's rule posts the row.
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    } else {
        // Reset so that the classification of the previous item is not carried into the rule
        // searches of this one.
        IdClassificacaoFiscal = 0;
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(c).Clear();
    }
    // 6. ICMS.
    QString reducaoST, reducao;
    LeIcmsItemNFe(FilhoDocumento(imposto, "ICMS"), AliquotaICMS, CstICMS, reducaoST, reducao, ValorICMSST, ValorICMS, BaseICMSST, BaseICMS,
                  AliquotaICMSST);
    campo("IcmsDe").AsString(CodigoMostrado(CstICMS));
    if (vImpostoEntradaAutomatico) {
        AplicaRegraICMS(true);
    } else {
        // An entry missing from the category's tables leaves the company's code empty and the
        // mapping continues, unlike the automatic path, where a missing rule stops it. The look-up
        // takes the whole CFOP, not the cut column.
        auto nat = ConsultaNomeada("Q_NatOperacao", ImportacaoSQL::NatOperacao(),
                                   {{"CODIGO_NATUREZA_OPERACAO_DE", Variant(cfop)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        campo("CfopPara").AsString(ValorPara(*nat, "CODIGO_NATUREZA_OPERACAO_PARA"));
        auto st = ConsultaNomeada("Q_STIcmsPara", ImportacaoSQL::STIcmsPara(), {{"CODIGO_ST_DE", Variant(CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        campo("IcmsPara").AsString(ValorPara(*st, "CODIGO_ST_PARA"));
    }
    btnVisualizaRegrasImpostos->Visible(vImpostoEntradaAutomatico);
    // 7. IPI: looked up under its three-character code, an absent one under "000".
    LeIpiItemNFe(FilhoDocumento(imposto, "IPI"), AliquotaIPI, CstIPI, ValorIPI, BaseIPI);
    campo("IpiDe").AsString(CodigoMostrado(CstIPI));
    if (vImpostoEntradaAutomatico) {
        AplicaRegraIPI();
    } else {
        auto ipi = ConsultaNomeada("Q_IPIPara", ImportacaoV2SQL::IPIPara(),
                                   {{"CODIGO_SITUACAO_IPI_DE", Variant(CodigoIpiDe(CstIPI))}, {"CODIGO_CATEGORIA_ENTRADA", categoria}});
        campo("IpiPara").AsString(ValorPara(*ipi, "CODIGO_SITUACAO_IPI_PARA"));
    }
    btnVisualizaRegrasImpostos->Visible(vImpostoEntradaAutomatico);
    // 8. PIS/COFINS: the column shows the PIS code, the look-up takes the COFINS one.
    LeCofinsItemNFe(FilhoDocumento(imposto, "COFINS"), AliquotaCOFINS, CstCOFINS, ValorCOFINS, BaseCOFINS);
    // Replaced by the PIS code just below; swapping the two readings would change what the column
    // shows when the two codes differ.
    campo("CofinsDe").AsString(CodigoMostrado(CstCOFINS));
    LePisItemNFe(FilhoDocumento(imposto, "PIS"), AliquotaPIS, CstPIS, ValorPIS, BasePIS);
    campo("CofinsDe").AsString(CodigoMostrado(CstPIS));
    if (vImpostoEntradaAutomatico) {
        AplicaRegraPISCOFINS();
    } else {
        // The document's own figures are written just on this path; under the automatic rules the
        // rates come from the rule.
        EscreveValoresPisCofinsDocumento();
        auto pc = ConsultaNomeada("Q_PISCofinsPara", ImportacaoSQL::PISCofinsPara(),
                                  {{"CODIGO_ST_PIS_COFINS_DE", Variant(CstCOFINS)}, {"CODIGO_CATEGORIA_ENTRADA", categoria}});
        campo("CofinsPara").AsString(ValorPara(*pc, "CODIGO_ST_PIS_COFINS_PARA"));
        // 9. The document's own rates, bases and values.
        EscreveValoresIcmsIpiDocumento();
    }
    // 10. The rules' button and the row posted.
    btnVisualizaRegrasImpostos->Visible(vImpostoEntradaAutomatico);
    RxMemoryData.Post();
}

// Writes one row for a component, or for the whole service when comp is null. A learned parameter
// supplies the material, codes and rates; without one the material stays empty and the tax columns
// come from the rules or the category's tables. CstIPI survives from line to line, so the result
// can depend on the lines before.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaLinhaCTe(const IXMLNodePtr& infCte, const IXMLNodePtr& comp, int indice,
                                                              const Variant& categoria)
{
    auto campo = [this](const char* n) -> TField& { return RxMemoryData.FieldByName(QString::fromLatin1(n)); };
    // 1. A component line, or the single line of the whole service.
    RxMemoryData.Append();
    campo("ProdutoDe").AsString(QString());
    campo("id_item").AsInteger(indice);
    const QString nome = comp ? TextoFilhoDocumento(comp, "xNome") : QStringLiteral("FRETE");
    // The quantity is set to 1 in both branches below, so unit price, total and net value are the
    // same amount.
    const double valor = ValorDocumentoExigido(comp ? TextoFilhoDocumento(comp, "vComp") : TextoFilhoDocumento(FilhoDocumento(infCte, "vPrest"), "vTPrest"));
    campo("ProdutoDescricao").AsString(nome.left(40));
    campo("ProdutoUnitario").AsFloat(valor);
    campo("ProdutoValor").AsFloat(valor);
    campo("ProdutoValorLiquido").AsFloat(valor);
    const QString cfop = TextoFilhoDocumento(FilhoDocumento(infCte, "ide"), "CFOP");
    const IXMLNodePtr icms = FilhoDocumento(FilhoDocumento(infCte, "imp"), "ICMS");
    // 2. What the category learned for this component.
    auto param = ConsultaNomeada("Q_BuscaParametroImport", ImportacaoV2SQL::BuscaParametroImport(),
                                 {{"P_MATERIAL", Variant(TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")).toUpper())},
                                  {"P_SEQUENCIAL_CATEGORIA", categoria}});
    auto natureza = [&] {
        auto nat = ConsultaNomeada("Q_NatOperacao", ImportacaoSQL::NatOperacao(),
                                   {{"CODIGO_NATUREZA_OPERACAO_DE", Variant(cfop)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        return ValorPara(*nat, "CODIGO_NATUREZA_OPERACAO_PARA");
    };
    // CstICMS is read when this is called, not here, so the call must come after LeIcmsCTe has
    // read this document's code.
    auto situacaoIcms = [&] {
        return ConsultaNomeada("Q_STIcmsPara", ImportacaoSQL::STIcmsPara(), {{"CODIGO_ST_DE", Variant(CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    };
    if (!param->IsEmpty()) {
        // 3.1
        IdClassificacaoFiscal = static_cast<int>(NumeroCampo(*param, QStringLiteral("ID_CLASSIFICACAO_FISCAL")));
        campo("ProdutoQtde").AsFloat(1);
        campo("UnidadeMedida").AsString(TextoCampo(*param, QStringLiteral("UNIDADE_MEDIDA")));
        campo("ProdutoPara").AsString(TextoCampo(*param, QStringLiteral("CODIGO_MATERIAL")));
        // Writing ProdutoPara can post the row, as for an NF-e item; the fields after it need the
        // row in edit state again.
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
        campo("DescricaoProdutoPara").AsString(TextoCampo(*param, QStringLiteral("MATERIAL_DESCRICAO_DE")));
        // 3.2, 3.3
        campo("CfopDe").AsString(cfop.left(20));
        LeIcmsCTe(icms, AliquotaICMS, CstICMS, ValorICMSST, ValorICMS, BaseICMSST, BaseICMS, AliquotaICMSST);
        campo("IcmsDe").AsString(CodigoMostrado(CstICMS));
        // 3.4 The parameter's codes and rates; the code checks may clear a rate, so the order holds.
        auto doParametro = [&] {
            campo("IcmsPara").AsString(TextoCampo(*param, QStringLiteral("CST_ICMS")));
            campo("IpiPara").AsString(TextoCampo(*param, QStringLiteral("CST_IPI")));
            campo("CofinsPara").AsString(TextoCampo(*param, QStringLiteral("CST_PIS_COFINS")));
            campo("AliquotaIPI").AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_IPI")));
            campo("AliquotaPis").AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_PIS")));
            campo("AliquotaCofins").AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_COFINS")));
            campo("AliquotaIcms").AsFloat(NumeroCampo(*param, QStringLiteral("ALIQUOTA_ICMS")));
        };
        doParametro();
        // 3.5
        if (vImpostoEntradaAutomatico) {
            // The rules come after the parameter's values and replace its ICMS, IPI and PIS/COFINS
            // codes and rates.
            AplicaRegraICMS(false);
            AplicaRegraIPI();
            AplicaRegraPISCOFINS();
        } else {
            doParametro();
            campo("CfopPara").AsString(natureza());
            auto st = situacaoIcms();
            // The category's table wins over the parameter when it has an entry: with "090" in the
            // parameter and "000" in the table the row gets "000", and with no entry it keeps
            // "090". CfopPara has no such fallback and becomes empty.
            if (!st->IsEmpty()) campo("IcmsPara").AsString(TextoCampo(*st, QStringLiteral("CODIGO_ST_PARA")));
        }
    } else {
        // 4.1
        IdClassificacaoFiscal = 0;
        campo("ProdutoQtde").AsFloat(1);
        for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(c).Clear();
        // 4.2
        campo("CfopDe").AsString(cfop.left(20));
        LeIcmsCTe(icms, AliquotaICMS, CstICMS, ValorICMSST, ValorICMS, BaseICMSST, BaseICMS, AliquotaICMSST);
        campo("IcmsDe").AsString(CodigoMostrado(CstICMS));
        // 4.3 The running IPI code: empty on the first such line, "053" after a mapped one.
        campo("IpiDe").AsString(CodigoMostrado(CstIPI));
        // Taken before CstIPI is overwritten further down. On the table path the first unmapped
        // line searches under "000" and a second one under the key made from "053".
        const QString chaveIpi = CodigoIpiDe(CstIPI);
        if (vImpostoEntradaAutomatico) {
            // 4.4
            AplicaRegraICMS(false);
            AplicaRegraIPI();
            AplicaRegraPISCOFINS();
            // Just the bases and values are zeroed; the rates written by the rule stay in the row.
            for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(c).AsFloat(0);
            CstPIS.clear();
        } else {
            // 4.5
            campo("CfopPara").AsString(natureza());
            campo("IcmsPara").AsString(ValorPara(*situacaoIcms(), "CODIGO_ST_PARA"));
            // These zeros are texts because they stand for figures read from the document;
            // EscreveValoresIcmsIpiDocumento writes them at the end of this branch, together with
            // the ICMS figures read above, so they must be set before it.
            AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
            CstIPI = QStringLiteral("053");
            auto ipi = ConsultaNomeada("Q_IPIPara", ImportacaoV2SQL::IPIPara(),
                                       {{"CODIGO_SITUACAO_IPI_DE", Variant(chaveIpi)}, {"CODIGO_CATEGORIA_ENTRADA", categoria}});
            // Without an entry IpiPara is not written at all, while the ICMS code above is emptied
            // in the same case.
            if (!ipi->IsEmpty()) campo("IpiPara").AsString(TextoCampo(*ipi, QStringLiteral("CODIGO_SITUACAO_IPI_PARA")));
            CstCOFINS.clear();
            CstPIS.clear();
            campo("CofinsDe").AsString(QString());
            campo("CofinsPara").AsString(QString());
            for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
                campo(c).AsFloat(0);
            EscreveValoresIcmsIpiDocumento();
        }
        // 4.6
        for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(c).AsFloat(0);
        campo("UnidadeMedida").Clear();
    }
    btnVisualizaRegrasImpostos->Visible(vImpostoEntradaAutomatico);
    RxMemoryData.Post();
}
