// Office documents: template filling, and LibreOffice when this machine has it.
#include "platform/os/Files.h"
#include "platform/os/Office.h"
#include "platform/os/PdfMerge.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The placeholders use escaped brackets because a raw << would break the XML. CLIENTE occurs in
// both paragraphs, so a fill that stops at the first match is caught, and no test supplies
// NAO_PREENCHIDO.
const char* kFodt =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
    "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
    "<office:body><office:text><text:p>Contrato de &lt;&lt;CLIENTE&gt;&gt; no valor de &lt;&lt;VALOR&gt;&gt;.</text:p>"
    "<text:p>&lt;&lt;CLIENTE&gt;&gt; &lt;&lt;NAO_PREENCHIDO&gt;&gt;</text:p></office:text></office:body></office:document>\n";

// Ties the program path to a block, so it is reset even when a test returns early. The destructor
// passes an empty string, not the earlier path, so nested scopes would not restore the outer one.
struct OfficeProgramScope {
    explicit OfficeProgramScope(const QString& p) { SetOfficeProgram(p); }
    ~OfficeProgramScope() { SetOfficeProgram(QString()); }
};
}  // namespace

TEST(Office, FlatTemplateIsFilledWithEscapedValues)
{
    QTemporaryDir dir;
    const QString tpl = dir.filePath("modelo.fodt"), out = dir.filePath("saida/contrato.fodt");
    WriteFileAtomic(tpl, kFodt);
    // The lowercase key must still match CLIENTE, and the value carries < > and & to exercise
    // escaping. Nothing here creates the saida folder, so the call has to.
    FillOfficeTemplate(tpl, {{"cliente", "Açougue <Bom> & Cia"}, {"VALOR", "1.500,00"}}, out);
    const QString text = QString::fromUtf8(ReadFileBytes(out));
    EXPECT_TRUE(text.contains("Contrato de Açougue &lt;Bom&gt; &amp; Cia no valor de 1.500,00."));
    // A placeholder with no value stays in the output as it was, still escaped.
    EXPECT_TRUE(text.contains("<text:p>Açougue &lt;Bom&gt; &amp; Cia &lt;&lt;NAO_PREENCHIDO&gt;&gt;</text:p>"));
    EXPECT_THROW(FillOfficeTemplate(dir.filePath("nao.fodt"), {}, out), EOfficeError);
    EXPECT_THROW(FillOfficeTemplate(tpl, {}, dir.filePath("semextensao")), EOfficeError);
}

TEST(Office, MissingLibreOfficeGivesTheMessage)
{
    OfficeProgramScope scope("/nao/existe/soffice");
    EXPECT_FALSE(OfficeAvailable());
    QTemporaryDir dir;
    const QString file = dir.filePath("planilha.xlsx");
    // The file exists, so the error caught below cannot be blamed on a missing input.
    WriteFileAtomic(file, "x");
    try {
        OpenSpreadsheet(file);
        FAIL() << "no exception";
    } catch (const EOfficeError& e) {
        EXPECT_EQ(e.Message(), OfficeMissingMessage());
        EXPECT_TRUE(e.Message().contains("LibreOffice não está instalado"));
    }
    EXPECT_THROW(ConvertOfficeDocument(file, "pdf", dir.path()), EOfficeError);
    WriteFileAtomic(dir.filePath("m.fodt"), kFodt);
    // The same template fills without LibreOffice when the output is .fodt; a .pdf output needs
    // the program.
    EXPECT_THROW(FillOfficeTemplate(dir.filePath("m.fodt"), {}, dir.filePath("m.pdf")), EOfficeError);
}

TEST(Office, LibreOfficeConvertsAndFillsWhenInstalled)
{
    if (!OfficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed on this machine";
    QTemporaryDir dir;
    WriteFileAtomic(dir.filePath("lista.csv"), "Cliente;Valor\nAçougue;10\n");
    // The result keeps the input's base name and takes the target extension: lista.csv becomes
    // saida/lista.xlsx.
    const QString xlsx = ConvertOfficeDocument(dir.filePath("lista.csv"), "xlsx", dir.filePath("saida"));
    EXPECT_TRUE(xlsx.endsWith("saida/lista.xlsx"));
    // An xlsx file is a ZIP archive, which starts with PK.
    EXPECT_TRUE(ReadFileBytes(xlsx).startsWith("PK"));
    EXPECT_THROW(ConvertOfficeDocument(dir.filePath("nao.odt"), "pdf", dir.path()), EOfficeError);

    const QString tpl = dir.filePath("modelo.fodt"), out = dir.filePath("contrato.pdf");
    WriteFileAtomic(tpl, kFodt);
    if (!OfficeHasWriter()) {
        // Only the spreadsheet part is installed: the text template cannot be printed.
        try {
            FillOfficeTemplate(tpl, {{"CLIENTE", "X"}}, out);
            FAIL() << "no exception";
        } catch (const EOfficeError& e) {
            EXPECT_TRUE(e.Message().contains("Writer")) << e.what();
        }
        // A failed fill must not leave an output file behind.
        EXPECT_FALSE(FileExists(out));
        return;
    }
    FillOfficeTemplate(tpl, {{"CLIENTE", "Frigorífico Teste"}, {"VALOR", "10,00"}}, out);
    // Counting pages also shows that the output parses as a PDF; the two short paragraphs fit on
    // one page.
    EXPECT_EQ(PdfPageCount(out), 1);
}
