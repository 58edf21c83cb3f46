// The return detail at payable approval on the embedded stand-in: demo title 8000 of
// order 2000 (invoice 1500, representative 20), its instructions, the order's returned
// items and the agent's movements; the history mode from the keying screen and the
// order shown read-only in the keying screen.
#include "billing/returns/U_DetalhesDevolucao.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include "platform/ui/DBGrids.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets its own form over a one-row title list, with the form's global pointer set. SetUp
// stops short of FormShow, so a test can still change rows or form flags first; the tests then
// call FormShow or a click handler directly and read the form's query members through T and N.
class DetalheDaDevolucao : public DemoEmbutidoTest {
protected:
    // Declared before the form, so it is destroyed after it and the form's ListaTitulos pointer
    // stays valid for the form's whole life.
    TQuery lista{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> f;

    void SetUp() override
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 20 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
        // Code 61 ties this description to the title instruction inserted next; the form is later
        // expected to show ABATIMENTO, not the code.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (61, 'ABATIMENTO')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, DATA, "
                                    "USUARIO_CRIACAO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES (8000, 61, TRUNC(SYSDATE), 'NORVA', 12.5, "
                                    "'DEVOLUCAO PARCIAL', SYSDATE)"));
        // One literal row from DUAL plays the approval list; its current row is what tells the
        // form which title to show.
        lista.SQL.Text(QStringLiteral("SELECT 8000 SEQUENCIAL_TITULO_RECEBER, 1 CODIGO_EMPRESA FROM DUAL"));
        lista.Open();
        f = std::make_unique<TF_AprovacaoTituloPagarDetalhe>(nullptr);
        F_AprovacaoTituloPagarDetalhe = f.get();
        f->ListaTitulos = &lista;
    }
    // Runs before the fixture's members are destroyed, so the global is cleared while the form
    // still exists.
    void TearDown() override { F_AprovacaoTituloPagarDetalhe = nullptr; }
    // Adds the returned item and the two agent movements. It must run before FormShow, and it
    // stays out of SetUp because one test needs an order without them.
    void Devolve()
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO) VALUES (7, 'AVARIA')"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET DESCONTO = 31.45, QUANTIDADE_DEVOLVIDA = 5, TIPO_DEVOLUCAO = 'D', "
                                    "CODIGO_MOTIVO_DEVOLUCAO = 7 WHERE SEQUENCIAL_ITEM_PEDIDO = 3000"));
        // OPERACAO separates the two kinds: movements of kind 1 are debits ('D') and those of kind
        // 2 are credits ('C').
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, OPERACAO) VALUES (1, 'ESTORNO', 'D')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, OPERACAO) VALUES (2, 'COMISSAO', 'C')"));
        // The credit on product 1: 3 percent of 3145 is 94.35.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_PEDIDO, "
                                    "SEQUENCIAL_PRODUTO, ID_ESPECIE_COMISSAO, TIPO_LIBERACAO, VALOR, VALOR_BASE, ALIQUOTA) "
                                    "VALUES (1, 20, 2000, 1, 2, 'L', 94.35, 3145, 3)"));
        // The debit sits on product 5, not on product 1 like the credit, so a lookup that also
        // matched the product could miss it. 3 percent of 31.45 is 0.9435, stored as 0.94.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_PEDIDO, "
                                    "SEQUENCIAL_PRODUTO, ID_ESPECIE_COMISSAO, TIPO_LIBERACAO, VALOR, VALOR_BASE, ALIQUOTA) "
                                    "VALUES (2, 20, 2000, 5, 1, 'D', 0.94, 31.45, 3)"));
    }
    QString T(TQuery& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); }
    double N(TQuery& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); }
};

} // namespace

