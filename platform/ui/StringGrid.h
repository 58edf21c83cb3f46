#pragma once
// TStringGrid: a grid of texts the form fills cell by cell (column, row), with a fixed
// title row and column when FixedRows/FixedCols say so.
#include "platform/ui/DBGrids.h"
#include <vector>

class QTableWidget;

class TStringGrid : public TCustomGrid {
    NF_CLASS(TStringGrid, TCustomGrid)
public:
    explicit TStringGrid(TComponent* owner);

    int ColCount() const { return colCount_; }
    void ColCount(int n);
    int RowCount() const { return rowCount_; }
    void RowCount(int n);
    int FixedRows() const { return fixedRows_; }
    void FixedRows(int n) { fixedRows_ = n; }
    int FixedCols() const { return fixedCols_; }
    void FixedCols(int n) { fixedCols_ = n; }

    QString Cells(int col, int row) const;
    void Cells(int col, int row, const QString& texto);
    int ColWidths(int col) const;
    void ColWidths(int col, int largura);

private:
    QTableWidget* Tabela() const;
    void Redimensiona();

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    std::vector<std::vector<QString>> celulas_;
    std::vector<int> larguras_;
};
