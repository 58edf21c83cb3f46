// PIS/COFINS and ISS of an item: the credit base and type the item's CFOP allows, the common
// PIS/COFINS tax situation with its default rates by the company's regime and its base
// deductions, the value exits of both tabs, and the credit rate the item save stores.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace TributosItem;

namespace {
// Sets a box and runs its click handler also when the box already was so.
void MarcaCredito(TDBCheckBox* caixa, bool marcado)
{
    // A null box is ignored. Otherwise exactly one branch runs: a real change relies on the
    // assignment to fire the click handler, and an unchanged state calls it by hand, so the
    // handler's effects are applied in both cases.
    if (!caixa) return;
    if (caixa->Checked() != marcado)
        caixa->Checked(marcado);
    else
        caixa->Click();
}

// The look-up of the window: its statement with the filter values bound, a chosen code.
Variant PesquisaPisCofins(const QString& sql, int resultado, const std::vector<std::pair<QString, Variant>>& valores = {})
{
    // The search window is created on first use, owned by Application, and shared by every later
    // look-up that finds the global pointer set.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The filter values have to be bound before Open, because Open runs the statement that refers
    // to them.
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(nome, valor);
    return F_PesquisaGlobal2->Open(sql, resultado, 1, 1, pgWordSearch);
}

// A PIS/COFINS code is a number on the table's side: bound as one when it reads as one.
Variant CodigoComoNumero(const QString& cst)
{
    // The code "01" is bound as the number 1, while a code with a letter fails the conversion and
    // is bound as the text it is.
    bool ok = false;
    const int v = cst.toInt(&ok);
    return ok ? Variant(v) : Variant(cst);
}
} // namespace

// ---- look-ups ------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject*)
{
    // Focus moves only when NaTela and CanFocus both allow it, so the look-up still works while
    // the edit cannot take focus.
    if (NaTela && DBEdit49->CanFocus()) DBEdit49->SetFocus();
    // The join table limits the list to the base codes linked to the item's CFOP, the same pairing
    // that DBEdit49Exit checks afterwards. A null CFOP equals nothing in SQL, so the list is then
    // empty.
    const Variant escolhido = PesquisaPisCofins(QStringLiteral("select /*PRG #1757*/ t.codigo_credito \"Código\", t.descricao \"Descrição\"\n"
                                                      "  from NORVA_FIS.BASE_CREDITO_PIS_COFINS t, NORVA_FIS.BASE_CREDITO_CFOP tc\n"
                                                      " where t.codigo_credito = tc.codigo_base_credito\n"
                                                      "   and tc.codigo_natureza_operacao = :codigo_natureza_operacao\n"
                                                      " order by t.codigo_credito"),
                                       1, {{QStringLiteral("codigo_natureza_operacao"), Item("CODIGO_NATUREZA_OPERACAO").Value()}});
    // A closed search without a choice, or an item that is not being edited, leaves the field and
    // its description untouched.
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("CODIGO_BASE_CREDITO").Value(escolhido);
    // Writing the field from code does not leave the edit, so the exit handler is called directly
    // and a chosen code passes the same check as a typed one.
    DBEdit49Exit(b_base_credito);
}

// Works as the credit base look-up does, with the type tables: choose among the codes linked to
// the CFOP, write the field, then run DBEdit50Exit to validate it.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject*)
{
    if (NaTela && DBEdit50->CanFocus()) DBEdit50->SetFocus();
    const Variant escolhido = PesquisaPisCofins(QStringLiteral("select /*PRG #1757*/ t.codigo_credito \"Código\", t.descricao \"Descrição\"\n"
                                                      "  from NORVA_FIS.TIPO_CREDITO_PIS_COFINS t, NORVA_FIS.TIPO_CREDITO_CFOP tc\n"
                                                      " where t.codigo_credito = tc.codigo_tipo_credito\n"
                                                      "   and tc.codigo_natureza_operacao = :codigo_natureza_operacao\n"
                                                      " order by t.codigo_credito"),
                                       1, {{QStringLiteral("codigo_natureza_operacao"), Item("CODIGO_NATUREZA_OPERACAO").Value()}});
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("CODIGO_TIPO_CREDITO").Value(escolhido);
    DBEdit50Exit(b_tipo_credito);
}

// Unlike the two look-ups above, this list does not depend on the CFOP: it offers every situation
// whose operation is 'E', the same condition DBEdit51Exit uses when it fetches the description.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TObject*)
{
    if (NaTela && DBEdit51->CanFocus()) DBEdit51->SetFocus();
    const Variant escolhido = PesquisaPisCofins(QStringLiteral("select /*PRG #4489*/ cst.codigo_situacao_pis_cofins \"Código\", cst.descricao \"Descrição\"\n"
                                                      "  from NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS cst\n"
                                                      " where cst.operacao = 'E'\n"
                                                      " order by \"Código\""),
                                       1);
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    // Both taxes receive the code before the exit handler runs, since that handler takes the PIS
    // field as the source and aligns COFINS to it.
    Item("SITUACAO_TRIBUTARIA_PIS").Value(escolhido);
    Item("SITUACAO_TRIBUTARIA_COFINS").Value(escolhido);
    DBEdit51Exit(b_sit_pis_cofins);
}

