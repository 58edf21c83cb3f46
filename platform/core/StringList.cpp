/*
 * Holds a vector of items, each a text with an attached object, in insertion order or kept sorted.
 * Additions pass through AddObject, which appends or, in a sorted list, hands over to InsertSorted
 * and its binary search in Find. That search relies on the items being in the order Compare
 * defines, so calls that place text at a chosen position are refused while the list is sorted.
 * Loading a file decodes its bytes and passes them to Text, which replaces the contents; saving
 * joins the items again and encodes them.
 */
#include "platform/core/StringList.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <algorithm>

TStringList::TStringList(const QStringList& lines)
{
    AddStrings(lines);
}

int TStringList::Compare(const QString& a, const QString& b) const
{
    return a.compare(b, caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

const QString& TStringList::Strings(int index) const
{
    CheckIndex(index);
    return items_[index].text;
}

void TStringList::Put(int index, const QString& s)
{
    if (sorted_) throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(index);
    items_[index].text = s;
}

const std::any& TStringList::Objects(int index) const
{
    CheckIndex(index);
    return items_[index].object;
}

void TStringList::PutObject(int index, std::any object)
{
    CheckIndex(index);
    items_[index].object = std::move(object);
}

// Find sets index to the insertion point even when it returns false: "b" goes to 1 in a, c.
// Duplicates is consulted here and so has no effect on an unsorted list. With dupIgnore the
// existing position is returned and the new object is dropped; when duplicates are accepted, the
// new item goes in front of its equals.
int TStringList::InsertSorted(const QString& s, std::any object)
{
    int index = 0;
    if (Find(s, index)) {
        if (Duplicates == dupIgnore) return index;
        if (Duplicates == dupError) throw EListError(QStringLiteral("String list does not allow duplicates"));
    }
    items_.insert(items_.begin() + index, Item{s, std::move(object)});
    return index;
}

int TStringList::Add(const QString& s)
{
    return AddObject(s, std::any());
}

int TStringList::AddObject(const QString& s, std::any object)
{
    if (sorted_) return InsertSorted(s, std::move(object));
    items_.push_back(Item{s, std::move(object)});
    return Count() - 1;
}

void TStringList::Insert(int index, const QString& s)
{
    InsertObject(index, s, std::any());
}

void TStringList::InsertObject(int index, const QString& s, std::any object)
{
    if (sorted_) throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    // Unlike CheckIndex this lets index equal Count(), which appends.
    if (index < 0 || index > Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    items_.insert(items_.begin() + index, Item{s, std::move(object)});
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

void TStringList::Clear()
{
    items_.clear();
}

void TStringList::Exchange(int a, int b)
{
    if (sorted_) throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(a);
    CheckIndex(b);
    std::swap(items_[a], items_[b]);
}

void TStringList::Move(int from, int to)
{
    if (from == to) return;
    if (sorted_) throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(from);
    CheckIndex(to);
    Item it = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    // to is the position after the removal, so moving 0 to 2 in a, b, c gives b, c, a. The erase
    // shortened the list by one, and to is then at most its end.
    items_.insert(items_.begin() + to, std::move(it));
}

void TStringList::AddStrings(const TStringList& other)
{
    const std::vector<Item> copy = other.items_; // the list may be added to itself
    // Going through AddObject applies this list's own sorting and duplicate rules.
    for (const Item& it : copy) AddObject(it.text, it.object);
}

void TStringList::AddStrings(const QStringList& other)
{
    for (const QString& s : other) Add(s);
}

void TStringList::Assign(const TStringList& other)
{
    if (this == &other) return;
    *this = other;
}

// Compares texts exactly, whatever the case setting, and ignores the objects.
bool TStringList::Equals(const TStringList& other) const
{
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (items_[i].text != other.items_[i].text) return false;
    return true;
}

int TStringList::IndexOf(const QString& s) const
{
    if (sorted_) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[i].text, s) == 0) return i;
    return -1;
}

// The name is what stands before the first separator, and items without one are passed over. The
// scan is linear even in a sorted list, whose order is that of whole lines, not of names.
int TStringList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString& t = items_[i].text;
        const int sep = t.indexOf(NameValueSeparator);
        if (sep >= 0 && QStringView(t).left(sep).compare(name, caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Needs a list ordered by Compare. In a, b, b, d, searching "b" gives index 1 and true; searching
// "c" gives index 3 and false, the place where it would be inserted.
bool TStringList::Find(const QString& s, int& index) const
{
    // Lowest position whose text is not below s; a match is reported at the first of equals.
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Compare(items_[mid].text, s) < 0) lo = mid + 1;
        else hi = mid;
    }
    index = lo;
    return lo < Count() && Compare(items_[lo].text, s) == 0;
}

QString TStringList::Names(int index) const
{
    const QString& t = Strings(index);
    const int sep = t.indexOf(NameValueSeparator);
    return sep < 0 ? QString() : t.left(sep);
}

QString TStringList::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

// An empty value removes the line, so an empty result from the reading overload can stand for a
// missing name.
void TStringList::Values(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0) Delete(i);
        return;
    }
    const QString line = name + NameValueSeparator + value;
    // A sorted list removes the old line and adds the new one so that it lands in order; an
    // unsorted list changes just the text, and the item keeps its place and object.
    if (i < 0) Add(line);
    else if (sorted_) { Delete(i); Add(line); }
    else items_[i].text = line;
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString& t = Strings(index);
    const int sep = t.indexOf(NameValueSeparator);
    return sep < 0 ? QString() : t.mid(sep + 1);
}

