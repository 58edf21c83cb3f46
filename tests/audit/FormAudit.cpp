/*
 * Measures the widgets of a shown form and lists text that is cut, items too small for their
 * caption, controls covered or out of their parent's area, and column titles wider than their
 * column. AuditForm makes one pass over the form as it stands and one more for each other visible
 * tab page, keeping the first finding of each key. A pass is a fresh Auditor: it collects the
 * widgets of the form's controls, then walks the control tree and measures them. The collection
 * has to finish before the walk, because the checks use it to tell form controls from widgets Qt
 * creates inside them.
 */
#include "audit/FormAudit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtCore/QSignalBlocker>
#include <set>

namespace {

// A caption as drawn: the accelerator's '&' is not shown, "&&" shows one.
QString Drawn(QString t)
{
    // The double ampersand is parked as a control character first, or the removal of single ones
    // would take it too: "&Salvar && Sair" becomes "Salvar & Sair".
    t.replace(QLatin1String("&&"), QString(QChar(0x1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1), QLatin1Char('&'));
    return t;
}

// Lines are drawn one under another, so the widest one decides the width needed; an empty text
// gives 0.
int WidestLine(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Visibility is asked relative to the window, so a control on a page that is not current counts as
// hidden whatever its own flag says. A control of zero width or height has nothing to measure.
bool Shown(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0; }

// Serves a single Run, which moves the findings out. It refers to the form without owning it.
class Auditor {
public:
    explicit Auditor(TForm& form) : form_(form), window_(form.Widget()) {}

    std::vector<FormFinding> Run()
    {
        Collect(form_);
        Walk(form_);
        return std::move(found_);
    }

private:
    void Add(const QString& kind, const QString& control, const QString& detail) { found_.push_back({kind, control, detail}); }

    // `what` is the unit and also tells the direction: "px" for a width, "px high" for a height. A
    // caption of 48 pixels in 40 reads: "Total" needs 48 px, has 40.
    static QString Needs(const QString& text, int needs, int has, const QString& what = QStringLiteral("px"))
    {
        return QStringLiteral("\"%1\" needs %2 %4, has %3").arg(text).arg(needs).arg(has).arg(what);
    }

    void Collect(TControl& c)
    {
        // A control without a widget is left out, but its children are still visited.
        if (c.Widget()) controls_.insert(c.Widget());
        if (auto* wc = dynamic_cast<TWinControl*>(&c))
            for (int i = 0; i < wc->ControlCount(); ++i) Collect(*wc->Controls(i));
    }

    // The control a widget inside a control belongs to (a grid's header to its grid).
    QWidget* OwningControl(QWidget* w) const
    {
        // The search begins at the parent, so a widget is never its own owner; null means no
        // control of the form encloses it.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (controls_.count(p)) return p;
        return nullptr;
    }

    void Walk(TControl& c)
    {
        // The form itself is not audited: it is the window the others are measured in. Children of
        // a hidden control are still walked, and Shown drops them one by one.
        if (&c != &form_) Audit(c);
        if (auto* wc = dynamic_cast<TWinControl*>(&c))
            for (int i = 0; i < wc->ControlCount(); ++i) Walk(*wc->Controls(i));
    }

    void Audit(TControl& c)
    {
        QWidget* w = c.Widget();
        if (!w || !Shown(w, window_)) return;
        const QString path = ControlPath(c);
        Fit(w, path);
        Outside(c, w, path);
        if (Clickable(w)) Covered(w, path);
        // The items a radio group draws are its own buttons, not controls of the form.
        if (qobject_cast<QGroupBox*>(w))
            for (QRadioButton* b : w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
                if (!Shown(b, window_)) continue;
                const QString item = path + QLatin1Char('[') + Drawn(b->text()) + QLatin1Char(']');
                Item(b, item);
                Covered(b, item);
            }
        // The search goes down through all levels, so a panel also finds the headers of grids
        // inside it. The owner test leaves each header to its nearest control, so its columns are
        // reported once and under the grid's path.
        for (QHeaderView* h : w->findChildren<QHeaderView*>())
            if (h->orientation() == Qt::Horizontal && Shown(h, window_) && OwningControl(h) == w) Columns(h, path);
    }

    // The caption or text against the control's rect, in the control's own font.
    void Fit(QWidget* w, const QString& path)
    {
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Wrapped text, rich text and pictures have no fixed line width to compare with the
            // rect.
            if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText) return;
            const QString text = Drawn(l->text());
            const QRect r = l->contentsRect();
            const int needs = WidestLine(fm, text), lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
            // One pixel over is tolerated: with 70 available, 71 passes and 72 is reported. The
            // tests are chained, so a label gives at most one finding, and overlap is looked at
            // only when the text fits.
            if (needs > r.width() + 1) Add(QStringLiteral("cut"), path, Needs(text, needs, r.width()));
            else if (fm.height() * lines > r.height() + 1) Add(QStringLiteral("cut"), path, Needs(text, fm.height() * lines, r.height(), QStringLiteral("px high")));
            else DrawnOver(l, path, needs);
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) return;
            const QString text = Drawn(b->text());
            // The button's border takes two pixels each side; a glyph sits beside the text.
            const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            // A 60 pixel text beside a 16 pixel icon needs 60 + 20 + 4 = 84, and a button 83 wide
            // is reported; there is no tolerance here.
            const int needs = WidestLine(fm, text) + glyph + 4;
            if (needs > b->width()) Add(QStringLiteral("cut"), path, Needs(text, needs, b->width()));
            else if (fm.height() + 2 > b->height()) Add(QStringLiteral("cut"), path, Needs(text, fm.height() + 2, b->height(), QStringLiteral("px high")));
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            Item(static_cast<QAbstractButton*>(w), path);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) return;
            // The title starts 8 pixels in and keeps a pixel of frame after it.
            const int needs = fm.horizontalAdvance(Drawn(g->title())) + 8 + 4;
            if (needs > g->width()) Add(QStringLiteral("cut"), path, Needs(Drawn(g->title()), needs, g->width()));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The height is tested even when the field is empty. The width is tested only in
            // normal echo mode, since a password field does not draw its text; a field 100 wide
            // leaves 94 for it.
            if (fm.height() + 4 > e->height()) Add(QStringLiteral("cut"), path, Needs(e->text(), fm.height() + 4, e->height(), QStringLiteral("px high")));
            else if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal) {
                const int has = e->width() - 6;
                const int needs = fm.horizontalAdvance(e->displayText());
                if (needs > has) Add(QStringLiteral("cut"), path, Needs(e->displayText(), needs, has));
            }
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            if (fm.height() + 4 > s->height()) Add(QStringLiteral("cut"), path, Needs(s->text(), fm.height() + 4, s->height(), QStringLiteral("px high")));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (fm.height() + 4 > c->height()) {
                Add(QStringLiteral("cut"), path, Needs(c->currentText(), fm.height() + 4, c->height(), QStringLiteral("px high")));
                return;
            }
            if (c->currentText().isEmpty()) return;
            // The style is asked for the text area, so the arrow's share is left out as the style
            // really draws it. initFrom fills in only the general widget state, so the editable
            // flag has to be set by hand.
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            const int needs = fm.horizontalAdvance(c->currentText());
            if (needs > field.width() + 1) Add(QStringLiteral("cut"), path, Needs(c->currentText(), needs, field.width()));
        }
    }

    // A caption that another control of its parent lies on: the text as drawn (aligned in
    // the label's rect) against each sibling a person reads or types in.
    void DrawnOver(QLabel* l, const QString& path, int textWidth)
    {
        QWidget* parent = l->parentWidget();
        if (!parent) return;
        const QRect r = l->contentsRect();
        // The text is placed as its alignment draws it: 40 pixels of text in a 100 pixel rect
        // start at 60 when right aligned and at 30 when centred. The + 1 is there because QRect's
        // right() is the last pixel inside, not the edge after it.
        int x = r.left();
        if (l->alignment() & Qt::AlignRight) x = r.right() + 1 - textWidth;
        else if (l->alignment() & Qt::AlignHCenter) x = r.left() + (r.width() - textWidth) / 2;
        // Moved into the parent's coordinates, the ones a sibling's geometry() uses.
        const QRect text = QRect(x, r.top(), textWidth, r.height()).translated(l->pos());
        for (QObject* o : parent->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == l || !controls_.count(other) || !Shown(other, window_)) continue;
            if (!(qobject_cast<QLabel*>(other) || qobject_cast<QLineEdit*>(other) || qobject_cast<QComboBox*>(other)
                  || qobject_cast<QAbstractButton*>(other) || qobject_cast<QAbstractSpinBox*>(other) || qobject_cast<QAbstractItemView*>(other)))
                continue;
            // An empty label draws no text over its neighbour.
            if (auto* ol = qobject_cast<QLabel*>(other); ol && ol->text().isEmpty()) continue;
            const QRect x2 = text.intersected(other->geometry());
            // An overlap has to exceed one pixel both ways, so controls that merely touch are let
            // through. The first sibling found ends the search.
            if (x2.width() > 1 && x2.height() > 1) {
                Add(QStringLiteral("cut"), path, QStringLiteral("\"%1\" is drawn over by %2 (%3x%4)").arg(Drawn(l->text()), other->objectName()).arg(x2.width()).arg(x2.height()));
                return;
            }
        }
    }

    // A radio or check item: its mark, the gap and its text, and the text's height.
    void Item(QAbstractButton* b, const QString& path)
    {
        if (b->text().isEmpty()) return;
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        QStyle* st = b->style();
        // Mark and gap come from the style in use, as they differ between styles. With a mark of
        // 13, a gap of 6 and 50 pixels of text the item needs 69: a width of 68 passes, 67 is
        // reported.
        const int mark = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
        const int gap = st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        const QFontMetrics fm(b->font());
        const QString text = Drawn(b->text());
        const int needs = mark + gap + WidestLine(fm, text);
        if (needs > b->width() + 1) Add(QStringLiteral("item"), path, Needs(text, needs, b->width()));
        else if (fm.height() > b->height() + 1) Add(QStringLiteral("item"), path, Needs(text, fm.height(), b->height(), QStringLiteral("px high")));
    }

    static bool Clickable(const QWidget* w)
    {
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
               || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
    }

    // Where a person clicks the control (its middle), the window must hand the click to it.
    void Covered(QWidget* w, const QString& path)
    {
        const QPoint middle = w->mapTo(window_, w->rect().center());
        // childAt gives the innermost visible widget at that point. A hit on a descendant still
        // counts as the control's own, as when a grid's viewport takes the click.
        QWidget* hit = window_->childAt(middle);
        if (!hit || hit == w || w->isAncestorOf(hit)) return;
        // Outside every ancestor's area the click reaches nobody: that is "outside", not covered.
        for (QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            if (!p->rect().contains(p->mapFrom(window_, middle))) return;
        // The widget hit may be an unnamed inner one, so the nearest named ancestor is reported
        // instead.
        QString by = hit->objectName();
        for (QWidget* p = hit; by.isEmpty() && p; p = p->parentWidget()) by = p->objectName();
        Add(QStringLiteral("covered"), path, QStringLiteral("its middle (%1,%2) is under %3").arg(middle.x()).arg(middle.y()).arg(by));
    }

    // The control against the area its parent shows (a scrolling parent shows it all).
    void Outside(TControl& c, QWidget* w, const QString& path)
    {
        QWidget* p = w->parentWidget();
        if (!p || w->isWindow()) return;
        // A scrolling ancestor at any level below the window exempts the control, not only a
        // direct parent.
        for (QWidget* a = p; a && a != window_; a = a->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(a)) return;
        // The parent's rect and the control's geometry are both in the parent's coordinates, so
        // they compare directly. A single pixel outside is reported.
        const QRect area = p->rect();
        const QRect r = w->geometry();
        if (area.contains(r)) return;
        Add(QStringLiteral("outside"), path,
            QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(area.width()).arg(area.height()));
        (void)c;
    }

    void Columns(QHeaderView* h, const QString& path)
    {
        QAbstractItemModel* m = h->model();
        if (!m) return;
        const QFontMetrics fm(h->font());
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        // Sections go by logical index, which both the size and the title lookups expect, so
        // columns the user has moved still match their titles.
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
            const QString title = m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            if (title.isEmpty()) continue;
            // The header's margin is kept on both sides: a 50 pixel title with a margin of 4 needs
            // 58.
            const int needs = WidestLine(fm, title) + 2 * margin;
            if (needs > h->sectionSize(s))
                Add(QStringLiteral("column"), path + QLatin1Char('[') + title + QLatin1Char(']'), Needs(title, needs, h->sectionSize(s)));
        }
    }

    TForm& form_;
    // The form's own widget: visibility is asked against it and click points are mapped into it.
    QWidget* window_;
    std::vector<FormFinding> found_;
    std::set<const QWidget*> controls_;
};

} // namespace

