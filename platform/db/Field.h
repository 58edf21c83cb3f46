#pragma once
// The field family. A field reads and writes one column of its dataset's current
// record; its class tells the column's kind (TStringField, TFloatField...) as the
// screens test it with ClassName()/InheritsFrom().
#include "platform/core/Variant.h"
#include "platform/db/DbTypes.h"
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TField;

using TFieldNotifyEvent = std::function<void(TField* Sender)>;
using TFieldGetTextEvent = std::function<void(TField* Sender, QString& Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(TField* Sender, const QString& Text)>;

class TField {
public:
    TField(TFieldType type, const QString& name, int size = 0);
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    virtual const char* ClassName() const { return "TField"; }
    virtual bool InheritsFrom(const QString& className) const;

    // Identity.
    QString FieldName() const { return name_; }
    void FieldName(const QString& n); // a control that kept its field looks it up again
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return kind_; }
    void FieldKind(TFieldKind k) { kind_ = k; }
    bool Calculated() const { return kind_ == fkCalculated || kind_ == fkInternalCalc; }
    bool Lookup() const { return kind_ == fkLookup; }
    int Size() const { return size_; }
    void Size(int s) { size_ = s; }
    int Precision() const { return precision_; }
    void Precision(int p) { precision_ = p; }
    int Index() const;               // position in the dataset's Fields, -1 when not bound
    int FieldNo() const { return Index() + 1; }
    TDataSet* DataSet() const { return dataSet_; }
    bool IsBlob() const;
    bool IsNumeric() const;

    // Values of the current record. Reading works in every state of an open dataset
    // (after Eof the last row); writing needs edit or insert state.
    bool IsNull() const;
    Variant Value() const;
    void Value(const Variant& v);
    QString AsString() const;
    void AsString(const QString& v);
    double AsFloat() const;
    void AsFloat(double v);
    int AsInteger() const;
    void AsInteger(int v);
    int64_t AsLargeInt() const;
    void AsLargeInt(int64_t v);
    TDateTime AsDateTime() const;
    void AsDateTime(TDateTime v);
    Currency AsCurrency() const;
    void AsCurrency(Currency v);
    void AsCurrency(double v) { AsCurrency(Currency::FromDouble(v)); }
    bool AsBoolean() const;
    void AsBoolean(bool v);
    QByteArray AsBytes() const;
    void AsBytes(const QByteArray& v);
    Variant AsVariant() const { return Value(); }
    void AsVariant(const Variant& v) { Value(v); }
    void Clear() { Value(Null); }
    // Value before the changes of the current edit (cached updates: before the first change).
    Variant OldValue() const;
    Variant NewValue() const { return Value(); }
    void NewValue(const Variant& v) { Value(v); }
    // BLOB/memo fields: set once the value was written in this edit.
    bool Modified() const;

    // Text forms. Text: the edit text; DisplayText: the shown text (OnGetText,
    // DisplayFormat, EditMask). Text(v) goes through OnSetText, else parses v.
    QString Text() const;
    void Text(const QString& v);
    QString DisplayText() const;

    // Presentation and rules.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void DisplayLabel(const QString& s) { displayLabel_ = s; }
    int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : DefaultDisplayWidth(); }
    void DisplayWidth(int w) { displayWidth_ = w; }
    QString DisplayFormat() const { return displayFormat_; }
    // A new format on an open dataset redraws the controls that show the field.
    void DisplayFormat(const QString& f);
    QString EditFormat() const { return editFormat_; }
    void EditFormat(const QString& f) { editFormat_ = f; }
    QString EditMask() const { return editMask_; }
    void EditMask(const QString& m) { editMask_ = m; }
    bool Required() const { return required_; }
    void Required(bool r) { required_ = r; }
    bool ReadOnly() const { return readOnly_; }
    void ReadOnly(bool r) { readOnly_ = r; }
    bool Visible() const { return visible_; }
    void Visible(bool v) { visible_ = v; }
    int Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void Alignment(int a) { alignment_ = a; }
    TProviderFlags ProviderFlags() const { return providerFlags_; }
    void ProviderFlags(TProviderFlags f) { providerFlags_ = f; }
    int Tag = 0;
    // Where the field's value comes from, as the designer wrote it; converters read it
    // as a hint of how to carry the value ("Integer" for a Boolean kept as 0 or 1).
    QString Origin() const { return origin_; }
    void Origin(const QString& o) { origin_ = o; }

    // Lookup fields: the value of LookupResultField in the LookupDataSet row whose
    // LookupKeyFields equal this dataset's KeyFields.
    TDataSet* LookupDataSet() const { return lookupDataSet_; }
    void LookupDataSet(TDataSet* ds) { lookupDataSet_ = ds; }
    QString KeyFields() const { return keyFields_; }
    void KeyFields(const QString& s) { keyFields_ = s; }
    QString LookupKeyFields() const { return lookupKeyFields_; }
    void LookupKeyFields(const QString& s) { lookupKeyFields_ = s; }
    QString LookupResultField() const { return lookupResultField_; }
    void LookupResultField(const QString& s) { lookupResultField_ = s; }

    // Events.
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;
    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;

    void FocusControl();
    // Where the value sits in a record of the dataset (-1 when not bound); for the
    // dataset layer itself.
    int ValueSlot() const { return slot_; }

    // Converts a value to this field's own kind (EConvertError when it cannot).
    virtual Variant Convert(const Variant& v) const;

