// The continued-sheet paginator on its own: where each row goes, when a sheet changes,
// what is carried, for the capacities of the forms that use it.
#include "printing/outgoing/FolhasContinuadas.h"
#include "platform/core/Format.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Colocacao {
    int folha, linha, coluna;
    QString texto;
};

// Runs `totais.size()` rows through the paginator; each row's own text is "R<n>".
struct Execucao {
    std::vector<Colocacao> escritas;
    std::vector<std::pair<int, int>> trocas; // (sheet ended, sheets)
    int folhas = 0;
    int folha = 1;

    Execucao(const TRegrasFolhas& r, const std::vector<double>& totais, const std::vector<int>& quebras = {})
    {
        TFolhasContinuadas f(
            r, [this](int l, int c, const QString& t, TFonte) { escritas.push_back({folha, l, c, t}); },
            [this](int fim, int total) {
                trocas.push_back({fim, total});
                ++folha;
            });
        f.Inicia(int(totais.size()));
        folhas = f.Folhas();
        for (size_t i = 0; i < totais.size(); ++i) {
            f.AntesDaLinha();
            escritas.push_back({folha, f.linha, 1, QStringLiteral("R%1").arg(i + 1)});
            // A remark with line breaks moves the row on, as the editions' text routine does.
            if (i < quebras.size()) f.linha += quebras[i];
            f.DepoisDaLinha(totais[i]);
        }
    }
    const Colocacao* Acha(const QString& prefixo, int ordem = 0) const
    {
        for (const Colocacao& c : escritas)
            if (c.texto.startsWith(prefixo) && ordem-- == 0) return &c;
        return nullptr;
    }
    int Conta(const QString& prefixo) const
    {
        int n = 0;
        for (const Colocacao& c : escritas) n += c.texto.startsWith(prefixo);
        return n;
    }
};

TRegrasFolhas Regras(int capacidade, int linhaInicial, int reducao)
{
    return TRegrasFolhas{capacidade, linhaInicial, reducao,
                         {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
                         {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")}};
}

std::vector<double> Uns(int n)
{
    return std::vector<double>(size_t(n), 1.0);
}

} // namespace

TEST(FolhasContinuadas, RowsSheetsAndCarryLinesOfEachForm)
{
    struct Caso {
        const char* forma;
        int capacidade, linhaInicial, reducao, linhas;
        int folhas;
        // The last row: its sheet and line; the first carried-in line (0: none).
        int folhaUltima, linhaUltima, linhaDeTransporte;
    } casos[] = {
        {"empresa 6, 15 rows", 15, 19, 1, 15, 1, 1, 34, 0},
        {"empresa 6, 16 rows", 15, 19, 1, 16, 2, 2, 21, 20},
        {"empresa 6, 29 rows fill two sheets", 15, 19, 1, 29, 2, 2, 34, 20},
        {"empresa 6, 30 rows", 15, 19, 1, 30, 3, 3, 21, 20},
        {"Ambreth, 14 rows", 14, 19, 1, 14, 1, 1, 33, 0},
        {"Ambreth, 15 rows", 14, 19, 1, 15, 2, 2, 21, 20},
        {"AmbrethCP, 13 rows", 13, 24, 1, 13, 1, 1, 37, 0},
        {"AmbrethCP, 14 rows", 13, 24, 1, 14, 2, 2, 26, 25},
        {"Torvisca, 20 rows", 20, 31, 0, 20, 1, 1, 51, 0},
        {"Torvisca, 21 rows", 20, 31, 0, 21, 2, 2, 33, 32},
        {"Torvisca, 41 rows: every sheet keeps 20", 20, 31, 0, 41, 3, 3, 33, 32},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        const Execucao x(Regras(c.capacidade, c.linhaInicial, c.reducao), Uns(c.linhas));
        EXPECT_EQ(x.folhas, c.folhas);
        ASSERT_EQ(int(x.trocas.size()), c.folhas - 1);
        for (size_t i = 0; i < x.trocas.size(); ++i) EXPECT_EQ(x.trocas[i], std::make_pair(int(i + 1), c.folhas));
        const Colocacao* ultima = x.Acha(QStringLiteral("R%1").arg(c.linhas));
        ASSERT_NE(ultima, nullptr);
        EXPECT_EQ(ultima->folha, c.folhaUltima);
        EXPECT_EQ(ultima->linha, c.linhaUltima);
        // One carried-out line per sheet change and none after the last row.
        EXPECT_EQ(x.Conta(QStringLiteral("A TRANSPORTAR")), c.folhas - 1);
        EXPECT_EQ(x.Conta(QStringLiteral("DE TRANSPORTE")), c.folhas - 1);
        if (c.linhaDeTransporte > 0) {
            const Colocacao* de = x.Acha(QStringLiteral("DE TRANSPORTE"));
            ASSERT_NE(de, nullptr);
            EXPECT_EQ(de->folha, 2);
            EXPECT_EQ(de->linha, c.linhaDeTransporte);
        }
    }
}

TEST(FolhasContinuadas, TheFirstSheetHoldsFullCapacityAndTheNextOneRowLessAfterTheCarriedInLine)
{
    const Execucao x(Regras(15, 19, 1), Uns(30));
    // Sheet 1: rows 1-15 on 20-34 and the carried-out line on 35.
    EXPECT_EQ(x.Acha(QStringLiteral("R15"))->folha, 1);
    EXPECT_EQ(x.Acha(QStringLiteral("R15"))->linha, 34);
    const Colocacao* fora = x.Acha(QStringLiteral("A TRANSPORTAR"));
    EXPECT_EQ(fora->folha, 1);
    EXPECT_EQ(fora->linha, 35);
    EXPECT_EQ(fora->coluna, 28);
    // Sheet 2: the carried-in line on 20, rows 16-29 on 21-34.
    EXPECT_EQ(x.Acha(QStringLiteral("R16"))->folha, 2);
    EXPECT_EQ(x.Acha(QStringLiteral("R16"))->linha, 21);
    EXPECT_EQ(x.Acha(QStringLiteral("R29"))->folha, 2);
    EXPECT_EQ(x.Acha(QStringLiteral("R29"))->linha, 34);
    EXPECT_EQ(x.Acha(QStringLiteral("R30"))->folha, 3);
}

TEST(FolhasContinuadas, CarriedTotalsSumEveryRowSoFar)
{
    std::vector<double> totais = Uns(16);
    totais[0] = 1000.5;
    totais[14] = 2.25; // the fifteenth row closes the first sheet
    totais[15] = 99;   // the sixteenth is not carried
    const Execucao x(Regras(15, 19, 1), totais);
    const double carregado = 1000.5 + 13 + 2.25;
    EXPECT_EQ(x.Acha(QStringLiteral("A TRANSPORTAR"))->texto,
              QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), carregado));
    EXPECT_EQ(x.Acha(QStringLiteral("A TRANSPORTAR"))->texto, QStringLiteral("A TRANSPORTAR....    1.015,75"));
    EXPECT_EQ(x.Acha(QStringLiteral("DE TRANSPORTE"))->texto, QStringLiteral("DE TRANSPORTE .....  1.015,75"));
    EXPECT_EQ(x.Acha(QStringLiteral("DE TRANSPORTE"))->coluna, 10);
}

