// What the runtime puts on the wire and reads back, through the generated test service
// and the loopback server: versions and styles, unset/nil/zero, arrays, enumerations,
// decimals, boxes and derived records, headers and the raw-message hooks.
#include "tests/support/SoapTestSupport.h"
#include "tests/platform/net/soap/SoapTeste.h"

#include "platform/net/soap/HTTPRIO.h"

#include <gtest/gtest.h>

// The tests live in the service's namespace instead of importing it, so that the
// names stay out of the other files of the unity batch.
namespace SoapTeste {

namespace {

// Each test here follows one path: start a loopback server, give it the action it must see and a
// canned reply, call an operation through a proxy, then read the captured request with XPath or
// byte searches and the decoded result through its getters. The server object holds the state of
// both sides, so its expectation and answer have to be set before the call they belong to. The
// test of the getter is the exception: it makes no call and only inspects the transport.
const QString kCargaAction = QStringLiteral("http://tempuri.org/ICargaTeste/Enviar");

// The argument is raw XML spliced in between Mensagem and Status, so it must be well formed and
// may use the prefixes a and i declared here, while any other prefix has to be declared inside it.
// An empty argument gives a reply without an Objeto element.
QByteArray EnviarReply(const QByteArray& objeto)
{
    return Envelope11("<EnviarResponse xmlns=\"http://tempuri.org/\"><EnviarResult "
                      "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" "
                      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                      "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem i:nil=\"true\"/>" +
                      objeto + "<a:Status>true</a:Status></EnviarResult></EnviarResponse>");
}

// The server's own address is passed explicitly, which keeps the getter from taking its default
// one. A test that wants to prepare the transport passes its own and keeps a second shared pointer
// to it; the others leave it null.
std::shared_ptr<ICargaTeste> CargaProxy(SoapLoopback& server, std::shared_ptr<THTTPRIO> rio = nullptr)
{
    return GetCargaTesteService(false, server.Url(), std::move(rio));
}

// The header of the shipper platform's screen: one element "Token" with the token.
}  // namespace

// A registration that fixes SOAP 1.1 wins over a transport set to 1.2; one that fixes
// nothing follows the transport, envelope and content type alike.
TEST(SoapWire, VersionFollowsRegistrationOrTransport)
{
    // The second row is the one that separates the two rules: the transport says 1.2, yet 11 is
    // expected because the registration decides. The last row has the same transport and expects
    // 12, as nothing in that interface's registration overrules it.
    struct Case {
        const char* what;
        bool forcedInterface;
        bool transport12;
        int expected;
    } cases[] = {
        {"fixed 1.1, transport at defaults", true, false, 11},
        {"fixed 1.1, transport set to 1.2", true, true, 11},
        {"free, transport at defaults", false, false, 11},
        {"free, transport set to 1.2", false, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        auto rio = std::make_shared<THTTPRIO>();
        // The version choice sits in two places, the converter and the web node, so both flags are
        // set together; with only one of them the transport would be left half in each version.
        if (c.transport12) {
            rio->Converter.Options |= soSOAP12;
            rio->HTTPWebNode.InvokeOptions |= wnoSOAP12;
        }
        // Set before the call, since the check happens while the request is being served; what
        // does not match is found in Problems after the branches.
        server.Expect.version = c.expected;
        if (c.forcedInterface) {
            server.Expect.action = kCargaAction;
            server.Answer.body = c.expected == 11 ? EnviarReply("") : QByteArray();
            auto proxy = CargaProxy(server, rio);
            auto r = proxy->Enviar(nullptr, 1, SituacaoCarga::AgNFe, TXSDecimal(QStringLiteral("1")));
            ASSERT_TRUE(r);
            EXPECT_EQ(r->Get_CodigoMensagem(), 200);
        } else {
            server.Expect.action = QStringLiteral("http://tempuri.org/INFeTeste/EnviarArquivo");
            // The result's member declares its own namespace here, different from the wrapper's,
            // just as a record's members do in real replies of this service.
            const QByteArray resp = "<EnviarArquivoResponse xmlns=\"http://tempuri.org/\"><EnviarArquivoResult>"
                                    "<CodigoMensagem xmlns=\"http://schemas.datacontract.org/2004/07/SGT.WebService\">201"
                                    "</CodigoMensagem></EnviarArquivoResult></EnviarArquivoResponse>";
            server.Answer.body = c.expected == 12 ? Envelope12(resp) : Envelope11(resp);
            auto proxy = GetNFeTesteService(false, server.Url(), rio);
            auto r = proxy->EnviarArquivo(QByteArray("<NFe/>"), QStringLiteral("3519"));
            ASSERT_TRUE(r);
            EXPECT_EQ(r->Get_CodigoMensagem(), 201);
            // The path itself carries the version check: string() of a path that matches nothing
            // is the empty text, so an envelope in the other namespace fails the comparison
            // instead of being overlooked. The byte array goes out as base64, six bytes giving
            // eight characters with no padding.
            const char* b64 = c.expected == 12 ? "string(/s12:Envelope/s12:Body/tns:EnviarArquivo/tns:arquivo)"
                                               : "string(/s11:Envelope/s11:Body/tns:EnviarArquivo/tns:arquivo)";
            EXPECT_EQ(XPathTexts(server.LastBody(), b64), QStringList{QStringLiteral("PE5GZS8+")});
        }
        EXPECT_TRUE(server.Problems.isEmpty()) << server.Problems.join(QLatin1Char('\n')).toStdString();
    }
}

// Document style: the wrapper in the service namespace, the parameters in declared order,
// a record's members in its own namespace, an unregistered parameter in the wrapper's.
TEST(SoapWire, DocumentWrappedParametersInOrderAndNamespaces)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    server.Answer.body = EnviarReply("");
    Todos2 todos;
    todos.Set_Numero(7);
    auto r = CargaProxy(server)->Enviar(&todos, 42, SituacaoCarga::EmTransporte, TXSDecimal(QStringLiteral("10.50")));
    ASSERT_TRUE(server.Problems.isEmpty()) << server.Problems.join(QLatin1Char('\n')).toStdString();
    const QByteArray sent = server.LastBody();
    // The wildcard step accepts the first parameter whatever its namespace, so this line tests
    // only the member's namespace; the loop below is what ties the parameters to the service
    // namespace.
    EXPECT_EQ(XPathTexts(sent, "/s11:Envelope/s11:Body/tns:Enviar/*[1]/carga:Numero"), QStringList{QStringLiteral("7")});
    QStringList names;
    // XPath positions start at 1. name() returns the name as written, prefix included, so the
    // expected plain names also show that the wrapper's namespace is in force as the default one.
    for (int i = 1; i <= 4; ++i)
        names << XPathTexts(sent, QStringLiteral("name(/s11:Envelope/s11:Body/tns:Enviar/tns:*[%1])").arg(i).toLatin1().constData());
    EXPECT_EQ(names, (QStringList{"todos", "protocolo", "forma", "valor"}));
    EXPECT_EQ(XPathTexts(sent, "string(//tns:Enviar/tns:protocolo)"), QStringList{"42"});
    EXPECT_EQ(XPathTexts(sent, "string(//tns:Enviar/tns:forma)"), QStringList{"EmTransporte"});
    // The trailing zero has to survive: a decimal sent by way of a floating-point number would
    // arrive as 10.5.
    EXPECT_EQ(XPathTexts(sent, "string(//tns:Enviar/tns:valor)"), QStringList{"10.50"});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Status_Specified());
    EXPECT_TRUE(r->Get_Status());
    EXPECT_FALSE(r->Mensagem_Specified());  // nil in the reply
    EXPECT_FALSE(r->Objeto_Specified());    // absent
    EXPECT_FALSE(r->Get_Objeto());
}

