#pragma once
// Panels, bevels, images, notebooks, tool bars, page controls, list views and the
// date-time picker.
#include "platform/core/DateTime.h"
#include "platform/ui/StdCtrls.h"
#include <QtGui/QImage>

class QTabWidget;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QDateTimeEdit;

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
    NF_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    void BevelOuter(TPanelBevel b);
    void BevelInner(TPanelBevel b) { (void)b; }
    void BorderWidth(int w);
    void Alignment(TAlignment a);
    TAlignment Alignment() const { return alignment_; }
    void ParentBackground(bool) {}

private:
    TAlignment alignment_ = taCenter;
    TPanelBevel bevelOuter_ = bvRaised;
};

class TPanel : public TCustomPanel {
    NF_CLASS(TPanel, TCustomPanel)
public:
    using TCustomPanel::TCustomPanel;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
    NF_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* owner);
    void Shape(TBevelShape s);
    TBevelShape Shape() const { return shape_; }
    void Style(TBevelStyle s);

private:
    TBevelShape shape_ = bsBox;
};

class TImage : public TGraphicControl {
    NF_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* owner);
    // Raises Exception when the file cannot be read as a picture.
    void LoadFromFile(const QString& file);
    // A picture from its file bytes (PNG, BMP, JPEG, as a blob holds it); Exception when unreadable.
    void LoadFromBytes(const QByteArray& bytes);
    QImage Picture() const;
    void Clear();
    void Stretch(bool s);
    void Center(bool c);
    bool Empty() const;
};

// A bar the user drags to resize the control aligned before it (on the same side).
class TSplitter : public TGraphicControl {
    NF_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* owner);
    int MinSize() const { return minSize_; }
    void MinSize(int m) { minSize_ = m; }
    // Moves the bar by delta pixels as a drag would: the neighbour grows or shrinks,
    // never below MinSize. Returns the neighbour resized (nullptr when none).
    TControl* MoveBy(int delta);
    TNotifyEvent OnMoved;
    bool WidgetEvent(QObject* watched, QEvent* e) override;

private:
    TControl* Neighbour() const;
    int minSize_ = 30;
    int dragFrom_ = -1;
};

// A page of a notebook.
class TPage : public TCustomControl {
    NF_CLASS(TPage, TCustomControl)
public:
    explicit TPage(TComponent* owner);
};

class TNotebook : public TCustomControl {
    NF_CLASS(TNotebook, TCustomControl)
public:
    explicit TNotebook(TComponent* owner);
    // Adds a page named by its caption; the page is where its controls go.
    TPage* AddPage(const QString& caption);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TPage* Pages(int i) const;
    int PageIndex() const { return pageIndex_; }
    void PageIndex(int i);
    QString ActivePage() const;
    void ActivePage(const QString& caption);
    TNotifyEvent OnPageChanged;

private:
    QStackedWidget* stack() const;
    std::vector<TPage*> pages_;
    QStringList captions_;
    int pageIndex_ = -1;
};

class TPageControl;

class TTabSheet : public TWinControl {
    NF_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;
    TPageControl* PageControl() const { return pageControl_; }
    void PageControl(TPageControl* pc);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    bool TabVisible() const { return tabVisible_; }
    void TabVisible(bool v);
    int PageIndex() const;
    // The sheet's index among the visible tabs; -1 when its tab is hidden.
    int TabIndex() const;
    // The sheet becomes (or stops being) the page shown, by code or by the user.
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
    NF_CLASS(TPageControl, TWinControl)
public:
    explicit TPageControl(TComponent* owner);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int i) const;
    TTabSheet* ActivePage() const { return active_; }
    // Selecting by code runs neither OnChanging nor OnChange (as the original).
    void ActivePage(TTabSheet* p);
    int ActivePageIndex() const;
    void ActivePageIndex(int i);
    // The user clicks a tab: OnChanging may refuse; then the page changes and OnChange runs.
    void SelectTab(TTabSheet* p);
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    QTabWidget* Tabs() const;

