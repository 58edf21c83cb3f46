/*
 * Checks how a port name from the configuration becomes a queue, device, file or preview, and what
 * reaches that target. Each test starts from an ini file in a temporary directory, then sends
 * through TRDprint::Fechar, TArquivoImpressao::Enviar or the port service itself. The results are
 * read back from the output file or captured by a preview hook. The service's configuration path
 * and the default preview hook are shared by the whole process, so whoever sets one must reset it.
 */
#include "platform/print/PortService.h"
#include "platform/print/RDprint.h"
#include "platform/print/TextPrint.h"
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

namespace {
// googletest builds a new fixture for each test, so the directory, the ini file and the output
// file are not carried from one test to the next.
struct Portas : ::testing::Test {
    QTemporaryDir dir;
    QString ini;
    QString saida;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("impressoras.ini"));
        saida = dir.filePath(QStringLiteral("saida.prn"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // LPT1, lpt2, ARQ and TELA are well-formed targets; RUIM, FUGA, OPCAO and SEM are there to
        // be refused when resolved, each for its own reason.
        f.write("[Portas]\n"
                "LPT1=queue:EPSON_FX\n"
                "lpt2=device:/dev/null\n"
                "ARQ=file:" + saida.toUtf8() + "\n"
                "RUIM=device:/tmp/qualquer\n"
                "FUGA=device:/dev/../etc/passwd\n"
                "OPCAO=queue:-oinjetada\n"
                "SEM=papel\n"
                "TELA=preview:\n"
                "[Arquivos]\n"
                "Pasta=" + dir.filePath(QStringLiteral("arquivos")).toUtf8() + "\n");
        // Closing flushes the buffered text, so the file is complete before the service is pointed
        // at it.
        f.close();
        TPortService::Instance().SetConfigFile(ini);
    }
    // The service outlives the fixture but the directory does not, so the path must not stay set
    // after the test.
    void TearDown() override { TPortService::Instance().SetConfigFile(QString()); }
    // A missing file and an empty one both give an empty array, so an isEmpty() check means that
    // no bytes arrived, not that the file is absent.
    QByteArray lerSaida()
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Returns the message of the EPrinterError that f raises. Without an error it returns a text that
// holds none of the fragments the tests look for, so a call that wrongly succeeds fails the check.
// Another type of exception passes through and fails the test.
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EPrinterError& e) {
        return e.Message();
    }
    return QStringLiteral("(nenhum erro)");
}
} // namespace

TEST_F(Portas, PortNamesMapOnlyToConfiguredTargets)
{
    auto& ps = TPortService::Instance();
    EXPECT_EQ(ps.Resolver(QStringLiteral("LPT1")).tipo, TPortService::Fila);
    // Neither case nor a trailing colon matters in a port name: "lpt1:" finds the LPT1 entry, and
    // LPT2 finds the one written as lpt2.
    EXPECT_EQ(ps.Resolver(QStringLiteral("lpt1:")).alvo, QStringLiteral("EPSON_FX"));
    EXPECT_EQ(ps.Resolver(QStringLiteral("LPT2")).alvo, QStringLiteral("/dev/null"));
    EXPECT_EQ(ps.Resolver(QStringLiteral("ARQ")).tipo, TPortService::Arquivo);
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("COM9")); }).contains(QStringLiteral("não configurada")));
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("/etc/passwd")); }).contains(QStringLiteral("inválida")));
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("RUIM")); }).contains(QStringLiteral("/dev")));
    // This path begins with /dev/ but the ".." leads out of it, so comparing the prefix alone
    // would not be enough.
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("FUGA")); }).contains(QStringLiteral("/dev")));
    // A queue name starting with a dash could be read as an option on a command line.
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("OPCAO")); }).contains(QStringLiteral("Fila")));
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("SEM")); }).contains(QStringLiteral("não reconhecido")));
    EXPECT_TRUE(ps.PortasConfiguradas().contains(QStringLiteral("LPT2")));

    // Kept for last because the ports above can no longer be resolved from here on. A missing file
    // has a message different from that of an unknown port.
    ps.SetConfigFile(dir.filePath(QStringLiteral("nao_existe.ini")));
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("LPT1")); }).contains(QStringLiteral("não existe")));
}

TEST_F(Portas, FileTargetIsWrittenOnlyAtFechar)
{
    TRDprint rd;
    rd.PortaComunicacao = QStringLiteral("ARQ");
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("ARQUIVO"));
    EXPECT_FALSE(QFile::exists(saida));
    rd.Fechar();
    // The one written row ends in a carriage return, and the form feed follows with no line feed
    // between them.
    EXPECT_TRUE(lerSaida().contains("ARQUIVO\r\x0c"));
}

TEST_F(Portas, DeviceTargetIsWrittenDirectly)
{
    TRDprint rd;
    rd.PortaComunicacao = QStringLiteral("LPT2");
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("X"));
    // The device discards what it gets, so the absence of an exception is all that can be checked.
    EXPECT_NO_THROW(rd.Fechar()); // /dev/null takes it
}

