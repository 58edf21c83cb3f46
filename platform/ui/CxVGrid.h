#pragma once
// The vertical record grid: one record of a data source read as a two-column list,
// each row a caption and the value of its field.
#include "platform/db/DataSet.h"
#include "platform/ui/Editors.h"
#include <memory>
#include <vector>

class QTreeWidget;

class TcxDBEditorRowProperties {
public:
    QString Caption;
    struct {
        QString FieldName;
    } DataBinding;
    QString DisplayFormat; // FormatFloat mask for numeric fields; "" gives the field's text
    QString Hint;          // shown over the row's caption
};

class TcxDBEditorRow {
public:
    TcxDBEditorRowProperties Properties;
    bool Visible = true;
    int Index = 0;
};

struct TcxVerticalGridOptionsView {
    int RowHeaderWidth = 120; // the caption column
};

class TcxDBVerticalGrid : public TcxControl {
    NF_CLASS(TcxDBVerticalGrid, TcxControl)
public:
    explicit TcxDBVerticalGrid(TComponent* owner);
    ~TcxDBVerticalGrid() override;
    TDataSource* DataSource() const { return link_.DataSource(); }
    void DataSource(TDataSource* ds);
    TcxVerticalGridOptionsView OptionsView;
    TcxDBEditorRow* Add(const QString& caption, const QString& fieldName);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    TcxDBEditorRow* Rows(int i) const;
    // The current record's value and text in a row (Null and "" with no record or field).
    Variant Value(int row) const;
    QString DisplayText(int row) const;
    // Re-reads the shown rows (after a change of the rows or their captions).
    void LayoutChanged();
    QTreeWidget* View() const;

protected:
    QWidget* FocusWidget() const override;

private:
    TField* FieldOf(const TcxDBEditorRow* r) const;
    TDataLink link_;
    std::vector<std::unique_ptr<TcxDBEditorRow>> rows_;
};
