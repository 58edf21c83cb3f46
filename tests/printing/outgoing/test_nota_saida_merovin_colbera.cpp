// The Merovin Colbera form on the scripted database: golden pages, the 25-line pages with
// carried totals, the amount in words in slices of 80, six instalments, the NCM list
// above the driver line, the producer of company 9 and the hand-over of companies 4 and 5.
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "platform/print/Extenso.h"
#include "shell/routines/Rotinas.h"
#include "tests/printing/outgoing/NotaSaidaTeste.h"
#include <set>

namespace {

class NotaSaidaMerovinColbera : public NotaSaidaTeste {
protected:
    void SetUp() override
    {
        NotaSaidaTeste::SetUp();
        NotaExemplo(3, 350.0);
    }
    int Paginas() const { return gravador->trabalhos.empty() ? 0 : int(gravador->Ultimo().paginas.size()); }
    void CodigosNcm(int n)
    {
        ScriptRows rows;
        for (int i = 1; i <= n; ++i) rows.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("0201%1").arg(i, 4, 10, QLatin1Char('0'))});
        db->OnDataSet(QStringLiteral("Q_ClassificacaoNota"))
            .Returns({Col("CODIGO_CLASSIFICACAO", ftString, 10), Col("CLASSIFICACAO_FISCAL", ftString, 10)}, rows);
    }
    void NotaFiscalDaLista(double empresa, const char* sif)
    {
        db->OnDataSet(QStringLiteral("Q_Nota_Fiscal"))
            .Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SIF", ftString, 10),
                      Col("RAZAO_SOCIAL_EMPRESA", ftString, 60)},
                     {{1.0, empresa, QString::fromLatin1(sif), QStringLiteral("FRIGORIFICO MEROVIN COLBERA LTDA")}});
        db->OnContaining(QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORVA_FIS.EMPRESA")).Returns({Col("RAMO_ATIVIDADE", ftString, 4)}, {{QStringLiteral("FRIG")}});
        tela->Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).AsFloat(500);
        tela->Q_Nota_Fiscal.Open();
    }
};

TEST_F(NotaSaidaMerovinColbera, OnePageMatchesTheGoldenPage)
{
    NotaFiscalDaLista(1, "1234");
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    ASSERT_EQ(Paginas(), 1);
    ComparaComOuro(QStringLiteral("merovin_colbera"), Pagina());
    EXPECT_EQ(Em(3, 145), QStringLiteral("000501"));
    EXPECT_EQ(Em(83, 145), QStringLiteral("000501"));
    EXPECT_EQ(Em(69, 108), QStringLiteral("000501"));
    EXPECT_EQ(Em(27, 2), QStringLiteral("   1234")); // the first item row
    EXPECT_EQ(Em(66, 3), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO MEROVIN COLBERA LTDA SIF 1234"));
    EXPECT_EQ(Em(75, 2), QStringLiteral("Motorista: JOAO DA SILVA"));
    EXPECT_EQ(NumerosGravados("Q_Atualiza_NotaC"), (std::vector<double>{501}));
    EXPECT_TRUE(tela->extenso.isEmpty());
}

TEST_F(NotaSaidaMerovinColbera, SeveralPagesMatchTheGoldenPages)
{
    NotasComLinhas({40});
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    ASSERT_EQ(Paginas(), 2);
    ComparaComOuro(QStringLiteral("merovin_colbera_1"), Pagina(1));
    ComparaComOuro(QStringLiteral("merovin_colbera_2"), Pagina(2));
}

// Counted lines: 25 on the first page (rows 27 to 51), 24 on each further one (28 to 51)
// after the carried total on row 27; a page is changed only while a line still follows.
TEST_F(NotaSaidaMerovinColbera, PagesFollowTheCountedLines)
{
    struct Caso {
        int produtos;
        bool frete;     // the freight line counts too
        QString observacao; // one remark of the screen's Q_Observacao
        int paginas;
        int ultimaLinha; // row of the last counted line on the last page
    } casos[] = {
        {25, false, {}, 1, 51},
        {23, true, {}, 1, 51},  // 23, the free row and the freight line
        {24, true, {}, 2, 28},
        {26, false, {}, 2, 28},
        {25, true, {}, 2, 29},  // the free row on 28, the freight line on 29
        {49, false, {}, 2, 51},
        {50, false, {}, 3, 28},
        {21, false, QString(300, QLatin1Char('A')), 1, 51}, // the free row, then 143 + 143 + 14 on rows 49 to 51
        {22, false, QString(300, QLatin1Char('A')), 2, 28}, // the third slice goes over
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produtos);
        gravador->trabalhos.clear();
        Sequencia = 500;
        NotasComLinhas({c.produtos});
        Notas[0].campos["FRETE"] = c.frete ? 50.0 : 0.0;
        if (!c.observacao.isEmpty()) Remarks[1] = {c.observacao};
        Imprime(ImpressaoNotaSaidaMerovinColbera);
        ASSERT_EQ(Paginas(), c.paginas);
        for (int p = 1; p < c.paginas; ++p) {
            EXPECT_TRUE(Em(52, 10, p).startsWith(QStringLiteral("A TRANSPORTAR....           "))) << p;
            EXPECT_EQ(Em(52, 19, p), QStringLiteral("********"));
            EXPECT_EQ(Em(67, 149, p), QStringLiteral("********"));
            EXPECT_TRUE(Em(84, 108, p).isNull()); // the foot only on the last page
            EXPECT_TRUE(Em(27, 10, p + 1).startsWith(QStringLiteral("DE TRANSPORTE....           "))) << p;
            EXPECT_EQ(Em(3, 145, p + 1), QStringLiteral("000501"));
        }
        const QStringList ultima = Pagina(c.paginas);
        EXPECT_FALSE(ultima.value(c.ultimaLinha - 1).trimmed().isEmpty());
        for (int r = c.ultimaLinha + 1; r <= 51; ++r) EXPECT_TRUE(ultima.value(r - 1).trimmed().isEmpty()) << r;
        EXPECT_TRUE(Em(84, 108, c.paginas).startsWith(QStringLiteral("Valor Total: ")));
    }
}

