// A report printed on a page printer through the real spooler (a private cupsd, see
// CupsTestServer): the report engine's own print routine writes its pages as a PDF and
// hands it to the printer service, which sends it through libcups; the queue's device
// gets that PDF byte for byte. A stopped queue's refusal reaches the report's caller with
// the spooler's reason. No lp is started: PATH is emptied while printing.
#include "ReportTestUtil.h"
#include "platform/os/Printers.h"
#include "platform/report/PPReport.h"
#include "support/CupsTestServer.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The system service (libcups), keeping the bytes of each file handed to it.
class GuardaEnviados : public IPrinterService {
public:
    QStringList Printers() override { return cups_->Printers(); }
    QString DefaultPrinter() override { return cups_->DefaultPrinter(); }
    int QueuedJobs(const QString& printer) override { return cups_->QueuedJobs(printer); }
    void SubmitFile(const TPrintFileJob& job) override
    {
        QFile f(job.FilePath);
        if (f.open(QIODevice::ReadOnly)) Enviados << f.readAll();
        Trabalhos.push_back(job);
        cups_->SubmitFile(job);
    }
    QList<QByteArray> Enviados;
    std::vector<TPrintFileJob> Trabalhos;

private:
    std::shared_ptr<IPrinterService> cups_ = WithPreviewPrinter(nullptr, QString());
};

std::shared_ptr<TRpMemoryData> Clientes()
{
    auto d = std::make_shared<TRpMemoryData>(QStringList{"CLIENTE", "VALOR"});
    const char* nomes[] = {"Açougue Modelo", "Supermercado Boa Compra", "Frigorífico Central"};
    double v = 1250.5;
    for (const char* n : nomes) {
        d->AddRow({Variant(QString::fromUtf8(n)), Variant(v)});
        v *= 2;
    }
    return d;
}

class RelatorioNaFila : public SuiteComCupsd {
protected:
    void SetUp() override
    {
        PulaSemCupsd();
        servico = std::make_shared<GuardaEnviados>();
        SetPrinterService(servico);
        servidor->Limpa();
        ASSERT_TRUE(dir.isValid());
        caminho = qgetenv("PATH");
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("vazio"))));
    }
    void TearDown() override
    {
        SemPrograma(false);
        SetPrinterService(nullptr);
    }
    // Nothing on PATH while printing: lp could not start.
    void SemPrograma(bool vazio)
    {
        if (!caminho.isNull()) qputenv("PATH", vazio ? dir.filePath(QStringLiteral("vazio")).toUtf8() : caminho);
    }
    static void Monta(TppReport& rep)
    {
        rep.ReportTitle = QStringLiteral("Clientes do dia");
        rep.SetDataSource(Clientes());
        rep.AddTitleBand()->Create<TppLabel>(0, 0, 120, 8)->Caption = QStringLiteral("Clientes do dia");
        TRpBand* det = rep.AddDetailBand();
        det->Create<TppDBText>(0, 0, 90, 5)->DataField = QStringLiteral("CLIENTE");
        auto* valor = det->Create<TppDBText>(100, 0, 40, 5);
        valor->DataField = QStringLiteral("VALOR");
        valor->DisplayFormat = QStringLiteral("#,##0.00");
        rep.DeviceType = QStringLiteral("Printer");
        rep.ShowPrintDialog = false;
    }
    std::shared_ptr<GuardaEnviados> servico;
    QTemporaryDir dir;
    QByteArray caminho;
};
} // namespace

TEST_F(RelatorioNaFila, APdfReportReachesTheQueuesDeviceAsTheReportWroteIt)
{
    TppReport rep;
    Monta(rep);
    rep.PrinterName = QString::fromLatin1(CupsTestServer::kRaw);
    SemPrograma(true);
    ASSERT_NO_THROW(rep.Print());
    const QByteArray recebido = servidor->Saida();
    SemPrograma(false);
    ASSERT_EQ(servico->Enviados.size(), 1);
    EXPECT_TRUE(servico->Enviados[0].startsWith("%PDF-"));
    EXPECT_EQ(recebido, servico->Enviados[0]) << servidor->Log().toStdString();
    EXPECT_EQ(servico->Trabalhos[0].Title, QStringLiteral("Clientes do dia"));
    EXPECT_EQ(servico->Trabalhos[0].Media, QStringLiteral("A4"));

    // What reached the device is the report's page, rows and all.
    const QString pdf = dir.filePath(QStringLiteral("recebido.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(recebido);
    f.close();
    bool ok = false;
    const QString texto = QString::fromUtf8(Executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &ok));
    ASSERT_TRUE(ok);
    for (const char* t : {"Clientes do dia", "Açougue Modelo", "1.250,50", "Frigorífico Central", "5.002,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

TEST_F(RelatorioNaFila, AStoppedQueueRefusesTheReportWithTheSpoolersReason)
{
    TppReport rep;
    Monta(rep);
    rep.PrinterName = QString::fromLatin1(CupsTestServer::kParada);
    SemPrograma(true);
    try {
        rep.Print();
        ADD_FAILURE() << "a stopped queue passed the report for printed";
    } catch (const EReportError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A impressora \"Parada\" não aceitou o trabalho: Sem papel na bandeja"));
    }
    SemPrograma(false);
    EXPECT_EQ(PrinterService().QueuedJobs(QString::fromLatin1(CupsTestServer::kParada)), 0);
}
