/*
 * Turns dataset records into JSON values and writes JSON values back into dataset records. On the
 * way out a record is walked field by field through ValorDoCampo, and nested datasets recurse
 * through AdicionaAninhado. On the way in Write hands the bound value to WriteObject or
 * WriteArray, which store it through GravaCampo or, for nested datasets, GravaAninhado. Both
 * converter classes hold a bound pointer with an ownership flag, and converting with nothing bound
 * raises EDataSetConverterException. A field's data type picks the rule in both directions, and
 * its Origin text picks the form of a nested dataset.
 */
#include "services/integrations/U_DataSetConverter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include <QtCore/QJsonArray>
#include <cmath>

namespace {

// The member name of a field: its name in lower case, both ways.
QString NomeMembroConversor(const TField& f) { return f.FieldName().toLower(); }

// Trimmed and upper-cased, so " JSONArray" and "jsonarray" compare alike; the literals tested
// against it must be in upper case.
QString OrigemConversor(const TField& f) { return f.Origin().trimmed().toUpper(); }

// These three type groups serve both ValorDoCampo and GravaCampo, so moving a type between them
// changes reading and writing together.
bool TipoTextoConversor(TFieldType t)
{
    return t == ftString || t == ftMemo || t == ftWideString || t == ftWideMemo || t == ftFixedChar || t == ftFmtMemo || t == ftOraClob;
}
bool TipoInteiroConversor(TFieldType t) { return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc; }
bool TipoBlobConversor(TFieldType t) { return t == ftBlob || t == ftGraphic || t == ftOraBlob; }


// A null does not give JSON null for every type: text gives "", numbers 0, a Boolean 0 or false
// and a blob an empty array. Currency, BCD and date or time fields give a real JSON null.
QJsonValue ValorDoCampo(const TField& f)
{
    const TFieldType t = f.DataType();
    if (TipoTextoConversor(t)) return f.IsNull() ? QString() : f.AsString();
    if (TipoInteiroConversor(t)) return f.IsNull() ? 0 : f.AsInteger();
    if (t == ftLargeint) return f.IsNull() ? qint64(0) : qint64(f.AsLargeInt());
    if (t == ftFloat) return f.IsNull() ? 0.0 : f.AsFloat();
    if (t == ftBoolean) {
        if (OrigemConversor(f) == QLatin1String("INTEGER")) return f.IsNull() ? 0 : (f.AsBoolean() ? 1 : 0);
        return f.IsNull() ? false : f.AsBoolean();
    }
    if (TipoBlobConversor(t)) {
        // The cast through unsigned char keeps the elements within 0 to 255: byte 0xFF goes out as
        // 255, not -1, which is the range GravaCampo accepts back.
        QJsonArray bytes;
        if (!f.IsNull())
            for (const char c : f.AsBytes()) bytes.append(int(static_cast<unsigned char>(c)));
        return bytes;
    }
    // Tested before the null check below, so a field of an unsupported type raises even while it
    // is null.
    if (t != ftCurrency && t != ftBCD && t != ftFMTBcd && t != ftDate && t != ftTime && t != ftTimeStamp && t != ftDateTime)
        throw EDataSetConverterException(QStringLiteral("Cannot find type for field \"%1\"").arg(NomeMembroConversor(f)));
    if (f.IsNull()) return QJsonValue(QJsonValue::Null);
    switch (t) {
    // Currency goes as the text the receivers read: two to four decimals with the user's
    // decimal separator (it does not read back: currency members must be numbers).
    case ftCurrency: return FormatFloat(QStringLiteral("0.00##"), f.AsCurrency().ToDouble());
    case ftDate: return FormatDateTime(QStringLiteral("yyyy-mm-dd"), f.AsDateTime());
    // A time stamp shares the time format, so its date part does not travel; GravaCampo reads both
    // types back with the same time rule.
    case ftTime:
    case ftTimeStamp: return FormatDateTime(QStringLiteral("hh:nn:ss"), f.AsDateTime());
    case ftDateTime: return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), f.AsDateTime());
    // After the type check above, what is left here is ftBCD and ftFMTBcd, sent as plain numbers.
    default: return f.AsFloat();
    }
}

// Declared ahead because the functions call each other: a record reaches its nested datasets,
// whose records come back through RegistroParaObjetoConversor.
TJSONArray RegistrosParaArrayConversor(TDataSet& ds);

