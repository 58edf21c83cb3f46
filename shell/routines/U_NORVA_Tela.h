#pragma once
// Screen utilities: whole groups of controls switched between editing and read-only,
// a control brought into view, tool-bar buttons ordered by their tags, a grid exported
// to a spreadsheet, and the deferral field of the purchase-item screens.
#include "platform/ui/Dialogs.h"
#include <QtCore/QString>

class TControl;
class TWinControl;
class TcxGrid;
class TDBEdit;

// A refusal: the message, then the silent abort that ends the handler (and keeps a
// record in edit, or the focus where it was). The same as `Recusa(mensagem, tipo)`
// (U_NORVA_Consulta.h), which it calls.
[[noreturn]] void MensagemEAborta(const QString& mensagem, TMsgDlgType tipo);

// Walk the container's controls, recursing into every child that holds controls.
// Edits become read-only (disable) or writable (enable); buttons, radio groups, check
// boxes, the other edits, date and lookup editors and grids are disabled or enabled.
void HabilitaControles(TWinControl& recipiente, bool habilita);
// The same, except that disabling stamps `marca` on the tag of every control that was
// enabled, and enabling touches only the controls carrying it: a panel disabled and
// enabled again comes back exactly as it was.
void HabilitaControlesPorTag(TWinControl& recipiente, bool habilita, int marca);
// Mode 1 editing, 0 read-only, for every field and button of the container.
void HabilitaEdicao(TWinControl& recipiente, int modo);
// One field control (of the known classes, by exact class) to editing (1) or
// read-only (0): read-only, tab stop and colour, and enabled for editing.
void HabilitaCampo(TControl& controle, int modo);
void LiberaCampo(TControl& controle, int modo);
// Makes the control visible and focused: the tab sheets that hold it become active
// and each of its containers that can take the focus takes it, outermost first.
void FocaControle(TControl& controle);
// Lays the visible controls out left to right by their tags (0, 1, 2...).
void OrdenaBotoesBarra(TWinControl& barra);
// Asks for a file and exports the grid's shown view to it (.xlsx or .xls).
void ExportaGridExcel(TcxGrid& grade);

// Enables the deferred-percentage edit when the tax situation defers the ICMS
// (`diferimento` -1: look it up in Norva_fis.Situacao_Tributaria); otherwise disables
// it and writes 0 into its field.
void HabilitaDiferimento(const QString& situacao, TDBEdit& campo, int diferimento);
