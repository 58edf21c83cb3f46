#pragma once
// The table and banded grid views: columns bound to the fields of a data
// controller's data source, the view's own filter and sort (rows in view order),
// check-box columns that post at once, per-column validation, footer summaries,
// custom cell drawing, alternate row colours, master/detail levels and the
// focused record and column events.
#include "platform/db/DataSet.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"
#include <QtCore/QSet>
#include <memory>
#include <vector>

class QTreeView;
class TcxGrid;
class TcxGridLevel;
class TcxCustomGridTableView;
class TcxGridColumn;
class CxGridModel;

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
// The in-cell editor of a column: ceButtonEdit has buttons (an ellipsis); a lookup
// combo shows a list's text and writes its key; a combo box is a drop-down list of
// item texts; a hyperlink starts something when clicked.
enum TcxColumnEditor { ceText, ceCheckBox, ceCurrency, ceCalc, ceSpin, ceDate, ceMemo, ceImageCombo, ceButtonEdit, ceLookupComboBox, ceComboBox, ceHyperLink };
enum TcxFilterOperator { foEqual, foNotEqual, foLess, foLessEqual, foGreater, foGreaterEqual, foLike, foNotLike, foBetween, foInList };

// What a row of a view is: a record of the data controller, a group row over the
// records that share the value of a grouped column, or a record of a detail view
// shown under its master row.
// The new-item row is the empty row above the others where a new record is typed.
enum TcxGridRowKind { rkData, rkGroup, rkDetail, rkNewItem };

// One row of a view. Data rows show a record and read its values by item (column)
// index; a group row reads no record (its values are Null) and carries its own text.
class TcxGridRecord {
public:
    int Index = 0;         // row index in the view (-1: a record no row shows)
    int RecordIndex = -1;  // record of the data controller (0-based, the dataset's order); -1 on group rows
    TcxGridRowKind Kind = rkData;
    int Level = 0;         // depth: group rows from 0, data rows under n groups at n
    bool Expanded = false;
    bool IsData() const { return Kind == rkData || Kind == rkDetail; }
    // Group rows: the column grouped by, its value and the records under the group, in view order.
    TcxGridColumn* GroupedColumn = nullptr;
    Variant GroupValue;
    std::vector<int> GroupRecords;
    QString GroupKey; // the group's identity across re-reads (values of the enclosing groups and its own)
    Variant Values(int itemIndex) const;
    QString DisplayTexts(int itemIndex) const;
    // The text a group row shows (the column's caption and value, then the group summaries).
    QString GroupText() const;
    bool Focused() const;
    bool Selected() const;
    TcxCustomGridTableView* GridView = nullptr;
};

// What OnValidate of a column's editor properties receives.
using TcxEditValidateEvent = std::function<void(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error)>;

// A button of a button editor; an empty caption draws the ellipsis.
struct TcxEditButton {
    QString Caption;
    QString Hint;
    bool Visible = true;
    bool Enabled = true;
};

using TcxEditButtonClickEvent = std::function<void(TObject* Sender, int AButtonIndex)>;

// The editor properties of a column (or of an editor repository item a column's
// OnGetProperties hands out for some records).
class TcxColumnProperties {
public:
    TcxColumnEditor Kind = ceText;
    // Button editors (and a memo whose column always shows its buttons): the buttons,
    // the key that clicks the first one, and HideCursor for a text nobody types into.
    std::vector<TcxEditButton> Buttons{TcxEditButton{}};
    Word ClickKey = VK_F3;
    bool HideCursor = false;
    TcxEditButtonClickEvent OnButtonClick;
    // Lookup combos: the list, its key field and the fields shown (ListFieldIndex the one
    // in the cell). The cell's field takes the key.
    TDataSource* ListSource = nullptr;
    QString KeyFieldNames;
    QString ListFieldNames;
    int ListFieldIndex = 0;
    // Drop-down lists: the item texts; the cell's field takes the text.
    QStringList Items;
    bool DropDownListStyle = true;
    // Hyperlinks: a click on a cell with a value.
    TNotifyEvent OnStartClick;
    // Check boxes: the stored values of the two states; ImmediatePost writes at once.
    Variant ValueChecked = Variant(1);
    Variant ValueUnchecked = Variant(0);
    bool ImmediatePost = false;
    QString DisplayFormat;
    bool ReadOnly = false;
    TAlignment Alignment = taLeftJustify;
    TcxEditValidateEvent OnValidate;
    TNotifyEvent OnEditValueChanged;
};

