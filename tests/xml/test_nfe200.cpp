// The processed NF-e 2.00 binding read by the oldest XML import form: a full document
// read back member by member, the loader on other documents, an empty document, items in
// document order, the ICMS scan, the emission date bound to dhEmi, a recipient identified by
// CPF, and the groups where 2.00 differs from later layouts.
#include "xml/nfe200_310/procNFe_v200.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "xml/NfeBindingTestSupport.h"

using namespace procNFe_v200;
using namespace nfebind;

namespace {

// Wraps a fragment as the content of infNFe in a version 2.00 document, so that a test spells out
// only the groups it reads. Siblings of infNFe, such as Signature, need a full text of their own,
// as in the signature test.
QString Proc200(const QString& infNFe) { return Proc(QStringLiteral("2.00"), infNFe); }

// Goes through the loader on each call, so a test may call it again on the same document. A
// document whose root is not an nfeProc in the NF-e namespace raises here, before any member is
// reached.
IXMLInfNFePtr InfNFe200(TXMLDocument& doc) { return GetNfeProcDocumentV200(doc)->Get_NFe()->Get_infNFe(); }

// Reads every attribute and text member below node through the generated readers, going
// down every complex member; collections are only counted. Gives the members read and
// the first that did not read "".
struct TEmptyWalk {
    // Adds up over all walks that share the struct. The caller checks it against a lower bound,
    // because a walk that read nothing would also leave firstNotEmpty empty.
    int read = 0;
    // Holds a path such as "nfeProc/NFe/infNFe/ide/hSaiEnt". Later offenders do not overwrite it,
    // so it names the first one met in member order.
    QString firstNotEmpty;
    std::set<std::string> classes;
    // Must be switched off before walking a tree to which items were added, since a filled
    // collection would otherwise be reported as not empty.
    bool listsMustBeEmpty = true;
};

// Recurses by the member table of the node's class, not by the elements present, so members
// missing from the XML are visited too. Results go into walk because the fatal ASSERT macros need
// a function that returns void. There is no depth limit: the recursion ends because no class
// reaches itself through complex members.
void WalkMembers(const IXMLNodePtr& node, const QString& where, TEmptyWalk& walk) {
    const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), XMLClassName(*node));
    // Leaves only this level when the class is unknown; the callers further up carry on with their
    // next member, and the test is still marked as failed.
    ASSERT_TRUE(cls) << where.toStdString();
    walk.classes.insert(cls->className);
    for (int i = 0; i < cls->memberCount; ++i) {
        const TXMLMemberInfo& m = cls->members[i];
        const QString path = where + QLatin1Char('/') + QLatin1String(m.name);
        switch (m.kind) {
        case TXMLMemberKind::Attribute:
        case TXMLMemberKind::Text:
            ++walk.read;
            // The read comes first in the condition, so every simple member is read even after an
            // offender has been recorded.
            if (!m.read(node.get()).isEmpty() && walk.firstNotEmpty.isEmpty()) walk.firstNotEmpty = path;
            break;
        case TXMLMemberKind::Complex:
            // Fetching a complex member that is missing creates its element, which is how a walk
            // over a bare root can go down to the deepest groups.
            WalkMembers(m.node(node.get()), path, walk);
            break;
        case TXMLMemberKind::Repeated:
        case TXMLMemberKind::RepeatedText:
        case TXMLMemberKind::Items:
            // The flag is tested first: when it is off, the collection is not even fetched. Items
            // are not walked from here, so the caller has to add one to each collection and walk
            // it itself.
            if (walk.listsMustBeEmpty && XMLCast<TXMLNodeCollection>(m.node(node.get()))->Count() != 0 && walk.firstNotEmpty.isEmpty())
                walk.firstNotEmpty = path;
            break;
        }
    }
}

}  // namespace

// ------------------------------------------------------------------ the full document

