/*
 * Backs the screens' editors with Qt widgets, in two families that follow the same rules. The
 * numeric editors keep a stored number beside the text: entering swaps the formatted text for a
 * plain one, leaving parses it back, checks the range and formats it again. While such an editor
 * has the focus its text is the truth, so value reads parse it. Date editors keep no value of
 * their own and derive it from the text at each read. In the cx family, changes in the widget pass
 * through ValueChanged, which loading_ silences while code updates a widget.
 */
#include "platform/ui/Editors.h"
#include <QtWidgets/QDateTimeEdit>
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TypingLimit.h"
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <cmath>

namespace {
// QString::number writes a point whatever the locale, so the module's separator is put in
// afterwards; 1234.5 with two decimals gives "1234,50" when that is a comma. Negative counts of
// decimals are treated as 0, and no thousand separators are added.
QString FixedText(double v, int decimals)
{
    QString s = QString::number(v, 'f', std::max(0, decimals));
    s.replace(QLatin1Char('.'), DefaultFormatSettings().DecimalSeparator);
    return s;
}

// An empty format falls back to the plain fixed text.
QString DisplayText(double v, int decimals, const QString& fmt)
{
    if (!fmt.isEmpty()) return FormatFloat(fmt, v);
    return FixedText(v, decimals);
}

// Filters one typed character and may rewrite it. It does not look at the position in the text;
// whether the whole is a number is decided later by ParseDisplayNumber.
bool NumberKey(QChar& key, int decimals)
{
    // Control characters such as Backspace must pass, or editing keys would be refused.
    if (key.unicode() < 32) return true;
    if (key == QLatin1Char('.') || key == QLatin1Char(',')) {
        if (decimals == 0) return false;
        // Point and comma both become the configured separator, so either key types a decimal.
        key = DefaultFormatSettings().DecimalSeparator;
        return true;
    }
    return key.isDigit() || key == QLatin1Char('-');
}

// Whether a date text holds no digit at all (the blank mask).
bool BlankDate(const QString& t)
{
    for (QChar c : t)
        if (c.isDigit()) return false;
    return true;
}

} // namespace

// The result must be tested before value is used: blank text leaves value untouched, and a failed
// conversion sets it to 0.
bool ParseDisplayNumber(const QString& text, double& value)
{
    QString s = text.trimmed();
    const QChar dec = DefaultFormatSettings().DecimalSeparator;
    const QChar th = DefaultFormatSettings().ThousandSeparator;
    // Thousand separators go before the decimal one turns into a point: "1.234,56" becomes
    // "1234,56", then "1234.56". In the other order the new point would be removed too and give
    // 123456.
    s.remove(th);
    s.remove(QLatin1Char(' '));
    if (s.isEmpty()) return false;
    s.replace(dec, QLatin1Char('.'));
    bool ok = false;
    value = s.toDouble(&ok);
    return ok;
}

// ---------------------------------------------------------------- date edit

TCustomDateEdit::TCustomDateEdit(TComponent* owner) : TCustomComboEdit(owner)
{
    width_ = 90;
    EditMask(QStringLiteral("!99/99/9999;1;_"));
}

// Judged by digits because the mask's own separators can stay in an otherwise empty text.
bool TCustomDateEdit::IsBlank() const { return BlankDate(Caption()); }

// Gives 0 for a text that is no date as well as for a blank one; DoExit is what tells the two
// apart.
TDateTime TCustomDateEdit::Date() const
{
    if (IsBlank()) return TDateTime(0);
    TDateTime d;
    return TryStrToDate(Caption().trimmed(), d) ? d : TDateTime(0);
}

void TCustomDateEdit::Date(TDateTime d)
{
    Caption(d.Days() == 0 ? QString() : DateToStr(d));
}

// The check comes before the base class's exit handling, so a refused text stops that from
// running. The text is left selected for retyping.
void TCustomDateEdit::DoExit()
{
    if (!IsBlank()) {
        TDateTime d;
        if (!TryStrToDate(Caption().trimmed(), d)) {
            SelectAll();
            throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(Caption().trimmed()));
        }
    }
    TCustomComboEdit::DoExit();
}

// ---------------------------------------------------------------- numeric edit

TRxCustomNumEdit::TRxCustomNumEdit(TComponent* owner) : TCustomComboEdit(owner)
{
    if (QLineEdit* le = lineEdit()) le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Puts the starting value in the box, so a new editor shows a zero rather than blank text.
    ShowValue(false);
}

