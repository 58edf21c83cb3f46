/*
 * Reads and writes JSON along two paths. One goes through QJsonDocument and yields QJsonValue
 * trees, which the path and name look-ups walk. The other reads a text by recursive descent into
 * TJSONNode trees that keep member order and the written form of numbers; TJSONObject and
 * TJSONArray hold those nodes and append their text, level by level, to one output string. A long
 * TJSONObject also keeps a hash from name to position, which has to be brought back in step
 * whenever its member list changes. TJsonTextWriter builds no tree: a stack of open levels decides
 * on commas, line breaks and which call may come next.
 */
#include "platform/net/Json.h"
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>

namespace {
// JSON string literal of a text, escaped as Qt's own writer does (the quote, the
// backslash, the short escapes and \u00XX for the other control characters; every
// other character as it is), without building a document per string.
void JsonAppendQuoted(QString& out, QStringView text)
{
    out += QLatin1Char('"');
    // Unescaped stretches are copied in one piece. For a"b the quote at i = 1 flushes "a", run
    // becomes 2, the escape is written, and the tail "b" is flushed after the loop.
    qsizetype run = 0;  // start of the characters copied as they are
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u != u'"' && u != u'\\') continue;
        out += text.mid(run, i - run);
        run = i + 1;
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default: out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        }
    }
    out += text.mid(run);
    out += QLatin1Char('"');
}

QString Excerpt(const QByteArray& utf8)
{
    // The limit counts UTF-8 bytes, not characters. simplified() folds line breaks and runs of
    // blanks into single spaces, which keeps the error message on one line.
    QString s = QString::fromUtf8(utf8.left(120)).simplified();
    if (utf8.size() > 120) s += QStringLiteral("...");
    return s;
}
}  // namespace

QJsonValue ParseJSONValue(const QByteArray& utf8)
{
    const QByteArray trimmed = utf8.trimmed();
    if (trimmed.isEmpty()) throw EJSONError(QStringLiteral("Resposta vazia: era esperado um conteúdo JSON."));
    // QJsonDocument takes objects and arrays only; wrap to accept any value.
    QJsonParseError err{};
    const QByteArray wrapped = "[" + trimmed + "]";
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &err);
    // The wrapping is also why the size is checked: "1,2" becomes the well-formed array [1,2], and
    // only its two items show that the body held more than one value.
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        // The parser's offset counts the added "[", so one is taken off to give a position in the
        // trimmed text; qMax keeps it from going below zero.
        const int pos = err.error != QJsonParseError::NoError ? qMax(0, err.offset - 1) : 0;
        throw EJSONError(QStringLiteral("O conteúdo recebido não é um JSON válido (posição %1: %2): \"%3\"")
                             .arg(pos)
                             .arg(err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("mais de um valor"))
                             .arg(Excerpt(trimmed)));
    }
    return doc.array().at(0);
}

QJsonValue ParseJSONValue(const QString& text) { return ParseJSONValue(text.toUtf8()); }

QJsonObject ParseJSONObject(const QString& text)
{
    const QJsonValue v = ParseJSONValue(text);
    if (!v.isObject())
        throw EJSONError(QStringLiteral("O conteúdo recebido é JSON, mas não é um objeto: \"%1\"").arg(Excerpt(text.toUtf8())));
    return v.toObject();
}

QJsonValue JSONValueCI(const QJsonObject& object, const QString& name)
{
    if (object.contains(name)) return object.value(name);
    // QJsonObject is walked in its sorted name order, not in the order of the text, so among names
    // that differ only in case the first in that order wins.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    }
    return QJsonValue(QJsonValue::Undefined);
}

