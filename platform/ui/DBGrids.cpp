/*
 * Shows the records of a data set as rows of a QTableView and turns clicks, cursor moves and cell
 * edits in the view into data set moves and field changes. DBGridModel asks the grid for texts and
 * DBGridDelegate hands painting back to it, so Draw and OnDrawColumnCell decide how a cell looks.
 * View rows count from 0 and RecNo from 1, hence the + 1 and - 1. Columns are numbered two ways:
 * by position among the visible ones, as Qt does, and by index in Columns, as the grid's events
 * do. The data link's callbacks refresh the view, with syncing_ set so that the view does not move
 * the data set in turn.
 */
#include "platform/ui/DBGrids.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include <QtCore/QAbstractTableModel>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

namespace {
// An exception must not unwind through Qt's own frames, so signal handlers, painting and cell
// edits run their work in here. The caller goes on normally after a failure; one that needs the
// outcome sets a flag as the last step of fn, as setData does.
void Guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
}

Qt::Alignment QtAlign(TAlignment a)
{
    return (a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}
} // namespace

// ---------------------------------------------------------------- canvas

void TCanvas::FillRect(const QRect& r)
{
    // Without a painter the drawing calls do nothing, which lets CellStyle run the whole drawing
    // path, events included, while nothing is being painted.
    if (Painter) Painter->fillRect(r, ToQColor(Brush.Color));
}

void TBitmap::LoadFromFile(const QString& file)
{
    QImage img;
    // Loads into a local image first, so a failed load leaves the present picture as it was.
    if (!img.load(file)) throw Exception(QStringLiteral("Cannot open file \"%1\"").arg(file));
    Image = img;
}

void TCanvas::Draw(int x, int y, const TBitmap& picture)
{
    if (Painter && !picture.Empty()) Painter->drawImage(QPoint(x, y), picture.Image);
}

void TCanvas::TextRect(const QRect& r, const QString& text, TAlignment alignment)
{
    if (!Painter) return;
    // The painter is shared by the cells drawn after this one, so the font and pen set here must
    // not stay on it.
    Painter->save();
    Painter->setFont(Font.ToQFont());
    Painter->setPen(ToQColor(Font.Color()));
    // Keeps 2 pixels free at the left and right: a cell 100 wide leaves 96 for the text.
    Painter->drawText(r.adjusted(2, 0, -2, 0), static_cast<int>(QtAlign(alignment)), text);
    Painter->restore();
}

// ---------------------------------------------------------------- model and delegate

class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(TDBGrid* g) : grid_(g) {}
    // A table has no child rows, so a valid parent must give 0. The count is read from the data
    // set at each call; nothing is cached here.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : grid_->RowCount(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(grid_->VisibleColumns().size());
    }
    QVariant data(const QModelIndex& idx, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
        auto vis = grid_->VisibleColumns();
        if (idx.column() >= static_cast<int>(vis.size())) return QVariant();
        // Turns the view's column into an index in Columns. With A, B and C where B is hidden,
        // view column 1 is C, whose index is 2.
        const int col = vis[static_cast<size_t>(idx.column())]->Index();
        if (role == Qt::EditRole) {
            TDataSet* ds = grid_->DataSet();
            TField* f = vis[static_cast<size_t>(idx.column())]->Field();
            if (!ds || !f) return QVariant();
            // Must be in place before the field is read and live until the text is taken: f then
            // gives the value of this row while the current record stays where it is. Editing
            // starts from Text, while display uses DisplayText through CellText.
            TDataSet::TRecordPeek peek(*ds, idx.row() + 1);
            return f->Text();
        }
        return grid_->CellText(idx.row(), col);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
        auto vis = grid_->VisibleColumns();
        return section < static_cast<int>(vis.size()) ? vis[static_cast<size_t>(section)]->Title.Caption : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& idx) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        auto vis = grid_->VisibleColumns();
        // The grid's options, the grid's ReadOnly and the column's ReadOnly must all allow
        // editing; one refusal is enough to lock the cell.
        if ((grid_->Options() & dgEditing) && !grid_->ReadOnly() && idx.column() < static_cast<int>(vis.size())
            && !vis[static_cast<size_t>(idx.column())]->ReadOnly)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& idx, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole) return false;
        // Becomes true only after both Edit and the field have accepted the change. If either
        // throws, Guarded reports it and the view is told that nothing was stored.
        bool ok = false;
        Guarded([&] {
            TDataSet* ds = grid_->DataSet();
            auto vis = grid_->VisibleColumns();
            if (!ds || idx.column() >= static_cast<int>(vis.size())) return;
            TField* f = vis[static_cast<size_t>(idx.column())]->Field();
            if (!f) return;
            // Edit and the field work on the current record, so the data set has to stand on the
            // edited row first. The record is left in edit state; nothing here posts it.
            if (ds->RecNo() != idx.row() + 1) ds->RecNo(idx.row() + 1);
            ds->Edit();
            f->Text(value.toString());
            ok = true;
        });
        return ok;
    }
    void Reset()
    {
        // Nothing needs rebuilding between the two calls because the model reads live data. The
        // view loses its current cell in the reset, so TDBGrid::Reset sets it again afterwards.
        beginResetModel();
        endResetModel();
    }
    void RowChanged(int row)
    {
        // Ignores rows outside the table, such as the -1 that a RecNo of 0 would give.
        if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

private:
    TDBGrid* grid_;
};

