#pragma once
// JSON helpers over QJsonDocument: parsing with a clear error for a body that is not
// JSON, member search by path ("a.b[0].c") and by name regardless of letter case,
// ASCII escaping (\uXXXX) for peers that take only 7-bit text, and a small
// TJSONObject in the shape the request builders use (AddPair, GetValue, ToJSON).
#include "platform/core/Exceptions.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <memory>

class EJSONError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EJSONError"; }
};

// Any JSON value (object, array, string, number...). Raises EJSONError naming the
// offset and the start of the text when it is not JSON (an empty body included).
QJsonValue ParseJSONValue(const QString& text);
QJsonValue ParseJSONValue(const QByteArray& utf8);
// Like ParseJSONValue, but the value must be an object.
QJsonObject ParseJSONObject(const QString& text);

// Member by path: names separated by ".", array items by "[n]" ("orders[0].payment.status").
// An undefined value when any step is missing. With caseInsensitive, each name is
// matched exactly first and then without regard to letter case.
QJsonValue JSONFindPath(const QJsonValue& root, const QString& path, bool caseInsensitive = false);
// Member of an object: exact name first, then the first name equal regardless of case.
QJsonValue JSONValueCI(const QJsonObject& object, const QString& name);
// Text of a scalar: strings as they are, numbers without needless decimals
// (12 -> "12", 1.5 -> "1.5"), booleans "true"/"false", null/undefined empty.
QString JSONValueText(const QJsonValue& value);

// Compact JSON text; with asciiOnly every character above 0x7F is written as \uXXXX
// (surrogate pairs above the BMP), so the text survives any 8-bit channel.
QString JSONToText(const QJsonValue& value, bool asciiOnly = false);
// Escapes the non-ASCII characters of a JSON text already built (inside strings they
// become \uXXXX; JSON has non-ASCII characters nowhere else).
QString JSONEscapeAscii(const QString& jsonText);

class TJSONObject;
class TJSONArray;

// One member or item: a scalar, or a nested object or array kept in its own order.
struct TJSONNode {
    QJsonValue Scalar;
    QString NumberText;  // a parsed number as it was written, so it is written back the same
    std::shared_ptr<TJSONObject> Obj;
    std::shared_ptr<TJSONArray> Arr;
    QJsonValue ToQJson() const;
    QString ToText() const;  // JSON text, members in insertion order
    void AppendText(QString& out) const;
};

// Object whose members keep the order they were added in (peers that compare
// replies or signatures by text need it; QJsonObject sorts names).
class TJSONObject {
public:
    TJSONObject() = default;
    explicit TJSONObject(const QJsonObject& object);
    // Keeps the members in the order of the text, nested ones included (not through
    // QJsonObject, which sorts names); numbers keep their written form. EJSONError
    // when the text is not a JSON object.
    static TJSONObject Parse(const QString& text);

    TJSONObject& AddPair(const QString& name, const QString& value);
    TJSONObject& AddPair(const QString& name, const char* value) { return AddPair(name, QString::fromUtf8(value)); }
    TJSONObject& AddPair(const QString& name, double value);
    TJSONObject& AddPair(const QString& name, int value);
    TJSONObject& AddPair(const QString& name, qint64 value);
    TJSONObject& AddPair(const QString& name, bool value);
    TJSONObject& AddPair(const QString& name, const QJsonValue& value);
    TJSONObject& AddPair(const QString& name, const TJSONObject& value);
    TJSONObject& AddPair(const QString& name, const TJSONArray& value);
    void RemovePair(const QString& name);

    bool Contains(const QString& name) const { return IndexOf(name) >= 0; }
    int Count() const { return int(pairs_.size()); }
    QString Names(int i) const { return pairs_.at(i).first; }
    // The i-th member's value, nested objects and arrays in their own order.
    const TJSONNode& Node(int i) const { return pairs_.at(i).second; }
    // Exact name; undefined when absent.
    QJsonValue GetValue(const QString& name) const;
    QString GetString(const QString& name) const { return JSONValueText(GetValue(name)); }
    QJsonValue FindValue(const QString& path) const { return JSONFindPath(Object(), path); }
    // Nested object or array kept in order; null when absent or of another kind.
    const TJSONObject* GetObject(const QString& name) const;
    const TJSONArray* GetArray(const QString& name) const;

    // Text with the characters as they are; ToJSON escapes non-ASCII as \uXXXX.
    QString ToString() const;
    void AppendText(QString& out) const;
    QString ToJSON() const { return JSONEscapeAscii(ToString()); }
    QJsonObject Object() const;

private:
    friend class TJSONOrderedParser;
    int IndexOf(const QString& name) const;
    TJSONObject& Set(const QString& name, TJSONNode node);
    void AppendParsed(QString&& name, TJSONNode&& node);
    void EndParsed();
    void BuildIndex();
    // The members in their order, and past a few of them each name's position, so that
    // a reply of many thousand members is read in time linear in its size.
    QList<QPair<QString, TJSONNode>> pairs_;
    QHash<QString, int> index_;
};

class TJSONArray {
public:
    TJSONArray() = default;
    explicit TJSONArray(const QJsonArray& array);
    static TJSONArray Parse(const QString& text);  // ordered, like TJSONObject::Parse
    TJSONArray& Add(const QJsonValue& value);
    TJSONArray& Add(const TJSONObject& value);
    TJSONArray& Add(const TJSONArray& value);
    int Count() const { return int(items_.size()); }
    QJsonValue Items(int i) const { return items_.at(i).ToQJson(); }
    const TJSONNode& Node(int i) const { return items_.at(i); }
    QString ToString() const;
    void AppendText(QString& out) const;
    QJsonArray Array() const;

private:
    friend class TJSONOrderedParser;
    QList<TJSONNode> items_;
};

// Streaming writer (TJsonTextWriter): values written one after another into text.
// Compact writes no blank at all; Indented puts every member and item on a line of
// its own, two blanks per level, "name": value, and closes on a line of its own.
// Misuse (a value where a name is due, an end that does not match) raises EJSONError.
enum class TJsonFormatting { None, Indented };

class TJsonTextWriter {
public:
    explicit TJsonTextWriter(TJsonFormatting formatting = TJsonFormatting::None) : Formatting(formatting) {}
    TJsonFormatting Formatting;
    int Indentation = 2;
    QString LineBreak = QStringLiteral("\r\n");

    void WriteStartObject();
    void WriteEndObject();
    void WriteStartArray();
    void WriteEndArray();
    void WritePropertyName(const QString& name);
    void WriteValue(const QString& value);
    void WriteValue(const char* value) { WriteValue(QString::fromUtf8(value)); }
    void WriteValue(double value);
    void WriteValue(int value);
    void WriteValue(qint64 value);
    void WriteValue(bool value);
    void WriteNull();
    // The text so far; EJSONError while an object or array is still open.
    QString ToString() const;

private:
    void BeforeValue();
    void Raw(const QString& text);
    void NewLine(int depth);
    struct Level {
        bool isObject;
        int count;
        bool nameWritten;
    };
    QList<Level> stack_;
    QString out_;
    bool done_ = false;
};
