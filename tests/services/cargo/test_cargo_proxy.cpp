// The cargo service proxy against the runtime's loopback SOAP server: the load request
// the shipper-load screen sends, the four replies it reads, the getter's addresses and
// transports, the target namespace setting, failures, and the screen's whole road.
#include "CargoProxySupport.h"
#include "services/cargo/WSCargasService.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include "tests/shell/routines/PrintQt.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/SoapTestSupport.h"

#include "platform/net/Http.h"
#include "platform/net/soap/HTTPRIO.h"

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

// The tests live in the unit's namespace instead of importing it, so that its names
// stay out of the other files of the unity batch.
namespace WSCargas {
namespace {

using namespace CargoProxyTest;

// The action is the service namespace, the contract name and the operation joined together. A test
// assigns it to Expect.action before it calls AdicionarCarga; TargetNamespaceIsASetting builds the
// same shape from another namespace.
const QString kAdicionarAction = QStringLiteral("http://tempuri.org/ICargas/AdicionarCarga");
// Path to the load element inside the operation's wrapper. Tests append steps or predicates to it,
// such as "/carga:*" for the members or "[not(node())]" for an empty load, after converting it
// with QString::fromLatin1.
const char* const kLoad = "/s11:Envelope/s11:Body/tns:AdicionarCarga/tns:cargaIntegracao";

// The base address setting for one test, restored afterwards.
class BaseAddressScope : public VariavelDoTeste {
public:
    // The value is optional so that a test can ask for no base at all, apart from one that is set
    // but blank; GetterAddresses uses both. Keep the object in a named local: a temporary would be
    // destroyed, and the setting restored, before the getter ran.
    explicit BaseAddressScope(const std::optional<QString>& value) : VariavelDoTeste(kCargasBaseAddressEnv, value) {}
};

// District, postal code and house number are the same for both parties, so the tests tell
// addresses apart by street and city. The city code arrives as text and is stored as a number:
// "5002704" becomes 5002704, and text that is no number would become 0 through QString::toInt.
Endereco2 Address(const QString& street, const QString& city, const QString& ibge)
{
    Localidade2 cidade;
    cidade.Set_Descricao(city);
    cidade.Set_IBGE(ibge.toInt());
    Endereco2 e;
    e.Set_Bairro(QStringLiteral("Centro"));
    e.Set_CEP(QStringLiteral("79800000"));
    e.Set_Cidade(cidade);
    e.Set_Logradouro(street);
    e.Set_Numero(QStringLiteral("100"));
    return e;
}

// Builds a tractor or a trailer, since both are the same record and differ in tipoVeiculo.
// Reboques is left alone here, so a trailer goes out without that element; the caller that needs
// trailers sets them on the returned tractor.
Veiculo4 Vehicle(const QString& plate, TipoVeiculo tipoVeiculo, const QString& model)
{
    ModeloVeicular2 m;
    m.Set_CodigoIntegracao(model);
    Veiculo4 v;
    v.Set_Ativo(true);
    v.Set_Placa(plate);
    v.Set_TipoVeiculo(tipoVeiculo);
    v.Set_ModeloVeicular(m);
    return v;
}

// The decimals are built from text because the request is expected to repeat that text: "25.500"
// must reach the wire with its final zeros, as the golden envelope shows. The three dimensions are
// set to "0" on purpose, since a set zero is sent while a member left alone is not.
Produto3 Product(const QString& code, const QString& quantity)
{
    Produto3 p;
    p.Set_Altura(TXSDecimal(QStringLiteral("0")));
    p.Set_CodigoProduto(code);
    p.Set_DescricaoProduto(QStringLiteral("Carne bovina ") + code);
    p.Set_Largura(TXSDecimal(QStringLiteral("0")));
    p.Set_MetroCubito(TXSDecimal(QStringLiteral("0")));
    p.Set_PesoUnitario(TXSDecimal(QStringLiteral("25.500")));
    // Setting an empty list is not the same as leaving the member alone. It marks the member as
    // set, so each product carries an empty ProdutoLotes element, which both load tests look for.
    p.Set_ProdutoLotes({});
    p.Set_Quantidade(TXSDecimal(quantity));
    p.Set_UnidadeMedida(QStringLiteral("KG"));
    return p;
}

// One invoice's load as the shipper-load screen fills it: the nineteen members, a tractor
// with two trailers, one driver and two products.
CargaIntegracao2 LoadAsTheScreenFillsIt()
{
    // Every Set_ call on c has its entry in the list of names that
    // LoadRequestCarriesOnlyWhatTheScreenSetInWireOrder compares, so a member added or removed
    // here must be added or removed there as well.
    CargaIntegracao2 c;
    Pessoa2 dest;
    dest.Set_CPFCNPJ(QStringLiteral("11222333000181"));
    dest.Set_Endereco(Address(QStringLiteral("Rua das Flores"), QStringLiteral("Campo Grande"), QStringLiteral("5002704")));
    dest.Set_RazaoSocial(QStringLiteral("Frigorifico Destino Ltda"));
    dest.Set_TipoPessoa(TipoPessoa::Juridica);
    c.Set_Destinatario(dest);
    c.Set_Distancia(TXSDecimal(QStringLiteral("812.5")));
    c.Set_FecharCargaAutomaticamente(true);
    Filial4 filial;
    // The branch code is text, and its leading zero must survive: the request is checked for
    // "0101", not 101.
    filial.Set_CodigoIntegracao(QStringLiteral("0101"));
    c.Set_Filial(filial);
    ModeloVeicular2 modelo;
    modelo.Set_CodigoIntegracao(QStringLiteral("CARRETA-LS"));
    c.Set_ModeloVeicular(modelo);
    Motorista6 motorista;
    motorista.Set_CPF(QStringLiteral("12345678909"));
    c.Set_Motoristas({motorista});
    c.Set_NumeroCarga(QStringLiteral("5501"));
    c.Set_NumeroPedidoEmbarcador(QStringLiteral("77001"));
    c.Set_OrdemEntrega(2);
    c.Set_PesoBruto(TXSDecimal(QStringLiteral("1234.567")));
    c.Set_PesoLiquido(TXSDecimal(QStringLiteral("1200")));
    c.Set_Produtos({Product(QStringLiteral("P10"), QStringLiteral("40")), Product(QStringLiteral("P11"), QStringLiteral("8.5"))});
    // The sender is filled differently from the recipient: it has the address update flag but no
    // company name and no person type. Those two must then be missing from its element, not sent
    // as nil, which the test's count of nil attributes would catch.
    Pessoa2 rem;
    rem.Set_AtualizarEnderecoPessoa(true);
    rem.Set_CPFCNPJ(QStringLiteral("44555666000199"));
    rem.Set_Endereco(Address(QStringLiteral("Rodovia BR 163"), QStringLiteral("Dourados"), QStringLiteral("5003702")));
    c.Set_Remetente(rem);
    TipoCargaEmbarcador2 tipoCarga;
    tipoCarga.Set_CodigoIntegracao(QStringLiteral("1"));
    tipoCarga.Set_Descricao(QStringLiteral("RESFRIADO"));
    c.Set_TipoCargaEmbarcador(tipoCarga);
    TipoOperacao2 op;
    op.Set_CodigoIntegracao(QStringLiteral("VENDA"));
    c.Set_TipoOperacao(op);
    c.Set_TipoPagamento(TipoPagamento::Pago);
    c.Set_TipoTomador(TipoTomador::Remetente);
    Empresa3 transp;
    transp.Set_CNPJ(QStringLiteral("99888777000166"));
    // False is set explicitly. The request must carry "false" here, which shows that what decides
    // whether a member is sent is that it was set, not that its value differs from the default.
    transp.Set_LiberacaoParaPagamentoAutomatico(false);
    transp.Set_RNTRC(QStringLiteral("01234567"));
    c.Set_TransportadoraEmitente(transp);
    // The tractor needs a name of its own because its trailers are attached after Vehicle returns,
    // and that has to happen before it is handed to the load. The trailers are vehicles too,
    // nested one level deep, and their order is the order expected on the wire.
    Veiculo4 tractor = Vehicle(QStringLiteral("ABC1D23"), TipoVeiculo::Tracao, QStringLiteral("CAVALO"));
    tractor.Set_Reboques({Vehicle(QStringLiteral("DEF4G56"), TipoVeiculo::Reboque, QStringLiteral("CARRETA")),
                          Vehicle(QStringLiteral("HIJ7K89"), TipoVeiculo::Reboque, QStringLiteral("CARRETA-LS"))});
    c.Set_Veiculo(tractor);
    return c;
}

// Builds a successful reply to AdicionarCarga that carries the two protocols, so
// ProtocolsReply(4711, 815) gives load 4711 and order 815. The prefix b is declared here on
// Objeto, while a is not, so the text is well formed only inside the envelope that CargoReply puts
// around it.
QByteArray ProtocolsReply(int carga, int pedido)
{
    return CargoReply(QStringLiteral("AdicionarCarga"),
                      "<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>17/12/2026 10:00:00</a:DataRetorno>"
                      "<a:Mensagem>Carga adicionada</a:Mensagem>"
                      "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
                      "<b:protocoloIntegracaoCarga>" + QByteArray::number(carga) + "</b:protocoloIntegracaoCarga>"
                      "<b:protocoloIntegracaoPedido>" + QByteArray::number(pedido) + "</b:protocoloIntegracaoPedido>"
                      "</a:Objeto><a:Status>true</a:Status>");
}

// Namespace declaration that the other replies splice into their Objeto start tag. It has neither
// a leading space nor a closing bracket, so the text before it must end in a space and the text
// after it must begin with ">".
const QByteArray kCargaB = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

}  // namespace

// The load request: POST, text/xml in UTF-8, the operation's action, a SOAP 1.1 envelope,
// the load in its namespace with exactly the members set, in wire order.
TEST(CargoProxy, LoadRequestCarriesOnlyWhatTheScreenSetInWireOrder)
{
    // Expect and Answer must be filled before the call, because AdicionarCarga sends the request
    // and waits for its answer. The proxy is a temporary that is gone at the end of the statement;
    // the reply is held separately and is still read at the end of the test.
    SoapLoopback server;
    server.Expect.action = kAdicionarAction;
    server.Answer.body = ProtocolsReply(4711, 815);
    const CargaIntegracao2 load = LoadAsTheScreenFillsIt();
    auto reply = GetCargasService(false, server.Url())->AdicionarCarga(&load);
    // These two assertions stop the test before Requests()[0] is indexed. With EXPECT in their
    // place, a call that never reached the server would go on to read an element that does not
    // exist.
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].method, QByteArray("POST"));
    EXPECT_EQ(server.Requests()[0].Header("content-type"), QByteArray("text/xml; charset=utf-8"));
    const QByteArray sent = server.LastBody();

    // The wrapper holds one parameter. The path counts elements of whatever namespace, so a stray
    // sibling of the load would raise the count to 2.
    EXPECT_EQ(CargoXPathCount(sent, QStringLiteral("/s11:Envelope/s11:Body/tns:AdicionarCarga/*")), 1);
    const QString load_ = QString::fromLatin1(kLoad);
    // The names are collected one at a time, with XPath positions that start at 1. The count takes
    // in all children while the lookup takes just those in the carga namespace, so a member
    // written in a wrong namespace shifts the positions and the list no longer matches. The
    // elements carry default namespace declarations, so name() gives the bare member name without
    // a prefix.
    QStringList names;
    const int members = CargoXPathCount(sent, load_ + QStringLiteral("/*"));
    for (int i = 1; i <= members; ++i)
        names << CargoXPath(sent, QStringLiteral("name(%1/carga:*[%2])").arg(load_).arg(i));
    // The comparison is sensitive to order, so it checks the wire order as well as the set of
    // members. The extra parentheses keep the commas inside the braces from being taken as
    // separators between macro arguments.
    EXPECT_EQ(names, (QStringList{"Destinatario", "Distancia", "FecharCargaAutomaticamente", "Filial", "ModeloVeicular",
                                  "Motoristas", "NumeroCarga", "NumeroPedidoEmbarcador", "OrdemEntrega", "PesoBruto",
                                  "PesoLiquido", "Produtos", "Remetente", "TipoCargaEmbarcador", "TipoOperacao",
                                  "TipoPagamento", "TipoTomador", "TransportadoraEmitente", "Veiculo"}));
    // A member that was not set must be absent. An element marked xsi:nil would tell the receiver
    // something else, namely that the value was given as null.
    EXPECT_EQ(CargoXPathCount(sent, QStringLiteral("//@xsi:nil")), 0);

    // One row holds a path and the texts of all the nodes it matches, in document order. With two
    // products the path to CodigoProduto gives {"P10", "P11"}, so a row also proves how many nodes
    // there are. The prefix changes along a path because each record's members live in the
    // namespace of that record: a load's member is carga:Veiculo, but the plate inside it is
    // frota:Placa.
    struct Expect {
        const char* path;  // below the load element
        QStringList texts;
    } expects[] = {
        {"/carga:Destinatario/pessoas:CPFCNPJ", {"11222333000181"}},
        {"/carga:Destinatario/pessoas:Endereco/localidade:Cidade/odv:Descricao", {"Campo Grande"}},
        {"/carga:Destinatario/pessoas:Endereco/localidade:Cidade/odv:IBGE", {"5002704"}},
        {"/carga:Destinatario/pessoas:TipoPessoa", {"Juridica"}},
        {"/carga:Remetente/pessoas:AtualizarEnderecoPessoa", {"true"}},
        {"/carga:Remetente/pessoas:Endereco/localidade:Logradouro", {"Rodovia BR 163"}},
        {"/carga:Distancia", {"812.5"}},
        {"/carga:FecharCargaAutomaticamente", {"true"}},
        {"/carga:Filial/filial:CodigoIntegracao", {"0101"}},
        {"/carga:ModeloVeicular/ecarga:CodigoIntegracao", {"CARRETA-LS"}},
        {"/carga:Motoristas/ecarga:Motorista/ecarga:CPF", {"12345678909"}},
        {"/carga:OrdemEntrega", {"2"}},
        {"/carga:PesoBruto", {"1234.567"}},
        {"/carga:PesoLiquido", {"1200"}},
        {"/carga:Produtos/pedido:Produto/pedido:CodigoProduto", {"P10", "P11"}},
        {"/carga:Produtos/pedido:Produto/pedido:Altura", {"0", "0"}},
        {"/carga:Produtos/pedido:Produto/pedido:Largura", {"0", "0"}},
        {"/carga:Produtos/pedido:Produto/pedido:MetroCubito", {"0", "0"}},
        {"/carga:Produtos/pedido:Produto/pedido:Quantidade", {"40", "8.5"}},
        {"/carga:Produtos/pedido:Produto/pedido:ProdutoLotes[not(node())]", {"", ""}},
        {"/carga:TipoCargaEmbarcador/ecarga:Descricao", {"RESFRIADO"}},
        {"/carga:TipoOperacao/ecarga:CodigoIntegracao", {"VENDA"}},
        {"/carga:TipoPagamento", {"Pago"}},
        {"/carga:TipoTomador", {"Remetente"}},
        {"/carga:TransportadoraEmitente/pessoas:CNPJ", {"99888777000166"}},
        {"/carga:TransportadoraEmitente/pessoas:LiberacaoParaPagamentoAutomatico", {"false"}},
        {"/carga:Veiculo/frota:Placa", {"ABC1D23"}},
        {"/carga:Veiculo/frota:Reboques/frota:Veiculo/frota:Placa", {"DEF4G56", "HIJ7K89"}},
        {"/carga:Veiculo/frota:Reboques/frota:Veiculo/frota:TipoVeiculo", {"Reboque", "Reboque"}},
        {"/carga:Veiculo/frota:Reboques/frota:Veiculo/frota:ModeloVeicular/ecarga:CodigoIntegracao",
         {"CARRETA", "CARRETA-LS"}},
    };
    // A wrong row does not stop the loop, and its path is printed with the failure, so one run
    // shows all the members that differ.
    for (const Expect& e : expects)
        EXPECT_EQ(CargoXPath(sent, load_ + QLatin1String(e.path)), e.texts) << e.path;

    // The protocols come from AdicionarCargaResult.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Get_CodigoMensagem(), 200);
    EXPECT_EQ(reply->Get_Mensagem(), QStringLiteral("Carga adicionada"));
    ASSERT_TRUE(reply->Get_Objeto());
    // The two protocols have different values, so a reader that mixed them up would fail here.
    EXPECT_EQ(reply->Get_Objeto()->Get_protocoloIntegracaoCarga(), 4711);
    EXPECT_EQ(reply->Get_Objeto()->Get_protocoloIntegracaoPedido(), 815);
}

