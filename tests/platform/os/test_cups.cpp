// The printer service and the shell's "print" against a real CUPS scheduler (a private
// cupsd, see CupsTestServer): the queues and the default as the spooler lists them, a
// PDF that reaches the raw queue's device byte for byte with its copies, and the
// refusals of a stopped queue, a queue that refuses jobs and one that does not exist,
// each with the spooler's own reason. No lp or lpstat is started: PATH is emptied.
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "support/CupsTestServer.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <cups/cups.h>
#include <functional>
#include <gtest/gtest.h>

namespace {
class Spooler : public SuiteComCupsd {
protected:
    void SetUp() override
    {
        PulaSemCupsd();
        SetPrinterService(nullptr);  // the system service: libcups
        servidor->Limpa();
        ASSERT_TRUE(dir.isValid());
        // Nothing on PATH: a child process such as lp or lpstat could not start.
        caminho = qgetenv("PATH");
        vazio = dir.filePath(QStringLiteral("vazio"));
        ASSERT_TRUE(QDir().mkpath(vazio));
        qputenv("PATH", vazio.toUtf8());
    }
    void TearDown() override
    {
        if (!caminho.isNull()) qputenv("PATH", caminho);
        SetPrinterService(nullptr);
    }
    QString Arquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString p = dir.filePath(nome);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    static QString Recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EPrinterError& e) {
            return e.Message();
        }
        return QStringLiteral("(aceito)");
    }
    QTemporaryDir dir;
    QByteArray caminho;
    QString vazio;
};

// A small PDF with a binary comment line, as report output carries: no filter may touch it.
const QByteArray kPdf = QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj<</Type/Catalog>>endobj\n\x00\x1b\x0c\r\ntrailer<<>>\n%%EOF\n", 60);
} // namespace

TEST_F(Spooler, ListsTheQueuesAndTheDefaultAsTheSchedulerHasThem)
{
    const QStringList filas = PrinterService().Printers();
    EXPECT_TRUE(filas.contains(QString::fromLatin1(CupsTestServer::kRaw))) << filas.join(',').toStdString();
    EXPECT_TRUE(filas.contains(QString::fromLatin1(CupsTestServer::kParada)));
    EXPECT_TRUE(filas.contains(QString::fromLatin1(CupsTestServer::kRecusa)));
    EXPECT_EQ(filas.size(), 3);
    EXPECT_EQ(PrinterService().DefaultPrinter(), QString::fromLatin1(CupsTestServer::kRaw));
    EXPECT_EQ(PrinterService().CurrentPrinter(), QString::fromLatin1(CupsTestServer::kRaw));
    // A Windows-style name finds its queue.
    EXPECT_EQ(PrinterService().ResolvePrinterName(QStringLiteral("raw faturamento")), QString::fromLatin1(CupsTestServer::kRaw));

    const TSpoolQueueState parada = SpoolerQueueState(QString::fromLatin1(CupsTestServer::kParada));
    EXPECT_TRUE(parada.Exists);
    EXPECT_TRUE(parada.Stopped);
    EXPECT_EQ(parada.Reason, QString::fromLatin1(CupsTestServer::kMotivoParada));
    const TSpoolQueueState recusa = SpoolerQueueState(QString::fromLatin1(CupsTestServer::kRecusa));
    EXPECT_TRUE(recusa.Exists);
    EXPECT_FALSE(recusa.Accepting);
    EXPECT_FALSE(SpoolerQueueState(QStringLiteral("Nao_Existe")).Exists);
    EXPECT_EQ(PrinterService().QueuedJobs(QString::fromLatin1(CupsTestServer::kRaw)), 0);
}

