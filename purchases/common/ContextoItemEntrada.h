#pragma once
// ContextoItemEntrada: what the XML import (import/) drives of the purchase-invoice item window
// (items/) when it walks the unit costs of a freshly saved invoice's items. The item window
// fills it with its own members, as the browser and the detail window fill ContextoNotaEntrada:
// the item row and the item source under their own names, and the two cost calculations.
//
// ContextoJanelaItemEntrada() is the context of the window the item window's global holds:
// null exactly when the global is. The window sets the reader as it is built.
#include <functional>

class TDataSource;
class TQuery;

struct ContextoItemEntrada {
    TQuery*& MainTable;            // the item the window edits
    TDataSource& DS_Item_Entrada;  // the source the window's controls read the item through

    std::function<void()> CalculaCusto;   // CalculaCustoItem: VALOR_UNITARIO over the complement chain
    std::function<void()> ValorUnitario;  // Valor_Unitario: the item's unit cost on this invoice
};

ContextoItemEntrada* ContextoJanelaItemEntrada();
void LigaContextoItemEntrada(ContextoItemEntrada* (*leitor)());