protected:
    virtual QString FormatDisplay(const Variant& v, bool displayText) const;
    virtual int DefaultDisplayWidth() const { return size_ > 0 ? size_ : 10; }

private:
    friend class TDataSet;
    friend struct TDataSetPrivate;
    friend class TFields;
    TDataSet* dataSet_ = nullptr;
    int slot_ = -1;            // index of the value in the record
    bool persistent_ = false;  // declared by the owner, kept across Close
    QString name_;
    TFieldType dataType_;
    TFieldKind kind_ = fkData;
    int size_ = 0;
    int precision_ = 0;
    QString displayLabel_;
    int displayWidth_ = 0;
    QString displayFormat_;
    QString editFormat_;
    QString editMask_;
    QString origin_;
    bool required_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    int alignment_ = 0;
    TProviderFlags providerFlags_{pfInUpdate, pfInWhere};
    TDataSet* lookupDataSet_ = nullptr;
    QString keyFields_;
    QString lookupKeyFields_;
    QString lookupResultField_;
};

#define NF_FIELD_CLASS(Cls, Base)                                                          \
    class Cls : public Base {                                                              \
    public:                                                                                \
        using Base::Base;                                                                  \
        const char* ClassName() const override { return #Cls; }                            \
        bool InheritsFrom(const QString& n) const override { return n == QLatin1String(#Cls) || Base::InheritsFrom(n); } \
    };

class TStringField : public TField {
public:
    explicit TStringField(const QString& name, int size = 0, TFieldType t = ftString) : TField(t, name, size) {}
    const char* ClassName() const override { return "TStringField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TStringField") || TField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
};
class TNumericField : public TField {
public:
    TNumericField(TFieldType t, const QString& name, int size = 0) : TField(t, name, size) { Alignment(1); }
    const char* ClassName() const override { return "TNumericField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TNumericField") || TField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
protected:
    QString FormatDisplay(const Variant& v, bool displayText) const override;
};
class TIntegerField : public TNumericField {
public:
    explicit TIntegerField(const QString& name, TFieldType t = ftInteger) : TNumericField(t, name) {}
    const char* ClassName() const override { return "TIntegerField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TIntegerField") || TNumericField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
};
NF_FIELD_CLASS(TSmallintField, TIntegerField)
NF_FIELD_CLASS(TWordField, TIntegerField)
NF_FIELD_CLASS(TAutoIncField, TIntegerField)
NF_FIELD_CLASS(TLargeintField, TIntegerField)
class TFloatField : public TNumericField {
public:
    explicit TFloatField(const QString& name, TFieldType t = ftFloat) : TNumericField(t, name) {}
    const char* ClassName() const override { return "TFloatField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TFloatField") || TNumericField::InheritsFrom(n); }
};
NF_FIELD_CLASS(TCurrencyField, TFloatField)
class TBCDField : public TNumericField {
public:
    explicit TBCDField(const QString& name, TFieldType t = ftBCD) : TNumericField(t, name) {}
    const char* ClassName() const override { return "TBCDField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TBCDField") || TNumericField::InheritsFrom(n); }
};
NF_FIELD_CLASS(TFMTBCDField, TBCDField)
class TBooleanField : public TField {
public:
    explicit TBooleanField(const QString& name) : TField(ftBoolean, name) {}
    const char* ClassName() const override { return "TBooleanField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TBooleanField") || TField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
};
class TDateTimeField : public TField {
public:
    explicit TDateTimeField(const QString& name, TFieldType t = ftDateTime) : TField(t, name) {}
    const char* ClassName() const override { return "TDateTimeField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TDateTimeField") || TField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
protected:
    QString FormatDisplay(const Variant& v, bool displayText) const override;
    int DefaultDisplayWidth() const override { return 18; }
};
NF_FIELD_CLASS(TDateField, TDateTimeField)
NF_FIELD_CLASS(TTimeField, TDateTimeField)
NF_FIELD_CLASS(TSQLTimeStampField, TDateTimeField)
class TBlobField : public TField {
public:
    explicit TBlobField(const QString& name, TFieldType t = ftBlob) : TField(t, name) {}
    const char* ClassName() const override { return "TBlobField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TBlobField") || TField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
    void LoadFromFile(const QString& path);   // EDatabaseError when unreadable
    void SaveToFile(const QString& path) const;
};
class TMemoField : public TBlobField {
public:
    explicit TMemoField(const QString& name, TFieldType t = ftMemo) : TBlobField(name, t) {}
    const char* ClassName() const override { return "TMemoField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TMemoField") || TBlobField::InheritsFrom(n); }
    Variant Convert(const Variant& v) const override;
};
NF_FIELD_CLASS(TWideMemoField, TMemoField)
NF_FIELD_CLASS(TGraphicField, TBlobField)
NF_FIELD_CLASS(TWideStringField, TStringField)
#undef NF_FIELD_CLASS

