/*
 * Wraps Qt widgets as panels, images, splitters, paged containers, tool bars, list views and
 * date-time pickers. The page control and the list view keep their own model of sheets or items
 * and refill the widget from it after a change, in Sync and Rebuild. A syncing_ flag is set during
 * such updates, so that the signals Qt emits meanwhile are not taken for user actions. User
 * actions travel the other way: a Qt signal or event updates the model first, then the event
 * handlers run through RunGuarded. Indexes outside a list raise EListError.
 */
#include "platform/ui/ExtCtrls.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <algorithm>

namespace {
// A frame that paints its caption, as a panel does.
class PanelWidget : public QFrame {
public:
    // Holds the text as painted, with the hot-key mark already stripped by TCustomPanel::Caption.
    QString caption;
    Qt::Alignment align = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The frame is painted first and the caption over it.
        QFrame::paintEvent(e);
        if (caption.isEmpty()) return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // The text keeps 4 pixels from the left and right edges. align decides the horizontal
        // place; vertically the caption is centred.
        p.drawText(contentsRect().adjusted(4, 0, -4, 0), static_cast<int>(align | Qt::AlignVCenter), caption);
    }
};
} // namespace

// ---------------------------------------------------------------- panel, bevel, image

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner, new PanelWidget)
{
    width_ = 185;
    height_ = 41;
    tabStop_ = false;
    widget_->setFocusPolicy(Qt::NoFocus);
    widget_->setAutoFillBackground(true);
    BevelOuter(bvRaised);
}

// caption_ keeps the text as given, hot-key mark included, while the widget gets the stripped one.
// The explicit update is needed because caption is a plain field whose change Qt does not notice.
void TCustomPanel::Caption(const QString& c)
{
    caption_ = c;
    static_cast<PanelWidget*>(widget_.data())->caption = StripHotKey(c);
    widget_->update();
}

void TCustomPanel::BevelOuter(TPanelBevel b)
{
    bevelOuter_ = b;
    auto* f = static_cast<QFrame*>(widget_.data());
    // bvSpace draws no frame, just like bvNone.
    f->setFrameShape(b == bvNone || b == bvSpace ? QFrame::NoFrame : QFrame::Panel);
    f->setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TCustomPanel::BorderWidth(int w) { static_cast<QFrame*>(widget_.data())->setContentsMargins(w, w, w, w); }

void TCustomPanel::Alignment(TAlignment a)
{
    alignment_ = a;
    static_cast<PanelWidget*>(widget_.data())->align = a == taLeftJustify ? Qt::AlignLeft : a == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    widget_->update();
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner, new QFrame)
{
    widget_->setFocusPolicy(Qt::NoFocus);
    width_ = 50;
    height_ = 50;
    Shape(bsBox);
}

// Top and bottom lines share one horizontal shape, left and right lines one vertical shape; Qt
// draws the line within the widget's own rectangle.
void TBevel::Shape(TBevelShape s)
{
    shape_ = s;
    auto* f = static_cast<QFrame*>(widget_.data());
    switch (s) {
    case bsTopLine:
    case bsBottomLine: f->setFrameShape(QFrame::HLine); break;
    case bsLeftLine:
    case bsRightLine: f->setFrameShape(QFrame::VLine); break;
    case bsSpacer: f->setFrameShape(QFrame::NoFrame); break;
    default: f->setFrameShape(QFrame::Box); break;
    }
    // Setting the shape also resets the shadow to sunken, so a raised Style has to be set after
    // Shape.
    f->setFrameShadow(QFrame::Sunken);
}

void TBevel::Style(TBevelStyle s) { static_cast<QFrame*>(widget_.data())->setFrameShadow(s == bsRaised ? QFrame::Raised : QFrame::Sunken); }

TImage::TImage(TComponent* owner) : TGraphicControl(owner, new QLabel)
{
    widget_->setFocusPolicy(Qt::NoFocus);
    width_ = 105;
    height_ = 105;
}

void TImage::LoadFromFile(const QString& file)
{
    // Loaded into a local pixmap first, so a failed load raises and leaves the current picture in
    // place.
    QPixmap p;
    if (!p.load(file)) throw Exception(QStringLiteral("Cannot open file \"%1\".").arg(file));
    static_cast<QLabel*>(widget_.data())->setPixmap(p);
}

void TImage::LoadFromBytes(const QByteArray& bytes)
{
    QPixmap p;
    // No format is passed, so Qt recognises it from the data itself; bytes it cannot read, empty
    // ones included, raise.
    if (!p.loadFromData(bytes)) throw Exception(QStringLiteral("Imagem inválida"));
    static_cast<QLabel*>(widget_.data())->setPixmap(p);
}

QImage TImage::Picture() const { return static_cast<QLabel*>(widget_.data())->pixmap().toImage(); }

// A null pixmap is what Empty() tests for.
void TImage::Clear() { static_cast<QLabel*>(widget_.data())->setPixmap(QPixmap()); }

// ---------------------------------------------------------------- splitter

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner, new QWidget)
{
    widget_->setFocusPolicy(Qt::NoFocus);
    width_ = 3;
    height_ = 100;
    align_ = alLeft;
}

