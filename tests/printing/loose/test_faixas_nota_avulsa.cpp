// The goods and services bands of the loose-invoice forms that sell both, as a table of
// invoices on the Nesquilo and Vistrano bands: where each row, carry line and retained-tax
// line lands, page by page.
#include "printing/loose/FaixasNotaAvulsa.h"
#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace {

struct Faixas {
    explicit Faixas(TRegrasFaixas r)
        : motor(
              r, [this](int l, int c, const QString& t) { textos[{pagina, l, c}] = t; },
              [this](int l, const QString& f, bool) { textos[{pagina, l, 20}] = f; },
              [this](int l, double, double imposto, double total) {
                  textos[{pagina, l, 8}] = QString::number(imposto, 'f', 2) + QLatin1Char('/') + QString::number(total, 'f', 2);
              },
              [this] { ++pagina; })
    {
    }
    // `n` goods rows of value 100 with descriptions of `tamanho` characters.
    void Bens(int n, int pecas = 0)
    {
        for (int i = 0; i < n; ++i)
            bens.push_back({100, true, pecas, [this, i](int peca, int l) {
                                textos[{pagina, l, 16}] = QStringLiteral("B%1.%2").arg(i + 1).arg(peca);
                            }});
    }
    void Servico(double total, int tamanho = 10, double irrf = 0)
    {
        servicos.push_back({total, irrf, QString(tamanho, QLatin1Char('a' + servicos.size() % 26)), {}, {}});
    }
    void Imprime(int linhasAVir) { motor.Imprime(bens, servicos, linhasAVir); }
    QString Em(int p, int l, int c) const { return textos.value({p, l, c}); }

    TFaixasNotaAvulsa motor;
    std::vector<TBemFaixa> bens;
    std::vector<TServicoFaixa> servicos;
    QMap<std::tuple<int, int, int>, QString> textos;
    int pagina = 1;
};

TRegrasFaixas Nesquilo()
{
    TRegrasFaixas r;
    r.linhaBens = 30, r.linhaBensSeguinte = 26, r.linhaServicos = 52, r.larguraServico = 80;
    return r;
}

TRegrasFaixas Vistrano()
{
    TRegrasFaixas r;
    r.linhaBens = 25, r.linhaServicos = 39, r.larguraServico = 27;
    return r;
}

} // namespace

// Eleven goods rows: ten on the first page, carried out below them; the eleventh under
// the carried-in line of the next page.
TEST(FaixasNotaAvulsa, ElevenGoodsRowsCarryTheirTotalToASecondPage)
{
    Faixas f(Nesquilo());
    f.Bens(11);
    f.Imprime(11);
    EXPECT_EQ(f.motor.paginas, 2);
    EXPECT_EQ(f.Em(1, 30, 16), QStringLiteral("B1.0"));
    EXPECT_EQ(f.Em(1, 39, 16), QStringLiteral("B10.0"));
    EXPECT_EQ(f.Em(1, 40, 28), QStringLiteral("A TRANSPORTAR....    1.000,00"));
    EXPECT_EQ(f.Em(2, 26, 8), QStringLiteral("DE TRANSPORTE ..... 1.000,00"));
    EXPECT_EQ(f.Em(2, 27, 16), QStringLiteral("B11.0"));
    EXPECT_TRUE(f.Em(1, 52, 28).isEmpty()) << "no services, no services carry";
    EXPECT_DOUBLE_EQ(f.motor.totalBens, 1100);
}

// One good and seven services: the good at row 30, five services from row 52; both
// totals carried out (goods at 31, services at 57) and in; the last two services on
// rows 53 and 54 of the second page.
TEST(FaixasNotaAvulsa, OneGoodAndSevenServicesCarryBothTotals)
{
    Faixas f(Nesquilo());
    f.Bens(1);
    for (int i = 0; i < 7; ++i) f.Servico(10);
    f.Imprime(1);
    ASSERT_EQ(f.motor.paginas, 2);
    EXPECT_EQ(f.Em(1, 30, 16), QStringLiteral("B1.0"));
    for (int l = 52; l <= 56; ++l) EXPECT_FALSE(f.Em(1, l, 20).isEmpty()) << l;
    EXPECT_EQ(f.Em(1, 31, 28), QStringLiteral("A TRANSPORTAR....    100,00"));
    EXPECT_EQ(f.Em(1, 57, 28), QStringLiteral("A TRANSPORTAR....    50,00"));
    EXPECT_EQ(f.Em(2, 26, 8), QStringLiteral("DE TRANSPORTE ..... 100,00"));
    EXPECT_EQ(f.Em(2, 52, 2), QStringLiteral("DE TRANSPORTE ..... 50,00"));
    EXPECT_EQ(f.Em(2, 53, 20), QString(10, QLatin1Char('f')));
    EXPECT_EQ(f.Em(2, 54, 20), QString(10, QLatin1Char('g')));
    EXPECT_TRUE(f.Em(2, 55, 20).isEmpty());
}

