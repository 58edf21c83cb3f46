#pragma once
// What a user sees cut on a screen at the default font: a caption wider than its label,
// a button or check box narrower than its text, a combo box whose chosen text does not
// fit, a control reaching out of its parent, two controls drawn over each other. Each
// problem is one line naming the control, so a test prints what to mend.
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>
#include <vector>

namespace cortes_tela {

inline QString Nome(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    for (const QWidget* p = w->parentWidget(); p && p->parentWidget(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            n = p->objectName() + QLatin1Char('.') + n;
            break;
        }
    return n;
}

// A caption as drawn: the accelerator's '&' is not shown, "&&" shows one.
inline QString Visivel(QString t)
{
    t.replace(QLatin1String("&&"), QString(QChar(0x1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1), QLatin1Char('&'));
    return t;
}

// The controls a user reads or clicks: those the overlap and containment checks compare.
inline bool Controle(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QGroupBox*>(w);
}

// Widgets Qt lays out inside another control (a combo's edit, a spin box's edit, a scroll
// area's viewport): not the form's own controls.
inline bool Interno(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

inline bool Mostrado(const QWidget* w, const QWidget* raiz) { return w->isVisibleTo(raiz) && w->width() > 0 && w->height() > 0; }

} // namespace cortes_tela

// Every cut caption or control under raiz (shown controls only), one line each.
inline QStringList ControlesCortados(QWidget* raiz)
{
    using namespace cortes_tela;
    QStringList r;
    const QList<QWidget*> todos = raiz->findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (!Mostrado(w, raiz) || Interno(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText) continue;
            const QString texto = Visivel(l->text());
            int largura = 0;
            for (const QString& linha : texto.split(QLatin1Char('\n'))) largura = std::max(largura, l->fontMetrics().horizontalAdvance(linha));
            const int cabe = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
            if (largura > cabe + 1)
                r << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Nome(l), texto).arg(largura).arg(cabe);
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) continue;
            const int precisa = qobject_cast<QPushButton*>(w) ? b->fontMetrics().horizontalAdvance(Visivel(b->text())) + 8 : b->sizeHint().width();
            if (precisa > b->width() + 1)
                r << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Nome(b), Visivel(b->text())).arg(precisa).arg(b->width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText().isEmpty()) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            const int largura = c->fontMetrics().horizontalAdvance(c->currentText());
            if (largura > campo.width() + 1)
                r << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Nome(c), c->currentText()).arg(largura).arg(campo.width());
        }
        // A drop-down list of columns: each row's texts whole in their column.
        if (auto* c = qobject_cast<QComboBox*>(w); c && qobject_cast<QTableView*>(c->view())) {
            auto* v = static_cast<QTableView*>(c->view());
            QAbstractItemModel* m = v->model();
            const QFontMetrics fm(v->font());
            const int popup = std::max(c->width(), v->minimumWidth()) - 2 * v->frameWidth();
            int outras = 0;
            for (int col = 0; col < m->columnCount(); ++col) {
                if (v->isColumnHidden(col)) continue;
                const bool ultima = col == m->columnCount() - 1;
                const int tem = ultima && v->horizontalHeader()->stretchLastSection() ? popup - outras : v->columnWidth(col);
                for (int row = 0; row < std::min(m->rowCount(), 200); ++row) {
                    const QString t = m->index(row, col).data().toString();
                    if (fm.horizontalAdvance(t) + 4 > tem) {
                        r << QStringLiteral("%1: list item \"%2\" elided (needs %3 px, has %4)").arg(Nome(c), t).arg(fm.horizontalAdvance(t) + 4).arg(tem);
                        break;
                    }
                }
                outras += v->columnWidth(col);
            }
        }
        // Out of its parent: a control a user cannot see whole.
        if (Controle(w) && w->parentWidget() && w->parentWidget() != raiz->parentWidget() &&
            !qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())) {
            const QRect dentro = w->parentWidget()->rect();
            if (!dentro.contains(w->geometry()) && dentro.intersects(w->geometry()))
                r << QStringLiteral("%1: reaches out of %2 (%3,%4 %5x%6 in %7x%8)")
                         .arg(Nome(w), Nome(w->parentWidget()))
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(dentro.width())
                         .arg(dentro.height());
        }
    }
    // Two shown controls of one parent drawn over each other.
    for (QWidget* pai : QList<QWidget*>{raiz} + todos) {
        if (!Mostrado(pai, raiz) && pai != raiz) continue;
        std::vector<QWidget*> filhos;
        for (QObject* o : pai->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && Controle(w) && Mostrado(w, raiz) && !Interno(w) && !w->isWindow()) filhos.push_back(w);
        for (size_t i = 0; i < filhos.size(); ++i)
            for (size_t j = i + 1; j < filhos.size(); ++j) {
                const QRect a = filhos[i]->geometry(), b = filhos[j]->geometry();
                const QRect x = a.intersected(b);
                if (x.width() <= 2 || x.height() <= 2) continue;
                // A group box holds controls drawn on it by their parent: only its siblings count.
                r << QStringLiteral("%1 and %2 overlap (%3x%4)").arg(Nome(filhos[i]), Nome(filhos[j])).arg(x.width()).arg(x.height());
            }
    }
    return r;
}
