// Office documents: template filling, and LibreOffice when this machine has it.
#include "platform/os/Files.h"
#include "platform/os/Office.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "tests/support/ShellGravado.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
// A flat OpenDocument text, the whole document in one XML file. The placeholders stand in their
// escaped form, as an editor would save them. CLIENTE appears twice to show that each occurrence
// is filled, and NAO_PREENCHIDO is given no value by the tests.
const char* kFodt =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
    "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
    "<office:body><office:text><text:p>Contrato de &lt;&lt;CLIENTE&gt;&gt; no valor de &lt;&lt;VALOR&gt;&gt;.</text:p>"
    "<text:p>&lt;&lt;CLIENTE&gt;&gt; &lt;&lt;NAO_PREENCHIDO&gt;&gt;</text:p></office:text></office:body></office:document>\n";

// Names the office program for the length of a scope. The destructor clears the name again even
// when a failed ASSERT leaves the test early, so later tests do not look for this program.
struct OfficeProgramScope {
    explicit OfficeProgramScope(const QString& p) { SetOfficeProgram(p); }
    ~OfficeProgramScope() { SetOfficeProgram(QString()); }
};
}  // namespace

TEST(Office, FlatTemplateIsFilledWithEscapedValues)
{
    QTemporaryDir dir;
    // The folder "saida" does not exist yet; filling the template has to make it.
    const QString tpl = dir.filePath("modelo.fodt"), out = dir.filePath("saida/contrato.fodt");
    WriteFileAtomic(tpl, kFodt);
    // The key "cliente" fits the CLIENTE placeholder in spite of its case. Values are given as
    // plain text and escaped on the way in, so "<Bom> & Cia" cannot break the XML.
    FillOfficeTemplate(tpl, {{"cliente", "Açougue <Bom> & Cia"}, {"VALOR", "1.500,00"}}, out);
    const QString text = QString::fromUtf8(ReadFileBytes(out));
    EXPECT_TRUE(text.contains("Contrato de Açougue &lt;Bom&gt; &amp; Cia no valor de 1.500,00."));
    // A placeholder without a value stays in the text, where a reader can notice it.
    EXPECT_TRUE(text.contains("<text:p>Açougue &lt;Bom&gt; &amp; Cia &lt;&lt;NAO_PREENCHIDO&gt;&gt;</text:p>"));
    EXPECT_THROW(FillOfficeTemplate(dir.filePath("nao.fodt"), {}, out), EOfficeError);
    // The output's extension decides the format, so a name without one is refused.
    EXPECT_THROW(FillOfficeTemplate(tpl, {}, dir.filePath("semextensao")), EOfficeError);
}

// The office suite's replace ignores case: a placeholder typed in small letters in the
// template takes the column's value too, in every place it stands.
TEST(Office, APlaceholderIsFoundWhateverItsCase)
{
    QTemporaryDir dir;
    const QString tpl = dir.filePath("caixa.fodt"), out = dir.filePath("caixa_saida.fodt");
    WriteFileAtomic(tpl, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document><text:p>&lt;&lt;cliente&gt;&gt;, "
                                    "&lt;&lt;Cliente&gt;&gt; e &lt;&lt;CLIENTE&gt;&gt;</text:p></office:document>\n"));
    FillOfficeTemplate(tpl, {{"CLIENTE", "Casa de Carnes"}}, out);
    EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(out)).contains("<text:p>Casa de Carnes, Casa de Carnes e Casa de Carnes</text:p>"));
}

TEST(Office, MissingLibreOfficeGivesTheMessage)
{
    // The program named here does not exist, so the test gives the same result on a machine that
    // has LibreOffice.
    OfficeProgramScope scope("/nao/existe/soffice");
    EXPECT_FALSE(OfficeAvailable());
    QTemporaryDir dir;
    const QString file = dir.filePath("planilha.xlsx");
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
    // Filling a flat template into another flat file is plain text work. Asking for a PDF needs a
    // conversion, so this is where the missing program matters.
    EXPECT_THROW(FillOfficeTemplate(dir.filePath("m.fodt"), {}, dir.filePath("m.pdf")), EOfficeError);
}

TEST(Office, LibreOfficeConvertsAndFillsWhenInstalled)
{
    if (!OfficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed on this machine";
    QTemporaryDir dir;
    WriteFileAtomic(dir.filePath("lista.csv"), "Cliente;Valor\nAçougue;10\n");
    const QString xlsx = ConvertOfficeDocument(dir.filePath("lista.csv"), "xlsx", dir.filePath("saida"));
    // The result takes the source's base name with the new extension, inside the folder that was
    // asked for.
    EXPECT_TRUE(xlsx.endsWith("saida/lista.xlsx"));
    // An xlsx file is a ZIP archive, and those start with "PK". This shows a real conversion and
    // not a renamed CSV.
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
        // The failure must not leave an output file that could be taken for a finished contract.
        EXPECT_FALSE(FileExists(out));
        return;
    }
    FillOfficeTemplate(tpl, {{"CLIENTE", "Frigorífico Teste"}, {"VALOR", "10,00"}}, out);
    EXPECT_EQ(PdfPageCount(out), 1);
}

namespace {
// Lets the conversion code run without LibreOffice: the program setting points to a file that
// exists, and the installed runner does the work. On the way out the destructor's body removes the
// runner first, and then the member clears the program.
struct FakeSofficeScope {
    // Every command line is kept; a conversion writes the source's bytes behind a mark.
    std::shared_ptr<OfficeFalso> runner = std::make_shared<OfficeFalso>("%PDF-1.4 convertido\n", true);
    OfficeProgramScope program{"/bin/true"};  // an executable that stands for soffice
    FakeSofficeScope() { SetShellRunner(runner); }
    ~FakeSofficeScope() { SetShellRunner(nullptr); }
};
}  // namespace

