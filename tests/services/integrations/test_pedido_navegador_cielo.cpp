// The card acquirer's checkout as the order cancellation uses it: the refusals read from
// the order, the void of the whole or of the invoice's part, the link deletion recorded on
// the order, a resource that is not registered, and the reading of a reply's field.
#include "tests/support/Utf8.h"
#include "services/integrations/U_CieloCheckout.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include "platform/core/Format.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

class CheckoutCielo : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    QStringList chamadas;   // method, address and token of each call
    TCieloCheckout::TResposta resposta{200, QStringLiteral("{}")};

    void Pedido(const char* tipo, double integracao, const char* link, const char* numero, const char* cartao, double enviado,
                Variant titulos)
    {
        db->OnContaining(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))
            .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_PEDIDO", ftFloat), Col("ID_LINK", ftString, 40),
                      Col("ORDER_NUMBER_LINK", ftString, 40), Col("CARTAO_SITUACAO", ftString, 2), Col("TIPO", ftString, 2),
                      Col("TIPO_INTEGRACAO_API", ftFloat), Col("ID_INTEGRACAO_API", ftFloat), Col("VALOR_ENVIADO", ftFloat),
                      Col("VALOR_TITULOS", ftFloat)},
                     {{1001.0, 1001.0, QString::fromLatin1(link), QString::fromLatin1(numero), QString::fromLatin1(cartao),
                       QString::fromLatin1(tipo), integracao, 3.0, enviado, titulos}});
    }
    void Recurso(bool registrado)
    {
        const std::vector<Col> c{Col("ID_INTEGRACAO_RECURSO", ftFloat), Col("STORED_PROCEDURE", ftString, 60), Col("URL", ftString, 100),
                                 Col("TOKEN", ftString, 100)};
        // The API's token, valid for long: no renewal.
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"))
            .Returns({Col("ID_INTEGRACAO_API", ftFloat), Col("TOKEN", ftString, 100), Col("VALIDADE_TOKEN", ftDateTime)},
                     {{3.0, "tk-123", Variant(EncodeDate(2099, 1, 1))}});
        if (registrado)
            db->OnContaining(QStringLiteral("from norva_mat.integracao_recurso ir, norva_mat.integracao_api ia"))
                .Returns(c, {{8.0, "api/public/v1/products", "https://cielo.example/", "tk-123"}});
        else
            db->OnContaining(QStringLiteral("from norva_mat.integracao_recurso ir, norva_mat.integracao_api ia")).ReturnsNothing(c);
    }
    std::unique_ptr<TCieloCheckout> Checkout()
    {
        db->OnContaining(QStringLiteral("norva_mat.integracao_log")).Affects(0);
        db->OnContaining(QStringLiteral("update norva_mat.integracao_recurso")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_ven.pedido set")).Affects(1);
        db->OnContaining(QStringLiteral("insert into norva_ven.historico_transacao_cartao")).Affects(1);
        db->OnContaining(QStringLiteral("NORVA.PKG_RPL.")).Affects(0);
        auto c = std::make_unique<TCieloCheckout>();
        c->Transporte = [this](const QString& m, const QString& e, const QString& t, const QByteArray&) {
            chamadas << m + QLatin1Char(' ') + e + QLatin1Char(' ') + t;
            return resposta;
        };
        return c;
    }
};
} // namespace

