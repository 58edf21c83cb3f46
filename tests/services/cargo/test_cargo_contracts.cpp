// The cargo service's data contracts on and off the wire: member order, what an unset,
// zero or empty member becomes, the booking family that writes everything, types
// resolved by namespace and XML name, enumeration names, value forms and recursive
// trees. Records are written and read by the SOAP runtime exactly as a call does,
// without a server.
#include "services/cargo/WSCargas.h"

#include "platform/net/soap/SoapXml.h"
#include "tests/shell/routines/PrintQt.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <type_traits>

// The tests live in the unit's namespace instead of importing it, so that its names
// stay out of the other files of the unity batch.
namespace WSCargas {
namespace {

const QString kCargaNs = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
const QString kResumoNs =
    QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo");
const QString kDocumentosNs =
    QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos");
const QString kEncaixeNs = QStringLiteral(
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
const QString kRestNs = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.");
const QString kEnumeradoresNs = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.Enumeradores");
const QString kCTeNs = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe");

// A written record inside a root that declares the schema-instance prefix, as the
// envelope of a call does.
QByteArray CargoWritten(const TRemotable& r, const char* name = "R")
{
    TSoapWriter w(TSoapStyle::Document, false);
    w.Record(name, &r);
    return QByteArray("<t xmlns:xsi=\"") + soapns::Xsi + "\" xmlns:c=\"" + kCargaNs.toUtf8() + "\" xmlns:r=\"" +
           kResumoNs.toUtf8() + "\">" + w.Buffer() + "</t>";
}

// The record element of a text made by CargoWritten (or written by hand in its shape).
class CargoDoc {
public:
    explicit CargoDoc(const QByteArray& xml)
        : doc_(xmlReadMemory(xml.constData(), int(xml.size()), "r.xml", nullptr, XML_PARSE_NONET))
    {
        if (!doc_) throw Exception(QStringLiteral("not XML: ") + QString::fromUtf8(xml));
    }
    ~CargoDoc() { xmlFreeDoc(doc_); }
    CargoDoc(const CargoDoc&) = delete;
    CargoDoc& operator=(const CargoDoc&) = delete;
    xmlNode* Record() const { return TSoapReader::FirstElement(xmlDocGetRootElement(doc_)); }
    static QStringList Names(xmlNode* el)
    {
        QStringList out;
        for (xmlNode* c = TSoapReader::FirstElement(el); c; c = TSoapReader::NextElement(c))
            out << QString::fromUtf8(TSoapReader::LocalName(c));
        return out;
    }
    QStringList Children() const { return Names(Record()); }
    static xmlNode* Child(xmlNode* el, const char* name)
    {
        for (xmlNode* c = TSoapReader::FirstElement(el); c; c = TSoapReader::NextElement(c))
            if (qstrcmp(TSoapReader::LocalName(c), name) == 0) return c;
        return nullptr;
    }
    xmlNode* Child(const char* name) const { return Child(Record(), name); }
    QString Ns(const char* name) const
    {
        xmlNode* c = Child(name);
        return c && c->ns ? QString::fromUtf8(reinterpret_cast<const char*>(c->ns->href)) : QString();
    }
    xmlDoc* Doc() const { return doc_; }

private:
    xmlDoc* doc_;
};

template <class T>
T CargoRead(const QByteArray& xml)
{
    CargoDoc d(xml);
    TSoapReader r(d.Doc());
    T out;
    r.Read(d.Record(), out);
    return out;
}

template <class T>
TBox<T> CargoReadBox(const QByteArray& xml)
{
    CargoDoc d(xml);
    TSoapReader r(d.Doc());
    TBox<T> out;
    r.Read(d.Record(), out);
    return out;
}

// A record element by hand: members in the carga namespace.
QByteArray CargoReply(const QByteArray& inner, const QByteArray& attrs = QByteArray())
{
    return QByteArray("<t xmlns:xsi=\"") + soapns::Xsi + "\" xmlns:c=\"" + kCargaNs.toUtf8() + "\" xmlns:r=\"" +
           kResumoNs.toUtf8() + "\"><R " + attrs + ">" + inner + "</R></t>";
}

}  // namespace

// Members go out in their declared order, which is the ordinal order of their names
// (capitals first), whatever order the caller set them in.
TEST(CargoContracts, WireOrderIsNameOrderWhateverTheSettingOrder)
{
    Pessoa2 p;
    p.Set_Cliente(true);
    p.Set_CPFCNPJ(QStringLiteral("12345678000190"));
    p.Set_CNAE(QStringLiteral("1011201"));
    EXPECT_EQ(CargoDoc(CargoWritten(p)).Children(), (QStringList{"CNAE", "CPFCNPJ", "Cliente"}));

    Protocolos4 prot;
    prot.Set_protocoloIntegracaoPedido(2);
    prot.Set_protocoloIntegracaoCarga(1);
    prot.Set_Remetente(Pessoa2());
    prot.Set_RastreamentoPedido(QStringLiteral("r"));
    prot.Set_ParametroIdentificacaoCliente(QStringLiteral("p"));
    prot.Set_Destinatario(Pessoa2());
    EXPECT_EQ(CargoDoc(CargoWritten(prot)).Children(),
              (QStringList{"Destinatario", "ParametroIdentificacaoCliente", "RastreamentoPedido", "Remetente",
                           "protocoloIntegracaoCarga", "protocoloIntegracaoPedido"}));

    InformacaoModal2 modal;
    modal.Set_CodigoDocumentacaoPortoPassagemUm(QStringLiteral("1"));
    modal.Set_CodigoDocumentacaoPortoPassagemTres(QStringLiteral("3"));
    modal.Set_CodigoDocumentacaoPortoPassagemCinco(QStringLiteral("5"));
    modal.Set_CodigoDocumentacaoPortoPassagemDois(QStringLiteral("2"));
    modal.Set_CodigoDocumentacaoPortoPassagemQuatro(QStringLiteral("4"));
    EXPECT_EQ(CargoDoc(CargoWritten(modal)).Children(),
              (QStringList{"CodigoDocumentacaoPortoPassagemCinco", "CodigoDocumentacaoPortoPassagemDois",
                           "CodigoDocumentacaoPortoPassagemQuatro", "CodigoDocumentacaoPortoPassagemTres",
                           "CodigoDocumentacaoPortoPassagemUm"}));

    Motorista6 m;
    m.Set_tipoMotorista(TipoMotorista::Proprio);
    m.Set_Transportador(Empresa3());
    m.Set_CPF(QStringLiteral("1"));
    EXPECT_EQ(CargoDoc(CargoWritten(m)).Children(), (QStringList{"CPF", "Transportador", "tipoMotorista"}));
}

// The load as the shipper-load screen fills it: exactly the members set, in wire order,
// the lists' items under their registered item names and in their records' namespaces.
TEST(CargoContracts, LoadRecordWritesWhatWasSetInWireOrder)
{
    CargaIntegracao2 c;
    Veiculo4 v;
    v.Set_Placa(QStringLiteral("ABC1D23"));
    v.Set_Ativo(true);
    c.Set_Veiculo(v);
    c.Set_TransportadoraEmitente(Empresa3());
    c.Set_TipoTomador(TipoTomador::Remetente);
    c.Set_TipoPagamento(TipoPagamento::Pago);
    c.Set_TipoOperacao(TipoOperacao2());
    c.Set_TipoCargaEmbarcador(TipoCargaEmbarcador2());
    c.Set_Remetente(Pessoa2());
    Produto3 produto;
    produto.Set_CodigoProduto(QStringLiteral("P1"));
    c.Set_Produtos({produto, produto, produto});
    c.Set_PesoLiquido(TXSDecimal(QStringLiteral("10")));
    c.Set_PesoBruto(TXSDecimal(QStringLiteral("11")));
    c.Set_OrdemEntrega(1);
    c.Set_NumeroPedidoEmbarcador(QStringLiteral("123"));
    c.Set_NumeroCarga(QStringLiteral("123"));
    Motorista6 m;
    m.Set_Nome(QString::fromUtf8("Jo\xc3\xa3o"));
    c.Set_Motoristas({m});
    c.Set_ModeloVeicular(ModeloVeicular2());
    c.Set_Filial(Filial4());
    c.Set_FecharCargaAutomaticamente(true);
    c.Set_Distancia(TXSDecimal(QStringLiteral("0")));
    c.Set_Destinatario(Pessoa2());
    const CargoDoc d(CargoWritten(c, "cargaIntegracao"));
    EXPECT_EQ(d.Children(),
              (QStringList{"Destinatario", "Distancia", "FecharCargaAutomaticamente", "Filial", "ModeloVeicular",
                           "Motoristas", "NumeroCarga", "NumeroPedidoEmbarcador", "OrdemEntrega", "PesoBruto",
                           "PesoLiquido", "Produtos", "Remetente", "TipoCargaEmbarcador", "TipoOperacao",
                           "TipoPagamento", "TipoTomador", "TransportadoraEmitente", "Veiculo"}));
    xmlNode* motoristas = d.Child("Motoristas");
    EXPECT_EQ(CargoDoc::Names(motoristas), QStringList{"Motorista"});
    xmlNode* motorista = TSoapReader::FirstElement(motoristas);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(motorista->ns->href)),
              QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga"));
    EXPECT_EQ(CargoDoc::Names(d.Child("Produtos")), (QStringList{"Produto", "Produto", "Produto"}));
    EXPECT_EQ(CargoDoc::Names(d.Child("Veiculo")), (QStringList{"Ativo", "Placa"}));
    EXPECT_EQ(d.Ns("Veiculo"), kCargaNs);  // the member is the load's; its content the vehicle's
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(CargoDoc::Child(d.Child("Veiculo"), "Placa")->ns->href)),
              QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota"));

