/*
 * Implements the line list that holds SQL and "NAME=value" parameters, plus the names of the field
 * types. Mutating methods edit the lines and end in Changed(), which drops the cached joined text
 * and then calls OnChange or, inside an update block, postpones it. Name and value access is built
 * on the plain line methods, splitting at the first equals sign.
 */
#include "platform/db/DbTypes.h"
#include "platform/core/Exceptions.h"

QString FieldTypeName(TFieldType t)
{
    // The order must match TFieldType, since the enum value is the index: ftFloat is 6 and picks
    // the seventh entry. A new type has to be added at the same position in both.
    static const char* const names[] = {
        "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat", "ftCurrency",
        "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc", "ftBlob", "ftMemo",
        "ftGraphic", "ftFmtMemo", "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftOraBlob",
        "ftOraClob", "ftTimeStamp", "ftFMTBcd", "ftWideMemo", "ftDataSet"};
    const int i = static_cast<int>(t);
    if (i < 0 || i >= static_cast<int>(sizeof(names) / sizeof(names[0])))
        return QStringLiteral("ftUnknown");
    return QString::fromLatin1(names[i]);
}

static void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TSQLStrings::Changed()
{
    // The cached text is dropped even while updates are held back, so Text() is current inside a
    // BeginUpdate block.
    textMade_ = false;
    text_.clear();
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (OnChange)
        OnChange();
}

void TSQLStrings::EndUpdate()
{
    // Only the outermost EndUpdate notifies: two BeginUpdate calls, three Adds and two EndUpdates
    // give one OnChange. A surplus EndUpdate is ignored, and a block without changes stays silent.
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        Changed();
    }
}

void TSQLStrings::Clear()
{
    // Clearing an empty list still notifies.
    if (lines_.isEmpty())
        return Changed();
    lines_.clear();
    Changed();
}

void TSQLStrings::Add(const QString& line)
{
    // A line added with line breaks inside becomes several lines, as the text would.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) {
        QString t = line;
        // CRLF is replaced first; otherwise "a\r\nb" would gain an empty line in the middle.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        lines_.append(t.split(QLatin1Char('\n')));
    } else {
        lines_.append(line);
    }
    Changed();
}

void TSQLStrings::AddStrings(const QStringList& lines)
{
    lines_.append(lines);
    Changed();
}

void TSQLStrings::Insert(int index, const QString& line)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > lines_.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    lines_.insert(index, line);
    Changed();
}

void TSQLStrings::Delete(int index)
{
    CheckIndex(index, lines_.size());
    lines_.removeAt(index);
    Changed();
}

QString TSQLStrings::Strings(int index) const
{
    CheckIndex(index, lines_.size());
    return lines_.at(index);
}

void TSQLStrings::Strings(int index, const QString& line)
{
    CheckIndex(index, lines_.size());
    lines_[index] = line;
    Changed();
}

QString TSQLStrings::Text() const
{
    if (textMade_)
        return text_;
    QString out;
    qsizetype n = 0;
    // Two extra characters per line for its CRLF, so the joined string is allocated once.
    for (const QString& l : lines_)
        n += l.size() + 2;
    out.reserve(n);
    for (const QString& l : lines_) {
        out += l;
        out += QLatin1String("\r\n");
    }
    text_ = out;
    textMade_ = true;
    return out;
}

void TSQLStrings::Text(const QString& text)
{
    lines_.clear();
    if (!text.isEmpty()) {
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // One final break ends the last line and does not start another, so Text(Text()) gives the
        // same lines back. "A\n" is one line, "A\n\n" is "A" and an empty one.
        if (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        lines_ = t.split(QLatin1Char('\n'));
    }
    Changed();
}

void TSQLStrings::Assign(const TSQLStrings& other)
{
    // Assigning a list to itself changes nothing and does not notify. Otherwise only the lines are
    // taken; OnChange stays this list's own.
    if (&other == this)
        return;
    lines_ = other.lines_;
    Changed();
}

void TSQLStrings::Assign(const QStringList& lines)
{
    lines_ = lines;
    Changed();
}

int TSQLStrings::IndexOf(const QString& s) const
{
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_.at(i).compare(s, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TSQLStrings::Names(int index) const
{
    const QString l = Strings(index);
    const int eq = l.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : l.left(eq);
}

QString TSQLStrings::ValueFromIndex(int index) const
{
    const QString l = Strings(index);
    // Splits at the first equals sign, so "A=b=c" has the name "A" and the value "b=c". A line
    // without one yields an empty name and value.
    const int eq = l.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : l.mid(eq + 1);
}

int TSQLStrings::IndexOfName(const QString& name) const
{
    for (int i = 0; i < lines_.size(); ++i) {
        const QString& l = lines_.at(i);
        const int eq = l.indexOf(QLatin1Char('='));
        // The view compares without copying the name. Spaces count here, and the first matching
        // line wins.
        if (eq >= 0 && QStringView(l).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TSQLStrings::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TSQLStrings::Values(const QString& name, const QString& value)
{
    // Only the first matching line is replaced or removed. A replacement takes the caller's
    // spelling: setting "USER NAME" to "y" turns "user name=x" into "USER NAME=y".
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    if (i >= 0)
        Strings(i, name + QLatin1Char('=') + value);
    else
        Add(name + QLatin1Char('=') + value);
}
