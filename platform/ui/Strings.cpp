/*
 * Keeps item texts and their object pointers in two parallel containers, so adding, inserting,
 * deleting and assigning apply the same step to both. Text and CommaText parse into a plain list
 * and hand it to Assign, and the name=value methods work on the same items by searching for the
 * first equals sign. Changes end in Changed, which calls OnChange unless a BeginUpdate is still
 * open.
 */
#include "platform/ui/Strings.h"
#include "platform/core/Exceptions.h"

void TStrings::CheckIndex(int i) const
{
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

const QString& TStrings::Strings(int i) const
{
    CheckIndex(i);
    return items_[i];
}

void TStrings::Strings(int i, const QString& s)
{
    CheckIndex(i);
    items_[i] = s;
    Changed();
}

int TStrings::Add(const QString& s) { return AddObject(s, nullptr); }

int TStrings::AddObject(const QString& s, TObject* o)
{
    items_.append(s);
    objects_.push_back(o);
    Changed();
    return Count() - 1;
}

TObject* TStrings::Objects(int i) const
{
    CheckIndex(i);
    return objects_[static_cast<size_t>(i)];
}

void TStrings::Objects(int i, TObject* o)
{
    CheckIndex(i);
    objects_[static_cast<size_t>(i)] = o;
    Changed();
}

// Compares addresses only; nullptr finds the first item stored without an object.
int TStrings::IndexOfObject(const TObject* o) const
{
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i] == o) return static_cast<int>(i);
    return -1;
}

void TStrings::Insert(int i, const QString& s)
{
    // Unlike CheckIndex, this accepts i == Count(), which appends.
    if (i < 0 || i > Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    items_.insert(i, s);
    objects_.insert(objects_.begin() + i, nullptr);
    Changed();
}

void TStrings::Delete(int i)
{
    CheckIndex(i);
    items_.removeAt(i);
    objects_.erase(objects_.begin() + i);
    Changed();
}

void TStrings::Clear()
{
    // Clearing an empty list raises no OnChange.
    if (items_.isEmpty()) return;
    items_.clear();
    objects_.clear();
    Changed();
}

int TStrings::IndexOf(const QString& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i].compare(s, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The new items start without objects; the pointers held before are dropped, not deleted.
void TStrings::Assign(const QStringList& l)
{
    items_ = l;
    objects_.assign(static_cast<size_t>(l.size()), nullptr);
    Changed();
}

void TStrings::Assign(const TStrings& s)
{
    items_ = s.items_;
    objects_ = s.objects_;
    Changed();
}

QString TStrings::Text() const
{
    QString t;
    for (const QString& s : items_) t += s + QStringLiteral("\r\n");
    return t;
}

void TStrings::Text(const QString& t)
{
    QString s = t;
    // CR LF must be folded before the lone CR, or each pair would count as two breaks.
    // "a\r\nb\rc\n" becomes "a\nb\nc\n" and splits into a, b, c and an empty tail, which is then
    // removed. Only one tail goes, so "a\n\n" keeps its blank second line.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l = s.split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    Assign(l);
}

QString TStrings::CommaText() const
{
    QStringList out;
    for (const QString& s : items_) {
        bool quote = s.isEmpty() ? false : false;
        for (QChar c : s)
            if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"')) quote = true;
        if (quote) {
            // Quotes inside are doubled before the item is wrapped: say "hi" is written as "say
            // ""hi""".
            QString q = s;
            q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            out << s;
        }
    }
    return out.join(QLatin1Char(','));
}

// Commas and spaces both separate items outside quotes: a b,"c d" gives a, b and c d, while a,,b
// gives an empty middle item.
void TStrings::CommaText(const QString& t)
{
    QStringList l;
    int i = 0;
    const int n = t.size();
    while (i < n) {
        while (i < n && (t[i] == QLatin1Char(' ') || t[i].unicode() < 32)) ++i;
        if (i >= n) break;
        QString item;
        if (t[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (t[i] == QLatin1Char('"')) {
                    // A doubled quote is one literal quote; a single one closes the item. Without
                    // a closing quote the item runs to the end of the text.
                    if (i + 1 < n && t[i + 1] == QLatin1Char('"')) { item += QLatin1Char('"'); i += 2; continue; }
                    ++i;
                    break;
                }
                item += t[i++];
            }
            while (i < n && t[i] != QLatin1Char(',') && t[i] != QLatin1Char(' ')) item += t[i++];
        } else {
            while (i < n && t[i] != QLatin1Char(',') && t[i] != QLatin1Char(' ')) item += t[i++];
        }
        l << item;
        while (i < n && t[i] == QLatin1Char(' ')) ++i;
        if (i < n && t[i] == QLatin1Char(',')) {
            ++i;
            // A comma as the last character still announces an item, so "a," yields a and an empty
            // string.
            if (i >= n) l << QString();
        }
    }
    Assign(l);
}

QString TStrings::Names(int i) const
{
    const QString& s = Strings(i);
    const int p = s.indexOf(QLatin1Char('='));
    return p < 0 ? QString() : s.left(p);
}

int TStrings::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const int p = items_[i].indexOf(QLatin1Char('='));
        // An item without an equals sign never matches, not even an empty name.
        if (p >= 0 && items_[i].left(p).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString TStrings::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    // Cuts at the first equals sign, so a=b=c gives b=c. A missing name and an empty value both
    // return an empty string.
    return i < 0 ? QString() : items_[i].mid(items_[i].indexOf(QLatin1Char('=')) + 1);
}

// An empty value deletes the first matching item. Replacing keeps the item's position and object
// but takes the caller's spelling of the name.
void TStrings::Values(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0) Delete(i);
    } else if (i < 0) {
        Add(name + QLatin1Char('=') + value);
    } else {
        Strings(i, name + QLatin1Char('=') + value);
    }
}

void TStrings::EndUpdate()
{
    // Nested updates notify once, at the outermost end, even if nothing changed in between. A
    // surplus EndUpdate is ignored.
    if (updating_ > 0 && --updating_ == 0) Changed();
}

void TStrings::Changed()
{
    if (updating_ == 0 && OnChange) OnChange();
}
