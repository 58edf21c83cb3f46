// The continued-sheet forms on the embedded stand-in: the billed demo invoice prints on
// each of them, on the port of its billing type, and is marked printed with its
// company's series; a foreign client's invoice prints the export block.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include "platform/print/PortService.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QFile>
#include "tests/printing/outgoing/PortasTeste.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class EmbeddedNotaSaidaContinuada : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PortasEmArquivos(demo.Caminho(QStringLiteral("portas.ini")), "nf-demo"));
        tela = TelaImprimindoNasPortas(gravador);
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET SERIE = '7', CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1"));
        executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5000)"));
    }
    void TearDown() override
    {
        delete tela;
        TPortService::Instance().SetConfigFile(QString());
    }
    void executa(const QString& sql) { demo.Executa(sql); }
    QString texto(const QString& sql) { return demo.Valores(sql).value(0); }
    QString Em(int linha, int coluna) const
    {
        QString r;
        for (const TRDChamada& c : gravador->Ultimo().paginas.at(0).chamadas)
            if (c.linha == linha && c.coluna == coluna) r = c.texto;
        return r;
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    TF_Nota_Faturada* tela = nullptr;
    std::shared_ptr<TRDGravador> gravador = std::make_shared<TRDGravador>();
};

} // namespace

TEST_F(EmbeddedNotaSaidaContinuada, TheDemoInvoicePrintsOnEachFormAndIsMarkedWithItsSeries)
{
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        bool dialogo;
        const char* porta;
        TPosicao corpo; // the order's body remark (row 0: the form has none)
    } casos[] = {{"Ambreth", &ImpressaoNotaSaidaAmbreth, false, "LPT1", {36, 2}},
                 {"AmbrethCP", &ImpressaoNotaSaidaAmbrethCP, false, "LPT1", {39, 3}},
                 {"Torvisca", &ImpressaoNotaSaidaTorvisca, false, nullptr, {}}};
    executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET OBSERVACAO_CORPO_NOTA = 'CORPO DEMO' WHERE SEQUENCIAL_PEDIDO = 2000"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        gravador->trabalhos.clear();
        gravador->portas.clear();
        if (c.dialogo) dialogs.ExpectPrint(true);
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(c.rotina(var));
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        if (c.porta) EXPECT_EQ(gravador->portas, QStringList{QString::fromLatin1(c.porta)});
        if (c.corpo.Usada()) EXPECT_EQ(Em(c.corpo.linha, c.corpo.coluna), QStringLiteral("CORPO DEMO"));
        EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), QStringLiteral("I"));
        EXPECT_EQ(texto(QStringLiteral("SELECT SERIE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), QStringLiteral("7"));
        EXPECT_FALSE(texto(QStringLiteral("SELECT DATA_IMPRESSAO_NOTA FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")).isEmpty());
        EXPECT_FALSE(demo.Banco().InTransaction());
    }
}

TEST_F(EmbeddedNotaSaidaContinuada, AForeignClientsInvoicePrintsTheExportBlock)
{
    // The contract number is a database function of the export planning, outside the
    // stand-in: a fixed number stands for it here.
    EmbeddedSql::RegisterRoutine(demo.Conexao->Handle(), QStringLiteral("NORVA_PCP.NUMERO_CONTRATO"), 1,
                    [](sqlite3*, const std::vector<Variant>&) { return Variant(QStringLiteral("CT-77")); });
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
    // Its entity too: the demo's billing method prints the recipient from the entity.
    executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX' WHERE ID_ENTIDADE = 101"));
    executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET OBSERVACAO_NOTA = 'EMBARQUE EM SANTOS' WHERE SEQUENCIAL_PEDIDO = 2000"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_MOEDA) VALUES (900, 2)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (800, 900, 'INV-1')"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, ID_INVOICE, VALOR_TAXA_CAMBIO) "
                           "VALUES (700, 2000, 800, 5.125)"));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTAINER_PRODUTO (ID_CONTAINER) VALUES (700)"));
    if (texto(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.INDICE WHERE CODIGO_INDICE = 2")) == QLatin1String("0"))
        executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')"));
    const QString moeda = texto(QStringLiteral("SELECT DESCRICAO FROM NORVA_FIN.INDICE WHERE CODIGO_INDICE = 2"));
    // Company 6's form too (its due dates belong to domestic clients only).
    struct Caso {
        const char* nome;
        void (*rotina)(TF_Nota_Faturada*&);
        bool dialogo;
        TPosicao contrato, observacao;
    } casos[] = {{"Ambreth", &ImpressaoNotaSaidaAmbreth, false, {49, 60}, {50, 2}},
                 {"Empresa6", &ImpressaoNotaSaidaEmpresa6, true, {50, 60}, {51, 2}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        gravador->trabalhos.clear();
        if (c.dialogo) dialogs.ExpectPrint(true);
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(c.rotina(var));
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        EXPECT_EQ(Em(c.contrato.linha, c.contrato.coluna), QStringLiteral("CT-77"));
        EXPECT_EQ(Em(c.observacao.linha, c.observacao.coluna), QStringLiteral("EMBARQUE EM SANTOS"));
        EXPECT_EQ(Em(53, 2), QStringLiteral("COTACAO ") + moeda + QStringLiteral(" R$5,125"));
        EXPECT_EQ(texto(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), QStringLiteral("I"));
        EXPECT_EQ(texto(QStringLiteral("SELECT SERIE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), QStringLiteral("7"));
    }
}

// Company 6 reads its legal remarks by the invoice's client when no load-list check
// applies, and by the order's client when the load list is distributed; the tables of
// both statements are named without aliases.
TEST_F(EmbeddedNotaSaidaContinuada, Company6PrintsTheLegalRemarkOfEitherStatementAndTheOrdersBodyRemark)
{
    executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET OBSERVACAO_CORPO_NOTA = 'CORPO SEIS' WHERE SEQUENCIAL_PEDIDO = 2000"));
    // A foreign client: the due-date block of domestic clients is not under test here.
    EmbeddedSql::RegisterRoutine(demo.Conexao->Handle(), QStringLiteral("NORVA_PCP.NUMERO_CONTRATO"), 1,
                                 [](sqlite3*, const std::vector<Variant>&) { return Variant(QStringLiteral("CT-6")); });
    executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 101"));
    // Its entity too: the demo's billing method prints the recipient from the entity.
    executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET UF = 'EX' WHERE ID_ENTIDADE = 101"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('EX', 'EXTERIOR', 'EX')"));
    executa(QStringLiteral(
        "INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO, "
        "REGIME_RICMS_DECRETO_49113) "
        "SELECT DISTINCT PR.SEQUENCIAL_GRUPO_ICMS, P.SEQUENCIAL_CATEGORIA_PEDIDO, E.CODIGO_REGIAO_UF, 'ICMS DIFERIDO', 0 "
        "  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO PR, NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.PEDIDO P, "
        "       NORVA_FIN.CLIENTE C, NORVA_MAT.ESTADO E "
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = 5000 AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
        "   AND N.SEQUENCIAL_NOTA_SAIDA = 5000 AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO "
        "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.UF = C.UF"));
    ASSERT_NE(texto(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_GRUPO_ICMS WHERE OBSERVACAO = 'ICMS DIFERIDO'")), QStringLiteral("0"));
    const QString romaneio = texto(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    for (const char* distribuir : {"N", "C"}) {
        SCOPED_TRACE(distribuir);
        executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET DISTRIBUIR = '%1' WHERE SEQUENCIAL_ROMANEIO = %2")
                    .arg(QString::fromLatin1(distribuir), romaneio));
        tela->Q_VerificaDistribuicao.Close();
        tela->Q_VerificaDistribuicao.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio.toDouble());
        tela->Q_VerificaDistribuicao.Open();
        EXPECT_EQ(NumeroCampo(tela->Q_VerificaDistribuicao, QStringLiteral("QUANTIDADE")) > 0, *distribuir == 'C');
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        gravador->trabalhos.clear();
        dialogs.ExpectPrint(true);
        TF_Nota_Faturada* var = tela;
        ASSERT_NO_THROW(ImpressaoNotaSaidaEmpresa6(var));
        ASSERT_EQ(gravador->trabalhos.size(), 1u);
        EXPECT_EQ(Em(36, 3), QStringLiteral("ICMS DIFERIDO"));
        EXPECT_EQ(Em(37, 3), QStringLiteral("CORPO SEIS"));
    }
}
