// The card acquirer's checkout as the order cancellation uses it: the refusals read from
// the order, the void of the whole or of the invoice's part, the link deletion recorded on
// the order, a resource that is not registered, and the reading of a reply's field.
#include "tests/support/Utf8.h"
#include "services/integrations/U_CieloCheckout.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "platform/ui/testing/GTest.h"
#include "tests/services/integrations/CheckoutCieloTeste.h"
#include "services/integrations/U_Conexao.h"
#include "platform/core/Format.h"
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture object for each TEST_F, so scripted replies and logs do not pass from
// one test to the next. Within a test they pile up, which is why the loops below clear
// server.Requests or the statement log before they check again. The fixture names itself as the
// base's template argument, and the scripting helpers (Pedido, Responde, Recurso, Chamadas) come
// from that base.
class CheckoutCielo : public CheckoutCieloTeste<CheckoutCielo> {
protected:
    // Builds the expected text with RetornaJsonErro itself, so these tests pin the message inside
    // the error object and not how the object is laid out.
    QString Erro(const QString& mensagem) { return RetornaJsonErro(mensagem); }
};
} // namespace

TEST_F(CheckoutCielo, TheOrderAndItsKindAreCheckedBeforeAnyCall)
{
    // The fields from integracao to nota feed Pedido in the order it takes them, with the order
    // number fixed at "N1" in between. The two amounts are texts in cents.
    struct Caso {
        const char* operacao;
        const char* integracao;
        const char* link;
        const char* cartao;
        const char* enviado;
        const char* nota;
        const char* recusa;
    };
    // The rows differ in the one field that should trigger the refusal, so a failure points at a
    // single check. A link of one blank counts as missing, just like an empty one, and the last
    // row sits on the boundary: an invoice of 1001 against 1000 sent is refused for a single cent.
    const Caso casos[] = {
        {"consulta", "0", "L1", "P", "1000", "1000", "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"consulta", "1", "", "P", "1000", "1000", "ID Link Checkout Cielo não localizado, Verifique."},
        {"exclui", "1", " ", "P", "1000", "1000", "ID Link Checkout Cielo não localizado, Verifique."},
        {"cancela", "1", "L1", "C", "1000", "1000", "A Transação já está cancelado no sistema Cielo, Verifique."},
        {"cancela", "1", "L1", "P", "1000", "1001",
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        Pedido(c.integracao, c.link, "N1", c.cartao, c.enviado, c.nota);
        TCieloCheckout k;
        QString json;
        const QString op = QString::fromLatin1(c.operacao);
        const QString r = op == QLatin1String("consulta") ? k.ConsultarPagamentoIDLink(QStringLiteral("1001"), json)
                          : op == QLatin1String("exclui") ? k.ExcluirLinkPagamento(QStringLiteral("1001"), json)
                                                          : k.CancelarTransacao(QStringLiteral("1001"), json);
        EXPECT_EQ(r, S(c.recusa));
    }
    // Requests is not cleared in the loop, so this one check covers all five refusals: none of
    // them reached the acquirer.
    EXPECT_TRUE(server.Requests.isEmpty());
    // The order query is now answered with a column but no rows, so the refusal below comes from
    // the missing order and not from one of its fields.
    db->OnContaining(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e")).ReturnsNothing({Col("SEQUENCIAL_PEDIDO", ftFloat)});
    QString json;
    EXPECT_EQ(TCieloCheckout().CancelarTransacao(QStringLiteral("abc"), json), S("Pedido não foi encontrado, Verifique."));
    // The text "abc" is not a number, yet it raises no error: it reaches the query as 0, which
    // finds no order and ends in the ordinary refusal.
    EXPECT_EQ(db->FindLast(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 0.0);
    EXPECT_TRUE(db->FindLast(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))->OwnSession)
        << "the order is read on the checkout connection's own connection";
}

TEST_F(CheckoutCielo, TheVoidIsWholeOrOfTheInvoicesPartAndIsRecorded)
{
    // One scripted reply serves both cases, because the void's path and amount are worked out from
    // the order and not from the answer.
    Responde(200, R"({"status":5})");
    struct Caso {
        const char* nota;
        const char* caminho;
        double valor;
    };
    // The amount sent is 15000 in both cases. An invoice of 15000 equals it, so the path has no
    // amount and the row keeps 150.0; an invoice of 12050 is less, so the path ends in
    // ?amount=12050 and the row keeps 12050 / 100 = 120.5.
    const Caso casos[] = {{"15000", "N1/void", 150.0}, {"12050", "N1/void?amount=12050", 120.5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        // Chamadas is compared with a list of exactly one call, so the first case's request has to
        // go before the second runs.
        server.Requests.clear();
        Pedido("1", "L1", "N1", "A", "15000", c.nota);
        QString json;
        EXPECT_EQ(TCieloCheckout().CancelarTransacao(QStringLiteral("1001"), json), QStringLiteral("OK"));
        EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("PUT /api/public/v1/products/") + QString::fromLatin1(c.caminho) + QStringLiteral(" tk-123")});
        // The statement log is not cleared between the cases, so FindLast is needed to reach the
        // current row. If the second void wrote nothing, the first row would be found instead and
        // its 150.0 would fail the check against 120.5.
        const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->OwnSession && h->Committed());
        EXPECT_EQ(h->Param(QStringLiteral("SEQUENCIAL_PEDIDO")).ToDouble(), 1001.0);
        EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("C"));
        EXPECT_NEAR(h->Param(QStringLiteral("VALOR")).ToDouble(), c.valor, 1e-9);
        const ExecutedStatement* log = db->FindLast(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
        ASSERT_NE(log, nullptr);
        // The void changes an existing payment and is logged as a change, under the order's number
        // as key, whereas the creation of a link is logged as "INCLUSÃO".
        EXPECT_EQ(log->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("ALTERAÇÃO"));
        EXPECT_EQ(log->Param(QStringLiteral("chave")).ToString(), QStringLiteral("1001"));
    }
}

// An error status is the error object with the acquirer's reply and records nothing; a
// refused connection is the error object with nothing after "Erro ao executar ".
TEST_F(CheckoutCielo, AnAcquirerErrorIsTheResultAndNothingIsRecorded)
{
    Pedido("1", "L1", "N1", "A", "10000", "10000");
    Responde(404, "{\"message\":\"Link not found\"}");
    QString json;
    EXPECT_EQ(TCieloCheckout().ExcluirLinkPagamento(QStringLiteral("1001"), json), Erro(QStringLiteral("Erro ao executar {\"message\":\"Link not found\"}")));
    // The out parameter carries the acquirer's raw reply even when the call fails, while the
    // return value wraps the same text in the error object.
    EXPECT_EQ(json, QStringLiteral("{\"message\":\"Link not found\"}"));
    EXPECT_EQ(db->FindLast(QStringLiteral("update norva_ven.pedido set")), nullptr);
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("DELETE /api/public/v1/products/L1 tk-123")});
    EXPECT_TRUE(server.Requests[0].body.isEmpty());

    // Nobody listening on the API's address.
    QString endereco;
    {
        // The server listens just long enough to be given an address. It is destroyed at the
        // closing brace, so the address must be copied out first, and the deletion below then
        // meets a refused connection. Moving the server out of this block would leave it listening
        // and break the case.
        HttpTestServer fechado;
        ASSERT_TRUE(OuveComCertificadoConfiavel(fechado));
        endereco = fechado.BaseUrl();
    }
    // Points the API's registration at the closed address. The token's validity lies far ahead, so
    // that the case is about the connection and not about an expired token.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"))
        .Returns({Col("ID_INTEGRACAO_API", ftFloat), Col("URL", ftString, 100), Col("TOKEN", ftString, 100), Col("VALIDADE_TOKEN", ftDateTime)},
                 {{3.0, endereco, "tk-123", Variant(EncodeDate(2099, 1, 1))}});
    EXPECT_EQ(TCieloCheckout().ExcluirLinkPagamento(QStringLiteral("1001"), json), Erro(QStringLiteral("Erro ao executar ")));
    // The log has not been cleared since the start of the test, so this holds for both failed
    // deletions.
    EXPECT_EQ(db->FindLast(QStringLiteral("update norva_ven.pedido set")), nullptr);
}

