// The card checkout renews the API's bearer token at its "Token" resource (a loopback
// HTTPS server here) before a call once the token's validity has passed, and stores it.
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "services/integrations/U_CieloCheckout.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>

namespace {

class TokenCielo : public SuiteApiHttps<TokenCielo> {
protected:
    ScopedScriptedDatabase db;
    ScopedDataModuleLibrary modulo{db};
    HttpTestServer server;
    QStringList tokens;  // the token each acquirer call carried

    void SetUp() override
    {
        ASSERT_TRUE(ok);
        ASSERT_TRUE(OuveComCertificadoConfiavel(server));
        server.Handler = RespostaJson(200, R"({"access_token":"tk-novo","token_type":"Bearer","expires_in":1200})");
        db->OnContaining(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))
            .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("NUMERO_PEDIDO", ftFloat), Col("ID_LINK", ftString, 40),
                      Col("ORDER_NUMBER_LINK", ftString, 40), Col("CARTAO_SITUACAO", ftString, 2), Col("TIPO", ftString, 2),
                      Col("TIPO_INTEGRACAO_API", ftFloat), Col("ID_INTEGRACAO_API", ftFloat), Col("VALOR_ENVIADO", ftFloat),
                      Col("VALOR_TITULOS", ftFloat)},
                     {{1001.0, 1001.0, "L1", "", "P", "CT", 1.0, 3.0, 100.0, Null}});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"))
            .Returns({Col("ID_INTEGRACAO_API", ftFloat), Col("NOME", ftString, 40), Col("URL", ftString, 100), Col("USUARIO", ftString, 40),
                      Col("SENHA", ftString, 40), Col("TOKEN", ftString, 100), Col("VALIDADE_TOKEN", ftDateTime)},
                     {{3.0, "CieloCheckout", server.BaseUrl(), "cliente", "s3nha", "tk-velho", Variant(EncodeDate(2020, 1, 1))}});
        db->OnContaining(QStringLiteral("from norva_mat.integracao_recurso ir, norva_mat.integracao_api ia"))
            .Returns({Col("ID_INTEGRACAO_RECURSO", ftFloat), Col("STORED_PROCEDURE", ftString, 60), Col("URL", ftString, 100),
                      Col("TOKEN", ftString, 100), Col("NOME", ftString, 40)},
                     {{8.0, "api/public/v1/products", "https://cielo.example/", "tk-velho", "CieloCheckout"}});
        db->OnContaining(QStringLiteral("SELECT IR.STORED_PROCEDURE FROM NORVA_MAT.INTEGRACAO_API IA"))
            .Returns({Col("STORED_PROCEDURE", ftString, 60)}, {{"oauth/token"}});
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)")).Returns({"ID_INTEGRACAO_RECURSO"}, {});
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")).Affects(1);
        db->OnContaining(QStringLiteral("norva_mat.integracao_log")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_mat.integracao_recurso")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_ven.pedido set")).Affects(1);
    }
    void TearDown() override { EsqueceCertificado(); }
    QString Consulta()
    {
        TCieloCheckout c;
        c.Transporte = [this](const QString&, const QString&, const QString& token, const QByteArray&) {
            tokens << token;
            return TCieloCheckout::TResposta{200, QStringLiteral(R"({"orders":[{"orderNumber":"ON-1"}]})")};
        };
        QString json;
        return c.ConsultarPagamentoIDLink(QStringLiteral("1001"), json);
    }
};

TEST_F(TokenCielo, UmTokenVencidoERenovadoAntesDaChamada)
{
    ScopedClock relogio(std::make_shared<FakeClock>(TDateTime(EncodeDate(2026, 3, 2).value + 0.5)));
    EXPECT_EQ(Consulta(), QStringLiteral("OK"));
    EXPECT_EQ(tokens, QStringList{QStringLiteral("tk-novo")});
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].method, QByteArray("POST"));
    EXPECT_EQ(server.Requests[0].target, QByteArray("/oauth/token"));
    EXPECT_EQ(server.Requests[0].Header("Authorization"), QByteArray("Basic ") + QByteArray("cliente:s3nha").toBase64());
    const ExecutedStatement* grava = db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API"));
    ASSERT_NE(grava, nullptr);
    EXPECT_EQ(grava->Param(QStringLiteral("TOKEN")).ToString(), QStringLiteral("tk-novo"));
    EXPECT_NEAR(grava->Param(QStringLiteral("VALIDADE_TOKEN")).ToDateTime().value, EncodeDate(2026, 3, 2).value + 0.5 + 1200.0 / 86400.0, 1e-6);
    // The token request has no resource name: it is not logged, and no secret is.
    for (const ExecutedStatement& st : db->Executed())
        for (const TBoundValue& p : st.Params) EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("s3nha"))) << st.SQL.toStdString();
}

TEST_F(TokenCielo, SemORecursoTokenTodaOperacaoFalha)
{
    db->OnContaining(QStringLiteral("SELECT IR.STORED_PROCEDURE FROM NORVA_MAT.INTEGRACAO_API IA")).Returns({Col("STORED_PROCEDURE", ftString, 60)}, {});
    EXPECT_EQ(Consulta(), QStringLiteral("Falha ao gerar novo token."));
    EXPECT_TRUE(tokens.isEmpty());
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")), nullptr);
}

TEST_F(TokenCielo, UmaRenovacaoRecusadaFalhaSemGravar)
{
    server.Handler = RespostaJson(401, R"({"error":"invalid_client"})");
    EXPECT_EQ(Consulta(), QStringLiteral("Falha ao gerar novo token."));
    EXPECT_TRUE(tokens.isEmpty());
    EXPECT_EQ(db->Find(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")), nullptr);
}

} // namespace
