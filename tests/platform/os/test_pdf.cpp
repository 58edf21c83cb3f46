// Joining PDFs made by QPdfWriter, read back with qpdf.
#include "platform/os/Files.h"
#include "platform/os/PdfMerge.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <gtest/gtest.h>

namespace {
// Writes one PDF whose pages carry label and a page number counted from 1. QPdfWriter starts with
// a page already open, so newPage() is skipped at i = 0; calling it there would add a blank first
// page and upset the counts below.
void MakePdf(const QString& path, int pages, const QString& label)
{
    QPdfWriter w(path);
    QPainter p(&w);
    for (int i = 0; i < pages; ++i) {
        if (i) w.newPage();
        p.drawText(200, 200, QStringLiteral("%1 página %2").arg(label).arg(i + 1));
    }
    p.end();
}
}  // namespace

TEST(PdfMerge, JoinsPagesInOrder)
{
    QTemporaryDir dir;
    // The folder saida does not exist yet, so the merge has to create it for its output.
    const QString a = dir.filePath("a.pdf"), b = dir.filePath("b.pdf"), out = dir.filePath("saida/MDFe.pdf");
    MakePdf(a, 2, "A");
    MakePdf(b, 3, "B");
    ASSERT_EQ(PdfPageCount(a), 2);
    ASSERT_EQ(PdfPageCount(b), 3);
    MergePdfFiles({a, b}, out);
    EXPECT_EQ(PdfPageCount(out), 5);

    TCPDFSplitMergeObj merger;
    const QString twice = dir.filePath("twice.pdf");
    // Merge takes its inputs as one string split at "|", repeats allowed: 3 + 2 + 3 = 8 pages.
    merger.Merge(b + "|" + a + "|" + b, twice);
    EXPECT_EQ(PdfPageCount(twice), 8);
    // The output may be one of the inputs.
    MergePdfFiles({a, a}, a);
    EXPECT_EQ(PdfPageCount(a), 4);
}

TEST(PdfMerge, BadInputLeavesTheTargetAlone)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("bom.pdf"), out = dir.filePath("alvo.pdf"), bad = dir.filePath("ruim.pdf");
    MakePdf(good, 1, "X");
    WriteFileAtomic(out, "conteudo anterior");
    WriteFileAtomic(bad, "isto nao e um pdf");
    try {
        MergePdfFiles({good, dir.filePath("falta.pdf")}, out);
        FAIL() << "no exception";
    } catch (const EPdfMergeError& e) {
        // The message has to name the file that failed, not the valid one listed before it.
        EXPECT_TRUE(e.Message().contains("falta.pdf")) << e.what();
        EXPECT_TRUE(e.Message().contains("não encontrado")) << e.what();
    }
    try {
        MergePdfFiles({good, bad}, out);
        FAIL() << "no exception";
    } catch (const EPdfMergeError& e) {
        EXPECT_TRUE(e.Message().contains("ruim.pdf")) << e.what();
        EXPECT_TRUE(e.Message().contains("inválido")) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(out), "conteudo anterior");
    EXPECT_THROW(MergePdfFiles({}, out), EPdfMergeError);
    EXPECT_THROW(MergePdfFiles({good}, ""), EPdfMergeError);
    EXPECT_THROW(PdfPageCount(bad), EPdfMergeError);
    // bom.pdf, alvo.pdf and ruim.pdf: the failed merges left no extra visible file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}