// An editor kept apart from the columns (an edit repository's item), which a column's
// OnGetProperties hands out for the records that need it.
class TcxEditRepositoryItem : public TComponent {
    NF_CLASS(TcxEditRepositoryItem, TComponent)
public:
    using TComponent::TComponent;
    TcxColumnProperties Properties;
};

struct TcxColumnOptions {
    bool Editing = true;
    bool Focusing = true;
    bool ShowEditButtons = false; // the buttons shown on every row, not only on the focused cell
    bool Sorting = true;
    bool Filtering = true;
    bool Moving = true;
};

struct TcxDataBinding {
    QString FieldName;
};

struct TcxBandedColumnPosition {
    int BandIndex = -1;
    int ColIndex = 0;
    int RowIndex = 0;
};

class TcxGridTableDataCellViewInfo {
public:
    TcxGridRecord* GridRecord = nullptr;
    TcxGridColumn* Item = nullptr;
    Variant Value;
    QString Text;
    bool Selected = false;
    bool Focused = false;
    QRect Bounds;
};

using TcxGridTableDataCellCustomDrawEvent =
    std::function<void(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)>;
using TcxGridGetDisplayTextEvent = std::function<void(TcxGridColumn* Sender, TcxGridRecord* ARecord, QString& AText)>;
using TcxGridFocusedRecordChangedEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxGridRecord* APrevFocusedRecord, TcxGridRecord* AFocusedRecord, bool ANewItemRecordFocusingChanged)>;
using TcxGridFocusedItemChangedEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* APrevFocusedItem, TcxGridColumn* AFocusedItem)>;
using TcxGridCellClickEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxGridRecord* ARecord, TcxGridColumn* AItem, TShiftState AShift, bool& AHandled)>;
using TcxGridGetPropertiesEvent = std::function<void(TcxGridColumn* Sender, TcxGridRecord* ARecord, TcxColumnProperties*& AProperties)>;
using TcxGridGetCellHintEvent = std::function<void(TcxGridColumn* Sender, TcxGridRecord* ARecord, QString& AHintText, bool& AIsHintMultiLine)>;

class TcxGridInplaceEdit;
using TcxGridEditingEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, bool& AAllow)>;
using TcxGridInitEditEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, TcxGridInplaceEdit* AEdit)>;
using TcxGridEditKeyEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* AItem, TcxGridInplaceEdit* AEdit, Word& Key, TShiftState Shift)>;
using TcxGridCanFocusRecordEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridRecord* ARecord, bool& AAllow)>;
using TcxGridColumnEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* AColumn)>;

// The editor open in a cell: the value it holds until it is posted into the record
// (Enter, another row or column) or dropped (Esc).
class TcxGridInplaceEdit : public TObject {
    NF_CLASS(TcxGridInplaceEdit, TObject)
public:
    TcxGridColumn* Column() const { return column_; }
    int RecordIndex() const { return record_; }
    TcxColumnProperties* Properties() const { return props_; }
    Variant EditValue() const { return value_; }
    void EditValue(const Variant& v);
    // The text the editor shows (the list's text for a lookup).
    QString Text() const { return text_; }
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }
    bool ModifiedAfterEnter() const { return modified_; }

private:
    friend class TcxCustomGridTableView;
    TcxCustomGridTableView* view_ = nullptr;
    TcxGridColumn* column_ = nullptr;
    TcxColumnProperties* props_ = nullptr;
    int record_ = -1;
    Variant value_;
    QString text_;
    bool readOnly_ = false;
    bool modified_ = false;
    bool typed_ = false; // the value is text typed by the user, converted by the field
};

class TcxCustomGridTableItem : public TComponent {
    NF_CLASS(TcxCustomGridTableItem, TComponent)
public:
    using TComponent::TComponent;
};

