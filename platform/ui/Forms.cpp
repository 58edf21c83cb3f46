/*
 * Implements top-level windows over Qt widgets, together with the screen, cursor, beep, clipboard
 * and hint services. Window events enter through WidgetEvent, which refreshes the cached position,
 * size and activation flag and turns a window close into Close(). A modal run goes from ShowModal
 * through Show to the current ModalHost, which polls CloseModalQuery until the form agrees to
 * close and then calls EndModal. Focus changes arrive either by direct call (FocusControl) or from
 * Qt (ControlFocusIn, ControlFocusOut), and entered_ is what keeps a control's enter and exit from
 * running twice. Queued calls hold plain form pointers, so they look the form up in LiveForms
 * first.
 */
#include "platform/ui/Forms.h"
#include <algorithm>
#include <QtWidgets/QToolTip>
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>
#include <set>
#include <vector>

namespace {
// Null means no host was installed, and Current() falls back to the event-loop host.
ModalHost* g_modalHost = nullptr;
// Filled by the form constructor and emptied by the destructor. Being a local static, the set
// exists by the time the first form asks for it, whatever the start-up order.
std::set<TForm*>& LiveForms()
{
    static std::set<TForm*> s;
    return s;
}
// The forms in a modal run, innermost last: the one the user is working in while the
// window system names no active window (a screen without a window manager).
std::vector<TForm*>& ModalForms()
{
    static std::vector<TForm*> m;
    return m;
}
// Removes the form wherever it stands in the list and does nothing when it is absent, so EndModal,
// the failure path of ShowModal and the destructor can each call it.
void LeaveModal(TForm* f)
{
    auto& m = ModalForms();
    m.erase(std::remove(m.begin(), m.end(), f), m.end());
}
int g_beeps = 0;

// Keeps a handler's exception from unwinding through Qt's event code. Only types derived from
// std::exception stop here.
void Guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
}
} // namespace

// ---------------------------------------------------------------- modal hosts

ModalHost& ModalHost::Current()
{
    static EventLoopModalHost production;
    return g_modalHost ? *g_modalHost : production;
}

// Returns the previous host so that the caller can put it back; null brings back the event-loop
// host. Only the pointer is kept, so an installed host must outlive its use.
ModalHost* ModalHost::Install(ModalHost* host)
{
    ModalHost* prev = g_modalHost;
    g_modalHost = host;
    return prev;
}

TModalResult EventLoopModalHost::RunModal(TForm& form)
{
    // A handler run by the loop may destroy the form. The guarded pointer turns null then, and it
    // is tested before the form is touched on each pass.
    QPointer<QWidget> w = form.Widget();
    QEventLoop loop;
    for (;;) {
        if (!w) return mrCancel; // the window went away under the loop
        // A refused close sets the result back to mrNone, so the loop waits for a new result
        // instead of asking again at once.
        if (form.ModalResult() != mrNone && form.CloseModalQuery()) break;
        if (!w->isVisible()) {
            // Hidden from outside the loop: the original treats it as cancel.
            form.ModalResult(mrCancel);
            if (form.CloseModalQuery()) break;
        }
        // Blocks until something happens, so the loop uses no processor time while idle; the
        // conditions above are looked at again after each batch of events.
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::EventLoopExec);
    }
    return form.EndModal();
}

// ---------------------------------------------------------------- TForm

TForm::TForm(TApplication* app) : TForm(static_cast<TComponent*>(nullptr)) { RegisterWithApplication(app); }

// With an application given, that application frees the form through the callback, and
// ownedByApplication_ makes the destructor withdraw the entry. A null application changes nothing.
void TForm::RegisterWithApplication(TApplication* app)
{
    if (!app) return;
    ownedByApplication_ = true;
    app->InsertComponent(this, [this] { Free(); }, ClassName());
}

TForm::TForm(TComponent* owner) : TWinControl(owner, new QWidget(nullptr, Qt::Window))
{
    InstallUiExceptionDisplay();
    LiveForms().insert(this);
    // Closing the window must not delete the widget behind the form's back; what a close does is
    // decided by Close().
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    // Lets the window itself hold the focus when no control does, which is how such keys reach the
    // KeyPress branch of WidgetEvent.
    widget_->setFocusPolicy(Qt::StrongFocus);
    left_ = top_ = 0;
    width_ = 640;
    height_ = 480;
    widget_->resize(width_, height_);
    color_ = clBtnFace;
    tabStop_ = false;
    ApplyStyle();
}

