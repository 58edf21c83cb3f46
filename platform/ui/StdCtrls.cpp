/*
 * Implements the standard controls (labels, buttons, edits, memos, check boxes, radio groups,
 * combo and list boxes) as objects that hold a Qt widget in widget_ and keep their own state
 * beside it. Qt signals arrive in lambdas that run the control's handlers through RunGuarded;
 * setters called by code push values out to the widget. Flags such as syncing_, settingText_ and
 * quiet_ are raised around those pushes, so that the signal they cause is not taken for the user's
 * doing. Masked edits go another way: TypingLineEdit handles the keys itself and lets its
 * TEditMask place the characters. Controls with an item list refill the widget from
 * items_.OnChange, so entries are changed in items_ and not in the widget.
 */
#include "platform/ui/StdCtrls.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TypingLimit.h"
#include <QtCore/QPointer>
#include <algorithm>
#include <QtGui/QValidator>
#include <QtCore/QEvent>
#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolButton>
#include <QtGui/QPainter>

namespace {
// The list of an owner-drawn combo: each item goes through the combo's OnDrawItem.
class StdCtrlsOwnerDrawDelegate : public QStyledItemDelegate {
public:
    StdCtrlsOwnerDrawDelegate(TCustomComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), combo_(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!combo_->OnDrawItem) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The states are bits and can occur together, for instance selected and focused.
        TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected) state |= odSelected;
        if (option.state & QStyle::State_HasFocus) state |= odFocused;
        if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
        combo_->DrawItem(index.row(), *painter, option.rect, state);
    }

private:
    // Borrowed. Style() makes the combo's widget the delegate's parent, so Qt deletes the delegate
    // with that widget.
    TCustomComboBox* combo_;
};
} // namespace

// Drops the marks of the hot keys: "&Ajuda" gives "Ajuda" and "A&&B" gives "A&B". A single '&' at
// the end is dropped as well.
QString StripHotKey(const QString& caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) { out += QLatin1Char('&'); ++i; }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// ---------------------------------------------------------------- labels

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner, new QLabel)
{
    widget_->setFocusPolicy(Qt::NoFocus);
    height_ = 13;
}

QLabel* TCustomLabel::label() const { return static_cast<QLabel*>(widget_.data()); }

void TCustomLabel::Caption(const QString& c)
{
    caption_ = c;
    if (!label()) return;
    // The label shows the text without hot-key marks; caption_ keeps them.
    label()->setText(StripHotKey(c));
    FitCaption();
}

void TCustomLabel::FitCaption()
{
    // An aligned label keeps its bounds. Otherwise the width follows the text both ways, but the
    // height only grows: with a height of 13, a hint of 16 gives 16 and a hint of 10 leaves 13.
    if (autoSize_ && align_ == alNone && label()) {
        const QSize s = label()->sizeHint();
        SetBounds(left_, top_, s.width(), std::max(height_, s.height()));
    }
}

void TCustomLabel::ApplyStyle()
{
    TGraphicControl::ApplyStyle();
    // A bold or larger caption set after the text takes the room it needs.
    if (!caption_.isEmpty()) FitCaption();
}

void TCustomLabel::Alignment(TAlignment a)
{
    alignment_ = a;
    if (label())
        label()->setAlignment((a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft)
                              | Qt::AlignVCenter);
}

void TCustomLabel::WordWrap(bool w)
{
    if (label()) label()->setWordWrap(w);
}

void TCustomLabel::Notification(TComponent* c, bool removing)
{
    TGraphicControl::Notification(c, removing);
    // The pointer is borrowed, so it is cleared when the control it names goes away.
    if (removing && c == focusControl_) focusControl_ = nullptr;
}

// ---------------------------------------------------------------- buttons

TButton::TButton(TComponent* owner) : TButton(owner, new QPushButton) {}

// Takes a ready-made widget, so a derived button can bring its own. Wire and Caption cast it to
// QAbstractButton and do nothing for a widget of another kind.
TButton::TButton(TComponent* owner, QWidget* w) : TButtonControl(owner, w)
{
    width_ = 75;
    height_ = 25;
    widget_->setFocusPolicy(Qt::StrongFocus);
    Wire();
}

void TButton::Wire()
{
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data()))
        QObject::connect(b, &QAbstractButton::clicked, [this] { RunGuarded([this] { Click(); }); });
}

void TButton::Caption(const QString& c)
{
    caption_ = c;
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) b->setText(c);
}

void TButton::Click()
{
    if (!enabled_) return;
    // The form gets its result before the base class's Click runs, so code called from there sees
    // it and can still change it.
    if (TForm* f = ParentForm(); f && modalResult_ != mrNone) f->ModalResult(modalResult_);
    TButtonControl::Click();
}

void TBitBtn::Kind(TBitBtnKind k)
{
    kind_ = k;
    struct K { TBitBtnKind k; const char* caption; TModalResult r; };
    static const K kinds[] = {
        {bkOK, "OK", mrOk}, {bkCancel, "Cancelar", mrCancel}, {bkHelp, "&Ajuda", mrNone},
        {bkYes, "&Sim", mrYes}, {bkNo, "&Não", mrNo}, {bkClose, "&Fechar", mrNone},
        {bkAbort, "Abortar", mrAbort}, {bkRetry, "&Repetir", mrRetry}, {bkIgnore, "&Ignorar", mrIgnore},
        {bkAll, "&Todos", mrAll},
    };
    // A kind that is not in the table leaves the caption and the modal result as they are. Entries
    // with mrNone make Click leave the form's result alone.
    for (const K& x : kinds)
        if (x.k == k) {
            Caption(QString::fromUtf8(x.caption));
            modalResult_ = x.r;
        }
    if (k == bkOK) default_ = true;
    if (k == bkCancel) cancel_ = true;
}

