// Paths, files, the shell verbs and the library loader.
#include "platform/os/DynLib.h"
#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include "support/Paths.h"

namespace {
// Takes the place of the process runner, so the shell tests can check which command lines would
// have run while no program starts. Both ways of starting append to the same list, which therefore
// keeps the order and number of launches whichever way the code under test chose.
class RecordingRunner : public IShellRunner {
public:
    QList<TShellCommand> started;
    // When false, StartDetached answers false and RunAndWait answers -1. The command is recorded
    // before the answer is given, so a refused start still adds an entry to the list.
    bool accept = true;
    bool StartDetached(const TShellCommand& c) override
    {
        started << c;
        return accept;
    }
    // The time limit and the output string are ignored: a caller that passes a string gets it back
    // untouched, and an accepted run reports exit code 0.
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        started << c;
        return accept ? 0 : -1;
    }
};

// Installs a recording runner for the length of one test. The reset sits in the destructor because
// a failed ASSERT returns from the test at once, and a runner left installed would then swallow
// the launches of later tests.
struct RunnerScope {
    std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
    RunnerScope() { SetShellRunner(runner); }
    ~RunnerScope() { SetShellRunner(nullptr); }
};

// A failed ASSERT leaves this helper but not the test that called it. WriteOnly truncates, so
// writing "novo" over "conteudo" leaves 4 bytes, and the QFile destructor closes the file so the
// bytes are on disk for the next step.
void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
}  // namespace

TEST(Paths, NameHelpersUnderstandWindowsAndUnixPaths)
{
    // dirWith keeps the closing delimiter and dir drops it, except where the delimiter is part of
    // a root. ext includes its dot, and is empty when the name has none.
    struct Case { const char* path; const char* name; const char* dirWith; const char* dir; const char* ext; };
    // The edge cases: "C:\" keeps its backslash in both folder forms, because "C:" alone means the
    // drive's current folder; in "C:nota" the colon ends the folder part; the dot in
    // "/tmp/a.b/arquivo" belongs to a folder and gives no extension; in "sem_pasta.tar.gz" the
    // last dot decides, giving ".gz".
    const Case cases[] = {
        {"C:\\Vantorel\\Temp\\DANFE 35.pdf", "DANFE 35.pdf", "C:\\Vantorel\\Temp\\", "C:\\Vantorel\\Temp", ".pdf"},
        {"C:\\nota.txt", "nota.txt", "C:\\", "C:\\", ".txt"},
        {"C:nota", "nota", "C:", "C:", ""},
        {"/tmp/a.b/arquivo", "arquivo", "/tmp/a.b/", "/tmp/a.b", ""},
        {"\\\\servidor\\xml\\nfe.xml", "nfe.xml", "\\\\servidor\\xml\\", "\\\\servidor\\xml", ".xml"},
        {"sem_pasta.tar.gz", "sem_pasta.tar.gz", "", "", ".gz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), QString::fromUtf8(c.name));
        EXPECT_EQ(ExtractFilePath(c.path), QString::fromUtf8(c.dirWith));
        EXPECT_EQ(ExtractFileDir(c.path), QString::fromUtf8(c.dir));
        EXPECT_EQ(ExtractFileExt(c.path), QString::fromUtf8(c.ext));
    }
    // An extension is added where the name has none and replaced where it has one. The dot in the
    // folder "a.b" must not count, or "/a.b/rel" would be cut to "/a" before ".pdf" is added.
    EXPECT_EQ(ChangeFileExt("C:\\x", ".pdf"), QStringLiteral("C:\\x.pdf"));
    EXPECT_EQ(ChangeFileExt("C:\\a.b\\rel.xls", ".xlsx"), QStringLiteral("C:\\a.b\\rel.xlsx"));
    EXPECT_EQ(ChangeFileExt("/a.b/rel", ".pdf"), QStringLiteral("/a.b/rel.pdf"));
    // The delimiter that is added follows the style of the path, a backslash after a drive and a
    // slash after a Unix folder. A path that already ends in one is unchanged, while the Exclude
    // form strips repeated ones.
    EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\Temp"), QStringLiteral("C:\\Temp\\"));
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp"), QStringLiteral("/tmp/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp/"), QStringLiteral("/tmp/"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/tmp//"), QStringLiteral("/tmp"));
}

