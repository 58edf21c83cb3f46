#pragma once
// Controls: the visual components. Each wraps a real Qt widget; TWinControl is a
// control that can hold other controls and take the focus.
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <vector>

class QWidget;
class QEvent;
class QObject;
class TWinControl;
class TForm;
class TPopupMenu;

// The face the forms' default font ("MS Sans Serif") is drawn in.
extern const char* const kFaceOfTheForms;

class QStyle;
// The application's style with the original's measures where the forms were laid out
// for them: a 13-pixel check mark and a 12-pixel radio mark, each 4 pixels before its
// text. Set on the check boxes and radio buttons the controls make.
QStyle* OriginalMetricsStyle();

class TFont {
public:
    TFont();
    const QString& Name() const { return name_; }
    void Name(const QString& n) { name_ = n; Changed(); }
    int Size() const { return size_; }
    void Size(int s) { size_ = s; Changed(); }
    TFontStyles Style() const { return style_; }
    void Style(TFontStyles s) { style_ = s; Changed(); }
    TColor Color() const { return color_; }
    void Color(TColor c) { color_ = c; Changed(); }
    void Assign(const TFont& f);
    QFont ToQFont() const;
    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    QString name_;
    int size_ = 8;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
};

class TControl : public TComponent {
    NF_CLASS(TControl, TComponent)
public:
    // The control takes ownership of the widget.
    TControl(TComponent* owner, QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    // The widget carries the component's name as its object name, so that whatever walks
    // the windows from outside (the host's demo tour, accessibility tools) finds it.
    using TComponent::Name;
    void Name(const QString& n) override;

    TWinControl* Parent() const { return parent_; }
    virtual void Parent(TWinControl* p);
    // The form the control sits on (the form itself for a form); nullptr when none.
    TForm* ParentForm() const;

    bool Enabled() const { return enabled_; }
    virtual void Enabled(bool e);
    bool Visible() const { return visible_; }
    virtual void Visible(bool v);
    void Show() { Visible(true); }
    void Hide() { Visible(false); }
    // Visible with every parent up to a visible form.
    bool Showing() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Left(int v) { SetBounds(v, top_, width_, height_); }
    void Top(int v) { SetBounds(left_, v, width_, height_); }
    void Width(int v) { SetBounds(left_, top_, v, height_); }
    void Height(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int l, int t, int w, int h);
    // Used by containers that lay out their children: place without realigning.
    void PlaceAt(int l, int t, int w, int h);
    // Used by page containers: whether the page is the one shown (without touching
    // the widget, which the container shows and hides).
    void PageShown(bool shown) { visible_ = shown; }
    int ClientWidth() const;
    int ClientHeight() const;
    TAlign Align() const { return align_; }
    void Align(TAlign a);

    TColor Color() const { return color_; }
    virtual void Color(TColor c);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    const QString& Hint() const { return hint_; }
    void Hint(const QString& h);
    bool ShowHint() const { return showHint_; }
    void ShowHint(bool s);
    TCursor Cursor() const { return cursor_; }
    void Cursor(TCursor c);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void PopupMenu(TPopupMenu* m) { popupMenu_ = m; }

    // Caption and Text are one property, as in the original class library.
    virtual QString Caption() const { return caption_; }
    virtual void Caption(const QString& c) { caption_ = c; }
    QString Text() const { return Caption(); }
    void Text(const QString& t) { Caption(t); }

    virtual bool CanFocus() const { return false; }
    virtual bool Focused() const { return false; }
    // Brings what the control shows up to date before it is read (a control bound to a
    // field may have left showing the record for later).
    virtual void UpToDate() const {}
    // Runs OnClick (a button also applies its modal result first).
    virtual void Click();
    virtual void DblClick();
    void Repaint();
    void Refresh() { Repaint(); }
    void Invalidate() { Repaint(); }
    void BringToFront();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Events of the wrapped widget; returns true to stop the event.
    virtual bool WidgetEvent(QObject* watched, QEvent* e);
    void Notification(TComponent* c, bool removing) override;

protected:
    // Runs the mouse handlers for a mouse event of the widget.
    void DispatchMouse(QObject* watched, QEvent* e);
    // Writes the colour and font to the widget (controls with a special look override).
    virtual void ApplyStyle();
    void InstallFilter(QObject* target);
    void RequestParentRealign();
    // Puts a graphic control's widget beneath the windowed controls of its new parent.
    void StackUnderWindowedSiblings(TWinControl& p);
    friend class TWinControl;

    QPointer<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    QObject* filter_ = nullptr;
    bool enabled_ = true;
    bool visible_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    TColor color_ = clDefault;
    TFont font_;
    QString hint_;
    bool showHint_ = false;
    TCursor cursor_ = crDefault;
    TPopupMenu* popupMenu_ = nullptr;
    QString caption_;
};

// A control without a window of its own in the original (labels, speed buttons,
// bevels, images): it cannot take the focus.
class TGraphicControl : public TControl {
    NF_CLASS(TGraphicControl, TControl)
public:
    using TControl::TControl;
    bool WidgetEvent(QObject* watched, QEvent* e) override;
};

class TWinControl : public TControl {
    NF_CLASS(TWinControl, TControl)
public:
    // client: where child controls go (the widget itself when nullptr).
    TWinControl(TComponent* owner, QWidget* widget, QWidget* client = nullptr);
    // Frees the child controls first, as the original did.
    ~TWinControl() override;