// The order matters: OnDestroy runs first, while the components are still there to be used;
// leaving LiveForms then disarms any queued Release or PostClose; the components go last.
TForm::~TForm()
{
    destroying_ = true;
    BeforeDestruction();
    LiveForms().erase(this);
    LeaveModal(this);
    if (ownedByApplication_ && Application) Application->RemoveComponent(this);
    // Free the owned components while the window still exists.
    DestroyComponents();
}

void TForm::BeforeDestruction()
{
    if (destroyRan_) return;
    // Set before the handler runs, so a nested or later call cannot fire OnDestroy twice.
    destroyRan_ = true;
    // Guarded because this also runs from the destructor, where an escaping exception would end
    // the program.
    if (OnDestroy) Guarded([this] { OnDestroy(this); });
    // The shared slots forget the form before its controls go.
    NotifyFreeWatchers();
}

void TForm::DoCreate()
{
    if (OnCreate) OnCreate(this);
}

QString TForm::Caption() const { return widget_ ? widget_->windowTitle() : caption_; }

void TForm::Caption(const QString& c)
{
    caption_ = c;
    if (widget_) widget_->setWindowTitle(c);
}

void TForm::BorderStyle(TFormBorderStyle b)
{
    borderStyle_ = b;
    ApplyBorder();
}

void TForm::ApplyBorder()
{
    if (!widget_) return;
    Qt::WindowFlags f = Qt::Window;
    switch (borderStyle_) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool; break;
    default: break;
    }
    // Qt hides a window when its flags change, so the visibility is noted here and restored at the
    // end.
    const bool vis = widget_->isVisible();
    widget_->setWindowFlags(f);
    // A maximized form fills the screen whatever its border.
    if ((borderStyle_ == bsSingle || borderStyle_ == bsDialog) && windowState_ != wsMaximized) widget_->setFixedSize(width_, height_);
    else widget_->setMinimumSize(0, 0), widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (vis) widget_->show();
}

// A hidden form only records the state, and Show applies it later. The size limits are lifted
// before maximizing because a fixed size would keep the window from growing.
void TForm::WindowState(TWindowState s)
{
    windowState_ = s;
    if (!widget_) return;
    if (s == wsMaximized) widget_->setMinimumSize(0, 0), widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    else if (borderStyle_ == bsSingle || borderStyle_ == bsDialog) widget_->setFixedSize(width_, height_);
    if (widget_->isVisible()) {
        if (s == wsMaximized) widget_->showMaximized();
        else if (s == wsMinimized) widget_->showMinimized();
        else widget_->showNormal();
    }
}

void TForm::Menu(TMainMenu* m)
{
    menu_ = m;
    if (!widget_) return;
    if (!widget_->layout()) {
        // The layout holds nothing but a stretch; it is there to carry the menu bar and is reused
        // when the menu changes.
        auto* l = new QVBoxLayout(widget_);
        l->setContentsMargins(0, 0, 0, 0);
        l->addStretch();
    }
    widget_->layout()->setMenuBar(m ? m->MenuBar() : nullptr);
}

// Takes the menu bar's preferred height off the top and leaves the bottom edge alone: a 640 by 480
// area at 0,0 with a 22 pixel bar becomes 640 by 458 starting at y = 22.
QRect TForm::ClientRect() const
{
    QRect r = TWinControl::ClientRect();
    if (widget_ && widget_->layout() && widget_->layout()->menuBar())
        r.setTop(r.top() + widget_->layout()->menuBar()->sizeHint().height());
    return r;
}

// The four centring positions all centre on the primary screen's available area: 640 by 480 in
// 1920 by 1040 at 0,0 lands at 640,280. Positions not named here leave the placement to the window
// system.
void TForm::PlaceOnScreen()
{
    if (!widget_) return;
    if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter
        || position_ == poOwnerFormCenter) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            widget_->move(a.x() + (a.width() - width_) / 2, a.y() + (a.height() - height_) / 2);
        }
    } else if (position_ == poDesigned) {
        widget_->move(left_, top_);
    }
}

