// Exports: spreadsheet cell types of both writers, the PDF path and the overwrite
// question, the export dialog's checks.
#include "framework/dialogs/U_RelatorioExportar.h"
#include "platform/db/MemTable.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An xlsx file is a zip archive, and "unzip -p" writes one of its parts to standard output. The
// tests therefore need that program on the path; a non-zero exit code marks the test as failed but
// the text read so far is still returned.
QString Parte(const QString& xlsx, const QString& nome)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, nome});
    p.waitForFinished();
    EXPECT_EQ(p.exitCode(), 0) << nome.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
// Cuts out one cell element, either self-closed or up to its end tag. The quotes around the
// reference keep A1 from matching A10, and a cell that is not in the sheet gives an empty string,
// which the tests use to prove absence.
QString Celula(const QString& sheet, const QString& ref)
{
    return QRegularExpression(QStringLiteral("<c r=\"%1\"[^>]*(/>|>.*?</c>)").arg(ref)).match(sheet).captured(0);
}
// For a cell of type "s" this is an index into the shared strings, not the text itself.
QString Valor(const QString& c) { return QRegularExpression(QStringLiteral("<v>([^<]*)</v>")).match(c).captured(1); }
// Keeps the order of the part, so the index read from a text cell can be used directly on this
// list.
QStringList Textos(const QString& xlsx)
{
    QStringList out;
    const QString s = Parte(xlsx, QStringLiteral("xl/sharedStrings.xml"));
    static const QRegularExpression re(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    for (auto it = re.globalMatch(s); it.hasNext();) out << it.next().captured(1);
    return out;
}

struct Export : ::testing::Test {
    // The rows cover the cases that differ between the writers: a text made of digits with leading
    // zeros, a text that is no number, a negative fraction, and nulls in a number and in a date
    // field. The fields must be added before CreateDataSet.
    void SetUp() override
    {
        t.AddField(QStringLiteral("CODIGO"), ftString, fkData, 10).DisplayLabel(QStringLiteral("Código"));
        t.AddField(QStringLiteral("QTDE"), ftInteger);
        t.AddField(QStringLiteral("VALOR"), ftFloat);
        t.AddField(QStringLiteral("EMISSAO"), ftDate);
        t.CreateDataSet();
        t.AppendRecord({Variant(QStringLiteral("00123")), Variant(3), Variant(10.25), Variant(EncodeDate(2026, 1, 2))});
        t.AppendRecord({Variant(QStringLiteral("ABC")), Null, Variant(-1.5), Null});
    }
    QTemporaryDir dir;
    TMemTable t;
    DialogScript dialogs;
};
const QString kConcluida = QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?");
const QString kSobrescrever = QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
} // namespace

TEST_F(Export, Excel2KeepsTextsAndTypesNumbersAndDates)
{
    const QString arq = dir.filePath(QStringLiteral("r.xlsx"));
    QStringList abertos;
    // Takes the place of opening the spreadsheet and records the path. The hook outlives this call
    // and refers to a local list, so it is cleared right after the export.
    SetAbrePlanilhaHook([&](const QString& f) { abertos << f; });
    // Yes to the question must lead to exactly one opening, of the file just written.
    dialogs.Expect(kConcluida, IDYES);
    exportar_excel2(&t, arq);
    SetAbrePlanilhaHook(nullptr);
    EXPECT_EQ(abertos, QStringList{arq});
    EXPECT_TRUE(Parte(arq, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Relatório\"")));
    const QString s = Parte(arq, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QStringList ss = Textos(arq);
    // Row 1 holds the display labels, so the header reads "Código" and not the field name; data
    // starts in row 2.
    EXPECT_EQ(ss.value(Valor(Celula(s, QStringLiteral("A1"))).toInt()), QStringLiteral("Código"));
    const QString a2 = Celula(s, QStringLiteral("A2"));
    EXPECT_TRUE(a2.contains(QStringLiteral("t=\"s\""))) << a2.toStdString();
    EXPECT_EQ(ss.value(Valor(a2).toInt()), QStringLiteral("00123"));
    EXPECT_FALSE(Celula(s, QStringLiteral("B2")).contains(QStringLiteral("t=\"s\"")));
    EXPECT_EQ(Valor(Celula(s, QStringLiteral("B2"))), QStringLiteral("3"));
    EXPECT_EQ(Valor(Celula(s, QStringLiteral("C2"))), QStringLiteral("10.25"));
    // The date is stored as its day number, which keeps it a number the spreadsheet can calculate
    // with.
    EXPECT_EQ(Valor(Celula(s, QStringLiteral("D2"))), QString::number(EncodeDate(2026, 1, 2).Days()));
    EXPECT_EQ(Valor(Celula(s, QStringLiteral("C3"))), QStringLiteral("-1.5"));
}

