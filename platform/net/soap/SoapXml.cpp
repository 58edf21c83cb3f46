/*
 * Generates request text by appending to one byte buffer, and converts elements of a parsed reply
 * into C++ values. On the writing side, Open leaves the start tag unfinished so that attributes
 * can follow, and the first text, child or Close finishes it. A stack remembers the name and
 * default namespace of the open elements, while memberNs_ says which namespace the next member
 * goes in; records and arrays change it and put it back. On the reading side, the Read overloads
 * first follow an href reference, then test for nil, then parse, and malformed content raises
 * ESOAPDomConvertError. The registry links both sides by mapping classes, enumerations and arrays
 * to XML names.
 */
#include "platform/net/soap/SoapXml.h"

#include "platform/net/Http.h"

#include <QtCore/QRegularExpression>

#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The character range of XML 1.0. The gap from 0xD800 to 0xDFFF makes a surrogate without its
// partner fail here, as do control characters such as U+0000.
bool SoapXmlCharAllowed(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Hexadecimal reference for a character the message's encoding lacks: U+20AC becomes "&#x20AC;".
void SoapAppendCharRef(QByteArray& out, char32_t c)
{
    out += "&#x";
    out += QByteArray::number(static_cast<qulonglong>(c), 16).toUpper();
    out += ';';
}

// Escapes text for element content or a double-quoted attribute. A carriage return is
// written as a reference so that the reader gets it back instead of a plain newline.
void SoapAppendEscaped(QByteArray& out, QStringView s, bool latin1, bool attr)
{
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        char32_t c = s[i].unicode();
        // Two UTF-16 units form one character beyond U+FFFF. A surrogate without its partner is
        // left as it is and refused by the check below.
        if (QChar::isHighSurrogate(c) && i + 1 < n && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        if (!SoapXmlCharAllowed(c))
            throw ESOAPError(QStringLiteral("O caractere U+%1 não pode ser enviado numa mensagem XML")
                                 .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')));
        // Inside this switch, continue moves on to the next character because the replacement is
        // already written, while break leads to the encoding step below.
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '\r': out += "&#13;"; continue;
        case '"':
            if (attr) {
                out += "&quot;";
                continue;
            }
            break;
        // An XML parser turns a literal newline or tab in an attribute value into a space, so
        // there they go out as references. In element content they survive as they are.
        case '\n':
        case '\t':
            if (attr) {
                out += c == '\n' ? "&#10;" : "&#9;";
                continue;
            }
            break;
        default: break;
        }
        // ASCII is the same byte in both encodings. Beyond it, U+00E9 becomes the single byte E9
        // in Latin-1 and the pair C3 A9 in UTF-8.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (latin1) {
            if (c <= 0xFF) out += static_cast<char>(c);
            else SoapAppendCharRef(out, c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

// Infinities and NaN need the XML Schema spellings. Other values get the shortest text that reads
// back as the same double, so 0.1 is written "0.1" and not with seventeen digits.
QString SoapDoubleText(double v)
{
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Compares the namespace address and not the prefix, because a server may bind any prefix to the
// schema-instance namespace.
bool SoapIsXsiAttr(const xmlAttr* a, const char* name)
{
    return a->ns && a->ns->href && std::strcmp(reinterpret_cast<const char*>(a->ns->href), soapns::Xsi) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(a->name), name) == 0;
}

const char* SoapAttrValue(const xmlAttr* a)
{
    // An attribute with an empty value has no child node, so callers get "" and never a null
    // pointer.
    return a->children && a->children->content ? reinterpret_cast<const char*>(a->children->content) : "";
}

// The element's text as UTF-8 bytes; a lone text child is returned without a copy.
QByteArray SoapTextBytes(xmlNode* node)
{
    xmlNode* c = node->children;
    if (!c) return QByteArray();
    // The returned array points into the libxml2 tree and owns nothing: it must not outlive the
    // document or a change to this node.
    if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
        return QByteArray::fromRawData(reinterpret_cast<const char*>(c->content),
                                       static_cast<int>(std::strlen(reinterpret_cast<const char*>(c->content))));
    // Comments or CDATA sections split the text into several nodes, which are joined here. Text
    // inside child elements is not part of the result.
    QByteArray all;
    for (; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            all += reinterpret_cast<const char*>(c->content);
    return all;
}

QByteArray SoapTrimmed(const QByteArray& b)
{
    int s = 0, e = b.size();
    while (s < e && (b[s] == ' ' || b[s] == '\t' || b[s] == '\n' || b[s] == '\r')) ++s;
    while (e > s && (b[e - 1] == ' ' || b[e - 1] == '\t' || b[e - 1] == '\n' || b[e - 1] == '\r')) --e;
    return b.mid(s, e - s);
}

// Strict integer parsing: surrounding blanks are allowed, but the rest must be used up, so "12x"
// fails, as does a number outside the range of I, such as "300" for uint8_t. On failure out keeps
// its old value.
template <class I>
bool SoapParseInt(const QByteArray& text, I& out)
{
    const QByteArray t = SoapTrimmed(text);
    const char* b = t.constData();
    const char* e = b + t.size();
    // std::from_chars does not accept a leading plus sign, which XML Schema allows.
    if (b != e && *b == '+') ++b;
    I v{};
    const auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e || b == e) return false;
    out = v;
    return true;
}

}  // namespace

// ---- writer ---------------------------------------------------------------------------

TSoapWriter::TSoapWriter(TSoapStyle style, bool latin1) : style_(style), latin1_(latin1)
{
    out_.reserve(4096);
}

// Recognised by its address and not by its text, so callers must pass on this very reference. A
// copy would be taken for a real namespace, and its U+0001 would make the escaping raise
// ESOAPError.
const QString& TSoapWriter::Inherit()
{
    static const QString marker = QStringLiteral("\x01inherit");
    return marker;
}

// Must run before anything is written inside the current element, or the content would land within
// its start tag.
void TSoapWriter::FinishStart()
{
    if (startOpen_) {
        out_ += '>';
        startOpen_ = false;
    }
}

void TSoapWriter::Open(const char* name, const QString& ns)
{
    FinishStart();
    out_ += '<';
    out_ += name;
    // Refers into the stack's last frame. The new Frame copies the string before push_back can
    // move the frames, so the order below matters.
    const QString& current = DefaultNs();
    // In document style every element names its namespace, also where it equals the
    // enclosing one: no bare tag is ever written, so a text rewrite aimed at another
    // runtime's unqualified tags finds nothing to change in these messages.
    const bool declare = style_ == TSoapStyle::Document ? &ns != &Inherit() : (&ns != &Inherit() && ns != current);
    if (!declare) {
        stack_.push_back(Frame{QByteArray(name), current});
    } else {
        // In rpc style an empty namespace can be declared too: for a member without namespace
        // inside an element whose default is "urn:a", xmlns="" is written to cancel the outer
        // default. Members nested deeper then match the frame and declare nothing.
        out_ += " xmlns=\"";
        SoapAppendEscaped(out_, ns, latin1_, true);
        out_ += '"';
        stack_.push_back(Frame{QByteArray(name), ns});
    }
    startOpen_ = true;
}

void TSoapWriter::OpenPrefixed(const char* qname)
{
    FinishStart();
    out_ += '<';
    out_ += qname;
    // A prefixed name leaves the default namespace alone, so the frame repeats the parent's and
    // children compare against the right one.
    stack_.push_back(Frame{QByteArray(qname), DefaultNs()});
    startOpen_ = true;
}

// Appends directly to the start tag, so it may be called only between Open and the first text,
// child or Close.
void TSoapWriter::Attr(const char* name, const QString& value)
{
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    SoapAppendEscaped(out_, value, latin1_, true);
    out_ += '"';
}

// Even an empty text finishes the start tag. Callers that want the short self-closed form skip the
// call when there is nothing to write.
void TSoapWriter::Text(QStringView text)
{
    FinishStart();
    SoapAppendEscaped(out_, text, latin1_, false);
}

void TSoapWriter::Close()
{
    // Nothing was written since Open, so the element closes itself. Otherwise the end tag takes
    // its name from the stack, which needs exactly one Close for each Open.
    if (startOpen_) {
        out_ += "/>";
        startOpen_ = false;
    } else {
        out_ += "</";
        out_ += stack_.back().name;
        out_ += '>';
    }
    stack_.pop_back();
}

// The number only grows within one writer, giving NS1, NS2 and so on, so an inner element never
// rebinds a prefix of an outer one. Callers use it inside the argument of Attr, which is evaluated
// first: the declaration is complete before the attribute that uses the prefix begins.
QString TSoapWriter::DeclarePrefix(const QString& uri)
{
    const QString prefix = QStringLiteral("NS%1").arg(++prefixSeq_);
    Attr(("xmlns:" + prefix.toLatin1()).constData(), uri);
    return prefix;
}

// The type attribute is written in rpc style only. The xsi and xsd prefixes are not declared here,
// so an enclosing element has to declare them.
void TSoapWriter::Simple(const char* name, const char* xsdType, QStringView text)
{
    Open(name, memberNs_);
    if (style_ == TSoapStyle::Rpc) Attr("xsi:type", QString::fromLatin1(xsdType));
    if (!text.isEmpty()) Text(text);
    Close();
}

void TSoapWriter::Value(const char* name, const QString& v) { Simple(name, "xsd:string", v); }
void TSoapWriter::Value(const char* name, int32_t v) { Simple(name, "xsd:int", QString::number(v)); }
void TSoapWriter::Value(const char* name, int64_t v) { Simple(name, "xsd:long", QString::number(v)); }
void TSoapWriter::Value(const char* name, int16_t v) { Simple(name, "xsd:short", QString::number(v)); }
// The byte is promoted to int and written as a number: 65 goes out as "65", not as "A".
void TSoapWriter::Value(const char* name, uint8_t v) { Simple(name, "xsd:unsignedByte", QString::number(v)); }
void TSoapWriter::Value(const char* name, bool v)
{
    Simple(name, "xsd:boolean", v ? QStringLiteral("true") : QStringLiteral("false"));
}
void TSoapWriter::Value(const char* name, double v) { Simple(name, "xsd:double", SoapDoubleText(v)); }
void TSoapWriter::Value(const char* name, const QByteArray& v)
{
    Simple(name, "xsd:base64Binary", QString::fromLatin1(v.toBase64()));
}
void TSoapWriter::Value(const char* name, const TXSDecimal& v) { Simple(name, "xsd:decimal", v.DecimalString()); }
void TSoapWriter::Value(const char* name, const TXSDateTime& v) { Simple(name, "xsd:dateTime", v.NativeToXS()); }

// An absent amount still produces its element, marked nil, so the peer can tell it from zero.
void TSoapWriter::Value(const char* name, const std::optional<TXSDecimal>& v)
{
    if (v) Value(name, *v);
    else Nil(name);
}

void TSoapWriter::Value(const char* name, const std::optional<TXSDateTime>& v)
{
    if (v) Value(name, *v);
    else Nil(name);
}

// An anyType value carries its type on the wire in both styles, or the reader could
// not tell a number from a text.
void TSoapWriter::Value(const char* name, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        Nil(name);
        return;
    }
    // Stays in force for types without a case below, whose text comes from QVariant::toString.
    const char* type = "xsd:string";
    QString text;
    switch (v.typeId()) {
    case QMetaType::Bool: type = "xsd:boolean"; text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    // An unsigned short reaches 65535, beyond xsd:short, so the small types share xsd:int. For the
    // same reason unsigned int goes out as xsd:long.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort: type = "xsd:int"; text = QString::number(v.toInt()); break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: type = "xsd:long"; text = QString::number(v.toLongLong()); break;
    // Values above the signed 64-bit maximum would turn negative as xsd:long.
    case QMetaType::ULongLong: type = "xsd:unsignedLong"; text = QString::number(v.toULongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: type = "xsd:double"; text = SoapDoubleText(v.toDouble()); break;
    case QMetaType::QDateTime: type = "xsd:dateTime"; text = TXSDateTime::FromDateTime(v.toDateTime()).NativeToXS(); break;
    case QMetaType::QByteArray: type = "xsd:base64Binary"; text = QString::fromLatin1(v.toByteArray().toBase64()); break;
    default: text = v.toString(); break;
    }
    Open(name, memberNs_);
    Attr("xsi:type", QString::fromLatin1(type));
    if (!text.isEmpty()) Text(text);
    Close();
}

void TSoapWriter::Nil(const char* name)
{
    Open(name, memberNs_);
    Attr("xsi:nil", QStringLiteral("true"));
    Close();
}

void TSoapWriter::Enum(const char* name, int ordinal, const TXSEnumInfo& type)
{
    // Guards the index into Members. It runs before Open, so a refused value leaves the output
    // untouched.
    if (ordinal < 0 || ordinal >= type.Count)
        throw ESOAPError(QStringLiteral("Valor %1 fora da enumeração %2 no elemento %3")
                             .arg(ordinal)
                             .arg(QString::fromLatin1(type.Name), QString::fromUtf8(name)));
    const QString text = QString::fromUtf8(type.Members[ordinal]);
    Open(name, memberNs_);
    if (style_ == TSoapStyle::Rpc) {
        // An enumeration that is not registered has no XML name to give, and its element goes out
        // without a type.
        const auto* e = RemTypeRegistry().EnumEntry(type);
        if (e) Attr("xsi:type", DeclarePrefix(e->Uri) + QLatin1Char(':') + e->XmlName);
    }
    if (!text.isEmpty()) Text(text);
    Close();
}

// The element itself belongs to the enclosing namespace and its members to the namespace of the
// record's class. That is why Open comes before memberNs_ changes, and why the old value is
// restored for the members that follow.
void TSoapWriter::Record(const char* name, const TRemotable* r, const QString& contentNs, const TXSClassInfo* declared)
{
    if (!r) {
        Nil(name);
        return;
    }
    const auto* entry = RemTypeRegistry().ClassEntry(r->XSClass());
    Open(name, memberNs_);
    const QString saved = memberNs_;
    if (style_ == TSoapStyle::Rpc) {
        if (entry) Attr("xsi:type", DeclarePrefix(entry->Uri) + QLatin1Char(':') + entry->XmlName);
        // Members of an rpc record are written without a namespace.
        memberNs_.clear();
    } else {
        // In document style the type is named only when the object's class differs from the
        // declared one. Array items pass no declared class, since a vector element is always
        // exactly of its item type.
        if (declared && &r->XSClass() != declared && entry)
            Attr("xsi:type", DeclarePrefix(entry->Uri) + QLatin1Char(':') + entry->XmlName);
        // The registered namespace wins even when contentNs is given; contentNs serves only
        // classes that are not registered.
        memberNs_ = entry ? entry->Uri : contentNs;
    }
    r->SOAPWriteMembers(*this);
    memberNs_ = saved;
    Close();
}

// In rpc style, or for a class that is not registered, the namespace stays as it is. The returned
// value is valid in every case, so the caller can restore it without a test.
QString TSoapWriter::EnterClassNs(const TXSClassInfo& cls)
{
    QString saved = memberNs_;
    if (style_ == TSoapStyle::Document) {
        if (const auto* e = RemTypeRegistry().ClassEntry(cls)) memberNs_ = e->Uri;
    }
    return saved;
}

// Opens the array and works out how its items are named. The caller writes the items and then
// hands the frame to EndArray.
TSoapWriter::ArrayFrame TSoapWriter::BeginArray(const char* name, const TXSArrayInfo& type, int count,
                                                const QString& itemName, const QString& itemNs, const char* xsdItemType)
{
    ArrayFrame f;
    f.savedMemberNs = memberNs_;
    const auto* entry = RemTypeRegistry().ArrayEntry(type);
    Open(name, memberNs_);
    if (style_ == TSoapStyle::Rpc) {
        QString itemType;
        if (xsdItemType) {
            itemType = QString::fromLatin1(xsdItemType);
        } else {
            const QString uri = entry ? entry->Uri : QString();
            // Items that are records or enumerations take a prefix declared on the array element.
            // Three items of a type T registered under a namespace give an arrayType such as
            // "NS1:T[3]".
            itemType = (uri.isEmpty() ? QString() : DeclarePrefix(uri) + QLatin1Char(':')) +
                       QString::fromUtf8(type.ItemTypeName);
        }
        Attr("xsi:type", QStringLiteral("SOAP-ENC:Array"));
        Attr("SOAP-ENC:arrayType", itemType + QStringLiteral("[%1]").arg(count));
        f.itemName = itemName.isEmpty() ? QByteArray("item") : itemName.toUtf8();
        f.itemNs.clear();
    } else {
        f.itemName = itemName.isEmpty() ? QByteArray(type.ItemTypeName) : itemName.toUtf8();
        // An explicit namespace comes first, then the registered one, then that of the enclosing
        // members.
        f.itemNs = !itemNs.isEmpty() ? itemNs : entry ? entry->Uri : memberNs_;
    }
    return f;
}

void TSoapWriter::EndArray(const ArrayFrame& f)
{
    // Writing items set memberNs_ to the item namespace, so the members after the array need the
    // earlier one back.
    memberNs_ = f.savedMemberNs;
    Close();
}

// ---- reader ---------------------------------------------------------------------------

xmlNode* TSoapReader::FirstElement(xmlNode* parent)
{
    // Blank text and comments between elements are passed over. A null parent counts as having no
    // children.
    for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

xmlNode* TSoapReader::NextElement(xmlNode* node)
{
    for (xmlNode* c = node->next; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

// libxml2 keeps the prefix apart from the name, so this is the bare local name.
const char* TSoapReader::LocalName(xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool TSoapReader::IsNil(xmlNode* node)
{
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (SoapIsXsiAttr(a, "nil")) {
            const char* v = SoapAttrValue(a);
            return std::strcmp(v, "true") == 0 || std::strcmp(v, "1") == 0;
        }
    }
    return false;
}

TSoapReader::Nesting::Nesting(TSoapReader& r) : r_(r)
{
    // When a constructor throws, the destructor does not run, so the count is taken back here
    // before the exception leaves.
    if (++r_.depth_ > kMaxNesting) {
        --r_.depth_;
        throw ESOAPDomConvertError(QStringLiteral("A resposta aninha registros além de %1 níveis (referências circulares?)")
                                       .arg(kMaxNesting));
    }
}

QString TSoapReader::Text(xmlNode* node) { return QString::fromUtf8(SoapTextBytes(node)); }

// Only an href without namespace that starts with '#' is a reference; with any other the node
// itself is returned. Callers test for nil afterwards, so that the target's mark counts.
xmlNode* TSoapReader::Deref(xmlNode* node)
{
    const xmlAttr* href = nullptr;
    for (const xmlAttr* a = node->properties; a; a = a->next)
        if (!a->ns && std::strcmp(reinterpret_cast<const char*>(a->name), "href") == 0) href = a;
    if (!href) return node;
    const char* v = SoapAttrValue(href);
    if (*v != '#') return node;
    // The index of ids is built at the first reference and kept, so a reply without references
    // never pays for the walk.
    if (!idsIndexed_) {
        idsIndexed_ = true;
        // An explicit list instead of recursion keeps a deeply nested reply from using up the call
        // stack.
        std::vector<xmlNode*> todo{xmlDocGetRootElement(doc_)};
        while (!todo.empty()) {
            xmlNode* n = todo.back();
            todo.pop_back();
            if (!n) continue;
            for (const xmlAttr* a = n->properties; a; a = a->next)
                if (!a->ns && std::strcmp(reinterpret_cast<const char*>(a->name), "id") == 0)
                    ids_.insert(QByteArray(SoapAttrValue(a)), n);
            for (xmlNode* c = FirstElement(n); c; c = NextElement(c)) todo.push_back(c);
        }
    }
    // Skips the '#': "#id5" looks up "id5".
    xmlNode* target = ids_.value(QByteArray(v + 1), nullptr);
    if (!target)
        throw ESOAPDomConvertError(QStringLiteral("Referência %1 sem elemento correspondente na resposta")
                                       .arg(QString::fromUtf8(v)));
    return target;
}

void TSoapReader::BadValue(xmlNode* el, const char* type, const QString& text)
{
    // The quoted value is cut to 80 characters to keep the message short.
    throw ESOAPDomConvertError(QStringLiteral("Valor inválido para %1 no elemento %2: '%3'")
                                   .arg(QString::fromLatin1(type), QString::fromUtf8(LocalName(el)), text.left(80)));
}

bool TSoapReader::Read(xmlNode* el, QString& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    // Blanks around a string belong to its value and are kept. An empty element gives an empty
    // string and counts as read.
    out = Text(el);
    return true;
}

namespace {
// Both nil and malformed text return false, so bad tells them apart. The error is raised by the
// caller because BadValue is a private member of the reader. Expects el to be dereferenced
// already.
template <class I>
bool SoapReadInt(TSoapReader& r, xmlNode* el, I& out, bool& bad)
{
    bad = false;
    if (TSoapReader::IsNil(el)) return false;
    if (!SoapParseInt(SoapTextBytes(el), out)) {
        bad = true;
        return false;
    }
    return true;
}
}  // namespace

// One overload per integer width, with identical steps; NAME appears only in the error message.
#define NF_SOAP_READ_INT(T, NAME)                                         \
    bool TSoapReader::Read(xmlNode* el, T& out)                           \
    {                                                                     \
        el = Deref(el);                                                   \
        bool bad = false;                                                 \
        const bool ok = SoapReadInt(*this, el, out, bad);                 \
        if (bad) BadValue(el, NAME, Text(el));                            \
        return ok;                                                        \
    }
NF_SOAP_READ_INT(int32_t, "int")
NF_SOAP_READ_INT(int64_t, "long")
NF_SOAP_READ_INT(int16_t, "short")
NF_SOAP_READ_INT(uint8_t, "unsignedByte")
#undef NF_SOAP_READ_INT

bool TSoapReader::Read(xmlNode* el, bool& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    const QByteArray t = SoapTrimmed(SoapTextBytes(el));
    // Exact lower-case words or digits, as XML Schema defines them. Empty text matches none of
    // them and is an error, not false.
    if (t == "true" || t == "1") out = true;
    else if (t == "false" || t == "0") out = false;
    else BadValue(el, "boolean", QString::fromUtf8(t));
    return true;
}

bool TSoapReader::Read(xmlNode* el, double& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    const QByteArray t = SoapTrimmed(SoapTextBytes(el));
    // The counterparts of the spellings SoapDoubleText writes.
    if (t == "INF") out = std::numeric_limits<double>::infinity();
    else if (t == "-INF") out = -std::numeric_limits<double>::infinity();
    else if (t == "NaN") out = std::numeric_limits<double>::quiet_NaN();
    else {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok) BadValue(el, "double", QString::fromUtf8(t));
        out = v;
    }
    return true;
}

bool TSoapReader::Read(xmlNode* el, QByteArray& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    const QByteArray t = SoapTextBytes(el);
    // The first attempt decodes the tree's bytes as they stand, which spares a copy for unbroken
    // base64. Aborting on errors matters: by default Qt skips illegal characters and would return
    // damaged content as if it were whole.
    auto r = QByteArray::fromBase64Encoding(t, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r) {
        // Line breaks and blanks between base64 groups are allowed.
        QByteArray compact = t;
        compact.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
        r = QByteArray::fromBase64Encoding(compact, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!r) BadValue(el, "base64Binary", QString::fromLatin1(t.left(40)));
    }
    out = *r;
    return true;
}

bool TSoapReader::Read(xmlNode* el, std::optional<TXSDecimal>& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    const QString t = Text(el).trimmed();
    // Checked before construction because TXSDecimal raises EConvertError, which would not name
    // the element or count as a reply error.
    if (!TXSDecimal::IsDecimalText(t)) BadValue(el, "decimal", t);
    out = TXSDecimal(t);
    return true;
}

bool TSoapReader::Read(xmlNode* el, std::optional<TXSDateTime>& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    const QString t = Text(el);
    // Turns the conversion error into the reply error that names the element.
    try {
        out = TXSDateTime::FromXSText(t);
    } catch (const EConvertError&) {
        BadValue(el, "dateTime", t);
    }
    return true;
}

bool TSoapReader::Read(xmlNode* el, QVariant& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    QByteArray type;
    for (const xmlAttr* a = el->properties; a; a = a->next)
        if (SoapIsXsiAttr(a, "type")) type = SoapAttrValue(a);
    // Only the local part of the type is compared, whatever its prefix: "xsd:int" becomes "int".
    const int colon = type.indexOf(':');
    if (colon >= 0) type = type.mid(colon + 1);
    if (type == "int" || type == "short" || type == "byte") {
        int32_t v = 0;
        Read(el, v);
        out = QVariant(v);
    } else if (type == "long" || type == "unsignedInt") {
        // An unsignedInt reaches 4294967295, which needs the 64-bit type.
        int64_t v = 0;
        Read(el, v);
        out = QVariant(static_cast<qlonglong>(v));
    } else if (type == "boolean") {
        bool v = false;
        Read(el, v);
        out = QVariant(v);
    } else if (type == "double" || type == "float") {
        double v = 0;
        Read(el, v);
        out = QVariant(v);
    } else if (type == "dateTime") {
        std::optional<TXSDateTime> v;
        Read(el, v);
        out = QVariant(v->AsDateTime());
    } else if (type == "base64Binary") {
        QByteArray v;
        Read(el, v);
        out = QVariant(v);
    } else {
        // Elements without a type, and types not listed above such as decimal, keep their text as
        // a string, so no digits are lost.
        out = QVariant(Text(el));
    }
    return true;
}

bool TSoapReader::ReadEnum(xmlNode* el, const TXSEnumInfo& type, int& out)
{
    el = Deref(el);
    if (IsNil(el)) return false;
    const QByteArray t = SoapTrimmed(SoapTextBytes(el));
    for (int i = 0; i < type.Count; ++i) {
        // The position in Members is the ordinal, so that table must keep the order of the C++
        // enumeration.
        if (t == type.Members[i]) {
            out = i;
            return true;
        }
    }
    // The member stays unset rather than taking the enumeration's first value; the
    // value itself is reply content and stays out of the log.
    NetLog(QStringLiteral("SOAP: valor desconhecido da enumeração %1 no elemento %2 ignorado")
               .arg(QString::fromLatin1(type.Name), QString::fromUtf8(LocalName(el))));
    return false;
}

std::unique_ptr<TRemotable> TSoapReader::CreateFor(xmlNode* el, const TXSClassInfo& base)
{
    for (const xmlAttr* a = el->properties; a; a = a->next) {
        if (!SoapIsXsiAttr(a, "type")) continue;
        const QByteArray qname = SoapAttrValue(a);
        const int colon = qname.indexOf(':');
        const QByteArray prefix = colon >= 0 ? qname.left(colon) : QByteArray();
        const QByteArray local = colon >= 0 ? qname.mid(colon + 1) : qname;
        // The prefix is resolved with the declarations in scope at this element. Without a prefix,
        // a null pointer asks for the default namespace.
        const xmlNs* ns = xmlSearchNs(doc_, el, prefix.isEmpty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.constData()));
        const QString uri = ns && ns->href ? QString::fromUtf8(reinterpret_cast<const char*>(ns->href)) : QString();
        const TXSClassInfo* cls = RemTypeRegistry().ClassOf(uri, QString::fromUtf8(local));
        // The TBox overload casts the result to its own type without a check, so a class outside
        // that hierarchy must not be created, even if the reply names it.
        if (cls && cls->DerivesFrom(base)) return cls->Create();
        break;
    }
    // Reached without a type attribute, or with one that is unknown or unrelated; the element is
    // then read as the declared class.
    return base.Create();
}

// ---- masking --------------------------------------------------------------------------

QByteArray MaskSoapSecrets(const QByteArray& xml, const QStringList& names)
{
    // Latin-1 maps every byte to one character and back, so the bytes outside the
    // masked texts come back exactly as they were, whatever the message's encoding.
    QString text = QString::fromLatin1(xml);
    for (const QString& name : names) {
        // Group 1 is the start tag, group 2 the text and group 3 the end tag. After the name only
        // a blank or the closing bracket may follow, so "Token" does not match an element
        // TokenType. The look-behind leaves self-closed elements out, and matching is
        // case-sensitive, hence both Senha and senha in the default list.
        const QRegularExpression re(QStringLiteral("(<(?:[A-Za-z_][\\w.\\-]*:)?%1(?:\\s[^>]*)?(?<!/)>)([^<]*)(</(?:[A-Za-z_][\\w.\\-]*:)?%1\\s*>)")
                                        .arg(QRegularExpression::escape(name)));
        // Puts both tags back and replaces only the text between them, so the mask does not show
        // how long the text was.
        text.replace(re, QStringLiteral("\\1***\\3"));
    }
    return text.toLatin1();
}