private:
    friend class TTabSheet;
    void AddSheet(TTabSheet* s);
    void RemoveSheet(TTabSheet* s);
    void Sync();
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    bool syncing_ = false;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolBar : public TWinControl {
    NF_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent* owner);
    void ButtonHeight(int h) { buttonHeight_ = h; AlignControls(); }
    int ButtonHeight() const { return buttonHeight_; }
    void ButtonWidth(int w) { buttonWidth_ = w; AlignControls(); }
    void ShowCaptions(bool s) { showCaptions_ = s; AlignControls(); }
    void Flat(bool) {}
    // Lays the buttons out left to right in their order of Left.
    void AlignControls() override;

private:
    int buttonHeight_ = 22, buttonWidth_ = 23;
    bool showCaptions_ = false;
};

class TToolButton : public TGraphicControl {
    NF_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* owner);
    void Caption(const QString& c) override;
    QString Caption() const override { return caption_; }
    void Style(TToolButtonStyle s);
    TToolButtonStyle Style() const { return style_; }
    bool Down() const;
    void Down(bool d);
    void DropdownMenu(TPopupMenu* m) { dropdownMenu_ = m; }
    TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
    void Click() override;
    void Notification(TComponent* c, bool removing) override;

private:
    TToolButtonStyle style_ = tbsButton;
    TPopupMenu* dropdownMenu_ = nullptr;
};

// List view items.
class TListItem {
public:
    QString Caption;
    TStrings SubItems;
    bool Checked = false;
    bool Selected = false;
    intptr_t Data = 0;
    int ImageIndex = -1;
    int Index = 0;
};

struct TListColumn {
    QString Caption;
    int Width = 50;
    TAlignment Alignment = taLeftJustify;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TCustomListView : public TWinControl {
    NF_CLASS(TCustomListView, TWinControl)
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;
    TListColumn& AddColumn(const QString& caption, int width = 50);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TListColumn& Column(int i);
    TListItem* AddItem(const QString& caption, const QStringList& subItems = {});
    int ItemCount() const { return static_cast<int>(items_.size()); }
    TListItem* Items(int i) const;
    void DeleteItem(int i);
    void ClearItems();
    bool Checkboxes() const { return checkboxes_; }
    void Checkboxes(bool c);
    void ViewStyle(TViewStyle) {}
    void MultiSelect(bool m);
    void RowSelect(bool) {}
    TListItem* Selected() const;
    void Selected(TListItem* item);
    int ItemIndex() const;
    void ItemIndex(int i);
    // Writes the items to the widget after they were changed through Items().
    void UpdateItems();
    std::function<void(TObject* Sender, TListItem* Item, bool Selected)> OnSelectItem;
    std::function<void(TObject* Sender, TListItem* Item)> OnItemChecked;

private:
    QTreeWidget* tree() const;
    void Rebuild();
    void ReadBack();
    std::vector<TListColumn> columns_;
    std::vector<TListItem*> items_;
    bool checkboxes_ = false, syncing_ = false;
};

class TListView : public TCustomListView {
    NF_CLASS(TListView, TCustomListView)
public:
    using TCustomListView::TCustomListView;
};

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TWinControl {
    NF_CLASS(TDateTimePicker, TWinControl)
public:
    explicit TDateTimePicker(TComponent* owner);
    TDateTime Date() const;
    void Date(TDateTime d);
    TDateTime Time() const;
    void Time(TDateTime t);
    TDateTime DateTime() const;
    void DateTime(TDateTime dt);
    TDateTimeKind Kind() const { return kind_; }
    void Kind(TDateTimeKind k);
    bool ShowCheckbox() const { return showCheckbox_; }
    void ShowCheckbox(bool s) { showCheckbox_ = s; }
    // With ShowCheckbox, whether a date is given.
    bool Checked() const { return checked_; }
    void Checked(bool c) { checked_ = c; }
    QString Caption() const override;
    TNotifyEvent OnChange;

private:
    QDateTimeEdit* edit() const;
    TDateTimeKind kind_ = dtkDate;
    bool showCheckbox_ = false, checked_ = true, syncing_ = false;
};
