// The binding frame and the processed NF-e 4.00 binding: reading a full document back,
// root binding, auto-creation, the text rule, collections, namespaces, the two IPI
// classes, building a document, the XML-DSig signature and documents missing groups.
#include "xml/nfe400/procNFe_v400.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <cstring>
#include <functional>
#include <set>
#include "support/Paths.h"
#include "support/XmlTeste.h"

using namespace procNFe_v400;

namespace {

// Spelled out again inside the XML literals below, so a change here alone would leave the built
// texts and expected outputs in the old namespace. Here it serves to compare the NamespaceURI() of
// nodes the binding creates.
const QString kNfeNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kDsig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

QString FixturePath(const char* name) { return SourcePath(QStringLiteral("tests/xml/fixtures/") + QLatin1String(name)); }

using xmlteste::MessageOf;

// Each call parses the file anew, so a test may let accessors create nodes in its document without
// disturbing any other test.
std::unique_ptr<TXMLDocument> LoadFixture() {
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromFile(FixturePath("nfeProc_v400_full.xml"));
    return doc;
}

std::unique_ptr<TXMLDocument> LoadText(const QString& body) {
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromXML(body);
    return doc;
}

// The fixture with both its Signature subtrees in the NF-e namespace instead of the
// XML-DSig one, as a signature built through the binding stands.
std::unique_ptr<TXMLDocument> LoadFixtureSignedInDocumentNamespace() {
    QFile file(FixturePath("nfeProc_v400_full.xml"));
    // EXPECT is used because an ASSERT returns without a value and so does not compile in a
    // function that returns one. After a failed open the text is empty, and the count check below
    // fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const QString dsigSignature = QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"");
    // Without this check a fixture that spells the start tag differently would make the
    // replacement do nothing, and callers would test signatures still standing in the XML-DSig
    // namespace.
    EXPECT_EQ(text.count(dsigSignature), 2);
    // The searched text stops before the closing bracket, so an Id that follows the declaration
    // survives. With its own default namespace gone, each Signature subtree inherits the one
    // declared on nfeProc.
    text.replace(dsigSignature, QStringLiteral("<Signature"));
    return LoadText(text);
}

// A processed document with the given infNFe content, no white space.
QString Proc(const QString& infNFe) {
    // The tests use this both for input and, with a line feed appended, for the expected output.
    // That works because saving a parsed document gives back the same text apart from what the
    // accessors added. Proc("<ide/>") puts ide as the single child of infNFe, so child positions
    // can be counted straight from the argument.
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe1\">%1</infNFe></NFe></nfeProc>").arg(infNFe);
}

// Passing false leaves out the XML declaration, which a plain SaveToXML() writes first. A line
// feed still ends the result, so expected strings must carry it.
QString Xml(TXMLDocument& doc) { return doc.SaveToXML(false); }

}  // namespace

// ------------------------------------------------------------------ reading everything

