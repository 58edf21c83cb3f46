/*
 * Writes xls workbooks, reads them back with a separate reader and compares texts, types and
 * values. The tests aim at the places where the binary format splits or runs out: string records,
 * the sector table, and the row and column limits. LeOuPula opens the saved file for the first two
 * tests and tells them whether to skip, while the last one needs no reader, since it looks at
 * exceptions and at whether the file exists. In all of them a sheet must be added before cells are
 * written, and Save comes last.
 */
#include "platform/core/DateTime.h"
#include "platform/report/SpreadsheetXls.h"
#include "support/LeituraXls.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Two outcomes are kept apart: a non-empty falta sets pular so that the caller can skip, while a
// non-empty erro fails the test here. The caller must test pular before it looks at cells.
TLivroLido LeOuPula(const QString& arquivo, bool& pular)
{
    TLivroLido livro = LeLivroXls(arquivo);
    pular = !livro.falta.isEmpty();
    EXPECT_TRUE(livro.erro.isEmpty()) << livro.erro.toStdString();
    return livro;
}

} // namespace

// The shared strings run over several records: strings that cross a record's end, one
// longer than a record, repeated texts and accents all read back whole.
TEST(PlanilhaXls, TextsAcrossTheStringTablesRecordsReadBackWhole)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(Q("textos.xls"));
    TPlanilhaXls p(arquivo);
    p.AdicionaPlanilha(Q("Textos"));
    QStringList textos;
    // The number is padded to five digits: 7 gives "Romaneio 00007 - Ação de saída". At 30
    // characters a text, 1500 of them far exceed one record, which holds 8224 bytes at most.
    for (int i = 0; i < 1500; ++i) textos << Q("Romaneio %1 - Ação de saída").arg(i, 5, 10, QLatin1Char('0'));
    // The euro sign lies outside Latin-1, so this string needs two bytes per character, while the
    // Romaneio texts fit in one.
    const QString longo = QString(Q("€ção")).repeated(5000); // 20000 characters, 40000 bytes
    for (int i = 0; i < textos.size(); ++i) p.Texto(i, 0, textos[i]);
    // Column 1 runs backwards, so row 0 holds text 1499. A repeated text must find its earlier
    // entry rather than the latest one.
    for (int i = 0; i < textos.size(); ++i) p.Texto(i, 1, textos[textos.size() - 1 - i]); // every text twice
    p.Texto(0, 2, longo);
    p.Texto(1, 2, Q("00123"));
    p.Texto(2, 2, Q("trocado"));
    p.Numero(2, 2, 7.5); // the number replaces the text
    p.Save();
    bool pular = false;
    const TLivroLido livro = LeOuPula(arquivo, pular);
    // GTEST_SKIP returns from the function it stands in, so it has to be in the test body and not
    // in LeOuPula.
    if (pular) GTEST_SKIP() << livro.falta.toStdString();
    const QString f = Q("Textos");
    for (int i = 0; i < textos.size(); ++i) {
        // The pointers are asserted first because the next lines dereference them; ASSERT also
        // stops at the first bad row instead of reporting up to 1500.
        ASSERT_TRUE(livro.Celula(f, i, 0) && livro.Celula(f, i, 1)) << i;
        ASSERT_EQ(livro.Celula(f, i, 0)->valor, textos[i]) << i;
        ASSERT_EQ(livro.Celula(f, i, 1)->valor, textos[textos.size() - 1 - i]) << i;
    }
    EXPECT_EQ(livro.Celula(f, 0, 2)->valor, longo);
    // In tipo, 1 is a text, 2 a number and 3 a date.
    EXPECT_EQ(livro.Celula(f, 1, 2)->tipo, 1);
    EXPECT_EQ(livro.Celula(f, 1, 2)->valor, Q("00123"));
    EXPECT_EQ(livro.Celula(f, 2, 2)->tipo, 2);
    EXPECT_EQ(livro.Celula(f, 2, 2)->valor, Q("7.5"));
}

