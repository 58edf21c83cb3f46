#pragma once
// What the boleto worker reads of the two e-document screens (the manager's and the
// native one): whether one exists or shows, which of its tabs is visible, and its log.
#include "platform/ui/Types.h"
#include <QtCore/QString>

enum class TAbaEdocBoleto { NFe, NFSe };

// True when the manager or the native screen exists.
bool TelaEdocBoletoExiste();
// The tab of the first screen that exists (and shows, when `mostrando`), the manager's
// first: true when that tab is the visible one.
bool AbaEdocBoletoVisivel(TAbaEdocBoleto aba, bool mostrando);
// Generation: true when the NFS-e tab is the visible tab of a showing screen, the
// manager's or else the native one's.
bool AlgumaTelaEdocMostraNFSe();
// A line (red unless told) in the manager's log when that screen exists, else in the
// native one's; nothing when neither exists.
void LogEdocBoleto(const QString& texto, TColor cor = clRed);
