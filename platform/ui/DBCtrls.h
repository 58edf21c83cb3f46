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

// Runs `fn` at the next turn of the event loop, unless the widget is gone by then.
void PostToWidget(QWidget* w, std::function<void()> fn);

// What a data-aware control keeps of its binding.
class TControlFieldLink {
public:
    TDataSource* DataSource() const { return link.DataSource(); }
    QString DataField() const { return link.FieldName(); }
    TField* Field() const { return link.Field(); }
    TFieldDataLink link;
};

// The binding every single-field control has: DataSource, DataField, Field, and
// Load, which shows the field again whenever the binding changes.
template <class Base> class TDataAware : public Base {
public:
    using Base::Base;
    TDataSource* DataSource() const { return b_.DataSource(); }
    void DataSource(TDataSource* ds)
    {
        b_.link.DataSource(ds);
        Load();
    }
    QString DataField() const { return b_.DataField(); }
    void DataField(const QString& f)
    {
        b_.link.FieldName(f);
        Load();
    }
    TField* Field() const { return b_.Field(); }
    void UpToDate() const override { const_cast<TFieldDataLink&>(b_.link).ShowDeferred(); }
    bool WidgetEvent(QObject* watched, QEvent* e) override
    {
        UpToDate(); // painted, typed in, focused: the widget shows the record first
        return Base::WidgetEvent(watched, e);
    }

protected:
    virtual void Load() = 0;
    // Lets a scroll leave showing the record for later while nothing follows the control
    // row by row (`followed` false), the next turn of the event loop showing it at the
    // latest.
    void ShowsScrollsWhenLooked(std::function<bool()> followed)
    {
        b_.link.CanShowLater = [followed = std::move(followed)] { return !followed(); };
        b_.link.OnDeferred = [this] {
            if (posted_ || !this->Widget()) return;
            posted_ = true;
            PostToWidget(this->Widget(), [this] {
                posted_ = false;
                UpToDate();
            });
        };
    }
    TControlFieldLink b_;
    bool posted_ = false;
};

class TDBEdit : public TDataAware<TCustomMaskEdit> {
    NF_CLASS(TDBEdit, TCustomMaskEdit)
public:
    explicit TDBEdit(TComponent* owner);
    // Read-only also when the field or the dataset cannot be changed.
    bool ReadOnly() const;
    void ReadOnly(bool r) override;
    void KeyPress(QChar& key) override;
    void DoEnter() override;
    // Writes the text into the field first; a refused value keeps the focus.
    void DoExit() override;

protected:
    void Change() override;
    void Load() override;
    QString EffectiveMask() const override;
    bool loading_ = false;
};

class TDBText : public TDataAware<TCustomLabel> {
    NF_CLASS(TDBText, TCustomLabel)
public:
    explicit TDBText(TComponent* owner);

private:
    void Load() override;
};

class TDBMemo : public TDataAware<TCustomMemo> {
    NF_CLASS(TDBMemo, TCustomMemo)
public:
    explicit TDBMemo(TComponent* owner);
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Change() override;

private:
    void Load() override;
    bool loading_ = false;
};

class TDBCheckBox : public TDataAware<TCustomCheckBox> {
    NF_CLASS(TDBCheckBox, TCustomCheckBox)
public:
    explicit TDBCheckBox(TComponent* owner);
    // Texts the field holds when checked / unchecked; several may be given, separated
    // by ';' (the first is written). A boolean field is written as a boolean.
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");

protected:
    void StateChanged() override;

private:
    void Load() override;
    bool loading_ = false;
};

class TDBRadioGroup : public TDataAware<TCustomRadioGroup> {
    NF_CLASS(TDBRadioGroup, TCustomRadioGroup)
public:
    explicit TDBRadioGroup(TComponent* owner);
    // The field value of each item (the captions when empty).
    TStrings& Values() { return values_; }
    QString Value() const;

protected:
    void Changed() override;

private:
    void Load() override;
    TStrings values_;
    bool loading_ = false;
};

