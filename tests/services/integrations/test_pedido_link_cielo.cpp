// The checkout's payment-link creation on the scripted database: the request it posts for
// the order (product, value in cents, weight in grams, free shipping, soft descriptor), the
// link it keeps on the order, an acquirer's refusal kept off the order, and a resource
// that is not registered left uncalled.
#include "tests/support/Utf8.h"
#include "services/integrations/U_CieloCheckout.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

struct ChamadaLinkCielo {
    QString metodo, endereco, token;
    QByteArray corpo;
};

class LinkPagamentoCielo : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    std::vector<ChamadaLinkCielo> chamadas;
    TCieloCheckout::TResposta resposta{201, QString::fromUtf8(R"J({"id":"a1b2-c3","name":"Pedido (1001)",)J"
                                                              R"J("shortUrl":"https://cielo.example/s/XyZ","links":[{"id":"x","href":"y"}]})J")};

    // Order 1001 of the checkout's charging kind, with the link given.
    void Pedido(const char* link)
    {
        db->OnContaining(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))
            .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_PEDIDO", ftString, 20), Col("ID_LINK", ftString, 40),
                      Col("ORDER_NUMBER_LINK", ftString, 40), Col("CARTAO_SITUACAO", ftString, 2), Col("TIPO", ftString, 2),
                      Col("TIPO_INTEGRACAO_API", ftFloat), Col("ID_INTEGRACAO_API", ftFloat), Col("VALOR_ENVIADO", ftFloat),
                      Col("VALOR_TITULOS", ftFloat)},
                     {{1001.0, "1001", QString::fromLatin1(link), "", "", "CT", 1.0, 3.0, 0.0, Null}});
    }
    void SetUp() override
    {
        Pedido("");
        db->OnContaining(QStringLiteral("nome_cliente from norva_ven.item_pedido i"))
            .Returns({"VALOR_TOTAL", "PESO", Col("NOME_CLIENTE", ftString, 60)}, {{1234.565, 12.5, "Mercado Central"}});
        db->OnContaining(QStringLiteral("norva_mat.integracao_log")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_mat.integracao_recurso")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_ven.pedido set id_link")).Affects(1);
        db->OnContaining(QStringLiteral("insert into norva_ven.historico_transacao_cartao")).Affects(1);
        db->OnContaining(QStringLiteral("NORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO")).Affects(0);
        db->OnContaining(QStringLiteral("NORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO")).Affects(0);
    }
    void Recurso(bool registrado, const QString& url = QStringLiteral("https://cielo.example/"), const QString& token = QStringLiteral("tk-123"))
    {
        const std::vector<Col> c{Col("ID_INTEGRACAO_RECURSO", ftFloat), Col("STORED_PROCEDURE", ftString, 60), Col("URL", ftString, 100),
                                 Col("TOKEN", ftString, 100), Col("NOME", ftString, 100)};
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"))
            .Returns({Col("ID_INTEGRACAO_API", ftFloat), Col("TOKEN", ftString, 100), Col("VALIDADE_TOKEN", ftDateTime)},
                     {{3.0, token, Variant(EncodeDate(2099, 1, 1))}});
        if (registrado)
            db->OnContaining(QStringLiteral("from norva_mat.integracao_recurso ir, norva_mat.integracao_api ia"))
                .Returns(c, {{8.0, "api/public/v1/products", url, token, "Frigorífico Norva Ltda"}});
        else
            db->OnContaining(QStringLiteral("from norva_mat.integracao_recurso ir, norva_mat.integracao_api ia")).ReturnsNothing(c);
    }
    QString Cria()
    {
        TCieloCheckout c;
        c.Transporte = [this](const QString& m, const QString& e, const QString& t, const QByteArray& corpo) {
            chamadas.push_back({m, e, t, corpo});
            return resposta;
        };
        QString json;
        const QString r = c.CriarLinkPagamento(QStringLiteral("1001"), json);
        if (r == QStringLiteral("OK") && !chamadas.empty()) EXPECT_EQ(json, resposta.corpo);
        return r;
    }
};
} // namespace