// A member set to zero, false or the empty text is written; one never set is not; an
// object member set to none goes out as xsi:nil; a new record is an empty element.
TEST(SoapWire, UnsetNilAndZeroAreThreeDifferentThings)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    server.Answer.body = EnviarReply("");
    // Five members are set, three to a plain empty value and two to none. A null QString still
    // counts as set, because calling the setter is what marks the member, not the value handed
    // over.
    Todos2 todos;
    todos.Set_Numero(0);
    todos.Set_Flag(false);
    todos.Set_Texto(QString());
    todos.Set_Pessoa(nullptr);
    todos.Set_Data(std::nullopt);
    CargaProxy(server)->Enviar(&todos, 0, SituacaoCarga::AgNFe, std::nullopt);
    const QByteArray sent = server.LastBody();
    EXPECT_EQ(XPathTexts(sent, "//carga:Numero"), QStringList{"0"});
    EXPECT_EQ(XPathTexts(sent, "//carga:Flag"), QStringList{"false"});
    // Both conditions are needed: no child nodes shows the text is empty, and no nil attribute
    // shows it was not sent as none.
    EXPECT_EQ(XPathCount(sent, "//carga:Texto[not(node())][not(@xsi:nil)]"), 1);
    EXPECT_EQ(XPathTexts(sent, "//carga:Pessoa/@xsi:nil"), QStringList{"true"});
    EXPECT_EQ(XPathTexts(sent, "//carga:Data/@xsi:nil"), QStringList{"true"});
    // Real and Codigos were never touched, so not even an empty element may appear for them.
    EXPECT_EQ(XPathCount(sent, "//carga:Real"), 0);
    EXPECT_EQ(XPathCount(sent, "//carga:Codigos"), 0);
    // A parameter has no unset state of its own as a member does; passing none writes the element
    // with nil.
    EXPECT_EQ(XPathTexts(sent, "//tns:valor/@xsi:nil"), QStringList{"true"});
    // Numero, Flag, Texto, Pessoa and Data make five. The total catches an unset member that the
    // single checks above do not name.
    EXPECT_EQ(XPathCount(sent, "//tns:todos/*"), 5);

    server.Answer.body = EnviarReply("");
    // A record with nothing set is still passed by pointer, so its parameter element must be
    // there, in contrast to a member that was never set.
    Todos2 empty;
    CargaProxy(server)->Enviar(&empty, 0, SituacaoCarga::AgNFe, TXSDecimal());
    EXPECT_EQ(XPathCount(server.LastBody(), "//tns:todos[not(node())]"), 1);

    // Read side: present zero sets the flag; nil and missing leave it clear.
    server.Answer.body = EnviarReply(
        "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
        "<b:Flag>false</b:Flag><b:Numero>0</b:Numero><b:Texto i:nil=\"true\"/><b:Pessoa i:nil=\"true\"/>"
        "<b:Desconhecido><b:Numero>9</b:Numero></b:Desconhecido></a:Objeto>");
    // The canned reply holds an element the record does not know, with a Numero of 9 nested in it.
    // The reader has to skip that whole subtree; if it only skipped the tag, the 9 could replace
    // the real 0.
    auto r = CargaProxy(server)->Enviar(nullptr, 0, SituacaoCarga::AgNFe, TXSDecimal());
    ASSERT_TRUE(r && r->Get_Objeto());
    // The reference points into the reply object, so r has to stay alive for the checks that
    // follow.
    const Todos2& o = *r->Get_Objeto();
    EXPECT_TRUE(o.Numero_Specified());
    EXPECT_EQ(o.Get_Numero(), 0);
    // The value alone would prove nothing, since false is also what an untouched flag may read as;
    // only the specified mark tells the two apart.
    EXPECT_TRUE(o.Flag_Specified());
    EXPECT_FALSE(o.Texto_Specified());
    EXPECT_FALSE(o.Pessoa_Specified());
    EXPECT_FALSE(o.Get_Pessoa());
    EXPECT_FALSE(o.Real_Specified());
}