    // What the reply carried is back, with its flags; the rest stays unset.
    const CargaIntegracao2 back = CargoRead<CargaIntegracao2>(CargoWritten(c));
    ASSERT_EQ(back.Get_Motoristas().size(), 1u);
    EXPECT_EQ(back.Get_Motoristas()[0].Get_Nome(), QStringLiteral("Jo\u00e3o"));
    EXPECT_EQ(back.Get_Produtos().size(), 3u);
    EXPECT_EQ(back.Get_TipoTomador(), TipoTomador::Remetente);
    EXPECT_TRUE(back.Veiculo_Specified());
    EXPECT_TRUE(back.Get_Veiculo()->Get_Ativo());
    EXPECT_FALSE(back.Get_Veiculo()->Codigo_Specified());
    EXPECT_FALSE(back.CTes_Specified());
}

// Never set: nothing; set to zero, false or empty: the element with that value; set to no
// object: the element marked nil; an empty array: the element with no items.
TEST(CargoContracts, UnsetZeroEmptyAndNoObjectEachHaveTheirForm)
{
    EXPECT_TRUE(CargoDoc(CargoWritten(CargaIntegracao2())).Children().isEmpty());
    EXPECT_TRUE(CargoDoc(CargoWritten(CTe4())).Children().isEmpty());

    CargaIntegracao2 c;
    c.Set_CFOP(0);
    c.Set_AntecipacaoICMS(false);
    c.Set_NumeroCarga(QString());
    c.Set_Destinatario(nullptr);
    c.Set_PesoBruto(std::nullopt);
    c.Set_Lacres({});
    c.Set_Motoristas({});
    const CargoDoc d(CargoWritten(c));
    ASSERT_EQ(d.Children(),
              (QStringList{"AntecipacaoICMS", "CFOP", "Destinatario", "Lacres", "Motoristas", "NumeroCarga", "PesoBruto"}));
    struct Case {
        const char* member;
        const char* text;
        bool nil;
    } cases[] = {
        {"CFOP", "0", false},      {"AntecipacaoICMS", "false", false}, {"NumeroCarga", "", false},
        {"Destinatario", "", true}, {"PesoBruto", "", true},            {"Lacres", "", false},
        {"Motoristas", "", false},
    };
    for (const Case& k : cases) {
        xmlNode* el = d.Child(k.member);
        ASSERT_NE(el, nullptr) << k.member;
        EXPECT_EQ(TSoapReader::Text(el), QString::fromLatin1(k.text)) << k.member;
        EXPECT_EQ(TSoapReader::IsNil(el), k.nil) << k.member;
        EXPECT_EQ(TSoapReader::FirstElement(el), nullptr) << k.member;
        EXPECT_EQ(d.Ns(k.member), kCargaNs) << k.member;
    }

    // Read back: each element sets its member's flag; what the reply lacks stays unset.
    const CargaIntegracao2 back = CargoRead<CargaIntegracao2>(CargoWritten(c));
    EXPECT_TRUE(back.CFOP_Specified());
    EXPECT_TRUE(back.AntecipacaoICMS_Specified());
    EXPECT_TRUE(back.NumeroCarga_Specified());
    EXPECT_TRUE(back.Lacres_Specified());
    EXPECT_FALSE(back.Destinatario_Specified());  // nil: no object, flag clear
    EXPECT_FALSE(back.Get_Destinatario());
    EXPECT_FALSE(back.PesoBruto_Specified());
    EXPECT_FALSE(back.NumeroPedidoEmbarcador_Specified());
}