// The whole request of a small load, byte for byte: the envelope's declarations, the
// wrapper in the service namespace, each record's members in its own namespace, decimals
// as their text, an empty batch list as an empty element.
TEST(CargoProxy, SmallLoadRequestIsTheGoldenEnvelope)
{
    SoapLoopback server;
    server.Expect.action = kAdicionarAction;
    server.Answer.body = ProtocolsReply(1, 2);
    // The load has few members but one of each kind the writer must handle: a nested record, a
    // decimal, a list of records, an enumeration and a record that contains its own type. The
    // golden text below has to change with whatever is set here or in Product.
    CargaIntegracao2 load;
    Pessoa2 dest;
    dest.Set_CPFCNPJ(QStringLiteral("11222333000181"));
    load.Set_Destinatario(dest);
    load.Set_PesoBruto(TXSDecimal(QStringLiteral("10.5")));
    load.Set_Produtos({Product(QStringLiteral("P1"), QStringLiteral("2"))});
    load.Set_TipoTomador(TipoTomador::Remetente);
    Veiculo4 tractor;
    tractor.Set_Placa(QStringLiteral("ABC1D23"));
    // The trailers carry a plate and nothing else, so the golden text shows a Veiculo element
    // inside Reboques with a single child, and the two come out in the order in which they are
    // listed.
    Veiculo4 t1, t2;
    t1.Set_Placa(QStringLiteral("DEF4G56"));
    t2.Set_Placa(QStringLiteral("HIJ7K89"));
    tractor.Set_Reboques({t1, t2});
    load.Set_Veiculo(tractor);
    GetCargasService(false, server.Url())->AdicionarCarga(&load);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
// The common start of the record namespaces, joined with its ending by the concatenation of
// adjacent literals: NF_CARGO_DC "Embarcador.Frota" is one string. It is undefined again below
// because a macro ignores namespaces and would otherwise reach the files that follow in the unity
// batch.
#define NF_CARGO_DC "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor."
    const QByteArray golden =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<SOAP-ENV:Body>"
        "<AdicionarCarga xmlns=\"http://tempuri.org/\">"
        "<cargaIntegracao xmlns=\"http://tempuri.org/\">"
        "<Destinatario xmlns=\"" NF_CARGO_DC "WebService.Carga\">"
        "<CPFCNPJ xmlns=\"" NF_CARGO_DC "Embarcador.Pessoas\">11222333000181</CPFCNPJ>"
        "</Destinatario>"
        "<PesoBruto xmlns=\"" NF_CARGO_DC "WebService.Carga\">10.5</PesoBruto>"
        "<Produtos xmlns=\"" NF_CARGO_DC "WebService.Carga\">"
        "<Produto xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">"
        "<Altura xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">0</Altura>"
        "<CodigoProduto xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">P1</CodigoProduto>"
        "<DescricaoProduto xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">Carne bovina P1</DescricaoProduto>"
        "<Largura xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">0</Largura>"
        "<MetroCubito xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">0</MetroCubito>"
        "<PesoUnitario xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">25.500</PesoUnitario>"
        "<ProdutoLotes xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\"/>"
        "<Quantidade xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">2</Quantidade>"
        "<UnidadeMedida xmlns=\"" NF_CARGO_DC "Embarcador.Pedido\">KG</UnidadeMedida>"
        "</Produto>"
        "</Produtos>"
        "<TipoTomador xmlns=\"" NF_CARGO_DC "WebService.Carga\">Remetente</TipoTomador>"
        "<Veiculo xmlns=\"" NF_CARGO_DC "WebService.Carga\">"
        "<Placa xmlns=\"" NF_CARGO_DC "Embarcador.Frota\">ABC1D23</Placa>"
        "<Reboques xmlns=\"" NF_CARGO_DC "Embarcador.Frota\">"
        "<Veiculo xmlns=\"" NF_CARGO_DC "Embarcador.Frota\">"
        "<Placa xmlns=\"" NF_CARGO_DC "Embarcador.Frota\">DEF4G56</Placa>"
        "</Veiculo>"
        "<Veiculo xmlns=\"" NF_CARGO_DC "Embarcador.Frota\">"
        "<Placa xmlns=\"" NF_CARGO_DC "Embarcador.Frota\">HIJ7K89</Placa>"
        "</Veiculo>"
        "</Reboques>"
        "</Veiculo>"
        "</cargaIntegracao>"
        "</AdicionarCarga>"
        "</SOAP-ENV:Body>"
        "</SOAP-ENV:Envelope>";
#undef NF_CARGO_DC
    // This compares bytes, not meaning. Attribute order, quotes, the short form of an empty
    // element and the namespace repeated on a child that already inherits it are all fixed. A
    // change to the writer that yields equivalent XML still fails here, though the tests based on
    // XPath would pass.
    EXPECT_EQ(server.LastBody(), golden);
}