TEST(Nfe400Read, FullDocumentReadsBackVerbatim) {
    auto doc = LoadFixture();
    // Taken before the binding touches the document; the comparison after the loop would otherwise
    // miss nodes created while binding.
    const QString before = doc->SaveToXML();
    auto root = GetNfeProcDocumentV400(*doc);
    struct Case { const char* path; const char* expected; };
    // A path names members separated by slashes, with a zero-based index in brackets. A list named
    // without an index yields its item count, so "det" gives 18 and "vol[1]/lacres" gives 0.
    // Values are compared as text, never as numbers: the leading zero of "01310100" and the
    // trailing zeros of "752.6400000000" must survive.
    const Case cases[] = {
        {"versao", "4.00"},
        {"NFe/infNFe/versao", "4.00"},
        {"NFe/infNFe/Id", "NFe35190901234567000189550010000012341000012346"},
        {"NFe/infNFe/ide/cUF", "35"},
        {"NFe/infNFe/ide/cNF", "00001234"},
        {"NFe/infNFe/ide/natOp", "VENDA DE MERCADORIA"},
        {"NFe/infNFe/ide/mod", "55"},
        {"NFe/infNFe/ide/serie", "1"},
        {"NFe/infNFe/ide/nNF", "1234"},
        {"NFe/infNFe/ide/dhEmi", "2019-09-02T09:17:35-03:00"},
        {"NFe/infNFe/ide/NFref", "5"},
        {"NFe/infNFe/ide/NFref[0]/refNFe", "14.14"},
        {"NFe/infNFe/ide/NFref[1]/refNF/CNPJ", "17.17"},
        {"NFe/infNFe/ide/NFref[2]/refNFP/IE", "25.25"},
        {"NFe/infNFe/ide/NFref[3]/refCTe", "29.29"},
        {"NFe/infNFe/ide/NFref[4]/refECF/nCOO", "32.32"},
        {"NFe/infNFe/emit/CNPJ", "01234567000189"},
        {"NFe/infNFe/emit/xNome", "FRIGORIFICO MODELO LTDA"},
        {"NFe/infNFe/emit/IE", "0123456789"},
        {"NFe/infNFe/emit/enderEmit/CEP", "01310100"},
        {"NFe/infNFe/emit/enderEmit/cMun", "3550308"},
        {"NFe/infNFe/dest/CNPJ", "09876543000110"},
        {"NFe/infNFe/dest/enderDest/CEP", "04571010"},
        {"NFe/infNFe/det", "18"},
        {"NFe/infNFe/det[0]/nItem", "1"},
        {"NFe/infNFe/det[17]/nItem", "18"},
        {"NFe/infNFe/det[0]/prod/cProd", "000123"},
        {"NFe/infNFe/det[0]/prod/xProd", "CONTRA FILE BOVINO RESFRIADO"},
        {"NFe/infNFe/det[0]/prod/CFOP", "5101"},
        {"NFe/infNFe/det[0]/prod/qCom", "3.0000"},
        {"NFe/infNFe/det[0]/prod/vUnCom", "752.6400000000"},
        {"NFe/infNFe/det[0]/prod/vProd", "2257.92"},
        {"NFe/infNFe/det[0]/prod/NVE", "3"},
        {"NFe/infNFe/det[0]/prod/NVE[2]", "01020306"},
        {"NFe/infNFe/det[0]/prod/DI/nDI", "111.11"},
        {"NFe/infNFe/det[0]/prod/DI/adi/nSeqAdic", "123.23"},
        {"NFe/infNFe/det[0]/prod/detExport", "2"},
        {"NFe/infNFe/det[0]/prod/rastro[1]/nLote", "143.43"},
        {"NFe/infNFe/det[0]/prod/arma[1]/nSerie", "179.79"},
        {"NFe/infNFe/det[0]/prod/comb/encerrante/nBico", "194.94"},
        {"NFe/infNFe/det[0]/infAdProd", "Corte bovino resfriado"},
        {"NFe/infNFe/det[0]/imposto/IPI/cEnq", "212.12"},
        {"NFe/infNFe/det[1]/imposto/ICMS/ICMS10/orig", "278.78"},
        {"NFe/infNFe/det[1]/imposto/ICMS/ICMS10/vFCPST", "295.95"},
        {"NFe/infNFe/det[1]/imposto/IPI/IPINT/CST", "300.00"},
        {"NFe/infNFe/det[1]/impostoDevol/pDevol", "309.09"},
        {"NFe/infNFe/det[1]/impostoDevol/IPI/vIPIDevol", "310.10"},
        {"NFe/infNFe/det[6]/imposto/ICMS/ICMS60/vBCSTRet", "558.58"},
        {"NFe/infNFe/det[9]/imposto/ICMS/ICMSPart/UFST", "743.43"},
        {"NFe/infNFe/det[11]/imposto/ICMS/ICMSSN101/CSOSN", "833.33"},
        {"NFe/infNFe/det[15]/imposto/ICMS/ICMSSN500/vFCPSTRet", "1033.33"},
        {"NFe/infNFe/det[16]/imposto/ICMS/ICMSSN900/vCredICMSSN", "1092.92"},
        {"NFe/infNFe/det[17]/imposto/ISSQN/vISSQN", "1146.46"},
        {"NFe/infNFe/total/ICMSTot/vNF", "1184.84"},
        {"NFe/infNFe/transp/reboque", "2"},
        {"NFe/infNFe/transp/reboque[1]/placa", "1225.25"},
        {"NFe/infNFe/transp/vol[0]/lacres", "3"},
        {"NFe/infNFe/transp/vol[0]/lacres[2]/nLacre", "1238.38"},
        {"NFe/infNFe/transp/vol[1]/lacres", "0"},
        {"NFe/infNFe/cobr/dup/dVenc", "1250.50"},
        {"NFe/infNFe/pag/detPag/card/CNPJ", "1256.56"},
        {"NFe/infNFe/infAdic/infCpl", "Pedido 4405; entrega na doca 3 & conferência <obrigatória>"},
        {"NFe/infNFe/infAdic/obsCont/xCampo", "Pedido"},
        {"NFe/infNFe/infAdic/obsCont/xTexto", "4405"},
        {"NFe/infNFe/compra/xPed", "1269.69"},
        {"NFe/infNFe/cana/forDia", "3"},
        {"NFe/infNFe/cana/forDia[1]/dia", "2"},
        {"NFe/infNFe/cana/forDia[1]/qtde", "1274.74"},
        {"NFe/infNFeSupl/qrCode", "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35190901234567000189550010000012341000012346|2|2|1|ABCDEF"},
        {"protNFe/versao", "4.00"},
        {"protNFe/infProt/Id", "ID135190000012345"},
        {"protNFe/infProt/chNFe", "35190901234567000189550010000012341000012346"},
        {"protNFe/infProt/nProt", "0135190000012345"},
        {"protNFe/infProt/cStat", "100"},
        {"protNFe/infProt/dhRecbto", "2019-09-02T09:18:01-03:00"},
    };
    // The expected text goes through fromUtf8 because infCpl holds an accented letter; the paths
    // are plain ASCII. That same case also shows entities resolved, since the value read contains
    // a bare ampersand and angle brackets.
    for (const Case& c : cases)
        EXPECT_EQ(ReadBindingPath(BindingFamily(), root, QString::fromLatin1(c.path)), QString::fromUtf8(c.expected)) << c.path;
    // Reading present members creates nothing.
    EXPECT_EQ(doc->SaveToXML(), before);

    // The signature members read the same way where Signature stands in the document's
    // own namespace.
    auto signedDoc = LoadFixtureSignedInDocumentNamespace();
    const QString signedBefore = signedDoc->SaveToXML();
    auto signedRoot = GetNfeProcDocumentV400(*signedDoc);
    const Case signatureCases[] = {
        {"NFe/Signature/Id", "1285.85"},
        {"NFe/Signature/SignedInfo/Reference/DigestValue", "ZGlnZXN0LW9mLXRoZS1uZmU="},
        {"NFe/Signature/SignedInfo/Reference/Transforms/Transform", "2"},
        {"NFe/Signature/SignedInfo/Reference/Transforms/Transform[1]/Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"NFe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath[0]", "not(ancestor-or-self::ds:Signature)"},
        {"NFe/Signature/KeyInfo/X509Data/X509Certificate", "TUlJQ2VydGlmaWNhdGVPZlRoZUlzc3Vlcg=="},
        {"protNFe/Signature/Id", "1298.98"},
        {"protNFe/Signature/SignedInfo/Reference/DigestValue", "ZGlnZXN0LW9mLXRoZS1uZmU="},
    };
    for (const Case& c : signatureCases)
        EXPECT_EQ(ReadBindingPath(BindingFamily(), signedRoot, QString::fromLatin1(c.path)), QString::fromUtf8(c.expected)) << c.path;
    EXPECT_EQ(signedDoc->SaveToXML(), signedBefore);
}

// The table of paths goes through member descriptions looked up by name. This test takes the
// compiled accessors instead, so the types each one returns are checked by the compiler too.
TEST(Nfe400Read, TypedAccessorsOnTheFullDocument) {
    auto doc = LoadFixture();
    auto root = GetNfeProcDocumentV400(*doc);
    auto inf = root->Get_NFe()->Get_infNFe();
    auto items = inf->Get_det();
    // A hard stop, because the item reads that follow would throw on a shorter list and hide the
    // real cause.
    ASSERT_EQ(items->Count(), 18);
    auto first = items->Get_Item(0);
    EXPECT_EQ(first->Get_prod()->Get_vUnCom(), QStringLiteral("752.6400000000"));
    EXPECT_EQ(first->Get_prod()->Get_NVE()->Get_Item(0), QStringLiteral("01020304"));
    EXPECT_EQ(first->Get_imposto()->Get_ICMS()->Get_ICMS00()->Get_CST(), QStringLiteral("202.02"));
    EXPECT_EQ(items->Get_Item(2)->Get_nItem(), QStringLiteral("3"));
    EXPECT_EQ(inf->Get_transp()->Get_vol()->Get_Item(0)->Get_lacres()->Count(), 3);
    EXPECT_EQ(root->Get_protNFe()->Get_infProt()->Get_cStat(), QStringLiteral("100"));
    EXPECT_EQ(root->Get_protNFe()->Get_infProt()->Get_nProt(), QStringLiteral("0135190000012345"));
}

// Every attribute and text element of the fixture is read, through the class that the
// binding gives its parent, by the accessor of its name, with the DOM's own text.
// An element in another namespace than its parent's is no member: it stays a plain node.
TEST(Nfe400Read, EveryValueOfTheFixtureIsReachableByItsAccessor) {
    const TXMLBindingFamily& fam = BindingFamily();
    int checked = 0;
    std::set<std::string> classesSeen;
    QStringList foreign;
    // Held in a std::function so that the lambda can call itself. A failed ASSERT in it returns
    // from the current call only: the rest of that element is skipped, while the callers go on
    // with its siblings.
    std::function<void(const IXMLNodePtr&, const QString&)> visit = [&](const IXMLNodePtr& node, const QString& where) {
        // The description is found from the class the node object really has at run time, so an
        // element for which the parent's binding made the wrong class is measured against the
        // wrong members and fails.
        const TXMLClassInfo* cls = FindBindingClass(fam, XMLClassName(*node));
        ASSERT_TRUE(cls) << where.toStdString() << " is a " << node->ClassName();
        classesSeen.insert(cls->className);
        for (int i = 0; i < node->AttributeNodes().Count(); ++i) {
            auto a = node->AttributeNodes()[i];
            const TXMLMemberInfo* m = FindBindingMember(*cls, a->LocalName());
            ASSERT_TRUE(m && m->kind == TXMLMemberKind::Attribute) << where.toStdString() << "/@" << a->LocalName().toStdString();
            EXPECT_EQ(m->read(node.get()), a->Text()) << where.toStdString() << "/@" << m->name;
            ++checked;
        }
        // Counts the tags already met under this one parent. The third det gets occurrence 2,
        // which is also its index in the det list, whatever other elements stand between them.
        std::map<QString, int> seen;
        for (int i = 0; i < node->ChildNodes().Count(); ++i) {
            auto c = node->ChildNodes()[i];
            // The indented fixture has line breaks as text nodes between elements; these belong to
            // no member.
            if (c->NodeType() != ntElement) continue;
            const QString tag = c->LocalName();
            // The namespace is compared with the parent's, not with a fixed one. Below a Signature
            // in the XML-DSig namespace everything would therefore match again, but the walk never
            // gets there because a foreign element is recorded and not entered.
            if (c->NamespaceURI() != node->NamespaceURI()) {
                EXPECT_STREQ(c->ClassName(), "TXMLNode") << where.toStdString() << "/" << tag.toStdString();
                foreign << where + QLatin1Char('/') + tag;
                continue;
            }
            const int occurrence = seen[tag]++;
            const QString path = where + QLatin1Char('/') + tag + QLatin1Char('[') + QString::number(occurrence) + QLatin1Char(']');
            const TXMLMemberInfo* m = FindBindingMember(*cls, tag);
            ASSERT_TRUE(m) << cls->className << " has no member for " << path.toStdString();
            switch (m->kind) {
            case TXMLMemberKind::Text:
                EXPECT_EQ(m->read(node.get()), c->Text()) << path.toStdString();
                ++checked;
                break;
            case TXMLMemberKind::Complex: {
                // A single member's accessor reaches the first element of its tag, so a second one
                // could not be compared and would look like a mismatch of objects.
                ASSERT_EQ(occurrence, 0) << "the fixture repeats a single member: " << path.toStdString();
                // Comparing pointers is stricter than comparing text: an accessor that created a
                // second element, or wrapped the same one in a new object, would fail here.
                auto child = m->node(node.get());
                EXPECT_EQ(child.get(), c.get()) << path.toStdString();   // the same object
                visit(child, path);
                break;
            }
            case TXMLMemberKind::Repeated:
            case TXMLMemberKind::RepeatedText:
            case TXMLMemberKind::Items: {
                // For all three kinds the member yields something that can be used as a node
                // collection, so one index lookup serves them. Nodes() takes an item index, which
                // is why the occurrence of the tag is passed and not the child position.
                auto list = XMLCast<TXMLNodeCollection>(m->node(node.get()));
                auto item = list->Nodes(occurrence);
                EXPECT_EQ(item.get(), c.get()) << path.toStdString();
                // Items with a class of their own are walked further. Items of a text list, and
                // those of an Items member without a type such as XPath, are leaves, so their text
                // is compared and counted.
                if (m->kind == TXMLMemberKind::Repeated || (m->kind == TXMLMemberKind::Items && m->type)) visit(item, path);
                else {
                    EXPECT_EQ(item->Text(), c->Text());
                    ++checked;
                }
                break;
            }
            default:
                FAIL() << path.toStdString();
            }
        }
    };
    // The fixture as SEFAZ hands it out: both signatures in the XML-DSig namespace.
    auto doc = LoadFixture();
    const QString before = doc->SaveToXML();
    visit(GetNfeProcDocumentV400(*doc), QStringLiteral("nfeProc"));
    EXPECT_EQ(doc->SaveToXML(), before);
    // The walk is depth first in document order, so the signature under NFe is noted before the
    // one under protNFe. The exact string also proves that no other element of the fixture changes
    // namespace.
    EXPECT_EQ(foreign.join(QLatin1Char(',')), QStringLiteral("nfeProc/NFe[0]/Signature,nfeProc/protNFe[0]/Signature"));
    EXPECT_EQ(classesSeen.count("TXMLSignatureType"), 0u);
    // A lower bound guards against a walk that ends early and passes by checking little; it leaves
    // room for small changes to the fixture.
    EXPECT_GT(checked, 850);
    // The same with both signatures in the document's namespace: the signature classes.
    foreign.clear();
    // The counter starts over but classesSeen does not. The signature classes appear in this
    // second walk alone, and the check for missing classes needs what both walks met.
    checked = 0;
    auto signedDoc = LoadFixtureSignedInDocumentNamespace();
    const QString signedBefore = signedDoc->SaveToXML();
    visit(GetNfeProcDocumentV400(*signedDoc), QStringLiteral("nfeProc"));
    EXPECT_EQ(signedDoc->SaveToXML(), signedBefore);
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char(',')).toStdString();
    // Higher than the bound of the first walk, because the values inside both signatures are now
    // members and are counted too.
    EXPECT_GT(checked, 900);
    // Every node and sequence class of the family stands in the fixture.
    std::vector<std::string> missing;
    for (int i = 0; i < fam.classCount; ++i) {
        const TXMLClassInfo& c = fam.classes[i];
        // List classes are left out because the walk enters a list's items and never passes the
        // list object itself to visit, so their names could not be in the set.
        if (c.kind != TXMLClassKind::List && c.kind != TXMLClassKind::TextList && !classesSeen.count(c.className))
            missing.push_back(c.className);
    }
    EXPECT_TRUE(missing.empty()) << "not in the fixture: " << ::testing::PrintToString(missing);
}