TEST_F(DetalheDaDevolucao, EveryStatementPreparesOnTheStandIn)
{
    // Problems are gathered from the whole set of statements, so one run reports every failing
    // statement by name instead of stopping at the first.
    QStringList problemas;
    for (const auto& [nome, sql] : TF_AprovacaoTituloPagarDetalhe::Comandos())
        for (const QString& e : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The detail's statements carry no change tag: the system gives them none.
TEST_F(DetalheDaDevolucao, TheStatementsCarryNoChangeTag)
{
    for (const auto& [nome, sql] : TF_AprovacaoTituloPagarDetalhe::Comandos()) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_FALSE(sql.contains(QStringLiteral("PRG"))) << sql.toStdString();
    }
}

TEST_F(DetalheDaDevolucao, TheTitleItsOrderItemsAndMovementsShow)
{
    Devolve();
    f->FormShow(nullptr);
    EXPECT_EQ(N(f->Q_Detalhes, "SEQUENCIAL_PEDIDO"), 2000);
    EXPECT_EQ(T(f->Q_Detalhes, "NUMERO_TITULO"), QStringLiteral("1500-1"));
    EXPECT_EQ(T(f->Q_Detalhes, "NOTA_SAIDA"), QStringLiteral("1500"));
    EXPECT_EQ(T(f->Q_Detalhes, "REPRESENTANTE").trimmed(), QStringLiteral("00000020 - JOAO VENDEDOR"));
    // ASSERT rather than EXPECT: with no row, the field checks below would mean nothing.
    ASSERT_EQ(f->Q_Instrucao.RecordCount(), 1);
    EXPECT_EQ(T(f->Q_Instrucao, "DESCRICAO"), QStringLiteral("ABATIMENTO"));
    EXPECT_EQ(T(f->Q_Instrucao, "USERNAME"), QStringLiteral("NORVA"));
    // Two movements exist for the order, yet the item must appear once; a plain join to the
    // movements would double it.
    ASSERT_EQ(f->Q_Comissao.RecordCount(), 1);
    EXPECT_EQ(T(f->Q_Comissao, "TIPO"), QStringLiteral("Devolução"));
    EXPECT_EQ(T(f->Q_Comissao, "MOTIVO"), QStringLiteral("AVARIA"));
    // Adding the credit as well would give 94.35 + 0.94 = 95.29.
    EXPECT_DOUBLE_EQ(N(f->Q_Comissao, "DESCONTO_COMISSAO"), 0.94) << "the order's debit movement only, whatever its product";
    QStringList titulos;
    for (int c = 0; c < f->DBGrid_Itens->Columns.Count(); ++c) titulos << f->DBGrid_Itens->Columns[c]->Title.Caption;
    // The comparison covers order as well as text, so moving a grid column fails here too.
    EXPECT_EQ(titulos, (QStringList{"Produto", "Qtde Devolvida", "Desconto", "Motivo", "Tipo"}));
    EXPECT_EQ(f->Q_Comissao.FieldByName(QStringLiteral("DESCONTO_COMISSAO")).DisplayLabel(), QStringLiteral("Desc. Comissão"));
    EXPECT_EQ(f->Q_Comissao.FieldByName(QStringLiteral("DESCONTO")).DisplayFormat(), QStringLiteral("##,###,##0.00"));
    ASSERT_EQ(f->Q_ContaCorrente.RecordCount(), 2);
    // These three reads stay on the same row, so the credit's base and commission and the debit's
    // reversal must appear side by side although the query has two rows. The base is the credit's
    // 3145 alone, not 3145 + 31.45.
    EXPECT_DOUBLE_EQ(N(f->Q_ContaCorrente, "VALOR_PEDIDO"), 3145);
    EXPECT_DOUBLE_EQ(N(f->Q_ContaCorrente, "VALOR_COMISSAO"), 94.35);
    EXPECT_DOUBLE_EQ(N(f->Q_ContaCorrente, "EXTORNO_COMISSAO"), 0.94);
    EXPECT_TRUE(f->b_imprime->Enabled());
    EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet_Instrucoes);
    f->Show();
    // The form opens on the instructions tab, so the items tab is selected before the picture is
    // taken.
    f->PageControl1->ActivePage(f->TabSheet_Itens);
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("devolucao_detalhe_aprovacao.png")));
    f->Hide();
}