// The quotation protocol is a 64-bit number: values past 32 bits go out and come back
// unchanged.
TEST(CargoProxy, QuotationProtocolKeepsSixtyFourBitsBothWays)
{
    // Each value changes if it passes through 32 bits: 5000000000 would become 705032704 (less
    // 4294967296), and -4294967297 would become -1. The two limits cover the ends of the range,
    // where a detour through a floating-point number or an unsigned type would show.
    const int64_t values[] = {int64_t(5000000000LL), int64_t(-4294967297LL), INT64_MAX, INT64_MIN};
    for (int64_t v : values) {
        SCOPED_TRACE(v);
        SoapLoopback server;
        server.Expect.action = kAdicionarAction;
        server.Answer.body = ProtocolsReply(1, 2);
        CargaIntegracao2 load;
        load.Set_ProtocoloCotacao(v);
        GetCargasService(false, server.Url())->AdicionarCarga(&load);
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        // The path matches all the carga members of the load, so the single expected text proves
        // two things: the value went out in full, and setting the quotation protocol set no other
        // member.
        EXPECT_EQ(CargoXPath(server.LastBody(), QString::fromLatin1(kLoad) + QStringLiteral("/carga:*")),
                  QStringList{QString::number(v)});

        // The same server is prepared again for the second half, which reads the value back from a
        // reply. Both the action and the answer must be replaced before BuscarCarga, or the server
        // would still be set up for AdicionarCarga.
        server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/BuscarCarga");
        // The reply is a list with one load that holds nothing but the quotation protocol. The
        // cast to qlonglong selects the 64-bit overload of QByteArray::number whatever basic type
        // int64_t is on the platform.
        server.Answer.body = CargoReply(QStringLiteral("BuscarCarga"),
                                        "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCargaB +
                                            "><b:CargaIntegracao><b:ProtocoloCotacao>" + QByteArray::number(qlonglong(v)) +
                                            "</b:ProtocoloCotacao></b:CargaIntegracao></a:Objeto>");
        Protocolos4 p;
        p.Set_protocoloIntegracaoCarga(1);
        auto found = GetCargasService(false, server.Url())->BuscarCarga(&p);
        ASSERT_TRUE(found);
        ASSERT_EQ(found->Get_Objeto().size(), 1u);
        EXPECT_TRUE(found->Get_Objeto()[0].ProtocoloCotacao_Specified());
        EXPECT_EQ(found->Get_Objeto()[0].Get_ProtocoloCotacao(), v);
    }
}