class TcxGridColumn : public TcxCustomGridTableItem {
    NF_CLASS(TcxGridColumn, TcxCustomGridTableItem)
public:
    explicit TcxGridColumn(TComponent* owner);
    ~TcxGridColumn() override;
    TcxCustomGridTableView* GridView() const { return view_; }
    QString Caption() const { return caption_; }
    void Caption(const QString& c);
    bool Visible() const { return visible_; }
    void Visible(bool v);
    int Width() const { return width_; }
    // Never narrower than MinWidth.
    void Width(int w);
    int MinWidth() const { return minWidth_; }
    // Widens the column when it is narrower.
    void MinWidth(int w);
    // Position among the view's columns (all of them, hidden ones included).
    int Index() const;
    // Position among the visible columns; -1 when hidden.
    int VisibleIndex() const;
    TcxDataSortOrder SortOrder() const { return sortOrder_; }
    void SortOrder(TcxDataSortOrder s);
    int SortIndex() const { return sortIndex_; }
    void SortIndex(int i);
    // Grouping: the column's place among the grouped columns (-1: not grouped).
    int GroupIndex() const { return groupIndex_; }
    void GroupIndex(int i);
    TcxDataBinding DataBinding;
    TcxColumnProperties Properties;
    TcxColumnOptions Options;
    TcxBandedColumnPosition Position;
    TColor ContentColor = clDefault; // Styles.Content of the column
    TAlignment HeaderAlignmentHorz = taLeftJustify; // the caption in the column's header
    // The bound field (nullptr when the data set is closed or has no such field).
    TField* Field() const;
    void Focused(bool f);
    bool Focused() const;

    TcxGridGetDisplayTextEvent OnGetDisplayText;
    TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;
    // The editor of one record (a repository item's properties, or the column's own).
    TcxGridGetPropertiesEvent OnGetProperties;
    TcxGridGetCellHintEvent OnGetCellHint;

private:
    friend class TcxCustomGridTableView;
    TcxCustomGridTableView* view_ = nullptr;
    QString caption_;
    bool visible_ = true;
    int width_ = 64;
    int minWidth_ = 0;
    TcxDataSortOrder sortOrder_ = soNone;
    int sortIndex_ = -1;
    int groupIndex_ = -1;
};

class TcxGridDBColumn : public TcxGridColumn {
    NF_CLASS(TcxGridDBColumn, TcxGridColumn)
public:
    using TcxGridColumn::TcxGridColumn;
};

class TcxGridBandedColumn : public TcxGridColumn {
    NF_CLASS(TcxGridBandedColumn, TcxGridColumn)
public:
    using TcxGridColumn::TcxGridColumn;
};

class TcxGridDBBandedColumn : public TcxGridBandedColumn {
    NF_CLASS(TcxGridDBBandedColumn, TcxGridBandedColumn)
public:
    using TcxGridBandedColumn::TcxGridBandedColumn;
};

// A band kept at the left or right edge of the view, before or after the others.
enum TcxGridBandFixedKind { fkNone, fkLeft, fkRight };

class TcxGridBand {
public:
    QString Caption;
    TcxGridBandFixedKind FixedKind = fkNone;
    bool Visible = true;
    int Width = 0; // 0: the width of its columns
    int Index = 0;
};

class TcxGridSummaryItem {
public:
    TcxSummaryKind Kind = skSum;
    TcxGridColumn* Column = nullptr; // where the footer shows it
    QString FieldName;               // the field summed (the column's when empty)
    QString Format;                  // FormatFloat mask; "" gives the plain number
    int Index = 0;
    // Receives the text before it is shown (AText may be changed).
    std::function<void(TcxGridSummaryItem* Sender, const Variant& AValue, bool AIsFooter, QString& AText)> OnGetText;
};

class TcxDataSummary {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TcxGridSummaryItem* FooterSummaryItems(int i) const;
    TcxGridSummaryItem* Add(TcxGridColumn* column, TcxSummaryKind kind, const QString& format = QString());
    void Clear() { items_.clear(); }
    // The value over the rows the view shows (Null when no row has a value; count: the rows).
    Variant FooterSummaryValues(int i) const;
    // The value as the footer shows it (format, then OnGetText).
    QString FooterSummaryTexts(int i) const;
    // Group summaries: shown in every group row, over the records of that group.
    int GroupSummaryCount() const { return static_cast<int>(groupItems_.size()); }
    TcxGridSummaryItem* DefaultGroupSummaryItems(int i) const;
    TcxGridSummaryItem* AddGroupItem(TcxGridColumn* column, TcxSummaryKind kind, const QString& format = QString());
    Variant GroupSummaryValues(const TcxGridRecord* groupRow, int i) const;
    QString GroupSummaryTexts(const TcxGridRecord* groupRow, int i) const;

private:
    friend class TcxCustomGridTableView;
    Variant ValueOver(const TcxGridSummaryItem* it, const std::vector<int>& records) const;
    QString TextOf(TcxGridSummaryItem* it, const Variant& v, bool footer) const;
    using ItemList = std::vector<std::unique_ptr<TcxGridSummaryItem>>;
    static TcxGridSummaryItem* ItemAt(const ItemList& list, int i);
    TcxGridSummaryItem* AddTo(ItemList& list, TcxGridColumn* column, TcxSummaryKind kind, const QString& format);
    TcxCustomGridTableView* view_ = nullptr;
    ItemList items_;
    ItemList groupItems_;
};

