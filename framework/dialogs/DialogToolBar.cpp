/*
 * Creates a tool button with the form as owner and the given bar as parent, at the top edge and 36
 * high; an empty hint is not assigned.
 */
#include "framework/dialogs/DialogToolBar.h"
#include "platform/ui/Forms.h"

TToolButton* CriaBotaoFerramenta(TForm& form, TToolBar* barra, const QString& nome, const QString& caption,
                                 const QString& hint, int left, int width, bool mostraHint)
{
    auto* b = new TToolButton(&form);
    b->Name(nome);
    b->Caption(caption);
    if (!hint.isEmpty()) b->Hint(hint);
    if (mostraHint) b->ShowHint(true);
    b->Parent(barra);
    b->SetBounds(left, 0, width, 36);
    return b;
}
