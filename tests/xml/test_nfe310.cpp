// The processed NF-e 3.10 binding: a full document read back member by member, the
// loader, items in document order, the ICMS scan of the import form, the two IPI
// classes, single members that reach the first element, transport lists, the NVE text
// list read by node value, and a recipient identified by CPF.
#include "xml/nfe200_310/procNFe_v310.h"

#include <gtest/gtest.h>

#include "xml/NfeBindingTestSupport.h"

using namespace procNFe_v310;
using namespace nfebind;

namespace {

// Used with the expectation table of the same base name; a change to the fixture has to be matched
// there.
const QString kFull310 = QStringLiteral("nfeProc_v310_full.xml");

// Same wrapping as in the 2.00 tests with another version: the fragment becomes the content of
// infNFe.
QString Proc310(const QString& infNFe) { return Proc(QStringLiteral("3.10"), infNFe); }

// Runs the loader each time it is called. On a document loaded with creation turned off, a missing
// NFe or infNFe would raise here.
IXMLInfNFePtr InfNFe310(TXMLDocument& doc) { return GetNfeProcDocumentV310(doc)->Get_NFe()->Get_infNFe(); }

}  // namespace

// ------------------------------------------------------------------ the full document

TEST(Nfe310Read, EveryMemberOfTheFullDocumentReadsItsOwnElement) {
    auto doc = LoadFixture(kFull310);
    // Must be taken before any accessor runs, because a read that misses its element appends an
    // empty one and would alter the text.
    const QString before = doc->SaveToXML();
    auto root = GetNfeProcDocumentV310(*doc);
    const auto rows = ExpectedReads(QStringLiteral("nfeProc_v310_full.tsv"));
    // Keeps the loop from passing on a table that was not found or has lost most of its rows.
    ASSERT_GT(rows.size(), 600u);
    for (const auto& [path, expected] : rows)
        EXPECT_EQ(ReadBindingPath(BindingFamily(), root, path), expected) << path.toStdString();
    // Every member was found where the document has it: nothing was created.
    EXPECT_EQ(doc->SaveToXML(), before);
}

// The expected reads cover what matters most of the layout: each ICMS group, both IPI
// classes, the NVE texts, the collections by index, the protocol and both signatures.
TEST(Nfe310Read, TheFullDocumentHoldsEveryGroupThatTheReadsName) {
    QStringList paths;
    // No document is loaded here. Only the paths of the table are checked, and the test above
    // compares each of those rows with the fixture, so the two together show that these members
    // really are read.
    for (const auto& row : ExpectedReads(QStringLiteral("nfeProc_v310_full.tsv"))) paths << row.first;
    const char* groups[] = {"ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51", "ICMS60", "ICMS70", "ICMS90",
                            "ICMSPart", "ICMSST", "ICMSSN101", "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900"};
    // The fixture gives each item its own ICMS group, in the order of the list above: i = 9 asks
    // for det[9] with ICMSPart. Inserting a group in the middle shifts the items of all the later
    // ones, and the limit of 17 must follow.
    for (int i = 0; i < 17; ++i) {
        // The first arg fills %1 with the item index and the second fills %2 with the group name,
        // so the calls cannot change places.
        const QString prefix = QStringLiteral("NFe/infNFe/det[%1]/imposto/ICMS/%2/orig").arg(i).arg(QLatin1String(groups[i]));
        EXPECT_TRUE(paths.contains(prefix)) << prefix.toStdString();
    }
    // An index picks an item of a collection, counting from zero. NVE[2] ends the path because
    // that list holds plain texts, while adi has no index because it is bound as a single member.
    const char* wanted[] = {
        "NFe/infNFe/det[0]/imposto/IPI/clEnq", "NFe/infNFe/det[0]/imposto/IPI/IPITrib/vIPI",
        "NFe/infNFe/det[0]/imposto/IPI/IPINT/CST", "NFe/infNFe/det[0]/impostoDevol/IPI/vIPIDevol",
        "NFe/infNFe/det[0]/prod/NVE[2]", "NFe/infNFe/det[0]/prod/med[1]/dVal", "NFe/infNFe/det[0]/prod/DI/adi/nDraw",
        "NFe/infNFe/transp/vol[1]/lacres[1]/nLacre", "NFe/infNFe/transp/reboque[1]/RNTC", "NFe/infNFe/pag/card/cAut",
        "NFe/infNFe/ide/NFref[1]/refECF/nCOO", "NFe/infNFe/cana/forDia[1]/dia", "protNFe/infProt/xMotivo",
        "NFe/Signature/KeyInfo/X509Data/X509Certificate", "protNFe/Signature/SignedInfo/Reference/URI",
    };
    for (const char* p : wanted) EXPECT_TRUE(paths.contains(QLatin1String(p))) << p;
}

