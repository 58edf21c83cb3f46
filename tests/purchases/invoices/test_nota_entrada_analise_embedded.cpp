// Sending a demo invoice's divergences for analysis from the detail window and taking them back,
// on the embedded demo database: the old situation is kept, and taking back is refused once the
// console handled a divergence.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;

// Exercises the detail window on demo invoice 7102, where the statements really run and the
// outcome is read back from the tables. Each test first writes the divergence or workflow row it
// needs, because the window takes its state from the database as it opens, and then acts inside
// the callback that NaNota runs on the open window. In between, direct SQL plays the part of the
// other users who resolve a divergence or reject a request. The window notices such a change only
// at its next command, so every update is followed by a click before the buttons are checked.
class EnvioAnalise : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the form shown next belongs to it.
        NotaEntradaDemo::SetUp();
        f->Show();
    }
    void NaNota(double chave, const std::function<void(Janela&)>& passos) { NaNotaListada(chave, passos); }
    QString Situacao(double chave)
    {
        // Current and previous situation are joined by a slash, with "-" for a missing previous
        // one: "V/-" before sending, "O/V" after sending from V. Reading the table instead of the
        // window's dataset shows what was really stored.
        return demo.Valores(QStringLiteral("SELECT SITUACAO || '/' || NVL(SITUACAO_ANTERIOR, '-') FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                                .arg(chave))
            .value(0);
    }
};

} // namespace

TEST_F(EnvioAnalise, SendingKeepsTheOldSituationAndTakingBackIsRefusedOnceTheConsoleHandledADivergence)
{
    // The divergence is stored as pending (P) before the window opens; the later switch to R and
    // back to P decides whether taking back is allowed.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                                "VALUES (9801, 7102, 'PRECO DIVERGENTE', 'A', 'P')"));
    NaNota(7102, [&](Janela& d) {
        ASSERT_EQ(d.b_EnviarAnalise->Caption(), QStringLiteral("Enviar para Análise"));
        // The purchase-divergences sheet enables the button when it shows.
        d.b_EnviarAnalise->Enabled(true);
        // No: nothing is sent.
        dialogs.Expect(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrNo);
        d.b_EnviarAnalise->Click();
        EXPECT_EQ(Situacao(7102), QStringLiteral("V/-"));
        dialogs.Expect(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        d.b_EnviarAnalise->Click();
        EXPECT_EQ(Situacao(7102), QStringLiteral("O/V"));
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), QStringLiteral("Desfazer Envio"));
        EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("O")) << "the record was reloaded";
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        // The console resolved a divergence: taking back is refused and nothing changes.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'R' WHERE ID_NOTA_ENTRADA_DIVERGENCIA = 9801"));
        // The same button now asks the opposite question, because the invoice is in situation O.
        // The refusal comes only after the "Yes", so both dialogs are expected in this order.
        dialogs.Expect(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        dialogs.Expect(QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!"));
        d.b_EnviarAnalise->Click();
        EXPECT_EQ(Situacao(7102), QStringLiteral("O/V"));
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), QStringLiteral("Desfazer Envio"));
        // All pending again: the old letter comes back.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'P' WHERE ID_NOTA_ENTRADA_DIVERGENCIA = 9801"));
        dialogs.Expect(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        d.b_EnviarAnalise->Click();
        // Only the part up to the slash is compared, so the check covers the restored situation
        // and leaves open what the previous one holds.
        EXPECT_EQ(Situacao(7102).left(2), QStringLiteral("V/"));
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), QStringLiteral("Enviar para Análise"));
        EXPECT_EQ(f->Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("V"));
    });
}

TEST_F(EnvioAnalise, ReopeningTheDivergencesValidatesAgainAndTakesTheWorkflowsLatestState)
{
    // The parameter is set before the window opens, along with a pending request, because the
    // locks checked first are those of the opening.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO) "
                                "VALUES (9901, 7102, SYSDATE, 'COMPRAS', 'P')"));
    NaNota(7102, [&](Janela& d) {
        // A pending request locks the window; only the way back stays.
        EXPECT_TRUE(d.b_reabrir->Visible());
        EXPECT_TRUE(d.b_reabrir->Enabled());
        EXPECT_FALSE(d.FecharNota1->Enabled());
        d.b_reabrir->Click();
        // The click reads the request again and finds it still P, so the window stays locked and
        // the button remains the only way back.
        EXPECT_TRUE(d.b_reabrir->Enabled()) << "still pending";
        EXPECT_FALSE(d.BaixarDivergncias1->Enabled());
        // Rejected meanwhile: reopening releases the window.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW SET SITUACAO = 'R' WHERE ID_APROVACAO_DIVERG_WORKFLOW = 9901"));
        d.b_reabrir->Click();
        // The request is now R, and the buttons swap: reopening is no longer offered, while
        // closing the invoice and clearing divergences are.
        EXPECT_FALSE(d.b_reabrir->Enabled());
        EXPECT_FALSE(d.ReabrirDivergncias1->Enabled());
        EXPECT_TRUE(d.FecharNota1->Enabled());
        EXPECT_TRUE(d.BaixarDivergncias1->Enabled());
        EXPECT_TRUE(d.b_baixar->Enabled()) << "warnings of a stored invoice can be cleared again";
    });
}