// ------------------------------------------------------------------ root binding

TEST(Nfe400Root, NfeProcInTheNfeNamespaceBinds) {
    auto doc = LoadFixture();
    auto root = GetNfeProcDocumentV400(*doc);
    EXPECT_STREQ(root->ClassName(), "TXMLTNfeProc");
    EXPECT_STREQ(IXMLTNfeProc::IID, "{9CB238EB-C9CC-4F07-AF45-16D3B879ACEF}");
    EXPECT_EQ(root->Get_versao(), QStringLiteral("4.00"));
    // Binding again drops the node objects: a new root object, still reading the same.
    auto again = GetNfeProcDocumentV400(*doc);
    // Both objects are still held here, so they cannot share an address and the comparison is
    // meaningful.
    EXPECT_NE(again.get(), root.get());
    EXPECT_EQ(again->Get_NFe()->Get_infNFe()->Get_ide()->Get_nNF(), QStringLiteral("1234"));
    EXPECT_EQ(root->Get_versao(), QStringLiteral("4.00"));   // the old object still works
}

TEST(Nfe400Root, AnyOtherDocumentElementIsNotSupported) {
    // The cases vary one thing at a time: another element name, no namespace, a foreign namespace,
    // another name and namespace together, and a different capital letter. Both name and namespace
    // must match exactly, and the failure is an error, not a null root.
    const QString cases[] = {
        QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe/></NFe>"),
        QStringLiteral("<nfeProc versao=\"4.00\"><NFe/></nfeProc>"),
        QStringLiteral("<nfeProc xmlns=\"urn:other\" versao=\"4.00\"/>"),
        QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"/>"),
        QStringLiteral("<NfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"),
    };
    for (const QString& text : cases) {
        auto doc = LoadText(text);
        EXPECT_EQ(MessageOf([&] { GetNfeProcDocumentV400(*doc); }), QStringLiteral("Interface not supported")) << text.toStdString();
    }
    // The prefix plays no part in the match; it is the namespace behind it that counts. The
    // unprefixed versao attribute is found all the same.
    auto prefixed = LoadText(QStringLiteral("<n:nfeProc xmlns:n=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"/>"));
    EXPECT_EQ(GetNfeProcDocumentV400(*prefixed)->Get_versao(), QStringLiteral("4.00"));
}

TEST(Nfe400Root, AnEmptyDocumentGetsItsRoot) {
    TXMLDocument doc;   // not active, no text
    auto root = GetNfeProcDocumentV400(doc);
    EXPECT_TRUE(doc.Active());
    EXPECT_EQ(root->NamespaceURI(), kNfeNs);
    // Reading is what adds the attribute. With auto-creation on, which is the default here, an
    // absent versao reads empty and is left in the tree, hence versao="" in the text that follows.
    EXPECT_EQ(root->Get_versao(), QString());
    EXPECT_EQ(Xml(doc), QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"\"/>\n"));
}

TEST(Nfe400Root, MalformedTextFailsWithLineAndColumn) {
    TXMLDocument doc;
    // This call stands outside the try block, so the broken text has to be accepted here and
    // rejected when the binding activates the document.
    doc.SetXML(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n<NFe>\n<infNFe></NFe>\n</nfeProc>"));
    try {
        GetNfeProcDocumentV400(doc);
        FAIL() << "no error";
    } catch (const EDOMParseError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("line 3, column"))) << e.what();
    }
}

// ------------------------------------------------------------------ auto-creation

TEST(Nfe400AutoCreate, OnAbsentMembersReadEmptyAndAreAppended) {
    auto doc = LoadText(Proc(QStringLiteral("<ide><cUF>35</cUF></ide><total/>")));
    auto inf = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe();
    // The new dest goes behind total, the last child so far, and not to a place taken from a
    // schema. Code that needs a certain element order must therefore call the accessors in that
    // order.
    auto dest = inf->Get_dest();
    EXPECT_STREQ(dest->ClassName(), "TXMLDest");
    EXPECT_EQ(dest->Get_CNPJ(), QString());
    EXPECT_EQ(dest->Get_CPF(), QString());
    EXPECT_EQ(inf->ChildNodes().Last().get(), dest.get());
    EXPECT_EQ(inf->Get_dest().get(), dest.get());   // the same element, no second one
    EXPECT_EQ(dest->Get_CNPJ(), QString());
    EXPECT_EQ(inf->Get_det()->Count(), 0);          // reading a list creates nothing
    EXPECT_EQ(inf->Get_ide()->Get_cUF(), QStringLiteral("35"));
    // The empty members read have each been given their empty text child.
    EXPECT_EQ(Xml(*doc), Proc(QStringLiteral("<ide><cUF>35</cUF></ide><total/><dest><CNPJ></CNPJ><CPF></CPF></dest>")) + QLatin1Char('\n'));
}

TEST(Nfe400AutoCreate, OffAbsentMembersFailAndNothingChanges) {
    auto doc = LoadText(Proc(QStringLiteral("<ide><cUF>35</cUF></ide>")));
    // Set before binding, so that neither the root nor a later accessor can add nodes.
    doc->SetOptions(0);
    auto root = GetNfeProcDocumentV400(*doc);
    auto inf = root->Get_NFe()->Get_infNFe();
    // Taken after the way down to infNFe, which is present and so adds nothing. The cUF read
    // further on already has text, so it adds no empty text child either and the two texts can be
    // compared whole.
    const QString before = Xml(*doc);
    EXPECT_EQ(MessageOf([&] { inf->Get_dest(); }), QStringLiteral("Node \"dest\" not found"));
    EXPECT_EQ(MessageOf([&] { inf->Get_ide()->Get_nNF(); }), QStringLiteral("Node \"nNF\" not found"));
    EXPECT_EQ(MessageOf([&] { root->Get_protNFe(); }), QStringLiteral("Node \"protNFe\" not found"));
    // The list itself can be had although no NFref exists, even with auto-creation off. Only
    // asking for an item fails, and with an index error in place of the missing node error.
    EXPECT_EQ(MessageOf([&] { inf->Get_ide()->Get_NFref()->Get_Item(0); }), QStringLiteral("List index out of bounds (0)"));
    EXPECT_EQ(inf->Get_ide()->Get_cUF(), QStringLiteral("35"));
    EXPECT_EQ(Xml(*doc), before);
    auto bare = LoadText(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"));
    bare->SetOptions(0);
    // Attributes follow the same rule as elements, down to the wording of the message.
    EXPECT_EQ(MessageOf([&] { GetNfeProcDocumentV400(*bare)->Get_versao(); }), QStringLiteral("Node \"versao\" not found"));
}

// ------------------------------------------------------------------ single text

TEST(Nfe400Text, ASimpleMemberMustHoldOneText) {
    // Three shapes are tried: infAdFisco has no child and is accepted, infCpl has a text and an
    // element, and xTexto has a text and a comment. The last two have two child nodes each, so
    // even a comment is enough to make a simple member unreadable.
    auto doc = LoadText(Proc(QStringLiteral("<infAdic><infAdFisco/><infCpl>a<b>x</b></infCpl><obsCont xCampo=\"c\"><xTexto>t<!--note--></xTexto></obsCont></infAdic>")));
    auto adic = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_infAdic();
    EXPECT_EQ(adic->Get_infAdFisco(), QString());
    const QString msg = QStringLiteral("Element \"infCpl\" does not contain a single text node");
    EXPECT_EQ(MessageOf([&] { adic->Get_infCpl(); }), msg);
    // Writing is refused just like reading, so mixed content is not silently replaced by the new
    // text.
    EXPECT_EQ(MessageOf([&] { adic->Set_infCpl(QStringLiteral("y")); }), msg);
    EXPECT_EQ(MessageOf([&] { adic->Get_obsCont()->Get_xTexto(); }), QStringLiteral("Element \"xTexto\" does not contain a single text node"));
    EXPECT_EQ(adic->Get_obsCont()->Get_xCampo(), QStringLiteral("c"));
    // An attribute is not touched by the single text rule of its neighbours: xCampo can be written
    // although xTexto beside it cannot be read, and the saved text still holds the comment.
    adic->Get_obsCont()->Set_xCampo(QStringLiteral("novo"));
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<obsCont xCampo=\"novo\"><xTexto>t<!--note--></xTexto></obsCont>")));
}

