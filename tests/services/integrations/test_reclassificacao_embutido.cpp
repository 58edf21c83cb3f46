// The reclassification webhook on the embedded demo database with rows: each kind of
// reclassification (production table, purchase invoice, deboning) reads its head and its
// items there and posts them to a loopback HTTPS webhook, logged on the webhook client's
// own session; items whose two products are the same never travel.
#include "services/integrations/U_Reclassificacao.h"
#include "platform/db/Query.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/BibliotecaEmbutida.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

class ReclassificacaoEmbutida : public SuiteApiHttps<ReclassificacaoEmbutida> {
protected:
    DemoEmbutido demo;
    HttpTestServer server;
    std::unique_ptr<ScopedDataModuleLibraryEmbutida> biblioteca;

    void SetUp() override
    {
        ASSERT_TRUE(ok);
        ASSERT_TRUE(OuveComCertificadoConfiavel(server));
        server.Handler = RespostaJson(200, R"({"status":"OK","message":"recebido"})");
        biblioteca = std::make_unique<ScopedDataModuleLibraryEmbutida>(demo);
        // The demo's registry row of the webhook API, given an address and credentials.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = '%1/', USUARIO = 'norva', SENHA = 's3gredo' "
                                    "WHERE NOME = 'VantorelWebhooks'").arg(server.BaseUrl()));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = 'hooks/reclassificacao' "
                                    "WHERE NOME_RECURSO = 'Reclassificacao'"));
        // Products: a material with an EFD item type for each.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (99, '04', 'Produto Acabado')"));
        for (int p = 99101; p <= 99106; ++p) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (%1, 'M%1', 99)").arg(p));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, "
                                        "CODIGO_ALMOXARIFADO, APURACAO_QUANTIDADE_EXPEDIDA, ROMANEIO_COMPOSICAO) VALUES (%1, 'P%1', 'Produto %1', %1, 8, 1, 0)")
                             .arg(p));
        }
        // "OP": production table 7001 turns product 99101 into 99102 (three batches) and
        // into itself (one batch, which moves nothing).
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_CRIACAO, OPERACAO) VALUES "
                                    "(7001, 1, TO_DATE('2026-03-02 08:30:00', 'YYYY-MM-DD HH24:MI:SS'), 'C'), "
                                    "(7003, 1, TO_DATE('2026-03-02 08:30:00', 'YYYY-MM-DD HH24:MI:SS'), 'P')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES "
                                    "(1, 7001, 99101), (3, 7003, 99101)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES "
                                    "(70011, 7001, 99102), (70012, 7001, 99101), (70031, 7003, 99102)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, PESO, CODIGO_ALMOXARIFADO) VALUES "
                                    "(990001, 70011, 10, 5), (990002, 70011, 12.5, 5), (990003, 70011, 7, 5), (990004, 70012, 3, 5), "
                                    "(990005, 70031, 4, 5)"));
        // "NF": invoice 8001 (number 555, series 1) of supplier 9001, whose reception holds
        // product 99103, a child of 99104, whose material the invoice carries.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (9001, 'Fornecedor', 9101)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                    "DATA_ENTRADA) VALUES (8001, 555, '1', 1, 9001, TO_DATE('2026-03-03', 'YYYY-MM-DD'))"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL) "
                                    "VALUES (80011, 8001, 99104)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES "
                                    "(99104, 99103, 2), (99105, 99106, 1)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE) "
                                    "VALUES (8101, 1, 555, '1', 9101), (8102, 1, 555, '1', 9999)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, "
                                    "PESO, QUANTIDADE, CODIGO_ALMOXARIFADO) VALUES (81011, 8101, 99103, 20, 4, 6), (81012, 8101, 99103, 5, 0, 6), "
                                    "(81021, 8102, 99103, 100, 9, 6)"));
        // "EP": production table 7002 makes 99105 of its child 99106; one deboning weighing
        // of a 'R' movement leaving stock, one of a movement of another kind.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_CRIACAO, OPERACAO) VALUES "
                                    "(7002, 1, TO_DATE('2026-03-04 14:00:00', 'YYYY-MM-DD HH24:MI:SS'), 'D')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (2, 7002, 99105)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_MOVIMENTO (ID_TIPO_MOVIMENTO, CLASSIFICACAO) VALUES (1, 'R'), (2, 'N')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, DOCUMENTO, OPERACAO, "
                                    "QUANTIDADE, QUANTIDADE_PESO, ID_TIPO_MOVIMENTO) VALUES (996001, 99106, '7002', 'S', 1, 30, 1), "
                                    "(996002, 99106, '7002', 'S', 1, 30, 2), (996003, 99106, '7002', 'E', 1, 30, 1)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, SEQUENCIAL_CONTA_CORRENTE, PESO) VALUES "
                                    "(1, 2, 996001, 30.25), (2, 2, 996002, 11), (3, 2, 996003, 12)"));
    }
    void TearDown() override
    {
        biblioteca.reset();
        EsqueceCertificado();
    }
    QString Posta(const QString& id, const QString& tipo)
    {
        return TReclassificacao(nullptr).Post_Reclassificacao(id, QStringLiteral("I"), tipo, QStringLiteral("N"));
    }
};

