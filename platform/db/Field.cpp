#include "platform/db/Field.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include <atomic>
#include "platform/db/DataSetPrivate.h"
#include <QtCore/QFile>
#include <cmath>

namespace {

bool IsNullish(const Variant& v) { return v.IsNullOrEmpty(); }

double ToFloat(const Variant& v)
{
    if (IsNullish(v))
        return 0.0;
    if (v.IsString())
        return StrToFloat(v.ToString().trimmed());
    if (std::holds_alternative<TDateTime>(v.Raw()))
        return std::get<TDateTime>(v.Raw()).Days();
    if (std::holds_alternative<bool>(v.Raw()))
        return std::get<bool>(v.Raw()) ? 1.0 : 0.0;
    return v.ToDouble();
}

int64_t ToInt(const Variant& v)
{
    if (IsNullish(v))
        return 0;
    if (v.IsString())
        return StrToInt64(v.ToString().trimmed());
    if (std::holds_alternative<int64_t>(v.Raw()))
        return std::get<int64_t>(v.Raw());
    if (std::holds_alternative<bool>(v.Raw()))
        return std::get<bool>(v.Raw()) ? 1 : 0;
    // Banker's rounding, as the run-time's Round.
    return static_cast<int64_t>(std::nearbyint(ToFloat(v)));
}

TDateTime ToDate(const Variant& v)
{
    if (IsNullish(v))
        return TDateTime(0.0);
    if (std::holds_alternative<TDateTime>(v.Raw()))
        return std::get<TDateTime>(v.Raw());
    if (v.IsString())
        return StrToDateTime(v.ToString().trimmed());
    return TDateTime(ToFloat(v));
}

bool ToBool(const Variant& v)
{
    if (IsNullish(v))
        return false;
    if (std::holds_alternative<bool>(v.Raw()))
        return std::get<bool>(v.Raw());
    if (v.IsString()) {
        const QString s = v.ToString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1")
            || s.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0") || s.isEmpty())
            return false;
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
    }
    return ToFloat(v) != 0.0;
}

QString PlainText(const Variant& v)
{
    if (IsNullish(v))
        return QString();
    if (std::holds_alternative<double>(v.Raw()))
        return FloatToStr(std::get<double>(v.Raw()));
    if (std::holds_alternative<Currency>(v.Raw()))
        return FloatToStr(std::get<Currency>(v.Raw()).ToDouble());
    if (std::holds_alternative<TDateTime>(v.Raw()))
        return DateTimeToStr(std::get<TDateTime>(v.Raw()));
    if (std::holds_alternative<bool>(v.Raw()))
        return std::get<bool>(v.Raw()) ? QStringLiteral("True") : QStringLiteral("False");
    if (std::holds_alternative<QByteArray>(v.Raw()))
        return QString::fromUtf8(std::get<QByteArray>(v.Raw()));
    return v.ToString();
}

} // namespace

// ---- TField

TField::TField(TFieldType type, const QString& name, int size) : name_(name), dataType_(type), size_(size) {}
TField::~TField() = default;

bool TField::InheritsFrom(const QString& className) const
{
    return className == QLatin1String("TField") || className == QLatin1String(ClassName());
}

int TField::Index() const { return dataSet_ ? dataSet_->Fields.IndexOf(this) : -1; }

bool TField::IsBlob() const
{
    switch (dataType_) {
    case ftBlob: case ftMemo: case ftGraphic: case ftFmtMemo: case ftOraBlob: case ftOraClob: case ftWideMemo:
        return true;
    default:
        return false;
    }
}

bool TField::IsNumeric() const
{
    switch (dataType_) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftAutoInc:
    case ftLargeint: case ftFMTBcd:
        return true;
    default:
        return false;
    }
}

Variant TField::Value() const
{
    if (!dataSet_ || slot_ < 0) {
        if (dataSet_)
            dataSet_->CheckActive();
        return Variant(Null);
    }
    const auto* buf = dataSet_->d->ActiveBuffer();
    if (!buf)
        return Variant(Null);
    const Variant& v = (*buf)[slot_];
    return v.IsEmpty() ? Variant(Null) : v;
}

bool TField::IsNull() const { return Value().IsNullOrEmpty(); }