TEST_F(NotaSaidaMerovinColbera, CarriedTotalOfProductsAndDescriptions)
{
    NotasComLinhas({25});
    Itens[1].push_back(ItemDescricao("DESCONTO PROMOCIONAL", 40));
    Notas[0].campos["FRETE"] = 0.0;
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(52, 10, 1), QStringLiteral("A TRANSPORTAR....           2.500,00"));
    EXPECT_EQ(Em(27, 10, 2), QStringLiteral("DE TRANSPORTE....           2.500,00"));
    EXPECT_EQ(Em(28, 14, 2), QStringLiteral("DESCONTO PROMOCIONAL"));
}

// The carried-in line heads every continuation page, nothing carried included; the
// driver's statement is the form's own text.
TEST_F(NotaSaidaMerovinColbera, CarriedInLineEvenWithNothingCarriedAndTheDriversStatement)
{
    NotasComLinhas({0});
    for (int i = 0; i < 26; ++i) Itens[1].push_back(ItemDescricao(".", 0));
    Notas[0].campos["FRETE"] = 0.0;
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(27, 10, 2), QStringLiteral("DE TRANSPORTE....           0,00"));
    const auto motorista = Atualizacoes("Q_MotoristaRomaneio");
    ASSERT_FALSE(motorista.empty());
    EXPECT_EQ(QString(motorista[0]->SQL).remove(QLatin1Char('\r')).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral(" SELECT /*PRG#7780*/ R.SEQUENCIAL_ROMANEIO, "),
                           QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA "),
                           QStringLiteral("   FROM NORVA_VEN.ROMANEIO R, "), QStringLiteral("        NORVA_RH.FUNCIONARIO F"),
                           QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
                           QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ")}));
}

