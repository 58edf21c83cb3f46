/*
 * Gives the screens a tree of controls over Qt widgets, with their colours, fonts, key codes,
 * alignment, tab order and events. Position and flags live in the control and are pushed to its
 * widget, so a control can be set up before it has a parent. An event filter passes widget events
 * to WidgetEvent, which realigns children on a resize, reports focus to the form, and takes a key
 * through form, handlers and finally the widget. The flags aligning_ and g_resending keep these
 * paths from re-entering themselves. SendKey and SendText feed synthetic keys into the same route.
 */
#include "platform/ui/Controls.h"
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>

// ---------------------------------------------------------------- colours

uint32_t ColorToRGB(TColor c)
{
    // TColor has red in its low byte, while the result has it in the high one: 0x0000FF becomes
    // 0xFF0000. System colours are resolved to real ones on the way.
    const QColor q = ToQColor(c);
    return (static_cast<uint32_t>(q.red()) << 16) | (static_cast<uint32_t>(q.green()) << 8) | static_cast<uint32_t>(q.blue());
}

QColor ToQColor(TColor c)
{
    const uint32_t u = static_cast<uint32_t>(c);
    // A high byte of 0xFF marks a system colour, with its index in the low byte. It is looked up
    // in the current palette at each call, so the result follows the theme; an index not listed
    // gets the window colour.
    if ((u & 0xFF000000u) == 0xFF000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (u & 0xFF) {
        case 5: return pal.color(QPalette::Base);
        case 6: return pal.color(QPalette::Dark);
        case 8: return pal.color(QPalette::Text);
        case 13: return QColor(0x0A, 0x24, 0x6A);
        case 14: return QColor(Qt::white);
        case 15: return pal.color(QPalette::Button);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 18: return pal.color(QPalette::ButtonText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
        }
    }
    // The invalid QColor stands for no colour. FromQColor turns it into clDefault, so clNone does
    // not survive a round trip.
    if (c == clNone || c == clDefault) return QColor();
    // 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// The result is a plain RGB value: a system colour that went through ToQColor comes back as the
// shade it had then, no longer tied to the palette.
TColor FromQColor(const QColor& c)
{
    if (!c.isValid()) return clDefault;
    return RGB(c.red(), c.green(), c.blue());
}

// ---------------------------------------------------------------- fonts

TFont::TFont() : name_(QStringLiteral("MS Sans Serif")) {}

// OnChange is not copied, so a control's font keeps restyling its own control after taking another
// font's look.
void TFont::Assign(const TFont& f)
{
    name_ = f.name_;
    size_ = f.size_;
    style_ = f.style_;
    color_ = f.color_;
    Changed();
}

const char* const kFaceOfTheForms = "Liberation Sans Narrow";

namespace {
// Fixes the size of check and radio indicators and the gap to their labels, whatever the base
// style says; other metrics pass through.
class OriginalMetrics : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return 13;
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 12;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(m, o, w);
        }
    }
};
} // namespace