namespace {
class DBGridDelegate : public QStyledItemDelegate {
public:
    explicit DBGridDelegate(TDBGrid* g) : grid_(g) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        // Only the state flags and the rectangle are taken from Qt's option; the colours and font
        // come from the column and the grid's events.
        const bool selected = opt.state & QStyle::State_Selected;
        const bool focused = opt.state & QStyle::State_HasFocus;
        grid_->PaintCell(p, opt.rect, idx.row(), idx.column(), selected, focused);
    }
    // A column with a pick list edits in a combo holding its values; the others in a line edit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        const TColumn* c = Column(idx);
        if (!c || c->PickList.Count() == 0) return QStyledItemDelegate::createEditor(parent, opt, idx);
        auto* combo = new QComboBox(parent);
        // Editable, so the user can also type a value that the pick list does not hold.
        combo->setEditable(true);
        for (int i = 0; i < c->PickList.Count(); ++i) combo->addItem(c->PickList[i]);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& idx) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setCurrentText(idx.data(Qt::EditRole).toString());
        else QStyledItemDelegate::setEditorData(editor, idx);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& idx) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) model->setData(idx, combo->currentText(), Qt::EditRole);
        else QStyledItemDelegate::setModelData(editor, model, idx);
    }

private:
    const TColumn* Column(const QModelIndex& idx) const
    {
        // The && makes shown count visible columns only. For view column 1 of A, B (hidden), C: A
        // compares 0 and raises shown to 1, B is passed over, C compares 1 and is returned.
        for (int i = 0, shown = 0; i < grid_->Columns.Count(); ++i)
            if (grid_->Columns[i]->Visible() && shown++ == idx.column()) return grid_->Columns[i];
        return nullptr;
    }
    TDBGrid* grid_;
};
} // namespace

// ---------------------------------------------------------------- columns

void TColumn::FieldName(const QString& f)
{
    fieldName_ = f;
    // Only fills an empty caption, so a title set earlier survives a change of field.
    if (Title.Caption.isEmpty()) Title.Caption = f;
    if (grid_) grid_->Reset();
}

void TColumn::Width(int w)
{
    width_ = w;
    // The number of columns stays the same, so a new layout is enough; FieldName and Visible need
    // a full Reset.
    if (grid_) grid_->LayoutColumns();
}

void TColumn::Visible(bool v)
{
    visible_ = v;
    if (grid_) grid_->Reset();
}

int TColumn::Index() const
{
    // Found by searching at each call, so it follows the column's present place in Columns; -1 for
    // a column that is in no grid.
    if (!grid_) return -1;
    for (int i = 0; i < grid_->Columns.Count(); ++i)
        if (grid_->Columns.Items(i) == this) return i;
    return -1;
}

