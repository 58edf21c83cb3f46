#pragma once
// What the purchase-invoice detail window drives of the payables screen: the screen lives on
// the floor above (finance/payables), so it lends these steps when the module starts
// (RegistraTelaTitulosNotaEntrada) and the window reaches it only through them. Each step
// creates the payables screen into its global instance, runs, and frees it again.
#include <QtCore/QString>
#include <functional>

class TQuery;

struct TTelaTitulosNotaEntrada {
    // A new title for the invoice: the screen opened on key 1, `titulo` set, a title
    // inserted; `preenche` writes the invoice's values into it. Under automatic insertion a
    // title of no value is cancelled, any other saved and reopened by its key in edit, and
    // `gravado` runs with the key. Then the detail shows modally, ready for a due date of
    // the invoice (no "new", the origin locked). The new key (0 when cancelled).
    std::function<double(const std::function<void(TQuery& titulo)>& preenche, const std::function<void(double chave)>& gravado)> Adiciona;
    // The title `chave` opened for change with the detail's "new" and origin locked and
    // `notaFechada` telling it the invoice is closed; false when the user may not see it.
    std::function<bool(double chave, bool notaFechada)> Altera;
    // The title `chave` deleted by the payables detail's record editor on `titulos` (the
    // window's list on that title), with the origin check waived; false when the user may
    // not see it (nothing is deleted).
    std::function<bool(double chave, TQuery& titulos)> Exclui;
};

void RegistraTelaTitulosNotaEntrada(TTelaTitulosNotaEntrada tela);
// The steps lent, or empty ones when the payables screen is not linked.
const TTelaTitulosNotaEntrada& TelaTitulosNotaEntrada();
