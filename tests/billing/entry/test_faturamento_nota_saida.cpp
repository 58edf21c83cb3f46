// The invoice entry window's lists on the scripted database: the totals by branch and
// method, the item amount, the weighings against the quantity and the invoice's net
// weight, the item's ICMS rule, the titles' checks and the billing title's number.
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "billing/entry/U_Faturamento_Nota_Saida_Item.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/finance/receivables/TituloReceberScript.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/billing/EntradaNotaScript.h"
#include "tests/billing/FaturamentoScript.h"
#include "tests/support/SalvaTela.h"
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

namespace {

// Column layout of the scripted Q_Nota_Fiscal. Prepara gives its single row by position, 22 values
// for these 22 columns, so a column added, dropped or moved here must be matched in that row.
// Otherwise the values after it land under the wrong names, for example the freight 50 under
// PESO_LIQUIDO.
std::vector<Col> ColunasNotaListas()
{
    return {Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftFloat), Col("SERIE", ftString, 3), Col("SITUACAO", ftString, 1),
            Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_PEDIDO", ftFloat), Col("CODIGO_EMPRESA", ftFloat),
            Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("VALOR_TOTAL", ftFloat), Col("TOTAL_PRODUTOS", ftFloat),
            Col("QUANTIDADE_VOLUMES", ftFloat), Col("FRETE", ftFloat), Col("PESO_LIQUIDO", ftFloat), Col("PESO_BRUTO", ftFloat),
            Col("SEQUENCIAL_CATEGORIA_PEDIDO", ftFloat), Col("CODIGO_CLIENTE", ftFloat), Col("DATA_EMISSAO", ftDateTime),
            Col("SEQUENCIAL_CONDICAO_PAGAMENTO", ftFloat), Col("CODIGO_NATUREZA_OPERACAO", ftString, 10),
            Col("DESCRICAO_NATUREZA_OPERACAO", ftString, 60), Col("ALTERAR_NOTA_SAIDA", ftFloat), Col("MAIOR_NOTA", ftFloat)};
}

// Drives the invoice entry windows without showing them modally. Prepara opens the billing screen
// and the billed-invoice window on load list 500, then keeps pointers to the entry window and its
// item window. Itens and Pesagens refill the two lists afterwards. A test therefore calls Prepara
// first, and may script further rules before the action that runs their statements.
class EntradaNotaListas : public FaturamentoTeste {
protected:
    // One invoice (key 2, number 124, value 1000, freight 50, net weight 100) of `empresa`.
    void Prepara(double empresa, double marchant = 0)
    {
        // The load list must be scripted before the screen is shown, because showing it already
        // runs one search. The company and the MARCHANT value given here are how a test chooses
        // the packer (company 1, FRIG by default) or the other company, and a butcher's or an
        // ordinary load list.
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", empresa}, {"TIPO_ROMANEIO", "F"}, {"MARCHANT", marchant}}});
        // The screen belongs to the script s; f only points at it. The global F_Nota_Faturada is
        // read after this call, once the billing screen exists.
        f = &s.CriaEMostra();
        n = F_Nota_Faturada;
        db->OnDataSet(QStringLiteral("Q_Total")).Returns({Col("VALOR_TOTAL", ftFloat)}, {{200.0}});
        db->OnDataSet(QStringLiteral("Q_VerificaBExcluir")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
        // The values that the tests count on come from this row: key 2, number 124, load list 500,
        // total 1000, freight 50, net weight 100, category 5 and customer 77. For example, a title
        // keyed by hand later carries 124 in its number, 1000 as its value and 77 as its customer.
        db->OnDataSet(QStringLiteral("Q_Nota_Fiscal"))
            .Returns(ColunasNotaListas(), {{2.0, 124.0, "1", "G", 20.0, 2.0, empresa, 500.0, 1000.0, 900.0, 1.0, 50.0, 100.0, 110.0, 5.0,
                                            77.0, EncodeDate(2026, 12, 1), Variant(), Variant(), Variant(), 1.0, 124.0}});
        // These rules are added after the screen is shown, so they take precedence over those of
        // the billing script. They must still come before Ativa_Query below, since a statement is
        // answered by the rules present when it runs.
        db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
        db->OnContaining(QStringLiteral("E.Tipo")).ReturnsNothing({Col("TIPO", ftString, 2)});
        db->OnContaining(QStringLiteral("SELECT UTILIZA_SELO_FISCAL FROM NORVA_VEN.PARAMETROS")).ReturnsNothing({"VALOR"});
        db->OnContaining(QStringLiteral("NORVA_FIN.TIPO_COMISSAO T")).ReturnsNothing({Col("CODIGO_REPRESENTANTE", ftFloat)});
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA")).Affects(1);
        db->OnDataSet(QStringLiteral("Q_Peso_Romaneio")).Returns({Col("PESO", ftFloat)}, {{0.0}});
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1")).ReturnsNothing({"VALOR"});
        db->OnContaining(QStringLiteral("FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :1")).Returns({"CANCELAR_PEDIDO"}, {{1.0}});
        db->OnContaining(QStringLiteral("T.CGC IN (SELECT E.CGC")).ReturnsNothing({"CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO"});
        // Both verification queries answer a quantity of zero, so neither reports a row for the
        // scripted invoice.
        for (const char* q : {"Q_VerificaMarchant", "Q_VerificaDistribuicao"})
            db->OnDataSet(QString::fromUtf8(q)).Returns({Col("QUANTIDADE", ftFloat)}, {{0.0}});
        // The database is held by a scoped holder; calling its arrow operator by hand and
        // dereferencing the result gives the plain ScriptedDatabase that the helper takes.
        RoteiroListasEntradaNota(*db.operator->());
        // 500 is the SEQUENCIAL_ROMANEIO of both the load list and the invoice row above. After
        // moving to the last row the invoice with key 2 is current, and the entry and item windows
        // are then reached through the billed-invoice window that owns the query.
        n->Ativa_Query(500);
        n->Q_Nota_Fiscal.Last();
        j = n->F_Faturamento_Nota_Saida;
        item = j->F_Faturamento_Nota_Saida_Item;
    }
    // Items of the invoice: key, quantity, unit type, weight.
    void Itens(ScriptRows linhas)
    {
        // Rows already fetched do not change when a rule is replaced, so the list is closed and
        // opened again with the key of the scripted invoice, 2. Reopening also leaves the list in
        // browse on its first row, which is the item the later steps act on. An empty argument
        // gives an invoice without items.
        db->OnDataSet(QStringLiteral("Q_Item_Saida")).Returns(ColunasItensEntradaNota(), std::move(linhas));
        j->Q_Item_Saida.Close();
        j->Q_Item_Saida.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(2);
        j->Q_Item_Saida.Open();
    }
    static std::vector<Variant> Item(double id, double quantidade, const char* tipo, double peso = 0)
    {
        // Values go by position in the order of ColunasItensEntradaNota. The quantity appears
        // twice in effect: as itself and, at the end, times ten. Item(9, 3, "U") therefore closes
        // with 3 and 30, and its weight is 0 because that argument was left out.
        return {id, 2.0, 30.0, 10.0, Variant(), QString::fromUtf8(tipo), Variant(), 0.0, peso, "5101", 12.0, 0.0, "KG", "P30",
                "PICANHA", Variant(), Variant(), Variant(), quantidade, quantidade * 10};
    }
    // Weighings of item 9: weights.
    void Pesagens(const std::vector<double>& pesos)
    {
        // Builds one row per weight, with keys counted from 1, and ties them all to item 9 and lot
        // 70. Pesagens({10.0, 12.0}) gives weighing 1 with 10 and weighing 2 with 12. The tests
        // that use it make item 9 the first one in their list, so that the weighings belong to the
        // current item.
        ScriptRows linhas;
        double id = 1;
        for (double p : pesos) linhas.push_back({id++, 9.0, 70.0, p, Variant(), Variant()});
        db->OnDataSet(QStringLiteral("Q_Item_Lote"))
            .Returns({Col("ID_ITEM_SAIDA_PRODUTO_LOTE", ftFloat), Col("ID_ITEM_SAIDA_PRODUTO", ftFloat), Col("ID_LOTE", ftFloat),
                      Col("PESO", ftFloat), Col("NUMERO_CAIXA", ftFloat), Col("DATA_PRODUCAO", ftDateTime)},
                     linhas);
        // The weighings are reopened for the fixed item 9, leaving the first weight given as the
        // current row. A test that edits straight after this call changes that first weighing.
        item->Q_Item_Lote.Close();
        item->Q_Item_Lote.ParamByName(QStringLiteral("id_item_saida_produto")).AsFloat(9);
        item->Q_Item_Lote.Open();
    }
    // A picture of a window with its rows, for a person to look at.
    static void Foto(TForm& janela, const char* nome)
    {
        // A fatal assertion leaves only the function it stands in, so an empty picture ends Foto
        // without ending the calling test. The same macro is the reason this helper must return
        // void.
        const QImage img = janela.Widget()->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(SalvaTela(img, QString::fromUtf8(nome)));
    }
    // Borrowed pointers into the windows, null until Prepara has run. They must not be deleted or
    // used once the screen has been destroyed.
    TF_Nota_Faturada* n = nullptr;
    TF_Faturamento_Nota_Saida* j = nullptr;
    TF_Faturamento_Nota_Saida_Item* item = nullptr;
};

} // namespace