// The situation is asked with the load's protocol alone and read by its member name; an
// item without a situation, or with one this client does not know, leaves it unset
// instead of reading the first member.
TEST(CargoProxy, SituationIsAskedByLoadProtocolAndReadByName)
{
    // The wire text and the enumerator are written separately in each row, so a shifted or
    // renumbered enumeration fails here by name. A new situation is covered by adding a row.
    const struct {
        const char* wire;
        SituacaoCarga expected;
    } situations[] = {
        {"NaLogistica", SituacaoCarga::NaLogistica}, {"AgNFe", SituacaoCarga::AgNFe},
        {"EmTransporte", SituacaoCarga::EmTransporte}, {"Cancelada", SituacaoCarga::Cancelada},
        {"PermiteCTeManual", SituacaoCarga::PermiteCTeManual},
    };
    for (const auto& s : situations) {
        SCOPED_TRACE(s.wire);
        SoapLoopback server;
        server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/BuscarSituacaoCarga");
        // The reply always has three items, checked by position below: the first has the situation
        // under test, the second has a protocol but no situation, and the third has a situation
        // name that is not in the enumeration. The last two follow a good item on purpose, so a
        // value carried over from the item before would be noticed.
        server.Answer.body = CargoReply(
            QStringLiteral("BuscarSituacaoCarga"),
            "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCargaB + "><b:CargaSituacao><b:NumeroCarga>5501"
            "</b:NumeroCarga><b:ProtocoloCarga>4711</b:ProtocoloCarga><b:SituacaoCarga>" + QByteArray(s.wire) +
            "</b:SituacaoCarga></b:CargaSituacao><b:CargaSituacao><b:ProtocoloCarga>4712</b:ProtocoloCarga>"
            "</b:CargaSituacao><b:CargaSituacao><b:SituacaoCarga>Reprogramada</b:SituacaoCarga></b:CargaSituacao>"
            "</a:Objeto><a:Status>true</a:Status>");
        Protocolos4 p;
        p.Set_protocoloIntegracaoCarga(4711);
        auto r = GetCargasService(false, server.Url())->BuscarSituacaoCarga(&p);
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        const QByteArray sent = server.LastBody();
        // The count covers children in any namespace, so it fails if another member of the
        // protocol record goes out beside the load's protocol.
        EXPECT_EQ(CargoXPathCount(sent, QStringLiteral("/s11:Envelope/s11:Body/tns:BuscarSituacaoCarga/tns:protocolo/*")), 1);
        EXPECT_EQ(CargoXPath(sent, QStringLiteral("//tns:protocolo/carga:protocoloIntegracaoCarga")), QStringList{"4711"});
        ASSERT_TRUE(r);
        ASSERT_EQ(r->Get_Objeto().size(), 3u);
        EXPECT_TRUE(r->Get_Objeto()[0].SituacaoCarga_Specified());
        EXPECT_EQ(r->Get_Objeto()[0].Get_SituacaoCarga(), s.expected);
        EXPECT_EQ(r->Get_Objeto()[0].Get_NumeroCarga(), QStringLiteral("5501"));
        // The second item's protocol is read even though its situation is missing: a member that
        // is absent must not cost the item its other values.
        EXPECT_EQ(r->Get_Objeto()[1].Get_ProtocoloCarga(), 4712);
        EXPECT_FALSE(r->Get_Objeto()[1].SituacaoCarga_Specified());
        EXPECT_FALSE(r->Get_Objeto()[2].SituacaoCarga_Specified());  // a name this client does not know
    }
}

// The cancellation request sends its three parameters in order and reads the enumeration
// its reply carries as Objeto; a reply without it leaves Objeto unset, not Cancelada.
TEST(CargoProxy, CancellationRequestReadsItsEnumeration)
{
    // In the last row expected is a filler that the loop does not compare. It is Cancelada to show
    // the mistake to avoid: a caller that reads Objeto without asking Objeto_Specified() first
    // could not rely on what it gets.
    const struct {
        const char* what;
        QByteArray objeto;
        bool specified;
        RetornoSolicitacaoCancelamento expected;
    } cases[] = {
        {"being cancelled", "<a:Objeto>EmCancelamento</a:Objeto>", true, RetornoSolicitacaoCancelamento::EmCancelamento},
        {"cancelled", "<a:Objeto>Cancelada</a:Objeto>", true, RetornoSolicitacaoCancelamento::Cancelada},
        {"awaiting approval", "<a:Objeto>AguardandoAprovacao</a:Objeto>", true,
         RetornoSolicitacaoCancelamento::AguardandoAprovacao},
        {"no result", "", false, RetornoSolicitacaoCancelamento::Cancelada},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/SolicitarCancelamentoDaCarga");
        server.Answer.body = CargoReply(QStringLiteral("SolicitarCancelamentoDaCarga"),
                                        "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>ok</a:Mensagem>" + c.objeto);
        auto r = GetCargasService(false, server.Url())
                     ->SolicitarCancelamentoDaCarga(4711, QStringLiteral("Nota denegada"), QStringLiteral("NORVA"));
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        const QByteArray sent = server.LastBody();
        // The path returns the texts of all parameters in document order, so it checks values,
        // order and number at once.
        EXPECT_EQ(CargoXPath(sent, QStringLiteral("/s11:Envelope/s11:Body/tns:SolicitarCancelamentoDaCarga/tns:*")),
                  (QStringList{"4711", "Nota denegada", "NORVA"}));
        // The reason and the user are both plain text, so the values alone would not show that
        // they travel under the right names. This pins the name of the third parameter, with [3]
        // counted from 1.
        EXPECT_EQ(CargoXPath(sent, QStringLiteral("name(//tns:SolicitarCancelamentoDaCarga/*[3])")),
                  QStringList{"usuarioERPSolicitouCancelamento"});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Get_CodigoMensagem(), 200);
        EXPECT_EQ(r->Objeto_Specified(), c.specified);
        // The value is compared when the reply carried one. For the row without a result the flag
        // above is the whole check.
        if (c.specified) EXPECT_EQ(r->Get_Objeto(), c.expected);
    }
}

