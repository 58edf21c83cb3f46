// PamCard's freight-payment client as the service hears it: execute at a loopback HTTPS
// SOAP server, in the target namespace the installation's setting names, with no SOAP
// action, the request's pairs as items named "fields" and only what was assigned written; the
// reply's pairs read back, a fault raised, a server that never answers given up.
#include "services/integrations/U_WSTransacionalServico.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace U_WSTransacional;

const char kNsServico[] = "http://pamcard.example.invalid/webservice";
const char* const kNs[][2] = {
    {"s11", "http://schemas.xmlsoap.org/soap/envelope/"},
    {"pc", kNsServico},
};
QStringList Textos(const QByteArray& xml, const char* xpath) { return XPathTexts(xml, QByteArray(xpath), kNs, std::size(kNs)); }
int Conta(const QByteArray& xml, const char* xpath) { return XPathCount(xml, QByteArray(xpath), kNs, std::size(kNs)); }

class WSTransacionalSoap : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString e = TestCerts::MakeSelfSigned(dir.path(), "pam");
        ASSERT_TRUE(e.isEmpty()) << e.toStdString();
        ASSERT_TRUE(servico.ListenTls(dir.filePath(QStringLiteral("pam.crt")), dir.filePath(QStringLiteral("pam.key"))));
        qputenv("NORVA_INTEGRACOES_CAFILE", dir.filePath(QStringLiteral("pam.crt")).toUtf8());
        qputenv("NORVA_PAMCARD_NAMESPACE", kNsServico);
        servico.Expect.action = QString();
    }
    void TearDown() override
    {
        qunsetenv("NORVA_INTEGRACOES_CAFILE");
        qunsetenv("NORVA_PAMCARD_NAMESPACE");
    }
    std::shared_ptr<WSTransacional> Cliente()
    {
        auto rio = std::make_shared<THTTPRIO>();
        rio->HTTPWebNode.ReceiveTimeout = 1500;
        return ObtemWSTransacionalConfigurado(servico.Url(QStringLiteral("/WSTransacional")), rio);
    }
    static fieldTO Par(const QString& k, const QString& v)
    {
        fieldTO f;
        f.Set_key(k);
        f.Set_value(v);
        return f;
    }
    QTemporaryDir dir;
    SoapLoopback servico;
};

TEST_F(WSTransacionalSoap, ThePairsGoUnderTheContextAndThePairsOfTheReplyComeBack)
{
    servico.Answer.body = Envelope11(QByteArray("<ns2:executeResponse xmlns:ns2=\"") + kNsServico +
                                     "\"><return><fields><key>mensagem.codigo</key><value>0</value></fields>"
                                     "<fields><key>viagem.id</key><value>8812</value></fields></return></ns2:executeResponse>");
    requestTO pedido;
    pedido.Set_context(QStringLiteral("InsertFreightContract"));
    fieldTO semValor;
    semValor.Set_key(QStringLiteral("viagem.documento.qtde"));
    pedido.Set_fields(responseTO{Par(QStringLiteral("viagem.contratante.documento.numero"), QStringLiteral("11444777000161")), semValor});
    const responseTO r = Cliente()->execute(&pedido);
    ASSERT_TRUE(servico.Problems.isEmpty()) << servico.Problems.join('\n').toStdString();
    const QByteArray env = servico.LastBody();
    EXPECT_EQ(Conta(env, "/s11:Envelope/s11:Body/pc:execute/pc:arg0"), 1) << env.toStdString();
    EXPECT_EQ(Textos(env, "//pc:execute/pc:arg0/pc:context"), QStringList{QStringLiteral("InsertFreightContract")}) << env.toStdString();
    // The list goes as the member "fields", each pair an item named "fields".
    EXPECT_EQ(Conta(env, "//pc:execute/pc:arg0/pc:fields/pc:fields"), 2) << env.toStdString();
    EXPECT_EQ(Textos(env, "//pc:arg0/pc:fields/pc:fields/pc:key"),
              (QStringList{QStringLiteral("viagem.contratante.documento.numero"), QStringLiteral("viagem.documento.qtde")}));
    // A pair whose value was never assigned carries no value element.
    EXPECT_EQ(Conta(env, "//pc:arg0/pc:fields/pc:fields/pc:value"), 1) << env.toStdString();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].Get_key(), QStringLiteral("viagem.id"));
    EXPECT_EQ(r[1].Get_value(), QStringLiteral("8812"));
    // The returned list's items are registered as "fields".
    const auto* i = InvRegistry().Find(QStringLiteral("WSTransacional"));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Namespace, QString::fromLatin1(kNsServico));
    const TParamInfo* retorno = TInvokableClassRegistry::Param(*i, QStringLiteral("execute"), QStringLiteral("return"));
    ASSERT_NE(retorno, nullptr);
    EXPECT_EQ(retorno->ItemName, QStringLiteral("fields"));
}

TEST_F(WSTransacionalSoap, AFaultRaisesWithItsTextAndASilentServerIsGivenUp)
{
    servico.Answer.status = 500;
    servico.Answer.body = Envelope11("<s:Fault><faultcode>s:Server</faultcode><faultstring>Contexto desconhecido</faultstring></s:Fault>");
    requestTO pedido;
    pedido.Set_context(QStringLiteral("Nada"));
    try {
        Cliente()->execute(&pedido);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(QString(e.Message()).contains(QStringLiteral("Contexto desconhecido"))) << e.what();
    }
    servico.Answer = SoapAnswer{};
    servico.Answer.neverAnswer = true;
    EXPECT_THROW(Cliente()->execute(&pedido), Exception);
}

}  // namespace