TEST_F(CheckoutCielo, TheDeletedLinkIsClearedOnTheOrderAndTheQueryKeepsTheOrderNumber)
{
    // The order has a link but no order number yet. The deletion goes by the link, and the query
    // further down is what brings the number in.
    Pedido("1", "L1", "", "P", "10000", "10000");
    QString json;
    EXPECT_EQ(TCieloCheckout().ExcluirLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set"));
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("id_link = null"), Qt::CaseInsensitive)) << u->Normalized.toStdString();
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("cartao_situacao = 'c'"), Qt::CaseInsensitive));
    const ExecutedStatement* d = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("C"));
    // 5 is the number that RetornaStatusPagamento gives to "Voided". A deleted link has no amount
    // and no authorisation period, so both are stored as null and not as zero.
    EXPECT_EQ(d->Param(QStringLiteral("STATUS")).ToInt(), 5);
    EXPECT_TRUE(d->Param(QStringLiteral("VALOR")).IsNull());
    EXPECT_TRUE(d->Param(QStringLiteral("VIGENCIA_AUTORIZACAO")).IsNull());

    Responde(200, R"({"orders":[{"orderNumber":"ON-77","payment":{"status":"Paid","price":10000}}]})");
    // Without this the deletion's history row and its calls would still be in the logs, and the
    // exact call list and the count of two replication statements below would no longer speak for
    // the query alone.
    db->ClearLog();
    server.Requests.clear();
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("GET /api/public/v1/products/L1/payments tk-123")});
    const ExecutedStatement* n = db->FindLast(QStringLiteral("set order_number_link"));
    ASSERT_NE(n, nullptr);
    // The number is taken from the first entry of "orders". It is the value that the void and the
    // capture put in their path, as in "N1/void", so keeping it here is what lets those calls name
    // the payment.
    EXPECT_EQ(n->Param(QStringLiteral("ORDER_NUMBER_LINK")).ToString(), QStringLiteral("ON-77"));
    EXPECT_EQ(n->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("A"));
    EXPECT_EQ(n->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QStringLiteral("A"));
    const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("P"));
    // The reply's price is in cents and the row keeps the currency unit: 10000 becomes 100.0.
    EXPECT_DOUBLE_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 100.0);
    // Inside the database's replication mode, switched off again after the commit.
    const auto rpl = db->FindAll(QStringLiteral("NORVA.PKG_RPL."));
    // This must be an ASSERT, because the next lines index both entries. Exactly two statements
    // also means that the mode is neither left on nor switched twice.
    ASSERT_EQ(rpl.size(), 2u);
    EXPECT_TRUE(rpl[0]->Normalized.contains(QStringLiteral("ENABLE_REPLICATION_MODE")));
    EXPECT_TRUE(rpl[1]->Normalized.contains(QStringLiteral("DISABLE_REPLICATION_MODE")));
}