// value_ is refreshed from the text in DoExit, so during editing the text is read instead;
// unreadable text counts as 0.
double TRxCustomNumEdit::Value() const
{
    if (Focused()) {
        double v = 0;
        return ParseDisplayNumber(Caption(), v) ? v : 0;
    }
    return value_;
}

// Values set by code are not held against the range; DoExit does that check.
void TRxCustomNumEdit::Value(double v)
{
    value_ = v;
    ShowValue(Focused());
}

// Rounds the shown text, not value_ itself.
void TRxCustomNumEdit::DecimalPlaces(int d)
{
    decimals_ = d;
    ShowValue(Focused());
}

void TRxCustomNumEdit::DisplayFormat(const QString& f)
{
    displayFormat_ = f;
    ShowValue(Focused());
}

// With the format ",0.00", comma decimals and point thousands, 1234.5 reads "1.234,50" at rest and
// "1234,50" while editing.
void TRxCustomNumEdit::ShowValue(bool editing)
{
    Caption(editing ? FixedText(value_, decimals_) : DisplayText(value_, decimals_, displayFormat_));
}

void TRxCustomNumEdit::KeyPress(QChar& key)
{
    if (!NumberKey(key, decimals_)) {
        Beep();
        // A null character cancels the keystroke.
        key = QChar();
    }
}

void TRxCustomNumEdit::DoEnter()
{
    ShowValue(true);
    TCustomComboEdit::DoEnter();
}

void TRxCustomNumEdit::DoExit()
{
    double v = 0;
    value_ = ParseDisplayNumber(Caption(), v) ? v : 0;
    // Both limits at 0 mean no range. With 0 and 100, 150 is refused; with 0 and 0 it is accepted.
    if ((min_ != 0 || max_ != 0) && (value_ < min_ || value_ > max_)) {
        SelectAll();
        throw EConvertError(QStringLiteral("Value must be between %1 and %2").arg(FloatToStr(min_), FloatToStr(max_)));
    }
    // Formatting waits until the text is parsed, since a display format may add characters the
    // parser would reject.
    ShowValue(false);
    TCustomComboEdit::DoExit();
}

// ---------------------------------------------------------------- cx editors

void TcxCustomEdit::ValueChanged()
{
    if (loading_) return;
    // Both events share one guarded call, so an exception in OnChange keeps OnEditValueChanged
    // from running.
    RunGuarded([this] {
        if (OnChange) OnChange(this);
        if (OnEditValueChanged) OnEditValueChanged(this);
    });
}

TcxCustomTimeEdit::TcxCustomTimeEdit(TComponent* owner) : TcxCustomEdit(owner, new QTimeEdit)
{
    width_ = 121;
    height_ = 21;
    auto* t = static_cast<QTimeEdit*>(widget_.data());
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    t->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(t, &QTimeEdit::timeChanged, [this](const QTime&) { ValueChanged(); });
}

