#pragma once
// The classic data grid: one row per record of its data source, columns bound to
// fields, multi-selection kept in the order the rows were picked, title clicks and
// cell drawing with the default drawing available to the handler.
#include "platform/db/DataSet.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Strings.h"
#include <memory>
#include <vector>

class QTableView;
class TDBGrid;
class DBGridModel;

class TColumnTitle {
public:
    QString Caption;
    TAlignment Alignment = taLeftJustify;
    TColor Color = clBtnFace;
    TFont Font;
};

class TColumn {
public:
    QString FieldName() const { return fieldName_; }
    void FieldName(const QString& f);
    TColumnTitle Title;
    int Width() const { return width_; }
    void Width(int w);
    bool Visible() const { return visible_; }
    void Visible(bool v);
    bool ReadOnly = false;
    // Values the cell's editor offers in a drop-down; the user may still type another.
    TStrings PickList;
    TColor Color = clWindow;
    TAlignment Alignment = taLeftJustify;
    TFont Font;
    int Index() const;
    // The field of the grid's dataset (nullptr when closed or absent).
    TField* Field() const;
    TDBGrid* Grid() const { return grid_; }

private:
    friend class TDBGrid;
    friend class TDBGridColumns;
    TDBGrid* grid_ = nullptr;
    QString fieldName_;
    int width_ = 64;
    bool visible_ = true;
};

class TDBGridColumns {
public:
    int Count() const { return static_cast<int>(cols_.size()); }
    TColumn* Items(int i) const;
    TColumn* operator[](int i) const { return Items(i); }
    // Adds a column; the first added column ends the default (one per field) set.
    TColumn* Add();
    TColumn* Add(const QString& fieldName, const QString& caption, int width = 64);
    void Clear();
    // Whether the columns were made from the fields (no column was added by the screen).
    bool DefaultColumns() const { return default_; }

private:
    friend class TDBGrid;
    TDBGrid* grid_ = nullptr;
    std::vector<std::unique_ptr<TColumn>> cols_;
    bool default_ = true;
};

// Bookmarks of the selected rows, in the order they were selected.
class TBookmarkList {
public:
    int Count() const { return static_cast<int>(list_.size()); }
    const TBookmark& Items(int i) const;
    const TBookmark& operator[](int i) const { return Items(i); }
    // Whether the dataset's current record is selected; setting it adds it at the end or removes it.
    bool CurrentRowSelected() const;
    void CurrentRowSelected(bool s);
    int IndexOf(const TBookmark& b) const;
    void Clear();
    // Selects every record, first to last (a record already selected keeps its place).
    void SelectAll();
    // The records of the selection in selection order, moved to in turn: fn sees the dataset on each.
    void ForEach(const std::function<void()>& fn);

private:
    friend class TDBGrid;
    TDBGrid* grid_ = nullptr;
    std::vector<TBookmark> list_;
    std::vector<int> rows_; // the row (RecNo) each mark had when it was selected, for drawing
};

enum TDBGridOption : unsigned {
    dgEditing = 0x1, dgAlwaysShowEditor = 0x2, dgTitles = 0x4, dgIndicator = 0x8, dgColumnResize = 0x10,
    dgColLines = 0x20, dgRowLines = 0x40, dgTabs = 0x80, dgRowSelect = 0x100, dgAlwaysShowSelection = 0x200,
    dgConfirmDelete = 0x400, dgCancelOnExit = 0x800, dgMultiSelect = 0x1000
};
using TDBGridOptions = unsigned;

using TDrawColumnCellEvent = std::function<void(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TCustomGrid : public TCustomControl {
    NF_CLASS(TCustomGrid, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    bool WantReturnKey() const override { return true; }
};

class TCustomDBGrid : public TCustomGrid {
    NF_CLASS(TCustomDBGrid, TCustomGrid)
public:
    using TCustomGrid::TCustomGrid;
};

class TDBGrid : public TCustomDBGrid {
    NF_CLASS(TDBGrid, TCustomDBGrid)
public:
    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    TDataSource* DataSource() const { return link_.DataSource(); }
    void DataSource(TDataSource* ds);
    TDataSet* DataSet() const { return link_.DataSet(); }
    TDBGridColumns Columns;
    TDBGridOptions Options() const { return options_; }
    void Options(TDBGridOptions o);
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }
    TBookmarkList SelectedRows;

    // The current column (index into Columns) and its field.
    int SelectedIndex() const { return selectedIndex_; }
    void SelectedIndex(int i);
    TField* SelectedField() const;
    // Rows shown (the dataset's visible records).
    int RowCount() const;
    // The shown text of a cell (row 0-based, column index into Columns).
    QString CellText(int row, int col) const;

    // The user's actions, as the mouse does them: a click on a cell (with Ctrl it
    // toggles the row's selection in a multi-select grid), a click on a title.
    void ClickCell(int row, int col, TShiftState shift = 0);
    void ClickTitle(int col);
    void DblClickCell(int row, int col);

    TCanvas Canvas;
    TDrawColumnCellEvent OnDrawColumnCell;
    bool DefaultDrawing = true;
    // Paints the cell with the canvas's colours (for the OnDrawColumnCell handler).
    void DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state);
    // Runs the drawing of a cell (handlers included) without painting, and tells how it looked.
    TCellStyle CellStyle(int row, int col);

    TDBGridClickEvent OnTitleClick;
    TDBGridClickEvent OnCellClick;
    TMouseEvent OnMouseUp;
    // The grid cell under a point of the client area: X counts the indicator column and
    // then the shown columns, Y the title row and then the rows; -1 outside.
    TGridCoord MouseCoord(int x, int y) const;
    // Where a cell (row 0-based, column index into Columns) lies in the client area.
    QRect CellRect(int row, int col) const;
    // A click on a cell ending with the button's release over it: the cell becomes
    // current, then OnMouseUp runs with the cell's centre.
    void MouseUpCell(int row, int col, TMouseButton button = mbLeft, TShiftState shift = 0);
    bool WidgetEvent(QObject* watched, QEvent* e) override;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;

    // Whether a row (0-based) is in SelectedRows.
    bool RowSelected(int row) const;
    QTableView* View() const;
    // Internal: draws one cell (model row, column index) with a painter.
    void PaintCell(QPainter* p, const QRect& r, int row, int col, bool selected, bool focused);
    void LayoutColumns();

private:
    friend class DBGridModel;
    friend class TBookmarkList;
    friend class TDBGridColumns;
    friend class TColumn;
    void Reset();
    void SyncCurrentRow();
    void MakeDefaultColumns();
    std::vector<TColumn*> VisibleColumns() const;
    void Draw(TCanvas& c, const QRect& r, int row, int col, TGridDrawState state, TCellStyle* style);

    TDataLink link_;
    DBGridModel* model_ = nullptr;
    TDBGridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit;
    bool readOnly_ = false;
    int selectedIndex_ = 0;
    bool syncing_ = false;
    TCellStyle* recording_ = nullptr;
};
