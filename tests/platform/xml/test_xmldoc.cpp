// XML DOM over libxml2: parsing, identity, namespaces, auto-creation, the text rule,
// editing, serialising and the lifetime of node objects.
#include "platform/xml/XMLDoc.h"

#include <gtest/gtest.h>
#include "support/XmlTeste.h"
#include <libxml/tree.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// Drives an XML document class through its node objects and checks the outcome mainly by comparing
// serialised text. A test loads text or a file into TXMLDocument, reaches nodes from
// DocumentElement through ChildNodes and AttributeNodes, edits them and saves again. Node
// references are shared pointers into a tree that the document controls: reloading or destroying
// the document leaves them dead. Looking a name up with the index operator may create the node,
// depending on the document's options, while FindNode merely looks. The later tests register
// classes for child tags and check which class each child object gets.
const char* kNs = "http://example.com/a";

using xmlteste::MessageOf;

// Parse errors pass straight to the caller. The returned document must be kept for as long as its
// nodes are used, because holding a node does not keep the document alive.
std::unique_ptr<TXMLDocument> Load(const QString& text) {
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromXML(text);
    return doc;
}

}  // namespace

TEST(XMLDoc, MalformedTextNamesLineAndColumn) {
    TXMLDocument doc;
    try {
        doc.LoadFromXML(QStringLiteral("<a>\n  <b>x</b>\n  <c>y</d>\n</a>"));
        FAIL() << "no parse error";
    } catch (const EDOMParseError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_GT(e.LinePos(), 0);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("XML parse error at line 3, column "))) << e.what();
        EXPECT_TRUE(e.Reason().contains(QStringLiteral("mismatch"))) << e.what();
    }
    EXPECT_FALSE(doc.Active());
}

TEST(XMLDoc, TruncatedDocumentIsAnError) {
    TXMLDocument doc;
    // Input that ends with elements still open and input with no markup at all are both parse
    // errors, not empty documents.
    EXPECT_THROW(doc.LoadFromXML(QStringLiteral("<a><b>")), EDOMParseError);
    EXPECT_THROW(doc.LoadFromXML(QStringLiteral("plain text")), EDOMParseError);
}

TEST(XMLDoc, WhiteSpaceIsKeptAsTextNodes) {
    auto doc = Load(QStringLiteral("<a>\n  <b>x</b>\n</a>"));
    auto& kids = doc->DocumentElement()->ChildNodes();
    // The three children are the break before b, b itself and the break after it. Code that picks
    // children by position must count these text nodes.
    ASSERT_EQ(kids.Count(), 3);
    EXPECT_EQ(kids[0]->NodeType(), ntText);
    EXPECT_EQ(kids[0]->Text(), QStringLiteral("\n  "));
    EXPECT_EQ(kids[1]->NodeName(), QStringLiteral("b"));
    // Without the declaration the output still ends in a line break after the root, as the other
    // exact comparisons in these tests expect.
    EXPECT_EQ(doc->SaveToXML(false), QStringLiteral("<a>\n  <b>x</b>\n</a>\n"));
}

TEST(XMLDoc, SameElementGivesSameObject) {
    auto doc = Load(QStringLiteral("<a><b/><c/></a>"));
    auto root = doc->DocumentElement();
    // A node has one object however it is reached: by search, by position, by name, as a parent or
    // from its libxml2 handle. Callers can therefore compare pointers to tell whether two
    // references mean the same node.
    EXPECT_EQ(root.get(), doc->DocumentElement().get());
    auto b1 = root->ChildNodes().FindNode(QStringLiteral("b"));
    auto b2 = root->ChildNodes()[0];
    auto b3 = root->ChildNodes()[QStringLiteral("b")];
    EXPECT_EQ(b1.get(), b2.get());
    EXPECT_EQ(b1.get(), b3.get());
    EXPECT_EQ(b1->ParentNode().get(), root.get());
    EXPECT_EQ(doc->NodeFor(b1->Handle()).get(), b1.get());
}

TEST(XMLDoc, NamesAndNamespaces) {
    auto doc = Load(QStringLiteral("<r xmlns=\"%1\" xmlns:p=\"%1\" xmlns:o=\"urn:other\"><p:x/><o:y/><z/></r>").arg(QLatin1String(kNs)));
    auto root = doc->DocumentElement();
    auto& kids = root->ChildNodes();
    // A search without a namespace uses that of the parent element. p is bound to the same URI as
    // the default namespace, so p:x matches by its local name too.
    auto x = kids.FindNode(QStringLiteral("x"));
    ASSERT_TRUE(x);   // prefixed, same namespace: found by its local name
    EXPECT_EQ(x->NodeName(), QStringLiteral("p:x"));
    EXPECT_EQ(x->LocalName(), QStringLiteral("x"));
    EXPECT_EQ(x->Prefix(), QStringLiteral("p"));
    EXPECT_EQ(x->NamespaceURI(), QLatin1String(kNs));
    EXPECT_EQ(kids.FindNode(QStringLiteral("p:x")).get(), x.get());
    // Another namespace: not a child by name in the element's namespace...
    EXPECT_FALSE(kids.FindNode(QStringLiteral("y")));
    // Writing the prefix does not widen the search: o:y is in urn:other, not in the parent's
    // namespace, and is found only when that URI is passed.
    EXPECT_FALSE(kids.FindNode(QStringLiteral("o:y")));
    // ...but found when its own namespace is asked for.
    ASSERT_TRUE(kids.FindNode(QStringLiteral("y"), QStringLiteral("urn:other")));
    EXPECT_TRUE(kids.FindNode(QStringLiteral("z")));
    // Names are case-exact.
    EXPECT_FALSE(kids.FindNode(QStringLiteral("Z")));
}