// A nested dataset by its field's Origin: its current record as an object, or its records
// as an array (null when it has none); any other Origin leaves the member out.
void AdicionaAninhado(TJSONObject& o, const TField& f);

TJSONObject RegistroParaObjetoConversor(const TDataSet& ds)
{
    TJSONObject o;
    // Fields are numbered from 1, so the loop includes FieldCount itself.
    for (int i = 1; i <= ds.FieldCount(); ++i) {
        const TField& f = ds.FieldByNumber(i);
        if (f.DataType() == ftDataSet) AdicionaAninhado(o, f);
        else o.AddPair(NomeMembroConversor(f), ValorDoCampo(f));
    }
    return o;
}

// Null stands both for a field that is no TDataSetField and for one without a nested dataset.
// Reading turns that into JSON null, while GravaAninhado raises.
TDataSet* Aninhado(const TField& f)
{
    const auto* campo = dynamic_cast<const TDataSetField*>(&f);
    return campo ? campo->NestedDataSet() : nullptr;
}

// The result says whether the Origin is a known one; objeto is set either way but has meaning only
// when the result is true.
bool OrigemAninhada(const TField& f, bool& objeto)
{
    const QString origem = OrigemConversor(f);
    objeto = origem == QLatin1String("JSONOBJECT");
    return objeto || origem == QLatin1String("JSONARRAY");
}

void AdicionaAninhado(TJSONObject& o, const TField& f)
{
    bool objeto = false;
    if (!OrigemAninhada(f, objeto)) return;
    TDataSet* ds = Aninhado(f);
    if (!ds || ds->IsEmpty()) o.AddPair(NomeMembroConversor(f), QJsonValue(QJsonValue::Null));
    else if (objeto) o.AddPair(NomeMembroConversor(f), RegistroParaObjetoConversor(*ds));
    else o.AddPair(NomeMembroConversor(f), RegistrosParaArrayConversor(*ds));
}

// Every record in a new array, the position kept (also when a record fails).
TJSONArray RegistrosParaArrayConversor(TDataSet& ds)
{
    TBookmark marca = ds.GetBookmark();
    // Runs once on the normal path and once on the failing one, so the bookmark is freed in both;
    // the jump back is made only while the bookmark is still valid.
    auto volta = [&] {
        if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
        ds.FreeBookmark(marca);
    };
    TJSONArray lista;
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) lista.Add(RegistroParaObjetoConversor(ds));
    } catch (...) {
        volta();
        throw;
    }
    volta();
    return lista;
}

// The start counts from 1: for "08:30:15", Digitos(s, 4, 2) takes mid(3, 2), "30", and gives 30.
// Text that is too short or not numeric gives 0 instead of an error.
int Digitos(const QString& texto, int inicio, int tamanho) { return texto.mid(inicio - 1, tamanho).toInt(); }

// Lenient: text that is no whole number within 64 bits is stored as 0, without an exception.
qint64 InteiroDoTexto(const QJsonValue& v)
{
    bool ok = false;
    const qint64 n = JSONValueText(v).toLongLong(&ok);
    return ok ? n : 0;
}

// Strict, unlike InteiroDoTexto: a number sent as a string, such as "12.5", raises.
double NumeroObrigatorio(const QJsonValue& v)
{
    if (!v.isDouble()) throw EDataSetConverterException(QStringLiteral("not a number"));
    return v.toDouble();
}