void TForm::SetBounds(int l, int t, int w, int h)
{
    // Compared before the base call, while left_ and top_ still hold the old position.
    const bool moved = l != left_ || t != top_;
    // A form of fixed border takes the size it is given (its description's, a caller's) as
    // its fixed size: the size fixed when the border was set must not cut it.
    if (widget_ && (borderStyle_ == bsSingle || borderStyle_ == bsDialog) && windowState_ != wsMaximized)
        widget_->setFixedSize(std::max(0, w), std::max(0, h));
    TWinControl::SetBounds(l, t, w, h);
    // A hidden window is not moved here; its first Show places it.
    if (moved && widget_ && widget_->isWindow() && widget_->isVisible()) widget_->move(left_, top_);
}

void TForm::Show()
{
    if (!widget_) return;
    if (widget_->isVisible()) {
        // Already on screen: brought to the front, no second OnShow.
        widget_->activateWindow();
        return;
    }
    visible_ = true;
    // Runs before the window is placed and shown, so a handler can still change the position, size
    // or window state.
    if (OnShow) OnShow(this);
    // Only the first showing places the window; later ones leave it where it was last.
    if (!shownOnce_) PlaceOnScreen();
    shownOnce_ = true;
    if (windowState_ == wsMaximized) widget_->showMaximized();
    else if (windowState_ == wsMinimized) widget_->showMinimized();
    else widget_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) widget_->raise();
    widget_->activateWindow();
    AlignControls();
    // The activation event from Qt may come before or after this point. Whichever side sees
    // activeNow_ false first sets it and fires OnActivate, so the handler runs once.
    if (!activeNow_) {
        activeNow_ = true;
        if (OnActivate) OnActivate(this);
    }
    // The control chosen at design time, or the first one in tab order, gets the focus.
    TWinControl* first = activeControl_;
    if (!first || !first->CanFocus()) first = FindNextControl(nullptr, true, true);
    // If a handler above has already entered a control, that choice stands. EAbort from an enter
    // or exit handler only drops the focus change, while other exceptions reach the caller.
    if (first && !entered_) {
        try {
            FocusControl(first);
        } catch (const EAbort&) {
        }
    }
}

void TForm::Hide()
{
    if (!widget_) return;
    visible_ = false;
    if (widget_->isVisible()) {
        // While this is set, WidgetEvent lets a close event pass instead of starting another
        // Close().
        closingByUs_ = true;
        widget_->hide();
        closingByUs_ = false;
        if (OnHide) Guarded([this] { OnHide(this); });
    }
    activeNow_ = false;
}

void TForm::Visible(bool v)
{
    if (v) Show();
    else Hide();
}

bool TForm::CloseQuery()
{
    // Without a handler the form may close.
    bool canClose = true;
    // Forms owned by this one are asked first, as the original did for MDI children.
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close()
{
    // A modal form only gets a result here. The running host sees it and asks the close handlers
    // through CloseModalQuery, so they are not asked twice.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    switch (action) {
    case caNone: return;
    case caHide: Hide(); break;
    case caMinimize: WindowState(wsMinimized); break;
    // Deletion is queued, not immediate, because callers further up may still be running inside
    // this form.
    case caFree: Release(); break;
    }
}

TModalResult TForm::ShowModal()
{
    if (modal_ || (widget_ && widget_->isVisible()))
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    modal_ = true;
    modalResult_ = mrNone;
    // Clears the choice of an earlier run, so a host that ends this one without CloseModalQuery
    // does not free the form by it.
    closeAction_ = caHide;
    // Qt applies modality when a window is shown, so it has to be set before Show().
    if (widget_) widget_->setWindowModality(Qt::ApplicationModal);
    TModalResult r = mrNone;
    // Entered before Show(), so an OnShow handler that asks for the active form can already get
    // this one when Qt reports no active window.
    ModalForms().push_back(this);
    try {
        Show();
        r = ModalHost::Current().RunModal(*this);
    } catch (...) {
        LeaveModal(this);
        modal_ = false;
        if (LiveForms().count(this)) Hide();
        if (widget_) widget_->setWindowModality(Qt::NonModal);
        throw;
    }
    return r;
}

// Either OnCloseQuery or an OnClose answer of caNone refuses, and the result returns to mrNone so
// the run continues. An accepted action is only stored, for EndModal to carry out.
bool TForm::CloseModalQuery()
{
    if (!CloseQuery()) {
        modalResult_ = mrNone;
        return false;
    }
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) {
        modalResult_ = mrNone;
        return false;
    }
    closeAction_ = action;
    return true;
}

// The result is copied before Hide() because OnHide could change it. Of the stored close actions
// only caFree has a further effect; the others, caMinimize included, end as a plain hide.
TModalResult TForm::EndModal()
{
    const TModalResult r = modalResult_;
    modal_ = false;
    LeaveModal(this);
    Hide();
    if (widget_) widget_->setWindowModality(Qt::NonModal);
    if (closeAction_ == caFree) Release();
    return r;
}