// After the authorisation period a link the acquirer no longer knows (404, no body) is an
// expired payment: the order and its card state go to 'C' with a 'C' row of no value.
TEST_F(CheckoutCielo, ALinkUnknownAfterItsPeriodIsRecordedAsExpired)
{
    Pedido("1", "L1", "", "P", "10000", "10000");
    Responde(404, QByteArray());
    // Both passes get the same 404 without a body; the VIGENTE value from the database alone
    // decides whether it means an expired payment (0) or an error (1).
    for (const double vigente : {0.0, 1.0}) {
        SCOPED_TRACE(vigente);
        // The first pass records the expiry, so the log must be emptied for the second pass to
        // show that nothing is written while the period still runs.
        db->ClearLog();
        db->OnContaining(QStringLiteral("END VIGENTE")).Returns({"VIGENTE"}, {{Variant(vigente)}});
        QString json;
        const QString r = TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("1001"), json);
        const ExecutedStatement* n = db->FindLast(QStringLiteral("set order_number_link"));
        if (vigente == 1.0) {
            // The reply had no body, so nothing follows the prefix, and the result is the same
            // text as for a refused connection.
            EXPECT_EQ(r, Erro(QStringLiteral("Erro ao executar ")));
            EXPECT_EQ(n, nullptr);
            continue;
        }
        EXPECT_EQ(r, QStringLiteral("OK"));
        // The acquirer sent no body, so this text is made up on the caller's side to stand for the
        // expired payment. The integration log, checked next, still keeps the empty reply that was
        // really received.
        EXPECT_TRUE(json.contains(QStringLiteral("EXPIRED")));
        const ExecutedStatement* log = db->FindLast(QStringLiteral("SET JSON_ENVIO = :JSON_ENVIO"));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->Param(QStringLiteral("json_retorno")).ToString(), QString());
        EXPECT_EQ(log->Param(QStringLiteral("mensagem_retorno")).ToString(), QString());
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("C"));
        EXPECT_EQ(n->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QStringLiteral("C"));
        const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("C"));
        // 4 is the number that RetornaStatusPagamento gives to "EXPIRADO". The amount reads as
        // zero although the order was sent with 10000, since nothing was paid.
        EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), 4);
        EXPECT_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 0.0);
    }
}

