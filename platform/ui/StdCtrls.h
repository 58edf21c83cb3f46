#pragma once
// The standard controls: labels, buttons, edits, memos, check boxes, radio
// buttons and groups, combo and list boxes, group boxes.
#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Strings.h"

class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QListWidget;
class QLabel;
class QPushButton;
class QAbstractButton;
class QGroupBox;

// A caption with its accelerator marks removed ("&Sair" shows "Sair").
QString StripHotKey(const QString& caption);

class TCustomLabel : public TGraphicControl {
    NF_CLASS(TCustomLabel, TGraphicControl)
public:
    explicit TCustomLabel(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override
    {
        UpToDate();
        return caption_;
    }
    TAlignment Alignment() const { return alignment_; }
    void Alignment(TAlignment a);
    void WordWrap(bool w);
    void AutoSize(bool a) { autoSize_ = a; }
    void Transparent(bool t) { transparent_ = t; }
    // The control that an accelerator of the caption focuses.
    TWinControl* FocusControl() const { return focusControl_; }
    void FocusControl(TWinControl* c) { focusControl_ = c; }
    void Notification(TComponent* c, bool removing) override;

protected:
    QLabel* label() const;
    void ApplyStyle() override;
    // An auto-sized label takes its caption's width in its font.
    void FitCaption();
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true, transparent_ = false;
    TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
    NF_CLASS(TLabel, TCustomLabel)
public:
    using TCustomLabel::TCustomLabel;
};

class TButtonControl : public TWinControl {
    NF_CLASS(TButtonControl, TWinControl)
public:
    using TWinControl::TWinControl;
};

class TButton : public TButtonControl {
    NF_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    // Pressing the button gives its form this modal result (which closes a modal form).
    TModalResult ModalResult() const { return modalResult_; }
    void ModalResult(TModalResult r) { modalResult_ = r; }
    // Enter presses the default button, Esc the cancel button, wherever the focus is.
    bool Default() const { return default_; }
    void Default(bool d) { default_ = d; }
    bool Cancel() const { return cancel_; }
    void Cancel(bool c) { cancel_ = c; }
    void Click() override;

protected:
    TButton(TComponent* owner, QWidget* w);
    void Wire();
    TModalResult modalResult_ = mrNone;
    bool default_ = false, cancel_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
    NF_CLASS(TBitBtn, TButton)
public:
    using TButton::TButton;
    // A kind sets the caption and the modal result the original gave it.
    void Kind(TBitBtnKind k);
    TBitBtnKind Kind() const { return kind_; }
    void Glyph(const QString& file);

private:
    TBitBtnKind kind_ = bkCustom;
};

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TSpeedButton : public TGraphicControl {
    NF_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    void Flat(bool f);
    bool Down() const;
    void Down(bool d);
    int GroupIndex() const { return groupIndex_; }
    void GroupIndex(int g);
    void AllowAllUp(bool a) { allowAllUp_ = a; }
    void Layout(TButtonLayout l);
    void Glyph(const QString& file);

private:
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool syncing_ = false;
};

// The edit family.
class TCustomEdit : public TWinControl {
    NF_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);
    QString Caption() const override;
    void Caption(const QString& c) override;
    bool ReadOnly() const { return readOnly_; }
    virtual void ReadOnly(bool r);
    int MaxLength() const { return maxLength_; }
    void MaxLength(int m);
    TEditCharCase CharCase() const { return charCase_; }
    void CharCase(TEditCharCase c);
    QChar PasswordChar() const { return passwordChar_; }
    void PasswordChar(QChar c);
    bool AutoSelect() const { return autoSelect_; }
    void AutoSelect(bool a) { autoSelect_ = a; }
    bool Modified() const
    {
        UpToDate();
        return modified_;
    }
    void Modified(bool m)
    {
        UpToDate();
        modified_ = m;
    }
    int SelStart() const;
    void SelStart(int s);
    int SelLength() const;
    void SelLength(int l);
    QString SelText() const;
    void SelectAll();
    void Clear() { Caption(QString()); }

    // Raised when the text changes, by the user or by code (as the original did).
    TNotifyEvent OnChange;
    void KeyPress(QChar& key) override;
    void DoEnter() override;

protected:
    TCustomEdit(TComponent* owner, QWidget* w);
    QLineEdit* lineEdit() const;
    // The text changed: Modified, OnChange.
    virtual void Change();
    void WireLineEdit(QLineEdit* le);
    bool readOnly_ = false, autoSelect_ = true, modified_ = false;
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    QChar passwordChar_;
    bool settingText_ = false;
    bool quiet_ = false; // a change of the shown text that is no change of the value
};