// An element without children reads empty and holds an empty text child afterwards, also
// with auto-creation off; writing an empty text into one does the same.
TEST(Nfe400Text, AnEmptyElementGetsItsEmptyTextChild) {
    // Adding the empty text child is separate from creating absent members, so the outcome must be
    // equal with the option on and off.
    for (TXMLDocOptions options : {TXMLDocOptions(doNodeAutoCreate), TXMLDocOptions(0)}) {
        auto doc = LoadText(Proc(QStringLiteral("<infAdic><infAdFisco/><infCpl/></infAdic>")));
        doc->SetOptions(options);
        auto adic = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_infAdic();
        // Taken by position and kept, so the effect of each accessor can be seen on the element
        // itself. The positions hold because the text has no white space between elements.
        auto fisco = adic->ChildNodes()[0];
        auto cpl = adic->ChildNodes()[1];
        ASSERT_FALSE(fisco->HasChildNodes());
        EXPECT_EQ(adic->Get_infAdFisco(), QString());
        ASSERT_EQ(fisco->ChildNodes().Count(), 1) << options;
        EXPECT_EQ(fisco->ChildNodes()[0]->NodeType(), ntText);
        EXPECT_EQ(fisco->ChildNodes()[0]->Text(), QString());
        adic->Set_infCpl(QString());
        ASSERT_EQ(cpl->ChildNodes().Count(), 1) << options;
        EXPECT_EQ(cpl->ChildNodes()[0]->NodeType(), ntText);
        // The change shows in the saved text: an element with no child is written as one
        // self-closing tag, one with an empty text child as a start and an end tag. Byte
        // comparisons of documents must allow for this after a read.
        EXPECT_EQ(Xml(*doc), Proc(QStringLiteral("<infAdic><infAdFisco></infAdFisco><infCpl></infCpl></infAdic>")) + QLatin1Char('\n'));
        // Reading again adds nothing more; a text written later replaces the empty one.
        EXPECT_EQ(adic->Get_infAdFisco(), QString());
        adic->Set_infAdFisco(QStringLiteral("texto"));
        EXPECT_EQ(fisco->ChildNodes().Count(), 1);
        EXPECT_EQ(adic->Get_infAdFisco(), QStringLiteral("texto"));
    }
}

// ------------------------------------------------------------------ collections

TEST(Nfe400Lists, ItemsInDocumentOrderAndInsertPositions) {
    // The det inside total is there to show that a list covers direct children of its owner and
    // does not search deeper.
    auto doc = LoadText(Proc(QStringLiteral("<ide/><det nItem=\"1\"/><det nItem=\"2\"/><det nItem=\"3\"/><total><det nItem=\"nested\"/></total>")));
    auto inf = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe();
    auto det = inf->Get_det();
    EXPECT_EQ(inf->Get_det().get(), det.get());   // the same list object
    ASSERT_EQ(det->Count(), 3);                    // not the det nested in total
    EXPECT_EQ(det->Get_Item(0)->Get_nItem(), QStringLiteral("1"));
    EXPECT_EQ(det->Get_Item(2)->Get_nItem(), QStringLiteral("3"));
    EXPECT_EQ(det->Get_Item(1).get(), det->Get_Item(1).get());
    EXPECT_EQ(MessageOf([&] { det->Get_Item(3); }), QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(MessageOf([&] { det->Get_Item(-1); }), QStringLiteral("List index out of bounds (-1)"));

    auto added = det->Add();                       // after every child, also after total
    added->Set_nItem(QStringLiteral("4"));
    EXPECT_EQ(inf->ChildNodes().Last().get(), added.get());
    EXPECT_EQ(det->Count(), 4);
    EXPECT_EQ(det->Get_Item(3).get(), added.get());

    auto front = det->Insert(0);                   // first child, first item
    front->Set_nItem(QStringLiteral("0"));
    EXPECT_EQ(inf->ChildNodes()[0].get(), front.get());
    EXPECT_EQ(det->Get_Item(0).get(), front.get());

    // Child position 3 is det 2 (children: det 0, ide, det 1, det 2...): the new item
    // goes before it and stands between det 1 and det 2 among the items.
    auto mid = det->Insert(3);
    mid->Set_nItem(QStringLiteral("1.5"));
    // Document order decides the item order, not the order of the calls. The elements ide and
    // total lie between items but take no item index.
    QStringList order;
    for (int i = 0; i < det->Count(); ++i) order << det->Get_Item(i)->Get_nItem();
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("0,1,1.5,2,3,4"));
    // Eight at this point: ide, total and six det. Insert therefore accepts 8 as the end position
    // and rejects 9.
    const int children = inf->ChildNodes().Count();
    EXPECT_EQ(MessageOf([&] { det->Insert(children + 1); }), QStringLiteral("List index out of bounds (%1)").arg(children + 1));
    EXPECT_EQ(MessageOf([&] { det->Insert(-2); }), QStringLiteral("List index out of bounds (-2)"));
    auto atEnd = det->Insert(children);            // the position after the last child
    EXPECT_EQ(inf->ChildNodes().Last().get(), atEnd.get());

    // Remove answers with the item index, whereas Insert takes a child position. The items are 0,
    // 1, 1.5, 2, 3, 4 and the unnamed last one, so mid was item 2 although it stood at child
    // position 3.
    EXPECT_EQ(det->Remove(mid), 2);
    EXPECT_EQ(det->Remove(inf->Get_ide()), -1);    // not an item
    // Delete also takes an item index: this removes the item numbered 0, after which item 1 is
    // first.
    det->Delete(0);
    EXPECT_EQ(det->Get_Item(0)->Get_nItem(), QStringLiteral("1"));
    det->Clear();
    EXPECT_EQ(det->Count(), 0);
    // Clear takes away the items alone. The other children stay, including ide, which Remove had
    // turned down, and the det nested in total.
    EXPECT_EQ(Xml(*doc), Proc(QStringLiteral("<ide/><total><det nItem=\"nested\"/></total>")) + QLatin1Char('\n'));
}

TEST(Nfe400Lists, NewItemsAreObjectsOfTheItemClassWithTheirOwnLists) {
    auto doc = LoadText(Proc(QStringLiteral("<transp><modFrete>0</modFrete></transp>")));
    auto transp = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_transp();
    auto vols = transp->Get_vol();
    EXPECT_EQ(vols->Count(), 0);
    auto vol = vols->Add();
    EXPECT_STREQ(vol->ClassName(), "TXMLVol");
    // The list obtained before the first item existed is still the one in use and sees the added
    // vol, so it may be kept across changes.
    EXPECT_EQ(transp->Get_vol().get(), vols.get());
    EXPECT_EQ(transp->Get_vol()->Count(), 1);
    vol->Get_lacres()->Add()->Set_nLacre(QStringLiteral("L1"));
    vol->Get_lacres()->Add()->Set_nLacre(QStringLiteral("L2"));
    EXPECT_EQ(vol->Get_lacres()->Get_Item(1)->Get_nLacre(), QStringLiteral("L2"));
    auto trailer = transp->Get_reboque()->Add();
    EXPECT_STREQ(trailer->ClassName(), "TXMLTVeiculo");
    // reboque is a list and veicTransp a single member, yet both give the same class. This read
    // also creates the absent veicTransp, which is why it ends the expected text below.
    EXPECT_STREQ(transp->Get_veicTransp()->ClassName(), "TXMLTVeiculo");
    EXPECT_EQ(Xml(*doc), Proc(QStringLiteral("<transp><modFrete>0</modFrete><vol><lacres><nLacre>L1</nLacre></lacres>"
                                             "<lacres><nLacre>L2</nLacre></lacres></vol><reboque/><veicTransp/></transp>")) + QLatin1Char('\n'));
}

