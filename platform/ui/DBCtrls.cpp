/*
 * Binds controls to a field of a data source's current record and fills look-up combos from a
 * second source. The editable controls load the field under a loading_ flag, so that a change
 * caused by loading is not taken for the user's. In the other direction a key, pick or changed
 * text first puts the record into edit, which shows the field again, so the user's value is saved
 * beforehand and put back afterwards. The link's OnUpdateData handler then copies the control into
 * the field. TLookupList mirrors a data set as a model with a parallel list of keys.
 */
#include "platform/ui/DBCtrls.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <QtWidgets/QPlainTextEdit>
#include "platform/ui/Forms.h"
#include "platform/ui/TypingLimit.h"
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QStyle>
#include <algorithm>

namespace {
// Needs a bound field that is not read-only and a data set that can be modified; it asks without
// changing any state, so Load can use it too.
bool CanEditField(const TControlFieldLink& b)
{
    TField* f = b.Field();
    TDataSet* ds = b.link.DataSet();
    return f && ds && !f->ReadOnly() && ds->CanModify();
}

} // namespace

// Queued, so fn runs from the event loop after the current handler has returned, even when called
// from the widget's own thread. Qt drops the call if w is destroyed before then.
void PostToWidget(QWidget* w, std::function<void()> fn)
{
    QMetaObject::invokeMethod(w, [fn = std::move(fn)] { RunGuarded(fn); }, Qt::QueuedConnection);
}

bool DataAwareBeginChange(TControlFieldLink& b)
{
    // A control with no field is free to change: there is no record to put into edit.
    if (!b.Field()) return true;
    if (!CanEditField(b) || !b.link.Edit()) {
        Beep();
        return false;
    }
    return true;
}

namespace {

// A choice the user made (a box ticked, an item picked) goes to the field at once: the
// record enters edit, which shows the field again, so the choice is put back before it is
// written; a record that cannot be edited leaves the control showing the field (false).
bool WriteChoice(TControlFieldLink& b, const std::function<void()>& reload, const std::function<void()>& putBack)
{
    if (!DataAwareBeginChange(b)) {
        reload();
        return false;
    }
    // Entering edit has just reloaded the control from the field, so without this step
    // UpdateRecord would write the old value back.
    putBack();
    b.link.Modified(true);
    b.link.UpdateRecord();
    return true;
}

// A control showing its field as text: shown again whenever the record moves or changes,
// written back as text before the record is posted.
void ShowsFieldAsText(TControlFieldLink& b, std::function<void()> load, std::function<QString()> text)
{
    b.link.OnDataChange = std::move(load);
    // The handler keeps b by reference, so b must stay in place for as long as the link can call
    // it. The field is looked up at each call, since the binding may have changed or gone.
    b.link.OnUpdateData = [&b, text = std::move(text)] {
        if (TField* f = b.Field()) f->Text(text());
    };
}

// A text changed while the record is browsed (by code) enters edit state without losing
// the new text: entering edit shows the field again, so `putBack` shows the typed text
// once more. False when the record cannot be edited: the control shows the field again and
// the change goes no further.
bool TextChangeEdits(TControlFieldLink& b, const QString& typed, const std::function<void()>& reload,
                     const std::function<void(const QString&)>& putBack)
{
    // A record already in edit is not reloaded here, so the typed text is still in the control and
    // needs no putting back.
    if (!b.link.Editing()) {
        if (!CanEditField(b) || !b.link.Edit()) {
            reload();
            return false;
        }
        putBack(typed);
    }
    b.link.Modified(true);
    return true;
}

} // namespace

// ---------------------------------------------------------------- TDBEdit

TDBEdit::TDBEdit(TComponent* owner) : TDataAware(owner)
{
    ShowsFieldAsText(b_, [this] { Load(); }, [this] { return Caption(); });
    // Load chooses between the field's plain text and its display text by the editing state, so a
    // change of that state has to show the field again.
    b_.link.OnEditingChange = [this] { Load(); };
    ShowsScrollsWhenLooked([this] { return bool(OnChange); });
}


