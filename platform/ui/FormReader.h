#pragma once
// Form descriptions: a screen's component tree kept as text beside its unit, in the
// shape of the original's text form files:
//
//   object F_Exemplo: TF_Exemplo
//     Caption = 'Exemplo'
//     object pnlTop: TPanel
//       Align = alTop
//       Font.Style = [fsBold]
//     end
//   end
//
// One reader creates the tree through a registry of component classes and their
// properties; an unknown class, property, value or component name fails loudly with
// the description's name and line. TFormBuilder is the reader's face for a form's
// constructor: it reads the description into the form and binds the form's declared
// members to the created components by name. Handlers stay C++.
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <vector>

class EFormDescriptionError : public Exception {
public:
    using Exception::Exception;
};

struct TDfmProperty;

struct TDfmValue {
    enum Kind { Int, Float, String, Ident, Set, List, Collection };
    Kind kind = Int;
    qint64 i = 0;
    double f = 0;
    QString s;           // String, Ident
    QStringList items;   // Set (identifiers), List (strings)
    std::vector<std::vector<TDfmProperty>> collection; // Collection: < item ... end ... >
};

struct TDfmProperty {
    QString name;        // "Font.Style" for a nested property
    TDfmValue value;
    int line = 0;
};

struct TDfmObject {
    QString name;
    QString className;
    bool inherited = false; // modifies a component the base form already made
    std::vector<TDfmProperty> properties;
    std::vector<TDfmObject> children;
    int line = 0;
};

// Parses a description; raises EFormDescriptionError naming source and line.
TDfmObject ParseFormDescription(const QString& text, const QString& source);

// A colour by its name in the descriptions' table ("clRed", any letter case) or by its
// number ("$0000FF", "255"), as a description or a database row gives it; anything else
// raises EConvertError naming the text.
TColor StringToColor(const QString& nome);

class TFormReadContext;

// The classes a description may create and the properties it may set on them.
class TFormRegistry {
public:
    using Factory = std::function<TComponent*(TComponent* owner)>;
    using Setter = std::function<void(TComponent& c, const TDfmValue& v, TFormReadContext& ctx)>;
    static TFormRegistry& Instance();

    void RegisterClass(const QString& className, Factory f);
    template <class T> void RegisterClass()
    {
        RegisterClass(QString::fromLatin1(T::StaticClassName()), [](TComponent* owner) -> TComponent* { return new T(owner); });
    }
    // A property of the class and of every class that inherits from it.
    void RegisterProperty(const QString& className, const QString& property, Setter s);
    template <class T>
    void Property(const QString& property, std::function<void(T& c, const TDfmValue& v, TFormReadContext& ctx)> set)
    {
        RegisterProperty(QString::fromLatin1(T::StaticClassName()), property,
                         [set](TComponent& c, const TDfmValue& v, TFormReadContext& ctx) { set(dynamic_cast<T&>(c), v, ctx); });
    }
    bool HasClass(const QString& className) const;
    TComponent* Create(const QString& className, TComponent* owner) const;
    // The setter for a component's property (searching its ancestry); nullptr when none.
    const Setter* FindProperty(const TComponent& c, const QString& property) const;

private:
    TFormRegistry();
    std::map<QString, Factory> classes_;                       // upper-cased names
    std::vector<std::pair<QString, std::map<QString, Setter>>> properties_; // per class, in registration order
};

// What a property setter may ask while a description is read.
class TFormReadContext {
public:
    TFormReadContext(TForm& form, QString source) : form_(form), source_(std::move(source)) {}
    TForm& Form() { return form_; }
    // Raises an EFormDescriptionError at the current line.
    [[noreturn]] void Fail(const QString& what) const;
    // Runs once every component exists (references to other components).
    void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
    // A component of the form by name; fails when there is none or of another class.
    template <class T> T* Component(const QString& name)
    {
        T* c = dynamic_cast<T*>(Find(name));
        if (!c) Fail(QStringLiteral("no component %1 of class %2").arg(name, QString::fromLatin1(T::StaticClassName())));
        return c;
    }
    // Value conversions; each fails on a value of another kind or an unknown name.
    int Int(const TDfmValue& v) const;
    bool Bool(const TDfmValue& v) const;
    QString Text(const TDfmValue& v) const;
    QStringList Strings(const TDfmValue& v) const;
    // The items of a collection, each as its properties by name; fails on a property
    // outside `known`.
    std::vector<std::map<QString, TDfmValue>> Items(const TDfmValue& v, const QStringList& known) const;
    int Enum(const TDfmValue& v, const std::map<QString, int>& names) const;
    unsigned SetOf(const TDfmValue& v, const std::map<QString, int>& names) const;
    TColor Color(const TDfmValue& v) const;
    int line = 0;
    // Tab orders are applied last, lowest first, so that each lands where it says.
    std::vector<std::pair<TWinControl*, int>> tabOrders;

private:
    friend class TFormBuilder;
    TComponent* Find(const QString& name) const;
    TForm& form_;
    QString source_;
    std::vector<std::function<void()>> deferred_;
    // Components the form holds by value (not owned): referred to by name, never created.
    std::vector<std::pair<QString, TComponent*>> members_;
};

// Binds the member of that name: `.BIND_MEMBER(lblTitulo)` names the member once.
#define BIND_MEMBER(member) Bind(QStringLiteral(#member), member)
// The same for a member of another object: `.BIND_MEMBER_OF(f, lblTitulo)` binds f.lblTitulo.
#define BIND_MEMBER_OF(object, member) Bind(QStringLiteral(#member), (object).member)

class TFormBuilder {
public:
    // Reads the description into the form: its root names the form and its class.
    TFormBuilder(TForm& form, const QString& description, const QString& source);
    // Also: the data sources (and other components) the form holds by value, which the
    // description refers to by these names.
    using Members = std::vector<std::pair<QString, TComponent*>>;
    TFormBuilder(TForm& form, const QString& description, const QString& source, Members members);
    // Binds a declared member to the component of that name; fails when there is
    // none or it is of another class.
    template <class T> TFormBuilder& Bind(const QString& name, T*& member)
    {
        member = dynamic_cast<T*>(form_.FindComponent(name));
        if (!member)
            throw EFormDescriptionError(QStringLiteral("%1: the form's member %2 (%3) has no component in the description")
                                            .arg(source_, name, QString::fromLatin1(T::StaticClassName())));
        return *this;
    }
    // The components the description created, in order.
    const std::vector<TComponent*>& Created() const { return created_; }

private:
    void ReadObject(const TDfmObject& o, TComponent* parent, TFormReadContext& ctx);
    void SetProperties(const TDfmObject& o, TComponent& c, TFormReadContext& ctx);
    TForm& form_;
    QString source_;
    std::vector<TComponent*> created_;
};