// The booking family writes every member, set or not, in its listed (not alphabetical)
// order: numbers as 0, texts empty, records and dates without an object as nil.
TEST(CargoContracts, NewBookingWritesEveryMemberInItsOrder)
{
    const CargoDoc d(CargoWritten(Booking2()));
    EXPECT_EQ(d.Children(), (QStringList{"ProtocolReferenceIntegration", "ClientReference", "Reference",
                                         "ModeOfTransport", "TypeOfTransport", "Status", "Portage", "Container"}));
    EXPECT_EQ(TSoapReader::Text(d.Child("ModeOfTransport")), QStringLiteral("0"));
    EXPECT_EQ(TSoapReader::Text(d.Child("TypeOfTransport")), QStringLiteral("0"));
    EXPECT_FALSE(TSoapReader::IsNil(d.Child("Reference")));
    for (const char* nil : {"Status", "Portage", "Container"}) EXPECT_TRUE(TSoapReader::IsNil(d.Child(nil))) << nil;

    const CargoDoc f(CargoWritten(BookingPortageFreight2()));
    const QStringList names = f.Children();
    ASSERT_EQ(names.size(), 18);
    EXPECT_EQ(names.mid(0, 5),
              (QStringList{"BookingDate", "BookingNumber", "Despachante", "PortOfLoading", "PortOfLoadingETS"}));
    EXPECT_EQ(names.last(), QStringLiteral("DraftDeadline"));
    EXPECT_TRUE(TSoapReader::IsNil(f.Child("BookingDate")));

    // A whole booking tree goes out with every level complete.
    Booking2 b;
    BookingStatus2 st;
    st.Set_ShipmentStatus(3);
    st.Set_StatusMaritme(BookingStatusMaritme2());
    b.Set_Status(st);
    b.Set_ModeOfTransport(1);
    const CargoDoc full(CargoWritten(b));
    xmlNode* status = full.Child("Status");
    EXPECT_EQ(CargoDoc::Names(status), (QStringList{"ShipmentStatus", "StatusMaritme", "StatusAir"}));
    EXPECT_EQ(CargoDoc::Names(CargoDoc::Child(status, "StatusMaritme")),
              (QStringList{"StatusCode", "StatusDateTime", "UTCTimeDifference", "StatusLocation", "StatusRemarks"}));
    EXPECT_TRUE(TSoapReader::IsNil(CargoDoc::Child(status, "StatusAir")));
}

