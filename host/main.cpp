// norva_host: the small host program in place of the suite's own. It opens a
// database, writes the hand-over rows, loads the module, calls DBSync, opens the
// billing screen (or calls a print export) and calls LibExit before unloading.
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/HostTour.h"
#include "platform/core/Exceptions.h"
#include "platform/print/ContextoImpressao.h"
#include "platform/print/RDprint.h"
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstdio>

namespace {

// Grabs the billing screen once it is up, then closes it (trials and tests). The delay
// counts from when a window shows: on a loaded machine the screen can come up after
// any fixed delay, and a close that finds nothing to close would leave the host running.
void GrabAndClose(const HostOptions& o)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (!o.screenshot.isEmpty()) {
            if (w->grab().save(o.screenshot)) std::fprintf(stderr, "norva_host: screen saved to %s\n", qPrintable(o.screenshot));
            else std::fprintf(stderr, "norva_host: could not save %s\n", qPrintable(o.screenshot));
        }
        w->close();
    }
}

void ArrangeScreenshot(const HostOptions& o)
{
    if (o.screenshot.isEmpty() && o.closeAfterMs <= 0) return;
    const int delay = o.closeAfterMs > 0 ? o.closeAfterMs : 1500;
    auto* watch = new QTimer(qApp);
    watch->setInterval(100);
    QObject::connect(watch, &QTimer::timeout, [watch, o, delay] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (std::none_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); })) return;
        watch->stop();
        watch->deleteLater();
        QTimer::singleShot(delay, [o] { GrabAndClose(o); });
    });
    watch->start();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norva"));
    try {
        const QString hostDir = QApplication::applicationDirPath();
        HostOptions o = ParseHostOptions(QApplication::arguments(), QDir(hostDir).filePath(QStringLiteral("norva_host.ini")));
        if (o.showHelp) {
            std::fputs(qPrintable(HostUsage()), stdout);
            return 0;
        }
        if (o.modulePath.isEmpty()) o.modulePath = DefaultModulePath(hostDir);
        TDbHandle connection = OpenHostConnection(o);
        WriteHandOverRows(connection, o);
        ModuleLibrary module(o.modulePath);
        module.DBSync(connection);
        const auto printExport = [&](const QString& name, const QList<double>& keys, const QString& port) {
            if (!keys.isEmpty()) WriteSelection(connection, keys);
            // The caller's objects an owner-and-printer edition takes: the context of the
            // print (property, current return) and a printer on the chosen port. Nobody
            // is there to answer the caller's print dialog or the printer set-up of a
            // command-line print: both are taken.
            TContextoImpressao contexto;
            contexto.PropriedadeRural = o.printProperty;
            contexto.PrintDialog1 = [] { return true; };
            if (o.printCurrentReturn >= 0) contexto.DevolucaoCorrente = [r = o.printCurrentReturn] { return r; };
            TRDprint impressora;
            impressora.PortaComunicacao = port;
            impressora.SetupHook = [](TRDprint&) { return true; };
            module.CallPrintExport(name, &contexto, &impressora);
        };
        QString tourFailure;
        if (!o.printExport.isEmpty()) {
            printExport(o.printExport, o.printKeys, o.printerPort);
        } else {
            if (!o.tour.isEmpty()) StartDemoTour(o.tour);
            else ArrangeScreenshot(o);
            if (o.screen == QLatin1String("notas-entrada")) module.ExecutaNotaEntrada(o.modal);
            else module.ExecutaFaturamento(o.modal);
            if (!o.modal) app.exec();
            if (!o.tour.isEmpty()) {
                tourFailure = DemoTourFailure();
                if (tourFailure.isEmpty()) tourFailure = TourPrintExports(o.tour, printExport);
                if (tourFailure.isEmpty()) tourFailure = TourPurchaseBrowser(o.tour, [&] { module.ExecutaNotaEntrada(true); });
            }
        }
        module.LibExit();
        if (!tourFailure.isEmpty()) {
            std::fprintf(stderr, "norva_host: the tour stopped: %s\n", qPrintable(tourFailure));
            return 2;
        }
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "norva_host: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norva_host: %s\n", e.what());
        return 1;
    }
}
