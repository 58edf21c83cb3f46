/*
 * Checks the entry-invoice ICMS routines against a scripted database. A test fills a
 * TValoresICMSItemEntrada, mostly through ItemTributado, scripts the answers its statements need,
 * and lets CalculaICMSItemEntrada write shares, base and value back into the same structure. The
 * calculation first apportions the invoice's discount and expenses, then settles the base, then
 * the tax; AjustaRateioItemEntrada moves leftover cents when asked. The TributosConsultas tests
 * cover the look-ups, where a missing row or a Null has to become a defined empty result.
 */
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_Tributos.h"
#include "support/ScriptedDatabase.h"
#include "PrintQt.h"
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

// An invoice of two items (50 and 150) with a discount of 10,00 and no expenses.
TValoresICMSItemEntrada ItemTributado(double valor)
{
    TValoresICMSItemEntrada v;
    v.ValorMercadoria = valor;
    // The divisor of the apportionment: an item's share of the discount is 10 * valor / 200, so 50
    // gets 2.50.
    v.TotalProdutosNota = 200;
    v.DescontosNota = 10;
    v.TipoTributacao = 1;
    v.Aliquota = 12;
    v.CalculaValor = 1;
    v.Nota = 900;
    v.Item = 1;
    return v;
}

// Scripts the company's country, which decides how the tax is worked out: with 1058 the tests
// expect base times rate, with 5860 a tax that is already contained in the base.
void PaisDaEmpresa(ScriptedDatabase& db, const Variant& pais)
{
    db.On("SELECT codigo_pais_empresa FROM NORVA.CONFIG_NORVA").Returns({"CODIGO_PAIS_EMPRESA"}, {{pais}});
}
} // namespace

TEST(TributosEntrada, RateioDoDescontoProporcionalAoItem)
{
    ScopedScriptedDatabase db;
    PaisDaEmpresa(db.db(), 1058);
    // Both items belong to the same 200.00 invoice, so their shares, 2.50 and 7.50, must add up to
    // the whole discount of 10.00.
    TValoresICMSItemEntrada a = ItemTributado(50), b = ItemTributado(150);
    CalculaICMSItemEntrada(a);
    CalculaICMSItemEntrada(b);
    EXPECT_DOUBLE_EQ(a.DescontoRateado, 2.50);
    EXPECT_DOUBLE_EQ(b.DescontoRateado, 7.50);
    EXPECT_DOUBLE_EQ(a.DespesasRateadas, 0);
    // Taxed: base = 50 - 2,50; value = 12 % of it.
    EXPECT_DOUBLE_EQ(a.Base, 47.50);
    EXPECT_DOUBLE_EQ(a.ValorICMS, 5.70);
    // 150 - 7.50 = 142.50, and 12 % of that is 17.10.
    EXPECT_DOUBLE_EQ(b.Base, 142.50);
    EXPECT_DOUBLE_EQ(b.ValorICMS, 17.10);
}

TEST(TributosEntrada, BaseComReducaoIPIFreteEDespesas)
{
    ScopedScriptedDatabase db;
    PaisDaEmpresa(db.db(), 1058);
    TValoresICMSItemEntrada v = ItemTributado(100);
    v.DescontoItem = 0;
    v.DespesasNota = 20;   // share 10,00
    v.DescontosNota = 0;
    // IPI, freight and the expenses share are added to the goods value before the reduction is
    // taken, so the reduction applies to them too.
    v.ValorIPIBase = 5;
    v.ValorFrete = 3.33;
    // 33.33 % of 118.33 is 39.439, rounded to 39.44 before it is subtracted; the base is therefore
    // already in whole cents when the rate is applied.
    v.Reducao = 33.33;
    v.Aliquota = 18;
    v.PercentualDiferido = 50;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.DespesasRateadas, 10);
    // G = 100 + 5 + 10 + 3,33 = 118,33; reduction 39,44; base 78,89; 18 % = 14,20; half deferred.
    EXPECT_DOUBLE_EQ(v.Base, 78.89);
    EXPECT_DOUBLE_EQ(v.ValorICMS, 7.10);
}