// One XML name in several namespaces: the namespace decides, and a name always resolves
// to the record class, never to its element class.
TEST(CargoContracts, XmlNamesResolveByNamespaceToTheRecordClass)
{
    RegisterTypes();
    struct Case {
        QString uri;
        const char* xml;
        const TXSClassInfo* cls;
    } cases[] = {
        {kCargaNs, "Pedido", &Pedido7::StaticXSClass()},
        {kResumoNs, "Pedido", &Pedido6::StaticXSClass()},
        {kEncaixeNs, "Pedido", &Pedido8::StaticXSClass()},
        {kRestNs + RestFirmSegment(), "Pedido", &Pedido5::StaticXSClass()},
        {kDocumentosNs, "Protocolos", &Protocolos3::StaticXSClass()},
        {kCargaNs, "Protocolos", &Protocolos4::StaticXSClass()},
        {kCargaNs, "NotaFiscal", &NotaFiscal4::StaticXSClass()},
        {kCTeNs, "NotaFiscal", &NotaFiscal6::StaticXSClass()},
        {kCTeNs, "UnidadeMedida", &UnidadeMedida3::StaticXSClass()},
        {kCargaNs, "CargaIntegracao", &CargaIntegracao2::StaticXSClass()},
    };
    for (const Case& k : cases) EXPECT_EQ(RemTypeRegistry().ClassOf(k.uri, QString::fromLatin1(k.xml)), k.cls) << k.xml;
    EXPECT_EQ(RemTypeRegistry().ClassOf(kCargaNs, QStringLiteral("Pedido3")), nullptr);

    // The element class carries the same XML name; the enumeration of that name lives apart.
    EXPECT_EQ(RemTypeRegistry().ClassEntry(Pedido3::StaticXSClass())->XmlName, QStringLiteral("Pedido"));
    EXPECT_EQ(RemTypeRegistry().ClassEntry(Pedido3::StaticXSClass())->Uri, kCargaNs);
    const auto* unidade = RemTypeRegistry().EnumEntry(TXSEnumTraits<UnidadeMedida2>::Info());
    ASSERT_NE(unidade, nullptr);
    EXPECT_EQ(unidade->XmlName, QStringLiteral("UnidadeMedida"));
    EXPECT_EQ(unidade->Uri, kEnumeradoresNs);
    EXPECT_EQ(RemTypeRegistry().ArrayEntry(ArrayOfPedido3_XSInfo)->XmlName, QStringLiteral("ArrayOfPedido"));
    EXPECT_EQ(RemTypeRegistry().ArrayEntry(ArrayOfPedido3_XSInfo)->Uri, kResumoNs);

    // A reply's xsi:type naming Pedido of the load namespace gives a Pedido7 object; one
    // naming the summary's Pedido (no class derived from Pedido7) leaves it a Pedido7.
    const TBox<Pedido7> a = CargoReadBox<Pedido7>(CargoReply("<c:NumeroPedidoEmbarcador>1</c:NumeroPedidoEmbarcador>",
                                                              "xsi:type=\"c:Pedido\""));
    ASSERT_TRUE(a);
    EXPECT_EQ(&a->XSClass(), &Pedido7::StaticXSClass());
    EXPECT_EQ(a->Get_NumeroPedidoEmbarcador(), QStringLiteral("1"));
    const TBox<Pedido7> b = CargoReadBox<Pedido7>(CargoReply(QByteArray(), "xsi:type=\"r:Pedido\""));
    ASSERT_TRUE(b);
    EXPECT_EQ(&b->XSClass(), &Pedido7::StaticXSClass());

    // A load summary's orders are Pedido6, read from the summary namespace.
    const Carga3 resumo = CargoRead<Carga3>(CargoReply(
        "<r:Pedidos><r:Pedido><r:NumeroPedidoEmbarcador>P9</r:NumeroPedidoEmbarcador></r:Pedido></r:Pedidos>"));
    static_assert(std::is_same_v<std::decay_t<decltype(resumo.Get_Pedidos())>, std::vector<Pedido6>>);
    ASSERT_EQ(resumo.Get_Pedidos().size(), 1u);
    EXPECT_EQ(resumo.Get_Pedidos()[0].Get_NumeroPedidoEmbarcador(), QStringLiteral("P9"));
}

