// The purchase-invoice item window on the embedded demo database: the unit cost in exact
// decimals under both row rules and across a complement chain (a looping chain ends), the
// goods value, the roundings, the taxable-unit quantity, the product and warehouse exits
// with their refusals, the close sequence, the opening states, direct application's rows
// going with the save, and the road of one item keyed from the items tab.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class NotaEntradaItemEmbutida : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // Invoice 7101 (number 4101 series 1 of supplier 501, company 1) typed by hand, with one
        // item of material 99801 in the demo's warehouse 1 (units KG and boxes of twelve).
        for (const char* s : {"UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO) "
                              "VALUES (99801, 'PARAFUSO', 'PARAFUSO', 'KG', 'M', 1, 'D')",
                              "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, SITUACAO) "
                              "VALUES (99802, 'ARRUELA', 'ARRUELA', 'UN', 'M', 'D')",
                              // The category moves stock: the items keep their quantities.
                              "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                              // The taxes are typed here; the entry-tax rules have a suite of their own.
                              "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
                              "INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA')",
                              "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (99801, 'KG', 1)",
                              "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (99801, 'CX', 12)",
                              "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 1, '1')",
                              "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                              "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) "
                              "VALUES (99811, 7101, 99801, 1, 10, 10, 100, 1000, 1000, 'KG')"})
            demo.Executa(QString::fromUtf8(s));
        ListaTodasEPosiciona(7101.0);
    }
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { AbreNota(7101.0, passos); }
    // The item window on item 99811 in edit, as the routines find it when called by the
    // window's exits or by the detail window.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        j.MainTable = &d.Q_Item_Entrada;
        EXPECT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        d.Q_Item_Entrada.Edit();
        return j;
    }
};

struct CasoCusto {
    const char* nome;
    std::vector<std::pair<const char*, double>> item;
    std::vector<std::pair<const char*, double>> nota;
    double custo113, custo205;
};

} // namespace

