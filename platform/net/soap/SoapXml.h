#pragma once
// Writing and reading SOAP message content. The writer produces the request text
// directly (no DOM), declaring each element's namespace as a default namespace where
// it changes; the reader walks the reply's libxml2 tree. Generated records call the
// Value/Read overloads below, one per member, so every member kind has one way to go
// on and come off the wire.
#include "platform/net/soap/SoapRegistry.h"
#include "platform/net/soap/SoapTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// ---- errors ---------------------------------------------------------------------------

class ESOAPError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ESOAPError"; }
};

// The reply could not be turned into the operation's result. Message() names what was
// wrong; ReplyText() holds the start of what the server sent.
class ESOAPDomConvertError : public ESOAPError {
public:
    ESOAPDomConvertError(const QString& message, const QString& replyText = QString())
        : ESOAPError(message), reply_(replyText) {}
    const char* ClassName() const override { return "ESOAPDomConvertError"; }
    const QString& ReplyText() const { return reply_; }

private:
    QString reply_;
};
// The reply is not well-formed XML.
class ESOAPReplyNotXML : public ESOAPDomConvertError {
public:
    using ESOAPDomConvertError::ESOAPDomConvertError;
    const char* ClassName() const override { return "ESOAPReplyNotXML"; }
};
// The reply is XML but no SOAP envelope with a Body.
class ESOAPReplyNoBody : public ESOAPDomConvertError {
public:
    using ESOAPDomConvertError::ESOAPDomConvertError;
    const char* ClassName() const override { return "ESOAPReplyNoBody"; }
};
// The Body lacks the operation's response element.
class ESOAPReplyNoWrapper : public ESOAPDomConvertError {
public:
    using ESOAPDomConvertError::ESOAPDomConvertError;
    const char* ClassName() const override { return "ESOAPReplyNoWrapper"; }
};

// ---- namespaces -----------------------------------------------------------------------

namespace soapns {
inline constexpr const char* Soap11Env = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* Soap12Env = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char* Soap11Enc = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char* Xsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* Xsd = "http://www.w3.org/2001/XMLSchema";
// The .NET namespace of arrays of plain values (ArrayOfstring, ArrayOfint).
inline constexpr const char* SerializationArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
}  // namespace soapns

enum class TSoapStyle { Document, Rpc };

// ---- writer ---------------------------------------------------------------------------

class TSoapWriter {
public:
    // latin1: the message goes out in ISO-8859-1; characters beyond it become
    // character references, so no text is lost.
    TSoapWriter(TSoapStyle style, bool latin1);
    TSoapStyle Style() const { return style_; }
    QByteArray& Buffer() { return out_; }

    // Plain element building. An element opened with a namespace declares it as the
    // default namespace (in rpc style only when it differs from the one in force);
    // Inherit keeps the one in force.
    static const QString& Inherit();
    void Open(const char* name, const QString& ns);
    void OpenPrefixed(const char* qname);  // "SOAP-ENV:Body": namespace unchanged
    void Attr(const char* name, const QString& value);
    void Text(QStringView text);
    void Close();
    const QString& DefaultNs() const { return stack_.empty() ? empty_ : stack_.back().ns; }

    // Namespace of the member elements being written (the record's own in document
    // style; none in rpc style).
    const QString& MemberNs() const { return memberNs_; }
    void SetMemberNs(const QString& ns) { memberNs_ = ns; }
    // Members declared by cls (a base class) go in cls's namespace; returns the
    // namespace in force before, for SetMemberNs once they are written.
    QString EnterClassNs(const TXSClassInfo& cls);

