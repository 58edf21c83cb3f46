#pragma once
// TStringList: the run-time's list of lines with names/values, delimited text, an
// object per line, optional sorting and single-byte file I/O. Properties read as
// X() and are set as X(value).
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <any>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(const QStringList& lines);
    virtual ~TStringList() = default;
    TStringList(const TStringList&) = default;
    TStringList& operator=(const TStringList&) = default;

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    // Raises EListError "List index out of bounds (%d)".
    QString operator[](int index) const { return Strings(index); }
    const QString& Strings(int index) const;
    void Strings(int index, const QString& s) { Put(index, s); }
    void Put(int index, const QString& s); // not allowed on a sorted list
    // The object (tag) of a line: anything copyable; empty when none was given.
    const std::any& Objects(int index) const;
    void Objects(int index, std::any object) { PutObject(index, std::move(object)); }
    void PutObject(int index, std::any object);
    template <class T> T ObjectAs(int index) const { return std::any_cast<T>(Objects(index)); }

    int Add(const QString& s);
    int AddObject(const QString& s, std::any object);
    void Append(const QString& s) { Add(s); }
    void Insert(int index, const QString& s);
    void InsertObject(int index, const QString& s, std::any object);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);
    void AddStrings(const TStringList& other);
    void AddStrings(const QStringList& other);
    void Assign(const TStringList& other); // lines, objects and settings
    bool Equals(const TStringList& other) const;

    // Case-insensitive unless CaseSensitive is set. -1 when absent.
    int IndexOf(const QString& s) const;
    int IndexOfName(const QString& name) const;
    // Binary search of a sorted list; index of the match or of the insertion point.
    bool Find(const QString& s, int& index) const;

    // "NAME=value" lines.
    QString Names(int index) const;          // "" for a line without the separator
    QString Values(const QString& name) const; // "" when absent
    void Values(const QString& name, const QString& value); // an empty value deletes the line
    QString ValueFromIndex(int index) const;
    void ValueFromIndex(int index, const QString& value);
    QChar NameValueSeparator = QLatin1Char('=');

    // Every line followed by CR LF; setting splits at CR, LF or CR LF.
    QString Text() const;
    void Text(const QString& text);
    void Text(QString&& text);
    // Delimited with ',' and '"'; items with blanks, quotes or commas are quoted.
    QString CommaText() const;
    void CommaText(const QString& text);
    QString DelimitedText() const;
    void DelimitedText(const QString& text);
    QChar Delimiter = QLatin1Char(',');
    QChar QuoteChar = QLatin1Char('"');
    // Only the delimiter splits (blanks stay inside items).
    bool StrictDelimiter = false;
    QString LineBreak = QStringLiteral("\r\n");

    bool CaseSensitive() const { return caseSensitive_; }
    void CaseSensitive(bool on);
    bool Sorted() const { return sorted_; }
    void Sorted(bool on);
    TDuplicates Duplicates = dupIgnore; // applies to sorted lists
    void Sort();

    // Without an encoding: UTF-8 when the file starts with its byte-order mark,
    // Windows-1252 otherwise. Raises EFOpenError / EFCreateError. Saving replaces the
    // file only once all of it is written.
    void LoadFromFile(const QString& path);
    void LoadFromFile(const QString& path, TextEncoding encoding);
    void SaveToFile(const QString& path) const;
    void SaveToFile(const QString& path, TextEncoding encoding) const;
    bool WriteBOM = false; // UTF-8 saves only

    QStringList ToQStringList() const;

private:
    struct Item {
        QString text;
        std::any object;
    };
    int Compare(const QString& a, const QString& b) const;
    void CheckIndex(int index) const;
    int InsertSorted(const QString& s, std::any object);
    std::vector<Item> items_;
    bool caseSensitive_ = false;
    bool sorted_ = false;
};
using StringList = TStringList;