TEST(Paths, WindowsPathsMapUnderTheirRoots)
{
    // Both roots are settings outside the test that ToLocalPath reads on later calls, so they are
    // emptied again further down; the tests that follow would otherwise map into these folders.
    SetDriveRoot('C', "/srv/unidade-c");
    SetUncRoot("/srv/rede");
    EXPECT_EQ(ToLocalPath("C:\\Vantorel\\Temp\\"), QStringLiteral("/srv/unidade-c/Vantorel/Temp/"));
    // The drive letter is matched in either case and forward slashes are accepted. The ".." is
    // folded in the text: "x/../y.pdf" becomes "y.pdf" without a folder "x" having to exist.
    EXPECT_EQ(ToLocalPath("c:/x/../y.pdf"), QStringLiteral("/srv/unidade-c/y.pdf"));
    EXPECT_EQ(ToLocalPath("C:"), QStringLiteral("/srv/unidade-c"));
    // The server name becomes the first folder below the network root and the share the second, so
    // shares of the same name on two servers stay apart.
    EXPECT_EQ(ToLocalPath("\\\\servidor\\xml\\a.xml"), QStringLiteral("/srv/rede/servidor/xml/a.xml"));
    // A path with neither drive nor server gets no root. A Unix path comes back as it is, and a
    // relative one only has its separators turned.
    EXPECT_EQ(ToLocalPath("/home/u/a.pdf"), QStringLiteral("/home/u/a.pdf"));
    EXPECT_EQ(ToLocalPath("pasta\\a.pdf"), QStringLiteral("pasta/a.pdf"));
    // ".." never climbs out of the mapped root.
    EXPECT_EQ(ToLocalPath("C:\\..\\..\\etc\\passwd"), QStringLiteral("/srv/unidade-c/etc/passwd"));
    EXPECT_EQ(ToLocalPath("C:../../root/.ssh/"), QStringLiteral("/srv/unidade-c/root/.ssh/"));
    // The first ".." removes "servidor" itself and the next two find nothing left to remove, so
    // the result stops at the network root and continues with "etc/shadow".
    EXPECT_EQ(ToLocalPath("\\\\servidor\\..\\..\\..\\etc\\shadow"), QStringLiteral("/srv/rede/etc/shadow"));
    EXPECT_EQ(ToLocalPath("C:\\a\\.\\b\\..\\c.txt"), QStringLiteral("/srv/unidade-c/a/c.txt"));
    SetDriveRoot('C', QString());
    SetUncRoot(QString());
    // No root was set for D:, so the mapping falls back to a folder per drive below the
    // application data folder, named by the letter in lower case.
    EXPECT_TRUE(ToLocalPath("D:\\x").startsWith(AppDataFolder() + "/unidades/d")) << qPrintable(ToLocalPath("D:\\x"));
    EXPECT_TRUE(IsWindowsStylePath("C:\\x"));
    EXPECT_FALSE(IsWindowsStylePath("/x/y"));
}

TEST(Files, CopyExistsSizeDeleteAndFolders)
{
    QTemporaryDir dir;
    // The same file can now be reached by its local path and by its Z: path, and the checks mix
    // the two to show that the file functions map their arguments themselves.
    SetDriveRoot('Z', dir.path());
    const QString src = dir.filePath("a.txt");
    Write(src, "conteudo");
    EXPECT_TRUE(FileExists(src));
    EXPECT_TRUE(FileExists("Z:\\a.txt"));
    // A folder does not count as an existing file, although something stands at the path.
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_TRUE(DirectoryExists("Z:\\"));
    // "conteudo" is 8 bytes long. A missing file gives -1, which no real size can be.
    EXPECT_EQ(FileSize("Z:\\a.txt"), 8);
    EXPECT_EQ(FileSize("Z:\\nao.txt"), -1);

    // Missing parents are made too: none of the three levels exists yet.
    EXPECT_TRUE(ForceDirectories("Z:\\Vantorel\\sub\\pasta"));
    EXPECT_TRUE(QDir(dir.filePath("Vantorel/sub/pasta")).exists());
    EXPECT_TRUE(CopyFile(src, "Z:\\Vantorel\\b.txt"));
    EXPECT_EQ(ReadFileBytes(dir.filePath("Vantorel/b.txt")), "conteudo");
    // The source is changed first so that the target tells whether it was overwritten: it must
    // still read "conteudo" after the refused copy and "novo" after the permitted one. The third
    // argument set to true is what refuses an existing target.
    Write(src, "novo");
    EXPECT_FALSE(CopyFile(src, "Z:\\Vantorel\\b.txt", true));
    EXPECT_EQ(ReadFileBytes("Z:\\Vantorel\\b.txt"), "conteudo");
    EXPECT_TRUE(CopyFile(src, "Z:\\Vantorel\\b.txt"));
    EXPECT_EQ(ReadFileBytes("Z:\\Vantorel\\b.txt"), "novo");
    EXPECT_FALSE(CopyFile("Z:\\nao-existe.txt", "Z:\\c.txt"));
    // A copy whose source is missing must not leave an empty target behind.
    EXPECT_FALSE(FileExists("Z:\\c.txt"));
    EXPECT_EQ(QDir(dir.filePath("Vantorel")).entryList(QDir::Files), QStringList{"b.txt"});  // no temporary left

    EXPECT_TRUE(DeleteFile("Z:\\Vantorel\\b.txt"));
    EXPECT_FALSE(FileExists("Z:\\Vantorel\\b.txt"));
    // Deleting counts as done when the file is absent afterwards, so a second delete also answers
    // true.
    EXPECT_TRUE(DeleteFile("Z:\\Vantorel\\b.txt"));  // already gone
    // Reading reports a missing file by an exception, so it cannot be mistaken for an empty one.
    EXPECT_THROW(ReadFileBytes("Z:\\Vantorel\\b.txt"), EOSError);

    // The folder "novo" was not made beforehand: the atomic write creates it.
    WriteFileAtomic("Z:\\novo\\d.bin", "abc");
    EXPECT_EQ(FileSize("Z:\\novo\\d.bin"), 3);
    SetDriveRoot('Z', QString());
}

