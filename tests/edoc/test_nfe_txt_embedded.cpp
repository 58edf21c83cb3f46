// The NF-e TXT run's own statements on the embedded stand-in: the parameters, the
// look-ups of the requested invoices and the stored copy (inserted once, then updated).
#include "edoc/common/U_ImprimeDocumento.h"
#include "edoc/common/U_NFe_Consultas.h"
#include "edoc/manager/U_eDoc.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

using NFeTxtEmbutido = EdocStandInTest;

TEST_F(NFeTxtEmbutido, TheRunsStatementsPrepareOnTheStandIn)
{
    const std::vector<std::pair<const char*, QString>> consultas{
        {"parametros", QString::fromUtf8(kSqlParametrosNFeTxt)},
        {"localiza F", ConsultasOrigemNFe(QStringLiteral("F"))->localiza},
        {"localiza ES", ConsultasOrigemNFe(QStringLiteral("ES"))->localiza},
        {"grava saida", QString::fromUtf8(kSqlGravaTextoSaidaNFeTxt)},
        {"grava entrada", QString::fromUtf8(kSqlGravaTextoEntradaNFeTxt)},
    };
    QStringList problemas;
    for (const auto& [nome, sql] : consultas)
        for (const QString& p : conn_->Check(sql)) problemas << QStringLiteral("%1: %2").arg(QLatin1String(nome), p);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NFeTxtEmbutido, TheStoredCopyIsInsertedOnceAndThenUpdated)
{
    for (const QString& texto : {QStringLiteral("NOTA FISCAL|1|\rA|primeira|\r"), QStringLiteral("NOTA FISCAL|1|\rA|segunda|\r")}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(QString::fromUtf8(kSqlGravaTextoSaidaNFeTxt));
        q.ParamByName(QStringLiteral("NFE")).AsMemo(texto);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat(987654);
        q.ExecSQL();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NFE FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")),
              QStringLiteral("NOTA FISCAL|1|\rA|segunda|\r"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT USUARIO_CRIACAO FROM NORVA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 987654")),
              QStringLiteral("NORVA"));
}

TEST_F(NFeTxtEmbutido, TheDemoCompanysParametersRead)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = 'C:\\NFE', TIPO_EMISSOR = 2, PORTA_NFE = 8080 WHERE CODIGO_EMPRESA = 1"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlParametrosNFeTxt));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(QStringLiteral("PASTA_DESTINO_NFE")).AsString(), QStringLiteral("C:\\NFE"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PORTA_NFE")).AsString(), QStringLiteral("8080"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger(), 2);
}

} // namespace

namespace {

using ModelosEmbutido = EdocStandInTest;

// The statements of the document models, the layouts and the paper printing that the
// stand-in can run (the invoice layout data and the models' own statements need the
// suite's functions and views and are checked on the server).
TEST_F(ModelosEmbutido, TheirStatementsPrepareOnTheStandIn)
{
    QStringList consultas = TF_ImprimeDocumento::ConsultasModelos() + TF_eDoc::ConsultasImpressaoLayout() + TF_eDoc::ConsultasPreferenciasImpressao()
                         + TF_eDoc::ConsultasComprovantes();
    consultas << QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM NORVA_FIS.LAYOUT_NOTA_FISCAL ORDER BY DESCRICAO");
    QStringList problemas;
    for (const QString& sql : consultas)
        for (const QString& p : conn_->Check(sql)) problemas << sql.left(60) + QStringLiteral(": ") + p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
