/*
 * Simulates a user's mouse and keyboard on Qt widgets through QTest and checks what the widgets
 * show afterwards. Waiting goes through Until, which keeps the event loop running. Click and KeyIn
 * activate the window first; TypeInto, Choose and ClickTab build on Click, then compare the
 * outcome with the request. Keys and Key send to the current focus, so the caller must have placed
 * it. Nothing is stored here between calls: the shared state is Qt's own focus and active window.
 */
#include "host/TourHands.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace tour_hands {

namespace {

// The part of a control a person types into: its edit box (an editor wraps it in a frame
// with a button), else the control itself.
QWidget* EditOf(QWidget* field)
{
    if (!field) return nullptr;
    if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QTextEdit*>(field)) return field;
    if (auto* e = field->findChild<QLineEdit*>()) return e;
    if (auto* e = field->findChild<QPlainTextEdit*>()) return e;
    if (auto* e = field->findChild<QTextEdit*>()) return e;
    return field;
}

// A composite control counts as focused when one of its inner widgets holds the focus.
bool HasFocus(QWidget* w)
{
    QWidget* f = QApplication::focusWidget();
    return f && w && (f == w || w->isAncestorOf(f));
}

// Any other kind of widget yields an empty string, so TypeInto reports a mismatch there once the
// text has a letter or digit.
QString Shown(QWidget* edit)
{
    if (auto* e = qobject_cast<QLineEdit*>(edit)) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(edit)) return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(edit)) return e->toPlainText();
    return QString();
}

// Letters and digits only: a mask's literals and blanks, a number's grouping, are the
// field's, not the person's.
QString Typed(const QString& s)
{
    // For example, "1.234,50" and "1234,50" both reduce to "123450" and so compare equal.
    QString out;
    for (const QChar c : s)
        if (c.isLetterOrNumber()) out += c;
    return out;
}

QString NameOf(const QWidget* w)
{
    if (!w) return QStringLiteral("nothing");
    // Climbs to the nearest named ancestor, passing over the "qt_" names Qt gives its internal
    // children, so that a message points to a control the module named.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) return p->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

void KeyTo(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    if (w) QTest::keyClick(w, key, m);
}

} // namespace

// The condition is tested before the clock, so one that already holds returns true without running
// any events.
bool Until(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(ms)) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!done()) QThread::msleep(2);
    }
    return true;
}

bool Activate(QWidget* w)
{
    if (!w) return false;
    // Guarded because the event loop runs during the waits and may destroy the window.
    QPointer<QWidget> win = w->window();
    auto shown = [&] { return win && win->isVisible() && win->windowHandle() && win->windowHandle()->isExposed(); };
    if (!Until(shown)) return false;
    if (QApplication::activeWindow() == win) return true;
    win->raise();
    win->activateWindow();
    // A destroyed window ends the wait at once, and the final test turns that into false.
    return Until([&] { return !win || QApplication::activeWindow() == win; }) && win;
}

bool Click(QWidget* w, QPoint at)
{
    if (!w || !Activate(w)) return false;
    // QPoint(0, 0) is Qt's null point, so passing it clicks the middle, not the top left corner.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
    return true;
}

QString TypeInto(QWidget* field, const QString& text, int leave)
{
    QPointer<QWidget> edit = EditOf(field);
    if (!edit) return QStringLiteral("there is no field to type into");
    if (!edit->isVisible() || !edit->isEnabled()) return QStringLiteral("%1 is not there to type into").arg(NameOf(edit));
    if (!Click(edit)) return QStringLiteral("the window of %1 did not become active").arg(NameOf(edit));
    if (!Until([&] { return HasFocus(edit); }))
        return QStringLiteral("a click in %1 left the focus in %2").arg(NameOf(edit), NameOf(QApplication::focusWidget()));
    KeyTo(QApplication::focusWidget(), Qt::Key_Home);
    KeyTo(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    Keys(text);
    // A handler run by the keys may have destroyed the editor; nothing is left to compare, and
    // that counts as success.
    if (!edit) return QString();
    const QString shown = Shown(edit);
    // Compared before the leave key, because exit handlers may rewrite the text.
    if (Typed(shown) != Typed(text)) return QStringLiteral("%1 shows \"%2\" after \"%3\" was typed").arg(NameOf(edit), shown, text);
    // If typing already moved the focus on, another Tab would leave the next control instead.
    if (leave != Qt::Key_unknown && HasFocus(edit)) Key(leave);
    return QString();
}

void Keys(const QString& text)
{
    for (const QChar c : text) {
        QWidget* f = QApplication::focusWidget();
        if (!f) return;
        QTest::keyClick(f, c.toLatin1());
    }
    QApplication::processEvents();
}

void Key(int key, int modifiers)
{
    KeyTo(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QApplication::processEvents();
}

bool KeyIn(QWidget* window, int key)
{
    if (!window || !Activate(window)) return false;
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != window->window()) f = window->window();
    KeyTo(f, Qt::Key(key));
    QApplication::processEvents();
    return true;
}

QString Choose(QComboBox* combo, int index)
{
    if (!combo || index < 0 || index >= combo->count()) return QStringLiteral("the box has no such item");
    // An item already current is left alone, so its change handlers do not run.
    if (combo->currentIndex() == index) return QString();
    QAbstractItemView* list = combo->view();
    auto open = [&] { return list->isVisible(); };
    if (!Click(combo)) return QStringLiteral("the window of %1 did not become active").arg(NameOf(combo));
    // An editable box takes the click in its text: its list opens with F4.
    if (!Until(open, 1000)) KeyTo(combo, Qt::Key_F4);
    if (!Until(open)) return QStringLiteral("the list of %1 did not open").arg(NameOf(combo));
    // In the open list: from the first item down to the one wanted, taken with Enter.
    KeyTo(list, Qt::Key_Home);
    // Home lands on item 0, so index 2 takes two Downs.
    for (int i = 0; i < index; ++i) KeyTo(list, Qt::Key_Down);
    KeyTo(list, Qt::Key_Return);
    // The result is ignored; the index check below decides.
    Until([&] { return !list->isVisible(); });
    QApplication::processEvents();
    if (combo->currentIndex() != index)
        return QStringLiteral("%1 shows \"%2\" instead of \"%3\"").arg(NameOf(combo), combo->currentText(), combo->itemText(index));
    return QString();
}

bool ClickTab(QWidget* root, const QString& caption)
{
    if (!root) return false;
    // Nested page controls are searched too, and the first matching caption decides: "&Boletos"
    // matches "Boletos".
    for (QTabWidget* t : root->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i).remove(QLatin1Char('&')) == caption) {
                QTabBar* bar = t->tabBar();
                if (t->currentIndex() != i && !Click(bar, bar->tabRect(i).center())) return false;
                return Until([&] { return t->currentIndex() == i; });
            }
    return false;
}

} // namespace tour_hands