// The cancellation details: the five members the screen reads; a record without its
// situation leaves it unset, a reply without Objeto holds no object.
TEST(CargoProxy, CancellationDetailsReadTheFiveMembersTheScreenShows)
{
    SoapLoopback server;
    server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/ConsultarDetalhesCancelamentoDaCarga");
    server.Answer.body = CargoReply(
        QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
        "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCargaB + "><b:DataCancelamento>17/12/2026 11:00"
        "</b:DataCancelamento><b:MotivoCancelamento>Nota denegada</b:MotivoCancelamento><b:MotivoRejeicaoCancelamento>"
        "CT-e autorizado</b:MotivoRejeicaoCancelamento><b:SituacaoCancelamento>CancelamentoRejeitado"
        "</b:SituacaoCancelamento><b:UsuarioERP>NORVA</b:UsuarioERP></a:Objeto>");
    // The proxy is kept in a variable because it is asked three times. The server's answer is
    // replaced between calls, so the later replies also show that nothing from an earlier reply
    // stays behind.
    auto proxy = GetCargasService(false, server.Url());
    auto r = proxy->ConsultarDetalhesCancelamentoDaCarga(4711);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    // Here the protocol is a bare parameter in the service namespace, unlike BuscarSituacaoCarga,
    // where it sits inside a record and has the carga namespace.
    EXPECT_EQ(CargoXPath(server.LastBody(),
                         QStringLiteral("/s11:Envelope/s11:Body/tns:ConsultarDetalhesCancelamentoDaCarga/tns:protocoloIntegracaoCarga")),
              QStringList{"4711"});
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->Get_Objeto());
    // This refers to the object inside r, so r must stay alive while c is used.
    const CargaCancelamento4& c = *r->Get_Objeto();
    EXPECT_EQ(c.Get_DataCancelamento(), QStringLiteral("17/12/2026 11:00"));
    EXPECT_EQ(c.Get_MotivoCancelamento(), QStringLiteral("Nota denegada"));
    EXPECT_EQ(c.Get_MotivoRejeicaoCancelamento(), QStringLiteral("CT-e autorizado"));
    EXPECT_EQ(c.Get_UsuarioERP(), QStringLiteral("NORVA"));
    EXPECT_TRUE(c.SituacaoCancelamento_Specified());
    EXPECT_EQ(c.Get_SituacaoCancelamento(), RetornoSolicitacaoCancelamento::CancelamentoRejeitado);
    EXPECT_FALSE(c.UsuarioMultisoftware_Specified());

    // The object is present but holds just the user. The two cases have to stay apart: this one
    // has an object with an unset situation, the next one has no object at all.
    server.Answer.body = CargoReply(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                                    "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCargaB +
                                        "><b:UsuarioERP>NORVA</b:UsuarioERP></a:Objeto>");
    auto noSituation = proxy->ConsultarDetalhesCancelamentoDaCarga(4711);
    ASSERT_TRUE(noSituation && noSituation->Get_Objeto());
    EXPECT_FALSE(noSituation->Get_Objeto()->SituacaoCancelamento_Specified());

    // The 404 is the service's own code inside an ordinary reply; the HTTP status of the answer is
    // not touched. The call therefore returns normally, and the caller learns the outcome from the
    // code and the message instead of an exception.
    server.Answer.body = CargoReply(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                                    "<a:CodigoMensagem>404</a:CodigoMensagem><a:Mensagem>Carga sem cancelamento</a:Mensagem>");
    auto none = proxy->ConsultarDetalhesCancelamentoDaCarga(4711);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Objeto_Specified());
    EXPECT_FALSE(none->Get_Objeto());
    EXPECT_EQ(none->Get_Mensagem(), QStringLiteral("Carga sem cancelamento"));
}

// What a reply leaves out reads unset: no code is not code 0, no protocols are no object.
TEST(CargoProxy, RepliesWithoutCodeOrObjectReadUnset)
{
    // The three flags are the expected results of the Specified methods, not values. "code zero"
    // differs from "message only" in that the code was sent, although its value is 0. In "nil
    // result" an Objeto element exists but is nil and counts as unset, while Status is false and
    // still counts as set.
    const struct {
        const char* what;
        QByteArray members;
        bool code;
        bool objeto;
        bool status;
    } cases[] = {
        {"empty envelope", "", false, false, false},
        {"message only", "<a:Mensagem>Token invalido</a:Mensagem>", false, false, false},
        {"code zero", "<a:CodigoMensagem>0</a:CodigoMensagem>", true, false, false},
        {"nil result", "<a:CodigoMensagem>500</a:CodigoMensagem><a:Objeto i:nil=\"true\"/><a:Status>false</a:Status>",
         true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLoopback server;
        server.Expect.action = kAdicionarAction;
        server.Answer.body = CargoReply(QStringLiteral("AdicionarCarga"), c.members);
        const CargaIntegracao2 load;
        auto r = GetCargasService(false, server.Url())->AdicionarCarga(&load);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->CodigoMensagem_Specified(), c.code);
        EXPECT_EQ(r->Objeto_Specified(), c.objeto);
        // This holds for every row, since none of them carries an object with content. It guards
        // callers that test the object itself instead of its flag.
        EXPECT_FALSE(r->Get_Objeto());
        EXPECT_EQ(r->Status_Specified(), c.status);
    }
    // An empty load is an empty element.
    SoapLoopback server;
    server.Expect.action = kAdicionarAction;
    server.Answer.body = ProtocolsReply(1, 1);
    const CargaIntegracao2 empty;
    // The reply is ignored because this part is about the request. The element must be there
    // exactly once, without children or text; leaving it out altogether would give a count of 0.
    GetCargasService(false, server.Url())->AdicionarCarga(&empty);
    EXPECT_EQ(CargoXPathCount(server.LastBody(), QString::fromLatin1(kLoad) + QStringLiteral("[not(node())]")), 1);
}