TField* TColumn::Field() const
{
    TDataSet* ds = grid_ ? grid_->DataSet() : nullptr;
    // Looked up by name at each call and never kept, so no stale pointer survives a reopened data
    // set. Null while the data set is closed or has no such field; callers must test for it.
    return ds && ds->Active() ? ds->FindField(fieldName_) : nullptr;
}

TColumn* TDBGridColumns::Items(int i) const
{
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return cols_[static_cast<size_t>(i)].get();
}

TColumn* TDBGridColumns::Add()
{
    // The first column added by code replaces the automatic ones. default_ must be false before
    // the Reset below, or MakeDefaultColumns would destroy the new column at once.
    if (default_) {
        cols_.clear();
        default_ = false;
    }
    cols_.push_back(std::make_unique<TColumn>());
    cols_.back()->grid_ = grid_;
    if (grid_) grid_->Reset();
    // The grid keeps ownership; the pointer is good until the columns are cleared.
    return cols_.back().get();
}

TColumn* TDBGridColumns::Add(const QString& fieldName, const QString& caption, int width)
{
    TColumn* c = Add();
    // Set before the field name, so that a given caption is kept and an empty one falls back to
    // the field name.
    c->Title.Caption = caption;
    c->FieldName(fieldName);
    c->Width(width);
    return c;
}

void TDBGridColumns::Clear()
{
    cols_.clear();
    // Back to automatic columns: the Reset below fills them again from the fields if a data set is
    // open.
    default_ = true;
    if (grid_) grid_->Reset();
}

// ---------------------------------------------------------------- selected rows

const TBookmark& TBookmarkList::Items(int i) const
{
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return list_[static_cast<size_t>(i)];
}

int TBookmarkList::IndexOf(const TBookmark& b) const
{
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i] == b) return static_cast<int>(i);
    return -1;
}

bool TBookmarkList::CurrentRowSelected() const
{
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return false;
    return IndexOf(ds->GetBookmark()) >= 0;
}

void TBookmarkList::CurrentRowSelected(bool s)
{
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    const TBookmark b = ds->GetBookmark();
    const int i = IndexOf(b);
    if (s && i < 0) {
        // list_ and rows_ run in parallel: entry i of both belongs to the same record, so they
        // must be added to and erased from together. rows_ lets RowSelected test a row without
        // moving the data set.
        list_.push_back(b);
        rows_.push_back(ds->RecNo());
    }
    if (!s && i >= 0) {
        list_.erase(list_.begin() + i);
        rows_.erase(rows_.begin() + i);
    }
    if (grid_->View()) grid_->View()->viewport()->update();
}

void TBookmarkList::Clear()
{
    list_.clear();
    rows_.clear();
    if (grid_->View()) grid_->View()->viewport()->update();
}

void TBookmarkList::SelectAll()
{
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active()) return;
    const TBookmark keep = ds->GetBookmark();
    // Keeps the attached controls from following the walk record by record. Each way out must call
    // EnableControls, which is why the catch below does so before rethrowing.
    ds->DisableControls();
    try {
        ds->First();
        while (!ds->Eof()) {
            const TBookmark b = ds->GetBookmark();
            // Rows already selected are skipped, so a record is not listed twice.
            if (IndexOf(b) < 0) {
                list_.push_back(b);
                rows_.push_back(ds->RecNo());
            }
            ds->Next();
        }
        if (!keep.IsNull()) ds->GotoBookmark(keep);
    } catch (...) {
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
    if (grid_->View()) grid_->View()->viewport()->update();
}

void TBookmarkList::ForEach(const std::function<void()>& fn)
{
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active()) return;
    // Works on a copy, because fn may change the selection while the loop runs.
    const std::vector<TBookmark> marks = list_;
    for (const TBookmark& b : marks) {
        // Passes over bookmarks that no longer lead to a record. fn finds its row as the current
        // record, and the data set stays on the last one visited.
        if (!ds->BookmarkValid(b)) continue;
        ds->GotoBookmark(b);
        fn();
    }
}

// ---------------------------------------------------------------- grid