void TStringList::ValueFromIndex(int index, const QString& value)
{
    if (value.isEmpty()) {
        Delete(index);
        return;
    }
    // Names also checks the index, which the direct access to items_ below depends on.
    const QString name = Names(index);
    if (sorted_) { Delete(index); Add(name + NameValueSeparator + value); }
    else items_[index].text = name + NameValueSeparator + value;
}

// The last item gets a line break too, and Text(const QString&) does not turn that final break
// into an extra empty item.
QString TStringList::Text() const
{
    QString r;
    for (const Item& it : items_) {
        r += it.text;
        r += LineBreak;
    }
    return r;
}

void TStringList::Text(const QString& text)
{
    // The temporary shares the caller's buffer at first. The other overload detaches it before
    // writing nulls into it, so the caller's text stays as it was.
    Text(QString(text));
}

void TStringList::Text(QString&& text)
{
    Clear();
    // A line ends at CR LF, LF or a lone CR. The next of each is found by Qt's wide
    // search and kept until the lines pass it: a file of 100,000 lines is a few
    // megabytes of text.
    const qsizetype n = text.size();
    if (n == 0) return;
    // The lines are the text's own characters: each line shares the text's buffer
    // instead of a copy of its part of it, and the character that ended it becomes the
    // line's terminating null. A return of 100,000 lines of 400 characters was 80 MB
    // of copies. A line changed later gets a buffer of its own, as any shared text does.
    char16_t* const base = reinterpret_cast<char16_t*>(text.data());
    // The call to data() above has detached the text, so base points into a buffer that no other
    // string shares and that can be written to. Taking base before that detach would leave it on
    // the old characters.
    QString::DataPointer& buffer = text.data_ptr();
    qsizetype start = 0;
    qsizetype cr = text.indexOf(QLatin1Char('\r'));
    qsizetype lf = text.indexOf(QLatin1Char('\n'));
    // Room for the lines at once, guessed from the first one (the files read this way
    // have lines of one length): a return of 100,000 lines would otherwise move the
    // list some twenty times as it grows. A short first line guesses no more than one
    // line per 64 characters.
    if (const qsizetype primeira = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf); primeira >= 0 && !sorted_)
        items_.reserve(static_cast<size_t>(std::min(n / (primeira + 1), n / 64) + 1));
    const auto linha = [this](QString&& texto) {
        if (sorted_) Add(texto);
        else items_.push_back(Item{std::move(texto), std::any()});
    };
    // An empty line is the empty text a copy of no characters gives.
    const auto parte = [&](qsizetype inicio, qsizetype tamanho) {
        if (tamanho == 0) return text.mid(inicio, 0);
        // The DataPointer built below takes over a reference without counting it, so it is counted
        // here. Without this the buffer would be released while lines still point into it.
        buffer.d_ptr()->ref();
        return QString(QString::DataPointer(buffer.d_ptr(), base + inicio, tamanho));
    };
    while (start < n) {
        // A position is searched again only once the lines have passed it, and -1 is final, so a
        // text without any CR is scanned for it just once.
        if (cr >= 0 && cr < start) cr = text.indexOf(QLatin1Char('\r'), start);
        if (lf >= 0 && lf < start) lf = text.indexOf(QLatin1Char('\n'), start);
        if (cr < 0 && lf < 0) break;
        const qsizetype fim = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        // Safe for the search, since both positions are already known. With CR LF only the CR is
        // overwritten, and the step below skips the LF.
        base[fim] = u'\0';
        linha(parte(start, fim - start));
        // In "a\r\nb" the break is at 1 and the LF at 2, so start becomes 3 and "b" is left as the
        // last line. A text ending in a break leaves start at n and adds no empty line.
        start = fim + (fim == cr && fim + 1 == lf ? 2 : 1);
    }
    // The text's own null ends the last line.
    if (start < n) linha(parte(start, n - start));
    // The text given is spent: what is left of it is the lines'.
    text.clear();
}

QString TStringList::CommaText() const
{
    // The fixed comma settings go on a copy, because this method is const and the list's own
    // settings must stay.
    TStringList copy;
    copy.items_ = items_;
    copy.Delimiter = QLatin1Char(',');
    copy.QuoteChar = QLatin1Char('"');
    copy.StrictDelimiter = false;
    return copy.DelimitedText();
}