TEST_F(CheckoutCielo, TheOrderAndItsKindAreCheckedBeforeAnyCall)
{
    struct Caso {
        const char* operacao;
        const char* tipo;
        double integracao;
        const char* link;
        const char* cartao;
        double enviado;
        Variant titulos;
        const char* recusa;
    };
    const Caso casos[] = {
        {"consulta", "CT", 0, "L1", "P", 10, Null, "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"consulta", "CT", 1, "", "P", 10, Null, "ID Link Checkout Cielo não localizado, Verifique."},
        {"exclui", "CT", 1, " ", "P", 10, Null, "ID Link Checkout Cielo não localizado, Verifique."},
        {"cancela", "CT", 1, "L1", "C", 10, Null, "A Transação já está cancelado no sistema Cielo, Verifique."},
        {"cancela", "CT", 1, "L1", "P", 10, 10.01,
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
    };
    Recurso(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        Pedido(c.tipo, c.integracao, c.link, "N1", c.cartao, c.enviado, c.titulos);
        auto k = Checkout();
        QString json;
        const QString op = QString::fromLatin1(c.operacao);
        const QString r = op == QLatin1String("consulta") ? k->ConsultarPagamentoIDLink(QStringLiteral("1001"), json)
                          : op == QLatin1String("exclui") ? k->ExcluirLinkPagamento(QStringLiteral("1001"), json)
                                                          : k->CancelarTransacao(QStringLiteral("1001"), json);
        EXPECT_EQ(r, S(c.recusa));
    }
    EXPECT_TRUE(chamadas.isEmpty());
    db->OnContaining(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e")).ReturnsNothing({Col("SEQUENCIAL_PEDIDO", ftFloat)});
    QString json;
    EXPECT_EQ(Checkout()->CancelarTransacao(QStringLiteral("abc"), json), S("Pedido não foi encontrado, Verifique."));
    EXPECT_EQ(db->FindLast(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 0.0);
}

TEST_F(CheckoutCielo, TheVoidIsWholeOrOfTheInvoicesPartAndIsRecorded)
{
    Recurso(true);
    resposta = {200, QStringLiteral(R"({"status":5})")};
    struct Caso {
        double enviado;
        Variant titulos;
        const char* caminho;
    };
    const Caso casos[] = {{150.0, 150.0, "N1/void"}, {150.0, Null, "N1/void"}, {150.0, 120.5, "N1/void?amount=12050"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        chamadas.clear();
        Pedido("CT", 1, "L1", "N1", "A", c.enviado, c.titulos);
        QString json;
        EXPECT_EQ(Checkout()->CancelarTransacao(QStringLiteral("1001"), json), QStringLiteral("OK"));
        EXPECT_EQ(chamadas, QStringList{QStringLiteral("PUT https://cielo.example/api/public/v1/products/") + QString::fromLatin1(c.caminho) +
                                        QStringLiteral(" tk-123")});
        const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 1001.0);
        EXPECT_NEAR(h->Param(QStringLiteral("VALOR")).ToDouble(), c.titulos.IsNull() ? c.enviado : c.titulos.ToDouble(), 1e-9);
        const ExecutedStatement* log = db->FindLast(QStringLiteral("set json_envio = :json_envio"));
        ASSERT_NE(log, nullptr);
        EXPECT_FALSE(log->Param(QStringLiteral("JSON_ENVIO")).ToString().contains(QStringLiteral("tk-123"))) << "the token stays out of the log";
    }
}

TEST_F(CheckoutCielo, AnAcquirerErrorIsTheResultAndNothingIsRecorded)
{
    Recurso(true);
    Pedido("CT", 1, "L1", "N1", "A", 100, Null);
    resposta = {404, QStringLiteral("{\"message\":\"Link not found\"}")};
    QString json;
    EXPECT_EQ(Checkout()->ExcluirLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("{\"message\":\"Link not found\"}"));
    EXPECT_EQ(json, QStringLiteral("{\"message\":\"Link not found\"}"));
    EXPECT_EQ(db->FindLast(QStringLiteral("update norva_ven.pedido set")), nullptr);
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_TRUE(chamadas[0].startsWith(QStringLiteral("DELETE https://cielo.example/api/public/v1/products/L1 ")));
    // A transport failure is a result too.
    auto k = Checkout();
    k->Transporte = [](const QString&, const QString&, const QString&, const QByteArray&) -> TCieloCheckout::TResposta {
        throw Exception(QStringLiteral("Socket Error # 10061"));
    };
    EXPECT_EQ(k->ExcluirLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("Socket Error # 10061"));
}

TEST_F(CheckoutCielo, TheDeletedLinkIsClearedOnTheOrderAndTheQueryKeepsTheOrderNumber)
{
    Recurso(true);
    Pedido("CT", 1, "L1", "", "P", 100, Null);
    QString json;
    EXPECT_EQ(Checkout()->ExcluirLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set"));
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("id_link = null"), Qt::CaseInsensitive)) << u->Normalized.toStdString();
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("cartao_situacao = 'c'"), Qt::CaseInsensitive));

    resposta = {200, QStringLiteral(R"({"orders":[{"orderNumber":"ON-77","payment":{"status":"Paid"}}]})")};
    db->ClearLog();
    chamadas.clear();
    EXPECT_EQ(Checkout()->ConsultarPagamentoIDLink(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("GET https://cielo.example/api/public/v1/products/L1/payments tk-123")});
    const ExecutedStatement* n = db->FindLast(QStringLiteral("set order_number_link"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Param(QStringLiteral("ORDER_NUMBER_LINK")).ToString(), QStringLiteral("ON-77"));
    EXPECT_EQ(n->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("A"));
    EXPECT_EQ(n->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QStringLiteral("A"));
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"))->Param(QStringLiteral("OPERACAO")).ToString(),
              QStringLiteral("P"));
    // Inside the database's replication mode, switched off again after the commit.
    const auto rpl = db->FindAll(QStringLiteral("NORVA.PKG_RPL."));
    ASSERT_EQ(rpl.size(), 2u);
    EXPECT_TRUE(rpl[0]->Normalized.contains(QStringLiteral("ENABLE_REPLICATION_MODE")));
    EXPECT_TRUE(rpl[1]->Normalized.contains(QStringLiteral("DISABLE_REPLICATION_MODE")));
}

// After the authorisation period a link the acquirer no longer knows (404, no body) is an
// expired payment: the order and its card state go to 'C' with a 'C' row of no value.
TEST_F(CheckoutCielo, ALinkUnknownAfterItsPeriodIsRecordedAsExpired)
{
    Recurso(true);
    Pedido("CT", 1, "L1", "", "P", 100, Null);
    resposta = {404, QString()};
    for (const double vigente : {0.0, 1.0}) {
        SCOPED_TRACE(vigente);
        db->ClearLog();
        db->OnContaining(QStringLiteral("END VIGENTE")).Returns({"VIGENTE"}, {{Variant(vigente)}});
        QString json;
        const QString r = Checkout()->ConsultarPagamentoIDLink(QStringLiteral("1001"), json);
        const ExecutedStatement* n = db->FindLast(QStringLiteral("set order_number_link"));
        if (vigente == 1.0) {
            EXPECT_EQ(r, QStringLiteral("Erro HTTP 404"));
            EXPECT_EQ(n, nullptr);
            continue;
        }
        EXPECT_EQ(r, QStringLiteral("OK"));
        EXPECT_TRUE(json.contains(QStringLiteral("EXPIRED")));
        const ExecutedStatement* log = db->FindLast(QStringLiteral("set json_envio = :json_envio"));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->Param(QStringLiteral("json_retorno")).ToString(), QString());
        EXPECT_EQ(log->Param(QStringLiteral("mensagem_retorno")).ToString(), TVantorelCheckoutConn::MensagemRespostaExpirada());
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("C"));
        EXPECT_EQ(n->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QStringLiteral("C"));
        const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("C"));
        EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), 4);
        EXPECT_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 0.0);
    }
}

