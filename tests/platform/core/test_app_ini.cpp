/*
 * Checks the platform core: the application object's ownership and exception handling, timers, INI
 * files, the environment given to child processes, and the registry. Application is one shared
 * object, so its fixture resets it after each test. The INI and registry tests write into
 * temporary folders and often read back through a second object, so that what they verify is what
 * reached the store. The message handler and the environment variables belong to the whole process
 * and are put back by the test that changes them. The timer tests run a real event loop with a
 * time limit.
 */
#include "platform/core/Application.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/IniFile.h"
#include "platform/core/Registry.h"
#include "platform/core/Timer.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include "tests/platform/core/qt_print.h"
#include <gtest/gtest.h>

namespace {
class ApplicationTest : public ::testing::Test {
protected:
    // The tests hang lambdas on Application that capture their locals by reference; none may be
    // left when the next test runs.
    void TearDown() override { Application->Reset(); }
};

TEST_F(ApplicationTest, OwnedObjectsAreDestroyedLastFirst)
{
    // Traced: b is removed by hand, so its hook does not run. Destruction then starts with c, the
    // last one added; it records 3 and removes a, whose hook therefore does not run either. Only 3
    // is recorded, and the count is 0.
    std::vector<int> order;
    int a = 0, b = 0, c = 0;
    Application->InsertComponent(&a, [&] { order.push_back(1); }, QStringLiteral("TF_A"));
    Application->InsertComponent(&b, [&] { order.push_back(2); });
    Application->InsertComponent(&c, [&] {
        order.push_back(3);
        Application->RemoveComponent(&a); // a hook that frees another itself
    });
    EXPECT_EQ(Application->ComponentCount(), 3);
    EXPECT_TRUE(Application->Owns(&b));
    EXPECT_EQ(Application->ComponentClassName(0), QStringLiteral("TF_A"));
    Application->RemoveComponent(&b);
    EXPECT_FALSE(Application->Owns(&b));
    Application->DestroyComponents();
    EXPECT_EQ(order, (std::vector<int>{3}));
    EXPECT_EQ(Application->ComponentCount(), 0);

    struct Probe {
        bool* gone;
        ~Probe() { *gone = true; }
    };
    bool gone = false;
    Application->Own(new Probe{&gone});
    Application->DestroyComponents();
    EXPECT_TRUE(gone);
}

TEST_F(ApplicationTest, HandleExceptionIgnoresAbortAndHandsOthersToTheHook)
{
    QStringList seen;
    Application->OnException = [&](const Exception& e) { seen << QString::fromLatin1(e.ClassName()) + QLatin1Char(':') + e.Message(); };
    // Run turns the outcome into a bool: false for the exceptions thrown here, EAbort included,
    // and true for a normal end.
    EXPECT_FALSE(Application->Run([] { Abort(); }));
    EXPECT_FALSE(Application->Run([] { throw EDatabaseError(QStringLiteral("ORA-20001: falhou")); }));
    // A plain C++ exception reaches the hook as an Exception that carries its what() text.
    EXPECT_FALSE(Application->Run([] { throw std::runtime_error("raw"); }));
    EXPECT_TRUE(Application->Run([] {}));
    Application->HandleException(EConvertError(QStringLiteral("bad")));
    // EAbort is silent: neither this call nor the Abort above may leave an entry, so seen has
    // three.
    Application->HandleException(EAbort());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("EDatabaseError:ORA-20001: falhou"), QStringLiteral("Exception:raw"),
                                 QStringLiteral("EConvertError:bad")}));
}

TEST_F(ApplicationTest, AHookThatFailsFallsBackToTheRawMessageAndNothingEscapes)
{
    QString shown;
    // The hook fails with ORA-03113 while handling ORA-03114. The first error must be shown, not
    // the one raised by the hook.
    Application->OnException = [](const Exception&) { throw EDatabaseError(QStringLiteral("ORA-03113: end-of-file")); };
    Application->ShowException = [&](const Exception& e) { shown = e.Message(); };
    EXPECT_NO_THROW(Application->HandleException(std::make_exception_ptr(EDatabaseError(QStringLiteral("ORA-03114: not connected")))));
    EXPECT_EQ(shown, QStringLiteral("ORA-03114: not connected"));
    Application->ShowException = nullptr;
    EXPECT_NO_THROW(Application->HandleException(EConvertError(QStringLiteral("bad"))));
}