TEST(Nfe400Lists, ReadingEmptyListsCreatesNothing) {
    auto doc = LoadText(Proc(QStringLiteral("<det nItem=\"1\"><prod><cProd>1</cProd><comb><cProdANP>1</cProdANP></comb></prod></det>")));
    auto prod = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_det()->Get_Item(0)->Get_prod();
    const QString before = Xml(*doc);
    // Unlike single members, lists leave the tree alone even with auto-creation on, so a count is
    // a way to test for presence without adding anything.
    EXPECT_EQ(prod->Get_NVE()->Count(), 0);
    EXPECT_EQ(prod->Get_detExport()->Count(), 0);
    EXPECT_EQ(prod->Get_rastro()->Count(), 0);
    EXPECT_EQ(prod->Get_arma()->Count(), 0);
    EXPECT_EQ(MessageOf([&] { prod->Get_arma()->Get_Item(0); }), QStringLiteral("List index out of bounds (0)"));
    EXPECT_EQ(Xml(*doc), before);
    // An absent complex member is appended as the last child of its parent.
    auto comb = prod->Get_comb();
    EXPECT_EQ(comb->Get_encerrante()->Get_nBico(), QString());
    EXPECT_EQ(comb->ChildNodes().Last()->LocalName(), QStringLiteral("encerrante"));
}

TEST(Nfe400Lists, NveCodesAreATextList) {
    // The third NVE is empty on purpose: an element without text still counts as an item and reads
    // as an empty string, so the count is 3 and not 2.
    auto doc = LoadText(Proc(QStringLiteral("<det nItem=\"1\"><prod><cProd>1</cProd><NVE>AA0001</NVE><NVE>AA0002</NVE><NVE/><CEST>1</CEST></prod></det>")));
    auto prod = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_det()->Get_Item(0)->Get_prod();
    auto nve = prod->Get_NVE();
    ASSERT_EQ(nve->Count(), 3);
    EXPECT_EQ(nve->Get_Item(1), QStringLiteral("AA0002"));
    EXPECT_EQ(nve->Get_Item(2), QString());
    // As with element lists the position is one among all children, so the new code lands before
    // cProd and not just before the first NVE. The call returns the new element, while Get_Item
    // returns only its text.
    auto first = nve->Insert(0, QStringLiteral("ZZ0000"));
    EXPECT_EQ(prod->ChildNodes()[0].get(), first.get());
    EXPECT_EQ(nve->Get_Item(0), QStringLiteral("ZZ0000"));
    // Appended behind CEST, so the codes no longer stand together in the document, but the list
    // still gives all five in order.
    nve->Add(QStringLiteral("ZZ9999"));
    EXPECT_EQ(prod->ChildNodes().Last()->Text(), QStringLiteral("ZZ9999"));
    EXPECT_EQ(nve->Count(), 5);
    EXPECT_EQ(nve->Get_Item(4), QStringLiteral("ZZ9999"));
}

TEST(Nfe400Lists, SingleMembersReachTheFirstOccurrence) {
    // autXML and dup are bound as single members, so their accessors give the first occurrence
    // even when the document repeats them. Further ones are not lost, but have to be taken from
    // ChildNodes().
    auto doc = LoadText(Proc(QStringLiteral("<autXML><CNPJ>1</CNPJ></autXML><autXML><CNPJ>2</CNPJ></autXML>"
                                            "<cobr><dup><nDup>001</nDup></dup><dup><nDup>002</nDup></dup></cobr>")));
    auto inf = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe();
    EXPECT_EQ(inf->Get_autXML()->Get_CNPJ(), QStringLiteral("1"));
    EXPECT_EQ(inf->Get_cobr()->Get_dup()->Get_nDup(), QStringLiteral("001"));
    // The second dup is a TXMLDup too, reached through the generic child list.
    auto second = inf->Get_cobr()->ChildNodes()[1];
    EXPECT_STREQ(second->ClassName(), "TXMLDup");
    EXPECT_EQ(XMLCast<IXMLDup>(second)->Get_nDup(), QStringLiteral("002"));
}

// ------------------------------------------------------------------ namespaces and names

TEST(Nfe400Names, LookupIsNamespaceExactAndCaseExact) {
    // Three near misses at once: the right tag in a foreign namespace, the right namespace with a
    // tag in another case, and the right name and namespace behind a prefix. Only the last one is
    // the member.
    auto doc = LoadText(Proc(QStringLiteral("<ide xmlns=\"urn:other\"><cUF>99</cUF></ide><Emit><CNPJ>7</CNPJ></Emit>"
                                            "<n:dest xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><n:CNPJ>55</n:CNPJ></n:dest>")));
    auto inf = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe();
    // A prefix that stands for the document's namespace: the member, by its local name.
    EXPECT_EQ(inf->Get_dest()->Get_CNPJ(), QStringLiteral("55"));
    EXPECT_STREQ(inf->Get_dest()->ClassName(), "TXMLDest");
    // The same tag in another namespace is not the member: a new ide is made.
    auto ide = inf->Get_ide();
    EXPECT_EQ(ide->NamespaceURI(), kNfeNs);
    // Empty and not 99, which shows that the value in the foreign ide does not leak into the new
    // one.
    EXPECT_EQ(ide->Get_cUF(), QString());
    // Tags are case-exact: Emit is not emit.
    EXPECT_EQ(inf->Get_emit()->Get_CNPJ(), QString());
    int ides = 0, emits = 0;
    for (int i = 0; i < inf->ChildNodes().Count(); ++i) {
        ides += inf->ChildNodes()[i]->LocalName() == QLatin1String("ide");
        // Here the namespace is ignored and emit is compared without regard to case, so that the
        // near misses are counted beside the newly made elements. The children are then the
        // foreign ide, Emit, dest, the new ide and the new emit, giving two of each.
        emits += inf->ChildNodes()[i]->LocalName().compare(QLatin1String("emit"), Qt::CaseInsensitive) == 0;
    }
    EXPECT_EQ(ides, 2);
    EXPECT_EQ(emits, 2);
    // The foreign ide stays a plain node.
    EXPECT_STREQ(inf->ChildNodes()[0]->ClassName(), "TXMLNode");
}

// ------------------------------------------------------------------ IPI twice

TEST(Nfe400Taxes, IpiUnderImpostoAndUnderImpostoDevolAreDifferentClasses) {
    auto doc = LoadText(Proc(QStringLiteral(
        "<det nItem=\"1\"><imposto><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI></imposto>"
        "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>12.50</vIPIDevol></IPI></impostoDevol></det>")));
    auto det = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_det()->Get_Item(0);
    auto ipi = det->Get_imposto()->Get_IPI();
    EXPECT_STREQ(ipi->ClassName(), "TXMLTIpi");
    EXPECT_EQ(ipi->Get_cEnq(), QStringLiteral("999"));
    EXPECT_EQ(ipi->Get_IPINT()->Get_CST(), QStringLiteral("53"));
    auto devol = det->Get_impostoDevol()->Get_IPI();
    // The class depends on the parent, not on the tag alone. The two names differ by little,
    // TXMLTIpi under imposto and TXMLIPI under impostoDevol, and they share no interface that
    // would let one stand in for the other.
    EXPECT_STREQ(devol->ClassName(), "TXMLIPI");
    EXPECT_EQ(devol->Get_vIPIDevol(), QStringLiteral("12.50"));
    EXPECT_EQ(det->Get_impostoDevol()->Get_pDevol(), QStringLiteral("100.00"));
    std::shared_ptr<IXMLTIpi> asTIpi;
    // The two ways to ask for an interface differ on failure: XMLSupports answers false, XMLCast
    // throws. Use the first where the class of a node is in doubt.
    EXPECT_FALSE(XMLSupports<IXMLTIpi>(devol, asTIpi));
    EXPECT_EQ(MessageOf([&] { XMLCast<IXMLTIpi>(devol); }), QStringLiteral("Interface not supported"));
    // Same names in sibling groups are separate elements.
    auto imposto = det->Get_imposto();
    // vPIS exists under PISAliq and under PISST. The two writes would overwrite each other if a
    // lookup reached past its own parent.
    imposto->Get_PIS()->Get_PISAliq()->Set_vPIS(QStringLiteral("1.00"));
    imposto->Get_PISST()->Set_vPIS(QStringLiteral("2.00"));
    EXPECT_EQ(imposto->Get_PIS()->Get_PISAliq()->Get_vPIS(), QStringLiteral("1.00"));
    EXPECT_EQ(imposto->Get_PISST()->Get_vPIS(), QStringLiteral("2.00"));
}

