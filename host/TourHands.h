#pragma once
// The tour's hands: how the demo tour works the module's windows, as a person at the
// keyboard and the mouse does. A window is brought to the front and waited for until it is
// shown and active (under a window manager that takes a while, and keys typed before it go
// nowhere); a control is clicked in its middle, which gives it the focus as Qt gives it to
// a click; text is typed key by key into the control that has the focus, and a field is
// left with Tab, so that the module's enter and exit handlers run as they run for a user.
// Every event goes through the application's own delivery (shortcuts, event filters,
// focus), marked as coming from the window system.
#include <QtCore/QPoint>
#include <QtCore/qnamespace.h>
#include <QtCore/QString>
#include <functional>

class QComboBox;
class QTabWidget;
class QWidget;

namespace tour_hands {

// How long a window or a control is waited for before the tour calls it a fault.
inline constexpr int kWaitMs = 5000;

// Runs the event loop until `done` holds; false when `ms` passed first.
bool Until(const std::function<bool()>& done, int ms = kWaitMs);

// Brings the control's window to the front and waits until it is shown and active.
bool Activate(QWidget* w);

// A left click at a point of the widget (its middle when none), its window active first.
bool Click(QWidget* w, QPoint at = QPoint());

// The focus put into the field by a click in its middle, its text selected (Home, then
// Shift+End) and the text typed over it key by key, then the field left with Tab (or
// `leave`; Qt::Key_unknown leaves it focused). The reason it failed, or empty.
QString TypeInto(QWidget* field, const QString& text, int leave = Qt::Key_Tab);

// Keys typed into whatever control has the focus now (each key to the control focused at
// that moment: a grid opens its cell editor on the first).
void Keys(const QString& text);
void Key(int key, int modifiers = 0);
// A key pressed in a window: into its focused control, or the window itself when none of
// its controls has the focus (Esc on a preview). False when the window did not become active.
bool KeyIn(QWidget* window, int key);

// An item of a combo box chosen with the mouse: the box clicked open, the item clicked in
// its list. The reason it failed, or empty.
QString Choose(QComboBox* combo, int index);

// The tab of a page control whose caption (without '&') is `caption`, clicked on its bar.
bool ClickTab(QWidget* root, const QString& caption);

} // namespace tour_hands
