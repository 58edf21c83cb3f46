// The Ravex trip client as the service hears it: the envelopes of ImportarViagem and
// CancelarViagem at a loopback HTTPS SOAP server (the action under the service's own
// namespace, the arguments in order, optional members left out until set, nillable ones
// sent as nil, list items named after their types) and the replies and faults read back.
#include "services/ConfiancaServicos.h"
#include "services/integrations/U_SiviraFullWebService.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace U_SiviraFullWebService;

const char kNsServico[] = "http://ravex.example.invalid/sivirafull/Service.asmx";
const char* const kNs[][2] = {
    {"s11", "http://schemas.xmlsoap.org/soap/envelope/"},
    {"sv", kNsServico},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
};
QStringList Textos(const QByteArray& xml, const char* xpath) { return XPathTexts(xml, QByteArray(xpath), kNs, std::size(kNs)); }
int Conta(const QByteArray& xml, const char* xpath) { return XPathCount(xml, QByteArray(xpath), kNs, std::size(kNs)); }
QStringList Filhos(const QByteArray& xml, const char* nome)
{
    QXmlStreamReader r(xml);
    QStringList filhos;
    int profundidade = 0, alvo = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++profundidade;
            if (alvo < 0 && r.name() == QLatin1String(nome)) alvo = profundidade;
            else if (alvo > 0 && profundidade == alvo + 1) filhos << r.name().toString();
        } else if (r.isEndElement()) {
            if (profundidade == alvo) return filhos;
            --profundidade;
        }
    }
    return filhos;
}

class SiviraSoap : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString e = TestCerts::MakeSelfSigned(dir.path(), "rvx");
        ASSERT_TRUE(e.isEmpty()) << e.toStdString();
        ASSERT_TRUE(servico.ListenTls(dir.filePath(QStringLiteral("rvx.crt")), dir.filePath(QStringLiteral("rvx.key"))));
        qputenv("NORVA_INTEGRACOES_CAFILE", dir.filePath(QStringLiteral("rvx.crt")).toUtf8());
        SetSiviraNamespace(QString::fromLatin1(kNsServico));
    }
    void TearDown() override { qunsetenv("NORVA_INTEGRACOES_CAFILE"); }
    std::shared_ptr<SiviraFullWebServiceSoap> Cliente()
    {
        auto rio = std::make_shared<THTTPRIO>();
        AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
        rio->HTTPWebNode.ReceiveTimeout = 1500;
        return ObtemSiviraFullWebServiceSoap(false, servico.Url(QStringLiteral("/sivirafull/Service.asmx")), rio);
    }
    QTemporaryDir dir;
    SoapLoopback servico;
};