// Every member kind goes out and comes back with its value, through one record.
TEST(SoapWire, EveryMemberKindRoundTrips)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    Todos2 todos;
    // The explicit length is required: the first byte is zero, and a constructor that measures the
    // literal would stop there and give an empty array. The byte 0xFF never occurs in UTF-8, so
    // the content cannot pass as text.
    todos.Set_Bytes(QByteArray("\x00\x01\xFFxml", 6));
    // The last item is the largest signed 32-bit value, next to a negative one.
    todos.Set_Codigos({3, -1, 2147483647});
    todos.Set_Data(TXSDateTime::FromXSText(QStringLiteral("2024-05-01T10:30:00-03:00")));
    todos.Set_Decimal(TXSDecimal(QStringLiteral("752.6400000000")));
    // Five thousand million does not fit in 32 bits, so the variant must be written and read back
    // as a 64-bit number. Its type is known only at run time, which is why the type attribute is
    // checked further down.
    todos.Set_Extra(QVariant(qlonglong(5000000000LL)));
    todos.Set_Flag(true);
    // The magnitude is 2^53 + 1, the first whole number a double cannot hold. A path through
    // floating point would return a value ending in 992.
    todos.Set_Grande(-9007199254740993LL);
    todos.Set_Marca(Especial::NULL_);
    // The first item needs escaping and has a letter outside ASCII; the second is a null string,
    // which comes back as an empty one. The list comparison later still holds because QString
    // treats null and empty as equal.
    todos.Set_Nomes({QStringLiteral("Açougue & Cia <1>"), QString()});
    todos.Set_Numero(-12);
    todos.Set_Pequeno(int16_t(-300));
    Pessoa2 p;
    p.Set_CPFCNPJ(QStringLiteral("01234567000189"));
    p.Set_Tipo(TipoPessoa::Juridica);
    todos.Set_Pessoa(p);
    // The second person has no members set, so it must still produce an item. That is why two
    // Pessoa elements are counted below but only one CPFCNPJ text is found.
    todos.Set_Pessoas({p, Pessoa2()});
    // One tenth has no exact binary form, and the later comparison is exact, so the text sent must
    // carry enough digits to give back the very same double.
    todos.Set_Real(0.1);
    todos.Set_Situacao(SituacaoCarga::Cancelada);
    todos.Set_Situacoes({SituacaoCarga::Cancelada, SituacaoCarga::AgNFe});
    // An XML parser turns a literal carriage return and line feed into a single line feed. The
    // text can only come back unchanged if the carriage return is sent as a character reference.
    todos.Set_Texto(QStringLiteral("linha 1\r\nlinha 2"));
    // The top of the 8-bit range; the value has to go out as a number and not as the character
    // with that code.
    todos.Set_Unidade(uint8_t(255));

    // The first call serves only to capture the request; its own reply has no Objeto. The record
    // read back comes from the second call.
    server.Answer.body = EnviarReply("");
    CargaProxy(server)->Enviar(&todos, 1, SituacaoCarga::AgNFe, TXSDecimal());
    ASSERT_TRUE(server.Problems.isEmpty()) << server.Problems.join(QLatin1Char('\n')).toStdString();
    const QByteArray sent = server.LastBody();
    // Item elements take their namespace from the item type: integers from the shared arrays
    // namespace, persons from their own, enumeration values from that of the record here.
    EXPECT_EQ(XPathTexts(sent, "//carga:Codigos/arrays:int"), (QStringList{"3", "-1", "2147483647"}));
    EXPECT_EQ(XPathTexts(sent, "//carga:Pessoas/pessoas:Pessoa/pessoas:CPFCNPJ"), QStringList{"01234567000189"});
    EXPECT_EQ(XPathCount(sent, "//carga:Pessoas/pessoas:Pessoa"), 2);
    EXPECT_EQ(XPathTexts(sent, "//carga:Situacoes/carga:SituacaoCarga"), (QStringList{"Cancelada", "AgNFe"}));
    EXPECT_EQ(XPathTexts(sent, "//carga:Marca"), QStringList{"NULL"});
    EXPECT_EQ(XPathTexts(sent, "//carga:Decimal"), QStringList{"752.6400000000"});
    EXPECT_EQ(XPathTexts(sent, "//carga:Data"), QStringList{"2024-05-01T10:30:00-03:00"});
    EXPECT_EQ(XPathTexts(sent, "//carga:Extra/@xsi:type"), QStringList{"xsd:long"});
    // Every element names its namespace: no bare tag for a text rewrite to catch.
    for (const char* bare : {"<Pessoa>", "<int>", "<Numero>", "<todos>", "<SituacaoCarga>"})
        EXPECT_FALSE(sent.contains(bare)) << bare;

    // The server echoes the record back inside the reply envelope.
    const int from = sent.indexOf("<todos");
    // The added 8 is the length of the closing tag, so the slice includes it. The search leaves
    // out the closing bracket of the start tag because attributes follow the name there. A prefix
    // used in the slice must be declared within it or by the reply around it, or the echo cannot
    // be resolved.
    const int to = sent.indexOf("</todos>") + 8;
    QByteArray objeto = sent.mid(from, to - from);
    // Only the outer element is renamed, to the member name the reply's envelope class expects;
    // the children keep the names and namespaces the writer gave them, so the reader faces its
    // counterpart's real output.
    objeto.replace("<todos", "<a:Objeto").replace("</todos>", "</a:Objeto>");
    server.Answer.body = EnviarReply(objeto);
    auto r = CargaProxy(server)->Enviar(nullptr, 1, SituacaoCarga::AgNFe, TXSDecimal());
    ASSERT_TRUE(r && r->Get_Objeto());
    const Todos2& o = *r->Get_Objeto();
    EXPECT_EQ(o.Get_Bytes(), todos.Get_Bytes());
    EXPECT_EQ(o.Get_Codigos(), todos.Get_Codigos());
    // Compared as text and as offset, so a conversion to the same instant in another zone would
    // fail. Three hours west is -10800 seconds.
    EXPECT_EQ(o.Get_Data()->NativeToXS(), QStringLiteral("2024-05-01T10:30:00-03:00"));
    EXPECT_EQ(o.Get_Data()->OffsetSeconds(), -3 * 3600);
    EXPECT_EQ(o.Get_Decimal()->DecimalString(), QStringLiteral("752.6400000000"));
    EXPECT_EQ(o.Get_Extra(), QVariant(qlonglong(5000000000LL)));
    EXPECT_EQ(o.Get_Grande(), -9007199254740993LL);
    EXPECT_EQ(o.Get_Marca(), Especial::NULL_);
    EXPECT_EQ(o.Get_Nomes(), todos.Get_Nomes());
    EXPECT_EQ(o.Get_Numero(), -12);
    EXPECT_EQ(o.Get_Pequeno(), -300);
    ASSERT_TRUE(o.Get_Pessoa());
    EXPECT_EQ(o.Get_Pessoa()->Get_CPFCNPJ(), QStringLiteral("01234567000189"));
    EXPECT_EQ(o.Get_Pessoa()->Get_Tipo(), TipoPessoa::Juridica);
    ASSERT_EQ(o.Get_Pessoas().size(), 2u);
    // The empty person returns with its member unset, not set to an empty text.
    EXPECT_FALSE(o.Get_Pessoas()[1].CPFCNPJ_Specified());
    EXPECT_EQ(o.Get_Real(), 0.1);
    EXPECT_EQ(o.Get_Situacao(), SituacaoCarga::Cancelada);
    EXPECT_EQ(o.Get_Situacoes(), todos.Get_Situacoes());
    EXPECT_EQ(o.Get_Texto(), QStringLiteral("linha 1\r\nlinha 2"));
    EXPECT_EQ(o.Get_Unidade(), 255);
}