    QWidget* ClientWidget() const;
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int i) const;
    bool ContainsControl(const TControl* c) const;

    bool TabStop() const { return tabStop_; }
    void TabStop(bool t) { tabStop_ = t; }
    // Position among the parent's windowed children in the tab order.
    int TabOrder() const;
    void TabOrder(int order);
    // Windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // The visible child control under a point of the client area (the last placed
    // wins where they overlap); nullptr when none.
    TControl* ControlAtPos(const QPoint& p, bool allowDisabled = false) const;

    bool CanFocus() const override;
    bool Focused() const override;
    // Moves the focus here through the form: the exit of the control that has the
    // focus runs first, and when it raises the focus stays where it was and the
    // exception reaches the caller. Raises EInvalidOperation when it cannot focus.
    virtual void SetFocus();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Entering and leaving the focus; DoExit may raise to keep the focus.
    virtual void DoEnter();
    virtual void DoExit();
    // The control's own handling of a typed character after the handlers
    // (character case of edits...). Setting Key to 0 drops it.
    virtual void KeyPress(QChar& key) {}
    // Keys the control keeps for itself instead of moving the focus (Tab in a memo).
    virtual bool WantTabs() const { return false; }
    // Whether Enter and Esc stay in the control (a memo's new line, a grid's editor).
    virtual bool WantReturnKey() const { return false; }
    // Lays out the aligned children.
    virtual void AlignControls();
    // The area the aligned children share.
    virtual QRect ClientRect() const;

    bool WidgetEvent(QObject* watched, QEvent* e) override;

protected:
    // The widget that takes the focus (a composite control may focus an inner one).
    virtual QWidget* FocusWidget() const;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    friend class TControl;
    friend class TForm;

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    QPointer<QWidget> client_;
    bool tabStop_ = false;
    bool aligning_ = false;
};

// A windowed control that paints itself (grids).
class TCustomControl : public TWinControl {
    NF_CLASS(TCustomControl, TWinControl)
public:
    using TWinControl::TWinControl;
};

// Runs a user event's handler; what it raises goes to the application's exception
// handler, as an event of the original library did, instead of through Qt's loop.
void RunGuarded(const std::function<void()>& fn);

// Key codes between Qt and the virtual-key set.
Word QtKeyToVK(int qtKey);
int VKToQtKey(Word vk);

// Sends a key press and release to a control through the real event path (the
// form's key preview, menu shortcuts, the control's handlers and the widget).
// text: the character typed; by default the one the key gives (Enter = #13...).
void SendKey(TWinControl* target, Word vk, TShiftState shift = 0, const QString& text = QString());
// Types a text into a control, one character at a time.
void SendText(TWinControl* target, const QString& text);