TEST_F(CheckoutCielo, AResourceNotRegisteredIsNotCalled)
{
    Recurso(false);
    Pedido("CT", 1, "L1", "N1", "A", 100, Null);
    QString json;
    EXPECT_EQ(Checkout()->CancelarTransacao(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
}

TEST_F(CheckoutCielo, AReplysFieldIsFoundDepthFirstIgnoringCase)
{
    struct Caso {
        const char* json;
        const char* campo;
        const char* valor;
    };
    const Caso casos[] = {
        {R"({"orders":[{"orderNumber":"A1"},{"orderNumber":"A2"}]})", "orderNumber", "A1"},
        {R"({"payment":{"status":"Paid"},"status":"Outer"})", "STATUS", "Paid"},
        {R"({"id":7,"nested":{"id":8}})", "id", "7"},
        {R"({"list":[1,2],"x":"y"})", "x", "y"},
        {R"({"a":{"b":{"c":true}}})", "c", "true"},
        {R"([{"orderNumber":"A1"}])", "orderNumber", ""},   // not an object
        {"not json", "orderNumber", ""},
        {R"({"nome":"Açougue"})", "nome", "A?ougue"},
        {R"({"x":1})", "orderNumber", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TCieloCheckout::getCamposJsonString(S(c.json), QString::fromLatin1(c.campo)), S(c.valor)) << c.json;
}

// The capture after a send: whole when the amount sent is the invoice total, of the
// invoice's part when less was billed, refused (nothing asked) when the invoice is worth
// more than was sent or the order has no order-number link.
TEST_F(CheckoutCielo, TheCaptureIsWholeOrOfTheInvoicesPartAndRefusesAShortAmount)
{
    Recurso(true);
    struct Caso {
        const char* numero;
        double enviado;
        Variant titulos;
        const char* esperado;  // the path asked, or the refusal
    };
    const Caso casos[] = {
        {"N1", 150.0, 150.0, "N1/capture"},
        {"N1", 150.0, 120.5, "N1/capture?amount=12050"},
        {"N1", 150.0, 150.01, "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
        {"", 150.0, 150.0, "Order Number Link não gerado para o pedido, Verifique."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        chamadas.clear();
        Pedido("CT", 1, "L1", c.numero, "A", c.enviado, c.titulos);
        const QString r = Checkout()->CapturarTransacao(QStringLiteral("1001"));
        if (QString::fromUtf8(c.esperado).startsWith(QLatin1String("N1/"))) {
            EXPECT_EQ(r, QStringLiteral("OK"));
            EXPECT_EQ(chamadas, QStringList{QStringLiteral("PUT https://cielo.example/api/public/v1/products/") + QString::fromLatin1(c.esperado) +
                                            QStringLiteral(" tk-123")});
        } else {
            EXPECT_EQ(r, S(c.esperado));
            EXPECT_TRUE(chamadas.isEmpty());
        }
    }
}

// What the acquirer answers a capture decides what is recorded: a capture that did not go
// through says why and writes nothing; an accepted one sets the card state 'A' with a 'V'
// row; a void records 'C' whatever its status.
TEST_F(CheckoutCielo, TheCaptureAndTheVoidRecordWhatTheAcquirerAnswered)
{
    Recurso(true);
    struct Caso {
        bool captura;
        const char* resposta;
        const char* resultado;
        const char* cartao;   // the order's new card state; empty: nothing recorded
        const char* operacao;
    };
    const Caso casos[] = {
        {true, R"({"status":4})", "Erro ao capturar a transação: Transação expirada", "", ""},
        {true, R"({"status":6})", "Erro ao capturar a transação: Transação em processamento", "", ""},
        {true, R"({"status":8})", "Erro ao capturar a transação: Transação cancelada pelo cliente", "", ""},
        {true, R"({"status":2})", "OK", "A", "V"},
        {true, "", "Retorno da API vazio. Por favor verifique.", "", ""},
        {false, R"({"status":4})", "OK", "C", "C"},
        {true, R"({"status":0})", "OK", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        db->ClearLog();
        resposta = {200, QString::fromUtf8(c.resposta)};
        Pedido("CT", 1, "L1", "N1", "A", 150.0, 150.0);
        QString json;
        const QString r = c.captura ? Checkout()->CapturarTransacao(QStringLiteral("1001")) : Checkout()->CancelarTransacao(QStringLiteral("1001"), json);
        EXPECT_EQ(r, S(c.resultado));
        const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
        const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set cartao_situacao"));
        if (!*c.cartao) {
            EXPECT_EQ(h, nullptr);
            EXPECT_EQ(u, nullptr);
            continue;
        }
        ASSERT_NE(h, nullptr);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QString::fromLatin1(c.cartao));
        EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QString::fromLatin1(c.operacao));
        EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), QJsonDocument::fromJson(c.resposta).object().value("status").toInt());
        EXPECT_DOUBLE_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 150.0);
    }
}

TEST_F(CheckoutCielo, ThePaymentStatusTextsAreNumbered)
{
    const std::pair<const char*, int> casos[] = {{"Pending", 1}, {"PAGO", 2}, {"paid", 2}, {"Denied", 3}, {"EXPIRADO", 4}, {"Voided", 5},
                                                 {"anulado", 5}, {"Not Finished", 6}, {"NÃO FINALIZADO", 6}, {"Authorized", 7},
                                                 {"Chargeback", 8}, {"Refunded", 0}, {"", 0}};
    for (const auto& [texto, numero] : casos) EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento(S(texto)), numero) << texto;
}