// An enumeration name the type lacks (also by case) leaves the member unset, never at
// the first member; an empty array is an element without items.
TEST(SoapWire, UnknownEnumNameStaysUnsetAndEmptyArrayIsEmptyElement)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    QStringList log;
    auto rio = std::make_shared<THTTPRIO>();
    // The hook refers to the local list, so it must not outlive this test.
    SetNetLogHook([&](const QString& l) { log << l; });
    server.Answer.body = EnviarReply(
        "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
        "<b:Situacao>cancelada</b:Situacao><b:Situacoes><b:SituacaoCarga>Cancelada</b:SituacaoCarga>"
        "<b:SituacaoCarga>Extraviada</b:SituacaoCarga><b:SituacaoCarga>AgNFe</b:SituacaoCarga></b:Situacoes>"
        "<b:Nomes/></a:Objeto>");
    Todos2 todos;
    // Setting an empty array marks the member as set, which is what makes it appear as an element
    // at all.
    todos.Set_Codigos({});
    auto r = CargaProxy(server, rio)->Enviar(&todos, 1, SituacaoCarga::AgNFe, TXSDecimal());
    // Cleared directly after the call and ahead of the assertion that can leave the test early;
    // otherwise the hook would go on pointing at a destroyed list.
    SetNetLogHook(nullptr);
    EXPECT_EQ(XPathCount(server.LastBody(), "//carga:Codigos[not(node())]"), 1);
    ASSERT_TRUE(r && r->Get_Objeto());
    // The reply says cancelada in lower case while the enumeration's name starts with a capital,
    // so the match is by exact case.
    EXPECT_FALSE(r->Get_Objeto()->Situacao_Specified());
    // The unknown middle item is dropped and not replaced: three items in the reply give two in
    // the array, so positions after a rejected item move up by one.
    EXPECT_EQ(r->Get_Objeto()->Get_Situacoes(), (ArrayOfSituacaoCarga{SituacaoCarga::Cancelada, SituacaoCarga::AgNFe}));
    EXPECT_TRUE(r->Get_Objeto()->Nomes_Specified());
    EXPECT_TRUE(r->Get_Objeto()->Get_Nomes().empty());
    // One line for each rejected name, the single member's and the array item's. The lines name
    // the enumeration type, and the two checks below require that the received text itself stays
    // out of the log.
    EXPECT_EQ(log.filter(QStringLiteral("SituacaoCarga")).size(), 2);
    EXPECT_TRUE(log.filter(QStringLiteral("cancelada")).isEmpty());
    EXPECT_TRUE(log.filter(QStringLiteral("Extraviada")).isEmpty());
}

