#pragma once
// Helpers shared by the tests of the processed NF-e bindings: documents from text, the
// message of a failure, the expected reads of a full fixture, and the node objects of an
// element's element children.
#include "xml/binding/XMLBinding.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <utility>
#include <vector>
#include "support/Paths.h"
#include "support/XmlTeste.h"

namespace nfebind {

inline const QString kNfeNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

using xmlteste::MessageOf;

inline QString FixturePath(const QString& name) { return SourcePath(QStringLiteral("tests/xml/fixtures/") + name); }

inline std::unique_ptr<TXMLDocument> LoadText(const QString& body, TXMLDocOptions options = doNodeAutoCreate) {
    auto doc = std::make_unique<TXMLDocument>();
    doc->SetOptions(options);
    doc->LoadFromXML(body);
    return doc;
}

inline std::unique_ptr<TXMLDocument> LoadFixture(const QString& name) {
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromFile(FixturePath(name));
    return doc;
}

// A processed document of the given version whose infNFe holds the given content.
inline QString Proc(const QString& version, const QString& infNFe) {
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%1\"><NFe>"
                          "<infNFe versao=\"%1\" Id=\"NFe1\">%2</infNFe></NFe></nfeProc>").arg(version, infNFe);
}

// The (path, expected text) lines written beside a full fixture.
inline std::vector<std::pair<QString, QString>> ExpectedReads(const QString& name) {
    std::vector<std::pair<QString, QString>> rows;
    QFile f(FixturePath(name));
    if (!f.open(QIODevice::ReadOnly)) return rows;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        rows.emplace_back(line.left(tab), line.mid(tab + 1));
    }
    return rows;
}

// Local names of the element children of a node, in document order.
inline QStringList ElementNames(const IXMLNodePtr& node) {
    QStringList names;
    for (int i = 0; i < node->ChildNodes().Count(); ++i)
        if (node->ChildNodes()[i]->NodeType() == ntElement) names << node->ChildNodes()[i]->LocalName();
    return names;
}

// Writes every text member of a binding object in member order, each with its own tag
// as the value, through the generated writers.
inline void WriteTextMembersInOrder(const TXMLBindingFamily& family, const IXMLNodePtr& node) {
    const TXMLClassInfo* cls = FindBindingClass(family, XMLClassName(*node));
    for (int i = 0; cls && i < cls->memberCount; ++i)
        if (cls->members[i].kind == TXMLMemberKind::Text)
            cls->members[i].write(node.get(), QString::fromLatin1(cls->members[i].name));
}

inline QStringList TextMemberNames(const TXMLBindingFamily& family, const char* className) {
    QStringList names;
    const TXMLClassInfo* cls = FindBindingClass(family, QString::fromLatin1(className));
    for (int i = 0; cls && i < cls->memberCount; ++i)
        if (cls->members[i].kind == TXMLMemberKind::Text) names << QString::fromLatin1(cls->members[i].name);
    return names;
}

// The ICMS scan of the XML import forms, over the binding's own accessors: the situation
// code (the group's second member, CST or CSOSN) of one group after another in member
// order, the first that is not empty; ICMSPart and ICMSST are not tried, and ICMSSN900 is
// taken without a test when no earlier group has a code. Gives the tag of the group.
inline QString ScanIcmsLikeTheImportForms(const TXMLBindingFamily& family, const IXMLNodePtr& icms) {
    const TXMLClassInfo* cls = FindBindingClass(family, XMLClassName(*icms));
    for (int i = 0; cls && i < cls->memberCount; ++i) {
        const QString tag = QString::fromLatin1(cls->members[i].name);
        if (tag == QLatin1String("ICMSPart") || tag == QLatin1String("ICMSST")) continue;
        if (tag == QLatin1String("ICMSSN900")) return tag;
        IXMLNodePtr group = cls->members[i].node(icms.get());
        const TXMLClassInfo* groupClass = FindBindingClass(family, XMLClassName(*group));
        if (!groupClass->members[1].read(group.get()).isEmpty()) return tag;
    }
    return QString();
}

}  // namespace nfebind