void TcxCustomTimeEdit::TimeFormat(TcxTimeEditTimeFormat f)
{
    timeFormat_ = f;
    static_cast<QTimeEdit*>(widget_.data())
        ->setDisplayFormat(f == tfHour ? QStringLiteral("HH") : f == tfHourMin ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}

TDateTime TcxCustomTimeEdit::Time() const
{
    const QTime t = static_cast<QTimeEdit*>(widget_.data())->time();
    return EncodeTime(t.hour(), t.minute(), t.second(), 0);
}

void TcxCustomTimeEdit::Time(TDateTime d)
{
    // Rounds to whole seconds, as a day fraction is rarely exact: 0.5 gives 43200, noon. A
    // fraction such as 0.999999 rounds up to 86400, which the remainder turns into 0, midnight.
    const int secs = static_cast<int>(std::lround(d.TimePart() * 86400.0)) % 86400;
    static_cast<QTimeEdit*>(widget_.data())->setTime(QTime(0, 0).addSecs(secs));
}

// An empty value shows midnight; this editor has no empty state.
void TcxCustomTimeEdit::EditValue(const Variant& v) { Time(v.IsNullOrEmpty() ? TDateTime(0.0) : v.ToDateTime()); }

void TcxCustomTimeEdit::ReadOnly(bool r)
{
    TcxCustomEdit::ReadOnly(r);
    static_cast<QTimeEdit*>(widget_.data())->setReadOnly(r);
}

TcxCustomTextEdit::TcxCustomTextEdit(TComponent* owner) : TcxCustomEdit(owner, new TypingLineEdit)
{
    width_ = 121;
    widget_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(lineEdit(), &QLineEdit::textChanged, [this] { ValueChanged(); });
}

// The casts to QLineEdit and TypingLineEdit rely on the constructor having created a
// TypingLineEdit.
QLineEdit* TcxCustomTextEdit::lineEdit() const { return static_cast<QLineEdit*>(widget_.data()); }

QString TcxCustomTextEdit::Caption() const { return static_cast<TypingLineEdit*>(lineEdit())->storedText(); }

// Takes the stored form of the text and, under a mask, converts it to the shown form; the reading
// Caption goes the other way.
void TcxCustomTextEdit::Caption(const QString& c)
{
    auto* le = static_cast<TypingLineEdit*>(lineEdit());
    const QString shown = le->isMasked() ? le->editMask().EditText(c) : c;
    // Setting an equal text again would still move the cursor and drop the selection and undo
    // history.
    if (le->text() != shown) le->setText(shown);
}

// An empty text is reported as Null, not as an empty string.
Variant TcxCustomTextEdit::EditValue() const
{
    const QString t = Caption();
    return t.isEmpty() ? Variant(Null) : Variant(t);
}

void TcxCustomTextEdit::EditValue(const Variant& v) { Caption(VarToStr(v)); }

void TcxCustomTextEdit::ReadOnly(bool r)
{
    readOnly_ = r;
    lineEdit()->setReadOnly(r);
}

void TcxCustomTextEdit::MaxLength(int m) { SetTypingLimit(lineEdit(), m); }
void TcxCustomTextEdit::SelectAll() { lineEdit()->selectAll(); }

// Changes the case of typed characters; text set through Caption keeps its own.
void TcxCustomTextEdit::KeyPress(QChar& key)
{
    if (key.unicode() < 32) return;
    if (charCase_ == ecUpperCase) key = key.toUpper();
    else if (charCase_ == ecLowerCase) key = key.toLower();
}

void TcxCustomMaskEdit::EditMask(const QString& m)
{
    // A new mask shows the same value in its own places: no change of the value.
    const bool was = loading_;
    loading_ = true;
    static_cast<TypingLineEdit*>(lineEdit())->setEditMask(m);
    // Restores the earlier state instead of false, so a call made during a wider load does not end
    // that load's silence.
    loading_ = was;
}

TcxCustomDateEdit::TcxCustomDateEdit(TComponent* owner) : TcxCustomMaskEdit(owner)
{
    width_ = 90;
    EditMask(QStringLiteral("!99/99/9999;1;_"));
}

TDateTime TcxCustomDateEdit::Date() const
{
    TDateTime d;
    if (BlankDate(Caption())) return TDateTime(0);
    return TryStrToDate(Caption().trimmed(), d) ? d : TDateTime(0);
}

void TcxCustomDateEdit::Date(TDateTime d) { Caption(d.Days() == 0 ? QString() : DateToStr(d)); }

// Goes through Date(), so a text that is no date reads as Null too.
Variant TcxCustomDateEdit::EditValue() const
{
    const TDateTime d = Date();
    return d.Days() == 0 ? Variant(Null) : Variant(d);
}

void TcxCustomDateEdit::EditValue(const Variant& v) { Date(v.IsNullOrEmpty() ? TDateTime(0) : v.ToDateTime()); }

// Same rule as TCustomDateEdit::DoExit: blank passes, an invalid date raises before the base class
// runs.
void TcxCustomDateEdit::DoExit()
{
    if (!BlankDate(Caption())) {
        TDateTime d;
        if (!TryStrToDate(Caption().trimmed(), d)) {
            SelectAll();
            throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(Caption().trimmed()));
        }
    }
    TcxCustomMaskEdit::DoExit();
}

TcxCustomNumberEdit::TcxCustomNumberEdit(TComponent* owner) : TcxCustomMaskEdit(owner)
{
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Show(false);
}

double TcxCustomNumberEdit::Value() const
{
    if (Focused()) {
        double v = 0;
        return ParseDisplayNumber(Caption(), v) ? v : 0;
    }
    return value_;
}

void TcxCustomNumberEdit::Value(double v)
{
    value_ = v;
    // Any number set here ends the empty state, 0 included; Null is set through EditValue.
    empty_ = false;
    Show(Focused());
}

Variant TcxCustomNumberEdit::EditValue() const
{
    if (Focused()) {
        double v = 0;
        return ParseDisplayNumber(Caption(), v) ? Variant(v) : Variant(Null);
    }
    return empty_ ? Variant(Null) : Variant(value_);
}

// Value() reads 0 for an empty editor, while EditValue() still tells it from a real zero.
void TcxCustomNumberEdit::EditValue(const Variant& v)
{
    empty_ = v.IsNullOrEmpty();
    value_ = empty_ ? 0 : v.ToDouble();
    Show(Focused());
}