// xsi:type picks a registered derived record; the XML type shared by a record and its
// element class resolves to the record; boxes break the Pessoa/DadosBancarios cycle.
TEST(SoapWire, DerivedRecordsAndRecursiveBoxesAreRead)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    // The outer DadosBancarios is the array member and the inner one its item; both carry the same
    // name. The type attribute is a qualified name, so its prefix has to be resolved through the
    // declarations on Objeto.
    server.Answer.body = EnviarReply(
        "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\" "
        "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\" "
        "xmlns:f=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas.Fisica\">"
        "<b:Pessoa i:type=\"f:PessoaFisica\"><c:CPFCNPJ>123</c:CPFCNPJ><f:RG>55</f:RG>"
        "<c:DadosBancarios><c:DadosBancarios><c:Agencia>0001</c:Agencia>"
        "<c:Titular i:type=\"c:Pessoa\"><c:CPFCNPJ>456</c:CPFCNPJ></c:Titular></c:DadosBancarios>"
        "</c:DadosBancarios></b:Pessoa></a:Objeto>");
    auto r = CargaProxy(server)->Enviar(nullptr, 1, SituacaoCarga::AgNFe, TXSDecimal());
    ASSERT_TRUE(r && r->Get_Objeto() && r->Get_Objeto()->Get_Pessoa());
    const Pessoa2* p = r->Get_Objeto()->Get_Pessoa().get();
    // The getter returns the declared base type, so only the cast shows whether the derived object
    // was really built or the extra member was lost.
    const auto* pf = dynamic_cast<const PessoaFisica2*>(p);
    ASSERT_NE(pf, nullptr);
    EXPECT_EQ(pf->Get_RG(), QStringLiteral("55"));
    // The inherited member is read from the base record's namespace, while RG comes from the
    // derived record's.
    EXPECT_EQ(pf->Get_CPFCNPJ(), QStringLiteral("123"));
    ASSERT_EQ(pf->Get_DadosBancarios().size(), 1u);
    const TBox<Pessoa2>& titular = pf->Get_DadosBancarios()[0].Get_Titular();
    ASSERT_TRUE(titular);
    // The class name is compared because a successful read alone would not tell the record from
    // the element class registered under the same XML type.
    EXPECT_STREQ(titular->XSClass().Name, "Pessoa2");
    EXPECT_EQ(titular->Get_CPFCNPJ(), QStringLiteral("456"));

    // Sending: a derived record in a member declared as its base names its type.
    Todos2 todos;
    PessoaFisica2 pf2;
    // RG is set before CPFCNPJ on purpose for the order check below: CPFCNPJ must still come
    // first, as inherited members are written ahead of the derived ones regardless of the order of
    // the setter calls.
    pf2.Set_RG(QStringLiteral("77"));
    pf2.Set_CPFCNPJ(QStringLiteral("321"));
    todos.Set_Pessoa(pf2);
    server.Answer.body = EnviarReply("");
    CargaProxy(server)->Enviar(&todos, 1, SituacaoCarga::AgNFe, TXSDecimal());
    const QByteArray sent = server.LastBody();
    EXPECT_EQ(XPathTexts(sent, "//carga:Pessoa/fisica:RG"), QStringList{"77"});
    EXPECT_EQ(XPathTexts(sent, "//carga:Pessoa/pessoas:CPFCNPJ"), QStringList{"321"});
    EXPECT_EQ(XPathTexts(sent, "name(//carga:Pessoa/*[1])"), QStringList{"CPFCNPJ"});
    // The prefix is the writer's free choice, so only the part after the colon is compared.
    EXPECT_EQ(XPathTexts(sent, "substring-after(//carga:Pessoa/@xsi:type, ':')"), QStringList{"PessoaFisica"});
    // No element in the persons' namespace carries a type attribute here; only the member holding
    // a derived record in place of its base needs one.
    EXPECT_EQ(XPathCount(sent, "//pessoas:*[@xsi:type]"), 0);

    // A copy of the reply is a tree of its own, derived class included.
    Todos2 copy = *r->Get_Objeto();
    // Releasing the reply first is the point of the step: if the copy shared any part with it, the
    // reads below would reach freed objects. The pointers and references taken from r earlier must
    // not be used after this.
    r.reset();
    ASSERT_TRUE(dynamic_cast<const PessoaFisica2*>(copy.Get_Pessoa().get()));
    EXPECT_EQ(copy.Get_Pessoa()->Get_DadosBancarios()[0].Get_Titular()->Get_CPFCNPJ(), QStringLiteral("456"));
}

