/*
 * Checks how the host turns its command line, ini file and environment into options, and how it
 * opens the demo database and prepares it for the module. The session tests work on a database in
 * a temporary folder: OpenHostConnection comes first, then a hand-over or set-up call, then
 * queries through a TDatabase that is lent the connection and found by its name. The set-up calls
 * report to the module through environment variables as well as table rows. Those variables belong
 * to the whole process, so tests clear the ones they depend on before starting and the ones they
 * set when done.
 */
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Puts a program name in front, as a real argument list has, so Args({"--server"}) gives two
// strings and the option is the second.
QStringList Args(std::initializer_list<const char*> a)
{
    QStringList l{QStringLiteral("norva_host")};
    for (const char* s : a) l << QString::fromUtf8(s);
    return l;
}

// Language is 2 in the file and 3 on the command line, so 3 wins; company is given in the file
// alone, so its 3 stands. The driver name also comes out in capitals, odbc becoming ODBC.
TEST(HostOptions, CommandLineOverridesTheIniAndThePasswordNeverComesFromIt)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("host.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[database]\ndriver=odbc\nserver=NORVA_PROD\nuser=faturista\npassword=segredo\n[session]\nlanguage=2\ncompany=3\n");
    f.close();
    // Owner-only access is a precondition here: with a password in it, a file that the group or
    // others can read is refused.
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A password in the environment beats the file's, so one left in the shell running the tests
    // would hide the value being checked.
    qunsetenv("NORVA_DB_PASSWORD");
    HostOptions o = ParseHostOptions(Args({"--config", ini.toUtf8().constData(), "--language", "3", "--non-modal"}), QString());
    EXPECT_EQ(o.driver, QStringLiteral("ODBC"));
    EXPECT_EQ(o.server, QStringLiteral("NORVA_PROD"));
    EXPECT_EQ(o.user, QStringLiteral("faturista"));
    EXPECT_EQ(o.password, QStringLiteral("segredo"));
    EXPECT_EQ(o.language, 3);
    EXPECT_EQ(o.company, 3);
    EXPECT_FALSE(o.modal);

    // Same file, now with the variable set: the environment's password replaces the one in the
    // ini.
    qputenv("NORVA_DB_PASSWORD", "do-ambiente");
    EXPECT_EQ(ParseHostOptions(Args({"--config", ini.toUtf8().constData()}), QString()).password, QStringLiteral("do-ambiente"));
    qunsetenv("NORVA_DB_PASSWORD");
}

// An ini file others can read gives no password, as ssh takes no key others can read: the
// host stops naming the file and the remedy; without a password in it, or with the
// environment's, the file is read as before.
TEST(HostOptions, APasswordInAnIniFileOthersCanReadIsRefused)
{
    QTemporaryDir dir;
    qunsetenv("NORVA_DB_PASSWORD");
    // Writes a file and then sets its permissions. It returns a path, so it uses EXPECT rather
    // than ASSERT, which needs a function returning void. Owner write stays on in the permissions
    // passed, which lets the second pass of the loop reopen and truncate the same file.
    const auto escreve = [&](const char* nome, const QByteArray& texto, QFileDevice::Permissions p) {
        const QString ini = dir.filePath(QLatin1String(nome));
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        f.close();
        EXPECT_TRUE(f.setPermissions(p));
        return ini;
    };
    const QFileDevice::Permissions dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Group read and other read are tried one at a time, because either bit alone must be enough
    // for a refusal.
    for (const QFileDevice::Permissions p : {dono | QFileDevice::ReadGroup, dono | QFileDevice::ReadOther}) {
        const QString ini = escreve("aberto.ini", "[database]\nserver=NORVA_PROD\npassword=segredo\n", p);
        try {
            ParseHostOptions(Args({"--config", ini.toUtf8().constData()}), QString());
            ADD_FAILURE() << "the password was read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("pode ser lido por outros usuários; ela não foi lida"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("chmod 600"))) << e.Message().toStdString();
            // The message may end up on a screen or in a log, so it must not repeat the password
            // it declined.
            EXPECT_FALSE(e.Message().contains(QStringLiteral("segredo")));
        }
        // The permissions have not changed; the file is accepted because the password now comes
        // from elsewhere.
        qputenv("NORVA_DB_PASSWORD", "do-ambiente");
        EXPECT_EQ(ParseHostOptions(Args({"--config", ini.toUtf8().constData()}), QString()).password, QStringLiteral("do-ambiente"));
        qunsetenv("NORVA_DB_PASSWORD");
    }
    // Others may read this file too, but it holds no password, so its server name is taken as
    // usual.
    const QString semSenha = escreve("sem-senha.ini", "[database]\nserver=NORVA_PROD\n", dono | QFileDevice::ReadOther);
    EXPECT_EQ(ParseHostOptions(Args({"--config", semSenha.toUtf8().constData()}), QString()).server, QStringLiteral("NORVA_PROD"));
}

