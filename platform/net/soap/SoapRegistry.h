#pragma once
// The two registries of the SOAP runtime. The type registry binds every record class,
// enumeration and array type to its XML name and namespace and keeps the item names
// of array members; the invocation registry keeps, per service interface, its target
// namespace, encoding, SOAP action pattern, style and the names and namespaces of its
// operations' results and parameters. Generated units fill both once, at start-up,
// before any proxy exists; afterwards they are only read.
#include "platform/net/soap/SoapTypes.h"

#include <QtCore/QHash>
#include <QtCore/QString>

// ---- types --------------------------------------------------------------------------

class TRemotableTypeRegistry {
public:
    struct Entry {
        QString Uri;
        QString Name;      // the declared name
        QString XmlName;   // the external name when one was given, else Name
    };

    // A record class. The first class registered for a (namespace, XML name) pair is
    // the one a reply's xsi:type resolves to.
    void RegisterXSClass(const TXSClassInfo& cls, const QString& uri, const QString& name,
                         const QString& externalName = QString());
    void RegisterXSInfo(const TXSEnumInfo& type, const QString& uri, const QString& name,
                        const QString& externalName = QString());
    void RegisterXSInfo(const TXSArrayInfo& type, const QString& uri, const QString& name,
                        const QString& externalName = QString());
    // text: "[ArrayItemName=\"Motorista\"]" for an array member of cls.
    void RegisterExternalPropName(const TXSClassInfo& cls, const QString& member, const QString& text);

    const Entry* ClassEntry(const TXSClassInfo& cls) const;
    const Entry* EnumEntry(const TXSEnumInfo& type) const;
    const Entry* ArrayEntry(const TXSArrayInfo& type) const;
    const TXSClassInfo* ClassOf(const QString& uri, const QString& xmlName) const;
    // The registered item name of cls's array member, or an empty text.
    QString ItemName(const TXSClassInfo& cls, const char* member) const;

private:
    QHash<const void*, Entry> entries_;
    QHash<QString, const TXSClassInfo*> byXmlName_;  // uri + '\n' + xml name
    // By the class itself, not its name: units declare classes of one name for
    // different contracts, each with the item names of its own members.
    QHash<std::pair<const TXSClassInfo*, QString>, QString> itemNames_;  // (class, member)
};

// ---- interfaces ---------------------------------------------------------------------

enum TInvokeOption : unsigned {
    ioDefault = 0,
    ioDocument = 1,   // document/literal with a wrapper element; otherwise rpc/encoded
    ioSOAP12 = 2,     // with ioForceVersion: always SOAP 1.2
    // The registration fixes the SOAP version (1.1, or 1.2 with ioSOAP12) whatever the
    // transport was set to; without it the transport's settings decide.
    ioForceVersion = 4,
};
using TInvokeOptions = unsigned;

// Flags of the text forms of RegisterMethodInfo/RegisterParamInfo.
enum TInfoFlag : unsigned { IS_OPTN = 0x1, IS_NLBL = 0x2 };

struct TMethodInfo {
    QString ExternalName;     // the wire name of the operation when it differs
    QString ReturnName;       // element holding the result (document style)
    QString ReturnNamespace;  // namespace of the result's content
    bool Optional = false;
    bool Nillable = false;
};

struct TParamInfo {
    QString ExternalName;  // the element name when it differs from the parameter's
    QString Namespace;     // namespace of the parameter's content
    QString ItemName;      // item element name of an array parameter
    bool Nillable = false;
};

class TInvokableClassRegistry {
public:
    struct Interface {
        QString Name;
        QString Namespace;
        QString Encoding = QStringLiteral("utf-8");
        QString SOAPAction;  // pattern; "%operationName%" takes the operation's name
        TInvokeOptions Options = ioDefault;
        QHash<QString, TMethodInfo> Methods;
        QHash<QString, TParamInfo> Params;  // method + '\n' + parameter
    };

    void RegisterInterface(const QString& intf, const QString& ns, const QString& encoding,
                           const QString& doc = QString(), const QString& externalName = QString());
    void RegisterDefaultSOAPAction(const QString& intf, const QString& pattern);
    void RegisterInvokeOptions(const QString& intf, TInvokeOptions options);
    void RegisterMethodInfo(const QString& intf, const QString& method, const TMethodInfo& info);
    void RegisterParamInfo(const QString& intf, const QString& method, const QString& param,
                           const TParamInfo& info);
    // The same entries in their bracketed text form: "[ReturnName=\"AdicionarCargaResult\"]"
    // for an operation, "[Namespace=\"...\", ArrayItemName=\"int\"]" for a parameter.
    void RegisterMethodInfo(const QString& intf, const QString& method, const QString& externalName,
                            const QString& text, unsigned flags);
    void RegisterParamInfo(const QString& intf, const QString& method, const QString& param,
                           const QString& externalName, const QString& text, unsigned flags);

    const Interface* Find(const QString& intf) const;
    // The action of one operation: the pattern with the operation's name in place.
    static QString ActionFor(const Interface& i, const QString& method);
    static const TMethodInfo* Method(const Interface& i, const QString& method);
    static const TParamInfo* Param(const Interface& i, const QString& method, const QString& param);

private:
    Interface& Ensure(const QString& intf);
    QHash<QString, Interface> interfaces_;
};

// The process's registries.
TRemotableTypeRegistry& RemTypeRegistry();
TInvokableClassRegistry& InvRegistry();