TEST_F(LinkPagamentoCielo, TheLinkRequestCarriesTheOrderAndTheReplysLinkIsKeptOnTheOrder)
{
    Recurso(true);
    ASSERT_EQ(Cria(), QStringLiteral("OK"));
    ASSERT_EQ(chamadas.size(), 1u);
    const ChamadaLinkCielo& c = chamadas.front();
    EXPECT_EQ(c.metodo, QStringLiteral("POST"));
    EXPECT_EQ(c.endereco, QStringLiteral("https://cielo.example/api/public/v1/products/"));
    EXPECT_EQ(c.token, QStringLiteral("tk-123"));
    const QJsonObject o = QJsonDocument::fromJson(c.corpo).object();
    EXPECT_EQ(o.value(QStringLiteral("type")).toString(), QStringLiteral("Asset"));
    EXPECT_EQ(o.value(QStringLiteral("name")).toString(), QStringLiteral("Pedido (1001)"));
    EXPECT_EQ(o.value(QStringLiteral("description")).toString(), QStringLiteral("Pedido (1001) - Mercado Central"));
    EXPECT_EQ(o.value(QStringLiteral("price")).toString(), QStringLiteral("123457")) << "cents";
    EXPECT_EQ(o.value(QStringLiteral("weight")).toDouble(), 12500) << "grams";
    EXPECT_EQ(o.value(QStringLiteral("shipping")).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("Free"));
    // At most 13 plain characters on the customer's card statement.
    EXPECT_EQ(o.value(QStringLiteral("softDescriptor")).toString(), QStringLiteral("Frigor?fico N"));
    const ExecutedStatement* link = db->Find(QStringLiteral("update norva_ven.pedido set id_link"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Param(QStringLiteral("ID_LINK")).ToString(), QStringLiteral("a1b2-c3"));
    EXPECT_EQ(link->Param(QStringLiteral("URL_LINK")).ToString(), QStringLiteral("https://cielo.example/s/XyZ"));
    EXPECT_EQ(link->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 1001);
    EXPECT_TRUE(link->Normalized.contains(QStringLiteral("SITUACAO = 'E', CARTAO_SITUACAO = 'P'")));
    EXPECT_EQ(o.value(QStringLiteral("showDescription")).toString(), QStringLiteral("true"));
    EXPECT_TRUE(c.corpo.startsWith(R"J({"type":"Asset","name":"Pedido (1001)","description":)J")) << c.corpo.toStdString();
    // An authorisation row with the link's address, and the customer's notification.
    const ExecutedStatement* h = db->Find(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("A"));
    EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), 1);
    EXPECT_EQ(h->Param(QStringLiteral("LINK_PREAUTORIZACAO")).ToString(), QStringLiteral("https://cielo.example/s/XyZ"));
    const ExecutedStatement* aviso = db->Find(QStringLiteral("INSERIR_NOTIFICACAO_LINK_PGTO"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->Param(QStringLiteral("p_sequencial_pedido")).ToDouble(), 1001.0);
    // The order's pre-authorised share was brought up to date first, in its own transaction.
    const ExecutedStatement* perc = db->Find(QStringLiteral("ATUALIZA_PERC_PRE_AUTORIZACAO"));
    ASSERT_NE(perc, nullptr);
    EXPECT_EQ(perc->Param(QStringLiteral("p_sequencial_pedido")).ToDouble(), 1001.0);
    EXPECT_TRUE(perc->Committed());
    EXPECT_LT(perc->Index, db->Find(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))->Index);
    // The call log keeps what was sent, not an empty body.
    const ExecutedStatement* log = db->Find(QStringLiteral("set json_envio = :json_envio"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->Param(QStringLiteral("JSON_ENVIO")).ToString().contains(QStringLiteral("Pedido (1001)")));
}

TEST_F(LinkPagamentoCielo, AnAcquirersRefusalIsTheResultAndNoLinkIsKept)
{
    Recurso(true);
    resposta = {400, QString::fromUtf8(R"([{"Code":"PRICE","Message":"Price must be greater than zero"}])")};
    EXPECT_EQ(Cria(), resposta.corpo);
    EXPECT_EQ(db->Find(QStringLiteral("update norva_ven.pedido set id_link")), nullptr);
}

TEST_F(LinkPagamentoCielo, AResourceNotRegisteredSendsNothing)
{
    Recurso(false);
    EXPECT_EQ(Cria(), QStringLiteral("OK"));
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(db->Find(QStringLiteral("update norva_ven.pedido set id_link")), nullptr);
}

// The token goes with every call: a plain "http" address off this machine is refused,
// naming the setting, and nothing is sent; without a token, or on this machine, it goes.
TEST_F(LinkPagamentoCielo, APlainHttpAddressWithATokenIsRefused)
{
    struct Caso {
        const char* url;
        const char* token;
        bool envia;
    };
    for (const Caso& caso : {Caso{"http://cielo.example/", "tk-123", false}, Caso{"HTTP://cielo.example/", "tk-123", false},
                             Caso{"http://cielo.example/", "", true}, Caso{"http://127.0.0.1:8080/", "tk-123", true},
                             Caso{"https://cielo.example/", "tk-123", true}}) {
        SCOPED_TRACE(caso.url + std::string(" ") + caso.token);
        chamadas.clear();
        Recurso(true, QString::fromLatin1(caso.url), QString::fromLatin1(caso.token));
        const QString r = Cria();
        if (caso.envia) {
            EXPECT_EQ(r, QStringLiteral("OK"));
            EXPECT_EQ(chamadas.size(), 1u);
        } else {
            EXPECT_TRUE(r.contains(QStringLiteral("somente por HTTPS"))) << r.toStdString();
            EXPECT_TRUE(r.contains(QStringLiteral("URL de NORVA_MAT.INTEGRACAO_API"))) << r.toStdString();
            EXPECT_TRUE(chamadas.empty());
        }
    }
}

// An update of the link goes to the link by its id, without showing the description, and
// keeps what the acquirer answered; an order without a link is refused before any call.
TEST_F(LinkPagamentoCielo, TheLinkUpdateGoesToTheOrdersLink)
{
    Recurso(true);
    Pedido("a1b2-c3");
    TCieloCheckout c;
    c.Transporte = [this](const QString& m, const QString& e, const QString& t, const QByteArray& corpo) {
        chamadas.push_back({m, e, t, corpo});
        return resposta;
    };
    QString json;
    EXPECT_EQ(c.AtualizarLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_EQ(c.ConsultarLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].metodo, QStringLiteral("PUT"));
    EXPECT_EQ(chamadas[0].endereco, QStringLiteral("https://cielo.example/api/public/v1/products/a1b2-c3"));
    EXPECT_FALSE(QJsonDocument::fromJson(chamadas[0].corpo).object().contains(QStringLiteral("showDescription")));
    EXPECT_EQ(chamadas[1].metodo, QStringLiteral("GET"));
    EXPECT_EQ(db->FindAll(QStringLiteral("update norva_ven.pedido set id_link")).size(), 2u);
    EXPECT_EQ(db->FindAll(QStringLiteral("insert into norva_ven.historico_transacao_cartao")).size(), 2u);

    Pedido("");
    EXPECT_EQ(c.AtualizarLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
    EXPECT_EQ(chamadas.size(), 2u);
}
