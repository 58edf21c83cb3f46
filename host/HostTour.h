#pragma once
// The demo's billing road walked by the host itself (--tour FOLDER), as a newcomer would
// click it, with a picture of each step's screen saved into the folder: the billing
// screen, the load list apt to bill ticked, "Faturar", "eDoc" with "Envia" and "Imprime"
// (the DANFE in the preview), "Monitoramento" with "Envia" (the trip of the demo's
// printed load list at the demo's PathFind), "Duplicatas" and "Boletos" (their pages in the preview).
// It reaches the module only through its windows: widgets by their object names (the
// controls' names), buttons by click, every question answered as a user accepting it.
#include <QtCore/QString>
#include <QtCore/QStringList>

class QTimer;

// Starts the walk; it runs from the event loop while the billing screen is shown and
// closes the screen at its end (or when a step finds nothing to act on in time). The load
// list is the demo's one apt to bill.
void StartDemoTour(const QString& folder, double loadList = 1001);

// What the walk did: the pictures saved, in order, and the reason it stopped early
// (empty when it reached the end).
QStringList DemoTourPictures();
QString DemoTourFailure();