TEST_F(NotaEntradaItemEmbutida, EveryStatementPrepares)
{
    using namespace NotaEntradaItemSQL;
    for (const QString& sql :
         {NFComplementar(), NFOrigem(), NFItem(), Redonda(), Unidade(), Categoria(), CategoriaCompleta(), ObjetoCustoItemCategoria(),
          UtilizaQuantidadeCaixa(), TipoMaterial(), FormatoICMSSTRetido(), ObjetoCustoEmpenho(), SeriePlaca(), UnidadeCompra(), BaseCreditoCFOP(), ExisteMaterial(), SituacaoMaterial(),
          DadosMaterial(), IvaMaterial(), AlmoxarifadoMaterialEmpresa(), AlmoxarifadoEstoque(), DescontoAutomatico(), LoteMaterial(),
          PesquisaMaterial(false, false), PesquisaMaterial(true, true), MaterialFornecedor(), AlmoxarifadoMaterial(), FatorConversao(), SequencialProduto(),
          PesquisaAlmoxarifado(), AplicacaoDiretaMaterial(), ItemCompraAprovado(), ExcluiDistribuicaoItem(), DescontoOutrosItens(), ExcluiCiapItem()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

TEST_F(NotaEntradaItemEmbutida, TheUnitCostComesOutInExactCentsUnderBothRowRules)
{
    const std::vector<CasoCusto> casos = {
        // 1000 + 100 IPI - 180 ICMS credit = 920 over 10.
        {"credited ICMS", {{"CREDITA_ICMS", 1}, {"ICMS", 18}}, {}, 92, 92},
        // A reduction of 100 % leaves no base: the credit is taken on the full net value.
        {"reduction 100 %", {{"CREDITA_ICMS", 1}, {"ICMS", 18}, {"REDUCAO_ICMS", 100}}, {}, 92, 92},
        {"credited IPI", {{"CREDITA_IPI", 1}, {"IPI", 10}}, {}, 100, 100},
        // A third of the invoice's goods: expenses of 1000 share 333.33 unrounded, 333.30 cut.
        {"share of a third", {}, {{"TOTAL_PRODUTOS", 3000}, {"DESPESAS_ACESSORIAS", 1000}}, 143.333, 143.33},
        // Retained ST counts only with no ST of the item.
        {"retained ST", {{"CREDITA_ICMS_ST", 1}, {"VALOR_ICMS_ST_RETIDO", 50}}, {}, 115, 115},
        {"no goods total", {}, {{"TOTAL_PRODUTOS", 0}, {"DESCONTOS", 500}}, 110, 110},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const CasoCusto& c : casos) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            for (const char* col : {"CREDITA_ICMS", "CREDITA_IPI", "CREDITA_PIS", "CREDITA_COFINS", "CREDITA_ICMS_ST", "ICMS", "IPI", "REDUCAO_ICMS",
                                    "VALOR_ICMS_ST", "VALOR_ICMS_ST_RETIDO", "VALOR_FRETE", "VALOR_DESCONTO_ITEM", "VALOR_DIFERENCIAL_ALIQUOTA"})
                j.Item(col).AsFloat(0);
            j.Item("VALOR_MERCADORIA").AsFloat(1000);
            j.Item("VALOR_IPI").AsFloat(100);
            j.Item("QUANTIDADE_UND").AsFloat(10);
            for (const auto& [col, v] : c.item) j.Item(col).AsFloat(v);
            Nota("TOTAL_PRODUTOS").AsFloat(1000);
            Nota("DESCONTOS").AsFloat(0);
            Nota("DESPESAS_ACESSORIAS").AsFloat(0);
            for (const auto& [col, v] : c.nota) Nota(col).AsFloat(v);
            j.Valor_Unitario();
            EXPECT_NEAR(j.NumeroItem("VALOR_UNITARIO"), c.custo113, 1e-9) << c.nome;
            EXPECT_EQ(j.Custo_medio_unit_new, j.NumeroItem("VALOR_UNITARIO"));
            CalculaCustoItem(j);
            EXPECT_NEAR(j.NumeroItem("VALOR_UNITARIO"), c.custo205, 1e-9) << c.nome << " (cut share)";
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// The unit cost takes the DIFAL the item's values give now, not the one left from before a change.
TEST_F(NotaEntradaItemEmbutida, TheUnitCostRecomputesTheDifalBeforeItCountsIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        for (const char* col : {"CREDITA_ICMS", "CREDITA_IPI", "CREDITA_PIS", "CREDITA_COFINS", "CREDITA_ICMS_ST", "VALOR_IPI", "VALOR_FRETE",
                                "VALOR_DESCONTO_ITEM", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ESTADO_ORIGEM", "ALIQUOTA_ICMS_INTERNO"})
            j.Item(col).AsFloat(0);
        j.Item("VALOR_MERCADORIA").AsFloat(1000);
        j.Item("BASE_CALCULO_ICMS").AsFloat(1000);
        j.Item("QUANTIDADE_UND").AsFloat(10);
        // What the rates gave before they were cleared.
        j.Item("VALOR_DIFERENCIAL_ALIQUOTA").AsFloat(50);
        Nota("TOTAL_PRODUTOS").AsFloat(1000);
        Nota("DESCONTOS").AsFloat(0);
        Nota("DESPESAS_ACESSORIAS").AsFloat(0);
        j.Valor_Unitario();
        EXPECT_EQ(j.NumeroItem("VALOR_DIFERENCIAL_ALIQUOTA"), 0);
        EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_UNITARIO"), 100);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemEmbutida, ThreeEqualItemsShareADiscountOfAHundredAndTheLeftOverCentStaysWithNoItem)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Nota("TOTAL_PRODUTOS").AsFloat(300);
        Nota("DESCONTOS").AsFloat(100);
        j.Item("VALOR_MERCADORIA").AsFloat(100);
        for (const char* col : {"VALOR_IPI", "CREDITA_ICMS", "CREDITA_IPI", "VALOR_FRETE"}) j.Item(col).AsFloat(0);
        j.Item("QUANTIDADE_UND").AsFloat(1);
        j.Valor_Unitario();
        EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_UNITARIO"), 66.67) << "33.33 of the discount each; 3 x 33.33 = 99.99";
        CalculaCustoItem(j);
        EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_UNITARIO"), 66.67);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemEmbutida, APriceComplementAddsItsCostAndTheDivisorIsTheFirstInvoicesAndALoopingChainEnds)
{
    // Invoice 7199 complements 4101/1 of the same supplier, with the price only (quantity 0).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                "SEQUENCIAL_CATEGORIA_ENTRADA, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO, TOTAL_PRODUTOS, SITUACAO) "
                                "VALUES (7199, 4901, '1', 1, 501, 71, 4101, '1', 50, 'F')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_IPI) VALUES (99890, 7199, 99801, 1, 0, 50, 0)"));
    auto custo = [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("VALOR_IPI").AsFloat(100);
        j.Item("CREDITA_ICMS").AsFloat(1);
        j.Item("ICMS").AsFloat(18);
        Nota("TOTAL_PRODUTOS").AsFloat(1000);
        j.Valor_Unitario();
        const double v = j.NumeroItem("VALOR_UNITARIO");
        d.Q_Item_Entrada.Cancel();
        return v;
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_DOUBLE_EQ(custo(d), 97) << "(920 + 50) / 10"; });
    // The purchase named as a complement of its own complement: the walk stops at the
    // repeated invoice instead of going round for ever.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 4901, SERIE_COMPLEMENTO = '1' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_DOUBLE_EQ(custo(d), 97); });
}

TEST_F(NotaEntradaItemEmbutida, TheGoodsValueTheUnitPriceAndTheTotal)
{
    struct Caso { double q, p, pct, desc, mercadoria, descontoFinal; bool aviso; };
    const Caso casos[] = {{4, 2.5, 10, 0, 9, 0, false}, {4, 2.5, 0, 1.25, 8.75, 1.25, false}, {1, 100, 0, 150, 100, 0, true}, {3, 0.335, 0, 0, 1.01, 0, false}};
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            j.Item("QUANTIDADE_CONVERSAO").AsFloat(c.q);
            j.Item("VALOR_UNITARIO_ITEM").AsFloat(c.p);
            j.Item("PERCENTUAL_DESCONTO_ITEM").AsFloat(c.pct);
            j.Item("VALOR_DESCONTO_ITEM").AsFloat(c.desc);
            if (c.aviso) dialogs.Expect(QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."));
            j.Valor_Total_Item();
            EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_MERCADORIA"), c.mercadoria) << c.q << " x " << c.p;
            EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_DESCONTO_ITEM"), c.descontoFinal);
            d.Q_Item_Entrada.Cancel();
        }
        // The unit price from the goods value, and none where it cannot be derived.
        struct Preco { double q, pct, desc, esperado; };
        for (const Preco& p : {Preco{4, 10, 0, 2.5}, Preco{4, 0, 1, 2.5}, Preco{0, 0, 0, -1}, Preco{4, 100, 0, -1}}) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            j.Item("VALOR_MERCADORIA").AsFloat(9);
            j.Item("VALOR_UNITARIO_ITEM").AsFloat(-1);
            j.Item("QUANTIDADE_CONVERSAO").AsFloat(p.q);
            j.Item("PERCENTUAL_DESCONTO_ITEM").AsFloat(p.pct);
            j.Item("VALOR_DESCONTO_ITEM").AsFloat(p.desc);
            j.Valor_Unitario_Item();
            EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_UNITARIO_ITEM"), p.esperado) << p.q << " " << p.pct;
            d.Q_Item_Entrada.Cancel();
        }
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("VALOR_MERCADORIA").AsFloat(0.1);
        j.Item("VALOR_IPI").AsFloat(0.2);
        j.Item("VALOR_ICMS_ST").AsFloat(0.3);
        j.new_total_item = 5;
        j.Valor_Total();
        EXPECT_EQ(j.Item("VALOR_TOTAL").AsFloat(), 0.6);
        EXPECT_EQ(j.old_total_item, 5);
        EXPECT_EQ(j.new_total_item, 0.6);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemEmbutida, TheRoundingsTheDatabasesRoundAndTheCut)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo&) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        struct Caso { double v; double banco, par; };
        for (const Caso& c : {Caso{0.125, 0.13, 0.12}, Caso{0.375, 0.38, 0.38}, Caso{1.005, 1.01, 1.0}, Caso{-2.675, -2.68, -2.67}, Caso{2.5, 2.5, 2.5}}) {
            EXPECT_DOUBLE_EQ(j.Redonda(c.v, 2), c.banco) << c.v;
            EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(c.v, 2), c.par) << c.v;
            EXPECT_DOUBLE_EQ(F2(Decimal::FromDouble(c.v)).ToDouble(), c.banco) << c.v;
        }
        EXPECT_DOUBLE_EQ(j.Redonda(1.23456, 4), 1.2346);
        // In memory the double is rounded as it is: 1.015 is just below it.
        EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(1.015, 2), 1.01);
    });
    for (const auto& [v, cortado] : {std::pair{"12.349", "12.34"}, std::pair{"12.35", "12.35"}, std::pair{"33.3333333", "33.33"}, std::pair{"-1.239", "-1.23"}})
        EXPECT_EQ(TruncaDuasCasas(Decimal::FromString(QLatin1String(v))).ToString(), QLatin1String(cortado)) << v;
}