TEST_F(Portas, UnknownPortRefusesTheJobAtFechar)
{
    TRDprint rd;
    rd.PortaComunicacao = QStringLiteral("LPT9");
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("X"));
    // Abrir and Imp stand outside the check: an exception from either would fail the test, so the
    // bad port has to surface at Fechar and no earlier.
    EXPECT_THROW(rd.Fechar(), EPrinterError);
}

TEST_F(Portas, TextFileBlocksCarryTheCondensedEscapesAndGoToThePort)
{
    TArquivoImpressao f;
    f.Abrir(QStringLiteral("Dup.txt"));
    for (int dup = 0; dup < 2; ++dup) {
        // LinhaBytes writes its bytes as they are, while Linha encodes text; both end the line
        // with CR LF, which is why the escape sits on a row of its own in the expected bytes.
        f.LinhaBytes(TArquivoImpressao::CondensadoLiga());
        f.Linha(QString(10, QLatin1Char(' ')) + QStringLiteral("DUPLICATA %1 São Paulo – 5€ 中").arg(dup + 1));
    }
    f.LinhaBytes(TArquivoImpressao::CondensadoDesliga());
    f.Enviar(QStringLiteral("ARQ"));
    // Windows-1252 bytes; the CJK letter it lacks becomes a blank, never "?".
    const QByteArray esperado = QByteArray("\x1b\x0f\r\n          DUPLICATA 1 S\xe3o Paulo \x96 5\x80  \r\n"
                                           "\x1b\x0f\r\n          DUPLICATA 2 S\xe3o Paulo \x96 5\x80  \r\n"
                                           "\x1b\x12\r\n");
    // Compared in hexadecimal so that a mismatch in control or accented bytes can be read in the
    // failure message.
    EXPECT_EQ(lerSaida().toHex(' '), esperado.toHex(' '));
    // Enviar has closed the file, so a further line is a wrong call order and raises
    // EInvalidOperation, not EPrinterError.
    EXPECT_THROW(f.Linha(QStringLiteral("fechado")), EInvalidOperation);
}

// A form's file is written under a unique name of its own, but its preview (and its spool
// job) carries the name the form gave it, never the unique file's.
TEST_F(Portas, APreviewedTextFileIsTitledByTheFormsNameNotItsUniqueFile)
{
    QStringList titulos;
    // Each send adds two entries, the caption and the job title, so two files give the four
    // entries expected below.
    TRDprint::SetDefaultPreviewHook([&](TRDprint& rd, const TPrintJob& job) { titulos << rd.OpcoesPreview.CaptionPreview << job.titulo; });
    for (const char* nome : {"Dup.txt", "Comprovante.txt"}) {
        TArquivoImpressao f;
        f.Abrir(QString::fromLatin1(nome));
        f.Linha(QStringLiteral("DUPLICATA 1"));
        EXPECT_NE(QFileInfo(f.Caminho()).fileName(), QString::fromLatin1(nome));
        f.Enviar(QStringLiteral("TELA"));
    }
    // The hook holds a reference to titulos and must be removed before that list goes out of
    // scope.
    TRDprint::SetDefaultPreviewHook(nullptr);
    EXPECT_EQ(titulos, (QStringList{"Dup.txt", "Dup.txt", "Comprovante.txt", "Comprovante.txt"}));
}

TEST_F(Portas, TextFilesGoToTheConfiguredFolderUnderNamesOfTheirOwn)
{
    const QString pasta = dir.filePath(QStringLiteral("arquivos"));
    EXPECT_EQ(TPortService::Instance().PastaArquivos(), pasta);
    // Both files are open at once under the same given name, so the second must neither reuse nor
    // overwrite the first.
    TArquivoImpressao a, b;
    a.Abrir(QStringLiteral("Dup.txt"));
    b.Abrir(QStringLiteral("Dup.txt"));
    EXPECT_NE(a.Caminho(), b.Caminho());
    for (const QString& c : {a.Caminho(), b.Caminho()}) {
        EXPECT_EQ(QFileInfo(c).absolutePath(), pasta) << c.toStdString();
        EXPECT_TRUE(QFileInfo(c).fileName().startsWith(QLatin1String("Dup-"))) << c.toStdString();
        EXPECT_TRUE(c.endsWith(QLatin1String(".txt")));
    }
    // A name is only a name: no folder of the caller's, no climbing out, no fixed path.
    for (const QString& ruim : {QStringLiteral("C:\\Dup.txt"), QStringLiteral("../Dup.txt"), QStringLiteral("/tmp/Dup.txt"),
                                QStringLiteral(""), QStringLiteral(".oculto")}) {
        // A new object for each name, so one refused Abrir cannot influence the next.
        TArquivoImpressao c;
        EXPECT_THROW(c.Abrir(ruim), EPrinterError) << ruim.toStdString();
    }
}