// The view's own filter: conditions on columns, all of which a row must meet.
class TcxDataFilter {
public:
    void AddItem(TcxGridColumn* column, TcxFilterOperator op, const Variant& value, const Variant& value2 = Variant());
    void Clear();
    bool Active() const { return active_; }
    void Active(bool a);
    int Count() const { return static_cast<int>(items_.size()); }
    // Whether a record passes (values read through the view).
    bool Accept(const TcxCustomGridTableView& view, int recordIndex) const;

private:
    friend class TcxCustomGridTableView;
    struct Item {
        TcxGridColumn* column;
        TcxFilterOperator op;
        Variant value, value2;
    };
    TcxCustomGridTableView* view_ = nullptr;
    std::vector<Item> items_;
    bool active_ = false;
};

// Grid mode: the view holds one page of the data set's records at a time (the page
// of the current record) and leaves sorting to the server.
struct TcxDataModeController {
    bool GridMode = false;
    int GridModeBufferCount = 100;
};

class TcxGridDataController {
public:
    TcxDataModeController DataModeController;
    // The sorted columns as an ORDER BY list for the server, in sort priority: each field
    // name followed by " ASC" or " DESC ", joined by ",". Only columns bound to a field of
    // the data set by a plain name take part; no other text ever reaches the list.
    QString ServerSortText() const;
    TDataSource* DataSource() const { return link_.DataSource(); }
    void DataSource(TDataSource* ds);
    TDataSet* DataSet() const { return link_.DataSet(); }
    QString KeyFieldNames;
    // The record is posted as soon as a cell's value is written into it, without waiting
    // for the focus to leave the row.
    bool ImmediatePost = false;
    // Of a detail view: the master's and the detail's key fields that join them.
    QString MasterKeyFieldNames;
    QString DetailKeyFieldNames;
    // Records of the data set, and those that pass the view's filter.
    int RecordCount() const;
    int FilteredRecordCount() const;
    int FilteredRecordIndex(int i) const;
    // A value and its text by record and item (column) index.
    Variant Values(int recordIndex, int itemIndex) const;
    QString DisplayTexts(int recordIndex, int itemIndex) const;
    // Writes a value into a record (moves there, edits, posts).
    void Values(int recordIndex, int itemIndex, const Variant& v);
    int FocusedRecordIndex() const;
    void FocusedRecordIndex(int r);
    int FocusedRowIndex() const;
    TcxGridColumn* GetItemByFieldName(const QString& fieldName) const;
    TcxDataSummary Summary;
    TcxDataFilter Filter;
    // Groups.FullExpand(): opens every group row and every master row (details shown).
    struct TGroups {
        TcxGridDataController* dc = nullptr;
        void FullExpand();
        void FullCollapse();
    } Groups;
    void Post();
    void Cancel();
    TNotifyEvent OnSortingChanged;
    TNotifyEvent OnFilterChanged;

private:
    friend class TcxCustomGridTableView;
    TcxCustomGridTableView* view_ = nullptr;
    TDataLink link_;
};

class TcxGridViewData {
public:
    int RowCount() const;
    TcxGridRecord* Rows(int i) const;
    // The new-item row (not among Rows); nullptr when the view shows none.
    TcxGridRecord* NewItemRecord() const;
    int RecordCount() const { return RowCount(); }
    TcxGridRecord* Records(int i) const { return Rows(i); }

private:
    friend class TcxCustomGridTableView;
    TcxCustomGridTableView* view_ = nullptr;
};

class TcxGridController {
public:
    TcxGridRecord* FocusedRecord() const;
    TcxGridRecord* FocusedRow() const { return FocusedRecord(); }
    int FocusedRecordIndex() const;
    int FocusedRowIndex() const;
    // Focuses a row (the data set moves to its record).
    void FocusedRowIndex(int row);
    TcxGridColumn* FocusedColumn() const;
    TcxGridColumn* FocusedItem() const { return FocusedColumn(); }
    void FocusedColumn(TcxGridColumn* c);
    void FocusedItem(TcxGridColumn* c) { FocusedColumn(c); }
    // Selected rows, in the order they were selected.
    int SelectedRecordCount() const;
    TcxGridRecord* SelectedRecords(int i) const;
    int SelectedRowCount() const { return SelectedRecordCount(); }
    TcxGridRecord* SelectedRows(int i) const { return SelectedRecords(i); }
    void SelectAll();
    void ClearSelection();
    void GoToFirst() { FocusedRowIndex(0); }
    void GoToNext();
    void GoToPrev();
    // The editor open in the focused cell, if any.
    bool IsEditing() const;
    TcxGridColumn* EditingItem() const;
    TcxGridInplaceEdit* EditingEdit() const;

private:
    friend class TcxCustomGridTableView;
    TcxCustomGridTableView* view_ = nullptr;
};