TEST_F(NotaEntradaItemEmbutida, TheQuantityInTheTaxableUnit)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, UNIDADE_TRIBUTAVEL) VALUES (991, '27101259', 'TON')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, ID_CLASSIFICACAO_FISCAL) VALUES (9901, 9901, 99801, 991)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const auto& [tributavel, unidade, esperado] : {std::tuple{"TON", "KG", 5.0}, std::tuple{"G", "KG", 5000000.0}, std::tuple{"KG", "KG", 5000.0},
                                                            std::tuple{"KG", "MC", 5000.0}, std::tuple{"TON", "CX", 5000.0}}) {
            demo.Executa(QStringLiteral("UPDATE NORVA_FIS.CLASSIFICACAO_FISCAL SET UNIDADE_TRIBUTAVEL = '%1' WHERE ID_CLASSIFICACAO_FISCAL = 991")
                             .arg(QLatin1String(tributavel)));
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            j.Item("CODIGO_UNIDADE_MEDIDA").AsString(QString::fromLatin1(unidade).toLower());
            j.Item("QUANTIDADE_UND").AsFloat(5000);
            EXPECT_DOUBLE_EQ(j.QuantidadeUnidadeTributavel(99801), esperado) << tributavel << "/" << unidade;
            j.Item("QUANTIDADE_UND").AsFloat(-3);
            if (QLatin1String(tributavel) == QLatin1String("TON") && QLatin1String(unidade) == QLatin1String("KG"))
                EXPECT_EQ(j.QuantidadeUnidadeTributavel(99801), 0);
            d.Q_Item_Entrada.Cancel();
        }
    });
}