// Hides the form now and frees it when the event loop next runs queued calls. Repeated calls queue
// one deletion, and a form destroyed in the meantime is skipped.
void TForm::Release()
{
    if (released_) return;
    released_ = true;
    Hide();
    TForm* self = this;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [self] {
            if (LiveForms().count(self)) self->Free();
        },
        Qt::QueuedConnection);
}

// Requests made before the queued call runs collapse into one close.
void TForm::PostClose()
{
    if (closePosted_) return;
    closePosted_ = true;
    TForm* self = this;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [self] {
            if (LiveForms().count(self)) RunGuarded([self] { self->RunPostedClose(); });
        },
        Qt::QueuedConnection);
}

// Returns whether a close was pending. Run directly, it leaves the queued call nothing to do; the
// flag is cleared before Close() so that a close handler may post again.
bool TForm::RunPostedClose()
{
    if (!closePosted_) return false;
    closePosted_ = false;
    Close();
    return true;
}

bool TForm::Active() const { return widget_ && widget_->isActiveWindow(); }

TWinControl* TForm::ActiveControl() const { return activeControl_; }

// On a hidden form a control is only remembered, and Show gives it the focus later. Null exits the
// current control and hands the focus to the window itself.
void TForm::ActiveControl(TWinControl* c)
{
    if (!c) {
        if (entered_) {
            TWinControl* old = entered_;
            // Cleared before the exit handler so that a focus event raised inside it does not run
            // the exit again; put back if the handler throws.
            entered_ = nullptr;
            try {
                old->DoExit();
            } catch (...) {
                entered_ = old;
                throw;
            }
        }
        activeControl_ = nullptr;
        if (widget_ && widget_->isVisible()) widget_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (widget_ && widget_->isVisible()) c->SetFocus();
    else activeControl_ = c;
}

// Moves the focus by direct call. If the old control's exit throws, the exception reaches the
// caller and the focus has not moved, unlike the event path, where it has to be brought back.
void TForm::FocusControl(TWinControl* c)
{
    if (entered_ && entered_ != c) {
        TWinControl* old = entered_;
        entered_ = nullptr;
        try {
            old->DoExit();
        } catch (...) {
            entered_ = old;
            throw;
        }
    }
    activeControl_ = c;
    if (QWidget* fw = c->FocusWidget()) fw->setFocus(Qt::TabFocusReason);
    // setFocus may already have run ControlFocusIn, which enters the control. When no such event
    // came, as in an inactive window, the enter is done here.
    if (entered_ != c) {
        entered_ = c;
        c->DoEnter();
    }
}

void TForm::ControlFocusIn(TWinControl* c)
{
    if (refusing_) {
        // The focus is on its way back to the control that refused to exit.
        if (c == refusing_) refusing_ = nullptr;
        return;
    }
    activeControl_ = c;
    if (entered_ == c) return;
    // Covers a control whose focus-out was never reported. If its exit refuses, ControlFocusOut
    // also sets activeControl_ back to it.
    if (entered_) ControlFocusOut(entered_);
    if (entered_) return; // its exit refused
    entered_ = c;
    Guarded([c] { c->DoEnter(); });
}

// Qt has already moved the focus when this runs, so an exit handler refuses by throwing and the
// focus is then returned by a queued call. Until it is back, refusing_ makes ControlFocusIn ignore
// focus arrivals, so no other control is entered.
void TForm::ControlFocusOut(TWinControl* c)
{
    if (entered_ != c) return; // its exit already ran
    entered_ = nullptr;
    try {
        c->DoExit();
    } catch (const std::exception& e) {
        // The control keeps the focus.
        entered_ = c;
        activeControl_ = c;
        refusing_ = c;
        QPointer<QWidget> w = c->FocusWidget();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [w] {
                if (w) w->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
        Application->HandleException(e);
    }
}

// Goes round the tab order at most once, starting beside cur, and returns null when no other
// control qualifies. Without checkTabStop, controls that are not tab stops count too.
TWinControl* TForm::FindNextControl(TWinControl* cur, bool goForward, bool checkTabStop) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int n = static_cast<int>(list.size());
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (list[static_cast<size_t>(i)] == cur) start = i;
    // With no current control the start is chosen so that the first step lands on an end: for
    // three controls, forward goes from 2 to 0 and backward from 0 to 2.
    if (start < 0) start = goForward ? n - 1 : 0;
    int i = start;
    for (int k = 0; k < n; ++k) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TWinControl* c = list[static_cast<size_t>(i)];
        if (c == cur) break;
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && c->FocusWidget()
            && c->FocusWidget()->focusPolicy() != Qt::NoFocus)
            return c;
    }
    return nullptr;
}

