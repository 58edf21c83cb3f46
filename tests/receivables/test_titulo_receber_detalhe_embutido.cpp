// The title window's field entry, pages and approval on the embedded demo database:
// every statement they add prepares.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include <gtest/gtest.h>

TEST(DetalheTituloEmbutido, EveryStatementOfTheFieldEntryPrepares)
{
    DemoEmbutido demo;
    QStringList problemas;
    for (const auto& [nome, sql] : TF_Titulo_Receber_Novo_Detalhe::InstrucoesCampos())
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}