// ---- credit base and type ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    // An empty code is accepted: it only clears the description, so that no text of an earlier
    // code remains beside a blank field.
    if (TextoCampo(*MainTable, QStringLiteral("CODIGO_BASE_CREDITO")).trimmed().isEmpty()) {
        Item("DESCRICAO_BASE_CREDITO").Clear();
        return;
    }
    // The check takes the pair CFOP and base code, so a code valid under one CFOP can be refused
    // under another.
    if (!ValidaBaseCreditoCfop(DBTextBaseCredito, NumeroItem("codigo_natureza_operacao"), NumeroItem("codigo_base_credito"))) {
        if (NaTela && DBEdit49->CanFocus()) DBEdit49->SetFocus();
        // Abort raises the silent exception, which also stops a caller such as the look-up click;
        // a plain return would let it carry on with a refused code.
        Abort();
    }
}

// Mirrors DBEdit49Exit for the credit type: blank clears the description, and a type the CFOP does
// not allow returns the focus and aborts.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject*)
{
    if (!ItemEmEdicao()) return;
    if (TextoCampo(*MainTable, QStringLiteral("CODIGO_TIPO_CREDITO")).trimmed().isEmpty()) {
        Item("DESCRICAO_TIPO_CREDITO").Clear();
        return;
    }
    if (!ValidaTipoCreditoCfop(DBTextTipoCredito, NumeroItem("codigo_natureza_operacao"), NumeroItem("codigo_tipo_credito"))) {
        if (NaTela && DBEdit50->CanFocus()) DBEdit50->SetFocus();
        Abort();
    }
}