// Finds the control that MoveBy resizes. Other alignments than left, right, top and bottom have no
// neighbour and give null.
TControl* TSplitter::Neighbour() const
{
    if (!parent_) return nullptr;
    // The closest control of the same alignment that lies before the bar.
    TControl* best = nullptr;
    for (int i = 0; i < parent_->ControlCount(); ++i) {
        TControl* c = parent_->Controls(i);
        // Hidden controls take no part in the layout, so they cannot be the one next to the bar.
        if (c == this || c->Align() != align_ || !c->Visible()) continue;
        // Before means between the bar and the edge it is aligned to. For alLeft with the bar at
        // 120, a control at 60 that is 60 wide ends at 120 and qualifies.
        const bool before = align_ == alLeft ? c->Left() + c->Width() <= left_
                          : align_ == alRight ? c->Left() >= left_ + width_
                          : align_ == alTop ? c->Top() + c->Height() <= top_
                          : align_ == alBottom ? c->Top() >= top_ + height_ : false;
        if (!before) continue;
        if (!best) { best = c; continue; }
        // Among the candidates the one nearest the bar wins: for alLeft with controls at 0 and 60,
        // the one at 60.
        const bool closer = align_ == alLeft ? c->Left() > best->Left() : align_ == alRight ? c->Left() < best->Left()
                          : align_ == alTop ? c->Top() > best->Top() : c->Top() < best->Top();
        if (closer) best = c;
    }
    return best;
}

// Returns the neighbour even when delta is 0 and nothing is resized, and null when there is none.
TControl* TSplitter::MoveBy(int delta)
{
    TControl* n = Neighbour();
    if (!n || delta == 0) return n;
    const bool horizontal = align_ == alLeft || align_ == alRight;
    // Dragging towards the neighbour shrinks it.
    const int grow = (align_ == alLeft || align_ == alTop) ? delta : -delta;
    // For alRight, moving 30 to the right takes a neighbour 200 wide down to 170. The result does
    // not go below minSize_, and OnMoved runs even when that limit absorbed the move.
    const int size = std::max(minSize_, (horizontal ? n->Width() : n->Height()) + grow);
    if (horizontal) n->Width(size);
    else n->Height(size);
    if (OnMoved) OnMoved(this);
    return n;
}

// The neighbour is resized once, on release, by the distance from the press. Both ends are taken
// in screen coordinates, so they do not depend on where the bar itself lies.
bool TSplitter::WidgetEvent(QObject* watched, QEvent* e)
{
    const bool horizontal = align_ == alLeft || align_ == alRight;
    if (e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        dragFrom_ = horizontal ? int(m->globalPosition().x()) : int(m->globalPosition().y());
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && dragFrom_ >= 0) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const int at = horizontal ? int(m->globalPosition().x()) : int(m->globalPosition().y());
        RunGuarded([this, at] { MoveBy(at - dragFrom_); });
        // Reset after MoveBy, because the guarded call still reads dragFrom_ to work out the
        // distance.
        dragFrom_ = -1;
        return true;
    }
    return TGraphicControl::WidgetEvent(watched, e);
}

