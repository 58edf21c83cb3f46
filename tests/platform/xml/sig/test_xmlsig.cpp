// Enveloped XML signatures with keys and certificates made by openssl for the run.
#include "tests/support/TestCerts.h"
#include "platform/xml/sig/XmlSignature.h"
#include "tests/support/OuvinteLocal.h"

#include <QtCore/QElapsedTimer>

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Signs a small invoice with throwaway keys, then verifies the result intact, altered, and with
// outside references planted in it. The suite's setup makes two key pairs once and records success
// in ok, which each test asserts before using the files. A test loads a key into TXmlSigner, calls
// Sign to get the document back as text with the signature inserted, and passes that text to
// VerifyXmlSignature. Verification reports a signature that does not hold through Valid and
// Reason, and throws for text that cannot be parsed or a certificate file that cannot be loaded.
const QString kNFe = QStringLiteral(
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe35191012345678000190550010000012341000012345\" versao=\"4.00\">"
    "<ide><cUF>35</cUF><nNF>1234</nNF></ide><emit><xNome>Frigorífico São João</xNome></emit>"
    "<total><vNF>1500.00</vNF></total></infNFe></NFe>");

// dir and ok are assigned from a static function, so the tests of this suite share one set of
// keys. Tests only read these files; one that changed them would affect the tests run after it.
class XmlSig : public CertsDoSuite<XmlSig> {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // -nodes leaves the private key unencrypted, which is why LoadPem needs no password. The
        // file names are relative to the directory given as the first argument.
        QString err = TestCerts::RunOpenssl(dir->path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a.key",
                                                          "-out", "a.crt", "-days", "2", "-subj", "/CN=FRIGORIFICO TESTE:12345678000190/O=Teste"});
        // Each later command runs only if the earlier ones left err empty, so the message printed
        // below belongs to the first command that failed.
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(dir->path(), {"pkcs12", "-export", "-inkey", "a.key", "-in", "a.crt", "-out", "a.pfx",
                                                      "-passout", "pass:cert1234"});
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(dir->path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "b.key",
                                                      "-out", "b.crt", "-days", "2", "-subj", "/CN=Outro"});
        // A failure here only prints the reason. The tests stop on their own ASSERT_TRUE(ok)
        // before touching a missing key.
        ok = err.isEmpty();
        if (!ok) fprintf(stderr, "openssl: %s\n", qPrintable(err));
    }
};

}  // namespace