TEST(TributosEntrada, ItemNaoTributadoZeraAliquotaEValorMasTemBase)
{
    ScopedScriptedDatabase db; // no statement may run for an untaxed item
    TValoresICMSItemEntrada v = ItemTributado(50);
    // Type 2 has its rate and reduction cleared in the structure itself. The base is still filled
    // as 50 - 2.50 = 47.50, without the 10 % reduction, because the reduction is dropped first.
    v.TipoTributacao = 2;
    v.Reducao = 10;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.Aliquota, 0);
    EXPECT_DOUBLE_EQ(v.Reducao, 0);
    EXPECT_DOUBLE_EQ(v.ValorICMS, 0);
    EXPECT_DOUBLE_EQ(v.Base, 47.50);
    EXPECT_TRUE(db->Executed().empty());
}

TEST(TributosEntrada, BaseJaInformadaSoMudaComAtualizaBase)
{
    ScopedScriptedDatabase db;
    PaisDaEmpresa(db.db(), 1058);
    TValoresICMSItemEntrada v = ItemTributado(50);
    // A base that is already filled is taken as given: 12 % of 30 is 3.60, and the discount share
    // does not touch it.
    v.Base = 30;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.Base, 30);
    EXPECT_DOUBLE_EQ(v.ValorICMS, 3.60);
    // The same structure goes in again, still holding the base of 30 from the first call. The flag
    // makes the routine discard it and compute 50 - 2.50 afresh.
    v.AtualizaBase = 1;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.Base, 47.50);
    // A taxed item without value keeps an empty base.
    TValoresICMSItemEntrada zero = ItemTributado(0);
    zero.DescontosNota = 0;
    CalculaICMSItemEntrada(zero);
    EXPECT_DOUBLE_EQ(zero.Base, 0);
}

TEST(TributosEntrada, Diferido090MantemABaseEReduzOValor)
{
    ScopedScriptedDatabase db;
    TValoresICMSItemEntrada v = ItemTributado(50);
    v.TipoTributacao = 3;
    v.CST090 = 1;
    v.Base = 40;
    v.Aliquota = 12;
    v.PercentualDiferido = 33.33;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.Base, 40);
    EXPECT_DOUBLE_EQ(v.Aliquota, 12);
    // 12 % of 40 is 4.80, and 33.33 % of it is deferred, leaving 3.20016. The tight tolerance
    // shows that this result is not rounded to cents, unlike the deferred value of the taxed item
    // above.
    EXPECT_NEAR(v.ValorICMS, 4.80 * (1 - 0.3333), 1e-12);
    EXPECT_DOUBLE_EQ(v.DescontoRateado, 2.50); // the shares are still computed
}

TEST(TributosEntrada, PautaEDescontoNaoConsiderado)
{
    ScopedScriptedDatabase db;
    PaisDaEmpresa(db.db(), 1058);
    TValoresICMSItemEntrada v = ItemTributado(50);
    v.ModalidadeICMS = 1;
    // The list price takes the place of the goods value of 50, so the base is 80 - 2.50.
    v.ValorPauta = 80;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.Base, 77.50); // list price minus the discount share

    TValoresICMSItemEntrada semDesconto = ItemTributado(50);
    semDesconto.NaoConsideraDesconto = 1;
    CalculaICMSItemEntrada(semDesconto);
    // The flag affects only the base: the share is still worked out and stored, but 50 is not
    // lowered by it.
    EXPECT_DOUBLE_EQ(semDesconto.DescontoRateado, 2.50);
    EXPECT_DOUBLE_EQ(semDesconto.Base, 50);

    TValoresICMSItemEntrada pautaZero = ItemTributado(50);
    // ValorPauta is not filled here, so the list-price mode falls back to the goods value: 50 -
    // 2.50 = 47.50.
    pautaZero.ModalidadeICMS = 1;
    CalculaICMSItemEntrada(pautaZero);
    EXPECT_DOUBLE_EQ(pautaZero.Base, 47.50);
}

