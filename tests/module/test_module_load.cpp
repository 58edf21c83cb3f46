// The module as the host meets it: the built library loaded with dlopen over the
// embedded database, and the host program itself.
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/HostTour.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include "support/Paths.h"
#include <cmath>
#include <csignal>
#include <dlfcn.h>

namespace {

int SessionRows(const TDbHandle& conn)
{
    TDatabase check(QStringLiteral("Check_Base"));
    check.Handle(conn);
    TQuery q(QStringLiteral("Check_Base"));
    q.SQL.Add(QStringLiteral("select count(*) n from norva.norva_session where name like '*BDE*%'"));
    q.Open();
    const int n = q.FieldByName(QStringLiteral("n")).AsInteger();
    q.Close();
    check.Handle(nullptr);
    return n;
}

TEST(ModuleLoad, HostContractOnTheEmbeddedDatabase)
{
    QTemporaryDir dir;
    HostOptions o;
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    WriteHandOverRows(conn, o);
    ASSERT_GT(SessionRows(conn), 0);

    ModuleLibrary module(BuildPath(QStringLiteral(NF_MODULE_PATH)));
    module.DBSync(conn);
    EXPECT_EQ(SessionRows(conn), 0); // each hand-over is read once

    module.ExecutaFaturamento(false);
    QWidget* billing = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Faturamento de Saída")) billing = w;
    ASSERT_NE(billing, nullptr);
    billing->close();
    module.LibExit();
}

// The host closes the library after LibExit, but the screens the module made are still
// Qt's (the billing screen, closed, lives on, and Qt's accessibility cache is connected to
// its grids): the module stays mapped, so they still reach their code. Unmapped, the
// first call into one of them, or QApplication's teardown, ran into freed memory.
TEST(ModuleLoad, TheModuleStaysLoadedAfterTheHostClosesIt)
{
    QTemporaryDir dir;
    HostOptions o;
    o.server = dir.filePath(QStringLiteral("demo.sqlite"));
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    WriteHandOverRows(conn, o);
    const QString caminho = BuildPath(QStringLiteral(NF_MODULE_PATH));
    QWidget* billing = nullptr;
    {
        ModuleLibrary module(caminho);
        module.DBSync(conn);
        module.ExecutaFaturamento(false);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Faturamento de Saída")) billing = w;
        ASSERT_NE(billing, nullptr);
        billing->close();
        module.LibExit();
    }
    void* ainda = dlopen(caminho.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(ainda, nullptr) << "the module was unmapped while its screens live on";
    dlclose(ainda);
    // The screen the module left shown again: its events run the module's own handlers
    // (the form's, its grids' trees).
    billing->show();
    QApplication::processEvents();
    EXPECT_TRUE(billing->isVisible());
    EXPECT_EQ(billing->windowTitle(), QStringLiteral("Faturamento de Saída"));
    billing->close();
}

// The host's --print goes through the module's own export table: a name of the C
// library or of any other symbol is refused before anything is called (the plain
// symbol look-up ran abort() here and ended the host).
TEST(ModuleLoad, HostCallsOnlyThePrintExportsOfTheModulesTable)
{
    ModuleLibrary module(BuildPath(QStringLiteral(NF_MODULE_PATH)));
    for (const char* nome : {"abort", "system", "exit", "DBSync", "LibExit", "EX_IMPRESSAO_DUPLICATA_GRAMOLT"}) {
        try {
            module.CallPrintExport(QString::fromLatin1(nome));
            ADD_FAILURE() << nome << " was called";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("has no print export"))) << e.what();
        }
    }
    // A real export is reached; without the host's objects it refuses with its own error.
    try {
        module.CallPrintExport(QStringLiteral("ex_impressao_duplicata_gramolt"));
        ADD_FAILURE() << "returned without its objects";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().contains(QStringLiteral("has no print export"))) << e.what();
    }
}

// A ports file that sends LPT1 to the given file, as an installation maps a printer port.
static QString PortasParaArquivo(const QTemporaryDir& dir, const QString& saida)
{
    const QString portas = dir.filePath(QStringLiteral("impressoras.ini"));
    QFile f(portas);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write(QStringLiteral("[Portas]\nLPT1=file:%1\n").arg(saida).toUtf8());
    return portas;
}