TEST(Nfe200Read, EveryMemberOfTheFullDocumentReadsItsOwnElement) {
    auto doc = LoadFixture(QStringLiteral("nfeProc_v200_full.xml"));
    // Taken before the loader runs, so the comparison further down covers the binding of the root
    // as well as all the reads.
    const QString before = doc->SaveToXML();
    auto root = GetNfeProcDocumentV200(*doc);
    const auto rows = ExpectedReads(QStringLiteral("nfeProc_v200_full.tsv"));
    // Guards against a missing or cut expectation file, with which the loop below would pass after
    // checking little or nothing.
    ASSERT_GT(rows.size(), 550u);
    QStringList paths;
    for (const auto& [path, expected] : rows) {
        EXPECT_EQ(ReadBindingPath(BindingFamily(), root, path), expected) << path.toStdString();
        paths << path;
    }
    // Reading a missing member appends an empty element. Unchanged text therefore proves that each
    // read found an element already there, which a comparison with "" alone could not show.
    EXPECT_EQ(doc->SaveToXML(), before);
    // Pins rows that the table must keep, so that dropping one from the expectation file does not
    // go unnoticed. Indexes count from zero: det[16] is the seventeenth item.
    for (const char* p : {"NFe/infNFe/ide/dhEmi", "NFe/infNFe/avulsa/dhEmi", "NFe/infNFe/det[16]/imposto/ICMS/ICMSSN900/vCredICMSSN",
                          "NFe/infNFe/det[0]/imposto/IPI/IPINT/CST", "NFe/infNFe/det[0]/imposto/ISSQN/cSitTrib",
                          "NFe/infNFe/infAdic/procRef[1]/indProc", "NFe/infNFe/exporta/xLocEmbarq",
                          "NFe/Signature/SignedInfo/Reference/DigestValue", "protNFe/Signature/SignatureValue/Id"})
        EXPECT_TRUE(paths.contains(QLatin1String(p))) << p;
    EXPECT_EQ(root->Get_protNFe()->Get_infProt()->Get_nProt(), QStringLiteral("135110000012345"));
}

// ------------------------------------------------------------------ loader