QStyle* OriginalMetricsStyle()
{
    // One for the program's life, over a style of the application's own kind (a proxy
    // would take the application's style itself over and free it).
    static QPointer<QStyle> style;
    // The style dies with the application that owns it. The QPointer then reads null, and a later
    // application in the same process gets a new one.
    if (!style) {
        style = new OriginalMetrics(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// The sums round to the nearest pixel: at 10 points the classic face gets (290 + 10) / 20 = 15 and
// another face (960 + 36) / 72 = 13. A size of zero or less keeps the application font's size.
QFont TFont::ToQFont() const
{
    QFont f(QApplication::font());
    // The forms keep the original's pixel sizes, laid out for its 8-point bitmap sans at
    // 96 dpi: a 13-pixel cell, letters 6 pixels wide on average ("x" 5). That face is not
    // on this system; this narrow one at 12 pixels for 8 points has a cell of 13.6 pixels,
    // letters 5.7 pixels wide on average ("x" 4.9), the widest 10, so the original's
    // captions fit where it put them. Other faces keep their family at 96 dpi.
    const bool classic = name_.isEmpty() || name_ == QLatin1String("MS Sans Serif") || name_ == QLatin1String("MS Shell Dlg")
                         || name_ == QLatin1String("MS Shell Dlg 2");
    f.setFamilies({classic ? QString::fromLatin1(kFaceOfTheForms) : name_});
    // In pixels, whatever the display's dpi: the classic face by its cell, the others by
    // their em (8 points: 12 and 11 pixels).
    if (size_ > 0) f.setPixelSize(classic ? (size_ * 29 + 10) / 20 : (size_ * 96 + 36) / 72);
    f.setBold(style_ & fsBold);
    f.setItalic(style_ & fsItalic);
    f.setUnderline(style_ & fsUnderline);
    f.setStrikeOut(style_ & fsStrikeOut);
    return f;
}

// ---------------------------------------------------------------- key codes

namespace {
struct KeyPair { int qt; Word vk; };
// Searched from the top in both directions, so the order matters where a code appears twice:
// VK_TAB goes back to Key_Tab, not Key_Backtab, and VK_RETURN to Key_Return, not Key_Enter.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};
} // namespace

// Letters and digits have the same codes on both sides. 0 means the key has no code here, and the
// key path then calls no key-down handler for it.
Word QtKeyToVK(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Word>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Word>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (k - Qt::Key_F1));
    for (const KeyPair& p : kKeys)
        if (p.qt == k) return p.vk;
    return 0;
}

int VKToQtKey(Word vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    for (const KeyPair& p : kKeys)
        if (p.vk == vk) return p.qt;
    return Qt::Key_unknown;
}

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers m)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (m & Qt::AltModifier) s |= ssAlt;
    return s;
}

// The character a key event types, with the control characters of Enter, Esc and
// Backspace (the original's key-press codes).
QChar CharOf(const QKeyEvent* ke)
{
    switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Tab: return QChar();
    default: break;
    }
    // Combinations with Ctrl or Alt type nothing, so they reach no key-press handler. The null
    // character means "none" throughout the key path.
    if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QChar();
    const QString t = ke->text();
    return t.isEmpty() || !t.at(0).isPrint() ? QChar() : t.at(0);
}

// Forwards the events of a wrapped widget to its control, without moc.
class ControlFilter : public QObject {
public:
    explicit ControlFilter(TControl* c) : ctl_(c) {}
    bool eventFilter(QObject* watched, QEvent* e) override { return ctl_->WidgetEvent(watched, e); }

private:
    TControl* ctl_;
};

// While it is set, TWinControl::WidgetEvent lets key presses through to the widget untouched.
bool g_resending = false; // a re-sent character that the handlers already saw

} // namespace

// Exceptions must not travel through Qt's event dispatch, so handlers called from events run in
// here and their errors go to the application's handler.
void RunGuarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
}

// ---------------------------------------------------------------- TControl

void TControl::Name(const QString& n)
{
    TComponent::Name(n);
    if (widget_) widget_->setObjectName(n);
}

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget)
{
    // Made even without a widget, so that InstallFilter has a filter to attach whenever it is
    // called.
    filter_ = new ControlFilter(this);
    if (widget_) {
        width_ = 65;
        height_ = 21;
        InstallFilter(widget_);
    }
    font_.OnChange = [this] { ApplyStyle(); };
}

// Leaves the parent while the widget still exists, then takes the filter off before deleting the
// widget: a dying widget can still send events, which would reach a half-destroyed control. The
// widget pointer reads null if Qt has already deleted the widget.
TControl::~TControl()
{
    if (parent_) parent_->RemoveControl(this);
    parent_ = nullptr;
    if (widget_) {
        widget_->removeEventFilter(filter_);
        delete widget_.data();
    }
    delete filter_;
}

void TControl::InstallFilter(QObject* target)
{
    if (target) target->installEventFilter(filter_);
}