// ---------------------------------------------------------------- item amount

TEST(ValorTotalItemNota, WeightForAPackersWeighedItemQuantityOtherwiseDiscountAndHalfCentToEven)
{
    // The weight is the base only for a packer's item that is not sold by the unit; otherwise the
    // quantity is. With quantity 3, weight 12.5 and price 10 that gives 125 or 30. The discount is
    // a percentage of that amount: 125 less 10% is 112.5, and 4 x 2.5 less 20% is 8.
    struct Caso { const char* nome; bool frig; bool unidade; double qtd, peso, unitario, desconto, esperado; };
    // The two half-cent cases use 0.625 and 0.375 because binary floating point holds both
    // exactly, so they are true ties. The first goes down to 0.62 and the second up to 0.38,
    // towards the even cent each time. A value such as 0.615 would be stored slightly off the tie
    // and would not test the rule.
    const Caso casos[] = {
        {"packer by weight", true, false, 3, 12.5, 10, 0, 125.0},
        {"packer by the unit", true, true, 3, 12.5, 10, 0, 30.0},
        {"other company by quantity", false, false, 3, 12.5, 10, 0, 30.0},
        {"discount on the weight", true, false, 3, 12.5, 10, 10, 112.5},
        {"discount on the quantity", false, false, 4, 0, 2.5, 20, 8.0},
        {"half cent to the even below", false, false, 1, 0, 0.625, 0, 0.62},
        {"half cent to the even above", false, false, 1, 0, 0.375, 0, 0.38},
        {"no quantity", false, false, 0, 9, 10, 0, 0.0}};
    // The trace puts the case name into a failure message, since the cases share one assertion
    // line. The comparison allows a few units in the last place, which is far smaller than a cent.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(ValorTotalItemNota(c.frig, c.unidade, c.qtd, c.peso, c.unitario, c.desconto), c.esperado);
    }
}

// ---------------------------------------------------------------- totals