void TStringList::CommaText(const QString& text)
{
    // Comma text always uses ',' and '"'; the list's own settings come back afterwards,
    // also when adding raises (a sorted list refusing duplicates).
    struct Restore {
        TStringList& l;
        QChar d, q;
        bool strict;
        ~Restore() { l.Delimiter = d; l.QuoteChar = q; l.StrictDelimiter = strict; }
    } restore{*this, Delimiter, QuoteChar, StrictDelimiter};
    Delimiter = QLatin1Char(',');
    QuoteChar = QLatin1Char('"');
    StrictDelimiter = false;
    DelimitedText(text);
}

QString TStringList::DelimitedText() const
{
    // A single empty item is written as two quote characters, since an empty result would read
    // back as a list with no items.
    if (Count() == 1 && items_[0].text.isEmpty()) return QString(2, QuoteChar);
    QString r;
    for (int i = 0; i < Count(); ++i) {
        const QString& s = items_[i].text;
        bool quote = false;
        for (const QChar c : s) {
            // Without StrictDelimiter a blank also separates items when read back, so text
            // containing one has to be quoted. With comma and double quote, the items a, b c and
            // d"e give a,"b c","d""e".
            if (c == QuoteChar || c == Delimiter || (!StrictDelimiter && c.unicode() <= ' ')) {
                quote = true;
                break;
            }
        }
        if (i > 0) r += Delimiter;
        if (quote) {
            r += QuoteChar;
            for (const QChar c : s) {
                r += c;
                if (c == QuoteChar) r += QuoteChar;
            }
            r += QuoteChar;
        } else {
            r += s;
        }
    }
    return r;
}

// Without StrictDelimiter blanks separate items just as the delimiter does: "a b, c," gives a, b,
// c and an empty item. With it the same text gives "a b", " c" and an empty item.
void TStringList::DelimitedText(const QString& text)
{
    Clear();
    const int n = text.size();
    int i = 0;
    auto blank = [&](int k) { return k < n && !StrictDelimiter && text[k].unicode() >= 1 && text[k].unicode() <= ' '; };
    while (blank(i)) ++i;
    while (i < n) {
        QString item;
        if (text[i] == QuoteChar) {
            ++i;
            while (i < n) {
                if (text[i] == QuoteChar) {
                    // A doubled quote inside a quoted item stands for one quote character; a
                    // single one ends the item. If no closing quote comes, the item runs to the
                    // end of the text.
                    if (i + 1 < n && text[i + 1] == QuoteChar) {
                        item += QuoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const int start = i;
            while (i < n && text[i] != Delimiter && (StrictDelimiter || text[i].unicode() > ' ')) ++i;
            item = text.mid(start, i - start);
        }
        Add(item);
        while (blank(i)) ++i;
        if (i < n && text[i] == Delimiter) {
            if (i + 1 == n) Add(QString()); // a trailing delimiter ends with an empty item
            ++i;
            while (blank(i)) ++i;
        }
    }
}

void TStringList::CaseSensitive(bool on)
{
    if (on == caseSensitive_) return;
    caseSensitive_ = on;
    // The order depends on the case rule, and Find would miss items left in the old order.
    if (sorted_) Sort();
}

// Switching on sorts what is there but does not remove duplicates already present. Switching off
// leaves the items in their current order.
void TStringList::Sorted(bool on)
{
    if (on == sorted_) return;
    if (on) Sort();
    sorted_ = on;
}

void TStringList::Sort()
{
    // The stable sort keeps items that compare equal, such as "a" and "A" without case
    // sensitivity, in their earlier order.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
}

// A UTF-8 byte order mark decides the decoding; without one the bytes are read as Windows-1252. A
// file that cannot be opened raises before the list is cleared, so the old contents remain.
void TStringList::LoadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) Text(QString::fromUtf8(bytes.mid(3)));
    else Text(Cp1252::Decode(bytes));
}

void TStringList::LoadFromFile(const QString& path, TextEncoding encoding)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
    QByteArray bytes = f.readAll();
    // Left in place, the mark would become the first character of the first line. Here the
    // caller's encoding decides, and a mark does not override it.
    if (encoding == TextEncoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    Text(DecodeText(bytes, encoding));
}

void TStringList::SaveToFile(const QString& path) const
{
    SaveToFile(path, TextEncoding::Cp1252);
}

void TStringList::SaveToFile(const QString& path, TextEncoding encoding) const
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves the previous file intact.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()));
    QByteArray bytes;
    if (encoding == TextEncoding::Utf8 && WriteBOM) bytes = "\xEF\xBB\xBF";
    bytes += EncodeText(Text(), encoding);
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()));
}

// Carries over the texts in order; the attached objects are left behind.
QStringList TStringList::ToQStringList() const
{
    QStringList r;
    r.reserve(Count());
    for (const Item& it : items_) r.append(it.text);
    return r;
}
