#pragma once
// What the boleto worker reads of the two e-document screens (the manager's and the
// native one): whether one exists or shows, which of its tabs is visible, and its log.
// The screens live on the floor above this one, so each screen's unit lends what it
// offers here while a screen of its kind lives; nothing lent reads as no screen at all.
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <functional>

enum class TAbaEdocBoleto { NFe, NFSe };

// Which screen lends it; the manager's is asked first.
enum class TTelaEdocBoleto { Gestor, Nativa };

// What one screen's unit lends. `existe` says whether the module's screen of that kind
// (its shared instance) is there now; the others are asked only when it is.
struct TGanchosTelaEdocBoleto {
    std::function<bool()> existe;
    std::function<bool()> mostrando;
    std::function<bool(TAbaEdocBoleto)> abaAtiva;
    std::function<void(const QString&, TColor)> log;
};

// The screen's unit lends it when its first screen is created and takes it back
// when its last one goes.
void RegistraTelaEdocBoleto(TTelaEdocBoleto tela, TGanchosTelaEdocBoleto ganchos);
void LimpaTelaEdocBoleto(TTelaEdocBoleto tela);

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
