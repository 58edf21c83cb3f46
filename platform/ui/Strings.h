#pragma once
// A list of strings as the controls hold them (memo lines, combo and list items,
// radio group items), with Text, CommaText and name=value access.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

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
    void Insert(int i, const QString& s);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& s) const; // case-insensitive, -1 when absent
    void Assign(const QStringList& l);
    void Assign(const TStrings& s) { Assign(s.items_); }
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
    QStringList items_;
    int updating_ = 0;
};