TEST(Nfe400Taxes, ProbingIcmsGroupsLikeTheImportDoes) {
    auto doc = LoadText(Proc(QStringLiteral("<det nItem=\"1\"><imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS></imposto></det>")));
    auto icms = GetNfeProcDocumentV400(*doc)->Get_NFe()->Get_infNFe()->Get_det()->Get_Item(0)->Get_imposto()->Get_ICMS();
    QString found;
    const std::vector<std::function<QString()>> probes = {
        [&] { return icms->Get_ICMS00()->Get_CST(); }, [&] { return icms->Get_ICMS40()->Get_CST(); },
        [&] { return icms->Get_ICMSSN101()->Get_CSOSN(); }, [&] { return icms->Get_ICMSSN102()->Get_CSOSN(); },
    };
    // A probe runs only while nothing has been found. The first three groups are absent and read
    // empty, so the fourth is reached and gives 102; had an earlier one answered, the rest would
    // not have been created.
    for (const auto& probe : probes)
        if (found.isEmpty()) found = probe();
    EXPECT_EQ(found, QStringLiteral("102"));
    EXPECT_EQ(icms->Get_ICMSSN102()->Get_orig(), QStringLiteral("0"));
    // Three groups made by the failed probes plus the ICMSSN102 that was there. Probing with
    // auto-creation on thus changes the document, which matters if it is to be saved afterwards.
    EXPECT_EQ(icms->ChildNodes().Count(), 4);   // each probe of an absent group left one
}

// ------------------------------------------------------------------ building

TEST(Nfe400Build, SettersInSchemaOrderGiveTheSchemaOrder) {
    // Nothing here sorts elements: each first access appends its element to the parent, so the
    // sequence of these calls is itself the order expected below. Moving one call changes the
    // output.
    TXMLDocument doc;
    auto root = GetNfeProcDocumentV400(doc);
    root->Set_versao(QStringLiteral("4.00"));
    auto inf = root->Get_NFe()->Get_infNFe();
    inf->Set_versao(QStringLiteral("4.00"));
    inf->Set_Id(QStringLiteral("NFe35190901234567000189550010000012341000012346"));
    auto ide = inf->Get_ide();
    ide->Set_cUF(QStringLiteral("35"));
    ide->Set_mod(QStringLiteral("55"));
    ide->Set_nNF(QStringLiteral("1234"));
    auto issuer = inf->Get_emit();
    issuer->Set_CNPJ(QStringLiteral("01234567000189"));
    // Given with a bare ampersand; escaping happens on saving and is undone on loading, as the
    // last check of the test shows.
    issuer->Set_xNome(QStringLiteral("FRIGORÍFICO & CIA"));
    issuer->Get_enderEmit()->Set_CEP(QStringLiteral("01310100"));
    auto det = inf->Get_det()->Add();
    det->Set_nItem(QStringLiteral("1"));
    auto prod = det->Get_prod();
    prod->Set_cProd(QStringLiteral("000123"));
    prod->Get_NVE()->Add(QStringLiteral("AA0001"));
    prod->Set_qCom(QStringLiteral("3.0000"));
    prod->Set_vUnCom(QStringLiteral("752.6400000000"));
    auto icms00 = det->Get_imposto()->Get_ICMS()->Get_ICMS00();
    icms00->Set_orig(QStringLiteral("0"));
    icms00->Set_CST(QStringLiteral("00"));
    inf->Get_total()->Get_ICMSTot()->Set_vNF(QStringLiteral("2257.92"));
    auto prot = root->Get_protNFe();
    prot->Set_versao(QStringLiteral("4.00"));
    prot->Get_infProt()->Set_cStat(QStringLiteral("100"));
    const QString expected = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe>"
        "<infNFe versao=\"4.00\" Id=\"NFe35190901234567000189550010000012341000012346\">"
        "<ide><cUF>35</cUF><mod>55</mod><nNF>1234</nNF></ide>"
        "<emit><CNPJ>01234567000189</CNPJ><xNome>FRIGORÍFICO &amp; CIA</xNome><enderEmit><CEP>01310100</CEP></enderEmit></emit>"
        "<det nItem=\"1\"><prod><cProd>000123</cProd><NVE>AA0001</NVE><qCom>3.0000</qCom><vUnCom>752.6400000000</vUnCom></prod>"
        "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS></imposto></det>"
        "<total><ICMSTot><vNF>2257.92</vNF></ICMSTot></total>"
        "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><cStat>100</cStat></infProt></protNFe></nfeProc>\n");
    EXPECT_EQ(doc.SaveToXML(), expected);
    // Read back through a fresh document.
    TXMLDocument back;
    // A separate document proves that the values are in the text and not merely in the node
    // objects just built.
    back.LoadFromXML(doc.SaveToXML());
    auto r = GetNfeProcDocumentV400(back);
    EXPECT_EQ(r->Get_NFe()->Get_infNFe()->Get_det()->Get_Item(0)->Get_prod()->Get_vUnCom(), QStringLiteral("752.6400000000"));
    EXPECT_EQ(r->Get_NFe()->Get_infNFe()->Get_emit()->Get_xNome(), QStringLiteral("FRIGORÍFICO & CIA"));
}

TEST(Nfe400Build, TheScreensSettingsIndentTheBuiltDocument) {
    TXMLDocument doc;
    // SetOptions replaces the whole set, so auto-creation has to be named again beside indenting.
    // Without it the first accessor for an absent element would fail.
    doc.SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    auto inf = GetNfeProcDocumentV400(doc)->Get_NFe()->Get_infNFe();
    inf->Get_ide()->Set_nNF(QStringLiteral("1"));
    inf->Get_det()->Add()->Set_nItem(QStringLiteral("1"));
    EXPECT_EQ(doc.SaveToXML(false),
              QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n\t<NFe>\n\t\t<infNFe>\n\t\t\t<ide>\n"
                             "\t\t\t\t<nNF>1</nNF>\n\t\t\t</ide>\n\t\t\t<det nItem=\"1\"/>\n\t\t</infNFe>\n\t</NFe>\n</nfeProc>\n"));
    // Indenting adds line breaks as text nodes to the child list, so child positions shift while
    // item indexes do not. The new det stands before ide in the document and is still item 0 of
    // the list.
    auto first = inf->Get_det()->Insert(0);   // child position 0 is the first line break
    first->Set_nItem(QStringLiteral("0"));
    EXPECT_EQ(inf->Get_det()->Get_Item(0).get(), first.get());
    EXPECT_EQ(inf->Get_det()->Get_Item(1)->Get_nItem(), QStringLiteral("1"));
    TXMLDocument back;
    back.LoadFromXML(doc.SaveToXML());
    auto again = GetNfeProcDocumentV400(back)->Get_NFe()->Get_infNFe();
    EXPECT_EQ(again->Get_ide()->Get_nNF(), QStringLiteral("1"));
    // The line breaks added for indenting do not count as items after reloading either.
    EXPECT_EQ(again->Get_det()->Count(), 2);
}

TEST(Nfe400Build, SettersOutOfOrderGiveTheCallOrder) {
    TXMLDocument doc;
    auto ide = GetNfeProcDocumentV400(doc)->Get_NFe()->Get_infNFe()->Get_ide();
    ide->Set_nNF(QStringLiteral("9"));
    ide->Set_cUF(QStringLiteral("35"));
    ide->Set_nNF(QStringLiteral("10"));   // an existing element keeps its place
    // Writing nNF a second time replaces its text where it stands; it neither adds a second nNF
    // nor moves the first behind cUF.
    EXPECT_EQ(ide->XML(), QStringLiteral("<ide><nNF>10</nNF><cUF>35</cUF></ide>"));
    ide->Set_xJust(QString());            // an empty write leaves an empty text child
    EXPECT_EQ(ide->XML(), QStringLiteral("<ide><nNF>10</nNF><cUF>35</cUF><xJust></xJust></ide>"));
}

