// The statements of the API layer prepare on the embedded stand-in of the database, and
// the log writer's look-ups read the registry's rows there.
#include "services/integrations/U_Conexao.h"
#include "services/integrations/U_VantorelCheckoutConn.h"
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

} // namespace