QJsonValue JSONFindPath(const QJsonValue& root, const QString& path, bool caseInsensitive)
{
    // Splits a step into a name and its indexes: "b[0][1]" gives "b" and "[0][1]". The name may be
    // empty, so a path can start with "[0]" when the root is an array. Dots and brackets are
    // always syntax here, so a member whose name holds one cannot be reached by path.
    static const QRegularExpression step(QStringLiteral("^([^\\[\\]]*)((?:\\[\\d+\\])*)$"));
    static const QRegularExpression index(QStringLiteral("\\[(\\d+)\\]"));
    QJsonValue cur = root;
    // A blank path stands for the root itself.
    if (path.trimmed().isEmpty()) return cur;
    for (const QString& part : path.split(QLatin1Char('.'))) {
        const auto m = step.match(part);
        if (!m.hasMatch()) return QJsonValue(QJsonValue::Undefined);
        const QString name = m.captured(1);
        if (!name.isEmpty()) {
            if (!cur.isObject()) return QJsonValue(QJsonValue::Undefined);
            cur = caseInsensitive ? JSONValueCI(cur.toObject(), name) : cur.toObject().value(name);
            // A member that exists with the value null passes this test and can be the result; a
            // further name or index after it ends as undefined at the kind checks.
            if (cur.isUndefined()) return cur;
        }
        auto it = index.globalMatch(m.captured(2));
        while (it.hasNext()) {
            const int i = it.next().captured(1).toInt();
            // The pattern admits no minus sign, so only the upper bound needs a test.
            if (!cur.isArray() || i >= cur.toArray().size()) return QJsonValue(QJsonValue::Undefined);
            cur = cur.toArray().at(i);
        }
    }
    return cur;
}

QString JSONValueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Below 9.0e15 every integer is exact in a double (the limit is 2^53, about 9.007e15), so
        // 12.0 gives "12" with no digit lost. Other values take 17 significant digits, enough to
        // read the same double back.
        const double d = value.toDouble();
        // The range first: converting a double outside qint64 is undefined.
        if (qAbs(d) < 9.0e15 && d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Object: return JSONToText(value);
    case QJsonValue::Array: return JSONToText(value);
    default: return QString();
    }
}