TEST_F(XmlSig, SignAndVerifyWithEachKeyFormAndAlgorithm)
{
    ASSERT_TRUE(ok);
    struct Case { bool pfx; TSignatureAlgorithm alg; const char* sigMethod; const char* digest; };
    // Both key forms are crossed with both algorithms. The expected strings are the tails of the
    // algorithm URIs, and these do not share one prefix: SHA-1 lives under xmldsig, while
    // RSA-SHA256 is under xmldsig-more and the SHA-256 digest under xmlenc.
    const Case cases[] = {
        {true, TSignatureAlgorithm::RsaSha1, "xmldsig#rsa-sha1", "xmldsig#sha1"},
        {false, TSignatureAlgorithm::RsaSha1, "xmldsig#rsa-sha1", "xmldsig#sha1"},
        {true, TSignatureAlgorithm::RsaSha256, "xmldsig-more#rsa-sha256", "xmlenc#sha256"},
        {false, TSignatureAlgorithm::RsaSha256, "xmldsig-more#rsa-sha256", "xmlenc#sha256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigMethod);
        TXmlSigner signer;
        if (c.pfx)
            signer.LoadPkcs12(Path("a.pfx"), "cert1234");
        else
            signer.LoadPem(Path("a.key"), Path("a.crt"));
        EXPECT_TRUE(signer.CertificateSubject().contains("FRIGORIFICO TESTE")) << qPrintable(signer.CertificateSubject());
        TXmlSignOptions opt;
        opt.ElementName = "infNFe";
        opt.Algorithm = c.alg;
        const QString signedXml = signer.Sign(kNFe, opt);

        // Compact, after infNFe inside NFe, pointing at the Id, with the certificate.
        EXPECT_FALSE(signedXml.contains('\n'));
        EXPECT_FALSE(signedXml.startsWith("<?xml"));
        // The signature is a sibling placed right after the signed element, not a child of it.
        // Together with the check on the ending, this pins it as the last child of NFe.
        EXPECT_TRUE(signedXml.contains("</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"));
        EXPECT_TRUE(signedXml.endsWith("</X509Certificate></X509Data></KeyInfo></Signature></NFe>"));
        EXPECT_TRUE(signedXml.contains("<Reference URI=\"#NFe35191012345678000190550010000012341000012345\">"));
        EXPECT_TRUE(signedXml.contains("REC-xml-c14n-20010315"));
        EXPECT_TRUE(signedXml.contains("xmldsig#enveloped-signature"));
        EXPECT_TRUE(signedXml.contains(QLatin1String(c.sigMethod)));
        EXPECT_TRUE(signedXml.contains(QLatin1String(c.digest)));
        EXPECT_TRUE(signedXml.contains("Frigorífico São João"));

        const TXmlVerifyResult v = VerifyXmlSignature(signedXml);
        EXPECT_TRUE(v.Valid) << qPrintable(v.Reason);
        EXPECT_EQ(v.SignatureCount, 1);
        // Reported ids come without the "#" that the Reference URI carries.
        EXPECT_EQ(v.ReferenceIds, QStringList{"NFe35191012345678000190550010000012341000012345"});
        EXPECT_TRUE(v.SignerSubject.contains("FRIGORIFICO TESTE"));
    }
}

TEST_F(XmlSig, TamperedCopiesAreRefused)
{
    ASSERT_TRUE(ok);
    TXmlSigner signer;
    signer.LoadPkcs12(Path("a.pfx"), "cert1234");
    const QString signedXml = signer.Sign(kNFe);
    // The untouched document must verify first; otherwise the refusals below would prove nothing
    // about the edits.
    ASSERT_TRUE(VerifyXmlSignature(signedXml).Valid);

    QString content = signedXml;
    content.replace("<vNF>1500.00</vNF>", "<vNF>15.00</vNF>");
    TXmlVerifyResult v = VerifyXmlSignature(content);
    EXPECT_FALSE(v.Valid);
    // Changing the signed amount breaks the digest of infNFe, and the reason has to say that the
    // content was altered.
    EXPECT_TRUE(v.Reason.contains("alterado")) << qPrintable(v.Reason);

    QString sigValue = signedXml;
    // "<SignatureValue>" is 16 characters long, so at lands on the first Base64 character.
    // Swapping it between A and B always changes it and keeps the text valid Base64, leaving the
    // signature check itself to fail.
    const int at = sigValue.indexOf("<SignatureValue>") + 16;
    sigValue[at] = sigValue[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(VerifyXmlSignature(sigValue).Valid);

    // Another certificate in KeyInfo does not match the signature.
    TXmlSigner other;
    other.LoadPem(Path("b.key"), Path("b.crt"));
    const QString otherSigned = other.Sign(kNFe);
    QString swapped = signedXml;
    // Returns the opening tag and the Base64 body without the closing tag. Both arguments are cut
    // the same way, so the swapped document stays well formed.
    const auto certOf = [](const QString& s) {
        const int a = s.indexOf("<X509Certificate>"), b = s.indexOf("</X509Certificate>");
        return s.mid(a, b - a);
    };
    swapped.replace(certOf(signedXml), certOf(otherSigned));
    EXPECT_FALSE(VerifyXmlSignature(swapped).Valid);
}

TEST_F(XmlSig, TrustedCertificatesAreEnforcedWhenGiven)
{
    ASSERT_TRUE(ok);
    TXmlSigner signer;
    signer.LoadPem(Path("a.key"), Path("a.crt"));
    const QString signedXml = signer.Sign(kNFe);
    // With a list of certificate files, a correct signature also has to come from a certificate in
    // that list. A signer outside it gives an invalid result, while a listed file that cannot be
    // loaded throws.
    EXPECT_TRUE(VerifyXmlSignature(signedXml, {Path("a.crt")}).Valid);
    EXPECT_FALSE(VerifyXmlSignature(signedXml, {Path("b.crt")}).Valid);
    EXPECT_THROW(VerifyXmlSignature(signedXml, {Path("nada.crt")}), EXmlSignatureError);
}

TEST_F(XmlSig, WhitespaceDeclarationAndSeveralDocuments)
{
    ASSERT_TRUE(ok);
    TXmlSigner signer;
    signer.LoadPkcs12(Path("a.pfx"), "cert1234");
    const QString lote = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<enviNFe versao=\"4.00\">\n  <NFe><infNFe Id=\"NFe1\"><a> x </a></infNFe></NFe>\n"
        "  <NFe><infNFe Id=\"NFe2\"><a>y</a></infNFe></NFe>\n</enviNFe>");
    TXmlSignOptions o1;
    o1.ReferenceId = "NFe1";
    TXmlSignOptions o2;
    o2.ReferenceId = "NFe2";
    // The inner call signs NFe1 and its output is signed again for NFe2. The first signature
    // survives because its reference covers only the NFe1 element, and the second one is added
    // outside that element.
    const QString both = signer.Sign(signer.Sign(lote, o1), o2);
    // The line break after the declaration is dropped, but white space inside the root stays,
    // since removing it from signed content would change what is signed.
    EXPECT_TRUE(both.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe versao=\"4.00\">\n  <NFe>"));
    EXPECT_TRUE(both.contains("<a> x </a>"));
    const TXmlVerifyResult v = VerifyXmlSignature(both);
    EXPECT_TRUE(v.Valid) << qPrintable(v.Reason);
    EXPECT_EQ(v.SignatureCount, 2);
    EXPECT_EQ(v.ReferenceIds, (QStringList{"NFe1", "NFe2"}));
    QString tampered = both;
    tampered.replace("<a>y</a>", "<a>z</a>");
    // Only the second invoice was altered, yet the whole result is invalid: Valid stands for both
    // signatures together.
    EXPECT_FALSE(VerifyXmlSignature(tampered).Valid);
}

