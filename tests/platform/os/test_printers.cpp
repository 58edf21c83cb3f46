// The printer service: the choices it keeps, custom forms, queued jobs and submitted
// files, on the test double (the spooler itself: test_cups.cpp).
#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Records the programs the preview printer starts.
class PrinterScriptRunner : public IShellRunner {
public:
    // Commands in the order they were requested, whichever of the two methods received them.
    std::vector<TShellCommand> Ran;
    bool StartDetached(const TShellCommand& c) override
    {
        Ran.push_back(c);
        return true;
    }
    // Records the command but reports -1 and leaves the output string untouched, since nothing
    // really runs.
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        Ran.push_back(c);
        return -1;
    }
};

// Puts the recording runner in place for one test. The shared pointer lets the test read Ran while
// the shell holds the same object, and the destructor unsets the runner so that later tests do not
// record here.
struct PrinterRunnerScope {
    std::shared_ptr<PrinterScriptRunner> runner = std::make_shared<PrinterScriptRunner>();
    PrinterRunnerScope() { SetShellRunner(runner); }
    ~PrinterRunnerScope() { SetShellRunner(nullptr); }
};
}  // namespace

TEST(Printers, NamesThatCouldReadAsOptionsOrUnknownPrintersAreRefused)
{
    ScopedPrinterService svc;
    svc->Installed = {"HP", "Epson_LX300"};
    QTemporaryDir dir;
    const QString file = dir.filePath("a.pdf");
    WriteFileAtomic(file, "%PDF-1.4");
    // None of these matches an installed name. A leading dash could be read as an option by a
    // print command; Outra is well formed and is refused just because it is not installed.
    for (const char* bad : {"-oraw", "HP Escritorio", "a/b", "x#y", "Outra", "-d"})
        EXPECT_THROW(PrinterService().PrintFile({file, bad, 1, QString(), QString()}), EPrinterError) << bad;
    EXPECT_THROW(PrinterService().PrintFile({dir.filePath("nao.pdf"), "HP", 1, QString(), QString()}), EPrinterError);
    EXPECT_THROW(PrinterService().SelectPrinter("Outra"), EPrinterError);
    // Indexes count from 0, so with two printers 2 is one past the end.
    EXPECT_THROW(PrinterService().SelectPrinterIndex(2), EPrinterError);
    EXPECT_TRUE(svc->Jobs.empty());
    // An empty printer name stands for the current printer. With nothing installed there is none,
    // so the job is refused although the file exists.
    svc->Installed.clear();
    EXPECT_THROW(PrinterService().PrintFile({file, QString(), 1, QString(), QString()}), EPrinterError);
}

TEST(Printers, ChoicesForReportsAndComponentsAndTheIndex)
{
    ScopedPrinterService svc;
    svc->Installed = {"Zebra", "Epson_LX300", "HP"};
    svc->Default = "HP";
    IPrinterService& p = PrinterService();
    EXPECT_EQ(p.CurrentPrinter(), "HP");
    // Nothing has been chosen yet, so the index is the default's position in Installed: HP is at
    // 2.
    EXPECT_EQ(p.PrinterIndex(), 2);
    p.SelectPrinterIndex(1);
    EXPECT_EQ(p.CurrentPrinter(), "Epson_LX300");
    EXPECT_EQ(p.ComponentPrinter(), "Epson_LX300");  // follows the current one until chosen
    p.SelectComponentPrinter("Zebra");
    EXPECT_EQ(p.ComponentPrinter(), "Zebra");
    EXPECT_EQ(p.CurrentPrinter(), "Epson_LX300");
    // -1 drops the report choice, and the current printer is the default again.
    p.SelectPrinterIndex(-1);
    EXPECT_EQ(p.CurrentPrinter(), "HP");
    // A chosen printer that is removed from the system falls back to the default.
    p.SelectPrinter("Zebra");
    svc->Installed.removeAll("Zebra");
    EXPECT_EQ(p.CurrentPrinter(), "HP");
    EXPECT_EQ(p.ComponentPrinter(), "HP");
}

TEST(Printers, CustomFormTwiceKeepsOneFormWithTheSecondSize)
{
    ScopedPrinterService svc;
    svc->Installed = {"Epson_LX300"};
    svc->Default = "Epson_LX300";
    // Sizes go in as centimetres and come back as millimetres: the second call's 21 x 15 is stored
    // as 210 x 150. The same name replaces the earlier form instead of adding another.
    PrinterService().SetCustomForm("Custom", 18, 18);
    PrinterService().SetCustomForm("Custom", 21, 15);
    const auto forms = PrinterService().Forms("Epson_LX300");
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_DOUBLE_EQ(forms[0].WidthMm, 210);
    EXPECT_DOUBLE_EQ(forms[0].HeightMm, 150);
    EXPECT_EQ(PrinterService().SelectedForm("Epson_LX300").Media(), "Custom.210x150mm");
    EXPECT_THROW(PrinterService().SetCustomForm("Custom", 0, 18), EPrinterError);

    // This second scope is created while svc is still alive and takes over as the active service,
    // so the calls below see its empty printer list.
    ScopedPrinterService none;  // no printer installed: nothing happens
    EXPECT_NO_THROW(PrinterService().SetCustomForm("Custom", 18, 18));
    EXPECT_TRUE(PrinterService().Forms(QString()).empty());
}