// A caller's transport set for SOAP 1.2 still sends SOAP 1.1; its header, hooks and
// time-outs stay as prepared, and it is the proxy's transport, not a copy.
TEST(CargoProxy, CallersTransportKeepsItsPartsAndSendsSoap11)
{
    SoapLoopback server;
    server.Expect.version = 11;
    server.Expect.action = kAdicionarAction;
    server.Answer.body = ProtocolsReply(9, 10);
    auto rio = std::make_shared<THTTPRIO>();
    // SOAP 1.2 is switched on in two places, the converter that writes the envelope and the web
    // node that sends it. The getter has to clear both, since clearing one alone would leave the
    // envelope and the HTTP side disagreeing about the version.
    rio->Converter.Options |= soSOAP12;
    rio->HTTPWebNode.InvokeOptions |= wnoSOAP12;
    rio->HTTPWebNode.ReceiveTimeout = 15000;
    rio->SOAPHeaders.Send(std::make_shared<SoapTokenHeader>(QStringLiteral("tok-cargas")));
    int before = 0, after = 0;
    // The hooks count their calls through references to the two locals, so they show that the
    // caller's own handlers are still attached after the getter has worked on the transport, and
    // that one call runs each of them once.
    rio->OnBeforeExecute = [&](const QString&, QByteArray&) { ++before; };
    rio->OnAfterExecute = [&](const QString&, QByteArray&) { ++after; };
    auto proxy = GetCargasService(false, server.Url(), rio);
    // This compares pointers: the proxy must hold the very object it was given. The flags checked
    // next were cleared by the getter, before any call was made.
    EXPECT_EQ(proxy->RIOPtr(), rio);
    EXPECT_FALSE(rio->Converter.Options & soSOAP12);
    EXPECT_FALSE(rio->HTTPWebNode.InvokeOptions & wnoSOAP12);
    const CargaIntegracao2 load;
    auto r = proxy->AdicionarCarga(&load);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    EXPECT_EQ(CargoXPath(server.LastBody(), QStringLiteral("/s11:Envelope/s11:Header/s11:Token")), QStringList{"tok-cargas"});
    EXPECT_EQ(CargoXPathCount(server.LastBody(), QStringLiteral("/s12:Envelope")), 0);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(rio->HTTPWebNode.ReceiveTimeout, 15000);
    // The header is still there after the call and was not added a second time, so the same
    // transport can send it again with the next request.
    EXPECT_EQ(rio->SOAPHeaders.Count(), 1);
    ASSERT_TRUE(r && r->Get_Objeto());
    EXPECT_EQ(r->Get_Objeto()->Get_protocoloIntegracaoCarga(), 9);
    // Dropping the proxy must release its share of the transport. A count above 1 would mean that
    // something else still holds it. The address the getter wrote stays on the caller's object
    // afterwards.
    proxy.reset();
    EXPECT_EQ(rio.use_count(), 1);  // the caller's share is all that is left
    EXPECT_EQ(rio->URL, server.Url());
}

