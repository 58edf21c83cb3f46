// The item's product: the code's exit with the material's data, the product and supplier-code
// look-ups, the purchase units and quantities; its warehouse, direct application and the
// lock of quantity and values under an occurrence bulletin.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tributos.h"

namespace {
// The invoice header row. The navigator's context must exist before this is called, because its
// pointer is dereferenced directly; NumeroNota and the look-ups by company, supplier or category
// all rest on it.
TQuery& Nota() { return ContextoNavegadorEntrada()->Q_Nota_Entrada; }
double NumeroNota(const char* c) { return NumeroCampo(Nota(), QLatin1String(c)); }
} // namespace

// ---- product ---------------------------------------------------------------------------------

namespace {
// Runs a step whose failure the exit passes over; a refusal still ends the exit.
template <class F> void SemFalha(F passo)
{
    // Handlers are tried in order, so EAbort must come first: the general handler below would
    // otherwise swallow an abort that is also a std::exception. Steps completed before a failure
    // keep their effect, since nothing is rolled back here.
    try {
        passo();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}
} // namespace

// The default purchase unit for an item without one.
void TF_Nota_Entrada_Detalhe_Item_Novo::PropoeUnidadeCompra()
{
    // The default is read even when the item already has a unit, which leaves F_UNIDADE_COMPRA
    // open afterwards. An empty default is not written, so an item without a unit keeps its null.
    const QString padrao = UnidadeCompraPadrao();
    if (Item("CODIGO_UNIDADE_MEDIDA").IsNull() && !padrao.isEmpty()) Item("CODIGO_UNIDADE_MEDIDA").AsString(padrao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreUnidades()
{
    // Closed first because rows already fetched belong to the previous material; the new parameter
    // takes effect with the Open. Call it again whenever the item's material changes.
    Q_Unidade.Close();
    Q_Unidade.ParamByName(QStringLiteral("MATERIAL")).AsInteger(static_cast<int>(NumeroItem("CODIGO_MATERIAL")));
    Q_Unidade.Open();
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::UnidadeCompraPadrao()
{
    // The default depends on both the invoice and the material and comes back in the column named
    // Result. The query stays open on return, so a caller that wants it closed has to close it.
    F_UNIDADE_COMPRA.Close();
    F_UNIDADE_COMPRA.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(NumeroItem("SEQUENCIAL_NOTA_ENTRADA"));
    F_UNIDADE_COMPRA.ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(NumeroItem("CODIGO_MATERIAL"));
    F_UNIDADE_COMPRA.Open();
    return TextoCampo(F_UNIDADE_COMPRA, QStringLiteral("Result"));
}

// Runs in three stages. A reads the material again for a changed item, B applies the entry tax
// rules, and C adjusts direct application, form and derived values. An unchanged item goes
// straight to B. The supplier search also calls this after writing a code, and a refusal leaves by
// Abort, so nothing after it runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject*)
{
    using namespace NotaEntradaItemSQL;
    TQuery& item = *MainTable;
    ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
    // Stage A: only an item with changes has its material read again.
    if (!Item("CODIGO_MATERIAL").IsNull() && RegistroAlterado(&item)) {
        // The code is held in a local so that every look-up of this stage uses the same material,
        // even though other exits run in between and write to the item.
        const Variant material = Item("CODIGO_MATERIAL").Value();
        // An unknown material is refused.
        if (Consulta(ExisteMaterial(), {{"P_CODIGO_MATERIAL", Variant(material.ToString())}})->IsEmpty()) {
            MessageDlg(QStringLiteral("Código Informado não é um material cadastrado!"), mtError, {mbOK}, 0);
            FocaSeVisivel(DBEdit1);
            Abort();
        }
        QString situacaoMaterial;
        BuscaSituacaoMaterial(material.ToString(), situacaoMaterial);
        // A blocked material is reported but not refused: the exit carries on and fills the item
        // as usual.
        if (situacaoMaterial == QLatin1String("B"))
            MessageDlg(QStringLiteral("Código informado pertence a um material Bloqueado, verifique!"), mtInformation, {mbOK}, 0);
        // The material's data and situation.
        auto dados = Consulta(DadosMaterial(), {{"CODIGO_MATERIAL", material}, {"V_SEQ_NOTA_ENTRADA", Item("SEQUENCIAL_NOTA_ENTRADA").Value()}});
        // Without a data row the item keeps its present name, unit and fiscal columns, and the
        // exit goes on with the steps below.
        if (!dados->IsEmpty()) {
            const TQuery& d = *dados;
            // The bulletin counts here only if its query is open, has a row and carries a positive
            // return id; the order of the tests keeps the field from being read on a closed query.
            // It then changes which name is used: export description first, billing description
            // next, plain name if both are empty.
            const bool comBoletim = detalhe && detalhe->Q_BO.Active() && !detalhe->Q_BO.IsEmpty() &&
                                    NumeroCampo(detalhe->Q_BO, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")) > 0;
            QString nome = TextoCampo(d, QStringLiteral("NOME"));
            if (comBoletim && !TextoCampo(d, QStringLiteral("DESC_EXPORTACAO")).isEmpty()) nome = TextoCampo(d, QStringLiteral("DESC_EXPORTACAO"));
            else if (comBoletim && !TextoCampo(d, QStringLiteral("DESCRICAO_FATURAMENTO")).isEmpty())
                nome = TextoCampo(d, QStringLiteral("DESCRICAO_FATURAMENTO"));
            Item("NOME_MATERIAL").AsString(nome);
            const Variant unidade = d.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).Value();
            Item("UNIDADE_ENTRADA").Value(unidade);
            Item("DESC_UNIDADE_ENTRADA").Value(
                BuscaValor(QStringLiteral("NORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade));
            // Columns absent from the item's dataset are skipped through FindField. The material
            // query has no such test, so it must return each of these columns that the item does
            // have.
            for (const char* c : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL", "CODIGO_PRODUTO_ANP"})
                if (TField* f = item.FindField(QLatin1String(c))) f->Value(d.FieldByName(QLatin1String(c)).Value());
            // Changes the display and not the stored value: with a composition 12.4 boxes show two
            // decimals, as 12.40, and without one they show as 12.
            if (TField* caixas = item.FindField(QStringLiteral("QUANTIDADE_CAIXA")))
                caixas->DisplayFormat(NumeroCampo(d, QStringLiteral("POSSUI_COMPOSICAO")) != 0 ? QStringLiteral(",0.00") : QStringLiteral(",0"));
            Item("PERCENTUAL_INDICE_MISTURA").AsFloat(NumeroCampo(d, QStringLiteral("INDICE_MISTURA")));
        }
        // In the IVA country, the material's IVA CFOP.
        if (ContextoNavegadorEntrada() && NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")) == 5860) {
            // The codes are written before the two exits are called, because those exits work from
            // the item's current values. A new field that they depend on has to be set above them
            // as well.
            auto iva = Consulta(IvaMaterial(), {{"CODIGO_MATERIAL", material}});
            if (!iva->IsEmpty()) {
                Item("CODIGO_NATUREZA_OPERACAO").Value(iva->FieldByName(QStringLiteral("IVA_CODIGO_CFOP")).Value());
                Item("CODIGO_SITUACAO_TRIBUTARIA").Value(iva->FieldByName(QStringLiteral("IVA_RUBRO")).Value());
                Item("IVA_INCISO").Value(iva->FieldByName(QStringLiteral("IVA_INCISO")).Value());
                Item("IVA_CAIXA").Value(iva->FieldByName(QStringLiteral("IVA_CAIXA")).Value());
                Item("ICMS").Value(iva->FieldByName(QStringLiteral("IVA_ALIQUOTA")).Value());
                // The CFOP and the rubro describe themselves and rule the taxes; the material's
                // IVA data are then the item's, not to be typed over.
                DBEdit18Exit(DBEdit18);
                DBEditRubroExit(DBEditRubro);
                for (TControl* c : std::initializer_list<TControl*>{DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditInciso, DBEditCasilla, DBEditBaseIVA,
                                                                   DBEditAliquotaIVA, DBEditImpostoIVA})
                    c->Enabled(false);
            } else {
                // Missing IVA parameters give a message and move the focus, but there is no Abort,
                // so units, warehouse and taxes are still worked out for this material.
                MessageDlg(QStringLiteral("ATENÇÃO! \rO Produto informado ") + material.ToString() + QStringLiteral(" - ") + Item("NOME_MATERIAL").AsString() +
                               QStringLiteral("\r") + QStringLiteral(" não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!"),
                           mtError, {mbOK}, 0);
                FocaSeVisivel(DBEdit1);
            }
        }
        // A purchase unit already on the item is kept; the default one is a convenience (the
        // user picks one in the combo), so a failure to read it is passed over.
        SemFalha([this] { PropoeUnidadeCompra(); });
        // The material's units.
        AbreUnidades();
        // A new item is proposed a warehouse.
        if (item.State() == dsInsert && NumeroItem("CODIGO_MATERIAL") != 0) {
            // The company's own warehouse for the material comes first and the stock is the
            // fallback. A row with 7 proposes warehouse 7; a row with -1 proposes none and does
            // not fall back; no row at all leads to the stock look-up.
            auto proprio = Consulta(AlmoxarifadoMaterialEmpresa(), {{"CODIGO_EMPRESA", Variant(NumeroNota("CODIGO_EMPRESA"))}, {"CODIGO_MATERIAL", material}});
            if (!proprio->IsEmpty()) {
                const double a = NumeroCampo(*proprio, QStringLiteral("CODIGO_ALMOXARIFADO"));
                if (a != -1) {
                    Item("CODIGO_ALMOXARIFADO").AsFloat(a);
                    // Fills in the warehouse's name from the code just written, so the assignment
                    // has to come first. It can abort when no name is found, and that ends this
                    // whole exit too.
                    DBEdit11Exit(DBEdit1);
                }
            } else {
                auto estoque = Consulta(AlmoxarifadoEstoque(), {{"CODIGO_EMPRESA", Variant(NumeroNota("CODIGO_EMPRESA"))}, {"CODIGO_MATERIAL", material}});
                // A stock row with a null warehouse is treated like no row. The abort stops the
                // exit before the tax rules, so a new item does not get that far without a
                // proposal.
                if (estoque->IsEmpty() || estoque->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).IsNull()) {
                    MessageDlg(QStringLiteral("Este material não possui almoxarifado !"), mtError, {mbOK}, 0);
                    FocaSeVisivel(DBEdit1);
                    Abort();
                }
                Item("CODIGO_ALMOXARIFADO").Value(estoque->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value());
                DBEdit11Exit(DBEdit1);
            }
        }
        // A registered fuel shows its single-phase tab; a single-phase item reads its ad-rem rule.
        ExibeTributacaoMonofasica(ProdutoMonofasico());
        // The rule is looked up by the invoice's entry date and not by the current day, so an
        // invoice keyed in late is read against its own date.
        if (V_TributacaoMonofasica)
            BuscaAdRemICMS(v_aliquota_adrem_icms, v_indice_mistura, NumeroItem("CODIGO_MATERIAL"),
                           ContextoNavegadorEntrada()->Q_Nota_Entrada.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime());
        // The company's automatic cost discount of a new item.
        if (item.State() == dsInsert) {
            // The discount is written only when the automatic flag is 1. With a percentage of 5
            // the item gets 5, but if substituicao_pis_cofins is not zero it gets 0. With the flag
            // off, the percentage already on the item stays.
            auto desconto = Consulta(DescontoAutomatico(), {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", Variant(NumeroNota("CODIGO_EMPRESA"))}});
            if (!desconto->IsEmpty() && NumeroCampo(*desconto, QStringLiteral("desconto_automatico_custo")) == 1)
                Item("PERCENTUAL_DESCONTO")
                    .AsFloat(NumeroCampo(*desconto, QStringLiteral("substituicao_pis_cofins")) != 0
                                 ? 0
                                 : NumeroCampo(*desconto, QStringLiteral("percentual_desconto_custo")));
        }
        // A batch-controlled material outside transfers.
        if (ItemEmEdicao() && NumeroNota("TRANSFERENCIA") == 0) {
            auto lote = Consulta(LoteMaterial(), {{"CODIGO_MATERIAL", material}});
            if (!lote->IsEmpty()) {
                const QString usaLote = TextoCampo(*lote, QStringLiteral("UTILIZA_LOTE_VALIDADE"));
                // The tab follows the flag in both directions, so changing from a batch-controlled
                // material to another one hides it again.
                TabLoteValidade->TabVisible(usaLote == QLatin1String("S"));
                Item("UTILIZA_LOTE_VALIDADE").AsString(usaLote);
                // Type S forces direct application, and the next line then locks the box.
                // VerificaAplicacaoDireta, which runs later in this exit, sets the box's enabling
                // for type M alone, so it does not undo this lock.
                if (TextoCampo(*lote, QStringLiteral("TIPO_MATERIAL")) == QLatin1String("S")) Item("APLICACAO_DIRETA").AsFloat(1);
                cbTipoAplicacao->Enabled(NumeroItem("APLICACAO_DIRETA") != 1);
            }
        }
    }
    // The remaining stages write to the item and need a material, so an item that is not being
    // edited, or a blank code, ends here.
    if (!ItemEmEdicao() || DBEdit1->Text().trimmed().isEmpty()) return;
    // Stage B: under automatic entry taxes a missing rule ends the exit here.
    if (!AplicaRegrasImpostoEntrada()) return;
    // Stage C:
    VerificaAplicacaoDireta();
    AjustaForm();
    // Tested after AjustaForm so that the page is chosen by the form's final layout. An existing
    // item stays on the page the user is on.
    if (MainTable->State() == dsInsert && TabSheet2->TabVisible()) {
        PageControl1->ActivePage(TabSheet2);
        Q_SeriePlaca.Close();
    }
    ValorUnitarioAntigo = NumeroItem("VALOR_UNITARIO");
    AtualizaDiferencialAliquota();
    MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    // The key goes through the button, so both ways share one search, and a disabled button blocks
    // the key as well.
    if (Key == 114 && b_fornecedor->Enabled()) b_fornecedor->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject*)
{
    // The material edit.
    FocaSeVisivel(DBEdit1);
    // The supplier's materials, where the company uses them.
    const double fornecedor = NumeroNota("Codigo_Fornecedor");
    // The supplier's list needs both the company setting and a supplier on the invoice. With the
    // setting at 1 but supplier 0, the search covers the general material list.
    const bool comFornecedor = NumeroCampo(*Consulta(QStringLiteral("SELECT /*PRG #1757*/ UTILIZA_MATERIAL_FORNECEDOR FROM NORVA.CONFIG_NORVA")),
                                           QStringLiteral("UTILIZA_MATERIAL_FORNECEDOR")) == 1 &&
                               fornecedor != 0;
    // A closed category query counts as no bulletin required, so the search is then not narrowed.
    const bool soBoletim = Q_Categoria.Active() && NumeroCampo(Q_Categoria, QStringLiteral("solicitar_boletim_ocorrencia")) == 1;
    const QString sql = NotaEntradaItemSQL::PesquisaMaterial(comFornecedor, soBoletim);
    // The material list.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    TF_PesquisaGlobal2& pesquisa = *F_PesquisaGlobal2;
    // Bound under the same condition that PesquisaMaterial was given, so that the parameter and
    // the SQL text agree. Change both together.
    if (comFornecedor) pesquisa.Vincula(QStringLiteral("CODIGO_FORNECEDOR"), Variant(fornecedor));
    TDBGrid& grade = *pesquisa.DBGrid1;
    // The search form is created once and reused by later searches, so its grid's own handler is
    // kept to be put back. The replacement captures this item form; left in place, it would be
    // called for other searches and could outlive the form it points to.
    const TDrawColumnCellEvent antes = grade.OnDrawColumnCell;
    grade.OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* coluna, TGridDrawState estado) {
        CorGridPesquisa(s, r, col, coluna, estado);
    };
    Variant escolhido;
    try {
        escolhido = pesquisa.Open(sql, 2, 1, 1, pgWordSearch);
    } catch (...) {
        // The handler is restored on the failure path too, and the exception then continues to the
        // caller. An early return added between here and the assignment would need the same
        // restoration.
        grade.OnDrawColumnCell = antes;
        throw;
    }
    grade.OnDrawColumnCell = antes;
    // The chosen material, as if typed.
    if (escolhido.IsNullOrEmpty() || Item("CODIGO_MATERIAL").ReadOnly()) return;
    // Written before the exit is called, because the exit reads the code from the item and tests
    // whether the record has changed.
    Item("CODIGO_MATERIAL").Value(escolhido);
    DBEdit1Exit(b_fornecedor);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CorGridPesquisa(TObject*, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)
{
    TDBGrid& grade = *F_PesquisaGlobal2->DBGrid1;
    TDataSet* dados = grade.DataSource() ? grade.DataSource()->DataSet() : nullptr;
    // The selected row of a focused grid wins over the blocked colour: a blocked material shows
    // white while selected there, and red when unselected or when the grid loses the focus. The
    // colour must be set before the default drawing, which uses the canvas font.
    if ((State & gdSelected) && grade.Focused()) grade.Canvas.Font.Color(clWhite);
    else if (dados && TextoCampo(*dados, QStringLiteral("Situação")) == QLatin1String("Bloqueado")) grade.Canvas.Font.Color(clRed);
    grade.DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject*)
{
    using namespace NotaEntradaItemSQL;
    const QString codigo = Edit1->Text();
    // An empty supplier code is no request: material, units and warehouse stay as they are.
    if (codigo.isEmpty()) return;
    // The supplier's code gives the material.
    auto q = Consulta(MaterialFornecedor(), {{"CODIGO_FORNECEDOR", Variant(NumeroNota("CODIGO_FORNECEDOR"))}, {"CODIGO_MATERIAL_FORNECEDOR", Variant(codigo)}});
    if (!q->IsEmpty()) {
        // When the material may not be changed, its code and name are kept, but the supplier's
        // code is still recorded on the item.
        if (!Item("CODIGO_MATERIAL").ReadOnly()) {
            Item("NOME_MATERIAL").Value(q->FieldByName(QStringLiteral("NOME")).Value());
            Item("CODIGO_MATERIAL").Value(q->FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
        }
        Item("CODIGO_MATERIAL_FORNECEDOR").AsString(codigo);
        FocaSeVisivel(DBEdit19->Visible() ? DBEdit19 : DBEdit13);
    } else {
        // The item's material is left as it was.
        MessageDlg(QStringLiteral("Código Material Fornecedor não Cadastrado !"), mtError, {mbOK}, 0);
        // There is no Abort here, so the unit and warehouse steps below still run, for the
        // material the item already had.
        FocaSeVisivel(DBEdit1);
    }
    // The material's own unit and the default purchase unit are conveniences: a failure to
    // read them is passed over.
    SemFalha([&] {
        // The look-ups and writes form one step: if one of them fails, those after it are skipped
        // and those before it stand. The default purchase unit is a separate step, so it is still
        // tried after a failure here.
        const Variant unidade = BuscaValor(QStringLiteral("NORVA_MAT.Material"), QStringLiteral("Codigo_Unidade_Medida"), QStringLiteral("Codigo_Material"),
                                           QString(), Item("CODIGO_MATERIAL").Value());
        Item("UNIDADE_ENTRADA").Value(unidade);
        Item("DESC_UNIDADE_ENTRADA")
            .Value(BuscaValor(QStringLiteral("NORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade));
        Item("CODIGO_MATERIAL_FORNECEDOR").AsString(codigo);
    });
    SemFalha([this] { PropoeUnidadeCompra(); });
    // Outside the tolerant steps: a failure to open the unit list is not passed over and ends the
    // exit.
    AbreUnidades();
    // A new item is proposed the material's warehouse.
    if (MainTable->State() == dsInsert && NumeroItem("CODIGO_MATERIAL") != 0) {
        // This look-up goes by material alone, without the company, unlike the one in DBEdit1Exit.
        auto a = Consulta(AlmoxarifadoMaterial(), {{"cod_material", Item("CODIGO_MATERIAL").Value()}});
        if (a->IsEmpty()) {
            MessageDlg(QStringLiteral("Este material não possui almoxarifado !"), mtError, {mbOK}, 0);
            Abort();
        }
        Item("CODIGO_ALMOXARIFADO").AsFloat(NumeroCampo(*a, QStringLiteral("Codigo_Almoxarifado")));
    }
    // The unit list closes.
    F_UNIDADE_COMPRA.Close();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TObject*)
{
    // A locked quantity is not recomputed. This matters under an occurrence bulletin, where
    // verificaBoletimNotaEntrada disables this edit.
    if (!DBEdit13->Enabled() || DBEdit13->ReadOnly() || !ItemEmEdicao()) return;
    // The stock quantity by the unit's factor.
    if (vCalculaQtdeEstoque) {
        // Stock quantity is purchase quantity times the factor of the chosen unit: 3 boxes with a
        // factor of 12 give 36. The product is taken in Decimal to avoid binary rounding. With
        // vCalculaQtdeEstoque off, QUANTIDADE_UND keeps its value.
        auto f = Consulta(NotaEntradaItemSQL::FatorConversao(),
                          {{"cod_material", Item("CODIGO_MATERIAL").Value()}, {"unidade", Item("CODIGO_UNIDADE_MEDIDA").Value()}});
        const Decimal fator = Decimal::FromDouble(NumeroCampo(*f, QStringLiteral("FATOR_CONVERSAO")));
        Qtde_Conv = (Decimal::FromDouble(NumeroItem("QUANTIDADE_CONVERSAO")) * fator).ToDouble();
        Item("QUANTIDADE_UND").AsFloat(Qtde_Conv);
    }
    // The totals and unit cost.
    Valor_Total_Item();
    Valor_Unitario();
    Valor_Total();
    // The quantities as now keyed.
    qtd_estoque_new = NumeroItem("QUANTIDADE_UND");
    // A blank edit counts as 0 here, whatever the field holds, while quantidade_new below takes
    // the field's value.
    qtd_compra_new = DBEdit13->Text().trimmed().isEmpty() ? 0 : NumeroItem("QUANTIDADE_CONVERSAO");
    quantidade_new = NumeroItem("QUANTIDADE_CONVERSAO");
    // A new quantity hands every released value back to the computation.
    const bool mudou = quantidade_Old != quantidade_new;
    // The comparison is with the quantity of the last completed exit. Going from 10 to 12 clears
    // the releases; leaving the edit again at 12 keeps any release the user has ticked since. The
    // clearing must precede the tax evaluation, which reads these same boxes.
    if (mudou)
        for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS}) LimpaLiberacao(b);
    // The taxes evaluated again for the new quantity.
    auto cst = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)).trimmed(); };
    // The negated boxes ask for a value to be computed unless it is released, so a value the user
    // has taken over survives an exit with the same quantity. The flags are positional booleans,
    // so their order has to match the declaration exactly.
    verifica_situacao(cst("CODIGO_SITUACAO_TRIBUTARIA"), cst("SITUACAO_TRIBUTARIA_IPI"), cst("SITUACAO_TRIBUTARIA_PIS"), false,
                      !Liberado(chkLiberadaBaseICMS), !Liberado(chkLiberadoICMS), mudou, !Liberado(chkLiberadoIPI), mudou, mudou,
                      !Liberado(chkLiberadoPIS), !Liberado(chkLiberadoCOFINS), !Liberado(chkLiberadoISS), false);
    // One asset bought to be aggregated shows its page.
    TabSheet7->TabVisible(NumeroItem("QUANTIDADE_CONVERSAO") == 1 && vOperacaoControlePatrimonial == QLatin1String("A"));
    // The quantity as shown.
    quantidade_Old = quantidade_new;
}

double TF_Nota_Entrada_Detalhe_Item_Novo::QuantidadeUnidadeTributavel(double codigoMaterial)
{
    // Both units are compared in upper case. KG to TON divides by 1000, so 2500 gives 2.5; KG to G
    // multiplies, so 2.5 gives 2500. Equal units, and pairs without a rule, return the stock
    // quantity unchanged.
    const QString u = Item("CODIGO_UNIDADE_MEDIDA").AsString().toUpper();
    const QString t = UnidadeTributavelProduto(BuscaSequencialProduto(codigoMaterial)).toUpper();
    const Decimal q = Decimal::FromDouble(NumeroItem("QUANTIDADE_UND"));
    const Decimal mil(1000);
    if (u == t) return q.ToDouble();
    // Zero and negative quantities give 0 in the branches with a rule. The equal-unit and no-rule
    // branches return even a negative quantity as it is.
    if (t == QLatin1String("TON") && u == QLatin1String("KG")) return q > Decimal() ? (q / mil).ToDouble() : 0;
    if (t == QLatin1String("G") && u == QLatin1String("KG")) return q > Decimal() ? (q * mil).ToDouble() : 0;
    // Sends off the pairs without a rule, so the last line serves MC to KG alone. That pair keeps
    // the number as it is: 40 stays 40.
    if (t != QLatin1String("KG") || u != QLatin1String("MC")) return q.ToDouble();
    return q > Decimal() ? q.ToDouble() : 0;
}

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaSequencialProduto(double codigoMaterial)
{
    return NumeroCampo(*Consulta(NotaEntradaItemSQL::SequencialProduto(), {{"CODIGO_MATERIAL", Variant(codigoMaterial)}}), QStringLiteral("SEQUENCIAL_PRODUTO"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaSituacaoMaterial(const QString& codigoMaterial, QString& situacao)
{
    // The result replaces whatever the caller's string held, so no earlier situation carries over
    // from one material to the next.
    situacao = TextoCampo(*Consulta(NotaEntradaItemSQL::SituacaoMaterial(), {{"CODIGO_MATERIAL", Variant(codigoMaterial)}}), QStringLiteral("SITUACAO"));
}

// ---- warehouse -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TObject*)
{
    FocaSeVisivel(DBEdit11);
    // The search form is shared and kept after its first use, so the query, result field and word
    // search are all set again for each search. The SQL goes in before the parameters, which are
    // found by their names in that text.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(NotaEntradaItemSQL::PesquisaAlmoxarifado());
    q.ParamByName(QStringLiteral("empresa")).AsFloat(NumeroNota("codigo_empresa"));
    q.ParamByName(QStringLiteral("codigo_material")).AsFloat(NumeroItem("CODIGO_MATERIAL"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const Variant escolhido = F_PesquisaGlobal->Open();
    // Closing the search without a choice leaves the item's warehouse and its name untouched.
    if (escolhido.IsNullOrEmpty()) return;
    Item("CODIGO_ALMOXARIFADO").Value(escolhido);
    DBEdit11Exit(b_almoxarifado);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && b_almoxarifado->Enabled()) b_almoxarifado->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TObject*)
{
    // Also called directly by the material's exit and the warehouse search, so these tests guard
    // those calls too: with the edit disabled or read-only, the name is not refreshed. MainTable
    // is tested before its state is read below.
    if (!DBEdit11->Enabled() || DBEdit11->ReadOnly() || !MainTable) return;
    // The company of the item.
    const double empresa = MainTable->State() == dsInsert ? NumeroNota("codigo_empresa") : NumeroItem("codigo_empresa");
    // The warehouse's name, else refused.
    QString nome;
    // A code of zero or less is accepted as no warehouse and clears the name.
    if (NumeroItem("CODIGO_ALMOXARIFADO") > 0) {
        nome = ContextoDetalheEntrada()->NomeAlmoxarifado(NumeroItem("CODIGO_ALMOXARIFADO"), empresa, NumeroItem("CODIGO_MATERIAL"));
        // Aborts before the name is written, so the old name remains on the item. The abort also
        // ends the exit or search that made the call.
        if (nome.isEmpty()) Abort();
    }
    Item("NOME_ALMOXARIFADO").AsString(nome);
}

// ---- direct application ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(TObject*)
{
    // An item with distribution rows stays of direct application.
    if (!cbTipoAplicacao->Checked() && Q_Objeto_Custo_Empenho.Active() && !Q_Objeto_Custo_Empenho.IsEmpty() && NaTela && !Novo) {
        // The box is ticked again before the abort, since Abort leaves at once and the screen
        // would otherwise disagree with the rows that still exist.
        cbTipoAplicacao->Checked(true);
        MessageDlg(QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"), mtError,
                   {mbOK}, 0);
        Abort();
    }
    // The distribution tab by the category and the box.
    if (!NaTela) return;
    // May untick the box and abort. When it returns, the box has passed the check by material type
    // and can decide the tab below.
    VerificaAplicacaoDireta();
    auto cat = Consulta(NotaEntradaItemSQL::ObjetoCustoItemCategoria(), {{"categoria_entrada", Variant(NumeroNota("SEQUENCIAL_CATEGORIA_ENTRADA"))}});
    // Either condition shows the tab. If the category distributes by item, unticking the box keeps
    // both the tab and the rows, and DBMemo1 is left alone; the deletion below needs the category
    // flag off and the box unticked.
    const bool porItem = NumeroCampo(*cat, QStringLiteral("objeto_custo_item_nota_entrada")) != 0;
    if (porItem || cbTipoAplicacao->Checked()) {
        TabSheet2->TabVisible(true);
        TabSheet2Show(TabSheet2);
        if (!porItem) {
            DBMemo1->Enabled(true);
            DBMemo1->Color(clWindow);
        }
    } else {
        TabSheet2->TabVisible(false);
        DBMemo1->Enabled(false);
        DBMemo1->Color(clMenu);
        // An item no longer applied directly has no distribution: its rows go at once, and
        // cancelling the item does not bring them back.
        ExecutaTransacao(NotaEntradaItemSQL::ExcluiDistribuicaoItem(), {{"sequencial_nota", Variant(NumeroItem("SEQUENCIAL_NOTA_ENTRADA"))},
                                                                        {"codigo_material", Variant(NumeroItem("CODIGO_MATERIAL"))},
                                                                        {"codigo_almoxarifado", Variant(NumeroItem("CODIGO_ALMOXARIFADO"))}});
        // Reopened so that the list on screen, and the test for existing rows at the top of this
        // method, see the rows as deleted.
        Q_Objeto_Custo_Empenho.Close();
        Q_Objeto_Custo_Empenho.Open();
    }
    AjustaForm();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta()
{
    auto m = Consulta(NotaEntradaItemSQL::AplicacaoDiretaMaterial(), {{"CODIGO_MATERIAL", Variant(NumeroItem("CODIGO_MATERIAL"))}});
    // A material that is not found leaves the box and the item as they are.
    if (m->IsEmpty()) return;
    const QString tipo = TextoCampo(*m, QStringLiteral("TIPO_MATERIAL"));
    if (tipo == QLatin1String("P") && cbTipoAplicacao->Checked()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação Direta somente é "
                                  "permitido para Material e Serviço. Por favor verifique."),
                   mtError, {mbOK}, 0);
        cbTipoAplicacao->Checked(false);
        // Calls the handler by hand so that the form follows the unticked box. A handler that
        // comes back into this method finds the box unticked and skips this branch, which ends the
        // recursion. The handler is tested first because none may be assigned.
        if (cbTipoAplicacao->OnClick) cbTipoAplicacao->OnClick(cbTipoAplicacao);
        Abort();
    }
    // The approved-purchase query runs last, and just for type M in an item being edited. When an
    // approved purchase item exists, neither the field nor the box is changed here.
    if (tipo == QLatin1String("M") && ItemEmEdicao() && !ExisteItemCompraAprovado(NumeroItem("CODIGO_MATERIAL"), NumeroItem("SEQUENCIAL_NOTA_ENTRADA"))) {
        // A material marked 1 is forced to direct application and the box locked. Any other value
        // merely unlocks the box, leaving the user's choice as it stands.
        if (NumeroCampo(*m, QStringLiteral("APLICACAO_DIRETA")) == 1) {
            Item("APLICACAO_DIRETA").AsFloat(1);
            cbTipoAplicacao->Enabled(false);
        } else {
            cbTipoAplicacao->Enabled(true);
        }
    }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteItemCompraAprovado(double material, double notaEntrada)
{
    // One row is enough to count as approved; the row's contents are not looked at.
    return !Consulta(NotaEntradaItemSQL::ItemCompraAprovado(), {{"CODIGO_MATERIAL", Variant(material)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(notaEntrada)}})
                ->IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada()
{
    ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
    // Without a detail context, or when the category setting held there is not 1, the edits keep
    // their present state, enabled or not.
    if (!detalhe || detalhe->FsolicitarBoletimOcorrencia != 1) return;
    const bool comBoletim = detalhe->Q_BO.Active() && !detalhe->Q_BO.IsEmpty();
    if (comBoletim)
        MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "), mtWarning,
                   {mbOK}, 0);
    // Set in both directions, so a call after the bulletin is gone unlocks the edits again. Any
    // row of an open bulletin query locks them; unlike the naming rule in DBEdit1Exit, no positive
    // id is required.
    for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) e->Enabled(!comBoletim);
}