QString JSONEscapeAscii(const QString& jsonText)
{
    QString out;
    out.reserve(jsonText.size());
    for (QChar c : jsonText) {
        if (c.unicode() < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString JSONToText(const QJsonValue& value, bool asciiOnly)
{
    QString text;
    if (value.isObject())
        text = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    else if (value.isArray())
        text = QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    else {
        // QJsonDocument holds only an object or an array, so a scalar is written inside a one-item
        // array and the brackets are cut off: 5 gives "[5]", then "5".
        QString inner = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        text = inner.mid(1, inner.size() - 2);
    }
    return asciiOnly ? JSONEscapeAscii(text) : text;
}

// ---- ordered objects ----------------------------------------------------------------

QJsonValue TJSONNode::ToQJson() const
{
    // A node holds one kind of value: a set Obj or Arr takes precedence and Scalar counts only
    // when both are null. The result is a plain Qt value, so member order and NumberText do not
    // survive the conversion.
    if (Obj) return Obj->Object();
    if (Arr) return Arr->Array();
    return Scalar;
}

QString TJSONNode::ToText() const
{
    QString out;
    AppendText(out);
    return out;
}

void TJSONNode::AppendText(QString& out) const
{
    if (Obj) return Obj->AppendText(out);
    if (Arr) return Arr->AppendText(out);
    if (Scalar.isDouble()) {
        // The text the number was read in wins over its value, so 1.50 is written back as 1.50 and
        // not as 1.5.
        if (!NumberText.isEmpty()) {
            out += NumberText;
            return;
        }
        // An integral value within 15 digits is written as Qt's writer writes it, without
        // building a document for it.
        const double d = Scalar.toDouble();
        // Minus zero is kept out because qint64 has no negative zero and the sign would vanish.
        // Infinity fails the range test and NaN fails the first comparison, so neither reaches the
        // integer cast.
        if (d == std::trunc(d) && std::fabs(d) < 1e15 && !(d == 0 && std::signbit(d))) {
            out += QString::number(qint64(d));
            return;
        }
    }
    switch (Scalar.type()) {
    case QJsonValue::String: JsonAppendQuoted(out, Scalar.toString()); break;
    case QJsonValue::Bool: out += Scalar.toBool() ? QLatin1String("true") : QLatin1String("false"); break;
    case QJsonValue::Null: case QJsonValue::Undefined: out += QLatin1String("null"); break;
    // Takes the doubles the shortcut above left over: fractions, minus zero and magnitudes from
    // 1e15 up.
    default: out += JSONToText(Scalar);
    }
}

namespace {
// Converts a whole tree: the object and array constructors call back here for each member or item,
// so nested containers end up in Obj or Arr and never inside Scalar.
TJSONNode NodeOf(const QJsonValue& v)
{
    TJSONNode n;
    if (v.isObject())
        n.Obj = std::make_shared<TJSONObject>(v.toObject());
    else if (v.isArray())
        n.Arr = std::make_shared<TJSONArray>(v.toArray());
    else
        n.Scalar = v;
    return n;
}
// For callers whose argument type already rules out an object or array, so the kind tests of
// NodeOf are skipped.
TJSONNode ScalarNode(const QJsonValue& v)
{
    TJSONNode n;
    n.Scalar = v;
    return n;
}
}  // namespace

namespace {
// Below this many members a walk of the list is as quick as a hash and costs nothing.
constexpr int kIndexFrom = 16;
}  // namespace

TJSONObject::TJSONObject(const QJsonObject& object)
{
    // Members arrive in QJsonObject's sorted order; the order of the original text is already gone
    // at this point. Names are unique there, so no look-up for repeats is needed.
    for (auto it = object.begin(); it != object.end(); ++it) pairs_.append({it.key(), NodeOf(it.value())});
    if (pairs_.size() >= kIndexFrom) BuildIndex();
}

// Needs unique names in pairs_: with a repeated one the later insert would replace the first
// position. Outside of parsing, index_ is either empty, meaning the list is walked, or holds every
// member's current position.
void TJSONObject::BuildIndex()
{
    index_.clear();
    index_.reserve(pairs_.size());
    for (int i = 0; i < pairs_.size(); ++i) index_.insert(pairs_[i].first, i);
}

int TJSONObject::IndexOf(const QString& name) const
{
    if (!index_.isEmpty()) return index_.value(name, -1);
    // Names of other lengths or another first letter are passed over without a call.
    const qsizetype n = name.size();
    // Split off because front() requires a non-empty string. In the loop further down the length
    // test comes first for the same reason.
    if (n == 0) {
        for (int i = 0; i < pairs_.size(); ++i)
            if (pairs_[i].first.isEmpty()) return i;
        return -1;
    }
    const QChar primeira = name.front();
    for (int i = 0; i < pairs_.size(); ++i) {
        const QString& k = pairs_[i].first;
        if (k.size() == n && k.front() == primeira && k == name) return i;
    }
    return -1;
}

TJSONObject& TJSONObject::Set(const QString& name, TJSONNode node)
{
    // A name given again keeps its first place and takes the new value.
    if (!index_.isEmpty()) {
        // One look-up: the slot is made for a new name, found for a known one.
        const qsizetype before = index_.size();
        // operator[] adds a missing name with position 0, and the growth in size tells a new name
        // from a known one. For a new name that 0 is a placeholder and has to be overwritten
        // before returning.
        int& slot = index_[name];
        if (index_.size() == before) {
            pairs_[slot].second = std::move(node);
            return *this;
        }
        // Taken before the append, when the size equals the position the new member will get.
        slot = int(pairs_.size());
        pairs_.append({name, std::move(node)});
        return *this;
    }
    const int i = IndexOf(name);
    if (i >= 0) {
        pairs_[i].second = std::move(node);
        return *this;
    }
    pairs_.append({name, std::move(node)});
    // Fifteen members are still walked; adding the sixteenth indexes all of them at once, and
    // later calls take the hashed branch above.
    if (pairs_.size() >= kIndexFrom) BuildIndex();
    return *this;
}

// While a text is read, a long object's members are only appended; its index is made
// once at the object's end, at its final size, and a name given again keeps its first
// place and takes the last value then, as Set does.
void TJSONObject::AppendParsed(QString&& name, TJSONNode&& node)
{
    // Up to the sixteenth member repeats are settled at once by a short walk. From there on names
    // are appended unchecked, so the list may hold repeats and has no index until EndParsed runs.
    if (pairs_.size() < kIndexFrom) {
        const int i = IndexOf(name);
        if (i >= 0) {
            pairs_[i].second = std::move(node);
            return;
        }
    }
    pairs_.append({std::move(name), std::move(node)});
}

void TJSONObject::EndParsed()
{
    // A list this short had its repeats settled on the way in and needs no index.
    if (pairs_.size() < kIndexFrom) return;
    index_.clear();
    index_.reserve(pairs_.size());
    std::vector<bool> later;  // the later copies of a repeated name
    for (int i = 0; i < pairs_.size(); ++i) {
        const qsizetype before = index_.size();
        int& slot = index_[pairs_[i].first];
        // No growth means the name was seen before. If "a" stands at 0 and again at 20, the value
        // of 20 moves into 0 and 20 is marked. Going upwards makes the last of several copies win.
        if (index_.size() == before) {
            pairs_[slot].second = std::move(pairs_[i].second);
            // The marks are allocated at the first repeat only, so an empty vector doubles as the
            // sign that nothing has to be dropped.
            if (later.empty()) later.resize(size_t(pairs_.size()));
            later[size_t(i)] = true;
        } else {
            slot = i;
        }
    }
    if (later.empty()) return;
    QList<QPair<QString, TJSONNode>> kept;
    kept.reserve(index_.size());
    for (int i = 0; i < pairs_.size(); ++i)
        if (!later[size_t(i)]) kept.append(std::move(pairs_[i]));
    pairs_ = std::move(kept);
    // Dropping copies shifts every member behind them, so the positions gathered above no longer
    // hold. The list may now be shorter than kIndexFrom; the index is still complete and stays in
    // use.
    BuildIndex();
}

void TJSONObject::RemovePair(const QString& name)
{
    const int i = IndexOf(name);
    if (i < 0) return;
    pairs_.removeAt(i);
    // Removal moves later members down by one, so the old positions cannot be kept. Clearing also
    // matters when the list falls below the threshold: an index left filled would still be
    // consulted by IndexOf. Each removal from a long object therefore costs a full rebuild.
    index_.clear();
    if (pairs_.size() >= kIndexFrom) BuildIndex();
}

TJSONObject& TJSONObject::AddPair(const QString& name, const QString& value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, double value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, int value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, qint64 value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, bool value) { return Set(name, ScalarNode(value)); }
// A QJsonValue may itself hold an object or array, so it has to go through NodeOf to be unpacked.
TJSONObject& TJSONObject::AddPair(const QString& name, const QJsonValue& value) { return Set(name, NodeOf(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, const TJSONObject& value)
{
    TJSONNode n;
    // The member gets its own TJSONObject, so names added to value afterwards do not show up here.
    // Containers nested inside value are held by shared pointer and stay common to both.
    n.Obj = std::make_shared<TJSONObject>(value);
    return Set(name, n);
}
TJSONObject& TJSONObject::AddPair(const QString& name, const TJSONArray& value)
{
    TJSONNode n;
    n.Arr = std::make_shared<TJSONArray>(value);
    return Set(name, n);
}

// A nested object or array is rebuilt as a Qt value on each call, with sorted names. GetObject and
// GetArray reach the stored container without that conversion.
QJsonValue TJSONObject::GetValue(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? QJsonValue(QJsonValue::Undefined) : pairs_[i].second.ToQJson();
}

QString TJSONObject::ToString() const
{
    QString s;
    AppendText(s);
    return s;
}

void TJSONObject::AppendText(QString& out) const
{
    out += QLatin1Char('{');
    for (int i = 0; i < pairs_.size(); ++i) {
        if (i) out += QLatin1Char(',');
        JsonAppendQuoted(out, pairs_[i].first);
        out += QLatin1Char(':');
        pairs_[i].second.AppendText(out);
    }
    out += QLatin1Char('}');
}

QJsonObject TJSONObject::Object() const
{
    QJsonObject o;
    // Insertion sorts the names and ToQJson passes on only a number's value, so text built from
    // the result can differ from ToString.
    for (const auto& p : pairs_) o.insert(p.first, p.second.ToQJson());
    return o;
}

TJSONArray::TJSONArray(const QJsonArray& array)
{
    for (const QJsonValue& v : array) items_.append(NodeOf(v));
}

TJSONArray& TJSONArray::Add(const QJsonValue& value) { items_.append(NodeOf(value)); return *this; }
TJSONArray& TJSONArray::Add(const TJSONObject& value)
{
    TJSONNode n;
    n.Obj = std::make_shared<TJSONObject>(value);
    items_.append(n);
    return *this;
}
TJSONArray& TJSONArray::Add(const TJSONArray& value)
{
    TJSONNode n;
    n.Arr = std::make_shared<TJSONArray>(value);
    items_.append(n);
    return *this;
}

QString TJSONArray::ToString() const
{
    QString s;
    AppendText(s);
    return s;
}

void TJSONArray::AppendText(QString& out) const
{
    out += QLatin1Char('[');
    for (int i = 0; i < items_.size(); ++i) {
        if (i) out += QLatin1Char(',');
        items_[i].AppendText(out);
    }
    out += QLatin1Char(']');
}

QJsonArray TJSONArray::Array() const
{
    QJsonArray a;
    for (const auto& n : items_) a.append(n.ToQJson());
    return a;
}

// ---- ordered parsing ----------------------------------------------------------------

class TJSONOrderedParser {
public:
    explicit TJSONOrderedParser(const QString& text) : s_(text) {}

    // Accepts exactly one value with blanks around it. An empty text and anything left after the
    // value both raise an error.
    TJSONNode Document()
    {
        SkipBlanks();
        if (i_ >= s_.size()) Fail(QStringLiteral("conteúdo vazio"));
        TJSONNode n = Value(0);
        SkipBlanks();
        if (i_ < s_.size()) Fail(QStringLiteral("mais de um valor"));
        return n;
    }

private:
    // Value calls itself once per nesting level, so this bounds the stack a text can use. The root
    // has depth 0: a value inside 512 containers is still read, one inside 513 fails.
    static constexpr int kMaxDepth = 512;

    // Throws in every case, so code after a failed check may rely on the checked condition. The
    // position is i_, counted in UTF-16 units from the start of the whole text, leading blanks
    // included.
    [[noreturn]] void Fail(const QString& why) const
    {
        throw EJSONError(QStringLiteral("O conteúdo recebido não é um JSON válido (posição %1: %2): \"%3\"")
                             .arg(i_)
                             .arg(why)
                             .arg(Excerpt(s_.toUtf8())));
    }
    void SkipBlanks()
    {
        while (i_ < s_.size() && (s_[i_] == u' ' || s_[i_] == u'\t' || s_[i_] == u'\n' || s_[i_] == u'\r')) ++i_;
    }
    void Expect(QChar c)
    {
        SkipBlanks();
        if (i_ >= s_.size() || s_[i_] != c) Fail(QStringLiteral("esperado '%1'").arg(c));
        ++i_;
    }
    // The optional counterpart of Expect: on a miss only blanks have been consumed, and the caller
    // tries something else.
    bool Take(QChar c)
    {
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // Moves on only when the whole word is there and does not look at what follows. With "truex"
    // the literal is taken and the leftover "x" fails at the caller's next check.
    bool Word(const char* w)
    {
        const QLatin1String word(w);
        if (QStringView(s_).mid(i_).startsWith(word)) {
            i_ += word.size();
            return true;
        }
        return false;
    }

    TJSONNode Value(int depth)
    {
        if (depth > kMaxDepth) Fail(QStringLiteral("aninhamento profundo demais"));
        SkipBlanks();
        if (i_ >= s_.size()) Fail(QStringLiteral("fim inesperado"));
        const QChar c = s_[i_];
        TJSONNode n;
        if (c == u'{') {
            ++i_;
            n.Obj = std::make_shared<TJSONObject>();
            if (Take(u'}')) return n;
            do {
                SkipBlanks();
                // Name() starts one place after i_ and takes the quote for granted, so it is
                // checked here. This also turns away a trailing comma, as in {"a":1,}.
                if (i_ >= s_.size() || s_[i_] != u'"') Fail(QStringLiteral("esperado o nome de um membro"));
                QString name = Name();
                Expect(u':');
                n.Obj->AppendParsed(std::move(name), Value(depth + 1));
            } while (Take(u','));
            Expect(u'}');
            // Must follow the last member: it settles repeated names and builds the index of a
            // long object. The early return for {} can skip it because there is nothing to settle.
            n.Obj->EndParsed();
        } else if (c == u'[') {
            ++i_;
            n.Arr = std::make_shared<TJSONArray>();
            if (Take(u']')) return n;
            do {
                n.Arr->items_.append(Value(depth + 1));
            } while (Take(u','));
            Expect(u']');
        } else if (c == u'"') {
            n.Scalar = String();
        } else if (c == u't' && Word("true")) {
            n.Scalar = true;
        } else if (c == u'f' && Word("false")) {
            n.Scalar = false;
        } else if (c == u'n' && Word("null")) {
            n.Scalar = QJsonValue(QJsonValue::Null);
        } else {
            // Everything unrecognised lands here, including a misspelt literal such as "trux" or
            // the "]" after a trailing comma; Number finds no digit and reports an invalid value.
            Number(n);
        }
        return n;
    }

    void Number(TJSONNode& n)
    {
        const int start = i_;
        auto digits = [&] {
            const int from = i_;
            while (i_ < s_.size() && s_[i_] >= u'0' && s_[i_] <= u'9') ++i_;
            return i_ - from;
        };
        if (i_ < s_.size() && s_[i_] == u'-') ++i_;
        const int intStart = i_;
        if (digits() == 0) Fail(QStringLiteral("valor inválido"));
        // A single 0 is allowed, as in 0 or 0.5, while 012 is refused. Reading s_[intStart] is
        // within bounds because at least one digit was just counted.
        if (s_[intStart] == u'0' && i_ - intStart > 1) Fail(QStringLiteral("número com zero à esquerda"));
        const int intEnd = i_;
        if (i_ < s_.size() && s_[i_] == u'.') {
            ++i_;
            if (digits() == 0) Fail(QStringLiteral("número incompleto"));
        }
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == u'+' || s_[i_] == u'-')) ++i_;
            if (digits() == 0) Fail(QStringLiteral("expoente incompleto"));
        }
        // A plain integer of up to 15 digits is written back by its value alone, in the
        // same digits; any other number keeps the text it came in.
        const int len = intEnd - intStart;
        // i_ == intEnd means no fraction or exponent followed. Fifteen digits stay below 1e15, the
        // limit under which TJSONNode::AppendText writes integers from the value. "-0" is sent the
        // other way because v would lose its sign.
        if (i_ == intEnd && len <= 15 && !(start != intStart && s_[intStart] == u'0')) {
            qint64 v = 0;
            // For 120, v goes 1, 12, 120; fifteen digits are far from overflowing qint64.
            for (int k = intStart; k < i_; ++k) v = v * 10 + (s_[k].unicode() - u'0');
            n.Scalar = double(start != intStart ? -v : v);
            return;
        }
        n.NumberText = s_.mid(start, i_ - start);
        // Both are set: NumberText is what gets written back, Scalar is what readers of the value
        // see. So 1e3 reads as 1000 and is written as 1e3.
        n.Scalar = Double(n.NumberText);
    }

    // The number's text is plain ASCII here: read from its bytes, correctly rounded as
    // QString::toDouble reads it; what falls out of a double's range goes to Qt, whose
    // answer it keeps.
    static double Double(const QString& texto)
    {
        std::array<char, 64> bytes;
        // Texts of 64 characters or more do not fit the buffer and go straight to Qt. Number has
        // let through only digits, signs, the point and the exponent letter, so narrowing to char
        // loses nothing.
        if (texto.size() < qsizetype(bytes.size())) {
            const qsizetype n = texto.size();
            for (qsizetype k = 0; k < n; ++k) bytes[size_t(k)] = char(texto[k].unicode());
            double v = 0;
            const auto r = std::from_chars(bytes.data(), bytes.data() + n, v);
            if (r.ec == std::errc() && r.ptr == bytes.data() + n) return v;
        }
        return texto.toDouble();
    }

    int Hex4()
    {
        if (i_ + 4 > s_.size()) Fail(QStringLiteral("escape \\u incompleto"));
        bool ok = false;
        const int v = s_.mid(i_, 4).toInt(&ok, 16);
        if (!ok) Fail(QStringLiteral("escape \\u inválido"));
        i_ += 4;
        return v;
    }

    // A member's name. Replies repeat the same few names in every record: a name met
    // before shares its text with the first one instead of being made again.
    QString Name()
    {
        const int from = i_ + 1;
        int k = from;
        while (k < s_.size() && s_[k] != u'"' && s_[k] != u'\\' && s_[k].unicode() >= 0x20) ++k;
        // i_ has not moved yet and still stands on the opening quote, so String() can read the
        // name again from its start, decoding the escapes or raising the error.
        if (k >= s_.size() || s_[k] != u'"') return String();  // escapes and errors the long way
        const QStringView text = QStringView(s_).mid(from, k - from);
        // Each hash value maps to one slot. Two names that meet in the same slot just replace each
        // other, which costs a new copy but never a wrong name, because the text is compared
        // before the slot is used. Returned strings share the slot's data through QString's
        // implicit sharing, so "id" in a thousand records is normally stored once.
        QString& slot = names_[qHash(text) & (kNames - 1)];
        i_ = k + 1;
        if (slot != text) slot = text.toString();
        return slot;
    }

    QString String()
    {
        ++i_;  // opening quote
        QString out;
        int run = i_;  // start of the characters taken as they are
        for (;;) {
            if (i_ >= s_.size()) Fail(QStringLiteral("texto sem aspas de fechamento"));
            const QChar c = s_[i_];
            if (c != u'"' && c != u'\\') {
                // JSON requires control characters inside strings to be escaped, so a raw line
                // break in a string is an error.
                if (c.unicode() < 0x20) Fail(QStringLiteral("caractere de controle em texto"));
                ++i_;
                continue;
            }
            // Copies the plain characters gathered since run, before either the closing quote or
            // an escape is handled. In ab\ncd the backslash flushes "ab", and run is then set past
            // the escape so that "cd" follows.
            out += QStringView(s_).mid(run, i_ - run);
            ++i_;
            if (c == u'"') return out;
            if (i_ >= s_.size()) Fail(QStringLiteral("escape incompleto"));
            const QChar e = s_[i_++];
            switch (e.unicode()) {
            case '"': out += u'"'; break;
            case '\\': out += u'\\'; break;
            case '/': out += u'/'; break;
            case 'b': out += u'\b'; break;
            case 'f': out += u'\f'; break;
            case 'n': out += u'\n'; break;
            case 'r': out += u'\r'; break;
            case 't': out += u'\t'; break;
            case 'u': out += QChar(static_cast<char16_t>(Hex4())); break;
            default: Fail(QStringLiteral("escape inválido"));
            }
            run = i_;
        }
    }

    // Only a reference is kept, so the text has to outlive the parser; both Parse methods use the
    // parser within a single expression.
    const QString& s_;
    int i_ = 0;
    // Has to stay a power of two, because Name() picks the slot with the mask kNames - 1.
    static constexpr size_t kNames = 256;
    std::array<QString, kNames> names_;
};

TJSONObject TJSONObject::Parse(const QString& text)
{
    TJSONNode n = TJSONOrderedParser(text).Document();
    if (!n.Obj) throw EJSONError(QStringLiteral("O conteúdo recebido é JSON, mas não é um objeto: \"%1\"").arg(Excerpt(text.toUtf8())));
    // Returned as a copy of the parsed root. Qt's containers share their data until one side
    // changes, so this does not duplicate the members.
    return *n.Obj;
}

TJSONArray TJSONArray::Parse(const QString& text)
{
    TJSONNode n = TJSONOrderedParser(text).Document();
    if (!n.Arr) throw EJSONError(QStringLiteral("O conteúdo recebido é JSON, mas não é uma lista: \"%1\"").arg(Excerpt(text.toUtf8())));
    return *n.Arr;
}

const TJSONObject* TJSONObject::GetObject(const QString& name) const
{
    const int i = IndexOf(name);
    // The node keeps ownership, so the pointer should not be held past a replacement or removal of
    // the member. A member of another kind has a null Obj and gives null just like an absent one.
    return i < 0 ? nullptr : pairs_[i].second.Obj.get();
}

const TJSONArray* TJSONObject::GetArray(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : pairs_[i].second.Arr.get();
}

// ---- streaming writer ---------------------------------------------------------------

void TJsonTextWriter::Raw(const QString& text) { out_ += text; }

void TJsonTextWriter::NewLine(int depth)
{
    if (Formatting != TJsonFormatting::Indented) return;
    out_ += LineBreak;
    out_ += QString(depth * Indentation, QLatin1Char(' '));
}

// Runs before every value and every opening bracket. In an object the comma and the line break
// were already written with the name, so only the pending name is used up; in an array both are
// written here.
void TJsonTextWriter::BeforeValue()
{
    if (stack_.isEmpty()) {
        // With no open level and a finished root, another value would put a second document in the
        // same text.
        if (done_) throw EJSONError(QStringLiteral("Escrita JSON: o documento já foi concluído."));
        return;
    }
    Level& top = stack_.last();
    if (top.isObject) {
        if (!top.nameWritten) throw EJSONError(QStringLiteral("Escrita JSON: valor sem nome de membro."));
        top.nameWritten = false;
        return;
    }
    // The count is tested before it grows: the first item sees 0 and gets no comma, the second
    // sees 1 and gets one.
    if (top.count++ > 0) Raw(QStringLiteral(","));
    NewLine(stack_.size());
}

void TJsonTextWriter::WritePropertyName(const QString& name)
{
    // A pending name is refused as well, since two names in a row would leave the first without a
    // value.
    if (stack_.isEmpty() || !stack_.last().isObject || stack_.last().nameWritten)
        throw EJSONError(QStringLiteral("Escrita JSON: nome de membro fora de um objeto: \"%1\".").arg(name));
    Level& top = stack_.last();
    if (top.count++ > 0) Raw(QStringLiteral(","));
    NewLine(stack_.size());
    JsonAppendQuoted(out_, name);
    Raw(Formatting == TJsonFormatting::Indented ? QStringLiteral(": ") : QStringLiteral(":"));
    top.nameWritten = true;
}

void TJsonTextWriter::WriteStartObject()
{
    BeforeValue();
    Raw(QStringLiteral("{"));
    // Pushed only after BeforeValue, which has to see the parent's level to place the comma and
    // use up the parent's pending name.
    stack_.append({true, 0, false});
}

void TJsonTextWriter::WriteStartArray()
{
    BeforeValue();
    Raw(QStringLiteral("["));
    stack_.append({false, 0, false});
}

void TJsonTextWriter::WriteEndObject()
{
    if (stack_.isEmpty() || !stack_.last().isObject || stack_.last().nameWritten)
        throw EJSONError(QStringLiteral("Escrita JSON: fim de objeto sem objeto aberto."));
    // Read before the level is popped. An empty object closes as {} on the same line; otherwise
    // the brace goes on a new line at the parent's depth, which is the stack size after the pop.
    const bool empty = stack_.last().count == 0;
    stack_.removeLast();
    if (!empty) NewLine(stack_.size());
    Raw(QStringLiteral("}"));
    // Only closing the root empties the stack, and from then on BeforeValue refuses further
    // values.
    done_ = stack_.isEmpty();
}

void TJsonTextWriter::WriteEndArray()
{
    if (stack_.isEmpty() || stack_.last().isObject)
        throw EJSONError(QStringLiteral("Escrita JSON: fim de lista sem lista aberta."));
    const bool empty = stack_.last().count == 0;
    stack_.removeLast();
    if (!empty) NewLine(stack_.size());
    Raw(QStringLiteral("]"));
    done_ = stack_.isEmpty();
}

void TJsonTextWriter::WriteValue(const QString& value)
{
    BeforeValue();
    JsonAppendQuoted(out_, value);
    // At the top level a lone scalar is already a whole document; inside a container the stack is
    // not empty and this stays false.
    done_ = stack_.isEmpty();
}

void TJsonTextWriter::WriteValue(double value)
{
    BeforeValue();
    // Integral values lose their decimals here, so 12.0 is written as 12.
    Raw(JSONValueText(QJsonValue(value)));
    done_ = stack_.isEmpty();
}

void TJsonTextWriter::WriteValue(int value) { WriteValue(qint64(value)); }

// Written straight from the integer, without a double in between, so values beyond 2^53 keep all
// their digits.
void TJsonTextWriter::WriteValue(qint64 value)
{
    BeforeValue();
    Raw(QString::number(value));
    done_ = stack_.isEmpty();
}

void TJsonTextWriter::WriteValue(bool value)
{
    BeforeValue();
    Raw(value ? QStringLiteral("true") : QStringLiteral("false"));
    done_ = stack_.isEmpty();
}

void TJsonTextWriter::WriteNull()
{
    BeforeValue();
    Raw(QStringLiteral("null"));
    done_ = stack_.isEmpty();
}

QString TJsonTextWriter::ToString() const
{
    // Tests only for open levels, so a writer that has written nothing yet returns an empty text
    // rather than raising.
    if (!stack_.isEmpty()) throw EJSONError(QStringLiteral("Escrita JSON: há objeto ou lista ainda aberto."));
    return out_;
}