class TDBComboBox : public TDataAware<TCustomComboBox> {
    NF_CLASS(TDBComboBox, TCustomComboBox)
public:
    explicit TDBComboBox(TComponent* owner);
    void DoExit() override;
    void Picked() override;

private:
    void Load() override;
    bool loading_ = false;
};

class TDBDateEdit : public TDataAware<TCustomDateEdit> {
    NF_CLASS(TDBDateEdit, TCustomDateEdit)
public:
    explicit TDBDateEdit(TComponent* owner);
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Change() override;

private:
    void Load() override;
    bool loading_ = false;
};

// Enters edit state for a change the user is making in a data-aware control; false
// (and a beep) when the record cannot be edited.
bool DataAwareBeginChange(TControlFieldLink& b);

// A cx editor bound to a field: it shows the field's value, a change by the user
// puts the record in edit, and the value is written on exit and before a post.
template <class Base> class TcxDBEditor : public TDataAware<Base> {
public:
    explicit TcxDBEditor(TComponent* owner) : TDataAware<Base>(owner)
    {
        this->b_.link.OnDataChange = [this] { Load(); };
        this->b_.link.OnEditingChange = [this] { Load(); };
        this->b_.link.OnUpdateData = [this] {
            if (TField* f = this->Field()) f->Value(this->EditValue());
        };
    }
    void DoExit() override
    {
        this->b_.link.UpdateRecord();
        Base::DoExit();
    }

protected:
    void Load() override
    {
        TField* f = this->Field();
        this->loading_ = true;
        this->EditValue(f ? f->Value() : Variant(Null));
        this->loading_ = false;
    }
    void ValueChanged() override
    {
        if (!this->loading_ && this->Field()) {
            // Entering edit shows the field again; the user's value goes back over it.
            const Variant typed = this->EditValue();
            if (!DataAwareBeginChange(this->b_)) {
                Load();
                return;
            }
            this->loading_ = true;
            this->EditValue(typed);
            this->loading_ = false;
            this->b_.link.Modified(true);
        }
        Base::ValueChanged();
    }
};

#define NF_CX_DB_EDITOR(Name, Base)                                                       \
    class Name : public TcxDBEditor<Base> {                                               \
        NF_CLASS(Name, Base)                                                              \
    public:                                                                               \
        using TcxDBEditor<Base>::TcxDBEditor;                                             \
    };
NF_CX_DB_EDITOR(TcxDBTextEdit, TcxTextEdit)
NF_CX_DB_EDITOR(TcxDBMaskEdit, TcxMaskEdit)
NF_CX_DB_EDITOR(TcxDBDateEdit, TcxDateEdit)
NF_CX_DB_EDITOR(TcxDBTimeEdit, TcxTimeEdit)
NF_CX_DB_EDITOR(TcxDBCurrencyEdit, TcxCurrencyEdit)
NF_CX_DB_EDITOR(TcxDBCalcEdit, TcxCalcEdit)
NF_CX_DB_EDITOR(TcxDBSpinEdit, TcxSpinEdit)
NF_CX_DB_EDITOR(TcxDBCheckBox, TcxCheckBox)
NF_CX_DB_EDITOR(TcxDBComboBox, TcxComboBox)
NF_CX_DB_EDITOR(TcxDBMemo, TcxMemo)
#undef NF_CX_DB_EDITOR

// A picture from a blob field's bytes (empty when the field is null or unreadable).
class TDBImage : public TDataAware<TImage> {
    NF_CLASS(TDBImage, TImage)
public:
    explicit TDBImage(TComponent* owner);

protected:
    void Load() override;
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
    // Column titles of the drop-down, one per list field; none: the list shows no header.
    QStringList ListCaptions;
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
    void ListColumnCaptions(const QStringList& c) { list_.ListCaptions = c; list_.Reload(); }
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
