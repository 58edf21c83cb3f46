/*
 * Keeps a decimal number as text in a line edit and paints a formatted version of it while the
 * edit lacks the focus. The caption is the only store of the number: Value() parses it on each
 * call and Value(double) rewrites it with the configured decimals. KeyPress decides what a typed
 * key may do to that text, either changing the text itself or leaving the key for the edit to
 * insert. DoEnter normalises the text, and DoExit checks the range before the focus goes.
 */
#include "framework/dialogs/NumEdit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

namespace {
QChar Sep() { return DefaultFormatSettings().DecimalSeparator; }

// The line edit that paints the formatted value while it has no focus.
class NumLineEdit : public QLineEdit {
public:
    TNumEdit* owner = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // With focus, or before the constructor has set owner, the stock painting shows the raw
        // text and caret. Otherwise the base painting does not run, so background, border and text
        // are all drawn below.
        if (hasFocus() || !owner) {
            QLineEdit::paintEvent(e);
            return;
        }
        QPainter p(this);
        const QRect r = rect();
        const TNumEdit::TLayoutPintura layout = owner->LayoutPintura();
        p.fillRect(r, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
        if (layout.Moldura) {
            p.setPen(QColor(Qt::black)); // the window-frame colour
            p.drawRect(r.adjusted(0, 0, -1, -1));
        } else if (owner->BorderStyle() == bsSingle) {
            // The 3D border the system draws around the edit.
            QStyleOptionFrame o;
            initStyleOption(&o);
            style()->drawPrimitive(QStyle::PE_FrameLineEdit, &o, &p, this);
        }
        p.setFont(font());
        p.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
        const QString t = owner->DisplayText();
        const int margin = layout.MargemHorizontal;
        const int tw = fontMetrics().horizontalAdvance(t);
        int x = margin;
        switch (owner->Alignment()) {
        case taLeftJustify: x = margin; break;
        // With a width of 100, a text 40 wide and a margin of 1, the text starts at 100 - 40 - 1 -
        // 1 = 58.
        case taRightJustify: x = r.width() - tw - margin - 1; break;
        case taCenter: x = (r.width() - tw) / 2; break;
        }
        p.setClipRect(r);
        p.drawText(QPoint(x, layout.MargemVertical + fontMetrics().ascent()), t);
    }
};

NumLineEdit* MakeLine()
{
    auto* le = new NumLineEdit;
    le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return le;
}
} // namespace

TNumEdit::TNumEdit(TComponent* owner) : TCustomEdit(owner, MakeLine())
{
    static_cast<NumLineEdit*>(lineEdit())->owner = this;
    autoSelect_ = true;
    Caption(FixedText(0));
}

QString TNumEdit::FixedText(double v) const { return FloatToStrF(v, ffFixed, 18, decimals_); }

double TNumEdit::ParseText(const QString& text)
{
    const QChar sep = Sep();
    QString kept = QStringLiteral("0");
    bool sawSep = false;
    for (QChar c : text) {
        if (c.isDigit()) kept += c;
        else if (c == sep && !sawSep) {
            kept += QLatin1Char('.');
            sawSep = true;
        }
    }
    double v = kept.toDouble();
    if (kept != QLatin1String("0") && text.startsWith(QLatin1Char('-'))) v = -v;
    return v;
}

double TNumEdit::Value() const
{
    const QString t = Caption();
    // A caption equal to the control's name is not a number; without this test a name such as
    // Edit1 would read as 1.
    if (!Name().isEmpty() && t == Name()) return 0;
    return ParseText(t);
}

void TNumEdit::Value(double v)
{
    Caption(FixedText(v));
    if (Focused()) SelectAll();
    Repaint();
}

void TNumEdit::BorderStyle(TFormBorderStyle b)
{
    borderStyle_ = b == bsNone ? bsNone : bsSingle;
    lineEdit()->setFrame(borderStyle_ != bsNone);
    Repaint();
}

void TNumEdit::Ctl3D(bool c)
{
    ctl3D_ = c;
    Repaint();
}

TNumEdit::TLayoutPintura TNumEdit::LayoutPintura() const
{
    const int borda = borderStyle_ == bsNone ? 0 : ctl3D_ ? 1 : 2;
    return {borderStyle_ == bsSingle && !ctl3D_, lineEdit()->textMargins().left() + borda, borda};
}

// The value is read under the old setting and written back under the new one, so fewer decimals
// round the stored number: 2.75 with 0 decimals becomes 3.
void TNumEdit::Decimals(int d)
{
    const double v = Value();
    decimals_ = qBound(0, d, 255);
    Value(v);
}

void TNumEdit::Alignment(TAlignment a)
{
    alignment_ = a;
    Qt::Alignment qa = a == taLeftJustify ? Qt::AlignLeft : a == taCenter ? Qt::AlignHCenter : Qt::AlignRight;
    lineEdit()->setAlignment(qa | Qt::AlignVCenter);
    if (Focused()) SelectAll();
    Repaint();
}

void TNumEdit::ShowSeparator(bool s)
{
    showSeparator_ = s;
    Repaint();
}

QString TNumEdit::DisplayText() const
{
    const double v = Value();
    return showSeparator_ ? FloatToStrF(v, ffNumber, 18, decimals_) : FixedText(v);
}