namespace {
// Writes a distinct value through every writer below node (list members get one item
// added) and checks, through the DOM, that it landed in the element or attribute of the
// member's own name, and that the reader gives it back.
void WriteEverything(const IXMLNodePtr& node, int depth, int& serial, int& written) {
    // Expects a tree without list items below node and auto-creation switched on, because the walk
    // relies on accessors to make each missing element. The counter serial runs through the whole
    // tree by reference, so values come out as v1, v2 and so on without repeating.
    const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), XMLClassName(*node));
    ASSERT_TRUE(cls) << node->ClassName();
    // A bound on the descent, counted from 0 at the root, so that a class that could contain
    // itself cannot make the walk run forever.
    if (depth > 12) return;
    for (int i = 0; i < cls->memberCount; ++i) {
        const TXMLMemberInfo& m = cls->members[i];
        if (m.write) {
            const QString value = QStringLiteral("v%1").arg(++serial);
            m.write(node.get(), value);
            // The check goes through the generic DOM and not through the member's reader. A writer
            // and reader that both used the same wrong tag would agree with each other, so reading
            // back alone would not reveal it.
            if (m.kind == TXMLMemberKind::Attribute)
                EXPECT_EQ(node->Attributes(QString::fromLatin1(m.name)), value) << cls->className << "@" << m.name;
            else
                EXPECT_EQ(node->ChildNodes().FindNode(QString::fromLatin1(m.name), node->NamespaceURI())->Text(), value) << cls->className << "." << m.name;
            EXPECT_EQ(m.read(node.get()), value) << cls->className << "." << m.name;
            ++written;
        } else if (m.kind == TXMLMemberKind::Complex) {
            IXMLNodePtr child = m.node(node.get());
            EXPECT_EQ(child->LocalName(), QString::fromLatin1(m.name));
            WriteEverything(child, depth + 1, serial, written);
        } else if (m.kind == TXMLMemberKind::Repeated) {
            auto list = XMLCast<TXMLNodeCollection>(m.node(node.get()));
            // The list must be empty here, otherwise the count of 1 after the add and the values
            // written below the item would not belong to this walk.
            ASSERT_EQ(list->Count(), 0);
            const TXMLClassInfo* listCls = FindBindingClass(BindingFamily(), XMLClassName(*list));
            ASSERT_TRUE(listCls && listCls->itemClass) << m.name;
            // A generic add: a new item element of the item tag, made by the element's own
            // registration, is an object of the item class.
            IXMLNodePtr item = node->AddChild(QString::fromLatin1(listCls->itemTag));
            EXPECT_STREQ(item->ClassName(), listCls->itemClass);
            // The list was fetched before the element was added through the parent, and it must
            // notice the newcomer without being told.
            EXPECT_EQ(list->Count(), 1);
            WriteEverything(item, depth + 1, serial, written);
        }
    }
}
}  // namespace

TEST(Nfe400Build, EveryWriterWritesTheElementOfItsName) {
    TXMLDocument doc;
    auto root = GetNfeProcDocumentV400(doc);
    int serial = 0, written = 0;
    WriteEverything(root, 0, serial, written);
    EXPECT_GT(written, 600);
    // The whole tree reads back from its text.
    TXMLDocument back;
    back.LoadFromXML(doc.SaveToXML());
    auto again = GetNfeProcDocumentV400(back);
    // The first value handed out goes to the first writable member of the root, so versao holds
    // v1.
    EXPECT_EQ(again->Get_versao(), QStringLiteral("v1"));
    // Compared with the tree in memory, because the number this certificate member received
    // depends on how many members were written before it. It lies deep in the last part of the
    // document, so it also shows that the text was complete.
    EXPECT_EQ(again->Get_protNFe()->Get_Signature()->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(),
              root->Get_protNFe()->Get_Signature()->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate());
}

// ------------------------------------------------------------------ signature

TEST(Nfe400Signature, ASignedDocumentsSignatureIsNotReachedThroughTheBinding) {
    auto doc = LoadFixture();
    auto root = GetNfeProcDocumentV400(*doc);
    auto nfe = root->Get_NFe();
    // Counted before any signature access, so that the one element added by Get_Signature can be
    // told apart from what the fixture had.
    const int children = nfe->ChildNodes().Count();
    // The issuer's signature, in the XML-DSig namespace, is a plain node of the child list.
    auto real = nfe->ChildNodes().FindNode(QStringLiteral("Signature"), kDsig);
    ASSERT_TRUE(real);
    EXPECT_STREQ(real->ClassName(), "TXMLNode");
    EXPECT_EQ(real->Attributes(QStringLiteral("Id")), QStringLiteral("1285.85"));
    // Get_Signature looks in the NF-e namespace: a new, empty Signature at the end of NFe.
    auto sig = nfe->Get_Signature();
    EXPECT_STREQ(sig->ClassName(), "TXMLSignatureType");
    EXPECT_NE(sig.get(), real.get());
    EXPECT_EQ(sig->NamespaceURI(), kNfeNs);
    EXPECT_EQ(sig->Get_SignatureValue()->Text(), QString());
    // Reading deep into the new signature yields empty strings rather than the issuer's data. Code
    // that needs the real signature of a signed document has to use FindNode with the XML-DSig
    // namespace as above.
    EXPECT_EQ(sig->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(), QString());
    EXPECT_EQ(nfe->ChildNodes().Count(), children + 1);
    EXPECT_EQ(nfe->ChildNodes().Last().get(), sig.get());
    EXPECT_EQ(nfe->Get_Signature().get(), sig.get());
    EXPECT_EQ(real->XML().count(QStringLiteral("U2lnbmF0dXJlVmFsdWVPZlRoZU5GZQ==")), 1);   // untouched
    // Without auto-creation the protocol's signature is a missing member.
    auto off = LoadFixture();
    off->SetOptions(0);
    auto prot = GetNfeProcDocumentV400(*off)->Get_protNFe();
    EXPECT_EQ(prot->Get_infProt()->Get_cStat(), QStringLiteral("100"));
    // The fixture does have a Signature under protNFe, but in the other namespace, so the binding
    // reports it as absent.
    EXPECT_EQ(MessageOf([&] { prot->Get_Signature(); }), QStringLiteral("Node \"Signature\" not found"));
}

TEST(Nfe400Signature, ASignatureInTheDocumentNamespaceIsTheTypedSignature) {
    auto doc = LoadText(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe/><Signature Id=\"nfe\">"
                                       "<SignatureValue Id=\"v\">abc=</SignatureValue></Signature></NFe>"
                                       "<protNFe><Signature Id=\"prot\"/></protNFe></nfeProc>"));
    const QString before = Xml(*doc);
    auto root = GetNfeProcDocumentV400(*doc);
    auto nfe = root->Get_NFe();
    auto sig = nfe->Get_Signature();
    // The typed accessor gives the element already there, child 1 after infNFe, and not a new one.
    // Only the namespace differs from the test before.
    EXPECT_EQ(sig.get(), nfe->ChildNodes()[1].get());
    EXPECT_EQ(sig->Get_Id(), QStringLiteral("nfe"));
    EXPECT_EQ(sig->Get_SignatureValue()->Get_Id(), QStringLiteral("v"));
    EXPECT_EQ(sig->Get_SignatureValue()->Text(), QStringLiteral("abc="));
    auto protSig = root->Get_protNFe()->Get_Signature();
    EXPECT_NE(protSig.get(), sig.get());
    EXPECT_EQ(protSig->Get_Id(), QStringLiteral("prot"));
    // Every member read so far is present and filled or an attribute, so not even an empty text
    // child is added.
    EXPECT_EQ(Xml(*doc), before);
    // NFe and protNFe each have their own Signature element of the same class; a change to one
    // must not appear in the other.
    protSig->Set_Id(QStringLiteral("changed"));
    EXPECT_EQ(sig->Get_Id(), QStringLiteral("nfe"));
    // Writing the Id of SignatureValue leaves the value itself.
    sig->Get_SignatureValue()->Set_Id(QStringLiteral("sv"));
    EXPECT_EQ(sig->Get_SignatureValue()->Text(), QStringLiteral("abc="));
}

TEST(Nfe400Signature, BuildingASignatureThroughTheBinding) {
    TXMLDocument doc;
    auto nfe = GetNfeProcDocumentV400(doc)->Get_NFe();
    nfe->Get_infNFe()->Set_Id(QStringLiteral("NFe1"));
    auto sig = nfe->Get_Signature();
    auto info = sig->Get_SignedInfo();
    info->Get_CanonicalizationMethod()->Set_Algorithm(QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    auto ref = info->Get_Reference();
    ref->Set_URI(QStringLiteral("#NFe1"));
    // Transforms is itself the collection: Add and Insert are called on the element, with no list
    // object between. A Transform is the same for its XPath texts while also having an attribute
    // of its own.
    auto transforms = ref->Get_Transforms();
    auto t1 = transforms->Add();
    auto t2 = transforms->Add();
    t1->Set_Algorithm(QStringLiteral("A1"));
    t2->Set_Algorithm(QStringLiteral("A2"));
    EXPECT_EQ(transforms->Get_Transform(1).get(), t2.get());
    // Position 0 pushes the earlier two back, so A1 becomes index 1 and A2, held in t2, index 2.
    // The object t2 stays usable after the shift.
    auto t0 = transforms->Insert(0);
    t0->Set_Algorithm(QStringLiteral("A0"));
    EXPECT_EQ(transforms->Get_Transform(0)->Get_Algorithm(), QStringLiteral("A0"));
    t2->Add(QStringLiteral("second"));
    t2->Insert(0, QStringLiteral("first"));
    EXPECT_EQ(t2->Count(), 2);
    EXPECT_EQ(t2->Get_XPath(0), QStringLiteral("first"));
    EXPECT_EQ(t2->Get_XPath(1), QStringLiteral("second"));
    EXPECT_EQ(MessageOf([&] { t2->Get_XPath(2); }), QStringLiteral("List index out of bounds (2)"));
    ref->Set_DigestValue(QStringLiteral("d=="));
    // SignatureValue carries an Id attribute as well as text, so it is bound as a node and its
    // value is set with SetText. DigestValue has a plain setter on its parent.
    sig->Get_SignatureValue()->SetText(QStringLiteral("s=="));
    EXPECT_EQ(doc.SaveToXML(false),
              QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe1\"/>"
                             "<Signature><SignedInfo>"
                             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                             "<Reference URI=\"#NFe1\"><Transforms><Transform Algorithm=\"A0\"/><Transform Algorithm=\"A1\"/>"
                             "<Transform Algorithm=\"A2\"><XPath>first</XPath><XPath>second</XPath></Transform></Transforms>"
                             "<DigestValue>d==</DigestValue></Reference></SignedInfo><SignatureValue>s==</SignatureValue>"
                             "</Signature></NFe></nfeProc>\n"));
}

