// The card checkout renews the API's bearer token at its "Token" resource (a loopback
// HTTPS server here) before a call once the token's validity has passed, and stores it.
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "tests/services/integrations/CheckoutCieloTeste.h"
#include <gtest/gtest.h>

namespace {

// Queries a payment while the registry holds an expired token, with one loopback server acting as
// both token issuer and acquirer. The fixture's token member plays the stored column: reads of the
// API row return its current value and the renewal's UPDATE overwrites it, so a later read sees
// the new token. The tests follow the order renew, store, call, and check that a failed renewal
// stops the operation.
class TokenCielo : public CheckoutCieloTeste<TokenCielo> {
protected:
    QString token = QStringLiteral("tk-velho");

    void SetUp() override
    {
        // Must come first: the answers scripted below replace the ones the base sets for the same
        // statements.
        CheckoutCieloTeste::SetUp();
        // The token the registry holds: the renewal's update stores a new one.
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API")).Do([this](const ExecutedStatement&) {
            // Built at each read rather than once, so the row carries whatever token holds by
            // then. The validity stays in 2020 even after a renewal.
            return ScriptAnswer::MakeRows({Col("ID_INTEGRACAO_API", ftFloat), Col("NOME", ftString, 40), Col("URL", ftString, 100),
                                           Col("USUARIO", ftString, 40), Col("SENHA", ftString, 40), Col("TOKEN", ftString, 100),
                                           Col("VALIDADE_TOKEN", ftDateTime)},
                                          {{3.0, "CieloCheckout", server.BaseUrl(), "cliente", "s3nha", token, Variant(EncodeDate(2020, 1, 1))}});
        });
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")).OnCall([this](const ExecutedStatement& st) {
            token = st.Param(QStringLiteral("TOKEN")).ToString();
        }).Affects(1);
        // Applies when the resource asked for is "Token"; other names still get the products path
        // scripted by the base.
        db->OnContaining(QStringLiteral("SELECT IR.STORED_PROCEDURE FROM NORVA_MAT.INTEGRACAO_API IA"))
            .WhenParam(QStringLiteral("nome_recurso"), Variant(QStringLiteral("Token")))
            .Returns({Col("STORED_PROCEDURE", ftString, 60)}, {{"oauth/token"}});
        server.Handler = [](const HttpTestRequest& r) {
            return RespostaJson(200, r.target == "/oauth/token" ? QByteArray(R"({"access_token":"tk-novo","token_type":"Bearer","expires_in":1200})")
                                                                : QByteArray(R"({"orders":[]})"))(r);
        };
    }
    QString Consulta()
    {
        QString json;
        return TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("1001"), json);
    }
};

TEST_F(TokenCielo, UmTokenVencidoERenovadoAntesDaChamada)
{
    // Noon of 2 March 2026, as half a day is added to the date; well past the row's validity.
    ScopedClock relogio(std::make_shared<FakeClock>(TDateTime(EncodeDate(2026, 3, 2).value + 0.5)));
    EXPECT_EQ(Consulta(), QStringLiteral("OK"));
    ASSERT_EQ(server.Requests.size(), 2);
    EXPECT_EQ(server.Requests[0].method, QByteArray("POST"));
    EXPECT_EQ(server.Requests[0].target, QByteArray("/oauth/token"));
    EXPECT_EQ(server.Requests[0].Header("Authorization"), QByteArray("Basic ") + QByteArray("cliente:s3nha").toBase64());
    // Chamadas cuts the seven characters of "Bearer " from the header, leaving the token itself.
    // Seeing tk-novo proves that the call used the renewed one.
    EXPECT_EQ(Chamadas().at(1), QStringLiteral("GET /api/public/v1/products/L1/payments tk-novo"));
    const ExecutedStatement* grava = db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API"));
    ASSERT_NE(grava, nullptr);
    EXPECT_TRUE(grava->OwnSession) << "stored on the operation's connection";
    EXPECT_EQ(grava->Param(QStringLiteral("TOKEN")).ToString(), QStringLiteral("tk-novo"));
    // The validity is now plus expires_in, turned from seconds into days: 1200 / 86400 is about
    // 0.0139, so noon becomes 12:20. The tolerance of 1e-6 day is just under a tenth of a second.
    EXPECT_NEAR(grava->Param(QStringLiteral("VALIDADE_TOKEN")).ToDateTime().value, EncodeDate(2026, 3, 2).value + 0.5 + 1200.0 / 86400.0, 1e-6);
    // The token request has no resource name: only the operation's call is logged.
    const auto logs = db->FindAll(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_LOG"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->Param(QStringLiteral("identificador")).ToString(), QStringLiteral("CONSULTA"));
}

TEST_F(TokenCielo, SemORecursoTokenTodaOperacaoFalha)
{
    // Overrides the "Token" answer alone, so the operation's own resource is still registered and
    // the failure comes from the renewal.
    db->OnContaining(QStringLiteral("SELECT IR.STORED_PROCEDURE FROM NORVA_MAT.INTEGRACAO_API IA"))
        .WhenParam(QStringLiteral("nome_recurso"), Variant(QStringLiteral("Token")))
        .ReturnsNothing({Col("STORED_PROCEDURE", ftString, 60)});
    EXPECT_EQ(Consulta(), QStringLiteral("Falha ao gerar novo token."));
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")), nullptr);
}

TEST_F(TokenCielo, UmaRenovacaoRecusadaFalhaSemGravar)
{
    // Replaces the handler for every path, so a payment query sent after the refusal would show up
    // as a second request.
    server.Handler = RespostaJson(401, R"({"error":"invalid_client"})");
    EXPECT_EQ(Consulta(), QStringLiteral("Falha ao gerar novo token."));
    EXPECT_EQ(server.Requests.size(), 1) << "the operation itself is not sent";
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")), nullptr);
}

} // namespace
