/*
 * Turns statement text with named markers into driver-ready SQL, and holds the values bound to
 * those names. ParseSQL finds the markers; its names can be handed to TParams::Rebuild, which
 * carries values over by case-insensitive name. Before execution, ExpandListParams replaces list
 * markers with one marker per value, and ToBoundValue turns a single-valued parameter into what a
 * driver takes. Two kinds of state need care: the parse table that callers of ParseSQL share under
 * a mutex, and the name indexes in TParams, which are hints checked against the items at look-up.
 */
#include "platform/db/Param.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include <QtCore/QHash>
#include <mutex>

// Letters and digits are judged by Unicode, so an accented letter belongs to a name. A dot ends
// it: in ":T.ID" the name is "T".
static bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Scans once from left to right; each branch takes a whole token and moves i past it, so a colon
// inside a literal or comment is not seen as a marker. "A = :X AND B = :Y OR C = :x" gives Names
// {X, Y}, Placeholders {0, 1, 0} and three "?".
static TParsedSQL ParseSQLUncached(const QString& sql)
{
    TParsedSQL r;
    const int n = sql.size();
    r.ServerSQL.reserve(n);
    r.PositionalSQL.reserve(n);
    auto put = [&r](QStringView s) { r.ServerSQL += s; r.PositionalSQL += s; };
    QHash<QString, int> indexOf;
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Literal or quoted identifier: copied as written up to its closing quote.
            int j = i + 1;
            // A doubled quote needs no case of its own: 'it''s' is read as two literals side by
            // side, both copied unchanged. An unclosed literal runs to the end, where the min
            // below keeps j within the text.
            while (j < n && sql.at(j) != c)
                ++j;
            j = std::min(j + 1, n);
            put(QStringView(sql).mid(i, j - i));
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = i + 2;
            while (j < n && sql.at(j) != QLatin1Char('\n') && sql.at(j) != QLatin1Char('\r'))
                ++j;
            put(QStringView(sql).mid(i, j - i));
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            put(QStringView(sql).mid(i, j - i));
            i = j;
        } else if (c == QLatin1Char(':')) {
            // The pair must be tested before a name is looked for; otherwise the second colon of
            // "::DATE" would begin a parameter named DATE.
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
                put(u":");
                i += 2;
                continue;
            }
            QString name;
            int j = i + 1;
            if (j < n && sql.at(j) == QLatin1Char('"')) {
                int k = sql.indexOf(QLatin1Char('"'), j + 1);
                if (k < 0) { // unterminated: not a parameter
                    put(u":");
                    ++i;
                    continue;
                }
                name = sql.mid(j + 1, k - j - 1);
                j = k + 1;
            } else {
                while (j < n && IsNameChar(sql.at(j)))
                    ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            // Covers ":=", a colon at the end of the text and an empty quoted name. In the last
            // case just the colon is copied, and the quotes are then read as an empty quoted
            // identifier.
            if (name.isEmpty()) {
                put(u":");
                ++i;
                continue;
            }
            // Names are matched case-insensitively through a hash: a statement with
            // thousands of parameters is parsed in linear time.
            const auto found = indexOf.constFind(name.toCaseFolded());
            int idx;
            if (found != indexOf.cend()) {
                idx = *found;
            } else {
                idx = r.Names.size();
                r.Names.append(name);
                indexOf.insert(name.toCaseFolded(), idx);
            }
            r.Placeholders.push_back(idx);
            // Positions refer to the input text, not to ServerSQL, which is one character shorter
            // for each "::" before the marker.
            r.Spans.emplace_back(i, j - i);
            r.ServerSQL += QStringView(sql).mid(i, j - i);
            r.PositionalSQL += QLatin1Char('?');
            i = j;
        } else {
            // Starting at i + 1 guarantees progress: a lone "-" or "/" that opened no comment is
            // copied as the first character of this run. The run stops where a new token could
            // begin, and the outer loop decides what it is.
            int j = i + 1;
            while (j < n) {
                const QChar d = sql.at(j);
                if (d == QLatin1Char('\'') || d == QLatin1Char('"') || d == QLatin1Char(':') || d == QLatin1Char('-') || d == QLatin1Char('/'))
                    break;
                ++j;
            }
            put(QStringView(sql).mid(i, j - i));
            i = j;
        }
    }
    return r;
}