// A resource the order's API does not register is not called: the recording meets no
// reply, and a deletion leaves the order's link standing.
TEST_F(CheckoutCielo, AResourceNotRegisteredIsNotCalled)
{
    // The invoice equals the amount sent and the card state is 'A', so the order passes the checks
    // made before a call and the result depends on the resource alone.
    Recurso(false);
    Pedido("1", "L1", "N1", "A", "10000", "10000");
    QString json;
    // A void needs the acquirer's status to record anything. With no call there is no reply, so it
    // ends in this message and leaves the order and its history untouched.
    EXPECT_EQ(TCieloCheckout().CancelarTransacao(QStringLiteral("1001"), json), S("Retorno da API vazio. Por favor verifique."));
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
    // Checked before the deletion runs, so the update found further down can only come from the
    // deletion.
    EXPECT_EQ(db->FindLast(QStringLiteral("update norva_ven.pedido set")), nullptr);
    // The deletion is recorded on the order without having been sent.
    EXPECT_EQ(TCieloCheckout().ExcluirLinkPagamento(QStringLiteral("1001"), json), QStringLiteral("OK"));
    EXPECT_TRUE(server.Requests.isEmpty());
    const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set"));
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("cartao_situacao = 'c'"), Qt::CaseInsensitive)) << u->Normalized.toStdString();
    const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("C"));
    // The integration log keeps calls that were made, so neither operation leaves a row in it.
    EXPECT_EQ(db->FindLast(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG")), nullptr);
}

TEST_F(CheckoutCielo, AReplysFieldIsFoundDepthFirstIgnoringCase)
{
    struct Caso {
        const char* json;
        const char* campo;
        const char* valor;
    };
    // The search enters a nested value before it moves on to the next member. In the first row it
    // goes into the array's first object and returns "A1" without reaching "A2"; in the second it
    // finds "Paid" inside payment before the outer status. Numbers and booleans come back as text,
    // and a field that is not found, or text that is not JSON, gives an empty string. The
    // "Açougue" row pins that a letter outside ASCII comes back as a question mark.
    const Caso casos[] = {
        {R"({"orders":[{"orderNumber":"A1"},{"orderNumber":"A2"}]})", "orderNumber", "A1"},
        {R"({"payment":{"status":"Paid"},"status":"Outer"})", "STATUS", "Paid"},
        {R"({"id":7,"nested":{"id":8}})", "id", "7"},
        {R"({"list":[1,2],"x":"y"})", "x", ""},   // an array that starts with no object ends the search
        {R"({"a":{"b":{"c":true}}})", "c", "true"},
        {R"([{"orderNumber":"A1"}])", "orderNumber", ""},   // not an object
        {"not json", "orderNumber", ""},
        {R"({"nome":"Açougue"})", "nome", "A?ougue"},
        {R"({"x":1})", "orderNumber", ""},
    };
    // There is no SCOPED_TRACE here, so the JSON is streamed into the message to show which row
    // failed.
    for (const Caso& c : casos)
        EXPECT_EQ(TCieloCheckout::getCamposJsonString(S(c.json), QString::fromLatin1(c.campo)), S(c.valor)) << c.json;
}

// The capture after a send: whole when the amount sent is the invoice total, of the
// invoice's part when less was billed, refused (nothing asked) when the invoice is worth
// more than was sent; an order without its order-number link is asked all the same.
TEST_F(CheckoutCielo, TheCaptureIsWholeOrOfTheInvoicesPartAndRefusesAShortAmount)
{
    Responde(200, R"({"status":2})");
    struct Caso {
        const char* numero;
        const char* nota;
        const char* esperado;  // the path asked, or the refusal
    };
    // 15000 is sent in all rows. An invoice of 15000 is captured whole, 12050 is captured with
    // that amount in the path, and 15001, one cent above, is refused.
    const Caso casos[] = {
        {"N1", "15000", "N1/capture"},
        {"N1", "12050", "N1/capture?amount=12050"},
        {"N1", "15001", "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
        {"", "15000", "/capture"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // The refused row expects an empty request list, which would fail on the calls of the rows
        // before it.
        server.Requests.clear();
        Pedido("1", "L1", c.numero, "A", "15000", c.nota);
        QString json;
        const QString r = TCieloCheckout().CapturarTransacao(QStringLiteral("1001"), json);
        // A row counts as a refusal by how its expected text begins. A new refusal with another
        // beginning would be taken for a path and compared with the calls, so this test has to
        // change along with such a row.
        if (!QString::fromUtf8(c.esperado).startsWith(QLatin1String("O Valor"))) {
            EXPECT_EQ(r, QStringLiteral("OK"));
            EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("PUT /api/public/v1/products/") + QString::fromLatin1(c.esperado) + QStringLiteral(" tk-123")});
        } else {
            EXPECT_EQ(r, S(c.esperado));
            EXPECT_TRUE(server.Requests.isEmpty());
        }
    }
}

// What the acquirer answers a capture decides what is recorded: a capture that did not go
// through says why and writes nothing; an accepted one sets the card state 'A' with a 'V'
// row; a void records 'C' whatever its status.
TEST_F(CheckoutCielo, TheCaptureAndTheVoidRecordWhatTheAcquirerAnswered)
{
    struct Caso {
        bool captura;
        const char* resposta;
        const char* resultado;
        const char* cartao;   // the order's new card state; empty: nothing recorded
        const char* operacao;
    };
    // The same status 4 appears twice on purpose: a capture reports it as an error and writes
    // nothing, while a void accepts it and records 'C'. Status 0 shows that "OK" does not imply a
    // record, since the capture succeeds and leaves no row.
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
        // The row with status 2 records a history line and an update, so without this the next
        // row, which expects none, would find them.
        db->ClearLog();
        Responde(200, QByteArray(c.resposta));
        // The invoice equals the amount sent, so captures and voids alike are whole and the
        // recorded value below is 15000 / 100 = 150.0.
        Pedido("1", "L1", "N1", "A", "15000", "15000");
        QString json;
        const QString r = c.captura ? TCieloCheckout().CapturarTransacao(QStringLiteral("1001"), json) : TCieloCheckout().CancelarTransacao(QStringLiteral("1001"), json);
        EXPECT_EQ(r, S(c.resultado));
        const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
        const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set cartao_situacao"));
        // An empty cartao means that neither the history row nor the order's card state may be
        // written. The two go together, so both are checked.
        if (!*c.cartao) {
            EXPECT_EQ(h, nullptr);
            EXPECT_EQ(u, nullptr);
            continue;
        }
        ASSERT_NE(h, nullptr);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QString::fromLatin1(c.cartao));
        EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QString::fromLatin1(c.operacao));
        // The expected status is read back from the scripted reply, so the row must hold the
        // acquirer's own number: 2 for the capture and 4 for the void, not a fixed code for each
        // operation.
        EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), QJsonDocument::fromJson(c.resposta).object().value("status").toInt());
        EXPECT_DOUBLE_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 150.0);
    }
}