void TBitBtn::Glyph(const QString& file)
{
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) b->setIcon(QIcon(file));
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner, new QToolButton)
{
    auto* b = static_cast<QToolButton*>(widget_.data());
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    width_ = 23;
    height_ = 22;
    // Buttons of one group on one parent are exclusive; without AllowAllUp one stays down.
    QObject::connect(b, &QToolButton::toggled, [this](bool on) {
        // Runs for the user's press. Pressing a button sends it through Down(true), which raises
        // the others of the group. Releasing the one that is down checks it again unless
        // allowAllUp_ is set; that fires this handler once more with on = true and ends in
        // Down(true) too.
        if (groupIndex_ == 0 || syncing_) return;
        if (on) Down(true);
        else if (!allowAllUp_) static_cast<QToolButton*>(widget_.data())->setChecked(true);
    });
}

void TSpeedButton::Caption(const QString& c)
{
    caption_ = c;
    static_cast<QToolButton*>(widget_.data())->setText(c);
}

void TSpeedButton::Flat(bool f) { static_cast<QToolButton*>(widget_.data())->setAutoRaise(f); }

bool TSpeedButton::Down() const { return static_cast<QToolButton*>(widget_.data())->isChecked(); }

void TSpeedButton::Down(bool d)
{
    auto* b = static_cast<QToolButton*>(widget_.data());
    // Qt ignores setChecked on a button that is not checkable, and a button without a group is not
    // checkable until now.
    b->setCheckable(true);
    // Our own change must not come back through the toggled handler.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    b->setChecked(d);
    // Put back to its earlier value rather than to false, so a call made while the flag was
    // already up does not lower it for the outer caller.
    syncing_ = wasSyncing;
    // Buttons of one group on one parent are exclusive.
    if (d && groupIndex_ != 0 && parent_) {
        for (int i = 0; i < parent_->ControlCount(); ++i)
            if (auto* s = dynamic_cast<TSpeedButton*>(parent_->Controls(i)); s && s != this && s->groupIndex_ == groupIndex_) {
                // The sibling's own flag is needed: without it, its toggled handler would see a
                // release and check it again.
                s->syncing_ = true;
                static_cast<QToolButton*>(s->widget_.data())->setChecked(false);
                s->syncing_ = false;
            }
    }
}

// Group 0 means no group, and such a button springs back after a click.
void TSpeedButton::GroupIndex(int g)
{
    groupIndex_ = g;
    static_cast<QToolButton*>(widget_.data())->setCheckable(g != 0);
}