TEST(Printers, DoubleCountsQueuedJobsDownAndKeepsWhatWasSubmitted)
{
    ScopedPrinterService svc;
    svc->Installed = {"HP"};
    svc->Queue["HP"] = 2;
    // The double answers with the present count and then lowers it by one, stopping at 0: 2, 1, 0.
    // A printer without an entry in Queue counts as empty.
    EXPECT_EQ(PrinterService().QueuedJobs("HP"), 2);
    EXPECT_EQ(PrinterService().QueuedJobs("HP"), 1);
    EXPECT_EQ(PrinterService().QueuedJobs("HP"), 0);
    EXPECT_EQ(PrinterService().QueuedJobs("Outra"), 0);
    QTemporaryDir dir;
    WriteFileAtomic(dir.filePath("a.pdf"), "%PDF-1.4 conteudo");
    PrinterService().PrintFile({dir.filePath("a.pdf"), QString(), 0, QString(), QString()});
    ASSERT_EQ(svc->Jobs.size(), 1u);
    EXPECT_EQ(svc->Jobs[0].Job.Printer, "HP");  // the only printer is the current one
    EXPECT_EQ(svc->Jobs[0].Job.Copies, 1);      // never fewer than one copy
    EXPECT_EQ(svc->Jobs[0].Bytes, QByteArray("%PDF-1.4 conteudo"));
    // A non-empty text here makes the double reject the job, as a spooler error would.
    svc->RefuseWith = "fila parada";
    EXPECT_THROW(PrinterService().PrintFile({dir.filePath("a.pdf"), "HP", 1, QString(), QString()}), EPrinterError);
}

TEST(Printers, WaitingForTheQueueEndsWhenItEmptiesOrAtTheLimit)
{
    ScopedPrinterService svc;
    svc->Installed = {"HP"};
    svc->Queue["HP"] = 3;
    // The arguments are the limit and the pause between checks, in milliseconds. Each check takes
    // one job off the double's queue, so 3 reaches 0 long before 5000.
    EXPECT_TRUE(PrinterService().WaitForEmptyQueue("HP", 5000, 1));
    EXPECT_EQ(svc->Queue["HP"], 0);
    // At one job less per check, a million cannot run out within the 50 ms limit, so the wait has
    // to give up and return false.
    svc->Queue["HP"] = 1000000;  // a stopped printer
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(PrinterService().WaitForEmptyQueue("HP", 50, 5));
    // Far above the 50 ms limit, to tolerate a slow machine while still catching a wait that does
    // not stop.
    EXPECT_LT(t.elapsed(), 2000);
}

TEST(Printers, StoredWindowsNamesFindTheirQueue)
{
    ScopedPrinterService svc;
    svc->Installed = {"Epson_LX-300", "HP"};
    struct Case {
        const char* guardado;
        const char* fila;
    };
    // Outer blanks and letter case are ignored and an inner blank matches an underscore. "Epson LX
    // 300" would become Epson_LX_300, which still differs from Epson_LX-300 at the hyphen, so the
    // answer is empty.
    const Case cases[] = {{"Epson_LX-300", "Epson_LX-300"}, {"  Epson LX-300 ", "Epson_LX-300"}, {"epson lx-300", "Epson_LX-300"},
                          {"hp", "HP"}, {"Epson LX 300", ""}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(PrinterService().ResolvePrinterName(c.guardado), c.fila) << c.guardado;
    QTemporaryDir dir;
    WriteFileAtomic(dir.filePath("a.pdf"), "%PDF-1.4");
    // PrintFile resolves the stored name itself, so the recorded job carries the queue's real
    // name.
    PrinterService().PrintFile({dir.filePath("a.pdf"), "Epson LX-300", 1, QString(), QString()});
    ASSERT_EQ(svc->Jobs.size(), 1u);
    EXPECT_EQ(svc->Jobs[0].Job.Printer, "Epson_LX-300");
    PrinterService().SelectComponentPrinter("epson lx-300");
    EXPECT_EQ(PrinterService().ComponentPrinter(), "Epson_LX-300");
}

// A finished file printed on the preview printer opens in the desktop's viewer and
// reaches no queue; the same file on a real printer goes to its queue.
TEST(Printers, AFileOnThePreviewPrinterOpensInTheViewerInsteadOfAQueue)
{
    // Has to be in place before PrintFile, so that the viewer command is recorded and not started.
    PrinterRunnerScope s;
    ScopedPrinterService printers;
    printers->Installed = {"HP_Financeiro"};
    // Installing the preview printer also makes it the current one, which is why the empty printer
    // name below leads to it.
    InstallPreviewPrinter("Visualização");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("danfe.pdf");
    {
        // The inner block closes the file, so its bytes are on disk before it is printed.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    EXPECT_EQ(PrinterService().QueuedJobs("Visualização"), 0);
    PrinterService().PrintFile({pdf, QString(), 1, QString(), "DANFE"});
    ASSERT_EQ(s.runner->Ran.size(), 1u);
    EXPECT_EQ(s.runner->Ran[0].Program, "xdg-open");
    EXPECT_EQ(s.runner->Ran[0].Arguments, QStringList{ToLocalPath(pdf)});
    EXPECT_TRUE(printers->Jobs.empty());
    PrinterService().PrintFile({pdf, "HP_Financeiro", 1, QString(), "DANFE"});
    ASSERT_EQ(printers->Jobs.size(), 1u);
    EXPECT_EQ(printers->Jobs[0].Job.Printer, "HP_Financeiro");
    // The file's existence is checked for the preview printer too, instead of opening a viewer on
    // nothing.
    EXPECT_THROW(PrinterService().PrintFile({dir.filePath("nao-existe.pdf"), QString(), 1, QString(), "DANFE"}), EPrinterError);
}