// ------------------------------------------------------------------ missing groups

namespace {
// Reads every member of every class below node, depth first (lists by their count).
int ReadEverything(const IXMLNodePtr& node, int depth, int& failures) {
    // Returns how many reads succeeded below node and adds the failed ones to failures. It expects
    // every value in the document to be empty, since any other text breaks the check on each read.
    const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), XMLClassName(*node));
    if (!cls || depth > 12) return 0;
    int reads = 0;
    for (int i = 0; i < cls->memberCount; ++i) {
        const TXMLMemberInfo& m = cls->members[i];
        // The try block covers one member, so a missing one is counted and its siblings are still
        // read. Errors deeper down are caught by their own call and never end the loop here.
        try {
            if (m.read) {
                EXPECT_EQ(m.read(node.get()), QString()) << cls->className << "." << m.name;
                ++reads;
            } else {
                IXMLNodePtr child = m.node(node.get());
                // Reached only if the member could be had, so a member that throws is counted as a
                // failure and not as a read as well.
                ++reads;
                if (m.kind == TXMLMemberKind::Complex) reads += ReadEverything(child, depth + 1, failures);
                else if (m.kind == TXMLMemberKind::Repeated) {
                    auto list = XMLCast<TXMLNodeCollection>(child);
                    // Lists are not filled by reading, so this descends only where the document
                    // already has items. Classes below an empty list are not visited.
                    for (int k = 0; k < list->Count(); ++k) reads += ReadEverything(list->Nodes(k), depth + 1, failures);
                }
            }
        } catch (const EXMLDocError&) {
            ++failures;
        }
    }
    return reads;
}
}  // namespace

TEST(Nfe400Missing, ADocumentWithoutGroupsReadsEmptyEverywhere) {
    // The single det is needed because reading never creates list items; without it the product
    // and tax groups below det would stay unread. Its nItem is empty to satisfy the check for
    // empty values.
    auto doc = LoadText(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe><det nItem=\"\"/></infNFe></NFe></nfeProc>"));
    auto root = GetNfeProcDocumentV400(*doc);
    int failures = 0;
    int reads = ReadEverything(root, 0, failures);
    EXPECT_EQ(failures, 0);
    EXPECT_GT(reads, 700);
    // Read once more after the walk: the groups made by it are found again and are still empty.
    EXPECT_EQ(root->Get_NFe()->Get_infNFe()->Get_total()->Get_ICMSTot()->Get_vNF(), QString());
}

TEST(Nfe400Missing, WithoutAutoCreationEveryAbsentMemberFailsCleanly) {
    // versao and cUF are present but empty, so some reads succeed and also pass the check for
    // empty values. Everything else is absent and must raise the document error that the walk
    // counts.
    auto doc = LoadText(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"\"><NFe><infNFe><ide><cUF/></ide></infNFe></NFe></nfeProc>"));
    doc->SetOptions(0);
    const QString before = Xml(*doc);
    auto root = GetNfeProcDocumentV400(*doc);
    int failures = 0;
    int reads = ReadEverything(root, 0, failures);
    EXPECT_GT(failures, 20);
    EXPECT_GT(reads, 3);
    // Nothing is created; only the empty cUF read has been given its empty text child.
    EXPECT_EQ(Xml(*doc), QString(before).replace(QStringLiteral("<cUF/>"), QStringLiteral("<cUF></cUF>")));
}

// ------------------------------------------------------------------ the table

TEST(Nfe400Table, ClassesAndOperationCountsMatchTheFormat) {
    const TXMLBindingFamily& fam = BindingFamily();
    EXPECT_EQ(fam.classCount, 116);
    int nodes = 0, lists = 0, sequences = 0;
    std::set<std::string> iids;
    for (int i = 0; i < fam.classCount; ++i) {
        const TXMLClassInfo& c = fam.classes[i];
        // Each comparison adds 0 or 1. The three sums below make 104 + 10 + 2 = 116, so together
        // they also show that every class has one of these kinds.
        nodes += c.kind == TXMLClassKind::Node;
        lists += c.kind == TXMLClassKind::List || c.kind == TXMLClassKind::TextList;
        sequences += c.kind == TXMLClassKind::Sequence || c.kind == TXMLClassKind::TextSequence;
        iids.insert(c.iid);
        EXPECT_EQ(std::string("I") + (c.className + 1), c.interfaceName);
    }
    EXPECT_EQ(nodes, 104);
    EXPECT_EQ(lists, 10);
    EXPECT_EQ(sequences, 2);
    // The set drops duplicates, so a size equal to the class count means that no two classes share
    // an identifier.
    EXPECT_EQ(iids.size(), 116u);
    // The numbers count an interface's own getters, setters and list calls. TXMLTransformsType has
    // 3, matching Get_Transform, Add and Insert; TXMLTransformType has 5, for those three on XPath
    // plus reading and writing Algorithm. TXMLDetList also has 3, so the Count, Remove, Delete and
    // Clear common to lists are not included.
    struct Count { const char* cls; int ops; };
    const Count counts[] = {
        {"TXMLIde", 45}, {"TXMLEmit", 19}, {"TXMLDest", 19}, {"TXMLTEnderEmi", 22}, {"TXMLTEndereco", 22},
        {"TXMLAvulsa", 22}, {"TXMLTLocal", 18}, {"TXMLAutXML", 4}, {"TXMLProd", 62}, {"TXMLDI", 23},
        {"TXMLAdi", 10}, {"TXMLDetExport", 3}, {"TXMLExportInd", 6}, {"TXMLRastro", 10}, {"TXMLVeicProd", 48},
        {"TXMLMed", 4}, {"TXMLArma", 8}, {"TXMLComb", 20}, {"TXMLCIDE", 6}, {"TXMLEncerrante", 10},
        {"TXMLImposto", 11}, {"TXMLICMS", 17}, {"TXMLICMS00", 16}, {"TXMLICMS10", 36}, {"TXMLICMS20", 24},
        {"TXMLICMS30", 26}, {"TXMLICMS40", 8}, {"TXMLICMS51", 26}, {"TXMLICMS60", 16}, {"TXMLICMS70", 42},
        {"TXMLICMS90", 42}, {"TXMLICMSPart", 30}, {"TXMLICMSST", 12}, {"TXMLICMSSN101", 8}, {"TXMLICMSSN102", 4},
        {"TXMLICMSSN201", 26}, {"TXMLICMSSN202", 22}, {"TXMLICMSSN500", 16}, {"TXMLICMSSN900", 36},
        {"TXMLTIpi", 10}, {"TXMLImpostoDevol", 3}, {"TXMLPIS", 4}, {"TXMLCOFINS", 4}, {"TXMLTransp", 11},
        {"TXMLPag", 3}, {"TXMLObsCont", 4}, {"TXMLInfAdic", 7}, {"TXMLCana", 18}, {"TXMLSignatureType", 5},
        {"TXMLReferenceType", 10}, {"TXMLTProtNFe", 4}, {"TXMLInfProt", 18}, {"TXMLTransformsType", 3},
        {"TXMLTransformType", 5}, {"TXMLNVEList", 3}, {"TXMLDetList", 3}, {"TXMLForDiaList", 3},
    };
    for (const Count& c : counts) {
        const TXMLClassInfo* info = FindBindingClass(fam, QLatin1String(c.cls));
        // Stops at an unknown class name, as the line after it would read through a null pointer.
        ASSERT_TRUE(info) << c.cls;
        EXPECT_EQ(info->operations, c.ops) << c.cls;
    }
}