// Protocolos3 (documentation, a 64-bit protocol) and Protocolos4 (load and order
// protocols) share the XML name and the item name but are types of their own.
TEST(CargoContracts, TheTwoProtocolRecordsStayApart)
{
    static_assert(std::is_same_v<ArrayOfProtocolos::value_type, Protocolos3>);
    static_assert(std::is_same_v<ArrayOfProtocolos2::value_type, Protocolos4>);
    static_assert(std::is_same_v<std::decay_t<decltype(PaginacaoOfProtocolosoGuvdyq52().Get_Itens())>, ArrayOfProtocolos>);
    static_assert(std::is_same_v<std::decay_t<decltype(PaginacaoOfProtocolosVQbIXuKl2().Get_Itens())>, ArrayOfProtocolos2>);

    Protocolos3 doc;
    doc.Set_Protocolo(int64_t(5000000000));
    const CargoDoc d(CargoWritten(doc));
    EXPECT_EQ(TSoapReader::Text(d.Child("Protocolo")), QStringLiteral("5000000000"));
    EXPECT_EQ(d.Ns("Protocolo"), kDocumentosNs);

    PaginacaoOfProtocolosVQbIXuKl2 page;
    Protocolos4 p;
    p.Set_protocoloIntegracaoCarga(77);
    page.Set_Itens({p, p});
    page.Set_NumeroTotalDeRegistro(2);
    const CargoDoc pd(CargoWritten(page));
    xmlNode* itens = pd.Child("Itens");
    EXPECT_EQ(CargoDoc::Names(itens), (QStringList{"Protocolos", "Protocolos"}));
    xmlNode* first = TSoapReader::FirstElement(itens);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(first->ns->href)), kCargaNs);

    const PaginacaoOfProtocolosVQbIXuKl2 back = CargoRead<PaginacaoOfProtocolosVQbIXuKl2>(CargoWritten(page));
    ASSERT_EQ(back.Get_Itens().size(), 2u);
    EXPECT_EQ(back.Get_Itens()[1].Get_protocoloIntegracaoCarga(), 77);
    EXPECT_FALSE(back.Get_Itens()[1].protocoloIntegracaoPedido_Specified());
}

// Enumeration members go out as their names, letter for letter (accents in UTF-8, case,
// underscores) and come back by name within their own enumeration.
TEST(CargoContracts, EnumerationNamesTravelExactly)
{
    struct Case {
        std::function<QByteArray()> written;
        const char* member;
        const char* wire;
    };
    const Case cases[] = {
        {[] { DadosBancarios2 x; x.Set_TipoContaBanco(TipoContaBanco::Poupanca); return CargoWritten(x); },
         "TipoContaBanco", "Poupan\xc3\xa7" "a"},
        {[] { Navio2 x; x.Set_TipoEmbarcacao(TipoEmbarcacao::LancamentoDeLinhas); return CargoWritten(x); },
         "TipoEmbarcacao", "Lan\xc3\xa7" "amentoDeLinhas"},
        {[] { Pessoa2 x; x.Set_ParametroRateioFormulaExclusivo(ParametroRateioFormula::todos); return CargoWritten(x); },
         "ParametroRateioFormulaExclusivo", "todos"},
        {[] { Componente2 x; x.Set_TipoComponenteFrete(TipoComponenteFrete::TODOS); return CargoWritten(x); },
         "TipoComponenteFrete", "TODOS"},
        {[] { QuantidadeCarga2 x; x.Set_Unidade(UnidadeMedida2::M3_ST); return CargoWritten(x); }, "Unidade", "M3_ST"},
        {[] { CTe3 x; x.Set_TipoPagamento(TipoPagamento::A_Pagar); return CargoWritten(x); }, "TipoPagamento", "A_Pagar"},
        {[] { Seguro2 x; x.Set_ResponsavelSeguro(TipoSeguro::Tomador_Servico); return CargoWritten(x); },
         "ResponsavelSeguro", "Tomador_Servico"},
        {[] { ValePedagio2 x; x.Set_TipoIntegradora(TipoIntegracao::Deca); return CargoWritten(x); }, "TipoIntegradora",
         "Deca"},
    };
    for (const Case& k : cases) {
        const QByteArray xml = k.written();
        EXPECT_TRUE(xml.contains(QByteArray(">") + k.wire + "</")) << k.member;
        EXPECT_EQ(TSoapReader::Text(CargoDoc(xml).Child(k.member)).toUtf8(), QByteArray(k.wire)) << k.member;
    }
    // Back by name, accents and all.
    DadosBancarios2 d;
    d.Set_TipoContaBanco(TipoContaBanco::Poupanca);
    const DadosBancarios2 db = CargoRead<DadosBancarios2>(CargoWritten(d));
    EXPECT_TRUE(db.TipoContaBanco_Specified());
    EXPECT_EQ(db.Get_TipoContaBanco(), TipoContaBanco::Poupanca);
    Navio2 n;
    n.Set_TipoEmbarcacao(TipoEmbarcacao::LancamentoDeLinhas);
    EXPECT_EQ(CargoRead<Navio2>(CargoWritten(n)).Get_TipoEmbarcacao(), TipoEmbarcacao::LancamentoDeLinhas);
    // The last member of the longest enumeration keeps its ordinal.
    EXPECT_EQ(static_cast<int>(TipoIntegracao::Deca), 116);
    EXPECT_EQ(TXSEnumTraits<TipoIntegracao>::Info().Count, 117);
}