TDBGrid::TDBGrid(TComponent* owner) : TCustomDBGrid(owner, new QTableView)
{
    Columns.grid_ = this;
    SelectedRows.grid_ = this;
    width_ = 320;
    height_ = 120;
    Canvas.Font.Color(clWindowText);
    auto* v = View();
    model_ = new DBGridModel(this);
    v->setModel(model_);
    v->setItemDelegate(new DBGridDelegate(this));
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->verticalHeader()->setDefaultSectionSize(18);
    v->verticalHeader()->setFixedWidth(12);
    v->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    v->setFocusPolicy(Qt::StrongFocus);
    // Mouse events over the cells go to the viewport, not to the view, so WidgetEvent sees them
    // only with this filter.
    InstallFilter(v->viewport());
    QObject::connect(v, &QTableView::clicked, [this](const QModelIndex& i) {
        // The clicked signal carries no modifiers, so they are read from the keyboard state here.
        const auto mods = QGuiApplication::keyboardModifiers();
        TShiftState s = 0;
        if (mods & Qt::ControlModifier) s |= ssCtrl;
        if (mods & Qt::ShiftModifier) s |= ssShift;
        auto vis = VisibleColumns();
        if (i.column() < static_cast<int>(vis.size()))
            Guarded([&] { ClickCell(i.row(), vis[static_cast<size_t>(i.column())]->Index(), s); });
    });
    QObject::connect(v, &QTableView::doubleClicked, [this](const QModelIndex& i) {
        auto vis = VisibleColumns();
        if (i.column() < static_cast<int>(vis.size())) Guarded([&] { DblClickCell(i.row(), vis[static_cast<size_t>(i.column())]->Index()); });
    });
    QObject::connect(v->horizontalHeader(), &QHeaderView::sectionClicked, [this](int section) {
        auto vis = VisibleColumns();
        if (section < static_cast<int>(vis.size())) Guarded([&] { ClickTitle(vis[static_cast<size_t>(section)]->Index()); });
    });
    // setModel gives the view a new selection model, so this connection has to come after it. It
    // is how a move with the arrow keys reaches the data set.
    QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, [this](const QModelIndex& cur, const QModelIndex& prev) {
        // Set while the grid itself moves the current cell to match the data set; acting on that
        // would move the data set again.
        if (syncing_ || !cur.isValid()) return;
        Guarded([&] {
            TDataSet* ds = DataSet();
            if (ds && ds->Active() && ds->RecNo() != cur.row() + 1) ds->RecNo(cur.row() + 1);
            auto vis = VisibleColumns();
            if (cur.column() != prev.column() && cur.column() < static_cast<int>(vis.size())) {
                if (OnColExit) OnColExit(this);
                selectedIndex_ = vis[static_cast<size_t>(cur.column())]->Index();
                if (OnColEnter) OnColEnter(this);
            }
        });
    });
    link_.OnActiveChanged = [this] {
        // The bookmarks belong to the data set as it was open before, so the selection is dropped
        // when it opens or closes.
        SelectedRows.list_.clear();
        SelectedRows.rows_.clear();
        Reset();
    };
    link_.OnDataSetChanged = [this] { Reset(); };
    link_.OnLayoutChanged = [this] { Reset(); };
    link_.OnRecordChanged = [this](TField*) {
        if (TDataSet* ds = DataSet(); ds && ds->Active()) model_->RowChanged(ds->RecNo() - 1);
    };
    link_.OnDataSetScrolled = [this](int) { SyncCurrentRow(); };
}

TDBGrid::~TDBGrid()
{
    // Detached first, so that no data set callback reaches a grid being destroyed. The view must
    // then let go of the model before the model is deleted.
    link_.DataSource(nullptr);
    if (View()) View()->setModel(nullptr);
    delete model_;
}

QTableView* TDBGrid::View() const { return static_cast<QTableView*>(widget_.data()); }

void TDBGrid::DataSource(TDataSource* ds)
{
    link_.DataSource(ds);
    Reset();
}