// Always-written records show every member at once; nil-when-unset members go out as
// xsi:nil until set (the asmx service's own rules), and a void operation reads nothing.
TEST(SoapWire, AlwaysWrittenAndNilWhenUnsetMembers)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    server.Expect.action = QStringLiteral("http://tempuri.org/ICargaTeste/Agrupar");
    server.Answer.body = Envelope11("<AgruparResponse xmlns=\"http://tempuri.org/\"/>");
    // Nothing is set on this record, so everything found in its element comes from the
    // always-written rule.
    Booking2 booking;
    auto r = CargaProxy(server)->Agrupar({10, 20}, &booking);
    EXPECT_FALSE(r);  // no result element: no envelope object
    const QByteArray sent = server.LastBody();
    EXPECT_EQ(XPathTexts(sent, "//tns:ProtocoloCargas/arrays:int"), (QStringList{"10", "20"}));
    // What an unset member looks like depends on its kind: the number goes out as 0 and the text
    // as an empty element, whereas Chegada and Dono go out as nil.
    EXPECT_EQ(XPathTexts(sent, "//tns:booking/carga:Numero"), QStringList{"0"});
    EXPECT_EQ(XPathCount(sent, "//tns:booking/carga:Navio[not(node())][not(@xsi:nil)]"), 1);
    EXPECT_EQ(XPathTexts(sent, "//tns:booking/carga:Chegada/@xsi:nil"), QStringList{"true"});
    EXPECT_EQ(XPathTexts(sent, "//tns:booking/carga:Dono/@xsi:nil"), QStringList{"true"});

    SoapLoopback sivira;
    sivira.Expect.action = QStringLiteral("http://sivira.example.invalid/sivirafull/Service.asmx/ImportarViagem");
    sivira.Answer.body = Envelope11(
        "<ImportarViagemResponse xmlns=\"http://sivira.example.invalid/sivirafull/Service.asmx\">"
        "<ImportarViagemResult><Id>77</Id><Mensagem>ok</Mensagem></ImportarViagemResult></ImportarViagemResponse>");
    // This proxy is built directly on a prepared transport and not through a getter, so the
    // address has to be put in by hand before the first call.
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = sivira.Url();
    SiviraTeste proxy(rio);
    Viagem v;
    // Peso is the only member set, which leaves the others to show their unset forms.
    v.Set_Peso(TXSDecimal(QStringLiteral("1500.250")));
    auto ret = proxy.ImportarViagem(QStringLiteral("usuario"), QStringLiteral("s3nh4"), &v);
    ASSERT_TRUE(sivira.Problems.isEmpty()) << sivira.Problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->Get_Id(), 77);
    const QByteArray vs = sivira.LastBody();
    // One record mixes three rules for unset members: Identificador is left out, IdCliente goes
    // out as nil and QtdCaixas is written as 0.
    EXPECT_EQ(XPathCount(vs, "//sivira:Viagem/sivira:Identificador"), 0);
    EXPECT_EQ(XPathTexts(vs, "//sivira:Viagem/sivira:IdCliente/@xsi:nil"), QStringList{"true"});
    EXPECT_EQ(XPathTexts(vs, "//sivira:Viagem/sivira:Peso"), QStringList{"1500.250"});
    EXPECT_EQ(XPathTexts(vs, "//sivira:Viagem/sivira:QtdCaixas"), QStringList{"0"});

    // The same server and proxy serve a second operation, so both the expected action and the
    // answer have to be replaced first.
    sivira.Expect.action = QStringLiteral("http://sivira.example.invalid/sivirafull/Service.asmx/GravarLog");
    sivira.Answer.body = Envelope11("<GravarLogResponse xmlns=\"http://sivira.example.invalid/sivirafull/Service.asmx\"/>");
    proxy.GravarLog(QStringLiteral("texto"));
    EXPECT_TRUE(sivira.Problems.isEmpty());
    // One request for ImportarViagem and one for GravarLog: an operation without a result is still
    // sent and answered.
    EXPECT_EQ(sivira.Requests().size(), 2);
}