TEST(Nfe200Root, TheLoaderOnDocumentsThatAreNotAProcessedNfe) {
    struct Case { const char* xml; const char* message; };
    // In turn: the right namespace with the wrong root name, the right name with no namespace, the
    // right name in another namespace, and a match. The last has no children and still binds, so
    // the loader does not require NFe or protNFe to be there.
    const Case cases[] = {
        {"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"2.00\"/></NFe>", "Interface not supported"},
        {"<nfeProc versao=\"2.00\"><NFe/></nfeProc>", "Interface not supported"},
        {"<nfeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"/>", "Interface not supported"},
        {"<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"/>", "<no exception>"},
    };
    for (const Case& c : cases) {
        // Each case gets its own document, so nothing bound or created by one can affect the next.
        auto doc = LoadText(QString::fromLatin1(c.xml));
        EXPECT_EQ(MessageOf([&] { GetNfeProcDocumentV200(*doc); }), QLatin1String(c.message)) << c.xml;
    }
}

TEST(Nfe200Root, MalformedTextRaisesTheParseErrorFromTheLoader) {
    TXMLDocument doc;
    // Stands outside the try block on purpose: storing malformed text must not raise. Parsing
    // waits until the loader needs the tree, and an error here would escape and fail the test.
    doc.SetXML(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n<NFe>\n<infNFe></NFe>\n</nfeProc>"));
    try {
        GetNfeProcDocumentV200(doc);
        FAIL() << "no error";
    } catch (const EDOMParseError& e) {
        EXPECT_EQ(e.Line(), 3);
    }
}

TEST(Nfe200Root, AnEmptyDocumentGetsItsRootAndEveryMemberReadsEmpty) {
    TXMLDocument doc;
    // With no text at all the loader creates the nfeProc root instead of raising, unlike a
    // document that has some other root.
    auto root = GetNfeProcDocumentV200(doc);
    EXPECT_EQ(root->NamespaceURI(), kNfeNamespace);
    EXPECT_EQ(root->LocalName(), QStringLiteral("nfeProc"));
    TEmptyWalk walk;
    WalkMembers(root, QStringLiteral("nfeProc"), walk);
    EXPECT_EQ(walk.firstNotEmpty, QString());
    // One new, empty item of every collection, walked the same way.
    walk.listsMustBeEmpty = false;
    auto inf = root->Get_NFe()->Get_infNFe();
    auto det = inf->Get_det()->Add();
    auto prod = det->Get_prod();
    auto adic = inf->Get_infAdic();
    const IXMLNodePtr items[] = {
        det, inf->Get_ide()->Get_NFref()->Add(), prod->Get_med()->Add(), prod->Get_arma()->Add(),
        inf->Get_transp()->Get_reboque()->Add(), inf->Get_transp()->Get_vol()->Add(), adic->Get_procRef()->Add(),
        inf->Get_cana()->Get_forDia()->Add(), root->Get_NFe()->Get_Signature()->Get_SignedInfo()->Get_Reference()->Get_Transforms()->Add(),
    };
    // Continues with the same walk object, so the classes and the read count build on those of the
    // walk from the root.
    for (const IXMLNodePtr& item : items) WalkMembers(item, XMLClassName(*item), walk);
    // Seals are a collection inside a volume, so they can be added only once the volume in the
    // list above exists.
    WalkMembers(inf->Get_transp()->Get_vol()->Get_Item(0)->Get_lacres()->Add(), QStringLiteral("lacres"), walk);
    EXPECT_EQ(walk.firstNotEmpty, QString());
    // Every class but the nine collections was reached.
    EXPECT_EQ(walk.classes.size(), 94u);
    EXPECT_GT(walk.read, 500);
    // Elements created by reading take the namespace of the root, even several levels down.
    EXPECT_EQ(inf->Get_total()->Get_ICMSTot()->NamespaceURI(), kNfeNamespace);
}

// ------------------------------------------------------------------ items and taxes

TEST(Nfe200Items, DetFollowsDocumentOrderWhateverNItemSays) {
    auto doc = LoadText(Proc200(QStringLiteral("<det nItem=\"2\"><prod><cProd>B</cProd></prod></det>"
                                               "<det nItem=\"3\"><prod><cProd>C</cProd></prod></det>"
                                               "<det nItem=\"1\"><prod><cProd>A</cProd></prod></det>")));
    // The index is the position among the det elements, from zero. The items here carry nItem 2, 3
    // and 1, so index 2 gives the item with nItem 1 and product A.
    auto det = InfNFe200(*doc)->Get_det();
    ASSERT_EQ(det->Count(), 3);
    EXPECT_EQ(det->Get_Item(0)->Get_nItem(), QStringLiteral("2"));
    EXPECT_EQ(det->Get_Item(2)->Get_prod()->Get_cProd(), QStringLiteral("A"));
    // With three items, 3 is the first index past the end. A bad index raises and adds no item,
    // unlike the read of a missing member, which creates it.
    EXPECT_EQ(MessageOf([&] { det->Get_Item(3); }), QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(MessageOf([&] { det->Get_Item(-1); }), QStringLiteral("List index out of bounds (-1)"));
}

TEST(Nfe200Taxes, TheImportScanOverAnIcms60ItemLeavesEmptyGroupsBehind) {
    auto doc = LoadText(Proc200(QStringLiteral("<det nItem=\"1\"><imposto><ICMS><ICMS60><orig>2</orig><CST>60</CST>"
                                               "<vBCSTRet>100.00</vBCSTRet><vICMSSTRet>18.00</vICMSSTRet></ICMS60></ICMS></imposto></det>")));
    auto icms = InfNFe200(*doc)->Get_det()->Get_Item(0)->Get_imposto()->Get_ICMS();
    // The scan asks one group after another for its code. Reading the code of an absent group
    // creates both the group and its CST, so a lookup that seems harmless changes the document.
    EXPECT_EQ(ScanIcmsLikeTheImportForms(BindingFamily(), icms), QStringLiteral("ICMS60"));
    EXPECT_EQ(icms->Get_ICMS60()->Get_orig(), QStringLiteral("2"));
    EXPECT_EQ(icms->Get_ICMS60()->Get_vBCSTRet(), QStringLiteral("100.00"));
    EXPECT_EQ(icms->Get_ICMS60()->Get_vICMSSTRet(), QStringLiteral("18.00"));
    // ICMS60 keeps its place as the only original group, and the six tried before it follow in the
    // order of the scan. ICMS70 and later ones are absent because the scan stops at the match.
    EXPECT_EQ(ElementNames(icms), (QStringList{"ICMS60", "ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51"}));
    for (const QString& tag : {QStringLiteral("ICMS00"), QStringLiteral("ICMS51")})
        EXPECT_EQ(ElementNames(icms->ChildNodes().FindNode(tag)), QStringList{"CST"}) << tag.toStdString();
    EXPECT_EQ(icms->Get_ICMS40()->Get_CST(), QString());
}

TEST(Nfe200Taxes, GroupsWrittenInMemberOrderKeepTheirOwnOrder) {
    TXMLDocument doc;
    auto imposto = GetNfeProcDocumentV200(doc)->Get_NFe()->Get_infNFe()->Get_det()->Add()->Get_imposto();
    auto icms = imposto->Get_ICMS();
    // The helper writes each text member with its own name as the value, in the order the class
    // declares them. Elements are appended as they are written, so the declared order becomes the
    // order in the XML.
    WriteTextMembersInOrder(BindingFamily(), icms->Get_ICMS90());
    WriteTextMembersInOrder(BindingFamily(), icms->Get_ICMS20());
    WriteTextMembersInOrder(BindingFamily(), icms->Get_ICMS40());
    WriteTextMembersInOrder(BindingFamily(), imposto->Get_ISSQN());
    // Skips the first two names and takes the next three, where the groups differ: ICMS90 has vBC
    // before pRedBC, ICMS20 after it. Sorting both classes alike would change the XML they write.
    EXPECT_EQ(ElementNames(icms->Get_ICMS90()).mid(2, 3), (QStringList{"modBC", "vBC", "pRedBC"}));
    EXPECT_EQ(ElementNames(icms->Get_ICMS20()).mid(2, 3), (QStringList{"modBC", "pRedBC", "vBC"}));
    EXPECT_EQ(ElementNames(icms->Get_ICMS40()), (QStringList{"orig", "CST", "vICMS", "motDesICMS"}));
    EXPECT_EQ(ElementNames(imposto->Get_ISSQN()), (QStringList{"vBC", "vAliq", "vISSQN", "cMunFG", "cListServ", "cSitTrib"}));
    EXPECT_EQ(icms->Get_ICMS20()->Get_pRedBC(), QStringLiteral("pRedBC"));
    // 2.00 has no vICMSDeson in its ICMS groups.
    EXPECT_FALSE(TextMemberNames(BindingFamily(), "TXMLICMS20").contains(QStringLiteral("vICMSDeson")));
}

TEST(Nfe200Taxes, TheIpiGroupIsTxmlipiAndThereIsNoReturnedTax) {
    auto doc = LoadText(Proc200(QStringLiteral("<det nItem=\"1\"><imposto><IPI><clEnq>1</clEnq><cEnq>999</cEnq>"
                                               "<IPINT><CST>52</CST></IPINT></IPI></imposto></det>")));
    auto ipi = InfNFe200(*doc)->Get_det()->Get_Item(0)->Get_imposto()->Get_IPI();
    // The class name depends on the layout: in the 3.10 binding IPI under imposto is a TXMLTIpi,
    // and TXMLIPI is the returned tax under impostoDevol. Code that goes by class name cannot be
    // shared between the two as it stands.
    EXPECT_EQ(XMLClassName(*ipi), QStringLiteral("TXMLIPI"));
    EXPECT_EQ(ipi->Get_clEnq(), QStringLiteral("1"));
    EXPECT_EQ(ipi->Get_IPINT()->Get_CST(), QStringLiteral("52"));
    EXPECT_EQ(ipi->Get_CNPJProd(), QString());
    EXPECT_EQ(FindBindingMember(*FindBindingClass(BindingFamily(), QStringLiteral("TXMLDet")), QStringLiteral("impostoDevol")), nullptr);
    EXPECT_EQ(FindBindingClass(BindingFamily(), QStringLiteral("TXMLTIpi")), nullptr);
}

// ------------------------------------------------------------------ identification and parties

TEST(Nfe200Ide, TheEmissionDateIsBoundToDhemiAndDemiIsNotRead) {
    auto doc = LoadText(Proc200(QStringLiteral("<ide><nNF>77</nNF><dEmi>2011-09-02</dEmi><dSaiEnt>2011-09-03</dSaiEnt><hSaiEnt>10:15:00</hSaiEnt></ide>"
                                               "<avulsa><nDAR>5</nDAR><dEmi>2011-08-30</dEmi></avulsa>")));
    auto inf = InfNFe200(*doc);
    auto ide = inf->Get_ide();
    EXPECT_EQ(ide->Get_hSaiEnt(), QStringLiteral("10:15:00"));
    // On a genuine 2.00 invoice dhEmi reads "" and is appended empty; dEmi stays as it was.
    EXPECT_EQ(ide->Get_dhEmi(), QString());
    // Has to follow the read of dhEmi, since it is that read which appends the element at the end.
    EXPECT_EQ(ElementNames(ide), (QStringList{"nNF", "dEmi", "dSaiEnt", "hSaiEnt", "dhEmi"}));
    // Access by element name does not need a member in the class, so the date is still reachable
    // this way.
    EXPECT_EQ(ide->ChildNodes()[QStringLiteral("dEmi")]->Text(), QStringLiteral("2011-09-02"));
    auto avulsa = inf->Get_avulsa();
    EXPECT_EQ(avulsa->Get_dhEmi(), QString());
    EXPECT_EQ(ElementNames(avulsa), (QStringList{"nDAR", "dEmi", "dhEmi"}));
    // Neither group has a dEmi member: 22 readers and 21 writers in ide, 11 and 11 in avulsa.
    struct Case { const char* cls; int operations; };
    // The totals would catch a dEmi member added later: one more reader and one more writer would
    // turn 43 into 45.
    for (const Case& c : {Case{"TXMLIde", 43}, Case{"TXMLAvulsa", 22}}) {
        const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), QLatin1String(c.cls));
        ASSERT_TRUE(cls) << c.cls;
        EXPECT_EQ(FindBindingMember(*cls, QStringLiteral("dEmi")), nullptr) << c.cls;
        EXPECT_EQ(cls->operations, c.operations) << c.cls;
    }
    // The path reader goes by the members of the class, so it raises although the document does
    // hold a dEmi element here.
    EXPECT_EQ(MessageOf([&] { ReadBindingPath(BindingFamily(), GetNfeProcDocumentV200(*doc), QStringLiteral("NFe/infNFe/ide/dEmi")); }),
              QStringLiteral("TXMLIde has no member \"dEmi\""));
}

TEST(Nfe200Parties, ARecipientIdentifiedByCpf) {
    const QString body = Proc200(QStringLiteral("<emit><CNPJ>01234567000189</CNPJ></emit><dest><CPF>12345678909</CPF><xNome>JOSE</xNome><IE/></dest>"));
    auto doc = LoadText(body);
    auto inf = InfNFe200(*doc);
    auto dest = inf->Get_dest();
    // The missing CNPJ reads as empty text instead of failing, so a caller can tell the two kinds
    // of recipient apart by testing for "". The price is the empty CNPJ element found after IE in
    // the next check.
    EXPECT_EQ(dest->Get_CNPJ(), QString());
    EXPECT_EQ(ElementNames(dest), (QStringList{"CPF", "xNome", "IE", "CNPJ"}));
    EXPECT_EQ(dest->Get_CPF(), QStringLiteral("12345678909"));
    EXPECT_EQ(inf->Get_emit()->Get_CNPJ(), QStringLiteral("01234567000189"));
    // Passing 0 turns off the creation of missing elements. The same read then raises, and so does
    // fetching a missing group such as cobr.
    auto strict = LoadText(body, 0);
    auto strictDest = InfNFe200(*strict)->Get_dest();
    EXPECT_EQ(MessageOf([&] { strictDest->Get_CNPJ(); }), QStringLiteral("Node \"CNPJ\" not found"));
    EXPECT_EQ(MessageOf([&] { InfNFe200(*strict)->Get_cobr(); }), QStringLiteral("Node \"cobr\" not found"));
}

// ------------------------------------------------------------------ closing groups

TEST(Nfe200Groups, ProcRefIsAListWhileObsContAndDeducReachTheFirst) {
    auto doc = LoadText(Proc200(QStringLiteral("<infAdic><obsCont xCampo=\"a\"><xTexto>1</xTexto></obsCont><obsCont xCampo=\"b\"><xTexto>2</xTexto></obsCont>"
                                               "<procRef><nProc>P1</nProc><indProc>0</indProc></procRef><procRef><nProc>P2</nProc><indProc>1</indProc></procRef></infAdic>"
                                               "<exporta><UFEmbarq>SP</UFEmbarq><xLocEmbarq>SANTOS</xLocEmbarq></exporta>"
                                               "<cana><deduc><xDed>D1</xDed></deduc><deduc><xDed>D2</xDed></deduc></cana>")));
    auto inf = InfNFe200(*doc);
    auto adic = inf->Get_infAdic();
    // A collection in this layout, while the 3.10 binding has procRef as a single member that
    // reaches only the first element. Code moved between the two must change how it reads it.
    ASSERT_EQ(adic->Get_procRef()->Count(), 2);
    EXPECT_EQ(adic->Get_procRef()->Get_Item(1)->Get_nProc(), QStringLiteral("P2"));
    // The second obsCont is in the document but has no accessor; the same holds for the second
    // deduc. Reaching them takes a walk over the child nodes.
    EXPECT_EQ(adic->Get_obsCont()->Get_xCampo(), QStringLiteral("a"));
    EXPECT_EQ(inf->Get_cana()->Get_deduc()->Get_xDed(), QStringLiteral("D1"));
    EXPECT_EQ(inf->Get_exporta()->Get_UFEmbarq(), QStringLiteral("SP"));
    EXPECT_EQ(inf->Get_exporta()->Get_xLocEmbarq(), QStringLiteral("SANTOS"));
}

TEST(Nfe200Groups, TranspAndCobrAsTheImportFormReadsThem) {
    auto doc = LoadText(Proc200(QStringLiteral("<transp><transporta><UF>PR</UF></transporta><veicTransp><placa>AAA1111</placa></veicTransp>"
                                               "<reboque><placa>BBB2222</placa></reboque><reboque><placa>CCC3333</placa></reboque>"
                                               "<vol><esp>CX</esp><pesoL>1.5</pesoL><pesoB>2.0</pesoB><lacres><nLacre>L1</nLacre></lacres></vol></transp>"
                                               "<cobr><dup><nDup>1</nDup></dup><dup><nDup>2</nDup></dup><dup><nDup>3</nDup><vDup>9.90</vDup></dup></cobr>")));
    auto inf = InfNFe200(*doc);
    auto transp = inf->Get_transp();
    EXPECT_EQ(transp->Get_transporta()->Get_UF(), QStringLiteral("PR"));
    EXPECT_EQ(transp->Get_veicTransp()->Get_placa(), QStringLiteral("AAA1111"));
    EXPECT_EQ(transp->Get_reboque()->Count(), 2);
    EXPECT_EQ(transp->Get_reboque()->Get_Item(1)->Get_placa(), QStringLiteral("CCC3333"));
    EXPECT_EQ(transp->Get_vol()->Get_Item(0)->Get_lacres()->Get_Item(0)->Get_nLacre(), QStringLiteral("L1"));
    EXPECT_EQ(transp->Get_vol()->Get_Item(0)->Get_pesoB(), QStringLiteral("2.0"));
    auto cobr = inf->Get_cobr();
    EXPECT_EQ(cobr->Get_dup()->Get_nDup(), QStringLiteral("1"));
    // The member dup gives only the first instalment. The three dup elements are adjacent, so two
    // steps from the first arrive at the third.
    auto third = cobr->ChildNodes().FindNode(QStringLiteral("dup"))->NextSibling()->NextSibling();
    // The cast works on a node reached by walking, because each dup is bound to its class and not
    // just the one the member returns.
    EXPECT_EQ(XMLCast<IXMLDup>(third)->Get_vDup(), QStringLiteral("9.90"));
}

// A Signature without an XML-DSig declaration lies in the NF-e namespace: the members of
// NFe and protNFe bind it, and everything below it reads in that namespace.
TEST(Nfe200Signature, ASignatureInTheNfeNamespaceIsBoundUnderNfeAndProtnfe) {
    // Written out in full because Signature stands beside infNFe and protNFe beside NFe, where the
    // wrapper for infNFe content cannot put them.
    auto doc = LoadText(QStringLiteral(
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe><infNFe versao=\"2.00\" Id=\"NFe1\"/>"
        "<Signature><SignedInfo><Reference URI=\"#NFe1\"><Transforms><Transform Algorithm=\"a1\"/><Transform Algorithm=\"a2\"/>"
        "</Transforms></Reference></SignedInfo><SignatureValue>c2ln</SignatureValue></Signature></NFe>"
        "<protNFe versao=\"2.00\"><infProt><cStat>100</cStat></infProt><Signature Id=\"P\"/></protNFe></nfeProc>"));
    auto root = GetNfeProcDocumentV200(*doc);
    // Counted before the signature is touched: infNFe and Signature make 2. The same count
    // afterwards shows that the member found the existing element and did not append an empty one.
    const int children = root->Get_NFe()->ChildNodes().Count();
    auto sig = root->Get_NFe()->Get_Signature();
    auto transforms = sig->Get_SignedInfo()->Get_Reference()->Get_Transforms();
    EXPECT_EQ(transforms->Count(), 2);
    EXPECT_EQ(transforms->Get_Transform(1)->Get_Algorithm(), QStringLiteral("a2"));
    // SignatureValue is a node with members of its own, so its content comes from Text() and not
    // from a string accessor.
    EXPECT_EQ(sig->Get_SignatureValue()->Text(), QStringLiteral("c2ln"));
    EXPECT_EQ(root->Get_NFe()->ChildNodes().Count(), children);
    EXPECT_EQ(root->Get_protNFe()->Get_Signature()->Get_Id(), QStringLiteral("P"));
    EXPECT_EQ(root->Get_protNFe()->Get_infProt()->Get_cStat(), QStringLiteral("100"));
}
