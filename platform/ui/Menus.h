#pragma once
// Menus: items with captions, shortcuts and click handlers; pop-up and main menus.
// Shortcuts are dispatched by the form (the focused control's pop-up menu, its
// parents' and the form's, then the main menu), not by Qt, so that a disabled item
// or a swapped handler behaves as the screen expects.
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TControl;

// A shortcut: the virtual key plus scShift/scCtrl/scAlt.
using TShortCut = Word;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(Word key, TShiftState shift);
void ShortCutToKey(TShortCut sc, Word& key, TShiftState& shift);
// "Ctrl+S", "F5", "Esc", "Ins", "Alt+Enter", "Ctrl+Del"...
QString ShortCutToText(TShortCut sc);
// Parses the texts above; 0 for an unknown text.
TShortCut TextToShortCut(const QString& text);

class TMenuItem : public TComponent {
    NF_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner = nullptr);
    ~TMenuItem() override;

    const QString& Caption() const { return caption_; }
    void Caption(const QString& c);
    bool Enabled() const { return enabled_; }
    void Enabled(bool e);
    bool Visible() const { return visible_; }
    void Visible(bool v);
    bool Checked() const { return checked_; }
    void Checked(bool c);
    TShortCut ShortCut() const { return shortCut_; }
    void ShortCut(TShortCut s);
    void ShortCut(const QString& text) { ShortCut(TextToShortCut(text)); }
    const QString& Hint() const { return hint_; }
    void Hint(const QString& h) { hint_ = h; }
    // A caption "-" makes a divider.
    bool IsLine() const { return caption_ == QLatin1String("-"); }

    // Sub-items.
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;
    // Finds an item with this shortcut among the item and its sub-items.
    TMenuItem* FindShortCut(TShortCut sc);

    // Runs OnClick when the item is enabled.
    void Click();
    TNotifyEvent OnClick;

    QAction* Action();

private:
    void SyncAction();
    QString caption_;
    QString hint_;
    bool enabled_ = true, visible_ = true, checked_ = false;
    TShortCut shortCut_ = 0;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    QAction* action_ = nullptr;
    QMenu* subMenu_ = nullptr;
    friend class TMenu;
};

class TMenu : public TComponent {
    NF_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* owner = nullptr);
    ~TMenu() override;
    // The root item; its sub-items are the menu's items.
    TMenuItem* Items() { return &items_; }
    TMenuItem* Items(int i) { return items_.Items(i); }
    int Count() const { return items_.Count(); }
    // Creates an item owned by the menu's owner, appends it and returns it.
    TMenuItem* AddItem(const QString& name, const QString& caption, const QString& shortCut = QString(),
                       TNotifyEvent onClick = nullptr);
    // Runs the enabled item with this shortcut; true when one ran.
    bool IsShortCut(Word key, TShiftState shift);

protected:
    TMenuItem items_;
};

class TPopupMenu : public TMenu {
    NF_CLASS(TPopupMenu, TMenu)
public:
    using TMenu::TMenu;
    ~TPopupMenu() override;
    // Shows the menu at screen coordinates (runs OnPopup first).
    void Popup(int x, int y);
    TControl* PopupComponent() const { return popupComponent_; }
    void PopupComponent(TControl* c) { popupComponent_ = c; }
    TNotifyEvent OnPopup;
    QMenu* Menu();

private:
    TControl* popupComponent_ = nullptr;
    QMenu* menu_ = nullptr;
};

class TMainMenu : public TMenu {
    NF_CLASS(TMainMenu, TMenu)
public:
    using TMenu::TMenu;
    ~TMainMenu() override;
    // Builds the window's menu bar from the items.
    QMenuBar* MenuBar();
    void Rebuild();

private:
    QMenuBar* bar_ = nullptr;
};
