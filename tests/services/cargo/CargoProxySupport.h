#pragma once
// Helpers of the cargo proxy tests: replies in the service's own shape and XPath over
// the requests sent, with prefixes for every namespace a load request carries.
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

#include "platform/net/Http.h"
#include "platform/net/soap/SoapRegistry.h"
#include <gtest/gtest.h>

class SoapLoopback;

namespace CargoProxyTest {

// The service's target namespace, as the tests expect it by default.
inline const QString kTempuri = QStringLiteral("http://tempuri.org/");

// A reply of operation op: <op>Response/<op>Result holding the given envelope members
// (written with the prefix "a:" of SGT.WebService, "i:" of the schema instance).
QByteArray CargoReply(const QString& op, const QByteArray& members);

// Texts of the nodes expr selects in xml, and their count. Prefixes: s11 s12 xsi tns
// sgt carga (WebService.Carga) ecarga (Embarcador.Carga) pessoas localidade odv
// (ObjetosDeValor) filial frota pedido enums arrays.
QStringList CargoXPath(const QByteArray& xml, const QString& expr);
int CargoXPathCount(const QByteArray& xml, const QString& expr);

// What was wrong with the requests the server refused, one per line.
std::string ProblemsText(const SoapLoopback& server);

// A parameter row of an operation table as the interface's documentation writes it:
// "name type (ns X, nil, items \"Y\")"; rows are joined by "; ", "none" for none.
struct DocParam {
    QString name, type;
    bool registered = false;
    QString ns;  // full URI; empty: none
    QString items;
    bool nil = false;
};
// The network log's lines while it lives; the log's hook goes with it.
struct LogDeRede {
    QStringList linhas;
    LogDeRede() { SetNetLogHook([this](const QString& l) { linhas << l; }); }
    ~LogDeRede() { SetNetLogHook(nullptr); }
    LogDeRede(const LogDeRede&) = delete;
    LogDeRede& operator=(const LogDeRede&) = delete;
};

// The full URI of a namespace as the documentation names it.
QString DocNamespace(const QString& written);
QList<DocParam> DocParams(const QString& text);

// The path of the k-th (from 0) element under `wrapper` in the sent envelope, checked to be
// parameter p's own element in the service's target namespace.
inline QString ExpectParamElement(const QByteArray& sent, const QString& wrapper, int k, const DocParam& p)
{
    const QString el = QStringLiteral("%1/*[%2]").arg(wrapper).arg(k + 1);
    EXPECT_EQ(CargoXPath(sent, QStringLiteral("local-name(%1)").arg(el)), QStringList{p.name});
    EXPECT_EQ(CargoXPath(sent, QStringLiteral("namespace-uri(%1)").arg(el)), QStringList{kTempuri});
    return el;
}

// How many documented parameters the registry holds with a namespace, without one, or
// not at all.
struct RegistrationCount {
    int unregistered = 0, withNs = 0, withoutNs = 0;
};
// The registry's entry of parameter p of op is there exactly when documented, with the
// documented namespace, item name and nillability.
inline void ExpectRegisteredAsDocumented(const TInvokableClassRegistry::Interface& intf, const QString& op, const DocParam& p,
                                         RegistrationCount& n)
{
    const TParamInfo* entry = TInvokableClassRegistry::Param(intf, op, p.name);
    EXPECT_EQ(entry != nullptr, p.registered);
    if (!entry) {
        ++n.unregistered;
        return;
    }
    ++(p.ns.isEmpty() ? n.withoutNs : n.withNs);
    EXPECT_TRUE(entry->ExternalName.isEmpty());
    EXPECT_EQ(entry->Namespace, p.ns);
    EXPECT_EQ(entry->ItemName, p.items);
    EXPECT_EQ(entry->Nillable, p.nil);
}

}  // namespace CargoProxyTest