TEST_F(Spooler, APdfReachesTheDeviceByteForByteWithItsCopiesAndItsJobIsReadBack)
{
    const QString pdf = Arquivo(QStringLiteral("Relatorio Vendas.pdf"), kPdf);
    EXPECT_NO_THROW(PrinterService().PrintFile({pdf, QString(), 1, QString(), QStringLiteral("Relatório")}));
    EXPECT_EQ(servidor->Saida(), kPdf) << servidor->Log().toStdString();
    // The paper form chosen on the printer travels as the job's media and changes no byte.
    servidor->Limpa();
    PrinterService().SelectPrinter(QString::fromLatin1(CupsTestServer::kRaw));
    PrinterService().SetCustomForm(QStringLiteral("Carta Frete"), 18, 18);
    EXPECT_NO_THROW(PrinterService().PrintFile({pdf, QString(), 1, QString(), QStringLiteral("Carta Frete")}));
    EXPECT_EQ(servidor->Saida(), kPdf);
    PrinterService().SelectPrinter(QString());

    // The job's id and its completion, as the spooler keeps them.
    servidor->Limpa();
    TSpoolDocument d;
    d.Queue = QString::fromLatin1(CupsTestServer::kRaw);
    d.Data = kPdf;
    d.Copies = 2;
    d.Title = QStringLiteral("Duas vias");
    QString motivo;
    const int id = SpoolerSubmit(d, &motivo);
    ASSERT_GT(id, 0) << motivo.toStdString();
    EXPECT_EQ(SpoolerWaitForJob(id, 10000).State, TSpoolJobState::Completed);
    EXPECT_EQ(servidor->Saida(), kPdf + kPdf);
    EXPECT_EQ(SpoolerJobStatus(id + 1000).State, TSpoolJobState::Unknown);

    // The shell's "print" verb goes the same way, with no program on PATH.
    servidor->Limpa();
    EXPECT_TRUE(ShellPrintFile(pdf));
    EXPECT_EQ(servidor->Saida(), kPdf);
    EXPECT_FALSE(ShellPrintFile(pdf, QString::fromLatin1(CupsTestServer::kParada)));
}

TEST_F(Spooler, StoppedRefusingAndMissingQueuesGiveTheSpoolersReason)
{
    const QString pdf = Arquivo(QStringLiteral("a.pdf"), kPdf);
    const QString parada = Recusa([&] { PrinterService().PrintFile({pdf, QString::fromLatin1(CupsTestServer::kParada), 1, QString(), QString()}); });
    EXPECT_EQ(parada, QStringLiteral("A impressora \"Parada\" não aceitou o trabalho: Sem papel na bandeja"));
    EXPECT_EQ(PrinterService().QueuedJobs(QString::fromLatin1(CupsTestServer::kParada)), 0);  // nothing left waiting there

    const QString recusa = Recusa([&] { PrinterService().PrintFile({pdf, QString::fromLatin1(CupsTestServer::kRecusa), 1, QString(), QString()}); });
    // The scheduler's own words (in the client's language), after the screens' message.
    const QString prefixo = QStringLiteral("A impressora \"Recusa\" não aceitou o trabalho: ");
    EXPECT_TRUE(recusa.startsWith(prefixo)) << recusa.toStdString();
    EXPECT_TRUE(recusa.mid(prefixo.size()).contains(QStringLiteral("\"Recusa\""))) << recusa.toStdString();

    // Not installed: the service's own message, before the spooler is asked to print.
    EXPECT_EQ(Recusa([&] { PrinterService().PrintFile({pdf, QStringLiteral("Nao_Existe"), 1, QString(), QString()}); }),
              QStringLiteral("A impressora \"Nao_Existe\" não está instalada."));
    // Straight to the spooler, a queue it does not know is refused with its words.
    TSpoolDocument d;
    d.Queue = QStringLiteral("Nao_Existe");
    d.Data = kPdf;
    QString motivo;
    EXPECT_EQ(SpoolerSubmit(d, &motivo), 0);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_TRUE(servidor->Saida(200).isEmpty());
}

// A scheduler that does not answer: nothing listed, nothing queued, and a submission
// refused at once with the reason, instead of a screen held or a job passed for printed.
TEST(SpoolerDown, AnswersNothingAndRefusesWithinItsBound)
{
    QTcpServer fechado;  // a loopback port nobody listens on
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost, 0));
    const QByteArray endereco = "127.0.0.1:" + QByteArray::number(fechado.serverPort());
    fechado.close();
    cupsSetServer(endereco.constData());
    SetPrinterService(nullptr);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(PrinterService().Printers().isEmpty());
    EXPECT_TRUE(PrinterService().DefaultPrinter().isEmpty());
    EXPECT_EQ(PrinterService().QueuedJobs(QStringLiteral("HP")), 0);
    TSpoolDocument d;
    d.Queue = QStringLiteral("HP");
    d.Data = "x";
    d.Raw = true;
    QString motivo;
    EXPECT_EQ(SpoolerSubmit(d, &motivo), 0);
    EXPECT_TRUE(motivo.contains(QString::fromLatin1(endereco))) << motivo.toStdString();
    EXPECT_LT(t.elapsed(), 20000);
    cupsSetServer(nullptr);
}