bool TNumEdit::InRange() const
{
    // Both limits at 0 mean no check. Once one is set both apply, so a minimum of 5 needs a
    // maximum too: with 0 left there, no value passes.
    if (minValue_ == 0 && maxValue_ == 0) return true;
    const double v = Value();
    return minValue_ <= v && v <= maxValue_;
}

// The base class sees the key first and may clear it. A null key on return means it was consumed;
// any other value goes on to the edit.
void TNumEdit::KeyPress(QChar& key)
{
    TCustomEdit::KeyPress(key);
    if (key.isNull()) return;
    const QChar sep = Sep();
    QLineEdit* le = lineEdit();
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) key = sep;

    const ushort k = key.unicode();
    const bool clip = k == 3 || k == 22 || k == 24;
    const bool back = k == 8;
    const bool minus = key == QLatin1Char('-');
    if (!(back || clip || key.isDigit() || key == sep || minus)) {
        Beep();
        key = QChar();
        return;
    }
    const QString text = Caption();
    const bool allSelected = !text.isEmpty() && SelLength() == text.size();
    const bool nothingSelected = SelLength() == 0;
    int caret = le->cursorPosition();
    const double value = Value();

    if (value < 0 && caret == 0 && nothingSelected && !minus) {
        key = QChar();
        return;
    }
    if (key == sep && decimals_ == 0) {
        Beep();
        key = QChar();
        return;
    }
    // Minus toggles the sign wherever the caret is and moves the caret by one to stay beside the
    // same digit: "12.50" with the caret at 2 becomes "-12.50" with it at 3. A zero value stays
    // unsigned.
    if (minus) {
        if (allSelected) return; // replaces the text
        key = QChar();
        if (value > 0) {
            Caption(QStringLiteral("-") + text);
            le->setCursorPosition(caret + 1);
        } else if (value < 0) {
            Caption(text.mid(1));
            le->setCursorPosition(qMax(0, caret - 1));
        }
        return;
    }
    if (key == sep) {
        const int at = text.indexOf(sep);
        if (at >= 0 && !allSelected) {
            le->setCursorPosition(at + 1);
            key = QChar();
            return;
        }
        // A first separator typed inside the digits turns those after it into decimals, so the
        // text is cut to fit: "12345", with the caret at 2 and 2 decimals, is cut to "1234" and
        // the key then makes "12.34".
        if (!allSelected) {
            const int start = le->hasSelectedText() ? le->selectionStart() : caret;
            const QString cut = text.left(start + decimals_);
            if (cut != text) {
                Caption(cut);
                le->setCursorPosition(start);
            }
        }
        return;
    }
    // Typing inside a full decimal part overwrites from the end; at the end it is
    // refused. Backspace and the clipboard keys only edit, so they pass.
    if (back || clip) return;
    const int at = text.indexOf(sep);
    // For example, "1.23" with the caret at 2 and 2 decimals: a typed 9 first cuts the text to
    // "1.2", then goes in as "1.92".
    if (at >= 0 && caret > at && text.size() - at - 1 >= decimals_ && nothingSelected) {
        if (caret < text.size()) {
            Caption(text.left(text.size() - 1));
            le->setCursorPosition(caret);
        } else {
            Beep();
            key = QChar();
        }
    }
}

void TNumEdit::DoEnter()
{
    Caption(FixedText(Value()));
    SelectAll();
    TWinControl::DoEnter();
}

void TNumEdit::DoExit()
{
    // Abort leaves by exception, so neither the repaint nor the inherited exit handling below runs
    // for a refused value.
    if (!InRange()) {
        if (OnOutOfRange) OnOutOfRange(this);
        else Beep();
        SelectAll();
        Abort();
    }
    Repaint();
    TWinControl::DoExit();
}

void RegistraNumEditDescricoes()
{
    // The reader lives below the framework, so the framework adds its own control once.
    static const bool registrado = [] {
        TFormRegistry& r = TFormRegistry::Instance();
        r.RegisterClass<TNumEdit>();
        r.Property<TNumEdit>(QStringLiteral("Decimals"), [](TNumEdit& e, const TDfmValue& v, TFormReadContext& x) { e.Decimals(x.Int(v)); });
        // The maps are static because the registered setters still use them after this lambda has
        // returned.
        static const std::map<QString, int> alinhamentos{{QStringLiteral("taLeftJustify"), taLeftJustify},
                                                         {QStringLiteral("taRightJustify"), taRightJustify},
                                                         {QStringLiteral("taCenter"), taCenter}};
        static const std::map<QString, int> bordas{{QStringLiteral("bsNone"), bsNone}, {QStringLiteral("bsSingle"), bsSingle}};
        r.Property<TNumEdit>(QStringLiteral("BorderStyle"), [](TNumEdit& e, const TDfmValue& v, TFormReadContext& x) {
            e.BorderStyle(static_cast<TFormBorderStyle>(x.Enum(v, bordas)));
        });
        r.Property<TNumEdit>(QStringLiteral("Ctl3D"), [](TNumEdit& e, const TDfmValue& v, TFormReadContext& x) { e.Ctl3D(x.Bool(v)); });
        r.Property<TNumEdit>(QStringLiteral("Alignment"), [](TNumEdit& e, const TDfmValue& v, TFormReadContext& x) {
            e.Alignment(static_cast<TAlignment>(x.Enum(v, alinhamentos)));
        });
        return true;
    }();
    (void)registrado;
}