void TcxCustomNumberEdit::DecimalPlaces(int d)
{
    decimals_ = d;
    Show(Focused());
}

void TcxCustomNumberEdit::DisplayFormat(const QString& f)
{
    displayFormat_ = f;
    Show(Focused());
}

void TcxCustomNumberEdit::Show(bool editing)
{
    if (empty_) Caption(QString());
    else Caption(editing ? FixedText(value_, decimals_) : DisplayText(value_, decimals_, displayFormat_));
}

void TcxCustomNumberEdit::KeyPress(QChar& key)
{
    if (!NumberKey(key, decimals_)) {
        Beep();
        key = QChar();
    }
}

void TcxCustomNumberEdit::DoEnter()
{
    Show(true);
    TcxCustomMaskEdit::DoEnter();
}

// Unlike the older numeric edit, blank or unreadable text becomes Null here and skips the range
// check. With a range of 1 to 10, blank is accepted but a typed 0 raises.
void TcxCustomNumberEdit::DoExit()
{
    double v = 0;
    empty_ = !ParseDisplayNumber(Caption(), v);
    value_ = empty_ ? 0 : v;
    if (!empty_ && (min_ != 0 || max_ != 0) && (value_ < min_ || value_ > max_)) {
        SelectAll();
        throw EConvertError(QStringLiteral("Value must be between %1 and %2").arg(FloatToStr(min_), FloatToStr(max_)));
    }
    Show(false);
    TcxCustomMaskEdit::DoExit();
}

TcxCustomSpinEdit::TcxCustomSpinEdit(TComponent* owner) : TcxCustomNumberEdit(owner)
{
    decimals_ = 0;
    // The base constructor has already written the value with two decimals, so it is shown again
    // without them.
    Show(false);
}

// Starts from the typed text while focused. From 9 with an increment of 5 and a range of 0 to 10,
// one step gives 14, held to 10. std::clamp requires min_ not to exceed max_.
void TcxCustomSpinEdit::Step(int times)
{
    double v = Value() + increment_ * times;
    if (min_ != 0 || max_ != 0) v = std::clamp(v, min_, max_);
    Value(v);
}

bool TcxCustomSpinEdit::WidgetEvent(QObject* watched, QEvent* e)
{
    if (watched == widget_ && e->type() == QEvent::KeyPress && !readOnly_) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            Step(k == Qt::Key_Up ? 1 : -1);
            // Reports the key as handled, so it goes no further.
            return true;
        }
    }
    return TcxCustomNumberEdit::WidgetEvent(watched, e);
}

TcxCustomCheckBox::TcxCustomCheckBox(TComponent* owner) : TcxCustomEdit(owner, new QCheckBox)
{
    width_ = 97;
    height_ = 17;
    QObject::connect(box(), &QCheckBox::toggled, [this](bool on) {
        if (loading_) return;
        // The widget has already flipped when this runs, so a read-only box is put back to
        // checked_; loading_ stops the nested toggled signal from counting as a change.
        if (readOnly_) {
            loading_ = true;
            box()->setChecked(checked_);
            loading_ = false;
            return;
        }
        // Stored before the events run, so their handlers read the new state.
        checked_ = on;
        ValueChanged();
        RunGuarded([this] { Click(); });
    });
}

QCheckBox* TcxCustomCheckBox::box() const { return static_cast<QCheckBox*>(widget_.data()); }

void TcxCustomCheckBox::Caption(const QString& c)
{
    caption_ = c;
    box()->setText(c);
}

// The widget is updated silently and the change is reported once by hand, after loading_ is
// cleared, as ValueChanged returns early while it is set. Click is not run.
void TcxCustomCheckBox::Checked(bool c)
{
    if (c == checked_) return;
    checked_ = c;
    loading_ = true;
    box()->setChecked(c);
    loading_ = false;
    ValueChanged();
}

// Null, or a value other than ValueChecked, clears the box.
void TcxCustomCheckBox::EditValue(const Variant& v) { Checked(!v.IsNullOrEmpty() && v == ValueChecked); }

// Stands for a user's click: ignored when disabled or read-only, otherwise the change events come
// first and then Click.
void TcxCustomCheckBox::Toggle()
{
    if (!enabled_ || readOnly_) return;
    Checked(!checked_);
    Click();
}