// Six services and no goods: five passes on the first page, the sixth on line 40 of the
// next under the services' carried-in line on line 39.
TEST(FaixasNotaAvulsa, SixServicesTakeTwoPages)
{
    Faixas f(Vistrano());
    for (int i = 0; i < 6; ++i) f.Servico(10);
    f.Imprime(0);
    ASSERT_EQ(f.motor.paginas, 2);
    EXPECT_EQ(f.Em(1, 43, 20), QString(10, QLatin1Char('e')));
    EXPECT_EQ(f.Em(1, 44, 28), QStringLiteral("A TRANSPORTAR....    50,00"));
    EXPECT_EQ(f.Em(2, 39, 2), QStringLiteral("DE TRANSPORTE ..... 50,00"));
    EXPECT_EQ(f.Em(2, 40, 20), QString(10, QLatin1Char('f')));
    EXPECT_TRUE(f.Em(1, 25, 28).isEmpty()) << "no goods, no goods carry";
}

// A 170-character service on the fifth service line: its first 80 characters there, the
// rest (carried below it) first on the next page, before the next service.
TEST(FaixasNotaAvulsa, AServiceOnTheFifthLineGoesOnOnTheNextPage)
{
    Faixas f(Nesquilo());
    for (int i = 0; i < 4; ++i) f.Servico(10);
    f.Servico(10, 170);
    f.Servico(10);
    f.Imprime(0);
    ASSERT_EQ(f.motor.paginas, 2);
    EXPECT_EQ(f.Em(1, 56, 20), QString(80, QLatin1Char('e')));
    EXPECT_EQ(f.Em(1, 57, 28), QStringLiteral("A TRANSPORTAR....    50,00")) << "below the slice, not over it";
    EXPECT_EQ(f.Em(2, 52, 2), QStringLiteral("DE TRANSPORTE ..... 50,00"));
    EXPECT_EQ(f.Em(2, 53, 20), QString(80, QLatin1Char('e')));
    EXPECT_EQ(f.Em(2, 54, 20), QString(10, QLatin1Char('e')));
    EXPECT_EQ(f.Em(2, 55, 20), QString(10, QLatin1Char('f')));
    EXPECT_DOUBLE_EQ(f.motor.totalServicos, 60) << "the continued service is carried once";
}

// One good and thirteen services: the good is held back while more than twelve passes
// are to come and the goods band is not full, so by the rule alone neither band moves.
// The services band fills instead and the page closes with its total; the good prints
// once eight passes are left.
TEST(FaixasNotaAvulsa, AHeldBackGoodNeverStopsTheRun)
{
    const TRegrasFaixas r = Nesquilo();
    EXPECT_TRUE(TFaixasNotaAvulsa::Travaria(r, true, 1, 13, 0)) << "the case that would loop as written";
    EXPECT_FALSE(TFaixasNotaAvulsa::Travaria(r, true, 1, 12, 0));
    EXPECT_FALSE(TFaixasNotaAvulsa::Travaria(r, true, 1, 13, 10)) << "a full goods band lets the services fill";
    EXPECT_FALSE(TFaixasNotaAvulsa::Travaria(r, true, 2, 13, 0));
    Faixas f(r);
    f.Bens(1);
    for (int i = 0; i < 13; ++i) f.Servico(10);
    f.Imprime(1);
    EXPECT_EQ(f.motor.destravadas, 1);
    ASSERT_EQ(f.motor.paginas, 3);
    EXPECT_TRUE(f.Em(1, 30, 16).isEmpty()) << "held back on the first page";
    EXPECT_EQ(f.Em(1, 56, 20), QString(10, QLatin1Char('e')));
    EXPECT_EQ(f.Em(1, 57, 28), QStringLiteral("A TRANSPORTAR....    50,00"));
    EXPECT_TRUE(f.Em(1, 30, 28).isEmpty()) << "nothing of the goods carried yet";
    EXPECT_EQ(f.Em(2, 26, 16), QStringLiteral("B1.0")) << "no goods carried in: the band's first row";
    EXPECT_EQ(f.Em(2, 52, 2), QStringLiteral("DE TRANSPORTE ..... 50,00"));
    EXPECT_EQ(f.Em(3, 26, 8), QStringLiteral("DE TRANSPORTE ..... 100,00"));
    EXPECT_EQ(f.Em(3, 52, 2), QStringLiteral("DE TRANSPORTE ..... 100,00"));
    EXPECT_EQ(f.Em(3, 55, 20), QString(10, QLatin1Char('m')));
    EXPECT_DOUBLE_EQ(f.motor.totalServicos, 130);
}

