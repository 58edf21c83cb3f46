// The checkout's payment-link creation against a loopback HTTPS acquirer: the link object
// it posts for the order (members in order, value in cents and weight in grams as texts,
// free shipping, the soft descriptor), the link it keeps on the order, an acquirer's
// refusal kept off the order, and a resource that is not registered left uncalled.
#include "tests/support/Utf8.h"
#include "services/integrations/U_Conexao.h"
#include "tests/services/integrations/CheckoutCieloTeste.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

const QByteArray kLinkCriado = R"J({"id":"a1b2-c3","name":"Pedido (4455)","shortUrl":"https://cielo.example/s/XyZ","price":123457,)J"
                               R"J("links":[{"id":"x","href":"y"}]})J";

class LinkPagamentoCielo : public CheckoutCieloTeste<LinkPagamentoCielo> {
protected:
    void SetUp() override
    {
        CheckoutCieloTeste::SetUp();
        Pedido("1", "", "", "", "0", "0");
        Responde(201, kLinkCriado);
    }
    QString Cria()
    {
        QString json;
        const QString r = TCieloCheckout().CriarLinkPagamento(QStringLiteral("1001"), json);
        if (r == QStringLiteral("OK") && !server.Requests.isEmpty()) EXPECT_EQ(json, QString::fromUtf8(kLinkCriado));
        return r;
    }
};
} // namespace

TEST_F(LinkPagamentoCielo, TheLinkRequestCarriesTheOrderAndTheReplysLinkIsKeptOnTheOrder)
{
    ASSERT_EQ(Cria(), QStringLiteral("OK"));
    ASSERT_EQ(Chamadas(), QStringList{QStringLiteral("POST /api/public/v1/products tk-123")});
    const QByteArray corpo = server.Requests.first().body;
    EXPECT_EQ(corpo, QByteArray(R"J({"Type":"Asset","name":"Pedido (4455)","description":"PICANHA BOVINA RESFR - 12,500(KG) - R$ 1.234,57|",)J"
                                R"J("showDescription":"true","price":"123457","weight":"12500","shipping":{"type":"Free"},)J"
                                R"J("SoftDescriptor":"Pedido4455"})J"));
    EXPECT_TRUE(server.Requests.first().Header("Content-Type").startsWith("application/json"));
    const ExecutedStatement* link = db->Find(QStringLiteral("update norva_ven.pedido set id_link"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->OwnSession && link->Committed());
    EXPECT_EQ(link->Param(QStringLiteral("ID_LINK")).ToString(), QStringLiteral("a1b2-c3"));
    EXPECT_EQ(link->Param(QStringLiteral("URL_LINK")).ToString(), QStringLiteral("https://cielo.example/s/XyZ"));
    EXPECT_EQ(link->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 1001);
    EXPECT_TRUE(link->Normalized.contains(QStringLiteral("SITUACAO = 'E', CARTAO_SITUACAO = 'P'")));
    // An authorisation row with the link's address and value, and the customer's notification.
    const ExecutedStatement* h = db->Find(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Param(QStringLiteral("ID_HISTORICO_TRANSACAO_CARTAO")).ToDouble(), 500.0);
    EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("A"));
    EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), 1);
    EXPECT_DOUBLE_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 1234.57);
    EXPECT_EQ(h->Param(QStringLiteral("LINK_PREAUTORIZACAO")).ToString(), QStringLiteral("https://cielo.example/s/XyZ"));
    const ExecutedStatement* aviso = db->Find(QStringLiteral("INSERIR_NOTIFICACAO_LINK_PGTO"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->Param(QStringLiteral("p_sequencial_pedido")).ToDouble(), 1001.0);
    // The order's pre-authorised share was brought up to date first, and committed.
    const ExecutedStatement* perc = db->Find(QStringLiteral("ATUALIZA_PERC_PRE_AUTORIZACAO"));
    ASSERT_NE(perc, nullptr);
    EXPECT_EQ(perc->Param(QStringLiteral("p_sequencial_pedido")).ToDouble(), 1001.0);
    EXPECT_TRUE(perc->Committed());
    EXPECT_LT(perc->Index, db->Find(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))->Index);
    // The call log keeps what was sent.
    const ExecutedStatement* log = db->Find(QStringLiteral("SET JSON_ENVIO = :JSON_ENVIO"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Param(QStringLiteral("json_envio")).ToString(), QString::fromUtf8(corpo));
    EXPECT_EQ(db->Find(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"))->Param(QStringLiteral("identificador")).ToString(),
              QStringLiteral("INCLUSÃO"));
}

TEST_F(LinkPagamentoCielo, AnAcquirersRefusalIsTheResultAndNoLinkIsKept)
{
    const QByteArray recusa = R"([{"Code":"PRICE","Message":"Price must be greater than zero"}])";
    Responde(400, recusa);
    EXPECT_EQ(Cria(), RetornaJsonErro(QStringLiteral("Erro ao executar ") + QString::fromUtf8(recusa)));
    EXPECT_EQ(db->Find(QStringLiteral("update norva_ven.pedido set id_link")), nullptr);
    EXPECT_EQ(db->Find(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
}

TEST_F(LinkPagamentoCielo, AResourceNotRegisteredSendsNothing)
{
    Recurso(false);
    EXPECT_EQ(Cria(), S("Retorno da API vazio. Por favor verifique."));
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(db->Find(QStringLiteral("update norva_ven.pedido set id_link")), nullptr);
}

// An update of the link goes to the link by its id, without showing the description, and
// keeps what the acquirer answered; an order without a link is refused before any call.
TEST_F(LinkPagamentoCielo, TheLinkUpdateGoesToTheOrdersLink)
{
    Pedido("1", "a1b2-c3", "", "P", "0", "0");
    Responde(200, kLinkCriado);
    QString json;
    TCieloCheckout c;
    EXPECT_EQ(c.AtualizarLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_EQ(c.ConsultarLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_EQ(Chamadas(), (QStringList{QStringLiteral("PUT /api/public/v1/products/a1b2-c3 tk-123"),
                                       QStringLiteral("GET /api/public/v1/products/a1b2-c3 tk-123")}));
    EXPECT_FALSE(QJsonDocument::fromJson(server.Requests[0].body).object().contains(QStringLiteral("showDescription")));
    EXPECT_TRUE(server.Requests[1].body.isEmpty());
    EXPECT_EQ(db->FindAll(QStringLiteral("update norva_ven.pedido set id_link")).size(), 2u);
    EXPECT_EQ(db->FindAll(QStringLiteral("insert into norva_ven.historico_transacao_cartao")).size(), 2u);
    EXPECT_EQ(db->Find(QStringLiteral("ATUALIZA_PERC_PRE_AUTORIZACAO")), nullptr) << "only a creation brings the share up to date";

    Pedido("1", "", "", "P", "0", "0");
    EXPECT_EQ(c.AtualizarLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
    EXPECT_EQ(server.Requests.size(), 2);
}