// The navigator under the rows; its info panel tells where the current record is.
struct TcxGridNavigator {
    bool Visible = false;
    bool InfoPanelVisible = false;
    QString InfoPanelDisplayMask = QStringLiteral("Registro [RecordIndex] de [RecordCount]");
};

struct TcxGridTableViewStyles {
    TColor Content = clDefault;
    TColor ContentEven = clDefault;
    TColor ContentOdd = clDefault;
    TColor Selection = clHighlight;
    TColor SelectionText = clHighlightText;
};

struct TcxGridTableOptionsView {
    bool Footer = false;
    // The new-item row above the rows, with its text while nothing is typed into it.
    bool NewItemRow = false;
    QString NewItemRowInfoText = QStringLiteral("Clique aqui para incluir um novo registro");
    bool GroupByBox = false;
    bool ColumnAutoWidth = false;
    bool Indicator = false;
    bool BandHeaders = true;
    // The height of the column headers in pixels; 0 keeps the style's own.
    int HeaderHeight = 0;
};

struct TcxGridTableOptionsBehavior {
    // Enter leaves the cell (its editor's value posted) for the next one, as Tab does: the
    // next focusable shown column, after the last one the first of the next row.
    bool GoToNextCellOnEnter = false;
};

struct TcxGridTableOptionsData {
    bool Editing = true;
    bool Inserting = false;
    bool Deleting = false;
};

struct TcxGridTableOptionsSelection {
    bool MultiSelect = false;
    bool CellSelect = true;
    bool HideFocusRect = false;
};

class TcxCustomGridView : public TComponent {
    NF_CLASS(TcxCustomGridView, TComponent)
public:
    using TComponent::TComponent;
    TcxGrid* Control() const { return grid_; }
    TcxGridLevel* Level() const { return level_; }

protected:
    friend class TcxGridLevel;
    friend class TcxGrid;
    TcxGrid* grid_ = nullptr;
    TcxGridLevel* level_ = nullptr;
};

class TcxCustomGridTableView : public TcxCustomGridView {
    NF_CLASS(TcxCustomGridTableView, TcxCustomGridView)
public:
    explicit TcxCustomGridTableView(TComponent* owner);
    ~TcxCustomGridTableView() override;

    TcxGridDataController DataController;
    TcxGridViewData ViewData;
    TcxGridController Controller;
    TcxGridTableViewStyles Styles;
    TcxGridTableOptionsView OptionsView;
    TcxGridTableOptionsData OptionsData;
    TcxGridTableOptionsSelection OptionsSelection;
    TcxGridTableOptionsBehavior OptionsBehavior;
    TcxGridNavigator Navigator;
    // The info panel's text for the current record.
    QString NavigatorInfoText() const;
    // In grid mode: the first record of the page the view holds.
    int GridModePageStart() const { return pageStart_; }

    // Columns (the view's items), in their order.
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridColumn* Columns(int i) const;
    int ItemCount() const { return ColumnCount(); }
    TcxGridColumn* Items(int i) const { return Columns(i); }
    // Creates a column owned by the view's owner (its class follows the view's kind).
    TcxGridColumn* CreateColumn();
    TcxGridColumn* CreateColumn(const QString& name, const QString& fieldName, const QString& caption, int width = 64);
    TcxGridColumn* GetColumnByFieldName(const QString& fieldName) const;
    void AddColumn(TcxGridColumn* c);
    void RemoveColumn(TcxGridColumn* c);

    // Suspends the repainting and the re-sorting of the rows until EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return lock_ > 0; }
    // Re-reads the rows now.
    void Refresh();

