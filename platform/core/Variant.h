#pragma once
// Variant: the value type of fields, parameters and look-ups. It knows Empty
// (unassigned) from Null (the database's NULL), and converts between kinds the way
// the original run-time did: Null to a number raises, Null to a string gives "".
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <variant>

enum TVarType : uint16_t {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varBoolean = 0x000B,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varString = 0x0100,
    varUString = 0x0102,
    varBlob = 0x0FFF, // a byte string (BLOB contents); not a Delphi code, kept apart from text
};

struct NullValue {
    friend constexpr bool operator==(NullValue, NullValue) { return true; }
};
inline constexpr NullValue Null{};

class Variant {
public:
    Variant() = default;                                   // Empty
    Variant(NullValue) : v_(NullValue{}) {}
    Variant(bool b) : v_(b) {}
    Variant(int i) : v_(static_cast<int64_t>(i)), type_(varInteger) {}
    Variant(long i) : v_(static_cast<int64_t>(i)), type_(varInt64) {}
    Variant(long long i) : v_(static_cast<int64_t>(i)), type_(varInt64) {}
    Variant(unsigned i) : v_(static_cast<int64_t>(i)), type_(varInt64) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(TDateTime d) : v_(d) {}
    Variant(const QString& s) : v_(s) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}
    Variant(const QByteArray& b) : v_(b) {}

    static Variant Blob(const QByteArray& b) { return Variant(b); }

    TVarType VarType() const;
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsNull() const { return std::holds_alternative<NullValue>(v_); }
    // Empty or Null.
    bool IsNullOrEmpty() const { return IsEmpty() || IsNull(); }
    bool IsNumeric() const;
    bool IsString() const { return std::holds_alternative<QString>(v_); }

    // Conversions. Null/Empty to a number, bool or date raises EConvertError
    // ("Could not convert variant of type (Null) into type (Double)"); a string that is
    // not a number raises EConvertError too. Null/Empty to string is "".
    QString ToString() const;
    double ToDouble() const;
    int64_t ToInt64() const;
    int ToInt() const { return static_cast<int>(ToInt64()); }
    bool ToBool() const;
    TDateTime ToDateTime() const;
    Currency ToCurrency() const;
    QByteArray ToBytes() const;

    // Equality as the original '=' on variants: numbers compare by value across kinds,
    // strings exactly, Null equals only Null.
    friend bool operator==(const Variant& a, const Variant& b);
    friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }

    // Raw access for drivers and formatting.
    using Storage = std::variant<std::monostate, NullValue, bool, int64_t, double, Currency, TDateTime, QString, QByteArray>;
    const Storage& Raw() const { return v_; }

private:
    Storage v_;
    TVarType type_ = varInteger; // which integer kind an int64_t came from
};

// Delphi helpers.
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }
inline bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
inline TVarType VarType(const Variant& v) { return v.VarType(); }
inline Variant VarToVariant(const Variant& v) { return v; }
QString VarToStr(const Variant& v);            // Null/Empty -> ""
// A number read where a null may come (an optional setting, a column a row leaves empty):
// Null/Empty give `def`, anything else converts as ToDouble/ToInt64 do.
inline double VarToFloatDef(const Variant& v, double def = 0) { return v.IsNullOrEmpty() ? def : v.ToDouble(); }
inline int64_t VarToIntDef(const Variant& v, int64_t def = 0) { return v.IsNullOrEmpty() ? def : v.ToInt64(); }
QString VarTypeName(TVarType t);               // "Null", "Double", "String"...