// With a field bound, the control is also read-only while the field or its data set refuses
// changes; without one, its own flag decides.
bool TDBEdit::ReadOnly() const { return readOnly_ || (Field() && !CanEditField(b_)); }

void TDBEdit::ReadOnly(bool r)
{
    readOnly_ = r;
    Load();
}

// Copies the field into the line edit. loading_ keeps Change from putting the record into edit for
// a text that came from the record itself, and modified_ is cleared at the end because the control
// now agrees with the field.
void TDBEdit::Load()
{
    b_.link.Shown();
    loading_ = true;
    settingText_ = true;
    TField* f = Field();
    QString t;
    // The mask has to be in place first: IsMasked decides below which text is taken from the field
    // and how it is laid out.
    InstallMask();
    // A masked edit shows the field's value in its mask, focused or not.
    if (f) t = (b_.link.Editing() && Focused()) || IsMasked() ? f->Text() : f->DisplayText(); // a browsing walk never asks for the focus
    if (charCase_ == ecUpperCase) t = t.toUpper();
    else if (charCase_ == ecLowerCase) t = t.toLower();
    if (QLineEdit* le = lineEdit()) {
        if (IsMasked()) t = typing()->editMask().EditText(t);
        if (le->text() != t) le->setText(t); // the same text keeps the selection
        // ReadOnly() depends on the field and the data set as well as the own flag, so it is
        // worked out again at each load.
        if (le->isReadOnly() != ReadOnly()) le->setReadOnly(ReadOnly());
        // Setting the length again would lose the selection.
        if (f && f->Size() > 0 && f->DataType() == ftString && maxLength_ == 0 && TypingLimit(le) != f->Size()) SetTypingLimit(le, f->Size());
    }
    settingText_ = false;
    loading_ = false;
    modified_ = false;
}

// The base class sees the key first and may clear it. Enter (13) and Escape (27) pass without
// starting an edit; another character puts the record into edit before it reaches the text, and is
// swallowed by clearing key if that is refused.
void TDBEdit::KeyPress(QChar& key)
{
    TCustomMaskEdit::KeyPress(key);
    if (key.isNull() || key.unicode() == 13 || key.unicode() == 27) return;
    if (readOnly_ || !DataAwareBeginChange(b_)) key = QChar();
}

// During a load the first test fails and the change goes straight to the base class, leaving the
// record alone. Otherwise the record must enter edit first; if it cannot, Load has restored the
// field's text and the base class is not told.
void TDBEdit::Change()
{
    if (!loading_ && Field() && !TextChangeEdits(b_, EditText(), [this] { Load(); }, [this](const QString& typed) {
            if (EditText() != typed) {
                loading_ = true;
                if (QLineEdit* le = lineEdit()) le->setText(typed);
                loading_ = false;
            }
        }))
        return;
    TCustomMaskEdit::Change();
}

void TDBEdit::DoEnter()
{
    // The text may have been loaded while the control lacked the focus, as display text; on entry
    // to a record in edit it becomes the editable text. A link already marked modified is left
    // alone, as replacing the text would lose what was typed.
    if (Field() && b_.link.Editing() && !b_.link.Modified()) {
        loading_ = true;
        settingText_ = true;
        lineEdit()->setText(IsMasked() ? typing()->editMask().EditText(Field()->Text()) : Field()->Text());
        settingText_ = false;
        loading_ = false;
    }
    TCustomMaskEdit::DoEnter();
}

QString TDBEdit::EffectiveMask() const
{
    // The field's mask, as the original's data-aware edit takes it; the edit's own otherwise.
    if (TField* f = Field(); f && !f->EditMask().isEmpty()) return f->EditMask();
    return TCustomMaskEdit::EffectiveMask();
}

void TDBEdit::DoExit()
{
    // The text is checked before it is written to the field. If writing throws, the text is
    // selected for retyping and the base DoExit is skipped, as the exception goes on to the
    // caller.
    ValidateEdit();
    try {
        b_.link.UpdateRecord();
    } catch (...) {
        SelectAll();
        throw;
    }
    TCustomMaskEdit::DoExit();
}

// ---------------------------------------------------------------- TDBText

