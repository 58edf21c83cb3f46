// The statements of the API layer prepare on the embedded stand-in of the database, and
// the log writer's look-ups read the registry's rows there.
#include "services/integrations/U_Conexao.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "services/integrations/U_CieloCheckout.h"
#include "tests/support/BancoEmbutido.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/db/Query.h"
#include <gtest/gtest.h>

namespace {

TEST(ConexaoEmbutido, TodosOsComandosPreparamNoBancoEmbutido)
{
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    QStringList problemas;
    for (const QString& sql : TConexao::Comandos() + TVantorelCheckoutConn::Comandos() + QStringList{TCieloCheckout::ComandoPedido()})
        for (const QString& p : conn->Check(sql)) problemas << p + QStringLiteral("\n    in: ") + sql.left(80);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
    EXPECT_EQ(TConexao::Comandos().size(), 8);
    EXPECT_EQ(TVantorelCheckoutConn::Comandos().size(), 7);
}

// An order's authorisation holds while its latest authorisation row's validity has not
// passed, read on the demo database with rows in it.
TEST(ConexaoEmbutido, AAutorizacaoDoPedidoValeAteSuaVigencia)
{
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    TDatabase base(QStringLiteral("Data_Base"));
    base.Handle(conn);
    EXPECT_FALSE(TCieloCheckout::AutorizacaoVigente(2001));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                                     " VIGENCIA_AUTORIZACAO) VALUES (901, 2001, 'A', SYSDATE - 1)"));
    EXPECT_FALSE(TCieloCheckout::AutorizacaoVigente(2001));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                                     " VIGENCIA_AUTORIZACAO) VALUES (902, 2001, 'A', SYSDATE + 1)"));
    EXPECT_TRUE(TCieloCheckout::AutorizacaoVigente(2001));
    base.Handle(nullptr);
}

// The order as the checkout reads it, on the demo database with rows: the amounts as
// digits only (cents, grams), the sent value from the latest card-history row, the invoice
// total from the order's titles or, without titles, the value sent, and one line per item.
TEST(ConexaoEmbutido, OPedidoDoCheckoutTrazOsValoresSoComDigitos)
{
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    TDatabase base(QStringLiteral("Data_Base"));
    base.Handle(conn);
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API,"
                                     " ID_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO) VALUES (990, 'CARTAO', 'CT', 1, 3, 10)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, ID_ESPECIE_COBRANCA, ID_LINK)"
                                     " VALUES (9901, 4455, 990, 'L-9')"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO)"
                                     " VALUES (99001, '99001', 'PICANHA BOVINA RESFRIADA', 1.5)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                                     " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (990011, 9901, 99001, 1234.5, 10, 'K')"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                                     " VALOR) VALUES (903, 9901, 'A', 999.9)"));
    SqlTeste::Executa(QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                                     " VALOR) VALUES (904, 9901, 'A', 13579.5)"));
    auto q = Consulta(TCieloCheckout::ComandoPedido(), {{"SEQUENCIAL_PEDIDO", 9901.0}});
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_ENVIADO")).AsString(), QStringLiteral("1357950"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).AsString(), QStringLiteral("1357950")) << "no titles: the value sent";
    // 1234.5 kg at 10.00 plus the kind's 10 %.
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL")).AsString(), QStringLiteral("1357950"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("PESO")).AsString(), QStringLiteral("1234500"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger(), 1);
    const QString descricao = q->FieldByName(QStringLiteral("DESCRICAO_PRODUTOS")).AsString();
    EXPECT_TRUE(descricao.startsWith(QStringLiteral("PICANHA BOVINA RESFR - "))) << descricao.toStdString();
    EXPECT_TRUE(descricao.contains(QStringLiteral("(KG) - R$ "))) << descricao.toStdString();
    EXPECT_TRUE(descricao.endsWith(QLatin1Char('|'))) << descricao.toStdString();
    EXPECT_EQ(q->FieldByName(QStringLiteral("DESCRICAO_SOMENTE_PRODUTO")).AsString(), QStringLiteral("PICANHA BOVINA RESFR|"));
    q.reset();
    base.Handle(nullptr);
}

} // namespace