TcxCustomComboBox::TcxCustomComboBox(TComponent* owner) : TcxCustomEdit(owner, new QComboBox)
{
    width_ = 145;
    combo()->setEditable(true);
    // Otherwise Enter would add the typed text to the widget's list, which would then differ from
    // items_.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    // Refills the widget when the strings change. The text of an editable combo survives, but the
    // selected index is dropped.
    items_.OnChange = [this] {
        loading_ = true;
        const QString t = combo()->currentText();
        combo()->clear();
        combo()->addItems(items_.List());
        // Qt selects the first entry when an empty combo is filled; this undoes it.
        combo()->setCurrentIndex(-1);
        if (combo()->isEditable()) combo()->setEditText(t);
        loading_ = false;
    };
    QObject::connect(combo(), &QComboBox::currentTextChanged, [this] { ValueChanged(); });
    // A choice in the drop-down list closes it.
    QObject::connect(combo(), QOverload<int>::of(&QComboBox::activated), [this](int) {
        // Qt emits activated for the user's choices, not for an index set by code, which is why
        // SelectItem calls OnCloseUp itself.
        if (!loading_ && OnCloseUp) RunGuarded([this] { OnCloseUp(this); });
    });
}

QComboBox* TcxCustomComboBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }
int TcxCustomComboBox::ItemIndex() const { return combo()->currentIndex(); }

// -1 is allowed and means no selection.
void TcxCustomComboBox::ItemIndex(int i)
{
    if (i < -1 || i >= combo()->count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    combo()->setCurrentIndex(i);
}

void TcxCustomComboBox::SelectItem(int i)
{
    ItemIndex(i);
    Click();
    if (OnCloseUp) OnCloseUp(this);
}

QString TcxCustomComboBox::Caption() const { return combo()->currentText(); }

void TcxCustomComboBox::Caption(const QString& c)
{
    // MatchFixedString ignores case, so "abc" selects an item "ABC"; an editable combo then still
    // shows "abc". Without a match the index becomes -1.
    const int i = combo()->findText(c, Qt::MatchFixedString);
    combo()->setCurrentIndex(i);
    if (combo()->isEditable()) combo()->setEditText(c);
}

Variant TcxCustomComboBox::EditValue() const
{
    const QString t = Caption();
    return t.isEmpty() ? Variant(Null) : Variant(t);
}

void TcxCustomComboBox::EditValue(const Variant& v) { Caption(VarToStr(v)); }

void TcxCustomComboBox::DropDownListStyle(bool list) { combo()->setEditable(!list); }

TcxCustomMemo::TcxCustomMemo(TComponent* owner) : TcxCustomEdit(owner, new QPlainTextEdit)
{
    width_ = 185;
    height_ = 89;
    auto* m = static_cast<QPlainTextEdit*>(widget_.data());
    m->setTabChangesFocus(true);
    // Text and lines_ mirror each other, and syncing_ stops one side's update from bouncing back.
    // It is cleared before ValueChanged, so a handler that edits the lines still reaches the
    // widget.
    QObject::connect(m, &QPlainTextEdit::textChanged, [this, m] {
        if (syncing_) return;
        syncing_ = true;
        lines_.Text(m->toPlainText());
        syncing_ = false;
        ValueChanged();
    });
    lines_.OnChange = [this, m] {
        if (syncing_) return;
        syncing_ = true;
        m->setPlainText(lines_.List().join(QLatin1Char('\n')));
        syncing_ = false;
        ValueChanged();
    };
}

// Assigning lines_ fires its OnChange, which fills the widget.
void TcxCustomMemo::Caption(const QString& c) { lines_.Text(c); }

// ---------------------------------------------------------------- cx radio group

void TcxRadioGroup::AddItem(const QString& caption, const Variant& value)
{
    // Realigns the values with the captions first. If two captions were added straight to Items(),
    // two blank values are inserted and the new one lands at index 2, beside its caption.
    values_.resize(static_cast<size_t>(Items().Count()));
    values_.push_back(value);
    Items().Add(caption);
}

// Out-of-range indexes give Null, including the -1 of an unset group.
Variant TcxRadioGroup::ItemValue(int i) const
{
    if (i < 0 || i >= static_cast<int>(values_.size())) return Null;
    return values_[static_cast<size_t>(i)];
}

Variant TcxRadioGroup::EditValue() const { return ItemValue(ItemIndex()); }

// Compares as text, so the number 1 finds an item whose value is "1". Null matches nothing, even
// an item without a value.
void TcxRadioGroup::EditValue(const Variant& v)
{
    for (size_t i = 0; i < values_.size(); ++i)
        if (!v.IsNullOrEmpty() && values_[i].ToString() == v.ToString()) {
            ItemIndex(static_cast<int>(i));
            return;
        }
    ItemIndex(-1);
}