// Each pass of a taxed service is followed by its retained-tax line with the service's
// own tax and the running retained total; a service continued in a second pass counts its
// tax once.
TEST(FaixasNotaAvulsa, RetainedTaxLinesCarryTheRunningTotalCountingEachServiceOnce)
{
    Faixas f(Vistrano());
    f.Servico(1000, 10, 2);
    f.Servico(500, 10, 2);
    f.Servico(300, 60, 10);
    f.Imprime(0);
    EXPECT_EQ(f.Em(1, 40, 8), QStringLiteral("20.00/20.00"));
    EXPECT_EQ(f.Em(1, 42, 8), QStringLiteral("10.00/30.00"));
    // 60 characters: 27 and 27 in the first pass, its tax line, the last 6 in a second pass
    EXPECT_EQ(f.Em(1, 43, 20), QString(27, QLatin1Char('c')));
    EXPECT_EQ(f.Em(1, 44, 20), QString(27, QLatin1Char('c')));
    EXPECT_EQ(f.Em(1, 45, 8), QStringLiteral("30.00/60.00"));
    EXPECT_EQ(f.Em(1, 46, 20), QString(6, QLatin1Char('c')));
    EXPECT_EQ(f.Em(1, 47, 8), QStringLiteral("30.00/60.00")) << "counted once over both passes";
    EXPECT_DOUBLE_EQ(f.motor.totalRetido, 60);
    EXPECT_DOUBLE_EQ(f.motor.totalServicos, 1800);
    EXPECT_TRUE(f.motor.LinhaDeServico(45)) << "a tax line is a service line for the voided boxes";
}

// Two invoices through one engine: the second starts with every count and total at zero.
TEST(FaixasNotaAvulsa, EachInvoiceStartsAfresh)
{
    Faixas f(Nesquilo());
    f.Bens(11);
    f.Imprime(11);
    f.bens.clear();
    f.Bens(2);
    f.pagina = 1;
    f.textos.clear();
    f.Imprime(2);
    EXPECT_EQ(f.motor.paginas, 1);
    EXPECT_DOUBLE_EQ(f.motor.totalBens, 200);
    EXPECT_EQ(f.Em(1, 30, 16), QStringLiteral("B1.0"));
    EXPECT_EQ(f.motor.linhaBens, 32);
}

// A goods row's further pieces each take the next line; a piece past the band's tenth
// line moves to the next page under the carried-in line.
TEST(FaixasNotaAvulsa, AGoodsDescriptionGoesOnOverThePageBreak)
{
    Faixas f(Nesquilo());
    f.Bens(9);
    f.Bens(1, 3);
    f.Imprime(13);
    ASSERT_EQ(f.motor.paginas, 2);
    EXPECT_EQ(f.Em(1, 39, 16), QStringLiteral("B1.0")) << "the tenth row's first line (rows restart their names)";
    EXPECT_EQ(f.Em(1, 40, 28), QStringLiteral("A TRANSPORTAR....    1.000,00"));
    EXPECT_EQ(f.Em(2, 26, 8), QStringLiteral("DE TRANSPORTE ..... 1.000,00"));
    EXPECT_EQ(f.Em(2, 27, 16), QStringLiteral("B1.1"));
    EXPECT_EQ(f.Em(2, 29, 16), QStringLiteral("B1.3"));
}