// A call that cannot be carried out is an error with its text, never an envelope.
TEST(CargoProxy, FaultsHttpErrorsAndRefusedConnectionsAreErrors)
{
    // An empty load is enough for all four blocks, because none of them looks at the content of
    // the request.
    const CargaIntegracao2 load;
    {
        // HTTP 500 with a SOAP fault in the body: the fault is read, and its text and the status
        // both reach the caller. The expected text goes through fromUtf8 because of its accented
        // letters.
        SoapLoopback server;
        server.Expect.action = kAdicionarAction;
        server.Answer.status = 500;
        server.Answer.body = Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>Token de integração inválido"
                                        "</faultstring></s:Fault>");
        try {
            GetCargasService(false, server.Url())->AdicionarCarga(&load);
            // This line is reached when the call returns without an exception. An exception of
            // another type is not caught here and fails the test as well, so the type in the catch
            // is part of the check.
            ADD_FAILURE() << "no exception for a fault";
        } catch (const ERemotableException& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Token de integração inválido"));
            EXPECT_EQ(e.HttpStatus(), 500);
        }
    }
    {
        // The same status as above, but with a page in place of an envelope. There is no fault to
        // read, so the error is of the HTTP kind and carries the page's text, which may be all
        // that tells the user what went wrong.
        SoapLoopback server;
        server.Expect.action = kAdicionarAction;
        server.Answer.status = 500;
        server.Answer.contentType = "text/html";
        server.Answer.body = "<html>Servidor indisponivel</html>";
        try {
            GetCargasService(false, server.Url())->AdicionarCarga(&load);
            ADD_FAILURE() << "no exception for HTTP 500";
        } catch (const ESOAPHTTPException& e) {
            EXPECT_EQ(e.StatusCode(), 500);
            EXPECT_TRUE(e.ErrorMessage().contains(QStringLiteral("Servidor indisponivel"))) << e.what();
        }
    }
    {
        // Port 0 lets the system choose a free port, and closing the listener leaves an address
        // where nothing answers. The port has to be read before close(), because a QTcpServer that
        // is not listening reports 0.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        const QString closed = QStringLiteral("http://127.0.0.1:%1/SGT.WebService/Cargas.svc").arg(probe.serverPort());
        probe.close();
        try {
            GetCargasService(false, closed)->AdicionarCarga(&load);
            ADD_FAILURE() << "no exception for a refused connection";
        } catch (const EIdSocketError& e) {
            // The error keeps the Winsock number for a refused connection, so callers can compare
            // it with that number.
            EXPECT_EQ(e.LastError(), 10061);
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    {
        // TLS stays verified: a platform with a certificate nobody vouches for is refused.
        QTemporaryDir dir;
        // The result is a text: empty when the certificate and key were made, otherwise the
        // reason, which the assertion prints. The two files read by ListenTls below carry the name
        // given here.
        const QString made = TestCerts::MakeSelfSigned(dir.path(), QStringLiteral("sgt"));
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        HttpTestServer tls;
        ASSERT_TRUE(tls.ListenTls(dir.filePath(QStringLiteral("sgt.crt")), dir.filePath(QStringLiteral("sgt.key"))));
        tls.Handler = [](const HttpTestRequest&) { return HttpTestResponse(); };
        // The handler would answer any request that got through, so the exception has to come from
        // the handshake. The empty request list confirms that the load was not sent before the
        // certificate was refused.
        EXPECT_THROW(GetCargasService(false, tls.BaseUrl() + QLatin1String(kCargasServicePath))->AdicionarCarga(&load),
                     EIdSSLError);
        EXPECT_TRUE(tls.Requests.isEmpty());
    }
}

// The getter: a given address is used unchanged; an empty one takes the configured base
// and the service's path (or its description); without a base it refuses, naming the
// setting; the description form keeps service and port for the first call to read.
TEST(CargoProxy, GetterAddresses)
{
    // Each row expects either url or wsdl to be filled and the other to stay empty, according to
    // useWsdl. The base with and without a final slash must give the same address, with a single
    // slash at the join. A given address keeps its query, as in "?a=1", and gets no service path
    // added.
    const struct {
        const char* what;
        bool useWsdl;
        QString address;
        std::optional<QString> base;
        QString url, wsdl;  // expected
    } cases[] = {
        {"given address, no base", false, QStringLiteral("https://sgt.cliente.example/x/Cargas.svc?a=1"), std::nullopt,
         QStringLiteral("https://sgt.cliente.example/x/Cargas.svc?a=1"), QString()},
        {"given address wins over the base", false, QStringLiteral("http://10.0.0.5:8080/Cargas.svc"),
         QStringLiteral("https://sgt.cliente.example"), QStringLiteral("http://10.0.0.5:8080/Cargas.svc"), QString()},
        {"base", false, QString(), QStringLiteral("https://sgt.cliente.example"),
         QStringLiteral("https://sgt.cliente.example/SGT.WebService/Cargas.svc"), QString()},
        {"base with a final slash", false, QString(), QStringLiteral("https://sgt.cliente.example/"),
         QStringLiteral("https://sgt.cliente.example/SGT.WebService/Cargas.svc"), QString()},
        {"description from the base", true, QString(), QStringLiteral("https://sgt.cliente.example"), QString(),
         QStringLiteral("https://sgt.cliente.example/SGT.WebService/Cargas.svc?wsdl")},
        {"given description", true, QStringLiteral("https://sgt.cliente.example/Cargas.svc?singleWsdl"), std::nullopt,
         QString(), QStringLiteral("https://sgt.cliente.example/Cargas.svc?singleWsdl")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting must be in place before the getter runs, since the getter is what reads it.
        // The scope ends with the row, so one row's base does not leak into the next.
        BaseAddressScope scope(c.base);
        auto proxy = GetCargasService(c.useWsdl, c.address);
        ASSERT_TRUE(proxy);
        EXPECT_EQ(proxy->RIO().URL, c.url);
        EXPECT_EQ(proxy->RIO().WSDLLocation, c.wsdl);
        EXPECT_EQ(proxy->RIO().Service, c.useWsdl ? QStringLiteral("Cargas") : QString());
        EXPECT_EQ(proxy->RIO().Port, c.useWsdl ? QStringLiteral("BasicHttpBinding_ICargas") : QString());
    }
    // Four combinations: both forms of the getter, each with the setting absent and with a setting
    // of two blanks, which counts as absent. The address is empty in all of them, so there is
    // nothing to fall back on.
    for (bool useWsdl : {false, true}) {
        for (const std::optional<QString>& unset : {std::optional<QString>(), std::optional<QString>(QStringLiteral("  "))}) {
            BaseAddressScope scope(unset);
            try {
                GetCargasService(useWsdl, QString());
                ADD_FAILURE() << "no base address and no refusal";
            } catch (const ESOAPError& e) {
                // The text must name both the configuration key and the environment variable, so
                // that whoever reads the error knows the two names under which the base can be
                // given.
                EXPECT_TRUE(e.Message().contains(QLatin1String(kCargasBaseAddressKey))) << e.what();
                EXPECT_TRUE(e.Message().contains(QLatin1String(kCargasBaseAddressEnv))) << e.what();
            }
        }
    }
}

// A proxy built from the service description: the first call reads the description,
// takes the address of port "BasicHttpBinding_ICargas" of service "Cargas" (not the other
// services' or ports') and sends there; later calls go straight to it. A description
// without that port, or that is no XML, is an error naming it, and nothing is sent.
TEST(CargoProxy, DescriptionGivesTheServiceAddress)
{
    SoapLoopback server;
    // The real service address, which the description must lead to. It is on the same loopback
    // server as the description, so both kinds of request are recorded in one list and their order
    // can be checked.
    const QByteArray svc = server.Url(QStringLiteral("/SGT.WebService/Cargas.svc")).toUtf8();
    const auto description = [](const QByteArray& services) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><wsdl:definitions name=\"Cargas\" targetNamespace=\"http://tempuri.org/\" "
               "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
               "xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\"><wsdl:portType name=\"ICargas\"/>" +
               services + "</wsdl:definitions>";
    };
    // Two wrong entries come before the right one. The first has the right port name in another
    // service, the second is another port of the right service. Code that matched the port alone,
    // or took the first port of the service, would pick an address on port 1 instead of svc.
    server.Description = description(
        "<wsdl:service name=\"Outro\"><wsdl:port name=\"BasicHttpBinding_ICargas\" binding=\"tns:b\">"
        "<soap:address location=\"http://127.0.0.1:1/errado\"/></wsdl:port></wsdl:service>"
        "<wsdl:service name=\"Cargas\"><wsdl:port name=\"BasicHttpsBinding_ICargas\" binding=\"tns:b\">"
        "<soap:address location=\"http://127.0.0.1:1/errado\"/></wsdl:port>"
        "<wsdl:port name=\"BasicHttpBinding_ICargas\" binding=\"tns:b\"><soap:address location=\"" + svc +
        "\"/></wsdl:port></wsdl:service>");
    server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/FecharCarga");
    server.Answer.body = CargoReply(QStringLiteral("FecharCarga"), "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>");
    auto proxy = GetCargasService(true, server.Url(QStringLiteral("/SGT.WebService/Cargas.svc?wsdl")));
    // The getter has not read the description yet, so there is no address at this point. The first
    // call fills it in.
    EXPECT_TRUE(proxy->RIO().URL.isEmpty());
    for (int call = 1; call <= 2; ++call) {
        auto r = proxy->FecharCarga(4711);
        ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Get_Objeto());
    }
    // One GET for the description and two POSTs for the two calls make 3. Reading the description
    // again for the second call would make 4.
    ASSERT_EQ(server.Requests().size(), 3) << "the description is read once";
    EXPECT_EQ(server.Requests()[0].method, QByteArray("GET"));
    EXPECT_EQ(server.Requests()[0].target, QByteArray("/SGT.WebService/Cargas.svc?wsdl"));
    for (int k : {1, 2}) {
        EXPECT_EQ(server.Requests()[k].method, QByteArray("POST"));
        EXPECT_EQ(server.Requests()[k].target, QByteArray("/SGT.WebService/Cargas.svc"));
    }
    EXPECT_EQ(proxy->RIO().URL, QString::fromUtf8(svc));

    // Each row pairs a description with a word the error must contain: the name of the port that
    // was looked for, or the format that was not met. The second text is an unclosed page, so it
    // cannot be parsed at all.
    const struct {
        const char* what;
        QByteArray description;
        const char* says;
    } refused[] = {
        {"no such port", description("<wsdl:service name=\"Cargas\"><wsdl:port name=\"Outra\"><soap:address location=\"" + svc +
                                         "\"/></wsdl:port></wsdl:service>"),
         "BasicHttpBinding_ICargas"},
        {"no XML", "<html>manutenção", "XML"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        SoapLoopback other;
        other.Description = c.description;
        try {
            GetCargasService(true, other.Url(QStringLiteral("/d?wsdl")))->FecharCarga(1);
            ADD_FAILURE() << "a call without a service address went out";
        } catch (const ESOAPError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.says))) << e.what();
            EXPECT_TRUE(e.Message().contains(QLatin1String("WSDL"))) << e.what();
        }
        // The single request is the GET for the description. A second one would mean that the call
        // went out although no address was found.
        EXPECT_EQ(other.Requests().size(), 1) << "only the description was asked for";
    }
}

// The service's namespace is a setting: the wrapper and every action follow it.
TEST(CargoProxy, TargetNamespaceIsASetting)
{
    // The namespace is set through a free function and outlives the proxy, so it would change the
    // tests that run later. The destructor puts it back even when a failed ASSERT leaves the test
    // early, which a plain call at the end would not do.
    struct Restore {
        ~Restore() { SetCargasNamespace(kTempuri); }
    } restore;
    // The namespace ends in a slash, and the action is formed by plain joining: the namespace,
    // then "ICargas/FecharCarga". It is set before the getter is called.
    const QString ns = QStringLiteral("http://sgt.example.invalid/ws/");
    SetCargasNamespace(ns);
    SoapLoopback server;
    server.Expect.action = ns + QStringLiteral("ICargas/FecharCarga");
    // The response wrapper and its result follow the new namespace too, while the members of the
    // result stay in the data contract namespace. The reply is written out in full so that both
    // are visible.
    server.Answer.body = Envelope11("<FecharCargaResponse xmlns=\"http://sgt.example.invalid/ws/\"><FecharCargaResult "
                                    "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\"><a:CodigoMensagem>"
                                    "200</a:CodigoMensagem><a:Objeto>true</a:Objeto></FecharCargaResult></FecharCargaResponse>");
    auto r = GetCargasService(false, server.Url())->FecharCarga(4711);
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    // The wrapper is matched by local name and namespace instead of the tns prefix, so the check
    // does not depend on which namespace the prefix stands for in the XPath helper.
    EXPECT_EQ(CargoXPathCount(server.LastBody(), QStringLiteral("/s11:Envelope/s11:Body/*[local-name()='FecharCarga' and "
                                                               "namespace-uri()='http://sgt.example.invalid/ws/']")),
              1);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Get_Objeto());
    EXPECT_EQ(CargasNamespace(), ns);
}

