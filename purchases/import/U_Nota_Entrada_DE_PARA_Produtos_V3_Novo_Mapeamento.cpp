// The entry category's confirmation, the automatic entry-tax switch, the mapping of the
// document's items to the company's codes and the item table's handlers, with the entry
// CFOP rule.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe_p.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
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
#include <cmath>

namespace {
// Line break of the rule messages built below. It is the carriage return alone, with no line feed
// after it.
const QChar CR(13);

double Arredonda2(double v) { return Arredonda(2, v); }
} // namespace

// A return category is classed as a customer and any other as a supplier. The ICMS and PIS/COFINS
// rule look-ups take this value as a search key, so it changes which tax rule an item gets. The
// description below has to branch on the same test, as it is what the messages print for that key.
int TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EnquadramentoDaCategoria() const
{
    return devolucaoCategoria() ? EnquadramentoCliente : EnquadramentoFornecedor;
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EnquadramentoDaCategoriaDescricao() const
{
    return devolucaoCategoria() ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
}

// The order of the tests matters: the field is read only once the query is known to be open and to
// have a row. With no category loaded the answer is false, so the classification falls back to the
// supplier.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::devolucaoCategoria() const
{
    return q_CategoriaEntrada.Active() && !q_CategoriaEntrada.IsEmpty() && NumeroCampo(q_CategoriaEntrada, QStringLiteral("DEVOLUCAO")) == 1;
}

// ---- the hint, the switch and the columns -------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaHintPreenchimento()
{
    // toInt turns this false for an empty text or one that is not a whole number, so the hint
    // stays up until there is both a date and a usable code. With a date set, "12" hides it, while
    // "", "0" and "1,5" keep it visible.
    bool inteiro = false;
    const int categoria = edt_CategoriaEntrada->Text().trimmed().toInt(&inteiro);
    lbPreenchimento->Visible(edt_Data->EditValue().IsNull() || !inteiro || categoria == 0);
}

// The date decides more than the hint: the automatic tax switch is worked out from it, so each
// change of date has to run both.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesEditValueChanged(TObject*)
{
    AtualizaHintPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico()
{
    // An empty date is passed on as an empty Variant, because Date() would give an ordinary date
    // value that could not be told from a typed one. The decision is taken before the columns are
    // refreshed, since these look at vImpostoEntradaAutomatico and not at the value returned here.
    btnVisualizaRegrasImpostos->Visible(DecideImpostoEntradaAutomatico(edt_Data->EditValue().IsNull() ? Variant() : Variant(edt_Data->Date())));
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto()
{
    // With automatic taxes the PARA codes and rates come from the rules, so their cells cannot be
    // entered; without them they open up again. The document's own codes follow the same switch. A
    // name with no column in the grid is skipped, so a field may be listed here before the grid
    // has it.
    for (const char* n : {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara", "AliquotaPis", "AliquotaCofins",
                          "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"})
        if (TcxGridColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(n)))
            c->Options.Focusing = !vImpostoEntradaAutomatico;
}

// The answer comes back through the two reference parameters, which the exit handler binds to
// V_Categoria_CreditaICMS and V_Categoria_CreditaIPI. Both are zeroed before the query, so a
// category with no row gives "no credit" and not the flags of the category before it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaCreditoCategoria(const Variant& categoria, int& creditaIcms, int& creditaIpi)
{
    creditaIcms = 0;
    creditaIpi = 0;
    auto q = Consulta(ImportacaoXmlSQL::CreditoCategoria(), {{"sequencial_categoria_entrada", categoria}});
    if (q->IsEmpty()) return;
    creditaIpi = q->FieldByName(QStringLiteral("CREDITA_IPI")).AsInteger();
    creditaIcms = q->FieldByName(QStringLiteral("CREDITA_ICMS")).AsInteger();
}

// Drops what was chosen or loaded for the category: the payable title, the contract, the
// instalment and the rows of three memory tables. The exit handler runs it just before
// configuraPaineisCategoria whenever the document has rows and a category is loaded, so leaving
// the field again clears these choices even if the code is the same.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::limpaDadosCategoria()
{
    NumeroTitulo.clear();
    SeqTituloPagar = 0;
    edtContrato->Caption(QString());
    txtContrato->Caption(QString());
    edtParcela->Caption(QString());
    txtValor->Caption(QString());
    edtDataVencimento->EditValue(Null);
    RxMemoryOrdemCompra.EmptyTable();
    RxMemoryBO.EmptyTable();
    RxMemoryOcAnimais.EmptyTable();
    solicita_boletim_ocorrencia = 0;
    contrato_despesa = 0;
    ordem_compra_animais = 0;
}

// Has to run after the category's flags are reset and reloaded, as it only mirrors
// vRealizaApontamentoRetornoNotaRemessa. With no category typed the flag is 0 and the column is
// hidden. The column must exist in the grid: its pointer is used without a test.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::exibeColunaNotaRemessa()
{
    cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("NotaRemessa"))->Visible(vRealizaApontamentoRetornoNotaRemessa == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TObject*) { MostraRegrasImpostoItem(); }

// ---- the category's look-up, F3 and exit ----------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState)
{
    // F3 goes through the button's click, so the key and the mouse share the one search in
    // b_PesquisaClick.
    if (Key == VK_F3) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(TObject* Sender)
{
    PesquisaCategoriaImportacao(*this, Sender);
}

// ---- the category's exit ------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject*)
{
    // 1. The category's flags reset.
    vRealizaApontamentoRetornoNotaRemessa = 0;
    // Zeroed up front because step 3 is skipped when no category is typed; otherwise the last
    // category's transport mode would stay in force.
    vIdModalidadeTransporte = 0;
    // 2. The typed category.
    const QString texto = edt_CategoriaEntrada->Text().trimmed();
    // Text that gives no number falls back to 0 and is treated like an empty field: the label is
    // blanked, and steps 2 and 3 leave the loaded category as it was.
    const double categoria = TextoParaValor(texto, 0);
    lblCategoria->Caption(QString());
    if (categoria > 0) {
        // The label is filled by a look-up of its own, before the category's query is reopened. An
        // unknown code therefore first shows an empty label and is then refused in step 3.
        const Variant d = BuscaValor(QStringLiteral("NORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), Variant(texto));
        lblCategoria->Caption(d.IsNull() ? QString() : d.ToString());
    }
    // 3. A category typed: its flags and mapping.
    if (categoria > 0) {
        // MapeiaItemNFe grants this permission when it applies the default PIS/COFINS rates of a
        // category. It belongs to the category that was mapped, so a different code takes it back,
        // while leaving the field with the same code keeps it.
        if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
        ReabreConsulta(q_CategoriaEntrada, {{"sequencial_categoria_entrada", Variant(categoria)}});
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("QtdeCxPc"))
            ->Visible(NumeroCampo(q_CategoriaEntrada, QStringLiteral("UTILIZA_QUANTIDADE_CAIXA")) == 1);
        // The focus goes back to the field only if the form is on screen and the field can take
        // it, as setting it otherwise may fail and hide the real message. The exception ends the
        // handler here: the sequence, the flags, the columns and the hint of the later steps are
        // not touched for an unknown code.
        if (q_CategoriaEntrada.IsEmpty()) {
            if (Widget()->isVisible() && edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
            throw Exception(QStringLiteral("Categoria de entrada não cadastrada"));
        }
        // Set before the mapping and the credit look-up; buscaCreditoCategoria is called below
        // with SeqCategoriaEntrada() and would otherwise get the previous category.
        SetSeqCategoriaEntrada(Variant(categoria));
        calcula_qtd = NumeroCampo(q_CategoriaEntrada, QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE"));
        // IniciaMapeamento stores the code in old_Categoria, so this branch maps the items on the
        // first valid category only. A later exit with another code reloads the flags, columns and
        // panels but does not map the items again from here.
        if (old_Categoria == 0) {
            buscaDeParaCategoria();
            AtualizaOrdensCompra();
        }
        vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(NumeroCampo(q_CategoriaEntrada, QStringLiteral("REALIZAR_APONTAMENTO_RET_REM")));
        vCategoriaServico = static_cast<int>(NumeroCampo(q_CategoriaEntrada, QStringLiteral("SERVICOS")));
        vIdModalidadeTransporte = static_cast<int>(NumeroCampo(q_CategoriaEntrada, QStringLiteral("ID_MODALIDADE_TRANSPORTE")));
        vPermiteTrasporteInterestadual = static_cast<int>(NumeroCampo(q_CategoriaEntrada, QStringLiteral("PERMITIR_TRANSP_INTERESTADUAL")));
        // Quantities can be typed only for a return or a complementary note; for other categories
        // both columns are read-only. Either flag is enough, and both columns are set on each
        // exit, so switching from a return to an ordinary category locks them again.
        const bool quantidadesEditaveis = NumeroCampo(q_CategoriaEntrada, QStringLiteral("DEVOLUCAO")) == 1
                                          || NumeroCampo(q_CategoriaEntrada, QStringLiteral("NOTA_COMPLEMENTO")) == 1;
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("QuantidadeConvertida"))->Options.Editing = quantidadesEditaveis;
        cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("QuantidadeCompra"))->Options.Editing = quantidadesEditaveis;
        buscaCreditoCategoria(SeqCategoriaEntrada(), V_Categoria_CreditaICMS, V_Categoria_CreditaIPI);
        geraTitulosAutomaticos();
    }
    // 4. The remittance column.
    exibeColunaNotaRemessa();
    // 5. The rows' ICMS situations checked.
    if (!RxMemoryData.IsEmpty()) {
        // The situation is read as a number (0 when empty): "00" finds the row of "000".
        auto st = Consulta(ImportacaoXmlSQL::SituacaoTributariaNumero(), {{"SITUACAO_ICMS", Variant(NumeroCampo(RxMemoryData, QStringLiteral("IcmsDe")))}});
        // Only the current row's situation is looked up, yet the outcome shows or hides the
        // reduction column for the whole grid.
        TcxGridColumn* reducao = cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("ReducaoIcms"));
        // Three outcomes follow. Taxation type 1 with reduction type 0 hides the column and lets
        // the block below zero the reduction; type 1 with another reduction type shows it; another
        // taxation type, or a situation not found, hides it but leaves the stored values alone.
        const bool tributado = !st->IsEmpty() && NumeroCampo(*st, QStringLiteral("TIPO_TRIBUTACAO_ICMS")) == 1;
        const bool semReducao = tributado && NumeroCampo(*st, QStringLiteral("TIPO_REDUCAO_ICMS")) == 0;
        reducao->Visible(tributado && !semReducao);
        // A situation taxed without reduction takes none, also from the line the save is building.
        if (semReducao && RxMemoryDataAux.State() == dsEdit) {
            // The reduction is kept both in the auxiliary line and in the grid's row, so both are
            // zeroed; clearing one alone would leave them in disagreement.
            RxMemoryDataAux.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(0);
            // Remembers whether someone else has the row open. A row being edited or inserted is
            // written to and left open, so its owner still decides on the Post; a row in browse
            // state gets its own Edit and Post.
            const bool editando = RxMemoryData.State() != dsBrowse;
            if (!editando) RxMemoryData.Edit();
            RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).AsFloat(0);
            if (!editando) RxMemoryData.Post();
        }
        // The old category's data is cleared before the panels are set up, never after, or the
        // clearing would wipe what the set-up has just filled. Both are skipped while the document
        // has no rows.
        if (q_CategoriaEntrada.Active() && !q_CategoriaEntrada.IsEmpty()) {
            limpaDadosCategoria();
            configuraPaineisCategoria();
        }
    }
    // 6, 7. The hint and the automatic taxes.
    AtualizaHintPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

// ---- the mapping --------------------------------------------------------------------------

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraICMS(double categoria, const QString& descricaoCategoria, bool stRetido)
{
    // Needs a row of RxMemoryData open for writing, a filled entry date and IdClassificacaoFiscal
    // already set for this item. The try also covers the "no rule" exception raised inside it, so
    // that message reaches the user with the general ICMS text in front of it.
    try {
        const TRetornaRegra r = BuscarRegraImpostoEntradaICMS(static_cast<int>(categoria), UF, UfEmpresa, NaturezaEstabelecimento,
                                                               EnquadramentoDaCategoria(), IdClassificacaoFiscal, edt_Data->Date());
        // The engine answers with a list of values; a list of one value or none means that no rule
        // matched. The message repeats the search keys, so the user can see which rule has to be
        // registered.
        if (r.size() <= 1)
            throw Exception(QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ") + CR
                            + QStringLiteral(" Produto: ") + TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) + QStringLiteral(" - ")
                            + TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")) + CR + QStringLiteral(" Categoria: ")
                            + QString::number(categoria, 'f', 0) + QStringLiteral(" - ") + descricaoCategoria + CR
                            + QStringLiteral(" UF Origem: ") + UF + CR + QStringLiteral(" UF Destino: ") + UfEmpresa + CR
                            + QStringLiteral(" Natureza: ") + QString::number(NaturezaEstabelecimento) + CR
                            + QStringLiteral(" Enquadramento: ") + EnquadramentoDaCategoriaDescricao() + CR
                            + QStringLiteral(" Data Entrada: ") + edt_Data->Text());
        // The values are taken by position: 0 is the rule's id, 8 the CFOP, 9 the ICMS code, 10
        // the rate and 11 the reduction. The order is that of BuscarRegraImpostoEntradaICMS and
        // differs from the IPI and PIS/COFINS lists, so a change there has to be followed here.
        RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")).Value(r[0]);
        RxMemoryData.FieldByName(QStringLiteral("CfopPara")).AsString(r[8].ToString());
        RxMemoryData.FieldByName(QStringLiteral("IcmsPara")).AsString(r[9].ToString());
        RxMemoryData.FieldByName(QStringLiteral("AliquotaIcms")).Value(r[10]);
        RxMemoryData.FieldByName(QStringLiteral("ReducaoIcms")).Value(r[11]);
        // Position 25 is read only if the list is long enough; a shorter one writes an empty
        // value, so the field does not keep an earlier format.
        RxMemoryData.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).Value(r.size() > 25 ? r[25] : Variant());
        // Copies the document's withheld ST values, which the item's mapping has put in the
        // members beforehand. Nothing is written when stRetido is false or the text is empty, so
        // the field then keeps its content and does not become 0.
        auto copia = [this, stRetido](const char* campo, const QString& texto) {
            if (stRetido && !texto.isEmpty()) RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsFloat(ValorDocumentoExigido(texto));
        };
        copia("ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
        copia("BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
        copia("ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
        copia("VALOR_ICMS_ST_RETIDO", ValorICMSST);
    } catch (const Exception& e) {
        // The error is raised again, not swallowed, so the item's mapping stops before its Post
        // and the half-filled row is not stored as a finished one.
        throw Exception(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: ") + CR + e.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraIPI(double categoria, const QString& descricaoCategoria)
{
    // Unlike ICMS, this rule is searched without states or classification as customer or supplier:
    // category, fiscal classification, the supplier's id and the date are the keys. A missing rule
    // and a failed search both leave through the catch with the IPI text in front.
    try {
        const TRetornaRegra r = BuscarRegraImpostoEntradaIPI(static_cast<int>(categoria), IdClassificacaoFiscal,
                                                              static_cast<int>(IdEntidade), edt_Data->Date());
        if (r.size() <= 1)
            throw Exception(QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ") + CR
                            + QStringLiteral(" Produto: ") + TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) + QStringLiteral(" - ")
                            + TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")) + CR + QStringLiteral(" Categoria: ")
                            + QString::number(categoria, 'f', 0) + QStringLiteral(" - ") + descricaoCategoria + CR
                            + QStringLiteral(" Fornecedor: ") + QString::number(IdEntidade, 'f', 0) + QStringLiteral(" - ")
                            + L_Remetente->Caption() + CR + QStringLiteral(" Data Entrada: ") + edt_Data->Text() + CR
                            + QStringLiteral("Classificação Fiscal: ") + QString::number(IdClassificacaoFiscal));
        // In the IPI list the code is at position 5 and the rate at 6, not at 9 and 10 as for
        // ICMS.
        RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_IPI")).Value(r[0]);
        RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(r[5].ToString());
        RxMemoryData.FieldByName(QStringLiteral("AliquotaIPI")).Value(r[6]);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de IPI: ") + CR + e.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraPISCOFINS(double categoria, const QString& descricaoCategoria)
{
    // This search uses both the supplier's id and the customer or supplier classification, but no
    // state, although the message below prints the states as well. It follows the same pattern as
    // the other two: a list of at most one value is "no rule".
    try {
        const TRetornaRegra r = BuscarRegraImpostoEntradaPISCOFINS(static_cast<int>(categoria), IdClassificacaoFiscal,
                                                                    EnquadramentoDaCategoria(), static_cast<int>(IdEntidade),
                                                                    edt_Data->Date());
        if (r.size() <= 1)
            throw Exception(QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: ") + CR
                            + QStringLiteral(" Produto: ") + TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) + QStringLiteral(" - ")
                            + TextoCampo(RxMemoryData, QStringLiteral("ProdutoDescricao")) + CR + QStringLiteral(" Categoria: ")
                            + QString::number(categoria, 'f', 0) + QStringLiteral(" - ") + descricaoCategoria + CR
                            + QStringLiteral(" UF Origem: ") + UF + CR + QStringLiteral(" UF Destino: ") + UfEmpresa + CR
                            + QStringLiteral(" Natureza: ") + QString::number(NaturezaEstabelecimento) + CR
                            + QStringLiteral(" Enquadramento: ") + EnquadramentoDaCategoriaDescricao());
        RxMemoryData.FieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS")).Value(r[0]);
        // One situation code serves both taxes, while the rates are kept apart: position 9 is PIS
        // and 10 is COFINS.
        RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(r[8].ToString());
        RxMemoryData.FieldByName(QStringLiteral("AliquotaPis")).Value(r[9]);
        RxMemoryData.FieldByName(QStringLiteral("AliquotaCofins")).Value(r[10]);
        // The item mapping calls this rule after the ICMS and IPI ones, so when the button appears
        // all three have been applied. The branch without automatic taxes hides it again.
        btnVisualizaRegrasImpostos->Visible(true);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: ") + CR + e.Message());
    }
}

// Opens a mapping run and returns false, with nothing changed, when no category above 0 is typed.
// It stores the code and description that the item and CT-e steps read later, so it must run
// before them. The category's query must already be open, as the description comes from its
// current row.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::IniciaMapeamento(Variant& cat)
{
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text().trimmed(), 0);
    if (!(categoria > 0)) return false;
    // This also tells the exit handler that a mapping has been made: it starts one only while
    // old_Categoria is 0.
    old_Categoria = categoria;
    categoriaMapeamento_ = categoria;
    descricaoCategoriaMapeamento_ = TextoCampo(q_CategoriaEntrada, QStringLiteral("Descrição"));
    cat = Variant(categoria);
    return true;
}

// Everything that is not marked exactly "NFe" takes the CT-e path, an empty type included.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaComoCTe() const { return TipoDocumentoXML != QLatin1String("NFe"); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaCTe(const Variant&)
{
    // The Variant parameter is ignored; the code and description come from the members set by
    // IniciaMapeamento.
    buscaDeParaCategoriaCTe(categoriaMapeamento_, descricaoCategoriaMapeamento_);
}

std::vector<IXMLNodePtr> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ItensNFe()
{
    // NFe is looked for as a child of the root element, as in a document wrapped together with its
    // protocol. If it or infNFe is missing the list comes back empty and no item is mapped.
    const IXMLNodePtr inf = XMLDocument1.DocumentElement()->FindChild("NFe") ? XMLDocument1.DocumentElement()->FindChild("NFe")->FindChild("infNFe")
                                                                               : nullptr;
    if (!inf) return {};
    // The NF-e's elements belong to a default namespace, where a plain "det" in XPath would match
    // nothing; comparing the local name finds the items whatever the prefix.
    return inf->SelectNodes(QStringLiteral("*[local-name()='det']"));
}

// Turns one det element into one posted row. The tax members (AliquotaICMS, CstICMS, BaseICMS and
// so on) and IdClassificacaoFiscal are shared by all items and overwritten for each, so every
// group must be read before the rule or look-up that uses it. After each group comes the same
// choice: the engine's rule with automatic taxes, or the category's DE/PARA table without them. An
// exception on the way leaves the row unposted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaItemNFe(const IXMLNodePtr& det, const Variant& cat)
{
    const double categoria = categoriaMapeamento_;
    const QString descricaoCategoria = descricaoCategoriaMapeamento_;
    // Gives an empty text for a missing group or tag alike, so the optional values below can be
    // tested with isEmpty and no null checks.
    auto texto = [](const IXMLNodePtr& n, const char* c) {
        const IXMLNodePtr f = n ? n->FindChild(c) : nullptr;
        return f ? f->Text() : QString();
    };
    const IXMLNodePtr prod = det->FindChild("prod");
    const IXMLNodePtr imposto = det->FindChild("imposto");
    // 1. The line's document values.
    RxMemoryData.Append();
    RxMemoryData.FieldByName(QStringLiteral("ProdutoDe")).AsString(texto(prod, "cProd"));
    // Longer descriptions are cut to their first 60 characters.
    RxMemoryData.FieldByName(QStringLiteral("ProdutoDescricao")).AsString(texto(prod, "xProd").left(60));
    RxMemoryData.FieldByName(QStringLiteral("id_item")).AsInteger(static_cast<int>(ValorDocumentoExigido(det->Attributes(QStringLiteral("nItem")))));
    RxMemoryData.FieldByName(QStringLiteral("ProdutoQtde")).AsFloat(ValorDocumentoExigido(texto(prod, "qCom")));
    RxMemoryData.FieldByName(QStringLiteral("UnidadeMedida")).AsString(texto(prod, "uCom"));
    RxMemoryData.FieldByName(QStringLiteral("ProdutoUnitario")).AsFloat(ValorDocumentoExigido(texto(prod, "vUnCom")));
    RxMemoryData.FieldByName(QStringLiteral("ProdutoValor")).AsFloat(ValorDocumentoExigido(texto(prod, "vProd")));
    // These tags are optional. An absent one leaves the field unset, not 0, while the local stays
    // 0 for the sum below. The assignment inside AsFloat fills the field and the local from one
    // conversion.
    double frete = 0, desconto = 0, outras = 0;
    if (!texto(prod, "vFrete").isEmpty()) RxMemoryData.FieldByName(QStringLiteral("ValorFrete")).AsFloat(frete = ValorDocumentoExigido(texto(prod, "vFrete")));
    if (!texto(prod, "vDesc").isEmpty()) RxMemoryData.FieldByName(QStringLiteral("DescontoItem")).AsFloat(desconto = ValorDocumentoExigido(texto(prod, "vDesc")));
    if (!texto(prod, "vOutro").isEmpty())
        RxMemoryData.FieldByName(QStringLiteral("DespesasAcessorias")).AsFloat(outras = ValorDocumentoExigido(texto(prod, "vOutro")));
    // 2. The net value.
    double liquido = ValorDocumentoExigido(texto(prod, "vProd"));
    // Example: vProd 100.00, vDesc 10.00 and vOutro 5.00 give 95.00. The freight is stored in its
    // own field and is not part of this sum; the IPI is added further down, only when taxes are
    // not automatic.
    if (desconto > 0) liquido -= desconto;
    if (outras > 0) liquido += outras;
    RxMemoryData.FieldByName(QStringLiteral("ProdutoValorLiquido")).AsFloat(liquido);
    // 3. The CFOP.
    RxMemoryData.FieldByName(QStringLiteral("CfopDe")).AsString(texto(prod, "CFOP"));
    // 4. The supplier's product.
    auto mf = ConsultaNomeada(QStringLiteral("Q_MaterialFornecedor"), ImportacaoXmlSQL::MaterialFornecedor(),
                              {{"CGC", Variant(CNPJEmitente)}, {"CODIGO_MATERIAL_FORNECEDOR", Variant(texto(prod, "cProd"))}});
    // Kept for step 9, where the last entry's IPI is searched only for a product that was found.
    const bool produtoAchado = !mf->IsEmpty();
    if (produtoAchado) {
        // The tax rules search by this member, so it has to be set before step 7. For an unknown
        // product it becomes 0, which keeps the previous item's classification from being used for
        // this one.
        IdClassificacaoFiscal = static_cast<int>(NumeroCampo(*mf, QStringLiteral("ID_CLASSIFICACAO_FISCAL")));
        RxMemoryData.FieldByName(QStringLiteral("ProdutoPara")).AsString(TextoCampo(*mf, QStringLiteral("CODIGO_MATERIAL")));
        // If the assignment above has left the row in browse state, it is opened again, because
        // the writes that follow need an open row.
        if (RxMemoryData.State() == dsBrowse) RxMemoryData.Edit();
    } else {
        IdClassificacaoFiscal = 0;
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
            RxMemoryData.FieldByName(QString::fromLatin1(c)).Clear();
    }
    // 5. The PARA CFOP.
    auto cfop = Consulta(ImportacaoSQL::NatOperacao(),
                         {{"CODIGO_NATUREZA_OPERACAO_DE", Variant(texto(prod, "CFOP"))}, {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
    // 6. The ICMS group.
    retornaImpostoICMSNFe(imposto ? imposto->FindChild("ICMS") : nullptr, AliquotaICMS, CstICMS, AliquotaICMSReducaoST,
                          AliquotaICMSReducao, ValorICMSST, ValorICMS, BaseICMSST, BaseICMS, AliquotaICMSST);
    // The row shows the document's own ICMS code; the same code, with the category, is the key of
    // the PARA look-up on the next line.
    RxMemoryData.FieldByName(QStringLiteral("IcmsDe")).AsString(CstICMS);
    auto icms = Consulta(ImportacaoSQL::STIcmsPara(), {{"CODIGO_ST_DE", Variant(CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
    // 7. The ICMS rule or the PARA code.
    if (vImpostoEntradaAutomatico) {
        AplicaRegraICMS(categoria, descricaoCategoria);
    } else {
        // Without a mapping for this category both codes are written as empty text. The cfop query
        // stays in use after this: step 9 takes its PARA code as a search key.
        RxMemoryData.FieldByName(QStringLiteral("CfopPara"))
            .AsString(cfop->IsEmpty() ? QString() : TextoCampo(*cfop, QStringLiteral("CODIGO_NATUREZA_OPERACAO_PARA")));
        RxMemoryData.FieldByName(QStringLiteral("IcmsPara"))
            .AsString(icms->IsEmpty() ? QString() : TextoCampo(*icms, QStringLiteral("CODIGO_ST_PARA")));
    }
    // 8. The IPI group.
    retornaImpostoIPI(imposto ? imposto->FindChild("IPI") : nullptr, AliquotaIPI, CstIPI, ValorIPI, BaseIPI);
    RxMemoryData.FieldByName(QStringLiteral("IpiDe")).AsString(CstIPI);
    // The row keeps the IPI code as the document has it, while the search uses the form
    // CodigoIpiDe makes of it.
    auto ipi = Consulta(ImportacaoSQL::IPIPara(), {{"CODIGO_SITUACAO_IPI_DE", Variant(CodigoIpiDe(CstIPI))}, {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
    // 9. The IPI rule or the PARA code.
    if (vImpostoEntradaAutomatico) {
        AplicaRegraIPI(categoria, descricaoCategoria);
    } else {
        RxMemoryData.FieldByName(QStringLiteral("IpiPara"))
            .AsString(ipi->IsEmpty() ? QString() : TextoCampo(*ipi, QStringLiteral("CODIGO_SITUACAO_IPI_PARA")));
        // When the document has no IPI code but the product is known, the situation of the last
        // entry replaces the mapped one. That entry is searched by product, supplier and PARA
        // CFOP, with 0 standing for a CFOP without mapping. If there is none, the value written
        // just above stays.
        if (CstIPI.isEmpty() && produtoAchado) {
            auto ultimo = ConsultaNomeada(QStringLiteral("Q_UltimoLancamento"), ImportacaoXmlSQL::UltimoLancamentoIpi(),
                                          {{"CODIGO_MATERIAL", Variant(TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")))},
                                           {"CODIGO_NATUREZA_OPERACAO",
                                            Variant(cfop->IsEmpty() ? 0.0 : NumeroCampo(*cfop, QStringLiteral("CODIGO_NATUREZA_OPERACAO_PARA")))},
                                           {"CODIGO_FORNECEDOR", Variant(codFornec)}});
            if (!ultimo->IsEmpty())
                RxMemoryData.FieldByName(QStringLiteral("IpiPara")).AsString(TextoCampo(*ultimo, QStringLiteral("SITUACAO_TRIBUTARIA_IPI")));
        }
    }
    // 10. The PIS and COFINS groups.
    retornaImpostoCOFINS(imposto ? imposto->FindChild("COFINS") : nullptr, AliquotaCOFINS, CstCOFINS, ValorCOFINS, BaseCOFINS);
    retornaImpostoPIS(imposto ? imposto->FindChild("PIS") : nullptr, AliquotaPIS, CstPIS, ValorPIS, BasePIS);
    RxMemoryData.FieldByName(QStringLiteral("CofinsDe")).AsString(CstCOFINS);
    RxMemoryData.FieldByName(QStringLiteral("CofinsDe")).AsString(CstPIS);
    // Writes a document value only if the tag had text, so an absent one leaves the field unset
    // and distinct from a 0 in the document.
    auto presente = [this](const char* campo, const QString& t) {
        if (!t.isEmpty()) RxMemoryData.FieldByName(QString::fromLatin1(campo)).AsFloat(ValorDocumentoExigido(t));
    };
    // 11. The PIS/COFINS rule or the PARA code.
    if (vImpostoEntradaAutomatico) {
        AplicaRegraPISCOFINS(categoria, descricaoCategoria);
    } else {
        // The document's values go in first, because the default rates below test the base it left
        // and then overwrite the rate and the value.
        EscreveValoresPisCofinsDocumento();
        auto pc = ConsultaNomeada(QStringLiteral("Q_PISCofinsPara"), ImportacaoXmlSQL::PISCofinsPara(), {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)},
                                  {"CODIGO_ST_PIS_COFINS_DE", Variant(CstCOFINS)},
                                  {"SEQUENCIAL_CATEGORIA_ENTRADA", cat}});
        if (!pc->IsEmpty()) {
            // Applies a default rate of the category to one tax. Example: a rate of 1.65 on an
            // item with no base takes the net 95.00 as base, and 95.00 * 1.65 / 100 = 1.5675 is
            // stored as 1.57. A rate of 0 or less changes nothing, and the document's figures
            // remain.
            auto padrao = [this, &pc](const char* aliqPadrao, const char* aliq, const char* base, const char* valor) {
                const double a = NumeroCampo(*pc, QString::fromLatin1(aliqPadrao));
                if (!(a > 0)) return;
                RxMemoryData.FieldByName(QString::fromLatin1(aliq)).AsFloat(a);
                // A base given by the document is respected; only a zero or empty one is replaced
                // by the net value.
                if (NumeroCampo(RxMemoryData, QString::fromLatin1(base)) == 0)
                    RxMemoryData.FieldByName(QString::fromLatin1(base)).AsFloat(NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValorLiquido")));
                RxMemoryData.FieldByName(QString::fromLatin1(valor))
                    .AsFloat(Arredonda2(a * NumeroCampo(RxMemoryData, QString::fromLatin1(base)) / 100));
                // One default rate applied, for either tax, is enough to let the PIS/COFINS rates
                // be changed. The exit handler withdraws this when another category is typed.
                permiteAlterarAliqPISCOFINS = true;
            };
            padrao("ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
            padrao("ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
            RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(TextoCampo(*pc, QStringLiteral("CODIGO_ST_PIS_COFINS_PARA")));
        } else {
            RxMemoryData.FieldByName(QStringLiteral("CofinsPara")).AsString(QString());
        }
        // 12. The document's own values.
        presente("AliquotaIcms", AliquotaICMS);
        presente("AliquotaIcmsST", AliquotaICMSST);
        presente("AliquotaIPI", AliquotaIPI);
        presente("ReducaoIcms", AliquotaICMSReducao);
        presente("BaseCalculoIcms", BaseICMS);
        presente("BaseCalculoIcmsST", BaseICMSST);
        presente("BaseCalculoIPI", BaseIPI);
        presente("ValorIcms", ValorICMS);
        presente("ValorIcmsST", ValorICMSST);
        presente("VALOR_ICMS_ST_RETIDO", ValorICMSST);
        presente("ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
        presente("ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
        presente("BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
        if (!ValorICMSST.isEmpty() && ValorICMSST != QLatin1String("0"))
            RxMemoryData.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).AsFloat(1);
        else
            RxMemoryData.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).Clear();
        if (!ValorIPI.isEmpty()) {
            const double vipi = ValorDocumentoExigido(ValorIPI);
            RxMemoryData.FieldByName(QStringLiteral("ValorIPI")).AsFloat(vipi);
            // The IPI comes on top of the net value of step 2: with 95.00 and an IPI of 9.50 the
            // row ends with 104.50. It has to come after the default rates, which took the net
            // value without IPI as their base.
            RxMemoryData.FieldByName(QStringLiteral("ProdutoValorLiquido"))
                .AsFloat(NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValorLiquido")) + vipi);
            if (NumeroCampo(RxMemoryData, QStringLiteral("BaseCalculoPIS")) != 0)
                RxMemoryData.FieldByName(QStringLiteral("BaseCalculoPIS")).AsFloat(NumeroCampo(RxMemoryData, QStringLiteral("BaseCalculoPIS")) + vipi);
        }
        // No engine rule was used for this item, so there is none to show.
        btnVisualizaRegrasImpostos->Visible(false);
    }
    // 13. The line posted.
    RxMemoryData.Post();
}

// ---- the entry CFOP -----------------------------------------------------------------------

// Only an NF-e has the rule (a CT-e leaves the last one as it was); without a rule the list of
// the rule is cleared too.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::defineRegraCFOP()
{
    if (TipoDocumentoXML != QLatin1String("NFe")) return;
    // The qualified name runs the inherited version; without it the method would call itself
    // without end. ExisteRegraNFE is tested only after this call, so that the test sees the
    // current document's state.
    TF_Importacao_DE_PARA::defineRegraCFOP();
    if (!ExisteRegraNFE) SQLRegraCFOPNFE.clear();
}

// Returns the test for a newly typed PARA CFOP: true when the candidate query finds the code. It
// only answers; the refusal and its message are left to RecusaCfopPara.
std::function<bool(const QString&)> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConferenciaCfopPara()
{
    // 1. The supplier's state.
    auto f = Consulta(ImportacaoSQL::UfFornecedor(), {{"CGC", Variant(CNPJEmitente)}});
    // Read once and captured by value, so the checks do not repeat the query. The row, the
    // category and the company are instead read at each check through this, so the returned
    // function must not be used after the form is gone.
    const QString ufFornecedor = TextoCampo(*f, QStringLiteral("UF"));
    // 2. Checked only while the codes are.
    return [this, ufFornecedor](const QString& novo) {
        // Run on each check because ExisteRegraNFE chooses the branch right below.
        defineRegraCFOP();
        std::unique_ptr<TQuery> q;
        if (ExisteRegraNFE) {
            // Passing through a number drops leading zeros and turns an empty code into "0", so
            // the first character can be compared.
            const QString de = QString::number(static_cast<long long>(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("CfopDe")), 0)));
            // An outgoing CFOP maps to the entry digit of the same scope: 5102 asks for 1, 6102
            // for 2, and 7102 for 3. Any other start, "0" from an empty code included, also falls
            // to 3.
            const int digito = de.startsWith(QLatin1Char('5')) ? 1 : de.startsWith(QLatin1Char('6')) ? 2 : 3;
            q = Consulta(ImportacaoXmlSQL::CfopCandidato(true, false),
                         {{"CODIGO_NATUREZA_OPERACAO", Variant(novo)}, {"DIGITO", Variant(QString::number(digito))}});
        } else {
            auto ufEmpresa = Consulta(ImportacaoSQL::UfEmpresa(), {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
            const QString uf = TextoCampo(*ufEmpresa, QStringLiteral("UF"));
            // Set only when the category permits interstate transport and an exception is
            // registered for the recipient's state and this category. The CFOP is then searched
            // without regard to scope; otherwise the supplier's and the company's states must
            // agree with it: "DE" when they are equal, "FE" when they differ.
            bool livre = false;
            if (vPermiteTrasporteInterestadual == 1) {
                auto ex = Consulta(ImportacaoXmlSQL::ExcecaoUfCfop(), {{"UF", Variant(UfDestinatario)},
                                                                       {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(edt_CategoriaEntrada->Text().trimmed())}});
                livre = !ex->IsEmpty();
            }
            if (livre)
                q = Consulta(ImportacaoXmlSQL::CfopCandidato(false, false), {{"CODIGO_NATUREZA_OPERACAO", Variant(novo)}});
            else
                q = Consulta(ImportacaoXmlSQL::CfopCandidato(false, true),
                             {{"CODIGO_NATUREZA_OPERACAO", Variant(novo)},
                              {"TIPO_NATUREZA", Variant(ufFornecedor == uf ? QStringLiteral("DE") : QStringLiteral("FE"))}});
        }
        return !q->IsEmpty();
    };
}

// Does not return normally: it leaves by one of the exceptions or by Abort. The parameter is not
// used, as validaCfopEntradaUF reads CfopPara from the current row, so the refused code must
// already be there for the message to name it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusaCfopPara(const QString&)
{
    // The scope's own message first; a CFOP of the right scope that is not an entry one is refused plainly.
    validaCfopEntradaUF();
    // While several CT-e are imported the refusal is raised as an exception, which carries the
    // text to the caller, instead of a dialog that would hold the run until someone answers.
    // Otherwise the dialog has shown the message and Abort stops the operation without a second
    // one.
    if (ImportacaoMultiCTe) throw Exception(QStringLiteral("CFOP Inválido, ou não cadastrado!"));
    MessageDlg(QStringLiteral("CFOP Inválido, ou não cadastrado!"), mtWarning, mbOK);
    Abort();
}

// Raises an exception when the row's PARA CFOP does not fit the origin, and returns quietly when
// it does. It checks the scope only, not whether the code is registered.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaCfopEntradaUF()
{
    const QString de = QString::number(static_cast<long long>(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("CfopDe")), 0)));
    const QString para = QString::number(static_cast<long long>(ValorDocumento(TextoCampo(RxMemoryData, QStringLiteral("CfopPara")), 0)));
    bool r1 = false, r2 = false;
    if (TipoDocumentoXML != QLatin1String("NFe")) {
        // r1 demands an in-state code and r2 an out-of-state one. At most one is true, and for an
        // NF-e both stay false, as that type is settled by MotivoCfopForaDaOrigem.
        r1 = UF == UfDestinatario;
        r2 = !r1;
        if (vPermiteTrasporteInterestadual == 1) {
            auto ex = Consulta(ImportacaoXmlSQL::ExcecaoUfCfop(), {{"UF", Variant(UfDestinatario)},
                                                                   {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(edt_CategoriaEntrada->Text().trimmed())}});
            // A registered exception for the recipient's state and the category lifts both
            // demands, so any first digit passes.
            if (!ex->IsEmpty()) r1 = r2 = false;
        }
    }
    // The message shows the code as it stands in the row, while the tests use the form normalised
    // through a number.
    const QString mostrado = TextoCampo(RxMemoryData, QStringLiteral("CfopPara"));
    const QString inicio = nNF + QStringLiteral(" - O CFOP informado ") + mostrado;
    // An NF-e's rule is the engine's, the second form's too.
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        // An empty reason means the code is accepted; otherwise the reason completes the sentence
        // begun in inicio. The return keeps an NF-e out of the first-digit tests below.
        const QString motivo = MotivoCfopForaDaOrigem(de, para);
        if (!motivo.isEmpty()) throw Exception(inicio + motivo);
        return;
    }
    const QString dentro = QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!");
    const QString fora = QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!");
    // Between equal states 1353 passes and 2353 is refused; between different states it is the
    // other way round. An empty code has become "0" and fails whichever demand is active.
    if (r1 && !para.startsWith(QLatin1Char('1'))) throw Exception(inicio + dentro);
    if (r2 && !para.startsWith(QLatin1Char('2'))) throw Exception(inicio + fora);
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaAlmoxarifadoMaterial(double almoxarifado, double material)
{
    // The inherited method's name differs only in its capital V. The two are separate methods in
    // C++, so this one just forwards the call and its result.
    return TF_Importacao_DE_PARA::ValidaAlmoxarifadoMaterial(almoxarifado, material);
}