TEST_F(ApplicationTest, WithoutAHookTheShowHandlerGetsTheException)
{
    QString shown;
    Application->ShowException = [&](const Exception& e) { shown = e.Message(); };
    Application->HandleException(std::make_exception_ptr(EDatabaseError(QStringLiteral("ORA-00001: unique"))));
    EXPECT_EQ(shown, QStringLiteral("ORA-00001: unique"));
    // Cleared, or the earlier message would hide whether EAbort stayed silent.
    shown.clear();
    Application->HandleException(std::make_exception_ptr(EAbort()));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ApplicationTest, ExeNameTerminatedAndProcessMessages)
{
    Application->ExeName(QStringLiteral("/opt/norva/host"));
    EXPECT_EQ(Application->ExePath(), QStringLiteral("/opt/norva/"));
    EXPECT_FALSE(Application->Terminated());
    Application->Terminate();
    EXPECT_TRUE(Application->Terminated());

    bool ran = false;
    // A zero timer fires when events are processed, so ran proves that ProcessMessages really
    // turns the event loop.
    QTimer::singleShot(0, [&] { ran = true; });
    Application->ProcessMessages();
    EXPECT_TRUE(ran);
}

TEST(Timer, TicksOnTheEventLoopAndCanBeSwitchedOff)
{
    TTimer t;
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000);
    EXPECT_TRUE(t.Active());
    t.Interval(1);
    int ticks = 0;
    QEventLoop loop;
    // The second tick ends the loop. Should the ticks not come, the guard ends it instead, and the
    // count check fails rather than the test hanging.
    t.OnTimer = [&] {
        if (++ticks == 2) loop.quit();
    };
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // guard, not a measurement
    loop.exec();
    EXPECT_EQ(ticks, 2);
    t.Enabled(false);
    EXPECT_FALSE(t.Active());
    // Trigger calls the handler even while the timer is off, taking ticks from 2 to 3. As 3 is not
    // 2, the finished loop is not told to quit again.
    t.Trigger();
    EXPECT_EQ(ticks, 3);
    t.Enabled(true);
    // Enabled alone is not enough: an interval of 0 keeps the timer inactive.
    t.Interval(0);
    EXPECT_FALSE(t.Active());
}

TEST(Timer, MayBeDestroyedFromItsOwnTick)
{
    auto* t = new TTimer;
    t->Interval(1);
    bool fired = false;
    QEventLoop loop;
    t->OnTimer = [&] {
        fired = true;
        // The handler is still running here and goes on to use its captured loop, so the timer has
        // to keep the handler alive until it returns. Nothing after this line may touch t.
        delete t;
        loop.quit();
    };
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(fired);
    QCoreApplication::processEvents(); // the deferred delete runs cleanly
}

