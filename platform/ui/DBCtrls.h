#pragma once
// Data-aware controls: each shows one field of the current record of its data
// source and writes what the user typed back into the field (an edit when it loses
// the focus, and before the record is posted; a check box, radio group or lookup as
// soon as it is changed).
#include "platform/db/DataSet.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include <memory>

class QStandardItemModel;

// What a data-aware control keeps of its binding.
class TControlFieldLink {
public:
    TDataSource* DataSource() const { return link.DataSource(); }
    QString DataField() const { return link.FieldName(); }
    TField* Field() const { return link.Field(); }
    TFieldDataLink link;
};

class TDBEdit : public TCustomMaskEdit {
    NF_CLASS(TDBEdit, TCustomMaskEdit)
public:
    explicit TDBEdit(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    // Read-only also when the field or the dataset cannot be changed.
    bool ReadOnly() const;
    void ReadOnly(bool r) override;
    void KeyPress(QChar& key) override;
    void DoEnter() override;
    // Writes the text into the field first; a refused value keeps the focus.
    void DoExit() override;

protected:
    void Change() override;
    void Load();
    TControlFieldLink b_;
    bool loading_ = false;
};

class TDBText : public TCustomLabel {
    NF_CLASS(TDBText, TCustomLabel)
public:
    explicit TDBText(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }

private:
    void Load();
    TControlFieldLink b_;
};

class TDBMemo : public TCustomMemo {
    NF_CLASS(TDBMemo, TCustomMemo)
public:
    explicit TDBMemo(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Change() override;

private:
    void Load();
    TControlFieldLink b_;
    bool loading_ = false;
};

class TDBCheckBox : public TCustomCheckBox {
    NF_CLASS(TDBCheckBox, TCustomCheckBox)
public:
    explicit TDBCheckBox(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    // Texts the field holds when checked / unchecked; several may be given, separated
    // by ';' (the first is written). A boolean field is written as a boolean.
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");

protected:
    void StateChanged() override;

private:
    void Load();
    TControlFieldLink b_;
    bool loading_ = false;
};

class TDBRadioGroup : public TCustomRadioGroup {
    NF_CLASS(TDBRadioGroup, TCustomRadioGroup)
public:
    explicit TDBRadioGroup(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    // The field value of each item (the captions when empty).
    TStrings& Values() { return values_; }
    QString Value() const;

protected:
    void Changed() override;

private:
    void Load();
    TControlFieldLink b_;
    TStrings values_;
    bool loading_ = false;
};

class TDBComboBox : public TCustomComboBox {
    NF_CLASS(TDBComboBox, TCustomComboBox)
public:
    explicit TDBComboBox(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    void DoExit() override;
    void Picked() override;

private:
    void Load();
    TControlFieldLink b_;
    bool loading_ = false;
};

class TDBDateEdit : public TCustomDateEdit {
    NF_CLASS(TDBDateEdit, TCustomDateEdit)
public:
    explicit TDBDateEdit(TComponent* owner);
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Change() override;

private:
    void Load();
    TControlFieldLink b_;
    bool loading_ = false;
};

// The rows of a lookup list: the key and the list columns of every row of the list
// source, kept in a model that the drop-down shows.
class TLookupList {
public:
    TLookupList();
    ~TLookupList();
    TDataSource* ListSource() const { return link_.DataSource(); }
    void ListSource(TDataSource* ds);
    QString KeyField;
    // One or more fields, "A;B": the drop-down shows them as columns.
    QString ListField;
    int ListFieldIndex = 0;
    void Reload();
    int RowCount() const { return static_cast<int>(keys_.size()); }
    int IndexOfKey(const Variant& key) const;
    Variant KeyAt(int row) const;
    QString TextAt(int row, int column) const;
    QStandardItemModel* Model() const { return model_; }
    std::function<void()> OnReloaded;

private:
    TDataLink link_;
    QStandardItemModel* model_;
    std::vector<Variant> keys_;
};

class TDBLookupControl : public TCustomControl {
    NF_CLASS(TDBLookupControl, TCustomControl)
public:
    using TCustomControl::TCustomControl;
};

class TDBLookupComboBox : public TDBLookupControl {
    NF_CLASS(TDBLookupComboBox, TDBLookupControl)
public:
    explicit TDBLookupComboBox(TComponent* owner);
    TLookupList& List() { return list_; }
    void ListSource(TDataSource* ds) { list_.ListSource(ds); }
    TDataSource* ListSource() const { return list_.ListSource(); }
    void KeyField(const QString& f) { list_.KeyField = f; list_.Reload(); }
    void ListField(const QString& f) { list_.ListField = f; list_.Reload(); }
    void ListFieldIndex(int i) { list_.ListFieldIndex = i; list_.Reload(); }
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds);
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f);
    TField* Field() const { return b_.Field(); }
    // The key of the chosen row (Null when none). Setting it by code runs no event.
    Variant KeyValue() const { return key_; }
    void KeyValue(const Variant& k);
    // The list text of the chosen row.
    QString Caption() const override;
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }
    void DropDownRows(int) {}
    // The user picks a row of the list: the key goes to the data field; OnClick, OnCloseUp.
    void SelectRow(int row);
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;

private:
    QComboBox* combo() const;
    void ShowKey();
    TLookupList list_;
    TControlFieldLink b_;
    Variant key_ = Null;
    bool loading_ = false, readOnly_ = false;
};

class TcxCustomLookupComboBox : public TcxCustomEdit {
    NF_CLASS(TcxCustomLookupComboBox, TcxCustomEdit)
public:
    explicit TcxCustomLookupComboBox(TComponent* owner);
    // Properties: ListSource, KeyFieldNames, ListFieldNames ("A;B"), ListFieldIndex.
    TLookupList& Properties() { return list_; }
    void ListSource(TDataSource* ds) { list_.ListSource(ds); }
    void KeyFieldNames(const QString& f) { list_.KeyField = f; list_.Reload(); }
    void ListFieldNames(const QString& f) { list_.ListField = f; list_.Reload(); }
    Variant EditValue() const override { return key_; }
    void EditValue(const Variant& v) override;
    QString Caption() const override;
    // The user picks a row of the list: the key becomes the value; OnClick, OnCloseUp.
    void SelectRow(int row);
    // The drop-down list closed on a choice of the user.
    TNotifyEvent OnCloseUp;

private:
    QComboBox* combo() const;
    void ShowKey();
    TLookupList list_;
    Variant key_ = Null;
};

class TcxLookupComboBox : public TcxCustomLookupComboBox {
    NF_CLASS(TcxLookupComboBox, TcxCustomLookupComboBox)
public:
    using TcxCustomLookupComboBox::TcxCustomLookupComboBox;
};