void TSpeedButton::Layout(TButtonLayout l)
{
    static_cast<QToolButton*>(widget_.data())->setToolButtonStyle(l == blGlyphTop || l == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                                                        : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::Glyph(const QString& file) { static_cast<QToolButton*>(widget_.data())->setIcon(QIcon(file)); }

// ---------------------------------------------------------------- typing limit

namespace {

// Limits what the user adds, whereas QLineEdit's maxLength would also cut a text set by code. It
// wraps the validator the edit had before and passes the shortened input on to it.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(TypingLineEdit* le, const QValidator* inner) : QValidator(le), le_(le), inner_(inner) {}
    int limit = 0;

    State validate(QString& input, int& pos) const override
    {
        // The length of the text that the current user event leaves standing, set in
        // TypingLineEdit::event. A negative base switches the limit off.
        const int base = le_->inputBase();
        if (limit > 0 && base >= 0 && le_->inputMask().isEmpty() && input.size() > limit) {
            // Only what this input adds is held to the limit: a longer text the program put in may
            // still be shortened or edited, never grown.
            const int added = int(input.size()) - base;
            if (added > 0) {
                // With limit 5 and "abcd" in the box, pasting "xyz" at the end gives 7 characters:
                // base 4, added 3, keep 1, cut 2. The two characters before the cursor go, which
                // leaves "abcdx" with pos 5.
                const int keep = std::max(0, limit - base);
                if (keep == 0) return Invalid; // nothing fits: the edit stays as it was
                const int cut = std::min(added - keep, pos);
                input.remove(pos - cut, cut);
                pos -= cut;
            }
        }
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }

    void fixup(QString& input) const override
    {
        if (inner_) inner_->fixup(input);
    }

private:
    TypingLineEdit* le_;
    // Not owned, and it may be deleted while this wrapper lives. The pointer then turns null and
    // the limit alone decides.
    QPointer<const QValidator> inner_;
};

} // namespace

void TypingLineEdit::setEditMask(const QString& m)
{
    // From one mask to another the typed characters keep their order (a plate typed with
    // the blank after its letters lands in a mask without it); to no mask, the value.
    QString value = storedText();
    const bool was = isMasked();
    if (was && !m.isEmpty()) {
        // Reads the places one by one instead of using the stored value. With '_' as the blank,
        // "AB_1" becomes "AB 1", so the gap survives, while the blanks at the end of "12__" are
        // dropped.
        value.clear();
        for (int k = 0; k < mask_.Length() && k < text().size(); ++k)
            if (!mask_.IsLiteral(k)) value += text()[k] == mask_.Blank() ? QChar(QLatin1Char(' ')) : text()[k];
        while (!value.isEmpty() && value.back() == QLatin1Char(' ')) value.chop(1);
    }
    // Replaced only now, because the lines above read the text through the old mask.
    mask_ = TEditMask(m);
    // Qt's own input mask stays empty; it would compete with this one for the same characters.
    setInputMask(QString());
    // The signal is connected once, however often the mask changes.
    if (!watching_) {
        // A text put in by code leaves the cursor at the first place, as a Windows edit
        // does, not at the end, where no key would go.
        watching_ = true;
        QObject::connect(this, &QLineEdit::textChanged, this, [this] {
            if (isMasked() && !putting_) setCursorPosition(mask_.NextSlot(0));
        });
    }
    // When there was no mask and none comes, the text is not touched.
    if (isMasked()) setText(mask_.EditText(value));
    else if (was) setText(value);
}

QString TypingLineEdit::storedText() const { return isMasked() ? mask_.Stored(text()) : text(); }

void TypingLineEdit::setStoredText(const QString& value) { setText(isMasked() ? mask_.EditText(value) : value); }

// Puts a masked text and the cursor in together. While putting_ is up, the textChanged handler
// leaves the cursor alone; otherwise typing would jump back to the first place after each
// character.
void TypingLineEdit::maskPut(const QString& t, int cursor)
{
    putting_ = true;
    if (t != text()) setText(t);
    putting_ = false;
    setCursorPosition(std::clamp(cursor, 0, mask_.Length()));
}

// Blanks the places from "from" up to, but not including, "to"; literals stay and nothing shifts.
// With '_' as the blank, opening 1 to 4 in "12/34/2026" gives "1_/_4/2026". The cursor ends at
// "from".
void TypingLineEdit::maskOpen(int from, int to)
{
    // The places are indexes into the text, so a text whose length is not the mask's is first
    // rebuilt from its stored value.
    QString t = text().size() == mask_.Length() ? text() : mask_.EditText(storedText());
    for (int k = std::max(from, 0); k < std::min(to, mask_.Length()); ++k)
        if (!mask_.IsLiteral(k)) t[k] = mask_.Blank();
    maskPut(t, from);
}

// Each character goes to the place at the cursor, the literals before it skipped; a place
// that does not take it refuses it, unless it is the literal just passed (taken as it
// stands) or the literal that follows (the cursor then moves past it). What is selected is
// opened first.
void TypingLineEdit::maskType(const QString& chars)
{
    if (hasSelectedText()) {
        const int start = selectionStart();
        maskOpen(start, start + int(selectedText().size()));
    }
    QString t = text().size() == mask_.Length() ? text() : mask_.EditText(storedText());
    // Read after maskOpen, which has moved the cursor to the start of the former selection.
    int pos = cursorPosition();
    for (const QChar ch : chars) {
        const int p = mask_.NextSlot(pos);
        // What Accept returns goes into the text, not the typed character itself. A null character
        // means the place refuses it.
        const QChar kept = mask_.Accept(p, ch);
        if (!kept.isNull()) {
            t[p] = kept;
            pos = mask_.NextSlot(p + 1);
            continue;
        }
        // The literal the cursor has just passed, typed as well ("30/12/2026", "ABC 1D23"),
        // is taken as it stands.
        if (p > 0 && p <= mask_.Length() && mask_.IsLiteral(p - 1) && mask_.Literal(p - 1) == ch) continue;
        // Looks for the next literal ahead. In a date box with the cursor at place 1, typing '/'
        // finds the literal at place 2 and goes on at place 3, leaving place 1 open.
        int q = p;
        while (q < mask_.Length() && !mask_.IsLiteral(q)) ++q;
        if (q < mask_.Length() && mask_.Literal(q) == ch) {
            pos = mask_.NextSlot(q + 1);
            continue;
        }
        // A refused character is left out and the position stays; the characters after it are
        // still tried.
        Beep();
    }
    // The whole string goes in with one setText, so a paste does not raise a change per character.
    maskPut(t, pos);
}

// Returns true when the key has been dealt with here, even if it changed nothing, such as Cut
// without a selection. False hands the key to QLineEdit, which still moves the cursor and copies.
bool TypingLineEdit::maskKey(QKeyEvent* ke)
{
    if (ke->matches(QKeySequence::Paste)) {
        QString clip = QApplication::clipboard()->text();
        // A copied line often brings its line end along, which would otherwise be tried as typed
        // characters.
        clip.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        maskType(clip);
        return true;
    }
    if (ke->matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            copy();
            const int start = selectionStart();
            maskOpen(start, start + int(selectedText().size()));
        }
        return true;
    }
    switch (ke->key()) {
    case Qt::Key_Backspace:
        if (hasSelectedText()) {
            const int start = selectionStart();
            maskOpen(start, start + int(selectedText().size()));
        } else if (const int p = mask_.PreviousSlot(cursorPosition()); p >= 0) {
            // Backspace empties the place before the cursor and steps back onto it, past literals.
            // The characters to the right keep their places.
            maskOpen(p, p + 1);
        }
        return true;
    case Qt::Key_Delete:
        if (hasSelectedText()) {
            const int start = selectionStart();
            maskOpen(start, start + int(selectedText().size()));
        } else if (const int p = mask_.NextSlot(cursorPosition()); p < mask_.Length()) {
            // Delete empties the first place at or after the cursor, and the cursor rests there.
            maskOpen(p, p + 1);
        }
        return true;
    default: break;
    }
    // Key combinations are commands, not text, and go on to Qt.
    if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = ke->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return false;
    maskType(t);
    return true;
}