TEST(TributosEntrada, PaisComImpostoPorDentroEmMoedaNacional)
{
    ScopedScriptedDatabase db;
    PaisDaEmpresa(db.db(), 5860);
    // National and invoice currency are both 4, which selects rounding to whole units: 1100.40
    // becomes 1100, the tax inside it is 1100 * 10 / 110 = 100, and the base left is 1100 - 100 =
    // 1000.
    db->On("SELECT moeda_nacional FROM NORVA.CONFIG_NORVA").Returns({"MOEDA_NACIONAL"}, {{4.0}});
    db->OnContaining("select n.codigo_indice").Returns({"CODIGO_INDICE"}, {{4.0}});
    TValoresICMSItemEntrada v;
    v.TipoTributacao = 1;
    v.CalculaValor = 1;
    v.Base = 1100.40;
    v.Aliquota = 10;
    v.Nota = 77;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.ValorICMS, 100);
    EXPECT_DOUBLE_EQ(v.Base, 1000);
    // The currency is looked up by the invoice's number, so Nota must be filled even though the
    // base is given.
    EXPECT_EQ(db->Find(S("select n.codigo_indice"))->Param(S("p_sequencial_nota_entrada")).ToDouble(), 77.0);

    // Another currency rounds to the hundreds.
    db->OnContaining("select n.codigo_indice").Returns({"CODIGO_INDICE"}, {{9.0}});
    // A copy of the already calculated item: rate, type and invoice carry over, and only the base
    // has to be replaced.
    TValoresICMSItemEntrada d = v;
    d.Base = 12345;
    CalculaICMSItemEntrada(d);
    EXPECT_DOUBLE_EQ(d.ValorICMS, 1100); // 12300 * 10 / 110 = 1118,18 -> 1100
    // The base is what remains of the rounded total after the rounded tax: 12300 - 1100 = 11200.
    EXPECT_DOUBLE_EQ(d.Base, 11200);

    TValoresICMSItemEntrada isento = v;
    // With a rate of zero there is no tax to take out, yet the base is still rounded, from 999.6
    // to 1000.
    isento.Aliquota = 0;
    isento.Base = 999.6;
    CalculaICMSItemEntrada(isento);
    EXPECT_DOUBLE_EQ(isento.ValorICMS, 0);
    EXPECT_DOUBLE_EQ(isento.Base, 1000);
}

TEST(TributosEntrada, NotaSemProdutosDaErroClaro)
{
    ScopedScriptedDatabase db;
    TValoresICMSItemEntrada v = ItemTributado(50);
    // The total is the divisor of the shares. With a discount of 10 still to spread, zero must
    // give a readable error rather than a meaningless share.
    v.TotalProdutosNota = 0;
    try {
        CalculaICMSItemEntrada(v);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(S("não possui valor de produtos"))) << e.what();
    }
    // Without discount or expenses there is nothing to apportion: no error.
    v.DescontosNota = 0;
    v.TipoTributacao = 2;
    EXPECT_NO_THROW(CalculaICMSItemEntrada(v));
}