void TControl::Parent(TWinControl* p)
{
    if (p == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    parent_ = p;
    if (p) p->InsertControl(this);
    if (widget_) {
        // Read before setParent, which changes the window flag. A child that loses its parent
        // would become a window of its own, so it is hidden; one that was a window already is left
        // as it was.
        const bool wasWindow = widget_->isWindow();
        widget_->setParent(p ? p->ClientWidget() : nullptr, p ? Qt::Widget : Qt::Window);
        if (p) {
            // Qt puts a new child on top of its siblings, so a graphic control has to be moved
            // down. setParent also hides the widget, which is why the visibility is set again
            // below.
            if (dynamic_cast<TGraphicControl*>(this)) StackUnderWindowedSiblings(*p);
            widget_->setGeometry(left_, top_, width_, height_);
            widget_->setVisible(visible_);
            RequestParentRealign();
        } else if (!wasWindow) {
            widget_->hide();
        }
    }
}

// A graphic control (a label, an image, a shape) is painted on its parent, beneath every
// windowed control there: one that overlaps an edit never takes the edit's clicks. Among
// themselves graphic controls keep the order they were placed in.
void TControl::StackUnderWindowedSiblings(TWinControl& p)
{
    QWidget* client = p.ClientWidget();
    // Qt lists child widgets from bottom to top, so the first match is the lowest windowed
    // control. Going just beneath it leaves this control above the graphic ones placed earlier.
    for (QObject* o : client->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == widget_) continue;
        for (int i = 0; i < p.ControlCount(); ++i) {
            TControl* c = p.Controls(i);
            if (c && c->widget_ == w && dynamic_cast<TWinControl*>(c)) {
                widget_->stackUnder(w);
                return;
            }
        }
    }
}

// Starts at the control itself, so a form returns itself; hence the tests against this in the
// callers.
TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<TForm*>(const_cast<TControl*>(c))) return f;
        c = c->parent_;
    }
    return nullptr;
}

void TControl::Enabled(bool e)
{
    enabled_ = e;
    if (widget_) widget_->setEnabled(e);
}

void TControl::Visible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    // Without a parent only the flag is kept, as showing the widget would open it as a separate
    // window; Parent applies the flag later.
    if (widget_ && parent_) widget_->setVisible(v);
    RequestParentRealign();
}

// True only when the control and all its parents are marked visible and the chain ends in a form
// whose window is on screen.
bool TControl::Showing() const
{
    const TControl* c = this;
    while (c) {
        if (!c->visible_) return false;
        if (!c->parent_) return dynamic_cast<const TForm*>(c) != nullptr && c->widget_ && c->widget_->isVisible();
        c = c->parent_;
    }
    return false;
}

void TControl::SetBounds(int l, int t, int w, int h)
{
    left_ = l;
    top_ = t;
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    if (widget_) {
        // A window is only resized: its left and top are stored but do not move it.
        if (widget_->isWindow()) widget_->resize(width_, height_);
        else widget_->setGeometry(left_, top_, width_, height_);
    }
    // For an aligned control the parent may overrule the bounds just set; with alTop only the
    // height lasts.
    RequestParentRealign();
}

// Unlike SetBounds, it asks for no realignment by the parent, takes the sizes unclamped and moves
// windows too.
void TControl::PlaceAt(int l, int t, int w, int h)
{
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    if (widget_) widget_->setGeometry(l, t, w, h);
}

int TControl::ClientWidth() const { return widget_ ? widget_->width() : width_; }
int TControl::ClientHeight() const { return widget_ ? widget_->height() : height_; }

void TControl::Align(TAlign a)
{
    align_ = a;
    RequestParentRealign();
}

// Requests made while the parent is placing its children are dropped, since that pass is already
// under way.
void TControl::RequestParentRealign()
{
    if (parent_ && !parent_->aligning_) parent_->AlignControls();
}

void TControl::Color(TColor c)
{
    color_ = c;
    ApplyStyle();
}

void TControl::ApplyStyle()
{
    if (!widget_) return;
    QPalette pal = widget_->palette();
    if (color_ != clDefault && color_ != clNone) {
        const QColor q = ToQColor(color_);
        // Widgets paint their background from different roles, edits from Base, buttons from
        // Button and most others from Window, so all three get the colour. Plain widgets such as
        // labels paint none unless auto-fill is on.
        pal.setColor(QPalette::Window, q);
        pal.setColor(QPalette::Base, q);
        pal.setColor(QPalette::Button, q);
        widget_->setAutoFillBackground(true);
    }
    if (font_.Color() != clWindowText && font_.Color() != clDefault) {
        const QColor q = ToQColor(font_.Color());
        pal.setColor(QPalette::WindowText, q);
        pal.setColor(QPalette::Text, q);
        pal.setColor(QPalette::ButtonText, q);
    }
    widget_->setPalette(pal);
    widget_->setFont(font_.ToQFont());
}

