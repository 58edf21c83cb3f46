// The price rules of an order line: the checks of an item's unit price against its band,
// the price the product dialog takes from the band, the line total and the average units.
#include "orders/RegrasPrecoPedido.h"
#include <gtest/gtest.h>

namespace {

using pedido::ChecagemPrecoItem;
using pedido::FaixaPreco;
using pedido::ItemPrecoChecado;
using pedido::RegrasPrecoItem;

// Each price in the band has its own value, so the number in a message or result tells which field
// it came from; two equal values would let a check pass on the wrong field.
FaixaPreco FaixaVendida()
{
    FaixaPreco f;
    f.VENDA_LIBERADA = 1;
    f.PRECO_TABELA = 12;
    f.PRECO_MINIMO = 10;
    f.PRECO_MINIMO_TABELA = 11;
    f.PRECO_MAXIMO = 20;
    f.PESO_MINIMO_NEGOCIADO = 7;
    return f;
}

// Compared as a whole string, down to the space before the exclamation mark; %1 takes the floor
// with four decimals and a decimal comma.
const QString kPiso = QStringLiteral("Valor unitário não pode ser menor que %1 !");

TEST(ChecagemPrecoItem, TheFloorsOfEachPathRefuseBelowAndPassAtTheFloor)
{
    // Condicao turns on the table flag as well, and its rows show that it wins: a price of 9
    // passes at the agreement of 9 although the band's minimum is 10.
    enum Caminho { Abaixo, Condicao, Tabela, Nenhum };
    struct Caso {
        const char* nome;
        Caminho caminho;
        // Zero means the band has no such price, so that rule gives way to the next one.
        double liberado, acordo, promocao, base, tabelaBase;
        double unitario;
        const char* piso;   // the floor shown, empty when the price passes
    };
    // 8.99999 would become 9.0000 and pass if it were rounded to four places, so its refusal rules
    // rounding out. In the rows with base price 13, 11.4 fails the promotion of 11.5, while 11.9
    // clears it and then fails the table price of 12. A released 10.25 passes although it is under
    // both.
    const Caso casos[] = {
        {"agreement floor, below", Condicao, 0, 9, 0, 0, 0, 8.9999, "9,0000"},
        {"agreement floor, at it", Condicao, 0, 9, 0, 0, 0, 9, ""},
        {"agreement floor, truncated unit price", Condicao, 0, 9, 0, 0, 0, 8.99999, "9,0000"},
        {"a released price replaces the agreement", Condicao, 9.5, 9, 0, 0, 0, 9.2, "9,5000"},
        {"minimum without base table", Tabela, 0, 0, 0, 0, 0, 9.99, "10,0000"},
        {"minimum without base table, at it", Tabela, 0, 0, 0, 0, 0, 10, ""},
        {"at or above the base price nothing else counts", Tabela, 0, 0, 0, 8, 3, 8, ""},
        {"below the base: the promotion is a floor", Tabela, 0, 0, 11.5, 13, 3, 11.4, "11,5000"},
        {"below the base: then the table price", Tabela, 0, 0, 11.5, 13, 3, 11.9, "12,0000"},
        {"below the base: a released price replaces promotion and table", Tabela, 10.25, 0, 11.5, 13, 3, 10.25, ""},
        {"below the base: under the released price", Tabela, 10.25, 0, 11.5, 13, 3, 10.2, "10,2500"},
        {"a below-table company has no floor", Abaixo, 0, 0, 0, 0, 0, 0.01, ""},
        {"no path, no floor", Nenhum, 0, 9, 0, 0, 0, 0.01, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh band for each case keeps one row's prices from reaching the next.
        FaixaPreco f = FaixaVendida();
        f.PRECO_LIBERADO = c.liberado;
        f.PRECO_ACORDO = c.acordo;
        f.PRECO_PROMOCAO = c.promocao;
        f.PRECO_BASE = c.base;
        // A value other than zero brings the base price into play. The rows using table 3 also
        // need produtoNaTabelaBase to keep its default, since a product missing from that table is
        // refused before its price matters.
        f.TABELA_PRECO_BASE = c.tabelaBase;
        RegrasPrecoItem r;
        r.abaixoTabela = c.caminho == Abaixo;
        r.condicaoDescontoAcrescer = c.caminho == Condicao;
        r.utilizaTabelaPreco = c.caminho == Tabela || c.caminho == Condicao;
        // The last value, 0, means the item belongs to no campaign, so the ordinary floors apply.
        const ChecagemPrecoItem x = pedido::ChecaPrecoItem(f, ItemPrecoChecado{c.unitario, QStringLiteral("10010"), 0}, r);
        if (*c.piso) {
            EXPECT_EQ(x.mensagem, kPiso.arg(QString::fromLatin1(c.piso)));
            EXPECT_EQ(x.foco, ChecagemPrecoItem::Foco::PrecoUnitario);
            // A refused price must not ask for the maximum check as well.
            EXPECT_FALSE(x.checaMaximo);
        } else {
            EXPECT_TRUE(x.Passou()) << x.mensagem.toStdString();
            EXPECT_EQ(x.checaMaximo, c.caminho == Condicao || c.caminho == Tabela) << "the maximum only on paths b and c";
        }
    }
}

TEST(ChecagemPrecoItem, AProductTheTableDoesNotSellIsRefusedAtAnyPrice)
{
    FaixaPreco f = FaixaVendida();
    f.VENDA_LIBERADA = 0;
    // 12 is the band's own table price and would otherwise be acceptable, so the refusal can only
    // come from the sale flag.
    for (double unitario : {0.0, 12.0, 1000.0}) {
        const auto x = pedido::ChecaPrecoItem(f, ItemPrecoChecado{unitario, QStringLiteral("10010"), 0}, RegrasPrecoItem{});
        EXPECT_EQ(x.mensagem, QStringLiteral("Este produto não está liberado na tabela de preço ! "));
        // The focus goes to the dialog and not to the price field, as no other price would be
        // accepted.
        EXPECT_EQ(x.foco, ChecagemPrecoItem::Foco::Dialogo);
    }
}

TEST(ChecagemPrecoItem, TheCampaignFloorHoldsForACampaignItemThatPassesEveryOtherFloorAndTheMaximumCheckSkipsIt)
{
    FaixaPreco f = FaixaVendida();
    f.PRECO_FIFO = 10.5;
    f.PRECO_MINIMO = 11;   // above the campaign's price: a campaign item is not held to it
    RegrasPrecoItem r;
    r.utilizaTabelaPreco = true;
    // The 7 marks a campaign item. Its price of 10.5 equals the campaign's and passes although the
    // minimum is 11.
    const auto igual = pedido::ChecaPrecoItem(f, ItemPrecoChecado{10.5, QStringLiteral("10010"), 7}, r);
    EXPECT_TRUE(igual.Passou()) << igual.mensagem.toStdString();
    EXPECT_DOUBLE_EQ(igual.precoCampanha, 10.5);
    // One ten-thousandth under the campaign price is enough to be refused, and the message names
    // the campaign instead of the usual floor.
    const auto abaixo = pedido::ChecaPrecoItem(f, ItemPrecoChecado{10.4999, QStringLiteral("10010"), 7}, r);
    EXPECT_EQ(abaixo.mensagem, QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 10,5000 ) !"));
    EXPECT_TRUE(abaixo.limpaQuantidadeEValor);
    // Without a campaign the same price is held to the minimum.
    const auto semCampanha = pedido::ChecaPrecoItem(f, ItemPrecoChecado{10.5, QStringLiteral("10010"), 0}, r);
    EXPECT_EQ(semCampanha.mensagem, kPiso.arg(QStringLiteral("11,0000")));
    EXPECT_DOUBLE_EQ(semCampanha.precoCampanha, 0);
}

// The three prices are exact in binary and lie halfway between two four-place values, so they show
// ties going to the even digit: 1.15625 gives 1.1562, 1.03125 gives 1.0312 and 1.09375 gives
// 1.0938.
TEST(ChecagemPrecoItem, TheItemFieldsTheBandSetsAndTheMaximumValuesRoundedToFourPlaces)
{
    FaixaPreco f = FaixaVendida();
    // Lowered from 10, which as the floor of the table path would refuse the unit price of
    // 1.15625.
    f.PRECO_MINIMO = 0.5;
    f.PRECO_LIBERADO = 1.03125;
    f.PRECO_MAXIMO = 1.09375;
    RegrasPrecoItem tabela;
    tabela.utilizaTabelaPreco = true;
    const auto c = pedido::ChecaPrecoItem(f, ItemPrecoChecado{1.15625, QStringLiteral("10010"), 0}, tabela);
    // The price passes although it is above the maximum of 1.09375: this check only hands back the
    // rounded values and the flag for the comparison.
    ASSERT_TRUE(c.Passou()) << c.mensagem.toStdString();
    // Comes from the minimum table price, 11, and not from the table price, 12.
    EXPECT_EQ(c.valorUnitarioTabela, 11.0);
    EXPECT_EQ(c.valorUnitarioMinimo, 0.5);
    EXPECT_EQ(c.pesoMinimoNegociado, 7.0);
    EXPECT_TRUE(c.checaMaximo);
    EXPECT_DOUBLE_EQ(c.maximoUnitario, 1.1562);
    EXPECT_DOUBLE_EQ(c.maximoLiberado, 1.0312);
    EXPECT_DOUBLE_EQ(c.maximo, 1.0938);
    // A below-table company takes the minimum table price and nothing else.
    RegrasPrecoItem abaixo;
    abaixo.abaixoTabela = true;
    const auto a = pedido::ChecaPrecoItem(f, ItemPrecoChecado{1, QStringLiteral("10010"), 0}, abaixo);
    EXPECT_EQ(a.valorUnitarioTabela, 11.0);
    // Unset is different from zero here: the below-table path leaves the item's minimum alone.
    EXPECT_FALSE(a.valorUnitarioMinimo.has_value());
    EXPECT_FALSE(a.checaMaximo);
    // A refused released floor leaves the negotiated weight it set.
    RegrasPrecoItem condicao;
    condicao.condicaoDescontoAcrescer = true;
    const auto b = pedido::ChecaPrecoItem(f, ItemPrecoChecado{1, QStringLiteral("10010"), 0}, condicao);
    // The floor is shown rounded in the same way, 1.03125 as 1,0312.
    EXPECT_EQ(b.mensagem, kPiso.arg(QStringLiteral("1,0312")));
    EXPECT_EQ(b.pesoMinimoNegociado, 7.0);
}

TEST(ChecagemPrecoItem, AProductMissingFromTheBaseTableIsRefusedOnItsProductField)
{
    FaixaPreco f = FaixaVendida();
    f.TABELA_PRECO_BASE = 3;
    f.NUMERO_TABELA_BASE = QStringLiteral("TB3");
    f.produtoNaTabelaBase = false;
    RegrasPrecoItem r;
    r.utilizaTabelaPreco = true;
    // 50 is above every price in the band, so no floor can be the cause of the refusal.
    const auto x = pedido::ChecaPrecoItem(f, ItemPrecoChecado{50, QStringLiteral("10010"), 0}, r);
    EXPECT_EQ(x.mensagem, QStringLiteral("O Produto 10010 não está informado na Tabela Base TB3 .Verifique!"));
    EXPECT_EQ(x.foco, ChecagemPrecoItem::Foco::Produto);
}

TEST(ChecagemPrecoItem, TheCommissionsTablePriceByTheConfiguration)
{
    const FaixaPreco f = FaixaVendida();
    struct Caso {
        bool tabela, porTabela;
        // Optional so that a value never set is told apart from a 0 that was set; the second row
        // expects a real 0.
        std::optional<double> valorTabela;
        bool busca;
    };
    const Caso casos[] = {
        {true, false, 11.0, false},    // path c ran: its minimum table price
        {false, false, 0.0, false},    // no path c: 0
        {true, true, 11.0, true},      // the table's own price is read afterwards
    };
    for (const Caso& c : casos) {
        RegrasPrecoItem r;
        r.utilizaTabelaPreco = c.tabela;
        r.comissaoSobreTabela = true;
        r.valorTabelaDaTabela = c.porTabela;
        // 15 lies between the minimum of 10 and the maximum of 20, so no price rule interferes.
        const auto x = pedido::ChecaPrecoItem(f, ItemPrecoChecado{15, QStringLiteral("10010"), 0}, r);
        EXPECT_EQ(x.valorUnitarioTabela, c.valorTabela);
        EXPECT_EQ(x.buscaValorTabelaComissao, c.busca);
    }
}

// The order of precedence decides, not the lowest or highest price: a released 10.5 beats an
// agreement of 9, and that 9 beats a promotion of 11. The minimum and the plain table price carry
// no caption.
TEST(PrecoDaFaixa, PrecedenceReleasedAgreementPromotionMinimumTableWithTheirCaptions)
{
    struct Caso {
        double liberado, acordo, promocao, minimo, tabela;
        double preco;
        const char* legenda;
    };
    const Caso casos[] = {
        {10.5, 9, 0, 0, 12, 10.5, "(*Preço Liberado*) - Valor Tabela: 12,0000"},
        {0, 9, 0, 0, 12, 9, "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 12,0000"},
        {0, 9, 11, 0, 12, 9, "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 12,0000"},
        {0, 0, 11, 0, 12, 11, "(*Preço Promocional*) - Valor Tabela: 12,0000"},
        {0, 0, 0, 10, 12, 10, ""},
        {0, 0, 0, 0, 12, 12, ""},
        {0, 0, 0, 0, 1.03125, 1.0312, ""},
        {0, 0, 0, 0, 1.09375, 1.0938, ""},
        {1.03125, 0, 0, 0, 1234.5, 1.0312, "(*Preço Liberado*) - Valor Tabela: 1.234,5000"},
    };
    for (const Caso& c : casos) {
        // Starts from an empty band, since the filled one would bring in a minimum and a table
        // price of its own.
        FaixaPreco f;
        f.PRECO_LIBERADO = c.liberado;
        f.PRECO_ACORDO = c.acordo;
        f.PRECO_PROMOCAO = c.promocao;
        f.PRECO_MINIMO = c.minimo;
        f.PRECO_TABELA = c.tabela;
        const auto p = pedido::EscolhePrecoFaixa(f);
        EXPECT_DOUBLE_EQ(p.preco, c.preco) << c.legenda;
        // The captions hold accented letters in UTF-8, which a Latin-1 conversion would garble.
        EXPECT_EQ(p.legenda, QString::fromUtf8(c.legenda));
    }
}

TEST(ValorTotalLinha, CentsGoToTheEvenNeighbourUnlessPricedInTheForeignCurrency)
{
    struct Caso {
        double unitario, quantidade, desconto;
        const char* tipo;
        const char* unidade;
        double peso;
        bool semArredondar;
        double total;
    };
    // 0.5 x 0.25 is 0.125 and goes down to 0.12, while 0.5 x 0.75 is 0.375 and goes up to 0.38.
    // The weight multiplies only for type U with unit KG: 10 x 3 x 12 = 360. The discount is a
    // percentage: 30 less 10% is 27.
    const Caso casos[] = {
        {0.5, 0.25, 0, "P", "KG", 0, false, 0.12},
        {0.5, 0.75, 0, "P", "KG", 0, false, 0.38},
        {0.5, 0.25, 0, "P", "KG", 0, true, 0.125},
        {0.5, 0.75, 0, "P", "KG", 0, true, 0.375},
        {10, 3, 0, "U", "KG", 12, false, 360},       // boxes of a product sold by the kilogram
        {10, 3, 0, "U", "CX", 12, false, 30},        // boxes of a product sold by the box
        {10, 3, 0, "P", "KG", 12, false, 30},        // kilograms
        {10, 3, 10, "P", "KG", 0, false, 27},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(pedido::ValorTotalLinha(c.unitario, c.quantidade, c.desconto, QString::fromLatin1(c.tipo),
                                                 QString::fromLatin1(c.unidade), c.peso, c.semArredondar),
                         c.total)
            << c.unitario << " x " << c.quantidade << " " << c.tipo;
}

TEST(MediaUnidades, HalfUpNeverZeroWhileWeightAndQuantityArePositive)
{
    // 30 / 12 is 2.5 and gives 3, where rounding to even would give 2. 5 / 12 would round to 0 but
    // is raised to 1. A zero quantity or a zero weight gives 0, so nothing is divided by zero.
    const std::tuple<double, double, int> casos[] = {{25, 12, 2}, {5, 12, 1}, {18, 12, 2}, {30, 12, 3}, {0, 12, 0}, {25, 0, 0}};
    for (const auto& [quantidade, peso, media] : casos) EXPECT_EQ(pedido::MediaUnidades(quantidade, peso), media) << quantidade;
}

} // namespace
