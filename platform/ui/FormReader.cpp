/*
 * Builds the components of a form from a text description in the DFM style. The text is first
 * parsed in full into a tree of objects and properties; a builder then walks that tree, makes new
 * components (by class name through a registry, or through the grid for grid levels), puts them
 * under their parent and applies their properties with setters looked up by class. Setters convert
 * values through a shared read context, which also carries the current line for error messages.
 * Links to other components and tab orders wait in that context until the whole tree exists, so a
 * description may name a component that comes further down. Faults in the description are thrown
 * as EFormDescriptionError with source and line.
 */
#include "platform/ui/FormReader.h"
#include <limits>
#include "platform/core/Timer.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include <algorithm>

// ---------------------------------------------------------------- parser

namespace {
// A recursive-descent parser that goes once through the text. The methods share one position: each
// leaves i_ just after what it read, and blanks are skipped by whoever reads next. The first fault
// throws, so no partial tree comes out.
class DfmParser {
public:
    DfmParser(const QString& text, const QString& source) : t_(text), source_(source) {}

    // Accepts exactly one object. Blanks and // comments may surround it, but anything else after
    // its 'end' is an error, which catches an 'end' too many.
    TDfmObject Root()
    {
        SkipSpace();
        TDfmObject o = Object();
        SkipSpace();
        if (i_ < t_.size()) Fail(QStringLiteral("text after the root object's end"));
        return o;
    }

private:
    // Reports the line the scanner has reached, as in "main:12: a name was expected". Blanks are
    // skipped before a token is tested, so this can be a later line than the one where the missing
    // token belonged. Being noreturn, it lets callers that return a value end with it.
    [[noreturn]] void Fail(const QString& what) const
    {
        throw EFormDescriptionError(QStringLiteral("%1:%2: %3").arg(source_).arg(line_).arg(what));
    }

    // The one place where line_ grows: the other methods step over characters that cannot be line
    // ends. A new token reader must keep to that, or the lines in messages drift.
    void SkipSpace()
    {
        while (i_ < t_.size()) {
            const QChar c = t_[i_];
            // A line end is counted here and then consumed as a space by the next test, so it
            // counts once.
            if (c == QLatin1Char('\n')) ++line_;
            if (c.isSpace()) { ++i_; continue; }
            // The comment is skipped up to its line end but not past it; the next turn of the loop
            // counts that line end. A single '/' is not a comment and stops the skipping.
            if (c == QLatin1Char('/') && i_ + 1 < t_.size() && t_[i_ + 1] == QLatin1Char('/')) {
                while (i_ < t_.size() && t_[i_] != QLatin1Char('\n')) ++i_;
                continue;
            }
            break;
        }
    }

    // Reads a run of letters, digits, '_' and '.'. The dot makes a path such as Font.Name or
    // Lines.Strings one word, which is how those properties are registered.
    QString Word()
    {
        SkipSpace();
        const int start = i_;
        while (i_ < t_.size() && (t_[i_].isLetterOrNumber() || t_[i_] == QLatin1Char('_') || t_[i_] == QLatin1Char('.'))) ++i_;
        // Also the guard at the end of the text: an object, set or collection that is never closed
        // ends up here and throws, so the loops that wait for 'end', ']' or '>' do finish.
        if (start == i_) Fail(QStringLiteral("a name was expected"));
        return t_.mid(start, i_ - start);
    }

    // Skips blanks even when the answer is false, so a caller that must stay where it was has to
    // save i_ and line_ first, as StringValue() does. At the end of the text the answer is false
    // for whatever character is asked.
    bool Peek(QChar c)
    {
        SkipSpace();
        return i_ < t_.size() && t_[i_] == c;
    }

    void Expect(QChar c)
    {
        if (!Peek(c)) Fail(QStringLiteral("'%1' was expected").arg(c));
        ++i_;
    }

    // Reads "object Name: Class", then properties and nested objects in any mix until 'end'. The
    // two go to separate lists: each list keeps the order of the text, but whether a property
    // stood before or after a child is not recorded.
    TDfmObject Object()
    {
        TDfmObject o;
        // Taken before Word() skips anything, so it is the keyword's line because both callers
        // have already moved past the blanks.
        o.line = line_;
        const QString kw = Word();
        if (kw.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0) o.inherited = false;
        else if (kw.compare(QLatin1String("inherited"), Qt::CaseInsensitive) == 0) o.inherited = true;
        else Fail(QStringLiteral("'object' was expected, found '%1'").arg(kw));
        o.name = Word();
        Expect(QLatin1Char(':'));
        o.className = Word();
        for (;;) {
            SkipSpace();
            // Saved after the blanks, so the position points at the word itself. A nested object's
            // keyword is read here to recognise it and must be read again by the recursive
            // Object() call.
            const int save = i_, saveLine = line_;
            const QString w = Word();
            // Tested before the word is taken as a property name, so 'end', 'object' and
            // 'inherited' cannot name a property, in any letter case.
            if (w.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) return o;
            if (w.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0
                || w.compare(QLatin1String("inherited"), Qt::CaseInsensitive) == 0) {
                i_ = save;
                line_ = saveLine;
                o.children.push_back(Object());
                continue;
            }
            TDfmProperty p;
            p.name = w;
            // Word() stops right after the name, so this is the name's line even when the value
            // begins or ends on a later one.
            p.line = line_;
            Expect(QLatin1Char('='));
            p.value = Value();
            o.properties.push_back(std::move(p));
        }
    }

    // Joins the pieces of one text. For 'It''s'#13'b' the quoted piece gives It's, #13 touches it
    // and adds a carriage return, and 'b' touches that, so the result is five visible characters
    // with the return before the last.
    QString StringValue()
    {
        // 'text' pieces, #nnn characters and + between them.
        QString out;
        SkipSpace();
        for (;;) {
            if (i_ < t_.size() && t_[i_] == QLatin1Char('\'')) {
                ++i_;
                for (;;) {
                    // A quoted piece must close on its own line; longer texts go on with '+'.
                    // Stopping at the line end also keeps line_ right, as this loop does not count
                    // lines.
                    if (i_ >= t_.size() || t_[i_] == QLatin1Char('\n')) Fail(QStringLiteral("unterminated text"));
                    if (t_[i_] == QLatin1Char('\'')) {
                        // The doubled quote has to be tested before the closing one, or 'It''s'
                        // would end after It. The empty text '' still works: its second quote has
                        // no third after it, so it closes the piece.
                        if (i_ + 1 < t_.size() && t_[i_ + 1] == QLatin1Char('\'')) { out += QLatin1Char('\''); i_ += 2; continue; }
                        ++i_;
                        break;
                    }
                    out += t_[i_++];
                }
            } else if (i_ < t_.size() && t_[i_] == QLatin1Char('#')) {
                ++i_;
                const int start = i_;
                while (i_ < t_.size() && t_[i_].isDigit()) ++i_;
                if (start == i_) Fail(QStringLiteral("a character code was expected after '#'"));
                // The decimal code becomes one UTF-16 unit: #65 gives A and #231 gives the c with
                // cedilla.
                out += QChar(static_cast<char16_t>(t_.mid(start, i_ - start).toInt()));
            } else {
                return out;
            }
            // Pieces join when they touch ('a'#13'b') or across a '+'; a list's next
            // item starts after a blank.
            if (i_ < t_.size() && (t_[i_] == QLatin1Char('\'') || t_[i_] == QLatin1Char('#'))) continue;
            // Looking for a '+' may cross blanks and line ends. When there is none, both counters
            // go back to just after the piece; with i_ alone restored, the same line ends would be
            // counted twice. So ('a' 'b') gives two items, while ('a' + 'b') gives the single item
            // ab.
            const int save = i_, saveLine = line_;
            if (!Peek(QLatin1Char('+'))) {
                i_ = save;
                line_ = saveLine;
                return out;
            }
            // Blanks after the '+' may include a line end, which is how a long text runs over
            // several lines.
            ++i_;
            SkipSpace();
        }
    }