TEST_F(NotaSaidaMerovinColbera, AmountInWordsInSlicesOfEighty)
{
    for (double valor : {1050.0, 1234567.89, 7.01}) {
        SCOPED_TRACE(valor);
        gravador->trabalhos.clear();
        Notas[0].campos["VALOR_TOTAL"] = valor;
        Imprime(ImpressaoNotaSaidaMerovinColbera);
        TExtenso x;
        x.Value = valor;
        const QString esperado = x.Text().toUpper();
        QString lido;
        int linha = 19;
        for (; !Em(linha, 17).isNull(); ++linha) {
            EXPECT_LE(Em(linha, 17).size(), 80);
            lido += Em(linha, 17);
        }
        EXPECT_EQ(linha - 19, (esperado.size() + 79) / 80);
        EXPECT_EQ(lido, ConverteTextoASCII(esperado));
        EXPECT_TRUE(tela->extenso.isEmpty());
    }
}

TEST_F(NotaSaidaMerovinColbera, SixInstalmentsAtMost)
{
    NotaExemplo(7, 150.0);
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    EXPECT_EQ(Em(19, 107), QStringLiteral("100-1"));
    EXPECT_EQ(Em(24, 107), QStringLiteral("100-6"));
    EXPECT_EQ(Em(24, 130), QStringLiteral("15/06/2027"));
    EXPECT_EQ(Em(24, 149), QStringLiteral("    150,00"));
    EXPECT_TRUE(Em(25, 107).isNull());
}

TEST_F(NotaSaidaMerovinColbera, NcmListPrintsEveryCodeOneARowIntoTheDriversRows)
{
    // The list has no row limit: many codes run on into the rows of the driver line.
    CodigosNcm(8);
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    EXPECT_EQ(Em(70, 3), QStringLiteral("C1-02010001"));
    EXPECT_EQ(Em(74, 3), QStringLiteral("C5-02010005"));
    EXPECT_EQ(Em(75, 3), QStringLiteral("C6-02010006"));
    EXPECT_EQ(Em(77, 3), QStringLiteral("C8-02010008"));
    EXPECT_EQ(Em(75, 2), QStringLiteral("Motorista: JOAO DA SILVA"));
    EXPECT_TRUE(Em(78, 3).isNull());
}

TEST_F(NotaSaidaMerovinColbera, ProducerOfCompanyNineIsASetting)
{
    qputenv("NORVA_PRODUTOR_EMPRESA_9", "FRIGORIFICO EXEMPLO NOVE LTDA");
    NotaFiscalDaLista(9, "4321");
    Imprime(ImpressaoNotaSaidaMerovinColbera);
    qunsetenv("NORVA_PRODUTOR_EMPRESA_9");
    EXPECT_EQ(Em(66, 3), QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO EXEMPLO NOVE LTDA SIF 4321"));
}

// Companies 4 and 5 go whole to their own forms, chosen by the invoice the list stands on,
// whatever the companies of the other selected invoices.
TEST_F(NotaSaidaMerovinColbera, CompaniesFourAndFiveHandOver)
{
    struct Caso {
        std::vector<double> empresas;
        int linhas;     // page length of the printed job
        TPosicao marca; // where the form's mark is
    } casos[] = {
        {{1, 1}, 88, {2, 102}},
        {{4, 4}, 96, {3, 87}},
        {{5}, 96, {2, 85}},
        {{4, 1}, 96, {3, 87}},
        {{1, 5}, 88, {2, 102}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresas.size() * 10 + c.empresas.back());
        gravador->trabalhos.clear();
        db->ClearLog();
        NotasComLinhas(std::vector<int>(c.empresas.size(), 2));
        for (size_t i = 0; i < c.empresas.size(); ++i) Notas[i].empresa = c.empresas[i];
        const bool propria = c.empresas[0] != 4 && c.empresas[0] != 5;
        if (propria)
            Imprime(ImpressaoNotaSaidaMerovinColbera);
        else
            EXPECT_THROW(Imprime(ImpressaoNotaSaidaMerovinColbera), EAbort);
        ASSERT_EQ(gravador->trabalhos.size(), c.empresas.size());
        EXPECT_EQ(tela->RDprint.TamanhoQteLinhas, c.linhas);
        for (int i = 0; i < int(c.empresas.size()); ++i)
            EXPECT_EQ(Em(c.marca.linha, c.marca.coluna, 1, i), QStringLiteral("XX"));
    }
}

} // namespace