void TControl::Hint(const QString& h)
{
    hint_ = h;
    // Only the part before the bar becomes the tooltip: "Salvar|Grava o registro" shows "Salvar".
    // hint_ keeps the whole text, so ShowHint can apply it again.
    if (widget_) widget_->setToolTip(showHint_ ? h.section(QLatin1Char('|'), 0, 0) : QString());
}

void TControl::ShowHint(bool s)
{
    showHint_ = s;
    Hint(hint_);
}

void TControl::Cursor(TCursor c)
{
    cursor_ = c;
    if (!widget_) return;
    if (c == crHourGlass || c == crSQLWait) widget_->setCursor(Qt::WaitCursor);
    else if (c == crHandPoint) widget_->setCursor(Qt::PointingHandCursor);
    else if (c == crNo) widget_->setCursor(Qt::ForbiddenCursor);
    else widget_->unsetCursor();
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::Repaint()
{
    if (widget_) widget_->update();
}

void TControl::BringToFront()
{
    if (widget_) widget_->raise();
}

// Drops the pointer to a menu being destroyed, which a later right click would otherwise use.
void TControl::Notification(TComponent* c, bool removing)
{
    if (removing && c == popupMenu_) popupMenu_ = nullptr;
}

void TControl::DispatchMouse(QObject* watched, QEvent* e)
{
    // Events of a separate client widget are skipped; their coordinates are relative to that
    // widget, not to the control.
    if (watched != widget_ || !enabled_) return;
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseMove) return;
    const auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = m->position().toPoint();
    TShiftState shift = 0;
    if (m->modifiers() & Qt::ShiftModifier) shift |= ssShift;
    if (m->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
    if (m->modifiers() & Qt::AltModifier) shift |= ssAlt;
    // These are the buttons still held. On a release the released one is no longer among them, so
    // ssLeft is missing after a left click and only b tells which button it was.
    if (m->buttons() & Qt::LeftButton) shift |= ssLeft;
    if (m->buttons() & Qt::RightButton) shift |= ssRight;
    if (m->buttons() & Qt::MiddleButton) shift |= ssMiddle;
    const TMouseButton b = m->button() == Qt::RightButton ? mbRight : m->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    if (t == QEvent::MouseButtonPress && OnMouseDown) RunGuarded([&] { OnMouseDown(this, b, shift, p.x(), p.y()); });
    else if (t == QEvent::MouseButtonRelease && OnMouseUp) RunGuarded([&] { OnMouseUp(this, b, shift, p.x(), p.y()); });
    else if (t == QEvent::MouseMove && OnMouseMove) RunGuarded([&] { OnMouseMove(this, shift, p.x(), p.y()); });
}

// Searches from the last control inserted, so it wins where several overlap. The point is in the
// same coordinates as Left and Top; a control at 10 with width 20 covers 10 to 29.
TControl* TWinControl::ControlAtPos(const QPoint& p, bool allowDisabled) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (!c->Visible() || (!allowDisabled && !c->Enabled())) continue;
        if (QRect(c->Left(), c->Top(), c->Width(), c->Height()).contains(p)) return c;
    }
    return nullptr;
}

// Returning true keeps the event from the widget; false lets the widget handle it as well.
bool TControl::WidgetEvent(QObject* watched, QEvent* e)
{
    DispatchMouse(watched, e);
    if (e->type() == QEvent::ContextMenu && popupMenu_ && watched == widget_) {
        popupMenu_->PopupComponent(this);
        popupMenu_->Popup(QCursor::pos().x(), QCursor::pos().y());
        return true;
    }
    return false;
}

bool TGraphicControl::WidgetEvent(QObject* watched, QEvent* e)
{
    if (watched == widget_ && enabled_) {
        // A click counts when the left button is released inside the control, so dragging off
        // cancels it. OnMouseUp runs before Click, and the early return keeps the base class from
        // dispatching the same release twice.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
            && widget_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            DispatchMouse(watched, e);
            RunGuarded([this] { Click(); });
            return false;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            RunGuarded([this] { DblClick(); });
            return false;
        }
    }
    return TControl::WidgetEvent(watched, e);
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner, QWidget* widget, QWidget* client) : TControl(owner, widget), client_(client)
{
    // A separate client widget needs the filter too, because its resizes drive AlignControls.
    if (client_ && client_ != widget_) InstallFilter(client_);
    tabStop_ = true;
}