void TForm::SelectNext(TWinControl* cur, bool goForward, bool checkTabStop)
{
    if (TWinControl* c = FindNextControl(cur, goForward, checkTabStop)) FocusControl(c);
}

// Handles Enter (13) and Escape (27), returning true when a button took the key. Otherwise the
// first focusable default or cancel button in tab order is clicked, so a button that cannot take
// the focus is passed over.
bool TForm::DialogKey(QChar key, TWinControl* focused)
{
    if (key.unicode() != 13 && key.unicode() != 27) return false;
    // A focused button takes Enter itself.
    if (key.unicode() == 13 && focused && focused->InheritsFrom(QStringLiteral("TButton"))) {
        focused->Click();
        return true;
    }
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    for (TWinControl* w : list) {
        auto* b = dynamic_cast<TButton*>(w);
        if (!b || !b->CanFocus()) continue;
        if ((key.unicode() == 13 && b->Default()) || (key.unicode() == 27 && b->Cancel())) {
            b->Click();
            return true;
        }
    }
    return false;
}

// Popup menus are tried from the control outwards through its parents, then the main menu, so the
// innermost match wins. With no control, the form's own popup menu comes first.
bool TForm::IsShortCut(Word key, TShiftState shift, TControl* c)
{
    for (TControl* x = c; x; x = x->Parent())
        if (x->PopupMenu() && x->PopupMenu()->IsShortCut(key, shift)) return true;
    if (!c && PopupMenu() && PopupMenu()->IsShortCut(key, shift)) return true;
    return menu_ && menu_->IsShortCut(key, shift);
}

// Drops the form's pointers to a component being removed, so later focus or shortcut handling does
// not reach a freed object.
void TForm::Notification(TComponent* c, bool removing)
{
    TWinControl::Notification(c, removing);
    if (!removing) return;
    if (c == activeControl_) activeControl_ = nullptr;
    if (c == entered_) entered_ = nullptr;
    if (c == refusing_) refusing_ = nullptr;
    if (c == menu_) menu_ = nullptr;
}

// Returning true consumes the event, and false lets Qt go on with it.
bool TForm::WidgetEvent(QObject* watched, QEvent* e)
{
    if (watched == widget_) {
        switch (e->type()) {
        case QEvent::Close:
            if (closingByUs_) return false;
            // Refuses Qt's own closing, so the window stays until Close() has asked the handlers
            // and acted on their answer.
            static_cast<QCloseEvent*>(e)->ignore();
            Guarded([this] { Close(); });
            return true;
        case QEvent::Resize: {
            const QSize s = widget_->size();
            width_ = s.width();
            height_ = s.height();
            AlignControls();
            if (OnResize) Guarded([this] { OnResize(this); });
            return false;
        }
        case QEvent::Move:
            left_ = widget_->x();
            top_ = widget_->y();
            // A move made inside WMMove comes back here; the new position is still stored, but
            // WMMove is not entered again.
            if (!inMove_) {
                inMove_ = true;
                Guarded([this] { WMMove(); });
                inMove_ = false;
            }
            return false;
        case QEvent::WindowActivate:
            if (!activeNow_) {
                activeNow_ = true;
                if (OnActivate) Guarded([this] { OnActivate(this); });
            }
            return false;
        case QEvent::WindowDeactivate:
            // A modal form stays marked active when another window, such as a message box, comes
            // over it, so its activation handlers do not fire again around each one.
            if (activeNow_ && !modal_) {
                activeNow_ = false;
                if (OnDeactivate) Guarded([this] { OnDeactivate(this); });
            }
            return false;
        case QEvent::KeyPress: {
            // Keys typed with no control focused reach the form directly.
            auto* ke = static_cast<QKeyEvent*>(e);
            const Word vk = QtKeyToVK(ke->key());
            bool stop = false;
            Guarded([&] {
                TShiftState shift = 0;
                if (ke->modifiers() & Qt::ShiftModifier) shift |= ssShift;
                if (ke->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
                if (ke->modifiers() & Qt::AltModifier) shift |= ssAlt;
                // Shortcuts come before OnKeyDown, which may swallow the key by setting it to 0.
                // Tab then goes to the first control, or the last with Shift, and what remains is
                // offered to OnKeyPress.
                if (vk && IsShortCut(vk, shift, nullptr)) { stop = true; return; }
                Word key = vk;
                if (key && OnKeyDown) OnKeyDown(this, key, shift);
                if (vk && key == 0) { stop = true; return; }
                if (key == VK_TAB) { SelectNext(nullptr, !(shift & ssShift), true); stop = true; return; }
                // Enter and Escape are given their character codes explicitly. A key that yields
                // no text leaves a null character and skips OnKeyPress.
                QChar ch = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ? QChar(13)
                           : ke->key() == Qt::Key_Escape ? QChar(27)
                           : ke->text().isEmpty() ? QChar() : ke->text().at(0);
                if (!ch.isNull() && OnKeyPress) OnKeyPress(this, ch);
            });
            return stop;
        }
        default:
            break;
        }
    }
    return TWinControl::WidgetEvent(watched, e);
}

// ---------------------------------------------------------------- application

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return Dialogs::Current().MessageBox(text, caption, flags);
}