TEST(TributosEntrada, RestoDoRateioVaiParaOMaiorItem)
{
    ScopedScriptedDatabase db;
    // Three items of 100 sharing 10,00: 3,33 each, one cent left over.
    db->OnContaining("nvl(sum(i.desconto_nota),0)").Returns({"DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "ITENS"}, {{6.66, 0.0, 2}});
    // Only the first row counts as the largest item. All three have the same value, so the order
    // of the rows alone decides that item 3 gets the cent.
    db->OnContaining("order by i.valor_total desc").Returns({"SEQUENCIAL_ITEM_ENTRADA"}, {{3.0}, {1.0}, {2.0}});

    // Both amounts are passed by reference and corrected in place; they must hold the item's own
    // rounded shares before the call.
    double desconto = 3.33, despesas = 0;
    AjustaRateioItemEntrada(desconto, despesas, 100, 10, 0, 3, 900);
    EXPECT_DOUBLE_EQ(desconto, 3.34);
    EXPECT_DOUBLE_EQ(despesas, 0);
    const ExecutedStatement* outros = db->Find(S("nvl(sum(i.desconto_nota),0)"));
    EXPECT_EQ(outros->Param(S("p_sequencial_item_entrada")).ToDouble(), 3.0);
    EXPECT_EQ(outros->Param(S("p_sequencial_nota_entrada")).ToDouble(), 900.0);

    // Not the largest item: unchanged.
    double outro = 3.33, semDespesas = 0;
    // Item 1 sees the same missing cent but is not the first row. If it were adjusted as well, the
    // cent would be given out twice.
    AjustaRateioItemEntrada(outro, semDespesas, 100, 10, 0, 1, 900);
    EXPECT_DOUBLE_EQ(outro, 3.33);

    // Shares that add up: the largest item is not even looked for.
    db->ClearLog();
    db->OnContaining("nvl(sum(i.desconto_nota),0)").Returns({"DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "ITENS"}, {{6.67, 0.0, 2}});
    double certo = 3.33, nada = 0;
    AjustaRateioItemEntrada(certo, nada, 100, 10, 0, 3, 900);
    EXPECT_DOUBLE_EQ(certo, 3.33);
    EXPECT_EQ(db->Count(S("order by i.valor_total desc")), 0);

    // The only item of the invoice: no adjustment.
    db->OnContaining("nvl(sum(i.desconto_nota),0)").Returns({"DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "ITENS"}, {{0.0, 0.0, 0}});
    // ITENS is 0, so there is no other item to balance against, and 9.99 stays although it differs
    // from the invoice's 10.00.
    double unico = 9.99, despUnico = 0;
    AjustaRateioItemEntrada(unico, despUnico, 100, 10, 0, 3, 900);
    EXPECT_DOUBLE_EQ(unico, 9.99);
}

TEST(TributosEntrada, CalculoComAjusteDoRateio)
{
    ScopedScriptedDatabase db;
    PaisDaEmpresa(db.db(), 1058);
    db->OnContaining("nvl(sum(i.desconto_nota),0)").Returns({"DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "ITENS"}, {{6.66, 0.0, 2}});
    db->OnContaining("order by i.valor_total desc").Returns({"SEQUENCIAL_ITEM_ENTRADA"}, {{3.0}});
    TValoresICMSItemEntrada v = ItemTributado(100);
    v.TotalProdutosNota = 300;
    // Turns the adjustment on inside the full calculation: 100 * 10 / 300 = 3.33 becomes 3.34
    // before the base is formed, giving 100 - 3.34 = 96.66.
    v.AjustaRateio = 1;
    v.Item = 3;
    CalculaICMSItemEntrada(v);
    EXPECT_DOUBLE_EQ(v.DescontoRateado, 3.34);
    EXPECT_DOUBLE_EQ(v.Base, 96.66);
}

TEST(TributosConsultas, TributacaoMonofasicaPeloFinalDoCodigo)
{
    ScopedScriptedDatabase db;
    db->OnContaining("from norva_fis.situacao_tributaria").Returns({"TRIBUTACAO_MONOFASICA"}, {{1}});
    // The accepted codes end in 61, 02, 15 or 53 and have something before those two digits; "61"
    // alone is refused for its length, "0A2" for its letter.
    for (const char* codigo : {"061", "002", "115", "253", "1061"}) EXPECT_TRUE(TributacaoMonofasica(S(codigo))) << codigo;
    for (const char* codigo : {"60", "61", "060", "000", "0A2"}) EXPECT_FALSE(TributacaoMonofasica(S(codigo))) << codigo;
    // A matching ending is not enough: the table's flag must also be set, and both a 0 and a
    // missing row mean no.
    db->OnContaining("from norva_fis.situacao_tributaria").Returns({"TRIBUTACAO_MONOFASICA"}, {{0}});
    EXPECT_FALSE(TributacaoMonofasica(S("061")));
    db->OnContaining("from norva_fis.situacao_tributaria").ReturnsNothing({"TRIBUTACAO_MONOFASICA"});
    EXPECT_FALSE(TributacaoMonofasica(S("061")));
}

TEST(TributosConsultas, OperacaoSTDiefUnidadeEProduto)
{
    ScopedScriptedDatabase db;
    db->OnContaining("from norva_mat.natureza_operacao o").Returns({"OPERACAO_ST_DIEF"}, {{S("D2")}});
    // The first argument is a ready-made SQL list that goes into the statement's text, so its
    // quotes must be in place; the other two travel as parameters.
    EXPECT_EQ(BuscaOperacaoSTDief(S("'DE','FE'"), 0, 5102).ToString(), S("D2"));
    const ExecutedStatement& st = db->LastStatement();
    EXPECT_TRUE(st.SQL.contains(S("o.tipo_natureza in ('DE','FE') AND o.codigo_natureza_operacao = :p_codigo_natureza")));
    EXPECT_EQ(st.Param(S("p_valorImposto")).ToDouble(), 0.0);
    EXPECT_EQ(st.Param(S("p_codigo_natureza")).ToDouble(), 5102.0);

    db->OnContaining("cf.unidade_tributavel").ReturnsNothing({"UNIDADE_TRIBUTAVEL"});
    EXPECT_EQ(UnidadeTributavelProduto(10), QString());
    db->OnContaining("cf.unidade_tributavel").Returns({"UNIDADE_TRIBUTAVEL"}, {{S("LT")}});
    EXPECT_EQ(UnidadeTributavelProduto(10), S("LT"));

    db->OnContaining("produto_tributacao_monofasica").Returns({"TRIBUTACAO_MONOFASICA"}, {{Null}});
    EXPECT_EQ(ProdutoTributacaoMonofasica(S("E"), 10), 0);
    db->OnContaining("produto_tributacao_monofasica").Returns({"TRIBUTACAO_MONOFASICA"}, {{2}});
    EXPECT_EQ(ProdutoTributacaoMonofasica(S("E"), 10), 2);
    EXPECT_EQ(db->LastStatement().Param(S("p_tipo")).ToString(), S("E"));
}

TEST(TributosConsultas, AdRemDoCombustivel)
{
    ScopedScriptedDatabase db;
    db->OnContaining("norva_fis.combustiveis_trib_monofasic").ReturnsNothing({"ADREM_ICMS", "INDICE_MISTURA"});
    // Both start at 9 so that the zeros expected below can only have been written by the call when
    // no row is found.
    double adRem = 9, indice = 9;
    BuscaAdRemICMS(adRem, indice, 55, EncodeDate(2026, 12, 1));
    EXPECT_EQ(adRem, 0);
    EXPECT_EQ(indice, 0);
    // Two rows match, and the values of the first one are used.
    db->OnContaining("norva_fis.combustiveis_trib_monofasic").Returns({"ADREM_ICMS", "INDICE_MISTURA"}, {{1.12, 0.3}, {9.0, 9.0}});
    BuscaAdRemICMS(adRem, indice, 55, EncodeDate(2026, 12, 1));
    EXPECT_DOUBLE_EQ(adRem, 1.12);
    EXPECT_DOUBLE_EQ(indice, 0.3);
    EXPECT_EQ(db->LastStatement().Param(S("p_data_entrada")).ToDateTime(), EncodeDate(2026, 12, 1));
}