TWinControl::~TWinControl()
{
    // Keeps RemoveControl from realigning the remaining children each time one of them goes.
    destroying_ = true;
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        c->BeforeDestruction();
        delete c; // removes itself from controls_ and from its owner
    }
    // Sent from here because RemoveControl runs only later, from the TControl destructor, where
    // the object is no longer a TWinControl and its cast finds nothing.
    if (TForm* f = ParentForm(); f && f != this) f->Notification(this, true);
}

QWidget* TWinControl::ClientWidget() const { return client_ ? client_.data() : widget_.data(); }

TControl* TWinControl::Controls(int i) const
{
    if (i < 0 || i >= ControlCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return controls_[static_cast<size_t>(i)];
}

bool TWinControl::ContainsControl(const TControl* c) const
{
    while (c) {
        if (c == this) return true;
        c = c->Parent();
    }
    return false;
}

void TWinControl::InsertControl(TControl* c)
{
    controls_.push_back(c);
    // Only windowed controls take part in the tab order; a new one goes last.
    if (auto* w = dynamic_cast<TWinControl*>(c)) tabList_.push_back(w);
}

void TWinControl::RemoveControl(TControl* c)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), c), tabList_.end());
    if (TForm* f = ParentForm()) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) f->Notification(w, true);
    }
    if (!aligning_ && !destroying_) AlignControls();
}

int TWinControl::TabOrder() const
{
    if (!parent_) return -1;
    const auto& l = parent_->tabList_;
    return static_cast<int>(std::find(l.begin(), l.end(), this) - l.begin());
}

void TWinControl::TabOrder(int order)
{
    if (!parent_) return;
    auto& l = parent_->tabList_;
    // Taken out before the limit is worked out: of 3 siblings 2 remain, so an order of 9 becomes
    // 2, the end of the list.
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    order = std::clamp(order, 0, static_cast<int>(l.size()));
    l.insert(l.begin() + order, this);
}

// Goes depth first, so a panel is followed by its own controls before its next sibling. Controls
// that cannot take focus are listed too.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    for (TWinControl* w : tabList_) {
        list.push_back(w);
        w->GetTabOrderList(list);
    }
}

// Every parent up to the form must be visible and enabled as well; a chain that does not end in a
// form gives false.
bool TWinControl::CanFocus() const
{
    const TControl* c = this;
    while (c) {
        if (!c->Visible() || !c->Enabled()) return false;
        if (!c->Parent()) return dynamic_cast<const TForm*>(c) != nullptr;
        c = c->Parent();
    }
    return false;
}

// Answers from the form's active control, not from Qt's focus widget.
bool TWinControl::Focused() const
{
    TForm* f = ParentForm();
    return f && f != this && f->ActiveControl() == this;
}

QWidget* TWinControl::FocusWidget() const { return widget_.data(); }