TEST_F(XmlSig, BadInputGivesClearErrors)
{
    ASSERT_TRUE(ok);
    TXmlSigner signer;
    EXPECT_THROW(signer.Sign(kNFe), EXmlSignatureError);  // no key yet
    // A wrong password must leave the signer without a key. The same object then fails twice more
    // and still accepts a good file, so a failed load does not spoil it.
    EXPECT_THROW(signer.LoadPkcs12(Path("a.pfx"), "errada"), EXmlSignatureError);
    EXPECT_FALSE(signer.HasKey());
    EXPECT_THROW(signer.LoadPkcs12(Path("nao-existe.pfx"), "x"), EXmlSignatureError);
    // The certificate file holds no private key, so giving it in the key's place has to fail.
    EXPECT_THROW(signer.LoadPem(Path("a.crt"), Path("a.crt")), EXmlSignatureError);
    signer.LoadPkcs12(Path("a.pfx"), "cert1234");
    EXPECT_TRUE(signer.HasKey());

    try {
        // The mismatched closing tag is on the third line of this text, after two line breaks, and
        // the exception must report that line.
        signer.Sign("<NFe>\n<infNFe Id=\"x\">\n<a></b></infNFe></NFe>");
        FAIL() << "no exception";
    } catch (const EXmlParseError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_GT(e.Column(), 0);
        EXPECT_TRUE(e.Message().startsWith("XML mal formado na linha 3, coluna ")) << e.what();
    }
    EXPECT_THROW(VerifyXmlSignature("texto solto"), EXmlParseError);
    EXPECT_THROW(VerifyXmlSignature(""), EXmlParseError);

    TXmlSignOptions missing;
    missing.ReferenceId = "NFe999";
    try {
        signer.Sign(kNFe, missing);
        FAIL() << "no exception";
    } catch (const EXmlSignatureError& e) {
        EXPECT_TRUE(e.Message().contains("NFe999")) << e.what();
    }
    // Without options the signer needs an element with an Id to point at. Having none is an error,
    // and so is an Id carried by two elements, because the reference could mean either.
    EXPECT_THROW(signer.Sign("<a><b/></a>"), EXmlSignatureError);
    EXPECT_THROW(signer.Sign("<a><b Id=\"d\"/><c Id=\"d\"/></a>"), EXmlSignatureError);

    // A well-formed document without a signature is not an exception: it comes back as invalid,
    // with a count of zero and a reason.
    const TXmlVerifyResult unsignedDoc = VerifyXmlSignature(kNFe);
    EXPECT_FALSE(unsignedDoc.Valid);
    EXPECT_EQ(unsignedDoc.SignatureCount, 0);
    EXPECT_TRUE(unsignedDoc.Reason.contains("não contém assinatura"));

    // A copy of the signed element with the same Id makes the reference ambiguous.
    const QString signedXml = signer.Sign(kNFe);
    QString wrapped = signedXml;
    // The signed element itself stays untouched and its digest would still match, so the refusal
    // can come only from the repeated Id.
    wrapped.replace("</NFe>", "<infNFe Id=\"NFe35191012345678000190550010000012341000012345\"><x/></infNFe></NFe>");
    EXPECT_FALSE(VerifyXmlSignature(wrapped).Valid);
}