TEST_F(SiviraSoap, ATripGoesWithItsDeliveriesInvoicesAndItems)
{
    servico.Expect.action = QString::fromLatin1(kNsServico) + QStringLiteral("/ImportarViagem");
    servico.Answer.body = Envelope11(QByteArray("<ImportarViagemResponse xmlns=\"") + kNsServico +
                                     "\"><ImportarViagemResult><Id>5521</Id><Mensagem>Viagem importada</Mensagem>"
                                     "<Identificador>1000</Identificador></ImportarViagemResult></ImportarViagemResponse>");
    Viagem v;
    v.Set_Identificador(QStringLiteral("1000"));
    v.Set_EstimativaInicio(TXSDateTime::FromXSText(QStringLiteral("2026-12-19T00:00:00Z")));
    v.Set_EstimativaFim(TXSDateTime::FromXSText(QStringLiteral("2026-12-19T00:00:00Z")));
    v.Set_Valor(TXSDecimal(QStringLiteral("20.1")));
    Item item;
    item.Set_Sequencia(1);
    item.Set_Codigo(QStringLiteral("1020"));
    NotaFiscal nf;
    nf.Set_Numero(QStringLiteral("1500"));
    nf.Set_Itens(ArrayOfItem{item});
    Entrega en1, en2;
    en1.Set_Sequencia(1);
    en1.Set_NotasFiscais(ArrayOfNotaFiscal{nf});
    en2.Set_Sequencia(2);
    v.Set_Entregas(ArrayOfEntrega{en1, en2});
    const TBox<Retorno2> r = Cliente()->ImportarViagem(QStringLiteral("frigo"), QStringLiteral("segredo"), &v);
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    const QByteArray env = servico.LastBody();
    EXPECT_EQ(Filhos(env, "ImportarViagem"), (QStringList{QStringLiteral("Login"), QStringLiteral("Senha"), QStringLiteral("Viagem")}));
    const QStringList viagem = Filhos(env, "Viagem");
    // Set or always written, in order; nillable ones left unset go as nil; optional unset ones stay out.
    EXPECT_EQ(viagem.mid(0, 5), (QStringList{QStringLiteral("Identificador"), QStringLiteral("EstimativaInicio"), QStringLiteral("EstimativaFim"),
                                             QStringLiteral("IdCliente"), QStringLiteral("IdEmbarcador")}));
    EXPECT_FALSE(viagem.contains(QStringLiteral("CNPJUnidade")));
    EXPECT_TRUE(viagem.contains(QStringLiteral("ViagemPrioritaria")));
    EXPECT_EQ(Textos(env, "//sv:Viagem/sv:IdCliente/@xsi:nil"), QStringList{QStringLiteral("true")});
    EXPECT_EQ(Textos(env, "//sv:Viagem/sv:Valor"), QStringList{QStringLiteral("20.1")});
    EXPECT_EQ(Conta(env, "//sv:Viagem/sv:Entregas/sv:Entrega"), 2);
    EXPECT_EQ(Textos(env, "//sv:Entregas/sv:Entrega/sv:NotasFiscais/sv:NotaFiscal/sv:Itens/sv:Item/sv:Codigo"), QStringList{QStringLiteral("1020")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Get_Id(), 5521);
    EXPECT_EQ(r->Get_Mensagem(), QStringLiteral("Viagem importada"));
}

TEST_F(SiviraSoap, ACancellationSendsTheTripsKeysAndAFaultRaises)
{
    servico.Expect.action = QString::fromLatin1(kNsServico) + QStringLiteral("/CancelarViagem");
    servico.Answer.body = Envelope11(QByteArray("<CancelarViagemResponse xmlns=\"") + kNsServico +
                                     "\"><CancelarViagemResult><Id>0</Id><Mensagem>Cancelada</Mensagem></CancelarViagemResult></CancelarViagemResponse>");
    const TBox<Retorno2> r = Cliente()->CancelarViagem(QStringLiteral("frigo"), QStringLiteral("segredo"), 5521, QStringLiteral("1000"),
                                                      QStringLiteral("11444777000161"), QStringLiteral("07"));
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    EXPECT_EQ(Filhos(servico.LastBody(), "CancelarViagem"),
              (QStringList{QStringLiteral("Login"), QStringLiteral("Senha"), QStringLiteral("IdViagem"), QStringLiteral("Identificador"),
                           QStringLiteral("Cnpj"), QStringLiteral("Anomalia")}));
    EXPECT_EQ(Textos(servico.LastBody(), "//sv:CancelarViagem/sv:IdViagem"), QStringList{QStringLiteral("5521")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Get_Mensagem(), QStringLiteral("Cancelada"));

    servico.Answer.status = 500;
    servico.Answer.body = Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>Viagem inexistente</faultstring></s:Fault>");
    try {
        Cliente()->CancelarViagem(QStringLiteral("frigo"), QStringLiteral("segredo"), 1, QString(), QString(), QString());
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(QString(e.Message()).contains(QStringLiteral("Viagem inexistente"))) << e.what();
    }
}

}  // namespace

namespace {

// A service that never answers ends the call with an error once the reply time is up.
TEST_F(SiviraSoap, AServiceThatNeverAnswersRaises)
{
    servico.Expect.action = QString::fromLatin1(kNsServico) + QStringLiteral("/CancelarViagem");
    servico.Answer.neverAnswer = true;
    EXPECT_THROW(Cliente()->CancelarViagem(QStringLiteral("frigo"), QStringLiteral("segredo"), 1, QStringLiteral("1000"), QString(),
                                           QStringLiteral("07")),
                 Exception);
    EXPECT_EQ(servico.Requests().size(), 1);
}

}  // namespace