// The disk refuses the file half-way (a file-size limit here): the write raises, and
// the half-written form is not sent, now or on a second try.
TEST_F(Portas, AWriteThatFailsHalfWaySendsNothing)
{
    TArquivoImpressao a;
    a.Abrir(QStringLiteral("Dup.txt"));
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the code under test can report.
    const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit pouco = antes;
    // Just the soft limit is lowered, so it can be raised again without privileges. The first line
    // alone is 72 characters plus CR LF, already over 64 bytes.
    pouco.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pouco), 0);
    bool falhou = false;
    try {
        for (int i = 0; i < 200; ++i) a.Linha(QStringLiteral("DUPLICATA %1 ").arg(i) + QString(60, QLatin1Char('x')));
        // Inside the try as well, since buffering may delay the failure until the file is flushed
        // here.
        a.Enviar(QStringLiteral("ARQ"));
    } catch (const EPrinterError&) {
        falhou = true;
    }
    // Limit and signal belong to the whole process, so they are restored before the checks. The
    // limit goes first, so no write can exceed it once the signal has its former action back.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, anterior);
    EXPECT_TRUE(falhou);
    // The object remembers the failed write: even with the limit lifted, a second Enviar must
    // refuse.
    EXPECT_THROW(a.Enviar(QStringLiteral("ARQ")), EPrinterError);
    EXPECT_TRUE(lerSaida().isEmpty());
}

TEST_F(Portas, AFileThatCannotBeWrittenSendsNothing)
{
    // The configured folder cannot be made (a file stands in its place).
    QFile bloqueio(dir.filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(QStringLiteral("Arquivos/Pasta"), dir.filePath(QStringLiteral("bloqueio/sub")));
    // Writes the new folder to disk now. SetConfigFile is not called again, so the service has to
    // pick the change up from the same path.
    s.sync();
    TArquivoImpressao a;
    EXPECT_THROW(a.Abrir(QStringLiteral("Nota.txt")), EPrinterError);
    // No file was ever opened, hence EInvalidOperation, unlike the EPrinterError of a file whose
    // writing failed.
    EXPECT_THROW(a.Enviar(QStringLiteral("ARQ")), EInvalidOperation);
    EXPECT_TRUE(lerSaida().isEmpty());
}

// A port whose target is the preview window: the job or the form's text shows there, a
// target after "preview:" is refused, and nothing reaches a program or a file.
TEST_F(Portas, APreviewPortShowsTheJobInsteadOfPrintingIt)
{
    // Truncate replaces the fixture's entries, so PRN and VER are the only ports in this test.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Portas]\nPRN=preview:\nVER=previa:/tmp/x\n");
    f.close();
    auto& ps = TPortService::Instance();
    EXPECT_EQ(ps.Resolver(QStringLiteral("prn")).tipo, TPortService::Previa);
    EXPECT_TRUE(mensagem([&] { ps.Resolver(QStringLiteral("VER")); }).contains(QStringLiteral("não reconhecido")));

    std::vector<std::pair<TPrintJob, TOpcoesPreview>> vistos;
    // Job and options are copied, so they can be examined after the send has returned.
    TRDprint::SetDefaultPreviewHook([&](TRDprint& rd, const TPrintJob& job) { vistos.push_back({job, rd.OpcoesPreview}); });

    // The text file of a form: condensed on, two lines, a form feed, one more line.
    const QByteArray texto = TArquivoImpressao::CondensadoLiga() + "DUPLICATA 1500-1\r\n\r\nS\xc3O PAULO\r\n\f" +
                             TArquivoImpressao::CondensadoDesliga() + "FIM\r\n";
    ps.Enviar(QStringLiteral("PRN"), texto, QStringLiteral("Dup.txt"));
    ASSERT_EQ(vistos.size(), 1u);
    // Valid until the next send: the hook's push_back may move the vector's elements.
    const TPrintJob& job = vistos[0].first;
    ASSERT_EQ(job.paginas.size(), 2u);
    EXPECT_EQ(job.paginas[0].LinhaTexto(1).trimmed(), QStringLiteral("DUPLICATA 1500-1"));
    EXPECT_EQ(job.paginas[0].LinhaTexto(2).trimmed(), QString());
    EXPECT_EQ(job.paginas[0].LinhaTexto(3).trimmed(), QStringLiteral("SÃO PAULO"));
    // The form feed starts a second page, where rows count from 1 again.
    EXPECT_EQ(job.paginas[1].LinhaTexto(1).trimmed(), QStringLiteral("FIM"));
    EXPECT_EQ(vistos[0].second.BotaoImprimir, Invisivel);
    EXPECT_EQ(vistos[0].second.CaptionPreview, QStringLiteral("Dup.txt"));

    // A dot-matrix job closed on that port goes to the preview, not to the printer.
    TRDprint rd;
    rd.PortaComunicacao = QStringLiteral("PRN");
    rd.Abrir();
    rd.Imp(2, 5, QStringLiteral("BOLETO"));
    rd.Fechar();
    ASSERT_EQ(vistos.size(), 2u);
    // Column 5 is index 4 in the row's text, and BOLETO is six characters long.
    EXPECT_EQ(vistos[1].first.paginas[0].LinhaTexto(2).mid(4, 6), QStringLiteral("BOLETO"));
    EXPECT_EQ(vistos[1].second.BotaoImprimir, Invisivel);
    EXPECT_TRUE(lerSaida().isEmpty());
    TRDprint::SetDefaultPreviewHook(nullptr);
}
