#pragma once
// Conversion between datasets (a query's or a memory table's typed rows) and JSON: the
// current record as an object, every record as an array of objects, and back, appending
// records or editing the existing ones. Member names are the field names in lower case.
// The webhook clients build their messages with it; it knows nothing of HTTP.
//
//   auto obj = TConverter::New()->DataSetConverter(&query)->RecordToObject();   // null when empty
//   TConverter::New()->JSONConverter(&array)->AppendTo(memTable);
//
// A Boolean field whose Origin is "Integer" travels as 0 or 1, any other as true/false.
// Currency travels as a JSON number (four places at the most); dates as
// "YYYY-MM-DD", times and time stamps as "hh:nn:ss", date-times as "yyyy-mm-dd hh:nn:ss";
// blobs as arrays of byte values. A nested-dataset field (TDataSetField) whose Origin is
// "JSONObject" travels as its nested dataset's current record, "JSONArray" as all its
// records; with any other Origin it is left out.
#include "platform/core/Exceptions.h"
#include "platform/net/Json.h"
#include <memory>

class TDataSet;
class TField;

class EDataSetConverterException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EDataSetConverterException"; }
};

class TDataSetConverter {
public:
    static std::shared_ptr<TDataSetConverter> New() { return std::make_shared<TDataSetConverter>(); }
    ~TDataSetConverter();
    // Binds the dataset (releasing one it owned first); owns it when `owns`.
    TDataSetConverter& FromDataSet(TDataSet* dataSet, bool owns = false);
    // The current record as a new object; null when the dataset is empty.
    std::unique_ptr<TJSONObject> RecordToObject();
    // Every record as a new array of objects, the position kept; null when empty.
    std::unique_ptr<TJSONArray> RecordsToArray();

private:
    void Release();
    TDataSet* fDataSet = nullptr;
    bool fOwns = false;
};

class TJSONConverter {
public:
    static std::shared_ptr<TJSONConverter> New() { return std::make_shared<TJSONConverter>(); }
    ~TJSONConverter();
    TJSONConverter& FromObject(const TJSONObject* object, bool owns = false);
    TJSONConverter& FromArray(const TJSONArray* array, bool owns = false);
    // The bound value written as new records.
    void AppendTo(TDataSet& dataSet);
    // The bound value written into the existing records (the k-th element into the k-th).
    void EditIn(TDataSet& dataSet);

private:
    void Release();
    void Write(TDataSet& dataSet);
    // One object into the current record (edit) or a new one, moving first to record
    // `posicao` (from 1) when the dataset has more than one; an array element by element.
    static void WriteObject(const QJsonObject& object, TDataSet& dataSet, bool edit, int posicao);
    static void WriteArray(const QJsonArray& array, TDataSet& dataSet, bool edit);
    static void GravaAninhado(const TField& field, const QJsonValue& value);
    const TJSONObject* fJSONObject = nullptr;
    const TJSONArray* fJSONArray = nullptr;
    bool fOwns = false;
    bool fIsRecord = false;
};

class TConverter {
public:
    static std::shared_ptr<TConverter> New() { return std::make_shared<TConverter>(); }
    std::shared_ptr<TDataSetConverter> DataSetConverter(TDataSet* dataSet = nullptr, bool owns = false) const;
    std::shared_ptr<TJSONConverter> JSONConverter() const { return TJSONConverter::New(); }
    std::shared_ptr<TJSONConverter> JSONConverter(const TJSONObject* object, bool owns = false) const;
    std::shared_ptr<TJSONConverter> JSONConverter(const TJSONArray* array, bool owns = false) const;
};

// The converters as their users hold them: shared, freed with the last reference.
using IDataSetConverter = std::shared_ptr<TDataSetConverter>;
using IJSONConverter = std::shared_ptr<TJSONConverter>;
using IConverter = std::shared_ptr<TConverter>;