void TField::Value(const Variant& v)
{
    if (!dataSet_)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(name_));
    dataSet_->CheckActive();
    TDataSetPrivate& d = *dataSet_->d;
    const bool calcWrite = d.state == dsCalcFields && kind_ != fkData;
    if (!calcWrite && d.state != dsEdit && d.state != dsInsert)
        dataSet_->DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (readOnly_ && !calcWrite)
        dataSet_->DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(DisplayLabel()));
    TValues* buf = d.WritableBuffer();
    if (!buf || slot_ < 0)
        dataSet_->DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(DisplayLabel()));
    const Variant converted = (v.IsNullOrEmpty()) ? Variant(Null) : Convert(v);
    if (calcWrite) {
        (*buf)[slot_] = converted;
        return;
    }
    Variant previous = (*buf)[slot_];
    (*buf)[slot_] = converted;
    if (OnValidate) {
        try {
            OnValidate(this);
        } catch (...) {
            (*buf)[slot_] = previous;
            throw;
        }
    }
    d.modified = true;
    if (slot_ < static_cast<int>(d.blobModified.size()))
        d.blobModified[slot_] = true;
    if (OnChange)
        OnChange(this);
    if (d.hasCalc && (d.state == dsEdit || d.state == dsInsert))
        d.Recalc(*buf);
    d.Notify(1 /* record changed */, this);
}

QString TField::AsString() const { return FormatDisplay(Value(), false); }
void TField::AsString(const QString& v) { Value(Variant(v)); }
double TField::AsFloat() const { return ToFloat(Value()); }
void TField::AsFloat(double v) { Value(Variant(v)); }
int TField::AsInteger() const { return static_cast<int>(ToInt(Value())); }
void TField::AsInteger(int v) { Value(Variant(v)); }
int64_t TField::AsLargeInt() const { return ToInt(Value()); }
void TField::AsLargeInt(int64_t v) { Value(Variant(static_cast<long long>(v))); }
TDateTime TField::AsDateTime() const { return ToDate(Value()); }
void TField::AsDateTime(TDateTime v) { Value(Variant(v)); }
Currency TField::AsCurrency() const
{
    const Variant v = Value();
    if (std::holds_alternative<Currency>(v.Raw()))
        return std::get<Currency>(v.Raw());
    return Currency::FromDouble(ToFloat(v));
}
void TField::AsCurrency(Currency v) { Value(Variant(v)); }
bool TField::AsBoolean() const { return ToBool(Value()); }
void TField::AsBoolean(bool v) { Value(Variant(v)); }
QByteArray TField::AsBytes() const
{
    const Variant v = Value();
    if (IsNullish(v))
        return QByteArray();
    if (std::holds_alternative<QByteArray>(v.Raw()))
        return std::get<QByteArray>(v.Raw());
    return PlainText(v).toUtf8();
}
void TField::AsBytes(const QByteArray& v) { Value(Variant::Blob(v)); }

Variant TField::OldValue() const
{
    if (!dataSet_ || slot_ < 0)
        return Variant(Null);
    const TDataSetPrivate& d = *dataSet_->d;
    Variant out = Variant(Null);
    if (d.overrideRec) {
        const TRecordData* r = d.overrideRec;
        out = r->hasOrig ? r->orig[slot_] : (r->status == usInserted ? Variant(Null) : r->v[slot_]);
    } else if (d.overrideBuf) {
        out = (*d.overrideBuf)[slot_];
    } else if (d.state == dsInsert) {
        out = Variant(Null);
    } else if (const TRecordData* r = d.CurrentRecord()) {
        if (r->hasOrig)
            out = r->orig[slot_];
        else if (r->status == usInserted)
            out = Variant(Null);
        else if (d.state == dsEdit)
            out = d.editOld[slot_];
        else
            out = r->v[slot_];
    }
    return out.IsEmpty() ? Variant(Null) : out;
}

bool TField::Modified() const
{
    if (!dataSet_ || slot_ < 0)
        return false;
    const TDataSetPrivate& d = *dataSet_->d;
    return (d.state == dsEdit || d.state == dsInsert) && slot_ < static_cast<int>(d.blobModified.size()) && d.blobModified[slot_];
}

QString TField::Text() const
{
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField*>(this), t, false);
        return t;
    }
    return FormatDisplay(Value(), false);
}

void TField::Text(const QString& v)
{
    if (OnSetText) {
        OnSetText(this, v);
        return;
    }
    if (v.isEmpty() && dataType_ != ftString && dataType_ != ftWideString && dataType_ != ftFixedChar && dataType_ != ftMemo) {
        Clear();
        return;
    }
    Value(Variant(v));
}

QString TField::DisplayText() const
{
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField*>(this), t, true);
        return t;
    }
    return FormatDisplay(Value(), true);
}