class TEdit : public TCustomEdit {
    NF_CLASS(TEdit, TCustomEdit)
public:
    using TCustomEdit::TCustomEdit;
};

// The message of a masked edit left with a required place open.
QString MaskEditErrorMessage();

class TypingLineEdit;

class TCustomMaskEdit : public TCustomEdit {
    NF_CLASS(TCustomMaskEdit, TCustomEdit)
public:
    using TCustomEdit::TCustomEdit;
    // The original mask ("!99/99/9999;1;_", rules in platform/core/EditMask.h): the edit takes
    // what each place of the mask takes, keys typed one by one.
    const QString& EditMask() const { return editMask_; }
    void EditMask(const QString& m);
    bool IsMasked() const;
    // Text/Caption: the stored value (with or without the literals as the mask says, empty
    // while nothing is typed); set, it is shown in the mask.
    QString Caption() const override;
    void Caption(const QString& c) override;
    // What the edit shows: the literals and the blanks of the places still open.
    QString EditText() const;
    // Leaving the edit with a required place open refuses it (the cursor goes there).
    void ValidateEdit();
    void DoExit() override;

protected:
    // The mask in force: the edit's own (a data-aware edit takes its field's first).
    virtual QString EffectiveMask() const { return editMask_; }
    void InstallMask();
    // Shows an edit text as code does (no change of the user's).
    void ShowEditText(const QString& t);
    TypingLineEdit* typing() const;

private:
    QString editMask_;
    QString installedMask_;
};

class TMaskEdit : public TCustomMaskEdit {
    NF_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line edit of any kind.
class TCustomMemo : public TCustomEdit {
    NF_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* owner);
    QString Caption() const override;
    void Caption(const QString& c) override;
    using TCustomEdit::ReadOnly;
    void ReadOnly(bool r) override;
    // The lines; changing them changes the text.
    TStrings& Lines()
    {
        UpToDate();
        return lines_;
    }
    bool WantReturns() const { return wantReturns_; }
    void WantReturns(bool w) { wantReturns_ = w; }
    bool WantTabs() const override { return wantTabs_; }
    void WantTabs(bool w) { wantTabs_ = w; }
    bool WantReturnKey() const override { return wantReturns_; }
    void ScrollBars(TScrollStyle s);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void WordWrap(bool w);
    // How the lines stand across the memo (left, centred, right).
    TAlignment Alignment() const { return alignment_; }
    void Alignment(TAlignment a);

protected:
    QPlainTextEdit* memo() const;
    TStrings lines_;
    TAlignment alignment_ = taLeftJustify;
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true, wantTabs_ = false, syncing_ = false;
};

class TMemo : public TCustomMemo {
    NF_CLASS(TMemo, TCustomMemo)
public:
    using TCustomMemo::TCustomMemo;
};

