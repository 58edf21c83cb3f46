/*
 * Works out the kind of a Variant, converts it to text, numbers, dates or bytes, and compares two
 * of them. The conversions switch on the position of the alternative held in Storage, and a kind
 * without a rule ends in CannotConvert. Equality is built on these conversions: it picks a common
 * kind for both sides and takes an EConvertError as "not equal". Nothing here changes the stored
 * value.
 */
#include "platform/core/Variant.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <cmath>

namespace {
[[noreturn]] void CannotConvert(TVarType from, const char* to)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(VarTypeName(from), QString::fromLatin1(to)));
}
}

QString VarTypeName(TVarType t)
{
    switch (t) {
    case varEmpty: return QStringLiteral("Empty");
    case varNull: return QStringLiteral("Null");
    case varSmallint: return QStringLiteral("Smallint");
    case varInteger: return QStringLiteral("Integer");
    case varSingle: return QStringLiteral("Single");
    case varDouble: return QStringLiteral("Double");
    case varCurrency: return QStringLiteral("Currency");
    case varDate: return QStringLiteral("Date");
    case varOleStr: return QStringLiteral("OleStr");
    case varBoolean: return QStringLiteral("Boolean");
    case varShortInt: return QStringLiteral("ShortInt");
    case varByte: return QStringLiteral("Byte");
    case varWord: return QStringLiteral("Word");
    case varLongWord: return QStringLiteral("LongWord");
    case varInt64: return QStringLiteral("Int64");
    case varString: return QStringLiteral("String");
    case varUString: return QStringLiteral("UnicodeString");
    case varBlob: return QStringLiteral("Blob");
    }
    return QStringLiteral("Unknown");
}

TVarType Variant::VarType() const
{
    // The case numbers are positions in Storage, here and in the conversions below, so a kind
    // added or moved there shifts them all. Integers share one alternative, and type_ tells which
    // constructor they came from: Variant(5) is varInteger, Variant(5u) is varInt64.
    switch (v_.index()) {
    case 0: return varEmpty;
    case 1: return varNull;
    case 2: return varBoolean;
    case 3: return type_;
    case 4: return varDouble;
    case 5: return varCurrency;
    case 6: return varDate;
    case 7: return varUString;
    case 8: return varBlob;
    }
    return varEmpty;
}

bool Variant::IsNumeric() const
{
    return std::holds_alternative<int64_t>(v_) || std::holds_alternative<double>(v_) ||
           std::holds_alternative<Currency>(v_);
}

QString Variant::ToString() const
{
    struct V {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(NullValue) const { return {}; }
        QString operator()(bool b) const { return b ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(int64_t i) const { return QString::number(i); }
        QString operator()(double d) const { return FloatToStr(d); }
        QString operator()(Currency c) const { return FloatToStr(c.ToDouble()); }
        QString operator()(TDateTime d) const { return DateTimeToStr(d); }
        QString operator()(const QString& s) const { return s; }
        // Latin-1 maps each byte to one character, so no byte is lost or merged, whatever the
        // contents.
        QString operator()(const QByteArray& b) const { return QString::fromLatin1(b); }
    };
    return std::visit(V{}, v_);
}

double Variant::ToDouble() const
{
    switch (v_.index()) {
    // True counts as -1 in numbers, here and in ToInt64, so it equals neither 1 nor the result of
    // a C++ bool cast.
    case 2: return std::get<bool>(v_) ? -1.0 : 0.0;
    case 3: return static_cast<double>(std::get<int64_t>(v_));
    case 4: return std::get<double>(v_);
    case 5: return std::get<Currency>(v_).ToDouble();
    case 6: return std::get<TDateTime>(v_).value;
    case 7: return StrToFloat(std::get<QString>(v_).trimmed());
    default: CannotConvert(VarType(), "Double");
    }
}

int64_t Variant::ToInt64() const
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    switch (v_.index()) {
    case 2: return std::get<bool>(v_) ? -1 : 0;
    case 3: return std::get<int64_t>(v_);
    case 4: return static_cast<int64_t>(std::nearbyint(std::get<double>(v_))); // banker's, as the run-time
    case 5: return static_cast<int64_t>(std::nearbyint(std::get<Currency>(v_).ToDouble()));
    case 6: return static_cast<int64_t>(std::nearbyint(std::get<TDateTime>(v_).value));
    case 7: {
        const QString s = std::get<QString>(v_).trimmed();
        bool ok = false;
        // Whole numbers are read as integers first, because a double cannot hold each of them:
        // 9007199254740993 would come back as 9007199254740992. Only text that is not a plain
        // integer, such as "2.5", takes the detour through StrToFloat.
        const qlonglong i = s.toLongLong(&ok);
        if (ok) return i;
        return static_cast<int64_t>(std::nearbyint(StrToFloat(s)));
    }
    default: CannotConvert(VarType(), "Int64");
    }
}

