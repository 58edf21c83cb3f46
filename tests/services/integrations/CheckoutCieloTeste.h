#pragma once
// What the card checkout's tests share: the scripted database with the library data module
// (the checkout connection opens its own connection from it), a loopback HTTPS server as the
// acquirer, trusted through the module's setting, the registry rows of API 3 and an order
// as the checkout reads it.
#include "services/integrations/U_CieloCheckout.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/BibliotecaTeste.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QStringList>

template <class Suite>
class CheckoutCieloTeste : public SuiteApiHttps<Suite> {
protected:
    using Base = SuiteApiHttps<Suite>;
    ScopedScriptedDatabase db;
    ScopedDataModuleLibrary modulo{db};
    HttpTestServer server;

    void SetUp() override
    {
        ASSERT_TRUE(Base::ok);
        ASSERT_TRUE(Base::OuveComCertificadoConfiavel(server));
        Responde(200, "{}");
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"), 70);
        db->SetSequence(QStringLiteral("NORVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO"), 500);
        Api(QStringLiteral("tk-123"), Variant(EncodeDate(2099, 1, 1)));
        Recurso(true);
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO)"))
            .Returns({Col("ID_INTEGRACAO_RECURSO", ftFloat)}, {{8.0}});
        db->OnContaining(QStringLiteral("norva_mat.integracao_log")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_mat.integracao_recurso")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API")).Affects(1);
        db->OnContaining(QStringLiteral("update norva_ven.pedido set")).Affects(1);
        db->OnContaining(QStringLiteral("insert into norva_ven.historico_transacao_cartao")).Affects(1);
        db->OnContaining(QStringLiteral("NORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO")).Affects(0);
        db->OnContaining(QStringLiteral("NORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO")).Affects(0);
        db->OnContaining(QStringLiteral("NORVA.PKG_RPL.")).Affects(0);
        db->OnContaining(QStringLiteral("END VIGENTE")).Returns({"VIGENTE"}, {{Variant(1.0)}});
        Pedido("1", "L1", "N1", "P", "15000", "15000");
    }
    void TearDown() override
    {
        Base::EsqueceCertificado();
        // The token and the password reach the request header only.
        for (const ExecutedStatement& st : db->Executed())
            for (const TBoundValue& p : st.Params) {
                if (st.Normalized.contains(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API"), Qt::CaseInsensitive)) continue;
                EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("tk-"))) << st.SQL.toStdString();
                EXPECT_FALSE(p.Value.ToString().contains(QStringLiteral("s3nha"))) << st.SQL.toStdString();
            }
    }
    // API 3 at the loopback server, with its Basic credentials and its token.
    void Api(const QString& token, const Variant& validade)
    {
        db->OnContaining(QStringLiteral("FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"))
            .Returns({Col("ID_INTEGRACAO_API", ftFloat), Col("NOME", ftString, 40), Col("URL", ftString, 100), Col("USUARIO", ftString, 40),
                      Col("SENHA", ftString, 40), Col("TOKEN", ftString, 100), Col("VALIDADE_TOKEN", ftDateTime)},
                     {{3.0, "CieloCheckout", server.BaseUrl() + QStringLiteral("/"), "cliente", "s3nha", token, validade}});
    }
    // Every resource of API 3 registered under the acquirer's products path, or none.
    void Recurso(bool registrado)
    {
        const std::vector<Col> c{Col("STORED_PROCEDURE", ftString, 60)};
        if (registrado)
            db->OnContaining(QStringLiteral("SELECT IR.STORED_PROCEDURE FROM NORVA_MAT.INTEGRACAO_API IA")).Returns(c, {{"api/public/v1/products"}});
        else
            db->OnContaining(QStringLiteral("SELECT IR.STORED_PROCEDURE FROM NORVA_MAT.INTEGRACAO_API IA")).ReturnsNothing(c);
    }
    // Order 1001 (number 4455) of API 3 with the charging kind's integration type, its
    // link, checkout order number, card state and the amounts in cents.
    void Pedido(const char* tipoIntegracao, const char* link, const char* numero, const char* cartao, const char* enviado, const char* nota)
    {
        db->OnContaining(QStringLiteral("from norva_ven.pedido p, norva_fin.especie_cobranca e"))
            .Returns({Col("NUMERO_PEDIDO", ftFloat), Col("SEQUENCIAL_PEDIDO", ftFloat), Col("ID_LINK", ftString, 40),
                      Col("ORDER_NUMBER_LINK", ftString, 40), Col("SITUACAO", ftString, 1), Col("CARTAO_SITUACAO", ftString, 2),
                      Col("TIPO_INTEGRACAO_API", ftFloat), Col("ID_INTEGRACAO_API", ftFloat), Col("VALOR_ENVIADO", ftString, 20),
                      Col("VALOR_TOTAL_NOTA", ftString, 20), Col("VALOR_TOTAL", ftString, 20), Col("PESO", ftString, 20),
                      Col("DESCRICAO_PRODUTOS", ftString, 512)},
                     {{4455.0, 1001.0, QString::fromLatin1(link), QString::fromLatin1(numero), "E", QString::fromLatin1(cartao),
                       QString::fromLatin1(tipoIntegracao).toDouble(), 3.0, QString::fromLatin1(enviado), QString::fromLatin1(nota), "123457",
                       "12500", "PICANHA BOVINA RESFR - 12,500(KG) - R$ 1.234,57|"}});
    }
    void Responde(int status, const QByteArray& corpo) { server.Handler = RespostaJson(status, corpo); }
    // Method, path and bearer token of each request the acquirer received.
    QStringList Chamadas() const
    {
        QStringList l;
        for (const HttpTestRequest& r : server.Requests)
            l << QString::fromLatin1(r.method + ' ' + r.target + ' ' + r.Header("Authorization").mid(7));
        return l;
    }
};