// Sends the keys of a masked box to maskKey, and for the other input notes how much text stands
// before QLineEdit works on it. A read-only box takes the ordinary path even with a mask.
bool TypingLineEdit::event(QEvent* e)
{
    if (isMasked() && !isReadOnly()) {
        // The mask places what is typed; Qt's own insertion would shift the places.
        if (e->type() == QEvent::KeyPress && maskKey(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        // Composed and dropped text would bypass the mask. Returning true keeps the event from
        // QLineEdit, and ignore() marks it as not accepted.
        if (e->type() == QEvent::InputMethod || e->type() == QEvent::Drop) {
            e->ignore();
            return true;
        }
        // A mouse click is left out because it chooses the cursor position itself.
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) {
            // Entered without a selection, the cursor waits at the first place still open.
            const bool handled = QLineEdit::event(e);
            if (!hasSelectedText()) {
                int p = mask_.NextSlot(0);
                while (p < mask_.Length() && text().size() == mask_.Length() && text()[p] != mask_.Blank()) p = mask_.NextSlot(p + 1);
                // When all places are filled, the cursor goes to the first one.
                setCursorPosition(p < mask_.Length() ? p : mask_.NextSlot(0));
            }
            return handled;
        }
    }
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const int outer = inputBase_;
        // Selected text will be replaced, so it does not count: "abcdef" with "cd" selected gives
        // a base of 4.
        inputBase_ = int(text().size() - selectedText().size());
        // Puts the earlier base back on the way out, also after an exception, and keeps an event
        // handled inside another from wiping the outer one's base.
        struct Restore {
            int& v;
            int old;
            ~Restore() { v = old; }
        } restore{inputBase_, outer};
        return QLineEdit::event(e);
    }
    default:
        return QLineEdit::event(e);
    }
}

// Sets how many characters the user may type; zero or less means no limit. A TypingLineEdit gets
// the validator, a plain QLineEdit its maxLength, where 32767 is Qt's default and stands for no
// limit.
void SetTypingLimit(QLineEdit* le, int limit)
{
    if (!le) return;
    auto* typing = dynamic_cast<TypingLineEdit*>(le);
    if (!typing) {
        le->setMaxLength(limit > 0 ? limit : 32767);
        return;
    }
    if (le->maxLength() != 32767) le->setMaxLength(32767); // setting it again would lose the selection
    auto* v = dynamic_cast<TypingLimitValidator*>(const_cast<QValidator*>(le->validator()));
    if (!v) {
        // Made once per edit, around the validator found there. Later calls find the wrapper and
        // only change its number, so wrappers do not pile up.
        v = new TypingLimitValidator(typing, le->validator());
        le->setValidator(v);
    }
    v->limit = limit > 0 ? limit : 0;
}

int TypingLimit(const QLineEdit* le)
{
    if (!le) return 0;
    if (auto* v = dynamic_cast<const TypingLimitValidator*>(le->validator())) return v->limit;
    return le->maxLength() == 32767 ? 0 : le->maxLength();
}

// ---------------------------------------------------------------- edits

TCustomEdit::TCustomEdit(TComponent* owner) : TCustomEdit(owner, new TypingLineEdit) {}

TCustomEdit::TCustomEdit(TComponent* owner, QWidget* w) : TWinControl(owner, w)
{
    width_ = 121;
    height_ = 21;
    widget_->setFocusPolicy(Qt::StrongFocus);
    // A derived control may bring a widget that is no line edit, as the memo does. The cast is
    // then null and nothing is wired.
    WireLineEdit(qobject_cast<QLineEdit*>(w));
}

void TCustomEdit::WireLineEdit(QLineEdit* le)
{
    if (!le) return;
    QObject::connect(le, &QLineEdit::textChanged, [this] {
        // quiet_ hides the change altogether. settingText_ is weaker: the change still reaches
        // Change(), but it does not mark the edit as modified by the user.
        if (quiet_) return;
        if (!settingText_) modified_ = true;
        RunGuarded([this] { Change(); });
    });
}

// Returns the widget itself when it is a line edit, otherwise a line edit found inside it. The
// result can be null, so callers test it.
QLineEdit* TCustomEdit::lineEdit() const
{
    UpToDate();
    if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) return le;
    return widget_ ? widget_->findChild<QLineEdit*>() : nullptr;
}

QString TCustomEdit::Caption() const
{
    QLineEdit* le = lineEdit();
    return le ? le->text() : caption_;
}

void TCustomEdit::Caption(const QString& c)
{
    caption_ = c;
    if (QLineEdit* le = lineEdit()) {
        // Setting the text already shown does nothing, so OnChange does not run.
        if (le->text() == c) return;
        settingText_ = true;
        try {
            le->setText(c);
        } catch (...) {
            // Both ways out lower the flag; if it stayed up, later typing would no longer count as
            // a modification.
            settingText_ = false;
            throw;
        }
        settingText_ = false;
    }
}

void TCustomEdit::Change()
{
    if (OnChange) OnChange(this);
}

void TCustomEdit::ReadOnly(bool r)
{
    readOnly_ = r;
    if (QLineEdit* le = lineEdit()) le->setReadOnly(r);
}

void TCustomEdit::MaxLength(int m)
{
    maxLength_ = m;
    SetTypingLimit(lineEdit(), m);
}

void TCustomEdit::CharCase(TEditCharCase c)
{
    charCase_ = c;
    QLineEdit* le = lineEdit();
    if (!le || c == ecNormal) return;
    // Converts the text already there without OnChange and without marking it modified. What is
    // typed later is converted in KeyPress.
    quiet_ = true;
    le->setText(c == ecUpperCase ? le->text().toUpper() : le->text().toLower());
    quiet_ = false;
}