// A statement's parse depends on its text alone, and a screen runs the same text once
// per line of a file or per row of a list: each text is parsed once. The table is
// emptied when full, so that generated texts cannot make it grow without end.
TParsedSQL ParseSQL(const QString& sql)
{
    static std::mutex guard;
    static QHash<QString, TParsedSQL> parsed;
    {
        // The lock also covers the copy made by the return, since another thread may clear the
        // table right afterwards.
        const std::lock_guard<std::mutex> lock(guard);
        const auto it = parsed.constFind(sql);
        if (it != parsed.constEnd()) return it.value();
    }
    // Parsing runs outside the lock so that a long text does not hold up other threads. Two
    // threads may parse the same new text at once; the later insert then replaces an equal result.
    TParsedSQL r = ParseSQLUncached(sql);
    const std::lock_guard<std::mutex> lock(guard);
    if (parsed.size() >= 2048) parsed.clear();
    parsed.insert(sql, r);
    return r;
}

// ---- TParam

static TFieldType TypeOfVariant(const Variant& v)
{
    // A null or unassigned value falls to ftUnknown, so a parameter whose type is still open takes
    // it from a later value.
    switch (v.VarType()) {
    case varSmallint: case varShortInt: case varByte: case varWord: return ftSmallint;
    case varInteger: case varLongWord: return ftInteger;
    case varInt64: return ftLargeint;
    case varSingle: case varDouble: return ftFloat;
    case varCurrency: return ftCurrency;
    case varDate: return ftDateTime;
    case varBoolean: return ftBoolean;
    case varBlob: return ftBlob;
    case varString: case varUString: case varOleStr: return ftString;
    default: return ftUnknown;
    }
}

// Unlike Value, this replaces the data type whatever it was. It also ends list mode, so that an
// old list is not expanded in place of the new value.
void TParam::Set(const Variant& v, TFieldType t)
{
    isList_ = false;
    list_.clear();
    value_ = v;
    dataType_ = t;
    bound_ = true;
}

void TParam::Value(const Variant& v)
{
    isList_ = false;
    list_.clear();
    value_ = v;
    // A type already set wins over the value's own: an ftFloat parameter given the integer 5 stays
    // ftFloat.
    if (dataType_ == ftUnknown)
        dataType_ = TypeOfVariant(v);
    bound_ = true;
}

void TParam::AsList(const std::vector<Variant>& values, TFieldType type)
{
    list_ = values;
    isList_ = true;
    value_ = Variant(Null);
    // An explicit type wins, then one set earlier, then that of the first value; a list that
    // starts with Null leaves an unknown type unknown.
    if (type != ftUnknown)
        dataType_ = type;
    else if (dataType_ == ftUnknown && !values.empty())
        dataType_ = TypeOfVariant(values.front());
    bound_ = true;
}

void TParam::Clear()
{
    isList_ = false;
    list_.clear();
    value_ = Variant(Null);
    bound_ = true;
}

void TParam::Assign(const TParam& other)
{
    if (&other == this)
        return;
    name_ = other.name_;
    dataType_ = other.dataType_;
    paramType_ = other.paramType_;
    value_ = other.value_;
    bound_ = other.bound_;
    isList_ = other.isList_;
    list_ = other.list_;
}

void TParam::AssignField(const TField& field)
{
    AssignFieldValue(field, field.Value());
}

void TParam::AssignFieldValue(const TField& field, const Variant& value)
{
    TFieldType t = field.DataType();
    // These long-text kinds are folded into ftMemo, so a parameter filled from such a field has
    // the same type whichever of them it was.
    if (t == ftOraClob || t == ftWideMemo || t == ftFmtMemo)
        t = ftMemo;
    dataType_ = t;
    value_ = value.IsEmpty() ? Variant(Null) : value;
    bound_ = true;
    isList_ = false;
    list_.clear();
}