// The statement and its freight, IPI and substitution values follow the company's
// branch and the billing method; the row takes the totals and the items' quantity.
TEST_F(EntradaNotaListas, TotalsChooseTheStatementAndItsValuesByBranchAndMethod)
{
    struct Caso { const char* nome; double empresa; const char* metodo; double freteFixo; const char* consulta; double frete, ipi; };
    // The 50 is the invoice's own freight. It is passed on when the order category has fixed
    // freight, except under method D, where the expected value is 0 even with the flag at 1. The 7
    // for IPI is expected for the packer and for method D, and 0 in the remaining case.
    const Caso casos[] = {{"packer, fixed freight", 1, "METODO_A", 1, "Q_Totais_MetodoC", 50, 7},
                          {"packer, freight not fixed", 1, "METODO_A", 0, "Q_Totais_MetodoC", 0, 7},
                          {"other, method D", 2, "METODO_D", 1, "Q_Totais", 0, 7},
                          {"other, other method", 2, "METODO_A", 1, "Q_Totais", 50, 0}};
    // The screens are opened once for company 2; the cases then switch company and method
    // underneath them. This works because both are read when the totals are computed, not kept
    // from the opening.
    Prepara(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QString::fromUtf8(c.metodo);
        // A field can be written only while its row is in edit. Changing the company in the row
        // selects the branch, without building a new screen for the case.
        n->Q_Nota_Fiscal.Edit();
        n->Q_Nota_Fiscal.FieldValues(QStringLiteral("CODIGO_EMPRESA"), c.empresa);
        db->OnContaining(QStringLiteral("SELECT FRETE_VALOR_FIXO FROM NORVA_VEN.CATEGORIA_PEDIDO")).Returns({"VALOR"}, {{c.freteFixo}});
        // The shorter fragment of the next rule is also part of this one, so a statement holding
        // the long text fits both. The bound tax type separates them: type 2 falls to the later
        // rule and gets 7, another type gets 3 here. Swapping the two rules would let this one
        // catch type 2 as well.
        db->OnContaining(QStringLiteral("CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO AND CODIGO_TIPO_TRIBUTACAO"))
            .Returns({Col("IMPOSTO_DEBITADO", ftFloat)}, {{3.0}});
        db->OnContaining(QStringLiteral("CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO")).WhenParam(QStringLiteral("CODIGO_TIPO_IMPOSTO"), 2.0)
            .Returns({Col("IMPOSTO_DEBITADO", ftFloat)}, {{7.0}});
        // Rules of earlier rounds stay in place, so an answer alone does not prove that the right
        // query ran. The check of DataSetName further down does that.
        db->OnDataSet(QString::fromUtf8(c.consulta))
            .Returns({Col("TOTAL_PRODUTOS", ftFloat), Col("TOTAL_DESCONTOS", ftFloat), Col("TOTAL_NOTA", ftFloat)}, {{800.0, 20.0, 837.0}});
        // The two quantities add up to 3 + 4.5 = 7.5, which is the expected number of volumes.
        // Units and weight are mixed on purpose: the sum takes the quantity whatever the unit
        // type.
        Itens({Item(9, 3, "U"), Item(10, 4.5, "P", 4.5)});
        j->Atualiza_Totais();
        // The totals statement is found by a column it selects, not by its query name, so that the
        // name can be checked as a result. The pointer is asserted first because the lines below
        // dereference it.
        const auto* totais = db->FindLast(QStringLiteral("TOTAL_NOTA"));
        ASSERT_NE(totais, nullptr);
        EXPECT_EQ(totais->DataSetName, QString::fromUtf8(c.consulta));
        EXPECT_EQ(totais->Param(QStringLiteral("valor_frete")), Variant(c.frete));
        EXPECT_EQ(totais->Param(QStringLiteral("Valor_IPI")), Variant(c.ipi));
        EXPECT_EQ(totais->Param(QStringLiteral("sequencial_nota_saida")), Variant(2.0));
        // The 3 comes from the tax rule that also names the type of taxation. It is checked for
        // the packer's statement alone.
        if (c.empresa == 1) EXPECT_EQ(totais->Param(QStringLiteral("ICMS_Substituicao")), Variant(3.0));
        TQuery& nota = n->Q_Nota_Fiscal;
        // Atualiza_Totais writes the totals into the row and leaves it in edit without posting.
        // The Cancel at the end of the round is what restores the invoice, so that the next case
        // starts from freight 50 and total 1000 again.
        EXPECT_EQ(nota.State(), dsEdit);
        EXPECT_EQ(nota.FieldValues(QStringLiteral("VALOR_TOTAL")), Variant(837.0));
        EXPECT_EQ(nota.FieldValues(QStringLiteral("TOTAL_PRODUTOS")), Variant(800.0));
        EXPECT_EQ(nota.FieldValues(QStringLiteral("QUANTIDADE_VOLUMES")), Variant(7.5));
        EXPECT_EQ(j->Edit4->Text(), "20,00");
        nota.Cancel();
    }
}

// ---------------------------------------------------------------- items