TEST(IniFile, WindowsSemantics)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes are written raw so the file holds what a Windows program leaves: CRLF line ends,
    // accents as single bytes (E1 for á), blanks around key and value, a hexadecimal number, a
    // decimal comma, quotes and an empty value.
    f.write("; coment\xE1rio\r\n[Banco]\r\n  Servidor = prod  \r\nPorta=0x10\r\nAtivo=1\r\nTaxa=1,5\r\nNome=\"Filial Sul\"\r\n"
            "Vazio=\r\n\r\n[Outra]\r\nx=Jo\xE3o\r\n");
    f.close();

    TIniFile ini(path);
    // Section and key match in any letter case, and the blanks around prod are cut.
    EXPECT_EQ(ini.ReadString(QStringLiteral("banco"), QStringLiteral("SERVIDOR"), QStringLiteral("def")), QStringLiteral("prod"));
    // A key that is present but empty returns empty; the default is for a key that is absent, as
    // in the next check.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Banco"), QStringLiteral("Vazio"), QStringLiteral("def")), QString());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Banco"), QStringLiteral("Falta"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Banco"), QStringLiteral("Nome"), QString()), QStringLiteral("Filial Sul"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Outra"), QStringLiteral("x"), QString()), QStringLiteral("João"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Banco"), QStringLiteral("Porta"), 0), 16);
    // The text prod is not a number, so the default of -1 comes back instead of an error.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Banco"), QStringLiteral("Servidor"), -1), -1);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Banco"), QStringLiteral("Ativo"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Banco"), QStringLiteral("Falta"), true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("Banco"), QStringLiteral("Taxa"), 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("Banco"), QStringLiteral("Servidor"), 9), 9);
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("OUTRA")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Nada")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Banco"), QStringLiteral("vazio")));

    TStringList keys, values;
    ini.ReadSection(QStringLiteral("Banco"), keys);
    EXPECT_EQ(keys.ToQStringList(), (QStringList{"Servidor", "Porta", "Ativo", "Taxa", "Nome", "Vazio"}));
    ini.ReadSectionValues(QStringLiteral("Banco"), values);
    EXPECT_EQ(values.Values(QStringLiteral("Servidor")), QStringLiteral("prod"));

    // Section and key differ in case from the file's, so the write has to find the existing line
    // by the same case-free match as a read.
    ini.WriteString(QStringLiteral("BANCO"), QStringLiteral("servidor"), QStringLiteral("homolog"));
    ini.WriteInteger(QStringLiteral("Banco"), QStringLiteral("Novo"), 5);
    ini.WriteBool(QStringLiteral("Nova Seção"), QStringLiteral("Flag"), true);
    ini.EraseSection(QStringLiteral("outra"));

    // written at once, comments kept, single-byte text
    TIniFile again(path);
    EXPECT_EQ(again.ReadString(QStringLiteral("Banco"), QStringLiteral("Servidor"), QString()), QStringLiteral("homolog"));
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Banco"), QStringLiteral("Novo"), 0), 5);
    EXPECT_TRUE(again.ReadBool(QStringLiteral("Nova Seção"), QStringLiteral("Flag"), false));
    EXPECT_FALSE(again.SectionExists(QStringLiteral("Outra")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("; coment\xE1rio\r\n[Banco]\r\n"));
    // Novo goes right after the section's last key, ahead of the blank line, so the gap between
    // sections survives.
    EXPECT_TRUE(bytes.contains("Vazio=\r\nNovo=5\r\n\r\n"));
    EXPECT_TRUE(bytes.contains("[Nova Se\xE7\xE3o]\r\nFlag=1\r\n"));
}

TEST(IniFile, MissingFileIsEmptyAndMemIniWaitsForUpdateFile)
{
    QTemporaryDir dir;
    // The folder sub does not exist yet: opening is no error, and UpdateFile has to create the
    // folder with the file.
    const QString path = dir.filePath(QStringLiteral("sub/novo.ini"));
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), QStringLiteral("d"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("c"));
    EXPECT_FALSE(QFile::exists(path));
    ini.UpdateFile();
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("a"), QStringLiteral("b"), QString()), QStringLiteral("c"));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("B"));
    ini.UpdateFile();
    EXPECT_FALSE(TIniFile(path).ValueExists(QStringLiteral("A"), QStringLiteral("B")));
}

struct CasoIni {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nome;
    QString secao, chave, valor;
};

class IniRecusa : public ::testing::TestWithParam<CasoIni> {};

TEST_P(IniRecusa, TextThatWouldReadBackAsAnotherLineIsRefusedAndNothingIsWritten)
{
    const CasoIni& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    {
        TIniFile ini(path);
        // One good entry goes in first, so that a refused write has something to damage:
        // afterwards the file must still hold exactly one section and one key.
        ini.WriteString(QStringLiteral("banco"), QStringLiteral("usuario"), QStringLiteral("norva"));
        EXPECT_THROW(ini.WriteString(c.secao, c.chave, c.valor), EInvalidOperation);
    }
    TIniFile lido(path);
    TStringList secoes;
    lido.ReadSections(secoes);
    EXPECT_EQ(secoes.Count(), 1);
    TStringList chaves;
    lido.ReadSection(QStringLiteral("banco"), chaves);
    EXPECT_EQ(chaves.Count(), 1);
    EXPECT_FALSE(lido.ValueExists(QStringLiteral("banco"), QStringLiteral("admin")));
}