TBoundValue TParam::ToBoundValue() const
{
    return ToBoundValue(name_);
}

TBoundValue TParam::ToBoundValue(const QString& name) const
{
    TBoundValue b;
    b.Name = name;
    b.DataType = dataType_;
    // A direction left unknown is sent as input. A list parameter gives Null here, because its
    // values travel through ExpandListParams instead.
    b.ParamType = paramType_ == ptUnknown ? ptInput : paramType_;
    b.Value = value_.IsEmpty() ? Variant(Null) : value_;
    return b;
}

// ---- TParams

TParams::TParams(const TParams& o)
{
    // The items are deep copies, but the indexes start empty; the first successful look-up scans
    // the items and builds them.
    for (const auto& p : o.items_)
        items_.push_back(std::make_unique<TParam>(*p));
}

TParams& TParams::operator=(const TParams& o)
{
    if (&o != this) {
        // The indexes still describe the old items after this. FindParam checks the position and
        // name of a hit before using it, so a stale entry leads to a scan, not to a wrong
        // parameter.
        items_.clear();
        for (const auto& p : o.items_)
            items_.push_back(std::make_unique<TParam>(*p));
    }
    return *this;
}

TParam& TParams::operator[](int i)
{
    if (i < 0 || i >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *items_[i];
}

const TParam& TParams::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *items_[i];
}

TParam* TParams::FindParam(const QString& name)
{
    // The index is a hint: a parameter renamed since it was built is found by the scan,
    // which then builds it anew.
    const auto same = exact_.constFind(name);
    if (same != exact_.cend() && *same < static_cast<int>(items_.size()) && items_[*same]->Name() == name)
        return items_[*same].get();
    const QString key = name.toCaseFolded();
    const auto hit = index_.constFind(key);
    if (hit != index_.cend() && *hit < static_cast<int>(items_.size()) &&
        items_[*hit]->Name().compare(name, Qt::CaseInsensitive) == 0)
        return items_[*hit].get();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Name().compare(name, Qt::CaseInsensitive) == 0) {
            Reindex();
            return items_[i].get();
        }
    return nullptr;
}

void TParams::Reindex()
{
    index_.clear();
    exact_.clear();
    index_.reserve(static_cast<qsizetype>(items_.size()));
    for (size_t i = 0; i < items_.size(); ++i) {
        const QString key = items_[i]->Name().toCaseFolded();
        if (!index_.contains(key)) index_.insert(key, static_cast<int>(i));
        // Both indexes point to the first item of a case-folded name. With items "a" and "A",
        // exact_ holds 0 for both; looking up "A" fails the spelling check and goes on to index_,
        // which gives 0 too, so both spellings reach the same parameter.
        if (!exact_.contains(items_[i]->Name())) exact_.insert(items_[i]->Name(), index_.value(key));
    }
}

const TParam* TParams::FindParam(const QString& name) const
{
    return const_cast<TParams*>(this)->FindParam(name);
}

TParam& TParams::ParamByName(const QString& name)
{
    if (TParam* p = FindParam(name))
        return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

const TParam& TParams::ParamByName(const QString& name) const
{
    return const_cast<TParams*>(this)->ParamByName(name);
}

TParam& TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType)
{
    // Duplicate names are accepted, and an index entry that already exists is kept. The returned
    // reference stays valid while the list grows, since the items are held by pointer.
    items_.push_back(std::make_unique<TParam>(name, type, paramType));
    const QString key = name.toCaseFolded();
    if (!index_.contains(key)) index_.insert(key, static_cast<int>(items_.size()) - 1);
    if (!exact_.contains(name)) exact_.insert(name, index_.value(key));
    return *items_.back();
}