void TDBGrid::Options(TDBGridOptions o)
{
    options_ = o;
    View()->horizontalHeader()->setVisible(o & dgTitles);
    View()->verticalHeader()->setVisible(o & dgIndicator);
    View()->setSelectionBehavior(o & dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Qt has one switch for both directions, so either option shows all the lines.
    View()->setShowGrid(o & (dgColLines | dgRowLines));
    if (!(o & dgEditing)) View()->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TDBGrid::MakeDefaultColumns()
{
    // Columns added by code are left alone. Automatic ones are destroyed and rebuilt at each
    // Reset, so a pointer to one does not outlive the next Reset; with a closed data set none
    // remain.
    if (!Columns.default_) return;
    Columns.cols_.clear();
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField& f = ds->Fields[i];
        if (!f.Visible()) continue;
        auto c = std::make_unique<TColumn>();
        c->grid_ = this;
        // Writes the members directly: the setters would call Reset, which calls this method
        // again.
        c->fieldName_ = f.FieldName();
        c->Title.Caption = f.DisplayLabel();
        // Seven pixels a character, at least 40 pixels and at most 40 characters: a display width
        // of 3 gives 40, 10 gives 70, 100 gives 280.
        c->width_ = std::max(40, std::min(f.DisplayWidth(), 40) * 7);
        c->Alignment = f.Alignment() == 1 ? taRightJustify : f.Alignment() == 2 ? taCenter : taLeftJustify;
        Columns.cols_.push_back(std::move(c));
    }
}

std::vector<TColumn*> TDBGrid::VisibleColumns() const
{
    std::vector<TColumn*> v;
    for (int i = 0; i < Columns.Count(); ++i)
        if (Columns.Items(i)->Visible()) v.push_back(Columns.Items(i));
    return v;
}

void TDBGrid::Reset()
{
    // Columns can ask for a Reset before the constructor has made the model.
    if (!model_) return;
    // The order matters: the model counts the columns during its reset, so they are built first;
    // widths and the current cell are lost in the reset, so they are set after it.
    MakeDefaultColumns();
    syncing_ = true;
    model_->Reset();
    syncing_ = false;
    LayoutColumns();
    SyncCurrentRow();
}

void TDBGrid::LayoutColumns()
{
    auto vis = VisibleColumns();
    for (size_t i = 0; i < vis.size(); ++i) View()->setColumnWidth(static_cast<int>(i), vis[i]->Width());
}

void TDBGrid::SyncCurrentRow()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    auto vis = VisibleColumns();
    // If the selected column is hidden, the first visible one takes the cursor, while
    // selectedIndex_ keeps its value.
    int col = 0;
    for (size_t i = 0; i < vis.size(); ++i)
        if (vis[i]->Index() == selectedIndex_) col = static_cast<int>(i);
    syncing_ = true;
    View()->setCurrentIndex(model_->index(ds->RecNo() - 1, col));
    syncing_ = false;
    // Repaints all cells, because the row highlight depends on the data set's current record and
    // not only on Qt's selection.
    View()->viewport()->update();
}

void TDBGrid::SelectedIndex(int i)
{
    if (i < 0 || i >= Columns.Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    if (i == selectedIndex_) return;
    // OnColExit still sees the old index and OnColEnter the new one. SyncCurrentRow moves the cell
    // with syncing_ set, so the view's handler does not run the two events a second time.
    if (OnColExit) OnColExit(this);
    selectedIndex_ = i;
    SyncCurrentRow();
    if (OnColEnter) OnColEnter(this);
}

TField* TDBGrid::SelectedField() const
{
    return selectedIndex_ < Columns.Count() ? Columns.Items(selectedIndex_)->Field() : nullptr;
}

int TDBGrid::RowCount() const
{
    TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

QString TDBGrid::CellText(int row, int col) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount()) return QString();
    TField* f = Columns.Items(col)->Field();
    if (!f) return QString();
    // Reads another row without moving the current record. col is an index in Columns, not a view
    // column, and one out of range throws.
    TDataSet::TRecordPeek peek(*ds, row + 1);
    return f->DisplayText();
}

