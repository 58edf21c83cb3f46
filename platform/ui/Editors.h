#pragma once
// Date, numeric, spin and calculator edits of the two editor families the screens
// use (the older combo edits and the newer "cx" editors), with their class names.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/ui/StdCtrls.h"

class QCheckBox;

// Number typed with the module's settings ("1.234,56", "-0,5"); false when it is not one.
bool ParseDisplayNumber(const QString& text, double& value);

// ---------------------------------------------------------------- combo edits

class TCustomComboEdit : public TCustomMaskEdit {
    NF_CLASS(TCustomComboEdit, TCustomMaskEdit)
public:
    using TCustomMaskEdit::TCustomMaskEdit;
    TNotifyEvent OnButtonClick;
    void ButtonClick() { if (OnButtonClick) OnButtonClick(this); }
};

// A date typed as dd/mm/yyyy; Date() is 0 while the box is blank. Leaving it with a
// text that is no date raises EConvertError and keeps the focus.
class TCustomDateEdit : public TCustomComboEdit {
    NF_CLASS(TCustomDateEdit, TCustomComboEdit)
public:
    explicit TCustomDateEdit(TComponent* owner);
    TDateTime Date() const;
    void Date(TDateTime d);
    bool IsBlank() const;
    void DoExit() override;
};

class TDateEdit : public TCustomDateEdit {
    NF_CLASS(TDateEdit, TCustomDateEdit)
public:
    using TCustomDateEdit::TCustomDateEdit;
};

// A number with a fixed count of decimals, shown through DisplayFormat when it has
// not the focus.
class TRxCustomNumEdit : public TCustomComboEdit {
    NF_CLASS(TRxCustomNumEdit, TCustomComboEdit)
public:
    explicit TRxCustomNumEdit(TComponent* owner);
    double Value() const;
    void Value(double v);
    int DecimalPlaces() const { return decimals_; }
    void DecimalPlaces(int d);
    QString DisplayFormat() const { return displayFormat_; }
    void DisplayFormat(const QString& f);
    double MinValue() const { return min_; }
    void MinValue(double v) { min_ = v; }
    double MaxValue() const { return max_; }
    void MaxValue(double v) { max_ = v; }
    void KeyPress(QChar& key) override;
    void DoEnter() override;
    void DoExit() override;

protected:
    void ShowValue(bool editing);
    double value_ = 0;
    int decimals_ = 2;
    QString displayFormat_;
    double min_ = 0, max_ = 0;
};

class TCurrencyEdit : public TRxCustomNumEdit {
    NF_CLASS(TCurrencyEdit, TRxCustomNumEdit)
public:
    explicit TCurrencyEdit(TComponent* owner) : TRxCustomNumEdit(owner) { DisplayFormat(QStringLiteral(",0.00")); }
};

class TRxCalcEdit : public TRxCustomNumEdit {
    NF_CLASS(TRxCalcEdit, TRxCustomNumEdit)
public:
    using TRxCustomNumEdit::TRxCustomNumEdit;
};

// ---------------------------------------------------------------- cx editors

class TcxControl : public TCustomControl {
    NF_CLASS(TcxControl, TCustomControl)
public:
    using TCustomControl::TCustomControl;
};

// The editors' common face: EditValue (Null when empty), read-only state and the
// change events.
class TcxCustomEdit : public TcxControl {
    NF_CLASS(TcxCustomEdit, TcxControl)
public:
    using TcxControl::TcxControl;
    virtual Variant EditValue() const = 0;
    virtual void EditValue(const Variant& v) = 0;
    bool ReadOnly() const { return readOnly_; }
    virtual void ReadOnly(bool r) { readOnly_ = r; }
    // Raised when the value changes, by the user or by code.
    TNotifyEvent OnEditValueChanged;
    TNotifyEvent OnChange;

protected:
    // The value changed (not while loading_): OnChange, OnEditValueChanged.
    virtual void ValueChanged();
    bool readOnly_ = false;
    bool loading_ = false;
};

class TcxCustomTextEdit : public TcxCustomEdit {
    NF_CLASS(TcxCustomTextEdit, TcxCustomEdit)
public:
    explicit TcxCustomTextEdit(TComponent* owner);
    QString Caption() const override;
    void Caption(const QString& c) override;
    Variant EditValue() const override;
    void EditValue(const Variant& v) override;
    void ReadOnly(bool r) override;
    void MaxLength(int m);
    void CharCase(TEditCharCase c) { charCase_ = c; }
    void SelectAll();
    void KeyPress(QChar& key) override;

protected:
    QLineEdit* lineEdit() const;
    TEditCharCase charCase_ = ecNormal;
};