bool Variant::ToBool() const
{
    // A date has no rule here and raises like Null, Empty and a blob. Text may be true or false in
    // either case, or a number, where "0" is false and "-1" is true.
    switch (v_.index()) {
    case 2: return std::get<bool>(v_);
    case 3: return std::get<int64_t>(v_) != 0;
    case 4: return std::get<double>(v_) != 0.0;
    case 5: return std::get<Currency>(v_).Raw() != 0;
    case 7: {
        const QString s = std::get<QString>(v_).trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        return StrToFloat(s) != 0.0;
    }
    default: CannotConvert(VarType(), "Boolean");
    }
}

TDateTime Variant::ToDateTime() const
{
    switch (v_.index()) {
    case 3: return TDateTime(static_cast<double>(std::get<int64_t>(v_)));
    case 4: return TDateTime(std::get<double>(v_));
    case 5: return TDateTime(std::get<Currency>(v_).ToDouble());
    case 6: return std::get<TDateTime>(v_);
    case 7: return StrToDateTime(std::get<QString>(v_).trimmed());
    default: CannotConvert(VarType(), "Date");
    }
}

Currency Variant::ToCurrency() const
{
    if (std::holds_alternative<Currency>(v_)) return std::get<Currency>(v_);
    return Currency::FromDouble(ToDouble());
}

QByteArray Variant::ToBytes() const
{
    if (std::holds_alternative<QByteArray>(v_)) return std::get<QByteArray>(v_);
    // Null and Empty give no bytes. Other kinds than a blob give their text in UTF-8, so the
    // number 12 becomes the two bytes "12".
    if (IsNullOrEmpty()) return {};
    return ToString().toUtf8();
}

bool operator==(const Variant& a, const Variant& b)
{
    // The order of these tests matters. Null and Empty are settled first because the conversions
    // below would raise on them; Null and Empty are not equal to each other.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
    if (a.IsNumeric() && b.IsNumeric()) return a.ToDouble() == b.ToDouble();
    if (a.IsString() && b.IsString()) return std::get<QString>(a.Raw()) == std::get<QString>(b.Raw());
    // A date against a number or text is compared as a date. A kind that cannot become one, such
    // as a boolean, makes the two unequal instead of raising.
    if (a.VarType() == varDate || b.VarType() == varDate) {
        try { return a.ToDateTime() == b.ToDateTime(); } catch (const EConvertError&) { return false; }
    }
    if ((a.IsNumeric() && b.IsString()) || (a.IsString() && b.IsNumeric())) {
        try { return a.ToDouble() == b.ToDouble(); } catch (const EConvertError&) { return false; }
    }
    if (a.VarType() == varBoolean || b.VarType() == varBoolean) {
        // Here the other side is reduced to a boolean: 5 equals True because it is not zero, while
        // the text "yes" does not convert and so is unequal.
        try { return a.ToBool() == b.ToBool(); } catch (const EConvertError&) { return false; }
    }
    return a.ToBytes() == b.ToBytes();
}

QString VarToStr(const Variant& v)
{
    return v.ToString();
}