TEST_F(Export, ExcelReadsTextsAsNumbersAndLimitsColumns)
{
    const QString arq = dir.filePath(QStringLiteral("a.xlsx"));
    dialogs.Expect(QStringLiteral("Relatório exportado com sucesso"));
    // The last argument limits the columns: 2 writes CODIGO and QTDE, in columns A and B.
    exportar_excel(&t, arq, 2);
    const QString s = Parte(arq, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(Valor(Celula(s, QStringLiteral("A2"))), QStringLiteral("123")); // "00123" read as a number
    EXPECT_FALSE(Celula(s, QStringLiteral("A2")).contains(QStringLiteral("t=\"s\"")));
    // "ABC" does not read as a number, so within the same column it stays a text.
    EXPECT_TRUE(Celula(s, QStringLiteral("A3")).contains(QStringLiteral("t=\"s\"")));
    EXPECT_TRUE(Celula(s, QStringLiteral("C1")).isEmpty()); // only the first two fields
    // The table has four fields, so asking for five raises. No overwrite question is scripted for
    // this call, although the file already exists.
    EXPECT_THROW(exportar_excel(&t, arq, 5), Exception);
    // Declining to overwrite leaves the file as it was.
    const QByteArray antes = [&] { QFile f(arq); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    dialogs.Expect(kSobrescrever, mrNo);
    exportar_excel(&t, arq, 0);
    QFile f(arq);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), antes);
}

TEST_F(Export, EmptyQueryGivesTheHeaderOnlyAndFailureShowsOneMessage)
{
    // Removes the rows but keeps the fields, so the header can still be written.
    t.EmptyDataSet();
    const QString arq = dir.filePath(QStringLiteral("vazio.xlsx"));
    dialogs.Expect(kConcluida, IDNO);
    exportar_excel2(&t, arq);
    const QString s = Parte(arq, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(Celula(s, QStringLiteral("A1")).isEmpty());
    EXPECT_TRUE(Celula(s, QStringLiteral("A2")).isEmpty());
    dialogs.Expect(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
    // The folder does not exist, so the file cannot be created; the failure ends in the message
    // and does not leave the function as an exception.
    exportar_excel2(&t, dir.filePath(QStringLiteral("nao/existe/x.xlsx")));
}

TEST_F(Export, DialogChecksThePathAndWritesPdfWithItsExtension)
{
    TRpReport rel;
    rel.AddBand(rbTitle)->Create<TRpLabel>(0, 0, 80, 6)->Caption = QStringLiteral("Título");
    ModalScript modal;
    modal.On("TF_RelatorioExportar", [&](TForm& form) {
        auto& f = static_cast<TF_RelatorioExportar&>(form);
        EXPECT_EQ(f.cxComboFormaExportar->Text(), QStringLiteral("Excel"));
        // The messages are expected in the order of the two clicks: first the missing path, which
        // leaves the dialog open for another try, then the success.
        f.B_Localiza->Click(); // no path
        f.cxComboFormaExportar->SelectItem(1);
        // Given without an extension, the export adds ".pdf" itself, and no file named just "x"
        // may be left beside it.
        f.caminho->Text(dir.filePath(QStringLiteral("x")));
        f.B_Localiza->Click();
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
    dialogs.Expect(QStringLiteral("Relatório exportado com sucesso"));
    exportar_relatorio(&t, &rel, 0);
    // The global pointer must be null again once the dialog has gone, so that nothing can reach
    // the destroyed form through it.
    EXPECT_EQ(F_RelatorioExportar, nullptr);
    QFile pdf(dir.filePath(QStringLiteral("x.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
}