// The screen's road on one prepared transport: send a load, ask its situation with the
// protocol that came back, request its cancellation and read how it went. The token goes
// out in every request and reaches no log line; a copy the screen keeps of a request
// through the masking helper carries neither the token nor the certificate password.
TEST(CargoProxy, ScreenRoadSendSituationCancelConsult)
{
    SoapLoopback server;
    // The log capture has to exist before the first call, or the lines of that call would be
    // missed. The reference below follows the list as lines are added, so it is read after the
    // calls without being taken again.
    LogDeRede rede;
    const QStringList& log = rede.linhas;
    auto rio = std::make_shared<THTTPRIO>();
    rio->SOAPHeaders.Send(std::make_shared<SoapTokenHeader>(QStringLiteral("tok-8f3a-secreto")));
    QList<QByteArray> kept;
    // The hook receives the request that is about to be sent and keeps a masked copy of it. The
    // request itself is left as it is, which is why the server still sees the token in all
    // requests.
    rio->OnBeforeExecute = [&](const QString&, QByteArray& request) { kept << MaskSoapSecrets(request); };
    auto proxy = GetCargasService(false, server.Url(), rio);

    server.Expect.action = kAdicionarAction;
    server.Answer.body = ProtocolsReply(4711, 815);
    const CargaIntegracao2 load = LoadAsTheScreenFillsIt();
    auto added = proxy->AdicionarCarga(&load);
    ASSERT_TRUE(added && added->Get_Objeto());
    // The number from the reply is used in the three calls that follow, as the screen does. If it
    // were read wrongly, the requests checked below would carry something other than 4711.
    const int protocolo = added->Get_Objeto()->Get_protocoloIntegracaoCarga();

    server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/BuscarSituacaoCarga");
    server.Answer.body = CargoReply(QStringLiteral("BuscarSituacaoCarga"),
                                    "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCargaB +
                                        "><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga></b:CargaSituacao></a:Objeto>");
    // One server answers all four steps, so the expected action and the answer are replaced before
    // each call. The proxy and its transport stay the same, and the header is set once for the
    // whole road.
    Protocolos4 p;
    p.Set_protocoloIntegracaoCarga(protocolo);
    auto situation = proxy->BuscarSituacaoCarga(&p);
    ASSERT_TRUE(situation);
    ASSERT_EQ(situation->Get_Objeto().size(), 1u);
    EXPECT_EQ(situation->Get_Objeto()[0].Get_SituacaoCarga(), SituacaoCarga::AgNFe);

    server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/SolicitarCancelamentoDaCarga");
    server.Answer.body = CargoReply(QStringLiteral("SolicitarCancelamentoDaCarga"),
                                    "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>EmCancelamento</a:Objeto>");
    auto cancel = proxy->SolicitarCancelamentoDaCarga(protocolo, QStringLiteral("Romaneio refeito"), QStringLiteral("NORVA"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->Get_Objeto(), RetornoSolicitacaoCancelamento::EmCancelamento);

    server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/ConsultarDetalhesCancelamentoDaCarga");
    server.Answer.body = CargoReply(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                                    "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCargaB +
                                        "><b:SituacaoCancelamento>Cancelada</b:SituacaoCancelamento></a:Objeto>");
    auto details = proxy->ConsultarDetalhesCancelamentoDaCarga(protocolo);
    ASSERT_TRUE(details && details->Get_Objeto());
    EXPECT_EQ(details->Get_Objeto()->Get_SituacaoCancelamento(), RetornoSolicitacaoCancelamento::Cancelada);

    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    ASSERT_EQ(server.Requests().size(), 4);
    // The requests are in call order, with index 0 for the load. The situation carries the
    // protocol inside a record, hence carga, while the two cancellation calls pass it as a plain
    // parameter, hence tns.
    EXPECT_EQ(CargoXPath(server.Requests()[1].body, QStringLiteral("//carga:protocoloIntegracaoCarga")), QStringList{"4711"});
    EXPECT_EQ(CargoXPath(server.Requests()[2].body, QStringLiteral("//tns:protocoloIntegracaoCarga")), QStringList{"4711"});
    EXPECT_EQ(CargoXPath(server.Requests()[3].body, QStringLiteral("//tns:protocoloIntegracaoCarga")), QStringList{"4711"});
    for (const HttpTestRequest& r : server.Requests())
        EXPECT_EQ(CargoXPath(r.body, QStringLiteral("/s11:Envelope/s11:Header/s11:Token")), QStringList{"tok-8f3a-secreto"});
    // At least one log line for each of the four calls must be present. This gives the next check
    // its meaning: without it, a capture that recorded nothing would also contain no token.
    EXPECT_EQ(log.filter(QStringLiteral("ICargas.")).size() >= 4, true) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("tok-8f3a")).isEmpty()) << log.join('\n').toStdString();
    // One copy for each call shows that the hook ran for all four. An empty list would make the
    // loop below pass without checking anything.
    ASSERT_EQ(kept.size(), 4);
    for (const QByteArray& k : kept) EXPECT_FALSE(k.contains("tok-8f3a")) << k.constData();

    // A carrier's certificate password travels in the request but not in the kept copy.
    server.Expect.action = QStringLiteral("http://tempuri.org/ICargas/DisponibilizarCargaPedidosDestinadoParaSeparacao");
    server.Answer.body = CargoReply(QStringLiteral("DisponibilizarCargaPedidosDestinadoParaSeparacao"),
                                    "<a:CodigoMensagem>200</a:CodigoMensagem>");
    // The password sits two levels down, in a carrier inside an order, so masking has to find it
    // in the body of the request and not just among the headers.
    Empresa4 transp;
    transp.Set_SenhaCertificado(QStringLiteral("pfx-senha-123"));
    Pedido7 pedido;
    pedido.Set_TransportadoraEmitente(transp);
    proxy->DisponibilizarCargaPedidosDestinadoParaSeparacao({pedido});
    ASSERT_TRUE(server.Problems.isEmpty()) << ProblemsText(server);
    // The password must be found in what the server received. Otherwise its absence from the kept
    // copy would prove nothing, since the member might simply not have been written. The last kept
    // copy belongs to this fifth call, because the hook is still attached.
    EXPECT_TRUE(server.LastBody().contains("pfx-senha-123"));
    EXPECT_FALSE(kept.last().contains("pfx-senha-123"));
    EXPECT_TRUE(log.filter(QStringLiteral("pfx-senha")).isEmpty());
}

}  // namespace WSCargas
