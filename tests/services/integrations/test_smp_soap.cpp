// The SMP client as the service hears it: the envelopes of its calls at a loopback HTTPS
// SOAP server (action header, namespaces of the declaring types, element order, members
// left out until set, list item names) and its replies, faults and failures read back.
#include "services/ConfiancaServicos.h"
#include "services/integrations/U_SMP.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include "tests/services/integrations/SmpTlsTeste.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace U_SMP;

const char* const kNs[][2] = {
    {"s11", "http://schemas.xmlsoap.org/soap/envelope/"},
    {"S", "http://tempuri.org/"},
    {"M", "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo"},
    {"C", "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada"},
    {"P", "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
};
QStringList Textos(const QByteArray& xml, const char* xpath) { return XPathTexts(xml, QByteArray(xpath), kNs, std::size(kNs)); }
int Conta(const QByteArray& xml, const char* xpath) { return XPathCount(xml, QByteArray(xpath), kNs, std::size(kNs)); }
// The local names of the children of the n-th element (from 1) named `nome`, in order.
QStringList Filhos(const QByteArray& xml, const char* nome, int n = 1)
{
    QXmlStreamReader r(xml);
    QStringList filhos;
    int profundidade = 0, alvo = -1, achados = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++profundidade;
            if (alvo < 0 && r.name() == QLatin1String(nome) && ++achados == n) alvo = profundidade;
            else if (alvo > 0 && profundidade == alvo + 1) filhos << r.name().toString();
        } else if (r.isEndElement()) {
            if (profundidade == alvo) return filhos;
            --profundidade;
        }
    }
    return filhos;
}

class SmpSoap : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OuveSmpComCertificadoConfiavel(dir, servico));
    }
    void TearDown() override { qunsetenv("NORVA_INTEGRACOES_CAFILE"); }
    std::shared_ptr<ISMP> Cliente()
    {
        auto rio = std::make_shared<THTTPRIO>();
        AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
        rio->HTTPWebNode.ReceiveTimeout = 1500;
        return ObtemISMP(false, servico.Url(QStringLiteral("/ApisulLog.Integracao.SMP.svc")), rio);
    }
    void Responde(const char* operacao, const QByteArray& resultado)
    {
        servico.Answer.body = Envelope11(QByteArray("<") + operacao + "Response xmlns=\"http://tempuri.org/\">" + resultado + "</" + operacao +
                                         "Response>");
    }
    QTemporaryDir dir;
    SoapLoopback servico;
};

TEST_F(SmpSoap, ARequestCarriesOnlyTheMembersSetInTheirOrder)
{
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InsereSMP");
    Responde("InsereSMP", "<InsereSMPResult/>");
    SMPModeloIntegracao2 smp;
    smp.Set_Observacao(QStringLiteral("Carga resfriada"));
    smp.Set_DataInicioViagem(TXSDateTime::FromXSText(QStringLiteral("2026-12-19T09:15:00.000-03:00")));
    Cliente()->InsereSMP(42, &smp);
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    const QByteArray env = servico.LastBody();
    EXPECT_EQ(Textos(env, "/s11:Envelope/s11:Body/S:InsereSMP/S:token"), QStringList{QStringLiteral("42")});
    EXPECT_EQ(Filhos(env, "smp"), (QStringList{QStringLiteral("DataInicioViagem"), QStringLiteral("Observacao")}));
    EXPECT_EQ(Textos(env, "//S:smp/M:DataInicioViagem"), QStringList{QStringLiteral("2026-12-19T09:15:00.000-03:00")});
    EXPECT_EQ(Textos(env, "//S:smp/M:Observacao"), QStringList{QStringLiteral("Carga resfriada")});
}

TEST_F(SmpSoap, ListsAreTheMembersElementWithOneElementPerItemOfItsXmlType)
{
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InsereSMP");
    Responde("InsereSMP", "<InsereSMPResult/>");
    SMPModeloIntegracao2 smp;
    ArrayOfSMPPontoModeloIntegracao pontos(2);
    pontos[0].Set_Identificador(QStringLiteral("1"));
    pontos[0].Set_IdTipoPontoSMP(1);
    pontos[1].Set_Identificador(QStringLiteral("101"));
    pontos[1].Set_IdTipoPontoSMP(2);
    ArrayOfSMPPontoCargaModeloIntegracao cargas(1);
    cargas[0].Set_Projeto(QStringLiteral("DEMAIS PERCURSOS"));
    cargas[0].Set_ValorCarga(TXSDecimal(QStringLiteral("1234.56")));
    pontos[1].Set_Cargas(cargas);
    smp.Set_Pontos(pontos);
    Cliente()->InsereSMP(1, &smp);
    const QByteArray env = servico.LastBody();
    EXPECT_EQ(Filhos(env, "smp"), QStringList{QStringLiteral("Pontos")});
    EXPECT_EQ(Conta(env, "//S:smp/M:Pontos/M:SMPPontoModeloIntegracao"), 2);
    EXPECT_EQ(Filhos(env, "SMPPontoModeloIntegracao", 1), (QStringList{QStringLiteral("IdTipoPontoSMP"), QStringLiteral("Identificador")}));
    EXPECT_EQ(Filhos(env, "SMPPontoModeloIntegracao", 2),
              (QStringList{QStringLiteral("Cargas"), QStringLiteral("IdTipoPontoSMP"), QStringLiteral("Identificador")}));
    EXPECT_EQ(Textos(env, "//M:Cargas/M:SMPPontoCargaModeloIntegracao/M:ValorCarga"), QStringList{QStringLiteral("1234.56")});
    EXPECT_EQ(Filhos(env, "SMPPontoCargaModeloIntegracao"), (QStringList{QStringLiteral("Projeto"), QStringLiteral("ValorCarga")}));
}