TEST(Files, Folders)
{
    EXPECT_TRUE(TempFolder().endsWith('/'));
    EXPECT_TRUE(QDir(TempFolder()).exists());
    EXPECT_TRUE(ModuleFolder().endsWith('/'));
    EXPECT_TRUE(QDir(ModuleFolder()).exists());
    // Linked statically into this test program, the module folder is the program's.
    EXPECT_EQ(ModuleFolder(), ExecutableFolder());
    EXPECT_FALSE(AppDataFolder().isEmpty());
    // The variable is set after AppDataFolder has already answered once, so the check also shows
    // that the answer is worked out again on a later call and not kept from the first.
    qputenv("NF_APPDATA_DIR", "/var/tmp/nf-dados");
    EXPECT_EQ(AppDataFolder(), QStringLiteral("/var/tmp/nf-dados"));
    qunsetenv("NF_APPDATA_DIR");
    EXPECT_FALSE(ComputerName().isEmpty());
}

TEST(Shell, OpenAndPrintBuildTheCommandLines)
{
    RunnerScope scope;
    QTemporaryDir dir;
    const QString file = dir.filePath("DANFE 3519.pdf");
    Write(file, "%PDF");
    ScopedPrinterService printers;
    // The queue name has an underscore where the request below has a space. "Laser Expedicao" must
    // still find "Laser_Expedicao", as the printer of the second job shows.
    printers->Installed = {"HP", "Laser_Expedicao"};
    printers->Default = "HP";
    EXPECT_TRUE(ShellOpenFile(file));
    // "print" hands the file to the printer service: no program starts.
    EXPECT_TRUE(ShellPrintFile(file));
    EXPECT_TRUE(ShellPrintFile(file, "Laser Expedicao", 2));
    // Three calls were made but just the open reaches the runner. The check is an ASSERT because
    // the next lines index the list.
    ASSERT_EQ(scope.runner->started.size(), 1);
    EXPECT_EQ(scope.runner->started[0].Program, QStringLiteral("xdg-open"));
    // The path contains a space and still travels as a single argument; no quotes are added, since
    // the arguments are kept as a list and not as one line of text.
    EXPECT_EQ(scope.runner->started[0].Arguments, QStringList{file});
    ASSERT_EQ(printers->Jobs.size(), 2u);
    EXPECT_EQ(printers->Jobs[0].Job.Printer, QStringLiteral("HP"));
    EXPECT_EQ(printers->Jobs[0].Bytes, QByteArray("%PDF"));
    EXPECT_EQ(printers->Jobs[1].Job.Printer, QStringLiteral("Laser_Expedicao"));
    EXPECT_EQ(printers->Jobs[1].Job.Copies, 2);
    // A queue that refuses answers false.
    printers->RefuseWith = QStringLiteral("fila parada");
    EXPECT_FALSE(ShellPrintFile(file));
    printers->RefuseWith.clear();

    // A missing file starts nothing and answers false.
    EXPECT_FALSE(ShellOpenFile(dir.filePath("nao.pdf")));
    EXPECT_FALSE(ShellPrintFile(dir.filePath("nao.pdf")));
    // Both counts are the same as before the two calls, so the missing file was noticed before
    // anything was handed to the runner or the queue.
    EXPECT_EQ(scope.runner->started.size(), 1);
    EXPECT_EQ(printers->Jobs.size(), 2u);

    // A Windows path is mapped before it reaches the command.
    SetDriveRoot('C', dir.path());
    EXPECT_TRUE(ShellOpenFile("C:\\DANFE 3519.pdf"));
    EXPECT_EQ(scope.runner->started.last().Arguments, QStringList{file});
    SetDriveRoot('C', QString());

    // A refusal by the runner has to come back as false from the shell verbs. These refused
    // commands are recorded as well, which is why the later checks look at the last entry and not
    // at a fixed index.
    scope.runner->accept = false;
    EXPECT_FALSE(ShellOpenFile(file));
    EXPECT_TRUE(ShellOpenUrl("https://exemplo.test/a") == false);  // runner refuses
    // The runner accepts again before the next URLs are tried, so their false can come only from
    // ShellOpenUrl turning down the scheme.
    scope.runner->accept = true;
    EXPECT_FALSE(ShellOpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(ShellOpenUrl("javascript:alert(1)"));
    EXPECT_TRUE(ShellOpenUrl("https://exemplo.test/a?b=1"));
    EXPECT_EQ(scope.runner->started.last().Arguments, QStringList{"https://exemplo.test/a?b=1"});
}

TEST(Shell, DefaultRunnerRunsAndTimesOut)
{
    QString out;
    // No recording runner is installed here, so real processes run. The child's exit code is
    // returned as it is, and its output is collected in the string.
    EXPECT_EQ(ShellRunner().RunAndWait({"sh", {"-c", "echo ola; exit 3"}}, 10000, &out), 3);
    EXPECT_EQ(out.trimmed(), QStringLiteral("ola"));
    // The 200 ms limit ends the wait long before the ten seconds of sleep. A timeout and a program
    // that cannot start both give -1, and a caller that does not want the output may pass null.
    EXPECT_EQ(ShellRunner().RunAndWait({"sleep", {"10"}}, 200, nullptr), -1);
    EXPECT_EQ(ShellRunner().RunAndWait({"/nao/existe/programa", {}}, 1000, nullptr), -1);
    EXPECT_FALSE(ShellRunner().StartDetached({"/nao/existe/programa", {}}));
}

TEST(Shell, ChildrenDoNotInheritThePasswordVariables)
{
    qputenv("NORVA_DB_PASSWORD", "s3gredo");
    QString out;
    // The child prints the two variables in brackets. With the password removed and the rest kept,
    // the line starts with "[][" and the second pair holds the PATH.
    const int rc = ShellRunner().RunAndWait({"sh", {"-c", "echo \"[$NORVA_DB_PASSWORD][$PATH]\""}}, 10000, &out);
    qunsetenv("NORVA_DB_PASSWORD");
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(out.contains(QStringLiteral("s3gredo")));
    EXPECT_TRUE(out.startsWith(QStringLiteral("[][")));
    EXPECT_NE(out.trimmed(), QStringLiteral("[][]")); // the rest of the environment goes along
}

TEST(DynLib, LoadsAndFindsSymbols)
{
    const QString path = BuildPath(QStringLiteral(NF_TEST_DYNLIB));
    TDynLib lib;
    ASSERT_TRUE(lib.Load(path)) << qPrintable(lib.ErrorText());
    // A symbol carries no type information, so the pointer type given here must match the
    // fixture's function exactly. The null check that follows is an ASSERT because calling a null
    // pointer would end the whole test program.
    auto soma = lib.Function<int (*)(int, int)>("nf_fixture_soma");
    ASSERT_NE(soma, nullptr);
    EXPECT_EQ(soma(2, 3), 5);
    // An unknown symbol gives null and leaves its name in ErrorText; it throws nothing.
    EXPECT_EQ(lib.Symbol("nao_existe"), nullptr);
    EXPECT_TRUE(lib.ErrorText().contains("nao_existe"));
    // After this the pointer in soma may lead to unmapped code, so it must not be called any more.
    lib.Free();
    EXPECT_FALSE(lib.Loaded());

    // The Windows name is looked for as lib<name>.so beside the given folder.
    const QString winName = ExtractFilePath(path) + "nfteste.dll";
    // The constructor loads as well. It cannot return a result, so success is read from Loaded:
    // "nfteste.dll" is found as "libnfteste.so" in the folder of the given path.
    TDynLib byDll(winName);
    EXPECT_TRUE(byDll.Loaded()) << qPrintable(byDll.ErrorText());
    EXPECT_TRUE(LibraryAvailable(path));
    EXPECT_FALSE(LibraryAvailable("sendmail.dll"));
    TDynLib missing;
    EXPECT_FALSE(missing.Load("sendmail.dll"));
    EXPECT_TRUE(missing.ErrorText().contains("sendmail.dll"));
    // Asking a library that did not load for a symbol answers null, so a caller that skipped the
    // check on Load gets no address.
    EXPECT_EQ(missing.Symbol("Enviar"), nullptr);
    EXPECT_TRUE(TDynLib::Candidates("sendmail.dll").contains("libsendmail.so"));
}

TEST(Files, FindFilesByPatternIgnoresCaseAndFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The names differ in case, include a hidden file, and include "c.xml.bak", which holds ".xml"
    // without ending in it.
    for (const char* name : {"b.xml", "A.XML", "c.xml.bak", "nota.txt", "NFe1.xml", ".oculto.xml"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The folder's name fits "*.xml", yet it must be absent from the results, which hold files
    // only.
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.xml"));
    SetDriveRoot('X', dir.path());
    struct Case {
        const char* pattern;
        // The expected names are joined with spaces in result order, so the sorting is tested too.
        // It ignores case: "b.xml" comes before "NFe1.xml", where a plain byte order would put the
        // capital N first.
        const char* names;
    } cases[] = {
        {"*.xml", ".oculto.xml A.XML b.xml NFe1.xml"},
        {"nfe?.XML", "NFe1.xml"},
        {"*", ".oculto.xml A.XML b.xml c.xml.bak NFe1.xml nota.txt"},
        {"*.pdf", ""},
    };
    // Each pattern is tried by drive path and by local path, and both must give the same list.
    for (const Case& c : cases) {
        EXPECT_EQ(FindFiles("X:\\", QString::fromLatin1(c.pattern)).join(' '), QString::fromLatin1(c.names)) << c.pattern;
        EXPECT_EQ(FindFiles(dir.path(), QString::fromLatin1(c.pattern)).join(' '), QString::fromLatin1(c.names)) << c.pattern;
    }
    // A folder that does not exist gives an empty list, but a pattern with a separator of either
    // style throws, so a pattern cannot lead out of the folder that was given.
    EXPECT_TRUE(FindFiles(dir.filePath("nao-existe"), "*.xml").isEmpty());
    EXPECT_THROW(FindFiles(dir.path(), "../*.xml"), EOSError);
    EXPECT_THROW(FindFiles(dir.path(), "..\\*.xml"), EOSError);
    SetDriveRoot('X', QString());
}

// The desktop's opener as it runs: one that gives up at once (xdg-open's code when no
// program takes the file, as on a desktop without a PDF viewer) makes the open fail; one
// that hands the file over opens it. A stand-in xdg-open first on the PATH plays both.
TEST(Shell, AnOpenerThatGivesUpAtOnceIsAFailedOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("Danfe.pdf");
    Write(file, "%PDF");
    const QByteArray caminho = qgetenv("PATH");
    // The folder goes in front of the old PATH so that the scripted opener is found before an
    // installed one.
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + caminho);
    // Writes a script that stores its first argument in the file "aberto" and ends with the given
    // code. The file is closed before it runs, since Linux refuses to execute a file still open
    // for writing, and it needs the owner's execute bit.
    auto opener = [&](int codigo) {
        QFile f(dir.filePath("xdg-open"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArrayLiteral("#!/bin/sh\necho \"$1\" > \"") + QFile::encodeName(dir.filePath("aberto")) + "\"\nexit " +
                QByteArray::number(codigo) + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    opener(3);
    // The script did start, so false here means that the exit code was looked at and not merely
    // whether the program could be launched.
    EXPECT_FALSE(ShellOpenFile(file));
    opener(0);
    EXPECT_TRUE(ShellOpenFile(file));
    QFile aberto(dir.filePath("aberto"));
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    EXPECT_EQ(aberto.readAll().trimmed(), QFile::encodeName(file));
    qputenv("PATH", caminho);
}

// A private folder is made 0700 from the start and judged by what stands at its path,
// never through a link: a link planted there (to a folder or to nothing) is refused and
// nothing is made or changed where it points.
TEST(Files, PrivateFolderIsMadeOwnerOnlyAndRefusesALinkAtItsPath)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path();
    // lstat describes the entry itself and does not follow a link. The mask keeps the set-id and
    // sticky bits as well as the nine permission bits, so a comparison with 0700 excludes those
    // too.
    auto modeOf = [](const QString& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(QFile::encodeName(p).constData(), &st), 0) << p.toStdString();
        return int(st.st_mode & 07777);
    };

    const QString nova = base + "/sub/privada";
    // The parent "sub" is missing and is made on the way. The returned path ends in a slash, ready
    // for a file name.
    EXPECT_EQ(PrivateFolder(nova), nova + "/");
    EXPECT_EQ(modeOf(nova), 0700);

    const QString aberta = base + "/aberta";
    ASSERT_TRUE(QDir().mkdir(aberta));
    // The mode is set by chmod because the one given by mkdir depends on the process's umask. An
    // existing folder open to everyone must then be narrowed to 0700.
    ASSERT_EQ(::chmod(QFile::encodeName(aberta).constData(), 0777), 0);
    PrivateFolder(aberta);
    EXPECT_EQ(modeOf(aberta), 0700);

    const QString alvo = base + "/alvo";
    ASSERT_TRUE(QDir().mkdir(alvo));
    // The target gets 0755, different from 0700, so a change of mode made through the link would
    // show.
    ASSERT_EQ(::chmod(QFile::encodeName(alvo).constData(), 0755), 0);
    const QString link = base + "/link";
    ASSERT_TRUE(QFile::link(alvo, link));
    EXPECT_THROW(PrivateFolder(link), EOSError);
    EXPECT_EQ(modeOf(alvo), 0755);
    EXPECT_TRUE(QDir(alvo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // This link points at nothing. A check that follows links would take the path as free, and the
    // folder could then be made at the link's target.
    const QString pendente = base + "/pendente";
    ASSERT_TRUE(QFile::link(base + "/nada", pendente));
    EXPECT_THROW(PrivateFolder(pendente), EOSError);
    EXPECT_FALSE(QFileInfo::exists(base + "/nada"));

    const QString arquivo = base + "/arquivo";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(PrivateFolder(arquivo), EOSError);
}

// The private temporary folder's name is predictable: another local user who made it first
// (their folder, a link, a file) stops nothing; the process takes a fresh private folder of a
// random name and keeps to it, and nothing is written where the planted one points.
TEST(Files, PrivateTempFolderTakenByAnotherFallsBackToAFreshPrivateOne)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString uid = QString::number(::getuid());
    const QString alvo = tmp.path() + "/alvo";
    ASSERT_TRUE(QDir().mkdir(alvo));
    // planta puts the obstacle at the predicted path and answers false when it cannot, in which
    // case the loop skips that case.
    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> planta;
    };
    const Caso casos[] = {
        {"a link", [&](const QString& p) { return QFile::link(alvo, p); }},
        {"a file", [&](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly);
         }},
        // Only root can give a folder to another user.
        {"another user's folder", [&](const QString& p) {
             return ::getuid() == 0 && QDir().mkdir(p) && ::chown(QFile::encodeName(p).constData(), 54321, 54321) == 0;
         }},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case uses its own name, because the process keeps the folder it once chose for a
        // name; a repeated name would return the earlier answer without looking at the new
        // obstacle.
        const QString nome = QStringLiteral("norva-tomada%1").arg(++n);
        const QString previsto = tmp.path() + "/" + nome + "-" + uid;
        if (!c.planta(previsto)) continue;
        const QString pasta = PrivateTempFolder(nome);
        EXPECT_NE(pasta, previsto + "/");
        // The fallback keeps the predicted name and adds a dash and a further part, so for the
        // first case it starts with "norva-tomada1-", the user number and "-".
        EXPECT_TRUE(pasta.startsWith(previsto + "-")) << pasta.toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(pasta).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(int(st.st_mode & 07777), 0700);
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(PrivateTempFolder(nome), pasta) << "the same folder while the process runs";
    }
    EXPECT_TRUE(QDir(alvo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // Free, the predictable name is the folder.
    EXPECT_EQ(PrivateTempFolder("norva-livre"), tmp.path() + "/norva-livre-" + uid + "/");
    // An unset variable reads as empty, so it is removed again and not left behind as an empty
    // one.
    if (antes.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", antes);
}
