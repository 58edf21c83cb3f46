#include "platform/net/Json.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>

namespace {
QString Excerpt(const QByteArray& utf8)
{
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
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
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
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    }
    return QJsonValue(QJsonValue::Undefined);
}

QJsonValue JSONFindPath(const QJsonValue& root, const QString& path, bool caseInsensitive)
{
    static const QRegularExpression step(QStringLiteral("^([^\\[\\]]*)((?:\\[\\d+\\])*)$"));
    static const QRegularExpression index(QStringLiteral("\\[(\\d+)\\]"));
    QJsonValue cur = root;
    if (path.trimmed().isEmpty()) return cur;
    for (const QString& part : path.split(QLatin1Char('.'))) {
        const auto m = step.match(part);
        if (!m.hasMatch()) return QJsonValue(QJsonValue::Undefined);
        const QString name = m.captured(1);
        if (!name.isEmpty()) {
            if (!cur.isObject()) return QJsonValue(QJsonValue::Undefined);
            cur = caseInsensitive ? JSONValueCI(cur.toObject(), name) : cur.toObject().value(name);
            if (cur.isUndefined()) return cur;
        }
        auto it = index.globalMatch(m.captured(2));
        while (it.hasNext()) {
            const int i = it.next().captured(1).toInt();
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
        const double d = value.toDouble();
        if (d == double(qint64(d)) && qAbs(d) < 9.0e15) return QString::number(qint64(d));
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
        QString inner = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        text = inner.mid(1, inner.size() - 2);
    }
    return asciiOnly ? JSONEscapeAscii(text) : text;
}

// ---- ordered objects ----------------------------------------------------------------

QJsonValue TJSONNode::ToQJson() const
{
    if (Obj) return Obj->Object();
    if (Arr) return Arr->Array();
    return Scalar;
}

QString TJSONNode::ToText() const
{
    if (Obj) return Obj->ToString();
    if (Arr) return Arr->ToString();
    return JSONToText(Scalar.isUndefined() ? QJsonValue() : Scalar);
}

namespace {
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
TJSONNode ScalarNode(const QJsonValue& v)
{
    TJSONNode n;
    n.Scalar = v;
    return n;
}
}  // namespace

TJSONObject::TJSONObject(const QJsonObject& object)
{
    for (auto it = object.begin(); it != object.end(); ++it) pairs_.append({it.key(), NodeOf(it.value())});
}

int TJSONObject::IndexOf(const QString& name) const
{
    for (int i = 0; i < pairs_.size(); ++i)
        if (pairs_[i].first == name) return i;
    return -1;
}

TJSONObject& TJSONObject::Set(const QString& name, TJSONNode node)
{
    const int i = IndexOf(name);
    if (i >= 0)
        pairs_[i].second = std::move(node);
    else
        pairs_.append({name, std::move(node)});
    return *this;
}

void TJSONObject::RemovePair(const QString& name)
{
    const int i = IndexOf(name);
    if (i >= 0) pairs_.removeAt(i);
}

TJSONObject& TJSONObject::AddPair(const QString& name, const QString& value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, double value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, int value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, qint64 value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, bool value) { return Set(name, ScalarNode(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, const QJsonValue& value) { return Set(name, NodeOf(value)); }
TJSONObject& TJSONObject::AddPair(const QString& name, const TJSONObject& value)
{
    TJSONNode n;
    n.Obj = std::make_shared<TJSONObject>(value);
    return Set(name, n);
}
TJSONObject& TJSONObject::AddPair(const QString& name, const TJSONArray& value)
{
    TJSONNode n;
    n.Arr = std::make_shared<TJSONArray>(value);
    return Set(name, n);
}

QJsonValue TJSONObject::GetValue(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? QJsonValue(QJsonValue::Undefined) : pairs_[i].second.ToQJson();
}

QString TJSONObject::ToString() const
{
    QString s = QStringLiteral("{");
    for (int i = 0; i < pairs_.size(); ++i) {
        if (i) s += QLatin1Char(',');
        s += JSONToText(QJsonValue(pairs_[i].first)) + QLatin1Char(':') + pairs_[i].second.ToText();
    }
    return s + QLatin1Char('}');
}

QJsonObject TJSONObject::Object() const
{
    QJsonObject o;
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
    QString s = QStringLiteral("[");
    for (int i = 0; i < items_.size(); ++i) {
        if (i) s += QLatin1Char(',');
        s += items_[i].ToText();
    }
    return s + QLatin1Char(']');
}

QJsonArray TJSONArray::Array() const
{
    QJsonArray a;
    for (const auto& n : items_) a.append(n.ToQJson());
    return a;
}
