#pragma once
// Shared checks of the CT-e binding tests: loading fixtures and texts, catching a message,
// and walking a whole document through the generated classes.
#include "xml/binding/XMLBinding.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "support/Paths.h"
#include "support/XmlTeste.h"

namespace cte_binding_tests {

inline std::unique_ptr<TXMLDocument> LoadCteFixture(const char* name) {
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromFile(SourcePath(QStringLiteral("tests/xml/fixtures/") + QLatin1String(name)));
    return doc;
}

inline std::unique_ptr<TXMLDocument> LoadCteText(const QString& body) {
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromXML(body);
    return doc;
}

// A processed CT-e of the given version with the given infCte content, no white space.
inline QString CteProcText(const QString& version, const QString& infCte) {
    return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\"><CTe><infCte versao=\"%1\" Id=\"CTe1\">%2</infCte></CTe></cteProc>")
        .arg(version, infCte);
}

template <class F>
QString CteMessageOf(F&& f) { return xmlteste::MessageOf(std::forward<F>(f)); }

struct TCtePathCase {
    const char* path;
    const char* expected;
};

// Reads every (path, text) pair through ReadBindingPath; reading present members must not
// change the document.
template <size_t N>
void ExpectCtePaths(const TXMLBindingFamily& family, TXMLDocument& doc, const IXMLNodePtr& root, const TCtePathCase (&cases)[N]) {
    const QString before = doc.SaveToXML();
    for (const TCtePathCase& c : cases) {
        try {
            EXPECT_EQ(ReadBindingPath(family, root, QString::fromLatin1(c.path)), QString::fromUtf8(c.expected)) << c.path;
        } catch (const Exception& e) {   // a missing member or class: report it and go on
            ADD_FAILURE() << c.path << ": " << e.Message().toStdString();
        }
    }
    EXPECT_EQ(doc.SaveToXML(), before);
}

// Walks every element and attribute under root: each must be a member of the class that
// binds its parent, reached by that member as the same DOM node, and read with the DOM's
// own text. Children of the classes in `opaque` are left to the DOM. Fails when a node
// or sequence class of the family, or a member of one, does not occur in the document:
// the fixture then misses a group or a member.
inline void ExpectEveryValueReachable(const TXMLBindingFamily& family, TXMLDocument& doc, const IXMLNodePtr& root,
                                      const std::set<std::string>& opaque) {
    const QString before = doc.SaveToXML();
    std::map<std::string, std::set<std::string>> seen;   // class -> members met
    std::function<void(const IXMLNodePtr&, const std::string&)> visit = [&](const IXMLNodePtr& node, const std::string& where) {
        const TXMLClassInfo* cls = FindBindingClass(family, XMLClassName(*node));
        ASSERT_TRUE(cls) << where << " is a " << node->ClassName();
        auto& met = seen[cls->className];
        for (int i = 0; i < node->AttributeNodes().Count(); ++i) {
            auto a = node->AttributeNodes()[i];
            const TXMLMemberInfo* m = FindBindingMember(*cls, a->LocalName());
            ASSERT_TRUE(m && m->kind == TXMLMemberKind::Attribute) << where << "/@" << a->LocalName().toStdString();
            EXPECT_EQ(m->read(node.get()), a->Text()) << where << "/@" << m->name;
            met.insert(m->name);
        }
        if (opaque.count(cls->className)) return;
        std::map<QString, int> occurrences;
        for (int i = 0; i < node->ChildNodes().Count(); ++i) {
            auto c = node->ChildNodes()[i];
            if (c->NodeType() != ntElement) continue;
            const QString tag = c->LocalName();
            const int occurrence = occurrences[tag]++;
            const std::string path = where + "/" + tag.toStdString() + "[" + std::to_string(occurrence) + "]";
            const TXMLMemberInfo* m = FindBindingMember(*cls, tag);
            ASSERT_TRUE(m) << cls->className << " has no member for " << path;
            met.insert(m->name);
            switch (m->kind) {
            case TXMLMemberKind::Text:
                ASSERT_EQ(occurrence, 0) << "a single member twice: " << path;
                EXPECT_EQ(m->read(node.get()), c->Text()) << path;
                break;
            case TXMLMemberKind::Complex: {
                ASSERT_EQ(occurrence, 0) << "a single member twice: " << path;
                auto child = m->node(node.get());
                EXPECT_EQ(child.get(), c.get()) << path;
                visit(child, path);
                break;
            }
            case TXMLMemberKind::Repeated:
            case TXMLMemberKind::RepeatedText:
            case TXMLMemberKind::Items: {
                auto list = XMLCast<TXMLNodeCollection>(m->node(node.get()));
                auto item = list->Nodes(occurrence);
                EXPECT_EQ(item.get(), c.get()) << path;
                if (m->kind == TXMLMemberKind::Repeated || (m->kind == TXMLMemberKind::Items && m->type)) visit(item, path);
                else EXPECT_EQ(item->Text(), c->Text()) << path;
                break;
            }
            default:
                FAIL() << path;
            }
        }
    };
    visit(root, family.rootTag);
    std::vector<std::string> missing;
    for (int i = 0; i < family.classCount; ++i) {
        const TXMLClassInfo& c = family.classes[i];
        if (c.kind == TXMLClassKind::List || c.kind == TXMLClassKind::TextList) continue;
        auto it = seen.find(c.className);
        if (it == seen.end()) {
            missing.push_back(c.className);
            continue;
        }
        for (int m = 0; m < c.memberCount; ++m)
            if (!it->second.count(c.members[m].name)) missing.push_back(std::string(c.className) + "." + c.members[m].name);
    }
    EXPECT_TRUE(missing.empty()) << "not in the document: " << ::testing::PrintToString(missing);
    EXPECT_EQ(doc.SaveToXML(), before);
}

}  // namespace cte_binding_tests
