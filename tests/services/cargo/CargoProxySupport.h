#pragma once
// Helpers of the cargo proxy tests: replies in the service's own shape and XPath over
// the requests sent, with prefixes for every namespace a load request carries.
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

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
// The full URI of a namespace as the documentation names it.
QString DocNamespace(const QString& written);
QList<DocParam> DocParams(const QString& text);

}  // namespace CargoProxyTest