TEST(Office, FreePairsReplaceAnyTextInOrder)
{
    QTemporaryDir dir;
    const QString tpl = dir.filePath("termo.fodt"), out = dir.filePath("termo-ok.fodt");
    WriteFileAtomic(tpl, "<text:p>Eu, [NOME], CPF 000.000.000-00, declaro &amp; assino. &lt;&lt;CLIENTE&gt;&gt;</text:p>");
    TOfficeFill fill;
    // The search texts are compared with the readable text, not with the XML: "& assino" finds
    // "&amp; assino" and leaves "e assino". Replacements are escaped again, so "<sem cliente>" is
    // stored with entities. The pair with an empty search text is skipped, since it would fit
    // everywhere.
    fill.Replace = {{"[NOME]", "José & Filhos"}, {"000.000.000-00", "123.456.789-09"}, {"& assino", "e assino"},
                    {"<<CLIENTE>>", "<sem cliente>"}, {"", "ignorado"}};
    FillOfficeTemplate(tpl, out, fill);
    EXPECT_EQ(QString::fromUtf8(ReadFileBytes(out)),
              "<text:p>Eu, José &amp; Filhos, CPF 123.456.789-09, declaro e assino. &lt;sem cliente&gt;</text:p>");
    // A negative number of copies is an error, unlike zero, which means that nothing is printed.
    fill.Copies = -1;
    EXPECT_THROW(FillOfficeTemplate(tpl, out, fill), EOfficeError);
}

TEST(Office, FilledDocumentIsPrintedOnTheNamedPrinterWithItsCopies)
{
    FakeSofficeScope soffice;
    ScopedPrinterService printers;
    printers->Installed = {"HP", "Epson_LX300"};
    printers->Default = "HP";
    QTemporaryDir dir;
    const QString tpl = dir.filePath("modelo.fodt"), out = dir.filePath("contrato.fodt");
    WriteFileAtomic(tpl, kFodt);
    struct Case {
        QString printer;
        int copies;
        QString expectedPrinter;
    };
    // The first case names a printer, the second leaves it empty and gets the default "HP", and
    // the third asks for zero copies. That last one fills the file without a print job, so the
    // loop leaves it before its printer is compared.
    const Case cases[] = {{"Epson_LX300", 3, "Epson_LX300"}, {"", 2, "HP"}, {"Epson_LX300", 0, ""}};
    for (const Case& c : cases) {
        // The jobs of the previous case are removed so that the count of one belongs to this case.
        printers->Jobs.clear();
        FillOfficeTemplate(tpl, out, TOfficeFill{OfficePlaceholders({{"CLIENTE", "Açougue Central"}}), c.printer, c.copies});
        EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(out)).contains("Contrato de Açougue Central"));
        if (c.copies == 0) {
            EXPECT_TRUE(printers->Jobs.empty());
            continue;
        }
        ASSERT_EQ(printers->Jobs.size(), 1u) << c.copies;
        EXPECT_EQ(printers->Jobs[0].Job.Printer, c.expectedPrinter);
        EXPECT_EQ(printers->Jobs[0].Job.Copies, c.copies);
        // The runner's conversion puts its "%PDF" mark ahead of the source's bytes. Finding both
        // the mark and the customer's name shows that the document was filled, then converted,
        // then printed.
        EXPECT_TRUE(printers->Jobs[0].Bytes.startsWith("%PDF"));
        EXPECT_TRUE(printers->Jobs[0].Bytes.contains("Contrato de Açougue Central"));  // the filled text went out
    }
    // An unknown printer is refused, never printed elsewhere.
    EXPECT_THROW(FillOfficeTemplate(tpl, out, TOfficeFill{{}, "Outra", 1}), EPrinterError);
}

TEST(Office, ProfileIsAPrivateFolderOfTheUserNotASharedTemporaryOne)
{
    FakeSofficeScope soffice;
    QTemporaryDir dir;
    WriteFileAtomic(dir.filePath("a.csv"), "x");
    // The conversion is run for its command line, which the runner keeps; its result is not looked
    // at.
    ConvertOfficeDocument(dir.filePath("a.csv"), "pdf", dir.filePath("saida"));
    ASSERT_FALSE(soffice.runner->Abertos.empty());
    QString env;
    for (const QString& a : soffice.runner->Abertos.back().Arguments)
        if (a.startsWith("-env:UserInstallation=")) env = a;
    ASSERT_FALSE(env.isEmpty());
    // The argument holds a file URL, so it is turned back into a local path before it is compared.
    const QString folder = QUrl(env.mid(QString("-env:UserInstallation=").size())).toLocalFile();
    EXPECT_EQ(folder, OfficeProfileFolder());
    // Not in the machine's shared temporary folder, where another user could have made it first.
    EXPECT_FALSE(QDir::cleanPath(folder).startsWith(QDir::cleanPath(QDir::tempPath()) + "/")) << folder.toStdString();
    EXPECT_FALSE(QDir::cleanPath(folder).startsWith(QDir::cleanPath(TempFolder()))) << folder.toStdString();
    const QFileInfo fi(folder);
    EXPECT_TRUE(fi.isDir());
    EXPECT_EQ(fi.ownerId(), uint(::getuid()));
    // The mask picks the six permissions of group and others, and none of them may be set.
    EXPECT_EQ(fi.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                  QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // A folder left open to others is closed again before use.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther | QFileDevice::WriteOther);
    // The second call has to repair the mode, which shows that the folder is checked again when
    // asked for and not only when it is first made.
    OfficeProfileFolder();
    // A new QFileInfo is made because one that has already been read may answer from its cache.
    EXPECT_FALSE(QFileInfo(folder).permissions() & QFileDevice::WriteOther);
}
