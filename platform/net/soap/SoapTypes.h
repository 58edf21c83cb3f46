#pragma once
// Value types of the SOAP runtime: the decimal and date-time classes that keep their
// XML text, the value box that holds a record member, the remotable base class of every
// generated data record, and the descriptions (class, enumeration, array) that the type
// registry binds to XML names and namespaces.
//
// Records are values: copying one copies the whole tree below it, destroying one frees
// it, and an object is never held in two places, so there is nothing to free twice and
// nothing is left behind when a member is set again.
#include "platform/core/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class TSoapWriter;
class TSoapReader;
struct _xmlNode;

// ---- decimal and date-time ----------------------------------------------------------

// An xsd:decimal kept as its text ("752.6400000000" stays exactly that), so that no
// amount passes through a binary floating-point value on its way to or from the wire.
class TXSDecimal {
public:
    TXSDecimal() = default;
    // Raises EConvertError when text is not an XML Schema decimal ("-12.50", "0", ".5").
    explicit TXSDecimal(const QString& text) { SetDecimalString(text); }
    static TXSDecimal FromText(const QString& text) { return TXSDecimal(text); }
    const QString& DecimalString() const { return text_; }
    void SetDecimalString(const QString& text);
    static bool IsDecimalText(QStringView text);
    // Convenience for display or arithmetic that tolerates rounding.
    double AsDouble() const { return text_.toDouble(); }
    bool operator==(const TXSDecimal& o) const { return text_ == o.text_; }

private:
    QString text_ = QStringLiteral("0");
};

// An xsd:dateTime with the offset it was written with ("2024-05-01T10:30:00-03:00"
// reads back as that same instant and offset); a value without an offset stays so.
class TXSDateTime {
public:
    TXSDateTime() = default;
    // Raises EConvertError when text is not an XML Schema dateTime.
    static TXSDateTime FromXSText(const QString& text);
    // A local or UTC QDateTime; its offset from UTC is written with it.
    static TXSDateTime FromDateTime(const QDateTime& dt);
    // The clock reading of dt, whatever its zone, labelled UTC and written with its
    // milliseconds ("2024-03-01T14:05:00.000Z"): for peers that take the database's
    // local times as they are stored.
    static TXSDateTime LocalAsUtc(const QDateTime& dt);
    QDateTime AsDateTime() const { return value_; }
    bool HasOffset() const { return hasOffset_; }
    int OffsetSeconds() const { return value_.offsetFromUtc(); }
    QString NativeToXS() const;
    bool operator==(const TXSDateTime& o) const { return NativeToXS() == o.NativeToXS(); }

private:
    QDateTime value_;
    bool hasOffset_ = false;
    bool hasMs_ = false;
};

// Bytes that travel as base64 text (message bodies such as an uploaded XML file).
using StreamBody = QByteArray;

// ---- descriptions -------------------------------------------------------------------

class TRemotable;

// One record class: its C++ name, the class it derives from (nullptr for a direct
// descendant of TRemotable) and how to make an empty object of it.
struct TXSClassInfo {
    const char* Name;
    const TXSClassInfo* Base;
    std::unique_ptr<TRemotable> (*Create)();
    bool DerivesFrom(const TXSClassInfo& other) const;
};

// One enumeration: the wire names of its members in ordinal order.
struct TXSEnumInfo {
    const char* Name;
    const char* const* Members;
    int Count;
    int IndexOf(QStringView wireName) const;  // exact case; -1 when unknown
};

// One array type: its declared name and the XML name of its items' type.
struct TXSArrayInfo {
    const char* Name;
    const char* ItemTypeName;
};

// Every generated enumeration E specialises this with its description.
template <class E>
struct TXSEnumTraits;

// ---- the remotable base ---------------------------------------------------------------

// Base of every data record. A generated record writes and reads its own members in
// declaration order; the runtime supplies the element around them.
class TRemotable {
public:
    virtual ~TRemotable() = default;
    virtual const TXSClassInfo& XSClass() const = 0;
    virtual std::unique_ptr<TRemotable> Clone() const = 0;
    // Members of this class and its bases, bases first.
    virtual void SOAPWriteMembers(TSoapWriter& w) const = 0;
    // Reads every child element of el into the member of the same name; elements of
    // no member are skipped.
    void SOAPRead(TSoapReader& r, _xmlNode* el);

protected:
    TRemotable() = default;
    TRemotable(const TRemotable&) = default;
    TRemotable& operator=(const TRemotable&) = default;
    // One child element; false when no member of this class (or a base) has its name.
    virtual bool SOAPReadMember(TSoapReader& r, _xmlNode* child, const char* name) { return false; }
};

// Raised when an empty box is read through: the reply left out (or sent as nil) the
// object the caller reads, which is an error of the call, not of the program.
[[noreturn]] void RaiseEmptyBox();

// Holds one record member by value: empty (no object) or one object of T or of a
// class derived from T, copied deeply with its holder. Reading through an empty box
// (->, *) raises ESOAPError; test it first where an absent object is expected.
template <class T>
class TBox {
public:
    TBox() = default;
    TBox(std::nullptr_t) {}
    // A copy of value, of its own class: a derived record stays derived.
    template <class U, std::enable_if_t<std::is_base_of_v<T, std::decay_t<U>>, int> = 0>
    TBox(U&& value) : p_(std::make_unique<std::decay_t<U>>(std::forward<U>(value))) {}
    explicit TBox(std::unique_ptr<T> p) : p_(std::move(p)) {}
    TBox(const TBox& o) : p_(o.p_ ? CloneOf(*o.p_) : nullptr) {}
    TBox(TBox&&) noexcept = default;
    TBox& operator=(const TBox& o)
    {
        if (this != &o) p_ = o.p_ ? CloneOf(*o.p_) : nullptr;
        return *this;
    }
    TBox& operator=(TBox&&) noexcept = default;

    explicit operator bool() const { return p_ != nullptr; }
    T* get() { return p_.get(); }
    const T* get() const { return p_.get(); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T& operator*()
    {
        if (!p_) RaiseEmptyBox();
        return *p_;
    }
    const T& operator*() const
    {
        if (!p_) RaiseEmptyBox();
        return *p_;
    }
    void reset() { p_.reset(); }
    // The object, created empty when there is none yet.
    T& Ensure()
    {
        if (!p_) p_ = std::make_unique<T>();
        return *p_;
    }

private:
    static std::unique_ptr<T> CloneOf(const T& v)
    {
        if constexpr (std::is_base_of_v<TRemotable, T>)
            return std::unique_ptr<T>(static_cast<T*>(v.Clone().release()));
        else
            return std::make_unique<T>(v);
    }
    std::unique_ptr<T> p_;
};