TEST_F(NotaEntradaItemEmbutida, TheRoadOfAnItemFromTheItemsTab)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_EQ(q.State(), dsInsert);
            EXPECT_TRUE(j.executaVerificaSituacao);
            EXPECT_TRUE(j.DBEdit1->Enabled());
            EXPECT_TRUE(j.B_Grava->Enabled());
            // An import on its own account names no intermediary.
            EXPECT_FALSE(j.DBIntermediador->Visible());
            EXPECT_FALSE(j.lbIntermediador->Visible());
            // The product, typed and left: its name, units and the proposed warehouse.
            Digita(j.DBEdit1, Variant(99801.0));
            EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_MATERIAL")).AsString(), QStringLiteral("PARAFUSO"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("KG"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_UNIDADE_ENTRADA")).AsString(), QStringLiteral("QUILOGRAMA"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsFloat(), 1);
            EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_ALMOXARIFADO")).AsString(), QStringLiteral("ALMOXARIFADO CENTRAL"));
            EXPECT_EQ(j.Q_Unidade.RecordCount(), 2);
            // Two boxes of twelve, at 3.50 a box less 10 %.
            j.DBLookupComboBox1->SelectRow(0);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("CX"));
            Digita(j.DBEdit13, Variant(2.0));
            EXPECT_EQ(q.FieldByName(QStringLiteral("QUANTIDADE_UND")).AsFloat(), 24);
            Digita(j.DBEdit3, Variant(3.5));
            Digita(j.DBEdit12, Variant(10.0));
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_MERCADORIA")).AsFloat(), 6.3);
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item.png")));
            j.B_Grava->Click();
            return mrOk;
        });
        d.b_add_item->Click();
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_MATERIAL || ';' || CODIGO_ALMOXARIFADO || ';' || QUANTIDADE_CONVERSAO || ';' || QUANTIDADE_UND || ';' || "
                                "VALOR_MERCADORIA || ';' || VALOR_TOTAL || ';' || ROUND(VALOR_UNITARIO, 6) FROM NORVA_MAT.ITEM_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND SEQUENCIAL_ITEM_ENTRADA <> 99811")),
              QStringLiteral("99801;1;2;24;6.3;6.3;0.2625"));
}

// In the IVA country a product brings its IVA data: the CFOP and the rubro are described by
// their exits, and the nine controls of those data are locked.
TEST_F(NotaEntradaItemEmbutida, AProductOfTheIvaCountryBringsItsIvaDataDescribedAndLocked)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = 5860"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET IVA_CODIGO_CFOP = '2102', IVA_RUBRO = '000', IVA_INCISO = 'A', IVA_CAIXA = '12', "
                                "IVA_ALIQUOTA = 22 WHERE CODIGO_MATERIAL = 99801"));
    f->Q_ConfigNorva.Close();
    f->Q_ConfigNorva.Open();
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            dialogs.Allow(QStringLiteral("CFOP inexistente !"));
            Digita(j.DBEdit1, Variant(99801.0));
            EXPECT_EQ(q.FieldByName(QStringLiteral("IVA_CAIXA")).AsString(), QStringLiteral("12"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).AsString(), QStringLiteral("TRIBUTADA INTEGRALMENTE"));
            EXPECT_EQ(j.DBEditCasilla->DataField(), QStringLiteral("IVA_CAIXA"));
            for (TControl* c : std::initializer_list<TControl*>{j.DBEdit18, j.b_cfop, j.DBEditRubro, j.B_Rubro, j.DBEditInciso, j.DBEditCasilla,
                                                               j.DBEditBaseIVA, j.DBEditAliquotaIVA, j.DBEditImpostoIVA})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        d.b_add_item->Click();
    });
}

// The default purchase unit is a convenience: a failure to read it is passed over by the
// product exit and by the supplier's-code exit alike, without a word.
TEST_F(NotaEntradaItemEmbutida, AFailingDefaultPurchaseUnitIsPassedOver)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            const QString sql = j.F_UNIDADE_COMPRA.SQL.Text();
            j.F_UNIDADE_COMPRA.SQL.Text(QStringLiteral("SELECT UNIDADE FROM NORVA_MAT.SEM_TAL_TABELA WHERE :SEQUENCIAL_NOTA_ENTRADA = :CODIGO_MATERIAL"));
            Digita(j.DBEdit1, Variant(99801.0));
            EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_MATERIAL")).AsString(), QStringLiteral("PARAFUSO"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsFloat(), 1) << "the exit went on";
            j.Edit1->Text(QStringLiteral("XYZ-1"));
            dialogs.Expect(QStringLiteral("Código Material Fornecedor não Cadastrado !"));
            j.Edit1Exit(j.Edit1);
            dialogs.VerifyAllUsed();
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(), QStringLiteral("XYZ-1"));
            j.F_UNIDADE_COMPRA.SQL.Text(sql);
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        d.b_add_item->Click();
    });
}

// The list-price base boxes show only under a category that asks for occurrence bulletins.
TEST_F(NotaEntradaItemEmbutida, TheListPriceBoxesShowOnlyUnderABulletinCategory)
{
    for (int boletim : {1, 0}) {
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71")
                         .arg(boletim));
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
                auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
                EXPECT_EQ(j.ckbBaseICMSPauta->Visible(), boletim == 1);
                EXPECT_EQ(j.ckbBaseICMSSTPauta->Visible(), boletim == 1);
                dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                j.B_Sair->Click();
                return mrOk;
            });
            d.b_modifica_item->Click();
        });
    }
}