void TCustomEdit::PasswordChar(QChar c)
{
    passwordChar_ = c;
    if (QLineEdit* le = lineEdit()) le->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

int TCustomEdit::SelStart() const
{
    QLineEdit* le = lineEdit();
    if (!le) return 0;
    // The cursor can stand at the end of a selection, so its position serves as the start only
    // when nothing is selected.
    return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}

void TCustomEdit::SelStart(int s)
{
    if (QLineEdit* le = lineEdit()) le->setCursorPosition(s);
}

int TCustomEdit::SelLength() const
{
    QLineEdit* le = lineEdit();
    return le ? static_cast<int>(le->selectedText().size()) : 0;
}

// Selects from the cursor on, so SelStart has to be set first: SelStart(2) and then SelLength(3)
// on "abcdef" select "cde".
void TCustomEdit::SelLength(int l)
{
    if (QLineEdit* le = lineEdit()) le->setSelection(le->cursorPosition(), l);
}

QString TCustomEdit::SelText() const
{
    QLineEdit* le = lineEdit();
    return le ? le->selectedText() : QString();
}

void TCustomEdit::SelectAll()
{
    if (QLineEdit* le = lineEdit()) le->selectAll();
}

void TCustomEdit::KeyPress(QChar& key)
{
    // Control characters such as Backspace and Enter pass unchanged.
    if (key.unicode() < 32) return;
    if (charCase_ == ecUpperCase) key = key.toUpper();
    else if (charCase_ == ecLowerCase) key = key.toLower();
}

void TCustomEdit::DoEnter()
{
    // Done before the base class's part, so code run from there can still change the selection.
    if (autoSelect_) SelectAll();
    TWinControl::DoEnter();
}

void TCustomMaskEdit::EditMask(const QString& m)
{
    editMask_ = m;
    InstallMask();
}

// Null when the line edit is not a TypingLineEdit; the methods here then treat the control as
// unmasked.
TypingLineEdit* TCustomMaskEdit::typing() const { return dynamic_cast<TypingLineEdit*>(lineEdit()); }

bool TCustomMaskEdit::IsMasked() const
{
    TypingLineEdit* le = typing();
    return le && le->isMasked();
}

void TCustomMaskEdit::InstallMask()
{
    TypingLineEdit* le = typing();
    if (!le) return;
    const QString m = EffectiveMask();
    // Compared with the mask last installed, so a repeated call leaves the text and cursor alone.
    if (m == installedMask_) return;
    installedMask_ = m;
    // The value stays; only its look changes.
    quiet_ = true;
    try {
        le->setEditMask(m);
    } catch (...) {
        quiet_ = false;
        throw;
    }
    quiet_ = false;
}

// The value as the mask stores it. EditText gives the other view: the box as shown, with its
// blanks and literals.
QString TCustomMaskEdit::Caption() const
{
    if (TypingLineEdit* le = typing(); le && le->isMasked()) return le->storedText();
    return TCustomEdit::Caption();
}

void TCustomMaskEdit::Caption(const QString& c)
{
    TypingLineEdit* le = typing();
    if (!le || !le->isMasked()) {
        TCustomEdit::Caption(c);
        return;
    }
    caption_ = c;
    // The mask lays the value out over its places first, and the laid-out text is what goes into
    // the box.
    ShowEditText(le->editMask().EditText(c));
}

QString TCustomMaskEdit::EditText() const
{
    QLineEdit* le = lineEdit();
    return le ? le->text() : caption_;
}

void TCustomMaskEdit::ShowEditText(const QString& t)
{
    QLineEdit* le = lineEdit();
    if (!le || le->text() == t) return;
    settingText_ = true;
    try {
        le->setText(t);
    } catch (...) {
        settingText_ = false;
        throw;
    }
    settingText_ = false;
}

// Refuses a half-typed value by throwing, with the cursor left at the first place still missing. A
// text the user has not modified is not checked, so a value put in by code does not trap the user
// in the box.
void TCustomMaskEdit::ValidateEdit()
{
    TypingLineEdit* le = typing();
    if (!le || !le->isMasked() || !modified_) return;
    const TEditMask& m = le->editMask();
    const QString t = le->text();
    // A box left with nothing typed is an empty value, not a half-typed one.
    if (m.NothingTyped(t)) return;
    const int missing = m.FirstMissing(t);
    if (missing < 0) return;
    le->setCursorPosition(missing);
    Beep();
    throw EConvertError(MaskEditErrorMessage());
}

QString MaskEditErrorMessage() { return QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"); }

void TCustomMaskEdit::DoExit()
{
    // Checked first: when it throws, the base class's exit does not run.
    ValidateEdit();
    TCustomEdit::DoExit();
}

// ---------------------------------------------------------------- memo

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner, new QPlainTextEdit)
{
    width_ = 185;
    height_ = 89;
    autoSelect_ = false;
    auto* m = memo();
    // Tab goes to the next control instead of entering a tab character.
    m->setTabChangesFocus(true);
    QObject::connect(m, &QPlainTextEdit::textChanged, [this] {
        // The widget and lines_ mirror each other, and syncing_ stops the echo. Typing sets
        // lines_, whose OnChange returns at once because the flag is up.
        if (syncing_) return;
        syncing_ = true;
        lines_.Text(memo()->toPlainText());
        syncing_ = false;
        if (!settingText_) modified_ = true;
        RunGuarded([this] { Change(); });
    });
    // The other direction: a change in lines_ refills the widget. The textChanged handler returns
    // early meanwhile, so Change() is called here, and modified_ stays as it was.
    lines_.OnChange = [this] {
        if (syncing_) return;
        syncing_ = true;
        settingText_ = true;
        memo()->setPlainText(lines_.List().join(QLatin1Char('\n')));
        settingText_ = false;
        syncing_ = false;
        RunGuarded([this] { Change(); });
    };
}

QPlainTextEdit* TCustomMemo::memo() const
{
    UpToDate();
    return static_cast<QPlainTextEdit*>(widget_.data());
}

QString TCustomMemo::Caption() const
{
    QString t = memo()->toPlainText();
    // Qt separates lines with "\n", callers work with "\r\n".
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TCustomMemo::Caption(const QString& c)
{
    QString t = c;
    // One line end at the end is dropped, so it does not show as an extra empty line: "a\r\nb\r\n"
    // becomes two lines and reads back as "a\r\nb". lines_ follows through the textChanged
    // handler.
    if (t.endsWith(QStringLiteral("\r\n"))) t.chop(2);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    settingText_ = true;
    memo()->setPlainText(t);
    settingText_ = false;
}

// The base class version acts on a QLineEdit, which this widget is not, so the memo sets the flag
// on its own widget.
void TCustomMemo::ReadOnly(bool r)
{
    readOnly_ = r;
    memo()->setReadOnly(r);
}

void TCustomMemo::ScrollBars(TScrollStyle s)
{
    scrollBars_ = s;
    // A bar that is not asked for still appears when the text needs it.
    memo()->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    memo()->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TCustomMemo::WordWrap(bool w) { memo()->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

void TCustomMemo::Alignment(TAlignment a)
{
    alignment_ = a;
    // Takes the document's present options and changes the alignment alone, so the other text
    // options stay.
    QTextOption opcao = memo()->document()->defaultTextOption();
    opcao.setAlignment(a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    memo()->document()->setDefaultTextOption(opcao);
}

// ---------------------------------------------------------------- check boxes and radio buttons

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner, new QCheckBox)
{
    width_ = 97;
    height_ = 17;
    auto* b = static_cast<QCheckBox*>(widget_.data());
    b->setStyle(OriginalMetricsStyle());
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QCheckBox::stateChanged, [this](int s) {
        if (syncing_) return;
        // Qt has already switched the box by now, so it is set back from state_, with the flag up
        // to keep this handler from running again.
        if (readOnly_) {
            syncing_ = true;
            static_cast<QCheckBox*>(widget_.data())->setCheckState(state_ == cbChecked ? Qt::Checked : state_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
            syncing_ = false;
            return;
        }
        // Stored before the handlers run, so they read the new state.
        state_ = s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
        RunGuarded([this] {
            StateChanged();
            Click();
        });
    });
}

void TCustomCheckBox::Caption(const QString& c)
{
    caption_ = c;
    static_cast<QCheckBox*>(widget_.data())->setText(c);
}

// A change made by code runs StateChanged and Click just as the user's does; setting the present
// state runs neither. SetStateSilently is the way to show a value without them.
void TCustomCheckBox::State(TCheckBoxState s)
{
    if (s == state_) return;
    state_ = s;
    syncing_ = true;
    static_cast<QCheckBox*>(widget_.data())->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    syncing_ = false;
    StateChanged();
    Click();
}

void TCustomCheckBox::SetStateSilently(TCheckBoxState s)
{
    state_ = s;
    syncing_ = true;
    static_cast<QCheckBox*>(widget_.data())->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    syncing_ = false;
}

void TCustomCheckBox::AllowGrayed(bool a) { static_cast<QCheckBox*>(widget_.data())->setTristate(a); }

void TCustomCheckBox::Toggle()
{
    if (!enabled_ || readOnly_) return;
    // A grayed box becomes checked, as does an unchecked one.
    State(state_ == cbChecked ? cbUnchecked : cbChecked);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, new QRadioButton)
{
    width_ = 113;
    height_ = 17;
    auto* b = static_cast<QRadioButton*>(widget_.data());
    b->setStyle(OriginalMetricsStyle());
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QRadioButton::toggled, [this](bool on) {
        // Choosing one button switches another off, and both signal. Only the one switched on
        // counts as a click.
        if (!syncing_ && on) RunGuarded([this] { Click(); });
    });
}

void TRadioButton::Caption(const QString& c)
{
    caption_ = c;
    static_cast<QRadioButton*>(widget_.data())->setText(c);
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(widget_.data())->isChecked(); }

void TRadioButton::Checked(bool c)
{
    if (c == Checked()) return;
    syncing_ = true;
    auto* b = static_cast<QRadioButton*>(widget_.data());
    // Qt does not let the checked button of an exclusive set be unchecked directly, so exclusivity
    // is lifted for the moment of the change.
    if (!c) b->setAutoExclusive(false);
    b->setChecked(c);
    b->setAutoExclusive(true);
    syncing_ = false;
    if (c) Click();
}

// ---------------------------------------------------------------- group boxes

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner, new QGroupBox)
{
    width_ = 185;
    height_ = 105;
    tabStop_ = false;
    widget_->setFocusPolicy(Qt::NoFocus);
}

void TCustomGroupBox::Caption(const QString& c)
{
    caption_ = c;
    static_cast<QGroupBox*>(widget_.data())->setTitle(StripHotKey(c));
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner)
{
    items_.OnChange = [this] { Rebuild(); };
}

// Fills the columns from top to bottom, then left to right. For 5 items in 2 columns, a 200 x 105
// group and text height 13: 3 per column, width 95, 87 left below the title, height 29, top 14.
// Item 4 is in column 1, row 1, at x = 103, y = 43. The lower bounds of 1 prevent a division by
// zero for an empty group.
QRect TCustomRadioGroup::ItemRect(int i, int count, int columns, QSize group, int textHeight)
{
    columns = std::max(1, columns);
    const int perColumn = std::max(1, (count + columns - 1) / columns);
    const int width = (group.width() - 10) / columns;
    const int below = group.height() - textHeight - 5;
    const int height = below / perColumn;
    const int top = textHeight + 1 + (below % perColumn) / 2;
    return {8 + (i / perColumn) * width, top + (i % perColumn) * height, width, height};
}

void TCustomRadioGroup::ArrangeItems()
{
    if (!widget_) return;
    const int textHeight = QFontMetrics(widget_->font()).height();
    const int n = static_cast<int>(buttons_.size());
    for (int i = 0; i < n; ++i) buttons_[static_cast<size_t>(i)]->setGeometry(ItemRect(i, n, columns_, widget_->size(), textHeight));
}

bool TCustomRadioGroup::WidgetEvent(QObject* watched, QEvent* e)
{
    // The buttons are placed by hand and not by a Qt layout, so a new size or font must place them
    // again.
    if (watched == widget_ && (e->type() == QEvent::Resize || e->type() == QEvent::FontChange)) ArrangeItems();
    return TCustomGroupBox::WidgetEvent(watched, e);
}

TCustomRadioGroup::~TCustomRadioGroup() = default;

// Replaces all buttons, so pointers to the old ones must not be kept. The enabled flags are kept
// by position, not by caption, and added items start enabled.
void TCustomRadioGroup::Rebuild()
{
    for (QAbstractButton* b : buttons_) delete b;
    buttons_.clear();
    itemEnabled_.resize(static_cast<size_t>(items_.Count()), true);
    for (int i = 0; i < items_.Count(); ++i) {
        auto* b = new QRadioButton(items_[i], widget_);
        b->setStyle(OriginalMetricsStyle());
        // Set before the signal is connected, so showing the current choice again does not run the
        // handlers.
        b->setChecked(i == itemIndex_);
        QObject::connect(b, &QRadioButton::toggled, [this, i](bool on) {
            if (syncing_ || !on) return;
            if (readOnly_) {
                syncing_ = true;
                // Qt has already moved the mark; this moves it back to the earlier choice.
                if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->setChecked(true);
                syncing_ = false;
                return;
            }
            // itemIndex_ still holds the old choice here, so ItemIndex sees a difference and goes
            // on to Changed and Click.
            RunGuarded([this, i] { ItemIndex(i); });
        });
        b->setEnabled(itemEnabled_[static_cast<size_t>(i)]);
        buttons_.push_back(b);
        b->show();
    }
    ArrangeItems();
    // When the chosen item no longer exists, the group has no choice, and no handler is told.
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
}

void TCustomRadioGroup::SetItemIndexSilently(int i)
{
    if (i < -1 || i >= items_.Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    itemIndex_ = i;
    syncing_ = true;
    for (size_t k = 0; k < buttons_.size(); ++k) {
        // Exclusive buttons would refuse to be all unchecked, which index -1 asks for.
        buttons_[k]->setAutoExclusive(false);
        buttons_[k]->setChecked(static_cast<int>(k) == i);
        buttons_[k]->setAutoExclusive(true);
    }
    syncing_ = false;
}

void TCustomRadioGroup::ItemIndex(int i)
{
    if (i == itemIndex_) return;
    // Checks the index before it changes anything, so a bad one throws with the old choice in
    // place and no handler run.
    SetItemIndexSilently(i);
    Changed();
    Click();
}

bool TCustomRadioGroup::ItemEnabled(int i) const
{
    if (i < 0 || i >= items_.Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return itemEnabled_[static_cast<size_t>(i)];
}

void TCustomRadioGroup::ItemEnabled(int i, bool enabled)
{
    if (i < 0 || i >= items_.Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    // Remembered beside the button, because Rebuild makes new buttons and reads the flag from
    // here.
    itemEnabled_[static_cast<size_t>(i)] = enabled;
    buttons_[static_cast<size_t>(i)]->setEnabled(enabled);
}

void TCustomRadioGroup::ClickItem(int i)
{
    if (i < 0 || i >= items_.Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    // The widget refuses a disabled button's click; a read-only group puts the old choice back.
    buttons_[static_cast<size_t>(i)]->click();
}

void TCustomRadioGroup::Columns(int c)
{
    columns_ = std::max(1, c);
    Rebuild();
}

// ---------------------------------------------------------------- combo box

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner, new QComboBox)
{
    width_ = 145;
    height_ = 21;
    auto* c = combo();
    c->setEditable(true);
    // Pressing Enter on a typed text must not add it to the widget's list, which mirrors items_.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFocusPolicy(Qt::StrongFocus);
    items_.OnChange = [this] { Reload(); };
    // Qt sends activated for the user's choice and not for setCurrentIndex. SelectItem runs the
    // same steps in the same order, so a change here belongs there too.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), [this](int i) {
        if (syncing_) return;
        RunGuarded([this, i] {
            (void)i;
            Picked();
            if (OnChange) OnChange(this);
            if (OnSelect) OnSelect(this);
            Click();
        });
    });
    QObject::connect(c, &QComboBox::editTextChanged, [this](const QString&) {
        if (syncing_ || style_ == csDropDownList) return;
        RunGuarded([this] {
            if (OnChange) OnChange(this);
        });
    });
    // In an editable combo the inner line edit receives the keys, so it needs the filter as well.
    if (QLineEdit* le = c->lineEdit()) InstallFilter(le);
}

QComboBox* TCustomComboBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }

// Refills the widget from items_. The selection is lost, but a text in the edit part is saved
// before clear() and put back.
void TCustomComboBox::Reload()
{
    syncing_ = true;
    const QString text = combo()->currentText();
    combo()->clear();
    QStringList l = items_.List();
    // Sorts the copy shown, not items_. ItemIndex counts in the widget, so with sorting on it can
    // differ from the position in items_.
    if (sorted_) l.sort(Qt::CaseInsensitive);
    combo()->addItems(l);
    combo()->setCurrentIndex(-1);
    if (style_ != csDropDownList) combo()->setEditText(text);
    syncing_ = false;
}

int TCustomComboBox::ItemIndex() const { return combo()->currentIndex(); }

// Sets the choice without running handlers. -1 clears it, together with the text of the edit part.
void TCustomComboBox::ItemIndex(int i)
{
    if (i < -1 || i >= combo()->count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    syncing_ = true;
    combo()->setCurrentIndex(i);
    if (i < 0 && style_ != csDropDownList) combo()->setEditText(QString());
    syncing_ = false;
}

// Does in code what the user's pick does, handlers included; a bad index throws before any of them
// runs.
void TCustomComboBox::SelectItem(int i)
{
    ItemIndex(i);
    Picked();
    if (OnChange) OnChange(this);
    if (OnSelect) OnSelect(this);
    Click();
}

QString TCustomComboBox::Caption() const { return combo()->currentText(); }

void TCustomComboBox::Caption(const QString& c)
{
    syncing_ = true;
    // This match ignores letter case, so "abc" finds "ABC". A drop-down list without a match shows
    // no choice, while the other styles take the text as given.
    const int i = combo()->findText(c, Qt::MatchFixedString);
    if (style_ == csDropDownList) combo()->setCurrentIndex(i);
    else {
        combo()->setCurrentIndex(i);
        combo()->setEditText(c);
    }
    syncing_ = false;
}

// Lends the painter to canvas_ for one item. Font and colours are set afresh each time, so what a
// handler changes for one item does not reach the next. The painter is taken back on both ways
// out, as it is not valid after the paint.
void TCustomComboBox::DrawItem(int i, QPainter& painter, const QRect& rect, TOwnerDrawState state)
{
    canvas_.Painter = &painter;
    canvas_.Font.Assign(Font());
    canvas_.Brush.Color = (state & odSelected) ? clHighlight : clWindow;
    canvas_.Font.Color((state & odSelected) ? clHighlightText : clWindowText);
    try {
        if (OnDrawItem) OnDrawItem(this, i, rect, state);
    } catch (...) {
        canvas_.Painter = nullptr;
        throw;
    }
    canvas_.Painter = nullptr;
}

void TCustomComboBox::Style(TComboBoxStyle s)
{
    style_ = s;
    if ((s == csOwnerDrawFixed || s == csOwnerDrawVariable) && !dynamic_cast<StdCtrlsOwnerDrawDelegate*>(combo()->itemDelegate()))
        combo()->setItemDelegate(new StdCtrlsOwnerDrawDelegate(this, combo()));
    // Saved and put back around the change of style, with syncing_ up so that it does not look
    // like a choice.
    const int i = combo()->currentIndex();
    // The owner-drawn styles show a list without an edit, as the drop-down list does.
    combo()->setEditable(s == csDropDown || s == csSimple);
    // Making the combo editable creates a new line edit, which has no filter yet.
    if (QLineEdit* le = combo()->lineEdit()) InstallFilter(le);
    syncing_ = true;
    combo()->setCurrentIndex(i);
    syncing_ = false;
}

void TCustomComboBox::Sorted(bool s)
{
    sorted_ = s;
    Reload();
}

void TCustomComboBox::ReadOnly(bool r)
{
    readOnly_ = r;
    if (QLineEdit* le = combo()->lineEdit()) le->setReadOnly(r);
}

void TCustomComboBox::KeyPress(QChar& key)
{
    if (key.unicode() < 32) return;
    if (charCase_ == ecUpperCase) key = key.toUpper();
    else if (charCase_ == ecLowerCase) key = key.toLower();
}

// ---------------------------------------------------------------- list box

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner, new QListWidget)
{
    width_ = 121;
    height_ = 97;
    items_.OnChange = [this] { Reload(); };
    QObject::connect(list(), &QListWidget::itemClicked, [this](QListWidgetItem*) { RunGuarded([this] { Click(); }); });
}

QListWidget* TCustomListBox::list() const { return static_cast<QListWidget*>(widget_.data()); }

void TCustomListBox::Reload()
{
    syncing_ = true;
    list()->clear();
    QStringList l = items_.List();
    if (sorted_) {
        l.sort(Qt::CaseInsensitive);
        syncing_ = false;
        // Unlike the combo, the list box writes the sorted order back to items_, so positions
        // agree in both. The handler is off meanwhile, because Assign would otherwise call Reload
        // again without end.
        items_.OnChange = nullptr;
        items_.Assign(l);
        items_.OnChange = [this] { Reload(); };
        syncing_ = true;
    }
    list()->addItems(l);
    syncing_ = false;
}

int TCustomListBox::ItemIndex() const { return list()->currentRow(); }

void TCustomListBox::ItemIndex(int i)
{
    if (i < -1 || i >= list()->count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    // -1 is allowed and leaves no current row.
    list()->setCurrentRow(i);
}

void TCustomListBox::MultiSelect(bool m)
{
    multiSelect_ = m;
    list()->setSelectionMode(m ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int i) const
{
    QListWidgetItem* it = list()->item(i);
    // The widget returns null for an index outside the list, which serves as the range check.
    if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return it->isSelected();
}

void TCustomListBox::Selected(int i, bool s)
{
    QListWidgetItem* it = list()->item(i);
    if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    it->setSelected(s);
}

int TCustomListBox::SelCount() const { return static_cast<int>(list()->selectedItems().size()); }

void TCustomListBox::Sorted(bool s)
{
    // Switching sorting off does not bring the earlier order back, since items_ itself was
    // rearranged.
    sorted_ = s;
    Reload();
}

void TCustomListBox::ClearSelection() { list()->clearSelection(); }
void TCustomListBox::SelectAll() { list()->selectAll(); }

void TCustomListBox::ClickItem(int i)
{
    // Throws for a bad index, and then Click does not run.
    ItemIndex(i);
    Click();
}