// "Remetente" is ordinal 0 of TipoSeguro and 1 of TipoTomador: each value is matched by
// name within its own enumeration; a name the enumeration lacks (or in another case)
// leaves the member unset instead of taking the first member.
TEST(CargoContracts, EnumerationValuesAreReadByNameWithinTheirEnumeration)
{
    const Seguro2 s = CargoRead<Seguro2>(CargoReply("<c:ResponsavelSeguro>Remetente</c:ResponsavelSeguro>"));
    EXPECT_TRUE(s.ResponsavelSeguro_Specified());
    EXPECT_EQ(s.Get_ResponsavelSeguro(), TipoSeguro::Remetente);
    EXPECT_EQ(static_cast<int>(s.Get_ResponsavelSeguro()), 0);
    const CTe3 t = CargoRead<CTe3>(CargoReply("<c:TipoTomador>Remetente</c:TipoTomador>"));
    EXPECT_TRUE(t.TipoTomador_Specified());
    EXPECT_EQ(t.Get_TipoTomador(), TipoTomador::Remetente);
    EXPECT_EQ(static_cast<int>(t.Get_TipoTomador()), 1);

    for (const char* unknown : {"REMETENTE", "remetente", "Poupanca", "Desconhecido", ""}) {
        const CTe3 u = CargoRead<CTe3>(CargoReply(QByteArray("<c:TipoTomador>") + unknown + "</c:TipoTomador>"));
        EXPECT_FALSE(u.TipoTomador_Specified()) << unknown;
        // Written again, the member stays out: no invented NaoInformado goes back.
        EXPECT_FALSE(CargoDoc(CargoWritten(u)).Child("TipoTomador")) << unknown;
    }
    const CargaSituacao2 vazia = CargoRead<CargaSituacao2>(CargoReply(QByteArray()));
    EXPECT_FALSE(vazia.SituacaoCarga_Specified());
    EXPECT_EQ(vazia.Get_SituacaoCarga(), SituacaoCarga::NaLogistica);
}