// ---- the PIS/COFINS tax situation ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TObject*)
{
    // The steps below depend on their order: align COFINS, detect a change, validate, fetch the
    // description, load flags and default rates, and only then evaluate the taxes, which needs all
    // of these in place.
    if (!ItemEmEdicao()) return;
    const QString cst = TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).trimmed();
    // A blank situation has no description.
    if (cst.isEmpty()) {
        Item("DESCRICAO_SITUACAO_PIS_COFINS").Clear();
        return;
    }
    // COFINS shares the code.
    if (TextoCampo(*MainTable, QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).trimmed() != cst) Item("SITUACAO_TRIBUTARIA_COFINS").AsString(cst);
    // A changed situation releases the values again.
    sit_trib_pis_cofins_new = cst;
    // This comparison decides whether the release boxes are reset and whether default rates
    // replace the current ones, and it is passed on to verifica_situacao. With "50" before and
    // "50" now, nothing typed by the user is replaced by a default.
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    if (mudou) {
        // The boxes are handled before the validation, which receives them, and before the final
        // evaluation, which reads them through Liberado.
        LimpaLiberacao(chkLiberadoPIS);
        LimpaLiberacao(chkLiberadoCOFINS);
    }
    // The situation checked outside the IVA country.
    const double pais = ContextoNavegadorEntrada() ? NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")) : 0;
    // The validation is the left operand, so it runs for every country; the country code 5860 only
    // lets a failed result pass.
    if (!ValidaSituacaoTributariaPisCofins(cst, false, DBEdit53, Edt_ValorPisNfe, DBEdit54, Edt_ValorCofinsNfe, chkLiberadoPIS, chkLiberadoCOFINS) &&
        pais != 5860) {
        // The tab is brought forward first, because an edit on a hidden page cannot take the
        // focus.
        PageControl4->ActivePage(TSPISCOFINS);
        if (NaTela && DBEdit51->CanFocus()) DBEdit51->SetFocus();
        // This is a plain return, not an Abort: the caller continues, while the description, the
        // flags, the rates and the tax evaluation are left as they were.
        return;
    }
    // The situation's description.
    Item("DESCRICAO_SITUACAO_PIS_COFINS").Value(BuscaValor(QStringLiteral("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("Descricao"),
                                                           QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral(" OPERACAO = 'E' "), cst));
    // The situation's kind and cost incidence on an open invoice.
    if (Nota().Active() && TextoNota("Situacao") != QLatin1String("F")) {
        // The two tables are not joined to each other; each is pinned by its own code, giving one
        // situation paired with one company. A null or 1 in incidencia_trib_pis_cofins selects the
        // non-cumulative rates, and another value the cumulative ones. Null flags come back as 0.
        auto q = Consulta(QStringLiteral("select /*PRG #1757*/ s.codigo_tipo_tributacao, nvl(s.incide_custo_medio,0) incide_custo_medio,\n"
                                         "       nvl(s.possui_excecao_base_pis_cofins,0) possui_excecao_base_pis_cofins,\n"
                                         "       nvl(s.deduz_icms_base_pis,0) deduz_icms_base_pis, nvl(s.deduz_icms_base_cofins,0) deduz_icms_base_cofins,\n"
                                         "       nvl(s.deduz_fecp_base_pis,0) deduz_fecp_base_pis, nvl(s.deduz_fecp_base_cofins,0) deduz_fecp_base_cofins,\n"
                                         "       case when nvl(e.incidencia_trib_pis_cofins,1) = 1 then s.aliq_pis_nao_cumulativo\n"
                                         "            else s.aliq_pis_cumulativo end aliquota_pis,\n"
                                         "       case when nvl(e.incidencia_trib_pis_cofins,1) = 1 then s.aliq_cofins_nao_cumulativo\n"
                                         "            else s.aliq_cofins_cumulativo end aliquota_cofins\n"
                                         "  from norva_fis.situacao_tributaria_pis_cofins s, norva_fis.empresa e\n"
                                         " where s.codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins\n"
                                         "   and e.codigo_empresa = :codigo_empresa"),
                          {{"codigo_situacao_pis_cofins", CodigoComoNumero(cst)}, {"codigo_empresa", NumeroNota("CODIGO_EMPRESA")}});
        // Without a matching row the boxes, deduction flags and rates keep their present values,
        // and the evaluation at the end still runs.
        if (!q->IsEmpty()) {
            auto n = [&q](const char* c) { return NumeroCampo(*q, QLatin1String(c)); };
            // Both conditions are required: a situation of type 1 whose incide_custo_medio is 0
            // unchecks the two credit boxes.
            const bool credita = n("codigo_tipo_tributacao") == 1 && n("incide_custo_medio") == 1;
            // MarcaCredito is used instead of a plain assignment so that the click handlers run
            // even when the boxes already show the right state.
            MarcaCredito(cbPis, credita);
            MarcaCredito(cbCofins, credita);
            // The situation alone decides the credit here, so the boxes are locked against a
            // manual change.
            cbPis->Enabled(false);
            cbCofins->Enabled(false);
            // Each name serves twice, as a column of the query and as a field of the item, so an
            // addition to this list must exist in both.
            for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                                  "DEDUZ_FECP_BASE_COFINS"})
                Item(c).AsFloat(n(c));
            // Default rates are written only for a changed situation; leaving the edit again with
            // the same code must not overwrite rates typed meanwhile.
            if (mudou) {
                Item("ALIQUOTA_PERCENTUAL_PIS").AsFloat(n("aliquota_pis"));
                Item("ALIQUOTA_PERCENTUAL_COFINS").AsFloat(n("aliquota_cofins"));
            }
        }
    }
    // The taxes evaluated again under the new situation.
    auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
    // The arguments are mostly positional booleans, so their order matters. Liberado is read at
    // this point, after any reset above, and a released PIS or COFINS passes false and is left out
    // of the request.
    verifica_situacao(codigo("CODIGO_SITUACAO_TRIBUTARIA"), codigo("SITUACAO_TRIBUTARIA_IPI"), cst, false, false, false, false, false, mudou,
                      false, !Liberado(chkLiberadoPIS), !Liberado(chkLiberadoCOFINS), false, false);
}