class TcxTextEdit : public TcxCustomTextEdit {
    NF_CLASS(TcxTextEdit, TcxCustomTextEdit)
public:
    using TcxCustomTextEdit::TcxCustomTextEdit;
};

class TcxCustomMaskEdit : public TcxCustomTextEdit {
    NF_CLASS(TcxCustomMaskEdit, TcxCustomTextEdit)
public:
    using TcxCustomTextEdit::TcxCustomTextEdit;
    void EditMask(const QString& m);
};

class TcxMaskEdit : public TcxCustomMaskEdit {
    NF_CLASS(TcxMaskEdit, TcxCustomMaskEdit)
public:
    using TcxCustomMaskEdit::TcxCustomMaskEdit;
};

class TcxCustomDateEdit : public TcxCustomMaskEdit {
    NF_CLASS(TcxCustomDateEdit, TcxCustomMaskEdit)
public:
    explicit TcxCustomDateEdit(TComponent* owner);
    // 0 when empty (EditValue is Null then).
    TDateTime Date() const;
    void Date(TDateTime d);
    Variant EditValue() const override;
    void EditValue(const Variant& v) override;
    void DoExit() override;
};

class TcxDateEdit : public TcxCustomDateEdit {
    NF_CLASS(TcxDateEdit, TcxCustomDateEdit)
public:
    using TcxCustomDateEdit::TcxCustomDateEdit;
};

// What a time edit shows and takes: hours, minutes and seconds (the default), hours and
// minutes, or hours alone.
enum TcxTimeEditTimeFormat { tfHourMinSec, tfHourMin, tfHour };

// A time of day (hours, minutes, seconds); EditValue is the day fraction as a date-time.
class TcxCustomTimeEdit : public TcxCustomEdit {
    NF_CLASS(TcxCustomTimeEdit, TcxCustomEdit)
public:
    explicit TcxCustomTimeEdit(TComponent* owner);
    TcxTimeEditTimeFormat TimeFormat() const { return timeFormat_; }
    void TimeFormat(TcxTimeEditTimeFormat f);
    TDateTime Time() const;
    void Time(TDateTime t);          // the date part is ignored
    Variant EditValue() const override { return Variant(Time()); }
    void EditValue(const Variant& v) override;
    void ReadOnly(bool r) override;

private:
    TcxTimeEditTimeFormat timeFormat_ = tfHourMinSec;
};

class TcxTimeEdit : public TcxCustomTimeEdit {
    NF_CLASS(TcxTimeEdit, TcxCustomTimeEdit)
public:
    using TcxCustomTimeEdit::TcxCustomTimeEdit;
};

// Numeric cx editors: Value, decimals and display format.
class TcxCustomNumberEdit : public TcxCustomMaskEdit {
    NF_CLASS(TcxCustomNumberEdit, TcxCustomMaskEdit)
public:
    explicit TcxCustomNumberEdit(TComponent* owner);
    double Value() const;
    void Value(double v);
    Variant EditValue() const override;
    void EditValue(const Variant& v) override;
    int DecimalPlaces() const { return decimals_; }
    void DecimalPlaces(int d);
    void DisplayFormat(const QString& f);
    double MinValue() const { return min_; }
    void MinValue(double v) { min_ = v; }
    double MaxValue() const { return max_; }
    void MaxValue(double v) { max_ = v; }
    void KeyPress(QChar& key) override;
    void DoEnter() override;
    void DoExit() override;

protected:
    void Show(bool editing);
    bool empty_ = false;
    double value_ = 0;
    int decimals_ = 2;
    QString displayFormat_;
    double min_ = 0, max_ = 0;
};

class TcxCustomCurrencyEdit : public TcxCustomNumberEdit {
    NF_CLASS(TcxCustomCurrencyEdit, TcxCustomNumberEdit)
public:
    explicit TcxCustomCurrencyEdit(TComponent* owner) : TcxCustomNumberEdit(owner) { DisplayFormat(QStringLiteral(",0.00")); }
};

class TcxCurrencyEdit : public TcxCustomCurrencyEdit {
    NF_CLASS(TcxCurrencyEdit, TcxCustomCurrencyEdit)
public:
    using TcxCustomCurrencyEdit::TcxCustomCurrencyEdit;
};

class TcxCustomCalcEdit : public TcxCustomNumberEdit {
    NF_CLASS(TcxCustomCalcEdit, TcxCustomNumberEdit)
public:
    using TcxCustomNumberEdit::TcxCustomNumberEdit;
};

class TcxCalcEdit : public TcxCustomCalcEdit {
    NF_CLASS(TcxCalcEdit, TcxCustomCalcEdit)
public:
    using TcxCustomCalcEdit::TcxCustomCalcEdit;
};