// An item whose product has no ICMS rule for the invoice's category and destination is
// not posted: the information, and the row stays in insert for another product.
TEST_F(EntradaNotaListas, AnItemWithoutAnIcmsRuleStaysUnsaved)
{
    // Company 2 takes the path that is not the packer's, and the empty item list means that the
    // row appended below is the only one.
    Prepara(2);
    Itens({});
    // The product code typed by the user is resolved to key 30 here. The ICMS lookup must then be
    // bound to that 30, which is checked after the refused post.
    db->OnContaining(QStringLiteral("SELECT Sequencial_Produto FROM NORVA_VEN.PRODUTO")).Returns({"VALOR"}, {{30.0}});
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_PRECO IP")).Returns({Col("VALOR", ftFloat)}, {{14.5}});
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_GRUPO_ICMS G"))
        .ReturnsNothing({Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("ALIQUOTA", ftFloat), Col("REDUCAO", ftFloat)});
    TQuery& i = j->Q_Item_Saida;
    // Append fills the defaults before anything is typed: unit type P and the key of the current
    // invoice. Without that key the new item would not belong to invoice 2.
    i.Append();
    EXPECT_EQ(i.FieldValues(QStringLiteral("TIPO_UNIDADE_MEDIDA")), Variant(QStringLiteral("P")));
    EXPECT_EQ(i.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")), Variant(2.0));
    i.FieldValues(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("P30"));
    dialogs.Expect(QStringLiteral("Grupo Icms não encontrado para o produto!"));
    // EAbort is the exception that carries no message of its own to the user, so the text is the
    // dialog expected above. The row must remain in insert and outside the pending updates, or a
    // half-filled item could still be written later.
    EXPECT_THROW(i.Post(), EAbort);
    EXPECT_EQ(i.State(), dsInsert);
    EXPECT_FALSE(i.UpdatesPending());
    const auto* regra = db->FindLast(QStringLiteral("FROM NORVA_VEN.ITEM_GRUPO_ICMS G"));
    EXPECT_EQ(regra->Param(QStringLiteral("SEQUENCIAL_PRODUTO")), Variant(30.0));

    // With a rule the item takes its nature, rate and reduction and the list price.
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_GRUPO_ICMS G"))
        .Returns({Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("ALIQUOTA", ftFloat), Col("REDUCAO", ftFloat)}, {{"5101", 12.0, 0.0}});
    // Post fills the derived fields: rate 12 from the rule, list price 14.5 from the price query,
    // and the text Peso from unit type P. The row then waits in the update cache, and
    // CancelUpdates drops it, so this test sends no item to the database.
    i.Post();
    EXPECT_EQ(i.FieldValues(QStringLiteral("ALIQUOTA_ICMS")), Variant(12.0));
    EXPECT_EQ(i.FieldValues(QStringLiteral("VALOR_UNITARIO_PAUTA")), Variant(14.5));
    EXPECT_EQ(i.FieldValues(QStringLiteral("DESCRICAO_TIPO_UNIDADE")), Variant(QStringLiteral("Peso")));
    EXPECT_TRUE(i.UpdatesPending());
    i.CancelUpdates();
}

// Method B defaults a new item to units with no weight; its weights are recomputed
// inside the item's save, after the item is written, and committed with it.
TEST_F(EntradaNotaListas, MethodBRecomputesTheWeightsInsideTheItemsSave)
{
    // The method is set before the windows open, so that both their opening and the later Append
    // see method B.
    s.Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QStringLiteral("METODO_B");
    Prepara(2);
    Itens({});
    db->OnContaining(QStringLiteral("SELECT Sequencial_Produto FROM NORVA_VEN.PRODUTO")).Returns({"VALOR"}, {{30.0}});
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_GRUPO_ICMS G"))
        .Returns({Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("ALIQUOTA", ftFloat), Col("REDUCAO", ftFloat)}, {{"5101", 12.0, 0.0}});
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_PRECO IP")).ReturnsNothing({Col("VALOR", ftFloat)});
    db->OnContaining(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO")).Affects(1);
    db->OnContaining(QStringLiteral("CALCULA_PESO_B")).Affects(1);
    // These weights stand for what the recalculation left in the invoice. The save must read them
    // back, which is why the open invoice row is expected to show 321 and not its former 100.
    db->OnContaining(QStringLiteral("SELECT PESO_LIQUIDO, PESO_BRUTO FROM NORVA_MAT.NOTA_SAIDA"))
        .Returns({Col("PESO_LIQUIDO", ftFloat), Col("PESO_BRUTO", ftFloat)}, {{321.0, 330.0}});
    n->Q_Nota_Fiscal.Edit();
    TQuery& i = j->Q_Item_Saida;
    // Grava is called without the item window having been shown, so the test itself points
    // MainTable at the item list.
    item->MainTable = &i;
    i.Append();
    EXPECT_EQ(i.FieldValues(QStringLiteral("TIPO_UNIDADE_MEDIDA")), Variant(QStringLiteral("U")));
    EXPECT_EQ(i.FieldValues(QStringLiteral("PESO")), Variant(0.0));
    i.FieldValues(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("P30"));
    item->Grava();
    const auto* ins = db->FindLast(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO"));
    const auto* peso = db->FindLast(QStringLiteral("CALCULA_PESO_B"));
    ASSERT_NE(ins, nullptr);
    ASSERT_NE(peso, nullptr);
    // Index gives the order of execution. The recalculation has to follow the insert, because a
    // block run earlier would not yet find the new item among those it weighs.
    EXPECT_GT(peso->Index, ins->Index) << "recomputed from the written item";
    EXPECT_TRUE(ins->Committed());
    EXPECT_TRUE(peso->Committed());
    EXPECT_FALSE(peso->SQL.contains(QStringLiteral("Commit"), Qt::CaseInsensitive)) << "the save commits, not the block";
    // One COMMIT in the whole log, with both statements committed, means that they share a
    // transaction. A failure of the recalculation can then still undo the item.
    EXPECT_EQ(db->TransactionLog().count(QStringLiteral("COMMIT")), 1);
    EXPECT_EQ(n->Q_Nota_Fiscal.FieldValues(QStringLiteral("PESO_LIQUIDO")), Variant(321.0));
    n->Q_Nota_Fiscal.Cancel();
}

// Deleting an item with method B recomputes the weights once, after the deletion.
TEST_F(EntradaNotaListas, MethodBRecomputesTheWeightsOnceAfterAnItemIsDeleted)
{
    s.Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QStringLiteral("METODO_B");
    Prepara(2);
    // A single item by the unit, so deleting it leaves the invoice empty. That is why the weights
    // are scripted as 0 and the note total as 50, equal to the freight alone.
    Itens({Item(9, 3, "U")});
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")).Affects(1);
    db->OnContaining(QStringLiteral("CALCULA_PESO_B")).Affects(1);
    db->OnContaining(QStringLiteral("SELECT PESO_LIQUIDO, PESO_BRUTO FROM NORVA_MAT.NOTA_SAIDA"))
        .Returns({Col("PESO_LIQUIDO", ftFloat), Col("PESO_BRUTO", ftFloat)}, {{0.0, 0.0}});
    db->OnDataSet(QStringLiteral("Q_Totais"))
        .Returns({Col("TOTAL_PRODUTOS", ftFloat), Col("TOTAL_DESCONTOS", ftFloat), Col("TOTAL_NOTA", ftFloat)}, {{0.0, 0.0, 50.0}});
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The answer to the question has to be queued before the click, since the dialog opens inside
    // it. Exactly one recalculation is expected even though the deletion also refreshes the
    // totals, and its index must be higher than that of the DELETE.
    j->B_ExcluiClick(nullptr);
    const auto* del = db->FindLast(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO"));
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("CALCULA_PESO_B")), 1);
    const auto* peso = db->FindLast(QStringLiteral("CALCULA_PESO_B"));
    ASSERT_NE(peso, nullptr);
    EXPECT_GT(peso->Index, del->Index);
    // The invoice is cancelled only if the deletion left it in edit, so that no unsaved change
    // remains when the screen is destroyed.
    if (EmEdicao(&n->Q_Nota_Fiscal)) n->Q_Nota_Fiscal.Cancel();
}

// ---------------------------------------------------------------- weighings

// By the unit the number of weighings must equal the quantity, by weight their sum;
// a difference says both and puts the item back into edit.
TEST_F(EntradaNotaListas, WeighingsAreCheckedByCountOrSumAgainstTheQuantity)
{
    Prepara(2);
    struct Caso { const char* nome; double quantidade; int tipo; double contagem, soma; const char* mensagem; };
    // Type 1 is sold by the unit and compares the count; type 0 is sold by weight and compares the
    // sum. The messages follow the same split: 2 against 3 without decimals, but 30,950 against
    // 31,200 with three decimals and a decimal comma.
    const Caso casos[] = {
        {"count matches", 3, 1, 3, 31.2, nullptr},
        {"count differs", 3, 1, 2, 31.2, "O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"},
        {"sum matches", 31.2, 0, 3, 31.2, nullptr},
        {"sum differs", 31.2, 0, 3, 30.95, "O total de pesagens ( 30,950 ), não confere com a quantidade do item ( 31,200 ) !"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Itens({Item(9, c.quantidade, c.tipo == 1 ? "U" : "P")});
        // These three weights only fill the visible list. The check takes its figures from the
        // COUNT and SUM statement scripted next, so the case "count differs" reports 2 although
        // three rows are on screen. Changing the weights here would not change a result.
        Pesagens({10.0, 10.0, 11.2});
        db->OnContaining(QStringLiteral("SELECT COUNT(*) QUANTIDADE, NVL(SUM(PESO), 0) PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE"))
            .Returns({Col("QUANTIDADE", ftFloat), Col("PESO", ftFloat)}, {{c.contagem, c.soma}});
        if (c.mensagem) {
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            // A refusal leaves the item in edit so that the user can correct it. Cancel brings it
            // back to browse before the next case refills the list.
            EXPECT_THROW(item->Verifica_Pesagens(), EAbort);
            EXPECT_EQ(j->Q_Item_Saida.State(), dsEdit);
            j->Q_Item_Saida.Cancel();
        } else {
            EXPECT_NO_THROW(item->Verifica_Pesagens());
            EXPECT_EQ(j->Q_Item_Saida.State(), dsBrowse);
        }
    }
}

// A changed weighing adds its whole weight to the invoice's net weight again, a deleted
// one takes nothing off; each is written at once.
TEST_F(EntradaNotaListas, AChangedWeighingAddsItsWholeWeightAndADeletedOneTakesNothingOff)
{
    Prepara(2);
    Itens({Item(9, 3, "P"), Item(10, 5, "U")});
    Pesagens({10.0, 12.0});
    // The pictures are taken before the edits, while both lists still show the rows as scripted.
    Foto(*j, "faturamento_nota_saida_itens.png");
    Foto(*item, "faturamento_nota_saida_item.png");
    db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE")).Affects(1);
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE")).Affects(1);
    TQuery& nota = n->Q_Nota_Fiscal;
    TQuery& lote = item->Q_Item_Lote;
    // The first weighing, 10, is the current one. Changing it to 10.5 moves the net weight from
    // 100 to 110.5: the new weight is added in full, and the old 10 is not subtracted.
    item->b_modifica_pesagemClick(nullptr);
    lote.FieldValues(QStringLiteral("PESO"), 10.5);
    lote.Post();
    EXPECT_DOUBLE_EQ(NumeroCampo(nota, QStringLiteral("PESO_LIQUIDO")), 110.5);
    const auto* upd = db->FindLast(QStringLiteral("UPDATE NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE"));
    ASSERT_NE(upd, nullptr);
    // The update is already committed right after Post, with no save of the item or the invoice in
    // between. It carries the new weight, 10.5.
    EXPECT_TRUE(upd->Committed());
    EXPECT_EQ(upd->Param(QStringLiteral("PESO")), Variant(10.5));

    // The last weighing is the one of 12. After its deletion the net weight is still 110.5,
    // although the row is gone and its DELETE is committed.
    lote.Last();
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    item->b_exclui_pesagemClick(nullptr);
    EXPECT_DOUBLE_EQ(NumeroCampo(nota, QStringLiteral("PESO_LIQUIDO")), 110.5);
    EXPECT_TRUE(db->FindLast(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE"))->Committed());

    // A delete the database refuses keeps the weighing; the net weight is untouched.
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE")).Fails(QStringLiteral("ORA-02292: registro filho"));
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    const int antes = lote.RecordCount();
    EXPECT_ANY_THROW(item->b_exclui_pesagemClick(nullptr));
    EXPECT_EQ(lote.RecordCount(), antes);
    EXPECT_DOUBLE_EQ(NumeroCampo(nota, QStringLiteral("PESO_LIQUIDO")), 110.5);
    nota.Cancel();
}

// A title click on the items grid reorders the items by that column.
TEST_F(EntradaNotaListas, ATitleClickOrdersTheItemsByItsColumn)
{
    Prepara(2);
    Itens({Item(9, 3, "P"), Item(10, 5, "U")});
    TDBGrid* grade = j->DBGrid1;
    // The column is searched by field name because its position in the grid is a layout detail. If
    // it is missing the index stays at -1, and the assertion stops the test before a title with
    // that index is clicked.
    int coluna = -1;
    for (int c = 0; c < grade->Columns.Count(); ++c)
        if (grade->Columns.Items(c)->FieldName().compare(QStringLiteral("DESCRICAO_PRODUTO"), Qt::CaseInsensitive) == 0) coluna = c;
    ASSERT_GE(coluna, 0);
    grade->ClickTitle(coluna);
    EXPECT_TRUE(j->Q_Item_Saida.Active());
    const QString texto = j->Q_Item_Saida.SQL.Text();
    EXPECT_TRUE(texto.contains(QStringLiteral("ORDER BY"))) << texto.toStdString();
    // Only the text after the last ORDER BY is examined. The column name is expected in the select
    // list too, so searching the whole statement would pass without the list being reordered.
    EXPECT_TRUE(texto.section(QStringLiteral("ORDER BY"), -1).contains(QStringLiteral("DESCRICAO_PRODUTO"), Qt::CaseInsensitive)) << texto.toStdString();
}

// Method C skips the weighing check when the window closes, not when the item is saved
// to start a new one.
TEST_F(EntradaNotaListas, MethodCSkipsTheCheckOnCloseButNotOnNew)
{
    s.Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QStringLiteral("METODO_C");
    Prepara(2);
    Itens({Item(9, 3, "U")});
    Pesagens({10.0, 12.0});
    // The statement reports 2 weighings for an item of quantity 3, so the check would fail
    // wherever it runs. That makes it visible which actions run it and which skip it.
    db->OnContaining(QStringLiteral("SELECT COUNT(*) QUANTIDADE, NVL(SUM(PESO), 0) PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE"))
        .Returns({Col("QUANTIDADE", ftFloat), Col("PESO", ftFloat)}, {{2.0, 22.0}});
    item->MainTable = &j->Q_Item_Saida;
    // FormClose receives the action by reference and may change it. Here it stays caHide, and the
    // count of 0 shows that the weighing statement was not even sent, rather than sent and
    // ignored.
    TCloseAction acao = caHide;
    item->FormClose(nullptr, acao);
    EXPECT_EQ(acao, caHide) << "closes without the check";
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) QUANTIDADE, NVL(SUM(PESO), 0) PESO")), 0);

    dialogs.Expect(QStringLiteral("O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"));
    // Starting a new item saves the current one first, so the mismatch ends the click with EAbort
    // before an insert. The refused item is left in edit, and the Cancel below clears that before
    // the next part.
    EXPECT_THROW(item->B_NovoClick(nullptr), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO")), 0) << "no new item started";
    j->Q_Item_Saida.Cancel();

    // Any other method checks on close too, and the window stays open.
    s.Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QStringLiteral("METODO_A");
    dialogs.Expect(QStringLiteral("O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"));
    acao = caHide;
    item->FormClose(nullptr, acao);
    EXPECT_EQ(acao, caNone);
    j->Q_Item_Saida.Cancel();
}

// ---------------------------------------------------------------- titles

// Generating titles checks the agent, the species and the condition in this order; the
// package runs with the condition's key, committed by this unit and not by the block.
TEST_F(EntradaNotaListas, GeneratingTitlesChecksAgentSpeciesAndConditionInOrder)
{
    Prepara(2);
    // Both rules match the same statement and are told apart by its bound parameter, the code
    // typed into the box. Code 30 leads to key 44, while 99 finds no row.
    db->OnContaining(QStringLiteral("SELECT sequencial_condicao_pagamento FROM NORVA_VEN.CONDICAO_PAGAMENTO"))
        .WhenParam(QStringLiteral("1"), QStringLiteral("30"))
        .Returns({"VALOR"}, {{44.0}});
    db->OnContaining(QStringLiteral("SELECT sequencial_condicao_pagamento FROM NORVA_VEN.CONDICAO_PAGAMENTO"))
        .WhenParam(QStringLiteral("1"), QStringLiteral("99"))
        .ReturnsNothing({"VALOR"});
    db->OnContaining(QStringLiteral("GERA_TITULO")).Affects(1);
    struct Caso { const char* agente; const char* especie; const char* condicao; const char* mensagem; };
    // The rows fill one more box each time, so each gets past the previous check and stops at the
    // next. A 0 counts as not filled in. The last row has a condition code, but one without a
    // record, which gives a message of its own.
    const Caso casos[] = {{"0", "0", "0", "Agente de Vendas deve ser informado!"},
                          {"7", "0", "0", "Espécie de cobrança deve ser informada!"},
                          {"7", "3", "0", "Condição de Pagamento deve ser informada!"},
                          {"7", "3", "99", "Condição de Pagamento não cadastrada!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        j->Edit2->Text(QString::fromUtf8(c.agente));
        j->Edit1->Text(QString::fromUtf8(c.especie));
        j->Edit3->Text(QString::fromUtf8(c.condicao));
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(j->b_GerarTituloClick(nullptr), EAbort);
        // The package must not have run after a refused attempt. The count covers the rounds so
        // far, so a single stray call would fail here.
        EXPECT_EQ(db->Count(QStringLiteral("GERA_TITULO")), 0);
    }
    // The agent 7 and the species 3 are still in their boxes from the last case; only the
    // condition has to be corrected.
    j->Edit3->Text(QStringLiteral("30"));
    // This title is scripted before the click because the list is read again once the package has
    // run. Finding a row there is what disables the button and the species box and fills the
    // species description.
    db->OnDataSet(QStringLiteral("Q_Titulos"))
        .Returns(ColunasTitulosEntradaNota(), {{1.0, 2.0, "124-1", 1000.0, 0.0, 3.0, 7.0, "BOLETO", "REPRESENTANTE", Variant(), 2.0}});
    j->b_GerarTituloClick(nullptr);
    const auto* gera = db->FindLast(QStringLiteral("GERA_TITULO"));
    ASSERT_NE(gera, nullptr);
    EXPECT_EQ(gera->Param(QStringLiteral("sequencial_nota_saida")), Variant(2.0));
    EXPECT_EQ(gera->Param(QStringLiteral("agente")), Variant(7.0));
    EXPECT_EQ(gera->Param(QStringLiteral("especie")), Variant(3.0));
    // The package receives the key 44 and not the 30 that was typed.
    EXPECT_EQ(gera->Param(QStringLiteral("condicao")), Variant(44.0));
    EXPECT_TRUE(gera->Committed());
    EXPECT_FALSE(gera->SQL.contains(QStringLiteral("Commit"), Qt::CaseInsensitive));
    // Titles now exist: no further generation.
    EXPECT_FALSE(j->b_GerarTitulo->Enabled());
    EXPECT_FALSE(j->Edit1->Enabled());
    EXPECT_EQ(j->Label24->Caption(), "BOLETO");
    EXPECT_EQ(j->Q_Titulos.FieldByName(QStringLiteral("VALOR")).DisplayText(), "1.000,00");
    j->PageControl1->ActivePage(j->TabSheet4);
    Foto(*j, "faturamento_nota_saida_titulos.png");
}

// The form's menu turns the pages with Alt and the page's letter; the discount grid
// offers the four kinds a user may key.
TEST_F(EntradaNotaListas, AltAndThePagesLetterTurnThePagesAndTheDiscountKindsArePicked)
{
    Prepara(2);
    // The billing screen behind has its own Alt letters; the keys go to the active window.
    QApplication::setActiveWindow(j->Widget());
    // The order makes every step a real change of page and ends on TabSheet1. The plain V sent
    // afterwards would show up as a move to TabSheet3 if the letter worked without Alt.
    const std::pair<Word, TTabSheet*> paginas[] = {{'P', j->TabSheet2}, {'V', j->TabSheet3}, {'U', j->TabSheet4}, {'I', j->TabSheet1}};
    for (const auto& [tecla, pagina] : paginas) {
        SendKey(j, tecla, ssAlt);
        EXPECT_EQ(j->PageControl1->ActivePage(), pagina) << char(tecla);
    }
    SendKey(j, 'V');
    EXPECT_EQ(j->PageControl1->ActivePage(), j->TabSheet1);
    const TStrings& tipos = j->DBGrid3->Columns[0]->PickList;
    // The count is asserted as a fatal check because the next line reads the entries 0 to 3
    // directly.
    ASSERT_EQ(tipos.Count(), 4);
    EXPECT_EQ(QStringList({tipos[0], tipos[1], tipos[2], tipos[3]}),
              QStringList({QStringLiteral("Promocional"), QStringLiteral("Especial"), QStringLiteral("Concedido"), QStringLiteral("Troca")}));
}

// A packer's title keyed by hand takes the whole invoice value and the number
// "invoice-n", n one more than the titles already linked; billing's origin is fixed.
TEST_F(EntradaNotaListas, APackersHandKeyedTitleTakesTheInvoiceValueAndTheNextNumber)
{
    TituloReceberScript titulos{*db.operator->()};
    // The billing script already answers the configuration reads, so the title script is told to
    // leave them alone. The flag has to be set before Instala, which adds the rules.
    titulos.respondeConfiguracao = false;
    titulos.Instala();
    Prepara(1);
    // Two titles of 500 are already linked, so the next number is 124-3. The new title is still
    // expected to be worth 1000, the whole invoice value, and not what remains after these two.
    db->OnDataSet(QStringLiteral("Q_Titulos"))
        .Returns(ColunasTitulosEntradaNota(), {{1.0, 1.0, "124-1", 500.0, 0.0, 3.0, 7.0, "BOLETO", "REP", Variant(), 3.0},
                                               {2.0, 1.0, "124-2", 500.0, 0.0, 3.0, 7.0, "BOLETO", "REP", Variant(), 3.0}});
    // Ativa_Query ran before these rows were scripted, so the list is reopened by hand for invoice
    // 2. Without this the next number would not be based on the two titles.
    j->Q_Titulos.Close();
    j->Q_Titulos.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(2);
    j->Q_Titulos.Open();
    j->Edit2->Text(QStringLiteral("7"));
    j->Edit1->Text(QStringLiteral("3"));
    // From the billing species 3 in the box the screen derives two other values: title species 8
    // and commitment 15. The insert must carry these derived values, as checked at the end.
    db->OnContaining(QStringLiteral("SELECT sequencial_especie_titulo FROM NORVA_FIN.ESPECIE_COBRANCA")).Returns({"VALOR"}, {{8.0}});
    db->OnContaining(QStringLiteral("SELECT codigo_empenho FROM NORVA_FIN.ESPECIE_COBRANCA")).Returns({"VALOR"}, {{15.0}});
    db->OnContaining(QStringLiteral("SELECT codigo_especie FROM NORVA_FIN.ESPECIE_TITULO")).Returns({"VALOR"}, {{"DM"}});
    db->OnDataSet(QStringLiteral("Q_Empresa")).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)}, {{1.0, "FRIG"}});
    db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).ReturnsNothing(TituloReceberScript::ColunasTitulo());
    // The save rules read the species' key again from its code.
    db->OnContaining(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM NORVA_FIN.ESPECIE_TITULO")).Returns({"VALOR"}, {{8.0}});
    db->OnContaining(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER")).Affects(1);
    // The saved title is linked to the billed-invoice screen's current invoice.
    db->OnContaining(QStringLiteral("UPDATE NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER")).Affects(1);
    bool origemFixa = false, semNovo = false;
    // The handler runs inside the click below, while the title window is open. It records what can
    // be seen only then, presses the save button and closes with mrOk; the captured flags are
    // checked after the click returns.
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& form) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(form);
        origemFixa = !d.AdrockDBRadioGroup1->Enabled();
        semNovo = !d.B_Novo->Visible() && !d.Novo1->Enabled();
        d.B_Grava->Click();
        return mrOk;
    });
    j->b_adicionartituloClick(nullptr);
    EXPECT_TRUE(origemFixa);
    EXPECT_TRUE(semNovo);
    const auto* ins = db->FindLast(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER"));
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->Param(QStringLiteral("NUMERO_TITULO")), Variant(QStringLiteral("124-3")));
    EXPECT_EQ(ins->Param(QStringLiteral("VALOR")), Variant(1000.0));
    // The origin F is set by the billing side and not by the user, which is why its radio group
    // must be disabled. The customer 77 is taken from the invoice row.
    EXPECT_EQ(ins->Param(QStringLiteral("ORIGEM")), Variant(QStringLiteral("F")));
    EXPECT_EQ(ins->Param(QStringLiteral("CODIGO_CLIENTE")), Variant(77.0));
    EXPECT_EQ(ins->Param(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")), Variant(8.0));
    EXPECT_EQ(ins->Param(QStringLiteral("CODIGO_EMPENHO")), Variant(15.0));
    EXPECT_TRUE(ins->Committed());
    // The link is written after the title and must carry the key of the invoice that is current in
    // the billed-invoice window, here 2.
    const auto* vinculo = db->FindLast(QStringLiteral("UPDATE NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
    ASSERT_NE(vinculo, nullptr);
    EXPECT_EQ(vinculo->Param(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).ToDouble(),
              n->Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // While titles are edited the entry window works on another table. It must point back at the
    // invoice afterwards, or its next save or cancel would act on the wrong query.
    EXPECT_EQ(j->MainTable, &n->Q_Nota_Fiscal);
    EXPECT_EQ(F_Titulo_Receber_Novo.get(), nullptr) << "the titles screen is released";
}

// Changing a title of an invoice without titles still opens the title window: the list
// opens on no title and its edit starts a new one.
TEST_F(EntradaNotaListas, ChangingATitleWithoutTitlesOpensTheTitleWindowOnANewOne)
{
    TituloReceberScript titulos{*db.operator->()};
    titulos.respondeConfiguracao = false;
    titulos.Instala();
    Prepara(2);
    // The title list is opened explicitly on no rows, so the edit button has no current title to
    // change.
    db->OnDataSet(QStringLiteral("Q_Titulos")).ReturnsNothing(ColunasTitulosEntradaNota());
    j->Q_Titulos.Close();
    j->Q_Titulos.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(2);
    j->Q_Titulos.Open();
    db->OnDataSet(QStringLiteral("Q_Empresa")).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)}, {{2.0, "OUTRA"}});
    db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).ReturnsNothing(TituloReceberScript::ColunasTitulo());
    bool mostrou = false, semNovo = false;
    TDataSetState estado = dsInactive;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& form) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(form);
        mostrou = true;
        semNovo = !d.B_Novo->Visible() && !d.Novo1->Enabled();
        // The state is read inside the handler because the titles screen is gone once the click
        // returns. The Cancel then drops the new row, so closing with mrCancel leaves nothing to
        // save.
        estado = F_Titulo_Receber_Novo->Q_Titulo_Receber.State();
        F_Titulo_Receber_Novo->Q_Titulo_Receber.Cancel();
        return mrCancel;
    });
    j->b_modificartituloClick(nullptr);
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(semNovo);
    EXPECT_EQ(estado, dsInsert);
    EXPECT_EQ(j->MainTable, &n->Q_Nota_Fiscal);
    EXPECT_EQ(F_Titulo_Receber_Novo.get(), nullptr) << "the titles screen is released";
}

