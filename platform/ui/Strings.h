#pragma once
// A list of strings as the controls hold them (memo lines, combo and list items,
// radio group items), with Text, CommaText and name=value access. Each item may
// carry an object the list does not own (AddObject/Objects): a combo's item marks.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

class TObject;

class TStrings {
public:
    TStrings() = default;
    TStrings(std::initializer_list<QString> l) : items_(l) {}
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EListError out of range.
    const QString& Strings(int i) const;
    void Strings(int i, const QString& s);
    const QString& operator[](int i) const { return Strings(i); }
    int Add(const QString& s);
    int AddObject(const QString& s, TObject* o);
    // Raises EListError out of range; nullptr when the item has none.
    TObject* Objects(int i) const;
    void Objects(int i, TObject* o);
    int IndexOfObject(const TObject* o) const;
    void Insert(int i, const QString& s);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& s) const; // case-insensitive, -1 when absent
    void Assign(const QStringList& l);
    // Copies the items with their objects.
    void Assign(const TStrings& s);
    // Lines joined by CR LF, with a final line break (empty list: "").
    QString Text() const;
    void Text(const QString& t);
    QString CommaText() const;
    void CommaText(const QString& t);
    // name=value lines.
    QString Names(int i) const;
    QString Values(const QString& name) const;
    void Values(const QString& name, const QString& value);
    int IndexOfName(const QString& name) const;
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    const QStringList& List() const { return items_; }
    // Raised after every change (not while updating).
    std::function<void()> OnChange;

private:
    void Changed();
    void CheckIndex(int i) const;
    QStringList items_;
    std::vector<TObject*> objects_; // one per item
    int updating_ = 0;
};