class TCustomCheckBox : public TButtonControl {
    NF_CLASS(TCustomCheckBox, TButtonControl)
public:
    explicit TCustomCheckBox(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    bool Checked() const { return state_ == cbChecked; }
    // A change runs OnClick, as a click would.
    void Checked(bool c) { State(c ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void State(TCheckBoxState s);
    void AllowGrayed(bool a);
    // The user toggles the box (as a mouse click does).
    void Toggle();
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }

protected:
    // A change by the user or by State(); not by SetStateSilently.
    virtual void StateChanged() {}
    // Shows a state without OnClick (data-aware boxes loading their field).
    void SetStateSilently(TCheckBoxState s);
    TCheckBoxState state_ = cbUnchecked;
    bool syncing_ = false, readOnly_ = false;
};

class TCheckBox : public TCustomCheckBox {
    NF_CLASS(TCheckBox, TCustomCheckBox)
public:
    using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TButtonControl {
    NF_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    bool Checked() const;
    // Checking one unchecks its siblings; a change to checked runs OnClick.
    void Checked(bool c);

private:
    bool syncing_ = false;
};

class TCustomGroupBox : public TCustomControl {
    NF_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
};

class TGroupBox : public TCustomGroupBox {
    NF_CLASS(TGroupBox, TCustomGroupBox)
public:
    using TCustomGroupBox::TCustomGroupBox;
};

class TCustomRadioGroup : public TCustomGroupBox {
    NF_CLASS(TCustomRadioGroup, TCustomGroupBox)
public:
    explicit TCustomRadioGroup(TComponent* owner);
    ~TCustomRadioGroup() override;
    TStrings& Items() { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // A change runs OnClick.
    void ItemIndex(int i);
    int Columns() const { return columns_; }
    void Columns(int c);
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }
    // A disabled item stays shown and refuses the user's click.
    bool ItemEnabled(int i) const;
    void ItemEnabled(int i, bool enabled);
    // The user clicks an item (as the mouse does): refused when the group is read-only
    // or the item disabled.
    void ClickItem(int i);
    // Where item i sits in the group, as the original places it: the items in columns
    // (filled top to bottom, then left to right), each column the group's width less 10
    // pixels over the columns from 8 pixels in, the height under the caption's line
    // (the text's height and 5 pixels) split evenly among the rows, the rest halved above.
    static QRect ItemRect(int i, int count, int columns, QSize group, int textHeight);
    bool WidgetEvent(QObject* watched, QEvent* e) override;

protected:
    virtual void Changed() {}
    void ArrangeItems();
    // Selects without OnClick (data-aware groups loading their field).
    void SetItemIndexSilently(int i);
    void Rebuild();
    TStrings items_;
    std::vector<QAbstractButton*> buttons_;
    std::vector<bool> itemEnabled_;
    int itemIndex_ = -1, columns_ = 1;
    bool syncing_ = false, readOnly_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
    NF_CLASS(TRadioGroup, TCustomRadioGroup)
public:
    using TCustomRadioGroup::TCustomRadioGroup;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TOwnerDrawStateFlag : unsigned { odSelected = 1, odGrayed = 2, odDisabled = 4, odChecked = 8, odFocused = 16 };
using TOwnerDrawState = unsigned;
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, const QRect& Rect, TOwnerDrawState State)>;

class TCustomComboBox : public TWinControl {
    NF_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* owner);
    TStrings& Items() { return items_; }
    int ItemIndex() const;
    // Selecting by code does not run OnChange (as the original).
    void ItemIndex(int i);
    QString Caption() const override;
    void Caption(const QString& c) override;
    TComboBoxStyle Style() const { return style_; }
    void Style(TComboBoxStyle s);
    void Sorted(bool s);
    void DropDownCount(int) {}
    TEditCharCase CharCase() const { return charCase_; }
    void CharCase(TEditCharCase c) { charCase_ = c; }
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r);
    // The user picks an item (as a click in the list does): OnChange, OnSelect, OnClick.
    void SelectItem(int i);
    // Runs after the user picked an item (data-aware combos write it).
    virtual void Picked() {}
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;
    // Owner-drawn styles: draws each item of the list on Canvas() (its brush and font
    // preset for the item's state). Without a handler the item is drawn as usual.
    TDrawItemEvent OnDrawItem;
    TCanvas& Canvas() { return canvas_; }
    // Draws item i as the list does, on the painter given (the list's own drawing).
    void DrawItem(int i, QPainter& painter, const QRect& rect, TOwnerDrawState state);
    void KeyPress(QChar& key) override;

protected:
    QComboBox* combo() const;
    TCanvas canvas_;
    void Reload();
    TStrings items_;
    TComboBoxStyle style_ = csDropDown;
    TEditCharCase charCase_ = ecNormal;
    bool syncing_ = false, sorted_ = false, readOnly_ = false;
};

class TComboBox : public TCustomComboBox {
    NF_CLASS(TComboBox, TCustomComboBox)
public:
    using TCustomComboBox::TCustomComboBox;
};

class TCustomListBox : public TWinControl {
    NF_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* owner);
    TStrings& Items() { return items_; }
    int ItemIndex() const;
    void ItemIndex(int i);
    bool MultiSelect() const { return multiSelect_; }
    void MultiSelect(bool m);
    bool Selected(int i) const;
    void Selected(int i, bool s);
    int SelCount() const;
    void Sorted(bool s);
    void ClearSelection();
    void SelectAll();
    // The user clicks an item: selects it and runs OnClick.
    void ClickItem(int i);

protected:
    QListWidget* list() const;
    void Reload();
    TStrings items_;
    bool multiSelect_ = false, sorted_ = false, syncing_ = false;
};

class TListBox : public TCustomListBox {
    NF_CLASS(TListBox, TCustomListBox)
public:
    using TCustomListBox::TCustomListBox;
};