    // The user's actions, as the mouse and keyboard do them.
    void ClickCell(int row, TcxGridColumn* column, TShiftState shift = 0);
    // A click on a check-box cell: the value flips (through validation; posted at once
    // with ImmediatePost).
    void ToggleCheck(int row, TcxGridColumn* column);
    // Typing a value into a cell: validation, then the write (posted with ImmediatePost).
    void SetEditValue(int row, TcxGridColumn* column, const Variant& value);
    void ClickHeader(TcxGridColumn* column, TShiftState shift = 0);
    void DblClickCell(int row, TcxGridColumn* column);
    // Opens the cell's editor (as F2 or a click on the focused cell does): OnEditing may
    // refuse, OnInitEdit may make it read-only or abort. Whether an editor is open.
    bool ShowEdit(int row, TcxGridColumn* column);
    // Closes the editor: accept posts its value (validation, then the write).
    void HideEdit(bool accept);
    // A click on a button of a cell's button editor (F3 on the focused cell does the same).
    void ClickEditButton(int row, TcxGridColumn* column, int buttonIndex = 0);
    // Picks an item of a cell's list (a lookup's list record or a drop-down's item) and
    // posts it, as a click in the open list does. False when the cell takes no value.
    bool ChooseItem(int row, TcxGridColumn* column, int itemIndex);
    // The texts of a cell's list, in ChooseItem's order (a lookup's shown field, a
    // drop-down's items); empty for a cell without a list.
    QStringList ListItemTexts(int row, TcxGridColumn* column) const;
    // A click on the new-item row's cell: a record is appended (once) and the cell's editor
    // opens on it. Enter posts the record; Esc drops it. False when the view takes no new rows.
    bool ClickNewItemRow(TcxGridColumn* column);
    bool NewItemRowFocused() const { return newItemFocused_; }
    // The keys of the grid: with an editor open they go to it (OnEditKeyDown first).
    void KeyDown(Word& key, TShiftState shift);
    void KeyPress(QChar key);
    // To the next cell, as Tab goes (OptionsBehavior.GoToNextCellOnEnter makes Enter do it).
    void GoToNextCell();
    // Internal: the open editor's OnEditKeyDown, before the form's key handlers see the key.
    void PreviewEditKey(Word& key, TShiftState shift);
    // The hint over a cell (OnGetCellHint).
    QString CellHint(int row, TcxGridColumn* column);
    // Widens the columns (one, or all shown) to their caption and texts.
    void ApplyBestFit(TcxGridColumn* column = nullptr);
    // The editor properties a record's cell uses (OnGetProperties, else the column's).
    TcxColumnProperties* CellProperties(int recordIndex, const TcxGridColumn* column) const;

    // Drawing of a cell (custom draw handlers included) without painting.
    TCellStyle CellStyle(int row, TcxGridColumn* column);

    TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;
    // Grouping: the grouped columns in grouping order, a group row's text, its opening and closing.
    int GroupedColumnCount() const { return static_cast<int>(GroupedColumns().size()); }
    std::vector<TcxGridColumn*> GroupedColumns() const;
    std::function<void(TcxCustomGridTableView* Sender, TcxGridRecord* AGroupRow, QString& AText)> OnGetGroupRowText;
    std::function<void(TcxCustomGridTableView* Sender, TcxGridRecord* AGroupRow)> OnGroupRowExpanded;
    std::function<void(TcxCustomGridTableView* Sender, TcxGridRecord* AGroupRow)> OnGroupRowCollapsed;
    TcxGridFocusedRecordChangedEvent OnFocusedRecordChanged;
    TcxGridFocusedItemChangedEvent OnFocusedItemChanged;
    TcxGridCellClickEvent OnCellClick;
    TcxGridCellClickEvent OnCellDblClick;
    TNotifyEvent OnDblClick;
    TKeyEvent OnKeyDown;
    TcxGridEditingEvent OnEditing;
    TcxGridInitEditEvent OnInitEdit;
    TcxGridEditKeyEvent OnEditKeyDown;
    TcxGridCanFocusRecordEvent OnCanFocusRecord;
    TcxGridColumnEvent OnColumnHeaderClick;

    // Opens or closes a row: a group row (its records shown or hidden) or a master row
    // (its details shown or hidden), as the expand button does.
    void ExpandRow(int row, bool expanded) { RowExpanded(row, expanded); }