QString TField::FormatDisplay(const Variant& v, bool displayText) const
{
    if (displayText && !editMask_.isEmpty() && !IsNullish(v))
        return FormatMaskText(editMask_, PlainText(v));
    return PlainText(v);
}

Variant TField::Convert(const Variant& v) const { return v; }

void TField::FocusControl()
{
    if (dataSet_)
        dataSet_->d->Notify(7 /* focus */, this);
}

// ---- kinds

Variant TStringField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    QString s = PlainText(v);
    if (Size() > 0 && s.size() > Size())
        s.truncate(Size());
    return Variant(s);
}

Variant TNumericField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    if (DataType() == ftBCD) {
        if (std::holds_alternative<Currency>(v.Raw()))
            return v;
        return Variant(Currency::FromDouble(ToFloat(v)));
    }
    return Variant(ToFloat(v));
}

QString TNumericField::FormatDisplay(const Variant& v, bool displayText) const
{
    if (IsNullish(v))
        return QString();
    const QString fmt = displayText ? DisplayFormat() : EditFormat();
    if (!fmt.isEmpty())
        return FormatFloat(fmt, ToFloat(v));
    return PlainText(v);
}

Variant TIntegerField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    return Variant(static_cast<long long>(ToInt(v)));
}

Variant TBooleanField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    return Variant(ToBool(v));
}

Variant TDateTimeField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    TDateTime dt = ToDate(v);
    if (DataType() == ftDate)
        dt = dt.DatePart();
    else if (DataType() == ftTime)
        dt = TDateTime(dt.TimePart());
    return Variant(dt);
}

namespace {

// Whether a date-time format writes only a time of day: hours, minutes ("m" right after an
// hour is the minute), seconds, the time formats; no day, month or year.
bool TimeOnlyFormat(const QString& f)
{
    bool time = false;
    QChar last;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = static_cast<int>(f.indexOf(c, i + 1));
            if (end < 0) break;
            i = end;
            continue;
        }
        const QChar up = c.toUpper();
        if (!(up >= QLatin1Char('A') && up <= QLatin1Char('Z'))) continue;
        if (up == QLatin1Char('A')) { // am/pm, a/p
            while (i + 1 < f.size() && f[i + 1] != QLatin1Char(' ') && f[i + 1] != QLatin1Char(':')) ++i;
            continue;
        }
        while (i + 1 < f.size() && f[i + 1].toUpper() == up) ++i; // "hh", "mm": one token
        if (up == QLatin1Char('M') && last != QLatin1Char('H')) return false;
        if (up == QLatin1Char('D') || up == QLatin1Char('Y') || up == QLatin1Char('C') || up == QLatin1Char('E') || up == QLatin1Char('G')) return false;
        if (up == QLatin1Char('H') || up == QLatin1Char('N') || up == QLatin1Char('M') || up == QLatin1Char('S') || up == QLatin1Char('T') || up == QLatin1Char('Z'))
            time = true;
        last = up;
    }
    return time;
}

// The time format an edit mask of a time gives ("!90:00;1;_" hours and minutes, with a
// second separator seconds too); empty when the mask is no time.
QString TimeMaskFormat(const QString& editMask)
{
    const QString m = editMask.section(QLatin1Char(';'), 0, 0);
    int separators = 0, digits = 0;
    for (const QChar c : m) {
        if (c == QLatin1Char(':')) ++separators;
        else if (c == QLatin1Char('0') || c == QLatin1Char('9')) ++digits;
        else if (c != QLatin1Char('!')) return QString();
    }
    if (separators == 0 || digits == 0) return QString();
    return separators == 1 ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss");
}

} // namespace

QString TDateTimeField::FormatDisplay(const Variant& v, bool displayText) const
{
    if (IsNullish(v))
        return QString();
    const TDateTime dt = ToDate(v);
    if (displayText && !DisplayFormat().isEmpty())
        return FormatDateTime(DisplayFormat(), dt);
    // A time field (its format or its mask a time) is edited as the time it shows, not as a
    // date-time whose day no one typed.
    if (TimeOnlyFormat(DisplayFormat()))
        return FormatDateTime(DisplayFormat(), dt);
    if (const QString t = TimeMaskFormat(EditMask()); !t.isEmpty())
        return FormatDateTime(t, dt);
    switch (DataType()) {
    case ftDate: return DateToStr(dt);
    case ftTime: return TimeToStr(dt);
    default: return DateTimeToStr(dt);
    }
}

