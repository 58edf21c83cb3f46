#pragma once
// The demo's billing road walked by the host itself (--tour FOLDER), as a newcomer would
// click it, with a picture of each step's screen saved into the folder: the billing
// screen, the load list apt to bill ticked, "Faturar", "eDoc" with "Envia" and "Imprime"
// (the DANFE in the preview), "Monitoramento" with "Envia" (the trip of the demo's
// printed load list at the demo's PathFind), "Duplicatas" and "Boletos" (their pages in the preview).
// It reaches the module only through its windows: widgets by their object names (the
// controls' names), buttons by click, every question answered as a user accepting it.
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class QTimer;

// Steps that stand on mends of their own: the cancellation of one of the two invoices
// ticked alone (the SEFAZ stand-in's event rules, the e-document grid's ticks) and the
// print exports read back (the demo's rows their statements read, masks taking the
// digits of a value stored with its punctuation). False leaves the step out.
inline constexpr bool kTourCancelsOneOfTwo = true;
inline constexpr bool kTourReadsPrintExportsBack = true;

// Starts the walk; it runs from the event loop while the billing screen is shown and
// closes the screen at its end (or when a step finds nothing to act on in time). The load
// list is the demo's one apt to bill.
void StartDemoTour(const QString& folder, double loadList = 1001);

// What the walk did: the pictures saved, in order, and the reason it stopped early
// (empty when it reached the end).
QStringList DemoTourPictures();

// After the screen: the two print exports the README names, each printed to a file port
// of a ports file in the folder (the export's name, its keys, the port) and read back:
// the customer's CNPJ and address, a CFOP, the item line. The reason it failed, or empty.
using TourPrintExport = std::function<void(const QString& exportName, const QList<double>& keys, const QString& port)>;
QString TourPrintExports(const QString& folder, const TourPrintExport& print);
QString DemoTourFailure();

// After the billing road: the purchase road on the browser as the host opens it (`open` shows
// it modally): its invoice list; its "Importação XML" tab searched from three weeks ago, where
// the demo's supplier NF-e 7301 and its carrier's CT-e 781 must be listed; NF-e 7301 ticked,
// "&Gerar Nota Entrada", its products given their materials in the import form's grid, saved
// and closed, its detail window left; the CT-e by file through "Importa XML" (the demo's file in
// NF_DEMO_DOCUMENTOS), its freight given the freight service, saved and closed; both found
// closed by their keys on the "Notas de Entrada" tab. Every question is answered as a user
// accepting it; one nobody expects stops it. Its pictures go on with the billing road's
// numbering. The reason it failed, or empty.
QString TourPurchaseBrowser(const QString& folder, const std::function<void()>& open);
