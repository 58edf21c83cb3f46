/*
 * Draws a data set as a grid of rows, groups, master-detail levels, bands and footer, and edits
 * its cells. The data link's handlers mark the view dirty; the next call that needs rows goes
 * through RowRecords, which rebuilds the row objects. Focus moves pass through FocusRowInternal,
 * which posts an open editor and moves the data set with them. Invalidate asks the grid widget for
 * a new layout, and the Qt model, delegate and strips read everything back from the view. Record
 * numbers here count from 0, while RecNo counts from 1. Row objects live until the next rebuild.
 */
#include "platform/ui/CxGrid.h"
#include "platform/core/EditMask.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include <QtCore/QAbstractItemModel>
#include <QtCore/QRegularExpression>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Order of two values for the view's sort: Null first, numbers and dates by value,
// text without regard to case.
int CompareValues(const Variant& a, const Variant& b)
{
    // Two Nulls compare equal, so BuildGroupRows puts them in one group. One Null against a value
    // gives -1 or 1, which puts Nulls first in an ascending sort and last in a descending one.
    if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() == b.IsNullOrEmpty() ? 0 : a.IsNullOrEmpty() ? -1 : 1;
    const bool an = a.IsNumeric() || std::holds_alternative<TDateTime>(a.Raw());
    const bool bn = b.IsNumeric() || std::holds_alternative<TDateTime>(b.Raw());
    // By value only when both sides are numbers or dates. A number against a text falls through to
    // the text comparison below.
    if (an && bn) {
        const double x = a.ToDouble(), y = b.ToDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Upper-casing both sides makes "abc" and "ABC" equal, so they also share a group and satisfy
    // an equality filter.
    return QString::localeAwareCompare(a.ToString().toUpper(), b.ToString().toUpper());
}

QStringList SplitFields(const QString& s)
{
    // "ID; YEAR;" gives the two names ID and YEAR: the empty part after the last separator is
    // skipped and the blanks around a name are trimmed.
    QStringList l;
    for (const QString& p : s.split(QLatin1Char(';'), Qt::SkipEmptyParts)) l << p.trimmed();
    return l;
}
} // namespace

// ---------------------------------------------------------------- records

// A group row reads no record: its values are Null and its cells have no text.
Variant TcxGridRecord::Values(int itemIndex) const
{
    // itemIndex is the column's place among all columns, hidden ones included, not its place on
    // the screen. Columns raises EListError when it is out of range.
    TcxGridColumn* c = GridView->Columns(itemIndex);
    if (Kind == rkNewItem) {
        // The record being appended through the row, while there is one.
        TDataSet* ds = GridView->DataController.DataSet();
        // The row has a record only between the Append in ClickNewItemRow and the post or cancel
        // in LeaveNewItemRow. At other times the value is Null.
        TField* f = GridView->newItemFocused_ && ds && ds->State() == dsInsert ? c->Field() : nullptr;
        return f ? f->Value() : Variant(Null);
    }
    return IsData() ? GridView->RecordValue(RecordIndex, c) : Variant(Null);
}

QString TcxGridRecord::DisplayTexts(int itemIndex) const
{
    TcxGridColumn* c = GridView->Columns(itemIndex);
    return IsData() ? GridView->RecordText(RecordIndex, c) : QString();
}