void TDBGrid::ClickCell(int row, int col, TShiftState shift)
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount()) return;
    const int anchor = ds->RecNo();
    // The selection methods work on the current record, so the move comes before them.
    ds->RecNo(row + 1);
    if (col >= 0 && col < Columns.Count() && col != selectedIndex_) SelectedIndex(col);
    if (options_ & dgMultiSelect) {
        if (shift & ssCtrl) {
            SelectedRows.CurrentRowSelected(!SelectedRows.CurrentRowSelected());
        } else if (shift & ssShift) {
            const int from = std::min(anchor, row + 1), to = std::max(anchor, row + 1);
            for (int r = from; r <= to; ++r) {
                ds->RecNo(r);
                SelectedRows.CurrentRowSelected(true);
            }
            ds->RecNo(row + 1);
        } else {
            SelectedRows.Clear();
        }
    }
    // Runs after the move and the selection, so the handler sees both up to date. A column out of
    // range skips this event, but Click still runs.
    if (OnCellClick && col >= 0 && col < Columns.Count()) OnCellClick(Columns.Items(col));
    Click();
}

void TDBGrid::DblClickCell(int row, int col)
{
    TDataSet* ds = DataSet();
    if (ds && ds->Active() && row >= 0 && row < ds->RecordCount()) ds->RecNo(row + 1);
    DblClick();
}

void TDBGrid::ClickTitle(int col)
{
    if (OnTitleClick && col >= 0 && col < Columns.Count()) OnTitleClick(Columns.Items(col));
}

void TDBGrid::DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state)
{
    QString text;
    if (TDataSet* ds = DataSet(); ds && column && column->Field()) text = column->Field()->DisplayText();
    // Notes the colours and style at the moment of drawing. A handler that changes Canvas and
    // calls this method again overwrites the first notes, so CellStyle reports the last look
    // drawn.
    if (recording_) {
        recording_->FontColor = Canvas.Font.Color();
        recording_->BrushColor = Canvas.Brush.Color;
        recording_->FontStyle = Canvas.Font.Style();
        recording_->DefaultDrawn = true;
        recording_->Text = text;
    }
    Canvas.FillRect(rect);
    Canvas.TextRect(rect, text, column ? column->Alignment : taLeftJustify);
}

void TDBGrid::Draw(TCanvas& c, const QRect& r, int row, int col, TGridDrawState state, TCellStyle* style)
{
    TDataSet* ds = DataSet();
    TColumn* column = Columns.Items(col);
    c.Font.Assign(column->Font);
    c.Brush.Color = column->Color;
    // The highlight replaces the column's colours before any event runs, so a handler can still
    // override it.
    if (state & gdSelected) {
        c.Brush.Color = clHighlight;
        c.Font.Color(clHighlightText);
    }
    if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount()) return;
    // Stays alive through the default drawing and the event, so a handler that reads fields gets
    // the values of the row being drawn, not of the current record.
    TDataSet::TRecordPeek peek(*ds, row + 1);
    recording_ = style;
    try {
        if (DefaultDrawing) DefaultDrawColumnCell(r, col, column, state);
        if (OnDrawColumnCell) OnDrawColumnCell(this, r, col, column, state);
    } catch (...) {
        // style points to a local variable of CellStyle, so the pointer must be dropped on the
        // failing path as well as the normal one.
        recording_ = nullptr;
        throw;
    }
    recording_ = nullptr;
}

void TDBGrid::PaintCell(QPainter* p, const QRect& r, int row, int visCol, bool selected, bool focused)
{
    auto vis = VisibleColumns();
    if (visCol >= static_cast<int>(vis.size())) return;
    TGridDrawState st = 0;
    TDataSet* ds = DataSet();
    const bool current = ds && ds->Active() && ds->RecNo() == row + 1;
    bool sel = selected;
    // The view itself selects a single cell or row, so with dgMultiSelect its state is replaced by
    // the bookmark list. Row select then adds the current row, whether it is in the list or not.
    if (options_ & dgMultiSelect) sel = RowSelected(row);
    if ((options_ & dgRowSelect) && current) sel = true;
    if (sel) st |= gdSelected;
    if (focused || (current && vis[static_cast<size_t>(visCol)]->Index() == selectedIndex_)) st |= gdFocused;
    Canvas.Painter = p;
    Guarded([&] { Draw(Canvas, r, row, vis[static_cast<size_t>(visCol)]->Index(), st, nullptr); });
    // The painter is valid only during this call. Guarded returns here after a reported exception
    // too, so the pointer is still cleared.
    Canvas.Painter = nullptr;
}