void TParams::AssignValues(const TParams& other)
{
    for (auto& p : items_)
        if (const TParam* o = other.FindParam(p->Name())) {
            // Assign copies the name as well, so this list's spelling is put back: a value from
            // "id" lands in "ID" without renaming it.
            const QString keep = p->Name();
            p->Assign(*o);
            p->Name(keep);
        }
}

void TParams::Rebuild(const QStringList& names)
{
    QHash<QString, size_t> old;
    for (size_t i = 0; i < items_.size(); ++i) {
        const QString key = items_[i]->Name().toCaseFolded();
        if (!old.contains(key)) old.insert(key, i);
    }
    std::vector<std::unique_ptr<TParam>> next;
    next.reserve(names.size());
    for (const QString& n : names) {
        std::unique_ptr<TParam> kept;
        const auto it = old.constFind(n.toCaseFolded());
        // A moved-out slot is null, so an old parameter is reused at most once; a second name that
        // folds to the same key gets a fresh one.
        if (it != old.cend() && items_[*it])
            kept = std::move(items_[*it]);
        if (!kept)
            kept = std::make_unique<TParam>(n);
        kept->Name(n);
        next.push_back(std::move(kept));
    }
    items_ = std::move(next);
    Reindex();
}

// ---- list parameters

TListExpansion ExpandListParams(const QString& sql, const TParams& params)
{
    TListExpansion out;
    // Most statements have no list parameter at all: that is known from the parameters
    // alone, without looking each name of the text up.
    bool listas = false;
    for (int i = 0; i < params.Count() && !listas; ++i) listas = params[i].IsList();
    if (!listas) {
        out.SQL = sql;
        return out;
    }
    const TParsedSQL parsed = ParseSQL(sql);
    bool any = false;
    for (const QString& n : parsed.Names)
        if (const TParam* p = params.FindParam(n); p && p->IsList())
            any = true;
    if (!any) {
        out.SQL = sql;
        return out;
    }
    QString text;
    int at = 0;
    QStringList emitted; // list names already given their items
    for (size_t k = 0; k < parsed.Placeholders.size(); ++k) {
        const QString& name = parsed.Names.at(parsed.Placeholders[k]);
        const auto [start, length] = parsed.Spans[k];
        // Copies the stretch since the previous marker from the input, so a "::" there stays
        // doubled and the result can be parsed again as parameter SQL.
        text += QStringView(sql).mid(at, start - at);
        at = start + length;
        const TParam* p = params.FindParam(name);
        if (!p || !p->IsList()) {
            text += QStringView(sql).mid(start, length);
            continue;
        }
        const auto& values = p->ListValues();
        if (static_cast<int>(values.size()) > TParam::MaxListValues)
            throw EDatabaseError(QStringLiteral("Parameter '%1': a list of %2 values; at most %3 fit in one list")
                                     .arg(name).arg(values.size()).arg(TParam::MaxListValues));
        if (values.empty()) {
            text += QStringLiteral("NULL");
            continue;
        }
        QStringList markers;
        // A list used twice in the text gets its markers twice but its items once, because equal
        // names share one bound value.
        const bool first = !emitted.contains(name, Qt::CaseInsensitive);
        for (size_t i = 0; i < values.size(); ++i) {
            const QString item = QStringLiteral("%1_%2").arg(name).arg(i + 1);
            markers << QLatin1Char(':') + item;
            if (!first)
                continue;
            // Without this check a list :ID next to a parameter :ID_1 would put two values under
            // one name.
            if (parsed.Names.contains(item, Qt::CaseInsensitive) || params.FindParam(item))
                throw EDatabaseError(QStringLiteral("Parameter '%1': the name '%2' of a list item is taken by another parameter").arg(name, item));
            TBoundValue b;
            b.Name = item;
            b.ListName = name;
            b.DataType = p->DataType();
            b.ParamType = ptInput;
            b.Value = values[i].IsEmpty() ? Variant(Null) : values[i];
            out.Items.push_back(b);
        }
        if (first)
            emitted << name;
        text += markers.join(QStringLiteral(", "));
    }
    text += QStringView(sql).mid(at);
    out.SQL = text;
    return out;
}