// Each form constructor calls this, but a display already set is kept, so a program can install
// its own beforehand.
void InstallUiExceptionDisplay()
{
    if (Application->ShowException) return;
    Application->ShowException = [](const Exception& e) {
        Dialogs::Current().MessageBox(e.Message(), Application->Title.isEmpty() ? QStringLiteral("Erro") : Application->Title,
                                      MB_OK | MB_ICONERROR);
    };
}

// ---------------------------------------------------------------- TScreen

void TScreen::Cursor(TCursor c)
{
    cursor_ = c;
    // Without a GUI application the cursor is only recorded.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (c) {
    case crHourGlass: shape = Qt::WaitCursor; break;
    case crSQLWait: shape = Qt::BusyCursor; break;
    case crHandPoint: shape = Qt::PointingHandCursor; break;
    case crIBeam: shape = Qt::IBeamCursor; break;
    case crCross: shape = Qt::CrossCursor; break;
    case crNo: shape = Qt::ForbiddenCursor; break;
    default: break;
    }
    // The default removes every override, so widgets show their own cursors again. Any other
    // cursor replaces the current override instead of stacking on it: an hourglass followed by the
    // SQL wait cursor leaves one entry.
    if (c == crDefault) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
    }
}

// An active window that is not a form gives null. The innermost modal form stands in only when Qt
// reports no active window at all.
TForm* TScreen::ActiveForm() const
{
    QWidget* w = QApplication::activeWindow();
    for (TForm* f : LiveForms())
        if (f->Widget() == w) return f;
    if (!w && !ModalForms().empty()) return ModalForms().back();
    return nullptr;
}

TWinControl* TScreen::ActiveControl() const
{
    TForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

int TScreen::Width() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

static TScreen g_screen;
TScreen* const Screen = &g_screen;

// Remembers the cursor in force and restores it on scope exit, exceptions included. Nested guards
// therefore unwind in reverse order.
TCursorGuard::TCursorGuard(TCursor c) : previous_(Screen->Cursor()) { Screen->Cursor(c); }
TCursorGuard::~TCursorGuard() { Screen->Cursor(previous_); }

// ---------------------------------------------------------------- beep, clipboard

void Beep()
{
    ++g_beeps;
    QApplication::beep();
}

// The number of Beep() calls so far; nothing here resets it.
int BeepCount() { return g_beeps; }

QString TClipboard::AsText() const { return QGuiApplication::clipboard()->text(); }
void TClipboard::AsText(const QString& t) { QGuiApplication::clipboard()->setText(t); }
void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

TClipboard* Clipboard()
{
    static TClipboard c;
    return &c;
}

namespace {
TShownHint& FormsLastHint()
{
    static TShownHint h;
    return h;
}
} // namespace

void ShowHintAt(const QPoint& screenPos, const QString& text)
{
    // Recorded before the tooltip is requested, so LastHint reports the request whether or not a
    // tooltip appears.
    FormsLastHint() = TShownHint{screenPos, text};
    QToolTip::showText(screenPos, text);
}

// Refers to the one shared record, which the next ShowHintAt overwrites; copy it to keep it.
// Before the first hint it is a default TShownHint.
const TShownHint& LastHint() { return FormsLastHint(); }