TEST(Nfe310Read, TypedAccessorsReachTheFixedValues) {
    auto doc = LoadFixture(kFull310);
    auto root = GetNfeProcDocumentV310(*doc);
    auto inf = root->Get_NFe()->Get_infNFe();
    // From here on the generated interfaces are used instead of paths, so a typed getter wired to
    // the wrong element shows up even if the member tables are right.
    EXPECT_EQ(root->Get_versao(), QStringLiteral("3.10"));
    EXPECT_EQ(inf->Get_Id(), QStringLiteral("NFe35140901234567000189550010000012341000012346"));
    EXPECT_EQ(inf->Get_ide()->Get_nNF(), QStringLiteral("1234"));
    EXPECT_EQ(inf->Get_emit()->Get_CNPJ(), QStringLiteral("01234567000189"));
    EXPECT_EQ(inf->Get_dest()->Get_CNPJ(), QStringLiteral("09876543000110"));
    // The expected value has the plain characters & and < because entities are decoded on reading.
    // It is built from UTF-8 since the text is not pure ASCII.
    EXPECT_EQ(inf->Get_infAdic()->Get_infCpl(), QString::fromUtf8("Pedido 4405; doca 3 & conferência <obrigatória>"));
    EXPECT_EQ(inf->Get_det()->Count(), 17);
    EXPECT_EQ(root->Get_protNFe()->Get_infProt()->Get_cStat(), QStringLiteral("100"));
    // The same 44 digits as the Id of infNFe above, without its NFe prefix.
    EXPECT_EQ(root->Get_protNFe()->Get_infProt()->Get_chNFe(), QStringLiteral("35140901234567000189550010000012341000012346"));
    // Compares the characters; a plain equality check would compare two pointers. The identifier
    // is fixed text, so regenerating the binding with another one fails here.
    EXPECT_STREQ(IXMLTNfeProc::IID, "{C766F52D-F622-4524-AA03-795E0CC4D30C}");
}

// ------------------------------------------------------------------ loader

TEST(Nfe310Root, OnlyNfeProcInTheNfeNamespaceBinds) {
    struct Case { const char* xml; const char* message; };
    // Name and namespace of the root must both match: the first case fails by name, the next two
    // by namespace. The last binds although it is empty, so missing content is no reason for
    // refusal.
    const Case cases[] = {
        {"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe/></NFe>", "Interface not supported"},
        {"<nfeProc versao=\"3.10\"><NFe/></nfeProc>", "Interface not supported"},
        {"<nfeProc xmlns=\"urn:other\" versao=\"3.10\"/>", "Interface not supported"},
        {"<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\"/>", "<no exception>"},
    };
    for (const Case& c : cases) {
        auto doc = LoadText(QString::fromLatin1(c.xml));
        EXPECT_EQ(MessageOf([&] { GetNfeProcDocumentV310(*doc); }), QLatin1String(c.message)) << c.xml;
    }
}

// ------------------------------------------------------------------ items