// The printed lines of what reached a port, without the printer's control sequences.
static QStringList LinhasImpressas(const QByteArray& bytes)
{
    QString texto = QString::fromLatin1(bytes);
    // ESC and its command letter; "ESC C n" (page length) and "ESC - n" (underline) take one more.
    texto.remove(QRegularExpression(QStringLiteral("\\x1b(?:[C\\-].|.)"), QRegularExpression::DotMatchesEverythingOption));
    texto.remove(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0e-\\x1f]")));
    return texto.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]+")), Qt::SkipEmptyParts);
}

// Whether one printed line holds the given texts, in that order.
static bool TemLinha(const QStringList& linhas, std::initializer_list<const char*> textos)
{
    for (const QString& l : linhas) {
        qsizetype de = 0;
        bool todos = true;
        for (const char* t : textos) {
            de = l.indexOf(QLatin1String(t), de);
            if (de < 0) {
                todos = false;
                break;
            }
            de += qsizetype(qstrlen(t));
        }
        if (todos) return true;
    }
    return false;
}

// Starts the built host with the built module printing through an edition export, as
// `scripts/run.sh --print` does.
static void ImprimePeloHost(QProcess& host, const QString& portas, const QString& banco, const QString& exportacao, const QString& chaves)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("NF_PRINT_PORTS"), portas);
    host.setProcessEnvironment(env);
    host.start(BuildPath(QStringLiteral(NF_HOST_PATH)), {QStringLiteral("--server"), banco, QStringLiteral("--module"),
                                                         BuildPath(QStringLiteral(NF_MODULE_PATH)), QStringLiteral("--print"), exportacao,
                                                         QStringLiteral("--keys"), chaves});
}

// The host prints the demo's customer return through its export name as the caller's
// screen would: the return under key 0, a printer on a port the ports file sends to a
// file. The return is numbered with its incoming invoice's number and marked printed.
TEST(ModuleLoad, TheHostPrintsTheDemoReturnOnItsFormToAFilePort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saida = dir.filePath(QStringLiteral("devolucao.prn"));
    const QString portas = PortasParaArquivo(dir, saida);
    ASSERT_FALSE(portas.isEmpty());
    // The demo as it stands holds every row the return's statements read: its entry item
    // and nature, the returned invoice's item with its weight, the product's ICMS group.
    const QString banco = dir.filePath(QStringLiteral("demo.sqlite"));
    QProcess host;
    ImprimePeloHost(host, portas, banco, QStringLiteral("ex_impressao_nota_devolucao_merovin_tresova"), QStringLiteral("1"));
    ASSERT_TRUE(host.waitForFinished(60000)) << "the host did not finish";
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing reached the port";
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("004113")) << "the form number";
    EXPECT_TRUE(bytes.contains("NOTA FISCAL Nro. 1500"));
    const QStringList linhas = LinhasImpressas(bytes);
    EXPECT_TRUE(TemLinha(linhas, {"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", "1201"})) << "the nature and its CFOP";
    EXPECT_TRUE(TemLinha(linhas, {"101 - SUPERMERCADO BOA COMPRA LTDA", "33.666.999/0001-27"})) << "the customer's CNPJ";
    EXPECT_TRUE(TemLinha(linhas, {"AVENIDA PRESIDENTE VARGAS", "JARDIM CALIFORNIA", "14026-000"})) << "the customer's address";
    EXPECT_TRUE(TemLinha(linhas, {"RIBEIRAO PRETO", "SP", "110111222113"})) << "the customer's city, state and IE";
    EXPECT_TRUE(TemLinha(linhas, {"10010", "PICANHA BOVINA RESFRIADA", "KG", "8,147", "62,90", "512,45"})) << "the item line";

    HostOptions o;
    o.server = banco;
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    TDatabase check(QStringLiteral("Check_Base"));
    check.Handle(conn);
    TQuery q(QStringLiteral("Check_Base"));
    q.SQL.Add(QStringLiteral("select situacao, numero_nota_entrada from norva_ven.devolucao_cliente where id_devolucao_cliente = 1"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("situacao")).AsString(), QStringLiteral("I"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("numero_nota_entrada")).AsInteger(), 4113);
    q.Close();
    check.Handle(nullptr);
}

