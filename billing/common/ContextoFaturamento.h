#pragma once
// ContextoFaturamento: what the billed-invoice screens (invoiced/) and the invoice entry
// (entry/) read of the billing screen (faturamento/, one room up) that opened them: its load
// lists on the current one, its company list on the chosen company, and whether the
// invoices looked at are a distribution's. The billing screen fills one with its own
// members, under their own names, so that the code here reads as it did against the screen.
//
// ContextoFaturamentoAtual() is the context of the screen the billing screen's global holds:
// null exactly when the global is (and before a billing screen was ever built), so the code
// here still tests it where it tested the screen. The billing screen sets the reader of its
// global as it is built, so nothing here names the room above.
class TQuery;

struct ContextoFaturamento {
    TQuery& Q_Romaneio;  // the load lists of the search, on the current one
    TQuery& Q_Empresa;   // the company list, on the chosen company
    bool& distribuido;   // a distribution's invoices were looked at
};

ContextoFaturamento* ContextoFaturamentoAtual();

// The reader looks at the billing screen's global each time, so it follows every assignment.
void LigaContextoFaturamento(ContextoFaturamento* (*leitor)());
