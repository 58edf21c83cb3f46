// The shared database routines on the embedded stand-in, where a statement's result and
// what a commit keeps are the database's own.
#include "platform/db/Database.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/BancoEmbutido.h"
#include "support/Utf8.h"
#include <gtest/gtest.h>

namespace {

// The demo database as "Data_Base", logged in as an ordinary user (the suite's own user
// is never audited).
class BancoDadosEmbutido : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StandIn::Install();
        TConnectParams p;
        p.DriverName = S("EMBEDDED");
        p.ServerName = dir.filePath(S("demo.sqlite"));
        p.UserName = S("DEMO");
        conn->Connect(p);
        db.Handle(conn);
        SqlTeste::Executa(S("UPDATE NORVA.CONFIG_NORVA SET ATIVA_LOG_AUDITORIA = 0"));
        SqlTeste::Executa(S("DELETE NORVA.CLAUSULA_IN WHERE CHAVE = 77"));
    }
    void TearDown() override { TelaNavegacaoCriada = false; }
    static QString Conta(const QString& sql) { return SqlTeste::Texto(sql); }

    QTemporaryDir dir;
    std::shared_ptr<TEmbeddedConnection> conn = std::make_shared<TEmbeddedConnection>();
    TDatabase db{S("Data_Base")};
};

} // namespace

// The audit block commits its row, and with it the caller's work still pending on the
// session: a rollback afterwards takes back neither.
TEST_F(BancoDadosEmbutido, LogDeAuditoriaComitaOTrabalhoPendenteDaSessao)
{
    TelaNavegacaoCriada = true;
    db.StartTransaction();
    InsereClausulaIn(77, Variant(12345.0));
    GravaLogAuditoria(S("Nota 10 alterada"), S("update"), S("F_Nota_Faturada"));
    db.Rollback();

    EXPECT_EQ(Conta(S("SELECT COUNT(*) FROM NORVA.LOG_NORVA WHERE FORM = 'F_Nota_Faturada' AND ACTION = 'update' "
                      "AND OBSERVACAO = 'Nota 10 alterada' AND USUARIO = 'DEMO'")),
              S("1"));
    EXPECT_EQ(Conta(S("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 77 AND NUMERO = 12345")), S("1"));
}

// What comes after the audit row in the same transaction is still the caller's to undo.
TEST_F(BancoDadosEmbutido, DepoisDoLogDeAuditoriaORollbackDesfazOQueVeioDepois)
{
    TelaNavegacaoCriada = true;
    db.StartTransaction();
    GravaLogAuditoria(S("Nota 11 alterada"), S("update"), S("F_Nota_Faturada"));
    InsereClausulaIn(77, Variant(999.0));
    db.Rollback();

    EXPECT_EQ(Conta(S("SELECT COUNT(*) FROM NORVA.LOG_NORVA WHERE OBSERVACAO = 'Nota 11 alterada'")), S("1"));
    EXPECT_EQ(Conta(S("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 77")), S("0"));
}