TEST(HostOptions, BadOptionsAreRefusedWithTheirReason)
{
    // Pairs an argument list with a fragment of the message it must produce. Some break a single
    // value, such as 9 for a language that is 1, 2 or 3; the --tour one is valid by itself and
    // fails because a driver and server are named along with it.
    const std::pair<std::initializer_list<const char*>, const char*> cases[] = {
        {{"--password", "x"}, "not taken from the command line"},
        {{"--language", "9"}, "1, 2 or 3"},
        {{"--port", "abc"}, "whole number"},
        {{"--server"}, "needs a value"},
        {{"--frobnicate"}, "Unknown option"},
        {{"--config", "/nao/existe.ini"}, "does not exist"},
        {{"--driver", "ODBC", "--server", "NORVA", "--tour", "/tmp/fotos"}, "embedded demo database only"},
        {{"--keys", "1,dois"}, "takes a number"},
        {{"--current-return", "x"}, "takes a number"},
        {{"--screen", "estoque"}, "faturamento or notas-entrada"},
    };
    // Parsing must throw EConvertError in particular. Another exception type is not caught here
    // and fails the test when it reaches the framework.
    for (const auto& [args, reason] : cases) {
        try {
            ParseHostOptions(Args(args), QString());
            ADD_FAILURE() << "accepted " << reason;
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(reason))) << e.what();
        }
    }
}

// With no option the billing screen is chosen. The name is matched without regard to case and
// stored in small letters, so Notas-Entrada becomes notas-entrada.
TEST(HostOptions, TheScreenIsTheBillingOneUnlessThePurchaseBrowserIsAskedFor)
{
    EXPECT_EQ(ParseHostOptions(Args({}), QString()).screen, QStringLiteral("faturamento"));
    EXPECT_EQ(ParseHostOptions(Args({"--screen", "Notas-Entrada"}), QString()).screen, QStringLiteral("notas-entrada"));
}

TEST(HostOptions, APrintCallCarriesItsSelectionContextAndPort)
{
    // The key list has a blank after its first comma on purpose: "3, 7,9" must still give the
    // three numbers 3, 7 and 9.
    const HostOptions o = ParseHostOptions(Args({"--print", "ex_impressao_nota_devolucao_merovin", "--keys", "3, 7,9", "--property", "55",
                                                 "--current-return", "7", "--printer-port", "LPT2"}),
                                           QString());
    EXPECT_EQ(o.printExport, QStringLiteral("ex_impressao_nota_devolucao_merovin"));
    EXPECT_EQ(o.printKeys, (QList<double>{3, 7, 9}));
    EXPECT_EQ(o.printProperty, 55);
    EXPECT_EQ(o.printCurrentReturn, 7);
    EXPECT_EQ(o.printerPort, QStringLiteral("LPT2"));
    // Only the export is named, which shows the defaults: no keys, property -1 and port LPT1.
    const HostOptions d = ParseHostOptions(Args({"--print", "x"}), QString());
    EXPECT_TRUE(d.printKeys.isEmpty());
    EXPECT_EQ(d.printProperty, -1);
    EXPECT_EQ(d.printerPort, QStringLiteral("LPT1"));
}