    // The first character decides the kind: a quote or '#' a text, '[' a set, '<' a collection,
    // '(' a list of texts, a digit or '-' a number, and anything else a bare word. Just the fields
    // that belong to that kind are filled in, so readers must check kind before they use one.
    TDfmValue Value()
    {
        SkipSpace();
        TDfmValue v;
        // Must come before t_[i_] is read, as a description may stop right after '='.
        if (i_ >= t_.size()) Fail(QStringLiteral("a value was expected"));
        const QChar c = t_[i_];
        if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            v.kind = TDfmValue::String;
            v.s = StringValue();
            return v;
        }
        if (c == QLatin1Char('[')) {
            ++i_;
            v.kind = TDfmValue::Set;
            // [fsBold, fsItalic] gives two items and [] none. The comma is skipped when present
            // but not demanded, so blanks alone also part the names.
            while (!Peek(QLatin1Char(']'))) {
                v.items << Word();
                if (Peek(QLatin1Char(','))) ++i_;
            }
            ++i_;
            return v;
        }
        if (c == QLatin1Char('<')) {
            ++i_;
            v.kind = TDfmValue::Collection;
            // Reads <item Name = value ... end item ... end>. Values come from Value() again, so
            // an item may itself hold a collection. Unlike an object, an item has no name, class
            // or children. An empty <> gives a collection without items.
            while (!Peek(QLatin1Char('>'))) {
                const QString kw = Word();
                if (kw.compare(QLatin1String("item"), Qt::CaseInsensitive) != 0) Fail(QStringLiteral("'item' was expected"));
                std::vector<TDfmProperty> item;
                for (;;) {
                    const QString w = Word();
                    if (w.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) break;
                    TDfmProperty p;
                    p.name = w;
                    p.line = line_;
                    Expect(QLatin1Char('='));
                    p.value = Value();
                    item.push_back(std::move(p));
                }
                v.collection.push_back(std::move(item));
            }
            ++i_;
            return v;
        }
        if (c == QLatin1Char('(')) {
            ++i_;
            // One call of StringValue() makes one item, so items are parted by blanks or line
            // ends, not by commas. () gives an empty list.
            v.kind = TDfmValue::List;
            while (!Peek(QLatin1Char(')'))) v.items << StringValue();
            ++i_;
            return v;
        }
        if (c.isDigit() || c == QLatin1Char('-')) {
            // Steps over the first character unseen, since it is already known to be a digit or
            // '-'. The loop then takes digits and points; an exponent is not part of a number
            // here.
            const int start = i_++;
            while (i_ < t_.size() && (t_[i_].isDigit() || t_[i_] == QLatin1Char('.'))) ++i_;
            const QString n = t_.mid(start, i_ - start);
            bool ok = false;
            // The point decides the kind, not the value: 10 is an Int and 10.0 a Float, which
            // setters that ask for a whole number refuse.
            if (n.contains(QLatin1Char('.'))) {
                v.kind = TDfmValue::Float;
                v.f = n.toDouble(&ok);
            } else {
                v.kind = TDfmValue::Int;
                v.i = n.toLongLong(&ok);
            }
            // Catches what the loop lets through but is no number, such as a lone '-' or 1.2.3,
            // and an integer too large for 64 bits.
            if (!ok) Fail(QStringLiteral("bad number '%1'").arg(n));
            return v;
        }
        // True, alClient and the name of another component look alike here. What the word means is
        // left to the setter of the property, which tries it as a truth value, an enumerated name
        // or a component.
        v.kind = TDfmValue::Ident;
        v.s = Word();
        return v;
    }

    // The text and the source name are held by reference, so a parser must not outlive the strings
    // it was given. ParseFormDescription() keeps to this by using it as a temporary within one
    // expression.
    const QString& t_;
    const QString& source_;
    // The next character to read; line_ is the line it stands on, counted from 1. The two belong
    // together and are saved and restored as a pair.
    int i_ = 0;
    int line_ = 1;
};

// Built on the first call, so colours can be looked up even while other static objects are still
// being set up. StringToColor() and the colour properties share this table, so a name added here
// works for both.
const std::map<QString, int>& ColorNames()
{
    static const std::map<QString, int> m{
        {QStringLiteral("clBlack"), clBlack}, {QStringLiteral("clMaroon"), clMaroon}, {QStringLiteral("clGreen"), clGreen},
        {QStringLiteral("clOlive"), clOlive}, {QStringLiteral("clNavy"), clNavy}, {QStringLiteral("clPurple"), clPurple},
        {QStringLiteral("clTeal"), clTeal}, {QStringLiteral("clGray"), clGray}, {QStringLiteral("clSilver"), clSilver},
        {QStringLiteral("clRed"), clRed}, {QStringLiteral("clLime"), clLime}, {QStringLiteral("clYellow"), clYellow},
        {QStringLiteral("clBlue"), clBlue}, {QStringLiteral("clFuchsia"), clFuchsia}, {QStringLiteral("clAqua"), clAqua},
        {QStringLiteral("clWhite"), clWhite}, {QStringLiteral("clCream"), clCream}, {QStringLiteral("clMoneyGreen"), clMoneyGreen},
        {QStringLiteral("clSkyBlue"), clSkyBlue}, {QStringLiteral("clWindow"), clWindow}, {QStringLiteral("clWindowText"), clWindowText},
        {QStringLiteral("clBtnFace"), clBtnFace}, {QStringLiteral("clHighlight"), clHighlight}, {QStringLiteral("clInfoBk"), clInfoBk}};
    return m;
}

// These tables hold enumerators as int so that one Enum() can serve every type; the setter casts
// the result back. A name that is not listed makes the reading fail, so a new enumerator needs its
// entry. Unlike ColorNames(), they are namespace-level objects and are filled during static
// initialisation, so a form must not be read before that is done.
const std::map<QString, int> kDfmAlign{{QStringLiteral("alNone"), alNone}, {QStringLiteral("alTop"), alTop},
    {QStringLiteral("alBottom"), alBottom}, {QStringLiteral("alLeft"), alLeft}, {QStringLiteral("alRight"), alRight},
    {QStringLiteral("alClient"), alClient}};
// Used with SetOf(), which joins the values with a bitwise or, so each value has to be a bit of
// its own.
const std::map<QString, int> kDfmFontStyles{{QStringLiteral("fsBold"), fsBold}, {QStringLiteral("fsItalic"), fsItalic},
    {QStringLiteral("fsUnderline"), fsUnderline}, {QStringLiteral("fsStrikeOut"), fsStrikeOut}};
const std::map<QString, int> kDfmBorderStyles{{QStringLiteral("bsNone"), bsNone}, {QStringLiteral("bsSingle"), bsSingle},
    {QStringLiteral("bsSizeable"), bsSizeable}, {QStringLiteral("bsDialog"), bsDialog}, {QStringLiteral("bsToolWindow"), bsToolWindow},
    {QStringLiteral("bsSizeToolWin"), bsSizeToolWin}};
const std::map<QString, int> kDfmPositions{{QStringLiteral("poDesigned"), poDesigned}, {QStringLiteral("poDefault"), poDefault},
    {QStringLiteral("poScreenCenter"), poScreenCenter}, {QStringLiteral("poDesktopCenter"), poDesktopCenter},
    {QStringLiteral("poMainFormCenter"), poMainFormCenter}, {QStringLiteral("poOwnerFormCenter"), poOwnerFormCenter}};
const std::map<QString, int> kDfmScrollBars{{QStringLiteral("ssNone"), ssNone}, {QStringLiteral("ssHorizontal"), ssHorizontal},
    {QStringLiteral("ssVertical"), ssVertical}, {QStringLiteral("ssBoth"), ssBoth}};
const std::map<QString, int> kDfmCharCase{{QStringLiteral("ecNormal"), ecNormal}, {QStringLiteral("ecUpperCase"), ecUpperCase},
    {QStringLiteral("ecLowerCase"), ecLowerCase}};
const std::map<QString, int> kDfmBevels{{QStringLiteral("bvNone"), bvNone}, {QStringLiteral("bvLowered"), bvLowered},
    {QStringLiteral("bvRaised"), bvRaised}, {QStringLiteral("bvSpace"), bvSpace}};
// Form borders and bevel shapes both use names that begin with bs. With a table for each,
// BorderStyle refuses bsFrame and Shape refuses bsDialog.
const std::map<QString, int> kDfmBevelShapes{{QStringLiteral("bsBox"), bsBox}, {QStringLiteral("bsFrame"), bsFrame},
    {QStringLiteral("bsTopLine"), bsTopLine}, {QStringLiteral("bsBottomLine"), bsBottomLine}, {QStringLiteral("bsLeftLine"), bsLeftLine},
    {QStringLiteral("bsRightLine"), bsRightLine}, {QStringLiteral("bsSpacer"), bsSpacer}};
const std::map<QString, int> kDfmAlignment{{QStringLiteral("taLeftJustify"), taLeftJustify},
    {QStringLiteral("taRightJustify"), taRightJustify}, {QStringLiteral("taCenter"), taCenter}};
const std::map<QString, int> kDfmComboStyles{{QStringLiteral("csDropDown"), csDropDown}, {QStringLiteral("csSimple"), csSimple},
    {QStringLiteral("csDropDownList"), csDropDownList}, {QStringLiteral("csOwnerDrawFixed"), csOwnerDrawFixed},
    {QStringLiteral("csOwnerDrawVariable"), csOwnerDrawVariable}};
} // namespace

// Throws at the first syntax fault and touches no component, so a form can be left as it was when
// its description does not parse.
TDfmObject ParseFormDescription(const QString& text, const QString& source) { return DfmParser(text, source).Root(); }

