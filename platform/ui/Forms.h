#pragma once
// Forms, the application object and the screen: what a screen class derives from,
// how it is shown (modally through the ModalHost service), closed and freed.
#include "platform/core/Application.h"
#include "platform/ui/Controls.h"
#include <QtCore/QString>

class Exception;
class TMainMenu;
class TForm;

// What ShowModal does once the form is on screen: wait until the form has a modal
// result and accepts to close. Production runs a real event loop; tests drive the
// form by script.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual TModalResult RunModal(TForm& form) = 0;
    static ModalHost& Current();
    // Installs a host; returns the previous one (nullptr restores the production host).
    static ModalHost* Install(ModalHost* host);
};

// The production host: an event loop that runs until the form closes.
class EventLoopModalHost : public ModalHost {
public:
    TModalResult RunModal(TForm& form) override;
};

class TForm : public TWinControl {
    NF_CLASS(TForm, TWinControl)
public:
    explicit TForm(TComponent* owner = nullptr);
    // A form owned by the application object, freed by Application->DestroyComponents.
    explicit TForm(TApplication* app);
    // A screen built without an owner and handed to the application object (none: to
    // nobody) as its constructor's last step, once its class is complete: the
    // application frees it at its end unless it went first, and it leaves the
    // application when it goes.
    void RegisterWithApplication(TApplication* app);
    // Runs OnDestroy, then frees the owned components and the window.
    ~TForm() override;

    // Form events.
    TNotifyEvent OnCreate;     // run by DoCreate (screens call it at the end of their constructor)
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnResize;

    void DoCreate();
    void BeforeDestruction() override;

    // Caption is the window title.
    QString Caption() const override;
    void Caption(const QString& c) override;

    void Show();
    void Hide();
    void Visible(bool v) override;
    // Asks OnCloseQuery, then OnClose with the close action (caHide by default):
    // caNone keeps the form, caHide hides it, caFree releases it, caMinimize minimises.
    // A modal form gets the modal result mrCancel instead and closes through its loop.
    void Close();
    // Shows the form modally through the ModalHost; returns the modal result.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    // A modal form closes as soon as it has a result.
    void ModalResult(TModalResult r) { modalResult_ = r; }
    // Frees the form once pending events are processed.
    void Release();
    // Posts a Close that runs once pending events are processed: from OnCreate or
    // OnShow, it closes the form as soon as it is on screen (a modal one with mrCancel).
    void PostClose();
    bool ClosePosted() const { return closePosted_; }
    // Runs a posted Close now (modal hosts, before the user acts); false when none was posted.
    bool RunPostedClose();
    // Used by the modal hosts: runs the close protocol for the current result;
    // false (and the result back to mrNone) when the form refuses to close.
    bool CloseModalQuery();
    // Ends the modal state: hides the form and returns the result.
    TModalResult EndModal();
    bool CloseQuery();

    bool KeyPreview() const { return keyPreview_; }
    void KeyPreview(bool k) { keyPreview_ = k; }
    TPosition Position() const { return position_; }
    void Position(TPosition p) { position_ = p; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void BorderStyle(TFormBorderStyle b);
    TWindowState WindowState() const { return windowState_; }
    void WindowState(TWindowState s);
    TMainMenu* Menu() const { return menu_; }
    void Menu(TMainMenu* m);

    // The control that has (or will get, when the form is shown) the focus.
    TWinControl* ActiveControl() const;
    // Sets the control to focus; nullptr takes the focus off every control (the
    // exit of the focused one runs first, and may raise).
    void ActiveControl(TWinControl* c);
    // Moves the focus to the next (or previous) control in tab order after cur,
    // wrapping round; checkTabStop skips controls without TabStop.
    void SelectNext(TWinControl* cur, bool goForward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* cur, bool goForward, bool checkTabStop) const;
    // The focus moves to c (runs the exit of the focused control first).
    void FocusControl(TWinControl* c);
    // Finds and runs a menu shortcut for a key typed in control c; true when one ran.
    bool IsShortCut(Word key, TShiftState shift, TControl* c);
    // Enter presses the default button and Esc the cancel button (when the focused
    // control does not keep the key); true when one was pressed.
    bool DialogKey(QChar key, TWinControl* focused);
    // Whether the form is the active window.
    bool Active() const;

    bool WidgetEvent(QObject* watched, QEvent* e) override;
    void Notification(TComponent* c, bool removing) override;
    // A form on screen goes where its bounds say, as a window does when its left or top
    // is set; before it is shown the place is taken when it first shows.
    void SetBounds(int l, int t, int w, int h) override;
    // Below the main menu's bar.
    QRect ClientRect() const override;

    // Internal: focus tracking from the controls' widgets.
    void ControlFocusIn(TWinControl* c);
    void ControlFocusOut(TWinControl* c);

protected:
    void ApplyBorder();
    void PlaceOnScreen();
    // The window was moved, by the user or by code (the window system's move message):
    // Left and Top already hold the new place. A screen that keeps itself in view
    // overrides it; a move it makes from there is not reported to it while it runs.
    virtual void WMMove() {}

private:
    TWinControl* entered_ = nullptr; // the control whose enter ran and exit did not
    TWinControl* refusing_ = nullptr; // its exit refused a focus change made by the window system
    TWinControl* activeControl_ = nullptr;
    TMainMenu* menu_ = nullptr;
    bool keyPreview_ = false;
    bool modal_ = false;
    bool shownOnce_ = false;
    bool closingByUs_ = false;
    bool released_ = false;
    bool closePosted_ = false;
    bool inMove_ = false;
    bool destroyRan_ = false;
    bool ownedByApplication_ = false;
    bool activeNow_ = false;
    TCloseAction closeAction_ = caHide;
    TModalResult modalResult_ = mrNone;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
};

// Message box through the Dialogs service (flags MB_OK, MB_YESNO, MB_ICONWARNING...);
// the original's Application.MessageBox. Returns IDOK, IDYES, IDNO, IDCANCEL...
int MessageBox(const QString& text, const QString& caption, unsigned flags);

// Makes the application object show unhandled exceptions in an error box through
// the Dialogs service (done by every form's creation; tests may call it after a reset).
void InstallUiExceptionDisplay();

// The screen: mouse cursor, the active form and control.
class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void Cursor(TCursor c);
    TForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    int Width() const;
    int Height() const;

private:
    TCursor cursor_ = crDefault;
};
extern TScreen* const Screen;

// Sets the screen cursor (crHourGlass by default) and restores the previous one
// when it goes out of scope, also on an exception.
class TCursorGuard {
public:
    explicit TCursorGuard(TCursor c = crHourGlass);
    ~TCursorGuard();
    TCursorGuard(const TCursorGuard&) = delete;
    TCursorGuard& operator=(const TCursorGuard&) = delete;

private:
    TCursor previous_;
};

// Shows a hint at a screen position (the original's hint window activated by code);
// LastHint tells tests what was shown where.
struct TShownHint {
    QPoint Pos;
    QString Text;
};
void ShowHintAt(const QPoint& screenPos, const QString& text);
const TShownHint& LastHint();

// The system beep. Tests count the beeps through BeepCount().
void Beep();
int BeepCount();

// The clipboard's text.
class TClipboard {
public:
    QString AsText() const;
    void AsText(const QString& t);
    void Clear();
};
TClipboard* Clipboard();

// Message box flags and answers.
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40, MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
    MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