void GravaCampo(TField& f, const QJsonValue& v)
{
    // Null clears the field before its type is looked at, so it is accepted even for types that
    // have no rule below.
    if (v.isNull()) {
        f.Clear();
        return;
    }
    const TFieldType t = f.DataType();
    if (TipoTextoConversor(t)) f.AsString(v.isString() ? v.toString() : JSONToText(v));
    else if (TipoInteiroConversor(t)) f.AsInteger(int(InteiroDoTexto(v)));
    else if (t == ftLargeint) f.AsLargeInt(InteiroDoTexto(v));
    else if (t == ftFloat || t == ftBCD || t == ftFMTBcd) f.AsFloat(NumeroObrigatorio(v));
    else if (t == ftCurrency) f.AsCurrency(Currency::FromDouble(NumeroObrigatorio(v)));
    else if (t == ftBoolean) {
        if (v.isBool()) f.AsBoolean(v.toBool());
    } else if (t == ftDate) {
        // Read by position: year from 1, month from 6, day from 9. The separators are not looked
        // at.
        const QString s = v.toString();
        f.AsDateTime(EncodeDate(Digitos(s, 1, 4), Digitos(s, 6, 2), Digitos(s, 9, 2)));
    } else if (t == ftTime || t == ftTimeStamp) {
        const QString s = v.toString();
        f.AsDateTime(EncodeTime(Digitos(s, 1, 2), Digitos(s, 4, 2), Digitos(s, 7, 2), 0));
    } else if (t == ftDateTime) {
        // The time starts at position 12, after one separator of whatever kind. Date and time are
        // added because the value counts whole days, with the time as a fraction of a day:
        // 06:00:00 adds 0.25.
        const QString s = v.toString();
        f.AsDateTime(TDateTime(EncodeDate(Digitos(s, 1, 4), Digitos(s, 6, 2), Digitos(s, 9, 2)).value +
                               EncodeTime(Digitos(s, 12, 2), Digitos(s, 15, 2), Digitos(s, 18, 2), 0).value));
    } else if (TipoBlobConversor(t)) {
        if (!v.isArray()) throw EDataSetConverterException(QStringLiteral("not an array"));
        // The bytes are gathered first and assigned at the end, so a bad element raises before the
        // field is touched.
        QByteArray bytes;
        for (const QJsonValue b : v.toArray()) {
            if (!b.isDouble() || b.toDouble() < 0 || b.toDouble() > 255) throw EDataSetConverterException(QStringLiteral("not a byte"));
            bytes.append(char(int(b.toDouble())));
        }
        f.AsBytes(bytes);
    } else {
        throw EDataSetConverterException(QStringLiteral("no rule"));
    }
}

} // namespace

// Walks the dataset's fields, not the object's members: unknown members are ignored and a field
// without a member keeps its value. Members must be in lower case to be found. Post comes after
// the loop, so a failing field stops the record from being posted.
void TJSONConverter::WriteObject(const QJsonObject& o, TDataSet& ds, bool edit, int posicao)
{
    if (posicao > 0 && ds.RecordCount() > 1) ds.RecNo(posicao);
    if (edit) ds.Edit();
    else ds.Append();
    for (int i = 1; i <= ds.FieldCount(); ++i) {
        TField& f = ds.FieldByNumber(i);
        const QString nome = NomeMembroConversor(f);
        if (!o.contains(nome)) continue;
        const QJsonValue v = o.value(nome);
        // The short messages raised below carry no field name; here they are replaced by one with
        // the value and the member. A failure inside a nested dataset is wrapped again by the
        // outer field.
        try {
            if (f.DataType() == ftDataSet) GravaAninhado(f, v);
            else GravaCampo(f, v);
        } catch (const std::exception&) {
            throw EDataSetConverterException(QStringLiteral("Valor [") + (v.isString() ? v.toString() : JSONToText(v)) +
                                             QStringLiteral("] inválido para o campo [") + nome + QLatin1Char(']'));
        }
    }
    ds.Post();
}

// A nested dataset by its field's Origin: an object into its current record (edit), an
// array as its records (the old ones deleted first); any other Origin writes nothing.
void TJSONConverter::GravaAninhado(const TField& f, const QJsonValue& v)
{
    bool objeto = false;
    if (!OrigemAninhada(f, objeto)) return;
    TDataSet* ds = Aninhado(f);
    if (!ds) throw EDataSetConverterException(QStringLiteral("no nested dataset"));
    if (objeto) {
        if (!v.isObject()) throw EDataSetConverterException(QStringLiteral("not an object"));
        WriteObject(v.toObject(), *ds, true, 0);
        return;
    }
    if (!v.isArray()) throw EDataSetConverterException(QStringLiteral("not an array"));
    // Deletes from the first record until none is left, so the appended elements replace the old
    // content instead of adding to it.
    for (ds->First(); !ds->IsEmpty();) ds->Delete();
    WriteArray(v.toArray(), *ds, false);
}