// Each opening starts the tax working values over: a new item keeps nothing of the last one's.
TEST_F(NotaEntradaItemEmbutida, ANewItemStartsWithNoneOfTheLastItemsTaxWorkingValues)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& anterior = *F_Nota_Entrada_Detalhe_Item_Novo;
        anterior.V_Diferimento = 1;
        anterior.V_CodigoTipoReducao = 2;
        anterior.V_CodigoSituacaoTributaria = QStringLiteral("051");
        anterior.v_aliquota_adrem_icms = 1.05;
        anterior.v_indice_mistura = 27;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_EQ(j.V_Diferimento, 0);
            EXPECT_EQ(j.V_CodigoTipoReducao, 0);
            EXPECT_TRUE(j.V_CodigoSituacaoTributaria.isEmpty());
            EXPECT_EQ(j.v_aliquota_adrem_icms, 0);
            EXPECT_EQ(j.v_indice_mistura, 0);
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        d.b_add_item->Click();
    });
}

TEST_F(NotaEntradaItemEmbutida, BadInputIsRefusedAndNothingIsHalfWritten)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            // An unknown material: the exit is refused and the code stays as typed.
            q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(55555);
            dialogs.Expect(QStringLiteral("Código Informado não é um material cadastrado!"));
            EXPECT_THROW(j.DBEdit1Exit(j.DBEdit1), EAbort);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(), 55555);
            // A material without a warehouse of any kind.
            q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(99802);
            dialogs.Expect(QStringLiteral("Este material não possui almoxarifado !"));
            EXPECT_THROW(j.DBEdit1Exit(j.DBEdit1), EAbort);
            // An unknown supplier code leaves the material as it was.
            j.Edit1->Text(QStringLiteral("XYZ-1"));
            dialogs.Expect(QStringLiteral("Código Material Fornecedor não Cadastrado !"));
            j.Edit1Exit(j.Edit1);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(), 99802);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(), QStringLiteral("XYZ-1"));
            // A warehouse that is not the material's.
            q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsFloat(7);
            dialogs.ExpectContaining(QStringLiteral("ATENÇÃO: O almoxarifado 7 não pertence a empresa 1, ou não pertence ao material 99802!"));
            EXPECT_THROW(j.DBEdit11Exit(j.DBEdit11), EAbort);
            // A retention without its tax type saves nothing and keeps the window.
            q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(99801);
            q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsFloat(1);
            j.chkPossuiContribuicao->Checked(true);
            q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(5);
            dialogs.Expect(QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"));
            j.B_Grava->Click();
            EXPECT_EQ(q.State(), dsInsert);
            // Closing: Cancel keeps the window, No forgets the new item.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
            TCloseAction fica = caHide;
            j.FormClose(&j, fica);
            EXPECT_EQ(fica, caNone);
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        d.b_add_item->Click();
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("1"));
}

// Unticking "Aplicação Direta" deletes the item's distribution rows at once, committed: a
// cancelled item does not bring them back.
TEST_F(NotaEntradaItemEmbutida, UntickingDirectApplicationDeletesTheDistributionRowsAtOnce)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (31, 'MANUTENCAO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                "CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) VALUES (81, 7101, 99801, 1, NULL, 1000)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    auto linhas = [&] { return Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")); };
    for (const bool grava : {false, true}) {
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
                auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
                EXPECT_TRUE(j.TabSheet2->TabVisible());
                // The row without a commitment is not listed, so the box may be unticked.
                j.cbTipoAplicacao->Checked(false);
                EXPECT_FALSE(j.TabSheet2->TabVisible());
                EXPECT_EQ(linhas(), QStringLiteral("0")) << "deleted at the click";
                EXPECT_TRUE(j.Q_Objeto_Custo_Empenho.Active());
                if (grava) {
                    j.B_Grava->Click();
                } else {
                    dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                    j.B_Sair->Click();
                }
                return mrOk;
            });
            d.b_modifica_item->Click();
        });
        EXPECT_EQ(linhas(), QStringLiteral("0")) << grava;
        // The row again for the next round.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                    "CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) VALUES (81, 7101, 99801, 1, NULL, 1000)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    }
}

// Ticking "Aplicação Direta" shows the distribution tab with its show handler run: the grid's
// order and fuel columns follow the category again, whichever tab is active.
TEST_F(NotaEntradaItemEmbutida, TickingDirectApplicationPreparesTheDistributionTab)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_FALSE(j.TabSheet2->TabVisible());
            TcxGridColumn* os = j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("NUM_OS_SERVICO"));
            TcxGridColumn* km = j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("KM_ATUAL"));
            // Columns left shown by hand: the category asks for neither orders nor fuel.
            os->Visible(true);
            km->Visible(true);
            j.cbTipoAplicacao->Checked(true);
            EXPECT_TRUE(j.TabSheet2->TabVisible());
            EXPECT_FALSE(os->Visible());
            EXPECT_FALSE(km->Visible());
            j.cbTipoAplicacao->Checked(false);
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
    });
}

