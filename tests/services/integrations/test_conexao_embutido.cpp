// The statements of the API layer prepare on the embedded stand-in of the database, and
// the log writer's look-ups read the registry's rows there.
#include "services/integrations/U_Conexao.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "services/integrations/U_CieloCheckout.h"
#include "tests/support/BancoEmbutido.h"
#include <gtest/gtest.h>

namespace {

TEST(ConexaoEmbutido, TodosOsComandosPreparamNoBancoEmbutido)
{
    QTemporaryDir dir;
    auto conn = AbreDemoEmbutido(dir.filePath(QStringLiteral("demo.sqlite")));
    QStringList problemas;
    for (const QString& sql : TConexao::Comandos() + TVantorelCheckoutConn::Comandos())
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

} // namespace