TEST(HostSession, HandOverRowsReplaceTheOldOnesAndLeaveThePasswordOut)
{
    QTemporaryDir dir;
    HostOptions o;
    // With no driver chosen, the server is the path of the demo database file, which keeps it
    // inside the temporary folder.
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    o.language = 2;
    o.company = 4;
    o.password = QStringLiteral("");
    TDbHandle conn = OpenHostConnection(o);
    WriteHandOverRows(conn, o);
    WriteHandOverRows(conn, o); // a second run must not pile rows up

    TDatabase check(QStringLiteral("Check_Base"));
    // The query reaches the connection through the database's name, so both must use the same one
    // and the handle must be set before Open.
    check.Handle(conn);
    TQuery q(QStringLiteral("Check_Base"));
    q.SQL.Add(QStringLiteral("select name, c_value from norva.norva_session order by n_value"));
    q.Open();
    QStringList lines;
    for (q.First(); !q.Eof(); q.Next())
        lines << q.FieldByName(QStringLiteral("name")).AsString() + QLatin1Char('=') + q.FieldByName(QStringLiteral("c_value")).AsString();
    // The whole list is compared, so a duplicate left by the second write, or an extra row such as
    // one for the password, would fail it. The order comes from n_value.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("*BDE*SERVER NAME=") + o.server, QStringLiteral("*BDE*USER NAME=NORVA"),
                                  QStringLiteral("*BDE*LANGUAGE=2"), QStringLiteral("*BDE*DEFAULT COMPANY=4")}));
    // Detaches the borrowed connection before the database object and the handle go out of scope.
    check.Handle(nullptr);
}