TEST_F(NotaEntradaItemEmbutida, TheWindowOpensByTheInvoicesSituationAndTheCompanysCountry)
{
    struct Caso { const char* situacao; double pais; bool grava; bool iva; };
    for (const Caso& c : {Caso{"A", 55, true, false}, Caso{"D", 55, true, false}, Caso{"F", 55, false, false}, Caso{"A", 5860, true, true}}) {
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101").arg(QLatin1String(c.situacao)));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = %1").arg(c.pais));
        // A category that moves stock keeps the item's quantities.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        f->btnLocalizaClick(f->btnLocaliza);
        f->Q_ConfigNorva.Close();
        f->Q_ConfigNorva.Open();
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
                auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
                EXPECT_EQ(j.B_Grava->Enabled(), c.grava) << c.situacao;
                EXPECT_EQ(j.B_Novo->Enabled(), c.grava) << c.situacao;
                EXPECT_EQ(j.PageControl4->ActivePage(), c.iva ? j.TSIVA : j.TSICMS);
                EXPECT_EQ(j.cbIcms->Visible(), !c.iva);
                EXPECT_EQ(j.TSICMS->TabVisible(), !c.iva);
                EXPECT_TRUE(j.executaVerificaSituacao);
                // The snapshots equal the stored values.
                EXPECT_EQ(j.valor_total_Old, 1000);
                EXPECT_EQ(j.quantidade_Old, 10);
                EXPECT_EQ(j.Qtde_Old, 10);
                EXPECT_EQ(j.UNIDADE_MEDIDA_OLD, QStringLiteral("KG"));
                EXPECT_EQ(j.old_total_item, 1000);
                // A stored item's warehouse is locked when the category asks no bulletin.
                EXPECT_FALSE(j.DBEdit11->Enabled());
                if (c.grava) dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                j.B_Sair->Click();
                return mrOk;
            });
            d.b_modifica_item->Click();
        });
    }
}

TEST_F(NotaEntradaItemEmbutida, TheOpeningTakesItsSnapshotsBeforeAValueOnlyItemIsZeroedAndReadsTheQuantityAfter)
{
    // A category that moves no stock, with no order and no bulletin: the item is keyed by
    // its goods value alone.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            // The snapshots (step 8) hold the stored values...
            EXPECT_EQ(j.quantidade_Old, 10);
            EXPECT_EQ(j.valor_unitario_Old, 100);
            EXPECT_EQ(j.qtd_estoque_old, 10);
            // ...the value-only rule (step 17) zeroed and locked the quantities and price...
            for (const char* c : {"QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
                EXPECT_EQ(q.FieldByName(QLatin1String(c)).AsFloat(), 0) << c;
            for (TControl* c : std::initializer_list<TControl*>{j.DBEdit13, j.DBEdit3, j.DBEdit12, j.DBEdit17}) EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            EXPECT_TRUE(j.DBEdit14->Enabled());
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_MERCADORIA")).AsFloat(), 1000);
            // ...and the purchase-quantity snapshot (step 23) is read after it.
            EXPECT_EQ(j.Qtde_Old, 0);
            // A stored item's first field is its product code when that may still change.
            EXPECT_EQ(j.FirstTabField, j.DBEdit1);
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT QUANTIDADE_CONVERSAO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("10"));
}

// Closing the item window closes its own lists, the CFOP's credit base among them, and leaves
// the detail window's cost totals open for its distribution figures.
TEST_F(NotaEntradaItemEmbutida, ClosingTheItemWindowClosesItsListsAndLeavesTheDetailsTotalsOpen)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_TRUE(d.Q_Total_Custo.Active()) << "the window's show opens the detail's totals";
            j.Q_BaseCreditoCFOP.Close();
            j.Q_BaseCreditoCFOP.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value(Variant(QStringLiteral("1.102")));
            j.Q_BaseCreditoCFOP.Open();
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
        EXPECT_FALSE(F_Nota_Entrada_Detalhe_Item_Novo->Q_BaseCreditoCFOP.Active());
        EXPECT_TRUE(d.Q_Total_Custo.Active());
    });
}

TEST_F(NotaEntradaItemEmbutida, ClosingAStoredDirectApplicationItemWithNoChecksItsDistributionAgainstItsValue)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (31, 'MANUTENCAO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                "CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) VALUES (82, 7101, 99801, 1, 31, 600)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            // A listed distribution row locks the product code and keeps the box ticked.
            EXPECT_FALSE(j.DBEdit1->Enabled());
            dialogs.Expect(QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"));
            EXPECT_THROW(j.cbTipoAplicacao->Checked(false), EAbort);
            EXPECT_TRUE(j.cbTipoAplicacao->Checked());
            // The difference is told, not refused: the window closes.
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            dialogs.Expect(QStringLiteral("O total do rateio custo ( 600,00 ) não confere com o \r\nvalor da nota ( 1.000,00 ) !"));
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
    });
}

TEST_F(NotaEntradaItemEmbutida, TheItemsAssetUnitsAreListedOnOpeningAndReadAgainAfterTheItemIsStored)
{
    auto unidade = [&](int id, const char* serie) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA, NUMERO_SERIE) VALUES (%1, 99811, '%2')")
                         .arg(id)
                         .arg(QLatin1String(serie)));
    };
    unidade(502, "SN-B");
    unidade(501, "SN-A");
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
            TQuery& s = j.Q_SeriePlaca;
            EXPECT_EQ(s.RecordCount(), 2);
            s.First();
            EXPECT_EQ(s.FieldByName(QStringLiteral("SEQ")).AsFloat(), 1);
            EXPECT_EQ(s.FieldByName(QStringLiteral("NUMERO_SERIE")).AsString(), QStringLiteral("SN-A"));
            // A unit stored meanwhile is listed once the item is saved.
            unidade(503, "SN-C");
            j.Item("VALOR_UNITARIO_ITEM").AsFloat(101);
            j.Grava();
            EXPECT_TRUE(s.Active());
            EXPECT_EQ(s.RecordCount(), 3);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
        // Closing the window closed its lists.
        EXPECT_FALSE(j.Q_SeriePlaca.Active());
    });
}

