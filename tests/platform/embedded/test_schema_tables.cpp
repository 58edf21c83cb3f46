#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqliteFunctions.h"
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct BareNameCase {
    const char* oracle;
    const char* sqlite;
};

class SchemaTableNames : public ::testing::TestWithParam<BareNameCase> {};

TEST_P(SchemaTableNames, TakeTheBareNameAsTheirAlias)
{
    EXPECT_EQ(OracleDialect::ToSqlite(QString::fromUtf8(GetParam().oracle)).simplified().toStdString(),
              QString::fromUtf8(GetParam().sqlite).simplified().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, SchemaTableNames, ::testing::Values(
    // A table without alias answers to its bare name and to its whole name.
    BareNameCase{"SELECT PEDIDO.OBS FROM NORVA_VEN.PEDIDO, NORVA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA.P = PEDIDO.P",
                 "SELECT PEDIDO.OBS FROM \"NORVA_VEN.PEDIDO\" PEDIDO, \"NORVA_MAT.NOTA_SAIDA\" NOTA_SAIDA WHERE NOTA_SAIDA.P = PEDIDO.P"},
    BareNameCase{"select norva_ven.pedido.obs from norva_ven.pedido where norva_ven.pedido.p = 1",
                 "select pedido.obs from \"NORVA_VEN.PEDIDO\" PEDIDO where pedido.p = 1"},
    BareNameCase{"SELECT NORVA_VEN.PEDIDO.* FROM NORVA_VEN.PEDIDO", "SELECT PEDIDO.* FROM \"NORVA_VEN.PEDIDO\" PEDIDO"},
    // An alias of its own stays; a table without schema is not touched.
    BareNameCase{"SELECT P.X FROM NORVA_VEN.PEDIDO P, T WHERE P.Y = T.Y",
                 "SELECT P.X FROM \"NORVA_VEN.PEDIDO\" P, T WHERE P.Y = T.Y"},
    // Each query of the statement has its own FROM list; an inner query may name the outer table.
    BareNameCase{"SELECT A FROM NORVA_VEN.PEDIDO WHERE EXISTS (SELECT 1 FROM NORVA_VEN.ITEM WHERE ITEM.P = NORVA_VEN.PEDIDO.P)",
                 "SELECT A FROM \"NORVA_VEN.PEDIDO\" PEDIDO WHERE EXISTS (SELECT 1 FROM \"NORVA_VEN.ITEM\" ITEM WHERE ITEM.P = PEDIDO.P)"},
    BareNameCase{"SELECT A FROM NORVA_VEN.PEDIDO UNION SELECT A FROM NORVA_MAT.PEDIDO_X ORDER BY 1",
                 "SELECT A FROM \"NORVA_VEN.PEDIDO\" PEDIDO UNION SELECT A FROM \"NORVA_MAT.PEDIDO_X\" PEDIDO_X ORDER BY 1"},
    // JOIN items, and the clause words that end an item.
    BareNameCase{"SELECT 1 FROM NORVA_VEN.PEDIDO JOIN NORVA_VEN.ITEM ON ITEM.P = PEDIDO.P WHERE PEDIDO.Y = 2",
                 "SELECT 1 FROM \"NORVA_VEN.PEDIDO\" PEDIDO JOIN \"NORVA_VEN.ITEM\" ITEM ON ITEM.P = PEDIDO.P WHERE PEDIDO.Y = 2"},
    BareNameCase{"SELECT MAX(X) FROM NORVA_VEN.PEDIDO GROUP BY PEDIDO.Y",
                 "SELECT MAX(X) FROM \"NORVA_VEN.PEDIDO\" PEDIDO GROUP BY PEDIDO.Y"},
    BareNameCase{"SELECT X FROM NORVA_VEN.PEDIDO FOR UPDATE", "SELECT X FROM \"NORVA_VEN.PEDIDO\" PEDIDO"},
    // Two schemas' tables of one name: the bare name is ambiguous in Oracle too, so neither takes it.
    BareNameCase{"SELECT NORVA_VEN.T.X FROM NORVA_VEN.T, NORVA_MAT.T",
                 "SELECT \"NORVA_VEN.T\".X FROM \"NORVA_VEN.T\", \"NORVA_MAT.T\""},
    // Statements that are not queries keep their table as it is.
    BareNameCase{"DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 7", "DELETE FROM \"NORVA.CLAUSULA_IN\" WHERE CHAVE = 7"},
    BareNameCase{"UPDATE NORVA_VEN.PEDIDO SET X = (SELECT MAX(Y) FROM NORVA_VEN.ITEM WHERE ITEM.P = 1)",
                 "UPDATE \"NORVA_VEN.PEDIDO\" SET X = (SELECT MAX(Y) FROM \"NORVA_VEN.ITEM\" ITEM WHERE ITEM.P = 1)"},
    // Sequences and package routines are not tables.
    BareNameCase{"SELECT NORVA_MAT.SQ_X.NEXTVAL N FROM DUAL", "SELECT nf_nextval('NORVA_MAT.SQ_X') N FROM DUAL"},
    // The old outer join still finds the table by its bare name.
    BareNameCase{"SELECT PEDIDO.X FROM NORVA_VEN.PEDIDO, NORVA_VEN.ITEM WHERE PEDIDO.P = ITEM.P(+)",
                 "SELECT PEDIDO.X FROM \"NORVA_VEN.PEDIDO\" PEDIDO LEFT JOIN \"NORVA_VEN.ITEM\" ITEM ON PEDIDO.P = ITEM.P"}));

class SchemaTablesRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema_tables_test"));
        db_.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db_.open());
        EmbeddedSql::RegisterOracleFunctions(*static_cast<sqlite3* const*>(db_.driver()->handle().constData()));
        Exec("CREATE TABLE \"NORVA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO REAL, OBSERVACAO_CORPO_NOTA TEXT)");
        Exec("CREATE TABLE \"NORVA_MAT.NOTA_SAIDA\" (SEQUENCIAL_NOTA_SAIDA REAL, SEQUENCIAL_PEDIDO REAL)");
        Exec("INSERT INTO \"NORVA_VEN.PEDIDO\" VALUES (1, 'ENTREGAR' || char(13) || ' CEDO'), (2, 'OUTRO')");
        Exec("INSERT INTO \"NORVA_MAT.NOTA_SAIDA\" VALUES (10, 1), (20, 2)");
    }
    void TearDown() override
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("schema_tables_test"));
    }
    void Exec(const char* sql)
    {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
    }
    QSqlDatabase db_;
};

// The order body remark of the invoice editions, as written for Oracle.
TEST_F(SchemaTablesRun, BareAndWholeNamesReadTheRowsOracleReads)
{
    for (const char* sql : {"SELECT SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,85) OBSERVACAO   FROM NORVA_VEN.PEDIDO"
                            "      , NORVA_MAT.NOTA_SAIDA  WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO "
                            "AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida",
                            "SELECT NORVA_VEN.PEDIDO.OBSERVACAO_CORPO_NOTA OBSERVACAO FROM NORVA_VEN.PEDIDO, NORVA_MAT.NOTA_SAIDA "
                            "WHERE NORVA_MAT.NOTA_SAIDA.SEQUENCIAL_PEDIDO = NORVA_VEN.PEDIDO.SEQUENCIAL_PEDIDO "
                            "AND NORVA_MAT.NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida"}) {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare(OracleDialect::ToSqlite(QString::fromUtf8(sql)))) << q.lastError().text().toStdString();
        q.bindValue(0, 10);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_TRUE(q.value(0).toString().startsWith(QStringLiteral("ENTREGAR"))) << sql;
        EXPECT_FALSE(q.next());
    }
}

} // namespace