TDBText::TDBText(TComponent* owner) : TDataAware(owner)
{
    autoSize_ = false;
    b_.link.OnDataChange = [this] { Load(); };
    ShowsScrollsWhenLooked([] { return false; });
}


// Display only: the constructor sets no OnUpdateData handler, so nothing flows from the caption
// back to the field.
void TDBText::Load()
{
    b_.link.Shown();
    TField* f = Field();
    Caption(f ? f->DisplayText() : QString());
}

// ---------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(TComponent* owner) : TDataAware(owner)
{
    b_.link.OnDataChange = [this] { Load(); };
    // A new record shows its own (empty) text, not the one of the row it was inserted at.
    b_.link.OnEditingChange = [this] { Load(); };
    b_.link.OnUpdateData = [this] {
        if (TField* f = Field()) f->AsString(Caption());
    };
    ShowsScrollsWhenLooked([this] { return bool(OnChange); });
}


// Shows the whole field as a string and works out read-only anew, since the field or its data set
// may refuse changes for this record.
void TDBMemo::Load()
{
    b_.link.Shown();
    loading_ = true;
    TField* f = Field();
    const QString t = f ? f->AsString() : QString();
    // The field's line breaks are brought to CR LF for the comparison, so a text already shown is
    // not set again. CR LF is first reduced to LF: replacing LF directly would turn it into CR CR
    // LF. Both "a\nb" and "a\r\nb" thus compare as "a\r\nb".
    if (Caption() != QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n")))
        TCustomMemo::Caption(t);
    memo()->setReadOnly(readOnly_ || (f && !CanEditField(b_)));
    loading_ = false;
    modified_ = false;
}

void TDBMemo::KeyPress(QChar& key)
{
    // Unlike in TDBEdit, Enter is not let through here: in a memo it adds a line, so it has to put
    // the record into edit like other text.
    if (key.isNull() || key.unicode() == 27) return;
    if (readOnly_ || !DataAwareBeginChange(b_)) key = QChar();
}

void TDBMemo::Change()
{
    if (!loading_ && Field() && !TextChangeEdits(b_, Caption(), [this] { Load(); }, [this](const QString& typed) {
            // Entering edit may have shown the field again; the typed text is set back under
            // loading_, so this inner change does not ask for edit a second time.
            if (Caption() != typed) {
                loading_ = true;
                TCustomMemo::Caption(typed);
                loading_ = false;
            }
        }))
        return;
    TCustomMemo::Change();
}

void TDBMemo::DoExit()
{
    // The field is written before the base class handles the exit; if writing throws, the base
    // DoExit does not run.
    b_.link.UpdateRecord();
    TCustomMemo::DoExit();
}

// ---------------------------------------------------------------- TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* owner) : TDataAware(owner)
{
    b_.link.OnDataChange = [this] { Load(); };
    b_.link.OnUpdateData = [this] {
        TField* f = Field();
        if (!f) return;
        const bool on = state_ == cbChecked;
        // A Boolean field takes the state directly. Others get the first entry of the semicolon
        // list as text: with ValueChecked "Y;Yes", ticking the box writes "Y".
        if (f->DataType() == ftBoolean) f->AsBoolean(on);
        else f->Text((on ? ValueChecked : ValueUnchecked).section(QLatin1Char(';'), 0, 0));
    };
}


// A missing or null field shows as unchecked. A text field is compared with the entries of both
// lists, ignoring case: with ValueChecked "Y;Yes", a field holding "yes" is checked. A text in
// neither list shows grayed, and one in both counts as checked.
void TDBCheckBox::Load()
{
    loading_ = true;
    TField* f = Field();
    TCheckBoxState s = cbUnchecked;
    if (f && !f->IsNull()) {
        if (f->DataType() == ftBoolean) {
            s = f->AsBoolean() ? cbChecked : cbUnchecked;
        } else {
            const QString t = f->Text();
            auto in = [&t](const QString& list) {
                for (const QString& v : list.split(QLatin1Char(';')))
                    if (t.compare(v, Qt::CaseInsensitive) == 0) return true;
                return false;
            };
            s = in(ValueChecked) ? cbChecked : in(ValueUnchecked) ? cbUnchecked : cbGrayed;
        }
    }
    SetStateSilently(s);
    loading_ = false;
}

void TDBCheckBox::StateChanged()
{
    if (loading_ || !Field()) return;
    // Saved now because entering edit can run Load, which overwrites state_ with the field's
    // value; WriteChoice then puts this copy back before writing.
    const TCheckBoxState wanted = state_;
    WriteChoice(b_, [this] { Load(); }, [this, wanted] { SetStateSilently(wanted); });
}

// ---------------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* owner) : TDataAware(owner)
{
    ShowsFieldAsText(b_, [this] { Load(); }, [this] { return Value(); });
    // The field's text is matched against these values, so changing them can change which button
    // it selects.
    values_.OnChange = [this] { Load(); };
}


// An item without a value of its own stands for its caption: with items Red, Green, Blue and
// values R, G, index 2 gives "Blue". Load applies the same rule when reading, so a written value
// finds its button again.
QString TDBRadioGroup::Value() const
{
    if (itemIndex_ < 0) return QString();
    if (itemIndex_ < values_.Count()) return values_[itemIndex_];
    return items_.Count() > itemIndex_ ? items_[itemIndex_] : QString();
}

void TDBRadioGroup::Load()
{
    loading_ = true;
    int idx = -1;
    if (TField* f = Field(); f && !f->IsNull()) {
        const QString t = f->Text();
        for (int i = 0; i < items_.Count(); ++i) {
            const QString v = i < values_.Count() ? values_[i] : items_[i];
            // The first match wins, ignoring case, so of two items with equal values the later one
            // is not selected by a load. A null or unmatched field leaves no button selected.
            if (v.compare(t, Qt::CaseInsensitive) == 0) { idx = i; break; }
        }
    }
    SetItemIndexSilently(idx);
    loading_ = false;
}

void TDBRadioGroup::Changed()
{
    if (loading_ || !Field()) return;
    const int wanted = itemIndex_;
    WriteChoice(b_, [this] { Load(); }, [this, wanted] { SetItemIndexSilently(wanted); });
}

// ---------------------------------------------------------------- TDBComboBox

TDBComboBox::TDBComboBox(TComponent* owner) : TDataAware(owner)
{
    ShowsFieldAsText(b_, [this] { Load(); }, [this] { return Caption(); });
}


void TDBComboBox::Load()
{
    loading_ = true;
    TField* f = Field();
    TCustomComboBox::Caption(f ? f->Text() : QString());
    loading_ = false;
}

void TDBComboBox::Picked()
{
    if (loading_ || !Field()) return;
    // Taken before the record enters edit, as that can reload the combo with the field's old text.
    const QString wanted = Caption();
    WriteChoice(b_, [this] { Load(); }, [this, wanted] {
        loading_ = true;
        TCustomComboBox::Caption(wanted);
        loading_ = false;
    });
}

void TDBComboBox::DoExit()
{
    // Typed text is noticed here, on leaving, by comparing it with the field. A drop-down list is
    // left out, having no free text; its choices go through Picked.
    if (Field() && !loading_ && Caption() != Field()->Text() && style_ != csDropDownList) {
        const QString typed = Caption();
        if (DataAwareBeginChange(b_)) {
            loading_ = true;
            TCustomComboBox::Caption(typed);
            loading_ = false;
            b_.link.Modified(true);
        }
    }
    b_.link.UpdateRecord();
    TCustomComboBox::DoExit();
}

// ---------------------------------------------------------------- TDBDateEdit

TDBDateEdit::TDBDateEdit(TComponent* owner) : TDataAware(owner)
{
    b_.link.OnDataChange = [this] { Load(); };
    b_.link.OnUpdateData = [this] {
        TField* f = Field();
        if (!f) return;
        // A blank date, which may be just an empty mask, clears the field instead of being parsed.
        if (IsBlank()) f->Clear();
        else f->AsDateTime(StrToDate(Caption().trimmed()));
    };
    ShowsScrollsWhenLooked([this] { return bool(OnChange); });
}


void TDBDateEdit::Load()
{
    b_.link.Shown();
    loading_ = true;
    settingText_ = true;
    TField* f = Field();
    const QString t = f && !f->IsNull() ? DateToStr(f->AsDateTime()) : QString();
    const QString shown = IsMasked() ? typing()->editMask().EditText(t) : t; // an empty date shows the blank mask
    // A box that is already blank is left alone when the date is empty, even if its text differs
    // from the laid-out mask.
    if (lineEdit()->text() != shown && !(t.isEmpty() && IsBlank())) lineEdit()->setText(shown);
    settingText_ = false;
    loading_ = false;
}

void TDBDateEdit::KeyPress(QChar& key)
{
    if (key.isNull() || key.unicode() == 13 || key.unicode() == 27) return;
    // As in TDBEdit, the record must accept an edit before the character may reach the text;
    // clearing key swallows it.
    if (readOnly_ || !DataAwareBeginChange(b_)) key = QChar();
}

void TDBDateEdit::Change()
{
    if (!loading_ && Field() && !TextChangeEdits(b_, EditText(), [this] { Load(); }, [this](const QString& typed) {
            loading_ = true;
            lineEdit()->setText(typed);
            loading_ = false;
        }))
        return;
    TCustomDateEdit::Change();
}

void TDBDateEdit::DoExit()
{
    try {
        TCustomDateEdit::DoExit(); // validates the date first
    } catch (...) {
        throw;
    }
    // Reached only when the base class has accepted the date: an exception from it leaves before
    // the field is written.
    b_.link.UpdateRecord();
}

// ---------------------------------------------------------------- lookup lists

TLookupList::TLookupList() : model_(new QStandardItemModel)
{
    link_.OnActiveChanged = [this] { Reload(); };
    link_.OnDataSetChanged = [this] { Reload(); };
    link_.OnRecordChanged = [this](TField*) { Reload(); };
}

TLookupList::~TLookupList() { delete model_; }

void TLookupList::ListSource(TDataSource* ds)
{
    link_.DataSource(ds);
    Reload();
}

// Rebuilds the list from scratch. Row i of the model and keys_[i] belong to the same record, which
// IndexOfKey, KeyAt and TextAt rely on, so the two must be cleared and filled together.
void TLookupList::Reload()
{
    model_->clear();
    keys_.clear();
    TDataSet* ds = link_.DataSet();
    if (ds && ds->Active() && !KeyField.isEmpty()) {
        // Each name in ListField makes a column: "Code;Name" gives two. Without a ListField the
        // key itself is shown.
        const QStringList names = ListField.isEmpty() ? QStringList{KeyField} : ListField.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        std::vector<TField*> cols;
        for (const QString& n : names) cols.push_back(&ds->FieldByName(n.trimmed()));
        TField& key = ds->FieldByName(KeyField);
        model_->setColumnCount(static_cast<int>(cols.size()));
        // Clearing the model also drops its headers, so the titles are set again at each reload.
        // This emits the signal by which MakeLookupCombo shows the header.
        if (!ListCaptions.isEmpty()) model_->setHorizontalHeaderLabels(ListCaptions);
        // Records count from 1 and rows from 0, so record 1 becomes row 0. The field pointers are
        // fetched once, before the loop, and read record r while peek is alive.
        for (int r = 1; r <= ds->RecordCount(); ++r) {
            TDataSet::TRecordPeek peek(*ds, r);
            keys_.push_back(key.Value());
            QList<QStandardItem*> row;
            for (TField* c : cols) row << new QStandardItem(c->DisplayText());
            model_->appendRow(row);
        }
    }
    // Called for an empty or closed list too, so that the combo drops a selection that no longer
    // has a row.
    if (OnReloaded) OnReloaded();
}

// A null or empty key matches no row, and of duplicate keys the first row wins. The search runs
// through the list, so its cost grows with the number of rows.
int TLookupList::IndexOfKey(const Variant& key) const
{
    if (key.IsNullOrEmpty()) return -1;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return static_cast<int>(i);
    return -1;
}

Variant TLookupList::KeyAt(int row) const
{
    if (row < 0 || row >= RowCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(row));
    return keys_[static_cast<size_t>(row)];
}

QString TLookupList::TextAt(int row, int column) const
{
    // The model gives a null item for a row or column outside it, which becomes an empty text here
    // instead of an error as in KeyAt.
    QStandardItem* it = model_->item(row, column);
    return it ? it->text() : QString();
}

namespace {
// The drop-down list of a look-up shows its rows whole: each column as wide as its widest
// text (of the first rows, so a long list costs no more than a screenful), the last one
// taking what the popup has left, and the popup at least as wide as its columns.
void FitLookupColumns(QComboBox* c)
{
    auto* view = qobject_cast<QTableView*>(c->view());
    if (!view) return;
    QAbstractItemModel* m = view->model();
    const QFontMetrics fm(view->font());
    const int rows = std::min(m->rowCount(), 500);
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 6;
    int total = 0;
    for (int col = 0; col < m->columnCount(); ++col) {
        // A title counts towards the width only when the header is visible. With a margin of 10,
        // columns whose widest texts take 40 and 60 pixels become 50 and 70, a total of 120.
        int w = view->horizontalHeader()->isVisible() ? fm.horizontalAdvance(m->headerData(col, Qt::Horizontal).toString()) : 0;
        for (int row = 0; row < rows; ++row) w = std::max(w, fm.horizontalAdvance(m->index(row, col).data().toString()));
        w += margin;
        view->setColumnWidth(col, w);
        total += w;
    }
    // The frame and a vertical scroll bar are added, so that the bar does not cover part of the
    // last column.
    view->setMinimumWidth(total + 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
}

QComboBox* MakeLookupCombo(TLookupList& list)
{
    auto* c = new QComboBox;
    c->setEditable(false);
    auto* view = new QTableView;
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // Titled columns show their header; the titles come with the list's reload.
    QObject::connect(list.Model(), &QAbstractItemModel::headerDataChanged, view,
                     [view, &list] { view->horizontalHeader()->setVisible(!list.ListCaptions.isEmpty()); });
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setShowGrid(false);
    view->horizontalHeader()->setStretchLastSection(true);
    // The combo does not own the model, which the list deletes, but it does take over the view.
    // The header handler above holds the list by reference, and Qt disconnects it when the view
    // goes.
    c->setModel(list.Model());
    c->setView(view);
    return c;
}
} // namespace

// ---------------------------------------------------------------- TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner) : TDBLookupControl(owner, nullptr)
{
    widget_ = MakeLookupCombo(list_);
    InstallFilter(widget_);
    widget_->setFocusPolicy(Qt::StrongFocus);
    width_ = 145;
    // Clearing the model loses the combo's current row, so the key is shown again after each
    // reload. The shown column is kept in range: index 3 of two columns becomes 1. The inner max
    // keeps the upper bound at 0 for a model without columns, as clamp needs a low bound not above
    // the high one.
    list_.OnReloaded = [this] {
        combo()->setModelColumn(std::clamp(list_.ListFieldIndex, 0, std::max(0, list_.Model()->columnCount() - 1)));
        FitLookupColumns(combo());
        ShowKey();
    };
    // Qt sends activated for a user's choice, not for setCurrentIndex, so ShowKey does not come
    // back here as a pick.
    QObject::connect(combo(), QOverload<int>::of(&QComboBox::activated), [this](int row) {
        if (!loading_) RunGuarded([this, row] { SelectRow(row); });
    });
    // key_ is the control's state and the row follows from it. The field sets the key here, and
    // the handler below writes the key, not the shown text, to the field.
    b_.link.OnDataChange = [this] {
        TField* f = Field();
        key_ = f ? f->Value() : Variant(Null);
        ShowKey();
    };
    b_.link.OnUpdateData = [this] {
        if (TField* f = Field()) f->Value(key_);
    };
}

QComboBox* TDBLookupComboBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }

void TDBLookupComboBox::DataSource(TDataSource* ds) { b_.link.DataSource(ds); }

void TDBLookupComboBox::DataField(const QString& f)
{
    b_.link.FieldName(f);
    // Without a field the previous key stays, so a value given through KeyValue survives.
    if (TField* fl = Field()) key_ = fl->Value();
    ShowKey();
}

// Changes the key and the shown row only; the bound field is not written and the record does not
// enter edit.
void TDBLookupComboBox::KeyValue(const Variant& k)
{
    key_ = k;
    ShowKey();
}

void TDBLookupComboBox::ShowKey()
{
    loading_ = true;
    // A key that is not in the list gives -1, an empty combo, but key_ itself is kept, so the row
    // appears once a reload brings it.
    combo()->setCurrentIndex(list_.IndexOfKey(key_));
    loading_ = false;
}

QString TDBLookupComboBox::Caption() const
{
    const int i = list_.IndexOfKey(key_);
    return i < 0 ? QString() : list_.TextAt(i, list_.ListFieldIndex);
}

void TDBLookupComboBox::SelectRow(int row)
{
    if (readOnly_ || !enabled_) return;
    // A copy is needed: entering edit can run OnDataChange, which sets key_ from the field's old
    // value. The copy is put back before the field is written. If the edit is refused, ShowKey
    // returns to the old row, and neither Click nor OnCloseUp runs.
    const Variant k = list_.KeyAt(row);
    if (Field()) {
        if (!WriteChoice(b_, [this] { ShowKey(); }, [this, &k] { key_ = k; })) return;
    } else {
        key_ = k;
    }
    ShowKey();
    Click();
    if (OnCloseUp) OnCloseUp(this);
}

// ---------------------------------------------------------------- TcxLookupComboBox

TcxCustomLookupComboBox::TcxCustomLookupComboBox(TComponent* owner) : TcxCustomEdit(owner, nullptr)
{
    widget_ = MakeLookupCombo(list_);
    InstallFilter(widget_);
    widget_->setFocusPolicy(Qt::StrongFocus);
    width_ = 145;
    // Same order as in TDBLookupComboBox: the column must be valid before the widths are fitted,
    // and the key is looked up in the new rows last.
    list_.OnReloaded = [this] {
        combo()->setModelColumn(std::clamp(list_.ListFieldIndex, 0, std::max(0, list_.Model()->columnCount() - 1)));
        FitLookupColumns(combo());
        ShowKey();
    };
    QObject::connect(combo(), QOverload<int>::of(&QComboBox::activated), [this](int row) {
        if (!loading_) RunGuarded([this, row] { SelectRow(row); });
    });
}

QComboBox* TcxCustomLookupComboBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }

void TcxCustomLookupComboBox::ShowKey()
{
    loading_ = true;
    combo()->setCurrentIndex(list_.IndexOfKey(key_));
    loading_ = false;
}

void TcxCustomLookupComboBox::EditValue(const Variant& v)
{
    // Setting the same value again does nothing, so ValueChanged is not repeated. Nullness is
    // compared as well, so a change between Null and a value that compares equal to it still
    // counts.
    if (v == key_ && v.IsNull() == key_.IsNull()) return;
    key_ = v;
    ShowKey();
    ValueChanged();
}

QString TcxCustomLookupComboBox::Caption() const
{
    const int i = list_.IndexOfKey(key_);
    return i < 0 ? QString() : list_.TextAt(i, list_.ListFieldIndex);
}

void TcxCustomLookupComboBox::SelectRow(int row)
{
    if (readOnly_ || !enabled_) return;
    // Picking the row already chosen leaves the value alone and raises no ValueChanged, yet Click
    // and OnCloseUp still follow.
    EditValue(list_.KeyAt(row));
    Click();
    if (OnCloseUp) OnCloseUp(this);
}

// ---------------------------------------------------------------- TDBImage

TDBImage::TDBImage(TComponent* owner) : TDataAware(owner)
{
    b_.link.OnDataChange = [this] { Load(); };
}

// Reads the picture from the field's bytes. No OnUpdateData handler is set, so this control does
// not write a picture back. Exceptions not derived from Exception pass through to the caller.
void TDBImage::Load()
{
    TField* f = Field();
    const QByteArray bytes = f && !f->IsNull() ? f->AsBytes() : QByteArray();
    try {
        if (bytes.isEmpty()) Clear();
        else LoadFromBytes(bytes);
    } catch (const Exception&) {
        Clear(); // a blob that is no picture shows nothing, as an empty one
    }
}