    // One member or parameter element with its value.
    void Value(const char* name, const QString& v);
    void Value(const char* name, int32_t v);
    void Value(const char* name, int64_t v);
    void Value(const char* name, int16_t v);
    void Value(const char* name, uint8_t v);
    void Value(const char* name, bool v);
    void Value(const char* name, double v);
    void Value(const char* name, const QVariant& v);
    void Value(const char* name, const QByteArray& v);  // base64
    void Value(const char* name, const TXSDecimal& v);
    void Value(const char* name, const TXSDateTime& v);
    void Value(const char* name, const std::optional<TXSDecimal>& v);
    void Value(const char* name, const std::optional<TXSDateTime>& v);
    template <class T>
    void Value(const char* name, const TBox<T>& v) { Record(name, v.get(), QString(), &T::StaticXSClass()); }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void Value(const char* name, E v) { Enum(name, static_cast<int>(v), TXSEnumTraits<E>::Info()); }
    // An array member: itemName/itemNs empty take the registered ones.
    template <class T>
    void Array(const char* name, const std::vector<T>& items, const TXSArrayInfo& type,
               const QString& itemName = QString(), const QString& itemNs = QString())
    {
        const ArrayFrame f = BeginArray(name, type, static_cast<int>(items.size()), itemName, itemNs, ItemTypeOf<T>());
        for (const T& item : items) WriteItem(f, item);
        EndArray(f);
    }

    // A record (nil when r is null). contentNs empty takes the class's registered one.
    // An object of a class derived from the declared one carries its xsi:type.
    void Record(const char* name, const TRemotable* r, const QString& contentNs = QString(),
                const TXSClassInfo* declared = nullptr);
    void Enum(const char* name, int ordinal, const TXSEnumInfo& type);
    void Nil(const char* name);

private:
    struct Frame {
        QByteArray name;
        QString ns;
    };
    struct ArrayFrame {
        QByteArray itemName;
        QString itemNs;
        QString savedMemberNs;
    };
    template <class T>
    static const char* ItemTypeOf()
    {
        if constexpr (std::is_same_v<T, QString>) return "xsd:string";
        else if constexpr (std::is_same_v<T, int32_t>) return "xsd:int";
        else if constexpr (std::is_same_v<T, int64_t>) return "xsd:long";
        else if constexpr (std::is_same_v<T, bool>) return "xsd:boolean";
        else if constexpr (std::is_same_v<T, double>) return "xsd:double";
        else if constexpr (std::is_same_v<T, QVariant>) return "xsd:anyType";
        else return nullptr;  // records and enumerations name their own type
    }
    ArrayFrame BeginArray(const char* name, const TXSArrayInfo& type, int count, const QString& itemName,
                          const QString& itemNs, const char* xsdItemType);
    void EndArray(const ArrayFrame& f);
    template <class T>
    void WriteItem(const ArrayFrame& f, const T& item)
    {
        memberNs_ = f.itemNs;
        if constexpr (std::is_base_of_v<TRemotable, T>)
            Record(f.itemName.constData(), &item, f.itemNs);
        else
            Value(f.itemName.constData(), item);
    }
    void Simple(const char* name, const char* xsdType, QStringView text);
    void FinishStart();
    QString DeclarePrefix(const QString& uri);  // a prefix declared on the open element

    TSoapStyle style_;
    bool latin1_;
    QByteArray out_;
    std::vector<Frame> stack_;
    bool startOpen_ = false;
    QString memberNs_;
    int prefixSeq_ = 0;
    QString empty_;
};

// ---- reader ---------------------------------------------------------------------------

class TSoapReader {
public:
    explicit TSoapReader(_xmlDoc* doc) : doc_(doc) {}

    static _xmlNode* FirstElement(_xmlNode* parent);
    static _xmlNode* NextElement(_xmlNode* node);
    static const char* LocalName(_xmlNode* node);
    static bool IsNil(_xmlNode* node);
    static QString Text(_xmlNode* node);
    // The element an encoded reply refers to with href="#id", or node itself.
    _xmlNode* Deref(_xmlNode* node);

