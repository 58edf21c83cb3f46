/*
 * Holds a grid's texts and column widths in vectors and mirrors them into a QTableWidget with
 * in-place editing turned off. Reads are answered from the vectors; writes go to the vector first
 * and then to the widget. Both counts pass through Redimensiona, because the bounds checks test
 * the counts and not the vector sizes.
 */
#include "platform/ui/StringGrid.h"
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

TStringGrid::TStringGrid(TComponent* owner) : TCustomGrid(owner, new QTableWidget)
{
    width_ = 320;
    height_ = 120;
    auto* t = Tabela();
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setDefaultSectionSize(18);
    Redimensiona();
}

QTableWidget* TStringGrid::Tabela() const { return static_cast<QTableWidget*>(Widget()); }

// Texts and widths inside the new size survive. A column dropped and later added again comes back
// empty and 64 wide.
void TStringGrid::Redimensiona()
{
    celulas_.resize(static_cast<size_t>(colCount_));
    for (auto& c : celulas_) c.resize(static_cast<size_t>(rowCount_));
    larguras_.resize(static_cast<size_t>(colCount_), 64);
    if (auto* t = Tabela()) {
        t->setColumnCount(colCount_);
        t->setRowCount(rowCount_);
        for (int c = 0; c < colCount_; ++c) t->setColumnWidth(c, larguras_[static_cast<size_t>(c)]);
    }
}

void TStringGrid::ColCount(int n)
{
    colCount_ = n < 1 ? 1 : n;
    Redimensiona();
}

void TStringGrid::RowCount(int n)
{
    rowCount_ = n < 1 ? 1 : n;
    Redimensiona();
}

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return QString();
    return celulas_[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void TStringGrid::Cells(int col, int row, const QString& texto)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
    celulas_[static_cast<size_t>(col)][static_cast<size_t>(row)] = texto;
    if (auto* t = Tabela()) {
        // The vectors are indexed column first, QTableWidget row first. A cell has no item until
        // one is set, so the first write creates it and the table takes ownership.
        auto* item = t->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            t->setItem(row, col, item);
        }
        item->setText(texto);
    }
}

int TStringGrid::ColWidths(int col) const
{
    return col >= 0 && col < colCount_ ? larguras_[static_cast<size_t>(col)] : 0;
}

void TStringGrid::ColWidths(int col, int largura)
{
    if (col < 0 || col >= colCount_) return;
    larguras_[static_cast<size_t>(col)] = largura;
    if (auto* t = Tabela()) t->setColumnWidth(col, largura);
}