bool TDBGrid::RowSelected(int row) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount() || SelectedRows.Count() == 0) return false;
    // The current row is tested by its bookmark, the others by the record numbers noted when they
    // were selected, which needs no move of the data set.
    if (ds->RecNo() == row + 1) return SelectedRows.CurrentRowSelected();
    const auto& rows = SelectedRows.rows_;
    return std::find(rows.begin(), rows.end(), row + 1) != rows.end();
}

TCellStyle TDBGrid::CellStyle(int row, int col)
{
    TCellStyle s;
    TDataSet* ds = DataSet();
    TGridDrawState st = 0;
    const bool current = ds && ds->Active() && ds->RecNo() == row + 1;
    if (options_ & dgMultiSelect) {
        if (RowSelected(row)) st |= gdSelected;
    } else if (current && ((options_ & dgRowSelect) || col == selectedIndex_)) {
        st |= gdSelected;
    }
    if (current && col == selectedIndex_) st |= gdFocused;
    // Takes the same path as painting but with no painter, so only the notes in s remain. Draw is
    // not wrapped in Guarded here: an exception from a handler reaches the caller.
    Draw(Canvas, QRect(), row, col, st, &s);
    return s;
}

// ---------------------------------------------------------------- mouse

QRect TDBGrid::CellRect(int row, int col) const
{
    const auto vis = VisibleColumns();
    auto it = std::find(vis.begin(), vis.end(), Columns.Items(col));
    // A hidden column has no place on screen and gives an empty rectangle, as does a row that does
    // not exist.
    if (it == vis.end()) return QRect();
    QTableView* v = View();
    const QRect inViewport = v->visualRect(model_->index(row, static_cast<int>(it - vis.begin())));
    if (!inViewport.isValid()) return QRect();
    // Cell positions count from the viewport, which begins below the titles and right of the
    // indicator; the result counts from the corner of the whole view, as in MouseCoord.
    return inViewport.translated(v->viewport()->mapTo(v, QPoint(0, 0)));
}

TGridCoord TDBGrid::MouseCoord(int x, int y) const
{
    QTableView* v = View();
    const QPoint inViewport = v->viewport()->mapFrom(v, QPoint(x, y));
    TGridCoord g;
    if (!v->rect().contains(x, y)) return g;
    // A shown indicator or title row takes coordinate 0 and shifts the cells by one. With both
    // shown, the first visible column of the third row is X 1, Y 3, and its title is X 1, Y 0.
    // Points outside the view or past the last cell keep the defaults of TGridCoord.
    const int indicator = (options_ & dgIndicator) ? 1 : 0;
    const int titles = (options_ & dgTitles) ? 1 : 0;
    if (inViewport.x() < 0) g.X = indicator ? 0 : -1;
    else if (const int c = v->columnAt(inViewport.x()); c >= 0) g.X = c + indicator;
    if (inViewport.y() < 0) g.Y = titles ? 0 : -1;
    else if (const int r = v->rowAt(inViewport.y()); r >= 0) g.Y = r + titles;
    return g;
}

void TDBGrid::MouseUpCell(int row, int col, TMouseButton button, TShiftState shift)
{
    const QRect r = CellRect(row, col);
    if (!r.isValid()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(row));
    if (button == mbLeft) ClickCell(row, col, shift);
    // Reports the centre of the cell in view coordinates, so passing it to MouseCoord leads back
    // to the cell.
    if (OnMouseUp) OnMouseUp(this, button, shift, r.center().x(), r.center().y());
}

bool TDBGrid::WidgetEvent(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && watched == View()->viewport() && OnMouseUp) {
        auto* me = static_cast<QMouseEvent*>(e);
        const TMouseButton b = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        const TShiftState s = GridShiftState(me->modifiers());
        // The event counts from the viewport; handlers get view coordinates, the kind MouseCoord
        // takes.
        const QPoint p = View()->viewport()->mapTo(View(), me->position().toPoint());
        Guarded([&] { OnMouseUp(this, b, s, p.x(), p.y()); });
    }
    // The event is passed on after the handler has run, so the base class still handles the
    // release.
    return TCustomDBGrid::WidgetEvent(watched, e);
}