TEST(FolhasContinuadas, NothingCarriedPrintsNoCarriedInLineAndKeepsTheFullSheet)
{
    // Rows of no value: the second sheet starts without "DE TRANSPORTE" and, never having
    // received a carried total, holds 15 rows again.
    const Execucao x(Regras(15, 19, 1), std::vector<double>(31, 0.0));
    EXPECT_EQ(x.Conta(QStringLiteral("DE TRANSPORTE")), 0);
    EXPECT_EQ(x.Acha(QStringLiteral("R16"))->linha, 20);
    EXPECT_EQ(x.Acha(QStringLiteral("R30"))->folha, 2);
    EXPECT_EQ(x.Acha(QStringLiteral("R30"))->linha, 34);
    EXPECT_EQ(x.Acha(QStringLiteral("R31"))->folha, 3);
}

TEST(FolhasContinuadas, RemarkLinesMoveTheFollowingRowsButCountAsOneRow)
{
    // The third row is a remark of two line breaks: every later row moves down by two,
    // and the sheet still changes after the fifteenth row.
    const Execucao x(Regras(15, 19, 1), Uns(16), {0, 0, 2});
    EXPECT_EQ(x.Acha(QStringLiteral("R4"))->linha, 25);
    EXPECT_EQ(x.Acha(QStringLiteral("R15"))->linha, 36);
    EXPECT_EQ(x.Acha(QStringLiteral("A TRANSPORTAR"))->linha, 37);
    EXPECT_EQ(x.Acha(QStringLiteral("R16"))->folha, 2);
}

TEST(FolhasContinuadas, CarryTextsWithTheirOwnValueColumnAndWidth)
{
    TRegrasFolhas r{20, 31, 0,
                    {QStringLiteral("DE TRANSPORTE"), 8, QStringLiteral("###,###,##0.00"), 65, 10, comp12},
                    {QStringLiteral("A TRANSPORTAR"), 8, QStringLiteral("##,###,##0.00"), 66, 9, comp12}};
    const Execucao x(r, Uns(21));
    const Colocacao* texto = x.Acha(QStringLiteral("A TRANSPORTAR"));
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->coluna, 8);
    // The value follows the text, on the same line, at its own column.
    bool valor = false;
    for (const Colocacao& c : x.escritas)
        valor = valor || (c.linha == texto->linha && c.folha == 1 && c.coluna == 66 && c.texto == QStringLiteral("    20,00"));
    EXPECT_TRUE(valor);
}

TEST(FolhasContinuadas, SheetCountOfRowCounts)
{
    struct Caso {
        int capacidade, reducao, linhas, folhas;
    } casos[] = {{15, 1, 0, 1}, {15, 1, 1, 1}, {15, 1, 15, 1}, {15, 1, 16, 2}, {15, 1, 29, 2}, {15, 1, 30, 3},
                 {15, 1, 43, 3}, {15, 1, 44, 4}, {20, 0, 40, 2}, {20, 0, 41, 3}, {13, 1, 25, 2}, {13, 1, 26, 3}};
    for (const Caso& c : casos)
        EXPECT_EQ(TFolhasContinuadas::ContaFolhas(Regras(c.capacidade, 19, c.reducao), c.linhas), c.folhas)
            << c.capacidade << " " << c.linhas;
}