// Whole numbers by default (DecimalPlaces 0); Up and Down step by Increment within the range.
class TcxCustomSpinEdit : public TcxCustomNumberEdit {
    NF_CLASS(TcxCustomSpinEdit, TcxCustomNumberEdit)
public:
    explicit TcxCustomSpinEdit(TComponent* owner);
    double Increment() const { return increment_; }
    void Increment(double i) { increment_ = i; }
    void Step(int times);
    bool WidgetEvent(QObject* watched, QEvent* e) override;

private:
    double increment_ = 1;
};

class TcxSpinEdit : public TcxCustomSpinEdit {
    NF_CLASS(TcxSpinEdit, TcxCustomSpinEdit)
public:
    using TcxCustomSpinEdit::TcxCustomSpinEdit;
};

class TcxCustomCheckBox : public TcxCustomEdit {
    NF_CLASS(TcxCustomCheckBox, TcxCustomEdit)
public:
    explicit TcxCustomCheckBox(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    bool Checked() const { return checked_; }
    void Checked(bool c);
    // The values the box stands for (EditValue gives one of them).
    Variant ValueChecked = Variant(1);
    Variant ValueUnchecked = Variant(0);
    Variant EditValue() const override { return checked_ ? ValueChecked : ValueUnchecked; }
    void EditValue(const Variant& v) override;
    void Toggle();

private:
    QCheckBox* box() const;
    bool checked_ = false;
};

class TcxCheckBox : public TcxCustomCheckBox {
    NF_CLASS(TcxCheckBox, TcxCustomCheckBox)
public:
    using TcxCustomCheckBox::TcxCustomCheckBox;
};

class TcxCustomComboBox : public TcxCustomEdit {
    NF_CLASS(TcxCustomComboBox, TcxCustomEdit)
public:
    explicit TcxCustomComboBox(TComponent* owner);
    TStrings& Items() { return items_; }
    int ItemIndex() const;
    void ItemIndex(int i);
    QString Caption() const override;
    void Caption(const QString& c) override;
    Variant EditValue() const override;
    void EditValue(const Variant& v) override;
    void DropDownListStyle(bool list);
    // The user picks an item (as a click in the list does): OnClick, then OnCloseUp.
    void SelectItem(int i);
    // The drop-down list closed on a choice of the user.
    TNotifyEvent OnCloseUp;

private:
    QComboBox* combo() const;
    TStrings items_;
};

class TcxComboBox : public TcxCustomComboBox {
    NF_CLASS(TcxComboBox, TcxCustomComboBox)
public:
    using TcxCustomComboBox::TcxCustomComboBox;
};

class TcxCustomMemo : public TcxCustomEdit {
    NF_CLASS(TcxCustomMemo, TcxCustomEdit)
public:
    explicit TcxCustomMemo(TComponent* owner);
    TStrings& Lines() { return lines_; }
    QString Caption() const override { return lines_.Text(); }
    void Caption(const QString& c) override;
    Variant EditValue() const override { return Variant(Caption()); }
    void EditValue(const Variant& v) override { Caption(v.ToString()); }
    bool WantTabs() const override { return false; }
    bool WantReturnKey() const override { return true; }

private:
    TStrings lines_;
    bool syncing_ = false;
};

class TcxMemo : public TcxCustomMemo {
    NF_CLASS(TcxMemo, TcxCustomMemo)
public:
    using TcxCustomMemo::TcxCustomMemo;
};

class TcxCustomButton : public TButton {
    NF_CLASS(TcxCustomButton, TButton)
public:
    using TButton::TButton;
};

class TcxButton : public TcxCustomButton {
    NF_CLASS(TcxButton, TcxCustomButton)
public:
    using TcxCustomButton::TcxCustomButton;
};

class TcxLabel : public TCustomLabel {
    NF_CLASS(TcxLabel, TCustomLabel)
public:
    using TCustomLabel::TCustomLabel;
};

// A radio group of the cx family: its items carry a caption and a value of their own
// (Properties.Items), laid out in Properties.Columns; ItemIndex is -1 while none is
// chosen, and EditValue is the chosen item's value (Null while none is).
class TcxRadioGroup : public TCustomRadioGroup {
    NF_CLASS(TcxRadioGroup, TCustomRadioGroup)
public:
    using TCustomRadioGroup::TCustomRadioGroup;
    // Appends an item with its value.
    void AddItem(const QString& caption, const Variant& value);
    Variant ItemValue(int i) const;
    Variant EditValue() const;
    // Chooses the first item of that value; no item of it leaves none chosen.
    void EditValue(const Variant& v);

private:
    std::vector<Variant> values_;
};