TEST(XMLDoc, ElementWithoutNamespaceMatchesChildrenOfAnyNamespace) {
    auto doc = Load(QStringLiteral("<r><y xmlns=\"urn:other\"/></r>"));
    // The root has no namespace to compare with, so the search goes by name alone and finds y
    // although it is in urn:other.
    EXPECT_TRUE(doc->DocumentElement()->ChildNodes().FindNode(QStringLiteral("y")));
}

TEST(XMLDoc, AutoCreationAppendsMissingElementsAndAttributes) {
    auto doc = Load(QStringLiteral("<r xmlns=\"%1\"><a>1</a></r>").arg(QLatin1String(kNs)));
    auto root = doc->DocumentElement();
    // b does not exist yet, so the index operator appends it in the parent's namespace and returns
    // it. No options are set here, so creating on lookup is the default behaviour.
    auto b = root->ChildNodes()[QStringLiteral("b")];
    EXPECT_EQ(b->Text(), QString());
    EXPECT_EQ(b->NamespaceURI(), QLatin1String(kNs));
    EXPECT_EQ(root->ChildNodes().Last().get(), b.get());
    EXPECT_EQ(root->ChildNodes()[QStringLiteral("b")].get(), b.get());   // no second element
    EXPECT_EQ(root->ChildNodes().Count(), 2);
    // Reading a missing attribute creates it with an empty value, which is why v="" appears in the
    // saved text although nothing was assigned to it.
    EXPECT_EQ(root->AttributeText("v"), QString());
    EXPECT_TRUE(root->HasAttribute(QStringLiteral("v")));
    // b was read: it holds its empty text child.
    EXPECT_EQ(doc->SaveToXML(false), QStringLiteral("<r xmlns=\"%1\" v=\"\"><a>1</a><b></b></r>\n").arg(QLatin1String(kNs)));
}

TEST(XMLDoc, WithoutAutoCreationMissingNodesFail) {
    auto doc = Load(QStringLiteral("<r><a>1</a></r>"));
    // Clearing the options turns creation off, and the same lookups now throw with the missing
    // name in the message. The count checked afterwards shows that a failed lookup adds nothing.
    doc->SetOptions(0);
    auto root = doc->DocumentElement();
    EXPECT_EQ(MessageOf([&] { root->ChildNodes()[QStringLiteral("b")]; }), QStringLiteral("Node \"b\" not found"));
    EXPECT_EQ(MessageOf([&] { root->AttributeText("v"); }), QStringLiteral("Node \"v\" not found"));
    EXPECT_EQ(MessageOf([&] { root->AttributeNodes()[QStringLiteral("v")]; }), QStringLiteral("Node \"v\" not found"));
    EXPECT_EQ(root->ChildNodes().Count(), 1);
    EXPECT_EQ(root->ChildText("a"), QStringLiteral("1"));
}

TEST(XMLDoc, SingleTextRule) {
    // An element's text can be read when it has no children or exactly one text child, and CDATA
    // counts as text. m fails because its child is an element, and n because a comment stands
    // beside its text.
    auto doc = Load(QStringLiteral("<r><e/><t>abc</t><c><![CDATA[x<y]]></c><m><k/></m><n>a<!--c--></n></r>"));
    auto root = doc->DocumentElement();
    EXPECT_EQ(root->ChildText("e"), QString());
    EXPECT_EQ(root->ChildText("t"), QStringLiteral("abc"));
    EXPECT_EQ(root->ChildText("c"), QStringLiteral("x<y"));
    const QString m = QStringLiteral("Element \"m\" does not contain a single text node");
    EXPECT_EQ(MessageOf([&] { root->ChildText("m"); }), m);
    // Writing follows the same rule as reading, so assigning text to m throws instead of replacing
    // its child element.
    EXPECT_EQ(MessageOf([&] { root->SetChildText("m", QStringLiteral("z")); }), m);
    EXPECT_EQ(MessageOf([&] { root->ChildText("n"); }), QStringLiteral("Element \"n\" does not contain a single text node"));
    root->SetChildText("e", QStringLiteral("new"));
    root->SetChildText("t", QStringLiteral("a<b&c"));
    EXPECT_EQ(root->ChildText("e"), QStringLiteral("new"));
    EXPECT_EQ(root->ChildText("t"), QStringLiteral("a<b&c"));
    // The value is held unescaped, and < and & become entities only when the document is written.
    EXPECT_TRUE(doc->SaveToXML(false).contains(QStringLiteral("<t>a&lt;b&amp;c</t>")));
}

