/*
 * Shows the current record of a data source as a two-column tree, captions on the left and field
 * texts on the right. The rows are plain descriptions; the tree items are throwaway copies of
 * them, and LayoutChanged builds them all anew whenever the link reports a change. Values are read
 * from the data set on demand through FieldOf, so nothing of the record is stored here.
 */
#include "platform/ui/CxVGrid.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

TcxDBVerticalGrid::TcxDBVerticalGrid(TComponent* owner) : TcxControl(owner, new QTreeWidget)
{
    width_ = 250;
    height_ = 200;
    auto* t = View();
    t->setColumnCount(2);
    t->setHeaderHidden(true);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::StrongFocus);
    t->header()->setStretchLastSection(true);
    link_.OnActiveChanged = [this] { LayoutChanged(); };
    link_.OnDataSetChanged = [this] { LayoutChanged(); };
    link_.OnRecordChanged = [this](TField*) { LayoutChanged(); };
    link_.OnLayoutChanged = [this] { LayoutChanged(); };
    link_.OnDataSetScrolled = [this](int) { LayoutChanged(); };
}

// rows_ is declared after link_ and so destroyed before it; detaching here comes while the rows
// that the link's handlers read still exist.
TcxDBVerticalGrid::~TcxDBVerticalGrid() { link_.DataSource(nullptr); }

QTreeWidget* TcxDBVerticalGrid::View() const { return static_cast<QTreeWidget*>(widget_.data()); }
QWidget* TcxDBVerticalGrid::FocusWidget() const { return View(); }

void TcxDBVerticalGrid::DataSource(TDataSource* ds)
{
    link_.DataSource(ds);
    LayoutChanged();
}

TcxDBEditorRow* TcxDBVerticalGrid::Add(const QString& caption, const QString& fieldName)
{
    // Each row has its own allocation, so the returned pointer stays good when the vector grows.
    // Properties the caller sets on it afterwards show at the next LayoutChanged.
    rows_.push_back(std::make_unique<TcxDBEditorRow>());
    TcxDBEditorRow* r = rows_.back().get();
    r->Properties.Caption = caption;
    r->Properties.DataBinding.FieldName = fieldName;
    r->Index = RowCount() - 1;
    LayoutChanged();
    return r;
}

TcxDBEditorRow* TcxDBVerticalGrid::Rows(int i) const
{
    if (i < 0 || i >= RowCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return rows_[static_cast<size_t>(i)].get();
}

TField* TcxDBVerticalGrid::FieldOf(const TcxDBEditorRow* r) const
{
    TDataSet* ds = link_.DataSet();
    // An open but empty data set has fields and no record, so it counts as having no field.
    if (!ds || !ds->Active() || ds->IsEmpty()) return nullptr;
    return ds->FindField(r->Properties.DataBinding.FieldName);
}

Variant TcxDBVerticalGrid::Value(int row) const
{
    TField* f = FieldOf(Rows(row));
    return f ? f->Value() : Variant(Null);
}

QString TcxDBVerticalGrid::DisplayText(int row) const
{
    const TcxDBEditorRow* r = Rows(row);
    TField* f = FieldOf(r);
    if (!f) return QString();
    if (!r->Properties.DisplayFormat.isEmpty() && !f->IsNull() && f->IsNumeric()) return FormatFloat(r->Properties.DisplayFormat, f->AsFloat());
    return f->DisplayText();
}

void TcxDBVerticalGrid::LayoutChanged()
{
    QTreeWidget* t = View();
    t->clear();
    t->setColumnWidth(0, OptionsView.RowHeaderWidth);
    for (int i = 0; i < RowCount(); ++i) {
        // Hidden rows get no item, so tree positions and row indexes can differ: with row 1 of
        // three hidden, row 2 is the second item.
        if (!rows_[static_cast<size_t>(i)]->Visible) continue;
        auto* item = new QTreeWidgetItem(t, QStringList{rows_[static_cast<size_t>(i)]->Properties.Caption, DisplayText(i)});
        // The caption column looks like a header.
        item->setBackground(0, t->palette().button());
        if (!rows_[static_cast<size_t>(i)]->Properties.Hint.isEmpty()) item->setToolTip(0, rows_[static_cast<size_t>(i)]->Properties.Hint);
    }
}