// Outside the invoice entry window a title of billing's origin cannot be keyed.
TEST(TituloReceberNovo, ABillingTitleIsRefusedOutsideTheInvoiceEntry)
{
    // This test has no billing fixture, so it brings its own database and answers the session's
    // company itself. The screen is declared after the database and the dialogs, and is therefore
    // destroyed before them.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TituloReceberScript titulos{db.db()};
    titulos.Instala();
    db->OnContaining(QStringLiteral("NORVA.PKG_NORVA.Get_Empresa")).Returns({"EMPRESA"}, {{1.0}});
    db->OnDataSet(QStringLiteral("Q_Titulo_Receber")).ReturnsNothing(TituloReceberScript::ColunasTitulo());
    TF_Titulo_Receber_Novo tela(nullptr);
    TQuery& t = tela.Q_Titulo_Receber;
    t.ParamByName(QStringLiteral("empresa")).AsFloat(1);
    t.ParamByName(QStringLiteral("chave")).AsFloat(0);
    // The parameters are bound before Open. The key 0 together with the empty answer starts the
    // list without titles, so Append creates the only row.
    for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromUtf8(p)).AsString(QStringLiteral("S"));
    t.Open();
    t.Append();
    // Append must already have given the row a positive key, before any field is typed.
    EXPECT_EQ(NumeroCampo(t, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")) > 0, true);
    t.FieldValues(QStringLiteral("ORIGEM"), QStringLiteral("F"));
    dialogs.Expect(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"));
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(t.State(), dsInsert);
    // The refused row is still in insert, so changing the origin alone to D is enough for the same
    // post to pass. That shows the origin caused the refusal and not some other field left empty.
    t.FieldValues(QStringLiteral("ORIGEM"), QStringLiteral("D"));
    EXPECT_NO_THROW(t.Post());
    EXPECT_FALSE(TF_Titulo_Receber_Novo_Detalhe::titulo_devolucao()) << "no return wizard running";
    t.CancelUpdates();
}

// The condition lookup offers only the conditions of the customer's situation; a chosen
// species fills its box and its description.
TEST_F(EntradaNotaListas, TitleLookupsFillTheirBoxesAndTheConditionsFollowTheCustomer)
{
    Prepara(2);
    db->OnContaining(QStringLiteral("FROM NORVA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch"))
        .Returns({Col("Descrição", ftString, 60), Col("Código", ftFloat)}, {{"BOLETO", 3.0}});
    db->OnContaining(QStringLiteral("SELECT Descricao FROM NORVA_FIN.ESPECIE_COBRANCA")).Returns({"VALOR"}, {{"BOLETO"}});
    // The search window is answered with mrOk, which accepts the row it stands on. The code 3 then
    // goes into the box, and the description beside it comes from a second statement, scripted
    // just above.
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { return mrOk; });
    j->b_especie_cobrancaClick(nullptr);
    EXPECT_EQ(j->Edit1->Text(), "3");
    EXPECT_EQ(j->Label24->Caption(), "BOLETO");

    db->OnContaining(QStringLiteral("FROM NORVA_VEN.CONDICAO_PAGAMENTO CP"))
        .Returns({Col("Descrição", ftString, 60), Col("Código", ftFloat)}, {{"30 DIAS", 30.0}});
    db->OnContaining(QStringLiteral("SELECT Descricao FROM NORVA_VEN.CONDICAO_PAGAMENTO")).Returns({"VALOR"}, {{"30 DIAS"}});
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { return mrOk; });
    j->b_condicaoClick(nullptr);
    EXPECT_EQ(j->Edit3->Text(), "30");
    EXPECT_EQ(j->Label27->Caption(), "30 DIAS");
    // The list is filtered in the statement itself: it is bound to customer 77, taken from the
    // invoice, and refers to the table that relates conditions to situations. The scripted answer
    // does no filtering, so the SQL text and the parameter are what can be checked.
    const auto* lista = db->FindLast(QStringLiteral("FROM NORVA_VEN.CONDICAO_PAGAMENTO CP"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Param(QStringLiteral("CODIGO_CLIENTE")), Variant(77.0));
    EXPECT_TRUE(lista->SQL.contains(QStringLiteral("NORVA_FIN.CONDICAO_SITUACAO")));
}

// Deleting an item of a packer's butcher load list frees the lots distributed into it,
// in the delete's own transaction; an ordinary load list frees none.
class ExclusaoItemNota : public EntradaNotaListas, public ::testing::WithParamInterface<double> {};

// Runs once for each value of the suite below. The value becomes the MARCHANT field of the load
// list, and above zero it stands for a butcher's load list.
TEST_P(ExclusaoItemNota, ButchersLoadListsFreeTheDeletedItemsLotsWithTheDelete)
{
    const double marchant = GetParam();
    Prepara(1, marchant);
    n->Q_Nota_Fiscal.Edit();
    Itens({Item(9, 3, "P")});
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")).Affects(1);
    db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE")).Affects(2);
    // Company 1 is the packer, so the refresh of the totals after the deletion uses this query and
    // not Q_Totais. The tax and freight answers that follow serve the same refresh.
    db->OnDataSet(QStringLiteral("Q_Totais_MetodoC"))
        .Returns({Col("TOTAL_PRODUTOS", ftFloat), Col("TOTAL_DESCONTOS", ftFloat), Col("TOTAL_NOTA", ftFloat)}, {{0.0, 0.0, 0.0}});
    db->OnContaining(QStringLiteral("FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE")).Returns({Col("IMPOSTO_DEBITADO", ftFloat)}, {{0.0}});
    db->OnContaining(QStringLiteral("SELECT FRETE_VALOR_FIXO")).ReturnsNothing({"VALOR"});
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    j->B_ExcluiClick(nullptr);
    // The window keeps the key of the deleted item, 9. The row itself is gone by the time the lots
    // are freed, so the key could no longer be read from the list.
    EXPECT_EQ(j->item_saida, 9.0);
    const auto* del = db->FindLast(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO"));
    ASSERT_NE(del, nullptr);
    EXPECT_TRUE(del->Committed());
    const auto* lib = db->FindLast(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE"));
    // With 3 the lots must be released for item 9 in a transaction that is committed, so that the
    // item cannot disappear while its lots stay assigned. With 0 the statement must not have run,
    // hence the null result.
    if (marchant > 0) {
        ASSERT_NE(lib, nullptr);
        EXPECT_EQ(lib->Param(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")), Variant(9.0));
        EXPECT_TRUE(lib->InTransaction) << "with the delete";
        EXPECT_TRUE(lib->Committed());
    } else {
        EXPECT_EQ(lib, nullptr);
    }
    n->Q_Nota_Fiscal.Cancel();
}

// One value above zero and zero itself, the two sides of the condition tested in the body.
INSTANTIATE_TEST_SUITE_P(Marchant, ExclusaoItemNota, ::testing::Values(3.0, 0.0));