TEST_F(NotaEntradaItemEmbutida, TheProductsNameOnAnInvoiceWithAReturnBulletinIsTheBulletinProducts)
{
    // The invoice's return bulletin names the screw's product, sold for export in a container.
    for (const char* sql : {"INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO_FATURAMENTO, DESCRICAO_EXPORTACAO) "
                            "VALUES (9951, 99801, 'PARAFUSO FATURADO', 'SCREW EXPORTED')",
                            "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA) "
                            "VALUES (9952, 77002, 'P', 7101)",
                            "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) "
                            "VALUES (9952, 77002, 9951)",
                            // The order's outgoing invoice, by which the detail lists the bulletin.
                            "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) VALUES (9953, 77002, 8801)"})
        demo.Executa(QString::fromUtf8(sql));
    auto nome = [&] {
        QString lido;
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.Q_BO.Close();
            d.Q_BO.Open();
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            j.Item("CODIGO_MATERIAL").AsFloat(99801);
            j.Item("NOME_MATERIAL").AsString(QStringLiteral("?"));
            j.DBEdit1Exit(j.DBEdit1);
            lido = j.Item("NOME_MATERIAL").AsString();
            d.Q_Item_Entrada.Cancel();
        });
        return lido;
    };
    EXPECT_EQ(nome(), QStringLiteral("PARAFUSO FATURADO"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTAINER_PRODUTO (ID_CONTAINER, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO) VALUES (1, 9951, 77002)"));
    EXPECT_EQ(nome(), QStringLiteral("SCREW EXPORTED"));
}

TEST_F(NotaEntradaItemEmbutida, AnImportItemShowsItsDeclarationTypeAndItsIntermediaryByItsKind)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET TIPO_DI = 1, IMPORT_TIPO_INTERMEDIADOR = 2 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    f->btnLocalizaClick(f->btnLocaliza);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_TRUE(j.TS_Importacao->TabVisible());
            EXPECT_EQ(j.cxDBRadioGroup2->ItemIndex(), 1) << "Declaração Simplificada de Importação";
            // An import on behalf of a third party names its intermediary.
            EXPECT_EQ(j.rgTipoIntermediador->ItemIndex(), 1);
            for (TControl* c : std::initializer_list<TControl*>{j.lbIntermediador, j.DBIntermediador, j.b_Intermediador, j.DBTxtIntermediador})
                EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
        // A new item of the import starts as a declaration on the company's own account.
        d.Q_Item_Entrada.Append();
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        EXPECT_EQ(d.Q_Item_Entrada.FieldByName(QStringLiteral("TIPO_DI")).AsFloat(), 0);
        EXPECT_EQ(j.cxDBRadioGroup2->ItemIndex(), 0);
        EXPECT_FALSE(j.DBIntermediador->Visible());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemEmbutida, NovoStoresTheItemAndOpensTheNextAndYesOnClosingStoresIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            Digita(j.DBEdit3, Variant(90.0));
            EXPECT_DOUBLE_EQ(j.NumeroItem("VALOR_MERCADORIA"), 900);
            // "&Novo": the item is stored, a new one is inserted and the window opens on it.
            j.B_Novo->Click();
            EXPECT_EQ(q.State(), dsInsert);
            EXPECT_FALSE(j.Novo);
            EXPECT_TRUE(j.DBEdit11->Enabled());
            EXPECT_TRUE(j.b_fornecedor->Enabled());
            EXPECT_FALSE(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly());
            EXPECT_EQ(j.old_total_item, 0) << "the opening ran again for the new item";
            EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_MERCADORIA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("900"));
            // The new item keyed and the window closed with Yes: it is stored.
            Digita(j.DBEdit1, Variant(99801.0));
            Digita(j.DBEdit13, Variant(3.0));
            Digita(j.DBEdit3, Variant(5.0));
            dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT TO_CHAR(COUNT(*)) || ';' || TO_CHAR(SUM(VALOR_MERCADORIA)) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringLiteral("2;915"));
}