TEST_F(SmpSoap, TheReplyReadsTheBaseMembersInTheirNamespaceBeforeItsOwn)
{
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InsereSMP");
    Responde("InsereSMP",
             "<InsereSMPResult xmlns:b=\"http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno\" "
             "xmlns:r=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno\">"
             "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk>"
             "<b:MensagensAviso><b:RetornoMensagem><b:Codigo>7</b:Codigo><b:Mensagem>Rota sem pedágio</b:Mensagem></b:RetornoMensagem></b:MensagensAviso>"
             "<b:MensagensSucesso><b:RetornoMensagem><b:Codigo>1</b:Codigo><b:Mensagem>SMP gerada</b:Mensagem></b:RetornoMensagem></b:MensagensSucesso>"
             "<r:AnoSMP>2026</r:AnoSMP><r:IdSMP>99887766</r:IdSMP><r:NumeroSMP>123</r:NumeroSMP></InsereSMPResult>");
    SMPModeloIntegracao2 smp;
    const TBox<RetornoInsereSMP2> r = Cliente()->InsereSMP(1, &smp);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Get_TransacaoOk());
    EXPECT_EQ(r->Get_NumeroSMP(), 123);
    EXPECT_EQ(r->Get_AnoSMP(), 2026);
    EXPECT_EQ(r->Get_IdSMP(), 99887766);
    ASSERT_EQ(r->Get_MensagensSucesso().size(), 1u);
    EXPECT_EQ(r->Get_MensagensSucesso()[0].Get_Mensagem(), QStringLiteral("SMP gerada"));
    ASSERT_EQ(r->Get_MensagensAviso().size(), 1u);
    EXPECT_EQ(r->Get_MensagensAviso()[0].Get_Codigo(), 7);
    EXPECT_TRUE(r->Get_MensagensErro().empty());
}

TEST_F(SmpSoap, LookUpAndCancelSendTheirCallTypesInTheCallNamespace)
{
    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/CancelaSMP");
    Responde("CancelaSMP", "<CancelaSMPResult xmlns:b=\"http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno\" "
                           "xmlns:r=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno\">"
                           "<b:TransacaoOk>true</b:TransacaoOk><r:SMPCancelada>true</r:SMPCancelada></CancelaSMPResult>");
    CancelaSMPModeloIntegracao2 c;
    c.Set_NumeroSMP(123);
    c.Set_AnoSMP(2024);
    const TBox<RetornoCancelaSMP2> r = Cliente()->CancelaSMP(5, &c);
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    EXPECT_EQ(Filhos(servico.LastBody(), "cancelaSMPModeloIntegracao"), (QStringList{QStringLiteral("AnoSMP"), QStringLiteral("NumeroSMP")}));
    EXPECT_EQ(Textos(servico.LastBody(), "//S:cancelaSMPModeloIntegracao/C:NumeroSMP"), QStringList{QStringLiteral("123")});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Get_SMPCancelada());

    servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/InserePreSMP");
    Responde("InserePreSMP", "<InserePreSMPResult/>");
    PreSMPModeloIntegracao2 pre;
    pre.Set_NomeRota(QStringLiteral("Rota 1"));
    Cliente()->InserePreSMP(5, &pre);
    EXPECT_EQ(Textos(servico.LastBody(), "//S:preSMP/P:NomeRota"), QStringList{QStringLiteral("Rota 1")});
}

// A fault, an HTTP 500 without one, a reply that is not XML and a server that never
// answers each raise an error whose message the screen shows.
TEST_F(SmpSoap, FailuresRaise)
{
    struct Caso {
        const char* nome;
        int status;
        QByteArray corpo;
        bool semResposta;
        const char* trecho;
    };
    const Caso casos[] = {
        {"fault", 500,
         Envelope11("<s:Fault><faultcode>s:Client</faultcode><faultstring>Token inválido</faultstring></s:Fault>"), false, "Token inválido"},
        {"500", 500, "Service Unavailable", false, "500"},
        {"not XML", 200, "<html>erro", false, ""},
        {"never answers", 200, {}, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servico.Expect.action = QStringLiteral("http://tempuri.org/ISMP/BuscaSMP");
        servico.Answer.status = c.status;
        servico.Answer.body = c.corpo;
        servico.Answer.neverAnswer = c.semResposta;
        BuscaSMPModeloIntegracao2 b;
        b.Set_NumeroSMP(1);
        try {
            Cliente()->BuscaSMP(1, &b);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(QString(e.Message()).contains(QString::fromUtf8(c.trecho))) << e.what();
        }
    }
}

TEST_F(SmpSoap, AServerCertificateNobodyTrustsIsRefused)
{
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    Responde("BuscaSMP", "<BuscaSMPResult/>");
    BuscaSMPModeloIntegracao2 b;
    EXPECT_ANY_THROW(Cliente()->BuscaSMP(1, &b));
    EXPECT_TRUE(servico.Requests().isEmpty());
}

}  // namespace
