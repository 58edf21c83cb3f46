// The Vistrano and Merovin Colbera forms on the embedded stand-in: the demo invoice
// selected under key 0 prints and is marked printed; the statements of the Vistrano tax
// note prepare there.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/print/PortService.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/outgoing/ConsultasNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaidaSelecao.h"
#include "tests/printing/outgoing/PortasTeste.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// Runs the forms against the demo database instead of scripted answers, so their SQL really
// executes and the effects are read back from the tables.
class EmbeddedNotaSaidaSelecao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PortasEmArquivos(demo.Caminho(QStringLiteral("portas.ini")), "nf-v-demo"));
        tela = TelaImprimindoNasPortas(gravador);
        // Puts invoice 5000 back to 'G', the status from which printing marks it 'I'.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        // Key 0 is emptied first so that 5000 is the only invoice selected.
        demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5000)"));
    }
    void TearDown() override
    {
        // The fixture owns the screen and deletes it here, while the demo member still exists.
        // GoogleTest calls TearDown even after a failed assertion in SetUp, and the null initial
        // value makes the delete harmless then.
        delete tela;
        TPortService::Instance().SetConfigFile(QString());
    }
    QString Situacao()
    {
        // value(0) yields an empty string when no row comes back, so a missing invoice fails the
        // comparison instead of reading past the list.
        return demo.Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).value(0);
    }

    DemoEmbutido demo;
    DialogScript dialogs;
    TF_Nota_Faturada* tela = nullptr;
    std::shared_ptr<TRDGravador> gravador = std::make_shared<TRDGravador>();
};

TEST_F(EmbeddedNotaSaidaSelecao, VistranoPrintsTheDemoInvoiceAndMarksIt)
{
    ImpressaoNotaSaidaVistrano(tela);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->portas.size(), 1u);
    EXPECT_EQ(Situacao(), QStringLiteral("I"));
    EXPECT_FALSE(demo.Valores(QStringLiteral("SELECT DATA_IMPRESSAO_NOTA FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")).value(0).isEmpty());
    EXPECT_FALSE(demo.Banco().InTransaction());
}

TEST_F(EmbeddedNotaSaidaSelecao, VistranoPublicBodyInvoicePrints)
{
    // The public-body sale reads its own ICMS statement; the reduced-base groups another.
    for (double orgao : {0.0, 1.0}) {
        SCOPED_TRACE(orgao);
        gravador->trabalhos.clear();
        // The pass before left the invoice marked 'I', so it is reset for each value.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
        QString sql = SqlImpressaoNotaSaida(*tela);
        const int select = sql.indexOf(QStringLiteral("SELECT"), 0, Qt::CaseInsensitive);
        ASSERT_GE(select, 0);
        // Adds a constant column right behind the first SELECT, whose six letters are skipped: the
        // second pass starts "SELECT 1 VENDA_ORGAO_PUBLICO,". The assertion above matters because
        // a search result of -1 would insert at position 5.
        sql.insert(select + 6, QStringLiteral(" %1 VENDA_ORGAO_PUBLICO,").arg(orgao));
        tela->sql_impressao = sql;
        ImpressaoNotaSaidaVistrano(tela);
        EXPECT_EQ(gravador->trabalhos.size(), 1u);
    }
}

TEST_F(EmbeddedNotaSaidaSelecao, MerovinColberaPrintsTheDemoInvoiceAndMarksIt)
{
    ImpressaoNotaSaidaMerovinColbera(tela);
    ASSERT_EQ(gravador->trabalhos.size(), 1u);
    EXPECT_EQ(gravador->Texto(1, 2, 102, 2), QStringLiteral("XX"));
    EXPECT_EQ(Situacao(), QStringLiteral("I"));
    // The status alone could be read from a transaction still open, so this shows that the marking
    // was ended too.
    EXPECT_FALSE(demo.Banco().InTransaction());
}

} // namespace
