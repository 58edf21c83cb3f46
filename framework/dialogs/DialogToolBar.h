#pragma once
// The tool-bar buttons of the shared dialogs: named, captioned, placed at a column.
#include "platform/ui/ExtCtrls.h"

TToolButton* CriaBotaoFerramenta(TForm& form, TToolBar* barra, const QString& nome, const QString& caption,
                                 const QString& hint, int left, int width, bool mostraHint = false);