void TJSONConverter::WriteArray(const QJsonArray& a, TDataSet& ds, bool edit)
{
    // The position counts from 1 while the dataset has records: editing three records with three
    // elements uses 1, 2 and 3. Appending to an empty dataset passes 0 for the first element. An
    // inner array is written into the same dataset with a count of its own.
    int posicao = 0;
    for (const QJsonValue v : a) {
        if (!ds.IsEmpty()) ++posicao;
        if (v.isArray()) WriteArray(v.toArray(), ds, edit);
        else WriteObject(v.toObject(), ds, edit, posicao);
    }
}


// ---------------------------------------------------------------- dataset to JSON

TDataSetConverter::~TDataSetConverter() { Release(); }

void TDataSetConverter::Release()
{
    if (fOwns) delete fDataSet;
    fDataSet = nullptr;
    fOwns = false;
}

TDataSetConverter& TDataSetConverter::FromDataSet(TDataSet* dataSet, bool owns)
{
    // Binding the same dataset again skips the release, so it is not freed under the caller; only
    // the ownership flag changes.
    if (dataSet != fDataSet) Release();
    fDataSet = dataSet;
    fOwns = owns;
    return *this;
}

std::unique_ptr<TJSONObject> TDataSetConverter::RecordToObject()
{
    // An unbound converter raises, so a null result means that the dataset has no records.
    if (!fDataSet) throw EDataSetConverterException(QStringLiteral("DataSet Uninformed."));
    if (fDataSet->IsEmpty()) return nullptr;
    return std::make_unique<TJSONObject>(RegistroParaObjetoConversor(*fDataSet));
}

std::unique_ptr<TJSONArray> TDataSetConverter::RecordsToArray()
{
    if (!fDataSet) throw EDataSetConverterException(QStringLiteral("DataSet Uninformed."));
    if (fDataSet->IsEmpty()) return nullptr;
    return std::make_unique<TJSONArray>(RegistrosParaArrayConversor(*fDataSet));
}

// ---------------------------------------------------------------- JSON to dataset

TJSONConverter::~TJSONConverter() { Release(); }

// One flag serves both pointers, since binding one clears the other and deleting a null pointer
// does nothing.
void TJSONConverter::Release()
{
    if (fOwns) {
        delete fJSONObject;
        delete fJSONArray;
    }
    fJSONObject = nullptr;
    fJSONArray = nullptr;
    fOwns = false;
}

TJSONConverter& TJSONConverter::FromObject(const TJSONObject* object, bool owns)
{
    Release();
    fJSONObject = object;
    fOwns = owns;
    return *this;
}

TJSONConverter& TJSONConverter::FromArray(const TJSONArray* array, bool owns)
{
    Release();
    fJSONArray = array;
    fOwns = owns;
    return *this;
}

void TJSONConverter::Write(TDataSet& dataSet)
{
    // Position 0 keeps the dataset on its current record, the one an edit changes.
    if (fJSONObject) WriteObject(fJSONObject->Object(), dataSet, fIsRecord, 0);
    else if (fJSONArray) WriteArray(fJSONArray->Array(), dataSet, fIsRecord);
    else throw EDataSetConverterException(QStringLiteral("JSON Value Uninformed."));
}

void TJSONConverter::AppendTo(TDataSet& dataSet)
{
    fIsRecord = false;
    Write(dataSet);
}

void TJSONConverter::EditIn(TDataSet& dataSet)
{
    fIsRecord = true;
    // The edit flag is put back on failure too, so a failed edit does not leave the converter in
    // edit mode.
    try {
        Write(dataSet);
    } catch (...) {
        fIsRecord = false;
        throw;
    }
    fIsRecord = false;
}

// ---------------------------------------------------------------- the factory

std::shared_ptr<TDataSetConverter> TConverter::DataSetConverter(TDataSet* dataSet, bool owns) const
{
    auto c = TDataSetConverter::New();
    // Without a dataset the converter comes back unbound, and FromDataSet must be called before
    // converting.
    if (dataSet) c->FromDataSet(dataSet, owns);
    return c;
}

std::shared_ptr<TJSONConverter> TConverter::JSONConverter(const TJSONObject* object, bool owns) const
{
    auto c = TJSONConverter::New();
    c->FromObject(object, owns);
    return c;
}

std::shared_ptr<TJSONConverter> TConverter::JSONConverter(const TJSONArray* array, bool owns) const
{
    auto c = TJSONConverter::New();
    c->FromArray(array, owns);
    return c;
}