TEST(XMLDoc, AddInsertAndRemoveChildren) {
    auto doc = Load(QStringLiteral("<r><a/><c/></r>"));
    auto root = doc->DocumentElement();
    // Positions count the children present at that moment. From a, c the calls give a, b, c, then
    // first, a, b, c, then last at the end, and position 5 equals the count of five and appends.
    root->AddChild(QStringLiteral("b"), 1);
    root->AddChild(QStringLiteral("first"), 0);
    root->AddChild(QStringLiteral("last"));
    root->AddChild(QStringLiteral("end"), 5);   // child position == count: last
    EXPECT_EQ(doc->SaveToXML(false), QStringLiteral("<r><first/><a/><b/><c/><last/><end/></r>\n"));
    // There are now six children, so 6 would still append and 7 is the first position out of
    // range.
    EXPECT_EQ(MessageOf([&] { root->AddChild(QStringLiteral("x"), 7); }), QStringLiteral("List index out of bounds (7)"));
    auto b = root->ChildNodes()[QStringLiteral("b")];
    // Remove returns the position the node had, here 2 after first and a. The second call gives
    // -1, since b is no longer in the list.
    EXPECT_EQ(root->ChildNodes().Remove(b), 2);
    EXPECT_EQ(root->ChildNodes().Remove(b), -1);
    b->SetText(QStringLiteral("still usable"));   // a removed node stays a valid object
    EXPECT_EQ(b->Text(), QStringLiteral("still usable"));
    root->ChildNodes().Delete(0);
    EXPECT_EQ(doc->SaveToXML(false), QStringLiteral("<r><a/><c/><last/><end/></r>\n"));
    // Deleting first leaves four children, at positions 0 to 3. Unlike insertion, reading does not
    // accept a position equal to the count.
    EXPECT_EQ(MessageOf([&] { root->ChildNodes().Get(4); }), QStringLiteral("List index out of bounds (4)"));
    root->ChildNodes().Clear();
    EXPECT_EQ(root->ChildNodes().Count(), 0);
}

TEST(XMLDoc, AttributesMatchInAnyNamespace) {
    auto doc = Load(QStringLiteral("<r xmlns:q=\"urn:q\" q:id=\"7\" plain=\"p\"/>"));
    auto root = doc->DocumentElement();
    // An attribute is found by its local name whatever its namespace, so "id" and "q:id" are the
    // same one here.
    EXPECT_EQ(root->Attributes(QStringLiteral("id")), QStringLiteral("7"));
    EXPECT_EQ(root->Attributes(QStringLiteral("q:id")), QStringLiteral("7"));
    // Setting "id" changes the existing q:id instead of adding a second attribute. That leaves
    // three: q:id, plain and novo. The xmlns:q declaration is not counted among them.
    root->SetAttribute(QStringLiteral("id"), QStringLiteral("8"));   // the existing one
    // An empty value keeps the attribute and writes plain="" instead of removing it.
    root->SetAttribute(QStringLiteral("plain"), QString());
    root->SetAttribute(QStringLiteral("novo"), QStringLiteral("a\"b"));
    EXPECT_EQ(root->AttributeNodes().Count(), 3);
    EXPECT_EQ(root->AttributeNodes()[0]->NodeName(), QStringLiteral("q:id"));
    EXPECT_EQ(root->AttributeNodes()[0]->Text(), QStringLiteral("8"));
    EXPECT_EQ(root->AttributeNodes().FindNode(QStringLiteral("novo"))->Text(), QStringLiteral("a\"b"));
    EXPECT_EQ(doc->SaveToXML(false), QStringLiteral("<r xmlns:q=\"urn:q\" q:id=\"8\" plain=\"\" novo=\"a&quot;b\"/>\n"));
}