    // Each returns false (leaving out unchanged) when the element is marked nil or, for
    // an enumeration, holds a name the enumeration lacks.
    bool Read(_xmlNode* el, QString& out);
    bool Read(_xmlNode* el, int32_t& out);
    bool Read(_xmlNode* el, int64_t& out);
    bool Read(_xmlNode* el, int16_t& out);
    bool Read(_xmlNode* el, uint8_t& out);
    bool Read(_xmlNode* el, bool& out);
    bool Read(_xmlNode* el, double& out);
    bool Read(_xmlNode* el, QVariant& out);
    bool Read(_xmlNode* el, QByteArray& out);
    bool Read(_xmlNode* el, std::optional<TXSDecimal>& out);
    bool Read(_xmlNode* el, std::optional<TXSDateTime>& out);
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    bool Read(_xmlNode* el, E& out)
    {
        int i = -1;
        if (!ReadEnum(el, TXSEnumTraits<E>::Info(), i)) return false;
        out = static_cast<E>(i);
        return true;
    }
    template <class T, std::enable_if_t<std::is_base_of_v<TRemotable, T>, int> = 0>
    bool Read(_xmlNode* el, T& out)
    {
        el = Deref(el);
        if (IsNil(el)) return false;
        const Nesting nest(*this);
        out.SOAPRead(*this, el);
        return true;
    }
    template <class T>
    bool Read(_xmlNode* el, TBox<T>& out)
    {
        el = Deref(el);
        if (IsNil(el)) return false;
        const Nesting nest(*this);
        std::unique_ptr<TRemotable> made = CreateFor(el, T::StaticXSClass());
        made->SOAPRead(*this, el);
        out = TBox<T>(std::unique_ptr<T>(static_cast<T*>(made.release())));
        return true;
    }
    // Every child element is one item, in document order. A nil item is kept at its
    // type's empty value so that positions do not shift; an enumeration name the type
    // lacks is left out (and logged) rather than read as another member.
    template <class T>
    bool Read(_xmlNode* el, std::vector<T>& out)
    {
        el = Deref(el);
        if (IsNil(el)) return false;
        std::vector<T> items;
        // Sized first: records grow in place, never copied to a larger block.
        size_t count = 0;
        for (_xmlNode* c = FirstElement(el); c; c = NextElement(c)) ++count;
        items.reserve(count);
        for (_xmlNode* c = FirstElement(el); c; c = NextElement(c)) {
            items.emplace_back();
            const bool stored = Read(c, items.back());
            if constexpr (std::is_enum_v<T>) {
                if (!stored && !IsNil(Deref(c))) items.pop_back();
            }
        }
        out = std::move(items);
        return true;
    }

private:
    // Records nested deeper than this are refused: references (href) of an encoded
    // reply can point back at an enclosing record and would never end.
    static constexpr int kMaxNesting = 256;
    struct Nesting {
        explicit Nesting(TSoapReader& r);
        ~Nesting() { --r_.depth_; }
        TSoapReader& r_;
    };
    bool ReadEnum(_xmlNode* el, const TXSEnumInfo& type, int& out);
    // An object of base, or of the registered class derived from it that the element's
    // xsi:type names.
    std::unique_ptr<TRemotable> CreateFor(_xmlNode* el, const TXSClassInfo& base);
    [[noreturn]] void BadValue(_xmlNode* el, const char* type, const QString& text);

    _xmlDoc* doc_;
    QHash<QByteArray, _xmlNode*> ids_;
    bool idsIndexed_ = false;
    int depth_ = 0;
};

// Copies of request or reply texts that callers keep (integration logs) must not carry
// credentials: the text of every element with one of these local names (any prefix)
// becomes "***"; every other byte stays as it was.
QByteArray MaskSoapSecrets(const QByteArray& xml,
                           const QStringList& names = {QStringLiteral("Token"), QStringLiteral("SenhaCertificado"),
                                                       QStringLiteral("Senha"), QStringLiteral("senha")});