// Values keep their exact form both ways: 64-bit numbers beyond 32 bits, decimal text
// with its trailing zeros, a Variant with its type, fractional doubles.
TEST(CargoContracts, ValuesKeepTheirFormBothWays)
{
    CargaIntegracao2 c;
    c.Set_ProtocoloCotacao(int64_t(9876543210123));
    c.Set_PesoBruto(TXSDecimal(QStringLiteral("7.6000")));
    const QByteArray xml = CargoWritten(c);
    EXPECT_EQ(TSoapReader::Text(CargoDoc(xml).Child("ProtocoloCotacao")), QStringLiteral("9876543210123"));
    EXPECT_EQ(TSoapReader::Text(CargoDoc(xml).Child("PesoBruto")), QStringLiteral("7.6000"));
    const CargaIntegracao2 back = CargoRead<CargaIntegracao2>(xml);
    EXPECT_EQ(back.Get_ProtocoloCotacao(), int64_t(9876543210123));
    ASSERT_TRUE(back.Get_PesoBruto());
    EXPECT_EQ(back.Get_PesoBruto()->DecimalString(), QStringLiteral("7.6000"));

    ModalAereo2 aereo;
    aereo.Set_NumeroMinuta(int64_t(LLONG_MIN));
    EXPECT_EQ(CargoRead<ModalAereo2>(CargoWritten(aereo)).Get_NumeroMinuta(), int64_t(LLONG_MIN));

    CTeSubstituicao2 sub;
    sub.Set_Emitente(2.5);
    EXPECT_EQ(CargoRead<CTeSubstituicao2>(CargoWritten(sub)).Get_Emitente(), 2.5);

    struct Case {
        QVariant value;
        const char* xsiType;
    } cases[] = {
        {QVariant(int32_t(42)), "xsd:int"},
        {QVariant(qlonglong(6000000000LL)), "xsd:long"},
        {QVariant(true), "xsd:boolean"},
        {QVariant(QStringLiteral("Rota 1")), "xsd:string"},
    };
    for (const Case& k : cases) {
        FreteRota2 f;
        f.Set_rotaSemFrete(k.value);
        const QByteArray fx = CargoWritten(f);
        xmlNode* el = CargoDoc(fx).Child("rotaSemFrete");
        ASSERT_NE(el, nullptr);
        EXPECT_TRUE(fx.contains(QByteArray("xsi:type=\"") + k.xsiType + '"')) << fx.constData();
        const QVariant read = CargoRead<FreteRota2>(fx).Get_rotaSemFrete();
        EXPECT_EQ(read.typeId(), k.value.typeId()) << k.xsiType;
        EXPECT_EQ(read, k.value) << k.xsiType;
    }
}

// Arrays of plain values and of an enumeration: items named by their type, in the
// array type's namespace, read back in order.
TEST(CargoContracts, PlainArraysNameTheirItemsByType)
{
    const QString arraysNs = QString::fromLatin1(soapns::SerializationArrays);
    const QString enumNs =
        QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    CTe4 cte;
    cte.Set_ProtocolosDePedidos({7, 9});
    CargaIntegracao2 carga;
    carga.Set_DiasRestricaoEntrega({DiaSemana::Domingo, DiaSemana::Sabado});
    carga.Set_Lacres({QStringLiteral("L1"), QString(), QStringLiteral("L3")});
    struct Case {
        QByteArray xml;
        const char* member;
        QStringList texts;
        const char* item;
        QString ns;
    } cases[] = {
        {CargoWritten(cte), "ProtocolosDePedidos", {"7", "9"}, "int", arraysNs},
        {CargoWritten(carga), "DiasRestricaoEntrega", {"Domingo", "Sabado"}, "DiaSemana", enumNs},
        {CargoWritten(carga), "Lacres", {"L1", "", "L3"}, "string", arraysNs},
    };
    for (const Case& k : cases) {
        const CargoDoc d(k.xml);
        xmlNode* el = d.Child(k.member);
        ASSERT_NE(el, nullptr) << k.member;
        QStringList texts;
        for (xmlNode* i = TSoapReader::FirstElement(el); i; i = TSoapReader::NextElement(i)) {
            EXPECT_STREQ(TSoapReader::LocalName(i), k.item) << k.member;
            EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(i->ns->href)), k.ns) << k.member;
            texts << TSoapReader::Text(i);
        }
        EXPECT_EQ(texts, k.texts) << k.member;
    }
    EXPECT_EQ(CargoRead<CTe4>(cases[0].xml).Get_ProtocolosDePedidos(), (std::vector<int32_t>{7, 9}));
    const CargaIntegracao2 back = CargoRead<CargaIntegracao2>(cases[1].xml);
    EXPECT_EQ(back.Get_DiasRestricaoEntrega(), (ArrayOfDiaSemana{DiaSemana::Domingo, DiaSemana::Sabado}));
    EXPECT_EQ(back.Get_Lacres(), (ArrayOfstring{QStringLiteral("L1"), QString(), QStringLiteral("L3")}));
}