TEST(XMLDoc, NewElementsTakeTheNamespaceAsked) {
    TXMLDocument doc;
    auto root = doc.AddChild(QStringLiteral("r"), QLatin1String(kNs));
    // A child added without a namespace takes its parent's: same falls under the root's URI and
    // SignedInfo under that of Signature. A different URI is declared on the new element itself,
    // as a default or bound to the prefix in its name.
    root->AddChild(QStringLiteral("same"));
    root->AddChild(QStringLiteral("Signature"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#"))->AddChild(QStringLiteral("SignedInfo"));
    root->AddChild(QStringLiteral("o:x"), QStringLiteral("urn:o"));
    EXPECT_EQ(doc.SaveToXML(false),
              QStringLiteral("<r xmlns=\"%1\"><same/><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature>"
                             "<o:x xmlns:o=\"urn:o\"/></r>\n").arg(QLatin1String(kNs)));
    // Reading the saved text back shows that the declarations written are enough to put SignedInfo
    // in its namespace again.
    auto reread = Load(doc.SaveToXML());
    auto si = reread->DocumentElement()->FindChild("Signature", "http://www.w3.org/2000/09/xmldsig#")->FindChild("SignedInfo");
    ASSERT_TRUE(si);
    EXPECT_EQ(si->NamespaceURI(), QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
}

TEST(XMLDoc, SerialisesUtf8WithAndWithoutDeclaration) {
    TXMLDocument doc;
    doc.AddChild(QStringLiteral("nota"))->SetText(QStringLiteral("Ação & Cia"));
    EXPECT_EQ(doc.SaveToXML(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nota>Ação &amp; Cia</nota>\n"));
    EXPECT_EQ(doc.SaveToXML(false), QStringLiteral("<nota>Ação &amp; Cia</nota>\n"));
    QByteArray bytes = doc.SaveToBytes(false);
    // The bytes are UTF-8, with two bytes each for ç and ã. SaveToXML returns a QString that still
    // declares UTF-8, and loading that string must not decode it wrongly.
    EXPECT_TRUE(bytes.contains("A\xc3\xa7\xc3\xa3o"));
    auto again = Load(doc.SaveToXML());
    EXPECT_EQ(again->DocumentElement()->Text(), QStringLiteral("Ação & Cia"));
}

TEST(XMLDoc, FilesKeepTheirDeclaredEncoding) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("latin1.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // \xe3 is ã in ISO-8859-1 and not valid UTF-8 in this place, so the text can come out right
    // only if the declared encoding is used.
    f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r>S\xe3o Paulo</r>");
    f.close();
    TXMLDocument doc;
    doc.LoadFromFile(path);
    EXPECT_EQ(doc.DocumentElement()->Text(), QStringLiteral("São Paulo"));
    QString out = dir.filePath(QStringLiteral("out.xml"));
    // Whatever encoding the file is saved in, its declaration and its bytes must agree, or the
    // second load would fail or give another text.
    doc.SaveToFile(out);
    TXMLDocument back;
    back.LoadFromFile(out);
    EXPECT_EQ(back.DocumentElement()->Text(), QStringLiteral("São Paulo"));
    EXPECT_THROW(back.LoadFromFile(dir.filePath(QStringLiteral("missing.xml"))), EXMLDocError);
}

// A file gives what its bytes give: the same document whatever its size and encoding,
// the same empty document for white space and the same error, at the same line, deep in
// a large file.
TEST(XMLDoc, FilesGiveWhatTheirBytesGive) {
    QByteArray big = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n";
    for (int i = 0; i < 3000; ++i) big += "<i>A\xc3\xa7\xc3\xa3o " + QByteArray::number(i) + "</i>\n";
    big += "</r>\n";
    QByteArray broken = big;
    broken.replace("<i>A\xc3\xa7\xc3\xa3o 2500</i>", "<i>A\xc3\xa7\xc3\xa3o 2500</j>");
    const QString utf16Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>S\u00e3o Paulo</r>");
    // FF FE is the little-endian byte order mark. utf16() yields the units in the machine's own
    // order, so the two agree on a little-endian machine.
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    // The order matters, because files are named by position and the checks after the loop open
    // them by name: f1 is white space, f3 the large document, f4 the broken one and f5 the UTF-16
    // one.
    const QByteArray cases[] = {QByteArray(), QByteArray(" \n\t\r\n"), QByteArray("<r/>"), big, broken, utf16,
                                QByteArray("<r><a></r>")};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const QByteArray& bytes : cases) {
        const QString path = dir.filePath(QStringLiteral("f%1.xml").arg(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        TXMLDocument fromBytes, fromFile;
        // Zero stands for no parse error, so one comparison covers both whether each load failed
        // and at which line. The saved texts are compared only when parsing succeeded.
        int bytesLine = 0, fileLine = 0;
        try { fromBytes.LoadFromXML(bytes); } catch (const EDOMParseError& e) { bytesLine = e.Line(); }
        try { fromFile.LoadFromFile(path); } catch (const EDOMParseError& e) { fileLine = e.Line(); }
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(fileLine, bytesLine);
        EXPECT_EQ(fromFile.Active(), fromBytes.Active());
        if (!bytesLine) {
            EXPECT_EQ(fromFile.IsEmptyDoc(), fromBytes.IsEmptyDoc());
            EXPECT_EQ(fromFile.SaveToXML(), fromBytes.SaveToXML());
        }
    }
    TXMLDocument big1;
    big1.LoadFromFile(dir.filePath(QStringLiteral("f3.xml")));
    // The break after <r> is one child, and each of the 3000 items adds itself and the break
    // behind it: 1 + 2 × 3000 = 6001. Item i is at position 2i + 1, so item 2999 is at 5999.
    EXPECT_EQ(big1.DocumentElement()->ChildNodes().Count(), 6001);
    EXPECT_EQ(big1.DocumentElement()->ChildNodes()[5999]->Text(), QStringLiteral("Ação 2999"));
    int line = 0;
    try { TXMLDocument d; d.LoadFromFile(dir.filePath(QStringLiteral("f4.xml"))); } catch (const EDOMParseError& e) { line = e.Line(); }
    EXPECT_EQ(line, 2503);
    TXMLDocument blank;
    blank.LoadFromFile(dir.filePath(QStringLiteral("f1.xml")));
    // White space alone is accepted: the document becomes active but has no root, unlike the
    // malformed texts, which throw.
    EXPECT_TRUE(blank.Active());
    EXPECT_TRUE(blank.IsEmptyDoc());
    TXMLDocument wide;
    wide.LoadFromFile(dir.filePath(QStringLiteral("f5.xml")));
    EXPECT_EQ(wide.DocumentElement()->Text(), QStringLiteral("São Paulo"));
}

TEST(XMLDoc, ExternalEntitiesAreNotLoaded) {
    QTemporaryDir dir;
    QString secret = dir.filePath(QStringLiteral("secret.txt"));
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TOP-SECRET");
    f.close();
    QString text = QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"file://%1\">]><r>&x;</r>").arg(secret);
    TXMLDocument doc;
    // Both outcomes pass: the load may succeed with the entity left unexpanded, or it may throw.
    // What fails the test is the file's text showing up in the document.
    try {
        doc.LoadFromXML(text);
        EXPECT_FALSE(doc.SaveToXML().contains(QStringLiteral("TOP-SECRET")));
    } catch (const EXMLDocError&) {
        SUCCEED();
    }
}

TEST(XMLDoc, ObjectsOutlivingTheirDocumentFailCleanly) {
    IXMLNodePtr kept;
    {
        auto doc = Load(QStringLiteral("<r><a>1</a></r>"));
        kept = doc->DocumentElement()->ChildNodes()[0];
        EXPECT_EQ(kept->Text(), QStringLiteral("1"));
        // Loading again replaces the tree under the objects already handed out. The reference is
        // still a valid pointer, but using the node throws, so holders can ask IsAlive first.
        doc->LoadFromXML(QStringLiteral("<other/>"));   // reload: old objects are dead
        EXPECT_FALSE(kept->IsAlive());
        EXPECT_THROW(kept->Text(), EXMLDocError);
        // The variable now holds a live root from the second load. The document is destroyed at
        // the end of this block, so the checks below cover that way of dying as well as the
        // reload.
        kept = doc->DocumentElement();
    }
    EXPECT_FALSE(kept->IsAlive());
    EXPECT_THROW(kept->NodeName(), EXMLDocError);
}

TEST(XMLDoc, ActivationParsesTheText) {
    TXMLDocument doc;
    // SetXML only stores the text, and parsing waits until the document is activated. Malformed
    // text would therefore be noticed at activation, not here.
    doc.SetXML(QStringLiteral("<r>1</r>"));
    EXPECT_FALSE(doc.Active());
    doc.SetActive(true);
    EXPECT_EQ(doc.DocumentElement()->Text(), QStringLiteral("1"));
    doc.DocumentElement()->SetText(QStringLiteral("2"));
    // Deactivating writes the current tree back into the stored text. That is how the edit to 2
    // survives and is parsed again on the next activation.
    doc.SetActive(false);
    EXPECT_TRUE(doc.XML().contains(QStringLiteral("<r>2</r>")));
    doc.SetActive(true);
    EXPECT_EQ(doc.DocumentElement()->Text(), QStringLiteral("2"));
    TXMLDocument empty;
    EXPECT_FALSE(empty.DocumentElement());   // activates an empty document
    EXPECT_TRUE(empty.IsEmptyDoc());
}

TEST(XMLDoc, ExposesTheLibxml2Document) {
    auto doc = Load(QStringLiteral("<r><a/></r>"));
    // Handle gives the live tree that the document works on, not a copy, so a child added through
    // libxml2 becomes part of the same document. The test does not free the pointer.
    xmlDocPtr raw = doc->Handle();
    ASSERT_NE(raw, nullptr);
    xmlNodePtr root = xmlDocGetRootElement(raw);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "r");
    // A change made directly on the tree shows after Refresh.
    xmlNewChild(root, nullptr, BAD_CAST "b", BAD_CAST "x");
    doc->Refresh();
    EXPECT_EQ(doc->DocumentElement()->ChildNodes().Count(), 2);
    EXPECT_EQ(doc->DocumentElement()->ChildText("b"), QStringLiteral("x"));
}

TEST(XMLDoc, AttributesAreRemovedAndNamespacedOnRequest) {
    auto doc = Load(QStringLiteral("<r a=\"1\" b=\"2\"/>"));
    auto root = doc->DocumentElement();
    auto a = root->AttributeNodes().FindNode(QStringLiteral("a"));
    // The result is the position the attribute had. Removal detaches the object with its value, as
    // the last check of this test shows.
    EXPECT_EQ(root->AttributeNodes().Remove(a), 0);
    root->AttributeNodes().Delete(QStringLiteral("missing"));   // nothing to remove
    // The declaration for x is added to the element along with the attribute. The lookup by plain
    // "id" below then finds x:id, and its namespace shows that no new attribute was created for
    // the name.
    root->SetAttributeNS(QStringLiteral("x:id"), QStringLiteral("urn:x"), QStringLiteral("9"));
    EXPECT_EQ(doc->SaveToXML(false), QStringLiteral("<r xmlns:x=\"urn:x\" b=\"2\" x:id=\"9\"/>\n"));
    EXPECT_EQ(root->AttributeNodes()[QStringLiteral("id")]->NamespaceURI(), QStringLiteral("urn:x"));
    EXPECT_EQ(a->Text(), QStringLiteral("1"));   // the removed attribute object stays usable
}

TEST(XMLDoc, AttributeAndTextNodesHaveNoChildrenOrAttributes) {
    auto doc = Load(QStringLiteral("<r a=\"1\">t</r>"));
    auto root = doc->DocumentElement();
    // Attribute and text nodes give empty lists, so callers can ask for children without checking
    // the node type first. Creation on lookup does not apply to them: the index operator and
    // AddChild throw.
    for (IXMLNodePtr n : {root->AttributeNodes()[0], root->ChildNodes()[0]}) {
        EXPECT_EQ(n->ChildNodes().Count(), 0);
        EXPECT_EQ(n->AttributeNodes().Count(), 0);
        EXPECT_EQ(n->AttributeNodes().IndexOf(root), -1);
        EXPECT_FALSE(n->ChildNodes().FindNode(QStringLiteral("x")));
        EXPECT_THROW(n->ChildNodes()[QStringLiteral("x")], EXMLDocError);
        EXPECT_THROW(n->AddChild(QStringLiteral("x")), EXMLDocError);
        EXPECT_FALSE(n->HasChildNodes());
    }
    // The refused additions must leave both nodes with the values they had.
    EXPECT_EQ(root->AttributeNodes()[0]->Text(), QStringLiteral("1"));
    EXPECT_EQ(root->ChildNodes()[0]->Text(), QStringLiteral("t"));
}

TEST(XMLDoc, AutoIndentPutsEveryAddedElementOnItsOwnLine) {
    TXMLDocument doc;
    // Indenting is a separate option and is combined with creation on lookup, because SetChildText
    // and ChildNode below rely on missing elements being made.
    doc.SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    auto root = doc.AddChild(QStringLiteral("r"));
    auto a = root->AddChild(QStringLiteral("a"));
    a->SetChildText("x", QStringLiteral("1"));
    root->ChildNode("b");
    // Inserting at the front of an indented list also has to place the line break correctly: first
    // gets its own line and a keeps its own.
    root->AddChild(QStringLiteral("first"), 0);
    EXPECT_EQ(doc.SaveToXML(false), QStringLiteral("<r>\n\t<first/>\n\t<a>\n\t\t<x>1</x>\n\t</a>\n\t<b/>\n</r>\n"));
    EXPECT_EQ(a->ChildText("x"), QStringLiteral("1"));
    // The seven are first, a and b, a break with a tab before each of them, and the plain break
    // before </r>. Positions in an indented document differ from the element numbers.
    EXPECT_EQ(root->ChildNodes().Count(), 7);   // the line breaks are children too
    TXMLDocument back;
    back.LoadFromXML(doc.SaveToXML());
    EXPECT_EQ(back.DocumentElement()->FindChild("a")->ChildText("x"), QStringLiteral("1"));
}

TEST(XMLSiblings, WalkBothWaysAndStopAtTheEnds) {
    auto doc = Load("<nfeProc><NFe><det nItem=\"1\"/><det nItem=\"2\"/><!--c--><total/></NFe></nfeProc>");
    IXMLNodePtr first = doc->DocumentElement()->ChildNodes().First()->ChildNodes().First();
    QStringList forward;
    // The walk ends on a null sibling. Comments are stepped on as well and are named #comment, so
    // code looking for elements has to skip them.
    for (IXMLNodePtr n = first; n; n = n->NextSibling()) forward << n->NodeName();
    EXPECT_EQ(forward.join(' '), "det det #comment total");
    IXMLNodePtr last = doc->DocumentElement()->ChildNodes().First()->ChildNodes().Last();
    QStringList back;
    for (IXMLNodePtr n = last; n; n = n->PreviousSibling()) back << n->NodeName();
    EXPECT_EQ(back.join(' '), "total #comment det det");
    EXPECT_EQ(first->NextSibling()->Attributes("nItem"), "2");
    // Going forward and back returns the very object it started from, so walking siblings obeys
    // the same identity rule as the other lookups.
    EXPECT_EQ(first->NextSibling()->PreviousSibling(), first);  // the same object
    EXPECT_EQ(doc->DocumentElement()->NextSibling(), nullptr);
    EXPECT_EQ(doc->DocumentElement()->PreviousSibling(), nullptr);
    EXPECT_EQ(first->AttributeNodes().First()->NextSibling(), nullptr);
}

TEST(XMLXPath, PrefixedPathsOverDefaultAndPrefixedNamespaces) {
    const QString reply =
        "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cStat>138</cStat>"
        "<loteDistDFeInt><docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">AAA</docZip>"
        "<docZip NSU=\"2\" schema=\"procNFe_v4.00.xsd\">BBB</docZip></loteDistDFeInt>"
        "<x:extra xmlns:x=\"urn:x\"><x:item>1</x:item></x:extra></retDistDFeInt>";
    auto doc = Load(reply);
    IXMLNodePtr root = doc->DocumentElement();
    // The prefix belongs to the query, not to the document: the reply declares this URI as its
    // default namespace, and the match is made on the URI.
    const TXMLNode::TXPathNamespaces nfe = {{"nfe", "http://www.portalfiscal.inf.br/nfe"}};
    struct Case {
        const char* xpath;
        const char* found;  // NSU or text of the nodes, joined
    } cases[] = {
        {"//nfe:docZip", "1 2"},
        {"//nfe:docZip[@schema='procNFe_v4.00.xsd']", "2"},
        {"nfe:loteDistDFeInt/nfe:docZip[1]", "1"},
        {"//docZip", ""},  // no prefix: not in the default namespace
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const IXMLNodePtr& n : root->SelectNodes(QString::fromLatin1(c.xpath), nfe))
            got << (n->HasAttribute("NSU") ? n->Attributes("NSU") : n->Text());
        EXPECT_EQ(got.join(' '), QString::fromLatin1(c.found)) << c.xpath;
    }
    // "x" is declared below the root: from the root it must be given, below it is in scope.
    EXPECT_TRUE(MessageOf([&] { root->SelectNodes("//x:item"); }).contains("Undefined namespace prefix")) << MessageOf([&] { root->SelectNodes("//x:item"); }).toStdString();
    EXPECT_EQ(root->SelectNodes("//x:item", {{"x", "urn:x"}}).size(), 1u);
    // SelectNode gives null when nothing matches; it does not throw and does not create the
    // element.
    IXMLNodePtr extra = root->SelectNode("nfe:x-none", nfe);
    EXPECT_EQ(extra, nullptr);
    // local-name() compares the name without its namespace, so this query needs no prefix. It
    // supplies the node below which x is already declared.
    IXMLNodePtr inner = root->SelectNode("//*[local-name()='extra']");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->SelectNode("x:item")->Text(), "1");  // in scope at the context node
    EXPECT_EQ(root->SelectNode("//nfe:cStat", nfe)->Text(), "138");
    // Three misuses throw: a path that does not parse, an expression that gives a number instead
    // of nodes, and a namespace entry with an empty prefix.
    EXPECT_THROW(root->SelectNodes("//nfe:docZip[", nfe), EXMLDocError);
    EXPECT_THROW(root->SelectNodes("count(//nfe:docZip)", nfe), EXMLDocError);
    EXPECT_THROW(root->SelectNodes("//a", {{"", "urn:y"}}), EXMLDocError);
}

namespace {

// Plays the part of an interface in the conversion tests: it adds no members, and the two classes
// derived from it count as implementing it while TPlain does not.
class IMarked : public TXMLNode {};
class TMarkedA final : public IMarked {
public:
    const char* ClassName() const override { return "TMarkedA"; }
};
class TMarkedB final : public IMarked {
public:
    const char* ClassName() const override { return "TMarkedB"; }
};
class TPlain final : public TXMLNode {
public:
    const char* ClassName() const override { return "TPlain"; }
};

// The table comes first, then what is registered after it; a second table is appended.
// A tag registered again takes the class of its latest registration.
class TTableFirst final : public TXMLNode {
protected:
    // Registration happens as the object is constructed, so it is in place before the test asks
    // for children. "a" is in the table and registered again afterwards, so it ends as TPlain,
    // while b keeps its table class.
    void AfterConstruction() override {
        static constexpr TXMLChildClass kTable[] = {{"a", &XMLNodeClass<TMarkedA>, nullptr},
                                                    {"b", &XMLNodeClass<TMarkedB>, nullptr}};
        RegisterChildNodes(kTable, 2);
        RegisterChildNode("a", &XMLNodeClass<TPlain>);
        RegisterChildNode("p", &XMLNodeClass<TPlain>);
    }
};
class TTableLater final : public TXMLNode {
protected:
    // The same names in the other order: the table now comes last and gives "a" the class
    // TMarkedA. "p" is not registered here and falls back to TXMLNode.
    void AfterConstruction() override {
        static constexpr TXMLChildClass kTable[] = {{"a", &XMLNodeClass<TMarkedA>, nullptr},
                                                    {"b", &XMLNodeClass<TMarkedB>, nullptr}};
        RegisterChildNode("a", &XMLNodeClass<TPlain>);
        RegisterChildNodes(kTable, 2);
    }
};

template <class Root>
QStringList ClassesOfChildren(const QString& text) {
    TXMLDocument doc;
    doc.LoadFromXML(text);
    // Binding builds the root as the class under test, which makes its registrations run. z is
    // registered by neither class and shows the default. The names are copied into strings before
    // the document goes away.
    auto root = doc.GetDocBinding(QStringLiteral("r"), &XMLNodeClass<Root>, QString());
    QStringList names;
    for (const char* tag : {"a", "b", "p", "z"}) names << QString::fromLatin1(root->ChildNode(tag)->ClassName());
    return names;
}

}  // namespace

TEST(XMLDoc, ChildClassTablesKeepTheOrderOfRegistration) {
    const QString text = QStringLiteral("<r><a/><b/><p/><z/></r>");
    EXPECT_EQ(ClassesOfChildren<TTableFirst>(text),
              QStringList({QStringLiteral("TPlain"), QStringLiteral("TMarkedB"), QStringLiteral("TPlain"), QStringLiteral("TXMLNode")}));
    EXPECT_EQ(ClassesOfChildren<TTableLater>(text),
              QStringList({QStringLiteral("TMarkedA"), QStringLiteral("TMarkedB"), QStringLiteral("TXMLNode"), QStringLiteral("TXMLNode")}));
}

// The conversion remembers the last class that implemented an interface; a class that
// does not implement it is still refused, whichever came before.
TEST(XMLDoc, InterfaceConversionRefusesOtherClassesAfterASuccess) {
    TXMLDocument doc;
    doc.LoadFromXML(QStringLiteral("<r><a/><b/><p/></r>"));
    auto root = doc.GetDocBinding(QStringLiteral("r"), &XMLNodeClass<TTableLater>, QString());
    // The root's table is registered last, so a is TMarkedA and b is TMarkedB, while p has no
    // registration and is a plain TXMLNode.
    const IXMLNodePtr a = root->ChildNode("a"), b = root->ChildNode("b"), p = root->ChildNode("p");
    // The second round repeats the checks after conversions have already succeeded and failed, so
    // a wrongly remembered answer from the first would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(XMLCast<IMarked>(a).get(), a.get());
        EXPECT_THROW(XMLCast<IMarked>(p), EIntfCastError);
        EXPECT_FALSE(XMLImplements<IMarked>(p.get()));
        EXPECT_EQ(XMLCast<IMarked>(b).get(), b.get());
        EXPECT_TRUE(XMLImplements<IMarked>(a.get()));
        // The target can also be a concrete class. a implements IMarked just as b does, but it is
        // not a TMarkedB, so success with the shared base must not let it through.
        EXPECT_THROW(XMLCast<TMarkedB>(a), EIntfCastError);
        EXPECT_FALSE(XMLImplements<IMarked>(nullptr));
    }
    // An empty reference converts to an empty one, held or given up.
    const IXMLNodePtr none;
    EXPECT_EQ(XMLCast<IMarked>(none), nullptr);
    EXPECT_EQ(XMLCast<IMarked>(IXMLNodePtr()), nullptr);
}

// Texts of every length around the word size, ASCII or not anywhere in them, read back
// as written, from the parsed document and after a write.
TEST(XMLDoc, TextsReadBackAsWrittenWhateverTheirLengthAndCharacters) {
    // The ASCII lengths sit on both sides of 8, 16 and 32, and the é appears before, at and after
    // such boundaries, where a conversion working in blocks could lose or misread a character. The
    // ox sign lies outside the basic plane: four bytes in UTF-8 and two units in a QString.
    const QString cases[] = {
        QStringLiteral("x"), QStringLiteral("1234567"), QStringLiteral("12345678"), QStringLiteral("123456789"),
        QStringLiteral("35190901234567000189570010000012341000012346"), QStringLiteral("ÇARNE"),
        QStringLiteral("CARNE BOVINA Ç"), QStringLiteral("12345678é"), QStringLiteral("preço € 10"),
        QString::fromUtf8("\xF0\x9F\x90\x82 boi"),
        QStringLiteral("123456789012345"), QStringLiteral("1234567890123456"), QStringLiteral("12345678901234567"),
        QStringLiteral("123456789012345678901234"), QStringLiteral("1234567890123456789012345678901"),
        QStringLiteral("12345678901234567890123456789012"), QStringLiteral("123456789012345678901234567890123"),
        QStringLiteral("1234567890123456é"), QStringLiteral("123456789012345é"), QStringLiteral("12345678901234567890é1234"),
        QStringLiteral("1234567890123456789012345678901é"), QStringLiteral("é234567890123456789012345678901234"),
        QStringLiteral("1234"), QStringLiteral("12345"), QStringLiteral("123456"), QStringLiteral("1é"), QStringLiteral("12é"),
        QStringLiteral("123é"), QStringLiteral("1234é"), QStringLiteral("123456é"), QStringLiteral("1234567890123é"),
        QStringLiteral("123456789012345678é"),
    };
    for (const QString& value : cases) {
        TXMLDocument doc;
        // The value is pasted into the markup as it stands, so an entry added to the list must not
        // contain < or &.
        doc.LoadFromXML(QStringLiteral("<r><t>%1</t><u/></r>").arg(value));
        auto root = doc.DocumentElement();
        EXPECT_EQ(root->ChildText("t"), value);
        root->SetChildText("u", value);
        // The value is read by two routes after the write, through the parent's ChildText and
        // through the child's own Text, and they must agree.
        EXPECT_EQ(root->ChildText("u"), value);
        EXPECT_EQ(root->ChildNode("u")->Text(), value);
    }
}

// A registration serves every child of that tag in that namespace from then on: the
// objects made before it are made again of the registered class, a tag registered again
// takes its new class, and a child of the same name in another namespace is not taken for
// it. An object a caller held keeps working on its element.
TEST(XMLDoc, ChildClassRegisteredLaterServesEveryChildOfItsTag) {
    TXMLDocument doc;
    doc.LoadFromXML(QStringLiteral("<r xmlns=\"urn:a\"><a>x</a><a/><a/><a xmlns=\"urn:b\"/><a/></r>"));
    auto root = doc.DocumentElement();
    // The list reference is taken once and used across both registrations, so the new classes have
    // to show through it without asking for ChildNodes again.
    TXMLNodeList& kids = root->ChildNodes();
    IXMLNodePtr held = kids[0];
    EXPECT_STREQ(held->ClassName(), "TXMLNode");
    // Children 0, 1, 2 and 4 are in urn:a like the root. Child 3 redeclares its namespace as
    // urn:b, so it keeps the default class through both registrations.
    root->RegisterChildNode("a", &XMLNodeClass<TMarkedA>);
    EXPECT_STREQ(kids[0]->ClassName(), "TMarkedA");
    EXPECT_STREQ(kids[1]->ClassName(), "TMarkedA");
    EXPECT_STREQ(kids[3]->ClassName(), "TXMLNode");
    // After a registration the held object and the one in the list are different objects for one
    // element. Pointer comparison between references taken before and after it no longer works,
    // though the old object still reads the text.
    EXPECT_STREQ(held->ClassName(), "TXMLNode");
    EXPECT_EQ(held->Text(), QStringLiteral("x"));
    root->RegisterChildNode("a", &XMLNodeClass<TPlain>);   // registering again replaces the class
    for (int i : {0, 1, 2, 4}) EXPECT_STREQ(kids[i]->ClassName(), "TPlain") << i;
    EXPECT_STREQ(kids[3]->ClassName(), "TXMLNode");
    EXPECT_STREQ(root->ChildNode("a")->ClassName(), "TPlain");
}
