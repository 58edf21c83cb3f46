#pragma once
// Statement parameters and the SQL parameter parser.
//
// Parser rules: ":name" marks a parameter (case-insensitive; one parameter per name
// however often it appears), ":1" is a positional parameter named "1", ":"quoted name""
// a quoted one; "::" is a literal colon; nothing inside '...' literals, "quoted
// identifiers", -- line comments or /* */ comments is a parameter; a colon not
// followed by a name character (":=") stays as it is.
#include "platform/core/Variant.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Driver.h"
#include <QtCore/QHash>
#include <QtCore/QString>
#include <memory>
#include <vector>

class TField;

struct TParsedSQL {
    QStringList Names;            // unique, in order of first appearance (first spelling kept)
    std::vector<int> Placeholders; // each marker in order -> index in Names
    QString ServerSQL;            // "::" -> ":", markers kept as ":NAME"
    QString PositionalSQL;        // markers replaced by "?"
    std::vector<std::pair<int, int>> Spans; // each marker's start and length in the text parsed
};
TParsedSQL ParseSQL(const QString& sql);

class TParam {
public:
    TParam() = default;
    explicit TParam(const QString& name, TFieldType type = ftUnknown, TParamType paramType = ptInput)
        : name_(name), dataType_(type), paramType_(paramType) {}

    const QString& Name() const { return name_; }
    void Name(const QString& n) { name_ = n; }
    TFieldType DataType() const { return dataType_; }
    void DataType(TFieldType t) { dataType_ = t; }
    TParamType ParamType() const { return paramType_; }
    void ParamType(TParamType t) { paramType_ = t; }
    // True once a value (NULL included) was given.
    bool Bound() const { return bound_; }
    void Bound(bool b) { bound_ = b; }
    bool IsNull() const { return value_.IsNullOrEmpty(); }

    Variant Value() const { return value_; }
    void Value(const Variant& v);        // sets DataType from the value while it is ftUnknown
    QString AsString() const { return value_.ToString(); }
    void AsString(const QString& v) { Set(v, ftString); }
    // A null reads as zero (false, date 0), as the original's parameters read it.
    double AsFloat() const { return IsNull() ? 0.0 : value_.ToDouble(); }
    void AsFloat(double v) { Set(v, ftFloat); }
    int AsInteger() const { return IsNull() ? 0 : value_.ToInt(); }
    void AsInteger(int v) { Set(v, ftInteger); }
    int64_t AsLargeInt() const { return IsNull() ? 0 : value_.ToInt64(); }
    void AsLargeInt(int64_t v) { Set(Variant(static_cast<long long>(v)), ftLargeint); }
    TDateTime AsDateTime() const { return IsNull() ? TDateTime() : value_.ToDateTime(); }
    void AsDateTime(TDateTime v) { Set(v, ftDateTime); }
    TDateTime AsDate() const { return value_.ToDateTime().DatePart(); }
    void AsDate(TDateTime v) { Set(v.DatePart(), ftDate); }
    Currency AsCurrency() const { return IsNull() ? Currency() : value_.ToCurrency(); }
    void AsCurrency(Currency v) { Set(v, ftCurrency); }
    void AsCurrency(double v) { Set(Currency::FromDouble(v), ftCurrency); }
    bool AsBoolean() const { return !IsNull() && value_.ToBool(); }
    void AsBoolean(bool v) { Set(v, ftBoolean); }
    QString AsMemo() const { return value_.ToString(); }
    void AsMemo(const QString& v) { Set(v, ftMemo); }
    QByteArray AsBlob() const { return value_.ToBytes(); }
    void AsBlob(const QByteArray& v) { Set(Variant::Blob(v), ftBlob); }
    // A list of values for "IN (:NAME)": at bind time the marker becomes one bound
    // parameter per value (":NAME_1, :NAME_2..."), so no value enters the SQL text; an
    // empty list becomes NULL and matches no row. More values than one Oracle list takes
    // (MaxListValues) raise EDatabaseError when the statement is built.
    static constexpr int MaxListValues = 1000;
    void AsList(const std::vector<Variant>& values, TFieldType type = ftUnknown);
    bool IsList() const { return isList_; }
    const std::vector<Variant>& ListValues() const { return list_; }
    // Typed NULL: keeps DataType, marks the parameter bound.
    void Clear();
    void Assign(const TParam& other);
    void AssignField(const TField& field);   // value and type of a field
    void AssignFieldValue(const TField& field, const Variant& value);

    TBoundValue ToBoundValue() const;
    // The same under another spelling of the name (the one the statement's text uses).
    TBoundValue ToBoundValue(const QString& name) const;

private:
    void Set(const Variant& v, TFieldType t);
    QString name_;
    TFieldType dataType_ = ftUnknown;
    TParamType paramType_ = ptInput;
    Variant value_;
    bool bound_ = false;
    bool isList_ = false;
    std::vector<Variant> list_;
};



class TParams {
public:
    TParams() = default;
    TParams(const TParams& o);
    TParams& operator=(const TParams& o);

    int Count() const { return static_cast<int>(items_.size()); }
    TParam& operator[](int i);               // EListError when out of range
    const TParam& operator[](int i) const;
    TParam& Items(int i) { return (*this)[i]; }
    // EDatabaseError "Parameter 'X' not found".
    TParam& ParamByName(const QString& name);
    const TParam& ParamByName(const QString& name) const;
    TParam* FindParam(const QString& name);  // nullptr when absent
    const TParam* FindParam(const QString& name) const;
    bool Contains(const QString& name) const { return FindParam(name) != nullptr; }
    TParam& CreateParam(TFieldType type, const QString& name, TParamType paramType = ptInput);
    TParam& Add(const QString& name) { return CreateParam(ftUnknown, name); }
    void Clear()
    {
        items_.clear();
        index_.clear();
        exact_.clear();
    }
    // Copies values and types of same-named parameters from another list.
    void AssignValues(const TParams& other);
    // Rebuilds the list from parsed names, keeping the values of same-named parameters.
    void Rebuild(const QStringList& names);

private:
    void Reindex();
    std::vector<std::unique_ptr<TParam>> items_;
    QHash<QString, int> index_;   // case-folded name -> first position
    // The same position by the name as it is spelled: a statement run once per line of a
    // file looks its parameters up by the names it was written with, and folding the
    // case of each name on every look-up was most of the cost of binding.
    QHash<QString, int> exact_;
};

// The statement text with every list parameter's markers spelled out, one marker per
// value (see TParam::AsList), and the bound values of those markers. Texts without
// list parameters come back as they are. EDatabaseError for a list too long, or when
// an item's marker name is taken by another parameter.
struct TListExpansion {
    QString SQL;
    std::vector<TBoundValue> Items;  // Name "NAME_i", ListName "NAME"
};
TListExpansion ExpandListParams(const QString& sql, const TParams& params);