// ---- the value exits ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::ValorPisCofinsIssExit(TObject* Sender)
{
    // One handler serves six edits; the table below tells which stored values, release boxes and
    // taxes belong to the one being left.
    if (!ItemEmEdicao()) return;
    auto* e = dynamic_cast<TDBEdit*>(Sender);
    // A disabled or read-only edit cannot have been typed in, so leaving it triggers no
    // evaluation.
    if (!e || !e->Enabled() || e->ReadOnly()) return;
    // velho and novo point at members of the window, so writing through them updates the state
    // that the next exit compares with.
    struct Linha {
        TDBEdit* edit;
        double *velho, *novo;
        std::vector<TDBCheckBox*> caixas;
        bool pis, cofins, iss, valorUnitario;
    };
    // The PIS base in DBEdit52 resets both release boxes, whereas the COFINS base resets only its
    // own; both rows ask for the two taxes to be evaluated. The two rate rows are the ones that
    // also refresh the unit value.
    const Linha tabela[] = {
        {DBEdit52, &base_pis_cofins_old, &base_pis_cofins_new, {chkLiberadoPIS, chkLiberadoCOFINS}, true, true, false, false},
        {Edt_BaseCalculoCofins, &Base_Calculo_Cofins_old, &Base_Calculo_Cofins_new, {chkLiberadoCOFINS}, true, true, false, false},
        {DBEdit53, &aliq_pis_old, &aliq_pis_new, {chkLiberadoPIS}, true, false, false, true},
        {DBEdit54, &aliq_cofins_old, &aliq_cofins_new, {chkLiberadoCOFINS}, false, true, false, true},
        {DBEdit58, &base_iss_old, &base_iss_new, {chkLiberadoISS}, false, false, true, false},
        {DBEdit59, &aliq_iss_old, &aliq_iss_new, {chkLiberadoISS}, false, false, true, false},
    };
    for (const Linha& l : tabela) {
        // An edit that is not in the table falls through the loop and nothing happens.
        if (l.edit != e) continue;
        *l.novo = NumeroCampo(*MainTable, e->DataField());
        // Only a changed value resets the boxes: a PIS rate going from 1.65 to 1.65 leaves
        // chkLiberadoPIS alone, from 1.65 to 0 it resets it. The evaluation below runs in both
        // cases.
        if (*l.novo != *l.velho)
            for (TDBCheckBox* b : l.caixas) LimpaLiberacao(b);
        auto codigo = [this](const char* c) { return TextoCampo(*MainTable, QLatin1String(c)); };
        // A tax is requested only if the row names it and its box is not released, and the boxes
        // are read after the reset above.
        verifica_situacao(codigo("CODIGO_SITUACAO_TRIBUTARIA"), codigo("SITUACAO_TRIBUTARIA_IPI"), codigo("SITUACAO_TRIBUTARIA_PIS"), false, false,
                          false, false, false, false, false, l.pis && !Liberado(chkLiberadoPIS), l.cofins && !Liberado(chkLiberadoCOFINS),
                          l.iss && !Liberado(chkLiberadoISS), false);
        // The old value is replaced only after the evaluation and the unit value have succeeded;
        // if either raises, the next exit still sees the change.
        if (l.valorUnitario) Valor_Unitario();
        *l.velho = *l.novo;
        return;
    }
}

// ---- the credit rate the item save stores ------------------------------------------------------------

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaObservacaoImposto(int imposto, double cfop, double empresa)
{
    // A row without a company applies to all of them, because nvl substitutes the requested
    // company and the comparison holds; a row with a company matches only that one.
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ obs.Aliquota\n"
                                     "  from NORVA_MAT.OBSERVACAO_IMPOSTO obs\n"
                                     " where obs.sequencial_natureza_operacao = :sequencial_natureza_operacao\n"
                                     "   and obs.codigo_tipo_imposto = :codigo_tipo_imposto\n"
                                     "   and nvl(obs.codigo_empresa, :codigo_empresa) = :codigo_empresa"),
                      {{"sequencial_natureza_operacao", cfop}, {"codigo_tipo_imposto", imposto}, {"codigo_empresa", empresa}});
    // No row gives 0, while a failing query is not caught here and reaches the caller.
    return q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("Aliquota"));
}

// Returns a fraction, not a percentage. The presumed credit comes from the product's fiscal
// classification and falls back to the material's; the left joins keep a material that has no
// product.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(TDataSet& QueryItem, int Imposto)
{
    // A failing look-up is the database's answer, not a rate of 0: it reaches the user and
    // the save that asked stops, rather than storing a credit rate nobody chose.
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ nvl(cp.credito_presumido_pis_cofins, cm.credito_presumido_pis_cofins) credito_presumido\n"
                                     "  from norva_mat.material m\n"
                                     "  left join norva_ven.produto p on p.codigo_material = m.codigo_material\n"
                                     "  left join norva_fis.classificacao_fiscal cp on cp.id_classificacao_fiscal = p.id_classificacao_fiscal\n"
                                     "  left join norva_fis.classificacao_fiscal cm on cm.id_classificacao_fiscal = m.id_classificacao_fiscal\n"
                                     " where m.codigo_material = :codigo_material"),
                      {{"codigo_material", QueryItem.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()}});
    // Both percentages are divided by 100 before use: a presumed credit of 60 and a rate of 1.65
    // give 0.60 × 0.0165 = 0.0099.
    const Decimal cem(100);
    const Decimal presumido = Decimal::FromDouble(q->IsEmpty() ? 0 : NumeroCampo(*q, QStringLiteral("credito_presumido"))) / cem;
    // The operation and the company are read from the item passed in, not from the window's table,
    // so the caller decides which item is rated.
    const Decimal aliquota = Decimal::FromDouble(BuscaAliquotaObservacaoImposto(Imposto, NumeroCampo(QueryItem, QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
                                                                                NumeroCampo(QueryItem, QStringLiteral("CODIGO_EMPRESA")))) /
                             cem;
    // Without a presumed credit the rate stands alone, 0.0165 in the example; multiplying by the 0
    // would wipe it out.
    return (presumido > Decimal() ? presumido * aliquota : aliquota).ToDouble();
}