// A nested-dataset field: its rows are those of the dataset it stands for (the detail
// table the program keeps beside the record); the field holds no value of its own.
class TDataSetField : public TField {
public:
    explicit TDataSetField(const QString& name, TFieldType t = ftDataSet) : TField(t, name) {}
    const char* ClassName() const override { return "TDataSetField"; }
    bool InheritsFrom(const QString& n) const override { return n == QLatin1String("TDataSetField") || TField::InheritsFrom(n); }
    TDataSet* NestedDataSet() const { return nested_; }
    void NestedDataSet(TDataSet* ds) { nested_ = ds; }

private:
    TDataSet* nested_ = nullptr;
};

// Makes the field class that stands for a column type (TStringField for ftString...).
std::unique_ptr<TField> CreateFieldForType(TFieldType type, const QString& name, int size = 0);

// The ordered fields of a dataset.
class TFields {
public:
    explicit TFields(TDataSet& owner);
    int Count() const { return static_cast<int>(list_.size()); }
    TField& operator[](int i) const;          // EListError when out of range
    TField& Fields(int i) const { return (*this)[i]; }
    TField* FindField(const QString& name) const; // first of same-named, case-insensitive
    TField& FieldByName(const QString& name) const;
    int IndexOf(const TField* f) const;
    std::vector<TField*>::const_iterator begin() const { return list_.begin(); }
    std::vector<TField*>::const_iterator end() const { return list_.end(); }

    // What FindField answers changes only with the list or a field's name: a control
    // keeps the field it found while both stay as they were.
    struct Versao {
        quint64 lista = 0, nomes = 0;
        bool operator==(const Versao&) const = default;
    };
    Versao VersaoAtual() const;

private:
    friend class TDataSet;
    void Mudou();
    TDataSet& owner_;
    std::vector<TField*> list_;
    quint64 versao_;
};

// Column definitions of a memory table (or of an opened query).
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftString;
    int Size = 0;
    bool Required = false;
    int Precision = 0;
};
class TFieldDefs {
public:
    void Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    TFieldDef& AddFieldDef() { defs_.emplace_back(); return defs_.back(); }
    void Clear() { defs_.clear(); }
    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& operator[](int i) const;
    TFieldDef& operator[](int i);
    int IndexOf(const QString& name) const;
    const std::vector<TFieldDef>& Items() const { return defs_; }

private:
    std::vector<TFieldDef> defs_;
};
