/*
 * Checks the xlsx writer from outside: a test writes a workbook to a temporary folder, unpacks
 * single parts of it with unzip and compares the raw XML. The helpers chain: parte fetches a part,
 * celula cuts one cell out of the sheet, valor takes its stored value, and for a text that value
 * is an index into the list from compartilhadas. The tests cover cells written one by one, refused
 * input and the export of a whole data set. Rows and columns count from 0 in the calls, so (1, 0)
 * is A2 in the file.
 */
#include "ReportTestUtil.h"
#include "platform/db/MemTable.h"
#include "platform/db/Field.h"
#include "platform/report/ReportDb.h"
#include "platform/report/Spreadsheet.h"
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One part of the package, read back with unzip.
QString parte(const QString& xlsx, const QString& nome)
{
    bool ok = false;
    // With -p unzip writes the part's bytes to standard output, so nothing is extracted to disk.
    // The unzip program has to be installed where the tests run.
    const QByteArray b = Executa(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, nome}, &ok);
    EXPECT_TRUE(ok) << nome.toStdString();
    return QString::fromUtf8(b);
}

// The order of the list matters: a text cell stores the position of its string here. One <t> per
// string is assumed, and XML entities stay as they are in the file.
QStringList compartilhadas(const QString& xlsx)
{
    QStringList out;
    const QString s = parte(xlsx, QStringLiteral("xl/sharedStrings.xml"));
    static const QRegularExpression re(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    for (auto it = re.globalMatch(s); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The <c> element of a cell ("A1").
QString celula(const QString& sheetXml, const QString& ref)
{
    // The quote after the reference keeps A1 from matching A10. A cell missing from the sheet
    // gives an empty string, which the null check of the export test relies on.
    const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*(/>|>.*?</c>)").arg(ref));
    return re.match(sheetXml).captured(0);
}

QString valor(const QString& c)
{
    static const QRegularExpression re(QStringLiteral("<v>([^<]*)</v>"));
    return re.match(c).captured(1);
}
} // namespace

TEST(Spreadsheet, TypedCellsWidthsAndBoldHeaderReadBack)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("export.xlsx"));
    {
        // The block ends the writer's life before the file is read back.
        TPlanilhaXlsx x(arq);
        x.AdicionaPlanilha(QStringLiteral("Relatório"));
        x.Texto(0, 0, QStringLiteral("Código"), true);
        x.Texto(0, 1, QStringLiteral("Valor"), true);
        x.Texto(0, 2, QStringLiteral("Vencimento"), true);
        x.Texto(1, 0, QStringLiteral("00123"));
        x.Numero(1, 1, 1234.5, QStringLiteral("#,##0.00"));
        x.Data(1, 2, EncodeDate(2026, 12, 16));
        x.Numero(2, 1, 10);
        // The formula goes in without a leading equals sign; row 3, column 1 is B4, and it adds
        // the two numbers above it, B2 and B3.
        x.Formula(3, 1, QStringLiteral("SUM(B2:B3)"));
        x.LarguraColuna(0, 18);
        EXPECT_FALSE(QFile::exists(arq)); // nothing on disk before Save
        x.Save();
    }
    ASSERT_TRUE(QFile::exists(arq));
    const QString wb = parte(arq, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(wb.contains(QStringLiteral("name=\"Relatório\"")));
    const QString s = parte(arq, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QStringList ss = compartilhadas(arq);

    const QString a2 = celula(s, QStringLiteral("A2"));
    EXPECT_TRUE(a2.contains(QStringLiteral("t=\"s\""))) << a2.toStdString(); // a text, not a number
    // QStringList::value returns an empty string for an index out of range, so a bad index fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(ss.value(valor(a2).toInt()), QStringLiteral("00123"));
    EXPECT_EQ(ss.value(valor(celula(s, QStringLiteral("A1"))).toInt()), QStringLiteral("Código"));
    EXPECT_EQ(valor(celula(s, QStringLiteral("B2"))), QStringLiteral("1234.5"));
    // A date is stored as its serial day number; the style alone makes it look like a date.
    EXPECT_EQ(valor(celula(s, QStringLiteral("C2"))), QString::number(EncodeDate(2026, 12, 16).Days()));
    EXPECT_TRUE(celula(s, QStringLiteral("B4")).contains(QStringLiteral("<f>SUM(B2:B3)</f>")));
    // The width asked for was 18. Both 18.7109375, which adds padding to it, and another value
    // starting with 18 are accepted.
    EXPECT_TRUE(s.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"18.7109375\" customWidth=\"1\"/>")) ||
                s.contains(QStringLiteral("min=\"1\" max=\"1\" width=\"18")))
        << s.toStdString();

    const QString st = parte(arq, QStringLiteral("xl/styles.xml"));
    // Number format 4 is the built-in "#,##0.00" of the xlsx standard, so the writer may refer to
    // it or declare its own.
    EXPECT_TRUE(st.contains(QStringLiteral("formatCode=\"#,##0.00\"")) || st.contains(QStringLiteral("numFmtId=\"4\"")));
    // Data was called without a format, so this one is the writer's default.
    EXPECT_TRUE(st.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
    EXPECT_TRUE(st.contains(QStringLiteral("<b/>")));
}

TEST(Spreadsheet, BadInputIsRefusedAndNothingHalfWritten)
{
    QTemporaryDir dir;
    EXPECT_THROW(TPlanilhaXlsx(dir.filePath(QStringLiteral("nao/existe/x.xlsx"))), ESpreadsheetError);
    const QString arq = dir.filePath(QStringLiteral("x.xlsx"));
    {
        TPlanilhaXlsx x(arq);
        EXPECT_THROW(x.Texto(0, 0, QStringLiteral("sem folha")), ESpreadsheetError);
        EXPECT_THROW(x.AdicionaPlanilha(QStringLiteral("a/b")), ESpreadsheetError);
        // Sheet names hold at most 31 characters; 32 is the first length refused.
        EXPECT_THROW(x.AdicionaPlanilha(QString(32, QLatin1Char('x'))), ESpreadsheetError);
        x.AdicionaPlanilha(QStringLiteral("Dados"));
        // Names that differ in case alone count as duplicates.
        EXPECT_THROW(x.AdicionaPlanilha(QStringLiteral("dados")), ESpreadsheetError);
        EXPECT_THROW(x.Numero(-1, 0, 1), ESpreadsheetError);
        // Columns run from 0 to 16383, so 16384 is the first one outside.
        EXPECT_THROW(x.Numero(0, 16384, 1), ESpreadsheetError);
        x.Texto(0, 0, QStringLiteral("abandonada"));
        // destroyed without Save: no file
    }
    EXPECT_FALSE(QFile::exists(arq));
    // An empty folder also rules out a temporary file left behind under another name.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(Spreadsheet, DataSetExportTypesEachColumnByItsField)
{
    QTemporaryDir dir;
    TMemTable t;
    t.AddField(QStringLiteral("CODIGO"), ftString, fkData, 10).DisplayLabel(QStringLiteral("Código"));
    t.AddField(QStringLiteral("QTDE"), ftInteger);
    t.AddField(QStringLiteral("VALOR"), ftFloat);
    t.AddField(QStringLiteral("EMISSAO"), ftDate);
    t.CreateDataSet();
    t.AppendRecord({Variant(QStringLiteral("00123")), Variant(3), Variant(10.25), Variant(EncodeDate(2026, 1, 2))});
    // The nulls sit in a number and a date column, to show that they become neither 0 nor an empty
    // text.
    t.AppendRecord({Variant(QStringLiteral("ABC")), Null, Variant(-1.5), Null});
    const QString arq = dir.filePath(QStringLiteral("q.xlsx"));
    ExportaDataSetXlsx(t, arq);
    const QString s = parte(arq, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QStringList ss = compartilhadas(arq);
    // The header takes the field's display label, not its name CODIGO.
    EXPECT_EQ(ss.value(valor(celula(s, QStringLiteral("A1"))).toInt()), QStringLiteral("Código"));
    EXPECT_EQ(ss.value(valor(celula(s, QStringLiteral("A2"))).toInt()), QStringLiteral("00123"));
    EXPECT_EQ(valor(celula(s, QStringLiteral("B2"))), QStringLiteral("3"));
    EXPECT_EQ(valor(celula(s, QStringLiteral("C2"))), QStringLiteral("10.25"));
    EXPECT_EQ(valor(celula(s, QStringLiteral("D2"))), QString::number(EncodeDate(2026, 1, 2).Days()));
    EXPECT_TRUE(celula(s, QStringLiteral("B3")).isEmpty()); // null: no cell
    EXPECT_EQ(valor(celula(s, QStringLiteral("C3"))), QStringLiteral("-1.5"));
    EXPECT_TRUE(parte(arq, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Relatório\"")));
}