// ---------------------------------------------------------------- context

void TFormReadContext::Fail(const QString& what) const
{
    // The line is whatever was last stored in the context. The builder sets it before each object
    // and each property, so a message from a setter points at the property being read.
    throw EFormDescriptionError(QStringLiteral("%1:%2: %3").arg(source_).arg(line).arg(what));
}

int TFormReadContext::Int(const TDfmValue& v) const
{
    // A Float is refused even when it has no fraction, and so is a number written as text.
    if (v.kind != TDfmValue::Int) Fail(QStringLiteral("a whole number was expected"));
    return static_cast<int>(v.i);
}

bool TFormReadContext::Bool(const TDfmValue& v) const
{
    // Takes the bare words in any letter case. The text 'True' and the number 1 are both refused.
    if (v.kind == TDfmValue::Ident && v.s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (v.kind == TDfmValue::Ident && v.s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    // No return follows because Fail() always throws.
    Fail(QStringLiteral("True or False was expected"));
}

QString TFormReadContext::Text(const TDfmValue& v) const
{
    if (v.kind != TDfmValue::String) Fail(QStringLiteral("a text was expected"));
    return v.s;
}

QStringList TFormReadContext::Strings(const TDfmValue& v) const
{
    // A single text without parentheses is a String, not a List, and is refused; one line still
    // has to be written as ('one').
    if (v.kind != TDfmValue::List) Fail(QStringLiteral("a list of texts was expected"));
    return v.items;
}

// Turns each item into a map keyed by the property name in upper case, so callers must look up
// CAPTION, not Caption. For example, item Caption = 'A' Width = 80 end becomes {CAPTION: 'A',
// WIDTH: 80}. The order of items is kept; a name given twice in one item keeps the later value.
// Names outside known are refused, so a caller has to list every property it is ready to meet.
std::vector<std::map<QString, TDfmValue>> TFormReadContext::Items(const TDfmValue& v, const QStringList& known) const
{
    if (v.kind != TDfmValue::Collection) Fail(QStringLiteral("a collection was expected"));
    std::vector<std::map<QString, TDfmValue>> out;
    for (const auto& item : v.collection) {
        std::map<QString, TDfmValue> props;
        for (const TDfmProperty& p : item) {
            // Throws by itself instead of through Fail(), because the context's line is that of
            // the property holding the collection, while p.line is the line inside it.
            if (!known.contains(p.name, Qt::CaseInsensitive))
                throw EFormDescriptionError(QStringLiteral("%1:%2: a collection item has no property %3").arg(source_).arg(p.line).arg(p.name));
            props[p.name.toUpper()] = p.value;
        }
        out.push_back(std::move(props));
    }
    return out;
}

// Compares name by name, as the map is ordered with regard to letter case and find() would miss
// altop for alTop. Any kind of value but a bare word goes straight to the error.
int TFormReadContext::Enum(const TDfmValue& v, const std::map<QString, int>& names) const
{
    if (v.kind == TDfmValue::Ident)
        for (const auto& [n, value] : names)
            if (n.compare(v.s, Qt::CaseInsensitive) == 0) return value;
    Fail(QStringLiteral("unknown value '%1'").arg(v.kind == TDfmValue::Ident ? v.s : QStringLiteral("?")));
}

// Joins the values of the named items with a bitwise or: [fsBold, fsItalic] gives fsBold |
// fsItalic and [] gives 0. Naming an item twice changes nothing.
unsigned TFormReadContext::SetOf(const TDfmValue& v, const std::map<QString, int>& names) const
{
    if (v.kind != TDfmValue::Set) Fail(QStringLiteral("a set was expected"));
    unsigned r = 0;
    for (const QString& item : v.items) {
        // Enum() works on a value, so the plain name is wrapped as a bare word. An unknown item is
        // then reported by its own name.
        TDfmValue one;
        one.kind = TDfmValue::Ident;
        one.s = item;
        r |= static_cast<unsigned>(Enum(one, names));
    }
    return r;
}

// Reads a colour written as text: a known name in any letter case, a decimal number, or
// hexadecimal after '$'. Names are tried first. 'clRed' comes from the table, '$FF' gives 255 and
// ' 255 ' the same after trimming. There is no description line to report here, so a failure
// throws EConvertError with the text as it was given.
TColor StringToColor(const QString& nome)
{
    const QString t = nome.trimmed();
    for (const auto& [n, value] : ColorNames())
        if (n.compare(t, Qt::CaseInsensitive) == 0) return static_cast<TColor>(value);
    bool ok = false;
    const qint64 numero = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    // The range covers both ways of writing the same 32 bits, signed and unsigned: -2147483643 and
    // $80000005 end as the same colour. Anything beyond 32 bits is refused, not cut.
    if (ok && numero >= std::numeric_limits<int32_t>::min() && numero <= std::numeric_limits<uint32_t>::max())
        return static_cast<TColor>(static_cast<uint32_t>(numero));
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(nome));
}

TColor TFormReadContext::Color(const TDfmValue& v) const
{
    // A number is taken as the colour itself; otherwise it must be a name from the table. The '$'
    // form that StringToColor() knows is not a value the parser reads.
    if (v.kind == TDfmValue::Int) return static_cast<TColor>(v.i);
    return static_cast<TColor>(Enum(v, ColorNames()));
}

// ---------------------------------------------------------------- registry

TFormRegistry& TFormRegistry::Instance()
{
    // Made on the first call, when the constructor fills in the built-in classes and properties.
    // Code that registers its own classes goes through this call too, so its entries come after
    // the built-in ones.
    static TFormRegistry r;
    return r;
}

// Names are stored in upper case, which makes the lookup blind to letter case. Registering a name
// again replaces its factory.
void TFormRegistry::RegisterClass(const QString& className, Factory f) { classes_[className.toUpper()] = std::move(f); }

// Keeps the properties in one group per class, in the order in which the classes were first
// registered. FindProperty() depends on that order.
void TFormRegistry::RegisterProperty(const QString& className, const QString& property, Setter s)
{
    for (auto& [cls, props] : properties_)
        if (cls.compare(className, Qt::CaseInsensitive) == 0) {
            // A class already known keeps its place in the sequence however late a property is
            // added. The same property registered again for the same class replaces the earlier
            // setter.
            props[property.toUpper()] = std::move(s);
            return;
        }
    // A new group goes to the end, where it wins over the groups before it. A base class therefore
    // has to be registered before the classes derived from it, or its setters would hide theirs.
    properties_.push_back({className, {{property.toUpper(), std::move(s)}}});
}

bool TFormRegistry::HasClass(const QString& className) const { return classes_.count(className.toUpper()) > 0; }

// Gives nullptr for an unknown class. ReadObject() asks HasClass() first, so that it can name the
// class and the object in its message.
TComponent* TFormRegistry::Create(const QString& className, TComponent* owner) const
{
    auto it = classes_.find(className.toUpper());
    return it == classes_.end() ? nullptr : it->second(owner);
}

// Finds the setter for a component by its real class. The pointer refers to an entry owned by the
// registry; nullptr means that no class in the component's ancestry has the property.
const TFormRegistry::Setter* TFormRegistry::FindProperty(const TComponent& c, const QString& property) const
{
    const QString key = property.toUpper();
    // The most derived class that declares it wins (a later registration of a
    // derived class, or any class the component inherits from).
    const Setter* found = nullptr;
    // Walks through all the groups without stopping at a match, since a later match must replace
    // an earlier one. For a TPanel, BorderWidth is found in the TCustomPanel group; if a group for
    // TPanel were added later with its own BorderWidth, that one would be used.
    for (const auto& [cls, props] : properties_) {
        if (!c.InheritsFrom(cls)) continue;
        auto it = props.find(key);
        if (it != props.end()) found = &it->second;
    }
    return found;
}

// Fills both tables. A setter receives the component, the parsed value and the context, and
// converts through the context, so a value of the wrong kind stops the reading with its line. When
// adding here, register a base class before its descendants, and put off anything that looks up
// another component with Defer().
TFormRegistry::TFormRegistry()
{
    using Ctx = TFormReadContext;
    using V = TDfmValue;
    // Classes a description may create.
    RegisterClass<TPanel>();
    RegisterClass<TBevel>();
    RegisterClass<TBevel>();
    RegisterClass<TImage>();
    RegisterClass<TSplitter>();
    RegisterClass<TLabel>();
    RegisterClass<TButton>();
    RegisterClass<TBitBtn>();
    RegisterClass<TSpeedButton>();
    RegisterClass<TEdit>();
    RegisterClass<TMaskEdit>();
    RegisterClass<TMemo>();
    RegisterClass<TCheckBox>();
    RegisterClass<TRadioButton>();
    RegisterClass<TGroupBox>();
    RegisterClass<TRadioGroup>();
    RegisterClass<TComboBox>();
    RegisterClass<TListBox>();
    RegisterClass<TPageControl>();
    RegisterClass<TTabSheet>();
    RegisterClass<TRichEdit>();
    RegisterClass<TProgressBar>();
    RegisterClass<TImageList>();
    RegisterClass<TDateEdit>();
    RegisterClass<TCurrencyEdit>();
    RegisterClass<TcxTextEdit>();
    RegisterClass<TcxMaskEdit>();
    RegisterClass<TcxDateEdit>();
    RegisterClass<TcxTimeEdit>();
    RegisterClass<TcxCurrencyEdit>();
    RegisterClass<TcxSpinEdit>();
    RegisterClass<TcxCheckBox>();
    RegisterClass<TcxRadioGroup>();
    RegisterClass<TcxComboBox>();
    RegisterClass<TcxMemo>();
    RegisterClass<TcxButton>();
    RegisterClass<TcxLabel>();
    RegisterClass<TDBEdit>();
    RegisterClass<TDBText>();
    RegisterClass<TDBMemo>();
    RegisterClass<TDBCheckBox>();
    RegisterClass<TDBRadioGroup>();
    RegisterClass<TDBComboBox>();
    RegisterClass<TDBDateEdit>();
    RegisterClass<TDBImage>();
    RegisterClass<TcxDBTextEdit>();
    RegisterClass<TcxDBDateEdit>();
    RegisterClass<TcxDBSpinEdit>();
    RegisterClass<TcxDBTimeEdit>();
    RegisterClass<TcxDBCurrencyEdit>();
    RegisterClass<TcxDBCheckBox>();
    RegisterClass<TcxDBMemo>();
    RegisterClass<TTimer>();
    RegisterClass<TMainMenu>();
    RegisterClass<TPopupMenu>();
    RegisterClass<TMenuItem>();
    RegisterClass<TListView>();
    RegisterClass<TDBGrid>();
    RegisterClass<TDBLookupComboBox>();
    RegisterClass<TOpenDialog>();
    RegisterClass<TSaveDialog>();
    RegisterClass<TPrintDialog>();
    RegisterClass<TcxLookupComboBox>();
    RegisterClass<TToolBar>();
    RegisterClass<TToolButton>();
    RegisterClass<TcxGrid>();
    RegisterClass<TcxGridDBTableView>();
    RegisterClass<TcxGridDBBandedTableView>();
    RegisterClass<TcxGridDBColumn>();
    RegisterClass<TcxGridDBBandedColumn>();
    // A level is made by the grid or level it sits in (ReadObject), never on its own.

    // Every component.
    Property<TComponent>(QStringLiteral("Tag"), [](TComponent& c, const V& v, Ctx& x) { c.Tag(x.Int(v)); });
    // Controls.
    Property<TControl>(QStringLiteral("Left"), [](TControl& c, const V& v, Ctx& x) { c.Left(x.Int(v)); });
    Property<TControl>(QStringLiteral("Top"), [](TControl& c, const V& v, Ctx& x) { c.Top(x.Int(v)); });
    Property<TControl>(QStringLiteral("Width"), [](TControl& c, const V& v, Ctx& x) { c.Width(x.Int(v)); });
    Property<TControl>(QStringLiteral("Height"), [](TControl& c, const V& v, Ctx& x) { c.Height(x.Int(v)); });
    Property<TControl>(QStringLiteral("Caption"), [](TControl& c, const V& v, Ctx& x) { c.Caption(x.Text(v)); });
    Property<TControl>(QStringLiteral("Text"), [](TControl& c, const V& v, Ctx& x) { c.Text(x.Text(v)); });
    Property<TControl>(QStringLiteral("Visible"), [](TControl& c, const V& v, Ctx& x) { c.Visible(x.Bool(v)); });
    Property<TControl>(QStringLiteral("Enabled"), [](TControl& c, const V& v, Ctx& x) { c.Enabled(x.Bool(v)); });
    Property<TControl>(QStringLiteral("Hint"), [](TControl& c, const V& v, Ctx& x) { c.Hint(x.Text(v)); });
    Property<TControl>(QStringLiteral("ShowHint"), [](TControl& c, const V& v, Ctx& x) { c.ShowHint(x.Bool(v)); });
    Property<TControl>(QStringLiteral("Align"), [](TControl& c, const V& v, Ctx& x) { c.Align(static_cast<TAlign>(x.Enum(v, kDfmAlign))); });
    Property<TControl>(QStringLiteral("Color"), [](TControl& c, const V& v, Ctx& x) { c.Color(x.Color(v)); });
    Property<TControl>(QStringLiteral("Font.Name"), [](TControl& c, const V& v, Ctx& x) { c.Font().Name(x.Text(v)); });
    Property<TControl>(QStringLiteral("Font.Color"), [](TControl& c, const V& v, Ctx& x) { c.Font().Color(x.Color(v)); });
    Property<TControl>(QStringLiteral("Font.Style"), [](TControl& c, const V& v, Ctx& x) { c.Font().Style(x.SetOf(v, kDfmFontStyles)); });
    // Height in pixels, negative as the designer writes it: points at 96 dots per inch.
    Property<TControl>(QStringLiteral("Font.Height"), [](TControl& c, const V& v, Ctx& x) { c.Font().Size((std::abs(x.Int(v)) * 72 + 48) / 96); });
    // Font.Height ends in the same Size, so when a description has both, the later one stays.
    // There -11 gives (11 * 72 + 48) / 96 = 840 / 96, cut to 8 points, and -13 gives 984 / 96, cut
    // to 10. The 48 is half of 96 and turns the cut into rounding.
    Property<TControl>(QStringLiteral("Font.Size"), [](TControl& c, const V& v, Ctx& x) { c.Font().Size(x.Int(v)); });
    Property<TControl>(QStringLiteral("PopupMenu"), [](TControl& c, const V& v, Ctx& x) {
        const QString name = v.s;
        // The menu may be described after this control, so its name is looked up once the tree is
        // complete. The step holds the control and the context by reference, which works because
        // the builder runs it in the same constructor, while both still exist.
        x.Defer([&c, &x, name] { c.PopupMenu(x.Component<TPopupMenu>(name)); });
    });
    Property<TWinControl>(QStringLiteral("TabStop"), [](TWinControl& c, const V& v, Ctx& x) { c.TabStop(x.Bool(v)); });
    // Stored, not set: the builder sorts the collected orders and applies them when all the
    // controls have their parents.
    Property<TWinControl>(QStringLiteral("TabOrder"), [](TWinControl& c, const V& v, Ctx& x) { x.tabOrders.emplace_back(&c, x.Int(v)); });
    // Forms.
    Property<TForm>(QStringLiteral("ClientWidth"), [](TForm& f, const V& v, Ctx& x) { f.Width(x.Int(v)); });
    // The value goes into Height unchanged, as ClientWidth goes into Width; nothing is added for a
    // title bar or frame.
    Property<TForm>(QStringLiteral("ClientHeight"), [](TForm& f, const V& v, Ctx& x) { f.Height(x.Int(v)); });
    Property<TForm>(QStringLiteral("BorderStyle"), [](TForm& f, const V& v, Ctx& x) { f.BorderStyle(static_cast<TFormBorderStyle>(x.Enum(v, kDfmBorderStyles))); });
    Property<TForm>(QStringLiteral("Position"), [](TForm& f, const V& v, Ctx& x) { f.Position(static_cast<TPosition>(x.Enum(v, kDfmPositions))); });
    Property<TForm>(QStringLiteral("WindowState"), [](TForm& f, const V& v, Ctx& x) {
        f.WindowState(static_cast<TWindowState>(
            x.Enum(v, {{QStringLiteral("wsNormal"), wsNormal}, {QStringLiteral("wsMinimized"), wsMinimized}, {QStringLiteral("wsMaximized"), wsMaximized}})));
    });
    Property<TForm>(QStringLiteral("KeyPreview"), [](TForm& f, const V& v, Ctx& x) { f.KeyPreview(x.Bool(v)); });
    // Panels, edits, lists.
    Property<TBevel>(QStringLiteral("Shape"), [](TBevel& b, const V& v, Ctx& x) { b.Shape(static_cast<TBevelShape>(x.Enum(v, kDfmBevelShapes))); });
    Property<TCustomPanel>(QStringLiteral("BorderWidth"), [](TCustomPanel& p, const V& v, Ctx& x) { p.BorderWidth(x.Int(v)); });
    Property<TCustomPanel>(QStringLiteral("BevelOuter"), [](TCustomPanel& p, const V& v, Ctx& x) { p.BevelOuter(static_cast<TPanelBevel>(x.Enum(v, kDfmBevels))); });
    Property<TCustomEdit>(QStringLiteral("ReadOnly"), [](TCustomEdit& e, const V& v, Ctx& x) { e.ReadOnly(x.Bool(v)); });
    Property<TCustomEdit>(QStringLiteral("MaxLength"), [](TCustomEdit& e, const V& v, Ctx& x) { e.MaxLength(x.Int(v)); });
    Property<TCustomEdit>(QStringLiteral("CharCase"), [](TCustomEdit& e, const V& v, Ctx& x) { e.CharCase(static_cast<TEditCharCase>(x.Enum(v, kDfmCharCase))); });
    Property<TCustomEdit>(QStringLiteral("PasswordChar"), [](TCustomEdit& e, const V& v, Ctx& x) {
        const QString t = x.Text(v);
        // The first character of an empty text does not exist, so an empty text gives the null
        // character. Of a longer text, the first character counts and the rest is ignored.
        e.PasswordChar(t.isEmpty() ? QChar() : t[0]);
    });
    Property<TMaskEdit>(QStringLiteral("EditMask"), [](TMaskEdit& e, const V& v, Ctx& x) { e.EditMask(x.Text(v)); });
    Property<TCustomMemo>(QStringLiteral("ScrollBars"), [](TCustomMemo& m, const V& v, Ctx& x) { m.ScrollBars(static_cast<TScrollStyle>(x.Enum(v, kDfmScrollBars))); });
    // One item of the list is one line, so a long line split with '+' in the description stays a
    // single line here.
    Property<TCustomMemo>(QStringLiteral("Lines.Strings"), [](TCustomMemo& m, const V& v, Ctx& x) { m.Lines().Assign(x.Strings(v)); });
    Property<TRichEdit>(QStringLiteral("ReadOnly"), [](TRichEdit& m, const V& v, Ctx& x) { m.ReadOnly(x.Bool(v)); });
    Property<TRichEdit>(QStringLiteral("ScrollBars"), [](TRichEdit& m, const V& v, Ctx& x) { m.ScrollBars(static_cast<TScrollStyle>(x.Enum(v, kDfmScrollBars))); });
    Property<TProgressBar>(QStringLiteral("Min"), [](TProgressBar& b, const V& v, Ctx& x) { b.Min(x.Int(v)); });
    Property<TProgressBar>(QStringLiteral("Max"), [](TProgressBar& b, const V& v, Ctx& x) { b.Max(x.Int(v)); });
    Property<TProgressBar>(QStringLiteral("Step"), [](TProgressBar& b, const V& v, Ctx& x) { b.Step(x.Int(v)); });
    Property<TCustomCheckBox>(QStringLiteral("Checked"), [](TCustomCheckBox& b, const V& v, Ctx& x) { b.Checked(x.Bool(v)); });
    Property<TRadioButton>(QStringLiteral("Checked"), [](TRadioButton& b, const V& v, Ctx& x) { b.Checked(x.Bool(v)); });
    Property<TCustomRadioGroup>(QStringLiteral("Items.Strings"), [](TCustomRadioGroup& g, const V& v, Ctx& x) { g.Items().Assign(x.Strings(v)); });
    // Setters run in the order the description lists the properties, so an ItemIndex written after
    // Items.Strings finds the items in place.
    Property<TCustomRadioGroup>(QStringLiteral("ItemIndex"), [](TCustomRadioGroup& g, const V& v, Ctx& x) { g.ItemIndex(x.Int(v)); });
    Property<TCustomRadioGroup>(QStringLiteral("Columns"), [](TCustomRadioGroup& g, const V& v, Ctx& x) { g.Columns(x.Int(v)); });
    Property<TcxCustomTimeEdit>(QStringLiteral("Properties.TimeFormat"), [](TcxCustomTimeEdit& e, const V& v, Ctx& x) {
        e.TimeFormat(static_cast<TcxTimeEditTimeFormat>(
            x.Enum(v, {{QStringLiteral("tfHourMinSec"), tfHourMinSec}, {QStringLiteral("tfHourMin"), tfHourMin}, {QStringLiteral("tfHour"), tfHour}})));
    });
    // The cx group keeps its layout and items under Properties; each item has its caption
    // and its value.
    Property<TcxRadioGroup>(QStringLiteral("Properties.Columns"), [](TcxRadioGroup& g, const V& v, Ctx& x) { g.Columns(x.Int(v)); });
    Property<TcxRadioGroup>(QStringLiteral("Properties.Items"), [](TcxRadioGroup& g, const V& v, Ctx& x) {
        for (const auto& item : x.Items(v, {QStringLiteral("Caption"), QStringLiteral("Value")})) {
            // Items() has put the names in upper case, so these keys must be too.
            auto caption = item.find(QStringLiteral("CAPTION"));
            auto valor = item.find(QStringLiteral("VALUE"));
            Variant value = Null;
            // A whole number stays a number and anything else must be a text: Value = 1 stores the
            // integer 1 and Value = '1' the text 1. An item without a value keeps Null, and one
            // without a caption gets an empty one.
            if (valor != item.end()) value = valor->second.kind == TDfmValue::Int ? Variant(x.Int(valor->second)) : Variant(x.Text(valor->second));
            g.AddItem(caption == item.end() ? QString() : x.Text(caption->second), value);
        }
    });
    Property<TCustomComboBox>(QStringLiteral("Items.Strings"), [](TCustomComboBox& c, const V& v, Ctx& x) { c.Items().Assign(x.Strings(v)); });
    Property<TCustomComboBox>(QStringLiteral("Style"), [](TCustomComboBox& c, const V& v, Ctx& x) { c.Style(static_cast<TComboBoxStyle>(x.Enum(v, kDfmComboStyles))); });
    Property<TCustomListBox>(QStringLiteral("Sorted"), [](TCustomListBox& c, const V& v, Ctx& x) { c.Sorted(x.Bool(v)); });
    Property<TCustomListBox>(QStringLiteral("Items.Strings"), [](TCustomListBox& c, const V& v, Ctx& x) { c.Items().Assign(x.Strings(v)); });
    Property<TTabSheet>(QStringLiteral("TabVisible"), [](TTabSheet& t, const V& v, Ctx& x) { t.TabVisible(x.Bool(v)); });
    Property<TSplitter>(QStringLiteral("MinSize"), [](TSplitter& s, const V& v, Ctx& x) { s.MinSize(x.Int(v)); });
    Property<TImageList>(QStringLiteral("Width"), [](TImageList& l, const V& v, Ctx& x) { l.Width(x.Int(v)); });
    Property<TImageList>(QStringLiteral("Height"), [](TImageList& l, const V& v, Ctx& x) { l.Height(x.Int(v)); });
    Property<TTimer>(QStringLiteral("Interval"), [](TTimer& t, const V& v, Ctx& x) { t.Interval(x.Int(v)); });
    Property<TTimer>(QStringLiteral("Enabled"), [](TTimer& t, const V& v, Ctx& x) { t.Enabled(x.Bool(v)); });
    Property<TCustomLabel>(QStringLiteral("Alignment"), [](TCustomLabel& l, const V& v, Ctx& x) { l.Alignment(static_cast<TAlignment>(x.Enum(v, kDfmAlignment))); });
    Property<TRxCustomNumEdit>(QStringLiteral("DecimalPlaces"), [](TRxCustomNumEdit& e, const V& v, Ctx& x) { e.DecimalPlaces(x.Int(v)); });
    Property<TRxCustomNumEdit>(QStringLiteral("DisplayFormat"), [](TRxCustomNumEdit& e, const V& v, Ctx& x) { e.DisplayFormat(x.Text(v)); });
    Property<TOpenDialog>(QStringLiteral("Filter"), [](TOpenDialog& d, const V& v, Ctx& x) { d.Filter(x.Text(v)); });
    Property<TOpenDialog>(QStringLiteral("DefaultExt"), [](TOpenDialog& d, const V& v, Ctx& x) { d.DefaultExt(x.Text(v)); });
    Property<TMenuItem>(QStringLiteral("Caption"), [](TMenuItem& m, const V& v, Ctx& x) { m.Caption(x.Text(v)); });
    Property<TMenuItem>(QStringLiteral("Visible"), [](TMenuItem& m, const V& v, Ctx& x) { m.Visible(x.Bool(v)); });
    // The key combination comes as its number, not as a text such as Ctrl+S.
    Property<TMenuItem>(QStringLiteral("ShortCut"), [](TMenuItem& m, const V& v, Ctx& x) { m.ShortCut(static_cast<TShortCut>(x.Int(v))); });
    Property<TcxCustomCheckBox>(QStringLiteral("Checked"), [](TcxCustomCheckBox& b, const V& v, Ctx& x) { b.Checked(x.Bool(v)); });
    Property<TControl>(QStringLiteral("Cursor"), [](TControl& c, const V& v, Ctx& x) {
        c.Cursor(static_cast<TCursor>(x.Enum(v, {{QStringLiteral("crDefault"), crDefault}, {QStringLiteral("crHandPoint"), crHandPoint},
                                                 {QStringLiteral("crHourGlass"), crHourGlass}, {QStringLiteral("crNo"), crNo},
                                                 {QStringLiteral("crSQLWait"), crSQLWait}})));
    });
    Property<TCustomLabel>(QStringLiteral("FocusControl"), [](TCustomLabel& l, const V& v, Ctx& x) {
        const QString name = v.s;
        // A label may be described before the control it serves, so the name is resolved after the
        // whole tree has been read.
        x.Defer([&l, &x, name] { l.FocusControl(x.Component<TWinControl>(name)); });
    });
    Property<TToolBar>(QStringLiteral("ShowCaptions"), [](TToolBar& t, const V& v, Ctx& x) { t.ShowCaptions(x.Bool(v)); });
    Property<TToolBar>(QStringLiteral("ButtonWidth"), [](TToolBar& t, const V& v, Ctx& x) { t.ButtonWidth(x.Int(v)); });
    Property<TToolBar>(QStringLiteral("ButtonHeight"), [](TToolBar& t, const V& v, Ctx& x) { t.ButtonHeight(x.Int(v)); });
    Property<TCustomLabel>(QStringLiteral("WordWrap"), [](TCustomLabel& l, const V& v, Ctx& x) { l.WordWrap(x.Bool(v)); });
    Property<TSpeedButton>(QStringLiteral("Flat"), [](TSpeedButton& b, const V& v, Ctx& x) { b.Flat(x.Bool(v)); });
    Property<TSpeedButton>(QStringLiteral("Layout"), [](TSpeedButton& b, const V& v, Ctx& x) {
        b.Layout(static_cast<TButtonLayout>(x.Enum(v, {{QStringLiteral("blGlyphLeft"), blGlyphLeft}, {QStringLiteral("blGlyphRight"), blGlyphRight},
                                                       {QStringLiteral("blGlyphTop"), blGlyphTop}, {QStringLiteral("blGlyphBottom"), blGlyphBottom}})));
    });
    Property<TToolButton>(QStringLiteral("Style"), [](TToolButton& b, const V& v, Ctx& x) {
        b.Style(static_cast<TToolButtonStyle>(x.Enum(v, {{QStringLiteral("tbsButton"), tbsButton}, {QStringLiteral("tbsCheck"), tbsCheck},
                                                         {QStringLiteral("tbsDropDown"), tbsDropDown}, {QStringLiteral("tbsSeparator"), tbsSeparator},
                                                         {QStringLiteral("tbsDivider"), tbsDivider}})));
    });
    Property<TcxCustomComboBox>(QStringLiteral("Properties.Items.Strings"), [](TcxCustomComboBox& c, const V& v, Ctx& x) { c.Items().Assign(x.Strings(v)); });
    Property<TcxCustomComboBox>(QStringLiteral("Properties.DropDownListStyle"), [](TcxCustomComboBox& c, const V& v, Ctx& x) {
        // The 0 and 1 exist just to turn the name into a bool: lsFixedList gives true and
        // lsEditList false. Any other style name is refused.
        c.DropDownListStyle(x.Enum(v, {{QStringLiteral("lsEditList"), 0}, {QStringLiteral("lsFixedList"), 1}}) == 1);
    });
    Property<TcxCustomComboBox>(QStringLiteral("ItemIndex"), [](TcxCustomComboBox& c, const V& v, Ctx& x) { c.ItemIndex(x.Int(v)); });
    // cx grids: views hold their columns (nested in them); a level shows the view it names.
    Property<TcxGridLevel>(QStringLiteral("GridView"), [](TcxGridLevel& l, const V& v, Ctx& x) {
        const QString name = v.s;
        // A level and the view it shows are separate branches of the grid, and either may come
        // first in the text, so the link waits for both.
        x.Defer([&l, &x, name] { l.GridView(x.Component<TcxCustomGridView>(name)); });
    });
    Property<TcxGridLevel>(QStringLiteral("Caption"), [](TcxGridLevel& l, const V& v, Ctx& x) { l.Caption = x.Text(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("DataController.DataSource"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) {
        const QString name = v.s;
        x.Defer([&g, &x, name] { g.DataController.DataSource(x.Component<TDataSource>(name)); });
    });
    // Footer summaries: each names its column (resolved once the columns exist), its kind
    // and its mask.
    Property<TcxCustomGridTableView>(QStringLiteral("DataController.Summary.FooterSummaryItems"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) {
        // Checked and copied now, so an unknown item property is reported at its own line; the
        // conversion of the values waits for the step below.
        const auto items = x.Items(v, {QStringLiteral("Kind"), QStringLiteral("Column"), QStringLiteral("Format"), QStringLiteral("FieldName")});
        // Kept for the step, which runs when the context's line has moved on to the end of the
        // description.
        const int line = x.line;
        // A view's properties are set before its nested columns are created, so the columns named
        // here do not exist yet. The step owns copies of the items and the line, as the setter's
        // own variables are gone by then.
        x.Defer([&g, &x, items, line] {
            static const std::map<QString, int> kinds{{QStringLiteral("skNone"), skNone}, {QStringLiteral("skSum"), skSum},
                                                      {QStringLiteral("skMin"), skMin},   {QStringLiteral("skMax"), skMax},
                                                      {QStringLiteral("skCount"), skCount}, {QStringLiteral("skAverage"), skAverage}};
            x.line = line;
            for (const auto& item : items) {
                const auto column = item.find(QStringLiteral("COLUMN"));
                // The column must be given as a bare component name; leaving it out or writing it
                // in quotes stops the reading.
                if (column == item.end() || column->second.kind != V::Ident) x.Fail(QStringLiteral("a footer summary names no column"));
                const auto kind = item.find(QStringLiteral("KIND"));
                const auto format = item.find(QStringLiteral("FORMAT"));
                const auto field = item.find(QStringLiteral("FIELDNAME"));
                // A missing Kind counts as a sum and a missing Format as an empty mask. For
                // example, item Kind = skCount Column = ColA end adds a count on ColA with no
                // mask.
                TcxGridSummaryItem* s = g.DataController.Summary.Add(x.Component<TcxGridColumn>(column->second.s),
                                                                     kind == item.end() ? skSum : static_cast<TcxSummaryKind>(x.Enum(kind->second, kinds)),
                                                                     format == item.end() ? QString() : x.Text(format->second));
                // Set only when given, which leaves the summary's own field name alone otherwise.
                if (field != item.end()) s->FieldName = x.Text(field->second);
            }
        });
    });
    Property<TcxCustomGridTableView>(QStringLiteral("DataController.KeyFieldNames"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.DataController.KeyFieldNames = x.Text(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("OptionsSelection.MultiSelect"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.OptionsSelection.MultiSelect = x.Bool(v); });
    Property<TcxGridColumn>(QStringLiteral("Properties.ReadOnly"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Properties.ReadOnly = x.Bool(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("OptionsView.GroupByBox"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.OptionsView.GroupByBox = x.Bool(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("OptionsView.Indicator"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.OptionsView.Indicator = x.Bool(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("OptionsView.Footer"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.OptionsView.Footer = x.Bool(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("OptionsView.ColumnAutoWidth"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.OptionsView.ColumnAutoWidth = x.Bool(v); });
    Property<TcxCustomGridTableView>(QStringLiteral("OptionsData.Editing"), [](TcxCustomGridTableView& g, const V& v, Ctx& x) { g.OptionsData.Editing = x.Bool(v); });
    Property<TcxGridColumn>(QStringLiteral("Caption"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Caption(x.Text(v)); });
    Property<TcxGridColumn>(QStringLiteral("DataBinding.FieldName"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.DataBinding.FieldName = x.Text(v); });
    Property<TcxGridColumn>(QStringLiteral("Width"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Width(x.Int(v)); });
    Property<TcxGridColumn>(QStringLiteral("HeaderAlignmentHorz"), [](TcxGridColumn& c, const V& v, Ctx& x) {
        c.HeaderAlignmentHorz = static_cast<TAlignment>(x.Enum(v, kDfmAlignment));
    });
    Property<TcxGridColumn>(QStringLiteral("Visible"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Visible(x.Bool(v)); });
    Property<TcxGridColumn>(QStringLiteral("Options.Editing"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Options.Editing = x.Bool(v); });
    Property<TcxGridColumn>(QStringLiteral("Options.Sorting"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Options.Sorting = x.Bool(v); });
    Property<TcxGridColumn>(QStringLiteral("Options.Filtering"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Options.Filtering = x.Bool(v); });
    // The editor of the column, named by its properties' class as the form files do.
    Property<TcxGridColumn>(QStringLiteral("PropertiesClassName"), [](TcxGridColumn& c, const V& v, Ctx& x) {
        static const std::map<QString, int> kinds{{QStringLiteral("TcxTextEditProperties"), ceText},
                                                  {QStringLiteral("TcxCheckBoxProperties"), ceCheckBox},
                                                  {QStringLiteral("TcxCurrencyEditProperties"), ceCurrency},
                                                  {QStringLiteral("TcxCalcEditProperties"), ceCalc},
                                                  {QStringLiteral("TcxSpinEditProperties"), ceSpin},
                                                  {QStringLiteral("TcxDateEditProperties"), ceDate},
                                                  {QStringLiteral("TcxMemoProperties"), ceMemo},
                                                  {QStringLiteral("TcxImageComboBoxProperties"), ceImageCombo},
                                                  {QStringLiteral("TcxButtonEditProperties"), ceButtonEdit},
                                                  {QStringLiteral("TcxLookupComboBoxProperties"), ceLookupComboBox},
                                                  {QStringLiteral("TcxComboBoxProperties"), ceComboBox},
                                                  {QStringLiteral("TcxHyperLinkEditProperties"), ceHyperLink}};
        // The class name comes as a quoted text, while Enum() takes bare words. Text() first makes
        // sure it is quoted, then the copy is passed on as a word: 'TcxSpinEditProperties' becomes
        // ceSpin. An editor class missing from the table is an error, not a plain text column.
        TDfmValue name = v;
        name.kind = TDfmValue::Ident;
        name.s = x.Text(v);
        c.Properties.Kind = static_cast<TcxColumnEditor>(x.Enum(name, kinds));
    });
    // A check box's stored values: numbers, or texts as '1' / '0'.
    const auto checkValue = [](const V& v, Ctx& x) { return v.kind == V::String ? Variant(x.Text(v)) : Variant(x.Int(v)); };
    // The helper is captured by copy because the setter stays in the registry after this
    // constructor, and its local variables, are gone. Whatever is not a text must be a whole
    // number.
    Property<TcxGridColumn>(QStringLiteral("Properties.ValueChecked"), [checkValue](TcxGridColumn& c, const V& v, Ctx& x) { c.Properties.ValueChecked = checkValue(v, x); });
    Property<TcxGridColumn>(QStringLiteral("Properties.ValueUnchecked"), [checkValue](TcxGridColumn& c, const V& v, Ctx& x) { c.Properties.ValueUnchecked = checkValue(v, x); });
    Property<TcxGridColumn>(QStringLiteral("Properties.ImmediatePost"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Properties.ImmediatePost = x.Bool(v); });
    Property<TcxGridColumn>(QStringLiteral("Properties.DisplayFormat"), [](TcxGridColumn& c, const V& v, Ctx& x) { c.Properties.DisplayFormat = x.Text(v); });
    // Data-aware controls: the data source is a component of the form (often one the
    // unit made before reading the description).
    const auto dataBinding = [this](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // Registers the pair of properties for the type T itself, so a control class takes part
        // only if it is listed in the calls further down.
        Property<T>(QStringLiteral("DataSource"), [](T& c, const V& v, Ctx& x) {
            const QString name = v.s;
            x.Defer([&c, &x, name] { c.DataSource(x.Component<TDataSource>(name)); });
        });
        Property<T>(QStringLiteral("DataField"), [](T& c, const V& v, Ctx& x) {
            const QString field = x.Text(v);
            // Deferred like the source, so the two are applied in the order the description lists
            // them. Set at once, the field would reach the control ahead of any source.
            x.Defer([&c, field] { c.DataField(field); });
        });
    };
    // Registered apart from the other data-aware controls because a grid has no DataField: its
    // columns name the fields.
    Property<TDBGrid>(QStringLiteral("DataSource"), [](TDBGrid& g, const V& v, Ctx& x) {
        const QString name = v.s;
        x.Defer([&g, &x, name] { g.DataSource(x.Component<TDataSource>(name)); });
    });
    Property<TDBGrid>(QStringLiteral("ReadOnly"), [](TDBGrid& g, const V& v, Ctx& x) { g.ReadOnly(x.Bool(v)); });
    Property<TDBGrid>(QStringLiteral("Options"), [](TDBGrid& g, const V& v, Ctx& x) {
        static const std::map<QString, int> options{
            {QStringLiteral("dgEditing"), dgEditing}, {QStringLiteral("dgAlwaysShowEditor"), dgAlwaysShowEditor},
            {QStringLiteral("dgTitles"), dgTitles}, {QStringLiteral("dgIndicator"), dgIndicator},
            {QStringLiteral("dgColumnResize"), dgColumnResize}, {QStringLiteral("dgColLines"), dgColLines},
            {QStringLiteral("dgRowLines"), dgRowLines}, {QStringLiteral("dgTabs"), dgTabs},
            {QStringLiteral("dgRowSelect"), dgRowSelect}, {QStringLiteral("dgAlwaysShowSelection"), dgAlwaysShowSelection},
            {QStringLiteral("dgConfirmDelete"), dgConfirmDelete}, {QStringLiteral("dgCancelOnExit"), dgCancelOnExit},
            {QStringLiteral("dgMultiSelect"), dgMultiSelect}};
        // The set is taken as a whole: an option the description does not name is not in the mask
        // handed to the grid.
        g.Options(x.SetOf(v, options));
    });
    // A list view's columns, as its collection lists them.
    Property<TListView>(QStringLiteral("Columns"), [](TListView& l, const V& v, Ctx& x) {
        for (const auto& item : x.Items(v, {QStringLiteral("Caption"), QStringLiteral("Width")})) {
            auto caption = item.find(QStringLiteral("CAPTION"));
            auto width = item.find(QStringLiteral("WIDTH"));
            // Columns are added in the order listed. One without a width gets 50, the same as the
            // default of TListColumn. Caption and Width are the names accepted; any other property
            // in an item is refused by Items().
            l.AddColumn(caption == item.end() ? QString() : x.Text(caption->second), width == item.end() ? 50 : x.Int(width->second));
        }
    });
    Property<TDBGrid>(QStringLiteral("Columns"), [](TDBGrid& g, const V& v, Ctx& x) {
        for (const auto& item : x.Items(v, {QStringLiteral("FieldName"), QStringLiteral("Title.Caption"), QStringLiteral("Width"),
                                            QStringLiteral("ReadOnly"), QStringLiteral("PickList.Strings")})) {
            // Gives an empty text when the item lacks the property. The key has to be in upper
            // case, as Items() stores it.
            const auto text = [&](const char* key) {
                auto it = item.find(QString::fromLatin1(key));
                return it == item.end() ? QString() : x.Text(it->second);
            };
            auto width = item.find(QStringLiteral("WIDTH"));
            // For example, item FieldName = 'CODE' Title.Caption = 'Code' Width = 120 end adds a
            // column of 120 for the field CODE; without Width it would be 64.
            TColumn* c = g.Columns.Add(text("FIELDNAME"), text("TITLE.CAPTION"), width == item.end() ? 64 : x.Int(width->second));
            auto soLeitura = item.find(QStringLiteral("READONLY"));
            // Like the pick list below, touched only when the item names it, so the column
            // otherwise keeps the state Add() gave it.
            if (soLeitura != item.end()) c->ReadOnly = x.Bool(soLeitura->second);
            auto lista = item.find(QStringLiteral("PICKLIST.STRINGS"));
            if (lista != item.end()) c->PickList.Assign(x.Strings(lista->second));
        }
    });
    // The null pointers in these calls carry a type and nothing else; the helper does not read
    // them.
    dataBinding(static_cast<TDBEdit*>(nullptr));
    dataBinding(static_cast<TDBText*>(nullptr));
    dataBinding(static_cast<TDBMemo*>(nullptr));
    dataBinding(static_cast<TDBCheckBox*>(nullptr));
    dataBinding(static_cast<TDBRadioGroup*>(nullptr));
    dataBinding(static_cast<TDBComboBox*>(nullptr));
    dataBinding(static_cast<TDBDateEdit*>(nullptr));
    dataBinding(static_cast<TDBImage*>(nullptr));
    dataBinding(static_cast<TcxDBTextEdit*>(nullptr));
    dataBinding(static_cast<TcxDBDateEdit*>(nullptr));
    dataBinding(static_cast<TcxDBSpinEdit*>(nullptr));
    dataBinding(static_cast<TcxDBTimeEdit*>(nullptr));
    dataBinding(static_cast<TcxDBCurrencyEdit*>(nullptr));
    dataBinding(static_cast<TcxDBCheckBox*>(nullptr));
    dataBinding(static_cast<TcxDBMemo*>(nullptr));
    dataBinding(static_cast<TDBLookupComboBox*>(nullptr));
    // A data-aware radio group's stored value per item; a check box's checked and
    // unchecked texts; a look-up combo's list.
    Property<TDBRadioGroup>(QStringLiteral("Values.Strings"), [](TDBRadioGroup& g, const V& v, Ctx& x) { g.Values().Assign(x.Strings(v)); });
    // Takes texts only, here and for the unchecked value, while the grid column's
    // Properties.ValueChecked also takes whole numbers.
    Property<TDBCheckBox>(QStringLiteral("ValueChecked"), [](TDBCheckBox& c, const V& v, Ctx& x) { c.ValueChecked = x.Text(v); });
    Property<TDBCheckBox>(QStringLiteral("ValueUnchecked"), [](TDBCheckBox& c, const V& v, Ctx& x) { c.ValueUnchecked = x.Text(v); });
    Property<TDBLookupComboBox>(QStringLiteral("ListSource"), [](TDBLookupComboBox& c, const V& v, Ctx& x) {
        const QString name = v.s;
        x.Defer([&c, &x, name] { c.ListSource(x.Component<TDataSource>(name)); });
    });
    Property<TDBLookupComboBox>(QStringLiteral("KeyField"), [](TDBLookupComboBox& c, const V& v, Ctx& x) {
        const QString f = x.Text(v);
        // KeyField and ListField wait as ListSource does, so the three are applied in the order
        // the description gives them.
        x.Defer([&c, f] { c.KeyField(f); });
    });
    Property<TDBLookupComboBox>(QStringLiteral("ListField"), [](TDBLookupComboBox& c, const V& v, Ctx& x) {
        const QString f = x.Text(v);
        x.Defer([&c, f] { c.ListField(f); });
    });
}

// ---------------------------------------------------------------- builder

TComponent* TFormReadContext::Find(const QString& name) const
{
    // The form's own components come first, so one of them hides a member of the same name passed
    // in by the caller. Members are compared without regard to letter case. nullptr means that
    // neither has the name.
    if (TComponent* c = form_.FindComponent(name)) return c;
    for (const auto& [n, c] : members_)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// For callers without extra named components: names in the description are then looked up among
// the form's components alone.
TFormBuilder::TFormBuilder(TForm& form, const QString& description, const QString& source) : TFormBuilder(form, description, source, {}) {}

// Does the whole reading: parse, properties of the form, children, deferred links, tab orders. A
// syntax fault is thrown before the form is touched; a later one, such as an unknown property,
// leaves what has been set and created up to there.
TFormBuilder::TFormBuilder(TForm& form, const QString& description, const QString& source, Members members) : form_(form), source_(source)
{
    const TDfmObject root = ParseFormDescription(description, source);
    TFormReadContext ctx(form, source);
    ctx.members_ = std::move(members);
    ctx.line = root.line;
    // The form may be of a class derived from the one described, so the description of a base form
    // can be read into its descendants. The reverse is refused.
    if (!form.InheritsFrom(root.className))
        ctx.Fail(QStringLiteral("the description is of %1, the form is a %2").arg(root.className, form.ClassName()));
    form.Name(root.name);
    // The form's own size, font and the like are set before any child is created.
    SetProperties(root, form, ctx);
    for (const TDfmObject& child : root.children) ReadObject(child, &form, ctx);
    // By now the tree is complete, so a name anywhere in it can be found. Steps run in the order
    // they were recorded. A step must not call Defer() itself, as that would change the container
    // this loop is walking.
    for (auto& step : ctx.deferred_) step();
    // Lowest first, so that each control lands at the position it names.
    std::stable_sort(ctx.tabOrders.begin(), ctx.tabOrders.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The controls of all parents are in one list, but within each parent they still come in
    // rising order. The stable sort keeps controls with equal numbers in the order of the
    // description.
    for (const auto& [control, order] : ctx.tabOrders) control->TabOrder(order);
}

// Applies the properties in the order of the text. Nothing is skipped: a property without a setter
// ends the reading, so a description that uses a new one needs it registered first.
void TFormBuilder::SetProperties(const TDfmObject& o, TComponent& c, TFormReadContext& ctx)
{
    for (const TDfmProperty& p : o.properties) {
        // Set before the lookup and the setter, since both report through the context.
        ctx.line = p.line;
        // Looked up by the component's real class, not the class written in the description, so an
        // inherited object named by a base class still gets the setters of its actual class.
        const TFormRegistry::Setter* set = TFormRegistry::Instance().FindProperty(c, p.name);
        if (!set) ctx.Fail(QStringLiteral("%1 (%2) has no property %3").arg(o.name, c.ClassName(), p.name));
        (*set)(c, p.value, ctx);
    }
}

// Handles one object and then its children, depth first: find or create it, name it, place it
// under its parent, set its properties, go down. Parent is the nesting in the description; the
// owner is the form at any depth, which is what lets a component be found by name through the
// form.
void TFormBuilder::ReadObject(const TDfmObject& o, TComponent* parent, TFormReadContext& ctx)
{
    ctx.line = o.line;
    TComponent* c = nullptr;
    // An inherited component is neither renamed nor moved, and it is not recorded in created_. Its
    // place in the description does not change its parent.
    if (o.inherited) {
        // A component the form's base made: the description only changes it.
        c = form_.FindComponent(o.name);
        if (!c) ctx.Fail(QStringLiteral("inherited %1 is not a component of the form").arg(o.name));
        // The class written may be an ancestor of the component's real class, but not an unrelated
        // or more derived one.
        if (!c->InheritsFrom(o.className)) ctx.Fail(QStringLiteral("inherited %1 is a %2, not a %3").arg(o.name, c->ClassName(), o.className));
    } else {
        if (o.className.compare(QStringLiteral("TcxGridLevel"), Qt::CaseInsensitive) == 0) {
            // Levels belong to their grid's tree: the grid (or the master level) makes them.
            if (auto* grid = dynamic_cast<TcxGrid*>(parent)) c = grid->Levels()->Add();
            else if (auto* master = dynamic_cast<TcxGridLevel*>(parent)) c = master->Add();
            else ctx.Fail(QStringLiteral("grid level %1 outside a grid").arg(o.name));
            // The grid makes the level, so the form may not be its owner yet. It has to be, or the
            // form could not find the level by name. The test avoids inserting it twice.
            if (c->Owner() != &form_) form_.InsertComponent(c);
        } else {
            // Asked before Create(), which would answer nullptr, so from here on c is a component.
            if (!TFormRegistry::Instance().HasClass(o.className)) ctx.Fail(QStringLiteral("unknown class %1 (%2)").arg(o.className, o.name));
            c = TFormRegistry::Instance().Create(o.className, &form_);
        }
        // An exception from Name() knows nothing of the description, so its message is thrown
        // again with the source and the line of the object.
        try {
            c->Name(o.name);
        } catch (const Exception& e) {
            ctx.Fail(e.Message());
        }
        // Recorded in the order of the description, with a parent ahead of its children.
        created_.push_back(c);
        // Place it in the tree the description nests it in.
        if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet && dynamic_cast<TPageControl*>(parent)) {
            // A sheet joins its page control through PageControl(), not Parent(). The cast needs
            // no test, as the condition has just made it. A sheet nested in something else fails
            // the condition and is placed as an ordinary control below.
            sheet->PageControl(static_cast<TPageControl*>(parent));
        } else if (auto* item = dynamic_cast<TMenuItem*>(c)) {
            // An item directly in a menu goes to the top level; an item inside another item
            // becomes part of its submenu. Anywhere else it is an error.
            if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(item);
            else if (auto* up = dynamic_cast<TMenuItem*>(parent)) up->Add(item);
            else ctx.Fail(QStringLiteral("menu item %1 outside a menu").arg(o.name));
        } else if (auto* column = dynamic_cast<TcxGridColumn*>(c)) {
            auto* view = dynamic_cast<TcxCustomGridTableView*>(parent);
            // A column makes sense only directly inside a table view, so no other parent is
            // accepted.
            if (!view) ctx.Fail(QStringLiteral("grid column %1 outside a grid view").arg(o.name));
            view->AddColumn(column);
        } else if (dynamic_cast<TcxGridLevel*>(c) || dynamic_cast<TcxCustomGridView*>(c)) {
            // A level is in its grid's tree already; a view is shown by the level naming it.
        } else if (auto* control = dynamic_cast<TControl*>(c)) {
            // A control needs a windowed parent, so a button nested in a TBevel is refused.
            // Components that are not controls, such as timers and dialogs, match none of these
            // branches and are simply owned by the form.
            auto* host = dynamic_cast<TWinControl*>(parent);
            if (!host) ctx.Fail(QStringLiteral("control %1 inside %2, which holds no controls").arg(o.name, parent->Name()));
            control->Parent(host);
        }
    }
    // New and inherited components meet again here. The properties come after the placing, so a
    // setter such as Align or TabVisible works on a component that already has its parent.
    SetProperties(o, *c, ctx);
    // The component becomes the parent of what is nested in it. This holds for an inherited one
    // too, so a description can add new controls to a panel that the base form made.
    for (const TDfmObject& child : o.children) ReadObject(child, c, ctx);
}
