/*
 * Turns trees of menu items into Qt actions, menus and menu bars, and finds and runs the item
 * behind a pressed key. The items hold the state: their setters store a value and copy it to the
 * item's QAction, which is made when a menu or bar first asks for it. Clicks from Qt and keys
 * passed to TMenu::IsShortCut meet in TMenuItem::Click, which calls the handler. Shortcuts travel
 * as one word or as text, and one name table serves both directions.
 */
#include "platform/ui/Menus.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include <QtCore/QObject>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <algorithm>

// ---------------------------------------------------------------- shortcuts

TShortCut ShortCut(Word key, TShiftState shift)
{
    // The key keeps to the low byte, clear of the modifier bits above it: Ctrl+S is 0x53 | 0x4000
    // = 0x4053.
    TShortCut s = key & 0xFF;
    if (shift & ssShift) s |= scShift;
    if (shift & ssCtrl) s |= scCtrl;
    if (shift & ssAlt) s |= scAlt;
    return s;
}

void ShortCutToKey(TShortCut sc, Word& key, TShiftState& shift)
{
    key = sc & 0xFF;
    shift = 0;
    if (sc & scShift) shift |= ssShift;
    if (sc & scCtrl) shift |= ssCtrl;
    if (sc & scAlt) shift |= ssAlt;
}

namespace {
struct KeyName { Word vk; const char* name; };
// Read in both directions, by KeyText and by TextToShortCut. A new name must not be a single
// letter or digit, nor look like F1 to F12, because both functions settle those forms before they
// look here.
const KeyName kNames[] = {
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_ESCAPE, "Esc"}, {VK_RETURN, "Enter"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"}, {VK_HOME, "Home"}, {VK_LEFT, "Left"},
    {VK_UP, "Up"}, {VK_RIGHT, "Right"}, {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};
QString KeyText(Word vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return QString(QChar(vk));
    if (vk >= VK_F1 && vk <= VK_F12) return QStringLiteral("F%1").arg(vk - VK_F1 + 1);
    for (const KeyName& k : kNames)
        if (k.vk == vk) return QString::fromLatin1(k.name);
    return QString();
}
} // namespace

QString ShortCutToText(TShortCut sc)
{
    const QString k = KeyText(sc & 0xFF);
    // Modifiers without a key that has a name give an empty text, not a lone "Ctrl+".
    if (k.isEmpty()) return QString();
    QString s;
    if (sc & scShift) s += QStringLiteral("Shift+");
    if (sc & scCtrl) s += QStringLiteral("Ctrl+");
    if (sc & scAlt) s += QStringLiteral("Alt+");
    return s + k;
}

TShortCut TextToShortCut(const QString& text)
{
    QString t = text.trimmed();
    TShortCut mods = 0;
    // Takes off one modifier per turn, in any order and letter case: "ctrl+shift+f5" leaves "f5"
    // with scCtrl and scShift set. ShortCutToText has a fixed order, so it writes that back as
    // "Shift+Ctrl+F5".
    for (;;) {
        if (t.startsWith(QLatin1String("Shift+"), Qt::CaseInsensitive)) { mods |= scShift; t = t.mid(6); }
        else if (t.startsWith(QLatin1String("Ctrl+"), Qt::CaseInsensitive)) { mods |= scCtrl; t = t.mid(5); }
        else if (t.startsWith(QLatin1String("Alt+"), Qt::CaseInsensitive)) { mods |= scAlt; t = t.mid(4); }
        else break;
    }
    if (t.isEmpty()) return 0;
    if (t.size() == 1) {
        const QChar c = t.at(0).toUpper();
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return mods | c.unicode();
    }
    if ((t.at(0) == QLatin1Char('F') || t.at(0) == QLatin1Char('f')) && t.size() <= 3) {
        bool ok = false;
        const int n = t.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12) return mods | static_cast<Word>(VK_F1 + n - 1);
    }
    for (const KeyName& k : kNames)
        if (t.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) return mods | k.vk;
    // The long spellings are accepted on input; ShortCutToText writes the short ones from the
    // table.
    if (t.compare(QLatin1String("Escape"), Qt::CaseInsensitive) == 0) return mods | VK_ESCAPE;
    if (t.compare(QLatin1String("Delete"), Qt::CaseInsensitive) == 0) return mods | VK_DELETE;
    if (t.compare(QLatin1String("Insert"), Qt::CaseInsensitive) == 0) return mods | VK_INSERT;
    return 0;
}

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// The loop ends because each deleted sub-item calls Remove on this item and so leaves items_.
// Leaving the parent also makes the parent drop its built sub-menu.
TMenuItem::~TMenuItem()
{
    while (!items_.empty()) delete items_.back();
    if (parent_) parent_->Remove(this);
    delete action_;
    delete subMenu_;
}

void TMenuItem::Caption(const QString& c)
{
    caption_ = c;
    SyncAction();
}

void TMenuItem::Enabled(bool e)
{
    enabled_ = e;
    SyncAction();
}

void TMenuItem::Visible(bool v)
{
    visible_ = v;
    SyncAction();
}

void TMenuItem::Checked(bool c)
{
    checked_ = c;
    SyncAction();
}

void TMenuItem::ShortCut(TShortCut s)
{
    shortCut_ = s;
    SyncAction();
}