// The host prints a loose invoice of the demo customer (keyed by hand, with two titles)
// on the Tresova form through its export name, to a port the ports file sends to a file:
// the invoice is marked printed, its titles take its number before their instalment and
// the company's last form number becomes it.
TEST(ModuleLoad, TheHostPrintsTheDemoLooseInvoiceOnItsFormToAFilePort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saida = dir.filePath(QStringLiteral("avulsa.prn"));
    const QString portas = PortasParaArquivo(dir, saida);
    ASSERT_FALSE(portas.isEmpty());
    // The demo holds a loose invoice of its customer (5900, keyed by hand with two items,
    // two titles and its tax line): the host prints it as the demo database stands.
    const QString banco = dir.filePath(QStringLiteral("demo.sqlite"));
    QProcess host;
    ImprimePeloHost(host, portas, banco, QStringLiteral("ex_impressao_nota_avulsa_merovin_tresova"), QStringLiteral("5900"));
    ASSERT_TRUE(host.waitForFinished(60000)) << "the host did not finish";
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing reached the port";
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("002501")) << "the form number";
    EXPECT_TRUE(bytes.contains("AV-02")) << "the titles as keyed";
    EXPECT_TRUE(bytes.contains("NOTA AVULSA DE BALCAO"));
    const QStringList linhas = LinhasImpressas(bytes);
    EXPECT_TRUE(TemLinha(linhas, {"VENDA DE PRODUCAO DO ESTABELECIMENTO", "5.101"})) << "the nature and its CFOP";
    EXPECT_FALSE(bytes.contains("5..101"));
    EXPECT_TRUE(TemLinha(linhas, {"101 - SUPERMERCADO BOA COMPRA LTDA", "33.666.999/0001-27"})) << "the customer's CNPJ";
    EXPECT_TRUE(TemLinha(linhas, {"AVENIDA PRESIDENTE VARGAS 2100", "JARDIM CALIFORNIA", "14026-000"})) << "the customer's address";
    EXPECT_TRUE(TemLinha(linhas, {"RIBEIRAO PRETO", "SP", "110111222113"})) << "the customer's city, state and IE";
    EXPECT_TRUE(TemLinha(linhas, {"10010", "PICANHA BOVINA RESFRIADA", "12,00", "62,9000", "754,80"})) << "an item line";
    EXPECT_TRUE(TemLinha(linhas, {"10020", "CONTRA FILE BOVINO RESFRIADO", "8,00", "62,9000", "503,20"})) << "an item line";

    HostOptions o;
    o.server = banco;
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    TDatabase check(QStringLiteral("Check_Base"));
    check.Handle(conn);
    auto um = [](const char* sql) {
        TQuery q(QStringLiteral("Check_Base"));
        q.SQL.Add(QString::fromLatin1(sql));
        q.Open();
        const QString r = q.FieldByNumber(1).AsString();
        q.Close();
        return r;
    };
    EXPECT_EQ(um("select situacao from norva_mat.nota_saida where sequencial_nota_saida = 5900"), QStringLiteral("I"));
    EXPECT_EQ(um("select min(numero_titulo) || ' ' || max(numero_titulo) from norva_fin.titulo_receber where sequencial_titulo_receber in (8050, 8051)"),
              QStringLiteral("2501-01 2501-02"));
    EXPECT_EQ(um("select sequencia_nota from norva_mat.nota_saida_sequencia where codigo_empresa = 1"), QStringLiteral("2501"));
    check.Handle(nullptr);

    // A form that asks the loose-invoice screen's print dialog first: nobody is there to
    // answer it on a command-line print, so the host takes it and the reprint goes out.
    QFile::remove(saida);
    ImprimePeloHost(host, portas, banco, QStringLiteral("ex_impressao_nota_avulsa_ambreth"), QStringLiteral("5900"));
    ASSERT_TRUE(host.waitForFinished(60000)) << "the host did not finish";
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    QFile g(saida);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << "nothing reached the port";
    const QByteArray ambreth = g.readAll();
    EXPECT_TRUE(ambreth.contains("Nat. Op. Base Calculo ICMS")) << "the Ambreth form";
    EXPECT_TRUE(ambreth.contains("002501"));
}