// rpc/encoded in ISO-8859-1: typed parameters, latin-1 bytes, characters beyond it as
// references; replies with a latin-1 string and an encoded array of multi-ref structs.
TEST(SoapWire, RpcEncodedLatin1AndEncodedArrays)
{
    SoapLoopback server;
    server.Expect.action = QStringLiteral("urn:ATMWebSvr#averbaCTe20");
    server.Expect.charset = "ISO-8859-1";
    server.Answer.contentType = "text/xml; charset=ISO-8859-1";
    // The accented letters are single bytes in this charset and would be invalid as UTF-8. The
    // markup inside the return value is escaped, so it must arrive as one string and not as child
    // elements.
    server.Answer.body = QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<SOAP-ENV:Body><NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
        "&lt;AVERBADO&gt;Averba\xE7\xE3o&lt;/AVERBADO&gt;</return></NS1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = server.Url();
    ATMTeste atm(rio);
    // The first argument has a letter that ISO-8859-1 can hold and the third a sign it cannot, so
    // one request shows both ways of writing a character.
    const QString reply = atm.averbaCTe20(QStringLiteral("usuário"), QStringLiteral("x"), QStringLiteral("<CTe>€</CTe>"));
    ASSERT_TRUE(server.Problems.isEmpty()) << server.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reply, QStringLiteral("<AVERBADO>Averbação</AVERBADO>"));
    const QByteArray sent = server.LastBody();
    EXPECT_TRUE(sent.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // These checks search the raw bytes, because an XPath result is already decoded and would look
    // the same in any charset.
    EXPECT_TRUE(sent.contains("<usuario xsi:type=\"xsd:string\">usu\xE1rio</usuario>"));
    EXPECT_TRUE(sent.contains("&lt;CTe&gt;&#x20AC;&lt;/CTe&gt;"));

    // A reply without an XML declaration is read in the charset of its content type.
    server.Answer.body = QByteArray(
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return>Cora\xE7\xE3o</return></NS1:averbaCTe20Response>"
        "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
    // The content type set earlier still applies. Without a declaration an XML parser assumes
    // UTF-8, so the two accented bytes can only be read if that charset is handed on to it.
    EXPECT_EQ(atm.averbaCTe20(QString(), QString(), QString()), QStringLiteral("Coração"));
    // The variable still holds the first request; the call just above does not change it.
    EXPECT_EQ(XPathTexts(sent, "/s11:Envelope/s11:Body/@s11:encodingStyle"),
              QStringList{"http://schemas.xmlsoap.org/soap/encoding/"});
    EXPECT_EQ(XPathCount(sent, "/s11:Envelope/s11:Body/*[local-name()='averbaCTe20' and namespace-uri()='urn:ATMWebSvr']/*"), 3);

    SoapLoopback kvt;
    kvt.Expect.action = QStringLiteral("urn:U_KVT-IKVT#ConsultaNotasDestinadas");
    // The items carry only references, and the structs they point to follow the response element
    // in the body, with number 2 ahead of number 1. The reader must look them up by id and keep
    // the order of the items.
    kvt.Answer.body = Envelope11(
        "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_KVT-IKVT\" xmlns:NS2=\"urn:U_KVT\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[2]\"><item href=\"#1\"/><item href=\"#2\"/></return>"
        "</NS1:ConsultaNotasDestinadasResponse>"
        "<NS2:NFeStruct id=\"2\" xsi:type=\"NS2:NFeStruct\" xmlns:NS2=\"urn:U_KVT\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<chave>222</chave><situacao>101</situacao></NS2:NFeStruct>"
        "<NS2:NFeStruct id=\"1\" xsi:type=\"NS2:NFeStruct\" xmlns:NS2=\"urn:U_KVT\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<chave>111</chave><situacao>100</situacao></NS2:NFeStruct>");
    auto rio2 = std::make_shared<THTTPRIO>();
    rio2->URL = kvt.Url();
    IKVTTeste proxy(rio2);
    const NFeStructArray notas = proxy.ConsultaNotasDestinadas(QStringLiteral("G1"), 30);
    ASSERT_TRUE(kvt.Problems.isEmpty()) << kvt.Problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(notas.size(), 2u);
    // The first item refers to id 1 and so to chave 111, although that struct comes last in the
    // message; the second refers to id 2 with situacao 101.
    EXPECT_EQ(notas[0].Get_chave(), QStringLiteral("111"));
    EXPECT_EQ(notas[1].Get_situacao(), 101);
    EXPECT_TRUE(kvt.LastBody().contains("<limit xsi:type=\"xsd:int\">30</limit>"));

    // Encoded struct and array parameters name their types.
    kvt.Expect.action = QStringLiteral("urn:U_KVT-IKVT#Gravar");
    kvt.Answer.body = Envelope11("<NS1:GravarResponse xmlns:NS1=\"urn:U_KVT-IKVT\"><return>3</return></NS1:GravarResponse>");
    NFeStruct nota;
    // Only chave is set, yet situacao is expected in the request as 0: this struct writes its
    // members whether set or not.
    nota.Set_chave(QStringLiteral("352"));
    EXPECT_EQ(proxy.Gravar(&nota, {QStringLiteral("a"), QStringLiteral("b")}), 3);
    ASSERT_TRUE(kvt.Problems.isEmpty()) << kvt.Problems.join(QLatin1Char('\n')).toStdString();
    const QByteArray g = kvt.LastBody();
    EXPECT_EQ(XPathTexts(g, "substring-after(//nota/@xsi:type, ':')"), QStringList{"NFeStruct"});
    // In XPath 1.0 a name without prefix matches only elements in no namespace, so these paths
    // also check that the encoded parameters and their members are unqualified.
    EXPECT_EQ(XPathTexts(g, "//nota/chave"), QStringList{"352"});
    EXPECT_EQ(XPathTexts(g, "//nota/situacao"), QStringList{"0"});
    // The number in brackets is the item count and has to agree with the two items listed next.
    EXPECT_EQ(XPathTexts(g, "//chaves/@*[local-name()='arrayType']"), QStringList{"xsd:string[2]"});
    EXPECT_EQ(XPathTexts(g, "//chaves/item"), (QStringList{"a", "b"}));
}

// The caller's header goes out with its own serialisation; the before-hook's rewrite
// reaches the server and changes only what it replaces; the after-hook's rewrite of the
// reply is what gets decoded; the masking helper hides the token in a stored copy.
TEST(SoapWire, HeadersAndRawMessageHooks)
{
    SoapLoopback server;
    server.Expect.action = kCargaAction;
    server.Answer.body = EnviarReply("");
    auto rio = std::make_shared<THTTPRIO>();
    rio->SOAPHeaders.Send(std::make_shared<SoapTokenHeader>(QStringLiteral("tok-123")));
    QByteArray before, stored, replySeen;
    QString method;
    // The request is passed by reference, so edits here change what is sent. The untouched copy is
    // taken first, as the comparison further down starts from it.
    rio->OnBeforeExecute = [&](const QString& m, QByteArray& req) {
        method = m;
        before = req;
        // Start and end tag are replaced as a pair; changing one alone would leave the message
        // malformed. The element moves from the envelope's namespace to one called Token.
        req.replace("<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
        req.replace("</SOAP-ENV:Token>", "</Token>");
        // The masked text is a separate copy taken after the rewrite, so it shows the form
        // actually sent while the request itself keeps the token.
        stored = MaskSoapSecrets(req);
    };
    // The reply is copied before it is edited. That gives two separate proofs below: the hook saw
    // the server's bytes, and the decoder saw the edited ones, hence 299 and not 200.
    rio->OnAfterExecute = [&](const QString&, QByteArray& resp) {
        replySeen = resp;
        resp.replace("<a:CodigoMensagem>200<", "<a:CodigoMensagem>299<");
    };
    auto r = CargaProxy(server, rio)->Enviar(nullptr, 3, SituacaoCarga::AgNFe, TXSDecimal());
    ASSERT_TRUE(server.Problems.isEmpty()) << server.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(method, QStringLiteral("Enviar"));
    EXPECT_EQ(XPathTexts(before, "/s11:Envelope/s11:Header/s11:Token"), QStringList{"tok-123"});
    QByteArray expected = before;
    expected.replace("<SOAP-ENV:Token>tok-123</SOAP-ENV:Token>", "<Token xmlns=\"Token\">tok-123</Token>");
    // A comparison of whole messages, byte for byte: it would also fail if the request were
    // serialised again after the hook or altered anywhere else.
    EXPECT_EQ(server.LastBody(), expected);
    EXPECT_FALSE(stored.contains("tok-123"));
    QByteArray unmasked = stored;
    // Putting the token back in place of the mask must give the full sent message, which shows
    // that masking touched nothing but that text.
    EXPECT_EQ(unmasked.replace("<Token xmlns=\"Token\">***</Token>", "<Token xmlns=\"Token\">tok-123</Token>"), expected);
    EXPECT_EQ(replySeen, server.Answer.body);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Get_CodigoMensagem(), 299);
}

// The getter: an empty address takes the default service address; the description form
// keeps location, service and port; a caller's transport is used as it was prepared.
TEST(SoapWire, GetterAddressesAndCallerTransport)
{
    // No operation is called in this test, so no server is needed and the addresses are only
    // compared as text.
    auto p1 = GetCargaTesteService(false, QString(), nullptr);
    EXPECT_EQ(p1->RIO().URL, QStringLiteral("https://sgt.example.invalid/SGT.WebService/CargaTeste.svc"));
    auto p2 = GetCargaTesteService(true, QString(), nullptr);
    EXPECT_EQ(p2->RIO().WSDLLocation, QStringLiteral("https://sgt.example.invalid/SGT.WebService/CargaTeste.svc?wsdl"));
    EXPECT_EQ(p2->RIO().Service, QStringLiteral("CargaTeste"));
    EXPECT_EQ(p2->RIO().Port, QStringLiteral("BasicHttpBinding_ICargaTeste"));
    // In the description form the plain address stays empty; the location, service and port take
    // its place.
    EXPECT_TRUE(p2->RIO().URL.isEmpty());

    auto rio = std::make_shared<THTTPRIO>();
    rio->Converter.Options |= soSOAP12;
    // The header is added before the getter runs, so the count checked below shows whether the
    // getter leaves the caller's headers alone.
    rio->SOAPHeaders.Send(std::make_shared<SoapTokenHeader>(QStringLiteral("t")));
    auto p3 = GetCargaTesteService(false, QStringLiteral("http://127.0.0.1:1/x.svc"), rio);
    // The same object, not a copy, so the address written by the getter is visible through the
    // caller's pointer too.
    EXPECT_EQ(p3->RIOPtr(), rio);
    EXPECT_EQ(rio->URL, QStringLiteral("http://127.0.0.1:1/x.svc"));
    EXPECT_EQ(rio->SOAPHeaders.Count(), 1);
    // The flag is already cleared when the getter returns, before any call, and on the caller's
    // own transport. Code that goes on to use this transport for another interface finds it
    // without the flag.
    EXPECT_FALSE(rio->Converter.Options & soSOAP12);  // the registration fixes 1.1
}

}  // namespace SoapTeste