// The instruction's user is the one who created it; an instruction without one shows
// none, whatever user the database knows by the instruction's own column.
TEST_F(DetalheDaDevolucao, TheInstructionsUserIsItsCreator)
{
    // User 5 exists on purpose: a lookup through USUARIO would find OUTRO and fail the last check.
    demo.Executa(QStringLiteral("INSERT INTO ALL_USERS (USERNAME, USER_ID) VALUES ('OUTRO', 5)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.INSTRUCAO_TITULO SET USUARIO_CRIACAO = NULL, USUARIO = '5' "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    f->FormShow(nullptr);
    // The instruction must still be listed without a creator; only its user name is blank.
    ASSERT_EQ(f->Q_Instrucao.RecordCount(), 1);
    EXPECT_EQ(T(f->Q_Instrucao, "USERNAME"), QString());
}

TEST_F(DetalheDaDevolucao, WithoutDiscountsOrMovementsTheTabsAreEmpty)
{
    f->FormShow(nullptr);
    EXPECT_TRUE(f->Q_Comissao.IsEmpty());
    EXPECT_TRUE(f->Q_ContaCorrente.IsEmpty());
    // The field can be read even with no rows, and gives empty text rather than a zero.
    EXPECT_EQ(T(f->Q_ContaCorrente, "VALOR_PEDIDO"), QString());
}

// From the keying screen: the items and movements of that screen's order, no "&Pedido".
TEST_F(DetalheDaDevolucao, TheHistoryModeReadsTheKeyingScreensOrder)
{
    Devolve();
    TQuery pedido(QStringLiteral("Data_Base"));
    pedido.SQL.Text(QStringLiteral("SELECT 2000 SEQUENCIAL_PEDIDO FROM DUAL"));
    pedido.Open();
    auto digitacao = std::make_unique<TF_DevolucaoDigitacaoPedido>(nullptr);
    F_DevolucaoDigitacaoPedido = digitacao.get();
    digitacao->MainTable = &pedido;
    // Cuts the title's link to its order, so the rows found below can only come through the keying
    // screen's MainTable.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    // Set before FormShow, which picks the source of the order by this flag.
    f->titulo_historico = true;
    f->FormShow(nullptr);
    EXPECT_FALSE(f->b_imprime->Enabled());
    EXPECT_EQ(f->Q_Comissao.RecordCount(), 1) << "the keying screen's order, not the title's";
    EXPECT_EQ(f->Q_ContaCorrente.RecordCount(), 2);
    // MainTable points at a local query and the global at a local form, so both are cleared before
    // the test's scope ends.
    digitacao->MainTable = nullptr;
    F_DevolucaoDigitacaoPedido = nullptr;
}

// "&Pedido" shows the order in the keying screen, read-only; closing it leaves the order
// as it was and releases both screens.
TEST_F(DetalheDaDevolucao, TheOrderShowsReadOnlyInTheKeyingScreen)
{
    f->FormShow(nullptr);
    ModalScript modal;
    bool visto = false;
    // Registered before the click, because the screen opens modally inside it; returning mrCancel
    // closes the screen and lets the click handler finish.
    modal.On(QStringLiteral("TF_DevolucaoDigitacaoPedido"), [&](TForm& t) {
        visto = true;
        auto& d = static_cast<TF_DevolucaoDigitacaoPedido&>(t);
        EXPECT_TRUE(d.Consulta);
        // The order comes from the assistant's own query, so the assistant must exist for as long
        // as the keying screen is open.
        EXPECT_EQ(d.MainTable, &F_DevolucaoMercadoriaAssistente->Q_Pedido);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 2000);
        EXPECT_TRUE(d.DBEdit2->ReadOnly());
        EXPECT_FALSE(d.b_adiciona->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        return mrCancel;
    });
    f->b_imprimeClick(f->b_imprime);
    // Without this check the test would pass if the screen never opened, since the expectations in
    // the handler would not run.
    EXPECT_TRUE(visto);
    EXPECT_EQ(F_DevolucaoDigitacaoPedido.get(), nullptr);
    EXPECT_EQ(F_DevolucaoMercadoriaAssistente.get(), nullptr);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("1")});
}