// Raises when focus is impossible, so callers test CanFocus first. That test alone is not enough:
// the form's window must also be on screen.
void TWinControl::SetFocus()
{
    TForm* f = ParentForm();
    if (!f || !CanFocus() || (f->Widget() && !f->Widget()->isVisible()))
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    if (f == this) {
        if (widget_) widget_->activateWindow();
        return;
    }
    f->FocusControl(this);
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

QRect TWinControl::ClientRect() const
{
    QWidget* cw = ClientWidget();
    return cw ? cw->contentsRect() : QRect();
}

void TWinControl::AlignControls()
{
    QWidget* cw = ClientWidget();
    if (!cw || aligning_) return;
    // Placing a child can cause resizes and requests that lead back here; the flag makes those
    // calls return at once.
    aligning_ = true;
    QRect r = ClientRect();
    auto place = [](TControl* c, const QRect& g) {
        c->left_ = g.x();
        c->top_ = g.y();
        c->width_ = g.width();
        c->height_ = g.height();
        if (c->widget_) c->widget_->setGeometry(g);
        // Called directly because Qt holds back the resize event of a hidden widget until it is
        // shown.
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->AlignControls();
    };
    // Top and bottom strips take the full width first, left and right share the remaining height,
    // and alClient gets the rest. In 200 by 100, a top strip of 20 and a left one of 50 leave 150
    // by 80 at (50, 20). Within one alignment the first inserted is outermost.
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls_) {
            if (c->align_ != a || !c->visible_) continue;
            switch (a) {
            case alTop: place(c, QRect(r.left(), r.top(), r.width(), c->height_)); r.setTop(r.top() + c->height_); break;
            // QRect's bottom is the last row inside, hence the + 1: with height 100 it is 99, a
            // strip of 20 starts at 80, and the remaining area ends at 79. The right side works
            // the same way.
            case alBottom: place(c, QRect(r.left(), r.bottom() + 1 - c->height_, r.width(), c->height_)); r.setBottom(r.bottom() - c->height_); break;
            case alLeft: place(c, QRect(r.left(), r.top(), c->width_, r.height())); r.setLeft(r.left() + c->width_); break;
            case alRight: place(c, QRect(r.right() + 1 - c->width_, r.top(), c->width_, r.height())); r.setRight(r.right() - c->width_); break;
            case alClient: place(c, r); break;
            default: break;
            }
        }
    }
    aligning_ = false;
}

bool TWinControl::WidgetEvent(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Resize:
        if (watched == ClientWidget()) AlignControls();
        break;
    case QEvent::FocusIn:
        if (watched == FocusWidget())
            if (TForm* f = ParentForm(); f && f != this) f->ControlFocusIn(this);
        break;
    case QEvent::FocusOut:
        if (watched == FocusWidget()) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Leaving the window (another window activated, a popup) is no exit.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                if (TForm* f = ParentForm(); f && f != this) f->ControlFocusOut(this);
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == widget_ && enabled_) RunGuarded([this] { DblClick(); });
        break;
    case QEvent::KeyPress: {
        // This is the widget's own turn with a key sent from further down; false lets it through
        // without running the handlers again.
        if (g_resending) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (dynamic_cast<TForm*>(this)) break; // keys typed on the bare form: below
        TForm* form = ParentForm();
        const Word vk = QtKeyToVK(ke->key());
        const TShiftState shift = ShiftOf(ke->modifiers());
        bool stop = false;
        RunGuarded([&] {
            // Shortcuts come before everything else, so a key that matches one reaches neither
            // buttons nor handlers.
            if (vk && form && form->IsShortCut(vk, shift, this)) { stop = true; return; }
            // Enter and Esc go to the default and cancel buttons before any key handler
            // sees them (unless the control keeps Enter), as the dialog keys did.
            if ((vk == VK_RETURN && !WantReturnKey()) || vk == VK_ESCAPE)
                if (form && !(shift & (ssCtrl | ssAlt)) && form->DialogKey(QChar(vk == VK_RETURN ? 13 : 27), this)) { stop = true; return; }
            // Handlers may change key, and 0 swallows it. The form's preview handler goes first,
            // so what it swallows never reaches the control's own. A key changed to VK_TAB moves
            // the focus just as a real Tab does.
            Word key = vk;
            if (key && form && form->KeyPreview() && form->OnKeyDown) form->OnKeyDown(form, key, shift);
            if (vk && key == 0) { stop = true; return; }
            if (key && OnKeyDown) OnKeyDown(this, key, shift);
            if (vk && key == 0) { stop = true; return; }
            // Shift+Tab arrives from Qt as Key_Backtab, which also maps to VK_TAB; the shift state
            // then picks the direction.
            if (key == VK_TAB && !WantTabs() && !(shift & (ssCtrl | ssAlt)) && form) {
                form->SelectNext(this, !(shift & ssShift), true);
                stop = true;
                return;
            }
            const QChar ch = CharOf(ke);
            // Arrows, function keys and the like type no character: they skip the key-press
            // handlers, and the widget handles the event after the lambda.
            if (ch.isNull()) return;
            QChar k = ch;
            if (form && form->KeyPreview() && form->OnKeyPress) form->OnKeyPress(form, k);
            // A null character means a handler swallowed it, so the widget gets nothing. The same
            // test follows each later step.
            if (k.isNull()) { stop = true; return; }
            if (OnKeyPress) OnKeyPress(this, k);
            if (k.isNull()) { stop = true; return; }
            KeyPress(k);
            if (k.isNull()) { stop = true; return; }
            if (k != ch) {
                // The handlers changed the character: the widget gets the new one.
                QKeyEvent again(QEvent::KeyPress, k.unicode() == 13 ? int(Qt::Key_Return) : int(Qt::Key_unknown),
                                ke->modifiers(), QString(k));
                g_resending = true;
                // event() is public in QObject but protected in QWidget, hence the cast. Calling
                // it directly goes past the event filters and is not passed on to the parents.
                static_cast<QObject*>(watched)->event(&again);
                g_resending = false;
                stop = true;
            }
        });
        if (!stop) {
            // The widget handles the key now; the event goes no further, so that the
            // parents' controls do not run their key handlers for it a second time.
            g_resending = true;
            static_cast<QObject*>(watched)->event(e);
            g_resending = false;
        }
        e->accept(); // an ignored key would travel on to the parents
        return true;
    }
    default:
        break;
    }
    return TControl::WidgetEvent(watched, e);
}