    // Internal, for the grid's painting and models.
    // The records of the view's data rows in view order, those under closed groups included.
    const std::vector<int>& RowRecords() const;
    // The row at a view row index (nullptr out of range).
    TcxGridRecord* RowAt(int row) const;
    std::vector<TcxGridColumn*> VisibleColumns() const;
    Variant RecordValue(int recordIndex, const TcxGridColumn* c) const;
    QString RecordText(int recordIndex, const TcxGridColumn* c) const;
    void PaintCell(QPainter* p, const QRect& r, int recordIndex, int rowNumber, TcxGridColumn* c, bool selected, bool focused);
    void PaintGroupRow(QPainter* p, const QRect& r, int row);
    void PaintNewItemCell(QPainter* p, const QRect& r, TcxGridColumn* c, bool first);
    bool RecordSelected(int recordIndex) const;
    // Detail records (of this detail view) that belong to a master record.
    std::vector<int> DetailRecords(const TcxCustomGridTableView& master, int masterRecord) const;
    // Whether the view is a detail level's (its rows are of kind rkDetail).
    bool IsDetailView() const;
    bool RowExpanded(int row) const;
    void RowExpanded(int row, bool e);
    void FullExpand();
    void Invalidate();
    // Only the focused row changed: the grid moves its current row and repaints, without
    // laying the rows out anew (a walk of a data set shown in the grid moves it per record).
    void InvalidateFocus();
    void FocusRowInternal(int row, bool moveDataSet);
    void Notification(TComponent* c, bool removing) override;

protected:
    friend class TcxGridColumn;
    friend class TcxGridController;
    friend class TcxGridDataController;
    friend class TcxGridRecord;
    friend class TcxDataFilter;
    friend class TcxDataSummary;
    friend class TcxGridViewData;
    friend class TcxGridLevel;
    friend class TcxGrid;
    friend class TcxGridInplaceEdit;
    void Rebuild() const;
    void DataChanged();
    void Scrolled();
    void Draw(TCanvas& c, const QRect& r, int recordIndex, int rowNumber, TcxGridColumn* col, bool selected, bool focused, TCellStyle* style);
    TcxGridRecord* RecordObject(int recordIndex) const;
    void BuildGroupRows(const std::vector<TcxGridColumn*>& grouped, const std::vector<std::vector<Variant>>& keys, int level, size_t from,
                        size_t to, const QString& parentKey) const;
    void AddDataRow(int recordIndex, int level) const;
    TcxGridRecord* DataRow(int row) const;
    void Validate(TcxGridColumn* c, Variant& v);
    void Write(int row, TcxGridColumn* c, const Variant& v, bool asText = false);
    void StoreValue(TcxGridColumn* c, const Variant& v, bool asText);
    bool HasButtons(const TcxColumnProperties* p, const TcxGridColumn* c) const;
    QString LookupText(const TcxColumnProperties* p, const Variant& key) const;
    bool CanFocusRow(TcxGridRecord* r);
    bool OpenEditor(TcxGridColumn* c, int recordIndex);
    void LeaveNewItemRow(bool post);
    void EditTyped(const QString& text);
    virtual TcxGridColumn* NewColumn(TComponent* owner) { return new TcxGridDBColumn(owner); }

    std::vector<TcxGridColumn*> columns_;
    mutable std::vector<int> rows_;                                   // data records in view order
    mutable std::vector<std::unique_ptr<TcxGridRecord>> rowObjects_;  // the rows shown
    mutable std::vector<int> rowOfRecord_;                            // row of each record, -1 when none shows it
    mutable bool dirty_ = true;
    mutable bool built_ = false;
    mutable bool rowsRebuilt_ = true; // rows read anew since the grid last laid them out
    mutable int builtCount_ = -1;
    mutable int builtMode_ = 0; // the page size the rows were read with in grid mode, 0 otherwise
    mutable std::unique_ptr<TcxGridRecord> scratch_;
    std::vector<int> selected_; // record indices, in selection order
    std::vector<int> expanded_; // record indices of expanded master rows
    QSet<QString> expandedGroups_;
    int focusedRecord_ = -1;
    QString focusedGroup_; // key of the focused group row; empty when a data row has the focus
    TcxGridColumn* focusedColumn_ = nullptr;
    int lock_ = 0;
    bool syncing_ = false;
    std::unique_ptr<TcxGridInplaceEdit> edit_;
    bool editKeyPreviewed_ = false;
    int pageStart_ = 0;
    bool newItemFocused_ = false;
    std::unique_ptr<TcxGridRecord> newItem_;
};

class TcxGridTableView : public TcxCustomGridTableView {
    NF_CLASS(TcxGridTableView, TcxCustomGridTableView)
public:
    using TcxCustomGridTableView::TcxCustomGridTableView;
};

class TcxGridDBTableView : public TcxGridTableView {
    NF_CLASS(TcxGridDBTableView, TcxGridTableView)
public:
    using TcxGridTableView::TcxGridTableView;
};

