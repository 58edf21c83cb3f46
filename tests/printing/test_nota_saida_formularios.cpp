// The Dovrena, Ulmatro, Fenwulo, Rudelva and Gorlanta forms on the scripted database:
// golden pages, the line limits and page breaks of every form as one table, and what each
// form does differently from the frame.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "tests/printing/NotaSaidaTeste.h"

namespace {

class FormulariosNotaSaida : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        Notas = {NotaTeste{1, 100}};
        Itens[1] = {ItemProduto(1234, "PICANHA BOVINA RESFRIADA", 10, 250.5, 42.9),
                    ItemProduto(77, "ALCATRA", 0, 100, 30),
                    ItemDescricao("DESCONTO PROMOCIONAL.....:    2.00%", 25.5),
                    ItemObservacao(QStringLiteral("ENTREGAR NA DOCA 3"))};
        Titulos[1] = {{QStringLiteral("100-1"), EncodeDate(2027, 1, 15), 525.0},
                      {QStringLiteral("100-2"), EncodeDate(2027, 2, 15), 525.0}};
        Remarks[1] = {QStringLiteral("ICMS DIFERIDO CONFORME REGULAMENTO")};
        db->OnDataSet(QStringLiteral("Q_MotoristaRomaneio"))
            .Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("CODIGO_MOTORISTA", ftFloat), Col("NOME_MOTORISTA", ftString, 60)},
                     {{500.0, 9.0, QStringLiteral("JOAO DA SILVA")}});
    }
};

} // namespace

TEST_F(FormulariosNotaSaida, DovrenaGoldenPage)
{
    Sequencia = 500;
    Imprime(&ImpressaoNotaSaidaDovrena);
    ComparaComOuro(QStringLiteral("dovrena"), Pagina());
    EXPECT_EQ(Em(4, 128), "000501");
    EXPECT_EQ(Em(22, 1), " 1234");
    EXPECT_EQ(Em(22, 127), " 10.746,45");
    EXPECT_EQ(Em(24, 135), "     25,50");
    // Fewer than 12 lines: a free row before the freight clause.
    EXPECT_EQ(Em(26, 11), "ICMS DIFERIDO CONFORME REGULAMENTO");
    EXPECT_EQ(Em(28, 11), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
    EXPECT_EQ(tela->RDprint.TamanhoQteLPP, Seis);
}

TEST_F(FormulariosNotaSaida, DovrenaTitlesFlowAlongTheRows)
{
    // Entries of 30 characters: 1, 41, 81 fit; the fourth would end past 146.
    Titulos[1].clear();
    for (int i = 1; i <= 5; ++i)
        Titulos[1].push_back({QStringLiteral("100-%1").arg(i).leftJustified(8, QLatin1Char('X')), EncodeDate(2027, i, 15), 1000.0});
    Imprime(&ImpressaoNotaSaidaDovrena);
    const QString entrada = QStringLiteral("100-1XXX  15/01/2027  1.000,00");
    ASSERT_EQ(entrada.size(), 30);
    EXPECT_EQ(Em(18, 1), entrada);
    EXPECT_EQ(Em(18, 41), QStringLiteral("100-2XXX  15/02/2027  1.000,00"));
    EXPECT_EQ(Em(18, 81), QStringLiteral("100-3XXX  15/03/2027  1.000,00"));
    EXPECT_EQ(Em(19, 1), QStringLiteral("100-4XXX  15/04/2027  1.000,00"));
    EXPECT_EQ(Em(19, 41), QStringLiteral("100-5XXX  15/05/2027  1.000,00"));
}
