#pragma once
// ContextoNotaFaturada: what the invoice entry (entry/) reads and sets on the billed-invoice
// screen (invoiced/) that opens it as its record editor. The billed-invoice screen fills one
// with its own members, under their own names, so that the entry reads as it did against
// the screen itself: the screen (the entry window's owner), its invoices on the one being
// keyed, the load list's total and its caption, the distribution's quantities, the
// new-record switch and the load list the screen shows.
#include <functional>

class TComponent;
class TLabel;
class TQuery;

struct ContextoNotaFaturada {
    TComponent& tela;          // the billed-invoice screen
    TQuery& Q_Nota_Fiscal;     // the invoices, on the one being keyed
    TQuery& Q_Total;           // the load list's invoice total
    TQuery& Q_Distribuido;     // the butcher distribution's quantities of the load list
    int& novo_registro;        // 1 while a new invoice is being keyed
    TLabel*& Label4;           // the caption of the total
    std::function<double()> Romaneio;  // the load list the screen shows
};