TEST_F(ReclassificacaoEmbutida, TheStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (const QString& sql : TReclassificacao::Comandos())
        for (const QString& p : demo.Conexao->Check(sql)) problemas << p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

// Each kind sends its head and its items; the other kinds' rows never mix in.
TEST_F(ReclassificacaoEmbutida, EachKindPostsItsHeadAndItsItems)
{
    struct Caso {
        const char* id;
        const char* tipo;
        const char* documento;
        const char* data;
        const char* itens;  // origin>destination@location:quantity/weight, in order
    };
    const Caso casos[] = {
        {"7001", "OP", "OP7001", "2026-03-02 08:30:00", "P99101>P99102@5:3/29.5"},
        {"8001", "NF", "NE8001", "2026-03-03 00:00:00", "99104>99103@6:5/25"},
        {"7002", "EP", "EP7002", "2026-03-04 14:00:00", "99106>P99105@8:1/30.25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        server.Requests.clear();
        EXPECT_EQ(Posta(QString::fromLatin1(c.id), QString::fromLatin1(c.tipo)).toStdString(), "OK");
        ASSERT_EQ(server.Requests.size(), 1);
        EXPECT_EQ(server.Requests[0].method, QByteArray("POST"));
        EXPECT_EQ(server.Requests[0].target, QByteArray("/hooks/reclassificacao"));
        const QJsonObject m = QJsonDocument::fromJson(server.Requests[0].body).object();
        EXPECT_EQ(m.value("documento").toString(), QStringLiteral("Reclassificacao"));
        EXPECT_EQ(m.value("operacao").toString(), QStringLiteral("insert"));
        EXPECT_EQ(m.value("id_integracao").toDouble(), QString::fromLatin1(c.id).toDouble());
        const QJsonObject dados = m.value("dados").toObject();
        EXPECT_EQ(dados.value("codigo_empresa").toDouble(), 1.0);
        EXPECT_EQ(dados.value("documento").toString(), QString::fromLatin1(c.documento));
        EXPECT_EQ(dados.value("data").toString(), QString::fromLatin1(c.data));
        QStringList itens;
        for (const QJsonValue& v : dados.value("itens").toArray()) {
            const QJsonObject i = v.toObject();
            EXPECT_EQ(i.value("codigo_almoxarifado_origem"), i.value("codigo_almoxarifado_destino"));
            EXPECT_EQ(i.value("id_endereco_origem").toString(), QStringLiteral(" "));
            EXPECT_TRUE(i.value("codigo_produto_origem").isString());
            itens << QStringLiteral("%1>%2@%3:%4/%5")
                         .arg(i.value("codigo_produto_origem").toString(), i.value("codigo_produto_destino").toString())
                         .arg(i.value("codigo_almoxarifado_origem").toDouble())
                         .arg(i.value("quantidade").toDouble())
                         .arg(i.value("peso").toDouble());
        }
        EXPECT_EQ(itens.join(QLatin1Char(' ')), QString::fromLatin1(c.itens));
    }
    // One log row per call, on the webhook client's own session.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) || '/' || MIN(CHAVE) || '/' || MAX(SITUACAO) FROM NORVA_MAT.INTEGRACAO_LOG")),
              QStringList{QStringLiteral("3/7001/Integração Concluida")});
}

// A production table that is not a reclassification has no head: nothing is sent; a head
// whose items all keep their product gives the missing-items message and sends nothing.
TEST_F(ReclassificacaoEmbutida, NoHeadSendsNothingAndAHeadWithoutMovingItemsIsRefused)
{
    EXPECT_EQ(Posta(QStringLiteral("7003"), QStringLiteral("OP")), QStringLiteral("OK"));
    EXPECT_EQ(Posta(QStringLiteral("7001"), QStringLiteral("EP")), QStringLiteral("OK")) << "another kind's id";
    demo.Executa(QStringLiteral("DELETE FROM NORVA_PCP.LOTE_ENTRADA WHERE ID_ITEM_TABELA_PCP = 70011"));
    EXPECT_EQ(Posta(QStringLiteral("7001"), QStringLiteral("OP")),
              QString::fromUtf8("Não foi encontrado o item para a Reclassificacao informada: 7001"));
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("0")});
}

// Each screen asks its own question of the load list (by its number) before the webhook
// hears of it; a "no" sends nothing.
TEST_F(ReclassificacaoEmbutida, TheScreensOwnCheckDecidesWhetherTheLoadListIsPosted)
{
    QList<double> perguntados;
    PostarReclassificacaoRomaneio(QStringLiteral("4242"), QStringLiteral("I"), [&](double r) {
        perguntados << r;
        return false;
    });
    EXPECT_EQ(perguntados, QList<double>{4242});
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("0")});
}

} // namespace