// Formats, sheets and a workbook past the 109 FAT sectors the file's header lists
// (about 7 MB), whose further sectors are listed in DIFAT sectors.
TEST(PlanilhaXls, SheetsFormatsAndALargeWorkbookReadBack)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(Q("grande.xls"));
    TPlanilhaXls p(arquivo);
    EXPECT_EQ(p.AdicionaPlanilha(Q("Resumo")), 0);
    EXPECT_EQ(p.AdicionaPlanilha(Q("Linhas")), 1);
    // The sheet added last is the current one, so these 524288 numbers land in Linhas. A value
    // tells its place: row 40000, column 7 holds 400007.
    for (int linha = 0; linha < 65536; ++linha)
        for (int coluna = 0; coluna < 8; ++coluna) p.Numero(linha, coluna, linha * 10 + coluna);
    // Going back to an earlier sheet after filling a later one shows that sheets need not be
    // written in order.
    p.PlanilhaAtual(0);
    p.Numero(0, 0, 1234.5, Q("#,##0.00"), true);
    p.Data(1, 0, EncodeDate(2026, 12, 18));
    p.Data(2, 0, EncodeDate(2026, 12, 18), Q("dd/mm/yyyy hh:mm"));
    p.Texto(3, 255, Q("última coluna"));
    p.Save();
    // One FAT sector of 512 bytes has 128 entries, each for one 512-byte sector, so 109 of them
    // cover 7143424 bytes. A smaller file would never reach the DIFAT sectors.
    EXPECT_GT(QFile(arquivo).size(), 109LL * 128 * 512);
    bool pular = false;
    const TLivroLido livro = LeOuPula(arquivo, pular);
    if (pular) GTEST_SKIP() << livro.falta.toStdString();
    EXPECT_EQ(livro.folhas, (QStringList{Q("Resumo"), Q("Linhas")}));
    const QString r = Q("Resumo"), l = Q("Linhas");
    EXPECT_EQ(livro.Celula(r, 0, 0)->tipo, 2);
    EXPECT_EQ(livro.Celula(r, 0, 0)->valor, Q("1234.5"));
    EXPECT_TRUE(livro.Celula(r, 0, 0)->negrito);
    EXPECT_EQ(livro.Celula(r, 1, 0)->tipo, 3);
    EXPECT_DOUBLE_EQ(livro.Celula(r, 1, 0)->valor.toDouble(), EncodeDate(2026, 12, 18).value);
    EXPECT_EQ(livro.Celula(r, 2, 0)->tipo, 3);
    EXPECT_EQ(livro.Celula(r, 3, 255)->valor, Q("última coluna"));
    // Both ends of the sheet and a row far inside it.
    for (int linha : {0, 1, 40000, 65535}) {
        ASSERT_TRUE(livro.Celula(l, linha, 7)) << linha;
        EXPECT_EQ(livro.Celula(l, linha, 7)->valor.toDouble(), linha * 10 + 7) << linha;
    }
}

// What the format cannot hold is refused with a message, and nothing is written unless
// Save ends well.
TEST(PlanilhaXls, WhatTheFormatCannotHoldIsRefusedAndNothingIsWritten)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(Q("recusas.xls"));
    {
        TPlanilhaXls p(arquivo);
        // The refused Save leaves the writer usable: the same object takes a sheet and cells
        // below.
        EXPECT_THROW(p.Save(), ESpreadsheetError); // no sheet
        EXPECT_THROW(p.Texto(0, 0, Q("x")), ESpreadsheetError);
        EXPECT_THROW(p.AdicionaPlanilha(Q("a/b")), ESpreadsheetError);
        p.AdicionaPlanilha(Q("Dados"));
        EXPECT_THROW(p.AdicionaPlanilha(Q("DADOS")), ESpreadsheetError);
        // The first position past each of the four edges.
        struct {
            int linha, coluna;
        } fora[] = {{65536, 0}, {0, 256}, {-1, 0}, {0, -1}};
        for (const auto& c : fora) {
            // EXPECT_THROW would not give access to the message, which must name the limits.
            try {
                p.Numero(c.linha, c.coluna, 1);
                ADD_FAILURE() << c.linha << "," << c.coluna;
            } catch (const ESpreadsheetError& e) {
                EXPECT_TRUE(e.Message().contains(Q("65536 linhas e 256 colunas"))) << e.Message().toStdString();
            }
        }
        // The last valid cell, 65535 and 255, must be accepted.
        p.Numero(65535, 255, 1);
    }
    EXPECT_FALSE(QFile::exists(arquivo)); // never saved
    EXPECT_THROW(TPlanilhaXls(pasta.filePath(Q("nao/existe/x.xls"))), ESpreadsheetError);
    TPlanilhaXls p(arquivo);
    p.AdicionaPlanilha(Q("Dados"));
    // A sheet without cells is enough for Save.
    p.Save();
    EXPECT_TRUE(QFile::exists(arquivo));
    // A successful Save closes the writer: a second Save and further cells are both refused.
    EXPECT_THROW(p.Save(), ESpreadsheetError);
    EXPECT_THROW(p.Numero(0, 0, 1), ESpreadsheetError);
}