TMenuItem* TMenuItem::Items(int i) const
{
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return items_[static_cast<size_t>(i)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (item->parent_) item->parent_->Remove(item);
    // Clamped after the item has left its old parent, which may be this one. Adding an item again
    // to its own parent of 3 arrives with index 3, finds 2 items left and lands at the end.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    // The built menu no longer matches the items, so the next Action() call builds another. The
    // actions belong to the items and survive this.
    delete subMenu_;
    subMenu_ = nullptr;
}

void TMenuItem::Remove(TMenuItem* item)
{
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    // A call with an item that belongs elsewhere must not cut it off from its real parent.
    if (item->parent_ == this) item->parent_ = nullptr;
    delete subMenu_;
    subMenu_ = nullptr;
}

int TMenuItem::MenuIndex() const
{
    if (!parent_) return -1;
    const auto& l = parent_->items_;
    return static_cast<int>(std::find(l.begin(), l.end(), this) - l.begin());
}

// Searches depth first and returns the first match, an item before its own sub-items. The item it
// is called on is not compared. Zero is refused at once, since it would match the items that have
// no shortcut.
TMenuItem* TMenuItem::FindShortCut(TShortCut sc)
{
    if (sc == 0) return nullptr;
    for (TMenuItem* i : items_) {
        if (i->shortCut_ == sc) return i;
        if (TMenuItem* s = i->FindShortCut(sc)) return s;
    }
    return nullptr;
}

void TMenuItem::Click()
{
    if (!enabled_) return;
    if (OnClick) OnClick(this);
}

QAction* TMenuItem::Action()
{
    if (!action_) {
        action_ = new QAction();
        // The item deletes the action in its destructor, so the captured pointer stays good as
        // long as the connection. Exceptions stop here because they must not unwind through Qt's
        // signal code.
        QObject::connect(action_, &QAction::triggered, [this] {
            try {
                Click();
            } catch (const std::exception& e) {
                Application->HandleException(e);
            }
        });
        SyncAction();
    }
    if (!items_.empty()) {
        if (!subMenu_) {
            subMenu_ = new QMenu();
            for (TMenuItem* i : items_) {
                if (i->IsLine()) subMenu_->addSeparator();
                else subMenu_->addAction(i->Action());
            }
        }
        action_->setMenu(subMenu_);
    }
    return action_;
}

void TMenuItem::SyncAction()
{
    // Nothing is lost before the action exists: Action() calls this once right after making it.
    if (!action_) return;
    action_->setText(caption_);
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
    // An unchecked item is not checkable at all, so the menu shows no empty box beside it.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    // Shown beside the caption; the form dispatches the key itself.
    action_->setShortcut(QKeySequence(ShortCutToText(shortCut_)));
    action_->setShortcutContext(Qt::WidgetShortcut);
}

// ---------------------------------------------------------------- menus

TMenu::TMenu(TComponent* owner) : TComponent(owner) {}

TMenu::~TMenu() = default;

TMenuItem* TMenu::AddItem(const QString& name, const QString& caption, const QString& shortCut, TNotifyEvent onClick)
{
    // A menu without an owner owns its items itself.
    auto* i = new TMenuItem(Owner() ? Owner() : this);
    if (!name.isEmpty()) i->Name(name);
    i->Caption(caption);
    if (!shortCut.isEmpty()) i->ShortCut(TextToShortCut(shortCut));
    i->OnClick = std::move(onClick);
    items_.Add(i);
    return i;
}

bool TMenu::IsShortCut(Word key, TShiftState shift)
{
    TMenuItem* i = items_.FindShortCut(ShortCut(key, shift));
    // A disabled first match ends the search, even when a later item has the same shortcut. False
    // lets the caller look for the key elsewhere.
    if (!i || !i->Enabled()) return false;
    // An item inside a disabled sub-menu does not run either.
    for (TMenuItem* p = i->Parent(); p && p != &items_; p = p->Parent())
        if (!p->Enabled()) return false;
    i->Click();
    return true;
}

TPopupMenu::~TPopupMenu() { delete menu_; }

QMenu* TPopupMenu::Menu()
{
    // Built anew at each call, so a pointer returned by an earlier call is dead from here on.
    delete menu_;
    menu_ = new QMenu();
    for (int n = 0; n < items_.Count(); ++n) {
        TMenuItem* i = items_.Items(n);
        if (i->IsLine()) menu_->addSeparator();
        else menu_->addAction(i->Action());
    }
    return menu_;
}

void TPopupMenu::Popup(int x, int y)
{
    // Runs before Menu() builds, so items the handler adds or changes are in the menu shown.
    if (OnPopup) OnPopup(this);
    Menu()->popup(QPoint(x, y));
}

TMainMenu::~TMainMenu() = default; // the bar belongs to the form's window

QMenuBar* TMainMenu::MenuBar()
{
    if (!bar_) bar_ = new QMenuBar();
    Rebuild();
    return bar_;
}

void TMainMenu::Rebuild()
{
    if (!bar_) return;
    // This takes the actions out without deleting them, as the items own them, and they can be
    // added again below.
    bar_->clear();
    for (int n = 0; n < items_.Count(); ++n) bar_->addAction(items_.Items(n)->Action());
}
