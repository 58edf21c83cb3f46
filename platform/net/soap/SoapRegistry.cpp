/*
 * Fills and queries two in-memory tables that tie C++ descriptors and interface names to their
 * wire names. Types are keyed by the address of their descriptor, with a second index from
 * namespace and XML name back to the class; operations and parameters live inside the entry of
 * their interface. Bracketed registration texts are parsed once, on registration, so lookups are
 * plain hash reads. Nothing here takes a lock, so registrations must not overlap with each other
 * or with lookups.
 */
#include "platform/net/soap/SoapRegistry.h"

#include <QtCore/QRegularExpression>

namespace {
// The separator keeps different pairs apart: ("ab", "c") and ("a", "bc") would share one key if
// simply joined. Order matters, so lookups must pass the two parts as the registration did.
QString SoapRegistryKey(const QString& a, const QString& b) { return a + QLatin1Char('\n') + b; }

// The value of key in a bracketed registration text ([Key="value", Other="x"]).
QString SoapRegistryTextValue(const QString& text, const char* key)
{
    // The key goes into the pattern unescaped, so it must hold no regular expression characters.
    // The value ends at the next double quote; there is no escape for a quote inside it.
    const QRegularExpression re(QStringLiteral("%1\\s*=\\s*\"([^\"]*)\"").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(text);
    // A missing key and an empty value both satisfy isEmpty, so callers cannot tell them apart.
    return m.hasMatch() ? m.captured(1) : QString();
}
}  // namespace

// ---- types ----------------------------------------------------------------------------

void TRemotableTypeRegistry::RegisterXSClass(const TXSClassInfo& cls, const QString& uri, const QString& name,
                                             const QString& externalName)
{
    Entry e{uri, name, externalName.isEmpty() ? name : externalName};
    // Only the descriptor's address is kept, so it must stay valid as long as the registry.
    // Registering the same class again replaces its entry.
    entries_.insert(&cls, e);
    // Built from the XML name, not the declared one, because that is the name a reply carries.
    const QString key = SoapRegistryKey(uri, e.XmlName);
    if (!byXmlName_.contains(key)) byXmlName_.insert(key, &cls);
}

// Enumerations and arrays get no reverse index, so ClassOf finds classes only.
void TRemotableTypeRegistry::RegisterXSInfo(const TXSEnumInfo& type, const QString& uri, const QString& name,
                                            const QString& externalName)
{
    entries_.insert(&type, Entry{uri, name, externalName.isEmpty() ? name : externalName});
}

void TRemotableTypeRegistry::RegisterXSInfo(const TXSArrayInfo& type, const QString& uri, const QString& name,
                                            const QString& externalName)
{
    entries_.insert(&type, Entry{uri, name, externalName.isEmpty() ? name : externalName});
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TXSClassInfo& cls, const QString& member,
                                                      const QString& text)
{
    const QString item = SoapRegistryTextValue(text, "ArrayItemName");
    // Also refuses ArrayItemName="", since an empty item name is how ItemName reports that none is
    // registered.
    if (item.isEmpty())
        throw EInvalidOperation(QStringLiteral("Nome externo de membro sem ArrayItemName: %1.%2 %3")
                                    .arg(QString::fromLatin1(cls.Name), member, text));
    itemNames_.insert({&cls, member}, item);
}

// Null when the class was never registered. The pointer leads into the hash and may dangle after a
// later registration; the enumeration and array lookups behave alike.
const TRemotableTypeRegistry::Entry* TRemotableTypeRegistry::ClassEntry(const TXSClassInfo& cls) const
{
    auto it = entries_.constFind(&cls);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

const TRemotableTypeRegistry::Entry* TRemotableTypeRegistry::EnumEntry(const TXSEnumInfo& type) const
{
    auto it = entries_.constFind(&type);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

const TRemotableTypeRegistry::Entry* TRemotableTypeRegistry::ArrayEntry(const TXSArrayInfo& type) const
{
    auto it = entries_.constFind(&type);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

const TXSClassInfo* TRemotableTypeRegistry::ClassOf(const QString& uri, const QString& xmlName) const
{
    return byXmlName_.value(SoapRegistryKey(uri, xmlName), nullptr);
}

QString TRemotableTypeRegistry::ItemName(const TXSClassInfo& cls, const char* member) const
{
    // Starts at the class itself and climbs to its bases, so an inherited array member finds the
    // name registered on the base, and a registration on the derived class wins over it.
    for (const TXSClassInfo* c = &cls; c; c = c->Base) {
        auto it = itemNames_.constFind({c, QString::fromUtf8(member)});
        if (it != itemNames_.constEnd()) return it.value();
    }
    return QString();
}

// ---- interfaces -----------------------------------------------------------------------

TInvokableClassRegistry::Interface& TInvokableClassRegistry::Ensure(const QString& intf)
{
    // Creates the entry on first mention, so the Register calls for one interface may come in any
    // order. The reference is for immediate use: a later insertion can move the entries.
    auto it = interfaces_.find(intf);
    if (it == interfaces_.end()) {
        it = interfaces_.insert(intf, Interface());
        it->Name = intf;
    }
    return *it;
}

void TInvokableClassRegistry::RegisterInterface(const QString& intf, const QString& ns, const QString& encoding,
                                                const QString& doc, const QString& externalName)
{
    Interface& i = Ensure(intf);
    i.Namespace = ns;
    // An empty encoding keeps the present one, which is utf-8 unless an earlier call changed it.
    if (!encoding.isEmpty()) i.Encoding = encoding;
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const QString& intf, const QString& pattern)
{
    Ensure(intf).SOAPAction = pattern;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const QString& intf, TInvokeOptions options)
{
    // Options accumulate and no call clears a bit: ioDocument (1) followed by ioForceVersion |
    // ioSOAP12 (6) leaves 7.
    Ensure(intf).Options |= options;
}

void TInvokableClassRegistry::RegisterMethodInfo(const QString& intf, const QString& method, const TMethodInfo& info)
{
    // A second registration of the same method replaces the whole entry; fields are not merged.
    Ensure(intf).Methods.insert(method, info);
}

void TInvokableClassRegistry::RegisterParamInfo(const QString& intf, const QString& method, const QString& param,
                                                const TParamInfo& info)
{
    Ensure(intf).Params.insert(SoapRegistryKey(method, param), info);
}

void TInvokableClassRegistry::RegisterMethodInfo(const QString& intf, const QString& method, const QString& externalName,
                                                 const QString& text, unsigned flags)
{
    TMethodInfo m;
    m.ExternalName = externalName;
    m.ReturnName = SoapRegistryTextValue(text, "ReturnName");
    m.ReturnNamespace = SoapRegistryTextValue(text, "Namespace");
    m.Optional = (flags & IS_OPTN) != 0;
    m.Nillable = (flags & IS_NLBL) != 0;
    RegisterMethodInfo(intf, method, m);
}

void TInvokableClassRegistry::RegisterParamInfo(const QString& intf, const QString& method, const QString& param,
                                                const QString& externalName, const QString& text, unsigned flags)
{
    TParamInfo p;
    p.ExternalName = externalName;
    p.Namespace = SoapRegistryTextValue(text, "Namespace");
    p.ItemName = SoapRegistryTextValue(text, "ArrayItemName");
    p.Nillable = (flags & IS_NLBL) != 0;
    RegisterParamInfo(intf, method, param, p);
}

const TInvokableClassRegistry::Interface* TInvokableClassRegistry::Find(const QString& intf) const
{
    auto it = interfaces_.constFind(intf);
    return it == interfaces_.constEnd() ? nullptr : &it.value();
}

// Works on a copy and replaces every occurrence of the placeholder; a pattern without it is
// returned as it stands.
QString TInvokableClassRegistry::ActionFor(const Interface& i, const QString& method)
{
    QString a = i.SOAPAction;
    a.replace(QStringLiteral("%operationName%"), method);
    return a;
}

// Null means the operation has no registered details. The pointer leads into i, so it must not
// outlive that object.
const TMethodInfo* TInvokableClassRegistry::Method(const Interface& i, const QString& method)
{
    auto it = i.Methods.constFind(method);
    return it == i.Methods.constEnd() ? nullptr : &it.value();
}

const TParamInfo* TInvokableClassRegistry::Param(const Interface& i, const QString& method, const QString& param)
{
    auto it = i.Params.constFind(SoapRegistryKey(method, param));
    return it == i.Params.constEnd() ? nullptr : &it.value();
}

TRemotableTypeRegistry& RemTypeRegistry()
{
    // Built on first use, so units may register from their static initialisers whatever order
    // those run in.
    static TRemotableTypeRegistry r;
    return r;
}

TInvokableClassRegistry& InvRegistry()
{
    static TInvokableClassRegistry r;
    return r;
}