// The default demo (no --server): the module's own connections (its integration log, its
// own transactions) open from the hand-over's "SERVER NAME", which must name the file the
// host opened, not be left out.
TEST(HostSession, TheDefaultDemoHandsOverTheFileItOpened)
{
    // The default demo is created under the user's data folder, so XDG_DATA_HOME is pointed at a
    // temporary one to leave the real demo alone.
    QTemporaryDir dir;
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    // Puts the variable back on every way out, including the early return of a failed ASSERT. A
    // null array means it was not set before and is unset again; an empty one that is not null is
    // restored as empty.
    struct Volta {
        QByteArray v;
        ~Volta() { v.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", v); }
    } volta{antes};
    HostOptions o;
    o.user = QStringLiteral("NORVA");
    // No server was given, so the call itself has to write the path it opened into o.server. The
    // hand-over rows below are made from that field, which is why they come after.
    TDbHandle conn = OpenHostConnection(o);
    ASSERT_TRUE(o.server.startsWith(dir.path())) << o.server.toStdString();
    WriteHandOverRows(conn, o);

    TDatabase check(QStringLiteral("Check_Base"));
    check.Handle(conn);
    TQuery q(QStringLiteral("Check_Base"));
    // The asterisks are part of the stored name, not wildcards; in the LIKE further down only the
    // percent sign is one.
    q.SQL.Add(QStringLiteral("select c_value from norva.norva_session where name = '*BDE*SERVER NAME'"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    const QString handed = q.Fields[0].AsString();
    q.Close();
    check.Handle(nullptr);
    // A second connection from the handed name reaches the same demo: the rows are there.
    TDbHandle second = conn->CreateSibling();
    // Connects with nothing but the handed name and the user, as a separate opening would. If the
    // name led to another database, the rows just written would not be found there.
    TConnectParams p;
    p.ServerName = handed;
    p.UserName = o.user;
    second->Connect(p);
    TDatabase other(QStringLiteral("Check_Other"));
    other.Handle(second);
    TQuery n(QStringLiteral("Check_Other"));
    n.SQL.Add(QStringLiteral("select count(*) from norva.norva_session where name like '*BDE*%'"));
    n.Open();
    EXPECT_GT(n.Fields[0].AsInteger(), 0) << handed.toStdString();
    n.Close();
    other.Handle(nullptr);
}

TEST(HostSession, AMissingModuleIsReportedWithItsPath)
{
    try {
        // The library is loaded in the constructor, so a wrong path throws here and FAIL is
        // reached only when nothing was thrown.
        ModuleLibrary lib(QStringLiteral("/nao/existe/libfaturamento.so"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("/nao/existe/libfaturamento.so"))) << e.what();
    }
}

} // namespace

// The demo's first run writes its ports file beside the demo database, every port on the
// preview, and the module is pointed at it; a file of the user's own is never replaced.
TEST(HostSession, TheDemoGetsItsPrinterPortsFileOnceAndKeepsTheUsersOwn)
{
    // A value already set takes precedence over the demo's own file, as the last part of this test
    // shows, so it must be cleared first.
    qunsetenv("NF_PRINT_PORTS");
    QTemporaryDir dir;
    HostOptions o;
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    const QString ini = dir.filePath(QStringLiteral("impressoras.ini"));
    // Opening the demo is enough to create the file and set the variable; no separate call is made
    // up to here.
    EXPECT_EQ(qEnvironmentVariable("NF_PRINT_PORTS"), ini);
    QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Portas/PRN")).toString(), QStringLiteral("preview:"));
    EXPECT_EQ(s.value(QStringLiteral("Impressoras/Previa")).toString(), QStringLiteral("Visualização"));

    // A file an earlier demo wrote, without the preview printer, gets it; once.
    {
        // The inner block closes the file, and so flushes it, before PrepareDemoPrinterPorts reads
        // it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("; The demo's printer ports: every form shows in the print preview window.\n[Portas]\nPRN=preview:\n");
    }
    qunsetenv("NF_PRINT_PORTS");
    PrepareDemoPrinterPorts(dir.path());
    // Repeated on purpose: the first call adds the missing section, the second must find it there
    // and add nothing.
    PrepareDemoPrinterPorts(dir.path());
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        // Counted in the raw text because QSettings merges sections of the same name, which would
        // hide a second copy.
        EXPECT_EQ(texto.count("[Impressoras]"), 1) << texto.toStdString();
        EXPECT_TRUE(texto.contains("PRN=preview:"));
        EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Impressoras/Previa")).toString(), QStringLiteral("Visualização"));
    }

    {
        // A port sent to a real queue makes this the user's own file. It also lacks the preview
        // printer, yet it must come back byte for byte, while its path is still returned.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Portas]\nPRN=queue:EPSON\n");
    }
    qunsetenv("NF_PRINT_PORTS");
    EXPECT_EQ(PrepareDemoPrinterPorts(dir.path()), ini);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Portas]\nPRN=queue:EPSON\n"));

    // When the variable names a file already, that path is returned as it is and nothing is
    // written to the folder passed in.
    qputenv("NF_PRINT_PORTS", "/etc/norva/impressoras.ini");
    EXPECT_EQ(PrepareDemoPrinterPorts(dir.filePath(QStringLiteral("outra"))), QStringLiteral("/etc/norva/impressoras.ini"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outra/impressoras.ini"))));
    qunsetenv("NF_PRINT_PORTS");
}

// The demo's NF-e set-up: the settings file the demo's script wrote names the certificate,
// its password and the stand-in's servers file; the companies' e-document parameters take
// the first two, the component's ini in that folder the last, and the values the demo
// data leaves blank for an issued note are filled without replacing any already there.
TEST(HostSession, TheDemoNFeSetUpPointsTheCompaniesAtTheCertificateAndTheStandIn)
{
    qunsetenv("NF_PRINT_PORTS");
    qunsetenv("NF_DEMO_NFE");
    QTemporaryDir dir;
    HostOptions o;
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    const QString ini = dir.filePath(QStringLiteral("sefaz/demo.ini"));
    // At this point neither the file nor its folder exists, and the set-up must throw instead of
    // going on with empty values.
    EXPECT_THROW(PrepareDemoNFe(conn, ini), Exception) << "no settings file";
    QDir().mkpath(dir.filePath(QStringLiteral("sefaz")));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the paths of the certificate and the servers file are written; neither file is
        // created, so the set-up has to pass the names on without opening them.
        f.write(("[Certificado]\nArquivo=" + dir.filePath(QStringLiteral("sefaz/a1.pfx")) + "\nSenha=s3gr3d0\n[Sefaz]\nServidores=" +
                 dir.filePath(QStringLiteral("sefaz/servidores.ini")) + "\n").toUtf8());
    }
    TDatabase check(QStringLiteral("Check_Base"));
    check.Handle(conn);
    {
        TQuery u(QStringLiteral("Check_Base"));
        // Gives one company a tax regime before the set-up runs. Afterwards the first row must
        // have had its blank filled with 3, while the second keeps this 1.
        u.SQL.Add(QStringLiteral("update norva_ven.parametros set regime_tributario = 1 where codigo_empresa = 2"));
        u.ExecSQL();
    }
    PrepareDemoNFe(conn, ini);
    TQuery q(QStringLiteral("Check_Base"));
    // Joins the two parameter tables by company, as the certificate fields are in one and the
    // regime in the other; the ordering fixes which company each row below stands for.
    q.SQL.Add(QStringLiteral("select n.caminho_certificado, n.senha_certificado, n.versao_procedimento, v.regime_tributario "
                             "from norva_nfe.parametros n, norva_ven.parametros v where v.codigo_empresa = n.codigo_empresa "
                             "order by n.codigo_empresa"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Fields[0].AsString(), dir.filePath(QStringLiteral("sefaz/a1.pfx")));
    EXPECT_EQ(q.Fields[1].AsString(), QStringLiteral("s3gr3d0"));
    EXPECT_FALSE(q.Fields[2].AsString().isEmpty());
    EXPECT_EQ(q.Fields[3].AsInteger(), 3);
    q.Next();
    EXPECT_EQ(q.Fields[3].AsInteger(), 1) << "a regime already there stays";
    check.Handle(nullptr);
    // The variable names the folder of the settings file, and nfeConfig.ini is written in that
    // same folder.
    EXPECT_EQ(qEnvironmentVariable("NF_EDOC_CONFIG_DIR"), dir.filePath(QStringLiteral("sefaz")));
    QSettings nfe(dir.filePath(QStringLiteral("sefaz/nfeConfig.ini")), QSettings::IniFormat);
    EXPECT_EQ(nfe.value(QStringLiteral("NFe/ArquivoServidoresHom")).toString(), dir.filePath(QStringLiteral("sefaz/servidores.ini")));
    EXPECT_EQ(nfe.value(QStringLiteral("NFe/Ambiente")).toString(), QStringLiteral("1"));
    // Read as plain bytes so that the search covers the whole file, whatever key the password
    // might have been put under.
    QFile escrito(dir.filePath(QStringLiteral("sefaz/nfeConfig.ini")));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_FALSE(escrito.readAll().contains("s3gr3d0")) << "the password stays out of the component's file";
    qunsetenv("NF_EDOC_CONFIG_DIR");
    qunsetenv("NF_PRINT_PORTS");
}

// The demo's webhook: the registry row of the webhook API gets the receiver's address and
// the module trusts its certificate, joined with an authority file the user already named;
// a settings file without an HTTPS address or a certificate is refused.
TEST(HostSession, TheDemoWebhookSetUpPointsTheRegistryAtTheReceiverAndTrustsItsCertificate)
{
    qunsetenv("NF_PRINT_PORTS");
    qunsetenv("NF_DEMO_NFE");
    // With this variable set, opening the demo would run the webhook set-up by itself, and the
    // check for an address that is still blank would fail.
    qunsetenv("NF_DEMO_WEBHOOK");
    QTemporaryDir dir;
    HostOptions o;
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    const QString ini = dir.filePath(QStringLiteral("webhook.ini"));
    EXPECT_THROW(PrepareDemoWebhook(conn, ini), Exception) << "no settings file";
    // The file closes when the lambda returns, so its text is on disk for the next call. A failed
    // ASSERT leaves only the lambda, not the test.
    auto escreve = [](const QString& nome, const QByteArray& texto) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    const QString certificado = dir.filePath(QStringLiteral("servidor.crt"));
    // The word inside marks which file the text came from, so that the joined file can be searched
    // for both.
    escreve(certificado, "-----BEGIN CERTIFICATE-----\nWEBHOOK\n-----END CERTIFICATE-----\n");
    const QString proprio = dir.filePath(QStringLiteral("proprio.pem"));
    escreve(proprio, "-----BEGIN CERTIFICATE-----\nPROPRIO\n-----END CERTIFICATE-----\n");

    // Reads the address afresh through a short-lived database. It tells a missing row from a blank
    // address, and since it captures conn by reference it follows the reopening further down.
    auto urlDoWebhook = [&] {
        TDatabase check(QStringLiteral("Check_Base"));
        check.Handle(conn);
        TQuery q(QStringLiteral("Check_Base"));
        q.SQL.Add(QStringLiteral("select url from norva_mat.integracao_api where nome = 'VantorelWebhooks'"));
        q.Open();
        const QString url = q.IsEmpty() ? QStringLiteral("<no row>") : q.Fields[0].AsString();
        check.Handle(nullptr);
        return url;
    };
    EXPECT_EQ(urlDoWebhook(), QString()) << "the demo's webhook API has no address until the receiver runs";

    // The two refused files differ in what is wrong: this one has a certificate but a plain HTTP
    // address, the next has HTTPS but no certificate.
    escreve(ini, ("[Webhook]\nEndereco=http://127.0.0.1:9\nCertificado=" + certificado + "\n").toUtf8());
    EXPECT_THROW(PrepareDemoWebhook(conn, ini), Exception) << "plain HTTP";
    escreve(ini, "[Webhook]\nEndereco=https://127.0.0.1:9\nCertificado=\n");
    EXPECT_THROW(PrepareDemoWebhook(conn, ini), Exception) << "no certificate";
    // Neither refusal may leave a half-done change, so the address is still blank.
    EXPECT_EQ(urlDoWebhook(), QString());

    escreve(ini, ("[Webhook]\nEndereco=https://127.0.0.1:4433\nCertificado=" + certificado + "\n").toUtf8());
    // With no authority file of the user's, the variable can name the receiver's certificate
    // directly; the case after it starts from a file already named.
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    PrepareDemoWebhook(conn, ini);
    EXPECT_EQ(urlDoWebhook(), QStringLiteral("https://127.0.0.1:4433"));
    EXPECT_EQ(qEnvironmentVariable("NORVA_INTEGRACOES_CAFILE"), certificado);

    qputenv("NORVA_INTEGRACOES_CAFILE", QFile::encodeName(proprio));
    PrepareDemoWebhook(conn, ini);
    const QString juntas = qEnvironmentVariable("NORVA_INTEGRACOES_CAFILE");
    // The joined text goes to a new file and the variable moves to it; were it still the old path,
    // the user's own file would have been the one changed.
    EXPECT_NE(juntas, proprio);
    QFile j(juntas);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    const QByteArray texto = j.readAll();
    EXPECT_TRUE(texto.contains("PROPRIO") && texto.contains("WEBHOOK")) << texto.toStdString();

    // Through the host's own opening of the demo, as the demo's script leaves it.
    qputenv("NORVA_INTEGRACOES_CAFILE", QByteArray());
    escreve(ini, ("[Webhook]\nEndereco=https://127.0.0.1:5544\nCertificado=" + certificado + "\n").toUtf8());
    // OpenHostConnection reads this variable and runs the set-up itself. The port goes from 4433
    // to 5544, so a match cannot be left over from the earlier call.
    qputenv("NF_DEMO_WEBHOOK", QFile::encodeName(ini));
    conn = OpenHostConnection(o);
    EXPECT_EQ(urlDoWebhook(), QStringLiteral("https://127.0.0.1:5544"));
    qunsetenv("NF_DEMO_WEBHOOK");
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    qunsetenv("NF_PRINT_PORTS");
}

// The demo's e-document manager: the demo companies' manager settings get the stand-in's
// HTTPS address and the login of its credentials file, the module trusts its certificate and
// asks it for the stored documents; a settings file that is not HTTPS, or names no login,
// changes nothing.
TEST(HostSession, TheDemoManagerSetUpPointsTheCompaniesAtTheStandInOverHttpsOnly)
{
    qunsetenv("NF_PRINT_PORTS");
    qunsetenv("NF_DEMO_NFE");
    qunsetenv("NF_DEMO_WEBHOOK");
    qunsetenv("NF_DEMO_MANAGER");
    // These two are set by the set-up, so they start empty: a value found after the refused files
    // would then have come from one of them.
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    qunsetenv("NORVA_ARMAZENAMENTO_XML");
    QTemporaryDir dir;
    HostOptions o;
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    auto escreve = [](const QString& nome, const QByteArray& texto) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    // Joins five columns into one string for each distinct combination. Companies with equal
    // settings collapse to a single line, and any difference between them shows as a second.
    auto configuracao = [&] {
        TDatabase check(QStringLiteral("Check_Base"));
        check.Handle(conn);
        TQuery q(QStringLiteral("Check_Base"));
        q.SQL.Add(QStringLiteral("select distinct xml_host || '|' || xml_porta || '|' || xml_grupo || '|' || xml_usuario || '|' || xml_senha "
                                 "from norva_nfe.parametros"));
        q.Open();
        QStringList v;
        for (; !q.Eof(); q.Next()) v << q.Fields[0].AsString();
        check.Handle(nullptr);
        return v.join(QLatin1Char('\n'));
    };
    // Taken before the first attempt, to compare with the state after all the refusals.
    const QString antes = configuracao();
    const QString ini = dir.filePath(QStringLiteral("manager.ini"));
    const QString credenciais = dir.filePath(QStringLiteral("credenciais.ini"));
    const QString certificado = dir.filePath(QStringLiteral("servidor.crt"));
    escreve(certificado, "-----BEGIN CERTIFICATE-----\nMANAGER\n-----END CERTIFICATE-----\n");
    // The login is kept in its own file, which the settings file only points to, so either can be
    // missing or incomplete separately.
    escreve(credenciais, "[Manager]\nGrupo=DEMO\nUsuario=compras\nSenha=s3gr3d0\n");
    EXPECT_THROW(PrepareDemoManager(conn, ini), Exception) << "no settings file";
    // The three values go in with one arg call, which replaces the markers in a single pass; a
    // percent sign in a temporary path is not taken for another marker.
    const auto arquivo = [&](const char* host, const QString& cred) {
        return QStringLiteral("[Manager]\nHost=%1\nPorta=4433\nCertificado=%2\nCredenciais=%3\nArmazenamento=https://127.0.0.1:4433\n")
            .arg(QLatin1String(host), certificado, cred)
            .toUtf8();
    };
    // From here each attempt spoils one thing and keeps the rest valid: the address scheme, then
    // the credentials path, then the password in the credentials.
    escreve(ini, arquivo("http://127.0.0.1", credenciais));
    EXPECT_THROW(PrepareDemoManager(conn, ini), Exception) << "plain HTTP";
    escreve(ini, arquivo("https://127.0.0.1", dir.filePath(QStringLiteral("nenhum.ini"))));
    EXPECT_THROW(PrepareDemoManager(conn, ini), Exception) << "no credentials file";
    escreve(dir.filePath(QStringLiteral("sem_senha.ini")), "[Manager]\nGrupo=DEMO\nUsuario=compras\n");
    escreve(ini, arquivo("https://127.0.0.1", dir.filePath(QStringLiteral("sem_senha.ini"))));
    EXPECT_THROW(PrepareDemoManager(conn, ini), Exception) << "no password";
    // The checks must all come before the first write: after four refusals the tables match the
    // snapshot and the storage variable is still empty.
    EXPECT_EQ(configuracao(), antes);
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("NORVA_ARMAZENAMENTO_XML"));

    // Through the host's own opening of the demo, as the demo's script leaves it.
    escreve(ini, arquivo("https://127.0.0.1", credenciais));
    // The same database file is reopened, now with the variable set, so the set-up runs as part of
    // the opening.
    qputenv("NF_DEMO_MANAGER", QFile::encodeName(ini));
    conn = OpenHostConnection(o);
    // One line in the result means that the companies all got the same address, port, group and
    // login.
    EXPECT_EQ(configuracao(), QStringLiteral("https://127.0.0.1|4433|DEMO|compras|s3gr3d0"));
    EXPECT_EQ(qEnvironmentVariable("NORVA_INTEGRACOES_CAFILE"), certificado);
    EXPECT_EQ(qEnvironmentVariable("NORVA_ARMAZENAMENTO_XML"), QStringLiteral("https://127.0.0.1:4433"));
    qunsetenv("NF_DEMO_MANAGER");
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    qunsetenv("NORVA_ARMAZENAMENTO_XML");
    qunsetenv("NF_PRINT_PORTS");
}