void TImage::Stretch(bool s) { static_cast<QLabel*>(widget_.data())->setScaledContents(s); }
// Without centring the picture sits in the top left corner.
void TImage::Center(bool c) { static_cast<QLabel*>(widget_.data())->setAlignment(c ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop); }
bool TImage::Empty() const { return static_cast<QLabel*>(widget_.data())->pixmap().isNull(); }

// ---------------------------------------------------------------- notebook

TPage::TPage(TComponent* owner) : TCustomControl(owner, new QWidget)
{
    tabStop_ = false;
    widget_->setFocusPolicy(Qt::NoFocus);
}

TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner, new QStackedWidget)
{
    width_ = 150;
    height_ = 150;
    tabStop_ = false;
    widget_->setFocusPolicy(Qt::NoFocus);
}

QStackedWidget* TNotebook::stack() const { return static_cast<QStackedWidget*>(widget_.data()); }

TPage* TNotebook::AddPage(const QString& caption)
{
    // The page belongs to the notebook's owner when there is one, and to the notebook itself
    // otherwise.
    auto* p = new TPage(Owner() ? Owner() : this);
    p->Parent(this);
    p->Align(alClient);
    // The stack, pages_ and captions_ grow together, so one index serves all three.
    stack()->addWidget(p->Widget());
    pages_.push_back(p);
    captions_ << caption;
    // The first page becomes the current one, which also raises OnPageChanged. This comes after
    // the lists are filled because PageIndex checks its argument against them.
    if (pageIndex_ < 0) PageIndex(0);
    else p->PageShown(false);
    return p;
}