TEST(ModuleLoad, HostProgramShowsTheBillingScreen)
{
    QTemporaryDir dir;
    const QString shots = PastaTelas();
    const QString png = shots + QStringLiteral("/host_billing_screen.png");
    QFile::remove(png);
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    host.start(BuildPath(QStringLiteral(NF_HOST_PATH)), {QStringLiteral("--server"), dir.filePath(QStringLiteral("demo.sqlite")),
                                              QStringLiteral("--module"), BuildPath(QStringLiteral(NF_MODULE_PATH)),
                                              QStringLiteral("--screenshot"), png, QStringLiteral("--close-after"), QStringLiteral("800")});
    ASSERT_TRUE(host.waitForFinished(60000)) << "the host did not finish";
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(png).size() > 0) << png.toStdString();
}

// The host walks the demo's billing road by itself (--tour), offscreen, with the SEFAZ
// homologation stand-in, the PathFind stand-in and the webhook's receiver as the demo's
// script starts them (their certificates, the programs on free ports): a picture of each
// step's screen, the load list's reclassification received by the webhook and logged,
// both invoices authorised with their protocols, the DANFE, duplicatas and boletos shown.
TEST(ModuleLoad, TheHostWalksTheDemoRoadAndSavesAPictureOfEachStep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("BUILD_DIR"), BuildPath(QStringLiteral(".")));
    QProcess script;
    script.setProcessEnvironment(env);
    env.remove(QStringLiteral("NORVA_INTEGRACOES_CAFILE"));
    script.start(QStringLiteral("bash"),
                 {QStringLiteral("-c"),
                  QStringLiteral("source \"$1\" && source \"$2\" && source \"$3\" && source \"$4\" && demo_sefaz_start && demo_pathfind_start && "
                                 "demo_webhook_start && demo_manager_start && "
                                 "printf '%s\\n%s\\n%s\\n%s\\n%s\\n%s\\n%s\\n%s\\n%s\\n' \"$NF_DEMO_NFE\" \"$SEFAZ_PID\" \"$NF_DEMO_PATHFIND\" \"$PATHFIND_PID\" "
                                 "\"$NORVA_INTEGRACOES_CAFILE\" \"$NF_DEMO_WEBHOOK\" \"$WEBHOOK_PID\" \"$NF_DEMO_MANAGER\" \"$MANAGER_PID\""),
                  QStringLiteral("bash"), SourcePath(QStringLiteral("scripts/demo_sefaz.sh")), SourcePath(QStringLiteral("scripts/demo_pathfind.sh")),
                  SourcePath(QStringLiteral("scripts/demo_webhook.sh")), SourcePath(QStringLiteral("scripts/demo_manager.sh"))});
    ASSERT_TRUE(script.waitForFinished(60000));
    const QStringList demo = QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'));
    const qint64 sefaz = demo.size() > 1 ? demo[1].trimmed().toLongLong() : 0;
    if (sefaz <= 0) GTEST_SKIP() << "the demo's SEFAZ stand-in did not start: " << script.readAllStandardError().toStdString();
    struct Encerra {
        qint64 pid;
        ~Encerra()
        {
            if (pid > 0) ::kill(pid_t(pid), SIGTERM);
        }
    } encerra{sefaz};
    const qint64 pathfind = demo.size() > 3 ? demo[3].trimmed().toLongLong() : 0;
    Encerra encerraPathFind{pathfind};
    ASSERT_GT(pathfind, 0) << "the demo's PathFind stand-in did not start: " << script.readAllStandardError().toStdString();
    const qint64 webhook = demo.size() > 6 ? demo[6].trimmed().toLongLong() : 0;
    Encerra encerraWebhook{webhook};
    ASSERT_GT(webhook, 0) << "the demo's webhook receiver did not start: " << script.readAllStandardError().toStdString();
    const qint64 manager = demo.size() > 8 ? demo[8].trimmed().toLongLong() : 0;
    Encerra encerraManager{manager};
    ASSERT_GT(manager, 0) << "the demo's manager stand-in did not start: " << script.readAllStandardError().toStdString();

    const QString fotos = PastaTelas() + QStringLiteral("/demo_road");
    QDir(fotos).removeRecursively();
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    QProcess host;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A workstation whose clock runs in UTC: the invoices are still issued at the
    // company's time, the one SEFAZ authorises them at.
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    env.insert(QStringLiteral("NF_DEMO_NFE"), demo[0].trimmed());
    env.insert(QStringLiteral("NF_DEMO_PATHFIND"), demo[2].trimmed());
    env.insert(QStringLiteral("NORVA_INTEGRACOES_CAFILE"), demo[4].trimmed());
    env.insert(QStringLiteral("NF_DEMO_WEBHOOK"), demo[5].trimmed());
    env.insert(QStringLiteral("NF_DEMO_MANAGER"), demo[7].trimmed());
    env.remove(QStringLiteral("NORVA_ARMAZENAMENTO_XML"));
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    env.remove(QStringLiteral("NF_PRINT_PORTS"));
    env.remove(QStringLiteral("NF_EDOC_CONFIG_DIR"));
    // As run.sh sets them on the demo: its trust folder and its carriers' CT-e files.
    env.insert(QStringLiteral("NORVA_EDOC_CONFIANCA"), SourcePath(QStringLiteral("platform/embedded/standin/confianca")));
    env.insert(QStringLiteral("NF_DEMO_DOCUMENTOS"), SourcePath(QStringLiteral("platform/embedded/standin/documentos")));
    host.setProcessEnvironment(env);
    // As the README has it: no database named, the demo in the user's data folder.
    host.start(BuildPath(QStringLiteral(NF_HOST_PATH)), {QStringLiteral("--module"), BuildPath(QStringLiteral(NF_MODULE_PATH)),
                                                          QStringLiteral("--tour"), fotos});
    const bool terminou = host.waitForFinished(120000);
    if (!terminou) {
        host.kill();
        host.waitForFinished(5000);
    }
    const std::string saida = host.readAllStandardError().toStdString();
    ASSERT_TRUE(terminou) << "the host did not finish\n" << saida;
    EXPECT_EQ(host.exitCode(), 0) << saida;

    QStringList passos;
    for (const QFileInfo& f : QDir(fotos).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        EXPECT_GT(f.size(), 0) << f.fileName().toStdString();
        passos << f.completeBaseName().mid(3);
    }
    QString esperados = QStringLiteral("faturamento apto-marcado faturado edoc edoc-enviado danfe danfe edoc-preview");
    if (kTourCancelsOneOfTwo) esperados += QStringLiteral(" edoc-um-marcado cancelamento edoc-cancelado");
    esperados += QStringLiteral(" autorizado monitoramento monitoramento-enviado duplicatas-faixa duplicatas boletos-faixa boletos empresa-02");
    // Then the purchase road on the browser: its invoice list and its XML tab; the packaging
    // NF-e fetched by its key from the demo's manager, its import form; the supplier's NF-e
    // ticked, mapped, imported and opened; the carrier's CT-e by file, mapped, imported and
    // opened; both found by their keys.
    esperados += QStringLiteral(" notas-entrada importacao-xml importacao-chave 7301-marcada 7301-importacao 7301-detalhe importa-xml-arquivo "
                                "781-importacao 781-detalhe 781-listado 7301-listado");
    EXPECT_EQ(passos.join(' ').toStdString(), esperados.toStdString()) << saida;

    HostOptions o;
    o.server = dir.filePath(QStringLiteral("data/norva/norva-demo.sqlite"));
    ASSERT_TRUE(QFileInfo::exists(o.server)) << saida;
    o.user = QStringLiteral("NORVA");
    TDbHandle conn = OpenHostConnection(o);
    TDatabase check(QStringLiteral("Check_Base"));
    check.Handle(conn);
    TQuery q(QStringLiteral("Check_Base"));
    q.SQL.Add(QStringLiteral("SELECT NF.SITUACAO, NF.NUMERO_PROTOCOLO FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS "
                             "WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1001"));
    q.Open();
    int autorizadas = 0;
    for (; !q.Eof(); q.Next())
        if (q.Fields[0].AsString() == QLatin1String("A") && q.Fields[1].AsString().size() == 15) ++autorizadas;
    q.Close();
    EXPECT_EQ(autorizadas, kTourCancelsOneOfTwo ? 1 : 2) << saida;
    // The purchase road's two invoices, closed, with their payable titles.
    TQuery compras(QStringLiteral("Check_Base"));
    compras.SQL.Add(QStringLiteral("SELECT N.NOTA_ENTRADA || '/' || N.SITUACAO || '/' || (SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR T "
                                   "WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA N "
                                   "WHERE N.CHAVE_ACESSO_NFE IN ('43261277338899000181550010000073011730173010', "
                                   "'43261288776655000105570010000007811000007810') ORDER BY N.NOTA_ENTRADA"));
    compras.Open();
    QStringList notas;
    for (; !compras.Eof(); compras.Next()) notas << compras.Fields[0].AsString();
    compras.Close();
    EXPECT_EQ(notas.join(QLatin1Char(' ')).toStdString(), "781/F/1 7301/F/2") << saida;
    // Issued and authorised at the same time of the company's zone, the machine's UTC
    // clock notwithstanding; the invoices printed for the billing ('I', the one cancelled
    // 'C').
    TQuery t(QStringLiteral("Check_Base"));
    t.SQL.Add(QStringLiteral("SELECT (NF.DATA_AUTORIZACAO - NF.DATA_EMISSAO) * 1440 MINUTOS, NS.SITUACAO FROM NORVA_NFE.NOTA_FISCAL NF, "
                             "NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1001 "
                             "ORDER BY NS.NOTA_SAIDA"));
    t.Open();
    QStringList situacoes;
    for (; !t.Eof(); t.Next()) {
        EXPECT_LT(std::abs(t.Fields[0].AsFloat()), 10.0) << "minutes between issue and authorisation";
        situacoes << t.Fields[1].AsString();
    }
    t.Close();
    EXPECT_EQ(situacoes.join(' '), kTourCancelsOneOfTwo ? QStringLiteral("I C") : QStringLiteral("I I"));
    // The trip of the load list at the demo's PathFind: loading confirmed, release asked for.
    TQuery m(QStringLiteral("Check_Base"));
    m.SQL.Add(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000"));
    m.Open();
    EXPECT_EQ(m.Fields[0].AsString(), QStringLiteral("2")) << saida;
    m.Close();
    TQuery l(QStringLiteral("Check_Base"));
    l.SQL.Add(QStringLiteral("SELECT IDENTIFICADOR FROM NORVA_MAT.INTEGRACAO_LOG WHERE CHAVE = '1000' ORDER BY ID_INTEGRACAO_LOG"));
    l.Open();
    QStringList linhas;
    for (; !l.Eof(); l.Next()) linhas << l.Fields[0].AsString();
    l.Close();
    EXPECT_EQ(linhas.join(QLatin1Char('|')), QStringLiteral("Atualização Token INCLUSÃO|Confirmação de Careregamento Concluído INCLUSÃO|"
                                                             "Liberação de Viagem Concluído INCLUSÃO"))
        << saida;
    // Billing told the demo's webhook of the load list's reclassified goods, and logged it.
    TQuery w(QStringLiteral("Check_Base"));
    w.SQL.Add(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG WHERE CHAVE = '1001' AND IDENTIFICADOR = 'INCLUSÃO'"));
    w.Open();
    EXPECT_EQ(w.RecordCount(), 1) << saida;
    EXPECT_EQ(w.Fields[0].AsString(), QStringLiteral("Integração Concluida"));
    w.Close();
    check.Handle(nullptr);
    QFile recebidos(QFileInfo(demo[5].trimmed()).absoluteDir().filePath(QStringLiteral("recebidos.log")));
    ASSERT_TRUE(recebidos.open(QIODevice::ReadOnly)) << recebidos.fileName().toStdString();
    const QList<QByteArray> pedidos = recebidos.readAll().trimmed().split('\n');
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].startsWith("POST /webhooks/reclassificacao 200 {")) << pedidos[0].toStdString();
    EXPECT_TRUE(pedidos[0].contains("\"documento\":\"ROM1001\"")) << pedidos[0].toStdString();
}

} // namespace