// Any verification, not only a received document's, runs locked: a retrieval method of a file
// or an address and a reference to an address are refused at once, with nothing opened.
TEST_F(XmlSig, VerifyingOpensNothingTheSignatureNames)
{
    ASSERT_TRUE(ok);
    OuvinteLocal ouvinte;
    ASSERT_GT(ouvinte.Porta(), 0);
    const QString endereco = QStringLiteral("http://127.0.0.1:%1/").arg(ouvinte.Porta());
    TXmlSigner signer;
    signer.LoadPem(Path("a.key"), Path("a.crt"));
    const QString assinado = signer.Sign(kNFe);
    // The 11 is the length of "</X509Data>", so the cut takes in the whole element with its
    // closing tag.
    const int i = assinado.indexOf("<X509Data>"), j = assinado.indexOf("</X509Data>") + 11;
    ASSERT_GT(i, 0);
    const QString x509 = assinado.mid(i, j - i);
    // QString(assinado) makes a copy first, because replace edits in place. The cases are a file
    // in place of the certificate, an address in its place, an address beside the certificate, and
    // an address as the signed reference. The third shows that a usable certificate does not
    // excuse the extra retrieval method.
    const QString casos[] = {
        QString(assinado).replace(x509, QStringLiteral("<RetrievalMethod URI=\"file:///dev/zero\"/>")),
        QString(assinado).replace(x509, QStringLiteral("<RetrievalMethod URI=\"%1chave\"/>").arg(endereco)),
        QString(assinado).replace(x509, x509 + QStringLiteral("<RetrievalMethod URI=\"%1chave\"/>").arg(endereco)),
        QString(assinado).replace(QStringLiteral("URI=\"#NFe"), QStringLiteral("URI=\"%1NFe").arg(endereco)),
    };
    for (const QString& xml : casos) {
        SCOPED_TRACE(xml.toStdString());
        QElapsedTimer t;
        t.start();
        const TXmlVerifyResult v = VerifyXmlSignature(xml);
        EXPECT_FALSE(v.Valid);
        EXPECT_TRUE(v.Reason.startsWith(QStringLiteral("A assinatura digital não pôde ser verificada"))) << v.Reason.toStdString();
        // /dev/zero has no end, so reading it would not finish. The time limit and the listener's
        // connection count together show that nothing was opened.
        EXPECT_LT(t.elapsed(), 3000);
        EXPECT_EQ(ouvinte.Conexoes(), 0);
    }
}
