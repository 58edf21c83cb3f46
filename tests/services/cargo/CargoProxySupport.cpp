/*
 * Builds canned SOAP replies for the cargo proxy tests, queries XML with a fixed set of namespace
 * prefixes, and reads the short notation in which operation parameters are written down. Replies
 * go through the shared SOAP 1.1 envelope helper, and the XPath helpers pass the one prefix table
 * along. The notation reader turns text into DocParam records and expands abbreviated namespaces
 * on the way.
 */
#include "CargoProxySupport.h"
#include <gtest/gtest.h>

#include "tests/support/SoapTestSupport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <iterator>

namespace CargoProxyTest {

namespace {

#define NF_DC "http://schemas.datacontract.org/2004/07/"
// XPath 1.0 has no default namespace, so expressions must use these prefixes even where the
// document uses none. Matching goes by address, so the prefixes need not equal the document's own.
const char* const kCargoNs[][2] = {
    {"s11", "http://schemas.xmlsoap.org/soap/envelope/"},
    {"s12", "http://www.w3.org/2003/05/soap-envelope"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"tns", "http://tempuri.org/"},
    {"sgt", NF_DC "SGT.WebService"},
    {"carga", NF_DC "Dominio.ObjetosDeValor.WebService.Carga"},
    {"ecarga", NF_DC "Dominio.ObjetosDeValor.Embarcador.Carga"},
    {"pessoas", NF_DC "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
    {"localidade", NF_DC "Dominio.ObjetosDeValor.Embarcador.Localidade"},
    {"odv", NF_DC "Dominio.ObjetosDeValor"},
    {"filial", NF_DC "Dominio.ObjetosDeValor.Embarcador.Filial"},
    {"frota", NF_DC "Dominio.ObjetosDeValor.Embarcador.Frota"},
    {"pedido", NF_DC "Dominio.ObjetosDeValor.Embarcador.Pedido"},
    {"enums", NF_DC "Dominio.Enumeradores"},
    {"arrays", "http://schemas.microsoft.com/2003/10/Serialization/Arrays"},
};
#undef NF_DC

}  // namespace

// For an operation X this yields XResponse holding XResult. The members are inserted as raw XML,
// so the caller must escape them and may use the prefixes a and i declared here.
QByteArray CargoReply(const QString& op, const QByteArray& members)
{
    const QByteArray name = op.toUtf8();
    return Envelope11("<" + name + "Response xmlns=\"http://tempuri.org/\"><" + name +
                      "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" "
                      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
                      members + "</" + name + "Result></" + name + "Response>");
}

QStringList CargoXPath(const QByteArray& xml, const QString& expr) { return XPathTexts(xml, expr.toUtf8(), kCargoNs, std::size(kCargoNs)); }

int CargoXPathCount(const QByteArray& xml, const QString& expr) { return XPathCount(xml, expr.toUtf8(), kCargoNs, std::size(kCargoNs)); }

std::string ProblemsText(const SoapLoopback& server) { return server.Problems.join(QLatin1Char('\n')).toStdString(); }

// Two spellings have addresses of their own; anything else is taken as the tail of the
// data-contract base address.
QString DocNamespace(const QString& written)
{
    if (written == QLatin1String("serialization-arrays namespace"))
        return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    if (written == QLatin1String("Message")) return QStringLiteral("http://schemas.microsoft.com/Message");
    return QStringLiteral("http://schemas.datacontract.org/2004/07/") + written;
}

// Entries are separated by "; ". For example, peso decimal (nil, items "int") gives name peso,
// type decimal, registered and nil set, and items int without the quotes.
QList<DocParam> DocParams(const QString& text)
{
    QList<DocParam> out;
    if (text == QLatin1String("none")) return out;
    for (const QString& one : text.split(QStringLiteral("; "))) {
        DocParam p;
        const int paren = one.indexOf(QLatin1Char('('));
        // value() yields an empty string when a word is absent, so an entry without a type is
        // still accepted.
        const QStringList head = (paren < 0 ? one : one.left(paren)).trimmed().split(QLatin1Char(' '));
        p.name = head.value(0);
        p.type = head.value(1);
        if (paren >= 0) {
            // The parentheses alone mark the parameter as registered; an unknown word inside them
            // fails the test and is not skipped silently.
            p.registered = true;
            const QString inside = one.mid(paren + 1, one.lastIndexOf(QLatin1Char(')')) - paren - 1);
            for (const QString& part : inside.split(QStringLiteral(", "))) {
                if (part == QLatin1String("nil")) p.nil = true;
                else if (part == QLatin1String("no ns")) p.ns.clear();
                else if (part.startsWith(QLatin1String("ns "))) p.ns = DocNamespace(part.mid(3));
                else if (part.startsWith(QLatin1String("items "))) p.items = part.mid(6).remove(QLatin1Char('"'));
                else ADD_FAILURE() << "unread registration " << part.toStdString();
            }
        }
        out << p;
    }
    return out;
}

}  // namespace CargoProxyTest