Variant TBlobField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    if (std::holds_alternative<QByteArray>(v.Raw()))
        return v;
    return Variant::Blob(PlainText(v).toUtf8());
}

void TBlobField::LoadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot open file %1").arg(path));
    Value(Variant::Blob(f.readAll()));
}

void TBlobField::SaveToFile(const QString& path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EDatabaseError(QStringLiteral("Cannot create file %1").arg(path));
    f.write(AsBytes());
}

Variant TMemoField::Convert(const Variant& v) const
{
    if (IsNullish(v))
        return Variant(Null);
    return Variant(PlainText(v));
}

std::unique_ptr<TField> CreateFieldForType(TFieldType type, const QString& name, int size)
{
    switch (type) {
    case ftString: case ftFixedChar: case ftUnknown: return std::make_unique<TStringField>(name, size, type == ftUnknown ? ftString : type);
    case ftWideString: return std::make_unique<TWideStringField>(name, size, ftWideString);
    case ftSmallint: return std::make_unique<TSmallintField>(name, ftSmallint);
    case ftInteger: return std::make_unique<TIntegerField>(name);
    case ftWord: return std::make_unique<TWordField>(name, ftWord);
    case ftAutoInc: return std::make_unique<TAutoIncField>(name, ftAutoInc);
    case ftLargeint: return std::make_unique<TLargeintField>(name, ftLargeint);
    case ftBoolean: return std::make_unique<TBooleanField>(name);
    case ftFloat: return std::make_unique<TFloatField>(name);
    case ftCurrency: return std::make_unique<TCurrencyField>(name, ftCurrency);
    case ftBCD: return std::make_unique<TBCDField>(name);
    case ftFMTBcd: return std::make_unique<TFMTBCDField>(name, ftFMTBcd);
    case ftDate: return std::make_unique<TDateField>(name, ftDate);
    case ftTime: return std::make_unique<TTimeField>(name, ftTime);
    case ftDateTime: return std::make_unique<TDateTimeField>(name);
    case ftTimeStamp: return std::make_unique<TSQLTimeStampField>(name, ftTimeStamp);
    case ftMemo: case ftFmtMemo: case ftOraClob: return std::make_unique<TMemoField>(name, type);
    case ftWideMemo: return std::make_unique<TWideMemoField>(name, ftWideMemo);
    case ftDataSet: return std::make_unique<TDataSetField>(name, ftDataSet);
    case ftGraphic: return std::make_unique<TGraphicField>(name, ftGraphic);
    case ftBlob: case ftOraBlob: case ftBytes: case ftVarBytes: case ftCursor: return std::make_unique<TBlobField>(name, type);
    }
    return std::make_unique<TStringField>(name, size);
}

// ---- TFields / TFieldDefs

TField& TFields::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *list_[i];
}

namespace {
// One count for every list of fields: a list made anew never takes the number of one
// gone, so a control that kept the list's address is not fooled by a new one there.
std::atomic<quint64> versoesDeListas{0};
std::atomic<quint64> versaoDosNomes{0};
} // namespace

TFields::TFields(TDataSet& owner) : owner_(owner), versao_(++versoesDeListas) {}

void TFields::Mudou() { versao_ = ++versoesDeListas; }

TFields::Versao TFields::VersaoAtual() const { return {versao_, versaoDosNomes.load(std::memory_order_relaxed)}; }

void TField::FieldName(const QString& n)
{
    name_ = n;
    ++versaoDosNomes;
}

TField* TFields::FindField(const QString& name) const
{
    // Names equal but for case have the same length: every control of a screen looks its
    // field up on each record, among a hundred columns, and the length rules most out.
    const QString n = name.trimmed();
    for (TField* f : list_)
        if (f->name_.size() == n.size() && f->name_.compare(n, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

TField& TFields::FieldByName(const QString& name) const { return owner_.FieldByName(name); }

int TFields::IndexOf(const TField* f) const
{
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i] == f)
            return static_cast<int>(i);
    return -1;
}

void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    d.Required = required;
    defs_.push_back(d);
}

const TFieldDef& TFieldDefs::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return defs_[i];
}

TFieldDef& TFieldDefs::operator[](int i)
{
    if (i < 0 || i >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return defs_[i];
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TField::DisplayFormat(const QString& f)
{
    if (displayFormat_ == f) return;
    displayFormat_ = f;
    if (dataSet_ && dataSet_->Active()) dataSet_->DataEventChanged();
}