// The payment by the checkout's order number: a paid one moves the order's card state
// (an empty one too) and leaves an 'F' row with the item's price, the brand and the code;
// a pending one records nothing.
TEST_F(CheckoutCielo, TheOrderNumbersPaymentIsRecordedByItsStatus)
{
    Recurso(true);
    Pedido("CT", 1, "L1", "N1", "", 150.0, Null);
    resposta = {200, QStringLiteral(R"({"cart":{"items":[{"unitPrice":15000}]},"payment":{"status":"Paid","brand":"Visa",)"
                                    R"("authorizationCode":"A77","createdDate":"2026-03-02T10:00:00","finishedDate":"2026-03-02T10:05:00"}})")};
    QString json, resultado;
    Checkout()->ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("1001"), json, resultado);
    EXPECT_EQ(resultado, QStringLiteral("OK"));
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("GET https://cielo.example/api/public/v1/products/N1 tk-123")});
    const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set cartao_situacao"));
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("CARTAO_SITUACAO IS NULL")));
    EXPECT_EQ(u->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QStringLiteral("A"));
    const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("F"));
    EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), 2);
    EXPECT_DOUBLE_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 150.0);
    EXPECT_EQ(h->Param(QStringLiteral("BANDEIRA")).ToString(), QStringLiteral("Visa"));
    EXPECT_EQ(h->Param(QStringLiteral("CODIGO_AUTORIZACAO")).ToString(), QStringLiteral("A77"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), h->Param(QStringLiteral("VIGENCIA_AUTORIZACAO")).ToDateTime()),
              QStringLiteral("2026-03-17 10:05"));

    db->ClearLog();
    resposta = {200, QStringLiteral(R"({"payment":{"status":"Pending"}})")};
    Checkout()->ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("1001"), json, resultado);
    EXPECT_EQ(resultado, QStringLiteral("OK"));
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
}