// Each case holds text that would change the file's structure. A value of x, a line break and
// admin=1 would read back as a second key; the key admin=1;x with the value y would give the line
// admin=1;x=y, read as the key admin.
INSTANTIATE_TEST_SUITE_P(
    Injecoes, IniRecusa,
    ::testing::Values(CasoIni{"ValorComQuebra", "banco", "obs", "x\r\nadmin=1"}, CasoIni{"ValorComLF", "banco", "obs", "x\nadmin=1"},
                      CasoIni{"ChaveComIgual", "banco", "admin=1;x", "y"}, CasoIni{"ChaveComQuebra", "banco", "a\nadmin", "1"},
                      CasoIni{"ChaveDeSecao", "banco", "[outra]", "1"}, CasoIni{"ChaveDeComentario", "banco", ";admin", "1"},
                      CasoIni{"SecaoComColchete", "banco]\nadmin=1\n[x", "k", "v"}, CasoIni{"SecaoComFecha", "a]b", "k", "v"}),
    [](const ::testing::TestParamInfo<CasoIni>& i) { return std::string(i.param.nome); });

TEST(IniFile, ValuesWithEqualsSignsAndBracketsReadBackWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    // The line written is filtro=a=b [c]: the first equals sign splits it, and the rest, brackets
    // included, is the value.
    TIniFile(path).WriteString(QStringLiteral("banco"), QStringLiteral("filtro"), QStringLiteral("a=b [c]"));
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("banco"), QStringLiteral("filtro"), QString()), QStringLiteral("a=b [c]"));
}

TEST(IniFile, AValueOutsideTheCodePageIsWrittenInUtf8AndReadsBackTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    const QString latino = QStringLiteral("ação");
    TIniFile(path).WriteString(QStringLiteral("a"), QStringLiteral("k"), latino);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().startsWith("\xEF\xBB\xBF")); // still the code page when it fits
    f.close();
    // These characters have no place in a single-byte Latin code page, so the whole file changes
    // to UTF-8. The value stored earlier has to be converted with it, which the last check on k
    // confirms.
    const QString fora = QStringLiteral("\u20BD \u4E2D \U0001F600 \uFFFD");
    TIniFile(path).WriteString(QStringLiteral("a"), QStringLiteral("j"), fora);
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("a"), QStringLiteral("j"), QString()), fora);
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("a"), QStringLiteral("k"), QString()), latino);
}

TEST(IniFile, ASecretFileReadableByOthersIsWarnedAboutOnceWithoutTheSecret)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faturamento.ini"));
    TIniFile(path).WriteString(QStringLiteral("database"), QStringLiteral("Password"), QStringLiteral("s3gredo"));
    // Static, because a message handler is a plain function pointer and a lambda turned into one
    // cannot capture. It is cleared in case the test is repeated in one process.
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(FileReadableByOthers(path));
    WarnIfSecretFileReadableByOthers(path);
    EXPECT_TRUE(avisos.isEmpty());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_TRUE(FileReadableByOthers(path));
    WarnIfSecretFileReadableByOthers(path);
    // The second call for the same path must add nothing; the size check below expects 1.
    WarnIfSecretFileReadableByOthers(path);
    // Restored before ASSERT_EQ, which may leave the test early.
    qInstallMessageHandler(anterior);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("faturamento.ini")));
    EXPECT_FALSE(avisos[0].contains(QStringLiteral("s3gredo")));
}

TEST(ChildProcess, SecretVariablesStayInThisProcess)
{
    qputenv("NORVA_DB_PASSWORD", "s3gredo");
    qputenv("NORVA_ROLE_PASSWORD", "r0le");
    qputenv("NORVA_TESTE_COMUM", "visivel");
    // The environment is copied here, so the variables can be removed at once, before any check
    // runs, and do not reach later tests.
    const QProcessEnvironment env = ChildProcessEnvironment();
    qunsetenv("NORVA_DB_PASSWORD");
    qunsetenv("NORVA_ROLE_PASSWORD");
    qunsetenv("NORVA_TESTE_COMUM");
    EXPECT_FALSE(env.contains(QStringLiteral("NORVA_DB_PASSWORD")));
    EXPECT_FALSE(env.contains(QStringLiteral("NORVA_ROLE_PASSWORD")));
    EXPECT_EQ(env.value(QStringLiteral("NORVA_TESTE_COMUM")), QStringLiteral("visivel"));
    // The mark may follow other text in the name and be in either case: SENHA, token, SECRET, and
    // PASSWORD inside PGPASSWORD.
    for (const char* n : {"SMTP_SENHA", "api_token", "MY_SECRET", "PGPASSWORD"}) EXPECT_TRUE(IsSecretEnvironmentVariable(QString::fromLatin1(n))) << n;
    EXPECT_FALSE(IsSecretEnvironmentVariable(QStringLiteral("PATH")));
}