// ---------------------------------------------------------------- key injection

void SendKey(TWinControl* target, Word vk, TShiftState shift, const QString& text)
{
    // The focused widget takes the key when it is the target's widget or lies inside it, as in a
    // control built of several widgets; otherwise the target's own widget does.
    QWidget* w = nullptr;
    if (QWidget* fw = QApplication::focusWidget(); fw && target && target->Widget()
        && (fw == target->Widget() || target->Widget()->isAncestorOf(fw)))
        w = fw;
    if (!w && target) w = target->Widget();
    if (!w) return;
    Qt::KeyboardModifiers m;
    if (shift & ssShift) m |= Qt::ShiftModifier;
    if (shift & ssCtrl) m |= Qt::ControlModifier;
    if (shift & ssAlt) m |= Qt::AltModifier;
    QString t = text;
    // A null text asks for the usual character of the key: 'A' gives "a", or "A" with shift. An
    // empty but not null text sends the key with no character.
    if (t.isNull()) {
        if (vk == VK_RETURN) t = QString(QChar(13));
        else if (vk == VK_ESCAPE) t = QString(QChar(27));
        else if (vk == VK_BACK) t = QString(QChar(8));
        else if (vk == VK_SPACE) t = QStringLiteral(" ");
        else if (!(shift & (ssCtrl | ssAlt)) && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
            t = (shift & ssShift) ? QString(QChar(vk)) : QString(QChar(vk)).toLower();
    }
    int qk = VKToQtKey(vk);
    // Qt reports Shift+Tab as its own key, while VKToQtKey gives the plain Tab.
    if (vk == VK_TAB && (shift & ssShift)) qk = Qt::Key_Backtab;
    QKeyEvent press(QEvent::KeyPress, qk, m, t);
    // sendEvent is synchronous and passes the event filters, so the handlers have run when it
    // returns.
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qk, m, t);
    QCoreApplication::sendEvent(w, &release);
}

void SendText(TWinControl* target, const QString& text)
{
    for (QChar c : text) {
        // Both cases of a letter use the same key code, with no shift modifier; the event's text
        // carries the case. Characters other than A to Z, digits and the space go as an unknown
        // key with only their text.
        const QChar u = c.toUpper();
        Word vk = 0;
        if ((u >= QLatin1Char('A') && u <= QLatin1Char('Z')) || (u >= QLatin1Char('0') && u <= QLatin1Char('9'))) vk = u.unicode();
        else if (c == QLatin1Char(' ')) vk = VK_SPACE;
        QKeyEvent press(QEvent::KeyPress, vk ? VKToQtKey(vk) : int(Qt::Key_unknown), Qt::NoModifier, QString(c));
        // Looked up for each character, since a handler may move the focus. If it leaves the
        // target, the remaining characters still go to the target's own widget. Unlike in SendKey,
        // the target must not be null.
        QWidget* w = QApplication::focusWidget();
        if (!w || !target->Widget() || (w != target->Widget() && !target->Widget()->isAncestorOf(w))) w = target->Widget();
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}