TPage* TNotebook::Pages(int i) const
{
    if (i < 0 || i >= PageCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return pages_[static_cast<size_t>(i)];
}

void TNotebook::PageIndex(int i)
{
    if (i < 0 || i >= PageCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    // Choosing the current page again does nothing and raises no event.
    if (i == pageIndex_) return;
    pageIndex_ = i;
    // Each page is told whether it is shown, and the stack is switched, before OnPageChanged runs.
    for (size_t k = 0; k < pages_.size(); ++k) pages_[k]->PageShown(static_cast<int>(k) == i);
    stack()->setCurrentIndex(i);
    if (OnPageChanged) OnPageChanged(this);
}

QString TNotebook::ActivePage() const { return pageIndex_ < 0 ? QString() : captions_[pageIndex_]; }

// Matches the exact caption, case included; among equal captions the first page is chosen. An
// unknown caption raises.
void TNotebook::ActivePage(const QString& caption)
{
    const int i = static_cast<int>(captions_.indexOf(caption));
    if (i < 0) throw EListError(QStringLiteral("Page '%1' not found").arg(caption));
    PageIndex(i);
}

// ---------------------------------------------------------------- page control

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new QWidget)
{
    tabStop_ = false;
    widget_->setFocusPolicy(Qt::NoFocus);
}

// Takes the sheet off its page control, which would otherwise keep a pointer to a destroyed
// object.
TTabSheet::~TTabSheet()
{
    if (pageControl_) pageControl_->RemoveSheet(this);
}

void TTabSheet::PageControl(TPageControl* pc)
{
    if (pc == pageControl_) return;
    // RemoveSheet clears pageControl_, so the new control is assigned after it. AddSheet comes
    // last, when the sheet already points to its new owner.
    if (pageControl_) pageControl_->RemoveSheet(this);
    pageControl_ = pc;
    if (pc) pc->AddSheet(this);
}

void TTabSheet::Caption(const QString& c)
{
    caption_ = c;
    if (pageControl_) pageControl_->Sync();
}

void TTabSheet::TabVisible(bool v)
{
    tabVisible_ = v;
    if (pageControl_) {
        // Hiding the active tab moves to the next visible one, as the original did.
        if (!v && pageControl_->active_ == this) {
            // The search starts at the first page, not after this one: hiding the active C of A, B
            // and C moves to A. active_ ends up null when no other tab is visible. It is set
            // directly here, so OnHide and OnShow do not run.
            TTabSheet* next = nullptr;
            for (TTabSheet* s : pageControl_->pages_)
                if (s != this && s->tabVisible_) { next = s; break; }
            pageControl_->active_ = next;
        }
        pageControl_->Sync();
    }
}

// Counts hidden tabs too, unlike TabIndex. With A hidden before B and C, the PageIndex of C is 2
// and its TabIndex is 1.
int TTabSheet::PageIndex() const
{
    if (!pageControl_) return -1;
    const auto& l = pageControl_->pages_;
    return static_cast<int>(std::find(l.begin(), l.end(), this) - l.begin());
}

// A hidden tab, or a sheet without a page control, has no place in the bar and gives -1.
int TTabSheet::TabIndex() const
{
    if (!pageControl_ || !tabVisible_) return -1;
    int n = 0;
    for (TTabSheet* s : pageControl_->pages_) {
        if (s == this) return n;
        if (s->tabVisible_) ++n;
    }
    return -1;
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QTabWidget)
{
    width_ = 289;
    height_ = 193;
    Tabs()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(Tabs(), &QTabWidget::currentChanged, [this](int index) {
        // Sync removes and adds tabs, and Qt reports a new current tab along the way; those
        // reports must not select pages.
        if (syncing_) return;
        QWidget* w = Tabs()->widget(index);
        for (TTabSheet* s : pages_)
            if (s->Widget() == w && s != active_) {
                // A user's click: it has already switched; go back when refused.
                RunGuarded([this, s] { SelectTab(s); });
                if (active_ != s) Sync();
                return;
            }
    });
}

QTabWidget* TPageControl::Tabs() const { return static_cast<QTabWidget*>(widget_.data()); }

TTabSheet* TPageControl::Pages(int i) const
{
    if (i < 0 || i >= PageCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return pages_[static_cast<size_t>(i)];
}

// The first visible sheet becomes active without OnShow or OnChange, since active_ is set
// directly.
void TPageControl::AddSheet(TTabSheet* s)
{
    pages_.push_back(s);
    s->Parent(this);
    if (!active_ && s->tabVisible_) active_ = s;
    Sync();
}

// The sheet itself is not deleted. Removing the active one leaves no page active; another is not
// chosen in its place. The tab bar is left alone while the control is being destroyed.
void TPageControl::RemoveSheet(TTabSheet* s)
{
    pages_.erase(std::remove(pages_.begin(), pages_.end(), s), pages_.end());
    if (active_ == s) active_ = nullptr;
    // Cuts the link back, so the sheet's destructor does not call here again.
    s->pageControl_ = nullptr;
    if (!destroying_) Sync();
}

// Empties the tab bar and fills it from pages_. removeTab does not delete the page's widget, so
// the same widgets can be added again. Hidden sheets are added as well, so a tab's index in the
// bar equals its index in pages_.
void TPageControl::Sync()
{
    syncing_ = true;
    QTabWidget* t = Tabs();
    while (t->count() > 0) t->removeTab(0);
    for (TTabSheet* s : pages_) {
        // A hidden tab carries no text: made the active page it stays the current tab of the
        // bar, which would paint a sliver of its caption where it has no room.
        t->addTab(s->Widget(), s->tabVisible_ ? StripHotKey(s->Caption()) : QString());
        const int i = t->count() - 1;
        t->setTabVisible(i, s->tabVisible_);
        // Keeps the visible_ flag in step: the active sheet is the one marked visible.
        s->visible_ = s == active_;
    }
    if (active_) t->setCurrentWidget(active_->Widget());
    syncing_ = false;
}

// Switches by code: OnChanging and OnChange are not raised, and a sheet with a hidden tab is
// accepted. Null leaves no page active.
void TPageControl::ActivePage(TTabSheet* p)
{
    if (p && p->pageControl_ != this) throw EInvalidOperation(QStringLiteral("Tab sheet does not belong to this page control"));
    if (p == active_) return;
    // Leaving a page takes the focus off its controls first.
    if (TForm* f = ParentForm(); f && active_ && f->ActiveControl() && active_->ContainsControl(f->ActiveControl()))
        f->ActiveControl(nullptr);
    // active_ changes after the focus has been released, so an exception there leaves the old page
    // active.
    TTabSheet* old = active_;
    active_ = p;
    Sync();
    // Both handlers run once the switch is complete, so they find the new page active; the old
    // page's OnHide comes before the new page's OnShow.
    if (old && old->OnHide) old->OnHide(old);
    if (p && p->OnShow) p->OnShow(p);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::ActivePageIndex(int i)
{
    // -1 is valid and deactivates the current page.
    if (i < -1 || i >= PageCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    ActivePage(i < 0 ? nullptr : pages_[static_cast<size_t>(i)]);
}

// The path of a user's choice: hidden tabs are ignored, OnChanging may refuse by clearing allow,
// and OnChange follows once the page has switched. After a refusal active_ is unchanged, which is
// how the tab bar's handler knows to switch back.
void TPageControl::SelectTab(TTabSheet* p)
{
    if (!p || p == active_ || !p->tabVisible_) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    ActivePage(p);
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------- tool bar

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner, new QWidget)
{
    height_ = 29;
    tabStop_ = false;
    widget_->setFocusPolicy(Qt::NoFocus);
}

// Lays the visible controls in one row, left to right, with no gaps; hidden ones take no room.
void TToolBar::AlignControls()
{
    // Placing a control can ask the bar to align again; the flag stops that recursion.
    if (aligning_) return;
    aligning_ = true;
    std::vector<TControl*> list(controls_.begin(), controls_.end());
    // The current Left values decide the order, and controls with equal ones keep their order in
    // controls_. The placement below rises in the same order, so repeating it changes nothing.
    std::stable_sort(list.begin(), list.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    int x = 0;
    for (TControl* c : list) {
        if (!c->Visible()) continue;
        int w = c->Width();
        if (auto* tb = dynamic_cast<TToolButton*>(c)) {
            // Separators and dividers get a fixed 8 pixels. Other tool buttons are at least
            // buttonWidth_ wide and grow to fit their content: with a buttonWidth_ of 23 and a
            // size hint of 40, the button takes 40, and after a separator the next control starts
            // at 48.
            if (tb->Style() == tbsSeparator || tb->Style() == tbsDivider) w = 8;
            else if (QWidget* qw = c->Widget()) w = std::max(buttonWidth_, qw->sizeHint().width());
        } else if (auto* sb = dynamic_cast<TSpeedButton*>(c)) {
            // A speed button uses its own width, not buttonWidth_, as the minimum.
            if (QWidget* qw = sb->Widget()) w = std::max(w, qw->sizeHint().width());
        }
        c->PlaceAt(x, 0, w, buttonHeight_);
        x += w;
    }
    aligning_ = false;
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner, new QToolButton)
{
    auto* b = static_cast<QToolButton*>(widget_.data());
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    width_ = 23;
    height_ = 22;
}

void TToolButton::Caption(const QString& c)
{
    caption_ = c;
    static_cast<QToolButton*>(widget_.data())->setText(c);
}

void TToolButton::Style(TToolButtonStyle s)
{
    style_ = s;
    auto* b = static_cast<QToolButton*>(widget_.data());
    b->setCheckable(s == tbsCheck);
    // A separator is a disabled button without text, so it cannot be pressed.
    if (s == tbsSeparator || s == tbsDivider) b->setEnabled(false), b->setText(QString());
}

bool TToolButton::Down() const { return static_cast<QToolButton*>(widget_.data())->isChecked(); }
void TToolButton::Down(bool d) { static_cast<QToolButton*>(widget_.data())->setChecked(d); }

// Also stops clicks made from code on a separator.
void TToolButton::Click()
{
    if (style_ == tbsSeparator || style_ == tbsDivider) return;
    TGraphicControl::Click();
}

void TToolButton::Notification(TComponent* c, bool removing)
{
    TGraphicControl::Notification(c, removing);
    // The menu is a separate component that can be removed before the button; dropping the pointer
    // avoids using it afterwards.
    if (removing && c == dropdownMenu_) dropdownMenu_ = nullptr;
}

// ---------------------------------------------------------------- list view

TCustomListView::TCustomListView(TComponent* owner) : TWinControl(owner, new QTreeWidget)
{
    width_ = 250;
    height_ = 150;
    auto* t = tree();
    t->setRootIsDecorated(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setHeaderHidden(false);
    QObject::connect(t, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* it, int col) {
        // itemChanged reports any change of any cell; what matters here is the check mark, which
        // sits in column 0.
        if (syncing_ || col != 0 || !checkboxes_) return;
        const int i = tree()->indexOfTopLevelItem(it);
        if (i < 0 || i >= ItemCount()) return;
        // The item is updated before OnItemChecked, so the handler reads the new state.
        items_[static_cast<size_t>(i)]->Checked = it->checkState(0) == Qt::Checked;
        if (OnItemChecked) RunGuarded([this, i] { OnItemChecked(this, items_[static_cast<size_t>(i)]); });
    });
    QObject::connect(t, &QTreeWidget::itemSelectionChanged, [this] {
        if (syncing_) return;
        // Selection is copied to the items first, because Selected() looks at them and not at the
        // tree.
        ReadBack();
        if (OnSelectItem) RunGuarded([this] {
                TListItem* s = Selected();
                // When the selection was cleared the handler gets a null item and false.
                OnSelectItem(this, s, s != nullptr);
            });
    });
    QObject::connect(t, &QTreeWidget::itemClicked, [this](QTreeWidgetItem*, int) { RunGuarded([this] { Click(); }); });
}

// The view owns its items; the tree rows are separate objects that belong to Qt.
TCustomListView::~TCustomListView()
{
    for (TListItem* i : items_) delete i;
}

QTreeWidget* TCustomListView::tree() const { return static_cast<QTreeWidget*>(widget_.data()); }

// The returned column is a plain record: changes made through it show up at the next rebuild,
// which UpdateItems forces.
TListColumn& TCustomListView::AddColumn(const QString& caption, int width)
{
    columns_.push_back(TListColumn{caption, width, taLeftJustify});
    Rebuild();
    return columns_.back();
}

TListColumn& TCustomListView::Column(int i)
{
    if (i < 0 || i >= ColumnCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return columns_[static_cast<size_t>(i)];
}

// The item stays owned by the view. Fields changed after this call need UpdateItems to appear.
TListItem* TCustomListView::AddItem(const QString& caption, const QStringList& subItems)
{
    auto* it = new TListItem;
    it->Caption = caption;
    it->SubItems.Assign(subItems);
    // Taken before the item is appended, so the count is its own position.
    it->Index = ItemCount();
    items_.push_back(it);
    Rebuild();
    return it;
}

TListItem* TCustomListView::Items(int i) const
{
    if (i < 0 || i >= ItemCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return items_[static_cast<size_t>(i)];
}

void TCustomListView::DeleteItem(int i)
{
    // Items(i) checks the range, so a bad index raises before anything is deleted.
    delete Items(i);
    items_.erase(items_.begin() + i);
    // Later items have moved up by one, and ItemIndex reports the stored Index.
    for (int k = 0; k < ItemCount(); ++k) items_[static_cast<size_t>(k)]->Index = k;
    Rebuild();
}

void TCustomListView::ClearItems()
{
    for (TListItem* i : items_) delete i;
    items_.clear();
    Rebuild();
}

void TCustomListView::Checkboxes(bool c)
{
    checkboxes_ = c;
    Rebuild();
}

void TCustomListView::MultiSelect(bool m)
{
    tree()->setSelectionMode(m ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Row i of the tree stands for items_[i], an order that Rebuild sets up; the loop stops at the
// shorter of the two.
void TCustomListView::ReadBack()
{
    for (int i = 0; i < ItemCount() && i < tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* q = tree()->topLevelItem(i);
        items_[static_cast<size_t>(i)]->Selected = q->isSelected();
        // Without checkboxes the rows carry no check state, and reading it would clear the marks
        // kept in the items.
        if (checkboxes_) items_[static_cast<size_t>(i)]->Checked = q->checkState(0) == Qt::Checked;
    }
}

void TCustomListView::Rebuild()
{
    // Clearing the tree and selecting rows emit selection signals; without the flag, ReadBack
    // would overwrite the items' Selected from a half-filled tree.
    syncing_ = true;
    QTreeWidget* t = tree();
    t->clear();
    QStringList headers;
    for (const TListColumn& c : columns_) headers << c.Caption;
    // At least one column is kept, so captions can show before columns are defined.
    t->setColumnCount(std::max<int>(1, static_cast<int>(headers.size())));
    t->setHeaderLabels(headers);
    for (int i = 0; i < ColumnCount(); ++i) t->setColumnWidth(i, columns_[static_cast<size_t>(i)].Width);
    for (TListItem* it : items_) {
        QStringList cells{it->Caption};
        cells << it->SubItems.List();
        auto* q = new QTreeWidgetItem(cells);
        // Giving a row a check state is what makes Qt draw the box, so it is left unset when
        // checkboxes are off.
        if (checkboxes_) q->setCheckState(0, it->Checked ? Qt::Checked : Qt::Unchecked);
        t->addTopLevelItem(q);
        // Selection has no effect on a row outside a tree, so the row is added first.
        q->setSelected(it->Selected);
    }
    syncing_ = false;
}

void TCustomListView::UpdateItems() { Rebuild(); }

// With several items selected, the first in list order is returned.
TListItem* TCustomListView::Selected() const
{
    for (TListItem* i : items_)
        if (i->Selected) return i;
    return nullptr;
}

// Clears the selection of the others, even in multi-select mode; null clears all. OnSelectItem
// does not run, since Rebuild is silent.
void TCustomListView::Selected(TListItem* item)
{
    for (TListItem* i : items_) i->Selected = i == item;
    Rebuild();
}

int TCustomListView::ItemIndex() const
{
    TListItem* s = Selected();
    return s ? s->Index : -1;
}

// Negative indexes clear the selection, while one past the end raises in Items.
void TCustomListView::ItemIndex(int i) { Selected(i < 0 ? nullptr : Items(i)); }

// ---------------------------------------------------------------- date-time picker

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner, new QDateTimeEdit)
{
    width_ = 186;
    height_ = 21;
    auto* e = edit();
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Today as the program reads it (the company's zone), shown as a wall-clock time.
    const QDateTime agora = ProgramNow();
    e->setDateTime(QDateTime(agora.date(), agora.time()));
    // Connected after the starting value is set. OnChange answers edits in the widget; values set
    // through DateTime are silent because of syncing_.
    QObject::connect(e, &QDateTimeEdit::dateTimeChanged, [this] {
        if (syncing_) return;
        RunGuarded([this] {
            if (OnChange) OnChange(this);
        });
    });
}

QDateTimeEdit* TDateTimePicker::edit() const { return static_cast<QDateTimeEdit*>(widget_.data()); }

TDateTime TDateTimePicker::DateTime() const { return TDateTime::FromQDateTime(edit()->dateTime()); }

void TDateTimePicker::DateTime(TDateTime dt)
{
    syncing_ = true;
    edit()->setDateTime(dt.ToQDateTime());
    syncing_ = false;
}

TDateTime TDateTimePicker::Date() const { return DateTime().DatePart(); }

// Replaces the day and keeps the time of day: with 0.25 in the widget, setting 45000.75 stores
// 45000.25.
void TDateTimePicker::Date(TDateTime d)
{
    const double t = DateTime().TimePart();
    DateTime(TDateTime(std::trunc(d.Days()) + t));
}

TDateTime TDateTimePicker::Time() const { return TDateTime(DateTime().TimePart()); }

// The reverse of Date: the day stays and only the time part of t is taken.
void TDateTimePicker::Time(TDateTime t)
{
    const double d = std::trunc(DateTime().Days());
    DateTime(TDateTime(d + t.TimePart()));
}

// Changes what is shown and edited, not the stored value. The calendar goes with the date form;
// the other form shows a time, for which it has no use.
void TDateTimePicker::Kind(TDateTimeKind k)
{
    kind_ = k;
    edit()->setDisplayFormat(k == dtkDate ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("HH:mm:ss"));
    edit()->setCalendarPopup(k == dtkDate);
}

// The text as displayed, so it follows the format chosen by Kind.
QString TDateTimePicker::Caption() const { return edit()->text(); }
