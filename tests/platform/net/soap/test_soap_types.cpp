// The value types and helpers on their own: decimal text, date-time offsets, records as
// values, and the masking of stored message copies.
#include "tests/platform/net/soap/SoapTeste.h"

#include "platform/net/soap/SoapXml.h"

#include <gtest/gtest.h>

// The tests live in the service's namespace instead of importing it, so that the
// names stay out of the other files of the unity batch.
namespace SoapTeste {

TEST(SoapTypes, DecimalKeepsItsTextAndRefusesOthers)
{
    for (const char* ok : {"0", "-12.50", "+3", ".5", "752.6400000000", "00012"})
        EXPECT_EQ(TXSDecimal(QString::fromLatin1(ok)).DecimalString(), QString::fromLatin1(ok).trimmed());
    for (const char* bad : {"", "1,5", "1e3", "abc", "1.2.3", "-", ".", "١٢"})
        EXPECT_THROW(TXSDecimal(QString::fromUtf8(bad)), EConvertError) << bad;
}

TEST(SoapTypes, DateTimeKeepsOffsetAndFraction)
{
    struct Case {
        const char* in;
        const char* out;
        int offset;
    } cases[] = {
        {"2024-05-01T10:30:00-03:00", "2024-05-01T10:30:00-03:00", -10800},
        {"2024-05-01T13:30:00Z", "2024-05-01T13:30:00Z", 0},
        {"2024-12-31T23:59:59.250+05:30", "2024-12-31T23:59:59.250+05:30", 19800},
        {"2024-05-01T10:30:00", "2024-05-01T10:30:00", -1},
        {" 2024-05-01T10:30:00.5Z ", "2024-05-01T10:30:00.500Z", 0},
        {"2024-05-01T10:30:00.123456-00:30", "2024-05-01T10:30:00.123-00:30", -1800},
        {"12024-05-01T10:30:00Z", "12024-05-01T10:30:00Z", 0},
    };
    for (const Case& c : cases) {
        const TXSDateTime d = TXSDateTime::FromXSText(QString::fromLatin1(c.in));
        EXPECT_EQ(d.NativeToXS(), QString::fromLatin1(c.out));
        if (c.offset != -1) EXPECT_EQ(d.OffsetSeconds(), c.offset);
        else EXPECT_FALSE(d.HasOffset());
    }
    // The same instant in two offsets stays two different texts.
    EXPECT_EQ(TXSDateTime::FromXSText(QStringLiteral("2024-05-01T10:30:00-03:00")).AsDateTime(),
              TXSDateTime::FromXSText(QStringLiteral("2024-05-01T13:30:00Z")).AsDateTime());
    for (const char* bad : {"2024-02-30T00:00:00", "01/05/2024 10:30", "2024-05-01", "2024-05-01T25:00:00Z", "224-05-01T10:30:00",
                            "2024-05-01T10:30:00.", "2024-05-01T10:30:00+0300", "2024-05-01T10:30:00Zx", "2024-5-01T10:30:00",
                            "2024-05-01T10:30"})
        EXPECT_THROW(TXSDateTime::FromXSText(QString::fromLatin1(bad)), EConvertError) << bad;
}

// Records are values: a copy is a tree of its own, setting a member again replaces the
// old object (nothing is left behind, nothing is freed twice).
TEST(SoapTypes, RecordsAreValues)
{
    Pessoa2 titular;
    titular.Set_CPFCNPJ(QStringLiteral("1"));
    DadosBancarios2 conta;
    conta.Set_Titular(titular);
    Pessoa2 dono;
    dono.Set_DadosBancarios({conta, conta});
    Todos2 a;
    a.Set_Pessoa(dono);
    a.Set_Pessoa(dono);  // set twice: the first box is released, not leaked
    Todos2 b = a;
    Pessoa2 changed = *b.Get_Pessoa();
    changed.Set_CPFCNPJ(QStringLiteral("2"));
    b.Set_Pessoa(changed);
    EXPECT_FALSE(a.Get_Pessoa()->CPFCNPJ_Specified());
    EXPECT_EQ(b.Get_Pessoa()->Get_CPFCNPJ(), QStringLiteral("2"));
    EXPECT_NE(a.Get_Pessoa().get(), b.Get_Pessoa().get());
    EXPECT_EQ(a.Get_Pessoa()->Get_DadosBancarios()[1].Get_Titular()->Get_CPFCNPJ(), QStringLiteral("1"));

    PessoaFisica2 pf;
    pf.Set_RG(QStringLiteral("9"));
    TBox<Pessoa2> box(std::unique_ptr<Pessoa2>(new PessoaFisica2(pf)));
    const TBox<Pessoa2> copy = box;
    ASSERT_NE(dynamic_cast<const PessoaFisica2*>(copy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const PessoaFisica2*>(copy.get())->Get_RG(), QStringLiteral("9"));
    // Handing a derived record to a setter keeps its class.
    Todos2 t;
    t.Set_Pessoa(pf);
    ASSERT_NE(dynamic_cast<const PessoaFisica2*>(t.Get_Pessoa().get()), nullptr);
}

TEST(SoapTypes, MaskingHidesOnlyTheSecretTexts)
{
    struct Case {
        QByteArray in, out;
    } cases[] = {
        {"<a><Token>abc</Token><b>x</b></a>", "<a><Token>***</Token><b>x</b></a>"},
        {"<SOAP-ENV:Token>abc</SOAP-ENV:Token>", "<SOAP-ENV:Token>***</SOAP-ENV:Token>"},
        {"<Token xmlns=\"Token\">abc</Token>", "<Token xmlns=\"Token\">***</Token>"},
        {"<p:SenhaCertificado>s\xE9nha</p:SenhaCertificado><Senha>1</Senha>",
         "<p:SenhaCertificado>***</p:SenhaCertificado><Senha>***</Senha>"},
        {"<TokenNF>keep</TokenNF><Token/><ATokenB>x</ATokenB>", "<TokenNF>keep</TokenNF><Token/><ATokenB>x</ATokenB>"},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskSoapSecrets(c.in), c.out) << c.in.constData();
}

// A record and its element class share one XML type: names resolve to the record, and
// one XML name in two namespaces resolves to two different records.
TEST(SoapTypes, OneXmlNameInSeveralNamespaces)
{
    RegisterTypes();
    const QString docs = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos");
    const QString carga = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
    const TRemotableTypeRegistry& types = RemTypeRegistry();
    EXPECT_EQ(types.ClassOf(docs, QStringLiteral("Protocolos")), &Protocolos3::StaticXSClass());
    EXPECT_EQ(types.ClassOf(carga, QStringLiteral("Protocolos")), &Protocolos4::StaticXSClass());
    EXPECT_EQ(types.ClassOf(carga, QStringLiteral("Protocolos2")), nullptr);
    ASSERT_NE(types.ClassEntry(Protocolos2::StaticXSClass()), nullptr);
    EXPECT_EQ(types.ClassEntry(Protocolos2::StaticXSClass())->XmlName, QStringLiteral("Protocolos"));
    EXPECT_EQ(types.ItemName(Pessoa2::StaticXSClass(), "DadosBancarios"), QStringLiteral("DadosBancarios"));
    EXPECT_EQ(types.ItemName(PessoaFisica2::StaticXSClass(), "DadosBancarios"), QStringLiteral("DadosBancarios"));
}

// Two units may declare classes of one name for different contracts: the item name of
// an array member belongs to the class that registered it, not to the class's name.
TEST(SoapTypes, ItemNamesBelongToTheirClassNotToItsName)
{
    static const TXSClassInfo carga{"Pedido2", nullptr, nullptr};
    static const TXSClassInfo ocorrencia{"Pedido2", nullptr, nullptr};
    static const TXSClassInfo elemento{"Pedido", &carga, nullptr};
    TRemotableTypeRegistry types;
    types.RegisterXSClass(carga, QStringLiteral("urn:carga"), QStringLiteral("Pedido2"), QStringLiteral("Pedido"));
    types.RegisterXSClass(ocorrencia, QStringLiteral("urn:ocorrencia"), QStringLiteral("Pedido2"), QStringLiteral("Pedido"));
    types.RegisterExternalPropName(carga, QStringLiteral("Itens"), QStringLiteral("[ArrayItemName=\"Produto\"]"));
    types.RegisterExternalPropName(ocorrencia, QStringLiteral("Itens"), QStringLiteral("[ArrayItemName=\"Ocorrencia\"]"));
    EXPECT_EQ(types.ItemName(carga, "Itens"), QStringLiteral("Produto"));
    EXPECT_EQ(types.ItemName(ocorrencia, "Itens"), QStringLiteral("Ocorrencia"));
    EXPECT_EQ(types.ItemName(elemento, "Itens"), QStringLiteral("Produto"));
    EXPECT_EQ(types.ItemName(carga, "Outros"), QString());
}

// The bracketed text forms give the same entries as the structured ones.
TEST(SoapTypes, RegistrationTextForms)
{
    TInvokableClassRegistry inv;
    inv.RegisterInterface(QStringLiteral("IX"), QStringLiteral("http://tempuri.org/"), QStringLiteral("utf-8"));
    inv.RegisterMethodInfo(QStringLiteral("IX"), QStringLiteral("Op"), QString(), QStringLiteral("[ReturnName=\"OpResult\"]"),
                           IS_OPTN | IS_NLBL);
    inv.RegisterParamInfo(QStringLiteral("IX"), QStringLiteral("Op"), QStringLiteral("ids"), QString(),
                          QStringLiteral("[Namespace=\"urn:arrays\", ArrayItemName=\"int\"]"), IS_NLBL);
    const auto* i = inv.Find(QStringLiteral("IX"));
    ASSERT_NE(i, nullptr);
    const TMethodInfo* m = TInvokableClassRegistry::Method(*i, QStringLiteral("Op"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ReturnName, QStringLiteral("OpResult"));
    EXPECT_TRUE(m->Optional && m->Nillable);
    const TParamInfo* p = TInvokableClassRegistry::Param(*i, QStringLiteral("Op"), QStringLiteral("ids"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Namespace, QStringLiteral("urn:arrays"));
    EXPECT_EQ(p->ItemName, QStringLiteral("int"));
    EXPECT_TRUE(p->Nillable);
    EXPECT_EQ(TInvokableClassRegistry::ActionFor(*i, QStringLiteral("Op")), QString());
}

}  // namespace SoapTeste