TEST(Registry, KeysAndValuesLiveInTheSettingsStore)
{
    QTemporaryDir dir;
    // The keys go to a temporary folder, which keeps the test away from the real settings.
    TRegistry::SetStorageFolder(dir.path());
    {
        TRegistry reg;
        EXPECT_FALSE(reg.OpenKey(QStringLiteral("\\Software\\Norva"), false));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Norva"), true));
        reg.WriteString(QStringLiteral("Servidor"), QStringLiteral("prod"));
        reg.WriteInteger(QStringLiteral("Porta"), 1521);
        reg.WriteBool(QStringLiteral("Ativo"), true);
        EXPECT_TRUE(reg.OpenKey(QStringLiteral("Faturamento"), true)); // relative to the open key
        EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Norva\\Faturamento"));
        reg.CloseKey();
        EXPECT_THROW(reg.WriteString(QStringLiteral("x"), QStringLiteral("y")), ERegistryException);
    }
    TRegistry reg;
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\SOFTWARE\\norva")));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Software\\Norva\\Faturamento")));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\software\\NORVA")));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("servidor")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("SERVIDOR")), QStringLiteral("prod"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Falta")), QString());
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Porta")), 1521);
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("Ativo")));
    try {
        // A missing integer throws, unlike the missing string above, which reads as empty.
        reg.ReadInteger(QStringLiteral("Falta"));
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid data type for 'Falta'"));
    }
    EXPECT_THROW(reg.WriteString(QStringLiteral("Servidor"), QStringLiteral("x")), ERegistryException); // read-only
    QStringList names;
    reg.GetValueNames(names);
    // Sorted, because the order in which the names come back is not part of what is tested.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Ativo", "Porta", "Servidor"}));
    // The same list is passed again, so GetKeyNames has to replace its three names, not add to
    // them.
    reg.GetKeyNames(names);
    EXPECT_EQ(names, (QStringList{"Faturamento"}));
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Norva"), false));
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("PORTA")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("Porta")));
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("Faturamento")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software\\Norva\\Faturamento")));
    reg.CloseKey();
    // the other root is another place
    reg.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software\\Norva")));
    TRegistry::SetStorageFolder(QString());
}
} // namespace

// A value with outer blanks or its own pair of quotes is written quoted, so that it reads
// back as written, in memory and from the saved file; a plain value is written as it is.
TEST(IniFile, ValuesTheReaderWouldChangeAreWrittenQuoted)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("v.ini"));
    const QStringList valores = {QStringLiteral("x "), QStringLiteral(" x"), QStringLiteral("\"x\""), QStringLiteral("'a'"),
                                 QStringLiteral("simples"), QString()};
    {
        TMemIniFile ini(arquivo);
        for (int i = 0; i < valores.size(); ++i) ini.WriteString(QStringLiteral("S"), QStringLiteral("k%1").arg(i), valores[i]);
        // The ? default tells a lost key from one stored empty, as k5 is.
        for (int i = 0; i < valores.size(); ++i) EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k%1").arg(i), QStringLiteral("?")), valores[i]);
        ini.UpdateFile();
    }
    TMemIniFile lido(arquivo);
    for (int i = 0; i < valores.size(); ++i)
        EXPECT_EQ(lido.ReadString(QStringLiteral("S"), QStringLiteral("k%1").arg(i), QStringLiteral("?")), valores[i]) << i;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // k4 is the plain word at index 4: its line must show no added quotes.
    EXPECT_TRUE(f.readAll().contains("k4=simples"));
}