TEST(Nfe310Items, DetFollowsDocumentOrderWhateverNItemSays) {
    // The total element between the items shows that positions count det elements only: index 2
    // gives product B, although that det is the fourth child of infNFe.
    auto doc = LoadText(Proc310(QStringLiteral("<det nItem=\"3\"><prod><cProd>C</cProd></prod></det>"
                                               "<det nItem=\"1\"><prod><cProd>A</cProd></prod></det>"
                                               "<total/><det nItem=\"2\"><prod><cProd>B</cProd></prod></det>")));
    auto det = InfNFe310(*doc)->Get_det();
    // Fatal, because the loop below indexes three items and would otherwise raise in the middle of
    // the test.
    ASSERT_EQ(det->Count(), 3);
    const char* expected[][2] = {{"3", "C"}, {"1", "A"}, {"2", "B"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(det->Get_Item(i)->Get_nItem(), QLatin1String(expected[i][0]));
        EXPECT_EQ(det->Get_Item(i)->Get_prod()->Get_cProd(), QLatin1String(expected[i][1]));
    }
    // The upper bound is strict: an index equal to the count raises and does not append an item.
    EXPECT_EQ(MessageOf([&] { det->Get_Item(3); }), QStringLiteral("List index out of bounds (3)"));
}

// ------------------------------------------------------------------ taxes

TEST(Nfe310Taxes, TheImportScanOverAnIcms60ItemLeavesEmptyGroupsBehind) {
    auto doc = LoadText(Proc310(QStringLiteral("<det nItem=\"1\"><imposto><ICMS><ICMS60><orig>0</orig><CST>60</CST>"
                                               "<vBCSTRet>1234.50</vBCSTRet><vICMSSTRet>0.10</vICMSSTRet></ICMS60></ICMS></imposto></det>")));
    auto icms = InfNFe310(*doc)->Get_det()->Get_Item(0)->Get_imposto()->Get_ICMS();
    // Returns the name of the group whose code matched. On the way it has read, and so created,
    // the six groups that come before ICMS60 in its order.
    EXPECT_EQ(ScanIcmsLikeTheImportForms(BindingFamily(), icms), QStringLiteral("ICMS60"));
    auto g60 = icms->Get_ICMS60();
    EXPECT_EQ(g60->Get_orig(), QStringLiteral("0"));
    // Amounts are handed over as the text of the document, so trailing zeros survive; nothing is
    // turned into a number.
    EXPECT_EQ(g60->Get_vBCSTRet(), QStringLiteral("1234.50"));
    EXPECT_EQ(g60->Get_vICMSSTRet(), QStringLiteral("0.10"));
    // Each group tried before ICMS60 was created empty, with an empty code, after it.
    EXPECT_EQ(ElementNames(icms), (QStringList{"ICMS60", "ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51"}));
    // CST is the only child because the scan reads nothing else from a group that does not match.
    EXPECT_EQ(ElementNames(icms->Get_ICMS00()), QStringList{"CST"});
    EXPECT_EQ(icms->Get_ICMS00()->Get_CST(), QString());
}

TEST(Nfe310Taxes, TheScanTakesIcmssn900UntestedAndNeverTriesPartOrSt) {
    struct Case { const char* group; const char* found; };
    // The first two cases hold a valid code in a group that the scan does not know. It runs
    // through all the groups it tests and ends at ICMSSN900, so that answer does not prove that
    // the document has such a group. The other two are found by their own code.
    const Case cases[] = {
        {"<ICMSPart><orig>1</orig><CST>10</CST></ICMSPart>", "ICMSSN900"},
        {"<ICMSST><orig>1</orig><CST>41</CST></ICMSST>", "ICMSSN900"},
        {"<ICMSSN500><orig>1</orig><CSOSN>500</CSOSN></ICMSSN500>", "ICMSSN500"},
        {"<ICMS90><orig>1</orig><CST>90</CST></ICMS90>", "ICMS90"},
    };
    for (const Case& c : cases) {
        auto doc = LoadText(Proc310(QStringLiteral("<det nItem=\"1\"><imposto><ICMS>%1</ICMS></imposto></det>").arg(QLatin1String(c.group))));
        auto icms = InfNFe310(*doc)->Get_det()->Get_Item(0)->Get_imposto()->Get_ICMS();
        EXPECT_EQ(ScanIcmsLikeTheImportForms(BindingFamily(), icms), QLatin1String(c.found)) << c.group;
    }
}

TEST(Nfe310Taxes, Icms90WritesVbcBeforePredbcAndIcms20TheOtherWay) {
    TXMLDocument doc;
    auto icms = GetNfeProcDocumentV310(doc)->Get_NFe()->Get_infNFe()->Get_det()->Add()->Get_imposto()->Get_ICMS();
    // Starts from an empty document, so the order found below comes from the writes alone and not
    // from any text that was loaded.
    WriteTextMembersInOrder(BindingFamily(), icms->Get_ICMS90());
    WriteTextMembersInOrder(BindingFamily(), icms->Get_ICMS20());
    const QStringList g90 = ElementNames(icms->Get_ICMS90());
    const QStringList g20 = ElementNames(icms->Get_ICMS20());
    // indexOf gives -1 for a missing name, which could satisfy this comparison by accident. The
    // full lists that follow rule that out.
    EXPECT_LT(g90.indexOf(QStringLiteral("vBC")), g90.indexOf(QStringLiteral("pRedBC")));
    EXPECT_GT(g20.indexOf(QStringLiteral("vBC")), g20.indexOf(QStringLiteral("pRedBC")));
    EXPECT_EQ(g90, (QStringList{"orig", "CST", "modBC", "vBC", "pRedBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST",
                                "vBCST", "pICMSST", "vICMSST", "vICMSDeson", "motDesICMS"}));
    // Reduction before base here, the other way round in ICMS90. Both groups end with vICMSDeson
    // and motDesICMS; the first of these does not exist in the 2.00 version of ICMS20.
    EXPECT_EQ(g20, (QStringList{"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "vICMSDeson", "motDesICMS"}));
    EXPECT_EQ(icms->Get_ICMS90()->Get_pRedBC(), QStringLiteral("pRedBC"));
}

TEST(Nfe310Taxes, IpiIsTIpiUnderImpostoAndIpiUnderImpostoDevol) {
    auto doc = LoadText(Proc310(QStringLiteral(
        "<det nItem=\"1\"><imposto><IPI><clEnq>00001</clEnq><cEnq>999</cEnq><IPITrib><CST>50</CST><vIPI>5.00</vIPI></IPITrib></IPI></imposto>"
        "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>12.50</vIPIDevol></IPI></impostoDevol></det>")));
    auto det = InfNFe310(*doc)->Get_det()->Get_Item(0);
    auto ipi = det->Get_imposto()->Get_IPI();
    auto devol = det->Get_impostoDevol()->Get_IPI();
    // Both elements are called IPI; the parent decides which class they get. A lookup by element
    // name alone would mix them up.
    EXPECT_EQ(XMLClassName(*ipi), QStringLiteral("TXMLTIpi"));
    EXPECT_EQ(XMLClassName(*devol), QStringLiteral("TXMLIPI"));
    EXPECT_EQ(ipi->Get_clEnq(), QStringLiteral("00001"));
    EXPECT_EQ(ipi->Get_IPITrib()->Get_vIPI(), QStringLiteral("5.00"));
    // The cast goes by the bound class and not by the element name, so it refuses the returned tax
    // instead of giving an object whose members do not fit.
    EXPECT_EQ(MessageOf([&] { XMLCast<IXMLTIpi>(devol); }), QStringLiteral("Interface not supported"));
    const QString ipiBefore = ipi->XML();
    // The new value is read back through a fresh path from det, which shows that the write reached
    // the document. The XML kept from before shows that the other IPI was not touched.
    devol->Set_vIPIDevol(QStringLiteral("13.00"));
    EXPECT_EQ(det->Get_impostoDevol()->Get_IPI()->Get_vIPIDevol(), QStringLiteral("13.00"));
    EXPECT_EQ(ipi->XML(), ipiBefore);
}

// ------------------------------------------------------------------ single members and lists

TEST(Nfe310Single, RepeatedElementsBoundAsSingleReachTheFirst) {
    struct Case { const char* content; const char* path; const char* expected; };
    // Each fragment repeats an element that the binding has as a single member, and the expected
    // value is that of the first one. In the DI cases this applies at two levels: the first DI,
    // then its first adi.
    const Case cases[] = {
        {"<autXML><CNPJ>1</CNPJ></autXML><autXML><CNPJ>2</CNPJ></autXML>", "NFe/infNFe/autXML/CNPJ", "1"},
        {"<pag><tPag>01</tPag></pag><pag><tPag>03</tPag></pag>", "NFe/infNFe/pag/tPag", "01"},
        {"<infAdic><obsCont xCampo=\"a\"><xTexto>1</xTexto></obsCont><obsCont xCampo=\"b\"><xTexto>2</xTexto></obsCont></infAdic>",
         "NFe/infNFe/infAdic/obsCont/xCampo", "a"},
        {"<infAdic><procRef><nProc>P1</nProc></procRef><procRef><nProc>P2</nProc></procRef></infAdic>", "NFe/infNFe/infAdic/procRef/nProc", "P1"},
        {"<det nItem=\"1\"><prod><DI><nDI>D1</nDI><adi><nAdicao>1</nAdicao></adi><adi><nAdicao>2</nAdicao></adi></DI>"
         "<DI><nDI>D2</nDI></DI></prod></det>", "NFe/infNFe/det[0]/prod/DI/nDI", "D1"},
        {"<det nItem=\"1\"><prod><DI><nDI>D1</nDI><adi><nAdicao>1</nAdicao></adi><adi><nAdicao>2</nAdicao></adi></DI></prod></det>",
         "NFe/infNFe/det[0]/prod/DI/adi/nAdicao", "1"},
    };
    for (const Case& c : cases) {
        // Creation is turned off, so a path that missed its element would raise and could not pass
        // as an empty read.
        auto doc = LoadText(Proc310(QString::fromLatin1(c.content)), 0);
        EXPECT_EQ(ReadBindingPath(BindingFamily(), GetNfeProcDocumentV310(*doc), QLatin1String(c.path)), QLatin1String(c.expected)) << c.path;
    }
}

TEST(Nfe310Single, ACobrWithThreeDupReachesTheFirstByMemberAndTheThirdByWalking) {
    auto doc = LoadText(Proc310(QStringLiteral("<cobr><fat><nFat>F1</nFat></fat><dup><nDup>001</nDup><dVenc>2014-10-01</dVenc><vDup>10.00</vDup></dup>"
                                               "<dup><nDup>002</nDup><dVenc>2014-11-01</dVenc><vDup>20.00</vDup></dup>"
                                               "<dup><nDup>003</nDup><dVenc>2014-12-01</dVenc><vDup>30.00</vDup></dup></cobr>")));
    auto cobr = InfNFe310(*doc)->Get_cobr();
    EXPECT_EQ(cobr->Get_dup()->Get_nDup(), QStringLiteral("001"));
    // Searches by name, so the fat element in front is passed over and the first dup is returned.
    IXMLNodePtr dup = cobr->ChildNodes().FindNode(QStringLiteral("dup"));
    dup = dup->NextSibling()->NextSibling();
    // The node was reached without a typed member and still has the class of a dup, which is what
    // makes the cast below possible.
    EXPECT_EQ(XMLClassName(*dup), QStringLiteral("TXMLDup"));
    EXPECT_EQ(dup->ChildNodes()[QStringLiteral("vDup")]->Text(), QStringLiteral("30.00"));
    EXPECT_EQ(XMLCast<IXMLDup>(dup)->Get_dVenc(), QStringLiteral("2014-12-01"));
    // Walking ends with a null pointer after the last sibling, so a loop over all the instalments
    // can use that as its stop condition.
    EXPECT_EQ(dup->NextSibling(), nullptr);
}

TEST(Nfe310Lists, TranspVehiclesAndVolumesWithSeals) {
    auto doc = LoadText(Proc310(QStringLiteral("<transp><modFrete>0</modFrete><veicTransp><placa>AAA1111</placa><UF>SP</UF></veicTransp>"
                                               "<reboque><placa>BBB2222</placa><RNTC>R1</RNTC></reboque><reboque><placa>CCC3333</placa></reboque>"
                                               "<vol><esp>CAIXA</esp></vol><vol><esp>PALETE</esp><pesoL>10.500</pesoL>"
                                               "<lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres></vol><vol/></transp>")));
    auto transp = InfNFe310(*doc)->Get_transp();
    EXPECT_EQ(transp->Get_veicTransp()->Get_placa(), QStringLiteral("AAA1111"));
    ASSERT_EQ(transp->Get_reboque()->Count(), 2);
    EXPECT_EQ(transp->Get_reboque()->Get_Item(0)->Get_RNTC(), QStringLiteral("R1"));
    EXPECT_EQ(transp->Get_reboque()->Get_Item(1)->Get_placa(), QStringLiteral("CCC3333"));
    // Trailer and towing vehicle share one class, so a change to its members affects both places.
    EXPECT_EQ(XMLClassName(*transp->Get_reboque()->Get_Item(1)), XMLClassName(*transp->Get_veicTransp()));
    auto vol = transp->Get_vol();
    // The empty vol at the end counts as an item like the others; no content is needed for that.
    ASSERT_EQ(vol->Count(), 3);
    EXPECT_EQ(vol->Get_Item(1)->Get_pesoL(), QStringLiteral("10.500"));
    // A volume without seals gives a collection with no items, not an error, so a caller can loop
    // over it without a check.
    EXPECT_EQ(vol->Get_Item(0)->Get_lacres()->Count(), 0);
    EXPECT_EQ(vol->Get_Item(1)->Get_lacres()->Count(), 2);
    EXPECT_EQ(vol->Get_Item(1)->Get_lacres()->Get_Item(1)->Get_nLacre(), QStringLiteral("L2"));
    EXPECT_EQ(vol->Get_Item(2)->Get_lacres()->Count(), 0);
    // Two calls return the very same object, so a collection kept by the caller and one fetched
    // again do not drift apart.
    EXPECT_EQ(transp->Get_reboque().get(), transp->Get_reboque().get());
}

TEST(Nfe310Lists, NveIsATextListReadByNodeValue) {
    auto doc = LoadText(Proc310(QStringLiteral("<det nItem=\"1\"><prod><cProd>1</cProd><xPed/></prod></det>")));
    auto prod = InfNFe310(*doc)->Get_det()->Get_Item(0)->Get_prod();
    auto nve = prod->Get_NVE();
    // Reading the list creates nothing, in contrast to a simple or complex member, so looking at
    // an absent NVE leaves prod as it is.
    EXPECT_EQ(nve->Count(), 0);
    // Appended at the end of prod, after xPed, since there is no other NVE to stand next to.
    nve->Add(QStringLiteral("AA0001"));
    EXPECT_EQ(nve->Get_Item(0), QStringLiteral("AA0001"));
    // Position 0 is the front of prod itself: the new element lands before cProd and not just
    // before the existing NVE. The list then gives BB0002 first because it follows document order.
    auto first = nve->Insert(0, QStringLiteral("BB0002"));
    EXPECT_EQ(prod->ChildNodes()[0].get(), first.get());
    EXPECT_EQ(nve->Get_Item(0), QStringLiteral("BB0002"));
    EXPECT_EQ(nve->Get_Item(1), QStringLiteral("AA0001"));
    // An empty item cannot be read, while an empty simple member reads "".
    nve->Add(QString());
    EXPECT_EQ(nve->Count(), 3);
    // The element exists and is counted, but it has no text, so its node value is Null and cannot
    // become a string. Code that loops over the list has to expect this from an empty NVE.
    EXPECT_EQ(MessageOf([&] { nve->Get_Item(2); }), QStringLiteral("Could not convert variant of type (Null) into type (OleStr)"));
    EXPECT_EQ(prod->Get_xPed(), QString());
    // Shows where each call put its element: the insert in front of cProd, then the two that were
    // added, after xPed.
    EXPECT_EQ(ElementNames(prod), (QStringList{"NVE", "cProd", "xPed", "NVE", "NVE"}));
}

// ------------------------------------------------------------------ parties

TEST(Nfe310Parties, ARecipientIdentifiedByCpf) {
    const QString body = Proc310(QStringLiteral("<dest><CPF>12345678909</CPF><xNome>JOSE</xNome></dest>"));
    auto doc = LoadText(body);
    auto dest = InfNFe310(*doc)->Get_dest();
    // Reads as empty by creating the element, so CNPJ turns up behind xNome in the list checked
    // next. The order of these two checks matters.
    EXPECT_EQ(dest->Get_CNPJ(), QString());
    EXPECT_EQ(ElementNames(dest), (QStringList{"CPF", "xNome", "CNPJ"}));
    EXPECT_EQ(dest->Get_CPF(), QStringLiteral("12345678909"));
    auto strict = LoadText(body, 0);
    auto strictDest = InfNFe310(*strict)->Get_dest();
    EXPECT_EQ(MessageOf([&] { strictDest->Get_CNPJ(); }), QStringLiteral("Node \"CNPJ\" not found"));
    // The failed read before it leaves the recipient usable: the CPF is still found after the
    // error.
    EXPECT_EQ(strictDest->Get_CPF(), QStringLiteral("12345678909"));
}

TEST(Nfe310Parties, TheTwoAddressClassesAreDistinct) {
    auto doc = LoadText(Proc310(QStringLiteral("<emit><enderEmit><CEP>01310100</CEP></enderEmit></emit><dest><enderDest><CEP>04571010</CEP></enderDest></dest>"
                                               "<retirada><xMun>A</xMun></retirada><entrega><xMun>B</xMun></entrega>")));
    auto inf = InfNFe310(*doc);
    // Held as plain nodes, so that the checks below ask each one at run time which interface it
    // supports.
    IXMLNodePtr emi = inf->Get_emit()->Get_enderEmit();
    IXMLNodePtr dst = inf->Get_dest()->Get_enderDest();
    std::shared_ptr<IXMLTEndereco> asEndereco;
    std::shared_ptr<IXMLTEnderEmi> asEnderEmi;
    // The two address types are not interchangeable although both have a CEP. XMLSupports answers
    // with false where XMLCast would raise, so it suits a test for the type.
    EXPECT_FALSE(XMLSupports<IXMLTEndereco>(emi, asEndereco));
    EXPECT_FALSE(XMLSupports<IXMLTEnderEmi>(dst, asEnderEmi));
    EXPECT_EQ(XMLCast<IXMLTEnderEmi>(emi)->Get_CEP(), QStringLiteral("01310100"));
    // The pickup and delivery places hold separate nodes: writing C to the first must leave B in
    // the second.
    inf->Get_retirada()->Set_xMun(QStringLiteral("C"));
    EXPECT_EQ(inf->Get_entrega()->Get_xMun(), QStringLiteral("B"));
    EXPECT_EQ(inf->Get_retirada()->Get_xMun(), QStringLiteral("C"));
}