// The closing steps of the opening, as a user meets them: a stored item's process links,
// ICMS-ST format, release boxes, retention page and book remark follow the invoice's situation
// and what the item holds; a new item cannot print a book remark.
TEST_F(NotaEntradaItemEmbutida, TheOpeningLeavesTheTaxAndRetentionControlsAsTheStoredItemAndTheInvoicesSituationSay)
{
    SqlTeste::SemCodigosFiscaisDoDemo();
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, "
                                "CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 'TRIBUTADA', 1, 0, 0, 0)"));
    struct Caso { const char* situacao; int liberado; int contribuicao; int obsLivros; const char* origem; };
    for (const Caso& c : {Caso{"A", 1, 1, 1, "D"}, Caso{"A", 0, 0, 0, "R"}, Caso{"F", 1, 1, 1, "D"}}) {
        const bool retorno = QLatin1String(c.origem) == QLatin1String("R");
        const bool fechada = QLatin1String(c.situacao) == QLatin1String("F");
        SCOPED_TRACE(std::string(c.situacao) + " liberado " + std::to_string(c.liberado));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = '%1', ORIGEM = '%2' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")
                         .arg(QLatin1String(c.situacao), QLatin1String(c.origem)));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '000', LIBERADO_VALOR_ICMS_NFE = %1, "
                                    "PREV_POSSUI_CONTRIBUICAO = %2, IMPRIME_OBS_LIVROS = %3 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")
                         .arg(c.liberado)
                         .arg(c.contribuicao)
                         .arg(c.obsLivros));
        dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        f->btnLocalizaClick(f->btnLocaliza);
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
            // The retention pages were left on the additional one by an earlier item.
            F_Nota_Entrada_Detalhe_Item_Novo->pgctrlPrevidRetencoes->ActivePage(F_Nota_Entrada_Detalhe_Item_Novo->tsPrevAdicional);
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
                auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
                // The process links: a closed invoice locks them; an open one leaves them to
                // the contribution box, whose click runs last.
                EXPECT_EQ(j.lblPrevProcessoPrincipal->Enabled(), !fechada && c.contribuicao == 1);
                EXPECT_EQ(j.lblPrevProcessoAdicional->Enabled(), !fechada && c.contribuicao == 1);
                EXPECT_EQ(j.DBLCBFormatoICMSST->Enabled(), !fechada);
                EXPECT_EQ(j.pgctrlPrevidRetencoes->ActivePage(), j.tsPrevPrincipal);
                // The ICMS value edit follows its stored release flag.
                EXPECT_EQ(j.DBEdit44->ReadOnly(), c.liberado == 0);
                // The retention releases answer only to an item that has a contribution.
                EXPECT_EQ(j.chkLiberaRetencaoPrincipal->Enabled(), c.contribuicao == 1);
                EXPECT_EQ(j.chkLiberaRetencaoAdicional->Enabled(), c.contribuicao == 1);
                // The DIFAL value is computed, never typed; the guide-price boxes only show.
                EXPECT_FALSE(j.Edt_ValorDiferencialAliquota->Enabled());
                EXPECT_EQ(j.Edt_ValorDiferencialAliquota->Color(), clInactiveBorder);
                EXPECT_FALSE(j.ckbBaseICMSPauta->Enabled());
                EXPECT_FALSE(j.ckbBaseICMSSTPauta->Enabled());
                // A stored item that prints the book remark opens with its remark fields.
                EXPECT_EQ(j.DBEditCSTOBS->Enabled(), c.obsLivros == 1);
                // A returned invoice's item keeps its upper panel and distribution; of its
                // batches only the validity date may change.
                if (!fechada) {
                    EXPECT_EQ(j.Panel1->Enabled(), !retorno);
                    EXPECT_EQ(j.TabSheet2->Enabled(), !retorno);
                    EXPECT_EQ(j.b_AdicionaLote->Enabled(), !retorno);
                    EXPECT_TRUE(j.b_ModificaLote->Enabled());
                }
                dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                j.B_Sair->Click();
                return mrOk;
            });
            d.b_modifica_item->Click();
        });
    }
    // A new item from the items tab's "Adiciona", after a stored one that printed the remark:
    // its remark fields start closed (the box itself follows the ICMS code's exit).
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'A', ORIGEM = 'D' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    f->btnLocalizaClick(f->btnLocaliza);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            EXPECT_EQ(j.MainTable->State(), dsInsert);
            EXPECT_FALSE(j.DBEditCSTOBS->Enabled());
            EXPECT_FALSE(j.b_cst_obsicms->Enabled());
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_add_item->Click();
    });
}

// The item window moved by the user stays inside the screen: a negative corner comes back to
// the edge, a window past the right or bottom edge is put against it, and one that only comes
// near the bottom stays where it was put (the margin is the opening's, not the move's).
TEST_F(NotaEntradaItemEmbutida, AMovedItemWindowIsKeptInsideTheScreen)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            QWidget* w = j.Widget();
            // Made smaller than the screen by the user first.
            j.SetBounds(j.Left(), j.Top(), 300, 200);
            const auto arrasta = [&](int x, int y) {
                w->move(x, y);
                for (int i = 0; i < 100 && w->pos() == QPoint(x, y) && QPoint(j.Left(), j.Top()) != QPoint(x, y); ++i)
                    Application->ProcessMessages();
                for (int i = 0; i < 10; ++i) Application->ProcessMessages();
                return QPoint(j.Left(), j.Top());
            };
            const int larg = Screen->Width(), alt = Screen->Height();
            struct Caso {
                QPoint para, fica;
            };
            for (const Caso& c : {Caso{{-40, -30}, {0, 0}}, Caso{{larg - 250, 20}, {larg - 300, 20}}, Caso{{30, alt - 150}, {30, alt - 200}},
                                  Caso{{larg - 100, alt - 50}, {larg - 300, alt - 200}}, Caso{{30, alt - 215}, {30, alt - 215}}}) {
                SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.para.x()).arg(c.para.y()).toStdString());
                EXPECT_EQ(arrasta(c.para.x(), c.para.y()), c.fica);
                EXPECT_EQ(w->pos(), c.fica);
            }
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        d.b_add_item->Click();
    });
}
