#pragma once
// The "5" listing: built from a data grid, a grid table view or a banded view.
#include "framework/dialogs/U_Relatorio_Default5.h"

class TDBGrid;
class TcxGridTableView;
class TcxGridBandedTableView;

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    TRpBand* ColumnHeaderBand1 = nullptr;
    TRpBand* DetailBand1 = nullptr;
    // Every column of a data grid; numbers right-justified.
    void CriaRelatorio(TDBGrid* Grid);
    // Every column of a grid table view; texts, numbers and dates right-justified.
    void CriaRelatorio(TcxGridTableView* View);
    // The visible columns of a banded view, aligned as the table view.
    void CriaRelatorio(TcxGridBandedTableView* View);
};