QString TcxGridRecord::GroupText() const
{
    if (IsData() || !GroupedColumn || GroupRecords.empty()) return QString();
    // The first record stands for the group, so the text goes through the column's own display
    // rules. With the caption City, a first record showing Paris and group summaries 3 and 120,
    // the result is "City : Paris (3, 120)". Where spellings differ in case within a group, the
    // first record's spelling is shown.
    QString text = GroupedColumn->Caption() + QStringLiteral(" : ") + GridView->RecordText(GroupRecords.front(), GroupedColumn);
    // The handler sees and may replace the text before the summaries are added, so they follow
    // whatever it leaves.
    if (GridView->OnGetGroupRowText) GridView->OnGetGroupRowText(GridView, const_cast<TcxGridRecord*>(this), text);
    const TcxDataSummary& s = GridView->DataController.Summary;
    QStringList sums;
    for (int i = 0; i < s.GroupSummaryCount(); ++i)
        if (const QString t = s.GroupSummaryTexts(this, i); !t.isEmpty()) sums << t;
    if (!sums.isEmpty()) text += QStringLiteral(" (") + sums.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

bool TcxGridRecord::Focused() const
{
    // A focused group is told by its key and a focused record by its number. While focusedGroup_
    // is set, focusedRecord_ keeps its value but does not count as focused, so both tests look at
    // the group first.
    if (!IsData()) return GridView->focusedGroup_ == GroupKey;
    return GridView->focusedGroup_.isEmpty() && GridView->focusedRecord_ == RecordIndex;
}

bool TcxGridRecord::Selected() const { return IsData() && GridView->RecordSelected(RecordIndex); }

// ---------------------------------------------------------------- columns

TcxGridColumn::TcxGridColumn(TComponent* owner) : TcxCustomGridTableItem(owner) {}

TcxGridColumn::~TcxGridColumn()
{
    // The view holds bare pointers to its columns, so a dying column takes itself out of the list.
    // When the view goes first, its destructor has already cleared view_ and nothing happens here.
    if (view_) view_->RemoveColumn(this);
}

void TcxGridColumn::Caption(const QString& c)
{
    caption_ = c;
    if (view_) view_->Invalidate();
}

void TcxGridColumn::Visible(bool v)
{
    visible_ = v;
    if (view_) view_->Invalidate();
}

void TcxGridColumn::Width(int w)
{
    // A width below the minimum is raised to it: with a MinWidth of 40, Width(25) stores 40.
    width_ = std::max(w, minWidth_);
    if (view_) view_->Invalidate();
}

void TcxGridColumn::MinWidth(int w)
{
    // A negative minimum becomes 0. Raising the minimum above the current width widens the column,
    // but lowering it later does not narrow it again: a width of 50 with MinWidth(80) becomes 80
    // and stays 80 after MinWidth(20).
    minWidth_ = std::max(w, 0);
    if (width_ < minWidth_) Width(minWidth_);
}

int TcxGridColumn::Index() const
{
    // The number returned is the one Columns(i) and the item indexes of the data controller take.
    // Without a view it is -1.
    if (!view_) return -1;
    const auto& c = view_->columns_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

int TcxGridColumn::VisibleIndex() const
{
    if (!view_) return -1;
    // This counts in display order, bands and hidden columns taken into account, so it matches the
    // section number in the tree's header. The footer relies on that to place its texts. A hidden
    // column gives -1.
    const auto v = view_->VisibleColumns();
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void TcxGridColumn::SortOrder(TcxDataSortOrder s)
{
    sortOrder_ = s;
    // A column that starts to sort goes behind those sorting already: with two others sorted it
    // gets index 2 and decides only between rows equal in both. A column that has an index keeps
    // it when just the direction changes.
    if (s != soNone && sortIndex_ < 0 && view_) {
        int n = 0;
        for (TcxGridColumn* c : view_->columns_)
            if (c != this && c->sortOrder_ != soNone) ++n;
        sortIndex_ = n;
    }
    // Dropping the index means a later sort puts the column last again instead of at its old
    // place.
    if (s == soNone) sortIndex_ = -1;
    if (view_) view_->Refresh();
}

void TcxGridColumn::GroupIndex(int i)
{
    // A negative index leaves the column ungrouped; among grouped columns the lowest index is the
    // outermost level.
    groupIndex_ = i;
    if (view_) view_->Refresh();
}

void TcxGridColumn::SortIndex(int i)
{
    sortIndex_ = i;
    if (view_) view_->Refresh();
}

TField* TcxGridColumn::Field() const
{
    // The field is looked up on each call instead of being kept, since closing the data set or
    // changing its source would leave a stored pointer behind. Callers must expect nullptr while
    // the data set is closed or lacks the field.
    TDataSet* ds = view_ ? view_->DataController.DataSet() : nullptr;
    return ds && ds->Active() ? ds->FindField(DataBinding.FieldName) : nullptr;
}

void TcxGridColumn::Focused(bool f)
{
    // Setting true goes through the controller, so an open editor of another column is posted
    // first and may refuse by raising. Setting false does nothing: a column loses the focus when
    // another one takes it.
    if (view_ && f) view_->Controller.FocusedColumn(this);
}

bool TcxGridColumn::Focused() const { return view_ && view_->focusedColumn_ == this; }

// ---------------------------------------------------------------- summary

TcxGridSummaryItem* TcxDataSummary::ItemAt(const ItemList& list, int i)
{
    if (i < 0 || i >= static_cast<int>(list.size())) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return list[static_cast<size_t>(i)].get();
}

TcxGridSummaryItem* TcxDataSummary::AddTo(ItemList& list, TcxGridColumn* column, TcxSummaryKind kind, const QString& format)
{
    // Each item has its own allocation, so the pointer handed back stays good when the list grows.
    // Index is the item's place in its own list, footer or group.
    list.push_back(std::make_unique<TcxGridSummaryItem>());
    TcxGridSummaryItem* it = list.back().get();
    it->Column = column;
    it->Kind = kind;
    it->Format = format;
    it->Index = static_cast<int>(list.size()) - 1;
    if (view_) view_->Invalidate();
    return it;
}

TcxGridSummaryItem* TcxDataSummary::FooterSummaryItems(int i) const { return ItemAt(items_, i); }

TcxGridSummaryItem* TcxDataSummary::Add(TcxGridColumn* column, TcxSummaryKind kind, const QString& format)
{
    return AddTo(items_, column, kind, format);
}

TcxGridSummaryItem* TcxDataSummary::DefaultGroupSummaryItems(int i) const { return ItemAt(groupItems_, i); }

TcxGridSummaryItem* TcxDataSummary::AddGroupItem(TcxGridColumn* column, TcxSummaryKind kind, const QString& format)
{
    return AddTo(groupItems_, column, kind, format);
}

// The summary of an item over some records (Null when none has a value; count: the records).
Variant TcxDataSummary::ValueOver(const TcxGridSummaryItem* it, const std::vector<int>& records) const
{
    // A count takes every record given, those with a Null field included, and needs no field at
    // all.
    if (it->Kind == skCount) return Variant(static_cast<int>(records.size()));
    if (it->Kind == skNone) return Variant(Null);
    TDataSet* ds = view_->DataController.DataSet();
    // A field named on the item itself wins over the field of its column, so an item can sum one
    // field and be shown under another column.
    const QString name = it->FieldName.isEmpty() && it->Column ? it->Column->DataBinding.FieldName : it->FieldName;
    TField* f = ds && ds->Active() ? ds->FindField(name) : nullptr;
    if (!f) return Variant(Null);
    double sum = 0, mn = 0, mx = 0;
    int n = 0;
    for (int rec : records) {
        // While the peek lives the fields read the given record, so the data set's own current
        // record need not move for a summary.
        TDataSet::TRecordPeek peek(*ds, rec + 1);
        // Nulls are left out of the divisor too: the average of 10, Null and 20 is 30 / 2 = 15.
        if (f->IsNull()) continue;
        const double v = f->AsFloat();
        // The first value seeds both limits. Starting from 0 would give a minimum of 0 for 5 and
        // 8.
        if (n == 0) mn = mx = v;
        mn = std::min(mn, v);
        mx = std::max(mx, v);
        sum += v;
        ++n;
    }
    if (n == 0) return Variant(Null);
    switch (it->Kind) {
    case skSum: return Variant(sum);
    case skMin: return Variant(mn);
    case skMax: return Variant(mx);
    case skAverage: return Variant(sum / n);
    default: return Variant(Null);
    }
}

QString TcxDataSummary::TextOf(TcxGridSummaryItem* it, const Variant& v, bool footer) const
{
    QString text;
    // A Null summary leaves the text empty, but the handler below still runs and can supply one.
    if (!v.IsNullOrEmpty()) {
        if (!it->Format.isEmpty()) text = FormatFloat(it->Format, v.ToDouble());
        else if (it->Kind == skCount) text = QString::number(v.ToInt());
        else text = FloatToStr(v.ToDouble());
    }
    if (it->OnGetText) it->OnGetText(it, v, footer, text);
    return text;
}

// The footer covers all records that pass the filter, those under closed groups included, because
// RowRecords holds records and not shown rows. In grid mode that is just the loaded page.
Variant TcxDataSummary::FooterSummaryValues(int i) const { return ValueOver(FooterSummaryItems(i), view_->RowRecords()); }

QString TcxDataSummary::FooterSummaryTexts(int i) const { return TextOf(FooterSummaryItems(i), FooterSummaryValues(i), true); }

Variant TcxDataSummary::GroupSummaryValues(const TcxGridRecord* groupRow, int i) const
{
    // The item index is checked before the row, so a bad index raises EListError and a missing or
    // data row raises EInvalidOperation.
    TcxGridSummaryItem* it = DefaultGroupSummaryItems(i);
    if (!groupRow || groupRow->IsData()) throw EInvalidOperation(QStringLiteral("A group summary needs a group row"));
    return ValueOver(it, groupRow->GroupRecords);
}

QString TcxDataSummary::GroupSummaryTexts(const TcxGridRecord* groupRow, int i) const
{
    return TextOf(DefaultGroupSummaryItems(i), GroupSummaryValues(groupRow, i), false);
}

// ---------------------------------------------------------------- filter

void TcxDataFilter::AddItem(TcxGridColumn* column, TcxFilterOperator op, const Variant& value, const Variant& value2)
{
    // Items have no effect until the filter is active, as Rebuild asks for Active first. Several
    // items are joined with "and", so each one added can only narrow the rows.
    items_.push_back(Item{column, op, value, value2});
    if (view_) view_->Refresh();
}

void TcxDataFilter::Clear()
{
    items_.clear();
    if (view_) view_->Refresh();
}

void TcxDataFilter::Active(bool a)
{
    active_ = a;
    if (view_) {
        // Rows are marked for a rebuild and the handler runs on each call, even when the state
        // given is the one already set.
        view_->dirty_ = true;
        view_->Invalidate();
        if (view_->DataController.OnFilterChanged) view_->DataController.OnFilterChanged(view_);
    }
}

bool TcxDataFilter::Accept(const TcxCustomGridTableView& view, int rec) const
{
    // A record passes when each item accepts it and is dropped at the first that does not. With no
    // items every record passes.
    for (const Item& i : items_) {
        const Variant v = view.RecordValue(rec, i.column);
        const int c = CompareValues(v, i.value);
        bool ok = true;
        switch (i.op) {
        // A Null value compares below any real one, so without these checks it would slip through
        // "less than". Of the comparisons from here to foBetween, a Null passes "not equal" alone.
        case foEqual: ok = !v.IsNullOrEmpty() && c == 0; break;
        case foNotEqual: ok = v.IsNullOrEmpty() || c != 0; break;
        case foLess: ok = !v.IsNullOrEmpty() && c < 0; break;
        case foLessEqual: ok = !v.IsNullOrEmpty() && c <= 0; break;
        case foGreater: ok = !v.IsNullOrEmpty() && c > 0; break;
        case foGreaterEqual: ok = !v.IsNullOrEmpty() && c >= 0; break;
        // Both ends belong to the range: with 1 and 5 as limits, 5 is accepted, since it compares
        // above the first and equal to the second.
        case foBetween: ok = !v.IsNullOrEmpty() && c >= 0 && CompareValues(v, i.value2) <= 0; break;
        case foLike:
        case foNotLike: {
            QString pat = QRegularExpression::escape(i.value.ToString());
            pat.replace(QStringLiteral("%"), QStringLiteral(".*")).replace(QStringLiteral("\\%"), QStringLiteral(".*"));
            const bool m = QRegularExpression(QLatin1Char('^') + pat + QLatin1Char('$'), QRegularExpression::CaseInsensitiveOption)
                               .match(v.ToString()).hasMatch();
            ok = i.op == foLike ? m : !m;
            break;
        }
        case foInList: {
            ok = false;
            // The whole list travels in one value with semicolons between entries. "SP;RJ" accepts
            // a value of rj, as the comparison takes no account of case.
            for (const QString& s : i.value.ToString().split(QLatin1Char(';')))
                if (CompareValues(v, Variant(s)) == 0) ok = true;
            break;
        }
        }
        if (!ok) return false;
    }
    return true;
}

// ---------------------------------------------------------------- data controller

void TcxGridDataController::DataSource(TDataSource* ds)
{
    // The link is switched first, because the focused record below is read from the new data set.
    link_.DataSource(ds);
    if (view_) {
        view_->dirty_ = true;
        // The focus starts on the data set's own current record: RecNo 1 becomes record 0. -1
        // means there is none, because the data set is missing, closed or empty.
        view_->focusedRecord_ = DataSet() && DataSet()->Active() && !DataSet()->IsEmpty() ? DataSet()->RecNo() - 1 : -1;
        view_->Invalidate();
    }
}

QString TcxGridDataController::ServerSortText() const
{
    // Only plain identifiers go into the sort text. A column whose field name has blanks, quotes
    // or other signs, or is empty, is left out and the remaining columns still sort.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
    TDataSet* ds = DataSet();
    std::vector<TcxGridColumn*> sorted;
    for (TcxGridColumn* c : view_->columns_)
        if (c->SortOrder() != soNone) sorted.push_back(c);
    // Columns go in the order of their sort index: City with index 0 and Name with index 1, both
    // ascending, give "City ASC,Name ASC".
    std::stable_sort(sorted.begin(), sorted.end(), [](TcxGridColumn* a, TcxGridColumn* b) { return a->SortIndex() < b->SortIndex(); });
    QStringList parts;
    for (TcxGridColumn* c : sorted) {
        const QString name = c->DataBinding.FieldName.trimmed();
        if (!plainName.match(name).hasMatch()) continue;
        // While the data set is open a name it does not have is dropped. With a closed data set
        // there is nothing to check against and the name stays.
        if (ds && ds->Active() && !ds->FindField(name)) continue;
        parts << name + (c->SortOrder() == soAscending ? QStringLiteral(" ASC") : QStringLiteral(" DESC "));
    }
    return parts.join(QLatin1Char(','));
}

int TcxGridDataController::RecordCount() const
{
    TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

// Records are counted, not rows: group rows are not included and records under closed groups are.
// In grid mode the count is that of the current page.
int TcxGridDataController::FilteredRecordCount() const { return static_cast<int>(view_->RowRecords().size()); }

int TcxGridDataController::FilteredRecordIndex(int i) const
{
    // The reference is to the view's own list, which the next rebuild refills, so the record
    // number is copied out straight away.
    const auto& r = view_->RowRecords();
    if (i < 0 || i >= static_cast<int>(r.size())) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return r[static_cast<size_t>(i)];
}

Variant TcxGridDataController::Values(int recordIndex, int itemIndex) const
{
    // recordIndex is the record's place in the data set, whatever the filter or sort, so a record
    // that no row shows can be read as well.
    if (recordIndex < 0 || recordIndex >= RecordCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(recordIndex));
    return view_->RecordValue(recordIndex, view_->Columns(itemIndex));
}

QString TcxGridDataController::DisplayTexts(int recordIndex, int itemIndex) const
{
    if (recordIndex < 0 || recordIndex >= RecordCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(recordIndex));
    return view_->RecordText(recordIndex, view_->Columns(itemIndex));
}

void TcxGridDataController::Values(int recordIndex, int itemIndex, const Variant& v)
{
    TDataSet* ds = DataSet();
    TcxGridColumn* c = view_->Columns(itemIndex);
    if (!ds || !ds->Active() || recordIndex < 0 || recordIndex >= ds->RecordCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(recordIndex));
    TField* f = c->Field();
    if (!f) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(c->DataBinding.FieldName));
    // Writing needs the record to be current, so the data set is moved unless it is there already.
    // syncing_ is not set here, so a scroll reported for this move takes the view's focus along.
    if (ds->RecNo() != recordIndex + 1) ds->RecNo(recordIndex + 1);
    ds->Edit();
    f->Value(v);
    // The value is posted at once. Neither the column's OnValidate nor its OnEditValueChanged runs
    // on this path; SetEditValue is the one that goes through both.
    ds->Post();
}

int TcxGridDataController::FocusedRecordIndex() const { return view_->focusedRecord_; }

void TcxGridDataController::FocusedRecordIndex(int r)
{
    // Brings rowOfRecord_ up to date before it is indexed. A record out of range or without a row
    // is passed over quietly and the focus stays.
    view_->RowRecords();
    if (r >= 0 && r < static_cast<int>(view_->rowOfRecord_.size()) && view_->rowOfRecord_[static_cast<size_t>(r)] >= 0)
        view_->FocusRowInternal(view_->rowOfRecord_[static_cast<size_t>(r)], true);
}

int TcxGridDataController::FocusedRowIndex() const { return view_->Controller.FocusedRowIndex(); }

TcxGridColumn* TcxGridDataController::GetItemByFieldName(const QString& f) const { return view_->GetColumnByFieldName(f); }

void TcxGridDataController::TGroups::FullExpand() { dc->view_->FullExpand(); }

void TcxGridDataController::TGroups::FullCollapse()
{
    // Both kinds of open row are closed, masters with details and groups. The collapse handlers do
    // not run, and a focused record inside a group keeps the focus without a row, so
    // FocusedRowIndex then gives -1.
    dc->view_->expanded_.clear();
    dc->view_->expandedGroups_.clear();
    dc->view_->dirty_ = true;
    dc->view_->Invalidate();
}

void TcxGridDataController::Post()
{
    // Posting in another state is skipped, so this can be called at any time. What is typed in an
    // open editor is not in the record yet; HideEdit(true) is what puts it there.
    if (TDataSet* ds = DataSet(); ds && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Post();
}

void TcxGridDataController::Cancel()
{
    if (TDataSet* ds = DataSet(); ds && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Cancel();
}

// ---------------------------------------------------------------- view data and controller

int TcxGridViewData::RowCount() const
{
    // Rebuilds the row objects when they are stale, since rowObjects_ is read directly on the next
    // line. The count takes in group rows and leaves out what lies under closed groups.
    view_->RowRecords();
    return static_cast<int>(view_->rowObjects_.size());
}

// This row stands outside Rows and RowCount; its own index is -1. The model adds it as the first
// row of the tree.
TcxGridRecord* TcxGridViewData::NewItemRecord() const { return view_->OptionsView.NewItemRow ? view_->newItem_.get() : nullptr; }

TcxGridRecord* TcxGridViewData::Rows(int i) const
{
    TcxGridRecord* r = view_->RowAt(i);
    if (!r) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return r;
}

TcxGridRecord* TcxGridController::FocusedRecord() const
{
    // The pointer returned belongs to the view and goes with the next rebuild, so it should not be
    // kept across an edit, a filter change or a refresh.
    const int row = FocusedRowIndex();
    return row < 0 ? nullptr : view_->ViewData.Rows(row);
}

// A focused group row has no record.
int TcxGridController::FocusedRecordIndex() const { return view_->focusedGroup_.isEmpty() ? view_->focusedRecord_ : -1; }

int TcxGridController::FocusedRowIndex() const
{
    view_->RowRecords();
    if (!view_->focusedGroup_.isEmpty()) {
        // Groups are found by key because row indexes shift when rows are rebuilt. A focused group
        // inside a parent that was closed has no row object and gives -1.
        for (const auto& o : view_->rowObjects_)
            if (!o->IsData() && o->GroupKey == view_->focusedGroup_) return o->Index;
        return -1;
    }
    const int rec = view_->focusedRecord_;
    // The record may lie beyond the list after records went away, and its entry may be -1 when no
    // row shows it. Both cases end as -1.
    return rec >= 0 && rec < static_cast<int>(view_->rowOfRecord_.size()) ? view_->rowOfRecord_[static_cast<size_t>(rec)] : -1;
}

void TcxGridController::FocusedRowIndex(int row) { view_->FocusRowInternal(row, true); }

TcxGridColumn* TcxGridController::FocusedColumn() const { return view_->focusedColumn_; }

void TcxGridController::FocusedColumn(TcxGridColumn* c)
{
    if (c == view_->focusedColumn_) return;
    // Leaving the column posts its editor; a refused value keeps the focus there.
    if (view_->edit_) view_->HideEdit(true);
    // HideEdit above may raise, which leaves focusedColumn_ untouched. The handler runs after the
    // change, so it sees the new column as the focused one.
    TcxGridColumn* prev = view_->focusedColumn_;
    view_->focusedColumn_ = c;
    if (view_->OnFocusedItemChanged) view_->OnFocusedItemChanged(view_, prev, c);
    view_->Invalidate();
}

int TcxGridController::SelectedRecordCount() const { return static_cast<int>(view_->selected_.size()); }

TcxGridRecord* TcxGridController::SelectedRecords(int i) const
{
    if (i < 0 || i >= SelectedRecordCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    // When no row shows the selected record, the object comes from the view's single spare record
    // and the next such call replaces it.
    return view_->RecordObject(view_->selected_[static_cast<size_t>(i)]);
}

void TcxGridController::SelectAll()
{
    // Adds the records that pass the filter and are not selected yet. Records selected earlier and
    // filtered out since then stay in the selection.
    for (int r : view_->RowRecords())
        if (std::find(view_->selected_.begin(), view_->selected_.end(), r) == view_->selected_.end()) view_->selected_.push_back(r);
    view_->Invalidate();
}

void TcxGridController::ClearSelection()
{
    view_->selected_.clear();
    view_->Invalidate();
}

void TcxGridController::GoToNext()
{
    // In grid mode the data set moves, and the page with it.
    if (TDataSet* ds = view_->DataController.DataSet(); view_->DataController.DataModeController.GridMode && ds && ds->Active()) {
        // Next moves the data set directly and not through FocusRowInternal, which would have
        // posted the editor. It has to be posted here, before the record it belongs to is left.
        if (view_->edit_) view_->HideEdit(true);
        ds->Next();
        return;
    }
    // Without a focused row the index is -1, so the first step goes to row 0. Group rows count as
    // rows and take the focus in turn.
    const int row = FocusedRowIndex();
    if (row + 1 < view_->ViewData.RowCount()) FocusedRowIndex(row + 1);
}

void TcxGridController::GoToPrev()
{
    if (TDataSet* ds = view_->DataController.DataSet(); view_->DataController.DataModeController.GridMode && ds && ds->Active()) {
        if (view_->edit_) view_->HideEdit(true);
        ds->Prior();
        return;
    }
    const int row = FocusedRowIndex();
    // Neither the first row nor a missing focus (-1) has a row before it, and both do nothing.
    if (row > 0) FocusedRowIndex(row - 1);
}

bool TcxGridController::IsEditing() const { return view_->edit_ != nullptr; }
TcxGridColumn* TcxGridController::EditingItem() const { return view_->edit_ ? view_->edit_->Column() : nullptr; }
TcxGridInplaceEdit* TcxGridController::EditingEdit() const { return view_->edit_.get(); }

// ---------------------------------------------------------------- view

TcxCustomGridTableView::TcxCustomGridTableView(TComponent* owner) : TcxCustomGridView(owner)
{
    // The helpers are members of the view and reach it by these pointers. They have to be set
    // before a column, filter or data source is touched, since the helpers follow them.
    DataController.view_ = this;
    DataController.Summary.view_ = this;
    DataController.Filter.view_ = this;
    DataController.Groups.dc = &DataController;
    ViewData.view_ = this;
    Controller.view_ = this;
    // One object serves for the view's whole life and is not in the row list, so a rebuild does
    // not free it.
    newItem_ = std::make_unique<TcxGridRecord>();
    newItem_->Index = -1;
    newItem_->Kind = rkNewItem;
    newItem_->GridView = this;
    auto& l = DataController.link_;
    l.OnActiveChanged = [this] {
        // Selection, open rows and the editor refer to records of the data that was open before,
        // and those numbers mean nothing in a newly opened set. The editor is dropped without
        // posting.
        selected_.clear();
        expanded_.clear();
        expandedGroups_.clear();
        focusedGroup_.clear();
        newItemFocused_ = false;
        edit_.reset();
        TDataSet* ds = DataController.DataSet();
        focusedRecord_ = ds && ds->Active() && !ds->IsEmpty() ? ds->RecNo() - 1 : -1;
        // A buffer count of 0 would divide by zero in the page sums, so the size is at least 1.
        const int size = std::max(1, DataController.DataModeController.GridModeBufferCount);
        // Integer division finds the start of the page: record 57 with pages of 25 gives 57 / 25 *
        // 25 = 50.
        pageStart_ = focusedRecord_ > 0 ? focusedRecord_ / size * size : 0;
        DataChanged();
    };
    // A new set of records, a changed field and a changed layout are treated alike: the rows are
    // marked stale and built again when next needed. A mere move of the current record goes to
    // Scrolled, which can often keep the rows.
    l.OnDataSetChanged = [this] { DataChanged(); };
    l.OnRecordChanged = [this](TField*) { DataChanged(); };
    l.OnLayoutChanged = [this] { DataChanged(); };
    l.OnDataSetScrolled = [this](int) { Scrolled(); };
}

TcxCustomGridTableView::~TcxCustomGridTableView()
{
    // Each column forgets the view first, so that a column destroyed later does not call back into
    // it.
    for (TcxGridColumn* c : columns_) c->view_ = nullptr;
    // The link's handlers capture this view, so the link is cut from its source while the view
    // still exists.
    DataController.link_.DataSource(nullptr);
    if (level_ && level_->GridView() == this) level_->GridView(nullptr);
}

void TcxCustomGridTableView::Notification(TComponent* c, bool removing)
{
    TcxCustomGridView::Notification(c, removing);
}

TcxGridColumn* TcxCustomGridTableView::Columns(int i) const
{
    if (i < 0 || i >= ColumnCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return columns_[static_cast<size_t>(i)];
}

TcxGridColumn* TcxCustomGridTableView::CreateColumn()
{
    TcxGridColumn* c = NewColumn(Owner() ? Owner() : this);
    AddColumn(c);
    return c;
}

TcxGridColumn* TcxCustomGridTableView::CreateColumn(const QString& name, const QString& fieldName, const QString& caption, int width)
{
    TcxGridColumn* c = CreateColumn();
    if (!name.isEmpty()) c->Name(name);
    c->DataBinding.FieldName = fieldName;
    // Caption and width are written past their setters, so a new column costs one Invalidate at
    // the end. The width is taken as given, without the minimum check that Width makes.
    c->caption_ = caption;
    c->width_ = width;
    Invalidate();
    return c;
}

void TcxCustomGridTableView::AddColumn(TcxGridColumn* c)
{
    // A column belongs to one view at a time, so it is taken out of the view it was in, along with
    // that view's footer and filter links to it. In its new view it goes last.
    if (c->view_) c->view_->RemoveColumn(c);
    c->view_ = this;
    columns_.push_back(c);
    Invalidate();
}

void TcxCustomGridTableView::RemoveColumn(TcxGridColumn* c)
{
    columns_.erase(std::remove(columns_.begin(), columns_.end(), c), columns_.end());
    if (focusedColumn_ == c) focusedColumn_ = nullptr;
    // Footer items stay in the list without a column, so the indexes of the others do not shift.
    // The footer strip skips an item that has no column.
    for (auto& s : DataController.Summary.items_)
        if (s->Column == c) s->Column = nullptr;
    // Filter items on the column are taken out altogether, as they would go on testing through a
    // pointer to a column that is no longer here. The rows are then marked stale, since the column
    // may have filtered, sorted or grouped them.
    auto& f = DataController.Filter.items_;
    f.erase(std::remove_if(f.begin(), f.end(), [c](const TcxDataFilter::Item& i) { return i.column == c; }), f.end());
    c->view_ = nullptr;
    dirty_ = true;
    Invalidate();
}

TcxGridColumn* TcxCustomGridTableView::GetColumnByFieldName(const QString& fieldName) const
{
    // Field names match without regard to case, and where two columns show the same field the
    // first one added is returned.
    for (TcxGridColumn* c : columns_)
        if (c->DataBinding.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

std::vector<TcxGridColumn*> TcxCustomGridTableView::VisibleColumns() const
{
    std::vector<TcxGridColumn*> v;
    for (TcxGridColumn* c : columns_)
        if (c->visible_) v.push_back(c);
    // Banded views show their columns band by band: the bands fixed at the left first,
    // those fixed at the right last.
    if (auto* b = dynamic_cast<const TcxGridBandedTableView*>(this); b && b->BandCount() > 0) {
        // Each column gets a pair to sort by: the zone (0 for fixed left, 1 for scrolling, 2 for
        // fixed right) and the band number.
        const auto place = [b](const TcxGridColumn* c) {
            const int band = c->Position.BandIndex;
            // A column outside any band gets a band number beyond the real ones, so it comes after
            // the scrolling bands and before those fixed at the right.
            if (band < 0 || band >= b->BandCount()) return std::pair<int, int>(1, 1 << 20);
            const TcxGridBandFixedKind k = b->Bands(band)->FixedKind;
            return std::pair<int, int>(k == fkLeft ? 0 : k == fkRight ? 2 : 1, band);
        };
        // Within one band ColIndex decides, and equal columns keep the order in which they were
        // added. LayoutChanged counts fixed columns from both ends and depends on this order.
        std::stable_sort(v.begin(), v.end(), [&](TcxGridColumn* x, TcxGridColumn* y) {
            const auto px = place(x), py = place(y);
            return px != py ? px < py : x->Position.ColIndex < y->Position.ColIndex;
        });
        // Hiding a band hides its columns, whatever their own Visible says. A column whose band
        // number is out of range is not affected.
        v.erase(std::remove_if(v.begin(), v.end(), [b](TcxGridColumn* c) {
                    return c->Position.BandIndex >= 0 && c->Position.BandIndex < b->BandCount() && !b->Bands(c->Position.BandIndex)->Visible;
                }),
                v.end());
    }
    return v;
}

void TcxCustomGridTableView::BeginUpdate() { ++lock_; }

void TcxCustomGridTableView::EndUpdate()
{
    // Calls nest and just the last one acts; a surplus EndUpdate is ignored. The rows are marked
    // stale here because Rebuild may have kept the old order and cleared the mark while updates
    // were suspended.
    if (lock_ > 0 && --lock_ == 0) {
        dirty_ = true;
        Invalidate();
    }
}

void TcxCustomGridTableView::Refresh()
{
    dirty_ = true;
    Invalidate();
}

void TcxCustomGridTableView::DataChanged()
{
    dirty_ = true;
    // Invalidate makes the same test on the lock; while it is held only the mark stays, and
    // EndUpdate asks for the layout.
    if (lock_ == 0) Invalidate();
}

void TcxCustomGridTableView::Scrolled()
{
    // FocusRowInternal sets this flag while it moves the data set itself. Without the test its own
    // move would come back here as a foreign one.
    if (syncing_) return;
    TDataSet* ds = DataController.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    const int rec = ds->RecNo() - 1;
    if (rec == focusedRecord_ && focusedGroup_.isEmpty()) return;
    if (DataController.DataModeController.GridMode) {
        // The page that holds the current record.
        const int size = std::max(1, DataController.DataModeController.GridModeBufferCount);
        // With pages of 25, moving from record 49 to 50 changes the page start from 25 to 50 and
        // reloads the rows. Moving from 50 to 51 stays on the page and keeps them.
        if (rec / size * size != pageStart_) {
            pageStart_ = rec / size * size;
            dirty_ = true;
        }
    }
    // The rows are brought up to date before rowOfRecord_ is indexed, because the move may have
    // changed the page.
    RowRecords();
    const int row = rec < static_cast<int>(rowOfRecord_.size()) ? rowOfRecord_[static_cast<size_t>(rec)] : -1;
    if (row < 0) {
        // A record no row shows (filtered out, or under a closed group) keeps the focus.
        focusedRecord_ = rec;
        focusedGroup_.clear();
        return;
    }
    // The data set is already on the record, so the second argument is false: it need not be
    // moved, and OnCanFocusRecord is not asked.
    FocusRowInternal(row, false);
}

const std::vector<int>& TcxCustomGridTableView::RowRecords() const
{
    // This is the gate to the rows: code that reads rowObjects_ or rowOfRecord_ calls it first.
    // Switching grid mode or changing its buffer count marks nothing dirty, so the mode the rows
    // were built for is compared here, with 0 standing for normal mode.
    const auto& mode = DataController.DataModeController;
    if (dirty_ || !built_ || builtMode_ != (mode.GridMode ? std::max(1, mode.GridModeBufferCount) : 0)) Rebuild();
    return rows_;
}

std::vector<TcxGridColumn*> TcxCustomGridTableView::GroupedColumns() const
{
    std::vector<TcxGridColumn*> g;
    // Grouped columns are listed whether they are visible or not, outermost level first. Equal
    // group indexes keep the order of the columns.
    for (TcxGridColumn* c : columns_)
        if (c->groupIndex_ >= 0) g.push_back(c);
    std::stable_sort(g.begin(), g.end(), [](TcxGridColumn* a, TcxGridColumn* b) { return a->groupIndex_ < b->groupIndex_; });
    return g;
}

void TcxCustomGridTableView::Rebuild() const
{
    TDataSet* ds = DataController.DataSet();
    const int n = ds && ds->Active() ? ds->RecordCount() : 0;
    // While updates are suspended the order of the rows stays (a walk in view order
    // that edits a sorted column keeps its place), unless records came or went.
    const auto& mode = DataController.DataModeController;
    const int builtMode = mode.GridMode ? std::max(1, mode.GridModeBufferCount) : 0;
    if (lock_ > 0 && built_ && n == builtCount_ && builtMode == builtMode_) {
        // The rows stay as they are. The stale mark is cleared so that each later call during the
        // lock does not come back here; EndUpdate sets it again.
        dirty_ = false;
        return;
    }
    // Tells FocusRowInternal that the tree still shows a layout of the old rows, so that moving
    // the focus has to ask for a full layout.
    rowsRebuilt_ = true;
    builtMode_ = builtMode;
    rows_.clear();
    if (DataController.DataModeController.GridMode) {
        // One page of records, in the server's order; no local filter, sort or groups.
        const int size = std::max(1, DataController.DataModeController.GridModeBufferCount);
        // The page start is pulled back when records went away: with 30 records, pages of 25 and a
        // start of 50, the clamp gives 29 and the division 25, so records 25 to 29 show. With no
        // records it comes to 0 and the loop adds nothing.
        const int start = std::clamp(pageStart_, 0, std::max(0, n - 1)) / size * size;
        for (int r = start; r < std::min(n, start + size); ++r) rows_.push_back(r);
        rowObjects_.clear();
        // There is one entry for each record of the data set, not for each row; -1 says that no
        // row shows the record.
        rowOfRecord_.assign(static_cast<size_t>(n), -1);
        for (int r : rows_) AddDataRow(r, 0);
        dirty_ = false;
        built_ = true;
        builtCount_ = n;
        return;
    }
    for (int r = 0; r < n; ++r)
        if (!DataController.Filter.active_ || DataController.Filter.Accept(*this, r)) rows_.push_back(r);
    // Grouped columns order first (ascending unless the column says otherwise), then the sorted ones.
    const std::vector<TcxGridColumn*> grouped = GroupedColumns();
    std::vector<TcxGridColumn*> sorted;
    // A column that groups is left out here, as it is put in front with the grouped ones and would
    // otherwise be compared twice.
    for (TcxGridColumn* c : columns_)
        if (c->sortOrder_ != soNone && c->groupIndex_ < 0) sorted.push_back(c);
    std::stable_sort(sorted.begin(), sorted.end(), [](TcxGridColumn* a, TcxGridColumn* b) { return a->sortIndex_ < b->sortIndex_; });
    sorted.insert(sorted.begin(), grouped.begin(), grouped.end());
    // Keys are filed by record number and not by row, because the sort moves the rows about.
    // Reading them once up front saves a peek into the data set at each comparison.
    std::vector<std::vector<Variant>> keys(static_cast<size_t>(n));
    if (!sorted.empty()) {
        for (int r : rows_)
            for (TcxGridColumn* c : sorted) keys[static_cast<size_t>(r)].push_back(RecordValue(r, c));
        // A stable sort leaves records equal in all keys in the data set's order.
        std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) {
            for (size_t k = 0; k < sorted.size(); ++k) {
                const int c = CompareValues(keys[static_cast<size_t>(a)][k], keys[static_cast<size_t>(b)][k]);
                // A grouped column with no sort order of its own counts as ascending here, since
                // only soDescending turns the result round.
                if (c != 0) return sorted[k]->sortOrder_ == soDescending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    rowObjects_.clear();
    rowOfRecord_.assign(static_cast<size_t>(n), -1);
    // Grouping reads runs of neighbouring equal values, so it depends on the sort above having put
    // the grouped columns first.
    if (grouped.empty())
        for (int r : rows_) AddDataRow(r, 0);
    else
        BuildGroupRows(grouped, keys, 0, 0, rows_.size(), QString());
    dirty_ = false;
    built_ = true;
    builtCount_ = n;
}

void TcxCustomGridTableView::AddDataRow(int rec, int level) const
{
    auto o = std::make_unique<TcxGridRecord>();
    // Index has to match the object's place in rowObjects_, so it is taken just before the object
    // is added. rowOfRecord_ gets the same number, which is how a record finds its row.
    o->Index = static_cast<int>(rowObjects_.size());
    o->RecordIndex = rec;
    o->Kind = IsDetailView() ? rkDetail : rkData;
    o->Level = IsDetailView() ? 1 : level;
    o->GridView = const_cast<TcxCustomGridTableView*>(this);
    // Whether a master row is open is kept by record number in expanded_, because the row objects
    // themselves are thrown away at each rebuild.
    o->Expanded = std::find(expanded_.begin(), expanded_.end(), rec) != expanded_.end();
    rowOfRecord_[static_cast<size_t>(rec)] = o->Index;
    rowObjects_.push_back(std::move(o));
}

// The group rows of one level over rows_[from, to): one per run of equal values of the
// level's column; an open group shows the next level, or its records at the last one.
void TcxCustomGridTableView::BuildGroupRows(const std::vector<TcxGridColumn*>& grouped, const std::vector<std::vector<Variant>>& keys, int level,
                                            size_t from, size_t to, const QString& parentKey) const
{
    // i is a place in the sorted rows; the key is found through the record number held there.
    const auto key = [&](size_t i) -> const Variant& { return keys[static_cast<size_t>(rows_[i])][static_cast<size_t>(level)]; };
    for (size_t i = from; i < to;) {
        // j runs to the first row with another value: for A, A, B the runs are [0, 2) and [2, 3).
        size_t j = i + 1;
        while (j < to && CompareValues(key(j), key(i)) == 0) ++j;
        auto g = std::make_unique<TcxGridRecord>();
        g->Index = static_cast<int>(rowObjects_.size());
        g->Kind = rkGroup;
        g->Level = level;
        g->GridView = const_cast<TcxCustomGridTableView*>(this);
        g->GroupedColumn = grouped[static_cast<size_t>(level)];
        g->GroupValue = key(i);
        g->GroupRecords.assign(rows_.begin() + static_cast<std::ptrdiff_t>(i), rows_.begin() + static_cast<std::ptrdiff_t>(j));
        // The key is the path of values from the outermost level, each with a separator before it,
        // so Rio under one country and Rio under another open and close apart. A Null value still
        // adds the separator, which keeps every key from being empty; an empty focusedGroup_ means
        // that no group has the focus.
        g->GroupKey = parentKey + QChar(0x1E) + (key(i).IsNullOrEmpty() ? QString() : key(i).ToString());
        g->Expanded = expandedGroups_.contains(g->GroupKey);
        const bool open = g->Expanded;
        // The key and the open state are copied out because the next line moves the object into
        // the list.
        const QString k = g->GroupKey;
        rowObjects_.push_back(std::move(g));
        if (open) {
            // Rows under the group are added straight after it, so rowObjects_ ends up in display
            // order. A closed group still knows its records through GroupRecords, but they get no
            // row.
            if (level + 1 < static_cast<int>(grouped.size()))
                BuildGroupRows(grouped, keys, level + 1, i, j, k);
            else
                for (size_t r = i; r < j; ++r) AddDataRow(rows_[r], level + 1);
        }
        i = j;
    }
}

QString TcxCustomGridTableView::NavigatorInfoText() const
{
    const int count = DataController.RecordCount();
    // The position is that in the data set, not among the filtered rows. On a group row, or with
    // no record, it is 0: record 2 of 10 with the mask "[RecordIndex] / [RecordCount]" reads "3 /
    // 10".
    const int current = count > 0 && focusedGroup_.isEmpty() && focusedRecord_ >= 0 ? focusedRecord_ + 1 : 0;
    QString text = Navigator.InfoPanelDisplayMask;
    text.replace(QStringLiteral("[RecordIndex]"), QString::number(current));
    text.replace(QStringLiteral("[RecordCount]"), QString::number(count));
    return text;
}

TcxGridRecord* TcxCustomGridTableView::RowAt(int row) const
{
    RowRecords();
    // An index out of range gives nullptr and no error, which covers the -1 that stands for no row
    // or for the new-item row. The object lives until the rows are next rebuilt.
    return row >= 0 && row < static_cast<int>(rowObjects_.size()) ? rowObjects_[static_cast<size_t>(row)].get() : nullptr;
}

// The data row at a row index; a group row or an index out of range gives nullptr.
TcxGridRecord* TcxCustomGridTableView::DataRow(int row) const
{
    TcxGridRecord* r = RowAt(row);
    return r && r->IsData() ? r : nullptr;
}

TcxGridRecord* TcxCustomGridTableView::RecordObject(int recordIndex) const
{
    RowRecords();
    if (recordIndex >= 0 && recordIndex < static_cast<int>(rowOfRecord_.size()) && rowOfRecord_[static_cast<size_t>(recordIndex)] >= 0)
        return rowObjects_[static_cast<size_t>(rowOfRecord_[static_cast<size_t>(recordIndex)])].get();
    // A record no row shows (filtered out, under a closed group): a loose record object.
    scratch_ = std::make_unique<TcxGridRecord>();
    scratch_->Index = -1;
    scratch_->RecordIndex = recordIndex;
    scratch_->GridView = const_cast<TcxCustomGridTableView*>(this);
    return scratch_.get();
}

Variant TcxCustomGridTableView::RecordValue(int rec, const TcxGridColumn* c) const
{
    TDataSet* ds = DataController.DataSet();
    // Anything that cannot be read gives Null: a closed data set, no column, a record out of range
    // and, below, a missing field. Sorting and filtering can therefore call this without checks of
    // their own.
    if (!ds || !ds->Active() || !c || rec < 0 || rec >= ds->RecordCount()) return Variant(Null);
    TField* f = ds->FindField(c->DataBinding.FieldName);
    if (!f) return Variant(Null);
    TDataSet::TRecordPeek peek(*ds, rec + 1);
    return f->Value();
}

QString TcxCustomGridTableView::RecordText(int rec, const TcxGridColumn* c) const
{
    TDataSet* ds = DataController.DataSet();
    if (!ds || !ds->Active() || !c || rec < 0 || rec >= ds->RecordCount()) return QString();
    TField* f = ds->FindField(c->DataBinding.FieldName);
    QString text;
    if (f) {
        TDataSet::TRecordPeek peek(*ds, rec + 1);
        // The record's own properties are asked for only when the column has a handler for them;
        // otherwise the column's properties are used directly. A lookup column shows the text of
        // its list, a number with a format is formatted, and the rest is left to the field.
        const TcxColumnProperties* p = c->OnGetProperties ? CellProperties(rec, c) : &c->Properties;
        if (p->Kind == ceLookupComboBox)
            text = LookupText(p, f->Value());
        else if (!p->DisplayFormat.isEmpty() && !f->IsNull() && f->IsNumeric())
            text = FormatFloat(p->DisplayFormat, f->AsFloat());
        else
            text = f->DisplayText();
    }
    // The handler runs even when the column has no field, which lets such a column show a computed
    // text. It gets a peek of its own, since the one above ended with its block, so fields it
    // reads belong to this record.
    if (c->OnGetDisplayText) {
        TDataSet::TRecordPeek peek(*ds, rec + 1);
        c->OnGetDisplayText(const_cast<TcxGridColumn*>(c), RecordObject(rec), text);
    }
    return text;
}

bool TcxCustomGridTableView::RecordSelected(int rec) const
{
    return std::find(selected_.begin(), selected_.end(), rec) != selected_.end();
}

void TcxCustomGridTableView::FocusRowInternal(int row, bool moveDataSet)
{
    TcxGridRecord* target = RowAt(row);
    if (!target) return;
    // The veto and the posting are needed only when the focus really moves, or when it comes out
    // of the new-item row.
    if (target != Controller.FocusedRecord() || newItemFocused_) {
        // The screen may refuse a row the user moves to; a move of the data set itself is followed.
        if (moveDataSet && !CanFocusRow(target)) return;
        // Another row: the open editor posts first (a refused value keeps the focus), and
        // a record typed into the new-item row is posted.
        if (edit_ || newItemFocused_) {
            // Posting below may rebuild the rows and free target, so what identifies it is copied
            // first: the record number for a data row, the key for a group.
            const int rec = target->RecordIndex;
            const QString key = target->GroupKey;
            if (newItemFocused_) LeaveNewItemRow(true);
            else HideEdit(true);
            // The write may have re-read the rows: find the target again.
            RowRecords();
            if (target->IsData()) {
                // The write may have hidden the very record the focus was going to, by a filter or
                // a closed group. The focus then stays where the write left it.
                if (rec < 0 || rec >= static_cast<int>(rowOfRecord_.size()) || rowOfRecord_[static_cast<size_t>(rec)] < 0) return;
                target = rowObjects_[static_cast<size_t>(rowOfRecord_[static_cast<size_t>(rec)])].get();
            } else {
                auto it = std::find_if(rowObjects_.begin(), rowObjects_.end(), [&](const auto& o) { return !o->IsData() && o->GroupKey == key; });
                if (it == rowObjects_.end()) return;
                target = it->get();
            }
            row = target->Index;
        }
    }
    TcxGridRecord* prev = Controller.FocusedRecord();
    if (!target->IsData()) {
        // A group row takes the focus without moving the data set.
        if (focusedGroup_ == target->GroupKey) return;
        const QString key = target->GroupKey;
        focusedGroup_ = key;
        if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, prev, target, true);
        Invalidate();
        return;
    }
    const int rec = target->RecordIndex;
    const bool wasGroup = !focusedGroup_.isEmpty();
    // When following the data set there is nothing to do on the same record. With moveDataSet the
    // code goes on, because the data set may stand elsewhere even though the view's record is
    // unchanged.
    if (rec == focusedRecord_ && !wasGroup && !moveDataSet) return;
    const int prevRec = focusedRecord_;
    const QString prevGroup = focusedGroup_;
    // The focus is set before the data set moves, so that handlers running during the move already
    // see the new record.
    focusedRecord_ = rec;
    focusedGroup_.clear();
    if (moveDataSet) {
        TDataSet* ds = DataController.DataSet();
        if (ds && ds->Active() && ds->RecNo() != rec + 1) {
            // Keeps Scrolled from taking this move for one made outside the view. It has to be
            // cleared on the error path too, or the view would stop following the data set.
            syncing_ = true;
            try {
                ds->RecNo(rec + 1);
            } catch (...) {
                syncing_ = false;
                // The data set did not move, so the view returns to the record or group it had,
                // and the caller gets the exception.
                focusedRecord_ = prevRec;
                focusedGroup_ = prevGroup;
                throw;
            }
            syncing_ = false;
        }
    }
    // The event runs only when the record changed or the focus came from a group row, not when the
    // call merely put the data set back in step.
    if ((prevRec != rec || wasGroup) && OnFocusedRecordChanged) OnFocusedRecordChanged(this, prev, RecordObject(rec), true);
    // The light repaint is enough while the tree's layout matches the rows. After a rebuild, or
    // when a group row gives up the focus, the whole layout is done again.
    if (rowsRebuilt_ || wasGroup) Invalidate();
    else InvalidateFocus();
}

bool TcxCustomGridTableView::CanFocusRow(TcxGridRecord* r)
{
    bool allow = true;
    if (OnCanFocusRecord) OnCanFocusRecord(this, r, allow);
    return allow;
}

void TcxCustomGridTableView::Invalidate()
{
    // Without a grid there is nothing to lay out, and during BeginUpdate the request is dropped
    // because EndUpdate makes its own.
    if (lock_ > 0 || !grid_) return;
    // The layout about to run reads the present rows, so the note that they are newer than the
    // layout is taken back.
    rowsRebuilt_ = false;
    grid_->LayoutChanged();
}

void TcxCustomGridTableView::InvalidateFocus()
{
    if (lock_ > 0 || !grid_) return;
    // The grid's quick focus update looks at the main view alone, so a detail view asks for the
    // full layout.
    if (grid_->MainView() != this) {
        Invalidate();
        return;
    }
    grid_->FocusChanged();
}

bool TcxCustomGridTableView::RowExpanded(int row) const
{
    TcxGridRecord* r = RowAt(row);
    return r && r->Expanded;
}

void TcxCustomGridTableView::RowExpanded(int row, bool e)
{
    TcxGridRecord* r = RowAt(row);
    if (!r || r->Expanded == e) return;
    if (r->IsData()) {
        // A master row: its details show or hide; the rows stay.
        const int rec = r->RecordIndex;
        auto it = std::find(expanded_.begin(), expanded_.end(), rec);
        if (e && it == expanded_.end()) expanded_.push_back(rec);
        if (!e && it != expanded_.end()) expanded_.erase(it);
        // The rows are not rebuilt for a master row, so the object has to be changed along with
        // the list.
        r->Expanded = e;
        return;
    }
    const QString key = r->GroupKey;
    // The key is what survives the rebuild; the flag on the row object serves just the handlers
    // that run before it.
    if (e) expandedGroups_.insert(key);
    else expandedGroups_.remove(key);
    r->Expanded = e;
    // The handler sees the row before the rows under it come or go.
    if (e && OnGroupRowExpanded) OnGroupRowExpanded(this, r);
    if (!e && OnGroupRowCollapsed) OnGroupRowCollapsed(this, r);
    // Closing a group with the focus inside moves the focus to the group row.
    const bool focusInside = !e && focusedGroup_.isEmpty() && Controller.FocusedRowIndex() > row &&
                             std::find(r->GroupRecords.begin(), r->GroupRecords.end(), focusedRecord_) != r->GroupRecords.end();
    // Marked after the focus test above, which needs the old rows: once they are rebuilt the
    // focused record has no row under the closed group.
    dirty_ = true;
    if (focusInside) {
        const int prevRec = focusedRecord_;
        // The row number still names the group after the rebuild, because only rows below it went
        // away. The earlier record no longer has a row, so the handler receives it as the spare
        // object from RecordObject.
        focusedGroup_ = key;
        if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, RecordObject(prevRec), RowAt(row), true);
    }
    Invalidate();
}

void TcxCustomGridTableView::FullExpand()
{
    // Each pass opens the groups the previous one brought into view.
    for (bool opened = true; opened;) {
        // With two group levels the first pass opens the outer groups, the second the inner ones,
        // and the third finds nothing to open and ends the loop. The expand handlers do not run.
        opened = false;
        RowRecords();
        for (const auto& o : rowObjects_)
            if (!o->IsData() && !expandedGroups_.contains(o->GroupKey)) {
                expandedGroups_.insert(o->GroupKey);
                opened = true;
            }
        if (opened) dirty_ = true;
    }
    // Master rows are opened as well, so records with details show them after the next layout.
    for (int r : RowRecords())
        if (std::find(expanded_.begin(), expanded_.end(), r) == expanded_.end()) expanded_.push_back(r);
    // The last pass left the rows in place, so their flags are set by hand instead of by another
    // rebuild.
    for (auto& o : rowObjects_) o->Expanded = true;
    Invalidate();
}

std::vector<int> TcxCustomGridTableView::DetailRecords(const TcxCustomGridTableView& master, int masterRecord) const
{
    std::vector<int> out;
    TDataSet* mds = master.DataController.DataSet();
    TDataSet* dds = DataController.DataSet();
    if (!mds || !dds || !mds->Active() || !dds->Active() || masterRecord < 0 || masterRecord >= mds->RecordCount()) return out;
    const QStringList mk = SplitFields(DataController.MasterKeyFieldNames);
    const QStringList dk = SplitFields(DataController.DetailKeyFieldNames);
    // The key names pair up by position, the first master field with the first detail field and so
    // on. Unequal counts, or none at all, mean the link is not set up and no details show.
    if (mk.isEmpty() || mk.size() != dk.size()) return out;
    std::vector<Variant> keys;
    {
        // The master's keys are copied as values while its record is peeked at, and the peek ends
        // with this block, before the walk over the detail records starts.
        TDataSet::TRecordPeek peek(*mds, masterRecord + 1);
        for (const QString& k : mk) keys.push_back(mds->FieldByName(k).Value());
    }
    std::vector<TField*> dfields;
    for (const QString& k : dk) dfields.push_back(&dds->FieldByName(k));
    // Each call walks all the detail records. The model calls this for row counts and for cells,
    // so the cost grows with the detail data set.
    for (int r = 0; r < dds->RecordCount(); ++r) {
        TDataSet::TRecordPeek peek(*dds, r + 1);
        bool match = true;
        for (size_t i = 0; i < keys.size() && match; ++i) match = dfields[i]->Value() == keys[i];
        if (match) out.push_back(r);
    }
    return out;
}

// The level above must have a view of its own. A top-level view hangs under the grid's root level,
// which serves as a mere container, and so it counts as a master.
bool TcxCustomGridTableView::IsDetailView() const { return level_ && level_->Parent() && level_->Parent()->GridView(); }

void TcxCustomGridTableView::Validate(TcxGridColumn* c, Variant& v)
{
    if (!c->Properties.OnValidate) return;
    QString err;
    bool error = false;
    // The value goes in by reference, so the handler can correct it and the corrected value is
    // what gets stored.
    c->Properties.OnValidate(c, v, err, error);
    if (error) {
        MessageDlg(err.isEmpty() ? QStringLiteral("Valor inválido") : err, mtError, mbOK);
        // Abort leaves by raising, so the steps after Validate do not run: nothing is written, and
        // HideEdit keeps its editor open.
        Abort();
    }
}

void TcxCustomGridTableView::Write(int row, TcxGridColumn* c, const Variant& v, bool asText)
{
    // A row out of range and a group row get different errors. These checks and the field check
    // come before the focus moves, so a call that cannot work leaves the focus alone.
    if (!RowAt(row)) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(row));
    if (!DataRow(row)) throw EInvalidOperation(QStringLiteral("A group row has no record to edit"));
    TDataSet* ds = DataController.DataSet();
    TField* f = c->Field();
    if (!ds || !f) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(c->DataBinding.FieldName));
    // StoreValue writes into the data set's current record, so the row has to be brought there
    // first.
    FocusRowInternal(row, true);
    StoreValue(c, v, asText);
}

// Writes into the data set's current record (typed text through the field's conversion).
void TcxCustomGridTableView::StoreValue(TcxGridColumn* c, const Variant& v, bool asText)
{
    TDataSet* ds = DataController.DataSet();
    TField* f = c->Field();
    if (!ds || !f) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(c->DataBinding.FieldName));
    // The record's own editor (OnGetProperties) says whether the value posts at once.
    TcxColumnProperties* p = CellProperties(ds->RecNo() - 1, c);
    ds->Edit();
    if (asText) f->AsString(v.ToString());
    else f->Value(v);
    // Without immediate posting the record stays in edit state, and a later move or Post stores it
    // together with the other changed cells.
    if (p->ImmediatePost || DataController.ImmediatePost) ds->Post();
    // Comes last, so the handler finds the new value in the field, and already posted when the
    // column or the controller posts at once.
    if (p->OnEditValueChanged) p->OnEditValueChanged(c);
}

void TcxCustomGridTableView::ToggleCheck(int row, TcxGridColumn* c)
{
    if (!c || c->Properties.Kind != ceCheckBox) return;
    // Where the column may not be edited the click is just ignored; SetEditValue raises in the
    // same case.
    if (!OptionsData.Editing || !c->Options.Editing || c->Properties.ReadOnly) return;
    TcxGridRecord* r = DataRow(row);
    if (!r) return;
    const Variant cur = RecordValue(r->RecordIndex, c);
    // Any value other than ValueChecked, Null included, turns into ValueChecked, so an undecided
    // box is checked by the first click.
    Variant next = !cur.IsNullOrEmpty() && cur == c->Properties.ValueChecked ? c->Properties.ValueUnchecked : c->Properties.ValueChecked;
    Validate(c, next);
    Write(row, c, next);
}

void TcxCustomGridTableView::SetEditValue(int row, TcxGridColumn* c, const Variant& value)
{
    if (!OptionsData.Editing || !c->Options.Editing || c->Properties.ReadOnly)
        throw EInvalidOperation(QStringLiteral("The column %1 cannot be edited").arg(c->Caption()));
    Variant v = value;
    // The copy lets the handler change the value without touching the caller's.
    Validate(c, v);
    Write(row, c, v);
}

void TcxCustomGridTableView::ClickCell(int row, TcxGridColumn* c, TShiftState shift)
{
    TcxGridRecord* target = RowAt(row);
    if (!target) return;
    if (!target->IsData()) {
        // A click on a group row focuses it and opens or closes it.
        FocusRowInternal(row, true);
        RowExpanded(row, !target->Expanded);
        return;
    }
    const int rec = target->RecordIndex;
    // Taken before the focus moves, because a Shift click selects from the row that was focused
    // until now.
    const int anchorRow = Controller.FocusedRowIndex();
    FocusRowInternal(row, true);
    if (c && c->Options.Focusing) Controller.FocusedColumn(c);
    if (OptionsSelection.MultiSelect && (shift & ssCtrl)) {
        // A Ctrl click turns the one record on or off and leaves the rest of the selection as it
        // was.
        auto it = std::find(selected_.begin(), selected_.end(), rec);
        if (it == selected_.end()) selected_.push_back(rec);
        else selected_.erase(it);
    } else if (OptionsSelection.MultiSelect && (shift & ssShift) && anchorRow >= 0) {
        // The range takes the data rows between the two; group rows select nothing.
        const int from = std::min(anchorRow, row), to = std::max(anchorRow, row);
        for (int r = from; r <= to; ++r)
            if (TcxGridRecord* x = DataRow(r); x && !RecordSelected(x->RecordIndex)) selected_.push_back(x->RecordIndex);
    } else {
        // A plain click leaves just this record selected, and so does any click when multiple
        // selection is off.
        selected_ = {rec};
    }
    bool handled = false;
    // The handler comes after the focus and selection have changed and before the cell's own
    // action. Setting handled stops the check box and the link, not the selection.
    if (OnCellClick) OnCellClick(this, RecordObject(rec), c, shift, handled);
    if (!handled && c && c->Properties.Kind == ceCheckBox) ToggleCheck(row, c);
    if (!handled && c) {
        // A link starts when its cell has a value.
        TcxColumnProperties* p = CellProperties(rec, c);
        if (p->Kind == ceHyperLink && p->OnStartClick && !RecordValue(rec, c).ToString().isEmpty()) p->OnStartClick(c);
    }
    Invalidate();
}

void TcxCustomGridTableView::DblClickCell(int row, TcxGridColumn* c)
{
    TcxGridRecord* target = RowAt(row);
    if (!target) return;
    FocusRowInternal(row, true);
    if (!target->IsData()) return;
    bool handled = false;
    // The cell's handler comes first, and the view's general double click runs only if the cell's
    // leaves it unhandled. On a group row neither runs.
    if (OnCellDblClick) OnCellDblClick(this, RecordObject(target->RecordIndex), c, 0, handled);
    if (!handled && OnDblClick) OnDblClick(this);
}

void TcxCustomGridTableView::ClickHeader(TcxGridColumn* c, TShiftState shift)
{
    if (!c) return;
    if (!c->Options.Sorting) {
        if (OnColumnHeaderClick) OnColumnHeaderClick(this, c);
        return;
    }
    // An unsorted column starts ascending; each further click turns the order round, with no step
    // back to unsorted.
    const TcxDataSortOrder next = c->sortOrder_ == soAscending ? soDescending : soAscending;
    // Without Shift the other columns lose their order, so the clicked one ends with index 0
    // unless it had an index already. With Shift they stay: clicking a third column while two are
    // sorted gives it index 2.
    if (!(shift & ssShift))
        for (TcxGridColumn* o : columns_)
            if (o != c) {
                o->sortOrder_ = soNone;
                o->sortIndex_ = -1;
            }
    if (c->sortIndex_ < 0) {
        int n = 0;
        for (TcxGridColumn* o : columns_)
            if (o != c && o->sortOrder_ != soNone) ++n;
        c->sortIndex_ = n;
    }
    c->sortOrder_ = next;
    dirty_ = true;
    Invalidate();
    if (OnColumnHeaderClick) OnColumnHeaderClick(this, c);
    // The handlers run after the new order is in place, so ServerSortText called from one of them
    // already describes it.
    if (DataController.OnSortingChanged) DataController.OnSortingChanged(this);
}

void TcxCustomGridTableView::Draw(TCanvas& cv, const QRect& r, int rec, int rowNo, TcxGridColumn* col, bool selected, bool focused,
                                  TCellStyle* style)
{
    // The canvas starts from the default font for each cell, so a style a handler sets on one cell
    // does not run over into the next.
    cv.Font.Assign(TFont());
    cv.Font.Color(clWindowText);
    // Later choices win: the view's content colour, then the colour for even or odd rows (the
    // first row, 0, is even), then the column's own, and last the selection's.
    TColor base = Styles.Content != clDefault ? Styles.Content : clWindow;
    if (rowNo % 2 == 0 && Styles.ContentEven != clDefault) base = Styles.ContentEven;
    if (rowNo % 2 == 1 && Styles.ContentOdd != clDefault) base = Styles.ContentOdd;
    if (col->ContentColor != clDefault) base = col->ContentColor;
    cv.Brush.Color = base;
    if (selected) {
        cv.Brush.Color = Styles.Selection;
        cv.Font.Color(Styles.SelectionText);
    }
    TDataSet* ds = DataController.DataSet();
    if (!ds || !ds->Active() || rec < 0 || rec >= ds->RecordCount()) return;
    TcxGridTableDataCellViewInfo info;
    info.GridRecord = RecordObject(rec);
    info.Item = col;
    info.Value = RecordValue(rec, col);
    info.Text = RecordText(rec, col);
    info.Selected = selected;
    info.Focused = focused;
    info.Bounds = r;
    // Draw handlers often read fields of the data set directly, so the peek stays open until the
    // cell is finished and they get this row's record.
    TDataSet::TRecordPeek peek(*ds, rec + 1);
    if (CellProperties(rec, col)->Kind == ceHyperLink) {
        // Links are drawn as links; the draw handlers may still change that.
        if (!selected) cv.Font.Color(clBlue);
        cv.Font.Style(cv.Font.Style() | fsUnderline);
    }
    bool done = false;
    // The view's handler goes before the column's, and the column's is skipped once the first has
    // drawn the cell. A cell drawn by a handler gets no default drawing, and style is left as the
    // caller passed it.
    if (OnCustomDrawCell) OnCustomDrawCell(this, cv, info, done);
    if (!done && col->OnCustomDrawCell) col->OnCustomDrawCell(this, cv, info, done);
    if (done) return;
    // Taken after the handlers, so the colours, font and text reported include whatever they
    // changed.
    if (style) {
        style->FontColor = cv.Font.Color();
        style->BrushColor = cv.Brush.Color;
        style->FontStyle = cv.Font.Style();
        style->DefaultDrawn = true;
        style->Text = info.Text;
    }
    cv.FillRect(r);
    if (col->Properties.Kind == ceCheckBox) {
        if (cv.Painter) {
            QStyleOptionButton o;
            o.rect = QRect(r.center().x() - 7, r.center().y() - 7, 14, 14);
            o.state = QStyle::State_Enabled | (!info.Value.IsNullOrEmpty() && info.Value == col->Properties.ValueChecked ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, cv.Painter);
        }
        return;
    }
    const TcxColumnProperties* props = CellProperties(rec, col);
    QRect textRect = r;
    // The buttons show on the focused cell, or on every row when the column says so.
    if (HasButtons(props, col) && (col->Options.ShowEditButtons || (rec == focusedRecord_ && focusedGroup_.isEmpty() && focusedColumn_ == col))) {
        // Buttons go from right to left, the last one at the edge, each 15 pixels wide with one of
        // gap. With a right edge of 100 the last starts at 85 and the one before it at 69. Buttons
        // that are not visible take no room.
        int right = r.right();
        for (auto b = props->Buttons.rbegin(); b != props->Buttons.rend(); ++b) {
            if (!b->Visible) continue;
            const QRect br(right - 15, r.top() + 1, 15, r.height() - 2);
            if (cv.Painter) {
                QStyleOptionButton o;
                o.rect = br;
                o.text = b->Caption.isEmpty() ? QStringLiteral("…") : b->Caption;
                o.state = b->Enabled ? QStyle::State_Enabled | QStyle::State_Raised : QStyle::State_Raised;
                QApplication::style()->drawControl(QStyle::CE_PushButton, &o, cv.Painter);
            }
            right -= 16;
        }
        textRect.setRight(right);
    }
    if ((props->Kind == ceLookupComboBox || props->Kind == ceComboBox) && rec == focusedRecord_ && focusedGroup_.isEmpty() && focusedColumn_ == col) {
        // The focused list cell shows its drop-down button.
        const QRect br(r.right() - 15, r.top() + 1, 15, r.height() - 2);
        if (cv.Painter) {
            QStyleOptionButton o;
            o.rect = br;
            o.state = QStyle::State_Enabled | QStyle::State_Raised;
            QApplication::style()->drawControl(QStyle::CE_PushButton, &o, cv.Painter);
            QStyleOption a;
            a.rect = br.adjusted(3, 4, -3, -4);
            a.state = QStyle::State_Enabled;
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &a, cv.Painter);
        }
        textRect.setRight(br.left() - 1);
    }
    if (edit_ && edit_->record_ == rec && edit_->column_ == col) {
        // The open editor: its text on the window colour, in a frame.
        cv.Brush.Color = clWindow;
        cv.Font.Color(clWindowText);
        cv.FillRect(textRect);
        if (cv.Painter) {
            cv.Painter->setPen(ToQColor(clHighlight));
            cv.Painter->drawRect(textRect.adjusted(0, 0, -1, -1));
        }
        // The grid has no edit widget: the open editor is this drawn text, kept in text_ and
        // changed by KeyPress.
        cv.TextRect(textRect, edit_->text_, taLeftJustify);
        return;
    }
    TAlignment a = props->Alignment;
    // Numbers go to the right unless the column names another alignment. A lookup column is
    // excepted, since its field may be a numeric key while the cell shows text.
    if (a == taLeftJustify && col->Field() && col->Field()->IsNumeric() && props->Kind != ceLookupComboBox) a = taRightJustify;
    cv.TextRect(textRect, info.Text, a);
}

void TcxCustomGridTableView::PaintCell(QPainter* p, const QRect& r, int rec, int rowNo, TcxGridColumn* c, bool selected, bool focused)
{
    TCanvas cv;
    cv.Painter = p;
    // Painting is called from Qt, and the draw handlers may raise, so an error goes to the
    // application's handler.
    RunGuarded([&] { Draw(cv, r, rec, rowNo, c, selected, focused, nullptr); });
}

void TcxCustomGridTableView::PaintGroupRow(QPainter* p, const QRect& r, int row)
{
    TcxGridRecord* g = RowAt(row);
    if (!g || g->IsData()) return;
    const QPalette pal = QApplication::palette();
    // Each level is indented by 14 pixels, the step the delegate uses for data rows: level 2
    // starts 28 pixels in.
    const QRect area = r.adjusted(14 * g->Level, 0, 0, 0);
    p->fillRect(r, pal.color(QPalette::Base));
    p->fillRect(area, g->Focused() ? ToQColor(Styles.Selection) : pal.color(QPalette::Button));
    const QRect box(area.left() + 3, area.center().y() - 4, 9, 9);
    p->setPen(pal.color(QPalette::Mid));
    p->drawRect(box);
    p->setPen(pal.color(g->Focused() ? QPalette::HighlightedText : QPalette::ButtonText));
    p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
    // The level line alone makes a minus for an open group; the upright added here makes it a plus
    // for a closed one.
    if (!g->Expanded) p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    QString text;
    // Building the text runs user handlers. If one raises, the row is still drawn, with no text.
    RunGuarded([&] { text = g->GroupText(); });
    p->drawText(area.adjusted(18, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void TcxCustomGridTableView::PaintNewItemCell(QPainter* p, const QRect& r, TcxGridColumn* c, bool first)
{
    const QPalette pal = QApplication::palette();
    p->fillRect(r, newItemFocused_ ? pal.color(QPalette::Base) : pal.color(QPalette::AlternateBase));
    p->setPen(pal.color(QPalette::Mid));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    if (!newItemFocused_) {
        // The row's text, across the row from its first cell.
        if (!first) return;
        QFont italic = p->font();
        italic.setItalic(true);
        p->setFont(italic);
        p->setPen(pal.color(QPalette::PlaceholderText));
        p->drawText(r.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, OptionsView.NewItemRowInfoText);
        return;
    }
    QString text;
    // Record -2 marks the editor of the new-item row, so an editor open on an ordinary record is
    // not drawn here.
    if (edit_ && edit_->record_ == -2 && edit_->column_ == c) {
        text = edit_->text_;
        p->setPen(ToQColor(clHighlight));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else if (TField* f = c->Field()) {
        text = f->DisplayText();
    }
    p->setPen(pal.color(QPalette::Text));
    p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

TCellStyle TcxCustomGridTableView::CellStyle(int row, TcxGridColumn* c)
{
    TCellStyle s;
    TcxGridRecord* target = RowAt(row);
    if (!target) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(row));
    if (!target->IsData()) {
        // A group row has no cell colours to report, so its text is the only part filled in.
        s.Text = target->GroupText();
        return s;
    }
    const int rec = target->RecordIndex;
    const bool selected = target->Selected() || target->Focused();
    TCanvas cv;
    // With no painter on the canvas, Draw runs its colour rules and handlers without drawing the
    // check box, buttons or frame. The style is therefore found the same way as on the screen.
    Draw(cv, QRect(), rec, row, c, selected, selected && focusedColumn_ == c, &s);
    return s;
}

// ---------------------------------------------------------------- editing

void TcxGridInplaceEdit::EditValue(const Variant& v)
{
    value_ = v;
    // Marks the value as chosen and not typed, so HideEdit stores it as it is instead of having
    // the field convert a text.
    typed_ = false;
    // Set even when the value equals the old one, so closing the editor writes it.
    modified_ = true;
    text_ = props_ && props_->Kind == ceLookupComboBox ? view_->LookupText(props_, v) : v.IsNullOrEmpty() ? QString() : v.ToString();
    view_->Invalidate();
}

TcxColumnProperties* TcxCustomGridTableView::CellProperties(int rec, const TcxGridColumn* c) const
{
    auto* col = const_cast<TcxGridColumn*>(c);
    TcxColumnProperties* p = &col->Properties;
    if (c->OnGetProperties) {
        // The handler may point p at another set of properties for this record. If it leaves
        // nullptr the column's own are used, so callers need no check.
        c->OnGetProperties(col, RecordObject(rec), p);
        if (!p) p = &col->Properties;
    }
    return p;
}

bool TcxCustomGridTableView::HasButtons(const TcxColumnProperties* p, const TcxGridColumn* c) const
{
    // A memo has buttons only when the column asks for them to be shown; a button editor has them
    // in any case, though Draw may hide them on unfocused rows.
    return p->Kind == ceButtonEdit || (p->Kind == ceMemo && c->Options.ShowEditButtons);
}

// The shown field of the list record whose key is the value ("" when none is).
QString TcxCustomGridTableView::LookupText(const TcxColumnProperties* p, const Variant& key) const
{
    TDataSet* list = p->ListSource ? p->ListSource->DataSet() : nullptr;
    if (!list || !list->Active() || key.IsNullOrEmpty()) return QString();
    const QStringList shown = SplitFields(p->ListFieldNames);
    TField* k = list->FindField(p->KeyFieldNames);
    // A list field index out of range is brought to the nearest name: with "NAME;CODE", index 1
    // and index 5 both show CODE, and a negative one shows NAME.
    TField* t = shown.isEmpty() ? nullptr : list->FindField(shown.value(std::clamp(p->ListFieldIndex, 0, int(shown.size()) - 1)));
    if (!k || !t) return QString();
    for (int r = 0; r < list->RecordCount(); ++r) {
        TDataSet::TRecordPeek peek(*list, r + 1);
        // The first record with the key wins, and text keys match without regard to case. The list
        // is walked from its start on each call, so a long list makes each painted cell dearer.
        if (CompareValues(k->Value(), key) == 0) return t->DisplayText();
    }
    return QString();
}

bool TcxCustomGridTableView::ShowEdit(int row, TcxGridColumn* c)
{
    if (!c || !c->Options.Focusing) return false;
    TcxGridRecord* r = DataRow(row);
    if (!r) return false;
    // Asking again for the cell that is being edited keeps its editor and what was typed in it.
    if (edit_ && edit_->column_ == c && edit_->record_ == r->RecordIndex) return true;
    // The number is copied because moving the focus may rebuild the rows and free r.
    const int rec = r->RecordIndex;
    FocusRowInternal(row, true);
    if (Controller.FocusedRecordIndex() != rec) return false; // the focus was refused
    Controller.FocusedColumn(c);
    // The handlers of the focus change may have opened an editor or moved to another column. The
    // request is then given up instead of opening a second editor over theirs.
    if (edit_ || focusedColumn_ != c) return false;
    return OpenEditor(c, rec);
}

// Opens the editor of a cell of a record (-2: the record the new-item row appends).
bool TcxCustomGridTableView::OpenEditor(TcxGridColumn* c, int rec)
{
    if (!OptionsData.Editing || !c->Options.Editing) return false;
    bool allow = true;
    if (OnEditing) OnEditing(this, c, allow);
    if (!allow) return false;
    const bool newItem = rec == -2;
    auto e = std::make_unique<TcxGridInplaceEdit>();
    e->view_ = this;
    e->column_ = c;
    e->record_ = rec;
    // The appended record has no number yet that OnGetProperties could be asked about, so the
    // new-item row uses the column's own properties.
    e->props_ = newItem ? &c->Properties : CellProperties(rec, c);
    e->value_ = newItem ? newItem_->Values(c->Index()) : RecordValue(rec, c);
    e->text_ = e->props_->Kind == ceLookupComboBox ? LookupText(e->props_, e->value_)
               : newItem                           ? (e->value_.IsNullOrEmpty() ? QString() : c->Field()->DisplayText())
                                                   : RecordText(rec, c);
    // A read-only cell still opens its editor; KeyPress and HideEdit look at this flag and leave
    // the value alone.
    e->readOnly_ = e->props_->ReadOnly;
    // The editor becomes the view's before OnInitEdit runs, so that the handler also finds it
    // through the controller. The bare pointer is kept because e is empty after the move.
    TcxGridInplaceEdit* raw = e.get();
    edit_ = std::move(e);
    try {
        if (OnInitEdit) OnInitEdit(this, c, raw);
    } catch (const EAbort&) {
        // The handler refused the edit: no editor, the value stays.
        edit_.reset();
        Invalidate();
        return false;
    }
    Invalidate();
    return true;
}

bool TcxCustomGridTableView::ClickNewItemRow(TcxGridColumn* c)
{
    TDataSet* ds = DataController.DataSet();
    if (!OptionsView.NewItemRow || !OptionsData.Inserting || !OptionsData.Editing || !ds || !ds->Active()) return false;
    // A record being edited elsewhere is finished first, since Append takes the data set away from
    // it.
    if (edit_ && edit_->record_ != -2) HideEdit(true);
    if (!newItemFocused_) {
        ds->Append();
        // Set after Append has succeeded. If it raises, the row does not count as focused and
        // there is no record to post or cancel later.
        newItemFocused_ = true;
    }
    // The row has been taken even if this cell cannot be focused, so the answer is true and no
    // editor opens.
    if (!c || !c->Options.Focusing) return true;
    if (edit_ && edit_->column_ == c) return true;
    if (edit_) HideEdit(true); // the previous cell of the row goes into the record
    if (focusedColumn_ != c) {
        TcxGridColumn* prev = focusedColumn_;
        // The column is set directly, because the editor of the previous cell has already gone
        // into the record and the rows need not be looked at.
        focusedColumn_ = c;
        if (OnFocusedItemChanged) OnFocusedItemChanged(this, prev, c);
    }
    return OpenEditor(c, -2);
}

// The new-item row loses the focus: its record is posted (or dropped).
void TcxCustomGridTableView::LeaveNewItemRow(bool post)
{
    if (!newItemFocused_) return;
    TDataSet* ds = DataController.DataSet();
    // May raise when the value is refused; the row then keeps the focus and its record stays in
    // insert state.
    if (post) HideEdit(true);
    else edit_.reset();
    // Cleared before Post, so that a focus move set off by the posting does not find the row still
    // focused and start leaving it a second time.
    newItemFocused_ = false;
    if (ds && ds->State() == dsInsert) {
        if (post) {
            try {
                ds->Post();
            } catch (...) {
                newItemFocused_ = true; // the record stays in the row for the user to mend
                throw;
            }
        } else {
            ds->Cancel();
        }
    }
    Invalidate();
}

void TcxCustomGridTableView::HideEdit(bool accept)
{
    if (!edit_) return;
    TcxGridInplaceEdit* e = edit_.get();
    if (accept && e->modified_ && !e->readOnly_ && e->record_ == -2) {
        // The new-item row: the value goes into the record being appended.
        Variant v = e->value_;
        // Nothing has been changed yet at this point, so a refusal leaves the editor open. The
        // editor is dropped only after the field has taken the value, and the record itself is
        // posted later, by LeaveNewItemRow.
        Validate(e->column_, v);
        TField* f = e->column_->Field();
        if (!f) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(e->column_->DataBinding.FieldName));
        if (e->typed_) f->AsString(v.ToString());
        else f->Value(v);
        edit_.reset();
    } else if (accept && e->modified_ && !e->readOnly_) {
        Variant v = e->value_;
        Validate(e->column_, v); // a refusal leaves the editor open with its text
        RowRecords(); // the rows as they are now (a filter may have changed them)
        const int row = e->record_ < static_cast<int>(rowOfRecord_.size()) ? rowOfRecord_[static_cast<size_t>(e->record_)] : -1;
        // The editor is taken out of edit_ before the write. Write goes through FocusRowInternal,
        // which would otherwise find it open and call HideEdit again without end.
        std::unique_ptr<TcxGridInplaceEdit> closing = std::move(edit_);
        try {
            if (row >= 0) {
                // typed_ decides the way in: typed text goes through the field's conversion, a
                // chosen value is stored as it is.
                Write(row, closing->column_, v, closing->typed_);
            } else if (TDataSet* ds = DataController.DataSet()) {
                // The record went out of sight meanwhile (a filter, a closed group): its value is written all the same.
                if (ds->RecNo() != closing->record_ + 1) ds->RecNo(closing->record_ + 1);
                StoreValue(closing->column_, v, closing->typed_);
            }
        } catch (...) {
            edit_ = std::move(closing); // what was typed stays for the user to mend
            throw;
        }
    } else {
        // Reached for a cancel, an unchanged cell or a read-only one: the editor goes and the
        // record is not touched.
        edit_.reset();
    }
    Invalidate();
}

void TcxCustomGridTableView::ClickEditButton(int row, TcxGridColumn* c, int buttonIndex)
{
    TcxGridRecord* r = DataRow(row);
    if (!r || !c || !c->Options.Focusing) return;
    // Copied before ShowEdit, which may rebuild the rows and free r. The number is what shows
    // afterwards whether the focus arrived.
    const int rec = r->RecordIndex;
    TcxColumnProperties* p = CellProperties(rec, c);
    if (!HasButtons(p, c) || buttonIndex < 0 || buttonIndex >= static_cast<int>(p->Buttons.size())) return;
    const TcxEditButton& b = p->Buttons[static_cast<size_t>(buttonIndex)];
    if (!b.Visible || !b.Enabled) return;
    // The click opens the editor where the column can be edited; a read-only column's
    // button works all the same, with the column as its sender.
    ShowEdit(row, c);
    if (Controller.FocusedRecordIndex() != rec) return;
    if (focusedColumn_ != c) Controller.FocusedColumn(c);
    // Focusing the column can be turned aside by a handler; the button then does nothing, as it
    // would act on another cell.
    if (focusedColumn_ != c) return;
    // The handler gets the open editor as its sender, so that it can set EditValue, or else the
    // column when no editor could be opened.
    TObject* sender = edit_ && edit_->column_ == c ? static_cast<TObject*>(edit_.get()) : static_cast<TObject*>(c);
    if (p->OnButtonClick) p->OnButtonClick(sender, buttonIndex);
}

bool TcxCustomGridTableView::ChooseItem(int row, TcxGridColumn* c, int itemIndex)
{
    // Opening the editor first brings in the usual checks: focus, editing rights and the OnEditing
    // handler. Any refusal gives false and no value changes.
    if (!ShowEdit(row, c)) return false;
    TcxGridInplaceEdit* e = edit_.get();
    if (e->readOnly_) {
        HideEdit(false);
        return false;
    }
    const TcxColumnProperties* p = e->props_;
    Variant v;
    if (p->Kind == ceLookupComboBox) {
        TDataSet* list = p->ListSource ? p->ListSource->DataSet() : nullptr;
        if (!list || !list->Active() || itemIndex < 0 || itemIndex >= list->RecordCount())
            throw EListError(QStringLiteral("List index out of bounds (%1)").arg(itemIndex));
        // itemIndex is the record's place in the list data set, the same numbering ListItemTexts
        // returns. The peek ends before EditValue, which walks the list itself to find the text.
        TDataSet::TRecordPeek peek(*list, itemIndex + 1);
        v = list->FieldByName(p->KeyFieldNames).Value();
    } else if (p->Kind == ceComboBox) {
        if (itemIndex < 0 || itemIndex >= p->Items.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(itemIndex));
        v = Variant(p->Items[itemIndex]);
    } else {
        HideEdit(false);
        return false;
    }
    e->EditValue(v);
    // Validates and writes at once, so a choice from a list does not leave the editor open. If the
    // value is refused, it raises and the editor stays.
    HideEdit(true);
    return true;
}

QStringList TcxCustomGridTableView::ListItemTexts(int row, TcxGridColumn* c) const
{
    TcxGridRecord* r = DataRow(row);
    if (!r || !c) return {};
    const TcxColumnProperties* p = CellProperties(r->RecordIndex, c);
    if (p->Kind == ceComboBox) return p->Items;
    if (p->Kind != ceLookupComboBox) return {};
    TDataSet* list = p->ListSource ? p->ListSource->DataSet() : nullptr;
    const QStringList shown = SplitFields(p->ListFieldNames);
    TField* t = list && list->Active() && !shown.isEmpty() ? list->FindField(shown.value(std::clamp(p->ListFieldIndex, 0, int(shown.size()) - 1))) : nullptr;
    QStringList texts;
    if (!t) return texts;
    // One text for each list record, none skipped, so the position in the result can be handed to
    // ChooseItem as it is.
    for (int i = 0; i < list->RecordCount(); ++i) {
        TDataSet::TRecordPeek peek(*list, i + 1);
        texts << t->DisplayText();
    }
    return texts;
}

// Typed text: a list editor picks the first entry its text begins with; others take the text.
void TcxCustomGridTableView::EditTyped(const QString& text)
{
    TcxGridInplaceEdit* e = edit_.get();
    const TcxColumnProperties* p = e->props_;
    if (p->Kind == ceLookupComboBox) {
        TDataSet* list = p->ListSource ? p->ListSource->DataSet() : nullptr;
        const QStringList shown = SplitFields(p->ListFieldNames);
        if (!list || !list->Active() || shown.isEmpty()) return;
        for (int r = 0; r < list->RecordCount(); ++r) {
            TDataSet::TRecordPeek peek(*list, r + 1);
            if (list->FieldByName(shown.value(std::clamp(p->ListFieldIndex, 0, int(shown.size()) - 1))).DisplayText().startsWith(text, Qt::CaseInsensitive)) {
                e->EditValue(list->FieldByName(p->KeyFieldNames).Value());
                // EditValue put the entry's full text here; it is set back to what was typed so
                // that the next key adds to it. After "Pa" the value may be that of Paris while
                // the text stays "Pa", and "r" then searches for "Par".
                e->text_ = text;
                return;
            }
        }
        // No entry begins with the text, so value and text stay as they were and the key has no
        // effect.
        return;
    }
    if (p->Kind == ceComboBox && p->DropDownListStyle) {
        for (const QString& it : p->Items)
            if (it.startsWith(text, Qt::CaseInsensitive)) {
                e->EditValue(Variant(it));
                e->text_ = text;
                return;
            }
        return;
    }
    // Free text is kept as typed, and the field converts it when the editor closes. A combo box
    // that allows free text comes this way too.
    e->value_ = Variant(text);
    e->text_ = text;
    e->typed_ = true;
    e->modified_ = true;
    Invalidate();
}

void TcxCustomGridTableView::PreviewEditKey(Word& key, TShiftState shift)
{
    if (!edit_) return;
    // The grid calls this before the form sees the key, and the same key may reach KeyDown
    // afterwards. The mark tells KeyDown that OnEditKeyDown has already had it.
    editKeyPreviewed_ = true;
    if (OnEditKeyDown) OnEditKeyDown(this, edit_->column_, edit_.get(), key, shift);
}

void TcxCustomGridTableView::KeyDown(Word& key, TShiftState shift)
{
    // Read and cleared in one step, so the mark holds for one key and the next one reaches the
    // handler again.
    const bool previewed = std::exchange(editKeyPreviewed_, false);
    if (edit_) {
        TcxGridInplaceEdit* e = edit_.get();
        if (OnEditKeyDown && !previewed) OnEditKeyDown(this, e->column_, e, key, shift);
        // key is passed by reference and 0 means it has been used up. The handler may also have
        // closed the editor, hence the second test, and e is then fetched again in case another
        // one was opened.
        if (key == 0 || !edit_) return;
        e = edit_.get();
        if (key == e->props_->ClickKey && shift == 0 && HasButtons(e->props_, e->column_)) {
            const int row = Controller.FocusedRowIndex();
            // Cleared before the button acts: if its handler raises, the key still counts as used
            // and does not go on to the tree.
            key = 0;
            ClickEditButton(row, e->column_);
        } else if (key == VK_RETURN) {
            key = 0;
            if (newItemFocused_) {
                LeaveNewItemRow(true);
            } else {
                // If the value is refused this raises, so the step to the next cell is not taken
                // and the editor stays.
                HideEdit(true);
                if (OptionsBehavior.GoToNextCellOnEnter) GoToNextCell();
            }
        } else if (key == VK_ESCAPE) {
            key = 0;
            if (newItemFocused_) LeaveNewItemRow(false);
            else HideEdit(false);
        }
        // While an editor is open the remaining keys, arrows included, do not move the focus in
        // the view; the caller may still pass them on.
        return;
    }
    // The new-item row can have a record without an open editor, when the clicked cell cannot be
    // edited. Enter still posts the record and Esc drops it.
    if (newItemFocused_ && (key == VK_RETURN || key == VK_ESCAPE)) {
        LeaveNewItemRow(key == VK_RETURN);
        key = 0;
        return;
    }
    if (OnKeyDown) OnKeyDown(this, key, shift);
    if (key == 0) return;
    const int row = Controller.FocusedRowIndex();
    TcxGridColumn* c = focusedColumn_;
    TcxGridRecord* r = DataRow(row);
    if (r && c && key == CellProperties(r->RecordIndex, c)->ClickKey && shift == 0 && HasButtons(CellProperties(r->RecordIndex, c), c)) {
        key = 0;
        ClickEditButton(row, c);
        return;
    }
    switch (key) {
    case VK_F2:
        if (r && c) ShowEdit(row, c);
        key = 0;
        break;
    case VK_RETURN:
        // When the view does not use Enter for moving, the key is left as it is for whoever comes
        // next.
        if (OptionsBehavior.GoToNextCellOnEnter && shift == 0) {
            GoToNextCell();
            key = 0;
        }
        break;
    case VK_DOWN:
        Controller.GoToNext();
        key = 0;
        break;
    case VK_UP:
        Controller.GoToPrev();
        key = 0;
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        // On a group row: Right opens it, Left closes it.
        if (TcxGridRecord* g = RowAt(row); g && !g->IsData()) {
            RowExpanded(row, key == VK_RIGHT);
            key = 0;
            break;
        }
        // To the next focusable column that way.
        const auto vis = VisibleColumns();
        // With no focused column the place is -1, so Right goes to the first focusable one and
        // Left nowhere. Columns that refuse the focus are stepped over, and at either end the
        // focus stays.
        int i = c ? static_cast<int>(std::find(vis.begin(), vis.end(), c) - vis.begin()) : -1;
        for (int step = key == VK_RIGHT ? 1 : -1, j = i + step; j >= 0 && j < static_cast<int>(vis.size()); j += step)
            if (vis[static_cast<size_t>(j)]->Options.Focusing) {
                Controller.FocusedColumn(vis[static_cast<size_t>(j)]);
                break;
            }
        key = 0;
        break;
    }
    default:
        break;
    }
}

void TcxCustomGridTableView::GoToNextCell()
{
    const auto vis = VisibleColumns();
    const auto focusavel = [&vis](int from) {
        for (int j = from; j < static_cast<int>(vis.size()); ++j)
            if (vis[static_cast<size_t>(j)]->Options.Focusing) return j;
        return -1;
    };
    // Without a focused column this is -1, so the search starts at the first column.
    const int i = focusedColumn_ ? static_cast<int>(std::find(vis.begin(), vis.end(), focusedColumn_) - vis.begin()) : -1;
    const int proxima = focusavel(i + 1);
    if (proxima >= 0) {
        Controller.FocusedColumn(vis[static_cast<size_t>(proxima)]);
        return;
    }
    // After the row's last cell: the first cell of the next row (none after the last row).
    const int row = Controller.FocusedRowIndex();
    // On the last row the focus stays in its last cell instead of wrapping round to the top.
    if (row + 1 >= ViewData.RowCount()) return;
    Controller.GoToNext();
    if (const int primeira = focusavel(0); primeira >= 0) Controller.FocusedColumn(vis[static_cast<size_t>(primeira)]);
}

void TcxCustomGridTableView::KeyPress(QChar ch)
{
    // Enter (13), Esc (27) and Tab (9) are commands for KeyDown or the form, not text. Backspace
    // (8) is let through and handled below.
    if (ch.isNull() || ch.unicode() == 13 || ch.unicode() == 27 || ch.unicode() == 9) return;
    if (!edit_) {
        // Typing into a cell opens its editor with what was typed.
        if (newItemFocused_) {
            if (!focusedColumn_ || !OpenEditor(focusedColumn_, -2)) return;
        } else {
            const int row = Controller.FocusedRowIndex();
            if (!focusedColumn_ || !ShowEdit(row, focusedColumn_)) return;
        }
    }
    if (edit_->readOnly_ || edit_->props_->HideCursor) return;
    if (TField* f = edit_->props_->Kind == ceText ? edit_->column_->Field() : nullptr; f && !f->EditMask().isEmpty()) {
        // A text cell whose field has an edit mask takes the keys by the mask's rules: the key
        // goes to the place after the last one typed (literals skipped) when that place takes
        // it; Backspace opens the last place typed. The field gets the stored value.
        const TEditMask m(f->EditMask());
        // The shown text is taken further only if it was typed here in the mask's shape. Otherwise
        // the typing starts from the empty mask, so the first key replaces the old value.
        QString shown = edit_->typed_ && edit_->modified_ && edit_->text_.size() == m.Length() ? edit_->text_ : m.BlankText();
        int last = -1;
        // Finds the last place that was filled, literals left out. It decides both where the next
        // key goes and what Backspace takes away; -1 means nothing is typed yet.
        for (int k = 0; k < m.Length(); ++k)
            if (!m.IsLiteral(k) && shown[k] != m.Blank() && shown[k] != QLatin1Char(' ')) last = k;
        if (ch.unicode() == 8) {
            if (last >= 0) shown[last] = m.Blank();
        } else if (ch.isPrint()) {
            // For a mask shown as __/__ after typing 12, last is 1 and the search from 2 skips the
            // literal at 2 to give 3. Typing the slash itself at that point is accepted in
            // silence, because the place before 3 holds that literal.
            const int place = m.NextSlot(last + 1);
            const QChar kept = m.Accept(place, ch);
            if (kept.isNull()) {
                // The literal just passed, typed as well, is taken as it stands.
                if (!(place > 0 && place <= m.Length() && m.IsLiteral(place - 1) && m.Literal(place - 1) == ch)) Beep();
                return;
            }
            shown[place] = kept;
        } else {
            return;
        }
        edit_->text_ = shown;
        // The screen shows the text with its blanks and literals, while the value is the form the
        // mask stores. It goes in as typed text, through the field's conversion.
        edit_->value_ = Variant(m.Stored(shown));
        edit_->typed_ = true;
        edit_->modified_ = true;
        Invalidate();
        return;
    }
    // The keys so far are continued for typed text and for list editors, which search by their
    // text. After a handler has set a plain value, the next key starts afresh.
    QString text = edit_->typed_ || edit_->props_->Kind == ceLookupComboBox || edit_->props_->Kind == ceComboBox ? edit_->text_ : QString();
    // Traced for a cell showing abc: x finds the editor unchanged and gives x, y then gives xy,
    // and Backspace leaves x.
    if (!edit_->modified_) text.clear(); // the first key replaces the shown text
    if (ch.unicode() == 8) text.chop(1);
    else if (ch.isPrint()) text += ch;
    else return;
    EditTyped(text);
}

QString TcxCustomGridTableView::CellHint(int row, TcxGridColumn* c)
{
    // DataRow gives nullptr for group rows and for the new-item row, whose row number is -1, so
    // neither shows a hint.
    TcxGridRecord* r = DataRow(row);
    if (!r || !c) return QString();
    QString hint;
    bool multiLine = false;
    if (c->OnGetCellHint) c->OnGetCellHint(c, r, hint, multiLine);
    return hint;
}

void TcxCustomGridTableView::ApplyBestFit(TcxGridColumn* column)
{
    const QFontMetrics fm(grid_ ? grid_->Tree()->font() : QApplication::font());
    for (TcxGridColumn* c : VisibleColumns()) {
        if (column && c != column) continue;
        int w = fm.horizontalAdvance(c->Caption());
        // The texts of all filtered records are measured, not just those on the screen, so the
        // time grows with the number of records.
        for (int rec : RowRecords()) w = std::max(w, fm.horizontalAdvance(RecordText(rec, c)));
        if (HasButtons(&c->Properties, c)) w += 18;
        // A widest text of 80 pixels gives 92, or 110 with a button, and not less than the
        // minimum. The field is set directly, so fitting all the columns costs one layout.
        c->width_ = std::max(w + 12, c->minWidth_);
    }
    Invalidate();
}

// ---------------------------------------------------------------- banded

TcxGridBand* TcxGridBandedTableView::Bands(int i) const
{
    if (i < 0 || i >= BandCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return bands_[static_cast<size_t>(i)].get();
}

TcxGridBand* TcxGridBandedTableView::AddBand(const QString& caption)
{
    // Bands are held one by one on the heap, so a pointer to one stays good as more are added.
    // Index is the number a column gives in Position.BandIndex.
    bands_.push_back(std::make_unique<TcxGridBand>());
    bands_.back()->Caption = caption;
    bands_.back()->Index = BandCount() - 1;
    Invalidate();
    return bands_.back().get();
}

// ---------------------------------------------------------------- levels

TcxGridLevel::TcxGridLevel(TComponent* owner) : TComponent(owner) {}

TcxGridLevel::~TcxGridLevel()
{
    // The child levels are not freed here; they just lose their parent. The parent's list and the
    // view let go of this level in turn, so no pointer to it stays behind in them.
    for (TcxGridLevel* l : levels_) l->parent_ = nullptr;
    if (parent_) parent_->levels_.erase(std::remove(parent_->levels_.begin(), parent_->levels_.end(), this), parent_->levels_.end());
    if (view_) {
        view_->level_ = nullptr;
        view_->grid_ = nullptr;
    }
}

void TcxGridLevel::GridView(TcxCustomGridView* v)
{
    // The view that was here loses its grid too, so its Invalidate no longer reaches a grid that
    // does not show it.
    if (view_ && view_ != v) {
        view_->level_ = nullptr;
        view_->grid_ = nullptr;
    }
    view_ = v;
    if (v) {
        v->level_ = this;
        v->grid_ = grid_;
        // Its rows take the kind of the level (data, or details under a master).
        if (auto* t = dynamic_cast<TcxCustomGridTableView*>(v)) t->dirty_ = true;
    }
    if (grid_) grid_->LayoutChanged();
}

TcxGridLevel* TcxGridLevel::Add()
{
    // The grid's root level has no owner of its own, so levels added to it belong to the grid's
    // owner.
    auto* l = new TcxGridLevel(Owner() ? Owner() : (grid_ ? grid_->Owner() : nullptr));
    l->grid_ = grid_;
    l->parent_ = this;
    levels_.push_back(l);
    return l;
}

TcxGridLevel* TcxGridLevel::Items(int i) const
{
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return levels_[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- grid widget

class CxGridModel : public QAbstractItemModel {
public:
    // The model stores no data: each question is answered from the view. The tree has two depths.
    // A top row carries the internal id 0, and a detail row the number of its parent row plus 1,
    // so detail row 2 under tree row 4 has the id 5. The plus 1 keeps the details of row 0 apart
    // from top rows.
    explicit CxGridModel(TcxGrid* g) : grid_(g) {}
    TcxCustomGridTableView* Master() const { return grid_->MainView(); }
    // The new-item row is the tree's first row: view rows sit one lower.
    int Offset() const
    {
        // With the new-item row on, tree row 3 is view row 2. Code going from tree to view
        // subtracts this, and code going the other way adds it.
        TcxCustomGridTableView* m = Master();
        return m && m->OptionsView.NewItemRow ? 1 : 0;
    }
    TcxCustomGridTableView* Detail() const
    {
        TcxGridLevel* l = grid_->ActiveLevel();
        // Details come from the first child level of the active level, and only when its view is a
        // table view.
        return l && l->Count() ? dynamic_cast<TcxCustomGridTableView*>(l->Items(0)->GridView()) : nullptr;
    }
    QModelIndex index(int row, int col, const QModelIndex& parent = QModelIndex()) const override
    {
        if (!parent.isValid()) return createIndex(row, col, quintptr(0));
        // A detail row has no rows under it; the single number in the id has no room for a third
        // depth.
        if (parent.internalId() != 0) return QModelIndex();
        return createIndex(row, col, quintptr(parent.row() + 1));
    }
    QModelIndex parent(const QModelIndex& i) const override
    {
        if (!i.isValid() || i.internalId() == 0) return QModelIndex();
        return createIndex(static_cast<int>(i.internalId()) - 1, 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        TcxCustomGridTableView* m = Master();
        if (!m) return 0;
        if (!parent.isValid()) return m->ViewData.RowCount() + Offset();
        if (parent.internalId() != 0) return 0;
        TcxCustomGridTableView* d = Detail();
        // For the new-item row this asks for row -1, gets nullptr and so gives no children. Group
        // rows have none either, as their records are rows of the same depth.
        TcxGridRecord* r = m->RowAt(parent.row() - Offset());
        if (!d || !r || !r->IsData()) return 0;
        return static_cast<int>(d->DetailRecords(*m, r->RecordIndex).size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override
    {
        TcxCustomGridTableView* m = Master();
        return m ? static_cast<int>(m->VisibleColumns().size()) : 0;
    }
    bool hasChildren(const QModelIndex& parent) const override
    {
        if (!parent.isValid()) return rowCount() > 0;
        return parent.internalId() == 0 && Detail() && rowCount(parent) > 0;
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        TcxCustomGridTableView* m = Master();
        if (!m) return QVariant();
        if (role == Qt::ToolTipRole && i.internalId() == 0) {
            auto vis = m->VisibleColumns();
            if (i.column() >= static_cast<int>(vis.size())) return QVariant();
            QString hint;
            // The hint comes from a user handler, and Qt calls this function, so what the handler
            // raises is caught on the way.
            RunGuarded([&] { hint = m->CellHint(i.row() - Offset(), vis[static_cast<size_t>(i.column())]); });
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        if (role != Qt::DisplayRole) return QVariant();
        if (i.internalId() == 0) {
            auto vis = m->VisibleColumns();
            if (Offset() && i.row() == 0)
                return m->NewItemRowFocused() || i.column() != 0 ? QVariant() : QVariant(m->OptionsView.NewItemRowInfoText);
            TcxGridRecord* r = m->RowAt(i.row() - Offset());
            if (i.column() >= static_cast<int>(vis.size()) || !r) return QVariant();
            // The tree spans a group row across the columns, so the first column carries its text
            // and the others stay empty.
            if (!r->IsData()) return i.column() == 0 ? r->GroupText() : QVariant();
            return m->RecordText(r->RecordIndex, vis[static_cast<size_t>(i.column())]);
        }
        TcxCustomGridTableView* d = Detail();
        // Undoes the numbering of index(): minus 1 gives the tree row of the master and minus the
        // offset its row in the view.
        TcxGridRecord* master = m->RowAt(static_cast<int>(i.internalId()) - 1 - Offset());
        if (!d || !master || !master->IsData()) return QVariant();
        auto recs = d->DetailRecords(*m, master->RecordIndex);
        auto vis = d->VisibleColumns();
        // Detail columns start in the master's second column (the first holds the expander).
        const int c = i.column() - 1;
        if (i.row() >= static_cast<int>(recs.size()) || c < 0 || c >= static_cast<int>(vis.size())) return QVariant();
        return d->RecordText(recs[static_cast<size_t>(i.row())], vis[static_cast<size_t>(c)]);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        TcxCustomGridTableView* m = Master();
        if (!m || o != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)) return QVariant();
        auto vis = m->VisibleColumns();
        if (section >= static_cast<int>(vis.size())) return QVariant();
        const TcxGridColumn* c = vis[static_cast<size_t>(section)];
        if (role == Qt::TextAlignmentRole) {
            const Qt::Alignment h = c->HeaderAlignmentHorz == taCenter         ? Qt::AlignHCenter
                                    : c->HeaderAlignmentHorz == taRightJustify ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
            return QVariant::fromValue(int(h | Qt::AlignVCenter));
        }
        return c->Caption();
    }
    void Reset()
    {
        // The tree forgets its open rows and spanned cells at a reset, so LayoutChanged, which
        // calls this, sets them again afterwards.
        beginResetModel();
        endResetModel();
    }

private:
    TcxGrid* grid_;
};

namespace {
// The tree hands its keys to the view first (editor keys, the button's key, moves).
class CxGridTree : public QTreeView {
public:
    explicit CxGridTree(TcxGrid* g) : grid_(g) {}

protected:
    // Painted, clicked, typed in: the tree shows the focused row first.
    bool event(QEvent* e) override
    {
        grid_->ShowFocus();
        return QTreeView::event(e);
    }
    bool viewportEvent(QEvent* e) override
    {
        grid_->ShowFocus();
        return QTreeView::viewportEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        // The base class sizes the viewport first; the fixed bands are then placed from its new
        // geometry.
        QTreeView::resizeEvent(e);
        grid_->PlaceFixedBands();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        TcxCustomGridTableView* v = grid_->MainView();
        if (!v) return QTreeView::keyPressEvent(e);
        Word key = QtKeyToVK(e->key());
        const TShiftState shift = GridShiftState(e->modifiers());
        // Kept for comparison: the view sets key to 0 when it uses it. A key that had no code to
        // begin with was also 0 and must not be taken for used.
        const Word pressed = key;
        if (key) RunGuarded([&] { v->KeyDown(key, shift); });
        if (pressed && key == 0) return e->accept();
        const QString text = e->text();
        // Signs such as Backspace go to the view just while an editor is open, since only
        // printable ones start an edit. Combinations with Ctrl or Alt are left to the tree.
        if (!text.isEmpty() && !(shift & (ssCtrl | ssAlt)) && (v->Controller.IsEditing() || text[0].isPrint())) {
            RunGuarded([&] { v->KeyPress(text[0]); });
            return e->accept();
        }
        QTreeView::keyPressEvent(e);
    }

private:
    TcxGrid* grid_;
};

class CxGridDelegate : public QStyledItemDelegate {
public:
    explicit CxGridDelegate(CxGridModel* m) : model_(m) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override
    {
        TcxCustomGridTableView* m = model_->Master();
        if (!m) return;
        if (i.internalId() == 0) {
            auto vis = m->VisibleColumns();
            if (i.column() >= static_cast<int>(vis.size())) return;
            const int off = model_->Offset();
            if (off && i.row() == 0) {
                // The info text runs on over the next cells, which then paint nothing over it.
                if (m->NewItemRowFocused() || i.column() == 0) m->PaintNewItemCell(p, opt.rect, vis[static_cast<size_t>(i.column())], i.column() == 0);
                return;
            }
            TcxGridRecord* r = m->RowAt(i.row() - off);
            if (!r) return;
            if (!r->IsData()) {
                m->PaintGroupRow(p, opt.rect, i.row() - off);
                return;
            }
            // The focused row is drawn like a selected one. Its focused column is passed
            // separately, for the draw handlers.
            const bool sel = r->Selected() || r->Focused();
            QRect cell = opt.rect;
            // Rows under groups are indented in the first column, as the group rows are.
            if (i.column() == 0 && r->Level > 0) {
                const QRect indent(cell.left(), cell.top(), 14 * r->Level, cell.height());
                p->fillRect(indent, QApplication::palette().color(QPalette::Button));
                // right() is the last pixel inside the rectangle, so the cell starts one further
                // on. At level 1 the strip is 14 pixels wide.
                cell.setLeft(indent.right() + 1);
            }
            m->PaintCell(p, cell, r->RecordIndex, i.row() - off, vis[static_cast<size_t>(i.column())], sel, sel && vis[static_cast<size_t>(i.column())]->Focused());
            return;
        }
        TcxCustomGridTableView* d = model_->Detail();
        TcxGridRecord* master = m->RowAt(static_cast<int>(i.internalId()) - 1 - model_->Offset());
        if (!d || !master || !master->IsData()) return;
        auto recs = d->DetailRecords(*m, master->RecordIndex);
        auto vis = d->VisibleColumns();
        const int c = i.column() - 1;
        if (i.row() >= static_cast<int>(recs.size()) || c < 0 || c >= static_cast<int>(vis.size())) return;
        // Detail rows are painted by the detail view with its own styles and handlers. They are
        // neither selected nor focused, as the grid's focus moves in the main view.
        d->PaintCell(p, opt.rect, recs[static_cast<size_t>(i.row())], i.row(), vis[static_cast<size_t>(c)], false, false);
    }

private:
    CxGridModel* model_;
};

// The strip above the columns that carries the band captions.
class BandStrip : public QWidget {
public:
    explicit BandStrip(TcxGrid* g) : grid_(g) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto* v = dynamic_cast<TcxGridBandedTableView*>(grid_->MainView());
        if (!v) return;
        QPainter p(this);
        QHeaderView* h = grid_->Tree()->header();
        const auto vis = v->VisibleColumns();
        // The fixed bands last, over any scrolled band that runs under them.
        std::vector<int> order;
        // The first pass collects the scrolling bands and the second the fixed ones, so the latter
        // are painted over the former.
        for (int pass = 0; pass < 2; ++pass)
            for (int b = 0; b < v->BandCount(); ++b)
                if ((v->Bands(b)->FixedKind != fkNone) == (pass == 1)) order.push_back(b);
        for (int b : order) {
            if (!v->Bands(b)->Visible) continue;
            int x0 = -1, x1 = -1;
            // VisibleColumns keeps the columns of a band together, so the left edge of the first
            // and the right edge of the last enclose the band. x0 stays -1 for a band with no
            // visible column, which is skipped.
            for (size_t i = 0; i < vis.size(); ++i)
                if (vis[i]->Position.BandIndex == b) {
                    const int x = grid_->ColumnViewportX(static_cast<int>(i));
                    if (x0 < 0) x0 = x;
                    x1 = x + h->sectionSize(static_cast<int>(i));
                }
            if (x0 < 0) continue;
            const QRect r(x0, 0, x1 - x0 - 1, height() - 1);
            // Fixed bands are shaded and set apart by a heavier edge.
            const bool fixed = v->Bands(b)->FixedKind != fkNone;
            p.fillRect(r, palette().color(fixed ? QPalette::Midlight : QPalette::Button));
            p.setPen(palette().color(fixed ? QPalette::Dark : QPalette::Mid));
            p.drawRect(r);
            // The heavier line goes on the side towards the scrolling columns: at the right of a
            // band fixed left, at the left of one fixed right.
            if (fixed) p.drawLine(v->Bands(b)->FixedKind == fkLeft ? r.topRight() : r.topLeft(), v->Bands(b)->FixedKind == fkLeft ? r.bottomRight() : r.bottomLeft());
            p.setPen(palette().color(QPalette::ButtonText));
            QFont font = p.font();
            font.setBold(fixed);
            p.setFont(font);
            p.drawText(r, Qt::AlignCenter, v->Bands(b)->Caption);
        }
    }

private:
    TcxGrid* grid_;
};

// The navigator's info panel under the rows.
class NavigatorStrip : public QWidget {
public:
    explicit NavigatorStrip(TcxGrid* g) : grid_(g) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TcxCustomGridTableView* v = grid_->MainView();
        if (!v) return;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        // The strip keeps its background when the navigator is shown without its info panel.
        if (!v->Navigator.InfoPanelVisible) return;
        QString text;
        RunGuarded([&] { text = v->NavigatorInfoText(); });
        // The panel is as wide as its text plus 16 pixels, cut to the width of the strip.
        const QRect r(2, 2, std::min(width() - 4, fontMetrics().horizontalAdvance(text) + 16), height() - 4);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, text);
    }

private:
    TcxGrid* grid_;
};

// The footer with the summary texts under their columns.
class FooterStrip : public QWidget {
public:
    explicit FooterStrip(TcxGrid* g) : grid_(g) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TcxCustomGridTableView* v = grid_->MainView();
        if (!v) return;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        QHeaderView* h = grid_->Tree()->header();
        for (int i = 0; i < v->DataController.Summary.Count(); ++i) {
            TcxGridSummaryItem* it = v->DataController.Summary.FooterSummaryItems(i);
            if (!it->Column) continue;
            // Items without a column, or whose column is hidden, have no place in the footer.
            // Their values can still be read through the summary.
            const int vi = it->Column->VisibleIndex();
            if (vi < 0) continue;
            QString text;
            try {
                // Summary handlers can raise and a paint event is no place for it to go further:
                // this one cell stays empty and the others are still drawn.
                text = v->DataController.Summary.FooterSummaryTexts(i);
            } catch (const std::exception&) {
                continue;
            }
            const QRect r(grid_->ColumnViewportX(vi) + 2, 2, h->sectionSize(vi) - 6, height() - 4);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(r.adjusted(-1, -1, 1, 0));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    TcxGrid* grid_;
};
} // namespace

TcxGrid::TcxGrid(TComponent* owner) : TcxCustomGrid(owner, new QWidget), root_(nullptr)
{
    width_ = 250;
    height_ = 200;
    // Levels take over the grid pointer of the level they are added to, so the root has to know
    // the grid before the first Add.
    root_.grid_ = this;
    auto* lay = new QVBoxLayout(widget_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    bandStrip_ = new BandStrip(this);
    tree_ = new CxGridTree(this);
    footer_ = new FooterStrip(this);
    navigator_ = new NavigatorStrip(this);
    lay->addWidget(bandStrip_);
    lay->addWidget(tree_, 1);
    lay->addWidget(footer_);
    lay->addWidget(navigator_);
    bandStrip_->hide();
    footer_->hide();
    navigator_->hide();
    model_ = new CxGridModel(this);
    tree_->setModel(model_);
    // A view does not own its delegate: the tree does, so that it goes with the grid (the
    // fixed bands share it and are the tree's children too).
    auto* delegate = new CxGridDelegate(model_);
    delegate->setParent(tree_);
    tree_->setItemDelegate(delegate);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::NoSelection);
    tree_->setAllColumnsShowFocus(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->header()->setSectionsClickable(true);
    tree_->header()->setStretchLastSection(false);
    tree_->setFocusPolicy(Qt::StrongFocus);
    widget_->setFocusPolicy(Qt::NoFocus);
    // The tree has the keyboard focus, not the frame around it, so its events must be sent through
    // WidgetEvent as well.
    InstallFilter(tree_);
    // The fixed bands: views of the same rows over the tree's left and right edges.
    for (QTreeView** fv : {&fixedLeft_, &fixedRight_}) {
        auto* v = new QTreeView(tree_);
        v->setModel(model_);
        v->setItemDelegate(tree_->itemDelegate());
        v->setRootIsDecorated(false);
        v->setUniformRowHeights(true);
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setFocusPolicy(Qt::NoFocus);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setFrameShape(QFrame::NoFrame);
        v->header()->setSectionsClickable(true);
        v->header()->setStretchLastSection(false);
        v->hide();
        // The view that was clicked is passed along, because the position inside the cell has to
        // be measured in that view and not in the tree.
        QObject::connect(v, &QTreeView::clicked, [this, v](const QModelIndex& i) { CellClicked(i, v); });
        QObject::connect(v, &QTreeView::doubleClicked, [this](const QModelIndex& i) { CellDblClicked(i); });
        // The scroll bars drive each other. This does not go round for ever, as a scroll bar
        // signals only when its value changes.
        QObject::connect(v->verticalScrollBar(), &QScrollBar::valueChanged, tree_->verticalScrollBar(), &QScrollBar::setValue);
        QObject::connect(tree_->verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(), &QScrollBar::setValue);
        // A click on a fixed header is passed on as one on the tree's header, so sorting has a
        // single handler. Section numbers agree, as each view has all the columns and merely hides
        // some.
        QObject::connect(v->header(), &QHeaderView::sectionClicked, [this](int section) { tree_->header()->sectionClicked(section); });
        *fv = v;
    }
    QObject::connect(tree_, &QTreeView::clicked, [this](const QModelIndex& i) { CellClicked(i, tree_); });
    QObject::connect(tree_, &QTreeView::doubleClicked, [this](const QModelIndex& i) { CellDblClicked(i); });
    QObject::connect(tree_->header(), &QHeaderView::sectionClicked, [this](int section) {
        TcxCustomGridTableView* v = MainView();
        if (!v) return;
        auto vis = v->VisibleColumns();
        // Shift is the one modifier that matters to a header click: it adds the column to the
        // sort.
        const TShiftState s = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) ? ssShift : 0;
        if (section < static_cast<int>(vis.size())) RunGuarded([&] { v->ClickHeader(vis[static_cast<size_t>(section)], s); });
    });
    QObject::connect(tree_, &QTreeView::expanded, [this](const QModelIndex& i) {
        // LayoutChanged opens rows itself to match the view. Without this test each of those would
        // come back as if the user had done it.
        if (!syncing_ && MainView()) MainView()->RowExpanded(i.row() - model_->Offset(), true);
    });
    QObject::connect(tree_, &QTreeView::collapsed, [this](const QModelIndex& i) {
        if (!syncing_ && MainView()) MainView()->RowExpanded(i.row() - model_->Offset(), false);
    });
    // Both strips work out their positions from the scroll offset when they paint, so a horizontal
    // scroll has to repaint them.
    QObject::connect(tree_->horizontalScrollBar(), &QScrollBar::valueChanged, [this](int) {
        bandStrip_->update();
        footer_->update();
    });
    QObject::connect(tree_->header(), &QHeaderView::sectionResized, [this](int, int, int) {
        PlaceFixedBands();
        bandStrip_->update();
        footer_->update();
    });
}

TcxGrid::~TcxGrid()
{
    // Views and levels may outlive the grid. With their pointers cleared, an Invalidate from a
    // data change finds no grid and does nothing.
    std::function<void(TcxGridLevel*)> detach = [&](TcxGridLevel* l) {
        l->grid_ = nullptr;
        if (l->view_) l->view_->grid_ = nullptr;
        for (TcxGridLevel* c : l->levels_) detach(c);
    };
    detach(&root_);
    // The tree lets go of the model before it is deleted, and model_ is then cleared because
    // LayoutChanged and FocusChanged take nullptr as the sign to do nothing.
    tree_->setModel(nullptr);
    delete model_;
    model_ = nullptr;
    focusPending_ = false; // the tree's last events come after the grid is gone
}

QWidget* TcxGrid::FocusWidget() const { return tree_; }

void TcxGrid::CellClicked(const QModelIndex& i, QTreeView* from)
{
    TcxCustomGridTableView* v = MainView();
    // Clicks on detail rows, whose id is not 0, end here: focus and editing belong to the main
    // view's rows.
    if (!v || i.internalId() != 0) return;
    auto vis = v->VisibleColumns();
    const TShiftState s = GridShiftState(QGuiApplication::keyboardModifiers()) & (ssCtrl | ssShift);
    if (i.column() >= static_cast<int>(vis.size())) return;
    TcxGridColumn* c = vis[static_cast<size_t>(i.column())];
    // A click on the button strip at the right of a cell clicks that button.
    const QRect cell = from->visualRect(i);
    // The clicked signal names the cell and not the point, so the point is read from the mouse
    // cursor.
    const int x = from->viewport()->mapFromGlobal(QCursor::pos()).x();
    const int fromRight = cell.right() - x;
    const int row = i.row() - model_->Offset();
    RunGuarded([&] {
        // Tree row 0 less an offset of 1 gives -1, the new-item row.
        if (row < 0) {
            v->ClickNewItemRow(c);
            return;
        }
        v->ClickCell(row, c, s);
        // The row is fetched anew, because ClickCell may have posted an editor and rebuilt the
        // rows.
        TcxGridRecord* r = v->RowAt(row);
        if (!r || !r->IsData() || fromRight < 0) return;
        const TcxColumnProperties* p = v->CellProperties(r->RecordIndex, c);
        // Counts 16-pixel steps from the right edge, the spacing Draw uses. With three buttons, a
        // click 20 pixels in gives 3 - 1 - 20 / 16 = 1, the middle one.
        if ((p->Kind == ceButtonEdit || (p->Kind == ceMemo && c->Options.ShowEditButtons)) && fromRight < 16 * static_cast<int>(p->Buttons.size()))
            v->ClickEditButton(row, c, static_cast<int>(p->Buttons.size()) - 1 - fromRight / 16);
        if ((p->Kind == ceLookupComboBox || p->Kind == ceComboBox) && fromRight < 16) {
            // The drop-down button: the list opens under the cell and a choice is posted.
            const QStringList texts = v->ListItemTexts(row, c);
            if (texts.isEmpty()) return;
            QMenu menu(from);
            // Each action carries its index, so the choice is found by number even when two
            // entries have the same text.
            for (int k = 0; k < texts.size(); ++k) menu.addAction(texts[k])->setData(k);
            // Closing the menu without a choice gives nullptr and leaves the cell as it was.
            if (QAction* chosen = menu.exec(from->viewport()->mapToGlobal(cell.bottomLeft())))
                v->ChooseItem(row, c, chosen->data().toInt());
        }
    });
}

void TcxGrid::CellDblClicked(const QModelIndex& i)
{
    TcxCustomGridTableView* v = MainView();
    if (!v || i.internalId() != 0) return;
    auto vis = v->VisibleColumns();
    const int row = i.row() - model_->Offset();
    if (row >= 0 && i.column() < static_cast<int>(vis.size())) RunGuarded([&] { v->DblClickCell(row, vis[static_cast<size_t>(i.column())]); });
}

QTreeView* TcxGrid::FixedLeftView() const
{
    // A focus move still waiting is shown first, so the caller sees the view in its present state.
    // The view exists even without fixed columns, but then nullptr is returned.
    ShowFocus();
    return nFixedLeft_ > 0 ? fixedLeft_ : nullptr;
}

QTreeView* TcxGrid::FixedRightView() const
{
    ShowFocus();
    return nFixedRight_ > 0 ? fixedRight_ : nullptr;
}

int TcxGrid::ColumnViewportX(int vi) const
{
    QHeaderView* h = tree_->header();
    const int count = h->count();
    // Pinned only while the columns are wider than the grid (as the fixed views are).
    if (h->length() <= tree_->viewport()->width()) return h->sectionViewportPosition(vi);
    // Columns fixed at the left sit at their place in the header with the scroll offset ignored.
    if (vi < nFixedLeft_) return h->sectionPosition(vi);
    if (vi >= count - nFixedRight_) {
        // A column fixed at the right is measured back from the viewport's edge: with a width of
        // 300 and two fixed columns of 80 and 100, they start at 300 - 180 = 120 and 300 - 100 =
        // 200.
        int x = tree_->viewport()->width();
        for (int i = vi; i < count; ++i) x -= h->sectionSize(i);
        return x;
    }
    return h->sectionViewportPosition(vi);
}

// Lays the fixed views over the edges: each shows only its band's columns, at the
// widths of the tree's, and scrolls down with it.
void TcxGrid::PlaceFixedBands()
{
    QHeaderView* h = tree_->header();
    const int count = h->count();
    const QRect vp = tree_->viewport()->geometry();
    // Takes a half-open range of sections, from up to but not including to. An empty range hides
    // the view.
    const auto place = [&](QTreeView* v, int from, int to, bool left) {
        if (from >= to) {
            v->hide();
            return;
        }
        int width = 0;
        for (int c = 0; c < count; ++c) {
            // All sections stay in the fixed view, hidden or not, so their numbers are those of
            // the tree and clicks and painting need no translation.
            v->setColumnHidden(c, c < from || c >= to);
            v->setColumnWidth(c, h->sectionSize(c));
            if (c >= from && c < to) width += h->sectionSize(c);
        }
        // Nothing to pin when everything fits.
        if (h->length() <= vp.width()) {
            v->hide();
            return;
        }
        // The right-hand view is set flush with the viewport's right edge. Both start at the
        // tree's frame and not at its viewport, so that they cover the header too.
        v->setGeometry(left ? vp.left() : vp.right() + 1 - width, tree_->frameWidth(), width, vp.bottom() + 1 - tree_->frameWidth());
        // The view may have been hidden while the tree scrolled, so it is set to the same place
        // before it is shown.
        v->verticalScrollBar()->setValue(tree_->verticalScrollBar()->value());
        v->show();
        v->raise();
        v->viewport()->update();
    };
    place(fixedLeft_, 0, nFixedLeft_, true);
    place(fixedRight_, count - nFixedRight_, count, false);
}

bool TcxGrid::WidgetEvent(QObject* watched, QEvent* e)
{
    // Keys that reach the frame (no window focus yet) belong to the tree.
    if (e->type() == QEvent::KeyPress && watched == widget_) {
        QCoreApplication::sendEvent(tree_, e);
        return true;
    }
    // An open editor's key handler runs before the form's (Enter consumed there is no
    // form's Enter).
    // Enter moving on to the next cell is the grid's, before the form's Enter moves the
    // focus to the next control.
    if (e->type() == QEvent::KeyPress && watched == tree_)
        if (TcxCustomGridTableView* v = MainView(); v && !v->Controller.IsEditing() && v->OptionsBehavior.GoToNextCellOnEnter) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Enter with a modifier is not taken here and goes its usual way. The numeric pad's
            // Enter counts like the main one.
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && ke->modifiers() == Qt::NoModifier) {
                Word key = VK_RETURN;
                RunGuarded([&] { v->KeyDown(key, 0); });
                e->accept();
                return true;
            }
        }
    if (e->type() == QEvent::KeyPress && watched == tree_)
        if (TcxCustomGridTableView* v = MainView(); v && v->Controller.IsEditing()) {
            auto* ke = static_cast<QKeyEvent*>(e);
            Word key = QtKeyToVK(ke->key());
            const TShiftState shift = GridShiftState(ke->modifiers());
            if (key) {
                const Word pressed = key;
                // Stays true when RunGuarded caught something, as the last line of the block is
                // then not reached.
                bool failed = true;
                RunGuarded([&] {
                    v->PreviewEditKey(key, shift);
                    // Enter posts the cell and Esc drops it before the form sees either:
                    // neither the form's key preview (its Enter moving the focus on) nor its
                    // default or cancel button takes a key the open editor answers.
                    if ((key == VK_RETURN || key == VK_ESCAPE) && !(shift & (ssCtrl | ssAlt))) v->KeyDown(key, shift);
                    failed = false;
                });
                // A key whose handling failed is swallowed as well. Otherwise Enter on a refused
                // value would go on to the form and could move the focus away or press the default
                // button.
                if (failed || (pressed && key == 0)) {
                    e->accept();
                    return true;
                }
            }
        }
    return TcxCustomGrid::WidgetEvent(watched, e);
}
QTreeView* TcxGrid::Tree() const
{
    // Callers outside get the tree with its current row up to date, since the focus is shown
    // lazily.
    ShowFocus();
    return tree_;
}

TcxCustomGridTableView* TcxGrid::MainView() const
{
    // The main view is that of the first level under the root. No level, or a view that is not a
    // table, gives nullptr, which callers have to allow for.
    if (root_.Count() == 0) return nullptr;
    return dynamic_cast<TcxCustomGridTableView*>(root_.Items(0)->GridView());
}

void TcxGrid::BeginUpdate()
{
    if (TcxCustomGridTableView* v = MainView()) v->BeginUpdate();
}

void TcxGrid::EndUpdate()
{
    if (TcxCustomGridTableView* v = MainView()) v->EndUpdate();
}

void TcxGrid::FocusChanged()
{
    if (!model_ || syncing_) return;
    // Marks the focus as not shown yet. Whichever comes first, the queued call below or an event
    // or caller that looks at the tree, shows it and clears the mark.
    focusPending_ = true;
    if (focusPosted_) return;
    // One call is queued however many moves come before it runs: ten steps through the data set
    // cost one update of the tree.
    focusPosted_ = true;
    // The widget is the call's context, so Qt drops the call if the widget is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        widget_,
        [this] {
            focusPosted_ = false;
            RunGuarded([this] { ShowFocus(); });
        },
        Qt::QueuedConnection);
}

void TcxGrid::ShowFocus() const
{
    if (!focusPending_ || !model_ || syncing_) return;
    // Cleared before the work starts, because moving the current row sends events to the tree and
    // each of them calls this again.
    focusPending_ = false;
    const_cast<TcxGrid*>(this)->ShowFocusNow();
}

void TcxGrid::ShowFocusNow()
{
    TcxCustomGridTableView* v = MainView();
    if (!v) return;
    syncing_ = true;
    const int fr = v->Controller.FocusedRowIndex();
    // With no focused row the tree keeps its current row. Column 0 is used in either case, as the
    // focused column is drawn by the view itself.
    if (v->NewItemRowFocused()) tree_->setCurrentIndex(model_->index(0, 0));
    else if (fr >= 0) tree_->setCurrentIndex(model_->index(fr + model_->Offset(), 0));
    syncing_ = false;
    tree_->viewport()->update();
    for (QTreeView* fv : {fixedLeft_, fixedRight_})
        if (fv) fv->viewport()->update();
    // The footer and the navigator are repainted too, since the navigator shows the number of the
    // focused record.
    footer_->update();
    navigator_->update();
}

void TcxGrid::LayoutChanged()
{
    if (!model_ || syncing_) return;
    // Held during the whole layout, so that opening rows below does not come back as a user's
    // action and a nested request does not start another layout.
    syncing_ = true;
    // The reset comes first, as it drops the open rows and spans that are set again below.
    model_->Reset();
    TcxCustomGridTableView* v = MainView();
    if (v) {
        const auto vis = v->VisibleColumns();
        for (size_t i = 0; i < vis.size(); ++i) tree_->setColumnWidth(static_cast<int>(i), vis[i]->Width());
        // The headers' height the view asks for (the fixed bands' with the tree's).
        for (QTreeView* t : {tree_, fixedLeft_, fixedRight_}) {
            if (!t) continue;
            if (v->OptionsView.HeaderHeight > 0) {
                t->header()->setFixedHeight(v->OptionsView.HeaderHeight);
            } else {
                // A height set earlier with setFixedHeight would otherwise remain after the view
                // stops asking for one.
                t->header()->setMinimumHeight(0);
                t->header()->setMaximumHeight(QWIDGETSIZE_MAX);
            }
        }
        tree_->setRootIsDecorated(model_->Detail() != nullptr);
        // A group row is one cell across the columns; its records are rows of their own.
        const bool grouped = v->GroupedColumnCount() > 0;
        const bool details = model_->Detail() != nullptr;
        const int off = model_->Offset();
        if (grouped || details)
            for (int r = 0; r < v->ViewData.RowCount(); ++r) {
                TcxGridRecord* row = v->ViewData.Rows(r);
                if (grouped) tree_->setFirstColumnSpanned(r + off, QModelIndex(), !row->IsData());
                // Only rows with details are opened in the tree. An open group needs nothing here,
                // because its records are already rows of the model.
                if (details && row->IsData() && row->Expanded) tree_->expand(model_->index(r + off, 0));
            }
        v->RowRecords(); // the rows this layout shows
        auto* b = dynamic_cast<TcxGridBandedTableView*>(v);
        nFixedLeft_ = nFixedRight_ = 0;
        if (b && b->BandCount() > 0) {
            // Columns outside any band scroll, and so do those with a band number that does not
            // exist.
            const auto fixedOf = [b](const TcxGridColumn* c) {
                const int band = c->Position.BandIndex;
                return band >= 0 && band < b->BandCount() ? b->Bands(band)->FixedKind : fkNone;
            };
            while (nFixedLeft_ < static_cast<int>(vis.size()) && fixedOf(vis[static_cast<size_t>(nFixedLeft_)]) == fkLeft) ++nFixedLeft_;
            // Counts from the right end and stops short of the columns already counted at the
            // left, so no column is in both.
            while (nFixedRight_ < static_cast<int>(vis.size()) - nFixedLeft_ && fixedOf(vis[vis.size() - 1 - static_cast<size_t>(nFixedRight_)]) == fkRight)
                ++nFixedRight_;
        }
        for (QTreeView* fv : {fixedLeft_, fixedRight_}) {
            if (fv == fixedLeft_ ? nFixedLeft_ == 0 : nFixedRight_ == 0) continue;
            for (int r = 0; r < model_->rowCount(); ++r) {
                // The fixed views must have the same spans and open rows as the tree, or their
                // rows would not line up with it while scrolling.
                fv->setFirstColumnSpanned(r, QModelIndex(), tree_->isFirstColumnSpanned(r, QModelIndex()));
                if (tree_->isExpanded(model_->index(r, 0))) fv->expand(model_->index(r, 0));
            }
        }
        // Comes after the widths, counts and open rows are set, since the size and place of the
        // fixed views follow from them.
        PlaceFixedBands();
        bandStrip_->setVisible(b && b->BandCount() > 0 && b->OptionsView.BandHeaders);
        footer_->setVisible(v->OptionsView.Footer);
        navigator_->setVisible(v->Navigator.Visible);
    }
    // Has to be cleared before FocusChanged is called below, which returns at once while the flag
    // is set.
    syncing_ = false;
    // The rows the view read for this layout are laid out now: the next move of the
    // focus only moves the current row. The tree takes its current row when it is looked
    // at: placing it now would have the tree lay out every row at once, shown or not.
    if (v) v->rowsRebuilt_ = false;
    FocusChanged();
    tree_->viewport()->update();
    bandStrip_->update();
    footer_->update();
    navigator_->update();
}