QString ControlPath(const TControl& c)
{
    QStringList names;
    // Climbs from the control to the nearest form, which is left out of the path, so names are put
    // in front. A control without a name is given by its class name.
    for (const TControl* p = &c; p && !dynamic_cast<const TForm*>(p); p = p->Parent())
        names.prepend(p->Name().isEmpty() ? p->ClassName() : p->Name());
    return names.join(QLatin1Char('.'));
}

std::vector<FormFinding> AuditShownForm(TForm& form) { return Auditor(form).Run(); }

std::vector<FormFinding> AuditForm(TForm& form)
{
    std::vector<FormFinding> all;
    std::set<QString> seen;
    const auto take = [&] {
        // Pending layout and resize events are handled first, or the measurements would use the
        // geometry from before a page change.
        QApplication::processEvents();
        for (FormFinding& f : AuditShownForm(form))
            if (seen.insert(f.Key()).second) all.push_back(std::move(f));
    };
    take();
    // Each page of each page control in turn, then back where it was; the form's handlers
    // of a page change are not run (they read what the form's caller opened).
    for (QTabWidget* tabs : form.Widget()->findChildren<QTabWidget*>()) {
        // Only the tab widget's own signals are held back; its inner bar and stack still switch
        // the page. The blocker lasts to the end of the loop body, so the return to the first page
        // is silent too.
        const QSignalBlocker quiet(tabs);
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // The current page was already seen in the first pass, and a hidden tab is one the
            // user cannot reach.
            if (i == was || !tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            take();
        }
        tabs->setCurrentIndex(was);
    }
    return all;
}