// Recursive contracts hold trees: a tractor with a trailer that has a trailer, a border
// with its other side, a person whose bank account has a holder with a bank account.
TEST(CargoContracts, RecursiveTreesTwoLevelsDeep)
{
    Veiculo4 segundo;
    segundo.Set_Placa(QStringLiteral("CCC3333"));
    Veiculo4 primeiro;
    primeiro.Set_Placa(QStringLiteral("BBB2222"));
    primeiro.Set_Reboques({segundo});
    Veiculo4 trator;
    trator.Set_Placa(QStringLiteral("AAA1111"));
    trator.Set_Reboques({primeiro});
    const QByteArray xml = CargoWritten(trator, "Veiculo");
    const CargoDoc d(xml);
    xmlNode* r1 = CargoDoc::Child(d.Child("Reboques"), "Veiculo");
    ASSERT_NE(r1, nullptr);
    xmlNode* r2 = CargoDoc::Child(CargoDoc::Child(r1, "Reboques"), "Veiculo");
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(TSoapReader::Text(CargoDoc::Child(r2, "Placa")), QStringLiteral("CCC3333"));
    const Veiculo4 back = CargoRead<Veiculo4>(xml);
    ASSERT_EQ(back.Get_Reboques().size(), 1u);
    ASSERT_EQ(back.Get_Reboques()[0].Get_Reboques().size(), 1u);
    EXPECT_EQ(back.Get_Reboques()[0].Get_Reboques()[0].Get_Placa(), QStringLiteral("CCC3333"));
    EXPECT_TRUE(back.Get_Reboques()[0].Get_Reboques()[0].Get_Reboques().empty());

    Fronteira2 longe;
    longe.Set_Descricao(QStringLiteral("fim"));
    Fronteira2 meio;
    meio.Set_FronteiraOutroLado(longe);
    Fronteira2 f;
    f.Set_FronteiraOutroLado(meio);
    const Fronteira2 fb = CargoRead<Fronteira2>(CargoWritten(f));
    ASSERT_TRUE(fb.Get_FronteiraOutroLado());
    ASSERT_TRUE(fb.Get_FronteiraOutroLado()->Get_FronteiraOutroLado());
    EXPECT_EQ(fb.Get_FronteiraOutroLado()->Get_FronteiraOutroLado()->Get_Descricao(), QStringLiteral("fim"));
    EXPECT_FALSE(fb.Get_FronteiraOutroLado()->Get_FronteiraOutroLado()->FronteiraOutroLado_Specified());

    Pessoa2 portador2;
    portador2.Set_CPFCNPJ(QStringLiteral("2"));
    DadosBancarios2 conta2;
    conta2.Set_PortadorConta(portador2);
    Pessoa2 portador1;
    portador1.Set_DadosBancarios(conta2);
    DadosBancarios2 conta1;
    conta1.Set_PortadorConta(portador1);
    Pessoa2 p;
    p.Set_DadosBancarios(conta1);
    const Pessoa2 pb = CargoRead<Pessoa2>(CargoWritten(p));
    ASSERT_TRUE(pb.Get_DadosBancarios() && pb.Get_DadosBancarios()->Get_PortadorConta());
    const Pessoa2& nivel1 = *pb.Get_DadosBancarios()->Get_PortadorConta();
    ASSERT_TRUE(nivel1.Get_DadosBancarios() && nivel1.Get_DadosBancarios()->Get_PortadorConta());
    EXPECT_EQ(nivel1.Get_DadosBancarios()->Get_PortadorConta()->Get_CPFCNPJ(), QStringLiteral("2"));
}

// A stored or logged copy of a company record never shows its certificate password.
TEST(CargoContracts, CertificatePasswordIsMaskedInStoredCopies)
{
    Empresa4 e;
    e.Set_CNPJ(QStringLiteral("12345678000190"));
    e.Set_SenhaCertificado(QStringLiteral("s3gr3d0-do-certificado"));
    const QByteArray sent = CargoWritten(e);
    ASSERT_TRUE(sent.contains("s3gr3d0-do-certificado"));  // the request itself carries it
    const QByteArray stored = MaskSoapSecrets(sent);
    EXPECT_FALSE(stored.contains("s3gr3d0"));
    EXPECT_TRUE(stored.contains("***"));
    EXPECT_TRUE(stored.contains("12345678000190"));
}

// The firm segment of the Rest namespace is a setting: changing it moves the records and
// arrays of that namespace, and only those, to the new URI.
TEST(CargoContracts, RestFirmSegmentIsASetting)
{
    const QString before = RestFirmSegment();
    EXPECT_FALSE(before.isEmpty());
    SetRestFirmSegment(QStringLiteral("OutraFirma"));
    Pedido5 p;
    p.Set_ProtocoloPedido(QStringLiteral("9"));
    const QString ns = CargoDoc(CargoWritten(p)).Ns("ProtocoloPedido");
    const TXSClassInfo* resolved = RemTypeRegistry().ClassOf(kRestNs + QStringLiteral("OutraFirma"), QStringLiteral("Pedido"));
    const QString stageUri = RemTypeRegistry().ArrayEntry(ArrayOfStage_XSInfo)->Uri;
    const QString veiculoUri = RemTypeRegistry().ClassEntry(Veiculo3::StaticXSClass())->Uri;
    SetRestFirmSegment(before);
    EXPECT_EQ(ns, kRestNs + QStringLiteral("OutraFirma"));
    EXPECT_EQ(resolved, &Pedido5::StaticXSClass());
    EXPECT_EQ(stageUri, kRestNs + QStringLiteral("OutraFirma"));
    EXPECT_EQ(veiculoUri, QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest"));
    EXPECT_EQ(CargoDoc(CargoWritten(p)).Ns("ProtocoloPedido"), kRestNs + before);
}

}  // namespace WSCargas