class TcxGridBandedTableView : public TcxGridTableView {
    NF_CLASS(TcxGridBandedTableView, TcxGridTableView)
public:
    using TcxGridTableView::TcxGridTableView;
    int BandCount() const { return static_cast<int>(bands_.size()); }
    TcxGridBand* Bands(int i) const;
    TcxGridBand* AddBand(const QString& caption);

protected:
    TcxGridColumn* NewColumn(TComponent* owner) override { return new TcxGridBandedColumn(owner); }
    std::vector<std::unique_ptr<TcxGridBand>> bands_;
};

class TcxGridDBBandedTableView : public TcxGridBandedTableView {
    NF_CLASS(TcxGridDBBandedTableView, TcxGridBandedTableView)
public:
    using TcxGridBandedTableView::TcxGridBandedTableView;

protected:
    TcxGridColumn* NewColumn(TComponent* owner) override { return new TcxGridDBBandedColumn(owner); }
};

class TcxGridLevel : public TComponent {
    NF_CLASS(TcxGridLevel, TComponent)
public:
    explicit TcxGridLevel(TComponent* owner);
    ~TcxGridLevel() override;
    TcxCustomGridView* GridView() const { return view_; }
    void GridView(TcxCustomGridView* v);
    // A child level (a detail of this level's view).
    TcxGridLevel* Add();
    int Count() const { return static_cast<int>(levels_.size()); }
    TcxGridLevel* Items(int i) const;
    TcxGridLevel* Parent() const { return parent_; }
    QString Caption;
    bool Visible = true;

private:
    friend class TcxGrid;
    TcxGrid* grid_ = nullptr;
    TcxGridLevel* parent_ = nullptr;
    TcxCustomGridView* view_ = nullptr;
    std::vector<TcxGridLevel*> levels_;
};

class TcxCustomGrid : public TcxControl {
    NF_CLASS(TcxCustomGrid, TcxControl)
public:
    using TcxControl::TcxControl;
    bool WantReturnKey() const override { return true; }
};

class TcxGrid : public TcxCustomGrid {
    NF_CLASS(TcxGrid, TcxCustomGrid)
public:
    explicit TcxGrid(TComponent* owner);
    ~TcxGrid() override;
    // The root's levels; Levels(0) is the one shown.
    TcxGridLevel* Levels() { return &root_; }
    TcxGridLevel* Levels(int i) { return root_.Items(i); }
    TcxGridLevel* ActiveLevel() { return root_.Count() ? root_.Items(0) : nullptr; }
    // The view shown (of the first level).
    TcxCustomGridTableView* MainView() const;
    TcxCustomGridTableView* FocusedView() const { return MainView(); }
    void BeginUpdate();
    void EndUpdate();
    // Re-reads the shown views (after a layout change) and repaints.
    void LayoutChanged();
    // The main view's focused row moved, its rows as they were: the current row follows
    // it and the rows are repainted. A walk over the records moves it once per record, so
    // the tree follows when it is next looked at (an event of its own, Tree(), a layout)
    // or at the next turn of the event loop, whichever comes first.
    void FocusChanged();
    QTreeView* Tree() const;
    // Internal: the tree takes the focused row it was told of last.
    void ShowFocus() const;
    QWidget* FooterWidget() const { return footer_; }
    QWidget* BandWidget() const { return bandStrip_; }
    QWidget* NavigatorWidget() const { return navigator_; }
    // Where a shown column (index among the view's visible columns) starts in the
    // tree's viewport: columns of fixed bands stay at the edges whatever the scrolling.
    int ColumnViewportX(int visibleIndex) const;
    // The views over the edges that show the fixed bands (nullptr while none is shown).
    QTreeView* FixedLeftView() const;
    QTreeView* FixedRightView() const;
    // Internal: lays the fixed views over the edges again (after a resize or a layout change).
    void PlaceFixedBands();

    bool WidgetEvent(QObject* watched, QEvent* e) override;

protected:
    QWidget* FocusWidget() const override;

private:
    friend class TcxCustomGridTableView;
    friend class TcxGridLevel;
    void ShowFocusNow();
    void CellClicked(const QModelIndex& i, QTreeView* from);
    void CellDblClicked(const QModelIndex& i);
    QWidget* bandStrip_ = nullptr;
    QTreeView* fixedLeft_ = nullptr;
    QTreeView* fixedRight_ = nullptr;
    int nFixedLeft_ = 0, nFixedRight_ = 0;
    QWidget* footer_ = nullptr;
    QWidget* navigator_ = nullptr;
    QTreeView* tree_ = nullptr;
    CxGridModel* model_ = nullptr;
    TcxGridLevel root_;
    bool syncing_ = false;
    mutable bool focusPending_ = false; // the tree's current row is behind the view's
    bool focusPosted_ = false;
};