TEST_F(CheckoutCielo, ThePaymentStatusTextsAreNumbered)
{
    // English and Portuguese texts share one numbering and letter case does not matter: "PAGO" and
    // "paid" both give 2. A text without a number of its own gives 0, and "Refunded" is treated
    // like the empty text. The history rows of the payment queries store these numbers as STATUS.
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
    // The order starts with an empty card state, and its number "N1", not its link "L1", is what
    // the query puts in the path.
    Pedido("1", "L1", "N1", "", "15000", "15000");
    // The amount comes from the cart item's unitPrice, as the payment object carries none: 15000
    // cents are recorded as 150.0. The created and finished times differ by five minutes, so the
    // validity check below can tell which one was used.
    Responde(200, R"({"cart":{"items":[{"unitPrice":15000}]},"payment":{"status":"Paid","brand":"Visa",)"
                  R"("authorizationCode":"A77","createdDate":"2026-03-02T10:00:00","finishedDate":"2026-03-02T10:05:00"}})");
    QString json, resultado;
    resultado = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("1001"), json);
    EXPECT_EQ(resultado, QStringLiteral("OK"));
    EXPECT_EQ(Chamadas(), QStringList{QStringLiteral("GET /api/public/v1/products/N1 tk-123")});
    const ExecutedStatement* u = db->FindLast(QStringLiteral("update norva_ven.pedido set cartao_situacao"));
    ASSERT_NE(u, nullptr);
    // Only a card state that differs moves: an empty one does not compare.
    EXPECT_FALSE(u->Normalized.contains(QStringLiteral("IS NULL"), Qt::CaseInsensitive)) << u->Normalized.toStdString();
    EXPECT_TRUE(u->Normalized.contains(QStringLiteral("CARTAO_SITUACAO <> :CARTAO_SITUACAO"), Qt::CaseInsensitive));
    EXPECT_EQ(u->Param(QStringLiteral("CARTAO_SITUACAO")).ToString(), QStringLiteral("A"));
    const ExecutedStatement* h = db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Param(QStringLiteral("OPERACAO")).ToString(), QStringLiteral("F"));
    EXPECT_EQ(h->Param(QStringLiteral("STATUS")).ToInt(), 2);
    EXPECT_DOUBLE_EQ(h->Param(QStringLiteral("VALOR")).ToDouble(), 150.0);
    EXPECT_EQ(h->Param(QStringLiteral("BANDEIRA")).ToString(), QStringLiteral("Visa"));
    EXPECT_EQ(h->Param(QStringLiteral("CODIGO_AUTORIZACAO")).ToString(), QStringLiteral("A77"));
    // The validity is the finished time plus 15 days: 2 March 10:05 becomes 17 March 10:05.
    // Counting from the created time would give 10:00. In this format "nn" stands for minutes,
    // because "mm" is the month.
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), h->Param(QStringLiteral("VIGENCIA_AUTORIZACAO")).ToDateTime()),
              QStringLiteral("2026-03-17 10:05"));

    // The paid row from above has to go, or the check that a pending payment leaves no history
    // would find it.
    db->ClearLog();
    Responde(200, R"({"payment":{"status":"Pending"}})");
    resultado = TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("1001"), json);
    // A pending payment is not an error: the query itself succeeded, so the result is "OK" even
    // though nothing is recorded.
    EXPECT_EQ(resultado, QStringLiteral("OK"));
    EXPECT_EQ(db->FindLast(QStringLiteral("insert into norva_ven.historico_transacao_cartao")), nullptr);
}
